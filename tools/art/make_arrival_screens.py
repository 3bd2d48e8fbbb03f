#!/usr/bin/env python3
"""Writes the plain arrival screens of the scenes a song's run leaves for:
assets/scenes/HomePlayer.scene.json (the overworld), Home.scene.json (the home
screen) and LevelSelect.scene.json (the song list), one file per scene.

Each says in Vietnamese where the player has arrived and offers two ways back
into play: the story week again, or the tutorial song. They stand in until
those scenes get their own screens.
"""
import json
import os

from ui_nodes import rect, stretch, text, ui

SCENES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes")

PLACES = {
    "HomePlayer": "Bạn đã về bản đồ thế giới",
    "Home": "Bạn đã về trang chủ",
    "LevelSelect": "Bạn đã về danh sách bài hát",
}
NOT_YET = "Màn hình này đang được xây dựng."


def button(name, label, y, method):
    return ui(name, rect((440, 96), (0, y)),
              [{"type": "Image", "color": "#3A7BD5", "id": name + "-image"},
               {"type": "Button", "targetGraphic": {"ref": name + "-image"},
                "onClick": [{"target": {"ref": "arrival"}, "method": method}]}],
              [ui("Label", stretch(), [text(label, 32, fontStyle="bold")])])


def scene(place):
    safe_area = ui("SafeArea", stretch(), [], [
        ui("Place", rect((600, 80), (0, 220)), [text(place, 40, fontStyle="bold")]),
        ui("NotYet", rect((600, 50), (0, 150)), [text(NOT_YET, 26, "#B8BCE8")]),
        button("PlayWeekAgain", "Chơi lại tuần này", 0, "PlayWeekAgain"),
        button("PlayTutorial", "Chơi bài hướng dẫn", -130, "PlayTutorial"),
    ])
    canvas = {"name": "Canvas", "rect": rect((640, 1138)),
              "components": [{"type": "Canvas", "renderMode": "screenSpaceOverlay"},
                             {"type": "CanvasScaler", "scaleMode": "scaleWithScreenSize",
                              "referenceResolution": [640, 1137.7778]},
                             {"type": "CanvasScaleMatchModifier"}, {"type": "CanvasHelper"},
                             {"type": "ArrivalScreen", "id": "arrival"}],
              "children": [safe_area]}
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
              "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#141628"}]}
    events = {"name": "EventSystem", "components": [{"type": "EventSystem"}]}
    return {"objects": [camera, events, canvas]}


def main():
    os.makedirs(SCENES, exist_ok=True)
    for name, place in PLACES.items():
        path = os.path.join(SCENES, name + ".scene.json")
        with open(path, "w", encoding="utf-8") as out:
            json.dump(scene(place), out, ensure_ascii=False, indent=1)
            out.write("\n")
        print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    main()
