#!/usr/bin/env python3
"""Counts the calls that reach the open model through the program-wide shims (`PipeListState()`,
`JunctionsState()`, `FilesState()`) in each top-level folder's product code, tests left out. Code that is handed its
`Model` reads `model.PipeList()` and the like instead, so the counts fall as forms and views are given the model.

    scripts/model_shims.py [--tests] [--check] [--baseline FILE] [SOURCE_DIR]

With --tests, counts the tests' own calls instead (the *_test.cpp sources): a test takes its model where it starts
and hands it on, as a person's action does.

With --check, exits 1 when a folder calls the shims more often than scripts/model_shims_baseline.txt (with --tests,
scripts/model_shims_tests_baseline.txt) allows it (a folder not listed there allows none): hand the code its model
instead. Lower a folder's number when its count falls, so that it cannot climb back.
"""
import argparse
import os
import re
import sys

sys.dont_write_bytecode = True  # the check writes nothing into the checkout
from module_state import strip  # noqa: E402

SHIM = re.compile(r"(?<![\w.])(?<!->)(PipeListState|JunctionsState|FilesState)\s*\(\s*\)")
# Not the program's code: the build, the checks' own trees, documents and data.
SKIPPED = {"build", "testdata", "docs", "data", "examples", "scripts", "cmake", "design-notes"}


def counts(root, tests=False):
    """{folder: number of shim calls} over the product sources below each top-level folder, or over its tests."""
    found = {}
    for folder in sorted(os.listdir(root)):
        path = os.path.join(root, folder)
        if folder.startswith(".") or folder in SKIPPED or not os.path.isdir(path):
            continue
        total = 0
        for directory, subfolders, names in os.walk(path):
            subfolders[:] = sorted(s for s in subfolders if not s.startswith(".") and s not in ("build", "testdata"))
            for name in sorted(names):
                if not name.endswith((".cpp", ".h")) or name.endswith("_test.cpp") != tests:
                    continue
                with open(os.path.join(directory, name), encoding="utf-8", errors="replace") as f:
                    total += len(SHIM.findall(strip(f.read())))
        if total:
            found[folder] = total
    return found


def read_baseline(path):
    allowed = {}
    with open(path) as f:
        for line in f:
            words = line.split("#")[0].split()
            if len(words) == 2:
                allowed[words[0]] = int(words[1])
    return allowed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tests", action="store_true")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--baseline")
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args()
    found = counts(args.root, args.tests)
    if not args.check:
        for folder, number in found.items():
            print(f"{folder} {number}")
        print(f"{sum(found.values())} calls in {len(found)} folders")
        return 0
    baseline = "model_shims_tests_baseline.txt" if args.tests else "model_shims_baseline.txt"
    allowed = read_baseline(args.baseline or os.path.join(args.root, "scripts", baseline))
    over = [(folder, number, allowed.get(folder, 0)) for folder, number in found.items()
            if number > allowed.get(folder, 0)]
    for folder, number, limit in over:
        print(f"{folder}/: {number} calls of the model shims, {limit} allowed", file=sys.stderr)
    if over:
        print("Hand the code its Model (model.PipeList(), model.JunctionList(), model.Files()) instead of reaching "
              "the open model through the shims.", file=sys.stderr)
        return 1
    fallen = [f"{folder}/ {allowed[folder]} -> {found.get(folder, 0)}" for folder in sorted(allowed)
              if found.get(folder, 0) < allowed[folder]]
    print(f"{sum(found.values())} calls of the model shims, none over its folder's number.")
    if fallen:
        print("Fallen below the baseline (lower it): " + ", ".join(fallen))
    return 0


if __name__ == "__main__":
    sys.exit(main())
