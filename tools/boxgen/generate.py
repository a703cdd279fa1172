#!/usr/bin/env python3
"""Writes the box templates under assets/prefabs/boxes/ from the short descriptions in
tools/boxgen/boxes/*.json, with the foam, content and peanuts of fillers.py inside, and
the box catalogue from catalogue.json. Run `python3 tools/boxgen/generate.py` after
editing a description; the generated templates are committed. The format is in
README.md here.

Every offset that a fold rule reads is decided here, never by hand:
- a panel's hinge lies on the panel's outer face, and the panel (thickness T) extends
  from it toward its facing, so that a flap folded flat lies on the outer face of what
  it continues;
- top flaps of layer k lie LAYER_PITCH * k above the walls' top edges: a flap holds
  the flap one layer below it (the hold probe reaches 0.05 outward), never two below;
- tape and rip strips are sunk slightly into the flaps they are laid on (so that they
  find them) and reach into their hold probe (so that the flaps find them); strips.py
  builds them.
"""
import json
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from templatenode import template_node  # noqa: E402

import archetypes
import binding
import catalogue
import fillers
import hints
import strips

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
OUT = ROOT / "assets" / "prefabs" / "boxes"

T = 0.03             # cardboard thickness
LAYER_PITCH = 0.05   # outward distance between stacked top-face layers
EDGE = 0.01          # rounding of a board's edges
BOX_SIDE, BOX_PART_TOUCH = 10, 11

VALUES = {"onFoldStarted": "@data/values/onFoldStarted", "onMove": "@data/values/onMove"}
CARDBOARD, SEAM = "@data/materials/cardboard", "@data/materials/seam"

# Walls by side: where the hinge lies on the bottom's top face, the frame's yaw (its y
# points away from the box while the wall lies open, its z is up), and the hinge length.
WALL_SIDES = {
    "Front": {"yaw": 0, "at": lambda w, d: (0, -d / 2), "length": lambda w, d: w},
    "Back": {"yaw": 180, "at": lambda w, d: (0, d / 2), "length": lambda w, d: w},
    "Left": {"yaw": 90, "at": lambda w, d: (-w / 2, 0), "length": lambda w, d: d - 2 * T},
    "Right": {"yaw": -90, "at": lambda w, d: (w / 2, 0), "length": lambda w, d: d - 2 * T},
}


class DescriptionError(Exception):
    pass


def num(v):
    r = round(v, 6)
    return 0.0 if r == 0 else r


def vec(v):
    return [num(x) for x in v]


def node(name, p=None, r=None, layer=None, components=None, children=None):
    return template_node(name, vec, p=p, r=r, layer=layer, components=components, children=children)


def board(size, material=CARDBOARD):
    return {"type": "MeshRenderer", "mesh": "rounded_box", "meshSize": vec(size), "radius": EDGE,
            "materials": [material]}


def box_collider(size, center=(0, 0, 0)):
    out = {"type": "BoxCollider", "size": vec(size)}
    if any(center):
        out["center"] = vec(center)
    return out


def hull(size, center):
    """The eight corners of a box, for a convex touch collider authored in the template."""
    hx, hy, hz = (s / 2 for s in size)
    cx, cy, cz = center
    return {"type": "MeshCollider", "points": [vec((cx + sx * hx, cy + sy * hy, cz + sz * hz))
                                               for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]}


def ref(path, kind=None):
    return "#" + path + (":" + kind if kind else "")


class Box:
    """One box description turned into a template."""

    def __init__(self, desc, source, families):
        self.desc = desc
        self.families = families
        self.source = source
        self.width, self.height, self.depth = desc["size"]
        self.wall_height = self.height - T  # walls stand on the bottom's top face
        self.paths = {}                     # part name -> path from the template root
        self.ignores = []                   # (part name, [ignored part names])
        self.hinges = {}                    # flap name -> its hinge node, for parts laid on it
        self.part_count = 0

    def fail(self, message):
        raise DescriptionError(f"{self.source}: {message}")

    def register(self, name, path):
        if name in self.paths:
            self.fail(f"two parts are called {name}")
        self.paths[name] = path
        self.part_count += 1

    def wall_top(self):
        return self.height

    # ----- flaps ---------------------------------------------------------------------

    def side_component(self, kind, path, name, joint=False):
        component = {"type": kind, **VALUES, "mesh": ref(path + "/Hinge/Mesh"), "wrongFeedback": ref(path),
                     "id": name, "rotateAxis": ref(path + "/Hinge")}
        if joint:
            component["joint"] = ref(path + "/Joint")
        return component

    def flap(self, spec, path, p, r, width, closed, joint_height=0.0):
        """A BoxSide whose frame has its origin on the hinge line (on the panel's outer
        face), x along the hinge, y toward the free edge and z the facing when open."""
        name = spec["name"]
        self.register(name, path)
        depth = spec["depth"]
        if depth <= 0 or width <= 0:
            self.fail(f"{name} has no area")
        if spec.get("ignores"):
            self.ignores.append((name, spec["ignores"]))
        children = [node("Mesh", p=(0, depth / 2, T / 2), layer=BOX_SIDE,
                         components=[board((width, depth, T)), box_collider((width, depth, T))])]
        for child in spec.get("children", []):
            children.append(self.child_flap(child, path + "/Hinge", width, depth))
        hinge = node("Hinge", r=(closed, 0, 0), children=children)
        self.hinges[name] = hinge
        outside = [hinge]
        components = [self.side_component("BoxSide", path, name, joint=joint_height > 0)]
        if joint_height > 0:
            # The crease between the wall and a raised hinge, standing in the wall's plane.
            outside.append(node("Joint", p=(0, -joint_height / 2, T / 2),
                                components=[board((width, joint_height, T), SEAM)]))
        components.append({"type": "FeedbackPlayer", "renderers": [ref(path + "/Hinge/Mesh")]})
        return node(name, p=p, r=r, components=components, children=outside)

    def child_flap(self, spec, parent_hinge, parent_width, parent_depth):
        edge = spec.get("edge", "Up")
        a, b = spec.get("span", [0, 1])
        closed = spec.get("closed", 0)
        path = parent_hinge + "/" + spec["name"]
        if edge == "Up":
            at = (((a + b) / 2 - 0.5) * parent_width, parent_depth, 0)
            return self.flap(spec, path, at, (0, 0, 0), (b - a) * parent_width, closed)
        if edge in ("Left", "Right"):
            sign = -1 if edge == "Left" else 1
            at = (sign * parent_width / 2, (a + b) / 2 * parent_depth, 0)
            return self.flap(spec, path, at, (0, 0, -90 * sign), (b - a) * parent_depth, closed)
        self.fail(f"{spec['name']}: edge must be Up, Left or Right, not {edge}")

    def top_flap(self, spec, wall_path, hinge_length):
        layer = spec.get("layer", 0)
        a, b = spec.get("span", [0, 1])
        raise_by = LAYER_PITCH * layer + T
        at = (((a + b) / 2 - 0.5) * hinge_length, self.wall_height + raise_by, 0)
        return self.flap(spec, wall_path + "/Hinge/" + spec["name"], at, (0, 0, 0), (b - a) * hinge_length,
                         spec.get("closed", 90), joint_height=raise_by)

    def wall(self, side, spec):
        if side not in WALL_SIDES:
            self.fail(f"unknown wall {side}")
        geometry = WALL_SIDES[side]
        name = spec.get("name", side + "Wall")
        path = "Bottom/" + name
        x, z = geometry["at"](self.width, self.depth)
        length = geometry["length"](self.width, self.depth)
        wall_spec = {"name": name, "depth": self.wall_height, "ignores": spec.get("ignores")}
        built = self.flap(wall_spec, path, (x, T, z), (-90, geometry["yaw"], 0), length, 90)
        built["components"].append({"type": "SideConnection"})
        hinge = built["children"][0]
        for top in spec.get("flaps", []):
            hinge["children"].append(self.top_flap(top, path, length))
        return built

    # ----- loose pieces on a face ----------------------------------------------------

    def face_frame(self, face, layer, outside):
        """Position of a face's outer surface (raised by `layer` pitches plus `outside`)
        and the rotation whose z faces into the box and whose y runs along the face."""
        w, d, top = self.width, self.depth, self.wall_top()
        lift = LAYER_PITCH * layer + outside
        frames = {
            "top": ((0, top + T + lift, 0), (90, 0, 0)),
            "front": ((0, 0, -d / 2 - lift), (0, 0, 0)),
            "back": ((0, 0, d / 2 + lift), (0, 180, 0)),
            "left": ((-w / 2 - lift, 0, 0), (0, 90, 0)),
            "right": ((w / 2 + lift, 0, 0), (0, -90, 0)),
        }
        if face not in frames:
            self.fail(f"unknown face {face}")
        return frames[face]

    @staticmethod
    def face_point(face, u, v, surface):
        """A point of a face given by its two face coordinates: top (x, z), front and
        back (x, y), left and right (z, y)."""
        sx, sy, sz = surface
        if face == "top":
            return (u, sy, v)
        if face in ("front", "back"):
            return (u, v, sz)
        return (sx, v, u)

    def rect(self, spec):
        x0, v0, x1, v1 = spec["rect"]
        if x1 <= x0 or v1 <= v0:
            self.fail(f"{spec['name']}: rect must run from low to high corners")
        return x0, v0, x1, v1

    def insert(self, spec):
        """A loose panel lying on a face at a layer, its origin on the edge toward the
        face's low v so that the push that throws it also spins it."""
        name = spec["name"]
        path = "Bottom/" + name
        self.register(name, path)
        face = spec.get("face", "top")
        x0, v0, x1, v1 = self.rect(spec)
        surface, rotation = self.face_frame(face, spec.get("layer", 0), 0)
        length = v1 - v0
        origin = self.face_point(face, (x0 + x1) / 2, v0, surface)
        mesh = node("Mesh", p=(0, length / 2, T / 2), layer=BOX_SIDE,
                    components=[board((x1 - x0, length, T)), box_collider((x1 - x0, length, T))])
        components = [{"type": "BoxSideFree", **VALUES, "mesh": ref(path + "/Mesh"), "wrongFeedback": ref(path),
                       "id": name},
                      {"type": "FeedbackPlayer", "renderers": [ref(path + "/Mesh")]}]
        return node(name, p=origin, r=rotation, components=components, children=[mesh])

    def tape(self, spec):
        """A tape or sticker; with "on" it is laid on that flap and None comes back."""
        return strips.tape(self, spec)

    def rip(self, spec):
        """A rip strip; with "on" it is laid on that flap and None comes back."""
        return strips.rip(self, spec)

    # ----- the whole box -------------------------------------------------------------

    def bottom(self):
        self.register("Bottom", "Bottom")
        mesh = node("Mesh", p=(0, T / 2, 0), r=(-90, 0, 0), layer=BOX_SIDE,
                    components=[board((self.width, self.depth, T)), box_collider((self.width, self.depth, T))])
        walls = [self.wall(side, spec) for side, spec in self.desc.get("walls", {}).items()]
        inserts = [self.insert(spec) for spec in self.desc.get("inserts", [])]
        component = {"type": "BoxSideBottom", **VALUES, "mesh": ref("Bottom/Mesh"), "id": "Bottom"}
        return node("Bottom", components=[component], children=[mesh] + walls + inserts)

    def apply_ignores(self, tree):
        by_path = {}

        def walk(n, prefix):
            path = (prefix + "/" if prefix else "") + n["name"]
            by_path[path] = n
            for c in n.get("children", []):
                walk(c, path)

        for c in tree["children"]:
            walk(c, "")
        for name, ignored in self.ignores:
            missing = [i for i in ignored if i not in self.paths]
            if missing:
                self.fail(f"{name} ignores unknown parts {missing}")
            by_path[self.paths[name]]["components"].append(
                {"type": "IgnorePartsBehaviour", "partsToIgnore": [ref(self.paths[i]) for i in ignored]})

    # ----- what fills it ------------------------------------------------------------

    def size_class(self):
        kind = self.desc.get("class")
        if kind not in catalogue.SIZE_CLASSES:
            self.fail(f"class must be one of {', '.join(catalogue.SIZE_CLASSES)}, not {kind}")
        return kind

    def archetype(self):
        """Reusable boxes carry the family of their size class; single boxes one of their own."""
        if self.size_class() == "single":
            return self.desc.get("archetype", "Single"), []
        family = archetypes.BY_CLASS[self.size_class()]
        return family, self.families[family]

    def fillers(self):
        peanuts = self.desc.get("peanuts", 0)
        inside = fillers.Inside(self.width, self.height, self.depth, peanuts)
        archetype_id, parts = self.archetype()
        out = [fillers.styrofoam(inside, archetype_id, parts, self.size_class() == "single"),
               fillers.rarity_tag(self.height)]
        if peanuts:
            out.append(fillers.peanut_box(inside, self.desc["name"]))
        return out

    def build(self):
        children = [self.bottom()] + [t for t in (self.tape(spec) for spec in self.desc.get("tapes", [])) if t]
        children += binding.bands(self)
        children += [r for r in (self.rip(spec) for spec in self.desc.get("strips", [])) if r]
        children += self.fillers()
        tree = node(self.desc["name"], components=[{"type": "Box", "minMoves": self.desc.get("minMoves", 0)}],
                    children=children)
        self.apply_ignores(tree)
        hints.add(tree)
        return tree


def compact(value, indent=0):
    """One object per line where it fits, so that a template reads like a hand-written one."""
    flat = json.dumps(value)
    if len(flat) + indent <= 110 or not isinstance(value, (dict, list)):
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        return "[\n" + ",\n".join(pad + compact(v, indent + 2) for v in value) + "\n" + " " * indent + "]"
    return "{\n" + ",\n".join(pad + json.dumps(k) + ": " + compact(v, indent + 2) for k, v in value.items()) + \
        "\n" + " " * indent + "}"


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    descriptions = sorted((HERE / "boxes").glob("*.json"))
    families = archetypes.families()
    written = set()
    classes = {}
    summaries = {}
    try:
        for file in descriptions:
            desc = json.loads(file.read_text())
            box = Box(desc, file.name, families)
            target = OUT / (desc["name"] + ".json")
            target.write_text(compact(box.build()) + "\n")
            written.add(target.name)
            classes[desc["name"]] = box.size_class()
            archetype_id, parts = box.archetype()
            summaries[desc["name"]] = (archetype_id, [part.id for part in parts])
            print(f"wrote {target.relative_to(ROOT)} ({box.part_count} parts)")
        house_parts = {part.id: part.reference for part in archetypes.house_parts()}
        for path in catalogue.write(classes, house_parts, summaries):
            print(f"wrote {path.relative_to(ROOT)}")
    except (DescriptionError, catalogue.CatalogueError, KeyError, ValueError) as error:
        print(f"boxgen: {error}", file=sys.stderr)
        return 1
    for stale in OUT.glob("*.json"):
        if stale.name not in written:
            stale.unlink()
            print(f"removed {stale.relative_to(ROOT)} (no description)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
