#!/usr/bin/env python3
"""The own-includes pass on a checkout of two test sources in one batch, the second needing <vector> that only a
header of ours brings it, and two library sources in a batch of their own: the digests recorded in one folder hold
in a clone elsewhere (nothing parsed there); a library source leaning on its batch neighbour's include is named;
and once the header drops the include the pass parses the test source again and names it.

    scripts/check_own_includes_test.py
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_own_includes.py")
COMPILER = os.environ.get("CXX", "c++")

FILES = {
    "a/Holder.h": "#pragma once\n#include <vector>\n#include \"a/Sizes.h\"\nstruct Holder { std::vector<int> v; };\n",
    "a/Sizes.h": "#pragma once\ninline int kSize = 3;\n",
    "a/First_test.cpp": "#include \"a/Holder.h\"\nint first() { return Holder{}.v.empty() ? kSize : 0; }\n",
    # Uses std::vector with no include of its own but the header's.
    "a/Second_test.cpp": "#include \"a/Holder.h\"\nint second() { std::vector<int> w(kSize); return int(w.size()); }\n",
    "b/Table.h": "#pragma once\n#include <string>\nstruct Table { std::string name; };\n",
    "b/Table.cpp": "#include \"b/Table.h\"\n#include <map>\nint width() { return int(Table{}.name.size()); }\n",
    "b/Report.cpp": "#include \"b/Table.h\"\nint report() { return int(Table{}.name.size()) + 1; }\n",
}
# The library source using std::map with no include of its own: its batch neighbour's include stands in for it.
REPORT_WITHOUT_MAP = ("#include \"b/Table.h\"\nint report() { std::map<int, Table> rows; return int(rows.size()); }\n")
REPORT_WITH_MAP = "#include <map>\n" + REPORT_WITHOUT_MAP
# (batch, sources, flags): a test executable's batch and a library's, as CMake writes them.
BATCHES = (("a", ("First_test.cpp", "Second_test.cpp"), '-DSOURCE_DIR=\\"{top}\\"'), ("b", ("Table.cpp", "Report.cpp"), ""))


def checkout(root):
    """A checkout at root/main with the pass's script, the sources and a configured build folder."""
    top = os.path.join(root, "main")
    os.makedirs(os.path.join(top, "scripts"))
    shutil.copy(SCRIPT, os.path.join(top, "scripts"))
    for name, text in FILES.items():
        os.makedirs(os.path.dirname(os.path.join(top, name)), exist_ok=True)
        with open(os.path.join(top, name), "w") as f:
            f.write(text)
    configure(top)
    return top


def configure(top):
    """compile_commands.json and the unity batches, with the checkout's own paths in them, as CMake writes them."""
    build = os.path.join(top, "build")
    entries = []
    for folder, sources, flags in BATCHES:
        batch = os.path.join(build, folder, "Unity", "unity_0_cxx.cxx")
        os.makedirs(os.path.dirname(batch), exist_ok=True)
        with open(batch, "w") as f:
            f.write("".join(f'#include "{top}/{folder}/{name}"\n' for name in sources))
        command = f'{COMPILER} {flags.format(top=top)} -I{top} -std=c++20 -o {folder}/unity_0.o -c {batch}'
        entries.append({"directory": build, "command": command, "file": batch})
    with open(os.path.join(build, "compile_commands.json"), "w") as f:
        json.dump(entries, f)


def check(top, *flags):
    result = subprocess.run([sys.executable, os.path.join(top, "scripts", "check_own_includes.py"),
                             os.path.join(top, "build"), *flags], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def parsed(output):
    found = re.search(r"\((\d+) parsed", output)
    return int(found.group(1)) if found else None


def main():
    failures = []

    def expect(condition, what, output):
        if not condition:
            failures.append(f"{what}:\n{output}")

    with tempfile.TemporaryDirectory() as here, tempfile.TemporaryDirectory() as there:
        first = checkout(here)
        code, output = check(first, "--record")
        expect(code == 0 and parsed(output) == 2, "the first pass parses each batch's second source and passes", output)
        # A fresh clone in another folder, the record beside its script, and a build folder of its own.
        clone = checkout(there)
        shutil.copy(os.path.join(first, "scripts", "own_includes.sums"), os.path.join(clone, "scripts"))
        code, output = check(clone)
        expect(code == 0 and parsed(output) == 0, "the record holds in a clone elsewhere", output)
        # A change of a header the source reaches only through another: parsed again, and it still compiles.
        with open(os.path.join(clone, "a", "Sizes.h"), "a") as f:
            f.write("inline int kSpare = 4;\n")
        code, output = check(clone)
        expect(code == 0 and parsed(output) == 1, "a changed header the source reaches is parsed again, and only it",
               output)
        # A library source that compiles in its batch only through the neighbour before it: named, and once it
        # includes what it uses, passed again.
        report = os.path.join(clone, "b", "Report.cpp")
        with open(report, "w") as f:
            f.write(REPORT_WITHOUT_MAP)
        code, output = check(clone)
        expect(code == 1 and "b/Report.cpp" in output and "1 of 2 sources do not compile" in output,
               "a library source's include missing behind its batch neighbour's is found", output)
        with open(report, "w") as f:
            f.write(REPORT_WITH_MAP)
        code, output = check(clone)
        expect(code == 0 and parsed(output) == 1, "the library source with its own include passes", output)
        # The header no longer brings <vector>: the second source does not compile alone, and the pass says which.
        holder = os.path.join(clone, "a", "Holder.h")
        with open(holder) as f:
            text = f.read()
        with open(holder, "w") as f:
            f.write(text.replace("#include <vector>\n", "#include <array>\n").replace("std::vector<int> v;", "std::array<int, 2> v;"))
        code, output = check(clone)
        expect(code == 1 and "a/Second_test.cpp" in output and "1 of 2 sources do not compile" in output,
               "a missing include behind a header is found", output)
    for failure in failures:
        print("FAILED:", failure)
    print(f"{6 - len(failures)} of 6 checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
