// The pipe dialog's Copy Data From: another pipe's or the parent scenario's data, chosen in the copy-data window,
// merged into the working copy through the scratch pipe.
#include "ui/dialogs/pipe/PipeForm.h"

#include "model/pipes/CPipe.h"
#include "ui/common/PipeSameAsForm.h"
#include "model/pipes/PipesState.h"

using namespace platform::ui;

void PipeForm::ConnectCopyCommands() {
    CMB_SameAs.on(Event::Click, [this](EventArgs&) {
        // Filling the list from code chooses entries too; only the user's choice copies.
        const int at = CMB_SameAs.listIndex();
        if (at < 0 || loading_) return;
        const auto otherIndex = static_cast<int16_t>(CMB_SameAs.itemData(at));
        // The index comes from the item data, and a missing pipe is passed on with number 0.
        CopyDataFromPipe(otherIndex, model_.PipeAt(otherIndex) ? model_.PipeAt(otherIndex)->Number() : int16_t{0});
    });
    // Leaving the list clears its choice, so that choosing the same pipe again copies again.
    CMB_SameAs.on(Event::LostFocus, [this](EventArgs&) { ClearCopyFromChoice(); });
    BTN_SameAsPrev.on(Event::Click, [this](EventArgs&) {
        // The previous pipe is remembered by number and looked up at each click, since its index
        // can change as the list changes.
        CopyDataFromPipe(WORKMOD::PipeIndexByNumberIn(model_.PipeList(), PipeDialogState().PreviousPipeNumber), PipeDialogState().PreviousPipeNumber);
    });
}

void PipeForm::ClearCopyFromChoice() {
    CMB_SameAs.setListIndex(-1);
    CMB_SameAs.setText("");
}

// Entry 0 of the pipe list is the scratch pipe, so index 0 is never a source. The screen is
// collected into FormPipeObj, copied to the scratch pipe, offered to the chooser and copied back
// unless the user cancels.
void PipeForm::CopyDataFromPipe(int16_t otherIndex, int16_t otherNumber) {
    (void)otherNumber;
    if (otherIndex == 0 || !FormPipeObj) return;
    if (model_.PipeList().Pipes.empty()) model_.PipeList().Pipes.emplace_back(model_.PipeGroups());
    const bool editingModel = CurrentPipeIndex > 0;
    if (editingModel) model_.PipeList().Pipes[0] = CPipe(model_.PipeGroups());
    // Entries typed but not yet stored must be in FormPipeObj first, or redisplaying the pipe
    // after the copy would lose them.
    CollectPipeData();
    model_.PipeList().Pipes[0].CopyMeFrom(*FormPipeObj, 5);
    PipeSameAsForm chooser(model_);
    chooser.Load();
    chooser.OtherObjIndex = otherIndex;
    chooser.ShowPipeSameAs(*this);
    // Read before Unload, so that the answer does not depend on what unloading does to the form.
    const bool cancelled = chooser.Cancelled;
    if (chooser.isLoaded()) chooser.Unload();
    if (!cancelled) {
        FormPipeObj->CopyMeFrom(model_.PipeList().Pipes[0], 5);
        LST_SizeRanges.setListIndex(-1);
        // The old value is restored rather than false, so a copy made during a load does not end
        // that load's protection early. While the flag is set, filling the controls does not count
        // as a user's edit.
        const bool wasLoading = loading_;
        loading_ = true;
        ShowPipeData();
        loading_ = wasLoading;
        // Called directly because RefreshHighlighting does nothing while loading_ is set.
        if (highlight_) ApplyHighlight();
    }
    if (editingModel) model_.PipeList().Pipes[0] = CPipe(model_.PipeGroups());
}

void PipeForm::CopyDataFromParentPipe(int16_t otherIndex) {
    // Only a pipe already in the model can copy from its parent. CurrentPipeIndex is therefore not
    // 0 here, and the scratch pipe can be reset at the end without a condition.
    if (otherIndex == 0 || CurrentPipeIndex == 0 || !FormPipeObj) return;
    if (model_.PipeList().Pipes.empty()) model_.PipeList().Pipes.emplace_back(model_.PipeGroups());
    CollectPipeData();
    model_.PipeList().Pipes[0].CopyMeFrom(*FormPipeObj, 5);
    PipeSameAsForm chooser(model_);
    chooser.Load();
    chooser.OtherObjIndex = otherIndex;
    chooser.ShowPipeSameAsParent(*this);
    const bool cancelled = chooser.Cancelled;
    if (chooser.isLoaded()) chooser.Unload();
    if (!cancelled) {
        FormPipeObj->CopyMeFrom(model_.PipeList().Pipes[0], 5);
        LST_SizeRanges.setListIndex(-1);
        const bool wasLoading = loading_;
        loading_ = true;
        ShowPipeData();
        loading_ = wasLoading;
        if (highlight_) ApplyHighlight();
    }
    model_.PipeList().Pipes[0] = CPipe(model_.PipeGroups());
}
