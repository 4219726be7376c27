#!/usr/bin/env python3
"""Starts on a bare display server: a private Xvfb as it starts by default (it resets whenever its last client
leaves) with no window manager and no other client. The program is started on a model with --screenshot time after
time, each start the server's first client after a reset; every start must open its window and write its picture.

    bare_server.py STRAVO MODEL [STARTS]
"""

import os
import shutil
import subprocess
import sys
import tempfile

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def start_server():
    """A private Xvfb on a display number it chooses itself (no other test's display is taken); returns the process
    and its DISPLAY once it accepts clients."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as ready:
        number = ready.readline().strip()
    if not number:
        server.kill()
        raise SystemExit("Xvfb did not start")
    return server, ":" + number.decode()


def main():
    stravo, model = os.path.abspath(sys.argv[1]), sys.argv[2]
    starts = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    server, display = start_server()
    home = tempfile.mkdtemp(prefix="stravo-bare-server-")
    failures = []
    try:
        shutil.copy(model, os.path.join(home, os.path.basename(model)))
        env = dict(os.environ)
        env.update(DISPLAY=display, GDK_BACKEND="x11", GTK_THEME="Adwaita", NO_AT_BRIDGE="1", HOME=home,
                   XDG_DATA_HOME=os.path.join(home, "data"), XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"))
        env.pop("WAYLAND_DISPLAY", None)
        for start in range(1, starts + 1):
            shot = os.path.join(home, "shot.png")
            if os.path.exists(shot):
                os.remove(shot)
            ended = subprocess.run([stravo, os.path.basename(model), "--screenshot", shot], cwd=home, env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, errors="replace",
                                   timeout=120)
            picture = open(shot, "rb").read(8) if os.path.exists(shot) else b""
            if ended.returncode != 0 or picture != PNG_SIGNATURE:
                failures.append(f"start {start}: exit status {ended.returncode}, "
                                f"{'a picture' if picture == PNG_SIGNATURE else 'no picture'}: {ended.stderr.strip()}")
            # Passed on, so that the test command's check for toolkit complaints sees them.
            sys.stderr.write(ended.stderr)
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(home, ignore_errors=True)
    for failure in failures:
        print("FAILED: " + failure, file=sys.stderr)
    print(f"{starts - len(failures)} of {starts} starts opened the window")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
