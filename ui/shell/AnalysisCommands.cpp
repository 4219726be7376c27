// The Analysis, Optimization and Database menus' commands: the run with its readiness check, the analysis type
// and goal seek use with the clearing of results they ask for, the optimizer's control and summary windows,
// adding a component to the database and the cost knowledge base's validation.

#include "document/DocumentRun.h"
#include "files/Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod_lists.h"
#include "ui/modeldata/ModelDataState.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "solver/run/RunDriver.h"
#include "ui/common/Junction.h"
#include "ui/common/OptimizerLinks.h"
#include "ui/databases/DataAddForm.h"
#include "ui/shell/CheckListForm.h"
#include "ui/shell/ClearResults.h"
#include "ui/modeldata/InputForm.h"
#include "ui/output/OutputArrangement.h"
#include "ui/output/OutputForm.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "ui/shell/LaterSubsystemWindows.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/ShellGlobals.h"
#include "ui/shell/WORKMOD.h"
#include "workspace/WorkspaceState.h"

namespace {

using namespace SHELL::MenuSteps;

// The tool ids for transient and steady-only, and for goal seek use and ignore, form two exclusive
// pairs: the setters below check one tool of a pair by the stored value and uncheck the other.
constexpr int32_t kShowObjectStatusTool = 1211;
constexpr int32_t kTransientTool = 1340;
constexpr int32_t kSteadyOnlyTool = 1341;
constexpr int32_t kGoalSeekUseTool = 1350;
constexpr int32_t kGoalSeekIgnoreTool = 1351;
constexpr int32_t kColorLinkedPipesTool = 1407;

// The results of the model are stale: cleared (asking first); true when the user cancelled.
bool clearResultsForChangeCancelled(const Model& model) {
    // The answer comes back through this reference argument. It starts at 0, so the change goes
    // ahead unless the call sets it to -1.
    int16_t cancelled = 0;
    GRAPHICS::ClearResultsAfterChange(model, 0, -1, -1, cancelled, -1);
    return cancelled == -1;
}

}  // namespace

// Runs the model when it is ready and otherwise shows the checklist modally. Both paths start from
// the same open model, and the object status is refreshed before readiness is tested.
void MDI_Form::MNU_AnalysisRun() {
    const Model model = OpenModel();
    if (OnlyObjectsIncomplete() != 0) {
        // The object status display is switched on afresh, so that it shows the objects that stop the run.
        if (PRIMARY::IsToolChecked(kShowObjectStatusTool) != 0) WORKMOD::RefreshObjectStatus(model, 0);
        WORKMOD::RefreshObjectStatus(model, 0);
    }
    // Only -1 counts as ready; any other value falls through to the beep and the checklist.
    if (ModelReady() == -1) {
        SHELL::ShellState().RunInProgress = -1;
        RunDocumentModel();
        // Cleared before the menus and tools are updated, so that those updates no longer find a
        // run in progress.
        SHELL::ShellState().RunInProgress = 0;
        PRIMARY::UpdateMenusForWindow(PrimaryWindowActive);
        PRIMARY::UpdatePrimaryWindowTools();
        // The Output window shown from the run's window (View Output) was shown while the run held the tools, its
        // layout tool among them: it is laid out now that they are back.
        if (auto* output = dynamic_cast<OutputForm*>(PRIMARY::GetPrimaryWindowForm(3));
            output != nullptr && output->visible() && model.Files().OutputControl.OutputExists == -1)
            OUTPUT::ArrangeOutputWindow(*output);
        return;
    }
    platform::Beep();
    CheckListForm checklist(model);
    checklist.Load();
    checklist.ModelNotReadyHeight();
    showModal(checklist);
    // The window may already have been unloaded while it was shown, so it is unloaded here only if
    // still loaded.
    if (checklist.isLoaded()) checklist.Unload();
}

// Brings the tool checks in line with the stored type, and does nothing once either tool is
// checked. Type 1 checks steady-only and type 0 checks transient; any other value is replaced by
// 1.
void MDI_Form::MNU_AnalysisTypeMenu() {
    if (PRIMARY::IsToolChecked(kTransientTool) != 0 || PRIMARY::IsToolChecked(kSteadyOnlyTool) != 0) return;
    if (AnalysisType() == 1) PRIMARY::SetToolCheck(kSteadyOnlyTool, -1);
    else if (AnalysisType() == 0) PRIMARY::SetToolCheck(kTransientTool, -1);
    else AnalysisType(1);
}

// Works like the analysis type menu, but with stored values 1 for use and 2 for ignore. Any other
// value, 0 for example, becomes 2.
void MDI_Form::MNU_AnalysisGoalSeekMenu() {
    if (PRIMARY::IsToolChecked(kGoalSeekUseTool) != 0 || PRIMARY::IsToolChecked(kGoalSeekIgnoreTool) != 0) return;
    if (vqkAccess() == 2) PRIMARY::SetToolCheck(kGoalSeekIgnoreTool, -1);
    else if (vqkAccess() == 1) PRIMARY::SetToolCheck(kGoalSeekUseTool, -1);
    else vqkAccess(2);
}

void MDI_Form::SetAnalysisType(int32_t value) {
    const Model model = OpenModel();
    // The question about results is asked only when the type really changes. Cancelling returns
    // before anything is stored, so the type and the tool checks stay as they were. Choosing the
    // current type again skips the question but still repeats the steps below.
    if (value != AnalysisType() && clearResultsForChangeCancelled(model)) return;
    AnalysisType(value);
    PRIMARY::SetToolCheck(kTransientTool, value == 0 ? -1 : 0);
    PRIMARY::SetToolCheck(kSteadyOnlyTool, value == 1 ? -1 : 0);
    // Pipes are numbered from 1, so slot 0 is skipped. The loop stops at the smaller of the pipe
    // count and the last slot: with NumPipes 5 and a vector of size 4, it visits pipes 1 to 3. It
    // runs after the new type is stored, so a check that reads the type sees the new one.
    for (int16_t p = 1; p <= model.PipeList().NumPipes && static_cast<size_t>(p) < model.PipeList().Pipes.size(); ++p) model.PipeList().Pipes[p].IsPipeDefined(true);
    COMPDATA::UpdateAllConnections(model.PipeList(), model.JunctionList(), model.FoundationPiece(), false);
    WORKMOD::AreAllObjectsDefined(model, -1);
    RedrawWorkspace();
}

void MDI_Form::SetGoalSeekAccess(int32_t value) {
    // As with the analysis type, a cancelled clearing leaves the stored value and both checks
    // untouched.
    if (value != vqkAccess() && clearResultsForChangeCancelled(OpenModel())) return;
    vqkAccess(value);
    PRIMARY::SetToolCheck(kGoalSeekUseTool, value == 1 ? -1 : 0);
    PRIMARY::SetToolCheck(kGoalSeekIgnoreTool, value == 2 ? -1 : 0);
    // The workspace is redrawn at once only when window 1 is active; otherwise a flag records that
    // the model data needs refreshing.
    if (PrimaryWindowActive == 1) RedrawWorkspace(false);
    else ModelDataState().ModelDataRefreshNeeded = true;
}

void MDI_Form::MNU_AnalysisOptimization() {
    Hourglass hourglass;
    // The command does nothing when no optimizer windows are linked.
    if (OptimizerWindows* optimizer = Link<OptimizerWindows>::get()) optimizer->ShowOptimization(*this);
}

void MDI_Form::MNU_OptimizationSummary() {
    if (OptimizationSummary* summary = OptimizationSummaryLink::get()) summary->ShowOptimizationSummary(OpenModel(), *this);
}

void MDI_Form::MNU_OptimizationColorLinkedPipes() {
    PRIMARY::ToggleToolCheck(kColorLinkedPipesTool);
    // The check is read back after the toggle, so the display mode follows the tool's new state: 1
    // when checked, 0 when not.
    WORKMOD::SetLinkDisplayMode(OpenModel(), PRIMARY::IsToolChecked(kColorLinkedPipesTool) != 0 ? int16_t{1} : int16_t{0});
}

void MDI_Form::MNU_DatabaseAdd() {
    // The selection list is read from index 1, so at least one selected junction is required
    // before SelectedJcts[1] is used.
    if (WORKMOD::WorkspaceState().NumSelectedJcts < 1) return;
    const Model model = OpenModel();
    CJctCommon* junction = model.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[1]);
    if (junction == nullptr) return;
    // The fuller check runs only for a junction not already marked as defined; a result of 0 stops
    // the command with a message.
    if (!junction->Defined && junction->IsJctDefined(model.RawData(), true, true) == 0) {
        Inform(std::string("This junction cannot be the reference for a database component") +
               " because it is lacking required data.");
        return;
    }
    {
        // The inner block ends the lives of the form and then the hourglass before the undo is
        // reset.
        Hourglass hourglass;
        DataAddForm add(model);
        // The window shows and saves the first selected junction.
        add.ReferenceJct = WORKMOD::WorkspaceState().SelectedJcts[1];
        showModal(add);
        if (add.isLoaded()) add.Unload();
    }
    // Reached however the window was closed, but not when the command returned early.
    ResetUndo();
}

void MDI_Form::MNU_DatabaseKbaseValidate() {
    const Model model = OpenModel();
    // With validation mode 0 the command ends without a message.
    if (SHELL::ShellState().KbaseValidationMode == 0) return;
    const std::string word = "validate";
    // One junction or one pipe is enough: 0 junctions and 1 pipe pass. Pipes are counted only when
    // no junction qualifies.
    const bool costEnabled = Junction::CountJctsWithOptimizeFlag(model) > 0 || PIPEMod::CountPipesToOptimize(model.PipeList()) > 0;
    if (!costEnabled) {
        Inform("Cannot " + word + " Kbase cost data because no pipes or junctions have cost reporting or optimization enabled." +
               " This can be enabled on each Pipe and Junction Specifications window.");
        return;
    }
    if (CostKbaseValidation* validation = Link<CostKbaseValidation>::get())
        validation->ShowKbaseValidate("Validating Kbase Scenario...", "Please wait. Validating Kbase scenario.\r\n\r\n");
}
