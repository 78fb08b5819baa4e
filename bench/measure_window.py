#!/usr/bin/env python3
"""Measures the Versifex window as whole processes on an X display (run by measure-window.sh).

(a) Start-up: from starting a program to its window being mapped (viewable), for Versifex and
    for a bare Qt Widgets window of the same shape (bench/bare_window.cpp), in paired runs that
    alternate which goes first. The script listens to the X server for the MapNotify event of
    the window with the program's title (SubstructureNotify on the root window, no polling);
    the clock starts just before the program is started (fork and exec included) and stops
    when the event is read. Accessibility is not forced on, as on a desktop without a screen
    reader.
(b) Peak memory at start: VmHWM from /proc/PID/status once the mapped window has been idle
    for a moment, for both programs in the same runs.
(c) Memory after the largest search: VmRSS and VmHWM after the empty word with ending 3 over
    dicdeu.lexik (32767 hits, then the "Result overload!" box, closed with Enter).
(d) Enter to results on screen: "Zeitung", ending 3, Deutsch. The script reads a strip of the
    results box's pixels (its first text line) from the X server about every millisecond.
    Enter is pressed and released through XTest; the clock starts just before the press and
    stops at the first read after the "Searching, please wait..." look that shows something
    else. The resolution, the longest gap between two reads, is printed with the figures.

Input is typed and clicked with xdotool at the controls' places, which come from the window's
layout header (tests/e2e/windowlayout.py). The figures vary with the machine and its load, so
nothing here passes or fails on a figure.
"""

import argparse
import ctypes
import os
import select
import signal
import statistics
import subprocess
import sys
import time
from ctypes import POINTER, byref, c_char_p, c_int, c_long, c_uint, c_ulong, c_void_p

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import windowlayout  # noqa: E402

RUNS = 7
START_RUNS = 21
TITLE = b"Versifex 2.0"
BARE_TITLE = b"Bare window"
OVERLOAD_TITLE = b"Result overload!"
LAYOUT = windowlayout.read()
CLIENT_HEIGHT = LAYOUT["ClientSize"][1]
# The first text line of the results box, in client coordinates, clear of its frame and
# scroll bar.
_OUT = LAYOUT["outword"]
STRIP = (_OUT[0] + 2, _OUT[1] + 2, _OUT[2] - 19, 18)


class Failure(Exception):
    pass


X = ctypes.CDLL("libX11.so.6")
XTST = ctypes.CDLL("libXtst.so.6")


class XMapEvent(ctypes.Structure):  # also the layout of XUnmapEvent up to the window
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int), ("display", c_void_p),
                ("event", c_ulong), ("window", c_ulong), ("override_redirect", c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", c_int), ("xmap", XMapEvent), ("pad", c_long * 24)]


class XImage(ctypes.Structure):  # the leading fields
    _fields_ = [("width", c_int), ("height", c_int), ("xoffset", c_int), ("format", c_int),
                ("data", c_void_p), ("byte_order", c_int), ("bitmap_unit", c_int),
                ("bitmap_bit_order", c_int), ("bitmap_pad", c_int), ("depth", c_int),
                ("bytes_per_line", c_int), ("bits_per_pixel", c_int)]


X.XOpenDisplay.restype = c_void_p
X.XOpenDisplay.argtypes = [c_char_p]
X.XDefaultRootWindow.restype = c_ulong
X.XDefaultRootWindow.argtypes = [c_void_p]
X.XSelectInput.argtypes = [c_void_p, c_ulong, c_long]
X.XSync.argtypes = [c_void_p, c_int]
X.XFlush.argtypes = [c_void_p]
X.XPending.argtypes = [c_void_p]
X.XNextEvent.argtypes = [c_void_p, POINTER(XEvent)]
X.XConnectionNumber.argtypes = [c_void_p]
X.XFetchName.argtypes = [c_void_p, c_ulong, POINTER(c_void_p)]
X.XFree.argtypes = [c_void_p]
X.XGetImage.restype = POINTER(XImage)
X.XGetImage.argtypes = [c_void_p, c_ulong, c_int, c_int, c_uint, c_uint, c_ulong, c_int]
X.XKeysymToKeycode.restype = ctypes.c_ubyte
X.XKeysymToKeycode.argtypes = [c_void_p, c_ulong]
XTST.XTestFakeKeyEvent.argtypes = [c_void_p, c_uint, c_int, c_ulong]

SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
UNMAP_NOTIFY, MAP_NOTIFY = 18, 19
Z_PIXMAP = 2
ALL_PLANES = c_ulong(-1).value
XK_RETURN = 0xFF0D

dpy = X.XOpenDisplay(None)
if not dpy:
    raise SystemExit("measure-window: cannot open the X display")
root = X.XDefaultRootWindow(dpy)
X.XSelectInput(dpy, root, SUBSTRUCTURE_NOTIFY_MASK)
X.XSync(dpy, 0)
fd = X.XConnectionNumber(dpy)


def window_name(window):
    name = c_void_p()
    if not X.XFetchName(dpy, window, byref(name)) or not name.value:
        return None
    text = ctypes.string_at(name.value)
    X.XFree(name)
    return text


def drain():
    event = XEvent()
    while X.XPending(dpy):
        X.XNextEvent(dpy, byref(event))


def wait_event(what, match, timeout, process=None):
    """Reads X events until match(event) is true; returns the time it was read and its window."""
    deadline = time.monotonic() + timeout
    event = XEvent()
    while True:
        while X.XPending(dpy):
            X.XNextEvent(dpy, byref(event))
            if match(event):
                return time.monotonic(), event.xmap.window
        if process is not None and process.poll() is not None:
            raise Failure(f"the program ended with status {process.returncode} before {what}")
        left = deadline - time.monotonic()
        if left <= 0:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        select.select([fd], [], [], min(left, 0.5))


def mapped(title):
    return lambda e: e.type == MAP_NOTIFY and window_name(e.xmap.window) == title


def xdotool(*args):
    result = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True, timeout=30)
    if result.returncode:
        raise Failure(f"xdotool {' '.join(map(str, args))}: {result.stderr.strip()}")
    return result.stdout


def start(program, title, cwd):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    env.pop("QT_ACCESSIBILITY", None)
    drain()
    t0 = time.monotonic()
    process = subprocess.Popen([program], cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    t1, window = wait_event("the window to be mapped", mapped(title), 60, process)
    return process, window, t1 - t0


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def memory(pid):
    values = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, rest = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(rest.split()[0]) / 1024  # kB to MiB
    return values


class Strip:
    """Reads the pixels of the results box's first line."""

    def __init__(self, window):
        self.window = window
        geo = dict(l.split("=", 1) for l in xdotool("getwindowgeometry", "--shell", window).split())
        self.menu_height = int(geo["HEIGHT"]) - CLIENT_HEIGHT
        self.gaps = []

    def read(self):
        x, y, w, h = STRIP
        image = X.XGetImage(dpy, self.window, x, y + self.menu_height, w, h, ALL_PLANES, Z_PIXMAP)
        if not image:
            raise Failure("cannot read the window's pixels")
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * h)
        X.XFree(image.contents.data)
        X.XFree(image)
        return data

    def settled(self, quiet=0.3, timeout=20):
        """The strip once it has not changed for quiet seconds."""
        deadline = time.monotonic() + timeout
        last, since = self.read(), time.monotonic()
        while time.monotonic() - since < quiet:
            if time.monotonic() > deadline:
                raise Failure("the results box does not settle")
            time.sleep(0.01)
            now = self.read()
            if now != last:
                last, since = now, time.monotonic()
        return last

    def wait_change(self, start, timeout):
        """Reads until the strip differs from start; returns the time of that read and the look."""
        deadline = time.monotonic() + timeout
        previous = time.monotonic()
        while True:
            image = self.read()
            now = time.monotonic()
            self.gaps.append(now - previous)
            previous = now
            if image != start:
                return now, image
            if now > deadline:
                raise Failure(f"the results box did not change within {timeout} s")
            time.sleep(0.001)


def client_point(window, x, y):
    geo = dict(l.split("=", 1) for l in xdotool("getwindowgeometry", "--shell", window).split())
    top = int(geo["Y"]) + int(geo["HEIGHT"]) - CLIENT_HEIGHT
    return int(geo["X"]) + x, top + y


def fill(window, rect, keys):
    """Clicks into a box (centre of rect, client coordinates), selects all and types."""
    x, y = client_point(window, rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)
    # "mousemove --sync" to where the pointer already is waits for a move that never comes.
    at = dict(l.split("=", 1) for l in xdotool("getmouselocation", "--shell").split())
    if (int(at["X"]), int(at["Y"])) != (x, y):
        xdotool("mousemove", "--sync", x, y)
    xdotool("click", 1)
    xdotool("key", "--clearmodifiers", "ctrl+a")
    if keys:
        xdotool("type", "--delay", 10, keys)
    else:
        xdotool("key", "BackSpace")


def press_return():
    keycode = X.XKeysymToKeycode(dpy, XK_RETURN)
    t0 = time.monotonic()
    XTST.XTestFakeKeyEvent(dpy, keycode, 1, 0)
    XTST.XTestFakeKeyEvent(dpy, keycode, 0, 0)
    X.XFlush(dpy)
    return t0


def ms(seconds):
    return f"{seconds * 1000:.1f}"


def start_and_peak(program, title, cwd):
    """Start-up time and VmHWM once the mapped window has been idle for a moment."""
    process, _, elapsed = start(program, title, cwd)
    try:
        time.sleep(0.5)
        return elapsed, memory(process.pid)["VmHWM"]
    finally:
        stop(process)


def paired_startups(program, bare, lists):
    """(a) and (b): paired runs of the program and the bare window, alternating the order."""
    runs = {"versifex": [], "bare": []}
    for run in range(START_RUNS):
        order = [("versifex", program, TITLE), ("bare", bare, BARE_TITLE)]
        for name, path, title in order if run % 2 == 0 else reversed(order):
            runs[name].append(start_and_peak(path, title, lists))
    times = {name: [t for t, _ in values] for name, values in runs.items()}
    peaks = {name: [m for _, m in values] for name, values in runs.items()}
    ratios = [v / b for v, b in zip(times["versifex"], times["bare"])]
    fastest = min(times["versifex"]) / min(times["bare"])
    for name in ("versifex", "bare"):
        print(f"(a) {name}: start to window mapped, {START_RUNS} runs: median "
              f"{ms(statistics.median(times[name]))} ms (min {ms(min(times[name]))}, max "
              f"{ms(max(times[name]))}); (b) peak memory at start VmHWM median "
              f"{statistics.median(peaks[name]):.1f} MiB", flush=True)
    print(f"    start-up versifex / bare: {statistics.median(ratios):.2f}x (median of paired "
          f"ratios), {fastest:.2f}x (fastest runs); peak memory at start versifex / bare: "
          f"{statistics.median(peaks['versifex']) / statistics.median(peaks['bare']):.2f}x",
          flush=True)


def main():
    args = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    args.add_argument("--program", required=True, help="the built versifex")
    args.add_argument("--bare", required=True, help="the built bare-window")
    args.add_argument("--lists", required=True, help="the folder of the bundled word lists")
    options = args.parse_args()
    program, lists = options.program, options.lists
    print(f"measure-window: {program} against {options.bare}, word lists in {lists}", flush=True)

    paired_startups(program, options.bare, lists)

    # (c) memory after the largest search
    process, window, _ = start(program, TITLE, lists)
    try:
        xdotool("windowfocus", "--sync", window)
        strip = Strip(window)
        idle = memory(process.pid)
        fill(window, LAYOUT["number"], "3")
        fill(window, LAYOUT["language"], "Deutsch")  # its centre is in the text field
        fill(window, LAYOUT["inword"], "")  # the empty word; focus stays in the box
        before = strip.settled()
        t0 = press_return()
        _, searching = strip.wait_change(before, 10)  # the "Searching, please wait..." look
        t1, dialog = wait_event("the 'Result overload!' box", mapped(OVERLOAD_TITLE), 120, process)
        xdotool("windowfocus", "--sync", dialog)
        xdotool("key", "Return")
        wait_event("the 'Result overload!' box to close",
                   lambda e: e.type == UNMAP_NOTIFY and e.xmap.window == dialog, 20, process)
        strip.settled()
        full = memory(process.pid)
        print(f"(c) memory: after start VmRSS {idle['VmRSS']:.1f} MiB; after the empty-word search "
              f"over dicdeu.lexik (32767 hits, Enter to overload box {ms(t1 - t0)} ms) and closing "
              f"the box: VmRSS {full['VmRSS']:.1f} MiB, VmHWM {full['VmHWM']:.1f} MiB", flush=True)

        # (d) Enter to results for "Zeitung", ending 3, Deutsch
        fill(window, LAYOUT["inword"], "Zeitung")
        with open(os.path.join(lists, "dicdeu.lexik"), "rb") as f:
            lines = [l.rstrip(b"\r") for l in f.read().split(b"\n")]
        hits = sum(1 for l in lines if l.endswith(b"ung") and l != b"Zeitung")
        times = []
        for _ in range(RUNS):
            before = strip.settled()
            t0 = press_return()
            # The same search again ends in the same look as before it: so first the change
            # to "Searching", then the change from it.
            t1, image = strip.wait_change(before, 10)
            if image == searching:
                t1, image = strip.wait_change(searching, 60)
            times.append(t1 - t0)
        gaps = strip.gaps
        print(f"(d) Enter to results shown, 'Zeitung' ending 3 Deutsch ({hits} hits), {RUNS} runs: "
              f"median {ms(statistics.median(times))} ms (min {ms(min(times))}, max {ms(max(times))}; "
              f"runs: {', '.join(ms(t) for t in times)} ms); pixel reads every "
              f"{ms(statistics.median(gaps))} ms (median), {ms(max(gaps))} ms at most", flush=True)
        print(f"    memory after these searches: VmRSS {memory(process.pid)['VmRSS']:.1f} MiB")
    finally:
        stop(process)


try:
    main()
except Failure as failure:
    print(f"measure-window: FAILED: {failure}", file=sys.stderr)
    sys.exit(1)
