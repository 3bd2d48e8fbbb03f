#!/usr/bin/env python3
"""Draws the play scene's overlay art into assets/play/: panels, buttons, the
pause icon and the speech box of the pre-song dialog, in the style of the play
field (dark ink outlines, rounded shapes, soft vertical gradients).

Each picture is drawn at the size it is shown at on the 640-unit-wide canvas,
so nothing is stretched. Run from anywhere: python3 tools/art/make_overlay_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_play_art import INK, WHITE, Art, box, darker, disc, lighter, with_alpha  # noqa: E402
from raster import hex_color, vertical_gradient  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "play")

PANEL = hex_color("#2b2350")
BUTTON_COLORS = {
    "green": hex_color("#3ddc6a"),
    "blue": hex_color("#22a7ee"),
    "grey": hex_color("#8c8aa8"),
}


def panel(width, height, top, bottom):
    """A card with a thick ink rim, a light inner rim and a vertical gradient."""
    c = Art(width, height)
    radius = 36
    c.fill(box(0, 0, width, height, radius), INK)
    c.shade(box(8, 8, width - 16, height - 16, radius - 8), vertical_gradient(top, bottom, 8, height - 8))
    c.stroke(box(16, 16, width - 32, height - 32, radius - 16), with_alpha(WHITE, 0.18), 3)
    return c


def button(width, height, color):
    """A pill with a darker lip below, like a key that can be pressed."""
    c = Art(width, height)
    radius = (height - 8) / 2
    c.fill(box(0, 0, width, height, radius + 4), INK)
    c.fill(box(6, 10, width - 12, height - 16, radius - 2), darker(color, 0.35))
    c.shade(box(6, 6, width - 12, height - 20, radius - 4),
            vertical_gradient(lighter(color, 0.35), color, 6, height - 14))
    c.fill(box(20, 12, width - 40, 10, 5), with_alpha(WHITE, 0.35))
    return c


def pause_icon(size):
    """A round button with two bars."""
    c = Art(size, size)
    r = size / 2
    c.fill(disc(r, r, r - 1), INK)
    c.shade(disc(r, r, r - 7), vertical_gradient(lighter(PANEL, 0.45), PANEL, 6, size - 6))
    bar_w, bar_h = size * 0.14, size * 0.42
    for cx in (r - size * 0.13, r + size * 0.13):
        c.fill(box(cx - bar_w / 2, r - bar_h / 2, bar_w, bar_h, bar_w / 2), WHITE)
    return c


def speech_box(width, height):
    """A light speech card with the ink rim; the speakers' pictures sit on its top edge."""
    c = Art(width, height)
    radius = 32
    paper = hex_color("#fff8ec")
    c.fill(box(0, 0, width, height, radius), INK)
    c.shade(box(7, 7, width - 14, height - 14, radius - 7),
            vertical_gradient(paper, hex_color("#f1e4cf"), 7, height - 7))
    return c


def name_tag(width, height, color):
    c = Art(width, height)
    c.fill(box(0, 0, width, height, height / 2), INK)
    c.shade(box(5, 5, width - 10, height - 10, height / 2 - 5),
            vertical_gradient(lighter(color, 0.25), color, 5, height - 5))
    return c


def ring(size, color):
    """The frame around a speaker's picture."""
    c = Art(size, size)
    r = size / 2
    c.fill(disc(r, r, r - 1), INK)
    c.fill(disc(r, r, r - 8), color)
    c.fill(disc(r, r, r - 14), hex_color("#fff8ec"))
    return c


PICTURES = {
    "ui_panel": lambda: panel(560, 520, lighter(PANEL, 0.12), darker(PANEL, 0.25)),
    "ui_panel_small": lambda: panel(520, 360, lighter(PANEL, 0.12), darker(PANEL, 0.25)),
    "ui_button_green": lambda: button(300, 92, BUTTON_COLORS["green"]),
    "ui_button_blue": lambda: button(300, 92, BUTTON_COLORS["blue"]),
    "ui_button_grey": lambda: button(300, 92, BUTTON_COLORS["grey"]),
    "ui_button_skip": lambda: button(180, 72, BUTTON_COLORS["grey"]),
    "ui_pause": lambda: pause_icon(76),
    "ui_speech_box": lambda: speech_box(600, 250),
    "ui_name_player": lambda: name_tag(180, 48, hex_color("#22a7ee")),
    "ui_name_opponent": lambda: name_tag(180, 48, hex_color("#ff5c8a")),
    "ui_ring_player": lambda: ring(150, hex_color("#22a7ee")),
    "ui_ring_opponent": lambda: ring(150, hex_color("#ff5c8a")),
}


def main():
    only = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == "--only" else ""
    os.makedirs(OUT, exist_ok=True)
    for name, draw in PICTURES.items():
        if name.startswith(only):
            draw().write_png(os.path.join(OUT, name + ".png"))
            print("wrote", name)


if __name__ == "__main__":
    main()
