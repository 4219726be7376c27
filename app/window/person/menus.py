"""The menus and tool bar a person finds in the main window: the names of their entries in the order the shipped
layout gives them, and, from a picture of an open menu, where each entry stands and whether it is greyed."""

import functools
import itertools
import re
import subprocess

from person import read_pgm


def read_layout(path):
    """{tool id: {field: value}} and {band name: [tool ids]} of a command bar layout file."""
    with open(path, encoding="latin-1") as file:
        text = file.read()
    tools, bands = {}, {}
    for block in re.split(r"^\[", text, flags=re.M)[1:]:
        head, _, body = block.partition("]")
        fields = dict(line.split("=", 1) for line in body.strip().splitlines() if "=" in line)
        if head == "Tool":
            tools[fields["Id"]] = fields
        elif head == "Band":
            bands[fields["Name"]] = fields
    return tools, bands


class Entry:
    def __init__(self, tool_id, caption, path, sub_band):
        self.id, self.caption, self.path, self.sub_band = tool_id, caption, path, sub_band

    def __repr__(self):
        return self.path


def plain(caption):
    return caption.replace("&&", "\0").replace("&", "").replace("\0", "&")


def visible_entries(tools, bands, band):
    entries = []
    for tool_id in bands[band].get("Tools", "").split(","):
        tool = tools.get(tool_id)
        if tool and tool.get("Visible", "-1") != "0":
            entries.append(Entry(tool_id, tool["Caption"], plain(tool["Caption"]), tool.get("SubBand", "")))
    return entries


def menu_bar(tools, bands):
    """The menus of the menu bar: (menu entry, its entries), each entry's path "Menu > Entry"."""
    menus = []
    for menu in visible_entries(tools, bands, "MainMenu"):
        entries = visible_entries(tools, bands, menu.sub_band)
        for entry in entries:
            entry.path = f"{menu.path} > {entry.path}"
        menus.append((menu, entries))
    return menus


def tool_bar_bands(tools, bands, menu_bands):
    """The tool bar's bands in the layout's order: (band name, its buttons with a picture or caption, whether a
    separator stands before each). The shown bands no menu opens are tool bars; the program shows some of them at a
    time, as the window in front asks."""
    found = []
    for name, band in bands.items():
        if band.get("Visible") == "0" or band.get("Type") == "1" or name in menu_bands:
            continue
        buttons, gaps = [], []
        for tool_id in band.get("Tools", "").split(","):
            tool = tools.get(tool_id)
            if tool and tool.get("Visible", "-1") != "0" and tool.get("Kind") == "0" and tool.get("Caption"):
                buttons.append(Entry(tool_id, tool["Caption"], "Tool bar > " + plain(tool["Caption"]), ""))
                gaps.append(not gaps or tool.get("Separator", "0") != "0")
        if buttons:
            found.append((name, buttons, gaps))
    return found


# The tool bar's bands the program shows whichever window is in front.
ALWAYS_SHOWN = ("Common", "Optimization")


def match_tool_bar(shown, bands, preferred):
    """Which button each picture of the tool bar stands for. `shown` holds, for each picture in reading order,
    whether a separator stands before it (None where a new row starts: a bar that wraps may hide a separator there).
    The pictures are the buttons of some of `bands` in the layout's order (the `preferred` ones tried first), each
    band starting after a separator or at a row's start. The program may hide a button of a band or part a band
    with a separator of its own: a band with all its buttons names each picture; one with fewer says only which of
    its pictures it is. [Entry] for the pictures, or None when no bands fit."""
    names = [name for name, _, _ in bands]
    by_name = {name: buttons for name, buttons, _ in bands}
    cuts = [i for i, gap in enumerate(shown) if i > 0 and gap is not False]

    def fit(chosen):
        """The best parting of the pictures into the chosen bands: (buttons missing, separators of the program's
        own, the pictures' entries), or None."""
        best = None
        for bounds in itertools.combinations(cuts, len(chosen) - 1):
            edges = [0, *bounds, len(shown)]
            sizes = [b - a for a, b in zip(edges, edges[1:])]
            if any(size == 0 or size > len(by_name[name]) for size, name in zip(sizes, chosen)):
                continue
            missing = sum(len(by_name[name]) - size for size, name in zip(sizes, chosen))
            extra = sum(1 for i in cuts if i not in bounds and shown[i])
            if best is None or (missing, extra) < best[:2]:
                entries = []
                for size, name in zip(sizes, chosen):
                    buttons = by_name[name]
                    if size == len(buttons):
                        entries += buttons
                    else:
                        entries += [Entry("", "", f"Tool bar > {name}: picture {k + 1} of {size} ({len(buttons)} in "
                                                  "the layout)", "") for k in range(size)]
                best = (missing, extra, entries)
        return best

    if not shown:
        return []
    first = [name for name in names if name in preferred]
    found = fit(first) if first else None
    if found and found[0] == 0:
        return found[2]
    # Other bands only where every button of theirs stands, and with the bands every window shows: a guess could
    # name the run's button as another.
    always = [name for name in names if name in preferred and name in ALWAYS_SHOWN]
    for mask in sorted(range(1, 1 << len(names)), key=lambda m: -bin(m).count("1")):
        chosen = [name for i, name in enumerate(names) if mask >> i & 1]
        if any(name not in chosen for name in always):
            continue
        other = fit(chosen) if len(chosen) <= len(cuts) + 1 else None
        if other and other[0] == 0:
            return other[2]
    # The expected bands short of a button or two: the program hides a button the window in front has no use for.
    if found and found[0] <= 2:
        return found[2]
    return None


def luminance(rgb):
    r, g, b = rgb
    return (299 * r + 587 * g + 114 * b) // 1000


class ShownEntry:
    def __init__(self, top, bottom, darkest):
        self.top, self.bottom, self.darkest = top, bottom, darkest
        self.width, self.mask = 0, ()

    @property
    def middle(self):
        return (self.top + self.bottom) // 2

    @property
    def greyed(self):
        # The theme draws an entry's caption near black, a greyed one's mid grey.
        return self.darkest > 90


@functools.lru_cache(maxsize=None)
def caption_width(caption, points=10):
    """How wide the caption's text is drawn in the desktop's font (DejaVu Sans at 10 points on a 96 dpi screen, or
    the size the program's forms give their controls), in pixels: what tells one entry from another in a picture."""
    out = subprocess.run(["convert", "-font", "DejaVu-Sans", "-pointsize", str(points), "-density", "96",
                          "label:" + plain(caption).replace("%", "%%").replace("\\", "\\\\"), "-trim", "info:"],
                         capture_output=True, text=True).stdout
    match = re.search(r" (\d+)x(\d+) ", out)
    return int(match.group(1)) if match else 0


@functools.lru_cache(maxsize=None)
def caption_mask(caption, points=10):
    """The caption drawn as `caption_width` draws it, trimmed to its ink: rows of booleans, True where inked."""
    out = subprocess.run(["convert", "-font", "DejaVu-Sans", "-pointsize", str(points), "-density", "96",
                          "label:" + plain(caption).replace("%", "%%").replace("\\", "\\\\"), "-trim", "+repage",
                          "-depth", "8", "pgm:-"], capture_output=True).stdout
    picture = read_pgm(out)
    if picture is None:
        return ()
    width, height, pixels = picture
    return tuple(tuple(pixels[y * width + x] < 128 for x in range(width)) for y in range(height))


def shown_mask(screen, left, top, width, height):
    """The shown caption's ink in the box, as `caption_mask` gives a drawn one: what is darker than halfway between
    its darkest pixel and the paper (a greyed caption is paler, not another shape)."""
    values = [[luminance(screen.pixel(x, y)) for x in range(left, left + width)] for y in range(top, top + height)]
    darkest = min(min(row) for row in values) if values else 0
    paper = max(max(row) for row in values) if values else 255
    middle = (darkest + paper) // 2
    return tuple(tuple(v < middle for v in row) for row in values)


def unlike(shown, drawn):
    """The share of the two masks' pixels, laid corner on corner, that one inks and the other does not."""
    height, width = max(len(shown), len(drawn)), max(len(shown[0]) if shown else 0, len(drawn[0]) if drawn else 0)
    if not height or not width:
        return 1.0

    def at(mask, x, y):
        return y < len(mask) and x < len(mask[y]) and mask[y][x]

    differ = sum(1 for y in range(height) for x in range(width) if at(shown, x, y) != at(drawn, x, y))
    return differ / (width * height)


def ink_runs(screen, y0, y1, x0, x1, darkness=140, gap=8, light=False):
    """The runs of columns between x0 and x1 holding a dark pixel in rows y0..y1 (with `light`, one lighter than
    200: a caption on a coloured mark), split where `gap` columns are clear: the words and captions of a line."""
    def inked(rgb):
        return luminance(rgb) > 200 if light else luminance(rgb) < darkness

    columns = [x for x in range(x0, x1) if any(inked(screen.pixel(x, y)) for y in range(y0, y1))]
    runs = []
    for x in columns:
        if runs and x - runs[-1][1] <= gap:
            runs[-1][1] = x
        else:
            runs.append([x, x])
    return [(a, b - a + 1) for a, b in runs]


def align(shown, names, masks=None):
    """Which of `names` (in their order) each shown width stands for: the shown entries are some of the names, in
    the same order; the pairing that differs least in width. Where `masks` gives the shown captions' ink, names of
    about the same width are told apart by their shapes ("Undo" and "Copy" are drawn equally wide). A list of
    indexes into `names`, or None when there are more shown than names."""
    widths = [caption_width(name) for name in names]

    def pair_cost(i, j):
        apart = abs(shown[i] - widths[j])
        if masks is None or apart > 2:
            return apart
        return apart + 4 * unlike(masks[i], caption_mask(names[j]))

    n, m = len(shown), len(widths)
    if n > m:
        return None
    inf = float("inf")
    # cost[i][j]: the first i shown paired within the first j names.
    cost = [[inf] * (m + 1) for _ in range(n + 1)]
    for j in range(m + 1):
        cost[0][j] = 0
    for i in range(1, n + 1):
        for j in range(i, m + 1):
            cost[i][j] = min(cost[i][j - 1], cost[i - 1][j - 1] + pair_cost(i - 1, j - 1))
    pairs, i, j = [], n, m
    while i > 0:
        if cost[i][j] == cost[i][j - 1] and j > i:
            j -= 1
        else:
            pairs.append(j - 1)
            i, j = i - 1, j - 1
    return pairs[::-1]


def entries_in_menu(screen, box):
    """The entries of the open menu at `box` (x, y, width, height) on the screen, top to bottom: the lines of text
    in the caption's part of each row. A row's darkest pixel tells a greyed caption from one that can be chosen."""
    x0, y0, width, height = box
    # The captions' part: clear of the frame on the left and of the shortcuts and submenu arrows on the right.
    left, right = x0 + 6, x0 + max(12, width * 55 // 100)
    inked = []
    for y in range(y0 + 2, y0 + height - 2):
        darkest = min(luminance(screen.pixel(x, y)) for x in range(left, right))
        inked.append((y, darkest))
    lines, current = [], None
    for y, darkest in inked:
        if darkest < 200:
            if current and y - current.bottom <= 3:
                current.bottom, current.darkest = y, min(current.darkest, darkest)
            else:
                current = ShownEntry(y, y, darkest)
                lines.append(current)
    # A separator's line is one or two pixels high; a caption's text is taller.
    lines = [line for line in lines if line.bottom - line.top >= 5]
    for line in lines:
        # The caption is the first run of text; a shortcut stands well apart on the right.
        runs = ink_runs(screen, line.top, line.bottom + 1, x0 + 4, x0 + width - 4, darkness=200, gap=20)
        line.width = runs[0][1] if runs else 0
        line.mask = shown_mask(screen, runs[0][0], line.top, runs[0][1], line.bottom - line.top + 1) if runs else ()
    return lines
