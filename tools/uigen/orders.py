"""The order screens: the full order overlay with its two button templates (the full
one and the simple one of the other order setups) and the pop-up overlay.

A button's references are relative to the template that holds it: `prefix` is the path
of the button inside that template ("" for a button template of its own)."""
from generate import BLUE, GOLD, GREEN, GREY, INK, WHITE, backdrop, button, card, coins_for_rv, hint, panel, rect, text, value_listener

ORDER_SETUP_BUTTON = {"full": (480, 168), "simple": (480, 120)}
TEXT_WIDTH = 232
STAR_COUNT = 5
STAR_SIZE = 22
EMPTY_STAR = [0.82, 0.78, 0.72, 1]


def ref(prefix, path, kind=None):
    full = "#" + (prefix + "/" if prefix else "") + path
    return full + (":" + kind if kind else "")


def image(colour, shape="rect", radius=0, raycast=False):
    out = {"type": "UiImage", "shape": shape, "color": colour, "raycastTarget": raycast}
    if radius:
        out["cornerRadius"] = radius
    return out


def left(node):
    node["components"][1]["alignment"] = "middleLeft"
    return node


def rarity_tag(name, prefix, pos):
    base = (prefix + "/" if prefix else "") + "Content/" + name
    return {"name": name, "components": [rect((0, 1), pos, (108, 30), pivot=(0, 1)), image(GREY, "pill"),
                                         {"type": "OrderButtonRarityTag", "tagBody": "#%s:UiImage" % base,
                                          "tagTitle": "#%s/Title:UiText" % base}],
            "children": [text("Title", "Common", 20, WHITE)]}


def star(index, prefix):
    base = (prefix + "/" if prefix else "") + "Content/Stars/Star%d" % index
    half = STAR_SIZE // 2
    return {"name": "Star%d" % index,
            "components": [rect((0, 0.5), (index * (STAR_SIZE + 6), 0), (STAR_SIZE, STAR_SIZE), pivot=(0, 0.5)),
                           image(EMPTY_STAR, "circle"),
                           {"type": "OrderButtonStar", "left": "#%s/Left:UiImage" % base,
                            "right": "#%s/Right:UiImage" % base}],
            "children": [{"name": "Left", "components": [rect((0, 0.5), (0, 0), (half, STAR_SIZE), pivot=(0, 0.5)),
                                                         image(GOLD, "pill")]},
                         {"name": "Right", "components": [rect((1, 0.5), (0, 0), (half, STAR_SIZE), pivot=(1, 0.5)),
                                                          image(GOLD, "pill")]}]}


def stars(prefix, pos):
    return {"name": "Stars", "components": [rect((0, 1), pos, (STAR_COUNT * (STAR_SIZE + 6), STAR_SIZE), pivot=(0, 1)),
                                            {"type": "OrderButtonStars", "readDirection": 0}],
            "children": [star(i, prefix) for i in range(STAR_COUNT)]}


def container_icon(prefix, pos):
    base = (prefix + "/" if prefix else "") + "Content/DisplayHat"
    return {"name": "DisplayHat",
            "components": [rect((0, 0.5), pos, (84, 72), pivot=(0, 0.5)),
                           {"type": "OrderContainerIcon", "body": "#%s/Body:UiImage" % base,
                            "lid": "#%s/Lid:UiImage" % base, "sticker": "#%s/Sticker:UiImage" % base}],
            "children": [{"name": "Body", "components": [rect((0.5, 0), (0, 0), (76, 52), pivot=(0.5, 0)),
                                                         image([0.78, 0.62, 0.43, 1], "rect", 8)]},
                         {"name": "Lid", "components": [rect((0.5, 1), (0, 0), (84, 18), pivot=(0.5, 1)),
                                                        image([0.7, 0.54, 0.36, 1], "rect", 6)]},
                         {"name": "Sticker", "active": False,
                          "components": [rect((0.5, 0), (0, 14), (26, 26), pivot=(0.5, 0)), image(WHITE, "circle")]}]}


def pay_buttons():
    price = button("PriceButton", None, GREEN, anchor=(1, 0.5), pos=(-14, 0), size=(120, 72))
    price["components"][0]["pivot"] = [1, 0.5]
    price["children"] = [text("Free", "Free", 32, WHITE), text("Price", "0", 32, WHITE)]
    video = button("RvButton", "Watch", BLUE, anchor=(1, 0.5), pos=(-14, 0), size=(120, 72), active=False)
    video["components"][0]["pivot"] = [1, 0.5]
    video["children"][0]["components"][1]["fontSize"] = 30
    return [price, video]


def order_button(name, prefix, simple=False, pos=(0, -120)):
    """One order: its container, title and description, rarity tags and stars, and the pay buttons."""
    size = ORDER_SETUP_BUTTON["simple" if simple else "full"]
    content_children = [container_icon(prefix, (12, 0)),
                        left(text("Title", "Pack", 28, anchor=(0, 1), pos=(106, -12), size=(TEXT_WIDTH, 38),
                                  pivot=(0, 1))),
                        rarity_tag("RarityTagPrimary", prefix, (106, -56)),
                        rarity_tag("RarityTagSecondary", prefix, (220, -56))]
    component = {"type": "OrderButton", "title": ref(prefix, "Content/Title", "UiText"),
                 "rarityTagPrimary": ref(prefix, "Content/RarityTagPrimary", "OrderButtonRarityTag"),
                 "rarityTagSecondary": ref(prefix, "Content/RarityTagSecondary", "OrderButtonRarityTag"),
                 "priceButton": ref(prefix, "PriceButton", "ZarelButton"),
                 "rvButton": ref(prefix, "RvButton", "ZarelButton"),
                 "priceButtonFree": ref(prefix, "PriceButton/Free", "UiText"),
                 "priceButtonPrice": ref(prefix, "PriceButton/Price", "UiText"),
                 "content": ref(prefix, "Content"), "displayHat": ref(prefix, "Content/DisplayHat")}
    if not simple:
        content_children += [left(text("Description", "3 boxes", 19, anchor=(0, 1), pos=(106, -90),
                                       size=(TEXT_WIDTH, 28), pivot=(0, 1))),
                             stars(prefix, (106, -132))]
        component["description"] = ref(prefix, "Content/Description", "UiText")
        component["stars"] = ref(prefix, "Content/Stars", "OrderButtonStars")
    return {"name": name,
            "components": [rect((0.5, 1), pos, size, pivot=(0.5, 1)),
                           image([0.93, 0.9, 0.85, 1], "rect", 24, raycast=True), component,
                           value_listener("IntValueListener", "@data/values/moneyChanged",
                                          "#%s:OrderButton" % prefix, "OnMoneyChanged")],
            "children": [{"name": "Content", "active": False, "components": [rect(stretch=True)],
                          "children": content_children}] + pay_buttons()}


def order_overlay():
    close = button("CloseBtn", "X", GREY, anchor=(1, 1), pos=(-16, -16), size=(64, 64))
    close["components"][0]["pivot"] = [1, 1]
    close["children"][0]["components"][1]["fontSize"] = 32
    tutorials = [hint("OrderTutorial0", "Take the free pack", 28, (0, -120), active=False),
                 hint("OrderTutorial1", "Rare packs bring rare items", 28, (0, -120), active=False)]
    coins = coins_for_rv()
    coins["active"] = False
    return panel("OrderOverlay", [{"type": "OrderOverlay", "orderManager": "@data/catalogue/OrderManager",
                                   "shopTitle": "#Card/ShopTitle",
                                   "orderTutorials": ["#OrderTutorial0", "#OrderTutorial1"],
                                   "orderButtonFab": "@ui/OrderButton:OrderButton",
                                   "orderButtonSimpleFab": "@ui/OrderButtonSimple:OrderButton",
                                   "coinsForRvBtn": "#CoinsForRv", "closeBtn": "#Card/CloseBtn:ZarelButton"}],
                 [backdrop(), card([text("ShopTitle", "Order boxes", 40, anchor=(0.5, 1), pos=(0, -40),
                                         size=(400, 60), pivot=(0.5, 1)), close], size=(520, 670))]
                 + tutorials + [coins],
                 active=False)


def order_overlay_popup():
    buttons = [order_button("Order%d" % i, "Card/Order%d" % i, pos=(0, -120 - 184 * i)) for i in range(2)]
    close = button("CloseBtn", "No thanks, free pack", GREY, anchor=(0.5, 0), pos=(0, 30), size=(380, 76))
    close["children"][0]["components"][1]["fontSize"] = 28
    return panel("OrderOverlayPopUp", [{"type": "OrderOverlayPopUp", "orderManager": "@data/catalogue/OrderManager",
                                        "freeOrder": "@data/orders/FreeOrder", "epicOrder": "@data/orders/EpicOrder",
                                        "closeBtn": "#Card/CloseBtn:ZarelButton"}],
                 [backdrop(), card([text("Title", "Special offer", 40, INK, anchor=(0.5, 1), pos=(0, -40),
                                         size=(400, 60), pivot=(0.5, 1))] + buttons + [close], size=(520, 620))],
                 active=False)


def order_templates():
    return {"OrderOverlay": order_overlay(), "OrderOverlayPopUp": order_overlay_popup(),
            "OrderButton": order_button("OrderButton", ""), "OrderButtonSimple": order_button("OrderButton", "",
                                                                                              simple=True)}
