// The Duplicate Special and Increment Numbers window.
#include "ui/workspace/DupSpecialForm.h"

#include <charconv>
#include <functional>

#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/SettingsRecords.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "platform/ui/Layout.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/valves/ValveTables.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "workspace/WorkspaceState.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"

using namespace platform::ui;

namespace {

// Both messages built from this go on with " and cannot be used", so the trailing comma belongs to
// the sentence.
const char* kConflict = "The increment you specified will conflict with other existing pipe or junction numbers,";

// A whole number read as the text's 32-bit value; false for any other text.
bool readWhole32(const std::string& text, int32_t& value) {
    // Only spaces are trimmed, at both ends; a tab or any other character inside the range makes
    // the read fail.
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return false;
    const size_t end = text.find_last_not_of(' ') + 1;
    const char* first = text.data() + start;
    // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over first.
    if (*first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, text.data() + end, value);
    // Both tests are needed: "12a" converts without an error but stops at the "a", while
    // "99999999999" is out of range. After "12a" the value already holds 12, so callers must look
    // at the result before using it.
    return ec == std::errc() && ptr == text.data() + end;
}

// Calls f for each selected pipe with the pipe it was copied from, found through SourcePipeNumber.
// The selection list counts from 1. The source can be null, so a callback that uses it has to test
// it first.
void forSelectedPipes(const Model& model, const std::function<void(CPipe&, CPipe*)>& f) {
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i) {
        CPipe* item = model.PipeAt(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)]);
        if (!item) continue;
        CPipe* source = model.PipeAt(WORKMOD::PipeIndexByNumberIn(model.PipeList(), item->SourcePipeNumber));
        f(*item, source);
    }
}

void hideSelectionInOutput(const Model& model) {
    forSelectedPipes(model, [](CPipe& pipe, CPipe*) { pipe.ShowInOutput = false; });
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i)
        if (CJctCommon* jct = model.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)])) jct->ShowInOutput = false;
}

// Works on the selection as DuplicateSelection left it. A pipe's new setting depends on its
// source: with source 12 at flag 5, the copy gets flag 1 and LinkData 12; a source at flag 2 gives
// the copy 0; any other flag leaves the copy alone. Junctions that have cost data are set to 0
// without looking at a source.
void makeDependentDesignCase(const Model& model) {
    forSelectedPipes(model, [](CPipe& pipe, CPipe* source) {
        if (!source) return;
        if (source->OptimizeFlag == 5) {
            pipe.OptimizeFlag = 1;
            pipe.LinkData = source->Number();
        } else if (source->OptimizeFlag == 2) {
            pipe.OptimizeFlag = 0;
        }
    });
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) {
        CJctCommon* jct = model.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]);
        CJctType* type = jct ? jct->SpecificJunctionType() : nullptr;
        if (type && type->JctHasCostData) type->OptimizeFlag = 0;
    }
}

void keepCommonLinkBasis(const Model& model) {
    forSelectedPipes(model, [](CPipe& pipe, CPipe* source) {
        // Only a copy whose LinkData is still -1 is linked to its source; a link it already
        // carries is kept.
        if (source && source->OptimizeFlag == 5 && pipe.LinkData == -1) pipe.LinkData = source->Number();
    });
}

void clearSelectionConstraints(const Model& model) {
    forSelectedPipes(model, [](CPipe& pipe, CPipe*) { pipe.ClearConstraints(); });
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) {
        CJctCommon* jct = model.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]);
        CJctType* type = jct ? jct->SpecificJunctionType() : nullptr;
        // A selected entry without a junction, without a specific type or without constraints is
        // passed over.
        if (!type || !type->JctHasConstraints) continue;
        // The valves, compressors and components keep their names in the valve's list; the bend in its own.
        if (auto* names = dynamic_cast<ValveConstraintNames*>(type)) names->ClearConstraints();
        else if (auto* bend = dynamic_cast<CJctElbow*>(type)) bend->ClearConstraints();
    }
}

}  // namespace

// Builds the controls for both commands in the Duplicate Special layout; ShowIncrPipeJct later
// rearranges them. The check box and the label carry the same caption in nearly the same place,
// and only one of them is shown at a time.
DupSpecialForm::DupSpecialForm(Model model) : Form("DupSpecialForm", "Duplicate Special"), model_(model) {
    CHK_Increment.setCaption("&Increment All Pipe and Junction Numbers By:");
    CHK_Increment.Move(120, 120, 4335, 255);
    LBL_Increment.setCaption("&Increment All Pipe and Junction Numbers By:");
    LBL_Increment.Move(120, 150, 4335, 255);
    LBL_Increment.setVisible(false);
    // Wide enough for "10000" beside the list's drop-down button.
    CMB_Increment.Move(4560, 90, 1500, 315);
    CHK_CreateGroup.setCaption("Create &Group");
    CHK_HideOutput.setCaption("Hi&de in Output");
    CHK_MakeDependentDesignCase.setCaption("&Make Dependent Design Case");
    CHK_KeepLinkBasis.setCaption("&Keep Common Link Basis");
    CHK_ClearConstraints.setCaption("&Clear Constraints");
    // Five boxes at steps of 330 take top from 600 to 2250, which puts the buttons at 2370. A
    // further option added to the list moves the buttons and the window's height by itself.
    int top = 600;
    for (CheckBox* box : {&CHK_CreateGroup, &CHK_HideOutput, &CHK_MakeDependentDesignCase, &CHK_KeepLinkBasis,
                          &CHK_ClearConstraints}) {
        box->Move(360, top, 3600, 255);
        top += 330;
    }
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    BTN_OK.Move(1440, top + 120, 1095, 375);
    BTN_Cancel.Move(2655, top + 120, 1095, 375);
    BTN_Help.Move(3870, top + 120, 1095, 375);
    setWidth(6300);
    fitHeightBelow(*this, BTN_OK);
    DialogShell::AttachDialogBehaviour(*this);

    CHK_Increment.on(Event::Click, [this](EventArgs&) {
        // With mode 1 the check box is hidden and only carries its checked value, so the enabling
        // and refilling below belong to mode 0.
        if (mode_ != 0) return;
        if (CHK_Increment.value() == vbChecked) {
            CMB_Increment.setEnabled(true);
            // The text is empty here after the box was unticked, which clears it. The tag brings
            // the last usable increment back: "50", unticked and ticked again, returns as "50". A
            // tag that is not a positive whole number gives "1000" instead.
            if (CMB_Increment.text().empty()) {
                int32_t remembered = 0;
                const bool usable = readWhole32(CMB_Increment.tag(), remembered) && remembered > 0;
                CMB_Increment.setText(usable ? CMB_Increment.tag() : std::string("1000"));
            }
            focusIncrement();
        } else {
            CMB_Increment.setEnabled(false);
            CMB_Increment.setText("");
        }
    });
    // Only an increment that can be used is remembered: a refused one is put back to it.
    CMB_Increment.on(Event::LostFocus, [this](EventArgs&) {
        int16_t value = 0;
        // The text itself is kept, not the number read; okClick and the check box above both
        // restore from this tag.
        if (WORKMOD::ReadNonZeroWholeNumber(CMB_Increment.text(), value)) CMB_Increment.setTag(CMB_Increment.text());
    });
    // Both options can write a copy's LinkData, so ticking this one unticks and locks the other.
    // Unticking it unlocks the other but does not tick it again.
    CHK_MakeDependentDesignCase.on(Event::Click, [this](EventArgs&) {
        if (CHK_MakeDependentDesignCase.value() == vbChecked) {
            CHK_KeepLinkBasis.setValue(vbUnchecked);
            CHK_KeepLinkBasis.setEnabled(false);
        } else {
            CHK_KeepLinkBasis.setEnabled(true);
        }
    });
    on(Event::KeyDown, [this](EventArgs& args) {
        // F1 goes through the button's click, so the choice of help topic by mode stays in one
        // place.
        if (args.keyCode == vbKeyF1) BTN_Help.user().click();
    });
    BTN_Help.on(Event::Click, [this](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, mode_ == 1 ? 606 : 582);
    });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { Unload(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { okClick(); });
}

// Reads mode_, so the mode must be set before the call. The step "1" is offered, and preselected,
// only for renumbering.
void DupSpecialForm::FillIncrementList() {
    CMB_Increment.Clear();
    if (mode_ == 1) CMB_Increment.AddItem("1");
    for (const char* step : {"10", "20", "50", "100", "200", "500", "1000", "2000", "5000", "10000"})
        CMB_Increment.AddItem(step);
    CMB_Increment.setText(mode_ == 0 ? "1000" : "1");
    // The tag is filled at once so that a refused text has something to return to before the box
    // first loses the focus.
    CMB_Increment.setTag(CMB_Increment.text());
}

void DupSpecialForm::ShowDupSpecial() {
    mode_ = 0;
    FillIncrementList();
    CHK_MakeDependentDesignCase.setEnabled(model_.Files().OptimizationControl.DependentDesign != 0);
    // Ticked after the list is filled, so the click handler, if it runs, finds "1000" in the box
    // and keeps it.
    CHK_Increment.setValue(vbChecked);
    CommonControls::CenterFormUpperThird(*this);
    Show(vbModal);
}

// Turns the Duplicate Special layout into the smaller renumbering window: the label replaces the
// check box, the options disappear and the buttons move up to 930, where the second option stood.
// The height has to be fitted after that move.
void DupSpecialForm::ShowIncrPipeJct() {
    mode_ = 1;
    FillIncrementList();
    LBL_Increment.setVisible(true);
    CHK_Increment.setVisible(false);
    for (CheckBox* box : {&CHK_CreateGroup, &CHK_HideOutput, &CHK_MakeDependentDesignCase, &CHK_KeepLinkBasis,
                          &CHK_ClearConstraints})
        box->setVisible(false);
    for (CommandButton* button : {&BTN_OK, &BTN_Cancel, &BTN_Help}) button->setTop(CHK_HideOutput.top());
    fitHeightBelow(*this, BTN_OK);
    // The hidden box must still be checked: okClick validates the increment only then, and
    // DoIncrementNumbers would otherwise return without renumbering anything.
    CHK_Increment.setValue(vbChecked);
    setCaption("Increment Pipe and Junction Numbers");
    CommonControls::CenterFormUpperThird(*this);
    Show(vbModal);
}

// Does nothing while the box is hidden or disabled, as it is when the increment is unticked.
void DupSpecialForm::focusIncrement() {
    // The combo box selects its whole text when it takes the focus.
    if (CMB_Increment.visible() && CMB_Increment.enabled()) CMB_Increment.SetFocus();
}

// Asks about clearing results, validates the increment, then runs the command of the current mode.
// The command's result decides what follows: -1 marks the model unsaved and closes the window,
// anything else returns at once.
void DupSpecialForm::okClick() {
    // Without a shell no question is asked and the work goes on; a refusal closes the window with
    // the model untouched.
    if (WorkspaceEditShell* shell = WorkspaceEditShellLink::get(); shell && !shell->ConfirmClearResults(model_)) {
        Unload();
        return;
    }
    if (CHK_Increment.value() == vbChecked) {
        int32_t value = 0;
        // An increment of 0 would never move the search for a free one on, and beyond the numbers' range it
        // would read as another, possibly 0: such a text is refused and the last usable one put back.
        const bool whole = readWhole32(CMB_Increment.text(), value) && value != 0;
        // The numbers are 16-bit. "0" or "abc" beeps and shows the message, while 40000 is a whole
        // number out of range and only beeps. Either way the window stays open, and what passes
        // fits the int16_t used later.
        if (!whole || value < -32768 || value > 32767) {
            platform::Beep();
            if (!whole)
                platform::MsgBox("Increment values must be non-zero numbers.", platform::vbCritical, Version::Texts().AppTitle);
            CMB_Increment.setText(CMB_Increment.tag());
            focusIncrement();
            return;
        }
    }
    if (mode_ == 0) {
        if (DoDuplicateSpecial() != -1) return;
    } else {
        if (DoIncrementNumbers() != -1) return;
        if (WorkspaceActions* actions = WorkspaceActionsLink::get()) actions->UpdateWorkspaceGraphics(0, 0, 0, true, false);
    }
    model_.Document().ModelSavedFlag(0);
    Unload();
}

// A non-zero suggestion is placed in the box and both flags stay false, so the window waits for
// another OK. A suggestion of 0 means that no free increment was found; duplicating then asks
// whether to go on and sets exactly one flag, while renumbering only reports it and leaves both
// false.
void DupSpecialForm::conflictMessage(int16_t suggestion, bool duplicating, bool& proceedWithDefaults, bool& cancelled) {
    proceedWithDefaults = false;
    cancelled = false;
    if (suggestion != 0) {
        platform::MsgBox(std::string(kConflict) + " and cannot be used. An increment size of " +
                             std::to_string(suggestion) + " will not cause a conflict.",
                         platform::vbInformation, Version::Texts().AppTitle);
        CMB_Increment.setText(std::to_string(suggestion));
        focusIncrement();
        return;
    }
    const std::string text =
        std::string(kConflict) + " and cannot be used. A search of other valid increment ranges was not successful.";
    if (!duplicating) {
        platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle);
        return;
    }
    if (platform::MsgBox(text + "\n\nDo you want to continue with the duplication using default increment values?",
                         platform::vbOKCancel + platform::vbQuestion, Version::Texts().AppTitle) == platform::vbOK)
        proceedWithDefaults = true;
    else
        cancelled = true;
}

// Returns -1 when the command has run its course, and 0 when a conflict stopped it before anything
// was duplicated.
int16_t DupSpecialForm::DoDuplicateSpecial() {
    WorkspaceActions* actions = WorkspaceActionsLink::get();
    int16_t status = 0;
    const auto duplicate = [&](int16_t increment) {
        // With no workspace actions nothing can be duplicated, so the status is set to -1 and the
        // options further down are skipped.
        if (actions) actions->DuplicateSelection(true, increment, status);
        else status = -1;
    };
    if (CHK_Increment.value() != vbChecked) {
        duplicate(0);
    } else {
        int16_t increment = 0;
        WORKMOD::ReadNonZeroWholeNumber(CMB_Increment.text(), increment);
        // The result has three meanings: -1 accepts the asked increment, 0 says that none was
        // found, and any other value is an increment to suggest.
        const int16_t found = WORKMOD::FindValidIncrement(model_, increment, false);
        if (found == -1) {
            duplicate(increment);
        } else {
            bool defaults = false, cancelled = false;
            conflictMessage(found, true, defaults, cancelled);
            // After a cancel the window is unloaded here, and the 0 returned next keeps okClick
            // from marking the model as changed or unloading again.
            if (cancelled) Unload();
            if (!defaults) return 0;
            duplicate(0);
        }
    }
    // Hidden rather than unloaded, since the option boxes are still read below; okClick unloads
    // the window afterwards.
    Hide();
    if (status != -1) {
        if (CHK_CreateGroup.value() == vbChecked)
            if (GroupFromSelection* groups = Link<GroupFromSelection>::get()) groups->CreateGroupFromSelection();
        if (CHK_HideOutput.value() == vbChecked) hideSelectionInOutput(model_);
        if (CHK_MakeDependentDesignCase.value() == vbChecked) makeDependentDesignCase(model_);
        // Runs after the dependent design option and fills only a LinkData of -1, so a source
        // number written by that option stays.
        if (CHK_KeepLinkBasis.value() == vbChecked) keepCommonLinkBasis(model_);
        if (CHK_ClearConstraints.value() == vbChecked) clearSelectionConstraints(model_);
    }
    return -1;
}

// Shifts the selection's own numbers. It returns -1 when done and 0 on a conflict, which keeps the
// window open with the suggestion, if there is one, in the box.
int16_t DupSpecialForm::DoIncrementNumbers() {
    if (CHK_Increment.value() != vbChecked) return -1;
    int16_t increment = 0;
    WORKMOD::ReadNonZeroWholeNumber(CMB_Increment.text(), increment);
    const int16_t found = WORKMOD::FindValidIncrement(model_, increment, true);
    if (found == -1) {
        // Reached only when the asked increment fits as it is; a suggested one is never applied
        // until the user presses OK again.
        WORKMOD::IncrementSelectedNumbers(model_, increment);
        if (WorkspaceActions* actions = WorkspaceActionsLink::get())
            for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i)
                actions->SetJctIconTag(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]);
        return -1;
    }
    // Both flags come back false when not duplicating, so they need no test here.
    bool defaults = false, cancelled = false;
    conflictMessage(found, false, defaults, cancelled);
    return 0;
}
