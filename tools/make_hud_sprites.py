#!/usr/bin/env python3
"""Writes the battle HUD's sprites (loading screen, hint pictures, next-wave marker parts, the
resource bar, the top buttons, the wave banner and the toast) into assets/sprites, in the battle
art's style: flat colours, a dark warm outline, a second tone for shade. Hint pictures are round
badges so that any two sit well side by side on the loading screen. Run from anywhere:
tools/make_hud_sprites.py
"""
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites")
INK = "#3b2a20"
SW = 4  # outline width
GOLD = "#e8c259"
WOOD = "#6b4a32"
WOOD_DARK = "#45332a"
PARCHMENT = "#f7ecd0"
PARCHMENT_SHADE = "#e6d3a8"


def svg(path, w, h, body):
    full = os.path.join(ROOT, path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                  f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def line(w=SW):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


# --- loading screen ---------------------------------------------------------------------------
def cloud_bank(name, mirrored):
    # A bank of clouds over its half of the screen; puffs along the inner edge interlock with
    # the other bank's. No outline: the banks overlap, and the upper one's edge would read as a
    # crack across the lower one.
    w, h = 1220, 1080
    edge = w - 170
    # The right bank's puffs sit between the left bank's, so the two interlock.
    shift = 90 if mirrored else 0
    puffs = [(edge + (50 if i % 2 else -10), y + shift, r)
             for i, (y, r) in enumerate([(-110, 150), (60, 150), (230, 140), (410, 160),
                                         (590, 150), (770, 165), (950, 150),
                                         (1130, 160)])]
    body = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#eef5fb"/>' for x, y, r in puffs)
    shade = "".join(f'<circle cx="{x - 40}" cy="{y + 50}" r="{r * 0.55:.0f}" fill="#e3edf6"/>'
                    for x, y, r in puffs)
    inner = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#e3edf6"/>'
                    for x, y, r in [(220, 200, 120), (560, 520, 160), (300, 860, 140),
                                    (760, 170, 90), (800, 900, 110)])
    art = (f'<rect width="{edge}" height="{h}" fill="#eef5fb"/>' + body + shade +
           inner)
    if mirrored:
        art = f'<g transform="translate({w} 0) scale(-1 1)">{art}</g>'
    svg(name, w, h, art)


def loading():
    cloud_bank("ui/loading_cloud_left", False)
    cloud_bank("ui/loading_cloud_right", True)
    svg("ui/loading_panel", 1480, 860,
        f'<rect x="6" y="6" width="1468" height="848" rx="48" fill="{WOOD}" {line(w=8)}/>'
        f'<rect x="30" y="30" width="1420" height="800" rx="34" fill="{WOOD_DARK}" '
        f'stroke="{GOLD}" stroke-width="6"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="12" fill="{GOLD}" {line(w=3)}/>'
                  for x, y in [(60, 60), (1420, 60), (60, 800), (1420, 800)]))
    svg("ui/hint_card", 620, 500,
        f'<rect x="4" y="4" width="612" height="492" rx="30" fill="{PARCHMENT}" {line(w=6)}/>'
        f'<rect x="4" y="456" width="612" height="40" rx="20" fill="{PARCHMENT_SHADE}"/>'
        f'<rect x="4" y="4" width="612" height="492" rx="30" fill="none" {line(w=6)}/>')


# --- next-wave marker -------------------------------------------------------------------------
def marker():
    # Drawn pointing along -x: the marker turns it by the road's angle less 180 degrees.
    svg("ui/marker_arrow", 56, 56,
        f'<path d="M6 28 L42 8 L34 28 L42 48 Z" fill="#ffd84a" {line(w=4)}/>')
    svg("ui/marker_ring", 140, 140,
        f'<circle cx="70" cy="70" r="62" fill="none" stroke="{INK}" stroke-width="14"/>'
        '<circle cx="70" cy="70" r="62" fill="none" stroke="#ffd84a" stroke-width="8"/>')
    svg("ui/marker_bubble", 56, 56, f'<circle cx="28" cy="28" r="24" fill="{INK}" '
        f'stroke="#ffd84a" stroke-width="3"/>')


# --- hint pictures ----------------------------------------------------------------------------
def badge(name, colour, body):
    svg(f"hints/{name}", 220, 220,
        f'<circle cx="110" cy="110" r="100" fill="{colour}" {line(w=6)}/>'
        f'<circle cx="110" cy="110" r="84" fill="none" stroke="#ffffff" stroke-width="4" '
        f'opacity="0.35"/>' + body)


def hints():
    badge("archer", "#7fb35a",
          f'<path d="M80 40 Q160 110 80 180" fill="none" stroke="#8a5a33" stroke-width="12" '
          f'stroke-linecap="round"/><path d="M80 40 Q160 110 80 180" fill="none" {line(w=3)}/>'
          f'<path d="M80 40 L80 180" stroke="#f4efe2" stroke-width="3"/>'
          f'<path d="M60 110 H170" {line(w=6)}/><path d="M160 98 L182 110 L160 122 Z" '
          f'fill="#c9ccd1" {line(w=3)}/><path d="M60 100 L72 110 L60 120" fill="#d8433b" '
          f'{line(w=3)}/>')
    badge("cannon", "#c9b08a",
          f'<rect x="50" y="80" width="120" height="48" rx="20" fill="#33353a" {line()} '
          f'transform="rotate(-20 110 104)"/><circle cx="100" cy="148" r="26" fill="#8a5a33" '
          f'{line()}/><circle cx="100" cy="148" r="8" fill="{INK}"/>'
          f'<circle cx="176" cy="66" r="12" fill="#33353a" {line(w=3)}/>')
    arms = "".join(f'<path d="M110 110 L{110 + 70 * dx:.0f} {110 + 70 * dy:.0f}" '
                   f'stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>'
                   for dx, dy in [(1, 0), (-1, 0), (0.5, 0.87), (-0.5, 0.87), (0.5, -0.87),
                                  (-0.5, -0.87)])
    badge("freez", "#4f8fc0", arms + f'<circle cx="110" cy="110" r="18" fill="#9fe3ff" {line()}/>')
    badge("bowling", "#b07a45",
          f'<circle cx="100" cy="120" r="54" fill="#5b3f8a" {line()}/>'
          '<circle cx="86" cy="102" r="7" fill="#2b1f40"/><circle cx="108" cy="98" r="7" '
          'fill="#2b1f40"/><circle cx="98" cy="120" r="7" fill="#2b1f40"/>'
          f'<path d="M150 150 l30 0 M150 170 l40 0 M150 130 l20 0" {line(w=6)}/>')
    badge("zones", "#8cc265",
          f'<ellipse cx="110" cy="130" rx="70" ry="40" fill="#d9c08c" {line()}/>'
          f'<ellipse cx="110" cy="130" rx="50" ry="26" fill="none" stroke="#b89a62" '
          f'stroke-width="6" stroke-dasharray="12 8"/>'
          f'<path d="M110 50 V110 M80 80 H140" stroke="#ffffff" stroke-width="16" '
          f'stroke-linecap="round"/><path d="M110 50 V110 M80 80 H140" {line(w=4)}/>')
    badge("upgrade", "#5b3f8a",
          f'<path d="M60 120 L110 70 L160 120 L135 120 L110 95 L85 120 Z" fill="{GOLD}" '
          f'{line()}/><path d="M60 170 L110 120 L160 170 L135 170 L110 145 L85 170 Z" '
          f'fill="{GOLD}" {line()}/>')
    badge("speed", "#d8433b",
          f'<path d="M50 60 L110 110 L50 160 Z" fill="#f4efe2" {line()}/>'
          f'<path d="M110 60 L170 110 L110 160 Z" fill="#f4efe2" {line()}/>')
    badge("energy", "#2f6fa8",
          f'<path d="M124 30 L66 124 H104 L92 190 L156 92 H116 Z" fill="#ffd84a" {line()}/>')
    cards = "".join(f'<rect x="86" y="56" width="64" height="96" rx="10" fill="{c}" {line()} '
                    f'transform="rotate({a} 118 170)"/>'
                    for a, c in [(-24, "#4f8fc0"), (0, "#d8433b"), (24, "#7fb35a")])
    badge("deck", "#6b4a32", cards)
    badge("consumables", "#7d5bb0",
          f'<path d="M96 48 H124 V84 Q166 104 160 146 Q150 182 110 182 Q70 182 60 146 '
          f'Q54 104 96 84 Z" fill="#f4efe2" {line()}/>'
          f'<path d="M66 136 Q110 150 154 136 Q150 176 110 176 Q70 176 66 136 Z" fill="#e0407a"/>'
          f'<rect x="90" y="36" width="40" height="18" rx="6" fill="#8a5a33" {line(w=3)}/>')
    badge("air", "#9bb7d4",
          f'<path d="M110 100 Q80 60 30 80 Q60 100 50 130 Q80 110 110 130 Q140 110 170 130 '
          f'Q160 100 190 80 Q140 60 110 100 Z" fill="#3a2e45" {line()}/>'
          '<circle cx="102" cy="108" r="4" fill="#ffd23f"/><circle cx="118" cy="108" r="4" '
          'fill="#ffd23f"/>')
    badge("fast", "#d2b47a",
          f'<path d="M40 90 H90 M30 120 H90 M50 150 H90" {line(w=8)}/>'
          f'<path d="M100 70 Q170 70 180 120 Q170 160 110 160 Q120 120 100 70 Z" fill="#8d8f99" '
          f'{line()}/><circle cx="156" cy="104" r="5" fill="{INK}"/>')
    badge("boss", "#8a2f2f",
          f'<path d="M60 90 L80 50 L110 80 L140 50 L160 90 Z" fill="{GOLD}" {line()}/>'
          f'<rect x="64" y="94" width="92" height="80" rx="26" fill="#7fa35a" {line()}/>'
          '<circle cx="92" cy="126" r="8" fill="#ffd23f"/><circle cx="128" cy="126" r="8" '
          'fill="#ffd23f"/><path d="M90 154 H130" stroke="#3b2a20" stroke-width="6"/>')
    skull = (f'<path d="M60 104 Q60 44 110 44 Q160 44 160 104 Q160 130 140 138 V166 H80 V138 '
             f'Q60 130 60 104 Z" fill="#f4efe2" {line()}/>'
             f'<circle cx="88" cy="104" r="15" fill="{INK}"/><circle cx="132" cy="104" r="15" '
             f'fill="{INK}"/><path d="M96 150 V166 M110 150 V166 M124 150 V166" {line(w=4)}/>')
    badge("dungeon_skulls", "#4a3a5a", skull)
    badge("dungeon_blacksmith", "#b5683a",
          f'<path d="M50 110 H170 Q160 130 136 134 L146 170 H74 L84 134 Q60 130 50 110 Z" '
          f'fill="#55585f" {line()}/><rect x="100" y="40" width="20" height="70" rx="6" '
          f'fill="#8a5a33" {line(w=3)} transform="rotate(30 110 75)"/>'
          f'<rect x="104" y="30" width="56" height="28" rx="6" fill="#9aa3ad" {line(w=3)} '
          f'transform="rotate(30 132 44)"/>')
    badge("dungeon_tickets", "#2f7d6b",
          f'<path d="M44 80 H176 V100 Q164 110 176 120 V140 H44 V120 Q56 110 44 100 Z" '
          f'fill="{GOLD}" {line()} transform="rotate(-12 110 110)"/>'
          f'<path d="M90 84 V136" stroke="{INK}" stroke-width="4" stroke-dasharray="8 6" '
          f'transform="rotate(-12 110 110)"/>')
    badge("dungeon_waves", "#3a4f7a",
          f'<path d="M70 40 V180" {line(w=8)}/><path d="M74 48 H170 L150 78 L170 108 H74 Z" '
          f'fill="#d8433b" {line()}/><path d="M100 66 L124 90 M124 66 L100 90" stroke="#f4efe2" '
          f'stroke-width="6" stroke-linecap="round"/>')
    badge("dungeon_milestones", "#6b4a32",
          f'<rect x="50" y="100" width="120" height="70" rx="8" fill="#b07a45" {line()}/>'
          f'<path d="M50 100 Q50 56 110 56 Q170 56 170 100 Z" fill="#c98b52" {line()}/>'
          f'<rect x="96" y="92" width="28" height="34" rx="4" fill="{GOLD}" {line(w=3)}/>')
    badge("checkpoint", "#2f6fa8",
          f'<rect x="56" y="50" width="108" height="120" rx="12" fill="#f4efe2" {line()}/>'
          f'<rect x="76" y="50" width="68" height="40" fill="#9aa3ad" {line(w=3)}/>'
          f'<path d="M84 132 L104 150 L140 110" fill="none" stroke="#3f9a4a" stroke-width="12" '
          f'stroke-linecap="round" stroke-linejoin="round"/>')
    badge("checkpoint_gems", "#5a3a6a",
          f'<path d="M70 80 L92 52 H128 L150 80 L110 170 Z" fill="#73d8f0" {line()}/>'
          f'<path d="M70 80 H150 M92 52 L110 80 L128 52 M110 80 V170" fill="none" {line(w=3)}/>')


# --- resource bar, top buttons, banner, toast -----------------------------------------------
# The HUD's icons are drawn in a 100 x 100 frame so that the same drawing serves as a bar icon
# on its own and as the face of a top button.
CREAM = "#f4efe2"
RED = "#d8433b"
RED_DARK = "#a8322c"
COIN = "#f2c230"
COIN_SHADE = "#c9961c"
GREEN = "#3f9a4a"
STEEL = "#9aa3ad"


def heart():
    return (f'<path d="M50 90 C22 70 6 54 8 34 C10 18 22 9 35 10 C43 11 48 16 50 22 '
            f'C52 16 57 11 65 10 C78 9 90 18 92 34 C94 54 78 70 50 90 Z" fill="{RED}" {line(w=5)}/>'
            f'<path d="M50 80 C70 66 82 54 83 38 C70 56 60 64 50 70 Z" fill="{RED_DARK}" '
            f'opacity="0.6"/>'
            '<ellipse cx="30" cy="30" rx="9" ry="6" fill="#ffffff" opacity="0.6" '
            'transform="rotate(-35 30 30)"/>')


def coin():
    points = " ".join(f'{50 + (15 if i % 2 else 6) * math.sin(i * math.pi / 5):.1f},'
                      f'{50 - (15 if i % 2 else 6) * math.cos(i * math.pi / 5):.1f}'
                      for i in range(1, 11))
    return (f'<circle cx="54" cy="54" r="40" fill="{COIN_SHADE}" {line(w=5)}/>'
            f'<circle cx="50" cy="50" r="40" fill="{COIN}" {line(w=5)}/>'
            f'<circle cx="50" cy="50" r="28" fill="none" stroke="{COIN_SHADE}" stroke-width="5"/>'
            f'<polygon points="{points}" fill="{COIN_SHADE}"/>'
            '<path d="M24 40 A28 28 0 0 1 40 22" fill="none" stroke="#ffffff" stroke-width="6" '
            'stroke-linecap="round" opacity="0.7"/>')


def wave_flag():
    return (f'<ellipse cx="28" cy="90" rx="16" ry="5" fill="{INK}" opacity="0.35"/>'
            f'<path d="M28 12 V90" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M28 12 V90" stroke="#8a5a33" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M32 16 H88 L74 36 L88 56 H32 Z" fill="{RED}" {line(w=5)}/>'
            f'<path d="M32 46 H81 L88 56 H32 Z" fill="{RED_DARK}"/>'
            f'<path d="M32 16 H88 L74 36 L88 56 H32 Z" fill="none" {line(w=5)}/>'
            f'<path d="M46 27 L60 45 M60 27 L46 45" stroke="{CREAM}" stroke-width="6" '
            'stroke-linecap="round"/>'
            f'<circle cx="28" cy="10" r="6" fill="{GOLD}" {line(w=3)}/>')


def skull():
    return (f'<path d="M16 46 Q16 8 50 8 Q84 8 84 46 Q84 62 72 68 V86 H28 V68 Q16 62 16 46 Z" '
            f'fill="{CREAM}" {line(w=5)}/>'
            f'<path d="M72 68 V86 H60 V70 Q74 64 76 50 Q80 60 72 68 Z" fill="#d9ceb4"/>'
            f'<circle cx="35" cy="46" r="11" fill="{INK}"/><circle cx="65" cy="46" r="11" '
            f'fill="{INK}"/><path d="M50 56 L44 66 H56 Z" fill="{INK}"/>'
            f'<path d="M40 76 V86 M50 76 V86 M60 76 V86" {line(w=4)}/>'
            f'<path d="M16 46 Q16 8 50 8 Q84 8 84 46 Q84 62 72 68 V86 H28 V68 Q16 62 16 46 Z" '
            f'fill="none" {line(w=5)}/>')


def disk():
    # The loading hint's save picture: a disk with a tick.
    return (f'<path d="M14 18 Q14 12 20 12 H74 L88 26 V80 Q88 88 80 88 H20 Q14 88 14 82 Z" '
            f'fill="#2f6fa8" {line(w=5)}/>'
            f'<rect x="30" y="12" width="38" height="24" fill="{STEEL}" {line(w=4)}/>'
            f'<rect x="54" y="17" width="8" height="14" rx="2" fill="{INK}"/>'
            f'<rect x="24" y="48" width="54" height="34" rx="4" fill="{CREAM}" {line(w=4)}/>'
            f'<path d="M36 64 L47 74 L68 52" fill="none" stroke="{GREEN}" stroke-width="8" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def pause_symbol():
    return (f'<rect x="24" y="16" width="20" height="68" rx="7" fill="{CREAM}" {line(w=6)}/>'
            f'<rect x="56" y="16" width="20" height="68" rx="7" fill="{CREAM}" {line(w=6)}/>')


def play_symbol():
    return f'<path d="M30 14 L84 50 L30 86 Z" fill="{CREAM}" {line(w=7)}/>'


def restart_symbol():
    # Three quarters of a turn clockwise from the top, ending in an arrow head.
    r, cx, cy = 31, 50, 52
    start, end = math.radians(-60), math.radians(230)
    x0, y0 = cx + r * math.sin(start), cy - r * math.cos(start)
    x1, y1 = cx + r * math.sin(end), cy - r * math.cos(end)
    arc = f'M{x0:.1f} {y0:.1f} A{r} {r} 0 1 1 {x1:.1f} {y1:.1f}'
    # The head points along the arc's direction at its start, so it reads as "go round again".
    tx, ty = math.cos(start), math.sin(start)
    nx, ny = -ty, tx
    tip = (x0 + 21 * tx, y0 + 21 * ty)
    head = (f'M{tip[0]:.1f} {tip[1]:.1f} L{x0 - 4 * tx + 19 * nx:.1f} {y0 - 4 * ty + 19 * ny:.1f} '
            f'L{x0 - 4 * tx - 19 * nx:.1f} {y0 - 4 * ty - 19 * ny:.1f} Z')
    return (f'<path d="{arc}" fill="none" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>'
            f'<path d="{arc}" fill="none" stroke="{CREAM}" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="{head}" fill="{CREAM}" {line(w=5)}/>')


def gear_symbol():
    teeth, outer, inner = 8, 46, 34
    points = []
    for i in range(teeth * 4):
        a = i * math.pi * 2 / (teeth * 4) + math.pi / (teeth * 4)
        rad = outer if i % 4 in (1, 2) else inner
        points.append(f'{50 + rad * math.cos(a):.1f},{50 + rad * math.sin(a):.1f}')
    return (f'<polygon points="{" ".join(points)}" fill="{CREAM}" {line(w=5)}/>'
            f'<circle cx="50" cy="50" r="14" fill="{GOLD}" {line(w=6)}/>')


def in_frame(art, x, y, size):
    return f'<g transform="translate({x} {y}) scale({size / 100})">{art}</g>'


def gold_button(name, face=""):
    # The pause menu's gold button, square: a darker lip under the face, a soft shine on top.
    svg(name, 120, 120,
        f'<rect x="3" y="9" width="114" height="108" rx="28" fill="#b88a2c" {line(w=6)}/>'
        f'<rect x="3" y="3" width="114" height="100" rx="28" fill="{GOLD}" {line(w=6)}/>'
        '<rect x="18" y="12" width="84" height="14" rx="7" fill="#ffffff" opacity="0.35"/>'
        + face)


def plate(name, w, h, dividers=()):
    # The HUD's dark plate, drawn at its layout size like the popups' panels.
    svg(name, w, h,
        f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{h * 0.3:.0f}" '
        f'fill="{WOOD_DARK}" {line(w=6)}/>'
        f'<rect x="11" y="11" width="{w - 22}" height="{h - 22}" rx="{h * 0.3 - 8:.0f}" '
        f'fill="none" stroke="{GOLD}" stroke-width="3" opacity="0.7"/>'
        + "".join(f'<path d="M{x} {h * 0.25:.0f} V{h * 0.75:.0f}" stroke="{GOLD}" '
                  'stroke-width="3" stroke-linecap="round" opacity="0.5"/>' for x in dividers))


def ribbon(name, w, h, tail_left):
    # One half of the wave banner; the halves slide in from either side and meet at the clasp
    # on the right half's inner end.
    top, bottom, tail = 26, h - 34, 80
    art = (f'<path d="M4 {top + 24} H{tail + 10} V{h - 6} H4 L30 {(top + 24 + h - 6) / 2:.0f} Z" '
           f'fill="{RED_DARK}" {line(w=5)}/>'
           f'<path d="M{tail - 20} {bottom} L{tail + 10} {h - 6} V{bottom} Z" fill="#7a2420" '
           f'{line(w=4)}/>'
           f'<rect x="{tail - 20}" y="{top}" width="{w - tail + 40}" height="{bottom - top}" '
           f'fill="{RED}" {line(w=5)}/>'
           f'<path d="M{tail - 20} {top + 12} H{w + 20} M{tail - 20} {bottom - 12} H{w + 20}" '
           f'stroke="{GOLD}" stroke-width="4" opacity="0.85"/>'
           f'<rect x="{tail - 17}" y="{top + 3}" width="{w - tail + 34}" height="12" '
           'fill="#ffffff" opacity="0.15"/>')
    if not tail_left:
        art = (f'<g transform="translate({w} 0) scale(-1 1)">{art}</g>'
               f'<rect x="2" y="{top - 12}" width="26" height="{bottom - top + 24}" rx="8" '
               f'fill="{GOLD}" {line(w=5)}/>'
               f'<rect x="9" y="{top - 4}" width="6" height="{bottom - top + 8}" rx="3" '
               'fill="#ffffff" opacity="0.4"/>')
    svg(name, w, h, art)


def battle_hud():
    for name, art in (("heart", heart()), ("coin", coin()), ("wave", wave_flag()),
                      ("skull", skull()), ("save", disk())):
        svg(f"icons/{name}", 100, 100, art)
    # The face's middle is (60, 56); icons fill 78 of its pixels.
    for name, art in (("pause", pause_symbol()), ("play", play_symbol()),
                      ("restart", restart_symbol()), ("settings", gear_symbol()),
                      ("save", disk())):
        gold_button(f"ui/button_{name}", in_frame(art, 21, 17, 78))
    gold_button("ui/button_speed")  # its "1X" / "2X" is a label over it
    plate("ui/hud_bar", 780, 104, dividers=(260, 520))
    plate("ui/hud_plate", 260, 104)
    plate("ui/hud_toast", 620, 120)
    ribbon("ui/banner_left", 440, 150, True)
    ribbon("ui/banner_right", 240, 150, False)


def main():
    loading()
    marker()
    hints()
    battle_hud()


if __name__ == "__main__":
    main()
