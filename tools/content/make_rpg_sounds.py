#!/usr/bin/env python3
"""Writes the role-playing part's sound effects into assets/Audio/ as short
16-bit mono WAV files at 22.05 kHz (half the rate of the rhythm game's
effects: these are blips and chimes, and the files stay small).

Built from the same pieces as the rhythm game's effects (make_sounds.py);
fixed values, so running it again gives the same bytes. Which index of the
role-playing sound service plays which file is tools/art/rpg_sounds.py's.

Run from anywhere:  python3 tools/content/make_rpg_sounds.py
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sounds import chime, glide, sequence, tone, write  # noqa: E402

RATE = 22050


def effects():
    """Name to samples, for every effect."""
    return {
        # A dry tick as the selection moves.
        "rpgCursor": tone([1800], 0.035, attack=0.001, decay=110, volume=0.35, rate=RATE),
        # Two quick rising notes.
        "rpgConfirm": sequence(tone([988], 0.05, attack=0.001, decay=40, volume=0.4, rate=RATE),
                               tone([1480], 0.1, attack=0.001, decay=30, volume=0.4, rate=RATE)),
        # Two quick falling notes.
        "rpgCancel": sequence(tone([740], 0.05, attack=0.001, decay=40, volume=0.4, rate=RATE),
                              tone([494], 0.1, attack=0.001, decay=30, volume=0.4, rate=RATE)),
        # A noisy low thud over a short falling sweep: a blow lands.
        "rpgHit": sequence(tone([140, 210], 0.09, attack=0.001, decay=28, volume=0.8, noise=0.55, seed=5,
                                rate=RATE),
                           glide(220, 90, 0.12, volume=0.45, rate=RATE)),
        # A bright rising arpeggio: HP or SP come back (C E G C).
        "rpgHeal": chime([1046.5, 1318.5, 1568.0, 2093.0], 0.05, 0.4, volume=0.4, rate=RATE),
        # A rising sweep with a sparkle on top: a skill is cast.
        "rpgSkill": sequence(glide(300, 1400, 0.22, volume=0.45, rate=RATE),
                             tone([1760, 2637], 0.22, attack=0.002, decay=14, volume=0.35, noise=0.15, seed=9,
                                  rate=RATE)),
        # The stay at the inn: a slow lullaby of four soft bells (F A C F).
        "rpgRest": chime([698.5, 880.0, 1046.5, 1396.9], 0.22, 0.7, volume=0.4, rate=RATE),
        # A fanfare: G C E G, then the high C rings.
        "rpgLevelUp": chime([784.0, 1046.5, 1318.5, 1568.0, 2093.0], 0.08, 0.55, volume=0.45, rate=RATE),
        # A creak then a pop: the lid goes up.
        "rpgChestOpen": sequence(glide(180, 320, 0.14, volume=0.35, rate=RATE),
                                 tone([620, 930], 0.12, attack=0.001, decay=30, volume=0.45, rate=RATE)),
        # Two bells, a fourth apart: something found.
        "rpgItemGet": chime([1174.7, 1568.0], 0.09, 0.35, volume=0.4, rate=RATE),
        # A soft open chord that rings: the game is saved (D F# A D).
        "rpgSave": chime([587.3, 740.0, 880.0, 1174.7], 0.03, 0.7, volume=0.35, rate=RATE),
        # Two high coin pings.
        "rpgBuy": sequence(tone([1975, 2960], 0.06, attack=0.001, decay=45, volume=0.35, rate=RATE),
                           tone([2637, 3951], 0.16, attack=0.001, decay=22, volume=0.35, rate=RATE)),
    }


def main():
    for name, samples in effects().items():
        write(name, samples, RATE)
    print("wrote the role-playing sound effects to", os.path.normpath(os.path.join(os.path.dirname(__file__), "..",
                                                                                  "..", "assets", "Audio")))


if __name__ == "__main__":
    main()
