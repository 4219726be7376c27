#!/usr/bin/env python3
"""The length step of a marching solution typed as a person types it, from outside: the built program started with a
home of its own, Analysis > Solution Control... opened from the menu, an absolute step chosen by its access key, a
step of 0 refused by its name on OK, 1.5 typed over it and metres picked in its unit list by their first letter,
OK. The model saved then keeps the 1.5 and the metres as typed, and the dialog opened again shows them.

    length_step.py STRAVO LAYOUT SHOTS
"""

import os
import re
import sys

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from person import arguments, keys, outcome, settle, type_text  # noqa: E402
from session import Session  # noqa: E402

TITLE = r"^Solution Control$"


class LengthStep(Session):
    def open_solution_control(self, doing):
        self.check(self.main.choose("Analysis", "Solution Control..."), "Analysis > Solution Control... is there")
        return self.dialog(TITLE, doing)

    def session(self):
        self.start()
        window = self.open_solution_control("on opening the solution control")
        self.program.shot("opened")
        keys("alt+b")  # Absolute: the step is a length
        settle(0.3)
        keys("alt+e")  # Length Step Size
        self.type_over("0")
        keys("alt+o")  # OK
        refusal = self.program.wait_active(r".", timeout=20, doing="for the refusal of a zero step")
        self.program.shot("zero-step-refused")
        self.check(refusal.title != window.title, "OK with a zero length step shows a message over the dialog")
        keys("Return")
        self.program.wait_active(TITLE, doing="after the refusal")
        settle(0.3)
        # The refused box keeps the focus: the step is typed over where it is.
        self.type_over("1.5")
        keys("Tab")
        type_text("m")  # the unit list: metres picked by their first letter
        settle(0.3)
        self.program.shot("step-typed")
        keys("alt+o")  # OK
        self.program.wait_no_window(TITLE, doing="after OK")

        path = os.path.join(self.folder, "marched.svx")
        text = self.save_as(path)
        step = re.search(r"(?im)^\s*Segments\s*=\s*([^\r\n]*)", text)
        unit = re.search(r"(?im)^\s*Segment ?Units\s*=\s*([^\r\n]*)", text)
        self.check(step is not None and step.group(1).strip() == "1.5",
                   f"the saved model keeps the step typed, 1.5 ({step.group(1) if step else 'none'})")
        self.check(unit is not None and unit.group(1).strip() == "meters",
                   f"the saved model keeps the unit chosen, meters ({unit.group(1) if unit else 'none'})")

        window = self.open_solution_control("on opening the solution control again")
        self.program.shot("opened-again")
        keys("Escape")
        self.program.wait_no_window(TITLE, doing="after Escape")
        status = self.close()
        self.check(status == 0, f"the program ends with 0 when closed (ended with {status})")


def main():
    args = arguments(__doc__, ("stravo", "layout"), "person-length-step")
    session = LengthStep(args)
    return outcome(session, session.session, "The session passed")


if __name__ == "__main__":
    sys.exit(main())
