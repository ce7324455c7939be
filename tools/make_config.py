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
        (12, 0.8, 3.5, 0.0, 0.0, 0, 0), (20, 0.7, 3.8, 0.0, 0.0, 0, 0),
        (32, 0.6, 4.2, 0.0, 0.0, 0, 0)]),
    "cannon": dict(kind="Cannon", coin=100, intro=3, kinds=["Damage", "FireRate", "Range"], levels=[
        (30, 2.0, 3.0, 1.0, 0.0, 0, 0), (48, 1.8, 3.2, 1.2, 0.0, 0, 0),
        (75, 1.6, 3.5, 1.4, 0.0, 0, 0)]),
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
    "Vulture": (140, 1.6, 18, 2), "Chariot": (260, 1.4, 26, 3), "Monster1": (420, 0.9, 40, 4),
    "Dragon": (600, 1.0, 60, 5), "Monster2": (700, 0.8, 65, 6), "Mamut": (1500, 0.6, 120, 10),
}
# The campaign level from which each kind walks in (tutorial: orcs and goblins).
ENEMY_INTRO = {"Orc": 0, "Gublin": 0, "Wolf": 2, "Bat": 3, "Wich": 4, "Bat2": 5, "Chariot": 6,
               "Vulture": 7, "Monster1": 8, "Dragon": 9, "Monster2": 10, "Mamut": 11}
BOSSES = {"Dragon", "Monster2", "Mamut"}

# --- Maps ----------------------------------------------------------------------------------
# A tower zone's centre stays below this: above it, the HUD's resource bar and top buttons
# cover part of the zone in the battle's first view.
HUD_BAND_BOTTOM = 3.2
# Roads run from the left edge of a 18 x 10 world-unit field to the gate on the right.
ROADS = [
    [(-9.5, 2.0), (-4.0, 2.0), (-4.0, -2.0), (2.0, -2.0), (2.0, 1.0), (8.0, 1.0)],
    [(-9.5, -3.0), (-5.0, -3.0), (-5.0, 2.5), (1.0, 2.5), (1.0, -1.5), (8.0, -1.5)],
    [(-9.5, 0.0), (-6.0, 0.0), (-6.0, 3.0), (-1.0, 3.0), (-1.0, -3.0), (4.0, -3.0),
     (4.0, 0.0), (8.0, 0.0)],
]
SECOND_ROADS = [
    [(-9.5, -4.0), (-2.0, -4.0), (-2.0, -2.0), (2.0, -2.0), (2.0, 1.0), (8.0, 1.0)],
    # Enters low enough that its marker stays clear of the resource bar above it.
    [(-9.5, 3.3), (-3.0, 3.3), (-3.0, 2.5), (1.0, 2.5), (1.0, -1.5), (8.0, -1.5)],
    [(-9.5, -4.0), (0.0, -4.0), (0.0, -3.0), (4.0, -3.0), (4.0, 0.0), (8.0, 0.0)],
]


def road_items(points, zones):
    items = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        angle = math.atan2(y1 - y0, x1 - x0) / 2
        # Each piece runs half a road width past both of its points, so corners are filled.
        items.append({"position": [(x0 + x1) / 2, (y0 + y1) / 2, 0],
                      "rotation": [0, 0, round(math.sin(angle), 4), round(math.cos(angle), 4)],
                      "itemType": "Road1", "scale": [round(length + 1.0, 3), 1, 1]})
        # Tower zones sit 1.5 units to the left of the walking direction, every 3.5 units. One
        # that would stand in the band the HUD's resource bar and top buttons cover (the HudBand
        # check) goes to the right side instead, when that is clear of the road.
        nx, ny = -(y1 - y0) / length, (x1 - x0) / length
        t = 1.75
        while t < length - 0.5 and len(zones) < 12:
            px, py = x0 + (x1 - x0) * t / length, y0 + (y1 - y0) * t / length
            zx, zy = px + nx * 1.5, py + ny * 1.5
            clear = True
            if HUD_BAND_BOTTOM <= zy < 4.6:
                zx, zy = px - nx * 1.5, py - ny * 1.5
                clear = distance_to_roads(zx, zy, [points]) > 1.4
            if clear and all(math.hypot(zx - a, zy - b) > 1.6 for a, b in zones) \
                    and abs(zx) < 8.5 and abs(zy) < 4.6:
                zones.append((round(zx, 2), round(zy, 2)))
            t += 3.5
    return items


DECORATIONS = [(-7.5, -4.3, "Tree1"), (6.5, 4.0, "Tree2"), (-1.0, 4.4, "Tree3"),
               (7.0, -4.2, "Stone"), (-8.0, 4.2, "House")]


def distance_to_roads(x, y, roads):
    best = float("inf")
    for road in roads:
        for (x0, y0), (x1, y1) in zip(road, road[1:]):
            dx, dy = x1 - x0, y1 - y0
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
            best = min(best, math.hypot(x - x0 - dx * t, y - y0 - dy * t))
    return best


def smith_spot(roads, zones):
    """The dungeon's blacksmith stands by a road near the gate, where its plate is seen: the
    grid point nearest the gate that keeps clear of the roads, the tower zones and the
    decorations, and is no more than a road's width from a road."""
    gate = roads[0][-1]
    spots = [(x / 2, y / 2) for x in range(-14, 15) for y in range(-7, 7)]
    clear = [(x, y) for x, y in spots
             if 1.3 <= distance_to_roads(x, y, roads) <= 2.0
             and all(math.hypot(x - a, y - b) > 1.6 for a, b in zones)
             and all(math.hypot(x - a, y - b) > 1.8 for a, b, _ in DECORATIONS)
             and math.hypot(x - gate[0], y - gate[1]) > 1.5]
    return min(clear, key=lambda p: (math.hypot(p[0] - gate[0], p[1] - gate[1]), p))


def make_map(roads, blacksmith=False):
    items, zones = [], []
    for road in roads:
        items += road_items(road, zones)
    items += [{"position": [x, y, 0], "rotation": [0, 0, 0, 1], "itemType": "TowerZone",
               "scale": [1, 1, 1]} for x, y in zones]
    end = roads[0][-1]
    items.append({"position": [end[0] + 0.4, end[1], 0], "rotation": [0, 0, 0, 1],
                  "itemType": "Gate", "scale": [1, 1, 1]})
    for x, y, kind in DECORATIONS:
        items.append({"position": [x, y, 0], "rotation": [0, 0, 0, 1], "itemType": kind,
                      "scale": [1, 1, 1]})
    if blacksmith:
        x, y = smith_spot(roads, zones)
        items.append({"position": [x, y, 0], "rotation": [0, 0, 0, 1], "itemType": "BlackSmith",
                      "scale": [1, 1, 1]})
    # The next-wave marker stands on the road a unit in from the map's edge, where it is seen.
    paths = [{"pathPoints": [list(p) for p in road], "startPaths": [road[0][0] + 1.0, road[0][1]]}
             for road in roads]
    return {"mapItems": items, "backgroundScale": [1, 1, 1], "PathsList": paths}


def write_map(name, roads, blacksmith=False):
    # Each level's map is a file of its own, named after the level, so the level editor can
    # open it (--map NAME) and save it back for the level to play.
    write(f"maps/{name}.json", make_map(roads, blacksmith))


# --- Waves ---------------------------------------------------------------------------------
def make_waves(level, count, paths, roster, base=300.0, growth=0.35, boss_last=False):
    """Each wave gets a health budget that rises with the level and the wave; the budget is
    split over two or three groups of the kinds met so far, newest kinds most often."""
    waves = []
    for w in range(count):
        budget = base * (1 + growth * max(level - 1, 0)) * (1 + 0.3 * w)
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


def make_level(n):
    season = 1 if n <= 6 else 2
    roads = [ROADS[n % 3]] + ([SECOND_ROADS[n % 3]] if n >= 8 else [])
    roster = roster_for(n)
    taken = [a for lv, a in sorted(ABILITY_REWARDS.items()) if lv < n]
    write_map(str(n), roads)
    return {
        "nameLevel": str(n), "seasonLevel": season if n > 0 else 1, "map": str(n),
        "star": 3, "coin": 300 if n == 0 else 250 + 20 * n, "health": 20,
        "coinReward": 0 if n == 0 else 100 + 40 * n, "gemReward": 0 if n == 0 else 2 + n // 3,
        "abilityReward": ABILITY_REWARDS.get(n, "None"), "turretLevels": turrets_for(n),
        "waves": make_waves(n, 3 if n == 0 else 5 + n // 2, len(roads), roster,
                            base=200.0 if n == 0 else 300.0, boss_last=n >= 9),
        "reqiredAbilities": taken[-2:],
    }


DUNGEONS = {
    # name: (levelRelated, roads, roster level, base health budget)
    # The second road enters low: at the top left the dungeon's skull plate hangs under the bar.
    "13": (4, [ROADS[0], SECOND_ROADS[0]], 6, 400.0),
    "14": (8, [ROADS[2], SECOND_ROADS[0]], 12, 700.0),
}


def make_dungeon(name, related, roads, roster_level, base):
    write_map(name, roads, blacksmith=True)
    level = {
        "nameLevel": name, "seasonLevel": 1 if related <= 6 else 2, "map": name,
        "star": 0, "coin": 200, "health": 15, "coinReward": 0, "gemReward": 5 if related < 8 else 10,
        "abilityReward": "None", "turretLevels": turrets_for(roster_level),
        "waves": make_waves(roster_level, 10, len(roads), roster_for(roster_level), base=base,
                            growth=0.15, boss_last=roster_level >= 9),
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
    for n in range(13):
        write(f"levels/{n}.json", make_level(n))
    for name, (related, roads, roster, base) in DUNGEONS.items():
        write(f"dungeons/{name}.json", make_dungeon(name, related, roads, roster, base))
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
    write("guides.json", {
        "Guides": [hint_set(mode, guide, keys) for mode, guide, keys in GUIDES],
        "HintSaveLoad": hint_set("Normal", "Tips", ["checkpoint", "checkpoint_gems"])})


if __name__ == "__main__":
    main()
