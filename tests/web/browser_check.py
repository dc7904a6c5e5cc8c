#!/usr/bin/env python3
"""The web build in a real browser: headless Chromium as a phone (360 x 640 CSS pixels, device
pixel ratio 3, touch), the page served from a local server. It waits for the title menu, taps
through the mode select into a level game with touch events, pops a group and checks the score
through the page's state hook (the same JSON as the desktop's `dump`), takes a screenshot,
reloads and checks the save survived, and fails on any console error or uncaught exception.
Then the board codes: today's daily board's code typed through the page's typing field (the one
a phone's keyboard types into) deals that board again; played to its end, "Copy result" puts the
share line on the browser's clipboard and Paste on the code-entry screen takes the code back out,
also when the clipboard's text changed outside the game.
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
DAILY_BUTTON = (148, 120)
CODE_BUTTON = (310, 120)
CODE_PASTE = (140, 330)
PAUSE = (416, 736)
PAUSE_LEAVE = (240, 470)
COPY_RESULT = (240, 226)
DAILY_OK = (375, 75)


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


def layer(state, kind):
    """The first node of that type in the scene, or None."""
    todo = [state.get("scene")]
    while todo:
        node = todo.pop()
        if node:
            if node.get("type") == kind:
                return node
            todo.extend(node.get("children", []))
    return None


def board_in_play(state):
    return state["state"].get("boardInPlay", {}).get("current")


def normalised(code):
    return code.replace("-", "").replace(" ", "").upper()


def typing_field(page):
    """Which element has the focus, where the page has scrolled and where the canvas sits."""
    return page.browser.evaluate(
        "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
        " return {focused: document.activeElement ? document.activeElement.id : '',"
        " scroll: [window.scrollX, window.scrollY, document.scrollingElement.scrollTop],"
        " canvas: [r.left, r.top, r.width, r.height], view: [window.innerWidth, window.innerHeight]}; })()")


def key(page, name, code, vk, text=None):
    """A key pressed and released on a real keyboard (CDP types into the focused element)."""
    down = {"type": "keyDown", "key": name, "code": code, "windowsVirtualKeyCode": vk}
    if text:
        down["text"] = text
    page.browser.send("Input.dispatchKeyEvent", **down)
    page.browser.send("Input.dispatchKeyEvent", type="keyUp", key=name, code=code, windowsVirtualKeyCode=vk)


def open_code_entry(page):
    page.tap(CODE_BUTTON, settle=0.5)
    state = page.wait_for("the code-entry screen", lambda s: (layer(s, "CodeEntryLayer") or {}).get("textInput"))
    field = typing_field(page)
    if field["focused"] != "starfold-typing":
        raise Failure(f"the code-entry screen listens but the focus is on {field['focused']!r}, "
                      "so a phone shows no keyboard")
    if any(field["scroll"]):
        raise Failure(f"focusing the typing field scrolled the page: {field['scroll']}")
    return state


def typed(page):
    return (layer(page.dump(), "CodeEntryLayer") or {}).get("typed")


def wait_typed(page, what, expected):
    page.wait_for(what, lambda s: (layer(s, "CodeEntryLayer") or {}).get("typed") == expected, timeout=5)


def type_a_code(page, code, shots):
    """The phone's keyboard (committed text) and a desktop keyboard (keys) typing one code."""
    head, tail = code[:-2], code[-2:]
    page.browser.send("Input.insertText", text=head.lower())
    wait_typed(page, "the phone keyboard's text", normalised(head))
    # A wrong letter from a real keyboard, taken back with Backspace, then the code's end.
    key(page, "q", "KeyQ", 81, "q")
    wait_typed(page, "a key's letter, typed once", normalised(head) + "Q")
    key(page, "Backspace", "Backspace", 8)
    wait_typed(page, "Backspace to erase it", normalised(head))
    for c in tail:
        key(page, c.lower(), "Key" + c if c.isalpha() else "Digit" + c, ord(c.upper()), c.lower())
    wait_typed(page, "the whole code", normalised(code))
    page.screenshot(os.path.join(shots, "web-code-entry.png"))
    # A phone keyboard takes the lower part of the screen: the whole game shrinks above it.
    page.browser.send("Emulation.setDeviceMetricsOverride", width=360, height=330, deviceScaleFactor=3, mobile=True)
    try:
        time.sleep(0.3)
        field = typing_field(page)
        left, top, width, height = field["canvas"]
        if top < 0 or top + height > field["view"][1] + 0.5 or abs(width / height - 480 / 800) > 0.01:
            raise Failure(f"with the keyboard up the canvas sits at {field['canvas']} in {field['view']}")
        if any(field["scroll"]) or field["focused"] != "starfold-typing":
            raise Failure(f"with the keyboard up: {field}")
        page.screenshot(os.path.join(shots, "web-code-entry-keyboard-up.png"))
    finally:
        page.browser.send("Emulation.setDeviceMetricsOverride", width=360, height=640, deviceScaleFactor=3,
                          mobile=True)
    time.sleep(0.3)
    # The keyboard going up and down leaves the typed code alone.
    if typed(page) != normalised(code):
        raise Failure(f"resizing changed the typed code to {typed(page)!r}")


def settled_groups(page):
    """The board's groups once nothing moves (the same board read twice, a moment apart)."""
    last = None
    for _ in range(40):
        state = page.dump()
        board = state["state"]["play"]["layer"].get("board") if state["state"].get("play") else None
        colours = board["colours"] if board else None
        if colours is not None and colours == last:
            return groups(colours)
        last = colours
        time.sleep(0.15)
    raise Failure("the board never settled")


def play_to_the_end(page):
    for _ in range(81):
        found = settled_groups(page)
        if not found:
            return
        page.tap(found[0][1], settle=0.1)
        page.tap(found[0][1], settle=0.3)
    raise Failure("the board never ran out of groups")


def clipboard_text(page):
    return page.browser.evaluate("navigator.clipboard.readText()")


def board_codes(page, shots):
    """Today's code typed by keyboard deals today's board; its result copied and pasted back."""
    page.tap(DAILY_BUTTON, settle=1.0)
    state = page.wait_for("today's board", lambda s: in_level_game(s) and board_in_play(s))
    daily = board_in_play(state)
    dealt = state["state"]["play"]["layer"]["board"]["colours"]
    page.tap(PAUSE, settle=0.4)
    page.tap(PAUSE_LEAVE, settle=1.0)
    page.wait_for("the title menu after leaving", at_title)

    open_code_entry(page)
    type_a_code(page, daily["code"], shots)
    key(page, "Enter", "Enter", 13)
    state = page.wait_for("the board of the code", lambda s: in_level_game(s) and (board_in_play(s) or {}).get("code")
                          == daily["code"] and layer(s, "CodeEntryLayer") is None)
    if board_in_play(state)["seed"] != daily["seed"] or board_in_play(state)["kind"] != daily["kind"]:
        raise Failure(f"the code {daily['code']} dealt {board_in_play(state)}, not {daily}")
    if state["state"]["play"]["layer"]["board"]["colours"] != dealt:
        raise Failure("the code dealt another starting board than today's")
    if typing_field(page)["focused"] == "starfold-typing":
        raise Failure("the typing field kept the focus after the field stopped listening")
    print(f"web: board code {daily['code']} typed through the page's field (phone text, keys, Backspace, Enter) "
          "dealt today's board again")

    play_to_the_end(page)
    state = page.wait_for("the daily result", lambda s: layer(s, "DailyBoardLayer") is not None, timeout=30)
    share = layer(state, "DailyBoardLayer")["shareLine"]
    page.tap(COPY_RESULT, settle=0.5)
    state = page.wait_for("the copied share line",
                          lambda s: s["state"].get("clipboard", {}).get("text") == share, timeout=5)
    if not state["state"]["clipboard"]["system"]:
        raise Failure("Copy result did not reach the browser's clipboard")
    if clipboard_text(page) != share:
        raise Failure(f"the browser's clipboard holds {clipboard_text(page)!r}, not {share!r}")
    page.tap(DAILY_OK, settle=1.0)
    page.wait_for("the title menu after the result", at_title)
    title = types_in(page.dump()["scene"])

    open_code_entry(page)
    page.tap(CODE_PASTE, settle=0.3)
    wait_typed(page, "Paste to take the code out of the share line", normalised(daily["code"]))
    # Text copied elsewhere: the browser reads it asynchronously, and it replaces what Paste took.
    other = "Starfold 2026-01-01 \u00b7 10 \u00b7 0 left \u00b7 k7m2-p9qx"
    page.browser.evaluate(f"navigator.clipboard.writeText({other!r})")
    page.tap(CODE_PASTE, settle=0.3)
    wait_typed(page, "Paste to bring the clipboard's new text", "K7M2P9QX")
    # Ctrl+V into the field pastes too (the browser hands the text over with the paste itself).
    page.browser.evaluate("navigator.clipboard.writeText('w3n4-h5j6')")
    page.browser.send("Input.dispatchKeyEvent", type="keyDown", key="v", code="KeyV", windowsVirtualKeyCode=86,
                      modifiers=2, commands=["paste"])
    page.browser.send("Input.dispatchKeyEvent", type="keyUp", key="v", code="KeyV", windowsVirtualKeyCode=86,
                      modifiers=2)
    wait_typed(page, "Ctrl+V to paste", "W3N4H5J6")
    # Escape in the field closes the screen; its release, after the field has gone, is no second
    # back key for the title menu.
    page.browser.send("Input.dispatchKeyEvent", type="keyDown", key="Escape", code="Escape", windowsVirtualKeyCode=27)
    page.wait_for("Escape to close the code entry", lambda s: layer(s, "CodeEntryLayer") is None, timeout=5)
    time.sleep(0.2)
    page.browser.send("Input.dispatchKeyEvent", type="keyUp", key="Escape", code="Escape", windowsVirtualKeyCode=27)
    time.sleep(0.5)
    if types_in(page.dump()["scene"]) != title:
        raise Failure("releasing Escape after the code entry closed opened something on the title menu")
    if typing_field(page)["focused"] == "starfold-typing":
        raise Failure("the typing field kept the focus after the code entry closed")
    print(f"web: Copy result put {share!r} on the browser's clipboard; Paste took the code back, "
          "and a text copied outside the game too; Ctrl+V pasted; Escape closed the field")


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
        # Copy result and Paste reach the real clipboard; a headless tab is never focused by itself.
        browser.send("Browser.grantPermissions", origin=url.rsplit("/", 1)[0],
                     permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        browser.send("Emulation.setFocusEmulationEnabled", enabled=True)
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
        page.reload()
        page.wait_for("the title menu for the board codes", at_title, timeout=60)
        time.sleep(1.0)
        if "DailyLandLayer" in types_in(page.dump()["scene"]):
            page.tap(CLAIM_DAILY)
        board_codes(page, shots)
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
