"""The three demo songs: identity, tempo, key, harmony, singers and phrase rhythms.

A phrase is two bars sung by one singer. Each rhythm lists its notes as
(beat within the phrase, held length in beats or 0 for a short note, level,
doubled), where the level says which charts carry the note: "E" every chart,
"N" normal and hard, "H" hard only; doubled notes get a second, harmony tile
in hard. Every rhythm ends by beat 6 of 8, so the other singer always gets a
clear breath before answering, and every held note lasts at least one beat,
which keeps its tile long at every difficulty's speed.
"""

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)

GENTLE_RHYTHMS = (
    ((0, 0, "E", False), (1, 0, "N", False), (2, 0, "E", False), (3, 0, "N", False), (4, 2, "E", True)),
    ((0, 0, "E", False), (1, 0, "N", False), (1.5, 0, "H", False), (2, 2, "E", True), (4.5, 0, "H", False),
     (5, 0, "E", False)),
    ((0, 1, "E", True), (2, 0, "E", False), (2.5, 0, "H", False), (3, 0, "N", False), (4, 0, "E", False),
     (4.5, 0, "H", False), (5, 0, "N", False)),
    ((0, 0, "E", False), (0.5, 0, "H", False), (1, 0, "N", False), (2, 0, "E", False), (3, 0, "N", False),
     (3.5, 0, "H", False), (4, 2, "E", True)),
)

LIVELY_RHYTHMS = (
    ((0, 0, "E", False), (0.5, 0, "N", False), (1, 0, "E", False), (1.5, 0, "H", False), (2, 1, "E", True),
     (3.5, 0, "N", False), (4, 0, "E", False), (4.5, 0, "H", False), (5, 1, "N", True)),
    ((0, 2, "E", True), (2.5, 0, "N", False), (3, 0, "E", False), (3.5, 0, "H", False), (4, 0, "N", False),
     (4.5, 0, "E", False), (5, 0, "H", False), (5.5, 0, "N", False)),
    ((0, 0, "E", False), (0.75, 0, "H", False), (1, 0, "N", False), (1.5, 0, "E", False), (2, 0, "N", False),
     (2.5, 0, "H", False), (3, 2, "E", True), (5.5, 0, "H", False)),
    ((0, 0, "E", False), (1, 0, "E", False), (1.5, 0, "N", False), (2, 0, "H", False), (2.5, 0, "N", False),
     (3, 0, "E", False), (4, 1.5, "E", True)),
    ((0, 0, "E", False), (0.5, 0, "H", False), (1.5, 0, "N", False), (2, 0, "E", False), (3, 0, "N", False),
     (3.5, 0, "H", False), (4, 0, "E", False), (5, 1, "N", True)),
)


class Singer:
    def __init__(self, tonic_midi, formant_scale, tilt, vibrato_hz, vibrato_semitones, breath, vowels, pan):
        self.tonic_midi = tonic_midi  # lowest note of the singer's one-octave range
        self.formant_scale = formant_scale
        self.tilt = tilt
        self.vibrato_hz = vibrato_hz
        self.vibrato_semitones = vibrato_semitones
        self.breath = breath
        self.vowels = vowels
        self.pan = pan


class Song:
    def __init__(self, **fields):
        self.__dict__.update(fields)

    def beat_seconds(self):
        return 60.0 / self.bpm


SONGS = (
    Song(
        id="tutorial", file_id="tutorial", title="Nhịp Đầu Tiên", singer="Minh Anh", week=0, unlock=True,
        bpm=100, has_vocal=True, seed=1001, cycles=6, rhythms=GENTLE_RHYTHMS, first_rhythm=0,
        tonic=60, scale=MAJOR, progression=(0, 4, 5, 3), bass_pattern="quarters", hats="offbeats",
        speed_multiples=(0.9, 1.0, 1.1),
        opponent=Singer(48, 0.9, 1.25, 5.0, 0.3, 0.015, "aoa", -0.15),
        player=Singer(60, 1.12, 1.0, 5.6, 0.35, 0.02, "eia", 0.15),
    ),
    Song(
        id="linh-lan_mua-thu-ha-noi", file_id="linh-lan_mua-thu-ha-noi", title="Mùa Thu Hà Nội",
        singer="Linh Lan", week=1, unlock=False,
        bpm=120, has_vocal=True, seed=2002, cycles=7, rhythms=LIVELY_RHYTHMS, first_rhythm=0,
        tonic=57, scale=MINOR, progression=(0, 5, 2, 6), bass_pattern="octaves", hats="eighths",
        speed_multiples=(0.9, 1.0, 1.2),
        opponent=Singer(69, 1.15, 1.05, 5.8, 0.4, 0.02, "aeo", -0.15),
        player=Singer(57, 0.92, 1.3, 5.0, 0.3, 0.012, "oau", 0.15),
    ),
    Song(
        id="bao-khang_pho-dem", file_id="bao-khang_pho-dem", title="Phố Đêm", singer="Bảo Khang", week=1,
        unlock=False,
        bpm=140, has_vocal=False, seed=3003, cycles=9, rhythms=LIVELY_RHYTHMS, first_rhythm=3,
        tonic=52, scale=MINOR, progression=(0, 2, 6, 5), bass_pattern="drive", hats="drive",
        speed_multiples=(1.0, 1.1, 1.3),
        opponent=Singer(52, 0.88, 1.3, 5.2, 0.3, 0.012, "aoe", -0.15),
        player=Singer(64, 1.1, 1.05, 5.7, 0.35, 0.018, "eai", 0.15),
    ),
)

INTRO_BARS = 2
OUTRO_BARS = 2
BEATS_PER_BAR = 4
PHRASE_BEATS = 8
