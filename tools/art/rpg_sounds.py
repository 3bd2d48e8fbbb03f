"""The role-playing sound service's sources, by index.

`AudioManager` plays its effect and music sources by their place in these
lists, so the generators that author an index (the battle layer, the zones,
chests, menus, the title and the credits) take it from here, and
make_world.py writes the service's template from the same lists. The clips
are written by tools/content/make_rpg_sounds.py (effects) and
make_rpg_music.py (music); "lumoraTheme" and "gameOver" by the rhythm game's
generators. A new entry goes at the end: authored scenes hold the numbers.
"""

# Effects: (index constant, clip under Audio/).
EFFECTS = (
    ("CONFIRM", "rpgConfirm"),
    ("CURSOR", "rpgCursor"),
    ("HEAL", "rpgHeal"),        # an item took effect
    ("CANCEL", "rpgCancel"),    # also a refused item
    ("HIT", "rpgHit"),
    ("SKILL", "rpgSkill"),
    ("REST", "rpgRest"),        # the stay at the inn
    ("LEVEL_UP", "rpgLevelUp"),
    ("CHEST_OPEN", "rpgChestOpen"),
    ("ITEM_GET", "rpgItemGet"),
    ("SAVE", "rpgSave"),
    ("BUY", "rpgBuy"),
)

# Music: (index constant, clip under Audio/, loops).
MUSIC = (
    ("TITLE", "lumoraTheme", True),
    ("BATTLE_INTRO", "rpgBattleIntro", False),
    ("BATTLE", "rpgBattleLoop", True),
    ("VICTORY_INTRO", "rpgVictoryIntro", False),
    ("VICTORY", "rpgVictoryLoop", True),
    ("NIGHT", "rpgNight", True),    # the night scene and the credits
    ("GAME_OVER", "gameOver", True),
)

SFX = {name: index for index, (name, _) in enumerate(EFFECTS)}
BGM = {name: index for index, (name, _, _) in enumerate(MUSIC)}


def audio_manager_template():
    """The service's object: one source per clip, none playing on awake."""
    sources, sfx, bgm = [], [], []
    for name, clip in EFFECTS:
        sources.append({"type": "AudioSource", "id": "sfx-" + clip, "clip": "Audio/" + clip, "playOnAwake": False})
        sfx.append({"ref": "sfx-" + clip})
    for name, clip, loops in MUSIC:
        sources.append({"type": "AudioSource", "id": "bgm-" + clip, "clip": "Audio/" + clip, "loop": loops,
                        "playOnAwake": False})
        bgm.append({"ref": "bgm-" + clip})
    return {"root": {"name": "Audio Manager",
                     "components": sources + [{"type": "AudioManager", "sfx": sfx, "bgm": bgm}]}}
