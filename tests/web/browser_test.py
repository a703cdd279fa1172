#!/usr/bin/python3
"""Plays the browser build in headless Chromium at a phone's size with touch.

Serves build/web on 127.0.0.1, opens it with a phone's viewport and touch emulation
(Selenium driving Debian's chromium-driver), waits for the first frame that takes taps,
then touches the Open button and the box's parts where a player would (the page's tap
hint) until the level is finished, and checks that the saved game survives a reload from
the browser's storage. Prints the start-up time and the download size.

Exits 77 (skipped) when there is no browser build or no browser to drive, unless
BOXWRIGHT_REQUIRE_BROWSER is set (as CI does): then that fails.
"""
import argparse
import functools
import gzip
import http.server
import json
import os
import pathlib
import sys
import tempfile
import threading
import time

SKIP = 77
PHONE = {"width": 390, "height": 844, "pixelRatio": 3.0, "touch": True}
PHONE_AGENT = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 "
               "(KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36")


def skip(reason):
    if os.environ.get("BOXWRIGHT_REQUIRE_BROWSER"):
        fail(reason)
    print(f"skipped: {reason}")
    sys.exit(SKIP)


def fail(reason):
    print(f"FAILED: {reason}")
    sys.exit(1)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream"}

    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def download_size(folder):
    """The bytes of wasm, js and data, each compressed as a server would send them."""
    sizes = {}
    for name in ("boxwright.wasm", "boxwright.js", "boxwright.data", "index.html"):
        data = (folder / name).read_bytes()
        sizes[name] = (len(data), len(gzip.compress(data, 9)))
    return sizes


def open_browser(profile):
    try:
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
    except ImportError:
        skip("python3-selenium is not installed")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage",
                 "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                 "--autoplay-policy=no-user-gesture-required", f"--user-data-dir={profile}"):
        options.add_argument(flag)
    options.add_experimental_option("mobileEmulation",
                                    {"deviceMetrics": PHONE, "userAgent": PHONE_AGENT})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    try:
        return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    except Exception as error:  # no browser on this machine
        skip(f"cannot start headless Chromium: {error}")


def wait_for(driver, script, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = driver.execute_script(script)
        if value is not None and value is not False:
            return value
        time.sleep(0.05)
    fail(f"{what} within {timeout} s")


def first_interactive_frame(driver):
    return wait_for(driver, "return window.boxwright && window.boxwright.firstInteractiveFrameMs",
                    60, "no interactive frame")


def saved_level(driver):
    text = driver.execute_script("""
        try { return Module.FS.readFile('/persistent/savegame.json', {encoding: 'utf8'}); }
        catch (e) { return null; }""")
    if not text:
        return None
    return json.loads(text)["SaveData100"]["level"]


def touch(driver, x, y):
    """A quick tap at a point of the page, sent through the browser's touch input as a
    touch screen's would be: finger down, and up 50 ms later.

    Two separate touch commands would each wait for the page, and a software-rendered page
    draws a few frames a second: the release would come frames after the press, as a hold.
    """
    driver.execute_cdp_cmd("Input.synthesizeTapGesture", {
        "x": x, "y": y, "duration": 50, "tapCount": 1, "gestureSourceType": "touch"})


def hinted_point(driver):
    return driver.execute_script("""
        const x = Module._boxwright_tap_hint(0), y = Module._boxwright_tap_hint(1);
        if (x < 0 || y < 0) return null;
        const r = Module.canvas.getBoundingClientRect();
        return [r.left + x * r.width, r.top + y * r.height];""")


def print_game_log(driver, lines=40):
    """The last lines the game wrote to the page's console, to see why a run failed."""
    for entry in driver.get_log("browser")[-lines:]:
        print(f"console: {entry['message']}")


def play_first_level(driver, start_level, shots):
    taps = 0
    deadline = time.monotonic() + 150
    while time.monotonic() < deadline:
        level = saved_level(driver)
        if level is not None and level > start_level:
            return taps
        point = hinted_point(driver)
        if point:
            touch(driver, *point)
            taps += 1
            if taps == 2 and shots:
                time.sleep(1.0)
                driver.save_screenshot(str(shots / "web-phone-box.png"))
        time.sleep(0.4)
    if shots:
        driver.save_screenshot(str(shots / "web-phone-stuck.png"))
    print_game_log(driver)
    fail(f"the level did not advance after {taps} taps")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("web_build", type=pathlib.Path)
    parser.add_argument("--screenshots", type=pathlib.Path,
                        help="folder for the phone-sized screenshots")
    args = parser.parse_args()
    folder = args.web_build.resolve()
    if not (folder / "index.html").exists() or not (folder / "boxwright.wasm").exists():
        skip(f"no browser build in {folder} (scripts/build-web makes it)")
    shots = args.screenshots
    if shots:
        shots.mkdir(parents=True, exist_ok=True)

    sizes = download_size(folder)
    total = sum(compressed for _, compressed in sizes.values())
    for name, (raw, compressed) in sizes.items():
        print(f"size: {name} {raw / 1e6:.2f} MB, {compressed / 1e6:.2f} MB compressed")
    print(f"size: download {total / 1e6:.2f} MB compressed")

    server = serve(folder)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    with tempfile.TemporaryDirectory() as profile:
        driver = open_browser(profile)
        try:
            driver.get(url)
            started = first_interactive_frame(driver)
            print(f"start: first interactive frame after {started:.0f} ms")
            if not driver.execute_script("return !!document.createElement('canvas').getContext('webgl2')"):
                fail("the browser offers no WebGL 2")
            size = driver.execute_script("return [innerWidth, innerHeight, devicePixelRatio]")
            if size[2] != min(PHONE["pixelRatio"], 2):
                fail(f"the page draws at {size[2]} pixels per point, not at most 2")
            canvas = driver.execute_script("return [Module.canvas.width, Module.canvas.height]")
            print(f"page: {size[0]}x{size[1]} points at {size[2]}x, canvas {canvas[0]}x{canvas[1]} pixels")
            if canvas[0] < size[0] * size[2] * 0.9 or canvas[1] < size[1] * size[2] * 0.9:
                fail("the canvas does not fill the phone's screen at its pixel ratio")
            time.sleep(1.0)
            if shots:
                driver.save_screenshot(str(shots / "web-phone-start.png"))
            start_level = wait_for(driver, "return (() => { try { return JSON.parse(Module.FS.readFile("
                                   "'/persistent/savegame.json', {encoding: 'utf8'})).SaveData100.level; }"
                                   " catch (e) { return 1; } })()", 5, "no level")
            taps = play_first_level(driver, start_level, shots)
            level = saved_level(driver)
            print(f"play: level {start_level} finished after {taps} touches; the save holds level {level}")
            time.sleep(2.0)  # the browser writes its storage in the background
            if shots:
                driver.save_screenshot(str(shots / "web-phone-level-done.png"))
            driver.refresh()
            restarted = first_interactive_frame(driver)
            after = saved_level(driver)
            print(f"reload: first interactive frame after {restarted:.0f} ms; the save holds level {after}")
            if after != level:
                fail(f"the save did not survive the reload (level {after}, expected {level})")
            errors = [e["message"] for e in driver.get_log("browser")
                      if "Aborted" in e["message"] or "RuntimeError" in e["message"]]
            if errors:
                fail("the game stopped in the browser: " + errors[0])
        finally:
            driver.quit()
            server.shutdown()
    print("browser test passed")


if __name__ == "__main__":
    main()
