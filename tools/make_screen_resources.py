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

import screen_effects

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
    if path.endswith(".prefab"):
        screen_effects.fit_template(path, node)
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


def button(name, position, size, colour, label, font=36, extra=(), calls=(), active=True,
           children=()):
    """calls: (object path, component, method[, argument]) bound to the click."""
    click = {"type": "Button"}
    if calls:
        click["onClick"] = [call(*c) for c in calls]
    return node(name, position, rect(size, colour) + [click] + list(extra),
                [node("Label", None, text(size, label, font, (1, 1, 1, 1)))] + list(children),
                active)


def call(path, component, method, argument=None):
    bound = {"ref": path, "component": component, "method": method}
    if argument is not None:
        bound["argument"] = argument
    return bound


def ref(path, component=None):
    out = {"ref": path}
    if component:
        out["component"] = component
    return out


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


GREEN = [0.3, 0.72, 0.35, 1]
ORANGE = [0.95, 0.55, 0.2, 1]
BLUE = [0.3, 0.55, 0.9, 1]
GREY = [0.55, 0.55, 0.6, 1]
PURPLE = [0.55, 0.4, 0.85, 1]
DARK = [0.2, 0.2, 0.25, 1]
WHITE = (1, 1, 1, 1)
FULL = [720, 1280]
MENU = "Canvas/MainMenuView"
BAR = "Canvas/MenuBar"
SHOP = "Canvas/ShopView"
FAIL = "Canvas/FailView"
WIN = "Canvas/WinView"
# Per skin: its name in the shop and its picture (the banner pictures of the skins).
SKIN_SLOTS = [("Blue Sky", "sence1"), ("Meadow", "sence3"), ("Dusk", "sence2"), ("Sunny", "sence4")]
PAGE_STEP = 466


def menu_panel():
    return node("MainMenuView", None, [{"type": "UiRect", "size": FULL}, {
        "type": "MainMenuView",
        "m_MainGameView": ref("Canvas/MainGameView", "MainGameView"),
        "m_ShopView": ref(SHOP, "ShopView"),
        "m_PublicView": ref("Canvas/PublicView"),
        "m_LoadingView": ref("Canvas/LoadingView", "LoadingView"),
        "m_skipView": ref("Canvas/SkipView", "SkipView"),
        "m_sharkOffBtn": ref(BAR + "/sysBtnBg/sharkBtn/sharkOffBtn"),
        "m_soundOffBtn": ref(BAR + "/sysBtnBg/soundBtn/soundOffBtn"),
        "m_txt": ref(MENU + "/bestScore", "Text"),
        "m_skipBtn": ref(BAR + "/skipBtn"),
        "m_shopBtn": ref(BAR + "/shopBtn"),
        "m_sysBtn": ref(BAR + "/sysBtn"),
        "m_unlockBg": ref(BAR + "/unlockHolder/unlockBg"),
        "m_trapBg": ref("GameWorld/trapBg"),
        "m_sysBtnBg": ref(BAR + "/sysBtnBg"),
        "m_cloud1": ref(BAR + "/cloud1"),
        "m_cloud2": ref(BAR + "/cloud2"),
        "m_unlockSp": ref(BAR + "/unlockHolder/unlockBg/unlockSp", "Image"),
        "m_unlockTxt": ref(BAR + "/unlockHolder/unlockBg/unlockTxt", "Text"),
    }], [
        node("title", (0, 330), text([680, 130], "Critter Tower", 84, WHITE)),
        node("bestScore", (0, 230), text([600, 60], "Highest Score: 0", 40, WHITE)),
        button("startBtn", (0, -380), [380, 130], GREEN, "PLAY", 64,
               calls=[(MENU, "MainMenuView", "clickStartMissGame")]),
    ])


def setting(name, position, label, method):
    off = node(name.replace("Btn", "OffBtn"), None,
               rect([90, 90], [0.85, 0.25, 0.25, 0.75], raycast=False),
               [node("Label", None, text([90, 40], "OFF", 26, WHITE))], active=False)
    return button(name, position, [90, 90], BLUE, label, 24,
                  calls=[(MENU, "MainMenuView", method)], children=[off])


def menu_bar():
    # The top buttons rest inside the screen and slide up out of it during play.
    return node("MenuBar", None, [{"type": "UiRect", "size": FULL}], [
        node("cloud1", (-180, 420), rect([192, 96], sprite="Texture/Ui/Screens/cloud",
                                          raycast=False)),
        node("cloud2", (200, 300), rect([192, 96], sprite="Texture/Ui/Screens/cloud",
                                         raycast=False)),
        button("sysBtn", (-285, 560), [110, 110], BLUE, "Settings", 20,
               calls=[(MENU, "MainMenuView", "clickSysBtn")]),
        button("shopBtn", (285, 560), [110, 110], PURPLE, "Skies", 28,
               calls=[(MENU, "MainMenuView", "clickShopView")]),
        button("skipBtn", (285, 430), [110, 110], ORANGE, "Rate", 28,
               calls=[(MENU, "MainMenuView", "skipMarket")]),
        node("sysBtnBg", (-225, 400), rect([230, 180], WHITE_PANEL), [
            setting("sharkBtn", (-55, 0), "Vibe", "clickSharkBtn"),
            setting("soundBtn", (55, 0), "Sound", "clickSoundBtn"),
        ], active=False),
        # Hidden just past the left edge; it slides in by its own width.
        node("unlockHolder", (-150, 120), [{"type": "UiRect", "size": [400, 130]}], [
            node("unlockBg", (-413, 0), rect([400, 130], [1, 0.95, 0.8, 0.95], raycast=False), [
                node("unlockSp", (-135, 0), rect([100, 100], sprite="Texture/Ui/scene/sence1",
                                                 raycast=False)),
                node("unlockTxt", (55, 0), text([270, 110], "Unlock New Skin", 30)),
            ]),
        ]),
    ])


def shop_slot(skin):
    name, picture = SKIN_SLOTS[skin]
    n = skin + 1
    return node("slot%d" % n, (-1398 + PAGE_STEP * skin, 0), rect([420, 600], [1, 1, 1, 1]), [
        node("picture", (0, 100), rect([320, 320], sprite="Texture/Ui/scene/" + picture,
                                        raycast=False)),
        node("name", (0, -100), text([380, 60], name, 40)),
        node("useing%d" % n, (0, -220), rect([260, 80], GREEN, raycast=False),
             [node("Label", None, text([260, 80], "In Use", 34, WHITE))], active=False),
        button("slting%d" % n, (0, -220), [260, 80], BLUE, "Select", 34, active=False,
               calls=[(SHOP, "ShopView", "selectInd", skin)]),
        node("lockBg%d" % n, None, rect([420, 600], [0.1, 0.1, 0.15, 0.6]), [
            node("lock", (0, 100), rect([96, 96], sprite="Texture/Ui/Screens/lock",
                                        raycast=False)),
            button("unlockBtn", (0, -220), [260, 80], ORANGE, "Unlock (ad)", 30,
                   calls=[(SHOP, "ShopView", "buyInd", skin)]),
        ], active=False),
        node("text%d" % n, (0, -140), text([380, 50], "", 32, WHITE), active=False),
    ])


def shop():
    slots = SHOP + "/Body/pager/content/slot%d/%s%d"
    fields = {"m_obj": ref(SHOP + "/Body")}
    for n in range(1, 5):
        for part in ("useing", "slting", "lockBg"):
            fields["m_%s%d" % (part, n)] = ref(slots % (n, part, n))
        fields["m_text%d" % n] = ref(slots % (n, "text", n), "Text")
    dots = [SHOP + "/Body/dots/dot%d" % n for n in range(1, 5)]
    return node("ShopView", None, rect(FULL, [0, 0, 0, 0.6]) + [dict(type="ShopView", **fields)], [
        node("Body", None, rect([660, 1000], WHITE_PANEL), [
            node("title", (0, 430), text([600, 80], "Sky Themes", 56)),
            node("pager", (0, 40), rect([600, 640], [1, 1, 1, 0]) + [
                {"type": "ScrollContent", "content": ref(SHOP + "/Body/pager/content")},
                {"type": "ScrollViewListener", "content": ref(SHOP + "/Body/pager/content"),
                 "MaxIndex": 3, "m_diandain": [ref(d, "Image") for d in dots]},
            ], [node("content", (1398, 0), [{"type": "UiRect", "size": [600, 600]}],
                     [shop_slot(skin) for skin in range(4)])]),
            node("dots", (0, -320), [{"type": "UiRect", "size": [200, 30]}],
                 [node("dot%d" % n, (-45 + 30 * (n - 1), 0), rect([20, 20], WHITE, raycast=False))
                  for n in range(1, 5)]),
            button("backBtn", (0, -420), [300, 100], GREY, "Back", 40,
                   calls=[(SHOP, "ShopView", "clickBack")]),
        ]),
    ], active=False)


def rating():
    return node("SkipView", None, rect(FULL, MASK) + [
        {"type": "SkipView", "m_obj": ref("Canvas/SkipView/Body")}], [
        node("Body", None, rect([560, 460], WHITE_PANEL), [
            node("title", (0, 140), text([520, 70], "Enjoying Critter Tower?", 40)),
            node("ask", (0, 60), text([520, 60], "Rate us in the store!", 32)),
            button("rateBtn", (0, -70), [300, 100], GREEN, "Rate", 40,
                   calls=[("Canvas/SkipView", "SkipView", "clickSkip")]),
            button("laterBtn", (0, -180), [300, 80], GREY, "Later", 34,
                   calls=[("Canvas/SkipView", "SkipView", "clickClose")]),
        ]),
    ], active=False)


def pause():
    return node("SysView", None, rect(FULL, MASK) + [{"type": "SysView"}], [
        node("Body", None, rect([480, 360], WHITE_PANEL), [
            node("title", (0, 80), text([440, 80], "Paused", 56)),
            button("resumeBtn", (0, -80), [300, 100], GREEN, "Resume", 40,
                   calls=[("Canvas/SysView", "SysView", "clickClose")]),
        ]),
    ], active=False)


def overlay():
    return node("PublicView", None, [{"type": "UiRect", "size": FULL}, {
        "type": "PublicView", "m_dtips": ref("Canvas/PublicView/dtips")}], [
        node("dtips", (0, -560), text([600, 60], "Free gems today!", 34, WHITE), active=False),
    ])


def fail():
    body = FAIL + "/Body"
    return node("FailView", None, rect(FULL, [0, 0, 0, 0.6]) + [{
        "type": "FailView", "m_obj": ref(body), "m_saveBtn": ref(body + "/saveBtn"),
        "m_noBtn": ref(body + "/noBtn"), "m_rwBtn": ref(body + "/rwBtn"),
        "m_closeBtn": ref(body + "/closeBtn"), "m_sp": ref(body + "/ring", "Image"),
        "m_rwIcon": ref(body + "/rwBtn/rwIcon", "Image")}], [
        node("Body", (0, 40), rect([600, 760], WHITE_PANEL), [
            node("title", (0, 300), text([560, 80], "Out of balls!", 56)),
            node("ring", (0, 110), rect([220, 220], sprite="Texture/Ui/Screens/ring",
                                        raycast=False, image_type=1),
                 [node("ask", None, text([200, 60], "Continue?", 32))]),
            button("saveBtn", (0, -80), [400, 110], GREEN, "Revive +5 balls (ad)", 32,
                   calls=[(FAIL, "FailView", "clickSave")]),
            button("noBtn", (0, -210), [300, 70], GREY, "No thanks", 30, active=False,
                   calls=[(FAIL, "FailView", "closeNo")]),
            button("rwBtn", (0, -80), [420, 110], ORANGE, "   Claim booster (ad)", 32,
                   active=False, calls=[(FAIL, "FailView", "clickReward")],
                   children=[node("rwIcon", (-160, 0), rect([96, 96], raycast=False,
                                                             sprite="Texture/Ui/Game/boom_ball"))]),
            button("closeBtn", (0, -210), [300, 80], GREY, "Close", 34, active=False,
                   calls=[(FAIL, "FailView", "clickClose")]),
        ]),
    ], active=False)


def win():
    body = WIN + "/Body"
    return node("WinView", None, rect(FULL, [0, 0, 0, 0.4]) + [{
        "type": "WinView", "m_rw1Btn": ref(body + "/rewardBtn", "Button"),
        "m_rw2Btn": ref(body + "/nextBtn", "Button"), "m_obj": ref(body),
        "m_txt": ref(body + "/bestScore", "Text"), "m_rwIcon": ref(body + "/rwIcon", "Image")}], [
        node("Body", (0, 40), rect([600, 720], WHITE_PANEL), [
            node("title", (0, 270), text([560, 80], "Level complete!", 56)),
            node("bestScore", (0, 180), text([560, 60], "Highest Score: 0", 36)),
            node("rwIcon", (0, 50), rect([96, 96], sprite="Texture/Ui/Game/boom_ball",
                                         raycast=False)),
            button("rewardBtn", (0, -110), [420, 110], ORANGE, "Claim booster (ad)", 34,
                   calls=[(WIN, "WinView", "clickReward")]),
            button("nextBtn", (0, -240), [300, 90], GREEN, "Next", 40,
                   calls=[(WIN, "WinView", "clickNext")]),
        ]),
    ], active=False)


def layer(name):
    return node(name, None, [{"type": "UiRect", "size": FULL}])


# The screens' panels under the canvas, in drawing order; the game screen's own objects and the
# fade overlay stay where they are.
def screen_panels():
    return {"before_overlay": [menu_panel(), menu_bar(), overlay(), shop(), rating(), pause(),
                               fail(), win()],
            "after_overlay": [layer("SecPage"), layer("SecPageCanvas")]}


EXPANDED = {"components", "children", "objects"}


def scene_text(value, indent=0, key=None):
    """The scene files' layout: objects and their lists one item a line, short values inline."""
    pad = " " * indent
    one = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if isinstance(value, list):
        if key not in EXPANDED:
            return one
        inner = ",\n".join(" " * (indent + 2) + scene_text(v, indent + 2) for v in value)
        return "[\n" + inner + "\n" + pad + "]"
    if isinstance(value, dict):
        if "ref" in value:
            return one
        if "name" not in value and "objects" not in value and indent + len(one) < 98:
            return one
        inner = ",\n".join(" " * (indent + 2) + json.dumps(k, ensure_ascii=False) + ": " +
                           scene_text(v, indent + 2, k) for k, v in value.items())
        return "{\n" + inner + "\n" + pad + "}"
    return one


def scene():
    path = os.path.join(ROOT, "Scenes/MainGame.scene")
    with open(path) as source:
        tree = json.load(source)
    canvas = next(o for o in tree["objects"] if o["name"] == "Canvas")
    panels = screen_panels()
    ours = {p["name"] for group in panels.values() for p in group}
    kept = [c for c in canvas["children"] if c["name"] not in ours]
    at = next(i for i, c in enumerate(kept) if c["name"] == "LoadingView")
    canvas["children"] = (kept[:at] + panels["before_overlay"] + [kept[at]] +
                          panels["after_overlay"] + kept[at + 1:])
    screen_effects.fit_scene(canvas)
    with open(path, "w") as out:
        out.write(scene_text(tree) + "\n")


def main():
    pictures()
    templates()
    scene()


if __name__ == "__main__":
    main()
