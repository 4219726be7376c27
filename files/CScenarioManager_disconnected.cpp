// A disconnected child made from the working model with the design tools' results applied.
#include "files/CScenarioManager.h"

#include "files/ModelFile.h"
#include "files/ScenarioLinks.h"
#include "files/SettingsRecords.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "model/junctions/JctRunSettings.h"
#include "model/junctions/JunctionList.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/junctions/JunctionsState.h"
#include "files/CScenario.h"

namespace {

// A name that already has this text anywhere is not tagged again, so "Base" becomes "Base (*)" and
// stays so if passed in once more.
const std::string kDisconnectedTag = " (*)";

// The results go into the inputs (undo false) or come back out (undo true), in the same order both ways.
void applyDesignResults(const Model& model, const std::vector<PipeOptimizedSize>& designs, bool undo) {
    // Each design step is skipped when no design module is linked; the junction transfer below
    // still runs.
    ScenarioDesignResults* design = Link<ScenarioDesignResults>::get();
    if (design && model.Files().OptimizationControl.Level > 3) design->ApplyOptimumPipeSizes(model, designs, undo);
    if (design && design->GoalSeekInUse(model)) design->ApplyGoalSeekValues(model, undo);
    if (ModelAnalysisType() != kSteadyStateAnalysis) return;
    const JunctionsModelModuleState& junctions = model.JunctionList();
    // Junctions are numbered from 1. The list size is checked as well as NumJcts, and empty slots
    // are passed over, so a list shorter than its count is not overrun.
    for (int16_t i = 1; i <= junctions.NumJcts && static_cast<size_t>(i) < junctions.Junctions.size(); ++i)
        if (junctions.Junctions[static_cast<size_t>(i)]) junctions.Junctions[static_cast<size_t>(i)]->TransferSolverValuesToUser(1, 0, undo);
}

}  // namespace

// The current scenario briefly takes in the design results so that the clone can be made from
// them; the results are then backed out and the scenario is stored again. Without a current
// scenario nothing changes, not even the name.
void CScenarioManager::MakeDisconnectedScenario(const Model& model, const std::vector<PipeOptimizedSize>& designs,
                                                ScenarioSolverServices* solver, std::string& newScenarioName) {
    CScenario* current = ActiveScenario();
    if (current == nullptr) return;
    const int16_t currentIndex = currentNumber_;
    // The path is copied here because the last SetScenario must return to the scenario that was
    // current at the start.
    const std::string currentPath = currentPathName_;

    applyDesignResults(model, designs, false);
    // The clone is taken from stored scenario data, so the model with the results in it has to be
    // stored first.
    current->UpdateScenario(model, true);
    if (newScenarioName.find(kDisconnectedTag) == std::string::npos) newScenarioName += kDisconnectedTag;

    const int16_t childIndex = CloneScenario(static_cast<int16_t>(-currentIndex), currentPath, false, newScenarioName);
    if (CScenario* child = Scenario(childIndex)) {
        child->DisconnectedFlag(true);
        child->UpdateCurrentScenarioSysProps(true);
        child->UpdateCurrentScenarioSettings(true);
        child->UpdateCurrentScenarioOutputData(true);
        child->UpdateCurrentScenarioTransientControl(true);
        child->UpdateCurrentScenarioVRControl(true);
        child->UpdateCurrentScenarioOptCtrl(true);
        child->UpdateCurrentScenarioCostSettings(true);
        child->UpdateCurrentScenarioDBConnections(true);
        child->UpdateCurrentScenarioVQKCtrl(true);
        // The child's lines are complete records of what the current scenario now holds.
        BuildParentData(childIndex, false);
        child->GetDataToWriteToFile(false, true);
        // The caller gets back the name the child really carries, which may differ from the one
        // passed in.
        newScenarioName = child->Name;
    }

    // This runs even when no child was made; otherwise the results would remain in the user's
    // inputs. The second UpdateScenario then stores the restored inputs over those saved for
    // cloning.
    applyDesignResults(model, designs, true);
    BuildParentData(currentIndex, false);
    current->UpdateScenario(model, true);
    if (ScenarioWorkspaceLink* workspace = Link<ScenarioWorkspaceLink>::get()) workspace->ResetWorkspaceState();
    SetScenario(model, solver, currentPath);
    model.Document().ModelSavedFlag(0);
}
