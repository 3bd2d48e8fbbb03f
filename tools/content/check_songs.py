#!/usr/bin/env python3
"""Verifies the generated songs: decodes every MP3 gaplessly and finds each kick
(it must sit within 1 ms of k * B + 0.225 s), checks that vocal phrases start on
their notes, and checks every chart and the song list against the rules the
game relies on.

Run from anywhere:  python3 tools/content/check_songs.py
Prints one line per check and a closing "N passed, N failed" line; exits 1 on
any failure.
"""
import json
import operator
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import charts  # noqa: E402
import codec  # noqa: E402
import synth  # noqa: E402
from arrangement import sung_notes, total_beats  # noqa: E402
from render import LEAD_IN, beat_sample, length_seconds  # noqa: E402
from songs import SONGS  # noqa: E402

ONSET_TOLERANCE = int(0.001 * codec.SAMPLE_RATE)
GRID_TOLERANCE = 1e-4
LONG_TILE_SIZE = 2.8
MIN_END_GAP = 2.0
RECORD_FIELDS = ("songName", "singer", "id", "fileId", "speedMultipleEasy", "speedMultiple", "speedMultipleHard",
                 "hasVocal", "week", "myCharacterIcon", "opCharacterIcon", "isDataSwap", "unlock", "IsOnline", "hasSongData", "costAds",
                 "songNameUnicode", "singerUnicode")

_DECIMATION = 8
_TEMPLATE = 1024
_SEARCH = 3200  # samples either side of the expected beat; wider than any encoder delay


class Report:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, condition, what):
        if condition:
            self.passed += 1
        else:
            self.failed += 1
        print(("ok    " if condition else "FAIL  ") + what)
        return condition


def _decimate(samples):
    return [sum(samples[i:i + _DECIMATION]) for i in range(0, len(samples) - _DECIMATION + 1, _DECIMATION)]


def _best_lag(signal, template, lags):
    return max(lags, key=lambda lag: sum(map(operator.mul, signal[lag:lag + len(template)], template)))


def kick_offsets(song, mono):
    """Measured minus expected sample of every kick, by matching the kick's waveform
    first on a decimated signal and then at full rate."""
    template = synth.kick()[:_TEMPLATE]
    coarse_template = _decimate(template)
    offsets = []
    for beat in range(total_beats(song) + 1):
        expected = beat_sample(song, beat)
        base = max(0, expected - _SEARCH)
        window = mono[base:expected + _SEARCH + _TEMPLATE]
        coarse = _decimate(window)
        lag = _best_lag(coarse, coarse_template, range(0, len(coarse) - len(coarse_template))) * _DECIMATION
        fine = _best_lag(window, template, range(max(0, lag - 2 * _DECIMATION),
                                                 min(len(window) - _TEMPLATE, lag + 2 * _DECIMATION) + 1))
        offsets.append(base + fine - expected)
    return offsets


def _phrase_starts(song, notes):
    """Sample of each phrase's first note, where the voice starts from silence."""
    starts = []
    for phrase in sorted({note.phrase for note in notes}):
        first = min(note.beat for note in notes if note.phrase == phrase)
        starts.append(beat_sample(song, first))
    return starts


def vocal_onset_offsets(song, notes, mono):
    threshold = 0.02 * max(abs(sample) for sample in mono)
    offsets = []
    for expected in _phrase_starts(song, notes):
        begin = expected - 2000
        onset = next((begin + i for i, s in enumerate(mono[begin:expected + 4000]) if abs(s) > threshold), None)
        offsets.append(None if onset is None else onset - expected)
    return offsets


def _audio_files(song):
    if song.has_vocal:
        return [song.file_id + "_Inst.mp3", song.file_id + "_Voices.mp3"]
    return [song.file_id + ".mp3"]


def check_audio(song, notes, music, report):
    frames = synth.seconds_to_samples(length_seconds(song))
    decoded = {}
    for name in _audio_files(song):
        path = os.path.join(music, name)
        if not report.check(os.path.isfile(path), "%s exists" % name):
            continue
        left, right = codec.read_mp3(path)
        decoded[name] = [(a + b) * 0.5 for a, b in zip(left, right)]
        seconds = len(left) / codec.SAMPLE_RATE
        kbps = os.path.getsize(path) * 8 / 1000 / max(seconds, 1e-9)
        report.check(len(left) == frames, "%s decodes gaplessly to %d frames (%.2f s; expected %d)"
                     % (name, len(left), seconds, frames))
        report.check(96 <= kbps <= 128.5, "%s is %.0f kbps" % (name, kbps))
        report.check(55.0 <= seconds <= 75.0, "%s lasts %.1f s" % (name, seconds))
    music_file = _audio_files(song)[0]
    if music_file in decoded:
        offsets = kick_offsets(song, decoded[music_file])
        worst = max(offsets, key=abs)
        report.check(abs(worst) <= ONSET_TOLERANCE,
                     "%s: %d kicks at k*B + %.3f s, worst offset %+d samples (%+.3f ms)"
                     % (music_file, len(offsets), LEAD_IN, worst, worst * 1000.0 / codec.SAMPLE_RATE))
    voices = song.file_id + "_Voices.mp3"
    if voices in decoded:
        offsets = vocal_onset_offsets(song, notes, decoded[voices])
        found = [o for o in offsets if o is not None]
        report.check(len(found) == len(offsets) and all(0 <= o <= ONSET_TOLERANCE for o in found),
                     "%s: %d phrases start on their first note (offsets %d..%d samples)"
                     % (voices, len(offsets), min(found or [0]), max(found or [0])))


def _text_values(value):
    if isinstance(value, dict):
        for key, item in value.items():
            yield from _text_values(item)
    elif isinstance(value, list):
        for item in value:
            yield from _text_values(item)
    elif isinstance(value, str):
        yield value


def _on_grid(seconds, beat_seconds):
    quarters = seconds / (beat_seconds / 4.0)
    return abs(quarters - round(quarters)) * beat_seconds / 4.0 <= GRID_TOLERANCE


def _chart_problems(chart, song, multiple, is_hard):
    beat_seconds = song.beat_seconds()
    speed = charts.BASE_TILE_SPEED * multiple
    problems = []
    entries = []
    previous_row_time = None
    sides = []
    for segment in chart.get("track_1", []):
        rows = segment.get("notes", [])
        if not rows:
            problems.append("a segment without rows")
        side = {entry["mustHitSection"] for row in rows for entry in row}
        if len(side) != 1:
            problems.append("segment %r mixes singers" % segment.get("segment_name"))
        sides.append(side)
        for row in rows:
            if not row:
                problems.append("an empty row")
                continue
            times = {entry["start_time"] for entry in row}
            if len(times) != 1:
                problems.append("a row with several start times")
            if len(row) > 1 and not is_hard:
                problems.append("a chord outside hard at %s s" % row[0]["start_time"])
            if len({entry["note_id"] for entry in row}) != len(row):
                problems.append("a chord with two tiles in one lane")
            time = row[0]["start_time"]
            if previous_row_time is not None and time <= previous_row_time:
                problems.append("rows out of order at %s s" % time)
            previous_row_time = time
            entries += row
    if chart.get("num_note") != len(entries):
        problems.append("num_note %s but %d tile entries" % (chart.get("num_note"), len(entries)))
    if [entry["num"] for entry in entries] != list(range(1, len(entries) + 1)):
        problems.append("tile numbers are not 1..num_note")
    if any(a == b for a, b in zip(sides, sides[1:])):
        problems.append("two phrases of the same singer in a row (no call and response)")
    last_in_lane = {}
    for entry in entries:
        start, length, lane = entry["start_time"], entry["length"], entry["note_id"]
        if lane not in (0, 1, 2, 3):
            problems.append("lane %r" % lane)
        if not isinstance(entry["mustHitSection"], bool):
            problems.append("mustHitSection is not a boolean")
        if not _on_grid(start, beat_seconds):
            problems.append("start_time %s is off the beat grid" % start)
        notes = entry.get("notes", [])
        if not notes:
            problems.append("a tile entry without notes at %s s" % start)
            continue
        positions = [note["sub_size_y"] for note in notes]
        if positions[0] != 0 or positions != sorted(positions) or positions[-1] > length * speed + 1e-6:
            problems.append("note positions %s along the tile at %s s" % (positions, start))
        if length > 0:
            if length * charts.BASE_TILE_SPEED < LONG_TILE_SIZE or length * speed < LONG_TILE_SIZE:
                problems.append("a held tile too short to be long at %s s" % start)
            if len(notes) < 2 and length > beat_seconds + GRID_TOLERANCE:
                problems.append("a long tile without notes along it at %s s" % start)
        previous = last_in_lane.get(lane)
        if previous is not None and start < previous[0] + max(previous[1], charts.TILE_SIZE / speed) - 1e-6:
            problems.append("tiles overlap in lane %d at %s s" % (lane, start))
        last_in_lane[lane] = (start, length)
    kinds = {(entry["mustHitSection"], entry["length"] > 0) for entry in entries}
    if len(kinds) != 4:
        problems.append("missing short or long tiles for a singer: %s" % sorted(kinds))
    if is_hard and not any(len(row) > 1 for segment in chart["track_1"] for row in segment["notes"]):
        problems.append("hard has no chords")
    end = max(entry["start_time"] + entry["length"] for entry in entries) + LEAD_IN
    if length_seconds(song) - end < MIN_END_GAP:
        problems.append("only %.2f s after the last tile" % (length_seconds(song) - end))
    return problems


def check_charts(song, level, report):
    short_form = song.id in ("tutorial", "linh-lan_mua-thu-ha-noi")
    for (difficulty, suffix, _), multiple in zip(charts.DIFFICULTIES, song.speed_multiples):
        name = song.file_id + suffix + ".json"
        path = os.path.join(level, name)
        if not report.check(os.path.isfile(path), "%s exists" % name):
            continue
        with open(path, encoding="utf-8") as source:
            text = source.read()
        raw = json.loads(text)
        report.check(("g1" in raw) == short_form and ("track_1" in raw) != short_form,
                     "%s uses the %s-key form" % (name, "short" if short_form else "long"))
        shorts = [short for short, _ in charts.SHORT_KEYS]
        report.check(not any(short in value for value in _text_values(raw) for short in shorts),
                     "%s: no text value contains a short key" % name)
        chart = json.loads(charts.expand_short_keys(text))
        header = ("songName", "singer", "min_length", "max_length", "num_note", "bpm", "speed_offset",
                  "score_star_1", "score_star_2", "score_star_3")
        report.check(all(key in chart for key in header) and chart["bpm"] == song.bpm
                     and chart["speed_offset"] == 0 and chart["songName"] == song.title
                     and chart["singer"] == song.singer, "%s: header (bpm %s)" % (name, chart.get("bpm")))
        problems = _chart_problems(chart, song, multiple, difficulty == "hard")
        report.check(not problems, "%s: %d tiles, rows in order, on the beat grid, tiles well formed%s"
                     % (name, chart.get("num_note", 0), "" if not problems else ": " + "; ".join(problems[:5])))


def check_song_list(assets, report):
    path = os.path.join(assets, "SongData.asset.json")
    if not report.check(os.path.isfile(path), "SongData.asset.json exists"):
        return
    with open(path, encoding="utf-8") as source:
        records = json.load(source).get("listSong", [])
    report.check([r.get("id") for r in records] == [s.id for s in SONGS], "song list order %s"
                 % [r.get("id") for r in records])
    report.check(all(tuple(r) == RECORD_FIELDS for r in records), "song records have exactly the record fields")
    weeks = [r.get("week") for r in records]
    report.check(weeks == [s.week for s in SONGS] and weeks == sorted(weeks) and weeks[0] == 0
                 and weeks.count(0) == 1, "weeks in order, the tutorial alone in week 0: %s" % weeks)
    story = sorted(set(weeks) - {0})
    report.check(len(story) >= 3 and any(w not in story for w in range(1, story[-1])),
                 "story weeks %s, with an empty week among them for the picker to skip" % story)
    icons = [(r.get("myCharacterIcon"), r.get("opCharacterIcon")) for r in records]
    report.check(all(_sprite_exists(assets, icon) for pair in icons for icon in pair),
                 "every song's two singer icons exist")
    folded = all(r["songNameUnicode"].isascii() and r["singerUnicode"].isascii() for r in records)
    report.check(folded, "search names are free of diacritics: %s"
                 % ", ".join("%s / %s" % (r["songNameUnicode"], r["singerUnicode"]) for r in records))


def _sprite_exists(assets, name):
    return isinstance(name, str) and os.path.isfile(os.path.join(assets, name + ".png"))


def check_all(assets, songs):
    report = Report()
    for song in songs:
        notes = sung_notes(song)
        check_charts(song, os.path.join(assets, "Level"), report)
        check_audio(song, notes, os.path.join(assets, "MusicData"), report)
    check_song_list(assets, report)
    print("%d passed, %d failed" % (report.passed, report.failed))
    return 1 if report.failed else 0


if __name__ == "__main__":
    sys.exit(check_all(os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                                     "assets")), SONGS))
