"""Charts for the three difficulties, written in the long-key or short-key form.

A tile's "start_time" is its beat's time without the game's fixed timing
offset (beat k is due at k * B): the game adds the offset itself, and the
audio puts beat k at k * B + 0.225 s. Positions along a held tile and the
drawn size are in world units at the difficulty's fall speed, as the game
spawns them. The short form is produced from the long form and checked to
expand back to exactly the same chart, so no text value may contain a short
key.
"""
import json
import math

from songs import PHRASE_BEATS

BASE_TILE_SPEED = 8.0
TILE_SIZE = 1.6
TIME_DECIMALS = 4

DIFFICULTIES = (("easy", "-easy", ("E",)), ("normal", "", ("E", "N")), ("hard", "-hard", ("E", "N", "H")))

# The game expands these in this order by plain substring replacement.
SHORT_KEYS = (
    ("a1", "singer"), ("b1", "start_time"), ("c1", "min_length"), ("d1", "max_length"), ("e1", "num_note"),
    ("f1", "mustHitSection"), ("g1", "track_1"), ("h1", "note_id"), ("i1", "sub_size_y"), ("k1", "size_y"),
    ("l1", "extra_notes"), ("n1", "length"), ("o1", "notes"), ("p1", "num"),
)


def _seconds(value):
    return round(value, TIME_DECIMALS)


def _hold_notes(start, length, lane, beat_seconds, speed):
    """One note at the head of the tile, then one on every beat the hold crosses."""
    offsets = [0.0]
    while length > 0 and offsets[-1] + beat_seconds < length - 1e-9:
        offsets.append(offsets[-1] + beat_seconds)
    notes = []
    for index, offset in enumerate(offsets):
        following = offsets[index + 1] if index + 1 < len(offsets) else max(length, offset)
        notes.append({"note_id": lane, "start_time": _seconds(start + offset), "vol": 1.0,
                      "length": _seconds(following - offset), "sub_size_y": _seconds(offset * speed)})
    return notes


def build_chart(song, notes, levels, speed_multiple):
    beat_seconds = song.beat_seconds()
    speed = BASE_TILE_SPEED * speed_multiple
    kept = [note for note in notes if note.level in levels]
    segments = []
    tile_number = 0
    longest = 0.0
    for phrase in sorted({note.phrase for note in kept}):
        phrase_notes = [note for note in kept if note.phrase == phrase]
        rows = []
        for beat in sorted({note.beat for note in phrase_notes}):
            row = []
            for note in (n for n in phrase_notes if n.beat == beat):
                tile_number += 1
                start = beat * beat_seconds
                length = note.beats * beat_seconds
                longest = max(longest, length)
                row.append({
                    "num": tile_number, "note_id": note.lane, "mustHitSection": note.is_player,
                    "length": _seconds(length), "size_y": _seconds(max(length * speed, TILE_SIZE)),
                    "start_time": _seconds(start), "speed": 1.0,
                    "notes": _hold_notes(start, length, note.lane, beat_seconds, speed), "extra_notes": [],
                })
            rows.append(row)
        first_beat = phrase_notes[0].beat - (phrase_notes[0].beat % PHRASE_BEATS)
        segments.append({
            "start_time": int(round(first_beat * beat_seconds * 1000)),
            "end_time": int(round((first_beat + PHRASE_BEATS) * beat_seconds * 1000)),
            "speed": 1.0, "offset_time": 0,
            "segment_name": ("player " if phrase_notes[0].is_player else "opponent ") + str(phrase // 2 + 1),
            "notes": rows,
        })
    player_tiles = sum(1 for note in kept if note.is_player)
    return {
        "songName": song.title, "singer": song.singer, "bpm": song.bpm,
        "min_length": 0, "max_length": int(math.ceil(longest)), "num_note": tile_number, "speed_offset": 0,
        "score_star_1": player_tiles * 2, "score_star_2": player_tiles * 4, "score_star_3": player_tiles * 8,
        "track_1": segments,
    }


def expand_short_keys(text):
    for short, long in SHORT_KEYS:
        text = text.replace(short, long)
    return text


def _shorten(value, table):
    if isinstance(value, dict):
        return {table.get(key, key): _shorten(item, table) for key, item in value.items()}
    if isinstance(value, list):
        return [_shorten(item, table) for item in value]
    return value


def chart_text(chart, short_keys):
    """JSON text of a chart; raises when the short form would not expand back to the chart."""
    body = _shorten(chart, {long: short for short, long in SHORT_KEYS}) if short_keys else chart
    text = json.dumps(body, ensure_ascii=False, separators=(",", ":")) + "\n"
    if json.loads(expand_short_keys(text)) != chart:
        raise ValueError("chart of %s does not survive short-key expansion" % chart["songName"])
    return text
