// The information window's layouts, answers, clipboard copy and file.
#include "ui/common/InfoForm.h"

#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "platform/Prompt.h"
#include "platform/system/Clipboard.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "solver/run/RunStatus.h"
#include "ui/common/CommonDialogErrors.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/LabelLines.h"
#include "foundation/FoundationState.h"

#include <algorithm>
#include <ostream>

using namespace platform::ui;

namespace {

// The design layout, in twips: the question frame over the information frame.
// Wide enough for the model checks' prose lines of some 75 characters in the screen's face, one to a list line.
constexpr int kFrameWidth = 8000;
// With a margin above and between the frames, the information frame starts at 120 + 1455 + 120 =
// 1695.
constexpr int kQuestionFrameHeight = 1455;
constexpr int kInfoFrameHeight = 4080;
constexpr int kMargin = 120;
constexpr int kInfoFormButtonHeight = 375;
constexpr int kAnswerButtonWidth = 1095;
constexpr int kAnswerButtonTop = 960;
// The lower buttons end at 3495 + 375 = 3870, which leaves 210 twips to the bottom of the
// information frame.
constexpr int kLowerButtonTop = 3495;
// Below the line a frame draws along its top.
constexpr int kHeaderTop = 195;
// How much SizeInfo 1 and 2 add to the list: in the information layout, and in the OK/Cancel layout.
constexpr int kInfoGrowth[] = {0, 1500, 3000};
// Used by the OK/Cancel layout only; the Yes/No/Cancel layout does not grow.
constexpr int kQuestionGrowth[] = {0, 1000, 2000};
// In pixels, unlike the twips of the other measures here.
constexpr int kListExtentPixels = 1800;

constexpr const char* kLineBreak = "\r\n";

// A SizeInfo other than 1 or 2 counts as 0, the normal size, so the result is a valid index into
// both three-entry growth tables.
int sizeIndex(int16_t sizeInfo) { return sizeInfo == 1 || sizeInfo == 2 ? sizeInfo : 0; }

void moveDown(Control& control, int by) { control.setTop(control.top() + by); }

}  // namespace

// The controls go into their frames before designLayout runs, because it gives their positions
// relative to the frame. Yes, No, OK and Cancel only hide the window, so the caller can still read
// the answer and must unload it; Close unloads it at once.
InfoForm::InfoForm() : Form("InfoForm", "Information") {
    for (Control* c : std::initializer_list<Control*>{&LBL_Question, &IMG_Msgbox, &Line1[0], &Line1[1], &BTN_Yes, &BTN_OK,
                                                      &BTN_No, &BTN_Cancel})
        c->setContainer(&FRM_QuestionControls);
    for (Control* c : std::initializer_list<Control*>{&LBL_Header, &LST_Info, &BTN_Copy, &BTN_File, &BTN_Help, &BTN_Close})
        c->setContainer(&FRM_InfoControls);
    FRM_QuestionControls.setCaption("");
    FRM_InfoControls.setCaption("");
    LBL_Question.setCaption("Question");
    LBL_Question.setWordWrap(true);
    IMG_Msgbox.setPicture("Question");
    BTN_Yes.setCaption("&Yes");
    BTN_OK.setCaption("&OK");
    BTN_No.setCaption("&No");
    BTN_Cancel.setCaption("Cancel");
    LBL_Header.setCaption("Information:");
    BTN_Copy.setCaption("Copy &All");
    BTN_File.setCaption("&Send To File...");
    BTN_Help.setCaption("&Help");
    BTN_Close.setCaption("&Close");
    designLayout();

    DialogShell::AttachDialogBehaviour(*this);
    on(Event::KeyDown, [this](EventArgs& e) {
        if (e.keyCode != vbKeyF1) return;
        // F1 is consumed even when Help is hidden or disabled; it then does nothing.
        e.keyCode = 0;
        if (BTN_Help.isEffectivelyVisible() && BTN_Help.isEffectivelyEnabled()) BTN_Help_Click();
    });
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) { Form_Activate(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    // Unlike Yes, No and Cancel, OK leaves Cancelled and ResponseYesorNo as they were.
    BTN_OK.on(Event::Click, [this](EventArgs&) { Hide(); });
    BTN_Yes.on(Event::Click, [this](EventArgs&) { BTN_Yes_Click(); });
    BTN_No.on(Event::Click, [this](EventArgs&) { BTN_No_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { Unload(); });
    BTN_Copy.on(Event::Click, [this](EventArgs&) { BTN_Copy_Click(); });
    BTN_File.on(Event::Click, [this](EventArgs&) { BTN_File_Click(); });
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });
    LST_Info.on(Event::Click, [this](EventArgs&) {
        // The list is for reading, so a clicked row loses its selection at once. The test keeps
        // the handler from repeating itself should clearing the selection raise another Click.
        if (LST_Info.listIndex() != -1) LST_Info.setListIndex(-1);
    });
}

// Every show starts from the design, so that a window shown twice is laid out once.
void InfoForm::designLayout() {
    FRM_QuestionControls.Move(kMargin, kMargin, kFrameWidth, kQuestionFrameHeight);
    FRM_QuestionControls.setVisible(true);
    IMG_Msgbox.Move(kMargin, kMargin, 480, 480);
    LBL_Question.Move(780, kMargin, kFrameWidth - 780 - kMargin, 480);
    for (int i = 0; i < 2; ++i) {
        Line& line = Line1[i];
        // The two lines lie 15 twips apart, at 780 and 795, and together form the divider above
        // the answer buttons. Their end points are plain fields, so changed() follows the direct
        // writes.
        line.Move(kMargin, 780 + 15 * i, kFrameWidth - 2 * kMargin, 0);
        line.x1 = kMargin;
        line.x2 = kFrameWidth - kMargin;
        line.y1 = line.y2 = line.top();
        line.changed();
    }
    const int gap = kMargin;
    BTN_Yes.Move(1500, kAnswerButtonTop, kAnswerButtonWidth, kInfoFormButtonHeight);
    // Yes stands at 1500, No at 1500 + 1095 + 120 = 2715 and Cancel at 3930. The question layouts
    // read their gaps from these positions before centring the buttons.
    BTN_No.Move(1500 + kAnswerButtonWidth + gap, kAnswerButtonTop, kAnswerButtonWidth, kInfoFormButtonHeight);
    BTN_OK.Move(BTN_No.left(), kAnswerButtonTop, kAnswerButtonWidth, kInfoFormButtonHeight);
    BTN_Cancel.Move(BTN_No.left() + kAnswerButtonWidth + gap, kAnswerButtonTop, kAnswerButtonWidth, kInfoFormButtonHeight);

    FRM_InfoControls.Move(kMargin, kMargin + kQuestionFrameHeight + kMargin, kFrameWidth, kInfoFrameHeight);
    // The header stands below the frame's line, as tall as its caption broken at the frame's width, the list below.
    const int headerWidth = kFrameWidth - 2 * kMargin;
    // The header's caption must be set before a show, as it is measured here. A one-line header of
    // 255 puts the list at 195 + 255 + 45 = 495 with a height of 3495 - 120 - 495 = 2880. A taller
    // header takes its room from the list, whose bottom stays at 3375.
    const int headerHeight = std::max(255, wrappedCaptionHeight(LBL_Header, LBL_Header.caption(), headerWidth));
    LBL_Header.Move(kMargin, kHeaderTop, headerWidth, headerHeight);
    const int listTop = kHeaderTop + headerHeight + 45;
    LST_Info.Move(kMargin, listTop, headerWidth, kLowerButtonTop - kMargin - listTop);
    BTN_Copy.Move(kMargin, kLowerButtonTop, 1215, kInfoFormButtonHeight);
    BTN_File.Move(BTN_Copy.left() + 1215 + gap, kLowerButtonTop, 1455, kInfoFormButtonHeight);
    BTN_Help.Move(BTN_File.left() + 1455 + gap, kLowerButtonTop, 1215, kInfoFormButtonHeight);
    BTN_Close.Move(kFrameWidth - kMargin - 1215, kLowerButtonTop, 1215, kInfoFormButtonHeight);
    for (CommandButton* b : {&BTN_Yes, &BTN_OK, &BTN_No, &BTN_Cancel, &BTN_Copy, &BTN_File, &BTN_Help, &BTN_Close}) {
        // Undoes what an earlier question layout hid or disabled.
        b->setVisible(true);
        b->setEnabled(true);
    }
    // OK stands where No stands: the question layouts show one of them.
    BTN_OK.setVisible(false);
    // Escape answers a question with Cancel; the information layout hides Cancel and ShowData gives Escape to Close.
    BTN_Cancel.setCancel(true);
    // The frames stand a margin apart and from the form's edges; its caption bar and borders come on top.
    setWidth(kFrameWidth + 2 * kMargin + (width() - scaleWidth()));
    // Comes after the information frame has been placed, since the form's height is fitted to it.
    fitHeightBelow(*this, FRM_InfoControls);
}

void InfoForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    LST_Info.setHorizontalExtent(kListExtentPixels);
}

// Gives Close the focus in the information layout. ShowData sets the mode before the window opens,
// so the first activation already sees it; in a question Close is hidden and must not be given the
// focus.
void InfoForm::Form_Activate() {
    if (displayMode_ == 1 && BTN_Close.isEffectivelyVisible() && BTN_Close.isEffectivelyEnabled()) BTN_Close.SetFocus();
}

// Closing a question by other means than code counts as Cancel: the answer is stored, the window
// hidden and the unload refused, so the caller finds the form still loaded. The caller's own
// Unload arrives as vbFormCode and goes through.
void InfoForm::Form_QueryUnload(EventArgs& e) {
    if (displayMode_ != 2 || e.mode == vbFormCode) return;
    BTN_Cancel_Click();
    e.cancel = true;
}

void InfoForm::appendLines(const std::vector<std::string>& lines, int numLines, bool clearList) {
    if (clearList) LST_Info.Clear();
    // Index 0 is never added. With four elements and numLines 10, last is 3 and lines[1] to
    // lines[3] are added; an empty array gives last -1 and adds nothing.
    const int last = std::min(numLines, static_cast<int>(lines.size()) - 1);
    for (int i = 1; i <= last; ++i) LST_Info.AddItem(lines[static_cast<size_t>(i)]);
}

// Returns true when a batch run has dealt with the window, and the caller must then return without
// showing it. Information is unloaded and OK/Cancel is hidden as if OK had been pressed. A
// Yes/No/Cancel question is only logged, and its answer fields keep their values. The mode has to
// be set before the call, since it decides between these.
bool InfoForm::answeredInBatch(bool pressOK) {
    if (!FoundationState().BatchMode) return false;
    SOLVMOD::AddInfoLine(LBL_Header.caption());
    for (int i = 0; i < LST_Info.listCount(); ++i) SOLVMOD::AddInfoLine(LST_Info.list(i));
    if (displayMode_ == 1) Unload();
    else if (pressOK) Hide();
    return true;
}

// 8000 - 240 - 600 = 7160 twips.
int InfoForm::ListTextWidth() { return kFrameWidth - 2 * kMargin - 600; }

// Call once the size is final. On a screen 12000 wide, a window 8300 wide at left 5000 moves to
// 3700. A window larger than the screen goes to 0, so that its top left corner stays visible.
void InfoForm::keepOnScreen() {
    const Screen& s = screen();
    if (left() + width() > s.width()) setLeft(std::max(0, s.width() - width()));
    if (top() + height() > s.height()) setTop(std::max(0, s.height() - height()));
}

// A caller may be showing a busy pointer, which would be misleading over a window waiting for an
// answer. The caller's pointer comes back on both ways out, and an exception travels on, which
// ShowLines relies on to catch ModalError.
void InfoForm::showModal() {
    const int pointer = screen().mousePointer();
    screen().setMousePointer(vbDefault);
    try {
        Show(vbModal);
    } catch (...) {
        screen().setMousePointer(pointer);
        throw;
    }
    screen().setMousePointer(pointer);
}

void InfoForm::ShowLines(const std::string& caption, const std::string& header, int32_t helpTopic,
                         const std::vector<std::string>& lines) {
    InfoForm info;
    info.Load();
    info.setCaption(caption);
    info.LBL_Header.setCaption(header);
    info.HelpTopic = helpTopic;
    for (const std::string& line : lines) info.LST_Info.AddItem(line);
    try {
        info.ShowData();
    } catch (const platform::ui::ModalError&) {
        // No one is there to read it.
    }
    // Close or a batch run has already unloaded the window; after a ModalError it may still be
    // loaded.
    if (info.isLoaded()) info.Unload();
}

// Sets the mode before anything that reads it: the batch answer, and the activation that gives
// Close the focus. Caption, header, lines, HelpTopic and SizeInfo must be in place by then.
void InfoForm::ShowData() {
    Load();
    displayMode_ = 1;
    if (answeredInBatch(false)) return;
    designLayout();
    FRM_QuestionControls.setVisible(false);
    BTN_Close.setCancel(true);
    // The information frame takes the question frame's place, and the form loses the same height:
    // 1695 - 120 = 1575 twips.
    const int shrink = FRM_InfoControls.top() - FRM_QuestionControls.top();
    FRM_InfoControls.setTop(FRM_QuestionControls.top());
    setHeight(height() - shrink);
    // The frame, list and form all grow by the same amount and the lower buttons move down by it,
    // so the spacing stays. SizeInfo 1 turns the list's usual 2880 into 4380.
    const int grow = kInfoGrowth[sizeIndex(SizeInfo)];
    if (grow > 0) {
        FRM_InfoControls.setHeight(FRM_InfoControls.height() + grow);
        LST_Info.setHeight(LST_Info.height() + grow);
        setHeight(height() + grow);
        for (CommandButton* b : {&BTN_Copy, &BTN_File, &BTN_Help, &BTN_Close}) moveDown(*b, grow);
    }
    keepOnScreen();
    showModal();
}

void InfoForm::fitQuestion() {
    const int lineHeight = screen().textHeight("A", font());
    const int lines = LabelLines::CountLines(*this, LBL_Question);
    if (lines * lineHeight <= LBL_Question.height()) return;
    const int grow = (lines + 1) * lineHeight - LBL_Question.height();
    LBL_Question.setHeight(LBL_Question.height() + grow);
    for (Control* c : std::initializer_list<Control*>{&BTN_Yes, &BTN_OK, &BTN_No, &BTN_Cancel, &Line1[0], &Line1[1]})
        moveDown(*c, grow);
    for (int i = 0; i < 2; ++i) {
        // moveDown changes only the top, so the end points have to be brought along.
        Line1[i].y1 = Line1[i].y2 = Line1[i].top();
        Line1[i].changed();
    }
    FRM_QuestionControls.setHeight(FRM_QuestionControls.height() + grow);
    moveDown(FRM_InfoControls, grow);
    setHeight(height() + grow);
}

// Steps shared by both question layouts: the question fitted, Close hidden, the lower buttons moved to the top of
// the information frame with the header and list below them.
void InfoForm::questionLayout(bool okCancel) {
    // The steps below shift controls from where they stand, so they need the design positions
    // first; otherwise a second show would shift them again.
    designLayout();
    BTN_Yes.setVisible(!okCancel);
    BTN_Yes.setEnabled(!okCancel);
    BTN_No.setVisible(!okCancel);
    BTN_No.setEnabled(!okCancel);
    BTN_OK.setVisible(okCancel);
    fitQuestion();

    BTN_Close.setVisible(false);
    const int frameWidth = FRM_InfoControls.width();
    // With a help topic all three buttons keep their spacing and move so that Send To File is
    // centred: (8000 - 1455) / 2 - 1455 = 1817 twips to the right. HelpTopic therefore has to be
    // set before the show.
    if (HelpTopic > 0) {
        const int shift = (frameWidth - BTN_File.width()) / 2 - BTN_File.left();
        for (CommandButton* b : {&BTN_Copy, &BTN_File, &BTN_Help}) b->setLeft(b->left() + shift);
    } else {
        // Without a topic Help is hidden and the other two are centred as a pair: Copy goes to
        // (8000 - (1215 + 120 + 1455)) / 2 = 2605 and Send To File to 3940.
        const int gap = BTN_File.left() - (BTN_Copy.left() + BTN_Copy.width());
        BTN_Copy.setLeft((frameWidth - (BTN_Copy.width() + gap + BTN_File.width())) / 2);
        BTN_File.setLeft(BTN_Copy.left() + BTN_Copy.width() + gap);
        BTN_Help.setVisible(false);
    }
    // Measured before the buttons leave the bottom: 3870 - 3375 = 495. The buttons then take the
    // header's top at 195 and end at 570, the header starts at 690, and the list ends at 3870,
    // where the buttons ended before.
    const int below = BTN_Copy.top() + BTN_Copy.height() - (LST_Info.top() + LST_Info.height());
    for (CommandButton* b : {&BTN_Copy, &BTN_File, &BTN_Help}) b->setTop(LBL_Header.top());
    moveDown(LBL_Header, below);
    moveDown(LST_Info, below);

    const int questionWidth = FRM_QuestionControls.width();
    if (okCancel) {
        // The gap is read before either button moves. The pair is 1095 + 120 + 1095 = 2310 wide,
        // so OK goes to (8000 - 2310) / 2 = 2845 and Cancel to 4060.
        const int gap = BTN_Cancel.left() - (BTN_OK.left() + BTN_OK.width());
        BTN_OK.setLeft((questionWidth - (BTN_OK.width() + gap + BTN_Cancel.width())) / 2);
        BTN_Cancel.setLeft(BTN_OK.left() + BTN_OK.width() + gap);
    } else {
        // Both gaps are read before No moves, since the other two are placed from it: No goes to
        // 3452, Yes to 2237 and Cancel to 4667.
        const int gapLeft = BTN_No.left() - (BTN_Yes.left() + BTN_Yes.width());
        const int gapRight = BTN_Cancel.left() - (BTN_No.left() + BTN_No.width());
        BTN_No.setLeft((questionWidth - BTN_No.width()) / 2);
        BTN_Yes.setLeft(BTN_No.left() - gapLeft - BTN_Yes.width());
        BTN_Cancel.setLeft(BTN_No.left() + BTN_No.width() + gapRight);
    }
}

// Returns once the window is hidden. OK leaves Cancelled alone and Cancel sets it, so a caller
// tells the two apart by that field. A batch run counts as OK.
void InfoForm::ShowOKCancel() {
    Load();
    displayMode_ = 2;
    if (answeredInBatch(true)) return;
    questionLayout(true);
    // The list grows downwards; the buttons above it stay where the question layout put them.
    const int grow = kQuestionGrowth[sizeIndex(SizeInfo)];
    if (grow > 0) {
        FRM_InfoControls.setHeight(FRM_InfoControls.height() + grow);
        LST_Info.setHeight(LST_Info.height() + grow);
        setHeight(height() + grow);
    }
    keepOnScreen();
    showModal();
}

// SizeInfo has no effect here; only a long question makes the window taller. The answer is in
// ResponseYesorNo and Cancelled after the return.
void InfoForm::ShowYesNoCancel() {
    Load();
    displayMode_ = 2;
    if (answeredInBatch(false)) return;
    questionLayout(false);
    keepOnScreen();
    Show(vbModal);
}

// With showFormNow false the lines are only collected, so several calls can build one list, with
// clearList false from the second on, before the last one shows it.
void InfoForm::ShowDataWithArray(const std::vector<std::string>& lines, int numLines, bool clearList, bool showFormNow) {
    Load();
    appendLines(lines, numLines, clearList);
    if (showFormNow) ShowData();
}

void InfoForm::ShowOKCancelWithArray(const std::vector<std::string>& lines, int numLines, bool clearList) {
    Load();
    appendLines(lines, numLines, clearList);
    ShowOKCancel();
}

void InfoForm::ShowYesNoCancelWithArray(const std::vector<std::string>& lines, int numLines, bool clearList) {
    Load();
    appendLines(lines, numLines, clearList);
    ShowYesNoCancel();
}

// The answer is stored before Hide, because hiding ends the modal show and the caller reads the
// fields next.
void InfoForm::BTN_Yes_Click() {
    Cancelled = false;
    ResponseYesorNo = platform::vbYes;
    Hide();
}

void InfoForm::BTN_No_Click() {
    Cancelled = false;
    ResponseYesorNo = platform::vbNo;
    Hide();
}

// Also reached when the user closes a question window, through Form_QueryUnload.
void InfoForm::BTN_Cancel_Click() {
    Cancelled = true;
    ResponseYesorNo = 0;
    Hide();
}

void InfoForm::BTN_Copy_Click() {
    HourglassPointer hourglass;
    // An empty list returns before Clear, so the clipboard keeps what it holds.
    if (LST_Info.listCount() == 0) return;
    std::string text;
    for (int i = 0; i < LST_Info.listCount(); ++i) {
        // Breaks go between lines only, so the copied text does not end with one, unlike the text
        // written to a file.
        if (i > 0) text += kLineBreak;
        text += LST_Info.list(i);
    }
    try {
        auto& clipboard = platform::system::clipboard();
        clipboard.Clear();
        clipboard.SetText(std::move(text));
    } catch (const std::exception& error) {
        platform::MsgBox(std::string("The following error occurred transferring information data to the clipboard:") +
                             kLineBreak + kLineBreak + "      " + error.what(),
                         platform::vbInformation, Version::Texts().AppTitle);
    }
}

// A header "H" over the single line "a" gives "H", an empty line and "a", each ended by CR LF; an
// empty list leaves the header and the empty line.
std::string InfoForm::FileText() const {
    std::string text = LBL_Header.caption() + kLineBreak + kLineBreak;
    for (int i = 0; i < LST_Info.listCount(); ++i) text += LST_Info.list(i) + kLineBreak;
    return text;
}

void InfoForm::BTN_File_Click() {
    auto failed = [](const std::string& description) {
        platform::Beep();
        platform::MsgBox(std::string("The following error occurred while saving to file:") + kLineBreak + kLineBreak +
                             "      " + description,
                         platform::vbExclamation, Version::Texts().AppTitle);
    };
    CommonDialog own(nullptr, "CMDialog");
    // The shell's dialog is used when there is one. The local dialog is the fallback and has to
    // live as long as the pointer to it.
    CommonDialog* dialog = DialogLinks::shell().CMDialog();
    if (dialog == nullptr) dialog = &own;
    // The shell's dialog may carry settings from another use, so the ones that matter here are all
    // set before it is shown.
    dialog->DialogTitle = "Save Information As";
    dialog->Filter = "Text (*.txt)|*.txt|Data (*.dat)|*.dat";
    dialog->FilterIndex = 1;
    dialog->DefaultExt = "txt";
    dialog->FileName = "*.txt";
    dialog->HelpContext = HelpTopic;
    dialog->Flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly | cdlOFNHelpButton | cdlOFNPathMustExist;
    // Makes Cancel arrive as a CommonDialogError with cdlCancel, which is passed over below
    // without a message; other numbers are reported.
    dialog->CancelError = true;
    try {
        dialog->ShowSave();
    } catch (const CommonDialogError& error) {
        if (error.number() != cdlCancel) failed(WORKMOD::GetCommonDialogErrorText(error.number()));
        return;
    }
    std::string failure;
    bool written = false;
    {
        // The inner block ends the hourglass before a failure message can appear.
        HourglassPointer hourglass;
        const std::string text = FileText();
        written = CommonFiles::RewriteFile(
            dialog->FileName, [&](std::ostream& file) { return static_cast<bool>(file << text); }, &failure);
    }
    // The file name is named only when the write gave no reason of its own.
    if (!written) failed(failure.empty() ? "Could not write '" + dialog->FileName + "'." : failure);
}

void InfoForm::BTN_Help_Click() {
    try {
        // A HelpTopic of 0 or less opens the help file without a context number.
        if (HelpTopic > 0) platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, HelpTopic);
        else platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_DISPLAY_TOPIC);
    } catch (...) {
        // Help is a convenience: a failing viewer must not close the question.
    }
}
