#!/usr/bin/env python3
"""How the sessions wait for what a step does, against a program played by a script: a save that takes seconds, a
message box that comes after the wait began, a Tip of the Day that comes late or not at all. No display needed.

    waiting_test.py
"""

import os
import shutil
import sys
import tempfile
import threading
import time
import unittest

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import person  # noqa: E402
from person import Program, Timeout, Window, file_stamp, past_the_tip, until_seen, whole_pdf  # noqa: E402


class PlayedProgram(Program):
    """A program whose windows a script shows: `front` is the window in front (None for none), `shown` the titles
    of its windows; keys pressed are noted and handed to `on_key`."""

    def __init__(self, home):
        self.home, self.shots, self.shot_count = home, home, 0
        self.front, self.shown, self.pressed, self.on_key = None, [], [], None

    def assert_alive(self, doing):
        pass

    def active(self):
        return self.front

    def windows(self):
        return [Window(str(i), title) for i, title in enumerate(self.shown)]

    def shot(self, name):
        return name

    def key(self, name):
        self.pressed.append(name)
        if self.on_key:
            self.on_key(name)


def later(seconds, step):
    """`step` run on a thread of its own after `seconds`, as the program does a thing in its own time."""
    timer = threading.Timer(seconds, step)
    timer.daemon = True
    timer.start()
    return timer


class Played(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="stravo-waiting-")
        self.program = PlayedProgram(self.home)
        self.saved_keys, self.saved_still = person.keys, person.still_picture
        person.keys = lambda *names: [self.program.key(name) for name in names]
        person.still_picture = lambda longest=2.0: None

    def tearDown(self):
        person.keys, person.still_picture = self.saved_keys, self.saved_still
        shutil.rmtree(self.home, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.home, name)


class FileWritten(Played):
    def test_a_save_that_takes_seconds_is_read_once_written_whatever_the_way_it_is_written(self):
        def by_rename(path, text):
            with open(path + ".new", "w", encoding="latin-1") as file:
                file.write(text)
            os.replace(path + ".new", path)

        def in_place_in_pieces(path, text):
            # The end mark last, a while after the rest: read before it, the text is cut short.
            with open(path, "w", encoding="latin-1") as file:
                for piece in (text[:10], text[10:-6]):
                    file.write(piece)
                    file.flush()
                    time.sleep(0.6)
                file.write(text[-6:])

        whole = "%PDF-1.5\n" + "stream of pages\n" * 50 + "%%EOF\n"
        cases = [("renamed, over an older file", by_rename, "older text", None),
                 ("renamed, where none was", by_rename, None, None),
                 ("in place, in pieces, with its end mark waited for", in_place_in_pieces, "older text", whole_pdf)]
        for name, writer, older, holds in cases:
            with self.subTest(name):
                path = self.path("saved.txt")
                if os.path.exists(path):
                    os.remove(path)
                if older is not None:
                    with open(path, "w", encoding="latin-1") as file:
                        file.write(older)
                before = file_stamp(path)
                later(1.5, lambda: writer(path, whole))
                started = time.monotonic()
                text = self.program.wait_file_written(path, before, "in the test", timeout=20, holds=holds)
                self.assertEqual(text, whole)
                self.assertGreater(time.monotonic() - started, 1.0, "read before the save began")

    def test_a_file_rewritten_with_the_same_text_and_size_counts_as_written(self):
        path = self.path("same.txt")
        with open(path, "w") as file:
            file.write("same")
        before = file_stamp(path)

        def again():
            with open(path + ".new", "w") as file:
                file.write("same")
            os.replace(path + ".new", path)
        later(0.5, again)
        self.assertEqual(self.program.wait_file_written(path, before, "in the test", timeout=10), "same")

    def test_a_file_never_written_times_out_naming_it(self):
        path = self.path("stale.txt")
        with open(path, "w") as file:
            file.write("as it was")
        with self.assertRaises(Timeout) as caught:
            self.program.wait_file_written(path, file_stamp(path), "after the save key", timeout=1)
        self.assertIn(path, str(caught.exception))
        self.assertIn("after the save key", str(caught.exception))


class MessageBoxes(Played):
    def test_a_box_that_comes_after_the_wait_began_is_answered_and_the_effect_waited_for(self):
        main, box = Window("1", "gas_network.svx - Corvane Stravo"), Window("2", "Corvane Stravo")
        done = []
        self.program.front = main

        def answered(key):
            # The box goes with its answer, and only then is the step done.
            self.program.front = main
            later(0.3, lambda: done.append(key))
        self.program.on_key = answered
        later(0.8, lambda: setattr(self.program, "front", box))
        found = self.program.wait_for(lambda: done, "the step done", timeout=10,
                                      answer=lambda window: person.keys("Return"))
        self.assertEqual(found, ["Return"])
        self.assertEqual(self.program.pressed, ["Return"])

    def test_without_the_effect_the_wait_ends_with_what_it_waited_for(self):
        self.program.front = Window("1", "gas_network.svx - Corvane Stravo")
        with self.assertRaises(Timeout) as caught:
            self.program.wait_for(lambda: None, "the output written", "after Save Output As", timeout=0.5)
        self.assertIn("gave up waiting for the output written after 0.5 s after Save Output As", str(caught.exception))


class TheTip(Played):
    def test_a_late_tip_is_waited_for_and_closed_and_one_turned_off_is_not(self):
        main, tip = Window("1", "Corvane Stravo"), Window("2", "Tip of the Day")

        def closes_the_tip(key):
            if key == "Return" and self.program.front is tip:
                self.program.shown, self.program.front = ["Corvane Stravo"], main

        def tip_comes():
            self.program.shown, self.program.front = ["Corvane Stravo", "Tip of the Day"], tip

        for name, settings, tip_delay in (("late", None, 3.0), ("turned off", "TipAtStartUp= 0\n", None),
                                          ("kept on", "TipAtStartUp= -1\n", 0.2)):
            with self.subTest(name):
                if settings:
                    with open(self.path("Stravo.ini"), "w") as file:
                        file.write("[General Preferences]\n" + settings)
                self.program.shown, self.program.front, self.program.pressed = ["Corvane Stravo"], main, []
                self.program.on_key = closes_the_tip
                if tip_delay is not None:
                    later(tip_delay, tip_comes)
                started = time.monotonic()
                past_the_tip(self.program, timeout=20)
                if tip_delay is None:
                    self.assertEqual(self.program.pressed, [])
                else:
                    self.assertEqual(self.program.pressed, ["Return"])
                    self.assertEqual(self.program.shown, ["Corvane Stravo"])
                    self.assertGreaterEqual(time.monotonic() - started, tip_delay)


class Seen(unittest.TestCase):
    def test_the_value_wanted_or_the_last_one_read(self):
        values = iter(range(100))
        self.assertEqual(until_seen(lambda: next(values), lambda v: v == 3, timeout=10), 3)
        self.assertEqual(until_seen(lambda: "as shown", lambda v: False, timeout=0.3), "as shown")


if __name__ == "__main__":
    unittest.main()
