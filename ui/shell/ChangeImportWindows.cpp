// The windows of the spreadsheet change import.
#include "ui/shell/ChangeImportWindows.h"

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "foundation/Version.h"
#include "model/junctions/JunctionServices.h"
#include "platform/Prompt.h"
#include "platform/system/Folders.h"
#include "platform/ui/Screen.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/ModelNetwork.h"
#include "ui/common/CommonDialogErrors.h"
#include "ui/common/InfoForm.h"
#include "ui/common/ModelChange.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/WORKMOD.h"
#include "files/FilesState.h"
#include "document/DocumentRun.h"
#include "solver/run/RunState.h"

namespace SHELL {

namespace {

// Carries the import's requests to the main window, the mouse pointer, the information window and
// the model. The file dialog and the status text look up the main window on each call; without
// one, the first reports a cancel and the second does nothing. The scenario path and the refresh
// after changes take their model from ImportedModel(), which a derived class can replace.
constexpr int kScenarioPanel = 9;
constexpr int32_t kShowObjectStatusTool = 1211;

}  // namespace

// Returns 0 with fileName set, kDialogCancelled, or the dialog's error number with errorText set;
// fileName is written only on success.
int32_t ChangeImportWindows::ShowOpenDialog(const std::string& title, const std::string& filter,
                                            const std::string& defaultExt, const std::string& initialName,
                                            int32_t flags, std::string& fileName, std::string& errorText) {
    MDI_Form* main = MainWindow();
    if (main == nullptr) return COMPDATA::kDialogCancelled;
    platform::ui::CommonDialog& dialog = main->CMDialog;
    // Makes a cancel arrive as a cdlCancel error, which the catch below turns into
    // kDialogCancelled; a false return from ShowOpen() counts as a cancel too.
    dialog.CancelError = true;
    dialog.Flags = flags;
    dialog.DialogTitle = title;
    dialog.Filter = filter;
    dialog.FilterIndex = 1;
    dialog.DefaultExt = defaultExt;
    dialog.FileName = initialName;
    dialog.InitDir = platform::system::currentFolder();
    try {
        if (!dialog.ShowOpen()) return COMPDATA::kDialogCancelled;
        fileName = dialog.FileName;
        return 0;
    } catch (const platform::ui::CommonDialogError& error) {
        if (error.number() == platform::ui::cdlCancel) return COMPDATA::kDialogCancelled;
        errorText = WORKMOD::GetCommonDialogErrorText(error.number());
        return error.number();
    }
}

void ChangeImportWindows::StatusText(const std::string& text) {
    MDI_Form* main = MainWindow();
    // Panels count from 1, so panel 9 needs a count of at least 9; with 8 the text is dropped.
    if (main != nullptr && main->SBR_StatusBar.count() >= kScenarioPanel) main->SBR_StatusBar.setText(kScenarioPanel, text);
}

void ChangeImportWindows::BusyPointer(bool busy) {
    platform::ui::screen().setMousePointer(busy ? platform::ui::vbHourglass : platform::ui::vbDefault);
}

void ChangeImportWindows::Warning(const std::string& message) { MenuSteps::Warn(message); }

void ChangeImportWindows::ShowInformation(const std::string& caption, const std::vector<std::string>& lines) {
    InfoForm::ShowLines(caption, "", 0, lines);
}

// Needs a value in model_: the default constructor leaves it empty, so a class built that way must
// override this.
Model ChangeImportWindows::ImportedModel() const { return *model_; }

std::string ChangeImportWindows::ScenarioPath() {
    const FilesModelModuleState& files = ImportedModel().Files();
    return files.ScenarioManager ? files.ScenarioManager->CurrentPathName() : std::string();
}

void ChangeImportWindows::ModelChanged() {
    // Fetched once, so that the change mark and the connection update below work on the same
    // model.
    const Model model = ImportedModel();
    COMPDATA::MarkModelChanged(model, false);
    SOLVMOD::UpdateModelStatusOfModel(DocumentRun().network(), false, false, false);
    MenuSteps::RedrawWorkspace();
    if (PRIMARY::IsToolChecked(kShowObjectStatusTool) != 0) COMPDATA::UpdateAllConnections(model.PipeList(), model.JunctionList(), model.FoundationPiece(), true);
}

}  // namespace SHELL
