#!/usr/bin/env python3
"""Draws the play-field sprites of the rhythm battle into assets/play/.

Tiles, long-tile bodies and tails per lane (player and muted opponent tint),
the tap-line keys (idle and lit), a hit-burst flip-book, the health bar with
its two faces, and the stage backgrounds (one per song of weeks 0 and 1, one
per later story week). 100 pixels per unit.

Run from anywhere: python3 tools/art/make_play_art.py [--only PREFIX]
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from raster import Canvas, circle, hex_color, polygon, rounded_rect, segment, star, vertical_gradient  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "play")

# Lanes left to right: the arrow's direction and its colour.
LANES = [
    ("left", hex_color("#b45cff")),
    ("down", hex_color("#22d3ee")),
    ("up", hex_color("#3ddc6a")),
    ("right", hex_color("#ff4d5e")),
]
# Degrees clockwise from an arrow pointing up (image y grows downwards).
ROTATION = {"up": 0, "right": 90, "down": 180, "left": 270}

WHITE = (1, 1, 1, 1)
INK = hex_color("#151726")
TILE = 128


# ---------------------------------------------------------------- helpers

def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def with_alpha(color, alpha):
    return color[:3] + (alpha,)


def lighter(color, t):
    return mix(color, WHITE, t)


def darker(color, t):
    return mix(color, (0, 0, 0, color[3]), t)[:3] + (color[3],)


def opponent_tint(color):
    """Muted: half-way to grey, a little darker, so the player's tiles stand out."""
    grey = sum(color[:3]) / 3
    muted = tuple(c + (grey - c) * 0.6 for c in color[:3])
    return tuple(c * 0.72 for c in muted) + (color[3],)


# Shapes carry the box they fit in, so a small shape on a big stage only
# visits its own pixels (the rasteriser visits every pixel of an unbounded one).

def bounded(sdf, x0, y0, x1, y1):
    sdf.bounds = (x0, y0, x1, y1)
    return sdf


def bounds_of(sdf):
    return getattr(sdf, "bounds", None)


def expanded(bounds, amount):
    if bounds is None:
        return None
    x0, y0, x1, y1 = bounds
    return (x0 - amount, y0 - amount, x1 + amount, y1 + amount)


class Art(Canvas):
    def shade(self, sdf, paint, bounds=None):
        super().shade(sdf, paint, bounds or bounds_of(sdf))

    def stroke(self, sdf, color, width, bounds=None):
        outline = lambda x, y: abs(sdf(x, y)) - width / 2  # noqa: E731
        self.fill(outline, color, bounds or expanded(bounds_of(sdf), width))


def disc(cx, cy, r):
    return bounded(circle(cx, cy, r), cx - r, cy - r, cx + r, cy + r)


def box(x0, y0, w, h, radius):
    return bounded(rounded_rect(x0, y0, w, h, radius), x0, y0, x0 + w, y0 + h)


def poly(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return bounded(polygon(points), min(xs), min(ys), max(xs), max(ys))


def starburst(cx, cy, outer, inner, points, rotation):
    return bounded(star(cx, cy, outer, inner, points, rotation), cx - outer, cy - outer, cx + outer, cy + outer)


def line(ax, ay, bx, by, width):
    sdf = segment(ax, ay, bx, by)
    return bounded(lambda x, y: sdf(x, y) - width / 2, min(ax, bx) - width, min(ay, by) - width,
                   max(ax, bx) + width, max(ay, by) + width)


def rotated(sdf, degrees, cx, cy):
    """The shape turned clockwise about (cx, cy)."""
    a = math.radians(degrees)
    ca, sa = math.cos(a), math.sin(a)

    def turned(x, y):
        dx, dy = x - cx, y - cy
        return sdf(cx + dx * ca + dy * sa, cy - dx * sa + dy * ca)

    inner = bounds_of(sdf)
    if inner is None:
        return turned
    corners = [(x, y) for x in (inner[0], inner[2]) for y in (inner[1], inner[3])]
    turned_corners = [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in corners]
    return bounded(turned, min(p[0] for p in turned_corners), min(p[1] for p in turned_corners),
                   max(p[0] for p in turned_corners), max(p[1] for p in turned_corners))


def grown(sdf, amount):
    """The shape with its edge moved out by `amount` pixels (rounds corners)."""
    moved = lambda x, y: sdf(x, y) - amount  # noqa: E731
    inner = bounds_of(sdf)
    return bounded(moved, *expanded(inner, max(amount, 0))) if inner else moved


def radial_paint(inner, outer, cx, cy, radius):
    def paint(x, y):
        t = min(1.0, math.hypot(x - cx, y - cy) / radius)
        return mix(inner, outer, t)

    return paint


def glow(canvas, sdf, color, width, strength=0.8):
    """A soft halo outside a shape, fading over `width` pixels."""
    def paint(x, y):
        d = max(0.0, sdf(x, y))
        return with_alpha(color, strength * (1 - d / width) ** 2)

    canvas.shade(lambda x, y: sdf(x, y) - width, paint, expanded(bounds_of(sdf), width))


# ---------------------------------------------------------------- arrows

def arrow_core(scale=1.0):
    """An upward arrow centred in a tile; grow it to round its corners."""
    s = scale
    c = TILE / 2
    pts = [(0, -40), (38, 0), (15, 0), (15, 38), (-15, 38), (-15, 0), (-38, 0)]
    return poly([(c + x * s, c + 4 * s + y * s) for x, y in pts])


def arrow(direction, scale=1.0, rounding=9):
    return rotated(grown(arrow_core(scale), rounding * scale), ROTATION[direction], TILE / 2, TILE / 2)


def tile(direction, color):
    """A rounded arrow gem: dark rim, lane-colour body, lit facet and a shine line."""
    c = Art(TILE, TILE)
    shape = arrow(direction)
    c.fill(grown(shape, 4), with_alpha(INK, 0.9))
    c.shade(shape, vertical_gradient(lighter(color, 0.25), darker(color, 0.3), 14, 114))
    facet = arrow(direction, 0.62, 7)
    c.shade(facet, vertical_gradient(lighter(color, 0.6), lighter(color, 0.15), 30, 100))
    c.stroke(shape, with_alpha(lighter(color, 0.7), 0.8), 2)
    c.fill(disc(46, 40, 7), (1, 1, 1, 0.75))
    return c


HOLD_WIDTH = 56
BAR = 40  # width of the coloured bar inside the sprite


def hold_body(color):
    """A vertical bar, the same on every row so it stretches without seams."""
    c = Art(HOLD_WIDTH, 64)
    x0 = (HOLD_WIDTH - BAR) / 2
    c.fill(box(x0 - 4, -20, BAR + 8, 104, 4), with_alpha(INK, 0.9))

    def paint(x, y):
        t = abs(x - HOLD_WIDTH / 2) / (BAR / 2)
        return mix(lighter(color, 0.35), darker(color, 0.25), t * t)

    c.shade(box(x0, -20, BAR, 104, 2), paint)
    c.fill(box(x0 + 9, -20, 5, 104, 2), (1, 1, 1, 0.45))
    return c


def hold_end(color):
    """The tail of a long tile: the bar's far end, rounded at the top, open at the bottom."""
    c = Art(HOLD_WIDTH, 48)
    x0 = (HOLD_WIDTH - BAR) / 2
    c.fill(box(x0 - 4, 2, BAR + 8, 80, (BAR + 8) / 2), with_alpha(INK, 0.9))

    def paint(x, y):
        t = abs(x - HOLD_WIDTH / 2) / (BAR / 2)
        return mix(lighter(color, 0.35), darker(color, 0.25), min(1.0, t * t))

    c.shade(box(x0, 6, BAR, 80, BAR / 2), paint)
    c.fill(box(x0 + 9, 16, 5, 80, 2), (1, 1, 1, 0.45))
    return c


KEY_IDLE = hex_color("#8793b0")


def key(direction, color, pressed):
    """A tap-line key: an outlined arrow; lit when pressed (filled, glowing, slightly smaller)."""
    c = Art(TILE, TILE)
    if not pressed:
        shape = arrow(direction)
        c.fill(shape, with_alpha(INK, 0.45))
        c.stroke(grown(shape, -1), with_alpha(INK, 0.8), 10)
        c.stroke(grown(shape, -1), KEY_IDLE, 5)
        c.stroke(grown(shape, -7), with_alpha(lighter(KEY_IDLE, 0.4), 0.5), 1.5)
        return c
    shape = arrow(direction, 0.92)
    glow(c, shape, lighter(color, 0.3), 14, 0.7)
    c.shade(shape, vertical_gradient(lighter(color, 0.55), color, 14, 114))
    c.stroke(grown(shape, -1), WHITE, 5)
    c.fill(arrow(direction, 0.5, 6), with_alpha(WHITE, 0.55))
    return c


# ---------------------------------------------------------------- hit burst

BURST = 192
BURST_FRAMES = 6


def hit_burst(frame):
    """White (tinted per lane in the game): a ring and star that grow and fade out."""
    c = Art(BURST, BURST)
    t = (frame + 0.5) / BURST_FRAMES
    fade = 1 - t ** 1.6
    cx = cy = BURST / 2
    ring_r = 26 + 58 * math.sqrt(t)
    c.stroke(disc(cx, cy, ring_r), with_alpha(WHITE, 0.95 * fade), 3 + 14 * (1 - t))
    outer = 30 + 60 * t
    spikes = starburst(cx, cy, outer, outer * 0.32, points=8, rotation=-90 + 20 * t)
    glow(c, spikes, WHITE, 10, 0.5 * fade)
    c.fill(spikes, with_alpha(WHITE, 0.9 * fade))
    c.fill(disc(cx, cy, 18 * (1 - t) + 2), with_alpha(WHITE, fade))
    for i in range(10):
        a = math.radians(i * 36 + 18)
        d = 34 + 58 * t + (i % 2) * 8
        c.fill(disc(cx + d * math.cos(a), cy + d * math.sin(a), 5 * (1 - t) + 1.5), with_alpha(WHITE, fade))
    return c


# ---------------------------------------------------------------- health bar and faces

BAR_W, BAR_H = 512, 40


def health_back():
    """White inside a dark frame; the game tints the inside (the opponent's share)."""
    c = Art(BAR_W, BAR_H)
    c.fill(box(0, 0, BAR_W, BAR_H, BAR_H / 2), INK)
    c.fill(box(6, 6, BAR_W - 12, BAR_H - 12, (BAR_H - 12) / 2), WHITE)
    return c


def health_fill():
    """Plain white, the size of the frame's inside, for a horizontal fill."""
    c = Art(BAR_W - 12, BAR_H - 12)
    c.fill(box(0, 0, BAR_W - 12, BAR_H - 12, (BAR_H - 12) / 2), WHITE)
    return c


FACE = 128


def face(hair, losing):
    """A round placeholder face; the losing one has cross eyes and a frown."""
    c = Art(FACE, FACE)
    cx, cy = FACE / 2, FACE / 2 + 4
    skin = hex_color("#ffd9b8")
    c.fill(disc(cx, cy, 52), INK)
    c.shade(disc(cx, cy, 47), radial_paint(lighter(skin, 0.3), darker(skin, 0.12), cx - 12, cy - 14, 60))
    head = disc(cx, cy, 48)
    cap = lambda x, y: max(head(x, y), y - (cy - 14))  # noqa: E731
    c.shade(cap, vertical_gradient(lighter(hair, 0.2), darker(hair, 0.2), cy - 48, cy - 14))
    c.fill(box(cx - 58, cy - 22, 116, 12, 6), darker(hair, 0.3))
    for ex in (cx - 18, cx + 18):
        if losing:
            for dx in (-1, 1):
                c.fill(line(ex - 7, cy + 2 - 7 * dx, ex + 7, cy + 2 + 7 * dx, 5), INK)
        else:
            c.fill(disc(ex, cy + 2, 7), INK)
            c.fill(disc(ex + 2.5, cy - 0.5, 2.5), WHITE)
    if losing:
        frown = disc(cx, cy + 40, 16)
        c.stroke(lambda x, y: max(frown(x, y), y - (cy + 30)), INK, 4)
    else:
        smile = disc(cx, cy + 12, 16)
        c.stroke(lambda x, y: max(smile(x, y), (cy + 18) - y), INK, 4)
    c.fill(disc(cx - 32, cy + 16, 7), with_alpha(hex_color("#ff7a8a"), 0.5))
    c.fill(disc(cx + 32, cy + 16, 7), with_alpha(hex_color("#ff7a8a"), 0.5))
    return c


# ---------------------------------------------------------------- stages

# A stage is drawn for a 9:16 portrait screen, 720 x 1280; its scenery goes
# on STAGE_MARGIN pixels to each side so that wider screens (tablets,
# landscape up to 21:9, with the camera's focus moving the stage) see no
# strips. The drawing functions keep the portrait centre at x 0..STAGE_W and
# draw the sides with a random generator of their own, so the centre stays
# as it was drawn for portrait.
STAGE_W, STAGE_H = 720, 1280
STAGE_MARGIN = 1080
LEFT, RIGHT = -STAGE_MARGIN, STAGE_W + STAGE_MARGIN
FULL_W = RIGHT - LEFT


class StageArt(Art):
    """A stage picture whose drawing coordinates run from LEFT to RIGHT."""

    def __init__(self):
        super().__init__(FULL_W, STAGE_H)

    def shade(self, sdf, paint, bounds=None):
        bounds = bounds or bounds_of(sdf)
        m = STAGE_MARGIN
        moved = None if bounds is None else (bounds[0] + m, bounds[1], bounds[2] + m, bounds[3])
        Canvas.shade(self, lambda x, y: sdf(x - m, y), lambda x, y: paint(x - m, y), moved)


def side_spans():
    """The two strips beside the portrait centre, as (x0, x1)."""
    return ((LEFT, 0), (STAGE_W, RIGHT))


def floor(c, top, near, far):
    c.shade(box(LEFT - 10, top, FULL_W + 20, STAGE_H - top + 10, 0), vertical_gradient(far, near, top, STAGE_H))


def stage_sky(top, bottom, until):
    """A stage canvas whose sky runs from `top` down to `bottom` at y = `until`."""
    c = StageArt()
    c.shade(box(LEFT, 0, FULL_W, STAGE_H, 0), vertical_gradient(hex_color(top), hex_color(bottom), 0, until))
    return c


def lit_disc(c, x, y, r, halo, core, reach, strength):
    """A sun, moon or lamp: a disc in `core` inside a soft glow of `halo`."""
    glow(c, disc(x, y, r), hex_color(halo), reach, strength)
    c.fill(disc(x, y, r), hex_color(core))


def stars(c, rng, count, x0, x1, bottom, largest):
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(0, bottom)
        c.fill(disc(x, y, rng.uniform(0.8, largest)), (1, 1, 1, rng.uniform(0.3, 0.9)))


def side_stars(c, rng, per_side, bottom, largest):
    for x0, x1 in side_spans():
        stars(c, rng, per_side, x0, x1, bottom, largest)


def row_of(c, rng, draw, first_x, widths):
    """Buildings side by side: the centre's row as it was, then the sides', each with `draw(c, rng, x, w)`."""
    x = first_x
    while x < STAGE_W:
        w = rng.randint(*widths)
        draw(c, rng, x, w)
        x += w
    return x


def side_rows(c, rng, draw, first_x, centre_end, widths):
    x = centre_end
    while x < RIGHT:
        w = rng.randint(*widths)
        draw(c, rng, x, w)
        x += w
    x = first_x
    while x > LEFT:
        w = rng.randint(*widths)
        x -= w
        draw(c, rng, x, w)


def night_house(c, rng, x, w):
    """One house of the night street, w wide from x, with its lit and dark windows."""
    h = rng.randint(260, 520)
    top = 880 - h
    shade = hex_color(rng.choice(["#1c1636", "#221a40", "#181230"]))
    c.fill(box(x, top, w - 6, h + 20, 4), shade)
    c.fill(poly([(x - 8, top + 2), (x + (w - 6) / 2, top - 34), (x + w + 2, top + 2)]), darker(shade, 0.3))
    for wy in range(int(top) + 30, 830, 56):
        for wx in range(int(x) + 16, int(x + w) - 30, 34):
            if rng.random() < 0.55:
                lit = hex_color(rng.choice(["#ffcf6e", "#ffb347", "#ffe29a"]))
                glow(c, box(wx, wy, 18, 26, 3), lit, 10, 0.25)
                c.fill(box(wx, wy, 18, 26, 3), lit)
            else:
                c.fill(box(wx, wy, 18, 26, 3), hex_color("#2e2650"))


def street_lamp(c, lx):
    c.fill(box(lx - 5, 610, 10, 270, 4), hex_color("#0e0c1c"))
    c.fill(box(lx - 30, 600, 60, 12, 6), hex_color("#0e0c1c"))
    glow(c, disc(lx, 622, 14), hex_color("#ffd27a"), 90, 0.45)
    c.fill(disc(lx, 622, 12), hex_color("#fff0c0"))
    c.shade(poly([(lx - 12, 630), (lx + 12, 630), (lx + 110, 1000), (lx - 110, 1000)]),
            lambda x, y: with_alpha(hex_color("#ffd27a"), 0.16 * max(0.0, 1 - (y - 630) / 370)))


def night_street():
    """Phố đêm: a violet night, a moon, houses with lit windows, lamps over a wet street."""
    rng = random.Random(7)
    sides = random.Random(70)
    c = stage_sky("#0b0a24", "#3b1f5c", 900)
    stars(c, rng, 70, 0, STAGE_W, 560, 2.0)
    side_stars(c, sides, 105, 560, 2.0)
    lit_disc(c, 560, 170, 60, "#fff4c2", "#fff1c9", 70, 0.35)
    end = row_of(c, rng, night_house, -20, (90, 150))
    side_rows(c, sides, night_house, -20, end, (90, 150))
    floor(c, 880, hex_color("#2a2342"), hex_color("#14112a"))
    c.fill(box(LEFT, 872, FULL_W, 16, 0), hex_color("#3d3460"))
    for lx in (110, 610, -390, -890, 1110, 1610):
        street_lamp(c, lx)
    for i in range(-12, 21):
        c.fill(box(i * 90 + 10, 1090, 50, 10, 5), with_alpha(hex_color("#c9b8ff"), 0.25))
    return c


def park_tree(c, rng, tx, ty, r, leaf_colors):
    c.fill(box(tx - 14, ty, 28, 900 - ty, 10), hex_color("#5b3a24"))
    for k in range(9):
        a = k * 2 * math.pi / 9
        bx, by = tx + r * 0.55 * math.cos(a), ty - r * 0.25 + r * 0.4 * math.sin(a)
        c.fill(disc(bx, by, r * 0.55), darker(rng.choice(leaf_colors), 0.1))
    c.fill(disc(tx - r * 0.15, ty - r * 0.35, r * 0.5), lighter(rng.choice(leaf_colors), 0.15))


def park_bench(c, x):
    c.fill(box(x, 930, 200, 16, 6), hex_color("#6b4226"))
    c.fill(box(x, 890, 200, 14, 6), hex_color("#7d4f2e"))
    for bx in (x + 16, x + 172):
        c.fill(box(bx, 940, 12, 50, 4), hex_color("#3b2616"))


def falling_leaves(c, rng, count, x0, x1, leaf_colors):
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(0, STAGE_H)
        angle = rng.uniform(0, 180)
        leaf = rotated(bounded(lambda px, py, x=x, y=y: math.hypot((px - x) / 2.1, py - y) - 4.5,
                               x - 10, y - 5, x + 10, y + 5), angle, x, y)
        c.fill(leaf, rng.choice(leaf_colors))


def autumn_park():
    """Mùa thu Hà Nội: a warm evening sky, round golden trees, a lake, a bench and falling leaves."""
    rng = random.Random(11)
    sides = random.Random(110)
    c = stage_sky("#f7b267", "#fde4b8", 760)
    lit_disc(c, 330, 300, 64, "#fff3d6", "#fff6e0", 110, 0.5)
    c.fill(lambda x, y: y - (700 + 30 * math.sin(x / 110)), hex_color("#d98e5b"), (LEFT, 660, RIGHT, 770))
    c.shade(box(LEFT - 10, 760, FULL_W + 20, 140, 0),
            vertical_gradient(hex_color("#8fb8c9"), hex_color("#6a97ad"), 760, 900))
    for i in range(-10, 16):
        c.fill(box(60 + i * 110, 790 + (i % 3) * 30, 70, 4, 2), with_alpha(WHITE, 0.35))
    floor(c, 880, hex_color("#9c6b3a"), hex_color("#c98f4e"))
    leaf_colors = [hex_color(h) for h in ("#e85d2a", "#f29e38", "#f6c453", "#c74424")]
    for tx, ty, r in ((90, 430, 150), (640, 380, 170), (380, 560, 110)):
        park_tree(c, rng, tx, ty, r, leaf_colors)
    for tx, ty, r in ((-260, 470, 140), (-620, 400, 165), (-960, 520, 120),
                      (990, 450, 150), (1330, 390, 170), (1680, 500, 130)):
        park_tree(c, sides, tx, ty, r, leaf_colors)
    for x in (470, -760, 1460):
        park_bench(c, x)
    falling_leaves(c, rng, 46, 0, STAGE_W, leaf_colors)
    for x0, x1 in side_spans():
        falling_leaves(c, sides, 69, x0, x1, leaf_colors)
    c.fill(box(LEFT, 1060, FULL_W, 220, 0), with_alpha(hex_color("#7a4a24"), 0.35))
    return c


def studio_speaker(c, sx):
    c.fill(box(sx, 560, 120, 330, 14), hex_color("#15182b"))
    c.fill(disc(sx + 60, 650, 36), hex_color("#2c3150"))
    c.fill(disc(sx + 60, 650, 16), hex_color("#0b0d18"))
    c.fill(disc(sx + 60, 790, 48), hex_color("#2c3150"))
    c.fill(disc(sx + 60, 790, 22), hex_color("#0b0d18"))


def starter_studio():
    """The tutorial's studio: a lit wall with foam panels, a window, two speakers and a mixing desk."""
    c = stage_sky("#2b3a67", "#4b5d95", 880)
    for col in range(-10, 16):
        for row in range(4):
            x, y = 40 + col * 110, 120 + row * 110
            if 250 < x < 470 and y < 400:
                continue
            tone = hex_color("#33447a") if (col + row) % 2 else hex_color("#3b4e88")
            c.fill(box(x, y, 96, 96, 10), tone)
            for k in range(3):
                c.fill(box(x + 10, y + 18 + k * 26, 76, 10, 5), darker(tone, 0.15))
    c.fill(box(262, 120, 196, 280, 12), hex_color("#1b2140"))
    c.shade(box(274, 132, 172, 256, 8), vertical_gradient(hex_color("#7fd6ff"), hex_color("#c8f1ff"), 132, 388))
    c.fill(box(357, 132, 6, 256, 0), hex_color("#1b2140"))
    c.fill(box(274, 256, 172, 6, 0), hex_color("#1b2140"))
    glow(c, disc(360, 60, 18), hex_color("#ff5e6c"), 40, 0.6)
    c.fill(box(300, 40, 120, 40, 12), hex_color("#ff5e6c"))
    c.fill(box(312, 52, 96, 16, 8), with_alpha(WHITE, 0.7))
    floor(c, 880, hex_color("#2d2540"), hex_color("#4a3f66"))
    for i in range(8):
        c.fill(box(LEFT, 920 + i * 48, FULL_W, 2, 0), with_alpha(WHITE, 0.06))
    for sx in (40, 560, -520, -980, 1120, 1580):
        studio_speaker(c, sx)
    c.fill(poly([(230, 900), (490, 900), (520, 960), (200, 960)]), hex_color("#1e2238"))
    for i in range(8):
        c.fill(box(250 + i * 28, 912, 10, 30, 4), hex_color("#3c4370"))
        c.fill(disc(255 + i * 28, 920 + (i * 7) % 20, 6), hex_color(["#3ddc6a", "#22d3ee", "#ff4d5e", "#b45cff"][i % 4]))
    return c


TUBE_WALLS = ["#e8c37a", "#d98f6a", "#a9c4a0", "#e3a6a0", "#c7b38a"]


def tube_house(c, rng, x, w):
    """One tube house of the old town, w wide from x: a tiled roof edge and shuttered windows."""
    top = 880 - rng.randint(380, 560)
    wall = hex_color(rng.choice(TUBE_WALLS))
    c.fill(box(x, top, w - 4, 900 - top, 2), darker(wall, 0.1))
    c.fill(box(x - 6, top - 14, w + 8, 18, 3), hex_color("#7a3f2c"))
    for wy in range(int(top) + 36, 800, 120):
        for wx in (x + 18, x + w / 2 + 6):
            c.fill(box(wx, wy, w / 2 - 34, 70, 4), hex_color("#3f5a4e"))
            c.fill(box(wx + (w / 2 - 34) / 2 - 2, wy, 4, 70, 0), hex_color("#2c4038"))
        c.fill(box(x + 10, wy + 82, w - 24, 8, 3), hex_color("#5a4a3a"))


def puddle(c, px, pw):
    py = 1000 + (px % 7) * 30
    c.fill(lambda x, y, px=px, pw=pw, py=py: math.hypot((x - px - pw / 2) / (pw / 2), (y - py) / 14) - 1,
           with_alpha(hex_color("#b9c6dc"), 0.35), (px - 4, py - 18, px + pw + 4, py + 18))


def rain(c, rng, count, x0, x1):
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(0, 1200)
        c.fill(line(x, y, x - 6, y + 26, 2), with_alpha(hex_color("#e6eefc"), 0.45))


def rainy_old_town():
    """Week 2: an old-town lane on a rainy afternoon: tube houses with shutters, a grey sky, rain and puddles."""
    rng = random.Random(23)
    sides = random.Random(230)
    c = stage_sky("#5d6b86", "#a9b6c8", 880)
    for cx, cy, r in ((120, 150, 90), (260, 120, 110), (520, 170, 120), (660, 130, 80),
                      (-180, 140, 100), (-520, 170, 120), (-880, 120, 90),
                      (900, 160, 110), (1240, 130, 100), (1600, 170, 120)):
        c.fill(disc(cx, cy, r), with_alpha(hex_color("#7f8ca3"), 0.55))
    end = row_of(c, rng, tube_house, -10, (110, 160))
    side_rows(c, sides, tube_house, -10, end, (110, 160))
    floor(c, 880, hex_color("#4a5266"), hex_color("#2f3545"))
    c.fill(box(LEFT, 872, FULL_W, 14, 0), hex_color("#6b7388"))
    for px, pw in ((90, 160), (420, 220), (300, 120), (-700, 180), (-330, 140), (940, 200), (1380, 150)):
        puddle(c, px, pw)
    rain(c, rng, 160, 0, STAGE_W)
    for x0, x1 in side_spans():
        rain(c, sides, 240, x0, x1)
    return c


def bamboo(c, rng, bx):
    for k in range(5):
        top = 420 + rng.randint(0, 60)
        c.fill(box(bx + k * 7, top, 5, 470 - top + 420, 2), hex_color("#3f7d36"))
    for k in range(6):
        ly = 430 + k * 50
        c.fill(rotated(bounded(lambda px, py, bx=bx, ly=ly: math.hypot((px - bx - 30) / 3, py - ly) - 7,
                               bx + 5, ly - 8, bx + 55, ly + 8), -25, bx + 20, ly), hex_color("#67b84e"))


def river_village():
    """Week 4: a village by the river at noon: green hills, bamboo, a boat and a wooden jetty."""
    rng = random.Random(31)
    sides = random.Random(310)
    c = stage_sky("#7ec8f0", "#d6f0ff", 700)
    lit_disc(c, 140, 160, 56, "#fff8d0", "#fffbe6", 80, 0.5)
    for cx, cy, r in ((420, 150, 40), (470, 140, 50), (530, 160, 36),
                      (-420, 130, 44), (-370, 120, 52), (-900, 170, 40), (1050, 140, 48), (1100, 130, 40)):
        c.fill(disc(cx, cy, r), with_alpha(WHITE, 0.9))
    c.fill(lambda x, y: y - (560 + 70 * math.sin(x / 150 + 1.2)), hex_color("#5fae5a"), (LEFT, 470, RIGHT, 760))
    c.fill(lambda x, y: y - (640 + 40 * math.sin(x / 90)), hex_color("#4a9648"), (LEFT, 590, RIGHT, 760))
    c.shade(box(LEFT - 10, 700, FULL_W + 20, 190, 0),
            vertical_gradient(hex_color("#4fa3c7"), hex_color("#2f7fa6"), 700, 890))
    for i in range(-16, 26):
        c.fill(box(30 + i * 70, 730 + (i % 4) * 36, 44, 4, 2), with_alpha(WHITE, 0.4))
    c.fill(poly([(420, 790), (600, 790), (570, 830), (450, 830)]), hex_color("#6b4226"))
    c.fill(poly([(500, 790), (505, 700), (560, 760)]), hex_color("#f3e2b8"))
    for bx in (40, 80, 640, 680):
        bamboo(c, rng, bx)
    for bx in (-300, -260, -760, -1000, 1000, 1040, 1420, 1700):
        bamboo(c, sides, bx)
    floor(c, 880, hex_color("#8a6a3e"), hex_color("#b08a55"))
    for i in range(-12, 20):
        c.fill(box(i * 92, 884, 84, 18, 3), hex_color("#9c7a48"))
    c.fill(box(LEFT, 1060, FULL_W, 220, 0), with_alpha(hex_color("#4a3a20"), 0.3))
    return c


def palm(c, px, lean):
    trunk = [(px + lean * k * 4, 880 - k * 60) for k in range(7)]
    for a, b in zip(trunk, trunk[1:]):
        c.fill(line(a[0], a[1], b[0], b[1], 14), hex_color("#2a1c14"))
    tx, ty = trunk[-1]
    for angle in range(0, 360, 45):
        ax = tx + 90 * math.cos(math.radians(angle))
        ay = ty + 40 * math.sin(math.radians(angle)) + 20
        c.fill(line(tx, ty, ax, ay, 12), hex_color("#0f2a1e"))


def seaside_night():
    """Week 5: the seaside at night: a full moon over the sea, its path of light, palms and a lighthouse."""
    rng = random.Random(43)
    sides = random.Random(430)
    c = stage_sky("#06142e", "#1d3f73", 700)
    stars(c, rng, 90, 0, STAGE_W, 520, 2.2)
    side_stars(c, sides, 135, 520, 2.2)
    lit_disc(c, 360, 260, 70, "#dfefff", "#f3f8ff", 120, 0.45)
    c.shade(box(LEFT - 10, 640, FULL_W + 20, 250, 0),
            vertical_gradient(hex_color("#163a66"), hex_color("#0b2140"), 640, 890))
    for i in range(14):
        w = 160 - i * 9
        c.fill(box(360 - w / 2, 650 + i * 17, w, 5, 2), with_alpha(hex_color("#cfe6ff"), 0.5 - i * 0.025))
    c.fill(box(600, 470, 40, 180, 6), hex_color("#e9edf5"))
    for k in range(3):
        c.fill(box(600, 500 + k * 50, 40, 14, 0), hex_color("#d9485f"))
    glow(c, disc(620, 455, 14), hex_color("#fff2a8"), 70, 0.55)
    c.fill(box(596, 440, 48, 30, 6), hex_color("#fff2a8"))
    for px, lean in ((70, 1), (170, -1), (-330, 1), (-780, -1), (-960, 1), (950, -1), (1330, 1), (1690, -1)):
        palm(c, px, lean)
    floor(c, 880, hex_color("#2b2a44"), hex_color("#4a4262"))
    c.fill(box(LEFT, 872, FULL_W, 14, 0), hex_color("#c9b98f"))
    for i in range(12):
        c.fill(disc(rng.uniform(0, STAGE_W), rng.uniform(920, 1240), rng.uniform(2, 4)), with_alpha(WHITE, 0.2))
    for x0, x1 in side_spans():
        for i in range(18):
            c.fill(disc(sides.uniform(x0, x1), sides.uniform(920, 1240), sides.uniform(2, 4)), with_alpha(WHITE, 0.2))
    return c


STAGES = {
    "bao-khang_pho-dem": night_street,
    "linh-lan_mua-thu-ha-noi": autumn_park,
    "tutorial": starter_studio,
    # Shared by the songs of one story week.
    "old-town-rain": rainy_old_town,
    "river-village": river_village,
    "seaside-night": seaside_night,
}


# ---------------------------------------------------------------- main

def sprites():
    """Name -> function drawing it, so one sprite can be redrawn alone."""
    out = {}
    for direction, color in LANES:
        for suffix, tint in (("", color), ("_opponent", opponent_tint(color))):
            out[f"tile_{direction}{suffix}"] = lambda d=direction, t=tint: tile(d, t)
            out[f"hold_body_{direction}{suffix}"] = lambda t=tint: hold_body(t)
            out[f"hold_end_{direction}{suffix}"] = lambda t=tint: hold_end(t)
        out[f"key_{direction}"] = lambda d=direction, t=color: key(d, t, False)
        out[f"key_{direction}_pressed"] = lambda d=direction, t=color: key(d, t, True)
    for frame in range(BURST_FRAMES):
        out[f"hit_burst_{frame}"] = lambda f=frame: hit_burst(f)
    out["health_bar_back"] = health_back
    out["health_bar_fill"] = health_fill
    for side, hair in (("player", hex_color("#2f7de1")), ("opponent", hex_color("#b0304a"))):
        out[f"face_{side}"] = lambda h=hair: face(h, False)
        out[f"face_{side}_lose"] = lambda h=hair: face(h, True)
    for picture, draw in STAGES.items():
        out[f"stage_{picture}"] = draw
    return out


def main():
    only = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == "--only" else ""
    os.makedirs(OUT, exist_ok=True)
    written = 0
    for name, draw in sprites().items():
        if not name.startswith(only):
            continue
        draw().write_png(os.path.join(OUT, name + ".png"))
        written += 1
    print(f"wrote {written} sprites to {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
