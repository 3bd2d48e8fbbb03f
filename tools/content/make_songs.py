#!/usr/bin/env python3
"""Generates the packaged songs: audio under assets/MusicData/, charts under
assets/Level/ and the song list assets/SongData.asset.json, then checks them.

Run from anywhere:  python3 tools/content/make_songs.py [--only SONG_ID] [--no-check]
The output is the same on every run (fixed seeds, no clock, no randomness
from outside).
"""
import argparse
import json
import os
import sys
import time
import unicodedata

sys.dont_write_bytecode = True  # keep the source folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import charts  # noqa: E402
import check_songs  # noqa: E402
import codec  # noqa: E402
from arrangement import sung_notes  # noqa: E402
from render import render  # noqa: E402
from songs import SONGS  # noqa: E402

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))
SHORT_KEY_SONGS = ("tutorial", "linh-lan_mua-thu-ha-noi")


def without_diacritics(text):
    """Vietnamese text folded to plain letters (đ to d), letter case kept."""
    text = text.replace("đ", "d").replace("Đ", "D")
    decomposed = unicodedata.normalize("NFD", text)
    return "".join(c for c in decomposed if not unicodedata.combining(c))


def song_record(song):
    easy, normal, hard = song.speed_multiples
    return {
        "songName": song.title, "singer": song.singer, "id": song.id, "fileId": song.file_id,
        "speedMultipleEasy": easy, "speedMultiple": normal, "speedMultipleHard": hard,
        "hasVocal": song.has_vocal, "week": song.week,
        # The singer swap shows the two singers of the song's stage.
        "myCharacterIcon": "singers/boy_icon", "opCharacterIcon": "singers/%s_icon" % song.opponent_art,
        "isDataSwap": False, "unlock": song.unlock,
        "IsOnline": False, "hasSongData": True, "costAds": 0,
        "songNameUnicode": without_diacritics(song.title), "singerUnicode": without_diacritics(song.singer),
    }


def write_text(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def write_charts(song, notes):
    for (_, suffix, levels), multiple in zip(charts.DIFFICULTIES, song.speed_multiples):
        chart = charts.build_chart(song, notes, levels, multiple)
        text = charts.chart_text(chart, song.id in SHORT_KEY_SONGS)
        write_text(os.path.join(ASSETS, "Level", song.file_id + suffix + ".json"), text)


def write_audio(song, notes):
    instrumental, vocals = render(song, notes)
    music = os.path.join(ASSETS, "MusicData")
    if vocals is None:
        codec.write_mp3(os.path.join(music, song.file_id + ".mp3"), instrumental.left, instrumental.right, song.kbps)
        return
    codec.write_mp3(os.path.join(music, song.file_id + "_Inst.mp3"), instrumental.left, instrumental.right, song.kbps)
    codec.write_mp3(os.path.join(music, song.file_id + "_Voices.mp3"), vocals.left, vocals.right, song.kbps)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", help="generate only the song with this id (the song list is always written)")
    parser.add_argument("--no-check", action="store_true", help="skip the decode-and-verify pass")
    args = parser.parse_args()
    if not codec.mp3_writing_supported():
        sys.exit("libsndfile cannot write MP3 here (it needs libsndfile1 >= 1.1 built with LAME)")
    for folder in ("MusicData", "Level"):
        os.makedirs(os.path.join(ASSETS, folder), exist_ok=True)
    for song in SONGS:
        if args.only and song.id != args.only:
            continue
        began = time.monotonic()
        notes = sung_notes(song)
        write_charts(song, notes)
        write_audio(song, notes)
        print("%s: %d sung notes, %.1f s" % (song.id, len(notes), time.monotonic() - began))
    song_list = {"listSong": [song_record(song) for song in SONGS]}
    write_text(os.path.join(ASSETS, "SongData.asset.json"), json.dumps(song_list, ensure_ascii=False, indent=2) + "\n")
    if not args.no_check:
        sys.exit(check_songs.check_all(ASSETS, [s for s in SONGS if not args.only or s.id == args.only]))


if __name__ == "__main__":
    main()
