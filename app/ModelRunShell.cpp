#include "app/ModelRunShell.h"

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/OutputFileNames.h"
#include "files/OutputParameters.h"
#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "model/junctions/JctRunSettings.h"
#include "foundation/Version.h"
#include "foundation/TextBasics.h"
#include "foundation/UnreadableFields.h"
#include "solver/connect/ResultSources.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/ScenarioRunArchive.h"
#include "solver/results/SolvedModelOverall.h"
#include "solver/setup/RunReport.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "ui/output/SolvedOutputTables.h"

#include <algorithm>
#include <ostream>

namespace StartUp {

std::vector<COutputParam*> OutputColumnsFor(const OutputOrderList& order, OutputParamCatalogue& catalogue) {
    OutputOrderList list = order;
    if (list.Count <= 0) {
        std::vector<const COutputParam*> defaults;
        for (int16_t id = 1; id <= catalogue.size(); ++id) {
            const COutputParam* p = catalogue.param(id);
            if (p->AppDefault > 0 && p->DisplayOrder >= 0) defaults.push_back(p);
        }
        std::stable_sort(defaults.begin(), defaults.end(),
                         [](const COutputParam* a, const COutputParam* b) { return a->AppDefault < b->AppDefault; });
        std::vector<int16_t> ids;
        for (const COutputParam* p : defaults) ids.push_back(p->ID);
        list.assign(ids);
    }
    OUTPUT::ValidateListedUnits(catalogue, list);
    return SOLVMOD::OrderedOutputParams(list, catalogue);
}

ModelRunShell& ModelRunShell::Instance() {
    static ModelRunShell shell;
    return shell;
}

std::string ModelRunShell::ModelName() { return DIALOG::ModelName; }

void ModelRunShell::PrepareModelForRun() {
    // The output of an earlier run must not pass for this one's.
    ClearOutput();
}

bool ModelRunShell::GenerateOutput() { return buildOutput(true); }

bool ModelRunShell::GenerateRestoredOutput() { return buildOutput(false); }

bool ModelRunShell::buildOutput(bool afterRun) {
    SOLVMOD::RunSummaryRecord& last = SOLVMOD::LastRunSummary();
    if (afterRun) {
        const SOLVMOD::NetworkSolveData& solve = SOLVMOD::NetSolve();
        last = SOLVMOD::RunSummaryRecord{};
        last.RunDateText = SOLVMOD::RunDateText;
        last.ElapsedRunTime = SOLVMOD::ElapsedRunTime();
        last.PressureIterations = solve.TotalPressureIterations;
        last.FlowIterations = solve.TotalIterations;
        last.EnthalpyIterations = solve.TotalEnergyIterations;
        last.ConcentrationIterations = solve.TotalConcIterations;
        const SOLVMOD::FlowBalanceSettings balance = SOLVMOD::NetworkFlowBalance::Instance().Settings();
        last.LoweredFlowRelaxation = static_cast<float>(balance.LoweredRelaxation);
        last.LoweredFlowTolerance = static_cast<float>(balance.LoweredRelativeTolerance);
        last.SpecialStateMessages = SOLVMOD::SpecialStateMessages;
    }
    SOLVMOD::SolvedOutputSettings settings;
    settings.ExtendedTime = ModelAnalysisType() == kExtendedTimeAnalysis;
    settings.ArchiveResults = afterRun;
    SOLVMOD::SolvedRunDescription& run = settings.Run;
    run.AnalysisTitle = OutputControl.AnalysisTitle;
    run.ModelFilePath = DIALOG::ModelFilePath;
    if (ScenarioManager) run.ScenarioFullPath = ScenarioManager->CurrentPathName();
    if (const CScenario* active = ScenarioManager ? ScenarioManager->ActiveScenario() : nullptr)
        run.ResultsFilePath = active->TransientOutputFileNameFullPath();
    run.RunDateText = last.RunDateText;
    run.VersionText = Version::GetVersionText(0);
    run.SolverStatus = SOLVMOD::SolverStatus;
    if (run.SolverStatus != 0) run.SolverStatusMessage = SOLVMOD::GetSolverErrorText(run.SolverStatus);
    run.RunExecutionTime = last.ElapsedRunTime;
    run.PressureIterations = last.PressureIterations;
    run.FlowIterations = last.FlowIterations;
    run.EnthalpyIterations = last.EnthalpyIterations;
    run.MatrixMethod = SolutionControl.MatrixMethod;
    settings.SolutionControl = &SolutionControl;
    settings.SystemProperties = &SystemProperties;
    settings.PipeColumns = OutputColumnsFor(OutputControl.PipeTableParams, PipeOutputParams);
    settings.JunctionColumns = OutputColumnsFor(OutputControl.JctTableParams, JctOutputParams);
    settings.Units = SOLVMOD::OverallUnitsForColumns(OutputControl.Digits, settings.JunctionColumns);
    settings.CompressorSummaryColumns = OutputColumnsFor(OutputControl.CompressorSummaryParams, CompressorOutputParams);
    settings.ValveSummaryColumns = OutputColumnsFor(OutputControl.ValveSummaryParams, ValveOutputParams);
    settings.HeatExchangerSummaryColumns = OutputColumnsFor(OutputControl.HeatExchSummaryParams, HeatExchOutputParams);
    settings.TankSummaryColumns = OutputColumnsFor(OutputControl.TankSummaryParams, TankOutputParams);
    if (settings.ExtendedTime) {
        settings.PipeTransientColumns = OutputColumnsFor(OutputControl.PipeTransientParams, PipeTransientOutputParams);
        settings.JunctionTransientColumns = OutputColumnsFor(OutputControl.JctTransientParams, JctTransientOutputParams);
        settings.CompressorTransientColumns =
            OutputColumnsFor(OutputControl.CompressorTransientParams, CompressorTransientOutputParams);
        settings.ValveTransientColumns = OutputColumnsFor(OutputControl.ValveTransientParams, ValveTransientOutputParams);
        settings.HeatExchangerTransientColumns =
            OutputColumnsFor(OutputControl.HeatExchTransientParams, HeatExchTransientOutputParams);
        settings.TankTransientColumns = OutputColumnsFor(OutputControl.TankTransientParams, TankTransientOutputParams);
    }
    for (const READMOD::UnreadableField& field : READMOD::UnreadableFields())
        settings.InputWarnings.push_back(READMOD::DescribeUnreadableField(field));
    form_.Show();
    const bool built = SOLVMOD::GenerateSolvedOutput(form_, settings);
    if (built && summary_ != nullptr && BatchMode)
        writeSummary(run.SolverStatus == 0
                         ? SOLVMOD::WriteOverallResults(SOLVMOD::OverallDataFromSolvedModel(), settings.Units)
                         : std::vector<std::string>{});
    return built;
}

std::ostream* ModelRunShell::SummaryStream(std::ostream* out) {
    std::ostream* previous = summary_;
    summary_ = out;
    return previous;
}

void ModelRunShell::writeSummary(const std::vector<std::string>& overallLines) {
    // The run's last word in its message list is its status ("Calculations converged." or the like); a failed
    // run is told by its error text.
    std::string status = SOLVMOD::GetSolverErrorText(SOLVMOD::SolverStatus);
    if (SOLVMOD::SolverStatus == 0) {
        const std::vector<std::string>& messages = SOLVMOD::RunReport::RecordedMessages();
        const auto last = std::find_if(messages.rbegin(), messages.rend(),
                                       [](const std::string& line) { return !TextBasics::trimmed(line).empty(); });
        status = last != messages.rend() ? *last : std::string("Calculations converged.");
    }
    std::ostream& out = *summary_;
    out << ModelPathName << ": " << status << '\n';
    for (const std::string& line : overallLines) out << "  " << line << '\n';
    out.flush();
}

void ModelRunShell::ClearOutput() {
    form_.ClearWarningLevel();
    form_.ClearOutputFormCtrls(0);
}

bool ModelRunShell::ExportOutputToFile(const std::string& path) { return files_.ExportOutputToFile(path); }

bool ModelRunShell::SaveOutputText(const std::string& path) { return files_.SaveOutputText(path); }

bool ModelRunShell::SaveOutputPdf(const std::string& path) { return files_.SaveOutputPdf(path); }

std::string ModelRunShell::ScenarioOutputFileName() {
    const CScenario* active = ScenarioManager ? ScenarioManager->ActiveScenario() : nullptr;
    return active ? active->ScenarioOutputFileName() : std::string();
}

void ModelRunShell::SetScenarioOutputFileName(const std::string& name) {
    if (CScenario* active = ScenarioManager ? ScenarioManager->ActiveScenario() : nullptr)
        active->ScenarioOutputFileName(name);
}

std::string ModelRunShell::DefaultOutputFileName(const std::string& extension) {
    return OUTPUT::GetDefaultOutputFileName(extension, programOutputFileName_);
}

OutputWindowText& OutputWindowText::Instance() {
    static OutputWindowText text;
    return text;
}

bool OutputWindowText::SaveWindowTextToFile(const std::string& path, PrimaryWindow window) {
    return window == PrimaryWindow::Output && ModelRunShell::Instance().SaveOutputText(path);
}

}  // namespace StartUp
