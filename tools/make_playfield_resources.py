#!/usr/bin/env python3
"""Writes the play field's templates and textures under resources/.

Run from the repository root: tools/make_playfield_resources.py
The output is checked in; run it again after changing a layout here.
"""
import json
import math
import os

import playfield_looks as looks
from pictures import ROOT, png

# Physics layers (src/playfield/TowerLayout.h).
TRAP_LAYER = 22
PART_LAYER = 23
FLOOR_LAYER = 24
CATCH_LAYER = 25
BALL_LAYER = 9

CELL_SIZE = [2.5, 4.5, 2.0]      # along the ring, floor height, radial
# The neighbour sensor is also the cell's part tagged "wallfw": two cells are neighbours when their
# sensors overlap, which they do for cells side by side in a ring and for cells stacked on each
# other, never for cells further apart. One trigger per cell keeps the pairs to one per neighbour.
SENSOR_SIZE = [3.0, 4.9, 2.0]
FLOOR_VOLUME_HEIGHT = 3.0        # well inside its own floor's cells
# The core: static plates just inside the ring, so a shot shoves a cell at most this far inward
# instead of through the ring into the hollow (docs/physics.md).
CORE_GAP = 0.2
CORE_THICKNESS = 0.2

# name: (cells, ring radius of the cell centres, turn of the first cell in degrees). A ring of n
# cells of width w needs an inner radius of at least w / (2 tan(180/n)).
FLOORS = {
    "trapGroupB": (12, 6.0, 0.0),
    "trapGroupC": (12, 6.3, 0.0),
    "trapGroupD": (12, 6.3, 15.0),
    "trapGroupE": (14, 6.5, 0.0),
    "trapGroupF": (14, 6.5, 180.0 / 14),
    "trapGroupG": (13, 6.2, 0.0),
    "trapGroupH": (14, 6.6, 0.0),
    "trapGroupI": (12, 6.4, 0.0),
}

def write(path, node):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(node, out, indent=1)
        out.write("\n")


def r(value):
    return round(value, 4)


def box(size, trigger=False):
    c = {"type": "BoxCollider", "size": size}
    if trigger:
        c["isTrigger"] = True
    return c


def cell(floor, index, count, radius, angle):
    name = "trap%d" % index
    a = math.radians(angle)
    return {
        "name": name,
        "tag": "wall",
        "layer": TRAP_LAYER,
        "transform": {"position": [r(radius * math.sin(a)), 0, r(radius * math.cos(a))],
                      "rotation": [0, r(angle), 0]},
        "components": [
            {"type": "TrapView"},
            {"type": "Rigidbody", "mass": 1, "isKinematic": True, "useGravity": False},
            box(CELL_SIZE),
            looks.cell_mesh(count, radius, CELL_SIZE[1]),
        ],
        "children": [
            {"name": "wallfw", "tag": "wallfw", "layer": PART_LAYER,
             "components": [box(SENSOR_SIZE, True),
                            {"type": "TrapViewfw",
                             "m_TrapView": {"ref": "%s/%s" % (floor, name),
                                            "component": "TrapView"}}]},
        ],
    }


def core_plate(index, count, radius, angle):
    inner = radius - CELL_SIZE[2] / 2 - CORE_GAP
    width = 2 * inner * math.tan(math.pi / count)
    at = inner - CORE_THICKNESS / 2
    a = math.radians(angle)
    return {
        "name": "core%d" % index,
        "layer": TRAP_LAYER,
        "transform": {"position": [r(at * math.sin(a)), 0, r(at * math.cos(a))],
                      "rotation": [0, r(angle), 0]},
        "components": [box([r(width), CELL_SIZE[1], CORE_THICKNESS])],
    }


def floor(name, count, radius, first):
    span = 2 * (radius + CELL_SIZE[2] / 2 + 0.5)
    angles = [first + 360.0 * i / count for i in range(count)]
    return {
        "name": name,
        "layer": FLOOR_LAYER,
        "components": [{"type": "TrapfloorView"},
                       box([r(span), FLOOR_VOLUME_HEIGHT, r(span)], True)],
        "children": [cell(name, i, count, radius, a) for i, a in enumerate(angles)] +
                    [core_plate(i, count, radius, a) for i, a in enumerate(angles)],
    }


def tower():
    # Catch volumes: an octagon of tall boxes just outside the widest floor, reaching far below
    # the tower, which grows downward as floors are cleared.
    inner, thick, height, centre = 9.0, 20.0, 2000.0, -900.0
    width = 2 * (inner + thick) * math.tan(math.radians(22.5))
    catches = []
    for i in range(8):
        a = 45.0 * i
        d = inner + thick / 2
        catches.append({
            "name": "catch%d" % i,
            "layer": CATCH_LAYER,
            "transform": {"position": [r(d * math.sin(math.radians(a))), centre,
                                       r(d * math.cos(math.radians(a)))],
                          "rotation": [0, a, 0]},
            "components": [box([r(width), height, thick], True), {"type": "PlantView"}],
        })
    return {
        "name": "TrapGroup_a1",
        "components": [{"type": "TrapGroupView", "m_trapBg": {"ref": "TrapGroup_a1/trapBg"}}],
        "children": [{"name": "trapBg"}] + catches,
    }


def ball():
    return {
        "name": "bullet_01",
        "children": [{
            "name": "ball",
            "tag": "ball",
            "layer": BALL_LAYER,
            "components": [
                {"type": "Rigidbody", "mass": 1, "collisionDetectionMode": 1},
                {"type": "SphereCollider", "radius": 0.4},
                # Reaches the cells a little before the ball does, for the contact message.
                {"type": "SphereCollider", "radius": 0.55, "isTrigger": True},
                {"type": "BallView",
                 "m_MeshRenderer": {"ref": "bullet_01/ball", "component": "MeshRenderer"}},
                looks.ball_mesh(0.4),
            ],
        }],
    }


def main():
    for name, (count, radius, first) in FLOORS.items():
        write("Prefab/MainGame/%s.prefab" % name, floor(name, count, radius, first))
    write("Prefab/MainGame/TrapGroup_a1.prefab", tower())
    for kind in range(6):
        name = "Trap" + "ABCDEF"[kind]
        write("Prefab/MainGame/%s.prefab" % name, looks.critter(name, kind))
    write("Prefab/Ball/bullet_01.prefab", ball())
    for path, node in looks.effects().items():
        write(path + ".prefab", node)

    def skin(colour):
        # A toy ball: its colour with a pale band round the middle; the light comes from the
        # renderer.
        def pixel(x, y):
            band = 13 <= y <= 18
            c = [int(255 * (v + (1 - v) * 0.6)) if band else int(255 * v) for v in colour]
            return c + [255]
        return pixel

    for i, colour in enumerate(looks.CELL_COLOURS):
        png("Texture/Ui/Game/ball%d" % (i + 1), 32, 32, skin(colour))
    png("Texture/Ui/Game/bump", 32, 32,
        lambda x, y: [40, 40, 40, 255] if (x // 8 + y // 8) % 2 else [230, 60, 30, 255])
    png("Texture/Ui/Game/color", 32, 32,
        lambda x, y: [int(255 * c) for c in looks.CELL_COLOURS[(x + y) * 6 // 64]] + [255])


if __name__ == "__main__":
    main()
