#!/usr/bin/python3
"""End-to-end test of the Versifex window.

Runs on an X display with a D-Bus session and an accessibility bus already up (run-e2e.sh
provides them through virtual-session.sh). Writes small word lists into a work folder, starts
the program there, drives it with real X input events through xdotool (typing, Tab, Enter,
mouse presses and releases, the menu bar) and reads the window back through AT-SPI: the text
and the tool tip (accessible description) of the results box, the page indicator, the states
of the arrows.

Controls are found by their place in the window, as laid out by the program; click
positions come from their AT-SPI extents. Every wait polls with a time limit.
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

import windowlayout

WINDOW_TITLE = "Versifex 2.0"

# The client area's size and the control rectangles in it (below the menu bar): x, y, width,
# height, from the program's layout header.
LAYOUT = windowlayout.read()
CLIENT_SIZE = LAYOUT["ClientSize"]
INWORD = LAYOUT["inword"]
NUMBER = LAYOUT["number"]
LANGUAGE = LAYOUT["language"]
OUTWORD = LAYOUT["outword"]
SEARCH = LAYOUT["Search"]
LEFT = LAYOUT["L"]
RIGHT = LAYOUT["R"]
INPAGE = LAYOUT["inpage"]
PAGE = LAYOUT["page"]

# Qt 6.4 gives AT-SPI extents in logical pixels, while the X server and xdotool work in device
# pixels: with QT_SCALE_FACTOR set, points go to X multiplied by it.
SCALE = float(os.environ.get("QT_SCALE_FACTOR", "1"))

WAIT = 15.0  # seconds for any one change to show
POLL = 0.05


class Failure(Exception):
    pass


STARTED = time.monotonic()


def log(message):
    print(f"e2e: [{time.monotonic() - STARTED:6.2f} s] {message}", flush=True)


def wait_for(what, probe, timeout=WAIT):
    """Polls probe() until it returns a true value, which is returned."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            last = probe()
        except Failure:
            raise
        except Exception as error:  # the tree can change under a probe
            last = f"<{type(error).__name__}: {error}>"
        else:
            if last:
                return last
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(POLL)


def expect(what, probe, wanted, timeout=WAIT):
    """Polls probe() until it returns wanted; fails showing the last value seen."""
    seen = [None]

    def check():
        seen[0] = probe()
        return seen[0] == wanted

    try:
        wait_for(what, check, timeout)
    except Failure as failure:
        raise Failure(f"{failure}\n  wanted: {shorten(wanted)}\n  last seen: {shorten(seen[0])}") from None
    log(f"ok: {what}")



class Listener:
    """What a screen reader hears of the program's messages: Orca speaks the description of the
    object that has the focus when it changes, which Qt sends through AT-SPI as
    object:property-change:accessible-description."""

    EVENT = "object:property-change:accessible-description"

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self._on_event, self.EVENT)

    def _on_event(self, event):
        try:
            if has_state(event.source, pyatspi.STATE_FOCUSED):
                self.heard.append(event.source.description)
        except Exception:  # the object can be gone by now
            pass

    def expect(self, what, wanted):
        """Waits until the focused object has been heard telling wanted, once."""

        def heard():
            context = GLib.MainContext.default()
            while context.iteration(False):
                pass
            return self.heard.count(wanted) == 1

        try:
            wait_for(what, heard)
        except Failure as failure:
            raise Failure(f"{failure}\n  wanted: {wanted!r}\n  heard: {self.heard!r}") from None
        self.heard.clear()
        log(f"ok: {what}")


def choose_from_menu(session, window, menu, item):
    """Clicks a menu of the menu bar, waits for the item to show, and clicks it."""
    session.click(window.menu_item(menu))
    entry = wait_for(f"the {menu} menu to open on '{item}'",
                     lambda: has_state(window.menu_item(menu, item), pyatspi.STATE_SHOWING)
                     and window.menu_item(menu, item))
    session.click(entry)

def shorten(value, limit=300):
    text = repr(value)
    return text if len(text) <= limit else f"{text[:limit]}... ({len(text)} characters)"


def xdotool(*args):
    result = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True, timeout=20)
    if result.returncode != 0:
        raise Failure(f"xdotool {' '.join(map(str, args))} failed: {result.stderr.strip()}")
    return result.stdout


def xdotool_search(*args):
    """The ids of the windows found; none is no error."""
    result = subprocess.run(["xdotool", "search", *map(str, args)], capture_output=True, text=True, timeout=20)
    if result.returncode not in (0, 1):
        raise Failure(f"xdotool search {' '.join(map(str, args))} failed: {result.stderr.strip()}")
    return result.stdout.split()


# ---- reading the window through AT-SPI --------------------------------------------------------


def fresh(acc):
    # Names, descriptions and states may be cached on this side; read them anew.
    acc.clear_cache()
    return acc


def extents(acc):
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def name(acc):
    return fresh(acc).name


def description(acc):
    return fresh(acc).description


def text(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def has_state(acc, state):
    return fresh(acc).getState().contains(state)


def centre(acc):
    x, y, w, h = extents(acc)
    return x + w // 2, y + h // 2


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find_frame(app):
    for child in app:
        if child is not None and child.getRole() == pyatspi.ROLE_FRAME and child.name == WINDOW_TITLE:
            if child.getState().contains(pyatspi.STATE_SHOWING):
                return child
    return None


def children(acc):
    return [c for c in acc if c is not None]


class Window:
    """The main window as AT-SPI shows it."""

    def __init__(self, frame):
        self.frame = frame
        sizes = {c: extents(c) for c in children(frame)}
        clients = [c for c, e in sizes.items() if (e[2], e[3]) == CLIENT_SIZE]
        if len(clients) != 1:
            raise Failure(f"no single {CLIENT_SIZE[0]}x{CLIENT_SIZE[1]} client area under the window: {sizes}")
        self.client = clients[0]
        self.origin = extents(self.client)[:2]
        bars = [c for c in children(frame) if c.getRole() == pyatspi.ROLE_MENU_BAR]
        if len(bars) != 1:
            raise Failure("the window shows no menu bar through AT-SPI")
        self.menubar = bars[0]

    def control(self, role, name, what):
        """The child of the client area with that role and name (a pattern), found as a screen
        reader finds it."""
        for child in children(self.client):
            if child.getRole() == role and re.fullmatch(name, child.name or ""):
                return child
        found = [f"{c.getRoleName()} {c.name!r}" for c in children(self.client)]
        raise Failure(f"no {what} (role {role}, name {name!r}) through AT-SPI; found {found}")

    def wait_control(self, role, name, what):
        return wait_for(f"{what} to show", lambda: self._try_control(role, name))

    def _try_control(self, role, name):
        try:
            return self.control(role, name, "")
        except Failure:
            return None

    def check_position(self, control, rect, what):
        """The control lies where the layout puts it (client coordinates)."""
        x, y, w, h = rect
        expect(f"{what} lies at its place in the layout", lambda: extents(control),
               (self.origin[0] + x, self.origin[1] + y, w, h))

    def menu_item(self, menu, item=None):
        """The menu bar entry menu, or its entry item."""
        for entry in children(self.menubar):
            if entry.name == menu:
                if item is None:
                    return entry
                for popup in children(entry):
                    for sub in children(popup):
                        if sub.name == item:
                            return sub
        raise Failure(f"no menu entry {menu}{' > ' + item if item else ''} through AT-SPI")


# ---- the word lists ------------------------------------------------------------------------------

# English, UTF-8, LF line ends. Searching "cat" with ending 2 finds every other word ending in
# "at", in list order, and neither "cat" itself nor near misses.
ENGLISH = ["cat", "hat", "dog", "that", "cats", "chat", "café", "ébat", "bath", "at", "boat", "coat\u0301"]
ENGLISH_HITS = ["hat", "that", "chat", "ébat", "at", "boat"]

# Spanish, Windows-1252, CR LF line ends: 2500 words ending in "ar" (accents inside them) with
# other words between, so that "amar" with ending 2 fills three pages: 1000, 1000 and 500 words.
SYLLABLES = ["ca", "ño", "lá", "pi", "mé", "tu", "rí", "so"]


def spanish_list():
    stems = [a + b + c + d for a in SYLLABLES for b in SYLLABLES for c in SYLLABLES for d in SYLLABLES]
    lines, hits = [], []
    for i, stem in enumerate(stems[:2500]):
        lines.append(stem + "ar")
        hits.append(stem + "ar")
        if i % 7 == 3:
            lines.append(stem + "ón")  # no hit
        if i % 11 == 5:
            lines.append(stem + "ár")  # no hit: "á" is not "a"
        if i == 1500:
            lines.append("amar")  # the searched word itself: no hit
    lines.append("árbol")
    return lines, hits


# German: 33000 lines. The empty word with ending 3 makes every line a hit, so the search stops
# at 32767 hits with the "Result overload!" box.
GERMAN = [f"w{i}ar" for i in range(33000)]


def write_lists(work):
    with open(os.path.join(work, "dicdeu.lexik"), "w", encoding="cp1252", newline="\n") as f:
        f.write("\n".join(GERMAN) + "\n")
    with open(os.path.join(work, "diceng.lexik"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(ENGLISH) + "\n")
    lines, hits = spanish_list()
    with open(os.path.join(work, "dicesp.lexik"), "w", encoding="cp1252", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")
    return hits


def page_text(words):
    return "".join(w + " " for w in words)


# ---- the test -------------------------------------------------------------------------------------


class Session:
    """The program under test, started in the folder of the word lists."""

    def __init__(self, program, lists, work):
        self.program = program
        self.lists = lists
        self.process = None
        self.log_path = os.path.join(work, "versifex.log")  # shown by the session on failure

    def start(self):
        env = dict(os.environ)
        env.update(
            QT_QPA_PLATFORM="xcb",  # whatever the caller chose, this test needs the X display
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            QT_ACCESSIBILITY="1",
        )
        with open(self.log_path, "wb") as out:
            self.process = subprocess.Popen([self.program], cwd=self.lists, env=env, stdout=out, stderr=out)
        pid = self.process.pid
        log(f"started {self.program} (pid {pid}) in {self.lists}")

        def shown():
            self.check_running()
            app = find_application(pid)
            return app is not None and find_frame(app)

        self.frame = wait_for(f"the window '{WINDOW_TITLE}' to show through AT-SPI", shown, timeout=30)
        self.window = Window(self.frame)

        ids = wait_for(
            f"the X window '{WINDOW_TITLE}'",
            lambda: xdotool_search("--onlyvisible", "--pid", pid, "--name", f"^{WINDOW_TITLE}$"),
        )
        if len(ids) != 1:
            raise Failure(f"{len(ids)} visible X windows named '{WINDOW_TITLE}': {ids}")
        self.xid = ids[0]
        self.check_geometry()
        xdotool("windowfocus", "--sync", self.xid)

    def check_geometry(self):
        """The X window and the AT-SPI frame must agree, or clicks would miss."""
        out = xdotool("getwindowgeometry", "--shell", self.xid)
        geo = dict(line.split("=", 1) for line in out.split())
        x_box = (int(geo["X"]), int(geo["Y"]), int(geo["WIDTH"]), int(geo["HEIGHT"]))
        a_box = tuple(round(v * SCALE) for v in extents(self.frame))
        if x_box != a_box:
            raise Failure(f"X window geometry {x_box} differs from the AT-SPI extents {a_box}")

    def check_running(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended early with status {self.process.returncode}")

    def stop(self):
        if self.process is None or self.process.poll() is not None:
            return
        self.process.terminate()
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait(timeout=5)

    # -- input ---------------------------------------------------------------------------------

    def pointer_to(self, x, y):
        # "mousemove --sync" to where the pointer already is waits for a move that never comes.
        out = xdotool("getmouselocation", "--shell")
        at = dict(line.split("=", 1) for line in out.split())
        if (int(at["X"]), int(at["Y"])) != (x, y):
            xdotool("mousemove", "--sync", x, y)

    def click_at(self, x, y):
        """A left button press and release at a screen point (logical pixels)."""
        self.pointer_to(round(x * SCALE), round(y * SCALE))
        xdotool("mousedown", 1)
        xdotool("mouseup", 1)

    def click(self, acc):
        self.click_at(*centre(acc))

    def fill(self, box, value, what):
        """Clicks into a text box, selects its text, types value and waits to see it there."""
        self.click(box)
        xdotool("key", "--clearmodifiers", "ctrl+a")
        xdotool("type", "--delay", 20, value)
        expect(f"{what} reads {value!r}", lambda: text(box), value)


def run(program, work):
    lists = os.path.join(work, "lists")
    os.mkdir(lists)
    spanish_hits = write_lists(lists)
    assert len(spanish_hits) == 2500

    s = Session(program, lists, work)
    try:
        s.start()
        w = s.window
        inword = w.control(pyatspi.ROLE_TEXT, "Word", "the word box")
        number = w.control(pyatspi.ROLE_TEXT, "Ending", "the ending box")
        language = w.control(pyatspi.ROLE_COMBO_BOX, "Language", "the language box")
        outword = w.control(pyatspi.ROLE_TEXT, "Results", "the results box")
        search = w.control(pyatspi.ROLE_PUSH_BUTTON, "Find", "the Search button")
        right = w.control(pyatspi.ROLE_PUSH_BUTTON, "Next page", "the right arrow")
        left = w.control(pyatspi.ROLE_PUSH_BUTTON, "Previous page", "the left arrow")
        for control, rect, what in ((inword, INWORD, "the word box"), (number, NUMBER, "the ending box"),
                                    (language, LANGUAGE, "the language box"),
                                    (outword, OUTWORD, "the results box"),
                                    (search, SEARCH, "the Search button"), (right, RIGHT, "the right arrow"),
                                    (left, LEFT, "the left arrow")):
            w.check_position(control, rect, what)
        edits = [c for c in children(language) if c.getRole() == pyatspi.ROLE_TEXT]
        if len(edits) != 1:
            raise Failure("the language box shows no single text field through AT-SPI")
        language_text = edits[0]

        expect("the word box starts with 'abc'", lambda: text(inword), "abc")
        expect("the ending box starts with '#'", lambda: text(number), "#")
        expect("the language box starts with 'language'", lambda: text(language_text), "language")
        expect("the results box tool tip starts as 'Results found in search'",
               lambda: description(outword), "Results found in search")
        expect("the Search button is named 'Find'", lambda: name(search), "Find")
        expect("the right arrow is named 'Next page'", lambda: name(right), "Next page")
        expect("the left arrow is named 'Previous page'", lambda: name(left), "Previous page")
        for button, what in ((search, "Search button"), (right, "right arrow"), (left, "left arrow")):
            expect(f"the {what} is a push button", lambda b=button: b.getRole(),
                   pyatspi.ROLE_PUSH_BUTTON)
        if has_state(right, pyatspi.STATE_ENABLED):
            raise Failure("the right arrow is enabled before any search")

        listener = Listener()

        # 1. One page, all by keyboard: word, Tab, ending, Tab, language, Enter.
        log("-- search on one page, by keyboard")
        xdotool("windowfocus", "--sync", s.xid)
        s.fill(inword, "cat", "the word box")
        xdotool("key", "Tab")
        xdotool("type", "2")
        expect("the ending box reads '2' after Tab and typing", lambda: text(number), "2")
        xdotool("key", "Tab", "ctrl+a")
        xdotool("type", "--delay", 20, "English")
        expect("the language box reads 'English'", lambda: text(language_text), "English")
        # The key press announces the search, the release runs it.
        xdotool("keydown", "Return")
        expect("the results box says 'Searching, please wait...' while Enter is down",
               lambda: text(outword), "Searching, please wait...")
        xdotool("keyup", "Return")
        expect("the tool tip counts the English results", lambda: description(outword),
               f"{len(ENGLISH_HITS)} results found")
        expect("the results box lists the English rhymes of 'cat'", lambda: text(outword), page_text(ENGLISH_HITS))
        listener.expect("a screen reader hears the count from the language box",
                        f"{len(ENGLISH_HITS)} results found")
        if has_state(right, pyatspi.STATE_ENABLED):
            raise Failure("the right arrow is enabled after a search of one page")

        # 2. Input errors, each answered in the results box with the tool tip "Search error".
        log("-- input errors")
        s.fill(number, "0", "the ending box")
        xdotool("key", "Return")
        expect("ending 0 is refused", lambda: text(outword), "Ending number must be greater than 0.")
        expect("the tool tip says 'Search error'", lambda: description(outword), "Search error")

        s.fill(number, "x", "the ending box")
        xdotool("key", "Return")
        expect("a letter as ending is refused", lambda: text(outword), "Type a number in the ending box.")
        listener.expect("a screen reader hears the error from the ending box once",
                        "Type a number in the ending box.")
        expect("the tool tip says 'Search error'", lambda: description(outword), "Search error")

        # A search that works puts a count back in the tool tip, so the next error is seen anew.
        s.fill(number, "3", "the ending box")
        xdotool("key", "Return")
        expect("the tool tip says 'No results found' for the ending 'cat'",
               lambda: description(outword), "No results found")
        expect("the results box says so", lambda: text(outword), "No results were found in search")

        s.fill(language_text, "Klingon", "the language box")
        xdotool("key", "Return")
        expect("an unknown language is refused", lambda: text(outword), "Choose a language.")
        expect("the tool tip says 'Search error'", lambda: description(outword), "Search error")

        # 3. Several pages: language from the drop-down list, search by the drawn Search button,
        # pages turned by the drawn arrows.
        log("-- search over three pages, by mouse")
        lx, ly, lw, lh = extents(language)
        s.click_at(lx + lw - 6, ly + lh // 2)

        def espanol_item():
            for lst in children(language):
                for item in children(lst):
                    if item.name == "Español" and has_state(item, pyatspi.STATE_SHOWING):
                        x, y, iw, ih = extents(item)
                        if iw > 0 and ih > 0 and lx - 5 <= x <= lx + lw and y >= ly:
                            return item
            return None

        item = wait_for("the language list to drop down with 'Español'", espanol_item)
        s.click(item)
        expect("the language box reads 'Español'", lambda: text(language_text), "Español")
        s.fill(inword, "amar", "the word box")
        s.fill(number, "2", "the ending box")
        s.click(search)
        expect("the tool tip counts 2500 results", lambda: description(outword), "2500 results found")
        inpage = w.wait_control(pyatspi.ROLE_LABEL, r"\d+ of \d+", "the page indicator")
        page_label = w.wait_control(pyatspi.ROLE_LABEL, "Page", "the 'Page' caption")
        w.check_position(inpage, INPAGE, "the page indicator")
        w.check_position(page_label, PAGE, "the 'Page' caption")
        expect("the 'Page' caption", lambda: name(page_label), "Page")
        expect("the page indicator reads '1 of 3'", lambda: name(inpage), "1 of 3")
        expect("page 1 lists the first 1000 rhymes", lambda: text(outword), page_text(spanish_hits[:1000]))
        wait_for("the right arrow to be enabled", lambda: has_state(right, pyatspi.STATE_ENABLED))

        s.click(right)
        expect("the page indicator reads '2 of 3' after the right arrow", lambda: name(inpage), "2 of 3")
        expect("page 2 lists rhymes 1001 to 2000", lambda: text(outword), page_text(spanish_hits[1000:2000]))
        s.click(right)
        expect("the page indicator reads '3 of 3'", lambda: name(inpage), "3 of 3")
        expect("page 3 lists the last 500 rhymes", lambda: text(outword), page_text(spanish_hits[2000:]))
        s.click(left)
        expect("the page indicator reads '2 of 3' after the left arrow", lambda: name(inpage), "2 of 3")
        expect("page 2 again", lambda: text(outword), page_text(spanish_hits[1000:2000]))
        expect("the tool tip still counts 2500 results", lambda: description(outword), "2500 results found")

        # Ctrl+Page Down and Ctrl+Page Up turn the pages too, wherever the focus is.
        s.click(outword)
        xdotool("key", "ctrl+Next")
        expect("the page indicator reads '3 of 3' after Ctrl+Page Down", lambda: name(inpage), "3 of 3")
        xdotool("key", "ctrl+Prior")
        expect("the page indicator reads '2 of 3' after Ctrl+Page Up", lambda: name(inpage), "2 of 3")

        # The "Result overload!" box closed with Enter: the release of that Enter reaches the word
        # box and starts nothing. (A second box would be modal, and File > New below would fail.)
        log("-- the overload box, closed with Enter")
        s.fill(language_text, "Deutsch", "the language box")
        s.fill(number, "3", "the ending box")
        s.click(inword)
        xdotool("key", "--clearmodifiers", "ctrl+a", "BackSpace")
        expect("the word box is empty", lambda: text(inword), "")
        xdotool("key", "Return")
        boxes = wait_for("the 'Result overload!' box",
                         lambda: xdotool_search("--onlyvisible", "--name", "^Result overload!$"))
        xdotool("windowfocus", "--sync", boxes[0])
        xdotool("key", "Return")
        expect("the page indicator reads '1 of 33'", lambda: name(inpage), "1 of 33")
        expect("page 1 lists the first 1000 lines of the German list", lambda: text(outword),
               page_text(GERMAN[:1000]))
        wait_for("the box to be gone",
                 lambda: not xdotool_search("--onlyvisible", "--name", "^Result overload!$"))

        # 4. File > New, by mouse through the menu bar, from the paged state.
        log("-- File > New")
        choose_from_menu(s, w, "File", "New")
        expect("the results box reads 'Results' again", lambda: text(outword), "Results")
        expect("the tool tip reads 'Results found in search' again", lambda: description(outword),
               "Results found in search")
        expect("the word box reads 'abc' again", lambda: text(inword), "abc")
        expect("the ending box reads '#' again", lambda: text(number), "#")
        expect("the language box reads 'language' again", lambda: text(language_text), "language")
        wait_for("the page indicator to hide", lambda: not has_state(inpage, pyatspi.STATE_SHOWING))
        wait_for("the 'Page' caption to hide", lambda: not has_state(page_label, pyatspi.STATE_SHOWING))
        wait_for("the right arrow to be disabled", lambda: not has_state(right, pyatspi.STATE_ENABLED))
        wait_for("the left arrow to be disabled", lambda: not has_state(left, pyatspi.STATE_ENABLED))
        log("ok: File > New left the paged mode")

        # 5. The keyboard reaches the menus: Alt+F opens File and types nothing, Escape closes
        # it, and Ctrl+Q, File > Exit's shortcut, ends the program.
        log("-- Alt+F and Ctrl+Q")
        xdotool("windowfocus", "--sync", s.xid)
        s.click(inword)
        xdotool("key", "alt+f")
        wait_for("Alt+F to open the File menu on 'Exit'",
                 lambda: has_state(w.menu_item("File", "Exit"), pyatspi.STATE_SHOWING))
        xdotool("key", "Escape")
        wait_for("Escape to close the File menu",
                 lambda: not has_state(w.menu_item("File", "Exit"), pyatspi.STATE_SHOWING))
        expect("Alt+F typed nothing into the word box", lambda: text(inword), "abc")
        xdotool("key", "ctrl+q")
        try:
            status = s.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program still runs {WAIT:g} s after Ctrl+Q") from None
        if status != 0:
            raise Failure(f"the program ended with status {status} after Ctrl+Q")
        log("ok: Ctrl+Q ended the program with status 0")
    finally:
        s.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the versifex executable")
    parser.add_argument("--work", default=os.environ.get("VIRTUAL_SESSION_WORK"),
                        help="a folder for the word lists and the program's output "
                             "(default: the session's work folder)")
    args = parser.parse_args()
    # Stopped from outside: end through the finally clauses, which stop the program.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    for variable in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        if not os.environ.get(variable):
            print(f"e2e: {variable} is not set: run this through run-e2e.sh", file=sys.stderr)
            return 2
    if not args.work:
        print("e2e: no work folder: run this through run-e2e.sh or give --work", file=sys.stderr)
        return 2
    try:
        run(os.path.abspath(args.program), args.work)
    except Failure as failure:
        print(f"e2e: FAILED: {failure}", file=sys.stderr)
        return 1
    log("PASSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
