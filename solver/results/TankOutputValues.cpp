// Tank values: surface pressure, temperature, gas mass, net flow and accumulated mass.
#include "solver/results/TankOutputValues.h"

#include "foundation/NumberText.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JunctionList.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/results/OutputRows.h"
#include "solver/setup/SetupNetwork.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JunctionsState.h"

namespace SOLVMOD {

namespace {

double tankOutputValuesNotApplicable() { return COMMON::GetSentinelValue(3, false); }
bool tankOutputValuesIsSet(double value) { return value > COMMON::GetSentinelValue(0, true); }

enum TankParameter : int16_t { Pressure = 3, Temperature = 4, MassOfGas = 5, NetMassFlow = 6, MassAccumulated = 7 };

const CJctTank* tankOf(const Model& model, int32_t jct) {
    const auto i = static_cast<size_t>(jct);
    const auto& junctions = model.JunctionList().Junctions;
    if (i >= junctions.size() || !junctions[i]) return nullptr;
    return dynamic_cast<const CJctTank*>(junctions[i]->SpecificJunctionType());
}

}  // namespace

void GetTankOutputValues(const NetworkRun& run,
                         const OutputRowContext* list, int16_t count, const std::vector<int16_t>& rows,
                         std::vector<double>& values, int16_t paramId, const std::string& units, int16_t rowSelection,
                         bool convert, int32_t step, bool fromResults) {
    SettleOutputStep(list, rowSelection, step, fromResults, 3);
    int32_t first = 1, last = count;
    if (rowSelection >= 1) first = last = rowSelection;
    if (rowSelection == -1) last = list ? list->NumItems(OutputRowTable::Tank) : 0;
    if (last >= static_cast<int32_t>(values.size())) values.resize(static_cast<size_t>(last) + 1, 0.0);
    // A row that finds no value must not show the previous call's number.
    for (int32_t row = first; row <= last; ++row) values[static_cast<size_t>(row)] = tankOutputValuesNotApplicable();
    if (paramId < Pressure || paramId > MassAccumulated) return;
    if (paramId == MassAccumulated && OutputAnalysisType(list) == 1) return;

    float factor = 1.0f;
    if (convert && paramId == MassOfGas) factor = Units::GetMassFactorFromLbm(units);
    if (convert && paramId == NetMassFlow) factor = Units::GetMassFlowFactorFromLbmPerSec(units);
    if (convert && paramId == MassAccumulated) factor = Units::GetMassFactorFromLbm(units);
    auto pressure = [&](double psia) { return convert ? Units::ConvertPressure(static_cast<float>(psia), "psia", units) : psia; };
    auto temperature = [&](double degR) { return convert ? Units::ConvertTemperature(static_cast<float>(degR), "", units) : degR; };

    const int32_t jcts = run.net.NumJcts();
    const Model model = ModelOf(run.net);
    for (int32_t row = first; row <= last; ++row) {
        double& out = values[static_cast<size_t>(row)];
        if (paramId == MassAccumulated && step == 0) {
            out = 0;
            continue;
        }
        int16_t jct = 0;
        double stored = tankOutputValuesNotApplicable();
        ResolveComponentRow(run, list, OutputRowTable::Tank, rowSelection, static_cast<int16_t>(row), rows, paramId, step,
                            fromResults, jct, stored);
        if (jct < 1) {
            if (!tankOutputValuesIsSet(stored)) {
                out = stored;
            } else if (paramId == Pressure) {
                out = pressure(stored);
            } else if (paramId == Temperature) {
                out = temperature(stored);
            } else {
                out = stored * factor;
            }
            continue;
        }
        if (jct > jcts) continue;
        const CJctTank* tank = tankOf(model, jct);
        switch (paramId) {
            case Pressure: out = tank ? pressure(tank->SurfacePressureSolver) : tankOutputValuesNotApplicable(); break;
            case Temperature: out = tank ? temperature(tank->TemperatureSolver) : tankOutputValuesNotApplicable(); break;
            // An infinite tank holds no countable mass; the gas mass of the others is not kept in the model.
            case MassOfGas: break;
            case NetMassFlow: out = -factor * GetJunctionNetMassFlow(run, jct, 1, false); break;
            // The accumulated junction flow is not in the solver's view yet.
            default: break;
        }
    }
}

}  // namespace SOLVMOD
