// Buttons, check boxes and option groups.
#include "platform/ui/Buttons.h"

#include "platform/ui/Form.h"

#include <cctype>

namespace platform::ui {

// Turns setter calls, clicks and key presses into state changes on captioned controls. The setters
// store the new value first and then notify, so whoever is told reads the new state. Check boxes
// and option buttons route user clicks through userPress and then through the same setValue that
// code calls. The form holds one default and one cancel button, and the button setters keep that
// record in step with their own flags.
void CaptionedControl::setCaption(const std::string& caption) {
    if (captionText_ == caption) return;
    captionText_ = caption;
    notify("Caption");
}

void CaptionedControl::setCaption(std::string&& caption) {
    if (captionText_ == caption) return;
    captionText_ = std::move(caption);
    notify("Caption");
}

char CaptionedControl::accessKey() const { return accessKeyOf(captionText_); }

CommandButton::CommandButton(Form* form, std::string name, int index) : CaptionedControl(form, std::move(name), index) {}

// The form refers to its default and cancel buttons, so it is told to drop this one before the
// object is gone.
CommandButton::~CommandButton() {
    if (form()) {
        form()->setDefaultButton(this, false);
        form()->setCancelButton(this, false);
    }
}

void CommandButton::setDefault(bool on) {
    default_ = on;
    if (form()) {
        // The former default button must be found and cleared before the form is told of the new
        // one.
        if (on && form()->defaultButton() && form()->defaultButton() != this)
            form()->defaultButton()->default_ = false;
        form()->setDefaultButton(this, on);
    }
    notify("Default");
}

void CommandButton::setCancel(bool on) {
    cancel_ = on;
    if (form()) {
        if (on && form()->cancelButton() && form()->cancelButton() != this) form()->cancelButton()->cancel_ = false;
        form()->setCancelButton(this, on);
    }
    notify("Cancel");
}

void CommandButton::setPicture(std::string key) {
    picture_ = std::move(key);
    notify("Picture");
}

void CommandButton::press() {
    if (!isEffectivelyEnabled() || !isEffectivelyVisible()) return;
    raise(Event::Click);
}

void CommandButton::keyAction(int keyCode, int) {
    if (keyCode == vbKeyReturn || keyCode == vbKeySpace) press();
}

CheckBox::CheckBox(Form* form, std::string name, int index) : CaptionedControl(form, std::move(name), index) {}

// Setting the present value raises nothing, so a Click handler that sets it again does not loop.
void CheckBox::setValue(int value) {
    if (value_ == value) return;
    value_ = value;
    notify("Value");
    raise(Event::Click);
}

void CheckBox::userClick(int button, float x, float y) {
    userPress(button, x, y);
    // A grayed box becomes checked, since only vbChecked leads to vbUnchecked; a user's click
    // never yields vbGrayed.
    if (button == vbLeftButton) setValue(value_ == vbChecked ? vbUnchecked : vbChecked);
}

void CheckBox::keyAction(int keyCode, int) {
    if (keyCode == vbKeySpace) setValue(value_ == vbChecked ? vbUnchecked : vbChecked);
}

OptionButton::OptionButton(Form* form, std::string name, int index) : CaptionedControl(form, std::move(name), index) {}

void OptionButton::setValue(bool on) {
    if (value_ == on) return;
    if (on && form()) {
        for (Control* c : form()->controls()) {
            auto* other = dynamic_cast<OptionButton*>(c);
            // The others go off before this one goes on, so no observer sees two on.
            if (other && other != this && other->container() == container() && other->value_) {
                other->value_ = false;
                other->notify("Value");
            }
        }
    }
    value_ = on;
    notify("Value");
    if (on) raise(Event::Click);
}

void OptionButton::userClick(int button, float x, float y) {
    userPress(button, x, y);
    if (button == vbLeftButton) setValue(true);
}

}  // namespace platform::ui
