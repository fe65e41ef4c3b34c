#!/usr/bin/env python3
"""The web build in a real browser: Debian's chromium, headless, as a phone (360 x 640 at a
device pixel ratio of 3, touch), driven over the DevTools protocol.
  test_web.py BUNDLE_DIR DESKTOP_BINARY [--figures FILE] [--screenshots DIR]
BUNDLE_DIR is the test build's bundle (scripts/web --test-hook); DESKTOP_BINARY verifies the
replay recorded in the page. Prints each check; exits 1 at the first that fails."""
import argparse
import base64
import json
import os
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, new_profile  # noqa: E402
import menu_picture  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CSS_WIDTH, CSS_HEIGHT = 360, 640
ACTIVE = "downspire.module.ccall('downspire_test_active', 'number', ['string'], ['%s'])"


def check(condition, what):
    if not condition:
        print("FAIL: " + what, flush=True)
        raise SystemExit(1)
    print("ok: " + what, flush=True)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    def __init__(self, bundle, port):
        self.args = [sys.executable, os.path.join(HERE, "..", "serve.py"), "--port", str(port),
                     "--directory", bundle]
        self.port = port
        self.process = None

    def start(self):
        self.process = subprocess.Popen(self.args)
        deadline = time.time() + 10
        while time.time() < deadline:
            try:
                socket.create_connection(("127.0.0.1", self.port), 0.2).close()
                return
            except OSError:
                time.sleep(0.05)
        raise RuntimeError("the server did not start")

    def stop(self):
        if self.process:
            self.process.terminate()
            self.process.wait()
            self.process = None


class Game:
    """The page's game through its test hook."""

    def __init__(self, page):
        self.page = page

    def call(self, name, *args):
        js_args = ", ".join(json.dumps(a) for a in args)
        kinds = ", ".join("'string'" if isinstance(a, str) else "'number'" for a in args)
        return self.page.evaluate(
            "downspire.module.ccall(%s, 'number', [%s], [%s])" % (json.dumps(name), kinds, js_args))

    def store(self, key, default=-1):
        return self.call("downspire_test_store", key, default)

    def hero(self):
        return (self.call("downspire_test_hero_x"), self.call("downspire_test_hero_y"))

    def active(self, name):
        return self.call("downspire_test_active", name) == 1

    def button(self, name):
        """The CSS pixel at the middle of a named button (the canvas fills the 9:16 page)."""
        x = self.call("downspire_test_button_x", name)
        y = self.call("downspire_test_button_y", name)
        check(x >= 0 and y >= 0, "the page has a " + name)
        return (x * CSS_WIDTH, y * CSS_HEIGHT)

    def touch(self, name, hold=0.15):
        x, y = self.button(name)
        self.page.tap(x, y, hold)

    def settled(self):
        """Waits until every change handed to IndexedDB is written."""
        return self.page.evaluate("downspire.storage.settled()")


def open_game(browser, url):
    page = browser.new_page()
    page.navigate(url)
    page.wait_for("typeof downspire !== 'undefined' && downspire.firstPicture > 0", 60,
                  "the first picture")
    page.pump(0.5)
    return page, Game(page)


def console_errors(page):
    return [t for level, t in page.console if level == "error"] + page.exceptions


def game_errors(page):
    return [t for level, t in page.console if t.startswith("error: ")]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bundle")
    parser.add_argument("desktop")
    parser.add_argument("--figures")
    parser.add_argument("--screenshots")
    args = parser.parse_args()

    server = Server(args.bundle, free_port())
    server.start()
    profile = new_profile()
    browser = None
    figures = {}
    try:
        url = "http://127.0.0.1:%d/?args=--seed%%207" % server.port
        browser = Browser(profile)
        page, game = open_game(browser, url)
        figures["first_picture_ms"] = round(page.evaluate("downspire.firstPicture"))
        check(not console_errors(page), "the page loads with no console error %s"
              % console_errors(page))
        check(not game_errors(page), "the game logs no error %s" % game_errors(page))
        page.pump(1.5)
        menu = page.screenshot()
        if args.screenshots:
            menu.save(os.path.join(args.screenshots, "web_main_menu.png"))
        problems = menu_picture.check_main_menu(menu)
        check(not problems, "the main menu is drawn at 1080 x 1920 %s" % problems)
        work = page.evaluate("downspire.pictureWork.slice(-300)")
        figures["menu_work_ms_mean"] = round(statistics.mean(work), 2)
        figures["menu_work_ms_p95"] = round(sorted(work)[int(len(work) * 0.95)], 2)

        energy = game.store("Currency Energy", 50)  # a new store shows 50
        check(energy >= 5, "a new store has energy for a run (%d)" % energy)
        game.touch("RestartButton")
        page.wait_for(ACTIVE % "RightJumpButton", 10, "the run's move buttons")
        game.settled()
        check(game.store("Currency Energy") == energy - 5, "a touch on PLAY starts a run")
        page.pump(2.0)  # the hero lands on floor 1
        x0, y0 = game.hero()
        game.touch("RightJumpButton")
        page.pump(0.6)
        x1, _ = game.hero()
        check(x1 > x0 + 0.2, "a touch on the right jump moves the hero right (%.2f -> %.2f)"
              % (x0, x1))
        game.touch("LeftJumpButton")
        page.pump(0.6)
        x2, _ = game.hero()
        check(x2 < x1 - 0.2, "a touch on the left jump moves him left (%.2f -> %.2f)" % (x1, x2))
        # A jump and a blink with two fingers at once.
        page.pump(1.0)
        xa, _ = game.hero()
        jump, blink = game.button("RightJumpButton"), game.button("RightBlinkButton")
        page.touch([(1, jump), (2, blink)], "touchStart")
        page.pump(0.15)
        page.touch([], "touchEnd")
        page.pump(0.6)
        xb, _ = game.hero()
        check(xb > xa + 0.2, "two fingers on jump and blink move him (%.2f -> %.2f)" % (xa, xb))
        if args.screenshots:
            page.screenshot().save(os.path.join(args.screenshots, "web_run.png"))

        page.key("Escape", "Escape", 27)
        page.pump(0.3)
        check(game.active("pauseMenu"), "Escape pauses the run")
        game.touch("ContinueButton")
        page.pump(0.3)
        check(not game.active("pauseMenu"), "CONTINUE goes on")
        page.evaluate("Object.defineProperty(document, 'hidden', {value: true, configurable: true});"
                      "document.dispatchEvent(new Event('visibilitychange'))")
        page.pump(0.3)
        check(game.active("pauseMenu"), "the page losing visibility pauses the run")
        page.evaluate("delete document.hidden; true")

        # End the run from the pause menu and bank it on the end-of-run menu: its replay is kept.
        game.touch("EndGameButton")
        page.wait_for(ACTIVE % "EndGameMenuHomeButton", 10, "the end-of-run menu")
        game.touch("EndGameMenuHomeButton")
        page.pump(1.0)
        game.settled()
        replays = page.evaluate("downspire.module.FS.readdir('/data/replays')"
                                ".filter(f => f.startsWith('run-'))")
        check(replays, "the run was recorded as a replay in the page")
        replay = bytes(page.evaluate(
            "Array.from(downspire.module.FS.readFile('/data/replays/' + %s))"
            % json.dumps(sorted(replays)[-1])))

        # Deep in the tower, for the frame figures (a run the test hook carries down).
        game.touch("RestartButton")
        page.wait_for(ACTIVE % "RightJumpButton", 10, "the second run")
        page.pump(1.0)
        game.call("downspire_test_descend", 205)
        page.pump(3.0)
        work = page.evaluate("downspire.pictureWork.slice(-120)")
        figures["floor205_work_ms_mean"] = round(statistics.mean(work), 2)
        figures["floor205_work_ms_p95"] = round(sorted(work)[int(len(work) * 0.95)], 2)
        if args.screenshots:
            page.screenshot().save(os.path.join(args.screenshots, "web_floor205.png"))
        game.settled()
        banked = {key: game.store(key) for key in
                  ("Currency Energy", "Currency Coins", "Currency Crystal", "High Score",
                   "Best Floor")}
        print("kept: %s" % banked, flush=True)
        check(banked["Currency Energy"] == energy - 10, "each run cost 5 energy")

        page.reload()
        page.wait_for("typeof downspire !== 'undefined' && downspire.firstPicture > 0", 60)
        page.pump(0.5)
        after = {key: game.store(key) for key in banked}
        check(after == banked, "the balances are there after a reload %s" % after)
        kept_replays = page.evaluate("downspire.module.FS.readdir('/data/replays')")
        check(sorted(replays)[-1] in kept_replays and "best.replay" in kept_replays,
              "and so are the replays %s" % kept_replays)
        page.pump(1.0)
        check(page.evaluate("navigator.serviceWorker.controller !== null"),
              "the service worker serves the page")
        page.close()
        browser.close()

        browser = Browser(profile)
        page, game = open_game(browser, url)
        after = {key: game.store(key) for key in banked}
        check(after == banked, "and after the browser is closed and started again %s" % after)

        # Two tabs on one origin: the second does not start.
        second = browser.new_page()
        second.navigate(url)
        second.pump(3.0)
        check(second.evaluate("document.getElementById('message').textContent")
              .startswith("Downspire is already open in another tab"),
              "a second tab is refused with a message")
        check(not second.evaluate("downspire.firstPicture"), "and does not start the game")
        second.close()

        # A batch cut off by the browser's death is all or nothing: the hook writes one change
        # of many keys, and the browser is killed after it, a little later each time, while
        # its transaction may still be on its way.
        keys = 40
        page.close()
        page, game = open_game(browser, url)
        kept = {-1}
        for attempt, delay in enumerate((0.0, 0.01, 0.03, 0.1), start=1):
            game.call("downspire_test_batch", keys, attempt)
            time.sleep(delay)
            browser.kill()
            browser = Browser(profile)
            page, game = open_game(browser, url)
            values = {game.store("Test Batch %d" % i) for i in range(keys)}
            check(values in (kept, {attempt}), "a batch cut off by a killed browser after %d ms "
                  "is all or nothing (%s, before %s)" % (delay * 1000, sorted(values), kept))
            check(not game_errors(page), "and the store opens undamaged %s" % game_errors(page))
            kept = values
        page.close()
        browser.close()

        # Offline: the server is gone, the service worker starts the game.
        server.stop()
        browser = Browser(profile)
        page, game = open_game(browser, url)
        check(not console_errors(page), "a second start with the network cut works %s"
              % console_errors(page))
        page.close()
        browser.close()
        browser = None

        # A browser that keeps nothing for the page (as a private window may): one banner, one
        # log line, and play goes on.
        server.start()
        refused = new_profile()
        try:
            browser = Browser(refused)
            page = browser.new_page()
            page.call("Page.addScriptToEvaluateOnNewDocument",
                      source="Object.defineProperty(window, 'indexedDB', {value: undefined})")
            page.navigate(url)
            page.wait_for("typeof downspire !== 'undefined' && downspire.firstPicture > 0", 60)
            page.pump(0.5)
            game = Game(page)
            lines = [t for t in game_errors(page) if "will not be saved" in t]
            check(len(lines) == 1 and "keeps no data" in lines[0],
                  "storage refused is said in one log line %s" % lines)
            check(game.call("downspire_test_not_saved_banner") == 1,
                  "and in one banner over the screen")
            if args.screenshots:
                page.screenshot().save(os.path.join(args.screenshots, "web_not_saved.png"))
            game.touch("RestartButton")
            page.wait_for(ACTIVE % "RightJumpButton", 10, "a run without saving")
            check(not console_errors(page), "and the game plays on %s" % console_errors(page))
            browser.close()
            browser = None
        finally:
            shutil.rmtree(refused, ignore_errors=True)

        with tempfile.TemporaryDirectory() as work_dir:
            path = os.path.join(work_dir, "web.replay")
            with open(path, "wb") as f:
                f.write(replay)
            result = subprocess.run([args.desktop, "replay", "--verify", path],
                                    capture_output=True, text=True)
            print(result.stdout.strip(), result.stderr.strip(), flush=True)
            check(result.returncode == 0, "the replay recorded in the page verifies on the desktop")
    finally:
        if browser:
            browser.kill()
        server.stop()
        shutil.rmtree(profile, ignore_errors=True)
    print("figures: " + json.dumps(figures), flush=True)
    if args.figures:
        with open(args.figures, "w") as f:
            json.dump(figures, f, indent=1)


if __name__ == "__main__":
    main()
