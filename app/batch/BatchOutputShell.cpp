// The batch's windowless output.
#include "app/batch/BatchOutputShell.h"

#include "app/batch/ModelOutputSettings.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/OutputFileNames.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/OutputTextFile.h"
#include "solver/run/SolvedRun.h"
#include "solver/setup/SetupNetwork.h"
#include "files/FilesState.h"
#include "foundation/FoundationState.h"
#include "files/CScenario.h"

namespace StartUp {

std::string BatchOutputShell::ModelName(const Model& model) { return model.Document().ModelName; }

// Serves both a fresh run (afterRun true) and restored results (false). The text built here
// replaces the previous one and stays in text_ for SaveOutputText and ExportOutputToFile, so a
// build has to come before either.
bool BatchOutputShell::buildOutput(const SOLVMOD::SolvedRun& run, bool afterRun) {
    const Model model = SOLVMOD::ModelOf(run.net);
    const SOLVMOD::SolvedOutputSettings settings = ModelOutputSettings(model, run, afterRun);
    text_ = std::make_unique<SOLVMOD::SolvedOutputText>(format_, model.Files().OutputControl.AnalysisReference);
    const bool built = SOLVMOD::BuildSolvedOutputText(run, *text_, settings);
    // Drops a half-built text, so that a later save or export returns false instead of writing
    // part of an output.
    if (!built) text_.reset();
    // Needs a successful build, a stream set through SummaryStream and batch mode. The summary is
    // given the same units as the output text.
    if (built && summary_ != nullptr && FoundationState().BatchMode) WriteBatchRunSummary(*summary_, model, run, settings.Units);
    return built;
}

bool BatchOutputShell::SaveOutputText(const Model&, const std::string& path) {
    // Cleared before the check for text, so a reason left by an earlier save is not reported for
    // this one. With nothing built, the result is false and the reason stays empty.
    textProblem_.clear();
    if (!text_) return false;
    SOLVMOD::OutputTextFileParts parts;
    parts.Output = text_.get();
    parts.PrintIgnoreEmpty = format_.PrintIgnoreEmpty != 0;
    return SOLVMOD::WriteOutputTextFile(path, parts, &textProblem_);
}

// Leaves textProblem_ alone, so OutputTextProblem still speaks of the last SaveOutputText. Fields
// are separated by commas and the quote character is the double quote.
bool BatchOutputShell::ExportOutputToFile(const Model&, const std::string& path) {
    if (!text_) return false;
    SOLVMOD::OutputTextFileParts parts;
    parts.Output = text_.get();
    return SOLVMOD::ExportSectionsToFile(path, ",", "\"", false, parts);
}

// Gives an empty name when there is no scenario manager or no active scenario.
std::string BatchOutputShell::ScenarioOutputFileName(const Model& model) {
    const FilesModelModuleState& files = model.Files();
    const CScenario* active = files.ScenarioManager ? files.ScenarioManager->ActiveScenario() : nullptr;
    return active ? active->ScenarioOutputFileName() : std::string();
}

void BatchOutputShell::SetScenarioOutputFileName(const Model& model, const std::string& name) {
    const FilesModelModuleState& files = model.Files();
    // Without an active scenario the name is dropped and the caller is not told.
    if (CScenario* active = files.ScenarioManager ? files.ScenarioManager->ActiveScenario() : nullptr)
        active->ScenarioOutputFileName(name);
}

std::string BatchOutputShell::DefaultOutputFileName(const Model& model, const std::string& extension) {
    return OUTPUT::GetDefaultOutputFileName(model, extension, programOutputFileName_);
}

// The stream is borrowed, so it must stay alive until another call replaces it. Passing the
// returned pointer back restores the earlier state, null included.
std::ostream* BatchOutputShell::SummaryStream(std::ostream* out) {
    std::ostream* previous = summary_;
    summary_ = out;
    return previous;
}

}  // namespace StartUp
