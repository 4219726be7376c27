"""The floors of the tree: the directories of STRAVO_DIRECTORIES (top-level CMakeLists.txt) from the bottom up,
and their product sources (tests left out). Shared by the scripts that check the tree."""
import os
import re

LIST = re.compile(r"set\(STRAVO_DIRECTORIES\s+(.*?)\)", re.DOTALL)


def directories(root):
    with open(os.path.join(root, "CMakeLists.txt")) as f:
        body = LIST.search(f.read()).group(1)
    return [n for n in (line.split("#")[0].strip() for line in body.splitlines()) if n]


def product_sources(root):
    """(directory, file name, text) of every source and header of the floors, tests left out, bottom up."""
    for directory in directories(root):
        path = os.path.join(root, directory)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if not name.endswith((".cpp", ".h")) or name.endswith("_test.cpp"):
                continue
            with open(os.path.join(path, name), encoding="utf-8", errors="replace") as f:
                yield directory, name, f.read()
