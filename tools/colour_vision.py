#!/usr/bin/env python3
"""How far apart colours look to people with and without the three common colour-vision
deficiencies, and the choice of the six colours of the colour indices by it.

Simulation: Machado, Oliveira and Fernandes (2009), full severity, on linear sRGB.
Difference: CIEDE2000 between the CIELAB (D65) values of the simulated colours.

Run from the repository root: tools/colour_vision.py prints, for the palette in
playfield_looks.py, the smallest difference of any pair under each vision; with --search it
looks, within each critter's hues, for the six colours whose smallest difference over all four
visions is largest; with --check MIN it reads the colours the shipped critters give their cells
and fails unless every pair stays MIN apart under every vision (a test runs it).
"""
import colorsys
import itertools
import json
import math
import os
import random
import sys

MACHADO = {
    "protanopia": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779),
                   (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}
VISIONS = ["normal"] + list(MACHADO)


def linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def simulate(rgb, vision):
    """The colour as seen with the deficiency, in linear sRGB clamped to the gamut."""
    lin = [linear(c) for c in rgb]
    if vision == "normal":
        return lin
    return [min(1.0, max(0.0, sum(m * c for m, c in zip(row, lin)))) for row in MACHADO[vision]]


def lab(lin):
    r, g, b = lin
    x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > (6 / 29) ** 3 else t / (3 * (6 / 29) ** 2) + 4 / 29
    fx, fy, fz = f(x), f(y), f(z)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def ciede2000(lab1, lab2):
    """Sharma, Wu and Dalal's formulation, kL = kC = kH = 1."""
    l1, a1, b1 = lab1
    l2, a2, b2 = lab2
    c_mean = (math.hypot(a1, b1) + math.hypot(a2, b2)) / 2
    g = 0.5 * (1 - math.sqrt(c_mean ** 7 / (c_mean ** 7 + 25 ** 7)))
    a1p, a2p = a1 * (1 + g), a2 * (1 + g)
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360 if c1p else 0.0
    h2p = math.degrees(math.atan2(b2, a2p)) % 360 if c2p else 0.0
    dl, dc = l2 - l1, c2p - c1p
    if c1p * c2p == 0:
        dh = 0.0
    elif abs(h2p - h1p) <= 180:
        dh = h2p - h1p
    elif h2p - h1p > 180:
        dh = h2p - h1p - 360
    else:
        dh = h2p - h1p + 360
    dhh = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dh / 2))
    l_mean, cp_mean = (l1 + l2) / 2, (c1p + c2p) / 2
    if c1p * c2p == 0:
        h_mean = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        h_mean = (h1p + h2p) / 2
    elif h1p + h2p < 360:
        h_mean = (h1p + h2p + 360) / 2
    else:
        h_mean = (h1p + h2p - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(h_mean - 30)) + 0.24 * math.cos(math.radians(2 * h_mean))
         + 0.32 * math.cos(math.radians(3 * h_mean + 6))
         - 0.20 * math.cos(math.radians(4 * h_mean - 63)))
    d_theta = 30 * math.exp(-(((h_mean - 275) / 25) ** 2))
    rc = 2 * math.sqrt(cp_mean ** 7 / (cp_mean ** 7 + 25 ** 7))
    sl = 1 + 0.015 * (l_mean - 50) ** 2 / math.sqrt(20 + (l_mean - 50) ** 2)
    sc = 1 + 0.045 * cp_mean
    sh = 1 + 0.015 * cp_mean * t
    rt = -math.sin(math.radians(2 * d_theta)) * rc
    return math.sqrt((dl / sl) ** 2 + (dc / sc) ** 2 + (dhh / sh) ** 2 +
                     rt * (dc / sc) * (dhh / sh))


def smallest(colours, vision):
    """The smallest difference of any pair, and the pair."""
    seen = [lab(simulate(c, vision)) for c in colours]
    return min((ciede2000(seen[i], seen[j]), (i, j))
               for i, j in itertools.combinations(range(len(colours)), 2))


def report(colours):
    return {vision: smallest(colours, vision) for vision in VISIONS}


# The critter of each colour index with the hues (HSV degrees), brightness (HSV value) and
# saturation its colour may take, so that a chick stays a bright yellow and a bear a brown, and
# every critter's dark eyes still show, whatever the search finds.
SLOTS = [
    ("chick", (42, 60), (0.9, 1.0), (0.65, 1.0)),
    ("cat", (255, 300), (0.6, 0.9), (0.4, 0.8)),
    ("pig", (320, 355), (0.8, 1.0), (0.3, 0.7)),
    ("bunny", (190, 235), (0.75, 1.0), (0.4, 0.85)),
    ("frog", (85, 150), (0.45, 0.9), (0.5, 1.0)),
    ("bear", (15, 35), (0.55, 0.8), (0.5, 1.0)),
]


def candidates(hues, values, saturations):
    found = []
    for hue in range(hues[0], hues[1] + 1, 3):
        for s_step in range(6):
            saturation = saturations[0] + (saturations[1] - saturations[0]) * s_step / 5
            for v_step in range(6):
                value = values[0] + (values[1] - values[0]) * v_step / 5
                found.append(tuple(round(c, 3) for c in colorsys.hsv_to_rgb(
                    hue / 360.0, saturation, value)))
    return found


def search(starts=40):
    """Each slot in turn takes the colour of its hues farthest from the others under the worst
    vision, from many random starts, until no slot can do better."""
    pools = [candidates(*ranges) for _, *ranges in SLOTS]
    seen = {c: [lab(simulate(c, v)) for v in VISIONS] for pool in pools for c in pool}

    def gap(a, b):
        return min(ciede2000(x, y) for x, y in zip(seen[a], seen[b]))
    chance = random.Random(1)
    best = (0.0, None)
    for _ in range(starts):
        pick = [chance.choice(pool) for pool in pools]
        moved = True
        while moved:
            moved = False
            for i, pool in enumerate(pools):
                others = pick[:i] + pick[i + 1:]
                now = min(gap(pick[i], o) for o in others)
                better = max(pool, key=lambda c: min(gap(c, o) for o in others))
                if min(gap(better, o) for o in others) > now + 1e-6:
                    pick[i], moved = better, True
        score = min(gap(a, b) for a, b in itertools.combinations(pick, 2))
        if score > best[0]:
            best = (score, pick)
    return best


# Sharma, Wu and Dalal's test pairs: a wrong formula shows here first.
SHARMA = [((50, 2.6772, -79.7751), (50, 0, -82.7485), 2.0425),
          ((50, 2.5, 0), (73, 25, -18), 27.1492),
          ((60.2574, -34.0099, 36.2677), (60.4626, -34.1751, 39.4387), 1.2644),
          ((22.7233, 20.0904, -46.694), (23.0331, 14.973, -42.5619), 2.0373),
          ((2.0776, 0.0795, -1.135), (0.9033, -0.0636, -0.5514), 0.9082)]
CRITTERS = ["TrapA", "TrapB", "TrapC", "TrapD", "TrapE", "TrapF"]


def shipped(root):
    """The colour each shipped critter gives its cell, by colour index."""
    colours = []
    for name in CRITTERS:
        with open(os.path.join(root, "Prefab/MainGame/%s.prefab" % name)) as source:
            node = json.load(source)
        skin = next(c for c in node["components"] if c["type"] == "CellSkin")
        colours.append(tuple(skin["color"][:3]))
    return colours


def check(least, root):
    for a, b, expected in SHARMA:
        if abs(ciede2000(a, b) - expected) > 1e-4:
            print("CIEDE2000 of %s and %s is %.4f, not %.4f" % (a, b, ciede2000(a, b), expected))
            return 1
    failed = 0
    for vision, (difference, pair) in report(shipped(root)).items():
        verdict = "ok" if difference >= least else "TOO CLOSE"
        print("%-13s smallest CIEDE2000 %.1f (indices %d and %d) %s" %
              (vision, difference, *pair, verdict))
        failed |= difference < least
    return int(failed)


def main():
    if "--check" in sys.argv:
        least = float(sys.argv[sys.argv.index("--check") + 1])
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
        return check(least, root)
    if "--search" in sys.argv:
        score, pick = search()
        print("smallest difference over all visions: %.1f" % score)
        for c, (name, *_) in zip(pick, SLOTS):
            print("    (%.3f, %.3f, %.3f),  # %s" % (*c, name))
        colours = pick
    else:
        import playfield_looks
        colours = playfield_looks.CELL_COLOURS
    for vision, (difference, pair) in report(colours).items():
        print("%-13s smallest CIEDE2000 %.1f (indices %d and %d)" % (vision, difference, *pair))
    return 0


if __name__ == "__main__":
    sys.exit(main())
