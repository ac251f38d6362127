#!/usr/bin/python3
"""The web build's figures, measured here and now (a benchmark, not a test):

  bench/web_figures.py [NATIVE_GAME]     (default build/bin/critter-tower)

- download size of the page's four files, raw and gzip-compressed (level 9);
- time from navigation to the first presented frame in headless Chromium, over five fresh tabs;
- level 1 played by the same script in the browser (WebGL 2 on SwiftShader) and in the native
  game's window under Xvfb (llvmpipe), both 450 x 800, in the same run: the time per frame;
- the page's memory: the wasm heap and the JavaScript heap after level 1.
"""
import gzip
import os
import re
import statistics
import subprocess
import sys
import tempfile
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))

from browser import PAGE, Browser, Server, require_page  # noqa: E402
from web_test import SEED, winning_script  # noqa: E402

FRAMES = 420  # the scripted win takes about 400 frames


def sizes():
    total_raw = total_gzip = 0
    for name in ("index.html", "critter-tower.js", "critter-tower.wasm", "critter-tower.data"):
        with open(os.path.join(PAGE, name), "rb") as source:
            data = source.read()
        packed = len(gzip.compress(data, 9))
        total_raw += len(data)
        total_gzip += packed
        print("  %-20s %9d bytes raw %9d gzip" % (name, len(data), packed))
    print("  %-20s %9d bytes raw %9d gzip (%.2f MB)" % ("all", total_raw, total_gzip,
                                                       total_gzip / 1e6))


def first_frames(browser, server):
    times = []
    for _ in range(5):
        browser.open_tab()
        browser.navigate(server.url)
        browser.wait_for_frames(1)
        times.append(browser.state("firstFrameMs"))
        browser.close_tab()
    print("  navigation to first frame: median %.0f ms (%s)" % (
        statistics.median(times), ", ".join("%.0f" % t for t in times)))


def browser_level(browser, server, script):
    browser.open_tab()
    query = urllib.parse.urlencode({"start-level": 1, "seed": SEED, "input": script})
    browser.navigate(server.url + "?" + query)
    browser.wait_for_frames(FRAMES, 600)
    # Frames start when the browser calls them: their spacing is the whole frame, the rendering
    # on SwiftShader included; the work is the game's own part of it.
    intervals = browser.evaluate("window.critterTower.frameIntervalMs.slice(30, %d)" % FRAMES)
    work = browser.evaluate("window.critterTower.frameWorkMs.slice(30, %d)" % FRAMES)
    memory = browser.evaluate("({wasm: HEAP8.length, js: performance.memory.usedJSHeapSize})")
    browser.close_tab()
    return statistics.mean(intervals), statistics.mean(work), memory


def native_level(native, script):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "level1.txt")
        with open(path, "w") as out:
            out.write(script)
        run = subprocess.run(["xvfb-run", "-a", native, "--start-level", "1", "--seed", str(SEED),
                              "--input", path, "--frames", str(FRAMES), "--no-vsync",
                              "--data-dir", folder], capture_output=True, text=True, timeout=600,
                             env={**os.environ, "SDL_AUDIODRIVER": "dummy"})
        found = re.search(r"frame report: frames: \d+ at [\d.]+ fps \(([\d.]+) ms\)", run.stderr)
        if not found:
            sys.exit("no frame report from the native game:\n" + run.stderr[-2000:])
        return float(found.group(1))


def main():
    native = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build", "bin",
                                                                   "critter-tower")
    require_page()
    print("download:")
    sizes()
    script = winning_script(native)
    server, browser = Server(), Browser(450, 800)
    try:
        first_frames(browser, server)
        interval, work, memory = browser_level(browser, server, script)
    finally:
        browser.close()
        server.close()
    native_ms = native_level(native, script)
    print("level 1, frames 30 to %d:" % FRAMES)
    print("  browser (SwiftShader): %.2f ms a frame, of which the game's work %.2f ms" % (
        interval, work))
    print("  native (llvmpipe):     %.2f ms a frame; browser / native %.1f" % (
        native_ms, interval / native_ms))
    print("page memory after level 1: wasm heap %.0f MB, JavaScript heap %.1f MB" % (
        memory["wasm"] / 2**20, memory["js"] / 2**20))


if __name__ == "__main__":
    main()
