#!/usr/bin/env python3
"""Writes the starter configuration into assets/config.

The JSON files are the source of truth and are committed; this script is how the designer
produced them and how the numbers are re-balanced in one place. Run it from anywhere:
    tools/make_config.py            # rewrites assets/config
Hand edits to the generated files are lost at the next run: change the tables here instead.
The reasoning behind the numbers is in docs/content.md.
"""
import json
import math
import os
import shutil

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "config")


def write(relative, value):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(value, out, indent=2, ensure_ascii=False)
        out.write("\n")


def gold(price):
    return {"TypeCurrency": "Gold", "price": price}


def gem(price):
    return {"TypeCurrency": "Gem", "price": price}


def steps(prices, percents, currency="Gold", required=None):
    required = required or [0] * len(prices)
    return [{"price": p, "typeCurrency": currency, "upgradePercent": q, "requiredLevel": r}
            for p, q, r in zip(prices, percents, required)]


# --- Towers --------------------------------------------------------------------------------
# Per level: damage, fireRate (seconds between shots), range, areaDamage, duration,
# slowPercent, countAttack. Level 0 is free for every player; later levels are bought once.
TOWERS = {
    "archer": dict(kind="Archer", coin=70, intro=1, kinds=["Damage", "FireRate", "Range"], levels=[
        (16, 0.8, 3.5, 0.0, 0.0, 0, 0), (26, 0.7, 3.8, 0.0, 0.0, 0, 0),
        (42, 0.6, 4.2, 0.0, 0.0, 0, 0)]),
    "cannon": dict(kind="Cannon", coin=100, intro=3, kinds=["Damage", "FireRate", "Range"], levels=[
        (40, 2.0, 3.0, 1.0, 0.0, 0, 0), (62, 1.8, 3.2, 1.2, 0.0, 0, 0),
        (96, 1.6, 3.5, 1.4, 0.0, 0, 0)]),
    "freez": dict(kind="Freez", coin=90, intro=5,
                  kinds=["Damage", "FireRate", "Range", "SlowPercent", "Duration"], levels=[
        (4, 1.5, 3.0, 0.8, 2.0, 30, 0), (7, 1.4, 3.3, 1.0, 2.5, 40, 0),
        (11, 1.2, 3.6, 1.2, 3.0, 50, 0)]),
    "bowling": dict(kind="Bowling", coin=120, intro=6,
                    kinds=["Damage", "FireRate", "Range", "Duration"], levels=[
        (40, 2.5, 3.2, 0.6, 2.0, 0, 3), (60, 2.3, 3.4, 0.7, 2.5, 0, 4),
        (90, 2.0, 3.7, 0.8, 3.0, 0, 6)]),
}
TOWER_LEVEL_PRICES = [0, 800, 2500]  # gold, per tower level
UPGRADE_STEP_PRICES = [100, 200, 350, 550, 800]  # gold, tower level 0; x2 and x4 above
UPGRADE_STEP_PERCENTS = [5, 10, 16, 23, 30]  # each replaces the one before
UPGRADE_LEVEL_FACTOR = [1, 2, 4]


def tower_file(tid, t):
    levels, upgrades = [], []
    for i, (damage, rate, rng, area, duration, slow, count) in enumerate(t["levels"]):
        levels.append({
            "name": f"tower_{tid}_level_{i + 1}", "description": f"tower_{tid}_level_{i + 1}_desc",
            "coin": t["coin"], "sprite": f"towers/{tid}_{i + 1}",
            "damage": damage, "fireRate": rate, "range": rng, "areaDamage": area,
            "duration": duration, "slowPercent": slow, "countAttack": count,
            "maxHeat": 0, "coolPerSecond": 0, "heatPerSecond": 0,
            "towerPrice": {"price": TOWER_LEVEL_PRICES[i], "typeCurrency": "Gold"}})
        lines = []
        for kind in t["kinds"]:
            # The arrow recommends the first step once the tower has been met in the campaign.
            required = [t["intro"] + 1 + 3 * i] + [0] * 4
            lines.append({
                "name": f"upgrade_{kind.lower()}", "shortDescription": f"upgrade_{kind.lower()}_short",
                "description": f"upgrade_{kind.lower()}_desc", "typeUpgrade": kind,
                "upgradeTowerDatas": steps([p * UPGRADE_LEVEL_FACTOR[i] for p in UPGRADE_STEP_PRICES],
                                           UPGRADE_STEP_PERCENTS, required=required)})
        upgrades.append({"towerLevelIndex": i, "upgradeTowerDatas": lines})
    return {"name": f"tower_{tid}", "description": f"tower_{tid}_desc", "towerType": t["kind"],
            "TowerUpgradeData": {"UpgradeTowerLevels": upgrades}, "sprite": f"towers/{tid}_1",
            "prefab": f"{t['kind']}Tower", "coin": t["coin"], "levels": levels}


# --- Enemies -------------------------------------------------------------------------------
# kind: (maxHealth, speed, reward, gate damage). Reward is about 0.1 to 0.13 coins per health
# point, lower for the big ones so that bosses are a threat rather than a jackpot.
ENEMIES = {
    "Orc": (60, 1.2, 8, 1), "Gublin": (40, 1.8, 6, 1), "Wolf": (70, 2.4, 10, 1),
    "Wich": (110, 1.1, 14, 2), "Bat": (35, 2.0, 7, 1), "Bat2": (80, 2.2, 12, 1),
    "Vulture": (110, 1.6, 15, 2), "Chariot": (200, 1.4, 22, 3), "Monster1": (320, 0.9, 34, 4),
    "Dragon": (480, 1.0, 50, 5), "Monster2": (560, 0.8, 55, 6), "Mamut": (1200, 0.6, 100, 10),
}
# The campaign level from which each kind walks in (tutorial: orcs and goblins).
ENEMY_INTRO = {"Orc": 0, "Gublin": 0, "Wolf": 2, "Bat": 3, "Wich": 4, "Bat2": 5, "Chariot": 6,
               "Vulture": 7, "Monster1": 8, "Dragon": 9, "Monster2": 10, "Mamut": 11}
BOSSES = {"Dragon", "Monster2", "Mamut"}

# --- Maps ----------------------------------------------------------------------------------
# The field is 18 x 10 world units around (0, 0). Roads list their points in walking order
# and every road of a map ends at its gate; a road that starts past the field's edge enters
# from that side. The battle's interface covers the field's top rows and the middle of its
# bottom on phones (the camera fits the field's width on wide screens and shows its top), so
# the pieces a player must see and press stay in PLAY_AREA; tests/game/battle/
# battlefield_check_test.cpp checks every shipped map against the real interface.
MAPS = {
    # The tutorial: one straight road.
    "0": [[(-9.5, 1.0), (8.0, 1.0)]],
    # Season 1, one idea a level. 1: a long bend, one tower in it covers both legs.
    "1": [[(-9.5, 2.75), (4.0, 2.75), (4.0, 0.0), (-6.5, 0.0)]],
    # 2: the road crosses itself.
    "2": [[(-9.5, 0.5), (2.0, 0.5), (2.0, 3.0), (-3.0, 3.0), (-3.0, -1.0), (7.5, -1.0)]],
    # 3: a fork: the enemies take either branch round the middle.
    "3": [[(-9.5, 1.0), (-4.0, 1.0), (-4.0, 3.0), (6.0, 3.0), (6.0, 1.0), (7.6, 1.0)],
          [(-9.5, 1.0), (-4.0, 1.0), (-4.0, -1.0), (6.0, -1.0), (6.0, 1.0), (7.6, 1.0)]],
    # 4: a tight zigzag, then a long final stretch to the gate.
    "4": [[(-9.5, -1.0), (-6.5, -1.0), (-6.5, 3.0), (-3.0, 3.0), (-3.0, 0.5), (8.0, 0.5)]],
    # 5: a snake of three turns.
    "5": [[(-9.5, 2.75), (-6.0, 2.75), (-6.0, -0.75), (-2.0, -0.75), (-2.0, 2.75), (2.0, 2.75),
           (2.0, -0.75), (6.0, -0.75), (6.0, 1.5), (8.0, 1.5)]],
    # 6: a spiral round the field to a gate in its middle.
    "6": [[(-9.5, 3.2), (7.0, 3.2), (7.0, -1.2), (-6.0, -1.2), (-6.0, 1.0), (3.0, 1.0)]],
    # Season 2: two and three roads that meet, entries on more than one side.
    # 7: two roads from the left join halfway.
    "7": [[(-9.5, 3.0), (-3.0, 3.0), (-3.0, 1.0), (8.0, 1.0)],
          [(-9.5, -1.25), (-3.0, -1.25), (-3.0, 1.0), (8.0, 1.0)]],
    # 8: from both sides to a gate at the top of the middle.
    "8": [[(-9.5, 0.0), (-4.0, 0.0), (-4.0, 2.5), (0.0, 2.5)],
          [(9.5, 0.0), (4.0, 0.0), (4.0, 2.5), (0.0, 2.5)]],
    # 9: three roads, two from the left and one from the right, meet at the gate.
    "9": [[(-9.5, 2.75), (-5.0, 2.75), (-5.0, 0.75), (1.0, 0.75)],
          [(-9.5, -1.25), (-2.0, -1.25), (-2.0, 0.75), (1.0, 0.75)],
          [(9.5, 2.75), (5.0, 2.75), (5.0, 0.75), (1.0, 0.75)]],
    # 10: from the left, and from low on the right round a long corner.
    "10": [[(-9.5, 0.0), (-6.0, 0.0), (-6.0, 2.75), (3.5, 2.75)],
           [(9.5, -1.75), (7.5, -1.75), (7.5, 1.0), (0.5, 1.0), (0.5, -0.75), (3.5, -0.75),
            (3.5, 2.75)]],
    # 11: two roads from the right and one from the left, to a gate on the left.
    "11": [[(9.5, 3.0), (-2.0, 3.0), (-2.0, 1.0), (-6.5, 1.0)],
           [(9.5, -1.0), (2.0, -1.0), (2.0, 1.0), (-6.5, 1.0)],
           [(-9.5, -1.25), (-4.0, -1.25), (-4.0, 1.0), (-6.5, 1.0)]],
    # 12: a winding road from the left and two short ones from the right.
    "12": [[(-9.5, -1.0), (-7.0, -1.0), (-7.0, 3.0), (-4.5, 3.0), (-4.5, -1.0), (-2.0, -1.0),
            (-2.0, 1.0), (2.5, 1.0)],
           [(9.5, 3.0), (2.5, 3.0), (2.5, 1.0)],
           [(9.5, -1.0), (5.0, -1.0), (5.0, 1.0), (2.5, 1.0)]],
    # Dungeons, endless pressure. 13: a fast straight lane through a winding one.
    "13": [[(-9.5, 2.0), (-5.0, 2.0), (-5.0, -1.0), (0.5, -1.0), (0.5, 3.0), (5.5, 3.0),
            (5.5, 0.5), (8.0, 0.5)],
           [(-9.5, 0.0), (-7.0, 0.0), (-7.0, 0.5), (8.0, 0.5)]],
    # 14: three sides at once, to a gate in the middle.
    "14": [[(-9.5, 2.0), (-6.5, 2.0), (-6.5, 3.0), (-2.0, 3.0), (-2.0, 0.75), (0.5, 0.75)],
           [(-9.5, -1.0), (-5.0, -1.0), (-5.0, 0.75), (0.5, 0.75)],
           [(9.5, 0.75), (0.5, 0.75)]],
}
# Where zones, markers, gates and the blacksmith may stand: the middle rows over the whole
# width, lower on the left (above the next-wave button) and down the right-hand edge. In a
# dungeon the skull plate under the resource bar takes the top-left corner, so roads there
# enter lower.
PLAY_AREA = [(-8.4, -0.5, 8.4, 2.9), (-8.4, -1.3, -4.3, 2.9), (6.9, -4.4, 8.4, 2.9)]
ROAD_HALF_WIDTH = 0.5
# A tower on a zone is 1.2 units across; it keeps this far from a road's edge and its
# centre this far from the next zone's, and reaches the road within ZONE_REACH (under the
# archer's range).
ZONE_CLEARANCE = 0.7
ZONE_SPACING = 1.8
ZONE_REACH = 3.0
ZONES_PER_MAP = 11
# Decorations by season, each with the half of its art's larger side: a meadow in season 1,
# a rocky snowfield of stone towers in season 2, taken in order for the spots below that leave
# roads, zones and the gate clear. The spot at the top middle, beside the resource bar, gets a
# small one, so it does not read as part of the interface.
DECORATIONS = {
    1: [("Tree1", 0.55), ("Tree2", 0.55), ("Tree3", 0.55), ("House", 0.7), ("Stone", 0.45),
        ("Tree1", 0.55), ("Misc1", 0.35), ("Tree2", 0.55)],
    2: [("StoneTower", 0.55), ("StoneTower2", 0.55), ("Stone", 0.45), ("MiscTower", 0.55),
        ("Stone", 0.45), ("StoneTower", 0.55), ("Misc1", 0.35), ("StoneTower2", 0.55)],
}
# A dirt road on the meadow, a stone one on the snow.
ROAD_KINDS = {1: "Road1", 2: "Road4"}
DECORATION_SPOTS = [(-7.5, -4.2), (6.5, 4.3), (-1.0, 4.4), (7.8, -4.3), (-8.2, 4.3), (2.5, -4.3),
                    (-4.5, -3.8), (3.5, 4.4), (-5.0, 4.4), (0.5, -3.6), (8.3, 3.9), (-8.3, -2.6)]


def in_play_area(x, y):
    return any(x0 <= x <= x1 and y0 <= y <= y1 for x0, y0, x1, y1 in PLAY_AREA)


def segments(roads):
    for road in roads:
        yield from zip(road, road[1:])


def distance_to_roads(x, y, roads):
    best = float("inf")
    for (x0, y0), (x1, y1) in segments(roads):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(x - x0 - dx * t, y - y0 - dy * t))
    return best


def distance_to_pieces(x, y, roads):
    """Distance from a point to the nearest road piece as laid: each segment's rectangle runs
    half a road width past both of its points."""
    best = float("inf")
    for (x0, y0), (x1, y1) in segments(roads):
        length = math.hypot(x1 - x0, y1 - y0)
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        dx, dy = x - (x0 + x1) / 2, y - (y0 + y1) / 2
        u = abs(dx * ux + dy * uy) - (length / 2 + ROAD_HALF_WIDTH)
        v = abs(-dx * uy + dy * ux) - ROAD_HALF_WIDTH
        best = min(best, math.hypot(max(u, 0.0), max(v, 0.0)))
    return best


def road_items(points, kind):
    items = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        angle = math.atan2(y1 - y0, x1 - x0) / 2
        # Each piece runs half a road width past both of its points, so corners are filled.
        items.append({"position": [(x0 + x1) / 2, (y0 + y1) / 2, 0],
                      "rotation": [0, 0, round(math.sin(angle), 4), round(math.cos(angle), 4)],
                      "itemType": kind, "scale": [round(length + 2 * ROAD_HALF_WIDTH, 3), 1, 1]})
    return items


def road_samples(roads, step=0.25):
    samples = []
    for (x0, y0), (x1, y1) in segments(roads):
        n = max(1, round(math.hypot(x1 - x0, y1 - y0) / step))
        samples += [(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n) for i in range(n)]
    return samples


def place_zones(roads, keep_clear):
    """Zones go, one by one, where a tower would reach the most road that the zones before it
    reach least: a bend covered twice is worth more than a straight covered once."""
    samples = road_samples(roads)
    grid = [(x / 4, y / 4) for x in range(-36, 37) for y in range(-20, 21)]
    spots = [(x, y) for x, y in grid
             if in_play_area(x, y) and distance_to_pieces(x, y, roads) >= ZONE_CLEARANCE
             and all(math.hypot(x - a, y - b) >= ZONE_SPACING for a, b in keep_clear)]
    cover = [0] * len(samples)
    zones = []
    while len(zones) < ZONES_PER_MAP:
        def worth(spot):
            return sum(1.0 / (1 + cover[i]) for i, (sx, sy) in enumerate(samples)
                       if math.hypot(sx - spot[0], sy - spot[1]) <= ZONE_REACH)
        free = [s for s in spots if all(math.hypot(s[0] - a, s[1] - b) >= ZONE_SPACING
                                        for a, b in zones)]
        if not free:
            break
        best = max(free, key=lambda s: (worth(s), -abs(s[1]), -s[0]))
        zones.append(best)
        for i, (sx, sy) in enumerate(samples):
            if math.hypot(sx - best[0], sy - best[1]) <= ZONE_REACH:
                cover[i] += 1
    return zones


def place_decorations(season, roads, zones, gate, smith):
    kinds = iter(DECORATIONS[season])
    placed = []
    for x, y in DECORATION_SPOTS:
        kind, half = next(kinds, (None, 0))
        if kind is None:
            break
        if distance_to_roads(x, y, roads) < half + ROAD_HALF_WIDTH + 0.1 \
                or any(math.hypot(x - a, y - b) < half + 0.7 for a, b in zones) \
                or math.hypot(x - gate[0], y - gate[1]) < half + 1.0 \
                or any(math.hypot(x - a, y - b) < half + 1.0 for a, b in smith):
            kinds = iter([(kind, half)] + list(kinds))
            continue
        placed.append((x, y, kind))
    return placed


def smith_spot(roads):
    """The dungeon's blacksmith stands by a road near the gate, where its plate is seen: the
    grid point of the play area nearest the gate that keeps clear of the roads and is no more
    than a road's width from a road. It is placed first; zones and decorations keep clear."""
    gate = roads[0][-1]
    spots = [(x / 2, y / 2) for x in range(-16, 17) for y in range(-8, 7)]
    clear = [(x, y) for x, y in spots
             if 1.3 <= distance_to_roads(x, y, roads) <= 2.0 and in_play_area(x, y)
             and math.hypot(x - gate[0], y - gate[1]) > 2.2]
    return min(clear, key=lambda p: (math.hypot(p[0] - gate[0], p[1] - gate[1]), p))


def item(kind, x, y):
    return {"position": [x, y, 0], "rotation": [0, 0, 0, 1], "itemType": kind, "scale": [1, 1, 1]}


def entry_point(road):
    # The next-wave marker stands on the road a unit in from where it enters, where it is seen.
    (x0, y0), (x1, y1) = road[0], road[1]
    length = math.hypot(x1 - x0, y1 - y0)
    return [round(x0 + (x1 - x0) / length, 3), round(y0 + (y1 - y0) / length, 3)]


def make_map(roads, season, blacksmith=False):
    gate = roads[0][-1]
    assert all(road[-1] == gate for road in roads), "every road ends at the gate"
    smith = [smith_spot(roads)] if blacksmith else []
    zones = place_zones(roads, smith)
    items = [piece for road in roads for piece in road_items(road, ROAD_KINDS[season])]
    items += [item("TowerZone", x, y) for x, y in zones]
    items.append(item("Gate", gate[0], gate[1]))
    items += [item(kind, x, y) for x, y, kind in place_decorations(season, roads, zones, gate, smith)]
    items += [item("BlackSmith", x, y) for x, y in smith]
    paths = [{"pathPoints": [list(p) for p in road], "startPaths": entry_point(road)}
             for road in roads]
    return {"mapItems": items, "backgroundScale": [1, 1, 1], "PathsList": paths}


def write_map(name, season, blacksmith=False):
    # Each level's map is a file of its own, named after the level, so the level editor can
    # open it (--map NAME) and save it back for the level to play.
    write(f"maps/{name}.json", make_map(MAPS[name], season, blacksmith))


# --- Waves ---------------------------------------------------------------------------------
def make_waves(level, count, paths, roster, base, pressure, boss_last=False, growth=0.3):
    """Each wave gets a health budget, the base times the level's pressure, rising by `growth`
    of the first wave's with each wave; the budget is split over two or three groups of the
    kinds met so far, newest kinds most often."""
    waves = []
    for w in range(count):
        budget = base * pressure * (1 + growth * w)
        regular = [k for k in roster if k not in BOSSES]
        kinds = regular[-3:] if w % 2 else regular[-2:] + regular[:1]
        kinds = list(dict.fromkeys(kinds))
        groups, start = [], 0.0
        shares = [0.5, 0.3, 0.2][:len(kinds)]
        for g, (kind, share) in enumerate(zip(kinds, shares)):
            health, speed = ENEMIES[kind][0], ENEMIES[kind][1]
            number = max(1, round(budget * share / health))
            interval = round(max(0.6, 1.6 / speed), 2)
            groups.append({"enemyType": kind, "count": number, "pathNumber": 1 + (g + w) % paths,
                           "interval": interval, "timeToSpwn": round(start, 2)})
            start += 2.0 + number * interval * 0.5
        # Bosses come alone at the end of the last wave, and from level 10 also mid-way.
        if boss_last and (w == count - 1 or (level >= 10 and w == count // 2)):
            boss = [k for k in roster if k in BOSSES][-1 if w == count - 1 else 0:][:1]
            for kind in boss:
                groups.append({"enemyType": kind, "count": 1, "pathNumber": 1,
                               "interval": 1.0, "timeToSpwn": round(start + 3.0, 2)})
        waves.append({"EnemiesWave": groups})
    return waves


def roster_for(level):
    return [k for k, intro in sorted(ENEMY_INTRO.items(), key=lambda kv: kv[1]) if intro <= level]


# tower kind -> levels allowed, by campaign level (towers arrive as the tutorial teaches them).
def turrets_for(level):
    allowed = [("Archer", 1 if level == 0 else (2 if level < 4 else 3))]
    if level >= 3:
        allowed.append(("Cannon", 2 if level < 6 else 3))
    if level >= 5:
        allowed.append(("Freez", 2 if level < 8 else 3))
    if level >= 6:
        allowed.append(("Bowling", 2 if level < 9 else 3))
    return [{"turret": kind, "level": n} for kind, n in allowed]


ABILITY_REWARDS = {0: "Dinamit", 2: "SlowZone", 4: "Fire", 7: "Ballon", 10: "portal"}


# Per campaign level: battle coins at the start and the pressure of its waves (a factor on
# the health they bring). Tuned by the balance player (tests/game/battle/balance_test.cpp):
# each level is won, with the gate's mean remaining health (over enemies 15 % weaker to 15 %
# stronger) falling level by level. More pressure also means more kills paying coins, so a
# level's difficulty is not monotone in it: the values were picked from a sweep per level.
LEVEL_BALANCE = {
    0: (300, 1.0), 1: (270, 1.0), 2: (290, 7.8), 3: (310, 2.7), 4: (330, 11.2), 5: (350, 8.0),
    6: (370, 7.36), 7: (450, 3.4), 8: (480, 1.25), 9: (510, 1.1), 10: (540, 1.47),
    11: (570, 3.36), 12: (600, 1.64),
}


def make_level(n):
    season = 1 if n <= 6 else 2
    coin, pressure = LEVEL_BALANCE[n]
    roads = MAPS[str(n)]
    roster = roster_for(n)
    taken = [a for lv, a in sorted(ABILITY_REWARDS.items()) if lv < n]
    write_map(str(n), season)
    return {
        "nameLevel": str(n), "seasonLevel": season if n > 0 else 1, "map": str(n),
        "star": 3, "coin": coin, "health": 20,
        "coinReward": 0 if n == 0 else 100 + 40 * n, "gemReward": 0 if n == 0 else 2 + n // 3,
        "abilityReward": ABILITY_REWARDS.get(n, "None"), "turretLevels": turrets_for(n),
        "waves": make_waves(n, 3 if n == 0 else 5 + n // 2, len(roads), roster,
                            base=200.0 if n == 0 else 300.0, pressure=pressure,
                            boss_last=n >= 9),
        "reqiredAbilities": taken[-2:],
    }


# --- Tutorial level and the tutorials' steps ---------------------------------------------------
# Level "0" is written for its tutorial: one archer's worth of coins to start, a cannon to
# build once 200 coins are saved, flyers on a path of their own, and waves long enough for each
# coin step to be reached before the wave the next step waits for.
TUTORIAL_BAT_PATH = [(-9.5, 1.0), (-3.0, 1.2), (3.0, 0.8), (8.0, 1.0)]


def tutorial_group(kind, count, path, interval, start):
    return {"enemyType": kind, "count": count, "pathNumber": path, "interval": interval,
            "timeToSpwn": start}


def tutorial_level():
    level_map = make_map(MAPS["0"], 1)
    # The bats weave along the road to the gate, so their line and its start stay where the
    # interface leaves the field free.
    level_map["PathsList"].append({"pathPoints": [list(p) for p in TUTORIAL_BAT_PATH],
                                   "startPaths": [TUTORIAL_BAT_PATH[0][0] + 1.0,
                                                  TUTORIAL_BAT_PATH[0][1]]})
    write("maps/0.json", level_map)
    g = tutorial_group
    waves = [
        [g("Orc", 10, 1, 5.0, 0.0)],
        [g("Orc", 14, 1, 3.0, 0.0)],
        [g("Orc", 14, 1, 2.5, 0.0), g("Gublin", 6, 1, 3.0, 10.0)],
        [g("Bat", 5, 2, 2.5, 0.0), g("Orc", 6, 1, 3.0, 4.0)],
        [g("Orc", 10, 1, 1.5, 0.0), g("Gublin", 6, 1, 1.5, 6.0), g("Bat", 3, 2, 2.0, 10.0)],
        [g("Orc", 12, 1, 1.5, 0.0), g("Bat", 4, 2, 2.0, 6.0), g("Gublin", 8, 1, 1.5, 10.0)],
    ]
    return {
        "nameLevel": "0", "seasonLevel": 1, "map": "0", "star": 3, "coin": 100, "health": 20,
        "coinReward": 0, "gemReward": 0, "abilityReward": "Dinamit",
        "turretLevels": [{"turret": "Archer", "level": 1}, {"turret": "Cannon", "level": 1}],
        "waves": [{"EnemiesWave": w} for w in waves], "reqiredAbilities": [],
    }


RING_SLOT = "TowerRingCanvas/TowerRing/Slots/Slot{}"


def step(text="", link=False, clickable="", show="", kind="None", index=0, guide="Left",
         hand="BottomLeft"):
    return {"TargetClickable": clickable, "TargetShowOnly": show, "typeGameObjectObject": kind,
            "indexGameObject": index, "linkNext": link, "vuzuvPos": guide,
            "TitleLocalization": text, "HandPosition": hand}


def battle_steps():
    slot = RING_SLOT.format
    return [
        # Level "0": 0 to 20.
        step("tut_gate", link=True, guide="Left"),                           # 0 camera on the gate
        step("tut_zone", kind="TowerZone", index=1, guide="Right"),          # 1
        step("tut_archer", link=True, clickable=slot(0), guide="Right"),     # 2 first tap
        step("tut_range", link=True, clickable=slot(0), guide="Right"),      # 3 range, second tap
        step("tut_road", link=True, guide="Center"),                         # 4
        step("tut_start_wave", guide="Center"),                              # 5 the marker
        step("tut_more_coins", kind="TowerZone", index=2),                   # 6 at 100 coins
        step("tut_archer", link=True, clickable=slot(0), guide="Right"),     # 7
        step("tut_confirm", link=True, clickable=slot(0), guide="Right"),    # 8
        step("tut_save_coins", guide="Center"),                              # 9 left at 200 coins
        step("tut_cannon_zone", kind="TowerZone", index=3, guide="Left"),    # 10
        step("tut_cannon", link=True, clickable=slot(1), guide="Left"),      # 11
        step("tut_confirm", clickable=slot(1), guide="Left"),                # 12 left by the bats
        step("tut_birds", link=True, guide="Right"),                         # 13
        step("tut_flyers", link=True, guide="Right"),                        # 14
        step("tut_gate_health", link=True, show="HUD/SourceBar", guide="Right"),  # 15
        step("tut_next_wave", guide="Center"),                               # 16 wave change + 4 s
        # The arrow points down at the bar's bolt, clear of the bubble of a guide on the right.
        step("tut_dinamit", link=True, show="HUD/AbilityBar/EnergyBar/Icon", guide="Right"),  # 17
        step("tut_road_drop", kind="Road", index=0, guide="Left"),           # 18
        step("tut_dinamit_again", link=True, guide="Left"),                  # 19
        step("tut_finish", guide="Center"),                                  # 20
        # Level "5", the freezing tower: 21 to 27.
        step("tut_freez_intro", link=True, guide="Left"),                    # 21
        step("tut_new_spot", kind="TowerZone", index=1, guide="Left"),       # 22
        step("tut_freez", link=True, clickable=slot(2), guide="Right"),      # 23
        step("tut_confirm", link=True, clickable=slot(2), guide="Right"),    # 24
        step("tut_freez_combo", link=True, guide="Center"),                  # 25 coins at 100
        step("tut_freez_slow", link=True, guide="Center"),                   # 26
        step("tut_start_lesson", guide="Center"),                            # 27 the marker
        # Level "6", the bowling tower: 28 to 32.
        step("tut_bowling_intro", link=True, guide="Left"),                  # 28
        step("tut_new_spot", kind="TowerZone", index=1, guide="Right"),      # 29
        step("tut_bowling", link=True, clickable=slot(3), guide="Right"),    # 30
        step("tut_confirm", link=True, clickable=slot(3), guide="Right"),    # 31
        step("tut_start_lesson", guide="Center"),                            # 32 the marker
        # Level "11": 33 to 35.
        step("tut_level11", guide="Center"),                                 # 33
        step("tut_level11_deck", guide="Center"),                            # 34 third try
        step("tut_level11_coins", guide="Center"),                           # 35 at 100 coins
    ]


SEASON_1 = "HomeCanvas/SafeArea/Pages/Page1/Season"
PLAY = "PreLevelCanvas/PopupConfirmLevel/Panel/Play"
SHOP = "HomeCanvas/SafeArea/TopButtons/Shop"
SHOP_BACK = "HomeCanvas/SafeArea/ShopScreen/Panel/Back"
MAP_UPGRADE = "HomeCanvas/SafeArea/LevelMap/Upgrade"
UPGRADE_SCREEN = "HomeCanvas/SafeArea/LevelMap/UpgradeScreen"
DECK_TAB = UPGRADE_SCREEN + "/Tab2"
FREEZ_TOWER = UPGRADE_SCREEN + "/TowerTab/Tower2"
BOWLING_TOWER = UPGRADE_SCREEN + "/TowerTab/Tower3"


def home_steps():
    # Every step inside a block goes straight on; the last of each block stores the progress.
    # Each block starts on the home's pages: the map opens from season 1, the upgrade screen
    # from the map. A buy or equip the player may not afford yet is shown, not pressed for
    # them: the block's words say where it is, and the bubble goes on.
    return [
        # First visit: 0 to 3.
        step("tut_home_welcome", link=True, guide="Left"),                   # 0
        step("tut_home_map", link=True, clickable=SEASON_1, guide="Left"),   # 1
        step("tut_home_level0", link=True, guide="Left"),                    # 2 the level button
        step("tut_home_play", clickable=PLAY, guide="Left"),                 # 3 progress 1
        # After the first win: 4 to 16.
        step("tut_home_daily", link=True, clickable=SHOP, guide="Left"),     # 4
        step("tut_home_claim", link=True, guide="Right", hand="Top"),        # 5 daily item 0
        step("tut_home_claimed", link=True, clickable=SHOP_BACK, guide="Left"),  # 6
        step("tut_home_map", link=True, clickable=SEASON_1, guide="Left"),   # 7
        step("tut_home_upgrade", link=True, clickable=MAP_UPGRADE, guide="Left"),  # 8
        step("tut_home_towers", link=True, guide="Right"),                   # 9 tower level 2
        step("tut_home_buy_level", link=True, guide="Right"),                # 10
        step("tut_home_deck", link=True, clickable=DECK_TAB, guide="Left"),  # 11
        step("tut_home_deck_full", link=True, guide="Left"),                 # 12
        step("tut_home_slot", link=True, guide="Left"),                      # 13
        step("tut_home_equip", link=True, guide="Left"),                     # 14 the Fire card
        step("tut_home_equipped", link=True, guide="Left"),                  # 15
        step("tut_home_done", guide="Left"),                                 # 16 progress 2
        # After four wins: 17 to 21.
        step("tut_home_new_tower", link=True, clickable=SEASON_1, guide="Left"),  # 17
        step("tut_home_upgrade", link=True, clickable=MAP_UPGRADE, guide="Left"),  # 18
        step("tut_home_freez", link=True, clickable=FREEZ_TOWER, guide="Right"),  # 19
        step("tut_home_buy_tower", link=True, guide="Right", hand="BottomRight"),  # 20 level 0
        step("tut_home_done", guide="Left"),                                 # 21 progress 3
        # After five wins: 22 to 26.
        step("tut_home_new_tower", link=True, clickable=SEASON_1, guide="Left"),  # 22
        step("tut_home_upgrade", link=True, clickable=MAP_UPGRADE, guide="Left"),  # 23
        step("tut_home_bowling", link=True, clickable=BOWLING_TOWER, guide="Right"),  # 24
        step("tut_home_buy_tower", link=True, guide="Right", hand="BottomRight"),  # 25 level 0
        step("tut_home_done", guide="Left"),                                 # 26 progress 5
    ]


DUNGEONS = {
    # name: (levelRelated, roads, roster level, base health budget, wave growth)
    # A dungeon's waves grow faster than a level's: the blacksmith's coins keep coming, so a run
    # ends when its waves outgrow what they buy, later the more of his upgrades are bought.
    "13": (4, MAPS["13"], 6, 150.0, 2.6),
    "14": (8, MAPS["14"], 12, 170.0, 0.6),
}


def make_dungeon(name, related, roads, roster_level, base, growth):
    write_map(name, 1 if related <= 6 else 2, blacksmith=True)
    level = {
        "nameLevel": name, "seasonLevel": 1 if related <= 6 else 2, "map": name,
        "star": 0, "coin": 200, "health": 15, "coinReward": 0, "gemReward": 5 if related < 8 else 10,
        "abilityReward": "None", "turretLevels": turrets_for(roster_level),
        "waves": make_waves(roster_level, 10, len(roads), roster_for(roster_level), base=base,
                            pressure=1 + 0.15 * (roster_level - 1), boss_last=roster_level >= 9,
                            growth=growth),
        "reqiredAbilities": [],
    }
    big = related >= 8
    level.update({
        "levelRelated": related, "ProductionSpeed": 0.5, "ProductionMultiply": 5 if not big else 8,
        "SpeedUpgrades": [{"Price": p, "Percent": q} for p, q in
                          zip([50, 120, 250, 500], [20, 40, 70, 100])],
        "MultiplyUpgrades": [{"Price": p, "Percent": q} for p, q in
                             zip([60, 150, 300, 600], [25, 50, 100, 150])],
        "RewardLevels": [
            {"WaveReward": 3, "LevelIcon": "dungeon/reward_gold", "TypeCurrencyReward": "Gold",
             "amountReward": 300 * (2 if big else 1)},
            {"WaveReward": 5, "LevelIcon": "dungeon/reward_gem", "TypeCurrencyReward": "Gem",
             "amountReward": 10 * (2 if big else 1)},
            {"WaveReward": 8, "LevelIcon": "dungeon/reward_gold", "TypeCurrencyReward": "Gold",
             "amountReward": 1000 * (2 if big else 1)},
            {"WaveReward": 10, "LevelIcon": "dungeon/final_chest", "TypeCurrencyReward": "Gem",
             "amountReward": 40 * (2 if big else 1)}],
        "reFillPrice": [gold(500), gem(20), gem(40), gem(80)],
    })
    return level


# --- Abilities -----------------------------------------------------------------------------
ABILITIES = {
    # id: kind, prefab, energy, values, upgrade lines
    "dinamit": ("Dinamit", "DinamitAbility", 4,
                dict(damage=120, duration=2, coolDown=10, slowPercent=0, areaDamage=1.5, fireRate=1),
                ["Damage", "AreaDamage", "CoolDown"]),
    "slow_zone": ("SlowZone", "SlowZoneAbility", 3,
                  dict(damage=0, duration=6, coolDown=12, slowPercent=40, areaDamage=1.5, fireRate=1),
                  ["SlowPercent", "Duration", "CoolDown"]),
    "ballon": ("Ballon", "BallonAbility", 5,
               dict(damage=40, duration=8, coolDown=15, slowPercent=0, areaDamage=1.0, fireRate=1.5),
               ["Damage", "Duration", "FireRate"]),
    "fire": ("Fire", "FireAbility", 4,
             dict(damage=10, duration=5, coolDown=12, slowPercent=0, areaDamage=1.2, fireRate=0.5),
             ["Damage", "Duration", "AreaDamage"]),
    "portal": ("portal", "PortalAbility", 6,
               dict(damage=0, duration=4, coolDown=20, slowPercent=0, areaDamage=1.0, fireRate=1),
               ["Duration", "CoolDown", "AreaDamage"]),
}
ABILITY_STEP_PRICES = [250, 500, 900, 1400, 2000]
ABILITY_STEP_PERCENTS = [10, 20, 30, 40, 50]
COOLDOWN_STEP_PERCENTS = [5, 10, 15, 20, 25]  # taken off the cool-down, so kept well below 100


def ability_file(aid, a):
    kind, prefab, energy, values, lines = a
    return dict({"name": f"ability_{aid}", "description": f"ability_{aid}_desc", "abilityType": kind,
                 "abilityUpgrade": {"AbilityUpgradeDatas": [
                     {"name": f"ability_upgrade_{line.lower()}",
                      "shortDescription": f"ability_upgrade_{line.lower()}_short",
                      "description": f"ability_upgrade_{line.lower()}_desc",
                      "abilityTypeUpgrade": line,
                      "upgradeAbilitiesLevel": steps(
                          ABILITY_STEP_PRICES,
                          COOLDOWN_STEP_PERCENTS if line == "CoolDown" else ABILITY_STEP_PERCENTS)}
                     for line in lines]},
                 "prefab": prefab, "icon": f"abilities/{aid}"}, **values, energy=energy)


# --- Stores --------------------------------------------------------------------------------
GOLD_PACKS = [(1000, 0.99), (2200, 1.99), (6000, 4.99), (13000, 9.99), (28000, 19.99),
              (75000, 49.99)]
GEM_PACKS = [(50, 0.99), (110, 1.99), (300, 4.99), (650, 9.99), (1400, 19.99), (3800, 49.99)]
# type, collection, gold, gems, list price, paid price, hours shown, hours of cool-down
OFFERS = [
    ("Starter", 1, 5000, 150, 9.99, 2.99, 48, 24),
    ("Converter", 1, 8000, 250, 14.99, 4.99, 48, 72),
    ("Small", 1, 3000, 100, 5.99, 1.99, 24, 48),
    ("Small", 2, 6000, 200, 9.99, 3.99, 24, 48),
    ("Medium", 1, 12000, 400, 19.99, 7.99, 24, 48),
    ("Medium", 2, 20000, 700, 29.99, 12.99, 24, 48),
    ("Big", 1, 45000, 1500, 59.99, 24.99, 24, 72),
    ("Big", 2, 80000, 2800, 99.99, 39.99, 24, 72),
    ("Return", 1, 10000, 300, 9.99, 2.99, 72, 0),
]
# Myket prices are in rials; Google Play in US dollars.
STORES = {"myket": ("Myket", 60000), "googleplay": ("Google Play", 1)}


def store_price(usd, rate):
    return usd if rate == 1 else float(round(usd * rate, -3))


def market_file(mid):
    name, rate = STORES[mid]
    def products(packs, kind, prefix):
        return [{"productId": f"{prefix}_pack_{i + 1}", "title": f"shop_{prefix}_{i + 1}",
                 "description": f"shop_{prefix}_{i + 1}_desc", "icon": f"shop/{prefix}_{i + 1}",
                 "price": store_price(usd, rate), "shopType": kind, "amount": amount}
                for i, (amount, usd) in enumerate(packs)]
    return {
        "marketName": name, "marketId": mid,
        "goldProducts": products(GOLD_PACKS, "Golds", "gold"),
        "gemProducts": products(GEM_PACKS, "Gems", "gem"),
        "OfferPacks": [{
            "productId": f"offer_{t.lower()}_{c}", "Title": f"offer_{t.lower()}_{c}",
            "OfferPackType": t, "NumberOfCollection": c, "AmountGold": g, "AmountGem": m,
            "GoldSprite": f"offers/{t.lower()}_gold", "GemSprite": f"offers/{t.lower()}_gem",
            "Price": store_price(lp, rate), "DiscountPercent": round(100 * (1 - pp / lp)),
            "DiscountPrice": store_price(pp, rate), "Duration": d, "CoolDown": cd}
            for t, c, g, m, lp, pp, d, cd in OFFERS],
    }


# Each kind of mission has its icon (tools/make_progress_sprites.py).
MISSION_ICONS = {"CompleteLevel": "level", "KillEnemy": "kill", "UseTower": "tower",
                 "UpgradeAbility": "upgrade", "FreeSlotAbility": "slot"}


def mission(kind, target, **fields):
    base = {"IconMission": f"missions/{MISSION_ICONS[kind]}",
            "Description": f"mission_{kind.lower()}", "MissionType": kind, "TargetValue": target}
    base.update(fields)
    return base


MISSIONS = [
    ("chest_wood", 500, 10, [
        mission("CompleteLevel", 3), mission("KillEnemy", 50, Enemy="Orc"),
        mission("UseTower", 2, Tower="Archer"),
        mission("UpgradeAbility", 0, Ability="Dinamit", AbilityUpgrade="Damage"),
        mission("FreeSlotAbility", 1)]),
    ("chest_silver", 1500, 30, [
        mission("CompleteLevel", 6), mission("KillEnemy", 60, Enemy="Wolf"),
        mission("KillEnemy", 80, Enemy="Bat"), mission("UseTower", 3, Tower="Cannon"),
        mission("UpgradeAbility", 1, Ability="SlowZone", AbilityUpgrade="SlowPercent")]),
    ("chest_gold", 3000, 60, [
        mission("CompleteLevel", 12), mission("KillEnemy", 5, Enemy="Mamut"),
        mission("UseTower", 3, Tower="Freez"), mission("UseTower", 3, Tower="Bowling"),
        mission("UpgradeAbility", 2, Ability="Fire", AbilityUpgrade="Damage"),
        mission("FreeSlotAbility", 3)]),
]

# The daily calendar: days 1 to 6 give one currency each, day 7 is the grand chest with both.
DAILY_REWARDS = [(100, 0), (150, 0), (0, 10), (300, 0), (0, 15), (500, 0), (800, 25)]

# Hint sets, one guide page each: a page and the battle's loading screen both show two hints,
# so every set holds exactly two. The topics with a button in the guide menu (towers, tips,
# skills) list their sets of both modes in this order.
GUIDES = [
    ("Normal", "Tower", ["archer", "cannon"]),
    ("Normal", "Tower", ["freez", "bowling"]),
    ("Normal", "Tips", ["zones", "upgrade"]),
    ("Normal", "Tips", ["speed", "stars"]),
    ("Normal", "Skills", ["energy", "deck"]),
    ("Normal", "Skills", ["consumables", "boss"]),
    ("Normal", "Enemy", ["air", "fast"]),
    ("Dungeon", "Tips", ["dungeon_skulls", "dungeon_blacksmith"]),
    ("Dungeon", "Tips", ["dungeon_tickets", "dungeon_refill"]),
    ("Dungeon", "Enemy", ["dungeon_waves", "dungeon_milestones"]),
]


def tutorial_pictures(name):
    # The consumables explanation's three pictures: the battle before, the consumable's own
    # badge (the win-streak gifts' picture), the battle after (tools/make_consumable_sprites.py).
    return [f"tutorial/{name}_before", f"consumables/{name}", f"tutorial/{name}_after"]


def hint_set(mode, guide, keys):
    return {"ModeType": mode, "GuideType": guide, "HintItems": [
        {"Title": f"hint_{k}_title", "Description": f"hint_{k}_desc", "Image": f"hints/{k}"}
        for k in keys]}


def main():
    shutil.rmtree(ROOT, ignore_errors=True)
    write("dataStore.json", {"maximumUgradeTurret": 3, "gemSprite": "icons/gem",
                             "goldSprite": "icons/gold"})
    write("towers.json", {"towers": list(TOWERS)})
    for tid, t in TOWERS.items():
        write(f"towers/{tid}.json", tower_file(tid, t))
    write("enemies.json", {"enemies": [
        {"name": f"enemy_{k.lower()}", "enemyType": k, "damage": d, "maxHealth": h, "speed": s,
         "reward": r} for k, (h, s, r, d) in ENEMIES.items()]})
    write("levels/0.json", tutorial_level())
    for n in range(1, 13):
        write(f"levels/{n}.json", make_level(n))
    for name, (related, roads, roster, base, growth) in DUNGEONS.items():
        write(f"dungeons/{name}.json", make_dungeon(name, related, roads, roster, base, growth))
    write("levels.json", {"Levels": [str(n) for n in range(1, 13)], "dungeons": list(DUNGEONS),
                          "tuorialLevel": "0", "revivePrices": [gem(10), gem(20), gem(40)]})
    for aid, a in ABILITIES.items():
        write(f"abilities/{aid}.json", ability_file(aid, a))
    write("abilities.json", {
        "EnergyProductionPerSecond": 2.0, "EnergyCapacity": 10,
        "EnergyUpgrade": {
            "energyProduction": steps([300, 600, 1000, 1500, 2200], [5, 10, 15, 20, 25]),
            "energyCapacity": steps([10, 20, 35, 50, 75], [10, 20, 30, 40, 50], "Gem")},
        "ablities": list(ABILITIES),
        "slotPrices": [gold(1000), gem(50), gem(120), gem(250)]})
    write("markets.json", {"markets": list(STORES)})
    for mid in STORES:
        write(f"markets/{mid}.json", market_file(mid))
    write("dailyRewards.json", {"DailyRewards": [
        {"DayNumber": i + 1, "RewardGold": g, "RewardGem": m}
        for i, (g, m) in enumerate(DAILY_REWARDS)]})
    write("missions.json", {"Missions": [
        {"CloseChestSprit": f"chests/{c}_closed", "OpenChestSprite": f"chests/{c}_open",
         "GoldReward": g, "GemReward": m, "MissionItems": items}
        for c, g, m, items in MISSIONS]})
    write("consumableAbilities.json", {"Abilities": [
        {"Title": "consumable_shirinker", "Description": "consumable_shirinker_desc",
         "TutorialsSprites": tutorial_pictures("shirinker"),
         "ConsumableAbilityType": "Shirinker", "Duration": 8, "ShirinkPercent": 30,
         "DamagePercent": 25, "FireRatePercent": 0, "MoneyPercent": 0,
         "Prefab": "ShirinkerConsumableAbility", "Prices": [3, 5, 8, 12]},
        {"Title": "consumable_boost_turret", "Description": "consumable_boost_turret_desc",
         "TutorialsSprites": tutorial_pictures("boost_turret"),
         "ConsumableAbilityType": "BoostTurret", "Duration": 10, "ShirinkPercent": 0,
         "DamagePercent": 25, "FireRatePercent": 30, "MoneyPercent": 0,
         "Prefab": "BoostTurretConsumableAbility", "Prices": [3, 5, 8, 12]},
        {"Title": "consumable_boost_money", "Description": "consumable_boost_money_desc",
         "TutorialsSprites": tutorial_pictures("boost_money"),
         "ConsumableAbilityType": "BoostMoney", "Duration": 15, "ShirinkPercent": 0,
         "DamagePercent": 0, "FireRatePercent": 0, "MoneyPercent": 50,
         "Prefab": "BoostMoenyConsumableAbility", "Prices": [2, 4, 6, 10]}]})
    write("pottionDate.json", {"PottionItems": [
        {"ValuePottion": 10, "ExchangeGemPrice": 20, "Icon": "shop/potion_1"},
        {"ValuePottion": 25, "ExchangeGemPrice": 45, "Icon": "shop/potion_2"},
        {"ValuePottion": 60, "ExchangeGemPrice": 100, "Icon": "shop/potion_3"}]})
    write("tutorials.json", {"battleSteps": battle_steps(), "homeSteps": home_steps()})
    write("guides.json", {
        "Guides": [hint_set(mode, guide, keys) for mode, guide, keys in GUIDES],
        "HintSaveLoad": hint_set("Normal", "Tips", ["checkpoint", "checkpoint_gems"])})


if __name__ == "__main__":
    main()
