"""Writes the box catalogue (BoxDB) and the puzzle generator's start content from
tools/boxgen/catalogue.json, after checking every name it lists: boxes against the box
descriptions, parts against the house."""
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
DATA = HERE.parent.parent / "assets" / "data" / "catalogue"
SIZE_CLASSES = ("small", "medium", "big", "long", "flat", "single")


class CatalogueError(Exception):
    pass


def box_ref(name):
    return "@prefabs/boxes/" + name


def checked_boxes(names, classes, what, allowed=None):
    for name in names:
        if name not in classes:
            raise CatalogueError(f"catalogue.json: {what} lists an unknown box {name}")
        if allowed and classes[name] not in allowed:
            raise CatalogueError(f"catalogue.json: {what} lists {name}, a {classes[name]} box")
    return [box_ref(name) for name in names]


def checked_parts(names, parts, what):
    missing = [name for name in names if name not in parts]
    if missing:
        raise CatalogueError(f"catalogue.json: {what} lists parts the house lacks: {missing}")
    return [parts[name] + ":ItemPart" for name in names]


def check_random_choice(classes, excluded):
    """Every archetype keeps a box for the random choice once its progression is over."""
    for kind in SIZE_CLASSES[:-1]:
        boxes = [name for name, c in classes.items() if c == kind]
        if boxes and all(name in excluded for name in boxes):
            raise CatalogueError(f"catalogue.json: every {kind} box is excluded from random choice")


def summarised(summaries):
    """What the game needs of every box without building its template: its id, its
    archetype and the parts under that."""
    return {box_ref(name): {"id": name, "archetype": archetype_id, "parts": part_ids}
            for name, (archetype_id, part_ids) in sorted(summaries.items())}


def write(classes, parts, summaries):
    """`classes`: box name -> size class; `parts`: house part id -> template reference;
    `summaries`: box name -> (archetype id, the ids of the parts under it)."""
    spec = json.loads((HERE / "catalogue.json").read_text())
    reusable = {name: c for name, c in classes.items() if c != "single"}
    excluded = spec.get("excludeFromRandom", [])
    check_random_choice(reusable, excluded)
    single = spec["singleBoxes"]
    if not single["levels"] or single["interval"] <= 0:
        raise CatalogueError("catalogue.json: single boxes need levels and an interval above 0")
    box_db = {"type": "BoxDB"}
    for kind in SIZE_CLASSES[:-1]:
        # In the order the player meets them: an archetype hands out its boxes so.
        box_db[kind + "Boxes"] = checked_boxes(spec[kind], reusable, kind, {kind})
    unlisted = sorted(set(reusable) - {name for kind in SIZE_CLASSES[:-1] for name in spec[kind]})
    if unlisted:
        raise CatalogueError(f"catalogue.json: boxes in no size list: {unlisted}")
    box_db["excludeFromRandom"] = checked_boxes(excluded, reusable, "excludeFromRandom")
    box_db["singleBoxDB"] = {"levels": single["levels"], "interval": single["interval"],
                             "boxes": checked_boxes(single["boxes"], classes, "singleBoxes", {"single"})}
    box_db["summaries"] = summarised(summaries)
    generator = {"type": "PuzzleGenerator",
                 "startBoxes": checked_boxes(spec["startBoxes"], reusable, "startBoxes"),
                 "startPartsCommon": checked_parts(spec["startPartsCommon"], parts, "startPartsCommon"),
                 "startPartsRare": checked_parts(spec["startPartsRare"], parts, "startPartsRare"),
                 "itemDb": "@data/catalogue/ItemDB", "boxDb": "@data/catalogue/BoxDB"}
    written = []
    for name, content in (("BoxDB", box_db), ("PuzzleGenerator", generator)):
        path = DATA / (name + ".json")
        path.write_text(json.dumps(content, indent=1) + "\n")
        written.append(path)
    return written
