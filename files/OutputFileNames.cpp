// The output module's file names, made from the model's name so that each model's files stay apart.
#include "files/OutputFileNames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "foundation/TextBasics.h"
#include "foundation/FoundationState.h"
#include "files/CScenario.h"

namespace OUTPUT {

namespace {

// The longest title that leaves room for the longest suffix a name maker adds ("_" and a number of up to ten
// digits, "." and an extension of three letters) within the 255 bytes of a file name.
constexpr std::size_t kLongestTitle = 255 - 16;

// Cut to kLongestTitle bytes, never inside a character of several bytes: a model whose own name is as long as
// the file system takes still gets output and results files.
std::string boundedTitle(std::string title) {
    if (title.size() <= kLongestTitle) return title;
    std::size_t end = kLongestTitle;
    while (end > 0 && (static_cast<unsigned char>(title[end]) & 0xC0) == 0x80) --end;
    title.resize(end);
    return title;
}

}  // namespace

std::string ModelTitle(const ModelDocument& document) {
    if (!document.ModelFilePath.empty()) return boundedTitle(std::filesystem::path(document.ModelFilePath).stem().string());
    const std::string stripped = StripFileSuffix(document.ModelName, false);
    return boundedTitle(stripped.empty() ? document.ModelName : stripped);
}

std::string StripFileSuffix(const std::string& name, bool alsoNumber) {
    std::string result = name;
    const size_t dot = result.find_last_of('.');
    if (dot != std::string::npos) result.erase(dot);
    if (alsoNumber) {
        const size_t underscore = result.find_last_of('_');
        if (underscore != std::string::npos) result.erase(underscore);
    }
    return result;
}

bool IsOutputFileOfOtherModel(const ModelDocument& document, const std::string& fileName) {
    return !TextBasics::equalsIgnoringCase(StripFileSuffix(fileName, true), ModelTitle(document));
}

namespace {

// The model's title, "_", the first n from 1 that no scenario of the manager names its results file with, ".out".
std::string firstFreeResultsFileName(const std::string& title, const CScenarioManager* scenarios, int32_t mostNames) {
    for (int32_t n = 1; n <= mostNames; ++n) {
        const std::string candidate = title + "_" + std::to_string(n) + ".out";
        bool used = false;
        if (scenarios)
            for (int16_t i = 1; i <= scenarios->NumScenarios() && !used; ++i)
                used = TextBasics::equalsIgnoringCase(scenarios->Scenario(i)->TransientOutputFileName(), candidate);
        if (!used) return candidate;
    }
    return {};
}

}  // namespace

std::string MakeTransientOutputFileName(const CScenarioManager& scenarios, int32_t mostNames) {
    return firstFreeResultsFileName(ModelTitle(scenarios.OwnModel().Document()), &scenarios, mostNames);
}

std::string MakeTransientOutputFileName(const Model& model, int32_t mostNames) {
    return firstFreeResultsFileName(ModelTitle(model.Document()), model.Scenarios(), mostNames);
}

std::string GetBatchOutputFileName(const Model& model, const std::string& extension, int32_t mostNames) {
    const CScenarioManager* scenarios = model.Scenarios();
    if (!scenarios) return {};
    const CScenarioManager& manager = *scenarios;
    auto outputNameUsed = [&](const std::string& base) {
        for (int16_t i = 1; i <= manager.NumScenarios(); ++i)
            if (TextBasics::equalsIgnoringCase(manager.Scenario(i)->ScenarioOutputFileName(), base)) return true;
        return false;
    };
    if (const CScenario* active = manager.ActiveScenario()) {
        const std::string results = active->TransientOutputFileName();
        if (!results.empty() && !IsOutputFileOfOtherModel(model.Document(), results)) {
            const std::string base = StripFileSuffix(std::filesystem::path(results).filename().string(), false);
            if (!outputNameUsed(base)) return base + "." + extension;
        }
    }
    const std::string title = ModelTitle(model.Document());
    for (int32_t j = 1; j <= mostNames; ++j) {
        const std::string candidate = title + "_" + std::to_string(j);
        if (!outputNameUsed(candidate)) return candidate + "." + extension;
    }
    return {};
}

std::string GetDefaultOutputFileName(const Model& model, const std::string& extension,
                                     const std::string& currentOutputFileName) {
    if (!currentOutputFileName.empty()) return {};
    if (FoundationState().BatchMode) return GetBatchOutputFileName(model, extension);
    const std::string& path = model.Document().ModelFilePath;
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of("/\\");
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? path.substr(0, dot) : path) + "." + extension;
}

}  // namespace OUTPUT
