// The model load of the harnesses that feed the model-file reader: the program's layers connected at start-up,
// the file read, the current scenario loaded into working pipes and junctions (object parse and load checks),
// every object asked whether it is defined and the model written back, as a batch run does it.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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

// Options that keep a whole-model harness at some 250 inputs a second rather than 70, each one left to the command
// line to set otherwise. The entropic schedule's bookkeeping over the 50,000 and more features a model load reaches
// took half the time; the allocation stacks the address checker records for every block took a third of the rest
// (a report of a freed block then shows two frames of where it was made and freed: run the input again with
// ASAN_OPTIONS=malloc_context_size=30 for the whole stacks).
inline void useFastModelLoadOptions(int* argc, char*** argv) {
    static std::vector<char*> arguments;
    static char entropic[] = "-entropic=0";
    bool given = false;
    for (int i = 0; i < *argc; ++i) given = given || std::strncmp((*argv)[i], "-entropic=", 10) == 0;
    if (given) return;
    arguments.assign(*argv, *argv + *argc);
    arguments.push_back(entropic);
    arguments.push_back(nullptr);
    *argc += 1;
    *argv = arguments.data();
}

inline void releaseModel(const Model& model) {
    COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
    model.PipeList().Pipes.resize(1);
    model.PipeList().NumPipes = 0;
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
    // Its messages stay with the answerer: a harness leaves no file behind.
    FoundationState().BatchLogToFile = false;
    // The model in use: the reader, the scenario load and the writer below work on it.
    const Model model = OpenModel();
    releaseModel(model);
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    OpenModel().Document().ModelName = "Plant";
    FilesProgramState().SaveLastScenario = saveLastScenario;

    std::istringstream file(text);
    std::string step;
    // The read model has no run: its scenario loads without results. The reader loads the chosen scenario itself;
    // loading it a second time, as a batch does only when the reader did not, took a fifth of each input.
    if (DIALOG::ReadModelStream(model, nullptr, file, step) == 0) {
        if (!DIALOG::LastReadLoadedCurrentScenario()) {
            std::string scenario = model.Files().ScenarioManager->CurrentPathName();
            model.Files().ScenarioManager->LoadNewScenario(model, nullptr, scenario, false);
        }
        for (int16_t p = 1; p <= model.PipeList().NumPipes && static_cast<size_t>(p) < model.PipeList().Pipes.size(); ++p)
            model.PipeList().Pipes[static_cast<size_t>(p)].IsPipeDefined(false);
        for (int16_t j = 1; j <= model.JunctionList().NumJcts && static_cast<size_t>(j) < model.JunctionList().Junctions.size(); ++j)
            if (model.JunctionList().Junctions[static_cast<size_t>(j)]) model.JunctionList().Junctions[static_cast<size_t>(j)]->IsJctDefined(model.RawData(), false, false);
        (void)FLUID::IsSystemPropertiesComplete(model.SystemProperties());
        (void)COMPDATA::AreAllObjectsDefined(model.PipeList(), model.JunctionList());
        std::ostringstream out;
        DIALOG::WriteModelFile(model, &out, 0, true);
    }
    releaseModel(model);
    model.Files().ScenarioManager.reset();
    model.FoundationPiece().RawDataManager.reset();
    FoundationState().BatchMode = false;
    FoundationState().BatchLogToFile = true;
}

}  // namespace fuzzing
