"""The story's parts of the persistent role-playing screen: the game menu
with the party and gold and its on-screen button, the dialog box with its
name plate, the found-item message, the save menu with its prompt and the
"Saving" indicator. make_world.py puts them on the screen it writes
(rpg/UIScreen)."""
from ui_nodes import FOCUS_GOLD, button, call, image, rect, stretch, text, ui

PANEL = "#1d2240"
FRAME = "#f2d48a"


def panel(name, size, children, pos=(0, 0), id=None, active=False):
    return ui(name, rect(size, pos), [image(PANEL)],
              [ui("Frame", stretch((8, 8)), [image("#2a3160", raycastTarget=False)])] + list(children),
              id=id, active=active)


def save_menu():
    prompt = panel("SavePrompt", (460, 260), [
        ui("Question", rect((420, 80), (0, 60)), [text("Ghi đè bản lưu cũ?", 32, FRAME, fontStyle="bold")]),
        button("Yes", "Có", rect((180, 84), (-100, -60)), [call("save", "SaveGame")], color="#3A7BD5",
               button_id="save-yes"),
        button("No", "Không", rect((180, 84), (100, -60)), [call("save", "CloseSavePromt")], color="#7a3b4e",
               button_id="save-no"),
    ], id="save-prompt")
    menu = panel("SaveMenu", (520, 380), [
        ui("Title", rect((460, 70), (0, 130)), [text("Pha lê ký ức", 36, FRAME, fontStyle="bold")]),
        ui("Hint", rect((460, 60), (0, 60)), [text("Lưu hành trình của cả nhóm tại đây.", 26)]),
        button("Save", "Lưu", rect((200, 90), (-110, -80)), [call("save", "OpenSavePromt")], button_id="save-save"),
        button("Close", "Đóng", rect((200, 90), (110, -80)), [call("save", "CloseSaveMenu")], color="#59607a",
               button_id="save-close"),
        prompt,
    ], id="save-menu")
    indicator = ui("Saving", rect((240, 64), (-24, -24), anchor=(1, 1), pivot=(1, 1)), [image("#000000B0")],
                   [ui("Text", stretch((40, 0)), [text("Saving", 30, "#FFFFFF", align="middleLeft", id="saving-text",
                                                       raycastTarget=False)])],
                   id="saving", active=False)
    return [menu, indicator]


MEMBERS = 3
ITEM_SLOTS = 12
EQUIPMENT_SLOTS = 8
SKILL_BUTTONS = 4
WINDOW = (600, 980)
# Slot buttons: the selected one glows gold, empty ones fade.
SLOT_COLOURS = {"normalColor": "#2E5B7D", "highlightedColor": "#3C7399", "pressedColor": "#B08A2E",
                "selectedColor": FOCUS_GOLD, "disabledColor": "#232B52"}
GOLD = "#FFD84A"
ROW = "#2a3160"


def label(id, value="", size=24, color="#FFFFFF", align="middleLeft", **extra):
    """A text that takes no touches; id "" for a fixed caption nobody refers to."""
    if id:
        extra["id"] = id
    return text(value, size, color, align=align, raycastTarget=False, **extra)


def fitted(id, size, color="#FFFFFF", align="middleLeft", value="", **extra):
    """A one-line label that shrinks a long (Vietnamese) text instead of
    wrapping or clipping it."""
    return label(id, value, size, color, align, resizeTextForBestFit=True, minSize=14, maxSize=size,
                 horizontalOverflow="overflow", **extra)


def at(name, size, x, y, components, anchor=(0, 0.5)):
    return ui(name, rect(size, (x, y), anchor=anchor, pivot=(0, 0.5)), components)


def bar(id, color, size, x, y):
    return ui(f"Bar {id}", rect(size, (x, y), anchor=(0, 0.5), pivot=(0, 0.5)), [
        image("#00000099"),
        {"type": "Slider", "id": id, "minValue": 0, "maxValue": 1, "value": 1, "interactable": False,
         "fillRect": {"ref": id + "-fill"}}], [
        ui("Fill Area", stretch(), [], [ui("Fill", stretch(), [image(color, raycastTarget=False)],
                                           id=id + "-fill")])])


def heading(f, x, y):
    """A member's name, level caption and level, on one line from x."""
    return [at("Name", (250, 44), x, y, [fitted(f + "-name", 30, FRAME, fontStyle="bold")]),
            at("Level Caption", (60, 40), 400, y, [label("", "Cấp", 24, "#CFE0FF")]),
            at("Level", (80, 40), 460, y, [label(f + "-level", "", 28, fontStyle="bold")])]


def gauge(f, kind, caption, colour, bar_colour, x, y):
    """A caption, its "value / maximum" text and its bar, on one line from x."""
    return [at(caption + " Caption", (55, 30), x, y, [label("", caption, 22, colour)]),
            at(caption, (150, 30), x + 55, y, [label(f"{f}-{kind}", "", 22)]),
            bar(f"{f}-{kind}-bar", bar_colour, (200, 14), 340, y)]


def member_row(i):
    f = f"menu-member-{i}"
    return ui(f"Member{i}", rect((560, 140), (0, 345 - i * 148)), [image(ROW)], [
        ui("Portrait", rect((100, 100), (65, 0), anchor=(0, 0.5)),
           [{"type": "Image", "id": f + "-portrait", "preserveAspect": True, "raycastTarget": False}]),
    ] + heading(f, 130, 42) + gauge(f, "hp", "HP", "#9BE89B", "#4CC35A", 130, 8) +
        gauge(f, "sp", "SP", "#9CC8FF", "#4C8CE0", 130, -22) + gauge(f, "exp", "EXP", "#F2D48A", "#E0B84C", 130, -52),
        id=f)


def member_slot(i):
    field = lambda name: {"ref": f"menu-member-{i}-{name}"}  # noqa: E731
    return {"slot": {"ref": f"menu-member-{i}"}, "nameText": field("name"), "lvlText": field("level"),
            "hpText": field("hp"), "spText": field("sp"), "expText": field("exp"), "HPSlider": field("hp-bar"),
            "SPSlider": field("sp-bar"), "expSlider": field("exp-bar"), "charImage": field("portrait")}


def main_buttons():
    def main(name, caption, method, pos, button_id, color="#3A7BD5", size=(270, 76)):
        return button(name, caption, rect(size, pos), [call("game-menu", method)], color=color, label_size=28,
                      button_id=button_id, sound="se_bt")
    return [
        main("MenuItems", "Vật phẩm", "OpenItemWindow", (-145, -135), "menu-items"),
        main("MenuEquip", "Trang bị", "OpenEquipWindow", (145, -135), "menu-equip"),
        main("MenuSkills", "Kỹ năng", "OpenSkills", (-145, -220), "menu-skills"),
        main("MenuStatus", "Trạng thái", "OpenStatus", (145, -220), "menu-status"),
        main("MenuLoad", "Tải", "OpenLoadPrompt", (-145, -305), "menu-load", "#59607a"),
        main("MenuClose", "Đóng", "CloseMenu", (145, -305), "menu-close", "#59607a"),
        main("MenuQuit", "Về màn hình chính", "OpenQuitPrompt", (0, -390), "menu-quit", "#7a3b4e", (560, 76)),
    ]


def game_menu():
    panel_children = [window_title("Tạm dừng")] + [member_row(i) for i in range(MEMBERS)] + [
        ui("Gold", rect((560, 50), (0, -65)), [text("", 32, FRAME, align="middleRight", fontStyle="bold",
                                                   id="menu-gold", raycastTarget=False)]),
    ] + main_buttons() + [
        yes_no_prompt("LoadPrompt", "Tải bản lưu gần nhất?", "Tiến trình chưa lưu sẽ mất.", "Load",
                      "CloseLoadPrompt", "load"),
        yes_no_prompt("QuitPrompt", "Về màn hình chính?", "Tiến trình chưa lưu sẽ mất.", "QuitGame",
                      "CloseQuitPrompt", "quit"),
    ]
    return panel("GameMenu", WINDOW, panel_children, id="game-menu-panel")


def yes_no_prompt(name, question, warning, yes_method, no_method, prefix):
    return panel(name, (480, 280), [
        ui("Question", rect((440, 60), (0, 80)), [text(question, 32, FRAME, fontStyle="bold",
                                                      resizeTextForBestFit=True, minSize=18, maxSize=32)]),
        ui("Warning", rect((440, 50), (0, 25)), [text(warning, 24, "#E8E9FF")]),
        button(name + "Yes", "Có", rect((190, 80), (-105, -70)), [call("game-menu", yes_method)], color="#3A7BD5",
               button_id=f"{prefix}-yes", sound="se_bt_ok"),
        button(name + "No", "Không", rect((190, 80), (105, -70)), [call("game-menu", no_method)], color="#7a3b4e",
               button_id=f"{prefix}-no", sound="se_bt_cancel"),
    ], id=f"{prefix}-prompt")


def window_title(caption):
    return ui("Title", rect((560, 56), (0, 450)), [text(caption, 36, FRAME, fontStyle="bold", raycastTarget=False)])


def slot_grid(prefix, slots, top):
    """The slot buttons of a bag, two a row: each presses and reads its
    highlight through ItemButton and ReadHilightedButton."""
    buttons = []
    for i in range(slots):
        pos = (-143 + (i % 2) * 286, top - (i // 2) * 58)
        buttons.append(ui(f"Slot {i}", rect((278, 52), pos), [
            image("#FFFFFF", id=f"{prefix}-image-{i}"),
            {"type": "Button", "id": f"{prefix}-button-{i}", "targetGraphic": {"ref": f"{prefix}-image-{i}"},
             "colors": SLOT_COLOURS, "onClick": [call(f"{prefix}-slot-{i}", "Press")]},
            {"type": "ItemButton", "id": f"{prefix}-slot-{i}", "buttonImage": {"ref": f"{prefix}-image-{i}"},
             "amountText": {"ref": f"{prefix}-label-{i}"}, "buttonValue": i},
            {"type": "ReadHilightedButton", "buttonValue": i}],
            [ui("Label", stretch((16, 0)), [fitted(f"{prefix}-label-{i}", 22, align="middleCenter")])]))
    return buttons


def detail_panel(prefix, y, use_method):
    return [
        ui("Details", rect((560, 150), (0, y)), [image("#101428F2")], [
            ui("Picture", rect((110, 110), (70, 0), anchor=(0, 0.5)),
               [{"type": "Image", "id": f"{prefix}-picture", "color": [1, 1, 1, 0], "preserveAspect": True,
                 "raycastTarget": False}]),
            at("Name", (410, 44), 135, 40, [fitted(f"{prefix}-name", 28, GOLD, fontStyle="bold")]),
            at("About", (410, 80), 135, -20, [label(f"{prefix}-about", "", 22, "#E8E9FF", "upperLeft",
                                                    resizeTextForBestFit=True, minSize=14, maxSize=22)]),
        ]),
        button(f"{prefix}-use-look", "Use", rect((270, 72), (-145, y - 120)), [call("game-menu", use_method)],
               color="#2E9D5B", label_size=28, button_id=f"{prefix}-use", sound="se_bt_ok",
               label_id=f"{prefix}-use-label"),
        button(f"{prefix}-discard-look", "Bỏ đi", rect((270, 72), (145, y - 120)), [call("game-menu", "DiscardPrompt")],
               color="#B7484B", label_size=28, button_id=f"{prefix}-discard", sound="se_bt"),
    ]


def member_choice(prefix, y):
    holders = []
    for j in range(MEMBERS):
        holders.append(ui(f"Holder {j}", rect((176, 76), (-188 + j * 188, -25)), [], [
            ui("Member", stretch(), [image("#3A7BD5", id=f"{prefix}-choice-image-{j}"),
                                     {"type": "Button", "id": f"{prefix}-choice-{j}",
                                      "targetGraphic": {"ref": f"{prefix}-choice-image-{j}"},
                                      "onClick": [call("game-menu", "UseItem", j)]}],
               [ui("Name", stretch((10, 0)), [fitted(f"{prefix}-choice-name-{j}", 26, align="middleCenter",
                                                     fontStyle="bold")])])], active=False))
    return ui("Member Choice", rect((580, 190), (0, y)), [image("#0c1024F8")], [
        ui("Question", rect((540, 50), (0, 55)), [text("Dùng cho ai?", 28, "#FFFFFF", raycastTarget=False)]),
    ] + holders, id=f"{prefix}-choice", active=False)


def item_rows():
    rows = []
    for i in range(MEMBERS):
        f = f"item-member-{i}"
        rows.append(ui(f"Member {i}", rect((560, 64), (0, 390 - i * 70)), [image(ROW)], [
            ui("Portrait", rect((56, 56), (34, 0), anchor=(0, 0.5)),
               [{"type": "Image", "id": f + "-portrait", "preserveAspect": True, "raycastTarget": False}]),
            at("Name", (140, 40), 70, 0, [fitted(f + "-name", 26, FRAME, fontStyle="bold")]),
            at("Level Caption", (45, 40), 212, 0, [label("", "Cấp", 20, "#CFE0FF")]),
            at("Level", (40, 40), 257, 0, [label(f + "-level", "", 22)]),
            at("HP", (130, 40), 300, 0, [label(f + "-hp", "", 22, "#9BE89B")]),
            at("SP", (130, 40), 430, 0, [label(f + "-sp", "", 22, "#9CC8FF")]),
        ], id=f, active=False))
    return rows


def item_row_slot(i):
    f = lambda name: {"ref": f"item-member-{i}-{name}"}  # noqa: E731
    return {"slot": {"ref": f"item-member-{i}"}, "nameText": f("name"), "lvlText": f("level"), "hpText": f("hp"),
            "spText": f("sp"), "charImage": f("portrait")}


def item_window():
    children = [window_title("Vật phẩm")] + item_rows() + slot_grid("item", ITEM_SLOTS, 170) + \
        detail_panel("item", -240, "OpenItemCharChoice") + [member_choice("item", -300)]
    return panel("ItemWindow", WINDOW, children, id="item-window")


def equip_rows():
    rows = []
    for i in range(MEMBERS):
        f = f"equip-member-{i}"
        rows.append(ui(f"Member {i}", rect((560, 84), (0, 375 - i * 92)), [image(ROW)], [
            at("Name", (150, 36), 16, 20, [fitted(f + "-name", 26, FRAME, fontStyle="bold")]),
            at("Level Caption", (60, 36), 16, -20, [label("", "Cấp", 22, "#CFE0FF")]),
            at("Level", (80, 36), 76, -20, [label(f + "-level", "", 22)]),
            at("Weapon Caption", (90, 36), 175, 20, [label("", "Vũ khí", 22, "#CFE0FF")]),
            at("Weapon", (220, 36), 265, 20, [fitted(f + "-weapon", 22, value="—")]),
            at("Weapon Power", (60, 36), 490, 20, [label(f + "-weapon-power", "0", 22, GOLD, "middleRight")]),
            at("Armour Caption", (90, 36), 175, -20, [label("", "Giáp", 22, "#CFE0FF")]),
            at("Armour", (220, 36), 265, -20, [fitted(f + "-armour", 22, value="—")]),
            at("Armour Power", (60, 36), 490, -20, [label(f + "-armour-power", "0", 22, GOLD, "middleRight")]),
        ], id=f, active=False))
    return rows


def equip_row_slot(i):
    f = lambda name: {"ref": f"equip-member-{i}-{name}"}  # noqa: E731
    return {"slot": {"ref": f"equip-member-{i}"}, "equipName": f("name"), "equipLvl": f("level"),
            "equipWpnEqpd": f("weapon"), "equipWpnPwr": f("weapon-power"), "equipArmrEqpd": f("armour"),
            "equipArmrPwr": f("armour-power")}


def equip_window():
    children = [window_title("Trang bị")] + equip_rows() + slot_grid("equip", EQUIPMENT_SLOTS, 110) + \
        detail_panel("equip", -210, "OpenEquipCharChoice") + [member_choice("equip", -270)]
    return panel("EquipWindow", WINDOW, children, id="equip-window")


def status_rows():
    rows = []
    for i in range(MEMBERS):
        f = f"status-member-{i}"
        rows.append(ui(f"Member {i}", rect((560, 272), (0, 280 - i * 282)), [image(ROW)], [
            ui("Portrait", rect((110, 110), (70, 62), anchor=(0, 0.5)),
               [{"type": "Image", "id": f + "-portrait", "preserveAspect": True, "raycastTarget": False}]),
        ] + heading(f, 140, 105) + gauge(f, "hp", "HP", "#9BE89B", "#4CC35A", 140, 65) +
            gauge(f, "sp", "SP", "#9CC8FF", "#4C8CE0", 140, 32) + [
            at("EXP", (520, 32), 20, -5, [label(f + "-exp", "", 22)]),
            bar(f + "-exp-bar", "#E0B84C", (520, 12), 20, -30),
            at("Strength Caption", (150, 32), 20, -62, [label("", "Sức mạnh", 22, "#CFE0FF")]),
            at("Strength", (80, 32), 170, -62, [label(f + "-str", "", 22, GOLD)]),
            at("Defence Caption", (150, 32), 290, -62, [label("", "Phòng thủ", 22, "#CFE0FF")]),
            at("Defence", (80, 32), 440, -62, [label(f + "-def", "", 22, GOLD)]),
            at("Weapon Caption", (110, 32), 20, -95, [label("", "Vũ khí", 22, "#CFE0FF")]),
            at("Weapon", (330, 32), 130, -95, [fitted(f + "-weapon", 22, value="—")]),
            at("Weapon Power", (70, 32), 470, -95, [label(f + "-weapon-power", "0", 22, GOLD, "middleRight")]),
            at("Armour Caption", (110, 32), 20, -125, [label("", "Giáp", 22, "#CFE0FF")]),
            at("Armour", (330, 32), 130, -125, [fitted(f + "-armour", 22, value="—")]),
            at("Armour Power", (70, 32), 470, -125, [label(f + "-armour-power", "0", 22, GOLD, "middleRight")]),
        ], id=f, active=False))
    return rows


def status_row_slot(i):
    f = lambda name: {"ref": f"status-member-{i}-{name}"}  # noqa: E731
    member = {"slot": {"ref": f"status-member-{i}"}, "nameText": f("name"), "lvlText": f("level"),
              "hpText": f("hp"), "spText": f("sp"), "expText": f("exp"), "HPSlider": f("hp-bar"),
              "SPSlider": f("sp-bar"), "expSlider": f("exp-bar"), "charImage": f("portrait")}
    return {"member": member, "statusStr": f("str"), "statusDef": f("def"), "statusWpnEqpd": f("weapon"),
            "statusWpnPwr": f("weapon-power"), "statusArmrEqpd": f("armour"), "statusArmrPwr": f("armour-power")}


def status_window():
    return panel("StatusWindow", WINDOW, [window_title("Trạng thái")] + status_rows(), id="status-window")


def skills_window():
    members = [button(f"Skills Member {j}", "", rect((176, 72), (-188 + j * 188, 370)),
                      [call("game-menu", "ShowSkills", j)], color="#3A7BD5", label_size=26,
                      button_id=f"skills-member-{j}", sound="se_bt") for j in range(MEMBERS)]
    skill_rows = []
    for k in range(SKILL_BUTTONS):
        skill_rows.append(ui(f"Skill {k}", rect((540, 70), (0, 100 - k * 82)), [
            image("#2E5B7D", id=f"skill-image-{k}"),
            {"type": "SelectSkill", "id": f"menu-skill-{k}", "nameText": {"ref": f"menu-skill-name-{k}"},
             "costText": {"ref": f"menu-skill-cost-{k}"}}], [
            at("Name", (380, 50), 20, 0, [fitted(f"menu-skill-name-{k}", 28)]),
            at("Cost Caption", (60, 50), 410, 0, [label("", "SP", 24, "#9CC8FF")]),
            at("Cost", (60, 50), 465, 0, [label(f"menu-skill-cost-{k}", "", 26, GOLD, "middleRight")])],
            active=False))
    skill_list = ui("Skill List", rect((580, 400), (0, 80)), [], skill_rows,
        id="skills-list", active=False)
    hint = ui("Hint", rect((540, 80), (0, -200)), [text("Chọn một thành viên để xem kỹ năng.", 24, "#E8E9FF",
                                                        raycastTarget=False)])
    return panel("SkillsWindow", WINDOW, [window_title("Kỹ năng")] + members + [skill_list, hint],
                 id="skills-window")


def discard_prompt():
    return panel("DiscardPrompt", (480, 280), [
        ui("Question", rect((440, 50), (0, 85)), [text("Bỏ vật phẩm này?", 30, FRAME, fontStyle="bold")]),
        ui("What", rect((440, 50), (0, 30)), [fitted("discard-text", 28, align="middleCenter")]),
        button("DiscardYes", "Có", rect((190, 80), (-105, -70)), [call("game-menu", "DiscardItem")],
               color="#B7484B", button_id="discard-yes", sound="se_bt_ok"),
        button("DiscardNo", "Không", rect((190, 80), (105, -70)), [call("game-menu", "CloseDiscardPrompt")],
               color="#59607a", button_id="discard-no", sound="se_bt_cancel"),
    ], id="discard-prompt")


def menu_windows():
    return [item_window(), equip_window(), status_window(), skills_window(), discard_prompt()]


def menu_button():
    return button("MenuButton", "Menu", rect((140, 90), (100, -80), anchor=(0, 1)),
                  [call("game-menu", "OpenGameMenu")], color="#2a3160CC", label_size=30, id="touch-menu")


def back_button():
    """The on-screen back button while the menu is open: one step back. It
    sits in the title row of the main panel and of every window."""
    return ui("BackButton", rect((130, 60), (225, 448)), [], [
        button("Back", "Quay lại", stretch(), [call("game-menu", "BackButton")], color="#59607a",
               label_size=24, sound="se_bt_cancel")], id="touch-back", active=False)


def dialog_box():
    name_plate = ui("NamePlate", rect((260, 64), (24, 0), anchor=(0, 1), pivot=(0, 0.3)), [image("#3a2a18")],
                    [ui("Name", stretch((16, 0)), [text("", 30, FRAME, align="middleLeft", fontStyle="bold",
                                                       id="dialog-name", raycastTarget=False)])],
                    id="dialog-name-box")
    box = ui("DialogBox", rect((600, 230), (0, 40), anchor=(0.5, 0), pivot=(0.5, 0)), [image(PANEL)], [
        ui("Frame", stretch((8, 8)), [image("#2a3160", raycastTarget=False)]),
        ui("Line", stretch((56, 70)), [text("", 30, "#FFFFFF", align="upperLeft", id="dialog-line",
                                            raycastTarget=False)]),
        ui("Next", rect((40, 30), (-30, 22), anchor=(1, 0)), [text("»", 30, FRAME, raycastTarget=False)]),
        name_plate,
    ], id="dialog-box", active=False)
    return box


def found_item_message():
    return ui("FoundItem", rect((520, 120), (0, -200), anchor=(0.5, 1), pivot=(0.5, 0.5)), [image(PANEL)], [
        ui("Frame", stretch((6, 6)), [image("#30407a", raycastTarget=False)]),
        ui("Text", stretch((24, 12)), [text("", 30, "#FFFFFF", id="found-item-text", raycastTarget=False)]),
    ], id="found-item", active=False)


def screen_components():
    return [save_component(),
            {"type": "DialogManager", "dialogText": {"ref": "dialog-line"}, "nameText": {"ref": "dialog-name"},
             "dialogBox": {"ref": "dialog-box"}, "nameBox": {"ref": "dialog-name-box"}},
            game_menu_component()]


def game_menu_component():
    refs = lambda prefix, kind, count: [{"ref": f"{prefix}-{kind}-{i}"} for i in range(count)]  # noqa: E731
    return {
        "type": "GameMenu", "id": "game-menu", "menu": {"ref": "game-menu-panel"},
        "item": {"ref": "menu-items"}, "equip": {"ref": "menu-equip"}, "skills": {"ref": "menu-skills"},
        "status": {"ref": "menu-status"}, "load": {"ref": "menu-load"}, "close": {"ref": "menu-close"},
        "quit": {"ref": "menu-quit"}, "goldText": {"ref": "menu-gold"},
        "menuCharacterSlots": [member_slot(i) for i in range(MEMBERS)],
        "statusWindow": {"ref": "status-window"},
        "statusMenuCharacterSlots": [status_row_slot(i) for i in range(MEMBERS)],
        "skillsWindow": {"ref": "skills-window"}, "skillsMenu": {"ref": "skills-list"},
        "skillButtons": [{"ref": f"menu-skill-{k}"} for k in range(SKILL_BUTTONS)],
        "charSkillsButtons": refs("skills", "member", MEMBERS), "selectP1Skill": {"ref": "skills-member-0"},
        "loadPrompt": {"ref": "load-prompt"}, "no": {"ref": "load-no"},
        "quitPrompt": {"ref": "quit-prompt"}, "quitNo": {"ref": "quit-no"},
        "itemNavigation": {"mode": "automatic"},
        "itemSprite": {"ref": "item-picture"}, "equipItemSprite": {"ref": "equip-picture"},
        "discardPrompt": {"ref": "discard-prompt"}, "discardItemText": {"ref": "discard-text"},
        "itemWindow": {"ref": "item-window"}, "equipWindow": {"ref": "equip-window"},
        "itemMenuCharacterSlots": [item_row_slot(i) for i in range(MEMBERS)],
        "equipMenuCharacterSlots": [equip_row_slot(i) for i in range(MEMBERS)],
        "itemButtons": refs("item", "slot", ITEM_SLOTS), "equipItemButtons": refs("equip", "slot", EQUIPMENT_SLOTS),
        "itemName": {"ref": "item-name"}, "itemDescription": {"ref": "item-about"},
        "useButtonText": {"ref": "item-use-label"}, "equipItemName": {"ref": "equip-name"},
        "equipItemDescription": {"ref": "equip-about"}, "equipUseButtonText": {"ref": "equip-use-label"},
        "itemCharChoiceMenu": {"ref": "item-choice"}, "equipCharChoiceMenu": {"ref": "equip-choice"},
        "itemCharChoiceNames": refs("item", "choice-name", MEMBERS),
        "equipCharChoiceNames": refs("equip", "choice-name", MEMBERS),
        "itemCharChoiceButtons": refs("item", "choice", MEMBERS),
        "equipCharChoiceButtons": refs("equip", "choice", MEMBERS),
        "useItemButton": {"ref": "item-use"}, "discardItemButton": {"ref": "item-discard"},
        "useEquipItemButton": {"ref": "equip-use"}, "discardEquipItemButton": {"ref": "equip-discard"},
        "itemMenuItem0": {"ref": "item-button-0"}, "itemUse": {"ref": "item-use"},
        "equipMenuItem0": {"ref": "equip-button-0"}, "equipUse": {"ref": "equip-use"},
        "selectP1": {"ref": "item-choice-0"}, "selectEquipP1": {"ref": "equip-choice-0"},
        "discardNo": {"ref": "discard-no"},
        "mainMenuScene": "Title", "loadGameScene": "LoadingScene", "gotItemMessage": {"ref": "found-item"},
        "gotItemMessageText": {"ref": "found-item-text"}}


def screen_children():
    return [menu_button(), game_menu()] + menu_windows() + [back_button(), dialog_box(), found_item_message()] + \
        save_menu()


def save_component():
    return {"type": "Save", "id": "save", "saveMenu": {"ref": "save-menu"}, "savePrompt": {"ref": "save-prompt"},
            "saving": {"ref": "saving"}, "savingText": {"ref": "saving-text"}, "noButton": {"ref": "save-no"},
            "saveButton": {"ref": "save-save"}, "closeButtonSave": {"ref": "save-close"}}


