"""A person at the program: the built `stravo` started as a process on the display in DISPLAY (Xvfb with a window
manager in CI), driven only by the mouse and keys through the display server (xdotool), and read only through what
a person sees (screenshots, window titles) or a file the program writes."""

import argparse
import ctypes
import ctypes.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time


# What the window manager or the toolkit says when the display it was started on is gone.
LOST_DISPLAY = re.compile(r"Failed to open the display|cannot open display|Xvfb failed to start")


def run_on_own_display(command, env, what, done=lambda: False, tries=3):
    """`command` (an `xvfb-run -a ...` line) run to its end, its output kept. Two display servers started at the same
    moment (another test's on a shared machine) can take the same number, and one of them is lost as it starts: a run
    that found no display (and did not do its work, `done`) is started again."""
    for _ in range(tries):
        result = subprocess.run(command, env=env, capture_output=True, text=True, errors="replace")
        if done() or not LOST_DISPLAY.search(result.stderr):
            break
        print(f"{what}: the display was lost as it started; started again", file=sys.stderr)
    return result


def run(*command, check=True):
    result = subprocess.run(command, capture_output=True, text=True)
    if check and result.returncode != 0:
        raise RuntimeError(f"{' '.join(command)}: {result.stderr.strip()}")
    return result.stdout


class Timeout(AssertionError):
    pass


class _Picture(ctypes.Structure):
    # The head of the display library's picture of a window, as far as it is read here.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


_x = {}


def _display_picture():
    """(width, height, RGB bytes) of the whole screen straight from the display server, a few milliseconds where
    a screenshot program takes a tenth of a second; None where the display library is not at hand or the screen
    is not 32 bits a pixel."""
    if "display" not in _x:
        _x["display"] = None
        name = ctypes.util.find_library("X11")
        if name and os.environ.get("DISPLAY"):
            lib = ctypes.cdll.LoadLibrary(name)
            lib.XOpenDisplay.restype = ctypes.c_void_p
            lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
            lib.XDefaultRootWindow.restype = ctypes.c_ulong
            lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
            lib.XGetImage.restype = ctypes.POINTER(_Picture)
            lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                      ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
            lib.XFree.argtypes = [ctypes.c_void_p]
            for call in ("XDisplayWidth", "XDisplayHeight"):
                getattr(lib, call).argtypes = [ctypes.c_void_p, ctypes.c_int]
            display = lib.XOpenDisplay(None)
            if display:
                _x.update(lib=lib, display=display, root=lib.XDefaultRootWindow(display),
                          size=(lib.XDisplayWidth(display, 0), lib.XDisplayHeight(display, 0)))
    if not _x["display"]:
        return None
    lib, (width, height) = _x["lib"], _x["size"]
    z_pixmap, all_planes = 2, 0xFFFFFFFF
    picture = lib.XGetImage(_x["display"], _x["root"], 0, 0, width, height, all_planes, z_pixmap)
    if not picture:
        return None
    try:
        head = picture.contents
        if head.bits_per_pixel != 32 or head.bytes_per_line != width * 4 or head.byte_order != 0:
            return None
        raw = ctypes.string_at(head.data, width * height * 4)
    finally:
        lib.XFree(picture.contents.data)
        lib.XFree(picture)
    # Blue, green, red and a spare byte a pixel, least significant first: made red, green, blue.
    rgb = bytearray(width * height * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = raw[2::4], raw[1::4], raw[0::4]
    return width, height, bytes(rgb)


class Screen:
    """The whole screen as pixels, for 'did anything change there'."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    @staticmethod
    def take():
        taken = _display_picture()
        if taken:
            return Screen(*taken)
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


def white_boxes(screen, within, least_width, least_height):
    """The white boxes (lists, text boxes) at least so wide and high inside `within`, left to right: the white runs
    of the same columns, their lines of text between them taken in."""
    spans = {}
    for x, y, width, height in boxes_of_colour(screen, within, (255, 255, 255), least=4):
        if width >= least_width:
            top, bottom = spans.get((x, width), (y, y + height))
            spans[(x, width)] = (min(top, y), max(bottom, y + height))
    boxes = [(x, top, width, bottom - top) for (x, width), (top, bottom) in spans.items()
             if bottom - top >= least_height]
    # A box's inside runs a pixel or two narrower than its frame's: the widest of those that overlap is kept.
    boxes.sort(key=lambda b: -b[2])
    kept = []
    for box in boxes:
        if not any(k[0] <= box[0] + box[2] // 2 <= k[0] + k[2] and k[1] <= box[1] + box[3] // 2 <= k[1] + k[3]
                   for k in kept):
            kept.append(box)
    return sorted(kept)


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

    def tip_comes(self):
        """Whether the program's settings in its home keep the Tip of the Day at the start (their default)."""
        for top, _, names in os.walk(self.home):
            for name in names:
                path = os.path.join(top, name)
                text = read_text(path) if os.path.isfile(path) and os.path.getsize(path) < 1 << 20 else None
                found = re.search(r"^TipAtStartUp= *(-?\d+)", text or "", re.MULTILINE)
                if found:
                    return int(found.group(1)) != 0
        return True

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

    def wait_quiet(self, others=(), quiet=0.4, longest=30.0):
        """Until the program, and the processes `others` names (a screen reader's client asking it about each part of
        a new window), have used next to no processor time for `quiet` seconds: what they were asked is done, and
        what it shows is on the screen. False when they are still at work after `longest` seconds."""
        processes = [self.process.pid, *others]
        until = time.monotonic() + longest
        used = processor_seconds(processes)
        while time.monotonic() < until:
            settle(quiet)
            now = processor_seconds(processes)
            if now - used < quiet / 10:
                return True
            used = now
        return False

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
            # A tool's tip is no window a person has to close: it goes when the pointer moves.
            if title and "_NET_WM_WINDOW_TYPE_TOOLTIP" not in run("xprop", "-id", wid, "_NET_WM_WINDOW_TYPE", check=False):
                found.append(Window(wid, title))
        return found

    def wait_window(self, title, timeout=30, doing=""):
        """The program's visible window whose title matches `title` (a regular expression), once it stands."""
        pattern = re.compile(title)
        return self.wait_for(lambda: next((w for w in self.windows() if pattern.search(w.title)), None),
                             f"window '{title}'", doing, timeout)

    def wait_no_window(self, title, timeout=20, doing=""):
        pattern = re.compile(title)
        self.wait_for(lambda: not any(pattern.search(w.title) for w in self.windows()),
                      f"end of the window '{title}'", doing, timeout, ends_with_the_program=True)

    def active(self):
        wid = run("xdotool", "getactivewindow", check=False).strip()
        if not wid:
            return None
        return Window(wid, run("xdotool", "getwindowname", wid, check=False).strip())

    def wait_not_active(self, window, timeout):
        """True when `window` is still in front after `timeout` seconds."""
        until = time.monotonic() + timeout
        while time.monotonic() < until:
            front = self.active()
            if not front or front.id != window.id:
                return False
            time.sleep(0.05)
        return True

    def wait_active(self, title, timeout=20, doing=""):
        """The window in front (the window manager's active one) once its title matches."""
        pattern = re.compile(title)

        def front():
            window = self.active()
            return window if window and pattern.search(window.title) else None
        return self.wait_for(front, f"'{title}' in front", doing, timeout)

    def wait_for(self, effect, what, doing="", timeout=60, answer=None, ends_with_the_program=False):
        """What `effect()` gives once it is something (not None, False or empty), looked at ten times a second. A
        message box of the program ("Corvane Stravo", with no model's name) that stands in front at a look is
        handed to `answer` (a key pressed) first: a question that comes after the wait began, a note after a
        save, is answered whenever it comes, not raced. A timeout says what was waited for. The program's end fails
        the wait unless the effect `ends_with_the_program` (a window gone)."""
        until = time.monotonic() + timeout
        while True:
            if not ends_with_the_program:
                self.assert_alive(f"waiting for {what} {doing}")
            front = self.active() if answer else None
            if front and front.title == "Corvane Stravo":
                self.shot("answered-" + re.sub(r"\W+", "-", what)[:30])
                answer(front)
                settle(0.3)
                continue
            found = effect()
            if found:
                return found
            if time.monotonic() > until:
                self.shot("not-" + re.sub(r"\W+", "-", what)[:40])
                raise Timeout(f"gave up waiting for {what} after {timeout} s {doing}; in front: {self.active()}; "
                              f"windows: {self.windows()}")
            time.sleep(0.1)

    def wait_file_written(self, path, before, doing="", timeout=60, holds=None, answer=None):
        """The text of `path` once the program has written it anew since `before` (its `file_stamp` taken before
        the key or click that writes it): the stamp differs and stands the same over two looks (a writer that
        writes in place is read when done, not half-way, however long it takes), and the text holds `holds` when
        one is given. `answer` answers message boxes meanwhile, as `wait_for` does."""
        looks = {"seen": None}

        def written():
            now = file_stamp(path)
            seen, looks["seen"] = looks["seen"], now
            if now is None or now == before or now != seen:
                return None
            text = read_text(path)
            # In a tuple: an empty file is written too.
            return (text,) if text is not None and (holds is None or holds(text)) else None

        state = "with its text as waited for" if holds else "anew"
        return self.wait_for(written, f"{path} written {state}", doing, timeout, answer)[0]

    def name_in_file_dialog(self, dialog, path, doing, tries=3):
        """`path` typed into the file dialog `dialog` (in front) and Enter pressed; typed again while the dialog
        still stands in front, as a person does: on a loaded machine the name typed as the dialog comes up can be
        lost, or Enter only take the entry's completion."""
        for _ in range(tries):
            settle(0.5)
            # The pointer off the name's box: the chooser's list of completions drops over the place the menu entry
            # that opened it was clicked, and a completion under the pointer is the one Enter takes (on a loaded
            # machine the list of an early prefix comes after the whole name was typed).
            x, y, width, _ = dialog.geometry()
            move(x + width // 2, max(0, y - 10))
            keys("ctrl+a")
            type_text(path)
            # Enter once the chooser has done with the name typed (its completions made): not the list's row.
            self.wait_quiet()
            still_picture(longest=2.0)
            self.shot("named-in-" + re.sub(r"\W+", "-", dialog.title)[:30])
            keys("Return")
            if not self.wait_not_active(dialog, 10):
                return
        raise Timeout(f"the file dialog '{dialog.title}' stays in front after the name was typed {tries} times {doing}")

    def shot(self, name):
        """A picture of the whole screen, kept for a person to look at."""
        self.shot_count += 1
        path = os.path.join(self.shots, f"{self.shot_count:02d}-{name}.png")
        subprocess.run(["import", "-window", "root", path], capture_output=True)
        return path


def past_the_tip(program, timeout=120):
    """The start-up waited out. A program whose settings keep the Tip of the Day on (a home of its own starts so)
    ends its start-up with it, however late it comes (seconds after the main window stands on a loaded machine):
    it is waited for, closed with its OK (Enter again while it stays in front, as a key pressed while it is still
    being drawn can be lost), and the main window is in front again. With the tip turned off, the main window in
    front ends the start-up."""
    if not program.tip_comes():
        program.wait_active(r"Corvane Stravo$", timeout=timeout, doing="at the start (the Tip of the Day turned off)")
        return
    program.wait_window(r"^Tip of the Day$", timeout=timeout, doing="at the end of the start-up")
    for _ in range(3):
        tip = program.wait_active(r"^Tip of the Day$", doing="for the Tip of the Day in front")
        keys("Return")
        if not program.wait_not_active(tip, 5.0):
            break
    program.wait_no_window(r"^Tip of the Day$", doing="after Enter in the Tip of the Day")
    program.wait_active(r"Corvane Stravo$", doing="after the Tip of the Day")
    still_picture(longest=5.0)


def until_seen(read, wanted, timeout=20.0):
    """What `read()` gives once `wanted` holds of it, or the last it gave when that never comes within `timeout`:
    a check of what the screen shows waits for the effect it looks for, and one that fails says what was shown."""
    until = time.monotonic() + timeout
    while True:
        value = read()
        if wanted(value) or time.monotonic() > until:
            return value
        time.sleep(0.2)


def click_until_shown(x, y, within, least=(1, 1), timeout=10.0):
    """A click, then the screen once what it shows inside `within` changed over at least `least` pixels (width,
    height: a list dropped, not a button lit under the pointer) and stands still: what a person waits for before
    the next click. None when nothing so large changed there."""
    before = Screen.take()
    click(x, y)

    def large(box):
        return box is not None and box[2] >= least[0] and box[3] >= least[1]
    changed = until_seen(lambda: Screen.take().changed_box(before, within=within), large, timeout)
    return still_picture(longest=4.0) if large(changed) else None


def keys_when_shown(*names, timeout=10.0):
    """Keys pressed one after another, each once the screen shows what the one before did (a menu dropped by its
    access key, a submenu opened): a key pressed before a menu stands goes to the window below it."""
    for name in names:
        before = Screen.take()
        keys(name)
        until_seen(lambda: Screen.take().changed_box(before), lambda box: box is not None, timeout)


def file_stamp(path):
    """(modification time, size, file number) of a file, None when there is none: what changes when a program
    writes it again, whether in place or by a new file put in its stead."""
    try:
        stat = os.stat(path)
    except OSError:
        return None
    return stat.st_mtime_ns, stat.st_size, stat.st_ino


def read_text(path):
    """A text file's contents as the program writes them (Latin-1), None when it cannot be read."""
    try:
        with open(path, encoding="latin-1") as file:
            return file.read()
    except OSError:
        return None


def processor_seconds(processes):
    """The processor time the processes (by id) have used so far; one gone counts as none."""
    tick, total = os.sysconf("SC_CLK_TCK"), 0.0
    for process in processes:
        try:
            with open(f"/proc/{process}/stat") as stat:
                # The fields after the command's name in brackets: user and system time are the 12th and 13th.
                fields = stat.read().rsplit(")", 1)[1].split()
            total += (int(fields[11]) + int(fields[12])) / tick
        except (OSError, IndexError, ValueError):
            pass
    return total


# A person's hands. Each step goes through the display server to the window under the pointer or in front.
def settle(seconds=0.15):
    time.sleep(seconds)


def move(x, y):
    run("xdotool", "mousemove", str(x), str(y))


def click(x, y, button=1, then=0.15):
    run("xdotool", "mousemove", str(x), str(y), "click", str(button))
    settle(then)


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


def whole_pdf(text):
    """Whether a PDF file's text (as read) is whole: a PDF ends with its end-of-file mark, written last."""
    return text.rstrip().endswith("%%EOF")


def pdf_text(path):
    return run("pdftotext", "-layout", path, "-")


def read_pgm(data):
    """A binary PGM ("P5", the width, the height and the largest value, each after white space, then the pixels) as
    (width, height, pixels), or None when the bytes are not one."""
    fields, at = [], 0
    while len(fields) < 4 and at < len(data):
        while at < len(data) and data[at:at + 1].isspace():
            at += 1
        start = at
        while at < len(data) and not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    if len(fields) < 4 or fields[0] != b"P5":
        return None
    return int(fields[1]), int(fields[2]), data[at + 1:]


def pdf_ink(path):
    """The share of the first page's pixels that are not paper, as a person would see the page printed."""
    page = subprocess.run(["pdftoppm", "-gray", "-r", "30", "-f", "1", "-l", "1", path], capture_output=True).stdout
    picture = read_pgm(page)
    if picture is None:
        return 0.0
    pixels = picture[2]
    return sum(1 for v in pixels if v < 200) / max(1, len(pixels))


class ToolPicture:
    """One button's picture on the tool bar: its columns and rows, whether a separator stands before it (None at the
    start of a row) and whether it lit up under the pointer."""

    def __init__(self, left, right, top, bottom, separator):
        self.left, self.right, self.top, self.bottom, self.separator = left, right, top, bottom, separator
        self.lit, self.pitch = False, right - left + 12

    @property
    def x(self):
        return (self.left + self.right) // 2

    @property
    def y(self):
        return (self.top + self.bottom) // 2

    @property
    def greyed(self):
        return not self.lit

    def lights_up(self, unlit):
        """Whether the button lights up under the pointer, against a picture of the bar with none hovered."""
        move(self.x, self.y)
        settle(0.12)
        return Screen.take().changed_box(unlit, within=(max(0, self.x - self.pitch // 2), self.top - 6, self.pitch,
                                                        self.bottom - self.top + 12)) is not None

    def darkest(self, screen):
        return min(luminance(screen.pixel(x, y)) for x in range(self.left, self.right + 1)
                   for y in range(self.top, self.bottom + 1))


def hanging_box(before, after, within, top_by):
    """The box of what changed from `before` to `after` inside `within` that hangs from a row no lower than
    `top_by`: the rows that changed from there down without a break, as a menu dropped from its title. What changed
    elsewhere (a control losing its focus as the menu takes it) is left out."""
    x0, y0, width, height = within
    first = last = None
    for y in range(y0, y0 + height):
        differs = before.row(y)[x0 * 3:(x0 + width) * 3] != after.row(y)[x0 * 3:(x0 + width) * 3]
        if differs and first is None:
            if y > top_by:
                return None
            first = y
        if differs:
            last = y
        elif first is not None and y - last > 3:
            break
    if first is None:
        return None
    return before.changed_box(after, within=(x0, first, width, last - first + 1))


def still_picture(longest=2.0):
    """The screen once two pictures a moment apart agree (or the last one taken)."""
    first, until = Screen.take(), time.monotonic() + longest
    while time.monotonic() < until:
        settle(0.05)
        second = Screen.take()
        if second.pixels == first.pixels:
            return second
        first = second
    return first


def luminance(rgb):
    r, g, b = rgb
    return (299 * r + 587 * g + 114 * b) // 1000


def far_from(colour, background, by=24):
    return max(abs(a - b) for a, b in zip(colour, background)) > by


def bar_rows(screen, left, right, top, bottom):
    """The rows of tool bar pictures between `top` and `bottom`: [(first row, last row, background)]. The bar is
    the first stretch of rows on one background (lines of a pixel or two between stretches aside) that holds
    pictures; the page below it has another background."""
    def dominant(y):
        counts = {}
        for x in range(left, right, 3):
            colour = screen.pixel(x, y)
            counts[colour] = counts.get(colour, 0) + 1
        return max(counts, key=counts.get)

    stretches = []  # [colour, first row, last row]
    for y in range(top, bottom):
        colour = dominant(y)
        if stretches and stretches[-1][0] == colour and stretches[-1][2] == y - 1:
            stretches[-1][2] = y
        else:
            stretches.append([colour, y, y])
    # Lines between stretches of the same background join them.
    joined = []
    for stretch in stretches:
        if stretch[2] - stretch[1] < 2 and joined:
            continue
        if joined and joined[-1][0] == stretch[0]:
            joined[-1][2] = stretch[2]
        else:
            joined.append(list(stretch))
    for colour, first, last in joined:
        found = []
        for y in range(first, last + 1):
            if sum(1 for x in range(left, right) if far_from(screen.pixel(x, y), colour)) >= 6:
                if found and y - found[-1][1] <= 3:
                    found[-1][1] = y
                else:
                    found.append([y, y])
        # Pictures are at least 12 rows high; a lower line of ink is a caption or a frame's edge.
        found = [(a, b, colour) for a, b in found if b - a >= 11]
        if found:
            return found
    return []


def picture_runs(screen, left, right, top, bottom, background):
    """The pictures of one row of the tool bar, left to right: [(first column, last column, separator before)]. A
    thin upright line, or a step well longer than the usual one between buttons, is a separator."""
    columns = [x for x in range(left, right)
               if any(far_from(screen.pixel(x, y), background) for y in range(top, bottom + 1))]
    runs = []
    for x in columns:
        if runs and x - runs[-1][1] <= 3:
            runs[-1][1] = x
        else:
            runs.append([x, x])
    widths = sorted(b - a for a, b in runs if b - a > 3)
    if not widths:
        return []
    usual = widths[len(widths) // 2]
    # Parts of one picture with a clear column between them.
    merged = []
    for a, b in runs:
        if b - a <= 3:
            merged.append([a, b, True])
        elif merged and not merged[-1][2] and b - merged[-1][0] <= usual + 4:
            merged[-1][1] = b
        else:
            merged.append([a, b, False])
    pictures, line = [], False
    for a, b, thin in merged:
        if thin:
            line = True
            continue
        pictures.append([a, b, line])
        line = False
    return [tuple(p) for p in pictures]


def parted(rows):
    """The pictures of every row of a tool bar ([[(first column, last column, thin line before)]]) in reading
    order, each with whether a separator stands before it: a thin line, or a step well longer than the usual one.
    Buttons stand a fixed step apart, centre to centre (a pressed button's wider box about its picture too), and a
    separator adds its own width to the step; the usual step is taken over the whole bar, as a row may hold few,
    and low among the steps, as a short band makes separators many."""
    steps = sorted((b[0] + b[1]) / 2 - (a[0] + a[1]) / 2 for row in rows for a, b in zip(row, row[1:]))
    usual = steps[len(steps) // 4] if steps else 0
    found = []
    for row in rows:
        for i, (left, right, line) in enumerate(row):
            step = (left + right) / 2 - (row[i - 1][0] + row[i - 1][1]) / 2 if i else 0
            found.append((left, right, None if i == 0 else line or step > usual + 6))
    return found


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
        self.read_titles = None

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
        words are the menus' titles (the menu bar stands above the tool bar, or below it). Kept once read: the bar
        stays where it is."""
        if self.read_titles:
            return self.read_titles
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
                self.read_titles = {menus.plain(names[j]): (runs[i][0] + runs[i][1] // 2, top + 6)
                                    for i, j in enumerate(pairs)}
                return self.read_titles
        raise AssertionError("no menu bar in the main window (greyed behind a window that holds the input?)")

    def tool_pictures(self):
        """The tool bar's buttons as the picture shows them, in reading order: [ToolPicture]. The bar is the band of
        one background under the menu bar holding rows of pictures (it may wrap onto several rows); between two
        pictures of a row a wider gap or a thin line is a separator. A button lights up under the pointer unless it
        is greyed, so each is hovered once."""
        x0, y0, width, height = self.window.geometry()
        menu_top = next(iter(self.titles().values()))[1] - 6
        screen = Screen.take()
        left, right = x0 + 2, x0 + width - 2
        rows = bar_rows(screen, left, right, menu_top + 16, min(y0 + height, menu_top + 250))
        runs = [picture_runs(screen, left, right, top, bottom, background) for top, bottom, background in rows]
        tops = [(top, bottom) for (top, bottom, _), row in zip(rows, runs) for _ in row]
        pictures = [ToolPicture(a, b, top, bottom, separator)
                    for (a, b, separator), (top, bottom) in zip(parted(runs), tops)]
        if not pictures:
            return []
        pitch = sorted(p.right - p.left for p in pictures)[len(pictures) // 2] + 12
        for picture in pictures:
            picture.pitch = pitch
            picture.lit = picture.lights_up(screen)
        # A bar whose buttons never light up tells greyed ones by their paleness.
        if not any(p.lit for p in pictures):
            for picture in pictures:
                picture.lit = picture.darkest(screen) < 135
        return pictures

    def front_window(self, names):
        """Which of the primary windows' `names` stands in front, read from the main window's row of tabs: the tab
        the theme underlines in its mark colour, named by its caption's width. None when no tab is marked."""
        x0, y0, width, height = self.window.geometry()
        screen = Screen.take()
        mark = (53, 132, 228)
        for y in range(y0 + 40, min(y0 + height, y0 + 300)):
            marked = [x for x in range(x0, x0 + width, 2) if screen.pixel(x, y) == mark]
            if len(marked) < 15 or marked[-1] - marked[0] > 300:
                continue
            # The caption stands above its mark.
            runs = self.menus_module.ink_runs(screen, y - 26, y - 4, marked[0], marked[-1] + 1, darkness=200, gap=10)
            if not runs:
                continue
            shown = runs[0][1] if len(runs) == 1 else runs[-1][0] + runs[-1][1] - runs[0][0]
            return min(names, key=lambda name: abs(self.menus_module.caption_width(name) - shown))
        return None

    def open_menu(self, title, read=True, wait=2.0, before=None):
        """The menu opened by a click on its title: (its box on the screen, its entries as shown), or (None, []).
        A menu drops from its title: the box is what changed below the bar from there, taken from a still picture
        before the click and once two pictures after it agree (a menu still being drawn is not read half-way);
        without `read`, as soon as a box hangs from the bar. A window still being drawn when the menu opened
        changes more than a menu covers: the menu is closed and opened again. Each look waits longer than the one
        before: on a loaded machine a menu can take seconds to drop, and a click again on its title would close it."""
        place = self.titles().get(title)
        if not place:
            return None, []
        x0, y0, width, height = self.window.geometry()
        left = max(x0, place[0] - 60)
        below = (left, place[1] + 10, min(x0 + width - left, 700), height - (place[1] + 10 - y0))
        for attempt in range(3):
            if attempt or before is None:
                move(x0 + width // 2, y0 - 10)
                before = still_picture(longest=2.0 * (attempt + 1))
            click(*place)
            box, shown, until = None, None, time.monotonic() + wait * (attempt + 1)
            while time.monotonic() < until:
                settle(0.05)
                now = Screen.take()
                now_box = hanging_box(before, now, below, place[1] + 20)
                if now_box and (not read or (now_box == box and not shown.changed_box(now, within=now_box))):
                    break
                box, shown = now_box, now
            else:
                now_box = None
            if now_box and now_box[0] + now_box[2] < below[0] + below[2] - 2 and now_box[3] < height - 60:
                return now_box, self.menus_module.entries_in_menu(now, now_box) if read else []
            keys("Escape")
            settle(0.3)
        return None, []

    def drop_by_key(self, title, key, timeout=20.0):
        """The menu `title` opened by its access key `key` ("alt+f"), as a person opens it to pick an entry by its
        letter or number: its box once it hangs from its title and stands still, as a key pressed before the menu
        stands goes to the window below it. Fails naming the menu when it never drops."""
        place = self.titles().get(title)
        if not place:
            raise AssertionError(f"no menu '{title}' on the menu bar")
        x0, y0, width, height = self.window.geometry()
        left = max(x0, place[0] - 60)
        below = (left, place[1] + 10, min(x0 + width - left, 700), height - (place[1] + 10 - y0))
        move(x0 + width // 2, y0 - 10)
        before = still_picture(longest=2.0)
        keys(key)
        looks = {"box": None, "screen": None}

        def dropped():
            now = Screen.take()
            box = hanging_box(before, now, below, place[1] + 20)
            last, shown = looks["box"], looks["screen"]
            looks["box"], looks["screen"] = box, now
            # Two pictures in a row with the same box and nothing changed inside it: the menu is drawn whole.
            return box if box and box == last and not shown.changed_box(now, within=box) else None
        box = until_seen(dropped, lambda found: found is not None, timeout)
        if box is None:
            self.program.shot("not-dropped-" + re.sub(r"\W+", "-", title))
            raise Timeout(f"the {title} menu did not drop within {timeout} s of {key}; in front: {self.program.active()}")
        return box

    def entries_of(self, title):
        for menu, entries in self.menu_bar:
            if self.menus_module.plain(menu.caption) == title:
                return entries
        return []

    # The File menu's recent files: hidden in the layout, shown once a model has been opened or saved under a name.
    RECENT_FILE_TOOLS = ("1021", "1022", "1023", "1024")

    def captions_to_align(self, title):
        """The captions a shown menu's entries are paired with: its shown entries of the layout and, in their place,
        the recent files, which the program shows as soon as it has opened or saved a model, captioned with the
        file's name (their widths are not known here; the pairing skips those it does not need)."""
        for menu, entries in self.menu_bar:
            if self.menus_module.plain(menu.caption) != title:
                continue
            shown = {e.id for e in entries}
            captions = []
            for tool_id in self.bands.get(menu.sub_band, {}).get("Tools", "").split(","):
                tool = self.tools.get(tool_id)
                if tool and (tool_id in shown or tool_id in self.RECENT_FILE_TOOLS):
                    captions.append(tool["Caption"])
            return captions
        return []

    def choose(self, title, entry):
        """Menu `title`, entry `entry` (captions as shown, without access key marks), by the mouse. False when the
        entry is not there or greyed (the menu is closed again). A window still drawing what the last command showed
        (an output being laid out on a loaded machine) can keep the menu from being read, or an entry from being
        offered yet: a person looks again once the window stands still, and so does this."""
        names = self.captions_to_align(title)
        seen = None
        for attempt in range(2):
            if attempt:
                still_picture(longest=5.0)
            box, shown = self.open_menu(title)
            pairs = self.menus_module.align([s.width for s in shown], names, [s.mask for s in shown]) if shown else None
            for place, index in zip(shown, pairs or []):
                if self.menus_module.plain(names[index]) == entry and not place.greyed:
                    click(box[0] + 30, place.middle)
                    return True
            seen = ("the menu did not open" if box is None else "its entries were not read" if not pairs else
                    "greyed: " + ", ".join(self.menus_module.plain(names[i]) for p, i in zip(shown, pairs) if p.greyed))
            keys("Escape")
            settle(0.3)
        print(f"{title} > {entry} not offered ({seen})", file=sys.stderr)
        return False


def arguments(description, names, shots, more=()):
    """The test command's arguments, `names` in order, then the folder for the screenshots, then `more` (each a name
    and the keywords of its argument); where the test command names one folder for every window test's pictures,
    the session's are kept in its `shots` below it (without one, in the folder named as the one given)."""
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    for name in (*names, "shots"):
        parser.add_argument(name)
    for name, keywords in more:
        parser.add_argument(name, **keywords)
    args = parser.parse_args()
    if os.environ.get("STRAVO_SCREENSHOT_DIR"):
        args.shots = os.path.join(os.environ["STRAVO_SCREENSHOT_DIR"], shots or os.path.basename(args.shots))
    return args


def arguments_with_steps(description, names, shots, steps, script):
    """The test command's arguments as `arguments` reads them, then the names of the session's steps to take, in
    order (all of `steps` when none is named); None, with the reason written, when one names no step."""
    args = arguments(description, names, shots,
                     more=[("steps", dict(nargs="*", metavar="STEP",
                                          help=f"the steps to take, in order (all by default): {', '.join(steps)}"))])
    # The steps are checked here: argparse checks an empty list of steps against the choices as one value.
    unknown = [step for step in args.steps if step not in steps]
    if unknown:
        print(f"{script}: no such step: {', '.join(unknown)} (the steps: {', '.join(steps)})", file=sys.stderr)
        return None
    args.steps = args.steps or list(steps)
    return args


def outcome(session, steps, passed):
    """The exit status of a session's steps: 0 when every check held. A step that cannot go on stops the session
    with what it was waiting for, and a picture of where it stopped; the program is ended either way."""
    try:
        steps()
    except AssertionError as error:
        if session.program.alive():
            session.program.shot("where-it-stopped")
        session.failures.append(str(error))
        print("FAILED: " + str(error), file=sys.stderr)
    finally:
        session.program.clean_up()
    print(f"Screenshots: {session.program.shots}")
    if session.failures:
        print(f"{len(session.failures)} checks failed", file=sys.stderr)
        return 1
    print(passed)
    return 0


def not_twice(name, one, two, tolerance=0.02):
    """What is wrong with `two`, a (width, height) at GDK_SCALE=2, as twice `one`, the same at scale 1: a window on a
    screen of twice the pixels at twice the scale is the same window at twice the pixels. [] when nothing is."""
    return [f"{name}: {axis} {large} at scale 2, not within {tolerance:.0%} of twice {small} at scale 1"
            for axis, small, large in zip(("width", "height"), one, two) if abs(large - 2 * small) > tolerance * 2 * small]


def verdict(failures, shots, passed):
    """The exit status of checks that left `failures`, each printed, with where the pictures are."""
    for failure in failures:
        print("FAILED: " + failure, file=sys.stderr)
    print(f"Screenshots: {shots}")
    if failures:
        print(f"{len(failures)} checks failed", file=sys.stderr)
        return 1
    print(passed)
    return 0
