#!/usr/bin/env python3
"""Dialogs with a row of tabs opened and closed while an accessibility client listens, as a screen reader does:
the toolkit reads the name of every tab it is told about, so a tab asked for after its page has gone trips it, which
it prints on standard error. The toolkit's own printer chooser (its tabs General, Page Setup, Job ...) and the
program's tabbed dialogs are opened from their menus by access keys and closed with Escape; standard error must hold
no toolkit complaint.

    tabs_listened.py STRAVO MODEL SHOTS
"""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility import Listener  # noqa: E402
from person import Program, arguments, keys, keys_when_shown, outcome, past_the_tip  # noqa: E402

# The dialogs, each as a person opens it: the menu's access key, the entry's, and the dialog's title.
DIALOGS = [
    ("alt+f", "p", r"^Print$"),
    ("alt+a", "s", r"^Solution Control"),
    ("alt+a", "o", r"^Output Control"),
    ("alt+v", "r", r"^Model Data Control"),
]
COMPLAINT = re.compile(r"Gtk-CRITICAL|Gtk-WARNING|GLib-GObject-CRITICAL|\*\*\* BUG \*\*\*")


class ListenedProgram(Program):
    def __init__(self, executable, shots, listener):
        super().__init__(executable, shots)
        self.listener = listener

    def environment(self):
        return self.listener.environment(super().environment())


class Session:
    def __init__(self, args):
        self.args = args
        self.failures = []
        self.listener = None
        self.program = Program(args.stravo, args.shots)

    def steps(self):
        self.listener = Listener(self.program.home)
        self.listener.start()
        listened = ListenedProgram(self.args.stravo, self.args.shots, self.listener)
        listened.home = self.program.home
        self.program = listened
        try:
            self.program.start(os.path.abspath(self.args.model))
            self.program.wait_window(r"Corvane Stravo$", timeout=90, doing="at the start")
            past_the_tip(self.program)
            for menu, entry, title in DIALOGS:
                self.program.wait_active(r"Corvane Stravo$", doing="before " + title)
                keys_when_shown(menu)
                keys(entry)
                self.program.wait_active(title, timeout=30, doing=f"after {menu} {entry}")
                # The client asks about each part of the new window: the dialog is closed once both are done.
                self.program.wait_quiet(others=[self.listener.client.pid])
                self.program.shot(re.sub(r"\W+", "-", title).strip("-").lower())
                keys("Escape")
                self.program.wait_no_window(title, doing="after Escape")
                # The client reads what it was told of after the window went.
                self.program.wait_quiet(others=[self.listener.client.pid])
            self.program.assert_alive("after the dialogs")
        finally:
            self.program.kill()
            self.listener.stop()
        complaints = [line.rstrip() for line in self.program.stderr_lines if COMPLAINT.search(line)]
        if complaints:
            failure = f"{len(complaints)} toolkit complaints on standard error, the first: {complaints[0]}"
            self.failures.append(failure)
            print("FAILED: " + failure, file=sys.stderr)


def main():
    args = arguments(__doc__, ["stravo", "model"], "tabs-listened")
    session = Session(args)
    return outcome(session, session.steps, "no toolkit complaint with a screen reader's client listening")


if __name__ == "__main__":
    sys.exit(main())
