// Command buttons, check boxes and option buttons, and the captioned base they share with labels and frames.
#pragma once

#include "platform/ui/Control.h"

#include <string>

namespace platform::ui {

// A control with a caption; "&" marks the access key ("&&" is a plain ampersand).
class CaptionedControl : public Control {
public:
    using Control::Control;
    const std::string& caption() const { return captionText_; }
    // A caption equal to the present one changes nothing and copies nothing: a redraw sets the same text on
    // thousands of labels.
    void setCaption(const std::string& caption);
    void setCaption(std::string&& caption);
    // The access key's upper-case letter, or 0.
    char accessKey() const;
};

class CommandButton : public CaptionedControl {
public:
    CommandButton(Form* form, std::string name, int index = -1);
    ~CommandButton() override;
    const char* kind() const override { return "CommandButton"; }

    // Enter anywhere on the form presses the default button, Esc the cancel button.
    bool isDefault() const { return default_; }
    void setDefault(bool on);
    bool isCancel() const { return cancel_; }
    void setCancel(bool on);
    // The picture shown on a graphical button, by image key; empty for none.
    const std::string& picture() const { return picture_; }
    void setPicture(std::string key);

    // Raises Click as the keyboard's Enter, Esc or access key does: no focus change.
    void press();
    void keyAction(int keyCode, int shift) override;

private:
    bool default_ = false;
    bool cancel_ = false;
    std::string picture_;
};

enum CheckValue : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CheckBox : public CaptionedControl {
public:
    CheckBox(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "CheckBox"; }
    int value() const { return value_; }
    // Raises Click when the value changes, as a user's click does.
    void setValue(int value);
    void userClick(int button, float x, float y) override;
    void keyAction(int keyCode, int shift) override;

private:
    int value_ = vbUnchecked;
};

// Option buttons in one container form a group: one of them at most is on.
class OptionButton : public CaptionedControl {
public:
    OptionButton(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "OptionButton"; }
    bool value() const { return value_; }
    // Turning a button on turns the others of its group off and raises Click; turning it off raises nothing.
    void setValue(bool on);
    void userClick(int button, float x, float y) override;

private:
    bool value_ = false;
};

}  // namespace platform::ui
