#!/usr/bin/env python3
"""Writes the screens' pictures, sky materials, popup templates and loading screen under resources/.

Run from the repository root: tools/make_screen_resources.py
The output is checked in; run it again after changing a picture or a template here. The panels of
the "MainGame" scene use these pictures; their layout lives in the scene file.
"""
import json
import os

import screen_effects
import ui_looks
from pictures import ROOT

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


def pictures():
    for name, colours in SKIES.items():
        top, horizon = [tuple(c / 255 for c in colour) for colour in colours]
        ui_looks.sky("Texture/Sky/" + name, 180, 320, top, horizon)
        write("skybox/%s.mat" % name, {"color": [1, 1, 1, 1], "texture": "Texture/Sky/" + name})
    for picture, name in SCENE_PICTURES.items():
        top, horizon = [tuple(c / 255 for c in colour) for colour in SKIES[name]]
        ui_looks.sky("Texture/Ui/scene/" + picture, 160, 160, top, horizon, hills=True, sun=True)
    ui_looks.button()
    ui_looks.panel()
    ui_looks.round_button()
    ui_looks.glyphs()
    ui_looks.backdrop()
    ui_looks.rays()
    ui_looks.cloud()
    ui_looks.ring_picture()
    ui_looks.spinner()
    ui_looks.dot(SCREENS + "dot", (1, 1, 1), rim=(0.35, 0.4, 0.55))
    ui_looks.dot("Texture/UI/Help/point_1", (0.7, 0.7, 0.75))
    ui_looks.dot("Texture/UI/Help/point_2", (1.0, 0.78, 0.15))


SCREENS = "Texture/Ui/Screens/"
SLICED = 2


def rect(size, colour=None, sprite=None, raycast=True, image_type=None, border=None):
    components = [{"type": "UiRect", "size": size}]
    image = {"type": "Image"}
    if colour:
        image["color"] = colour
    if sprite:
        image["sprite"] = sprite
    if image_type is not None:
        image["imageType"] = image_type
    if border is not None:
        image["border"] = border
    if not raycast:
        image["raycastTarget"] = False
    components.append(image)
    return components


def card(size, colour=None, raycast=True):
    """A rounded panel that keeps its corners at any size."""
    return rect(size, colour or WHITE_PANEL, SCREENS + "panel", raycast, SLICED,
                ui_looks.PANEL_BORDER)


def picture(name, position, size, sprite, colour=None):
    return node(name, position, rect(size, colour, sprite, raycast=False))


def text(size, words, font=36, colour=None, raycast=False):
    node = {"type": "Text", "text": words, "fontSize": font, "color": list(colour or INK)}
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


# The face of the button picture sits this far above its centre (the lip is below it).
FACE_LIFT = 4


def button(name, position, size, colour, label, font=36, extra=(), calls=(), active=True,
           children=(), icon=None, icon_name="Icon"):
    """A raised rounded button. calls: (object path, component, method[, argument]) bound to
    the click; icon: a picture shown left of the label, in an object named icon_name."""
    click = {"type": "Button"}
    if calls:
        click["onClick"] = [call(*c) for c in calls]
    width, height = size
    inside = [node("Label", (0, FACE_LIFT), text([width - 20, height], label, font, WHITE))]
    if icon:
        side = height * 0.62
        inside = [picture(icon_name, (-width / 2 + height * 0.5, FACE_LIFT), [side, side], icon),
                  node("Label", (side / 2, FACE_LIFT),
                       text([width - side - 30, height], label, font, WHITE))]
    return node(name, position,
                rect(size, colour, SCREENS + "button", True, SLICED, ui_looks.BUTTON_BORDER) +
                [click] + list(extra), inside + list(children), active)


def round_button(name, position, size, colour, icon, caption=None, calls=(), children=()):
    """A round icon button, with its caption below it (on a card) if given."""
    click = {"type": "Button", "onClick": [call(*c) for c in calls]}
    side = size * 0.6
    inside = [picture("Icon", (0, FACE_LIFT), [side, side], SCREENS + icon)]
    if caption:
        inside.append(node("Label", (0, -size / 2 - 14), text([size + 40, 34], caption, 24)))
    return node(name, position, rect([size, size], colour, SCREENS + "round") + [click],
                inside + list(children))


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


def backdrop(colour=None, raycast=True):
    """The full-screen shade behind a screen's panel."""
    return rect(FULL, colour or MASK, SCREENS + "backdrop", raycast)


# Offsets of a title's outline copies: all round it, and deeper below it.
OUTLINE = [(4, 0), (-4, 0), (0, 4), (0, -4), (3, 3), (-3, 3), (3, -3), (-3, -3), (0, -8),
           (3, -7), (-3, -7)]


def title(name, position, size, words, font, colour):
    """A title in a dark outline with a drop under it, so it stands out from any background."""
    return node(name, position, [{"type": "UiRect", "size": size}], [
        node("outline%d" % k, offset, text(size, words, font, TITLE_DROP))
        for k, offset in enumerate(OUTLINE)] + [
        node("face", None, text(size, words, font, colour))])


MASK = [0.08, 0.1, 0.3, 0.9]
WHITE_PANEL = [1, 0.98, 0.94, 1]
INK = [0.25, 0.2, 0.32, 1]
TITLE_DROP = [0.3, 0.18, 0.45, 1]


def templates():
    # A question box: a tip, an answer button and a close button.
    write("Prefab/Public/DialogueBox.prefab", node(
        "DialogueBox", None,
        backdrop() + [{"type": "SecPagePop", "SecPage": {"ref": "DialogueBox/Body"}}],
        [node("Body", None, card([560, 420]), [
            node("tip", (0, 60), text([480, 200], "", 38)),
            button("button", (0, -120), [280, 96], GREEN, "OK", 40),
            button("close", (240, 170), [72, 72], RED, "X", 34, [{
                "type": "SecPageClose",
                "SecPage": {"ref": "DialogueBox/Body", "component": "Image"}}]),
        ])]))
    # A notice: its text shows for a moment, then it fades away by itself.
    write("Prefab/Public/TipsDialog.prefab", node(
        "TipsDialog", None,
        rect([720, 1280], [0, 0, 0, 0], raycast=False) + [{"type": "SecPageMaskPop"}, {
            "type": "TipsDialogView", "m_Content": {"ref": "TipsDialog/Body/Content",
                                                    "component": "Text"}}],
        [node("Body", None, card([560, 300]), [
            node("Content", (0, 40), text([500, 160], "", 36)),
            button("sure", (-120, -90), [200, 80], GREEN, "OK", 34),
            button("close", (120, -90), [200, 80], GREY, "Close", 34),
        ])]))
    write("Prefab/Load/loading.prefab", node(
        "loading", None, rect([720, 1280], [0, 0, 0, 0.35]),
        [node("Spinner", None, rect([96, 96], sprite=SCREENS + "spinner"))]))
    for name, ind in (("Tips", 1), ("Tip1s", 0)):
        write("Prefab/MainGame/%s.prefab" % name, node(
            name, None, text([520, 80], "", 44, (1, 0.85, 0.2, 1)) + [{
                "type": "TipsDialogView", "m_ind": ind,
                "m_Content": {"ref": name, "component": "Text"}}]))


# Button tints: the button picture is grey and white, so these are its lit colours.
GREEN = [0.45, 0.9, 0.35, 1]
ORANGE = [1.0, 0.68, 0.2, 1]
BLUE = [0.35, 0.7, 1.0, 1]
GREY = [0.7, 0.72, 0.8, 1]
PURPLE = [0.72, 0.5, 1.0, 1]
PINK_BUTTON = [1.0, 0.5, 0.7, 1]
RED = [1.0, 0.42, 0.38, 1]
YELLOW = [1, 0.86, 0.3, 1]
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
        "m_txt": ref(MENU + "/scoreBg/bestScore", "Text"),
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
        title("title", (0, 330), [700, 130], "Critter Tower", 88, YELLOW),
        # Wide enough for "Highest Score: 9999999" on one line.
        node("scoreBg", (0, 215), card([500, 76], [0.2, 0.15, 0.35, 0.55], raycast=False), [
            picture("star", (-214, 2), [52, 52], SCREENS + "star"),
            node("bestScore", (30, 0), text([412, 60], "Highest Score: 0", 30, WHITE))]),
        button("startBtn", (0, -380), [400, 140], GREEN, "PLAY", 68, icon=SCREENS + "play",
               calls=[(MENU, "MainMenuView", "clickStartMissGame")]),
    ])


ON_MARK = [0.3, 0.78, 0.3, 1]
OFF_MARK = [0.9, 0.25, 0.25, 1]


def state_mark(name, colour, glyph):
    """The badge at a setting's top-right corner: a tick when on, a cross when off."""
    return node(name, (30, 32), rect([36, 36], colour, SCREENS + "round", raycast=False),
                [picture("Icon", (0, 2), [24, 24], SCREENS + glyph)])


def setting(name, position, icon, label, method):
    # On: the blue button with its icon and a tick. Off: the cover over it, greyed with the icon
    # struck through and a cross, shown by the menu exactly while the setting is off.
    off = node(name.replace("Btn", "OffBtn"), None,
               rect([90, 90], [0.6, 0.6, 0.68, 1], SCREENS + "round", raycast=False), [
                   picture("Icon", (0, FACE_LIFT), [54, 54], SCREENS + icon, [1, 1, 1, 0.55]),
                   picture("slash", (0, FACE_LIFT), [60, 60], SCREENS + "slash", OFF_MARK),
                   state_mark("offMark", OFF_MARK, "cross")], active=False)
    return round_button(name, position, 90, BLUE, icon, label,
                        calls=[(MENU, "MainMenuView", method)],
                        children=[state_mark("onMark", ON_MARK, "tick"), off])


def menu_bar():
    # The top buttons rest inside the screen and slide up out of it during play.
    return node("MenuBar", None, [{"type": "UiRect", "size": FULL}], [
        picture("cloud1", (-180, 440), [240, 120], SCREENS + "cloud"),
        picture("cloud2", (220, 150), [200, 100], SCREENS + "cloud"),
        # Without captions: these slide up during play, and a caption would peek below the edge.
        round_button("sysBtn", (-285, 560), 110, BLUE, "gear",
                     calls=[(MENU, "MainMenuView", "clickSysBtn")]),
        round_button("shopBtn", (285, 560), 110, PURPLE, "skies",
                     calls=[(MENU, "MainMenuView", "clickShopView")]),
        round_button("skipBtn", (285, 420), 110, ORANGE, "star",
                     calls=[(MENU, "MainMenuView", "skipMarket")]),
        node("sysBtnBg", (-225, 400), card([250, 190]), [
            setting("sharkBtn", (-55, 10), "vibration", "Vibe", "clickSharkBtn"),
            setting("soundBtn", (55, 10), "speaker", "Sound", "clickSoundBtn"),
        ], active=False),
        # Hidden just past the left edge; it slides in by its own width.
        node("unlockHolder", (-150, 120), [{"type": "UiRect", "size": [400, 130]}], [
            node("unlockBg", (-413, 0), card([400, 130], raycast=False), [
                picture("unlockSp", (-130, 0), [100, 100], "Texture/Ui/scene/sence1"),
                node("unlockTxt", (55, 0), text([260, 110], "Unlock New Skin", 30)),
            ]),
        ]),
    ])


def shop_slot(skin):
    name, sky = SKIN_SLOTS[skin]
    n = skin + 1
    return node("slot%d" % n, (-1398 + PAGE_STEP * skin, 0), card([420, 600], [1, 1, 1, 1]), [
        node("frame", (0, 100), card([340, 340], [0.85, 0.8, 0.95, 1], raycast=False), [
            picture("picture", None, [310, 310], "Texture/Ui/scene/" + sky)]),
        node("name", (0, -110), text([380, 60], name, 42)),
        node("useing%d" % n, (0, -220), rect([260, 84], GREEN, SCREENS + "button", False, SLICED,
                                             ui_looks.BUTTON_BORDER),
             [picture("Icon", (-90, FACE_LIFT), [50, 50], SCREENS + "tick"),
              node("Label", (20, FACE_LIFT), text([180, 80], "In Use", 34, WHITE))],
             active=False),
        button("slting%d" % n, (0, -220), [260, 84], BLUE, "Select", 34, active=False,
               calls=[(SHOP, "ShopView", "selectInd", skin)]),
        node("lockBg%d" % n, None, card([420, 600], [0.15, 0.12, 0.3, 0.7]), [
            picture("lock", (0, 110), [120, 120], SCREENS + "lock"),
            button("unlockBtn", (0, -220), [280, 84], ORANGE, "Unlock (ad)", 30,
                   calls=[(SHOP, "ShopView", "buyInd", skin)]),
        ], active=False),
        node("text%d" % n, (0, -150), text([380, 50], "", 30, WHITE), active=False),
    ])


def shop():
    slots = SHOP + "/Body/pager/content/slot%d/%s%d"
    fields = {"m_obj": ref(SHOP + "/Body")}
    for n in range(1, 5):
        for part in ("useing", "slting", "lockBg"):
            fields["m_%s%d" % (part, n)] = ref(slots % (n, part, n))
        fields["m_text%d" % n] = ref(slots % (n, "text", n), "Text")
    dots = [SHOP + "/Body/dots/dot%d" % n for n in range(1, 5)]
    return node("ShopView", None, backdrop() + [dict(type="ShopView", **fields)], [
        node("Body", None, card([660, 1000], [0.8, 0.9, 1, 1]), [
            title("title", (0, 430), [600, 90], "Sky Themes", 60, YELLOW),
            # The cards end at the pager's edge; the next one peeks in from the side.
            node("pager", (0, 40), rect([600, 640], [1, 1, 1, 0]) + [
                {"type": "RectMask"},
                {"type": "ScrollContent", "content": ref(SHOP + "/Body/pager/content")},
                {"type": "ScrollViewListener", "content": ref(SHOP + "/Body/pager/content"),
                 "MaxIndex": 3, "m_diandain": [ref(d, "Image") for d in dots]},
            ], [node("content", (1398, 0), [{"type": "UiRect", "size": [600, 600]}],
                     [shop_slot(skin) for skin in range(4)])]),
            node("dots", (0, -320), [{"type": "UiRect", "size": [200, 30]}],
                 [node("dot%d" % n, (-45 + 30 * (n - 1), 0),
                       rect([22, 22], WHITE, SCREENS + "dot", raycast=False))
                  for n in range(1, 5)]),
            button("backBtn", (0, -420), [300, 100], GREY, "Back", 40, icon=SCREENS + "back",
                   calls=[(SHOP, "ShopView", "clickBack")]),
        ]),
    ], active=False)


def rating():
    return node("SkipView", None, backdrop() + [
        {"type": "SkipView", "m_obj": ref("Canvas/SkipView/Body")}], [
        node("Body", None, card([580, 500]), [
            node("stars", (0, 190), [{"type": "UiRect", "size": [300, 70]}],
                 [picture("star%d" % k, (-90 + 90 * k, 0), [70, 70], SCREENS + "star")
                  for k in range(3)]),
            node("title", (0, 110), text([540, 70], "Enjoying Critter Tower?", 40)),
            node("ask", (0, 40), text([520, 60], "Rate us in the store!", 32)),
            button("rateBtn", (0, -70), [300, 100], GREEN, "Rate", 40,
                   calls=[("Canvas/SkipView", "SkipView", "clickSkip")]),
            button("laterBtn", (0, -180), [300, 80], GREY, "Later", 34,
                   calls=[("Canvas/SkipView", "SkipView", "clickClose")]),
        ]),
    ], active=False)


def pause():
    return node("SysView", None, backdrop() + [{"type": "SysView"}], [
        node("Body", None, card([480, 360]), [
            node("title", (0, 80), text([440, 80], "Paused", 56)),
            button("resumeBtn", (0, -80), [300, 100], GREEN, "Resume", 40, icon=SCREENS + "play",
                   calls=[("Canvas/SysView", "SysView", "clickClose")]),
        ]),
    ], active=False)


def overlay():
    return node("PublicView", None, [{"type": "UiRect", "size": FULL}, {
        "type": "PublicView", "m_dtips": ref("Canvas/PublicView/dtips")}], [
        node("dtips", (0, -560), text([600, 60], "Free gems today!", 34, WHITE), active=False),
    ])


def fail_counter(n):
    """The freed count of colour n (1 to 6) against its target; the panel places and fills it."""
    return node("counter%d" % n, None, card([96, 104], [0.93, 0.9, 0.98, 1], raycast=False), [
        picture("icon", (0, 20), [56, 56], "Texture/Ui/Game/critter%d" % n),
        node("num", (0, -28), text([96, 34], "0/0", 26)),
    ], active=False)


def fail():
    body = FAIL + "/Body"
    return node("FailView", None, backdrop() + [{
        "type": "FailView", "m_obj": ref(body), "m_saveBtn": ref(body + "/saveBtn"),
        "m_noBtn": ref(body + "/noBtn"), "m_rwBtn": ref(body + "/rwBtn"),
        "m_closeBtn": ref(body + "/closeBtn"), "m_retryBtn": ref(body + "/retryBtn"),
        "m_sp": ref(body + "/ring", "Image"), "m_rwIcon": ref(body + "/rwBtn/rwIcon", "Image"),
        "m_counters": [ref(body + "/counters/counter%d" % n) for n in range(1, 7)],
        "m_counterTxts": [ref(body + "/counters/counter%d/num" % n, "Text")
                          for n in range(1, 7)]}], [
        node("Body", (0, 40), card([620, 880]), [
            title("title", (0, 370), [580, 90], "Out of balls!", 58, [1, 0.55, 0.5, 1]),
            node("counters", (0, 262), [{"type": "UiRect", "size": [600, 104]}],
                 [fail_counter(n) for n in range(1, 7)]),
            node("ring", (0, 95), rect([200, 200], sprite=SCREENS + "ring", raycast=False,
                                       image_type=1),
                 [node("ask", None, text([180, 60], "Continue?", 30))]),
            button("saveBtn", (0, -80), [440, 110], GREEN, "Revive +5 balls (ad)", 32,
                   calls=[(FAIL, "FailView", "clickSave")]),
            button("noBtn", (0, -210), [300, 76], GREY, "No thanks", 30, active=False,
                   calls=[(FAIL, "FailView", "closeNo")]),
            # The booster's icon takes the picture's own size (96) when the panel shows it.
            button("rwBtn", (0, -80), [480, 110], ORANGE, "Claim booster (ad)", 30, active=False,
                   calls=[(FAIL, "FailView", "clickReward")], icon="Texture/Ui/Game/boom_ball",
                   icon_name="rwIcon"),
            button("closeBtn", (0, -210), [300, 80], GREY, "Close", 34, active=False,
                   calls=[(FAIL, "FailView", "clickClose")]),
            button("retryBtn", (0, -320), [300, 80], BLUE, "Retry", 34, active=False,
                   calls=[(FAIL, "FailView", "clickRetry")]),
        ]),
    ], active=False)


def win():
    body = WIN + "/Body"
    return node("WinView", None, backdrop([0.1, 0.15, 0.4, 0.8]) + [{
        "type": "WinView", "m_rw1Btn": ref(body + "/rewardBtn", "Button"),
        "m_rw2Btn": ref(body + "/nextBtn", "Button"), "m_obj": ref(body),
        "m_txt": ref(body + "/bestScore", "Text"), "m_rwIcon": ref(body + "/rwIcon", "Image")}], [
        picture("rays", (0, 400), [640, 640], SCREENS + "rays", [1, 0.9, 0.5, 0.9]),
        node("Body", (0, 40), card([620, 740]), [
            node("stars", (0, 380), [{"type": "UiRect", "size": [360, 120]}],
                 [picture("star%d" % k, (-120 + 120 * k, 20 if k == 1 else 0),
                          [130 if k == 1 else 100] * 2, SCREENS + "star") for k in range(3)]),
            title("title", (0, 260), [580, 90], "Level complete!", 58, YELLOW),
            node("bestScore", (0, 175), text([560, 60], "Highest Score: 0", 36)),
            node("rwIcon", (0, 55), rect([96, 96], sprite="Texture/Ui/Game/boom_ball",
                                         raycast=False)),
            button("rewardBtn", (0, -110), [440, 110], ORANGE, "Claim booster (ad)", 34,
                   calls=[(WIN, "WinView", "clickReward")]),
            button("nextBtn", (0, -240), [320, 96], GREEN, "Next", 40, icon=SCREENS + "play",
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


def loading_screen():
    """The start scene's screen, shown while the game loads: the sky, the title and the critters."""
    path = os.path.join(ROOT, "Scenes/Start.scene")
    with open(path) as source:
        tree = json.load(source)
    canvas = next(o for o in tree["objects"] if o["name"] == "Canvas")
    view = next(c for c in canvas["children"] if c["name"] == "LoadView")
    view["components"] = [{"type": "UiRect", "size": FULL},
                          {"type": "Image", "sprite": "Texture/Sky/def", "raycastTarget": False},
                          next(c for c in view["components"] if c["type"] == "LoadView")]
    view["children"] = [
        picture("cloud1", (-200, 440), [260, 130], SCREENS + "cloud"),
        picture("cloud2", (230, 330), [200, 100], SCREENS + "cloud"),
        title("Title", (0, 160), [700, 130], "Critter Tower", 88, YELLOW),
        node("critters", (0, -40), [{"type": "UiRect", "size": [640, 110]}], [
            picture("critter%d" % n, (-265 + 106 * (n - 1), 0), [96, 96],
                    "Texture/Ui/Game/critter%d" % n) for n in range(1, 7)]),
        node("Slider", (0, -420), card([520, 56], [1, 1, 1, 0.9], raycast=False), [
            node("Label", None, text([500, 50], "Loading...", 30))]),
    ]
    with open(path, "w") as out:
        out.write(scene_text(tree) + "\n")


def main():
    pictures()
    templates()
    scene()
    loading_screen()


if __name__ == "__main__":
    main()
