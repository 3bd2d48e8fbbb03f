"""The packaged songs: identity, tempo, key, harmony, singers and phrase rhythms.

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
    # Audio bitrate and opponent art unless a song says otherwise.
    kbps = 112
    opponent_art = "girl"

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

    # Week 2: a rainy afternoon in the old town.
    Song(
        id="thu-trang_giot-mua-ben-them", file_id="thu-trang_giot-mua-ben-them", title="Giọt Mưa Bên Thềm",
        singer="Thu Trang", week=2, unlock=False, kbps=96, opponent_art="girl_mint",
        bpm=96, has_vocal=True, seed=4004, cycles=5, rhythms=GENTLE_RHYTHMS, first_rhythm=1,
        tonic=55, scale=MINOR, progression=(0, 3, 6, 4), bass_pattern="quarters", hats="offbeats",
        speed_multiples=(0.9, 1.0, 1.1),
        opponent=Singer(67, 1.12, 1.1, 5.4, 0.35, 0.02, "aoe", -0.15),
        player=Singer(55, 0.95, 1.25, 5.0, 0.3, 0.014, "oau", 0.15),
    ),
    Song(
        id="minh-quan_con-duong-xua", file_id="minh-quan_con-duong-xua", title="Con Đường Xưa",
        singer="Minh Quân", week=2, unlock=False, kbps=96, opponent_art="rival",
        bpm=112, has_vocal=False, seed=5005, cycles=6, rhythms=LIVELY_RHYTHMS, first_rhythm=1,
        tonic=57, scale=MAJOR, progression=(0, 3, 4, 0), bass_pattern="octaves", hats="eighths",
        speed_multiples=(0.9, 1.0, 1.2),
        opponent=Singer(50, 0.86, 1.35, 5.0, 0.3, 0.012, "oae", -0.15),
        player=Singer(62, 1.08, 1.05, 5.6, 0.35, 0.018, "eai", 0.15),
    ),
    Song(
        id="ha-my_nang-tren-pho", file_id="ha-my_nang-tren-pho", title="Nắng Trên Phố",
        singer="Hà My", week=2, unlock=False, kbps=96, opponent_art="girl_sun",
        bpm=124, has_vocal=False, seed=6006, cycles=7, rhythms=LIVELY_RHYTHMS, first_rhythm=2,
        tonic=60, scale=MAJOR, progression=(0, 5, 3, 4), bass_pattern="drive", hats="eighths",
        speed_multiples=(1.0, 1.1, 1.2),
        opponent=Singer(72, 1.18, 1.0, 6.0, 0.4, 0.02, "aei", -0.15),
        player=Singer(60, 1.0, 1.2, 5.2, 0.3, 0.015, "oau", 0.15),
    ),
    # Week 4: the river village (week 3 has no songs yet; the week picker skips it).
    Song(
        id="duc-anh_song-que", file_id="duc-anh_song-que", title="Sông Quê",
        singer="Đức Anh", week=4, unlock=False, kbps=96, opponent_art="rival",
        bpm=92, has_vocal=True, seed=7007, cycles=5, rhythms=GENTLE_RHYTHMS, first_rhythm=2,
        tonic=53, scale=MAJOR, progression=(0, 4, 5, 3), bass_pattern="quarters", hats="offbeats",
        speed_multiples=(0.9, 1.0, 1.1),
        opponent=Singer(48, 0.88, 1.3, 4.8, 0.3, 0.012, "aou", -0.15),
        player=Singer(60, 1.1, 1.05, 5.6, 0.35, 0.02, "eia", 0.15),
    ),
    Song(
        id="kim-ngan_hoa-sua-tan", file_id="kim-ngan_hoa-sua-tan", title="Hoa Sữa Tàn",
        singer="Kim Ngân", week=4, unlock=False, kbps=96, opponent_art="girl_sun",
        bpm=132, has_vocal=False, seed=8008, cycles=7, rhythms=LIVELY_RHYTHMS, first_rhythm=4,
        tonic=56, scale=MINOR, progression=(0, 5, 6, 4), bass_pattern="octaves", hats="drive",
        speed_multiples=(1.0, 1.1, 1.3),
        opponent=Singer(68, 1.15, 1.05, 5.8, 0.4, 0.02, "eao", -0.15),
        player=Singer(56, 0.93, 1.3, 5.0, 0.3, 0.012, "oau", 0.15),
    ),
    Song(
        id="tuan-vu_buoc-chan-mua-he", file_id="tuan-vu_buoc-chan-mua-he", title="Bước Chân Mùa Hè",
        singer="Tuấn Vũ", week=4, unlock=False, kbps=96, opponent_art="rival_night",
        bpm=140, has_vocal=False, seed=9009, cycles=8, rhythms=LIVELY_RHYTHMS, first_rhythm=0,
        tonic=55, scale=MAJOR, progression=(0, 4, 3, 4), bass_pattern="drive", hats="drive",
        speed_multiples=(1.0, 1.2, 1.3),
        opponent=Singer(50, 0.87, 1.3, 5.2, 0.3, 0.012, "aoe", -0.15),
        player=Singer(62, 1.08, 1.05, 5.7, 0.35, 0.018, "eai", 0.15),
    ),
    # Week 5: the seaside at night.
    Song(
        id="lan-chi_dem-trang-sang", file_id="lan-chi_dem-trang-sang", title="Đêm Trăng Sáng",
        singer="Lan Chi", week=5, unlock=False, kbps=96, opponent_art="girl_mint",
        bpm=100, has_vocal=True, seed=10010, cycles=5, rhythms=GENTLE_RHYTHMS, first_rhythm=3,
        tonic=58, scale=MINOR, progression=(0, 5, 3, 6), bass_pattern="octaves", hats="offbeats",
        speed_multiples=(0.9, 1.0, 1.2),
        opponent=Singer(70, 1.16, 1.05, 5.6, 0.4, 0.02, "aoa", -0.15),
        player=Singer(58, 0.94, 1.25, 5.0, 0.3, 0.013, "oau", 0.15),
    ),
    Song(
        id="hoang-nam_gio-bien", file_id="hoang-nam_gio-bien", title="Gió Biển",
        singer="Hoàng Nam", week=5, unlock=False, kbps=96, opponent_art="rival_night",
        bpm=118, has_vocal=False, seed=11011, cycles=6, rhythms=LIVELY_RHYTHMS, first_rhythm=3,
        tonic=50, scale=MINOR, progression=(0, 6, 5, 6), bass_pattern="drive", hats="eighths",
        speed_multiples=(1.0, 1.1, 1.2),
        opponent=Singer(50, 0.86, 1.35, 5.0, 0.3, 0.012, "oea", -0.15),
        player=Singer(62, 1.1, 1.05, 5.6, 0.35, 0.018, "aei", 0.15),
    ),
    Song(
        id="mai-phuong_canh-dieu-tuoi-tho", file_id="mai-phuong_canh-dieu-tuoi-tho", title="Cánh Diều Tuổi Thơ",
        singer="Mai Phương", week=5, unlock=False, kbps=96, opponent_art="girl_sun",
        bpm=108, has_vocal=False, seed=12012, cycles=6, rhythms=GENTLE_RHYTHMS, first_rhythm=0,
        tonic=62, scale=MAJOR, progression=(0, 3, 0, 4), bass_pattern="quarters", hats="eighths",
        speed_multiples=(0.9, 1.0, 1.1),
        opponent=Singer(74, 1.2, 1.0, 6.0, 0.4, 0.02, "aie", -0.15),
        player=Singer(62, 1.02, 1.15, 5.3, 0.3, 0.015, "oau", 0.15),
    ),
    Song(
        id="quoc-bao_nhip-tim-thanh-pho", file_id="quoc-bao_nhip-tim-thanh-pho", title="Nhịp Tim Thành Phố",
        singer="Quốc Bảo", week=5, unlock=False, kbps=96, opponent_art="rival",
        bpm=144, has_vocal=False, seed=13013, cycles=8, rhythms=LIVELY_RHYTHMS, first_rhythm=1,
        tonic=52, scale=MINOR, progression=(0, 3, 5, 4), bass_pattern="octaves", hats="drive",
        speed_multiples=(1.1, 1.2, 1.4),
        opponent=Singer(57, 0.9, 1.3, 5.2, 0.3, 0.012, "aoe", -0.15),
        player=Singer(64, 1.1, 1.05, 5.7, 0.35, 0.018, "eai", 0.15),
    ),
)

INTRO_BARS = 2
OUTRO_BARS = 2
BEATS_PER_BAR = 4
PHRASE_BEATS = 8
