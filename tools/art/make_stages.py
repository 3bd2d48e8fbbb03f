#!/usr/bin/env python3
"""Writes the stage of every packaged song, assets/maps/<song id>.template.json,
and a preview scene, assets/scenes/StagePreview.scene.json, whose first
singer the arrow keys drive.

A stage is a picture and a floor behind the two singers, who face each other
in the upper half of a portrait screen (camera half-height 5, so x runs from
about -2.8 to 2.8): the opponent (the girl) on the left facing right, the
player (the boy) on the right facing left. The singers come from
tools/art/make_singers.py. Run from anywhere: python3 tools/art/make_stages.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from raster import Canvas  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
PLAIN = "maps/plain"  # a white square, tinted and stretched into flat shapes
PLAIN_PIXELS = 16  # its side; 100 pixels per unit
FOOT_Y = 1.2  # stage floor height where the singers stand
SINGER_X = 1.35
FOOT_BELOW_CENTRE = 1.18
# The picture is as wide as a 21:9 landscape view, and a little more for the
# camera's focus moving it (tools/art/make_play_art.py); the floor below it too.
BACKDROP_WIDTH = 28.8

# Each song's stage: its picture (tools/art/make_play_art.py; named after the
# song in weeks 0 and 1, after the place for a later week's songs), the colour
# of the picture floor's bottom edge, which the flat floor below it continues,
# the opponent's art (tools/art/make_singers.py) and, for story songs, the
# opponent's dialog tag and shown name.
OLD_TOWN = {"picture": "old-town-rain", "floor": "#4a5266"}
RIVER = {"picture": "river-village", "floor": "#775c35"}
SEASIDE = {"picture": "seaside-night", "floor": "#2b2a44"}
STAGES = {
    "tutorial": {"picture": "tutorial", "floor": "#2d2540", "art": "girl"},
    "linh-lan_mua-thu-ha-noi": {"picture": "linh-lan_mua-thu-ha-noi", "floor": "#905f32", "art": "girl",
                                "opponent": ("linhlan", "Linh Lan")},
    "bao-khang_pho-dem": {"picture": "bao-khang_pho-dem", "floor": "#2a2342", "art": "girl",
                          "opponent": ("baokhang", "Bảo Khang")},
    "thu-trang_giot-mua-ben-them": dict(OLD_TOWN, art="girl_mint", opponent=("thutrang", "Thu Trang")),
    "minh-quan_con-duong-xua": dict(OLD_TOWN, art="rival", opponent=("minhquan", "Minh Quân")),
    "ha-my_nang-tren-pho": dict(OLD_TOWN, art="girl_sun", opponent=("hamy", "Hà My")),
    "duc-anh_song-que": dict(RIVER, art="rival", opponent=("ducanh", "Đức Anh")),
    "kim-ngan_hoa-sua-tan": dict(RIVER, art="girl_sun", opponent=("kimngan", "Kim Ngân")),
    "tuan-vu_buoc-chan-mua-he": dict(RIVER, art="rival_night", opponent=("tuanvu", "Tuấn Vũ")),
    "lan-chi_dem-trang-sang": dict(SEASIDE, art="girl_mint", opponent=("lanchi", "Lan Chi")),
    "hoang-nam_gio-bien": dict(SEASIDE, art="rival_night", opponent=("hoangnam", "Hoàng Nam")),
    "mai-phuong_canh-dieu-tuoi-tho": dict(SEASIDE, art="girl_sun", opponent=("maiphuong", "Mai Phương")),
    "quoc-bao_nhip-tim-thanh-pho": dict(SEASIDE, art="rival", opponent=("quocbao", "Quốc Bảo")),
}
OPPONENT_ARTS = sorted({stage["art"] for stage in STAGES.values()})
PLAYER_NAME = "Zuvo"
# The picture moves this share less than the singers when the view slides
# between them, so it reads as further away.
PICTURE_PARALLAX = -0.35
PICTURE_HEIGHT = 12.8
PICTURE_FLOOR_BELOW_CENTRE = 2.4  # its floor line, 880 px from the top of 1280


def flat(name, color, x, y, width, height, order):
    """A rectangle of one colour centred on (x, y)."""
    unit = PLAIN_PIXELS / 100
    return {"name": name, "position": [x, y, 0], "scale": [width / unit, height / unit, 1],
            "components": [{"type": "SpriteRenderer", "sprite": PLAIN, "color": color, "sortingOrder": order}]}


def singer(name, id, art, x, order):
    centre_y = FOOT_Y + FOOT_BELOW_CENTRE
    return {
        "name": name, "id": id, "position": [x, centre_y, 0],
        "components": [
            {"type": "SpriteRenderer", "sprite": f"singers/{art}_idle_0", "sortingOrder": order},
            {"type": "Animator", "id": id + "-animator", "controller": f"singers/{art}"},
            {"type": "Character", "id": id + "-character", "animator": {"ref": id + "-animator"},
             "idleClip": f"singers/{art}_idle", "icon": f"singers/{art}_icon", "iconDie": f"singers/{art}_icon_die",
             # No focus point: the camera centres the side of the sprite that faces the
             # other singer (offsetShowCam from its centre), so both stay in view.
             "offsetShowCam": 1, "footTranform": {"ref": id + "-foot"}},
        ],
        "children": [
            {"name": "Foot", "id": id + "-foot", "position": [0, -FOOT_BELOW_CENTRE, 0]},
        ],
    }


def stage(song_id, colors):
    # The picture's floor line is the singers' floor; the flat floor carries it
    # on down to the bottom of the screen, under the tap line.
    picture_y = FOOT_Y + PICTURE_FLOOR_BELOW_CENTRE
    floor_top = picture_y - PICTURE_HEIGHT / 2 + 0.05
    backdrop = [
        flat("Floor", colors["floor"], 0, floor_top - 4.0, BACKDROP_WIDTH, 8.0, -28),
        {"name": "Picture", "position": [0, picture_y, 0],
         "components": [{"type": "SpriteRenderer", "sprite": "play/stage_" + colors["picture"], "sortingOrder": -27},
                        {"type": "ParallaxBackground", "parallaxEffectMultiplier": PICTURE_PARALLAX}]},
    ]
    # Songs with a pre-song dialog run it as their one opening animation.
    opening = [dialog(*colors["opponent"], singer_faces(colors["art"]))] if "opponent" in colors else []
    return {"root": {
        "name": "Stage " + song_id,
        "components": [{"type": "MapData", "myPlayer": {"ref": "player-character"},
                        "opPlayer": {"ref": "opponent-character"},
                        "listStartAnimation": [{"ref": "dialog"}] if opening else []}],
        "children": backdrop + [
            singer("Opponent", "opponent", colors["art"], -SINGER_X, 1),
            singer("Player", "player", "boy", SINGER_X, 2),
        ] + opening,
    }}


def ui_rect(anchor, size, pos, anchor_max=None):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": [0.5, 0.5],
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def ui_label(text, size, color, alignment="middleCenter", **extra):
    label = {"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": alignment,
             "fontStyle": "bold", "raycastTarget": False}
    label.update(extra)
    return label


def talk_sprite(art):
    """The singer's icon cut a little short, shown in turn with the whole icon while it speaks."""
    return f"maps/dialog_{art}_talk"


def singer_faces(art):
    """A singer's portrait and its talking frame."""
    return f"singers/{art}_icon", talk_sprite(art)


def speaker_picture(name, id, side, faces, shown_name, x):
    anchor = (0, 1) if side == "opponent" else (1, 1)
    icon, talk = faces
    return {
        "name": name, "id": id, "active": False, "rect": ui_rect(anchor, (150, 150), (x, 40)),
        "components": [{"type": "Image", "sprite": f"play/ui_ring_{side}", "raycastTarget": False}],
        "children": [
            {"name": "Face", "rect": ui_rect((0.5, 0.5), (112, 112), (0, 4)),
             "components": [{"type": "Image", "sprite": icon, "raycastTarget": False},
                            {"type": "ImageAnimate", "spriteList": [talk, icon],
                             "timeChange": 0.12, "autoPlay": False}]},
            {"name": "Name", "rect": ui_rect((0.5, 0), (180, 48), (0, -6)),
             "components": [{"type": "Image", "sprite": f"play/ui_name_{side}", "raycastTarget": False}],
             "children": [{"name": "Label", "rect": ui_rect((0, 0), (0, 0), (0, 0), (1, 1)),
                           "components": [ui_label(shown_name, 24, "#FFFFFF")]}]},
        ],
    }


def dialog(opponent_tag, opponent_name, opponent_faces, id="dialog", extra=None, sorting_order=1):
    """The speech box: a screen overlay with both speakers' pictures on its top
    edge; a tap on the box completes the line or moves on. Hidden until loaded.
    The opponent's picture is named after its tag, for custom speakers; `id`
    prefixes the ids inside, so a scene may hold several; `extra` adds fields
    to the Dialog component (its text id)."""
    return {
        "name": "Dialog", "id": id, "active": False, "rect": ui_rect((0.5, 0.5), (640, 1138), (0, 0)),
        "components": [
            {"type": "Canvas", "renderMode": "screenSpaceOverlay", "sortingOrder": sorting_order},
            {"type": "CanvasScaler", "scaleMode": "scaleWithScreenSize", "referenceResolution": [640, 1137.7778]},
            {"type": "CanvasScaleMatchModifier"},
            {"type": "CanvasHelper"},
            dict({"type": "Dialog", "opPlayer": {"ref": id + "-opponent"}, "myPlayer": {"ref": id + "-player"},
                  "dialogText": {"ref": id + "-text"}}, **(extra or {})),
        ],
        "children": [{"name": "SafeArea", "rect": ui_rect((0, 0), (0, 0), (0, 0), (1, 1)), "children": [
            {"name": "Box", "rect": ui_rect((0.5, 0), (600, 250), (0, 200)),
             "components": [{"type": "Image", "sprite": "play/ui_speech_box"}],
             "children": [
                 speaker_picture(opponent_tag, id + "-opponent", "opponent", opponent_faces, opponent_name, 96),
                 speaker_picture("zuvo", id + "-player", "player", singer_faces("boy"), PLAYER_NAME, -96),
                 {"name": "Line", "rect": ui_rect((0, 0), (-72, -110), (0, -18), (1, 1)),
                  "components": [ui_label("", 30, "#2B2350", "upperLeft", id=id + "-text", fontStyle="normal",
                                          lineSpacing=1.1)]},
                 {"name": "Next", "rect": ui_rect((1, 0), (40, 40), (-34, 30)),
                  "components": [ui_label("▼", 24, "#8C8AA8")]},
             ]},
        ]}],
    }


def preview_scene(song_id):
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#000000"}]},
        {"template": "maps/" + song_id, "name": "Stage"},
        # Arrow keys drive the first singer (1: sing mode, 2: miss mode, 0: holds).
        {"name": "Keyboard Singer", "components": [{"type": "TestCharacterController"}]},
    ]}


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(value, out, indent=1, ensure_ascii=False)
        out.write("\n")


def main():
    plain = Canvas(PLAIN_PIXELS, PLAIN_PIXELS, (1, 1, 1, 1))
    os.makedirs(os.path.join(ASSETS, "maps"), exist_ok=True)
    plain.write_png(os.path.join(ASSETS, PLAIN + ".png"))
    for song_id, colors in STAGES.items():
        write_json(os.path.join(ASSETS, "maps", song_id + ".template.json"), stage(song_id, colors))
    for art in ["boy"] + OPPONENT_ARTS:
        icon = 96  # tools/art/make_singers.py draws the icons 96 pixels square
        write_json(os.path.join(ASSETS, talk_sprite(art) + ".sprite.json"),
                   {"image": f"singers/{art}_icon", "rect": [0, 0, icon, icon - 8], "pivot": [0.5, 0.5],
                    "pixelsPerUnit": 100})
    write_json(os.path.join(ASSETS, "scenes", "StagePreview.scene.json"), preview_scene("linh-lan_mua-thu-ha-noi"))
    print(f"wrote {len(STAGES)} stages and the preview scene under {os.path.normpath(ASSETS)}")


if __name__ == "__main__":
    main()
