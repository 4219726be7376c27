#!/usr/bin/env python3
"""Runs `stravo --batch` on a model with each numeric key of its [SETTINGS] block's solution control and of its
[OUTPUT PREFERENCES] block set in turn to -1, 0, 1e308 and -1e308, and prints one line per run: the key, the value, the exit status, the seconds, and the fields
named as refused on standard error.

A run passes when it completes (status 0) or is refused with a field named, before the solve, within a second
(--limit). Any other run (a failure that names nothing, a run to an iteration limit, a refusal that took longer) is
listed at the end, and the script exits 1.

    scripts/solution_control_sweep.py build/release/app/stravo examples/gas_network.svx
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

VALUES = ["-1", "0", "1e308", "-1e308"]
# The keys of the block that are not numbers of the solution control: the scenario's own items, texts and flags
# written as True/False.
NOT_SWEPT = {"CHECKLISTFLAGS", "ANALYSISTYPE", "VQK ACCESS", "HPAGES", "VPAGES", "HSCVALUE", "VSCVALUE", "ZOOM",
             "BACKGROUNDPICTUREPATH", "OUTPUTFILE", "SEGMENT UNITS", "ISOTHERMALTEMPUNITS",
             "ANALYSIS TITLE", "ANALYSIS REFERENCE", "TIMEFORMAT"}
BLOCKS = ["[SETTINGS]", "[OUTPUT PREFERENCES]"]


def block_keys(text, heading):
    """The swept keys of one block, each with its block's heading; an empty value is a list or text left unset."""
    block = text.split(heading, 1)[1].split("\n\n", 1)[0]
    keys = []
    for line in block.splitlines():
        if "=" not in line:
            continue
        key, value = line.split("=", 1)
        value = value.strip()
        if key.upper() in NOT_SWEPT or value in ("True", "False", "") or "," in value:
            continue
        keys.append((heading, key))
    return keys


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    parser.add_argument("model")
    parser.add_argument("--limit", type=float, default=1.0, help="seconds a refusal may take")
    parser.add_argument("--timeout", type=float, default=60.0, help="seconds before a run is stopped")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    with open(args.model, newline="") as f:
        original = f.read()
    text = original.replace("\r\n", "\n")
    keys = [k for heading in BLOCKS if heading in text for k in block_keys(text, heading)]
    faults = []
    runs = 0
    with tempfile.TemporaryDirectory(prefix="stravo-sweep-") as folder:
        env = dict(os.environ, HOME=folder, XDG_CONFIG_HOME=os.path.join(folder, "config"),
                   XDG_DATA_HOME=os.path.join(folder, "data"), TMPDIR=folder)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        for heading, key in keys:
            for value in VALUES:
                work = os.path.join(folder, "work")
                shutil.rmtree(work, ignore_errors=True)
                os.makedirs(work)
                pattern = re.compile(r"(" + re.escape(heading) + r"[\s\S]*?^" + re.escape(key) + r"=)[^\r\n]*", re.M)
                changed = pattern.sub(lambda m: m.group(1) + " " + value, original, count=1)
                with open(os.path.join(work, "m.svx"), "w", newline="") as f:
                    f.write(changed)
                start = time.monotonic()
                try:
                    done = subprocess.run([program, "--batch", "m.svx"], cwd=work, env=env, capture_output=True,
                                          text=True, errors="replace", timeout=args.timeout)
                    status, err = done.returncode, done.stderr
                except subprocess.TimeoutExpired:
                    status, err = None, ""
                seconds = time.monotonic() - start
                runs += 1
                # The field refused: the key itself, or the one the value brings into force (a tolerance test made
                # absolute refuses an absolute tolerance of 0).
                refused = sorted(set(re.findall(r"(?:Solution|Output) control: (.+?) (?:-?[0-9]|\")", err)))
                print(f"{key:30} {value:8} status {status}  {seconds:6.2f} s  {', '.join(refused)}")
                if status == 0:
                    continue
                if status == 1 and refused and seconds <= args.limit:
                    continue
                faults.append(f"{key}= {value}: status {status} after {seconds:.2f} s, "
                              f"{'refused ' + ', '.join(refused) if refused else 'no field named'}")
    print(f"{runs} runs, {len(faults)} faults")
    for fault in faults:
        print("  " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
