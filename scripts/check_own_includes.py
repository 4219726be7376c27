#!/usr/bin/env python3
"""Compiles every source of a unity batch on its own, syntax only, with the flags of its batch.

A build that compiles test or library sources in batches (STRAVO_UNITY_TESTS, STRAVO_UNITY_LIBRARIES) lets one
source's include stand in for another's missing one, and the default configuration, which compiles them one by
one, then fails. This pass parses each source alone (a test source reusing its batch's precompiled test headers),
so it costs a fraction of a build.

    scripts/check_own_includes.py BUILD_DIR [-j JOBS] [--recent COMMITS] [--record]

Whether a source compiles alone depends only on its text after preprocessing and its flags, so a source that an
earlier pass compiled with the same text and flags is not parsed again. Two digests say so, the cheaper first:

- the source's own: its flags, the compiler, and the path and bytes of every file of the checkout or the build
  folder that its includes can reach (followed without their conditions, so a few more than preprocessing reads),
  with the bytes of the system headers that the recorded passes' preprocessing read. It costs reading files, no
  compiler run.
- its preprocessed text with its flags, when the first is unknown: preprocessing costs about a fifteenth of
  parsing, and any change to the source or to a header it reaches changes that text.

A source known by neither is parsed. The digests of passes that passed are kept in BUILD_DIR/own_includes.sums
and, for a fresh clone, in scripts/own_includes.sums, which --record writes after a full pass. The checkout's and
the build folder's own paths are taken out first, so a digest holds wherever the checkout stands (CI's clone is
not where the record was taken). A change to a header that most tests reach changes most digests: the record is
only as good as the head it was taken on, so take it again after a merge:

    python3 scripts/check_own_includes.py build/asan --record

With --recent only the sources that the last COMMITS commits touched are looked at.

BUILD_DIR must be configured with STRAVO_UNITY_TESTS=ON and STRAVO_UNITY_LIBRARIES=ON and built (the precompiled
headers must exist).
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
INCLUDE = re.compile(rb'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"\n]+)[>"]', re.MULTILINE)
LINE_MARKER = re.compile(rb'^# \d+ "((?:[^"\\\n]|\\.)*)"', re.MULTILINE)
TOP = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
RECORDED = os.path.join(TOP, "scripts", "own_includes.sums")
# A record's line naming a system header whose bytes every source's own digest takes in.
SYSTEM = "system "


def usable_cores():
    """The cores this process may run on (a CI job pinned to two of a bigger machine's gets two)."""
    try:
        return len(os.sched_getaffinity(0))
    except AttributeError:
        return os.cpu_count() or 1


def own_commands(build_dir):
    """(source, argv, directory) for each source of each unity batch, compiled alone and syntax only."""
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


class Place:
    """The checkout's and the build folder's paths, and the digests of files, read once per pass."""

    def __init__(self, build_dir):
        self.build = os.path.realpath(build_dir)
        self.file_sums = {}
        self.includes = {}
        self.compilers = {}
        self.found = {}
        self.own_sums = {}

    def placeless(self, data):
        """The bytes with the build folder's and the checkout's paths replaced by names that are the same everywhere."""
        return data.replace(self.build.encode(), b"<build>").replace(TOP.encode(), b"<top>")

    def ours(self, path):
        return any(path == root or path.startswith(root + os.sep) for root in (self.build, TOP))

    def file_sum(self, path):
        known = self.file_sums.get(path)
        if known is None:
            try:
                with open(path, "rb") as f:
                    known = hashlib.sha256(f.read()).digest()
            except OSError:
                known = b"missing"
            self.file_sums[path] = known
        return known

    def includes_of(self, path):
        """The (quoted, name) of every include line of the file, whatever condition stands around it."""
        known = self.includes.get(path)
        if known is None:
            try:
                with open(path, "rb") as f:
                    text = f.read()
            except OSError:
                text = b""
            known = [(kind == b'"', name.decode(errors="replace")) for kind, name in INCLUDE.findall(text)]
            self.includes[path] = known
        return known

    def find(self, here, name, dirs):
        """The file of ours an include names (quoted ones are looked for beside `here` first), or None."""
        key = (here, name, tuple(dirs))
        if key not in self.found:
            self.found[key] = None
            for folder in ([here] if here else []) + dirs:
                candidate = os.path.normpath(os.path.join(folder, name))
                if os.path.isfile(candidate):
                    self.found[key] = candidate if self.ours(candidate) else None
                    break
        return self.found[key]

    def compiler(self, program):
        """What names the compiler and its target: a digest taken with another one holds nothing."""
        known = self.compilers.get(program)
        if known is None:
            result = subprocess.run([program, "--version"], capture_output=True)
            machine = subprocess.run([program, "-dumpmachine"], capture_output=True)
            known = result.stdout + machine.stdout
            self.compilers[program] = known
        return known


def search_dirs(argv, directory):
    """The -I and -isystem folders, in the order the compiler searches them; and the files of -include."""
    dirs, forced = [], []
    args = iter(argv)
    for arg in args:
        if arg in ("-I", "-isystem", "-include"):
            value = next(args, "")
            (forced if arg == "-include" else dirs).append(value)
        elif arg.startswith("-isystem"):
            dirs.append(arg[len("-isystem"):])
        elif arg.startswith("-include"):
            forced.append(arg[len("-include"):])
        elif arg.startswith("-I"):
            dirs.append(arg[len("-I"):])
    return ([os.path.normpath(os.path.join(directory, d)) for d in dirs],
            [os.path.normpath(os.path.join(directory, f)) for f in forced])


def reached_files(place, roots, dirs):
    """Every file of the checkout or the build folder that the roots' includes can reach, conditions ignored.

    An include is looked up as the compiler does (a quoted one beside its file first, then the -I and -isystem
    folders in order); one found outside the checkout and the build folder is a system header, which the record's
    list covers, and is not followed."""
    reached = set()
    stack = [os.path.normpath(root) for root in roots]
    while stack:
        path = stack.pop()
        if path in reached:
            continue
        reached.add(path)
        here = os.path.dirname(path)
        for quoted, name in place.includes_of(path):
            found = place.find(here if quoted else None, name, dirs)
            if found is not None and found not in reached:
                stack.append(found)
    return reached


def own_sum(job, place, system_sum):
    """The digest of the source's flags, compiler, reachable files of ours and the system headers' bytes."""
    source, argv, directory = job
    key = (source, tuple(argv), system_sum)
    if key in place.own_sums:
        return place.own_sums[key]
    dirs, forced = search_dirs(argv, directory)
    digest = hashlib.sha256(b"own\0")
    digest.update(place.compiler(argv[0]))
    digest.update(system_sum)
    digest.update(place.placeless("\0".join(argv).encode()))
    for path in sorted(reached_files(place, forced + [os.path.join(directory, source)], dirs)):
        digest.update(place.placeless(path.encode()) + b"\0" + place.file_sum(path))
    place.own_sums[key] = digest.hexdigest()
    return place.own_sums[key]


def system_sum(place, system):
    digest = hashlib.sha256()
    for path in sorted(system):
        digest.update(path.encode() + b"\0" + place.file_sum(path))
    return digest.digest()


def preprocessed(job, place):
    """A digest of the source's flags and of its text after preprocessing alone, with the system headers that
    preprocessing read; (None, set()) when preprocessing fails."""
    source, argv, directory = job
    flags = [arg for arg in argv if arg != "-fsyntax-only"]
    result = subprocess.run(flags + ["-E", "-o", "-"], cwd=directory, capture_output=True)
    if result.returncode != 0:
        return None, set()
    digest = hashlib.sha256(place.placeless("\0".join(argv).encode()))
    digest.update(place.placeless(result.stdout))
    system = set()
    for name in set(LINE_MARKER.findall(result.stdout)):
        path = name.decode(errors="replace").replace('\\"', '"').replace("\\\\", "\\")
        if path.startswith("<") or path.endswith("/") or place.ours(os.path.normpath(path)):
            continue
        system.add(os.path.normpath(path))
    return digest.hexdigest(), system


class Record:
    """The digests of sources that compiled alone, and the system headers their own digests take in."""

    def __init__(self, path, place):
        self.sums, self.system = set(), set()
        try:
            with open(path) as f:
                for line in f:
                    line = line.strip()
                    if line.startswith(SYSTEM):
                        self.system.add(line[len(SYSTEM):])
                    elif line:
                        self.sums.add(line)
        except FileNotFoundError:
            pass
        self.system_sum = system_sum(place, self.system)


def write_record(path, sums, system):
    with open(path + ".new", "w") as f:
        f.write("".join(f"{SYSTEM}{name}\n" for name in sorted(system)))
        f.write("".join(f"{digest}\n" for digest in sorted(sums)))
    os.replace(path + ".new", path)


def check(job, records, place, always_preprocess):
    """(source, exit code, errors, preprocessed digest, system headers read, parsed) of the source alone.

    Neither preprocessed nor parsed when a record knows its own digest (unless always_preprocess), not parsed
    when one knows its preprocessed digest."""
    source, argv, directory = job
    by_system = {}
    for record in records:
        if record.system_sum not in by_system:
            by_system[record.system_sum] = own_sum(job, place, record.system_sum)
        if by_system[record.system_sum] in record.sums and not always_preprocess:
            return source, 0, "", None, set(), False
    known_own = any(by_system[record.system_sum] in record.sums for record in records)
    digest, system = preprocessed(job, place)
    if known_own or (digest is not None and any(digest in record.sums for record in records)):
        return source, 0, "", digest, system, False
    result = subprocess.run(argv, cwd=directory, capture_output=True, text=True)
    return source, result.returncode, result.stderr, digest, system, True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("-j", "--jobs", type=int, default=usable_cores())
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
        print(f"No source that the last {args.recent} commits touched stands in a unity batch after another.")
        return 0
    if not jobs:
        print(f"{args.build_dir}: no unity batches in compile_commands.json (configure with "
              "STRAVO_UNITY_TESTS=ON and STRAVO_UNITY_LIBRARIES=ON)", file=sys.stderr)
        return 2
    place = Place(args.build_dir)
    sums_path = os.path.join(args.build_dir, "own_includes.sums")
    records = [Record(sums_path, place), Record(RECORDED, place)]
    passed_jobs, preprocessed_sums, system = [], set(), set()
    failed = []
    parsed = 0
    # A record names every system header the preprocessing it keeps read, for the own digests to take in: a
    # record taken fresh preprocesses every source once to list them.
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        outcomes = pool.map(lambda job: (job, check(job, records, place, args.record)), jobs)
        for job, (source, code, errors, digest, read, parsing) in outcomes:
            parsed += parsing
            system |= read
            if code != 0:
                failed.append(source)
                sys.stderr.write(errors)
                continue
            passed_jobs.append(job)
            if digest is not None:
                preprocessed_sums.add(digest)
    # The own digests of what passed, over the system headers every record so far names: a source known by an
    # earlier record's own digest reads none outside that record's list.
    if not args.record:
        for record in records:
            system |= record.system
    system_now = system_sum(place, system)
    passed = preprocessed_sums | {own_sum(job, place, system_now) for job in passed_jobs}
    # Kept for the next pass: the sources that compiled alone now; a full pass drops the digests no source has now.
    if args.recent > 0:
        passed |= records[0].sums
    write_record(sums_path, passed, system)
    if args.record and not failed:
        write_record(RECORDED, passed, system)
    if failed:
        print(f"{len(failed)} of {len(jobs)} sources do not compile on their own:", file=sys.stderr)
        for source in failed:
            print(f"  {os.path.relpath(source)}", file=sys.stderr)
        return 1
    print(f"Each of the {len(jobs)} sources compiles on its own ({parsed} parsed, the others "
          "unchanged since they last did).")
    return 0


if __name__ == "__main__":
    sys.exit(main())
