#!/usr/bin/env python3
"""Writes the sprites of the battle's end screens into assets/sprites: the reward screen (panel,
title ribbon, star marks over their dark slots, the defeat shield, the ad badge), the ability
chest's three looks, the win-streak bag, the consumables' pictures (the win-streak gifts), the
revive popup's panel and the round close button. Same style as the HUD and the battle popups:
flat colours, a dark warm outline, a second tone for shade. Run from anywhere:
tools/make_reward_sprites.py
"""
import math

from make_battle_sprites import panel
from make_hud_sprites import (COIN, CREAM, GOLD, GREEN, INK, RED, RED_DARK, coin,
                              gold_button, in_frame, line, svg)

WOOD = "#8a5a33"
WOOD_DARK = "#6b4226"
GLOW = "#fff1a8"


def star_points(cx, cy, outer, inner, points=5):
    out = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2
        r = outer if i % 2 == 0 else inner
        out.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(out)


# --- reward screen ----------------------------------------------------------------------------
def stars():
    # The lit star and the dark slot it sits in share one outline, so a won star covers its
    # slot exactly and an unearned one leaves the slot showing.
    shape = star_points(80, 84, 72, 32)
    shade = star_points(84, 90, 58, 26)
    svg("ui/star", 160, 160,
        f'<polygon points="{shape}" fill="#d99a1c" {line(w=6)}/>'
        f'<polygon points="{star_points(78, 80, 60, 27)}" fill="#ffd23f"/>'
        f'<polygon points="{shade}" fill="#f2b824" opacity="0.6"/>'
        '<ellipse cx="68" cy="70" rx="10" ry="7" fill="#ffffff" opacity="0.55" '
        'transform="rotate(-35 68 70)"/>'
        f'<polygon points="{shape}" fill="none" {line(w=6)}/>')
    svg("ui/star_slot", 160, 160,
        f'<polygon points="{shape}" fill="#2a1f19" {line(w=6)}/>'
        f'<polygon points="{star_points(80, 88, 56, 25)}" fill="#3a2b22"/>')


def ribbon():
    # The title banner across the panel's top edge: a band with a folded tail at each end.
    w, h = 820, 170
    top, bottom = 20, 120
    tails = (f'<path d="M4 50 H110 V160 H4 L40 105 Z" fill="{RED_DARK}" {line(w=5)}/>'
             f'<path d="M{w - 4} 50 H{w - 110} V160 H{w - 4} L{w - 40} 105 Z" fill="{RED_DARK}" '
             f'{line(w=5)}/>'
             f'<path d="M80 {bottom} L110 160 V{bottom} Z" fill="#7a2420" {line(w=4)}/>'
             f'<path d="M{w - 80} {bottom} L{w - 110} 160 V{bottom} Z" fill="#7a2420" '
             f'{line(w=4)}/>')
    band = (f'<rect x="80" y="{top}" width="{w - 160}" height="{bottom - top}" rx="6" '
            f'fill="{RED}" {line(w=5)}/>'
            f'<path d="M84 {top + 14} H{w - 84} M84 {bottom - 14} H{w - 84}" stroke="{GOLD}" '
            'stroke-width="5" opacity="0.85"/>'
            f'<rect x="86" y="{top + 4}" width="{w - 172}" height="10" fill="#ffffff" '
            'opacity="0.15"/>')
    svg("ui/reward_ribbon", w, h, tails + band)


def defeat_shield():
    # The loss panel's picture: the gate's shield split by a crack, its halves apart.
    shield = "M0 -70 L62 -48 Q62 30 0 74 Q-62 30 -62 -48 Z"
    crack = "M0 -70 L-10 -30 L10 -4 L-8 30 L0 74"
    svg("ui/defeat", 220, 220,
        '<ellipse cx="110" cy="196" rx="70" ry="12" fill="#000000" opacity="0.25"/>'
        f'<g transform="translate(100 104) rotate(-8)">'
        f'<path d="{shield}" fill="#8d8a84" {line(w=6)}/>'
        f'<path d="M0 -52 L44 -36 Q44 22 0 54 Q-44 22 -44 -36 Z" fill="{RED_DARK}" opacity="0.8"/>'
        f'<path d="{crack}" fill="none" stroke="#2a1f19" stroke-width="10" '
        'stroke-linejoin="round"/></g>'
        f'<g transform="translate(126 110) rotate(10)">'
        f'<path d="M0 -70 L62 -48 Q62 30 0 74 L-8 30 L10 -4 L-10 -30 Z" fill="#a7a39b" '
        f'{line(w=6)}/>'
        f'<path d="M0 -52 L44 -36 Q44 22 0 54 L-4 30 L12 -4 L-6 -30 Z" fill="{RED}" '
        'opacity="0.8"/></g>')


def ad_badge():
    # A film frame with a play mark: the ad button's "watch a video" sign.
    svg("ui/ad_video", 100, 80,
        f'<rect x="4" y="6" width="92" height="68" rx="14" fill="#2f6fa8" {line(w=5)}/>'
        '<rect x="14" y="16" width="72" height="48" rx="8" fill="#4f8fc0"/>'
        f'<path d="M40 24 L66 40 L40 56 Z" fill="{CREAM}" {line(w=4)}/>')


# --- ability chest ----------------------------------------------------------------------------
def chest_body():
    return (f'<rect x="20" y="104" width="220" height="120" rx="12" fill="{WOOD}" {line(w=6)}/>'
            f'<rect x="20" y="104" width="220" height="30" fill="{WOOD_DARK}" opacity="0.5"/>'
            f'<rect x="56" y="104" width="22" height="120" fill="{GOLD}" {line(w=4)}/>'
            f'<rect x="182" y="104" width="22" height="120" fill="{GOLD}" {line(w=4)}/>'
            f'<rect x="20" y="104" width="220" height="120" rx="12" fill="none" {line(w=6)}/>')


def chest_lid(lift=0.0):
    # The closed lid, lifted by `lift` pixels.
    lid = (f'<path d="M20 104 V74 Q20 34 130 34 Q240 34 240 74 V104 Z" fill="#a06a3c" '
           f'{line(w=6)}/>'
           f'<path d="M56 104 V44 H78 V104 Z M182 104 V44 H204 V104 Z" fill="{GOLD}" '
           f'{line(w=4)}/>'
           '<path d="M40 62 Q130 42 220 62" fill="none" stroke="#ffffff" stroke-width="6" '
           'stroke-linecap="round" opacity="0.3"/>'
           f'<path d="M20 104 V74 Q20 34 130 34 Q240 34 240 74 V104 Z" fill="none" {line(w=6)}/>')
    return f'<g transform="translate(0 {-lift})">{lid}</g>'


def chest_lock():
    return (f'<rect x="112" y="92" width="36" height="42" rx="8" fill="{GOLD}" {line(w=5)}/>'
            f'<circle cx="130" cy="108" r="6" fill="{INK}"/>'
            f'<path d="M130 110 V122" {line(w=5)}/>')


def rays(cx, cy, inner, outer, count, width, colour=GLOW):
    out = []
    for i in range(count):
        a = math.pi * (1.1 + 0.8 * i / (count - 1))
        out.append(f'<path d="M{cx + inner * math.cos(a):.0f} {cy + inner * math.sin(a):.0f} '
                   f'L{cx + outer * math.cos(a):.0f} {cy + outer * math.sin(a):.0f}" '
                   f'stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>')
    return "".join(out)


def chests():
    size = (260, 240)
    svg("ui/chest_closed", *size, chest_body() + chest_lid() + chest_lock())
    # Tapped: the lock sprung, the lid jolted up and light escaping through the gap.
    svg("ui/chest_tapped", *size,
        rays(130, 104, 40, 100, 5, 8)
        + f'<rect x="26" y="96" width="208" height="14" fill="{GLOW}"/>'
        + chest_body() + chest_lid(lift=12)
        + f'<g transform="rotate(25 148 96)">{chest_lock()}</g>')
    # Open: the lid thrown back, its inside standing behind the chest, and the glow of what was
    # inside.
    open_lid = (f'<path d="M26 104 L40 22 Q130 4 220 22 L234 104 Z" fill="{WOOD_DARK}" '
                f'{line(w=6)}/>'
                f'<path d="M58 104 L66 18 H86 L80 104 Z M180 104 L174 18 H194 L202 104 Z" '
                f'fill="#b88a2c" {line(w=4)}/>')
    svg("ui/chest_open", *size,
        open_lid
        + rays(130, 110, 50, 128, 7, 10)
        + '<ellipse cx="130" cy="106" rx="100" ry="22" fill="#ffe27a"/>'
        + chest_body()
        + '<ellipse cx="130" cy="106" rx="96" ry="14" fill="#ffd23f" opacity="0.8"/>')


# --- win streak -------------------------------------------------------------------------------
def gift_bag():
    # The win-streak bag: a tied sack with a gold star on it.
    svg("ui/gift_bag", 240, 240,
        '<ellipse cx="120" cy="222" rx="84" ry="12" fill="#000000" opacity="0.25"/>'
        f'<path d="M88 70 Q20 120 34 180 Q44 222 120 222 Q196 222 206 180 Q220 120 152 70 Z" '
        f'fill="#5b3f8a" {line(w=6)}/>'
        '<path d="M160 88 Q206 130 190 186 Q180 210 130 216 Q176 190 178 150 Q180 112 150 82 Z" '
        'fill="#46306d"/>'
        f'<path d="M88 70 L70 26 Q120 48 170 26 L152 70 Z" fill="#7b56b0" {line(w=6)}/>'
        f'<rect x="80" y="60" width="80" height="20" rx="8" fill="{GOLD}" {line(w=5)}/>'
        f'<polygon points="{star_points(120, 150, 40, 17)}" fill="#ffd23f" {line(w=5)}/>'
        '<path d="M58 130 Q62 110 78 98" fill="none" stroke="#ffffff" stroke-width="8" '
        'stroke-linecap="round" opacity="0.3"/>')


def consumable(name, colour, body):
    # A consumable's picture, a round badge like the loading hints'; the bag and the win-streak
    # gifts show it.
    svg(f"consumables/{name}", 160, 160,
        f'<circle cx="80" cy="80" r="72" fill="{colour}" {line(w=6)}/>'
        '<circle cx="80" cy="80" r="60" fill="none" stroke="#ffffff" stroke-width="4" '
        'opacity="0.35"/>' + body)


def up_arrow(x, y, colour):
    return (f'<path d="M{x} {y} L{x + 22} {y + 24} H{x + 10} V{y + 50} H{x - 10} V{y + 24} '
            f'H{x - 22} Z" fill="{colour}" {line(w=4)}/>')


def consumables():
    # Money boost: a coin with an arrow up.
    consumable("boost_money", GREEN, in_frame(coin(), 22, 36, 96) + up_arrow(124, 22, "#9ff07a"))
    # Shrinker: an enemy squeezed by four arrows.
    arrows = "".join(
        f'<g transform="rotate({a} 80 80)"><path d="M80 50 L96 30 H86 V14 H74 V30 H64 Z" '
        f'fill="{CREAM}" {line(w=4)}/></g>' for a in (45, 135, 225, 315))
    consumable("shirinker", "#7b4fa3",
               arrows + f'<circle cx="80" cy="82" r="22" fill="#5f9e3c" {line(w=5)}/>'
               f'<circle cx="74" cy="76" r="5" fill="{CREAM}"/>'
               f'<circle cx="88" cy="76" r="5" fill="{CREAM}"/>')
    # Turret boost: a tower with a lightning bolt.
    consumable("boost_turret", RED,
               f'<rect x="44" y="58" width="56" height="74" rx="6" fill="#b9b4aa" {line(w=5)}/>'
               + "".join(f'<rect x="{x}" y="42" width="16" height="20" fill="#b9b4aa" '
                         f'{line(w=4)}/>' for x in (42, 64, 86))
               + f'<rect x="62" y="100" width="20" height="32" rx="8" fill="{INK}"/>'
               f'<path d="M124 30 L100 80 H118 L104 128 L142 68 H122 L136 30 Z" fill="{COIN}" '
               f'{line(w=4)}/>')


# --- buttons ----------------------------------------------------------------------------------
def close_button():
    cross = (f'<path d="M32 32 L68 68 M68 32 L32 68" stroke="{INK}" stroke-width="24" '
             'stroke-linecap="round"/>'
             f'<path d="M32 32 L68 68 M68 32 L32 68" stroke="{CREAM}" stroke-width="12" '
             'stroke-linecap="round"/>')
    gold_button("ui/button_close", in_frame(cross, 21, 17, 78))


def main():
    panel("ui/reward_panel", 1000, 760)
    panel("ui/chest_panel", 900, 640)
    panel("ui/gift_panel", 900, 580)
    panel("ui/revive_panel", 900, 640)
    stars()
    ribbon()
    defeat_shield()
    ad_badge()
    chests()
    gift_bag()
    consumables()
    close_button()


if __name__ == "__main__":
    main()
