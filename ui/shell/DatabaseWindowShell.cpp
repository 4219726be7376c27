// The main window's side of the database windows.
#include "ui/shell/DatabaseWindowShell.h"

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/settings/GeneralPreferences.h"
#include "foundation/ModelDocument.h"
#include "foundation/NumberText.h"
#include "ui/common/ModelChange.h"
#include "ui/shell/ClearResults.h"
#include "files/FilesState.h"

namespace SHELL {

bool DatabaseWindowShell::HasOutputResults(const Model& model) const { return model.Files().OutputControl.OutputExists != 0; }

bool DatabaseWindowShell::ConfirmClearResults(const Model& model) { return GRAPHICS::ConfirmClearResults(model, 0) != -1; }

void DatabaseWindowShell::ClearResultsAfterChange(const Model& model) {
    if (model.Files().OutputControl.OutputExists == 0) return;
    // Closing the Database Manager clears the archives too and brings the object states up to date.
    int16_t cancelled = 0;
    GRAPHICS::ClearResultsAfterChange(model, 0, -1, 0, cancelled, -1);
}

// The database windows clear the results themselves when a change makes them stale.
void DatabaseWindowShell::MarkModelChanged(const Model& model) {
    bool cancelled = false;
    COMPDATA::MarkModelChanged(model, false, false, cancelled, COMPDATA::ResultsAfterChange::KeptByCaller);
}

std::string DatabaseWindowShell::ModelFilePath(const Model& model) const {
    const std::string& path = model.Document().ModelFilePath;
    return CommonStrings::IsStringDefined(path) ? path : std::string("Untitled");
}

bool DatabaseWindowShell::ModelHasUnsavedChanges(const Model& model) const { return model.Document().ModelSavedFlag() == 0; }

bool DatabaseWindowShell::SaveModel(const Model& model) {
    int16_t cancelled = 0;
    DIALOG::SaveModel(model, cancelled);
    return cancelled != -1 && model.Document().ModelSavedFlag() == -1;
}

}  // namespace SHELL
