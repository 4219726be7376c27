// Input that comes from a real widget: what a person did on screen reaches the headless control through the same
// steps, and so the same events in the same order, as the user() steps of the tests. While a step runs, the
// control's observers can tell that the change is the widget's own echo and leave the widget alone.
#pragma once

#include <functional>
#include <string>

namespace platform::ui {

class Control;
class TextBox;
class ComboBox;
class ListControl;
class RangeControl;
class CommandBar;
class Form;

namespace NativeInput {

// Each step gives false, changing nothing, when the control cannot take it now (disabled, hidden, read-only, no
// such entry): the widget may still have shown it usable for a moment.

// A character typed into the control that holds the focus (KeyDown, KeyPress, the character's action, KeyUp).
bool typed(Control& control, char character);
// A key that is no character (arrows, Delete, Enter, Escape, F-keys), through the form as a person's key goes.
bool keyPressed(Control& control, int keyCode, int shift);
// The widget's whole text replaced at once (a paste, a drop): the selection is replaced, raising Change once.
bool edited(TextBox& box, const std::string& text);
// The selection the widget made itself (a click, a drag, a double or triple click), from `start` over `length`
// characters: the box takes it, as it raises no event for it, so that what is typed next replaces it.
bool selected(TextBox& box, int start, int length);
// The same in the edit part of a combo box.
bool selected(ComboBox& combo, int start, int length);
// An entry chosen in a list or combo box by the mouse.
bool chosen(ListControl& list, int index);
// A scroll bar or slider moved to a value.
bool scrolled(RangeControl& range, int value);
// A click (MouseDown, MouseUp, Click; a check box or option button changes its value as a click does).
bool clicked(Control& control);
bool doubleClicked(Control& control);
// Where the toolkit reports the press and the release itself (a drawing surface), the click and the double click
// that complete them: Click after the release; DblClick in place of the second press.
bool clickCompleted(Control& control);
bool doubleClickCompleted(Control& control);
// The mouse on a control, in the control's own scale.
bool pressed(Control& control, int button, int shift, float x, float y);
bool moved(Control& control, int button, int shift, float x, float y);
bool released(Control& control, int button, int shift, float x, float y);
// The wheel turned by `notches` (positive away from the person) over a picture box, at (x, y) in its scale: Scroll
// on the box, with the notches in `item`.
bool wheeled(Control& control, int notches, int shift, float x, float y);
// A control dragged by the person and let go over the target at (x, y) in the target's scale: DragOver and DragDrop
// on the target, with the dragged control as their source.
bool dropped(Control& source, Control& target, float x, float y);
// The focus put on the control by the person.
bool focused(Control& control);
// A tool of a command bar chosen in a menu or on a tool bar.
bool toolChosen(CommandBar& bar, int toolId);
// The title bar's close box: false when the form kept itself open.
bool closeBox(Form& form);
// The form's window resized by the person, in twips.
void resized(Form& form, int widthTwips, int heightTwips);

// Any other step of the control's user() side that its widget reports (a node clicked, a tab chosen, a cell of a grid
// edited): false when the control refused it.
bool performed(Control& control, const std::function<void()>& step);

// True while a step that came from this control's own widget is being applied.
bool isEcho(const Control& control);

}  // namespace NativeInput

}  // namespace platform::ui
