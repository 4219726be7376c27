#!/usr/bin/env python3
"""How the menu sweep divides its parts into shares, on the shipped layout: no display needed.

    menu_sweep_test.py LAYOUT
"""

import os
import sys
import unittest

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import menu_sweep  # noqa: E402
import menus  # noqa: E402

LAYOUT = None


def layout_parts():
    tools, bands = menus.read_layout(LAYOUT)
    return [menus.plain(menu.caption) for menu, _ in menus.menu_bar(tools, bands)] + [menu_sweep.TOOL_BAR]


class Shares(unittest.TestCase):
    def test_every_part_is_swept_in_exactly_one_share(self):
        # A part of no share would go unchecked; one of two would cost its time twice.
        for parts in (layout_parts(), layout_parts() + ["A menu not timed yet"], ["Only"]):
            for shares in range(1, 5):
                with self.subTest(parts=len(parts), shares=shares):
                    taken = [part for share in range(1, shares + 1)
                             for part in menu_sweep.share_of(parts, share, shares)]
                    self.assertCountEqual(taken, parts)

    def test_parts_that_act_on_what_another_did_share_its_program(self):
        parts = layout_parts()
        for together, _ in menu_sweep.TOGETHER:
            self.assertLessEqual(together, set(parts), "a part kept together that the menus no longer have")
            for shares in range(2, 5):
                with self.subTest(shares=shares):
                    holding = [share for share in range(1, shares + 1)
                               if together & set(menu_sweep.share_of(parts, share, shares))]
                    self.assertEqual(len(holding), 1, holding)

    def test_the_shipped_menus_make_two_shares_of_about_equal_time(self):
        parts = layout_parts()
        times = [sum(menu_sweep.PART_SECONDS.get(part, 0) for part in menu_sweep.share_of(parts, share, 2))
                 for share in (1, 2)]
        self.assertLess(max(times), 1.2 * min(times), times)

    def test_a_share_is_k_of_n(self):
        self.assertEqual(menu_sweep.share_argument("2/3"), (2, 3))
        for wrong in ("0/2", "3/2", "1", "a/b", "1/0"):
            with self.subTest(wrong=wrong), self.assertRaises(Exception):
                menu_sweep.share_argument(wrong)


if __name__ == "__main__":
    LAYOUT = sys.argv.pop(1)
    unittest.main()
