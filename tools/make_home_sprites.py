#!/usr/bin/env python3
"""Writes the home's sprites (start-up picture, language popup, home shell, level map,
pre-level popups) into assets/sprites/home, in the battle art's style: flat colours, a dark warm
outline, a second tone for shade. Panels are drawn at the size their layout gives them, as the
battle popups' are; buttons are small squares that the layouts slice. Run from anywhere:
tools/make_home_sprites.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_hud_sprites import (  # noqa: E402
    GOLD, INK, PARCHMENT, PARCHMENT_SHADE, ROOT, WOOD, WOOD_DARK, gold_button, in_frame, line, svg)

GRASS = "#8cc265"
GRASS_DARK = "#7fb35a"
TUFT = "#5e8f3f"
SKY = "#9fd3f0"
SKY_LOW = "#c9e8f7"
STONE = "#a39c8e"
STONE_DARK = "#857e71"
ROAD = "#d9c08c"
ROAD_EDGE = "#b89a62"
RED = "#c9453a"
GREEN = "#5fae4a"


def half_svg(path, w, h, body):
    # A large flat picture drawn in its layout's pixels but rasterised at half that size: the
    # layout stretches it back, and a quarter of the pixels make the home load faster.
    full = os.path.join(ROOT, path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w // 2}" height="{h // 2}" '
                  f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def panel(name, w, h):
    # The popups' wooden panel with its gold inner line, in the layout's size.
    half_svg(name, w, h,
        f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="30" fill="{WOOD_DARK}" '
        f'{line(w=6)}/>'
        f'<rect x="16" y="16" width="{w - 32}" height="{h - 32}" rx="20" fill="none" '
        f'stroke="{GOLD}" stroke-width="4" opacity="0.8"/>')


def plain_button(name, face, lip):
    # A square button in the pause menu's shape, in other colours; sliced by 32 pixels.
    svg(name, 120, 120,
        f'<rect x="3" y="9" width="114" height="108" rx="28" fill="{lip}" {line(w=6)}/>'
        f'<rect x="3" y="3" width="114" height="100" rx="28" fill="{face}" {line(w=6)}/>'
        '<rect x="18" y="12" width="84" height="14" rx="7" fill="#ffffff" opacity="0.35"/>')


def tree(x, y, r, canopy="#3f8f3a", shade="#57a84c"):
    return (f'<ellipse cx="{x + 6}" cy="{y + r * 0.9:.0f}" rx="{r}" ry="{r * 0.35:.0f}" '
            'fill="#000" opacity="0.15"/>'
            f'<rect x="{x - r * 0.15:.0f}" y="{y}" width="{r * 0.3:.0f}" height="{r * 0.9:.0f}" '
            f'fill="#7a5232" {line(w=3)}/>'
            f'<circle cx="{x}" cy="{y - r * 0.2:.0f}" r="{r}" fill="{canopy}" {line()}/>'
            f'<circle cx="{x - r * 0.3:.0f}" cy="{y - r * 0.5:.0f}" r="{r * 0.45:.0f}" '
            f'fill="{shade}"/>')


# --- start-up screen --------------------------------------------------------------------------
def castle(cx, base, scale):
    # The gatehouse the game is named after: two towers, a wall and the gate between.
    def s(v):
        return v * scale
    wall_w, wall_h, tower_w, tower_h = s(420), s(230), s(150), s(360)
    left, right = cx - wall_w / 2, cx + wall_w / 2
    parts = [f'<rect x="{left:.0f}" y="{base - wall_h:.0f}" width="{wall_w:.0f}" '
             f'height="{wall_h:.0f}" fill="{STONE}" {line(w=6)}/>']
    for x in (left + s(20), cx - s(20), right - s(60)):
        parts.append(f'<rect x="{x:.0f}" y="{base - wall_h - s(36):.0f}" width="{s(40):.0f}" '
                     f'height="{s(40):.0f}" fill="{STONE}" {line(w=5)}/>')
    for tx in (left - tower_w / 2, right - tower_w / 2):
        parts.append(f'<rect x="{tx:.0f}" y="{base - tower_h:.0f}" width="{tower_w:.0f}" '
                     f'height="{tower_h:.0f}" fill="{STONE}" {line(w=6)}/>'
                     f'<rect x="{tx + tower_w * 0.62:.0f}" y="{base - tower_h:.0f}" '
                     f'width="{tower_w * 0.38:.0f}" height="{tower_h:.0f}" fill="{STONE_DARK}" '
                     'opacity="0.5"/>'
                     f'<path d="M{tx - s(14):.0f} {base - tower_h:.0f} L{tx + tower_w / 2:.0f} '
                     f'{base - tower_h - s(150):.0f} L{tx + tower_w + s(14):.0f} '
                     f'{base - tower_h:.0f} Z" fill="{RED}" {line(w=6)}/>'
                     f'<rect x="{tx + tower_w / 2 - s(16):.0f}" y="{base - tower_h + s(70):.0f}" '
                     f'width="{s(32):.0f}" height="{s(56):.0f}" rx="{s(16):.0f}" fill="{INK}"/>')
    gate_w, gate_h = s(170), s(190)
    parts.append(f'<path d="M{cx - gate_w / 2:.0f} {base:.0f} V{base - gate_h + gate_w / 2:.0f} '
                 f'A{gate_w / 2:.0f} {gate_w / 2:.0f} 0 0 1 {cx + gate_w / 2:.0f} '
                 f'{base - gate_h + gate_w / 2:.0f} V{base:.0f} Z" fill="#6b4a2b" {line(w=6)}/>')
    for k in range(1, 4):
        x = cx - gate_w / 2 + gate_w * k / 4
        parts.append(f'<path d="M{x:.0f} {base - gate_h + s(30):.0f} V{base:.0f}" {line(w=4)}/>')
    parts.append(f'<path d="M{cx:.0f} {base - tower_h - s(60):.0f} V{base - wall_h - s(40):.0f}" '
                 f'{line(w=5)}/>'
                 f'<path d="M{cx:.0f} {base - tower_h - s(60):.0f} l{s(70):.0f} {s(22):.0f} '
                 f'l-{s(70):.0f} {s(22):.0f} Z" fill="{GOLD}" {line(w=4)}/>')
    return "".join(parts)


def splash():
    w, h = 1920, 1080
    hills = (f'<path d="M0 640 C300 520 560 600 820 560 C1120 510 1380 600 1920 520 V{h} H0 Z" '
             f'fill="{GRASS_DARK}"/>'
             f'<path d="M0 760 C380 680 700 760 980 720 C1300 680 1600 760 1920 700 V{h} H0 Z" '
             f'fill="{GRASS}"/>')
    clouds = "".join(f'<g opacity="0.9"><circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff"/>'
                     f'<circle cx="{x + r}" cy="{y + 10}" r="{r * 0.8:.0f}" fill="#ffffff"/>'
                     f'<circle cx="{x - r}" cy="{y + 14}" r="{r * 0.7:.0f}" fill="#ffffff"/></g>'
                     for x, y, r in ((260, 180, 60), (1540, 140, 70), (1130, 260, 46)))
    road = (f'<path d="M880 {h} C900 900 940 820 960 742 L980 742 C1000 820 1060 900 1100 {h} Z" '
            f'fill="{ROAD}" {line(w=5)}/>')
    trees = "".join(tree(x, y, r) for x, y, r in ((220, 760, 70), (380, 820, 56), (1560, 780, 72),
                                                  (1720, 850, 60), (640, 700, 44),
                                                  (1320, 700, 46)))
    tufts = "".join(f'<path d="M{x} {y + 14} l7 -14 l7 14" fill="none" stroke="{TUFT}" '
                    'stroke-width="4" stroke-linecap="round"/>'
                    for x, y in (((i * 373) % 1880 + 20, 800 + (i * 97) % 260) for i in range(40)))
    half_svg("home/splash", w, h,
        f'<rect width="{w}" height="{h}" fill="{SKY}"/>'
        f'<rect y="420" width="{w}" height="200" fill="{SKY_LOW}"/>'
        + clouds + hills + castle(970, 745, 0.9) + road + tufts + trees)


def title_ribbon():
    w, h = 1100, 250
    half_svg("home/title_ribbon", w, h,
        f'<path d="M6 70 H150 V230 H6 L60 150 Z" fill="#a8332b" {line(w=6)}/>'
        f'<path d="M{w - 6} 70 H{w - 150} V230 H{w - 6} L{w - 60} 150 Z" fill="#a8332b" '
        f'{line(w=6)}/>'
        f'<rect x="100" y="30" width="{w - 200}" height="170" rx="20" fill="{GOLD}" {line(w=6)}/>'
        f'<rect x="118" y="44" width="{w - 236}" height="24" rx="12" fill="#ffffff" '
        'opacity="0.35"/>'
        f'<path d="M100 175 H{w - 100}" stroke="#b88a2c" stroke-width="8" opacity="0.6"/>')


def language_popup():
    panel("home/panel_language", 1000, 760)
    plain_button("home/language_button", PARCHMENT, PARCHMENT_SHADE)
    plain_button("home/language_button_on", "#9be07a", "#5fae4a")
    svg("home/button_close", 110, 110,
        f'<circle cx="55" cy="58" r="48" fill="#8f2c25" {line(w=6)}/>'
        f'<circle cx="55" cy="52" r="48" fill="{RED}" {line(w=6)}/>'
        '<path d="M36 33 L74 71 M74 33 L36 71" stroke="#ffffff" stroke-width="14" '
        'stroke-linecap="round"/>')


# --- home shell -------------------------------------------------------------------------------
CREAM = "#fff4dc"


def meadow(w, h, seed, flowers=True):
    # Grass with lighter patches, tufts and a few flowers, the battle map's ground.
    patches = "".join(f'<ellipse cx="{(seed * 131 + i * 467) % w}" cy="{(seed * 71 + i * 283) % h}" '
                      f'rx="{120 + (i * 37) % 90}" ry="{60 + (i * 23) % 40}" fill="{GRASS_DARK}"/>'
                      for i in range(max(4, w * h // 180000)))
    tufts = "".join(f'<path d="M{x} {y + 12} l6 -12 l6 12" fill="none" stroke="{TUFT}" '
                    'stroke-width="3" stroke-linecap="round"/>'
                    for x, y in (((seed * 53 + i * 373) % (w - 20) + 10,
                                  (seed * 29 + i * 211) % (h - 20) + 10)
                                 for i in range(w * h // 30000)))
    blooms = ""
    if flowers:
        blooms = "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="{c}" {line(w=2)}/>'
                         for i, (x, y) in enumerate(((seed * 97 + i * 541) % (w - 40) + 20,
                                                     (seed * 61 + i * 337) % (h - 40) + 20)
                                                    for i in range(w * h // 90000))
                         for c in ("#f7e26b" if i % 2 else "#f29bb2",))
    return f'<rect width="{w}" height="{h}" fill="{GRASS}"/>' + patches + tufts + blooms


def home_background():
    w, h = 1920, 1080
    wall = (f'<rect y="0" width="{w}" height="150" fill="{STONE}"/>'
            f'<rect y="130" width="{w}" height="24" fill="{STONE_DARK}"/>'
            + "".join(f'<rect x="{x}" y="0" width="70" height="60" fill="{STONE_DARK}" '
                      'opacity="0.5"/>' for x in range(40, w, 160))
            + f'<path d="M0 154 H{w}" {line(w=5)}/>')
    trees = "".join(tree(x, y, r) for x, y, r in ((120, 330, 70), (1800, 360, 76), (240, 900, 60),
                                                  (1700, 930, 64)))
    half_svg("home/home_background", w, h, meadow(w, h, 3) + wall + trees)


def season_picture(name, season):
    # A season's island: spring greens for the first, autumn and snow peaks for the second.
    w, h = 900, 560
    ground, ground_dark, canopy, shade = (("#8cc265", "#7fb35a", "#3f8f3a", "#57a84c")
                                          if season == 1 else
                                          ("#c9a457", "#b38e45", "#c9652e", "#e08a3c"))
    peaks = ""
    if season == 2:
        peaks = (f'<path d="M430 250 L560 90 L690 250 Z" fill="#9aa3ad" {line(w=5)}/>'
                 '<path d="M520 140 L560 90 L600 140 L580 132 L560 150 L540 132 Z" fill="#ffffff"/>'
                 f'<path d="M600 250 L700 130 L800 250 Z" fill="#8a939c" {line(w=5)}/>'
                 '<path d="M675 160 L700 130 L725 160 L700 170 Z" fill="#ffffff"/>')
    body = (f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="40" fill="{SKY}" {line(w=6)}/>'
            + peaks +
            f'<path d="M40 {h - 40} C120 260 380 220 470 280 C560 220 800 250 860 {h - 40} Z" '
            f'fill="{ground}" {line(w=6)}/>'
            f'<path d="M120 {h - 44} C220 380 400 360 480 400 C560 360 720 380 780 {h - 44} Z" '
            f'fill="{ground_dark}"/>'
            + castle(300, 380, 0.35)
            + f'<path d="M300 380 C320 440 420 470 470 {h - 44}" fill="none" stroke="{ROAD}" '
              'stroke-width="22" stroke-linecap="round"/>'
            + "".join(tree(x, y, r, canopy, shade) for x, y, r in ((560, 360, 40), (650, 410, 46),
                                                                   (740, 370, 36), (140, 420, 38)))
            + f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="40" fill="none" '
              f'{line(w=8)}/>')
    half_svg(name, w, h, body)


def icons():
    svg("home/icon_season_1", 100, 100,
        f'<path d="M50 10 C80 30 84 70 50 90 C16 70 20 30 50 10 Z" fill="{GREEN}" {line(w=5)}/>'
        f'<path d="M50 22 V84" {line(w=4)}/>')
    svg("home/icon_season_2", 100, 100,
        f'<path d="M10 82 L40 28 L58 58 L70 40 L92 82 Z" fill="#9aa3ad" {line(w=5)}/>'
        '<path d="M31 44 L40 28 L49 44 L40 40 Z" fill="#ffffff"/>')
    svg("home/icon_lock", 100, 100,
        f'<path d="M30 46 V32 A20 20 0 0 1 70 32 V46" fill="none" {line(w=9)}/>'
        f'<rect x="20" y="44" width="60" height="46" rx="10" fill="{GOLD}" {line(w=5)}/>'
        f'<circle cx="50" cy="64" r="7" fill="{INK}"/>')
    svg("home/badge", 60, 60,
        f'<circle cx="30" cy="30" r="24" fill="{RED}" {line(w=5)}/>'
        '<path d="M30 16 V34" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>'
        '<circle cx="30" cy="44" r="4.5" fill="#ffffff"/>')
    svg("home/button_plus", 80, 80,
        f'<circle cx="40" cy="43" r="34" fill="#3f7f31" {line(w=5)}/>'
        f'<circle cx="40" cy="38" r="34" fill="{GREEN}" {line(w=5)}/>'
        '<path d="M40 22 V54 M24 38 H56" stroke="#ffffff" stroke-width="10" '
        'stroke-linecap="round"/>')
    cart = (f'<path d="M14 28 H26 L36 66 H76 L84 38 H30" fill="none" {line(w=7)}/>'
            f'<circle cx="42" cy="78" r="7" fill="{CREAM}" {line(w=5)}/>'
            f'<circle cx="70" cy="78" r="7" fill="{CREAM}" {line(w=5)}/>'
            f'<path d="M34 40 H82 L76 62 H40 Z" fill="{CREAM}"/>')
    gold_button("home/button_shop", in_frame(cart, 21, 17, 78))
    scroll = (f'<rect x="22" y="16" width="56" height="68" rx="6" fill="{CREAM}" {line(w=6)}/>'
              + "".join(f'<path d="M34 {y} H66" {line(w=5)}/>' for y in (34, 48, 62))
              + f'<path d="M28 74 l8 8 l14 -16" fill="none" stroke="{GREEN}" stroke-width="7" '
                'stroke-linecap="round"/>')
    gold_button("home/button_missions", in_frame(scroll, 21, 17, 78))


def shell():
    home_background()
    season_picture("home/season_1", 1)
    season_picture("home/season_2", 2)
    icons()
    plain_button("home/tab", "#ffffff", "#bdbdbd")
    svg("home/resource_plate", 300, 96,
        f'<rect x="3" y="3" width="294" height="90" rx="40" fill="{WOOD_DARK}" {line(w=6)}/>'
        f'<rect x="11" y="11" width="278" height="74" rx="32" fill="none" stroke="{GOLD}" '
        'stroke-width="3" opacity="0.7"/>')
    panel("home/panel_message", 900, 480)
    svg("home/star_plate", 360, 100,
        f'<rect x="3" y="3" width="354" height="94" rx="46" fill="{WOOD_DARK}" {line(w=6)}/>')
    star("home/star_on", "#ffd23f", "#e0a81c")
    star("home/star_off", "#8d8478", "#6f675d")


def star(name, face, shade):
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 44 if i % 2 == 0 else 19
        points.append(f"{50 + r * math.cos(a):.1f},{52 + r * math.sin(a):.1f}")
    svg(name, 100, 100,
        f'<polygon points="{" ".join(points)}" fill="{face}" {line(w=5)}/>'
        f'<path d="M50 20 L56 42 L50 48 Z" fill="{shade}" opacity="0.6"/>')


# --- level map --------------------------------------------------------------------------------
def level_map():
    half_svg("home/map_ground", 1920, 1080, meadow(1920, 1080, 11))
    # A level's medallion: a gold coin with a darker rim; its number is a label over it.
    svg("home/level_button", 150, 150,
        f'<circle cx="75" cy="80" r="66" fill="#b88a2c" {line(w=6)}/>'
        f'<circle cx="75" cy="73" r="66" fill="{GOLD}" {line(w=6)}/>'
        '<circle cx="75" cy="73" r="50" fill="none" stroke="#b88a2c" stroke-width="5"/>'
        '<path d="M35 46 A50 50 0 0 1 100 28" fill="none" stroke="#ffffff" stroke-width="8" '
        'stroke-linecap="round" opacity="0.5"/>')
    svg("home/tutorial_flag", 150, 150,
        f'<circle cx="75" cy="80" r="66" fill="#3f7f31" {line(w=6)}/>'
        f'<circle cx="75" cy="73" r="66" fill="{GREEN}" {line(w=6)}/>'
        f'<path d="M58 112 V34" {line(w=7)}/>'
        f'<path d="M60 36 L108 50 L60 66 Z" fill="{CREAM}" {line(w=5)}/>')
    svg("home/dungeon_gate", 190, 190,
        f'<path d="M20 178 V70 Q95 0 170 70 V178 Z" fill="#6d6877" {line(w=6)}/>'
        + "".join(f'<rect x="{x}" y="{y}" width="34" height="20" fill="#5a5563" {line(w=3)}/>'
                  for x, y in ((30, 100), (126, 100), (30, 140), (126, 140), (46, 64), (110, 64)))
        + f'<path d="M58 178 V108 Q95 66 132 108 V178 Z" fill="#2c2633" {line(w=6)}/>'
        + f'<circle cx="80" cy="120" r="7" fill="#ff6a3d"/><circle cx="110" cy="120" r="7" '
          'fill="#ff6a3d"/>'
        + f'<path d="M84 150 Q95 160 106 150" fill="none" stroke="#ff6a3d" stroke-width="5"/>')
    svg("home/name_plate", 120, 54,
        f'<rect x="3" y="3" width="114" height="48" rx="20" fill="{WOOD_DARK}" {line(w=5)}/>')
    svg("home/path_dot", 40, 24,
        f'<path d="M4 4 L36 12 L4 20 L12 12 Z" fill="#7a5232" stroke="{CREAM}" stroke-width="3" '
        'stroke-linejoin="round"/>')
    svg("home/hand", 120, 120,
        f'<path d="M52 108 V40 A10 10 0 0 1 72 40 V70 L96 74 A10 10 0 0 1 104 86 L96 110 Z" '
        f'fill="#ffd9b3" {line(w=5)}/>'
        f'<path d="M72 70 V60 M84 72 V64" {line(w=4)}/>')
    arrow_left = f'<path d="M70 22 L30 50 L70 78 Z" fill="{CREAM}" {line(w=6)}/>'
    gold_button("home/button_back", in_frame(arrow_left, 21, 17, 78))
    hammer = (f'<path d="M30 80 L62 48" stroke="#7a5232" stroke-width="14" stroke-linecap="round"/>'
              f'<path d="M30 80 L62 48" {line(w=4)} fill="none" opacity="0"/>'
              f'<rect x="48" y="18" width="44" height="26" rx="5" fill="#9aa3ad" '
              f'transform="rotate(45 70 31)" {line(w=5)}/>')
    gold_button("home/button_upgrade", in_frame(hammer, 21, 17, 78))
    book = (f'<rect x="20" y="18" width="60" height="66" rx="6" fill="{CREAM}" {line(w=6)}/>'
            f'<path d="M50 18 V84" {line(w=4)}/>'
            f'<path d="M40 40 Q40 28 50 28 Q60 28 60 38 Q60 46 50 50 V58" fill="none" '
            f'stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
            f'<circle cx="50" cy="70" r="5" fill="{INK}"/>')
    gold_button("home/button_guide", in_frame(book, 21, 17, 78))
    svg("home/button_info", 70, 70,
        f'<circle cx="35" cy="35" r="30" fill="{GOLD}" {line(w=5)}/>'
        f'<path d="M35 30 V52" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
        f'<circle cx="35" cy="19" r="5" fill="{INK}"/>')


# --- pre-level popups -------------------------------------------------------------------------
def pre_level():
    panel("home/panel_pre_level", 1500, 900)
    panel("home/panel_suggest", 1000, 560)
    svg("home/gift_panel", 460, 420,
        f'<rect x="3" y="3" width="454" height="414" rx="26" fill="#5a4334" {line(w=5)}/>')
    plain_button("home/button_green", "#7cc35f", "#3f7f31")
    svg("home/slot", 150, 150,
        f'<rect x="5" y="5" width="140" height="140" rx="24" fill="#5a4334" {line(w=6)}/>'
        f'<rect x="18" y="18" width="114" height="114" rx="16" fill="#45332a"/>')
    svg("home/slot_locked", 150, 150,
        f'<rect x="5" y="5" width="140" height="140" rx="24" fill="#7d7468" {line(w=6)}/>'
        f'<rect x="18" y="18" width="114" height="114" rx="16" fill="#6a6257"/>')
    svg("home/weapon_card", 170, 210,
        f'<rect x="4" y="4" width="162" height="202" rx="20" fill="{PARCHMENT}" {line(w=6)}/>'
        f'<rect x="4" y="150" width="162" height="56" rx="20" fill="{PARCHMENT_SHADE}"/>'
        f'<rect x="4" y="4" width="162" height="202" rx="20" fill="none" {line(w=6)}/>')
    svg("home/ability_card", 130, 130,
        f'<rect x="4" y="4" width="122" height="122" rx="20" fill="{PARCHMENT}" {line(w=6)}/>')
    svg("home/level_mark", 30, 30,
        f'<circle cx="15" cy="15" r="11" fill="#ffffff" {line(w=4)}/>')
    svg("home/arrow_upgrade", 60, 60,
        f'<path d="M30 6 L54 32 H40 V54 H20 V32 H6 Z" fill="{GREEN}" {line(w=5)}/>')
    svg("home/glow", 170, 170,
        '<defs><radialGradient id="g"><stop offset="0.45" stop-color="#ffe066" '
        'stop-opacity="1"/><stop offset="1" stop-color="#ffe066" stop-opacity="0"/>'
        '</radialGradient></defs><circle cx="85" cy="85" r="85" fill="url(#g)"/>')
    bag = (f'<path d="M30 50 Q20 120 65 124 Q110 120 100 50 Z" fill="#b07a45" {line(w=6)}/>'
           f'<path d="M42 50 Q65 30 88 50" fill="none" {line(w=6)}/>')
    svg("home/bag_closed", 130, 130,
        bag + f'<path d="M46 46 Q65 56 84 46" fill="none" stroke="{RED}" stroke-width="8"/>')
    svg("home/bag_open", 130, 130,
        bag + f'<ellipse cx="65" cy="50" rx="36" ry="12" fill="#6b4a2b" {line(w=5)}/>'
        + f'<circle cx="55" cy="40" r="12" fill="{GOLD}" {line(w=4)}/>'
        + f'<circle cx="76" cy="36" r="10" fill="#73d9f2" {line(w=4)}/>')
    svg("home/circle_gray", 70, 70, f'<circle cx="35" cy="35" r="29" fill="#8d8478" {line(w=5)}/>')
    svg("home/circle_yellow", 70, 70,
        f'<circle cx="35" cy="35" r="29" fill="#ffeb04" {line(w=5)}/>')


def main():
    splash()
    title_ribbon()
    language_popup()
    shell()
    level_map()
    pre_level()


if __name__ == "__main__":
    main()
