#!/usr/bin/env python3
"""Checks that every member of each module's state struct (`struct …ModuleState`) is either a piece of the model
(its struct is the type of a member of `struct ModelPieces`, in files/ModelPieces.h, which each model owns, or the
type a holder alias beside it owns) or
marked as the program's own. Two models share every member that is neither: a new model field left in a struct of
the program's without a reason would be shared silently. A member of a model piece's struct that is marked as the
program's own is listed too: each model would have its own copy of it.

    scripts/model_pieces.py [SOURCE_DIR] [--pieces FILE]

A member is the program's own when a `// program-wide: why` comment stands on its line, or in the comments of its
paragraph above it (a marker covers the members below it up to a blank line), or right above the struct.
Exits 1 and lists the members that are neither, and those marked in a piece.
"""
import argparse
import os
import re
import sys

sys.dont_write_bytecode = True  # the check writes nothing into the checkout
import floors  # noqa: E402
from module_state import strip  # noqa: E402

PIECES = re.compile(r"\bstruct\s+ModelPieces\s*\{")
PIECE_MEMBER = re.compile(r"^\s*((?:\w+::)*\w+)\s+\w+\s*(?:\{[^}]*\}|=[^;]*)?;")
HOLDER = re.compile(r"\busing\s+(\w+)\s*=\s*std::unique_ptr<\s*((?:\w+::)*\w+)")
MARK = "program-wide:"
# A marker says why: "program-wide:" alone does not count.
REASON = re.compile(r"program-wide:\s*\S")
SKIPPED_STARTS = ("using ", "typedef ", "friend ", "static_assert", "enum ", "struct ", "class ", "template", "#",
                  "static constexpr ", "public:", "private:", "protected:")


def members(raw):
    """(struct, member, line, struct's line) for each data member of each module state struct in a header."""
    text = strip(raw)
    lines = raw.split("\n")
    found = []
    pos = 0
    while True:
        match = re.search(r"\bstruct\s+(\w*ModuleState)\b[^;{(]*\{", text[pos:])
        if not match:
            break
        name = match.group(1)
        i = pos + match.end()
        start_line = text.count("\n", 0, pos + match.start()) + 1
        depth, statement, statement_start = 1, "", i
        while i < len(text) and depth > 0:
            c = text[i]
            if c == "{":
                head = statement.split("=")[0]
                if depth == 1 and "(" in head and "(*" not in head:
                    # A member function's body: skip it whole.
                    level = 1
                    i += 1
                    while i < len(text) and level:
                        level += {"{": 1, "}": -1}.get(text[i], 0)
                        i += 1
                    statement, statement_start = "", i
                    continue
                depth += 1
                statement += c
            elif c == "}":
                depth -= 1
                statement += c
            elif c == ";" and depth == 1:
                declaration = statement.strip()
                line = text.count("\n", 0, statement_start + len(statement) - len(statement.lstrip())) + 1
                member = member_name(declaration)
                if member:
                    found.append((name, member, line, start_line))
                statement, statement_start = "", i + 1
            else:
                statement += c
            i += 1
        pos = i
    return found, lines


def member_name(declaration):
    """The name a data member declaration defines, or None for what is not one."""
    flat = " ".join(declaration.split())
    if not flat or flat.startswith(SKIPPED_STARTS):
        return None
    for label in ("public:", "private:", "protected:"):
        flat = flat.replace(label, "").strip()
    head = re.split(r"=|\{|\[", flat, 1)[0].strip()
    pointer = re.search(r"\(\s*\*\s*(\w+)\s*\)", head)
    if pointer:
        return pointer.group(1)
    if "(" in head:
        return None
    words = re.findall(r"[A-Za-z_]\w*", head)
    return words[-1] if len(words) >= 2 else None


def marked(lines, line, struct_line):
    """True when the member on `line` (1-based) is marked the program's own: on its line, in a comment of its
    paragraph above it (a marker covers the members below it up to a blank line), or above the struct."""
    if REASON.search(lines[line - 1]):
        return True
    k = line - 2
    while k > struct_line - 1 and lines[k].strip():
        if REASON.search(lines[k]) and lines[k].strip().startswith("//"):
            return True
        k -= 1
    k = struct_line - 2
    while k >= 0 and lines[k].strip().startswith("//"):
        if REASON.search(lines[k]):
            return True
        k -= 1
    return False


def registered(pieces_path):
    """The names (namespace left off) of the structs that are the types of ModelPieces's members."""
    with open(pieces_path, encoding="utf-8") as f:
        text = strip(f.read())
    match = PIECES.search(text)
    if not match:
        sys.exit(f"{pieces_path}: no struct ModelPieces")
    body = text[match.end():text.index("\n};", match.end())]
    # A piece the pieces hold through an owning pointer, its type declared only (it belongs to a floor above).
    held = {alias: owned.split("::")[-1] for alias, owned in HOLDER.findall(text)}
    names = {m.group(1).split("::")[-1] for m in map(PIECE_MEMBER.match, body.split("\n")) if m}
    return {held.get(name, name) for name in names}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("source", nargs="?", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--pieces", default=None, help="the file listing the model's pieces")
    args = parser.parse_args()
    source = os.path.abspath(args.source)
    pieces = registered(args.pieces or os.path.join(source, "files", "ModelPieces.h"))
    loose, shared, count = [], [], 0
    for directory, name, text in floors.product_sources(source):
        if not name.endswith(".h"):
            continue
        found, lines = members(text)
        for struct, member, line, struct_line in found:
            count += 1
            program_wide = marked(lines, line, struct_line)
            if struct in pieces and program_wide:
                shared.append(f"{directory}/{name}:{line}: {struct}::{member} is marked program-wide in a piece")
            elif struct not in pieces and not program_wide:
                loose.append(f"{directory}/{name}:{line}: {struct}::{member}")
    for entry in sorted(loose) + sorted(shared):
        print(entry)
    print(f"{count} members, {len(loose)} neither a model piece nor marked program-wide, "
          f"{len(shared)} marked program-wide in a piece")
    return 1 if loose or shared else 0


if __name__ == "__main__":
    sys.exit(main())
