#!/usr/bin/env python3
"""The cost of a small model priced from the bundled sample cost database, from outside: three Steel Sch 40 pipes
(2, 4 and 6 inch) in a line from a supply tank to a delivery, each set to "Cost Report Only", opened on the command
line. Analysis > Optimization Control...: "Calculate Costs, Do Not Optimize", Material, Installation and
Maintenance, a system life of 20 years and a fixed energy cost typed. Run first with no cost database connected: the
run asks whether to go on without the pipes' costs, goes on when told to, prices nothing and keeps the time the
question stood out of its execution time. Then Database > Database Manager...: the sample cost database connected
under the program's own engineering database; run again. The Output, as Save Output As writes it, prices every pipe
as a hand calculation from the database's prices does: the catalog's Sch 40 walls and steel density for the weight,
$1 a pound of it, $20 a foot to install and $10 a year to keep, escalated by the database's time table.

    cost_report.py STRAVO LAYOUT MODELS SHOTS
"""

import math
import os
import re
import shutil
import sys
import time

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from person import arguments, click, click_until_shown, keys, outcome, settle  # noqa: E402
from session import Session  # noqa: E402
from views import columns  # noqa: E402

MAIN = r"Corvane Stravo$"
CONTROL = r"^Optimization Control$"
MANAGER = r"^Database Manager$"
NO_COST_DATA = r"^Insufficient Pipe Cost Data$"
QUESTION_WAIT = 5.0  # seconds the question about missing costs is left standing

# ASME B36.10M, Sch 40: nominal size, outside diameter and wall (inches), and the plain-end weight (lb/ft) the table
# gives for steel of 0.2833 lb/in3.
SCH40 = {"2 inch": (2.375, 0.154, 3.65), "4 inch": (4.500, 0.237, 10.79), "6 inch": (6.625, 0.280, 18.97)}
# The engineering database's steel: 7854 kg/m3; 1 lbm/ft3 = 16.018463 kg/m3.
STEEL_LBM_PER_FT3 = 7854 / 16.018463
# The model's pipes: number, size and length in feet.
PIPES = [(1, "2 inch", 100.0), (2, "4 inch", 250.0), (3, "6 inch", 300.0)]
# The sample database's prices for Steel 2, 4 and 6 inch Sch 40.
DOLLARS_PER_LBM = 1.0
INSTALL_PER_FT = 20.0
UPKEEP_PER_YEAR = 10.0
# Its escalation table: a factor of 1 at year 0 rising in a line to 1.5 at year 20.
ESCALATION = ((0.0, 1.0), (20.0, 1.5))
LIFE_YEARS = 20.0
ENERGY_DOLLARS_PER_KWH = "0.1"
JUNCTIONS = ("J1", "J2", "J3", "J4")


def weight_per_foot(size):
    """lbm/ft of a Sch 40 steel pipe: the ring of the table's outside diameter and wall, of the catalog's steel."""
    od, wall, _ = SCH40[size]
    inner = od - 2 * wall
    return math.pi / 4 * (od * od - inner * inner) / 144.0 * STEEL_LBM_PER_FT3


def mean_escalation(years):
    """The escalation table's mean over the life: with no interest or inflation the upkeep of each year is its price
    times the table's factor then, so the life's upkeep is the yearly price times the life times this mean."""
    (x0, y0), (x1, y1) = ESCALATION
    slope = (y1 - y0) / (x1 - x0)
    return y0 + slope * years / 2


def hand_costs():
    """{row label: {column: dollars}} of the report as the database's numbers price it."""
    rows = {}
    upkeep = UPKEEP_PER_YEAR * LIFE_YEARS * mean_escalation(LIFE_YEARS)
    for number, size, length in PIPES:
        material = weight_per_foot(size) * length * DOLLARS_PER_LBM
        installation = INSTALL_PER_FT * length
        rows[f"P{number}"] = {"Material": material, "Installation": installation,
                              "Non-Recurring Sub Total": material + installation, "Maintenance": upkeep,
                              "Operation": 0.0, "Recurring Sub Total": upkeep,
                              "TOTAL": material + installation + upkeep}
    total = {column: sum(row[column] for row in rows.values()) for column in rows["P1"]}
    zero = {column: 0.0 for column in total}
    for junction in JUNCTIONS:
        rows[junction] = zero
    # The pipes are priced for the report only: nothing is in the objective.
    rows.update({"Pipe Subtotal": total, "Total of All Shown Costs": total, "Items In Objective": zero,
                 "Items Not In Objective": total})
    return rows


def cost_report(text):
    """{row label: {column head: text}} of the output's cost report. It stands in blocks of columns, each two lines
    of heads, a line of one blank and its rows; the first block's first column holds the rows' labels, and every
    block has the same rows in the same order."""
    lines = [line.rstrip("\r") for line in text.split("\n")]
    start = next((i for i, line in enumerate(lines) if line.startswith("*** Cost Report")), None)
    if start is None:
        return {}
    labels, rows, at = [], {}, start + 1
    while at < len(lines) and not lines[at].startswith("***"):
        if not lines[at].strip():
            at += 1
            continue
        heads = lines[at:at + 2]
        at += 3  # the heads and the line of one blank under them
        body = []
        while at < len(lines) and lines[at].strip():
            body.append(lines[at])
            at += 1
        # A label of several words is one column, as a head is.
        stretches = columns(heads, [re.sub(r"(?<=\S) (?=\S)", "_", line) for line in body])
        names = [" ".join(" ".join(line[a:b].split()) for line in heads if line[a:b].strip()) for a, b in stretches]
        first = 0
        if not labels:
            labels = [line[stretches[0][0]:stretches[0][1]].strip() for line in body]
            first = 1
        for label, line in zip(labels, body):
            row = rows.setdefault(label, {})
            for name, (a, b) in list(zip(names, stretches))[first:]:
                row[name] = line[a:b].strip()
    return rows


def dollars(text):
    return float(text.replace(",", "")) if re.fullmatch(r"-?[\d,]+(\.\d+)?", text or "") else None


def general_value(text, name):
    """The dollars of a summary line "name = 1,234  U.S. Dollars" of the output, None when it has none."""
    found = re.search(r"(?m)^" + re.escape(name) + r" = (-?[\d,.]+)  U\.S\. Dollars", text)
    return dollars(found.group(1)) if found else None


class CostReport(Session):
    def __init__(self, args):
        super().__init__(args)
        self.model = os.path.join(self.folder, "three_steel_pipes.svx")
        shutil.copyfile(os.path.join(args.models, "three_steel_pipes.svx"), self.model)

    def answer_information(self, title, doing):
        """The window `title` once in front, an information box ("Corvane Stravo") before it answered with OK."""
        until = time.monotonic() + 30
        while time.monotonic() < until:
            front = self.program.active()
            if front and re.search(title, front.title):
                settle(0.3)
                return front
            if front and front.title == "Corvane Stravo":
                self.program.shot("information")
                keys("Return")
            settle(0.2)
        return self.dialog(title, doing)

    def set_the_costs(self):
        self.check(self.main.choose("Analysis", "Optimization Control..."), "Analysis > Optimization Control... is there")
        window = self.dialog(CONTROL, "for the costs")
        x, y, _, _ = window.geometry()
        keys("alt+a")  # Calculate Costs, Do Not Optimize
        settle(0.3)
        # The objective's monetary list: Material, Installation, Maintenance, its first three lines.
        for line in range(3):
            click(x + 48, y + 390 + 19 * line)
            settle(0.2)
        keys("alt+l")  # System Life
        self.type_over("%g" % LIFE_YEARS)
        keys("Tab")
        keys("alt+s")  # the fixed energy cost
        self.type_over(ENERGY_DOLLARS_PER_KWH)
        keys("Tab")
        settle(0.3)
        self.program.shot("costs-set")
        self.ok(window)
        self.program.wait_no_window(CONTROL, doing="after OK in Optimization Control")
        self.program.wait_active(MAIN, doing="after Optimization Control")

    def connect_the_sample_database(self):
        self.check(self.main.choose("Database", "Database Manager..."), "Database > Database Manager... is there")
        window = self.answer_information(MANAGER, "on opening the Database Manager")
        x, y, width, _ = window.geometry()
        # Each click in the tree of available databases, above its buttons, once the one before has shown there:
        # the tree expanded, then the database marked. Close comes after Add to Connections in the window's order.
        tree = (x, y + 30, width, 200)
        self.check(click_until_shown(x + 63, y + 278, tree, least=(20, 12)), "Expand All opens the tree")
        self.check(click_until_shown(x + 164, y + 116, tree, least=(20, 8)), "a click marks the sample cost database")
        click(x + 100, y + 309)  # Add to Connections
        self.program.wait_quiet()
        self.program.shot("database-connected")
        self.press_button_of(window, 129)  # Close
        self.program.wait_no_window(MANAGER, doing="after Close in the Database Manager")
        self.program.wait_active(MAIN, doing="after the Database Manager")

    def run_to_the_output(self, expect_question):
        """Analysis > Run Model...; the question about missing costs answered with OK after it stood a while when
        `expect_question`; View Output... once the run converged. Whether the question came."""
        self.check(self.main.choose("Analysis", "Run Model..."), "Analysis > Run Model... is there")
        asked = False
        until = time.monotonic() + 180
        while time.monotonic() < until:
            self.program.assert_alive("during the run")
            titles = [w.title for w in self.program.windows()]
            if "Converged" in titles:
                break
            front = self.program.active()
            if front and re.search(NO_COST_DATA, front.title):
                asked = True
                self.program.shot("missing-costs-question")
                time.sleep(QUESTION_WAIT)
                keys("Return")  # OK: go on without the costs
                self.program.wait_no_window(NO_COST_DATA, doing="after OK to go on without costs")
            elif front and front.title not in ("Iterating...", "Converged") and not re.search(MAIN, front.title):
                self.program.shot("unexpected-window")
                self.check(False, f"the run shows only its own window (in front: {front.title!r})")
                keys("Return")
            settle(0.2)
        self.check(asked == expect_question,
                   "the run asks whether to go on without the pipes' costs" if expect_question
                   else "the run with the database connected asks nothing about missing costs")
        run = self.program.wait_window(r"^Converged$", timeout=30, doing="for the run to converge")
        settle(0.5)
        self.program.shot("converged")
        self.press_button_of(run, 667, 29)  # View Output...
        self.program.wait_no_window(r"^Converged$", doing="after View Output...")
        settle(1.0)

    def unpriced_run(self):
        self.run_to_the_output(expect_question=True)
        shown = self.output_text_saved("unpriced.dat")
        self.check("Unknown units" not in shown and "incorrect set of units" not in shown,
                   "the output without a cost database names no unit fault")
        seconds = re.search(r"Execution Time= ([\d.]+) seconds", shown)
        self.check(seconds is not None and float(seconds.group(1)) < QUESTION_WAIT,
                   f"the execution time leaves out the {QUESTION_WAIT} s the question stood "
                   f"({seconds.group(0) if seconds else 'no execution time'})")
        self.check(general_value(shown, "Total of All Model Costs") == 0.0,
                   "with no cost database the model costs nothing")

    def priced_run(self):
        self.run_to_the_output(expect_question=False)
        shown = self.output_text_saved("priced.dat")
        self.check("Sample Costs (illustrative values)" in shown, "the output names the sample cost database as used")
        report = cost_report(shown)
        self.check(report, "the output has a cost report")
        hand = hand_costs()
        for label, columns in hand.items():
            row = report.get(label)
            if not self.check(row is not None, f"the cost report has a row {label}"):
                continue
            for column, expected in columns.items():
                value = dollars(row.get(column))
                # Whole dollars shown; the program sums single-precision amounts.
                self.check(value is not None and abs(value - expected) <= 0.5 + 1e-5 * expected,
                           f"{label} {column}: {row.get(column)!r} shown, {expected:.2f} by hand")
        total = hand["Total of All Shown Costs"]["TOTAL"]
        top = dollars(report.get("TOTAL OF ALL MODEL COSTS", {}).get("TOTAL"))
        self.check(top is not None and abs(top - total) <= 0.5 + 1e-5 * total,
                   f"TOTAL OF ALL MODEL COSTS: {top} shown, {total:.2f} by hand")
        for name, expected in (("Total of All Model Costs", total), ("Total Cost Of Items Not In Objective", total),
                               ("Total Cost Of Items In Objective", 0.0)):
            value = general_value(shown, name)
            self.check(value is not None and abs(value - expected) <= 0.5 + 1e-5 * expected,
                       f"the summary line {name}: {value} shown, {expected:.2f} by hand")

    def session(self):
        # The table's dimensions, as transcribed, give its published weights: the hand calculation's footing.
        for size, (_, _, published) in SCH40.items():
            self.check(abs(weight_per_foot(size) - published) <= 0.005 * published,
                       f"{size} Sch 40: {weight_per_foot(size):.3f} lbm/ft from its dimensions, {published} published")
        self.start(self.model)
        self.set_the_costs()
        self.unpriced_run()
        self.connect_the_sample_database()
        self.priced_run()
        path = os.path.join(self.folder, "priced.svx")
        text = self.save_as(path)
        self.check(re.search(r"(?m)^Database1=.*Sample Costs \(illustrative values\)", text) is not None,
                   "the saved model keeps the sample cost database connected")
        status = self.close()
        self.check(status == 0, f"the program ends with 0 when closed (ended with {status})")


def main():
    args = arguments(__doc__, ("stravo", "layout", "models"), "person-cost-report")
    session = CostReport(args)
    return outcome(session, session.session, "The session passed")


if __name__ == "__main__":
    sys.exit(main())
