#!/usr/bin/env python3
"""Writes the overworld from world_maps.py:

- assets/maps/world/<map>.tmj: Tiled maps (orthogonal, CSV layers, the
  tileset embedded), layers "Ground" and "Decor" and any flag-driven layer;
  they open in Tiled 1.8 for hand editing, but are rewritten by this tool;
- assets/scenes/<scene>.scene.json: each map's scene: the role-playing boot
  loader, the camera, the map entry, the layers with their colliders, and the
  map's things (start, passages, scene doors, characters, flag-driven objects);
- assets/rpg/*.template.json: the persistent role-playing objects the boot
  loader makes (screen with fade and touch controls, player, managers, light;
  the party manager comes from make_story.py);
- assets/rpg/<character>.sheet.json, <character>_<state>.anim.json,
  <character>.controller.json, <character>_talk.sprite.json: sprites, walk
  clips and controllers of the characters of world_characters.py.

Run make_world_art.py first for the pictures. Run: python3 tools/art/make_world.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import rpg_sounds  # noqa: E402
import story_ui  # noqa: E402
import world_maps  # noqa: E402
import world_tiles  # noqa: E402
from make_stages import dialog  # noqa: E402
from ui_nodes import canvas, event_system, rect, stretch, ui  # noqa: E402
from world_characters import CHARACTERS  # noqa: E402

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")
CAMERA_SIZE = 7
PIXELS_PER_UNIT = 64
MAP_MUSIC = "lumoraTheme"

GROUND = {".": None, ",": "grass_flowers", '"': "grass_tufts", ":": "dirt", "=": "cobble", "s": "sand",
          "w": "wood_floor", "q": "stone_floor", "~": "water", "x": "water_crossing", "S": "shore", "r": "rug",
          ";": "tall_grass"}
DECOR = {"T": "tree", "P": "pine", "o": "rock", "h": "hedge", "f": "fence", "#": "stone_wall", "W": "wood_wall",
         "i": "sign", "O": "well", "l": "lamp", "F": "flowers_bed", "M": "stall", "B": "barrel", "t": "table",
         "b": "bed", "k": "shelf"}

PAVING = {"dirt", "cobble", "sand", "wood_floor", "stone_floor"}

# Sorting orders in the "Default" layer; the walker draws on "Player", above.
GROUND_ORDER, DECOR_ORDER, CHARACTER_ORDER = 0, 1, 2


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        json.dump(value, out, indent=1, ensure_ascii=False)
        out.write("\n")


def write_tiled(path, value):
    """As Tiled writes it: indented, each layer's cells on one line."""
    cells = {}
    for layer in value["layers"]:
        key = f"@cells{len(cells)}@"
        cells[key] = json.dumps(layer["data"], separators=(",", ":"))
        layer["data"] = key
    text = json.dumps(value, indent=1, ensure_ascii=False)
    for key, data in cells.items():
        text = text.replace(f'"{key}"', data)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text + "\n")


def ref(id):
    return {"ref": id}


class MapBuilder:
    """One map: its cells, its extra layers and its scene's objects."""

    def __init__(self, spec):
        self.spec = spec
        self.rows = spec["rows"]
        self.height = len(self.rows)
        self.width = len(self.rows[0])
        self.ground = [self.ground_row(row, spec["floor"]) for row in self.rows]
        self.decor = [[DECOR.get(ch) for ch in row] for row in self.rows]
        self.extra_layers = {}
        self.flag_layers = []
        self.objects = []
        self.start_positions = []
        self.ids = set()

    @staticmethod
    def ground_row(row, floor):
        """Ground tiles of a row; under decor, the paving to its left if any
        (a well on a cobbled square stands on cobbles), else the map's floor."""
        tiles = []
        for ch in row:
            if ch in GROUND:
                tiles.append(GROUND[ch] or floor)
            else:
                tiles.append(tiles[-1] if tiles and tiles[-1] in PAVING else floor)
        return tiles

    # Places.

    def world(self, x, y, z=0):
        """The middle of cell (x, y); halves land between cells."""
        return [x + 0.5, self.height - y - 0.5, z]

    def area(self, x, y, w, h):
        """Centre and size of cells x..x+w-1, y..y+h-1."""
        return [x + w / 2, self.height - y - h / 2, 0], [w, h]

    def new_id(self, base):
        id, n = base, 2
        while id in self.ids:
            id, n = f"{base}-{n}", n + 1
        self.ids.add(id)
        return id

    # Cells.

    def stamp_building(self, x, y, width, door, kind="house"):
        """Two rows of roof over a row of wall with a door `door` cells in."""
        prefix = "hall_" if kind == "hall" else ""
        for dx in range(width):
            part = "left" if dx == 0 else ("right" if dx == width - 1 else "mid")
            self.decor[y][x + dx] = f"{prefix}roof_{part}"
            self.decor[y + 1][x + dx] = f"{prefix}roof_{part}"
            if kind == "hall":
                wall = "hall_door" if dx == door else "hall_wall"
            else:
                wall = "wall_door" if dx == door else ("wall_window" if dx % 2 == 1 else "wall")
            self.decor[y + 2][x + dx] = wall

    # Things.

    def player_start(self, x, y):
        self.objects.append({"name": "Player Start", "position": self.world(x, y)})

    def passage(self, name, scene, exit_area, entrance_at, transition=0.6):
        """The exit to `scene` and the entrance the way back arrives at, both named `name`."""
        entrance = self.new_id("entrance-" + name)
        self.objects.append({"name": "Entrance " + name, "position": self.world(*entrance_at),
                             "components": [{"type": "TeleportFrom", "id": entrance, "teleportName": name}]})
        centre, size = self.area(*exit_area)
        self.objects.append({"name": "Exit " + name, "position": centre, "components": [
            {"type": "BoxCollider2D", "size": size, "isTrigger": True},
            {"type": "TeleportTo", "scene": scene, "teleportName": name, "entry": ref(entrance),
             "transitionTime": transition}]})

    def return_point(self, teleport_id, at):
        id = self.new_id("return-" + teleport_id)
        self.objects.append({"name": "Return " + teleport_id, "id": id, "position": self.world(*at),
                             "components": [{"type": "PlayerStartPosition", "teleportID": teleport_id}]})
        self.start_positions.append(id)
        return id

    def scene_door(self, teleport_id, songs, back_at):
        """A door into the play scene for `songs`; the way back arrives at `back_at`."""
        back = self.return_point(teleport_id, back_at)
        return {"type": "TeleportToScene", "teleportID": teleport_id, "listSongsID": songs,
                "teleportSceneName": "Game", "playerPosWhenBack": ref(back), "timeTransition": 1}

    def stage_door(self, area, teleport_id, songs, back_at):
        """A zone the walker steps into to play `songs`; it comes back at `back_at`."""
        centre, size = self.area(*area)
        self.objects.append({"name": "Stage Door", "position": centre, "components": [
            {"type": "BoxCollider2D", "size": size, "isTrigger": True},
            self.scene_door(teleport_id, songs, back_at)]})

    def character(self, art, x, y, zone=None, dialog=None, walk=None, door=None, counter=None):
        """A character standing at (x, y) who acts when the walker enters `zone`:
        walks its waypoints, talks, then opens a scene door or its counter (a
        CounterOpener's fields), as given. Without a zone it only stands there
        (story_things gives it its words). Returns the character's id."""
        spec = CHARACTERS[art]
        body = self.new_id(art)
        sprite = self.new_id(art + "-sprite")
        character = {"name": art.capitalize(), "id": body, "position": self.world(x, y), "components": [], "children": [
            {"name": "Sprite", "id": sprite, "components": [
                {"type": "SpriteRenderer", "sprite": f"rpg/{art}#down0", "sortingOrder": CHARACTER_ORDER},
                {"type": "Animator", "controller": f"rpg/{art}"}]},
            # Solid where it stands; a static body that follows the character when it walks.
            {"name": "Body", "position": [0, 0.2, 0], "components": [{"type": "BoxCollider2D", "size": [0.7, 0.5]}]},
        ]}
        actions = []
        if walk:
            points = []
            for i, (wx, wy) in enumerate(walk):
                point = self.new_id(f"{art}-waypoint")
                points.append(ref(point))
                self.objects.append({"name": f"{art.capitalize()} Waypoint {i + 1}", "id": point,
                                     "position": self.world(wx, wy)})
            character["components"].append({"type": "NPCAutoMoveController", "animator": ref(sprite),
                                             "tPositions": points, "speed": 2.5})
            actions.append(ref(body))
        self.objects.append(character)
        if dialog:
            talk = self.new_id(art + "-talk")
            self.objects.append(self.speaker_dialog(talk, art, spec, dialog))
            actions.append(ref(talk))
        if door:
            teleport_id, songs, back_at = door
            id = self.new_id(art + "-door")
            self.objects.append({"name": art.capitalize() + " Door", "id": id,
                                 "components": [self.scene_door(teleport_id, songs, back_at)]})
            actions.append(ref(id))
        if counter:
            id = self.new_id(art + "-counter")
            self.objects.append({"name": art.capitalize() + " Counter", "id": id, "active": False,
                                 "components": [dict({"type": "CounterOpener"}, **counter)]})
            actions.append(ref(id))
        if zone:
            centre, size = self.area(*zone)
            self.objects.append({"name": art.capitalize() + " Zone", "tag": "NPC", "position": centre, "components": [
                {"type": "BoxCollider2D", "size": size, "isTrigger": True},
                {"type": "ActionManager", "actions": actions}]})
        return body

    def screen(self, node):
        """An interface screen of this map (the town's shop and inn)."""
        self.objects.append(node)

    def encounter_zone(self, name, area, battles, rates=(8, 10, 8, 6), boss=None, quest=None):
        """Battles in `area`: after a drawn stretch of walking (rates: authored, easy, normal, hard,
        in seconds), or, for a boss (its picture in rpg/battle, standing in the zone), once on
        entering, with no retreat; a quest completed by the win keeps the zone away for good."""
        centre, size = self.area(*area)
        authored, easy, normal, hard = rates
        zone = {"type": "BattleStarter", "encounterRate": authored, "encounterRateEasy": easy,
                "encounterRateNormal": normal, "encounterRateHard": hard,
                "randomBattles": [{"enemies": enemies, "rewardXP": xp, "rewardGold": gold, "rewardItems": items,
                                   "rewardEquipItems": equipment} for enemies, xp, gold, items, equipment in battles],
                "battleBG": "rpg/battle/boss_bg" if boss else "rpg/battle/field_bg",
                "battleMusicIntro": rpg_sounds.BGM["BATTLE_INTRO"], "battleMusic": rpg_sounds.BGM["BATTLE"],
                "victoryMusicIntro": rpg_sounds.BGM["VICTORY_INTRO"], "victoryMusic": rpg_sounds.BGM["VICTORY"],
                "activateOnEnter": bool(boss), "singleBattle": bool(boss), "noRetreat": bool(boss)}
        if quest:
            zone.update({"completeQuest": True, "QuestToComplete": quest})
        id = self.new_id(name.lower().replace(" ", "-"))
        node = {"name": name, "id": id, "position": centre, "components": [
            {"type": "BoxCollider2D", "size": size, "isTrigger": True}, zone]}
        if boss:
            # The boss stands in its zone until its quest is complete; then both stay away.
            node["children"] = [{"name": "Boss", "components": [
                {"type": "SpriteRenderer", "sprite": "rpg/battle/" + boss, "sortingOrder": CHARACTER_ORDER}]}]
        self.objects.append(node)
        if quest:
            self.objects.append({"name": name + " Watch", "components": [
                {"type": "QuestObjectActivator", "questToCheck": quest, "objectToActivate": ref(id),
                 "activeIfComplete": False}]})

    @staticmethod
    def speaker_dialog(id, art, spec, text_id):
        box = dialog(art, spec["shown_name"], (f"rpg/{art}_icon", f"rpg/{art}_talk"), id=id,
                     extra={"dialogTextId": text_id}, sorting_order=950)
        box["name"] = art.capitalize() + " Dialog"
        return box

    def flag_layer(self, name, cells, flag):
        """A layer of its own, shown when the story flag is cleared."""
        self.extra_layers[name] = cells
        condition = self.new_id(name.lower() + "-flag")
        self.flag_layers.append({
            "name": name, "active": False, "components": self.layer_components(name, DECOR_ORDER, collider=False) + [
                {"type": "SceneObjectActiveAction", "conditions": [ref(condition)], "activeWhenEnoughCondition": True},
                {"type": "ConditionClearFlag", "id": condition, "flagName": flag}]})

    def flag_barrier(self, name, area, flag):
        """A solid barrier, taken away when the story flag is cleared."""
        condition = self.new_id(name.lower() + "-flag")
        centre, size = self.area(*area)
        self.objects.append({"name": name, "position": centre, "components": [
            {"type": "BoxCollider2D", "size": size},
            {"type": "SceneObjectActiveAction", "conditions": [ref(condition)], "activeWhenEnoughCondition": False},
            {"type": "ConditionClearFlag", "id": condition, "flagName": flag}]})

    # Output.

    def tiled_name(self):
        return "maps/world/" + self.spec["map"]

    def layer_components(self, layer, order, collider=True):
        components = [{"type": "Tilemap", "id": layer.lower() + "-tiles", "map": self.tiled_name(), "layer": layer},
                      {"type": "TilemapRenderer", "sortingOrder": order}]
        if collider:
            components.append({"type": "TilemapCollider2D"})
        return components

    def tiled_layer(self, id, name, cells):
        data = []
        for row in cells:
            data.extend(world_tiles.gid(tile) if tile else 0 for tile in row)
        return {"data": data, "height": self.height, "id": id, "name": name, "opacity": 1, "type": "tilelayer",
                "visible": True, "width": self.width, "x": 0, "y": 0}

    def tiled_map(self):
        layers = [self.tiled_layer(1, "Ground", self.ground), self.tiled_layer(2, "Decor", self.decor)]
        for name, cells in self.extra_layers.items():
            grid = [[None] * self.width for _ in range(self.height)]
            for (x, y), tile in cells.items():
                grid[y][x] = tile
            layers.append(self.tiled_layer(len(layers) + 1, name, grid))
        width, height = world_tiles.image_size(len(world_tiles.NAMES))
        tiles = [{"id": i, "type": "solid" if name in world_tiles.SOLID else "",
                  "properties": [{"name": "solid", "type": "bool", "value": name in world_tiles.SOLID}]}
                 for i, name in enumerate(world_tiles.NAMES)]
        return {
            "compressionlevel": -1, "height": self.height, "infinite": False, "layers": layers,
            "nextlayerid": len(layers) + 1, "nextobjectid": 1, "orientation": "orthogonal",
            "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": world_tiles.TILE,
            "tilesets": [{"columns": world_tiles.COLUMNS, "firstgid": 1, "image": world_tiles.IMAGE,
                          "imageheight": height, "imagewidth": width, "margin": world_tiles.MARGIN, "name": "world",
                          "spacing": world_tiles.SPACING, "tilecount": len(world_tiles.NAMES),
                          "tileheight": world_tiles.TILE, "tilewidth": world_tiles.TILE, "tiles": tiles}],
            "tilewidth": world_tiles.TILE, "type": "map", "version": "1.8", "width": self.width,
        }

    def scene(self):
        start = next((o["position"] for o in self.objects if o["name"] == "Player Start"),
                     [self.width / 2, self.height / 2, 0])
        layers = [{"name": "Ground", "components": self.layer_components("Ground", GROUND_ORDER)},
                  {"name": "Decor", "components": self.layer_components("Decor", DECOR_ORDER)}]
        layers += self.flag_layers
        return {"objects": [
            {"name": "Main Objects", "components": [{
                "type": "MainObjectsLoader", "UIScreen": "rpg/UIScreen", "player": "rpg/Player",
                "gameMan": "rpg/GameManager", "audioMan": "rpg/AudioManager", "battleMan": "rpg/BattleManager",
                "controllMan": "rpg/ControlManager",
                "directionalLight": "rpg/DirectionalLight"}]},
            {"name": "Main Camera", "tag": "MainCamera", "position": [start[0], start[1], -10], "components": [
                # Its background is the ground beyond the map's edge (seen on wide
                # screens), lit like the map so that the night darkens it too.
                {"type": "Camera", "orthographicSize": CAMERA_SIZE,
                 "backgroundColor": self.spec.get("background", "#24452c"), "backgroundLit": True},
                {"type": "CameraController", "tilemap": ref("ground-tiles"), "bgMusicName": MAP_MUSIC}]},
            event_system(),
            # Takes down the scene loading overlay of a way in through the scene history.
            {"name": "SceneController", "components": [{"type": "SceneControllerBase"}]},
            {"name": "World Map", "components": [
                {"type": "WorldMapController", "startPositions": [ref(id) for id in self.start_positions]}]},
            {"name": "Map", "components": [{"type": "SceneGUITilemap"}], "children": layers},
        ] + self.objects}


# The persistent role-playing objects.

def ui_screen():
    """The role-playing screen: touch joystick and confirm button, under the black fade."""
    def sprite(name, **extra):
        return dict({"type": "Image", "sprite": name}, **extra)

    joystick = ui("Joystick", rect((220, 220), (150, 170), anchor=(0, 0)),
                  [sprite("rpg/ui_joystick"), {"type": "VirtualJoystick", "radius": 80, "knob": ref("touch-knob")}],
                  [ui("Knob", rect((110, 110)), [sprite("rpg/ui_joystick_knob", raycastTarget=False)], id="touch-knob")],
                  id="touch-joystick")
    confirm = ui("Confirm", rect((150, 150), (-120, 170), anchor=(1, 0)),
                 [sprite("rpg/ui_confirm"), {"type": "VirtualButton", "buttonName": "RPGConfirmTouch"}],
                 id="touch-confirm")
    fade = ui("FadeScreen", stretch(), [{"type": "Image", "id": "fade-image", "color": [0, 0, 0, 1],
                                         "raycastTarget": False}], id="fade-screen")
    return {"root": canvas("Role-playing Screen", [
        {"type": "ScreenFade", "fadeScreenObject": ref("fade-screen"), "fadeScreenImage": ref("fade-image"),
         "fadeSpeed": 2},
        {"type": "TouchControls", "touchController": ref("touch-joystick"), "touchConfirmButton": ref("touch-confirm"),
         "touchMenuButton": ref("touch-menu"), "touchBackButton": ref("touch-back")},
        {"type": "RolePlayingLayer"},
    ] + story_ui.screen_components(),
        [ui("SafeArea", stretch(), children=[joystick, confirm] + story_ui.screen_children()), fade],
        sorting_order=900)}


def player():
    return {"root": {
        "name": "Player", "tag": "Player",
        "components": [
            {"type": "Rigidbody2D", "bodyType": "dynamic", "fixedRotation": True},
            {"type": "CircleCollider2D", "radius": 0.3, "offset": [0, 0.25]},
            {"type": "PlayerController", "moveSpeed": 4},
            {"type": "RolePlayingLayer"},
        ],
        "children": [{"name": "Sprite", "components": [
            {"type": "SpriteRenderer", "sprite": "rpg/player#down0", "sortingLayer": "Player"},
            {"type": "Animator", "controller": "rpg/player"}]}],
    }}


def manager(name, component):
    return {"root": {"name": name, "components": [component]}}


def light():
    """Day and night change it; in linear light, so the night darkens the maps the way dusk does."""
    return {"root": {"name": "Directional Light", "components": [
        {"type": "Light2D", "color": [1, 1, 1, 1], "intensity": 1, "linear": True}, {"type": "DirectionalLight"},
        {"type": "RolePlayingLayer"}]}}


# Characters: sheets, clips and controllers.

def sheet(name):
    frame_w, frame_h = world_tiles.WALKER_FRAME
    sprites = {}
    for row, direction in enumerate(world_tiles.DIRECTIONS):
        for frame in range(3):
            bottom = (len(world_tiles.DIRECTIONS) - 1 - row) * frame_h
            sprites[f"{direction}{frame}"] = {"rect": [frame * frame_w, bottom, frame_w, frame_h],
                                              "pivot": [0.5, 0.06], "pixelsPerUnit": PIXELS_PER_UNIT}
    return {"image": f"rpg/{name}", "sprites": sprites}


def clip(name, direction, walking):
    frames = [1, 0, 2, 0] if walking else [0]
    step = 0.15
    keys = [{"time": round(i * step, 3), "sprite": f"rpg/{name}#{direction}{frame}"} for i, frame in enumerate(frames)]
    return {"length": round(len(frames) * step, 3), "loop": True,
            "spriteFrames": [{"path": "", "component": "SpriteRenderer", "keys": keys}]}


def facing_conditions(direction):
    """lastMove is the last stick direction: its larger axis is exactly ±1."""
    mode, axis = {"right": ("greater", "X"), "left": ("less", "X"), "up": ("greater", "Y"), "down": ("less", "Y")}[
        direction]
    conditions = [{"parameter": "lastMove" + axis, "mode": mode, "threshold": 0.99 if mode == "greater" else -0.99}]
    if axis == "Y":  # vertical only when not mostly sideways
        conditions += [{"parameter": "lastMoveX", "mode": "less", "threshold": 0.99},
                       {"parameter": "lastMoveX", "mode": "greater", "threshold": -0.99}]
    return conditions


def moving_condition(direction):
    mode, axis = {"right": ("greater", "X"), "left": ("less", "X"), "up": ("greater", "Y"), "down": ("less", "Y")}[
        direction]
    return {"parameter": "move" + axis, "mode": mode, "threshold": 0.1 if mode == "greater" else -0.1}


STILL = [{"parameter": "moveX", "mode": "less", "threshold": 0.1},
         {"parameter": "moveX", "mode": "greater", "threshold": -0.1},
         {"parameter": "moveY", "mode": "less", "threshold": 0.1},
         {"parameter": "moveY", "mode": "greater", "threshold": -0.1}]


def controller(name):
    """Eight states, walking and standing in four directions, chosen from the
    walker's parameters by mutually exclusive conditions."""
    states, any_state = [], []
    for direction in world_tiles.DIRECTIONS:
        for walking in (False, True):
            state = ("Walk" if walking else "Idle") + direction.capitalize()
            states.append({"name": state, "clip": f"rpg/{name}_{'walk' if walking else 'idle'}_{direction}"})
            conditions = facing_conditions(direction) + ([moving_condition(direction)] if walking else STILL)
            any_state.append({"to": state, "conditions": conditions})
    return {"parameters": [{"name": "moveX", "type": "float"}, {"name": "moveY", "type": "float"},
                           {"name": "lastMoveX", "type": "float"},
                           {"name": "lastMoveY", "type": "float", "default": -1}],
            "layers": [{"name": "Base", "defaultState": "IdleDown", "states": states,
                        "anyStateTransitions": any_state}]}


def main():
    rpg = os.path.join(ASSETS, "rpg")
    for spec in world_maps.MAPS:
        builder = MapBuilder(spec)
        spec["things"](builder)
        write_tiled(os.path.join(ASSETS, builder.tiled_name() + ".tmj"), builder.tiled_map())
        write_json(os.path.join(ASSETS, "scenes", spec["scene"] + ".scene.json"), builder.scene())
    write_json(os.path.join(rpg, "UIScreen.template.json"), ui_screen())
    write_json(os.path.join(rpg, "Player.template.json"), player())
    write_json(os.path.join(rpg, "AudioManager.template.json"), rpg_sounds.audio_manager_template())
    write_json(os.path.join(rpg, "ControlManager.template.json"),
               manager("Control Manager", {"type": "ControlManager", "mobile": True}))
    write_json(os.path.join(rpg, "DirectionalLight.template.json"), light())
    for name in CHARACTERS:
        write_json(os.path.join(rpg, name + ".sheet.json"), sheet(name))
        write_json(os.path.join(rpg, name + ".controller.json"), controller(name))
        write_json(os.path.join(rpg, name + "_talk.sprite.json"),
                   {"image": f"rpg/{name}_icon", "rect": [0, 0, 96, 88], "pivot": [0.5, 0.5], "pixelsPerUnit": 100})
        for direction in world_tiles.DIRECTIONS:
            for walking in (False, True):
                kind = "walk" if walking else "idle"
                write_json(os.path.join(rpg, f"{name}_{kind}_{direction}.anim.json"), clip(name, direction, walking))
    print(f"wrote {len(world_maps.MAPS)} maps and scenes, the role-playing templates and {len(CHARACTERS)} characters")


if __name__ == "__main__":
    main()
