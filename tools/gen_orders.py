#!/usr/bin/env python3
"""Writes the orders' content: the order manager (assets/data/catalogue/OrderManager.json),
the four orders and their handlers (assets/data/orders/), the delivery containers and
the box pack that carries them (assets/prefabs/packs/).

A room order's container is the room template's, coloured with its room group's
`containerColor` and sticker (authored by gen_house.py); the free, rare and epic orders
each have a container of their own.
"""
import json
import pathlib

from templatenode import template_node

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
ORDERS = ASSETS / "data" / "orders"
PACKS = ASSETS / "prefabs" / "packs"

COMMON, RARE, EPIC = "@data/rarities/Common", "@data/rarities/Rare", "@data/rarities/Epic"
COINS_ONLY, RV_ONLY = 0, 1

# id, title, description, payment, price, rarity, container, handler
ORDERS_TABLE = [
    ("FreeOrder", "Free", "Free pack", "3 boxes for free", COINS_ONLY, 0, COMMON, "Free", "OrderHandlerFree"),
    ("RareOrder", "Rare", "Rare Pack", "3 boxes with rare items", COINS_ONLY, 450, RARE, "Rare", "OrderHandlerRare"),
    ("EpicOrder", "Epic", "Epic Pack", "A whole epic item", RV_ONLY, 0, EPIC, "Epic", "OrderHandlerEpicItem"),
    ("RoomOrder", "Room", "Room pack", "3 boxes for a room", COINS_ONLY, 0, COMMON, "Room", "OrderHandlerSingleRoom"),
]

# Body and lid colours of each container; a room container is recoloured for its group.
CONTAINERS = {
    "Free": ([0.78, 0.62, 0.43, 1], [0.7, 0.54, 0.36, 1]),
    "Rare": ([0.36, 0.6, 0.9, 1], [0.28, 0.5, 0.82, 1]),
    "Epic": ([0.66, 0.4, 0.86, 1], [0.56, 0.32, 0.78, 1]),
    "Room": ([0.8, 0.8, 0.8, 1], [0.8, 0.8, 0.8, 1]),
}
PAINT = "@data/materials/items/paint"
CONTAINER_LAYER = 21
PACK_SLOTS = 4
# Boxes ride the tray small and grow to their queue size on the way.
SLOT_SCALE = 0.3
SLOT_SPACING = 0.62


def rounded(v):
    return [round(x, 4) for x in v]


def node(name, **kw):
    return template_node(name, rounded, **kw)


def box_mesh(size, colour, radius=0.04):
    return {"type": "MeshRenderer", "mesh": "rounded_box", "meshSize": list(size), "materials": [PAINT],
            "color": colour, "radius": radius}


def container(kind):
    body, lid = CONTAINERS[kind]
    sticker_material = "@data/materials/groups/Kitchen_sticker"
    components = [{"type": "Container", "body": "#Body:MeshRenderer", "lid": "#Lid:MeshRenderer",
                   "sticker": "#Sticker:MeshRenderer" if kind == "Room" else None, "fxLand": "#FxLand"},
                  {"type": "BoxCollider", "size": [1.5, 0.9, 1.0], "center": [0, 0.45, 0]}]
    components[0] = {k: v for k, v in components[0].items() if v is not None}
    children = [node("Body", p=[0, 0.35, 0], components=[box_mesh([1.4, 0.7, 0.9], body)]),
                node("Lid", p=[0, 0.76, 0], components=[box_mesh([1.5, 0.12, 1.0], lid, 0.05)]),
                node("FxLand", active=False, p=[0, 0.02, 0],
                     components=[{"type": "MeshRenderer", "mesh": "cylinder", "meshSize": [2.4, 0.02, 2.4], "materials": [PAINT], "color": [1, 0.95, 0.8, 1]}])]
    if kind == "Room":
        children.insert(2, node("Sticker", p=[0, 0.38, -0.455],
                                components=[{"type": "MeshRenderer", "mesh": "box", "meshSize": [0.5, 0.5, 0.01],
                                             "materials": [sticker_material]}]))
    return node("Container" + kind, layer=CONTAINER_LAYER, components=components, children=children)


def box_pack():
    """The tray: the container in the middle, the box slots in a row in front of it (the
    side the camera looks from), front slot first in hand-over order."""
    slots = []
    for i in range(PACK_SLOTS):
        x = SLOT_SPACING * (i - (PACK_SLOTS - 1) / 2)
        slots.append(node("Slot%d" % i, p=[x, 0.1, -0.8], s=SLOT_SCALE, components=[{"type": "BoxPackSlot"}]))
    tray = node("Tray", p=[0, 0.05, -0.3],
                components=[box_mesh([3.4, 0.1, 2.1], [0.62, 0.53, 0.46, 1], 0.05)])
    return node("BoxPack",
                components=[{"type": "BoxPack", "containerSlot": "#ContainerSlot",
                             "boxSlots": ["#Slot%d:BoxPackSlot" % i for i in range(PACK_SLOTS)]},
                            {"type": "FingerTap"}],
                children=[tray, node("ContainerSlot", p=[0, 0.1, 0.25])] + slots)


def order(name, oid, title, description, payment, price, rarity, kind, handler):
    return {"type": "OrderData", "id": oid, "title": title, "description": description,
            "paymentOption": payment, "price": price, "rarity": rarity,
            "containerFab": "@prefabs/packs/Container" + kind, "handler": "@data/orders/" + handler}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=2) + "\n")


def main():
    for row in ORDERS_TABLE:
        write(ORDERS / (row[0] + ".json"), order(*row))
        write(ORDERS / (row[-1] + ".json"), {"type": row[-1], "puzzleGenerator": "@data/catalogue/PuzzleGenerator",
                                            "itemDB": "@data/catalogue/ItemDB"})
    write(ASSETS / "data" / "catalogue" / "OrderManager.json",
          {"type": "OrderManager", "free": "@data/orders/FreeOrder", "rare": "@data/orders/RareOrder",
           "epic": "@data/orders/EpicOrder", "singleRoomOrderFab": "@data/orders/RoomOrder",
           "itemDb": "@data/catalogue/ItemDB"})
    for kind in CONTAINERS:
        write(PACKS / ("Container%s.json" % kind), container(kind))
    write(PACKS / "BoxPack.json", box_pack())


if __name__ == "__main__":
    main()
