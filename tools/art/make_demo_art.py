#!/usr/bin/env python3
"""Draws the sprites of the presentation demo scene into assets/demo/.

Run from anywhere: python3 tools/art/make_demo_art.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from raster import Canvas, circle, hex_color, polygon, rounded_rect, segment, star, vertical_gradient  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "demo")

ROSE = hex_color("#ff5c8a")
GOLD = hex_color("#ffd166")
MINT = hex_color("#06d6a0")
SKY = hex_color("#4cc9f0")
INK = hex_color("#1b1e33")
WHITE = (1, 1, 1, 1)


def button():
    c = Canvas(240, 84)
    c.shade(rounded_rect(2, 2, 236, 80, 24), vertical_gradient(hex_color("#ff7aa2"), hex_color("#e63d6f"), 2, 82))
    c.stroke(rounded_rect(2, 2, 236, 80, 24), (1, 1, 1, 0.35), 2)
    return c


def panel():
    c = Canvas(64, 64)
    c.fill(rounded_rect(0, 0, 64, 64, 10), hex_color("#2b2f52"))
    return c


def row():
    c = Canvas(400, 72)
    c.fill(rounded_rect(1, 1, 398, 70, 14), hex_color("#323761"))
    c.fill(circle(36, 36, 20), GOLD)
    return c


def star_sprite():
    c = Canvas(128, 128)
    c.fill(star(64, 66, 60, 26), GOLD)
    c.stroke(star(64, 66, 60, 26), hex_color("#f4a100"), 3)
    return c


def knob():
    c = Canvas(48, 48)
    c.fill(circle(24, 24, 21), WHITE)
    c.stroke(circle(24, 24, 21), hex_color("#9aa0c8"), 3)
    return c


def bar(color):
    c = Canvas(256, 24)
    c.fill(rounded_rect(0, 0, 256, 24, 12), color)
    return c


def checkmark():
    c = Canvas(48, 48)
    c.fill(rounded_rect(2, 2, 44, 44, 10), MINT)
    for a, b in (((12, 25), (21, 34)), ((21, 34), (37, 15))):
        c.fill(lambda x, y, a=a, b=b: segment(*a, *b)(x, y) - 2.8, WHITE)
    return c


def dot():
    c = Canvas(16, 16)
    c.fill(circle(8, 8, 7), WHITE)
    return c


def note_frame(index):
    """A music note that squashes and stretches over four frames."""
    c = Canvas(96, 96)
    stretch = [1.0, 1.12, 1.0, 0.88][index]
    head_y = 70 - 6 * math.sin(index * math.pi / 2)
    c.fill(lambda x, y: math.hypot((x - 38) / 1.25, (y - head_y) * stretch) - 13, SKY)
    c.fill(rounded_rect(47, head_y - 58, 6, 58, 3), SKY)
    c.fill(polygon([(50, head_y - 58), (76, head_y - 44), (76, head_y - 32), (50, head_y - 44)]), SKY)
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    sprites = {
        "button": button(), "panel": panel(), "row": row(), "star": star_sprite(), "knob": knob(),
        "bar_back": bar(hex_color("#3a3f6b")), "bar_fill": bar(ROSE), "bar_white": bar(WHITE), "checkmark": checkmark(), "dot": dot(),
    }
    for i in range(4):
        sprites[f"note_{i}"] = note_frame(i)
    for name, canvas in sprites.items():
        canvas.write_png(os.path.join(OUT, name + ".png"))
    print(f"wrote {len(sprites)} sprites to {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
