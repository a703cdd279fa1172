"""What fills a box inside its walls: the styrofoam block that holds the content (the
box's archetype, its parts fitted into the foam), its effects, the rarity tag above the
box, and, in some boxes, a layer of packing peanuts on top of the foam."""
import random

from archetypes import fit
from gen_tags import ITEM_TAG_FAB  # noqa: E402  (archetypes puts tools/ on the path)

T = 0.03               # cardboard thickness, as in generate.py
FOAM_GAP = 0.02        # between the foam and the cardboard
FOAM_TOP_GAP = 0.03    # below the top edge of the walls
PEANUT_FOAM = 0.55     # share of the inner height the foam keeps in a peanut box
CONTENT_ROOM = 0.85    # share of the foam the content may fill
PEANUT_RADIUS = 0.03
PEANUT_LENGTH = 0.11
PEANUT_SPACING = 0.13
SINGLE_CONTENT_SCALE = 0.45  # contents copied into a single box at this size
STYROFOAM, BOX_PART_TOUCH, PEANUT = 20, 11, 15
FOAM, PEANUT_LOOK = "@data/materials/styrofoam", "@data/materials/peanut"
SHINES = {"RareShine": "@data/materials/shineRare", "EpicShine": "@data/materials/shineEpic"}


def vec(v):
    return [0.0 if round(x, 6) == 0 else round(x, 6) for x in v]


def solid(shape, size, material, **extra):
    out = {"type": "MeshRenderer", "mesh": shape, "meshSize": vec(size), "materials": [material]}
    out.update(extra)
    return out


class Inside:
    """The room inside a box: walls T thick stand on a bottom T thick."""

    def __init__(self, width, height, depth, peanuts):
        self.width, self.height, self.depth, self.peanuts = width, height, depth, peanuts
        self.half_x = width / 2 - T - FOAM_GAP
        self.half_z = depth / 2 - T - FOAM_GAP
        self.floor = T + 0.002
        inner = height - FOAM_TOP_GAP - self.floor
        self.foam_top = self.floor + (inner * PEANUT_FOAM if peanuts else inner)

    def foam_size(self):
        return (2 * self.half_x, self.foam_top - self.floor, 2 * self.half_z)

    def foam_centre(self):
        return (0, (self.floor + self.foam_top) / 2, 0)


def styrofoam(inside, archetype_id, parts, single):
    size = inside.foam_size()
    content = {"name": "Content", "components": [{"type": "Archetype", "stringId": archetype_id}]}
    if single:
        content["transform"] = {"s": [SINGLE_CONTENT_SCALE] * 3}
    else:
        room = [s * CONTENT_ROOM for s in size]
        content["children"] = []
        for part in parts:
            euler, scale = fit(part.size, room)
            content["children"].append({"name": part.id, "prefab": part.reference, "transform": {
                "p": [0, 0, 0], "r": list(euler), "s": [round(scale, 4)] * 3}})
    children = [
        {"name": "Mesh", "layer": STYROFOAM, "components": [
            solid("rounded_box", size, FOAM, radius=0.02), {"type": "BoxCollider", "size": vec(size)}]},
        # The touch layer is the one fingers select on; the foam takes taps like a part.
        {"name": "Touch", "layer": BOX_PART_TOUCH, "components": [{"type": "BoxCollider", "size": vec(size)}]},
        content,
        explosion(size),
    ] + [shine(name, material, size) for name, material in SHINES.items()]
    components = [
        {"type": "Styrofoam", "mesh": "#Styrofoam/Mesh", "explodeFx": "#Styrofoam/ExplodeFx",
         "rareShineFx": "#Styrofoam/RareShine", "epicShineFx": "#Styrofoam/EpicShine",
         "redBlink": "#Styrofoam:BlinkFxColor", "selectable": "#Styrofoam:SelectableByFinger"},
        {"type": "SelectableByFinger"},
        # A wrong tap flashes the foam red twice.
        {"type": "BlinkFxColor", "target": "#Styrofoam/Mesh", "color": [0.95, 0.3, 0.28, 1], "duration": 0.13,
         "loops": 3, "looping": True},
    ]
    return {"name": "Styrofoam", "transform": {"p": vec(inside.foam_centre())}, "components": components,
            "children": children}


def explosion(size):
    """Crumbs of foam thrown around the block as it bursts."""
    w, h, d = size
    crumbs = []
    for i, (u, v) in enumerate(((-0.5, -0.5), (0.5, -0.4), (-0.45, 0.5), (0.5, 0.45), (0, -0.6), (0, 0.6),
                                (-0.6, 0), (0.6, 0.05))):
        edge = 0.05 + 0.02 * (i % 3)
        crumbs.append({"name": f"Crumb{i}", "transform": {"p": vec((u * w, h / 2 + 0.04 * (1 + i % 2), v * d)),
                                                          "r": [15 * i, 40 * i, 10 * i]},
                       "components": [solid("rounded_box", (edge, edge, edge), FOAM, radius=0.01)]})
    return {"name": "ExplodeFx", "active": False, "children": crumbs}


def shine(name, material, size):
    w, h, d = size
    return {"name": name, "active": False, "transform": {"p": vec((0, h / 2 + 0.006, 0))},
            "components": [solid("rounded_box", (w * 0.8, 0.01, d * 0.8), material, radius=0.004)]}


def rarity_tag(height):
    return {"name": "RarityTag", "active": False, "transform": {"p": vec((0, height + 0.35, 0))},
            "components": [{"type": "RarityTagSpawn", "fab": ITEM_TAG_FAB}]}


def peanut_box(inside, name):
    """Peanuts lying flat on the foam in a loose grid, each turned its own way."""
    rng = random.Random(name)
    low = inside.foam_top + 0.005
    high = inside.height - FOAM_TOP_GAP
    size = (2 * inside.half_x, high - low, 2 * inside.half_z)
    centre = (0, (low + high) / 2, 0)
    margin = PEANUT_LENGTH / 2 + 0.01
    columns = max(1, int((size[0] - 2 * margin) / PEANUT_SPACING) + 1)
    rows = max(1, int((size[2] - 2 * margin) / PEANUT_SPACING) + 1)
    spots = [(c, r) for c in range(columns) for r in range(rows)]
    rng.shuffle(spots)
    peanuts = []
    for i, (c, r) in enumerate(sorted(spots[:inside.peanuts])):
        x = -size[0] / 2 + margin + c * PEANUT_SPACING + rng.uniform(-0.015, 0.015)
        z = -size[2] / 2 + margin + r * PEANUT_SPACING + rng.uniform(-0.015, 0.015)
        y = -size[1] / 2 + PEANUT_RADIUS + 0.01
        peanuts.append({"name": f"Peanut{i}", "layer": PEANUT,
                        "transform": {"p": vec((x, y, z)), "r": [0, rng.uniform(0, 180), 0]},
                        "components": [
                            solid("sphere", (2 * PEANUT_RADIUS, 1.6 * PEANUT_RADIUS, PEANUT_LENGTH), PEANUT_LOOK,
                                  segments=8),
                            {"type": "CapsuleCollider", "radius": PEANUT_RADIUS, "height": PEANUT_LENGTH,
                             "direction": 2},
                            {"type": "Rigidbody", "mass": 0.02, "drag": 0.6, "angularDrag": 0.6},
                            {"type": "Peanut"}]})
    components = [{"type": "PeanutBox", "collider": "#Peanuts:BoxCollider", "onFoldStarted": "@data/values/onFoldStarted"},
                  {"type": "BoxCollider", "size": vec(size), "isTrigger": True}]
    return {"name": "Peanuts", "layer": PEANUT, "transform": {"p": vec(centre)}, "components": components,
            "children": peanuts}
