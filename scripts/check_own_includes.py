#!/usr/bin/env python3
"""Compiles every test source on its own, syntax only, with the flags of its unity batch.

A build that compiles test sources in batches (STRAVO_UNITY_TESTS) lets one source's include stand in for
another's missing one, and the default configuration, which compiles them one by one, then fails. This pass
parses each source alone, reusing the batch's precompiled test headers, so it costs a fraction of a build.

    scripts/check_own_includes.py BUILD_DIR [-j JOBS] [--recent COMMITS]

Whether a source compiles alone depends only on its text after preprocessing and its flags, so a source whose
preprocessed text and flags are those of an earlier pass that compiled it is not parsed again: preprocessing costs
about a fifteenth of parsing, and any change to the source or to a header it reaches, a system header included,
changes that text. The digests of such passes are kept in BUILD_DIR/own_includes.sums and, for a fresh clone, in
scripts/own_includes.sums, which --record writes after a full pass. The checkout's and the build folder's own paths
are taken out of the text and the flags first, so a digest holds wherever the checkout stands.

With --recent only the test sources that the last COMMITS commits touched are looked at.

BUILD_DIR must be configured with STRAVO_UNITY_TESTS=ON and built (the precompiled headers must exist).
Exits 1 naming every source that does not compile alone.
"""
import argparse
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

UNITY_INCLUDE = re.compile(r'^#include "(.+)"$', re.MULTILINE)
TOP = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
RECORDED = os.path.join(TOP, "scripts", "own_includes.sums")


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


def placeless(data, build_dir):
    """The bytes with the build folder's and the checkout's paths replaced by names that are the same everywhere."""
    build = os.path.realpath(build_dir).encode()
    return data.replace(build, b"<build>").replace(TOP.encode(), b"<top>")


def preprocessed_sum(job, build_dir):
    """A digest of the source's flags and of its text after preprocessing alone, or None when that fails."""
    source, argv, directory = job
    flags = [arg for arg in argv if arg != "-fsyntax-only"]
    result = subprocess.run(flags + ["-E", "-o", "-"], cwd=directory, capture_output=True)
    if result.returncode != 0:
        return None
    digest = hashlib.sha256(placeless("\0".join(argv).encode(), build_dir))
    digest.update(placeless(result.stdout, build_dir))
    return digest.hexdigest()


def check(job, known, build_dir):
    """(source, exit code, errors, digest, parsed) of parsing the source alone; not parsed when its digest is known."""
    source, argv, directory = job
    digest = preprocessed_sum(job, build_dir)
    if digest is not None and digest in known:
        return source, 0, "", digest, False
    result = subprocess.run(argv, cwd=directory, capture_output=True, text=True)
    return source, result.returncode, result.stderr, digest, True


def read_sums(path):
    try:
        with open(path) as f:
            return set(f.read().split())
    except FileNotFoundError:
        return set()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--recent", type=int, default=0)
    parser.add_argument("--record", action="store_true",
                        help="write the digests of a full pass that passed to scripts/own_includes.sums")
    args = parser.parse_args()
    if args.record and args.recent > 0:
        parser.error("--record needs a full pass")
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
    sums_path = os.path.join(args.build_dir, "own_includes.sums")
    known = read_sums(sums_path) | read_sums(RECORDED)
    passed = set()
    failed = []
    parsed = 0
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for source, code, errors, digest, parsing in pool.map(lambda job: check(job, known, args.build_dir), jobs):
            parsed += parsing
            if code != 0:
                failed.append(source)
                sys.stderr.write(errors)
            elif digest is not None:
                passed.add(digest)
    # Kept for the next pass: the sources that compiled alone now; a full pass drops the digests no source has now.
    if args.recent > 0:
        passed |= known
    with open(sums_path + ".new", "w") as f:
        f.write("\n".join(sorted(passed)) + "\n")
    os.replace(sums_path + ".new", sums_path)
    if args.record and not failed:
        with open(RECORDED, "w") as f:
            f.write("\n".join(sorted(passed)) + "\n")
    if failed:
        print(f"{len(failed)} of {len(jobs)} test sources do not compile on their own:", file=sys.stderr)
        for source in failed:
            print(f"  {os.path.relpath(source)}", file=sys.stderr)
        return 1
    print(f"Each of the {len(jobs)} test sources compiles on its own ({parsed} parsed, the others "
          "unchanged since they last did).")
    return 0


if __name__ == "__main__":
    sys.exit(main())
