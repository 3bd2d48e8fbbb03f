#!/usr/bin/env python3
"""Writes the menus of the rhythm game from the shared interface building
blocks (ui_nodes.py) and the menu art (make_menu_art.py):

- assets/scenes/ModeSelect.scene.json: difficulty, story or free play, and
  the story-week panel;
- assets/scenes/LevelSelect.scene.json: the song list with its tabs, search
  and the screen announcing a newly unlocked song;
- assets/scenes/Home.scene.json: into the role-playing world, continued or
  new;
- assets/catalogue/SongRow.template.json and NoticeRow.template.json: the
  list's two kinds of row;
- assets/catalogue/SettingsPanel, RatePopup, BallStore and BallCell
  templates: the panels that the hub scene "Main" opens.

Every visible text is Vietnamese, except the texts the game's code writes
itself (labels of the settings, the lock hints, the ball states). Run from
anywhere: python3 tools/art/make_menu_scenes.py
"""
import itertools
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_nodes import (call, camera, canvas, event_system, house_banner, image, rect, stretch, text, ui,  # noqa: E402
                      write_json)

INK = "#1B1E33"
LIGHT = "#FFFFFF"
SOFT = "#B8BCE8"
GOLD = "#FFC83D"
# The row card's tint: locked, then open.
ROW_COLORS = ["#A7A3BF", "#FFFFFF"]
DIFFICULTIES = (("easy", "DỄ"), ("normal", "VỪA"), ("hard", "KHÓ"))
# Tints of the ten ball skins, their prices in diamonds (the first ball is free).
BALL_COLORS = ["#FFFFFF", "#FF5C8A", "#22D3EE", "#3DDC6A", "#FFB23E", "#B45CFF", "#FF4D5E", "#7BD34A",
               "#FFD166", "#8C8AA8"]
BALL_PRICES = [0, 50, 80, 120, 150, 200, 300]
# The store's grid: four cells a row, so the seven balls take two rows.
BALL_COLUMNS = 4
BALL_CELL = (120, 170)
BALL_SPACING = (10, 12)


def ball_grid_size():
    rows = -(-len(BALL_PRICES) // BALL_COLUMNS)
    return (BALL_COLUMNS * BALL_CELL[0] + (BALL_COLUMNS - 1) * BALL_SPACING[0],
            rows * BALL_CELL[1] + (rows - 1) * BALL_SPACING[1])
DISC_IDS = ["tutorial", "linh-lan", "bao-khang", "thu-trang"]


# ---------------------------------------------------------------- nodes

_serial = itertools.count(1)


def unique(name):
    """An id no other node of the file has, for parts nobody else refers to."""
    return "%s-%d" % (name.lower(), next(_serial))


def label(name, value, r, size, color=LIGHT, align="middleCenter", bold=False, id=None, active=True, **extra):
    style = {"fontStyle": "bold"} if bold else {}
    own = text(value, size, color, align, raycastTarget=False, **style, **extra)
    if id:
        own["id"] = id
    node = ui(name, r, [own])
    if not active:
        node["active"] = False
    return node


def picture(name, sprite, r, color="#FFFFFF", id=None, raycast=False, **node):
    look = image(color, sprite=sprite, raycastTarget=raycast)
    if id:
        look["id"] = id
    return ui(name, r, [look], **node)


def sprite_button(name, sprite, r, calls, caption="", size=30, color=LIGHT, id=None, children=(), **node):
    """A pressable picture with an optional bold caption."""
    look_id = (id + "-look") if id else unique(name + "-look")
    parts = [ui("Label", stretch(), [text(caption, size, color, raycastTarget=False, fontStyle="bold")])] if caption else []
    return ui(name, r,
              [image("#FFFFFF", sprite=sprite, id=look_id),
               {"type": "Button", "targetGraphic": {"ref": look_id}, "onClick": list(calls)}],
              parts + list(children), id=id, **node)


def dimmer(name, children, id=None, active=False):
    """A full-screen dark layer that catches every touch below what it holds."""
    return ui(name, stretch(), [image("#0A0B1ACC")], children, id=id, active=active)


def back_button(target, method):
    return sprite_button("Back", "menu/arrow_left", rect((72, 72), (56, -56), anchor=(0, 1)), [call(target, method)])


def title(value, y=-56):
    return label("Title", value, rect((420, 64), (0, y), anchor=(0.5, 1)), 36, bold=True)


def backdrop():
    return ui("Backdrop", stretch(), [image("#FFFFFF", sprite="menu/backdrop", raycastTarget=False)])


def screen(canvas_components, children, on_back, extra_objects=()):
    """A menu scene: camera, events, the scene controller (its history and the
    back key, which runs `on_back`), the hub, the advertisement service and a
    phone canvas whose content stays below the top banner, with its toasts."""
    content = ui("Content", stretch(), [], children, id="content")
    banner = ui("BannerArea", rect((0, 0), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)),
                [{"type": "BannerArea", "listReposition": [{"ref": "content"}]}])
    toasts = ui("Toasts", stretch(), [{"type": "ToastHolder"}])
    root = canvas("Canvas", canvas_components, [backdrop(), ui("SafeArea", stretch(), [], [content]), banner, toasts])
    controller = {"name": "SceneController",
                  "components": [{"type": "SceneControllerBase", "id": "scene-controller"},
                                 {"type": "SceneBackAction", "onBack": [on_back]}]}
    hub = {"name": "GameStatic", "id": "hub-object", "components": [{"type": "GameStatic", "id": "hub", "songData": "SongData"}]}
    return {"objects": [camera(), event_system(), controller, hub, {"template": "AdsManager"}, root] +
            list(extra_objects)}


# ---------------------------------------------------------------- shared widgets

# The menus' house banner sits at the bottom, below everything else of the screen.
BANNER_HEIGHT = 128
BANNER_BOTTOM = 24


def menu_banner():
    """The house banner of the slot "menu", filled from the backend's list."""
    return house_banner("BannerPlace", "menu", rect((480, BANNER_HEIGHT), (0, BANNER_BOTTOM), anchor=(0.5, 0),
                                                    pivot=(0.5, 0)))


def difficulty_carousel(name, y, selector_id, anchor=(0.5, 0.5), x=0, small=False):
    """The difficulty: arrows either side of the pill of the difficulty shown."""
    pill_size, arrow, gap, size = ((150, 56), 52, 106, 26) if small else ((200, 64), 64, 146, 30)
    suffix = "_small" if small else ""
    pills = [ui("Difficulty " + key, rect(pill_size), [image("#FFFFFF", sprite="menu/difficulty_" + key + suffix)],
                [label("Label", shown, stretch(), size, bold=True)], id=selector_id + "-" + key, active=key == "normal")
             for key, shown in DIFFICULTIES]
    return ui(name, rect((2 * gap + arrow, pill_size[1] + 8), (x, y), anchor=anchor),
              [{"type": "SelectMode", "id": selector_id,
                "listDifficultMode": [{"ref": selector_id + "-" + key} for key, _ in DIFFICULTIES]}],
              [sprite_button("Previous", "menu/arrow_left" + suffix, rect((arrow, arrow), (-gap, 0)),
                             [call(selector_id, "PreviousMode")]),
               ui("Pills", rect(pill_size), [], pills),
               sprite_button("Next", "menu/arrow_right" + suffix, rect((arrow, arrow), (gap, 0)),
                             [call(selector_id, "NextMode")])],
              id=name.lower() + "-object")


# ---------------------------------------------------------------- the song rows

def singer_choice():
    """Two singer icons in rings; the second has a lock until it is opened."""
    def singer(side, x, method):
        return ui("Singer" + side, rect((112, 112), (x, 0)),
                  [image("#FFFFFF", sprite="menu/singer_ring", id="ring-" + side),
                   {"type": "Button", "targetGraphic": {"ref": "ring-" + side}, "onClick": [call("swap", method)]}],
                  [picture("Icon", "singers/boy_icon", rect((84, 84)), id="icon-" + side),
                   picture("Selected", "menu/singer_selected", rect((124, 124)), id="selected-" + side)])
    lock = picture("Lock", "menu/lock_small", rect((44, 44), (86, -34)), id="lock-2")
    return ui("SingerChoice", rect((260, 120), (160, 84), anchor=(0, 0)),
              [{"type": "SwapCharacterSelect", "id": "swap", "char1Image": {"ref": "icon-1"},
                "char2Image": {"ref": "icon-2"}, "gSelect1": {"ref": "selected-1"}, "gSelect2": {"ref": "selected-2"},
                "gLockChar2": {"ref": "lock-2"}, "unknownSingerIcon": "menu/singer_unknown"}],
              [singer("1", -64, "SelectChar1"), singer("2", 64, "SelectChar2"), lock,
               label("Caption", "Chọn ca sĩ", rect((260, 30), (0, 76)), 20, "#5B5870")])


def song_row():
    stars = []
    for k in range(3):
        x = 52 + k * 48
        stars.append(picture("Star%d Empty" % k, "menu/star_off", rect((44, 44), (x, -150), anchor=(0, 1))))
        stars.append(picture("Star%d" % k, "menu/star_on", rect((44, 44), (x, -150), anchor=(0, 1)), id="star-%d" % k))
    favourite = ui("Favourite", rect((64, 64), (-56, -56), anchor=(1, 1)),
                   [image("#FFFFFF00", id="favourite-hit"),
                    {"type": "Button", "targetGraphic": {"ref": "favourite-hit"}, "onClick": [call("row", "toggleLikeSong")]},
                    {"type": "TabHeader", "id": "favourite", "objActive": {"ref": "heart-on"},
                     "objInActive": {"ref": "heart-off"}}],
                   [picture("On", "menu/heart_on", rect((56, 56)), id="heart-on", active=False),
                    picture("Off", "menu/heart_off", rect((56, 56)), id="heart-off")])
    play = sprite_button("Play", "menu/button_small_green", rect((220, 80), (-150, 56), anchor=(1, 0)),
                         [call("row", "Play")], "CHƠI", 32, id="play")
    unlock = sprite_button("Unlock", "menu/button_small_blue", rect((220, 80), (-150, 56), anchor=(1, 0)),
                           [call("row", "viewAdsToUnlock")], id="unlock", active=False, children=[
                               label("Label", "XEM QC", rect((120, 60), (-6, 0)), 26, bold=True),
                               label("Remaining", "x3", rect((60, 60), (76, 0)), 28, GOLD, bold=True, id="remaining")])
    card = ui("Card", rect((600, 380)), [image("#FFFFFF", sprite="menu/row_card", id="card", raycastTarget=False)], [
        label("Index", "1", rect((60, 56), (44, -44), anchor=(0, 1)), 30, INK, bold=True, id="index"),
        label("Name", "", rect((400, 48), (84, -24), anchor=(0, 1), pivot=(0, 1)), 32, INK, "middleLeft", bold=True,
              id="name"),
        label("Singer", "", rect((400, 36), (84, -72), anchor=(0, 1), pivot=(0, 1)), 24, "#5B5870", "middleLeft",
              id="singer"),
        ui("Highscore", rect((260, 36), (-40, -150), anchor=(1, 1), pivot=(1, 0.5)), [{"type": "HighScore"}],
           [label("Label", "", stretch(), 22, "#5B5870", "middleRight")]),
        favourite,
        singer_choice(),
        label("Hint", "Difficult", rect((270, 30), (-150, 180), anchor=(1, 0)), 19, "#5B5870", id="hint"),
        difficulty_carousel("Difficulty", 138, "row-difficulty", anchor=(1, 0), x=-150, small=True),
        play, unlock,
        picture("Lock", "menu/lock_small", rect((44, 44), (-236, 56), anchor=(1, 0)), id="lock", active=False),
    ] + stars)
    row = {"type": "SongUI", "id": "row", "indexTxt": {"ref": "index"}, "songNameTxt": {"ref": "name"},
           "singerTxt": {"ref": "singer"}, "numAdsRemainText": {"ref": "remaining"},
           "Stars": [{"ref": "star-%d" % k} for k in range(3)], "playButton": {"ref": "play"},
           "unlockButton": {"ref": "unlock"}, "iconLock": {"ref": "lock"}, "gSelectMode": {"ref": "difficulty-object"},
           "guildText": {"ref": "hint"}, "favoriteStar": {"ref": "favourite"}, "mainBackground": {"ref": "card"},
           "backgroundColor": ROW_COLORS, "selectMode": {"ref": "row-difficulty"},
           "swapCharacterSelect": {"ref": "swap"}}
    return {"root": ui("SongRow", rect((600, 400)), [row], [card])}


def notice_row():
    return {"root": ui("NoticeRow", rect((600, 120)), [{"type": "RecyclingListCell"}], [
        picture("Ribbon", "menu/notice_row", rect((600, 110))),
        label("Text", "Xem quảng cáo hoặc giành 3 sao để mở các bài bên dưới", rect((500, 80)), 24, INK, bold=True)])}


# ---------------------------------------------------------------- LevelSelect

def tabs():
    def tab(name, shown, tab_number, x, header_id):
        return ui(name, rect((142, 60), (x, 0)),
                  [image("#FFFFFF00", id=header_id + "-hit"),
                   {"type": "Button", "targetGraphic": {"ref": header_id + "-hit"},
                    "onClick": [call("frame", "selectListSong", tab_number)]},
                   {"type": "TabHeader", "id": header_id, "objActive": {"ref": header_id + "-on"},
                    "objInActive": {"ref": header_id + "-off"}, "text": {"ref": header_id + "-label"},
                    "active": tab_number == 1}],
                  [picture("On", "menu/tab_on", rect((142, 60)), id=header_id + "-on", active=False),
                   picture("Off", "menu/tab_off", rect((142, 60)), id=header_id + "-off"),
                   label("Label", shown, stretch(), 24, bold=True, id=header_id + "-label")])
    return ui("Tabs", rect((600, 60), (0, -140), anchor=(0.5, 1)), [], [
        tab("All", "Tất cả", 1, -225, "tab-all"), tab("Favourites", "Yêu thích", 2, -75, "tab-favourites"),
        tab("Online", "Online", 4, 75, "tab-online"), tab("New", "Mới", 5, 225, "tab-new")])


def sound_toggles():
    def toggle(name, caption, method, text_id, x):
        return ui(name, rect((150, 72), (x, -56), anchor=(1, 1)), [], [
            label("Caption", caption, rect((150, 24), (0, 22)), 18, SOFT),
            sprite_button("Switch", "menu/tab_off", rect((142, 44), (0, -10)), [call("frame", method)], children=[
                label("Label", "Music: On", stretch(), 20, bold=True, id=text_id)])])
    return [toggle("MusicToggle", "Nhạc nền", "toggleMusicSetting", "music-label", -240),
            toggle("SoundToggle", "Âm thanh", "toggleSoundSetting", "sound-label", -86)]


def search_bar():
    field = ui("Field", rect((440, 68), (-70, 0)),
               [image("#FFFFFF", sprite="menu/search_field"),
                {"type": "InputField", "id": "search-field", "characterLimit": 40, "textComponent": {"ref": "search-text"},
                 "placeholder": {"ref": "search-hint"},
                 "onValueChanged": [call("songs", "searchSongValueChange")],
                 "onEndEdit": [call("songs", "searchSong")]}],
               [ui("Placeholder", stretch((48, 0)), [text("Tìm bài hát hoặc ca sĩ...", 24, "#8C8AA8", "middleLeft",
                                                           id="search-hint")]),
                ui("Text", stretch((48, 0)), [text("", 24, INK, "middleLeft", id="search-text")])])
    go = sprite_button("Search", "menu/tab_on", rect((130, 60), (225, 0)), [call("songs", "searchSong")], "Tìm", 26)
    return ui("SearchBar", rect((600, 68), (0, -220), anchor=(0.5, 1)), [], [field, go])


def song_list():
    # Below the search bar down to just above the house banner.
    top, bottom = 270, BANNER_BOTTOM + BANNER_HEIGHT + 16
    return ui("Songs", rect((0, -(top + bottom)), (0, (bottom - top) / 2), anchor=(0, 0), anchor_max=(1, 1)),
              [{"type": "RectMask2D"},
               {"type": "ScrollRect", "content": {"ref": "list-content"}, "viewport": {"ref": "list-viewport"},
                "horizontal": False, "vertical": True, "movementType": "elastic"},
               {"type": "RecyclingListView", "id": "list", "spacing": 0,
                "padding": {"top": 0, "bottom": 0, "left": 20, "right": 20}}],
              [ui("Viewport", stretch(), [], [
                  ui("Content", rect((0, 0), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)), [], id="list-content")],
                  id="list-viewport")])


def search_miss():
    return ui("SearchMiss", rect((560, 220), (0, -60)), [], [
        label("Inform", "Không tìm thấy bài hát nào.", rect((560, 60), (0, 50)), 30, bold=True, id="inform",
              active=False),
        sprite_button("ShowAll", "menu/button_small_blue", rect((220, 80), (0, -40)), [call("songs", "clearSearch")],
                      "Xem tất cả", 26, id="show-all", active=False)])


def unlock_screen():
    card = ui("Card", rect((560, 640)), [image("#FFFFFF", sprite="menu/week_panel")], [
        label("Heading", "Bài hát mới đã mở!", rect((500, 60), (0, 250)), 36, GOLD, bold=True),
        ui("Song", rect((500, 420), (0, 10)),
           [{"type": "SongUI", "id": "unlock-card", "songNameTxt": {"ref": "unlock-name"},
             "singerTxt": {"ref": "unlock-singer"}, "avatar": {"ref": "unlock-disc"}}],
           [picture("Disc", "menu/disc_0", rect((220, 220), (0, 70)), id="unlock-disc"),
            label("Name", "", rect((480, 50), (0, -80)), 34, bold=True, id="unlock-name"),
            label("Singer", "", rect((480, 40), (0, -124)), 26, SOFT, id="unlock-singer")]),
        sprite_button("Play", "menu/button_small_green", rect((220, 80), (-120, -240)), [call("frame", "playUnlockSong")],
                      "Chơi ngay", 28),
        sprite_button("Close", "menu/button_small_blue", rect((220, 80), (120, -240)),
                      [call("frame", "hideUnlockSongScreen")], "Đóng", 28)])
    return dimmer("UnlockScreen", [card], id="unlock-screen")


def level_select():
    discs = {"type": "SongDiscAvatar", "listId": DISC_IDS, "listAvatar": ["menu/disc_%d" % k for k in range(len(DISC_IDS))]}
    frame = {"type": "MainUI", "id": "frame", "unlockSongScreen": {"ref": "unlock-screen"},
             "musicSettingText": {"ref": "music-label"}, "soundSettingText": {"ref": "sound-label"},
             "tabAllSongs": {"ref": "tab-all"}, "tabFavouriteSongs": {"ref": "tab-favourites"},
             "tabYoutubeSongs": {"ref": "tab-online"}, "tabNewsSongs": {"ref": "tab-new"},
             "unlockSongUI": {"ref": "unlock-card"}, "listSongController": {"ref": "songs"}}
    songs = {"type": "ListSongController", "id": "songs", "scroller": {"ref": "list"},
             "songPrefab": "catalogue/SongRow", "songPrefabLock": "catalogue/SongRow",
             "textNoticeSongPrefab": "catalogue/NoticeRow", "searchInputField": {"ref": "search-field"},
             "informText": {"ref": "inform"}, "buttonOrderSong2": {"ref": "show-all"}}
    sounds = {"name": "GameSounds", "components": [
        {"type": "AudioSource", "id": "list-sound"}, {"type": "AudioSource", "id": "list-music", "loop": True},
        {"type": "GameSounds", "audioSound": {"ref": "list-sound"}, "audioMusic": {"ref": "list-music"},
         "buttonClick": "Audio/se_bt", "newSong": "Audio/lumoraAccept"}]}
    heading = label("Title", "Bài hát", rect((220, 64), (112, -56), anchor=(0, 1), pivot=(0, 0.5)), 36,
                    align="middleLeft", bold=True)
    children = [back_button("frame", "OnBackButtonClick"), heading, tabs(), search_bar(),
                song_list(), search_miss(), menu_banner(), unlock_screen()] + sound_toggles()
    scene = screen([frame, songs, discs], children, call("frame", "OnBackButtonClick"), [sounds])
    scene["objects"][3]["components"][0]["mainUI"] = {"ref": "frame"}
    return scene


# ---------------------------------------------------------------- ModeSelect

def week_panel():
    tracks = [label("Track%d" % k, "", rect((460, 44), (0, 120 - k * 52)), 28, LIGHT, bold=k == 0, id="track-%d" % k)
              for k in range(4)]
    lock = ui("Locked", rect((520, 200), (0, -190)), [], [
        picture("Lock", "menu/lock", rect((64, 64), (-200, 40))),
        label("Text", "Tuần này chưa mở: hãy qua tuần trước", rect((380, 60), (40, 40)), 24, SOFT),
        sprite_button("Try", "menu/button_wide_blue", rect((420, 104), (0, -50)), [call("modes", "OnClickTryWeekWithAds")],
                      "Chơi thử (xem QC)", 30)], id="week-locked")
    start = sprite_button("Start", "menu/button_wide_pink", rect((420, 104), (0, -240)),
                          [call("modes", "OnClickStartStoryMode")], "Bắt đầu", 36, id="week-start")
    panel = ui("Panel", rect((580, 660)), [image("#FFFFFF", sprite="menu/week_panel")], [
        label("Week", "Tuần 1", rect((300, 36), (0, 282)), 24, SOFT, id="week-number"),
        label("Title", "", rect((360, 56), (0, 240)), 38, GOLD, bold=True, id="week-title"),
        sprite_button("Previous", "menu/arrow_left", rect((72, 72), (-230, 240)), [call("weeks", "PrevWeek")],
                      id="week-previous"),
        sprite_button("Next", "menu/arrow_right", rect((72, 72), (230, 240)), [call("weeks", "NextWeek")],
                      id="week-next"),
        ui("Tracks", rect((500, 240), (0, 40)), [], tracks),
        ui("Best", rect((400, 40), (0, -90)), [{"type": "HighScore", "id": "week-best"}],
           [label("Label", "", stretch(), 26, GOLD)]),
        lock, start,
        sprite_button("Close", "menu/tab_off", rect((120, 52), (0, -300)), [call("modes", "HideWeekSelect")], "Đóng", 24)])
    return dimmer("WeekSelect", [panel], id="week-select", active=False) | {
        "components": [image("#0A0B1ACC"),
                       {"type": "WeekSelect", "id": "weeks", "highScore": {"ref": "week-best"},
                        "listTracks": [{"ref": "track-%d" % k} for k in range(4)], "currentWeek": {"ref": "week-title"},
                        "weekLabel": {"ref": "week-number"}, "gNextWeek": {"ref": "week-next"},
                        "gPrevWeek": {"ref": "week-previous"}, "gLockWeek": {"ref": "week-locked"},
                        "gStartGame": {"ref": "week-start"}}]}


def mode_select():
    children = [
        back_button("scene-controller", "GoBack"), title("Chọn chế độ"),
        label("DifficultyCaption", "Độ khó", rect((300, 40), (0, 250)), 28, SOFT),
        difficulty_carousel("Difficulty", 190, "mode-difficulty"),
        sprite_button("Story", "menu/button_wide_pink", rect((420, 104), (0, 30)), [call("modes", "OnClickStoryMode")],
                      "Cốt truyện", 36),
        sprite_button("FreePlay", "menu/button_wide_blue", rect((420, 104), (0, -100)), [call("modes", "OnClickFreePlay")],
                      "Chơi tự do", 36),
        label("Hint", "Cốt truyện: các tuần đấu lần lượt. Chơi tự do: chọn bất kỳ bài nào đã mở.",
              rect((520, 90), (0, -230)), 22, SOFT),
        menu_banner(),
        week_panel(),
    ]
    controller = {"type": "ModeSelectController", "id": "modes", "selectMode": {"ref": "mode-difficulty"},
                  "weekSelect": {"ref": "weeks"}}
    return screen([controller], children, call("scene-controller", "GoBack"))


# ---------------------------------------------------------------- Home

def home():
    confirm = dimmer("ConfirmNewGame", [ui("Panel", rect((560, 420)), [image("#FFFFFF", sprite="menu/confirm_panel")], [
        label("Heading", "Chơi lại từ đầu?", rect((480, 56), (0, 130)), 36, GOLD, bold=True),
        label("Text", "Mọi tiến trình, điểm số và cài đặt sẽ bị xoá.", rect((460, 100), (0, 40)), 26),
        sprite_button("Confirm", "menu/button_small_green", rect((220, 80), (-120, -110)), [call("home", "EnterNewGame")],
                      "Xoá và chơi", 26),
        sprite_button("Cancel", "menu/button_small_blue", rect((220, 80), (120, -110)),
                      [call("home", "HideConfirmNewGamePopup")], "Huỷ", 28)])], id="confirm")
    children = [
        back_button("scene-controller", "GoBack"),
        label("Name", "LUMORA", rect((560, 110), (0, 260)), 80, GOLD, bold=True),
        label("Tagline", "Thế giới của những giai điệu", rect((560, 50), (0, 190)), 28, SOFT),
        sprite_button("Continue", "menu/button_wide_pink", rect((420, 104), (0, 20)), [call("home", "EnterGame")],
                      "Tiếp tục", 36),
        sprite_button("NewGame", "menu/button_wide_blue", rect((420, 104), (0, -110)),
                      [call("home", "ShowConfirmNewGamePopup")], "Trò chơi mới", 36),
        menu_banner(),
        confirm,
    ]
    return screen([{"type": "HomeController", "id": "home", "confirmNewGameContainer": {"ref": "confirm"}}], children,
                  call("scene-controller", "GoBack"))


# ---------------------------------------------------------------- panels of "Main"

def settings_panel():
    def switch(name, label_id, method, y):
        return sprite_button(name, "menu/tab_off", rect((460, 72), (0, y)), [call("settings", method)], children=[
            label("Label", "", stretch(), 26, bold=True, id=label_id, richText=True)])
    delay = ui("Delay", rect((460, 120), (0, -170)), [], [
        label("Caption", "Độ trễ nốt (±500 ms)", rect((460, 36), (0, 40)), 24, SOFT),
        sprite_button("Minus", "menu/arrow_left", rect((72, 72), (-150, -16)), [call("settings", "OnMinusDelayTime")]),
        label("Value", "0ms", rect((200, 60), (0, -16)), 32, GOLD, bold=True, id="delay-label"),
        sprite_button("Plus", "menu/arrow_right", rect((72, 72), (150, -16)), [call("settings", "OnAddDelayTime")])])
    root = ui("SettingsPanel", stretch(), [image("#0A0B1ACC"),
                                            {"type": "SettingController", "id": "settings",
                                             "txtOpponentNote": {"ref": "op-label"}, "txtVibration": {"ref": "vib-label"},
                                             "txtDelayTime": {"ref": "delay-label"}, "txtSfx": {"ref": "sfx-label"},
                                             "txtBGMusic": {"ref": "bg-label"}}], [
        ui("Panel", rect((580, 760)), [image("#FFFFFF", sprite="menu/settings_panel")], [
            label("Heading", "Cài đặt", rect((480, 60), (0, 320)), 40, GOLD, bold=True),
            switch("Music", "bg-label", "OnBgMusicClick", 220),
            switch("Effects", "sfx-label", "OnSfxClick", 130),
            switch("Vibration", "vib-label", "OnVibrationClick", 40),
            switch("OpponentNotes", "op-label", "OnDisPlayOpNoteClick", -50),
            delay,
            sprite_button("Close", "menu/button_small_blue", rect((220, 80), (0, -310)), [call("settings", "Close")],
                          "Xong", 28)])])
    return {"root": root}


def rate_popup():
    """A dimmed screen with the card, jumping between two markers: on screen,
    and far above it (where it starts)."""
    def answer(name, x, button_id):
        return sprite_button(name, "menu/button_small_green" if x < 0 else "menu/button_small_blue",
                             rect((220, 80), (x, -150)), [], "", id=button_id, children=[
                                 label("Label", "", stretch(), 28, bold=True)])
    card = ui("Card", rect((560, 460)), [image("#FFFFFF", sprite="menu/rate_panel")], [
        label("Status", "", rect((480, 160), (0, 20)), 30, bold=True, id="rate-status"),
        answer("Yes", -120, "rate-yes"), answer("No", 120, "rate-no")])
    root = ui("RatePrompt", rect((0, 0), (0, 2000), anchor=(0, 0), anchor_max=(1, 1)), [
        image("#0A0B1ACC"),
        {"type": "RatePopup", "status": {"ref": "rate-status"}, "btnYes": {"ref": "rate-yes"},
         "btnNo": {"ref": "rate-no"}, "showPos": {"ref": "rate-shown"}, "hidePos": {"ref": "rate-hidden"}}], [
        ui("Shown", rect((10, 10), (0, 0)), [], id="rate-shown"),
        ui("Hidden", rect((10, 10), (0, 2000)), [], id="rate-hidden"),
        card])
    return {"root": root}


def ball_cell():
    return {"root": ui("BallCell", rect(BALL_CELL),
                       [image("#FFFFFF", sprite="menu/ball_cell", id="cell-look"),
                        {"type": "Button", "targetGraphic": {"ref": "cell-look"}, "onClick": [call("cell", "selectBall")]},
                        {"type": "BallInfo", "id": "cell", "selectedText": {"ref": "cell-state"},
                         "priceText": {"ref": "cell-price"}, "img": {"ref": "cell-ball"}, "priceObj": {"ref": "cell-price-panel"}}],
                       [picture("Ball", "menu/ball_0", rect((84, 84), (0, 30)), id="cell-ball"),
                        label("State", "", rect((116, 30), (0, -34)), 20, GOLD, bold=True, id="cell-state"),
                        ui("Price", rect((116, 36), (0, -62)), [], [
                            picture("Diamond", "menu/diamond", rect((28, 28), (-32, 0))),
                            label("Value", "", rect((72, 32), (12, 0)), 22, bold=True, id="cell-price")],
                           id="cell-price-panel")])}


def ball_store():
    root = ui("BallStore", stretch(), [image("#0A0B1ACC"),
                                        {"type": "StoreController", "id": "store", "gridColumns": BALL_COLUMNS,
                                         "cellSize": list(BALL_CELL), "cellSpacing": list(BALL_SPACING),
                                         "ballsSprite": ["menu/ball_%d" % k for k in range(10)], "ballsColor": BALL_COLORS,
                                         "ballsPrice": BALL_PRICES, "ballContainer": {"ref": "store-grid"},
                                         "ballStorePrefab": "catalogue/BallCell", "diamondText": {"ref": "store-diamonds"},
                                         "ballCount": 7}], [
        ui("Panel", rect((600, 760)), [image("#FFFFFF", sprite="menu/store_panel")], [
            label("Heading", "Cửa hàng bóng", rect((480, 60), (0, 320)), 40, GOLD, bold=True),
            picture("Diamond", "menu/diamond", rect((48, 48), (-50, 262))),
            label("Diamonds", "0", rect((160, 48), (40, 262)), 32, bold=True, id="store-diamonds"),
            ui("Grid", rect(ball_grid_size(), (0, 30)), [], id="store-grid"),
            label("Hint", "Bóng đầu tiên miễn phí. Kim cương chưa kiếm được trong phiên bản này.",
                  rect((520, 70), (0, -225)), 20, SOFT),
            sprite_button("Close", "menu/button_small_blue", rect((220, 80), (0, -310)),
                          [call("store", "hideSelectedBallMenu")], "Đóng", 28)])])
    return {"root": root}


def main():
    write_json("scenes/ModeSelect.scene.json", mode_select())
    write_json("scenes/LevelSelect.scene.json", level_select())
    write_json("scenes/Home.scene.json", home())
    write_json("catalogue/SongRow.template.json", song_row())
    write_json("catalogue/NoticeRow.template.json", notice_row())
    write_json("catalogue/SettingsPanel.template.json", settings_panel())
    write_json("catalogue/RatePopup.template.json", rate_popup())
    write_json("catalogue/BallCell.template.json", ball_cell())
    write_json("catalogue/BallStore.template.json", ball_store())


if __name__ == "__main__":
    main()
