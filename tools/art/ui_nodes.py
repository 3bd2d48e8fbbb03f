"""Building blocks of authored interface files (scenes and templates): the
JSON nodes of rectangles, texts, images, buttons and canvases, written the way
the engine reads them. The generators of the menu screens and overlays share
them, so one screen looks and reads like the next.
"""
import json
import os

ASSETS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
# The canvas every screen is laid out on; CanvasScaler fits it to the phone.
REFERENCE = [640, 1137.7778]
BACKGROUND = "#141628"


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch(inset=(0, 0)):
    return rect((-inset[0], -inset[1]), anchor=(0, 0), anchor_max=(1, 1))


def text(value, size, color="#FFFFFF", align="middleCenter", **extra):
    return dict({"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align}, **extra)


def image(color, **extra):
    return dict({"type": "Image", "color": color}, **extra)


def ui(name, r, components=(), children=(), id=None, **extra):
    node = {"name": name, "rect": r, "components": list(components), "children": list(children)}
    if id:
        node["id"] = id
    node.update(extra)
    return node


def call(target, method, argument=None):
    entry = {"target": {"ref": target}, "method": method}
    if argument is not None:
        entry["argument"] = argument
    return entry


# The selected button of a key-and-pad screen glows gold (the game menu's slots do too).
FOCUS_GOLD = "#C9A23A"


def button(name, label, r, on_click=(), color="#3A7BD5", label_size=32, sprite=None, id=None, button_id=None,
           label_color="#FFFFFF", sound=None, label_id=None, gold_focus=False):
    """A button with a centred bold label; on_click is a list of call(...).
    id names the button's object, button_id its Button component; sound is
    one of the click sounds "se_bt", "se_bt_ok", "se_bt_cancel"; label_id
    names the label's Text; gold_focus tints it gold while it has the keys'
    focus."""
    look = image("#FFFFFF" if gold_focus else color, id=name + "-image")
    if sprite:
        look["sprite"] = sprite
    control = {"type": "Button", "targetGraphic": {"ref": name + "-image"}, "onClick": list(on_click)}
    if gold_focus:
        control["colors"] = {"normalColor": color, "highlightedColor": color, "pressedColor": FOCUS_GOLD,
                             "selectedColor": FOCUS_GOLD}
    if button_id:
        control["id"] = button_id
    components = [look, control] + ([{"type": "ButtonSound", "buttonType": sound}] if sound else [])
    return ui(name, r, components,
              [ui("Label", stretch(), [text(label, label_size, label_color, fontStyle="bold", raycastTarget=False,
                                            **({"id": label_id} if label_id else {}))])],
              id=id)


def house_banner(name, slot, r, components=()):
    """A house-banner slot (BannerAds) for the backend's banner of `slot`: a
    card with the banner's background, picture and caption, hidden until a
    banner of this game for the slot arrives; a tap opens its link. One per
    file (its ids are fixed)."""
    background = ui("Background", stretch(), [image("#FFFFFF", raycastTarget=False, id="banner-background")],
                    active=False)
    picture = ui("Picture", stretch(), [image("#FFFFFF", preserveAspect=True, raycastTarget=False,
                                              id="banner-picture")])
    caption = ui("Caption", rect((0, 40), (0, 8), anchor=(0, 0), anchor_max=(1, 0), pivot=(0.5, 0)),
                 [image([0.05, 0.06, 0.12, 0.72], raycastTarget=False)],
                 [ui("Text", stretch((24, 0)), [text("", 22, "#FFFFFF", fontStyle="bold", raycastTarget=False,
                                                     resizeTextForBestFit=True, minSize=14, maxSize=22,
                                                     id="banner-caption")])])
    card = ui("Card", stretch(), [image([1, 1, 1, 0], id="banner-card-look"),
                                  {"type": "Button", "targetGraphic": {"ref": "banner-card-look"},
                                   "onClick": [call("house-banner", "OnClick")]},
                                  {"type": "ButtonSound", "buttonType": "se_bt"}],
              [background, picture, caption], id="banner-card", active=False)
    slot_component = {"type": "BannerAds", "id": "house-banner", "slotId": slot, "isLoadFromServer": True,
                      "gShow": {"ref": "banner-card"}, "image": {"ref": "banner-picture"},
                      "imageBg": {"ref": "banner-background"}, "text": {"ref": "banner-caption"}}
    return ui(name, r, [slot_component] + list(components), [card])


def canvas(name, components=(), children=(), sorting_order=None, fit_phone=True, id=None):
    """A screen-space overlay canvas scaled from the reference size. A phone
    screen (fit_phone) matches width or height to the phone's shape and fits
    its child "SafeArea" to the safe area; an overlay covering the whole
    screen needs neither."""
    own = {"type": "Canvas", "renderMode": "screenSpaceOverlay"}
    if sorting_order is not None:
        own["sortingOrder"] = sorting_order
    scaler = {"type": "CanvasScaler", "scaleMode": "scaleWithScreenSize", "referenceResolution": REFERENCE}
    fitting = [{"type": "CanvasScaleMatchModifier"}, {"type": "CanvasHelper"}] if fit_phone else []
    if not fit_phone:
        scaler["matchWidthOrHeight"] = 0.5
    return ui(name, rect((640, 1138)), [own, scaler] + fitting + list(components), children, id=id)


def camera(background=BACKGROUND):
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": background}]}


def event_system():
    return {"name": "EventSystem", "components": [{"type": "EventSystem"}]}


def write_json(relative_path, value):
    path = os.path.join(ASSETS, relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(value, out, ensure_ascii=False, indent=1)
        out.write("\n")
    print("wrote", os.path.relpath(path, os.path.join(ASSETS, "..")))
