#!/usr/bin/env python3
"""Plays the web build in Debian's Chromium as a phone would, through chromium-driver, and checks
that it draws, takes touches and keeps its progress across a reload.

A phone-sized viewport (390 x 844 at 2 pixels per point) with touch, the page served from
127.0.0.1. A new game: wait for the first frame (its time is reported), close the consent
question with its close button, close the opening story with Escape (the back key), tap the first
building's plot and its build button (positions from the game's own layout through the page's
`quillbrook.where`), check the screenshot shows
the building going up and the sound started, wait until the game's own save is in the browser's
storage, hide the page (it saves at once) and show it again, reload, check that the building is
still there, and swipe the camera. Then a new build is served: the next visit installs it in
place of the old one, and the visit after that runs it. Last, the network is cut (the server
stopped): the page kept by its service worker starts again, keeps its save and takes taps. The first
visit's download (compressed) is measured against its budget. Every tap must land: a dropped
tap fails the test. Standard library only; every wait is bounded.

Usage: python3 tools/web/browser_test.py [BUILD_FOLDER] [--shots FOLDER] [--viewport WxH]
Exit codes: 0 passed, 1 failed.
"""

import argparse
import base64
import gzip
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.error
import urllib.request
import zlib

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import serve  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
VIEWPORT = (390, 844)
PIXEL_RATIO = 2
# The whole test stays well inside this, however the browser behaves.
OVERALL_SECONDS = 240
# What a first visit may download, the offline copy included (bytes over the wire).
FIRST_VISIT_BUDGET = 4 * 1024 * 1024
# The first building of a new game, the button that builds it, and the consent question's close.
BUILDING = "Building 1"
BUILD_BUTTON = "UpgradeGeneratorButton"
CONSENT_CLOSE = "ConsentCloseButton"
# A new game tells its opening story once the consent question is gone.
STORY_CLOSE = "DialogCloseButton"
PANEL_CLOSE = "GeneratorPanelClose"
# A building going up opens the panel of its timer instead.
UPGRADING_PANEL_CLOSE = "UpgradingGeneratorPanelClose"
# The files the service worker keeps (tools/web/finish.py lists them).
KEPT_FILES = 8
# Half the side of the square around the building's plot that the screenshots compare (page pixels).
SITE_HALF_SIZE = 40


class Failure(Exception):
    pass


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Site:
    """The build served from a copy on a fixed port, so the test can cut the network (stop the
    server) and publish a new build in place of the old one."""

    def __init__(self, build):
        self.folder = tempfile.mkdtemp(prefix="quillbrook-site-")
        shutil.copytree(build, self.folder, dirs_exist_ok=True)
        self.port = free_port()
        self.server = None

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/index.html"

    def start(self):
        self.server = serve.make_server(self.folder, self.port)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None

    def publish_new_build(self):
        """Gives the page and its service worker a new version, as a rebuild does; returns it."""
        with open(os.path.join(self.folder, "sw.js"), encoding="utf-8") as f:
            old = re.search(r"const VERSION = '([^']+)'", f.read()).group(1)
        new = old[:-4] + "next"
        for name in ("index.html", "sw.js"):
            path = os.path.join(self.folder, name)
            with open(path, encoding="utf-8") as f:
                text = f.read().replace(old, new)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            if os.path.exists(path + ".gz"):
                with open(path + ".gz", "wb") as f:
                    f.write(gzip.compress(text.encode(), mtime=0))
        return new

    def remove(self):
        self.stop()
        shutil.rmtree(self.folder, ignore_errors=True)


class Driver:
    """The little of the WebDriver protocol the test needs, over plain HTTP."""

    def __init__(self, port):
        self.base = f"http://127.0.0.1:{port}"
        self.session = None

    def call(self, method, path, body=None, timeout=30):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as response:
                return json.loads(response.read() or b"{}").get("value")
        except urllib.error.HTTPError as error:
            detail = error.read().decode(errors="replace")[:600]
            raise Failure(f"browser driver refused {method} {path}: {detail}") from error

    def start(self, profile):
        options = {
            "binary": shutil.which("chromium") or "/usr/bin/chromium",
            "args": ["--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--mute-audio",
                     "--enable-unsafe-swiftshader", "--no-first-run", f"--user-data-dir={profile}"],
            "mobileEmulation": {
                "deviceMetrics": {"width": VIEWPORT[0], "height": VIEWPORT[1], "pixelRatio": PIXEL_RATIO,
                                  "touch": True},
                "userAgent": "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
                             "Chrome/156.0 Mobile Safari/537.36",
            },
        }
        capabilities = {"capabilities": {"alwaysMatch": {"browserName": "chrome",
                                                         "goog:chromeOptions": options,
                                                         "goog:loggingPrefs": {"browser": "ALL"}}}}
        value = self.call("POST", "/session", capabilities, timeout=60)
        self.session = value["sessionId"]

    def command(self, method, path, body=None, timeout=30):
        return self.call(method, f"/session/{self.session}{path}", body, timeout)

    def open(self, url):
        self.command("POST", "/url", {"url": url}, timeout=60)

    def reload(self):
        self.command("POST", "/refresh", {}, timeout=60)

    def script(self, source, *args):
        return self.command("POST", "/execute/sync", {"script": source, "args": list(args)})

    def script_async(self, source, *args):
        """Runs a script whose last argument is the callback that gives its answer."""
        return self.command("POST", "/execute/async", {"script": source, "args": list(args)})

    def cdp(self, name, params):
        return self.command("POST", "/goog/cdp/execute", {"cmd": name, "params": params})

    def screenshot(self):
        return base64.b64decode(self.command("GET", "/screenshot"))

    def console(self):
        try:
            return self.command("POST", "/se/log", {"type": "browser"}) or []
        except Failure:
            return []

    def stop(self):
        if self.session:
            try:
                self.command("DELETE", "", timeout=10)
            except (Failure, OSError):
                pass
            self.session = None


def decode_png(data):
    """Width, height and rows of (r, g, b) of an 8-bit RGB or RGBA PNG without interlacing."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure("the screenshot is not a PNG")
    position, idat, header = 8, b"", None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        position += 12 + length
    width, height, depth, color, _, _, interlace = header
    if depth != 8 or color not in (2, 6) or interlace:
        raise Failure(f"unexpected screenshot format (depth {depth}, colour type {color})")
    channels = 3 if color == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def difference(a, b):
    """Mean difference per channel (0..255) between two crops of the same size."""
    total = sum(abs(p[i] - q[i]) for p, q in zip(a, b) for i in range(3))
    return total / (3 * max(1, len(a)))


def check_drawn(image, what):
    _, _, rows = image
    colours = {pixel for row in rows for pixel in row}
    if len(colours) < 200:
        raise Failure(f"{what}: the screenshot has only {len(colours)} colours; the game is not drawn")


class Test:
    def __init__(self, site, shots):
        self.site = site
        self.shots = shots
        self.started = time.monotonic()
        self.deadline = self.started + OVERALL_SECONDS
        self.driver = None

    def step(self, what):
        print(f"browser test: {time.monotonic() - self.started:5.1f} s  {what}", flush=True)

    def wait_for(self, what, probe, seconds):
        end = min(self.deadline, time.monotonic() + seconds)
        while time.monotonic() < end:
            value = probe()
            if value:
                return value
            time.sleep(0.1)
        raise Failure(f"timed out waiting for {what}")

    def where(self, name):
        return self.driver.script("return window.quillbrook ? quillbrook.where(arguments[0]) : null;", name)

    def shown(self, path):
        return self.driver.script("return !!window.quillbrook && quillbrook.shown(arguments[0]);", path)

    def tap(self, name, seconds=15):
        """Waits until a tap reaches the named object, then taps its middle with a finger."""
        point = self.wait_for(f"{name} to be tappable", lambda: self.where(name), seconds)
        touch = {"x": point["x"], "y": point["y"], "radiusX": 4, "radiusY": 4, "force": 1, "id": 1}
        self.driver.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [touch]})
        time.sleep(0.08)
        self.driver.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        time.sleep(0.3)
        return point

    def tap_opens(self, name, opened, what):
        """Taps the named object once; the tap must open one of the named buttons (no second try).
        Returns the one that opened."""
        point = self.tap(name)
        names = [opened] if isinstance(opened, str) else opened
        try:
            return self.wait_for(f"{what} after tapping {name}",
                                 lambda: next((n for n in names if self.where(n)), None), 3)
        except Failure:
            raise Failure(f"the tap on {name} at {point['x']:.0f}, {point['y']:.0f} was dropped: "
                          f"{what} did not open") from None

    def kept_files(self):
        """How many files the service worker keeps for this page's build (0: not yet)."""
        return self.driver.script_async(
            "var done = arguments[arguments.length - 1];"
            "caches.open('quillbrook-' + quillbrook.build).then(function (c) { return c.keys(); })"
            ".then(function (k) { done(k.length); }, function () { done(0); });")

    def capture(self, x, y, width, height, scale):
        shot = self.driver.cdp("Page.captureScreenshot", {
            "format": "png", "clip": {"x": x, "y": y, "width": width, "height": height, "scale": scale}})
        return decode_png(base64.b64decode(shot["data"]))

    def shot(self, name, site, what):
        """Checks the whole screen is drawn (at a quarter of its size) and returns the pixels of
        the building's site; writes the screenshot when asked to."""
        if self.shots:
            with open(os.path.join(self.shots, name + ".png"), "wb") as f:
                f.write(self.driver.screenshot())
        check_drawn(self.capture(0, 0, VIEWPORT[0], VIEWPORT[1], 0.25), what)
        half = SITE_HALF_SIZE
        _, _, rows = self.capture(site["x"] - half, site["y"] - half, 2 * half, 2 * half, 1)
        return [pixel for row in rows for pixel in row]

    def press_key(self, key, code):
        for kind in ("keyDown", "keyUp"):
            self.driver.cdp("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": key,
                                                       "windowsVirtualKeyCode": code,
                                                       "nativeVirtualKeyCode": code})
            time.sleep(0.1)

    def set_hidden(self, hidden):
        self.driver.script("var hidden = arguments[0];"
                           "Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});"
                           "Object.defineProperty(document, 'visibilityState', {configurable: true,"
                           "  get: () => hidden ? 'hidden' : 'visible'});"
                           "document.dispatchEvent(new Event('visibilitychange'));", hidden)

    def building_there(self):
        return self.shown(f"{BUILDING}/Scaffolding") or any(
            self.shown(f"{BUILDING}/Model {tier}") for tier in range(1, 6))

    def first_frame(self, what):
        first = self.wait_for(f"the first frame ({what})",
                              lambda: self.driver.script("return window.quillbrook && quillbrook.firstFrameMs;"),
                              30)
        print(f"browser test: first frame {first / 1000:.2f} s after the page was asked for ({what})")
        return first

    def run(self, url):
        self.driver.open(url)
        first = self.first_frame("first visit")
        self.wait_for("the page to be kept for offline play", lambda: self.kept_files() >= KEPT_FILES, 30)
        downloaded = serve.Handler.bytes_sent
        print(f"browser test: the first visit downloaded {downloaded / 1048576:.2f} MB, offline copy included")
        if downloaded > FIRST_VISIT_BUDGET:
            raise Failure(f"the first visit downloaded {downloaded} bytes, over {FIRST_VISIT_BUDGET}")
        size = self.driver.script("var r = document.getElementById('canvas').getBoundingClientRect();"
                                  "return [r.width, r.height, window.innerWidth, window.innerHeight,"
                                  "document.scrollingElement.scrollHeight];")
        if abs(size[0] - size[2]) > 1 or abs(size[1] - size[3]) > 1 or size[4] > size[3] + 1:
            raise Failure(f"the canvas does not fill the phone's screen: {size}")

        # A new game asks about play statistics first; the player closes the question.
        self.tap(CONSENT_CLOSE, seconds=20)
        self.step("past the loading screen, the consent question closed")
        self.wait_for("the consent question to close", lambda: not self.shown("ConsentPanel"), 5)
        # Browsers hold sound back until the first touch; after it the game is heard.
        sound = self.driver.script("var sdl = Module.SDL2; return sdl && sdl.audioContext ? "
                                   "sdl.audioContext.state : 'no sound device';")
        if sound not in ("running", "no sound device"):
            raise Failure(f"the sound did not start after the first tap (it is {sound})")
        # Then the mayor tells the opening story; the player closes it (which pays its coins) with
        # the back key, Escape, as a phone's back button would.
        self.wait_for("the opening story", lambda: self.where(STORY_CLOSE), 10)
        self.press_key("Escape", 27)
        self.wait_for("the story to close on Escape", lambda: not self.shown("DialogPanel"), 5)
        self.step("the opening story closed with Escape")
        plot = self.wait_for(f"{BUILDING} to be tappable", lambda: self.where(BUILDING), 10)
        print(f"browser test: {BUILDING} is tapped at {plot['x']:.0f}, {plot['y']:.0f} (page pixels)")
        # The tap point is the middle of the standing building; the plot lies below it.
        site = {"x": plot["x"], "y": plot["y"] + 40}
        before = self.shot("1-town", site, "the town")

        self.tap_opens(BUILDING, BUILD_BUTTON, "its panel")
        self.tap(BUILD_BUTTON)
        self.step("the building's plot and its build button tapped")
        built_at = time.time() * 1000
        self.wait_for("the building to go up", self.building_there, 5)
        if self.where(PANEL_CLOSE):
            self.tap(PANEL_CLOSE)
        self.wait_for(f"{BUILDING} to be free of panels", lambda: self.where(BUILDING), 5)
        after = self.shot("2-building", site, "the town with the building")
        changed = difference(before, after)
        if changed < 8:
            raise Failure(f"the plot looks the same after building (difference {changed:.1f})")

        # The game saves on its own clock; the test waits until that save is in the browser's
        # storage, as a player closing the tab some seconds later would find it.
        saved = self.wait_for("a save after the building went up",
                              lambda: (self.driver.script("return quillbrook.fileTime('save.json');") or 0)
                              >= built_at and self.driver.script("return quillbrook.fileTime('save.json');"),
                              30)
        self.wait_for("the save to reach the browser's storage",
                      lambda: self.driver.script("return quillbrook.keptUpTo();") >= saved, 10)
        self.step("the game's own save is in the browser's storage")

        # The player switches away: the hidden page saves at once and keeps the save, and coming
        # back counts as regaining the focus. (Headless pages are never hidden by themselves, so
        # the page's visibility is stood in for, and its event raised.)
        self.set_hidden(True)
        hidden_save = self.driver.script("return quillbrook.fileTime('save.json');")
        if not hidden_save or hidden_save <= saved:
            raise Failure("hiding the page did not save the game")
        self.wait_for("the hidden page's save to reach the browser's storage",
                      lambda: self.driver.script("return quillbrook.keptUpTo();") >= hidden_save, 10)
        self.set_hidden(False)
        self.step("the hidden page saved and kept its save")

        self.driver.reload()
        self.step("reloaded")
        self.past_start_questions("after the reload")
        if not self.building_there():
            raise Failure("after the reload the building is gone: the save was not kept")
        again = self.shot("3-reloaded", site, "the town after the reload")
        self.step("the building is still there")
        # Scaffolding or the finished building, but not the empty plot.
        kept = difference(before, again)
        if kept < 8:
            raise Failure(f"after the reload the plot looks as before building (difference {kept:.1f})")
        # A drag of the finger over the town moves the camera, as a swipe.
        start = self.where(BUILDING)
        self.drag((VIEWPORT[0] / 2, VIEWPORT[1] * 0.45), (VIEWPORT[0] / 2, VIEWPORT[1] * 0.7))
        self.wait_for("the camera to follow the swipe", lambda: self.moved(start), 5)
        self.step("a swipe moved the camera")
        self.pick_up_new_build(url)
        self.play_offline()
        return first

    def past_start_questions(self, what):
        """After a start: the consent question and a story not yet recorded as told are closed."""
        self.first_frame(what)
        self.wait_for("the game to be past its loading screen",
                      lambda: self.where(BUILDING) or self.where(CONSENT_CLOSE), 20)
        if self.where(CONSENT_CLOSE):
            self.tap(CONSENT_CLOSE)
        if self.where(STORY_CLOSE):
            self.tap(STORY_CLOSE)
        self.wait_for(f"{BUILDING} to be free of panels", lambda: self.where(BUILDING), 5)

    def play_offline(self):
        """With the network cut, the kept page starts, finds its save and takes taps."""
        self.site.stop()
        self.revisit(self.site.url)
        self.past_start_questions("offline")
        if not self.building_there():
            raise Failure("offline the building is gone: the page did not find its save")
        close = self.tap_opens(BUILDING, [PANEL_CLOSE, UPGRADING_PANEL_CLOSE], "its panel")
        self.tap(close)
        self.step("offline the kept page started, kept its save and took taps")

    def revisit(self, url):
        """The player closes the page and opens it again later."""
        self.driver.open("about:blank")
        time.sleep(1)
        self.driver.open(url)

    def pick_up_new_build(self, url):
        """A new build on the server: the next visit installs it, the one after runs it."""
        old = self.driver.script("return quillbrook.build;")
        new = self.site.publish_new_build()
        self.revisit(url)
        self.first_frame("the visit after a new build")
        kept = lambda: self.driver.script_async("var done = arguments[arguments.length - 1];"
                                                "caches.keys().then(function (k) { done(k.join(',')); });")
        try:
            # The browser asks for a new service worker when it sees fit, within a minute or so.
            self.wait_for("the new build to replace the kept one", lambda: kept() == f"quillbrook-{new}", 90)
        except Failure:
            k = kept()
            self.driver.open("chrome://serviceworker-internals/")
            time.sleep(2)
            print(self.driver.script("return document.body.innerText;")[:3000])
            raise Failure(f"the new build {new} was not installed: the browser keeps {k}") from None
        self.revisit(url)
        self.first_frame("the visit after that")
        running = self.driver.script("return quillbrook.build;")
        if running != new:
            raise Failure(f"after the new build {new} the page still runs {running} (was {old})")
        self.step(f"the new build {new} replaced {old}")

    def moved(self, start):
        point = self.where(BUILDING)
        return point is None or abs(point["y"] - start["y"]) > 5 or abs(point["x"] - start["x"]) > 5

    def drag(self, start, end, steps=8):
        def touch(x, y):
            return [{"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1, "id": 1}]
        self.driver.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": touch(*start)})
        for step in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * step / steps
            y = start[1] + (end[1] - start[1]) * step / steps
            time.sleep(0.03)
            self.driver.cdp("Input.dispatchTouchEvent", {"type": "touchMove", "touchPoints": touch(x, y)})
        self.driver.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def main():
    parser = argparse.ArgumentParser(description="Plays the web build in a phone-sized Chromium.")
    parser.add_argument("folder", nargs="?", default=os.path.join(ROOT, "build", "web"))
    parser.add_argument("--shots", help="folder for the screenshots")
    parser.add_argument("--viewport", help="the phone's page size in points (default 390x844)")
    options = parser.parse_args()
    if options.viewport:
        global VIEWPORT
        width, height = options.viewport.lower().split("x")
        VIEWPORT = (int(width), int(height))
    if options.shots:
        os.makedirs(options.shots, exist_ok=True)
    for program in ("chromium", "chromedriver"):
        if not shutil.which(program):
            print(f"browser test: {program} is missing (tools/setup-debian.sh --browser installs it)",
                  file=sys.stderr)
            return 1

    os.environ["QB_SERVE_QUIET"] = os.environ.get("QB_SERVE_QUIET", "1")
    site = Site(options.folder)
    site.start()
    url = site.url
    profile = tempfile.mkdtemp(prefix="quillbrook-browser-")
    driver_port = free_port()
    driver_process = subprocess.Popen(["chromedriver", f"--port={driver_port}"], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
    test = Test(site, options.shots)
    started = time.monotonic()
    try:
        test.driver = Driver(driver_port)
        test.wait_for("the browser driver", lambda: _driver_ready(driver_port), 20)
        test.driver.start(profile)
        test.run(url)
        print(f"browser test: passed in {time.monotonic() - started:.0f} s (phone viewport "
              f"{VIEWPORT[0]} x {VIEWPORT[1]}, touch, the save kept across a reload, offline play, "
              f"a new build picked up)")
        return 0
    except (Failure, OSError, KeyError, TypeError) as error:
        print(f"browser test: FAILED: {error}", file=sys.stderr)
        if test.driver and test.driver.session and options.shots:
            with open(os.path.join(options.shots, "failure.png"), "wb") as shot:
                shot.write(test.driver.screenshot())
        if test.driver and test.driver.session:
            for entry in test.driver.console()[-20:]:
                print(f"  console: {entry.get('message', entry)}", file=sys.stderr)
        return 1
    finally:
        if test.driver:
            test.driver.stop()
        driver_process.terminate()
        try:
            driver_process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            driver_process.kill()
        site.remove()
        shutil.rmtree(profile, ignore_errors=True)


def _driver_ready(port):
    try:
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/status", timeout=2) as response:
            return json.loads(response.read()).get("value", {}).get("ready")
    except OSError:
        return False


if __name__ == "__main__":
    sys.exit(main())
