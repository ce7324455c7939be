#!/usr/bin/env python3
"""Writes the shop's sprites into assets/sprites, in the battle popups' style (flat colours, a
dark warm outline, a second tone for shade, wooden panels with a gold inner line): the gold and
gem pack icons, the offer packs' art, the shop screen's tab flags, panels and cards, the result
marks and the offer popup's guide character. Panels are drawn at their layout sizes and not
sliced. Run from anywhere: tools/make_shop_sprites.py
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites")
INK = "#3b2a20"
SW = 4
GOLD = "#f2c230"
GOLD_SHADE = "#c9961c"
GOLD_LIGHT = "#ffe48a"
GEM = "#73d9f2"
GEM_SHADE = "#3ba9c9"
GEM_LIGHT = "#e6fbff"
WOOD = "#45332a"
WOOD_LIGHT = "#5a4334"
TRIM = "#e8c259"
PARCHMENT = "#f7ecd0"


def svg(path, w, h, body):
    full = os.path.join(ROOT, path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                  f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def line(w=SW):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


# --- currency art -----------------------------------------------------------------------------
def coin(x, y, r=18):
    return (f'<ellipse cx="{x}" cy="{y + 4}" rx="{r}" ry="{r * 0.55:.1f}" fill="{GOLD_SHADE}" '
            f'{line(w=3)}/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.55:.1f}" fill="{GOLD}" {line(w=3)}/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r * 0.55:.1f}" ry="{r * 0.28:.1f}" fill="none" '
            f'stroke="{GOLD_SHADE}" stroke-width="3"/>')


def gem(x, y, s=1.0):
    def p(px, py):
        return f"{x + px * s:.1f} {y + py * s:.1f}"
    return (f'<path d="M{p(-14, -16)} L{p(14, -16)} L{p(26, -2)} L{p(0, 26)} L{p(-26, -2)} Z" '
            f'fill="{GEM}" {line(w=3)}/>'
            f'<path d="M{p(-26, -2)} L{p(26, -2)} M{p(-14, -16)} L{p(-6, -2)} L{p(0, 26)} '
            f'M{p(14, -16)} L{p(6, -2)} L{p(0, 26)}" fill="none" stroke="{GEM_SHADE}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M{p(-10, -12)} L{p(-5, -5)}" stroke="{GEM_LIGHT}" stroke-width="3" '
            f'stroke-linecap="round"/>')


def fitted(parts, box):
    # Scales a pile about its box's centre so that it fills most of the 200 x 200 canvas: a
    # small pack's one coin reads as well at a card's size as a large pack's heap.
    left, top, right, bottom = box
    scale = min(1.8, 176 / max(right - left, bottom - top))
    cx, cy = (left + right) / 2, (top + bottom) / 2
    return (f'<g transform="translate(100 100) scale({scale:.3f}) '
            f'translate({-cx:.1f} {-cy:.1f})">{"".join(parts)}</g>')


def base_width(count, widest):
    # The bottom row of a triangular heap of `count`: the narrowest that holds it.
    width = 1
    while width * (width + 1) // 2 < count and width < widest:
        width += 1
    return width


def coin_pile(count):
    # Rows from the bottom up, each one coin narrower: a heap, not a line.
    parts = []
    left = count
    width = base_width(count, 6)
    rows = [(width - k, 150 - 22 * k) for k in range(width)]
    top = 150
    for n, y in rows:
        take = min(n, left)
        left -= take
        start = 100 - (take - 1) * 17
        parts += [coin(start + i * 34, y) for i in range(take)]
        top = y
        if left <= 0:
            break
    half = (width - 1) * 17 + 20
    return fitted(parts, (100 - half, top - 12, 100 + half, 150 + 16))


def gem_pile(count, fit=True):
    parts = []
    left = count
    width = base_width(count, 5)
    rows = [(width - k, 150 - 30 * k) for k in range(width)]
    top = 150
    for n, y in rows:
        take = min(n, left)
        left -= take
        start = 100 - (take - 1) * 22
        parts += [gem(start + i * 44, y) for i in range(take)]
        top = y
        if left <= 0:
            break
    if not fit:
        return "".join(parts)
    half = (width - 1) * 22 + 28
    return fitted(parts, (100 - half, top - 18, 100 + half, 150 + 28))


def chest(body_fill, lid_fill, treasure):
    return (f'<rect x="30" y="96" width="140" height="84" rx="10" fill="{body_fill}" {line()}/>'
            + treasure +
            f'<path d="M26 100 Q100 40 174 100 Z" fill="{lid_fill}" {line()}/>'
            f'<rect x="88" y="110" width="24" height="30" rx="5" fill="{TRIM}" {line(w=3)}/>'
            f'<path d="M30 150 H170" stroke="{INK}" stroke-width="3" opacity="0.5"/>')


def currency_icons():
    # Six sizes each: more coins or gems as the packs grow.
    coins = [1, 3, 6, 10, 15, 21]
    gems = [1, 2, 4, 7, 10, 15]
    for i, n in enumerate(coins, start=1):
        svg(f"shop/gold_{i}", 200, 200, coin_pile(n))
    for i, n in enumerate(gems, start=1):
        svg(f"shop/gem_{i}", 200, 200, gem_pile(n))


# --- offer packs ------------------------------------------------------------------------------
OFFER_BADGES = {
    "starter": "#7ccf6a",
    "small": "#5fa8e8",
    "medium": "#b57cff",
    "big": "#f2735e",
    "converter": "#f29f4b",
    "return": "#4fc9b0",
}


def offer_art():
    for kind, badge in OFFER_BADGES.items():
        ribbon = (f'<path d="M20 20 H96 L82 40 L96 60 H20 Z" fill="{badge}" {line(w=3)}/>'
                  '<circle cx="40" cy="40" r="7" fill="#ffffff" opacity="0.8"/>')
        svg(f"offers/{kind}_gold", 200, 200,
            chest("#8a5a34", "#a86d3f", coin(70, 92, 16) + coin(104, 86, 16) + coin(136, 92, 16))
            + ribbon)
        svg(f"offers/{kind}_gem", 200, 200,
            gem_pile(6, fit=False) + ribbon)


# --- screen, tabs, cards, popups --------------------------------------------------------------
def panel(name, w, h, fill=WOOD):
    svg(name, w, h,
        f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="26" fill="{fill}" {line(w=6)}/>'
        f'<rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="18" fill="none" '
        f'stroke="{TRIM}" stroke-width="4" opacity="0.8"/>')


def tab_flag(name, face, shade):
    # A hanging pennant with a notched tail.
    svg(name, 320, 120,
        f'<path d="M6 6 H314 V92 L160 114 L6 92 Z" fill="{shade}" {line(w=5)}/>'
        f'<path d="M6 6 H314 V82 L160 102 L6 82 Z" fill="{face}" {line(w=5)}/>'
        '<path d="M22 22 H298" stroke="#ffffff" stroke-width="6" opacity="0.35" '
        'stroke-linecap="round"/>')


def screen_parts():
    panel("shop/screen_panel", 1840, 860)
    panel("shop/mini_panel", 1300, 720)
    panel("shop/result_panel", 820, 620)
    panel("shop/offer_panel", 1500, 860)
    panel("shop/card", 300, 420, WOOD_LIGHT)
    panel("shop/offer_card", 440, 600, WOOD_LIGHT)
    panel("shop/offer_card_wide", 1100, 560, WOOD_LIGHT)
    panel("shop/coming_soon", 980, 560, WOOD_LIGHT)
    tab_flag("shop/tab_red", "#d8433b", "#a32c26")
    tab_flag("shop/tab_silver", "#c9ccd1", "#9aa0a8")
    # The discount's ribbon across a card's corner.
    svg("shop/discount", 180, 90,
        f'<path d="M6 14 H174 L160 45 L174 76 H6 L20 45 Z" fill="#d8433b" {line(w=4)}/>')
    # Prices not ready yet: an hourglass.
    svg("shop/loading", 64, 80,
        f'<path d="M10 6 H54 M10 74 H54" {line(w=6)}/>'
        f'<path d="M14 8 C14 34 50 34 50 40 C50 46 14 46 14 72 H50 C50 46 14 46 14 40 '
        f'C14 34 50 34 50 8 Z" fill="{PARCHMENT}" {line(w=4)}/>'
        f'<path d="M22 66 H42 L32 54 Z" fill="{GOLD}"/>')
    svg("shop/result_ok", 160, 160,
        f'<circle cx="80" cy="80" r="70" fill="#7ccf6a" {line(w=6)}/>'
        '<path d="M44 82 L70 108 L118 56" fill="none" stroke="#ffffff" stroke-width="16" '
        'stroke-linecap="round" stroke-linejoin="round"/>')
    svg("shop/result_fail", 160, 160,
        f'<circle cx="80" cy="80" r="70" fill="#f2735e" {line(w=6)}/>'
        '<path d="M52 52 L108 108 M108 52 L52 108" stroke="#ffffff" stroke-width="16" '
        'stroke-linecap="round"/>')


def back_button():
    # The shop's back button: the popups' gold button face with a left arrow.
    arrow = ('<path d="M64 30 L36 60 L64 90" fill="none" stroke="#3b2a20" stroke-width="24" '
             'stroke-linecap="round" stroke-linejoin="round"/>'
             '<path d="M64 30 L36 60 L64 90" fill="none" stroke="#f4efe2" stroke-width="12" '
             'stroke-linecap="round" stroke-linejoin="round"/>')
    svg("shop/button_back", 120, 120,
        f'<rect x="3" y="9" width="114" height="108" rx="28" fill="#b88a2c" {line(w=6)}/>'
        f'<rect x="3" y="3" width="114" height="100" rx="28" fill="{TRIM}" {line(w=6)}/>'
        '<rect x="18" y="12" width="84" height="14" rx="7" fill="#ffffff" opacity="0.35"/>'
        f'<g transform="translate(10 -4)">{arrow}</g>')


def guide_character():
    # The offers' guide: a small hooded merchant holding up a gem, friendly and round.
    svg("guide/vuzuv_ir", 360, 480,
        # cloak
        f'<path d="M70 460 Q60 250 180 190 Q300 250 290 460 Z" fill="#5b3f8a" {line(w=6)}/>'
        f'<path d="M110 460 Q110 300 180 250 Q250 300 250 460 Z" fill="#6f52a3"/>'
        # face and hood
        f'<circle cx="180" cy="170" r="78" fill="#f3c9a0" {line(w=6)}/>'
        f'<path d="M92 190 Q90 70 180 56 Q270 70 268 190 Q250 120 180 112 Q110 120 92 190 Z" '
        f'fill="#5b3f8a" {line(w=6)}/>'
        '<circle cx="152" cy="176" r="10" fill="#3b2a20"/><circle cx="208" cy="176" r="10" '
        'fill="#3b2a20"/>'
        '<circle cx="155" cy="172" r="3" fill="#ffffff"/><circle cx="211" cy="172" r="3" '
        'fill="#ffffff"/>'
        f'<path d="M156 210 Q180 230 204 210" fill="none" {line(w=5)}/>'
        '<circle cx="136" cy="204" r="10" fill="#f29f8a" opacity="0.6"/>'
        '<circle cx="224" cy="204" r="10" fill="#f29f8a" opacity="0.6"/>'
        # raised hand with the gem
        f'<path d="M262 300 Q300 250 300 200" fill="none" stroke="#5b3f8a" stroke-width="30" '
        'stroke-linecap="round"/>'
        f'<circle cx="300" cy="196" r="20" fill="#f3c9a0" {line(w=5)}/>'
        + gem(300, 150, 1.4) +
        # belt and coin purse
        f'<path d="M96 360 H264" stroke="{TRIM}" stroke-width="14"/>'
        f'<path d="M120 370 Q110 420 150 424 Q186 420 176 370 Z" fill="#a86d3f" {line(w=5)}/>'
        + coin(148, 392, 12))


def main():
    currency_icons()
    offer_art()
    screen_parts()
    back_button()
    guide_character()


if __name__ == "__main__":
    main()
