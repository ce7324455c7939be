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
from make_hud_sprites import (GOLD, INK, PARCHMENT, PARCHMENT_SHADE, WOOD, WOOD_DARK,  # noqa: E402
                              gold_button, in_frame, line, svg)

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


def panel(name, w, h):
    # The popups' wooden panel with its gold inner line, at the layout's size.
    svg(name, w, h,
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
    svg("home/splash", w, h,
        f'<rect width="{w}" height="{h}" fill="{SKY}"/>'
        f'<rect y="420" width="{w}" height="200" fill="{SKY_LOW}"/>'
        + clouds + hills + castle(970, 745, 0.9) + road + tufts + trees)


def title_ribbon():
    w, h = 1100, 250
    svg("home/title_ribbon", w, h,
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
    svg("home/home_background", w, h, meadow(w, h, 3) + wall + trees)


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
    svg(name, w, h, body)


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


def main():
    splash()
    title_ribbon()
    language_popup()
    shell()


if __name__ == "__main__":
    main()
