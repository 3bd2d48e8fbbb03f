#!/usr/bin/env python3
"""Writes the story's data and screens:

- assets/rpg/GameManager.template.json, from story_party.py: the persistent
  object that holds the party of three (only the first has joined), the item
  catalogue, the two bags, the gold and the story marker lists (events,
  quests, chests);
- assets/rpg/<prop>.sprite.json: how the props make_story_art.py draws
  (save crystal, chests, lever, block) stand on the maps;
- assets/scenes/GameOver.scene.json and LoadingScene.scene.json: the
  game-over screen (load the last save, or quit) and the scene that takes a
  save up;
- assets/scenes/Title.scene.json and Credits.scene.json: the role-playing
  title (press start by a tap or a confirm key, New Game in three
  difficulties, Continue, delete the save after a question, back to the
  hub, the back key closing a panel first) and the end credits.

Run: python3 tools/art/make_story.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import rpg_sounds  # noqa: E402
import story_party  # noqa: E402
from ui_nodes import button, call, camera, canvas, event_system, image, rect, stretch, text, ui, write_json  # noqa: E402

GAME_OVER_MUSIC = rpg_sounds.BGM["GAME_OVER"]
MAIN_MENU_SCENE = "Title"
HUB_SCENE = "Main"
NEW_GAME_SCENE = "HomePlayer"
TITLE_MUSIC = rpg_sounds.BGM["TITLE"]
CREDITS_MUSIC = rpg_sounds.BGM["NIGHT"]
LOADING_SCENE = "LoadingScene"
# The map props make_story_art.py draws, at the maps' 64 pixels per unit.
PROPS = [("save_crystal", (64, 96), [0.5, 0.1]), ("chest_closed", (64, 64), [0.5, 0.5]),
         ("chest_open", (64, 64), [0.5, 0.5]), ("lever", (64, 64), [0.5, 0.5]), ("block", (64, 64), [0.5, 0.5])]


def ref(id):
    return {"ref": id}


def member(index, spec):
    status = {key: value for key, value in spec.items() if key != "icon"}
    status.update({"type": "CharacterStatus", "id": f"member-status-{index}", "level": 1,
                   "currentHP": spec["maxHP"], "currentSP": spec["maxSP"], "characterIamge": spec["icon"]})
    return {"name": spec["characterName"], "id": f"member-{index}", "active": index == 0, "components": [status]}


def item(index, spec):
    definition = {key: value for key, value in spec.items() if key != "icon"}
    definition.update({"type": "Item", "id": f"item-{index}", "itemSprite": f"rpg/items/{spec['icon']}"})
    return {"name": spec["itemName"], "components": [definition]}


def game_manager():
    members = story_party.MEMBERS
    items = story_party.ITEMS
    manager = {
        "type": "GameManager",
        "character0": ref("member-0"), "character1": ref("member-1"), "character2": ref("member-2"),
        "characterStatus": [ref(f"member-status-{i}") for i in range(len(members))],
        "existingItems": [ref(f"item-{i}") for i in range(len(items))],
        "itemsHeld": [""] * story_party.ITEM_SLOTS,
        "equipItemsHeld": [""] * story_party.EQUIPMENT_SLOTS,
        "currentGold": story_party.STARTING_GOLD,
        "normal": True,
    }
    return {"root": {
        "name": "Game Manager",
        "components": [manager,
                       {"type": "EventManager", "events": ["placeholder"] + story_party.EVENTS},
                       {"type": "QuestManager", "quests": ["placeholder"] + story_party.QUESTS},
                       {"type": "ChestManager", "chests": ["placeholder"] + story_party.CHESTS}],
        "children": [
            {"name": "Party", "children": [member(i, spec) for i, spec in enumerate(members)]},
            {"name": "Items", "children": [item(i, spec) for i, spec in enumerate(items)]},
        ],
    }}


def game_over():
    screen = canvas("Game Over Canvas", [
        {"type": "GameOver", "loadButton": ref("game-over-load"), "quitButton": ref("game-over-quit"),
         "gameOverMusic": GAME_OVER_MUSIC, "mainMenuScene": MAIN_MENU_SCENE, "loadGameScene": LOADING_SCENE,
         "id": "game-over"}], [
        ui("Background", stretch(), [{"type": "Image", "color": "#0b0b16"}]),
        ui("SafeArea", stretch(), children=[
            ui("Title", rect((600, 140), (0, 200)), [text("Cả nhóm đã gục ngã...", 44, "#f25c6e", fontStyle="bold")]),
            button("Load", "Tải bản lưu", rect((360, 96), (0, -20)), [call("game-over", "LoadLastSave")],
                   button_id="game-over-load"),
            button("Quit", "Về menu chính", rect((360, 96), (0, -140)), [call("game-over", "QuitToMain")],
                   color="#59607a", button_id="game-over-quit"),
        ])])
    return {"objects": [camera("#0b0b16"), event_system(), screen]}


def loading_scene():
    screen = canvas("Loading Canvas", [{"type": "LoadingScene", "waitToLoad": 1}], [
        ui("Background", stretch(), [{"type": "Image", "color": "#0b0b16"}]),
        ui("Text", rect((600, 100)), [text("Đang tải hành trình...", 36)])])
    return {"objects": [camera("#0b0b16"), event_system(), screen]}


GOLD = "#f2d48a"
SOFT = "#B8BCE8"
PANEL = [0.08, 0.09, 0.18, 0.92]
# The river village's stage picture (2880 x 1280), dimmed, across the middle
# of the title; around it its sky and its ground, meeting at the picture's
# jetty (31 % of its height from its bottom) so the horizon runs on.
POSTER_TINT = [0.42, 0.46, 0.62, 1]
POSTER_SKY = "#355c95"
POSTER_GROUND = "#322a21"
POSTER_SIZE = (640, 284)
POSTER_JETTY_BELOW_MIDDLE = 54
TRAVELLERS = ("rpg/player_icon", "rpg/challenger_icon", "rpg/elder_icon")


def title():
    def menu_button(name, label, y, calls, button_id, sprite="play/ui_button_blue"):
        return button(name, label, rect((380, 92), (0, y)), calls, sprite=sprite, color="#FFFFFF", label_size=32,
                      sound="se_bt_ok", button_id=button_id)

    def panel(name, size, children, id):
        return ui(name, rect(size, (0, -120)), [image(PANEL)], children, id=id, active=False)

    faces = [ui("Face" + str(i), rect((96, 96), (-120 + 120 * i, 0)), [image("#FFFFFF", sprite=face, raycastTarget=False)])
             for i, face in enumerate(TRAVELLERS)]
    heading = ui("Heading", rect((640, 330), (0, -60), anchor=(0.5, 1), pivot=(0.5, 1)), children=[
        ui("Logo", rect((640, 120), (0, 100)), [text("Hành Trình Giai Điệu", 50, GOLD, fontStyle="bold",
                                                     raycastTarget=False)]),
        ui("Subtitle", rect((640, 50), (0, 25)), [text("Chuyến phiêu lưu của người hát rong", 30, SOFT,
                                                       raycastTarget=False)]),
        ui("Travellers", rect((360, 96), (0, -90)), children=faces)])
    main_menu = ui("MainMenu", rect((420, 460), (0, -120)), children=[
        menu_button("NewGame", "Trò chơi mới", 165, [call("title", "OpenDifficultySettings")], "title-new",
                    "play/ui_button_green"),
        ui("ContinueButton", rect((380, 92), (0, 55)), children=[
            button("Continue", "Tiếp tục", stretch(), [call("title", "Continue")], sprite="play/ui_button_blue",
                   color="#FFFFFF", label_size=32, sound="se_bt_ok", button_id="title-continue")],
           id="title-continue-object", active=False),
        menu_button("Delete", "Xoá bản lưu", -55, [call("title", "OpenDeletePrompt")], "title-delete",
                    "play/ui_button_grey"),
        menu_button("Exit", "Thoát", -165, [call("title", "Exit")], "title-exit", "play/ui_button_grey"),
    ], id="title-main-menu", active=False)
    difficulty = panel("Difficulty", (520, 560), [
        ui("Question", rect((460, 60), (0, 215)), [text("Chọn độ khó", 38, GOLD, fontStyle="bold")]),
        menu_button("Easy", "Dễ", 105, [call("title", "NewGame", 0)], "title-easy", "play/ui_button_green"),
        menu_button("Normal", "Thường", -5, [call("title", "NewGame", 1)], "title-normal"),
        menu_button("Hard", "Khó", -115, [call("title", "NewGame", 2)], "title-hard", "play/ui_button_skip"),
        menu_button("Back", "Quay lại", -225, [call("title", "Back")], "title-difficulty-back", "play/ui_button_grey"),
    ], "title-difficulty")
    # Deleting asks first; the songs' progress and the settings are not part of it.
    delete_prompt = panel("DeletePrompt", (560, 440), [
        ui("Question", rect((500, 110), (0, 140)), [text("Xoá bản lưu phiêu lưu?", 36, GOLD, fontStyle="bold")]),
        ui("Note", rect((500, 80), (0, 55)), [text("Điểm và tiến trình các bài hát vẫn được giữ.", 24, SOFT)]),
        menu_button("ConfirmDelete", "Xoá", -55, [call("title", "DeletePrefs")], "title-confirm-delete",
                    "play/ui_button_skip"),
        menu_button("Keep", "Không", -160, [call("title", "CloseDeletePrompt")], "title-keep-save"),
    ], "title-delete-prompt")
    # The whole screen below the heading listens for a tap; the keys' confirm works anywhere.
    press_start = ui("PressStart", stretch(), [
        image([0, 0, 0, 0], id="title-press-start-look"),
        {"type": "Button", "targetGraphic": ref("title-press-start-look"), "onClick": [call("title", "PressStart")]}],
        [ui("Line", rect((600, 70), (0, 220), anchor=(0.5, 0)),
            [text("Nhấn để bắt đầu", 36, "#FFFFFF", fontStyle="bold", raycastTarget=False,
                  id="title-press-start-text")])],
        id="title-press-start")
    screen = canvas("Title Canvas", [
        {"type": "TitleScreen", "id": "title", "music": TITLE_MUSIC, "newGameScene": NEW_GAME_SCENE,
         "loadGameScene": LOADING_SCENE, "exitScene": HUB_SCENE, "pressStart": ref("title-press-start"),
         "pressStartText": ref("title-press-start-text"), "mainMenu": ref("title-main-menu"),
         "continueButton": ref("title-continue-object"), "difficultySettings": ref("title-difficulty"),
         "newGameBtn": ref("title-new"), "continueBtn": ref("title-continue"), "normalBtn": ref("title-normal"),
         "deletePrompt": ref("title-delete-prompt"), "keepSaveBtn": ref("title-keep-save"),
         "sceneController": ref("title-scene-controller")}], [
        ui("Sky", rect((0, POSTER_JETTY_BELOW_MIDDLE), anchor=(0, 0.5), anchor_max=(1, 1), pivot=(0.5, 1)),
           [image(POSTER_SKY, raycastTarget=False)]),
        ui("Ground", rect((0, -POSTER_JETTY_BELOW_MIDDLE), anchor=(0, 0), anchor_max=(1, 0.5), pivot=(0.5, 0)),
           [image(POSTER_GROUND, raycastTarget=False)]),
        ui("Poster", rect(POSTER_SIZE), [image(POSTER_TINT, sprite="play/stage_river-village", preserveAspect=True,
                                               raycastTarget=False)]),
        ui("SafeArea", stretch(), children=[heading, press_start, main_menu, difficulty, delete_prompt])])
    # The back key: a panel closes, else back the way the player came.
    controller = {"name": "SceneController", "components": [
        {"type": "SceneControllerBase", "id": "title-scene-controller"},
        {"type": "SceneBackAction", "onBack": [call("title", "Back")]}]}
    return {"objects": [camera("#141a3a"), event_system(), controller, screen]}


CREDIT_LINES = [
    "Hành Trình Giai Điệu", "",
    "Ý tưởng và lập trình", "Nhóm phát triển Tunefall", "",
    "Âm nhạc", "Ban nhạc làng sông", "",
    "Hình ảnh", "Xưởng vẽ điểm ảnh Tunefall", "",
    "Cảm ơn bạn đã đồng hành", "cùng Zuvo, Linh và Khang!",
]


def credits():
    """The roll; a confirm key or a tap anywhere shows "HẾT", then the screen
    fades through black to the title."""
    roll = ui("Roll", rect((640, 860), (0, 140)), [text("\n".join(CREDIT_LINES), 32, "#FFFFFF", raycastTarget=False,
                                                        id="credits-text")])
    end = ui("End", rect((600, 220), (0, -420)), children=[
        ui("Word", rect((600, 120), (0, 40)), [text("HẾT", 96, "#f2d48a", fontStyle="bold", raycastTarget=False)]),
        ui("Farewell", rect((600, 60), (0, -60)), [text("Hẹn gặp lại ở chuyến phiêu lưu sau", 28, "#B8BCE8",
                                                        raycastTarget=False)]),
    ], id="credits-end", active=False)
    tap = ui("TapArea", stretch(), [{"type": "Image", "color": [0, 0, 0, 0], "id": "credits-tap-look"},
                                    {"type": "Button", "targetGraphic": ref("credits-tap-look"),
                                     "onClick": [call("credits", "EndCredits")]}],
             [ui("Hint", rect((600, 50), (0, 90), anchor=(0.5, 0)),
                 [text("Nhấn để kết thúc", 26, "#B8BCE8", raycastTarget=False)])])
    screen = canvas("Credits Canvas", [
        {"type": "Credits", "id": "credits", "credits": ref("credits-end"), "creditsText": ref("credits-text"),
         "nextScene": MAIN_MENU_SCENE, "creditsCanvas": ref("credits-canvas"), "blackScreen": ref("credits-black"),
         "creditsMusic": CREDITS_MUSIC}], [
        ui("Background", stretch(), [{"type": "Image", "color": "#0b0b16"}]),
        ui("SafeArea", stretch(), children=[roll, end, tap]),
        ui("Black", stretch(), [{"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": False,
                                 "id": "credits-black"}]),
    ], sorting_order=950, id="credits-canvas")
    return {"objects": [camera("#0b0b16"), event_system(), screen]}


def main():
    write_json("rpg/GameManager.template.json", game_manager())
    for name, size, pivot in PROPS:
        write_json(f"rpg/{name}.sprite.json",
                   {"image": f"rpg/{name}", "rect": [0, 0, *size], "pivot": pivot, "pixelsPerUnit": 64})
    write_json("scenes/GameOver.scene.json", game_over())
    write_json("scenes/LoadingScene.scene.json", loading_scene())
    write_json("scenes/Title.scene.json", title())
    write_json("scenes/Credits.scene.json", credits())


if __name__ == "__main__":
    main()
