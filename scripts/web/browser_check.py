#!/usr/bin/env python3
"""Plays the web build's page in Debian's headless Chromium (WebGL 2 on SwiftShader) at a phone's
viewport, 412x915 CSS pixels at 2x density, driven over the DevTools protocol:

  1. a fresh profile: the consent question shows, and a trusted touch answers "I agree";
  2. a touch on Play reaches the play view;
  3. a reload keeps the answer: the menu shows without the question.

It fails with what it saw when a step does not happen, and writes a screenshot of each step to
OUT_DIR. Without WebGL 2 (--disable-webgl) the page must show its message instead of the game.

Usage: browser_check.py SITE_DIR OUT_DIR
"""
import base64
import functools
import http.server
import pathlib
import shutil
import sys
import threading
import time
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from devtools import DevTools, start_chromium  # noqa: E402

# Where the popup's and the menu's buttons are at this viewport, in CSS pixels.
AGREE = (206, 549)
PLAY = (206, 686)
PLAY_EDGE = (300, 686)  # yellow; the button's middle holds its black label
KNOB = (99, 792)  # the play view's joystick knob, light grey


def green(colour):
    red, green_, blue = colour
    return green_ > red + 60 and green_ > blue + 40


def yellow(colour):
    red, green_, blue = colour
    return red > 150 and green_ > 100 and blue < 90


def serve(site):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=str(site))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Page:
    def __init__(self, devtools, out):
        self.devtools = devtools
        self.out = out
        self.seen = 0
        devtools.call("Runtime.enable")
        devtools.call("Page.enable")
        devtools.call("Emulation.setDeviceMetricsOverride", width=412, height=915, deviceScaleFactor=2, mobile=True)
        devtools.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def log(self):
        lines = []
        for event in self.devtools.events:
            if event.get("method") == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(arg.get("value", arg.get("description", ""))) for arg in event["params"]["args"]))
            elif event.get("method") == "Runtime.exceptionThrown":
                details = event["params"]["exceptionDetails"]
                lines.append("exception: " + details.get("exception", {}).get("description", details.get("text", "")))
        return lines

    def wait_for(self, text, seconds):
        """Waits for a log line holding `text` after the ones already waited for."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            self.devtools.pump(0.5)
            lines = self.log()
            for index in range(self.seen, len(lines)):
                if text in lines[index]:
                    self.seen = index + 1
                    return
        self.screenshot(self.out / "web-failed.png")
        raise AssertionError(f"no log line with {text!r} within {seconds} s (the screen is in "
                             f"{self.out / 'web-failed.png'}); the page logged:\n  " +
                             "\n  ".join(self.log()[-25:]))

    def touch(self, point):
        # Input.dispatchTouchEvent makes trusted events, as a finger on the screen does.
        x, y = point
        self.devtools.call("Input.dispatchTouchEvent", type="touchStart",
                           touchPoints=[{"x": x, "y": y, "id": 1}])
        self.devtools.pump(0.15)
        self.devtools.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def screenshot(self, path):
        shot = self.devtools.call("Page.captureScreenshot", format="png")
        pathlib.Path(path).write_bytes(base64.b64decode(shot["data"]))

    def pixel(self, point):
        """The colour at a CSS point, read from a one-pixel screenshot."""
        x, y = point
        shot = self.devtools.call("Page.captureScreenshot", format="png",
                                  clip={"x": x, "y": y, "width": 1, "height": 1, "scale": 1})
        data = base64.b64decode(shot["data"])
        chunks, at = b"", 8
        while at < len(data):
            length = int.from_bytes(data[at:at + 4], "big")
            kind = data[at + 4:at + 8]
            if kind == b"IDAT":
                chunks += data[at + 8:at + 8 + length]
            at += 12 + length
        # The first pixel of the first row reads the same under every PNG filter.
        raw = zlib.decompress(chunks)
        return raw[1], raw[2], raw[3]

    def wait_for_colour(self, point, test, what, seconds):
        deadline = time.time() + seconds
        colour = None
        while time.time() < deadline:
            try:
                colour = self.pixel(point)
            except RuntimeError:  # still navigating: no page to take a picture of yet
                colour = None
            if colour is not None and test(colour):
                return
            self.devtools.pump(0.5)
        self.screenshot(self.out / "web-failed.png")
        raise AssertionError(f"{what} did not show within {seconds} s (the colour there is {colour}; "
                             f"the screen is in {self.out / 'web-failed.png'}); "
                             "the page logged:\n  " + "\n  ".join(self.log()[-25:]))

    def evaluate(self, expression):
        return self.devtools.call("Runtime.evaluate", expression=expression, returnByValue=True)["result"].get("value")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    server = serve(site)
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    port = 9300 + (int(time.time()) % 500)
    steps = 0

    process, profile, socket_url = start_chromium(port)
    try:
        page = Page(DevTools(socket_url), out)
        page.devtools.call("Page.navigate", url=url)
        page.wait_for_colour(AGREE, green, "the consent question's green button", 120)
        page.devtools.pump(1.0)
        page.screenshot(out / "web-consent.png")
        page.touch(AGREE)
        page.wait_for_colour(AGREE, lambda colour: not green(colour), "the menu after the answer", 30)
        steps += 1
        print("browser: a touch answered the consent question")
        page.wait_for_colour(PLAY_EDGE, yellow, "the menu's Play button", 30)
        page.devtools.pump(1.0)
        page.screenshot(out / "web-menu.png")
        page.touch(PLAY)
        page.wait_for_colour(KNOB, lambda colour: min(colour) > 150, "the play view's joystick", 120)
        page.devtools.pump(2.0)
        page.screenshot(out / "web-play.png")
        steps += 1
        print("browser: a touch on Play reached the play view")
        page.devtools.call("Page.navigate", url=url)  # a reload, as the player makes one
        page.wait_for_colour(PLAY_EDGE, yellow, "the menu's Play button", 120)
        page.devtools.pump(6.0)
        page.screenshot(out / "web-reload.png")
        if green(page.pixel(AGREE)):
            raise AssertionError("after a reload the consent question showed again")
        steps += 1
        print("browser: after a reload the menu showed without the question")
    finally:
        process.kill()
        process.wait()
        shutil.rmtree(profile, ignore_errors=True)

    process, profile, socket_url = start_chromium(port + 1, ["--disable-webgl", "--disable-3d-apis"])
    try:
        page = Page(DevTools(socket_url), out)
        page.devtools.call("Page.navigate", url=url)
        page.devtools.pump(3.0)
        message = page.evaluate("document.getElementById('status').textContent")
        page.screenshot(out / "web-no-webgl.png")
        if message != "This browser cannot run Tollip":
            raise AssertionError(f"without WebGL 2 the page said {message!r}")
        steps += 1
        print("browser: without WebGL 2 the page said why")
    finally:
        process.kill()
        process.wait()
        shutil.rmtree(profile, ignore_errors=True)
        server.shutdown()
    print(f"{steps} passed, 0 failed")


if __name__ == "__main__":
    main()
