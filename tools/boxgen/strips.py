"""Tape, stickers and rip strips for the box generator: the glue parts that lie on a
box's outer surface and peel or tear off with a bend.

Both kinds are built so that the bend deformer can peel them from the far end: the
part's origin lies on one end of the strip (a tape's at the low v of its rect, a rip
strip's at the high v, so that the strip's y runs along the face the way the rip
camera looks), the strip runs along the part's -y from there, and its visible mesh is
a strip cut into short pieces along its length (the pieces the bend moves).

- A tape (BoxTape, or a sticker: BoxSingleSticker keeps its own look, BoxGroupSticker
  wears the sticker of the content's room group) is one piece in world units.
- A rip strip (BoxRip) is one or more segments of equal length: the root segment and
  its inner segments, each one unit long in the root's space, which is scaled by the
  segment's length. Only the root takes taps, through one touch hull over the strip.
"""
from templatenode import template_node

BOX_SIDE, BOX_PART_TOUCH = 10, 11
VALUES = {"onFoldStarted": "@data/values/onFoldStarted", "onMove": "@data/values/onMove"}
RIP_VALUES = {"ripTarget": "@data/values/ripTarget", "ripZoomIn": "@data/values/ripZoomIn",
              "ripZoomOut": "@data/values/ripZoomOut"}

SINK = 0.004        # how deep a strip's collider reaches into the flaps under it
REACH = 0.024       # how far above them it reaches (into their hold probe)
LOOK = 0.006        # thickness of the visible tape
RIP_LOOK = 0.008    # thickness of the visible rip strip
STACK = 0.008       # how far a strip laid over another strip or tape lies above it
STACK_REACH = 0.016 # how much further up the collider of such a strip reaches
PIECE = 0.02        # length of one piece of a strip's mesh, in world units
MAX_PIECES = 256
MAX_SEGMENTS = 3

TAPE_KINDS = {
    "tape": ("BoxTape", "@data/materials/box_tape_basic"),
    "single": ("BoxSingleSticker", "@data/materials/sticker_single"),
    "group": ("BoxGroupSticker", "@data/materials/sticker_group"),
}
RIP_MATERIAL = "@data/materials/rip_extras"


def num(v):
    r = round(v, 6)
    return 0.0 if r == 0 else r


def vec(v):
    return [num(x) for x in v]


def node(name, **kw):
    return template_node(name, vec, **kw)


def ref(path, kind=None):
    return "#" + path + (":" + kind if kind else "")


def collider(size, center):
    return {"type": "BoxCollider", "size": vec(size), "center": vec(center)}


def hull(size, center):
    hx, hy, hz = (s / 2 for s in size)
    cx, cy, cz = center
    return {"type": "MeshCollider", "points": [vec((cx + sx * hx, cy + sy * hy, cz + sz * hz))
                                               for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]}


def strip_mesh(width, thickness, length, world_length, material, at_z, pieces_scale=1.0):
    """The visible strip along -y from the origin: the procedural strip runs along its
    own z, so it is turned a quarter about x."""
    pieces = max(1, min(MAX_PIECES, round(world_length / PIECE * pieces_scale)))
    renderer = {"type": "MeshRenderer", "mesh": "strip", "meshSize": vec((width, thickness, length)),
                "segments": pieces, "materials": [material]}
    return node("Mesh", p=(0, -length / 2, at_z), r=(90, 0, 0), components=[renderer])


def placement(box, spec, from_low_end=False):
    """Where a strip given by a rect lies: its parent's children list (None for the box
    root), the path of its object, its origin (at the rect's high v, in the middle of
    its collider's depth) and rotation, the distance from the origin down to the
    strip's underside, and the collider's depth. `from_low_end` puts the origin at the
    rect's low v instead, turned half about the facing so that the strip still runs
    along its -y.

    With "stack" k the strip lies k strips above the surface, over the strips or tapes
    there, and its collider reaches further up, into the hold and glue probes of what
    it covers (they look 0.05 outwards)."""
    name = spec["name"]
    stack = spec.get("stack", 0)
    depth = SINK + REACH + STACK_REACH * stack
    below = depth / 2 - SINK
    raised = STACK * stack + below
    x0, v0, x1, v1 = box.rect(spec)
    end, roll = (v0, 180) if from_low_end else (v1, 0)
    if "on" in spec:
        flap = spec["on"]
        if flap not in box.hinges:
            box.fail(f"{name} lies on an unknown flap {flap}")
        path = box.paths[flap] + "/Hinge/" + name
        return box.hinges[flap]["children"], path, ((x0 + x1) / 2, end, -raised), (0, 0, roll), below, depth
    face = spec.get("face", "top")
    surface, (rx, ry, _) = box.face_frame(face, spec.get("layer", 0), raised)
    return None, name, box.face_point(face, (x0 + x1) / 2, end, surface), (rx, ry, roll), below, depth


def place(box, spec, built, parent):
    box.register(spec["name"], built["_path"])
    del built["_path"]
    if parent is not None:
        parent.append(built)
        return None
    return built


def tape(box, spec):
    """A tape or a sticker on a face at a layer, or with "on" on one flap (it folds
    along with it), running along the rect's v. It peels from the rect's high v (the
    far side of a top face, seen from the front) towards its origin at the low v."""
    name = spec["name"]
    kind = spec.get("kind", "tape")
    if kind not in TAPE_KINDS:
        box.fail(f"{name}: kind must be one of {', '.join(TAPE_KINDS)}, not {kind}")
    component, material = TAPE_KINDS[kind]
    parent, path, origin, rotation, below, depth = placement(box, spec, from_low_end=True)
    x0, v0, x1, v1 = box.rect(spec)
    width, length = x1 - x0, v1 - v0
    size = (width, length, depth)
    centre = (0, -length / 2, 0)
    touch = node("Touch", layer=BOX_PART_TOUCH, components=[hull(size, centre)])
    looks = strip_mesh(width, LOOK, length, length, spec.get("material", material), below - LOOK / 2)
    components = [{"type": component, **VALUES, "wrongFeedback": ref(path)}, collider(size, centre),
                  {"type": "FeedbackPlayer", "renderers": [ref(path + "/Mesh")]}]
    built = node(name, p=origin, r=rotation, layer=BOX_SIDE, components=components, children=[looks, touch])
    built["_path"] = path
    return place(box, spec, built, parent)


def rip(box, spec):
    """A rip strip of `segments` equal segments (1 to 3) on a face at a layer, or on one
    flap, running along the rect's v; `bendDirection` (default -90) turns its bend and
    the way it flies off."""
    name = spec["name"]
    count = spec.get("segments", 1)
    if not isinstance(count, int) or not 1 <= count <= MAX_SEGMENTS:
        box.fail(f"{name}: segments must be 1 to {MAX_SEGMENTS}, not {count}")
    parent, path, origin, rotation, below, depth = placement(box, spec)
    x0, v0, x1, v1 = box.rect(spec)
    unit = (v1 - v0) / count  # a segment's length: the root's scale
    width, depth, look_z = (x1 - x0) / unit, depth / unit, (below - RIP_LOOK / 2) / unit
    segment_size, segment_centre = (width, 1, depth), (0, -0.5, 0)

    def segment_parts(segment_path):
        return (collider(segment_size, segment_centre),
                {"type": "FeedbackPlayer", "renderers": [ref(segment_path + "/Mesh")]},
                strip_mesh(width, RIP_LOOK / unit, 1, unit, RIP_MATERIAL, look_z))

    direction = spec.get("bendDirection", -90)
    shape, feedback, mesh = segment_parts(path)
    children = [mesh, node("Touch", layer=BOX_PART_TOUCH,
                           components=[hull((width, count, depth), (0, -count / 2, 0))])]
    for i in range(1, count):
        inner = f"{name}Segment{i}"
        inner_path = path + "/" + inner
        box.register(inner, inner_path)
        inner_shape, inner_feedback, inner_mesh = segment_parts(inner_path)
        rip_part = {"type": "BoxRip", **VALUES, "bendDirection": direction, "wrongFeedback": ref(inner_path)}
        children.append(node(inner, p=(0, -i, 0), layer=BOX_SIDE,
                             components=[rip_part, inner_shape, inner_feedback], children=[inner_mesh]))
    components = [{"type": "BoxRip", **VALUES, "bendDirection": direction, "wrongFeedback": ref(path), **RIP_VALUES},
                  shape, {"type": "SelectableByFinger", "enabled": False}, feedback]
    built = node(name, p=origin, r=rotation, s=num(unit), layer=BOX_SIDE, components=components, children=children)
    built["_path"] = path
    return place(box, spec, built, parent)
