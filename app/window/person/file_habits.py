#!/usr/bin/env python3
"""Files as a person on this desktop handles them, from outside: the built program started as a process with a home
folder of its own, driven only by the mouse and keys, and checked only through the screen and the files it writes.

An open that fails (a text file named like a model, a model cut short) leaves the model that was open as it was:
its title, its picture and its status bar. File > Exit asks nothing when nothing was edited: at the start, after a
cancelled file dialog and after a run with the Workspace brought to the front again. A plain name typed in a save dialog gets the extension of the
dialog's filter (Save As, Create Adobe PDF, Export As Picture). A model whose name ends in a blank is offered by the
File menu's list of recent files under that name, and opened by it. A model opened with its results shows the
Output in front with the Output's commands in the File menu. The open dialog's filters match extensions whatever
their case, and All Files lists every file, one without a dot too.

    file_habits.py STRAVO LAYOUT EXAMPLES SHOTS [open] [exit] [names] [recent] [output] [filters]
"""

import os
import shutil
import sys
import time

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from person import (Timeout, click, keys, luminance, settle, still_picture, type_text,  # noqa: E402
                    until_seen, whole_pdf)
from views import PRIMARY_WINDOWS, TITLE, Views, run_steps  # noqa: E402

# The Workspace's tab, from the main window's corner.
WORKSPACE_TAB = (57, 82)
QUESTION = "Corvane Stravo"  # the title of every message box, the question to save changes among them


class FileHabits(Views):
    def __init__(self, args):
        super().__init__(args)
        self.cut = os.path.join(self.folder, "cut_short.svx")
        with open(os.path.join(self.folder, "gas_network.svx"), encoding="latin-1", newline="") as model:
            text = model.read()
        # Past the preferences, into the scenarios: the reader fails where its data stop.
        with open(self.cut, "w", encoding="latin-1", newline="") as model:
            model.write(text[:text.find("[SCENARIO MANAGER]") + 400])

    def ends_without_a_question(self, doing):
        """File > Exit: the program ends, and no box asks first (a question is answered No so that it ends)."""
        self.check(self.main.choose("File", "Exit"), "File > Exit is there")
        asked = False
        until = time.monotonic() + 30
        while self.program.alive() and time.monotonic() < until:
            front = self.program.active()
            if front and front.title == QUESTION:
                asked = True
                self.program.shot("asked-at-exit")
                keys("alt+n")
            settle(0.3)
        self.check(not asked, f"File > Exit asks nothing {doing}")
        self.check(not self.program.alive(), f"File > Exit ends the program {doing}")
        self.program.wait_ended(timeout=5)

    def front_soon(self, window, timeout=10):
        """Which primary window the tab row shows in front, read until it is `window` or `timeout` seconds have gone:
        on a loaded machine the page a click brings forward is drawn a while after the click."""
        until = time.monotonic() + timeout
        while True:
            settle(0.5)
            front = self.main.front_window(PRIMARY_WINDOWS)
            if front == window or time.monotonic() > until:
                return front

    def default_answer(self, front):
        """The page set-up's Apply, the picture options' OK, every other window's default button."""
        self.program.shot("default-answer")
        if front and front.title == "Export Graphic":
            self.ok(front)
        else:
            keys("alt+a" if front and front.title == "Page Setup" else "Return")

    def defaults_until_the_main_window(self, doing, then=(), timeout=30):
        """The default answer of each window that comes in front, those titled `then` first and in that order (each
        is waited for: between the save dialog and the next the main window can stand in front for seconds on a
        loaded machine), until the main window is in front again."""
        for title in then:
            self.default_answer(self.program.wait_active(f"^{title}$", timeout=60, doing=doing))
        until = time.monotonic() + timeout
        while time.monotonic() < until:
            settle(0.8)
            front = self.program.active()
            if front and front.title.endswith(" - Corvane Stravo"):
                return
            self.default_answer(front)
        raise AssertionError(f"the main window is not in front again {doing}")

    def name_by_a_file_entry(self, key, title, name, then=()):
        """The File menu's entry of that access key, the name typed in its save dialog, and the default answer of each
        window that comes after it (`then`: the titles of those that must come)."""
        keys("alt+f")
        settle(0.8)
        keys(key)
        dialog = self.program.wait_active(f"^{title}$", timeout=20, doing=f"for the save dialog of {title}")
        self.program.name_in_file_dialog(dialog, os.path.join(self.folder, name), f"for {title}")
        self.defaults_until_the_main_window(f"after naming the file of {title}", then)

    # -- the steps ------------------------------------------------------------------------------------------------
    def a_failed_open_keeps_the_model(self):
        self.start(self.gas)
        self.program.wait_window(r"^\*?gas_network\.svx - ", timeout=60, doing="with the gas network")
        before = self.picture("gas-before")
        for path, what in ((self.broken, "a text file named like a model"), (self.cut, "a model cut short")):
            self.open_by_the_file_menu(path, None)
            self.program.wait_active(r"^Corvane Stravo$", timeout=30, doing=f"for the box that says {what} is no model")
            self.program.shot("why-" + os.path.basename(path))
            keys("Return")
            self.check(self.answer_messages(r"^\*?gas_network\.svx - "),
                       f"after opening {what} the gas network is still the open model")
            self.same_pictures(self.picture("after-" + os.path.basename(path), until=lambda p: p == before), before,
                               f"after opening {what} the gas network is drawn as before")
        self.ends_without_a_question("after the failed opens of an unchanged model")

    def exit_asks_only_after_a_change(self):
        self.start()
        self.ends_without_a_question("at the start")
        self.start()
        keys("alt+f")  # File > Load Background Picture..., by the access keys, and Cancel
        settle(0.8)
        keys("l")
        self.program.wait_active(r"^Load Picture$", timeout=20, doing="for the picture's open dialog")
        settle(0.5)
        keys("Escape")
        self.program.wait_active(TITLE, doing="after the cancelled picture dialog")
        self.ends_without_a_question("after a cancelled Load Background Picture")
        self.start(self.gas)
        self.program.wait_window(r"^\*?gas_network\.svx - ", timeout=60, doing="with the gas network")
        if self.run_the_model():
            x, y, _, _ = self.main.window.geometry()
            # A click while the output is still being laid out may go unheard: the person waits for the window to
            # stand still and clicks again.
            for _ in range(4):
                still_picture(longest=5.0)
                click(x + WORKSPACE_TAB[0], y + WORKSPACE_TAB[1])
                front = self.front_soon("Workspace")
                if front == "Workspace":
                    break
            self.program.shot("workspace-after-the-run")
            self.check(front == "Workspace", f"a click on its tab brings the Workspace to the front (in front: {front})")
            self.ends_without_a_question("after a run and the Workspace brought to the front")

    def plain_names_get_the_filters_extension(self):
        self.start()
        self.check(self.main.choose("File", "Save As..."), "File > Save As... is there")
        try:
            self.name_in_the_save_dialog(os.path.join(self.folder, "three_pipe"), "for File > Save As",
                                         written=os.path.join(self.folder, "three_pipe.svx"))
        except Timeout as error:
            self.check(False, f"Save As three_pipe writes three_pipe.svx (the folder holds "
                              f"{sorted(os.listdir(self.folder))}): {error}")
        self.close()

        self.start(self.gas)
        self.program.wait_window(r"^\*?gas_network\.svx - ", timeout=60, doing="with the gas network")
        # The page set-up of the document comes next: its default answer.
        self.name_by_a_file_entry("d", "Create Adobe PDF", "x", then=["Page Setup"])
        try:
            self.program.wait_file_written(os.path.join(self.folder, "x.pdf"), None, "after Create Adobe PDF x",
                                           holds=whole_pdf)
        except Timeout as error:
            self.check(False, f"Create Adobe PDF x writes x.pdf (the folder holds {sorted(os.listdir(self.folder))}): "
                              f"{error}")

        # The picture's options come next: their default answers.
        self.name_by_a_file_entry("c", "Export As Picture", "pic", then=["Export Graphic"])

        def pictures_written():
            return [name for _, _, names in os.walk(self.program.home) for name in names if name.startswith("pic")]
        # The picture is drawn and written after its options window closes, which takes a while on a busy machine
        # (over 30 s beside four other window sessions and two builds).
        until = time.monotonic() + 90
        while not pictures_written() and time.monotonic() < until:
            settle(0.3)
        settle(0.5)
        written = pictures_written()
        self.check(written == ["pic.svg"],
                   f"Export As Picture pic writes pic.svg and no other file (written: {written})")
        self.close()

    def recent_names_keep_their_blanks(self):
        blank = os.path.join(self.folder, "m.svx ")
        shutil.copy(self.gas, blank)
        self.start(blank)
        self.program.wait_window(r"^\*?m\.svx  - ", timeout=60, doing="with a model whose name ends in a blank")
        self.close()
        settings = [os.path.join(top, name) for top, _, names in os.walk(self.program.home) for name in names
                    if "[Last Files]" in open(os.path.join(top, name), encoding="latin-1").read()]
        lines = [line.rstrip("\r\n") for p in settings for line in open(p, encoding="latin-1")]
        self.check(f"1={blank}" in lines, f"the list of recent files keeps the blank ({[l for l in lines if l.startswith('1=')]})")
        self.start()
        keys("alt+f")
        settle(0.8)
        self.program.shot("file-menu-with-the-recent-model")
        keys("1")
        self.check(self.answer_messages(r"^\*?m\.svx  - ", timeout=60),
                   "the File menu's first recent file opens the model whose name ends in a blank")
        self.close()

    def output_commands_with_the_output_in_front(self):
        self.start(self.steam)
        self.program.wait_window(r"^\*?steam_line\.svx - ", timeout=60, doing="with the steam line")
        if not self.run_the_model():
            return
        self.saved_by_keys(self.steam, r"^\*?steam_line\.svx - ", "saving the steam line with its results")
        self.close()
        self.start(self.steam)
        self.program.wait_window(r"^\*?steam_line\.svx - ", timeout=60, doing="with the steam line and its results")
        front = until_seen(lambda: self.main.front_window(PRIMARY_WINDOWS), lambda name: name == "Output")
        self.program.shot("opened-with-results")
        self.check(front == "Output", f"the model opens with the Output in front (in front: {front})")
        keys("alt+f")  # File > Save Output As..., by the access keys
        settle(0.8)
        self.program.shot("file-menu-with-the-output-in-front")
        keys("u")
        try:
            self.program.wait_active(r"^Save Output As$", timeout=10, doing="for Save Output As")
            offered = True
        except Timeout:
            offered = False
        self.check(offered, "File offers Save Output As... with the Output in front")
        # Cancelled once it is drawn, as a person sees it first: the toolkit's file chooser, closed while it is still
        # setting itself up, complains of its own list gone.
        still_picture(longest=5.0)
        keys("Escape")
        self.program.wait_active(TITLE, doing="after File > Save Output As...")
        self.close()

    def listed_lines(self, dialog, doing, wanted=None):
        """The lines of text in the open dialog's list of files (its head counted), read from the picture once the
        list shows `wanted` of them (a folder's list is filled a while after the folder is chosen), or as it
        stands once it stands still when none is named or that never comes."""
        x, y, width, height = dialog.geometry()

        def lines_shown():
            # The chooser fills the list from threads of the program's own: it has once the program is quiet.
            self.program.wait_quiet()
            screen = still_picture(longest=4.0)
            lines, inside = 0, False
            for row in range(y + 60, y + height - 120):
                inked = any(luminance(screen.pixel(column, row)) < 140 for column in range(x + 170, x + width // 2, 2))
                if inked and not inside:
                    lines += 1
                inside = inked
            return lines
        lines = until_seen(lines_shown, lambda n: wanted is None or n == wanted)
        self.program.shot(doing)
        return lines

    def go_to_folder(self, folder):
        keys("ctrl+l")
        settle(0.5)
        type_text(folder + "/")
        settle(1.5)
        keys("Delete")  # what the name box proposed
        keys("Return")

    def filters_list_every_file_they_name(self):
        empty, models = os.path.join(self.folder, "empty"), os.path.join(self.folder, "listed")
        os.makedirs(empty)
        os.makedirs(models)
        for name in ("UPPER.SVX", "lower.svx"):
            shutil.copy(self.steam, os.path.join(models, name))
        for name in ("noext", "other.txt"):
            with open(os.path.join(models, name), "w") as file:
                file.write("no model\n")
        self.start()
        keys("ctrl+o")
        dialog = self.program.wait_active(r"(?i)open", timeout=20, doing="for the open dialog")
        settle(0.5)
        self.go_to_folder(empty)
        head = self.listed_lines(dialog, "an-empty-folder")
        self.go_to_folder(models)
        model_files = self.listed_lines(dialog, "model-files", head + 2) - head
        self.check(model_files == 2, f"Corvane Stravo (*.svx) lists UPPER.SVX and lower.svx ({model_files} files listed)")
        x, y, width, height = dialog.geometry()
        click(x + width - 90, y + height - 58)  # the list of filters, at the bottom right above the buttons
        settle(0.8)
        keys("Down", "Down", "Down", "Return")  # the last filter, after the superfiles' and the sibling's
        every_file = self.listed_lines(dialog, "all-files", head + 4) - head
        self.check(every_file == 4, f"All (*.*) lists the four files, one without a dot ({every_file} listed)")
        keys("Escape")
        self.program.wait_active(TITLE, doing="after the open dialog")
        self.close()

    def session(self):
        for step in self.args.steps:
            self.copy_the_examples()
            STEPS[step](self)


STEPS = {"open": FileHabits.a_failed_open_keeps_the_model,
         "exit": FileHabits.exit_asks_only_after_a_change,
         "names": FileHabits.plain_names_get_the_filters_extension,
         "recent": FileHabits.recent_names_keep_their_blanks,
         "output": FileHabits.output_commands_with_the_output_in_front,
         "filters": FileHabits.filters_list_every_file_they_name}


def main():
    return run_steps(__doc__, STEPS, FileHabits, "file_habits.py", "The file habits session passed")


if __name__ == "__main__":
    sys.exit(main())
