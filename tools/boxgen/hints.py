"""Tap hints: a TapTutorialPositionHint as a direct child of every wall, flap, tape, sticker
and rip strip a player taps, at the point to tap. Each hint is bound to the fold channel
through a BoxPartEventListener, so that it learns when any part of its box starts folding.
The hint shows only while its part can fold, so on the early levels the finger always
points at a right move, and a flap under another is shown only once the other is open.
"""
import math

HINT_DELAY = 0.8     # seconds after another part starts folding before the finger moves on
TAPPED = ("BoxTape", "BoxSingleSticker", "BoxGroupSticker", "BoxRip")
FREE_EDGE = 0.65     # along a flap from its hinge: where a player reaches for it
OUTSIDE = 0.01       # off the flap's outer face, so that the point is on what is seen


def hint_node(part_path, p):
    target = "#" + part_path + "/Hint:TapTutorialPositionHint"
    return {"name": "Hint", "transform": {"p": [round(v, 6) + 0.0 for v in p]},
            "components": [
                {"type": "TapTutorialPositionHint", "delay": HINT_DELAY,
                 "showTutorial": "@data/values/showTutorial", "hideTutorial": "@data/values/hideTutorial"},
                {"type": "BoxPartEventListener", "value": "@data/values/onFoldStarted",
                 "onValueChanged": {"calls": [{"target": target, "method": "OnFoldStarted"}]}}]}


def types(n):
    return [c["type"] for c in n.get("components", [])]


def flap_point(n):
    """On a wall's or flap's outer face near its free edge, in its frame: the panel lies
    in its Hinge, turned about x by the closed angle."""
    hinge = next(c for c in n["children"] if c["name"] == "Hinge")
    mesh = next(c for c in hinge["children"] if c["name"] == "Mesh")
    depth = 2 * mesh["transform"]["p"][1]
    angle = math.radians(hinge.get("transform", {}).get("r", [0, 0, 0])[0])
    y, z = FREE_EDGE * depth, -OUTSIDE
    return (0.0, y * math.cos(angle) - z * math.sin(angle), y * math.sin(angle) + z * math.cos(angle))


def collider_point(n):
    """The middle of a strip's collider, where the strip is tapped."""
    collider = next(c for c in n["components"] if c["type"] == "BoxCollider")
    return tuple(collider.get("center", [0, 0, 0]))


def add(tree):
    def walk(n, path):
        kinds = types(n)
        if "BoxSide" in kinds:
            n["children"].append(hint_node(path, flap_point(n)))
        elif any(k in kinds for k in TAPPED) and not n["name"].startswith("StripSegment"):
            n.setdefault("children", []).append(hint_node(path, collider_point(n)))
        for c in n.get("children", []):
            if c["name"] != "Hint":
                walk(c, path + "/" + c["name"] if path else c["name"])

    for c in tree["children"]:
        walk(c, c["name"])
