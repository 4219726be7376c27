#!/usr/bin/env python3
"""A discrete sizing of three pipes, from outside: the line of three Steel Sch 40 pipes (2, 4 and 6 inch) from a
supply tank to a delivery, each pipe set to Optimize over the range set of Steel 2, 4 and 6 inch Sch 40 with a
velocity of at most 20 feet/sec, the sample cost database connected, opened on the command line. Analysis >
Optimization Control...: "Perform Discrete Optimization" with Material and Installation as the objective; the model
run. The truth comes first, from batch runs of every one of the 27 size combinations written by the test: the
cheapest combination whose pipes all keep to the velocity, priced by hand from the database's prices. The optimum
the Output shows is that combination (or one of equal cost); the model keeps its own sizes until the optimum is
accepted; Edit > Transfer Results to Initial Guesses, "Optimized Pipe Sizes Only", puts the optimum's sizes in the
pipes, and a batch run of the model saved then keeps to the velocity.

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
from person import arguments, click, keys, outcome, settle  # noqa: E402
from session import Session  # noqa: E402
from views import tables  # noqa: E402

MAIN = r"Corvane Stravo$"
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
        # The optimization's window is taller than a plain run's: its View Output... by its access key.
        self.program.wait_active(FINISHED, doing="for the finished run's window in front")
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

        before = self.saved_model("not_accepted.svx")
        self.check(before and sizes_in(before) == sizes_in(self.text),
                   f"before the optimum is accepted the pipes keep their sizes ({sizes_in(before) if before else None})")
        self.accept_the_optimum()
        after = self.saved_model("accepted.svx")
        accepted = sizes_in(after) if after else {}
        self.check(accepted == optimum, f"accepting the optimum puts its sizes in the pipes ({accepted})")
        status = self.close()
        self.check(status == 0, f"the program ends with 0 when closed (ended with {status})")
        if accepted:
            plain = re.sub(r"(?m)^OptimizationLevel= *\d+", "OptimizationLevel= 0", after.replace("\r\n", "\n"))
            speeds = fastest(self.batch(plain, "accepted"))
            self.check(speeds and max(speeds.values()) <= MOST_FEET_PER_SEC,
                       f"a batch run of the accepted sizes keeps to {MOST_FEET_PER_SEC} feet/sec ({speeds})")


def main():
    args = arguments(__doc__, ("stravo", "layout", "models"), "person-sizing")
    session = Sizing(args)
    return outcome(session, session.session, "The session passed")


if __name__ == "__main__":
    sys.exit(main())
