"""Turns a song's rhythms into the sung notes of both singers.

The song is a count-in bar, a groove bar, then call and response: in each
four-bar cycle the opponent sings a two-bar phrase and the player answers
with one. Pitches walk the scale within each singer's octave, chord tones on
strong beats; a note's lane follows its pitch (low to high, left to right), so
a melody reads as a shape on the lanes. Notes closer than a tile's height
never share a lane, and doubled notes get a harmony a third away, which always
falls in a neighbouring lane.
"""
import random

from songs import BEATS_PER_BAR, INTRO_BARS, OUTRO_BARS, PHRASE_BEATS

_TOP_STEP = 7
_CLOSE_SECONDS = 0.3


class SungNote:
    def __init__(self, beat, beats, is_player, step, midi, level, vowel, harmony, phrase):
        self.beat = beat  # position in beats from beat 0 of the song
        self.beats = beats  # held length in beats, 0 for a short note
        self.is_player = is_player
        self.step = step
        self.midi = midi
        self.lane = min(3, step // 2)
        self.level = level
        self.vowel = vowel
        self.harmony = harmony  # the second tile of a chord (hard only)
        self.phrase = phrase


def first_phrase_beat():
    return INTRO_BARS * BEATS_PER_BAR


def total_beats(song):
    """Beats of the song up to its closing downbeat (which itself is beat `total_beats`)."""
    return first_phrase_beat() + song.cycles * 2 * PHRASE_BEATS + OUTRO_BARS * BEATS_PER_BAR


def chord_degree(song, beat):
    bar = int(beat // BEATS_PER_BAR)
    return song.progression[bar % len(song.progression)]


def midi_of_step(song, singer, step):
    return singer.tonic_midi + song.scale[step % 7] + 12 * (step // 7)


def _is_chord_tone(song, beat, step):
    return (step - chord_degree(song, beat)) % 7 in (0, 2, 4)


def _choose_step(song, rng, beat, previous, strong, avoid_lane):
    if previous is None:
        candidates = [s for s in range(_TOP_STEP + 1) if _is_chord_tone(song, beat, s) and 2 <= s <= 5]
    elif strong:
        candidates = [s for s in range(max(0, previous - 3), min(_TOP_STEP, previous + 3) + 1)
                      if _is_chord_tone(song, beat, s) and s != previous]
    else:
        candidates = [s for s in (previous - 2, previous - 1, previous + 1, previous + 2) if 0 <= s <= _TOP_STEP]
    if avoid_lane is not None:
        candidates = [s for s in candidates if min(3, s // 2) != avoid_lane] or candidates
    return rng.choice(candidates or [previous or 0])


def _phrase_notes(song, rng, rhythm, start_beat, is_player, phrase_index, closes_song):
    singer = song.player if is_player else song.opponent
    notes = []
    previous_step = None
    previous_end = None
    previous_lane = None
    for position, (offset, beats, level, doubled) in enumerate(rhythm):
        beat = start_beat + offset
        strong = float(offset).is_integer() or beats > 0
        gap = None if previous_end is None else (beat - previous_end) * song.beat_seconds()
        avoid = previous_lane if gap is not None and gap < _CLOSE_SECONDS else None
        step = _choose_step(song, rng, beat, previous_step, strong, avoid)
        if closes_song and position == len(rhythm) - 1:
            step = min((0, 7), key=lambda tonic: abs(tonic - (previous_step or 0)))
        vowel = singer.vowels[position % len(singer.vowels)]
        notes.append(SungNote(beat, beats, is_player, step, midi_of_step(song, singer, step), level, vowel,
                              False, phrase_index))
        if doubled:
            partner = step - 2 if step >= 2 else step + 2
            notes.append(SungNote(beat, beats, is_player, partner, midi_of_step(song, singer, partner), "H",
                                  vowel, True, phrase_index))
        previous_step = step
        previous_end = beat + beats
        previous_lane = min(3, step // 2)
    return notes


def sung_notes(song):
    """All notes of both singers, in time order (a harmony follows its main note)."""
    rng = random.Random(song.seed)
    notes = []
    phrase_index = 0
    for cycle in range(song.cycles):
        call_start = first_phrase_beat() + cycle * 2 * PHRASE_BEATS
        if cycle == 0:
            call_rhythm = song.rhythms[song.first_rhythm]
        else:
            call_rhythm = rng.choice(song.rhythms)
        answer_rhythm = call_rhythm if rng.random() < 0.6 else rng.choice(song.rhythms)
        last_cycle = cycle == song.cycles - 1
        notes += _phrase_notes(song, rng, call_rhythm, call_start, False, phrase_index, False)
        notes += _phrase_notes(song, rng, answer_rhythm, call_start + PHRASE_BEATS, True, phrase_index + 1,
                               last_cycle)
        phrase_index += 2
    return notes
