#!/usr/bin/env python3
"""Counts the reads of "the open model" and of "the document's run" in product code, per directory of the floors, and
holds them to a recorded table whose counts may only fall. A function handed a model or a run reads that one; a read
of the open model or the shown run beside it is a second door, which a reader of the signature cannot see. Only the
command layer picks the open model and the run it acts on and hands them on.

    scripts/model_in_use_reads.py [SOURCE_DIR] [--table FILE] [--record]

The reads are calls of OpenModel(), of a free Document() and of DocumentRun(), and of any accessor named after a piece of a model
(`...ModelState()`), the shape the per-piece accessors of a model in use had (a member of that name called on an
object, and a declaration or definition, are not reads). Comments and literals do not count; tests and the headers
that serve them (a name with Test or Fake in it) are left out, and so are the files where the open model is defined
(HOMES). The table (scripts/model_in_use_reads.txt by default) has one "directory count" line per directory with
reads; a directory missing from it is held to 0. Exits 1, naming each directory and its reads, when a count rises
above the table; --record writes the counts found as the new table. A count below the table is reported, to be
recorded.
"""
import argparse
import os
import re
import sys

sys.dont_write_bytecode = True  # the check writes nothing into the checkout
import floors  # noqa: E402
from module_state import strip  # noqa: E402

CALL = re.compile(r"\b(OpenModel|Document|DocumentRun|\w+ModelState)\s*\(\s*\)")
QUALIFIER = re.compile(r"(?:\w+\s*::\s*)+$")
# Words after which a call is an expression, not a declaration's name.
EXPRESSION_WORDS = {"return", "co_return", "case", "throw", "else", "do", "co_await", "co_yield", "sizeof", "decltype"}
# Where the accessors are declared and defined, and the owner of the pieces that points them.
HOMES = {
    "files/Model.h", "files/Model.cpp", "files/ModelPieces.h", "files/ModelPieces.cpp", "document/ModelPieces.h",
    "document/ModelPieces.cpp",
}
DEFAULT_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "model_in_use_reads.txt")


def is_read(text, start, end):
    """Whether the call of an accessor's name at text[start:end] reads it (not a member call, not a declaration)."""
    before = text[:start].rstrip()
    if before.endswith(".") or before.endswith("->"):
        return False
    after = text[end:].lstrip()
    if re.match(r"(?:\{|const\b|override\b|noexcept\b|=\s*(?:default|delete)\b)", after):
        return False
    # A qualified name (Units::SomeModelState()) is judged by what stands before its qualifiers.
    qualified = QUALIFIER.search(before)
    if qualified:
        before = before[:qualified.start()].rstrip()
    if before.endswith(("&", "*")):
        # "ModelDocument& Document();" declares; "(&Document())" and "return &Document();" read.
        before = before[:-1].rstrip()
        if before.endswith(">"):
            return False
    word = re.search(r"(\w+)$", before)
    return not (word and word.group(1) not in EXPRESSION_WORDS)


def reads(text):
    """(line, accessor) of every read in a source's text."""
    clean = strip(text)
    found = []
    for match in CALL.finditer(clean):
        if is_read(clean, match.start(), match.end()):
            found.append((clean.count("\n", 0, match.start()) + 1, match.group(1)))
    return sorted(found)


def count(root):
    """{directory: [(file, line, accessor), ...]} over the product code of the floors."""
    found = {}
    for directory, name, text in floors.product_sources(root):
        path = f"{directory}/{name}"
        if path in HOMES or (name.endswith(".h") and ("Test" in name or "Fake" in name)):
            continue
        for line, accessor in reads(text):
            found.setdefault(directory, []).append((name, line, accessor))
    return found


def read_table(path):
    table = {}
    if not os.path.exists(path):
        return table
    with open(path) as f:
        for line in f:
            line = line.split("#")[0].strip()
            if line:
                directory, number = line.split()
                table[directory] = int(number)
    return table


def write_table(path, found):
    with open(path, "w") as f:
        f.write("# Reads of the model or run in use in product code per directory (scripts/model_in_use_reads.py --record).\n")
        f.write("# The counts may only fall.\n")
        for directory in sorted(found):
            f.write(f"{directory} {len(found[directory])}\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--table", default=DEFAULT_TABLE)
    parser.add_argument("--record", action="store_true")
    args = parser.parse_args()
    found = count(args.root)
    if args.record:
        write_table(args.table, found)
        print(f"{sum(len(v) for v in found.values())} reads in {len(found)} directories recorded")
        return 0
    table = read_table(args.table)
    risen = 0
    for directory in sorted(set(found) | set(table)):
        now, allowed = len(found.get(directory, [])), table.get(directory, 0)
        if now > allowed:
            risen += 1
            print(f"{directory}/: {now} reads of the model or run in use, the table allows {allowed}:", file=sys.stderr)
            for name, line, accessor in found[directory]:
                print(f"  {directory}/{name}:{line}: {accessor}", file=sys.stderr)
        elif now < allowed:
            print(f"{directory}/: {now} reads, the table says {allowed}: lower it (--record)")
    total = sum(len(v) for v in found.values())
    print(f"{total} reads of the model or run in use in {len(found)} directories")
    if risen:
        print(f"{risen} directories read the model or run in use more than the table allows. Read the model or run "
              "the function is handed instead.", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
