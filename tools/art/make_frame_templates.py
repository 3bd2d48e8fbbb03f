#!/usr/bin/env python3
"""Writes the packaged templates of the app frame's overlays into assets/:

- ScreenFade.template.json: the role-playing part's black fade, a
  full-screen black image (transparent at start, never catching touches) on
  its own canvas above the game's screens and below the loading overlays.
"""
from ui_nodes import canvas, image, stretch, ui, write_json

# Overlay canvases, bottom to top: the fade, AlphaLoading (1000), the
# advertisement banner (1500), the scene loading overlay, a shown ad (3000).
FADE_ORDER = 900


def screen_fade():
    black = ui("FadeScreen", stretch(), [image([0, 0, 0, 0], raycastTarget=False, id="fade-image")],
               id="fade-screen")
    fade = {"type": "ScreenFade", "fadeScreenObject": {"ref": "fade-screen"},
            "fadeScreenImage": {"ref": "fade-image"}, "fadeSpeed": 2}
    return {"root": canvas("ScreenFade", [fade], [black], sorting_order=FADE_ORDER, fit_phone=False)}


def main():
    write_json("ScreenFade.template.json", screen_fade())


if __name__ == "__main__":
    main()
