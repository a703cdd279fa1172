"""The build sub-panel's side buttons: the house button with its new-item badge and
blink, and the challenge button. `generate.py` places them in the sub-panel."""


def house_button(button, circle, text, colours):
    """Bottom left, beside the flow button; the badge sits on its top right corner."""
    path = "#BuildSubPanel/House"
    go = button("GoToHouseBtn", "House", colours["blue"], anchor=(0, 0), pos=(12, 128), size=(84, 84))
    go["components"][0]["pivot"] = [0, 0]
    go["children"][0]["components"][1]["fontSize"] = 22
    badge = circle("NewItems", 36, colours["red"], pos=(36, 36), active=False,
                   children=[text("Count", "0", 24, colours["white"])])
    badge["components"].append({"type": "BuildSubHouseNewItems", "count": path + "/GoToHouseBtn/NewItems/Count:UiText"})
    go["children"].append(badge)
    blink = {"name": "Blink", "active": False,
             "components": [{"type": "BlinkFxUi", "target": path + "/GoToHouseBtn", "color": colours["gold"],
                             "duration": 0.25, "loops": 6, "looping": True}]}
    return {"name": "House", "active": False,
            "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                           {"type": "BuildSubHouse", "goToHouse": path + "/GoToHouseBtn:ZarelButton",
                            "newItems": path + "/GoToHouseBtn/NewItems:BuildSubHouseNewItems",
                            "houseBtnBlink": path + "/Blink"}],
            "children": [go, blink]}


def challenge_button(button, colours):
    """Top right, under the token counter, clear of the auto-build button below."""
    go = button("ChallengeBtn", "Timed", colours["orange"], anchor=(1, 1), pos=(-12, -214), size=(84, 84))
    go["components"][0]["pivot"] = [1, 1]
    go["children"][0]["components"][1]["fontSize"] = 22
    return {"name": "Challenge", "active": False,
            "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                           {"type": "BuildSubChallenge",
                            "challengeBtn": "#BuildSubPanel/Challenge/ChallengeBtn:ZarelButton"}],
            "children": [go]}
