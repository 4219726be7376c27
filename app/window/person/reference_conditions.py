#!/usr/bin/env python3
"""The reference conditions of a model typed in System Properties, from outside: the built program started on a copy
of a model, Analysis > System Properties... opened by the menu, its System Data tab and the fields reached by their
access keys, the atmospheric pressure typed in bars picked by a letter in its unit list, a standard
temperature below absolute zero refused with its message and typed again, OK, the model saved. The saved model
keeps the number and unit typed; opened again, the dialog shows them.

    reference_conditions.py STRAVO LAYOUT MODEL SHOTS
"""

import os
import re
import shutil
import sys

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from person import arguments, file_stamp, keys, outcome, settle, type_text  # noqa: E402
from session import Session  # noqa: E402

TITLE = r"^System Properties$"
REFUSAL = "Negative absolute temperatures are not physically possible."


class ReferenceConditions(Session):
    def open_system_properties(self, doing):
        self.check(self.main.choose("Analysis", "System Properties..."), "Analysis > System Properties... is there")
        window = self.dialog(TITLE, doing)
        keys("alt+y")  # S&ystem Data, the second tab
        settle(0.5)
        return window

    def saved_line(self, path, key):
        text = open(path, encoding="latin-1").read() if os.path.exists(path) else ""
        found = re.search(key + r"= ?([^\r\n]*)", text)
        return found.group(1).strip() if found else None

    def session(self):
        path = os.path.join(self.folder, "reference.svx")
        shutil.copy(self.args.model, path)
        self.start(path)
        window = self.open_system_properties("on opening System Properties")
        keys("alt+a")  # &Atmospheric Pressure:
        self.type_over("1.2")
        keys("Tab")
        type_text("b")  # its unit list: bar picked by its first letter
        keys("alt+m")  # Te&mperature: of the standard conditions, left in deg. F
        keys("End", "shift+Home", "minus")  # the sign as a key: typed text that starts with it reads as an option
        type_text("500")
        settle(0.3)
        self.program.shot("typed")
        self.ok(window)
        refusal = self.program.wait_active(r"Corvane Stravo$", doing="for the refusal of -500 deg. F")
        self.check(refusal.title != "System Properties", "the temperature below absolute zero is refused")
        self.program.shot("refused")
        keys("Return")
        window = self.dialog(TITLE, "after the refusal")
        keys("alt+m")
        self.type_over("59")
        self.program.shot("typed-again")
        self.ok(window)
        self.program.wait_no_window(TITLE, doing="after OK")
        self.program.wait_active(r" - Corvane Stravo$", doing="after System Properties")

        before = file_stamp(path)
        self.check(self.main.choose("File", "Save"), "File > Save is there")
        self.program.wait_file_written(path, before, "after File > Save")
        kept = self.saved_line(path, "Atmospheric Pressure")
        self.check(kept == "1.2,bar", f"the model keeps the atmospheric pressure as typed, 1.2 bar (kept {kept})")

        self.open_system_properties("on opening System Properties again")
        self.program.shot("shown-again")
        keys("Escape")
        self.program.wait_no_window(TITLE, doing="after Escape")
        status = self.close()
        self.check(status == 0, f"the program ends with 0 when closed (ended with {status})")


def main():
    args = arguments(__doc__, ("stravo", "layout", "model"), "person-reference-conditions")
    session = ReferenceConditions(args)
    return outcome(session, session.session, "The session passed")


if __name__ == "__main__":
    sys.exit(main())
