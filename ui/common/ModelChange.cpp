// The reaction to a change of the model.
#include "ui/common/ModelChange.h"

#include "files/ModelFile.h"
#include "foundation/ModelDocument.h"
#include "ui/common/DialogLinks.h"

namespace COMPDATA {

namespace {
// The check list's item of defined pipes and junctions.
constexpr int kDefineAllItem = 3;
}  // namespace

void MarkModelChanged(bool resetCheckList, bool ask, bool& cancelled, ResultsAfterChange results) {
    cancelled = false;
    DialogLinks::Shell& shell = DialogLinks::shell();
    if (results == ResultsAfterChange::Clear) {
        // The question only asks; an answer that lets the change go on clears as the unasked change does.
        if (ask && shell.ConfirmClearResults() == -1) {
            cancelled = true;
            return;
        }
        shell.ClearResultsAfterChange();
    }
    Document().ModelSavedFlag = 0;
    if (resetCheckList) shell.SetCheckListStatus(kDefineAllItem, false);
    shell.SetModelDataRefreshPending();
}

void MarkModelChanged(bool resetCheckList) {
    bool cancelled = false;
    MarkModelChanged(resetCheckList, false, cancelled);
}

}  // namespace COMPDATA
