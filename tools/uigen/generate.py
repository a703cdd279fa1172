#!/usr/bin/env python3
"""Writes the interface templates under assets/ui/ (the in-game panel and the overlays
of the level loop). Run `python3 tools/uigen/generate.py` after editing it; the
generated templates are committed.

Positions are canvas units of the portrait reference screen (540 x 960); a panel
covers the whole canvas, and its elements anchor to an edge or the centre.
"""
import json
import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
OUT = ROOT / "assets" / "ui"

INK = [0.33, 0.24, 0.18, 1]
WHITE = [1, 1, 1, 1]
GREEN = [0.38, 0.8, 0.42, 1]
BLUE = [0.35, 0.62, 0.92, 1]
ORANGE = [0.98, 0.66, 0.3, 1]
GREY = [0.7, 0.72, 0.76, 1]


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(0, 0), pivot=None, stretch=False):
    if stretch:
        return {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot or anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def text(name, label, font=30, colour=INK, **placement):
    return {"name": name, "components": [rect(**placement) if placement else rect(stretch=True),
                                         {"type": "UiText", "text": label, "fontSize": font, "color": colour}]}


def button(name, label, colour, anchor=(0.5, 0), pos=(0, 120), size=(300, 100), active=True, visible=True):
    image = {"type": "UiImage", "shape": "pill", "color": colour if visible else [1, 1, 1, 0], "gradient": 0.12}
    out = {"name": name,
           "components": [rect(anchor, pos, size), image, {"type": "UiButton"}, {"type": "ZarelButton"}],
           "children": [text("Label", label, 38, WHITE)] if label else []}
    if visible:
        out["components"].insert(2, {"type": "UiShadow", "effectColor": [0.1, 0.2, 0.3, 0.35],
                                     "effectDistance": [0, -8]})
    if not active:
        out["active"] = False
    return out


def backdrop():
    return {"name": "Backdrop", "components": [rect(stretch=True),
                                               {"type": "UiImage", "color": [0.08, 0.12, 0.2, 0.55]}]}


def card(children, size=(460, 420), pos=(0, 0)):
    return {"name": "Card",
            "components": [rect((0.5, 0.5), pos, size), {"type": "UiImage", "shape": "rect", "cornerRadius": 36,
                                                          "color": [1, 0.98, 0.95, 1]}],
            "children": children}


def panel(name, components, children, active=True):
    out = {"name": name, "components": [rect(stretch=True)] + components, "children": children}
    if not active:
        out["active"] = False
    return out


def no_ads_button():
    out = button("NoAdsBtn", "No ads", ORANGE, anchor=(1, 0), pos=(-20, 250), size=(170, 70))
    out["children"][0]["components"][1]["fontSize"] = 30
    out["components"] += [{"type": "ProductButton", "product": "com.nubogames.purchases.default.noads"},
                          {"type": "NoAdsPurchaseButton"}]
    return out


def coins_for_rv():
    """Coins for a rewarded video; the label is written by the component ("+100")."""
    video = button("VideoBtn", "+coins", BLUE, anchor=(0, 0), pos=(20, 250), size=(170, 70))
    video["children"][0]["components"][1]["fontSize"] = 30
    return {"name": "CoinsForRv", "components": [rect(stretch=True), {"type": "CoinsForRv",
                                                                      "rvPlacementId": "CoinsForRv"}],
            "children": [video]}


def ingame_panel():
    tutorials = {"name": "Tutorials", "components": [rect(stretch=True)], "children": [
        text("TapTutorial", "Tap a flap to fold it open", 28, anchor=(0.5, 0), pos=(0, 200), size=(480, 48)),
        text("RotateTutorial", "Swipe sideways to turn the box", 28, anchor=(0.5, 0), pos=(0, 150), size=(480, 48)),
    ]}
    puzzle = panel("PuzzleSubPanel", [{"type": "PuzzleSubPanel", "tutorialHat": "#PuzzleSubPanel/Tutorials",
                                       "tapTutorial": "#PuzzleSubPanel/Tutorials/TapTutorial",
                                       "rotateTutorial": "#PuzzleSubPanel/Tutorials/RotateTutorial"}], [tutorials])
    build = panel("BuildSubPanel", [{"type": "BuildSubPanel",
                                     "openBtn": "#BuildSubPanel/OpenBtn:ZarelButton",
                                     "openOverBoxBtn": "#BuildSubPanel/OpenOverBoxBtn:ZarelButton",
                                     "orderBtn": "#BuildSubPanel/OrderBtn:ZarelButton",
                                     "nineSlotBtn": "#BuildSubPanel/NineSlotBtn:ZarelButton"}], [
        button("OpenOverBoxBtn", None, None, anchor=(0.5, 0.5), pos=(0, 0), size=(200, 200), active=False,
               visible=False),
        button("OpenBtn", "Open", GREEN, active=False),
        button("OrderBtn", "Order boxes", BLUE, size=(340, 100), active=False),
        button("NineSlotBtn", "Play the machine", ORANGE, size=(380, 100), active=False),
        no_ads_button(),
        coins_for_rv(),
    ], active=False)
    gradient = {"name": "TopGradient", "components": [
        rect((0.5, 1), (0, 0), (540, 170), pivot=(0.5, 1)),
        {"type": "UiImage", "color": [0.8, 0.9, 0.99, 1], "gradient": 0.25, "raycastTarget": False}]}
    gradient["components"][0]["anchorMin"] = [0, 1]
    gradient["components"][0]["anchorMax"] = [1, 1]
    gradient["components"][0]["sizeDelta"] = [0, 170]
    level = text("LevelNumber", "Level 1", 40, anchor=(0.5, 1), pos=(0, -60), size=(300, 64))
    options = button("OptionsBtn", "...", GREY, anchor=(1, 1), pos=(-20, -50), size=(90, 70))
    options["components"].append({"type": "OptionsButton"})
    return panel("IngamePanel", [{"type": "IngamePanel", "levelNumber": "#LevelNumber:UiText",
                                  "topGradient": "#TopGradient:UiImage"}],
                 [gradient, level, options, puzzle, build])


def order_button(index):
    base = "#Card/Order%d" % index
    return {"name": "Order%d" % index,
            "components": [rect((0.5, 1), (0, -150 - 170 * index), (440, 150), pivot=(0.5, 1)),
                           {"type": "UiImage", "shape": "rect", "cornerRadius": 24, "color": [0.93, 0.9, 0.85, 1]},
                           {"type": "OrderButton", "title": base + "/Title:UiText",
                            "description": base + "/Description:UiText",
                            "priceText": base + "/PriceButton/Label:UiText",
                            "priceButton": base + "/PriceButton:ZarelButton",
                            "rvButton": base + "/RvButton:ZarelButton"}],
            "children": [
                text("Title", "Pack", 32, anchor=(0, 1), pos=(24, -20), size=(250, 44), pivot=(0, 1)),
                text("Description", "3 boxes", 22, anchor=(0, 1), pos=(24, -72), size=(250, 40), pivot=(0, 1)),
                button("PriceButton", "Free", GREEN, anchor=(1, 0.5), pos=(-20, 0), size=(150, 80)),
                button("RvButton", "Video", BLUE, anchor=(1, 0.5), pos=(-20, 0), size=(150, 80), active=False),
            ]}


def order_overlay():
    buttons = [order_button(i) for i in range(3)]
    for b in buttons:
        for pay in b["children"][2:]:
            pay["components"][0]["pivot"] = [1, 0.5]
    return panel("OrderOverlay", [{"type": "OrderOverlay", "orderManager": "@data/catalogue/OrderManager"}],
                 [backdrop(), card([text("ShopTitle", "Order boxes", 40, anchor=(0.5, 1), pos=(0, -40),
                                         size=(400, 60), pivot=(0.5, 1))] + buttons, size=(480, 700))],
                 active=False)


def rate_overlay():
    return panel("RateOverlay", [{"type": "RateOverlay", "laterBtn": "#Card/LaterBtn:ZarelButton",
                                  "rateNowBtn": "#Card/RateNowBtn:ZarelButton"}],
                 [backdrop(), card([text("Question", "Enjoying Boxwright?", 36, anchor=(0.5, 1), pos=(0, -60),
                                         size=(420, 60), pivot=(0.5, 1)),
                                    button("RateNowBtn", "Rate now", GREEN, pos=(0, 150), size=(300, 90)),
                                    button("LaterBtn", "Later", GREY, pos=(0, 40), size=(300, 90))])],
                 active=False)


def switch(name, label, setting, pos):
    """A labelled on/off switch over one saved setting: green while on, grey while off."""
    path = "#Card/%s/Switch" % name
    track = {"name": "Switch",
             "components": [rect((1, 0.5), (-10, 0), (130, 64), pivot=(1, 0.5)),
                            {"type": "UiImage", "shape": "pill", "color": GREY},
                            {"type": "UiToggle", "graphic": path + "/Fill:UiImage"}, {"type": setting}],
             "children": [{"name": "Fill", "components": [rect(stretch=True),
                                                          {"type": "UiImage", "shape": "pill", "color": GREEN,
                                                           "raycastTarget": False}]}]}
    return {"name": name, "components": [rect((0.5, 1), pos, (380, 70), pivot=(0.5, 1))],
            "children": [text("Label", label, 34, anchor=(0, 0.5), pos=(10, 0), size=(200, 60), pivot=(0, 0.5)),
                         track]}


def options_overlay():
    restore = button("RestoreBtn", "Restore purchases", BLUE, pos=(0, 250), size=(380, 90))
    restore["children"][0]["components"][1]["fontSize"] = 30
    restore["components"].append({"type": "NoAdsRestoreButton"})
    return panel("OptionsOverlay", [{"type": "OptionsOverlay",
                                     "iapRestoreButton": "#Card/RestoreBtn:NoAdsRestoreButton",
                                     "gdprButton": "#Card/PrivacyBtn:ZarelButton",
                                     "closeButton": "#Card/CloseBtn:ZarelButton"}],
                 [backdrop(), card([text("Title", "Options", 40, anchor=(0.5, 1), pos=(0, -40), size=(400, 60),
                                         pivot=(0.5, 1)),
                                    switch("Sound", "Sound", "SoundToggle", (0, -130)),
                                    switch("Haptics", "Haptics", "HapticToggle", (0, -220)),
                                    restore,
                                    button("PrivacyBtn", "Privacy", GREY, pos=(0, 145), size=(360, 90),
                                           active=False),
                                    button("CloseBtn", "Close", GREEN, pos=(0, 40), size=(260, 90))],
                                   size=(460, 640))],
                 active=False)


def tutorial_tap_overlay():
    return panel("TutorialTapOverlay", [{"type": "TutorialTapOverlay"}],
                 [text("Hint", "Tap the box!", 44, WHITE, anchor=(0.5, 0), pos=(0, 260), size=(480, 70))],
                 active=False)


def item_complete_overlay():
    return panel("ItemCompleteOverlay", [{"type": "ItemCompleteOverlay", "sellHat": "#SellHat",
                                          "collectHat": "#CollectHat",
                                          "sellBtn": "#SellHat/SellBtn:ZarelButton",
                                          "collectBtn": "#CollectHat/CollectBtn:ZarelButton"}],
                 [text("Title", "Item complete!", 48, WHITE, anchor=(0.5, 1), pos=(0, -160), size=(480, 80)),
                  {"name": "SellHat", "active": False, "components": [rect(stretch=True)],
                   "children": [button("SellBtn", "Sell", ORANGE)]},
                  {"name": "CollectHat", "active": False, "components": [rect(stretch=True)],
                   "children": [button("CollectBtn", "Collect", GREEN)]}],
                 active=False)


def challenge_overlay():
    return panel("ChallengeOverlay", [{"type": "ChallengeOverlay", "closeBtn": "#Card/CloseBtn:ZarelButton"}],
                 [backdrop(), card([text("Title", "Time challenges", 38, anchor=(0.5, 1), pos=(0, -50),
                                         size=(420, 60), pivot=(0.5, 1)),
                                    button("CloseBtn", "Close", GREY, pos=(0, 40), size=(260, 90))])],
                 active=False)


def nine_slot_overlay():
    return panel("NineSlotOverlay", [{"type": "NineSlotOverlay", "exitBtn": "#ExitBtn:ZarelButton",
                                      "nineSlotExit": "@data/values/nineSlotExit"}],
                 [button("ExitBtn", "Continue", GREEN, active=False)], active=False)


def level_complete_overlay():
    return panel("LevelCompleteOverlay", [{"type": "LevelCompleteOverlay", "claimBtn": "#ClaimBtn:ZarelButton"}],
                 [text("Title", "Box opened!", 48, WHITE, anchor=(0.5, 1), pos=(0, -180), size=(480, 80)),
                  button("ClaimBtn", "Claim", GREEN, active=False)],
                 active=False)


def slot_action(name, label, colour):
    out = button(name, label, colour, anchor=(0.5, 0.5), pos=(0, 0), size=(124, 52), active=False)
    out["components"].append({"type": "BuildSlotUiAction"})
    out["children"][0]["components"][1]["fontSize"] = 26
    return out


def build_slot_ui():
    """One build slot's group, placed by the game over the slot's centre."""
    badge = {"name": "Badge", "components": [
        rect((0.5, 0.5), (48, -30), (70, 34)),
        {"type": "UiImage", "shape": "pill", "color": [0, 0, 0, 1], "raycastTarget": False}],
        "children": [text("Text", "0/0", 24, WHITE)]}
    return {"name": "BuildSlotUi",
            "components": [rect((0.5, 0.5), (0, 0), (150, 110)),
                           {"type": "BuildSlotUi", "actionSell": "#SellBtn:BuildSlotUiAction",
                            "actionDiscard": "#DiscardBtn:BuildSlotUiAction",
                            "actionPlacePart": "#PlacePartBtn:BuildSlotUiAction",
                            "actionUnlock": "#UnlockBtn:BuildSlotUiAction", "unlockHat": "#UnlockHat",
                            "progressBg": "#Badge:UiImage", "progressText": "#Badge/Text:UiText"}],
            "children": [badge, slot_action("SellBtn", "Sell", ORANGE), slot_action("DiscardBtn", "Discard", GREY),
                         slot_action("PlacePartBtn", "Place", GREEN),
                         {"name": "UnlockHat", "active": False, "components": [rect(stretch=True)]},
                         slot_action("UnlockBtn", "Unlock", BLUE)]}


def build_overlay():
    full = {"name": "FullAreaHat", "active": False, "components": [rect(stretch=True)], "children": [
        text("Title", "No slot for this part", 34, INK, anchor=(0.5, 1), pos=(0, -200), size=(480, 56)),
        text("Hint", "Sell or unlock a slot", 26, INK, anchor=(0.5, 1), pos=(0, -250), size=(480, 44)),
        button("GiveUpBtn", "Let it go", GREY, size=(260, 90))]}
    full["children"][2]["components"].append({"type": "BuildSlotUiAction"})
    return panel("BuildOverlay", [{"type": "BuildOverlay", "slotUiFab": "@ui/BuildSlotUi:BuildSlotUi",
                                   "fullAreaHat": "#FullAreaHat",
                                   "giveUpBtn": "#FullAreaHat/GiveUpBtn:BuildSlotUiAction"}],
                 [full], active=False)


def dump(tree):
    """Two-space JSON with every list of numbers on one line."""
    out = json.dumps(tree, indent=2)
    return re.sub(r"\[\s*(-?[\d.]+(?:,\s*-?[\d.]+)*)\s*\]",
                  lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", out)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    templates = {"IngamePanel": ingame_panel(), "OrderOverlay": order_overlay(), "RateOverlay": rate_overlay(),
                 "TutorialTapOverlay": tutorial_tap_overlay(), "ItemCompleteOverlay": item_complete_overlay(),
                 "ChallengeOverlay": challenge_overlay(), "NineSlotOverlay": nine_slot_overlay(),
                 "LevelCompleteOverlay": level_complete_overlay(), "BuildOverlay": build_overlay(),
                 "BuildSlotUi": build_slot_ui(), "OptionsOverlay": options_overlay()}
    for name, tree in templates.items():
        (OUT / (name + ".json")).write_text(dump(tree) + "\n")


if __name__ == "__main__":
    main()
