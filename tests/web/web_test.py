#!/usr/bin/python3
"""The game's web page played in headless Chromium (label web). One case per run:

  tests/web/web_test.py CASE NATIVE_GAME

CASE: first-frame, level-1, bad-input, bad-record, touch-and-back, reload-mid-save,
uncaught-error. NATIVE_GAME is the desktop build's game, whose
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


def picture_rect(width, height):
    """Where the game's 720 x 1280 picture sits on a canvas of width x height pixels: across the
    whole width of a canvas narrower than it (bars above and below), else the whole height."""
    if width * 1280 <= height * 720:
        tall = width * 1280 / 720
        return 0, (height - tall) / 2, width, tall
    wide = height * 720 / 1280
    return (width - wide) / 2, 0, wide, height


def crop(picture, rect):
    width, height, channels, rows = picture
    left, top, wide, tall = (int(round(v)) for v in rect)
    return wide, tall, channels, [rows[y][left * channels:(left + wide) * channels]
                                  for y in range(top, top + tall)]


def likeness(picture, reference):
    """How much a picture's colours overlap a reference's, band by band (HUD, tower), at worst."""
    return min(sum(min(colours(picture, top, bottom)[0].get(key, 0), share)
                   for key, share in colours(reference, top, bottom)[0].items())
               for top, bottom in ((0.0, 0.15), (0.25, 0.9)))


def play_button(picture):
    """The share of the menu's green PLAY button's colour where the button shows, low on the
    game screen."""
    width, height, channels, rows = picture
    green = count = 0
    for y in range(int(height * 0.785), int(height * 0.83), 3):
        for x in range(int(width * 0.3), int(width * 0.7), 3):
            r, g, b = rows[y][x * channels:x * channels + 3]
            green += g > 160 and r < 150 and b < 150 and g - r > 50
            count += 1
    return green / count


def changed(before, after, top, bottom):
    """The share of a band's pixels (every third) that differ by more than 48 in a channel."""
    width, height, channels, rows = before
    moved = count = 0
    for y in range(int(height * top), int(height * bottom), 3):
        a, b = rows[y], after[3][y]
        for x in range(0, width * channels, 3 * channels):
            moved += max(abs(a[x + c] - b[x + c]) for c in range(3)) > 48
            count += 1
    return moved / count


def check_bars(picture, rect):
    """Black outside the game's picture, the picture inside, to the pixel (rounding aside)."""
    width, height, channels, rows = picture
    left, top, wide, tall = rect

    def dark_share(x0, y0, x1, y1):
        dark = count = 0
        for y in range(int(y0), int(y1), 4):
            for x in range(int(x0), int(x1), 4):
                dark += max(rows[y][x * channels:x * channels + 3]) < 16
                count += 1
        return dark / count

    inside = (left + 3, top + 3, left + wide - 3, top + tall - 3)
    assert dark_share(*inside) < 0.05, "the picture is dark at %s" % (inside,)
    bars = ([(0, 0, width, top - 2), (0, top + tall + 2, width, height)] if left < 1 else
            [(0, 0, left - 2, height), (left + wide + 2, 0, width, height)])
    for bar in bars:
        if bar[2] - bar[0] >= 4 and bar[3] - bar[1] >= 4:
            assert dark_share(*bar) == 1.0, "the bar %s is not black" % (bar,)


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


def frames_later(browser, count):
    browser.wait_for_frames(browser.state("frames") + count)


def snapshot(browser, folder, name, css_pixels=True):
    path = os.path.join(folder, name + ".png")
    browser.screenshot(path, css_pixels)
    return read_png(path)


def case_touch_and_back(browser, server, native):
    """A phone in portrait (3 device pixels a CSS pixel) and one on its side (2): the canvas as
    sharp as the screen, the picture fitted between black bars, the finger turning the tower and
    tapping the game's Back button where it shows, and the browser's Back."""
    with tempfile.TemporaryDirectory() as folder:
        level = os.path.join(folder, "level.png")
        native_picture(native, level)
        level = read_png(level)

        # A turned tower shows darker sides, so its likeness to the level's first picture drops
        # from 0.6 to about 0.35; the menu's is 0.1 to 0.27 (its tower takes random colours).
        def on_level(picture):
            game = crop(picture, rect)
            return likeness(game, level) >= 0.3 and play_button(game) < 0.1

        def on_menu(picture):
            return play_button(crop(picture, rect)) > 0.5

        for width, height, scale in ((390, 844, 3), (844, 390, 2)):
            browser.emulate(width, height, scale, mobile=True)
            open_page(browser, server, **{"start-level": 1, "seed": SEED})
            browser.wait_for_frames(SHOT_FRAME)
            canvas = browser.evaluate("[Module.canvas.width, Module.canvas.height]")
            assert canvas == [width * scale, height * scale], canvas
            sharp = snapshot(browser, folder, "sharp", css_pixels=False)
            assert sharp[:2] == tuple(canvas), sharp[:2]
            check_bars(sharp, picture_rect(*canvas))
            # The rest looks at pictures of one pixel a CSS pixel.
            rect = picture_rect(width, height)
            before = snapshot(browser, folder, "before")
            assert on_level(before)

            # Left alone the tower stands still; a drag across it turns it.
            frames_later(browser, 30)
            still = snapshot(browser, folder, "still")
            assert changed(crop(before, rect), crop(still, rect), 0.25, 0.45) < 0.1
            left, top, wide, tall = rect
            y = top + tall * 0.6
            browser.touch("touchStart", left + wide * 0.2, y)
            for step in range(1, 13):
                frames_later(browser, 1)
                browser.touch("touchMove", left + wide * (0.2 + 0.05 * step), y)
            browser.touch("touchEnd")
            frames_later(browser, 60)
            turned = snapshot(browser, folder, "turned")
            assert changed(crop(still, rect), crop(turned, rect), 0.25, 0.45) > 0.3
            assert on_level(turned)

            # The game's Back button, top left of the picture: the finger taps it.
            browser.touch("touchStart", left + wide * 60 / 720, top + tall * 58 / 1280)
            frames_later(browser, 2)
            browser.touch("touchEnd")
            wait_for("the menu after the tap", lambda: on_menu(snapshot(browser, folder,
                                                                        "tapped")), 60)

        # The browser's Back is the game's, and the page stays.
        open_page(browser, server, **{"start-level": 1, "seed": SEED})
        browser.wait_for_frames(SHOT_FRAME)
        address = browser.evaluate("location.href")
        browser.evaluate("history.back()")
        wait_for("the menu after Back", lambda: on_menu(snapshot(browser, folder, "back")), 60)
        assert browser.evaluate("location.href") == address


def reloaded(browser, started):
    """Waits for the page that replaced the one started at `started` to present frames."""
    def replaced():
        try:
            return browser.evaluate("performance.timeOrigin") != started
        except AssertionError:  # asked while the old page went away
            return False
    wait_for("the reload", replaced, 60)
    browser.wait_for_frames(3)


def stored_round(browser):
    text = browser.evaluate(
        "(() => { try { return FS.readFile('%s', {encoding: 'utf8'}); } catch (e) { return null; }"
        "})()" % PREFS)
    if text is None:
        return None
    return json.loads(text).get("reload_round")


def case_reload_mid_save(browser, server, _native):
    """A reload at any moment of a store into IndexedDB keeps the record stored before it or the
    new one, whole: never less. The record is written as the game writes it (a temporary renamed
    over it, then the store asked for); a big file beside it makes each store take a while."""
    open_page(browser, server)
    browser.wait_for_frames(3)
    before = stored_round(browser)
    for number, delay in enumerate((0, 1, 3, 6, 10, 20, 40, None)):
        started = browser.evaluate("performance.timeOrigin")
        record = json.dumps({"reload_round": number})
        browser.evaluate(
            "FS.writeFile('/data/ballast', new Uint8Array(32 << 20).fill(%d));"
            "FS.writeFile('%s.tmp', %s); FS.rename('%s.tmp', '%s'); Module.persistData(); 0"
            % (number, PREFS, json.dumps(record), PREFS, PREFS))
        if delay is None:
            # The last reload waits for the store, which must then hold the new record.
            wait_for("the store", lambda: browser.state("saves") > 0 and
                     not browser.state("storing"), 60)
        # After the call returns: a reload during it would end the call with an error.
        browser.evaluate("setTimeout(() => location.reload(), %d); 0" % (delay or 0))
        reloaded(browser, started)
        after = stored_round(browser)
        assert after in (before, number), "round %d: %r stored, %r before" % (number, after,
                                                                              before)
        before = after
    assert before == number


def case_uncaught_error(browser, server, _native):
    """What nothing caught stops the game's frames and says so in the page and the console."""
    faults = (("a fault in a frame",
               "(() => { const frame = Module.onFrame;"
               " Module.onFrame = () => { Module.onFrame = frame; throw new Error('%s'); }; })()"),
              ("a promise nobody waits on", "Promise.reject(new Error('%s')), 0"))
    for name, inject in faults:
        open_page(browser, server)
        browser.wait_for_frames(3)
        browser.evaluate(inject % name)
        wanted = "the game stopped on an error: %s (reload the page to play on)" % name
        wait_for("the page's message", lambda: message(browser) == wanted, 30)
        frames = browser.state("frames")
        # Two of the browser's frames later a running game would have drawn one more.
        browser.evaluate("new Promise(done => requestAnimationFrame(() =>"
                         " requestAnimationFrame(done)))")
        assert browser.evaluate("document.getElementById('message').hidden") is False
        browser.pump()
        assert "console: " + wanted in browser.errors, browser.errors
        assert browser.state("frames") == frames, "frames went on"
        browser.errors.clear()


CASES = {"first-frame": case_first_frame, "level-1": case_level_1, "bad-input": case_bad_input,
         "bad-record": case_bad_record, "touch-and-back": case_touch_and_back,
         "reload-mid-save": case_reload_mid_save, "uncaught-error": case_uncaught_error}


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
