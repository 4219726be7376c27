#!/usr/bin/env python3
"""A discrete sizing of three pipes, from outside: the line of three Steel Sch 40 pipes (2, 4 and 6 inch) from a
supply tank to a delivery, each pipe set to Optimize over the range set of Steel 2, 4 and 6 inch Sch 40 with a
velocity of at most 20 feet/sec, the sample cost database connected, opened on the command line. Analysis >
Optimization Control...: "Perform Discrete Optimization" with Material and Installation as the objective; the model
run. The truth comes first, from batch runs of every one of the 27 size combinations written by the test: the
cheapest combination whose pipes all keep to the velocity, priced by hand from the database's prices. The optimum
the Output shows is that combination (or one of equal cost); the model keeps its own sizes until the optimum is
accepted; Edit > Transfer Results to Initial Guesses, "Optimized Pipe Sizes Only", puts the optimum's sizes in the
pipes; Ctrl+S saves them, and the saved model, opened again, shows in its Output the numbers a batch run of that file
(as saved) writes, a run that keeps every pipe to the velocity. Before the run, "Do Not Optimize" and then
"Optimize" chosen on the Optimization tab of the 6 inch pipe, whose size is in the range and whose roughness is a
data set's in feet while the dialog shows inches, leave its record as it was (Ctrl+S). The model saved before the transfer, opened again, shows in its Output the numbers a batch run of
that file writes (the densities of the optimized pipes among them).

    sizing.py STRAVO LAYOUT MODELS SHOTS
"""

import itertools
import os
import re
import shutil
import sys
import time

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cost_report import DOLLARS_PER_LBM, INSTALL_PER_FT, PIPES, dollars, weight_per_foot  # noqa: E402
from person import arguments, click, double_click, keys, outcome, settle  # noqa: E402
from session import Session  # noqa: E402
from views import tables  # noqa: E402

MAIN = r"Corvane Stravo$"
PIPE = r"^Pipe Specifications$"
# Pipe P3 on the workspace as the model opens, from the main window's corner: a third along it from J3.
PIPE_3 = (803, 599)

CONTROL = r"^Optimization Control$"
FINISHED = r"^(Discrete Optimum Obtained|Continuous Optimum Obtained|Converged)$"
OPTIONS = r"^Transfer Results Options$"
SIZES = ("2 inch", "4 inch", "6 inch")
INNER_INCHES = {"2 inch": 2.067, "4 inch": 4.026, "6 inch": 6.065}  # the catalog's Sch 40 inner diameters
MOST_FEET_PER_SEC = 20.0  # the range set's velocity constraint


def pipe_lines(model):
    """(start, end, [fields of each pipe line]) of the base scenario's pipe section."""
    found = re.search(r"\[PIPES -- SCENARIO #1 -- Base Scenario\]\nNumberOfPipes= *\d+\n(.*?)\n\n", model, re.S)
    return found.start(1), found.end(1), [line.split(",") for line in found.group(1).split("\n")]


def sizes_in(model):
    """{pipe number: nominal size} of a model's text: the size after the material "Steel" in each pipe line."""
    _, _, lines = pipe_lines(model.replace("\r\n", "\n"))
    return {int(f[0]): f[f.index("Steel") + 1] for f in lines}


def with_sizes(model, sizes):
    """The model's text with its pipes at fixed sizes (number: nominal size), none of them optimized."""
    start, end, lines = pipe_lines(model)
    for f in lines:
        size = sizes[int(f[0])]
        at = f.index("Steel")
        f[at + 1], f[21], f[86] = size, "%g" % INNER_INCHES[size], "0"
    return model[:start] + "\n".join(",".join(f) for f in lines) + model[end:]


def pipe_record(model, number):
    """The fields of the numbered pipe's line of the base scenario, [] without one."""
    _, _, lines = pipe_lines(model.replace("\r\n", "\n"))
    return next((f for f in lines if f[0] == str(number)), [])


def numbers_differing(shown, run):
    """The (pipe, column, shown, run) of the pipe tables' numbers that differ beyond the printed digits."""
    (heads, rows), (_, run_rows) = shown, run
    by_number = {row[0]: row for row in run_rows}
    differing = []
    for row in rows:
        other = by_number.get(row[0])
        if other is None or len(other) != len(row):
            differing.append((row[0], "the row", row, other))
            continue
        for head, a, b in zip(heads, row, other):
            try:
                x, y = float(a.replace(",", "")), float(b.replace(",", ""))
            except ValueError:
                if a != b:
                    differing.append((row[0], head, a, b))
                continue
            if abs(x - y) > 2e-3 * max(abs(x), abs(y)) + 1e-6:
                differing.append((row[0], head, a, b))
    return differing


def first_cost(sizes):
    """Material and installation of the pipes at those sizes, from the database's prices: the objective."""
    return sum(weight_per_foot(sizes[number]) * length * DOLLARS_PER_LBM + INSTALL_PER_FT * length
               for number, _, length in PIPES)


def fastest(output):
    """{pipe number: the larger of its inlet and outlet velocity (feet/sec)} of a batch output, {} without one."""
    found = tables(output).get("Pipe")
    if not found:
        return {}
    heads, rows = found
    columns = [i for i, head in enumerate(heads) if head.startswith("Vel.") and "(feet/sec)" in head]
    return {int(row[0]): max(float(row[i].replace(",", "")) for i in columns) for row in rows} if columns else {}


class Sizing(Session):
    def __init__(self, args):
        super().__init__(args)
        self.model = os.path.join(self.folder, "three_pipes_sizing.svx")
        shutil.copyfile(os.path.join(args.models, "three_pipes_sizing.svx"), self.model)
        with open(self.model, encoding="latin-1") as file:
            self.text = file.read().replace("\r\n", "\n")

    def cheapest_feasible(self):
        """(cost, [size combinations of that cost]) over every combination whose batch run keeps each pipe to the
        velocity."""
        best, found = None, []
        for combination in itertools.product(SIZES, repeat=len(PIPES)):
            sizes = {number: size for (number, _, _), size in zip(PIPES, combination)}
            speeds = fastest(self.batch(with_sizes(self.text, sizes), "fixed"))
            if not self.check(len(speeds) == len(PIPES), f"a batch run at {combination} gives every pipe's velocity"):
                continue
            if max(speeds.values()) > MOST_FEET_PER_SEC:
                continue
            cost = first_cost(sizes)
            if best is None or cost < best - 0.5:
                best, found = cost, [sizes]
            elif abs(cost - best) <= 0.5:
                found.append(sizes)
        return best, found

    def saved_by_ctrl_s(self, doing):
        """Ctrl+S on the workspace, and the model file's text once it is written."""
        before = os.path.getmtime(self.model)
        keys("ctrl+s")
        until = time.monotonic() + 20
        while os.path.getmtime(self.model) == before and time.monotonic() < until:
            self.program.assert_alive(doing)
            time.sleep(0.2)
        settle(0.5)
        self.check(os.path.getmtime(self.model) != before, f"Ctrl+S saves the model {doing}")
        return open(self.model, encoding="latin-1").read()

    def optimize_toggled_on_the_6_inch_pipe(self):
        """Do Not Optimize and then Optimize chosen on P3's Optimization tab, OK and Ctrl+S: its record is as it was."""
        stored = pipe_record(self.saved_by_ctrl_s("before the pipe's dialog"), 3)
        click(*self.workspace_point(PIPE_3[0], PIPE_3[1] - 80))  # an empty spot above the line
        double_click(*self.workspace_point(*PIPE_3))
        window = self.dialog(PIPE, "of pipe P3")
        keys("alt+z")  # the Optimization tab
        settle(0.3)
        keys("alt+e")  # Do Not Optimize
        settle(0.3)
        keys("alt+i")  # Optimize
        settle(0.3)
        self.program.shot("p3-optimize-chosen")
        self.ok(window)
        self.program.wait_active(MAIN, doing="after OK in the dialog of pipe P3")
        kept = pipe_record(self.saved_by_ctrl_s("after Optimize chosen again on P3"), 3)
        changed = [(i, a, b) for i, (a, b) in enumerate(zip(stored, kept)) if a != b]
        self.check(stored and kept and not changed and len(stored) == len(kept),
                   f"choosing Optimize again leaves P3's record as it was (fields changed: {changed})")
        self.check("Commercial Steel,0,0.00015,feet" in ",".join(kept),
                   f"P3 keeps its data set's roughness in feet ({kept[27:31] if len(kept) > 30 else kept})")

    def reopened_equals_a_run(self, path, name):
        """The model file opened again: its Output, restored from the file, shows the pipe and junction tables a
        batch run of the file, as it stands, writes. The batch run's output ('' without one)."""
        self.start(path)
        self.check(self.main.choose("Window", "Output"), "Window > Output is there after the model is opened again")
        settle(1.0)
        shown = self.output_text_saved(name + "-reopened.dat")
        status = self.close()
        self.check(status == 0, f"the program opened again ends with 0 when closed (ended with {status})")
        run = self.batch(open(path, encoding="latin-1").read(), name)
        for table in ("Pipe", "Jct"):
            shown_table, run_table = tables(shown).get(table), tables(run).get(table)
            if not self.check(shown_table and run_table,
                              f"the reopened Output and the batch run of {name} have {table} tables"):
                continue
            differing = numbers_differing(shown_table, run_table)
            self.check(not differing, f"the reopened {name} shows the {table} numbers of a batch run of it "
                                      f"(differing: {differing})")
        return run

    def discrete_optimization_chosen(self):
        self.check(self.main.choose("Analysis", "Optimization Control..."), "Analysis > Optimization Control... is there")
        window = self.dialog(CONTROL, "for the sizing")
        x, y, _, _ = window.geometry()
        keys("alt+d")  # Perform Discrete Optimization
        settle(0.3)
        for line in range(2):  # Material and Installation, the monetary list's first lines
            click(x + 48, y + 390 + 19 * line)
            settle(0.2)
        self.program.shot("discrete-chosen")
        self.ok(window)
        self.program.wait_no_window(CONTROL, doing="after OK in Optimization Control")
        self.program.wait_active(MAIN, doing="after Optimization Control")

    def optimize(self):
        self.check(self.main.choose("Analysis", "Run Model..."), "Analysis > Run Model... is there")
        until = time.monotonic() + 600
        boxes = 0
        while time.monotonic() < until:
            self.program.assert_alive("during the optimization")
            if any(re.search(FINISHED, w.title) for w in self.program.windows()):
                break
            front = self.program.active()
            if front and front.title in ("Corvane Stravo", "stravo"):
                boxes += 1
                self.program.shot("box-during-the-run")
                keys("Return")
            settle(0.5)
        self.check(boxes == 0, f"the optimization runs without a message box ({boxes} came)")
        run = self.program.wait_window(FINISHED, timeout=30, doing="for the optimization to end")
        self.program.shot("optimized")
        self.check(run.title == "Discrete Optimum Obtained", f"the run ends with a discrete optimum ({run.title})")
        settle(0.5)
        # Enter presses the finished window's default button, View Output...
        self.program.wait_active(FINISHED, doing="for the finished run's window in front")
        keys("Return")
        try:
            self.program.wait_no_window(FINISHED, timeout=10, doing="after Enter in the finished run's window")
        except AssertionError:
            self.program.shot("enter-after-optimized")
            self.check(False, f"Enter in the finished optimization's window shows the output (in front: "
                              f"{self.program.active()})")
            keys("Escape")
            settle(0.5)
            self.program.wait_active(FINISHED, doing="for the finished run's window in front again")
            keys("alt+v")
            self.program.wait_no_window(FINISHED, doing="after View Output...")
        settle(1.0)
        self.check(self.main.choose("Window", "Output"), "Window > Output is there")

    def saved_model(self, name):
        path = os.path.join(self.folder, name)
        # Under load the File menu may be read while the window still redraws after the transfer: a person opens
        # it again.
        for _ in range(3):
            if self.main.choose("File", "Save As..."):
                break
            settle(1.0)
        else:
            self.check(False, "File > Save As... is there")
        return self.name_in_the_save_dialog(path, "for File > Save As")

    def optimum_shown(self, output):
        """{pipe number: size} of the output's optimized pipe table, {} without one."""
        lines = output.replace("\r", "").split("\n")
        start = next((i for i, line in enumerate(lines) if line.startswith("*** Pipe Optimized Output Table")), None)
        if start is None:
            return {}
        found = {}
        for line in lines[start + 1:]:
            if line.startswith("***"):
                break
            row = re.match(r"\s*(\d+)\s+.*?Steel\s+(\d+ inch)\s+40\s", line)
            if row:
                found[int(row.group(1))] = row.group(2)
        return found

    def accept_the_optimum(self):
        self.check(self.main.choose("Edit", "Transfer Results to Initial Guesses"),
                   "Edit > Transfer Results to Initial Guesses is there")
        window = self.dialog(OPTIONS, "to accept the optimum")
        self.program.shot("transfer-options")
        keys("alt+p")  # Optimized Pipe Sizes Only
        settle(0.3)
        keys("Return")
        try:
            self.program.wait_no_window(OPTIONS, timeout=5, doing="after OK in the transfer options")
        except AssertionError:
            self.ok(window)
            self.program.wait_no_window(OPTIONS, doing="after OK in the transfer options")
        # Changing the sizes may ask whether the results go, whenever the question comes: they may.
        self.in_front(MAIN, "after the transfer")

    def session(self):
        self.check(sizes_in(self.text) == {1: "2 inch", 2: "4 inch", 3: "6 inch"}, "the model's pipes start at 2, 4, 6 inch")
        cost, cheapest = self.cheapest_feasible()
        if not self.check(cheapest, "some size combination keeps every pipe to the velocity"):
            return
        print(f"Cheapest feasible by batch runs: {cheapest} at ${cost:,.2f}")

        self.start(self.model)
        self.optimize_toggled_on_the_6_inch_pipe()
        self.discrete_optimization_chosen()
        self.optimize()
        shown = self.output_text_saved("optimized.dat")
        optimum = self.optimum_shown(shown)
        self.check(optimum in cheapest, f"the optimum shown, {optimum}, is the cheapest feasible design {cheapest}")
        objective = re.search(r"(?m)^Total Cost Of Items In Objective = ([\d,.]+)  U\.S\. Dollars", shown)
        value = dollars(objective.group(1)) if objective else None
        self.check(value is not None and abs(value - cost) <= 0.5 + 1e-5 * cost,
                   f"the optimum's objective, {value}, is its cost by hand, {cost:.2f}")

        calls = re.search(r"Total Number Of Optimization Calls= (\d+)", shown)
        self.check(calls is not None and int(calls.group(1)) > 0,
                   f"the output counts the solves the optimization asked for ({calls.group(0) if calls else None})")

        sized = os.path.join(self.folder, "sized.svx")
        before = self.saved_model("sized.svx")
        self.check(before and sizes_in(before) == sizes_in(self.text),
                   f"before the optimum is accepted the pipes keep their sizes ({sizes_in(before) if before else None})")
        not_accepted = os.path.join(self.folder, "not_accepted.svx")
        shutil.copyfile(sized, not_accepted)
        self.accept_the_optimum()
        after = self.saved_by_keys(sized, MAIN, "after the optimum is transferred")
        accepted = sizes_in(after) if after else {}
        self.check(accepted == optimum, f"accepting the optimum puts its sizes in the pipes ({accepted})")
        status = self.close()
        self.check(status == 0, f"the program ends with 0 when closed (ended with {status})")
        if before:
            self.reopened_equals_a_run(not_accepted, "not_accepted")
        if accepted:
            speeds = fastest(self.reopened_equals_a_run(sized, "accepted"))
            self.check(speeds and max(speeds.values()) <= MOST_FEET_PER_SEC,
                       f"a batch run of the saved, accepted model keeps to {MOST_FEET_PER_SEC} feet/sec ({speeds})")
            self.check(speeds and set(speeds) == set(optimum), f"that batch run shows every pipe ({speeds})")


def main():
    args = arguments(__doc__, ("stravo", "layout", "models"), "person-sizing")
    session = Sizing(args)
    return outcome(session, session.session, "The session passed")


if __name__ == "__main__":
    sys.exit(main())
