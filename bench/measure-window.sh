#!/usr/bin/env bash
# Measures the Versifex window on a virtual X display (no window manager):
#   (a) start-up: from starting the program to its window being mapped (viewable), 7 runs;
#   (b) memory: VmRSS and VmHWM from /proc/PID/status after the largest search, the empty
#       word with ending 3 over dicdeu.lexik (32767 hits, then the "Result overload!" box,
#       which is closed with Enter);
#   (c) search time: from pressing Enter to the results box showing the results of
#       "Zeitung", ending 3, Deutsch, over dicdeu.lexik, 7 runs.
# Prints the figures; they vary with the machine and its load, so nothing here passes or fails
# on a figure.
#
# Methods:
#   (a) The script listens to the X server for the MapNotify event of a top-level window
#       titled "Versifex 2.0" (SubstructureNotify on the root window, so no polling). The clock
#       starts just before the program is started (fork and exec included) and stops when the
#       event is read; resolution well under 1 ms. Accessibility is not forced on, as on a
#       desktop without a screen reader.
#   (c) The script reads a strip of the results box's pixels (its first text line) from the
#       X server, about every millisecond. Enter is pressed and released through XTest with no
#       process in between; the clock starts just before the press. On the press the program
#       paints "Searching, please wait..." (a look captured during (b)); on the release it
#       scans and then paints the results. The clock stops at the first read after the
#       "Searching" look that shows something else (the results; the same search repeated
#       ends in the same look each time). The resolution is the longest gap between two
#       reads, printed with the figures.
#   Input is typed and clicked with xdotool at the controls' places in the window.
#
# Usage: bench/measure-window.sh BUILD_DIR     (BUILD_DIR holds versifex and wordlists/)
# Needs the Debian packages xvfb, xdotool, dbus, at-spi2-core, python3 (scripts/install-deps.sh).
set -euo pipefail

fail() {
    echo "measure-window: $*" >&2
    exit 1
}

[[ $# -eq 1 ]] || fail "usage: $0 BUILD_DIR"
build=$(realpath -e -- "$1" 2>/dev/null) || fail "no such build folder: $1"
program="$build/versifex"
lists="$build/wordlists"
[[ -x "$program" ]] || fail "$program not found: build the project first"
[[ -s "$lists/dicdeu.lexik" ]] || fail "$lists/dicdeu.lexik not found: build the wordlists target first"
command -v xdotool >/dev/null 2>&1 || fail "xdotool not found: run scripts/install-deps.sh (Debian package xdotool)"
python=/usr/bin/python3
[[ -x "$python" ]] || fail "$python not found: run scripts/install-deps.sh (Debian package python3)"
session="$(cd "$(dirname "$0")/.." && pwd)/tests/e2e/virtual-session.sh"
[[ -x "$session" ]] || fail "$session not found"

read -r -d '' measurer <<'PYTHON' || true
import ctypes
import os
import select
import signal
import statistics
import subprocess
import sys
import time
from ctypes import POINTER, byref, c_char_p, c_int, c_long, c_uint, c_ulong, c_void_p

program, lists = sys.argv[1], sys.argv[2]
RUNS = 7
TITLE = b"Versifex 2.0"
OVERLOAD_TITLE = b"Result overload!"
CLIENT_HEIGHT = 340
# The first text line of the results box, in client coordinates, clear of its scroll bar.
STRIP = (10, 90, 310, 18)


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


def start():
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    env.pop("QT_ACCESSIBILITY", None)
    drain()
    t0 = time.monotonic()
    process = subprocess.Popen([program], cwd=lists, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    t1, window = wait_event("the window to be mapped", mapped(TITLE), 60, process)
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


def main():
    print(f"measure-window: {program}, word lists in {lists}", flush=True)

    # (a) start to window mapped
    startups = []
    for _ in range(RUNS):
        process, _, elapsed = start()
        startups.append(elapsed)
        stop(process)
    print(f"(a) start to window mapped, {RUNS} runs: median {ms(statistics.median(startups))} ms "
          f"(min {ms(min(startups))}, max {ms(max(startups))}; runs: "
          f"{', '.join(ms(s) for s in startups)} ms)", flush=True)

    # (b) memory after the largest search
    process, window, _ = start()
    try:
        xdotool("windowfocus", "--sync", window)
        strip = Strip(window)
        idle = memory(process.pid)
        fill(window, (184, 64, 25, 19), "3")
        fill(window, (218, 66, 50, 17), "Deutsch")
        fill(window, (8, 64, 169, 19), "")  # the empty word; focus stays in the box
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
        print(f"(b) memory: after start VmRSS {idle['VmRSS']:.1f} MiB; after the empty-word search "
              f"over dicdeu.lexik (32767 hits, Enter to overload box {ms(t1 - t0)} ms) and closing "
              f"the box: VmRSS {full['VmRSS']:.1f} MiB, VmHWM {full['VmHWM']:.1f} MiB", flush=True)

        # (c) Enter to results for "Zeitung", ending 3, Deutsch
        fill(window, (8, 64, 169, 19), "Zeitung")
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
        print(f"(c) Enter to results shown, 'Zeitung' ending 3 Deutsch ({hits} hits), {RUNS} runs: "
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
PYTHON

exec "$session" "$python" -c "$measurer" "$program" "$lists"
