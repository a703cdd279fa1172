#!/usr/bin/env python3
"""Writes what the special contents show beyond their item templates: the coin-gem
templates a coins-and-gems burst throws out and the materials of straps and ropes (their
sounds are written by `tools/gen_audio.py`). `tools/gen_house.py` takes the coins-and-gems
show component from here (`coin_gems_show`). Run it through `tools/generate-all`.
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from templatenode import template_node  # noqa: E402

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
GEM_FOLDER = "prefabs/items/special/gems"
COIN_GEM_LAYER = 17
# The looks of straps and ropes (tools/boxgen/binding.py): colour and smoothness.
MATERIALS = {"strap": ([0.18, 0.42, 0.84, 1.0], 0.6), "buckle": ([0.16, 0.17, 0.2, 1.0], 0.5),
             "rope": ([0.79, 0.64, 0.42, 1.0], 0.15)}

# name -> (mesh, size, colour, material, is a coin)
GEMS = {
    "CoinGemCoin": ("cylinder", (0.26, 0.05, 0.26), (0.961, 0.773, 0.259, 1.0), "gold", True),
    "CoinGemRuby": ("rounded_box", (0.16, 0.16, 0.16), (0.91, 0.275, 0.353, 1.0), "glass", False),
    "CoinGemSapphire": ("rounded_box", (0.15, 0.15, 0.15), (0.247, 0.557, 0.941, 1.0), "glass", False),
    "CoinGemEmerald": ("rounded_box", (0.14, 0.14, 0.14), (0.247, 0.812, 0.494, 1.0), "glass", False),
}


def write(path, content):
    file = ASSETS / (path + ".json")
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(content, indent=1) + "\n")


def rounded(values):
    return [round(v + 0.0, 4) for v in values]


def gem(name, mesh, size, color, material, coin):
    renderer = {"type": "MeshRenderer", "mesh": mesh, "meshSize": rounded(size),
                "materials": ["@data/materials/items/" + material], "color": list(color)}
    renderer |= {"segments": 16} if coin else {"radius": 0.03}
    look = [renderer] + ([{"type": "BoxCoin"}] if coin else [])
    mesh_node = template_node("Mesh", rounded, components=look)
    components = [{"type": "CoinGem"},
                  {"type": "Rigidbody", "mass": 0.1, "drag": 0.3, "angularDrag": 0.4},
                  {"type": "BoxCollider", "size": rounded(size)}]
    return template_node(name, rounded, layer=COIN_GEM_LAYER, components=components, children=[mesh_node])


def gem_references():
    return [f"@{GEM_FOLDER}/{name}:CoinGem" for name in GEMS]


def coin_gems_show():
    """The coins-and-gems content's component, with its gems, sound and tap hint."""
    return {"type": "SpecialPartFreeCoinGems", "coinGemFabs": gem_references(),
            "pickupSfx": "@data/audio/sfx/GemPickup",
            "showTutorial": "@data/values/showTutorial", "hideTutorial": "@data/values/hideTutorial"}


def main():
    for name, (mesh, size, color, material, coin) in GEMS.items():
        write(f"{GEM_FOLDER}/{name}", gem(name, mesh, size, color, material, coin))
    for name, (color, smoothness) in MATERIALS.items():
        write(f"data/materials/{name}", {"type": "Material", "color": color, "smoothness": smoothness})


if __name__ == "__main__":
    main()
