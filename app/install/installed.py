#!/usr/bin/env python3
"""The installed program, checked as a person who installed it finds it: installed into a scratch prefix with
`cmake --install`, then run from another folder with a home of its own.

    installed.py install BUILD PREFIX        cmake --install BUILD into a fresh PREFIX
    installed.py batch PREFIX BUILT_STRAVO   the installed examples run by the installed --batch, from another
                                             folder: each completes, balances its mass, and writes the same output
                                             text as the build tree's program on the same model
    installed.py desktop PREFIX              the menu entry passes desktop-file-validate, the icon is in the hicolor
                                             theme, a model file is of the program's type by its name and by its
                                             first line and opens with the program, the manual page names every
                                             option of --help
    installed.py alone PREFIX                the installed --headless finds its files from any folder; copied alone
                                             it says which are missing and ends with status 1
    installed.py remove PREFIX               the scratch prefix removed (the program is large)
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

MODEL_TYPE = "application/x-stravo-model"
failures = []


def check(holds, what):
    if not holds:
        failures.append(what)
        print("FAILED: " + what, file=sys.stderr)
    return holds


def scratch():
    return tempfile.mkdtemp(prefix="stravo-installed-")


def environment(home, **more):
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CONFIG_HOME=os.path.join(home, "config"), ASAN_OPTIONS="detect_leaks=0")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env.update(more)
    return env


def run(command, cwd, env):
    return subprocess.run(command, cwd=cwd, env=env, capture_output=True, text=True, errors="replace", timeout=600)


def install(build, prefix):
    shutil.rmtree(prefix, ignore_errors=True)
    done = subprocess.run(["cmake", "--install", build, "--prefix", prefix, "--strip"], capture_output=True, text=True)
    print(done.stdout[-2000:], done.stderr[-2000:])
    check(done.returncode == 0, f"cmake --install exits 0 ({done.returncode})")
    for path in ("bin/stravo", "share/stravo/Stravo4.tb", "share/stravo/Stravo4.dat", "share/stravo/TIPOFDAY_S4.TXT",
                 "share/stravo/DATABASE.LIB", "share/stravo/ChemLib Data/CP0.DTR", "share/stravo/help/README.md",
                 "share/stravo/examples/gas_network.svx", "share/stravo/examples/examples.lst",
                 "share/applications/stravo.desktop",
                 "share/icons/hicolor/scalable/apps/stravo.svg", "share/mime/packages/stravo.xml",
                 "share/man/man1/stravo.1"):
        check(os.path.isfile(os.path.join(prefix, path)), f"{path} is installed")
    check(os.access(os.path.join(prefix, "bin", "stravo"), os.X_OK), "bin/stravo is executable")


def masked(text):
    """An output text without what differs between two runs of one model: the dates and times, and how long."""
    text = re.sub(r"\d{1,2}/\d{1,2}/\d{4}", "DATE", text)
    text = re.sub(r"\d{1,2}:\d{2}(:\d{2})?( ?[AP]M)?", "TIME", text)
    text = re.sub(r"(Execution Time=) [\d.]+", r"\1 SECONDS", text)
    return text


def batch(prefix, built):
    examples = os.path.join(prefix, "share", "stravo", "examples")
    models = sorted(name for name in os.listdir(examples) if name.endswith(".svx"))
    check(len(models) >= 2, f"the examples are installed ({models})")
    elsewhere, reference = scratch(), scratch()
    for name in models:
        shutil.copy(os.path.join(examples, name), reference)
        done = run([os.path.join(prefix, "bin", "stravo"), "--batch", os.path.join(examples, name)], elsewhere,
                   environment(elsewhere))
        check(done.returncode == 0, f"the installed --batch runs {name} ({done.returncode}): {done.stderr[-500:]}")
        check("Run Completed Successfully" in done.stdout, f"{name} completes")
        inflow = re.search(r"Total Inflow= (\S+) (\S+)", done.stdout)
        outflow = re.search(r"Total Outflow= (\S+) (\S+)", done.stdout)
        if check(inflow and outflow, f"{name}'s summary gives its inflow and outflow"):
            i, o = float(inflow.group(1)), float(outflow.group(1))
            check(inflow.group(2) == outflow.group(2) and abs(i - o) <= 1e-3 * max(abs(i), 1e-9),
                  f"{name} balances its mass ({inflow.group(0)} against {outflow.group(0)})")
        output = os.path.join(examples, name[:-4] + "_1.dat")
        check(os.path.isfile(output), f"the output text of {name} is written beside the installed model")
        check(not os.path.exists(os.path.join(elsewhere, name[:-4] + "_1.dat")),
              "nothing but the log is written in the folder it was run from")
        own = run([os.path.abspath(built), "--batch", os.path.join(reference, name)], reference, environment(reference))
        check(own.returncode == 0, f"the build tree's program runs {name}")
        if os.path.isfile(output) and own.returncode == 0:
            with open(output, encoding="latin-1") as a, open(os.path.join(reference, name[:-4] + "_1.dat"),
                                                                encoding="latin-1") as b:
                mine, theirs = masked(a.read()).replace(examples, "FOLDER"), masked(b.read()).replace(reference, "FOLDER")
            differing = next((f"{a!r} against {b!r}" for a, b in zip(mine.splitlines(), theirs.splitlines()) if a != b), "")
            check(mine == theirs and len(mine) > 1000,
                  f"{name}: the installed program's output text is the build tree's ({len(mine)} and {len(theirs)} "
                  f"bytes; {differing})")
    shutil.rmtree(elsewhere, ignore_errors=True)
    shutil.rmtree(reference, ignore_errors=True)


def desktop(prefix):
    share = os.path.join(prefix, "share")
    entry = os.path.join(share, "applications", "stravo.desktop")
    valid = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
    check(valid.returncode == 0 and not valid.stdout.strip(),
          f"desktop-file-validate passes the menu entry: {valid.stdout}{valid.stderr}")
    with open(entry) as file:
        fields = dict(line.strip().split("=", 1) for line in file if "=" in line)
    check(fields.get("Exec", "").split()[0] == "stravo", "the entry starts the program by its name")
    check(MODEL_TYPE in fields.get("MimeType", "").split(";"), "the entry opens model files")
    icon = fields.get("Icon", "")
    check(os.path.isfile(os.path.join(share, "icons", "hicolor", "scalable", "apps", icon + ".svg")),
          f"the entry's icon {icon} is in the hicolor theme")

    home = scratch()
    mime = subprocess.run(["update-mime-database", os.path.join(share, "mime")], capture_output=True, text=True)
    check(mime.returncode == 0, f"update-mime-database takes the type: {mime.stderr}")
    applications = subprocess.run(["update-desktop-database", os.path.join(share, "applications")],
                                  capture_output=True, text=True)
    check(applications.returncode == 0, f"update-desktop-database takes the entry: {applications.stderr}")
    env = environment(home, XDG_DATA_DIRS=share + ":/usr/share", XDG_CURRENT_DESKTOP="GNOME")
    with open(os.path.join(share, "stravo", "examples", "gas_network.svx"), "rb") as file:
        model = file.read()
    files = {"named.svx": (model, MODEL_TYPE),                  # by its name
             "copied model": (model, MODEL_TYPE),               # by its first line
             "notes.txt": (b"CORVANE notes, not a model\n", "text/plain")}
    for name, (content, expected) in files.items():
        with open(os.path.join(home, name), "wb") as file:
            file.write(content)
        query = run(["xdg-mime", "query", "filetype", os.path.join(home, name)], home, env)
        check(query.stdout.strip() == expected, f"xdg-mime calls '{name}' {expected} ({query.stdout.strip()!r})")
    default = run(["xdg-mime", "query", "default", MODEL_TYPE], home, env)
    check(default.stdout.strip() == "stravo.desktop", f"a model file opens with the program ({default.stdout!r})")

    with open(os.path.join(share, "man", "man1", "stravo.1")) as file:
        page = file.read()
    usage = run([os.path.join(prefix, "bin", "stravo"), "--help"], home, environment(home)).stdout
    options = sorted(set(re.findall(r"^ {1,4}(--[a-z-]+)", usage, flags=re.M)))
    check(len(options) >= 5, f"--help lists the options ({options})")
    for option in options:
        check("\\fB" + option.replace("-", "\\-") + "\\fR" in page, f"the manual page names {option}")
    check(".SH SYNOPSIS" in page and ".SH DESCRIPTION" in page, "the manual page has a synopsis and a description")
    check("$XDG_CONFIG_HOME/Corvane/Corvane Stravo/4.0/Stravo4.ini" in page,
          "the manual page names the settings file where the program keeps it")
    check("steady or over extended time" not in page, "the manual page offers no extended-time run the window lacks")
    shutil.rmtree(home, ignore_errors=True)


def alone(prefix):
    home = scratch()
    installed = run([os.path.join(prefix, "bin", "stravo"), "--headless"], home, environment(home))
    check(installed.returncode == 0 and "Corvane Stravo" in installed.stdout,
          f"the installed --headless starts from another folder ({installed.returncode}): {installed.stderr[-400:]}")
    copied = os.path.join(home, "copied")
    os.makedirs(copied)
    shutil.copy(os.path.join(prefix, "bin", "stravo"), copied)
    lonely = run([os.path.join(copied, "stravo"), "--headless"], home, environment(home))
    os.remove(os.path.join(copied, "stravo"))
    check(lonely.returncode == 1, f"the program copied alone ends with status 1 ({lonely.returncode})")
    installed_place = os.path.normpath(os.path.join(copied, "..", "share", "stravo"))
    check("Stravo4.tb" in lonely.stderr and "Stravo4.dat" in lonely.stderr and copied in lonely.stderr
          and installed_place in lonely.stderr,
          f"it says which of its files are missing and every place it looked: {lonely.stderr[-400:]}")
    check("Model:" not in lonely.stdout, "it starts no program without its files")
    shutil.rmtree(home, ignore_errors=True)


def remove(prefix):
    shutil.rmtree(prefix, ignore_errors=True)


def main():
    steps = {"install": install, "batch": batch, "desktop": desktop, "alone": alone, "remove": remove}
    if len(sys.argv) < 3 or sys.argv[1] not in steps:
        sys.exit(__doc__)
    steps[sys.argv[1]](*sys.argv[2:])
    if failures:
        print(f"{len(failures)} checks failed", file=sys.stderr)
        return 1
    print("The installed program passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
