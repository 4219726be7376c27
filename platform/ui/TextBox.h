// Text boxes and labels.
#pragma once

#include "platform/ui/Buttons.h"

#include <string>

namespace platform::ui {

class TextBoxUser;

class TextBox : public Control {
public:
    TextBox(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "TextBox"; }

    const std::string& text() const { return text_; }
    // Raises Change when the text changes; the caret goes to the end. MaxLength limits typing only.
    void setText(std::string text);
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    std::string selText() const;
    void setSelStart(int start);
    void setSelLength(int length);
    // Selects the whole text, as the program does on a refused entry.
    void selectAll();
    // Replaces the selection (a person's typing or paste), raising Change.
    void setSelText(const std::string& text);
    // True when the caret stands at the selection's start (Shift with Home or Left selected backwards).
    bool caretAtStart() const { return caretAtStart_; }

    // Locked is the read-only state: the box keeps the focus and its text but refuses typing.
    bool locked() const { return locked_; }
    void setLocked(bool on);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool on) { multiLine_ = on; }
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length; }

    TextBoxUser user();
    void characterAction(char character) override;
    void keyAction(int keyCode, int shift) override;

private:
    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
    bool caretAtStart_ = false;
    bool locked_ = false;
    bool multiLine_ = false;
    int maxLength_ = 0;
};

class TextBoxUser : public ControlUser {
public:
    explicit TextBoxUser(TextBox& box) : ControlUser(box), box_(box) {}
    // Clicks into the box, selects its whole text and types over it, key by key.
    void type(const std::string& text);
    // Types at the caret, keeping the text that is there.
    void typeMore(const std::string& text);
    // Selects the whole text and deletes it.
    void clear();

private:
    TextBox& box_;
};

enum Alignment : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

class Label : public CaptionedControl {
public:
    Label(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "Label"; }
    bool canHoldFocus() const override { return false; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) { wordWrap_ = on; notify("WordWrap"); }
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on) { autoSize_ = on; notify("AutoSize"); }
    int alignment() const { return alignment_; }
    void setAlignment(int alignment) { alignment_ = alignment; notify("Alignment"); }

private:
    bool wordWrap_ = false;
    bool autoSize_ = false;
    int alignment_ = vbLeftJustify;
};

}  // namespace platform::ui
