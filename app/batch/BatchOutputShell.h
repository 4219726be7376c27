// The output of `stravo --batch`, built by the core without any window: each solved run's output kept as text
// sections (solver/output) and written from them as the output text file, the comma-separated export and the
// printed summary. No printer and no PDF without windows.
#pragma once

#include "app/batch/BatchCommandLine.h"
#include "solver/output/SolvedOutputText.h"
#include "solver/results/OutputPrintFormat.h"
#include "solver/run/RunServices.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace StartUp {

class BatchOutputShell final : public SOLVMOD::RunShell, public BatchRunSummaries {
public:
    std::string ModelName(const Model& model) override;
    // No window to ask for a name: an untitled model is not run.
    bool SaveModelAs(const Model&) override { return false; }
    void PrepareModelForRun(const Model&) override { ClearOutput(); }
    bool GenerateOutput(const SOLVMOD::SolvedRun& run) override { return buildOutput(run, true); }
    bool GenerateRestoredOutput(const SOLVMOD::SolvedRun& run) override { return buildOutput(run, false); }
    void ClearOutput() override { text_.reset(); }
    bool ExportOutputToFile(const Model& model, const std::string& path) override;
    bool PrintOutput() override { return false; }
    bool SaveOutputText(const Model& model, const std::string& path) override;
    std::string OutputTextProblem() override { return textProblem_; }
    bool SaveOutputPdf(const std::string&) override { return false; }
    std::string ScenarioOutputFileName(const Model& model) override;
    void SetScenarioOutputFileName(const Model& model, const std::string& name) override;
    std::string DefaultOutputFileName(const Model& model, const std::string& extension) override;
    std::string ProgramOutputFileName() override { return programOutputFileName_; }
    void SetProgramOutputFileName(const std::string& name) override { programOutputFileName_ = name; }
    std::ostream* SummaryStream(std::ostream* out) override;

    // The output of the last run built; null when there is none.
    const SOLVMOD::SolvedOutputText* Output() const { return text_.get(); }

private:
    bool buildOutput(const SOLVMOD::SolvedRun& run, bool afterRun);

    OutputPrintFormat& format_ = ProgramPrintFormat();
    std::unique_ptr<SOLVMOD::SolvedOutputText> text_;
    std::string programOutputFileName_;
    std::string textProblem_;  // why the last output text was not written
    std::ostream* summary_ = nullptr;
};

}  // namespace StartUp
