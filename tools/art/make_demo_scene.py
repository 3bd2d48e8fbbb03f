#!/usr/bin/env python3
"""Writes assets/scenes/Demo.scene.json: a tour of what the engine draws.

World: a turning, breathing star, an animated note, a flip-book note and a
particle fountain under a warm light. Interface (scaled for phones, inside
the safe area): a Vietnamese title, two buttons, a slider, a toggle, a filled
bar, a text field and a recycling list of 1,000 rows.
"""
import json
import os

from ui_nodes import rect, stretch, text, ui

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes", "Demo.scene.json")


def button(name, label, x, target):
    return ui(name, rect((240, 84), (x, 175)),
              [{"type": "Image", "sprite": "demo/button", "id": name + "-image"},
               {"type": "Button", "targetGraphic": {"ref": name + "-image"},
                "onClick": [{"target": {"ref": target}, "method": "Play"}]}],
              [ui("Label", stretch(), [text(label, 28, "#FFFFFF", fontStyle="bold")])])


def slider():
    return ui("Volume", rect((420, 40), (0, 85)),
              [{"type": "Slider", "minValue": 0, "maxValue": 100, "wholeNumbers": True, "value": 70,
                "fillRect": {"ref": "slider-fill"}, "handleRect": {"ref": "slider-handle"}}],
              [ui("Track", rect((0, 24), anchor=(0, 0.5), anchor_max=(1, 0.5)),
                  [{"type": "Image", "sprite": "demo/bar_back"}]),
               ui("Fill Area", rect((-24, 24), anchor=(0, 0.5), anchor_max=(1, 0.5)), [], [
                   ui("Fill", rect((24, 0), anchor=(0, 0), anchor_max=(0.7, 1)),
                      [{"type": "Image", "sprite": "demo/bar_fill"}], id="slider-fill")]),
               ui("Handle Area", rect((-48, 0), anchor=(0, 0), anchor_max=(1, 1)), [], [
                   ui("Handle", rect((48, 48), anchor=(0.7, 0.5)),
                      [{"type": "Image", "sprite": "demo/knob"}], id="slider-handle")])])


def toggle():
    return ui("Vibrate", rect((300, 56), (-60, 20)),
              [{"type": "Toggle", "isOn": True, "graphic": {"ref": "toggle-check"}}],
              [ui("Box", rect((48, 48), (24, 0), anchor=(0, 0.5)),
                  [{"type": "Image", "color": "#3A3F6B"}], [
                   ui("Check", stretch(), [{"type": "Image", "sprite": "demo/checkmark", "id": "toggle-check"}])]),
               ui("Label", rect((-70, 0), (35, 0), anchor=(0, 0), anchor_max=(1, 1)),
                  [text("Rung khi chạm", 26, "#E8E9FF", "middleLeft")])])


def health_bar():
    return ui("Health", rect((420, 24), (0, -45)), [{"type": "Image", "sprite": "demo/bar_back"}], [
        ui("Fill", stretch(), [{"type": "Image", "sprite": "demo/bar_white", "color": "#7CF2C6",
                                "imageType": "filled", "fillMethod": "horizontal", "fillAmount": 0.65}]),
        ui("Caption", rect((420, 30), (0, -30)), [text("Máu: 65%", 20, "#C9CCF2")])])


def input_field():
    return ui("Name", rect((420, 64), (0, -125)),
              [{"type": "Image", "color": "#2B2F52"},
               {"type": "InputField", "text": "Nguyễn Văn A", "characterLimit": 24,
                "textComponent": {"ref": "name-text"}, "placeholder": {"ref": "name-hint"}}],
              [ui("Placeholder", stretch((30, 0)), [text("Tên người chơi", 24, "#8E93C7", "middleLeft", id="name-hint")]),
               ui("Text", stretch((30, 0)), [text("", 24, "#FFFFFF", "middleLeft", id="name-text")])])


def song_list():
    return ui("Songs", rect((440, 310), (0, -330)),
              [{"type": "Image", "color": "#20233F"}, {"type": "RectMask2D"},
               {"type": "ScrollRect", "content": {"ref": "list-content"}, "viewport": {"ref": "list-viewport"},
                "horizontal": False, "vertical": True, "movementType": "clamped"},
               {"type": "RecyclingListView", "spacing": 8, "padding": {"top": 8, "bottom": 8, "left": 8, "right": 8}},
               {"type": "LabelListSource", "cellTemplate": "demo/ListRow", "count": 1000, "cellSize": 72,
                "format": "Bài hát số {n}"}],
              [ui("Viewport", stretch(), [], [
                  ui("Content", rect((0, 0), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)), [],
                     id="list-content")], id="list-viewport")])


def world():
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#141628"}]},
        {"name": "Warm Light", "components": [{"type": "Light2D", "color": [1, 0.94, 0.85], "intensity": 1}]},
        {"name": "Star", "position": [0, 2.55, 0], "scale": [0.9, 0.9, 1],
         "components": [{"type": "SpriteRenderer", "sprite": "demo/star", "sortingOrder": 1},
                        {"type": "RotationLoop", "timePerLoop": 6},
                        {"type": "ScaleInOut", "scale": 1.15, "time": 0.8, "delayTime": 0.4}]},
        {"name": "Sparkles", "position": [0, 2.55, 0],
         "components": [{"type": "ParticleSystem", "looping": True, "rateOverTime": 14, "startLifetime": 1.4,
                         "startSpeed": 1.6, "startSize": 0.22, "gravityModifier": -0.25, "maxParticles": 60,
                         "sprite": "demo/dot", "fadeOut": True,
                         "shape": {"type": "circle", "radius": 0.4},
                         "startColor": {"min": "#FFD166", "max": "#FF5C8A", "randomBetweenTwo": True},
                         "sortingOrder": 2}]},
        {"name": "Dancing Note", "position": [-1.9, 2.45, 0],
         "components": [{"type": "SpriteRenderer", "sprite": "demo/note_0", "sortingOrder": 1},
                        {"type": "Animator", "controller": "demo/note"}]},
        {"name": "Flipbook Note", "position": [1.9, 2.45, 0], "scale": [-1, 1, 1],
         "components": [{"type": "SpriteRenderer", "sprite": "demo/note_0", "sortingOrder": 1},
                        {"type": "ImageAnimate", "timeChange": 0.12, "id": "flipbook",
                         "spriteList": ["demo/note_0", "demo/note_1", "demo/note_2", "demo/note_3"]}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
    ]


def canvas():
    safe_area = ui("SafeArea", stretch(), [], [
        ui("Title", rect((600, 60), (0, -45), anchor=(0.5, 1)),
           [text("Tiếp tục chơi - Điểm cao: 12.345", 30, "#FFFFFF", fontStyle="bold")]),
        ui("Subtitle", rect((600, 40), (0, -90), anchor=(0.5, 1)),
           [text("Chạm nút để nốt nhạc <color=#FFD166>nhảy</color> lại từ đầu", 22, "#B8BCE8", richText=True)]),
        button("Play", "Chơi ngay", -135, "flipbook"),
        button("Again", "Chơi lại", 135, "flipbook"),
        slider(), toggle(), health_bar(), input_field(), song_list(),
    ])
    return {"name": "Canvas", "rect": rect((640, 1138)),
            "components": [{"type": "Canvas", "renderMode": "screenSpaceOverlay"},
                           {"type": "CanvasScaler", "scaleMode": "scaleWithScreenSize",
                            "referenceResolution": [640, 1137.7778]},
                           {"type": "CanvasScaleMatchModifier"}, {"type": "CanvasHelper"}],
            "children": [safe_area]}


def main():
    scene = {"objects": world() + [canvas()]}
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as out:
        json.dump(scene, out, ensure_ascii=False, indent=1)
        out.write("\n")
    print("wrote", os.path.normpath(OUT))


if __name__ == "__main__":
    main()
