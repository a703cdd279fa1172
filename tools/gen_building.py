#!/usr/bin/env python3
"""Writes the build area's template, assets/prefabs/building/BuildArea.json.

The area holds SLOT_COUNT build slots in rows of SLOTS_PER_ROW below the box, the
first row furthest from the camera. Each slot shows its items at SLOT_SCALE: a slot's
children are authored in item space (metres of the finished item).
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from templatenode import template_node  # noqa: E402

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
OUT = ASSETS / "prefabs" / "building" / "BuildArea.json"

SLOT_COUNT = 6
SLOTS_PER_ROW = 3
SLOT_PITCH_X = 0.85
ROW_Z = [1.2, 0.45]
SLOT_HEIGHT = 0.045  # above the floor, so that the base and its bands show
SLOT_SCALE = 0.3
ITEM_SLOT_LAYER = 25  # Layers::ItemBuildSlot

BASE_SIZE = [2.6, 0.12, 2.3]
BASE_COLOUR = [0.93, 0.91, 0.87, 1]
HIGHLIGHT_COLOUR = [1.0, 0.92, 0.45, 1]
PICKABLE_COLOUR = [0.45, 0.85, 1.0, 1]
LOCK_COLOUR = [0.55, 0.57, 0.62, 1]
RIM_COLOUR = [0.62, 0.53, 0.46, 1]


def renderer(shape, size, colour, radius=None):
    out = {"type": "MeshRenderer", "mesh": shape, "meshSize": size,
           "materials": ["@data/materials/items/paint"], "color": colour}
    if radius is not None:
        out["radius"] = radius
    return out


def node(name, p=(0, 0, 0), components=None, children=None, active=None, layer=None, s=None):
    return template_node(name, lambda v: [round(x, 4) for x in v], p=p, active=active, layer=layer,
                         components=components, children=children, s=s)


# A flat band around the base, just below its top so that only the band shows; `lift`
# orders the bands that show together.
def flat_ring(name, colour, grow, active, lift=0.0):
    size = [BASE_SIZE[0] + grow, 0.04, BASE_SIZE[2] + grow]
    return node(name, p=(0, -0.06 + lift, 0), active=active,
                components=[renderer("rounded_box", size, colour, radius=0.02)])


def padlock():
    return node("Locked", p=(0, 0.06, 0), active=False, children=[
        node("Body", p=(0, 0.45, 0), components=[renderer("rounded_box", [0.9, 0.7, 0.35], LOCK_COLOUR, radius=0.1)]),
        node("Shackle", p=(0, 0.95, 0), components=[renderer("rounded_box", [0.6, 0.45, 0.12], LOCK_COLOUR, radius=0.06)]),
        node("Keyhole", p=(0, 0.45, -0.18), components=[renderer("cylinder", [0.14, 0.02, 0.14], [0.2, 0.2, 0.24, 1])]),
    ])


def slot(index):
    row, column = divmod(index, SLOTS_PER_ROW)
    x = (column - (SLOTS_PER_ROW - 1) / 2) * SLOT_PITCH_X
    name = f"Slot{index}"
    behaviour = {"type": "ItemBuildSlot", "slotBase": f"#{name}/Base:MeshRenderer", "fxActive": f"#{name}/Highlight",
                 "lockedLook": f"#{name}/Locked", "pickableLook": f"#{name}/Pickable"}
    collider = {"type": "BoxCollider", "size": [BASE_SIZE[0], 1.2, BASE_SIZE[2]], "center": [0, 0.6, 0]}
    return node(name, p=(x, SLOT_HEIGHT, ROW_Z[row]), s=SLOT_SCALE, layer=ITEM_SLOT_LAYER,
                components=[behaviour, collider], children=[
                    node("Base", p=(0, -0.06, 0), components=[renderer("rounded_box", BASE_SIZE, BASE_COLOUR, radius=0.05)]),
                    flat_ring("Rim", RIM_COLOUR, 0.3, None),
                    flat_ring("Highlight", HIGHLIGHT_COLOUR, 0.25, False, lift=0.01),
                    flat_ring("Pickable", PICKABLE_COLOUR, 0.35, False, lift=0.02),
                    padlock(),
                ])


# The auto-build overlay's flags and the area's handlers of them.
AUTO_BUILD_FLAGS = [("autoBuildOn", "OnAutoBuildOn"), ("autoBuildOff", "OnAutoBuildOff"),
                    ("autoBuildOClosed", "OnAutoBuildClosed")]


def build_area():
    listeners = [{"type": "BoolValueListener", "value": "@data/values/" + flag,
                  "onValueChanged": {"calls": [{"target": "#:ItemBuildArea", "method": method}]}}
                 for flag, method in AUTO_BUILD_FLAGS]
    return node("BuildArea", components=[{"type": "ItemBuildArea", "gameState": "@data/values/gameState"}] + listeners,
                children=[slot(i) for i in range(SLOT_COUNT)])


def main():
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text(json.dumps(build_area(), indent=2) + "\n")


if __name__ == "__main__":
    main()
