#!/usr/bin/env python3
"""A new user's session with the built program, from outside: started as a process with a home folder of its own,
driven only by the mouse and keys through the display server, and checked only through what a person sees (window
titles, the screen) and the files it writes. Two tanks and a branch are dropped from the toolbox as soon as the
window stands and joined by three pipes, the fluid is chosen, their data typed in their dialogs, the model run and
named in the save dialog the run asks for, each primary window reached through the Window menu, the output printed
to a PDF file, the model saved, the program closed and started again on the saved file. The tank dialogs are filled
from the keyboard alone: Alt and a caption's underlined letter to reach a field and press OK, Tab into the unit
lists, and keys typed there (a digit a unit list ignores, a letter that picks the unit).

    session.py STRAVO LAYOUT SHOTS
"""

import os
import re
import subprocess
import sys
import time

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menus import align, caption_width, ink_runs  # noqa: E402
from person import (MainWindow, Program, Screen, Timeout, arguments, boxes_of_colour, click,  # noqa: E402
                    click_until_shown, double_click, drag, file_stamp, keys, outcome, past_the_tip, pdf_ink, pdf_text,
                    read_text, run, settle, still_picture, type_text, until_seen, white_boxes, whole_pdf)

REQUIRED = (0, 255, 255)  # the colour a dialog gives a box that must be filled
LIST_MARK = (53, 132, 228)  # the theme's mark of a list's chosen line
FORM_POINTS = 8  # the size of the text in the program's forms


def marked_line(screen, within):
    """The first and last row of the line a list marks as chosen inside `within`: the rows the mark's colour fills
    across, the caption's rows between them taken in."""
    x0, y0, width, height = within
    rows = [y for y in range(y0, y0 + height)
            if sum(1 for x in range(x0, x0 + width, 4) if screen.pixel(x, y) == LIST_MARK) * 4 >= width * 3 // 5]
    if not rows:
        return None
    last = rows[0]
    for y in rows[1:]:
        if y - last > 14:
            break
        last = y
    return rows[0], last + 1


def curve_colour(rgb):
    r, g, b = rgb
    return b > 90 and r < 60 and g < 60


class Session:
    def __init__(self, args):
        self.args = args
        self.program = Program(args.stravo, args.shots)
        self.folder = os.path.join(self.program.home, "models")
        os.makedirs(self.folder)
        self.failures = []

    def check(self, holds, what):
        if not holds:
            self.failures.append(what)
            print("FAILED: " + what, file=sys.stderr)
        return holds

    # -- places on the screen -------------------------------------------------------------------------------------
    def workspace_point(self, x, y):
        """A point of the workspace, in pixels from the main window's corner."""
        wx, wy, _, _ = self.main.window.geometry()
        return wx + x, wy + y

    def toolbox(self):
        """The toolbox's Branch and Tank, the first row of junction pictures, and the pipe tool, two rows above the
        Tank in the right-hand column: found in the picture by the water of the Tank's vessel, the one blue-green
        at the left of the workspace. The toolbox is two columns of square buttons from the window's left edge."""
        wx, wy, _, height = self.main.window.geometry()
        screen = Screen.take()

        def water(colour):  # blue-green, not the blue of a tool bar picture or the text mark
            r, g, b = colour
            return g > r + 30 and b > r + 30 and g > 120 and abs(g - b) < 30

        top = next((y for y in range(wy + 60, wy + height - 40)
                    if any(water(screen.pixel(x, y)) for x in range(wx + 2, wx + 90))), None)
        if top is None:
            raise AssertionError("no junction pictures in the toolbox")
        rows = [[x for x in range(wx + 2, wx + 90) if water(screen.pixel(x, y))] for y in range(top, top + 10)]
        run = max(rows, key=len)
        tank_x = (run[0] + run[-1]) // 2
        side = (tank_x - wx) / 1.5
        centre = top + 4
        return {"Branch": (int(wx + side / 2), centre), "Tank": (tank_x, centre),
                "Pipe tool": (tank_x, int(centre - 2 * side))}

    def dialog(self, title, doing):
        window = self.program.wait_active(title, timeout=20, doing=doing)
        settle(0.3)
        return window

    def press_button_of(self, window, from_right, from_bottom=30):
        """A button of the row at the bottom right of a dialog (OK, Cancel, Help), by its distance from the corner."""
        x, y, width, height = window.geometry()
        click(x + width - from_right, y + height - from_bottom)

    def ok(self, window):
        self.press_button_of(window, 212)

    def required_boxes(self, window, below=100):
        x, y, width, height = window.geometry()
        return [b for b in boxes_of_colour(Screen.take(), (x, y, width, height), REQUIRED) if b[1] > y + below]

    def type_over(self, text):
        """The text of the field with the focus replaced by what the keys type."""
        keys("End", "shift+Home")
        type_text(text)

    # -- the steps ------------------------------------------------------------------------------------------------
    def start(self, *arguments):
        self.program.start(*arguments)
        window = self.program.wait_window(r"Corvane Stravo$", timeout=90, doing="at the start")
        self.main = MainWindow(self.program, window, self.args.layout)
        past_the_tip(self.program)

    def choose_the_fluid(self):
        self.check(self.main.choose("Analysis", "System Properties..."), "Analysis > System Properties... is there")
        window = self.dialog("^System Properties$", "for the fluid")
        x, y, width, height = window.geometry()
        # The chemical library's list, its first fluid (methane), Add to Model, OK.
        self.check(click_until_shown(x + 177, y + 91, (x, y, width, height)), "the chemical library's list shows")
        window = self.dialog("^System Properties$", "with the chemical library's list")
        x, y, width, height = window.geometry()
        click(x + 58, y + 142)
        self.check(click_until_shown(x + 81, y + 293, (x, y, width, height)), "the dialog answers Add to Model")
        self.program.shot("fluid-chosen")
        self.ok(window)
        # With junctions on the workspace the dialog asks whether they all take the new fluid: No, each tank's
        # dialog chooses its own.
        until = time.monotonic() + 20
        while time.monotonic() < until:
            self.program.assert_alive("after System Properties")
            front = self.program.active()
            if front and front.title == "Corvane Stravo":
                self.program.shot("fluid-question")
                keys("alt+n")
            elif front and front.title.endswith(" - Corvane Stravo"):
                break
            settle(0.2)
        self.program.wait_active(r" - Corvane Stravo$", doing="after System Properties")

    def draw_the_network(self):
        tools = self.toolbox()
        self.places = {1: self.workspace_point(300, 300), 2: self.workspace_point(900, 300),
                       3: self.workspace_point(600, 600)}
        for junction, tool in ((1, "Tank"), (2, "Tank"), (3, "Branch")):
            before = Screen.take()
            drag(*tools[tool], *self.places[junction])
            px, py = self.places[junction]
            shown = until_seen(lambda: Screen.take().changed_box(before, within=(px - 15, py - 15, 30, 30)),
                               lambda box: box is not None)
            self.check(shown is not None, f"a {tool} dropped at {self.places[junction]} shows there")
        self.program.shot("junctions-dropped")
        for a, b in ((1, 3), (3, 2), (1, 2)):
            click(*tools["Pipe tool"])
            drag(*self.places[a], *self.places[b])
        self.program.shot("pipes-drawn")

    def click_an_empty_spot(self):
        click(*self.workspace_point(1300, 850))

    def enter_tank(self, junction, pressure, temperature):
        self.click_an_empty_spot()
        double_click(*self.places[junction])
        window = self.dialog("^Tank Specifications$", f"of tank {junction}")
        # The boxes to fill: pressure, temperature and fluid.
        boxes = self.required_boxes(window)
        if not self.check(len(boxes) >= 3, f"the tank dialog's boxes to fill (found {boxes})"):
            keys("Escape")
            return
        keys("alt+r")  # Pressu&re:
        self.type_over(pressure)
        keys("Tab")  # the pressure's unit list: a digit there is no part of a unit
        type_text("7")
        keys("alt+u")  # Temperat&ure:
        self.type_over(temperature)
        keys("Tab")  # the temperature's unit list
        type_text("7")
        # The fluid from the tank's list of the model's fluids: its arrow, then its first entry.
        fluid = boxes[2]
        self.check(click_until_shown(fluid[0] + fluid[2] + 15, fluid[1] + fluid[3] // 2,
                                     (fluid[0], fluid[1] + fluid[3], fluid[2] + 30, 60), least=(20, 12)),
                   f"the list of fluids drops below the box of tank {junction}")
        click(fluid[0] + 30, fluid[1] + 34)
        self.program.shot(f"tank-{junction}")
        self.program.assert_alive(f"typing into the dialog of tank {junction}")
        keys("alt+o")
        self.program.wait_active(r"Corvane Stravo$", doing=f"after OK in the dialog of tank {junction}")

    def enter_pipe(self, number, a, b, length, diameter, roughness, diameter_unit="i"):
        """`diameter_unit` is the letter typed into the diameter's unit list: "i" keeps inches, "c" picks cm."""
        self.click_an_empty_spot()
        (x1, y1), (x2, y2) = self.places[a], self.places[b]
        double_click(x1 + (x2 - x1) // 3, y1 + (y2 - y1) // 3)
        window = self.dialog("^Pipe Specifications$", f"of pipe {number}")
        x, y, width, _ = window.geometry()
        boxes = self.required_boxes(window)
        # The inner diameter's box in the left-hand column, the roughness's and the length's in the middle one.
        left = [b for b in boxes if b[0] < x + width * 0.3]
        middle = sorted((b for b in boxes if b[0] >= x + width * 0.3), key=lambda b: b[1])
        if not self.check(left and len(middle) >= 2, f"the pipe dialog's boxes to fill (found {boxes})"):
            keys("Escape")
            return
        for box, text, unit in ((left[0], diameter, diameter_unit), (middle[0], roughness, "i"), (middle[-1], length, "f")):
            click(box[0] + box[2] // 2, box[1] + box[3] // 2)
            self.type_over(text)
            keys("Tab")  # the value's unit list
            type_text("7" + unit)  # the digit is ignored; the letter picks the unit
        self.program.shot(f"pipe-{number}")
        self.program.assert_alive(f"typing into the dialog of pipe {number}")
        self.ok(window)
        self.program.wait_active(r"Corvane Stravo$", doing=f"after OK in the dialog of pipe {number}")

    def save_as(self, path):
        """The model saved by File > Save As... under `path`: the file's text once written; '' when the entry is
        not there."""
        if not self.check(self.main.choose("File", "Save As..."), "File > Save As... is there"):
            return ""
        return self.name_in_the_save_dialog(path, "for File > Save As")

    def name_in_the_save_dialog(self, path, doing, written=None):
        """`path` named in the save dialog in front; the text of the file written (`written`, where the program
        adds to the name) once the program has written it anew."""
        written = written or path
        before = file_stamp(written)
        dialog = self.program.wait_active(r"(?i)save", timeout=20, doing=doing)
        self.program.name_in_file_dialog(dialog, path, doing)
        text = self.program.wait_file_written(written, before, f"after the save dialog {doing}")
        self.program.wait_active(r"Corvane Stravo$", timeout=20, doing="after the save dialog")
        return text

    def saved_by_keys(self, path, title, doing, key="ctrl+s", answer="Return"):
        """The model saved by a key (Ctrl+S): its file's text once written anew, with each message box that comes
        meanwhile or after it (a question whether to keep the results, a note) answered by `answer`, until the
        main window named `title` stands in front again."""
        before = file_stamp(path)
        keys(key)
        text = self.program.wait_file_written(path, before, doing, answer=lambda _: keys(answer))
        self.in_front(title, doing, answer)
        return text

    def in_front(self, title, doing, answer="Return", timeout=30):
        """The window named `title` in front with the program gone quiet (nothing more is coming of what the
        step asked), each message box that comes before it answered by the key."""
        pattern = re.compile(title)

        def front():
            window = self.program.active()
            if not window or not pattern.search(window.title):
                return None
            self.program.wait_quiet()
            now = self.program.active()
            return window if now and now.id == window.id else None
        return self.program.wait_for(front, f"'{title}' in front", doing, timeout, answer=lambda _: keys(answer))

    def output_text_saved(self, name):
        """The Output as File > Save Output As... writes it, into the models' folder under `name`; '' when it
        writes none."""
        path = os.path.join(self.folder, name)
        if not self.check(self.main.choose("File", "Save Output As..."), "File > Save Output As... is there"):
            return ""
        return self.name_in_the_save_dialog(path, "for Save Output As")

    def batch(self, text, name):
        """The output text of a batch run of a model's text in a folder of its own; '' when it writes none."""
        self.batch_runs = getattr(self, "batch_runs", 0) + 1
        folder = os.path.join(self.program.home, f"batch-{self.batch_runs}")
        os.makedirs(folder)
        with open(os.path.join(folder, name + ".svx"), "w", encoding="latin-1") as file:
            file.write(text)
        subprocess.run([self.program.executable, "--batch", name + ".svx"], cwd=folder,
                       env=self.program.environment(), capture_output=True, timeout=300)
        path = os.path.join(folder, name + "_1.dat")
        return open(path, encoding="latin-1").read() if os.path.exists(path) else ""

    def close(self):
        """The main window's close box (Alt+F4 to the window manager), answering a question to save with No."""
        keys("alt+F4")
        until = time.monotonic() + 30
        while self.program.alive() and time.monotonic() < until:
            front = self.program.active()
            if front and front.title == "Corvane Stravo":
                self.program.shot("question-at-close")
                keys("alt+n")
            time.sleep(0.3)
        return self.program.wait_ended(timeout=5)

    def windows_by_the_window_menu(self):
        """Each primary window brought to the front by the Window menu: the picture changes each time."""
        for name in ("Model Data", "Output", "Graph Results", "Visual Report", "Workspace"):
            before = Screen.take()
            self.check(self.main.choose("Window", name), f"Window > {name} is there")
            changed = until_seen(lambda: Screen.take().changed_rows(before), bool)
            self.program.shot("window-" + name.replace(" ", "-"))
            self.check(changed, f"Window > {name} changes what the main window shows")

    def print_to_pdf(self, pdf, what):
        """File > Print Preview/Special..., its Print Preview..., Send To PDF File, Print, Print All Pages, and the
        file named in the save dialog. The PDF file's text is returned."""
        self.check(self.main.choose("File", "Print Preview/Special..."), "File > Print Preview/Special... is there")
        special = self.dialog(r"^Print Preview/Special$", f"to print the {what}")
        x, y, _, _ = special.geometry()
        click(x + 401, y + 97)  # Print Preview..., at the top right beside Print
        preview = self.program.wait_window(r"Print Preview$", timeout=30, doing=f"for the print preview of the {what}")
        # Its buttons take clicks once it is drawn.
        still_picture(longest=5.0)
        self.program.shot(f"print-preview-{what}")
        x, y, _, _ = preview.geometry()
        click(x + 1164, y + 24)  # Send To: PDF File, its round button
        # Print, which offers its choice of pages below it.
        self.check(click_until_shown(x + 31, y + 18, (x, y + 26, 300, 40), least=(40, 12)),
                   "Print offers its choice of pages")
        click(x + 111, y + 34)  # Print All Pages
        before = file_stamp(pdf)
        dialog = self.program.wait_active(r"PDF", timeout=20, doing="for the PDF file's name")
        self.program.name_in_file_dialog(dialog, pdf, f"for the print of the {what}")
        self.program.wait_file_written(pdf, before, f"for the print of the {what}", holds=whole_pdf)
        text = pdf_text(pdf)
        click(x + 300, y + 18)  # Close
        self.program.wait_no_window(r"Print Preview$", doing="after Close in the print preview")
        # The dialog may stand again after its preview, whenever it comes back: Cancel.
        def main_in_front():
            front = self.program.active()
            if front and front.title == "Print Preview/Special":
                self.press_button_of(front, 130, 21)
                self.program.wait_not_active(front, 5.0)
                return None
            return front if front and front.title.endswith("Corvane Stravo") else None
        self.program.wait_for(main_in_front, "the main window in front", "after Print Preview/Special", timeout=30)
        return text

    def run_the_model(self):
        """Analysis > Run Model..., and Enter in the run's window once the run has converged: its default button,
        View Output..., shows the output, with no question whether to cancel the finished run."""
        self.check(self.main.choose("Analysis", "Run Model..."), "Analysis > Run Model... is there")
        run = self.program.wait_window(r"Converged|Checklist", timeout=120, doing="for the run to converge")
        self.program.shot("run")
        if not self.check(run.title == "Converged", f"the run converges ({run.title} stands instead)"):
            return False
        self.program.wait_active(r"^Converged$", doing="for the converged run's window in front")
        # Enter once the window has done with its showing (its default button given the focus): a key pressed
        # before goes nowhere.
        self.program.wait_quiet()
        before = Screen.take()
        keys("Return")
        try:
            self.program.wait_no_window(r"^Converged$", timeout=60, doing="after Enter in the converged run's window")
        except Timeout:
            self.program.shot("enter-after-converged")
            self.check(False, f"Enter in the converged run's window shows the output (in front: {self.program.active()})")
            return False
        shown = until_seen(lambda: Screen.take().changed_rows(before), bool)
        self.program.shot("output")
        self.check(shown, "View Output... shows the output")
        return True

    def graph_the_pressure_profile(self):
        """View > Select Graph Data..., its Profile Along a Flow Path: pipes 1 and 2 (tank 1 through the branch to
        tank 2) and Pressure Static, the thirteenth of the graph parameters, reached by the arrow keys from the
        first; Show. Graph Results comes to the front with the profile's curve drawn. The dialog shows the tabs the
        model has use for, so the tab and the lists are found in its picture."""
        if not self.check(self.main.choose("View", "Select Graph Data..."), "View > Select Graph Data... is there"):
            return
        window = self.dialog("^Select Graph Data$", "to graph the pressure profile")
        x, y, width, height = window.geometry()
        # The dialog's pages are laid out after it comes to the front: its picture is read once it stands still.
        screen = still_picture(longest=4.0)
        self.program.shot("select-graph-data")
        tabs = ink_runs(screen, y + 18, y + 32, x + 10, x + width * 3 // 4, gap=12)
        captions = ["Compressor/Fan Curve vs. System Curve", "System Curve", "Profile Along a Flow Path",
                    "Selected Solutions"]
        pairs = align([w for _, w in tabs], captions) or []
        profile = [tabs[i] for i, j in enumerate(pairs) if captions[j] == "Profile Along a Flow Path"]
        if not self.check(profile, f"the Profile Along a Flow Path tab is there (the tab row's words: {tabs})"):
            keys("Escape")
            return
        click(profile[0][0] + profile[0][1] // 2, y + 25)
        # The page's lists, left to right: the pipes, the graph parameters, the saved graph sets; read once the
        # program has laid the page out and drawn it (a page half drawn shows boxes of the page before).
        self.program.wait_quiet()
        lists = until_seen(lambda: white_boxes(still_picture(longest=4.0), (x, y + 40, width, height - 40), 100, 60),
                           lambda found: len(found) >= 2)
        if not self.check(len(lists) >= 2, f"the pipes' and the parameters' lists (found {lists})"):
            keys("Escape")
            return
        pipes, parameters = lists[0], lists[1]
        click(pipes[0] + 30, pipes[1] + 10)  # pipe 1, the list's first line
        mark = until_seen(lambda: marked_line(Screen.take(), pipes), lambda found: found is not None, 10)
        line = mark[1] - mark[0] if mark else 19
        run("xdotool", "keydown", "ctrl")
        click(pipes[0] + 30, pipes[1] + 10 + line)  # and pipe 2 with it
        run("xdotool", "keyup", "ctrl")
        click(parameters[0] + 30, parameters[1] + 10)  # the first graph parameter
        keys(*["Down"] * 12)
        # The line chosen is the one the list marks, and its caption is as wide as "Pressure Static".
        wanted = caption_width("Pressure Static", FORM_POINTS)

        def marked_caption():
            screen = Screen.take()
            # The white box ends where the marked line stands at the list's foot.
            mark = marked_line(screen, (parameters[0], parameters[1], parameters[2], parameters[3] + 40))
            return ink_runs(screen, mark[0], mark[1], parameters[0] + 2, parameters[0] + parameters[2] - 8, gap=8,
                            light=True) if mark else []
        caption = until_seen(marked_caption, lambda runs: runs and abs(runs[0][1] - wanted) <= 3, 10)
        self.program.shot("graph-data-chosen")
        self.check(caption and abs(caption[0][1] - wanted) <= 3,
                   f"Pressure Static is the graph parameter chosen (the marked line's caption: {caption})")
        before = self.curve_ink()
        self.press_button_of(window, 211, 21)  # Show
        self.program.wait_active(r"Corvane Stravo$", doing="after Show in Select Graph Data")
        after = until_seen(self.curve_ink, lambda ink: ink > 100 and ink > 4 * before)
        self.program.shot("pressure-profile")
        self.check(after > 100 and after > 4 * before,
                   f"Graph Results shows the profile's curve ({after} pixels of its ink; {before} before)")

    def curve_ink(self):
        """The pixels of the main window's page (below its bars and tabs) in the dark blue of a graph's first curve."""
        wx, wy, width, height = self.main.window.geometry()
        screen = Screen.take()
        return sum(1 for yy in range(wy + 120, wy + height - 30, 2) for xx in range(wx + 2, wx + width - 2, 2)
                   if curve_colour(screen.pixel(xx, yy)))

    def session(self):
        saved = os.path.join(self.folder, "two_tanks.svx")
        self.start()
        self.program.shot("new-model")
        # The first drags come as soon as the window stands, as a person's would.
        self.draw_the_network()
        self.choose_the_fluid()
        self.enter_tank(1, "100", "70")
        self.enter_tank(2, "50", "70")
        # The third pipe's diameter in centimetres: 10.16 cm is 4 inches exactly.
        pipes = [(1, 3, "1500", "3", "i"), (3, 2, "1000", "3", "i"), (1, 2, "2500", "10.16", "c")]
        for number, (a, b, length, diameter, unit) in enumerate(pipes, 1):
            self.enter_pipe(number, a, b, length, diameter, "0.0018", unit)
        self.program.shot("network-entered")
        self.save_as(saved)
        self.check(self.program.wait_window(r"^two_tanks.* - Corvane Stravo$", timeout=10) is not None,
                   "the title names the saved model")
        # The workspace printed to a PDF file: its page shows the network's lines and pictures.
        workspace_pdf = os.path.join(self.folder, "workspace.pdf")
        self.print_to_pdf(workspace_pdf, "workspace")
        self.check(pdf_ink(workspace_pdf) > 0.001, "the workspace's PDF shows the network")
        if self.run_the_model():
            self.graph_the_pressure_profile()
            self.windows_by_the_window_menu()
            self.check(self.main.choose("Window", "Output"), "Window > Output is there")
            text = self.print_to_pdf(os.path.join(self.folder, "output.pdf"), "output")
            self.check("Pipe Output Table" in text, "the output's PDF holds the pipe output table")
        model = read_text(saved) or ""
        # What was typed, as the file keeps it: the three pipes' lengths and the tanks' pressures.
        for typed in ("1500", "1000", "2500", "10.16", "100", "50"):
            self.check(typed in model, f"the saved model holds the typed {typed}")
        # The units as chosen, none joined by the digits typed into their lists.
        for unit in ("psia", "deg. F", "inches", "feet", "cm"):
            self.check(unit in model, f"the saved model holds the unit {unit}")
            self.check(unit + "7" not in model and "7" + unit not in model, f"no digit joined the unit {unit}")
        status = self.close()
        self.check(status == 0, f"the program ends with 0 when closed (ended with {status})")
        self.start(saved)
        self.program.shot("reopened")
        self.check(any(w.title.startswith("two_tanks") for w in self.program.windows()),
                   "the reopened program's title names the model")
        # The network is drawn again where it was: the three junctions' pictures stand at their places.
        screen = Screen.take()
        for junction, (x, y) in self.places.items():
            ink = [screen.pixel(x + dx, y + dy) for dx in range(-4, 5) for dy in range(-4, 5)]
            self.check(any(min(colour) < 160 for colour in ink), f"junction {junction} is drawn again at {(x, y)}")
        self.lock_and_flick(1)
        self.close()

    def lock_and_flick(self, junction):
        """Arrange > Lock Object on one junction, then a press, a quick move and a release with no pause: a locked
        junction stays where it stands."""
        x, y = self.places[junction]
        click(x, y)
        self.check(self.main.choose("Arrange", "Lock Object"), "Arrange > Lock Object is there with a junction selected")
        self.program.shot("locked")
        run("xdotool", "mousemove", str(x), str(y), "mousedown", "1", "mousemove", str(x + 60), str(y + 40),
            "mousemove", str(x + 120), str(y + 80), "mouseup", "1")
        # What the flick did, if anything, is done once the program has gone quiet, and drawn once the picture
        # stands still.
        self.program.wait_quiet()
        screen = still_picture(longest=5.0)
        self.program.shot("locked-flicked")
        ink = [screen.pixel(x + dx, y + dy) for dx in range(-4, 5) for dy in range(-4, 5)]
        self.check(any(min(colour) < 160 for colour in ink), f"the locked junction {junction} still stands at {(x, y)}")
        moved = [screen.pixel(x + 120 + dx, y + 80 + dy) for dx in range(-4, 5) for dy in range(-4, 5)]
        self.check(all(min(colour) >= 160 for colour in moved), f"nothing of junction {junction} went where it was flicked")


def main():
    args = arguments(__doc__, ("stravo", "layout"), "person-session")
    session = Session(args)
    return outcome(session, session.session, "The session passed")


if __name__ == "__main__":
    sys.exit(main())
