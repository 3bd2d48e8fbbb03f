#!/usr/bin/env python3
"""Writes the plain arrival screens of the scenes that have no screen of their
own yet: assets/scenes/Home.scene.json (the home screen), LevelSelect.scene.json
(the song list) and ModeSelect.scene.json (mode and week selection), one file
per scene. (The overworld, HomePlayer, is a map of its own: make_world.py.)

Each says in Vietnamese where the player has arrived and offers two ways into
play (the story week again, or the tutorial song) and the way back: the
"Quay lại" button and the back key go back through the scene history. They
stand in until those scenes get their own screens.
"""
from ui_nodes import button, call, camera, canvas, event_system, rect, stretch, text, ui, write_json

PLACES = {
    "Home": "Bạn đã về trang chủ",
    "LevelSelect": "Bạn đã về danh sách bài hát",
    "ModeSelect": "Màn chọn chế độ chơi",
}
NOT_YET = "Màn hình này đang được xây dựng."


def arrival_button(name, label, y, method, target="arrival"):
    return button(name, label, rect((440, 96), (0, y)), [call(target, method)])


def scene(place):
    safe_area = ui("SafeArea", stretch(), [], [
        ui("Place", rect((600, 80), (0, 220)), [text(place, 40, fontStyle="bold")]),
        ui("NotYet", rect((600, 50), (0, 150)), [text(NOT_YET, 26, "#B8BCE8")]),
        arrival_button("PlayWeekAgain", "Chơi lại tuần này", 0, "PlayWeekAgain"),
        arrival_button("PlayTutorial", "Chơi bài hướng dẫn", -130, "PlayTutorial"),
        arrival_button("Back", "Quay lại", -260, "GoBack", target="scene-controller"),
    ])
    screen = canvas("Canvas", [{"type": "ArrivalScreen", "id": "arrival"}], [safe_area])
    controller = {"name": "SceneController",
                  "components": [{"type": "SceneControllerBase", "id": "scene-controller"},
                                 {"type": "SceneBackAction",
                                  "onBack": [call("scene-controller", "GoBack")]}]}
    return {"objects": [camera(), event_system(), controller, screen]}


def main():
    for name, place in PLACES.items():
        write_json("scenes/" + name + ".scene.json", scene(place))


if __name__ == "__main__":
    main()
