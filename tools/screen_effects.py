"""The effect components the screens wear, added to the generated panels and templates.

make_screen_resources.py calls fit_scene on the canvas of "MainGame" and fit_template on every
template it writes; both add to the nodes in place and may run again on their own output.
"""

# Ease values as the files give them (platform/tween/Ease.h).
IN_OUT_SINE = 3

# Per object path under the canvas: the decorations that keep the menu alive.
DECORATIONS = {
    "MainMenuView/title": [{"type": "MoveAnimation_3", "m_endPos": 345, "m_duration": 1.6,
                            "m_Ease": IN_OUT_SINE}],
    "MainMenuView/startBtn/Label": [{"type": "ScaleAnimation"}],
    "MenuBar/shopBtn": [{"type": "ShakeAnimation"}],
}

# The reward a dialog offers pops in each time the dialog shows.
REWARDS = ["WinView/Body/rwIcon", "FailView/Body/rwBtn/rwIcon"]

TEMPLATE_EXTRAS = {
    # The loading spinner turns.
    "Prefab/Load/loading.prefab": {"Spinner": [{"type": "Roata1Animation", "m_isAuto": True}]},
}


def _add(node, components):
    have = {c["type"] for c in node.get("components", [])}
    new = [c for c in components if c["type"] not in have]
    if new:
        node.setdefault("components", []).extend(new)


def _walk(node, path=""):
    here = path + "/" + node["name"] if path else node["name"]
    yield here, node
    for child in node.get("children", []):
        yield from _walk(child, here)


def _press_feedback(root):
    """Every button gives way under the finger."""
    for _, node in _walk(root):
        if any(c["type"] == "Button" for c in node.get("components", [])):
            _add(node, [{"type": "OnButtonPressed"}])


def fit_scene(canvas):
    _add(canvas, [{"type": "AddBtnPressComponent"}])
    for child in canvas.get("children", []):
        _press_feedback(child)
        for path, node in _walk(child):
            _add(node, DECORATIONS.get(path, []))
            if path in REWARDS:
                _add(node, [{"type": "PopRewardEff"}])


def fit_template(path, root):
    _press_feedback(root)
    extras = TEMPLATE_EXTRAS.get(path, {})
    for name, node in _walk(root):
        _add(node, extras.get(name.split("/", 1)[-1], []))
