#!/usr/bin/env python3
"""A tree of make_large_models (one tank at its root) with two of its leaves turned into pressure supplies, deep in
the tree: the deep-supply trees of docs/benchmarks.md.

    scripts/tree_with_supplies.py tree_N.svx tree3_N.svx [leafA leafB]

By default the leaves are N (at 19.8 barG) and (N/2 + 1 + N)/2 (at 19.6 barG). Each leaf is an assigned-flow
junction; it takes the root tank's record with its own number, pipes and place."""
import sys


def main():
    src, dst = sys.argv[1], sys.argv[2]
    lines = open(src, encoding="latin-1").read().split("\n")
    start = next(i for i, line in enumerate(lines) if line.startswith("[JUNCTIONS"))
    count = int(lines[start + 1].split("=")[1])
    rows = {int(lines[i].split(",")[1]): i for i in range(start + 2, start + 2 + count)}
    tank = lines[rows[1]].split(",")
    tank_pipes = int(tank[5])
    tank_rest = tank[6 + tank_pipes + 2:]
    leaves = [int(x) for x in sys.argv[3:5]] if len(sys.argv) > 4 else [count, (count // 2 + 1 + count) // 2]
    for leaf, barg in zip(leaves, ("19.8", "19.6")):
        fields = lines[rows[leaf]].split(",")
        if fields[4] != "Assigned Flow":
            sys.exit(f"junction {leaf} is not an assigned flow leaf")
        pipes = int(fields[5])
        rest = list(tank_rest)
        at = next(i for i in range(len(rest) - 1) if rest[i] == "20" and rest[i + 1] == "barG")
        rest[at] = barg
        # The tank's record holds five values a pipe before its pressure's units: a leaf has fewer pipes.
        extra = 5 * (tank_pipes - pipes)
        del rest[at - 2 - extra:at - 2]
        lines[rows[leaf]] = ",".join(["2", str(leaf)] + tank[2:5] + [str(pipes)] + fields[6:6 + pipes] +
                                     fields[6 + pipes:8 + pipes] + rest)
    open(dst, "w", encoding="latin-1").write("\n".join(lines))


if __name__ == "__main__":
    main()
