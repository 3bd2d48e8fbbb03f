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
  title (press start, New Game in three difficulties, Continue, delete the
  save, back to the hub) and the end credits.

Run: python3 tools/art/make_story.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import rpg_sounds  # noqa: E402
import story_party  # noqa: E402
from ui_nodes import button, call, camera, canvas, event_system, rect, stretch, text, ui, write_json  # noqa: E402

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


def title():
    def menu_button(name, label, y, calls, button_id, color="#3A7BD5"):
        return button(name, label, rect((380, 90), (0, y)), calls, color=color, button_id=button_id)

    main_menu = ui("MainMenu", stretch(), children=[
        menu_button("NewGame", "Trò chơi mới", 60, [call("title", "OpenDifficultySettings")], "title-new"),
        ui("ContinueButton", rect((380, 90), (0, -50)), children=[
            button("Continue", "Tiếp tục", stretch(), [call("title", "Continue")], button_id="title-continue")],
           id="title-continue-object", active=False),
        menu_button("Delete", "Xoá bản lưu", -160, [call("title", "DeletePrefs")], "title-delete", "#7a3b4e"),
        menu_button("Exit", "Thoát", -270, [call("title", "Exit")], "title-exit", "#59607a"),
    ], id="title-main-menu", active=False)
    difficulty = ui("Difficulty", stretch(), children=[
        ui("Question", rect((560, 80), (0, 170)), [text("Chọn độ khó", 36, "#f2d48a", fontStyle="bold")]),
        menu_button("Easy", "Dễ", 60, [call("title", "NewGame", 0)], "title-easy", "#3f9a5b"),
        menu_button("Normal", "Thường", -50, [call("title", "NewGame", 1)], "title-normal"),
        menu_button("Hard", "Khó", -160, [call("title", "NewGame", 2)], "title-hard", "#b8413c"),
    ], id="title-difficulty", active=False)
    screen = canvas("Title Canvas", [
        {"type": "TitleScreen", "id": "title", "music": TITLE_MUSIC, "newGameScene": NEW_GAME_SCENE,
         "loadGameScene": LOADING_SCENE, "exitScene": HUB_SCENE, "pressStart": ref("title-press-start"),
         "pressStartText": ref("title-press-start-text"), "mainMenu": ref("title-main-menu"),
         "continueButton": ref("title-continue-object"), "difficultySettings": ref("title-difficulty"),
         "newGameBtn": ref("title-new"), "continueBtn": ref("title-continue"), "normalBtn": ref("title-normal")}], [
        ui("Background", stretch(), [{"type": "Image", "color": "#141a3a"}]),
        ui("SafeArea", stretch(), children=[
            ui("Logo", rect((600, 160), (0, 330)), [text("Hành Trình Giai Điệu", 52, "#f2d48a", fontStyle="bold")]),
            ui("PressStart", rect((600, 80), (0, -60)), [text("Nhấn để bắt đầu", 34, "#FFFFFF",
                                                              id="title-press-start-text")],
               id="title-press-start"),
            main_menu, difficulty])])
    return {"objects": [camera("#141a3a"), event_system(), screen]}


def credits():
    lines = "\n".join(["Hành Trình Giai Điệu", "", "Cảm ơn bạn đã đồng hành", "cùng Zuvo, Linh và Khang!", "",
                        "Nhấn để kết thúc"])
    screen = canvas("Credits Canvas", [
        {"type": "Credits", "credits": ref("credits-roll"), "creditsText": ref("credits-text"),
         "nextScene": MAIN_MENU_SCENE, "creditsCanvas": ref("credits-canvas"), "blackScreen": ref("credits-black"),
         "creditsMusic": CREDITS_MUSIC}], [
        ui("Background", stretch(), [{"type": "Image", "color": "#0b0b16"}]),
        ui("Roll", stretch(), [text(lines, 36, "#FFFFFF", id="credits-text")], id="credits-roll"),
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
