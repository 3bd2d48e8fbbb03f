#!/usr/bin/env python3
"""Writes the role-playing part's music into assets/Audio/ as MP3 files, then
checks them.

- "rpgBattleIntro" (two bars, once) then "rpgBattleLoop" (eight bars, looped):
  a driving A-minor fight at 152 bpm.
- "rpgVictoryIntro" (a two-bar fanfare, once) then "rpgVictoryLoop" (four
  calm bars, looped) in C major at 132 bpm.
- "rpgNight" (eight bars, looped): a slow, soft D-minor piece for the night
  and the credits.

A loop is rendered three passes long and its middle pass kept (as the menu
theme is), so the tails of the notes before the loop point are in its first
samples and it loops without a seam. An intro is rendered once and fades out
over its last few milliseconds, so it hands over to its loop without a click.
Fixed seeds: running it again gives the same bytes.

Run from anywhere:  python3 tools/content/make_rpg_music.py [--check]
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import codec  # noqa: E402
import synth  # noqa: E402

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))
AUDIO = os.path.join(ASSETS, "Audio")
KBPS = 64
BEATS_PER_BAR = 4
INTRO_FADE_SECONDS = 0.02


class Piece:
    """One file: tempo, bars, chords (MIDI notes per bar), a bass per bar, the
    lead as (beat, held beats, MIDI note), and which drums play."""

    def __init__(self, name, bpm, chords, lead, drums, loop, bass_pattern=(0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5),
                 pad_gain=0.08, lead_gain=0.16, lead_table=None, seed=1):
        self.name = name
        self.bpm = bpm
        self.chords = chords
        self.lead = lead
        self.drums = drums
        self.loop = loop
        self.bass_pattern = bass_pattern
        self.pad_gain = pad_gain
        self.lead_gain = lead_gain
        self.lead_table = lead_table
        self.seed = seed

    def beat_seconds(self):
        return 60.0 / self.bpm

    def beats(self):
        return len(self.chords) * BEATS_PER_BAR

    def frames(self):
        return synth.seconds_to_samples(self.beats() * self.beat_seconds())

    def at(self, beat, pass_index):
        return synth.seconds_to_samples((pass_index * self.beats() + beat) * self.beat_seconds())


def square_bell():
    return synth.harmonic_table([1.0 / k if k % 2 else 0.0 for k in range(1, 12)])


def soft_bell():
    return synth.harmonic_table([1.0, 0.0, 0.2, 0.0, 0.05])


def add_drums(mix, piece, pass_index, kit):
    kick, snare, hats, crash = kit
    for beat in range(piece.beats()):
        if "kick" in piece.drums:
            mix.add(piece.at(beat, pass_index), kick, 0.7)
        if "backbeat" in piece.drums and beat % 2 == 1:
            mix.add(piece.at(beat, pass_index), snare, 0.4, -0.05)
        if "hats" in piece.drums:
            for half in (0, 1):
                mix.add(piece.at(beat + 0.5 * half, pass_index), hats[(beat * 2 + half) % len(hats)],
                        0.12 if half else 0.07, 0.3)
    if "crash" in piece.drums:
        mix.add(piece.at(0, pass_index), crash, 0.25, -0.3)


def add_harmony(mix, piece, pass_index, cache):
    bar_seconds = BEATS_PER_BAR * piece.beat_seconds()
    for bar, chord in enumerate(piece.chords):
        root = chord[0] - 12
        for beat in piece.bass_pattern:
            midi = root + (12 if beat % 1 else 0)
            key = ("bass", midi, piece.bpm)
            if key not in cache:
                cache[key] = synth.plucked_bass(synth.midi_hz(midi), 0.4 * piece.beat_seconds())
            mix.add(piece.at(bar * BEATS_PER_BAR + beat, pass_index), cache[key], 0.3)
        for index, midi in enumerate(chord):
            key = ("pad", midi, piece.bpm)
            if key not in cache:
                frequency = synth.midi_hz(midi)
                table = synth.harmonic_table(synth.saw_amplitudes(frequency, 0.5))
                cache[key] = (synth.tone(frequency, bar_seconds * 0.95, table, 0.08, 0.4, -7.0),
                              synth.tone(frequency, bar_seconds * 0.95, table, 0.08, 0.4, 7.0))
            left, right = cache[key]
            spread = 0.6 if index % 2 == 0 else 0.4
            mix.add(piece.at(bar * BEATS_PER_BAR, pass_index), left, piece.pad_gain, -spread)
            mix.add(piece.at(bar * BEATS_PER_BAR, pass_index), right, piece.pad_gain, spread)


def add_lead(mix, piece, pass_index, cache):
    table = piece.lead_table or square_bell()
    for beat, beats, midi in piece.lead:
        key = ("lead", piece.name, midi, beats)
        if key not in cache:
            cache[key] = synth.tone(synth.midi_hz(midi), beats * piece.beat_seconds() * 0.85, table, 0.004, 0.25)
        mix.add(piece.at(beat, pass_index), cache[key], piece.lead_gain, 0.1)


def render(piece):
    frames = piece.frames()
    passes = 3 if piece.loop else 1
    mix = synth.Stereo(passes * frames)
    kit = (synth.kick(), synth.snare(piece.seed + 1), [synth.hat(piece.seed + 10 + i, 0.02) for i in range(4)],
           synth.crash(piece.seed + 20))
    cache = {}
    for pass_index in range(passes):
        add_drums(mix, piece, pass_index, kit)
        add_harmony(mix, piece, pass_index, cache)
        add_lead(mix, piece, pass_index, cache)
    kept = synth.Stereo(frames)
    start = frames if piece.loop else 0
    kept.left = mix.left[start:start + frames]
    kept.right = mix.right[start:start + frames]
    if not piece.loop:
        fade = synth.seconds_to_samples(INTRO_FADE_SECONDS)
        for i in range(fade):
            level = i / fade
            kept.left[frames - 1 - i] *= level
            kept.right[frames - 1 - i] *= level
    kept.scale(0.8 / kept.peak())
    return kept


# A minor: Am F G Am / Am F Dm E.
A_MINOR = ([57, 60, 64], [53, 57, 60], [55, 59, 62], [57, 60, 64], [57, 60, 64], [53, 57, 60], [50, 53, 57],
           [52, 56, 59])
BATTLE_LEAD = (
    (0, 1, 76), (1, 0.5, 74), (1.5, 0.5, 72), (2, 1, 71), (3, 1, 72),
    (4, 1.5, 72), (5.5, 0.5, 69), (6, 2, 65),
    (8, 1, 74), (9, 0.5, 72), (9.5, 0.5, 71), (10, 1, 67), (11, 1, 71),
    (12, 2, 69), (14, 1, 72), (15, 1, 76),
    (16, 1, 81), (17, 0.5, 79), (17.5, 0.5, 77), (18, 1, 76), (19, 1, 72),
    (20, 1.5, 77), (21.5, 0.5, 76), (22, 2, 72),
    (24, 1, 74), (25, 1, 77), (26, 1, 81), (27, 1, 77),
    (28, 1, 76), (29, 1, 71), (30, 1, 68), (31, 1, 71),
)
BATTLE_INTRO = Piece("rpgBattleIntro", 152, ([52, 56, 59], [52, 56, 59]), (
    (0, 0.5, 64), (0.5, 0.5, 68), (1, 0.5, 71), (1.5, 0.5, 76), (2, 0.5, 80), (2.5, 0.5, 83), (3, 1, 88),
    (4, 0.5, 76), (4.5, 0.5, 76), (5, 0.5, 76), (6, 1, 80), (7, 1, 83)),
    drums=("kick", "crash"), loop=False, bass_pattern=(0, 1, 2, 3), seed=31)
BATTLE_LOOP = Piece("rpgBattleLoop", 152, A_MINOR, BATTLE_LEAD, drums=("kick", "backbeat", "hats", "crash"),
                    loop=True, seed=37)

# C major: fanfare on G, then C F G C.
VICTORY_INTRO = Piece("rpgVictoryIntro", 132, ([55, 59, 62], [60, 64, 67]), (
    (0, 0.33, 67), (0.33, 0.33, 67), (0.67, 0.33, 67), (1, 1, 72), (2, 0.5, 71), (2.5, 0.5, 72), (3, 1, 74),
    (4, 3.5, 76)),
    drums=("crash",), loop=False, bass_pattern=(0,), pad_gain=0.1, lead_gain=0.2, seed=41)
VICTORY_LOOP = Piece("rpgVictoryLoop", 132, ([60, 64, 67], [53, 57, 60], [55, 59, 62], [60, 64, 67]), (
    (0, 0.5, 72), (0.5, 0.5, 76), (1, 0.5, 79), (1.5, 0.5, 76), (2, 1, 84), (3, 1, 79),
    (4, 0.5, 77), (4.5, 0.5, 81), (5, 0.5, 84), (5.5, 0.5, 81), (6, 2, 77),
    (8, 0.5, 74), (8.5, 0.5, 79), (9, 0.5, 83), (9.5, 0.5, 79), (10, 1, 86), (11, 1, 83),
    (12, 2, 84), (14, 1, 79), (15, 1, 76)),
    drums=("hats",), loop=True, bass_pattern=(0, 2), lead_table=soft_bell(), seed=43)

# D minor, slow: Dm Bb F C / Dm Gm A Dm.
NIGHT = Piece("rpgNight", 76, ([62, 65, 69], [58, 62, 65], [60, 65, 69], [60, 64, 67], [62, 65, 69],
                               [55, 58, 62], [57, 61, 64], [62, 65, 69]), (
    (0, 2, 74), (2, 1, 72), (3, 1, 69), (4, 3, 70), (7, 1, 69),
    (8, 2, 72), (10, 2, 69), (12, 3, 67), (15, 1, 64),
    (16, 2, 74), (18, 1, 77), (19, 1, 76), (20, 3, 74), (23, 1, 70),
    (24, 2, 69), (26, 1, 67), (27, 1, 73), (28, 4, 74)),
    drums=(), loop=True, bass_pattern=(0,), pad_gain=0.1, lead_gain=0.14, lead_table=soft_bell(), seed=47)

PIECES = (BATTLE_INTRO, BATTLE_LOOP, VICTORY_INTRO, VICTORY_LOOP, NIGHT)


def path_of(piece):
    return os.path.join(AUDIO, piece.name + ".mp3")


def check():
    """Prints one line per file on disk; returns the number that failed."""
    failed = 0
    for piece in PIECES:
        left, _ = codec.read_mp3(path_of(piece))
        ok = len(left) == piece.frames()
        failed += not ok
        print("%s %s decodes gaplessly to %d frames (got %d)" % ("ok  " if ok else "FAIL", piece.name,
                                                                 piece.frames(), len(left)))
    return failed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only check the files on disk")
    args = parser.parse_args()
    if not args.check:
        os.makedirs(AUDIO, exist_ok=True)
        for piece in PIECES:
            music = render(piece)
            codec.write_mp3(path_of(piece), music.left, music.right, KBPS)
            print("wrote", os.path.relpath(path_of(piece), ASSETS), "%.2f s" % (piece.frames() / codec.SAMPLE_RATE))
    sys.exit(1 if check() else 0)


if __name__ == "__main__":
    main()
