// A model file read whole beside the open model.
#include "ui/shell/ModelReadAside.h"

#include <filesystem>

#include "document/ModelPieces.h"
#include "files/CostSettingsLink.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/ScenarioLinks.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/JunctionAdapters.h"
#include "platform/Link.h"

namespace WORKMOD {

namespace {

// The owners the reader reaches beside the model it is handed: each keeps the open model's part, so none hears of
// the read aside. Without them the reader keeps those sections as read and loads no window, database or result.
// The annotations, bookmarks and groups, the goal-seek data and the optimization sets need none: the reader fills
// the aside model's own.
class OpenModelsOwnersAside {
    Link<DIALOG::ModelFileShell>::Scoped shell_{nullptr};
    Link<DIALOG::ModelFileSections>::Scoped preferences_{nullptr};
    Link<DIALOG::ModelGraphSections>::Scoped graphs_{nullptr};
    Link<ScenarioWorkspaceLink>::Scoped scenarioWorkspace_{nullptr};
    Link<ScenarioBackgroundPicture>::Scoped picture_{nullptr};
    Link<ScenarioResultsClearing>::Scoped results_{nullptr};
    Link<CostSettingsServices>::Scoped costs_{nullptr};
    Link<ModelDatabaseConnections>::Scoped databases_{nullptr};
    Link<ScenarioFluidLibrary>::Scoped fluids_{nullptr};
    Link<ScenarioLoadCheckWindows>::Scoped checks_{nullptr};
};

}  // namespace

bool ModelReaderAside::ReadsWhole(const std::string& path) {
    DIALOG::ModelFileShell* shell = Link<DIALOG::ModelFileShell>::get();
    ModelPieces aside;
    StartAsModelInUse(aside);
    aside.Files.OutputControl.OutputExists = 0;
    // The reader keeps the scenarios' results files named after the model it reads.
    aside.Document.ModelFilePath = path;
    aside.Document.ModelName = std::filesystem::path(path).filename().string();
    {
        // The junctions read connect to the pipes read beside them, not to the open model's.
        const ModelJunctionLinks junctions(aside.PipeList, aside.Junctions, aside.Foundation);
        OpenModelsOwnersAside owners;
        if (DIALOG::ReadModelFileAside(Model(aside), path) != 0) return false;
    }
    return shell == nullptr || !shell->RefusedByWorkspace();
}

}  // namespace WORKMOD
