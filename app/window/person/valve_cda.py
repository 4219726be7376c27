#!/usr/bin/env python3
"""The CdA of a valve, typed as a person types it, from outside: the built program started with a home of its own,
a valve dropped from the toolbox and opened by a double click, a constant K typed and a zero CdA refused on OK by
its name, 9.290304 typed over it and square centimetres picked in its unit list by their first letter, OK. Opened
again the dialog shows the number and unit typed, and the model saved keeps them. Then the Cv model: a zero valve
diameter refused on OK by its name, 50.8 typed over it in millimetres, shown again and saved as typed.

    valve_cda.py STRAVO LAYOUT SHOTS
"""

import os
import re
import sys

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from person import (Screen, arguments, click, double_click, drag, keys, outcome, settle, still_picture,  # noqa: E402
                    type_text, until_seen)
from session import Session  # noqa: E402

TITLE = r"^Valve Specifications$"
# Where the K and CdA boxes of the loss model page are, from the dialog's left and bottom edges.
K_BOX = (96, 233)
CDA_BOX = (82, 186)
# The Cv and valve diameter boxes of the page laid out again for the Cv model.
CV_BOX = (130, 401)
ID_BOX = (130, 250)


class ValveCdA(Session):
    def open_valve(self):
        self.click_an_empty_spot()
        double_click(*self.place)
        return self.dialog(TITLE, "on opening the valve")

    def box(self, window, at):
        x, y, _, height = window.geometry()
        click(x + at[0], y + height - at[1])

    def cv_chosen(self, window):
        """Cv (ANSI/ISA) chosen by its access key, once the dialog has laid itself out again for the Cv entries (its
        picture changed well beyond the option itself); the key pressed again when nothing changed, as a person presses
        again a key that a dialog still being drawn did not take."""
        for attempt in range(2):
            self.program.wait_quiet()
            before = still_picture(longest=4.0)
            keys("alt+n")
            x, y, width, height = window.geometry()
            laid_out = until_seen(lambda: Screen.take().changed_box(before, within=(x, y, width, height)),
                                  lambda box: box is not None and box[3] > 60, timeout=15)
            if laid_out is not None and laid_out[3] > 60:
                self.program.wait_quiet()
                return
        self.program.shot("cv-not-chosen")
        self.check(False, "Alt+N chooses Cv (ANSI/ISA) and lays the valve dialog out for its entries")

    def zero_refused_then_kept(self, window, what, number, unit_letters, saved):
        """The zero typed in a box of the dialog refused on OK by a message over it; `number` typed over the zero and
        its unit picked in the list beside by `unit_letters`, OK. Opened again the dialog shows them, and the model
        saved keeps them (`saved`, a pattern of the file's text)."""
        self.ok(window)
        refusal = self.program.wait_active(r"^Corvane Stravo$", timeout=20, doing=f"for the refusal of a zero {what}")
        self.program.shot(f"zero-{what}-refused")
        self.check(refusal.title != window.title, f"a zero {what} is refused with a message over the dialog")
        keys("Return")
        self.program.wait_active(TITLE, doing=f"after the refusal of the {what}")
        self.type_over(number)
        keys("Tab")
        type_text(unit_letters)
        settle(0.3)
        self.program.shot(f"{what}-typed")
        self.ok(window)
        self.program.wait_no_window(TITLE, doing=f"after OK with the {what}")

        self.open_valve()
        self.program.shot(f"{what}-opened-again")
        keys("Escape")
        self.program.wait_no_window(TITLE, doing="after Escape")
        path = os.path.join(self.folder, f"valve-{what}.svx")
        text = self.save_as(path)
        self.check(re.search(saved, text) is not None, f"the saved model keeps the {what} typed and its unit")

    def session(self):
        self.start()
        tools = self.toolbox()
        # The valve is the right-hand picture three rows below the Tank; the Pipe tool is two rows above it.
        tank_x, tank_y = tools["Tank"]
        side = (tank_y - tools["Pipe tool"][1]) / 2
        self.place = self.workspace_point(400, 400)
        before = Screen.take()
        drag(tank_x, int(tank_y + 3 * side), *self.place)
        px, py = self.place
        shown = until_seen(lambda: Screen.take().changed_box(before, within=(px - 15, py - 15, 30, 30)),
                           lambda box: box is not None)
        self.check(shown is not None, f"a valve dropped at {self.place} shows there")
        window = self.open_valve()
        self.program.shot("opened")
        self.box(window, K_BOX)
        self.type_over("2")
        self.box(window, CDA_BOX)
        self.type_over("0")
        self.zero_refused_then_kept(window, "cda", "9.290304", "c", r",9\.290304,cm2,")  # square centimetres

        # The Cv model asks for the valve's inner diameter.
        window = self.open_valve()
        self.cv_chosen(window)
        self.box(window, CV_BOX)
        self.type_over("120")
        self.box(window, ID_BOX)
        self.type_over("0")
        self.program.wait_quiet()
        self.program.shot("cv-and-zero-diameter")
        self.zero_refused_then_kept(window, "diameter", "50.8", "mmm", r",50\.8,mm,")  # meters, microinches, mm
        status = self.close()
        self.check(status == 0, f"the program ends with 0 when closed (ended with {status})")


def main():
    args = arguments(__doc__, ("stravo", "layout"), "person-valve-cda")
    session = ValveCdA(args)
    return outcome(session, session.session, "The session passed")


if __name__ == "__main__":
    sys.exit(main())
