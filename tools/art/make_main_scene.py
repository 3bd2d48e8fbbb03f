#!/usr/bin/env python3
"""Writes assets/scenes/Main.scene.json, the hub the boot scene leads to.

What the player hears: the menu theme "lumoraTheme" and the click sounds.
What the player sees: the game's title, "Ưu đãi" (the game's own
promotions), "Chơi nhạc" into "ModeSelect" (the songs) and "Thế giới phiêu
lưu" into "Title" (the story world's title), a house banner from the backend when it
has one, and a bottom row with "Chia sẻ" (share a screenshot) and "Đổi tên"
(the nickname dialog).
The back key asks before quitting. Every way out goes through the scene
controller, so the back key and "Quay lại" of the next screen come back here.

How to extend it (catalogue, remote configuration, banners):
- PLACES below names every spot of the screen that a later screen fills in.
  Each entry is a function returning that place's node; the empty ones are
  containers waiting for their content (settings, rate prompt, ball store). Every place lives in "Content", which BannerArea keeps
  below the advertisement banner at the top. Replace the function's body, keep the place's name, and
  rerun this script. Buttons call methods by name on components of the file
  (call("scene-controller", "ChangeSceneWithHistory", "Settings") opens a
  scene and remembers the way back; call("main-menu", ...) reaches MainMenu).
  Then rerun make_boot_scene.py too: the boot screen warms the hub's
  pictures and templates, and reads which they are from here.
- services() lists the scene's long-lived services (remote configuration,
  the backend client, the data hub, the ads template).
- popup_templates() lists the window templates the scene's popup manager
  makes on demand (the general message window is always there).
"""
from ui_nodes import (button, call, camera, canvas, event_system, house_banner, image, rect, stretch, text, ui,
                      write_json)

GOLD = "#FFD166"
SOFT = "#B8BCE8"
LANES = ("left", "down", "up", "right")


# ---- places other screens fill in -------------------------------------

def icon_button(name, sprite, calls, r):
    return ui(name, r, [image("#FFFFFF", sprite=sprite, id=name.lower() + "-look"),
                        {"type": "Button", "targetGraphic": {"ref": name.lower() + "-look"}, "onClick": calls},
                        {"type": "ButtonSound", "buttonType": "se_bt"}])


def sideways(size, anchor, pos):
    """Where a place goes on a wide screen, where the menu's column leaves
    room on both sides (OrientationLayout)."""
    placement = rect(size, pos, anchor=anchor)
    return {"type": "OrientationLayout", "wide": {key: placement[key] for key in
                                                  ("anchorMin", "anchorMax", "pivot", "sizeDelta",
                                                   "anchoredPosition")}}


def settings_place():
    """Top right: the settings button, and the rate button beside it (catalogue)."""
    return ui("SettingsPlace", rect((140, 64), (-80, -40), anchor=(1, 1), pivot=(0.5, 0.5)), [], [
        icon_button("Rate", "menu/icon_rate", [call("rate-prompt", "Open")], rect((60, 60), (-38, 0))),
        icon_button("Settings", "menu/icon_settings", [call("settings-panel", "Open")], rect((60, 60), (38, 0)))])


def ball_store_place():
    """Top left: the ball-skin store's button (catalogue)."""
    return ui("BallStorePlace", rect((64, 64), (42, -40), anchor=(0, 1), pivot=(0.5, 0.5)), [], [
        icon_button("BallStore", "menu/icon_store", [call("ball-store", "showSelectedBallMenu")], rect((60, 60)))])


def rate_prompt_place():
    """The whole screen: the settings panel, the ball store and the
    rate-the-app prompt, each hidden until its button opens it (catalogue)."""
    return ui("RatePromptPlace", stretch(), [], [
        {"template": "catalogue/SettingsPanel", "id": "settings-panel", "active": False},
        {"template": "catalogue/BallStore", "id": "ball-store", "active": False},
        {"template": "catalogue/RatePopup", "id": "rate-prompt"}])


def banner_place():
    """Between the menu and the bottom row: the house banner of the slot
    "main", filled from the backend's list."""
    return house_banner("BannerPlace", "main", rect((480, 128), (0, 178), anchor=(0.5, 0), pivot=(0.5, 0)),
                        [sideways((480, 160), (0.8, 0.5), (0, -40))])


PROMOTIONS = [("promo/promo_0", "https://tunefall.vn/tuan-moi"), ("promo/promo_1", "https://tunefall.vn/giai-dau")]


def promotion_place():
    """Between the title and the menu: "Ưu đãi" opens the game's own promotional popup
    (AdsModule): the next of its pictures at every show, "Xem ngay" opens its
    link, the close button comes after 2 s."""
    opener = button("OpenPromotion", "Ưu đãi", rect((180, 64), (0, -372), anchor=(0.5, 1)),
                    [call("promotion", "show")], sprite="play/ui_button_skip", color="#FFFFFF", label_size=26,
                    label_color=GOLD, sound="se_bt")
    opener["components"].append(sideways((220, 78), (0.2, 0.5), (0, -40)))
    close = button("PromotionClose", "X", rect((64, 64), (262, 172)), [call("promotion", "hide")], color=[1, 1, 1, 0.12],
                   label_size=30, id="promotion-close")
    panel = ui("Panel", rect((600, 420)), [image("#FFFFFF", sprite="play/ui_panel_small")], [
        ui("Title", rect((440, 48), (0, 158)), [text("Ưu đãi hôm nay", 32, GOLD, fontStyle="bold")]),
        ui("Picture", rect((540, 180), (0, 30)), [image("#FFFFFF", preserveAspect=True, id="promotion-picture")]),
        button("PromotionOpen", "Xem ngay", rect((240, 80), (0, -130)), [call("promotion", "onClickDownload")],
               sprite="play/ui_button_green", color="#FFFFFF", label_size=28, sound="se_bt_ok"),
        close,
    ])
    popup = ui("PromotionPopup", stretch(), [image([0, 0, 0, 0.6])], [panel], id="promotion-popup", active=False)
    module = {"type": "AdsModule", "id": "promotion", "container": {"ref": "promotion-popup"},
              "gButtonClose": {"ref": "promotion-close"}, "imgAds": {"ref": "promotion-picture"},
              "listLocalAds": [picture for picture, _ in PROMOTIONS],
              "listLocalUrl": [link for _, link in PROMOTIONS]}
    return ui("PromotionPlace", stretch(), [module], [opener, popup])


def share_place():
    """Bottom left: the share button (ShareScript)."""
    share = button("Share", "Chia sẻ", rect((240, 84)), [call("share", "Share")], sprite="play/ui_button_grey",
                   color="#FFFFFF", label_size=28, sound="se_bt")
    return ui("SharePlace", rect((240, 84), (-135, 120), anchor=(0.5, 0)), [{"type": "ShareScript", "id": "share"}],
              [share])


def nickname_place():
    """Bottom right: "Đổi tên" and the nickname dialog (UserUpdateController)."""
    opener = ui("NicknameButtonPlace", rect((240, 84), (135, 120), anchor=(0.5, 0)), [],
                [button("Nickname", "Đổi tên", rect((240, 84)), [call("nickname", "Show")],
                        sprite="play/ui_button_grey", color="#FFFFFF", label_size=28, sound="se_bt")])
    field = ui("Name", rect((420, 64), (0, 10)),
               [image("#2B2F52"),
                {"type": "InputField", "textComponent": {"ref": "nickname-text"},
                 "placeholder": {"ref": "nickname-hint"}, "id": "nickname-field"}],
               [ui("Placeholder", stretch((30, 0)), [text("Tên của bạn", 26, "#8E93C7", "middleLeft",
                                                          id="nickname-hint")]),
                ui("Text", stretch((30, 0)), [text("", 26, "#FFFFFF", "middleLeft", id="nickname-text")])])
    panel = ui("Panel", rect((520, 360)), [image("#FFFFFF", sprite="play/ui_panel_small")], [
        ui("Title", rect((440, 56), (0, 120)), [text("Đổi tên", 34, GOLD, fontStyle="bold")]),
        ui("Hint", rect((440, 40), (0, 70)), [text("Từ 5 đến 20 ký tự", 22, SOFT)]),
        field,
        button("Save", "Lưu", rect((220, 84), (0, -110)), [call("nickname", "UpdateUserName")],
               sprite="play/ui_button_green", color="#FFFFFF", label_size=28),
        button("Close", "X", rect((64, 64), (220, 140)), [call("nickname", "Hide")], color=[1, 1, 1, 0.12],
               label_size=30),
    ])
    dialog = ui("NicknameDialog", stretch(), [image([0, 0, 0, 0.6])], [panel], id="nickname-dialog",
                active=False)
    controller = {"type": "UserUpdateController", "container": {"ref": "nickname-dialog"},
                  "inputText": {"ref": "nickname-field"}, "id": "nickname"}
    return ui("NicknamePlace", stretch(), [controller], [opener, dialog])


PLACES = {
    "settings": settings_place,
    "ball_store": ball_store_place,
    "banner": banner_place,
    "share": share_place,
    "nickname": nickname_place,
    # After the places it covers when its popup is open.
    "promotion": promotion_place,
    "rate_prompt": rate_prompt_place,
}


# ---- the hub itself -------------------------------------------------------

def title():
    lanes = [ui("Lane" + str(i), rect((90, 90), (-165 + 110 * i, 0)),
                [image("#FFFFFF", sprite="play/tile_" + lane, raycastTarget=False)])
             for i, lane in enumerate(LANES)]
    return ui("Title", rect((620, 290), (0, -40), anchor=(0.5, 1), pivot=(0.5, 1)), [], [
        ui("Name", rect((620, 110), (0, 90)), [text("TUNEFALL", 84, GOLD, fontStyle="bold")]),
        ui("Subtitle", rect((620, 50), (0, 10)), [text("Đấu nhạc cùng ca sĩ", 30, SOFT)]),
        ui("Lanes", rect((440, 90), (0, -95)), [], lanes),
    ])


def menu():
    return ui("Menu", rect((420, 260), (0, -40)), [], [
        button("PlaySongs", "Chơi nhạc", rect((400, 104), (0, 60)),
               [call("scene-controller", "ChangeSceneWithHistory", "ModeSelect")],
               sprite="play/ui_button_green", color="#FFFFFF", label_size=36, sound="se_bt_ok"),
        button("EnterWorld", "Thế giới phiêu lưu", rect((400, 104), (0, -70)),
               [call("scene-controller", "ChangeSceneWithHistory", "Title")],
               sprite="play/ui_button_blue", color="#FFFFFF", label_size=32, sound="se_bt_ok"),
    ])


def services():
    """Long-lived services of the hub (each keeps itself alive; a copy made
    when the hub loads again removes itself)."""
    return [
        {"name": "RemoteConfig", "components": [{"type": "RemoteConfig"}]},
        {"name": "GSRestAPI", "components": [{"type": "GSRestAPI"}]},
        {"name": "GameStatic", "components": [{"type": "GameStatic", "songData": "SongData",
                                                "storeController": {"ref": "ball-store"},
                                                "ratePopup": {"ref": "rate-prompt"}}]},
        {"template": "AdsManager", "name": "AdsManager"},
    ]


def popup_templates():
    return ["YesNoPopupWindow", "SimpleMessagePopupWindow", "ImageMessagePopupWindow"]


def scene():
    places = [make() for make in PLACES.values()]
    # Content keeps clear of the advertisement banner: BannerArea moves its top edge below it.
    content = ui("Content", stretch(), [], [title(), menu()] + places, id="content")
    safe_area = ui("SafeArea", stretch(), [], [content])
    banner_area = ui("BannerArea", rect((0, 0), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)),
                     [{"type": "BannerArea", "listReposition": [{"ref": "content"}]}])
    popups = ui("Popups", stretch(), [{"type": "PopupWindowManager", "sceneController": {"ref": "scene-controller"},
                                       "popupWindownParentTransform": {"ref": "popups"},
                                       "popupWindowPrefabList": popup_templates(), "id": "popup-manager"}],
                id="popups")
    toasts = ui("Toasts", stretch(), [{"type": "ToastHolder"}])
    screen = canvas("Canvas", [{"type": "MainMenu", "sceneController": {"ref": "scene-controller"},
                                "id": "main-menu"}],
                    [safe_area, banner_area, popups, toasts])
    controller = {"name": "SceneController",
                  "components": [{"type": "SceneControllerBase", "popupWindowManager": {"ref": "popup-manager"},
                                  "id": "scene-controller"},
                                 {"type": "SceneBackAction", "onBack": [call("main-menu", "AskToQuit")]}]}
    return {"objects": [camera(), event_system(), controller, screen] + services()}


def main():
    write_json("scenes/Main.scene.json", scene())


if __name__ == "__main__":
    main()
