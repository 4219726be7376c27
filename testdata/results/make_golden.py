#!/usr/bin/env python3
"""Writes the two golden extended-time results files, steady.out and extended.out, straight from the file
layout (4-byte little-endian IEEE singles, one per record), apart from the program's own writer.

The model: pipes 1 and 2 (pipe 2 sized by the optimizer); junctions 1 (tank), 2 (three-way valve),
5 (compressor) and 7 (heat exchanger). Every value is the made-up number that the tests' extractor gives:
10000 * table + 100 * id + object key + 0.5 * data set index, the object key being the array position of a pipe
or junction, the junction index of a component (negated for a three-way valve's second path), the pipe index of
an optimized pipe, the id of a goal seek variable or goal; per-fluid values add 10 * fluid position.
"""
import struct
import sys
from pathlib import Path

PIPES = [1, 2]
PIPE_OPT = [False, True]
JCTS = [1, 2, 5, 7]
JCT_TYPES = [2, 27, 17, 15]
ARCHIVE = {
    0: {1: 1, 5: 3, 7: -1, 10: 4, 152: 1},
    1: {2: 1, 4: 4, 6: -1, 63: 3},
    2: {3: 1, 41: 4},
    3: {1: 1, 2: 3, 21: -1},
    4: {22: 1},
    5: {1: 1, 7: 0},
    8: {16: 1},
}
LAST_ID = {0: 152, 1: 63, 2: 41, 3: 21, 4: 22, 5: 7, 8: 16}


def value(table, pid, key, k):
    return 10000 * table + 100 * pid + key + 0.5 * k


def fluid_value(table, pid, fluid, key, k):
    return 10000 * table + 100 * pid + 10 * fluid + key + 0.5 * k


def build(extended):
    recs = []
    put = lambda v: recs.append(struct.pack('<f', v))
    kept = lambda c: c in (1, 3, 4)
    pipe_data = [i for i in range(1, 153) if kept(ARCHIVE[0].get(i, 0))]
    pipe_static = [i for i in range(1, 153) if ARCHIVE[0].get(i, 0) == -1]
    jct_data = [i for i in range(1, 64) if ARCHIVE[1].get(i, 0) in (1, 3) or (extended and ARCHIVE[1].get(i, 0) == 4)]
    jct_static = [i for i in range(1, 64) if ARCHIVE[1].get(i, 0) == -1]
    comp_idx, valve_idx, hex_idx, tank_idx = [], [], [], []
    for j, t in enumerate(JCT_TYPES, start=1):
        if t == 17: comp_idx.append(j)
        if t in (8, 9, 10, 21): valve_idx.append(j)
        if t == 27: valve_idx += [j, -j]
        if t == 15: hex_idx.append(j)
        if t == 2: tank_idx.append(j)
    opt_idx = [p for p, o in enumerate(PIPE_OPT, start=1) if o]
    comp = {2: comp_idx, 3: valve_idx, 4: hex_idx, 5: tank_idx, 8: opt_idx}
    comp_ids = {t: ([i for i in range(1, LAST_ID[t] + 1) if kept(ARCHIVE[t].get(i, 0))] if comp[t] else [])
                for t in comp}
    variables, goals = ([11, 12], [21]) if extended else ([], [])
    fluids = [3, 7] if extended else []
    pipe_fluid_ids = [56, 57, 123, 124, 125, 126] if fluids else []
    jct_fluid_ids = [31, 32] if fluids else []

    steps, freq, dt, start, stop = (10, 3, 2.0, 0.0, 20.0) if extended else (0, 1, 1.0, 0.0, 0.0)
    header = [4, 40, 12.3, 46000.75,
              len(PIPES), len(pipe_static), len(pipe_data), len(JCTS), len(jct_static), len(jct_data),
              len(comp_idx), len(comp_ids[2]), len(valve_idx), len(comp_ids[3]), len(hex_idx), len(comp_ids[4]),
              len(tank_idx), len(comp_ids[5]), len(variables), len(goals),
              round(steps / freq) if extended else 1, 0, 14.696, 1 if extended else 0, 1 if extended else 0,
              0 if extended else 1, steps, freq, dt, start, stop,
              len(opt_idx), len(comp_ids[8]), 0, 0, 0, 0, 0, 0,
              2 if extended else 1, len(fluids), len(pipe_fluid_ids), len(jct_fluid_ids)]
    assert len(header) == 43
    for v in header: put(v)
    for ids in (pipe_data, pipe_static, jct_data, jct_static, comp_ids[2], comp_ids[3], comp_ids[4], comp_ids[5],
                comp_ids[8]):
        for v in ids: put(v)
    if fluids:
        for v in fluids + pipe_fluid_ids + jct_fluid_ids: put(v)
    for v in PIPES + JCTS: put(v)
    for t in (2, 3, 4, 5):
        for j in comp[t]: put(JCTS[abs(j) - 1] * (1 if j > 0 else -1))
    for v in variables + goals: put(v)
    for p in opt_idx: put(PIPES[p - 1])
    for pid in pipe_static:
        for p in range(1, len(PIPES) + 1): put(value(0, pid, p, 0))
    for pid in jct_static:
        for j in range(1, len(JCTS) + 1): put(value(1, pid, j, 0))
    data_sets = 5 if extended else 1   # steps 0, 3, 6, 9 and the run's end
    for k in range(data_sets):
        for pid in pipe_data:
            for p in range(1, len(PIPES) + 1): put(value(0, pid, p, k))
        for pid in jct_data:
            for j in range(1, len(JCTS) + 1): put(value(1, pid, j, k))
        for t in (2, 3, 4, 5):
            for pid in comp_ids[t]:
                for j in comp[t]: put(value(t, pid, j, k))
        for v in variables: put(value(6, 0, v, k))
        for g in goals: put(value(7, 0, g, k))
        for pid in comp_ids[8]:
            for p in opt_idx: put(value(8, pid, p, k))
        for pid in pipe_fluid_ids:
            for f in range(1, len(fluids) + 1):
                for p in range(1, len(PIPES) + 1): put(fluid_value(13, pid, f, p, k))
        for pid in jct_fluid_ids:
            for f in range(1, len(fluids) + 1):
                for j in range(1, len(JCTS) + 1): put(fluid_value(14, pid, f, j, k))
    return b''.join(recs)


if __name__ == '__main__':
    here = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).parent
    (here / 'steady.out').write_bytes(build(False))
    (here / 'extended.out').write_bytes(build(True))
