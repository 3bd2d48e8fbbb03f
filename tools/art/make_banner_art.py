#!/usr/bin/env python3
"""Draws the house-banner pictures: the local backend's samples in
tools/backend/samples/ (the pictures it serves and banners.json, the list it
answers with) and the game's own promotional pictures in assets/promo/ (the
popup of the hub).

Each picture is a 3:1 card (720x240) in the play field's style: a soft
gradient, a few falling tiles in the lane colours and a music note. The
captions are the game's own text labels, so the pictures carry no words.
Run from anywhere: python3 tools/art/make_banner_art.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_play_art import INK, LANES, WHITE, Art, box, disc, lighter, line, with_alpha  # noqa: E402
from raster import hex_color, vertical_gradient  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "backend", "samples")
PROMO = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "promo")
WIDTH, HEIGHT = 720, 240
GAME_ID = "vn.tunefall.game.Android"


def note(c, x, y, size, color):
    """An eighth note: a tilted head, a stem and a flag."""
    c.fill(disc(x, y, size * 0.32), color)
    stem_x = x + size * 0.28
    c.fill(line(stem_x, y, stem_x, y - size * 1.2, size * 0.12), color)
    c.fill(line(stem_x, y - size * 1.2, stem_x + size * 0.45, y - size * 0.85, size * 0.14), color)


def falling_tiles(c, x0, seed):
    for i, (_, color) in enumerate(LANES):
        x = x0 + i * 58
        y = 40 + ((i * 53 + seed * 31) % 110)
        c.fill(box(x, y, 46, 46, 12), INK)
        c.fill(box(x + 4, y + 4, 38, 38, 10), color)
        c.fill(box(x + 10, y + 8, 26, 8, 4), with_alpha(WHITE, 0.4))


def card(top, bottom, seed):
    c = Art(WIDTH, HEIGHT)
    c.fill(box(0, 0, WIDTH, HEIGHT, 28), INK)
    c.shade(box(6, 6, WIDTH - 12, HEIGHT - 12, 24), vertical_gradient(top, bottom, 6, HEIGHT - 6))
    c.stroke(box(14, 14, WIDTH - 28, HEIGHT - 28, 18), with_alpha(WHITE, 0.2), 3)
    falling_tiles(c, 440, seed)
    note(c, 120, 150, 90, with_alpha(WHITE, 0.9))
    note(c, 220, 120, 60, with_alpha(lighter(top, 0.6), 0.8))
    return c


def backdrop():
    """A quiet stripe pattern for the banner's background picture."""
    c = Art(WIDTH, HEIGHT, hex_color("#1d1838"))
    for i in range(-4, 16):
        x = i * 60
        c.fill(line(x, HEIGHT + 20, x + 160, -20, 18), with_alpha(hex_color("#3a2f6e"), 0.7))
    return c


BANNERS = [
    # (file, slot, link, caption, colours, background)
    ("banner_main.png", "main", "https://tunefall.vn/tuan-moi",
     "Tuần mới: ba bài hát đang chờ bạn!", ("#ff7ab6", "#7a3cff"), "banner_main_bg.png"),
    ("banner_menu.png", "menu", "https://tunefall.vn/giai-dau",
     "Giải đấu cuối tuần: ghi điểm cao nhất", ("#22d3ee", "#1f5fd1"), ""),
]


# The hub's own promotional pictures, shown in turn by its popup.
PROMOS = [("promo_0.png", ("#3ddc6a", "#1f8f6a")), ("promo_1.png", ("#ffb347", "#e2463a"))]


def main():
    os.makedirs(PROMO, exist_ok=True)
    for seed, (name, (top, bottom)) in enumerate(PROMOS):
        card(hex_color(top), hex_color(bottom), seed + 2).write_png(os.path.join(PROMO, name))
    os.makedirs(OUT, exist_ok=True)
    entries = []
    for seed, (name, slot, url, text, (top, bottom), background) in enumerate(BANNERS):
        card(hex_color(top), hex_color(bottom), seed).write_png(os.path.join(OUT, name))
        entries.append({"gameId": GAME_ID, "adsId": slot, "url": url, "imageUrl": name,
                        "bgUrl": background, "text": text})
    backdrop().write_png(os.path.join(OUT, "banner_main_bg.png"))
    # A banner of another game: the slots of this one must not take it.
    entries.append({"gameId": "vn.other.game.Android", "adsId": "main", "url": "https://example.com",
                    "imageUrl": "banner_menu.png", "bgUrl": "", "text": "Không dành cho trò chơi này"})
    with open(os.path.join(OUT, "banners.json"), "w", encoding="utf-8") as out:
        json.dump({"list": entries}, out, ensure_ascii=False, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
