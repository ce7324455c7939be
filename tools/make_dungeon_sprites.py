#!/usr/bin/env python3
"""Writes the dungeon's sprites into assets/sprites/dungeon: the lobby and its popups' panels,
cards and rows, the ticket, clock and upgrade icons, the milestone icons the dungeon
configuration names, the final chest's three looks and the blacksmith's plate and bar.

The battle's style: flat colours, a dark warm outline, soft shading by a second tone. Panels
are drawn at the size their layout gives them (not sliced: the software renderer of headless
runs draws a sliced middle badly). 100 SVG pixels are one world unit for the blacksmith's map
art. Run from anywhere: tools/make_dungeon_sprites.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_hud_sprites import INK, WOOD_DARK, line, svg  # noqa: E402

PANEL = WOOD_DARK
CARD = "#5a4334"
TRIM = "#e8c259"
GOLD = "#f2c230"
GOLD_SHADE = "#c9961c"
GEM = "#73d9f2"
GEM_SHADE = "#3ba9c9"
WOOD = "#9b6a3c"
WOOD_SHADE = "#6e4826"
IRON = "#6f7d8c"
IRON_SHADE = "#4a5562"


def framed(w, h, fill, radius=26, trim=True, outline=6):
    body = (f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{radius}" fill="{fill}" '
            f'{line(outline)}/>')
    if trim:
        body += (f'<rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="{max(radius - 8, 4)}" '
                 f'fill="none" stroke="{TRIM}" stroke-width="4" opacity="0.8"/>')
    return body


def panels():
    svg("dungeon/lobby_panel", 1500, 920, framed(1500, 920, PANEL))
    svg("dungeon/popup_panel", 900, 620, framed(900, 620, PANEL))
    svg("dungeon/win_panel", 1100, 760,
        framed(1100, 760, PANEL)
        + "".join(f'<path d="M{x} 70 l8 -16 l8 16 l-8 16 Z" fill="{TRIM}" opacity="0.6"/>'
                  for x in (120, 960)))
    svg("dungeon/upgrade_card", 680, 220, framed(680, 220, CARD, radius=22))
    svg("dungeon/milestone_box", 660, 520, framed(660, 520, CARD, radius=22))
    svg("dungeon/reward_card", 190, 250, framed(190, 250, CARD, radius=18))
    svg("dungeon/milestone_row", 620, 80,
        f'<rect x="2" y="2" width="616" height="76" rx="16" fill="#6a4f3c" {line(3)}/>')
    svg("dungeon/milestone_glow", 644, 104,
        '<rect x="4" y="4" width="636" height="96" rx="24" fill="#ffd95a" opacity="0.55"/>'
        '<rect x="12" y="12" width="620" height="80" rx="18" fill="none" stroke="#fff3b0" '
        'stroke-width="6"/>')
    svg("dungeon/ticket_plate", 440, 110,
        f'<rect x="3" y="3" width="434" height="104" rx="22" fill="#2e211b" {line(4)}/>')
    # The banner of new milestones: a ribbon with folded ends.
    svg("dungeon/banner", 1000, 300,
        f'<path d="M10 60 L90 40 L90 250 L10 270 L40 165 Z" fill="#8f3a2e" {line(6)}/>'
        f'<path d="M990 60 L910 40 L910 250 L990 270 L960 165 Z" fill="#8f3a2e" {line(6)}/>'
        f'<rect x="70" y="20" width="860" height="240" rx="20" fill="#b5493a" {line(6)}/>'
        f'<rect x="88" y="38" width="824" height="204" rx="14" fill="none" stroke="{TRIM}" '
        'stroke-width="4" opacity="0.8"/>')


def icons():
    svg("dungeon/claimed", 60, 60,
        f'<circle cx="30" cy="30" r="26" fill="#5fb14e" {line()}/>'
        '<path d="M17 31 L26 40 L44 21" fill="none" stroke="#ffffff" stroke-width="7" '
        'stroke-linecap="round" stroke-linejoin="round"/>')
    # A ticket: a gold stub with notched sides and a skull stamp.
    svg("dungeon/ticket", 90, 64,
        f'<path d="M6 8 H84 V24 A8 8 0 0 0 84 40 V56 H6 V40 A8 8 0 0 0 6 24 Z" fill="{GOLD}" '
        f'{line()}/>'
        f'<path d="M62 12 V52" stroke="{GOLD_SHADE}" stroke-width="3" stroke-dasharray="5 4"/>'
        f'<circle cx="34" cy="30" r="11" fill="#efe6d8" {line(3)}/>'
        f'<rect x="29" y="38" width="10" height="7" fill="#efe6d8" {line(3)}/>'
        f'<circle cx="30" cy="29" r="2.8" fill="{INK}"/><circle cx="38" cy="29" r="2.8" fill="{INK}"/>')
    svg("dungeon/clock", 50, 50,
        f'<circle cx="25" cy="25" r="21" fill="#f4efe2" {line()}/>'
        f'<path d="M25 12 V25 L34 31" fill="none" {line(4)}/>')
    # The forge's speed: a hammer over an anvil with motion strokes.
    anvil = (f'<path d="M22 84 H108 Q104 98 88 100 L84 116 H46 L42 100 Q26 98 22 84 Z" '
             f'fill="{IRON}" {line()}/>'
             f'<path d="M32 90 H98" stroke="{IRON_SHADE}" stroke-width="5"/>')
    svg("dungeon/icon_speed", 130, 130,
        anvil
        + f'<rect x="58" y="20" width="46" height="26" rx="5" fill="{IRON_SHADE}" {line()}/>'
        + f'<path d="M81 46 L60 80" stroke="{WOOD_SHADE}" stroke-width="12" stroke-linecap="round"/>'
        + f'<path d="M81 46 L60 80" stroke="{WOOD}" stroke-width="6" stroke-linecap="round"/>'
        + '<path d="M14 30 H44 M8 46 H38 M18 62 H40" stroke="#ffd84a" stroke-width="6" '
          'stroke-linecap="round"/>')
    # Coins per batch: a stack of coins with a hammer leaning on it.
    coins = "".join(
        f'<ellipse cx="56" cy="{y}" rx="34" ry="11" fill="{GOLD}" {line(3)}/>'
        f'<path d="M22 {y} V{y + 8} A34 11 0 0 0 90 {y + 8} V{y}" fill="{GOLD_SHADE}" {line(3)}/>'
        for y in (96, 80, 64, 48))
    svg("dungeon/icon_multiply", 130, 130,
        coins
        + f'<rect x="86" y="18" width="34" height="22" rx="4" fill="{IRON_SHADE}" {line(3)}/>'
        + f'<path d="M103 40 L112 112" stroke="{WOOD}" stroke-width="9" stroke-linecap="round"/>')
    # The round badge of an ad button's bonus ("+1", "x2").
    svg("dungeon/badge", 80, 80, f'<circle cx="40" cy="40" r="34" fill="#d8433b" {line(5)}/>')
    svg("dungeon/close", 90, 90,
        f'<circle cx="45" cy="45" r="38" fill="#d8433b" {line(6)}/>'
        '<path d="M30 30 L60 60 M60 30 L30 60" stroke="#ffffff" stroke-width="10" '
        'stroke-linecap="round"/>')


def milestone_icons():
    # Named by the dungeon configuration (RewardLevels' LevelIcon).
    svg("dungeon/reward_gold", 80, 80,
        "".join(f'<circle cx="{x}" cy="{y}" r="16" fill="{GOLD}" {line(3)}/>'
                f'<circle cx="{x}" cy="{y}" r="9" fill="none" stroke="{GOLD_SHADE}" stroke-width="3"/>'
                for x, y in ((24, 56), (56, 56), (40, 30))))
    svg("dungeon/reward_gem", 80, 80,
        "".join(f'<path d="M{x - 14} {y - 10} H{x + 14} L{x + 22} {y} L{x} {y + 22} L{x - 22} {y} Z" '
                f'fill="{GEM}" {line(3)}/>'
                f'<path d="M{x - 22} {y} H{x + 22}" stroke="{GEM_SHADE}" stroke-width="3"/>'
                for x, y in ((26, 50), (54, 50), (40, 24))))
    svg("dungeon/final_chest", 80, 80, chest_body(80, 80, lid="closed", star=True))


def chest_body(w, h, lid, star=False):
    """A wooden chest with iron bands, drawn in a w x h box; `lid` is closed, ajar or open."""
    sx, sy = w / 340, h / 310

    def p(x, y):
        return f"{x * sx:.1f} {y * sy:.1f}"

    o = max(2, round(6 * min(sx, sy) * 1.6))
    body = (f'<rect x="{40 * sx:.1f}" y="{150 * sy:.1f}" width="{260 * sx:.1f}" '
            f'height="{150 * sy:.1f}" rx="{8 * sx:.1f}" fill="{WOOD}" {line(o)}/>')
    body += f'<rect x="{40 * sx:.1f}" y="{196 * sy:.1f}" width="{260 * sx:.1f}" ' \
            f'height="{22 * sy:.1f}" fill="{IRON}" {line(max(2, o - 2))}/>'
    glow = ""
    if lid == "closed":
        lid_path = (f'<path d="M{p(34, 150)} Q{p(170, 40)} {p(306, 150)} Z" fill="{WOOD_SHADE}" '
                    f'{line(o)}/>')
    elif lid == "ajar":
        lid_path = (f'<g transform="rotate(-12 {40 * sx:.1f} {140 * sy:.1f})">'
                    f'<path d="M{p(34, 140)} Q{p(170, 30)} {p(306, 140)} Z" fill="{WOOD_SHADE}" '
                    f'{line(o)}/></g>')
        glow = (f'<path d="M{p(60, 150)} L{p(170, 122)} L{p(280, 150)} Z" fill="#ffe27a" '
                'opacity="0.9"/>')
    else:
        lid_path = (f'<path d="M{p(40, 150)} L{p(60, 30)} Q{p(90, 10)} {p(120, 40)} L{p(110, 150)} Z" '
                    f'fill="{WOOD_SHADE}" {line(o)}/>')
        glow = (f'<path d="M{p(50, 150)} L{p(20, 20)} L{p(320, 20)} L{p(290, 150)} Z" '
                'fill="#ffe27a" opacity="0.55"/>'
                + "".join(f'<circle cx="{x * sx:.1f}" cy="{y * sy:.1f}" r="{16 * sx:.1f}" '
                          f'fill="{GOLD}" {line(max(2, o - 2))}/>'
                          for x, y in ((140, 140), (180, 132), (215, 144))))
    lock = (f'<rect x="{152 * sx:.1f}" y="{186 * sy:.1f}" width="{36 * sx:.1f}" '
            f'height="{44 * sy:.1f}" rx="{6 * sx:.1f}" fill="{GOLD}" {line(max(2, o - 2))}/>')
    extra = ""
    if star:
        extra = (f'<path d="M{p(170, 60)} L{p(182, 92)} L{p(214, 94)} L{p(190, 114)} '
                 f'L{p(198, 146)} L{p(170, 128)} L{p(142, 146)} L{p(150, 114)} L{p(126, 94)} '
                 f'L{p(158, 92)} Z" fill="#fff3b0" {line(max(2, o - 3))}/>')
    return glow + body + lid_path + lock + extra


def chests():
    for look in ("closed", "ajar", "open"):
        svg(f"dungeon/chest_{look}", 340, 310, chest_body(340, 310, look))
    # Soft rays behind the chest while it is opened.
    rays = "".join(f'<path d="M350 350 L{350 + 340 * c:.1f} {350 + 340 * s:.1f} '
                   f'L{350 + 340 * c2:.1f} {350 + 340 * s2:.1f} Z" fill="#ffe27a" opacity="0.22"/>'
                   for c, s, c2, s2 in rays_points(12))
    svg("dungeon/chest_rays", 700, 700,
        '<circle cx="350" cy="350" r="200" fill="#ffe27a" opacity="0.25"/>' + rays)


def rays_points(count):
    points = []
    for i in range(count):
        a = 2 * math.pi * i / count
        b = a + math.pi / count
        points.append((math.cos(a), math.sin(a), math.cos(b), math.sin(b)))
    return points


def blacksmith():
    # The plate over the blacksmith's roof, a hammer drawn at its left beside the coin label.
    svg("dungeon/blacksmith_plate", 130, 48,
        f'<rect x="2" y="2" width="126" height="44" rx="12" fill="#2e211b" {line(3)}/>'
        f'<rect x="10" y="12" width="24" height="12" rx="3" fill="{IRON}" {line(2)}/>'
        f'<path d="M22 24 L22 40" stroke="{WOOD}" stroke-width="5" stroke-linecap="round"/>')
    svg("dungeon/blacksmith_bar_back", 120, 18,
        f'<rect x="1" y="1" width="118" height="16" rx="7" fill="#2b2220" {line(2)}/>')
    svg("dungeon/blacksmith_bar_fill", 112, 10, '<rect width="112" height="10" rx="4" fill="#ff9a2e"/>')


def main():
    panels()
    icons()
    milestone_icons()
    chests()
    blacksmith()


if __name__ == "__main__":
    main()
