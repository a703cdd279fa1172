#!/usr/bin/env python3
"""Writes the interface templates under assets/ui/ (the in-game panel, the overlays
of the level loop and the coin bursts), the shared values under assets/data/values/ and
the overlays' references to the sounds of tools/gen_audio.py. Run `python3 tools/uigen/generate.py` after editing it; the
generated templates are committed.

Positions are canvas units of the portrait reference screen (540 x 960); a panel
covers the whole canvas, and its elements anchor to an edge or the centre.
"""
import json
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import panel_buttons  # noqa: E402
import bonus_screens  # noqa: E402
import build_screens  # noqa: E402
import counter_screens  # noqa: E402
import tutorial_overlays  # noqa: E402

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
OUT = ROOT / "assets" / "ui"

INK = [0.33, 0.24, 0.18, 1]
WHITE = [1, 1, 1, 1]
GREEN = [0.38, 0.8, 0.42, 1]
BLUE = [0.35, 0.62, 0.92, 1]
ORANGE = [0.98, 0.66, 0.3, 1]
GREY = [0.7, 0.72, 0.76, 1]
GOLD = [1, 0.82, 0.25, 1]
GOLD_RIM = [0.85, 0.58, 0.1, 1]
RED = [0.9, 0.3, 0.28, 1]
PANEL_COLOURS = {"blue": BLUE, "orange": ORANGE, "red": RED, "white": WHITE, "gold": GOLD}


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
           "components": [rect(anchor, pos, size), image, {"type": "UiButton"},
                          {"type": "ZarelButton", "tapSfx": "@data/audio/sfx/ButtonTap"}],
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
    # Up in the sky, under the coin counter: the build area's slots below take taps.
    out = button("NoAdsBtn", "No ads", ORANGE, anchor=(0, 1), pos=(16, -214), size=(150, 64))
    out["components"][0]["pivot"] = [0, 1]
    out["children"][0]["components"][1]["fontSize"] = 28
    out["components"] += [{"type": "ProductButton", "product": "com.nubogames.purchases.default.noads"},
                          {"type": "NoAdsPurchaseButton"}]
    return out


def coins_for_rv():
    """Coins for a rewarded video; the label is written by the component ("+100")."""
    video = button("VideoBtn", "+coins", BLUE, anchor=(0, 1), pos=(16, -290), size=(150, 64))
    video["components"][0]["pivot"] = [0, 1]
    video["children"][0]["components"][1]["fontSize"] = 28
    return {"name": "CoinsForRv", "components": [rect(stretch=True), {"type": "CoinsForRv",
                                                                      "rvPlacementId": "CoinsForRv"}],
            "children": [video]}


def coin_burst(name, duration, direction, spread, speed, max_coins, lifetime=2.5):
    """A burst template of flying coins (its element only marks where it starts)."""
    return {"name": name, "components": [rect(size=(10, 10)),
                                         {"type": "CoinBurst", "duration": duration, "directionDegrees": direction,
                                          "spreadDegrees": spread, "speedMin": speed[0], "speedMax": speed[1],
                                          "maxCoins": max_coins, "lifetime": lifetime, "coinSize": 30,
                                          "colour": GOLD, "rimColour": GOLD_RIM}]}


COIN_BURSTS = {
    "Coinsplosion": coin_burst("Coinsplosion", 0.45, 90, 70, (250, 550), 16),
    "CoinsplosionStream": coin_burst("CoinsplosionStream", 0.3, 90, 20, (150, 300), 8),
    "CoinsplosionWide": coin_burst("CoinsplosionWide", 0.6, 90, 180, (400, 800), 24),
}


def coin_counter(name, anchor, pos, pivot):
    """A coin counter: a pill with a coin and the number; coins fly into its target."""
    path = "#" + name
    return {"name": name,
            "components": [rect(anchor, pos, (150, 60), pivot=pivot),
                           {"type": "UiImage", "shape": "pill", "color": [0.2, 0.16, 0.12, 0.55],
                            "raycastTarget": False},
                           {"type": "CoinForceField", "strength": 2400, "growthPerSecond": 4},
                           {"type": "CoinCounter", "text": path + "/Count:UiText", "collider": path + "/Target:UiRect",
                            "forceField": path + ":CoinForceField",
                            "coinsplosion": "@ui/fx/Coinsplosion:CoinBurst",
                            "coinsplosionStream": "@ui/fx/CoinsplosionStream:CoinBurst",
                            "coinsplosionWide": "@ui/fx/CoinsplosionWide:CoinBurst"}],
            "children": [
                {"name": "Coin", "components": [rect((0, 0.5), (6, 0), (50, 50), pivot=(0, 0.5)),
                                                {"type": "UiImage", "shape": "circle", "color": GOLD_RIM,
                                                 "raycastTarget": False}],
                 "children": [{"name": "Face", "components": [rect(size=(38, 38)),
                                                              {"type": "UiImage", "shape": "circle", "color": GOLD,
                                                               "gradient": 0.3, "raycastTarget": False}]}]},
                text("Count", "0", 30, WHITE, anchor=(0, 0.5), pos=(58, 0), size=(88, 56), pivot=(0, 0.5)),
                {"name": "Target", "components": [rect(stretch=True)]},
            ]}


def value_listener(kind, value, target, method):
    """A listener component that calls `method` of `target` on every write of `value`."""
    return {"type": kind, "value": value, "onValueChanged": {"calls": [{"target": target, "method": method}]}}


def circle(name, size, colour, pos=(0, 0), anchor=(0.5, 0.5), children=None, gradient=0.0, active=True):
    out = {"name": name, "components": [rect(anchor, pos, (size, size)),
                                        {"type": "UiImage", "shape": "circle", "color": colour, "gradient": gradient,
                                         "raycastTarget": False}]}
    if children:
        out["children"] = children
    if not active:
        out["active"] = False
    return out


def world_progress():
    """Ten slots for the levels of the stretch, then the key they win."""
    pitch = 36
    slots = []
    for i in range(10):
        path = "#WorldProgress/Slot%d" % i
        slots.append({"name": "Slot%d" % i,
                      "components": [rect((0, 0.5), (i * pitch + 4, 0), (26, 26), pivot=(0, 0.5)),
                                     {"type": "UiImage", "shape": "circle", "color": [1, 1, 1, 0.6],
                                      "raycastTarget": False},
                                     {"type": "WorldProgressSlot", "image": path + ":UiImage",
                                      "check": path + "/Check"}],
                      "children": [circle("Check", 10, WHITE, active=False)]})
    key = {"name": "Prize", "components": [rect((0, 0.5), (10 * pitch + 10, 0), (44, 44), pivot=(0, 0.5)),
                                           {"type": "UiImage", "shape": "circle", "color": GOLD_RIM,
                                            "raycastTarget": False},
                                           {"type": "ingameWorldProgressPrize", "key": "#WorldProgress/Prize/Key:Transform"}],
           "children": [circle("Key", 30, GOLD, gradient=0.3, children=[
               {"name": "Bit", "components": [rect((0.5, 0.5), (0, -2), (6, 16)),
                                              {"type": "UiImage", "shape": "rect", "color": GOLD_RIM,
                                               "raycastTarget": False}]},
               circle("Bow", 12, GOLD_RIM, pos=(0, 6))])]}
    # The prize's place stays marked while the prize itself is hidden (while a box is opened).
    socket = {"name": "PrizeSocket", "components": [rect((0, 0.5), (10 * pitch + 10, 0), (44, 44), pivot=(0, 0.5)),
                                                    {"type": "UiImage", "shape": "circle", "color": [1, 1, 1, 0.35],
                                                     "raycastTarget": False}]}
    width = 10 * pitch + 60
    return {"name": "WorldProgress",
            "components": [rect((0.5, 1), (0, -112), (width, 48), pivot=(0.5, 0.5)),
                           {"type": "UiImage", "shape": "pill", "color": [0.2, 0.16, 0.12, 0.35],
                            "raycastTarget": False},
                           {"type": "IngameWorldProgress", "prize": "#WorldProgress/Prize:ingameWorldProgressPrize"}],
            "children": slots + [socket, key]}


def box_progress():
    return {"name": "BoxProgress",
            "components": [rect((0.5, 1), (0, -160), (320, 26)),
                           {"type": "UiImage", "shape": "pill", "color": [0.2, 0.16, 0.12, 0.35],
                            "raycastTarget": False},
                           {"type": "IngameBoxProgress", "barFill": "#BoxProgress/Fill:UiImage"},
                           value_listener("FloatValueListener", "@data/values/boxProgress", "#BoxProgress:IngameBoxProgress",
                                          "OnProgressUpdated")],
            "children": [{"name": "Fill", "components": [
                {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-8, -8]},
                {"type": "UiImage", "shape": "pill", "color": GREEN, "gradient": 0.2, "fillMethod": "horizontal",
                 "fillAmount": 0, "raycastTarget": False}]}]}


def token_counter():
    """Three token places; a place shows its token while the save holds that many."""
    places = []
    for i in range(3):
        token = circle("Token", 30, ORANGE, gradient=0.3, children=[circle("Star", 12, WHITE)])
        places.append({"name": "Place%d" % i, "components": [rect((0, 0.5), (6 + i * 40, 0), (34, 34), pivot=(0, 0.5)),
                                                            {"type": "UiImage", "shape": "circle",
                                                             "color": [1, 1, 1, 0.45], "raycastTarget": False}],
                       "children": [token]})
    return {"name": "TokenCounter",
            "components": [rect((1, 1), (-16, -172), (132, 44), pivot=(1, 0.5)),
                           {"type": "UiImage", "shape": "pill", "color": [0.2, 0.16, 0.12, 0.35],
                            "raycastTarget": False},
                           {"type": "TokenCounter",
                            "tokens": ["#TokenCounter/Place%d/Token" % i for i in range(3)]}],
            "children": places}


def move_counter():
    body = {"name": "Body", "components": [rect(stretch=True),
                                           {"type": "UiImage", "shape": "pill", "color": [0.2, 0.16, 0.12, 0.55],
                                            "raycastTarget": False}],
            "children": [text("Count", "0", 30, WHITE, anchor=(0, 0.5), pos=(14, 0), size=(44, 44), pivot=(0, 0.5)),
                         text("Label", "moves", 22, WHITE, anchor=(0, 0.5), pos=(58, 0), size=(70, 40),
                              pivot=(0, 0.5))]}
    return {"name": "MoveCounter",
            "components": [rect((0, 0), (16, 24), (136, 46), pivot=(0, 0)),
                           {"type": "MoveCounter", "count": "#MoveCounter/Body/Count:UiText",
                            "body": "#MoveCounter/Body"},
                           value_listener("IntValueListener", "@data/values/movesLeft", "#MoveCounter:MoveCounter",
                                          "SetCount")],
            "children": [body]}


def hint(name, label, font, pos, size=(460, 64), active=True):
    """A hint: white words on a dark pill, readable on cardboard, foam and sky alike.
    Hints stand in the sky between the progress and the box: clear of the box being
    tapped and of the bottom row, where the buttons of the loop appear."""
    out = ribbon(name, label, font, pos, size, anchor=(0.5, 1))
    out["components"][0]["pivot"] = [0.5, 1]
    if not active:
        out["active"] = False
    return out


def finger():
    """The tap hint's finger: the Finger rect's pivot (its top) is the point to tap; its
    Picture, a fingertip seen from above with a ring where it presses, taps in place."""
    path = "#PuzzleSubPanel/Tutorials/TapTutorial"
    skin = [1, 0.86, 0.72, 1]
    ring = {"name": "Ring", "components": [rect((0.5, 1), (0, 0), (76, 76)),
                                           {"type": "UiImage", "shape": "circle", "color": [1, 1, 1, 0.7],
                                            "raycastTarget": False},
                                           {"type": "UiShadow", "effectColor": [0.3, 0.18, 0.1, 0.35],
                                            "effectDistance": [0, -3]}]}
    # A dark rim keeps the pale finger clear on cardboard, foam and sky.
    rim = {"name": "Rim", "components": [rect((0.5, 1), (0, 11), (56, 116), pivot=(0.5, 1)),
                                         {"type": "UiImage", "shape": "pill", "color": [0.36, 0.22, 0.14, 0.9],
                                          "raycastTarget": False}]}
    tip = {"name": "Tip", "components": [rect((0.5, 1), (0, 8), (48, 110), pivot=(0.5, 1)),
                                         {"type": "UiImage", "shape": "pill", "color": skin, "raycastTarget": False},
                                         {"type": "UiShadow", "effectColor": [0, 0, 0, 0.4],
                                          "effectDistance": [3, -5]}],
           "children": [{"name": "Nail", "components": [rect((0.5, 1), (0, -8), (30, 34), pivot=(0.5, 1)),
                                                        {"type": "UiImage", "shape": "pill", "color": [1, 0.95, 0.92, 1],
                                                         "raycastTarget": False}]}]}
    picture = {"name": "Picture", "components": [rect((0.5, 1), (0, 0), (76, 120), pivot=(0.5, 1))],
               "children": [rim, tip]}
    return {"name": "TapTutorial", "components": [rect(stretch=True),
                                                  {"type": "IngameTapTutorial", "finger": path + "/Finger:UiRect",
                                                   "picture": path + "/Finger/Picture:UiRect"}],
            "children": [{"name": "Finger",
                          "components": [rect((0.5, 0.5), (0, 0), (76, 120), pivot=(0.5, 1))],
                          "children": [ring, picture]}]}


def rotate_hint():
    out = hint("RotateTutorial", "Swipe sideways to turn the box", 28, (0, HINT_ROW + HINT_PITCH))
    out["components"].append({"type": "IngameRotateTutorial"})
    return out


def order_flow_button():
    out = button("OrderBtn", "Order boxes", BLUE, size=(236, 100), active=False)
    out["children"][0]["components"][1]["fontSize"] = 32
    return out


HINT_ROW = -204    # below the box progress (its bottom at -173)
HINT_PITCH = -80


def ingame_panel():
    tutorials = {"name": "Tutorials", "components": [rect(stretch=True)], "children": [
        finger(),
        rotate_hint(),
    ]}
    puzzle = panel("PuzzleSubPanel", [{"type": "PuzzleSubPanel", "tutorialHat": "#PuzzleSubPanel/Tutorials",
                                       "tapTutorial": "#PuzzleSubPanel/Tutorials/TapTutorial",
                                       "rotateTutorial": "#PuzzleSubPanel/Tutorials/RotateTutorial"},
                                      value_listener("GameStateListener", "@data/values/gameState",
                                                     "#PuzzleSubPanel:PuzzleSubPanel", "OnGameStateChanged"),
                                      value_listener("TapTutorialEventListener", "@data/values/showTutorial",
                                                     "#PuzzleSubPanel:PuzzleSubPanel", "OnShowTapTutorial"),
                                      value_listener("TapTutorialEventListener", "@data/values/hideTutorial",
                                                     "#PuzzleSubPanel:PuzzleSubPanel", "OnHideTapTutorial")],
                   [tutorials])
    build = panel("BuildSubPanel", [{"type": "BuildSubPanel",
                                     "openBtn": "#BuildSubPanel/OpenBtn:ZarelButton",
                                     "openOverBoxBtn": "#BuildSubPanel/OpenOverBoxBtn:ZarelButton",
                                     "orderBtn": "#BuildSubPanel/OrderBtn:ZarelButton",
                                     "nineSlotBtn": "#BuildSubPanel/NineSlotBtn:ZarelButton",
                                     "house": "#BuildSubPanel/House:BuildSubHouse",
                                     "challenge": "#BuildSubPanel/Challenge:BuildSubChallenge",
                                     "noAdsPurchaseButton": "#BuildSubPanel/NoAdsBtn:NoAdsPurchaseButton",
                                     "autoBuild": "#BuildSubPanel/AutoBuild:BuildSubAutoBuild"}], [
        button("OpenOverBoxBtn", None, None, anchor=(0.5, 0.5), pos=(0, 0), size=(200, 200), active=False,
               visible=False),
        # Narrow enough to leave the corners to the house and challenge buttons on the
        # narrow canvas of a tall phone (432 units wide).
        button("OpenBtn", "Open", GREEN, size=(236, 100), active=False),
        order_flow_button(),
        button("NineSlotBtn", "Play the machine", ORANGE, size=(380, 100), active=False),
        no_ads_button(),
        coins_for_rv(),
        panel_buttons.house_button(button, circle, text, PANEL_COLOURS),
        panel_buttons.challenge_button(button, PANEL_COLOURS),
        build_screens.auto_build_button(),
    ], active=False)
    # The backdrop of the counters fades into the sky: its blurred edges lie off the
    # screen at the top and sides, and its bottom edge melts over 90 units.
    soft = 90
    gradient = {"name": "TopGradient", "components": [
        rect((0.5, 1), (0, soft), (540, 170), pivot=(0.5, 1)),
        {"type": "UiImage", "color": [0.8, 0.9, 0.99, 1], "gradient": 0.25, "softness": soft,
         "raycastTarget": False}]}
    gradient["components"][0]["anchorMin"] = [0, 1]
    gradient["components"][0]["anchorMax"] = [1, 1]
    gradient["components"][0]["sizeDelta"] = [2 * soft, 170 + soft]
    level = text("LevelNumber", "level 1", 34, anchor=(0.5, 1), pos=(0, -20), size=(140, 52))
    level["components"].append({"type": "IngameLevelNumber", "lvlText": "#LevelNumber:UiText"})
    coins = coin_counter("CoinCounter", (0, 1), (12, -16), (0, 1))
    options = button("OptionsBtn", "...", GREY, anchor=(1, 1), pos=(-12, -16), size=(70, 60))
    options["components"][0]["pivot"] = [1, 1]
    return panel("IngamePanel", [{"type": "IngamePanel", "coinCounter": "#CoinCounter:CoinCounter",
                                  "optionsBtn": "#OptionsBtn:ZarelButton",
                                  "levelNumber": "#LevelNumber:IngameLevelNumber",
                                  "boxProgress": "#BoxProgress:IngameBoxProgress",
                                  "worldProgress": "#WorldProgress:IngameWorldProgress",
                                  "tokenCounter": "#TokenCounter:TokenCounter",
                                  "moveCounter": "#MoveCounter:MoveCounter",
                                  "topGradient": "#TopGradient:UiImage"},
                                 value_listener("IntValueListener", "@data/values/moneyChanged", "#:IngamePanel",
                                                "OnMoneyChanged")] + build_screens.ingame_listeners(),
                 [gradient, level, world_progress(), box_progress(), token_counter(), move_counter(), puzzle, build,
                  coins, options])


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
    hint_box = hint("Hint", "Tap the box!", 40, (0, HINT_ROW), size=(400, 76))
    foam = hint("Foam", "The foam bursts after 3 taps", 26, (0, HINT_ROW + HINT_PITCH - 8), size=(400, 56))
    return panel("TutorialTapOverlay", [{"type": "TutorialTapOverlay"}], [hint_box, foam], active=False)


def ribbon(name, label, font, pos, size, anchor=(0.5, 1)):
    """A title on a dark pill, readable over any scene."""
    return {"name": name, "components": [rect(anchor, pos, size),
                                         {"type": "UiImage", "shape": "pill", "color": [0.16, 0.12, 0.1, 0.72],
                                          "raycastTarget": False}],
            "children": [text("Label", label, font, WHITE)]}


CLAIM_OFFER_ROW = 219  # the doubled and the timing offer, one above the plain claim


def timing_offer():
    """The timing game: an indicator swings over a bar of multipliers above its button."""
    zones = [("X2Left", -175, 50, ORANGE), ("X3Left", -100, 100, BLUE), ("X5", 0, 100, GREEN),
             ("X3Right", 100, 100, BLUE), ("X2Right", 175, 50, ORANGE)]
    bar = {"name": "Bar", "components": [rect((0.5, 1), (0, 34), (400, 36), pivot=(0.5, 0))],
           "children": [{"name": n, "components": [rect((0.5, 0.5), (x, 0), (w, 36)),
                                                   {"type": "UiImage", "shape": "rect", "color": c,
                                                    "raycastTarget": False}],
                         "children": [text("Label", {"X5": "x5", "X3Left": "x3", "X3Right": "x3"}.get(n, "x2"), 22,
                                           WHITE)]}
                        for n, x, w, c in zones] + [
               {"name": "Indicator", "components": [rect((0.5, 0.5), (0, 0), (10, 52)),
                                                    {"type": "UiImage", "shape": "pill", "color": WHITE,
                                                     "raycastTarget": False},
                                                    {"type": "UiShadow", "effectColor": [0, 0, 0, 0.4],
                                                     "effectDistance": [0, -3]}]}]}
    offer = button("ClaimTimingRvBtn", "Claim x?", ORANGE, pos=(0, CLAIM_OFFER_ROW), size=(340, 90), active=False)
    offer["children"].append(bar)
    return offer


def level_complete_overlay():
    # The freed part floats in the upper half of the screen (its picture reaches down to
    # about 470 units from the top, a tall part on any phone); the title and the counter
    # stand below it, the offers at the bottom above the banner.
    counter = coin_counter("CoinCounter", (0.5, 0.5), (0, -102), (0.5, 0.5))
    counter["components"][1]["color"] = [0.16, 0.12, 0.1, 0.72]
    return panel("LevelCompleteOverlay", [{"type": "LevelCompleteOverlay", "coinCounter": "#CoinCounter:CoinCounter",
                                           "claimBtn": "#ClaimBtn:ZarelButton",
                                           "claimRvBtn": "#ClaimRvBtn:ZarelButton",
                                           "claimTimingRvBtn": "#ClaimTimingRvBtn:ZarelButton",
                                           "timingIndicator": "#ClaimTimingRvBtn/Bar/Indicator:UiRect",
                                           "claimX2Sfx": "@data/audio/sfx/ClaimX2",
                                           "claimTimingSfx": "@data/audio/sfx/ClaimTiming"}],
                 [ribbon("Title", "Box opened!", 40, (0, -31), (380, 70), anchor=(0.5, 0.5)), counter,
                  button("ClaimRvBtn", "Claim x2", ORANGE, pos=(0, CLAIM_OFFER_ROW), size=(340, 90), active=False),
                  timing_offer(),
                  button("ClaimBtn", "Claim", GREEN, pos=(0, 119), size=(260, 90), active=False)],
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


# The shared values and event channels the game's objects write and the screens listen
# to, by asset name under data/values.
VALUES = {
    "gameState": "GameStateValue", "movesLeft": "IntValue", "boxProgress": "FloatValue",
    "boxCompleted": "BoolValue", "moneyChanged": "IntValue", "onFoldStarted": "BoxPartEvent",
    "onMove": "BoolValue", "ripTarget": "PositionAndRotationValue", "ripZoomIn": "FloatValue",
    "ripZoomOut": "FloatValue", "containerCamLookAt": "PositionAndRotationValue", "boxInput": "BoolValue",
    "showTutorial": "TapTutorialEvent", "hideTutorial": "TapTutorialEvent", "autoBuildOn": "BoolValue",
    "autoBuildOff": "BoolValue", "autoBuildOClosed": "BoolValue", "challengeUiOn": "BoolValue",
    "challengeUiClosed": "BoolValue", "nineSlotExit": "BoolValue", "challengeGoTo": "ChallengeValue",
    "positionAndRotation": "PositionAndRotationValue", "quaternionValue": "QuaternionValue",
    "autoBuildTapped": "ItemBuildSlotEvent", "buildSlotEvent": "ItemBuildSlotEvent",
    "challengeGoTo": "ChallengeValue", "itemCollect": "ItemEvent", "itemSell": "ItemEvent",
    "roomOpen": "RoomEvent",
}


def dump(tree):
    """Two-space JSON with every list of numbers on one line."""
    out = json.dumps(tree, indent=2)
    return re.sub(r"\[\s*(-?[\d.]+(?:,\s*-?[\d.]+)*)\s*\]",
                  lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", out)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    from orders import order_templates

    templates = {"IngamePanel": ingame_panel(), "RateOverlay": rate_overlay(),
                 "TutorialTapOverlay": tutorial_tap_overlay(), "ItemCompleteOverlay": build_screens.item_complete_overlay(),
                 "LevelCompleteOverlay": level_complete_overlay(), "BuildOverlay": build_overlay(),
                 "BuildSlotUi": build_slot_ui(), "OptionsOverlay": options_overlay(),
                 "AutoBuildOverlay": build_screens.auto_build_overlay()}
    shared = {"panel": panel, "backdrop": backdrop, "card": card, "text": text, "button": button, "circle": circle,
              "colours": {"gold": GOLD, "gold_rim": GOLD_RIM, "green": GREEN, "white": WHITE}}
    templates.update({"KeyOverlay": tutorial_overlays.key_overlay(shared),
                      "BoxCoinOverlay": tutorial_overlays.box_coin_overlay(shared),
                      "HandOverlay": tutorial_overlays.hand_overlay(shared)})
    templates.update(order_templates())
    templates.update({"fx/" + name: tree for name, tree in COIN_BURSTS.items()})
    templates.update(bonus_screens.templates(sys.modules[__name__]))
    templates.update(counter_screens.templates(sys.modules[__name__]))
    import house  # noqa: E402 (it builds on the helpers above)
    templates.update(house.templates())
    values = ROOT / "assets" / "data" / "values"
    values.mkdir(parents=True, exist_ok=True)
    for name, kind in VALUES.items():
        (values / (name + ".json")).write_text('{ "type": "%s" }\n' % kind)
    for name, tree in templates.items():
        (OUT / name).parent.mkdir(parents=True, exist_ok=True)
        (OUT / (name + ".json")).write_text(dump(tree) + "\n")


if __name__ == "__main__":
    main()
