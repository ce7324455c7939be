#!/usr/bin/env python3
"""Writes the towers' and the tower ring's SVG art into assets/sprites.

Flat shapes with the battle art's dark outline, 100 px to a world unit. Weapons point up (the
towers turn them with a -90 degree offset). Run from the repository root.
"""
import os

OUTLINE = "#3b2a20"
ROOT = os.path.join("assets", "sprites")


def svg(size, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n{body}\n</svg>\n')


def stroke(width=4):
    return (f'stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round" '
            'stroke-linecap="round"')


def write(path, text):
    full = os.path.join(ROOT, path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)


# Tower bodies: a stone base whose trim and banner show the kind; higher levels add rings
# of stone and gold studs so the level reads at a glance on a phone.
KINDS = {
    "archer": "#4f8a3a",
    "cannon": "#6b5b4b",
    "freez": "#4aa3d8",
    "bowling": "#b0563a",
}
for kind, colour in KINDS.items():
    for level in (1, 2, 3):
        parts = [f'<ellipse cx="60" cy="66" rx="50" ry="44" fill="#000" opacity="0.18"/>',
                 f'<circle cx="60" cy="60" r="{44 + 2 * level}" fill="#a39a8a" {stroke()}/>',
                 f'<circle cx="60" cy="60" r="34" fill="{colour}" {stroke(3)}/>']
        if level >= 2:
            parts.append(f'<circle cx="60" cy="60" r="40" fill="none" stroke="#d8cfbd" '
                         'stroke-width="4" stroke-dasharray="10 6"/>')
        for i in range(level):
            x = 60 + (i - (level - 1) / 2) * 16
            parts.append(f'<circle cx="{x}" cy="{104 - 2 * (3 - level)}" r="5" fill="#f2c14e" '
                         f'{stroke(2)}/>')
        write(f"towers/{kind}_{level}", svg(120, "".join(parts)))

# Weapons, pointing up.
write("towers/archer_weapon", svg(80, (
    f'<path d="M20 46 Q40 6 60 46" fill="none" stroke="#8d6b45" stroke-width="7" '
    'stroke-linecap="round"/>'
    f'<path d="M20 46 L60 46" stroke="#f4ead2" stroke-width="2"/>'
    f'<path d="M40 62 L40 12" {stroke(4)}/><path d="M33 20 L40 8 L47 20 Z" fill="#cfd6dc" '
    f'{stroke(2)}/>')))
write("towers/cannon_weapon", svg(80, (
    f'<rect x="27" y="8" width="26" height="48" rx="6" fill="#33353a" {stroke()}/>'
    f'<rect x="23" y="6" width="34" height="10" rx="4" fill="#4a4d55" {stroke(3)}/>'
    f'<circle cx="40" cy="58" r="16" fill="#4a4d55" {stroke()}/>')))
write("towers/freez_weapon", svg(80, (
    f'<path d="M40 6 L54 40 L40 70 L26 40 Z" fill="#bfe8ff" {stroke()}/>'
    f'<path d="M40 14 L40 62" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>')))
write("towers/bowling_weapon", svg(80, (
    f'<path d="M24 60 L30 14 L50 14 L56 60 Z" fill="#7a4a2a" {stroke()}/>'
    f'<circle cx="40" cy="20" r="13" fill="#2f3a66" {stroke(3)}/>')))
write("towers/laser_1", svg(120, (
    f'<circle cx="60" cy="60" r="46" fill="#a39a8a" {stroke()}/>'
    f'<circle cx="60" cy="60" r="34" fill="#6a3fa0" {stroke(3)}/>')))
write("towers/laser_weapon", svg(80, (
    f'<rect x="30" y="10" width="20" height="52" rx="8" fill="#d9d2f0" {stroke()}/>'
    f'<circle cx="40" cy="14" r="7" fill="#7ff6ff" {stroke(2)}/>')))

# Effects.
write("effects/muzzle", svg(40, (
    f'<path d="M20 2 L27 16 L38 14 L29 24 L33 38 L20 29 L7 38 L11 24 L2 14 L13 16 Z" '
    f'fill="#ffd25a" {stroke(2)}/>')))
write("effects/build", svg(160, (
    '<circle cx="80" cy="80" r="70" fill="none" stroke="#f7e7a6" stroke-width="10" '
    'stroke-dasharray="18 14" opacity="0.85"/>'
    '<circle cx="80" cy="80" r="52" fill="#f7e7a6" opacity="0.25"/>')))
write("effects/explosion", svg(200, (
    f'<circle cx="100" cy="100" r="96" fill="#ff9b3d" opacity="0.55"/>'
    f'<path d="M100 20 L118 70 L176 60 L132 100 L170 148 L112 126 L100 180 L86 128 L30 150 '
    f'L68 100 L26 60 L82 72 Z" fill="#ffd25a" {stroke(3)}/>')))
write("effects/ice_burst", svg(200, (
    '<circle cx="100" cy="100" r="96" fill="#9fdcff" opacity="0.5"/>'
    '<path d="M100 14 V186 M26 57 L174 143 M26 143 L174 57" stroke="#ffffff" '
    'stroke-width="10" stroke-linecap="round"/>')))
write("effects/footprint", svg(60, (
    '<ellipse cx="30" cy="30" rx="26" ry="12" fill="#5b4630" opacity="0.35"/>')))

# The range circle and blast circle: radius one world unit, scaled by the range.
write("ui/range_circle", svg(200, (
    '<circle cx="100" cy="100" r="97" fill="#ffffff" fill-opacity="0.12" stroke="#ffffff" '
    'stroke-opacity="0.8" stroke-width="4"/>')))

# The tower ring's slots. The default slot holds no tower the player owns: a dimmer plate
# with a dashed rim and a padlock, so it reads as locked rather than as a blank button.
write("ui/ring_slot", svg(120, (
    f'<circle cx="60" cy="60" r="52" fill="#b9ad92" {stroke(6)}/>'
    '<circle cx="60" cy="60" r="40" fill="none" stroke="#8a7e66" stroke-width="5" '
    'stroke-dasharray="10 8"/>'
    f'<path d="M48 56 V46 A12 12 0 0 1 72 46 V56" fill="none" {stroke(9)}/>'
    '<path d="M48 56 V46 A12 12 0 0 1 72 46 V56" fill="none" stroke="#8a7e66" '
    'stroke-width="4" stroke-linecap="round"/>'
    f'<rect x="40" y="54" width="40" height="32" rx="6" fill="#8a7e66" {stroke(4)}/>'
    f'<circle cx="60" cy="67" r="4" fill="{OUTLINE}"/>'
    f'<path d="M60 69 V77" {stroke(4)}/>')))
write("ui/ring_sell", svg(120, (
    f'<circle cx="60" cy="60" r="52" fill="#f1e4c3" {stroke(6)}/>'
    f'<circle cx="60" cy="60" r="26" fill="#f2c14e" {stroke(4)}/>'
    f'<path d="M60 44 V76 M50 52 H68 M50 68 H68" {stroke(5)}/>')))
write("ui/ring_confirm", svg(120, (
    f'<circle cx="60" cy="60" r="52" fill="#6cc04a" {stroke(6)}/>'
    f'<path d="M36 62 L54 80 L86 42" fill="none" stroke="#ffffff" stroke-width="12" '
    'stroke-linecap="round" stroke-linejoin="round"/>')))
write("ui/ring_max", svg(120, (
    f'<circle cx="60" cy="60" r="52" fill="#f2c14e" {stroke(6)}/>'
    f'<path d="M60 26 L70 50 L96 52 L76 68 L82 94 L60 80 L38 94 L44 68 L24 52 L50 50 Z" '
    f'fill="#fff6d5" {stroke(4)}/>')))
write("ui/price_tag", svg(120, (
    f'<rect x="4" y="30" width="112" height="60" rx="24" fill="#3b2a20" opacity="0.85"/>')))
