// Overall results from the solved network.
#include "solver/results/SolvedModelOverall.h"

#include "foundation/NumberText.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/results/OutputRows.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/SetupNetwork.h"
#include "units/ParameterUnitPreferences.h"

#include <algorithm>
#include <numeric>

namespace SOLVMOD {

// Turns a solved run into the text lines of the overall results. OverallDataFromSolvedModel copies
// pipe and junction values out of the run into a plain SolvedOverallData, PreferredOverallUnits
// picks the units, and WriteOverallResults hands both to the writers, which share one list of
// lines. The writers therefore work on the copied data and never touch the run itself.
SolvedOverallData OverallDataFromSolvedModel(const NetworkRun& run) {
    const SetupNetwork& net = run.net;
    SolvedOverallData data;
    data.NumLegs = net.NumLegs();
    // Slot 0 of the solver's table is unused, hence the minus one. An empty table gives -1, so no
    // pipe passes the test in the loop.
    const int32_t solverPipes = static_cast<int32_t>(run.flow.Pipes.size()) - 1;
    data.Pipes.reserve(static_cast<size_t>(net.NumPipes()));
    for (int32_t p = 1; p <= net.NumPipes(); ++p) {
        OverallPipe pipe;
        pipe.Flow = net.Pipe(p).OutputFlowPipe;
        // A network set up without the solver's pipe data has no enthalpies to give.
        if (p <= solverPipes) {
            pipe.EnthalpyStagInlet = run.flow.pipe(p).OutputEnthalpyStag[1];
            pipe.EnthalpyStagOutlet = run.flow.pipe(p).OutputEnthalpyStag[2];
        }
        data.Pipes.push_back(pipe);
    }
    data.Jcts.reserve(static_cast<size_t>(net.NumJcts()));
    for (int32_t j = 1; j <= net.NumJcts(); ++j) {
        const SetupJct& source = net.Jct(j);
        OverallJunction jct;
        jct.Number = source.Number;
        jct.JctType = source.JctType;
        jct.SignedPipes.assign(source.Pipes.begin(), source.Pipes.end());
        jct.StagnationPressure = source.OutputPressureStag;
        jct.LegFlowSum = GetJctLegFlowSum(net, j);
        if (source.Is(SetupJctType::CompressorFan)) {
            jct.FlowSetCompressor = IsFlowSetCompressor(net, j);
            // A machine that raises the pressure has a negative loss, so the sign is turned below:
            // a loss of -12 becomes a rise of 12. Other junction types keep the defaults of these
            // three fields.
            jct.StagnationPressureLoss = GetJunctionStagnationPressureLoss(run, j);
            // The rise the machine gives at the solved flow: in a converged solve the curve's value there.
            jct.CompressorRise = -jct.StagnationPressureLoss;
        }
        jct.InletPressure = ExactOutputMarker(GetJunctionInletOutletPressure(run, j, 3));
        jct.OutletPressure = ExactOutputMarker(GetJunctionInletOutletPressure(run, j, 4));
        jct.InletTemperature = GetJunctionTemperature(run, j, "Inlet", false);
        jct.OutletTemperature = GetJunctionTemperature(run, j, "Outlet", false);
        data.Jcts.push_back(std::move(jct));
    }
    data.JctIndexByNumber.resize(data.Jcts.size());
    // The entries are 1-based junction indexes, not junction numbers: junctions numbered 30, 10,
    // 20 in array order give 2, 3, 1. Subtract 1 before using an entry on Jcts, which itself stays
    // unsorted.
    std::iota(data.JctIndexByNumber.begin(), data.JctIndexByNumber.end(), 1);
    // The stable sort keeps junctions with equal numbers in array order.
    std::stable_sort(data.JctIndexByNumber.begin(), data.JctIndexByNumber.end(), [&](int32_t a, int32_t b) {
        return data.Jcts[static_cast<size_t>(a - 1)].Number < data.Jcts[static_cast<size_t>(b - 1)].Number;
    });
    return data;
}

OverallUnits PreferredOverallUnits(int16_t digits, const std::string& netFlowColumnUnit) {
    const ParameterUnitPreferences& prefs = Units::ActiveParameterPreferences();
    OverallUnits u;
    u.Digits = digits;
    // Writes only when a preference is defined; otherwise the unit OverallUnits was constructed
    // with stays.
    const auto pick = [&](std::string& unit, size_t family) {
        if (CommonStrings::IsStringDefined(prefs.PreferredUnits[family])) unit = prefs.PreferredUnits[family];
    };
    pick(u.MassFlow, 5);
    pick(u.Pressure, 6);
    pick(u.Temperature, 7);
    pick(u.PressureDifference, 11);
    pick(u.HeatRate, 25);
    // This has to follow the picks, because it overrides the mass flow unit they may have set.
    if (CommonStrings::IsStringDefined(netFlowColumnUnit)) u.MassFlow = netFlowColumnUnit;
    return u;
}

std::vector<std::string> WriteOverallResults(const SolvedOverallData& data, const OverallUnits& units) {
    std::vector<std::string> lines;
    // The call order sets the order of the lines. Only this writer needs the sorted indexes and
    // the leg count.
    WriteOverallDeltaPressure(lines, data.Jcts, data.JctIndexByNumber, data.NumLegs, units);
    WriteTotalFlows(lines, data.Jcts, data.Pipes, units);
    WriteTotalEnergyFlows(lines, data.Jcts, data.Pipes, units);
    WriteTotalHeatTransferred(lines, data.Pipes, units);
    WritePressureExtremes(lines, data.Jcts, units);
    WriteTemperatureExtremes(lines, data.Jcts, units);
    return lines;
}

}  // namespace SOLVMOD
