#!/usr/bin/env python3
"""The cost database opened and closed unchanged, from outside: the built program started with a home of its own,
Database > Cost Database... chosen, the sample database the program ships taken by Open Available... and Select
(it names its engineering database by file name alone), the multipliers' cells clicked about, one opened for
editing and left by Enter as it was, then Close: the window goes without asking whether to save. The energy cost
database the same way: its sample taken, its cost grid's cells clicked about and one left by Enter, Close.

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

# Each window: its title, its menu entry, the tab of its grid (None: the first page holds it), its grid's value cells
# and its Close button, from the top left (the Close button: from the bottom right) of the opened window's inside,
# in pixels.
DATABASES = [
    (r"^Cost Database$", "Cost Database...", None,
     [(134, 390), (134, 390), (198, 406), (272, 422), (134, 390), (134, 390), (198, 390)], (129, 21)),
    (r"^Energy Cost Database$", "Energy Cost Database...", (160, 26),
     [(176, 119), (176, 119), (236, 135), (411, 119), (411, 119), (176, 135)], (129, 21)),
]


class CostDatabase(Session):
    def session(self):
        self.start()
        for title, entry, tab, cells, close in DATABASES:
            self.open_and_close_unchanged(title, entry, tab, cells, close)
        status = self.close()
        self.check(status == 0, f"the program ends with 0 when closed (ended with {status})")

    def open_and_close_unchanged(self, title, entry, tab, cells, close):
        self.check(self.main.choose("Database", entry), f"Database > {entry} is there")
        window = self.dialog(title, f"on opening {entry}")
        _, _, _, empty_height = window.geometry()
        keys("alt+o")  # Open Available...
        self.dialog(r"^Select Database$", f"for the list of databases of {entry}")
        keys("alt+s")  # Select: the sample, the one listed
        self.program.wait_for(lambda: window.geometry()[3] > empty_height + 200, "the database's pages",
                              doing="after Select")
        self.program.wait_active(title, doing="after Select")
        x, y, width, height = window.geometry()
        if tab:
            click(x + tab[0], y + tab[1], then=0.5)
        self.program.shot("opened")
        for cell in cells:
            click(x + cell[0], y + cell[1], then=0.3)
        keys("F2")
        settle(0.3)
        keys("Return")
        settle(0.3)
        self.program.shot("cells-clicked")
        click(x + width - close[0], y + height - close[1])

        def closed_or_asked():
            titles = [w.title for w in self.program.windows()]
            if "Corvane Stravo" in titles:
                return "asked"
            return "closed" if not any(re.search(title, t) for t in titles) else None
        what = self.program.wait_for(closed_or_asked, f"the window '{title}' gone, or a question",
                                     doing="after Close")
        self.program.shot(what)
        self.check(what == "closed", f"closing '{title}' unchanged asks nothing")
        if what == "asked":
            keys("Escape")


def main():
    args = arguments(__doc__, ("stravo", "layout"), "person-cost-database")
    session = CostDatabase(args)
    return outcome(session, session.session, "The session passed")


if __name__ == "__main__":
    sys.exit(main())
