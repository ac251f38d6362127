#!/usr/bin/env python3
"""Writes the screens' placeholder pictures, sky materials and popup templates under resources/.

Run from the repository root: tools/make_screen_resources.py
The output is checked in; run it again after changing a picture or a template here. The panels of
the "MainGame" scene use these pictures; their layout lives in the scene file.
"""
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
UI = 5  # the UI layer

# Skies from top to horizon; the shop's slot pictures and the unlock banner show the same.
SKIES = {
    "def": ((70, 140, 230), (190, 225, 255)),
    "green": ((60, 160, 110), (200, 240, 190)),
    "purple": ((110, 70, 190), (235, 190, 240)),
    "yellow": ((240, 160, 40), (255, 240, 170)),
}
# The banner and slot picture of each sky ("sence1" ... "sence4").
SCENE_PICTURES = {"sence1": "def", "sence2": "purple", "sence3": "green", "sence4": "yellow"}


def write(path, node):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(node, out, indent=1, ensure_ascii=False)
        out.write("\n")


def png(path, width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))
                    for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))

    data = (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as out:
        out.write(data)


def mix(a, b, t):
    return [int(round(x + (y - x) * t)) for x, y in zip(a, b)]


def disc(size, colour_at, edge=1.5):
    """A round picture: colour_at(dx, dy) inside, soft edge, clear outside."""
    r = size / 2

    def pixel(x, y):
        dx, dy = x + 0.5 - r, y + 0.5 - r
        d = math.hypot(dx, dy)
        alpha = max(0.0, min(1.0, (r - d) / edge))
        return colour_at(dx / r, dy / r) + [int(255 * alpha)]
    return pixel


def sky_picture(top, horizon, size, with_hill):
    def pixel(x, y):
        c = mix(top, horizon, y / (size - 1))
        if with_hill and y > size * 0.7 + 8 * math.sin(x / size * math.pi * 2):
            c = mix(c, (80, 150, 70), 0.6)
        return c + [255]
    return pixel


def pictures():
    for name, (top, horizon) in SKIES.items():
        png("Texture/Sky/%s.png" % name, 4, 128,
            lambda x, y, top=top, horizon=horizon: mix(top, horizon, y / 127) + [255])
        write("skybox/%s.mat" % name, {"color": [1, 1, 1, 1], "texture": "Texture/Sky/" + name})
    for picture, sky in SCENE_PICTURES.items():
        png("Texture/Ui/scene/%s.png" % picture, 160, 160, sky_picture(*SKIES[sky], 160, True))

    rainbow = [(239, 98, 100), (250, 217, 60), (58, 143, 20), (95, 169, 252), (131, 89, 210)]

    def colour_ball(dx, dy):
        band = rainbow[int((math.atan2(dy, dx) + math.pi) / (2 * math.pi) * 5) % 5]
        return mix(band, (255, 255, 255), max(0.0, 0.6 - math.hypot(dx + 0.35, dy + 0.35)))
    png("Texture/Ui/Game/Color_ball.png", 96, 96, disc(96, colour_ball))

    def bomb(dx, dy):
        if abs(dx) < 0.12 and dy < -0.7:
            return [240, 90, 30]  # the fuse
        return mix((35, 35, 45), (150, 150, 170), max(0.0, 0.5 - math.hypot(dx + 0.3, dy + 0.3)))
    png("Texture/Ui/Game/boom_ball.png", 96, 96, disc(96, bomb))

    png("Texture/UI/Help/point_1.png", 24, 24, disc(24, lambda dx, dy: [170, 170, 180]))
    png("Texture/UI/Help/point_2.png", 24, 24, disc(24, lambda dx, dy: [255, 200, 40]))

    # Pictures of the screens' own widgets.
    png("Texture/Ui/Screens/cloud.png", 192, 96, cloud)
    png("Texture/Ui/Screens/ring.png", 128, 128, ring)
    png("Texture/Ui/Screens/lock.png", 96, 96, lock)
    png("Texture/Ui/Screens/spinner.png", 64, 64, spinner)


def cloud(x, y):
    puffs = [(60, 60, 34), (100, 44, 42), (140, 60, 32), (96, 70, 30)]
    alpha = 0.0
    for cx, cy, r in puffs:
        alpha = max(alpha, min(1.0, (r - math.hypot(x - cx, y - cy)) / 2))
    return [255, 255, 255, int(255 * max(0.0, alpha))]


def ring(x, y):
    d = math.hypot(x + 0.5 - 64, y + 0.5 - 64)
    alpha = max(0.0, min(1.0, (6 - abs(d - 56)) / 1.5))
    return [255, 210, 60, int(255 * alpha)]


def lock(x, y):
    body = 20 <= x < 76 and 44 <= y < 88
    d = math.hypot(x - 48, y - 44)
    shackle = 18 <= d <= 26 and y < 44
    return [250, 250, 250, 255] if body or shackle else [0, 0, 0, 0]


def spinner(x, y):
    dx, dy = x + 0.5 - 32, y + 0.5 - 32
    d = math.hypot(dx, dy)
    if not 20 <= d <= 30:
        return [0, 0, 0, 0]
    turn = (math.atan2(dy, dx) + math.pi) / (2 * math.pi)
    return [255, 255, 255, int(255 * turn)]


def rect(size, colour=None, sprite=None, raycast=True, image_type=None):
    components = [{"type": "UiRect", "size": size}]
    image = {"type": "Image"}
    if colour:
        image["color"] = colour
    if sprite:
        image["sprite"] = sprite
    if image_type is not None:
        image["imageType"] = image_type
    if not raycast:
        image["raycastTarget"] = False
    components.append(image)
    return components


def text(size, words, font=36, colour=(0.2, 0.2, 0.25, 1), raycast=False):
    node = {"type": "Text", "text": words, "fontSize": font, "color": list(colour)}
    if not raycast:
        node["raycastTarget"] = False
    return [{"type": "UiRect", "size": size}, node]


def node(name, position=None, components=(), children=(), active=True):
    out = {"name": name, "layer": UI}
    if not active:
        out["active"] = False
    if position:
        out["transform"] = {"position": list(position) + [0] * (3 - len(position))}
    out["components"] = list(components)
    if children:
        out["children"] = list(children)
    return out


def button(name, position, size, colour, label, font=36, extra=()):
    return node(name, position, rect(size, colour) + [{"type": "Button"}] + list(extra),
                [node("Label", None, text(size, label, font, (1, 1, 1, 1)))])


MASK = [0, 0, 0, 0.7]
WHITE_PANEL = [1, 0.98, 0.94, 1]


def templates():
    # A question box: a tip, an answer button and a close button.
    write("Prefab/Public/DialogueBox.prefab", node(
        "DialogueBox", None,
        rect([720, 1280], MASK) + [{"type": "SecPagePop",
                                    "SecPage": {"ref": "DialogueBox/Body"}}],
        [node("Body", None, rect([560, 420], WHITE_PANEL), [
            node("tip", (0, 60), text([480, 200], "", 38)),
            button("button", (0, -120), [280, 96], [0.3, 0.75, 0.35, 1], "OK", 40),
            button("close", (240, 170), [64, 64], [0.85, 0.35, 0.3, 1], "X", 34, [{
                "type": "SecPageClose",
                "SecPage": {"ref": "DialogueBox/Body", "component": "Image"}}]),
        ])]))
    # A notice: its text shows for a moment, then it fades away by itself.
    write("Prefab/Public/TipsDialog.prefab", node(
        "TipsDialog", None,
        rect([720, 1280], [0, 0, 0, 0], raycast=False) + [{"type": "SecPageMaskPop"}, {
            "type": "TipsDialogView", "m_Content": {"ref": "TipsDialog/Body/Content",
                                                    "component": "Text"}}],
        [node("Body", None, rect([560, 300], WHITE_PANEL), [
            node("Content", (0, 40), text([500, 160], "", 36)),
            button("sure", (-120, -90), [200, 80], [0.3, 0.75, 0.35, 1], "OK", 34),
            button("close", (120, -90), [200, 80], [0.6, 0.6, 0.65, 1], "Close", 34),
        ])]))
    write("Prefab/Load/loading.prefab", node(
        "loading", None, rect([720, 1280], [0, 0, 0, 0.35]),
        [node("Spinner", None, rect([96, 96], sprite="Texture/Ui/Screens/spinner"))]))
    for name, ind in (("Tips", 1), ("Tip1s", 0)):
        write("Prefab/MainGame/%s.prefab" % name, node(
            name, None, text([520, 80], "", 44, (1, 0.85, 0.2, 1)) + [{
                "type": "TipsDialogView", "m_ind": ind,
                "m_Content": {"ref": name, "component": "Text"}}]))


def main():
    pictures()
    templates()


if __name__ == "__main__":
    main()
