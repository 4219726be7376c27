#!/usr/bin/env python3
"""Compiles every test source on its own, syntax only, with the flags of its unity batch.

A build that compiles test sources in batches (STRAVO_UNITY_TESTS) lets one source's include stand in for
another's missing one, and the default configuration, which compiles them one by one, then fails. This pass
parses each source alone, reusing the batch's precompiled test headers, so it costs a fraction of a build.

    scripts/check_own_includes.py BUILD_DIR [-j JOBS] [--recent COMMITS]

With --recent only the test sources that the last COMMITS commits touched are parsed: a missing include comes
in with a new or changed source, and parsing all of them costs more than the test command can spend on two cores.

BUILD_DIR must be configured with STRAVO_UNITY_TESTS=ON and built (the precompiled headers must exist).
Exits 1 naming every source that does not compile alone.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

UNITY_INCLUDE = re.compile(r'^#include "(.+)"$', re.MULTILINE)


def own_commands(build_dir):
    """(source, argv) for each source of each unity batch, compiled alone and syntax only."""
    with open(os.path.join(build_dir, "compile_commands.json")) as f:
        entries = json.load(f)
    for entry in entries:
        batch = entry["file"]
        if "/Unity/unity_" not in batch:
            continue
        argv = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
        with open(batch) as f:
            sources = UNITY_INCLUDE.findall(f.read())
        # Drop the output and the batch itself; keep every flag, the precompiled headers included.
        base = []
        skip = False
        for arg in argv:
            if skip:
                skip = False
                continue
            if arg in ("-o", "-c"):
                skip = True
                continue
            base.append(arg)
        # The first source of a batch is compiled with nothing before it: the build has checked it already.
        for source in sources[1:]:
            yield source, base + ["-fsyntax-only", source], entry["directory"]


def recently_touched(commits):
    """The files the last `commits` commits touched, as real paths; with the uncommitted changes."""
    top = subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True, text=True).stdout.strip()
    names = subprocess.run(["git", "log", f"-{commits}", "--name-only", "--format="], capture_output=True,
                           text=True, cwd=top).stdout.split()
    names += subprocess.run(["git", "status", "--porcelain", "--untracked-files=all"], capture_output=True,
                            text=True, cwd=top).stdout.split()
    return {os.path.realpath(os.path.join(top, name)) for name in names}


def check(job):
    source, argv, directory = job
    result = subprocess.run(argv, cwd=directory, capture_output=True, text=True)
    return source, result.returncode, result.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--recent", type=int, default=0)
    args = parser.parse_args()
    jobs = list(own_commands(args.build_dir))
    if args.recent > 0:
        touched = recently_touched(args.recent)
        jobs = [job for job in jobs if os.path.realpath(job[0]) in touched]
    if not jobs and args.recent > 0:
        print(f"No test source that the last {args.recent} commits touched stands in a unity batch after another.")
        return 0
    if not jobs:
        print(f"{args.build_dir}: no unity batches in compile_commands.json (configure with "
              "STRAVO_UNITY_TESTS=ON)", file=sys.stderr)
        return 2
    failed = []
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for source, code, errors in pool.map(check, jobs):
            if code != 0:
                failed.append(source)
                sys.stderr.write(errors)
    if failed:
        print(f"{len(failed)} of {len(jobs)} test sources do not compile on their own:", file=sys.stderr)
        for source in failed:
            print(f"  {os.path.relpath(source)}", file=sys.stderr)
        return 1
    print(f"Each of the {len(jobs)} test sources compiles on its own.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
