// Clearing the results after a change, with the question before it.
#include "ui/shell/ClearResults.h"

#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "files/settings/GeneralPreferences.h"
#include "files/settings/SettingsState.h"
#include "platform/Link.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Form.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/RunServices.h"
#include "ui/common/CommonState.h"
#include "ui/common/GeneralOptionsForm.h"
#include "ui/common/Junction.h"
#include "ui/output/OutputForm.h"
#include "ui/shell/ModelReadiness.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/ShellGlobals.h"
#include "model/junctions/JunctionsState.h"
#include "document/DocumentRun.h"
#include "foundation/DocumentChanges.h"
#include "solver/run/RunState.h"
#include "solver/connect/ScenarioSolverConnection.h"

namespace GRAPHICS {

namespace {

// The pipe cost types whose amounts a run fills.
constexpr int16_t kPipeRunCostTypes[] = {2, 5};

// The cast gives null when there is no form or when it is not an OutputForm, so the result has to
// be tested before use.
OutputForm* outputWindow() { return dynamic_cast<OutputForm*>(PRIMARY::GetPrimaryWindowForm(PrimaryWindow::Output)); }

// Does nothing without a scenario manager or while the current scenario number is 0. The one flag
// fills both arguments of ClearCurrentArchive.
void clearArchive(FilesModelModuleState& files, bool everything) {
    if (!files.ScenarioManager || files.ScenarioManager->CurrentNumber() == 0) return;
    files.ScenarioManager->ClearCurrentArchive(everything, everything);
}

}  // namespace

// Without output and without askWithoutOutput, or with ConfirmClear at 0, it answers 0 and builds
// no form.
int16_t ConfirmClearResults(const Model& model, int16_t askWithoutOutput) {
    if ((model.Files().OutputControl.OutputExists == 0 && askWithoutOutput == 0) || IOFILES::SettingsState().GeneralPreferences.ConfirmClear == 0) return 0;
    GeneralOptionsForm form;
    form.Load();
    form.SetShowHelp(false);
    form.SetShowRemember(true);
    form.CHK_RememberSelection.setCaption("Always Clear the Results Without Asking In the Future");
    form.NumOptions = 0;
    form.LBL_GeneralOptions.setCaption(
        "This action will clear all output and optimization results and delete the output file for the current "
        "scenario and its children. Do you want to continue the action?");
    form.setCaption("Confirmation");
    form.SetShowSeparator(false);
    form.ArrangeForm(false);
    int16_t answer = 0;
    try {
        form.Show(platform::ui::vbModal);
        // Cancel leaves ConfirmClear alone, so a box ticked before Cancel is not remembered. OK
        // writes 0 when ticked and -1 otherwise.
        if (form.CancelProp) answer = -1;
        else IOFILES::SettingsState().GeneralPreferences.ConfirmClear = form.RememberChecked ? int16_t{0} : int16_t{-1};
    } catch (const platform::ui::ModalError&) {
        // No one is there to answer: the change goes on, as its OK would let it.
    }
    if (form.isLoaded()) form.Unload();
    return answer;
}

// The answer is written only when askFirst is set; otherwise the caller's value in cancelled stays
// as it was.
void ClearResultsAfterChange(const Model& model, int16_t replacing, int16_t clearArchives, int16_t askFirst,
                             int16_t& cancelled, int16_t updateStatus) {
    if (askFirst != 0) {
        cancelled = ConfirmClearResults(model, 0);
        if (cancelled == -1) return;
    }
    SOLVMOD::NetworkSolver* solver = Link<SOLVMOD::NetworkSolver>::get();
    // Run data goes before the test for output below, so it is cleared even when there are no
    // results.
    if (solver != nullptr) solver->ClearRunData(SOLVMOD::ConnectionRunOf(DocumentRun()));
    SHELL::ShellState().LinkDisplayState = 0;
    SHELL::PrimaryWindowStates& windows = SHELL::WindowStates();
    OutputForm* output = outputWindow();
    FilesModelModuleState& files = model.Files();

    // With no output, no converted mark and no run about to replace results, only the report
    // labels and a loaded archive are dropped. The return skips the redraws, the status update and
    // the announcement.
    if (files.OutputControl.OutputExists == 0 && files.OutputConverted == 0 && replacing == 0) {
        if (windows.VisualReportLabels() > 0) windows.ClearVisualReport();
        if (files.OutputFromArchive != 0 && clearArchives != 0) {
            clearArchive(files, true);
            files.OutputFromArchive = 0;
        }
        if (output != nullptr) output->ShowLabelDirections(model);
        return;
    }

    if (solver != nullptr) solver->ResetValveStates(SOLVMOD::ConnectionRunOf(DocumentRun()), true);
    if (replacing == 0) {
        windows.RedrawWorkspace();
        CommonDialogsState().LabelsChanged = true;
    }
    // A converted model without output loses its mark here and keeps its archive and costs. Its
    // next change finds both flags 0 and takes the branch above.
    if (files.OutputControl.OutputExists == 0 && files.OutputConverted != 0) {
        files.OutputConverted = 0;
        return;
    }
    // Both flags are down before the announcement below, so a view told of it already finds no
    // output.
    files.OutputConverted = 0;
    files.OutputControl.OutputExists = 0;

    if (clearArchives != 0) {
        // A run about to replace the results passes false here; any other change passes true.
        clearArchive(files, replacing == 0);
        files.OutputFromArchive = 0;
    }
    PipeListModuleState& pipes = model.PipeList();
    // Pipes count from 1 and slot 0 is passed over. Both bounds hold: NumPipes 1 with a vector of
    // 2 visits index 1 alone.
    for (int16_t p = 1; p <= pipes.NumPipes && static_cast<size_t>(p) < pipes.Pipes.size(); ++p)
        for (int16_t type : kPipeRunCostTypes) pipes.Pipes[static_cast<size_t>(p)].ResetCostTypeAmounts(0, type);
    JunctionsModelModuleState& junctions = model.JunctionList();
    // Counted from 1 like the pipes, but the slots hold pointers and an empty one is skipped.
    for (int16_t j = 1; j <= junctions.NumJcts && static_cast<size_t>(j) < junctions.Junctions.size(); ++j)
        if (CJctCommon* jct = junctions.Junctions[static_cast<size_t>(j)].get()) jct->ResetCostTypeAmounts(0);
    // What shows results (the Output window, the graph, the Visual Report) takes this from the document, once.
    AnnounceDocumentChange(DocumentChange::ResultsCleared);

    // This redraw comes on top of the one above, so a change with replacing 0 and updateStatus set
    // redraws twice.
    if (updateStatus != 0) {
        // The model status of the run whose data was cleared above.
        SOLVMOD::ScenarioSolverConnection(DocumentRun()).UpdateModelStatus(true);
        windows.RedrawWorkspace();
    }
}

}  // namespace GRAPHICS
