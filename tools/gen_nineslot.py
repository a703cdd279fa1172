#!/usr/bin/env python3
"""Writes the nine-slot machine's template, assets/prefabs/bonus/NineSlotMachine.json.

A cabinet with three rows of three slots on its face (towards -z, where the camera
looks from), each slot a light, a question-mark cover and its prize under the cover (a
stack of up to three coins, or the best prize's gem), and the glass case on top with
the best prize. The machine's root stands on the floor; the cabinet under `Body` takes
the jolts of a play.
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from templatenode import template_node  # noqa: E402

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
OUT = ASSETS / "prefabs" / "bonus" / "NineSlotMachine.json"

NINE_SLOT_LAYER = 26  # Layers::NineSlot
CABINET = [1.9, 2.1, 0.7]
FACE_Z = -CABINET[2] / 2
SLOT_PITCH = 0.56
SLOT_ROWS_Y = [1.65, 1.09, 0.53]
CASE_Y = CABINET[1] + 0.05
# Items are authored at their real size (metres); the case shows them as the build
# slots do.
PRIZE_SCALE = 0.3

CABINET_COLOUR = [0.86, 0.3, 0.36, 1]
TRIM_COLOUR = [0.98, 0.84, 0.36, 1]
COVER_COLOUR = [0.42, 0.33, 0.78, 1]
LIGHT_COLOUR = [1.0, 0.95, 0.55, 1]
HOLDER_COLOUR = [0.97, 0.95, 0.9, 1]
COIN_COLOUR = [1.0, 0.8, 0.22, 1]
GEM_COLOUR = [0.95, 0.4, 0.85, 1]
WHITE = [1, 1, 1, 1]


def renderer(shape, size, colour, material="paint", radius=None):
    out = {"type": "MeshRenderer", "mesh": shape, "meshSize": size,
           "materials": ["@data/materials/items/%s" % material], "color": colour}
    if radius is not None:
        out["radius"] = radius
    return out


def node(name, p=(0, 0, 0), r=None, components=None, children=None, active=None, layer=None, s=None):
    return template_node(name, lambda v: [round(x, 4) for x in v], p=p, r=r, active=active, layer=layer,
                         components=components, children=children, s=s)


def question_mark():
    """A cover with a question mark drawn in white blocks."""
    strokes = [((0, 0.07), (0.13, 0.035)), ((0.055, 0.035), (0.035, 0.07)), ((0.02, -0.01), (0.07, 0.035)),
               ((0, -0.035), (0.035, 0.05)), ((0, -0.1), (0.04, 0.04))]
    return node("QuestionMarkHat", components=[renderer("rounded_box", [0.44, 0.44, 0.05], COVER_COLOUR, radius=0.04)],
                children=[node("Stroke%d" % i, p=(x, y, -0.03),
                               components=[renderer("box", [w, h, 0.02], WHITE)])
                          for i, ((x, y), (w, h)) in enumerate(strokes)])


def coin(index):
    return node("Coin%d" % index, p=(0, -0.1 + 0.07 * index, -0.05), r=(90, 0, 0),
                components=[renderer("cylinder", [0.2, 0.04, 0.2], COIN_COLOUR, material="gold")])


def slot(row, column):
    name = "Slot%d" % (row * 3 + column)
    base = "#Body/Slots/%s" % name
    prize = node("PrizeHat", active=False, components=[renderer("rounded_box", [0.44, 0.44, 0.03], HOLDER_COLOUR,
                                                                radius=0.04)],
                 children=[node("CoinsPrizeHat", children=[coin(i) for i in range(3)]),
                           node("ItemPrizeHat", p=(0, 0, -0.08), active=False,
                                components=[renderer("sphere", [0.2, 0.2, 0.2], GEM_COLOUR, material="glass")])])
    light = node("Blink", p=(0, 0, 0.02), r=(90, 0, 0),
                 components=[dict(renderer("cylinder", [0.54, 0.02, 0.54], LIGHT_COLOUR), enabled=False)])
    return node(name, p=((column - 1) * SLOT_PITCH, SLOT_ROWS_Y[row], FACE_Z - 0.03),
                components=[{"type": "NineSlotMachineSlot", "blink": base + "/Blink:MeshRenderer",
                             "questionMarkHat": base + "/QuestionMarkHat", "prizeHat": base + "/PrizeHat",
                             "coinsPrizeHat": base + "/PrizeHat/CoinsPrizeHat",
                             "itemPrizeHat": base + "/PrizeHat/ItemPrizeHat",
                             "coinAmount": [base + "/PrizeHat/CoinsPrizeHat/Coin%d" % i for i in range(3)]}],
                children=[light, question_mark(), prize])


def best_prize_case():
    return node("BestPrizeCase", p=(0, CASE_Y, 0),
                components=[{"type": "NineSlotBestPrizeContainer", "contentHat": "#Body/BestPrizeCase/Content",
                             "glass": "#Body/BestPrizeCase/Glass:MeshRenderer",
                             "wrenchFab": "@prefabs/items/special/Wrench:Item"}],
                children=[node("Stand", p=(0, 0.05, 0),
                               components=[renderer("cylinder", [0.9, 0.1, 0.9], TRIM_COLOUR, material="gold")]),
                          node("Content", p=(0, 0.12, 0), s=PRIZE_SCALE),
                          node("Glass", p=(0, 0.5, 0),
                               components=[renderer("cylinder", [0.86, 0.8, 0.86], [0.8, 0.92, 1, 0.3],
                                                    material="glass")])])


def cabinet():
    return node("Body", children=[
        node("Cabinet", p=(0, CABINET[1] / 2, 0),
             components=[renderer("rounded_box", CABINET, CABINET_COLOUR, radius=0.12)]),
        node("Face", p=(0, 1.09, FACE_Z - 0.005),
             components=[renderer("rounded_box", [1.75, 1.72, 0.02], [0.3, 0.16, 0.22, 1], radius=0.06)]),
        node("Top", p=(0, CABINET[1], 0),
             components=[renderer("rounded_box", [2.0, 0.12, 0.8], TRIM_COLOUR, radius=0.05)]),
        node("Slots", children=[slot(row, column) for row in range(3) for column in range(3)]),
        best_prize_case(),
    ])


def machine():
    collider = {"type": "BoxCollider", "size": CABINET, "center": [0, CABINET[1] / 2, 0]}
    behaviour = {"type": "NineSlotMachine", "bestPrizeContainer": "#Body/BestPrizeCase:NineSlotBestPrizeContainer",
                 "coinSpawn": "#CoinSpawn", "coinsplosion": "@ui/fx/Coinsplosion:CoinBurst",
                 "itemDb": "@data/catalogue/ItemDB", "body": "#Body"}
    return node("NineSlotMachine", layer=NINE_SLOT_LAYER, components=[behaviour, collider],
                children=[cabinet(), node("CoinSpawn", p=(0, 1.1, FACE_Z - 0.2))])


def main():
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(json.dumps(machine(), indent=2) + "\n")


if __name__ == "__main__":
    main()
