#!/usr/bin/env python3
"""Writes the battle's sprites (map objects, enemies, markers, pop-ups) into assets/sprites.

One style for all: flat colours, a dark warm outline, soft shading by a second tone. 100 SVG
pixels are one world unit. Enemies are drawn from above, facing +x, because they turn to face
their road. Run from anywhere: tools/make_battle_sprites.py
"""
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


def line(**kw):
    return f'stroke="{INK}" stroke-width="{kw.get("w", SW)}" stroke-linejoin="round" stroke-linecap="round"'


def panel(name, w, h, fill="#45332a"):
    # A popup's dark wooden panel with its gold inner line, drawn at the size the layout gives
    # it and not sliced: the software renderer of headless runs draws a sliced middle stretched
    # many times from the wrong place.
    svg(name, w, h,
        f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="26" fill="{fill}" '
        f'{line(w=6)}/>'
        f'<rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="18" fill="none" '
        'stroke="#e8c259" stroke-width="4" opacity="0.8"/>')


# --- map --------------------------------------------------------------------------------------
# Each season's ground: a base, softer patches, and small marks scattered over it.
GROUNDS = {
    # season 1: a meadow with grass tufts
    "map/background": ("#8cc265", "#7fb35a", "#5e8f3f", "tuft"),
    # season 2: a snowfield with drifts and dark pebbles
    "map/background_snow": ("#e4ecf1", "#f6f9fb", "#9aa7b1", "pebble"),
}


def background(name, base, patch, mark, kind):
    patches = []
    spots = [(180, 160, 120, 70), (620, 820, 160, 80), (1300, 240, 140, 60), (1500, 760, 180, 90),
             (900, 420, 110, 50), (300, 640, 130, 60), (1120, 900, 120, 50), (1650, 420, 100, 60)]
    for x, y, rx, ry in spots:
        patches.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{patch}"/>')
    marks = []
    for i in range(60):
        x, y = (i * 373) % 1780 + 10, (i * 211) % 980 + 10
        if kind == "tuft":
            marks.append(f'<path d="M{x} {y + 12} l6 -12 l6 12" fill="none" stroke="{mark}" '
                         f'stroke-width="3" stroke-linecap="round"/>')
        else:
            marks.append(f'<ellipse cx="{x + 6}" cy="{y + 6}" rx="{4 + i % 3}" ry="3" '
                         f'fill="{mark}"/>')
    svg(name, 1800, 1000,
        f'<rect width="1800" height="1000" fill="{base}"/>' + "".join(patches) + "".join(marks))


def road(name, fill, edge):
    # One unit square; the map stretches it along x, so only the long edges carry detail.
    svg(f"map/{name}", 100, 100,
        f'<rect width="100" height="100" fill="{fill}"/>'
        f'<rect y="0" width="100" height="10" fill="{edge}"/>'
        f'<rect y="90" width="100" height="10" fill="{edge}"/>'
        f'<circle cx="30" cy="40" r="5" fill="{edge}" opacity="0.5"/>'
        f'<circle cx="70" cy="62" r="4" fill="{edge}" opacity="0.5"/>')


def bridge():
    planks = "".join(f'<rect x="{x}" y="4" width="16" height="92" fill="#b07a45" {line(w=3)}/>'
                     for x in range(2, 100, 20))
    svg("map/bridge", 100, 100, '<rect width="100" height="100" fill="#4f8fc0"/>' + planks)


def tree(name, canopy, shade, r):
    size = 2 * r + 20
    c = size / 2
    svg(f"map/{name}", size, size,
        f'<ellipse cx="{c + 6}" cy="{c + 10}" rx="{r}" ry="{r * 0.8}" fill="#000" opacity="0.15"/>'
        f'<circle cx="{c}" cy="{c}" r="{r}" fill="{canopy}" {line()}/>'
        f'<circle cx="{c - r * 0.3}" cy="{c - r * 0.3}" r="{r * 0.45}" fill="{shade}"/>'
        f'<circle cx="{c + r * 0.35}" cy="{c + r * 0.2}" r="{r * 0.3}" fill="{shade}"/>')


def simple_maps():
    svg("map/stone", 90, 70,
        f'<path d="M10 55 L18 20 L45 8 L75 18 L82 52 L50 64 Z" fill="#a7a39b" {line()}/>'
        '<path d="M30 28 L48 20 L62 30" fill="none" stroke="#cfcac0" stroke-width="5"/>')
    svg("map/misc1", 70, 70,
        f'<circle cx="35" cy="35" r="28" fill="#9b6a3c" {line()}/>'
        f'<circle cx="35" cy="35" r="18" fill="none" {line(w=3)}/>'
        '<circle cx="35" cy="35" r="6" fill="#6e4826"/>')
    for name, body, roof in [("misctower", "#c9b18a", "#8f4a3a"), ("stonetower", "#b9b4aa", "#5d6f8a"),
                             ("stonetower2", "#a19c92", "#7b5a8a")]:
        svg(f"map/{name}", 110, 110,
            f'<circle cx="55" cy="55" r="46" fill="{body}" {line()}/>'
            f'<circle cx="55" cy="55" r="30" fill="{roof}" {line(w=3)}/>'
            + "".join(f'<rect x="{55 + 38 * dx - 7}" y="{55 + 38 * dy - 7}" width="14" height="14" '
                      f'fill="{body}" {line(w=3)}/>'
                      for dx, dy in [(1, 0), (-1, 0), (0, 1), (0, -1)]))
    svg("map/house", 140, 120,
        f'<rect x="14" y="14" width="112" height="92" rx="6" fill="#b5533c" {line()}/>'
        f'<path d="M14 60 L126 60" {line(w=3)}/>'
        '<rect x="90" y="24" width="18" height="18" fill="#7a7470"/>')
    svg("map/blacksmith", 150, 130,
        f'<rect x="10" y="10" width="130" height="110" rx="8" fill="#6f7d8c" {line()}/>'
        f'<rect x="22" y="22" width="60" height="86" fill="#55606d" {line(w=3)}/>'
        f'<path d="M92 60 h36 l-6 12 h-24 Z" fill="#2f3338" {line(w=3)}/>'
        '<circle cx="52" cy="64" r="14" fill="#ff9a2e"/><circle cx="52" cy="64" r="7" fill="#ffe27a"/>')
    svg("map/gate", 130, 170,
        f'<rect x="10" y="10" width="110" height="150" rx="6" fill="#a39c8e" {line()}/>'
        + "".join(f'<rect x="{x}" y="2" width="22" height="22" fill="#a39c8e" {line(w=3)}/>'
                  for x in (8, 54, 100))
        + f'<rect x="35" y="50" width="60" height="110" rx="28" fill="#6b4a2b" {line()}/>'
        + "".join(f'<path d="M{x} 58 V158" {line(w=3)}/>' for x in (50, 65, 80))
        + '<rect x="57" y="26" width="16" height="16" fill="#e8c14a"/>')
    svg("map/arrow", 90, 50,
        f'<path d="M6 16 H56 V4 L86 25 L56 46 V34 H6 Z" fill="#d9b36b" {line()}/>')
    svg("map/towerzone", 110, 110,
        f'<circle cx="55" cy="55" r="48" fill="#c8bda6" {line()}/>'
        '<circle cx="55" cy="55" r="34" fill="none" stroke="#a89c82" stroke-width="6" '
        'stroke-dasharray="12 8"/>'
        f'<path d="M55 38 V72 M38 55 H72" stroke="#8a7e66" stroke-width="7" stroke-linecap="round"/>')


# --- enemies (from above, facing +x) -----------------------------------------------------------
def creature(name, w, h, body, shade, extra="", eye="#fff6d5"):
    cx, cy = w / 2, h / 2
    bw, bh = w * 0.36, h * 0.3
    head_x = cx + bw * 0.85
    svg(f"enemies/{name}", w, h,
        f'<ellipse cx="{cx + 4}" cy="{cy + 6}" rx="{bw}" ry="{bh}" fill="#000" opacity="0.18"/>'
        + extra
        + f'<ellipse cx="{cx}" cy="{cy}" rx="{bw}" ry="{bh}" fill="{body}" {line()}/>'
        f'<ellipse cx="{cx - bw * 0.2}" cy="{cy}" rx="{bw * 0.5}" ry="{bh * 0.55}" fill="{shade}"/>'
        f'<circle cx="{head_x}" cy="{cy}" r="{bh * 0.75}" fill="{body}" {line()}/>'
        f'<circle cx="{head_x + bh * 0.35}" cy="{cy - bh * 0.32}" r="{bh * 0.18}" fill="{eye}" {line(w=2)}/>'
        f'<circle cx="{head_x + bh * 0.35}" cy="{cy + bh * 0.32}" r="{bh * 0.18}" fill="{eye}" {line(w=2)}/>')


def wings(w, h, colour, span):
    cx, cy = w / 2, h / 2
    return (f'<path d="M{cx} {cy} L{cx - w * 0.15} {cy - span} L{cx + w * 0.1} {cy - span * 0.6} Z" '
            f'fill="{colour}" {line(w=3)}/>'
            f'<path d="M{cx} {cy} L{cx - w * 0.15} {cy + span} L{cx + w * 0.1} {cy + span * 0.6} Z" '
            f'fill="{colour}" {line(w=3)}/>')


def enemies():
    creature("orc", 80, 80, "#5f9e3c", "#4b7f2e",
             f'<rect x="18" y="52" width="34" height="10" rx="4" fill="#8d6b45" {line(w=3)}/>')
    creature("gublin", 66, 66, "#8fbf4a", "#76a23a",
             f'<path d="M40 12 L46 2 L50 14 Z M40 54 L46 64 L50 52 Z" fill="#8fbf4a" {line(w=2)}/>')
    creature("wich", 80, 80, "#7b4fa3", "#5f3b83",
             f'<circle cx="40" cy="40" r="30" fill="#3b2a55" opacity="0.35"/>'
             f'<path d="M14 66 L66 14" stroke="#8d6b45" stroke-width="6" stroke-linecap="round"/>',
             eye="#b7f26b")
    creature("wolf", 90, 70, "#8a8f99", "#6e737c",
             f'<path d="M10 35 L-2 30 L-2 40 Z" fill="#8a8f99" {line(w=3)}/>')
    creature("chariot", 120, 100, "#a0703f", "#83592f",
             "".join(f'<rect x="{x}" y="{y}" width="30" height="14" rx="5" fill="#4a3a2c" {line(w=3)}/>'
                     for x in (22, 62) for y in (12, 74)))
    creature("monster1", 100, 100, "#c2593a", "#a1462c",
             f'<path d="M70 22 L84 8 L80 28 Z M70 78 L84 92 L80 72 Z" fill="#f1e3c2" {line(w=3)}/>')
    creature("monster2", 130, 130, "#4a6fa8", "#3a5a8c",
             f'<path d="M90 30 L112 10 L104 40 Z M90 100 L112 120 L104 90 Z" fill="#f1e3c2" {line(w=3)}/>',
             eye="#ff5a3c")
    creature("mamut", 140, 120, "#8b6a52", "#725641",
             f'<path d="M108 40 Q136 30 130 58 M108 80 Q136 90 130 62" fill="none" stroke="#f1e3c2" '
             f'stroke-width="8" stroke-linecap="round"/>')
    creature("bat", 80, 80, "#4d4266", "#3b3250", wings(80, 80, "#62557f", 36), eye="#ffd23f")
    creature("bat2", 90, 90, "#7a2f45", "#5f2436", wings(90, 90, "#9a3d59", 42), eye="#ffd23f")
    creature("vulture", 100, 100, "#6b5340", "#574332", wings(100, 100, "#85684f", 46),
             eye="#ffef9a")
    creature("dragon", 150, 150, "#c0392b", "#9c2d22", wings(150, 150, "#e0683a", 70),
             eye="#ffd23f")


# --- battle interface and effects -------------------------------------------------------------
def interface():
    # A war banner on a round shield: "enemies come from here".
    svg("ui/next_wave", 100, 100,
        f'<circle cx="50" cy="50" r="44" fill="#d8433b" {line()}/>'
        f'<circle cx="50" cy="50" r="32" fill="#f4efe2" {line(w=3)}/>'
        f'<path d="M30 72 L70 32 M30 32 L70 72" stroke="#3b2a20" stroke-width="9" stroke-linecap="round"/>'
        f'<path d="M30 72 L70 32 M30 32 L70 72" stroke="#c9ccd1" stroke-width="4" stroke-linecap="round"/>')
    svg("ui/direction_arrow", 40, 40,
        f'<path d="M8 6 L32 20 L8 34 L16 20 Z" fill="#ffd84a" {line(w=3)}/>')
    svg("ui/coin", 50, 50,
        f'<circle cx="25" cy="25" r="21" fill="#f2c230" {line()}/>'
        '<circle cx="25" cy="25" r="13" fill="none" stroke="#c9961c" stroke-width="4"/>')
    svg("ui/health_bar_back", 80, 12, f'<rect x="1" y="1" width="78" height="10" rx="4" fill="#2b2220"/>')
    svg("ui/health_bar_fill", 76, 8, '<rect width="76" height="8" rx="3" fill="#ffffff"/>')
    svg("projectiles/archer", 44, 12,
        f'<path d="M2 6 H34" {line(w=3)}/><path d="M32 1 L43 6 L32 11 Z" fill="#9aa3ad" {line(w=2)}/>')
    svg("projectiles/cannon", 26, 26, f'<circle cx="13" cy="13" r="10" fill="#33353a" {line(w=3)}/>')
    svg("projectiles/freez", 30, 30,
        f'<path d="M15 2 L26 15 L15 28 L4 15 Z" fill="#9fe3ff" {line(w=3)}/>')
    svg("projectiles/bowling", 34, 34,
        f'<circle cx="17" cy="17" r="14" fill="#5b3f8a" {line(w=3)}/>'
        '<circle cx="13" cy="12" r="2.5" fill="#2b1f40"/><circle cx="20" cy="11" r="2.5" fill="#2b1f40"/>')
    svg("effects/wich_spell", 80, 80,
        '<circle cx="40" cy="40" r="34" fill="#b57cff" opacity="0.35"/>'
        '<path d="M40 12 A28 28 0 1 1 12 40" fill="none" stroke="#e2c8ff" stroke-width="6" '
        'stroke-linecap="round"/>')
    svg("effects/revive", 120, 120,
        '<circle cx="60" cy="60" r="54" fill="#7dffb0" opacity="0.3"/>'
        '<circle cx="60" cy="60" r="40" fill="none" stroke="#d8ffe6" stroke-width="6"/>'
        '<path d="M60 30 V90 M30 60 H90" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>')


# --- shop icons -------------------------------------------------------------------------------
def shop_icons():
    # The gem as the currency icon of every price and balance.
    svg("icons/gem", 60, 60,
        f'<path d="M16 8 H44 L56 22 L30 54 L4 22 Z" fill="#73d9f2" {line()}/>'
        '<path d="M4 22 H56 M16 8 L22 22 L30 54 M44 8 L38 22 L30 54" fill="none" '
        'stroke="#3ba9c9" stroke-width="3" stroke-linejoin="round"/>'
        '<path d="M18 12 L24 20" stroke="#e6fbff" stroke-width="4" stroke-linecap="round"/>')
    # The exchange popup's panel and offer cards.
    panel("ui/potion_panel", 1100, 620)
    panel("ui/potion_card", 290, 380, "#5a4334")
    # Potions by offer size: a vial, a bottle, a big flask, each with its liquid and the
    # liquid's lighter surface (the SVG loader draws no clip paths, so the liquid has its own).
    flasks = [
        ("shop/potion_1", "M36 14 H52 V34 L62 52 V74 A8 8 0 0 1 54 82 H34 A8 8 0 0 1 26 74 V52 L36 34 Z",
         "M26 56 H62 V74 A8 8 0 0 1 54 82 H34 A8 8 0 0 1 26 74 Z", (26, 62, 56)),
        ("shop/potion_2", "M34 12 H54 V30 L70 48 V76 A8 8 0 0 1 62 84 H26 A8 8 0 0 1 18 76 V48 L34 30 Z",
         "M18 50 H70 V76 A8 8 0 0 1 62 84 H26 A8 8 0 0 1 18 76 Z", (18, 70, 50)),
        ("shop/potion_3", "M36 10 H52 V26 A32 32 0 1 1 36 26 Z",
         "M12.8 50 H75.2 A32 32 0 1 1 12.8 50 Z", (12.8, 75.2, 50)),
    ]
    for path, body, liquid, (left, right, level) in flasks:
        svg(path, 88, 96,
            f'<path d="{body}" fill="#f4efe2"/>'
            f'<path d="{liquid}" fill="#c04fd8"/>'
            f'<path d="M{left + 3} {level + 2} H{right - 3}" stroke="#de8cf0" stroke-width="4"/>'
            f'<path d="{body}" fill="none" {line()}/>'
            f'<rect x="33" y="4" width="22" height="12" rx="3" fill="#b07a45" {line(w=3)}/>'
            f'<path d="M{left + 8} {level + 8} V{level + 18}" stroke="#ffffff" stroke-width="4" '
            'stroke-linecap="round" opacity="0.7"/>')


# --- battle popups ----------------------------------------------------------------------------
def popups():
    # The popups' panels and button; the button is sliced by the layout (32 SVG pixels of
    # border).
    panel("ui/pause_panel", 900, 820)
    panel("ui/warning_panel", 900, 640)
    svg("ui/popup_button", 120, 120,
        f'<rect x="3" y="9" width="114" height="108" rx="28" fill="#b88a2c" {line(w=6)}/>'
        f'<rect x="3" y="3" width="114" height="100" rx="28" fill="#e8c259" {line(w=6)}/>'
        '<rect x="18" y="14" width="84" height="18" rx="9" fill="#ffffff" opacity="0.35"/>')
    # The win-streak warning's sign.
    svg("ui/streak_warning", 120, 120,
        f'<path d="M60 8 L114 106 L6 106 Z" fill="#f2735e" {line(w=6)}/>'
        '<path d="M60 40 L60 72" stroke="#ffffff" stroke-width="12" stroke-linecap="round"/>'
        '<circle cx="60" cy="90" r="7" fill="#ffffff"/>')
    # Gold beside the gem, for prices in either currency.
    svg("icons/gold", 60, 60,
        f'<circle cx="30" cy="30" r="26" fill="#f2c230" {line()}/>'
        '<circle cx="30" cy="30" r="17" fill="none" stroke="#c9961c" stroke-width="4"/>'
        '<path d="M24 21 H36 M30 21 V39 M24 39 H36" stroke="#c9961c" stroke-width="4" '
        'stroke-linecap="round"/>')


def main():
    for name, ground in GROUNDS.items():
        background(name, *ground)
    road("road1", "#d9c08c", "#b89a62")
    road("road2", "#d2b47a", "#ad8d55")
    road("road3", "#c9b08a", "#a48a62")
    road("road4", "#bfb3a0", "#968a76")
    bridge()
    tree("tree1", "#3f8f3a", "#57a84c", 44)
    tree("tree2", "#2f7a4a", "#449563", 50)
    tree("tree3", "#6e9a2f", "#86b540", 38)
    simple_maps()
    enemies()
    interface()
    shop_icons()
    popups()


if __name__ == "__main__":
    main()
