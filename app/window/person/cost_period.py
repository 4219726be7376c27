#!/usr/bin/env python3
"""The period costs are priced over, typed as a person types it, from outside: the built program started with a
home of its own, Analysis > Optimization Control... opened from the menu, Calculate Costs chosen by its access key,
the System Life reached by its own, a negative life typed and refused when the box is left, 90 typed over it and
days picked in its unit list by their first letter, OK. The model saved then keeps the 90 and the days as typed.

    cost_period.py STRAVO LAYOUT SHOTS
"""

import os
import re
import sys

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from person import arguments, keys, outcome, settle, type_text  # noqa: E402
from session import Session  # noqa: E402

TITLE = r"^Optimization Control$"


class CostPeriod(Session):
    def session(self):
        self.start()
        self.check(self.main.choose("Analysis", "Optimization Control..."),
                   "Analysis > Optimization Control... is there")
        window = self.dialog(TITLE, "on opening the optimization control")
        self.program.shot("opened")
        keys("alt+a")  # Calculate Costs, Do Not Optimize
        settle(0.3)
        keys("alt+l")  # System Life
        self.type_over("")
        keys("minus")  # the sign by its key: a typed text starting with it would read as an option of xdotool
        type_text("3")
        keys("Tab")
        refusal = self.program.wait_active(r".", timeout=20, doing="for the refusal of a negative life")
        self.program.shot("negative-life-refused")
        self.check(refusal.title != window.title, "leaving a negative life shows a message over the dialog")
        keys("Return")
        self.program.wait_active(TITLE, doing="after the refusal")
        self.type_over("90")
        keys("Tab")
        type_text("d")  # the unit list: days picked by their first letter
        settle(0.3)
        self.program.shot("life-typed")
        self.ok(window)
        self.program.wait_no_window(TITLE, doing="after OK")

        path = os.path.join(self.folder, "priced.svx")
        text = self.save_as(path)
        life = re.search(r"(?im)^\s*System ?Life\s*=\s*([^\r\n]*)", text)
        self.check(life is not None and re.fullmatch(r"90,\s*days", life.group(1).strip()) is not None,
                   f"the saved model keeps the life typed and its unit, 90 days ({life.group(1) if life else 'none'})")
        status = self.close()
        self.check(status == 0, f"the program ends with 0 when closed (ended with {status})")


def main():
    args = arguments(__doc__, ("stravo", "layout"), "person-cost-period")
    session = CostPeriod(args)
    return outcome(session, session.session, "The session passed")


if __name__ == "__main__":
    sys.exit(main())
