#!/usr/bin/env python3
"""Every menu entry and tool bar button of the main window chosen in turn by a person's mouse, with a model open:
first with the Workspace in front, then after a run with the Output and each primary window --after-the-run names
in front (there, an entry that acted with an earlier window in front is not chosen again), and the entries of the
submenus whose entries act on the window in front. Each is recorded as what a person sees it do: opens a window,
changes the picture, greyed, or nothing. After the run the results are watched too: after each entry chosen, the
menus tell whether they still stand. The table is printed; an entry that does nothing and is on neither list below,
opens a window that Escape does not close, leaves a window the close box does not close either, or throws the run's
results away without changing the model, fails the test. An accessibility client listens all the while, as a screen
reader would, and a complaint of the toolkit or of its drawing library on standard error fails the test too.

The sweep's parts (each menu of the menu bar, and the tool bar) can be divided into shares of about equal time, each
swept by a program of its own on a display of its own: every part goes to exactly one share, and a share sweeps its
parts in every state of the window as the whole sweep does.

    menu_sweep.py STRAVO LAYOUT MODEL SHOTS [--after-the-run WINDOW ...] [--share K/N]
"""

import argparse
import os
import re
import shutil
import sys
import time

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import menus  # noqa: E402
from accessibility import Listener  # noqa: E402
from person import MainWindow, Program, Screen, click, keys, move, past_the_tip, settle  # noqa: E402

# What the toolkit and its drawing library print when they trip.
COMPLAINT = re.compile(r"Gtk-CRITICAL|Gtk-WARNING|pixman", re.IGNORECASE)

# Entries that rightly change nothing on the screen, with the reason. "Output: Entry" holds only with that window in
# front; a bare entry with any.
RIGHTLY_NOTHING = {
    "File > Save": "the model is saved already: the file is written again, nothing on screen changes",
    "Tool bar > Save": "the model is saved already: the file is written again, nothing on screen changes",
    "Database > Reinitialize Databases": "the database files are read again; nothing shown depends on them until a "
                                         "window that lists them opens",
    "Options > Highlight in Pipe and Jct Windows": "a setting: it shows in the pipe and junction windows opened later",
    "Edit > Copy": "what is chosen goes to the clipboard; nothing on screen changes",
    "Tool bar > Copy": "as Edit > Copy",
    "Graph Results: Options > Hot Spot on Graph": "a setting, checked in the menu: it marks the graph's point under "
                                                  "the pointer",
    "Graph Results: Tool bar > Hot Spot on Graph": "as Options > Hot Spot on Graph",
}
# The Window menu's entry of the window in front: it stands in front already.
RIGHTLY_NOTHING.update({f"{window}: Window > {window}": "the window is in front already"
                        for window in ("Workspace", "Model Data", "Output", "Graph Results", "Visual Report")})
RIGHTLY_NOTHING["Workspace after the run: Window > Workspace"] = "the window is in front already"
RIGHTLY_NOTHING["Workspace: Tool bar > Workspace"] = "the window is in front already"
RIGHTLY_NOTHING["Workspace after the run: Tool bar > Workspace"] = "the window is in front already"

# Entries known to do nothing on screen today, with the reason, being made to act (or to be greyed when they cannot).
# This list only shrinks: an entry here that acts now is reported, so that it is taken off.
KNOWN_NOTHING_TODAY = {
}

# Windows that rightly stay after Escape, with the reason.
ESCAPE_STAYS = {
    "Edit > Clear Initial Guesses...": "a Yes/No question: without a Cancel button the toolkit's question takes no "
                                       "Escape, and No answers it",
}

# Entries not chosen, with the reason: they end the session or replace the model under test.
NOT_CHOSEN = {
    "File > Exit": "ends the program (the session test closes it)",
    "File > New": "replaces the model under test",
    "Analysis > Run Model...": "the sweep runs the model between its two halves (and again after an entry that "
                               "clears the results)",
    "Tool bar > Run Model...": "the sweep runs the model between its two halves (and again after an entry that "
                               "clears the results)",
}

# Entries that change the model, so that the run's results rightly go with it (a person is told so by the Output
# page, which asks for a run again), with the reason. After one of them the sweep runs the model again, so that the
# entries after it are still chosen with results to lose; any other entry after which the results are gone fails
# the test. "Window: Entry" holds only with that window in front; a bare entry with any.
CLEARS_THE_RESULTS = {
    "View > Extended Model Check": "the check rebuilds the model's connections, deletes pipes of no length and puts "
                                   "labels back: the model counts as changed, as before every run",
}

# Submenus whose entries are chosen too, with the reason: what their entries do depends on the window in front, so
# each is chosen with every window in front where it can be (an entry that acted before is chosen again). The entry
# the window opens with comes last: chosen first it would rightly change nothing, chosen last it puts the view back.
# View > Show Data (each entry lays the Output or the Model Data window out anew with the sections it names) is to be
# swept so, once the pointer opens it reliably with those windows in front: today it does not.
SWEPT_SUBMENUS = {
}

# Whether the run's results still stand, as a person tells from the menus: this entry can be chosen only while they
# do, whichever window is in front.
RESULTS_ENTRY = ("View", "Select Graph Data...")

# An entry that acted with an earlier window in front after the run is not chosen again with the next: the menus
# and the tool bar are the main window's whichever window is in front, and the sweep keeps to its time. What follows
# the window in front (what is shown and what is greyed, and the window's own entries and buttons) is swept.
AS_BEFORE = "as with the window before"

# The Workspace in front after the run, told from the Workspace before it.
AFTER_THE_RUN = " after the run"

# Tool bar buttons that bring a primary window to the front.
BRINGS_FORWARD = {"Tool bar > Workspace", "Tool bar > Tile Horizontal", "Tool bar > Tile Vertical"}

# The tool bar's band each primary window shows beside the common ones.
FRONT_BANDS = {"Workspace": "Workspace", "Model Data": "ModelData", "Output": "Output", "Graph Results": "GraphResults",
               "Visual Report": "VisualReport"}

# Longest look for the first sign of what an entry does (a window of its own, a change of the picture); most
# windows stand within half a second. What it comes to is judged once the program has gone quiet, so that a window
# standing only after this (Output Control, with its many lists, takes about two seconds under the sanitizers on a
# quiet machine, longer under load) is still the entry's window.
ACT_WAIT = 3.5

# The tool bar, as a part of the sweep beside the menus.
TOOL_BAR = "Tool bar"

# Seconds each part took over all the states of the window in a whole sweep (sanitized build, one of three displays
# on a shared machine), printed at the end of every sweep: they divide the parts into shares of about equal time. A
# part not listed counts as the mean of those that are.
PART_SECONDS = {
    "Tool bar": 247, "View": 103, "Help": 92, "File": 80, "Database": 80, "Options": 68, "Window": 59, "Edit": 51,
    "Arrange": 44, "Optimization": 39, "Analysis": 36,
}

# Parts that go to the same share, with the reason: what some of them do depends on what another did before in the
# same program, so that apart they would find their entries greyed and not be chosen.
TOGETHER = [
    ({"Edit", "View", "Arrange", "Optimization", TOOL_BAR},
     "Edit > Select All selects what Arrange's entries, Link Selected Pipes and the tool bar's editing buttons act "
     "on, and View's zoom is what the tool bar's Zoom 100 and Last View take back"),
]


def share_of(parts, share, shares):
    """The parts of share `share` (1 to `shares`): the parts in groups (TOGETHER, each other part alone), the longest
    group first, each to the share with the least time so far."""
    known = [PART_SECONDS[p] for p in parts if p in PART_SECONDS]
    mean = sum(known) / len(known) if known else 1.0
    groups, grouped = [], set()
    for together, _ in TOGETHER:
        group = [p for p in parts if p in together]
        if group:
            groups.append(group)
            grouped |= set(group)
    groups += [[p] for p in parts if p not in grouped]

    def seconds(group):
        return sum(PART_SECONDS.get(p, mean) for p in group)

    load, mine = [0.0] * shares, []
    for group in sorted(groups, key=lambda g: (-seconds(g), g)):
        least = load.index(min(load))
        load[least] += seconds(group)
        if least == share - 1:
            mine += group
    return [p for p in parts if p in mine]


class Sweep:
    def __init__(self, args):
        self.args = args
        self.program = Program(args.stravo, args.shots)
        self.listener = Listener(self.program.home)
        plain = self.program.environment
        self.program.environment = lambda: self.listener.environment(plain())
        self.work = os.path.join(self.program.home, "models")
        os.makedirs(self.work)
        self.model = os.path.join(self.work, os.path.basename(args.model))
        shutil.copy(args.model, self.model)
        tools, bands = menus.read_layout(args.layout)
        self.menus = menus.menu_bar(tools, bands)
        menu_bands = {"MainMenu"} | {m.sub_band for m, _ in self.menus}
        # Every band a menu or submenu opens.
        for _, entries in self.menus:
            menu_bands |= {e.sub_band for e in entries if e.sub_band}
        self.tools, self.bands = tools, bands
        self.tool_bands = menus.tool_bar_bands(tools, bands, menu_bands)
        share, shares = args.share
        self.parts = share_of([menus.plain(m.caption) for m, _ in self.menus] + [TOOL_BAR], share, shares)
        self.spent = {}  # part: seconds spent sweeping it, over every window in front
        self.table = []  # (window in front, entry path, what it did)
        self.pictured = set()  # entries whose window has been pictured once
        self.clicked = None  # the row of the entry chosen last
        # After the run: the entries that acted with an earlier window in front, not chosen again with the next.
        self.acted_before = set()
        # Whether the results are watched: from the run on, after each entry chosen.
        self.watching = False
        # The entries after which the results were gone: (window in front, entry path, the reason it is listed
        # for, or None).
        self.results_lost = []
        # The titles of the windows Escape did not close since the list was last emptied.
        self.escape_refused = []

    # The program, started on the model; the tip of the day closed if it comes.
    def start(self):
        self.program.start(self.model)
        self.main = self.program.wait_window(r"Corvane Stravo$", timeout=90, doing="at the start")
        # The tip may come after a first look found no window but the main one.
        past_the_tip(self.program)
        self.close_strays(self.main)
        self.program.wait_active(r"Corvane Stravo$", doing="at the start")
        self.desk = MainWindow(self.program, self.main, self.args.layout)
        self.still_screen()

    def close_strays(self, main, timeout=3):
        """Closes every window of the program but the main one, as a person would: Escape, then the close box."""
        until = time.monotonic() + timeout
        while time.monotonic() < until:
            strays = [w for w in self.program.windows() if w.id != main.id]
            if not strays:
                return []
            for _ in range(3):
                front = self.program.active()
                if not front or front.id == main.id:
                    break
                keys("Escape")
                # A window busy as Escape reaches it may take a while longer to go: it is judged to stay once the
                # program has done what the key asked.
                if self.program.wait_not_active(front, 0.6) and self.stays_in_front(front):
                    self.escape_refused.append(front.title)
                    # Only while that window is still in front: one that went a moment late would leave the close
                    # keys to the main window, which ends the program.
                    still = self.program.active()
                    if still and still.id == front.id:
                        keys("alt+F4")
                        self.program.wait_not_active(front, 0.6)
            time.sleep(0.1)
        # A window still going as the time is up has gone once the program has done what the keys asked.
        self.program.wait_quiet(others=[self.listener.client.pid])
        return [w.title for w in self.program.windows() if w.id != main.id]

    def stays_in_front(self, window):
        """Whether `window` still stands in front once the program has gone quiet after a key."""
        self.program.wait_quiet(others=[self.listener.client.pid])
        front = self.program.active()
        return front is not None and front.id == window.id

    def neutral_pointer(self):
        """The pointer on the main window's title bar, where it lights nothing up."""
        x, y, width, _ = self.main.geometry()
        move(x + width // 2, max(0, y - 10))

    def still_screen(self):
        """The screen once two pictures a moment apart agree, and the rows that change by themselves (a caret)."""
        self.neutral_pointer()
        first = Screen.take()
        for _ in range(10):
            settle(0.1)
            second = Screen.take()
            restless = first.changed_rows(second)
            if not restless:
                return second, set()
            first = second
        return second, restless

    def timed(self, part, sweep, *args):
        started = time.monotonic()
        try:
            sweep(*args)
        finally:
            self.spent[part] = self.spent.get(part, 0.0) + time.monotonic() - started

    def sweep_menus(self, front):
        """This share's parts, the menus in the menu bar's order and the tool bar last, with `front` in front."""
        for menu, entries in self.menus:
            title = menus.plain(menu.caption)
            if title in self.parts:
                self.timed(title, self.sweep_menu, front, title, entries)
        if TOOL_BAR in self.parts:
            self.timed(TOOL_BAR, self.sweep_tool_bar, front)

    def sweep_menu(self, front, title, entries):
        """Each entry of menu `title` chosen in turn, and the submenus of SWEPT_SUBMENUS."""
        # A window that stood only after the last entry's wait (or the start's) holds the input and greys the menu
        # bar: it is that entry's, and closed before the menu is read.
        self.late_window()
        self.escape_refused = []
        self.close_strays(self.main)
        self.note_escape_refused()
        self.still_screen()
        try:
            box, shown = self.desk.open_menu(title)
        except AssertionError as gone:
            self.program.shot(f"no-menu-bar-{front}")
            self.table.append((front, title, f"menu did not open: {gone}"))
            return
        keys("Escape")
        settle(0.2)
        if box is None:
            self.table.append((front, title, "menu did not open"))
            return
        pairs = menus.align([s.width for s in shown], [e.caption for e in entries],
                            [s.mask for s in shown]) or []
        placed = dict(zip(pairs, shown))
        for index, entry in enumerate(entries):
            if index not in placed:
                self.table.append((front, entry.path, "not shown"))
                continue
            if entry.path in SWEPT_SUBMENUS:
                self.sweep_submenu(front, title, entry, placed[index])
                continue
            self.table.append((front, entry.path, self.choose(title, entry, placed[index])))
            self.after_entry(front, entry)
            self.watch_results(front, entry.path)

    def open_submenu(self, title, parent):
        """Menu `title` opened and its entry `parent` (a submenu, as placed in the open menu) pointed at: (the
        submenu's box on the screen, its entries as shown), or (None, []) with the menu closed again. The submenu
        stands right of the menu: the box is what changed there once two pictures agree."""
        box, _ = self.desk.open_menu(title, read=False)
        if box is None:
            return None, []
        before = Screen.take()
        right = box[0] + box[2] + 1
        click(box[0] + 30, parent.middle, then=0)
        found, shown, until = None, None, time.monotonic() + ACT_WAIT
        while time.monotonic() < until:
            settle(0.05)
            now = Screen.take()
            now_box = before.changed_box(now, within=(right, 0, now.width - right, now.height))
            if now_box and now_box == found and not shown.changed_box(now, within=now_box):
                return now_box, menus.entries_in_menu(now, now_box)
            found, shown = now_box, now
        keys("Escape", "Escape")
        settle(0.2)
        return None, []

    def sweep_submenu(self, front, title, parent, parent_place):
        """Each entry of a submenu of SWEPT_SUBMENUS chosen as the menu's own are, the first entry last."""
        entries = menus.visible_entries(self.tools, self.bands, parent.sub_band)
        for entry in entries:
            entry.path = f"{parent.path} > {entry.path}"
        if parent_place.greyed:
            self.table.append((front, parent.path, "greyed"))
            return
        self.still_screen()
        box, shown = self.open_submenu(title, parent_place)
        keys("Escape", "Escape")
        settle(0.2)
        if box is None:
            self.table.append((front, parent.path, "submenu did not open"))
            return
        pairs = menus.align([s.width for s in shown], [e.caption for e in entries], [s.mask for s in shown]) or []
        placed = dict(zip(pairs, shown))
        for index in [*range(1, len(entries)), 0]:
            entry = entries[index]
            if index not in placed:
                self.table.append((front, entry.path, "not shown"))
                continue
            self.table.append((front, entry.path, self.choose(title, entry, placed[index], submenu=parent_place)))
            self.after_entry(front, entry)
            self.watch_results(front, entry.path)

    def late_window(self):
        """A window that stood only after the wait for the entry chosen last is that entry's."""
        strays = [w for w in self.program.windows() if w.id != self.main.id]
        if strays and self.clicked is not None and self.clicked < len(self.table):
            front, path, result = self.table[self.clicked]
            if not result.startswith("opens a window"):
                self.table[self.clicked] = (front, path, f"opens a window: {strays[0].title} (after the wait)")

    def note_escape_refused(self):
        """The windows Escape did not close while the last entry's late window was closed, noted on its row."""
        if self.escape_refused and self.clicked is not None and self.clicked < len(self.table):
            front, path, result = self.table[self.clicked]
            if "Escape did not close" not in result:
                self.table[self.clicked] = (front, path, result + f" (Escape did not close: {self.escape_refused})")
        self.escape_refused = []

    def after_entry(self, front, entry):
        """The program started again if the entry ended it; the window swept brought to the front again if the
        entry brought another forward."""
        if not self.program.alive():
            if front != "Workspace":
                raise AssertionError(f"the program ended with the {front} in front: the run's results are gone")
            self.start()
        elif entry.path.startswith("Window > ") or entry.path in BRINGS_FORWARD:
            window = front.replace(AFTER_THE_RUN, "")
            if entry.path not in (f"Window > {window}", f"Tool bar > {window}"):
                self.bring_forward(front)

    def results_stand(self):
        """Whether the run's results still stand: RESULTS_ENTRY is greyed once they are gone. None when the menu
        could not be read."""
        title, caption = RESULTS_ENTRY
        self.still_screen()
        box, shown = self.desk.open_menu(title)
        keys("Escape")
        settle(0.2)
        if box is None:
            return None
        names = [e.caption for e in self.desk.entries_of(title)]
        pairs = menus.align([s.width for s in shown], names, [s.mask for s in shown]) or []
        for place, index in zip(shown, pairs):
            if menus.plain(names[index]) == caption:
                return not place.greyed
        return None

    def results_stand_soon(self, timeout=60):
        """results_stand, read again while it is not yet true: on a busy machine the menus can be read before the
        program has finished with the run's end."""
        until = time.monotonic() + timeout
        while True:
            stand = self.results_stand()
            if stand or time.monotonic() > until:
                return stand
            self.program.wait_quiet(others=[self.listener.client.pid])
            settle(0.5)

    def watch_results(self, front, path):
        """After the run: the results still stand after the entry just chosen, or the entry is one that changes the
        model; either way the model is run again, so that what follows is chosen with results to lose."""
        result = self.table[-1][2]
        if not self.watching or not result.startswith(("opens a window", "changes the picture", "nothing")):
            return
        # A window that stands only after the wait (even after the menu was read) is the entry's, and closing it
        # may be what clears the results: the menu is read again once it is closed.
        for _ in range(3):
            self.late_window()
            self.escape_refused = []
            self.close_strays(self.main)
            self.note_escape_refused()
            stand = self.results_stand()
            if all(w.id == self.main.id for w in self.program.windows()):
                break
        if stand is not False:
            return
        reason = CLEARS_THE_RESULTS.get(f"{front}: {path}") or CLEARS_THE_RESULTS.get(path)
        self.results_lost.append((front, path, reason))
        if reason is None:
            self.program.shot(f"results-gone-{len(self.results_lost)}")
        self.run_again(front)

    def run_again(self, front):
        """The model run again and the window swept brought to the front again; when the model can no longer run
        (an entry emptied it), the program started afresh on the model as it came and run."""
        self.close_strays(self.main)
        try:
            ran = self.run_the_model(shot=False)
        except AssertionError:
            ran = False
        if not ran:
            self.program.kill()
            shutil.copy(self.args.model, self.model)
            self.start()
            if not self.run_the_model(shot=False):
                raise AssertionError("the model as it came could not be run again")
        if front != "Output":
            self.bring_forward(front)

    def bring_forward(self, front):
        """Window > the window, until the row of tabs marks it as the one in front (a choice made while the program
        was still busy may be lost)."""
        window = front.replace(AFTER_THE_RUN, "")
        for _ in range(3):
            self.still_screen()
            if self.desk.front_window(list(FRONT_BANDS)) == window:
                return
            if not self.desk.choose("Window", window):
                raise AssertionError(f"Window > {window} could not be chosen")
            until = time.monotonic() + 3
            while time.monotonic() < until:
                settle(0.2)
                if self.desk.front_window(list(FRONT_BANDS)) == window:
                    self.still_screen()
                    return
        self.program.shot(f"not-forward-{window.replace(' ', '-')}")
        raise AssertionError(f"Window > {window} does not bring it forward")

    def choose(self, title, entry, place, submenu=None):
        if place.greyed:
            return "greyed"
        if entry.path in NOT_CHOSEN:
            return "not chosen"
        if entry.sub_band:
            return "submenu"
        if entry.path in self.acted_before and submenu is None:
            return AS_BEFORE
        self.late_window()
        self.escape_refused = []
        left = self.close_strays(self.main)
        self.note_escape_refused()
        if left:
            return f"not chosen: windows left standing by the entry before: {left}"
        before, restless = self.still_screen()
        self.clicked = len(self.table)
        windows = {w.id for w in self.program.windows()}
        if title is None:
            click(place.x, place.y, then=0)
        elif submenu is not None:
            box, _ = self.open_submenu(title, submenu)
            if box is None:
                return "menu did not open"
            click(box[0] + 30, place.middle, then=0)
        else:
            box, _ = self.desk.open_menu(title, read=False, before=before)
            if box is None:
                return "menu did not open"
            click(box[0] + 30, place.middle, then=0)
        # What the entry does shows as a window of its own or a change of the picture. A window of its own settles
        # it; anything else is judged once the program has done what it was asked, however long that takes on a
        # loaded machine: a window may follow a change (the main window redrawn first), and the menu closing changes
        # the picture for a moment too.
        result, changed, until = None, False, time.monotonic() + ACT_WAIT
        while time.monotonic() < until:
            if not self.program.alive():
                return f"the program ended ({self.program.process.returncode})"
            new = [w for w in self.program.windows() if w.id not in windows]
            if new:
                result = "opens a window: " + new[0].title
                if entry.path not in self.pictured:
                    self.pictured.add(entry.path)
                    self.program.wait_quiet(others=[self.listener.client.pid])
                    self.program.shot(f"{entry.id or 'button'}-window")
                break
            self.neutral_pointer()
            if Screen.take().changed_rows(before) - restless:
                changed = True
                break
            time.sleep(0.05)
        if result is None:
            result = self.judged_once_quiet(entry, windows, before, restless, changed)
        self.escape_refused = []
        left = self.close_strays(self.main)
        if self.escape_refused:
            result += f" (Escape did not close: {self.escape_refused})"
        if left:
            result += f" (left standing: {left})"
        return result

    def judged_once_quiet(self, entry, windows, before, restless, changed=False):
        """What an entry that opened no window at once does, once the program has done what it was asked: a window
        filled with many parts, each read by the screen reader's client as it comes, may stand or be drawn only
        after the picture changed, or after the first look gave up. A change of the picture counts when it lasts."""
        quiet = self.program.wait_quiet(others=[self.listener.client.pid])
        if not self.program.alive():
            return f"the program ended ({self.program.process.returncode})"
        if not quiet:
            return "changes the picture (the program still at work)" if changed else "nothing (the program still at work)"
        new = [w for w in self.program.windows() if w.id not in windows]
        if new:
            if entry.path not in self.pictured:
                self.pictured.add(entry.path)
                self.program.shot(f"{entry.id or 'button'}-window")
            return "opens a window: " + new[0].title
        if self.still_screen()[0].changed_rows(before) - restless:
            return "changes the picture"
        return "nothing"

    def sweep_tool_bar(self, front):
        """Each button of the tool bar, found by its place: the pictures in reading order are the buttons of the
        bands the window in front shows, in the layout's order, with separators where the layout puts them."""
        self.still_screen()
        pictures = self.desk.tool_pictures()
        shown = {"Common", "Optimization", FRONT_BANDS[front.replace(AFTER_THE_RUN, "")]}
        matched = menus.match_tool_bar([p.separator for p in pictures], self.tool_bands, shown)
        if not matched:
            self.program.shot(f"tool-bar-not-read-{front}")
            parted = [i for i, p in enumerate(pictures) if p.separator]
            self.table.append((front, "Tool bar", f"not read: {len(pictures)} pictures, separators before {parted}"))
            return
        lit_anywhere = any(p.lit for p in pictures)
        for picture, button in zip(pictures, matched):
            # What the buttons before it did may have greyed it, or made it one that can be chosen.
            if lit_anywhere and button.path not in self.acted_before and button.path not in NOT_CHOSEN:
                self.neutral_pointer()
                picture.lit = picture.lights_up(self.still_screen()[0])
            self.table.append((front, button.path, self.choose(None, button, picture)))
            self.after_entry(front, button)
            self.watch_results(front, button.path)

    def run_the_model(self, shot=True):
        """Analysis > Run Model..., and View Output... in the run's window once the run is over. With `shot`, the
        run's end and the Output are pictured."""
        self.still_screen()
        if not self.desk.choose("Analysis", "Run Model..."):
            return False
        run = self.program.wait_window(r"^Converged$|^Corvane Stravo$|^Checklist$", timeout=180,
                                       doing="for the run to converge")
        if run.title != "Converged":
            self.program.shot("run-stopped-by-a-message")
            raise AssertionError(f"a window '{run.title}' stands instead of the run's end")
        if shot:
            self.program.shot("run-over")
        # View Output..., the first button of the lower row of buttons at the run window's foot. While the run's
        # window stands it holds the program's input: the menu bar is greyed behind it.
        x, y, _, height = run.geometry()
        click(x + 68, y + height - 34)
        self.program.wait_no_window(r"^Converged$", doing="after View Output...")
        self.program.wait_active(r"Corvane Stravo$", doing="after View Output...")
        self.still_screen()
        if shot:
            self.program.shot("output-in-front")
        return True

    def report(self):
        """The table, and the faults: a new 'nothing', entries of the list of today's that act now, and what the
        toolkit complained of."""
        width = max(len(path) for _, path, _ in self.table)
        for front, path, result in self.table:
            if result != AS_BEFORE:
                print(f"{front:<10} {path:<{width}}  {result}")
        faults, acting, nothing = [], [], []

        def listed(names, front, path):
            return path in names or f"{front}: {path}" in names

        for front, path, result in self.table:
            does_nothing = result.startswith("nothing") or result.startswith("menu did not open") or \
                result.startswith("could not be chosen") or result.startswith("not read") or \
                result.startswith("submenu did not open")
            if does_nothing and not listed(RIGHTLY_NOTHING, front, path) and not listed(KNOWN_NOTHING_TODAY, front, path):
                faults.append(f"{path} (with the {front} in front): {result}")
            if result.startswith("the program ended") or result.startswith("stopped") or "left standing" in result \
                    or ("Escape did not close" in result and not listed(ESCAPE_STAYS, front, path)):
                faults.append(f"{path} (with the {front} in front): {result}")
            if listed(KNOWN_NOTHING_TODAY, front, path):
                (nothing if does_nothing else acting).append(path)
        counts = {}
        for _, _, result in self.table:
            kind = result.split(":")[0].split(" (")[0]
            counts[kind] = counts.get(kind, 0) + 1
        print("; ".join(f"{kind}: {n}" for kind, n in sorted(counts.items())))
        # For PART_SECONDS, when the parts' times have moved apart.
        print("seconds per part: " + ", ".join(f"{part} {self.spent.get(part, 0.0):.0f}" for part in self.parts))
        for path in sorted(set(acting) - set(nothing)):
            print(f"acts now, take it off the list of entries that do nothing today: {path}")
        for front, path, reason in self.results_lost:
            if reason is None:
                faults.append(f"{path} (with the {front} in front): the run's results are gone after it")
            else:
                print(f"the results went, as they should, after {path} (with the {front} in front): {reason}")
        complaints = [line.strip() for line in self.program.stderr_lines if COMPLAINT.search(line)]
        if complaints:
            faults.append(f"{len(complaints)} complaints of the toolkit on standard error, the first: {complaints[0]}")
        return faults


def share_argument(text):
    match = re.fullmatch(r"([1-9][0-9]*)/([1-9][0-9]*)", text)
    if not match or int(match.group(1)) > int(match.group(2)):
        raise argparse.ArgumentTypeError(f"'{text}' is not a share K/N with K from 1 to N")
    return int(match.group(1)), int(match.group(2))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("stravo")
    parser.add_argument("layout")
    parser.add_argument("model")
    parser.add_argument("shots")
    parser.add_argument("--after-the-run", nargs="*", default=["Workspace", "Model Data", "Graph Results",
                                                                  "Visual Report"],
                        help="the primary windows brought to the front by the Window menu after the run, each swept "
                             "in turn (the Output window is swept first, as the run leaves it in front)")
    parser.add_argument("--share", type=share_argument, default=(1, 1), metavar="K/N",
                        help="sweep only share K of the parts divided into N shares of about equal time")
    args = parser.parse_args()
    # The test command names one folder for every window test's pictures.
    if os.environ.get("STRAVO_SCREENSHOT_DIR"):
        share, shares = args.share
        args.shots = os.path.join(os.environ["STRAVO_SCREENSHOT_DIR"],
                                  "menu-sweep" if shares == 1 else f"menu-sweep-{share}of{shares}")
    sweep = Sweep(args)
    try:
        sweep.listener.start()
        sweep.start()
        sweep.sweep_menus("Workspace")
        # The entries chosen so far have changed the model (Cut, Delete, Renumber): the run is of the model as it
        # came, in a program started afresh on it.
        sweep.program.kill()
        shutil.copy(args.model, sweep.model)
        sweep.start()
        if sweep.run_the_model():
            # The watch reads the results' entry as a person sees it: it must read as one that can be chosen now.
            if not sweep.results_stand_soon():
                raise AssertionError(f"{' > '.join(RESULTS_ENTRY)} is not read as one to choose right after the run")
            sweep.watching = True
            for window in ["Output", *args.after_the_run]:
                front = window + AFTER_THE_RUN if window == "Workspace" else window
                if window != "Output":
                    sweep.bring_forward(front)
                sweep.sweep_menus(front)
                sweep.acted_before |= {path for shown, path, result in sweep.table
                                       if shown == front and (result.startswith("opens a window") or
                                                              result.startswith("changes the picture"))}
        else:
            sweep.table.append(("Workspace", "Analysis > Run Model...", "could not be chosen"))
    except AssertionError as stopped:
        if sweep.program.alive():
            sweep.program.shot("where-the-sweep-stopped")
        sweep.table.append(("", "the sweep", f"stopped: {stopped}"))
    finally:
        sweep.program.kill()
        sweep.listener.stop()
        sweep.program.clean_up()
    faults = sweep.report()
    for fault in faults:
        print("FAILED: " + fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
