"""The town's two counters as make_world.py puts them into the town scene:
the shop's screen (three tabs, the slot lists, the detail panels with their
yes/no prompts, the gold, the message line) and the inn's (stay or leave, the
stay question, the gold, the message line). Both sit under the black fade.
"""
from story_ui import SLOT_COLOURS
from ui_nodes import button, call, canvas, image, rect, stretch, text, ui

# The panels are opaque, as a shop window is: the town must not show through.
PANEL = "#1c2140FF"
PROMPT = "#101428FF"
GOLD = "#FFD84A"
# The shop's stock, one name per buy slot (the catalogue is story_party.py's).
STOCK = ["Thuốc Hồi Máu", "Nước Tinh Thần", "Lông Phượng", "Gậy Tre", "Áo Vải", "Kiếm Đồng"]
ITEM_SLOTS = 12
EQUIPMENT_SLOTS = 8
INN_PRICE = 15
# What the keepers say as the player leaves ("//" names the speaker).
SHOP_FAREWELL = ["//Bác bán hàng", "Cảm ơn cháu nhé! Lần sau lại ghé."]
INN_FAREWELL = ["//Chủ quán trọ", "Lên đường cẩn thận nhé!"]
# Tab buttons start white (no list open); the open tab turns dark blue, its caption white.
TAB_CAPTION = "#223B54"


def label(id, value="", size=24, color="#FFFFFF", align="middleCenter", **extra):
    return text(value, size, color, align, id=id, raycastTarget=False, **extra)


def slot_list(name, prefix, slots, menu_id):
    buttons = []
    for i in range(slots):
        pos = (-145 + (i % 2) * 290, 170 - (i // 2) * 58)
        buttons.append(ui(f"{name} {i}", rect((280, 52), pos), [
            image("#FFFFFF", id=f"{prefix}-image-{i}"),
            # As in the game menu's windows: the slot under the keys' focus glows gold.
            {"type": "Button", "id": f"{prefix}-button-{i}", "targetGraphic": {"ref": f"{prefix}-image-{i}"},
             "colors": SLOT_COLOURS, "onClick": [call(f"{prefix}-slot-{i}", "Press")]},
            {"type": "ItemButton", "id": f"{prefix}-slot-{i}", "buttonImage": {"ref": f"{prefix}-image-{i}"},
             "amountText": {"ref": f"{prefix}-label-{i}"}, "buttonValue": i},
            {"type": "ReadHilightedButton", "buttonValue": i}],
            [ui("Label", stretch(), [label(f"{prefix}-label-{i}", size=22)])]))
    return ui(name + " List", rect((600, 360), (0, 40)), [], buttons, id=menu_id, active=False)


def detail_prompt(name, prefix, yes_method, no_method, prompt_id):
    return ui(name + " Prompt", rect((600, 230), (0, -250)), [image(PROMPT)], [
        ui("Name", rect((560, 40), (0, 80)), [label(prefix + "-name", size=28, color=GOLD, fontStyle="bold")]),
        ui("About", rect((560, 50), (0, 35)), [label(prefix + "-about", size=22, color="#E8E9FF")]),
        ui("Price", rect((560, 40), (0, -10)), [label(prefix + "-price", size=26)]),
        button(name + " Yes", "Đồng ý", rect((200, 60), (-110, -75)), [call("shop", yes_method)],
               color="#2E9D5B", label_size=26, sound="se_bt_ok", button_id=prefix + "-yes", gold_focus=True),
        button(name + " No", "Không", rect((200, 60), (110, -75)), [call("shop", no_method)],
               color="#6B6F8A", label_size=26, sound="se_bt_cancel", gold_focus=True)], id=prompt_id, active=False)


def message_line(id):
    return ui("Message Line", rect((560, 64), (0, 440)), [image("#000000CC")], [
        ui("Text", stretch(), [label(id + "-text", size=28)])], id=id + "-line", active=False)


def shop_screen():
    tabs = [("Buy Tab", "Mua", "OpenBuyMenu", -200, "buy-tab"), ("Sell Tab", "Bán đồ", "OpenSellMenu", 0, "sell-tab"),
            ("Sell Equip Tab", "Bán trang bị", "OpenSellEquipItemsMenu", 200, "sell-equip-tab")]
    menu = ui("Shop Menu", rect((620, 900), (0, 0)), [image(PANEL)], [
        ui("Title", rect((300, 60), (-140, 400)), [text("Cửa hàng", 40, GOLD, fontStyle="bold",
                                                        raycastTarget=False)]),
        ui("Gold", rect((200, 50), (190, 400)), [label("shop-gold", size=30, color=GOLD, align="middleRight")]),
        *[button(name, caption, rect((196, 64), (x, 320)), [call("shop", method)], color="#FFFFFF",
                 label_size=22, label_color=TAB_CAPTION, sound="se_bt", button_id=tab_id)
          for name, caption, method, x, tab_id in tabs],
        slot_list("Buy", "buy", len(STOCK), "buy-menu"),
        slot_list("Sell", "sell", ITEM_SLOTS, "sell-menu"),
        slot_list("Sell Equip", "sell-equip", EQUIPMENT_SLOTS, "sell-equip-menu"),
        detail_prompt("Buy", "buy", "BuyItem", "CloseBuyPrompt", "buy-prompt"),
        detail_prompt("Sell", "sell", "SellItem", "CloseSellPromt", "sell-prompt"),
        detail_prompt("Sell Equip", "sell-equip", "SellItem", "CloseSellPromt", "sell-equip-prompt"),
        button("Shop Exit", "Rời đi", rect((220, 64), (0, -410)), [call("shop", "CloseShop")], color="#B7484B",
               label_size=26, sound="se_bt_cancel")], id="shop-menu", active=False)

    def refs(prefix, count, kind):
        return [{"ref": f"{prefix}-{kind}-{i}"} for i in range(count)]

    shop = {"type": "Shop", "id": "shop", "shopMenu": {"ref": "shop-menu"}, "buyMenu": {"ref": "buy-menu"},
            "sellMenu": {"ref": "sell-menu"}, "sellEquipItemsMenu": {"ref": "sell-equip-menu"},
            "buyPrompt": {"ref": "buy-prompt"}, "sellPrompt": {"ref": "sell-prompt"},
            "sellEquipItemsPrompt": {"ref": "sell-equip-prompt"}, "goldText": {"ref": "shop-gold"},
            "buyItemButtons": refs("buy", len(STOCK), "button"), "buyItemLabels": refs("buy", len(STOCK), "label"),
            "sellItemButtons": refs("sell", ITEM_SLOTS, "button"), "sellItemLabels": refs("sell", ITEM_SLOTS, "label"),
            "sellEquipItemButtons": refs("sell-equip", EQUIPMENT_SLOTS, "button"),
            "sellEquipItemLabels": refs("sell-equip", EQUIPMENT_SLOTS, "label"),
            "buyItemButton": {"ref": "buy-yes"}, "yesButtonBuy": {"ref": "buy-yes"},
            "yesButtonSell": {"ref": "sell-yes"}, "yesButtonSellEqipItem": {"ref": "sell-equip-yes"},
            "buyItemName": {"ref": "buy-name"}, "buyItemDescription": {"ref": "buy-about"},
            "buyItemPrice": {"ref": "buy-price"}, "sellItemName": {"ref": "sell-name"},
            "sellItemDescription": {"ref": "sell-about"}, "sellItemPrice": {"ref": "sell-price"},
            "sellEquipItemName": {"ref": "sell-equip-name"}, "sellEquipItemDescription": {"ref": "sell-equip-about"},
            "sellEquipItemPrice": {"ref": "sell-equip-price"}, "messageLine": {"ref": "shop-message"},
            "itemsForSale": STOCK, "sayGoodBye": SHOP_FAREWELL, "buyButton": {"ref": "buy-tab"},
            "sellItemButton": {"ref": "sell-tab"}, "sellEquipItemButton": {"ref": "sell-equip-tab"}}
    message = {"type": "MessageLine", "id": "shop-message", "line": {"ref": "shop-line"},
               "promptText": {"ref": "shop-text"}}
    return canvas("Shop", [shop, message], [ui("SafeArea", stretch(), [], [menu, message_line("shop")])],
                  sorting_order=880)


def inn_screen():
    menu = ui("Inn Menu", rect((560, 420), (0, 0)), [image(PANEL)], [
        ui("Title", rect((300, 60), (-100, 160)), [text("Quán trọ", 40, GOLD, fontStyle="bold",
                                                        raycastTarget=False)]),
        ui("Gold", rect((180, 50), (170, 160)), [label("inn-gold", size=30, color=GOLD, align="middleRight")]),
        ui("Offer", rect((500, 60), (0, 80)), [text(f"Nghỉ một đêm: {INN_PRICE}g", 28, "#FFFFFF",
                                                    raycastTarget=False)]),
        button("Stay", "Nghỉ lại", rect((220, 70), (-120, 0)), [call("inn", "OpenInnPrompt")], color="#2E9D5B",
               label_size=28, sound="se_bt"),
        button("Inn Exit", "Rời đi", rect((220, 70), (120, 0)), [call("inn", "CloseInn")], color="#B7484B",
               label_size=28, sound="se_bt_cancel"),
        ui("Stay Prompt", rect((520, 140), (0, -130)), [image(PROMPT)], [
            ui("Question", rect((500, 50), (0, 35)), [label("inn-question", size=26)]),
            button("Stay Yes", "Có", rect((180, 56), (-100, -35)), [call("inn", "Stay")], color="#2E9D5B",
                   label_size=26, sound="se_bt_ok"),
            button("Stay No", "Không", rect((180, 56), (100, -35)), [call("inn", "CloseInnPrompt")],
                   color="#6B6F8A", label_size=26, sound="se_bt_cancel")], id="inn-prompt", active=False)],
        id="inn-menu", active=False)
    inn = {"type": "Inn", "id": "inn", "innMenu": {"ref": "inn-menu"}, "innPrompt": {"ref": "inn-prompt"},
           "goldText": {"ref": "inn-gold"}, "innPromtText": {"ref": "inn-question"},
           "messageLine": {"ref": "inn-message"}, "innPrice": INN_PRICE, "sayGoodBye": INN_FAREWELL}
    message = {"type": "MessageLine", "id": "inn-message", "line": {"ref": "inn-line"},
               "promptText": {"ref": "inn-text"}}
    return canvas("Inn", [inn, message], [ui("SafeArea", stretch(), [], [menu, message_line("inn")])],
                  sorting_order=880)
