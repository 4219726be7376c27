#!/usr/bin/env python3
"""The installed program's window, from outside: installed with `cmake --install` into a scratch prefix, the
installed `stravo` started from another folder on a copy of an installed example opens its main window on the
model with the menu bar read from the screen; the program copied alone, without its files, shows a message
naming them (and prints it) and opens no main window.

    installed_window.py BUILD PREFIX SHOTS
"""

import os
import shutil
import subprocess
import sys
import time
import types

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window", "person"))
from person import Program, keys, outcome, settle  # noqa: E402
from session import Session  # noqa: E402

MENUS = ("File", "Edit", "View", "Analysis", "Optimization", "Database", "Arrange", "Options", "Window", "Help")


class InstalledWindow(Session):
    def __init__(self, build, prefix, shots):
        self.build, self.prefix = build, prefix
        super().__init__(types.SimpleNamespace(stravo=os.path.join(prefix, "bin", "stravo"), shots=shots,
                                               layout=os.path.join(prefix, "share", "stravo", "Stravo4.tb")))

    def session(self):
        installed = subprocess.run(["cmake", "--install", self.build, "--prefix", self.prefix, "--strip"],
                                   capture_output=True, text=True)
        if not self.check(installed.returncode == 0, f"cmake --install exits 0: {installed.stderr[-400:]}"):
            return
        model = os.path.join(self.folder, "gas_network.svx")
        shutil.copy(os.path.join(self.prefix, "share", "stravo", "examples", "gas_network.svx"), model)
        self.start(model)
        self.program.shot("installed-window")
        self.check(self.main.window.title.startswith("gas_network"),
                   f"the main window stands on the model ({self.main.window.title})")
        titles = self.main.titles()
        self.check(all(menu in titles for menu in MENUS), f"the menu bar shows every menu ({sorted(titles)})")
        status = self.close()
        self.check(status == 0, f"the installed program ends with 0 when closed ({status})")
        self.alone()

    def alone(self):
        copied = os.path.join(self.program.home, "copied")
        os.makedirs(copied)
        shutil.copy(self.args.stravo, copied)
        lonely = Program(os.path.join(copied, "stravo"), self.args.shots)
        lonely.shot_count = self.program.shot_count
        self.installed, self.program = self.program, lonely
        lonely.start(cwd=self.folder)
        box = lonely.wait_active(r"^Corvane Stravo$", doing="for the message of the program copied alone")
        settle(0.5)
        lonely.shot("copied-alone")
        self.check(len(lonely.windows()) == 1, f"only the message stands, no main window ({lonely.windows()})")
        said = "".join(lonely.stderr_lines)
        self.check("Stravo4.tb" in said and copied in said, f"the missing files are printed: {said[-300:]}")
        x, y, width, height = box.geometry()
        self.check(width < 900 and height < 500, f"the message is a message box ({width} x {height})")
        keys("Return")
        status = lonely.wait_ended(timeout=20)
        self.check(status == 1, f"the program copied alone ends with status 1 ({status})")
        time.sleep(0.2)


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    session = InstalledWindow(*sys.argv[1:])
    try:
        return outcome(session, session.session, "The installed window passed")
    finally:
        # The program is large: neither its install nor its copy is left behind.
        if getattr(session, "installed", None):
            session.installed.clean_up()
        shutil.rmtree(session.prefix, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
