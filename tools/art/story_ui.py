"""The story's parts of the persistent role-playing screen: the dialog box
with its name plate, the found-item message, the save menu with its prompt
and the "Saving" indicator. make_world.py puts them on the screen it writes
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
            {"type": "GameMenu", "gotItemMessage": {"ref": "found-item"},
             "gotItemMessageText": {"ref": "found-item-text"}}]


def screen_children():
    return [dialog_box(), found_item_message()] + save_menu()


def save_component():
    return {"type": "Save", "id": "save", "saveMenu": {"ref": "save-menu"}, "savePrompt": {"ref": "save-prompt"},
            "saving": {"ref": "saving"}, "savingText": {"ref": "saving-text"}, "noButton": {"ref": "save-no"},
            "saveButton": {"ref": "save-save"}, "closeButtonSave": {"ref": "save-close"}}


