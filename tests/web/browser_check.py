#!/usr/bin/env python3
"""The web build in a real browser: headless Chromium as a phone (360 x 640 CSS pixels, device
pixel ratio 3, touch), the page served from a local server. It waits for the title menu, taps
through the mode select into a level game with touch events, pops a group and checks the score
through the page's state hook (the same JSON as the desktop's `dump`), takes a screenshot,
reloads and checks the save survived, and fails on any console error or uncaught exception.
Prints the bytes the page transferred and the time to the interactive title menu (figures only).

Usage: browser_check.py BUILD_WEB_DIR [--shots DIR]"""

import argparse
import base64
import functools
import gzip
import http.server
import os
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser  # noqa: E402

DESIGN_H = 800
# Taps in design units (origin lower left), the same points the headless demo script uses.
CLAIM_DAILY = (140, 60)
TITLE_START = (240, 300)
MODE_LEVEL = (240, 400)
LEVEL_START_GO = (150, 330)


class Failure(Exception):
    pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass

    def handle(self):
        # A reload drops the old page's downloads midway; that is not a server fault.
        try:
            super().handle()
        except (ConnectionResetError, BrokenPipeError):
            pass


def types_in(node, found=None):
    found = set() if found is None else found
    if node:
        found.add(node.get("type"))
        for child in node.get("children", []):
            types_in(child, found)
    return found


class PhonePage:
    def __init__(self, browser, url):
        self.browser = browser
        self.url = url
        self.problems = []
        self.transferred = 0
        # Console errors a step provokes on purpose (text fragments), each allowed once.
        self.expected_errors = []

    def setup(self):
        b = self.browser
        for domain in ("Runtime", "Log", "Network", "Page"):
            b.send(f"{domain}.enable")
        b.send("Network.setCacheDisabled", cacheDisabled=True)
        b.send("Emulation.setDeviceMetricsOverride", width=360, height=640, deviceScaleFactor=3, mobile=True)
        b.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def collect(self):
        """Reads the events so far: console errors, uncaught exceptions, bytes received."""
        self.browser.drain()
        for event in self.browser.events:
            method, params = event["method"], event.get("params", {})
            if method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
                expected = next((e for e in self.expected_errors if e in text), None)
                if expected is not None:
                    self.expected_errors.remove(expected)
                else:
                    self.problems.append("console error: " + text)
            elif method == "Runtime.exceptionThrown":
                details = params.get("exceptionDetails", {})
                text = details.get("exception", {}).get("description") or details.get("text")
                self.problems.append("uncaught exception: " + str(text))
            elif method == "Log.entryAdded" and params.get("entry", {}).get("level") == "error":
                self.problems.append("browser error: " + params["entry"].get("text", ""))
            elif method == "Network.loadingFinished":
                self.transferred += int(params.get("encodedDataLength", 0))
            elif method == "Network.loadingFailed":
                self.problems.append("load failed: " + params.get("errorText", ""))
        self.browser.events.clear()
        if self.problems:
            raise Failure("\n".join(self.problems))

    def dump(self):
        try:
            return self.browser.evaluate("window.starfold && starfold.launched() ? starfold.dump() : null")
        except RuntimeError as error:
            # Asked while a reload replaces the page: not there yet.
            if "navigated" in str(error) or "context" in str(error):
                return None
            raise

    def wait_for(self, what, test, timeout=20.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            self.collect()
            state = self.dump()
            if state is not None and test(state):
                return state
            time.sleep(0.05)
        raise Failure(f"timed out waiting for {what}")

    def design_to_css(self, x, y):
        view = self.browser.evaluate(
            "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
            " return Object.assign(starfold.view(), {left: r.left, top: r.top}); })()")
        return (view["left"] + view["offsetX"] + x * view["scale"],
                view["top"] + view["offsetY"] + (DESIGN_H - y) * view["scale"])

    def tap(self, point, settle=0.35):
        x, y = self.design_to_css(*point)
        self.browser.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y, "id": 1}])
        time.sleep(0.05)
        self.browser.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        time.sleep(settle)

    def reload(self):
        """Reloads and returns once the new document runs (the old one answers until then)."""
        self.browser.evaluate("window.starfoldOldPage = true")
        self.browser.send("Page.reload", ignoreCache=True)
        deadline = time.time() + 30
        while time.time() < deadline:
            try:
                if self.browser.evaluate("window.starfoldOldPage !== true"):
                    return
            except RuntimeError:
                pass  # between the two documents
            time.sleep(0.05)
        raise Failure("the page did not reload")

    def screenshot(self, path):
        shot = self.browser.send("Page.captureScreenshot", format="png")
        with open(path, "wb") as f:
            f.write(base64.b64decode(shot["data"]))


def at_title(state):
    scene = state.get("scene") or {}
    return scene.get("type") == "MainMenuScene" and "MenuLayer" in types_in(scene)


def in_level_game(state):
    play = state.get("state", {}).get("play", {})
    board = play.get("layer", {}).get("board")
    return (state.get("scene") or {}).get("type") == "GameScene" and board is not None and not play["layer"].get("intro")


def find_group(colours):
    """A cell of a group of two or more same-coloured neighbours, as a design point."""
    for i, row in enumerate(colours):
        for j, c in enumerate(row):
            if c < 0:
                continue
            if (j + 1 < len(row) and row[j + 1] == c) or (i + 1 < len(colours) and colours[i + 1][j] == c):
                return (39 + 50 * j, 590 - 50 * i)
    raise Failure("no group of two on the board")


def groups(colours):
    """Every group of two or more: (size, a cell of it as a design point)."""
    seen, found = set(), []
    for i, row in enumerate(colours):
        for j, c in enumerate(row):
            if c < 0 or (i, j) in seen:
                continue
            todo, size = [(i, j)], 0
            seen.add((i, j))
            while todo:
                a, b = todo.pop()
                size += 1
                for n in ((a + 1, b), (a - 1, b), (a, b + 1), (a, b - 1)):
                    if 0 <= n[0] < len(colours) and 0 <= n[1] < len(row) and n not in seen \
                            and colours[n[0]][n[1]] == c:
                        seen.add(n)
                        todo.append(n)
            if size >= 2:
                found.append((size, (39 + 50 * j, 590 - 50 * i)))
    return found


def second_finger_is_ignored(page, state):
    """A finger on one group, a second on a group of another size: only the first one counts."""
    by_size = {}
    for size, point in groups(state["state"]["play"]["layer"]["board"]["colours"]):
        by_size.setdefault(size, point)
    if len(by_size) < 2:
        return  # every group the same size: the check cannot tell the fingers apart
    (first_size, first), (_, second) = sorted(by_size.items())[:2]
    a = page.design_to_css(*first)
    b = page.design_to_css(*second)
    send = page.browser.send
    send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": a[0], "y": a[1], "id": 1}])
    send("Input.dispatchTouchEvent", type="touchStart",
         touchPoints=[{"x": a[0], "y": a[1], "id": 1}, {"x": b[0], "y": b[1], "id": 2}])
    send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[{"x": a[0], "y": a[1], "id": 1}])
    send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
    state = page.wait_for("a highlighted group", lambda s: s["state"]["play"]["layer"]["board"]["highlighted"] > 0,
                          timeout=5)
    lit = state["state"]["play"]["layer"]["board"]["highlighted"]
    if lit != first_size:
        raise Failure(f"two fingers: {lit} pieces lit, but the first finger's group has {first_size}")


def set_tab_hidden(page, hidden):
    """What the browser does when the player switches tabs (headless tabs never really hide)."""
    page.browser.evaluate(
        f"Object.defineProperty(document, 'hidden', {{configurable: true, get: () => {str(hidden).lower()}}});"
        f"Object.defineProperty(document, 'visibilityState', {{configurable: true,"
        f" get: () => '{'hidden' if hidden else 'visible'}'}});"
        "document.dispatchEvent(new Event('visibilitychange'))")


def hidden_tab_pauses(page):
    """A hidden tab is the background: game time stops at once and runs again when shown."""
    set_tab_hidden(page, True)
    frozen = page.dump()["gameTime"]
    time.sleep(0.5)
    if page.dump()["gameTime"] != frozen:
        raise Failure("game time ran on in a hidden tab")
    set_tab_hidden(page, False)
    page.wait_for("game time to run again", lambda s: s["gameTime"] > frozen, timeout=5)


def record(state):
    saved = state["state"]["player"]["saved"]
    # Diamonds too: the daily reward just changed them, so they show a write that reached the disk.
    return {"playerName": saved.get("playerName"), "coin": saved.get("coin"), "diamond": saved.get("diamond")}


def wait_saved(page):
    deadline = time.time() + 10
    while time.time() < deadline:
        storage = page.browser.evaluate("starfold.storage()")
        if storage and storage["ready"] and not storage["syncing"] and storage["synced"] > 0:
            return
        time.sleep(0.05)
    raise Failure("the save never reached IndexedDB")


def data_files(page):
    return page.browser.evaluate("FS.readdir('/data').filter(n => n !== '.' && n !== '..')")


def damaged_save(page):
    """A stored save that does not parse is set aside (kept in IndexedDB) and the game starts fresh."""
    torn = "<save><int key="
    wait_saved(page)  # a sync still running could store the old file over the torn one
    page.browser.evaluate(f"FS.writeFile('/data/save.xml', {torn!r}); new Promise(done => FS.syncfs(false, done))")
    page.expected_errors.append("is damaged")
    page.reload()
    page.wait_for("the title menu after a damaged save", at_title, timeout=60)
    wait_saved(page)
    page.collect()
    if page.expected_errors:
        raise Failure("a damaged save was read without a word on stderr")
    copies = [n for n in data_files(page) if n.startswith("save.xml.damaged-")]
    if len(copies) != 1:
        raise Failure(f"expected one set-aside copy of the damaged save, found {data_files(page)}")
    kept = page.browser.evaluate(f"FS.readFile('/data/{copies[0]}', {{encoding: 'utf8'}})")
    if kept != torn:
        raise Failure(f"the set-aside copy holds {kept!r}, not the damaged bytes")
    # The set-aside copy and the fresh save are in IndexedDB, not only in the page's memory.
    page.reload()
    page.wait_for("the title menu after the fresh start", at_title, timeout=60)
    files = data_files(page)
    if copies[0] not in files or "save.xml" not in files:
        raise Failure(f"after another reload the data folder holds {files}")


def without_webgl(url):
    """A browser without WebGL gets one line saying so instead of a blank page."""
    browser = Browser(extra_flags=["--disable-3d-apis"])
    try:
        browser.send("Page.navigate", url=url)
        deadline = time.time() + 20
        while time.time() < deadline:
            line = browser.evaluate("(() => { const p = document.getElementById('problem');"
                                    " return p && p.style.display === 'block' ? p.textContent : ''; })()")
            if line:
                if "WebGL" not in line:
                    raise Failure(f"without WebGL the page says {line!r}")
                return line
            time.sleep(0.1)
        raise Failure("without WebGL the page said nothing")
    finally:
        browser.close()


def run(build_dir, shots):
    server = serve(build_dir)
    url = f"http://127.0.0.1:{server.server_address[1]}/starfold.html"
    browser = Browser()
    try:
        page = PhonePage(browser, url)
        page.setup()
        start = time.time()
        browser.send("Page.navigate", url=url)
        state = page.wait_for("the title menu", at_title, timeout=60)
        interactive = time.time() - start
        # A first visit of the day opens the daily reward over the title a moment later.
        time.sleep(1.0)
        if "DailyLandLayer" in types_in(page.dump()["scene"]):
            page.tap(CLAIM_DAILY)
        page.collect()
        transferred = page.transferred
        page.tap(TITLE_START, settle=0.8)
        page.wait_for("the mode select", lambda s: "SingleModelLayer" in types_in(s.get("scene")))
        page.tap(MODE_LEVEL)
        page.tap(LEVEL_START_GO)
        state = page.wait_for("a level game", in_level_game)
        before = state["state"]["player"]["levelScore"]
        group = find_group(state["state"]["play"]["layer"]["board"]["colours"])
        page.tap(group, settle=0.15)  # highlight
        page.tap(group, settle=0.8)   # pop
        state = page.wait_for("the score to change",
                              lambda s: s["state"]["player"]["levelScore"] != before, timeout=5)
        after = state["state"]["player"]["levelScore"]
        hidden_tab_pauses(page)
        # Let the pieces fall, then try two fingers at once.
        time.sleep(0.8)
        second_finger_is_ignored(page, page.dump())
        os.makedirs(shots, exist_ok=True)
        shot = os.path.join(shots, "web-level-game.png")
        page.screenshot(shot)
        kept = record(state)
        wait_saved(page)

        page.reload()
        state = page.wait_for("the title menu after a reload", at_title, timeout=60)
        again = record(state)
        if again != kept:
            raise Failure(f"the save did not survive a reload: before {kept}, after {again}")
        # Escape is the back key: at the title it opens the exit prompt.
        before_back = types_in(page.dump()["scene"])
        page.browser.send("Input.dispatchKeyEvent", type="keyDown", key="Escape", code="Escape",
                          windowsVirtualKeyCode=27)
        page.browser.send("Input.dispatchKeyEvent", type="keyUp", key="Escape", code="Escape",
                          windowsVirtualKeyCode=27)
        page.wait_for("the back key's prompt", lambda s: types_in(s["scene"]) != before_back, timeout=5)
        page.collect()
        damaged_save(page)
        # The phone's back gesture (a history step back) is the back key too; the page stays.
        before_back = types_in(page.dump()["scene"])
        page.browser.evaluate("history.back()")
        page.wait_for("the back gesture's prompt", lambda s: types_in(s["scene"]) != before_back, timeout=5)
        page.collect()
        print(f"web: level game by touch, score {before} -> {after}; save kept across a reload: {kept}")
        print("web: with two fingers down only the first one played; a hidden tab paused the game")
        print("web: Escape and the back gesture opened the back key's prompt; "
              "a damaged stored save was set aside and kept")
        print(f"web: without WebGL the page says: {without_webgl(url)}")
        print(f"web: screenshot {shot}")
        packed = sum(len(gzip.compress(open(os.path.join(build_dir, name), "rb").read(), 9))
                     for name in ("starfold.html", "starfold.js", "starfold.wasm", "starfold.data"))
        print(f"web: transferred {transferred} bytes ({transferred / 1e6:.2f} MB uncompressed from the local "
              f"server; {packed / 1e6:.2f} MB gzip-compressed; target <= 8 MB)")
        print(f"web: interactive title menu {interactive:.2f} s after navigation (target <= 3 s)")
        return 0
    finally:
        browser.close()
        server.shutdown()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build_dir")
    parser.add_argument("--shots", default=None)
    args = parser.parse_args()
    shots = args.shots or os.path.join(args.build_dir, "shots")
    try:
        return run(args.build_dir, shots)
    except (Failure, RuntimeError, TimeoutError, ConnectionError) as failure:
        print(f"web: FAILED: {failure}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
