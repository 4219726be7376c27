#!/usr/bin/env python3
"""How the outside tests read the tool bar from a picture and name its buttons from the shipped layout, on small
drawn pictures and the layout itself: no display needed.

    reading_test.py LAYOUT
"""

import os
import sys
import unittest

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import menus  # noqa: E402
from person import Screen, bar_rows, parted, picture_runs  # noqa: E402

BAR = (246, 245, 244)
PAGE = (225, 222, 219)
LAYOUT = None


def drawn_bar(rows, width=400, height=110):
    """A window's top as the toolkit draws it: the bar's background with rows of 20-pixel pictures, 36 pixels
    apart, a separator a line two pixels wide in a wider gap, and the page below on another background. `rows` are
    strings, one a row of pictures: "p" a picture, "P" a pressed one (a grey box about it, wider than a picture, as
    a checked tool shows), "|" a separator, too faint to tell from the bar by its colour."""
    pixels = bytearray(bytes(BAR) * (width * height))

    def fill(x0, y0, w, h, colour):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                i = (y * width + x) * 3
                pixels[i:i + 3] = bytes(colour)

    for number, row in enumerate(rows):
        top, x = 4 + number * 34, 8
        for mark in row:
            if mark == "|":
                fill(x + 4, top - 3, 2, 28, (236, 235, 234))
                x += 14
            else:
                if mark == "P":
                    fill(x - 6, top - 4, 32, 30, (200, 200, 200))
                fill(x, top, 20, 22, (40, 90, 160))
                fill(x + 6, top + 8, 8, 6, BAR)  # a picture's own hole must not part it in two
                x += 36
    fill(0, 4 + len(rows) * 34 + 4, width, height - (4 + len(rows) * 34 + 4), PAGE)
    return Screen(width, height, bytes(pixels))


def read(screen):
    rows = [picture_runs(screen, 0, screen.width, top, bottom, background)
            for top, bottom, background in bar_rows(screen, 0, screen.width, 0, screen.height)]
    return [separator for _, _, separator in parted(rows)]


class PictureReading(unittest.TestCase):
    def test_pictures_and_separators_in_reading_order(self):
        cases = [
            (["ppp|pp"], [None, False, False, True, False]),
            (["pp|pp|p"], [None, False, True, False, True]),
            # A pressed button's box leaves a gap to a separator no wider than between two buttons.
            (["pP|pPp"], [None, False, True, False, False]),
            # A bar that wraps: a row's first picture may or may not follow a separator.
            (["pp|p", "pp"], [None, False, True, None, False]),
        ]
        for rows, wanted in cases:
            with self.subTest(rows=rows):
                self.assertEqual(read(drawn_bar(rows)), wanted)

    def test_the_page_below_the_bar_is_not_read_as_a_row(self):
        self.assertEqual(len(bar_rows(drawn_bar(["pp"]), 0, 400, 0, 110)), 1)


class ButtonNaming(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        tools, bands = menus.read_layout(LAYOUT)
        menu_bands = {"MainMenu"}
        for menu, entries in menus.menu_bar(tools, bands):
            menu_bands |= {menu.sub_band} | {e.sub_band for e in entries if e.sub_band}
        cls.bands = menus.tool_bar_bands(tools, bands, menu_bands)
        cls.sizes = {name: len(buttons) for name, buttons, _ in cls.bands}

    def shown(self, *groups, wrap_at=()):
        """Separator flags for bands of these sizes side by side, a new row starting at the `wrap_at` pictures."""
        flags = []
        for size in groups:
            flags += [bool(flags)] + [False] * (size - 1)
        for at in wrap_at:
            flags[at] = None
        return flags

    def paths(self, flags, front):
        named = menus.match_tool_bar(flags, self.bands, {"Common", front, "Optimization"})
        return None if named is None else [entry.path for entry in named]

    def test_the_bands_of_the_window_in_front_name_every_picture(self):
        common, work, opt = self.sizes["Common"], self.sizes["Workspace"], self.sizes["Optimization"]
        for wrap in ((), (common,), (common + 5,)):
            with self.subTest(wrap_at=wrap):
                paths = self.paths(self.shown(common, work, opt, wrap_at=wrap), "Workspace")
                self.assertEqual(len(paths), common + work + opt)
                self.assertEqual(paths[0], "Tool bar > Open...")
                self.assertEqual(paths[common - 1], "Tool bar > Run Model...")
                self.assertEqual(paths[common], "Tool bar > Undo")
                self.assertEqual(paths[-1], "Tool bar > Optimization Assistant...")

    def test_a_band_short_of_a_button_is_named_by_place_and_a_separator_of_its_own_is_taken_in(self):
        common, output, opt = self.sizes["Common"], self.sizes["Output"], self.sizes["Optimization"]
        flags = self.shown(common, output, opt - 1)
        flags[common + 1] = True  # the program parts the band after its first button
        paths = self.paths(flags, "Output")
        self.assertEqual(paths[common], "Tool bar > Output Control...")
        self.assertEqual(paths[common + output - 1], "Tool bar > Generate Disconnected Scenario...")
        self.assertEqual(paths[-1], f"Tool bar > Optimization: picture {opt - 1} of {opt - 1} ({opt} in the layout)")

    def test_a_bar_of_another_window_is_named_only_when_every_button_stands(self):
        common, graph, opt = self.sizes["Common"], self.sizes["GraphResults"], self.sizes["Optimization"]
        # The Graph Results' bar while the Workspace was thought in front: named by its own bands.
        paths = self.paths(self.shown(common, graph, opt), "Workspace")
        self.assertEqual(paths[common], "Tool bar > Select Graph Data...")
        # No bands fit a bar short of buttons in two of them: nothing is guessed.
        self.assertIsNone(self.paths(self.shown(common - 1, 3, opt - 1), "Workspace"))


if __name__ == "__main__":
    LAYOUT = sys.argv.pop(1)
    unittest.main()
