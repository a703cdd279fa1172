"""The screens of the counters that the loop itself never shows: the moves overlay, which
pays the spare moves of an opened box as coins, and a panel holding one coin counter.
Built with the shared helpers of generate.py (passed in as `ui`)."""


def move_overlay(ui):
    """The counter reads the moves through the overlay's own listener, bound here."""
    counter = ui.move_counter()
    counter["components"][0] = ui.rect((0.5, 0.5), (0, 60), (136, 46))
    counter["components"] = [c for c in counter["components"] if c["type"] != "IntValueListener"]
    counter["components"][1]["amountPerMove"] = "#MoveCounter/PerMove:UiText"
    counter["children"].append(ui.text("PerMove", "+0", 24, ui.WHITE, anchor=(0.5, 0), pos=(0, -34),
                                       size=(136, 32)))
    per_move = ui.ribbon("CoinsPerMoveLeft", "+0 a move", 28, (0, -120), (320, 56), anchor=(0.5, 0.5))
    return ui.panel("MoveOverlay", [
        {"type": "MoveOverlay", "claimBtn": "#ClaimBtn:ZarelButton", "counter": "#MoveCounter:MoveCounter",
         "coinsplosionCenter": "#MoveCounter:UiRect", "coinsPerMoveLeft": "#CoinsPerMoveLeft/Label:UiText",
         "economyManager": "@data/catalogue/EconomyManager"},
        ui.value_listener("IntValueListener", "@data/values/movesLeft", "#MoveCounter:MoveCounter", "SetCount")],
        [counter, per_move, ui.button("ClaimBtn", "Claim moves", ui.GREEN, pos=(0, 120), active=False)],
        active=False)


def coin_counter_panel(ui):
    return ui.panel("CoinCounterPanel", [{"type": "CoinCounterPanel", "counter": "#CoinCounter:CoinCounter"}],
                    [ui.coin_counter("CoinCounter", (0.5, 0.5), (0, 0), (0.5, 0.5))], active=False)


def templates(ui):
    return {"MoveOverlay": move_overlay(ui), "CoinCounterPanel": coin_counter_panel(ui)}
