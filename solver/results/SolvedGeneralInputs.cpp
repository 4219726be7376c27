// The General area's inputs of a steady run.
#include "solver/results/SolvedGeneralInputs.h"

#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

GeneralOutputInputs GeneralInputsFromSolvedModel(const SolvedRunDescription& run, const OverallUnits& units) {
    GeneralOutputInputs in;
    GeneralOutputHeaderInputs& h = in.Header;
    h.AnalysisTitle = run.AnalysisTitle;
    h.RunDateText = run.RunDateText;
    h.VersionText = run.VersionText;
    h.ModelFilePath = run.ModelFilePath;
    h.ScenarioFullPath = run.ScenarioFullPath;
    h.ResultsFilePath = run.ResultsFilePath;
    h.SolverStatus = run.SolverStatus;
    h.SolverStatusMessage = run.SolverStatusMessage;
    h.RunExecutionTime = run.RunExecutionTime;
    h.PressureIterations = run.PressureIterations;
    h.FlowIterations = run.FlowIterations;
    h.EnthalpyIterations = run.EnthalpyIterations;
    h.MatrixMethod = run.MatrixMethod;
    const SetupNetwork& net = Network();
    h.NumPipes = net.NumPipes();
    h.NumJcts = net.NumJcts();
    in.Steady = true;
    in.FluidUnits.Digits = units.Digits;
    // A failed run leaves no solution worth totalling: the General list then shows its failure only.
    if (run.SolverStatus == 0) in.OverallLines = WriteOverallResults(OverallDataFromSolvedModel(), units);
    return in;
}

}  // namespace SOLVMOD
