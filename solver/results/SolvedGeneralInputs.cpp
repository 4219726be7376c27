// The General area's inputs of a steady run.
#include "solver/results/SolvedGeneralInputs.h"

#include "files/OutputTimeSteps.h"
#include "model/junctions/JctType.h"
#include "model/valves/ValveLinks.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/SolvedGeneralChecks.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/SetupNetwork.h"
#include "units/UnitsConversion.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

namespace {

// Every junction with the net flow its pipes bring in and the largest of their flows.
std::vector<FlowBalanceJunction> solvedFlowBalance(const SetupNetwork& net) {
    std::vector<FlowBalanceJunction> jcts;
    // Junctions and pipes are indexed from 1, so the rows come out in array order while each label
    // carries the junction's own number.
    for (int32_t j = 1; j <= net.NumJcts(); ++j) {
        const SetupJct& jct = net.Jct(j);
        FlowBalanceJunction row;
        row.JctType = jct.JctType;
        row.Label = std::to_string(jct.Number);
        // Rows of other junction types keep the default relief valve type, so a ValveType held by
        // another kind of valve never reaches the check as a relief type.
        if (jct.JctType == static_cast<int16_t>(JctTypeCode::ReliefValve)) row.ReliefValveType = jct.ValveType;
        // A boundary flow counts only when it is both flagged and has its units defined. The value
        // is copied below either way, so a reader must test this flag before using it.
        row.HasBoundaryFlow = jct.IsThereBoundaryFlow && jct.BoundaryFlowUnitsDefined;
        row.BoundaryFlow = jct.BoundaryFlow;
        // The sign of each entry gives the pipe's direction at this junction: a positive entry
        // adds its flow, a negative one subtracts it. Entries 3 and -5 with flows 10 and 8 give a
        // net inflow of 10 - 8 = 2 and a largest flow of 10.
        for (int16_t signedPipe : jct.Pipes) {
            const int32_t p = std::abs(signedPipe);
            // Entries of 0 or beyond the network's pipes are dropped before the count goes up, so
            // NumPipes covers just the pipes whose flow is summed.
            if (p < 1 || p > net.NumPipes()) continue;
            ++row.NumPipes;
            const double flow = net.Pipe(p).OutputFlowPipe;
            row.NetInflow += signedPipe > 0 ? flow : -flow;
            // The magnitude is compared because a pipe flowing against its defined direction has a
            // negative flow; without it a reversed main line would not count as the largest.
            row.LargestPipeFlow = std::max(row.LargestPipeFlow, std::abs(flow));
        }
        jcts.push_back(std::move(row));
    }
    return jcts;
}

// Pairs each network pipe with the solver pipe at the same index: numbers and end junctions come
// from the first, elevations and total length in feet from the second.
std::vector<PipeLengthElevation> solvedPipeLengths(const NetworkRun& parts) {
    const SetupNetwork& net = parts.net;
    std::vector<PipeLengthElevation> pipes;
    // Slot 0 of the solver's list is a placeholder, hence the minus one. An empty list gives -1
    // and the loop below never runs; a list shorter than the network limits the rows.
    const int32_t solverPipes = static_cast<int32_t>(parts.flow.Pipes.size()) - 1;
    for (int32_t p = 1; p <= std::min(net.NumPipes(), solverPipes); ++p) {
        const SetupPipe& pipe = net.Pipe(p);
        const SolverPipe& solved = parts.flow.pipe(p);
        PipeLengthElevation row;
        row.Number = pipe.Number;
        row.Elevation1 = solved.ElevationFeetAt[1];
        row.Elevation2 = solved.ElevationFeetAt[2];
        row.LengthTotal = solved.LengthTotalFeet;
        // An end index outside 1 to NumJcts leaves that junction number at its default instead of
        // reading past the junction array.
        if (pipe.UpstreamJctIndex >= 1 && pipe.UpstreamJctIndex <= net.NumJcts())
            row.UpstreamJctNumber = net.Jct(pipe.UpstreamJctIndex).Number;
        if (pipe.DownstreamJctIndex >= 1 && pipe.DownstreamJctIndex <= net.NumJcts())
            row.DownstreamJctNumber = net.Jct(pipe.DownstreamJctIndex).Number;
        pipes.push_back(row);
    }
    return pipes;
}

}  // namespace

// Fills the header first, since it is wanted whatever the outcome, then returns early on a
// non-zero solver status. After a success it adds the tolerances and the rows of each check.
GeneralOutputInputs GeneralInputsFromSolvedModel(const NetworkRun& parts, const std::vector<Species>& species,
                                                 const SolvedRunDescription& run, const OverallUnits& units,
                                                 bool steady) {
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
    h.OptimizationCalls = run.OptimizationCalls;
    h.MatrixMethod = run.MatrixMethod;
    h.OptimizationModeCode = run.OptimizationLevel;
    const SetupNetwork& net = parts.net;
    h.NumPipes = net.NumPipes();
    h.NumJcts = net.NumJcts();
    // Set ahead of the early return so that a failed run still carries its run kind and digits.
    in.Steady = steady;
    in.FluidUnits.Digits = units.Digits;
    // A failed run leaves no solution worth totalling or checking: the General list then shows its failure only.
    if (run.SolverStatus != 0) return in;
    in.OverallLines = WriteOverallResults(OverallDataFromSolvedModel(parts), units);

    // The checks compare with the tolerances and relaxation the run ended with, which it may have lowered.
    const NetworkSolveData& solve = parts.solve;
    RelaxationState relaxation;
    // The tolerance types come from the settings, while the numbers come from the solver's working
    // values.
    relaxation.PresTolType = solve.Settings.PresTolType;
    relaxation.FlowTolType = solve.Settings.FlowTolType;
    relaxation.PresRelTol = solve.PresRelTolSolver;
    relaxation.FlowRelTol = solve.FlowRelTolSolver;
    relaxation.PresRelaxation = solve.PresRelaxSolver;
    relaxation.FlowRelaxation = solve.FlowRelaxSolver;
    in.Relaxation = relaxation;
    for (const LocalIterationFailure& failure : parts.flow.LocalIterationFailures)
        in.LocalIterationFailures.push_back({failure.message, failure.errorValue, failure.tolerance});
    // The balance rows are copied unconverted, so the display unit and its factor from lbm/sec go
    // along with the tolerances.
    in.FlowBalanceTolerances.FlowTolType = solve.Settings.FlowTolType;
    in.FlowBalanceTolerances.FlowRelTol = solve.FlowRelTolSolver;
    in.FlowBalanceTolerances.FlowAbsTol = solve.FlowAbsTolSolver;
    in.FlowBalanceTolerances.FlowUnit = units.MassFlow;
    in.FlowBalanceTolerances.FactorFromLbmPerSec = Units::GetMassFlowFactorFromLbmPerSec(units.MassFlow);
    in.FlowBalance = solvedFlowBalance(net);
    in.PipeLengths = solvedPipeLengths(parts);
    in.EnergyBalance = SolvedEnergyBalanceJunctions(parts);
    in.EnergyBalanceTolerances.EnthTolType = solve.Settings.EnthTolType;
    in.EnergyBalanceTolerances.EnthAbsTol = solve.EnthAbsTolSolver;
    in.EnergyBalanceTolerances.EnthRelTol = solve.EnthRelTolSolver;
    in.EnergyBalanceTolerances.HeatRateUnit = units.HeatRate;
    in.EnergyBalanceTolerances.FactorFromBtuPerSec = Units::GetPowerFactorFromBtuPerSec(units.HeatRate);

    in.Choking = SolvedChokingInputs(parts);
    in.Valves = SolvedValveWarningInputs(parts, in.Steady, units.Digits, units.PressureDifference);
    in.ControlValveOpenings = SolvedControlValveOpenings(parts);
    in.PipeTemperatures = SolvedPipeEndTemperatures(parts);
    // Filled by the next call and read again where the listing switch is decided, so that call
    // must stay ahead of it.
    bool anySpecialCurveValve = false;
    in.SpecialCurveValves = SolvedSpecialCurveValves(parts, anySpecialCurveValve);
    in.SetFlows = SolvedSetFlows(parts);
    in.Separators = SolvedSeparatorChecks(parts, species);
    in.Compressors = SolvedCompressorChecks(parts, units.Digits);
    // An extended-time run takes each junction's smallest flow over the steps its results file saved.
    if (in.Steady) {
        in.NegativeFlows = SolvedNegativeFlowJunctions(parts);
    } else {
        in.NegativeFlows = SavedStepsNegativeFlowJunctions(parts);
        in.NegativeFlowTimeUnits = OUTPUT::GetOutputTimeUnitsText(ModelOf(parts.net), 3);
    }
    // Reading a model with such a valve switches the listing on for the session.
    const SpecialValveCurve* curveSwitch = Link<SpecialValveCurve>::get();
    // Either source is enough: a missing link object counts as off, and a run that holds such a
    // valve still turns the listing on.
    in.SpecialValveCurve = (curveSwitch && curveSwitch->SpecialValveCurveSwitch()) || anySpecialCurveValve;
    in.StaticPressureModels = parts.losses.StaticPressure;
    in.AlternateMomentumMixing = parts.losses.UseAlternateMomentumMixing;
    // The pipe rows are gathered only with the static pressure models on; alternate momentum
    // mixing alone leaves the list empty.
    if (in.StaticPressureModels) in.SpecialLossPipes = SolvedSpecialLossPipes(parts);
    return in;
}

}  // namespace SOLVMOD
