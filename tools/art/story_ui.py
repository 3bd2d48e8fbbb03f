"""The story's parts of the persistent role-playing screen: the game menu
with the party and gold and its on-screen button, the dialog box with its
name plate, the found-item message, the save menu with its prompt and the
"Saving" indicator. make_world.py puts them on the screen it writes
(rpg/UIScreen)."""
from ui_nodes import button, call, image, rect, stretch, text, ui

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


def member_row(i):
    def label(name, value, r, size=26, color="#FFFFFF", align="middleLeft", **extra):
        return ui(name, r, [text(value, size, color, align=align, id=f"menu-member-{i}-{name.lower()}",
                                 raycastTarget=False, **extra)])
    return ui(f"Member{i}", rect((560, 150), (0, 250 - i * 165), anchor=(0.5, 0.5)), [image("#2a3160")], [
        ui("Portrait", rect((110, 100), (70, 0), anchor=(0, 0.5)),
           [{"type": "Image", "id": f"menu-member-{i}-portrait", "raycastTarget": False}]),
        label("Name", "", rect((220, 44), (250, 42), anchor=(0, 0.5)), 30, FRAME, fontStyle="bold"),
        label("Level", "", rect((120, 44), (470, 42), anchor=(0, 0.5)), 28),
        label("HP", "", rect((200, 36), (240, 0), anchor=(0, 0.5))),
        label("SP", "", rect((200, 36), (440, 0), anchor=(0, 0.5))),
        label("EXP", "", rect((360, 36), (320, -40), anchor=(0, 0.5))),
    ], id=f"menu-member-{i}")


def member_slot(i):
    field = lambda name: {"ref": f"menu-member-{i}-{name}"}  # noqa: E731
    return {"slot": {"ref": f"menu-member-{i}"}, "nameText": field("name"), "lvlText": field("level"),
            "hpText": field("hp"), "spText": field("sp"), "expText": field("exp"), "charImage": field("portrait")}


def game_menu():
    panel_children = [member_row(i) for i in range(MEMBERS)] + [
        ui("Gold", rect((260, 60), (-160, -250)), [text("", 32, FRAME, align="middleLeft", fontStyle="bold",
                                                       id="menu-gold", raycastTarget=False)]),
        button("MenuLoad", "Tải", rect((150, 80), (60, -250)), [call("game-menu", "Load")], color="#59607a",
               button_id="menu-load"),
        button("MenuClose", "Đóng", rect((150, 80), (220, -250)), [call("game-menu", "CloseMenu")],
               button_id="menu-close"),
        button("MenuQuit", "Về màn hình chính", rect((360, 76), (0, -350)), [call("game-menu", "QuitGame")],
               color="#7a3b4e"),
    ]
    return panel("GameMenu", (600, 820), panel_children, pos=(0, 40), id="game-menu-panel")


def menu_button():
    return button("MenuButton", "Menu", rect((140, 90), (100, -80), anchor=(0, 1)),
                  [call("game-menu", "OpenGameMenu")], color="#2a3160CC", label_size=30, id="touch-menu")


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
            {"type": "GameMenu", "id": "game-menu", "menu": {"ref": "game-menu-panel"},
             "load": {"ref": "menu-load"}, "close": {"ref": "menu-close"}, "goldText": {"ref": "menu-gold"},
             "menuCharacterSlots": [member_slot(i) for i in range(MEMBERS)], "mainMenuScene": "Title",
             "loadGameScene": "LoadingScene", "gotItemMessage": {"ref": "found-item"},
             "gotItemMessageText": {"ref": "found-item-text"}}]


def screen_children():
    return [menu_button(), game_menu(), dialog_box(), found_item_message()] + save_menu()


def save_component():
    return {"type": "Save", "id": "save", "saveMenu": {"ref": "save-menu"}, "savePrompt": {"ref": "save-prompt"},
            "saving": {"ref": "saving"}, "savingText": {"ref": "saving-text"}, "noButton": {"ref": "save-no"},
            "saveButton": {"ref": "save-save"}, "closeButtonSave": {"ref": "save-close"}}


