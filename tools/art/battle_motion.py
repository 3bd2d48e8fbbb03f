"""How battlers and skill effects move: animation clips and controllers for
make_battle_layer.py.

A battler's template holds its picture on a child "Look", which its
animator drives, so the battler's own place on the layer never moves:

- "Battle_idle": a slow bob (loops);
- "Attack": a lunge towards the other side and back (a member steps up, an
  enemy down), then idle again;
- "Take_Damage": a shake, a reddish tint and two blinks, ending as it began,
  then idle again;
- "Defeated" (members only): the knocked-out picture, held.

The four triggers have those names; every state can be reached from any
other. Colour is animated only by the hurt flash, so an enemy's fade-out
(which tints the same picture) is never overwritten. A skill effect plays
its four frames once while it grows and fades; its template tints them.
"""

IDLE_SECONDS = 1.6
ATTACK_SECONDS = 0.5
HURT_SECONDS = 0.4
LUNGE = 36
BOB = 4
TRIGGERS = ("Battle_idle", "Attack", "Take_Damage", "Defeated")
EFFECT_SECONDS = 0.4


def keys(*pairs):
    return [{"time": round(t, 3), "value": v} for t, v in pairs]


def curve(prop, *pairs, path="Look"):
    return {"path": path, "property": prop, "interpolation": "linear", "keys": keys(*pairs)}


def picture(sprite, path="Look"):
    return {"path": path, "component": "Image", "keys": [{"time": 0, "sprite": sprite}]}


def battler_clips(folder, picture_name, member):
    """Clip name to clip, for one battler."""
    alive = f"{folder}/{picture_name}"
    lunge = LUNGE if member else -LUNGE
    clips = {
        "idle": {"length": IDLE_SECONDS, "loop": True, "spriteFrames": [picture(alive)],
                 "curves": [curve("localPosition.y", (0, 0), (IDLE_SECONDS / 2, BOB), (IDLE_SECONDS, 0)),
                            curve("localPosition.x", (0, 0), (IDLE_SECONDS, 0))]},
        "attack": {"length": ATTACK_SECONDS, "loop": False, "spriteFrames": [picture(alive)],
                   "curves": [curve("localPosition.y", (0, 0), (0.12, -6 if member else 6), (0.24, lunge),
                                    (ATTACK_SECONDS, 0)),
                              curve("localPosition.x", (0, 0), (ATTACK_SECONDS, 0))]},
        "hurt": {"length": HURT_SECONDS, "loop": False, "spriteFrames": [picture(alive)],
                 "curves": [curve("localPosition.x", (0, 0), (0.05, 10), (0.1, -10), (0.15, 8), (0.2, -8),
                                  (0.3, 4), (HURT_SECONDS, 0)),
                            curve("localPosition.y", (0, 0), (HURT_SECONDS, 0)),
                            curve("color.g", (0, 1), (0.04, 0.55), (0.25, 0.55), (HURT_SECONDS, 1)),
                            curve("color.b", (0, 1), (0.04, 0.55), (0.25, 0.55), (HURT_SECONDS, 1)),
                            curve("color.a", (0, 1), (0.06, 0.35), (0.12, 1), (0.18, 0.35), (0.24, 1),
                                  (HURT_SECONDS, 1))]},
    }
    if member:
        clips["defeated"] = {"length": 0.2, "loop": False, "spriteFrames": [picture(alive + "_down")],
                             "curves": [curve("localPosition.x", (0, 0), (0.2, 0)),
                                        curve("localPosition.y", (0, 0), (0.2, 0))]}
    return clips


def battler_controller(folder, picture_name, member):
    clip = f"{folder}/{picture_name}_"
    back = [{"to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0}]
    states = [{"name": "Idle", "clip": clip + "idle"},
              {"name": "Attack", "clip": clip + "attack", "transitions": back},
              {"name": "Hurt", "clip": clip + "hurt", "transitions": back}]
    to = {"Battle_idle": "Idle", "Attack": "Attack", "Take_Damage": "Hurt"}
    if member:
        states.append({"name": "Defeated", "clip": clip + "defeated"})
        to["Defeated"] = "Defeated"
    any_state = [{"to": state, "conditions": [{"parameter": trigger, "mode": "if"}], "duration": 0,
                  "canTransitionToSelf": trigger != "Battle_idle"} for trigger, state in to.items()]
    return {"parameters": [{"name": t, "type": "trigger"} for t in TRIGGERS],
            "layers": [{"name": "Base", "defaultState": "Idle", "states": states, "anyStateTransitions": any_state}]}


def effect_clip(folder, shape):
    frame = EFFECT_SECONDS / 4
    return {"length": EFFECT_SECONDS, "loop": False,
            "spriteFrames": [{"path": "", "component": "Image",
                              "keys": [{"time": round(k * frame, 3), "sprite": f"{folder}/fx_{shape}#{k}"}
                                       for k in range(4)]}],
            "curves": [curve("localScale.x", (0, 0.8), (EFFECT_SECONDS, 1.25), path=""),
                       curve("localScale.y", (0, 0.8), (EFFECT_SECONDS, 1.25), path=""),
                       curve("color.a", (0, 1), (EFFECT_SECONDS * 0.7, 1), (EFFECT_SECONDS, 0), path="")]}


def effect_controller(folder, shape):
    return {"parameters": [],
            "layers": [{"name": "Base", "defaultState": "Play",
                        "states": [{"name": "Play", "clip": f"{folder}/fx_{shape}"}]}]}
