#!/usr/bin/env python3
"""What the window shows is the model, from outside: the built program started as a process with a home folder of
its own, driven only by the mouse and keys, and checked only through the screen and the files it writes.

A model opened with File > Open shows the same picture (its network, its counts in the status bar) as the same
model given on the command line, whether the window held another model or the untitled one before; an open that
fails leaves the model that was open as it stood. A scenario loaded without results shows no other
scenario's output, and the status bar names it; nor does Output or Graph Results show anything of results a change
of the model cleared. Results restored with a model and switched to SI units in
Parameter and Unit Preferences show, in the Output window's pipe and junction tables as Save Output As writes them,
the numbers a batch run of the same model in SI writes, within their printed digits. Always Use Exponential
Notation checked in Output Control after a run shows every number of those tables in the exponent form, as a batch
run of the model saved with that choice writes them. Output Control opened on a model that never chose its columns
lists, in the order they stand, the columns its Output window shows; after << Remove All and OK the Output window
shows no pipe table, and Output Control, opened again, lists none. Sort Tables By offers those columns too, and
sorts the pipe table by one of them.

    views.py STRAVO LAYOUT EXAMPLES SHOTS [open] [scenario] [cleared] [units] [numbers] [columns] [sort]
"""

import os
import re
import shutil
import subprocess
import sys
import time

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from person import (Screen, Timeout, arguments_with_steps, click, double_click, keys, outcome, settle,  # noqa: E402
                    still_picture, type_text, until_seen)
from session import LIST_MARK, Session  # noqa: E402

TITLE = r" - Corvane Stravo$"
PRIMARY_WINDOWS = ("Workspace", "Model Data", "Output", "Graph Results", "Visual Report")
STATUS_BAR = 23  # the rows of the status bar at the foot of the main window
PAGE_TOP = 106  # the rows of the menu bar, the tool bar and the primary windows' tabs above the page in front
SCROLL_BARS = 16  # the workspace's scroll bars, at its right and above the status bar
# The gas network's supply tank as the workspace shows it at the start, from the main window's corner.
SUPPLY_TANK = (242, 599)
# The middle of the Scenario Manager's first line of scenarios, from its corner, and the step to the next line.
SCENARIO_TREE = (80, 42)
SCENARIO_LINE = 18
# The Output Control's Format & Action tab, from the window's corner.
FORMAT_TAB = (584, 26)


class Views(Session):
    def __init__(self, args):
        super().__init__(args)
        self.copy_the_examples()
        self.gas = os.path.join(self.folder, "gas_network.svx")
        self.steam = os.path.join(self.folder, "steam_line.svx")
        self.broken = os.path.join(self.folder, "broken.svx")
        with open(self.broken, "w") as file:
            file.write("This is no model.\n")

    def copy_the_examples(self):
        """The examples as they are bundled: a step that saves one leaves the next step its own copy."""
        for name in ("gas_network.svx", "steam_line.svx"):
            shutil.copy(os.path.join(self.args.examples, name), os.path.join(self.folder, name))

    # -- what the window shows ------------------------------------------------------------------------------------
    def picture(self, name, until=None):
        """(the main window's inside above its status bar, the status bar) once the program has gone quiet and the
        screen stands still, with a screenshot kept for a person to look at; with `until`, once the picture holds
        it (a window shown by the step before is drawn a while after it), or the last one taken when it never does.
        The workspace's scroll bars are left out: the extent the workspace scrolls over is kept from the model
        before (to be mended)."""
        def take():
            self.program.wait_quiet()
            screen = still_picture(longest=4.0)
            x, y, width, height = self.main.window.geometry()
            foot = y + height - STATUS_BAR
            inside = [screen.row(row)[x * 3:(x + width - SCROLL_BARS) * 3] for row in range(y, foot - SCROLL_BARS)]
            status = [screen.row(row)[x * 3:(x + width) * 3] for row in range(foot, y + height)]
            return inside, status
        shown = until_seen(take, until) if until else take()
        self.program.shot(name)
        return shown

    def same(self, a, b, what):
        differing = [i for i, (ra, rb) in enumerate(zip(a, b)) if ra != rb]
        self.check(len(a) == len(b) and not differing,
                   f"{what} (rows differing: {len(differing)}, the first {differing[:3]})")

    def same_pictures(self, shown, expected, what):
        self.same(shown[0], expected[0], f"{what}: the window's inside")
        self.same(shown[1], expected[1], f"{what}: the status bar")

    def open_by_the_file_menu(self, path, title):
        keys("ctrl+o")
        dialog = self.program.wait_active(r"(?i)open", timeout=20, doing=f"for the open dialog ({os.path.basename(path)})")
        self.program.name_in_file_dialog(dialog, path, f"to open {os.path.basename(path)}")
        if title:
            self.program.wait_window(title, timeout=60, doing=f"after opening {os.path.basename(path)}")
            self.program.wait_active(TITLE, doing=f"after opening {os.path.basename(path)}")

    def answer_messages(self, until_title, key="Return", timeout=30):
        """Each message box in front is answered with the key until the main window named so is in front with the
        program gone quiet (a box that comes a moment after the last one is answered too); False when that never
        comes within `timeout`."""
        try:
            self.in_front(until_title, "answering the messages", key, timeout)
            return True
        except Timeout:
            return False

    def bring_forward(self, name):
        """Window > the primary window, once its tab is marked as the one in front."""
        self.check(self.main.choose("Window", name), f"Window > {name} is there")
        until = time.monotonic() + 20
        while self.main.front_window(PRIMARY_WINDOWS) != name:
            if time.monotonic() > until:
                raise AssertionError(f"Window > {name} leaves {self.main.front_window(PRIMARY_WINDOWS)} in front")
            settle(0.2)

    def scenario_manager(self, doing):
        self.check(self.main.choose("View", "Scenario Manager..."), "View > Scenario Manager... is there")
        return self.dialog("^Scenario Manager$", doing)

    def load_scenario(self, line, name):
        """In the Scenario Manager, a click on the scenario's line of the tree (the base scenario's first, its
        child's under it), and Load As Current Scenario. The tree's arrow keys do not move its mark (to be mended),
        so the mouse picks the line."""
        window = self.scenario_manager(f"to load the {name} scenario")
        x, y, width, _ = window.geometry()
        click(x + SCENARIO_TREE[0] + 10 * line, y + SCENARIO_TREE[1] + SCENARIO_LINE * line)
        settle(0.3)
        self.program.shot(f"{name}-chosen")
        screen, row = Screen.take(), y + SCENARIO_TREE[1] + SCENARIO_LINE * line
        marked = [r for r in range(y + 30, y + 150)
                  if sum(1 for c in range(x + 10, x + width // 2) if screen.pixel(c, r) == LIST_MARK) > 4]
        self.check(marked and marked[0] <= row <= marked[-1] and marked[-1] - marked[0] < SCENARIO_LINE + 4,
                   f"the {name} scenario's line, and it alone, is marked in the tree (rows marked: "
                   f"{marked[:1]}..{marked[-1:]}, the line's row {row})")
        keys("alt+l")
        self.program.wait_active(TITLE, doing=f"after loading the {name} scenario")
        settle(0.5)

    # -- the steps ------------------------------------------------------------------------------------------------
    def opened_models_are_drawn_as_from_the_command_line(self):
        self.start(self.steam)
        self.program.wait_window(r"^\*?steam_line\.svx - ", timeout=60, doing="with the steam line")
        steam = self.picture("steam-from-the-command-line")
        self.close()

        self.start(self.gas)
        self.program.wait_window(r"^\*?gas_network\.svx - ", timeout=60, doing="with the gas network")
        gas = self.picture("gas-from-the-command-line")
        self.check(gas[1] != steam[1], "the two models' status bars differ (their counts)")
        self.open_by_the_file_menu(self.steam, r"^\*?steam_line\.svx - ")
        self.same_pictures(self.picture("steam-by-file-open", until=lambda p: p == steam), steam,
                           "the steam line opened by File > Open over the gas network is shown as from the command line")
        self.close()

        self.start()
        self.picture("untitled")
        self.open_by_the_file_menu(self.gas, r"^\*?gas_network\.svx - ")
        self.same_pictures(self.picture("gas-by-file-open", until=lambda p: p == gas), gas,
                           "the gas network opened by File > Open from Untitled is shown as from the command line")
        self.open_by_the_file_menu(self.broken, None)
        self.program.wait_active(r"^Corvane Stravo$", timeout=30, doing="for the box that says the file is no model")
        keys("Return")
        self.check(self.answer_messages(r"^\*?gas_network\.svx - "), "an open that fails leaves the gas network open")
        self.same_pictures(self.picture("after-a-failed-open", until=lambda p: p == gas), gas,
                           "after an open that fails the window shows the gas network as before")

    def a_scenario_without_results_shows_none(self):
        """The gas network without results; a child scenario made and loaded, the supply pressure changed and the
        model run; then the base scenario loaded again: the Output window shows what it showed before the child
        ran, and the status bar what it showed with the base scenario."""
        if not self.program.alive():
            self.start()
        self.open_by_the_file_menu(self.gas, r"^\*?gas_network\.svx - ")
        self.bring_forward("Output")
        empty = self.picture("output-without-results")
        self.scenario_manager("to make a child scenario")
        keys("alt+r")
        self.dialog("^New Child Scenario$", "for the child's name")
        type_text("Child")
        keys("Return")
        self.dialog("^Scenario Manager$", "with the child made")
        self.program.shot("child-made")
        keys("alt+l")
        self.program.wait_active(TITLE, doing="after loading the child")
        settle(0.5)
        self.bring_forward("Workspace")
        self.change_the_supply_pressure("25")
        if not self.run_the_model():
            return
        child = self.picture("child-output", until=lambda p: p[0][PAGE_TOP:] != empty[0][PAGE_TOP:] and
                             p[1] != empty[1])
        self.check(child[0][PAGE_TOP:] != empty[0][PAGE_TOP:], "the child's run shows its output")
        self.check(child[1] != empty[1], "the status bar names the child scenario")
        self.load_scenario(0, "base")
        self.bring_forward("Output")
        base = self.picture("base-output", until=lambda p: p[0][PAGE_TOP:] == empty[0][PAGE_TOP:] and
                            p[1] == empty[1])
        # The tool bar may differ: the model has a child scenario now.
        self.same(base[0][PAGE_TOP:], empty[0][PAGE_TOP:],
                  "the base scenario, which has no results, shows no output of the child")
        self.same(base[1], empty[1], "the status bar names the base scenario loaded again")
        self.load_scenario(1, "child")
        self.bring_forward("Output")
        again = self.picture("child-output-again", until=lambda p: p[0][PAGE_TOP:] != empty[0][PAGE_TOP:] and
                             p[1] == child[1])
        self.check(again[0][PAGE_TOP:] != empty[0][PAGE_TOP:], "the child loaded again shows its output")
        self.same(again[1], child[1], "the status bar names the child loaded again")
        self.close()

    def change_the_supply_pressure(self, pressure):
        """The gas network's supply tank, at the left of the workspace, opened by a double click: its pressure."""
        double_click(*self.supply_tank())
        self.dialog("^Tank Specifications$", "of the supply tank")
        keys("alt+r")  # Pressu&re:
        self.type_over(pressure)
        self.program.shot("supply-pressure-changed")
        keys("alt+o")
        self.answer_messages(TITLE)

    def results_a_change_cleared_are_shown_nowhere(self):
        """The gas network run, View Output, and its pressure profile graphed; then the supply tank's pressure
        changed, with the question whether to clear the results answered OK: the Output window and Graph Results
        show again what they showed before the run, nothing of the old numbers or curve."""
        self.start(self.gas)
        self.program.wait_window(r"^\*?gas_network\.svx - ", timeout=60, doing="with the gas network")
        self.bring_forward("Output")
        no_output = self.picture("output-before-the-run")
        self.bring_forward("Graph Results")
        no_graph = self.picture("graph-before-the-run")
        self.bring_forward("Workspace")
        if not self.run_the_model():
            return
        self.bring_forward("Output")
        output = self.picture("output-of-the-run", until=lambda p: p[0][PAGE_TOP:] != no_output[0][PAGE_TOP:])
        self.check(output[0][PAGE_TOP:] != no_output[0][PAGE_TOP:], "the run's output is shown")
        self.graph_the_pressure_profile()
        self.bring_forward("Graph Results")
        graph = self.picture("graph-of-the-run", until=lambda p: p[0][PAGE_TOP:] != no_graph[0][PAGE_TOP:])
        self.check(graph[0][PAGE_TOP:] != no_graph[0][PAGE_TOP:], "the run's pressure profile is graphed")

        self.bring_forward("Workspace")
        double_click(*self.supply_tank())
        self.dialog("^Tank Specifications$", "of the supply tank, with results")
        keys("alt+r")  # Pressu&re:
        self.type_over("25")
        keys("alt+o")
        self.program.wait_window(r"^Confirmation$", timeout=20, doing="for the question whether to clear the results")
        self.program.shot("clear-the-results")
        keys("Return")  # OK
        self.answer_messages(TITLE)
        self.bring_forward("Output")
        shown = self.picture("output-after-the-change", until=lambda p: p[0][PAGE_TOP:] == no_output[0][PAGE_TOP:])
        self.same(shown[0][PAGE_TOP:], no_output[0][PAGE_TOP:],
                  "the Output window shows nothing of the results the change cleared")
        self.bring_forward("Graph Results")
        shown = self.picture("graph-after-the-change", until=lambda p: p[0][PAGE_TOP:] == no_graph[0][PAGE_TOP:])
        self.same(shown[0][PAGE_TOP:], no_graph[0][PAGE_TOP:],
                  "Graph Results shows nothing of the curve of the results the change cleared")
        self.close()

    def supply_tank(self):
        x, y, _, _ = self.main.window.geometry()
        return x + SUPPLY_TANK[0], y + SUPPLY_TANK[1]

    def restored_results_in_si_are_the_batchs(self):
        """The gas network run and saved with its results; started again on it, its units switched to SI with the
        output updated, and the output saved as text: its pipe and junction tables hold the numbers of a batch run
        of the model saved in SI."""
        self.start(self.gas)
        self.program.wait_window(r"^\*?gas_network\.svx - ", timeout=60, doing="with the gas network")
        if not self.run_the_model():
            return
        self.saved_by_keys(self.gas, r"^\*?gas_network\.svx - ", "saving the gas network with its results")
        self.close()

        self.start(self.gas)
        self.program.wait_window(r"^\*?gas_network\.svx - ", timeout=60, doing="with the gas network and its results")
        self.check(self.main.choose("Options", "Parameter and Unit Preferences..."),
                   "Options > Parameter and Unit Preferences... is there")
        window = self.dialog("^Parameter and Unit Preferences$", "to switch to SI")
        x, y, _, _ = window.geometry()
        click(x + 130, y + 20)  # the Unit Preferences tab, beside Parameters
        settle(0.5)
        keys("alt+i", "alt+p", "alt+a")  # SI, Apply SI Defaults, Apply Default Units, by their access keys
        self.program.shot("si-chosen")
        keys("alt+o")
        # The questions: the preferred units for the output (Yes), the families to apply (all, OK), the current
        # output updated (Yes); a note of the units added to the list, OK. Done once the main window is in front
        # with the program gone quiet: no question is still to come.
        def answered():
            front = self.program.active()
            if front and front.title == "Use Preferred Units":
                keys("alt+a", "alt+o")
                self.program.wait_not_active(front, 5.0)
            elif front and front.title == "Corvane Stravo":
                # A question is answered Yes; a note, whose one button is OK, stays after Alt+Y and takes Enter.
                self.program.shot("units-question")
                keys("alt+y")
                if self.program.wait_not_active(front, 1.0):
                    keys("Return")
            elif front and front.title.endswith(" - Corvane Stravo"):
                self.program.wait_quiet()
                return self.program.active() and self.program.active().id == front.id
            return False
        self.program.wait_for(answered, "the main window in front after the questions of the SI units",
                              timeout=60)
        self.bring_forward("Output")
        self.program.shot("output-in-si")
        text = self.output_saved_and_the_model(self.gas, r"^\*?gas_network\.svx - ")
        if text is None:
            return
        self.check("MPa" in text, "the output shown is in SI (MPa)")
        truth = self.batch_output(self.gas, "batch", "the output of the model in SI")
        if truth is None:
            return
        self.compare_tables(tables(text), tables(truth))

    def output_saved_and_the_model(self, model, title, saved=None):
        """The output as File > Save Output As writes it, then the model (the file `model`, its window named
        `title`) saved, its text kept in `saved["model"]`, and the program closed; None when the entry is not
        there."""
        shown = os.path.join(self.folder, "shown.dat")
        if os.path.exists(shown):
            os.remove(shown)  # an earlier step's, which the save dialog would ask to replace
        if not self.check(self.main.choose("File", "Save Output As..."), "File > Save Output As... is there"):
            return None
        text = self.name_in_the_save_dialog(shown, "for Save Output As")
        model_text = self.saved_by_keys(model, title, "saving the model after its output")
        if saved is not None:
            saved["model"] = model_text
        self.close()
        return text

    def batch_output(self, model, folder, what):
        """The output text a batch run of a copy of the model writes in a folder of its own; None when it writes none."""
        batch = os.path.join(self.program.home, folder)
        os.makedirs(batch)
        name = os.path.basename(model)
        shutil.copy(model, os.path.join(batch, name))
        subprocess.run([self.program.executable, "--batch", name], cwd=batch,
                       env=self.program.environment(), capture_output=True, timeout=300)
        truth = os.path.join(batch, os.path.splitext(name)[0] + "_1.dat")
        if not self.check(os.path.exists(truth), f"the batch writes {what}"):
            return None
        return open(truth, encoding="latin-1").read()

    def exponent_form_chosen_after_a_run_is_the_batchs(self):
        """The steam line run; Always Use Exponential Notation checked on Output Control's Format & Action tab and
        OK: the Output window's pipe and junction tables, as Save Output As writes them, show each number in the
        exponent form, with the texts of a batch run of the model saved with that choice."""
        self.start(self.steam)
        self.program.wait_window(r"^\*?steam_line\.svx - ", timeout=60, doing="with the steam line")
        if not self.run_the_model():
            return
        self.check(self.main.choose("Analysis", "Output Control..."), "Analysis > Output Control... is there")
        window = self.dialog("^Output Control$", "to choose the exponent form")
        x, y, _, _ = window.geometry()
        click(x + FORMAT_TAB[0], y + FORMAT_TAB[1])
        settle(0.5)
        keys("alt+x")  # Always Use E&xponential Notation
        self.program.shot("exponent-chosen")
        keys("alt+o")
        self.program.wait_active(TITLE, doing="after OK in Output Control")
        self.bring_forward("Output")
        self.program.shot("output-in-exponent-form")
        saved = {}
        text = self.output_saved_and_the_model(self.steam, r"^\*?steam_line\.svx - ", saved)
        if text is None:
            return
        shown_tables = tables(text)
        for name, (heads, rows) in shown_tables.items():
            for row in rows:
                for head, value in zip(heads[1:], row[1:]):
                    if NUMBER.match(value):
                        self.check("E" in value.upper(), f"{name} {row[0]} {head} is shown in the exponent form: {value}")

        self.check("Use Exponential= 1" in saved["model"],
                   "the model saved keeps the exponent form chosen")
        truth = self.batch_output(self.steam, "batch-exponent", "the output of the model saved in the exponent form")
        if truth is None:
            return
        batch_tables = tables(truth)
        self.compare_tables(shown_tables, batch_tables)
        for name in ("Pipe", "Jct"):
            if name in shown_tables and name in batch_tables:
                self.check(shown_tables[name][1] == batch_tables[name][1],
                           f"the {name} table's texts shown are the batch's")

    def output_control_lists_the_columns_the_output_shows(self):
        """The steam line, whose file never chose its columns ("Pipe Data Order= "), run: its Output window's pipe
        and junction tables show the program's default columns. Output Control lists those on its Pipe and Junction
        tabs, and OK keeps them: the model saved names as many pipe and junction parameters as the tables have
        columns, and the tables shown afterwards are the ones shown before. Then << Remove All on the Pipe tab
        (Alt+O, which OK's caption marks too, takes the focus to it from the row of tabs; Space presses it), Yes,
        and OK: the Output window has no pipe table left,
        the model saved keeps the choice, and Output Control opened again lists no pipe column."""
        self.start(self.steam)
        self.program.wait_window(r"^\*?steam_line\.svx - ", timeout=60, doing="with the steam line")
        if not self.run_the_model():
            return
        before = self.saved_output("columns-before.dat")
        if not self.check(all(name in before for name in ("Pipe", "Jct")),
                          f"the run shows a pipe and a junction table ({sorted(before)})"):
            return
        self.open_output_control("to see the columns listed")
        self.program.shot("output-control-pipe-columns")
        keys("alt+j")  # the &Junction tab
        settle(0.5)
        self.program.shot("output-control-junction-columns")
        self.ok_in_output_control()
        after = self.saved_output("columns-after-ok.dat")
        for name in ("Pipe", "Jct"):
            self.check(after.get(name, ([], []))[0] == before[name][0],
                       f"OK in Output Control leaves the {name} table's columns as they were: "
                       f"{after.get(name, ([], []))[0]}, before {before[name][0]}")
        saved = self.saved_by_keys(self.steam, r"^\*?steam_line\.svx - ", "saving the columns chosen")
        for key, name in (("Pipe Data Order", "Pipe"), ("Junction Data Order", "Jct")):
            order = re.search(rf"^{key}= *(.*?)\s*$", saved, re.MULTILINE)
            ids = [field for field in (order.group(1).split(",") if order else []) if field.strip()]
            # Every column but the first, the pipe's or junction's number, is one parameter of the list.
            self.check(len(ids) == len(before[name][0]) - 1,
                       f"Output Control listed the {name} table's {len(before[name][0]) - 1} columns, and OK saved "
                       f"them: {key}= {order.group(1) if order else '(missing)'}")

        self.open_output_control("to remove every pipe column")
        keys("alt+o", "space")  # << Rem&ove All, which the key only takes the focus to
        self.program.wait_active(r"^Corvane Stravo$", timeout=20, doing="for the question whether to remove them all")
        self.program.shot("remove-all-question")
        keys("alt+y")
        self.dialog("^Output Control$", "with the pipe columns removed")
        self.program.shot("output-control-pipe-columns-removed")
        self.ok_in_output_control()
        removed = self.saved_output("columns-removed.dat")
        self.check("Pipe" not in removed, f"the Output window shows no pipe table once its columns are removed "
                                          f"({sorted(removed)})")
        self.check(removed.get("Jct", ([], []))[0] == before["Jct"][0],
                   "the junction table keeps its columns when the pipe columns are removed")
        saved = self.saved_by_keys(self.steam, r"^\*?steam_line\.svx - ", "saving the pipe columns removed")
        self.check(re.search(r"^Pipe Data Order= 0\s*$", saved, re.MULTILINE),
                   "the model saved keeps the pipe table without columns (Pipe Data Order= 0)")
        self.open_output_control("to see the pipe columns removed")
        self.program.shot("output-control-opened-again")
        keys("Escape")
        self.program.wait_active(TITLE, doing="after Cancel in Output Control")
        self.close()

    def the_default_columns_sort_the_tables(self):
        """The steam line, whose file never chose its columns, run; Arrange > Sort Table By... lists the pipe
        table's default columns after "Pipe Number": the one after it, the pipe's name, chosen by the keys, and
        Descending, Sort: the pipe table shown stands in descending order of the names (the list held "Pipe
        Number" alone, so the same keys sorted by the number)."""
        self.start(self.steam)
        self.program.wait_window(r"^\*?steam_line\.svx - ", timeout=60, doing="with the steam line")
        if not self.run_the_model():
            return
        before = self.saved_output("sort-before.dat")
        if not self.check("Pipe" in before, f"the run shows a pipe table ({sorted(before)})"):
            return
        heads, rows = before["Pipe"]
        self.check(self.main.choose("Arrange", "Sort Table By..."), "Arrange > Sort Table By... is there")
        self.dialog("^Sort Tables By$", "to sort the pipe table")
        keys("alt+p", "Home", "Down")  # &Pipe Results: its list's first entry, then the next
        keys("alt+d")  # &Descending
        self.program.shot("sort-by-the-second-entry")
        keys("alt+s")  # &Sort
        self.program.wait_active(TITLE, doing="after Sort in Sort Tables By")
        after = self.saved_output("sort-after.dat")
        name = heads.index("Name") if "Name" in heads else None
        if not self.check(name is not None and "Pipe" in after, f"the pipe table has a Name column ({heads})"):
            return
        expected = [row[0] for row in sorted(rows, key=lambda row: row[name], reverse=True)]
        shown = [row[0] for row in after["Pipe"][1]]
        self.check(shown == expected, f"the pipe table sorted by name, descending: pipes {shown}, "
                                      f"by their names {expected}")
        self.check(expected != sorted(expected, key=int, reverse=True),
                   "the names' order differs from the numbers' (else the step shows nothing)")
        self.close()

    def open_output_control(self, doing):
        self.check(self.main.choose("Analysis", "Output Control..."), "Analysis > Output Control... is there")
        window = self.dialog("^Output Control$", doing)
        settle(0.5)
        return window

    def ok_in_output_control(self):
        """OK, by its key from the Format & Action tab, where no other control takes Alt+O."""
        x, y, _, _ = self.program.active().geometry()
        click(x + FORMAT_TAB[0], y + FORMAT_TAB[1])
        settle(0.5)
        keys("alt+o")
        self.program.wait_active(TITLE, doing="after OK in Output Control")

    def saved_output(self, name):
        """The Output window's pipe and junction tables, as File > Save Output As... writes them."""
        self.bring_forward("Output")
        self.program.shot(name.replace(".dat", ""))
        path = os.path.join(self.folder, name)
        if not self.check(self.main.choose("File", "Save Output As..."), "File > Save Output As... is there"):
            return {}
        return tables(self.name_in_the_save_dialog(path, "for Save Output As"))

    def compare_tables(self, shown, batch):
        for name in ("Pipe", "Jct"):
            if not self.check(name in shown and name in batch,
                              f"the {name} table is in both outputs ({sorted(shown)}, {sorted(batch)})"):
                continue
            (shown_heads, shown_rows), (batch_heads, batch_rows) = shown[name], batch[name]
            self.check(shown_heads == batch_heads, f"the {name} table's columns: shown {shown_heads}, "
                                                   f"the batch's {batch_heads}")
            self.check(len(shown_rows) == len(batch_rows) and shown_rows,
                       f"the {name} table's rows: {len(shown_rows)} shown, {len(batch_rows)} in the batch's")
            for row_shown, row_batch in zip(shown_rows, batch_rows):
                for head, a, b in zip(batch_heads, row_shown, row_batch):
                    if agree(a, b):
                        continue
                    self.check(False, f"{name} {row_batch[0]} {head}: shown {a}, the batch's {b}")

    def session(self):
        for step in self.args.steps:
            self.copy_the_examples()
            STEPS[step](self)


NUMBER = re.compile(r"^-?[\d,]*\d(\.\d+)?(E[-+]\d+)?$", re.IGNORECASE)
SECTIONS = {"Pipe": "*** Pipe Output Table", "Jct": "*** All Junction Table"}


def tables(text):
    """{"Pipe" or "Jct": ([column heads], [rows of values])} of the output text's pipe and junction tables. A table
    stands in blocks of columns, each its head's three lines, a blank line and a line a pipe or junction, and its columns
    stand apart, right-aligned: a column is a stretch of character places that some line of the block fills
    between places that every line leaves blank. A head is its lines' words in that stretch (its unit last); a row
    is keyed by its first value, the pipe or junction number, and holds the values of every block."""
    found = {}
    lines = [line.rstrip() for line in text.replace("\r", "").split("\n")]
    for name, title in SECTIONS.items():
        start = next((i for i, line in enumerate(lines) if line.startswith(title)), None)
        if start is None:
            continue
        heads, rows, at = [], {}, start + 1
        while at < len(lines) and not lines[at].startswith("***"):
            if not lines[at].startswith(name + " "):
                at += 1
                continue
            head_lines = lines[at:at + 3]
            at += 4  # the head's lines and the blank line under them
            row_lines = []
            while at < len(lines) and lines[at].strip():
                row_lines.append(lines[at])
                at += 1
            spans = columns(head_lines, row_lines)
            block_heads = [" ".join(" ".join(line[a:b].split()) for line in head_lines if line[a:b].strip())
                           for a, b in spans]
            heads += block_heads if not heads else block_heads[1:]
            for line in row_lines:
                values = [line[a:b].strip() for a, b in spans]
                rows.setdefault(values[0], [values[0]]).extend(values[1:])
        found[name] = (heads, list(rows.values()))
    return found


def columns(heads, rows):
    """The stretches [(first, past the last)] of character places some line fills, between places none fills; the
    blank between two words of a head's line is filled (a column's head may stand wider than its values)."""
    lines = [re.sub(r"(?<=\S) (?=\S)", "_", line) for line in heads] + rows
    width = max(len(line) for line in lines)
    filled = [any(i < len(line) and line[i] != " " for line in lines) for i in range(width)]
    spans, start = [], None
    for i, full in enumerate(filled + [False]):
        if full and start is None:
            start = i
        elif not full and start is not None:
            spans.append((start, i))
            start = None
    return spans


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
    return abs(float(a.replace(",", "")) - float(b.replace(",", ""))) <= max(step(a), step(b)) * 1.01


STEPS = {"open": Views.opened_models_are_drawn_as_from_the_command_line,
         "scenario": Views.a_scenario_without_results_shows_none,
         "cleared": Views.results_a_change_cleared_are_shown_nowhere,
         "units": Views.restored_results_in_si_are_the_batchs,
         "numbers": Views.exponent_form_chosen_after_a_run_is_the_batchs,
         "columns": Views.output_control_lists_the_columns_the_output_shows,
         "sort": Views.the_default_columns_sort_the_tables}


def run_steps(description, steps, session_class, script, passed):
    """A session of `session_class` taking the steps the command line names (all by default), in order."""
    args = arguments_with_steps(description, ("stravo", "layout", "examples"), None, steps, script)
    if args is None:
        return 2
    session = session_class(args)
    return outcome(session, session.session, passed)


def main():
    return run_steps(__doc__, STEPS, Views, "views.py", "The views session passed")


if __name__ == "__main__":
    sys.exit(main())
