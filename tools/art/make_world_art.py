#!/usr/bin/env python3
"""Draws the overworld's pictures:

- assets/maps/world/world_tiles.png: the tileset of every map, 64-pixel tiles
  in 8 columns, each tile's edge pixels repeated once around it (margin 1,
  spacing 2), so no neighbour ever bleeds into a tile drawn scaled;
- assets/rpg/<character>.png with .sheet.json: walk sheets, 64 x 96 pixels a
  frame (1 x 1.5 units), 4 directions x 3 frames (standing, left foot, right
  foot), the pivot on the feet's middle;
- assets/rpg/<character>_icon.png: 96-pixel portraits for the speaker dialog;
- assets/rpg/ui_*.png: the touch joystick and the confirm button.

The tiles' names, order and solidity are in world_tiles.py, which the map
generator (make_world.py) reads too. Run: python3 tools/art/make_world_art.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from raster import Canvas, circle, hex_color, polygon, rounded_rect, segment  # noqa: E402
import world_tiles  # noqa: E402
from world_characters import CHARACTERS  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
T = world_tiles.TILE
INK = hex_color("#2a2438")


def fill_rect(c, x, y, w, h, color):
    c.fill(rounded_rect(x, y, w, h, 0.01), color, (x, y, x + w, y + h))


def fill_round(c, x, y, w, h, r, color):
    c.fill(rounded_rect(x, y, w, h, r), color, (x, y, x + w, y + h))


def disc(c, cx, cy, r, color):
    c.fill(circle(cx, cy, r), color, (cx - r, cy - r, cx + r, cy + r))


def line(c, a, b, width, color):
    seg = segment(a[0], a[1], b[0], b[1])
    c.fill(lambda x, y: seg(x, y) - width / 2, color,
           (min(a[0], b[0]) - width, min(a[1], b[1]) - width, max(a[0], b[0]) + width, max(a[1], b[1]) + width))


def shape(c, points, color):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    c.fill(polygon(points), color, (min(xs), min(ys), max(xs), max(ys)))


def speckle(c, seed, count, color, size=2.0):
    """Small marks at fixed pseudo-random places (a tiny LCG: the same every run)."""
    state = seed
    for _ in range(count):
        state = (state * 1103515245 + 12345) % 2147483648
        x = 4 + state % (T - 8)
        state = (state * 1103515245 + 12345) % 2147483648
        y = 4 + state % (T - 8)
        disc(c, x, y, size, color)


# Ground tiles cover the whole cell.

def grass(c, seed=1):
    fill_rect(c, 0, 0, T, T, hex_color("#74c15a"))
    speckle(c, seed, 9, hex_color("#5fae49"), 2.2)
    speckle(c, seed + 7, 5, hex_color("#8fd66f"), 1.6)


def grass_flowers(c):
    grass(c, 3)
    for i, (x, y) in enumerate(((14, 18), (44, 12), (30, 40), (52, 48), (12, 50))):
        petal = hex_color(("#ffe27a", "#ff9fc6", "#ffffff")[i % 3])
        for a in range(5):
            ang = math.radians(a * 72)
            disc(c, x + 3 * math.cos(ang), y + 3 * math.sin(ang), 2.2, petal)
        disc(c, x, y, 1.6, hex_color("#f28c28"))


def grass_tufts(c):
    grass(c, 5)
    for x, y in ((16, 24), (40, 16), (46, 46), (20, 50)):
        for dx in (-4, 0, 4):
            line(c, (x + dx * 0.5, y + 6), (x + dx, y - 4), 2, hex_color("#4f9a3c"))


def dirt(c):
    fill_rect(c, 0, 0, T, T, hex_color("#d9b77c"))
    speckle(c, 11, 8, hex_color("#c49e63"), 2.4)
    speckle(c, 17, 6, hex_color("#ead0a0"), 1.5)


def cobble(c):
    fill_rect(c, 0, 0, T, T, hex_color("#9d9a93"))
    for row in range(4):
        offset = 8 if row % 2 else 0
        for col in range(-1, 4):
            x = col * 20 + offset + 1
            fill_round(c, x, row * 16 + 1, 18, 14, 5, hex_color("#c3bfb5" if (row + col) % 2 else "#b6b2a8"))


def sand(c):
    fill_rect(c, 0, 0, T, T, hex_color("#ecd9a4"))
    speckle(c, 23, 10, hex_color("#dcc489"), 1.6)


def wood_floor(c):
    fill_rect(c, 0, 0, T, T, hex_color("#b9824d"))
    for row in range(4):
        y = row * 16
        line(c, (0, y + 15.5), (T, y + 15.5), 1.5, hex_color("#8f5f33"))
        seam = 20 + (row * 23) % 30
        line(c, (seam, y), (seam, y + 15), 1.5, hex_color("#8f5f33"))


def stone_floor(c):
    fill_rect(c, 0, 0, T, T, hex_color("#a7adb7"))
    for x in (0, 32):
        for y in (0, 32):
            fill_round(c, x + 1, y + 1, 30, 30, 4, hex_color("#bcc2cb"))


def water(c):
    fill_rect(c, 0, 0, T, T, hex_color("#3f8fd8"))
    for x, y in ((10, 14), (38, 26), (18, 44), (46, 52)):
        line(c, (x, y), (x + 10, y), 2.5, hex_color("#7fc0f2"))


def shore(c):
    water(c)
    fill_rect(c, 0, 0, T, 14, hex_color("#74c15a"))
    fill_round(c, -4, 8, T + 8, 10, 5, hex_color("#ecd9a4"))


def bridge(c):
    fill_rect(c, 0, 0, T, T, hex_color("#a8733f"))
    for x in range(0, T, 16):
        line(c, (x + 15.5, 0), (x + 15.5, T), 1.5, hex_color("#7b5028"))
    fill_rect(c, 0, 0, T, 6, hex_color("#6e4522"))
    fill_rect(c, 0, T - 6, T, 6, hex_color("#6e4522"))


def rug(c):
    wood_floor(c)
    fill_round(c, 4, 4, T - 8, T - 8, 6, hex_color("#b8405a"))
    fill_round(c, 12, 12, T - 24, T - 24, 4, hex_color("#e1b04a"))


def tall_grass(c):
    grass(c, 13)
    for x in range(6, T, 12):
        for y in (22, 46):
            line(c, (x, y + 8), (x - 4, y - 8), 3, hex_color("#3f8a34"))
            line(c, (x, y + 8), (x + 4, y - 6), 3, hex_color("#4f9a3c"))


# Decor tiles are drawn over the ground: transparent around them.

def tree(c):
    fill_round(c, 27, 38, 10, 22, 3, hex_color("#7a4b2a"))
    disc(c, 32, 28, 24, hex_color("#2f7d3b"))
    disc(c, 24, 22, 12, hex_color("#3c9a48"))
    disc(c, 40, 30, 10, hex_color("#3c9a48"))


def pine(c):
    fill_rect(c, 28, 46, 8, 14, hex_color("#6b4226"))
    for top, half, y in ((4, 14, 22), (14, 20, 36), (24, 26, 50)):
        shape(c, [(32, top), (32 + half, y), (32 - half, y)], hex_color("#24693a"))


def rock(c):
    shape(c, [(10, 50), (16, 24), (34, 14), (52, 26), (56, 50)], hex_color("#8b8f99"))
    shape(c, [(18, 30), (34, 20), (46, 28), (30, 34)], hex_color("#a9adb6"))


def hedge(c):
    for x, y in ((16, 38), (32, 30), (48, 38)):
        disc(c, x, y, 17, hex_color("#3e8a3c"))
    fill_round(c, 2, 36, 60, 24, 10, hex_color("#3e8a3c"))


def fence(c):
    for x in (8, 32, 56):
        fill_round(c, x - 4, 14, 8, 42, 2, hex_color("#a26d3c"))
    fill_rect(c, 0, 22, T, 6, hex_color("#8c5a2e"))
    fill_rect(c, 0, 40, T, 6, hex_color("#8c5a2e"))


def stone_wall(c):
    fill_rect(c, 0, 0, T, T, hex_color("#7f838d"))
    for row in range(4):
        offset = 16 if row % 2 else 0
        for col in range(-1, 3):
            fill_round(c, col * 32 + offset + 1, row * 16 + 1, 30, 14, 2, hex_color("#999da6"))


def wood_wall(c):
    fill_rect(c, 0, 0, T, T, hex_color("#7b4f2d"))
    for x in range(0, T, 16):
        line(c, (x + 0.5, 0), (x + 0.5, T), 2, hex_color("#5e3a1f"))
    fill_rect(c, 0, T - 8, T, 8, hex_color("#4f311b"))


def roof(c, color, part):
    """A roof strip: part 'left', 'mid' or 'right' of a gable seen from the front."""
    dark = tuple(v * 0.78 for v in color[:3]) + (1,)
    fill_rect(c, 0, 0, T, T, color)
    for y in range(6, T, 14):
        line(c, (0, y), (T, y), 2, dark)
    if part == "left":
        fill_rect(c, 0, 0, 6, T, dark)
    if part == "right":
        fill_rect(c, T - 6, 0, 6, T, dark)


def house_wall(c, window=False, door=False, trim="#d8c7a2"):
    fill_rect(c, 0, 0, T, T, hex_color("#f3e6c8"))
    fill_rect(c, 0, 0, T, 6, hex_color(trim))
    if window:
        fill_round(c, 16, 14, 32, 26, 3, hex_color("#6b4a2f"))
        fill_round(c, 19, 17, 26, 20, 2, hex_color("#8fd3f5"))
        line(c, (32, 17), (32, 37), 2, hex_color("#6b4a2f"))
    if door:
        fill_round(c, 16, 14, 32, 50, 6, hex_color("#7a4a2a"))
        disc(c, 40, 42, 2.5, hex_color("#f2c14e"))


def hall_door(c):
    fill_rect(c, 0, 0, T, T, hex_color("#e9dcf7"))
    fill_round(c, 10, 10, 44, 54, 20, hex_color("#5a3c9e"))
    fill_round(c, 14, 14, 36, 50, 17, hex_color("#7b5cc7"))
    # A music note on the door.
    disc(c, 28, 44, 5, hex_color("#ffd166"))
    line(c, (32.5, 44), (32.5, 24), 3, hex_color("#ffd166"))
    line(c, (32.5, 24), (42, 28), 3, hex_color("#ffd166"))


def sign(c):
    fill_rect(c, 29, 30, 6, 30, hex_color("#7a4b2a"))
    fill_round(c, 10, 12, 44, 24, 4, hex_color("#c99457"))
    line(c, (16, 20), (48, 20), 2, hex_color("#7a4b2a"))
    line(c, (16, 28), (40, 28), 2, hex_color("#7a4b2a"))


def well(c):
    disc(c, 32, 38, 22, hex_color("#8b8f99"))
    disc(c, 32, 38, 14, hex_color("#2e5f8f"))
    fill_rect(c, 8, 8, 6, 30, hex_color("#7a4b2a"))
    fill_rect(c, 50, 8, 6, 30, hex_color("#7a4b2a"))
    fill_rect(c, 6, 6, 52, 6, hex_color("#a26d3c"))


def table(c):
    fill_round(c, 6, 14, 52, 36, 6, hex_color("#9a6435"))
    fill_round(c, 10, 18, 44, 28, 4, hex_color("#b87c46"))


def bed(c):
    fill_round(c, 8, 2, 48, 60, 6, hex_color("#7a4b2a"))
    fill_round(c, 12, 6, 40, 52, 4, hex_color("#e8e2f2"))
    fill_round(c, 14, 8, 36, 14, 4, hex_color("#ffffff"))
    fill_round(c, 12, 26, 40, 32, 4, hex_color("#5a7fd6"))


def shelf(c):
    fill_rect(c, 4, 0, 56, 60, hex_color("#6b4226"))
    for y in (12, 30, 48):
        fill_rect(c, 8, y, 48, 4, hex_color("#4f311b"))
        for i, x in enumerate(range(10, 54, 9)):
            fill_rect(c, x, y - 10, 6, 10, hex_color(("#c2493f", "#3f7fc2", "#e1b04a", "#4f9a3c")[i % 4]))


def barrel(c):
    fill_round(c, 14, 8, 36, 52, 12, hex_color("#9a6435"))
    for y in (18, 34, 50):
        fill_rect(c, 14, y, 36, 3, hex_color("#5e3a1f"))


def flowers_bed(c):
    fill_round(c, 4, 20, 56, 40, 10, hex_color("#6e4a2d"))
    for i, x in enumerate(range(12, 56, 10)):
        disc(c, x, 32 + (i % 2) * 10, 5, hex_color(("#ff7aa8", "#ffd166", "#ffffff")[i % 3]))


def lamp(c):
    fill_rect(c, 30, 20, 4, 42, hex_color("#3d3f4a"))
    fill_round(c, 22, 6, 20, 18, 5, hex_color("#3d3f4a"))
    fill_round(c, 25, 9, 14, 12, 4, hex_color("#ffe9a0"))


def stall(c):
    fill_round(c, 4, 26, 56, 34, 4, hex_color("#9a6435"))
    for i, x in enumerate(range(4, 60, 14)):
        fill_rect(c, x, 6, 14, 18, hex_color("#e05a4f" if i % 2 == 0 else "#ffffff"))
    for i, x in enumerate((16, 32, 48)):
        disc(c, x, 36, 6, hex_color(("#ff9f43", "#6ab04c", "#eb4d4b")[i]))


DRAW = {
    "grass": grass, "grass_flowers": grass_flowers, "grass_tufts": grass_tufts, "dirt": dirt, "cobble": cobble,
    "sand": sand, "wood_floor": wood_floor, "stone_floor": stone_floor,
    "water": water, "water_crossing": water, "shore": shore, "bridge": bridge, "rug": rug, "tall_grass": tall_grass,
    "tree": tree, "pine": pine, "rock": rock, "hedge": hedge, "fence": fence, "stone_wall": stone_wall,
    "wood_wall": wood_wall,
    "roof_left": lambda c: roof(c, hex_color("#c2493f"), "left"),
    "roof_mid": lambda c: roof(c, hex_color("#c2493f"), "mid"),
    "roof_right": lambda c: roof(c, hex_color("#c2493f"), "right"),
    "hall_roof_left": lambda c: roof(c, hex_color("#6d4fc2"), "left"),
    "hall_roof_mid": lambda c: roof(c, hex_color("#6d4fc2"), "mid"),
    "hall_roof_right": lambda c: roof(c, hex_color("#6d4fc2"), "right"),
    "wall": lambda c: house_wall(c), "wall_window": lambda c: house_wall(c, window=True),
    "wall_door": lambda c: house_wall(c, door=True), "hall_wall": lambda c: house_wall(c, trim="#b9a4e8"),
    "hall_door": hall_door, "sign": sign, "well": well, "table": table, "bed": bed, "shelf": shelf,
    "barrel": barrel, "flowers_bed": flowers_bed, "lamp": lamp, "stall": stall,
}


def tileset():
    names = world_tiles.NAMES
    missing = [name for name in names if name not in DRAW]
    if missing:
        raise SystemExit("no drawing for tiles: " + ", ".join(missing))
    m, s, cols = world_tiles.MARGIN, world_tiles.SPACING, world_tiles.COLUMNS
    rows = (len(names) + cols - 1) // cols
    width, height = world_tiles.image_size(len(names))
    sheet = Canvas(width, height)
    for index, name in enumerate(names):
        tile = Canvas(T, T)
        DRAW[name](tile)
        left = m + (index % cols) * (T + s)
        top = m + (index // cols) * (T + s)
        # The tile and one ring of its edge pixels around it.
        for y in range(-1, T + 1):
            for x in range(-1, T + 1):
                src = tile.pixels[min(T - 1, max(0, y)) * T + min(T - 1, max(0, x))]
                sheet.pixels[(top + y) * width + left + x] = list(src)
    assert rows * (T + s) - s + 2 * m == height
    return sheet


# Characters: chibi walkers, seen from above and a little in front.

def leg_offsets(frame):
    return {0: (0, 0), 1: (-3, 3), 2: (3, -3)}[frame]


def walker_frame(c, spec, direction, frame, ox):
    skin, body, dark, hair = (hex_color(spec[k]) for k in ("skin", "body", "body_dark", "hair"))
    left_step, right_step = leg_offsets(frame)
    cx = ox + 32
    # Shadow.
    c.fill(lambda x, y: (math.hypot((x - cx) / 18, (y - 90) / 5) - 1) * 5, (0, 0, 0, 0.25), (cx - 20, 84, cx + 20, 96))
    legs = hex_color(spec["legs"])
    if direction in ("down", "up"):
        fill_round(c, cx - 11, 66 + left_step, 9, 22, 4, legs)
        fill_round(c, cx + 2, 66 + right_step, 9, 22, 4, legs)
    else:
        fill_round(c, cx - 6 + left_step * 1.5, 66, 10, 22, 4, legs)
        fill_round(c, cx - 4 + right_step * 1.5, 66, 10, 22, 4, legs)
    # Body, arms swinging against the legs.
    fill_round(c, cx - 16, 40, 32, 32, 10, body)
    if direction in ("down", "up"):
        fill_round(c, cx - 22, 44 - left_step, 8, 20, 4, dark)
        fill_round(c, cx + 14, 44 - right_step, 8, 20, 4, dark)
    else:
        facing = -1 if direction == "left" else 1
        fill_round(c, cx - 4 - facing * right_step * 1.5, 44, 8, 20, 4, dark)
    if spec.get("robe"):
        shape(c, [(cx - 16, 56), (cx + 16, 56), (cx + 19, 82), (cx - 19, 82)], body)
    # Head.
    disc(c, cx, 26, 19, skin)
    if direction == "up":
        disc(c, cx, 24, 19, hair)
    else:
        c.fill(lambda x, y: max(circle(cx, 24, 19.5)(x, y), y - 20), hair, (cx - 20, 4, cx + 20, 22))
        eyes = {"down": (-7, 7), "left": (-11,), "right": (11,)}[direction]
        for dx in eyes:
            fill_round(c, cx + dx - 2.5, 26, 5, 7, 2.5, INK)
        if spec.get("beard") and direction == "down":
            shape(c, [(cx - 12, 36), (cx + 12, 36), (cx, 52)], hex_color("#f1f1f1"))
        elif spec.get("beard"):
            side = -1 if direction == "left" else 1
            shape(c, [(cx + side * 2, 36), (cx + side * 16, 36), (cx + side * 8, 50)], hex_color("#f1f1f1"))
    if spec.get("cap"):
        cap = hex_color(spec["cap"])
        c.fill(lambda x, y: max(circle(cx, 22, 20)(x, y), y - 16), cap, (cx - 21, 0, cx + 21, 17))
        if direction == "down":
            fill_round(c, cx - 16, 12, 32, 7, 3, cap)
        elif direction in ("left", "right"):
            side = -1 if direction == "left" else 1
            fill_round(c, cx + side * 8 - 10, 12, 20 + 6, 6, 3, cap)


def walk_sheet(spec):
    frame_w, frame_h = world_tiles.WALKER_FRAME
    sheet = Canvas(frame_w * 3, frame_h * 4)
    for row, direction in enumerate(world_tiles.DIRECTIONS):
        frames = Canvas(frame_w * 3, frame_h)
        for frame in range(3):
            walker_frame(frames, spec, direction, frame, frame * frame_w)
        for y in range(frame_h):
            for x in range(frame_w * 3):
                sheet.pixels[(row * frame_h + y) * sheet.width + x] = frames.pixels[y * frames.width + x]
    return sheet


def portrait(spec):
    c = Canvas(96, 96)
    disc(c, 48, 48, 46, hex_color(spec["body"]))
    face = Canvas(64, 96)
    walker_frame(face, spec, "down", 0, 0)
    # The walker's head, twice as large, centred.
    for y in range(96):
        for x in range(96):
            sx, sy = 32 + (x - 48) / 2, 26 + (y - 50) / 2
            if 0 <= sx < 64 and 0 <= sy < 96:
                p = face.pixels[int(sy) * 64 + int(sx)]
                if p[3] > 0 and math.hypot(x - 48, y - 48) < 45:
                    c.blend(x, y, tuple(p[:3]) + (1,), p[3])
    return c


def joystick_base():
    c = Canvas(220, 220)
    disc(c, 110, 110, 106, (1, 1, 1, 0.22))
    c.stroke(circle(110, 110, 102), (1, 1, 1, 0.6), 4)
    for angle in (0, 90, 180, 270):
        a = math.radians(angle)
        tip = (110 + 88 * math.cos(a), 110 + 88 * math.sin(a))
        side = (math.cos(a + math.pi / 2) * 10, math.sin(a + math.pi / 2) * 10)
        back = (110 + 72 * math.cos(a), 110 + 72 * math.sin(a))
        shape(c, [tip, (back[0] + side[0], back[1] + side[1]), (back[0] - side[0], back[1] - side[1])],
              (1, 1, 1, 0.7))
    return c


def joystick_knob():
    c = Canvas(110, 110)
    disc(c, 55, 55, 52, (1, 1, 1, 0.85))
    disc(c, 55, 55, 40, hex_color("#d8d4ea", 0.95))
    return c


def confirm_button():
    c = Canvas(150, 150)
    disc(c, 75, 75, 72, hex_color("#ff7a59", 0.9))
    c.stroke(circle(75, 75, 68), (1, 1, 1, 0.8), 5)
    # A pointing hand is hard in a few shapes: a bold "A".
    shape(c, [(75, 34), (104, 112), (90, 112), (75, 66), (60, 112), (46, 112)], (1, 1, 1, 1))
    fill_rect(c, 60, 86, 30, 10, (1, 1, 1, 1))
    return c


def main():
    maps = os.path.join(ASSETS, "maps", "world")
    rpg = os.path.join(ASSETS, "rpg")
    os.makedirs(maps, exist_ok=True)
    os.makedirs(rpg, exist_ok=True)
    tileset().write_png(os.path.join(maps, world_tiles.IMAGE))
    for name, spec in CHARACTERS.items():
        walk_sheet(spec).write_png(os.path.join(rpg, name + ".png"))
        portrait(spec).write_png(os.path.join(rpg, name + "_icon.png"))
    joystick_base().write_png(os.path.join(rpg, "ui_joystick.png"))
    joystick_knob().write_png(os.path.join(rpg, "ui_joystick_knob.png"))
    confirm_button().write_png(os.path.join(rpg, "ui_confirm.png"))
    print(f"wrote the tileset ({len(world_tiles.NAMES)} tiles) and {len(CHARACTERS)} characters")


if __name__ == "__main__":
    main()
