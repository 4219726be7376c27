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

// The owners the reader reaches beside the model it is handed: each keeps a part of the open model or of the
// program, so none hears of the read aside. Without them the reader keeps those sections as read and loads no
// window, database or result.
// - the scenarios' workspace: its tag registers and the working objects it renames are the open model's;
// - the costs, the databases, the fluid library and the load checks: the connected databases are the program's
//   (connecting the aside model's would replace the open model's), and an energy cost is taken from a connected
//   database once in the program's life, so a read aside would take it from the model then opened.
// The annotations, bookmarks and groups, the goal-seek data, the optimization sets, the background picture, the
// design results and the clearing of results need none: each is handed the aside model. The shell, the preference
// sections and the graph sets need none either: the read aside is handed none of them (it shows no progress, asks
// no start-up scenario question and keeps those sections as read, since the preferences fill the model in use and
// the graph sets are the program's).
class OpenModelsOwnersAside {
    Link<ScenarioWorkspaceLink>::Scoped scenarioWorkspace_{nullptr};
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
    // The model read is the one that must fit the workspace, not the open one it would replace.
    return shell == nullptr || !shell->RefusedByWorkspace(Model(aside));
}

}  // namespace WORKMOD
