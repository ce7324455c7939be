#!/usr/bin/env python3
"""Writes the upgrade screen's sprites into assets/sprites/upgrade, in the home art's style (flat
colours, a dark warm outline, a second tone for shade, wooden panels with a gold inner line):
the tab flags and their icons, the tower plates and the moving frame, the level plates, the
upgrade rows, cards and panels (small squares that the layouts slice by 32 pixels), the icons of
the upgrade kinds, the guide picture, the energy icons and the max marker. Stars, badges, arrows,
locks and glows are the home's. Run from anywhere: tools/make_upgrade_sprites.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_hud_sprites import GOLD, INK, PARCHMENT, PARCHMENT_SHADE, WOOD, WOOD_DARK, line, svg  # noqa: E402

RED = "#c9453a"
RED_DARK = "#9e3129"
SILVER = "#7f8690"
SILVER_DARK = "#5f656e"
GREEN = "#5fae4a"
GREEN_DARK = "#3f8a35"
FIRE = "#f08a2c"
FIRE_LIGHT = "#ffd04a"
ICE = "#8fd8f2"
ICE_DARK = "#4ba7cc"
STEEL = "#9aa3ad"
ENERGY = "#59c8f0"
ENERGY_DARK = "#2f8fc0"
BACKDROP = "#6b4f38"
BACKDROP_DARK = "#5a4230"


# --- sliced plates (120 x 120, borders of 32) --------------------------------------------------
def wood_panel(name):
    svg(f"upgrade/{name}", 120, 120,
        f'<rect x="3" y="3" width="114" height="114" rx="26" fill="{WOOD_DARK}" {line(w=6)}/>'
        f'<rect x="14" y="14" width="92" height="92" rx="16" fill="none" stroke="{GOLD}" '
        'stroke-width="4" opacity="0.8"/>')


def parchment_plate(name, edge=PARCHMENT_SHADE):
    svg(f"upgrade/{name}", 120, 120,
        f'<rect x="3" y="7" width="114" height="110" rx="24" fill="{edge}" {line(w=5)}/>'
        f'<rect x="3" y="3" width="114" height="104" rx="24" fill="{PARCHMENT}" {line(w=5)}/>'
        f'<rect x="16" y="14" width="88" height="10" rx="5" fill="#ffffff" opacity="0.45"/>')


def frame():
    # The selected tower's frame: only a gold border, so the plate shows through.
    svg("upgrade/frame", 120, 120,
        f'<rect x="5" y="5" width="110" height="110" rx="26" fill="none" stroke="{INK}" '
        'stroke-width="10"/>'
        f'<rect x="5" y="5" width="110" height="110" rx="26" fill="none" stroke="{GOLD}" '
        'stroke-width="6"/>')


def price_button():
    # At the layout's size (320 x 110): a wide green button.
    svg("upgrade/button_price", 320, 110,
        f'<rect x="3" y="9" width="314" height="98" rx="28" fill="{GREEN_DARK}" {line(w=6)}/>'
        f'<rect x="3" y="3" width="314" height="90" rx="28" fill="{GREEN}" {line(w=6)}/>'
        '<rect x="24" y="12" width="272" height="12" rx="6" fill="#ffffff" opacity="0.35"/>')


def row_glow():
    svg("upgrade/row_glow", 120, 120,
        '<defs><radialGradient id="g"><stop offset="0.55" stop-color="#fff3a0" stop-opacity="0.9"/>'
        '<stop offset="1" stop-color="#ffd23f" stop-opacity="0"/></radialGradient></defs>'
        '<rect x="0" y="0" width="120" height="120" rx="30" fill="url(#g)"/>')


def background():
    # The page behind the tabs: dark planks with a lighter column for the tab flags. An opaque
    # base first, so no seam lets the map through.
    planks = "".join(
        f'<rect x="0" y="{y}" width="1920" height="120" fill="{BACKDROP if i % 2 else BACKDROP_DARK}"/>'
        f'<line x1="0" y1="{y + 119}" x2="1920" y2="{y + 119}" stroke="{INK}" stroke-width="3" '
        'opacity="0.5"/>'
        for i, y in enumerate(range(0, 1080, 120)))
    svg("upgrade/background", 1920, 1080,
        f'<rect x="0" y="0" width="1920" height="1080" fill="{BACKDROP_DARK}"/>' + planks
        + f'<rect x="0" y="0" width="240" height="1080" fill="{WOOD}" opacity="0.7"/>'
        f'<line x1="240" y1="0" x2="240" y2="1080" stroke="{GOLD}" stroke-width="5" '
        'opacity="0.7"/>')


# --- tab flags -------------------------------------------------------------------------------
def flag(name, face, shade):
    svg(f"upgrade/{name}", 210, 170,
        f'<path d="M8 8 H202 V150 L105 128 L8 150 Z" fill="{shade}" {line(w=6)}/>'
        f'<path d="M8 8 H202 V138 L105 116 L8 138 Z" fill="{face}" {line(w=6)}/>'
        f'<rect x="24" y="18" width="162" height="10" rx="5" fill="#ffffff" opacity="0.3"/>')


def tab_towers():
    svg("upgrade/tab_towers", 80, 80,
        f'<path d="M18 74 V30 H26 V20 H36 V30 H44 V20 H54 V30 H62 V74 Z" fill="{STEEL}" '
        f'{line()}/>'
        f'<path d="M34 74 V56 A6 6 0 0 1 46 56 V74 Z" fill="{WOOD_DARK}" {line(w=3)}/>'
        f'<rect x="36" y="36" width="8" height="10" fill="{INK}"/>')


def tab_abilities():
    svg("upgrade/tab_abilities", 80, 80, bolt(40, 40, 1.0, FIRE_LIGHT, FIRE))


def tab_deck():
    cards = "".join(
        f'<rect x="{x}" y="{y}" width="30" height="42" rx="5" fill="{PARCHMENT}" '
        f'transform="rotate({r} {x + 15} {y + 21})" {line(w=3)}/>'
        for x, y, r in ((12, 24, -15), (25, 18, 0), (38, 24, 15)))
    svg("upgrade/tab_deck", 80, 80, cards + bolt(40, 40, 0.45, ENERGY, ENERGY_DARK))


# --- the kinds' icons (100 x 100) --------------------------------------------------------------
def bolt(cx, cy, s, face, shade):
    def p(x, y):
        return f"{cx + x * s:.1f} {cy + y * s:.1f}"
    return (f'<path d="M{p(6, -34)} L{p(-20, 6)} L{p(-2, 6)} L{p(-8, 34)} L{p(20, -8)} '
            f'L{p(2, -8)} Z" fill="{face}" {line()}/>'
            f'<path d="M{p(2, -8)} L{p(20, -8)} L{p(-8, 34)} Z" fill="{shade}" opacity="0.6"/>')


def icon_damage():
    # A sword.
    svg("upgrade/icon_damage", 100, 100,
        f'<path d="M70 14 L86 14 L86 30 L42 74 L26 58 Z" fill="{STEEL}" {line()}/>'
        f'<path d="M78 22 L36 64" stroke="#ffffff" stroke-width="3" opacity="0.6"/>'
        f'<path d="M18 56 L44 82" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>'
        f'<path d="M18 56 L44 82" stroke="{GOLD}" stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M30 70 L14 86" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>'
        f'<path d="M30 70 L14 86" stroke="{WOOD}" stroke-width="6" stroke-linecap="round"/>')


def icon_fire_rate():
    # Three arrows in flight.
    arrows = "".join(
        f'<path d="M14 {y} H70" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
        f'<path d="M14 {y} H70" stroke="{WOOD}" stroke-width="4" stroke-linecap="round"/>'
        f'<path d="M66 {y - 9} L86 {y} L66 {y + 9} Z" fill="{STEEL}" {line(w=3)}/>'
        f'<path d="M14 {y} L6 {y - 8} M14 {y} L6 {y + 8}" stroke="{RED}" stroke-width="4" '
        'stroke-linecap="round"/>'
        for y in (28, 50, 72))
    svg("upgrade/icon_fire_rate", 100, 100, arrows)


def icon_range():
    # A target with its rings.
    svg("upgrade/icon_range", 100, 100,
        f'<circle cx="50" cy="50" r="40" fill="{PARCHMENT}" {line()}/>'
        f'<circle cx="50" cy="50" r="27" fill="{RED}" {line(w=3)}/>'
        f'<circle cx="50" cy="50" r="14" fill="{PARCHMENT}" {line(w=3)}/>'
        f'<circle cx="50" cy="50" r="5" fill="{RED_DARK}"/>')


def icon_slow():
    # A snowflake.
    spokes = "".join(
        f'<path d="M50 50 L{50 + 38 * math.cos(a):.1f} {50 + 38 * math.sin(a):.1f}" '
        f'stroke="{INK}" stroke-width="11" stroke-linecap="round"/>'
        f'<path d="M50 50 L{50 + 38 * math.cos(a):.1f} {50 + 38 * math.sin(a):.1f}" '
        f'stroke="{ICE}" stroke-width="6" stroke-linecap="round"/>'
        for a in (math.pi / 3 * i + math.pi / 6 for i in range(6)))
    svg("upgrade/icon_slow", 100, 100,
        spokes + f'<circle cx="50" cy="50" r="10" fill="{ICE_DARK}" {line(w=3)}/>')


def hourglass(name, sand):
    svg(f"upgrade/{name}", 100, 100,
        f'<rect x="22" y="10" width="56" height="10" rx="4" fill="{WOOD}" {line(w=3)}/>'
        f'<rect x="22" y="80" width="56" height="10" rx="4" fill="{WOOD}" {line(w=3)}/>'
        f'<path d="M28 20 H72 L54 50 L72 80 H28 L46 50 Z" fill="#e9f5fa" {line()}/>'
        f'<path d="M36 28 H64 L50 46 Z M32 78 L50 62 L68 78 Z" fill="{sand}"/>')


def icon_cool_down():
    # A clock face with a turning arrow.
    svg("upgrade/icon_cool_down", 100, 100,
        f'<circle cx="50" cy="52" r="36" fill="{PARCHMENT}" {line()}/>'
        f'<path d="M50 52 V28 M50 52 L66 60" stroke="{INK}" stroke-width="6" '
        'stroke-linecap="round"/>'
        f'<path d="M20 20 A40 40 0 0 1 76 14" fill="none" stroke="{ENERGY_DARK}" '
        'stroke-width="7" stroke-linecap="round"/>'
        f'<path d="M70 4 L84 16 L66 22 Z" fill="{ENERGY_DARK}" {line(w=2)}/>')


def icon_area_damage():
    # A burst.
    points = []
    for i in range(16):
        r = 44 if i % 2 == 0 else 24
        a = math.pi * 2 * i / 16
        points.append(f"{50 + r * math.cos(a):.1f},{50 + r * math.sin(a):.1f}")
    svg("upgrade/icon_area_damage", 100, 100,
        f'<polygon points="{" ".join(points)}" fill="{FIRE}" {line()}/>'
        f'<circle cx="50" cy="50" r="16" fill="{FIRE_LIGHT}"/>')


# --- energy, max, guide ----------------------------------------------------------------------
def energy_production():
    svg("upgrade/energy_production", 150, 150,
        f'<circle cx="75" cy="75" r="64" fill="{WOOD_DARK}" {line(w=5)}/>'
        f'<path d="M30 75 A45 45 0 0 1 120 75" fill="none" stroke="{ENERGY}" stroke-width="10" '
        'stroke-linecap="round"/>'
        f'<path d="M112 60 L128 78 L106 82 Z" fill="{ENERGY}" {line(w=2)}/>'
        + bolt(75, 84, 1.1, FIRE_LIGHT, FIRE))


def energy_capacity():
    # A battery filled with energy.
    cells = "".join(f'<rect x="{34 + i * 22}" y="52" width="16" height="46" rx="3" fill="{ENERGY}"/>'
                    for i in range(4))
    svg("upgrade/energy_capacity", 150, 150,
        f'<rect x="22" y="40" width="104" height="70" rx="12" fill="{WOOD_DARK}" {line(w=5)}/>'
        f'<rect x="126" y="60" width="12" height="30" rx="3" fill="{STEEL}" {line(w=3)}/>'
        + cells)


def max_marker():
    # A gold crown.
    svg("upgrade/max_marker", 100, 100,
        f'<path d="M12 78 L18 30 L36 52 L50 22 L64 52 L82 30 L88 78 Z" fill="{GOLD}" {line()}/>'
        f'<rect x="12" y="74" width="76" height="12" rx="4" fill="#c9961c" {line(w=3)}/>'
        f'<circle cx="50" cy="60" r="7" fill="{RED}" {line(w=2)}/>')


def guide_towers():
    # The guide's picture: a parchment with a tower, its level plates and a hand pointing.
    plates = "".join(
        f'<rect x="{150 + i * 70}" y="60" width="56" height="56" rx="10" fill="{PARCHMENT_SHADE}" '
        f'{line(w=3)}/>'
        + "".join(f'<rect x="{174 + i * 70 + (k - i / 2) * 10:.0f}" y="74" width="6" height="28" '
                  f'fill="{INK}"/>' for k in range(i + 1))
        for i in range(3))
    stars = "".join(
        f'<circle cx="{160 + i * 34}" cy="150" r="11" fill="{GOLD if i < 2 else SILVER}" '
        f'{line(w=3)}/>' for i in range(5))
    svg("upgrade/guide_towers", 380, 250,
        f'<rect x="4" y="4" width="372" height="242" rx="24" fill="{PARCHMENT}" {line(w=6)}/>'
        f'<path d="M40 200 V90 H52 V74 H66 V90 H80 V74 H94 V90 H106 V200 Z" fill="{STEEL}" '
        f'{line()}/>'
        f'<path d="M62 200 V172 A11 11 0 0 1 84 172 V200 Z" fill="{WOOD_DARK}" {line(w=3)}/>'
        + plates + stars +
        f'<path d="M262 120 L262 96 A8 8 0 0 1 278 96 L278 116 L298 120 A10 10 0 0 1 306 132 '
        f'L300 170 H266 L248 142 A8 8 0 0 1 262 132 Z" fill="#f5c9a1" {line(w=4)}/>')


def main():
    for name in ("panel_right", "panel_row"):
        wood_panel(name)
    for name in ("row", "card", "level_plate", "tower_plate"):
        parchment_plate(name)
    frame()
    price_button()
    row_glow()
    background()
    flag("flag_red", RED, RED_DARK)
    flag("flag_silver", SILVER, SILVER_DARK)
    tab_towers()
    tab_abilities()
    tab_deck()
    icon_damage()
    icon_fire_rate()
    icon_range()
    icon_slow()
    hourglass("icon_duration", FIRE_LIGHT)
    icon_cool_down()
    icon_area_damage()
    energy_production()
    energy_capacity()
    max_marker()
    guide_towers()


if __name__ == "__main__":
    main()
