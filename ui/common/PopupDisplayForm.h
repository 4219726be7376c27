// The pop-up window: a borderless window in which the workspace prints an object's pop-up text. The text printed
// on it is kept with its position so that what was shown can be read back; each piece stands on the window in a
// label of its own, in the font it was printed in.
#pragma once

#include "platform/Link.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

#include <cstdint>
#include <string>
#include <vector>

// The workspace's pop-up flag, which the window clears when the user leaves it; installed by the workspace
// as Link<PopupDisplayOwner>; without one nothing is cleared.
class PopupDisplayOwner {
public:
    virtual ~PopupDisplayOwner() = default;
    virtual void ClearPopupFlag() = 0;
};

class PopupDisplayForm : public platform::ui::Form {
public:
    PopupDisplayForm();

    struct PrintedText {
        int x = 0;
        int y = 0;
        std::string text;
        platform::ui::Font font;
        bool operator==(const PrintedText&) const = default;
    };
    // Clears the text and returns the print position to the top left.
    void Cls();
    // Prints in the form's font at the print position; with newLine the position moves to the start of the
    // next line, otherwise it stays behind the text.
    void Print(const std::string& text, bool newLine = true);
    int currentX() const { return currentX_; }
    int currentY() const { return currentY_; }
    void setCurrentX(int x) { currentX_ = x; }
    void setCurrentY(int y) { currentY_ = y; }
    // Measured in the form's font, in twips.
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    const std::vector<PrintedText>& printed() const { return printed_; }

    // One label per printed piece, from element 1 on; element 0 is the hidden pattern.
    platform::ui::ControlArray<platform::ui::Label> LBL_Printed{this, "LBL_Printed", {0}};

private:
    void leaveWindow();
    void Form_MouseUp(platform::ui::EventArgs& e);

    std::vector<PrintedText> printed_;
    int currentX_ = 0;
    int currentY_ = 0;
};
