// The model load of the harnesses that feed the model-file reader: the program's layers connected at start-up,
// the file read, the current scenario loaded into working pipes and junctions (object parse and load checks),
// every object asked whether it is defined and the model written back, as a batch run does it.
#pragma once

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "app/Startup.h"
#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/ModelFile.h"
#include "files/Model.h"
#include "fluids/FluidCatalogue.h"
#include "foundation/AppGlobals.h"
#include "foundation/CRawDataManager.h"
#include "foundation/ModelDocument.h"
#include "foundation/Version.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "platform/Prompt.h"
#include "foundation/FoundationState.h"
#include "model/junctions/JunctionsState.h"

namespace fuzzing {

inline void releaseModel() {
    PipeListModuleState& pipes = PipeListState();
    COMPDATA::ClearJunctionTypeArrays(JunctionsState());
    pipes.Pipes.resize(1);
    pipes.NumPipes = 0;
}

inline void loadModelAsBatchDoes(const std::string& text, bool saveLastScenario) {
    static const bool once = [] {
        Version::SetVersionInfo();
        StartUp::ConnectLayers();
        return true;
    }();
    (void)once;
    // Every question is answered Yes so that the deepest paths are taken.
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    for (int i = 0; i < 8; ++i) answers->answerMessage(platform::vbYes);
    platform::ScopedAnswerer guard(answers);
    FoundationState().BatchMode = true;
    releaseModel();
    FilesState().ScenarioManager = std::make_unique<CScenarioManager>();
    FoundationModelState().RawDataManager = std::make_unique<CRawDataManager>();
    Document().ModelName = "Plant";
    FilesProgramState().SaveLastScenario = saveLastScenario;

    std::istringstream file(text);
    std::string step;
    const Model model = OpenModel();
    if (DIALOG::ReadModelStream(model, file, step) == 0) {
        std::string scenario = FilesState().ScenarioManager->CurrentPathName();
        FilesState().ScenarioManager->LoadNewScenario(OpenModel(), scenario, false);
        for (int16_t p = 1; p <= PipeListState().NumPipes && static_cast<size_t>(p) < PipeListState().Pipes.size(); ++p)
            PipeListState().Pipes[static_cast<size_t>(p)].IsPipeDefined(false);
        for (int16_t j = 1; j <= JunctionsState().NumJcts && static_cast<size_t>(j) < JunctionsState().Junctions.size(); ++j)
            if (JunctionsState().Junctions[static_cast<size_t>(j)]) JunctionsState().Junctions[static_cast<size_t>(j)]->IsJctDefined(false, false);
        (void)FLUID::IsSystemPropertiesComplete();
        (void)COMPDATA::AreAllObjectsDefined(model.PipeList(), model.JunctionList());
        std::ostringstream out;
        DIALOG::WriteModelFile(OpenModel(), &out, 0, true);
    }
    releaseModel();
    FilesState().ScenarioManager.reset();
    FoundationModelState().RawDataManager.reset();
    FoundationState().BatchMode = false;
}

}  // namespace fuzzing
