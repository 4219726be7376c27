"""The menus and tool bar a person finds in the main window: the names of their entries in the order the shipped
layout gives them, and, from a picture of an open menu, where each entry stands and whether it is greyed."""

import functools
import re
import subprocess


def read_layout(path):
    """{tool id: {field: value}} and {band name: [tool ids]} of a command bar layout file."""
    text = open(path, encoding="latin-1").read()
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


def tool_bar(tools, bands, menu_bands):
    """The tool bar's buttons in order: the visible buttons with a caption of every visible band no menu opens."""
    buttons = []
    for name, band in bands.items():
        if band.get("Visible") == "0" or band.get("Type") == "2" or name in menu_bands:
            continue
        for tool_id in band.get("Tools", "").split(","):
            tool = tools.get(tool_id)
            if tool and tool.get("Visible", "-1") != "0" and tool.get("Kind") == "0" and tool.get("Caption"):
                buttons.append(Entry(tool_id, tool["Caption"], "Tool bar > " + plain(tool["Caption"]), ""))
    return buttons


def luminance(rgb):
    r, g, b = rgb
    return (299 * r + 587 * g + 114 * b) // 1000


class ShownEntry:
    def __init__(self, top, bottom, darkest):
        self.top, self.bottom, self.darkest = top, bottom, darkest
        self.width = 0

    @property
    def middle(self):
        return (self.top + self.bottom) // 2

    @property
    def greyed(self):
        # The theme draws an entry's caption near black, a greyed one's mid grey.
        return self.darkest > 90


@functools.lru_cache(maxsize=None)
def caption_width(caption):
    """How wide the caption's text is drawn in the desktop's font (DejaVu Sans at 10 points on a 96 dpi screen),
    in pixels: what tells one entry from another in a picture."""
    out = subprocess.run(["convert", "-font", "DejaVu-Sans", "-pointsize", "10", "-density", "96",
                          "label:" + plain(caption).replace("%", "%%").replace("\\", "\\\\"), "-trim", "info:"],
                         capture_output=True, text=True).stdout
    match = re.search(r" (\d+)x(\d+) ", out)
    return int(match.group(1)) if match else 0


def ink_runs(screen, y0, y1, x0, x1, darkness=140, gap=8):
    """The runs of columns between x0 and x1 holding a dark pixel in rows y0..y1, split where `gap` columns are
    clear: the words and captions of a line."""
    columns = [x for x in range(x0, x1) if any(luminance(screen.pixel(x, y)) < darkness for y in range(y0, y1))]
    runs = []
    for x in columns:
        if runs and x - runs[-1][1] <= gap:
            runs[-1][1] = x
        else:
            runs.append([x, x])
    return [(a, b - a + 1) for a, b in runs]


def align(shown, names):
    """Which of `names` (in their order) each shown width stands for: the shown entries are some of the names, in
    the same order; the pairing that differs least in width. A list of indexes into `names`, or None when there are
    more shown than names."""
    widths = [caption_width(name) for name in names]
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
            cost[i][j] = min(cost[i][j - 1], cost[i - 1][j - 1] + abs(shown[i - 1] - widths[j - 1]))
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
    return lines
