#!/usr/bin/env python3
"""The frame rate of the first hall's play view in the browser beside the native build's, measured
in one run on this machine: the same script (scripts/web/play_view.txt: the consent answer, Start,
the tutorial closed), then the same seconds of frames of 1/60 s game time each, drawn as fast as each
can (tollip --frame-rate), at the same pixel size, 824x1830:

  native  build/dev/bin/tollip in a window under Xvfb, OpenGL on llvmpipe (Mesa's software renderer)
  web     build/web/bin in Debian's headless Chromium, WebGL 2 on ANGLE over SwiftShader, at a phone's
          viewport of 412x915 CSS pixels at 2x density

Native, web, native again, so that a change in the machine's load shows; the load average is
printed with the figures. Each figure is the game's own: the median and 5th percentile rate of the
frames that followed the script.

Usage: frame_rate.py [--seconds N] [--native PROGRAM] [--site DIR]
"""
import argparse
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

here = pathlib.Path(__file__).resolve().parent
root = here.parent.parent
sys.path.insert(0, str(here))
from browser_check import Page, serve  # noqa: E402
from devtools import DevTools, start_chromium  # noqa: E402

WIDTH, HEIGHT = 824, 1830
SCRIPT = "scripts/web/play_view.txt"
WEB_SCRIPT = "/scripts/play_view.txt"  # where web/CMakeLists.txt puts it in the page's files
FIGURE = re.compile(r"frame rate: ([0-9.]+) fps median, ([0-9.]+) fps at the 5th percentile; (\d+) frames "
                    r"in [0-9.]+ s at (\d+)x(\d+)")


def load():
    return " ".join(pathlib.Path("/proc/loadavg").read_text().split()[:3])


def figure(text, where):
    found = FIGURE.search(text)
    if not found:
        raise SystemExit(f"frame_rate: {where} printed no frame rate; it printed:\n{text[-3000:]}")
    size = (int(found.group(4)), int(found.group(5)))
    if size != (WIDTH, HEIGHT):
        raise SystemExit(f"frame_rate: {where} drew {size[0]}x{size[1]} pixels, not {WIDTH}x{HEIGHT}")
    return float(found.group(1)), float(found.group(2)), int(found.group(3))


def start_xvfb():
    """An Xvfb on a free display, large enough for the phone-sized window."""
    read, write = os.pipe()
    process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{WIDTH + 100}x{HEIGHT + 100}x24",
                                "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as answer:
        number = answer.readline().strip()
    if not number:
        process.kill()
        raise SystemExit("frame_rate: Xvfb did not start")
    return process, ":" + number


def native(program, display, seconds):
    data = tempfile.mkdtemp(prefix="tollip_frames.")
    environment = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1")
    environment.pop("WAYLAND_DISPLAY", None)
    try:
        run = subprocess.run([program, "--script", str(root / SCRIPT), "--frame-rate", str(seconds), "--screen",
                              f"{WIDTH}x{HEIGHT}", "--data-dir", data, "--seed", "1"],
                             env=environment, capture_output=True, text=True, timeout=300 + seconds)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    output = run.stdout + run.stderr
    renderer = re.search(r"rendering with (.*)", output)
    if run.returncode != 0:
        raise SystemExit(f"frame_rate: the native run ended with {run.returncode}:\n{output[-3000:]}")
    if not renderer or "llvmpipe" not in renderer.group(1):
        raise SystemExit(f"frame_rate: the native run did not render on llvmpipe:\n{output[-3000:]}")
    return figure(output, "the native run"), renderer.group(1).strip()


def web(site, seconds):
    server = serve(site)
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    out = pathlib.Path(tempfile.mkdtemp(prefix="tollip_frames_web."))
    process, profile, socket_url = start_chromium(9800 + int(time.time()) % 150)
    try:
        page = Page(DevTools(socket_url), out)
        arguments = ["--script", WEB_SCRIPT, "--frame-rate", str(seconds), "--seed", "1"]
        page.devtools.call("Page.addScriptToEvaluateOnNewDocument",
                           source=f"window.tollipArguments = {json.dumps(arguments)};")
        page.devtools.call("Page.navigate", url=url)
        page.wait_for("frame rate:", 600 + seconds)
        lines = "\n".join(page.log())
        renderer = page.evaluate(
            "(function () { var gl = document.createElement('canvas').getContext('webgl2');"
            " var info = gl && gl.getExtension('WEBGL_debug_renderer_info');"
            " return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : 'unknown'; })()")
    finally:
        process.kill()
        process.wait()
        shutil.rmtree(profile, ignore_errors=True)
        shutil.rmtree(out, ignore_errors=True)
        server.shutdown()
    if "SwiftShader" not in str(renderer):
        raise SystemExit(f"frame_rate: Chromium's WebGL is not on SwiftShader but {renderer!r}")
    return figure(lines, "the page"), renderer


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seconds", type=int, default=6, help="the seconds of frames counted in each run")
    parser.add_argument("--native", default=str(root / "build/dev/bin/tollip"))
    parser.add_argument("--site", default=str(root / "build/web/bin"))
    options = parser.parse_args()
    for needed in (options.native, pathlib.Path(options.site) / "tollip.wasm"):
        if not pathlib.Path(needed).exists():
            raise SystemExit(f"frame_rate: {needed} is missing (cmake --build --preset dev; scripts/web/build.sh)")

    xvfb, display = start_xvfb()
    rows = []
    try:
        for name in ("native", "web", "native"):
            before = load()
            if name == "native":
                (median, slow, frames), renderer = native(options.native, display, options.seconds)
            else:
                (median, slow, frames), renderer = web(pathlib.Path(options.site), options.seconds)
            rows.append((name, median, slow, frames, before, load(), renderer))
            print(f"{name:6}  {median:6.1f} fps median  {slow:6.1f} fps 5th percentile  {frames:5d} frames"
                  f"  load {before} -> {load()}  ({renderer})", flush=True)
    finally:
        xvfb.kill()
        xvfb.wait()
    natives = sorted(row[1] for row in rows if row[0] == "native")
    webs = [row[1] for row in rows if row[0] == "web"]
    native_median = sum(natives) / len(natives)
    print(f"web/native: {webs[0] / native_median:.3f} of the native median frame rate ({webs[0]:.1f} against "
          f"{native_median:.1f} fps, the mean of the two native runs) at {WIDTH}x{HEIGHT}; "
          f"{os.cpu_count()} cores, load {load()}")


if __name__ == "__main__":
    main()
