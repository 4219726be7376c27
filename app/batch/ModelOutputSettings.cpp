// The output settings of the working model and the batch's run summaries.
#include "app/batch/ModelOutputSettings.h"

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/OutputParameters.h"
#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "foundation/TextBasics.h"
#include "foundation/UnreadableFields.h"
#include "foundation/Version.h"
#include "model/junctions/JctRunSettings.h"
#include "solver/connect/ResultSources.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/ScenarioRunArchive.h"
#include "solver/results/SolvedModelOverall.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/run/SolvedRun.h"
#include "solver/setup/RunReport.h"
#include "files/FilesState.h"

#include <algorithm>
#include <ostream>

namespace StartUp {

std::vector<COutputParam*> OutputColumnsFor(const OutputOrderList& order, OutputParamCatalogue& catalogue) {
    OutputOrderList list = order;
    if (list.Count <= 0) list.assign(OUTPUT::ShownTableIds(order, catalogue));
    OUTPUT::ValidateListedUnits(catalogue, list);
    return SOLVMOD::OrderedOutputParams(list, catalogue);
}

SOLVMOD::SolvedOutputSettings ModelOutputSettings(const SOLVMOD::SolvedRun& current, bool afterRun) {
    SOLVMOD::RunSummaryRecord& last = SOLVMOD::LastRunSummary();
    if (afterRun) {
        const SOLVMOD::NetworkSolveData& solve = current.solve;
        last = SOLVMOD::RunSummaryRecord{};
        last.RunDateText = current.driver.DateText;
        last.ElapsedRunTime = current.driver.ElapsedTime;
        last.PressureIterations = solve.TotalPressureIterations;
        last.FlowIterations = solve.TotalIterations;
        last.EnthalpyIterations = solve.TotalEnergyIterations;
        last.ConcentrationIterations = solve.TotalConcIterations;
        const SOLVMOD::FlowBalanceSettings balance = SOLVMOD::NetworkFlowBalance::SettingsOf(current.solve);
        last.LoweredFlowRelaxation = static_cast<float>(balance.LoweredRelaxation);
        last.LoweredFlowTolerance = static_cast<float>(balance.LoweredRelativeTolerance);
        last.SpecialStateMessages = current.driver.SpecialStateMessages;
    }
    SOLVMOD::SolvedOutputSettings settings;
    settings.ExtendedTime = ModelAnalysisType() == kExtendedTimeAnalysis;
    settings.ArchiveResults = afterRun;
    SOLVMOD::SolvedRunDescription& run = settings.Run;
    run.AnalysisTitle = FilesState().OutputControl.AnalysisTitle;
    run.ModelFilePath = Document().ModelFilePath;
    if (FilesState().ScenarioManager) run.ScenarioFullPath = FilesState().ScenarioManager->CurrentPathName();
    if (const CScenario* active = FilesState().ScenarioManager ? FilesState().ScenarioManager->ActiveScenario() : nullptr)
        run.ResultsFilePath = active->TransientOutputFileNameFullPath();
    run.RunDateText = last.RunDateText;
    run.VersionText = Version::GetVersionText(0);
    run.SolverStatus = current.flow.SolverStatus;
    if (run.SolverStatus != 0) run.SolverStatusMessage = SOLVMOD::GetSolverErrorText(run.SolverStatus);
    run.RunExecutionTime = last.ElapsedRunTime;
    run.PressureIterations = last.PressureIterations;
    run.FlowIterations = last.FlowIterations;
    run.EnthalpyIterations = last.EnthalpyIterations;
    run.MatrixMethod = FilesState().SolutionControl.MatrixMethod;
    settings.SolutionControl = &FilesState().SolutionControl;
    // The system properties the run solved with, which the model may no longer hold.
    settings.SystemProperties = &current.flow.SystemProperties;
    settings.PipeColumns = OutputColumnsFor(FilesState().OutputControl.PipeTableParams, FilesState().PipeOutputParams);
    settings.JunctionColumns = OutputColumnsFor(FilesState().OutputControl.JctTableParams, FilesState().JctOutputParams);
    settings.Units = SOLVMOD::OverallUnitsForColumns(FilesState().OutputControl.Digits, settings.JunctionColumns);
    settings.CompressorSummaryColumns = OutputColumnsFor(FilesState().OutputControl.CompressorSummaryParams, FilesState().CompressorOutputParams);
    settings.ValveSummaryColumns = OutputColumnsFor(FilesState().OutputControl.ValveSummaryParams, FilesState().ValveOutputParams);
    settings.HeatExchangerSummaryColumns = OutputColumnsFor(FilesState().OutputControl.HeatExchSummaryParams, FilesState().HeatExchOutputParams);
    settings.TankSummaryColumns = OutputColumnsFor(FilesState().OutputControl.TankSummaryParams, FilesState().TankOutputParams);
    settings.PipeHeatTransferColumns =
        OutputColumnsFor(FilesState().OutputControl.PipeHeatTransferParams, FilesState().PipeHeatTransferOutputParams);
    settings.PipeOptimizationColumns = OutputColumnsFor(FilesState().OutputControl.PipeOptimizationParams, FilesState().OptPipeOutputParams);
    if (settings.ExtendedTime) {
        settings.PipeTransientColumns = OutputColumnsFor(FilesState().OutputControl.PipeTransientParams, FilesState().PipeTransientOutputParams);
        settings.JunctionTransientColumns = OutputColumnsFor(FilesState().OutputControl.JctTransientParams, FilesState().JctTransientOutputParams);
        settings.CompressorTransientColumns =
            OutputColumnsFor(FilesState().OutputControl.CompressorTransientParams, FilesState().CompressorTransientOutputParams);
        settings.ValveTransientColumns = OutputColumnsFor(FilesState().OutputControl.ValveTransientParams, FilesState().ValveTransientOutputParams);
        settings.HeatExchangerTransientColumns =
            OutputColumnsFor(FilesState().OutputControl.HeatExchTransientParams, FilesState().HeatExchTransientOutputParams);
        settings.TankTransientColumns = OutputColumnsFor(FilesState().OutputControl.TankTransientParams, FilesState().TankTransientOutputParams);
    }
    for (const READMOD::UnreadableField& field : READMOD::UnreadableFields())
        settings.InputWarnings.push_back(READMOD::DescribeUnreadableField(field));
    return settings;
}

void WriteBatchRunSummary(std::ostream& out, const SOLVMOD::SolvedRun& run, const SOLVMOD::OverallUnits& units) {
    // The run's last word in its message list is its status ("Calculations converged." or the like); a failed
    // run is told by its error text.
    const int32_t solverStatus = run.flow.SolverStatus;
    std::string status = SOLVMOD::GetSolverErrorText(solverStatus);
    std::vector<std::string> overallLines;
    if (solverStatus == 0) {
        const std::vector<std::string> noMessages;
        const std::vector<std::string>& messages = run.report != nullptr ? run.report->Messages : noMessages;
        const auto last = std::find_if(messages.rbegin(), messages.rend(),
                                       [](const std::string& line) { return !TextBasics::trimmed(line).empty(); });
        status = last != messages.rend() ? *last : std::string("Calculations converged.");
        overallLines = SOLVMOD::WriteOverallResults(SOLVMOD::OverallDataFromSolvedModel(run), units);
    }
    out << Document().ModelFilePath << ": " << status << '\n';
    for (const std::string& line : overallLines) out << "  " << line << '\n';
    out.flush();
}

}  // namespace StartUp
