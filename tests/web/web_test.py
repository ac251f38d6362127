#!/usr/bin/python3
"""The game's web page played in headless Chromium (label web). One case per run:

  tests/web/web_test.py CASE NATIVE_GAME

CASE: first-frame, level-1, bad-input, bad-record. NATIVE_GAME is the desktop build's game, whose
autoplayer finds the winning shots of level 1 for the scripted player. Exit 77 (skipped) when the
page is not built or Chromium is missing, unless CT_WEB_REQUIRED is set.
"""
import json
import os
import subprocess
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

from browser import SKIPPED, Browser, Server, Skip, require_page, wait_for  # noqa: E402
from shrink_screenshot import read_png  # noqa: E402

SEED = 2
SHOT_FRAME = 20  # level 1 before its first shot
PREFS = "/data/prefs.json"


def script_from_replay(replay):
    """An input script (docs/input-script.md) of a replay's taps and drags: canvas units, from
    the replay's pixels of its screen, bottom-left origin."""
    width, height = replay["screen"]
    scale = 720.0 / width

    def canvas(x, y):
        return "%.3f %.3f" % ((x - width / 2) * scale, (y - height / 2) * scale)

    lines, down = [], None
    for frame, kind, x, y, _finger in replay["events"]:
        if kind == "down":
            down = (frame, x, y)
        elif kind == "up" and down:
            start, x0, y0 = down
            if (x0, y0) == (x, y) and frame == start + 1:
                lines.append("frame %d tap %s" % (start, canvas(x, y)))
            else:
                seconds = max(1, frame - start - 1) * replay["dt"]
                lines.append("frame %d drag %s %s %.4f" % (start, canvas(x0, y0), canvas(x, y),
                                                           seconds))
            down = None
        elif kind == "back":
            lines.append("frame %d back" % frame)
    return "\n".join(lines) + "\n"


def winning_script(native_game):
    """The autoplayer's winning run of level 1 with SEED, as the page's ?input=."""
    with tempfile.TemporaryDirectory() as folder:
        replay = os.path.join(folder, "level1.json")
        run = subprocess.run([native_game, "--headless", "--autoplay", "--start-level", "1",
                              "--seed", str(SEED), "--record", replay, "--data-dir", folder],
                             capture_output=True, text=True, timeout=300)
        assert run.returncode == 0 and "won" in run.stdout, run.stdout + run.stderr
        with open(replay) as source:
            return script_from_replay(json.load(source))


def read_record(browser):
    """The saved record (the SaveData value) in the page's files, or None."""
    text = browser.evaluate(
        "(() => { try { return FS.readFile('%s', {encoding: 'utf8'}); } catch (e) { return null; }"
        "})()" % PREFS)
    if not text:
        return None
    save = json.loads(text).get("SaveData")
    return json.loads(save) if save else None


def next_level(browser):
    record = read_record(browser)
    return record and record["UserData"]["m_missInd"]


def native_picture(native_game, path):
    """The desktop game's picture of the same moment of level 1, in a window under Xvfb."""
    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run(["xvfb-run", "-a", native_game, "--start-level", "1", "--seed",
                              str(SEED), "--screenshot", path, "--frames", str(SHOT_FRAME),
                              "--data-dir", folder], capture_output=True, text=True, timeout=300,
                             env={**os.environ, "SDL_AUDIODRIVER": "dummy"})
        assert run.returncode == 0, run.stderr


def colours(picture, top, bottom):
    """A band of the picture (fractions of its height) as shares of coarse colours (8 levels a
    channel), and the share of light pixels (the HUD's panels and text)."""
    width, height, channels, rows = picture
    shares, light, count = {}, 0, 0
    for y in range(int(height * top), int(height * bottom), 3):
        row = rows[y]
        for x in range(0, width, 3):
            r, g, b = row[x * channels:x * channels + 3]
            key = (r >> 5, g >> 5, b >> 5)
            shares[key] = shares.get(key, 0) + 1
            light += min(r, g, b) >= 215
            count += 1
    return {key: n / count for key, n in shares.items()}, light / count


def check_level_picture(path, reference):
    """The page shows what the desktop game shows: the tower's colours in the middle, the HUD's
    light panels at the top, each band's colours overlapping the desktop's picture by at least
    half (a menu or an empty canvas overlaps it by a fifth or less)."""
    shot, wanted = read_png(path), read_png(reference)
    for name, top, bottom in (("HUD", 0.0, 0.15), ("tower", 0.25, 0.9)):
        (got, got_light), (want, want_light) = colours(shot, top, bottom), colours(wanted, top,
                                                                                  bottom)
        overlap = sum(min(got.get(key, 0), share) for key, share in want.items())
        assert overlap >= 0.5, "the %s's colours overlap the desktop's by %.2f" % (name, overlap)
        assert got_light >= 0.5 * want_light, "the %s has %.3f light pixels, the desktop %.3f" % (
            name, got_light, want_light)


def message(browser):
    """The text of the page's message box; empty while there is none."""
    return browser.evaluate("(document.getElementById('message') || {}).textContent || ''")


def open_page(browser, server, **query):
    browser.navigate(server.url + ("?" + urllib.parse.urlencode(query) if query else ""))


def case_first_frame(browser, server, _native):
    open_page(browser, server)
    browser.wait_for_frames(3)
    assert browser.state("firstFrameMs") > 0
    assert browser.evaluate("document.getElementById('message').hidden") is True


def case_level_1(browser, server, native):
    script = winning_script(native)
    open_page(browser, server, **{"start-level": 1, "seed": SEED, "input": script})
    browser.wait_for_frames(SHOT_FRAME)
    with tempfile.TemporaryDirectory() as folder:
        shot, reference = os.path.join(folder, "page.png"), os.path.join(folder, "desktop.png")
        browser.screenshot(shot)
        native_picture(native, reference)
        check_level_picture(shot, reference)
    wait_for("level 1 won and saved", lambda: next_level(browser) == 2, 300)
    # The store into IndexedDB was asked for when the file was written.
    wait_for("the record stored", lambda: browser.state("saves") > 0 and
             not browser.state("storing"), 60)
    browser.close_tab()
    browser.open_tab()
    open_page(browser, server)
    browser.wait_for_frames(3)
    assert next_level(browser) == 2, read_record(browser)


def case_bad_input(browser, server, _native):
    open_page(browser, server, input="frame 10 tap 0 0\nfly away\n")
    wanted = "critter-tower: /page/input.txt: line 2"
    wait_for("the script's error in the page", lambda: wanted in message(browser), 60)
    assert browser.evaluate("document.getElementById('message').hidden") is False
    browser.pump()
    assert any(wanted in error for error in browser.errors), browser.errors
    browser.errors.clear()
    assert browser.state("frames") == 0


def case_bad_record(browser, server, _native):
    open_page(browser, server)
    browser.wait_for_frames(3)
    broken = '{"SaveData": "{\\"UserData\\":'
    browser.evaluate("new Promise(done => { FS.writeFile('%s', %s); FS.syncfs(false, done); })"
                     % (PREFS, json.dumps(broken)))
    browser.close_tab()
    browser.open_tab()
    open_page(browser, server)
    wanted = "preferences file /data/prefs.json is not a JSON object; moved to " \
             "/data/prefs.json.corrupt-"
    wait_for("the record's error in the page", lambda: wanted in message(browser), 120)
    aside = browser.evaluate("FS.readdir('/data').filter(n => n.includes('corrupt'))")
    assert len(aside) == 1, aside
    kept = browser.evaluate("FS.readFile('/data/%s', {encoding: 'utf8'})" % aside[0])
    assert kept == broken, kept
    browser.pump()
    assert len(browser.errors) == 1 and "moved to" in browser.errors[0], browser.errors
    browser.errors.clear()


CASES = {"first-frame": case_first_frame, "level-1": case_level_1, "bad-input": case_bad_input,
         "bad-record": case_bad_record}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in CASES:
        sys.exit(__doc__.strip())
    try:
        require_page()
    except Skip as why:
        if os.environ.get("CT_WEB_REQUIRED"):
            sys.exit("web tests required: %s" % why)
        print("web tests skipped: %s" % why)
        sys.exit(SKIPPED)
    server, browser = Server(), None
    try:
        browser = Browser()
        CASES[sys.argv[1]](browser, server, sys.argv[2])
        browser.pump()
        assert not browser.errors, "errors in the page: %s" % browser.errors
    except AssertionError:
        if browser:
            print("the page's console:\n  " + "\n  ".join(browser.logs + browser.errors))
        raise
    finally:
        if browser:
            browser.close()
        server.close()
    print("%s passed" % sys.argv[1])


if __name__ == "__main__":
    main()
