#!/usr/bin/env python3
"""Plays the web build's page in Debian's headless Chromium (WebGL 2 on SwiftShader) at a phone's
viewport, 412x915 CSS pixels at 2x density, driven over the DevTools protocol:

  1. a fresh profile: the consent question shows, and a trusted touch answers "I agree";
  2. a reload at once keeps the answer: the menu shows without the question;
  3. the idle menu stores nothing in IndexedDB, and a touch on Play reaches the play view and
     stores what it wrote (copies follow writes, not a clock).

It fails with what it saw when a step does not happen, and writes a screenshot of each step to
OUT_DIR. Without WebGL 2 (--disable-webgl) the page must show its message instead of the game.

Usage: browser_check.py SITE_DIR OUT_DIR
Exits 77 (skipped) without a web build or chromium, unless TOLLIP_REQUIRE_WEB=1: then it fails.
"""
import base64
import functools
import http.server
import os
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


def stored_copies(page):
    """How many copies of the data folder the page has finished storing in IndexedDB."""
    return page.evaluate("Module.tollipCopiesStored ? Module.tollipCopiesStored() : -1")


def missing_tools(site):
    """What the check cannot run without, or None."""
    if not (site / "tollip.wasm").is_file():
        return f"no web build in {site} (scripts/web/build.sh makes it)"
    if shutil.which("chromium") is None:
        return "chromium is not installed (scripts/setup.sh installs it)"
    return None


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    # Where the web build is required (CI, scripts/test.sh) a missing piece fails the check;
    # elsewhere it is skipped (exit 77, as CTest's SKIP_RETURN_CODE says), naming what is missing.
    missing = missing_tools(site)
    if missing:
        if os.environ.get("TOLLIP_REQUIRE_WEB") == "1":
            print(f"browser: {missing}, and TOLLIP_REQUIRE_WEB=1 requires it", file=sys.stderr)
            sys.exit(1)
        print(f"browser: skipped: {missing}")
        sys.exit(77)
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
        # The answer is stored as the popup closes; the page is reloaded at once, without waiting
        # for anything, as a player who reloads straight away would.
        page.devtools.call("Page.navigate", url=url)  # a reload, as the player makes one
        page.wait_for_colour(AGREE, lambda colour: green(colour) or yellow(page.pixel(PLAY_EDGE)),
                             "the menu or the consent question after the reload", 120)
        page.devtools.pump(1.0)
        if green(page.pixel(AGREE)):
            page.screenshot(out / "web-failed.png")
            raise AssertionError("after a reload right after the answer the consent question showed again "
                                 f"(the screen is in {out / 'web-failed.png'})")
        page.screenshot(out / "web-reload.png")
        steps += 1
        print("browser: a reload right after the answer showed the menu without the question")
        # Copies to IndexedDB follow the game's writes, never a clock: the menu left alone writes
        # nothing, and starting to play (which stores that the game was played) makes a copy.
        idle_from = stored_copies(page)
        page.devtools.pump(4.0)
        idle_to = stored_copies(page)
        if idle_from < 0 or idle_to != idle_from:
            raise AssertionError(f"the idle menu stored {idle_to - idle_from} copies in 4 s "
                                 f"({idle_from} before, {idle_to} after)")
        page.screenshot(out / "web-menu.png")
        page.touch(PLAY)
        page.wait_for_colour(KNOB, lambda colour: min(colour) > 150, "the play view's joystick", 120)
        page.devtools.pump(2.0)
        page.screenshot(out / "web-play.png")
        if stored_copies(page) <= idle_to:
            raise AssertionError("starting to play stored no copy of the data folder")
        steps += 1
        print(f"browser: a touch on Play reached the play view; the idle menu stored nothing, "
              f"playing stored {stored_copies(page) - idle_to} copies")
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
