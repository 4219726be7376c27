#!/usr/bin/env python3
"""The cost database opened and closed unchanged, from outside: the built program started with a home of its own,
Database > Cost Database... chosen, the sample database the program ships taken by Open Available... and Select
(it names its engineering database by file name alone), the multipliers' cells clicked about, one opened for
editing and left by Enter as it was, then Close: the window goes without asking whether to save.

    cost_database.py STRAVO LAYOUT SHOTS
"""

import os
import re
import sys

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from person import arguments, click, keys, outcome, settle  # noqa: E402
from session import Session  # noqa: E402

TITLE = r"^Cost Database$"
# The multipliers' value cells and the Close button, from the top left of the opened window's inside, in pixels.
CELLS = [(134, 390), (134, 390), (198, 406), (272, 422), (134, 390), (134, 390), (198, 390)]
CLOSE_FROM_CORNER = (129, 21)


class CostDatabase(Session):
    def session(self):
        self.start()
        self.check(self.main.choose("Database", "Cost Database..."), "Database > Cost Database... is there")
        window = self.dialog(TITLE, "on opening the cost database")
        _, _, _, empty_height = window.geometry()
        keys("alt+o")  # Open Available...
        self.dialog(r"^Select Database$", "for the list of cost databases")
        keys("alt+s")  # Select: the sample, the one listed
        self.program.wait_for(lambda: window.geometry()[3] > empty_height + 200, "the database's pages",
                              doing="after Select")
        self.program.wait_active(TITLE, doing="after Select")
        self.program.shot("opened")
        x, y, width, height = window.geometry()
        for cell in CELLS:
            click(x + cell[0], y + cell[1], then=0.3)
        keys("F2")
        settle(0.3)
        keys("Return")
        settle(0.3)
        self.program.shot("cells-clicked")
        click(x + width - CLOSE_FROM_CORNER[0], y + height - CLOSE_FROM_CORNER[1])

        def closed_or_asked():
            titles = [w.title for w in self.program.windows()]
            if "Corvane Stravo" in titles:
                return "asked"
            return "closed" if not any(re.search(TITLE, t) for t in titles) else None
        what = self.program.wait_for(closed_or_asked, "the cost database window gone, or a question",
                                     doing="after Close")
        self.program.shot(what)
        self.check(what == "closed", "closing the cost database unchanged asks nothing")
        if what == "asked":
            keys("Escape")
        status = self.close()
        self.check(status == 0, f"the program ends with 0 when closed (ended with {status})")


def main():
    args = arguments(__doc__, ("stravo", "layout"), "person-cost-database")
    session = CostDatabase(args)
    return outcome(session, session.session, "The session passed")


if __name__ == "__main__":
    sys.exit(main())
