"""What the play field looks like: the cells' wedges, the six critters, the ball and the effects.

Used by make_playfield_resources.py; every shape is a mesh made in code (docs/rendering.md).
"""

# Display colours of the colour indices, picked by tools/colour_vision.py --search: every pair
# stays at least 24 CIEDE2000 apart also as people with protanopia, deuteranopia or tritanopia
# see them; each critter also has its own shape.
CELL_COLOURS = [
    (1.000, 1.000, 0.210),  # 0 yellow: chick
    (0.622, 0.504, 0.840),  # 1 lavender: cat
    (0.960, 0.672, 0.720),  # 2 pink: pig
    (0.112, 0.166, 0.750),  # 3 blue: bunny
    (0.420, 0.630, 0.126),  # 4 green: frog
    (0.550, 0.138, 0.000),  # 5 brown: bear
]
# The wedge is deeper than the collision box so that the box's outer corners stay inside it.
WEDGE_DEPTH = 2.4
FACE = 1.15  # how far the critter's head sits in front of the cell's centre

WHITE = (1.0, 1.0, 1.0)
INK = (0.12, 0.09, 0.10)
PINK = (1.0, 0.62, 0.70)
CREAM = (1.0, 0.93, 0.78)
ICE = (0.78, 0.9, 1.0)


def rgba(colour):
    return [round(c, 4) for c in colour] + [1]


def lighter(colour, amount):
    return tuple(c + (1 - c) * amount for c in colour)


def darker(colour, amount):
    return tuple(c * (1 - amount) for c in colour)


def part(name, mesh, size, colour, position, rotation=(0, 0, 0), children=None):
    node = {"name": name,
            "transform": {"position": list(position)},
            "components": [{"type": "MeshRenderer", "mesh": mesh, "size": list(size),
                            "color": rgba(colour)}]}
    if any(rotation):
        node["transform"]["rotation"] = list(rotation)
    if children:
        node["children"] = children
    return node


def pair(name, mesh, size, colour, position, rotation=(0, 0, 0)):
    """The part on both sides: x and the turn about z mirrored."""
    x, y, z = position
    rx, ry, rz = rotation
    return [part(name + "L", mesh, size, colour, (x, y, z), (rx, ry, rz)),
            part(name + "R", mesh, size, colour, (-x, y, z), (rx, -ry, -rz))]


def eyes(x, y, z, scale, head):
    """Open eyes and the lids that close them while the critter is frozen."""
    s = scale
    opened = (pair("eye", "sphere", (0.55 * s, 0.62 * s, 0.4 * s), WHITE, (x, y, z)) +
              pair("pupil", "sphere", (0.28 * s, 0.32 * s, 0.12 * s), INK,
                   (x - 0.02, y - 0.04, z + 0.19 * s)) +
              pair("shine", "sphere", (0.1 * s, 0.1 * s, 0.05 * s), WHITE,
                   (x - 0.07, y + 0.05, z + 0.25 * s)))
    lids = {"name": "lids",
            "children": pair("lid", "sphere", (0.66 * s, 0.72 * s, 0.56 * s), head,
                             (x, y, z + 0.02)) +
            pair("lash", "box", (0.42 * s, 0.06, 0.05), INK, (x, y - 0.06, z + 0.31 * s))}
    return opened, lids


def critter_parts(kind, colour):
    head = lighter(colour, 0.38)
    inner = lighter(colour, 0.7)
    face = []
    head_size = (2.0, 1.8, 1.1)
    eye_at = (0.42, 0.3, FACE + 0.4)
    if kind == 0:  # chick: beak and tuft
        face += [part("beak", "cone", (0.38, 0.5, 0.38), (1.0, 0.55, 0.1), (0, -0.1, FACE + 0.62),
                      (90, 0, 0))]
        face += pair("tuft", "cone", (0.22, 0.5, 0.22), colour, (0.12, 1.02, FACE), (0, 0, 22))
        face += pair("wing", "sphere", (0.35, 0.8, 0.5), colour, (1.05, -0.25, FACE - 0.1),
                     (0, 0, 25))
    elif kind == 1:  # cat: pointed ears and whiskers
        face += pair("ear", "cone", (0.62, 0.78, 0.36), head, (0.6, 0.95, FACE - 0.05),
                     (0, 0, 18))
        face += pair("earIn", "cone", (0.32, 0.45, 0.2), PINK, (0.6, 0.92, FACE + 0.08),
                     (0, 0, 18))
        face += [part("nose", "sphere", (0.2, 0.14, 0.1), PINK, (0, -0.02, FACE + 0.56))]
        face += pair("whiskerUp", "box", (0.55, 0.04, 0.03), INK, (0.66, -0.06, FACE + 0.46),
                     (0, 0, -8))
        face += pair("whiskerDown", "box", (0.55, 0.04, 0.03), INK, (0.66, -0.2, FACE + 0.44),
                     (0, 0, 8))
    elif kind == 2:  # pig: snout and floppy ears
        face += [part("snout", "cylinder", (0.82, 0.3, 0.6), lighter(colour, 0.55),
                      (0, -0.15, FACE + 0.55), (90, 0, 0))]
        face += pair("nostril", "sphere", (0.14, 0.2, 0.08), darker(colour, 0.5),
                     (0.15, -0.15, FACE + 0.71))
        face += pair("ear", "cone", (0.6, 0.55, 0.22), colour, (0.74, 0.86, FACE - 0.1),
                     (0, 0, 38))
    elif kind == 3:  # bunny: tall ears and teeth
        face += pair("ear", "sphere", (0.44, 1.55, 0.3), head, (0.4, 1.45, FACE - 0.1),
                     (0, 0, 8))
        face += pair("earIn", "sphere", (0.22, 1.12, 0.12), PINK, (0.4, 1.42, FACE + 0.04),
                     (0, 0, 8))
        face += [part("teeth", "box", (0.28, 0.22, 0.06), WHITE, (0, -0.36, FACE + 0.52)),
                 part("nose", "sphere", (0.18, 0.13, 0.1), PINK, (0, -0.06, FACE + 0.56))]
    elif kind == 4:  # frog: eyes on top and a wide mouth
        head_size = (2.15, 1.5, 1.1)
        face += pair("eyeBump", "sphere", (0.7, 0.66, 0.6), head, (0.5, 0.78, FACE + 0.08))
        eye_at = (0.5, 0.84, FACE + 0.34)
        face += [part("mouth", "box", (1.15, 0.07, 0.05), INK, (0, -0.3, FACE + 0.5))]
    else:  # bear: round ears and a muzzle
        face += pair("ear", "sphere", (0.62, 0.62, 0.36), head, (0.74, 0.88, FACE - 0.08))
        face += pair("earIn", "sphere", (0.34, 0.34, 0.2), darker(colour, 0.25),
                     (0.74, 0.88, FACE + 0.06))
        face += [part("muzzle", "sphere", (0.82, 0.56, 0.36), CREAM, (0, -0.24, FACE + 0.46)),
                 part("nose", "sphere", (0.3, 0.2, 0.14), INK, (0, -0.1, FACE + 0.62))]
    if kind != 4:
        face += pair("cheek", "sphere", (0.32, 0.2, 0.1), PINK, (0.72, -0.14, FACE + 0.42))
    opened, lids = eyes(*eye_at, 1.0, head)
    lids["children"] += frost(1.12 if kind == 4 else 0.92)
    return [part("head", "sphere", head_size, head, (0, 0.1, FACE))] + face + opened + [lids]


def frost(top):
    """Snow on the head of a frozen critter, shown with its lids: frozen reads at a glance. One
    part only: every frozen critter on the tower draws it."""
    return [part("snow", "sphere", (1.5, 0.42, 0.95), ICE, (0, top, FACE + 0.05))]


def critter(name, kind):
    """The animal template: it paints its cell and shows its face on the cell's outer side."""
    colour = CELL_COLOURS[kind]
    return {
        "name": name,
        "components": [{"type": "TrapAnimalView", "m_ind": kind,
                        "m_Animator": {"ref": name + "/body", "component": "AnimalAnimator"}},
                       {"type": "CellSkin", "color": rgba(colour)},
                       # A face on the far side of the tower is hidden: not drawn at all.
                       {"type": "FacingCull"}],
        "children": [{"name": "body",
                      "components": [{"type": "AnimalAnimator", "speed": 0,
                                      "lids": {"ref": name + "/body/lids"}}],
                      "children": critter_parts(kind, colour)}],
    }


def cell_mesh(count, radius, height):
    return {"type": "MeshRenderer", "mesh": "wedge", "radius": radius,
            "angle": round(360.0 / count, 4), "size": [0, height, WEDGE_DEPTH],
            "color": [0.85, 0.85, 0.85, 1]}


def ball_mesh(radius):
    return {"type": "MeshRenderer", "mesh": "sphere", "size": [2 * radius] * 3,
            "texture": "Texture/Ui/Game/ball1"}


def burst(name, position=(0, 0, 0), **fields):
    node = {"name": name, "components": [dict({"type": "ParticleBurst"}, **fields)]}
    if any(position):
        node["transform"] = {"position": list(position)}
    return node


def glow(colour, alpha=1.0):
    return list(colour) + [alpha]


MARKER_AT = (0, -1.45, FACE + 0.15)


def effects():
    """Effect templates by resource path: markers that live on their cell, and bursts."""
    x, y, z = MARKER_AT
    flame = burst("flame", (x + 0.3, y + 0.75, z + 0.35), count=18, loop=True, lifetime=0.55,
                  speed=0.9, direction=[0, 1, 0], spread=0.35, radius=0.08, size=[0.5, 0.08],
                  startColor=glow((1.0, 0.75, 0.2)), endColor=glow((1.0, 0.2, 0.05), 0),
                  additive=True)
    bomb = part("bomb", "sphere", (0.95, 0.95, 0.95), (0.16, 0.16, 0.2), (x, y, z), children=[
        part("cap", "cylinder", (0.36, 0.2, 0.36), (0.5, 0.5, 0.55), (0.2, 0.45, 0.1),
             (0, 0, -30)),
        part("fuse", "cylinder", (0.08, 0.45, 0.08), (0.85, 0.75, 0.55), (0.32, 0.66, 0.15),
             (0, 0, -35)),
    ])
    bolt_colour = (1.0, 0.88, 0.2)
    bolt = {"name": "bolt", "transform": {"position": [x, y, z]}, "children": [
        part("upper", "box", (0.28, 0.75, 0.2), bolt_colour, (0.12, 0.3, 0), (0, 0, -25)),
        part("middle", "box", (0.5, 0.16, 0.2), bolt_colour, (0, 0, 0)),
        part("lower", "box", (0.28, 0.75, 0.2), bolt_colour, (-0.12, -0.3, 0), (0, 0, -25)),
    ]}
    sparks = burst("sparks", (x, y, z + 0.2), count=10, loop=True, lifetime=0.6, speed=0.8,
                   spread=1, radius=0.4, size=[0.45, 0.05], startColor=glow((1.0, 1.0, 0.7)),
                   endColor=glow((0.5, 0.8, 1.0), 0), additive=True, shape=2)
    confetti = [burst("confetti%d" % i, count=36, lifetime=2.2, speed=9, direction=[0, 0.6, 0],
                      spread=1, gravity=6, drag=0.6, size=[0.5, 0.35],
                      startColor=glow(c), endColor=glow(c, 0), shape=1)
                for i, c in enumerate(CELL_COLOURS[:4])]
    return {
        "Prefab/fx/fire": {"name": "fire", "components": [{"type": "FacingCull"}],
                           "children": [bomb, flame]},
        "Prefab/fx/lighting": {"name": "lighting", "components": [{"type": "FacingCull"}],
                               "children": [bolt, sparks]},
        "Prefab/fx/changecolor": {"name": "changecolor", "children": [
            burst("puff", count=26, lifetime=0.7, speed=2.2, drag=2.5, radius=0.3,
                  size=[0.55, 0.15], startColor=glow(WHITE, 0.9), endColor=glow(CREAM, 0),
                  shape=1)]},
        "Prefab/fx/LightningStrike": {"name": "LightningStrike", "children": [
            burst("strike", count=40, lifetime=0.5, speed=5, direction=[0, 1, 0], spread=0.12,
                  radius=0.1, size=[0.35, 0.05], startColor=glow((0.85, 0.95, 1.0)),
                  endColor=glow((0.4, 0.6, 1.0), 0), additive=True, shape=2),
            burst("flash", count=6, lifetime=0.3, speed=0.3, size=[1.6, 0.4],
                  startColor=glow((0.8, 0.9, 1.0), 0.9), endColor=glow((0.5, 0.7, 1.0), 0),
                  additive=True)]},
        "Prefab/fx/featherblast": {"name": "featherblast", "children": [
            burst("feathers", count=16, lifetime=1.3, speed=5, gravity=3, drag=1.2, radius=0.5,
                  size=[0.5, 0.35], startColor=glow(WHITE), endColor=glow(CREAM, 0), shape=1),
            burst("pop", count=10, lifetime=0.35, speed=4, drag=3, size=[0.7, 0.1],
                  startColor=glow((1.0, 0.95, 0.6)), endColor=glow((1.0, 0.7, 0.3), 0),
                  additive=True, shape=2)]},
        "Prefab/fx/presentblast": {"name": "presentblast", "children": confetti + [
            burst("glow", count=12, lifetime=0.6, speed=3, drag=2, size=[3.0, 1.0],
                  startColor=glow((1.0, 0.95, 0.7), 0.8), endColor=glow((1.0, 0.8, 0.4), 0),
                  additive=True)]},
        "Effect_Prefab/Prefab/BombEff": {"name": "BombEff", "children": [
            burst("fireball", count=40, lifetime=0.7, speed=7, drag=3, radius=0.4,
                  size=[1.8, 0.3], startColor=glow((1.0, 0.8, 0.3)),
                  endColor=glow((0.9, 0.2, 0.05), 0), additive=True),
            burst("smoke", count=16, lifetime=1.3, speed=2.5, drag=1.5, radius=0.6,
                  size=[1.2, 2.4], startColor=glow((0.35, 0.32, 0.3), 0.55),
                  endColor=glow((0.5, 0.48, 0.45), 0), shape=0)]},
    }
