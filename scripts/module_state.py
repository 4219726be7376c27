#!/usr/bin/env python3
"""Lists the program's loose state: namespace-scope mutable variables and `Instance()` singletons in product code
(the directories of STRAVO_DIRECTORIES, tests left out). A module keeps its state in one struct reached through a
function (a function's own static is not listed), reset by the module's reset procedure.

    scripts/module_state.py [--check] [SOURCE_DIR]

Variables count in every form of definition (`T x = v;`, `T x(v);`, `T x{v};`, several in one statement, after a
class body), and so do a class's static data members. An entry that must stay outside its module's struct says
why in a `// stands alone: why` comment on its line or right above it.

With --check, exits 1 when the list holds more entries, or more without a reason, than the two numbers of
scripts/module_state_baseline.txt allow: gather the new variable into its module's struct instead, and lower the
baseline when the list shrinks.
"""
import argparse
import os
import re
import sys

import floors

SINGLETON = re.compile(r"\bstatic\s+[\w:<>]+\s*[&*]\s*Instance\s*\(\s*\)")
SKIPPED_STARTS = ("using ", "typedef ", "namespace ", "template", "friend ", "static_assert", "class ", "struct ",
                  "enum ", "union ", "extern ", "#")
WORD = re.compile(r"[A-Za-z_]\w*")
TEST_HELPER = re.compile(r"Test(Support|Fixture|Helpers?)\w*\.h$")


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
        if c in "(<[{":
            depth += 1
        elif c in ")>]}":
            depth -= 1
        elif c == ch and depth == 0:
            return True
    return False


def split_top(text, ch):
    """text split at each ch outside brackets."""
    parts, depth, begin = [], 0, 0
    for index, c in enumerate(text):
        if c in "(<[{":
            depth += 1
        elif c in ")>]}":
            depth -= 1
        elif c == ch and depth == 0:
            parts.append(text[begin:index])
            begin = index + 1
    parts.append(text[begin:])
    return parts


def first_top(text, chars):
    """Index of the first of chars outside angle brackets, or -1."""
    depth = 0
    for index, c in enumerate(text):
        if c in chars and depth == 0:
            return index
        if c == "<":
            depth += 1
        elif c == ">" and depth:
            depth -= 1
        elif c in "([{":
            # a bracket of its own: only the first one at depth 0 matters
            if depth == 0 and c in chars:
                return index
    return -1


def closing(text, index):
    """Index of the bracket closing the one at index."""
    depth = 0
    for j in range(index, len(text)):
        if text[j] in "([{":
            depth += 1
        elif text[j] in ")]}":
            depth -= 1
            if depth == 0:
                return j
    return len(text)


BUILTIN = {"void", "bool", "char", "short", "int", "long", "float", "double", "unsigned", "signed", "auto",
           "size_t", "int8_t", "int16_t", "int32_t", "int64_t", "uint8_t", "uint16_t", "uint32_t", "uint64_t",
           "wchar_t", "char8_t", "char16_t", "char32_t", "const", "volatile", "struct", "class", "enum"}
VALUE = re.compile(r"^(\d|\.\d|-|\+|!|~|\"|'|\{|true\b|false\b|nullptr\b|this\b|sizeof\b|new\b|\[)")


def is_parameter(argument):
    """Whether the text between a declarator's parentheses reads as a function's parameter rather than as a value
    that initialises a variable."""
    a = " ".join(argument.split())
    if not a or a == "void" or a == "...":
        return True
    head = a.split("=")[0].strip()
    while re.search(r"<[^<>]*>", head):
        head = re.sub(r"<[^<>]*>", "", head)
    if VALUE.match(a) or re.search(r"[+/%|^?]|==", head):
        return False
    if re.search(r"\w\s*\(", head) and not re.search(r"\(\s*[*&]", head):
        return False  # a call makes a value
    if re.search(r"[&*]", head):
        return True
    words = WORD.findall(re.sub(r"<[^<>]*>", "", head))
    if len(words) >= 2 or (words and words[0] in BUILTIN):
        return True
    return False  # one name alone: a value (a parameter without a name is written with its type only seldom here)


def declarators(head):
    """The names a declaration's head (the text before the first top-level initializer) declares as variables, or
    None when it declares a function."""
    paren = -1
    depth = 0
    for index, c in enumerate(head):
        if c == "<":
            depth += 1
        elif c == ">" and depth:
            depth -= 1
        elif c == "(" and depth == 0:
            paren = index
            break
    if paren < 0:
        return [head]
    before = head[:paren]
    inner_end = closing(head, paren)
    inner = head[paren + 1:inner_end]
    after = head[inner_end + 1:]
    if re.match(r"^\s*[*&]\s*\w+\s*(\[[^\]]*\])?\s*$", inner):
        # A pointer to a function, or to an array: a variable when nothing after it makes it a function returning
        # one.
        return [before + " " + re.sub(r"[*&\[\]]", " ", inner)]
    if re.search(r"\b(decltype|alignas|__attribute__|alignof)\s*$", before):
        return None
    if re.search(r"\b(const|noexcept|override|final|throw|requires)\b|->|\(", after):
        return None
    if WORD.findall(before) and WORD.findall(before)[0] == "void" and "*" not in before:
        return None
    arguments = split_top(inner, ",")
    if all(is_parameter(argument) for argument in arguments):
        return None
    return [before]


def declared_name(statement):
    """The variables a namespace-scope statement defines, or None when it defines none that can change."""
    s = " ".join(statement.split())
    if not s:
        return None
    # A class or enumeration defined with variables of its type: the variables follow the body.
    m = re.match(r"^(class|struct|union|enum)\b[^{]*\{\}\s*(.*)$", s)
    if m:
        if not m.group(2):
            return None
        s = "T " + m.group(2)
    # GCC's `__extension__` only quiets a pedantic warning on what follows (a 128-bit typedef, say).
    s = re.sub(r"^__extension__\s+", "", s)
    if s.startswith(SKIPPED_STARTS) or s.startswith("inline namespace"):
        return None
    parts = split_top(s, ",")
    first = parts[0]
    # The type's words: the text before the declarator. `const` there (outside angle brackets) makes it constant.
    stripped_type = re.sub(r"<[^<>]*>", "<>", first.split("=")[0])
    while re.search(r"<[^<>]*<>[^<>]*>", stripped_type):
        stripped_type = re.sub(r"<[^<>]*<>[^<>]*>", "<>", stripped_type)
    words = set(WORD.findall(stripped_type.split("(")[0] if "(*" not in stripped_type else stripped_type))
    if words & {"constexpr", "operator", "typename", "concept", "consteval"}:
        return None
    # `T* const p` and `const T x` cannot change; `const T* p` can, but only points at a constant: left out as well.
    if "const" in words:
        return None
    declared = []
    for index, part in enumerate(parts):
        eq = -1
        depth = 0
        for j, c in enumerate(part):
            if c in "(<[{":
                depth += 1
            elif c in ")>]}":
                depth -= 1
            elif c == "=" and depth == 0:
                eq = j
                break
        head = part if eq < 0 else part[:eq]
        brace = first_top(head, "{")
        if brace >= 0:
            head = head[:brace]
        names = declarators(head.strip())
        if names is None:
            if index == 0:
                return None
            continue
        text = re.sub(r"\[[^\]]*\]", " ", names[0])
        words_found = WORD.findall(text.replace("::", "__QUALIFIED__"))
        if index == 0 and len(words_found) < 2:  # a type alone, or an expression
            return None
        if words_found:
            declared.append(words_found[-1].replace("__QUALIFIED__", "::"))
    return declared or None


def static_members(body, owner):
    """(offset, name) of each static data member that can change, declared in a class body (nested classes
    included), and of each in-class `Instance()` singleton's own name."""
    found = []
    statement, start = "", 0
    i, n = 0, len(body)
    while i < n:
        c = body[i]
        if c == "{":
            before = " ".join(statement.split())
            end = closing(body, i)
            if re.match(r"^(template\s*<.*>\s*)?(class|struct|union)\b", before):
                name = WORD.findall(re.sub(r"^(template\s*<.*>\s*)?(class|struct|union)\s*", "", before))
                for offset, member in static_members(body[i + 1:end], owner + "::" + (name[0] if name else "")):
                    found.append((i + 1 + offset, member))
            member = re.sub(r"^(inline\s+)?static\s+(inline\s+)?", "", before)
            if "(" in before and not top_level(before, "=") and declared_name(member) is None:
                statement = ""  # a function defined in the class
            else:
                statement += "{}"
            i = end + 1
            continue
        if c == ";" or c == "}":
            s = re.sub(r"^(public|private|protected)\s*:\s*", "", " ".join(statement.split()))
            s = re.sub(r"^(public|private|protected)\s*:\s*", "", s)
            if re.match(r"^(inline\s+)?static\b", s) and not re.match(r"^(inline\s+)?static_assert", s):
                for name in declared_name(re.sub(r"^(inline\s+)?static\s+(inline\s+)?", "", s)) or []:
                    found.append((start, owner + "::" + name))
            statement = ""
        else:
            if c == ":" and re.match(r"^\s*(public|private|protected)\s*$", statement):
                statement = ""
                i += 1
                continue
            if not statement.strip():
                start = i
            statement += c
        i += 1
    return found


def namespace_variables(text):
    """(line, name) of each mutable variable defined at namespace scope, and of each static data member."""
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
            # Any other block at namespace scope: a class, a function or an initializer. Skip it whole, but list
            # a class's static data members.
            j = closing(text, i) + 1
            class_head = re.match(r"^(template\s*<.*>\s*)?(class|struct|union)\s+(alignas\s*\([^)]*\)\s*)?(\w+)",
                                  before)
            if class_head:
                for offset, member in static_members(text[i + 1:j - 1], class_head.group(4)):
                    found.append((line + text.count("\n", i, i + 1 + offset), member))
            line += text.count("\n", i, j)
            is_function = ("(" in before and not top_level(before.split("(")[0], "=")
                           and not re.search(r"=\s*$", before) and not before.startswith(("class", "struct", "enum",
                                                                                          "union", "template")))
            if is_function and before.startswith("template"):
                is_function = True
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


MARKER = "stands alone:"


def reason(lines, number):
    """The reason given for an entry at line number (1-based): a `// stands alone: why` comment on its line or in
    the comment lines right above it, else None."""
    index = number - 1
    if index < len(lines) and MARKER in lines[index]:
        return lines[index].split(MARKER, 1)[1].strip()
    index -= 1
    while index >= 0 and lines[index].strip().startswith("//"):
        if MARKER in lines[index]:
            return lines[index].split(MARKER, 1)[1].strip()
        index -= 1
    return None


def loose_state(root):
    """(entry, reason or None) of every loose variable and singleton."""
    entries = []
    for directory, name, text in floors.product_sources(root):
        relative = f"{directory}/{name}"
        if TEST_HELPER.search(name):
            continue  # included by tests only
        lines = text.splitlines()
        for line, variable in namespace_variables(text):
            entries.append((f"{relative}:{line}: variable {variable}", reason(lines, line)))
        for number, source_line in enumerate(lines, 1):
            if SINGLETON.search(source_line):
                singleton = source_line.split("&")[0].split("*")[0].split()[-1]
                entries.append((f"{relative}:{number}: singleton {singleton}", reason(lines, number)))
    return entries


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args()
    entries = loose_state(args.root)
    unexplained = [entry for entry, why in entries if why is None]
    if not args.check:
        for entry, why in entries:
            print(entry if why is None else f"{entry} (stands alone: {why})")
        print(f"{len(entries)} entries, {len(unexplained)} without a reason")
        return 0
    with open(os.path.join(args.root, "scripts", "module_state_baseline.txt")) as f:
        numbers = [int(word) for word in f.read().split()[:2]]
    allowed, allowed_unexplained = numbers[0], numbers[-1]
    if len(entries) > allowed or len(unexplained) > allowed_unexplained:
        for entry, why in entries:
            print(entry if why is None else f"{entry} (stands alone: {why})", file=sys.stderr)
        print(f"{len(entries)} loose variables and singletons, {allowed} allowed; {len(unexplained)} without a "
              f"'// {MARKER} why' comment, {allowed_unexplained} allowed (scripts/module_state_baseline.txt): keep "
              "new state in its module's struct.", file=sys.stderr)
        return 1
    print(f"{len(entries)} loose variables and singletons ({allowed} allowed), {len(unexplained)} without a reason "
          f"({allowed_unexplained} allowed).")
    return 0


if __name__ == "__main__":
    sys.exit(main())
