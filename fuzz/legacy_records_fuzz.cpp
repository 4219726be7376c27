// The record conversion of older and sibling model files on any pipe and junction lines: the scenarios'
// sections are read, rebuilt through scratch objects and turned back into differences, then loaded with the
// load checks; it must finish without a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/WorkingModelObjects.h"
#include "foundation/AppGlobals.h"
#include "foundation/CRawDataManager.h"
#include "platform/Link.h"
#include "foundation/Version.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/valves/CJctValve.h"
#include "platform/Prompt.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"

namespace {

struct FileKind {
    int16_t product;
    float version;
};
constexpr FileKind kKinds[] = {{6, 2.0f}, {6, 3.1f}, {16, 2.0f}, {16, 3.2f}, {1, 5.0f}, {11, 5.0f}, {11, 4.0f}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Model model = OpenModel();
    static const bool once = [] {
        Version::SetVersionInfo();
        FoundationState().BatchMode = false;
        JctTypeFactory::set(code(JctTypeCode::Branch), &MakeJctBranch);
        JctTypeFactory::set(code(JctTypeCode::Tank), &MakeJctTank);
        JctTypeFactory::set(code(JctTypeCode::Valve), &MakeJctValve);
        return true;
    }();
    (void)once;
    if (size < 1) return 0;
    const FileKind kind = kKinds[data[0] % (sizeof(kKinds) / sizeof(kKinds[0]))];
    // The rest is split at the first byte 0 into the base scenario's and the child's lines; within each
    // part, lines beginning with "P" are pipe lines (without the "P"), the others junction lines.
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t cut = text.find('\0');
    const std::string parts[2] = {text.substr(0, cut), cut == std::string::npos ? std::string() : text.substr(cut + 1)};
    const char* names[2] = {"Base Scenario", "Child"};

    std::ostringstream file;
    for (int s = 0; s < 2; ++s) {
        std::string jcts, pipes;
        int numJcts = 0, numPipes = 0;
        std::istringstream lines(parts[s]);
        std::string line;
        while (std::getline(lines, line)) {
            if (!line.empty() && line[0] == 'P') {
                pipes += line.substr(1) + "\r\n";
                ++numPipes;
            } else {
                jcts += line + "\r\n";
                ++numJcts;
            }
        }
        const std::string tail = " -- SCENARIO #" + std::to_string(s + 1) + " -- " + names[s] + "]\r\n";
        file << "[JUNCTIONS" << tail << "NumberOfJunctions= " << numJcts << "\r\n" << jcts << "\r\n";
        file << "[PIPES" << tail << "NumberOfPipes= " << numPipes << "\r\n" << pipes << "\r\n";
    }

    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer guard(answers);
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    model.Files().ScenarioManager->AddScenario("Child", "Base Scenario/Child", "Base Scenario", "", false, false);
    std::istringstream in(file.str());
    std::string step;
    if (model.Files().ScenarioManager->ReadAndConvertAllScenarios(model, in, kind.product, kind.version, step) == 0) {
        WorkingModelObjects objects;
        Link<ScenarioWorkingObjects>::Scoped link(&objects);
        model.Files().ScenarioManager->SetScenario(model, nullptr, "Base Scenario/Child");
    }
    COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
    model.PipeList().Pipes.resize(1);
    model.PipeList().NumPipes = 0;
    model.Files().ScenarioManager.reset();
    model.FoundationPiece().RawDataManager.reset();
    return 0;
}
