#!/usr/bin/env python3
"""Draws the story's props and item icons into assets/rpg/:

- save_crystal.png (64x96): the save point, a blue crystal on a stone base;
- chest_closed.png, chest_open.png (64x64): a wooden chest shut and open;
- lever.png (64x64): the switch, a lever on a stone plate;
- block.png (64x64): a pushable stone block;
- items/<icon>.png (64x64): one icon per item of story_party.py.

Run: python3 tools/art/make_story_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import story_party  # noqa: E402
from raster import Canvas, circle, hex_color, polygon, rounded_rect, segment, star, vertical_gradient  # noqa: E402

RPG = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "rpg")


def save_crystal():
    c = Canvas(64, 96)
    c.fill(rounded_rect(10, 78, 44, 14, 5), hex_color("#6b6f7a"))
    c.fill(rounded_rect(14, 74, 36, 8, 3), hex_color("#8c909b"))
    gem = polygon([(32, 6), (50, 34), (32, 76), (14, 34)])
    c.shade(gem, vertical_gradient(hex_color("#bff4ff"), hex_color("#2a7fd4"), 6, 76))
    c.fill(polygon([(32, 10), (40, 34), (32, 66)]), hex_color("#ffffff", 0.35))
    c.stroke(gem, hex_color("#174a8a"), 2)
    return c


def chest(opened):
    c = Canvas(64, 64)
    wood, dark, gold = hex_color("#a0642c"), hex_color("#5e3a17"), hex_color("#f2c94c")
    c.fill(rounded_rect(6, 26, 52, 32, 4), wood)
    c.stroke(rounded_rect(6, 26, 52, 32, 4), dark, 2)
    if opened:
        c.fill(rounded_rect(10, 28, 44, 10, 2), hex_color("#2a1a0c"))
        c.fill(circle(24, 30, 5), gold)
        c.fill(circle(36, 31, 4), gold)
        c.fill(rounded_rect(6, 6, 52, 16, 4), wood)
        c.stroke(rounded_rect(6, 6, 52, 16, 4), dark, 2)
    else:
        c.fill(rounded_rect(6, 12, 52, 18, 6), wood)
        c.stroke(rounded_rect(6, 12, 52, 18, 6), dark, 2)
        c.fill(rounded_rect(27, 24, 10, 12, 2), gold)
    return c


def lever():
    c = Canvas(64, 64)
    c.fill(rounded_rect(10, 40, 44, 16, 4), hex_color("#8c909b"))
    c.stroke(segment(32, 46, 44, 14), hex_color("#5e3a17"), 5)
    c.fill(circle(45, 12, 7), hex_color("#e8344e"))
    return c


def block():
    c = Canvas(64, 64)
    c.fill(rounded_rect(3, 3, 58, 58, 6), hex_color("#9a8f7d"))
    c.fill(rounded_rect(9, 9, 46, 46, 4), hex_color("#b5aa96"))
    c.stroke(segment(12, 32, 52, 32), hex_color("#7d7363"), 2)
    c.stroke(segment(32, 12, 32, 32), hex_color("#7d7363"), 2)
    return c


def potion(color):
    def draw(c):
        c.fill(rounded_rect(26, 8, 12, 12, 3), hex_color("#c9a77a"))
        c.fill(circle(32, 40, 20), hex_color(color))
        c.fill(circle(25, 33, 6), hex_color("#ffffff", 0.45))
        c.stroke(circle(32, 40, 20), hex_color("#2b2b38"), 2)
    return draw


def feather(c):
    c.fill(polygon([(14, 54), (46, 8), (54, 14), (22, 58)]), hex_color("#ff7a3d"))
    c.fill(polygon([(20, 50), (44, 16), (48, 20), (24, 52)]), hex_color("#ffd23d"))
    c.stroke(segment(12, 58, 50, 10), hex_color("#8a3b12"), 2)


def cake(c):
    c.fill(rounded_rect(12, 30, 40, 24, 4), hex_color("#d9985a"))
    c.fill(rounded_rect(12, 24, 40, 10, 4), hex_color("#fff1f5"))
    c.fill(circle(32, 20, 6), hex_color("#e8344e"))


def tea(c):
    c.fill(rounded_rect(14, 24, 30, 28, 6), hex_color("#3f9a5b"))
    c.stroke(circle(48, 36, 7), hex_color("#3f9a5b"), 4)
    c.fill(rounded_rect(12, 20, 34, 6, 3), hex_color("#2e7444"))


def book(c):
    c.fill(rounded_rect(12, 10, 40, 46, 4), hex_color("#7a3fbf"))
    c.fill(rounded_rect(16, 14, 32, 38, 2), hex_color("#a26ee0"))
    c.fill(star(32, 33, 11, 5), hex_color("#ffe066"))


def staff(c):
    c.stroke(segment(16, 56, 48, 8), hex_color("#b58a3a"), 7)
    c.stroke(segment(20, 48, 24, 42), hex_color("#6f8f2f"), 3)


def sword(c):
    c.fill(polygon([(44, 6), (52, 12), (26, 42), (20, 36)]), hex_color("#d8dde6"))
    c.stroke(segment(14, 34, 30, 50), hex_color("#c28b2c"), 6)
    c.stroke(segment(12, 54, 20, 46), hex_color("#6b3f1d"), 6)


def tunic(c):
    c.fill(polygon([(20, 10), (44, 10), (56, 22), (48, 30), (46, 56), (18, 56), (16, 30), (8, 22)]),
           hex_color("#c9b48a"))
    c.stroke(segment(32, 12, 32, 54), hex_color("#8f7b55"), 2)


def armour(c):
    shield = polygon([(12, 12), (52, 12), (50, 36), (32, 58), (14, 36)])
    c.fill(shield, hex_color("#a8743f"))
    c.stroke(shield, hex_color("#5e3d1c"), 3)
    c.stroke(segment(32, 14, 32, 54), hex_color("#5e3d1c"), 2)
    c.stroke(segment(14, 28, 50, 28), hex_color("#5e3d1c"), 2)


ICONS = {"potion": potion("#e8344e"), "ether": potion("#3d7ff0"), "feather": feather, "cake": cake, "tea": tea,
         "book": book, "staff": staff, "sword": sword, "tunic": tunic, "armour": armour}


def main():
    save_crystal().write_png(os.path.join(RPG, "save_crystal.png"))
    chest(False).write_png(os.path.join(RPG, "chest_closed.png"))
    chest(True).write_png(os.path.join(RPG, "chest_open.png"))
    lever().write_png(os.path.join(RPG, "lever.png"))
    block().write_png(os.path.join(RPG, "block.png"))
    os.makedirs(os.path.join(RPG, "items"), exist_ok=True)
    for spec in story_party.ITEMS:
        canvas = Canvas(64, 64)
        ICONS[spec["icon"]](canvas)
        canvas.write_png(os.path.join(RPG, "items", spec["icon"] + ".png"))
    print(f"drew the save crystal, chests, lever, block and {len(story_party.ITEMS)} item icons")


if __name__ == "__main__":
    main()
