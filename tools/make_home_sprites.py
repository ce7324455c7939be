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


def main():
    splash()
    title_ribbon()
    language_popup()


if __name__ == "__main__":
    main()
