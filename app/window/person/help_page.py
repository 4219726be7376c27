#!/usr/bin/env python3
"""The help as a person reads it, from outside: the built program started with a home of its own, F1 pressed in
the main window. The help window shows the README's part for the person formatted: its title in large type above
a list of its sections in the text's size, and further down the pages a picture of a dialog (read from the screen
as a block of the dialogs' grey under the page's white). Escape closes it; Help > Contents and Index... and
Help > Overview... bring it in front again, also once another of the main window's windows was brought forward and
the Workspace again (the main window then has a box of its own to give the focus to, and must not take it back).

    help_page.py STRAVO LAYOUT SHOTS
"""

import os
import sys

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from person import Screen, arguments, keys, luminance, outcome, settle, still_picture, until_seen  # noqa: E402
from session import Session  # noqa: E402

TITLE = r"^Corvane Stravo Help$"
DIALOG_GREY = (246, 245, 244)  # the theme's window colour, the ground of every dialog pictured in the README


def ink_lines(screen, box, darkness=110):
    """(top, height) of each line of dark text in the box, from the rows that hold a dark pixel."""
    x0, y0, width, height = box
    lines, top = [], None
    for y in range(y0, y0 + height):
        inked = any(luminance(screen.pixel(x, y)) < darkness for x in range(x0, x0 + width, 1))
        if inked and top is None:
            top = y
        elif not inked and top is not None:
            lines.append((top, y - top))
            top = None
    return lines


def picture_rows(screen, box, least_width=500):
    """How many rows of the box hold a run of the dialogs' grey at least `least_width` pixels long."""
    x0, y0, width, height = box
    rows, step = 0, 3
    for y in range(y0, y0 + height, step):
        run = longest = 0
        for x in range(x0, x0 + width):
            run = run + 1 if screen.pixel(x, y) == DIALOG_GREY else 0
            longest = max(longest, run)
        rows += step if longest >= least_width else 0
    return rows


class HelpPage(Session):
    def session(self):
        self.start()
        keys("F1")
        window = self.dialog(TITLE, "for the help after F1")
        x, y, width, height = window.geometry()
        # The page is drawn a while after its window stands.
        lines = until_seen(lambda: [h for _, h in ink_lines(still_picture(), (x + 10, y + 5, min(width - 40, 600),
                                                                              min(height - 10, 400))) if h >= 5],
                           lambda found: len(found) >= 8)
        self.program.shot("help-top")
        self.check(len(lines) >= 8, f"the help's top shows its title and a list of sections ({len(lines)} lines)")
        if lines:
            body = sorted(lines)[len(lines) // 2]
            self.check(max(lines) >= 1.5 * body,
                       f"the title stands in larger type than the text (heights {lines}, the text's {body})")
        pictured = 0
        page_box = (x + 5, y + 5, width - 30, height - 10)
        for page in range(20):
            shown = still_picture()
            pictured = picture_rows(shown, page_box)
            if pictured >= 150:
                break
            # The next page read once it is drawn: a page passed over unseen could be the one with the picture.
            keys("Next")
            until_seen(lambda: Screen.take().changed_box(shown, within=page_box), lambda box: box is not None, 10)
        self.program.shot("help-picture")
        self.check(pictured >= 150, f"a picture of a dialog is shown further down ({pictured} rows of it)")
        keys("Escape")
        self.program.wait_no_window(TITLE, doing="after Escape in the help")
        # From the menu the help comes in front as well, and Escape closes it again.
        for entry in ("Contents and Index...", "Overview..."):
            self.check(self.main.choose("Help", entry), f"Help > {entry} is there")
            self.dialog(r"^Corvane Stravo Help", f"for the help after Help > {entry}")
            self.program.shot("help-" + entry.split()[0].lower())
            keys("Escape")
            self.program.wait_no_window(r"^Corvane Stravo Help", doing=f"after Escape in the help of Help > {entry}")
        # The Window menu leaves the Workspace's own box with the focus: the help opened then is still the window in
        # front, the one Escape reaches.
        for window in ("Model Data", "Workspace"):
            self.check(self.main.choose("Window", window), f"Window > {window} is there")
            settle(0.5)
        self.check(self.main.choose("Help", "Contents and Index..."), "Help > Contents and Index... is there")
        self.dialog(r"^Corvane Stravo Help", "for the help after the Window menu brought the Workspace forward")
        # Whatever the program still had to do of the commands before is done once it has gone quiet.
        self.program.wait_quiet()
        front = self.program.active()
        self.check(front is not None and front.title.startswith("Corvane Stravo Help"),
                   f"the help is still in front a moment after it opened (in front: {front})")
        keys("Escape")
        self.program.wait_no_window(r"^Corvane Stravo Help",
                                    doing="after Escape in the help opened after the Window menu")
        status = self.close()
        self.check(status == 0, f"the program ends with 0 when closed (ended with {status})")


def main():
    args = arguments(__doc__, ("stravo", "layout"), "person-help-page")
    session = HelpPage(args)
    return outcome(session, session.session, "The session passed")


if __name__ == "__main__":
    sys.exit(main())
