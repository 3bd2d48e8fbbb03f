"""The party manager's template: the three party members (An and Bình in
the party from the start, Chi joining later), the item catalogue and the two
bags. make_world.py writes it; the battle layer (make_battle_layer.py) has a
battler for each member by the same name.
"""

MEMBERS = [
    # name, in the party, HP, SP, strength, defence, skills
    ("An", True, 60, 10, 10, 4, ["Cầu Lửa", "Băng Giá"]),
    ("Bình", True, 50, 14, 8, 3, ["Băng Giá"]),
    ("Chi", False, 40, 20, 6, 2, ["Cầu Lửa"]),
]

ITEMS = [
    {"itemName": "Thuốc Hồi Máu", "description": "Hồi 20 HP.", "item": True, "affectHP": True,
     "amountToChange": 20, "price": 10, "sellPrice": 5},
    {"itemName": "Nước Phép", "description": "Hồi 10 SP.", "item": True, "affectMP": True,
     "amountToChange": 10, "price": 20, "sellPrice": 10},
    {"itemName": "Thuốc Hồi Sinh", "description": "Đánh thức người đã gục với 20 HP.", "item": True,
     "affectHP": True, "revive": True, "amountToChange": 20, "price": 40, "sellPrice": 20},
    {"itemName": "Kiếm Sắt", "description": "Vũ khí: +4 sức tấn công.", "offense": True, "offenseStrength": 4,
     "price": 50, "sellPrice": 25},
    {"itemName": "Khiên Gỗ", "description": "Giáp: +3 phòng thủ.", "defense": True, "defenseStrength": 3,
     "price": 40, "sellPrice": 20},
]

ITEM_SLOTS = 6
EQUIPMENT_SLOTS = 4
STARTING_GOLD = 30


def member(name, active, hp, sp, strength, defence, skills):
    return {"name": name, "id": "member-" + name, "active": active, "components": [{
        "type": "CharacterStatus", "id": "status-" + name, "characterName": name, "maxLevel": 10,
        "firstNextLevelEXP": 30, "currentHP": hp, "maxHP": hp, "currentSP": sp, "maxSP": sp,
        "strength": strength, "defence": defence, "skills": skills}]}


def item(index, fields):
    return {"name": fields["itemName"], "components": [dict({"type": "Item", "id": f"item-{index}"}, **fields)]}


def game_manager():
    return {"root": {"name": "Game Manager", "components": [{
        "type": "GameManager", "currentGold": STARTING_GOLD,
        "characterStatus": [{"ref": "status-" + m[0]} for m in MEMBERS],
        "existingItems": [{"ref": f"item-{i}"} for i in range(len(ITEMS))],
        "itemsHeld": [""] * ITEM_SLOTS, "equipItemsHeld": [""] * EQUIPMENT_SLOTS}],
        "children": [member(*m) for m in MEMBERS] + [
            {"name": "Items", "children": [item(i, fields) for i, fields in enumerate(ITEMS)]}]}}
