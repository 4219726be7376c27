#!/usr/bin/env python3
"""Every menu entry and tool bar button of the main window chosen in turn by a person's mouse, with a model open:
first with the Workspace in front, then after a run with each primary window in front. Each is recorded as what a
person sees it do: opens a window, changes the picture, greyed, or nothing. The table is printed; an entry that
does nothing and is on neither list below fails the test.

    menu_sweep.py STRAVO LAYOUT MODEL SHOTS [--act-in WINDOW ...]
"""

import argparse
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import menus  # noqa: E402
from person import Program, Screen, Timeout, click, keys, move, settle  # noqa: E402

# Entries that rightly change nothing on the screen, with the reason.
RIGHTLY_NOTHING = {
    "File > Save": "the model is saved already: the file is written again, nothing on screen changes",
}

# Entries known to do nothing on screen today, being made to act (or to be greyed when they cannot). This list only
# shrinks: an entry here that acts now is reported, so that it is taken off.
KNOWN_NOTHING_TODAY = {
}

# Entries not chosen, with the reason: they end the session or replace the model under test.
NOT_CHOSEN = {
    "File > Exit": "ends the program (the session test closes it)",
    "File > New": "replaces the model under test",
}

# Longest wait for what an entry does; most windows stand within half a second.
ACT_WAIT = 1.5


class Sweep:
    def __init__(self, args):
        self.args = args
        self.program = Program(args.stravo, args.shots)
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
        self.table = []  # (window in front, entry path, what it did)

    # The program, started on the model; the tip of the day closed if it comes.
    def start(self):
        self.program.start(self.model)
        self.main = self.program.wait_window(r"Stravo", timeout=60, doing="at the start")
        self.close_strays(self.main)
        self.program.wait_active(r"Stravo", doing="at the start")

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
                settle(0.3)
                if self.program.active() and self.program.active().id == front.id:
                    keys("alt+F4")
                    settle(0.3)
            time.sleep(0.1)
        return [w.title for w in self.program.windows() if w.id != main.id]

    def neutral_pointer(self):
        """The pointer on the main window's title bar, where it lights nothing up."""
        x, y, width, _ = self.main.geometry()
        move(x + width // 2, max(0, y - 10))

    def still_screen(self):
        """The screen once two pictures a moment apart agree, and the rows that change by themselves (a caret)."""
        self.neutral_pointer()
        first = Screen.take()
        for _ in range(10):
            settle(0.2)
            second = Screen.take()
            restless = first.changed_rows(second)
            if not restless:
                return second, set()
            first = second
        return second, restless

    def open_menu(self, menu, before):
        """The menu opened by its title's access key: where its entries stand, or None when no menu opened."""
        keys("alt+" + menu.access_key())
        settle(0.3)
        shown = Screen.take()
        _, mx, my, mw, mh = None, *self.main.geometry()
        box = before.changed_box(shown, within=(mx, my + 30, mw, mh - 30))
        if not box:
            return None, None
        return box, menus.entries_in_menu(shown, box)

    def sweep_menus(self, front):
        for menu, entries in self.menus:
            before, _ = self.still_screen()
            box, shown = self.open_menu(menu, before)
            keys("Escape")
            settle(0.2)
            if box is None:
                for entry in entries:
                    self.table.append((front, entry.path, "menu did not open"))
                continue
            if len(shown) != len(entries):
                self.program.shot(f"menu-{menu.path}-{front}")
                print(f"{menu.path}: {len(shown)} entries shown, {len(entries)} in the layout", file=sys.stderr)
            for index, entry in enumerate(entries):
                if index >= len(shown):
                    self.table.append((front, entry.path, "not shown"))
                    continue
                self.table.append((front, entry.path, self.choose(menu, entry, box, shown[index])))
                if not self.program.alive():
                    self.start()

    def choose(self, menu, entry, box, place):
        if place.greyed:
            return "greyed"
        if entry.path in NOT_CHOSEN:
            return "not chosen"
        if entry.sub_band:
            return "submenu"
        before, restless = self.still_screen()
        windows = {w.id for w in self.program.windows()}
        keys("alt+" + menu.access_key())
        settle(0.3)
        click(box[0] + 30, place.middle)
        until = time.monotonic() + ACT_WAIT
        result = "nothing"
        while time.monotonic() < until:
            if not self.program.alive():
                return f"the program ended ({self.program.process.returncode})"
            new = [w for w in self.program.windows() if w.id not in windows]
            if new:
                result = "opens a window: " + new[0].title
                settle(0.3)
                self.program.shot(f"{entry.id}-window")
                break
            time.sleep(0.1)
        if result == "nothing":
            self.neutral_pointer()
            settle(0.2)
            after = Screen.take()
            changed = after.changed_rows(before) - restless
            if changed:
                result = "changes the picture"
        left = self.close_strays(self.main)
        if left:
            result += f" (left standing: {left})"
        return result
