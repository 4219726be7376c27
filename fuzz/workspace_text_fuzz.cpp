// The workspace's readers of outside text on any bytes: the selection text that the clipboard carries
// (AddObjectsFromText) and another model file merged into the workspace. With the program's layers connected
// and a small model on the Workspace window, each must add its objects or refuse them, never crash or hang; a
// refused merge leaves the model's counts as they were.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>


#include "ScratchFolder.h"
#include "app/Startup.h"
#include "files/Model.h"
#include "files/CScenarioManager.h"
#include "foundation/CRawDataManager.h"
#include "foundation/Version.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "ui/workspace/WorkspaceAtWork.h"
#include "ui/workspace/WorkspaceForm.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "foundation/FoundationState.h"
#include "model/junctions/JunctionsState.h"

namespace {

void releaseModel(const Model& model) {
    COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
    model.PipeList().Pipes.resize(1);
    model.PipeList().NumPipes = 0;
    WORKMOD::ClearSelectionState();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static WorkspaceForm* form = nullptr;
    static WorkspaceAtWork* work = nullptr;
    static const std::string mergePath = (fuzzing::scratchFolder("stravo-workspace-fuzz") / "merged.svx").string();
    static const bool once = [] {
        Version::SetVersionInfo();
        StartUp::ConnectLayers();
        form = new WorkspaceForm(OpenModel());
        work = new WorkspaceAtWork(*form, nullptr);
        Link<WorkspaceActions>::set(work);
        return true;
    }();
    (void)once;
    const Model model = form->model();
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    for (int i = 0; i < 8; ++i) answers->answerMessage(platform::vbYes);
    platform::ScopedAnswerer guard(answers);
    releaseModel(model);
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    WORKMOD::RebuildTagRegisters(model);

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size > 0 && (data[0] & 1) == 0) {
        std::string text = bytes.substr(1);
        int16_t status = 0;
        work->AddObjectsFromText(text, status);
    } else {
        {
            std::ofstream file(mergePath, std::ios::binary);
            file << bytes.substr(size > 0 ? 1 : 0);
        }
        const int16_t jcts = model.JunctionList().NumJcts, pipes = model.PipeList().NumPipes;
        work->MergeModelFromFile(mergePath);
        if (answers->lastMessage().rfind("An unknown error", 0) == 0 && (model.JunctionList().NumJcts != jcts || model.PipeList().NumPipes != pipes)) std::abort();
        std::remove(mergePath.c_str());
    }
    releaseModel(model);
    return 0;
}
