#!/usr/bin/env python3
"""Draws the battle layer's pictures into assets/rpg/battle/:

- enemy_<kind>.png (128 x 128): the field's enemies and the forest's master;
- member_<name>.png and member_<name>_down.png (96 x 128): the party's three
  battlers standing and knocked out; the standing picture is the portrait too;
- field_bg.png and boss_bg.png: the backgrounds, small gradients the layer
  stretches to the screen;
- turn_marker.png: the arrow over the battler whose turn it is;
- fx_<shape>.png with fx_<shape>.sheet.json: the skill effects' frames
  (slash, burst, rings, impact), four 96 x 96 frames side by side, drawn in
  white so each skill tints them its own colour.

Pure standard library through raster.py, so every run writes the same bytes.
Run: python3 tools/art/make_battle_art.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from raster import Canvas, circle, hex_color, polygon, rounded_rect, segment, star, vertical_gradient  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "rpg", "battle")
INK = hex_color("#201a2e")
WHITE = hex_color("#ffffff")


def disc(c, cx, cy, r, color):
    c.fill(circle(cx, cy, r), color, (cx - r, cy - r, cx + r, cy + r))


def blob(c, x, y, w, h, r, color):
    c.fill(rounded_rect(x, y, w, h, r), color, (x, y, x + w, y + h))


def shape(c, points, color):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    c.fill(polygon(points), color, (min(xs), min(ys), max(xs), max(ys)))


def eyes(c, cx, cy, gap, r, angry=False):
    for side in (-1, 1):
        disc(c, cx + side * gap, cy, r, WHITE)
        disc(c, cx + side * gap + side * 1.5, cy + 1.5, r * 0.5, INK)
        if angry:
            shape(c, [(cx + side * (gap + r + 2), cy - r - 4), (cx + side * (gap - r), cy - r + 1),
                      (cx + side * (gap - r), cy - r - 3)], INK)


def slime():
    c = Canvas(128, 128)
    blob(c, 14, 44, 100, 76, 34, hex_color("#3f9e4d"))
    blob(c, 22, 50, 84, 40, 20, hex_color("#63c46b"))
    disc(c, 40, 60, 7, hex_color("#b8f0bc", 0.8))
    eyes(c, 64, 78, 16, 8)
    return c


def bat():
    c = Canvas(128, 128)
    wing = hex_color("#5b3f86")
    shape(c, [(64, 60), (8, 30), (20, 58), (6, 78), (40, 74), (64, 84)], wing)
    shape(c, [(64, 60), (120, 30), (108, 58), (122, 78), (88, 74), (64, 84)], wing)
    disc(c, 64, 68, 24, hex_color("#7a58ad"))
    shape(c, [(48, 50), (44, 30), (58, 46)], hex_color("#7a58ad"))
    shape(c, [(80, 50), (84, 30), (70, 46)], hex_color("#7a58ad"))
    eyes(c, 64, 64, 10, 6, angry=True)
    shape(c, [(58, 80), (62, 88), (64, 80)], WHITE)
    shape(c, [(66, 80), (68, 88), (72, 80)], WHITE)
    return c


def golem():
    c = Canvas(128, 128)
    stone, dark = hex_color("#8a8f99"), hex_color("#5d626d")
    blob(c, 30, 20, 68, 56, 12, stone)
    blob(c, 14, 56, 100, 60, 14, stone)
    blob(c, 4, 62, 26, 46, 10, dark)
    blob(c, 98, 62, 26, 46, 10, dark)
    blob(c, 36, 108, 22, 18, 6, dark)
    blob(c, 70, 108, 22, 18, 6, dark)
    disc(c, 52, 46, 6, hex_color("#ffd45c"))
    disc(c, 76, 46, 6, hex_color("#ffd45c"))
    blob(c, 50, 84, 28, 6, 3, dark)
    return c


def forest_master():
    c = Canvas(128, 128)
    bark, leaf = hex_color("#6b3d2a"), hex_color("#2f6b3a")
    disc(c, 64, 40, 36, leaf)
    disc(c, 34, 54, 24, leaf)
    disc(c, 94, 54, 24, leaf)
    blob(c, 36, 50, 56, 72, 18, bark)
    shape(c, [(40, 52), (22, 14), (50, 42)], hex_color("#c8b27a"))
    shape(c, [(88, 52), (106, 14), (78, 42)], hex_color("#c8b27a"))
    disc(c, 52, 74, 8, hex_color("#ff5a4a"))
    disc(c, 76, 74, 8, hex_color("#ff5a4a"))
    blob(c, 48, 94, 32, 10, 5, INK)
    return c


MEMBERS = {
    "zuvo": ("#d9534f", "#f2c9a0", "#3b2a20"),
    "linh": ("#3ab5a0", "#f5d2b0", "#1d1d1d"),
    "khang": ("#8e6b3a", "#e8b98e", "#6b3a1e"),
}


def member(cloak, skin, hair, down):
    c = Canvas(96, 128)
    if down:
        blob(c, 8, 84, 80, 30, 14, hex_color(cloak))
        disc(c, 18, 92, 14, hex_color(skin))
        blob(c, 6, 78, 26, 12, 6, hex_color(hair))
        for dx in (-5, 5):
            shape(c, [(14 + dx, 88), (22 + dx, 96), (20 + dx, 88), (14 + dx, 96)], INK)
        return c
    blob(c, 22, 50, 52, 68, 16, hex_color(cloak))
    disc(c, 48, 36, 20, hex_color(skin))
    blob(c, 26, 12, 44, 22, 11, hex_color(hair))
    disc(c, 41, 38, 3, INK)
    disc(c, 55, 38, 3, INK)
    blob(c, 10, 58, 14, 40, 7, hex_color(cloak))
    blob(c, 72, 58, 14, 40, 7, hex_color(cloak))
    blob(c, 78, 30, 5, 70, 2, hex_color("#c9ccd6"))
    return c


def background(top, bottom, ground):
    c = Canvas(72, 128)
    c.shade(lambda x, y: -1, vertical_gradient(hex_color(top), hex_color(bottom), 0, 70))
    c.shade(lambda x, y: 70 - y, vertical_gradient(hex_color(ground), hex_color("#1e3b22"), 70, 128))
    return c


def turn_marker():
    c = Canvas(48, 40)
    shape(c, [(4, 4), (44, 4), (24, 36)], hex_color("#ffd84a"))
    return c


# The skill effects: four frames each, white with a pale blue rim so a tint
# keeps its light.
FX_FRAME = 96
FX_FRAMES = 4
RIM = hex_color("#cfe0ff")


def fx_slash(c, x0, k):
    """A crescent cut sweeping down across the frame, thinning as it goes."""
    sweep = (k + 1) / FX_FRAMES
    cx, cy = x0 + 48, 48
    outer, inner = circle(cx - 10, cy + 10, 40), circle(cx - 22 + 8 * sweep, cy + 22 - 8 * sweep, 40)
    cut = polygon([(cx - 60, cy - 60), (cx - 60 + 120 * sweep, cy - 60), (cx - 60 + 120 * sweep, cy + 60),
                   (cx - 60, cy + 60)])
    def crescent(x, y):
        return max(outer(x, y), -inner(x, y), cut(x, y))
    alpha = 1.0 if k < 3 else 0.55
    c.fill(lambda x, y: crescent(x, y) - 1.5, RIM[:3] + (alpha,), (x0, 0, x0 + FX_FRAME, FX_FRAME))
    c.fill(crescent, WHITE[:3] + (alpha,), (x0, 0, x0 + FX_FRAME, FX_FRAME))


def fx_burst(c, x0, k):
    """A star that flares out with rays, then breaks into sparks."""
    cx, cy = x0 + 48, 48
    grow = (k + 1) / FX_FRAMES
    alpha = 1.0 if k < 3 else 0.5
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        r0, r1 = 12 + 20 * grow, 22 + 24 * grow
        c.stroke(segment(cx + r0 * math.cos(a), cy + r0 * math.sin(a), cx + r1 * math.cos(a), cy + r1 * math.sin(a)),
                 WHITE[:3] + (alpha,), 4 - k * 0.6, (x0, 0, x0 + FX_FRAME, FX_FRAME))
    if k < 3:
        c.fill(star(cx, cy, 14 + 16 * grow, 6 + 6 * grow, 4, -90 + 15 * k), RIM, (x0, 0, x0 + FX_FRAME, FX_FRAME))
        c.fill(star(cx, cy, 11 + 14 * grow, 4 + 5 * grow, 4, -90 + 15 * k), WHITE, (x0, 0, x0 + FX_FRAME, FX_FRAME))


def fx_rings(c, x0, k):
    """Sound waves: rings that widen and fade, one after the other."""
    cx, cy = x0 + 48, 48
    for ring in range(3):
        r = 8 + 14 * (k + ring * 0.8)
        if r > 44:
            continue
        alpha = max(0.35, 1.0 - r / 60)
        c.stroke(circle(cx, cy, r), WHITE[:3] + (alpha,), 8 - 2 * ring, (x0, 0, x0 + FX_FRAME, FX_FRAME))
    c.fill(circle(cx, cy, max(2, 8 - 2 * k)), WHITE, (x0, 0, x0 + FX_FRAME, FX_FRAME))


def fx_impact(c, x0, k):
    """A blow from above: a flash, then shards flying out."""
    cx, cy = x0 + 48, 52
    if k == 0:
        c.fill(circle(cx, cy, 26), WHITE[:3] + (0.9,), (x0, 0, x0 + FX_FRAME, FX_FRAME))
    spread = 10 + 11 * k
    for i in range(6):
        a = math.radians(200 + i * 28)
        px, py = cx + spread * math.cos(a), cy + spread * math.sin(a) * 0.8 + 3 * k
        size = 9 - k
        c.fill(polygon([(px, py - size), (px + size * 0.8, py), (px, py + size * 0.7), (px - size * 0.8, py)]),
               WHITE[:3] + (1.0 if k < 3 else 0.6,), (x0, 0, x0 + FX_FRAME, FX_FRAME))
    c.stroke(circle(cx, cy + 8, 12 + 8 * k), RIM[:3] + (max(0.2, 0.8 - 0.2 * k),), 3, (x0, 0, x0 + FX_FRAME, FX_FRAME))


EFFECTS = {"slash": fx_slash, "burst": fx_burst, "rings": fx_rings, "impact": fx_impact}


def effect_sheet(name):
    sprites = {str(k): {"rect": [k * FX_FRAME, 0, FX_FRAME, FX_FRAME], "pivot": [0.5, 0.5], "pixelsPerUnit": 64}
               for k in range(FX_FRAMES)}
    return {"image": "rpg/battle/fx_" + name, "sprites": sprites}


def write_effects():
    for name, draw in EFFECTS.items():
        c = Canvas(FX_FRAME * FX_FRAMES, FX_FRAME)
        for k in range(FX_FRAMES):
            draw(c, k * FX_FRAME, k)
        c.write_png(os.path.join(OUT, "fx_" + name + ".png"))
        with open(os.path.join(OUT, "fx_" + name + ".sheet.json"), "w", encoding="utf-8") as out:
            json.dump(effect_sheet(name), out, indent=1)
            out.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    write_effects()
    pictures = {"enemy_slime": slime(), "enemy_bat": bat(), "enemy_golem": golem(),
                "enemy_forest_master": forest_master(), "turn_marker": turn_marker(),
                "field_bg": background("#7ec3f0", "#d6ecf7", "#5fae5a"),
                "boss_bg": background("#2a1f3d", "#6b3f5a", "#3f5a32")}
    for name, (cloak, skin, hair) in MEMBERS.items():
        pictures["member_" + name] = member(cloak, skin, hair, False)
        pictures["member_" + name + "_down"] = member(cloak, skin, hair, True)
    for name, picture in pictures.items():
        path = os.path.join(OUT, name + ".png")
        picture.write_png(path)
        print("wrote", os.path.relpath(path, os.path.join(OUT, "..", "..", "..")))


if __name__ == "__main__":
    main()
