"""The overworld tileset: tile names in their order in the image, which are
solid, and the sheet's layout. Read by make_world_art.py (which draws them)
and make_world.py (which writes the maps)."""

TILE = 64
COLUMNS = 8
MARGIN = 1
SPACING = 2
IMAGE = "world_tiles.png"
WALKER_FRAME = (64, 96)
DIRECTIONS = ("down", "left", "right", "up")

# Ground tiles cover their cell; the others are drawn over the ground.
NAMES = [
    "grass", "grass_flowers", "grass_tufts", "dirt", "cobble", "sand", "wood_floor", "stone_floor",
    "water", "water_crossing", "shore", "bridge", "rug", "tall_grass", "tree", "pine",
    "rock", "hedge", "fence", "stone_wall", "wood_wall", "sign", "well", "lamp",
    "roof_left", "roof_mid", "roof_right", "wall", "wall_window", "wall_door", "flowers_bed", "stall",
    "hall_roof_left", "hall_roof_mid", "hall_roof_right", "hall_wall", "hall_door", "table", "bed", "shelf",
    "barrel",
]

# Walls, water, trees and furniture stop the walker. The crossing is water
# the map blocks with a barrier of its own until the bridge stands.
SOLID = {
    "water", "shore", "tree", "pine", "rock", "hedge", "fence", "stone_wall", "wood_wall", "sign", "well", "lamp",
    "roof_left", "roof_mid", "roof_right", "wall", "wall_window", "wall_door", "flowers_bed", "stall",
    "hall_roof_left", "hall_roof_mid", "hall_roof_right", "hall_wall", "hall_door", "table", "bed", "shelf",
    "barrel",
}


def gid(name):
    """Tiled's number for a tile: its index plus the tileset's first gid, 1."""
    return NAMES.index(name) + 1


def image_size(count):
    rows = (count + COLUMNS - 1) // COLUMNS
    return (2 * MARGIN + COLUMNS * TILE + (COLUMNS - 1) * SPACING,
            2 * MARGIN + rows * TILE + (rows - 1) * SPACING)
