// The reaction to a change of the model.
#include "ui/common/ModelChange.h"

#include "files/Model.h"
#include "foundation/ModelDocument.h"
#include "ui/common/DialogLinks.h"

namespace COMPDATA {

namespace {
// The check list's item of defined pipes and junctions.
constexpr int kDefineAllItem = 3;
}  // namespace

void MarkModelChanged(const Model& model, bool resetCheckList, bool ask, bool& cancelled, ResultsAfterChange results) {
    cancelled = false;
    DialogLinks::Shell& shell = DialogLinks::shell();
    if (results == ResultsAfterChange::Clear) {
        // The question only asks; an answer that lets the change go on clears as the unasked change does.
        if (ask && shell.ConfirmClearResults(model) == -1) {
            cancelled = true;
            return;
        }
        shell.ClearResultsAfterChange(model);
    }
    model.Document().ModelSavedFlag(0);
    // The check list and the Model Data window show the open document; a model a dialog was handed beside it
    // is not what they show, so its change leaves them as they are.
    if (!shell.ShowsModel(model)) return;
    if (resetCheckList) shell.SetCheckListStatus(kDefineAllItem, false);
    shell.SetModelDataRefreshPending();
}

void MarkModelChanged(const Model& model, bool resetCheckList) {
    bool cancelled = false;
    MarkModelChanged(model, resetCheckList, false, cancelled);
}

}  // namespace COMPDATA
