// The output settings of the working model and the batch's run summaries.
#include "app/batch/ModelOutputSettings.h"

#include "files/CScenarioManager.h"
#include "files/Model.h"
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
#include "files/CScenario.h"

#include <algorithm>
#include <ostream>

namespace StartUp {

// Builds the settings an output text is made from and prints the short summary of a batch run.
// Titles, controls and column choices come from the model handed in, while status and system
// properties come from the run handed in. Dates, times and iteration counts pass through the
// shared last-run record, which is refilled first when a run has just ended. Each table's column
// list goes through the same helper, which turns an order list and its catalogue into parameter
// pointers. The batch summary reads the run directly and does not use that record.
std::vector<COutputParam*> OutputColumnsFor(const Units::UnitsModelModuleState& units, const OutputOrderList& order,
                                            OutputParamCatalogue& catalogue) {
    // Work on a copy: filling in default columns must not alter the order list held in the model's
    // output control.
    OutputOrderList list = order;
    if (list.Count <= 0) list.assign(OUTPUT::ShownTableIds(order, catalogue));
    // Units are settled after the defaults are filled in, so default columns go through the same
    // check as chosen ones.
    OUTPUT::ValidateListedUnits(units, catalogue, list);
    return SOLVMOD::OrderedOutputParams(list, catalogue);
}

// The result holds plain pointers into both arguments (SolutionControl from the model,
// SystemProperties from the run), so both must outlive it.
SOLVMOD::SolvedOutputSettings ModelOutputSettings(const Model& model, const SOLVMOD::SolvedRun& current, bool afterRun) {
    // A reference to the shared record, not a copy: the assignments below change what later calls
    // with afterRun false will show.
    SOLVMOD::RunSummaryRecord& last = SOLVMOD::LastRunSummary();
    if (afterRun) {
        const SOLVMOD::NetworkSolveData& solve = current.solve;
        // Start from a blank record, so a field not set below cannot keep a value from the run
        // before.
        last = SOLVMOD::RunSummaryRecord{};
        last.RunDateText = current.driver.DateText;
        last.ElapsedRunTime = current.driver.ElapsedTime;
        last.PressureIterations = solve.TotalPressureIterations;
        last.FlowIterations = solve.TotalIterations;
        last.EnthalpyIterations = solve.TotalEnergyIterations;
        last.ConcentrationIterations = solve.TotalConcIterations;
        last.OptimizationCalls = current.driver.OptimizationCalls;
        const SOLVMOD::FlowBalanceSettings balance = SOLVMOD::NetworkFlowBalance::SettingsOf(current.solve);
        last.LoweredFlowRelaxation = static_cast<float>(balance.LoweredRelaxation);
        last.LoweredFlowTolerance = static_cast<float>(balance.LoweredRelativeTolerance);
        last.SpecialStateMessages = current.driver.SpecialStateMessages;
    }
    SOLVMOD::SolvedOutputSettings settings;
    settings.ExtendedTime = model.Files().AnalysisType == kExtendedTimeAnalysis;
    settings.ArchiveResults = afterRun;
    // The model is const but its files state is reached as mutable, which the column helper needs
    // for the catalogues.
    FilesModelModuleState& files = model.Files();
    SOLVMOD::SolvedRunDescription& run = settings.Run;
    run.AnalysisTitle = files.OutputControl.AnalysisTitle;
    run.ModelFilePath = model.Document().ModelFilePath;
    // Without a scenario manager the scenario path keeps its default, and so does the results file
    // path when no scenario is active.
    if (files.ScenarioManager) run.ScenarioFullPath = files.ScenarioManager->CurrentPathName();
    if (const CScenario* active = files.ScenarioManager ? files.ScenarioManager->ActiveScenario() : nullptr)
        run.ResultsFilePath = active->TransientOutputFileNameFullPath();
    // The date comes from the record, as do the time and counts below. With afterRun false they
    // are therefore the recorded run's, while the status is still read from the run handed in.
    run.RunDateText = last.RunDateText;
    run.VersionText = Version::GetVersionText(0);
    run.SolverStatus = current.flow.SolverStatus;
    // The message is filled only for a nonzero status; a converged run leaves it at its default.
    if (run.SolverStatus != 0) run.SolverStatusMessage = SOLVMOD::GetSolverErrorText(run.SolverStatus);
    run.RunExecutionTime = last.ElapsedRunTime;
    run.PressureIterations = last.PressureIterations;
    run.FlowIterations = last.FlowIterations;
    run.EnthalpyIterations = last.EnthalpyIterations;
    run.OptimizationCalls = last.OptimizationCalls;
    run.MatrixMethod = files.SolutionControl.MatrixMethod;
    run.OptimizationLevel = files.OptimizationControl.Level;
    settings.SolutionControl = &files.SolutionControl;
    // The system properties the run solved with, which the model may no longer hold.
    settings.SystemProperties = &current.flow.SystemProperties;
    settings.PipeColumns = OutputColumnsFor(model.ModelUnits(), files.OutputControl.PipeTableParams, files.PipeOutputParams);
    settings.JunctionColumns = OutputColumnsFor(model.ModelUnits(), files.OutputControl.JctTableParams, files.JctOutputParams);
    // Needs the junction columns, so it must stay after the line that builds them.
    settings.Units = SOLVMOD::OverallUnitsForColumns(files.OutputControl.Digits, settings.JunctionColumns);
    settings.NumberFormat = {files.OutputControl.Digits, files.OutputControl.UseExponential,
                             files.OutputControl.ColumnAlignment, files.OutputControl.MagnitudeLimit};
    settings.CompressorSummaryColumns = OutputColumnsFor(model.ModelUnits(), files.OutputControl.CompressorSummaryParams, files.CompressorOutputParams);
    settings.ValveSummaryColumns = OutputColumnsFor(model.ModelUnits(), files.OutputControl.ValveSummaryParams, files.ValveOutputParams);
    settings.HeatExchangerSummaryColumns = OutputColumnsFor(model.ModelUnits(), files.OutputControl.HeatExchSummaryParams, files.HeatExchOutputParams);
    settings.TankSummaryColumns = OutputColumnsFor(model.ModelUnits(), files.OutputControl.TankSummaryParams, files.TankOutputParams);
    settings.PipeHeatTransferColumns =
        OutputColumnsFor(model.ModelUnits(), files.OutputControl.PipeHeatTransferParams, files.PipeHeatTransferOutputParams);
    settings.PipeOptimizationColumns = OutputColumnsFor(model.ModelUnits(), files.OutputControl.PipeOptimizationParams, files.OptPipeOutputParams);
    // The transient lists are built only for an extended-time model; for a steady one they stay as
    // constructed.
    if (settings.ExtendedTime) {
        settings.PipeTransientColumns = OutputColumnsFor(model.ModelUnits(), files.OutputControl.PipeTransientParams, files.PipeTransientOutputParams);
        settings.JunctionTransientColumns = OutputColumnsFor(model.ModelUnits(), files.OutputControl.JctTransientParams, files.JctTransientOutputParams);
        settings.CompressorTransientColumns =
            OutputColumnsFor(model.ModelUnits(), files.OutputControl.CompressorTransientParams, files.CompressorTransientOutputParams);
        settings.ValveTransientColumns = OutputColumnsFor(model.ModelUnits(), files.OutputControl.ValveTransientParams, files.ValveTransientOutputParams);
        settings.HeatExchangerTransientColumns =
            OutputColumnsFor(model.ModelUnits(), files.OutputControl.HeatExchTransientParams, files.HeatExchTransientOutputParams);
        settings.TankTransientColumns = OutputColumnsFor(model.ModelUnits(), files.OutputControl.TankTransientParams, files.TankTransientOutputParams);
    }
    // The unreadable fields are asked for without naming a model, so the warnings are whatever
    // that list holds at this moment.
    for (const READMOD::UnreadableField& field : READMOD::UnreadableFields())
        settings.InputWarnings.push_back(READMOD::DescribeUnreadableField(field));
    return settings;
}

void WriteBatchRunSummary(std::ostream& out, const Model& model, const SOLVMOD::SolvedRun& run,
                          const SOLVMOD::OverallUnits& units) {
    // The run's last word in its message list is its status ("Calculations converged." or the like); a failed
    // run is told by its error text.
    const int32_t solverStatus = run.flow.SolverStatus;
    // This text stands only for a failed run; status 0 always replaces it below.
    std::string status = SOLVMOD::GetSolverErrorText(solverStatus);
    std::vector<std::string> overallLines;
    if (solverStatus == 0) {
        // A named empty list lets the reference below bind without copying when the run has no
        // report, and it outlives the search.
        const std::vector<std::string> noMessages;
        const std::vector<std::string>& messages = run.report != nullptr ? run.report->Messages : noMessages;
        // Searches from the end and skips blank lines: with "The item's run converged." followed
        // by "  ", the first is chosen.
        const auto last = std::find_if(messages.rbegin(), messages.rend(),
                                       [](const std::string& line) { return !TextBasics::trimmed(line).empty(); });
        // An empty or all-blank list leaves the search at rend(), which must not be dereferenced,
        // so the fixed sentence is used.
        status = last != messages.rend() ? *last : std::string("Calculations converged.");
        overallLines = SOLVMOD::WriteOverallResults(SOLVMOD::OverallDataFromSolvedModel(run), units);
    }
    out << model.Document().ModelFilePath << ": " << status << '\n';
    // For a failed run the list is empty, so only the status line is printed.
    for (const std::string& line : overallLines) out << "  " << line << '\n';
    // Flushed per run, so the summary is passed on before the caller goes on to other work.
    out.flush();
}

}  // namespace StartUp
