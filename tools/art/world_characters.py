"""The overworld's characters: colours of their walk sheets and portraits
(make_world_art.py) and their names (make_world.py). A new character is one
entry here; its sheet, clips and controller follow."""

CHARACTERS = {
    "player": {"skin": "#f2c29b", "body": "#2ec4f1", "body_dark": "#1b8fc0", "legs": "#34407a",
               "hair": "#3b2416", "cap": "#ff3b4e", "shown_name": "Zuvo"},
    "elder": {"skin": "#eec3a0", "body": "#8a5a3b", "body_dark": "#6c4329", "legs": "#5b3a25",
              "hair": "#e8e8e8", "beard": True, "robe": True, "shown_name": "Già Làng"},
    "challenger": {"skin": "#f6d0b1", "body": "#2bb3a3", "body_dark": "#1d8378", "legs": "#24515e",
                   "hair": "#40205c", "shown_name": "Lữ Khách"},
}
