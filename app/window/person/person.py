"""A person at the program: the built `stravo` started as a process on the display in DISPLAY (Xvfb with a window
manager in CI), driven only by the mouse and keys through the display server (xdotool), and read only through what
a person sees (screenshots, window titles) or a file the program writes."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time


def run(*command, check=True):
    result = subprocess.run(command, capture_output=True, text=True)
    if check and result.returncode != 0:
        raise RuntimeError(f"{' '.join(command)}: {result.stderr.strip()}")
    return result.stdout


class Timeout(AssertionError):
    pass


class Screen:
    """The whole screen as pixels, for 'did anything change there'."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    @staticmethod
    def take():
        width, height = (int(v) for v in run("xdotool", "getdisplaygeometry").split())
        pixels = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], capture_output=True).stdout
        return Screen(width, height, pixels)

    def changed_rows(self, other):
        """The rows whose pixels differ between the two pictures."""
        stride = self.width * 3
        if len(self.pixels) != len(other.pixels):
            return set(range(self.height))
        return {y for y in range(self.height)
                if self.pixels[y * stride:(y + 1) * stride] != other.pixels[y * stride:(y + 1) * stride]}

    def row(self, y):
        stride = self.width * 3
        return self.pixels[y * stride:(y + 1) * stride]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return self.pixels[i], self.pixels[i + 1], self.pixels[i + 2]

    def changed_box(self, other, within=None):
        """The smallest rectangle (x, y, width, height) holding every pixel that differs, within a rectangle of the
        screen when one is given; None when none differs."""
        x0, y0, w, h = within or (0, 0, self.width, self.height)
        left, right, top, bottom = None, None, None, None
        for y in range(y0, y0 + h):
            a, b = self.row(y)[x0 * 3:(x0 + w) * 3], other.row(y)[x0 * 3:(x0 + w) * 3]
            if a == b:
                continue
            first = common_prefix(a, b) // 3
            last = (len(a) - common_prefix(a[::-1], b[::-1])) // 3
            left = first if left is None else min(left, first)
            right = last if right is None else max(right, last)
            top = y if top is None else top
            bottom = y
        if top is None:
            return None
        return x0 + left, top, right - left, bottom - top + 1


def boxes_of_colour(screen, within, colour, least=8):
    """The rectangles (x, y, width, height) of one plain colour at least `least` pixels wide and high inside
    `within`, top to bottom, then left to right: the boxes a dialog marks with a colour."""
    x0, y0, width, height = within
    runs = {}
    for y in range(y0, y0 + height):
        x = x0
        while x < x0 + width:
            if screen.pixel(x, y) == colour:
                start = x
                while x < x0 + width and screen.pixel(x, y) == colour:
                    x += 1
                if x - start >= least:
                    runs.setdefault((start, x), []).append(y)
            else:
                x += 1
    boxes = []
    for (start, end), ys in runs.items():
        # Rows of one run of columns that follow each other make one box.
        top = previous = ys[0]
        for y in ys[1:] + [None]:
            if y is not None and y == previous + 1:
                previous = y
                continue
            if previous - top + 1 >= least:
                boxes.append((start, top, end - start, previous - top + 1))
            if y is not None:
                top = previous = y
    # A box whose rows are split by a caret or a text is kept once, by its widest run.
    boxes.sort(key=lambda b: (b[1], b[0]))
    return boxes


def common_prefix(a, b):
    """How many leading bytes two byte strings share, by halving (slice comparisons run in C)."""
    lo, hi = 0, min(len(a), len(b))
    while lo < hi:
        mid = (lo + hi + 1) // 2
        if a[:mid] == b[:mid]:
            lo = mid
        else:
            hi = mid - 1
    return lo


class Window:
    def __init__(self, wid, title):
        self.id, self.title = wid, title

    def __repr__(self):
        return f"'{self.title}'"

    def geometry(self):
        """x, y, width, height of the window's own area (inside the window manager's frame), on the screen."""
        out = run("xwininfo", "-id", self.id)
        value = {key: int(re.search(key + r":\s+(-?\d+)", out).group(1))
                 for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
        return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"], value["Height"])


class Program:
    """The program as one process with a home folder of its own. Its stderr is passed on (so the test command sees
    every toolkit complaint) and kept."""

    def __init__(self, executable, shots):
        self.executable = os.path.abspath(executable)
        self.shots = shots
        os.makedirs(shots, exist_ok=True)
        self.home = tempfile.mkdtemp(prefix="stravo-person-")
        self.process = None
        self.stderr_lines = []
        self.shot_count = 0

    def environment(self):
        env = dict(os.environ)
        env.update(HOME=self.home, XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                   XDG_CONFIG_HOME=os.path.join(self.home, ".config"), XDG_CACHE_HOME=os.path.join(self.home, ".cache"))
        return env

    def start(self, *arguments, cwd=None):
        assert self.process is None or self.process.poll() is not None, "the program runs already"
        self.process = subprocess.Popen([self.executable, *arguments], env=self.environment(), cwd=cwd or self.home,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, errors="replace")
        threading.Thread(target=self._pass_on_stderr, args=(self.process,), daemon=True).start()

    def _pass_on_stderr(self, process):
        for line in process.stderr:
            self.stderr_lines.append(line)
            sys.stderr.write("stravo: " + line)
            sys.stderr.flush()

    def alive(self):
        return self.process is not None and self.process.poll() is None

    def assert_alive(self, doing):
        if not self.alive():
            raise AssertionError(f"the program ended ({self.process.returncode}) {doing}")

    def wait_ended(self, timeout=30):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Timeout(f"the program did not end within {timeout} s; windows: {self.windows()}")

    def kill(self):
        if self.alive():
            self.process.kill()
            self.process.wait()

    def clean_up(self):
        self.kill()
        shutil.rmtree(self.home, ignore_errors=True)

    # Windows, as a window manager lists them: the program's visible top-level windows with their titles.
    def windows(self):
        if not self.alive():
            return []
        out = run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "--name", ".", check=False)
        found = []
        for wid in out.split():
            title = run("xdotool", "getwindowname", wid, check=False).strip()
            if title:
                found.append(Window(wid, title))
        return found

    def wait_window(self, title, timeout=30, doing=""):
        """The program's visible window whose title matches `title` (a regular expression), once it stands."""
        pattern = re.compile(title)
        until = time.monotonic() + timeout
        while True:
            self.assert_alive(f"waiting for a window '{title}' {doing}")
            for window in self.windows():
                if pattern.search(window.title):
                    return window
            if time.monotonic() > until:
                self.shot("missing-" + re.sub(r"\W+", "-", title)[:40])
                raise Timeout(f"no window '{title}' within {timeout} s {doing}; windows: {self.windows()}")
            time.sleep(0.1)

    def wait_no_window(self, title, timeout=20, doing=""):
        pattern = re.compile(title)
        until = time.monotonic() + timeout
        while any(pattern.search(w.title) for w in self.windows()):
            if time.monotonic() > until:
                raise Timeout(f"the window '{title}' stays {doing}; windows: {self.windows()}")
            time.sleep(0.1)

    def active(self):
        wid = run("xdotool", "getactivewindow", check=False).strip()
        if not wid:
            return None
        return Window(wid, run("xdotool", "getwindowname", wid, check=False).strip())

    def wait_active(self, title, timeout=20, doing=""):
        """The window in front (the window manager's active one) once its title matches."""
        pattern = re.compile(title)
        until = time.monotonic() + timeout
        while True:
            self.assert_alive(f"waiting for '{title}' in front {doing}")
            window = self.active()
            if window and pattern.search(window.title):
                return window
            if time.monotonic() > until:
                self.shot("not-in-front-" + re.sub(r"\W+", "-", title)[:40])
                raise Timeout(f"'{title}' not in front within {timeout} s {doing}; in front: {window}; "
                              f"windows: {self.windows()}")
            time.sleep(0.1)

    def shot(self, name):
        """A picture of the whole screen, kept for a person to look at."""
        self.shot_count += 1
        path = os.path.join(self.shots, f"{self.shot_count:02d}-{name}.png")
        subprocess.run(["import", "-window", "root", path], capture_output=True)
        return path


# A person's hands. Each step goes through the display server to the window under the pointer or in front.
def settle(seconds=0.15):
    time.sleep(seconds)


def move(x, y):
    run("xdotool", "mousemove", str(x), str(y))


def click(x, y, button=1):
    run("xdotool", "mousemove", str(x), str(y), "click", str(button))
    settle()


def double_click(x, y):
    run("xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "80", "1")
    settle()


def drag(x1, y1, x2, y2, steps=12):
    """A press, the mouse moved in small steps with the button held, and the release."""
    run("xdotool", "mousemove", str(x1), str(y1), "mousedown", "1")
    settle(0.1)
    for i in range(1, steps + 1):
        run("xdotool", "mousemove", str(x1 + (x2 - x1) * i // steps), str(y1 + (y2 - y1) * i // steps))
        time.sleep(0.03)
    settle(0.1)
    run("xdotool", "mouseup", "1")
    settle()


def keys(*names):
    """Keys by name ("Tab", "alt+f", "ctrl+s"), to the window in front."""
    for name in names:
        run("xdotool", "key", name)
        settle(0.08)


def type_text(text):
    run("xdotool", "type", "--delay", "30", text)
    settle()


def pdf_text(path):
    return run("pdftotext", "-layout", path, "-")


class MainWindow:
    """The main window as a person finds their way about it: its menu bar's titles where the picture shows them,
    and the entries of a menu opened by a click on its title."""

    def __init__(self, program, window, layout):
        import menus
        self.menus_module = menus
        self.program, self.window = program, window
        tools, bands = menus.read_layout(layout)
        self.menu_bar = menus.menu_bar(tools, bands)
        self.tools, self.bands = tools, bands

    def text_lines(self, screen, darkness=140, depth=100):
        """The tops of the lines of text under the main window's title: the menu bar's, the tool bar's."""
        x0, y0, _, _ = self.window.geometry()
        tops, inside = [], False
        for y in range(y0 + 2, y0 + depth):
            inked = any(self.menus_module.luminance(screen.pixel(x, y)) < darkness for x in range(x0 + 6, x0 + 400))
            if inked and not inside:
                tops.append(y)
            inside = inked
        return tops

    def titles(self):
        """{menu title: (x, y)} of the menu bar, read from the picture: the line of text under the title bar whose
        words are the menus' titles (the menu bar stands above the tool bar, or below it)."""
        x0, _, width, _ = self.window.geometry()
        screen = Screen.take()
        menus = self.menus_module
        names = [menu.caption for menu, _ in self.menu_bar]
        for top in self.text_lines(screen)[:2]:
            runs = menus.ink_runs(screen, top, top + 14, x0 + 4, x0 + width - 4, gap=10)
            if len(runs) != len(names):
                continue
            pairs = menus.align([w for _, w in runs], names) or []
            if all(abs(runs[i][1] - menus.caption_width(names[j])) <= 4 for i, j in enumerate(pairs)):
                return {menus.plain(names[j]): (runs[i][0] + runs[i][1] // 2, top + 6) for i, j in enumerate(pairs)}
        raise AssertionError("no menu bar in the main window")

    def tool_buttons(self):
        """The tool bar's buttons as the picture shows them: [(x, y, caption width, greyed)], left to right: the
        line of text under the title bar that is not the menu bar."""
        x0, _, width, _ = self.window.geometry()
        screen = Screen.take()
        menus = self.menus_module
        try:
            menu_top = next(iter(self.titles().values()))[1] - 6
        except AssertionError:
            menu_top = None
        lines = [top for top in self.text_lines(screen, darkness=200)[:2] if top != menu_top]
        if not lines:
            return []
        top = lines[0]
        buttons = []
        for left, run in menus.ink_runs(screen, top, top + 14, x0 + 4, x0 + width - 40, darkness=200, gap=10):
            darkest = min(menus.luminance(screen.pixel(x, y)) for x in range(left, left + run) for y in range(top, top + 14))
            buttons.append((left + run // 2, top + 6, run, darkest > 90))
        return buttons

    def open_menu(self, title):
        """The menu opened by a click on its title: (its box on the screen, its entries as shown), or (None, [])."""
        place = self.titles().get(title)
        if not place:
            return None, []
        move(self.window.geometry()[0] + self.window.geometry()[2] // 2, self.window.geometry()[1] - 10)
        settle(0.1)
        before = Screen.take()
        click(*place)
        settle(0.3)
        shown = Screen.take()
        x0, y0, width, height = self.window.geometry()
        box = before.changed_box(shown, within=(x0, place[1] + 10, width, height - (place[1] + 10 - y0)))
        if not box:
            return None, []
        return box, self.menus_module.entries_in_menu(shown, box)

    def entries_of(self, title):
        for menu, entries in self.menu_bar:
            if self.menus_module.plain(menu.caption) == title:
                return entries
        return []

    def choose(self, title, entry):
        """Menu `title`, entry `entry` (captions as shown, without access key marks), by the mouse. False when the
        entry is not there or greyed (the menu is closed again)."""
        box, shown = self.open_menu(title)
        names = [e.caption for e in self.entries_of(title)]
        pairs = self.menus_module.align([s.width for s in shown], names) if shown else None
        for place, index in zip(shown, pairs or []):
            if self.menus_module.plain(names[index]) == entry and not place.greyed:
                click(box[0] + 30, place.middle)
                return True
        keys("Escape")
        return False
