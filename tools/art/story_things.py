"""The story's things on the maps, as builder calls (see make_world.MapBuilder):
the save crystal, the automatic save zone, characters who speak in the
dialog box, chests, pushable blocks and a lever that lays a bridge.
world_maps.py places them."""
import rpg_sounds


def save_point(m, x, y):
    """A save crystal standing at (x, y); confirm next to it opens the save menu."""
    m.objects.append({"name": "Save Crystal", "position": m.world(x, y), "components": [
        {"type": "BoxCollider2D", "size": [1.8, 1.8], "isTrigger": True},
        {"type": "SavePoint"}], "children": [
        {"name": "Sprite", "components": [{"type": "SpriteRenderer", "sprite": "rpg/save_crystal", "sortingOrder": 2}]},
        {"name": "Body", "position": [0, -0.2, 0], "components": [{"type": "BoxCollider2D", "size": [0.6, 0.4]}]}]})


def auto_save(m, area):
    """A zone across the way that saves the game whenever something walks in."""
    centre, size = m.area(*area)
    m.objects.append({"name": "Auto Save", "position": centre, "components": [
        {"type": "BoxCollider2D", "size": size, "isTrigger": True},
        {"type": "AutoSave", "deactivateAfterSave": False}]})


def talk_zone(m, name, area, starter, active=True):
    centre, size = m.area(*area)
    id = m.new_id(name.lower().replace(" ", "-"))
    m.objects.append({"name": name, "id": id, "active": active, "position": centre, "components": [
        {"type": "BoxCollider2D", "size": size, "isTrigger": True}, dict({"type": "DialogStarter"}, **starter)]})
    return id


def talker(m, art, x, y, zone, first, quest, later):
    """A character at (x, y) who talks when confirm is pressed inside `zone`:
    `first` are the words (and gifts) of the dialog box until `quest` is
    complete, `later` the lines after it."""
    m.character(art, x, y)
    before = talk_zone(m, art.capitalize() + " Talk", zone, first)
    after = talk_zone(m, art.capitalize() + " Talk Again", zone, {"lines": later}, active=False)
    m.objects.append({"name": art.capitalize() + " Story", "components": [
        {"type": "QuestObjectActivator", "questToCheck": quest, "objectToActivate": {"ref": before},
         "activeIfComplete": False},
        {"type": "QuestObjectActivator", "questToCheck": quest, "objectToActivate": {"ref": after},
         "activeIfComplete": True}]})


def sprite(name, order=2):
    return {"name": "Sprite", "components": [{"type": "SpriteRenderer", "sprite": f"rpg/{name}", "sortingOrder": order}]}


def chest(m, chest_id, x, y, item=None, gold=0):
    """A chest at (x, y) holding an item of the catalogue, gold, or both;
    `chest_id` is its name in the chest markers."""
    closed, opened = m.new_id(chest_id + "-closed"), m.new_id(chest_id + "-open")
    shut, shown = m.new_id(chest_id + "-shut-look"), m.new_id(chest_id + "-open-look")
    holding = {"item": item is not None, "addItem": item or "", "gold": gold > 0, "addGoldAmount": gold}
    m.objects.append({"name": "Chest " + chest_id, "position": m.world(x, y), "components": [
        {"type": "BoxCollider2D", "size": [1.6, 1.6], "isTrigger": True},
        dict({"type": "Chest", "chestID": chest_id, "open": {"ref": opened}, "closed": {"ref": closed},
              "openObject": {"ref": shown}, "closedObject": {"ref": shut}, "openSound": rpg_sounds.SFX["CHEST_OPEN"],
              "collectSound": rpg_sounds.SFX["ITEM_GET"]},
             **holding),
        {"type": "ChestObjectActivator", "id": shown, "objectToActivate": {"ref": opened}},
        {"type": "ChestObjectActivator", "id": shut, "objectToActivate": {"ref": closed}, "activeIfComplete": False}],
        "children": [
        dict(sprite("chest_closed"), name="Closed", id=closed),
        dict(sprite("chest_open"), name="Open", id=opened, active=False),
        {"name": "Body", "components": [{"type": "BoxCollider2D", "size": [0.9, 0.7]}]}]})


def block(m, x, y, direction):
    """A stone block at (x, y) that the player pushes in `direction`
    ("up", "left_right", ...)."""
    m.objects.append({"name": f"Block {direction}", "position": m.world(x, y), "components": [
        {"type": "BoxCollider2D", "size": [0.96, 0.96]},
        {"type": "Block", "moveDirection": direction}], "children": [sprite("block")]})


def switch_bridge(m, lever_at, cells, barrier_area, event):
    """A lever at `lever_at` that lays a bridge over `cells` ({(x, y): tile})
    and takes the barrier over `barrier_area` away; the event marker `event`
    keeps the bridge after the map loads anew."""
    name = "SwitchBridge"
    m.extra_layers[name] = cells
    bridge = m.new_id("switch-bridge")
    m.flag_layers.append({"name": name, "id": bridge, "active": False,
                          "components": m.layer_components(name, 1, collider=False)})
    centre, size = m.area(*barrier_area)
    barrier = m.new_id("switch-barrier")
    m.objects.append({"name": "Switch Barrier", "id": barrier, "position": centre, "components": [
        {"type": "BoxCollider2D", "size": size}]})
    m.objects.append({"name": "Bridge Keeper", "components": [
        {"type": "EventObjectActivator", "eventToCheck": event, "objectToActivate": {"ref": bridge}},
        {"type": "EventObjectActivator", "eventToCheck": event, "objectToActivate": {"ref": barrier},
         "activeIfComplete": False}]})
    m.objects.append({"name": "Lever", "position": m.world(*lever_at), "components": [
        {"type": "BoxCollider2D", "size": [1.6, 1.6], "isTrigger": True},
        {"type": "Switch", "targetObject": {"ref": bridge}, "eventToMark": event}], "children": [sprite("lever")]})


def cut_scene_stage(m, name, events, dialog=None):
    """One stage of a cut scene: an object, off until its activators show it,
    carrying the CommonEvents switches `events` and, with `dialog`, words
    that open by themselves (after `wait` seconds) and mark `then` at the close."""
    id = m.new_id(name.lower().replace(" ", "-"))
    components = [dict({"type": "CommonEvents"}, **events)]
    if dialog:
        components.append({"type": "DialogStarter", "lines": dialog["lines"], "activateOnAwake": True,
                           "waitBeforeActivatingDialog": True, "waitTime": dialog["wait"],
                           "eventToMark": dialog["then"], "markEventComplete": True})
    m.objects.append({"name": name, "id": id, "active": False, "components": components})
    return id


def night_scene(m, after_quest, stand_at, companion_at, words, music, next_scene, gone=()):
    """The night after `after_quest`: the party placed at `stand_at` (the
    player, facing the companion standing at `companion_at`), night falls
    and the menu stays closed while they talk; the screen fades, day comes
    back with a last word, and the way goes to `next_scene`. The objects
    `gone` are hidden from the night on. Each stage shows
    once its story marker is set and goes once the next one's is, so a map
    entered anew mid-scene picks it up where the markers stand."""
    # The touch buttons stay: a phone's confirm turns the dialog's lines (the
    # dialog hides the stick itself), and the fades' black covers them.
    held = {"blockGameMenu": True, "lockPlayer": True}
    x, y, _ = m.world(*stand_at)
    night = cut_scene_stage(m, "Night Falls", dict(held, nightTime=True, transposePlayer=True, x=x, y=y,
                                                   facePlayerRight=True, changeBGM=True, BGM=music),
                            dialog={"lines": words["night"], "wait": 1.0, "then": "nightInField"})
    fade = cut_scene_stage(m, "Night Passes", dict(held, activateScreenFade=True, fadeTime=2.0,
                                                   markEventCompleteAfterFade=True, eventToMark="dawnInField"))
    dawn = cut_scene_stage(m, "Dawn", dict(held, dayTime=True),
                           dialog={"lines": words["dawn"], "wait": 1.0, "then": "journeyEnded"})
    leave = cut_scene_stage(m, "To The Credits", dict(held, changeScene=True, scene=next_scene, transitionTime=2.0))
    companion = m.new_id("night-companion")
    m.objects.append({"name": "Night Companion", "id": companion, "active": False,
                      "position": m.world(*companion_at), "children": [
                          {"name": "Sprite", "components": [
                              {"type": "SpriteRenderer", "sprite": "rpg/challenger#left0", "sortingLayer": "Player"}]}]})
    steps = [(night, "nightInField"), (fade, "dawnInField"), (dawn, "journeyEnded"), (leave, None)]
    keeper = [{"type": "QuestObjectActivator", "questToCheck": after_quest, "objectToActivate": {"ref": id},
               "activeIfComplete": id in (companion, night)} for id in [companion, night, *gone]]
    for (stage, ends), (following, _) in zip(steps, steps[1:]):
        keeper += [{"type": "EventObjectActivator", "eventToCheck": ends, "objectToActivate": {"ref": stage},
                    "activeIfComplete": False},
                   {"type": "EventObjectActivator", "eventToCheck": ends, "objectToActivate": {"ref": following}}]
    m.objects.append({"name": "Night Scene", "components": keeper})
