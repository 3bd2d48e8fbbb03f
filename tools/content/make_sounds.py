#!/usr/bin/env python3
"""Writes the game's short sound effects into assets/Audio/ as WAV files.

The countdown ("intro5" first, "intro1" the final go), the miss sounds
("missnote1".."missnote3") and the interface click ("clickText"). Pure
standard library and fixed values: running it again gives the same bytes.
"""
import array
import math
import os
import wave

RATE = 44100
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Audio")


def tone(frequencies, seconds, attack=0.005, decay=8.0, volume=0.5, noise=0.0, seed=1):
    """A sum of sines with a quick attack and an exponential decay."""
    samples = array.array("h")
    state = seed
    for i in range(int(RATE * seconds)):
        t = i / RATE
        envelope = min(1.0, t / attack) * math.exp(-decay * t)
        value = sum(math.sin(2 * math.pi * f * t) for f in frequencies) / len(frequencies)
        if noise:
            state = (state * 1103515245 + 12345) & 0x7FFFFFFF
            value = value * (1 - noise) + (state / 0x3FFFFFFF - 1) * noise
        samples.append(int(max(-1.0, min(1.0, value * envelope * volume)) * 32767))
    return samples


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(samples.tobytes())


def main():
    for step in range(2, 6):
        write(f"intro{step}", tone([660, 1320], 0.25, decay=12))
    write("intro1", tone([990, 1485, 1980], 0.6, decay=5, volume=0.6))
    for index, pitch in enumerate((110, 98, 123), start=1):
        write(f"missnote{index}", tone([pitch, pitch * 1.06], 0.3, decay=14, volume=0.7, noise=0.25, seed=index))
    write("clickText", tone([2200], 0.04, attack=0.001, decay=90, volume=0.4))
    print("wrote the sound effects to", os.path.normpath(OUT))


if __name__ == "__main__":
    main()
