#!/usr/bin/env python3
"""Writes the menu music, assets/Audio/lumoraTheme.mp3: an eight-bar groove
that loops without a seam, then checks the seam.

A loop is seamless when the sample after its last one is its first one. The
groove is rendered three times in a row, so notes of one pass ring on into
the next exactly as they will when the game loops it; the middle pass is
the loop, and its first sample carries the tails of the pass before it.
Fixed seeds: running it again gives the same bytes.

Run from anywhere:  python3 tools/content/make_menu_music.py [--check]
"""
import argparse
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import codec  # noqa: E402
import synth  # noqa: E402

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))
PATH = os.path.join(ASSETS, "Audio", "lumoraTheme.mp3")
KBPS = 128
BPM = 104
BARS = 8
BEATS_PER_BAR = 4
SEED = 7007
TONIC = 62  # D major
MAJOR = (0, 2, 4, 5, 7, 9, 11)
# One chord per bar, as scale degrees: I vi IV V, I iii IV V.
PROGRESSION = (0, 5, 3, 4, 0, 2, 3, 4)
# The lead: (beat within the loop, held beats, scale step above the tonic).
MELODY = (
    (0, 1, 4), (1, 0.5, 2), (1.5, 0.5, 4), (2, 2, 7),
    (4, 1, 5), (5, 0.5, 4), (5.5, 0.5, 2), (6, 2, 4),
    (8, 1, 3), (9, 0.5, 5), (9.5, 0.5, 7), (10, 1.5, 8), (11.5, 0.5, 7),
    (12, 1, 6), (13, 1, 4), (14, 2, 1),
    (16, 1, 4), (17, 0.5, 2), (17.5, 0.5, 4), (18, 2, 9),
    (20, 1, 7), (21, 0.5, 6), (21.5, 0.5, 4), (22, 2, 6),
    (24, 1, 5), (25, 0.5, 7), (25.5, 0.5, 8), (26, 1.5, 7), (27.5, 0.5, 5),
    (28, 1.5, 4), (29.5, 0.5, 2), (30, 2, 1),
)
# Bar 5 opens like bar 1 and follows a bar like bar 8, so the music around
# its downbeat is what the seam must sound like; the two may differ by the
# codec's noise only.
SEAM_WINDOW = 2048
SEAM_TOLERANCE = 0.05


def beat_seconds():
    return 60.0 / BPM


def loop_frames():
    return synth.seconds_to_samples(BARS * BEATS_PER_BAR * beat_seconds())


def degree_midi(degree, low):
    midi = TONIC + MAJOR[degree % 7] + 12 * (degree // 7)
    while midi < low:
        midi += 12
    while midi >= low + 12:
        midi -= 12
    return midi


def step_midi(step):
    return TONIC + 12 + MAJOR[step % 7] + 12 * (step // 7)


def at(beat, pass_index):
    return synth.seconds_to_samples((pass_index * BARS * BEATS_PER_BAR + beat) * beat_seconds())


def add_drums(mix, pass_index, kick, snare, hats):
    for beat in range(BARS * BEATS_PER_BAR):
        mix.add(at(beat, pass_index), kick, 0.7)
        if beat % 2 == 1:
            mix.add(at(beat, pass_index), snare, 0.4, -0.05)
        for half in (0, 1):
            mix.add(at(beat + 0.5 * half, pass_index), hats[(beat * 2 + half) % len(hats)], 0.12 if half else 0.07, 0.3)


def add_harmony(mix, pass_index, cache):
    bar_seconds = BEATS_PER_BAR * beat_seconds()
    for bar, degree in enumerate(PROGRESSION):
        root = degree_midi(degree, 38)
        for beat in range(BEATS_PER_BAR):
            for offset, octave in ((0.0, 0), (0.5, 1)):
                midi = root + 12 * octave
                key = ("bass", midi)
                if key not in cache:
                    cache[key] = synth.plucked_bass(synth.midi_hz(midi), 0.4 * beat_seconds())
                mix.add(at(bar * BEATS_PER_BAR + beat + offset, pass_index), cache[key], 0.3)
        key = ("pad", degree)
        if key not in cache:
            voices = []
            for interval in (0, 2, 4):
                frequency = synth.midi_hz(degree_midi(degree + interval, 57))
                table = synth.harmonic_table(synth.saw_amplitudes(frequency, 0.5))
                voices.append((synth.tone(frequency, bar_seconds * 0.95, table, 0.08, 0.4, -7.0),
                               synth.tone(frequency, bar_seconds * 0.95, table, 0.08, 0.4, 7.0)))
            cache[key] = voices
        for left, right in cache[key]:
            mix.add(at(bar * BEATS_PER_BAR, pass_index), left, 0.08, -0.6)
            mix.add(at(bar * BEATS_PER_BAR, pass_index), right, 0.08, 0.6)


def add_lead(mix, pass_index, cache):
    for beat, beats, step in MELODY:
        key = ("lead", step, beats)
        if key not in cache:
            frequency = synth.midi_hz(step_midi(step))
            # A soft square-ish bell: odd harmonics falling fast.
            table = synth.harmonic_table([1.0 / k if k % 2 else 0.0 for k in range(1, 12)])
            cache[key] = synth.tone(frequency, beats * beat_seconds() * 0.85, table, 0.004, 0.25)
        mix.add(at(beat, pass_index), cache[key], 0.16, 0.1)


def render_loop():
    frames = loop_frames()
    mix = synth.Stereo(3 * frames)
    kick, snare = synth.kick(), synth.snare(SEED + 1)
    hats = [synth.hat(SEED + 10 + i, 0.02) for i in range(4)]
    cache = {}
    for pass_index in range(3):
        add_drums(mix, pass_index, kick, snare, hats)
        add_harmony(mix, pass_index, cache)
        add_lead(mix, pass_index, cache)
    middle = synth.Stereo(frames)
    middle.left = mix.left[frames:2 * frames]
    middle.right = mix.right[frames:2 * frames]
    middle.scale(0.8 / middle.peak())
    return middle


def seam_difference(channel):
    """RMS of the wrapped seam against bar 5's downbeat, relative to the latter's RMS."""
    middle = at(BARS // 2 * BEATS_PER_BAR, 0)
    seam = list(channel[-SEAM_WINDOW:]) + list(channel[:SEAM_WINDOW])
    reference = channel[middle - SEAM_WINDOW:middle + SEAM_WINDOW]
    difference = math.sqrt(sum((a - b) ** 2 for a, b in zip(seam, reference)) / len(seam))
    level = math.sqrt(sum(b * b for b in reference) / len(reference))
    return difference / level


def check(path):
    """Prints the checks of the loop on disk; returns the number that failed."""
    left, right = codec.read_mp3(path)
    failed = 0
    expected = loop_frames()
    ok = len(left) == expected
    failed += not ok
    print("%s lumoraTheme decodes gaplessly to %d frames (got %d)" % ("ok  " if ok else "FAIL", expected, len(left)))
    for name, channel in (("left", left), ("right", right)):
        difference = seam_difference(channel)
        ok = difference <= SEAM_TOLERANCE
        failed += not ok
        print("%s lumoraTheme %s seam sounds like bar 5's downbeat (difference %.3f, at most %.2f)"
              % ("ok  " if ok else "FAIL", name, difference, SEAM_TOLERANCE))
    return failed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only check the file on disk")
    args = parser.parse_args()
    if not args.check:
        loop = render_loop()
        os.makedirs(os.path.dirname(PATH), exist_ok=True)
        codec.write_mp3(PATH, loop.left, loop.right, KBPS)
        print("wrote", os.path.relpath(PATH, ASSETS), "%.2f s" % (loop_frames() / codec.SAMPLE_RATE))
    sys.exit(1 if check(PATH) else 0)


if __name__ == "__main__":
    main()
