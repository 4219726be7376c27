// The run driver's shell in the program without windows: the model's name, the output of a solved run built
// into the Output window and written from it (text, PDF, comma-separated export), and the output file names.
#pragma once

#include "app/batch/BatchCommandLine.h"
#include "app/batch/ModelOutputSettings.h"
#include "document/DocumentViews.h"
#include "files/Model.h"
#include "ui/filedialogs/FileDialogs.h"
#include "solver/run/RunServices.h"
#include "ui/output/OutputForm.h"
#include "ui/output/OutputPrintSections.h"
#include "ui/output/OutputWindowFiles.h"

#include <iosfwd>
#include <string>
#include <vector>

class COutputParam;
struct OutputOrderList;
struct OutputParamCatalogue;

namespace StartUp {

class ModelRunShell final : public SOLVMOD::RunShell, public BatchRunSummaries, public DocumentView {
public:
    // stands alone: the installed run-shell link; it keeps the program's one Output window, which outlives every
    // document. Made for the document's model on first use (app/ProgramWindowLinks.cpp).
    static ModelRunShell& Instance();
    // A shell whose Output window shows `model`.
    explicit ModelRunShell(const Model& model);

    std::string ModelName(const Model& model) override;
    // A new model is named in the Save As dialog before it runs; a batch has no one to ask and does not run it.
    bool SaveModelAs(const Model& model) override;
    void PrepareModelForRun(const Model& model) override;
    bool GenerateOutput(const SOLVMOD::SolvedRun& run) override;
    bool GenerateRestoredOutput(const SOLVMOD::SolvedRun& run) override;
    void ClearOutput() override;
    void ArrangeOutputWindow() override;
    bool ExportOutputToFile(const Model& model, const std::string& path) override;
    // The Output window printed without a dialog.
    bool PrintOutput() override;
    bool SaveOutputText(const Model& model, const std::string& path) override;
    std::string OutputTextProblem() override { return files_.OutputTextProblem(); }
    bool SaveOutputPdf(const std::string& path) override;
    std::string ScenarioOutputFileName(const Model& model) override;
    void SetScenarioOutputFileName(const Model& model, const std::string& name) override;
    std::string DefaultOutputFileName(const Model& model, const std::string& extension) override;
    std::string ProgramOutputFileName() override { return programOutputFileName_; }
    void SetProgramOutputFileName(const std::string& name) override { programOutputFileName_ = name; }

    const OutputForm& Form() const { return form_; }
    // The program's Output window, which the main window shows as its primary window 3.
    OutputForm& Window() { return form_; }
    // Where a batch tells, for each run whose output it built, the model, the run's status text and the overall
    // results; null tells nothing. Returns the stream it replaces.
    std::ostream* SummaryStream(std::ostream* out) override;
    // The Output window as a view of the document: a scenario loaded without results shows none (never the tables of
    // the scenario before), nor do results a change cleared, and the results are shown again in the output's units
    // when those change.
    void DocumentChanged(const Model& model, DocumentChange change) override;
    // The results in hand shown again as the output's settings now say (its parameters, their units); without
    // results nothing is left that could pass for them.
    void ShowResultsAgain(const Model& model);

private:
    // afterRun: the run's figures are recorded as the last run's and its results archived; otherwise the
    // figures restored with the archive are shown.
    bool buildOutput(const SOLVMOD::SolvedRun& run, bool afterRun);

    OutputForm form_;
    OutputPrintFormat& format_ = ProgramPrintFormat();
    OutputWindowFiles files_{form_, format_};
    std::string programOutputFileName_;
    std::ostream* summary_ = nullptr;
};

// The file dialogs' way to the primary windows' text: the program's one primary window is the Output window of
// the run shell, so its text is what Save Output writes.
class OutputWindowText final : public WindowTextFiles {
public:
    PrimaryWindow ActiveWindow() override { return PrimaryWindow::Output; }
    // False for a window the program does not have.
    bool SaveWindowTextToFile(const std::string& path, PrimaryWindow window) override;
    std::string WindowTextProblem() override;
};

}  // namespace StartUp
