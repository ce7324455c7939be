#!/usr/bin/env python3
"""Writes the tutorials' sprites into assets/sprites/tutorial: the guide character (a bearded
gatekeeper with his horn), the speech bubble (sliced), the pointing hands (ordinary, from the
top, from the bottom right), the three arrows and the plaque of the click lock's label. Same
style as the HUD: flat colours, a dark warm outline, a second tone for shade. Run from
anywhere: tools/make_tutorial_sprites.py
"""
from make_hud_sprites import (CREAM, GOLD, INK, PARCHMENT, PARCHMENT_SHADE, WOOD, WOOD_DARK,
                              line, svg)

SKIN = "#f2c79b"
SKIN_SHADE = "#d9a87a"
BEARD = "#e9e4da"
BEARD_SHADE = "#c9c1b3"
CLOAK = "#3f6fb0"
CLOAK_SHADE = "#2f5488"
ARROW = "#ffd23f"
ARROW_SHADE = "#e0a81c"


def guide():
    # Faces right (+x): the bubble sits to his right; the game mirrors him for the right spot.
    w, h = 300, 360
    body = (
        # cloak and shoulders
        f'<path d="M40 356 Q40 230 150 220 Q260 230 260 356 Z" fill="{CLOAK}" {line(w=6)}/>'
        f'<path d="M150 222 Q230 236 248 352 H200 Q196 270 150 240 Z" fill="{CLOAK_SHADE}"/>'
        f'<rect x="128" y="228" width="44" height="128" fill="{GOLD}" {line(w=5)}/>'
        # head
        f'<circle cx="150" cy="150" r="78" fill="{SKIN}" {line(w=6)}/>'
        f'<path d="M206 120 Q230 160 206 205 Q196 160 206 120 Z" fill="{SKIN_SHADE}"/>'
        # beard
        f'<path d="M80 160 Q90 290 150 300 Q210 290 220 160 Q190 205 150 200 Q110 205 80 160 Z" '
        f'fill="{BEARD}" {line(w=6)}/>'
        f'<path d="M150 200 Q195 205 216 170 Q205 270 160 292 Q185 240 150 200 Z" '
        f'fill="{BEARD_SHADE}"/>'
        # helmet
        f'<path d="M70 130 Q150 30 230 130 Z" fill="{WOOD}" {line(w=6)}/>'
        f'<rect x="62" y="122" width="176" height="24" rx="10" fill="{GOLD}" {line(w=5)}/>'
        f'<path d="M150 58 L150 28" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
        f'<circle cx="150" cy="26" r="12" fill="{GOLD}" {line(w=4)}/>'
        # eyes, brows and smile
        f'<ellipse cx="125" cy="165" rx="9" ry="12" fill="{INK}"/>'
        f'<ellipse cx="180" cy="165" rx="9" ry="12" fill="{INK}"/>'
        '<circle cx="128" cy="161" r="3" fill="#ffffff"/><circle cx="183" cy="161" r="3" fill="#ffffff"/>'
        f'<path d="M108 146 Q125 138 138 146 M166 146 Q180 138 196 146" fill="none" {line(w=5)}/>'
        f'<path d="M130 212 Q152 230 176 212" fill="none" {line(w=5)}/>'
        # the horn raised in his hand
        f'<path d="M238 300 L286 236 L296 250 L252 312 Z" fill="{CREAM}" {line(w=5)}/>'
        f'<circle cx="240" cy="306" r="20" fill="{SKIN}" {line(w=5)}/>')
    svg("tutorial/guide", w, h, body)


def bubble():
    # Sliced with a 48-pixel border: the rounded corners stay round at any size.
    w, h = 200, 160
    svg("tutorial/bubble", w, h,
        f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="40" fill="{PARCHMENT}" {line(w=6)}/>'
        f'<rect x="14" y="{h - 40}" width="{w - 28}" height="24" rx="12" fill="{PARCHMENT_SHADE}"/>')


def hand(name, rotate):
    # A gloved hand whose finger points at the top-left corner of its box (the target), turned
    # by `rotate` degrees about the centre for the other looks.
    w = h = 160
    art = (f'<path d="M18 18 L70 40 L60 52 L122 110 Q136 128 118 144 Q100 158 84 142 L28 86 '
           f'L18 96 Z" fill="#ffffff" {line(w=6)}/>'
           f'<path d="M60 52 L122 110 Q130 120 126 130 L74 80 Z" fill="#dfe6ee"/>'
           f'<path d="M96 118 L108 106 M84 106 L96 94" fill="none" {line(w=4)}/>'
           f'<rect x="102" y="120" width="52" height="34" rx="10" fill="{CLOAK}" {line(w=5)} '
           'transform="rotate(45 128 137)"/>')
    if rotate:
        art = f'<g transform="rotate({rotate} {w / 2} {h / 2})">{art}</g>'
    svg(name, w, h, art)


def arrow(name, rotate):
    # A fat arrow pointing left (-x) at its tip, turned by `rotate` degrees for the others.
    w = h = 140
    art = (f'<path d="M8 70 L66 16 L66 46 L132 46 L132 94 L66 94 L66 124 Z" fill="{ARROW}" '
           f'{line(w=6)}/>'
           f'<path d="M66 94 L132 94 L132 78 L66 78 Z" fill="{ARROW_SHADE}"/>')
    if rotate:
        art = f'<g transform="rotate({rotate} {w / 2} {h / 2})">{art}</g>'
    svg(name, w, h, art)


def lock_plaque():
    w, h = 160, 90
    svg("tutorial/lock_plaque", w, h,
        f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="28" fill="{WOOD}" {line(w=6)}/>'
        f'<rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="20" fill="{WOOD_DARK}" '
        f'stroke="{GOLD}" stroke-width="4"/>')


def main():
    guide()
    bubble()
    hand("tutorial/hand", 90)              # finger top-right: the hand stands below-left
    hand("tutorial/hand_top", -90)         # finger bottom-left: the hand stands above-right
    hand("tutorial/hand_bottom_right", 0)  # finger top-left: the hand stands below-right
    arrow("tutorial/arrow_left", 0)     # tip on the left: stands right of the target
    arrow("tutorial/arrow_top", -90)    # tip at the bottom: stands above the target
    arrow("tutorial/arrow_bottom", 90)  # tip at the top: stands below the target
    lock_plaque()


if __name__ == "__main__":
    main()
