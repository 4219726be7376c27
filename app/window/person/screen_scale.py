#!/usr/bin/env python3
"""The program on a high-resolution screen, from outside: the built program started as a person starts it on a
screen of 1600 x 1000 at scale 1 and on one of 3200 x 2000 at GDK_SCALE=2 (each a display server of its own with a
window manager), driven by the mouse and keys. At either scale the Tip of the Day is closed by a click where its OK
stands, the status bar shows its texts, and Analysis > Solution Control... opened from the keyboard is closed with
Escape. At scale 2 the Tip of the Day and the Solution Control are within 2 % of twice their size at scale 1, the
OK is where twice its place at scale 1 puts it, and the status bar's scenario text takes twice the width.

    screen_scale.py STRAVO WITH_WINDOW_MANAGER SHOTS
"""

import json
import os
import sys
import tempfile

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from person import (Program, Screen, arguments, click, keys, keys_when_shown, not_twice,  # noqa: E402
                    run_on_own_display, still_picture, verdict)

SCREENS = {1: "1600x1000x24", 2: "3200x2000x24"}
# The Tip of the Day's OK, at scale 1, from the top right corner of the window's inside (pixels).
OK_FROM_RIGHT, OK_FROM_TOP = 54, 18
# How far the status bar reaches up from the main window's bottom at scale 1 (pixels).
STATUS_BAR = 22


def ink_extent(screen, left, right, top, bottom, darkness=110):
    """The first and last column between left and right holding a dark pixel in the rows top to bottom."""
    columns = [x for x in range(left, right) if any(sum(screen.pixel(x, y)) < 3 * darkness for y in range(top, bottom))]
    return (columns[0], columns[-1]) if columns else None


def one_scale(stravo, scale, shots, report):
    """The session at one scale on the display in DISPLAY; what it measured written to `report` as JSON."""
    os.environ["GDK_SCALE"] = str(scale)
    os.environ.pop("GDK_DPI_SCALE", None)
    program = Program(stravo, shots)
    found = {"failures": []}
    try:
        program.start()
        main = program.wait_window(r"Corvane Stravo$", timeout=90, doing="at the start")
        tip = program.wait_window(r"^Tip of the Day$", timeout=60, doing="at the start")
        program.wait_active(r"^Tip of the Day$", doing="for the Tip of the Day")
        # Its OK takes a click once the program has laid it out and drawn it.
        program.wait_quiet()
        still_picture(longest=4.0)
        program.shot("tip-of-the-day")
        x, y, width, height = tip.geometry()
        found["tip"] = [width, height]
        # Its OK, where the form at this scale puts it: twice as far from the corner at scale 2.
        click(x + width - OK_FROM_RIGHT * scale, y + OK_FROM_TOP * scale)
        try:
            program.wait_no_window(r"^Tip of the Day$", timeout=10, doing="after a click on its OK")
            found["ok_clicked"] = True
        except AssertionError as error:
            found["failures"].append(f"scale {scale}: {error}")
            keys("Return")
            program.wait_no_window(r"^Tip of the Day$", doing="after Return")
        program.wait_active(r"Corvane Stravo$", doing="after the Tip of the Day")
        program.wait_quiet()
        still_picture(longest=4.0)
        program.shot("main-window")
        mx, my, mwidth, mheight = main.geometry()
        # The status bar's text in its middle: the scenario's name, between the check marks at the left and the
        # counts at the right.
        found["status"] = ink_extent(Screen.take(), mx + mwidth * 30 // 100, mx + mwidth * 62 // 100,
                                     my + mheight - STATUS_BAR * scale, my + mheight - 2)
        found["main"] = [mwidth, mheight]

        keys_when_shown("alt+a")
        keys("s")  # Solution Control...
        dialog = program.wait_active(r"^Solution Control$", doing="after Analysis > Solution Control...")
        program.wait_quiet()
        program.shot("solution-control")
        found["solution_control"] = list(dialog.geometry()[2:])
        keys("Escape")
        program.wait_no_window(r"^Solution Control$", doing="after Escape")
        keys("alt+F4")
        program.wait_ended(timeout=30)
    except AssertionError as error:
        if program.alive():
            program.shot("where-it-stopped")
        found["failures"].append(f"scale {scale}: {error}")
    finally:
        program.clean_up()
    with open(report, "w") as out:
        json.dump(found, out)


def main():
    if len(sys.argv) == 6 and sys.argv[1] == "--one":
        one_scale(sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5])
        return 0
    args = arguments(__doc__, ("stravo", "window_manager"), "person-screen-scale")
    stravo, window_manager, shots = os.path.abspath(args.stravo), args.window_manager, args.shots
    found = {}
    with tempfile.TemporaryDirectory(prefix="stravo-scale-") as folder:
        for scale, screen in SCREENS.items():
            report = os.path.join(folder, f"scale-{scale}.json")
            env = dict(os.environ, GDK_BACKEND="x11", GTK_THEME="Adwaita", NO_AT_BRIDGE="1")
            command = ["xvfb-run", "-a", "-s", f"-screen 0 {screen}", "bash", window_manager, sys.executable,
                       os.path.abspath(__file__), "--one", stravo, str(scale), os.path.join(shots, f"scale-{scale}"),
                       report]
            result = run_on_own_display(command, env, f"scale {scale}", done=lambda: os.path.exists(report))
            sys.stdout.write(result.stdout)
            sys.stderr.write(result.stderr)
            found[scale] = json.load(open(report)) if os.path.exists(report) else {"failures": [f"scale {scale}: no report"]}
    one, two = found[1], found[2]
    failures = one["failures"] + two["failures"]
    for what in ("tip", "solution_control"):
        if what in one and what in two:
            failures += not_twice(what, one[what], two[what])
    for scale, seen in found.items():
        if not seen.get("ok_clicked"):
            failures.append(f"scale {scale}: the Tip of the Day's OK was not where the click went")
        if not seen.get("status"):
            failures.append(f"scale {scale}: the status bar shows no text")
    if one.get("status") and two.get("status"):
        widths = [seen["status"][1] - seen["status"][0] for seen in (one, two)]
        # Text is drawn at the display's own resolution, hinted a little differently at each size.
        if abs(widths[1] - 2 * widths[0]) > 0.04 * 2 * widths[0]:
            failures.append(f"the status bar's text is {widths[1]} wide at scale 2, not about twice {widths[0]}")
    print(f"scale 1: {one}\nscale 2: {two}")
    return verdict(failures, shots, "At scale 2 the program is the program at scale 1 at twice the pixels")


if __name__ == "__main__":
    sys.exit(main())
