"""The archetypes: families of house parts that fit one box shape. Every part of the
house is sorted into one family by its own shape, read from the item templates that
tools/gen_house.py writes, so the families follow the house as it changes."""
import json
import pathlib
import sys

TOOLS = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(TOOLS))
from gen_house import rotation_matrix  # noqa: E402  (the house's own Euler order)

ITEMS = TOOLS.parent / "assets" / "prefabs" / "items"

# Family by box size class, in the order a part is tried against them.
BY_CLASS = {"flat": "Slim", "long": "Lengthy", "big": "Bulky", "small": "Compact", "medium": "Chunky"}


class HousePart:
    """One part of a house item: its id, the template object it is copied from, and its
    size in item space (the part's origin is the centre of its shapes)."""

    def __init__(self, part_id, reference, size):
        self.id, self.reference, self.size = part_id, reference, size

    def family(self):
        a, b, c = sorted(self.size, reverse=True)
        if b >= 0.3 and c <= 0.22 * b:
            return BY_CLASS["flat"]
        if (a >= 1.2 and a / b >= 1.8) or (a >= 0.7 and a / b >= 3):
            return BY_CLASS["long"]
        if a >= 1.0:
            return BY_CLASS["big"]
        if a <= 0.45:
            return BY_CLASS["small"]
        return BY_CLASS["medium"]


def shape_extent(shape):
    renderer = next(c for c in shape.get("components", []) if c["type"] == "MeshRenderer")
    pose = shape.get("transform", {})
    p, r = pose.get("p", [0, 0, 0]), pose.get("r", [0, 0, 0])
    m = rotation_matrix(r)
    half = [sum(abs(m[i][k]) * renderer["meshSize"][k] / 2 for k in range(3)) for i in range(3)]
    return [p[i] - half[i] for i in range(3)], [p[i] + half[i] for i in range(3)]


def has_mesh(node):
    return any(c["type"] == "MeshRenderer" for c in node.get("components", []))


def part_size(part):
    """The size of the part's shapes (its rarity tag spawn point is no shape)."""
    shapes = [child for child in part.get("children", []) if has_mesh(child)]
    lows, highs = zip(*(shape_extent(shape) for shape in shapes))
    return [max(h[i] for h in highs) - min(l[i] for l in lows) for i in range(3)]


def house_parts():
    """Every part of every buildable item, in file order; the special items are never
    built and find their box at random."""
    parts = []
    for file in sorted(ITEMS.glob("*/*.json")):
        if file.parent.name == "special":
            continue
        item = json.loads(file.read_text())
        template = "@prefabs/items/" + file.parent.name + "/" + file.stem
        for part in item.get("children", []):
            parts.append(HousePart(part["name"], template + "#" + part["name"], part_size(part)))
    return parts


def families():
    grouped = {name: [] for name in BY_CLASS.values()}
    for part in house_parts():
        grouped[part.family()].append(part)
    return grouped


# The four turns that lay a part's axes along the box's: none, then a quarter about z
# (x and y swap), about x (y and z swap) and about y (x and z swap).
TURNS = [((0, 0, 0), (0, 1, 2)), ((0, 0, 90), (1, 0, 2)), ((90, 0, 0), (0, 2, 1)), ((0, 90, 0), (2, 1, 0))]


def fit(size, room):
    """The turn and uniform scale (at most 1) that fit a part into a room of the foam."""
    best = None
    for euler, order in TURNS:
        turned = [size[i] for i in order]
        scale = min(1.0, *(room[i] / max(turned[i], 1e-6) for i in range(3)))
        if best is None or scale > best[1] + 1e-9:
            best = (euler, scale)
    return best
