#!/usr/bin/env python3
"""Writes the level editor's sprites into assets/sprites/editor, in the battle HUD's style: flat
colours, a dark warm outline, gold buttons with their icons drawn in, wooden panels drawn at the
size the editor's layout gives them (game/scenes/level_design_layout.cpp). Run from anywhere:
tools/make_editor_sprites.py
"""
from make_hud_sprites import GOLD, INK, PARCHMENT, WOOD_DARK, gold_button, svg
from make_hud_sprites import line as outline

CREAM = "#fff6d5"
RED = "#d8433b"


def line(w=6):
    return outline(w=w)


def panel(name, w, h):
    # The popups' wooden panel with its gold inner rim.
    svg(name, w, h,
        f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="26" fill="{WOOD_DARK}" '
        f'{line()}/>'
        f'<rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="18" fill="none" '
        f'stroke="{GOLD}" stroke-width="4" opacity="0.8"/>')


def arrow(x0, y0, x1, y1, both=True):
    # An arrow from (x0, y0) to (x1, y1) on the button's face, with a head at both ends or at
    # (x1, y1) only.
    dx, dy = (x1 - x0), (y1 - y0)
    length = (dx * dx + dy * dy) ** 0.5
    ux, uy = dx / length * 14, dy / length * 14
    px, py = -uy, ux
    heads = "".join(
        f'<path d="M{x + sx * ux + px:.0f} {y + sx * uy + py:.0f} L{x:.0f} {y:.0f} '
        f'L{x + sx * ux - px:.0f} {y + sx * uy - py:.0f}" fill="none" stroke="{CREAM}" '
        'stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'
        for x, y, sx in ((x0, y0, 1), (x1, y1, -1))[0 if both else 1:])
    return (f'<path d="M{x0} {y0} L{x1} {y1}" stroke="{CREAM}" stroke-width="9" '
            f'stroke-linecap="round"/>' + heads)


def frame(w, h):
    # The background's outline the arrows act on.
    return (f'<rect x="{60 - w / 2:.0f}" y="{56 - h / 2:.0f}" width="{w}" height="{h}" rx="6" '
            f'fill="#8cc265" {line(w=4)}/>')


def resize_buttons():
    # Wider and narrower: the arrows point out of or into the field; the same for the height.
    gold_button("editor/widen", frame(44, 34) + arrow(14, 56, 106, 56))
    gold_button("editor/narrow", frame(64, 34) + arrow(12, 56, 40, 56, False) +
                arrow(108, 56, 80, 56, False))
    gold_button("editor/taller", frame(40, 30) + arrow(60, 12, 60, 100))
    gold_button("editor/shorter", frame(40, 54) + arrow(60, 6, 60, 32, False) +
                arrow(60, 106, 60, 80, False))


def grid_face(crossed):
    cells = "".join(f'<rect x="{30 + 21 * c}" y="{26 + 21 * r}" width="19" height="19" '
                    f'fill="{CREAM if (r + c) % 2 == 0 else "#e6d3a8"}"/>'
                    for r in range(3) for c in range(3))
    art = cells + f'<rect x="30" y="26" width="61" height="61" fill="none" {line(w=4)}/>'
    if crossed:
        art += (f'<path d="M24 92 L96 20" stroke="{RED}" stroke-width="11" '
                'stroke-linecap="round"/>')
    return art


def tool_buttons():
    # Rotate: a quarter turn arrow around a square. Delete: a red cross.
    gold_button("editor/rotate",
                f'<rect x="44" y="40" width="32" height="32" rx="4" fill="{CREAM}" {line(w=4)}/>'
                f'<path d="M86 56 A28 28 0 1 1 60 28" fill="none" stroke="{INK}" '
                'stroke-width="8" stroke-linecap="round"/>'
                f'<path d="M52 16 L66 28 L52 40 Z" fill="{INK}"/>')
    gold_button("editor/delete",
                f'<path d="M36 32 L84 80 M84 32 L36 80" stroke="{INK}" stroke-width="20" '
                'stroke-linecap="round"/>'
                f'<path d="M36 32 L84 80 M84 32 L36 80" stroke="{RED}" stroke-width="10" '
                'stroke-linecap="round"/>')
    # The grid's toggle shows what a press will do: hide (crossed) while shown.
    gold_button("editor/grid_hide", grid_face(True))
    gold_button("editor/grid_show", grid_face(False))


def palette():
    # The palette's frame at its layout size (three columns of 118-pixel cells, seven rows).
    panel("editor/palette_frame", 402, 898)
    svg("editor/item_slot", 120, 120,
        f'<rect x="4" y="4" width="112" height="112" rx="20" fill="{PARCHMENT}" {line(w=5)}/>'
        '<rect x="4" y="88" width="112" height="28" rx="14" fill="#e6d3a8" opacity="0.8"/>'
        f'<rect x="4" y="4" width="112" height="112" rx="20" fill="none" {line(w=5)}/>')
    panel("editor/popup_panel", 980, 640)


def world_marks():
    # The tile: a white square one world unit wide; the grid tints it to its checker colour.
    svg("editor/tile", 100, 100,
        '<rect x="1" y="1" width="98" height="98" fill="#ffffff"/>'
        '<rect x="1" y="1" width="98" height="98" fill="none" stroke="#7a7a7a" '
        'stroke-width="2"/>')
    # A path point: a circle of radius 0.3 units; the start marker: a flag on a pole.
    svg("editor/path_point", 60, 60,
        f'<circle cx="30" cy="30" r="26" fill="#ffffff" fill-opacity="0.85" {line(w=5)}/>'
        f'<circle cx="30" cy="30" r="8" fill="{INK}"/>')
    svg("editor/start_marker", 80, 90,
        f'<path d="M20 84 V8" {line(w=7)}/>'
        f'<path d="M22 10 L72 24 L22 40 Z" fill="#2fbf71" {line(w=5)}/>'
        f'<ellipse cx="20" cy="84" rx="16" ry="5" fill="{INK}" opacity="0.5"/>')


def main():
    resize_buttons()
    tool_buttons()
    palette()
    world_marks()


if __name__ == "__main__":
    main()
