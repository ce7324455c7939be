#!/usr/bin/env python3
"""Writes the sprites of the home's progress screens (missions and their chests, the daily
calendar, the guides, settings and the rating prompt) into assets/sprites, in the battle art's
style: flat colours, a dark warm outline, a second tone for shade. Panels are drawn at the size
their layout gives them; bars are small and sliced by the layouts. Run from anywhere:
tools/make_progress_sprites.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_home_sprites import GREEN, RED, panel, star  # noqa: E402
from make_hud_sprites import (GOLD, INK, PARCHMENT, PARCHMENT_SHADE, WOOD,  # noqa: E402
                              WOOD_DARK, badge, line, svg)

CHEST_WOODS = {"chest_wood": ("#a8743f", "#7a5232", "#c9ccd1"),
               "chest_silver": ("#8d96a3", "#66707d", "#e8ecf2"),
               "chest_gold": ("#e8c259", "#b88a2c", "#fff2b0")}
BLUE = "#4f8fc0"
PURPLE = "#7d5bb0"


def round_icon(name, colour, body, size=120):
    # A round badge like the hint pictures, at icon size.
    c = size / 2
    svg(name, size, size,
        f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="{colour}" {line(w=5)}/>'
        f'<circle cx="{c}" cy="{c}" r="{c - 16}" fill="none" stroke="#ffffff" stroke-width="3" '
        f'opacity="0.35"/><g transform="scale({size / 120})">{body}</g>')


def star_points(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = outer if i % 2 == 0 else inner
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


# --- missions ---------------------------------------------------------------------------------
def chest(name, wood, shade, metal, open_lid):
    w, h = 200, 180
    box = (f'<rect x="24" y="80" width="152" height="86" rx="10" fill="{wood}" {line(w=6)}/>'
           f'<rect x="24" y="124" width="152" height="14" fill="{shade}"/>'
           f'<rect x="86" y="96" width="28" height="34" rx="6" fill="{metal}" {line(w=4)}/>'
           f'<rect x="24" y="80" width="152" height="86" rx="10" fill="none" {line(w=6)}/>')
    if open_lid:
        lid = (f'<path d="M24 82 L40 22 H160 L176 82 Z" fill="{shade}" {line(w=6)}/>'
               f'<path d="M34 80 Q100 40 166 80 Z" fill="#ffe27a"/>'
               + "".join(f'<circle cx="{x}" cy="{y}" r="11" fill="{GOLD}" {line(w=3)}/>'
                         for x, y in ((76, 72), (100, 66), (124, 72)))
               + f'<path d="M146 58 l10 -16 l10 16 l-10 14 Z" fill="#7fe0f0" {line(w=3)}/>')
    else:
        lid = (f'<path d="M24 84 V60 Q100 18 176 60 V84 Z" fill="{wood}" {line(w=6)}/>'
               f'<path d="M30 66 Q100 30 170 66" fill="none" stroke="{shade}" stroke-width="8"/>'
               f'<rect x="88" y="60" width="24" height="30" rx="5" fill="{metal}" {line(w=4)}/>')
    svg(f"chests/{name}", w, h, box + lid)


def missions():
    for name, (wood, shade, metal) in CHEST_WOODS.items():
        chest(f"{name}_closed", wood, shade, metal, False)
        chest(f"{name}_open", wood, shade, metal, True)
    panel("home/panel_missions", 1500, 940)
    round_icon("missions/level", "#7fb35a",
               f'<polygon points="{star_points(60, 62, 34, 15)}" fill="#ffd23f" {line(w=4)}/>')
    round_icon("missions/kill", "#c9453a",
               f'<path d="M36 84 L78 36 M84 36 L92 28 M30 78 L44 92" {line(w=8)}/>'
               '<path d="M36 84 L78 36" stroke="#e8ecf2" stroke-width="5" stroke-linecap="round"/>'
               f'<path d="M84 84 L42 36 M36 36 L28 28 M90 78 L76 92" {line(w=8)}/>'
               '<path d="M84 84 L42 36" stroke="#e8ecf2" stroke-width="5" stroke-linecap="round"/>')
    round_icon("missions/tower", "#a39c8e",
               f'<rect x="38" y="40" width="44" height="52" fill="#d8d2c4" {line(w=4)}/>'
               f'<path d="M34 40 V28 H44 V36 H54 V28 H66 V36 H76 V28 H86 V40 Z" fill="#d8d2c4" '
               f'{line(w=4)}/><rect x="52" y="64" width="16" height="28" rx="8" fill="{INK}"/>')
    round_icon("missions/upgrade", PURPLE,
               f'<path d="M30 66 L60 36 L90 66 H74 L60 52 L46 66 Z" fill="{GOLD}" {line(w=4)}/>'
               f'<path d="M30 92 L60 62 L90 92 H74 L60 78 L46 92 Z" fill="{GOLD}" {line(w=4)}/>')
    round_icon("missions/slot", BLUE,
               f'<rect x="34" y="30" width="52" height="64" rx="8" fill="{PARCHMENT}" {line(w=4)}/>'
               f'<path d="M60 46 V78 M44 62 H76" stroke="{GREEN}" stroke-width="9" '
               'stroke-linecap="round"/>')
    svg("missions/row", 1260, 140,
        f'<rect x="3" y="3" width="1254" height="134" rx="26" fill="{PARCHMENT}" {line(w=5)}/>'
        f'<rect x="3" y="110" width="1254" height="27" rx="13" fill="{PARCHMENT_SHADE}"/>'
        f'<rect x="3" y="3" width="1254" height="134" rx="26" fill="none" {line(w=5)}/>')
    bar("missions/bar_back", WOOD_DARK)
    bar("missions/bar_fill", "#5fae4a", shine=True)
    svg("missions/done", 100, 100,
        f'<circle cx="50" cy="50" r="42" fill="{GREEN}" {line(w=5)}/>'
        '<path d="M30 52 L45 66 L72 36" fill="none" stroke="#ffffff" stroke-width="11" '
        'stroke-linecap="round" stroke-linejoin="round"/>')
    svg("missions/key", 100, 100,
        f'<circle cx="34" cy="50" r="18" fill="{GOLD}" {line(w=5)}/>'
        f'<circle cx="34" cy="50" r="7" fill="{WOOD_DARK}"/>'
        f'<path d="M50 50 H88 M76 50 V64 M86 50 V60" fill="none" {line(w=8)}/>'
        f'<path d="M50 50 H88 M76 50 V64 M86 50 V60" fill="none" stroke="{GOLD}" '
        'stroke-width="4" stroke-linecap="round"/>')
    svg("missions/chest_glow", 260, 240,
        '<defs><radialGradient id="g"><stop offset="0" stop-color="#fff6b0" stop-opacity="0.9"/>'
        '<stop offset="1" stop-color="#fff6b0" stop-opacity="0"/></radialGradient></defs>'
        '<ellipse cx="130" cy="120" rx="128" ry="118" fill="url(#g)"/>')
    svg("missions/selected_frame", 250, 230,
        f'<rect x="8" y="8" width="234" height="214" rx="34" fill="{WOOD}" opacity="0.6"/>'
        f'<rect x="8" y="8" width="234" height="214" rx="34" fill="none" stroke="{GOLD}" '
        'stroke-width="10"/>')
    svg("missions/bubble", 340, 190,
        f'<path d="M30 6 H310 Q334 6 334 30 V140 Q334 164 310 164 H190 L170 186 L150 164 H30 '
        f'Q6 164 6 140 V30 Q6 6 30 6 Z" fill="{PARCHMENT}" {line(w=6)}/>')
    svg("missions/toast", 1000, 170,
        f'<rect x="3" y="3" width="994" height="164" rx="40" fill="{WOOD_DARK}" {line(w=6)}/>'
        f'<rect x="14" y="14" width="972" height="142" rx="30" fill="none" stroke="{GOLD}" '
        'stroke-width="4" opacity="0.8"/>')


def bar(name, colour, shine=False):
    # A rounded bar, sliced by 20 pixels.
    svg(name, 60, 44,
        f'<rect x="3" y="3" width="54" height="38" rx="19" fill="{colour}" {line(w=4)}/>'
        + ('<rect x="12" y="9" width="36" height="8" rx="4" fill="#ffffff" opacity="0.35"/>'
           if shine else ''))


# --- daily calendar ---------------------------------------------------------------------------
def daily():
    panel("home/panel_daily", 1760, 680)
    svg("daily/day", 210, 320,
        f'<rect x="4" y="4" width="202" height="312" rx="26" fill="{PARCHMENT}" {line(w=6)}/>'
        f'<rect x="4" y="4" width="202" height="62" rx="26" fill="{GOLD}" {line(w=6)}/>'
        f'<rect x="4" y="280" width="202" height="36" rx="18" fill="{PARCHMENT_SHADE}"/>'
        f'<rect x="4" y="4" width="202" height="312" rx="26" fill="none" {line(w=6)}/>')
    svg("daily/glow", 280, 390,
        '<defs><radialGradient id="g"><stop offset="0.5" stop-color="#ffe66b" stop-opacity="0.9"/>'
        '<stop offset="1" stop-color="#ffe66b" stop-opacity="0"/></radialGradient></defs>'
        '<rect width="280" height="390" rx="60" fill="url(#g)"/>')
    svg("daily/ribbon", 220, 52,
        f'<path d="M4 8 H216 L204 26 L216 44 H4 L16 26 Z" fill="{RED}" {line(w=4)}/>')
    coins = "".join(f'<circle cx="{x}" cy="{y}" r="20" fill="{GOLD}" {line(w=4)}/>'
                    f'<circle cx="{x}" cy="{y}" r="10" fill="none" stroke="#b88a2c" '
                    'stroke-width="4"/>'
                    for x, y in ((60, 120), (100, 100), (150, 126), (80, 150), (130, 156)))
    gems = "".join(f'<path d="M{x} {y - 22} l18 14 l-18 30 l-18 -30 Z" fill="#7fe0f0" '
                   f'{line(w=4)}/>' for x, y in ((40, 80), (170, 76), (110, 50)))
    rays = "".join(f'<path d="M110 110 L{110 + 100 * math.cos(a):.0f} {110 + 90 * math.sin(a):.0f}" '
                   'stroke="#fff2b0" stroke-width="10" stroke-linecap="round" opacity="0.7"/>'
                   for a in (i * math.pi / 6 for i in range(12)))
    svg("daily/reward_burst", 220, 180, rays + gems + coins)


# --- guides -----------------------------------------------------------------------------------
def topic(name, colour, body):
    svg(f"guides/topic_{name}", 300, 380,
        f'<rect x="4" y="4" width="292" height="372" rx="34" fill="{PARCHMENT}" {line(w=6)}/>'
        f'<circle cx="150" cy="140" r="100" fill="{colour}" {line(w=6)}/>'
        f'<g transform="translate(40 30)">{body}</g>'
        f'<rect x="20" y="270" width="260" height="84" rx="22" fill="{GOLD}" {line(w=5)}/>')


def guides():
    panel("home/panel_guide", 1200, 720)
    panel("home/panel_detail_guide", 1640, 900)
    panel("home/panel_win_streak", 1300, 820)
    topic("tower", "#a39c8e",
          f'<rect x="80" y="60" width="60" height="90" fill="#d8d2c4" {line(w=5)}/>'
          f'<path d="M72 60 V40 H88 V52 H102 V40 H118 V52 H132 V40 H148 V60 Z" fill="#d8d2c4" '
          f'{line(w=5)}/><rect x="98" y="104" width="24" height="46" rx="12" fill="{INK}"/>')
    topic("skills", "#2f6fa8",
          f'<path d="M124 30 L80 110 H110 L98 170 L146 92 H116 Z" fill="#ffd84a" {line(w=5)}/>')
    topic("tips", "#7fb35a",
          f'<circle cx="110" cy="92" r="44" fill="#fff2b0" {line(w=5)}/>'
          f'<rect x="94" y="132" width="32" height="28" rx="6" fill="#a39c8e" {line(w=4)}/>'
          f'<path d="M110 66 V96 M110 110 V112" stroke="{INK}" stroke-width="10" '
          'stroke-linecap="round"/>')
    for name, flip in (("arrow_next", False), ("arrow_back", True)):
        art = (f'<path d="M24 20 L90 65 L24 110 Z" fill="{GOLD}" {line(w=6)}/>'
               '<path d="M34 36 L70 62" stroke="#ffffff" stroke-width="7" stroke-linecap="round" '
               'opacity="0.4"/>')
        if flip:
            art = f'<g transform="translate(110 0) scale(-1 1)">{art}</g>'
        svg(f"guides/{name}", 110, 130, art)
    # The win streak: three first wins in a row, each lighting a gift.
    gifts = []
    for i, colour in enumerate((GOLD, PURPLE, RED)):
        x = 170 + i * 330
        gifts.append(
            f'<circle cx="{x}" cy="210" r="62" fill="#ffd23f" {line(w=6)}/>'
            # The streak's count as pips: the sprites' parser draws no text.
            + "".join(f'<circle cx="{x + (k - i / 2) * 34:.0f}" cy="210" r="12" fill="{INK}"/>'
                      for k in range(i + 1)) +
            f'<rect x="{x - 52}" y="46" width="104" height="84" rx="10" fill="{colour}" '
            f'{line(w=6)}/><rect x="{x - 62}" y="30" width="124" height="30" rx="8" '
            f'fill="{colour}" {line(w=6)}/><path d="M{x} 30 V130" stroke="#ffffff" '
            'stroke-width="12"/>')
        if i < 2:
            gifts.append(f'<path d="M{x + 70} 210 H{x + 260}" stroke="#ffd23f" '
                         f'stroke-width="16"/><path d="M{x + 70} 210 H{x + 260}" fill="none" '
                         'stroke="#b88a2c" stroke-width="4" stroke-dasharray="14 10"/>')
    svg("guides/win_streak", 1000, 320, "".join(gifts))
    # Two hints that complete the paired guide pages.
    badge("stars", "#2f6fa8",
          "".join(f'<polygon points="{star_points(x, y, 30, 13)}" fill="#ffd23f" {line(w=4)}/>'
                  for x, y in ((64, 120), (110, 90), (156, 120)))
          + f'<rect x="70" y="150" width="80" height="30" rx="8" fill="#d8433b" {line(w=4)}/>')
    badge("dungeon_refill", "#6b4a32",
          f'<rect x="58" y="70" width="104" height="70" rx="10" fill="{PARCHMENT}" {line(w=5)}/>'
          f'<circle cx="58" cy="105" r="14" fill="#6b4a32"/><circle cx="162" cy="105" r="14" '
          'fill="#6b4a32"/>'
          f'<path d="M110 150 V190 M90 170 H130" stroke="#9be07a" stroke-width="14" '
          f'stroke-linecap="round"/>')


# --- settings and rating ----------------------------------------------------------------------
def settings():
    panel("home/panel_settings", 1100, 760)
    panel("home/panel_rate", 1000, 640)
    bar("settings/slider_back", WOOD)
    bar("settings/slider_fill", GOLD, shine=True)
    svg("settings/slider_handle", 80, 80,
        f'<circle cx="40" cy="42" r="32" fill="#b88a2c" {line(w=5)}/>'
        f'<circle cx="40" cy="38" r="32" fill="{PARCHMENT}" {line(w=5)}/>')
    round_icon("settings/music", PURPLE,
               f'<path d="M48 84 V36 L86 28 V76" fill="none" {line(w=7)}/>'
               f'<ellipse cx="40" cy="86" rx="12" ry="9" fill="{PARCHMENT}" {line(w=4)}/>'
               f'<ellipse cx="78" cy="78" rx="12" ry="9" fill="{PARCHMENT}" {line(w=4)}/>')
    round_icon("settings/effect", BLUE,
               f'<path d="M30 50 H46 L66 32 V88 L46 70 H30 Z" fill="{PARCHMENT}" {line(w=4)}/>'
               f'<path d="M76 46 Q86 60 76 74 M84 38 Q100 60 84 82" fill="none" {line(w=5)}/>')
    star("settings/star_yellow", "#ffd23f", "#e0a81c")
    star("settings/star_white", "#f4efe2", "#cfc6b4")


def main():
    missions()
    daily()
    guides()
    settings()


if __name__ == "__main__":
    main()
