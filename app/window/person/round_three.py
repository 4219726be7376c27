#!/usr/bin/env python3
"""What a person sees of the recent files, Model Data, a reopened model, the status bar and File > Exit, from outside:
the built program started as a process with a home folder of its own, driven only by the mouse and keys, checked only
through the screen, the window titles and the files it writes.

Two models opened by File > Open are offered at once by the File menu's numbered entries, the last opened first.
A tank and a valve dropped from the toolbox and joined by a pipe each have their tab in Model Data. A heat exchanger
left at its defaults and a valve set to a resistance curve, saved and opened again, open without a message box.
Show Status Bar unticked and ticked again in General Preferences brings its two boxes back, and the status bar is as
it was. File > Exit, with the primary windows shown and an accessibility client listening as a screen reader does,
leaves standard error without a toolkit complaint. A name typed over the one Save Output As proposes is the output
file's name, with nothing added. The title marks a changed model until it is saved. The help's page is read by a
screen reader's client through the accessibility bus. The check valve's dialog has nothing below its closing buttons;
the Internal Pipe Results' pipe choice shows its pipe; Model Data keeps the pipes' table under the Pipes tab once
the ancestor display is chosen. The insulation graph, opened with Show Origin ticked, draws its axis from zero.
A click on a chosen entry of a list where each click turns one entry (Model Data Control's pipe parameters) turns
that entry alone.

    round_three.py STRAVO LAYOUT EXAMPLES SHOTS [recent] [modeldata] [defaults] [statusbar] [exit] [outputname] [title]
                   [help] [checkvalve] [internal] [ancestors] [insulation] [toggle]
"""

import os
import re
import sys
import time

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility import Listener  # noqa: E402
from menus import ink_runs  # noqa: E402
from person import (Screen, click, click_until_shown, double_click, drag, keys, luminance, settle,  # noqa: E402
                    still_picture, type_text, until_seen)
from session import LIST_MARK  # noqa: E402
from tabs_listened import COMPLAINT, ListenedProgram  # noqa: E402
from views import PAGE_TOP, PRIMARY_WINDOWS, STATUS_BAR, TITLE, Views, run_steps  # noqa: E402

QUESTION = "Corvane Stravo"  # the title of every message box
HELP_TITLE = "Corvane Stravo Help"
HELP = "^" + HELP_TITLE + "$"
# The boxes of General Preferences' status bar, and its OK, from the window's corner.
SHOW_STATUS_BAR = (353, 118)
OBJECT_INFO = (362, 152)
CHECKLIST_INFO = (362, 178)
GENERAL_OK = (469, 550)
# The valve dialog's "Resistance Curve" choice, from the window's corner.
RESISTANCE_CURVE = (44, 343)
# The Output window's "Internal Pipe Results" tab, and the pipe choice's text in the table's top-left cell (left of
# its button), from the main window's corner.
INTERNAL_PIPE_TAB = (143, 406)
PIPE_CHOICE_TEXT = (14, 428, 22, 16)
# The check valve's place in the toolbox, in rows below the tank.
CHECK_VALVE = 4


def inked(screen, box, darkness=110):
    """Whether the box (x, y, width, height) of the screen holds a dark pixel: text or a drawn line."""
    x0, y0, width, height = box
    return any(luminance(screen.pixel(x, y)) < darkness for y in range(y0, y0 + height) for x in range(x0, x0 + width))


def lowest_ink(screen, box, darkness=110):
    """The lowest row of the box (x, y, width, height) that holds a dark pixel; None when none does."""
    x0, y0, width, height = box
    for y in range(y0 + height - 1, y0 - 1, -1):
        if any(luminance(screen.pixel(x, y)) < darkness for x in range(x0, x0 + width)):
            return y
    return None


class RoundThree(Views):
    def exit_by_the_file_menu(self, doing):
        """File > Exit by its access key, a question to save answered No; the program ends."""
        self.file_menu_dropped()
        keys("x")
        until = time.monotonic() + 60
        while self.program.alive() and time.monotonic() < until:
            front = self.program.active()
            if front and front.title == QUESTION:
                keys("alt+n")
            settle(0.3)
        self.check(not self.program.alive(), f"File > Exit ends the program {doing}")
        self.program.wait_ended(timeout=10)

    def file_menu_dropped(self):
        """The File menu, opened by its access key as a person opens it to pick an entry by its number, once it
        stands."""
        self.main.drop_by_key("File", "alt+f")

    def no_message_box(self, doing):
        """Once the program is idle, no message box stands among its windows."""
        self.program.wait_quiet(longest=60)
        boxes = [w for w in self.program.windows() if w.title == QUESTION]
        if boxes:
            self.program.shot("message-" + re.sub(r"\W+", "-", doing)[:30])
        self.check(not boxes, f"no message box {doing}")
        for box in boxes:
            keys("Return")
            self.program.wait_not_active(box, 10)

    def dropped(self, tool_offset, place):
        """The toolbox picture `tool_offset` rows below the Tank in its column, dropped at a point of the workspace."""
        tools = self.toolbox()
        tank_x, tank_y = tools["Tank"]
        side = (tank_y - tools["Pipe tool"][1]) / 2
        point = self.workspace_point(*place)
        before = Screen.take()
        drag(tank_x, int(tank_y + tool_offset * side), *point)
        around = (point[0] - 15, point[1] - 15, 30, 30)
        self.check(until_seen(lambda: Screen.take().changed_box(before, within=around), lambda box: box is not None)
                   is not None, f"the junction dropped at {place} shows there")
        return point

    # -- the steps ------------------------------------------------------------------------------------------------
    def recent_files_at_once(self):
        self.start()
        for path, title in ((self.gas, r"^\*?gas_network\.svx - "), (self.steam, r"^\*?steam_line\.svx - ")):
            self.open_by_the_file_menu(path, title)
            self.answer_messages(title)
        # The second entry is the model opened before the last; opened by it, the other model is the second.
        for shot, title, what in (("file-menu-after-two-opens", r"^\*?gas_network\.svx - ",
                                   "the File menu's second recent file opens the first model, the program running"),
                                  ("file-menu-after-the-recent-open", r"^\*?steam_line\.svx - ",
                                   "after it, the second recent file is the other model")):
            self.file_menu_dropped()
            self.program.shot(shot)
            keys("2")
            self.check(self.answer_messages(title, timeout=60), what)
        self.close()

    def junction_tabs(self):
        """The tab captions of the junctions' part of Model Data (its lower third), read from the picture."""
        x, y, width, height = self.main.window.geometry()
        page = height - PAGE_TOP - STATUS_BAR
        top = y + PAGE_TOP + 2 * page // 3
        screen = still_picture(longest=4.0)
        return ink_runs(screen, top + 5, top + 32, x + 10, x + min(width - 10, 700), gap=10)

    def dropped_junctions_have_their_model_data_tabs(self):
        self.start()
        tank = self.dropped(0, (700, 400))
        valve = self.dropped(3, (400, 400))
        tools = self.toolbox()
        click(*tools["Pipe tool"])
        drag(*valve, *tank)
        settle(0.5)
        self.program.shot("dropped-and-joined")
        self.main.drop_by_key("Window", "alt+w")  # Window > Model Data, by the access keys
        keys("m")
        until = time.monotonic() + 30
        while self.main.front_window(PRIMARY_WINDOWS) != "Model Data":
            if time.monotonic() > until:
                raise AssertionError("Window > Model Data does not bring Model Data to the front")
            settle(0.3)
        self.program.wait_quiet()
        tabs = self.junction_tabs()
        self.program.shot("model-data")
        # Tank, Valve and Transient Data: one caption each.
        self.check(len(tabs) == 3, f"Model Data shows a tab for the tank, the valve and the transient data "
                                   f"({len(tabs)} captions in the junctions' tab row: {tabs})")
        self.close()

    def defaults_reopen_without_a_message(self):
        self.start()
        valve = self.dropped(3, (400, 400))
        self.dropped(7, (700, 400))  # the heat exchanger, left at its defaults
        self.click_an_empty_spot()
        double_click(*valve)
        window = self.dialog("^Valve Specifications$", "on opening the valve")
        self.program.wait_quiet()
        x, y, _, _ = window.geometry()
        click(x + RESISTANCE_CURVE[0], y + RESISTANCE_CURVE[1])
        self.program.wait_quiet()
        self.program.shot("resistance-curve-chosen")
        keys("alt+o")
        self.program.wait_no_window("^Valve Specifications$", doing="after OK in the valve dialog")
        path = os.path.join(self.folder, "defaults_left.svx")
        self.save_as(path)
        self.check(os.path.exists(path), "the model is saved")
        self.close()
        self.start(path)
        self.program.wait_window(r"^\*?defaults_left\.svx - ", timeout=60, doing="with the saved model")
        self.no_message_box("when the model saved at its defaults is opened again")
        self.program.shot("reopened")
        self.close()

    def general_preferences(self):
        self.check(self.main.choose("Options", "General Preferences..."), "Options > General Preferences... is there")
        window = self.program.wait_active(r"^General Preferences$", timeout=20, doing="for General Preferences")
        self.program.wait_quiet()
        return window

    def click_show_status_bar(self, x, y):
        click(x + SHOW_STATUS_BAR[0], y + SHOW_STATUS_BAR[1])
        self.program.wait_quiet()

    def general_preferences_ok(self, x, y, doing):
        click(x + GENERAL_OK[0], y + GENERAL_OK[1])
        self.program.wait_no_window(r"^General Preferences$", doing=doing)

    def ticked(self, window, box):
        """A ticked box is filled with the theme's blue; an unticked one is white with a grey frame."""
        x, y, _, _ = window.geometry()
        screen = Screen.take()
        blue = sum(1 for dx in range(-6, 7) for dy in range(-6, 7)
                   if (lambda r, g, b: b - r > 100 and b > 200)(*screen.pixel(x + box[0] + dx, y + box[1] + dy)))
        return blue >= 40

    def status_bar_comes_back_whole(self):
        self.start()
        before = self.picture("status-bar-at-the-start")[1]
        window = self.general_preferences()
        x, y, _, _ = window.geometry()
        self.check(all(self.ticked(window, b) for b in (SHOW_STATUS_BAR, OBJECT_INFO, CHECKLIST_INFO)),
                   "General Preferences opens with the status bar and its two boxes ticked")
        self.click_show_status_bar(x, y)
        self.check(not self.ticked(window, OBJECT_INFO) and not self.ticked(window, CHECKLIST_INFO),
                   "unticking Show Status Bar unticks its two boxes")
        self.click_show_status_bar(x, y)
        self.program.shot("status-bar-ticked-again")
        self.check(self.ticked(window, OBJECT_INFO) and self.ticked(window, CHECKLIST_INFO),
                   "ticking Show Status Bar again ticks its two boxes again")
        self.general_preferences_ok(x, y, "after OK in General Preferences")
        after = self.picture("status-bar-after-ok")[1]
        self.same(after, before, "the status bar after Show Status Bar unticked and ticked again is as it was")

        # Unticked and saved: opened again the window ticks both boxes with the bar.
        window = self.general_preferences()
        self.click_show_status_bar(x, y)
        self.general_preferences_ok(x, y, "after OK with the status bar hidden")
        window = self.general_preferences()
        self.click_show_status_bar(x, y)
        self.program.shot("status-bar-ticked-after-hidden")
        self.check(self.ticked(window, OBJECT_INFO) and self.ticked(window, CHECKLIST_INFO),
                   "the status bar hidden when the window opened comes back with its two boxes ticked")
        self.general_preferences_ok(x, y, "after OK with the status bar shown again")
        self.same(self.picture("status-bar-shown-again")[1], before, "the status bar shown again is as it was")
        self.close()

    def exit_leaves_no_complaint(self):
        listener = Listener(self.program.home)
        listener.start()
        plain = self.program
        listened = ListenedProgram(self.args.stravo, self.args.shots, listener)
        listened.home = plain.home
        self.program = listened
        try:
            self.start(self.steam)
            self.program.wait_window(r"^\*?steam_line\.svx - ", timeout=90, doing="with the steam line")
            if self.run_the_model():
                for name in ("Model Data", "Graph Results", "Visual Report", "Workspace"):
                    self.check(self.main.choose("Window", name), f"Window > {name} is there")
                    self.program.wait_quiet()
            self.program.wait_active(TITLE, doing="before File > Exit")
            first = len(self.program.stderr_lines)
            self.exit_by_the_file_menu("with the primary windows shown and a screen reader's client listening")
            complaints = [line.rstrip() for line in self.program.stderr_lines[first:] if COMPLAINT.search(line)]
            self.check(not complaints, f"File > Exit writes no toolkit complaint ({len(complaints)}: {complaints[:1]})")
        finally:
            self.program.kill()
            listener.stop()
            self.program = plain

    def output_named_over_the_proposed_name(self):
        """Save Output As proposes the model's name; a person types another name with its own extension over it
        (the proposal stands selected) and presses Enter: the file has the name typed, nothing added."""
        self.start(self.steam)
        self.program.wait_window(r"^\*?steam_line\.svx - ", timeout=90, doing="with the steam line")
        if not self.run_the_model():
            return
        self.check(self.main.choose("File", "Save Output As..."), "File > Save Output As... is there")
        self.program.wait_active(r"^Save Output As$", timeout=20, doing="for Save Output As")
        self.program.wait_quiet()
        type_text("window_si_out.txt")
        self.program.shot("output-name-typed-over")
        keys("Return")

        def written():
            return [os.path.join(top, name) for top, _, names in os.walk(self.program.home)
                    for name in names if name.startswith("window_si_out.txt")]
        saved = self.program.wait_for(written, "the output file", "after Save Output As", timeout=60)
        self.check([os.path.basename(path) for path in saved] == ["window_si_out.txt"],
                   f"the output is saved under the name typed over the proposed one ({saved})")
        self.close()

    def title_marks_a_change(self):
        """The title marks a model changed since its file, from the first change until it is saved."""
        self.start()
        self.program.wait_window(r"^Untitled - Corvane Stravo$", timeout=30, doing="at the start")
        self.dropped(0, (700, 400))
        self.program.wait_window(r"^\*Untitled - Corvane Stravo$", timeout=20, doing="after a tank is dropped")
        self.program.shot("title-marked")
        path = os.path.join(self.folder, "marked.svx")
        self.save_as(path)
        self.program.wait_window(r"^marked\.svx - Corvane Stravo$", timeout=20, doing="after Save As")
        self.dropped(0, (400, 400))
        self.program.wait_window(r"^\*marked\.svx - Corvane Stravo$", timeout=20, doing="after a change of the saved model")
        self.saved_by_keys(path, r"^marked\.svx - Corvane Stravo$", "saving the change with Ctrl+S")
        self.program.shot("title-unmarked-after-save")
        self.close()

    def help_read_by_a_screen_reader(self):
        """F1 with a screen reader's client on the accessibility bus: the help window's page is read through it, as
        the other windows' texts are."""
        listener = Listener(self.program.home)
        listener.start()
        plain = self.program
        listened = ListenedProgram(self.args.stravo, self.args.shots, listener)
        listened.home = plain.home
        self.program = listened
        try:
            self.start()
            keys("F1")
            self.dialog(HELP, "for the help after F1")
            self.program.wait_quiet()
            self.program.shot("help-read-aloud")
            # A heading and a line of the page further down, as the screen reader reads them.
            lines = until_seen(lambda: listener.read(HELP_TITLE),
                               lambda read: any("Starting the program" in line for line in read), timeout=20)
            self.check(any("Starting the program" in line for line in lines),
                       f"the help's page is read through the accessibility bus ({len(lines)} lines: {lines[:3]})")
            keys("Escape")
            self.program.wait_no_window(HELP, doing="after Escape in the help")
            self.close()
        finally:
            self.program.kill()
            listener.stop()
            self.program = plain

    def check_valve_page_above_its_buttons(self):
        """The check valve's dialog as it opens: nothing of its page stands below its closing buttons (the multiplier
        table's unit caption and its key of optional columns stood there), and its curve tabs show their row."""
        self.start()
        valve = self.dropped(CHECK_VALVE, (500, 400))
        self.click_an_empty_spot()
        double_click(*valve)
        window = self.dialog("^Check Valve Specifications$", "on opening the check valve")
        self.program.wait_quiet()
        x, y, width, height = window.geometry()
        screen = still_picture(longest=4.0)
        self.program.shot("check-valve")
        # The lowest text at the left (Jump...) stands on the row of the closing buttons at the right (OK, Cancel).
        left = lowest_ink(screen, (x + 10, y + height // 2, width // 2, height // 2 - 3))
        right = lowest_ink(screen, (x + width - 320, y + height // 2, 310, height // 2 - 3))
        self.check(left is not None and right is not None and left <= right + 2,
                   f"nothing of the check valve's page stands below its closing buttons (the lowest text at the "
                   f"left at row {left}, of the buttons at {right})")
        keys("Escape")
        self.program.wait_no_window("^Check Valve Specifications$", doing="after Escape in the check valve")
        self.close()

    def internal_pipe_choice_shows_its_pipe(self):
        """After a run, the Output's Internal Pipe Results name the pipe they show in their pipe choice."""
        self.start(self.steam)
        self.program.wait_window(r"^\*?steam_line\.svx - ", timeout=90, doing="with the steam line")
        if not self.run_the_model():
            return
        x, y, _, _ = self.main.window.geometry()
        tab = (x + INTERNAL_PIPE_TAB[0], y + INTERNAL_PIPE_TAB[1])
        # The tab is clicked once the Output stands drawn; it shows its table a moment later.
        self.program.wait_quiet()
        still_picture(longest=4.0)
        for _ in range(3):
            if click_until_shown(*tab, within=(x, tab[1] + 20, 600, 120)):
                break
        self.program.wait_quiet()
        box = (x + PIPE_CHOICE_TEXT[0], y + PIPE_CHOICE_TEXT[1], PIPE_CHOICE_TEXT[2], PIPE_CHOICE_TEXT[3])
        shown = until_seen(lambda: inked(still_picture(longest=4.0), box), bool, timeout=10)
        self.program.shot("internal-pipe-results")
        self.check(shown, "the Internal Pipe Results' pipe choice shows the pipe chosen (pipe 1)")
        self.close()

    def ancestors_keep_the_pipes_table(self):
        """Model Data with the ancestor display chosen in Model Data Control: the Pipes tab still shows the pipes'
        table across its page, not the detail list of the third tab."""
        self.start(self.gas)
        self.program.wait_window(r"^\*?gas_network\.svx - ", timeout=90, doing="with the gas network")
        self.bring_forward("Model Data")
        self.program.wait_quiet()
        self.main.drop_by_key("View", "alt+v")
        keys("r")
        self.dialog(r"^Model Data Control", "for Model Data Control")
        self.program.wait_quiet()
        keys("alt+n")  # All Ancestors of Current Scenario
        self.program.wait_quiet()
        keys("alt+o")
        self.program.wait_no_window(r"^Model Data Control", doing="after OK in Model Data Control")
        self.program.wait_quiet()
        x, y, width, height = self.main.window.geometry()
        page = height - PAGE_TOP - STATUS_BAR
        top = y + PAGE_TOP + page // 3
        # The table's columns reach far right of where the detail list's lines end.
        box = (x + 700, top + 70, min(width - 710, 500), page // 3 - 90)
        shown = until_seen(lambda: inked(still_picture(longest=4.0), box), bool, timeout=10)
        self.program.shot("model-data-ancestors")
        self.check(shown, "the Pipes tab shows the pipes' table after the ancestor display is chosen")
        self.close()

    def insulation_graph_from_the_origin(self):
        """The insulation graph opens with Show Origin ticked, its curve drawn over an axis from zero: unticked, the
        axis closes in on the curve and the picture changes (it did not: the axis stood fitted to the curve while
        the box said otherwise)."""
        self.start()
        self.check(self.main.choose("Database", "Insulation Database..."), "Database > Insulation Database... is there")
        self.dialog("^Insulation Database$", "for the insulation database")
        self.program.wait_quiet()
        keys("alt+i")  # the list of insulations, its first chosen
        self.program.wait_quiet()
        keys("Down")
        self.program.wait_quiet()
        keys("alt+g")
        window = self.dialog("^Graph Parameter$", "for the insulation's graph")
        self.program.wait_quiet()
        x, y, width, height = window.geometry()
        graph = (x + 10, y + 90, width - 20, height - 150)
        ticked = still_picture(longest=4.0)
        self.program.shot("insulation-graph-from-the-origin")
        keys("alt+s")  # Show Origin unticked
        self.program.wait_quiet()
        changed = until_seen(lambda: Screen.take().changed_box(ticked, within=graph), lambda box: box is not None,
                             timeout=10)
        self.program.shot("insulation-graph-fitted")
        self.check(changed is not None and changed[3] > 50,
                   f"the insulation graph opened with Show Origin ticked draws its axis from zero: unticked, the "
                   f"curve's picture changes ({changed})")
        keys("Escape")
        self.program.wait_no_window("^Graph Parameter$", doing="after Escape in the graph")
        self.program.wait_active("^Insulation Database$", doing="after the graph")
        keys("alt+l")  # Close
        self.program.wait_no_window("^Insulation Database$", doing="after Close in the insulation database")
        self.close()

    def click_turns_the_entry_clicked(self):
        """Model Data Control's pipe parameters, the first few chosen: a click on the third of them unchooses it and
        leaves the first chosen (the toolkit, clicked on a chosen entry, named the list's first changed entry, and
        the first parameter was unchosen instead)."""
        self.start(self.gas)
        self.program.wait_window(r"^\*?gas_network\.svx - ", timeout=90, doing="with the gas network")
        self.program.wait_quiet()
        self.main.drop_by_key("View", "alt+v")
        keys("r")
        window = self.dialog(r"^Model Data Control", "for Model Data Control")
        self.program.wait_quiet()
        x, y, width, height = window.geometry()
        column = x + width // 6  # inside the pipe parameters' list, the dialog's left half
        screen = still_picture(longest=4.0)
        marked = [r for r in range(y + 60, y + height - 100) if screen.pixel(column, r) == LIST_MARK]
        self.check(bool(marked), "Model Data Control opens with pipe parameters chosen")
        if not marked:
            self.close()
            return
        top = bottom = marked[0]
        while bottom + 1 in marked:
            bottom += 1
        # The chosen entries at the top of the list make one band: Name, Pipe Defined, Length and three more.
        first, third = top + 3, top + (bottom - top) * 5 // 12
        click(column, third)
        seen = until_seen(lambda: Screen.take().pixel(column, third), lambda colour: colour != LIST_MARK, timeout=10)
        screen = still_picture()
        self.program.shot("toggled-entry")
        self.check(seen != LIST_MARK and screen.pixel(column, first) == LIST_MARK,
                   "a click on the third chosen pipe parameter unchooses it and leaves the first chosen "
                   f"(clicked at {third}: {screen.pixel(column, third)}, first at {first}: "
                   f"{screen.pixel(column, first)})")
        keys("Escape")
        self.program.wait_no_window(r"^Model Data Control", doing="after Escape in Model Data Control")
        self.close()

    def session(self):
        for step in self.args.steps:
            self.copy_the_examples()
            STEPS[step](self)


STEPS = {"recent": RoundThree.recent_files_at_once,
         "modeldata": RoundThree.dropped_junctions_have_their_model_data_tabs,
         "defaults": RoundThree.defaults_reopen_without_a_message,
         "statusbar": RoundThree.status_bar_comes_back_whole,
         "exit": RoundThree.exit_leaves_no_complaint,
         "outputname": RoundThree.output_named_over_the_proposed_name,
         "title": RoundThree.title_marks_a_change,
         "help": RoundThree.help_read_by_a_screen_reader,
         "checkvalve": RoundThree.check_valve_page_above_its_buttons,
         "internal": RoundThree.internal_pipe_choice_shows_its_pipe,
         "ancestors": RoundThree.ancestors_keep_the_pipes_table,
         "insulation": RoundThree.insulation_graph_from_the_origin,
         "toggle": RoundThree.click_turns_the_entry_clicked}


def main():
    return run_steps(__doc__, STEPS, RoundThree, "round_three.py", "The round three session passed")


if __name__ == "__main__":
    sys.exit(main())
