#!/usr/bin/env python3
"""Dresses the game screen's HUD in the "MainGame" scene and writes the critter icons it uses.

Run from the repository root after make_screen_resources.py: tools/make_hud_resources.py
The HUD's objects, names, positions and links stay as the game screen's block has them; this only
sets their pictures, colours and the pictures inside them, so it can be run again at any time.
"""
import json
import os

import make_screen_resources as screens
import playfield_looks
import ui_looks
from make_screen_resources import (BLUE, FACE_LIFT, INK, ORANGE, SCREENS, SLICED, WHITE, node,
                                   picture, text)
from pictures import ROOT

HUD = "MainGameView"
CARD = [1, 0.98, 0.94, 0.95]
SWAP_SIZE = 84
TOOL_SIZE = 140


def find(root, path):
    for name in path.split("/"):
        root = next(c for c in root["children"] if c["name"] == name)
    return root


def component(obj, kind):
    return next(c for c in obj["components"] if c["type"] == kind)


def dress(obj, size=None, **image):
    """Sets the object's picture fields (and its size); the rest of the object stays."""
    if size:
        component(obj, "UiRect")["size"] = size
    component(obj, "Image").update(image)


def as_card(obj, colour=CARD):
    dress(obj, color=colour, sprite=SCREENS + "panel", imageType=SLICED,
          border=ui_looks.PANEL_BORDER)


def as_round(obj, size, colour):
    dress(obj, [size, size], color=colour, sprite=SCREENS + "round")


def keep_children(obj, *names):
    obj["children"] = [c for c in obj.get("children", []) if c["name"] in names]


def ink(obj, colour=INK, size=None):
    component(obj, "Text")["color"] = list(colour)
    if size:
        component(obj, "Text")["fontSize"] = size


def top(view):
    bar = find(view, "Top")
    back = find(bar, "backBtn")
    as_round(back, 88, BLUE)
    keep_children(back)
    back["children"] = [picture("Icon", (0, FACE_LIFT), [52, 52], SCREENS + "back")]
    for name, value in (("lvBg", "nowLvTxt"), ("score", "missscoreTxt")):
        panel = find(bar, name)
        as_card(panel)
        ink(find(panel, "caption"), [0.55, 0.45, 0.65, 1])
        ink(find(panel, value))
    for n in range(1, 7):
        counter = find(bar, "Counters/animabg%d" % n)
        as_card(counter)
        dress(find(counter, "icon"), [64, 64], color=[1, 1, 1, 1],
              sprite="Texture/Ui/Game/critter%d" % n)
        ink(find(counter, "animaNum%d" % n))
        done = find(counter, "animafg%d" % n)
        as_round(done, 44, [0.45, 0.9, 0.35, 1])
        done["children"] = [picture("tick", (0, 2), [28, 28], SCREENS + "tick")]


def tool(button, icon, label):
    as_round(button, TOOL_SIZE, ORANGE)
    button["children"] = [picture("Icon", (0, 16), [80, 80], icon),
                          node("label", (0, -40), text([TOOL_SIZE, 40], label, 26, WHITE))] + [
        c for c in button["children"] if c["name"] not in ("Icon", "label")]
    for child in button["children"]:
        if child["name"].startswith("adLogo"):
            dress(child, [64, 40], color=BLUE, sprite=SCREENS + "button", imageType=SLICED,
                  border=20)
        elif child["name"].startswith("toolNumbg"):
            as_round(child, 48, [1, 0.38, 0.35, 1])


def bottom(view):
    bar = find(view, "Bottom")
    tool(find(bar, "btnTool1"), "Texture/Ui/Game/boom_ball", "BOMB")
    tool(find(bar, "btnTool2"), "Texture/Ui/Game/Color_ball", "COLOR")
    ink(find(bar, "ballNumTxt"), WHITE, 44)
    swap = find(bar, "ballChangeSp")
    as_round(swap, SWAP_SIZE, [0.72, 0.5, 1.0, 1])
    swap["children"] = [picture("Icon", (0, FACE_LIFT), [50, 50], SCREENS + "swap")]
    as_round(find(bar, "rEndImg"), 110, [1, 0.5, 0.75, 1])


def hud():
    path = os.path.join(ROOT, "Scenes/MainGame.scene")
    with open(path) as source:
        tree = json.load(source)
    canvas = next(o for o in tree["objects"] if o["name"] == "Canvas")
    view = next(c for c in canvas["children"] if c["name"] == HUD)
    top(view)
    bottom(view)
    for name in ("touchTipsL", "touchTipsR"):
        ink(find(view, name), WHITE, 40)
    dress(find(view, "timeBg"), color=[0.1, 0.1, 0.3, 0.6], sprite=SCREENS + "round")
    dress(find(view, "timeBg/timeSp"), sprite=SCREENS + "ring", imageType=1)
    with open(path, "w") as out:
        out.write(screens.scene_text(tree) + "\n")


def main():
    for kind, colour in enumerate(playfield_looks.CELL_COLOURS):
        ui_looks.critter_face("Texture/Ui/Game/critter%d" % (kind + 1), kind, colour)
    hud()


if __name__ == "__main__":
    main()
