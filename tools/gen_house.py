#!/usr/bin/env python3
"""Writes the item catalogue's content: the house with its rooms, every item template
(one per file, placed in the house), the three special items, the four rarities, the
room groups with their box looks, tapes, stickers and decoration samples, the item
materials, and the catalogue asset that ties them together.

Everything is built from procedural primitives (rounded boxes, cylinders, spheres) in
a soft low-poly toy style. Shapes are authored in item space (metres, origin on the
floor under the item, its front facing the camera at -z); each part's origin is the
centre of its shapes, so a part copied into a box sits on its own middle.

Edit the tables below and run `tools/gen_house.py`; the JSON it writes is committed.
"""
import json
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from templatenode import template_node  # noqa: E402
from gen_specials import coin_gems_show  # noqa: E402
from gen_tags import ITEM_TAG_FAB, ROOM_TAG_FAB  # noqa: E402

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
ROOM_PITCH = 8.0  # rooms lie along the house's x axis, this far apart
ROOM_LIFT = 0.03
ROUND = 4

# ---------------------------------------------------------------------------------
# The renderer's JSON shape: the one place that knows its field names.


def mesh_renderer(shape, size, color, material, radius=None, segments=None):
    out = {"type": "MeshRenderer", "mesh": shape, "meshSize": rounded(size),
           "materials": ["@data/materials/items/" + material], "color": list(color)}
    if radius is not None:
        out["radius"] = round(radius, ROUND)
    if segments is not None:
        out["segments"] = segments
    return out


def material_asset(color, smoothness, base_map=None, shader=None):
    out = {"type": "Material", "color": list(color), "smoothness": smoothness}
    if base_map:
        out["baseMap"] = base_map
    if shader:
        out["shader"] = shader
    return out


# ---------------------------------------------------------------------------------
# Small helpers.


def rounded(values):
    return [round(v + 0.0, ROUND) for v in values]


def rgb(hex_code, alpha=1.0):
    h = hex_code.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0, 3) for i in (0, 2, 4)] + [alpha]


def rotation_matrix(euler):
    """The engine's Euler order: z first, then x, then y."""
    x, y, z = (math.radians(a) for a in euler)
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    rz = [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]
    rx = [[1, 0, 0], [0, cx, -sx], [0, sx, cx]]
    ry = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]

    def mul(a, b):
        return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]

    return mul(ry, mul(rx, rz))


def write(path, content):
    file = ASSETS / (path + ".json")
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(content, indent=1) + "\n")


def node(name, p=None, r=None, components=None, children=None, active=None):
    return template_node(name, rounded, p=p, r=r, active=active, components=components, children=children)


# ---------------------------------------------------------------------------------
# Shapes in item space.


class Shape:
    def __init__(self, kind, p, size, color, material, r=(0, 0, 0), radius=None, segments=None, name=None):
        self.kind, self.p, self.size, self.color = kind, list(p), list(size), color
        self.material, self.r, self.radius, self.segments, self.name = material, list(r), radius, segments, name

    def half_extents(self):
        m = rotation_matrix(self.r)
        e = [s / 2 for s in self.size]
        return [sum(abs(m[i][k]) * e[k] for k in range(3)) for i in range(3)]

    def node(self, index, origin):
        local = [self.p[i] - origin[i] for i in range(3)]
        renderer = mesh_renderer(self.kind, self.size, self.color, self.material, self.radius, self.segments)
        return node(self.name or f"Mesh{index}", local, self.r, [renderer])


def rbox(p, size, color, material="paint", r=(0, 0, 0), radius=None, name=None):
    radius = min(size) * 0.25 if radius is None else radius
    return Shape("rounded_box", p, size, color, material, r, radius, 2, name)


def cyl(p, size, color, material="paint", r=(0, 0, 0), segments=14, name=None):
    return Shape("cylinder", p, size, color, material, r, None, segments, name)


def ball(p, size, color, material="paint", r=(0, 0, 0), segments=10, name=None):
    size = [size] * 3 if isinstance(size, (int, float)) else size
    return Shape("sphere", p, size, color, material, r, None, segments, name)


def legs(x, z, height, diameter, color, material="wood", y=0.0):
    """Four round legs at (+-x, +-z), standing on y."""
    return [cyl((sx * x, y + height / 2, sz * z), (diameter, height, diameter), color, material)
            for sx in (-1, 1) for sz in (-1, 1)]


class Part:
    def __init__(self, name, shapes):
        self.name, self.shapes = name, shapes
        self.behaviour = []  # components beside ItemPart: a special content's show

    def centre(self):
        lo = [min(s.p[i] - s.half_extents()[i] for s in self.shapes) for i in range(3)]
        hi = [max(s.p[i] + s.half_extents()[i] for s in self.shapes) for i in range(3)]
        return [round((lo[i] + hi[i]) / 2, 3) for i in range(3)]

    def top(self):
        return max(s.p[1] + s.half_extents()[1] for s in self.shapes)

    def node(self, item_id):
        origin = self.centre()
        name = f"{item_id}_{self.name}"
        children = [shape.node(i, origin) for i, shape in enumerate(self.shapes)]
        # The rarity tag pops up a little above the part's top.
        children.append(node("RarityTag", (0, self.top() - origin[1] + 0.12, 0), active=False,
                             components=[{"type": "RarityTagSpawn", "fab": ITEM_TAG_FAB}]))
        components = [{"type": "ItemPart", "tagSpawn": f"#{name}/RarityTag:RarityTagSpawn"}] + self.behaviour
        return node(name, origin, None, components, children)


def part(name, *shapes):
    flat = []
    for s in shapes:
        flat.extend(s if isinstance(s, list) else [s])
    return Part(name, flat)


class ItemSpec:
    """An item template and where it stands in its room (room space, yaw in degrees)."""

    def __init__(self, item_id, rarity, parts, p, yaw=0.0, no_build=False):
        assert 2 <= len(parts) <= 5 or no_build, item_id + " needs two to five parts"
        self.id, self.rarity, self.parts, self.p, self.yaw, self.no_build = item_id, rarity, parts, p, yaw, no_build

    def template(self):
        components = [{"type": "Item", "rarity": "@data/rarities/" + self.rarity}]
        if self.no_build:
            components.append({"type": "NoBuildItem"})
        return node(self.id, components=components, children=[p.node(self.id) for p in self.parts])


# ---------------------------------------------------------------------------------
# Rarities and room groups.

RARITIES = {
    # asset: title, tag background, progress text, progress badge
    "Common": ("Common", "#9aa7b4", "#ffffff", "#6d7a88"),
    "Rare": ("Rare", "#3f9ef0", "#ffffff", "#2a6db0"),
    "Epic": ("Epic", "#a45fe6", "#ffffff", "#7441ab"),
    "Special": ("Special", "#f3b53a", "#5b3a00", "#c98b14"),
}


class Group:
    def __init__(self, asset, title, palette, tier="Normal", override_price=0):
        self.asset, self.title, self.palette, self.tier, self.override_price = asset, title, palette, tier, override_price

    def material(self, kind):
        return f"@data/materials/groups/{self.asset}_{kind}"


def write_group(group, folder="data/roomgroups"):
    pal = group.palette
    # Tape and stickers are glossy film over the matt cardboard (docs/ART.md).
    for kind, color, smooth in (("tape", pal["tape"], 0.75), ("sticker", pal["sticker"], 0.55)):
        write(f"data/materials/groups/{group.asset}_{kind}", material_asset(rgb(color), smooth, kind))
    for i, wall in enumerate(pal["walls"]):
        write(f"data/materials/groups/{group.asset}_decoration{i}", material_asset(rgb(wall), 0.05))
    for i, floor in enumerate(pal.get("floors", [])):
        write(f"data/materials/groups/{group.asset}_floor{i}", material_asset(rgb(floor), 0.12))
    write(f"{folder}/{group.asset}", {
        "type": "ItemGroupDefinition", "title": group.title,
        "boxBaseBase": "cardboard", "boxBaseNormal": "cardboard_normal", "boxBaseColor": rgb(pal["box"]),
        "boxExtraBase": "cardboard_print", "boxExtraNormal": "cardboard_normal", "boxExtraColor": rgb(pal["boxExtra"]),
        "sticker": group.material("sticker"), "tape": group.material("tape"),
        "containerColor": rgb(pal["container"]),
        "priceTier": group.tier, "overridePackPrice": group.override_price,
        "decorationSamples": {f"m{i}": group.material(f"decoration{i}") for i in range(3)},
    })


# Boxes of common contents stay plain cardboard, with amber packing tape, a cream label
# and a darker kraft tear strip; the rarer ones take their rarity's colour.
PLAIN_CARDBOARD = "#dc9e63"
PLAIN_LOOK = {"tape": "#c4823c", "sticker": "#f3ede0", "boxExtra": "#b9763f"}


def write_rarities():
    for asset, (title, tag, text, badge) in RARITIES.items():
        box = PLAIN_CARDBOARD if asset == "Common" else tag
        plain = PLAIN_LOOK if asset == "Common" else {}
        look = Group(asset, title, {"tape": plain.get("tape", tag), "sticker": plain.get("sticker", tag),
                                    "walls": [tag, badge, text], "box": box,
                                    "boxExtra": plain.get("boxExtra", badge), "container": tag})
        write_group(look, "data/roomgroups/rarity")
        write(f"data/rarities/{asset}", {
            "type": "ItemRarity", "title": title, "group": f"@data/roomgroups/rarity/{asset}",
            "itemCompleteFont": "rounded_bold", "buildSlotProgressText": rgb(text),
            "buildSlotProgressBg": rgb(badge), "tagBg": rgb(tag)})


ITEM_MATERIALS = {
    # name: smoothness, alpha
    "paint": (0.25, 1.0), "wood": (0.12, 1.0), "fabric": (0.02, 1.0), "metal": (0.65, 1.0),
    "ceramic": (0.5, 1.0), "glass": (0.9, 0.4), "plastic": (0.35, 1.0), "leaf": (0.1, 1.0),
    "gold": (0.8, 1.0), "screen": (0.85, 1.0), "water": (0.9, 0.6),
}


def write_item_materials():
    for name, (smooth, alpha) in ITEM_MATERIALS.items():
        write(f"data/materials/items/{name}", material_asset([1, 1, 1, alpha], smooth))


# ---------------------------------------------------------------------------------
# The living room.

LIVING = {
    "sofa": rgb("#4f9d9a"), "sofaDark": rgb("#3d7f7d"), "cream": rgb("#f3e6cf"), "wood": rgb("#c98f5a"),
    "darkWood": rgb("#8a5a3b"), "mustard": rgb("#e8b04a"), "terracotta": rgb("#d9735b"), "leaf": rgb("#6fb36a"),
    "leafDark": rgb("#4f9a55"), "brass": rgb("#d4b26a"), "screen": rgb("#263445"), "charcoal": rgb("#3c4148"),
    "sand": rgb("#e9d7a8"), "fish": rgb("#f28a3c"), "water": rgb("#9fd8e6", 0.35),
}


def sofa(c):
    return [
        part("Base", rbox((0, 0.2, 0), (2.0, 0.26, 0.9), c["sofaDark"], "fabric", radius=0.06),
             legs(0.9, 0.36, 0.08, 0.07, c["darkWood"])),
        part("ArmLeft", rbox((-0.9, 0.42, 0), (0.2, 0.56, 0.9), c["sofa"], "fabric", radius=0.08)),
        part("ArmRight", rbox((0.9, 0.42, 0), (0.2, 0.56, 0.9), c["sofa"], "fabric", radius=0.08)),
        part("Back", rbox((0, 0.66, 0.34), (1.6, 0.56, 0.22), c["sofa"], "fabric", r=(-8, 0, 0), radius=0.08)),
        part("Cushions", rbox((-0.4, 0.41, -0.05), (0.78, 0.16, 0.68), c["cream"], "fabric", radius=0.07),
             rbox((0.4, 0.41, -0.05), (0.78, 0.16, 0.68), c["cream"], "fabric", radius=0.07),
             rbox((-0.52, 0.66, 0.18), (0.42, 0.36, 0.12), c["mustard"], "fabric", r=(-14, 8, 0), radius=0.05)),
    ]


def coffee_table(c):
    return [
        part("Legs", legs(0.46, 0.22, 0.36, 0.06, c["darkWood"])),
        part("Shelf", rbox((0, 0.12, 0), (0.96, 0.03, 0.48), c["wood"], "wood", radius=0.01),
             rbox((0.2, 0.155, 0), (0.3, 0.04, 0.22), c["terracotta"], "paint", radius=0.01)),
        part("Top", rbox((0, 0.39, 0), (1.1, 0.06, 0.6), c["wood"], "wood", radius=0.025),
             cyl((-0.3, 0.46, 0.05), (0.12, 0.08, 0.12), c["cream"], "ceramic")),
    ]


def bookshelf(c):
    book_colours = [c["terracotta"], c["mustard"], c["sofa"], c["cream"], c["leafDark"], c["charcoal"]]
    books = []
    for shelf, y in enumerate((0.08, 0.47, 0.92)):
        x = -0.36
        for i in range(6 - shelf):
            width, height = 0.06 + 0.02 * ((i + shelf) % 2), 0.26 + 0.04 * ((i * 3 + shelf) % 3)
            books.append(rbox((x + width / 2, y + height / 2, 0.02), (width, height, 0.22),
                              book_colours[(i + shelf * 2) % 6], "paint", radius=0.008))
            x += width + 0.012
    books.append(rbox((0.22, 1.36 + 0.03, 0.02), (0.24, 0.06, 0.18), c["terracotta"], "paint", radius=0.01))
    return [
        part("Frame", rbox((-0.425, 0.9, 0), (0.05, 1.8, 0.34), c["darkWood"], "wood", radius=0.012),
             rbox((0.425, 0.9, 0), (0.05, 1.8, 0.34), c["darkWood"], "wood", radius=0.012),
             rbox((0, 1.775, 0), (0.9, 0.05, 0.34), c["darkWood"], "wood", radius=0.012),
             rbox((0, 0.04, 0), (0.8, 0.08, 0.34), c["darkWood"], "wood", radius=0.012),
             rbox((0, 0.9, 0.16), (0.8, 1.7, 0.02), c["wood"], "wood", radius=0.005)),
        part("Shelves", [rbox((0, y, 0), (0.8, 0.04, 0.32), c["wood"], "wood", radius=0.01) for y in (0.45, 0.9, 1.34)]),
        part("Books", books),
    ]


def floor_lamp(c):
    return [
        part("Base", cyl((0, 0.025, 0), (0.36, 0.05, 0.36), c["charcoal"], "metal", segments=16)),
        part("Pole", cyl((0, 0.78, 0), (0.04, 1.46, 0.04), c["brass"], "metal", segments=8)),
        part("Shade", cyl((0, 1.58, 0), (0.46, 0.34, 0.46), c["mustard"], "fabric", segments=16),
             ball((0, 1.48, 0), 0.13, rgb("#fff3c4"), "glass")),
    ]


def potted_plant(c):
    leaves = [ball((0, 0.95, 0), (0.42, 0.5, 0.42), c["leaf"], "leaf"),
              ball((-0.17, 0.78, -0.05), (0.3, 0.34, 0.3), c["leafDark"], "leaf"),
              ball((0.16, 0.8, 0.06), (0.3, 0.36, 0.3), c["leafDark"], "leaf"),
              ball((0.05, 1.16, -0.08), (0.24, 0.28, 0.24), c["leaf"], "leaf")]
    return [
        part("Pot", cyl((0, 0.2, 0), (0.4, 0.4, 0.4), c["terracotta"], "ceramic"),
             cyl((0, 0.41, 0), (0.45, 0.07, 0.45), c["terracotta"], "ceramic"),
             cyl((0, 0.44, 0), (0.38, 0.02, 0.38), c["darkWood"], "paint")),
        part("Leaves", cyl((0, 0.6, 0), (0.05, 0.34, 0.05), c["darkWood"], "wood", segments=6), leaves),
    ]


def television(c):
    return [
        part("Cabinet", rbox((0, 0.24, 0), (1.4, 0.4, 0.42), c["wood"], "wood", radius=0.03),
             rbox((-0.34, 0.25, -0.215), (0.6, 0.3, 0.02), c["cream"], "paint", radius=0.01),
             rbox((0.34, 0.25, -0.215), (0.6, 0.3, 0.02), c["cream"], "paint", radius=0.01),
             legs(0.62, 0.16, 0.04, 0.05, c["darkWood"])),
        part("Neck", rbox((0, 0.455, 0.02), (0.36, 0.03, 0.2), c["charcoal"], "metal", radius=0.01),
             rbox((0, 0.56, 0.05), (0.08, 0.2, 0.04), c["charcoal"], "metal", radius=0.01)),
        part("Screen", rbox((0, 0.96, 0.03), (1.24, 0.72, 0.06), c["charcoal"], "plastic", radius=0.025),
             rbox((0, 0.97, -0.002), (1.14, 0.62, 0.01), c["screen"], "screen", radius=0.004)),
        part("Speakers", rbox((-0.58, 0.58, 0.02), (0.18, 0.28, 0.18), c["charcoal"], "plastic", radius=0.03),
             rbox((0.58, 0.58, 0.02), (0.18, 0.28, 0.18), c["charcoal"], "plastic", radius=0.03),
             cyl((-0.58, 0.6, -0.075), (0.1, 0.01, 0.1), c["cream"], "plastic", r=(90, 0, 0)),
             cyl((0.58, 0.6, -0.075), (0.1, 0.01, 0.1), c["cream"], "plastic", r=(90, 0, 0))),
    ]


def aquarium(c):
    fish = []
    for x, y, z, yaw in ((-0.2, 0.95, -0.05, 0), (0.18, 1.02, 0.06, 180), (0.05, 0.86, -0.1, 0)):
        fish.append(ball((x, y, z), (0.12, 0.08, 0.04), c["fish"], "plastic", r=(0, yaw, 0)))
        tail = -0.07 if yaw == 0 else 0.07
        fish.append(rbox((x + tail, y, z), (0.04, 0.07, 0.015), c["mustard"], "plastic", r=(0, yaw, 45), radius=0.005))
    return [
        part("Stand", rbox((0, 0.3, 0), (1.04, 0.6, 0.46), c["darkWood"], "wood", radius=0.03),
             rbox((0, 0.3, -0.235), (0.9, 0.46, 0.02), c["wood"], "wood", radius=0.01)),
        part("Gravel", rbox((0, 0.64, 0), (0.92, 0.07, 0.38), c["sand"], "paint", radius=0.02),
             cyl((-0.3, 0.8, 0.08), (0.03, 0.3, 0.03), c["leaf"], "leaf", segments=6),
             cyl((-0.24, 0.76, 0.1), (0.03, 0.22, 0.03), c["leafDark"], "leaf", segments=6),
             cyl((0.32, 0.78, 0.05), (0.03, 0.26, 0.03), c["leaf"], "leaf", segments=6),
             ball((0.1, 0.7, 0.1), (0.14, 0.08, 0.1), c["charcoal"], "ceramic")),
        part("Tank", rbox((0, 0.9, 0), (0.98, 0.58, 0.42), c["water"], "glass", radius=0.02),
             rbox((0, 1.2, 0), (1.0, 0.04, 0.44), c["charcoal"], "plastic", radius=0.015)),
        part("Fish", fish),
    ]


# ---------------------------------------------------------------------------------
# The kitchen.

KITCHEN = {
    "mint": rgb("#9ed8c2"), "mintDark": rgb("#7cc2aa"), "white": rgb("#f7f4ee"), "offWhite": rgb("#e9e4da"),
    "butter": rgb("#f4d67a"), "red": rgb("#e2574c"), "steel": rgb("#b9c3c9"), "wood": rgb("#d1a270"),
    "dark": rgb("#4b5560"), "brick": rgb("#c4694f"), "brickDark": rgb("#a5533e"), "fire": rgb("#ffb340"),
    "flame": rgb("#ff7a2e"), "glass": rgb("#384452"), "woodDark": rgb("#8a5a3b"),
}


def kitchen_counter(c):
    doors = []
    for x in (-0.53, 0, 0.53):
        doors.append(rbox((x, 0.45, -0.305), (0.5, 0.7, 0.02), c["mintDark"], "paint", radius=0.012))
        doors.append(ball((x + 0.17, 0.68, -0.325), 0.04, c["steel"], "metal", segments=8))
    return [
        part("Cabinet", rbox((0, 0.44, 0), (1.62, 0.84, 0.6), c["mint"], "paint", radius=0.02),
             rbox((0, 0.03, -0.02), (1.56, 0.06, 0.56), c["dark"], "paint", radius=0.01)),
        part("Doors", doors),
        part("Countertop", rbox((0, 0.885, 0.0), (1.7, 0.05, 0.66), c["wood"], "wood", radius=0.015),
             rbox((0, 0.95, 0.31), (1.7, 0.08, 0.03), c["wood"], "wood", radius=0.01)),
    ]


def kitchen_table(c):
    return [
        part("Leg", cyl((0, 0.02, 0), (0.5, 0.04, 0.5), c["dark"], "metal", segments=16),
             cyl((0, 0.38, 0), (0.09, 0.68, 0.09), c["dark"], "metal", segments=10)),
        part("Top", cyl((0, 0.745, 0), (1.0, 0.05, 1.0), c["wood"], "wood", segments=20),
             cyl((0.15, 0.8, -0.1), (0.24, 0.06, 0.24), c["white"], "ceramic", segments=16),
             ball((0.12, 0.85, -0.12), 0.09, c["red"], "paint"),
             ball((0.2, 0.85, -0.06), 0.09, c["butter"], "paint")),
    ]


def kitchen_chair(c):
    return [
        part("Legs", legs(0.18, 0.18, 0.43, 0.045, c["wood"])),
        part("Seat", rbox((0, 0.455, 0), (0.46, 0.05, 0.46), c["wood"], "wood", radius=0.015),
             rbox((0, 0.49, -0.01), (0.4, 0.04, 0.38), c["red"], "fabric", radius=0.015)),
        part("Back", cyl((-0.18, 0.7, 0.2), (0.04, 0.46, 0.04), c["wood"], "wood", segments=8),
             cyl((0.18, 0.7, 0.2), (0.04, 0.46, 0.04), c["wood"], "wood", segments=8),
             rbox((0, 0.86, 0.2), (0.44, 0.16, 0.04), c["wood"], "wood", radius=0.015),
             rbox((0, 0.66, 0.2), (0.36, 0.05, 0.03), c["wood"], "wood", radius=0.01)),
    ]


def fridge(c):
    return [
        part("Body", rbox((0, 0.9, 0), (0.74, 1.8, 0.68), c["white"], "ceramic", radius=0.06),
             rbox((0, 0.03, -0.02), (0.66, 0.06, 0.6), c["dark"], "paint", radius=0.01)),
        part("Doors", rbox((0, 1.5, -0.35), (0.7, 0.52, 0.04), c["offWhite"], "ceramic", radius=0.02),
             rbox((0, 0.66, -0.35), (0.7, 1.1, 0.04), c["offWhite"], "ceramic", radius=0.02),
             ball((-0.1, 1.55, -0.375), (0.07, 0.07, 0.02), c["red"], "plastic", segments=8),
             rbox((0.05, 0.95, -0.372), (0.12, 0.1, 0.008), c["butter"], "paint", r=(0, 0, 8), radius=0.003)),
        part("Handles", rbox((0.28, 1.4, -0.39), (0.04, 0.24, 0.04), c["steel"], "metal", radius=0.015),
             rbox((0.28, 1.0, -0.39), (0.04, 0.4, 0.04), c["steel"], "metal", radius=0.015)),
    ]


def stove(c):
    knobs = [cyl((x, 0.79, -0.33), (0.06, 0.03, 0.06), c["dark"], "plastic", r=(90, 0, 0), segments=10)
             for x in (-0.24, -0.08, 0.08, 0.24)]
    burners = [cyl((x, 0.885, z), (0.19, 0.02, 0.19), c["dark"], "metal", segments=14)
               for x in (-0.18, 0.18) for z in (-0.13, 0.15)]
    return [
        part("Body", rbox((0, 0.44, 0), (0.76, 0.86, 0.64), c["white"], "ceramic", radius=0.03),
             rbox((0, 0.79, -0.3), (0.72, 0.12, 0.05), c["steel"], "metal", radius=0.015)),
        part("OvenDoor", rbox((0, 0.4, -0.33), (0.62, 0.5, 0.03), c["steel"], "metal", radius=0.02),
             rbox((0, 0.4, -0.348), (0.44, 0.28, 0.01), c["glass"], "screen", radius=0.01),
             cyl((0, 0.62, -0.37), (0.03, 0.5, 0.03), c["dark"], "metal", r=(0, 0, 90), segments=8)),
        part("Hob", rbox((0, 0.87, 0), (0.76, 0.02, 0.64), c["dark"], "metal", radius=0.008), burners),
        part("Knobs", knobs),
    ]


def coffee_machine(c):
    return [
        part("Body", rbox((0, 0.2, 0.06), (0.34, 0.4, 0.26), c["red"], "plastic", radius=0.05),
             rbox((0, 0.35, -0.1), (0.34, 0.1, 0.14), c["red"], "plastic", radius=0.04)),
        part("Tray", rbox((0, 0.015, -0.1), (0.3, 0.03, 0.16), c["dark"], "metal", radius=0.01),
             cyl((0, 0.075, -0.12), (0.1, 0.09, 0.1), c["white"], "ceramic", segments=12)),
        part("Portafilter", cyl((0, 0.27, -0.12), (0.1, 0.05, 0.1), c["steel"], "metal", segments=12),
             rbox((0.1, 0.27, -0.17), (0.16, 0.035, 0.035), c["dark"], "plastic", r=(0, 35, 0), radius=0.012)),
    ]


def pizza_oven(c):
    fire = [ball((x, y, -0.55), s, c["fire"] if i % 2 else c["flame"], "plastic")
            for i, (x, y, s) in enumerate(((-0.1, 0.9, 0.12), (0.03, 0.93, 0.16), (0.12, 0.89, 0.1)))]
    return [
        part("Base", rbox((0, 0.4, 0), (1.3, 0.8, 1.1), c["brick"], "ceramic", radius=0.05),
             rbox((0, 0.4, -0.55), (0.8, 0.5, 0.02), c["brickDark"], "ceramic", radius=0.02)),
        part("Dome", ball((0, 0.84, 0.05), (1.18, 0.9, 1.0), c["brick"], "ceramic", segments=12),
             rbox((0, 0.98, -0.47), (0.46, 0.32, 0.12), c["dark"], "paint", radius=0.1)),
        part("Chimney", cyl((0.25, 1.5, 0.25), (0.16, 0.5, 0.16), c["brickDark"], "ceramic", segments=10),
             cyl((0.25, 1.76, 0.25), (0.22, 0.04, 0.22), c["dark"], "metal", segments=10)),
        part("Fire", fire, rbox((-0.05, 0.84, -0.56), (0.34, 0.05, 0.07), c["woodDark"], "wood", r=(0, 15, 0), radius=0.02),
             rbox((0.05, 0.84, -0.56), (0.3, 0.05, 0.07), c["woodDark"], "wood", r=(0, -20, 0), radius=0.02)),
    ]


# ---------------------------------------------------------------------------------
# The bedroom.

BEDROOM = {
    "lavender": rgb("#b9a7e3"), "lavenderDark": rgb("#9b88cc"), "pink": rgb("#f2b5c4"), "white": rgb("#faf6f0"),
    "wood": rgb("#e0b98a"), "woodDark": rgb("#b98b5d"), "navy": rgb("#4b5a8a"), "yellow": rgb("#f6d36b"),
    "mirror": rgb("#cfe6f2"), "brown": rgb("#b27d52"), "brownLight": rgb("#d9a878"), "dark": rgb("#3a3340"),
}


def bed(c):
    return [
        part("Frame", rbox((0, 0.22, 0), (1.44, 0.24, 2.04), c["wood"], "wood", radius=0.04),
             legs(0.64, 0.94, 0.1, 0.08, c["woodDark"])),
        part("Headboard", rbox((0, 0.62, 1.0), (1.52, 1.04, 0.1), c["woodDark"], "wood", radius=0.05),
             rbox((0, 0.78, 0.94), (1.2, 0.52, 0.03), c["lavenderDark"], "fabric", radius=0.04)),
        part("Mattress", rbox((0, 0.44, 0.0), (1.34, 0.2, 1.92), c["white"], "fabric", radius=0.07)),
        part("Blanket", rbox((0, 0.56, -0.3), (1.4, 0.07, 1.34), c["lavender"], "fabric", radius=0.03),
             rbox((0, 0.6, 0.36), (1.38, 0.08, 0.12), c["white"], "fabric", radius=0.03)),
        part("Pillows", rbox((-0.33, 0.62, 0.72), (0.54, 0.14, 0.32), c["white"], "fabric", r=(-12, 0, 0), radius=0.06),
             rbox((0.33, 0.62, 0.72), (0.54, 0.14, 0.32), c["pink"], "fabric", r=(-12, 0, 0), radius=0.06)),
    ]


def nightstand(c):
    return [
        part("Body", rbox((0, 0.3, 0), (0.5, 0.48, 0.44), c["wood"], "wood", radius=0.03),
             legs(0.2, 0.17, 0.06, 0.05, c["woodDark"])),
        part("Drawers", rbox((0, 0.42, -0.225), (0.44, 0.17, 0.02), c["white"], "paint", radius=0.015),
             rbox((0, 0.22, -0.225), (0.44, 0.17, 0.02), c["white"], "paint", radius=0.015),
             ball((0, 0.42, -0.245), 0.04, c["woodDark"], "wood", segments=8),
             ball((0, 0.22, -0.245), 0.04, c["woodDark"], "wood", segments=8)),
    ]


def wardrobe(c):
    return [
        part("Body", rbox((0, 1.02, 0), (1.1, 1.96, 0.6), c["white"], "paint", radius=0.03),
             rbox((0, 2.02, 0), (1.18, 0.06, 0.66), c["wood"], "wood", radius=0.02),
             rbox((0, 0.03, 0), (1.04, 0.06, 0.56), c["woodDark"], "wood", radius=0.01)),
        part("Doors", rbox((-0.27, 1.03, -0.31), (0.52, 1.82, 0.03), c["lavender"], "paint", radius=0.02),
             rbox((0.27, 1.03, -0.31), (0.52, 1.82, 0.03), c["lavender"], "paint", radius=0.02)),
        part("Handles", cyl((-0.05, 1.05, -0.34), (0.03, 0.3, 0.03), c["woodDark"], "wood", segments=8),
             cyl((0.05, 1.05, -0.34), (0.03, 0.3, 0.03), c["woodDark"], "wood", segments=8)),
    ]


def table_lamp(c):
    return [
        part("Base", ball((0, 0.1, 0), (0.18, 0.2, 0.18), c["yellow"], "ceramic"),
             cyl((0, 0.24, 0), (0.03, 0.14, 0.03), c["woodDark"], "wood", segments=8)),
        part("Shade", cyl((0, 0.4, 0), (0.3, 0.2, 0.3), c["pink"], "fabric", segments=14),
             ball((0, 0.34, 0), 0.08, rgb("#fff3c4"), "glass")),
    ]


def standing_mirror(c):
    return [
        part("Stand", rbox((-0.22, 0.04, -0.05), (0.06, 0.08, 0.4), c["woodDark"], "wood", radius=0.02),
             rbox((0.22, 0.04, -0.05), (0.06, 0.08, 0.4), c["woodDark"], "wood", radius=0.02)),
        part("Frame", rbox((0, 0.84, 0), (0.62, 1.5, 0.06), c["wood"], "wood", r=(-6, 0, 0), radius=0.03)),
        part("Glass", rbox((0, 0.85, -0.035), (0.5, 1.36, 0.01), c["mirror"], "screen", r=(-6, 0, 0), radius=0.01)),
    ]


def vanity_table(c):
    bottles = [cyl((x, 0.835, -0.05), (0.06, h, 0.06), col, "glass", segments=10)
               for x, h, col in ((0.25, 0.1, c["pink"]), (0.33, 0.07, c["lavender"]), (0.4, 0.12, c["yellow"]))]
    return [
        part("Desk", rbox((0, 0.76, 0), (1.0, 0.06, 0.48), c["white"], "paint", radius=0.02),
             rbox((0, 0.64, -0.2), (0.96, 0.16, 0.04), c["white"], "paint", radius=0.02),
             legs(0.44, 0.18, 0.73, 0.05, c["wood"])),
        part("Mirror", cyl((0, 1.28, 0.18), (0.66, 0.05, 0.8), c["wood"], "wood", r=(90, 0, 0), segments=20),
             cyl((0, 1.28, 0.15), (0.56, 0.02, 0.7), c["mirror"], "screen", r=(90, 0, 0), segments=20)),
        part("Stool", cyl((0, 0.22, -0.5), (0.4, 0.44, 0.4), c["pink"], "fabric", segments=16),
             cyl((0, 0.45, -0.5), (0.42, 0.04, 0.42), c["white"], "fabric", segments=16)),
        part("Perfumes", bottles),
    ]


def teddy(c):
    return [
        part("Legs", ball((-0.16, 0.1, -0.12), (0.2, 0.18, 0.28), c["brown"], "fabric"),
             ball((0.16, 0.1, -0.12), (0.2, 0.18, 0.28), c["brown"], "fabric"),
             ball((-0.16, 0.1, -0.25), (0.12, 0.12, 0.04), c["brownLight"], "fabric"),
             ball((0.16, 0.1, -0.25), (0.12, 0.12, 0.04), c["brownLight"], "fabric")),
        part("Body", ball((0, 0.32, 0.02), (0.44, 0.5, 0.38), c["brown"], "fabric"),
             ball((0, 0.3, -0.15), (0.26, 0.3, 0.08), c["brownLight"], "fabric")),
        part("Arms", ball((-0.25, 0.36, -0.04), (0.14, 0.3, 0.14), c["brown"], "fabric", r=(0, 0, -30)),
             ball((0.25, 0.36, -0.04), (0.14, 0.3, 0.14), c["brown"], "fabric", r=(0, 0, 30))),
        part("Head", ball((0, 0.72, 0.0), (0.36, 0.34, 0.32), c["brown"], "fabric"),
             ball((-0.14, 0.87, 0.02), 0.12, c["brown"], "fabric"), ball((0.14, 0.87, 0.02), 0.12, c["brown"], "fabric"),
             ball((0, 0.68, -0.15), (0.14, 0.1, 0.1), c["brownLight"], "fabric"),
             ball((0, 0.7, -0.2), 0.04, c["dark"], "plastic", segments=6),
             ball((-0.07, 0.77, -0.15), 0.035, c["dark"], "plastic", segments=6),
             ball((0.07, 0.77, -0.15), 0.035, c["dark"], "plastic", segments=6),
             rbox((0, 0.56, -0.12), (0.28, 0.06, 0.06), c["pink"], "fabric", radius=0.02)),
    ]


# ---------------------------------------------------------------------------------
# The bathroom.

BATHROOM = {
    "aqua": rgb("#7fd0d8"), "white": rgb("#f8fbfb"), "paleBlue": rgb("#cfe8f0"), "chrome": rgb("#c7d0d6"),
    "coral": rgb("#f08a7e"), "sand": rgb("#e8d6b0"), "water": rgb("#8fd3e8", 0.7), "glass": rgb("#d8f1f6", 0.35),
    "duck": rgb("#ffd84a"), "beak": rgb("#ff9a2e"), "dark": rgb("#37404a"), "mint": rgb("#a8e0c8"),
}


def bathtub(c):
    return [
        part("Tub", rbox((0, 0.34, 0), (1.7, 0.5, 0.8), c["white"], "ceramic", radius=0.14),
             rbox((0, 0.6, 0), (1.74, 0.06, 0.84), c["white"], "ceramic", radius=0.03)),
        part("Feet", [ball((sx * 0.7, 0.05, sz * 0.28), (0.12, 0.1, 0.12), c["chrome"], "metal")
                      for sx in (-1, 1) for sz in (-1, 1)]),
        part("Water", rbox((0, 0.55, 0), (1.5, 0.04, 0.62), c["water"], "water", radius=0.015),
             ball((0.4, 0.58, -0.1), (0.16, 0.06, 0.14), c["white"], "plastic"),
             ball((0.5, 0.59, 0.05), (0.12, 0.05, 0.1), c["white"], "plastic")),
        part("Tap", cyl((-0.74, 0.75, 0), (0.05, 0.26, 0.05), c["chrome"], "metal", segments=8),
             cyl((-0.66, 0.86, 0), (0.04, 0.18, 0.04), c["chrome"], "metal", r=(0, 0, 90), segments=8),
             ball((-0.74, 0.9, -0.08), 0.05, c["chrome"], "metal", segments=8),
             ball((-0.74, 0.9, 0.08), 0.05, c["chrome"], "metal", segments=8)),
    ]


def sink(c):
    return [
        part("Pedestal", cyl((0, 0.36, 0.04), (0.22, 0.72, 0.2), c["white"], "ceramic", segments=14),
             cyl((0, 0.02, 0.04), (0.3, 0.04, 0.26), c["white"], "ceramic", segments=14)),
        part("Basin", rbox((0, 0.8, 0), (0.62, 0.18, 0.46), c["white"], "ceramic", radius=0.08),
             rbox((0, 0.88, -0.02), (0.48, 0.02, 0.32), c["paleBlue"], "ceramic", radius=0.05)),
        part("Tap", cyl((0, 0.97, 0.17), (0.04, 0.16, 0.04), c["chrome"], "metal", segments=8),
             cyl((0, 1.04, 0.11), (0.035, 0.14, 0.035), c["chrome"], "metal", r=(90, 0, 0), segments=8),
             ball((0, 1.06, 0.2), 0.05, c["chrome"], "metal", segments=8)),
    ]


def toilet(c):
    return [
        part("Bowl", rbox((0, 0.14, -0.02), (0.32, 0.28, 0.42), c["white"], "ceramic", radius=0.08),
             cyl((0, 0.32, -0.08), (0.42, 0.12, 0.5), c["white"], "ceramic", segments=16)),
        part("Tank", rbox((0, 0.56, 0.2), (0.46, 0.44, 0.18), c["white"], "ceramic", radius=0.05),
             rbox((0, 0.8, 0.2), (0.5, 0.04, 0.22), c["white"], "ceramic", radius=0.015),
             cyl((0.15, 0.83, 0.2), (0.05, 0.03, 0.05), c["chrome"], "metal", segments=8)),
        part("Seat", cyl((0, 0.4, -0.08), (0.44, 0.04, 0.52), c["aqua"], "plastic", segments=16),
             rbox((0, 0.58, 0.06), (0.42, 0.36, 0.03), c["aqua"], "plastic", r=(-12, 0, 0), radius=0.01)),
    ]


def towel_rack(c):
    return [
        part("Frame", cyl((-0.3, 0.5, 0), (0.04, 1.0, 0.04), c["chrome"], "metal", segments=8),
             cyl((0.3, 0.5, 0), (0.04, 1.0, 0.04), c["chrome"], "metal", segments=8),
             cyl((0, 0.95, 0), (0.035, 0.6, 0.035), c["chrome"], "metal", r=(0, 0, 90), segments=8),
             cyl((0, 0.6, 0), (0.035, 0.6, 0.035), c["chrome"], "metal", r=(0, 0, 90), segments=8),
             rbox((-0.3, 0.01, 0), (0.1, 0.02, 0.3), c["chrome"], "metal", radius=0.008),
             rbox((0.3, 0.01, 0), (0.1, 0.02, 0.3), c["chrome"], "metal", radius=0.008)),
        part("Towels", rbox((0, 0.78, -0.03), (0.5, 0.4, 0.04), c["coral"], "fabric", radius=0.015),
             rbox((0, 0.78, 0.03), (0.5, 0.4, 0.04), c["coral"], "fabric", radius=0.015),
             rbox((0.05, 0.44, -0.03), (0.4, 0.3, 0.04), c["mint"], "fabric", radius=0.015)),
    ]


def mirror_cabinet(c):
    return [
        part("Cabinet", rbox((0, 0, 0), (0.6, 0.56, 0.14), c["white"], "paint", radius=0.03),
             rbox((0, -0.32, -0.02), (0.64, 0.04, 0.16), c["aqua"], "paint", radius=0.01),
             cyl((-0.18, -0.27, -0.02), (0.05, 0.08, 0.05), c["coral"], "plastic", segments=8)),
        part("Mirror", rbox((0, 0, -0.075), (0.54, 0.5, 0.015), c["paleBlue"], "screen", radius=0.02),
             ball((0.22, 0, -0.09), 0.035, c["chrome"], "metal", segments=8)),
    ]


def shower(c):
    return [
        part("Tray", rbox((0, 0.05, 0), (0.92, 0.1, 0.92), c["white"], "ceramic", radius=0.03),
             cyl((0, 0.105, 0), (0.1, 0.01, 0.1), c["chrome"], "metal", segments=10)),
        part("Pipe", cyl((0.1, 1.05, 0.42), (0.04, 1.9, 0.04), c["chrome"], "metal", segments=8),
             cyl((0.1, 1.98, 0.3), (0.035, 0.26, 0.035), c["chrome"], "metal", r=(90, 0, 0), segments=8),
             cyl((0.1, 1.0, 0.43), (0.1, 0.06, 0.1), c["chrome"], "metal", r=(90, 0, 0), segments=10)),
        part("Head", cyl((0.1, 1.94, 0.17), (0.26, 0.05, 0.26), c["chrome"], "metal", segments=16),
             cyl((0.1, 1.915, 0.17), (0.2, 0.01, 0.2), c["aqua"], "plastic", segments=16)),
        part("Glass", rbox((0, 1.05, -0.45), (0.9, 1.9, 0.02), c["glass"], "glass", radius=0.01),
             rbox((-0.45, 1.05, 0), (0.02, 1.9, 0.9), c["glass"], "glass", radius=0.01),
             rbox((0, 2.01, -0.45), (0.92, 0.04, 0.04), c["chrome"], "metal", radius=0.01),
             rbox((-0.45, 2.01, 0), (0.04, 0.04, 0.92), c["chrome"], "metal", radius=0.01)),
    ]


def rubber_duck(c):
    return [
        part("Body", ball((0, 0.16, 0.03), (0.42, 0.3, 0.52), c["duck"], "plastic", segments=12),
             ball((0, 0.26, 0.26), (0.16, 0.14, 0.14), c["duck"], "plastic", r=(-30, 0, 0))),
        part("Head", ball((0, 0.46, -0.12), (0.28, 0.28, 0.26), c["duck"], "plastic", segments=12),
             ball((-0.08, 0.52, -0.23), 0.045, c["dark"], "plastic", segments=6),
             ball((0.08, 0.52, -0.23), 0.045, c["dark"], "plastic", segments=6)),
        part("Beak", ball((0, 0.43, -0.27), (0.16, 0.07, 0.14), c["beak"], "plastic", segments=10)),
    ]


# ---------------------------------------------------------------------------------
# The office.

OFFICE = {
    "navy": rgb("#3f5a8c"), "navyDark": rgb("#2f4570"), "orange": rgb("#f29e4c"), "wood": rgb("#d9b48a"),
    "woodDark": rgb("#a97f55"), "grey": rgb("#9aa3ab"), "greyDark": rgb("#6d767e"), "dark": rgb("#33383f"),
    "screen": rgb("#7fb7e6"), "cream": rgb("#f4ecdc"), "gold": rgb("#f2c14e"), "goldDark": rgb("#d49a2a"),
    "sea": rgb("#4f9fd8"), "land": rgb("#7cc47f"),
}


def desk(c):
    drawers = [rbox((0.5, y, -0.33), (0.36, 0.18, 0.02), c["cream"], "paint", radius=0.012) for y in (0.6, 0.4, 0.2)]
    drawers += [rbox((0.5, y, -0.345), (0.12, 0.025, 0.02), c["dark"], "metal", radius=0.008) for y in (0.6, 0.4, 0.2)]
    return [
        part("Legs", cyl((-0.62, 0.36, -0.28), (0.05, 0.72, 0.05), c["dark"], "metal", segments=8),
             cyl((-0.62, 0.36, 0.28), (0.05, 0.72, 0.05), c["dark"], "metal", segments=8),
             rbox((-0.62, 0.36, 0), (0.03, 0.04, 0.56), c["dark"], "metal", radius=0.01)),
        part("Pedestal", rbox((0.5, 0.37, 0), (0.4, 0.7, 0.64), c["woodDark"], "wood", radius=0.02), drawers),
        part("Top", rbox((0, 0.745, 0), (1.44, 0.05, 0.72), c["wood"], "wood", radius=0.02)),
    ]


def office_chair(c):
    base = []
    for i in range(5):
        a = math.radians(90 + 72 * i)
        x, z = 0.2 * math.cos(a), 0.2 * math.sin(a)
        base.append(rbox((x, 0.07, z), (0.06, 0.04, 0.4), c["dark"], "plastic", r=(0, 90 - 72 * i - 90, 0), radius=0.015))
        base.append(ball((2 * x, 0.03, 2 * z), 0.06, c["dark"], "plastic", segments=8))
    return [
        part("Base", base),
        part("Column", cyl((0, 0.26, 0), (0.06, 0.36, 0.06), c["grey"], "metal", segments=10)),
        part("Seat", rbox((0, 0.47, 0), (0.5, 0.09, 0.48), c["navy"], "fabric", radius=0.04),
             rbox((-0.27, 0.58, 0), (0.05, 0.05, 0.34), c["dark"], "plastic", radius=0.015),
             rbox((0.27, 0.58, 0), (0.05, 0.05, 0.34), c["dark"], "plastic", radius=0.015),
             rbox((-0.27, 0.53, 0.05), (0.03, 0.08, 0.04), c["dark"], "plastic", radius=0.01),
             rbox((0.27, 0.53, 0.05), (0.03, 0.08, 0.04), c["dark"], "plastic", radius=0.01)),
        part("Back", rbox((0, 0.86, 0.24), (0.46, 0.56, 0.08), c["navy"], "fabric", r=(-8, 0, 0), radius=0.04),
             rbox((0, 0.58, 0.24), (0.06, 0.1, 0.04), c["dark"], "plastic", radius=0.01)),
    ]


def filing_cabinet(c):
    fronts = [rbox((0, y, -0.305), (0.42, 0.28, 0.02), c["grey"], "metal", radius=0.012) for y in (0.2, 0.5, 0.8)]
    fronts += [rbox((0, y + 0.06, -0.325), (0.14, 0.03, 0.025), c["dark"], "metal", radius=0.008) for y in (0.2, 0.5, 0.8)]
    return [
        part("Body", rbox((0, 0.5, 0), (0.46, 1.0, 0.6), c["greyDark"], "metal", radius=0.02)),
        part("Drawers", fronts),
    ]


def computer(c):
    return [
        part("Stand", rbox((0, 0.015, 0.06), (0.24, 0.03, 0.18), c["dark"], "plastic", radius=0.01),
             rbox((0, 0.16, 0.1), (0.06, 0.28, 0.03), c["dark"], "plastic", radius=0.01)),
        part("Monitor", rbox((0, 0.34, 0.07), (0.62, 0.38, 0.04), c["dark"], "plastic", radius=0.02),
             rbox((0, 0.345, 0.048), (0.56, 0.32, 0.005), c["screen"], "screen", radius=0.004)),
        part("Keyboard", rbox((-0.02, 0.012, -0.16), (0.44, 0.024, 0.14), c["cream"], "plastic", radius=0.008),
             ball((0.3, 0.015, -0.16), (0.06, 0.03, 0.09), c["cream"], "plastic", segments=8)),
    ]


def desk_lamp(c):
    return [
        part("Base", cyl((0, 0.015, 0), (0.16, 0.03, 0.16), c["dark"], "metal", segments=12)),
        part("Arm", cyl((0.03, 0.16, 0), (0.025, 0.3, 0.025), c["orange"], "metal", r=(0, 0, -20), segments=8),
             ball((0.08, 0.3, 0), 0.04, c["dark"], "metal", segments=8),
             cyl((0.0, 0.38, 0), (0.025, 0.2, 0.025), c["orange"], "metal", r=(0, 0, 60), segments=8)),
        part("Head", cyl((-0.1, 0.4, 0), (0.14, 0.12, 0.14), c["orange"], "metal", r=(0, 0, -35), segments=12),
             ball((-0.12, 0.36, 0), 0.06, rgb("#fff3c4"), "glass", segments=8)),
    ]


def globe(c):
    land = [ball(p, s, c["land"], "paint", segments=8)
            for p, s in (((0.06, 0.94, -0.15), (0.14, 0.16, 0.1)), ((-0.1, 1.01, -0.11), (0.15, 0.11, 0.11)),
                         ((0.13, 0.86, 0.07), (0.09, 0.13, 0.13)), ((-0.05, 0.8, 0.13), (0.13, 0.09, 0.09)))]
    return [
        part("Stand", cyl((0, 0.02, 0), (0.4, 0.04, 0.4), c["woodDark"], "wood", segments=16),
             cyl((0, 0.33, 0), (0.07, 0.6, 0.07), c["woodDark"], "wood", segments=10),
             cyl((0, 0.64, 0), (0.14, 0.06, 0.14), c["gold"], "gold", segments=12)),
        part("Axis", cyl((0, 0.92, 0), (0.02, 0.58, 0.02), c["gold"], "gold", r=(0, 0, 23), segments=6)),
        part("Globe", ball((0, 0.92, 0), 0.42, c["sea"], "ceramic", segments=14), land),
    ]


def trophy(c):
    return [
        part("Plinth", rbox((0, 0.3, 0), (0.44, 0.6, 0.44), c["navyDark"], "wood", radius=0.03),
             rbox((0, 0.62, 0), (0.5, 0.04, 0.5), c["navy"], "wood", radius=0.015)),
        part("Stem", rbox((0, 0.67, 0), (0.26, 0.06, 0.26), c["goldDark"], "gold", radius=0.02),
             cyl((0, 0.79, 0), (0.06, 0.2, 0.06), c["gold"], "gold", segments=10),
             ball((0, 0.9, 0), (0.14, 0.06, 0.14), c["gold"], "gold")),
        part("Cup", cyl((0, 1.06, 0), (0.3, 0.28, 0.3), c["gold"], "gold", segments=16),
             ball((0, 0.94, 0), (0.3, 0.14, 0.3), c["gold"], "gold", segments=12),
             cyl((0, 1.2, 0), (0.33, 0.03, 0.33), c["goldDark"], "gold", segments=16)),
        part("Handles", rbox((-0.2, 1.08, 0), (0.1, 0.16, 0.04), c["goldDark"], "gold", radius=0.02),
             rbox((0.2, 1.08, 0), (0.1, 0.16, 0.04), c["goldDark"], "gold", radius=0.02),
             ball((0, 1.06, -0.15), (0.08, 0.08, 0.02), c["navy"], "plastic", segments=8)),
    ]


# ---------------------------------------------------------------------------------
# The kids' room.

KIDS = {
    "sun": rgb("#f6c945"), "sky": rgb("#6cb8ea"), "skyDark": rgb("#4a94c9"), "red": rgb("#e85d4f"),
    "green": rgb("#76c26a"), "white": rgb("#fbf8f2"), "wood": rgb("#e0b27c"), "woodDark": rgb("#a8744a"),
    "pink": rgb("#f3a2b8"), "purple": rgb("#9b7fd4"), "dark": rgb("#3b4250"), "glass": rgb("#bfe6f7", 0.6),
    "orange": rgb("#f59a3e"),
}


def bunk_bed(c):
    posts = [cyl((x, 0.85, z), (0.08, 1.7, 0.08), c["woodDark"], "wood", segments=8)
             for x in (-0.95, 0.95) for z in (-0.42, 0.42)]
    rungs = [rbox((1.02, 0.25 + 0.25 * i, -0.2), (0.06, 0.04, 0.36), c["wood"], "wood", radius=0.015) for i in range(5)]
    return [
        part("Frame", posts, rbox((0, 0.28, 0), (1.9, 0.08, 0.84), c["wood"], "wood", radius=0.02),
             rbox((0, 1.08, 0), (1.9, 0.08, 0.84), c["wood"], "wood", radius=0.02),
             rbox((0, 1.42, -0.42), (1.8, 0.06, 0.04), c["woodDark"], "wood", radius=0.015)),
        part("LowerMattress", rbox((0, 0.4, 0), (1.8, 0.16, 0.78), c["sky"], "fabric", radius=0.06),
             rbox((-0.68, 0.53, 0.08), (0.36, 0.1, 0.5), c["white"], "fabric", radius=0.05)),
        part("UpperMattress", rbox((0, 1.2, 0), (1.8, 0.16, 0.78), c["red"], "fabric", radius=0.06),
             rbox((-0.68, 1.33, 0.08), (0.36, 0.1, 0.5), c["white"], "fabric", radius=0.05),
             rbox((0.3, 1.3, -0.02), (1.0, 0.05, 0.8), c["sun"], "fabric", radius=0.02)),
        part("Ladder", cyl((1.02, 0.7, -0.4), (0.05, 1.4, 0.05), c["woodDark"], "wood", segments=8),
             cyl((1.02, 0.7, 0.0), (0.05, 1.4, 0.05), c["woodDark"], "wood", segments=8), rungs),
    ]


def toy_chest(c):
    return [
        part("Chest", rbox((0, 0.26, 0), (0.9, 0.5, 0.5), c["sky"], "paint", radius=0.04),
             rbox((0, 0.28, -0.255), (0.5, 0.24, 0.02), c["sun"], "paint", radius=0.02),
             ball((0, 0.28, -0.27), (0.14, 0.14, 0.02), c["red"], "paint", segments=10)),
        part("Lid", rbox((0, 0.55, 0.02), (0.94, 0.08, 0.54), c["skyDark"], "paint", radius=0.035),
             rbox((0, 0.55, -0.27), (0.2, 0.06, 0.03), c["white"], "plastic", radius=0.015)),
        part("Toys", ball((-0.22, 0.68, 0.0), 0.2, c["red"], "plastic"),
             rbox((0.12, 0.66, 0.04), (0.16, 0.16, 0.16), c["green"], "paint", r=(0, 20, 0), radius=0.02),
             rbox((0.3, 0.64, -0.06), (0.12, 0.12, 0.12), c["sun"], "paint", r=(0, -15, 0), radius=0.02)),
    ]


def kids_desk(c):
    crayons = [cyl((-0.25 + 0.06 * i, 0.66, -0.1), (0.03, 0.12, 0.03), col, "plastic", r=(90, 0, 70), segments=6)
               for i, col in enumerate((c["red"], c["sun"], c["green"], c["sky"], c["purple"]))]
    return [
        part("Legs", legs(0.42, 0.2, 0.56, 0.06, c["sun"], "paint")),
        part("Top", rbox((0, 0.59, 0), (1.0, 0.05, 0.5), c["white"], "wood", radius=0.02)),
        part("Drawer", rbox((0.22, 0.5, -0.02), (0.44, 0.12, 0.42), c["sky"], "paint", radius=0.02),
             ball((0.22, 0.5, -0.24), 0.05, c["red"], "plastic", segments=8)),
        part("Crayons", rbox((-0.12, 0.62, -0.05), (0.4, 0.01, 0.28), c["white"], "paint", radius=0.003), crayons),
    ]


def rocking_horse(c):
    return [
        part("Rockers", rbox((0, 0.06, -0.16), (1.1, 0.06, 0.06), c["woodDark"], "wood", radius=0.03),
             rbox((0, 0.06, 0.16), (1.1, 0.06, 0.06), c["woodDark"], "wood", radius=0.03),
             legs(0.28, 0.16, 0.3, 0.06, c["woodDark"], y=0.06)),
        part("Body", ball((0, 0.52, 0), (0.78, 0.34, 0.3), c["white"], "paint"),
             ball((0.4, 0.5, 0), (0.14, 0.3, 0.06), c["woodDark"], "fabric", r=(0, 0, -25))),
        part("Head", rbox((-0.36, 0.78, 0), (0.16, 0.34, 0.16), c["white"], "paint", r=(0, 0, 25), radius=0.06),
             rbox((-0.5, 0.9, 0), (0.28, 0.16, 0.15), c["white"], "paint", radius=0.06),
             rbox((-0.3, 0.9, 0), (0.08, 0.3, 0.04), c["woodDark"], "fabric", r=(0, 0, 25), radius=0.02),
             ball((-0.5, 0.95, -0.08), 0.04, c["dark"], "plastic", segments=6),
             ball((-0.5, 0.95, 0.08), 0.04, c["dark"], "plastic", segments=6)),
        part("Saddle", rbox((0, 0.7, 0), (0.3, 0.06, 0.34), c["red"], "fabric", radius=0.025),
             cyl((-0.12, 0.76, 0), (0.04, 0.1, 0.04), c["sun"], "metal", segments=8)),
    ]


def toy_train(c):
    wheels = [cyl((x, 0.07, z), (0.14, 0.04, 0.14), c["dark"], "plastic", r=(90, 0, 0), segments=12)
              for x in (-0.38, -0.18, 0.12, 0.32) for z in (-0.13, 0.13)]
    return [
        part("Engine", rbox((-0.28, 0.2, 0), (0.36, 0.2, 0.24), c["red"], "paint", radius=0.03),
             rbox((-0.18, 0.36, 0), (0.16, 0.2, 0.24), c["red"], "paint", radius=0.03),
             rbox((-0.18, 0.47, 0), (0.2, 0.03, 0.28), c["dark"], "paint", radius=0.01)),
        part("Chimney", cyl((-0.38, 0.4, 0), (0.08, 0.2, 0.08), c["dark"], "metal", segments=10),
             ball((-0.38, 0.54, 0), 0.1, c["white"], "fabric", segments=8)),
        part("Wagon", rbox((0.22, 0.2, 0), (0.34, 0.16, 0.24), c["sky"], "paint", radius=0.03),
             ball((0.16, 0.32, 0), 0.12, c["sun"], "plastic"),
             rbox((0.29, 0.32, 0.02), (0.1, 0.1, 0.1), c["green"], "paint", radius=0.015)),
        part("Wheels", wheels, rbox((-0.03, 0.09, 0), (0.1, 0.03, 0.03), c["dark"], "metal", radius=0.01)),
    ]


def dollhouse(c):
    windows = [rbox((x, y, -0.255), (0.14, 0.14, 0.01), c["glass"], "glass", radius=0.01)
               for x in (-0.2, 0.2) for y in (0.34, 0.68)]
    return [
        part("Base", rbox((0, 0.05, 0), (0.9, 0.1, 0.56), c["green"], "paint", radius=0.02)),
        part("Walls", rbox((0, 0.5, 0), (0.8, 0.8, 0.5), c["pink"], "paint", radius=0.02),
             rbox((0, 0.22, -0.255), (0.16, 0.24, 0.01), c["woodDark"], "wood", radius=0.01)),
        part("Roof", rbox((-0.21, 1.05, 0), (0.5, 0.05, 0.6), c["purple"], "paint", r=(0, 0, 35), radius=0.01),
             rbox((0.21, 1.05, 0), (0.5, 0.05, 0.6), c["purple"], "paint", r=(0, 0, -35), radius=0.01),
             rbox((0.22, 1.2, 0.1), (0.08, 0.2, 0.08), c["red"], "paint", radius=0.01)),
        part("Windows", windows, [rbox((x, 0.51, -0.26), (0.2, 0.02, 0.02), c["white"], "paint", radius=0.005)
                                  for x in (-0.2, 0.2)]),
    ]


def bean_bag(c):
    return [
        part("Bag", ball((0, 0.24, 0), (0.8, 0.48, 0.8), c["orange"], "fabric", segments=14),
             ball((0, 0.46, 0.18), (0.6, 0.4, 0.4), c["orange"], "fabric", segments=12)),
        part("Cushion", ball((0, 0.5, -0.05), (0.36, 0.12, 0.3), c["sun"], "fabric", r=(-15, 0, 0))),
    ]


def toy_blocks(c):
    letters = [(c["red"], (-0.14, 0.08, 0)), (c["sky"], (0.04, 0.08, 0.02)), (c["green"], (0.22, 0.08, -0.02))]
    return [
        part("Bottom", [rbox(p, (0.16, 0.16, 0.16), col, "wood", radius=0.02) for col, p in letters]),
        part("Middle", rbox((-0.05, 0.24, 0), (0.16, 0.16, 0.16), c["sun"], "wood", r=(0, 15, 0), radius=0.02),
             rbox((0.13, 0.24, 0.01), (0.16, 0.16, 0.16), c["purple"], "wood", r=(0, -10, 0), radius=0.02)),
        part("Top", rbox((0.04, 0.4, 0), (0.16, 0.16, 0.16), c["pink"], "wood", r=(0, 30, 0), radius=0.02),
             ball((0.04, 0.5, 0), (0.1, 0.06, 0.1), c["red"], "plastic", segments=8)),
    ]


def space_rocket(c):
    fins = [rbox((0.18 * math.cos(a), 0.2, 0.18 * math.sin(a)), (0.2, 0.36, 0.04), c["red"], "paint",
                 r=(0, -math.degrees(a), 0), radius=0.015) for a in (0, 2.094, 4.189)]
    return [
        part("Body", cyl((0, 0.7, 0), (0.4, 1.0, 0.4), c["white"], "paint", segments=18),
             cyl((0, 0.32, 0), (0.42, 0.06, 0.42), c["red"], "paint", segments=18)),
        part("Nose", ball((0, 1.3, 0), (0.4, 0.5, 0.4), c["red"], "paint", segments=14),
             ball((0, 1.55, 0), 0.06, c["sun"], "metal", segments=8)),
        part("Fins", fins, cyl((0, 0.12, 0), (0.24, 0.24, 0.24), c["dark"], "metal", segments=12)),
        part("Window", cyl((0, 0.86, -0.2), (0.2, 0.03, 0.2), c["skyDark"], "metal", r=(90, 0, 0), segments=16),
             cyl((0, 0.86, -0.215), (0.15, 0.01, 0.15), c["glass"], "glass", r=(90, 0, 0), segments=16)),
    ]


# ---------------------------------------------------------------------------------
# The garden.

GARDEN = {
    "grass": rgb("#7cc46a"), "grassDark": rgb("#5aa64e"), "wood": rgb("#b98553"), "woodDark": rgb("#7d5433"),
    "terracotta": rgb("#d8744f"), "stone": rgb("#c9c4ba"), "stoneDark": rgb("#a39d92"), "red": rgb("#e5554a"),
    "yellow": rgb("#f7cf4a"), "white": rgb("#fbf8f1"), "blue": rgb("#5aa9e0"), "water": rgb("#8fd0ee", 0.7),
    "dark": rgb("#3d4046"), "iron": rgb("#4b5058"), "pink": rgb("#f29bb4"), "skin": rgb("#f3c9a4"),
}


def garden_bench(c):
    slats = [rbox((0, 0.45, -0.15 + 0.1 * i), (1.4, 0.04, 0.08), c["wood"], "wood", radius=0.012) for i in range(4)]
    back = [rbox((0, 0.62 + 0.13 * i, 0.24), (1.4, 0.09, 0.04), c["wood"], "wood", r=(-10, 0, 0), radius=0.012)
            for i in range(3)]
    return [
        part("Legs", [rbox((x, 0.22, z), (0.06, 0.44, 0.06), c["iron"], "metal", radius=0.015)
                      for x in (-0.62, 0.62) for z in (-0.16, 0.2)]),
        part("Seat", slats),
        part("Back", back, [rbox((x, 0.72, 0.25), (0.06, 0.5, 0.05), c["iron"], "metal", r=(-10, 0, 0), radius=0.015)
                            for x in (-0.62, 0.62)]),
        part("Armrests", [rbox((x, 0.64, 0.0), (0.06, 0.05, 0.46), c["iron"], "metal", radius=0.02) for x in (-0.66, 0.66)],
             [cyl((x, 0.55, -0.2), (0.04, 0.18, 0.04), c["iron"], "metal", segments=8) for x in (-0.66, 0.66)]),
    ]


def flower_bed(c):
    flowers = []
    for i, x in enumerate((-0.45, -0.22, 0.0, 0.22, 0.45)):
        colour = (c["red"], c["yellow"], c["pink"], c["white"], c["red"])[i]
        flowers.append(cyl((x, 0.46, 0.02 * i), (0.03, 0.26, 0.03), c["grassDark"], "leaf", segments=6))
        flowers.append(ball((x, 0.61, 0.02 * i), (0.14, 0.08, 0.14), colour, "fabric", segments=10))
        flowers.append(ball((x, 0.63, 0.02 * i), 0.05, c["yellow"], "plastic", segments=6))
    return [
        part("Box", rbox((0, 0.16, 0), (1.2, 0.32, 0.44), c["wood"], "wood", radius=0.03),
             rbox((0, 0.33, 0), (1.26, 0.04, 0.5), c["woodDark"], "wood", radius=0.015)),
        part("Soil", rbox((0, 0.33, 0), (1.12, 0.04, 0.38), c["woodDark"], "paint", radius=0.015),
             [ball((x, 0.38, z), (0.2, 0.1, 0.16), c["grass"], "leaf", segments=8)
              for x, z in ((-0.35, 0.08), (0.1, -0.08), (0.4, 0.06))]),
        part("Flowers", flowers),
    ]


def parasol(c):
    stripes = [rbox((0, 1.86, 0), (1.7, 0.02, 0.24), c["white"], "fabric", r=(0, a, 0), radius=0.01) for a in (0, 60, 120)]
    return [
        part("Base", cyl((0, 0.06, 0), (0.46, 0.12, 0.46), c["stone"], "ceramic", segments=16)),
        part("Pole", cyl((0, 1.0, 0), (0.05, 1.9, 0.05), c["white"], "metal", segments=8)),
        part("Canopy", cyl((0, 1.84, 0), (1.8, 0.06, 1.8), c["red"], "fabric", segments=12), stripes,
             ball((0, 1.96, 0), (0.6, 0.2, 0.6), c["red"], "fabric", segments=12),
             ball((0, 2.07, 0), 0.07, c["white"], "metal", segments=8)),
    ]


def barbecue(c):
    bars = [cyl((0, 0.86, z), (0.66, 0.015, 0.015), c["stone"], "metal", r=(0, 0, 90), segments=6)
            for z in (-0.2, -0.1, 0.0, 0.1, 0.2)]
    return [
        part("Legs", [cyl((0.26 * math.cos(a), 0.35, 0.26 * math.sin(a)), (0.04, 0.7, 0.04), c["iron"], "metal",
                          r=(0, 0, 0), segments=8) for a in (0.5, 2.6, 4.7)],
             cyl((0, 0.3, 0), (0.5, 0.02, 0.5), c["iron"], "metal", segments=14)),
        part("Bowl", ball((0, 0.8, 0), (0.72, 0.3, 0.72), c["dark"], "metal", segments=16),
             [ball((x, 0.84, z), (0.1, 0.05, 0.1), c["terracotta"], "ceramic", segments=6)
              for x, z in ((-0.1, 0.05), (0.08, -0.06), (0.14, 0.1))]),
        part("Grill", bars, rbox((0, 0.87, 0), (0.68, 0.015, 0.04), c["stone"], "metal", radius=0.005)),
        # The lid stands open behind the bowl, hinged at its back rim, its handle on top.
        part("Lid", ball((0.0, 1.1, 0.36), (0.72, 0.66, 0.16), c["red"], "metal", r=(-12, 0, 0), segments=14),
             cyl((0.0, 1.45, 0.4), (0.16, 0.04, 0.04), c["dark"], "plastic", r=(0, 0, 90), segments=8)),
    ]


def bird_house(c):
    return [
        part("Post", cyl((0, 0.6, 0), (0.08, 1.2, 0.08), c["woodDark"], "wood", segments=8),
             cyl((0, 0.03, 0), (0.3, 0.06, 0.3), c["stone"], "ceramic", segments=12)),
        part("House", rbox((0, 1.38, 0), (0.36, 0.36, 0.32), c["yellow"], "wood", radius=0.02),
             cyl((0, 1.42, -0.165), (0.1, 0.01, 0.1), c["dark"], "paint", r=(90, 0, 0), segments=12),
             cyl((0, 1.32, -0.2), (0.02, 0.1, 0.02), c["woodDark"], "wood", r=(90, 0, 0), segments=6)),
        part("Roof", rbox((-0.12, 1.63, 0), (0.3, 0.04, 0.42), c["red"], "paint", r=(0, 0, 38), radius=0.01),
             rbox((0.12, 1.63, 0), (0.3, 0.04, 0.42), c["red"], "paint", r=(0, 0, -38), radius=0.01)),
        part("Bird", ball((0.12, 1.2, -0.26), (0.12, 0.1, 0.14), c["blue"], "fabric", segments=10),
             ball((0.12, 1.28, -0.3), 0.08, c["blue"], "fabric", segments=10),
             ball((0.12, 1.28, -0.35), (0.03, 0.02, 0.05), c["yellow"], "plastic", segments=6)),
    ]


def garden_gnome(c):
    return [
        part("Boots", ball((-0.07, 0.05, -0.02), (0.11, 0.1, 0.16), c["dark"], "plastic", segments=8),
             ball((0.07, 0.05, -0.02), (0.11, 0.1, 0.16), c["dark"], "plastic", segments=8)),
        part("Body", cyl((0, 0.22, 0), (0.28, 0.26, 0.26), c["blue"], "ceramic", segments=14),
             rbox((0, 0.2, 0), (0.3, 0.04, 0.28), c["woodDark"], "paint", radius=0.015),
             ball((-0.16, 0.25, -0.04), (0.08, 0.16, 0.08), c["blue"], "ceramic", r=(0, 0, 20), segments=8),
             ball((0.16, 0.25, -0.04), (0.08, 0.16, 0.08), c["blue"], "ceramic", r=(0, 0, -20), segments=8)),
        part("Beard", ball((0, 0.44, -0.02), (0.22, 0.22, 0.2), c["skin"], "ceramic", segments=10),
             ball((0, 0.36, -0.1), (0.2, 0.2, 0.1), c["white"], "fabric", segments=10),
             ball((0, 0.44, -0.13), 0.05, c["pink"], "ceramic", segments=6)),
        part("Hat", cyl((0, 0.56, 0), (0.24, 0.04, 0.24), c["red"], "ceramic", segments=12),
             ball((0, 0.68, 0.02), (0.2, 0.3, 0.2), c["red"], "ceramic", r=(10, 0, 0), segments=10)),
    ]


def watering_can(c):
    return [
        part("Can", cyl((0, 0.16, 0), (0.3, 0.32, 0.24), c["blue"], "metal", segments=14),
             cyl((0, 0.33, 0), (0.18, 0.03, 0.14), c["stone"], "metal", segments=12)),
        part("Spout", cyl((-0.24, 0.26, 0), (0.04, 0.34, 0.04), c["blue"], "metal", r=(0, 0, 55), segments=8),
             cyl((-0.38, 0.36, 0), (0.08, 0.05, 0.08), c["stone"], "metal", r=(0, 0, 55), segments=8)),
        part("Handle", rbox((0.06, 0.4, 0), (0.3, 0.04, 0.04), c["blue"], "metal", radius=0.015),
             rbox((0.2, 0.28, 0), (0.04, 0.24, 0.04), c["blue"], "metal", radius=0.015)),
    ]


def fountain(c):
    return [
        part("Basin", cyl((0, 0.16, 0), (1.2, 0.32, 1.2), c["stone"], "ceramic", segments=20),
             cyl((0, 0.33, 0), (1.26, 0.04, 1.26), c["stoneDark"], "ceramic", segments=20)),
        part("Column", cyl((0, 0.6, 0), (0.16, 0.6, 0.16), c["stone"], "ceramic", segments=12),
             cyl((0, 0.32, 0), (0.3, 0.06, 0.3), c["stoneDark"], "ceramic", segments=12)),
        part("Bowl", ball((0, 0.92, 0), (0.56, 0.18, 0.56), c["stone"], "ceramic", segments=14),
             ball((0, 1.06, 0), 0.12, c["stoneDark"], "ceramic", segments=10)),
        part("Water", cyl((0, 0.31, 0), (1.1, 0.02, 1.1), c["water"], "water", segments=20),
             cyl((0, 0.99, 0), (0.48, 0.02, 0.48), c["water"], "water", segments=14),
             cyl((0, 1.18, 0), (0.04, 0.16, 0.04), c["water"], "water", segments=8)),
    ]


# ---------------------------------------------------------------------------------
# The music room.

MUSIC = {
    "black": rgb("#2d2f36"), "ivory": rgb("#f6f0e2"), "wood": rgb("#a8643c"), "woodLight": rgb("#d39a62"),
    "gold": rgb("#e6b84c"), "goldDark": rgb("#bb8a2a"), "red": rgb("#c9413e"), "wine": rgb("#8e2f45"),
    "chrome": rgb("#c8ced4"), "cream": rgb("#efe2c8"), "dark": rgb("#4a4d55"), "teal": rgb("#3f8f8c"),
}


def piano(c):
    keys = [rbox((-0.54 + 0.09 * i, 0.74, -0.36), (0.016, 0.03, 0.12), c["black"], "plastic", radius=0.004)
            for i in range(13) if i % 7 not in (2, 6)]
    return [
        part("Body", rbox((0, 0.72, 0.05), (1.4, 1.24, 0.5), c["black"], "paint", radius=0.04),
             rbox((0, 1.35, 0.05), (1.46, 0.04, 0.54), c["black"], "paint", radius=0.015)),
        part("Keyboard", rbox((0, 0.7, -0.33), (1.3, 0.06, 0.2), c["ivory"], "plastic", radius=0.01), keys),
        part("Legs", [cyl((x, 0.3, -0.34), (0.07, 0.6, 0.07), c["black"], "paint", segments=10) for x in (-0.6, 0.6)],
             [rbox((x, 0.12, 0.05), (0.12, 0.24, 0.5), c["black"], "paint", radius=0.02) for x in (-0.6, 0.6)],
             [rbox((x, 0.06, -0.1), (0.04, 0.03, 0.1), c["gold"], "gold", radius=0.01) for x in (-0.06, 0.06)]),
        part("MusicStand", rbox((0, 0.98, -0.22), (0.7, 0.3, 0.03), c["black"], "paint", r=(-15, 0, 0), radius=0.01),
             rbox((-0.12, 1.0, -0.24), (0.22, 0.26, 0.01), c["ivory"], "paint", r=(-15, 0, 0), radius=0.004),
             rbox((0.12, 1.0, -0.24), (0.22, 0.26, 0.01), c["ivory"], "paint", r=(-15, 0, 0), radius=0.004)),
    ]


def drum_kit(c):
    return [
        part("BassDrum", cyl((0, 0.3, 0), (0.56, 0.4, 0.56), c["red"], "paint", r=(90, 0, 0), segments=18),
             cyl((0, 0.3, -0.21), (0.5, 0.01, 0.5), c["ivory"], "plastic", r=(90, 0, 0), segments=18)),
        part("Snare", cyl((-0.45, 0.58, -0.1), (0.32, 0.14, 0.32), c["chrome"], "metal", segments=16),
             cyl((-0.45, 0.66, -0.1), (0.3, 0.01, 0.3), c["ivory"], "plastic", segments=16),
             cyl((-0.45, 0.26, -0.1), (0.03, 0.5, 0.03), c["chrome"], "metal", segments=6)),
        part("Toms", cyl((-0.15, 0.7, 0.02), (0.24, 0.16, 0.24), c["red"], "paint", r=(-15, 0, 0), segments=14),
             cyl((0.15, 0.7, 0.02), (0.24, 0.16, 0.24), c["red"], "paint", r=(-15, 0, 0), segments=14),
             cyl((0.5, 0.4, -0.05), (0.36, 0.3, 0.36), c["red"], "paint", segments=16)),
        part("Cymbals", cyl((-0.62, 1.05, 0.1), (0.42, 0.015, 0.42), c["gold"], "gold", r=(10, 0, -8), segments=16),
             cyl((-0.62, 0.55, 0.1), (0.025, 1.0, 0.025), c["chrome"], "metal", segments=6),
             cyl((0.7, 1.1, 0.1), (0.46, 0.015, 0.46), c["gold"], "gold", r=(10, 0, 8), segments=16),
             cyl((0.7, 0.58, 0.1), (0.025, 1.04, 0.025), c["chrome"], "metal", segments=6)),
        part("Stool", cyl((0.05, 0.44, 0.55), (0.32, 0.08, 0.32), c["black"], "fabric", segments=14),
             cyl((0.05, 0.2, 0.55), (0.04, 0.4, 0.04), c["chrome"], "metal", segments=6)),
    ]


def guitar(c):
    return [
        part("Stand", cyl((0, 0.3, 0.1), (0.03, 0.6, 0.03), c["dark"], "metal", r=(-12, 0, 0), segments=6),
             rbox((0, 0.02, 0), (0.4, 0.03, 0.26), c["dark"], "metal", radius=0.01)),
        part("Body", ball((0, 0.3, -0.02), (0.44, 0.34, 0.12), c["woodLight"], "wood", segments=14),
             ball((0, 0.56, -0.02), (0.34, 0.28, 0.12), c["woodLight"], "wood", segments=14),
             cyl((0, 0.47, -0.08), (0.12, 0.01, 0.12), c["black"], "paint", r=(90, 0, 0), segments=14),
             rbox((0, 0.26, -0.085), (0.16, 0.03, 0.01), c["black"], "wood", radius=0.005)),
        part("Neck", rbox((0, 0.95, -0.02), (0.06, 0.6, 0.03), c["wood"], "wood", radius=0.01),
             rbox((0, 1.3, -0.02), (0.1, 0.16, 0.03), c["black"], "wood", radius=0.015),
             [ball((sx * 0.07, 1.26 + 0.05 * i, -0.02), 0.025, c["chrome"], "metal", segments=6)
              for sx in (-1, 1) for i in range(3)]),
    ]


def harp(c):
    strings = [cyl((-0.16 + 0.06 * i, 0.78 + 0.04 * i, 0), (0.008, 0.9 - 0.08 * i, 0.008), c["cream"], "plastic",
                   segments=4) for i in range(7)]
    return [
        part("Base", rbox((0, 0.06, 0), (0.6, 0.12, 0.36), c["goldDark"], "gold", radius=0.03)),
        part("Column", cyl((-0.22, 0.85, 0), (0.08, 1.5, 0.08), c["gold"], "gold", segments=10),
             ball((-0.22, 1.62, 0), 0.14, c["gold"], "gold", segments=10)),
        part("Neck", rbox((0.0, 1.45, 0), (0.56, 0.1, 0.08), c["gold"], "gold", r=(0, 0, -28), radius=0.04),
             rbox((0.22, 0.7, 0), (0.1, 1.2, 0.14), c["goldDark"], "wood", r=(0, 0, 14), radius=0.04)),
        part("Strings", strings),
    ]


def gramophone(c):
    return [
        part("Cabinet", rbox((0, 0.16, 0), (0.5, 0.3, 0.5), c["wood"], "wood", radius=0.03),
             rbox((0, 0.16, -0.255), (0.3, 0.14, 0.01), c["gold"], "gold", radius=0.01)),
        part("Platter", cyl((0, 0.33, 0), (0.42, 0.03, 0.42), c["black"], "plastic", segments=20),
             cyl((0, 0.35, 0), (0.12, 0.01, 0.12), c["red"], "paint", segments=12)),
        part("Arm", cyl((0.16, 0.42, 0.16), (0.04, 0.16, 0.04), c["gold"], "gold", segments=8),
             rbox((0.08, 0.5, 0.08), (0.26, 0.03, 0.03), c["gold"], "gold", r=(0, 45, 0), radius=0.01)),
        part("Horn", cyl((0.12, 0.66, 0.12), (0.06, 0.36, 0.06), c["goldDark"], "gold", r=(-30, 0, -10), segments=8),
             cyl((0.0, 0.9, -0.12), (0.46, 0.1, 0.46), c["gold"], "gold", r=(-60, 0, 0), segments=18),
             cyl((0.05, 0.82, -0.04), (0.24, 0.14, 0.24), c["gold"], "gold", r=(-55, 0, 0), segments=14)),
    ]


def music_stand(c):
    return [
        part("Base", [cyl((0.2 * math.cos(a), 0.06, 0.2 * math.sin(a)), (0.025, 0.28, 0.025), c["dark"], "metal",
                          r=(math.degrees(math.sin(a)) * 0.7, 0, -math.degrees(math.cos(a)) * 0.7), segments=6)
                      for a in (0.5, 2.6, 4.7)]),
        part("Pole", cyl((0, 0.6, 0), (0.03, 0.96, 0.03), c["dark"], "metal", segments=8)),
        part("Tray", rbox((0, 1.14, -0.02), (0.5, 0.32, 0.02), c["dark"], "metal", r=(-18, 0, 0), radius=0.01),
             rbox((0, 1.16, -0.04), (0.34, 0.26, 0.005), c["ivory"], "paint", r=(-18, 0, 0), radius=0.003)),
    ]


def loudspeaker(c):
    return [
        part("Cabinet", rbox((0, 0.5, 0), (0.44, 1.0, 0.38), c["wine"], "wood", radius=0.03)),
        part("Woofer", cyl((0, 0.36, -0.19), (0.32, 0.02, 0.32), c["black"], "plastic", r=(90, 0, 0), segments=18),
             cyl((0, 0.36, -0.2), (0.1, 0.02, 0.1), c["dark"], "plastic", r=(90, 0, 0), segments=12)),
        part("Tweeter", cyl((0, 0.76, -0.19), (0.14, 0.02, 0.14), c["black"], "plastic", r=(90, 0, 0), segments=14),
             ball((0, 0.76, -0.2), (0.06, 0.06, 0.03), c["chrome"], "metal", segments=8)),
    ]


def music_armchair(c):
    return [
        part("Base", rbox((0, 0.18, 0), (0.84, 0.22, 0.76), c["teal"], "fabric", radius=0.05),
             legs(0.36, 0.3, 0.08, 0.06, c["wood"])),
        part("Seat", rbox((0, 0.34, -0.04), (0.6, 0.12, 0.6), c["cream"], "fabric", radius=0.05)),
        part("Back", rbox((0, 0.66, 0.3), (0.84, 0.66, 0.18), c["teal"], "fabric", r=(-8, 0, 0), radius=0.07)),
        part("Arms", rbox((-0.38, 0.46, -0.02), (0.14, 0.32, 0.7), c["teal"], "fabric", radius=0.06),
             rbox((0.38, 0.46, -0.02), (0.14, 0.32, 0.7), c["teal"], "fabric", radius=0.06)),
    ]


def metronome(c):
    return [
        part("Base", rbox((0, 0.03, 0), (0.22, 0.06, 0.16), c["black"], "wood", radius=0.015)),
        part("Body", rbox((0, 0.2, 0), (0.16, 0.3, 0.12), c["wood"], "wood", r=(0, 0, 0), radius=0.02),
             rbox((0, 0.38, 0), (0.08, 0.08, 0.1), c["wood"], "wood", radius=0.02),
             rbox((0, 0.2, -0.062), (0.08, 0.24, 0.005), c["cream"], "paint", radius=0.003)),
        part("Pendulum", cyl((0.02, 0.26, -0.07), (0.012, 0.3, 0.012), c["gold"], "gold", r=(0, 0, -12), segments=6),
             rbox((0.03, 0.3, -0.07), (0.04, 0.03, 0.02), c["gold"], "gold", radius=0.006)),
    ]


# ---------------------------------------------------------------------------------
# The rooms: each with its group, its floor, walls and rug, and its items in place.


def mix(hex_a, hex_b, t):
    a, b = rgb(hex_a), rgb(hex_b)
    return "#" + "".join(f"{round((a[i] + (b[i] - a[i]) * t) * 255):02x}" for i in range(3))


class RoomSpec:
    def __init__(self, room_id, group, floor, items, rug=None, window=None, picture=None):
        self.id, self.group, self.floor, self.items, self.rug = room_id, group, floor, items, rug
        self.window, self.picture = window, picture
        # The floor's three styles: as authored, a darker stain, a pale limewash.
        group.palette["floors"] = [floor, mix(floor, "#4a3020", 0.35), mix(floor, "#ffffff", 0.45)]


ROOMS = [
    RoomSpec("LivingRoom", Group("LivingRoom", "Living room", {
        "tape": "#e8b04a", "sticker": "#4f9d9a", "walls": ["#f5e8d8", "#dcebe3", "#f3d9cf"], "box": "#d9a46c",
        "boxExtra": "#4f9d9a", "container": "#4f9d9a"}), "#caa27a", [
        ItemSpec("Sofa", "Common", sofa(LIVING), (-0.6, 0, 1.75)),
        ItemSpec("CoffeeTable", "Common", coffee_table(LIVING), (-0.6, 0, 0.45)),
        ItemSpec("Bookshelf", "Common", bookshelf(LIVING), (-2.85, 0, 2.25)),
        ItemSpec("FloorLamp", "Rare", floor_lamp(LIVING), (0.8, 0, 2.0)),
        ItemSpec("PottedPlant", "Rare", potted_plant(LIVING), (-1.95, 0, 2.05)),
        ItemSpec("Television", "Epic", television(LIVING), (2.7, 0, 0.2), yaw=90),
        ItemSpec("Aquarium", "Special", aquarium(LIVING), (2.2, 0, 2.15)),
    ], rug=((-0.6, 0.45), (2.4, 1.5), "#d9735b", "#f3e6cf"), window=(1.55, 1.95, 1.1, 1.0),
        picture=(-0.6, 1.75, 1.0, 0.62, "#e8b04a")),
    RoomSpec("Kitchen", Group("Kitchen", "Kitchen", {
        "tape": "#e2574c", "sticker": "#9ed8c2", "walls": ["#eef7f1", "#fdf1d6", "#e6eef8"], "box": "#d8ab78",
        "boxExtra": "#e2574c", "container": "#7cc2aa"}), "#c9b49a", [
        ItemSpec("KitchenCounter", "Common", kitchen_counter(KITCHEN), (-1.55, 0, 2.15)),
        ItemSpec("KitchenTable", "Common", kitchen_table(KITCHEN), (0.2, 0, 0.3)),
        ItemSpec("KitchenChair", "Common", kitchen_chair(KITCHEN), (1.05, 0, 0.3), yaw=90),
        ItemSpec("Fridge", "Rare", fridge(KITCHEN), (-2.95, 0, 2.1)),
        ItemSpec("Stove", "Rare", stove(KITCHEN), (-0.3, 0, 2.17)),
        ItemSpec("CoffeeMachine", "Epic", coffee_machine(KITCHEN), (-1.2, 0.91, 2.2)),
        ItemSpec("PizzaOven", "Special", pizza_oven(KITCHEN), (2.3, 0, 1.85)),
    ], window=(-1.55, 1.8, 1.3, 0.9)),
    RoomSpec("Bedroom", Group("Bedroom", "Bedroom", {
        "tape": "#f2b5c4", "sticker": "#b9a7e3", "walls": ["#efe9f8", "#fbe6ec", "#e4f0f7"], "box": "#dcae7e",
        "boxExtra": "#9b88cc", "container": "#b9a7e3"}), "#e3c9a4", [
        ItemSpec("Bed", "Common", bed(BEDROOM), (-0.45, 0, 1.4)),
        ItemSpec("Nightstand", "Common", nightstand(BEDROOM), (0.75, 0, 2.2)),
        ItemSpec("Wardrobe", "Common", wardrobe(BEDROOM), (-2.75, 0, 2.15)),
        ItemSpec("TableLamp", "Rare", table_lamp(BEDROOM), (0.75, 0.54, 2.22)),
        ItemSpec("StandingMirror", "Rare", standing_mirror(BEDROOM), (-1.65, 0, 2.25)),
        ItemSpec("VanityTable", "Epic", vanity_table(BEDROOM), (2.35, 0, 2.15)),
        ItemSpec("Teddy", "Special", teddy(BEDROOM), (1.6, 0, 0.4), yaw=-20),
    ], rug=((-0.45, 0.2), (1.8, 1.0), "#b9a7e3", "#faf6f0"), window=(1.2, 1.95, 0.9, 1.0),
        picture=(-0.45, 1.95, 0.8, 0.5, "#f2b5c4")),
    RoomSpec("Bathroom", Group("Bathroom", "Bathroom", {
        "tape": "#7fd0d8", "sticker": "#f08a7e", "walls": ["#e3f4f6", "#f7efe4", "#e8f1e6"], "box": "#d6ad80",
        "boxExtra": "#7fd0d8", "container": "#7fd0d8"}, tier="Expensive"), "#a9cfd6", [
        ItemSpec("Bathtub", "Common", bathtub(BATHROOM), (-2.3, 0, 1.95)),
        ItemSpec("Sink", "Common", sink(BATHROOM), (0.55, 0, 2.2)),
        ItemSpec("Toilet", "Common", toilet(BATHROOM), (-0.5, 0, 2.15)),
        ItemSpec("TowelRack", "Rare", towel_rack(BATHROOM), (1.45, 0, 2.3)),
        ItemSpec("MirrorCabinet", "Rare", mirror_cabinet(BATHROOM), (0.55, 1.45, 2.42)),
        ItemSpec("Shower", "Epic", shower(BATHROOM), (2.85, 0, 1.95)),
        ItemSpec("RubberDuck", "Special", rubber_duck(BATHROOM), (-2.5, 0.45, 1.9), yaw=25),
    ], rug=((-0.3, 0.6), (1.2, 0.8), "#f08a7e", "#f8fbfb"), window=(-2.3, 1.75, 1.0, 0.7)),
    RoomSpec("Office", Group("Office", "Office", {
        "tape": "#f29e4c", "sticker": "#3f5a8c", "walls": ["#e9edf2", "#f4ecdc", "#dfe8df"], "box": "#cfa679",
        "boxExtra": "#3f5a8c", "container": "#3f5a8c"}, tier="Expensive"), "#a98a6a", [
        ItemSpec("Desk", "Common", desk(OFFICE), (-0.4, 0, 1.9)),
        ItemSpec("OfficeChair", "Common", office_chair(OFFICE), (-0.5, 0, 1.05), yaw=180),
        ItemSpec("FilingCabinet", "Common", filing_cabinet(OFFICE), (-2.6, 0, 2.15)),
        ItemSpec("Computer", "Rare", computer(OFFICE), (-0.55, 0.77, 2.0)),
        ItemSpec("DeskLamp", "Rare", desk_lamp(OFFICE), (0.05, 0.77, 2.05), yaw=180),
        ItemSpec("Globe", "Epic", globe(OFFICE), (1.5, 0, 1.7)),
        ItemSpec("Trophy", "Special", trophy(OFFICE), (2.7, 0, 2.1)),
    ], rug=((-0.5, 1.0), (1.6, 1.2), "#3f5a8c", "#f29e4c"), window=(1.5, 1.8, 1.3, 1.1),
        picture=(-0.4, 1.6, 1.0, 0.6, "#d9b48a")),
    RoomSpec("KidsRoom", Group("KidsRoom", "Kids' room", {
        "tape": "#f6c945", "sticker": "#6cb8ea", "walls": ["#fdf3d2", "#e2f1fb", "#fbe5ea"], "box": "#dcaa72",
        "boxExtra": "#e85d4f", "container": "#6cb8ea"}), "#e6c79a", [
        ItemSpec("BunkBed", "Common", bunk_bed(KIDS), (-2.5, 0, 1.95)),
        ItemSpec("ToyChest", "Common", toy_chest(KIDS), (-0.9, 0, 2.15)),
        ItemSpec("KidsDesk", "Common", kids_desk(KIDS), (0.6, 0, 2.2)),
        ItemSpec("BeanBag", "Common", bean_bag(KIDS), (1.1, 0, 0.7)),
        ItemSpec("ToyBlocks", "Common", toy_blocks(KIDS), (-0.4, 0, 0.3), yaw=15),
        ItemSpec("RockingHorse", "Rare", rocking_horse(KIDS), (-1.4, 0, 0.7), yaw=20),
        ItemSpec("ToyTrain", "Rare", toy_train(KIDS), (0.45, 0, -0.3), yaw=-10),
        ItemSpec("Dollhouse", "Epic", dollhouse(KIDS), (2.1, 0, 2.1)),
        ItemSpec("SpaceRocket", "Special", space_rocket(KIDS), (3.0, 0, 1.0)),
    ], rug=((0.0, 0.4), (2.4, 1.6), "#76c26a", "#f6c945"), window=(-0.15, 1.95, 1.0, 0.9),
        picture=(2.1, 1.95, 0.7, 0.5, "#6cb8ea")),
    RoomSpec("Garden", Group("Garden", "Garden", {
        "tape": "#7cc46a", "sticker": "#d8744f", "walls": ["#dff0f7", "#f7ecd6", "#e7f3de"], "box": "#d3a676",
        "boxExtra": "#5aa64e", "container": "#7cc46a"}, tier="Expensive"), "#8cc474", [
        ItemSpec("GardenBench", "Common", garden_bench(GARDEN), (-2.2, 0, 2.0)),
        ItemSpec("FlowerBed", "Common", flower_bed(GARDEN), (0.0, 0, 2.25)),
        ItemSpec("WateringCan", "Common", watering_can(GARDEN), (0.75, 0, 1.8), yaw=-30),
        ItemSpec("Parasol", "Rare", parasol(GARDEN), (2.6, 0, 1.6)),
        ItemSpec("Barbecue", "Rare", barbecue(GARDEN), (1.4, 0, 2.0)),
        ItemSpec("BirdHouse", "Epic", bird_house(GARDEN), (-3.2, 0, 1.0)),
        ItemSpec("Fountain", "Epic", fountain(GARDEN), (-1.1, 0, 0.6)),
        ItemSpec("GardenGnome", "Special", garden_gnome(GARDEN), (0.2, 0, 0.4), yaw=-20),
    ], rug=((-1.1, 0.6), (2.2, 2.0), "#c9c4ba", "#a39d92")),
    RoomSpec("MusicRoom", Group("MusicRoom", "Music room", {
        "tape": "#e6b84c", "sticker": "#8e2f45", "walls": ["#f3e9dc", "#e4ecef", "#f0dfe3"], "box": "#cf9f70",
        "boxExtra": "#8e2f45", "container": "#8e2f45"}, tier="Expensive"), "#a56f4a", [
        ItemSpec("Piano", "Common", piano(MUSIC), (-2.1, 0, 2.15)),
        ItemSpec("MusicStand", "Common", music_stand(MUSIC), (-0.75, 0, 1.2), yaw=180),
        ItemSpec("Loudspeaker", "Common", loudspeaker(MUSIC), (3.2, 0, 2.2)),
        ItemSpec("MusicArmchair", "Common", music_armchair(MUSIC), (-3.0, 0, 0.5), yaw=40),
        ItemSpec("DrumKit", "Rare", drum_kit(MUSIC), (0.9, 0, 1.8)),
        ItemSpec("Metronome", "Rare", metronome(MUSIC), (-1.75, 1.37, 2.15)),
        ItemSpec("Guitar", "Rare", guitar(MUSIC), (2.4, 0, 1.0), yaw=-15),
        ItemSpec("Harp", "Epic", harp(MUSIC), (-0.2, 0, 2.1)),
        ItemSpec("Phonograph", "Special", gramophone(MUSIC), (0.4, 0, 0.2), yaw=-20),
    ], rug=((0.5, 1.2), (2.6, 1.4), "#8e2f45", "#e6b84c"), window=(-0.9, 1.95, 1.0, 0.9),
        picture=(2.2, 1.9, 0.8, 0.55, "#3f8f8c")),
]


def on_wall(name, x, y, shapes):
    children = [node(f"{name}{i}", (sx, sy, sz), r,
                     [mesh_renderer(kind, size, colour, material, radius, 1 if kind == "rounded_box" else 16)])
                for i, (kind, (sx, sy, sz), size, colour, material, radius, r) in enumerate(shapes)]
    return node(name, (x, y, 2.5), children=children)


def wall_window(x, y, w, h):
    frame, sky = rgb("#ffffff"), rgb("#bfe4f5")
    return on_wall("Window", x, y, [
        ("rounded_box", (0, 0, 0), (w, h, 0.06), frame, "paint", 0.02, None),
        ("rounded_box", (0, 0.03, -0.035), (w - 0.14, h - 0.2, 0.01), sky, "screen", 0.01, None),
        ("rounded_box", (0, 0.03, -0.045), (0.04, h - 0.2, 0.02), frame, "paint", 0.008, None),
        ("rounded_box", (0, 0.03, -0.045), (w - 0.14, 0.04, 0.02), frame, "paint", 0.008, None),
        ("rounded_box", (0, -h / 2 - 0.02, -0.06), (w + 0.14, 0.05, 0.14), frame, "paint", 0.015, None)])


def wall_picture(x, y, w, h, colour, frame="#8a5a3b", ground="#6fb36a"):
    """A framed little landscape: a sun over green ground on a coloured sky."""
    return on_wall("Picture", x, y, [
        ("rounded_box", (0, 0, -0.02), (w, h, 0.04), rgb(frame), "wood", 0.012, None),
        ("rounded_box", (0, 0, -0.045), (w - 0.1, h - 0.1, 0.01), rgb(colour), "paint", 0.004, None),
        ("rounded_box", (0, -h * 0.3, -0.052), (w - 0.1, h * 0.22, 0.01), rgb(ground), "paint", 0.004, None),
        ("cylinder", (w * 0.2, h * 0.12, -0.052), (h * 0.26, 0.01, h * 0.26), rgb("#ffffff"), "paint", None, (90, 0, 0))])


def decorated(shape, size, material, radius, segments):
    """A renderer whose look is its material alone, so that a decoration style can swap it."""
    return {"type": "MeshRenderer", "mesh": shape, "meshSize": rounded(size), "radius": radius,
            "segments": segments, "materials": [material]}


def shell(room):
    """The room's floor, back wall, skirting and rug: decoration, not items. The wall and
    the floor follow the room's decoration style."""
    path = f"#{room.id}/Shell"
    group = room.group
    children = [
        node("Floor", (0, -0.1, 0), components=[decorated("rounded_box", (7.6, 0.2, 5.4), group.material("floor0"),
                                                          0.05, 2)]),
        node("BackWall", (0, 1.6, 2.6), components=[decorated("rounded_box", (7.6, 3.2, 0.2),
                                                              group.material("decoration0"), 0.05, 2)]),
        node("Skirting", (0, 0.06, 2.48), components=[mesh_renderer("rounded_box", (7.6, 0.12, 0.04),
                                                                    rgb("#ffffff"), "paint", radius=0.01, segments=1)]),
    ]
    if room.window:
        children.append(wall_window(*room.window))
    if room.picture:
        children.append(wall_picture(*room.picture))
    if room.rug:
        (x, z), (w, d), outer, inner = room.rug
        children.append(node("Rug", (x, 0.008, z), components=[
            mesh_renderer("rounded_box", (w, 0.016, d), rgb(outer), "fabric", radius=0.008, segments=1)]))
        children.append(node("RugInner", (x, 0.018, z), components=[
            mesh_renderer("rounded_box", (w - 0.3, 0.008, d - 0.3), rgb(inner), "fabric", radius=0.004, segments=1)]))
    decorators = [
        {"type": "RoomDecoratorMaterial", "meshes": [path + "/BackWall:MeshRenderer"],
         **{f"m{i}": group.material(f"decoration{i}") for i in range(3)}},
        {"type": "RoomDecoratorMaterial", "meshes": [path + "/Floor:MeshRenderer"],
         **{f"m{i}": group.material(f"floor{i}") for i in range(3)}},
    ]
    return node("Shell", components=decorators, children=children)


# ---------------------------------------------------------------------------------
# What hangs in front of a locked room, the tags of missing items, the label anchor.

CHAIN_STEEL, CHAIN_DARK, LOCK_GOLD, LOCK_DARK = rgb("#c3cad2"), rgb("#8d97a3"), rgb("#f2c14e"), rgb("#b8861f")


def chain_links(name, start, end, count):
    """A row of flat links from start to end (x, y on the room's front), every other one
    turned a quarter so the row reads as a chain."""
    (x0, y0), (x1, y1) = start, end
    angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
    length = math.hypot(x1 - x0, y1 - y0) / count
    links = []
    for i in range(count):
        t = (i + 0.5) / count
        p = (x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 0)
        turned = i % 2 == 1
        links.append(node(f"{name}{i}", p, (90 if turned else 0, 0, angle), [
            mesh_renderer("rounded_box", (length * 1.3, 0.2, 0.07), CHAIN_DARK if turned else CHAIN_STEEL, "metal",
                          radius=0.03, segments=1)]))
    return links


def chain(room_id):
    """Two chains crossed over the room with a padlock where they meet, and under the lock
    the label with the level that opens the room."""
    lock = [
        node("LockBody", (0, 1.5, -0.08), components=[
            mesh_renderer("rounded_box", (0.62, 0.5, 0.2), LOCK_GOLD, "gold", radius=0.08, segments=2)]),
        node("Keyhole", (0, 1.52, -0.19), components=[
            mesh_renderer("cylinder", (0.1, 0.02, 0.1), LOCK_DARK, "metal", segments=12)], r=(90, 0, 0)),
        node("KeySlot", (0, 1.42, -0.19), components=[
            mesh_renderer("rounded_box", (0.05, 0.12, 0.02), LOCK_DARK, "metal", radius=0.01, segments=1)]),
        node("ShackleLeft", (-0.19, 1.9, -0.08), components=[
            mesh_renderer("cylinder", (0.08, 0.34, 0.08), CHAIN_STEEL, "metal", segments=10)]),
        node("ShackleRight", (0.19, 1.9, -0.08), components=[
            mesh_renderer("cylinder", (0.08, 0.34, 0.08), CHAIN_STEEL, "metal", segments=10)]),
        node("ShackleTop", (0, 2.06, -0.08), components=[
            mesh_renderer("rounded_box", (0.46, 0.09, 0.08), CHAIN_STEEL, "metal", radius=0.04, segments=1)]),
    ]
    links = (chain_links("LinkA", (-3.5, 2.9), (3.5, 0.3), 22) + chain_links("LinkB", (-3.5, 0.3), (3.5, 2.9), 22))
    # A small tag hanging from the lock, in the lock's own gold.
    info = node("Info", (0, 1.24, -0.2), components=[
        {"type": "WorldText", "text": "", "fontSize": 0.2, "color": LOCK_GOLD, "plateColor": rgb("#4a3512", 0.95),
         "plateShadowColor": [0, 0, 0, 0.3], "textShadowColor": [0, 0, 0, 0.4], "pivot": [0.5, 1.0],
         "minFontPixels": 22, "maxFontPixels": 30}])
    return node("Chain", (0, 0, -2.2), components=[{"type": "RoomChain", "info": f"#{room_id}/Chain/Info:WorldText"}],
                children=links + lock + [info])


def scroller():
    """Drags of any finger over the house view scroll it; the touch events feed the scroller."""
    path = "#Scroller"
    return node("Scroller", components=[
        {"type": "FingerDown"}, {"type": "FingerUpdate", "distance": 13}, {"type": "FingerUp"},
        {"type": "HouseScroller", "snapVelocityThreshold": 1.5, "fingerDown": path + ":FingerDown",
         "fingerUpdate": path + ":FingerUpdate", "fingerUp": path + ":FingerUp"}])


def room_component(room):
    pal = room.group.palette
    return {"type": "Room", "group": f"@data/roomgroups/{room.group.asset}", "itemsToOpenOverride": 0,
            "chain": f"#{room.id}/Chain:RoomChain", "uiCenter": f"#{room.id}/UiCenter",
            "uiTextColor": rgb("#ffffff"), "uiBackgroundColor": rgb(pal["sticker"]),
            "uiBackgroundShadowColor": [0, 0, 0, 0.3], "rarityTag": ROOM_TAG_FAB,
            "roomCompleteSfx": "RoomComplete", "itemTagSpawnSfx": "ItemTagSpawn"}


def remove_stale_templates(written):
    """Item templates of items no longer in a room go, so no box can carry their parts."""
    for file in (ASSETS / "prefabs" / "items").glob("*/*.json"):
        if file.parent.name == "special":
            continue
        if file.relative_to(ASSETS).with_suffix("").as_posix() not in written:
            file.unlink()
    for folder in (ASSETS / "prefabs" / "items").iterdir():
        if folder.is_dir() and not any(folder.iterdir()):
            folder.rmdir()


def write_house():
    rooms, written = [], set()
    for index, room in enumerate(ROOMS):
        write_group(room.group)
        placed = [shell(room)]
        for item in room.items:
            path = f"prefabs/items/{room.id}/{item.id}"
            write(path, item.template())
            written.add(path)
            placed.append({"prefab": "@" + path,
                           "transform": {k: v for k, v in (("p", rounded(item.p)), ("r", [0, item.yaw, 0]))
                                         if any(abs(c) > 1e-9 for c in v)}})
        placed += [chain(room.id), node("UiCenter", (0, 3.75, 2.6))]
        # A little above the ground, so the rooms' floors never fight the level's own floor.
        rooms.append(node(room.id, (index * ROOM_PITCH, ROOM_LIFT, 0), components=[room_component(room)],
                          children=placed))
    remove_stale_templates(written)
    write("prefabs/house/House", node("House", components=[{"type": "House"}], children=rooms + [scroller()]))


# ---------------------------------------------------------------------------------
# The special contents: items of one part each that are never built.

SPECIAL = {"gold": rgb("#f5c542"), "goldDark": rgb("#d9a21f"), "ruby": rgb("#e8465a"), "sapphire": rgb("#3f8ef0"),
           "emerald": rgb("#3fcf7e"), "steel": rgb("#bcc6ce"), "grip": rgb("#f07f3c"), "black": rgb("#2e3238"),
           "fuse": rgb("#c9a27a"), "spark": rgb("#ffd34d"), "flame": rgb("#ff7a2e")}


def coin_gems(c):
    coins = [cyl((x, y, z), (0.22, 0.04, 0.22), c["gold"] if i % 2 == 0 else c["goldDark"], "gold", segments=14)
             for i, (x, y, z) in enumerate(((-0.1, 0.02, 0), (-0.08, 0.06, 0.02), (-0.11, 0.1, -0.01),
                                            (0.12, 0.02, 0.06), (0.14, 0.06, 0.05)))]
    gems = [rbox((0.05, 0.1, -0.1), (0.12, 0.12, 0.12), c["ruby"], "glass", r=(35, 45, 0), radius=0.015),
            rbox((0.16, 0.14, 0.02), (0.1, 0.1, 0.1), c["sapphire"], "glass", r=(35, 20, 10), radius=0.012),
            rbox((-0.02, 0.16, 0.1), (0.09, 0.09, 0.09), c["emerald"], "glass", r=(30, 60, 0), radius=0.01)]
    return [part("Pile", coins, gems)]


def wrench(c):
    return [part("Tool",
                 rbox((0, 0.03, 0.12), (0.1, 0.05, 0.6), c["grip"], "plastic", radius=0.02),
                 rbox((0, 0.03, -0.23), (0.07, 0.04, 0.14), c["steel"], "metal", radius=0.012),
                 cyl((0, 0.03, -0.34), (0.22, 0.05, 0.22), c["steel"], "metal", segments=12),
                 rbox((0, 0.03, -0.43), (0.1, 0.052, 0.11), c["black"], "metal", radius=0.006))]


def bomb(c):
    return [part("Body",
                 ball((0, 0.2, 0), 0.4, c["black"], "plastic", segments=12),
                 cyl((0, 0.42, 0), (0.14, 0.08, 0.14), c["steel"], "metal", segments=10),
                 cyl((0.04, 0.5, 0), (0.025, 0.1, 0.025), c["fuse"], "fabric", r=(0, 0, -25), segments=6),
                 ball((0.07, 0.56, 0), 0.06, c["spark"], "plastic", segments=8),
                 ball((0.07, 0.58, 0), 0.035, c["flame"], "plastic", segments=6),
                 ball((-0.09, 0.3, -0.14), (0.08, 0.08, 0.04), rgb("#6b717a"), "plastic", segments=8))]


SPECIAL_ITEMS = [("itemCoinGemsFab", ItemSpec("CoinGems", "Special", coin_gems(SPECIAL), (0, 0, 0), no_build=True)),
                 ("itemWrenchFab", ItemSpec("Wrench", "Special", wrench(SPECIAL), (0, 0, 0), no_build=True)),
                 ("itemBombFab", ItemSpec("Bomb", "Special", bomb(SPECIAL), (0, 0, 0), no_build=True))]


# What each special content does once its box has burst.
SPECIAL_SHOWS = {"CoinGems": [coin_gems_show()],
                 "Wrench": [{"type": "Wrench"}, {"type": "SpecialPartFreeWrench", "wrench": "#Wrench_Tool:Wrench"}],
                 "Bomb": [{"type": "Bomb"}, {"type": "SpecialPartFreeBomb", "bomb": "#Bomb_Body:Bomb"}]}


def write_catalogue():
    catalogue = {"type": "ItemDB", "house": "@prefabs/house/House",
                 "common": "@data/rarities/Common", "rare": "@data/rarities/Rare",
                 "epic": "@data/rarities/Epic", "special": "@data/rarities/Special"}
    for field, item in SPECIAL_ITEMS:
        item.parts[0].behaviour = SPECIAL_SHOWS[item.id]
        write(f"prefabs/items/special/{item.id}", item.template())
        catalogue[field] = f"@prefabs/items/special/{item.id}"
    write("data/catalogue/ItemDB", catalogue)


def main():
    write_item_materials()
    write_rarities()
    write_house()
    write_catalogue()


if __name__ == "__main__":
    main()
