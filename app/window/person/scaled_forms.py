#!/usr/bin/env python3
"""Every form on a screen of twice the pixels at twice the scale (GDK_SCALE=2, a high-resolution laptop) is the same
form at twice the pixels: formshots run on a display of 1600 x 1000 at scale 1 and on one of 3200 x 2000 at scale 2,
each on a display server of its own with a window manager. Each form's window, as the display server holds it, is
within 2 % of twice its size at scale 1 in both directions, and the layout check finds nothing at scale 2 that it
does not find at scale 1 (its figures aside).

    scaled_forms.py FORMSHOTS WITH_WINDOW_MANAGER SHOTS
"""

import os
import re
import sys
import threading

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from person import arguments, not_twice, run_on_own_display, verdict  # noqa: E402

SCREENS = {1: "1600x1000x24", 2: "3200x2000x24"}
SIZE = re.compile(r"^(\S+) (\d+) (\d+)$")
FIGURES = re.compile(r"\d+")


def run_formshots(formshots, window_manager, scale, folder, outcome):
    env = dict(os.environ, GDK_SCALE=str(scale), GDK_BACKEND="x11", GTK_THEME="Adwaita", NO_AT_BRIDGE="1")
    env.pop("GDK_DPI_SCALE", None)
    command = ["xvfb-run", "-a", "-s", f"-screen 0 {SCREENS[scale]}", "bash", window_manager, formshots, folder]
    result = run_on_own_display(command, env, f"scale {scale}")
    sizes = {}
    for line in result.stdout.splitlines():
        found = SIZE.match(line)
        if found:
            sizes[found.group(1)] = (int(found.group(2)), int(found.group(3)))
    findings = sorted(line for line in result.stderr.splitlines() if " layout: " in line)
    # A picture not taken says why on a line of its own, named by the picture.
    for line in result.stderr.splitlines():
        if " layout: " not in line and re.match(r"^[A-Za-z_]\w*(-\S+)?: ", line):
            print(f"scale {scale}: {line}")
    outcome[scale] = (sizes, findings, result.stdout.splitlines()[-1:] if result.stdout else [], result.returncode)


def main():
    args = arguments(__doc__, ("formshots", "window_manager"), "scaled-forms")
    formshots, window_manager, shots = args.formshots, args.window_manager, args.shots
    outcome = {}
    # The two runs are independent: each on its own display server.
    runs = [threading.Thread(target=run_formshots,
                             args=(formshots, window_manager, scale, os.path.join(shots, f"scale-{scale}"), outcome))
            for scale in SCREENS]
    for thread in runs:
        thread.start()
    for thread in runs:
        thread.join()

    failures = []
    (one, one_findings, one_end, _), (two, two_findings, two_end, _) = outcome[1], outcome[2]
    print(f"scale 1: {len(one)} forms {one_end}; scale 2: {len(two)} forms {two_end}")
    if len(one) < 100:
        failures.append(f"only {len(one)} form pictures at scale 1")
    if sorted(one) != sorted(two):
        failures.append(f"the forms pictured differ: only at scale 1 {sorted(set(one) - set(two))}, "
                        f"only at scale 2 {sorted(set(two) - set(one))}")
    for name in sorted(set(one) & set(two)):
        failures += not_twice(name, one[name], two[name])
    # The same form: what the check finds at scale 1 it finds, no more, at scale 2. Its figures may differ by the
    # window manager's frame, which is drawn in the display's own pixels at either scale, so that a window filling
    # the screen has a few more of the toolkit's pixels at scale 2.
    one_kinds, two_kinds = {FIGURES.sub("#", f) for f in one_findings}, {FIGURES.sub("#", f) for f in two_findings}
    for finding in two_findings:
        if FIGURES.sub("#", finding) not in one_kinds:
            failures.append(f"at scale 2 only: {finding}")
    for finding in one_findings:
        print(f"at both scales: {finding}" if FIGURES.sub("#", finding) in two_kinds else f"at scale 1 only: {finding}")
    return verdict(failures, shots, "Every form at scale 2 is the form at scale 1 at twice the pixels")


if __name__ == "__main__":
    sys.exit(main())
