"""The screens of item building: the item-complete overlay with its sell hat, and the
auto-build overlay. Built from the shared helpers of generate.py."""
import generate as g


def sell_timing_offer():
    """The sale's timing game: the level-complete overlay's bar, on the sell offer."""
    offer = g.timing_offer()
    offer["name"] = "SellTimingRvBtn"
    offer["children"][0]["components"][1]["text"] = "Sell x?"
    return offer


def sell_hat():
    hat = "#SellHat"
    value = g.ribbon("Value", "200", 34, (0, 432), (160, 56), anchor=(0.5, 0))
    value["children"][0]["components"][1]["color"] = g.GOLD
    return {"name": "SellHat", "active": False,
            "components": [g.rect(stretch=True),
                           {"type": "ItemCompleteSellHat", "sellBtn": hat + "/SellBtn:ZarelButton",
                            "sellRvBtn": hat + "/SellRvBtn:ZarelButton",
                            "sellTimingRvBtn": hat + "/SellTimingRvBtn:ZarelButton",
                            "valueText": hat + "/Value/Label:UiText",
                            "timingIndicator": hat + "/SellTimingRvBtn/Bar/Indicator:UiRect"}],
            "children": [value,
                         g.button("SellRvBtn", "Sell x2", g.ORANGE, pos=(0, 250), size=(340, 100), active=False),
                         sell_timing_offer(),
                         g.button("SellBtn", "Sell", g.GREEN, pos=(0, 110), size=(260, 90), active=False)]}


def item_complete_overlay():
    """The completed item floats in the middle; its rarity and room sticker above it."""
    rarity = g.ribbon("RarityTag", "Common", 30, (0, -250), (220, 56))
    rarity["active"] = False
    rarity["components"][1]["color"] = g.WHITE
    rarity["children"][0]["components"][1]["color"] = g.INK
    sticker = {"name": "Sticker", "active": False,
               "components": [g.rect((0.5, 1), (150, -236), (64, 64)),
                              {"type": "UiImage", "shape": "circle", "color": g.WHITE, "raycastTarget": False},
                              {"type": "UiShadow", "effectColor": [0, 0, 0, 0.3], "effectDistance": [0, -4]}]}
    return g.panel("ItemCompleteOverlay",
                   [{"type": "ItemCompleteOverlay", "sticker": "#Sticker:UiImage", "rarityTag": "#RarityTag",
                     "rarityText": "#RarityTag/Label:UiText", "sellHat": "#SellHat:ItemCompleteSellHat",
                     "collectHat": "#CollectHat", "collectBtn": "#CollectHat/CollectBtn:ZarelButton"}],
                   [g.ribbon("Title", "Item complete!", 44, (0, -150), (420, 84)), rarity, sticker, sell_hat(),
                    {"name": "CollectHat", "active": False, "components": [g.rect(stretch=True)],
                     "children": [g.button("CollectBtn", "Collect", g.GREEN)]}],
                   active=False)


def auto_build_button():
    """The build sub-panel's auto-build button, right of the flow buttons and below the
    build area: a wrench count, or a video sign."""
    out = g.button("AutoBuild", None, g.BLUE, anchor=(1, 0), pos=(-10, 135), size=(112, 70), active=False)
    out["components"].append({"type": "BuildSubAutoBuild", "rvIcon": "#BuildSubPanel/AutoBuild/RvIcon",
                              "countTxt": "#BuildSubPanel/AutoBuild/Count:UiText"})
    label = g.text("Label", "Build", 24, g.WHITE, anchor=(0, 0.5), pos=(10, 0), size=(60, 40), pivot=(0, 0.5))
    count = g.text("Count", "0", 32, g.GOLD, anchor=(1, 0.5), pos=(-8, 0), size=(36, 40), pivot=(1, 0.5))
    count["components"][1]["bold"] = True
    count["active"] = False
    video = g.circle("RvIcon", 36, g.ORANGE, pos=(-8, 0), anchor=(1, 0.5),
                     children=[g.text("Play", ">", 24, g.WHITE)])
    video["components"][0]["pivot"] = [1, 0.5]
    out["children"] = [label, count, video]
    return out


def auto_build_overlay():
    """The choice of a slot to build: a hint over the area and a way back."""
    close = g.button("CloseBtn", "Back", g.GREY, pos=(0, 130), size=(220, 80))
    close["components"].append({"type": "BuildSlotUiAction"})
    return g.panel("AutoBuildOverlay",
                   [{"type": "AutoBuildOverlay", "autoBuildOn": "@data/values/autoBuildOn",
                     "autoBuildOff": "@data/values/autoBuildOff",
                     "autoBuildOClosed": "@data/values/autoBuildOClosed",
                     "closeBtn": "#CloseBtn:BuildSlotUiAction"}],
                   [g.ribbon("Hint", "Tap an item to build it", 32, (0, -200), (440, 70)), close],
                   active=False)


def ingame_listeners():
    """The in-game panel steps aside while a slot is chosen for auto-build."""
    return [g.value_listener("BoolValueListener", "@data/values/autoBuildOn", "#:IngamePanel", "OnAutoBuildOn"),
            g.value_listener("BoolValueListener", "@data/values/autoBuildOClosed", "#:IngamePanel",
                             "OnAutoBuildClosed")]
