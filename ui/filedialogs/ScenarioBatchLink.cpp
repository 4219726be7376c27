// The batch window's view of the scenario tree.
#include "ui/filedialogs/ScenarioBatchLink.h"

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "foundation/ModelDocument.h"
#include "ui/filedialogs/ScenarioMgrForm.h"
#include "ui/filedialogs/SelectScenarioForm.h"
#include "platform/ui/Form.h"
#include "files/FilesState.h"
#include "files/CScenario.h"

// Answers the batch window's questions by passing them to the scenario manager of the model handed
// in. A model without a manager gives a neutral result: nothing done, zero, an empty list or text,
// or no selection. Choosing scenarios works through the manager's own selection, which the form is
// opened on and the answer is read from.
void ScenarioBatchLink::UpdateCurrentScenario(const Model& model) {
    if (model.Files().ScenarioManager) model.Files().ScenarioManager->UpdateCurrentScenario(model, true);
}

int ScenarioBatchLink::NumScenarios(const Model& model) { return model.Files().ScenarioManager ? model.Files().ScenarioManager->NumScenarios() : 0; }

// Scenarios are numbered from 1, and the paths come back in that order.
std::vector<std::string> ScenarioBatchLink::ScenariosInBatch(const Model& model) {
    std::vector<std::string> paths;
    for (int16_t i = 1; model.Files().ScenarioManager && i <= model.Files().ScenarioManager->NumScenarios(); ++i)
        if (model.Files().ScenarioManager->Scenario(i)->IncludeInBatchFile) paths.push_back(model.Files().ScenarioManager->Scenario(i)->FullPath);
    return paths;
}

// No value means cancelled or no manager; an empty list means the user confirmed with nothing
// selected. The manager's selection is replaced even when the user cancels.
std::optional<std::vector<std::string>> ScenarioBatchLink::SelectScenarios(const Model& model,
                                                                           const std::vector<std::string>& listed) {
    if (!model.Files().ScenarioManager) return std::nullopt;
    CScenarioManager& m = *model.Files().ScenarioManager;
    m.ClearSelectedScenarios();
    for (const std::string& path : listed)
        if (const int16_t index = m.GetScenarioIndex(path); index != 0) m.AddToSelectedScenarios(index);
    SelectScenarioForm form(model);
    form.Show(platform::ui::vbModal, platform::ui::activeForm());
    const bool cancelled = form.Cancelled;
    form.Unload();
    if (cancelled) return std::nullopt;
    std::vector<std::string> chosen;
    for (int16_t i = 1; i <= m.NumberOfSelectedScenarios(); ++i)
        if (const CScenario* s = m.Scenario(m.SelectedScenarios(i))) chosen.push_back(s->FullPath);
    return chosen;
}

std::string ScenarioBatchLink::CurrentPathName(const Model& model) { return model.Files().ScenarioManager ? model.Files().ScenarioManager->CurrentPathName() : ""; }

// The current path is set before the load, and the load gets a local copy, so the caller's string
// cannot change.
void ScenarioBatchLink::ReloadScenario(const Model& model, ScenarioSolverServices* solver, const std::string& pathName) {
    if (!model.Files().ScenarioManager) return;
    if (auto* around = Link<ScenarioManagerSurroundings>::get()) around->ClearLastView();
    model.Files().ScenarioManager->CurrentPathName(pathName);
    std::string path = pathName;
    model.Files().ScenarioManager->LoadNewScenario(model, solver, path, false);
}

std::string ScenarioBatchLink::ModelName(const Model& model) { return model.Document().ModelName; }

// Counts as saved only if the dialog leaves the flag at 0.
bool ScenarioBatchLink::SaveModelAs(const Model& model) {
    int16_t flag = 0;
    DIALOG::ShowSaveAsDialog(model, flag);
    return flag == 0;
}
