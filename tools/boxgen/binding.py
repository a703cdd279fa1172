"""Straps and ropes: parts that tie a box shut from the outside, in a vertical band
around it. `"straps"` and `"ropes"` in a description each list bands:

    "straps": [ { "name": "Strap", "axis": "z", "at": 0.0, "layer": 1, "width": 0.07 } ],
    "ropes":  [ { "name": "Rope",  "axis": "x", "at": 0.1, "layer": 1 } ]

`axis` is the way the band runs over the top: "z" crosses the top from the front wall
to the back wall (at x = `at`), "x" from the left wall to the right (at z = `at`).
`layer` is the top-face layer the band lies on (its outer surface).

A strap (`BoxPartStrap`) glues what its box colliders cross, takes taps on its band
and opens on its buckle; its physical shape wakes when it springs off. A rope
(`BoxPartRope`) glues whatever its one slab collider overlaps, whatever the facing,
and is drawn by the rope simulation as a tube. That slab runs through the box, where
packing peanuts would take it for cardboard: a box with a rope has no peanuts."""
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from templatenode import template_node  # noqa: E402

T = 0.03             # cardboard thickness, as in generate.py
LAYER_PITCH = 0.05
SINK = 0.004         # the band's colliders reach this far into the flaps under it
REACH = 0.024        # and this far above them, as tape does
BAND_LOOK = 0.008    # thickness of the visible strap
TOUCH_DEPTH = 0.03   # the tap targets stand this far out of the surface
BUCKLE = (0.13, 0.1, 0.035)
ROPE_LIFT = 0.016    # the rope's centre above the surface it lies on
ROPE_THICKNESS = 0.032
PIN_SPACING = 0.12
BOX_SIDE, BOX_PART_TOUCH, BOX_SIDE_OFF = 10, 11, 12
VALUES = {"onFoldStarted": "@data/values/onFoldStarted", "onMove": "@data/values/onMove"}
STRAP_LOOK, BUCKLE_LOOK, ROPE_LOOK = "@data/materials/strap", "@data/materials/buckle", "@data/materials/rope"


class Band:
    """The faces a band crosses, as (name, centre, rotation, across, along): the frame's
    z faces into the box, x runs across the band and y along it."""

    def __init__(self, box, spec):
        self.box, self.spec = box, spec
        self.axis = spec.get("axis", "z")
        if self.axis not in ("x", "z"):
            box.fail(f"{spec['name']}: axis must be x or z, not {self.axis}")
        self.at = spec.get("at", 0.0)
        self.layer = spec.get("layer", 0)
        self.top = box.height + T + LAYER_PITCH * self.layer
        self.half = (box.depth if self.axis == "z" else box.width) / 2
        limit = (box.width if self.axis == "z" else box.depth) / 2
        if abs(self.at) >= limit:
            box.fail(f"{spec['name']} lies beside the box (at {self.at})")

    def point(self, along, up):
        """A point of the band's plane: `along` its horizontal axis (front or left
        negative), `up` from the floor."""
        if self.axis == "z":
            return (self.at, up, along)
        return (along, up, self.at)

    def looks(self, width):
        """The visible band: over the top, down the two walls from the top layer's
        surface to the floor, and under the bottom, overlapping at the edges."""
        h, top, a, t = self.half, self.top, self.at, BAND_LOOK
        out = h + t / 2
        if self.axis == "z":
            return [("Top", (a, top + t / 2, 0), (90, 0, 0), (width, 2 * h + 2 * t, t)),
                    ("Near", (a, top / 2, -out), (0, 0, 0), (width, top + t, t)),
                    ("Far", (a, top / 2, out), (0, 180, 0), (width, top + t, t)),
                    ("Under", (a, -t / 2, 0), (90, 0, 0), (width, 2 * h + 2 * t, t))]
        return [("Top", (0, top + t / 2, a), (90, 90, 0), (width, 2 * h + 2 * t, t)),
                ("Near", (-out, top / 2, a), (0, 90, 0), (width, top + t, t)),
                ("Far", (out, top / 2, a), (0, -90, 0), (width, top + t, t)),
                ("Under", (0, -t / 2, a), (90, 90, 0), (width, 2 * h + 2 * t, t))]

    def faces(self, lift):
        """The top, near and far faces of the band at `lift` off their surfaces."""
        h, top, a = self.half, self.top, self.at
        if self.axis == "z":
            return [("Top", (a, top + lift, 0), (90, 0, 0), 2 * h),
                    ("Near", (a, self.box.height / 2, -h - lift), (0, 0, 0), self.box.height),
                    ("Far", (a, self.box.height / 2, h + lift), (0, 180, 0), self.box.height)]
        return [("Top", (0, top + lift, a), (90, 90, 0), 2 * h),
                ("Near", (-h - lift, self.box.height / 2, a), (0, 90, 0), self.box.height),
                ("Far", (h + lift, self.box.height / 2, a), (0, -90, 0), self.box.height)]


def vec(v):
    return [0.0 if round(x, 6) == 0 else round(x, 6) for x in v]


def node(box, name, p=None, r=None, layer=None, components=None, children=None, active=None):
    return template_node(name, vec, p=p, r=r, active=active, layer=layer, components=components, children=children)


def board(size, material, radius=0.003):
    return {"type": "MeshRenderer", "mesh": "rounded_box", "meshSize": vec(size), "radius": radius,
            "materials": [material]}


def collider(size, center=(0, 0, 0)):
    out = {"type": "BoxCollider", "size": vec(size)}
    if any(center):
        out["center"] = vec(center)
    return out


def hull(size, center=(0, 0, 0)):
    hx, hy, hz = (v / 2 for v in size)
    cx, cy, cz = center
    return {"type": "MeshCollider", "points": [vec((cx + sx * hx, cy + sy * hy, cz + sz * hz))
                                               for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]}


def strap(box, spec):
    name = spec["name"]
    width = spec.get("width", 0.07)
    band = Band(box, spec)
    box.register(name, name)
    reach = SINK + REACH
    lift = reach / 2 - SINK
    faces = band.faces(lift)
    glue = [node(box, face, p=p, r=r, layer=BOX_SIDE, components=[collider((width, length, reach))])
            for face, p, r, length in faces]
    touch = [node(box, face, p=p, r=r, layer=BOX_PART_TOUCH,
                  components=[collider((width + 0.01, length, TOUCH_DEPTH), (0, 0, SINK - TOUCH_DEPTH / 2))])
             for face, p, r, length in band.faces(0)]
    near = faces[1]
    buckle_p = band.point(-band.half - BUCKLE[2] / 2, box.height * 0.5)
    buckle_node = node(box, "Buckle", p=buckle_p, r=near[2], layer=BOX_PART_TOUCH,
                       components=[collider(BUCKLE), board(BUCKLE, BUCKLE_LOOK, 0.01)])
    looks = [node(box, face + "Look", p=p, r=r, components=[board(size, STRAP_LOOK)])
             for face, p, r, size in band.looks(width)]
    shape = [node(box, face + "Body", p=p, r=r, layer=BOX_SIDE_OFF, components=[collider((width, length, BAND_LOOK))])
             for face, p, r, length in band.faces(BAND_LOOK / 2)]
    # The strap's own frame has its up axis toward the camera's side (-z): it springs
    # off that way. Its pieces sit in a child that turns back to the box's frame.
    inner = f"#{name}/Band"
    components = [{"type": "BoxPartStrap", **VALUES, "opening": f"{inner}/Buckle:BoxCollider",
                   "boxColliders": f"{inner}/Glue:MultiCollider", "touchColliders": f"{inner}/Touch:MultiCollider",
                   "wrongFeedback": f"#{name}:FeedbackPlayer", "strapOpenSfx": "@data/audio/sfx/StrapOpen",
                   "shape": f"{inner}/Shape"},
                  {"type": "Rigidbody", "mass": 0.3, "drag": 0.1, "isKinematic": True},
                  {"type": "FeedbackPlayer", "renderers": [f"{inner}/Look/{face}Look:MeshRenderer"
                                                           for face, *_ in faces]}]
    children = [node(box, "Glue", components=[{"type": "MultiCollider"}], children=glue),
                node(box, "Touch", components=[{"type": "MultiCollider"}], children=touch),
                buckle_node,
                node(box, "Look", children=looks),
                node(box, "Shape", children=shape, active=False)]
    return node(box, name, r=(90, 0, 0), components=components,
                children=[node(box, "Band", r=(-90, 0, 0), children=children)])


def rope_path(band):
    """Around the band from the knot on the near face, with the corners cut round."""
    h, top, cut = band.half + ROPE_LIFT, band.top + ROPE_LIFT, 0.04
    bottom = 0.012
    knot = band.box.height * 0.55
    corners = [(-h, knot + 0.02), (-h, top - cut), (-h + cut, top), (h - cut, top), (h, top - cut),
               (h, bottom + cut), (h - cut, bottom), (-h + cut, bottom), (-h, bottom + cut), (-h, knot - 0.02)]
    # Pinned every PIN_SPACING at most, so that the tied rope lies taut along the box.
    points = [corners[0]]
    for (a0, u0), (a1, u1) in zip(corners, corners[1:]):
        pieces = max(1, math.ceil(math.hypot(a1 - a0, u1 - u0) / PIN_SPACING))
        points += [(a0 + (a1 - a0) * k / pieces, u0 + (u1 - u0) * k / pieces) for k in range(1, pieces + 1)]
    return [band.point(a, u) for a, u in points], band.point(-h, knot)


def rope(box, spec):
    name = spec["name"]
    band = Band(box, spec)
    box.register(name, name)
    path, knot = rope_path(band)
    # The slab reaches through the hold probes (0.05 out) of the faces it crosses.
    slab, probe = 0.06, 0.06
    span = 2 * (band.half + probe)
    size = (slab, band.top + probe, span) if band.axis == "z" else (span, band.top + probe, slab)
    glue_p = band.point(0, size[1] / 2)
    glue = node(box, "Glue", p=glue_p, layer=BOX_SIDE,
                components=[collider(size), {"type": "MeshRenderer", "mesh": "box", "meshSize": list(size),
                                             "materials": [ROPE_LOOK]}])
    touch = [node(box, face, p=p, r=r, layer=BOX_PART_TOUCH,
                  components=[hull((0.09, length, TOUCH_DEPTH), (0, 0, -TOUCH_DEPTH / 2 + 0.004))])
             for face, p, r, length in band.faces(0)]
    rope_node = node(box, "Rope",
                     components=[{"type": "Rope", "path": [[round(c, 6) for c in p] for p in path],
                                  "resolution": 0.05},
                                 {"type": "RopeExtrudedRenderer", "thickness": ROPE_THICKNESS},
                                 {"type": "MeshRenderer", "materials": [ROPE_LOOK]}])
    knot_node = node(box, "Knot", p=knot, components=[{"type": "MeshRenderer", "mesh": "sphere",
                                                       "meshSize": [0.08, 0.08, 0.08], "materials": [ROPE_LOOK]}])
    components = [{"type": "BoxPartRope", **VALUES, "knot": f"#{name}/Knot", "collider": f"#{name}/Glue:BoxCollider",
                   "sfx": "@data/audio/sfx/RopeCut"}]
    return node(box, name, components=components, children=[glue, node(box, "Touch", children=touch),
                                                             rope_node, knot_node])


def bands(box):
    """Every strap and rope of the description, as children of the box's root."""
    if box.desc.get("ropes") and box.desc.get("peanuts"):
        box.fail("a box with a rope cannot hold peanuts (the rope's slab crosses them)")
    return [strap(box, s) for s in box.desc.get("straps", [])] + [rope(box, r) for r in box.desc.get("ropes", [])]
