#!/usr/bin/env python3
"""The pipe widths of the workspace varied over a range of diameters given in centimetres, from outside: the built
program started with a home of its own, Options > Workspace Preferences opened by the mouse, the range typed and
its unit picked by a letter in its list, the window closed with OK and opened again. What it shows then, written
by its Save Preferences..., keeps the unit chosen and the diameters in feet (5.08 cm is 2 inches, 1/6 foot;
30.48 cm is one foot).

    width_range.py STRAVO LAYOUT SHOTS
"""

import os
import re
import sys

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from person import arguments, click, file_stamp, keys, outcome, settle, type_text  # noqa: E402
from session import Session  # noqa: E402

TITLE = r"^Workspace Preferences$"


class WidthRange(Session):
    def open_preferences(self, doing):
        self.check(self.main.choose("Options", "Workspace Preferences..."), "Options > Workspace Preferences is there")
        return self.dialog(TITLE, doing)

    def box(self, window, right, down, text):
        """The box at that place of the window, clicked into, its text replaced by what is typed."""
        x, y, _, _ = window.geometry()
        click(x + right, y + down)
        settle(0.2)
        self.type_over(text)

    def saved_limits(self, window):
        """The diameters and their unit as Save Preferences... writes them from the window."""
        path = os.path.join(self.folder, "preferences.dat")
        before = file_stamp(path)
        x, y, _, _ = window.geometry()
        click(x + 504, y + 533)  # Save Preferences...
        dialog = self.program.wait_active(r"(?i)save", timeout=20, doing="for Save Preferences")
        self.program.name_in_file_dialog(dialog, path, "for Save Preferences")
        text = self.program.wait_file_written(path, before, "after the save dialog of Save Preferences")
        self.program.wait_active(TITLE, timeout=20, doing="after the save dialog")
        limits = re.search(r"Thickness Parameters=([^\r\n]*)", text)
        unit = re.search(r"Thick Units=([^\r\n]*)", text)
        if not limits or not unit:
            return None, None
        return [float(v) for v in limits.group(1).split(",")], unit.group(1).strip()

    def session(self):
        self.start()
        window = self.open_preferences("on opening the preferences")
        keys("alt+t")  # Vary Thickness Using:
        settle(0.2)
        # The range's boxes in the Pipe Line Options: the diameters, their unit list after them, the thicknesses.
        self.box(window, 147, 429, "5.08")
        keys("Tab")
        self.type_over("30.48")
        keys("Tab")
        type_text("c")  # the unit list: cm picked by its first letter
        self.box(window, 147, 458, "1")
        keys("Tab")
        self.type_over("4")
        settle(0.3)
        self.program.shot("range-typed")
        self.ok(window)
        self.program.wait_no_window(TITLE, doing="after OK")

        window = self.open_preferences("on opening the preferences again")
        self.program.shot("range-shown-again")
        limits, unit = self.saved_limits(window)
        self.check(unit == "cm", f"the preferences keep the unit chosen, cm (kept {unit})")
        self.check(limits is not None and abs(limits[0] - 0.0508 / 0.3048) < 1e-5 and abs(limits[1] - 1.0) < 1e-5,
                   f"the preferences keep the diameters in feet, 1/6 and 1 (kept {limits})")
        keys("Escape")
        self.program.wait_no_window(TITLE, doing="after Escape")
        status = self.close()
        self.check(status == 0, f"the program ends with 0 when closed (ended with {status})")


def main():
    args = arguments(__doc__, ("stravo", "layout"), "person-width-range")
    session = WidthRange(args)
    return outcome(session, session.session, "The session passed")


if __name__ == "__main__":
    sys.exit(main())
