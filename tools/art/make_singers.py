#!/usr/bin/env python3
"""Draws the two singers of the stages into assets/singers/ and writes their
animation clips and controllers next to them.

- Player: a boy in a red cap with a microphone, standing on the right and
  facing left.
- Opponents, standing on the left and facing right: the girl with long hair
  in a pink dress ("girl"), the same girl in mint and in sunflower yellow
  ("girl_mint", "girl_sun"), and a rival boy in a yellow or a cyan cap
  ("rival", "rival_night"). Each song's stage picks one.

Each singer has a two-frame idle bop, one pose per lane (leaning and pointing
left, down, up, right on screen), a miss pose and two head portraits for the
health bar (normal and losing, 96x96); 256x256 pixels, 100 pixels
per unit, feet on the bottom row band. Run from anywhere:
python3 tools/art/make_singers.py [--only NAME]
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from raster import Canvas, circle, hex_color, polygon, segment  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "singers")
SIZE = 256
GROUND = 246
INK = hex_color("#1b1e33")
WHITE = (1, 1, 1, 1)

BOY = {
    "facing": -1,
    "skin": hex_color("#f2c29b"), "shirt": hex_color("#2ec4f1"), "shirt_dark": hex_color("#1b8fc0"),
    "pants": hex_color("#34407a"), "shoes": hex_color("#ffffff"), "cap": hex_color("#ff3b4e"),
    "hair": hex_color("#3b2416"),
}
GIRL = {
    "facing": 1,
    "skin": hex_color("#f6d0b1"), "shirt": hex_color("#ff5ca8"), "shirt_dark": hex_color("#d63f86"),
    "pants": hex_color("#ff5ca8"), "shoes": hex_color("#6b2a5e"), "hair": hex_color("#40205c"),
    "bow": hex_color("#ffd166"),
}

GIRL_MINT = dict(GIRL, shirt=hex_color("#3fd0b0"), shirt_dark=hex_color("#2a9c86"), pants=hex_color("#3fd0b0"),
                 shoes=hex_color("#1e4f5a"), hair=hex_color("#1f1a2e"), bow=hex_color("#ffffff"))
GIRL_SUN = dict(GIRL, shirt=hex_color("#ffb23e"), shirt_dark=hex_color("#d98a1c"), pants=hex_color("#ffb23e"),
                shoes=hex_color("#7a3b12"), hair=hex_color("#6b3a1e"), bow=hex_color("#ff5c7a"))
RIVAL = dict(BOY, facing=1, shirt=hex_color("#7bd34a"), shirt_dark=hex_color("#4f9e2c"), pants=hex_color("#2d2d4a"),
             cap=hex_color("#ffcc33"), hair=hex_color("#1c1c1c"))
RIVAL_NIGHT = dict(BOY, facing=1, shirt=hex_color("#8a5cff"), shirt_dark=hex_color("#6236d1"),
                   pants=hex_color("#1f2340"), cap=hex_color("#22d3ee"), hair=hex_color("#2b1a10"))
SINGERS = (("boy", BOY), ("girl", GIRL), ("girl_mint", GIRL_MINT), ("girl_sun", GIRL_SUN), ("rival", RIVAL),
           ("rival_night", RIVAL_NIGHT))

# Screen directions of the arm for each pose, before the singer's facing.
POSES = {
    "idle_0": {"arm": (0.35, 0.94), "lean": 0, "drop": 0, "mouth": "smile"},
    "idle_1": {"arm": (0.40, 0.92), "lean": 0, "drop": 6, "mouth": "smile"},
    "sing_left": {"arm": (-1.0, -0.15), "lean": -12, "drop": 2, "mouth": "open", "screen": True},
    "sing_down": {"arm": (0.45, 0.89), "lean": 4, "drop": 14, "mouth": "open"},
    "sing_up": {"arm": (0.25, -0.97), "lean": 2, "drop": -5, "mouth": "open", "look_up": True},
    "sing_right": {"arm": (1.0, -0.15), "lean": 12, "drop": 2, "mouth": "open", "screen": True},
    "miss": {"arm": (-0.1, 1.0), "lean": -6, "drop": 10, "mouth": "frown", "miss": True},
}


def fill_circle(c, cx, cy, r, color):
    c.fill(circle(cx, cy, r), color, (cx - r, cy - r, cx + r, cy + r))


def thick_line(c, a, b, width, color):
    pad = width
    box = (min(a[0], b[0]) - pad, min(a[1], b[1]) - pad, max(a[0], b[0]) + pad, max(a[1], b[1]) + pad)
    line = segment(a[0], a[1], b[0], b[1])
    c.fill(lambda x, y: line(x, y) - width / 2, color, box)


def fill_polygon(c, points, color):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    c.fill(polygon(points), color, (min(xs), min(ys), max(xs), max(ys)))


def ellipse(c, cx, cy, rx, ry, color):
    c.fill(lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry), color,
           (cx - rx, cy - ry, cx + rx, cy + ry))


def arm_direction(pose, facing):
    ax, ay = pose["arm"]
    # Lane poses point on screen; the rest point forward, whichever way that is.
    return (ax if pose.get("screen") else ax * facing, ay)


def draw_singer(style, pose_name):
    pose = POSES[pose_name]
    facing = style["facing"]
    c = Canvas(SIZE, SIZE)
    lean = pose["lean"] * (1 if pose.get("screen") else facing)  # screen pixels
    drop = pose["drop"]
    is_girl = "bow" in style

    hip = (SIZE / 2 + lean * 0.3, 158 + drop)
    shoulder = (SIZE / 2 + lean, 106 + drop)
    head = (shoulder[0] + 4 * facing + lean * 0.3, 70 + drop * 1.1 + (4 if pose.get("miss") else 0))

    # Shadow on the floor.
    ellipse(c, SIZE / 2, GROUND - 2, 52, 7, (0, 0, 0, 0.28))

    # Long hair falls behind the head and shoulders.
    if is_girl:
        back = -facing
        fill_polygon(c, [(head[0] + back * 6, head[1] - 30), (head[0] + back * 36, head[1] - 4),
                         (head[0] + back * 46, head[1] + 84), (head[0] + back * 12, head[1] + 96),
                         (head[0] + facing * 10, head[1] + 30)], style["hair"])

    # Legs and shoes.
    feet = [(SIZE / 2 - 20, GROUND - 8), (SIZE / 2 + 20, GROUND - 8)]
    for i, foot in enumerate(feet):
        knee_out = (-1 if i == 0 else 1) * drop * 0.6
        knee = ((hip[0] + foot[0]) / 2 + knee_out, (hip[1] + foot[1]) / 2)
        thick_line(c, (hip[0] + (-10 if i == 0 else 10), hip[1]), knee, 17, style["pants"])
        thick_line(c, knee, foot, 16, style["pants"])
        ellipse(c, foot[0] + 7 * facing, foot[1] + 2, 14, 7, style["shoes"])

    # Back arm: the boy holds the microphone at his mouth, the girl rests a hand on her hip.
    back_shoulder = (shoulder[0] - 14 * facing, shoulder[1] + 6)
    if is_girl:
        elbow = (back_shoulder[0] - 18 * facing, back_shoulder[1] + 30)
        hand = (hip[0] - 14 * facing, hip[1] - 6)
    else:
        elbow = (back_shoulder[0] + 4 * facing, back_shoulder[1] + 34)
        hand = (head[0] + 18 * facing, head[1] + 26)
    thick_line(c, back_shoulder, elbow, 13, style["shirt_dark"])
    thick_line(c, elbow, hand, 12, style["skin"])
    mic_hand = hand
    if is_girl:
        fill_circle(c, hand[0], hand[1], 7, style["skin"])

    # Body: a skirt for the girl, a T-shirt for the boy.
    half_top, half_bottom = 25, (36 if is_girl else 22)
    bottom = hip[1] + (22 if is_girl else 6)
    fill_polygon(c, [(shoulder[0] - half_top, shoulder[1]), (shoulder[0] + half_top, shoulder[1]),
                     (hip[0] + half_bottom, bottom), (hip[0] - half_bottom, bottom)], style["shirt"])
    fill_circle(c, shoulder[0] - half_top + 6, shoulder[1] + 6, 9, style["shirt"])
    fill_circle(c, shoulder[0] + half_top - 6, shoulder[1] + 6, 9, style["shirt"])
    if not is_girl:
        # A star on the shirt and a belt make him read from afar.
        thick_line(c, (hip[0] - 22, hip[1] + 2), (hip[0] + 22, hip[1] + 2), 6, INK)
        fill_circle(c, shoulder[0] + 4 * facing, shoulder[1] + 24, 7, WHITE)

    # Neck and head.
    thick_line(c, (shoulder[0], shoulder[1] - 4), (head[0] - 2 * facing, head[1] + 20), 12, style["skin"])
    fill_circle(c, head[0], head[1], 30, style["skin"])
    face_x = head[0] + 14 * facing
    look = -6 if pose.get("look_up") else (6 if pose.get("miss") else 0)

    if is_girl:
        # Fringe and a bow.
        c.fill(lambda x, y: max(circle(head[0], head[1], 32)(x, y), y - (head[1] - 10 + 0.25 * (x - head[0]) * -facing)),
               style["hair"], (head[0] - 33, head[1] - 33, head[0] + 33, head[1] + 10))
        bow = (head[0] - 18 * facing, head[1] - 28)
        fill_polygon(c, [bow, (bow[0] - 14, bow[1] - 10), (bow[0] - 14, bow[1] + 10)], style["bow"])
        fill_polygon(c, [bow, (bow[0] + 14, bow[1] - 10), (bow[0] + 14, bow[1] + 10)], style["bow"])
        fill_circle(c, bow[0], bow[1], 5, style["bow"])
    else:
        # Hair at the back, then the cap with its brim to the front.
        fill_circle(c, head[0] - 17 * facing, head[1] + 2, 15, style["hair"])
        c.fill(lambda x, y: max(circle(head[0], head[1] - 2, 32)(x, y), y - (head[1] - 8)),
               style["cap"], (head[0] - 33, head[1] - 35, head[0] + 33, head[1] - 6))
        fill_polygon(c, [(head[0] + 4 * facing, head[1] - 13), (head[0] + 48 * facing, head[1] - 8),
                         (head[0] + 46 * facing, head[1] - 2), (head[0] + 4 * facing, head[1] - 6)], style["cap"])
        fill_circle(c, head[0], head[1] - 30, 4, WHITE)

    # Face: an eye, a cheek and the mouth.
    eye = (face_x, head[1] - 2 + look * 0.5)
    if pose.get("miss"):
        for dx, dy in ((-4, -4), (-4, 4)):
            thick_line(c, (eye[0] + dx, eye[1] + dy), (eye[0] - dx, eye[1] - dy), 3, INK)
    else:
        ellipse(c, eye[0], eye[1], 4, 5.5, INK)
        fill_circle(c, eye[0] + 1.5 * facing, eye[1] - 2, 1.5, WHITE)
    fill_circle(c, face_x - 6 * facing, head[1] + 10, 5, (1, 0.45, 0.5, 0.45))
    mouth = (face_x + 4 * facing, head[1] + 15 + look * 0.3)
    if pose["mouth"] == "open":
        ellipse(c, mouth[0], mouth[1], 6, 7, hex_color("#7a1f33"))
    elif pose["mouth"] == "frown":
        thick_line(c, (mouth[0] - 5, mouth[1] + 3), (mouth[0], mouth[1]), 3, INK)
        thick_line(c, (mouth[0], mouth[1]), (mouth[0] + 5, mouth[1] + 3), 3, INK)
    else:
        thick_line(c, (mouth[0] - 5, mouth[1]), (mouth[0], mouth[1] + 3), 3, INK)
        thick_line(c, (mouth[0], mouth[1] + 3), (mouth[0] + 5, mouth[1]), 3, INK)

    # The microphone is held in front of the face.
    if not is_girl:
        mic = (mic_hand[0] + 10 * facing, mic_hand[1] - 16)
        thick_line(c, (mic_hand[0] - 2 * facing, mic_hand[1] + 6), mic, 7, INK)
        fill_circle(c, mic[0], mic[1], 10, INK)
        fill_circle(c, mic[0], mic[1], 8, hex_color("#d9dbe6"))
        fill_circle(c, mic_hand[0], mic_hand[1], 7, style["skin"])

    # Front arm: points the pose's way.
    dx, dy = arm_direction(pose, facing)
    front_shoulder = (shoulder[0] + 14 * facing, shoulder[1] + 6)
    reach = 58
    elbow = (front_shoulder[0] + dx * reach * 0.5, front_shoulder[1] + dy * reach * 0.5 + 4)
    hand = (front_shoulder[0] + dx * reach, front_shoulder[1] + dy * reach)
    thick_line(c, front_shoulder, elbow, 14, style["shirt"])
    thick_line(c, elbow, hand, 12, style["skin"])
    fill_circle(c, hand[0], hand[1], 8, style["skin"])
    if pose.get("screen") or pose_name in ("sing_up", "sing_down"):
        # Motion lines past the pointing hand.
        for k in (-1, 0, 1):
            ox, oy = -dy * 9 * k, dx * 9 * k
            a = (hand[0] + dx * 16 + ox, hand[1] + dy * 16 + oy)
            b = (hand[0] + dx * 28 + ox, hand[1] + dy * 28 + oy)
            thick_line(c, a, b, 3, WHITE)
    return c


def head_icon(style, pose_name):
    """The health bar's portrait: the head of a pose, cropped to 96x96."""
    full = draw_singer(style, pose_name)
    icon = Canvas(96, 96)
    left, top = int(SIZE / 2 + 4 * style["facing"]) - 48, 26
    for y in range(96):
        for x in range(96):
            icon.pixels[y * 96 + x] = list(full.pixels[(top + y) * SIZE + left + x])
    return icon


def clip(sprites, length, loop):
    step = length / len(sprites)
    return {"length": length, "loop": loop,
            "spriteFrames": [{"path": "", "component": "SpriteRenderer",
                              "keys": [{"time": round(i * step, 4), "sprite": s} for i, s in enumerate(sprites)]}]}


LANE_POSES = ["sing_left", "sing_down", "sing_up", "sing_right"]
IDLE_LENGTH = 0.6


def controller(name):
    """Idle loops at "IdleSpeed"; a sing is a one-shot back to Idle; a long
    note holds its lane's pose until its end; a miss is a one-shot. Lanes 4..7
    are left out on purpose: the singer falls back to lane & 3."""
    folder = "singers/" + name
    params = [{"name": "Idle", "type": "trigger"}, {"name": "IdleSpeed", "type": "float", "default": 1}]
    for prefix in ("Sing", "SingLongStart", "SingLongEnd", "MissNote"):
        params += [{"name": f"{prefix}{lane}", "type": "trigger"} for lane in range(4)]
    states = [{"name": "Idle", "clip": folder + "_idle", "speedParameter": "IdleSpeed",
               "transitions": [{"to": "Idle", "conditions": [{"parameter": "Idle", "mode": "if"}]}]}]
    any_state = []
    for lane in range(4):
        pose_clip = f"{folder}_{LANE_POSES[lane]}"
        states.append({"name": f"Sing{lane}", "clip": pose_clip,
                       "transitions": [{"to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0.05}]})
        states.append({"name": f"SingLongStart{lane}", "clip": pose_clip + "_hold"})
        states.append({"name": f"MissNote{lane}", "clip": folder + "_miss",
                       "transitions": [{"to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0.05}]})
        any_state += [
            {"to": f"Sing{lane}", "canTransitionToSelf": True,
             "conditions": [{"parameter": f"Sing{lane}", "mode": "if"}]},
            {"to": f"SingLongStart{lane}", "canTransitionToSelf": True,
             "conditions": [{"parameter": f"SingLongStart{lane}", "mode": "if"}]},
            {"to": "Idle", "conditions": [{"parameter": f"SingLongEnd{lane}", "mode": "if"}]},
            {"to": f"MissNote{lane}", "canTransitionToSelf": True,
             "conditions": [{"parameter": f"MissNote{lane}", "mode": "if"}]},
        ]
    return {"parameters": params,
            "layers": [{"name": "Base", "defaultState": "Idle", "states": states, "anyStateTransitions": any_state}]}


def write_json(path, value):
    with open(path, "w", encoding="utf-8") as out:
        json.dump(value, out, indent=1, ensure_ascii=False)
        out.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    count = 0
    only = sys.argv[2] if len(sys.argv) > 2 and sys.argv[1] == "--only" else None
    for name, style in SINGERS:
        if only and name != only:
            continue
        for pose in POSES:
            draw_singer(style, pose).write_png(os.path.join(OUT, f"{name}_{pose}.png"))
            count += 1
        head_icon(style, "idle_0").write_png(os.path.join(OUT, f"{name}_icon.png"))
        head_icon(style, "miss").write_png(os.path.join(OUT, f"{name}_icon_die.png"))
        count += 2
        folder = "singers/" + name
        write_json(os.path.join(OUT, f"{name}_idle.anim.json"),
                   clip([f"{folder}_idle_0", f"{folder}_idle_1"], IDLE_LENGTH, True))
        for pose in LANE_POSES:
            write_json(os.path.join(OUT, f"{name}_{pose}.anim.json"), clip([f"{folder}_{pose}"], 0.4, False))
            write_json(os.path.join(OUT, f"{name}_{pose}_hold.anim.json"), clip([f"{folder}_{pose}"], 0.4, True))
        write_json(os.path.join(OUT, f"{name}_miss.anim.json"), clip([f"{folder}_miss"], 0.5, False))
        write_json(os.path.join(OUT, f"{name}.controller.json"), controller(name))
    print(f"wrote {count} sprites, clips and controllers to {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
