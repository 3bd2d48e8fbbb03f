#!/usr/bin/env python3
"""Draws the battle layer's pictures into assets/rpg/battle/:

- enemy_<kind>.png (128 x 128): the field's enemies and the forest's master;
- member_<name>.png and member_<name>_down.png (96 x 128): the party's three
  battlers standing and knocked out; the standing picture is the portrait too;
- field_bg.png and boss_bg.png: the backgrounds, small gradients the layer
  stretches to the screen;
- turn_marker.png: the arrow over the battler whose turn it is.

Pure standard library through raster.py, so every run writes the same bytes.
Run: python3 tools/art/make_battle_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from raster import Canvas, circle, hex_color, polygon, rounded_rect, vertical_gradient  # noqa: E402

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


def main():
    os.makedirs(OUT, exist_ok=True)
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
