#!/usr/bin/env python3
"""Writes the program's manual page from its own --help text, so that the two never tell different stories:
the usage lines become the synopsis, the paragraphs before the first option the description, and each option
with the lines under it an entry of the option list (lines set deeper than the option's text kept as laid out).

    man_page.py STRAVO OUTPUT VERSION
"""

import os
import re
import subprocess
import sys

OPTION = re.compile(r"^ {1,4}(-{1,2}\S+)( +)(.*)$")


def roff(text):
    """Text as roff shows it: backslashes and hyphens escaped, no line taken for a request."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text.startswith((".", "'")) else text


def man_page(help_text, version):
    lines = help_text.rstrip("\n").split("\n")
    synopsis, description, options = [], [], []
    at = 0
    while at < len(lines) and lines[at].strip():
        synopsis.append(re.sub(r"^(Usage:)?\s+", "", lines[at]))
        at += 1
    paragraph = []
    for line in lines[at:]:
        if OPTION.match(line) or options:
            options.append(line)
        elif line.strip():
            paragraph.append(line.strip())
        elif paragraph:
            description.append(" ".join(paragraph))
            paragraph = []
    if paragraph:
        description.append(" ".join(paragraph))

    out = [f'.TH STRAVO 1 "" "Stravo {version}" "User Commands"', ".SH NAME",
           "stravo \\- compressible flow in networks of pipes, compressors and valves", ".SH SYNOPSIS", ".nf"]
    out += [roff(line) for line in synopsis]
    out += [".fi", ".SH DESCRIPTION"]
    for text in description:
        out += [".PP", roff(text)]
    out.append(".SH OPTIONS")
    column, laid_out = 0, False
    for line in options:
        match = OPTION.match(line)
        if match:
            if laid_out:
                out.append(".fi")
                laid_out = False
            column = match.start(3)
            out += [".TP", "\\fB" + roff(match.group(1)) + "\\fR", roff(match.group(3))]
            continue
        indent = len(line) - len(line.lstrip())
        if not line.strip():
            continue
        if indent > column:
            if not laid_out:
                out.append(".nf")
                laid_out = True
            out.append(roff(line[column:]))
        else:
            if laid_out:
                out.append(".fi")
                laid_out = False
            out.append(roff(line.strip()))
    if laid_out:
        out.append(".fi")
    # The program keeps its own files in a folder named by its maker, its title and its major and minor version.
    own = "Corvane/Corvane Stravo/" + ".".join(version.split(".")[:2])
    out += [".SH FILES", ".TP", "\\fIPREFIX/share/stravo\\fR",
            "the engineering database, the tool bar layout, the tips, the help and the example models",
            ".TP", f"\\fI$XDG_CONFIG_HOME/{own}/Stravo4.ini\\fR",
            "the settings file with the recent files (by default under \\fI~/.config\\fR)",
            ".TP", f"\\fI$XDG_DATA_HOME/{own}\\fR",
            "the user's database and tool bar (by default under \\fI~/.local/share\\fR)"]
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    program, output, version = sys.argv[1:]
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    help_text = subprocess.run([program, "--help"], check=True, capture_output=True, text=True, env=env).stdout
    with open(output + ".new", "w", encoding="utf-8") as out:
        out.write(man_page(help_text, version))
    os.replace(output + ".new", output)


if __name__ == "__main__":
    main()
