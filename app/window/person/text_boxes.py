#!/usr/bin/env python3
"""Numbers typed over the old ones as a person selects them, from outside: the built program started on a copy of the
gas network, pipe P1's dialog opened by a double click on the workspace, its Length box triple-clicked and a new
length typed, OK, the model saved with Ctrl+S; opened again, the box clicked, Ctrl+A and another length typed. The
saved model keeps each length typed, never the old digits with the new ones after them. The same in the supply
tank's dialog: its pressure triple-clicked, its temperature selected with Ctrl+A.

    text_boxes.py STRAVO LAYOUT MODEL SHOTS
"""

import os
import re
import shutil
import sys

# The tests write nothing beside their sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from person import Screen, arguments, click, double_click, file_stamp, keys, outcome, run, settle, type_text  # noqa: E402
from session import REQUIRED, Session  # noqa: E402

MAIN = r"^\*?gas_network\.svx - "
PIPE = r"^Pipe Specifications$"
TANK = r"^Tank Specifications$"
# On the workspace as the gas network opens, from the main window's corner: pipe P1 between the supply tank and the
# booster, and the supply tank.
PIPE_1 = (300, 599)
SUPPLY_TANK = (242, 599)


def triple_click(x, y):
    run("xdotool", "mousemove", str(x), str(y), "click", "--repeat", "3", "--delay", "80", "1")
    settle()


def boxes_to_fill(window, below=100):
    """The boxes of a dialog in the colour of a box that must be filled, below its top rows (the junction or pipe
    numbers), top to bottom: (x, y, width, height). A box's text parts the colour's runs of its rows but leaves most
    of each row in the colour: a box is the rows, one after the other, that hold much of it across the same columns."""
    x0, y0, width, height = window.geometry()
    screen = Screen.take()
    boxes = []
    for y in range(y0 + below, y0 + height):
        xs = [x for x in range(x0, x0 + width) if screen.pixel(x, y) == REQUIRED]
        if len(xs) < 40:
            continue
        left, right = xs[0], xs[-1] + 1
        box = next((b for b in boxes if y - b[3] == 1 and b[0] < right and left < b[1]), None)
        if box:
            box[0], box[1], box[3] = min(box[0], left), max(box[1], right), y
        else:
            boxes.append([left, right, y, y])
    return [(left, top, right - left, bottom - top + 1) for left, right, top, bottom in boxes]


def centre(box):
    return box[0] + box[2] // 2, box[1] + box[3] // 2


class TextBoxes(Session):
    def saved_model(self, doing):
        """Ctrl+S on the workspace, and the model file's text once it is written."""
        before = file_stamp(self.path)
        keys("ctrl+s")
        return self.program.wait_file_written(self.path, before, f"after Ctrl+S {doing}")

    def record(self, text, section, number):
        """The fields of the numbered pipe's or junction's line of the base scenario."""
        part = re.search(r"(?ms)^\[" + section + r" -- SCENARIO #1[^\]]*\]\s*$(.*?)^\[", text)
        for line in (part.group(1) if part else "").splitlines():
            fields = line.split(",")
            if section == "PIPES" and fields[0] == str(number) or section == "JUNCTIONS" and fields[1:2] == [str(number)]:
                return fields
        return []

    def open_dialog(self, place, title, doing):
        self.click_an_empty_spot()
        x, y, _, _ = self.main.window.geometry()
        double_click(x + place[0], y + place[1])
        return self.dialog(title, doing)

    def pipe_length_typed(self, select, length, how):
        """`how` names the way the old length is selected, in the checks and the screenshots' names."""
        name = re.sub(r"\W+", "-", how.lower())
        window = self.open_dialog(PIPE_1, PIPE, f"of pipe P1, {how}")
        boxes = boxes_to_fill(window)
        if not self.check(len(boxes) == 1, f"the pipe dialog's Length box, {how} (found {boxes})"):
            keys("Escape")
            return
        select(*centre(boxes[0]))
        settle(0.3)
        self.program.shot(f"pipe-length-selected-{name}")
        type_text(length)
        settle(0.3)
        self.program.shot(f"pipe-length-typed-{name}")
        self.ok(window)
        self.program.wait_active(MAIN, doing=f"after OK in the dialog of pipe P1, {how}")
        fields = self.record(self.saved_model(f"after the length typed, {how}"), "PIPES", 1)
        kept = fields[6] if len(fields) > 6 else None
        self.check(kept == length, f"the saved model keeps pipe P1's length typed {how}, {length} meters (kept {kept})")

    def tank_conditions_typed(self):
        window = self.open_dialog(SUPPLY_TANK, TANK, "of the supply tank")
        boxes = boxes_to_fill(window)
        # Pressure, temperature and the fluid's list, top to bottom.
        if not self.check(len(boxes) >= 2, f"the tank dialog's pressure and temperature boxes (found {boxes})"):
            keys("Escape")
            return
        triple_click(*centre(boxes[0]))
        type_text("21")
        click(*centre(boxes[1]))
        keys("ctrl+a")
        type_text("16")
        settle(0.3)
        self.program.shot("tank-conditions-typed")
        keys("alt+o")
        self.program.wait_active(MAIN, doing="after OK in the dialog of the supply tank")
        line = ",".join(self.record(self.saved_model("after the tank's conditions typed"), "JUNCTIONS", 1))
        conditions = re.search(r",([^,]*),barG,0,None,([^,]*),deg\. C,", line)
        kept = conditions.groups() if conditions else None
        self.check(kept == ("21", "16"), f"the saved model keeps the supply tank's 21 barG and 16 deg. C typed (kept {kept})")

    def session(self):
        self.path = os.path.join(self.folder, "gas_network.svx")
        shutil.copy(self.args.model, self.path)
        self.start(self.path)
        self.program.wait_window(MAIN, timeout=60, doing="with the gas network")
        self.program.wait_active(MAIN, doing="with the gas network")
        settle(0.5)
        self.program.shot("opened")
        self.pipe_length_typed(triple_click, "600", "over a triple click")

        def click_and_select_all(x, y):
            click(x, y)
            keys("ctrl+a")

        self.pipe_length_typed(click_and_select_all, "700", "over Ctrl+A")
        self.pipe_length_typed(double_click, "800", "over a double click")
        self.tank_conditions_typed()
        status = self.close()
        self.check(status == 0, f"the program ends with 0 when closed (ended with {status})")


def main():
    args = arguments(__doc__, ("stravo", "layout", "model"), "person-text-boxes")
    session = TextBoxes(args)
    return outcome(session, session.session, "The session passed")


if __name__ == "__main__":
    sys.exit(main())
