"""The web tests' helpers: the page served from a loopback server of their own, and headless
Chromium with a fresh profile, driven through its DevTools protocol."""
import base64
import json
import os
import queue
import re
import shutil
import subprocess
import tempfile
import threading
import time

import websocket

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PAGE = os.path.join(ROOT, "build-web", "web")
# A skipped test tells ctest so (SKIP_RETURN_CODE); CI asks for the web tests and fails instead.
SKIPPED = 77


class Skip(Exception):
    pass


def require_page():
    missing = [name for name in ("index.html", "critter-tower.js", "critter-tower.wasm",
                                 "critter-tower.data")
               if not os.path.isfile(os.path.join(PAGE, name))]
    if missing:
        raise Skip("the web build is missing %s: run scripts/build-web" % ", ".join(missing))
    if not shutil.which("chromium"):
        raise Skip("no chromium: run scripts/install-deps --web")


def wait_for(what, check, seconds):
    """check()'s first true value, asked every tenth of a second; fails after `seconds`."""
    end = time.monotonic() + seconds
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.1)


def _read_line_matching(stream, pattern, seconds):
    """The first line of the stream that matches, read on a helper thread; the rest is drained."""
    found = queue.Queue()

    def read():
        matched = False
        for line in iter(stream.readline, b""):
            text = line.decode("utf-8", "replace")
            if not matched and re.search(pattern, text):
                matched = True
                found.put(text)
        if not matched:
            found.put(None)

    threading.Thread(target=read, daemon=True).start()
    try:
        line = found.get(timeout=seconds)
    except queue.Empty:
        line = None
    if line is None:
        raise AssertionError("no line matching %r came" % pattern)
    return line


class Server:
    """scripts/serve-web on a free loopback port."""

    def __init__(self):
        self.process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(ROOT, "scripts", "serve-web"), PAGE, "--port", "0"],
            stdout=subprocess.PIPE)
        line = _read_line_matching(self.process.stdout, r"http://127\.0\.0\.1:\d+/", 30)
        self.url = re.search(r"http://127\.0\.0\.1:\d+/", line).group(0)

    def close(self):
        self.process.terminate()
        self.process.wait(10)


class Browser:
    """Headless Chromium on a fresh profile, one page attached. Console errors, uncaught
    exceptions and failed loads are collected in `errors`."""

    def __init__(self, width=450, height=800):
        self.profile = tempfile.mkdtemp(prefix="critter-web-")
        args = ["chromium", "--headless=new", "--use-angle=swiftshader",
                "--enable-unsafe-swiftshader", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--no-first-run",
                "--disable-quic", "--user-data-dir=" + self.profile,
                "--remote-debugging-port=0", "--window-size=%d,%d" % (width, height),
                "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        line = _read_line_matching(self.process.stderr, r"DevTools listening on ws://", 60)
        self.socket = websocket.create_connection(line.split("listening on ")[1].strip(),
                                                  timeout=120, suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.errors = []
        self.logs = []
        self.session = None
        self.size, self.scale, self.mobile = (width, height), 1, False
        self.open_tab()

    def open_tab(self, url="about:blank"):
        target = self.call("Target.createTarget", url=url)["targetId"]
        self.target = target
        self.session = self.call("Target.attachToTarget", targetId=target,
                                 flatten=True)["sessionId"]
        for domain in ("Runtime", "Log", "Page"):
            self.call(domain + ".enable")
        self.emulate(self.size[0], self.size[1], self.scale, self.mobile)

    def emulate(self, width, height, scale=1, mobile=False):
        """A viewport of width x height CSS pixels at scale device pixels each; a mobile one
        takes touch."""
        self.size, self.scale, self.mobile = (width, height), scale, mobile
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=mobile)
        self.call("Emulation.setTouchEmulationEnabled", enabled=mobile, maxTouchPoints=5)

    def touch(self, kind, x=None, y=None):
        """One finger's touchStart, touchMove or touchEnd at (x, y) in CSS pixels."""
        points = [] if kind == "touchEnd" else [{"x": x, "y": y}]
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def close_tab(self):
        self.call("Target.closeTarget", targetId=self.target, session=False)
        self.session = None

    def call(self, method, session=True, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session and self.session:
            message["sessionId"] = self.session
        self.socket.send(json.dumps(message))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise AssertionError("%s failed: %s" % (method, reply["error"]))
                return reply.get("result", {})
            self._event(reply)

    def _event(self, event):
        method, params = event.get("method"), event.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
            self.logs.append(text)
            if params["type"] in ("error", "assert"):
                self.errors.append("console: " + text)
        elif method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.errors.append("exception: " + details.get("exception", {}).get(
                "description", details.get("text", "")))
        elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
            self.errors.append("log: " + params["entry"]["text"])

    def pump(self):
        """Takes in the events that came meanwhile."""
        self.evaluate("0")

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise AssertionError("%s threw: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def state(self, field):
        return self.evaluate("window.critterTower ? window.critterTower.%s : null" % field)

    def wait_for_frames(self, count, seconds=120):
        return wait_for("%d frames" % count, lambda: (self.state("frames") or 0) >= count, seconds)

    def screenshot(self, path, css_pixels=False):
        """The page as the screen shows it, or at one pixel a CSS pixel (quicker to look at)."""
        clip = {}
        if css_pixels:
            clip = {"clip": {"x": 0, "y": 0, "width": self.size[0], "height": self.size[1],
                             "scale": 1.0 / self.scale}}
        data = self.call("Page.captureScreenshot", format="png", **clip)["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)
