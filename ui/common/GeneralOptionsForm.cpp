// The options window: layout around its texts, the answers, and the automatic OK.
#include "ui/common/GeneralOptionsForm.h"

#include "foundation/AppGlobals.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "ui/common/LabelLines.h"
#include "foundation/FoundationState.h"

#include <algorithm>

using namespace platform::ui;

namespace {

// The design layout, in twips.
constexpr int kMinimumWidth = 4000;
// Room for an option's round button (or a check box's box) and its gap beside its caption, as a laid-out form gives
// it: the toolkit draws the button wider than the design's 315 twips, which pushed a long caption against the
// window's edge.
constexpr int kOptionButtonRoom = 390;
constexpr int kLeft = 240;
constexpr int kOptionHeight = 255;
constexpr int kCheckWidth = 4335;
constexpr int kButtonWidth = 1095;
constexpr int kButtonHeight = 375;
// Margins in pixels.
constexpr int kMarginPixels = 15;
constexpr int kButtonGapPixels = 8;

// The caption as an auto-sized label shows it: "&" marks an access key and takes no room; "&&" is one "&".
std::string shownText(const std::string& caption) {
    std::string text;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        text += caption[i];
    }
    return text;
}

}  // namespace

GeneralOptionsForm::GeneralOptionsForm() : Form("GeneralOptionsForm", "Options") {
    LBL_GeneralOptions.setWordWrap(true);
    LBL_GeneralOptions.Move(kLeft, 225, kMinimumWidth, 495);
    for (int i = 0; i < kMaxOptions; ++i) {
        OPT_GeneralOptions[i].setCaption("Option " + std::to_string(i + 1));
        OPT_GeneralOptions[i].Move(kLeft, 1000 + i * 300, kMinimumWidth, kOptionHeight);
    }
    CHK_RememberSelection.setCaption("Remember My Selection and Don't Show This Again");
    CHK_RememberSelection.Move(kLeft, 2600, kCheckWidth, kOptionHeight);
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    for (CommandButton* b : {&BTN_OK, &BTN_Cancel, &BTN_Help}) b->Move(0, 3000, kButtonWidth, kButtonHeight);
    LBL_TestWidth.setAutoSize(true);
    LBL_TestWidth.setVisible(false);
    TIM_Timer.setEnabled(false);
    setWidth(kMinimumWidth + kOptionButtonRoom + 2 * kLeft);
    setHeight(4000);

    DialogShell::AttachDialogBehaviour(*this);
    on(Event::KeyDown, [this](EventArgs& e) {
        if (e.keyCode != vbKeyF1) return;
        e.keyCode = 0;
        if (BTN_Help.isEffectivelyVisible() && BTN_Help.isEffectivelyEnabled()) BTN_Help_Click();
    });
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) { Form_Activate(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    TIM_Timer.on(Event::Timer, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });
    OPT_GeneralOptions.on(Event::Click, [this](EventArgs&) { stopTimer(); });
    CHK_RememberSelection.on(Event::Click, [this](EventArgs&) { stopTimer(); });
}

void GeneralOptionsForm::SetShowHelp(bool state) {
    showHelp_ = state;
    BTN_Help.setVisible(state);
}

void GeneralOptionsForm::SetShowCancel(bool state) {
    showCancel_ = state;
    BTN_Cancel.setVisible(state);
}

void GeneralOptionsForm::SetShowRemember(bool state) {
    showRemember_ = state;
    CHK_RememberSelection.setVisible(state);
}

void GeneralOptionsForm::SetShowExplanationLabel(bool state) {
    showExplanationLabel_ = state;
    LBL_GeneralOptions.setVisible(state);
}

void GeneralOptionsForm::SetShowSeparator(bool state) {
    showSeparator_ = state;
    LIN_Separator[0].setVisible(state);
    LIN_Separator[1].setVisible(state);
}

int GeneralOptionsForm::captionWidth(const std::string& caption) {
    LBL_TestWidth.setCaption(caption);
    LBL_TestWidth.setWidth(screen().textWidth(shownText(caption), LBL_TestWidth.font()));
    return LBL_TestWidth.width();
}

void GeneralOptionsForm::ArrangeForm(bool makeFormOnTop) {
    const int px = screen().twipsPerPixelX();
    const int py = screen().twipsPerPixelY();
    const int margin = kMarginPixels * py;
    // The options stand as tall and as far apart as a laid-out form's: at the design's 17 pixels two pixels apart,
    // the toolkit's taller buttons ran into one another.
    const int optionGap = spacing::kGap;
    const int buttonGap = kButtonGapPixels * px;
    const int options = std::clamp<int>(NumOptions, 0, kMaxOptions);

    int w = kMinimumWidth;
    for (int i = 0; i < options; ++i) w = std::max(w, captionWidth(OPT_GeneralOptions[i].caption()));
    w += kOptionButtonRoom;
    int buttons = BTN_OK.width();
    if (showCancel_) buttons += BTN_Cancel.width() + buttonGap;
    if (showHelp_) buttons += BTN_Help.width() + buttonGap;
    w = std::max(w, buttons);
    if (showRemember_) {
        // The box keeps its whole caption in the screen's font, beside the square and its gap.
        const int remember = captionWidth(CHK_RememberSelection.caption()) + kOptionButtonRoom;
        CHK_RememberSelection.setWidth(std::max(CHK_RememberSelection.width(), remember));
        w = std::max(w, CHK_RememberSelection.width());
    }

    // The title bar shows the whole title (in the bold of the window's face, up to a tenth wider) beside the window's
    // icon and its three buttons, each about as wide as the bar is tall, with margins on both sides: a window only as
    // wide as its options cut a long title in the middle (Goal Seek & Control Parameter Adjustment).
    platform::ui::Font titleFont = font();
    titleFont.bold = true;
    const int titleRoom =
        screen().textWidth(caption(), titleFont) * 11 / 10 + 6 * screen().metrics().captionHeightPixels * px;
    w = std::max(w, titleRoom - 2 * OPT_GeneralOptions[0].left());

    // The explanation wraps at its new width and takes the height of its lines.
    LBL_GeneralOptions.setWidth(w);
    const int textHeight = screen().textHeight("A", font());
    LBL_GeneralOptions.setHeight(LabelLines::CountLines(*this, LBL_GeneralOptions) * textHeight);
    for (int i = 0; i < kMaxOptions; ++i) OPT_GeneralOptions[i].setWidth(w);
    setWidth(w + 2 * OPT_GeneralOptions[0].left());

    const int c = width() / 2;
    const int ok = BTN_OK.width();
    if (showCancel_ && showHelp_) {
        BTN_OK.setLeft(c - ok * 3 / 2 - buttonGap);
        BTN_Cancel.setLeft(c - ok / 2);
        BTN_Help.setLeft(c + ok / 2 + buttonGap);
    } else if (showCancel_ || showHelp_) {
        BTN_OK.setLeft(c - ok - buttonGap / 2);
        (showCancel_ ? BTN_Cancel : BTN_Help).setLeft(c + buttonGap / 2);
    } else {
        BTN_OK.setLeft(c - ok / 2);
    }

    int y = margin;
    if (showExplanationLabel_) {
        LBL_GeneralOptions.setTop(y);
        y = margin + LBL_GeneralOptions.height() + margin;
    }
    if (showSeparator_) {
        for (int i = 0; i < 2; ++i) {
            Line& line = LIN_Separator[i];
            line.Move(LBL_GeneralOptions.left(), y + i * py, w, 0);
            line.x1 = LBL_GeneralOptions.left();
            line.x2 = LBL_GeneralOptions.left() + w;
            line.y1 = line.y2 = y + i * py;
            line.changed();
        }
        y += margin;
    }
    for (int i = 0; i < kMaxOptions; ++i) {
        OptionButton& option = OPT_GeneralOptions[i];
        option.setVisible(i < options);
        if (i >= options) continue;
        option.setTop(y);
        option.setHeight(std::max(option.height(), preferredSize(option).height));
        y += option.height() + optionGap;
    }
    y = y - optionGap + margin;
    if (showRemember_) {
        CHK_RememberSelection.setTop(y);
        CHK_RememberSelection.setHeight(
            std::max(CHK_RememberSelection.height(), preferredSize(CHK_RememberSelection).height));
        y += margin + CHK_RememberSelection.height();
    }
    for (CommandButton* b : {&BTN_OK, &BTN_Cancel, &BTN_Help}) b->setTop(y);
    setHeight(y + BTN_OK.height() + margin + screen().metrics().captionHeightPixels * py);
    if (makeFormOnTop) setTopMost(true);
}

void GeneralOptionsForm::SetTimer() {
    TIM_Timer.setInterval(kAutoAnswerMilliseconds);
    TIM_Timer.setEnabled(true);
}

void GeneralOptionsForm::stopTimer() { TIM_Timer.setEnabled(false); }

void GeneralOptionsForm::Form_Load() { CommonControls::CenterFormUpperThird(*this); }

// A batch run has nobody to answer: the window takes the option it was shown with.
void GeneralOptionsForm::Form_Activate() {
    if (FoundationState().BatchMode && visible()) BTN_OK_Click();
}

void GeneralOptionsForm::Form_QueryUnload(EventArgs& e) {
    if (e.mode != vbFormControlMenu) return;
    e.cancel = true;
    BTN_Cancel_Click();
}

void GeneralOptionsForm::BTN_OK_Click() {
    stopTimer();
    for (int i = 0; i < kMaxOptions; ++i) {
        if (OPT_GeneralOptions[i].value()) {
            OptChosen = static_cast<int16_t>(i);
            break;
        }
    }
    RememberChecked = CHK_RememberSelection.value() == vbChecked;
    Hide();
}

void GeneralOptionsForm::BTN_Cancel_Click() {
    CancelProp = true;
    stopTimer();
    Hide();
    DialogShell::BringMainWindowToFront();
}

void GeneralOptionsForm::BTN_Help_Click() {
    stopTimer();
    try {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, helpID_);
    } catch (...) {
        // Help is a convenience: a failing viewer must not answer the question.
    }
    BTN_OK.SetFocus();
}
