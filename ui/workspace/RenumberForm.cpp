// The Renumber window.
#include "ui/workspace/RenumberForm.h"

#include <cstdlib>

#include "files/Model.h"
#include "files/ModelFile.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "platform/ui/Layout.h"
#include "model/junctions/JunctionServices.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "workspace/WorkspaceState.h"
#include "foundation/FoundationState.h"

using namespace platform::ui;

namespace {

constexpr int32_t kHelpTopic = 540;

void information(const std::string& text) { platform::MsgBox(text, platform::vbInformation, Version::Texts().AppTitle); }

}  // namespace

// Lays the controls out in twips and then connects the handlers. The starting values are left to
// the Load event, where startStates sets them.
RenumberForm::RenumberForm(Model model) : Form("RenumberForm", "Renumber"), model_(model) {
    FRM_Objects.setCaption("Renumber Selected");
    FRM_Objects.Move(120, 120, 2175, 1335);
    const char* objectCaptions[] = {"&Pipes", "&Junctions", "&Both"};
    for (int i = 0; i < 3; ++i) {
        OPT_Objects[i].setCaption(objectCaptions[i]);
        OPT_Objects[i].setContainer(&FRM_Objects);
        // Measured inside the frame: the three rows start at 240, 570 and 900.
        OPT_Objects[i].Move(120, 240 + 330 * i, 1800, 255);
    }
    FRM_StartWith.setCaption("Starting Point");
    FRM_StartWith.Move(2400, 120, 4215, 1335);
    OPT_StartWith[0].setCaption("Start with &Lowest Number in Selection");
    OPT_StartWith[1].setCaption("Start with &Number");
    for (int i = 0; i < 2; ++i) {
        OPT_StartWith[i].setContainer(&FRM_StartWith);
        OPT_StartWith[i].Move(120, 240 + 360 * i, 3200, 255);
    }
    TXT_StartNum.setContainer(&FRM_StartWith);
    TXT_StartNum.Move(3360, 570, 735, 285);
    LBL_Increment.setCaption("&Increment:");
    LBL_Increment.Move(120, 1590, 1000, 255);
    CMB_Increment.Move(1140, 1560, 1035, 315);
    for (const char* step : {"1", "2", "5", "10", "20", "25", "50", "100", "200"}) CMB_Increment.AddItem(step);
    CHK_Force.setCaption("&Force Sequential by Renumbering Non-Selected Objects");
    CHK_Force.Move(120, 2000, 6495, 255);
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    BTN_OK.Move(1680, 2430, 1095, 375);
    BTN_Cancel.Move(2895, 2430, 1095, 375);
    BTN_Help.Move(4110, 2430, 1095, 375);
    setWidth(6855);
    // Comes after the buttons are placed, because the height is taken from where BTN_OK stands.
    fitHeightBelow(*this, BTN_OK);
    DialogShell::AttachDialogBehaviour(*this);

    on(Event::Load, [this](EventArgs&) {
        CommonControls::CenterFormUpperThird(*this);
        startStates();
    });
    OPT_StartWith.on(Event::Click, [this](EventArgs& args) {
        // Index 1 is the choice with a typed number. The box is enabled before the focus is moved,
        // since the test below asks for an enabled box, and the visible test keeps the focus off a
        // box that is not on the screen.
        TXT_StartNum.setEnabled(args.index == 1);
        if (args.index == 1 && TXT_StartNum.visible() && TXT_StartNum.enabled()) TXT_StartNum.SetFocus();
    });
    CMB_Increment.on(Event::Change, [this](EventArgs&) { incrementChanged(); });
    on(Event::KeyDown, [this](EventArgs& args) {
        // F1 goes through the Help button, so both ways end in the one handler below.
        if (args.keyCode == vbKeyF1) BTN_Help.user().click();
    });
    BTN_Help.on(Event::Click, [](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
    });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { Unload(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { okClick(); });
}

void RenumberForm::startStates() {
    OPT_Objects[2].setValue(true);
    OPT_StartWith[0].setValue(true);
    TXT_StartNum.setText("");
    TXT_StartNum.setEnabled(false);
    CMB_Increment.setText("1");
    // Set together with the text, so an increment refused before any edit goes back to 1.
    lastIncrement_ = "1";
    CHK_Force.setValue(vbUnchecked);
}

// Corrects the increment while it is typed: -5 becomes 5 and 2500 becomes 1000. Text that is
// empty, zero or not a whole number is left alone, so the user can go on typing; okClick refuses
// it if it is still there.
void RenumberForm::incrementChanged() {
    if (adjusting_) return;
    const std::string text = CMB_Increment.text();
    int16_t value = 0;
    if (text.empty() || !WORKMOD::ReadNonZeroWholeNumber(text, value)) return;
    std::string adjusted = text;
    if (value < 0) adjusted = std::to_string(-static_cast<int32_t>(value));
    // Comes after the sign is dropped and overrides it: -1500 first gives 1500 and then ends as
    // 1000.
    if (std::abs(static_cast<int32_t>(value)) > 1000) adjusted = "1000";
    if (adjusted != text) {
        // Setting the text raises Change again; the flag makes that inner call return at once.
        adjusting_ = true;
        CMB_Increment.setText(adjusted);
        adjusting_ = false;
    }
    lastIncrement_ = adjusted;
}

// Asks its questions and reads the fields in order, and renumbers when all of them have passed.
// Most refusals return with the window still open for another try; refusing to clear the results
// closes it.
void RenumberForm::okClick() {
    if (WORKMOD::WorkspaceState().NumSelectedPipes == 0 && WORKMOD::WorkspaceState().NumSelectedJcts == 0) {
        platform::Beep();
        information("No objects are selected. First select at least one pipe before making changes.");
        return;
    }
    WorkspaceEditShell* shell = WorkspaceEditShellLink::get();
    // Without a shell there is nobody to ask, and the work goes on.
    if (shell && !shell->ConfirmClearResults(model_)) {
        Unload();
        return;
    }
    // 0 is the flag a change leaves behind, so a model without unsaved changes skips this
    // question.
    if (model_.Document().ModelSavedFlag() == 0 &&
        platform::MsgBox("Would you like to have the model saved before it is renumbered?",
                         platform::vbYesNo + platform::vbExclamation, Version::Texts().AppTitle) == platform::vbYes) {
        // Once a save was asked for, the renumbering does not go ahead without it: a failed save
        // or a missing shell stops here.
        if (!shell || !shell->SaveModel(model_)) return;
    }
    if (platform::MsgBox("These changes are irreversible. Do you still want to make the changes?",
                         platform::vbYesNo + platform::vbExclamation, Version::Texts().AppTitle) != platform::vbYes) {
        information("No changes were made.");
        return;
    }
    WORKMOD::RenumberRequest request;
    // The text is read again because the Change handler lets empty or zero text stand.
    if (!WORKMOD::ReadNonZeroWholeNumber(CMB_Increment.text(), request.increment)) {
        // An increment of 0 would never move on to a free number.
        platform::Beep();
        // Keeps incrementChanged out while the last usable increment is put back.
        adjusting_ = true;
        CMB_Increment.setText(lastIncrement_);
        adjusting_ = false;
        return;
    }
    // The numbers follow the option order: 0 pipes, 1 junctions, 2 both.
    request.objects = OPT_Objects[0].value() ? int16_t{0} : OPT_Objects[1].value() ? int16_t{1} : int16_t{2};
    request.forceSequential = CHK_Force.value() == vbChecked;
    if (OPT_StartWith[1].value()) {
        int16_t start = 0;
        // The reader accepts negative numbers, so the lower limit has to be tested here as well.
        if (!WORKMOD::ReadNonZeroWholeNumber(TXT_StartNum.text(), start) || start < 1 || start > kMaxObjectNumber) {
            platform::Beep();
            information("Invalid starting number. Please enter a number between 1 and " +
                        std::to_string(kMaxObjectNumber) + ".");
            return;
        }
        request.startWithNumber = true;
        request.startNumber = start;
    }
    // A failure is reported but does not return: the connections, the drawing, the menus and the
    // changed flag are brought up to date whatever the outcome.
    if (WORKMOD::RenumberSelection(model_, request) != WORKMOD::RenumberOutcome::Done) {
        platform::Beep();
        information("Error occurred while renumbering workspace objects.");
    }
    COMPDATA::UpdateAllConnections(model_.PipeList(), model_.JunctionList(), model_.FoundationPiece(), false);
    if (WorkspaceActions* actions = WorkspaceActionsLink::get()) actions->UpdateWorkspaceGraphics(0, 0, 0, true, false);
    // The renumbering cannot be undone, as the question above says. Both flags are cleared before
    // the menus are updated, so that the menus follow them.
    WORKMOD::WorkspaceState().UndoFlag = 0;
    WORKMOD::WorkspaceState().RedoFlag = 0;
    WORKMOD::UpdateEditMenus();
    bool cancelled = false;
    if (shell) shell->MarkModelChanged(model_, true, false, cancelled);
    else model_.Document().ModelSavedFlag(0);
    Unload();
}
