"""Debian's chromium, headless, driven over the DevTools protocol (python3-websocket): a page
with a phone's screen (360 x 640 CSS pixels at a device pixel ratio of 3, touch), its console
and exceptions collected, touches, keys and screenshots."""
import base64
import io
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket
from PIL import Image

PHONE = {"width": 360, "height": 640, "deviceScaleFactor": 3, "mobile": True}


def chromium_path():
    path = os.environ.get("DOWNSPIRE_CHROMIUM") or shutil.which("chromium")
    if not path:
        raise SystemExit("test-web: no chromium on PATH (Debian's package chromium)")
    return path


class Browser:
    """One chromium process on a profile directory that outlives it (restarts keep it)."""

    def __init__(self, profile):
        self.profile = profile
        args = [chromium_path(), "--headless=new", "--disable-gpu", "--disable-quic",
                "--no-first-run", "--no-default-browser-check",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--use-gl=swiftshader", "--enable-unsafe-swiftshader",
                "--autoplay-policy=user-gesture-required",
                "--remote-debugging-port=0", "--user-data-dir=" + profile, "about:blank"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        port_file = os.path.join(profile, "DevToolsActivePort")
        if os.path.exists(port_file):
            os.remove(port_file)  # the last start's
        self.log = open(os.path.join(profile, "chromium.log"), "ab")
        self.process = subprocess.Popen(args, stdout=self.log, stderr=self.log)
        deadline = time.time() + 30
        while time.time() < deadline:
            if os.path.exists(port_file):
                lines = open(port_file).read().split()
                if len(lines) >= 2:
                    self.port = int(lines[0])
                    return
            time.sleep(0.05)
        raise RuntimeError("chromium did not start")

    def new_page(self):
        request = urllib.request.Request(
            "http://127.0.0.1:%d/json/new?about:blank" % self.port, method="PUT")
        target = json.load(urllib.request.urlopen(request))
        return Page(target["webSocketDebuggerUrl"], target["id"], self)

    def close_target(self, target_id):
        urllib.request.urlopen("http://127.0.0.1:%d/json/close/%s" % (self.port, target_id))

    def close(self):
        """As a player quits the browser: the process ends (the profile stays)."""
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()

    def kill(self):
        self.process.kill()
        self.process.wait()
        self.log.close()


class Page:
    def __init__(self, url, target_id, browser):
        self.browser = browser
        self.target_id = target_id
        self.ws = websocket.create_connection(url, timeout=60, suppress_origin=True)
        self.next_id = 0
        self.console = []     # (level, text)
        self.exceptions = []  # texts
        self.call("Runtime.enable")
        self.call("Log.enable")
        self.call("Page.enable")
        self.call("Emulation.setDeviceMetricsOverride", **PHONE)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def _event(self, message):
        method = message.get("method")
        params = message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
            self.console.append((params["type"], text))
        elif method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.exceptions.append(details.get("exception", {}).get("description") or
                                   details.get("text"))
        elif method == "Log.entryAdded":
            entry = params["entry"]
            if entry["level"] == "error":
                self.console.append(("error", entry.get("text", "") + " " + entry.get("url", "")))

    def call(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.ws.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == ident:
                if "error" in message:
                    raise RuntimeError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self._event(message)

    def pump(self, seconds):
        """Lets the page run, collecting its console, for `seconds`."""
        deadline = time.time() + seconds
        while True:
            left = deadline - time.time()
            if left <= 0:
                return
            self.ws.settimeout(left)
            try:
                self._event(json.loads(self.ws.recv()))
            except websocket.WebSocketTimeoutException:
                pass
            finally:
                self.ws.settimeout(60)

    def evaluate(self, expression, wait=True):
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=wait,
                           returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30, what=None):
        deadline = time.time() + timeout
        while time.time() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError as error:
                # A page that is still navigating (a reload under way) has no context to ask
                # yet: ask again once it has one.
                if "navigated or closed" not in str(error) and \
                        "Cannot find context" not in str(error):
                    raise
                value = None
            if value:
                return value
            self.pump(0.1)
        raise AssertionError("timed out waiting for " + (what or expression))

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def reload(self):
        self.call("Page.reload", ignoreCache=False)

    def screenshot(self):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def touch(self, points, kind):
        self.call("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": i} for i, (x, y) in points])

    def tap(self, x, y, hold=0.1):
        self.touch([(1, (x, y))], "touchStart")
        self.pump(hold)
        self.touch([], "touchEnd")

    def key(self, key, code, key_code):
        for kind in ("keyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                      windowsVirtualKeyCode=key_code, nativeVirtualKeyCode=key_code)
            self.pump(0.05)

    def close(self):
        self.ws.close()
        self.browser.close_target(self.target_id)


def new_profile():
    return tempfile.mkdtemp(prefix="downspire-chromium-")
