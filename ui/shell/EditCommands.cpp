// The Edit menu's commands: undo, the clipboard, delete and duplicate, the selections, groups, renumbering,
// the transfer of results to initial guesses and the Open Pipe/Jct Window tool.
#include "design/optimizer/LinkedPipeSelection.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "foundation/ModelDocument.h"
#include "foundation/Version.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/ModelConnectionRecord.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "solver/run/RunServices.h"
#include "solver/setup/ModelNetwork.h"
#include "solver/setup/Selection.h"
#include "ui/common/GeneralOptionsForm.h"
#include "ui/graphs/GraphForm.h"
#include "ui/modeldata/ModelDataCopy.h"
#include "ui/output/TextExport.h"
#include "ui/report/PrinterMod.h"
#include "ui/shell/ClearResults.h"
#include "ui/shell/LaterSubsystemWindows.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/ModelReadiness.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "ui/workspace/DupSpecialForm.h"
#include "ui/workspace/RenumberForm.h"
#include "ui/shell/ShownRunResults.h"
#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/dialogs/GroupForms.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "document/DocumentRun.h"
#include "solver/run/RunState.h"
#include "files/CScenario.h"
#include "solver/connect/ScenarioSolverConnection.h"

namespace {

using namespace SHELL::MenuSteps;

// This is the value of PrimaryWindowActive while the Workspace is in front; MNU_EditCopy writes
// the same window as case 1.
constexpr int16_t kWorkspace = 1;

// The link is looked up anew at each call and may be null, so every caller tests the pointer
// before using it.
WorkspaceActions* workspace() { return Link<WorkspaceActions>::get(); }

// Without a linked solver this does nothing and reports nothing. The results come from the
// document's run, the same one whose status MNU_EditTransfer shows afterwards.
void transferResults() {
    if (SOLVMOD::NetworkSolver* solver = Link<SOLVMOD::NetworkSolver>::get())
        solver->TransferResultsToInitialGuesses(SOLVMOD::ConnectionRunOf(DocumentRun()), -1);
}

}  // namespace

void MDI_Form::MNU_EditUndo() {
    if (PrimaryWindowActive == kWorkspace) WORKMOD::UndoLastOperation(OpenModel());
}

// The question about the results comes before the deletion, so a refusal leaves the objects in
// place. The model is fetched once and used for both steps.
void MDI_Form::MNU_EditCut() {
    const Model model = OpenModel();
    if (ClearResultsCancelled(model)) return;
    if (PrimaryWindowActive == kWorkspace) WORKMOD::DeleteWithUndo(model);
}

// The active window decides what copying means: an undo snapshot for the Workspace (1), text for
// the grids (2) and the output (3), a graph (4) or a picture (5). Nothing is changed in the model,
// so there is no question about the results. For 2 and 3 a window that is not there makes the
// command do nothing.
void MDI_Form::MNU_EditCopy() {
    switch (PrimaryWindowActive) {
    case 1: WORKMOD::StoreUndoSnapshot(OpenModel()); break;
    case 2:
        if (const platform::ui::Form* window = PRIMARY::GetPrimaryWindowForm(2)) INPUTMOD::CopyGridSelectionAsText(*window);
        break;
    case 3:
        if (const platform::ui::Form* window = PRIMARY::GetPrimaryWindowForm(3)) OUTPUT::CopySelectionToClipboard(*window);
        break;
    case 4: GRAPHICS::CopyGraphToClipboard(); break;
    case 5: PrinterMod::CopyOrSaveVisualReportPicture(OpenModel(), 5, 2, ""); break;
    default: break;
    }
}

void MDI_Form::MNU_EditPaste() {
    if (ClearResultsCancelled(OpenModel())) return;
    if (PrimaryWindowActive != kWorkspace) return;
    WorkspaceActions* actions = workspace();
    if (actions == nullptr) return;
    // After a cut (or an undone paste of cut objects) the objects come back with their own numbers.
    const bool cutObjects = (WORKMOD::WorkspaceState().UndoFlag == 1 && WORKMOD::WorkspaceState().RedoFlag == 0) || (WORKMOD::WorkspaceState().UndoFlag == 3 && WORKMOD::WorkspaceState().RedoFlag == -1);
    // CutSelection is the route that brings cut objects back; any other pair of flags goes to
    // PasteFromClipboard. For example, UndoFlag 1 with RedoFlag 0 takes the first route, while
    // UndoFlag 1 with RedoFlag -1 takes the second.
    if (cutObjects) actions->CutSelection();
    else actions->PasteFromClipboard();
}

void MDI_Form::MNU_EditDelete() {
    const Model model = OpenModel();
    if (ClearResultsCancelled(model)) return;
    if (PrimaryWindowActive == kWorkspace) WORKMOD::DeleteSelection(model);
}

// Unlike cut, paste and delete, this does not look at which window is active; it needs only a
// linked workspace.
void MDI_Form::MNU_EditDuplicate() {
    if (ClearResultsCancelled(OpenModel())) return;
    int16_t status = 0;
    if (WorkspaceActions* actions = workspace()) actions->DuplicateSelection(false, 0, status);
}

// The Selected flags on the objects are set first, and the selection lists are then rebuilt. Code
// that reads the counts or lists has to come after BuildSelectionLists.
void MDI_Form::MNU_EditSelectAll() {
    const Model model = OpenModel();
    bool locked = false;
    // Junctions are numbered from 1, and a number without an object is skipped.
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j)
        if (CJctCommon* junction = model.JunctionAt(j)) {
            junction->Selected = true;
            locked = locked || junction->Locked;
        }
    // Pipes are indexed from 1 as well, so entry 0 is not touched and five pipes need a vector of
    // six. The size test stops the loop early when the vector is shorter than the count says: with
    // size 4 it ends after pipe 3.
    for (int16_t p = 1; p <= model.PipeList().NumPipes && static_cast<size_t>(p) < model.PipeList().Pipes.size(); ++p) {
        model.PipeList().Pipes[p].Selected = true;
        locked = locked || model.PipeList().Pipes[p].Locked;
    }
    // Annotations can belong to particular scenarios, so only those of the current one are
    // selected. Without a scenario manager the path is empty.
    const std::string scenario = model.Files().ScenarioManager ? model.Files().ScenarioManager->CurrentPathName() : std::string();
    for (int16_t a = 1; a <= WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations(); ++a)
        if (CAnnotation* annotation = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(a); annotation && annotation->IsAnnotationInScenario(1, scenario))
            annotation->Selected = true;
    // A single locked object among those selected is enough to set the lock tool; if none is
    // locked, its state is left as it was.
    if (locked) WORKMOD::SetLockToolState(-1);
    WORKMOD::BuildSelectionLists(model);
    if (WorkspaceActions* actions = workspace()) {
        // Handles are shown only when one pipe is the whole selection. One pipe with its two
        // junctions gives counts of 1 and 2, so the handles are hidden. The selection lists also
        // start at 1.
        if (WORKMOD::WorkspaceState().NumSelectedPipes == 1 && WORKMOD::WorkspaceState().NumSelectedJcts == 0 && WORKMOD::WorkspaceState().NumSelectedAnnotations == 0)
            actions->ShowPipeHandles(WORKMOD::WorkspaceState().SelectedPipes[1]);
        else
            actions->HidePipeHandles();
    }
    // The flag is reset before the menus are updated, so that they are brought up to date with the
    // new value.
    WORKMOD::WorkspaceState().UndoFlag = 0;
    WORKMOD::UpdateEditMenus();
    RedrawWorkspace();
}

// An empty selection returns before the question, so the user is not asked about the results for a
// command that has nothing to act on.
void MDI_Form::MNU_EditSpecialConditions() {
    if (WORKMOD::WorkspaceState().NumSelectedPipes == 0 && WORKMOD::WorkspaceState().NumSelectedJcts == 0) return;
    const Model model = OpenModel();
    if (ClearResultsCancelled(model)) return;
    WORKMOD::SetSpecialConditions(model);
}

// Only Yes goes on; any other answer leaves the initial guesses as they are.
void MDI_Form::MNU_EditClearInitial() {
    if (platform::MsgBox("Are you sure you want to clear all initial guesses?", platform::vbYesNo + platform::vbQuestion,
                         Version::Texts().AppTitle) == platform::vbYes)
        WORKMOD::ClearInitialConditions(OpenModel());
}

void MDI_Form::MNU_EditDuplicateSpecial() {
    DupSpecialForm form(OpenModel());
    form.Load();
    try {
        form.ShowDupSpecial();
    } catch (const platform::ui::ModalError&) {
        // No one is there to answer the window.
    }
    // This is reached after a normal close and after the caught ModalError alike. The window may
    // already have unloaded itself, hence the test.
    if (form.isLoaded()) form.Unload();
}

void MDI_Form::MNU_EditSelectLinkedPipes() { Optimization::SelectLinkedPipes(OpenModel()); }

void MDI_Form::MNU_EditCopyData() {
    // The cast gives null both when there is no graph window and when the form is of another type,
    // and then nothing is copied.
    if (auto* graph = dynamic_cast<GraphForm*>(PRIMARY::GetPrimaryWindowForm(4)))
        GRAPHICS::CopyGraphDataToClipboard(graph->GRA_Data);
}

// The search runs on a separate network loaded from the model, not on the model's own objects.
// Only the Selected flags are carried back afterwards, so anything else the search changes in that
// network is dropped with it.
void MDI_Form::MNU_EditSelectConnected(int16_t mode) {
    const Model model = OpenModel();
    SOLVMOD::SetupNetwork net;
    SOLVMOD::LoadSetupNetworkFromModel(net, model);
    SOLVMOD::SelectConnectedObjects(net, mode);
    // The loop stops at the smallest of three limits: the network's count, the model's count and
    // the last index of the vector. Flags are copied whether set or not, so a pipe the search left
    // out also loses an earlier selection.
    for (int32_t p = 1; p <= net.NumPipes() && p <= model.PipeList().NumPipes && static_cast<size_t>(p) < model.PipeList().Pipes.size(); ++p)
        model.PipeList().Pipes[static_cast<size_t>(p)].Selected = net.Pipe(p).Selected;
    for (int32_t j = 1; j <= net.NumJcts() && j <= model.JunctionList().NumJcts; ++j)
        if (CJctCommon* junction = model.JunctionAt(static_cast<int16_t>(j))) junction->Selected = net.Jct(j).Selected;
    // The lists are rebuilt only after both loops, since they must match the flags just copied
    // back.
    WORKMOD::BuildSelectionLists(model);
    RedrawWorkspace();
}

void MDI_Form::MNU_EditGroupSelect() {
    GroupSelectForm form(OpenModel());
    showModal(form);
    if (form.isLoaded()) form.Unload();
}

void MDI_Form::MNU_EditGroupCreate() {
    const Model model = OpenModel();
    if (model.PipeList().NumPipes == 0 && model.JunctionList().NumJcts == 0) {
        Warn("There are no pipes or junctions for a group.");
        return;
    }
    GroupManagerForm form(model);
    // The form is given a pointer to this local object, not a copy, so it must be unloaded before
    // the function returns. Each way out below does that.
    SelectSpecial::RunResults shown = ShownRunResults();
    form.SpecialResults = &shown;
    form.Load();
    // The creation step runs before the manager is shown. If it is cancelled, the form is unloaded
    // and the manager never appears.
    form.DoCreateFromMenu();
    if (form.CancelledFlag) {
        if (form.isLoaded()) form.Unload();
        return;
    }
    showModal(form);
    if (form.isLoaded()) form.Unload();
}

// This opens the same form as MNU_EditGroupCreate, but without the creation step and without
// requiring that pipes or junctions exist.
void MDI_Form::MNU_EditGroupManager() {
    GroupManagerForm form(OpenModel());
    SelectSpecial::RunResults shown = ShownRunResults();
    form.SpecialResults = &shown;
    showModal(form);
    if (form.isLoaded()) form.Unload();
}

void MDI_Form::MNU_EditRenumber() {
    RenumberForm form(OpenModel());
    showModal(form);
    if (form.isLoaded()) form.Unload();
}

void MDI_Form::MNU_EditRenumberIncrement() {
    const Model model = OpenModel();
    if (WORKMOD::WorkspaceState().NumSelectedPipes == 0 && WORKMOD::WorkspaceState().NumSelectedJcts == 0) {
        Inform("No pipes or junctions are selected. Cannot renumber.");
        return;
    }
    // Scenario 1 is the base, and a model without a scenario manager counts as base too. With
    // current number 3 the warning is shown, and only an answer of -1 lets the renumbering go on.
    const bool baseScenario = !model.Files().ScenarioManager || model.Files().ScenarioManager->CurrentNumber() <= 1;
    if (!baseScenario && ConfirmRenumberInChildScenario(model) != -1) return;
    DupSpecialForm form(model);
    form.Load();
    try {
        form.ShowIncrPipeJct();
    } catch (const platform::ui::ModalError&) {
        // No one is there to answer the window.
    }
    if (form.isLoaded()) form.Unload();
}

// Returns -1 to go on and 0 to stop. Going on covers two answers, the switch to the Base Scenario
// (1) and staying in the child scenario (2), so after -1 a caller cannot assume which scenario is
// loaded.
int16_t MDI_Form::ConfirmRenumberInChildScenario(const Model& model) {
    GeneralOptionsForm options;
    options.Load();
    options.setCaption("Renumber Options");
    options.SetShowCancel(false);
    options.SetShowRemember(false);
    options.SetHelpID(540);
    const std::string gap = "\r\n\r\n";
    options.LBL_GeneralOptions.setCaption(
        "It is strongly recommended that pipe or junction renumbering be done only in the Base Scenario. You are "
        "currently working in a child scenario." + gap +
        "If you renumber a pipe or junction object in this scenario, which also exists in a parent scenario, the "
        "object will become permanently disconnected from its parent. This means any changes to the parent will no "
        "longer affect the object in the child scenario." + gap +
        "One exception to this recommendation is if a pipe or junction is new in the current scenario and, "
        "therefore, has no parent." + gap + "What do you want to do?");
    options.NumOptions = 3;
    options.OPT_GeneralOptions[0].setCaption("Cancel");
    options.OPT_GeneralOptions[1].setCaption("Switch to Base Scenario");
    options.OPT_GeneralOptions[2].setCaption("Continue Renumbering (not recommended)");
    // The option that changes nothing is preselected, so renumbering in a child scenario takes a
    // deliberate choice.
    options.OPT_GeneralOptions[0].setValue(true);
    options.ArrangeForm(false);
    platform::Beep();
    showModal(options);
    // The answers are copied out before the form is unloaded, and the code below works from the
    // copies.
    const bool cancelled = options.CancelProp || options.Cancelled;
    const int16_t chosen = options.OptChosen;
    if (options.isLoaded()) options.Unload();
    // Option 0 is the Cancel entry of the list and a negative number means no choice; both stop
    // the command just as closing the window by its cancel does.
    if (cancelled || chosen <= 0) return 0;
    if (chosen == 1 && model.Files().ScenarioManager) {
        {
            // The inner braces end the hourglass before the message box below waits for the user.
            Hourglass hourglass;
            // The current scenario is updated while it is still the loaded one; LoadNewScenario
            // then works on the same model.
            model.Files().ScenarioManager->UpdateCurrentScenario(model, true);
            // A missing scenario 1 gives an empty path instead of a null access.
            std::string base = model.Files().ScenarioManager->Scenario(1) != nullptr ? model.Files().ScenarioManager->Scenario(1)->FullPath : std::string();
            SOLVMOD::ScenarioSolverConnection solver(DocumentRun());
            model.Files().ScenarioManager->LoadNewScenario(model, &solver, base, false);
        }
        platform::Beep();
        platform::MsgBox("The Base Scenario is now shown on the Workspace.", platform::vbOKOnly, Version::Texts().AppTitle);
    }
    return -1;
}

// There are two ways through this command. An optimization type above 3, or vqkAccess() equal to
// 1, brings up a choice of what to transfer; otherwise, for example with type 3 and vqkAccess() 0,
// one OK/Cancel question covers the calculated results alone.
void MDI_Form::MNU_EditTransfer() {
    const Model model = OpenModel();
    OptimizerWindows* optimizer = Link<OptimizerWindows>::get();
    // Without linked optimizer windows the type is 0, which leaves the choice window to
    // vqkAccess() alone.
    const int16_t optimizationType = optimizer != nullptr ? optimizer->OptimizationType(model) : int16_t{0};
    if (optimizationType > 3 || vqkAccess() == 1) {
        GeneralOptionsForm options;
        options.Load();
        options.setCaption("Transfer Results Options");
        options.LBL_GeneralOptions.setCaption("Transfer which data?");
        options.NumOptions = 3;
        options.SetHelpID(586);
        // This case wins when both conditions hold: with type 4 and vqkAccess() 1 the VQK captions
        // appear and no pipe sizes are transferred.
        const bool goalSeek = vqkAccess() == 1;
        if (goalSeek) {
            options.OPT_GeneralOptions[0].setCaption("&Both VQK Variable Data and Calculated Results");
            options.OPT_GeneralOptions[1].setCaption("&VQK Variable Data Only");
            options.OPT_GeneralOptions[2].setCaption("&Calculated Results only");
            options.OPT_GeneralOptions[0].setValue(true);
        } else {
            options.OPT_GeneralOptions[0].setCaption("&Both Optimized Pipe Sizes and Calculated Results");
            options.OPT_GeneralOptions[1].setCaption("O&ptimized Pipe Sizes Only");
            options.OPT_GeneralOptions[2].setCaption("&Calculated Results only");
            // Type 5 starts on transferring both; other types that get here, such as 4, start on
            // the calculated results only, so sizes are moved only if the user picks them.
            options.OPT_GeneralOptions[optimizationType == 5 ? 0 : 2].setValue(true);
        }
        options.ArrangeForm(false);
        platform::Beep();
        showModal(options);
        bool cancelled = options.CancelProp || options.Cancelled;
        const int16_t chosen = options.OptChosen;
        // Choices 0 and 1 hand over VQK variable data and so go through the clearing of results
        // first; choice 2 skips it. A refusal there is folded into cancelled, so one test below
        // handles both kinds.
        if (!cancelled && goalSeek && (chosen == 0 || chosen == 1)) {
            int16_t clearCancelled = 0;
            GRAPHICS::ClearResultsAfterChange(model, 0, 0, -1, clearCancelled, 0);
            cancelled = clearCancelled == -1;
        }
        if (cancelled || chosen < 0) {
            if (options.isLoaded()) options.Unload();
            return;
        }
        if (goalSeek) {
            if (chosen == 0 || chosen == 1)
                if (GoalSeekWindows* windows = Link<GoalSeekWindows>::get()) windows->TransferSolverValuesToUser();
        } else if (chosen == 0 || chosen == 1) {
            // Type 4 needs a second confirmation. Cancel here ends the whole command, so with
            // choice 0 the calculated results are not transferred either.
            if (optimizationType == 4 &&
                platform::MsgBox("The current optimum is for continuous pipe sizes only. Are you sure you want to "
                                 "transfer the continuous pipe diameters?",
                                 platform::vbOKCancel, Version::Texts().AppTitle) == platform::vbCancel) {
                if (options.isLoaded()) options.Unload();
                return;
            }
            // The sizes of the run shown: the optimum its output lists.
            const std::vector<PipeOptimizedSize>& designs = DocumentRun().solveParts().flow.Designs;
            // Pipe p takes entry p of the designs. A pipe beyond the end of that list is still
            // set, with a default PipeOptimizedSize: with four entries, pipes 1 to 3 get their own
            // and pipe 4 the default.
            for (int16_t p = 1; p <= model.PipeList().NumPipes && static_cast<size_t>(p) < model.PipeList().Pipes.size(); ++p)
                model.PipeList().Pipes[p].SetPipeSizeToOptimum(
                    false, static_cast<size_t>(p) < designs.size() ? designs[static_cast<size_t>(p)] : PipeOptimizedSize{});
        }
        // Choice 0 is both and 2 the results only; choice 1 has already done its work above.
        if (chosen == 0 || chosen == 2) transferResults();
        if (options.isLoaded()) options.Unload();
    } else if (platform::MsgBox("Save the current results as the new initial guesses?", platform::vbOKCancel,
                                Version::Texts().AppTitle) == platform::vbOK) {
        // Declining the question skips only this call; the status update and the redraw below
        // still run. Cancelling the choice window, by contrast, returns before them.
        transferResults();
    }
    // The status shown is that of the run the results came from, the document's.
    SOLVMOD::UpdateModelStatusOfModel(DocumentRun().network(), false, false, false);
    RedrawWorkspace();
}

// Exactly one object must be selected across all three kinds. A single junction opens with false
// and SelectedJcts[1], a single pipe with true and SelectedPipes[1]. Nothing selected, several
// objects, a mix with annotations or no workspace window ends in a beep.
void MDI_Form::MNU_OpenSelectedObject() {
    WorkspaceForm* window = SHELL::WorkspaceWindow();
    const int pipes = WORKMOD::WorkspaceState().NumSelectedPipes, junctions = WORKMOD::WorkspaceState().NumSelectedJcts;
    const int annotations = WORKMOD::WorkspaceState().NumSelectedAnnotations;
    if (window != nullptr && pipes + junctions == 1 && annotations == 0) {
        window->OpenObjectDialog(pipes == 1, pipes == 1 ? WORKMOD::WorkspaceState().SelectedPipes[1] : WORKMOD::WorkspaceState().SelectedJcts[1]);
    } else if (window != nullptr && pipes + junctions == 0 && annotations == 1) {
        window->ShowAnnotationDialog(WORKMOD::WorkspaceState().SelectedAnnotations[1]);
    } else {
        platform::Beep();
    }
}

void MDI_Form::MNU_EditRenumberWizard() {
    const Model model = OpenModel();
    constexpr int32_t kWizardTool = MainTools::kRenumberWizard;
    // The tool's state is read before the toggle, so a checked tool means this call will close the
    // wizard. The scenario warning is then left out, because it concerns only the start of
    // renumbering.
    const bool closing = PRIMARY::IsToolChecked(kWizardTool) != 0;
    const bool childScenario = model.Files().ScenarioManager && model.Files().ScenarioManager->CurrentNumber() > 1;
    if (!closing && childScenario && ConfirmRenumberInChildScenario(model) != -1) return;
    if (ClearResultsCancelled(model)) return;
    // The toggle comes after both questions, so a refusal leaves the tool as it was.
    PRIMARY::ToggleToolCheck(kWizardTool);
    // The new state is kept in a local, so the steps below follow it even though SwitchAllToolsOff
    // runs in between.
    const bool on = PRIMARY::IsToolChecked(kWizardTool) != 0;
    WorkspaceForm* window = SHELL::WorkspaceWindow();
    if (on) {
        if (window != nullptr) window->SwitchAllToolsOff();
        WORKMOD::DeselectAllObjects(model, 0);
        // The model counts as unsaved from the moment the wizard starts, before any number has
        // been changed.
        model.Document().ModelSavedFlag(0);
        ResetUndo();
    }
    // The instructions switch the workspace to renumbering by clicking (with its pointer) and back.
    if (window != nullptr) window->ShowRenumberInstructions(on);
    else if (!on) RedrawWorkspace();
    // The pointer is reset on closing whether or not a workspace window exists.
    if (!on) platform::ui::screen().setMousePointer(platform::ui::vbDefault);
}
