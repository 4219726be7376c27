#!/usr/bin/env python3
"""Commands do what they say, from outside: the built program started as a process with a home folder of its own on
a copy of the gas network, driven only by the mouse and keys, and checked only through the screen and the files it
writes.

Next Bookmark scrolls the view to the junction bookmarked and moves nothing: the picture is the one before, shifted
as far as the view went, and the saved model keeps every junction where it stood. General Preferences with Show
Status Bar unticked hides the whole status bar, and the settings file keeps it so. Detailed Valve Information ticked
in Output Control, OK, and a run: the output printed holds the Valve Summary, and the saved model keeps the tick.
A junction clicked, Ctrl+C, Ctrl+V: the saved model holds one junction more. Escape closes Pipe Optimization
Parameters and the Checklist a run opens; Enter in the Pipe dialog presses its OK, and the saved model keeps the
length typed there. Create Disconnected Scenario's name box shows its whole name, the Keyboard Shortcuts' frame
caption stands clear of the lines below it, and Global Pipe Edit's grid views are captioned.

    commands.py STRAVO LAYOUT MODEL SHOTS [bookmarks] [status_bar] [valves] [copy] [escape] [enter] [windows]
"""

import os
import re
import shutil
import sys

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menus import caption_width, ink_runs, luminance  # noqa: E402
from person import (Screen, Timeout, arguments_with_steps, click, double_click, file_stamp, keys,  # noqa: E402
                    keys_when_shown,
                    outcome, read_text, settle, still_picture, until_seen, white_boxes)
from session import LIST_MARK, Session  # noqa: E402

TITLE = r" - Corvane Stravo$"
# The gas network's supply tank (junction 1, its icon's corner at 2400, 7200 twips) as the workspace shows it at the
# start, from the main window's corner; the workspace shows 15 twips a pixel at 100 %.
SUPPLY_TANK = (242, 599)
SUPPLY_TANK_TWIPS = (2400, 7200)
FORM_POINTS = 8  # the size of the text in the program's forms
# The Pipe dialog's length box, on its first tab, from the dialog's corner.
LENGTH_BOX = (533, 352)
# Where the workspace's drawing stands in the main window, from its corner: right of the toolbox, below the tabs,
# above the scroll bar and the status bar.
DRAWING = (70, 112, 40, 70)  # left, top, right margin, bottom margin


def junction_place(twips):
    """Where the workspace shows a junction of the gas network at the start, from the main window's corner."""
    return (SUPPLY_TANK[0] + int(twips[0] - SUPPLY_TANK_TWIPS[0]) // 15,
            SUPPLY_TANK[1] + int(twips[1] - SUPPLY_TANK_TWIPS[1]) // 15)


def junction_corners(text):
    """{junction number: (x, y)} of a model file's junctions: the icon's corner in twips, after the pipe list."""
    corners = {}
    section = re.search(r"\[JUNCTIONS -- SCENARIO #1[^\]]*\]\s*NumberOfJunctions= ?(\d+)\s*(.*?)(?:\r?\n\r?\n|\Z)",
                        text, re.S)
    if not section:
        return corners
    for line in section.group(2).splitlines():
        fields = line.split(",")
        if len(fields) < 8:
            continue
        pipes = int(fields[5])
        corners[int(fields[1])] = (float(fields[6 + pipes]), float(fields[7 + pipes]))
    return corners


def red(rgb):
    r, g, b = rgb
    return r > 190 and g < 80 and b < 80


def red_middle(screen, within):
    """The middle of the red (a selection's box) inside `within`, or None."""
    x0, y0, width, height = within
    xs, ys = [], []
    for y in range(y0, y0 + height):
        for x in range(x0, x0 + width):
            if red(screen.pixel(x, y)):
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2


def inked(screen, x, y):
    return luminance(screen.pixel(x, y)) < 170


def ink_missing(a, b, shift, region, leave_out):
    """The share of `a`'s ink inside `region` that `b` does not show `shift` pixels on (within a pixel), leaving out
    the boxes `leave_out` (of either picture): what of a picture is not where a scroll by `shift` puts it."""
    dx, dy = shift
    x0, y0, width, height = region
    ink = missing = 0
    for y in range(y0, y0 + height, 2):
        for x in range(x0, x0 + width, 2):
            tx, ty = x + dx, y + dy
            if not (x0 <= tx < x0 + width and y0 <= ty < y0 + height):
                continue
            if any(bx <= px < bx + bw and by <= py < by + bh for bx, by, bw, bh in leave_out
                   for px, py in ((x, y), (tx, ty))):
                continue
            if not inked(a, x, y):
                continue
            ink += 1
            if not any(inked(b, tx + ex, ty + ey) for ex in (-1, 0, 1) for ey in (-1, 0, 1)):
                missing += 1
    return missing / ink if ink else 1.0, ink


class Commands(Session):
    def __init__(self, args):
        super().__init__(args)
        self.path = os.path.join(self.folder, "gas_network.svx")

    def open_the_model(self):
        shutil.copy(self.args.model, self.path)
        self.start(self.path)
        self.program.wait_active(TITLE, doing="with the gas network open")

    def saved(self):
        """The model saved by File > Save, as its file holds it once written anew."""
        before = file_stamp(self.path)
        if not self.check(self.main.choose("File", "Save"), "File > Save is there"):
            return read_text(self.path) or ""
        return self.program.wait_file_written(self.path, before, "after File > Save")

    def end(self):
        status = self.close()
        self.check(status == 0, f"the program ends with 0 when closed (ended with {status})")

    def drawing(self):
        x, y, width, height = self.main.window.geometry()
        left, top, right, bottom = DRAWING
        return x + left, y + top, width - left - right, height - top - bottom

    def view_menu(self, *letters):
        """View and its entries by their access keys, as a person steps through a submenu: each key once the menu
        the one before opened is shown (a key pressed before it stands goes to the window below), the last once
        the command it chose has been done and drawn."""
        keys_when_shown("alt+v", *letters)
        self.program.wait_quiet()

    # -- the steps --------------------------------------------------------------------------------------------------
    def bookmarks_scroll_and_move_nothing(self):
        self.open_the_model()
        original = junction_corners(open(self.path, encoding="latin-1").read())
        places = {3: self.workspace_point(*junction_place(original[3])),
                  4: self.workspace_point(*junction_place(original[4]))}
        shown = {}
        for junction in (3, 4):
            click(*places[junction])
            x, y = places[junction]
            shown[junction] = until_seen(lambda: red_middle(Screen.take(), (x - 30, y - 30, 60, 60)),
                                         lambda middle: middle is not None, 10)
            self.check(shown[junction] is not None, f"junction {junction} is selected by a click at {places[junction]}")
            self.view_menu("b", "s")  # View > Bookmarks > Set Bookmark
        self.click_an_empty_spot()
        start = still_picture()
        self.program.shot("bookmarks-set")
        drawing = self.drawing()
        for junction in (3, 4):
            self.view_menu("b", "n")  # View > Bookmarks > Next Bookmark
            # The view scrolled to the junction, which stands marked elsewhere than where it was clicked.
            now = until_seen(still_picture, lambda screen: red_middle(screen, drawing) not in (None, shown[junction]),
                             10)
            self.program.shot(f"next-bookmark-{junction}")
            found = red_middle(now, drawing)
            if not self.check(found is not None and shown[junction] is not None,
                              f"Next Bookmark selects junction {junction}"):
                continue
            shift = (found[0] - shown[junction][0], found[1] - shown[junction][1])
            self.check(shift != (0, 0), f"Next Bookmark scrolls the view to junction {junction} (it stands at {found})")
            box = (found[0] - 30, found[1] - 30, 60, 60)
            lost, ink = ink_missing(start, now, shift, drawing, [box])
            self.check(ink > 800 and lost < 0.02,
                       f"after Next Bookmark to junction {junction} the network is drawn as before, moved by the "
                       f"scroll {shift}: {lost:.1%} of its {ink} inked points are not there")
            added, ink = ink_missing(now, start, (-shift[0], -shift[1]), drawing, [box])
            self.check(added < 0.02, f"after Next Bookmark to junction {junction} nothing is drawn twice: {added:.1%} "
                                     f"of the {ink} inked points stand where the view before had none")
        kept = junction_corners(self.saved())
        self.check(kept == original, f"the saved model keeps every junction where it stood (moved: "
                                     f"{ {j: kept.get(j) for j in original if kept.get(j) != original[j]} })")
        self.end()

    def status_bar_hides_whole(self):
        self.open_the_model()
        x, y, width, height = self.main.window.geometry()
        words = ("Scenario:", "Base", "Scenario")

        def status_words():
            """The words of the main window's foot that read as the status bar's "Scenario: Base Scenario"."""
            runs = ink_runs(Screen.take(), y + height - 22, y + height - 4, x + 200, x + width - 300, gap=5)
            widths = [caption_width(word) for word in words]
            return [w for _, w in runs if any(abs(w - want) <= 3 for want in widths)]

        self.check(len(status_words()) >= 3, f"the status bar names the scenario at the start ({status_words()})")
        self.check(self.main.choose("Options", "General Preferences..."), "Options > General Preferences... is there")
        window = self.dialog(r"^General Preferences$", "for the status bar")
        wx, wy, _, _ = window.geometry()
        click(wx + 353, wy + 117)  # Show Status Bar, the tick box beside its caption on the User Environment tab
        settle(0.3)
        self.program.shot("show-status-bar-unticked")
        self.ok(window)
        self.program.wait_no_window(r"^General Preferences$", doing="after OK")
        left = until_seen(status_words, lambda found: found == [])
        self.program.shot("status-bar-hidden")
        self.check(left == [], f"the status bar is gone after OK (its words still read: {left})")
        self.end()
        # The settings file stands in the home's hidden data folder.
        settings = [open(os.path.join(folder, name), encoding="latin-1").read()
                    for folder, _, names in os.walk(self.program.home) for name in names if name.endswith(".ini")]
        kept = [line for text in settings for line in text.splitlines() if line.startswith("ShowStatusBar=")]
        self.check(kept and all(re.match(r"ShowStatusBar= *0\s*$", line) for line in kept),
                   f"the settings file keeps ShowStatusBar 0 ({kept})")

    def valve_summary_ticked_is_printed(self):
        self.open_the_model()
        self.check(self.main.choose("Analysis", "Output Control..."), "Analysis > Output Control... is there")
        window = self.dialog(r"^Output Control$", "for the general output")
        # The General tab, read once it has replaced the page before (whose tick boxes would read as rows too).
        keys_when_shown("alt+g")
        self.program.wait_quiet()
        rows = until_seen(lambda: self.general_rows(window), lambda found: len(found) >= 7)
        self.program.shot("general-tab")
        if self.check(len(rows) >= 7, f"the general output's rows are read ({len(rows)})"):
            # The sixth row, "Detailed Valve Information": its tick box at the row's left.
            click(*rows[5])
            settle(0.4)
        self.program.shot("detailed-valve-ticked")
        self.ok(window)
        self.program.wait_no_window(r"^Output Control$", doing="after OK in Output Control")
        text = self.saved()
        general = re.search(r"General Section Options= ?([-\d,]+)", text)
        flags = general.group(1).split(",") if general else []
        self.check(len(flags) > 5 and flags[5] == "-1",
                   f"the saved model keeps Detailed Valve Information ticked ({general.group(0) if general else None})")
        if self.run_the_model():
            printed = self.print_to_pdf(os.path.join(self.folder, "output.pdf"), "output")
            self.check("Valve Summary" in printed, "the output printed holds the Valve Summary")
        self.end()

    def general_rows(self, window):
        """The middles of the tick boxes of the general output's rows, top to bottom, as far as the picture tells
        them: the ticked ones are the theme's mark colour, one a row in the grid's first column, and the rows below
        the last ticked one follow at the same pitch."""
        x, y, width, height = window.geometry()
        screen = still_picture()
        marked = [(xx, yy) for yy in range(y + 100, y + height - 100) for xx in range(x + 10, x + width // 3)
                  if screen.pixel(xx, yy) == LIST_MARK]
        if not marked:
            return []
        left = min(xx for xx, _ in marked)
        column = sorted({yy for xx, yy in marked if xx < left + 16})
        boxes = [[column[0], column[0]]]
        for yy in column[1:]:
            if yy - boxes[-1][1] <= 4:
                boxes[-1][1] = yy
            else:
                boxes.append([yy, yy])
        middles = [(top + bottom) // 2 for top, bottom in boxes]
        if len(middles) < 2:
            return []
        pitch = (middles[-1] - middles[0]) / (len(middles) - 1)
        middle_x = left + 6
        rows = [(middle_x, m) for m in middles]
        while len(rows) < 15:
            rows.append((middle_x, int(round(middles[0] + pitch * len(rows)))))
        return rows

    def copy_then_paste_with_the_keys(self):
        self.open_the_model()
        original = junction_corners(open(self.path, encoding="latin-1").read())
        click(*self.workspace_point(*junction_place(original[3])))
        settle(0.3)
        keys("ctrl+c")
        self.click_an_empty_spot()
        keys("ctrl+v")
        settle(1.0)
        self.program.shot("pasted")
        count = re.search(r"NumberOfJunctions= ?(\d+)", self.saved())
        self.check(count and int(count.group(1)) == len(original) + 1,
                   f"Ctrl+C and Ctrl+V on a clicked junction paste one more ({count.group(0) if count else None})")
        self.end()

    def key_closes(self, key, title, doing):
        """The key pressed in the window in front closes the window `title`; where it does not, the check fails and
        the window is closed by its close box."""
        keys(key)
        try:
            self.program.wait_no_window(title, timeout=5, doing=doing)
        except Timeout as error:
            self.check(False, str(error))
            keys("alt+F4")

    def escape_closes(self):
        self.open_the_model()
        self.check(self.main.choose("Optimization", "Pipe Parameters..."), "Optimization > Pipe Parameters... is there")
        self.dialog(r"^Pipe Optimization", "for Pipe Optimization Parameters")
        self.program.shot("pipe-optimization")
        self.key_closes("Escape", r"^Pipe Optimization", "after Escape")
        self.program.wait_active(TITLE, doing="after Pipe Optimization Parameters")
        self.end()
        # A new model is not ready to run: Run opens the Checklist.
        self.start()
        self.check(self.main.choose("Analysis", "Run Model..."), "Analysis > Run Model... is there")
        self.dialog(r"^Checklist$", "for the Checklist of a new model")
        self.program.shot("checklist")
        self.key_closes("Escape", r"^Checklist$", "after Escape")
        self.end()

    def enter_presses_ok(self):
        self.open_the_model()
        # Pipe 1, halfway between the supply tank and the compressor, opened by a double click.
        x, y = junction_place((4800, 7200))
        double_click(*self.workspace_point(x - 60, y))
        window = self.dialog(r"^Pipe Specifications$", "of pipe 1")
        self.program.wait_quiet()
        x, y, _, _ = window.geometry()
        click(x + LENGTH_BOX[0], y + LENGTH_BOX[1])
        self.type_over("765")
        self.program.shot("length-typed")
        self.key_closes("Return", r"^Pipe Specifications$", "after Enter")
        self.program.wait_active(TITLE, doing="after the Pipe dialog")
        pipe = re.search(r"^1,Supply Line,[^,]*,[^,]*,[^,]*,[^,]*,([^,]*),", self.saved(), re.M)
        self.check(pipe and pipe.group(1) == "765", f"Enter in the Pipe dialog keeps the length typed "
                                                    f"({pipe.group(1) if pipe else None})")
        self.end()

    def windows_show_their_texts_whole(self):
        self.open_the_model()
        # A disconnected scenario is made from a run's results.
        self.run_the_model()
        self.check(self.main.choose("View", "Generate Disconnected Scenario..."),
                   "View > Generate Disconnected Scenario... is there")
        window = self.dialog(r"^Create Disconnected Scenario$", "for its name")
        x, y, width, height = window.geometry()
        whole = caption_width("Disconnected Scenario", FORM_POINTS)

        def marked_span():
            # The name stands selected in its box: the theme's mark behind it spans the part of the name shown.
            screen = still_picture()
            marked = [xx for xx in range(x, x + width) for yy in range(y + 10, y + height // 2, 2)
                      if screen.pixel(xx, yy) == LIST_MARK]
            return marked[-1] - marked[0] + 1 if marked else 0
        span = until_seen(marked_span, lambda found: found >= whole)
        self.program.shot("disconnected-scenario")
        self.check(span >= whole, f"the name box shows the whole \"Disconnected Scenario\" (its mark spans {span} "
                                  f"pixels, the name {whole})")
        keys("Escape")
        self.program.wait_no_window(r"^Create Disconnected Scenario$", doing="after Escape")

        self.check(self.main.choose("Help", "Keyboard Shortcuts..."), "Help > Keyboard Shortcuts... is there")
        window = self.dialog(r"^Keyboard Shortcuts$", "for its frame")
        x, y, width, height = window.geometry()
        def with_lists():
            shown = still_picture()
            return shown, white_boxes(shown, (x, y, width, height), 200, 100)
        screen, lists = until_seen(with_lists, lambda found: found[1])
        self.program.shot("keyboard-shortcuts")
        if self.check(lists, "the Keyboard Shortcuts window shows its list"):
            top = lists[0][1]
            background = screen.pixel(x + 3, y + 3)
            # The frame's line: the first row above the list drawn across most of the frame in a colour of its own.
            line = next((yy for yy in range(y + 2, top - 4)
                         if sum(1 for xx in range(x + 20, x + width - 20, 2) if screen.pixel(xx, yy) != background)
                         > (width - 40) // 3), None)
            ink = [yy for yy in range(y + 2, top - 2)
                   if any(luminance(screen.pixel(xx, yy)) < 110 for xx in range(x + 12, x + width - 12))]
            self.check(line is not None and ink and line < ink[0] - 1,
                       f"the header stands below the frame's line (line at {line}, header's ink from "
                       f"{ink[0] if ink else None} to {ink[-1] if ink else None})")
        keys("Escape")
        self.program.wait_no_window(r"^Keyboard Shortcuts$", doing="after Escape")

        # Global Pipe Edit with its template chosen: its grid views are named.
        self.check(self.main.choose("Window", "Workspace"), "Window > Workspace is there")
        settle(0.5)
        self.check(self.main.choose("Edit", "Global Pipe Edit..."), "Edit > Global Pipe Edit... is there")
        window = self.dialog(r"^Global Pipe Edit$", "for its pipe data")
        keys("alt+p")  # Select &Pipe Data...
        self.dialog(r"^Pipe Specifications$", "for the template pipe")
        keys("Return")
        self.program.wait_no_window(r"^Pipe Specifications$", doing="after the template pipe")
        window = self.dialog(r"^Global Pipe Edit$", "with the template pipe")
        # The window lays out its grid side and paints it again once the template's dialog is gone; on a busy machine
        # the paint may come after the program went quiet, so the picture is read again until the captions stand.
        self.program.wait_quiet()
        captions = ("Show All Parameters", "Show Parameters Selected by User", "Collapse All Categories")
        circle = 21

        def views_named():
            x, y, width, height = window.geometry()
            screen = still_picture(longest=4.0)
            # A caption's words stand a blank apart, its button's circle a little further before it. Every band of
            # rows is read: where the window stands decides which bands hold a caption clear of the frame's lines.
            widths = [w for yy in range(y + 40, y + height - 30)
                      for _, w in ink_runs(screen, yy, yy + 12, x + 4, x + width - 4, gap=6)]
            return {caption: any(abs(w - caption_width(caption, FORM_POINTS)) <= 3 or
                                 abs(w - caption_width(caption, FORM_POINTS) - circle) <= 4 for w in widths)
                    for caption in captions}
        named = until_seen(views_named, lambda found: all(found.values()))
        self.program.shot("global-pipe-edit")
        for caption in captions:
            self.check(named[caption], f"Global Pipe Edit names the view \"{caption}\"")
        keys("Escape")
        self.end()


STEPS = {"bookmarks": Commands.bookmarks_scroll_and_move_nothing,
         "status_bar": Commands.status_bar_hides_whole,
         "valves": Commands.valve_summary_ticked_is_printed,
         "copy": Commands.copy_then_paste_with_the_keys,
         "escape": Commands.escape_closes,
         "enter": Commands.enter_presses_ok,
         "windows": Commands.windows_show_their_texts_whole}


def main():
    args = arguments_with_steps(__doc__, ("stravo", "layout", "model"), None, STEPS, "commands.py")
    if args is None:
        return 2
    commands = Commands(args)

    def steps():
        for step in args.steps:
            STEPS[step](commands)

    return outcome(commands, steps, "The commands session passed")


if __name__ == "__main__":
    sys.exit(main())
