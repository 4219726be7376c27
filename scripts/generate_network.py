#!/usr/bin/env python3
"""Writes a large model for the redraw benchmark: N branch junctions in rows of 100 on a 1200-twip grid, joined
row after row in a serpentine chain of pipes, and one more pipe from the last junction to the one above it, so that
the model has N pipes and N junctions. The settings and fluid come from the bundled gas network.

    scripts/generate_network.py N OUT.svx      (N at most 9999, the most the workspace holds)
"""
import pathlib
import sys

PER_ROW = 100
SPACING = 1200
ICON_HALF = 240  # a pipe ends at the middle of its junction's 480-twip icon


def place(j):
    row, column = divmod(j - 1, PER_ROW)
    if row % 2:
        column = PER_ROW - 1 - column
    return 600 + column * SPACING, 600 + row * SPACING


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    n = int(sys.argv[1])
    if not 2 <= n <= 9999:
        sys.exit("N must be from 2 to 9999")
    source = pathlib.Path(__file__).resolve().parent.parent / "examples" / "gas_network.svx"
    lines = source.read_text().splitlines()
    jct_head = next(i for i, l in enumerate(lines) if l.startswith("[JUNCTIONS -- SCENARIO #1"))
    pipe_head = next(i for i, l in enumerate(lines) if l.startswith("[PIPES -- SCENARIO #1"))
    archive_head = next(i for i, l in enumerate(lines) if l.startswith("[ARCHIVE INFO -- SCENARIO #1"))
    # A branch junction's and a pipe's fields after the ones written here, from the bundled model.
    branch = next(l for l in lines[jct_head:pipe_head] if l.startswith("1,3,"))
    branch_tail = branch.split(",", 11)[11]
    pipe = next(l for l in lines[pipe_head:archive_head] if l.startswith("1,"))
    pipe_tail = pipe.split(",", 21)[21]

    pipes = [(i, i, i + 1) for i in range(1, n)] + [(n, n, max(1, n - PER_ROW))]
    connected = {j: [] for j in range(1, n + 1)}
    for number, up, down in pipes:
        connected[up].append(-number)
        connected[down].append(number)

    junction_lines = []
    for j in range(1, n + 1):
        x, y = place(j)
        ends = connected[j]
        junction_lines.append(",".join(["1", str(j), "16", "2", f"J{j}", str(len(ends))] + [str(e) for e in ends] +
                                       [str(x), str(y), branch_tail]))
    pipe_lines = []
    for number, up, down in pipes:
        (x1, y1), (x2, y2) = place(up), place(down)
        pipe_lines.append(",".join([str(number), f"P{number}", "meters", "meters", "0", "1", "500", "0", "0", "2",
                                    str(x1 + ICON_HALF), str(y1 + ICON_HALF), "0", str(x2 + ICON_HALF), str(y2 + ICON_HALF),
                                    "0", "None", "-1", "0", str(up), str(down), pipe_tail]))
    out = (lines[:jct_head + 1] + [f"NumberOfJunctions= {n}"] + junction_lines + [""] +
           [lines[pipe_head], f"NumberOfPipes= {len(pipes)}"] + pipe_lines + [""] + lines[archive_head:])
    pathlib.Path(sys.argv[2]).write_text("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
