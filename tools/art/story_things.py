"""The story's things on the maps, as builder calls (see make_world.MapBuilder):
the save crystal, the automatic save zone and characters who speak in the
dialog box. world_maps.py places them."""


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
