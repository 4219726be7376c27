// The main window's side of the database windows.
#include "ui/shell/DatabaseWindowShell.h"

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/settings/GeneralPreferences.h"
#include "foundation/NumberText.h"
#include "foundation/Link.h"
#include "solver/run/RunServices.h"
#include "ui/common/GeneralOptionsForm.h"

namespace SHELL {

namespace {

constexpr const char* kClearQuestion =
    "This action will clear all output and optimization results and delete the output file for the current "
    "scenario and its children. Do you want to continue the action?";

}  // namespace

bool DatabaseWindowShell::HasOutputResults() const { return OutputControl.OutputExists != 0; }

bool DatabaseWindowShell::ConfirmClearResults() {
    if (OutputControl.OutputExists == 0 || IOFILES::GeneralPreferences.ConfirmClear == 0) return true;
    GeneralOptionsForm form;
    form.Load();
    form.SetShowHelp(false);
    form.SetShowRemember(true);
    form.CHK_RememberSelection.setCaption("Always Clear the Results Without Asking In the Future");
    form.NumOptions = 0;
    form.LBL_GeneralOptions.setCaption(kClearQuestion);
    form.setCaption("Confirmation");
    form.SetShowSeparator(false);
    form.ArrangeForm(false);
    form.Show(platform::ui::vbModal);
    const bool goOn = !form.CancelProp;
    if (goOn) IOFILES::GeneralPreferences.ConfirmClear = form.RememberChecked ? int16_t{0} : int16_t{-1};
    form.Unload();
    return goOn;
}

void DatabaseWindowShell::ClearResultsAfterChange() {
    if (OutputControl.OutputExists == 0) return;
    OutputControl.OutputExists = 0;
    if (ScenarioManager) ScenarioManager->ClearCurrentArchive(true, true);
    if (SOLVMOD::RunShell* run = Link<SOLVMOD::RunShell>::get()) run->ClearOutput();
}

void DatabaseWindowShell::MarkModelChanged() { DIALOG::ModelSavedFlag = 0; }

std::string DatabaseWindowShell::ModelFilePath() const {
    return CommonStrings::IsStringDefined(DIALOG::ModelFilePath) ? DIALOG::ModelFilePath : std::string("Untitled");
}

bool DatabaseWindowShell::ModelHasUnsavedChanges() const { return DIALOG::ModelSavedFlag == 0; }

bool DatabaseWindowShell::SaveModel() {
    int16_t cancelled = 0;
    DIALOG::SaveModel(cancelled);
    return cancelled != -1 && DIALOG::ModelSavedFlag == -1;
}

}  // namespace SHELL
