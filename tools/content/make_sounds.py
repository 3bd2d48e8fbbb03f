#!/usr/bin/env python3
"""Writes the game's short sound effects into assets/Audio/ as WAV files.

The countdown ("intro5" first, "intro1" the final go), the miss sounds
("missnote1".."missnote3"), the interface clicks ("clickText", "se_bt",
"se_bt_ok", "se_bt_cancel"), the dialog's voice blip ("pixelText") and the
defeat sounds: "gameOver", a sad bed that loops without a click, and
"gameOverEnd", a falling sting; and "lumoraAccept", the bright chime of a
confirmed menu choice. Pure standard library and fixed values:
running it again gives the same bytes.
"""
import array
import math
import os
import wave

RATE = 44100
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Audio")


def tone(frequencies, seconds, attack=0.005, decay=8.0, volume=0.5, noise=0.0, seed=1, rate=RATE):
    """A sum of sines with a quick attack and an exponential decay."""
    samples = array.array("h")
    state = seed
    for i in range(int(rate * seconds)):
        t = i / rate
        envelope = min(1.0, t / attack) * math.exp(-decay * t)
        value = sum(math.sin(2 * math.pi * f * t) for f in frequencies) / len(frequencies)
        if noise:
            state = (state * 1103515245 + 12345) & 0x7FFFFFFF
            value = value * (1 - noise) + (state / 0x3FFFFFFF - 1) * noise
        samples.append(int(max(-1.0, min(1.0, value * envelope * volume)) * 32767))
    return samples


def sequence(*parts):
    """The parts one after the other."""
    samples = array.array("h")
    for part in parts:
        samples.extend(part)
    return samples


def glide(start, end, seconds, volume=0.5, rate=RATE):
    """A tone whose pitch slides exponentially from start to end, fading out."""
    samples = array.array("h")
    phase = 0.0
    count = int(rate * seconds)
    for i in range(count):
        progress = i / count
        frequency = start * (end / start) ** progress
        phase += 2 * math.pi * frequency / rate
        value = math.sin(phase) + 0.3 * math.sin(2 * phase)
        envelope = min(1.0, i / (rate * 0.01)) * (1 - progress) ** 1.5
        samples.append(int(max(-1.0, min(1.0, value / 1.3 * envelope * volume)) * 32767))
    return samples


def blip(frequency, seconds, volume=0.35):
    """A square-wave syllable of a retro voice: on at once, gone quickly."""
    samples = array.array("h")
    count = int(RATE * seconds)
    for i in range(count):
        t = i / RATE
        square = 1.0 if math.sin(2 * math.pi * frequency * t) >= 0 else -1.0
        envelope = min(1.0, i / 40) * (1 - i / count)
        samples.append(int(square * envelope * volume * 32767))
    return samples


# A minor progression, one chord every two seconds: A minor, F, C, E.
SAD_CHORDS = ((220.0, 261.63, 329.63), (174.61, 220.0, 261.63), (130.81, 196.0, 261.63), (164.81, 207.65, 246.94))


def sad_bed(seconds_per_chord=2.0, volume=0.4):
    """Soft sustained chords with a slow tremolo. Every chord swells from and
    back to silence, so the end meets the start and the bed loops seamlessly."""
    samples = array.array("h")
    per_chord = int(RATE * seconds_per_chord)
    for chord in SAD_CHORDS:
        for i in range(per_chord):
            t = i / RATE
            swell = math.sin(math.pi * i / per_chord) ** 2
            tremolo = 0.85 + 0.15 * math.sin(2 * math.pi * 4 * t)
            value = sum(math.sin(2 * math.pi * f * t) + 0.25 * math.sin(4 * math.pi * f * t) for f in chord)
            samples.append(int(value / (1.25 * len(chord)) * swell * tremolo * volume * 32767))
    return samples


def chime(frequencies, step_seconds, ring_seconds, volume=0.45, rate=RATE):
    """Bell-like notes struck one after another, each ringing on under the next."""
    count = int(rate * (step_seconds * (len(frequencies) - 1) + ring_seconds))
    mix = [0.0] * count
    for index, frequency in enumerate(frequencies):
        start = int(rate * step_seconds * index)
        for i in range(count - start):
            t = i / rate
            envelope = min(1.0, t / 0.002) * math.exp(-4.5 * t)
            bell = math.sin(2 * math.pi * frequency * t) + 0.35 * math.sin(2 * math.pi * 2.76 * frequency * t) * math.exp(-9 * t)
            mix[start + i] += bell * envelope
    fade = int(rate * 0.05)
    samples = array.array("h")
    for i, value in enumerate(mix):
        tail = min(1.0, (count - i) / fade)
        samples.append(int(max(-1.0, min(1.0, value / 2.2 * volume * tail)) * 32767))
    return samples


def write(name, samples, rate=RATE):
    os.makedirs(OUT, exist_ok=True)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(samples.tobytes())


def main():
    for step in range(2, 6):
        write(f"intro{step}", tone([660, 1320], 0.25, decay=12))
    write("intro1", tone([990, 1485, 1980], 0.6, decay=5, volume=0.6))
    for index, pitch in enumerate((110, 98, 123), start=1):
        write(f"missnote{index}", tone([pitch, pitch * 1.06], 0.3, decay=14, volume=0.7, noise=0.25, seed=index))
    write("clickText", tone([2200], 0.04, attack=0.001, decay=90, volume=0.4))
    write("se_bt", tone([1200, 2400], 0.05, attack=0.001, decay=70, volume=0.4))
    write("se_bt_ok", sequence(tone([880], 0.07, attack=0.001, decay=30, volume=0.4),
                               tone([1320], 0.12, attack=0.001, decay=25, volume=0.4)))
    write("se_bt_cancel", sequence(tone([660], 0.07, attack=0.001, decay=30, volume=0.4),
                                   tone([440], 0.12, attack=0.001, decay=25, volume=0.4)))
    write("pixelText", blip(620, 0.06))
    write("gameOver", sad_bed())
    write("gameOverEnd", glide(523.25, 87.31, 1.4, volume=0.55))
    # D major, rising: D5 F#5 A5 D6.
    write("lumoraAccept", chime([587.33, 739.99, 880.0, 1174.66], 0.06, 0.55))
    print("wrote the sound effects to", os.path.normpath(OUT))


if __name__ == "__main__":
    main()
