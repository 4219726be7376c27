#include "app/ModelRunShell.h"
#include "app/PrintConnections.h"
#include "app/VisualReportWindow.h"

#include "design/goalseek/CvqkManager.h"
#include "document/DocumentRun.h"
#include "solver/run/RunState.h"
#include "solver/setup/SetupNetwork.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "solver/connect/ScenarioSolverConnection.h"
#include "files/OutputControl.h"
#include "files/OutputFileNames.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "ui/output/SolvedOutputTables.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"
#include "files/CScenario.h"

#include <ostream>

namespace StartUp {

ModelRunShell::ModelRunShell(const Model& model) : form_(model) {}

std::string ModelRunShell::ModelName(const Model& model) { return model.Document().ModelName; }

void ModelRunShell::PrepareModelForRun(const Model& model) {
    // The output of an earlier run must not pass for this one's.
    ClearOutput();
    // Goal seek variables and goals whose objects were deleted from every scenario would point the run at nothing.
    if (GoalSeek::GoalSeekOf(model).VqkManager) GoalSeek::GoalSeekOf(model).VqkManager->ClearAllUnusedTags();
}

bool ModelRunShell::SaveModelAs(const Model& model) {
    if (FoundationState().BatchMode) return false;
    int16_t flag = 0;
    DIALOG::ShowSaveAsDialog(model, flag);
    return flag == 0;
}

bool ModelRunShell::GenerateOutput(const SOLVMOD::SolvedRun& run) { return buildOutput(run, true); }

bool ModelRunShell::GenerateRestoredOutput(const SOLVMOD::SolvedRun& run) { return buildOutput(run, false); }

void ModelRunShell::ArrangeOutputWindow() { form_.ArrangeOutputWindow(); }

bool ModelRunShell::buildOutput(const SOLVMOD::SolvedRun& run, bool afterRun) {
    const Model model = SOLVMOD::ModelOf(run.net);
    const SOLVMOD::SolvedOutputSettings settings = ModelOutputSettings(model, run, afterRun);
    form_.Show();
    const bool built = SOLVMOD::GenerateSolvedOutput(form_, run, settings);
    if (built && summary_ != nullptr && FoundationState().BatchMode) WriteBatchRunSummary(*summary_, model, run, settings.Units);
    if (built && !FoundationState().BatchMode) {
        // The output-exists flag is set by its owner from this build's result only when the build returns: the
        // windows shown now are handed the results just built. The Output window was activated when the run's
        // window closed, before its tables were there (its activation then hid everything and showed the
        // directions): in front already, it is laid out now as its activation lays it out with output, which hides
        // the directions.
        if (form_.isActive()) form_.ActivateWithResults(model);
        RefreshVisualReportAfterOutput(model, GRAPHICS::JustBuiltValues());
    }
    return built;
}

std::ostream* ModelRunShell::SummaryStream(std::ostream* out) {
    std::ostream* previous = summary_;
    summary_ = out;
    return previous;
}

void ModelRunShell::ClearOutput() {
    form_.ClearWarningLevel();
    // The shell lives for the whole program and is told to clear with no model named: its window's model's output goes.
    form_.ClearOutputFormCtrls(form_.model(), 0);
}

bool ModelRunShell::ExportOutputToFile(const Model& model, const std::string& path) {
    return files_.ExportOutputToFile(model, path);
}

bool ModelRunShell::SaveOutputText(const Model& model, const std::string& path) { return files_.SaveOutputText(model, path); }

// Every PDF of the output is the printed Output window's document, of the model the window shows.
bool ModelRunShell::SaveOutputPdf(const std::string& path) { return PrintOutputWindow(form_.model(), path); }

bool ModelRunShell::PrintOutput() { return PrintOutputWindow(form_.model(), {}); }

std::string ModelRunShell::ScenarioOutputFileName(const Model& model) {
    const FilesModelModuleState& files = model.Files();
    const CScenario* active = files.ScenarioManager ? files.ScenarioManager->ActiveScenario() : nullptr;
    return active ? active->ScenarioOutputFileName() : std::string();
}

void ModelRunShell::SetScenarioOutputFileName(const Model& model, const std::string& name) {
    const FilesModelModuleState& files = model.Files();
    if (CScenario* active = files.ScenarioManager ? files.ScenarioManager->ActiveScenario() : nullptr)
        active->ScenarioOutputFileName(name);
}

std::string ModelRunShell::DefaultOutputFileName(const Model& model, const std::string& extension) {
    return OUTPUT::GetDefaultOutputFileName(model, extension, programOutputFileName_);
}

void ModelRunShell::ShowResultsAgain(const Model& model) {
    if (model.Files().OutputControl.OutputExists == 0) {
        // Nothing is left that could pass for results: the window shows none. (Clearing them is the document's,
        // which told its views where it was done.)
        ClearOutput();
        return;
    }
    // The results shown are those of the run the program shows.
    SOLVMOD::RunState& shown = DocumentRun();
    if (model.Files().OutputFromArchive != 0) {
        // Results restored from the scenario's archive are built again as they were restored: the run's network
        // was set up afresh from the model when the scenario's load ended, so it no longer holds the junctions'
        // solved states (the pipes' tables it keeps); a build from the run alone showed every junction value taken
        // from its node as zero, converted.
        SOLVMOD::ScenarioSolverConnection(shown).RestoreScenarioOutput();
        return;
    }
    GenerateRestoredOutput(shown.solvedParts());
}

void ModelRunShell::DocumentChanged(const Model& model, DocumentChange change) {
    // The document tells of its own model's changes, or a held model's while one of its steps runs (the model in
    // use, which the views follow).
    switch (change) {
    case DocumentChange::ScenarioLoaded:
        // A scenario with results restored them as it loaded; one without has nothing to show.
        if (model.Files().OutputControl.OutputExists == 0) ClearOutput();
        break;
    case DocumentChange::ResultsCleared: ClearOutput(); break;
    case DocumentChange::UnitsChanged: ShowResultsAgain(model); break;
    default: break;
    }
}

bool OutputWindowText::SaveWindowTextToFile(const std::string& path, PrimaryWindow window) {
    if (window != PrimaryWindow::Output) return false;
    ModelRunShell& shell = ModelRunShell::Instance();
    return shell.SaveOutputText(shell.Window().model(), path);
}

std::string OutputWindowText::WindowTextProblem() { return ModelRunShell::Instance().OutputTextProblem(); }

}  // namespace StartUp
