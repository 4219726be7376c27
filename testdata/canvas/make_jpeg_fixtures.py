#!/usr/bin/env python3
"""Writes the JPEG fixtures of the canvas picture tests with our own baseline encoder (ITU-T T.81:
forward DCT of A.3.3, quantisation, Huffman tables built from the symbol counts as in Annex K.2,
canonical codes by Annex C). The quantisation tables are those of T.81 Annex K, tables K.1 and K.2.
The pixel patterns are the functions below; Image_test.cpp recomputes them and allows the small
differences that lossy coding brings."""

import heapq
import math
import os
import struct
import subprocess

LUMA_Q = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56,
          14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
          49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
CHROMA_Q = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99, 99,
            47, 66, 99, 99, 99, 99, 99, 99] + [99] * 32
ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7, 14,
          21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60,
          61, 54, 47, 55, 62, 63]


def colour(x, y):
    """The colour pattern: smooth waves, (r, g, b)."""
    r = 128 + 100 * math.sin(x / 9.0)
    g = 128 + 100 * math.cos(y / 7.0)
    b = 128 + 90 * math.sin((x + y) / 11.0)
    return r, g, b


def grey(x, y):
    return 40 + 7 * x + 5 * y


def scaled(table, quality_scale):
    return [min(255, max(1, (q * quality_scale + 50) // 100)) for q in table]


def fdct(block):
    out = [0.0] * 64
    for v in range(8):
        for u in range(8):
            s = 0.0
            for y in range(8):
                for x in range(8):
                    s += block[y * 8 + x] * math.cos((2 * x + 1) * u * math.pi / 16) * math.cos((2 * y + 1) * v * math.pi / 16)
            cu = math.sqrt(0.5) if u == 0 else 1.0
            cv = math.sqrt(0.5) if v == 0 else 1.0
            out[v * 8 + u] = 0.25 * cu * cv * s
    return out


def category(value):
    return 0 if value == 0 else int(abs(value)).bit_length()


def bits_of(value, size):
    return value if value >= 0 else value + (1 << size) - 1


def code_lengths(counts):
    """Huffman code lengths from symbol counts, with a reserved symbol so no code is all ones."""
    counts = dict(counts)
    counts[256] = 1
    heap = [(n, i, [s]) for i, (s, n) in enumerate(sorted(counts.items()))]
    heapq.heapify(heap)
    lengths = {s: 0 for s in counts}
    order = len(heap)
    while len(heap) > 1:
        n1, _, s1 = heapq.heappop(heap)
        n2, _, s2 = heapq.heappop(heap)
        for s in s1 + s2:
            lengths[s] += 1
        heapq.heappush(heap, (n1 + n2, order, s1 + s2))
        order += 1
    assert max(lengths.values()) <= 16
    del lengths[256]
    return lengths


def canonical(lengths):
    """(bits, values, codes) of a canonical code (Annex C)."""
    ordered = sorted(lengths.items(), key=lambda kv: (kv[1], kv[0]))
    bits = [0] * 17
    for _, n in ordered:
        bits[n] += 1
    codes, code, previous = {}, 0, ordered[0][1]
    for symbol, n in ordered:
        code <<= (n - previous)
        previous = n
        codes[symbol] = (code, n)
        code += 1
    return bits[1:], [s for s, _ in ordered], codes


def encode(width, height, planes, sampling, quant_ids, quants, restart):
    """planes: list of (samples[h][w] at full size before subsampling); sampling: (h, v) per component."""
    hmax = max(h for h, _ in sampling)
    vmax = max(v for _, v in sampling)
    single = len(planes) == 1
    mcu_w, mcu_h = (8, 8) if single else (8 * hmax, 8 * vmax)
    mcus_x, mcus_y = (width + mcu_w - 1) // mcu_w, (height + mcu_h - 1) // mcu_h

    def sample(c, x, y):
        """Component c at subsampled position (x, y): the mean of the pixels it covers, edges repeated."""
        h, v = sampling[c]
        fx, fy = (1, 1) if single else (hmax // h, vmax // v)
        total = 0.0
        for dy in range(fy):
            for dx in range(fx):
                px = min(width - 1, x * fx + dx)
                py = min(height - 1, y * fy + dy)
                total += planes[c][py][px]
        return total / (fx * fy)

    # Quantised blocks in coding order, with the restart positions.
    units = []
    for my in range(mcus_y):
        for mx in range(mcus_x):
            unit = []
            for c in range(len(planes)):
                h, v = (1, 1) if single else sampling[c]
                for by in range(v):
                    for bx in range(h):
                        x0, y0 = (mx * h + bx) * 8, (my * v + by) * 8
                        block = [sample(c, x0 + x, y0 + y) - 128 for y in range(8) for x in range(8)]
                        q = quants[quant_ids[c]]
                        coefficients = fdct(block)
                        unit.append((c, [int(round(coefficients[i] / q[i])) for i in range(64)]))
            units.append(unit)

    # Symbols per table, to build the Huffman codes from their counts.
    def symbols(blocks_with_restarts):
        dc_counts = [{}, {}]
        ac_counts = [{}, {}]
        for restart_here, c, coefficients, predictor in blocks_with_restarts:
            t = 0 if c == 0 else 1
            diff = coefficients[0] - predictor
            s = category(diff)
            dc_counts[t][s] = dc_counts[t].get(s, 0) + 1
            for rs in ac_symbols(coefficients):
                ac_counts[t][rs[0]] = ac_counts[t].get(rs[0], 0) + 1
        return dc_counts, ac_counts

    def ac_symbols(coefficients):
        out, run = [], 0
        zz = [coefficients[ZIGZAG[k]] for k in range(64)]
        last = max([k for k in range(1, 64) if zz[k] != 0], default=0)
        for k in range(1, last + 1):
            if zz[k] == 0:
                run += 1
                continue
            while run > 15:
                out.append((0xF0, 0, 0))
                run -= 16
            s = category(zz[k])
            out.append(((run << 4) | s, bits_of(zz[k], s), s))
            run = 0
        if last < 63:
            out.append((0x00, 0, 0))
        return out

    flat, predictors = [], [0] * len(planes)
    for n, unit in enumerate(units):
        restart_here = restart and n > 0 and n % restart == 0
        if restart_here:
            predictors = [0] * len(planes)
        for i, (c, coefficients) in enumerate(unit):
            flat.append((restart_here and i == 0, c, coefficients, predictors[c]))
            predictors[c] = coefficients[0]
    dc_counts, ac_counts = symbols(flat)
    tables = 1 if single else 2
    dc_codes = [canonical(code_lengths(dc_counts[t])) for t in range(tables)]
    ac_codes = [canonical(code_lengths(ac_counts[t])) for t in range(tables)]

    data = bytearray()
    acc, nacc = 0, 0

    def put(value, size):
        nonlocal acc, nacc
        for i in range(size - 1, -1, -1):
            acc = (acc << 1) | ((value >> i) & 1)
            nacc += 1
            if nacc == 8:
                data.append(acc)
                if acc == 0xFF:
                    data.append(0)
                acc, nacc = 0, 0

    def flush():
        nonlocal acc, nacc
        while nacc:
            put(1, 1)

    restarts = 0
    for restart_here, c, coefficients, predictor in flat:
        if restart_here:
            flush()
            data.extend(bytes([0xFF, 0xD0 + restarts % 8]))
            restarts += 1
        t = 0 if c == 0 else 1
        diff = coefficients[0] - predictor
        s = category(diff)
        code, n = dc_codes[t][2][s]
        put(code, n)
        put(bits_of(diff, s), s)
        for rs, extra, size in ac_symbols(coefficients):
            code, n = ac_codes[t][2][rs]
            put(code, n)
            put(extra, size)
    flush()

    def segment(marker, body):
        return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body

    out = b"\xFF\xD8"
    out += segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    for i, q in enumerate(quants[:tables]):
        out += segment(0xDB, bytes([i]) + bytes(q[ZIGZAG[k]] for k in range(64)))
    frame = struct.pack(">BHHB", 8, height, width, len(planes))
    for c in range(len(planes)):
        frame += bytes([c + 1, (sampling[c][0] << 4) | sampling[c][1], quant_ids[c]])
    out += segment(0xC0, frame)
    for t in range(tables):
        for cls, (bits, values, _) in ((0, dc_codes[t]), (1, ac_codes[t])):
            out += segment(0xC4, bytes([(cls << 4) | t]) + bytes(bits) + bytes(values))
    if restart:
        out += segment(0xDD, struct.pack(">H", restart))
    scan = bytes([len(planes)])
    for c in range(len(planes)):
        t = 0 if c == 0 else 1
        scan += bytes([c + 1, (t << 4) | t])
    scan += b"\x00\x3F\x00"
    out += segment(0xDA, scan) + bytes(data) + b"\xFF\xD9"
    return out


def write_progressive(w, h):
    """The colour pattern as a progressive JPEG, coded by ImageMagick's encoder (not the decoder under test) from
    the pattern rounded to 8 bits."""
    with open("colour.ppm", "wb") as f:
        f.write(b"P6 %d %d 255\n" % (w, h))
        f.write(bytes(max(0, min(255, round(c))) for y in range(h) for x in range(w) for c in colour(x, y)))
    subprocess.run(["convert", "colour.ppm", "-interlace", "JPEG", "-quality", "90", "-sampling-factor", "2x2",
                    "-strip", "colour_progressive.jpg"], check=True)
    os.remove("colour.ppm")


if __name__ == "__main__":
    w, h = 45, 37
    rgb = [[colour(x, y) for x in range(w)] for y in range(h)]
    Y = [[0.299 * r + 0.587 * g + 0.114 * b for (r, g, b) in row] for row in rgb]
    Cb = [[-0.168736 * r - 0.331264 * g + 0.5 * b + 128 for (r, g, b) in row] for row in rgb]
    Cr = [[0.5 * r - 0.418688 * g - 0.081312 * b + 128 for (r, g, b) in row] for row in rgb]
    quants = [scaled(LUMA_Q, 20), scaled(CHROMA_Q, 20)]  # about quality 90
    with open("colour_420_restart.jpg", "wb") as f:
        f.write(encode(w, h, [Y, Cb, Cr], [(2, 2), (1, 1), (1, 1)], [0, 1, 1], quants, restart=2))
    gw, gh = 21, 13
    G = [[grey(x, y) for x in range(gw)] for y in range(gh)]
    with open("grey.jpg", "wb") as f:
        f.write(encode(gw, gh, [G], [(1, 1)], [0], quants, restart=0))
    write_progressive(w, h)
