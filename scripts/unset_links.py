#!/usr/bin/env python3
"""Lists the links (Link<Interface>) that no program code sets: only tests install a fake for them, and the
program takes each caller's fallback. Read from the sources, so the list cannot go stale.

    python3 scripts/unset_links.py [source folder]

Prints one line per interface: its name and the header that declares it. Exit status 0.
"""
import os
import re
import sys

SKIPPED_FOLDERS = {"build", ".git", "fuzz", "bench", "testsupport"}
LINK = re.compile(r"\bLink<\s*([A-Za-z_][A-Za-z0-9_:]*)\s*>")
ALIAS = re.compile(r"\busing\s+([A-Za-z_][A-Za-z0-9_]*)\s*=\s*Link<\s*([A-Za-z_][A-Za-z0-9_:]*)\s*>\s*;")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def short(name):
    return name.split("::")[-1]


def program_sources(top):
    for folder, folders, files in os.walk(top):
        folders[:] = sorted(f for f in folders if f not in SKIPPED_FOLDERS and not f.startswith("."))
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            # Tests, their fakes and their fixtures install links of their own.
            if name.endswith("_test.cpp") or "Fake" in name or "TestSupport" in name or "TestFixture" in name:
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8", errors="replace") as source:
                yield os.path.relpath(path, top), COMMENT.sub("", source.read())


def unset_links(top):
    texts = dict(program_sources(top))
    aliases = {}
    used = set()
    for text in texts.values():
        for alias, interface in ALIAS.findall(text):
            aliases[alias] = short(interface)
        used.update(short(name) for name in LINK.findall(text))
    used.discard("Interface")  # the template's own parameter
    setter = re.compile(r"\bLink<\s*([A-Za-z_][A-Za-z0-9_:]*)\s*>::(?:set\s*\(|Scoped\b)")
    installed = set()
    aliasSetter = re.compile(r"\b(" + "|".join(map(re.escape, aliases)) + r")::(?:set\s*\(|Scoped\b)")
    for text in texts.values():
        installed.update(short(name) for name in setter.findall(text))
        if aliases:
            installed.update(aliases[alias] for alias in aliasSetter.findall(text))
    unset = used - installed
    declared = {}
    declaration = re.compile(r"\b(?:class|struct)\s+([A-Za-z_][A-Za-z0-9_]*)\b[^;{]*\{")
    for path, text in texts.items():
        if path.endswith(".h"):
            for name in declaration.findall(text):
                if name in unset:
                    declared.setdefault(name, path)
    return sorted((name, declared.get(name, "?")) for name in unset)


def main():
    top = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    for name, header in unset_links(top):
        print(f"{name}\t{header}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
