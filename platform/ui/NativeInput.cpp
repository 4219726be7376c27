// Input from real widgets, applied through the user() steps.
#include "platform/ui/NativeInput.h"

#include "platform/ui/CommandBar.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

#include <algorithm>
#include <vector>

namespace platform::ui::NativeInput {

namespace {

// The controls whose widgets' steps are being applied, innermost last: a handler may move the focus or show a
// dialog whose widgets feed steps of their own before the outer one returns.
std::vector<const Control*>& echoing() {
    static std::vector<const Control*> controls;
    return controls;
}

template <class Step>
bool apply(const Control& control, Step step) {
    echoing().push_back(&control);
    struct Pop {
        ~Pop() { echoing().pop_back(); }
    } pop;
    try {
        step();
    } catch (const UserActionError&) {
        // The widget offered what the control no longer takes (it was disabled or emptied by a handler).
        return false;
    }
    return true;
}

}  // namespace

bool typed(Control& control, char character) {
    return apply(control, [&] { control.userCharacter(character); });
}

bool keyPressed(Control& control, int keyCode, int shift) {
    return apply(control, [&] { control.userKey(keyCode, shift); });
}

bool edited(TextBox& box, const std::string& text) {
    if (box.locked()) return false;
    return apply(box, [&] {
        box.requireUsable("paste into");
        if (box.text() == text) return;
        box.selectAll();
        box.setSelText(text);
    });
}

bool selected(TextBox& box, int start, int length) {
    return apply(box, [&] {
        box.setSelStart(start);
        box.setSelLength(length);
    });
}

bool selected(ComboBox& combo, int start, int length) {
    return apply(combo, [&] {
        combo.setSelStart(start);
        combo.setSelLength(length);
    });
}

bool chosen(ListControl& list, int index) {
    if (auto* box = dynamic_cast<ListBox*>(&list)) return apply(list, [&] { box->user().choose(index); });
    if (auto* combo = dynamic_cast<ComboBox*>(&list)) return apply(list, [&] { combo->user().choose(index); });
    return false;
}

bool scrolled(RangeControl& range, int value) {
    return apply(range, [&] { range.user().dragTo(value); });
}

bool clicked(Control& control) {
    return apply(control, [&] { control.userClick(); });
}

bool doubleClicked(Control& control) {
    return apply(control, [&] { control.userDoubleClick(); });
}

bool clickCompleted(Control& control) {
    return apply(control, [&] { control.raise(Event::Click); });
}

bool doubleClickCompleted(Control& control) {
    return apply(control, [&] {
        control.requireUsable("double-click");
        EventArgs args;
        args.index = control.index();
        args.button = vbLeftButton;
        control.raise(Event::DblClick, args);
    });
}

namespace {

bool mouse(Control& control, Event event, int button, int shift, float x, float y) {
    return apply(control, [&] {
        // The mouse stays with the control it was pressed on until it is let go: a control that its own press hid
        // (a pipe's handle) still gets the drag's moves and its release.
        if (event == Event::MouseDown) control.requireUsable("press the mouse on");
        EventArgs args;
        args.index = control.index();
        args.button = button;
        args.shift = shift;
        args.x = x;
        args.y = y;
        control.raise(event, args);
    });
}

}  // namespace

bool pressed(Control& control, int button, int shift, float x, float y) {
    return mouse(control, Event::MouseDown, button, shift, x, y);
}

bool moved(Control& control, int button, int shift, float x, float y) {
    return mouse(control, Event::MouseMove, button, shift, x, y);
}

bool released(Control& control, int button, int shift, float x, float y) {
    return mouse(control, Event::MouseUp, button, shift, x, y);
}

bool wheeled(Control& control, int notches, int shift, float x, float y) {
    if (notches == 0) return false;
    return apply(control, [&] {
        control.requireUsable("turn the wheel over");
        EventArgs args;
        args.index = control.index();
        args.item = notches;
        args.shift = shift;
        args.x = x;
        args.y = y;
        control.raise(Event::Scroll, args);
    });
}

bool dropped(Control& source, Control& target, float x, float y) {
    return apply(target, [&] { source.user().dragTo(target, x, y); });
}

bool focused(Control& control) {
    return apply(control, [&] { control.user().focus(); });
}

bool toolChosen(CommandBar& bar, int toolId) {
    return apply(bar, [&] { bar.user().click(toolId); });
}

bool closeBox(Form& form) {
    bool closed = false;
    apply(form, [&] { closed = form.user().close(); });
    return closed;
}

void resized(Form& form, int widthTwips, int heightTwips) {
    apply(form, [&] { form.user().resize(widthTwips, heightTwips); });
}

bool performed(Control& control, const std::function<void()>& step) { return NativeInput::apply(control, step); }

bool isEcho(const Control& control) {
    const auto& controls = echoing();
    return std::find(controls.begin(), controls.end(), &control) != controls.end();
}

}  // namespace platform::ui::NativeInput
