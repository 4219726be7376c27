#!/usr/bin/env python3
"""The own-includes pass on a checkout of two test sources in one batch, the second needing <vector> that only a
header of ours brings it: the digests recorded in one folder hold in a clone elsewhere (nothing parsed there), and
once the header drops the include the pass parses the source again and names it.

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
}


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
    """compile_commands.json and the unity batch, with the checkout's own paths in them, as CMake writes them."""
    build = os.path.join(top, "build")
    batch = os.path.join(build, "a", "Unity", "unity_0_cxx.cxx")
    os.makedirs(os.path.dirname(batch), exist_ok=True)
    with open(batch, "w") as f:
        f.write("".join(f'#include "{top}/a/{name}"\n' for name in ("First_test.cpp", "Second_test.cpp")))
    command = f'{COMPILER} -DSOURCE_DIR=\\"{top}\\" -I{top} -std=c++20 -o a/unity_0.o -c {batch}'
    with open(os.path.join(build, "compile_commands.json"), "w") as f:
        json.dump([{"directory": build, "command": command, "file": batch}], f)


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
        expect(code == 0 and parsed(output) == 1, "the first pass parses the second source and passes", output)
        # A fresh clone in another folder, the record beside its script, and a build folder of its own.
        clone = checkout(there)
        shutil.copy(os.path.join(first, "scripts", "own_includes.sums"), os.path.join(clone, "scripts"))
        code, output = check(clone)
        expect(code == 0 and parsed(output) == 0, "the record holds in a clone elsewhere", output)
        # A change of a header the source reaches only through another: parsed again, and it still compiles.
        with open(os.path.join(clone, "a", "Sizes.h"), "a") as f:
            f.write("inline int kSpare = 4;\n")
        code, output = check(clone)
        expect(code == 0 and parsed(output) == 1, "a changed header the source reaches is parsed again", output)
        # The header no longer brings <vector>: the second source does not compile alone, and the pass says which.
        holder = os.path.join(clone, "a", "Holder.h")
        with open(holder) as f:
            text = f.read()
        with open(holder, "w") as f:
            f.write(text.replace("#include <vector>\n", "#include <array>\n").replace("std::vector<int> v;", "std::array<int, 2> v;"))
        code, output = check(clone)
        expect(code == 1 and "a/Second_test.cpp" in output and "1 of 1 test sources do not compile" in output,
               "a missing include behind a header is found", output)
    for failure in failures:
        print("FAILED:", failure)
    print(f"{4 - len(failures)} of 4 checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
