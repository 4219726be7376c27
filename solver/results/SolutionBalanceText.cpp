// The solution balance summary as text, and its junctions from the solved network.
#include "solver/results/SolutionBalanceText.h"

#include "files/OutputControl.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/PipeOutputValues.h"
#include "solver/setup/SetupNetwork.h"
#include "units/ParameterUnitPreferences.h"
#include "units/UnitsConversion.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace SOLVMOD {

namespace {

constexpr int kColumns = 4;

double notApplicable() { return COMMON::GetSentinelValue(3, false); }

const CJctCommon* modelJct(const Model& model, int32_t jct) {
    const auto i = static_cast<size_t>(jct);
    const auto& junctions = model.JunctionList().Junctions;
    return jct >= 1 && i < junctions.size() ? junctions[i].get() : nullptr;
}

}  // namespace

SolutionBalanceText BuildSolutionBalanceText(const std::vector<BalanceJunction>& junctions,
                                             const BalanceSummarySettings& settings,
                                             const OutputTextMeasure& measure) {
    auto number = [&](double v) { return CommonNumbers::FormatNumberSignificant(v, v, v, settings.Digits); };
    SolutionBalanceText table;
    table.Text.Cells.push_back({OutputLanguage::text(2, "Jct"), OutputLanguage::text(2, "Connected Pipes"),
                                OutputLanguage::text(4, "Mass Flow") + "\r\n(" + settings.MassFlowUnit + ")",
                                OutputLanguage::text(4, "Flow Energy") + "\r\n(" + settings.EnergyUnit + ")"});
    const auto write = [&](std::vector<std::string> cells, BalanceRowKind kind) {
        table.Text.Cells.push_back(std::move(cells));
        table.RowKinds.push_back(kind);
    };

    // An outflow leaves at the junction's own state; its energy is the flow times the inlet enthalpy.
    const double massToLbmPerSec = Units::GetMassFlowFactorToLbmPerSec(settings.MassFlowUnit);
    const double btuPerSecToEnergy = Units::GetPowerFactorFromBtuPerSec(settings.EnergyUnit);
    for (const BalanceJunction& jct : junctions) {
        double massSum = 0.0, energySum = 0.0;
        bool firstConnection = true;
        for (const BalanceConnection& connection : jct.Connections) {
            const bool atOutlet = connection.SignedPipeNumber > 0;
            const double m = atOutlet ? connection.MassFlow : -connection.MassFlow;
            const double e = atOutlet ? connection.OutletEnergy : -connection.InletEnergy;
            write({firstConnection ? jct.JunctionText : std::string(), connection.PipeText, number(m), number(e)},
                  firstConnection ? BalanceRowKind::FirstConnection : BalanceRowKind::Connection);
            firstConnection = false;
            massSum += m;
            energySum += e;
        }
        if (jct.HasBoundaryFlow && jct.BoundaryFlow != 0.0) {
            const double b = jct.BoundaryFlow;
            const double energy = b > 0.0 ? 0.0 : b * massToLbmPerSec * jct.InletStagnationEnthalpy * btuPerSecToEnergy;
            write({"", OutputLanguage::text(2, "In/Out of System"), number(b), number(energy)}, BalanceRowKind::SystemFlow);
            massSum += b;
            energySum += energy;
        }
        write({"", OutputLanguage::text(2, "TOTAL"), number(massSum), number(energySum)}, BalanceRowKind::Total);
    }
    for (int col = 0; col < kColumns; ++col)
        table.ColumnWidths.push_back(static_cast<int>(MeasuredColumnWidth(table.Text, col, false, measure)));
    return table;
}

BalanceSummarySettings SolvedBalanceSettings(const std::vector<COutputParam*>& pipeColumns, int16_t digits) {
    constexpr int16_t kMassFlow = 4, kEnergyInlet = 78, kEnergyOutlet = 79, kHeatRate = 69;
    auto shownUnit = [&](int16_t id) -> const std::string* {
        for (const COutputParam* p : pipeColumns)
            if (p && p->ID == id) return &p->Units;
        return nullptr;
    };
    const ParameterUnitPreferences& prefs = Units::ActiveParameterPreferences();
    BalanceSummarySettings settings;
    settings.Digits = digits;
    if (CommonStrings::IsStringDefined(prefs.PreferredUnits[5])) settings.MassFlowUnit = prefs.PreferredUnits[5];
    if (CommonStrings::IsStringDefined(prefs.PreferredUnits[25])) settings.EnergyUnit = prefs.PreferredUnits[25];
    if (const std::string* unit = shownUnit(kMassFlow)) settings.MassFlowUnit = *unit;
    for (int16_t id : {kEnergyInlet, kEnergyOutlet, kHeatRate})
        if (const std::string* unit = shownUnit(id)) {
            settings.EnergyUnit = *unit;
            break;
        }
    return settings;
}

std::vector<BalanceJunction> SolvedBalanceJunctions(const NetworkRun& run, const OutputRowContext* context,
                                                    const BalanceSummarySettings& settings, int32_t step) {
    constexpr int16_t kMassFlow = 4, kEnergyInlet = 78, kEnergyOutlet = 79, kInletStagnationEnthalpy = 19;
    const SetupNetwork& net = run.net;
    std::vector<double> massFlows;
    GetPipeOutputValues(run, context, massFlows, kMassFlow, settings.MassFlowUnit, 0, 0, 1, step, 0, 3);
    auto pipeValue = [](const std::vector<double>& values, int32_t p) {
        const double v = static_cast<size_t>(p) < values.size() ? values[static_cast<size_t>(p)] : notApplicable();
        return v > COMMON::GetSentinelValue(0, true) ? v : 0.0;
    };
    std::vector<int32_t> order(static_cast<size_t>(std::max<int32_t>(net.NumJcts(), 0)));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return net.Jct(a).Number < net.Jct(b).Number; });
    const Model source = ModelOf(net);
    const auto& pipes = source.PipeList().Pipes;
    std::vector<BalanceJunction> junctions;
    for (int32_t j : order) {
        const SetupJct& solved = net.Jct(j);
        BalanceJunction jct;
        const CJctCommon* model = modelJct(source, j);
        jct.JunctionText = model ? model->NumberAndName(false, 3, false) : std::to_string(solved.Number);
        for (int16_t signedPipe : solved.Pipes) {
            const int32_t p = std::abs(signedPipe);
            if (p < 1 || p > net.NumPipes()) continue;
            BalanceConnection connection;
            connection.SignedPipeNumber = static_cast<int16_t>(signedPipe > 0 ? net.Pipe(p).Number : -net.Pipe(p).Number);
            connection.PipeText = static_cast<size_t>(p) < pipes.size()
                                      ? pipes[static_cast<size_t>(p)].NumberAndName(false, 3, false)
                                      : std::to_string(net.Pipe(p).Number);
            connection.MassFlow = pipeValue(massFlows, p);
            std::vector<double> energy;
            const int16_t id = signedPipe > 0 ? kEnergyOutlet : kEnergyInlet;
            GetPipeOutputValues(run, context, energy, id, settings.EnergyUnit, static_cast<int16_t>(p), 0, 1, -1, 0, 3);
            (signedPipe > 0 ? connection.OutletEnergy : connection.InletEnergy) = pipeValue(energy, p);
            jct.Connections.push_back(std::move(connection));
        }
        // Only a branch whose boundary flow has a unit carries a flow into or out of the system.
        if (solved.Is(SetupJctType::Branch) && solved.BoundaryFlowUnitsDefined) {
            jct.HasBoundaryFlow = true;
            jct.BoundaryFlow = solved.FlowJct * Units::GetMassFlowFactorFromLbmPerSec(settings.MassFlowUnit);
            std::vector<double> enthalpy;
            GetJunctionOutputValues(run, context, enthalpy, kInletStagnationEnthalpy, "BTU/lbm", static_cast<int16_t>(j), 1,
                                    -1, 0, 3);
            jct.InletStagnationEnthalpy = pipeValue(enthalpy, j);
        }
        junctions.push_back(std::move(jct));
    }
    return junctions;
}

}  // namespace SOLVMOD
