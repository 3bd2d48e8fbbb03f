"""Sound building blocks in plain Python: one-shot drums, band-limited
wavetable tones, a formant voice, and sample-exact mixing into stereo buffers.

Every event is placed at an integer sample index computed once from its
musical time, and every one-shot starts its attack at its first sample, so an
onset lands exactly where the arrangement put it. All noise comes from seeded
generators, so the same arguments always give the same samples.
"""
import array
import math
import operator
import random

from codec import SAMPLE_RATE

TABLE_SIZE = 2048
_NYQUIST_GUARD = 15000.0
_BLOCK = 32  # samples between updates of slowly changing voice parameters


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def seconds_to_samples(seconds):
    return int(round(seconds * SAMPLE_RATE))


class Stereo:
    """A pair of float buffers with additive, clipped-to-length mixing."""

    def __init__(self, frames):
        self.left = array.array("f", bytes(4 * frames))
        self.right = array.array("f", bytes(4 * frames))

    def add(self, start, clip, gain=1.0, pan=0.0):
        """Adds a mono clip at sample `start`; pan -1 (left) .. 1 (right), constant power."""
        angle = (pan + 1.0) * math.pi / 4.0
        self._add_channel(self.left, start, clip, gain * math.cos(angle) * math.sqrt(2.0))
        self._add_channel(self.right, start, clip, gain * math.sin(angle) * math.sqrt(2.0))

    @staticmethod
    def _add_channel(channel, start, clip, gain):
        end = min(len(channel), start + len(clip))
        if end <= start or gain == 0.0:
            return
        count = end - start
        scaled = clip[:count] if gain == 1.0 else [sample * gain for sample in clip[:count]]
        channel[start:end] = array.array("f", map(operator.add, channel[start:end], scaled))

    def mix_in(self, other, gain=1.0):
        self._add_channel(self.left, 0, other.left, gain)
        self._add_channel(self.right, 0, other.right, gain)

    def peak(self):
        return max(max(self.left), -min(self.left), max(self.right), -min(self.right))

    def scale(self, gain):
        self.left = array.array("f", [sample * gain for sample in self.left])
        self.right = array.array("f", [sample * gain for sample in self.right])


def _noise(seed, count):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


def _highpass(samples, amount):
    """One-pole high-pass; amount near 1 keeps less low end."""
    out = []
    previous_in = previous_out = 0.0
    for sample in samples:
        previous_out = amount * (previous_out + sample - previous_in)
        previous_in = sample
        out.append(previous_out)
    return out


def _lowpass(samples, amount):
    """One-pole low-pass; amount near 1 smooths more."""
    out = []
    state = 0.0
    for sample in samples:
        state += (1.0 - amount) * (sample - state)
        out.append(state)
    return out


def kick():
    """Pitch-swept sine starting at full amplitude: the sharp attack is the beat onset."""
    count = seconds_to_samples(0.38)
    out = []
    phase = math.pi / 2.0
    for i in range(count):
        t = i / SAMPLE_RATE
        frequency = 48.0 + 120.0 * math.exp(-t / 0.035)
        phase += 2.0 * math.pi * frequency / SAMPLE_RATE
        body = math.sin(phase) * math.exp(-t / 0.16)
        click = math.exp(-t / 0.0015) * 0.35
        out.append(math.tanh(1.6 * (body + click)) * 0.9)
    return out


def snare(seed):
    count = seconds_to_samples(0.24)
    noise = _highpass(_noise(seed, count), 0.7)
    out = []
    for i in range(count):
        t = i / SAMPLE_RATE
        tone = math.sin(2.0 * math.pi * 190.0 * t) * math.exp(-t / 0.03)
        out.append(0.55 * noise[i] * math.exp(-t / 0.065) + 0.45 * tone)
    return out


def hat(seed, decay):
    count = seconds_to_samples(decay * 5.0)
    noise = _highpass(_highpass(_noise(seed, count), 0.35), 0.35)
    return [noise[i] * math.exp(-(i / SAMPLE_RATE) / decay) for i in range(count)]


def stick():
    """Wood-block click for the count-in."""
    count = seconds_to_samples(0.08)
    return [math.sin(2.0 * math.pi * 1650.0 * i / SAMPLE_RATE) * math.exp(-(i / SAMPLE_RATE) / 0.012)
            for i in range(count)]


def crash(seed):
    count = seconds_to_samples(1.8)
    noise = _highpass(_noise(seed, count), 0.25)
    return [noise[i] * math.exp(-(i / SAMPLE_RATE) / 0.55) for i in range(count)]


def harmonic_table(amplitudes):
    """One cycle from harmonic amplitudes (index 0 = fundamental), peak-normalised."""
    table = [0.0] * TABLE_SIZE
    for harmonic, amplitude in enumerate(amplitudes, start=1):
        if amplitude == 0.0:
            continue
        step = 2.0 * math.pi * harmonic / TABLE_SIZE
        for i in range(TABLE_SIZE):
            table[i] += amplitude * math.sin(step * i)
    peak = max(abs(sample) for sample in table) or 1.0
    return [sample / peak for sample in table]


def saw_amplitudes(frequency, brightness):
    """Band-limited sawtooth-like spectrum whose highs fall off with brightness < 1."""
    count = max(1, int(_NYQUIST_GUARD / frequency))
    return [brightness ** (k - 1) / k for k in range(1, min(count, 40) + 1)]


def tone(frequency, seconds, table, attack, release, detune_cents=0.0):
    """A wavetable note with a linear attack and an exponential-ish release tail."""
    count = seconds_to_samples(seconds + release)
    hold = seconds_to_samples(seconds)
    attack_samples = max(1, seconds_to_samples(attack))
    release_samples = max(1, seconds_to_samples(release))
    increment = frequency * 2.0 ** (detune_cents / 1200.0) * TABLE_SIZE / SAMPLE_RATE
    out = [0.0] * count
    phase = 0.0
    mask = TABLE_SIZE - 1
    for i in range(count):
        if i < attack_samples:
            level = i / attack_samples
        elif i < hold:
            level = 1.0
        else:
            level = max(0.0, 1.0 - (i - hold) / release_samples) ** 2
        index = int(phase)
        fraction = phase - index
        a = table[index & mask]
        out[i] = level * (a + (table[(index + 1) & mask] - a) * fraction)
        phase += increment
        if phase >= TABLE_SIZE:
            phase -= TABLE_SIZE
    return out


def plucked_bass(frequency, seconds):
    """Bass note: rounded saw whose brightness decays, so the attack speaks on the beat."""
    bright = harmonic_table(saw_amplitudes(frequency, 0.8))
    dull = harmonic_table(saw_amplitudes(frequency, 0.35))
    a = tone(frequency, seconds, bright, 0.002, 0.04)
    b = tone(frequency, seconds, dull, 0.002, 0.04)
    out = []
    for i in range(len(a)):
        mix = math.exp(-(i / SAMPLE_RATE) / 0.08)
        out.append(a[i] * mix + b[i] * (1.0 - mix))
    return out


# Vowel formants (centre Hz, bandwidth Hz, gain) for an average adult voice;
# each singer scales the centres to its own vocal tract.
VOWELS = {
    "a": ((800, 80, 1.0), (1150, 90, 0.5), (2900, 120, 0.1), (3900, 130, 0.05)),
    "e": ((450, 70, 1.0), (1900, 80, 0.35), (2600, 100, 0.2), (3600, 120, 0.06)),
    "i": ((300, 50, 1.0), (2300, 100, 0.2), (3000, 120, 0.15), (3700, 130, 0.05)),
    "o": ((450, 70, 1.0), (800, 80, 0.35), (2830, 100, 0.05), (3800, 130, 0.03)),
    "u": ((325, 50, 1.0), (700, 60, 0.15), (2700, 170, 0.03), (3800, 180, 0.01)),
}


class VoiceTimbre:
    """What makes one singer sound like itself."""

    def __init__(self, formant_scale, tilt, vibrato_hz, vibrato_semitones, breath):
        self.formant_scale = formant_scale
        self.tilt = tilt  # source spectrum falls as 1 / k ** tilt
        self.vibrato_hz = vibrato_hz
        self.vibrato_semitones = vibrato_semitones
        self.breath = breath


def _vowel_table(frequency, vowel, timbre):
    amplitudes = []
    for k in range(1, max(1, int(_NYQUIST_GUARD / frequency)) + 1):
        f = k * frequency
        envelope = 0.02
        for centre, bandwidth, gain in VOWELS[vowel]:
            centre *= timbre.formant_scale
            envelope += gain / (1.0 + ((f - centre) / (bandwidth * 0.5 + 0.04 * frequency)) ** 2)
        amplitudes.append(envelope / k ** timbre.tilt)
    return harmonic_table(amplitudes)


def sung_note(midi, seconds, vowel, timbre, seed, glide_from="u"):
    """One syllable: a short glide from a closed vowel into `vowel`, delayed vibrato,
    a soft attack of a few milliseconds that starts on the first sample, and a release."""
    frequency = midi_hz(midi)
    onset_table = _vowel_table(frequency, glide_from, timbre)
    vowel_table = _vowel_table(frequency, vowel, timbre)
    release = 0.07
    count = seconds_to_samples(seconds + release)
    hold = seconds_to_samples(seconds)
    attack = seconds_to_samples(0.008)
    glide = seconds_to_samples(0.05)
    breath = _lowpass(_noise(seed, count), 0.6)
    base_increment = frequency * TABLE_SIZE / SAMPLE_RATE
    out = [0.0] * count
    phase = 0.0
    mask = TABLE_SIZE - 1
    for block_start in range(0, count, _BLOCK):
        t = block_start / SAMPLE_RATE
        depth = timbre.vibrato_semitones * min(1.0, max(0.0, (t - 0.15) / 0.25))
        scoop = -0.25 * max(0.0, 1.0 - t / 0.04)
        semitones = scoop + depth * math.sin(2.0 * math.pi * timbre.vibrato_hz * t)
        increment = base_increment * 2.0 ** (semitones / 12.0)
        morph = min(1.0, block_start / glide)
        for i in range(block_start, min(count, block_start + _BLOCK)):
            if i < attack:
                level = i / attack
            elif i < hold:
                level = 1.0
            else:
                level = max(0.0, 1.0 - (i - hold) / seconds_to_samples(release)) ** 2
            index = int(phase)
            fraction = phase - index
            j = index & mask
            k = (index + 1) & mask
            a = onset_table[j] + (onset_table[k] - onset_table[j]) * fraction
            b = vowel_table[j] + (vowel_table[k] - vowel_table[j]) * fraction
            out[i] = level * (a + (b - a) * morph + timbre.breath * breath[i])
            phase += increment
            if phase >= TABLE_SIZE:
                phase -= TABLE_SIZE
    return out
