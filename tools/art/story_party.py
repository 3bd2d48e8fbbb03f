"""The role-playing party and what it can hold: the three members with their
starting statistics, the item catalogue, the two bags and the names of the
story markers. make_story.py writes them into the persistent party manager's
template; the dialogs, chests and switches of the maps name the same items
and markers."""

# Members in party order; only the first one has joined at a new game.
MEMBERS = [
    {"characterName": "Zuvo", "maxLevel": 20, "maxHP": 100, "maxSP": 20, "firstNextLevelEXP": 100,
     "strength": 8, "defence": 5, "skills": ["Nốt Cao", "Hợp Âm"],
     "equippedOffenseItem": "Gậy Tre", "offenseStrength": 3, "icon": "rpg/player_talk"},
    {"characterName": "Linh", "maxLevel": 20, "maxHP": 80, "maxSP": 40, "firstNextLevelEXP": 90,
     "strength": 5, "defence": 4, "skills": ["Giai Điệu Lành"], "icon": "rpg/challenger_talk"},
    {"characterName": "Khang", "maxLevel": 20, "maxHP": 120, "maxSP": 10, "firstNextLevelEXP": 110,
     "strength": 10, "defence": 7, "skills": ["Trống Trận"], "icon": "rpg/elder_talk"},
]

# The catalogue: every kind of item the bags can hold.
ITEMS = [
    {"itemName": "Thuốc Hồi Máu", "item": True, "affectHP": True, "amountToChange": 50, "price": 20,
     "sellPrice": 10, "description": "Hồi 50 HP cho một thành viên.", "icon": "potion"},
    {"itemName": "Nước Tinh Thần", "item": True, "affectMP": True, "amountToChange": 20, "price": 30,
     "sellPrice": 15, "description": "Hồi 20 SP cho một thành viên.", "icon": "ether"},
    {"itemName": "Lông Phượng", "item": True, "affectHP": True, "revive": True, "amountToChange": 50,
     "price": 100, "sellPrice": 50, "description": "Hồi sinh một thành viên đã gục.", "icon": "feather"},
    {"itemName": "Bánh Sức Mạnh", "item": True, "raiseOffense": True, "amountToChange": 2, "price": 150,
     "sellPrice": 75, "description": "Tăng 2 sức mạnh mãi mãi.", "icon": "cake"},
    {"itemName": "Trà Kiên Cường", "item": True, "raiseDefense": True, "amountToChange": 2, "price": 150,
     "sellPrice": 75, "description": "Tăng 2 phòng thủ mãi mãi.", "icon": "tea"},
    {"itemName": "Sách Kinh Nghiệm", "item": True, "raiseExp": True, "amountToChange": 100, "price": 200,
     "sellPrice": 100, "description": "Nhận 100 EXP.", "icon": "book"},
    {"itemName": "Gậy Tre", "offense": True, "offenseStrength": 3, "price": 40, "sellPrice": 20,
     "description": "Cây gậy tre nhẹ tay.", "icon": "staff"},
    {"itemName": "Kiếm Đồng", "offense": True, "offenseStrength": 7, "price": 120, "sellPrice": 60,
     "description": "Thanh kiếm đồng sáng bóng.", "icon": "sword"},
    {"itemName": "Áo Vải", "defense": True, "defenseStrength": 2, "price": 30, "sellPrice": 15,
     "description": "Áo vải dày, chắn gió.", "icon": "tunic"},
    {"itemName": "Giáp Mây", "defense": True, "defenseStrength": 5, "price": 110, "sellPrice": 55,
     "description": "Giáp đan bằng mây, chắc chắn.", "icon": "armour"},
]

ITEM_SLOTS = 12
EQUIPMENT_SLOTS = 8
STARTING_GOLD = 50

EVENTS = ["metElder", "elderGift", "bridgeSwitch", "blocksSolved", "companionJoined", "nightInField", "dawnInField",
          "journeyEnded"]
QUESTS = ["elderBlessing", "findCompanion", "forestMaster"]
CHESTS = ["villageChestGold", "villageChestPotion", "townChestSword"]

# What the village elder says, gives and asks (the first line names the speaker).
ELDER_LINES = ["//Già Làng",
               "Chào cháu, Zuvo! Cả làng đang chờ một giọng ca mới đấy.",
               "Vào nhà hát phía tây mà hát bài hướng dẫn thật hay, dân làng sẽ dựng lại cây cầu bên sông.",
               "Ông tặng cháu bình thuốc này và ít tiền lộ phí. Lên thị trấn phía bắc mà tìm bạn đồng hành nhé!"]
ELDER_LATER = ["//Già Làng", "Đường còn dài, nhớ ghé pha lê ký ức để lưu hành trình nhé."]
ELDER_GIFT = {"receiveItem": True, "item": "Thuốc Hồi Máu", "receiveGold": True, "goldAmount": 30,
              "giftMarker": "elderGift", "questToMark": "elderBlessing", "markComplete": True,
              "eventToMark": "metElder", "markEventComplete": True}

# Linh waits in the town and joins the party when asked.
COMPANION_LINES = ["//Linh", "Cậu là Zuvo phải không? Già Làng kể về cậu rồi.",
                   "Cho mình đi cùng nhé! Hai giọng hát vẫn hay hơn một."]
COMPANION_LATER = ["//Linh", "Đi thôi, cả cánh đồng đang chờ mình!"]
COMPANION_JOINS = {"addToPartyCharacter2": True, "questToMark": "findCompanion", "markComplete": True,
                   "eventToMark": "companionJoined", "markEventComplete": True}

# The night in the field after the forest master's fall, and the morning after.
NIGHT_WORDS = {
    "night": ["//Linh", "Chúa Rừng đã chịu thua rồi! Khu rừng lại yên bình.",
              "Trời tối mất rồi... Sao trên cánh đồng sáng quá, Zuvo nhỉ?",
              "//Zuvo", "Mình hát một bài ru cho cả cánh đồng nghe nhé.",
              "//Linh", "Hát đi! Mình sẽ hoà giọng cùng cậu đến sáng."],
    "dawn": ["//Linh", "Trời sáng rồi! Cả làng sẽ được nghe kể về chuyến đi này.",
             "//Zuvo", "Cảm ơn cậu đã đồng hành, Linh. Về làng thôi!"],
}
