"""The screens of the bonus modes, built with the shared helpers of generate.py (passed
in as `ui`): the nine-slot machine's overlay, the challenge screen with one slot per
challenge of tools/gen_challenges.py, and the screen over a challenge box with its timer.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from gen_challenges import CHALLENGES  # noqa: E402
from transitions import slide_in  # noqa: E402

DARK_PILL = [0.16, 0.12, 0.1, 0.72]


def nine_slot_overlay(ui):
    tokens = ui.token_counter()
    tokens["components"][0] = ui.rect((0.5, 1), (0, -166), (132, 40))
    # The title and the tokens drop in from above the screen as the machine lands.
    slide_in(tokens, (0, 260))
    title = slide_in(ui.ribbon("Title", "Tap the machine!", 32, (0, -108), (330, 60)), (0, 220))
    return ui.panel("NineSlotOverlay", [{"type": "NineSlotOverlay", "tokens": "#TokenCounter:TokenCounter",
                                         "moreTokensRv": "#MoreTokensBtn:ZarelButton",
                                         "continueBtn": "#ContinueBtn:ZarelButton",
                                         "exitButton": "#ExitBtn:ZarelButton",
                                         "playButton": "#PlayBtn:ZarelButton",
                                         "nineSlotExit": "@data/values/nineSlotExit"}],
                    [title, tokens,
                     ui.button("PlayBtn", "Play", ui.GREEN, active=False),
                     ui.button("MoreTokensBtn", "+3 tokens", ui.BLUE, pos=(0, 250), size=(320, 100), active=False),
                     ui.button("ContinueBtn", "No, thanks", ui.GREY, pos=(0, 120), size=(300, 90), active=False),
                     ui.button("ExitBtn", "Continue", ui.GREEN, active=False)],
                    active=False)


def challenge_slot(ui, index):
    column, row = index % 2, index // 2
    path = "#Card/Slot%d" % index
    completed = {"name": "Completed", "active": False,
                 "components": [ui.rect((0.5, 0), (0, 16), (170, 56)),
                                {"type": "UiImage", "shape": "pill", "color": [0.85, 0.95, 0.85, 1],
                                 "raycastTarget": False}],
                 "children": [ui.text("Label", "Done!", 30, [0.2, 0.55, 0.25, 1])]}
    play = ui.button("Play", "Play", ui.GREEN, pos=(0, 16), size=(170, 60), active=False)
    retry = ui.button("TryAgain", "Retry", ui.ORANGE, pos=(0, 16), size=(170, 60), active=False)
    for pressable in (play, retry):
        pressable["children"][0]["components"][1]["fontSize"] = 30
    slot = {"name": "Slot%d" % index,
            "components": [ui.rect((0.5, 1), (-115 + 230 * column, -120 - 148 * row), (215, 136), pivot=(0.5, 1)),
                           {"type": "UiImage", "shape": "rect", "cornerRadius": 22, "color": [0.93, 0.9, 0.85, 1]},
                           {"type": "ChallengeSlot", "completed": path + "/Completed", "tryAgain": path + "/TryAgain",
                            "play": path + "/Play", "levelText": path + "/LevelText:UiText",
                            "titleText": path + "/Title:UiText", "playBtn": path + "/Play:ZarelButton",
                            "tryAgainBtn": path + "/TryAgain:ZarelButton",
                            "challengeGoTo": "@data/values/challengeGoTo",
                            "challengeDB": "@data/catalogue/ChallengeDB"}],
            "children": [ui.text("Title", "", 28, anchor=(0.5, 1), pos=(0, -10), size=(200, 40), pivot=(0.5, 1)),
                         completed, play, retry,
                         ui.text("LevelText", "", 24, [0.45, 0.4, 0.36, 1], anchor=(0.5, 0), pos=(0, 10),
                                 size=(200, 70), pivot=(0.5, 0))]}
    return slot


def challenge_overlay(ui):
    rows = (len(CHALLENGES) + 1) // 2
    height = 220 + 148 * rows
    children = [ui.text("Title", "Time challenges", 38, anchor=(0.5, 1), pos=(0, -40), size=(440, 60), pivot=(0.5, 1))]
    children += [challenge_slot(ui, i) for i in range(len(CHALLENGES))]
    children.append(ui.button("CloseBtn", "Close", ui.GREY, pos=(0, 24), size=(240, 80)))
    card = ui.card(children, size=(500, height))
    return ui.panel("ChallengeOverlay", [{"type": "ChallengeOverlay", "closeBtn": "#Card/CloseBtn:ZarelButton",
                                          "challengeUiOn": "@data/values/challengeUiOn",
                                          "challengeUiClosed": "@data/values/challengeUiClosed",
                                          "challengeDB": "@data/catalogue/ChallengeDB"}],
                    [ui.backdrop(), card], active=False)


def play_card(ui, name, component, children, pos=(0, 150), size=(440, 250), active=False):
    out = ui.card(children, size=size, pos=pos)
    out["name"] = name
    out["components"][0] = ui.rect((0.5, 0), pos, size, pivot=(0.5, 0))
    out["components"].append(component)
    if not active:
        out["active"] = False
    return out


def challenge_play_overlay(ui):
    timer = {"name": "Timer",
             "components": [ui.rect((0.5, 1), (0, -120), (260, 96)),
                            {"type": "UiImage", "shape": "pill", "color": DARK_PILL, "raycastTarget": False},
                            {"type": "ChallengePlayTimer", "timeText": "#Timer/Time:UiText"}],
             "children": [ui.text("Time", "00:00", 56, ui.WHITE)]}
    start = play_card(ui, "StartInfo", {"type": "ChallengePlayStartInfo", "timeText": "#StartInfo/Time:UiText",
                                        "titleText": "#StartInfo/Title:UiText"},
                      [ui.text("Title", "Challenge", 36, anchor=(0.5, 1), pos=(0, -24), size=(400, 50), pivot=(0.5, 1)),
                       ui.text("Time", "", 44, [0.85, 0.35, 0.2, 1], anchor=(0.5, 0.5), pos=(0, 0), size=(400, 60)),
                       ui.text("Hint", "The clock starts with your first tap.", 28,
                               anchor=(0.5, 0), pos=(0, 22), size=(400, 50), pivot=(0.5, 0))],
                      pos=(0, 90), size=(440, 210))
    start["components"][1]["raycastTarget"] = False
    fail = play_card(ui, "Fail", {"type": "ChallengePlayFail", "addTimeBtn": "#Fail/AddTimeBtn:ZarelButton",
                                  "continueBtn": "#Fail/ContinueBtn:ZarelButton"},
                     [ui.text("Title", "Time's up!", 40, anchor=(0.5, 1), pos=(0, -24), size=(400, 56), pivot=(0.5, 1)),
                      ui.button("AddTimeBtn", "+10 seconds", ui.BLUE, pos=(0, 120), size=(320, 90)),
                      ui.button("ContinueBtn", "Give up", ui.GREY, pos=(0, 20), size=(240, 80))],
                     size=(440, 300))
    win = play_card(ui, "Win", {"type": "ChallengePlayWin", "continueBtn": "#Win/ContinueBtn:ZarelButton"},
                    [ui.text("Title", "You made it!", 40, anchor=(0.5, 1), pos=(0, -30), size=(400, 56), pivot=(0.5, 1)),
                     ui.button("ContinueBtn", "Continue", ui.GREEN, pos=(0, 30), size=(280, 90))],
                    size=(440, 220))
    return ui.panel("ChallengePlayOverlay", [{"type": "ChallengePlayOverlay", "timer": "#Timer:ChallengePlayTimer",
                                              "startInfo": "#StartInfo:ChallengePlayStartInfo",
                                              "fail": "#Fail:ChallengePlayFail", "win": "#Win:ChallengePlayWin",
                                              "challengeDB": "@data/catalogue/ChallengeDB",
                                              "boxInput": "@data/values/boxInput",
                                              "boxCompleted": "@data/values/boxCompleted"}],
                    [timer, start, fail, win], active=False)


def templates(ui):
    return {"NineSlotOverlay": nine_slot_overlay(ui), "ChallengeOverlay": challenge_overlay(ui),
            "ChallengePlayOverlay": challenge_play_overlay(ui)}
