#!/usr/bin/env python3
"""Draws the menus' art into assets/menu/: the song rows and the notice row,
tabs, stars, the favourite star, locks, arrows and the difficulty carousel,
the week panel, the singer rings, the ball skins and the store's cells, the
diamond, the record discs of the unlock screen, the rate panel and the menu
backdrop, in the style of the play screens (dark ink rims, rounded shapes,
soft vertical gradients; make_overlay_art.py).

Each picture is drawn at the size it is shown at on the 640-unit-wide canvas,
so nothing is stretched, except the backdrop, a gradient that stretches
cleanly. Pictures meant to be tinted by the game (the row card, the balls)
are drawn in light greys. Run from anywhere:
python3 tools/art/make_menu_art.py [--only PREFIX]
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_overlay_art import PANEL, button, panel  # noqa: E402
from make_play_art import INK, WHITE, Art, box, darker, disc, line, lighter, poly, starburst, with_alpha  # noqa: E402
from raster import hex_color, vertical_gradient  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "menu")

GOLD = hex_color("#ffc83d")
PINK = hex_color("#ff5c8a")
# The carousel's pill per difficulty: easy, normal, hard.
DIFFICULTY_COLORS = (hex_color("#3ddc6a"), hex_color("#ffb23e"), hex_color("#ff4d5e"))
# Ten ball skins, drawn in greys and tinted by the store.
BALLS = 10


def card(width, height):
    """The song row: a light card with the ink rim, tinted per lock state."""
    c = Art(width, height)
    radius = 30
    c.fill(box(0, 0, width, height, radius), INK)
    c.shade(box(6, 6, width - 12, height - 12, radius - 6),
            vertical_gradient(hex_color("#ffffff"), hex_color("#d9d6e8"), 6, height - 6))
    c.fill(box(18, 14, width - 36, 8, 4), with_alpha(WHITE, 0.6))
    return c


def notice(width, height):
    """The notice row: a gold ribbon with notched ends."""
    c = Art(width, height)
    inset = 26
    outline = [(0, 8), (width, 8), (width - inset, height / 2), (width, height - 8), (0, height - 8),
               (inset, height / 2)]
    c.fill(poly(outline), INK)
    inner = [(12, 14), (width - 12, 14), (width - inset - 6, height / 2), (width - 12, height - 14),
             (12, height - 14), (inset + 6, height / 2)]
    c.shade(poly(inner), vertical_gradient(lighter(GOLD, 0.25), darker(GOLD, 0.1), 14, height - 14))
    return c


def tab(width, height, on):
    """A tab header: the selected one dark with a light-blue rim (its text takes
    the game's main colour), the others lighter."""
    c = Art(width, height)
    radius = height / 2
    c.fill(box(0, 0, width, height, radius), INK)
    if on:
        c.fill(box(4, 4, width - 8, height - 8, radius - 4), hex_color("#a0ddff"))
        c.shade(box(8, 8, width - 16, height - 16, radius - 8),
                vertical_gradient(hex_color("#262a52"), hex_color("#141628"), 8, height - 8))
    else:
        c.shade(box(5, 5, width - 10, height - 10, radius - 5),
                vertical_gradient(lighter(PANEL, 0.3), lighter(PANEL, 0.1), 5, height - 5))
    return c


def star_icon(size, on):
    c = Art(size, size)
    r = size / 2
    c.fill(starburst(r, r, r - 1, r * 0.45, 5, -90), INK)
    fill = GOLD if on else hex_color("#5a5478")
    c.shade(starburst(r, r + 1, r - 6, r * 0.45 - 3, 5, -90),
            vertical_gradient(lighter(fill, 0.35), fill, 4, size - 4))
    return c


def heart(size, on):
    """The favourite mark: a heart, filled pink when the song is a favourite."""
    c = Art(size, size)
    s = size / 48

    def shape(x, y, grow):
        left = math.hypot(x - 16 * s, y - 17 * s) - (11 * s + grow)
        right = math.hypot(x - 32 * s, y - 17 * s) - (11 * s + grow)
        tip = poly([(5 * s - grow, 21 * s), (43 * s + grow, 21 * s), (24 * s, 43 * s + grow)])
        return min(left, right, tip(x, y))

    c.fill(lambda x, y: shape(x, y, 3), INK, (0, 0, size, size))
    fill = PINK if on else hex_color("#5a5478")
    c.shade(lambda x, y: shape(x, y, -1), vertical_gradient(lighter(fill, 0.3), fill, 0, size), (0, 0, size, size))
    return c


def padlock(size):
    c = Art(size, size)
    s = size / 64
    c.stroke(box(18 * s, 6 * s, 28 * s, 34 * s, 14 * s), INK, 10 * s)
    c.stroke(box(18 * s, 6 * s, 28 * s, 34 * s, 14 * s), hex_color("#c9c4de"), 4 * s)
    c.fill(box(8 * s, 26 * s, 48 * s, 34 * s, 8 * s), INK)
    c.shade(box(12 * s, 30 * s, 40 * s, 26 * s, 5 * s), vertical_gradient(GOLD, darker(GOLD, 0.2), 30 * s, 56 * s))
    c.fill(disc(32 * s, 41 * s, 4 * s), INK)
    c.fill(box(30 * s, 42 * s, 4 * s, 9 * s, 2 * s), INK)
    return c


def arrow_button(size, pointing_left):
    c = Art(size, size)
    r = size / 2
    c.fill(disc(r, r, r - 1), INK)
    c.shade(disc(r, r, r - 6), vertical_gradient(lighter(PANEL, 0.5), lighter(PANEL, 0.15), 6, size - 6))
    d = -1 if pointing_left else 1
    c.fill(poly([(r - d * size * 0.14, r - size * 0.2), (r + d * size * 0.2, r), (r - d * size * 0.14, r + size * 0.2)]),
           WHITE)
    return c


def pill(width, height, color):
    c = Art(width, height)
    radius = height / 2
    c.fill(box(0, 0, width, height, radius), INK)
    c.shade(box(5, 5, width - 10, height - 10, radius - 5), vertical_gradient(lighter(color, 0.3), color, 5, height - 5))
    c.fill(box(radius, 9, width - 2 * radius, 6, 3), with_alpha(WHITE, 0.35))
    return c


def singer_ring(size, color):
    """The frame of a singer's icon on a row; the chosen singer's ring is lit."""
    c = Art(size, size)
    r = size / 2
    c.fill(disc(r, r, r - 1), INK)
    c.fill(disc(r, r, r - 6), color)
    c.fill(disc(r, r, r - 11), hex_color("#2f2a55"))
    return c


def selection_mark(size):
    """A glowing ring laid over the chosen singer."""
    c = Art(size, size)
    r = size / 2
    c.stroke(disc(r, r, r - 5), with_alpha(GOLD, 0.35), 10)
    c.stroke(disc(r, r, r - 5), GOLD, 4)
    return c


def round_icon_button(size, draw_symbol):
    """A round dark button with a symbol: the hub's settings, store and rate buttons."""
    c = Art(size, size)
    r = size / 2
    c.fill(disc(r, r, r - 1), INK)
    c.shade(disc(r, r, r - 5), vertical_gradient(lighter(PANEL, 0.5), lighter(PANEL, 0.15), 5, size - 5))
    draw_symbol(c, r)
    return c


def gear_symbol(c, r):
    teeth = [(r + r * 0.62 * math.cos(math.radians(a)), r + r * 0.62 * math.sin(math.radians(a))) for a in range(0, 360, 45)]
    for x, y in teeth:
        c.fill(disc(x, y, r * 0.16), WHITE)
    c.fill(disc(r, r, r * 0.5), WHITE)
    c.fill(disc(r, r, r * 0.22), lighter(PANEL, 0.3))


def star_symbol(c, r):
    c.fill(starburst(r, r + 1, r * 0.58, r * 0.25, 5, -90), GOLD)


def ball_symbol(c, r):
    c.shade(disc(r, r, r * 0.52), vertical_gradient(lighter(PINK, 0.4), PINK, r * 0.5, r * 1.5))
    c.fill(disc(r * 0.82, r * 0.8, r * 0.14), with_alpha(WHITE, 0.8))


def unknown_singer(size):
    """Stands in for a song's singer when the song has no icon: a grey silhouette."""
    c = Art(size, size)
    r = size / 2
    shade = hex_color("#8c8aa8")
    c.fill(disc(r, r * 0.78, r * 0.36), shade)
    c.fill(lambda x, y: max(math.hypot((x - r) / (r * 0.72), (y - size) / (r * 0.62)) - 1, r * 1.2 - y) * r * 0.6,
           shade, (0, r, size, size))
    return c


def ball(size, pattern):
    """Ball skin `pattern`: a shaded sphere with its own pattern, in greys."""
    c = Art(size, size)
    r = size / 2
    c.fill(disc(r, r, r - 1), INK)
    c.shade(disc(r, r, r - 5), lambda x, y: mix_grey(1.0 - 0.45 * ((x - r * 0.6) ** 2 + (y - r * 0.6) ** 2) ** 0.5 / size))
    shade = with_alpha(hex_color("#5b5870"), 0.75)
    if pattern == 1:
        for k in (-1, 0, 1):
            c.fill(box(8, r - 6 + k * 22, size - 16, 8, 4), shade)
    elif pattern == 2:
        c.fill(starburst(r, r, r * 0.55, r * 0.25, 5, -90), shade)
    elif pattern == 3:
        for angle in range(0, 360, 60):
            c.fill(disc(r + r * 0.5 * math.cos(math.radians(angle)), r + r * 0.5 * math.sin(math.radians(angle)), 7), shade)
        c.fill(disc(r, r, 9), shade)
    elif pattern == 4:
        c.stroke(disc(r, r, r * 0.55), shade, 7)
    elif pattern == 5:
        c.fill(line(r * 0.35, r * 0.35, r * 1.65, r * 1.65, 9), shade)
        c.fill(line(r * 1.65, r * 0.35, r * 0.35, r * 1.65, 9), shade)
    elif pattern == 6:
        c.fill(poly([(r, r * 0.35), (r * 1.55, r), (r, r * 1.65), (r * 0.45, r)]), shade)
    elif pattern == 7:
        for k in range(4):
            c.stroke(disc(r, r, 8 + k * 9), shade, 3)
    elif pattern == 8:
        c.fill(lambda x, y: (y - r) - 10 * math.sin((x - r) / 7.0) if abs(y - r) < 16 else 1, shade, (4, r - 20, size - 4, r + 20))
    elif pattern == 9:
        rng = random.Random(9)
        for _ in range(14):
            c.fill(disc(rng.uniform(r * 0.4, r * 1.6), rng.uniform(r * 0.4, r * 1.6), rng.uniform(3, 6)), shade)
    c.fill(disc(r * 0.68, r * 0.62, r * 0.18), with_alpha(WHITE, 0.75))
    return c


def mix_grey(value):
    v = max(0.0, min(1.0, value))
    return (v, v, v, 1.0)


def ball_cell(width, height):
    """A store cell: a small card under the ball."""
    return panel(width, height, lighter(PANEL, 0.2), darker(PANEL, 0.15))


def diamond(size):
    c = Art(size, size)
    s = size / 48
    outline = [(12 * s, 6 * s), (36 * s, 6 * s), (46 * s, 18 * s), (24 * s, 44 * s), (2 * s, 18 * s)]
    c.fill(poly(outline), INK)
    inner = [(14 * s, 10 * s), (34 * s, 10 * s), (41 * s, 18 * s), (24 * s, 38 * s), (7 * s, 18 * s)]
    c.shade(poly(inner), vertical_gradient(hex_color("#bdf4ff"), hex_color("#22a7ee"), 10 * s, 38 * s))
    c.fill(poly([(14 * s, 10 * s), (20 * s, 10 * s), (14 * s, 18 * s), (8 * s, 18 * s)]), with_alpha(WHITE, 0.6))
    return c


def record_disc(size, label):
    """A record for the unlock screen, its label in the song's colour."""
    c = Art(size, size)
    r = size / 2
    c.fill(disc(r, r, r - 1), INK)
    c.fill(disc(r, r, r - 5), hex_color("#1d1b2e"))
    for k in range(6):
        c.stroke(disc(r, r, r * 0.45 + k * r * 0.08), with_alpha(WHITE, 0.07), 2)
    c.shade(disc(r, r, r * 0.36), vertical_gradient(lighter(label, 0.3), label, r * 0.64, r * 1.36))
    c.fill(disc(r, r, r * 0.07), INK)
    c.fill(poly([(r * 0.55, r * 0.3), (r * 0.8, r * 0.2), (r * 0.7, r * 0.45)]), with_alpha(WHITE, 0.25))
    return c


def rate_panel(width, height):
    """The rate prompt's card with three gold stars on its top edge."""
    c = panel(width, height, lighter(PANEL, 0.12), darker(PANEL, 0.25))
    for k, (dx, dy, size) in enumerate(((-90, 56, 56), (0, 44, 72), (90, 56, 56))):
        cx, cy = width / 2 + dx, dy
        c.fill(starburst(cx, cy, size / 2, size * 0.22, 5, -90), INK)
        c.shade(starburst(cx, cy + 1, size / 2 - 5, size * 0.22 - 3, 5, -90),
                vertical_gradient(lighter(GOLD, 0.35), GOLD, cy - size / 2, cy + size / 2))
    return c


def backdrop(width, height):
    """The menus' backdrop: a deep violet gradient with faint notes."""
    c = Art(width, height)
    c.shade(box(0, 0, width, height, 0), vertical_gradient(hex_color("#1c1840"), hex_color("#3a1f55"), 0, height))
    rng = random.Random(17)
    for _ in range(18):
        x, y, s = rng.uniform(0, width), rng.uniform(0, height), rng.uniform(16, 32)
        faint = with_alpha(WHITE, rng.uniform(0.04, 0.1))
        c.fill(disc(x, y, s * 0.6), faint)
        c.fill(box(x + s * 0.45, y - s * 2.2, s * 0.22, s * 2.2, 1), faint)
    return c


PICTURES = {
    "row_card": lambda: card(600, 380),
    "notice_row": lambda: notice(600, 110),
    "tab_on": lambda: tab(142, 60, True),
    "tab_off": lambda: tab(142, 60, False),
    "star_on": lambda: star_icon(44, True),
    "star_off": lambda: star_icon(44, False),
    "heart_on": lambda: heart(56, True),
    "heart_off": lambda: heart(56, False),
    "lock": lambda: padlock(64),
    "lock_small": lambda: padlock(44),
    "arrow_left": lambda: arrow_button(72, True),
    "arrow_right": lambda: arrow_button(72, False),
    "difficulty_easy": lambda: pill(200, 64, DIFFICULTY_COLORS[0]),
    "difficulty_normal": lambda: pill(200, 64, DIFFICULTY_COLORS[1]),
    "difficulty_hard": lambda: pill(200, 64, DIFFICULTY_COLORS[2]),
    "difficulty_easy_small": lambda: pill(150, 56, DIFFICULTY_COLORS[0]),
    "difficulty_normal_small": lambda: pill(150, 56, DIFFICULTY_COLORS[1]),
    "difficulty_hard_small": lambda: pill(150, 56, DIFFICULTY_COLORS[2]),
    "arrow_left_small": lambda: arrow_button(52, True),
    "arrow_right_small": lambda: arrow_button(52, False),
    "week_panel": lambda: panel(580, 660, lighter(PANEL, 0.12), darker(PANEL, 0.25)),
    "settings_panel": lambda: panel(580, 760, lighter(PANEL, 0.12), darker(PANEL, 0.25)),
    "store_panel": lambda: panel(600, 760, lighter(PANEL, 0.12), darker(PANEL, 0.25)),
    "confirm_panel": lambda: panel(560, 420, lighter(PANEL, 0.12), darker(PANEL, 0.25)),
    "rate_panel": lambda: rate_panel(560, 460),
    "singer_ring": lambda: singer_ring(112, hex_color("#8c8aa8")),
    "singer_selected": lambda: selection_mark(124),
    "singer_unknown": lambda: unknown_singer(84),
    "ball_cell": lambda: ball_cell(120, 170),
    "diamond": lambda: diamond(48),
    "search_field": lambda: pill(440, 68, hex_color("#f4f2fb")),
    "button_wide_pink": lambda: button(420, 104, PINK),
    "button_wide_blue": lambda: button(420, 104, hex_color("#22a7ee")),
    "button_small_green": lambda: button(220, 80, hex_color("#3ddc6a")),
    "button_small_blue": lambda: button(220, 80, hex_color("#22a7ee")),
    "backdrop": lambda: backdrop(360, 640),
    "icon_settings": lambda: round_icon_button(60, gear_symbol),
    "icon_rate": lambda: round_icon_button(60, star_symbol),
    "icon_store": lambda: round_icon_button(60, ball_symbol),
}
for _ball in range(BALLS):
    PICTURES["ball_%d" % _ball] = lambda pattern=_ball: ball(96, pattern)
for _k, _label in enumerate(("#ff5c8a", "#22d3ee", "#3ddc6a", "#ffb23e")):
    PICTURES["disc_%d" % _k] = lambda color=hex_color(_label): record_disc(220, color)


def main():
    only = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == "--only" else ""
    os.makedirs(OUT, exist_ok=True)
    written = 0
    for name, draw in PICTURES.items():
        if name.startswith(only):
            draw().write_png(os.path.join(OUT, name + ".png"))
            written += 1
    print(f"wrote {written} pictures to {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
