#!/usr/bin/env python3
"""Writes the one-shot effects the tuning names (assets/prefabs/fx/): the puff where the foam
is tapped, the sparkle over a completed item and the dust where an item is set down in its
room, each a BurstFx whose small pieces fly out and shrink. Run `python3 tools/gen_fx.py`
after editing it."""

import json
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PREFABS = ROOT / "assets" / "prefabs"


def piece(index, count, radius, height, size, material, tilt=0.0):
    """A small sphere on a ring around the effect's centre."""
    angle = 2 * math.pi * index / count
    y = height + tilt * math.sin(3 * angle)
    return {"name": "Piece%d" % index,
            "transform": {"p": [round(radius * math.cos(angle), 4), round(y, 4), round(radius * math.sin(angle), 4)],
                          "s": [size, size, size]},
            "components": [{"type": "MeshRenderer", "mesh": "sphere", "meshSize": [1, 1, 1],
                            "materials": [material], "castShadows": False}]}


def burst(name, count, radius, height, size, material, duration, spread, rise=0.0, tilt=0.0):
    return {"name": name,
            "components": [{"type": "BurstFx", "duration": duration, "spread": spread, "rise": rise}],
            "children": [piece(i, count, radius, height, size, material, tilt) for i in range(count)]}


EFFECTS = {
    # Cream crumbs of foam popping out of the tap point (pure white would vanish on the foam).
    "FoamTap": burst("FoamTap", 8, 0.06, 0.03, 0.06, "@data/materials/peanut", 0.35, 4.0, rise=0.08,
                     tilt=0.02),
    # A ring of blue sparkles rising over a completed item.
    "ItemComplete": burst("ItemComplete", 12, 0.25, 0.3, 0.06, "@data/materials/shineRare", 0.7, 3.0, rise=0.5,
                          tilt=0.05),
    # Cardboard dust puffing out under an item set down in its room.
    "PlaceInRoom": burst("PlaceInRoom", 10, 0.2, 0.03, 0.07, "@data/materials/cardboard", 0.5, 3.0, rise=0.1),
}


def dump(value):
    return json.dumps(value, indent=2) + "\n"


def main():
    (PREFABS / "fx").mkdir(parents=True, exist_ok=True)
    for name, tree in EFFECTS.items():
        (PREFABS / "fx" / (name + ".json")).write_text(dump(tree))


if __name__ == "__main__":
    main()
