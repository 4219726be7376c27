#!/usr/bin/env python3
"""Every window of the program fits the smallest screen it is used on, 1280 x 800: formshots run on a display of
1280 x 800 with a window manager, which opens every form and dialog the program has (every tab page of each). Each
window, as the display server holds it, is at most 1280 x 800, and the window manager's frame round it lies on the
screen; the layout check finds nothing on that screen (a form larger than the screen, or than 1280 x 800, a
control that leaves its window or is pressed against its edge, are its findings); and every form is pictured.

    small_screen.py FORMSHOTS WITH_WINDOW_MANAGER SHOTS
"""

import os
import re
import subprocess
import sys

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from person import arguments, verdict  # noqa: E402

WIDTH, HEIGHT = 1280, 800
SIZE = re.compile(r"^(\S+) (\d+) (\d+)$")
FRAME = re.compile(r"^frame (\S+) (-?\d+) (-?\d+) (\d+) (\d+)$")
# A picture not taken says why on a line of its own, named by the picture.
NOT_TAKEN = re.compile(r"^[A-Za-z_]\w*(-\S+)?: ")


def failures_of(stdout, stderr):
    """What is wrong in formshots' output on the small screen, and the number of windows pictured."""
    failures = []
    sizes, frames = {}, {}
    for line in stdout.splitlines():
        if found := FRAME.match(line):
            frames[found.group(1)] = tuple(int(found.group(i)) for i in range(2, 6))
        elif found := SIZE.match(line):
            sizes[found.group(1)] = (int(found.group(2)), int(found.group(3)))
    for name, (width, height) in sorted(sizes.items()):
        if width > WIDTH or height > HEIGHT:
            failures.append(f"{name}: {width} x {height}, larger than {WIDTH} x {HEIGHT}")
    for name, (left, top, width, height) in sorted(frames.items()):
        if left < 0 or top < 0 or left + width > WIDTH or top + height > HEIGHT:
            failures.append(f"{name}: its frame {width} x {height} at ({left}, {top}) leaves the {WIDTH} x {HEIGHT} "
                            "screen")
    for line in stderr.splitlines():
        if " layout: " in line:
            failures.append(line)
        elif NOT_TAKEN.match(line):
            failures.append(f"not pictured: {line}")
    return failures, sizes, frames


def main():
    args = arguments(__doc__, ("formshots", "window_manager"), "small-screen")
    env = dict(os.environ, GDK_SCALE="1", GDK_BACKEND="x11", GTK_THEME="Adwaita", NO_AT_BRIDGE="1")
    env.pop("GDK_DPI_SCALE", None)
    command = ["xvfb-run", "-a", "-s", f"-screen 0 {WIDTH}x{HEIGHT}x24", "bash", args.window_manager, args.formshots,
               args.shots]
    result = subprocess.run(command, env=env, capture_output=True, text=True, errors="replace")
    failures, sizes, frames = failures_of(result.stdout, result.stderr)
    print(f"{len(sizes)} pictures, {len(frames)} windows with a frame: {result.stdout.splitlines()[-1:]}")
    if len(sizes) < 100:
        failures.append(f"only {len(sizes)} form pictures (formshots ended with {result.returncode})")
    if not frames:
        failures.append("no window's frame was read")
    widest = max(sizes.items(), key=lambda item: item[1][0], default=None)
    tallest = max(sizes.items(), key=lambda item: item[1][1], default=None)
    print(f"widest {widest}, tallest {tallest}")
    return verdict(failures, args.shots, f"Every window fits a {WIDTH} x {HEIGHT} screen")


if __name__ == "__main__":
    sys.exit(main())
