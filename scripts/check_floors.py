#!/usr/bin/env python3
"""Fails on an include that climbs: a source or header of a directory including a header of a directory listed
after it in STRAVO_DIRECTORIES (the top-level CMakeLists.txt), which is the order of the floors.

    scripts/check_floors.py [SOURCE_DIR]

A test source may include what its test executable links (TEST_DEPENDS reach higher), so tests are left out;
the test support, the benchmarks and the fuzz harnesses stand outside the floors.
"""
import os
import re
import sys

import floors

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def climbing_includes(root):
    height = {d: i for i, d in enumerate(floors.directories(root))}
    found = []
    for directory, name, text in floors.product_sources(root):
        for header in INCLUDE.findall(text):
            target = os.path.dirname(header)
            if target in height and height[target] > height[directory]:
                found.append((f"{directory}/{name}", header, directory, target))
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = climbing_includes(root)
    for source, header, lower, upper in found:
        print(f"{source}: includes {header}, but {upper}/ stands above {lower}/", file=sys.stderr)
    if found:
        print(f"{len(found)} includes climb. Call upward through a link (platform/Link.h) or move the code "
              "to the floor it needs.", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
