// Text editing as a person does it: selection, typing, Backspace and Delete.
#include "platform/ui/TextBox.h"

#include "platform/ui/Form.h"
#include "platform/ui/TextSelection.h"

#include <algorithm>

namespace platform::ui {

TextBox::TextBox(Form* form, std::string name, int index) : Control(form, std::move(name), index) {
    setBackColor(vbWindowBackground);
    setForeColor(vbWindowText);
}

void TextBox::setText(std::string text) {
    // The program's own text is kept whole: MaxLength and the single line limit only what is typed.
    const bool changed = text != text_;
    text_ = std::move(text);
    selStart_ = static_cast<int>(text_.size());
    selLength_ = 0;
    caretAtStart_ = false;
    if (!changed) return;
    notify("Text");
    raise(Event::Change);
}

std::string TextBox::selText() const {
    return text_.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
}

void TextBox::setSelStart(int start) {
    selStart_ = std::clamp(start, 0, static_cast<int>(text_.size()));
    selLength_ = 0;
    caretAtStart_ = false;
    notify("SelStart");
}

void TextBox::setSelLength(int length) {
    selLength_ = std::clamp(length, 0, static_cast<int>(text_.size()) - selStart_);
    caretAtStart_ = false;
    notify("SelLength");
}

void TextBox::selectAll() {
    selStart_ = 0;
    selLength_ = static_cast<int>(text_.size());
    caretAtStart_ = false;
    notify("SelLength");
}

void TextBox::setSelText(const std::string& text) {
    std::string next = text_;
    next.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), text);
    if (maxLength_ > 0 && static_cast<int>(next.size()) > maxLength_) return;
    const int caret = selStart_ + static_cast<int>(text.size());
    const bool changed = next != text_;
    text_ = std::move(next);
    selStart_ = caret;
    selLength_ = 0;
    caretAtStart_ = false;
    if (!changed) return;
    notify("Text");
    raise(Event::Change);
}

void TextBox::setLocked(bool on) {
    if (locked_ == on) return;
    locked_ = on;
    notify("Locked");
}

void TextBox::characterAction(char character) {
    if (locked_) return;
    if (character == '\b') {
        if (selLength_ == 0 && selStart_ > 0) {
            --selStart_;
            selLength_ = 1;
        }
        setSelText("");
        return;
    }
    if (character == '\r' && !multiLine_) return;
    if (static_cast<unsigned char>(character) < 32 && character != '\r' && character != '\t') return;
    setSelText(character == '\r' ? std::string("\r\n") : std::string(1, character));
}

void TextBox::keyAction(int keyCode, int shift) {
    const int size = static_cast<int>(text_.size());
    switch (keyCode) {
    case vbKeyBack: characterAction('\b'); break;
    case vbKeyDelete:
        if (locked_) break;
        if (selLength_ == 0 && selStart_ < size) selLength_ = 1;
        setSelText("");
        break;
    case vbKeyHome:
    case vbKeyEnd:
    case vbKeyLeft:
    case vbKeyRight: {
        TextSelection selection{selStart_, selLength_, caretAtStart_};
        const bool extend = shift & vbShiftMask;
        selection.move(keyCode, extend, size);
        selStart_ = selection.start;
        selLength_ = selection.length;
        caretAtStart_ = selection.caretAtStart;
        notify(extend ? "SelLength" : "SelStart");
        break;
    }
    case 'A':
        // Ctrl+A selects the whole text, as in every text box of the desktop, so that typing then replaces it.
        if (shift == vbCtrlMask) selectAll();
        break;
    default: break;
    }
}

TextBoxUser TextBox::user() { return TextBoxUser(*this); }

void TextBoxUser::type(const std::string& text) {
    box_.requireUsable("type into");
    if (box_.locked()) throw UserActionError("cannot type into " + box_.name() + ": it is read-only");
    if (!box_.hasFocus()) box_.userClick();
    box_.selectAll();
    if (text.empty()) {
        box_.userKey(vbKeyDelete, 0);
        return;
    }
    for (char c : text) box_.userCharacter(c);
}

void TextBoxUser::typeMore(const std::string& text) {
    box_.requireUsable("type into");
    if (box_.locked()) throw UserActionError("cannot type into " + box_.name() + ": it is read-only");
    if (!box_.hasFocus()) {
        box_.userClick();
        box_.setSelStart(static_cast<int>(box_.text().size()));
    }
    for (char c : text) box_.userCharacter(c);
}

void TextBoxUser::clear() {
    box_.requireUsable("clear");
    if (!box_.hasFocus()) box_.userClick();
    box_.selectAll();
    box_.userKey(vbKeyDelete, 0);
}

Label::Label(Form* form, std::string name, int index) : CaptionedControl(form, std::move(name), index) {}

}  // namespace platform::ui
