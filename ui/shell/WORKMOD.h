// The project's life cycle: fresh project objects, the empty "Untitled" model, the model opened at start-up (or by
// a recent file or a batch), the clearing before another model, the release at the end and the shutdown question.
#pragma once

#include <cstdint>
#include <string>

#include "files/Model.h"
#include "foundation/ModelDocument.h"

class ScenarioSolverServices;

namespace WORKMOD {

// Fresh project objects and the built-in preferences, then the settings file's preference groups.
void InitializeProjectObjects(const Model& model);
// An empty model called "Untitled" with the Workspace active, time simulation and the base scenario loaded for
// the run `solver` serves (none: without a run).
void SetupNewProject(const Model& model, ScenarioSolverServices* solver);
// Opens the model file named by the model name (trimmed, quotes stripped; a name beginning with "/" is kept, any
// other is joined to the current folder), its scenario loaded for the run `solver` serves. A file that cannot be
// read leaves an empty "Untitled" model. Returns true when the file was read.
bool OpenStartupProject(const Model& model, ScenarioSolverServices* solver);
// The project steps of that opening over a path taken as it stands (a batch names each model as its list does).
bool OpenProjectFile(const Model& model, ScenarioSolverServices* solver, const std::string& path);
void ClearAllModelObjects(const Model& model);
// The parts of the open document that the modules keep: results, pipes, junctions, scenarios, raw data, the
// workspace's objects and records, graph sets, optimization sets and the model's output records. Installed as the
// document's parts at start-up, so Open, New and Close (ReplaceDocument) leave nothing of the model before.
class ModelDocumentParts final : public DocumentParts {
public:
    // `replaced` answers the model whose document is being replaced: whoever installs the parts knows which
    // model's document the replacing reaches.
    explicit ModelDocumentParts(Model (*replaced)()) : replaced_(replaced) {}
    void MakePartsAnew() override;

private:
    Model (*replaced_)();
};
void ResetWorkspaceState(const Model& model);
void UnloadWorkspaceControls();
void ClearOptimizationSets(const Model& model);
// The second-to-last step of the shutdown; with a start-up that ended before the template junction existed, only
// the path objects.
void ReleaseAllObjects(const Model& model);
// Takes its argument as the Show Object Status command does and does not read it.
void RefreshObjectStatus(const Model& model, int16_t unused);
// -1 when every pipe and junction of the model holds the data it needs, else 0.
int16_t AreAllObjectsDefined(const Model& model, int16_t updateFlag);
// failed -1 when the settings file cannot be opened (after its message), else 0.
void CheckUserDefaultsFile(int16_t& failed);
void ShowWindowsCalculator();
// The check list over the main window; once it closes, nothing done before can be undone.
void ShowChecklist();
// The shutdown: the save question, then the shutdown settings, the backups, the release of every object and
// window. cancel -1 keeps the program running. quickExit is accepted as the callers pass it.
void PromptSaveChanges(const Model& model, int16_t quickExit, int16_t& cancel);
// True once the shutdown released everything: the program ends.
bool ProgramEnded();
void ResetProgramEnded();

}  // namespace WORKMOD

namespace Version {
// The last step before the program ends: results cleared, every window unloaded, the main window last.
void UnloadAllForms();
}  // namespace Version
