// The pop-up window: text printed at positions, and the user leaving it.
#include "ui/common/PopupDisplayForm.h"

#include "foundation/controls/DialogShell.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowSystem.h"

using namespace platform::ui;

// Shows printed text as labels at a running print position, and hides the window when the user
// clicks it or moves away. Print records each piece and gives it a label, while Cls starts over.
// The leaving events share one handler, which clears the owner's flag, if an owner is linked,
// before hiding.
PopupDisplayForm::PopupDisplayForm() : Form("PopupDisplayForm") {
    platform::ui::setBorderless(*this, true);
    LBL_Printed[0].setVisible(false);
    on(Event::Click, [this](EventArgs&) { leaveWindow(); });
    on(Event::LostFocus, [this](EventArgs&) { leaveWindow(); });
    on(Event::Deactivate, [this](EventArgs&) { leaveWindow(); });
    on(Event::MouseUp, [this](EventArgs& e) { Form_MouseUp(e); });
    on(Event::Unload, [](EventArgs& e) {
        if (!e.cancel) DialogShell::BringMainWindowToFront();
    });
}

void PopupDisplayForm::Cls() {
    // Labels are hidden, not unloaded, so that Print can use them again.
    for (int index : LBL_Printed.indexes())
        if (index > 0) LBL_Printed[index].setVisible(false);
    printed_.clear();
    currentX_ = 0;
    currentY_ = 0;
}

void PopupDisplayForm::Print(const std::string& text, bool newLine) {
    if (!text.empty()) {
        printed_.push_back({currentX_, currentY_, text, font()});
        // Counted after the push, so the first piece gets label 1 and the pattern at 0 stays
        // unused.
        const int index = static_cast<int>(printed_.size());
        Label& label = LBL_Printed.exists(index) ? LBL_Printed[index] : LBL_Printed.load(index);
        label.setFont(font());
        label.setCaption(text);
        label.Move(currentX_, currentY_, TextWidth(text), TextHeight(text));
        label.setVisible(true);
    }
    if (newLine) {
        currentX_ = 0;
        // An empty line has no height of its own and advances by that of "A".
        currentY_ += TextHeight(text.empty() ? std::string("A") : text);
    } else {
        currentX_ += TextWidth(text);
    }
}

int PopupDisplayForm::TextWidth(const std::string& text) const { return screen().textWidth(text, font()); }

int PopupDisplayForm::TextHeight(const std::string& text) const { return screen().textHeight(text, font()); }

void PopupDisplayForm::leaveWindow() {
    if (PopupDisplayOwner* owner = Link<PopupDisplayOwner>::get()) owner->ClearPopupFlag();
    // If another leaving event follows, the window is already hidden and only the flag is cleared
    // again.
    if (visible()) Hide();
}

void PopupDisplayForm::Form_MouseUp(EventArgs& e) {
    if (PopupDisplayOwner* owner = Link<PopupDisplayOwner>::get()) owner->ClearPopupFlag();
    // Any button clears the flag, but only the right one hides here.
    if (e.button == vbRightButton && visible()) Hide();
}
