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
