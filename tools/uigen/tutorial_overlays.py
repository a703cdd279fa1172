"""The small overlays of the tutorials: the key of ten levels, the coins of a box and the
hand for screen recordings. `generate.py` writes them with the other templates."""


def key_shape(h, pos):
    """A gold key lying on its side: a ring bow, a shaft and two teeth."""
    c = h["colours"]

    def bar(name, size, at):
        return {"name": name, "components": [
            {"type": "UiRect", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
             "anchoredPosition": list(at), "sizeDelta": list(size)},
            {"type": "UiImage", "shape": "rect", "cornerRadius": 4, "color": c["gold_rim"], "raycastTarget": False}]}

    bow = h["circle"]("Bow", 70, c["gold_rim"], pos=(-50, 0), children=[
        h["circle"]("Face", 52, c["gold"], gradient=0.3, children=[h["circle"]("Hole", 22, [1, 0.98, 0.95, 1])])])
    return {"name": "Key", "components": [
        {"type": "UiRect", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
         "anchoredPosition": list(pos), "sizeDelta": [170, 70]}],
        "children": [bar("Shaft", (110, 18), (22, 0)), bar("Tooth1", (14, 26), (62, -18)),
                     bar("Tooth2", (14, 18), (40, -14)), bow]}


def key_overlay(h):
    """h: the shared builders of generate.py (panel, backdrop, card, text, button, circle, colours)."""
    c = h["colours"]
    return h["panel"]("KeyOverlay", [{"type": "KeyOverlay", "useBtn": "#Card/UseBtn:ZarelButton"}],
                      [h["backdrop"](), h["card"]([
                          h["text"]("Title", "You won a key!", 38, anchor=(0.5, 1), pos=(0, -50), size=(420, 60),
                                    pivot=(0.5, 1)),
                          h["text"]("Hint", "It opens a new room", 28, anchor=(0.5, 1), pos=(0, -110), size=(420, 44),
                                    pivot=(0.5, 1)),
                          key_shape(h, (0, 0)),
                          h["button"]("UseBtn", "Use it", c["green"], pos=(0, 40), size=(260, 90))])],
                      active=False)


def box_coin_overlay(h):
    c = h["colours"]
    return h["panel"]("BoxCoinOverlay", [{"type": "BoxCoinOverlay", "collectBtn": "#Card/CollectBtn:ZarelButton",
                                          "amountTxt": "#Card/Amount:UiText"}],
                      [h["backdrop"](), h["card"]([
                          h["text"]("Title", "Coins in the box!", 38, anchor=(0.5, 1), pos=(0, -50), size=(420, 60),
                                    pivot=(0.5, 1)),
                          h["circle"]("Coin", 90, c["gold_rim"], pos=(0, 40),
                                      children=[h["circle"]("Face", 68, c["gold"], gradient=0.3)]),
                          h["text"]("Amount", "0", 44, anchor=(0.5, 0.5), pos=(0, -50), size=(300, 60)),
                          h["button"]("CollectBtn", "Collect", c["green"], pos=(0, 40), size=(260, 90))])],
                      active=False)


def hand_overlay(h):
    """The hand's tip (its pivot) is the pointer's point."""
    c = h["colours"]
    hand = h["circle"]("Hand", 64, [1, 0.86, 0.72, 0.9], children=[h["circle"]("Nail", 24, c["white"], pos=(0, 14))])
    hand["components"][0]["pivot"] = [0.5, 1]
    return h["panel"]("HandOverlay", [{"type": "HandOverlay", "hand": "#Hand:UiRect"}], [hand], active=False)
