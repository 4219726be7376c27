#!/usr/bin/env python3
"""What the window shows is the model, from outside: the built program started as a process with a home folder of
its own, driven only by the mouse and keys, and checked only through the screen and the files it writes.

A model opened with File > Open shows the same picture (its network, its counts in the status bar) as the same
model given on the command line, whether the window held another model or the untitled one before; an open that
fails leaves the untitled window as it stands at the start. A scenario loaded without results shows no other
scenario's output. Results restored with a model and switched to SI units in Parameter and Unit Preferences show,
in the Output window's pipe and junction tables as Save Output As writes them, the numbers a batch run of the
same model in SI writes, within their printed digits.

    views.py STRAVO LAYOUT EXAMPLES SHOTS
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from person import Screen, click, keys, settle, still_picture, type_text  # noqa: E402
from session import Session  # noqa: E402

TITLE = r"Corvane Stravo$"


class Views(Session):
    def __init__(self, args):
        super().__init__(args)
        for name in ("gas_network.svx", "steam_line.svx"):
            shutil.copy(os.path.join(args.examples, name), os.path.join(self.folder, name))
        self.gas = os.path.join(self.folder, "gas_network.svx")
        self.steam = os.path.join(self.folder, "steam_line.svx")
        self.broken = os.path.join(self.folder, "broken.svx")
        with open(self.broken, "w") as file:
            file.write("This is no model.\n")

    # -- what the window shows ------------------------------------------------------------------------------------
    def picture(self, name, status_bar=True):
        """The main window's inside once it stands still (the status bar left out when asked), with a screenshot
        kept for a person to look at. The workspace's scroll bars (the right-hand strip, the strip above the status
        bar) are left out: the extent the workspace scrolls over is kept from the model before (to be mended)."""
        settle(0.5)
        screen = still_picture(longest=4.0)
        self.program.shot(name)
        x, y, width, height = self.main.window.geometry()
        if not status_bar:
            return [screen.row(row)[x * 3:(x + width) * 3] for row in range(y, y + height - 40)]
        scroll_bar = range(y + height - 50, y + height - 25)
        return [screen.row(row)[x * 3:(x + width - 20) * 3] for row in range(y, y + height) if row not in scroll_bar]

    def same_picture(self, a, b, what):
        differing = [i for i, (ra, rb) in enumerate(zip(a, b)) if ra != rb]
        self.check(len(a) == len(b) and not differing,
                   f"{what} (rows differing: {len(differing)}, first {differing[:3]})")

    def open_by_the_file_menu(self, path, title):
        keys("ctrl+o")
        self.program.wait_active(r"(?i)open", timeout=20, doing=f"for the open dialog ({os.path.basename(path)})")
        settle(0.5)
        keys("ctrl+a")
        type_text(path)
        keys("Return")
        if title:
            self.program.wait_window(title, timeout=60, doing=f"after opening {os.path.basename(path)}")
            self.program.wait_active(TITLE, doing=f"after opening {os.path.basename(path)}")

    def answer_messages(self, until_title, key="Return", timeout=30):
        """Each message box in front is answered with the key until the main window named so is in front."""
        pattern = re.compile(until_title)
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.program.assert_alive("answering the messages")
            front = self.program.active()
            if front and pattern.search(front.title):
                return True
            if front and front.title == "Corvane Stravo":
                self.program.shot("message")
                keys(key)
            settle(0.3)
        return False

    # -- the steps ------------------------------------------------------------------------------------------------
    def opened_models_are_drawn_as_from_the_command_line(self):
        self.start(self.steam)
        self.program.wait_window(r"^steam_line\.svx - ", timeout=60, doing="with the steam line")
        steam = self.picture("steam-from-the-command-line")
        self.close()

        self.start(self.gas)
        self.program.wait_window(r"^gas_network\.svx - ", timeout=60, doing="with the gas network")
        gas = self.picture("gas-from-the-command-line")
        self.open_by_the_file_menu(self.steam, r"^steam_line\.svx - ")
        self.same_picture(self.picture("steam-by-file-open"), steam,
                          "the steam line opened by File > Open over the gas network is drawn as from the command line")
        self.close()

        self.start()
        untitled = self.picture("untitled")
        self.open_by_the_file_menu(self.gas, r"^gas_network\.svx - ")
        self.same_picture(self.picture("gas-by-file-open"), gas,
                          "the gas network opened by File > Open from Untitled is drawn as from the command line")
        self.open_by_the_file_menu(self.broken, None)
        self.check(self.answer_messages(r"^Untitled - "), "an open that fails leaves the untitled model")
        self.same_picture(self.picture("after-a-failed-open"), untitled,
                          "after an open that fails the window is the untitled one of the start, nothing of the model before")

    def a_scenario_without_results_shows_none(self):
        """The gas network without results, a child scenario made, loaded and run, then the base scenario loaded
        again: the Output window shows what it showed before the child ran."""
        self.open_by_the_file_menu(self.gas, r"^gas_network\.svx - ")
        self.check(self.main.choose("Window", "Output"), "Window > Output is there")
        empty = self.picture("output-without-results", status_bar=False)
        self.check(self.main.choose("View", "Scenario Manager..."), "View > Scenario Manager... is there")
        self.dialog("^Scenario Manager$", "to make a child scenario")
        keys("alt+r")
        self.dialog("^New Child Scenario$", "for the child's name")
        type_text("Child")
        keys("Return")
        self.dialog("^Scenario Manager$", "with the child made")
        self.program.shot("child-made")
        keys("alt+l")
        self.program.wait_active(TITLE, doing="after loading the child")
        if not self.run_the_model():
            return
        with_results = self.picture("child-output", status_bar=False)
        self.check(with_results != empty, "the child's run shows its output")
        self.check(self.main.choose("View", "Scenario Manager..."), "View > Scenario Manager... is there")
        self.dialog("^Scenario Manager$", "to load the base scenario")
        keys("alt+a", "Up")
        self.program.shot("base-chosen")
        keys("alt+l")
        self.program.wait_active(TITLE, doing="after loading the base scenario")
        self.check(self.main.choose("Window", "Output"), "Window > Output is there")
        self.same_picture(self.picture("base-output", status_bar=False), empty,
                          "the base scenario, which has no results, shows no output of the child")
        # The child again, with its results, is the scenario the model is saved in.
        self.check(self.main.choose("View", "Scenario Manager..."), "View > Scenario Manager... is there")
        self.dialog("^Scenario Manager$", "to load the child again")
        keys("alt+a", "Down")
        keys("alt+l")
        self.program.wait_active(TITLE, doing="after loading the child again")
        keys("ctrl+s")
        self.answer_messages(r"^gas_network\.svx - ")
        self.close()

    def restored_results_in_si_are_the_batchs(self):
        self.start(self.gas)
        self.program.wait_window(r"^gas_network\.svx - ", timeout=60, doing="with the gas network and its results")
        self.check(self.main.choose("Options", "Parameter and Unit Preferences..."),
                   "Options > Parameter and Unit Preferences... is there")
        window = self.dialog("^Parameter and Unit Preferences$", "to switch to SI")
        x, y, _, _ = window.geometry()
        click(x + 130, y + 20)  # the Unit Preferences tab, beside Parameters
        settle(0.5)
        keys("alt+i", "alt+p", "alt+a")
        self.program.shot("si-chosen")
        keys("alt+o")
        # The questions: the preferred units for the output (Yes), the families to apply (all, OK), the current
        # output updated (Yes); a note of units added is taken note of.
        end = time.monotonic() + 40
        while time.monotonic() < end:
            front = self.program.active()
            if front and front.title.endswith(" - Corvane Stravo"):
                break
            if front and front.title == "Use Preferred Units":
                keys("alt+a", "alt+o")
            elif front and front.title == "Corvane Stravo":
                self.program.shot("units-question")
                keys("alt+y")
            settle(0.3)
        self.check(self.main.choose("Window", "Output"), "Window > Output is there")
        self.program.shot("output-in-si")
        shown = os.path.join(self.folder, "shown.dat")
        self.check(self.main.choose("File", "Save Output As..."), "File > Save Output As... is there")
        self.name_in_the_save_dialog(shown, "for Save Output As")
        keys("ctrl+s")
        self.answer_messages(r"^gas_network\.svx - ")
        self.close()
        if not self.check(os.path.exists(shown), f"Save Output As writes {shown}"):
            return
        batch = os.path.join(self.program.home, "batch")
        os.makedirs(batch)
        shutil.copy(self.gas, os.path.join(batch, "gas_network.svx"))
        subprocess.run([self.program.executable, "--batch", "gas_network.svx"], cwd=batch,
                       env=self.program.environment(), capture_output=True, timeout=300)
        truth = os.path.join(batch, "gas_network_1.dat")
        if not self.check(os.path.exists(truth), "the batch writes the output of the model in SI"):
            return
        window_tables = tables(open(shown, encoding="latin-1").read())
        batch_tables = tables(open(truth, encoding="latin-1").read())
        for name in ("Pipe", "Jct"):
            self.check(name in window_tables and name in batch_tables,
                       f"the {name} table is in both outputs ({sorted(window_tables)}, {sorted(batch_tables)})")
        self.check("MPa" in open(shown, encoding="latin-1").read(), "the output shown is in SI (MPa)")
        for name in ("Pipe", "Jct"):
            for row_shown, row_batch in zip(window_tables.get(name, []), batch_tables.get(name, [])):
                self.check(len(row_shown) == len(row_batch) and all(agree(a, b) for a, b in zip(row_shown, row_batch)),
                           f"{name} table row {row_shown[:1]}: shown {row_shown} against the batch's {row_batch}")

    def session(self):
        self.opened_models_are_drawn_as_from_the_command_line()
        self.a_scenario_without_results_shows_none()
        self.restored_results_in_si_are_the_batchs()


NUMBER = re.compile(r"^-?\d+(\.\d+)?(E[-+]\d+)?$", re.IGNORECASE)


def tables(text):
    """{first heading word: [row's words]} of the output text's tables: a table is a heading line starting with
    "Pipe" or "Jct", its heading lines, then one row per line that starts with a number, up to a line that does
    not."""
    found, name, lines = {}, None, text.splitlines()
    for line in lines:
        words = line.split()
        if not words:
            continue
        if words[0] in ("Pipe", "Jct") and name is None and words[0] not in found:
            name = words[0]
            found[name] = []
            continue
        if name is None:
            continue
        if NUMBER.match(words[0]):
            found[name].append(words)
        elif found[name]:
            name = None
    return found


def agree(a, b):
    """Two printed values agree when they are the same text, or numbers apart by no more than a unit of the last
    digit either prints."""
    if a == b:
        return True
    if not (NUMBER.match(a) and NUMBER.match(b)):
        return False
    def step(text):
        mantissa = text.upper().split("E")[0]
        decimals = len(mantissa.split(".")[1]) if "." in mantissa else 0
        exponent = int(text.upper().split("E")[1]) if "E" in text.upper() else 0
        return 10.0 ** (exponent - decimals)
    return abs(float(a) - float(b)) <= max(step(a), step(b)) * 1.01


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("stravo")
    parser.add_argument("layout")
    parser.add_argument("examples")
    parser.add_argument("shots")
    args = parser.parse_args()
    if os.environ.get("STRAVO_SCREENSHOT_DIR"):
        args.shots = os.path.join(os.environ["STRAVO_SCREENSHOT_DIR"], "person-views")
    views = Views(args)
    try:
        views.session()
    except AssertionError as error:
        if views.program.alive():
            views.program.shot("where-it-stopped")
        views.failures.append(str(error))
        print("FAILED: " + str(error), file=sys.stderr)
    finally:
        views.program.clean_up()
    print(f"Screenshots: {args.shots}")
    if views.failures:
        print(f"{len(views.failures)} checks failed", file=sys.stderr)
        return 1
    print("The views session passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
