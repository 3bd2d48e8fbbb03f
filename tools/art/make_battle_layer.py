#!/usr/bin/env python3
"""Writes the battle layer and its battlers:

- assets/rpg/BattleManager.template.json: the persistent battle controller on
  its own canvas (below the black fade, so fades cover it): background, three
  enemy and three party places, turn markers, the prompt line, the command
  menu with its skill, target and item menus, the status rows, and the
  reward screen with its message line;
- assets/rpg/battle/<picture>_battler.template.json: one battler per party member and
  enemy kind (numbers per difficulty, living and knocked-out pictures), with
  its animator: <picture>.controller.json and <picture>_<state>.anim.json
  (battle_motion.py);
- assets/rpg/battle/DamageNumber.template.json: the floating number;
- assets/rpg/battle/effect_<id>.template.json: each skill's effect on its
  target (fx_<shape>.controller.json, fx_<shape>.anim.json), with its sound.

The party and enemies' numbers and the skills live below; the pictures come from
make_battle_art.py. Run: python3 tools/art/make_battle_layer.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import story_party  # noqa: E402
import battle_motion  # noqa: E402
import rpg_sounds  # noqa: E402
from ui_nodes import button, call, canvas, image, rect, stretch, text, ui, write_json  # noqa: E402

PANEL = "#1c2140E6"
ROW = "#141830CC"
GOLD = "#FFD84A"

ATTACK = "Tấn công"
HIT, SKILL = rpg_sounds.SFX["HIT"], rpg_sounds.SFX["SKILL"]
# name, power, SP cost, then its effect: id, shape (make_battle_art.py), tint and sound. The party's
# skills (story_party.py names them) come first, then the enemies' moves.
SKILLS = [("Tấn công", 2, 0, "attack", "slash", "#FFFFFF", HIT),
          ("Nốt Cao", 6, 5, "high_note", "burst", "#FFD84A", SKILL),
          ("Hợp Âm", 4, 3, "chord", "rings", "#B69CFF", SKILL),
          ("Giai Điệu Lành", 3, 2, "gentle_tune", "rings", "#7CF0A8", SKILL),
          ("Trống Trận", 5, 4, "war_drum", "impact", "#FF9A3C", SKILL),
          ("Cắn", 4, 0, "bite", "slash", "#FF8A8A", HIT),
          ("Đập Đá", 5, 0, "rock_smash", "impact", "#D8C8A8", HIT),
          ("Rễ Quấn", 6, 0, "root_wrap", "impact", "#8BD86B", SKILL),
          ("Gầm Thét", 9, 0, "roar", "burst", "#FF5A4A", SKILL)]
EFFECT_SECONDS = 0.6

# The party's battlers by member name (their numbers come from the members themselves) and the
# enemy kinds: name, picture, moves, then HP, strength and defence per difficulty (easy, normal, hard).
MEMBERS = [("Zuvo", "member_zuvo", ["Nốt Cao", "Hợp Âm"]),
           ("Linh", "member_linh", ["Giai Điệu Lành"]),
           ("Khang", "member_khang", ["Trống Trận"])]
ENEMIES = [("Sên Xanh", "enemy_slime", ["Cắn"], (14, 20, 28), (4, 6, 8), (1, 2, 3)),
           ("Dơi", "enemy_bat", ["Cắn"], (10, 14, 20), (5, 7, 9), (1, 1, 2)),
           ("Người Đá", "enemy_golem", ["Đập Đá"], (28, 40, 56), (6, 9, 12), (4, 6, 8)),
           ("Chúa Rừng", "enemy_forest_master", ["Rễ Quấn", "Gầm Thét"], (48, 70, 96), (9, 12, 15), (3, 4, 5))]


def ref(id):
    return {"ref": id}


def sprite_image(name, **extra):
    return dict({"type": "Image", "sprite": name, "preserveAspect": True}, **extra)


def battler(name, picture, size, character):
    """The battler's object: its animator on top, its picture on the child it moves."""
    return ui(name, rect(size), [dict(character, type="BattleCharacter", image=ref("look"),
                                      aliveSprite="rpg/battle/" + picture, portrait="rpg/battle/" + picture),
                                 {"type": "Animator", "controller": "rpg/battle/" + picture}], [
        ui("Look", stretch(), [sprite_image("rpg/battle/" + picture, id="look", raycastTarget=False)])])


def member_template(name, picture, skills):
    return {"root": battler(name, picture, (120, 160), {
        "defeatedSprite": "rpg/battle/" + picture + "_down", "character": True, "characterName": name,
        "skills": skills})}


def enemy_template(name, picture, skills, hp, strength, defense):
    return {"root": battler(name, picture, (150, 150), {
        "characterName": name, "skills": skills,
        "maxHP": hp[1], "currentHp": hp[1], "strength": strength[1], "defense": defense[1],
        "maxHpEasy": hp[0], "maxHpNormal": hp[1], "maxHpHard": hp[2],
        "strengthEasy": strength[0], "strengthNormal": strength[1], "strengthHard": strength[2],
        "defenseEasy": defense[0], "defenseNormal": defense[1], "defenseHard": defense[2]})}


def effect_template(shape, tint, sound):
    return {"root": ui("Skill Effect", rect((220, 220)), [
        sprite_image(f"rpg/battle/fx_{shape}#0", color=tint, raycastTarget=False),
        {"type": "Animator", "controller": "rpg/battle/fx_" + shape},
        {"type": "AttackEffect", "effectLength": EFFECT_SECONDS, "soundEffect": sound}])}


def damage_number():
    return {"root": ui("Damage Number", rect((160, 60)), [
        {"type": "DamageNumber", "damageText": ref("number"), "shadowText": ref("number-shadow")}], [
        ui("Shadow", rect((0, 0), (3, -3), anchor=(0, 0), anchor_max=(1, 1)),
           [text("0", 44, "#1A1030CC", fontStyle="bold", id="number-shadow", raycastTarget=False)]),
        ui("Number", stretch(), [text("0", 44, "#FFFFFF", fontStyle="bold", id="number", raycastTarget=False)])])}


def places(prefix, xs, y, size):
    return [ui(f"{prefix} {i}", rect(size, (x, y)), id=f"{prefix.lower()}-{i}") for i, x in enumerate(xs)]


def turn_markers():
    return [ui(f"Turn Marker {i}", rect((40, 34), (x, 30)), [sprite_image("rpg/battle/turn_marker")],
               id=f"turn-{i}", active=False) for i, x in enumerate((-190, 0, 190))]


def enemy_marker():
    return ui("Enemy Turn", rect((10, 10)), [], [
        ui("Arrow", rect((40, 34), (0, 95)), [sprite_image("rpg/battle/turn_marker")])], id="enemy-turn",
        active=False)


def prompt_line():
    return ui("Prompt", rect((560, 70), (0, 470)), [
        image(PANEL), {"type": "BattleNotification", "id": "prompts", "awakeTime": 1.5,
                       "notificationText": ref("prompt-text"), "battleMenu": ref("battle-menu")}], [
        ui("Text", stretch(), [text("", 30, "#FFFFFF", id="prompt-text", raycastTarget=False)])],
        id="prompt", active=False)


def command_menu():
    commands = [("Attack", ATTACK, "OpenAttackTargets", (-145, 45), "attack-button"),
                ("Skill", "Kỹ năng", "OpenSkillMenu", (145, 45), "skill-button"),
                ("Item", "Vật phẩm", "ShowItems", (-145, -45), "item-button"),
                ("Retreat", "Rút lui", "Retreat", (145, -45), "retreat-button")]
    return ui("Battle Menu", rect((600, 190), (0, -270)), [image(PANEL)], [
        button(name, label, rect((280, 80), pos), [call("battle", method)], color="#3A7BD5", label_size=30,
               button_id=bid, sound="se_bt") for name, label, method, pos, bid in commands], id="battle-menu")


def back_button(menu, pos):
    return button(menu + " Back", "Quay lại", rect((180, 56), pos), [call("battle", "Cancel")], color="#6B6F8A",
                  label_size=24, sound="se_bt_cancel")


def skill_menu():
    buttons = []
    for i, pos in enumerate(((-145, 40), (145, 40), (-145, -40), (145, -40))):
        buttons.append(ui(f"Skill {i}", rect((280, 70), pos), [
            image("#5B4BB7", id=f"skill-image-{i}"),
            {"type": "Button", "targetGraphic": ref(f"skill-image-{i}"), "onClick": [call(f"skill-{i}", "Press")]},
            {"type": "SelectSkill", "id": f"skill-{i}", "nameText": ref(f"skill-name-{i}"),
             "costText": ref(f"skill-cost-{i}")}], [
            ui("Name", rect((-80, 0), (-30, 0), anchor=(0, 0), anchor_max=(1, 1)),
               [text("", 26, "#FFFFFF", "middleLeft", id=f"skill-name-{i}", raycastTarget=False)]),
            ui("Cost", rect((70, 0), (-40, 0), anchor=(1, 0), anchor_max=(1, 1)),
               [text("", 24, GOLD, "middleRight", id=f"skill-cost-{i}", raycastTarget=False)])]))
    return ui("Skill Menu", rect((600, 250), (0, -280)), [image(PANEL)],
              buttons + [back_button("Skill", (190, -100))], id="skill-menu", active=False)


def target_menu():
    buttons = []
    for i in range(6):
        pos = (-195 + (i % 3) * 195, 40 - (i // 3) * 80)
        buttons.append(ui(f"Target {i}", rect((185, 70), pos), [
            image("#B7484B", id=f"target-image-{i}"),
            {"type": "Button", "targetGraphic": ref(f"target-image-{i}"), "onClick": [call(f"target-{i}", "Press")]},
            {"type": "BattleTargetButton", "id": f"target-{i}", "targetName": ref(f"target-name-{i}")}], [
            ui("Name", stretch(), [text("", 24, "#FFFFFF", id=f"target-name-{i}", raycastTarget=False)])],
            active=False))
    return ui("Target Menu", rect((600, 250), (0, -280)), [image(PANEL)],
              buttons + [back_button("Target", (190, -100))], id="target-menu", active=False)


def item_menu(slots):
    """The item list, one slot per item-bag slot (three a row): each presses
    and reads its highlight through ItemButton and ReadHilightedButton."""
    buttons = []
    for i in range(slots):
        pos = (-195 + (i % 3) * 195, 200 - (i // 3) * 54)
        buttons.append(ui(f"Item {i}", rect((186, 48), pos), [
            image("#FFFFFF", id=f"item-image-{i}"),
            {"type": "Button", "id": f"item-button-{i}", "targetGraphic": ref(f"item-image-{i}"),
             "colors": {"normalColor": "#2E7D5B", "highlightedColor": "#3A9A70", "pressedColor": "#B08A2E",
                        "selectedColor": "#C9A23A", "disabledColor": "#1E3A34"},
             "onClick": [call(f"item-slot-{i}", "Press")]},
            {"type": "ItemButton", "id": f"item-slot-{i}", "buttonImage": ref(f"item-image-{i}"),
             "amountText": ref(f"item-label-{i}"), "buttonValue": i},
            {"type": "ReadHilightedButton", "buttonValue": i}], [
            ui("Name", stretch((10, 0)), [text("", 18, "#FFFFFF", id=f"item-label-{i}", raycastTarget=False,
                                               resizeTextForBestFit=True, minSize=12, maxSize=18,
                                               horizontalOverflow="overflow")])]))
    members = []
    for j in range(3):
        members.append(ui(f"Member {j}", rect((180, 64), (-195 + j * 195, 0)), [
            image("#3A7BD5", id=f"member-image-{j}"),
            {"type": "Button", "id": f"member-button-{j}", "targetGraphic": ref(f"member-image-{j}"),
             "onClick": [call("battle", "UseItem", j)]}], [
            ui("Name", stretch(), [text("", 26, "#FFFFFF", fontStyle="bold", id=f"member-name-{j}",
                                        raycastTarget=False)])]))
    choice = ui("Member Choice", rect((600, 150), (0, -170)), [image("#101428FA")], members + [
        ui("Question", rect((560, 40), (0, 52)), [text("Dùng cho ai?", 26, "#FFFFFF", raycastTarget=False)])],
        id="member-choice", active=False)
    details = [
        ui("Item Picture", rect((64, 64), (-250, -42)), [{"type": "Image", "id": "item-picture", "color": [1, 1, 1, 0],
                                                          "preserveAspect": True, "raycastTarget": False}]),
        ui("Item Name", rect((460, 40), (40, -20)), [text("", 28, GOLD, "middleLeft", fontStyle="bold",
                                                          id="item-name", raycastTarget=False)]),
        ui("Item About", rect((460, 60), (40, -65)), [text("", 22, "#E8E9FF", "upperLeft", id="item-about",
                                                            raycastTarget=False)]),
        ui("Use", rect((180, 56), (-100, -200)), [image("#3A7BD5", id="use-image"),
                                                  {"type": "Button", "id": "use-button", "targetGraphic": ref("use-image"),
                                                   "onClick": [call("battle", "OpenItemCharChoice")]}], [
            ui("Label", stretch(), [text("Use", 26, "#FFFFFF", fontStyle="bold", id="use-label",
                                         raycastTarget=False)])]),
        back_button("Item", (100, -200))]
    # Opaque: the command menu stays under it.
    return ui("Item Menu", rect((600, 480), (0, -140)), [image("#1c2140")], buttons + details + [choice],
              id="item-menu", active=False)


def bar(id, color, y):
    return ui(f"Bar {id}", rect((150, 14), (315, y), anchor=(0, 0.5)), [
        image("#00000099"),
        {"type": "Slider", "id": id, "minValue": 0, "maxValue": 1, "value": 1, "interactable": False,
         "fillRect": ref(id + "-fill")}], [
        ui("Fill Area", stretch(), [], [ui("Fill", stretch(), [image(color, raycastTarget=False)],
                                           id=id + "-fill")])])


def status_rows():
    rows = []
    for i in range(3):
        rows.append(ui(f"Status {i}", rect((600, 56), (0, -410 - i * 62)), [image(ROW)], [
            ui("Portrait", rect((48, 48), (30, 0), anchor=(0, 0.5)),
               [{"type": "Image", "id": f"portrait-{i}", "preserveAspect": True, "raycastTarget": False}]),
            ui("Name", rect((110, 50), (115, 0), anchor=(0, 0.5)),
               [text("", 24, "#FFFFFF", "middleLeft", fontStyle="bold", id=f"name-{i}", raycastTarget=False)]),
            ui("Level", rect((60, 50), (200, 0), anchor=(0, 0.5)),
               [text("", 20, GOLD, "middleLeft", id=f"level-{i}", raycastTarget=False)]),
            bar(f"hp-{i}", "#4CC35A", 10), bar(f"sp-{i}", "#4C8CE0", -12),
            ui("HP", rect((120, 24), (455, 10), anchor=(0, 0.5)),
               [text("", 18, "#FFFFFF", "middleLeft", id=f"hp-text-{i}", raycastTarget=False)]),
            ui("SP", rect((120, 24), (455, -12), anchor=(0, 0.5)),
               [text("", 18, "#CFE0FF", "middleLeft", id=f"sp-text-{i}", raycastTarget=False)]),
        ], id=f"status-{i}", active=False))
    return rows


def reward_panel():
    return ui("Reward Screen", rect((520, 460)), [image("#101428F2")], [
        ui("Title", rect((480, 60), (0, 180)), [text("Chiến thắng!", 40, GOLD, fontStyle="bold",
                                                     raycastTarget=False)]),
        ui("Earned", rect((480, 90), (0, 100)), [text("", 30, "#FFFFFF", id="earned", raycastTarget=False)]),
        ui("Items Title", rect((480, 40), (0, 30)), [text("Vật phẩm nhận được", 24, "#CFE0FF",
                                                          raycastTarget=False)]),
        ui("Items", rect((480, 150), (0, -60)), [text("", 26, "#FFFFFF", "upperCenter", id="reward-items",
                                                      raycastTarget=False)]),
        button("Close", "OK", rect((200, 64), (0, -180)), [call("rewards", "CloseRewardScreen")],
               button_id="reward-close", sound="se_bt_ok")], id="reward-panel", active=False)


def message_line():
    return ui("Message Line", rect((560, 64), (0, 380)), [image(PANEL)], [
        ui("Text", stretch(), [text("", 28, "#FFFFFF", id="message-text", raycastTarget=False)])],
        id="message-line", active=False)


def battle_layer(item_slots):
    scene = ui("Battle Scene", stretch(), [], [
        ui("Background", stretch(), [{"type": "Image", "id": "background", "sprite": "rpg/battle/field_bg"}]),
        ui("SafeArea", stretch(), [], places("Enemy", (-190, 0, 190), 250, (150, 150)) +
           places("Party", (-190, 0, 190), -60, (120, 160)) + turn_markers() + [enemy_marker()] +
           [command_menu(), skill_menu(), target_menu(), item_menu(item_slots)] + status_rows() +
           [prompt_line()])], id="battle-scene", active=False)
    skills = [{"skillName": n, "skillPower": p, "skillCost": c, "effect": "rpg/battle/effect_" + e}
              for n, p, c, e, _, _, _ in SKILLS]
    manager = {
        "type": "BattleManager", "id": "battle", "background": ref("background"), "battleScene": ref("battle-scene"),
        "battlePrompts": ref("prompts"), "targetCharacterMenu": ref("member-choice"),
        "battleMenu": ref("battle-menu"), "targetEnemyMenu": ref("target-menu"), "skillMenu": ref("skill-menu"),
        "itemMenu": ref("item-menu"), "CharacterSlot": [ref(f"status-{i}") for i in range(3)],
        "currentTurnIndicator": [ref(f"turn-{i}") for i in range(3)], "enemyTurnIndicator": ref("enemy-turn"),
        "portrait": [ref(f"portrait-{i}") for i in range(3)], "battleUseButtonText": ref("use-label"),
        "battleItemName": ref("item-name"), "battleItemDescription": ref("item-about"),
        "battleItemSprite": ref("item-picture"), "useItemButton": ref("use-button"),
        "targetCharacterName": [ref(f"member-name-{j}") for j in range(3)],
        "targetCharacterButtons": [ref(f"member-button-{j}") for j in range(3)],
        "characterName": [ref(f"name-{i}") for i in range(3)], "characterHP": [ref(f"hp-text-{i}") for i in range(3)],
        "characterSP": [ref(f"sp-text-{i}") for i in range(3)],
        "characterLevel": [ref(f"level-{i}") for i in range(3)],
        "HPSlider": [ref(f"hp-{i}") for i in range(3)], "SPSlider": [ref(f"sp-{i}") for i in range(3)],
        "targetEnemyButtons": [ref(f"target-{i}") for i in range(6)],
        "attackButton": ref("attack-button"), "skillButton": ref("skill-button"), "itemButton": ref("item-button"),
        "retreatButton": ref("retreat-button"),
        "characterPositions": [ref(f"party-{i}") for i in range(3)],
        "enemyPositions": [ref(f"enemy-{i}") for i in range(3)],
        "characterPrefabs": ["rpg/battle/" + m[1] + "_battler" for m in MEMBERS],
        "enemyPrefabs": ["rpg/battle/" + e[1] + "_battler" for e in ENEMIES],
        "theDamageNumber": "rpg/battle/DamageNumber", "skillList": skills,
        "skillButtons": [ref(f"skill-{i}") for i in range(4)],
        "itemButtons": [ref(f"item-button-{i}") for i in range(item_slots)],
        "itemButtonLabels": [ref(f"item-label-{i}") for i in range(item_slots)],
        "attackMoveName": ATTACK, "retreatRate": 35, "gameOverScene": "GameOver"}
    rewards = {"type": "RewardScreen", "id": "rewards", "earnedText": ref("earned"), "itemText": ref("reward-items"),
               "rewardScreen": ref("reward-panel"), "closeButton": ref("reward-close"),
               "messageLine": ref("message")}
    message = {"type": "MessageLine", "id": "message", "line": ref("message-line"), "promptText": ref("message-text")}
    return {"root": canvas("Battle Manager", [manager, rewards, message],
                           [scene, ui("SafeArea", stretch(), [], [reward_panel(), message_line()])],
                           sorting_order=890)}


ITEM_SLOTS = story_party.ITEM_SLOTS  # one per item-bag slot


def write_motion(picture, member):
    folder = "rpg/battle"
    for state, clip in battle_motion.battler_clips(folder, picture, member).items():
        write_json(os.path.join("rpg", "battle", f"{picture}_{state}.anim.json"), clip)
    write_json(os.path.join("rpg", "battle", picture + ".controller.json"),
               battle_motion.battler_controller(folder, picture, member))


def main():
    write_json(os.path.join("rpg", "BattleManager.template.json"), battle_layer(ITEM_SLOTS))
    for name, picture, skills in MEMBERS:
        write_json(os.path.join("rpg", "battle", picture + "_battler.template.json"),
                   member_template(name, picture, skills))
        write_motion(picture, True)
    for entry in ENEMIES:
        write_json(os.path.join("rpg", "battle", entry[1] + "_battler.template.json"), enemy_template(*entry))
        write_motion(entry[1], False)
    write_json(os.path.join("rpg", "battle", "DamageNumber.template.json"), damage_number())
    for shape in sorted({skill[4] for skill in SKILLS}):
        write_json(os.path.join("rpg", "battle", f"fx_{shape}.anim.json"), battle_motion.effect_clip("rpg/battle", shape))
        write_json(os.path.join("rpg", "battle", f"fx_{shape}.controller.json"),
                   battle_motion.effect_controller("rpg/battle", shape))
    for _, _, _, effect, shape, tint, sound in SKILLS:
        write_json(os.path.join("rpg", "battle", f"effect_{effect}.template.json"), effect_template(shape, tint, sound))


if __name__ == "__main__":
    main()
