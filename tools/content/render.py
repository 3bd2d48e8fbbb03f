"""Renders a song's instrumental and vocal tracks from its arrangement.

Beat k of the music sits at audio time k * B + LEAD_IN seconds, where LEAD_IN
is the game's fixed timing offset (0.05 + 0.175 s): a tile whose chart time is
k * B reaches the tap line exactly when its beat sounds. Every onset is placed
at the sample nearest its time, once, so drums, bass and voice agree to the
sample.
"""
import synth
from arrangement import chord_degree, total_beats
from songs import BEATS_PER_BAR

LEAD_IN = 0.05 + 0.175
RING_OUT = 1.8
SHORT_NOTE_SECONDS = 0.26
PAD_LOW_MIDI = 53
BASS_LOW_MIDI = 33


def beat_time(song, beat):
    return beat * song.beat_seconds() + LEAD_IN


def beat_sample(song, beat):
    return synth.seconds_to_samples(beat_time(song, beat))


def length_seconds(song):
    return beat_time(song, total_beats(song)) + RING_OUT


def _degree_midi(song, degree, low):
    midi = song.tonic + song.scale[degree % 7] + 12 * (degree // 7)
    while midi < low:
        midi += 12
    while midi >= low + 12:
        midi -= 12
    return midi


class _Clips:
    """One-shots and notes rendered once and reused."""

    def __init__(self, seed):
        self.kick = synth.kick()
        self.snare = synth.snare(seed + 1)
        self.hats = [synth.hat(seed + 10 + i, 0.022) for i in range(4)]
        self.open_hat = synth.hat(seed + 20, 0.09)
        self.stick = synth.stick()
        self.crash = synth.crash(seed + 30)
        self.cache = {}

    def get(self, key, make):
        if key not in self.cache:
            self.cache[key] = make()
        return self.cache[key]


def _drums(song, mix, clips, beats):
    for beat in range(beats + 1):
        start = beat_sample(song, beat)
        mix.add(start, clips.kick, 0.85)
        bar = beat // BEATS_PER_BAR
        if bar == 0:
            mix.add(start, clips.stick, 0.35, 0.2)
            continue
        if beat == beats:
            mix.add(start, clips.crash, 0.3, 0.1)
            continue
        if beat % 2 == 1:
            mix.add(start, clips.snare, 0.5, -0.05)
        _hats(song, mix, clips, beat)


def _hats(song, mix, clips, beat):
    for half in (0, 1):
        if song.hats == "offbeats" and half == 0:
            continue
        start = synth.seconds_to_samples(beat_time(song, beat + 0.5 * half))
        accent = 0.16 if half else 0.1
        if song.hats == "drive" and half == 1 and beat % BEATS_PER_BAR == 3:
            mix.add(start, clips.open_hat, 0.14, 0.3)
        else:
            mix.add(start, clips.hats[(beat * 2 + half) % len(clips.hats)], accent, 0.3)


_BASS_PATTERNS = {
    # (offset in beats, octave up) per beat
    "quarters": ((0.0, 0),),
    "octaves": ((0.0, 0), (0.5, 1)),
    "drive": ((0.0, 0), (0.5, 0)),
}


def _bass(song, mix, clips, beats):
    pattern = _BASS_PATTERNS[song.bass_pattern]
    step = pattern[1][0] if len(pattern) > 1 else 1.0
    seconds = step * song.beat_seconds() * 0.8
    for beat in range(BEATS_PER_BAR, beats + 1):
        root = _degree_midi(song, chord_degree(song, beat), BASS_LOW_MIDI)
        final = beat == beats
        for offset, octave in (((0.0, 0),) if final else pattern):
            midi = root + 12 * octave
            hold = 1.2 if final else seconds
            clip = clips.get(("bass", midi, hold), lambda: synth.plucked_bass(synth.midi_hz(midi), hold))
            mix.add(synth.seconds_to_samples(beat_time(song, beat + offset)), clip, 0.38)


def _pad_chord(song, degree, seconds):
    voices = []
    for interval in (0, 2, 4):
        midi = _degree_midi(song, degree + interval, PAD_LOW_MIDI)
        frequency = synth.midi_hz(midi)
        table = synth.harmonic_table(synth.saw_amplitudes(frequency, 0.55))
        voices.append((synth.tone(frequency, seconds, table, 0.06, 0.3, -6.0),
                       synth.tone(frequency, seconds, table, 0.06, 0.3, 6.0)))
    return voices


def _chords(song, mix, clips, beats):
    bar_seconds = BEATS_PER_BAR * song.beat_seconds()
    last_bar = beats // BEATS_PER_BAR
    for bar in range(1, last_bar + 1):
        beat = bar * BEATS_PER_BAR
        degree = chord_degree(song, beat)
        seconds = 1.4 if bar == last_bar else bar_seconds * 0.92
        voices = clips.get(("pad", degree, seconds), lambda: _pad_chord(song, degree, seconds))
        start = beat_sample(song, beat)
        for left, right in voices:
            mix.add(start, left, 0.09, -0.6)
            mix.add(start, right, 0.09, 0.6)


def _sung_seconds(song, note, next_start):
    if note.beats > 0:
        return note.beats * song.beat_seconds()
    room = (next_start - note.beat) * song.beat_seconds() if next_start is not None else SHORT_NOTE_SECONDS
    return min(SHORT_NOTE_SECONDS, 0.8 * room)


def _voices(song, notes, mix, gain):
    starts = {}
    for note in notes:
        starts.setdefault(note.is_player, []).append(note.beat)
    for index, note in enumerate(notes):
        own = sorted(set(starts[note.is_player]))
        later = [beat for beat in own if beat > note.beat]
        singer = song.player if note.is_player else song.opponent
        timbre = synth.VoiceTimbre(singer.formant_scale, singer.tilt, singer.vibrato_hz,
                                   singer.vibrato_semitones, singer.breath)
        seconds = _sung_seconds(song, note, later[0] if later else None)
        clip = synth.sung_note(note.midi, seconds, note.vowel, timbre, song.seed + 1000 + index)
        level = gain * (0.6 if note.harmony else 1.0)
        mix.add(beat_sample(song, note.beat), clip, level, singer.pan)


def render(song, notes):
    """Returns (instrumental, vocals): vocals is None for a song without a vocal track,
    whose melody is then mixed into the instrumental."""
    frames = synth.seconds_to_samples(length_seconds(song))
    beats = total_beats(song)
    clips = _Clips(song.seed)
    instrumental = synth.Stereo(frames)
    _drums(song, instrumental, clips, beats)
    _bass(song, instrumental, clips, beats)
    _chords(song, instrumental, clips, beats)
    vocals = synth.Stereo(frames)
    _voices(song, notes, vocals, 0.5)
    if not song.has_vocal:
        instrumental.mix_in(vocals)
        vocals = None
    together = instrumental.peak() + (vocals.peak() if vocals else 0.0)
    gain = 0.89 / together
    instrumental.scale(gain)
    if vocals:
        vocals.scale(gain)
    return instrumental, vocals
