#!/usr/bin/env python3
"""Lists the program's loose state: namespace-scope mutable variables and `Instance()` singletons in product code
(the directories of STRAVO_DIRECTORIES, tests left out). A module keeps its state in one struct reached through a
function (a function's own static is not listed), reset by the module's reset procedure.

    scripts/module_state.py [--check] [SOURCE_DIR]

With --check, exits 1 when the list holds more entries than scripts/module_state_baseline.txt allows: gather the
new variable into its module's struct instead, and lower the baseline when the list shrinks.
"""
import argparse
import os
import re
import sys

import floors

SINGLETON = re.compile(r"\bstatic\s+[\w:<>]+\s*&\s*Instance\s*\(\s*\)")
SKIPPED_STARTS = ("using ", "typedef ", "namespace ", "template", "friend ", "static_assert", "class ", "struct ",
                  "enum ", "union ", "extern ", "#")
WORD = re.compile(r"[A-Za-z_]\w*")


def strip(text):
    """The text with comments, string and character literals blanked (lines kept)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == "R" and text.startswith('R"', i):
            m = re.match(r'R"([^(]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            end = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        elif c == "#" and (i == 0 or text[i - 1] == "\n"):
            # A preprocessor line, with its continuations.
            j = i
            while True:
                k = text.find("\n", j)
                if k < 0:
                    k = n
                    break
                if text[k - 1] != "\\":
                    break
                j = k + 1
            out.append("\n" * text.count("\n", i, k))
            i = k
        else:
            out.append(c)
            i += 1
    return "".join(out)


def top_level(text, ch):
    depth = 0
    for c in text:
        if c in "(<[":
            depth += 1
        elif c in ")>]":
            depth -= 1
        elif c == ch and depth == 0:
            return True
    return False


def declared_name(statement):
    """The variables a namespace-scope statement defines, or None when it defines none that can change."""
    s = " ".join(statement.split())
    if not s or s.startswith(SKIPPED_STARTS) or s.startswith("inline namespace"):
        return None
    words = set(WORD.findall(s.split("=")[0]))
    if words & {"constexpr", "const", "operator", "typename", "concept"}:
        return None
    head = s.split("=")[0].split("{")[0].strip()
    # A function's declaration (a parenthesis before any initializer) defines no variable.
    if "(" in head and not head.endswith("]"):
        return None
    # Several variables in one statement: split at the commas outside brackets.
    parts, depth, begin = [], 0, 0
    for index, c in enumerate(s):
        if c in "(<[{":
            depth += 1
        elif c in ")>]}":
            depth -= 1
        elif c == "," and depth == 0:
            parts.append(s[begin:index])
            begin = index + 1
    parts.append(s[begin:])
    names = WORD.findall(parts[0].split("=")[0].split("{")[0])
    if len(names) < 2:  # a type alone, or an expression
        return None
    declared = [names[-1]]
    for part in parts[1:]:
        later = WORD.findall(part.split("=")[0].split("{")[0])
        if later:
            declared.append(later[0])
    return declared


def namespace_variables(text):
    """(line, name) of each mutable variable defined at namespace scope."""
    text = strip(text)
    found = []
    stack = []  # True for a namespace's brace
    statement, start_line = "", 1
    line = 1
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
        if c == "{":
            before = " ".join(statement.split())
            if re.match(r"^(inline\s+)?namespace\b[\w:\s]*$", before) or before.startswith('extern "C"'):
                stack.append(True)
                statement = ""
                i += 1
                continue
            # Any other block at namespace scope: a class, a function or an initializer. Skip it whole.
            depth, j = 1, i + 1
            while j < n and depth:
                if text[j] == "{":
                    depth += 1
                elif text[j] == "}":
                    depth -= 1
                elif text[j] == "\n":
                    line += 1
                j += 1
            is_function = ("(" in before and not top_level(before.split("(")[0], "=")
                           and not re.search(r"=\s*$", before) and not before.startswith(("class", "struct", "enum",
                                                                                          "union", "template")))
            rest = text[j:].lstrip()
            if is_function and not rest.startswith((",", "{", ";", ")")):
                statement = ""
            else:
                statement += "{}"
            i = j
            continue
        if c == "}":
            if stack:
                stack.pop()
            statement = ""
        elif c == ";":
            for name in declared_name(statement) or []:
                found.append((start_line, name))
            statement = ""
        else:
            if not statement.strip():
                start_line = line
            statement += c
        i += 1
    return found


def loose_state(root):
    entries = []
    for directory, name, text in floors.product_sources(root):
        relative = f"{directory}/{name}"
        for line, variable in namespace_variables(text):
            entries.append(f"{relative}:{line}: variable {variable}")
        for number, source_line in enumerate(text.splitlines(), 1):
            if SINGLETON.search(source_line):
                entries.append(f"{relative}:{number}: singleton {source_line.split('&')[0].split()[-1]}")
    return entries


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args()
    entries = loose_state(args.root)
    if not args.check:
        print("\n".join(entries))
        print(f"{len(entries)} entries")
        return 0
    with open(os.path.join(args.root, "scripts", "module_state_baseline.txt")) as f:
        allowed = int(f.read().split()[0])
    if len(entries) > allowed:
        print("\n".join(entries), file=sys.stderr)
        print(f"{len(entries)} loose variables and singletons, {allowed} allowed "
              "(scripts/module_state_baseline.txt): keep new state in its module's struct.", file=sys.stderr)
        return 1
    print(f"{len(entries)} loose variables and singletons ({allowed} allowed).")
    return 0


if __name__ == "__main__":
    sys.exit(main())
