#!/usr/bin/env python3
"""Writes the sprites of the consumables bag into assets/sprites: the bag closed and open, its
lock (body and shackle, apart for the unlock), guide and paging buttons, the item slot, the
separator, the free tag, the lockout bar, the column's panel and the pointer under it; the
wizard and the potion of the fly-by; the three effects over the map (a purple shrinking swirl,
an orange glow for the towers, a golden rain frame for the coins); the explanation's panel,
its arrow and the before and after pictures of each consumable (the middle picture is the
consumable's own badge, drawn with the win-streak gifts). Same style as the HUD and the battle
popups: flat colours, a dark warm outline, a second tone for shade. Run from anywhere:
tools/make_consumable_sprites.py
"""
from make_battle_sprites import panel
from make_hud_sprites import (COIN, COIN_SHADE, CREAM, GOLD, GREEN, INK, RED, STEEL, coin,
                              gold_button, in_frame, line, plate, svg)

LEATHER = "#8a5a33"
LEATHER_DARK = "#6b4226"
PURPLE = "#7b4fa3"
PURPLE_DARK = "#5a3880"
MAGIC = "#c9a6ff"
ORANGE = "#ff9a2e"
ROAD = "#c9a66b"


# --- the bag ----------------------------------------------------------------------------------
def pouch(top):
    # A leather pouch with a potion badge sewn on; `top` draws its neck (tied or open).
    return (f'<ellipse cx="92" cy="170" rx="62" ry="8" fill="#000000" opacity="0.2"/>'
            f'<path d="M40 78 Q18 120 30 150 Q44 172 90 172 Q136 172 150 150 Q162 120 140 78 Z" '
            f'fill="{LEATHER}" {line(w=6)}/>'
            f'<path d="M52 96 Q38 128 48 150 Q60 164 90 164" fill="none" stroke="{LEATHER_DARK}" '
            'stroke-width="10" stroke-linecap="round" opacity="0.6"/>'
            + top +
            f'<circle cx="92" cy="126" r="26" fill="{PURPLE}" {line(w=5)}/>'
            f'<path d="M86 108 H98 V116 L108 136 Q110 144 100 144 H84 Q74 144 76 136 L86 116 Z" '
            f'fill="{MAGIC}" {line(w=3)}/>'
            '<circle cx="88" cy="134" r="4" fill="#ffffff" opacity="0.7"/>')


def bag():
    tied = (f'<path d="M52 82 Q60 56 70 44 L110 44 Q120 56 128 82 Z" fill="{LEATHER}" '
            f'{line(w=6)}/>'
            f'<path d="M44 80 Q90 96 136 80" fill="none" stroke="{GOLD}" stroke-width="10" '
            'stroke-linecap="round"/>'
            f'<path d="M44 80 Q90 96 136 80" fill="none" {line(w=3)}/>'
            f'<circle cx="136" cy="80" r="9" fill="{GOLD}" {line(w=3)}/>'
            f'<path d="M136 88 L142 116 M136 88 L128 114" stroke="{GOLD}" stroke-width="5" '
            'stroke-linecap="round"/>'
            f'<path d="M64 44 Q90 30 116 44" fill="none" {line(w=6)}/>')
    svg("ui/bag_closed", 180, 180, pouch(tied))
    # Open: the neck folded down and the potions' glow rising out of it.
    glow = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{MAGIC}" opacity="0.5"/>'
                   for x, y, r in ((72, 30, 8), (100, 18, 6), (118, 40, 5), (88, 46, 10)))
    opened = (glow +
              f'<ellipse cx="90" cy="76" rx="58" ry="18" fill="#3b2414" {line(w=6)}/>'
              f'<ellipse cx="90" cy="72" rx="40" ry="9" fill="{MAGIC}" opacity="0.8"/>'
              f'<path d="M78 72 V50 H86 V72 M96 72 V40 H104 V72" fill="#4fd0c4" {line(w=3)}/>'
              f'<path d="M32 80 Q90 104 148 80" fill="none" stroke="{LEATHER_DARK}" '
              'stroke-width="10" stroke-linecap="round"/>')
    svg("ui/bag_open", 180, 180, pouch(opened))


def lock():
    # The padlock over a locked bag, in two parts: the unlock lifts the shackle off the body.
    svg("ui/bag_lock_body", 96, 84,
        f'<rect x="4" y="4" width="88" height="76" rx="16" fill="{GOLD}" {line(w=6)}/>'
        '<rect x="14" y="12" width="68" height="12" rx="6" fill="#ffffff" opacity="0.35"/>'
        f'<circle cx="48" cy="40" r="11" fill="{INK}"/>'
        f'<path d="M44 44 H52 L55 64 H41 Z" fill="{INK}"/>')
    svg("ui/bag_lock_shackle", 76, 64,
        f'<path d="M12 64 V34 Q12 6 38 6 Q64 6 64 34 V64" fill="none" stroke="{INK}" '
        'stroke-width="20" stroke-linecap="round"/>'
        f'<path d="M12 64 V34 Q12 6 38 6 Q64 6 64 34 V64" fill="none" stroke="{STEEL}" '
        'stroke-width="10" stroke-linecap="round"/>')


def buttons():
    # The guide's question mark, and the explanation's paging arrows, on the popups' gold face.
    question = (f'<path d="M34 38 Q34 18 50 18 Q66 18 66 34 Q66 46 52 52 V62" fill="none" '
                f'stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
                f'<circle cx="52" cy="80" r="8" fill="{INK}"/>')
    gold_button("ui/button_guide", in_frame(question, 10, 6, 100))
    arrow = (f'<path d="M30 50 H66 M50 28 L72 50 L50 72" fill="none" stroke="{INK}" '
             'stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>')
    gold_button("ui/button_next", in_frame(arrow, 10, 4, 100))
    back = (f'<path d="M70 50 H34 M50 28 L28 50 L50 72" fill="none" stroke="{INK}" '
            'stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>')
    gold_button("ui/button_back", in_frame(back, 10, 4, 100))


def column():
    # The open bag's column: its panel (three items and their separators), the pointer that
    # joins it to the bag, the item slot, the separator, the free tag and the lockout bar.
    panel("ui/bag_column", 200, 540)
    svg("ui/bag_tail", 60, 34,
        f'<path d="M4 4 H56 L30 30 Z" fill="#45332a" {line(w=5)}/>')
    svg("ui/consumable_item", 150, 150,
        f'<rect x="4" y="4" width="142" height="142" rx="30" fill="#5a4030" {line(w=6)}/>'
        f'<rect x="14" y="14" width="122" height="122" rx="22" fill="#6b4a32"/>'
        f'<rect x="14" y="14" width="122" height="122" rx="22" fill="none" stroke="{GOLD}" '
        'stroke-width="3" opacity="0.6"/>')
    svg("ui/consumable_line", 140, 12,
        f'<rect x="2" y="2" width="136" height="8" rx="4" fill="{GOLD}" opacity="0.8"/>'
        f'<circle cx="70" cy="6" r="5" fill="{GOLD}" {line(w=2)}/>')
    svg("ui/consumable_free", 130, 50,
        f'<path d="M4 8 Q4 4 8 4 H116 L126 25 L116 46 H8 Q4 46 4 42 Z" fill="{GREEN}" '
        f'{line(w=4)}/>'
        '<rect x="12" y="10" width="96" height="8" rx="4" fill="#ffffff" opacity="0.25"/>')
    svg("ui/bag_lockout_fill", 150, 18,
        f'<rect x="2" y="2" width="146" height="14" rx="7" fill="{MAGIC}" {line(w=3)}/>'
        '<rect x="8" y="4" width="134" height="4" rx="2" fill="#ffffff" opacity="0.5"/>')
    plate("ui/bag_potion_plate", 120, 52)


# --- the wizard's fly-by ------------------------------------------------------------------------
def wizard():
    # Riding a broom, hat to the front, a potion held out.
    svg("effects/wizard", 200, 180,
        f'<path d="M10 128 L180 98" stroke="{LEATHER_DARK}" stroke-width="10" '
        'stroke-linecap="round"/>'
        f'<path d="M10 128 L180 98" fill="none" {line(w=3)}/>'
        f'<path d="M160 90 L196 84 L192 108 L166 108 Z" fill="{COIN_SHADE}" {line(w=4)}/>'
        f'<path d="M70 126 Q62 76 96 62 Q130 70 124 118 Z" fill="{PURPLE}" {line(w=5)}/>'
        f'<path d="M84 120 Q80 90 98 80" fill="none" stroke="{PURPLE_DARK}" stroke-width="8" '
        'stroke-linecap="round"/>'
        f'<circle cx="98" cy="54" r="20" fill="#f1c9a0" {line(w=4)}/>'
        f'<path d="M82 60 Q98 98 114 60 Q98 70 82 60 Z" fill="{CREAM}" {line(w=3)}/>'
        f'<circle cx="92" cy="50" r="3" fill="{INK}"/><circle cx="106" cy="50" r="3" fill="{INK}"/>'
        f'<path d="M70 40 Q98 30 128 40 L104 4 Z" fill="{PURPLE_DARK}" {line(w=5)}/>'
        f'<path d="M66 42 Q98 28 132 42" fill="none" stroke="{GOLD}" stroke-width="6" '
        'stroke-linecap="round"/>'
        f'<path d="M104 4 L112 8" stroke="{GOLD}" stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M124 92 L150 74" stroke="{PURPLE}" stroke-width="10" stroke-linecap="round"/>'
        f'<path d="M146 56 H156 V64 L164 80 Q166 88 158 88 H144 Q136 88 138 80 L146 64 Z" '
        f'fill="#4fd0c4" {line(w=3)}/>')
    # The potion the wizard drops, with its sparkle: it shrinks away over the map.
    sparks = "".join(f'<path d="M{x} {y - 10} L{x + 3} {y - 3} L{x + 10} {y} L{x + 3} {y + 3} '
                     f'L{x} {y + 10} L{x - 3} {y + 3} L{x - 10} {y} L{x - 3} {y - 3} Z" '
                     f'fill="{CREAM}" opacity="0.9"/>'
                     for x, y in ((20, 24), (104, 30), (96, 104), (18, 96)))
    svg("effects/potion_splash", 124, 124,
        f'<circle cx="62" cy="66" r="52" fill="{MAGIC}" opacity="0.35"/>'
        f'<path d="M52 22 H72 V40 L92 78 Q98 100 76 100 H48 Q26 100 32 78 L52 40 Z" '
        f'fill="{PURPLE}" {line(w=5)}/>'
        f'<path d="M38 78 H86 Q92 96 76 96 H48 Q32 96 38 78 Z" fill="#4fd0c4"/>'
        f'<rect x="48" y="14" width="28" height="12" rx="4" fill="{LEATHER}" {line(w=4)}/>'
        + sparks)


# --- effects over the map (drawn at the map background's size) --------------------------------
def frame(colour, band, layers=4):
    # A soft frame along the map's edges that leaves the middle clear: bands of falling
    # opacity, so the battle stays readable under it.
    w, h = 1800, 1000
    out = []
    for i in range(layers):
        inset = i * band
        opacity = 0.32 - i * 0.07
        out.append(f'<rect x="{inset}" y="{inset}" width="{w - 2 * inset}" '
                   f'height="{h - 2 * inset}" rx="{60 + inset}" fill="none" stroke="{colour}" '
                   f'stroke-width="{band}" opacity="{opacity:.2f}"/>')
    return "".join(out)


def effects():
    swirls = "".join(
        f'<path d="M{x} {y} q40 -60 90 -10 q30 40 -20 60 q-40 10 -40 -30" fill="none" '
        f'stroke="{MAGIC}" stroke-width="14" stroke-linecap="round" opacity="0.55"/>'
        for x, y in ((120, 150), (1600, 170), (140, 880), (1620, 860), (900, 90), (900, 950)))
    svg("effects/consumable_shrink", 1800, 1000, frame(PURPLE, 40) + swirls)
    sparks = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{GOLD}" opacity="0.7"/>'
                     for x, y, r in ((90, 300, 12), (1710, 420, 14), (300, 920, 10),
                                     (1500, 80, 12), (60, 700, 9), (1740, 760, 10)))
    svg("effects/consumable_turret", 1800, 1000, frame(ORANGE, 40) + sparks)
    svg("effects/consumable_money", 1800, 1000, frame(COIN, 34, layers=3))


# --- the explanation ---------------------------------------------------------------------------
def road_scene(body):
    # A picture of the battle: a stretch of road over grass, with `body` on it.
    return ('<rect x="4" y="4" width="252" height="212" rx="22" fill="#8cc265" '
            f'{line(w=5)}/>'
            f'<path d="M4 130 H256 V176 H4 Z" fill="{ROAD}"/>'
            '<path d="M4 130 H256 M4 176 H256" stroke="#a5824a" stroke-width="4"/>' + body)


def orc(x, y, size):
    s = size / 60
    return (f'<g transform="translate({x} {y}) scale({s:.2f})">'
            f'<ellipse cx="0" cy="24" rx="26" ry="7" fill="#000000" opacity="0.2"/>'
            f'<circle cx="0" cy="0" r="24" fill="#5f9e3c" {line(w=4)}/>'
            f'<circle cx="-8" cy="-6" r="5" fill="{CREAM}"/><circle cx="8" cy="-6" r="5" '
            f'fill="{CREAM}"/>'
            f'<path d="M-10 10 Q0 4 10 10" fill="none" {line(w=3)}/></g>')


def tower(x, y, glow):
    halo = (f'<circle cx="{x}" cy="{y - 20}" r="62" fill="{ORANGE}" opacity="0.35"/>'
            if glow else "")
    return (halo +
            f'<rect x="{x - 28}" y="{y - 60}" width="56" height="80" rx="6" fill="#b9b4aa" '
            f'{line(w=4)}/>'
            + "".join(f'<rect x="{x + dx}" y="{y - 76}" width="14" height="18" fill="#b9b4aa" '
                      f'{line(w=3)}/>' for dx in (-30, -7, 16))
            + f'<rect x="{x - 9}" y="{y - 8}" width="18" height="28" rx="7" fill="{INK}"/>')


def money(amount):
    coins = "".join(in_frame(coin(), 60 + i * 34, 40 - i * 6, 70) for i in range(amount))
    return ('<rect x="4" y="4" width="252" height="212" rx="22" fill="#45332a" '
            f'{line(w=5)}/>' + coins)


def arrow_badge(text_colour):
    return (f'<path d="M4 22 H60 V6 L92 34 L60 62 V46 H4 Z" fill="{text_colour}" {line(w=4)}/>')


def tutorial():
    panel("ui/tutorial_panel", 1300, 780)
    svg("ui/tutorial_arrow", 96, 68, arrow_badge(GOLD))
    # Shrinker: a big orc on the road, then a small one.
    svg("tutorial/shirinker_before", 260, 220, road_scene(orc(130, 140, 96)))
    svg("tutorial/shirinker_after", 260, 220,
        road_scene(f'<circle cx="130" cy="150" r="44" fill="{MAGIC}" opacity="0.45"/>'
                   + orc(130, 150, 46)))
    # Turret boost: a tower with one arrow, then glowing with a volley.
    shot = (lambda x, y: f'<path d="M{x} {y} L{x + 44} {y + 18}" stroke="{INK}" '
            'stroke-width="6" stroke-linecap="round"/>')
    svg("tutorial/boost_turret_before", 260, 220,
        road_scene(tower(90, 120, False) + shot(130, 70)))
    svg("tutorial/boost_turret_after", 260, 220,
        road_scene(tower(90, 120, True) + shot(130, 56) + shot(134, 80) + shot(128, 104)
                   + f'<path d="M200 30 L186 62 H198 L188 92 L214 54 H200 L210 30 Z" '
                   f'fill="{COIN}" {line(w=3)}/>'))
    # Money boost: a few coins, then twice as many.
    svg("tutorial/boost_money_before", 260, 220, money(2))
    svg("tutorial/boost_money_after", 260, 220,
        money(4) + f'<path d="M214 140 L234 164 H222 V196 H206 V164 H194 Z" fill="{GREEN}" '
        f'{line(w=4)}/>')


def main():
    bag()
    lock()
    buttons()
    column()
    wizard()
    effects()
    tutorial()


if __name__ == "__main__":
    main()
