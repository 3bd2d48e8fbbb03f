#!/usr/bin/env python3
"""Writes the menu's button melody, assets/bg_music_data.json.

Each button click of the song-list screen steps to the next chord of this
melody. The file is a JSON object whose "notes" is the list of chords; a
chord is a list of notes, each with "note_id" (a MIDI note number, 60 is
middle C) and "length" (in beats). Fixed values: the same bytes every run.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "bg_music_data.json")

# A four-bar tune in C major over I - vi - IV - V, a chord on every beat:
# the melody note on top, the bass of the bar on the first beat.
BARS = (
    (48, (64, 67, 72, 67)),
    (45, (69, 72, 76, 72)),
    (41, (65, 69, 72, 74)),
    (43, (71, 74, 67, 62)),
)


def chords():
    melody = []
    for bass, tune in BARS:
        for beat, note in enumerate(tune):
            chord = [{"note_id": note, "length": 1.0}]
            if beat == 0:
                chord.append({"note_id": bass, "length": 4.0})
            melody.append(chord)
    return melody


def main():
    with open(OUT, "w", encoding="utf-8") as out:
        json.dump({"notes": chords()}, out, indent=1)
        out.write("\n")
    print("wrote", os.path.normpath(OUT))


if __name__ == "__main__":
    main()
