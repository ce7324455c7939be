#!/usr/bin/env python3
"""Writes the deck abilities' art into assets/sprites, in the battle art's style (flat colours, a
dark warm outline, a second tone for shade): the icons the ability records name
(abilities/<id>, shown on the ability bar and in the reward screen's chest; round badges, so
they sit well in a round button and beside each other), the five battle objects and their
effects (abilities/objects/, 100 px to a world unit), and the ability bar's button, highlight,
cooldown overlay, cost plate and energy bar (ui/). Run from anywhere:
tools/make_ability_sprites.py
"""
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites")
INK = "#3b2a20"
SW = 4  # outline width


def svg(path, w, h, body):
    full = os.path.join(ROOT, path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                  f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def line(w=SW):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


# --- pieces shared by the icons and the battle objects ----------------------------------------
def balloon(cx, top, r):
    """A hot-air balloon: envelope of radius r whose top is at `top`, ropes and a basket."""
    cy = top + r
    basket_y = cy + r * 1.35
    stripes = "".join(
        f'<path d="M{cx} {top + 2} Q{cx + dx * r} {cy} {cx} {cy + r * 0.95}" fill="none" '
        f'stroke="#f7ecd0" stroke-width="{r * 0.16:.1f}"/>' for dx in (-0.62, 0.62))
    return (f'<path d="M{cx - r * 0.55:.1f} {cy + r * 0.75:.1f} L{cx - r * 0.3:.1f} {basket_y:.1f} '
            f'M{cx + r * 0.55:.1f} {cy + r * 0.75:.1f} L{cx + r * 0.3:.1f} {basket_y:.1f}" '
            f'{line(w=3)}/>'
            f'<path d="M{cx} {top} C{cx + r * 1.35:.1f} {top} {cx + r * 1.1:.1f} {cy + r * 0.7:.1f} '
            f'{cx} {cy + r * 0.98:.1f} C{cx - r * 1.1:.1f} {cy + r * 0.7:.1f} {cx - r * 1.35:.1f} '
            f'{top} {cx} {top} Z" fill="#d8433b" {line()}/>' + stripes +
            f'<path d="M{cx} {top} C{cx + r * 1.35:.1f} {top} {cx + r * 1.1:.1f} {cy + r * 0.7:.1f} '
            f'{cx} {cy + r * 0.98:.1f} C{cx - r * 1.1:.1f} {cy + r * 0.7:.1f} {cx - r * 1.35:.1f} '
            f'{top} {cx} {top} Z" fill="none" {line()}/>'
            f'<rect x="{cx - r * 0.34:.1f}" y="{basket_y:.1f}" width="{r * 0.68:.1f}" '
            f'height="{r * 0.42:.1f}" rx="4" fill="#a0703f" {line()}/>')


def bomb(cx, cy, r):
    """A round black bomb with its fuse going up-right."""
    return (f'<path d="M{cx + r * 0.5:.1f} {cy - r * 0.8:.1f} q{r * 0.3:.1f} {-r * 0.5:.1f} '
            f'{r * 0.75:.1f} {-r * 0.35:.1f}" fill="none" stroke="#c9a06a" '
            f'stroke-width="{max(3, r * 0.18):.1f}" stroke-linecap="round"/>'
            f'<rect x="{cx + r * 0.2:.1f}" y="{cy - r * 1.02:.1f}" width="{r * 0.55:.1f}" '
            f'height="{r * 0.4:.1f}" rx="3" fill="#5d6168" {line(w=3)} '
            f'transform="rotate(35 {cx + r * 0.47:.1f} {cy - r * 0.82:.1f})"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#2e3035" {line()}/>'
            f'<circle cx="{cx - r * 0.35:.1f}" cy="{cy - r * 0.35:.1f}" r="{r * 0.22:.1f}" '
            f'fill="#ffffff" opacity="0.45"/>')


def spark(cx, cy, r):
    points = []
    for i in range(16):
        a = math.pi * 2 * i / 16
        rr = r if i % 2 == 0 else r * 0.45
        points.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return (f'<polygon points="{" ".join(points)}" fill="#ffd84a" stroke="#e8772e" '
            f'stroke-width="2" stroke-linejoin="round"/>')


def dynamite(cx, cy, w, h, fuse=True):
    """Three red sticks bound by a band, the fuse rising from the middle one."""
    sticks = "".join(
        f'<rect x="{cx - w / 2 + i * w / 3:.1f}" y="{cy - h / 2:.1f}" width="{w / 3:.1f}" '
        f'height="{h}" rx="{w / 10:.1f}" fill="#c93a32" {line()}/>'
        f'<rect x="{cx - w / 2 + i * w / 3 + w / 14:.1f}" y="{cy - h / 2 + 4:.1f}" '
        f'width="{w / 14:.1f}" height="{h - 8}" fill="#e8675f"/>' for i in range(3))
    band = (f'<rect x="{cx - w / 2 - 3:.1f}" y="{cy - h * 0.12:.1f}" width="{w + 6:.1f}" '
            f'height="{h * 0.16:.1f}" fill="#e6d3a8" {line(w=3)}/>')
    cord = ""
    if fuse:
        cord = (f'<path d="M{cx} {cy - h / 2} q{w * 0.1:.1f} {-h * 0.22:.1f} {w * 0.42:.1f} '
                f'{-h * 0.24:.1f}" fill="none" stroke="{INK}" stroke-width="4" '
                f'stroke-linecap="round"/>')
    return cord + sticks + band


def flames(cx, base, w, h):
    """A flame of three tongues standing on `base`."""
    def tongue(x, width, height, colour):
        return (f'<path d="M{x - width / 2:.1f} {base} C{x - width / 2:.1f} {base - height * 0.45:.1f} '
                f'{x - width * 0.1:.1f} {base - height * 0.6:.1f} {x:.1f} {base - height:.1f} '
                f'C{x + width * 0.15:.1f} {base - height * 0.6:.1f} {x + width / 2:.1f} '
                f'{base - height * 0.45:.1f} {x + width / 2:.1f} {base} Z" fill="{colour}" '
                f'{line(w=3)}/>')
    return (tongue(cx - w * 0.26, w * 0.5, h * 0.7, "#e8772e") +
            tongue(cx + w * 0.26, w * 0.5, h * 0.75, "#e8772e") +
            tongue(cx, w * 0.62, h, "#f2a33a") +
            tongue(cx, w * 0.32, h * 0.55, "#ffd84a"))


def swirl(cx, cy, r, colour, light):
    """A portal: a dark disc with a spiral of two tones."""
    arms = []
    for arm in range(3):
        pts = []
        for i in range(26):
            t = i / 25
            a = arm * 2 * math.pi / 3 + t * 3.4
            rr = r * (0.12 + 0.8 * t)
            pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
        arms.append(f'<path d="M{" L".join(pts)}" fill="none" stroke="{light}" '
                    f'stroke-width="{r * 0.13:.1f}" stroke-linecap="round"/>')
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}" {line()}/>' + "".join(arms) +
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.14:.1f}" fill="#ffffff"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" {line()}/>')


def hourglass(cx, cy, w, h):
    return (f'<rect x="{cx - w / 2 - 6:.1f}" y="{cy - h / 2 - 8:.1f}" width="{w + 12:.1f}" '
            f'height="10" rx="4" fill="#8a5a33" {line(w=3)}/>'
            f'<rect x="{cx - w / 2 - 6:.1f}" y="{cy + h / 2 - 2:.1f}" width="{w + 12:.1f}" '
            f'height="10" rx="4" fill="#8a5a33" {line(w=3)}/>'
            f'<path d="M{cx - w / 2:.1f} {cy - h / 2:.1f} H{cx + w / 2:.1f} L{cx + 5:.1f} {cy} '
            f'L{cx + w / 2:.1f} {cy + h / 2:.1f} H{cx - w / 2:.1f} L{cx - 5:.1f} {cy} Z" '
            f'fill="#dff3ff" {line()}/>'
            f'<path d="M{cx - w * 0.3:.1f} {cy - h * 0.3:.1f} H{cx + w * 0.3:.1f} L{cx} '
            f'{cy - 4:.1f} Z" fill="#e8c259"/>'
            f'<path d="M{cx - w * 0.38:.1f} {cy + h / 2 - 2:.1f} Q{cx} {cy + h * 0.12:.1f} '
            f'{cx + w * 0.38:.1f} {cy + h / 2 - 2:.1f} Z" fill="#e8c259"/>')


# --- icons ------------------------------------------------------------------------------------
def badge(name, colour, body):
    svg(f"abilities/{name}", 160, 160,
        f'<circle cx="80" cy="80" r="74" fill="{colour}" {line(w=6)}/>'
        f'<circle cx="80" cy="80" r="62" fill="none" stroke="#ffffff" stroke-width="4" '
        f'opacity="0.3"/>' + body)


def icons():
    badge("ballon", "#7cc0e8", balloon(80, 20, 34) + bomb(112, 128, 11))
    badge("dinamit", "#e0bf7a", dynamite(78, 92, 60, 70) + spark(108, 34, 14))
    badge("fire", "#8a3a2a", flames(80, 128, 96, 100))
    badge("portal", "#4a2f6e", swirl(80, 80, 52, "#6c3fa8", "#c9a8ff"))
    badge("slow_zone", "#4f8fc0", hourglass(80, 80, 54, 80))


# --- battle objects (100 px to a world unit) --------------------------------------------------
def objects():
    o = "abilities/objects/"
    # The balloon floats above the point it was placed at; its shadow marks that point.
    svg(o + "balloon", 130, 190, balloon(65, 6, 50))
    svg(o + "shadow", 120, 50, '<ellipse cx="60" cy="25" rx="56" ry="20" fill="#000" '
        'opacity="0.22"/>')
    svg(o + "bomb", 46, 46, bomb(20, 26, 17))
    svg(o + "spark", 30, 30, spark(15, 15, 14))
    svg(o + "dynamite", 76, 96, dynamite(36, 56, 60, 70))
    # The blasts are one world unit in radius (scaled by the blast radius where it varies).
    svg(o + "blast", 200, 200,
        '<circle cx="100" cy="100" r="97" fill="#ff7a2e" opacity="0.45"/>'
        '<circle cx="100" cy="100" r="70" fill="#ffb347" opacity="0.6"/>'
        f'<path d="M100 12 L120 66 L182 52 L136 100 L178 152 L116 130 L100 188 L84 130 L24 156 '
        f'L64 100 L18 50 L80 66 Z" fill="#ffe066" {line(w=3)}/>')
    # The fire patch: scorched ground under flames (the flames flicker in the battle).
    svg(o + "fire_ground", 170, 120,
        '<ellipse cx="85" cy="64" rx="80" ry="50" fill="#3a2418" opacity="0.55"/>'
        '<ellipse cx="85" cy="64" rx="56" ry="32" fill="#e8772e" opacity="0.45"/>')
    svg(o + "fire_flames", 150, 130,
        flames(48, 124, 70, 80) + flames(102, 124, 70, 90) + flames(75, 120, 80, 116))
    svg(o + "portal", 140, 140,
        '<circle cx="70" cy="70" r="68" fill="#b48cff" opacity="0.35"/>' +
        swirl(70, 70, 56, "#4a2f8e", "#d9c2ff"))
    # The slow zone: a pale blue field with frost marks; its size is the zone's box.
    marks = "".join(
        f'<path d="M{x} {y - 16} V{y + 16} M{x - 14} {y - 8} L{x + 14} {y + 8} M{x - 14} '
        f'{y + 8} L{x + 14} {y - 8}" stroke="#ffffff" stroke-width="5" stroke-linecap="round" '
        f'opacity="0.8"/>' for x, y in [(60, 60), (180, 60), (60, 180), (180, 180), (120, 120)])
    svg(o + "slow_zone", 240, 240,
        '<rect x="4" y="4" width="232" height="232" rx="40" fill="#7fd0ff" opacity="0.35" '
        'stroke="#dff3ff" stroke-width="6" stroke-dasharray="18 12"/>' + marks)


# --- the ability bar ----------------------------------------------------------------------------
def bar():
    svg("ui/ability_button", 160, 160,
        f'<circle cx="80" cy="80" r="74" fill="#45332a" {line(w=6)}/>'
        '<circle cx="80" cy="80" r="66" fill="none" stroke="#e8c259" stroke-width="6"/>')
    svg("ui/ability_highlight", 200, 200,
        '<circle cx="100" cy="100" r="92" fill="none" stroke="#fff3a0" stroke-width="12"/>'
        '<circle cx="100" cy="100" r="92" fill="none" stroke="#ffd84a" stroke-width="5"/>')
    svg("ui/ability_cooldown", 160, 160,
        '<circle cx="80" cy="80" r="80" fill="#1a1410" opacity="0.7"/>')
    svg("ui/ability_cost", 100, 52,
        f'<rect x="3" y="3" width="94" height="46" rx="23" fill="#2c5e8a" {line(w=4)}/>')
    svg("icons/energy", 60, 60,
        f'<circle cx="30" cy="30" r="27" fill="#2c5e8a" {line(w=4)}/>'
        f'<path d="M34 8 L16 34 H29 L25 52 L44 24 H31 Z" fill="#ffd84a" {line(w=3)}/>')
    svg("ui/energy_bar_back", 560, 56,
        f'<rect x="4" y="4" width="552" height="48" rx="24" fill="#45332a" {line(w=6)}/>')
    svg("ui/energy_bar_fill", 520, 32,
        '<rect x="0" y="0" width="520" height="32" rx="16" fill="#4fb8f0"/>'
        '<rect x="8" y="4" width="504" height="9" rx="4" fill="#bfe8ff" opacity="0.7"/>')


if __name__ == "__main__":
    icons()
    objects()
    bar()
