#!/usr/bin/env python3
"""Writes assets/scenes/Boot.scene.json, the scene a plain start opens: the
game's title over a progress bar while LoadingScreen loads the hub "Main" in
the background (at least a second on screen, so the title is seen). Below the
bar its percentage, or the offline hint when the load stalls, or the error
text and a "Thử lại" button when the load fails.

While the boot screen is up it warms the hub's pictures and templates (found
in the hub's own generator), one a frame, so the hub comes up without a stall.
"""
import make_main_scene
from ui_nodes import button, call, camera, canvas, event_system, image, rect, stretch, text, ui, write_json

GOLD = "#FFD166"
BAR_MIN_WIDTH = 76.86
BAR_MAX_WIDTH = 634.32


def bar():
    fill = ui("BarFill", rect((BAR_MIN_WIDTH, 22), (3, 0), anchor=(0, 0.5), pivot=(0, 0.5)),
              [image(GOLD, raycastTarget=False, id="bar-fill")])
    return ui("Bar", rect((BAR_MAX_WIDTH + 6, 28), (0, -260)), [image("#2B2F52", raycastTarget=False)], [fill])


# Templates the hub makes when it starts, besides those its file names.
HUB_START_TEMPLATES = ["SceneLoadingCanvas", "CommonPopupWindow", "Toast"]


def hub_assets():
    """The sprites and templates the hub's file names, in the order met."""
    sprites, templates = [], list(HUB_START_TEMPLATES)

    def walk(node):
        if isinstance(node, dict):
            for key, value in node.items():
                if key == "sprite" and value not in sprites:
                    sprites.append(value)
                elif key == "template" and value not in templates:
                    templates.append(value)
                elif key == "popupWindowPrefabList":
                    templates.extend(name for name in value if name not in templates)
                else:
                    walk(value)
        elif isinstance(node, list):
            for item in node:
                walk(item)

    walk(make_main_scene.scene())
    return sprites, templates


def scene():
    sprites, templates = hub_assets()
    loader = {"type": "LoadingScreen", "fill": {"ref": "bar-fill"}, "percentText": {"ref": "percent-text"},
              "minWidth": BAR_MIN_WIDTH, "maxWidth": BAR_MAX_WIDTH, "minShowSeconds": 1.0,
              "retryButton": {"ref": "retry"}, "warmUpSprites": sprites, "warmUpTemplates": templates,
              "id": "loader"}
    safe_area = ui("SafeArea", stretch(), [], [
        ui("Title", rect((620, 110), (0, 120)), [text("TUNEFALL", 84, GOLD, fontStyle="bold")]),
        ui("Subtitle", rect((620, 50), (0, 40)), [text("Đấu nhạc cùng ca sĩ", 30, "#B8BCE8")]),
        bar(),
        ui("Percent", rect((620, 90), (0, -330)), [text("0%", 26, "#E8E9FF", id="percent-text")]),
        button("Retry", "Thử lại", rect((300, 92), (0, -450)), [call("loader", "Retry")],
               sprite="play/ui_button_green", color="#FFFFFF", id="retry"),
    ])
    return {"objects": [camera("#0E0F1F"), event_system(), canvas("Canvas", [loader], [safe_area])]}


def main():
    write_json("scenes/Boot.scene.json", scene())


if __name__ == "__main__":
    main()
