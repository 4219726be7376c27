// Moving the working model from one scenario to another: recording the one left, loading the new one,
// restoring its results, and the fallbacks when a load fails.
#include <algorithm>
#include <cctype>
#include <span>
#include <string>

#include "files/CScenarioManager.h"
#include "files/CostSettingsLink.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "model/junctions/JunctionServices.h"
#include "files/ScenarioLinks.h"
#include "foundation/AppGlobals.h"
#include "platform/Link.h"
#include "foundation/Messages.h"
#include "foundation/DocumentChanges.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "foundation/FoundationState.h"
#include "files/CScenario.h"

namespace {

ScenarioWorkingObjects* workingObjects() { return Link<ScenarioWorkingObjects>::get(); }

void showStatus(const std::string& path) {
    if (ScenarioWorkspaceLink* workspace = Link<ScenarioWorkspaceLink>::get())
        workspace->ShowCurrentScenario(path, false);
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isUndefinedPath(const std::string& path) {
    return path.empty() || path == "None" || path == "(None)" || path == "NA";
}


// Records 1..count of a scenario's full lines (position 0 unused), read where they stand: a copy of every record
// cost as much as parsing the small ones.
std::span<const std::string> fullLines(const std::vector<std::string>& lines, int16_t count) {
    if (lines.size() < 2) return {};
    const size_t n = std::min<size_t>(static_cast<size_t>(std::max<int16_t>(count, 0)), lines.size() - 1);
    return std::span<const std::string>(lines).subspan(1, n);
}

}  // namespace

bool IsScenarioLoadCancelText(const std::string& text) {
    // The load checks have used both spellings; either one is the user's cancellation.
    return text == kUserCanceledScenarioLoading || text == "User cancelled scenario loading.";
}

void CScenario::UpdateScenario(const Model& model, bool DoObjcts) {
    RecordSettingsFromWorkingModel(model);
    ScenarioWorkingObjects* objects = workingObjects();
    CScenarioManager* manager = this->manager();
    if (!DoObjcts || objects == nullptr || manager == nullptr || manager->Scenario(ownIndex()) != this) return;
    manager->BuildParentData(ownIndex(), false);
    storeAsDifferences(*manager, objects->JunctionRecords(model), objects->PipeRecords(model));
    int16_t nJ = 0, nP = 0;
    SetFullDataStrings(nJ, nP, false, 0, 0);
}

std::string CScenario::LoadScenario(const Model& model, bool DoObjcts, bool recordsJustBuilt) {
    if (!recordsJustBuilt) BuildScenarioUDTs(true);
    ConnectScenarioDatabases(0);
    LoadSettingsIntoWorkingModel(model);
    // A batch run shows no background picture.
    if (ScenarioBackgroundPicture* picture = FoundationState().BatchMode ? nullptr : Link<ScenarioBackgroundPicture>::get())
        picture->ShowBackgroundPicture(model, isUndefinedPath(BackgroundPicturePath) ? std::string() : BackgroundPicturePath);
    // The record kept the output flag of the last time this scenario was current; only a restore of its archive
    // (below, with the objects) shows output again. Whatever results it shows come from that archive, which the
    // next change must clear too.
    model.Files().OutputControl.OutputExists = 0;
    model.Files().OutputFromArchive = -1;
    // An energy cost kept in an older cost database becomes the scenario's fixed energy cost.
    if (CostSettingsServices* costs = Link<CostSettingsServices>::get()) costs->ReadEnergyCostFromDatabases(model);
    if (!DoObjcts) return {};
    int16_t nJ = 0, nP = 0;
    SetFullDataStrings(nJ, nP, false, 0, 0);
    ScenarioWorkingObjects* objects = workingObjects();
    if (objects == nullptr) return {};
    const std::string failedStep = objects->LoadObjects(model, fullLines(FullJctLines(), nJ), fullLines(FullPipeLines(), nP));
    // The objects now hold what the complete records said, and every later reader builds them afresh: on a large
    // model they are the whole file again.
    releaseFullDataStrings();
    if (!failedStep.empty()) return failedStep;
    if (ScenarioGoalSeekRecords* records = Link<ScenarioGoalSeekRecords>::get()) records->SetObjectIndices(model);
    if (CheckCustomJunctions(model) != 0) return kUserCanceledScenarioLoading;
    if (CheckUndefinedFittingsAndLosses(model) != 0) return "User cancelled scenario loading.";
    if (CheckDatabaseFluids(model) == -1) return "User cancelled scenario loading.";
    return {};
}

void CScenarioManager::UpdateCurrentScenario(const Model& model, bool) {
    if (currentNumber_ <= 0 || ActiveScenario() == nullptr) return;
    ActiveScenario()->UpdateScenario(model, true);
}

std::string CScenarioManager::SetScenario(const Model& model, ScenarioSolverServices* services,
                                          const std::string& scenarioPathName, bool recordsJustBuilt) {
    const int16_t index = GetScenarioIndex(scenarioPathName);
    if (index == 0) return "False";
    CurrentPathName(scenarioPathName);
    BuildParentData(index, false);
    const std::string loadText = Scenario(index)->LoadScenario(model, true, recordsJustBuilt);
    if (!loadText.empty()) return loadText;
    COMPDATA::UpdateAllConnections(model.PipeList(), model.JunctionList(), model.FoundationPiece(), true);
    if (services) services->SetConnectionData();
    if (CostSettingsServices* costs = Link<CostSettingsServices>::get()) costs->SetCostTableUnits(model);
    generation_ = static_cast<int16_t>(std::count(currentPathName_.begin(), currentPathName_.end(), '/'));
    bool haveResults = false;
    if (!FoundationState().BatchMode && services) {
        const std::string failedStep = services->SetupModelForScenario();
        if (!failedStep.empty()) {
            COMMON::ShowMessage("Error " + lower(failedStep) + ". Please re-run the scenario to create output data.", 64);
            if (ScenarioResultsClearing* clearing = Link<ScenarioResultsClearing>::get())
                clearing->ClearResultsAfterFailedRestore(model);
        } else {
            services->RestoreScenarioOutput();
            haveResults = services->HasResults();
        }
    }
    if (services) services->UpdateModelStatus(!haveResults);
    showStatus(currentPathName_);
    return {};
}

void CScenarioManager::LoadNewScenario(const Model& model, ScenarioSolverServices* solver, std::string& scenarioPathName,
                                       bool loadLast) {
    loadNewScenario(model, solver, scenarioPathName, loadLast, 0, 0);
    // The scenario now loaded (or the one a failed load fell back to) is what the views show, with its own results
    // or none. A scenario manager of a model held aside has no views.
    if (model.Scenarios() == this) AnnounceDocumentChange(model.Document(), DocumentChange::ScenarioLoaded);
}

void CScenarioManager::loadNewScenario(const Model& model, ScenarioSolverServices* solver, std::string& scenarioPathName,
                                       bool loadLast,
                                       int16_t cancelReturns, int16_t baseFallbacks) {
    if (loadLast) {
        if (isUndefinedPath(previousPathName_)) return;
        scenarioPathName = previousPathName_;
        CurrentPathName(scenarioPathName);
    }
    const std::string error = SetScenario(model, solver, scenarioPathName);
    if (error.empty()) return;
    platform::Beep();
    COMMON::ShowMessage("An error occurred loading scenario into " + Version::Texts().AppTitle + ".\n" + error, 48);
    if (IsScenarioLoadCancelText(error) && cancelReturns == 0 && baseFallbacks == 0 && LastScenarioExists()) {
        COMMON::ShowMessage("The previous will now be loaded.", 48);
        std::string path;
        loadNewScenario(model, solver, path, true, 1, baseFallbacks);
        return;
    }
    const CScenario* root = Scenario(1);
    if (root == nullptr || baseFallbacks >= 1) {
        // The Base Scenario was tried once already: the working model is emptied rather than asked again.
        COMMON::ShowMessage("The Base Scenario could not be loaded. The model is shown without pipes and junctions.", 48);
        if (ScenarioWorkingObjects* objects = workingObjects()) objects->LoadObjects(model, {}, {});
        return;
    }
    COMMON::ShowMessage("There has been an error loading a scenario. The Base Scenario will now be loaded.", 48);
    previousPathName_ = root->Name;
    std::string path;
    loadNewScenario(model, solver, path, true, cancelReturns, static_cast<int16_t>(baseFallbacks + 1));
}

void CScenarioManager::ArchiveOutput(const Model& model, const ScenarioArchiveRun* run, bool createNewSet,
                                     const std::vector<PipeOptimizedSize>& designs) {
    if (CScenario* current = ActiveScenario()) current->ArchiveData(model, run, createNewSet, designs);
}

void CScenarioManager::UnarchiveOutput(const Model& model, ScenarioArchiveRun* run, int16_t setNumber,
                                       bool unarchiveLegsOnly) {
    if (CScenario* current = ActiveScenario()) current->UnarchiveData(model, run, setNumber, unarchiveLegsOnly);
}

bool CScenarioManager::DoesCurrentHaveDataAvailable() const {
    const CScenario* current = Scenario(currentNumber_);
    return current != nullptr && current->IsThereOutputDataAvailable();
}

void CScenarioManager::ClearCurrentArchive(bool resetOptFlag, bool clearChildren) {
    CScenario* current = currentNumber_ > 0 ? ActiveScenario() : nullptr;
    if (current == nullptr) return;
    current->ClearAllArchives(resetOptFlag);
    if (!clearChildren) return;
    for (int16_t i = 1; i <= NumScenarios(); ++i)
        if (IsScenarioADescendantOf(Scenario(i)->FullPath, current->FullPath) == -1) Scenario(i)->ClearAllArchives(resetOptFlag);
}
