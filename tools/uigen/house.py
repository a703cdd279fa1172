"""The house view's interface: the house overlay (back buttons, the decoration shop, the
unlock-now control, a holder for the room labels), the room label template and the
new-room presentation.

Called by generate.py; positions are canvas units of the portrait reference screen."""
from generate import BLUE, GOLD, GOLD_RIM, GREEN, GREY, INK, ORANGE, WHITE, backdrop, button, panel, rect, text
from transitions import slide_in

DARK = [0.2, 0.16, 0.12, 0.55]
CARD = [1, 0.98, 0.95, 0.96]


def image(name, colour, shape="rect", size=(0, 0), pos=(0, 0), anchor=(0.5, 0.5), radius=None, children=None,
          active=True, raycast=False, stretch=False):
    img = {"type": "UiImage", "shape": shape, "color": colour, "raycastTarget": raycast}
    if radius is not None:
        img["cornerRadius"] = radius
    out = {"name": name, "components": [rect(stretch=True) if stretch else rect(anchor, pos, size), img]}
    if children:
        out["children"] = children
    if not active:
        out["active"] = False
    return out


def small_button(name, label, colour, pos, size, active=True, font=26):
    out = button(name, label, colour, anchor=(0.5, 0.5), pos=pos, size=size, active=active)
    if label:
        out["children"][0]["components"][1]["fontSize"] = font
    return out


def padlock(pos, scale=1.0):
    return image("Padlock", [0, 0, 0, 0], size=(40 * scale, 44 * scale), pos=pos, children=[
        image("Shackle", GREY, "pill", (24 * scale, 30 * scale), (0, 10 * scale)),
        image("ShackleHole", [0.3, 0.3, 0.32, 1], "pill", (12 * scale, 20 * scale), (0, 10 * scale)),
        image("Body", GOLD, "rect", (36 * scale, 26 * scale), (0, -8 * scale), radius=6 * scale),
    ])


def decoration_option(index):
    """One style: its swatch (tap to use), a check while in use, a padlock and the
    coins price while not yet bought."""
    name = f"Option{index}"
    path = f"#RoomDecorationShop/Card/{name}"
    swatch = {"name": "UseBtn", "components": [rect((0.5, 1), (0, -8), (124, 110), pivot=(0.5, 1)),
                                               {"type": "UiImage", "shape": "rect", "cornerRadius": 18,
                                                "color": WHITE},
                                               {"type": "UiShadow", "effectColor": [0.1, 0.1, 0.1, 0.3],
                                                "effectDistance": [0, -5]},
                                               {"type": "UiButton"}, {"type": "ZarelButton"}],
              "children": [image("Sample", WHITE, "rect", (112, 98), radius=14),
                           image("Floor", [0, 0, 0, 0.12], "rect", (112, 26), (0, -36), radius=8)]}
    selected = image("Selected", GREEN, "circle", (40, 40), (50, -10), anchor=(0.5, 1),
                     children=[image("Dot", WHITE, "circle", (16, 16))])
    locked = image("Locked", [0.15, 0.15, 0.18, 0.45], "rect", (112, 98), (0, -57), anchor=(0.5, 1), radius=14,
                   children=[padlock((0, 0), 1.1)])
    coins = small_button("CoinsBtn", None, ORANGE, (0, -70), (124, 56))
    coins["children"] = [image("Coin", GOLD_RIM, "circle", (30, 30), (-34, 0), children=[
        image("Face", GOLD, "circle", (22, 22))]),
        text("Price", "500", 26, WHITE, anchor=(0.5, 0.5), pos=(14, 0), size=(70, 40))]
    video = small_button("RvBtn", "Video", BLUE, (0, -70), (124, 56), active=False)
    option = {"type": "RoomDecorationShopOption", "useButton": f"{path}/UseBtn:ZarelButton",
              "sample": f"{path}/UseBtn/Sample:UiImage", "selected": f"{path}/Selected", "locked": f"{path}/Locked"}
    children = [swatch, locked, selected]
    if index > 0:  # the first style is free: nothing to buy
        option.update({"coinsUnlockButton": f"{path}/CoinsBtn:ZarelButton",
                       "coinsPriceText": f"{path}/CoinsBtn/Price:UiText", "rvUnlockButton": f"{path}/RvBtn:ZarelButton"})
        children += [coins, video]
    return {"name": name, "components": [rect((0.5, 0.5), ((index - 1) * 150, -12), (140, 190)), option],
            "children": children}


def decoration_shop():
    card = {"name": "Card", "components": [rect((0.5, 0.5), (0, 0), (480, 270)),
                                           {"type": "UiImage", "shape": "rect", "cornerRadius": 30, "color": CARD}],
            "children": [text("Title", "Decorate", 30, INK, anchor=(0.5, 1), pos=(0, -10), size=(300, 44),
                              pivot=(0.5, 1))] + [decoration_option(i) for i in range(3)]}
    slide_in(card, (0, -330))  # rises from below the screen each time it opens
    return {"name": "RoomDecorationShop", "active": False,
            "components": [rect((0.5, 0), (0, 36), (480, 270), pivot=(0.5, 0)),
                           {"type": "RoomDecorationShop",
                            **{f"option{i}": f"#RoomDecorationShop/Card/Option{i}:RoomDecorationShopOption"
                               for i in range(3)}}],
            "children": [card]}


def back_button(name):
    out = button(name, "Back", GREEN, anchor=(0, 1), pos=(16, -96), size=(160, 70), active=False)
    out["components"][0]["pivot"] = [0, 1]
    out["children"][0]["components"][1]["fontSize"] = 32
    return out


def house_overlay():
    simple = {"name": "SimpleUi", "components": [rect(stretch=True)], "children": [back_button("BackSimpleBtn")]}
    advanced = {"name": "AdvancedUi", "components": [rect(stretch=True)], "active": False, "children": [
        back_button("BackAdvBtn"),
        image("TitleBg", DARK, "pill", (190, 56), (0, -46), anchor=(0.5, 1), children=[
            text("Title", "My house", 28, WHITE)])]}
    unlock = {"name": "RoomUnlockNow", "active": False,
              "components": [rect((0.5, 0), (0, 120), (300, 100)),
                             {"type": "RoomUnlockNow", "button": "#RoomUnlockNow/UnlockBtn:ZarelButton",
                              "roomOpen": "@data/values/roomOpen"}],
              "children": [button("UnlockBtn", "Open now", BLUE, anchor=(0.5, 0.5), pos=(0, 0), size=(300, 100))]}
    return panel("HouseOverlay", [{"type": "HouseOverlay", "advancedUi": "#AdvancedUi",
                                   "backAdvBtn": "#AdvancedUi/BackAdvBtn:ZarelButton",
                                   "roomUiFab": "@ui/RoomUi:RoomUi",
                                   "roomUnlockNow": "#RoomUnlockNow:RoomUnlockNow",
                                   "simpleUi": "#SimpleUi",
                                   "backSimpleBtn": "#SimpleUi/BackSimpleBtn:ZarelButton",
                                   "labels": "#Labels:Transform"}],
                 [{"name": "Labels", "components": [rect(stretch=True)]}, simple, advanced, decoration_shop(),
                  unlock], active=False)


def room_ui():
    """A room's label: title, sticker and share of items for an open room, the opening
    level under a padlock for a locked one."""
    info = {"name": "InfoHat", "components": [rect(stretch=True)], "children": [
        image("Sticker", WHITE, "circle", (52, 52), (-100, 0), children=[image("Shine", [1, 1, 1, 0.35], "circle",
                                                                            (20, 20), (-8, 9))]),
        text("Title", "Room", 28, WHITE, anchor=(0.5, 0.5), pos=(24, 14), size=(190, 36)),
        text("Percent", "0%", 26, WHITE, anchor=(0.5, 0.5), pos=(24, -18), size=(190, 32))]}
    locked = {"name": "LockedHat", "active": False, "components": [rect(stretch=True)], "children": [
        image("LockBg", [0.18, 0.18, 0.22, 0.9], "pill", (250, 84)),
        padlock((-78, 2), 1.2),
        text("LevelText", "Level 10", 32, WHITE, anchor=(0.5, 0.5), pos=(24, 0), size=(170, 44))]}
    background = {"name": "BackgroundHat", "components": [rect(stretch=True)], "children": [
        {"name": "Background", "components": [rect(stretch=True),
                                              {"type": "UiImage", "shape": "pill", "color": GREY,
                                               "raycastTarget": False},
                                              {"type": "UiShadow", "effectColor": [0, 0, 0, 0.3],
                                               "effectDistance": [0, -6]}]}]}
    info["children"].insert(0, background)
    return {"name": "RoomUi", "components": [rect((0.5, 0.5), (0, 0), (270, 84)),
                                             {"type": "RoomUi", "infoHat": "#InfoHat",
                                              "sticker": "#InfoHat/Sticker:UiImage",
                                              "percent": "#InfoHat/Percent:UiText",
                                              "title": "#InfoHat/Title:UiText",
                                              "backgroundHat": "#InfoHat/BackgroundHat",
                                              "lockedHat": "#LockedHat",
                                              "lockedText": "#LockedHat/LevelText:UiText"}],
            "children": [info, locked]}


def new_room_overlay():
    """A card with the room's title over an empty copy of the room (made under RoomHat)
    and the continue button."""
    room_hat = {"name": "RoomHat", "components": [rect((0.5, 0.5), (0, 20), (0, 0))]}
    card = {"name": "Card", "components": [rect((0.5, 0.5), (0, 0), (480, 560)),
                                           {"type": "UiImage", "shape": "rect", "cornerRadius": 36, "color": CARD}],
            "children": [text("Heading", "New room!", 40, INK, anchor=(0.5, 1), pos=(0, -36), size=(420, 56),
                              pivot=(0.5, 1)),
                         text("RoomTitle", "Room", 32, INK, anchor=(0.5, 1), pos=(0, -96), size=(420, 44),
                              pivot=(0.5, 1)),
                         room_hat,
                         button("ContinueBtn", "Continue", GREEN, anchor=(0.5, 0), pos=(0, 40), size=(280, 96))]}
    return panel("NewRoomOverlay", [{"type": "NewRoomOverlay", "roomHat": "#Card/RoomHat:Transform",
                                     "roomTitle": "#Card/RoomTitle:UiText",
                                     "claimFxFab": "@prefabs/fx/ItemComplete",
                                     "itemDB": "@data/catalogue/ItemDB",
                                     "continueBtn": "#Card/ContinueBtn:ZarelButton"}],
                 [backdrop(), card], active=False)


def templates():
    return {"HouseOverlay": house_overlay(), "RoomUi": room_ui(), "NewRoomOverlay": new_room_overlay()}
