#!/usr/bin/env python3
"""Writes the rarity tag templates: the tag that pops up over a freed item part, a
completed item and a box (`assets/prefabs/tags/RarityTag.json`), and the tag that stands
in a room in the place of an item the player does not own yet
(`assets/prefabs/house/RarityTagRoom.json`).

A tag is a small coloured body under a label in the world: `RarityTag.Set` colours the
body and the label's plate in the rarity's tag colour and writes the rarity's title in
its text colour. The label is drawn facing the player whatever the tag's rotation, so
it reads from any side of the house or the box.

Item part templates (`gen_house.py`) and box templates (`boxgen/fillers.py`) point their
spawn points at `ITEM_TAG_FAB`; the rooms take `ROOM_TAG_FAB`.
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from templatenode import template_node  # noqa: E402

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
ITEM_TAG_FAB = "@prefabs/tags/RarityTag"
ROOM_TAG_FAB = "@prefabs/house/RarityTagRoom"
PLASTIC = "@data/materials/items/plastic"
WHITE = [1.0, 1.0, 1.0, 1.0]
UNSET = [0.6, 0.65, 0.7, 1.0]  # the rarity's colour replaces it


def rounded(values):
    return [round(v, 4) for v in values]


def node(name, p=None, r=None, components=None, children=None):
    return template_node(name, rounded, p=p, r=r, components=components, children=children)


def renderer(shape, size, color, segments):
    return {"type": "MeshRenderer", "mesh": shape, "meshSize": rounded(size), "materials": [PLASTIC],
            "color": color, "segments": segments}


def title(p, font_size, pixels):
    """The rarity's title on a pill that hangs above `p`, between `pixels` (smallest,
    largest) tall on the screen; white until the tag is set."""
    return node("Title", p, components=[{"type": "WorldText", "text": "", "fontSize": font_size, "color": WHITE,
                                         "pivot": [0.5, 0.0], "plateShadowColor": [0, 0, 0, 0.28],
                                         "textShadowColor": [0, 0, 0, 0.35],
                                         "minFontPixels": pixels[0], "maxFontPixels": pixels[1]}])


def tag_component(kind):
    return {"type": kind, "tagBody": "#Body:MeshRenderer", "tagTitle": "#Title:WorldText"}


def item_tag():
    """A round gem with the title just above it: small enough to sit over a part."""
    return node("RarityTag", components=[tag_component("RarityTag")], children=[
        node("Body", components=[renderer("sphere", (0.07, 0.07, 0.07), UNSET, 12)]),
        title((0, 0.05, 0), 0.08, (30, 32)),
    ])


def room_tag():
    """A coloured badge on a white stand, a question dot on its face and the title over it."""
    return node("RarityTagRoom", components=[tag_component("RarityTagRoom")], children=[
        node("Body", (0, 0.45, 0), (90, 0, 0), [renderer("cylinder", (0.42, 0.06, 0.42), UNSET, 18)]),
        node("Mark", (0, 0.5, -0.04), components=[renderer("sphere", (0.1, 0.1, 0.04), WHITE, 8)]),
        node("MarkStem", (0, 0.39, -0.04), components=[renderer("sphere", (0.06, 0.06, 0.03), WHITE, 8)]),
        node("Stand", (0, 0.12, 0), components=[renderer("cylinder", (0.04, 0.24, 0.04), WHITE, 8)]),
        title((0, 0.72, 0), 0.26, (20, 36)),
    ])


def write(path, content):
    file = ASSETS / (path + ".json")
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(content, indent=1) + "\n")


def main():
    write(ITEM_TAG_FAB[1:], item_tag())
    write(ROOM_TAG_FAB[1:], room_tag())


if __name__ == "__main__":
    main()
