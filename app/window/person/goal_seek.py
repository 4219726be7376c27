#!/usr/bin/env python3
"""Goal seek turned on from the Goal Seek & Control Manager, from outside: the bundled steam line with a goal seek
variable (the flow of its user, assigned flow J5) and a goal (J5's stagnation pressure) saved while goal seeking is
ignored, opened on the command line; View > Goal Seek & Control Manager..., OK, and Yes to "Would you like goal
seeking to be turned on right now?"; the model run. The Output's goal seek tables, as Save Output As writes them,
show the flow found and the goal met; the flow equals, within what the goal's tolerance allows, the flow a bisection
of batch runs of the model at fixed flows finds for that pressure, and a batch run at the flow found meets the goal.
The model saved then keeps goal seeking in use, and a batch run of it seeks the goal too. Then the bundled gas
network seeks, by its district regulator's setpoint, a pressure at the town delivery below what the pipes can pass
the town's flows at: trials beyond the sonic flow fail, and the run raises no box for them; the time it takes is its
Execution Time, and the unmet goal is told.

    goal_seek.py STRAVO LAYOUT EXAMPLES SHOTS
"""

import os
import re
import sys
import time

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from person import arguments, keys, outcome, settle  # noqa: E402
from session import Session  # noqa: E402
from views import tables  # noqa: E402

MAIN = r"Corvane Stravo$"
MANAGER = r"^Goal Seek and Control Manager$"
GOAL_BAR = 10.0  # the user's stagnation pressure sought, bar
TOLERANCE = 0.005  # a goal above 0.1 is met within 0.5 % of its value
USER_FLOW = ",1,3000,kg/hr,1,"  # the user's flow type, flow, unit and position (outflow) in its junction record


def with_goal_seek(model):
    """The model's text with the user's flow as the variable (1000 to 12000 kg/hr) and its stagnation pressure as the
    goal, both applied in the base scenario, goal seeking left ignored."""
    section = ("[VQK DATA]\nNumber of Variables=1\nVariable #1= 1,3,5,0,0,1000,12000\nNext Variable ID=2\n"
               "Number of Goals=1\nGoal #1= 1,0,3,5,,1,1,0,2,%g,bar,,1\nNext Goal ID=2\n"
               "Number of Transient Tables=0\n" % GOAL_BAR)
    model = re.sub(r"\[VQK DATA\]\n[^\[]*", section + "\n", model, count=1)
    model = model.replace("VariablesApplied= 0,", "VariablesApplied= 1,1").replace("GoalsApplied= 0,", "GoalsApplied= 1,1")
    return model


def met(pressure):
    """Whether a pressure (bar) meets the goal: within its ratio on either side."""
    return (1.0 - TOLERANCE) * GOAL_BAR <= pressure <= GOAL_BAR / (1.0 - TOLERANCE)


PSI_PER_BAR = 14.503774  # 1 bar = 100 kPa, 1 psi = 6.894757 kPa


def user_pressure(output):
    """J5's stagnation pressure (bar) in an output text's junction table, None when it has none."""
    found = tables(output).get("Jct")
    if not found:
        return None
    heads, rows = found
    column = next((i for i, head in enumerate(heads) if head.startswith("P Stag")), None)
    row = next((r for r in rows if r[0] == "5"), None)
    if column is None or row is None:
        return None
    value = float(row[column].replace(",", ""))
    return value / PSI_PER_BAR if "(psia)" in heads[column] else value


def general_table(output, title):
    """The lines of a general table of the output text (the block after its title line), [] when it has none."""
    lines = output.replace("\r", "").split("\n")
    start = next((i for i, line in enumerate(lines) if title in line), None)
    if start is None:
        return []
    block = []
    for line in lines[start + 1:]:
        if line.startswith("***"):
            break
        block.append(line)
    return block


REGULATED_GOAL_BAR = 1.0  # below what the town's pipes pass their flows at


def regulator_goal_seek(model):
    """The gas network's text seeking REGULATED_GOAL_BAR at the town delivery J9 by the district regulator J7's
    setpoint (-0.5 to 10 barG), goal seeking in use."""
    section = ("[VQK DATA]\nNumber of Variables=1\nVariable #1= 1,9,7,0,0,-0.5,10\nNext Variable ID=2\n"
               "Number of Goals=1\nGoal #1= 1,0,3,9,,1,1,0,2,%g,bar,,1\nNext Goal ID=2\n"
               "Number of Transient Tables=0\n" % REGULATED_GOAL_BAR)
    model = re.sub(r"\[VQK DATA\]\n[^\[]*", section + "\n", model, count=1)
    model = model.replace("VariablesApplied= 0,", "VariablesApplied= 1,1").replace("GoalsApplied= 0,", "GoalsApplied= 1,1")
    return model.replace("VQK Access= 2", "VQK Access= 1")


class GoalSeek(Session):
    def __init__(self, args):
        super().__init__(args)
        self.steam = os.path.join(self.folder, "steam_goal.svx")
        with open(os.path.join(args.examples, "steam_line.svx"), encoding="latin-1") as file:
            self.plain = file.read().replace("\r\n", "\n")
        self.check(USER_FLOW in self.plain, "the steam line's user draws 3000 kg/hr")
        with open(self.steam, "w", encoding="latin-1") as file:
            file.write(with_goal_seek(self.plain))

    def pressure_at(self, flow):
        """J5's stagnation pressure (bar) from a batch run of the plain model drawing `flow` kg/hr."""
        pressure = user_pressure(self.batch(self.plain.replace(USER_FLOW, ",1,%.6g,kg/hr,1," % flow), "fixed"))
        if pressure is None:
            raise AssertionError(f"a batch run at {flow} kg/hr gives no pressure at J5")
        return pressure

    def flow_for(self, pressure, low=3000.0, high=9000.0):
        """The flow (kg/hr) at which J5 is at `pressure` bar, by bisection of batch runs between `low` and `high`: the
        pressure falls as the flow grows."""
        if not (self.pressure_at(low) > pressure > self.pressure_at(high)):
            raise AssertionError(f"{pressure} bar is not reached between {low} and {high} kg/hr")
        while high - low > 2e-4 * high:
            middle = 0.5 * (low + high)
            if self.pressure_at(middle) > pressure:
                low = middle
            else:
                high = middle
        return 0.5 * (low + high)

    def turn_goal_seek_on_in_the_manager(self):
        self.check(self.main.choose("View", "Goal Seek & Control Manager..."),
                   "View > Goal Seek & Control Manager... is there")
        window = self.dialog(MANAGER, "on opening the Goal Seek and Control Manager")
        self.program.shot("manager")
        self.ok(window)
        question = self.program.wait_active(r".", timeout=20, doing="for the question to turn goal seeking on")
        self.program.shot("question")
        self.check(question.title != window.title, "OK asks whether goal seeking should be turned on")
        keys("alt+y")
        self.program.wait_no_window(MANAGER, doing="after Yes")
        self.program.wait_active(MAIN, doing="after the manager closed")

    def failing_trials_raise_no_box(self):
        """The regulator's goal seek run from the window: no box stands open while its trials fail, and the run
        takes its Execution Time."""
        path = os.path.join(self.folder, "regulated.svx")
        with open(os.path.join(self.args.examples, "gas_network.svx"), encoding="latin-1") as file:
            text = file.read().replace("\r\n", "\n")
        with open(path, "w", encoding="latin-1") as file:
            file.write(regulator_goal_seek(text))
        self.start(path)
        self.check(self.main.choose("Analysis", "Run Model..."), "Analysis > Run Model... is there")
        started = time.monotonic()
        boxes, finished = 0, None
        while time.monotonic() < started + 300 and finished is None:
            self.program.assert_alive("during the regulator's goal seek")
            finished = next((w for w in self.program.windows() if re.search(r"^(Converged|Checklist)$", w.title)), None)
            front = self.program.active()
            if finished is None and front and front.title in ("Corvane Stravo", "stravo"):
                boxes += 1
                self.program.shot("box-during-the-goal-seek")
                keys("Return")
            time.sleep(0.2)
        took = time.monotonic() - started
        self.check(boxes == 0, f"the goal seek's failing trials raise no box ({boxes} came)")
        if not self.check(finished is not None and finished.title == "Converged",
                          f"the regulator's goal seek ends converged ({finished.title if finished else 'not ended'})"):
            return
        self.program.wait_active(r"^Converged$", doing="for the goal seek's finished window in front")
        keys("Return")
        self.program.wait_no_window(r"^Converged$", doing="after Enter in the finished goal seek's window")
        settle(1.0)
        shown = self.output_text_saved("regulated.dat")
        execution = re.search(r"Execution Time= ([\d.]+) seconds", shown)
        seconds = float(execution.group(1)) if execution else None
        print(f"The regulator's goal seek: {took:.2f} s from Run Model to its finished window, Execution Time {seconds} s")
        # The window's time runs from the menu choice to the finished window; the set-up before the run's clock
        # starts and the polling add a little under the sanitizers.
        self.check(seconds is not None and took - 3.0 <= seconds <= took + 0.5,
                   f"the run took its Execution Time ({took:.1f} s against {seconds} s)")
        self.check("may not be valid" in shown, "the output says the goal below the pipes' reach was not met")
        status = self.close()
        self.check(status == 0, f"the program ends with 0 when closed (ended with {status})")

    def session(self):
        # The truth first, from batch runs at fixed flows: the flow that gives the goal's pressure, and the flows
        # whose pressures stand at the goal's tolerance on either side of it.
        truth = self.flow_for(GOAL_BAR)
        slowest = self.flow_for(GOAL_BAR / (1.0 - TOLERANCE), 0.5 * truth, truth)
        fastest = self.flow_for(GOAL_BAR * (1.0 - TOLERANCE), truth, 1.5 * truth)
        print(f"By bisection: {truth:.1f} kg/hr gives {GOAL_BAR} bar; the goal is met from {slowest:.1f} to "
              f"{fastest:.1f} kg/hr")

        self.start(self.steam)
        self.turn_goal_seek_on_in_the_manager()
        if not self.run_the_model():
            return
        settle(1.0)
        shown = self.output_text_saved("shown.dat")
        variables = general_table(shown, "VQK Variables")
        goals = general_table(shown, "VQK Goals")
        self.check(variables, "the output has the goal seek variables' table")
        self.check(goals, "the output has the goal seek goals' table")
        row = next((line for line in variables if "J5" in line), "")
        value = re.search(r"([\d,]+(?:\.\d+)?)\s+kg/hr\s*$", row)
        found = float(value.group(1).replace(",", "")) if value else None
        self.check(found is not None, f"the variables' table shows J5's flow found ({row.strip()!r})")
        if found is not None:
            self.check(min(slowest, fastest) <= found <= max(slowest, fastest),
                       f"the flow found, {found} kg/hr, meets the goal as batch runs do: from {slowest:.1f} to "
                       f"{fastest:.1f} kg/hr (bisection {truth:.1f})")
            reached = self.pressure_at(found)
            self.check(met(reached),
                       f"a batch run at the flow found gives {reached} bar at J5, the goal {GOAL_BAR} bar")
        self.check("may not be valid" not in shown, "the output does not say the goal was missed")
        actual = next((line for line in goals if line.rstrip().endswith("bar")), "")
        numbers = re.findall(r"-?\d[\d,]*\.?\d*", actual)
        self.check(len(numbers) >= 3 and met(float(numbers[-1].replace(",", ""))),
                   f"the goals' table shows the goal's {GOAL_BAR} bar reached ({actual.strip()!r})")
        pressure = user_pressure(shown)
        self.check(pressure is not None and met(pressure),
                   f"the junction table shows J5 at the goal's {GOAL_BAR} bar ({pressure})")

        path = os.path.join(self.folder, "goal_seek_on.svx")
        text = self.save_as(path)
        status = self.close()
        self.check(status == 0, f"the program ends with 0 when closed (ended with {status})")
        access = re.search(r"(?im)^\s*VQK Access\s*=\s*(\S+)", text)
        self.check(access is not None and access.group(1) == "1",
                   f"the saved model keeps goal seeking in use (VQK Access {access.group(1) if access else 'none'})")
        again = user_pressure(self.batch(text.replace("\r\n", "\n"), "saved"))
        self.check(again is not None and met(again),
                   f"a batch run of the saved model seeks the goal too (J5 at {again} bar)")
        self.failing_trials_raise_no_box()


def main():
    args = arguments(__doc__, ("stravo", "layout", "examples"), "person-goal-seek")
    session = GoalSeek(args)
    return outcome(session, session.session, "The session passed")


if __name__ == "__main__":
    sys.exit(main())
