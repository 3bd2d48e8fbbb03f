"""The overworld's maps: their cells as text, the buildings stamped on them
and what lives on them. make_world.py turns each into a Tiled map
(assets/maps/world/<map>.tmj) and its scene (assets/scenes/<scene>.scene.json).

Cells, one character each, row 0 at the top as in Tiled:
  ground   .  the map's floor (grass outdoors)   ,  flowers   "  tufts   :  dirt   =  cobble   s  sand
           w  wood floor   q  stone floor   ~  water   x  river crossing
           S  shore   r  rug   ;  tall grass
  decor    T  tree   P  pine   o  rock   h  hedge   f  fence   #  stone wall
  (over    W  wood wall   i  sign   O  well   l  lamp   F  flower bed
  `floor`) M  market stall   B  barrel   t  table   b  bed   k  shelf

A map's `things` are calls on the builder (see make_world.MapBuilder):
buildings, the player's start, passages to other maps (an exit and an
entrance of one name on both sides), scene doors, characters and their
action lists, flag-driven layers and barriers, and the story's things
(story_things.py: talkers, the save crystal, automatic saves). Coordinates
are cells
(column, row from the top, halves allowed); areas are column, row, width,
height.
"""
import rpg_sounds
import town_screens

import story_party
import story_things

NIGHT_MUSIC = rpg_sounds.BGM["NIGHT"]

VILLAGE_ROWS = [
    "TTTTTTTTTT::TTTTTT~~TTTT",
    "T.........::......~~..PT",
    "T..,......::...,..~~...T",
    "T.........::......~~.,.T",
    "T..l......::......xx...T",
    "T.........::....i.~~...T",
    "T...,.....::......~~.F.T",
    "T.........::......~~...T",
    "T.........::......~~..PT",
    "T.........::......~~...T",
    "T.........::......~~.,.T",
    "T...:.....::......~~...T",
    "T...:::::::::.....~~...T",
    "T.......=====.....~~...T",
    "T.......=====.....~~..oT",
    "T..,....=O===:::::xx:::T",
    "T.......=====.....xx:..T",
    "T.......=====.....~~:..T",
    "T..........:......~~:.,T",
    "T..........:......~~:..T",
    "T..........:......~~F..T",
    "T..........:......~~...T",
    "T...:::::::::.....~~.P.T",
    "T.,...............~~...T",
    "T.......F.....,...~~...T",
    "T.................~~...T",
    "T...hhh.....hhh...~~.o.T",
    "T.................~~...T",
    "T.......,.........~~...T",
    "TTTTTTTTTTTTTTTTTTTTTTTT",
]

TOWN_ROWS = [
    "##########################",
    "#PP.....................P#",
    "#........................#",
    "#........................#",
    "#..........F.............#",
    "#.l......l....l........l.#",
    "#========================#",
    "#..F.......=.........F...#",
    "#..M.M.M...=....T....T...#",
    "#..........=.............#",
    "#..T.......=.............#",
    "#..........==============.",
    "#..........=..............",
    "#..F.......=.............,",
    "#..........=......F......#",
    "#.......=========........#",
    "#.......======O==........#",
    "#.......=========....F...#",
    "#..P.......=.............#",
    "#..........=........T....#",
    "#..F.......=.............#",
    "#PP........==.........PP.#",
    "###########::#############",
]

TOWN_HOUSE_ROWS = [
    "WWWWWW",
    "Wk.tbW",
    "W....W",
    "W.rr.W",
    "WWW.WW",
]

FIELD_ROWS = [
    "PPPPPPPPPPPPPPPPPPPPPPPP",
    "P......;;;;......;;;...P",
    "P..;;;.;;;;..o...;;;...P",
    "P..;;;......,.......,..P",
    "P........::::::::......P",
    "P..o.....:......:...;;.P",
    "P........:......:...;;.P",
    "P...;;...:..T...:......P",
    "P...;;...:......:..o...P",
    "P........::::::::......P",
    "P...........:..........P",
    "P..,........:.....,....P",
    "P...........:..........P",
    "P..T........:......T...P",
    "P...........:..........P",
    "P...........:..........P",
    "PPPPPPPPPPPP:PPPPPPPPPPP",
]


def village(m):
    m.stamp_building(2, 8, 6, door=2, kind="hall")
    m.stamp_building(2, 19, 5, door=2)
    m.stamp_building(13, 19, 4, door=1)
    # Straight up from the start lies the way north, past the square.
    m.player_start(10.5, 22.5)
    # The stage door: into the tutorial song, back two cells below the door's zone.
    m.stage_door((4, 11, 1, 1), "village_stage", ["tutorial"], back_at=(4, 13))
    story_things.talker(m, "elder", 13, 14, zone=(12, 13, 3, 3),
                        first=dict(lines=story_party.ELDER_LINES, activateOnButtonPress=True, **story_party.ELDER_GIFT),
                        quest="elderBlessing", later=story_party.ELDER_LATER)
    story_things.save_point(m, 14, 23)
    story_things.chest(m, "villageChestGold", 2, 25, gold=100)
    story_things.chest(m, "villageChestPotion", 4, 25, item="Thuốc Hồi Máu")
    # A lever on the far bank's path lays a second bridge over the river's upper reach.
    story_things.switch_bridge(m, lever_at=(16, 3), cells={(18, 4): "bridge", (19, 4): "bridge"},
                               barrier_area=(18, 4, 2, 1), event="bridgeSwitch")
    # The bridge over the river appears once the tutorial song is cleared; until
    # then a barrier keeps the walker off the crossing.
    m.flag_layer("Bridge", {(18, 15): "bridge", (19, 15): "bridge", (18, 16): "bridge", (19, 16): "bridge"},
                 flag="tutorial")
    m.flag_barrier("RiverCrossing", (18, 15, 2, 2), flag="tutorial")
    m.passage("village-town", "Town", exit_area=(10, 0, 2, 2), entrance_at=(10.5, 2.5))


def town(m):
    m.stamp_building(3, 2, 5, door=2)
    m.stamp_building(16, 2, 6, door=3)
    m.stamp_building(16, 12, 5, door=2)
    m.passage("village-town", "HomePlayer", exit_area=(11, 21, 2, 2), entrance_at=(11.5, 19.5))
    story_things.auto_save(m, (10, 17, 4, 1))
    story_things.chest(m, "townChestSword", 23, 3, item="Kiếm Đồng")
    story_things.talker(m, "challenger", 7, 8, zone=(6, 7, 3, 3),
                        first=dict(lines=story_party.COMPANION_LINES, activateOnButtonPress=True,
                                   **story_party.COMPANION_JOINS),
                        quest="findCompanion", later=story_party.COMPANION_LATER)
    m.passage("town-field", "Field", exit_area=(24, 11, 2, 3), entrance_at=(23, 12))
    m.passage("town-house", "TownHouse", exit_area=(19, 5, 1, 1), entrance_at=(19, 6.5))
    # The merchant below the market stalls and the innkeeper by the square.
    m.screen(town_screens.shop_screen())
    m.screen(town_screens.inn_screen())
    m.character("elder", 5, 9, zone=(4, 10, 3, 2), counter={"shop": {"ref": "shop"}})
    m.character("challenger", 6, 15, zone=(5, 16, 3, 2),
                counter={"inn": {"ref": "inn"}, "innPrice": town_screens.INN_PRICE})


def town_house(m):
    m.passage("town-house", "Town", exit_area=(3, 4, 1, 1), entrance_at=(3, 2.5), transition=0.5)


def field(m):
    m.passage("town-field", "Town", exit_area=(12, 15, 1, 2), entrance_at=(12, 13.5))
    # The block puzzle: one block only goes up, the other only sideways.
    story_things.block(m, 4, 12, "up")
    story_things.block(m, 17, 12, "left_right")
    # A wanderer walks up to the player, talks and challenges them to a song.
    wanderer = m.character("challenger", 6, 6, zone=(9, 10, 7, 3),
                walk=[(9, 6), (9, 9), (11, 9)], dialog="tutorial1Dialog",
                door=("field_challenge", ["linh-lan_mua-thu-ha-noi"], (12, 14)))
    # The tall grass of the east hides slugs and bats, one or two at a time.
    m.encounter_zone("Encounters East", (17, 1, 6, 8), [
        (["Sên Xanh"], 12, 8, [], []),
        (["Dơi", "Sên Xanh"], 20, 14, ["Thuốc Hồi Máu"], []),
        (["Người Đá"], 30, 20, [], ["Áo Vải"])])
    # The forest's master waits in the north-west grass: one battle, no way out.
    m.encounter_zone("Forest Master", (3, 1, 3, 2), [(["", "Chúa Rừng", ""], 80, 60, [], ["Kiếm Đồng"])],
                     boss="enemy_forest_master", quest="forestMaster")
    # Once the master has fallen, night comes over the field, and after it the credits.
    # The wanderer has gone home by then.
    story_things.night_scene(m, "forestMaster", stand_at=(11, 11), companion_at=(12.4, 11),
                             words=story_party.NIGHT_WORDS, music=NIGHT_MUSIC, next_scene="Credits",
                             gone=[wanderer])


# Scene, Tiled file name, rows, the ground under decor, the builder of things.
MAPS = [
    {"scene": "HomePlayer", "map": "village", "rows": VILLAGE_ROWS, "floor": "grass", "things": village},
    {"scene": "Town", "map": "town", "rows": TOWN_ROWS, "floor": "grass", "things": town},
    {"scene": "TownHouse", "map": "town_house", "rows": TOWN_HOUSE_ROWS, "floor": "wood_floor",
     "things": town_house, "background": "#1b1424"},
    {"scene": "Field", "map": "field", "rows": FIELD_ROWS, "floor": "grass", "things": field},
]
