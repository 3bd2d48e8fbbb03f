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
  save up.

Run: python3 tools/art/make_story.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import story_party  # noqa: E402
from ui_nodes import button, call, camera, canvas, event_system, rect, stretch, text, ui, write_json  # noqa: E402

GAME_OVER_MUSIC = 0
MAIN_MENU_SCENE = "Main"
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


def main():
    write_json("rpg/GameManager.template.json", game_manager())
    for name, size, pivot in PROPS:
        write_json(f"rpg/{name}.sprite.json",
                   {"image": f"rpg/{name}", "rect": [0, 0, *size], "pivot": pivot, "pixelsPerUnit": 64})
    write_json("scenes/GameOver.scene.json", game_over())
    write_json("scenes/LoadingScene.scene.json", loading_scene())


if __name__ == "__main__":
    main()
