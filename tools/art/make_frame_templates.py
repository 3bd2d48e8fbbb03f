#!/usr/bin/env python3
"""Writes the packaged templates of the app frame's overlays, popups and
toasts into assets/:

- ScreenFade.template.json: the role-playing part's black fade, a
  full-screen black image (transparent at start, never catching touches).
- SceneLoadingCanvas.template.json: the overlay of a scene change, a dark
  screen with "Đang tải..." and the percentage.
- Toast.template.json: one toast, a dark rounded strip whose label sizes it.
- CommonPopupWindow, YesNoPopupWindow, SimpleMessagePopupWindow and
  ImageMessagePopupWindow (.template.json): the popup windows, each a
  full-screen dimming mask (a button: a tap outside the window) and a window
  body on the overlay art's panel card, which slides in from above.

- DebugConsoleCanvas.template.json: the debug console's typing field of a
  test-mode window run (F1), a strip at the top of the screen.

Every window template's root is named after its window class: that is how
PopupWindowManager finds it.
"""
from ui_nodes import button, canvas, image, rect, stretch, text, ui, write_json

# Overlay canvases, bottom to top: the fade, AlphaLoading (1000), the
# advertisement banner (1500), the scene loading overlay, a shown ad (3000).
FADE_ORDER = 900
SCENE_LOADING_ORDER = 2000
DEBUG_CONSOLE_ORDER = 4000

PANEL = "play/ui_panel"
OK_BUTTON = "play/ui_button_green"
CANCEL_BUTTON = "play/ui_button_grey"
TITLE_COLOR = "#FFD166"
BODY_COLOR = "#E8E9FF"


def screen_fade():
    black = ui("FadeScreen", stretch(), [image([0, 0, 0, 0], raycastTarget=False, id="fade-image")],
               id="fade-screen")
    fade = {"type": "ScreenFade", "fadeScreenObject": {"ref": "fade-screen"},
            "fadeScreenImage": {"ref": "fade-image"}, "fadeSpeed": 2}
    return {"root": canvas("ScreenFade", [fade], [black], sorting_order=FADE_ORDER, fit_phone=False)}


def scene_loading():
    # Hidden until a scene change shows it.
    background = ui("bg", stretch(), [image("#141628")], id="loading-bg", active=False)
    content = ui("content", rect((420, 140), (0, 0)), [], [
        ui("Title", rect((420, 60), (0, 30)), [text("Đang tải...", 36, fontStyle="bold", raycastTarget=False)]),
        ui("Percent", rect((420, 50), (0, -35)),
           [text("0%", 30, "#B8BCE8", raycastTarget=False, id="loading-text")]),
    ], id="loading-content", active=False)
    loading = {"type": "SceneLoading", "loadingText": {"ref": "loading-text"}, "bg": {"ref": "loading-bg"},
               "content": {"ref": "loading-content"}}
    return {"root": canvas("SceneLoadingCanvas", [loading], [background, content],
                           sorting_order=SCENE_LOADING_ORDER, fit_phone=False)}


def toast():
    label = ui("Label", rect((400, 40)),
               [text("", 26, raycastTarget=False, horizontalOverflow="wrap", verticalOverflow="overflow")])
    return {"root": ui("Toast", rect((420, 64)),
                       [image([0.06, 0.05, 0.12, 0.94], raycastTarget=False),
                        {"type": "Toast", "maxTextWidth": 580, "backgroundPadding": [40, 24]}],
                       [label])}


def mask():
    return ui("Mask", stretch(), [image([0, 0, 0, 0], id="mask-image"),
                                  {"type": "Button", "targetGraphic": {"ref": "mask-image"}, "transition": "none",
                                   "id": "mask"}])


def window_body(children):
    return ui("Window", rect((560, 520)), [image("#FFFFFF", sprite=PANEL)], children, id="window-body")


def title_and_message(title_id, message_id, message_height=220):
    return [
        ui("Title", rect((480, 60), (0, 190)), [text("", 36, TITLE_COLOR, fontStyle="bold", id=title_id,
                                                      resizeTextForBestFit=True, minSize=24, maxSize=36)]),
        ui("Message", rect((480, message_height), (0, 40)), [text("", 28, BODY_COLOR, id=message_id)]),
    ]


def close_cross(button_id, container_id=None):
    cross = button("XClose", "X", rect((64, 64), (0, 0)), color="#FFFFFF", label_size=30, sprite=None,
                   button_id=button_id)
    cross["components"][0]["color"] = [1, 1, 1, 0.12]
    return ui("XCloseContainer", rect((64, 64), (240, 220)), [], [cross], id=container_id)


def pill(name, label, x, sprite, button_id, y=-175, width=220):
    return button(name, label, rect((width, 84), (x, y)), sprite=sprite, color="#FFFFFF", label_size=28,
                  button_id=button_id)


def window(name, own, children):
    """A window template: the class's component first, then the mask and the body."""
    base = {"windowTransform": {"ref": "window-body"}, "windowBackImage": {"ref": "mask-image"}}
    component = dict({"type": name}, **base, **own)
    return {"root": ui(name, stretch(), [component], [mask()] + children)}


def common_popup():
    body = window_body(title_and_message("title-text", "body-text") + [
        ui("OkContainer", rect((220, 84), (-125, -175)), [],
           [pill("OkButton", "Đồng ý", 0, OK_BUTTON, "ok-button", y=0)], id="ok-container"),
        ui("CancelContainer", rect((220, 84), (125, -175)), [],
           [pill("CancelButton", "Huỷ", 0, CANCEL_BUTTON, "cancel-button", y=0)], id="cancel-container"),
        close_cross("x-close-button", "x-close-container"),
    ])
    overlay = ui("OverlayBg", stretch(), [image([0.03, 0.02, 0.06, 0.85], raycastTarget=False)], id="overlay-bg")
    own = {"titleText": {"ref": "title-text"}, "bodyText": {"ref": "body-text"}, "overlayBg": {"ref": "overlay-bg"},
           "okButtonContainer": {"ref": "ok-container"}, "cancelButtonContainer": {"ref": "cancel-container"},
           "xCloseButtonContainer": {"ref": "x-close-container"}, "okButton": {"ref": "ok-button"},
           "cancelButton": {"ref": "cancel-button"}, "mask": {"ref": "mask"},
           "xCloseButton": {"ref": "x-close-button"}}
    return window("CommonPopupWindow", own, [overlay, body])


def yes_no_popup():
    body = window_body(title_and_message("title-text", "message-text") + [
        pill("YesButton", "Có", -125, OK_BUTTON, "yes-button"),
        pill("NoButton", "Không", 125, CANCEL_BUTTON, "no-button"),
        close_cross("x-close-button"),
    ])
    own = {"yesButton": {"ref": "yes-button"}, "noButton": {"ref": "no-button"},
           "xCloseButton": {"ref": "x-close-button"}, "mask": {"ref": "mask"},
           "titleText": {"ref": "title-text"}, "messageText": {"ref": "message-text"}}
    return window("YesNoPopupWindow", own, [body])


def simple_message_popup():
    body = window_body(title_and_message("title-text", "message-text") + [
        pill("OkButton", "Đồng ý", 0, OK_BUTTON, "ok-button"),
        close_cross("x-close-button"),
    ])
    own = {"okButton": {"ref": "ok-button"}, "xCloseButton": {"ref": "x-close-button"}, "mask": {"ref": "mask"},
           "titleText": {"ref": "title-text"}, "messageText": {"ref": "message-text"}}
    return window("SimpleMessagePopupWindow", own, [body])


def image_message_popup():
    picture = ui("Picture", rect((480, 170), (0, 55)),
                 [{"type": "RawImage", "color": "#FFFFFF", "id": "raw-image"},
                  {"type": "LayoutElement", "preferredHeight": 170}])
    badge = ui("NewIcon", rect((96, 40), (-200, 220)),
               [image("#E63946")], [ui("Label", stretch(), [text("MỚI", 22, fontStyle="bold", raycastTarget=False)])],
               id="new-icon")
    body = window_body([
        ui("Title", rect((480, 60), (0, 190)), [text("", 34, TITLE_COLOR, fontStyle="bold", id="title-text")]),
        picture,
        ui("Message", rect((480, 90), (0, -80)), [text("", 26, BODY_COLOR, id="message-text")]),
        pill("OkButton", "Đồng ý", 0, OK_BUTTON, "ok-button", y=-195),
        close_cross("x-close-button"),
        badge,
    ])
    own = {"okButton": {"ref": "ok-button"}, "xCloseButton": {"ref": "x-close-button"}, "mask": {"ref": "mask"},
           "rawImage": {"ref": "raw-image"}, "newIcon": {"ref": "new-icon"},
           "titleText": {"ref": "title-text"}, "messageText": {"ref": "message-text"}}
    return window("ImageMessagePopupWindow", own, [body])


def debug_console():
    field = ui("Field", rect((600, 56), (0, -40), anchor=(0.5, 1), pivot=(0.5, 1)),
               [image("#2B2F52"),
                {"type": "InputField", "textComponent": {"ref": "console-text"}, "placeholder": {"ref": "console-hint"},
                 "id": "console-field"}],
               [ui("Placeholder", stretch((24, 0)), [text("lệnh, ví dụ: kc 0", 24, "#8E93C7", "middleLeft",
                                                          id="console-hint")]),
                ui("Text", stretch((24, 0)), [text("", 24, "#FFFFFF", "middleLeft", id="console-text")])])
    result = ui("Result", rect((600, 36), (0, -100), anchor=(0.5, 1), pivot=(0.5, 1)),
                [text("", 20, "#FFD166", "middleLeft", raycastTarget=False, id="console-result")])
    panel = ui("Panel", stretch(), [], [
        ui("Strip", rect((0, 150), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)),
           [image([0.03, 0.02, 0.06, 0.85])]),
        field, result], id="console-panel")
    console = {"type": "DebugConsoleField", "panel": {"ref": "console-panel"}, "field": {"ref": "console-field"},
               "resultText": {"ref": "console-result"}}
    return {"root": canvas("DebugConsoleCanvas", [console], [panel], sorting_order=DEBUG_CONSOLE_ORDER,
                           fit_phone=False)}


def main():
    write_json("ScreenFade.template.json", screen_fade())
    write_json("SceneLoadingCanvas.template.json", scene_loading())
    write_json("Toast.template.json", toast())
    write_json("CommonPopupWindow.template.json", common_popup())
    write_json("YesNoPopupWindow.template.json", yes_no_popup())
    write_json("SimpleMessagePopupWindow.template.json", simple_message_popup())
    write_json("ImageMessagePopupWindow.template.json", image_message_popup())
    write_json("DebugConsoleCanvas.template.json", debug_console())


if __name__ == "__main__":
    main()
