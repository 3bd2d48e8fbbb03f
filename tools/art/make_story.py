#!/usr/bin/env python3
"""Writes the role-playing party manager's template from story_party.py:
assets/rpg/GameManager.template.json, the persistent object that holds the
party of three (only the first has joined), the item catalogue, the two bags,
the gold and the story marker lists (events, quests, chests).

Run: python3 tools/art/make_story.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import story_party  # noqa: E402
from ui_nodes import write_json  # noqa: E402


def ref(id):
    return {"ref": id}


def member(index, spec):
    status = {key: value for key, value in spec.items() if key != "icon"}
    status.update({"type": "CharacterStatus", "id": f"member-status-{index}", "level": 1,
                   "currentHP": spec["maxHP"], "currentSP": spec["maxSP"], "characterIamge": spec["icon"]})
    return {"name": spec["characterName"], "id": f"member-{index}", "active": index == 0, "components": [status]}


def item(index, spec):
    definition = {key: value for key, value in spec.items() if key != "icon"}
    definition.update({"type": "Item", "id": f"item-{index}"})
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


def main():
    write_json("rpg/GameManager.template.json", game_manager())


if __name__ == "__main__":
    main()
