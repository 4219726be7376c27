// Heat exchanger values: flows, pressure and temperature drops, the temperatures on either side, the heat rate,
// the secondary fluid and the accumulated quantities.
#include "solver/network/NetworkSolveData.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/results/HeatExchangerOutputValues.h"

#include <cstdlib>

#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "model/junctions/JunctionList.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/results/ComponentResultValues.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/results/OutputRows.h"
#include "solver/setup/SetupNetwork.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JunctionsState.h"

namespace SOLVMOD {

namespace {

double notApplicable() { return COMMON::GetSentinelValue(3, false); }
bool heatExchangerOutputValuesIsSet(double value) { return value > COMMON::GetSentinelValue(0, true); }

bool hasSecondaryFluid(int16_t hexType) { return (hexType >= 1 && hexType <= 6) || hexType == 9; }

float (*heatExchangerOutputValuesFactorOf(int16_t id))(const std::string&) {
    switch (id) {
        case 1: return Units::GetVolumetricFlowFactorFromCubicFeetPerSec;
        case 2: return Units::GetMassFlowFactorFromLbmPerSec;
        case 3: case 19: return Units::GetPressureDifferenceFactorFromPsid;
        case 5: case 20: case 17: return Units::GetTemperatureDifferenceFactorFromDegF;
        case 7: return Units::GetPowerFactorFromBtuPerSec;
        case 9: return Units::GetVelocityFactorFromFeetPerSec;
        case 11: return Units::GetVolumeFactorFromCubicFeet;
        case 12: return Units::GetMassFactorFromLbm;
        case 13: return Units::GetEnergyFactorFromKilowattHour;
        default: return nullptr;
    }
}

constexpr int16_t kAnsweredIds[] = {1, 2, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 17, 19, 20, 21, 22};

bool heatExchangerOutputValuesAnswered(int16_t id) {
    for (int16_t a : kAnsweredIds)
        if (a == id) return true;
    return false;
}

struct CallFrame {
    std::string units;
    bool convert = false;
    int32_t step = -1;
    float factor = 1.0f;
    const OutputRowContext* rows = nullptr;
};

double temperature(double degR, const CallFrame& f) {
    return f.convert && heatExchangerOutputValuesIsSet(degR) ? Units::ConvertTemperature(static_cast<float>(degR), "", f.units) : degR;
}
double heatExchangerOutputValuesPressureDifference(double psid, const CallFrame& f) {
    if (!heatExchangerOutputValuesIsSet(psid)) return notApplicable();
    return f.convert ? Units::ConvertPressure(static_cast<float>(psid), "", f.units) : psid;
}

// One junction parameter of this junction, in the call's unit.
double heatExchangerOutputValuesJunctionValue(const NetworkRun& run, int32_t jct, int16_t id, const CallFrame& f) {
    std::vector<double> values(static_cast<size_t>(jct) + 1, 0.0);
    GetJunctionOutputValues(run, f.rows, values, id, f.units, static_cast<int16_t>(jct), f.convert ? -1 : 0, -1, 0, 3);
    return values[static_cast<size_t>(jct)];
}

double liveValue(const NetworkRun& run, int32_t jct, int16_t id, const CallFrame& f) {
    const SetupNetwork& net = run.net;
    const SetupJct& j = net.Jct(jct);
    const bool closed = !j.JctClosedBy.empty() || j.SpecialConditionSolver == 1;
    const int32_t first = j.Pipes.size() >= 1 ? std::abs(j.Pipes[0]) : 0;
    const int32_t second = j.Pipes.size() >= 2 ? std::abs(j.Pipes[1]) : 0;
    const int32_t pipes = static_cast<int32_t>(run.flow.Pipes.size()) - 1;
    const bool haveFirst = first >= 1 && first <= pipes, haveSecond = second >= 1 && second <= pipes;
    const double flow = haveFirst ? run.flow.pipe(first).OutputFlowPipe : 0.0;
    const ComponentResultData* data = Link<ComponentResultData>::get();
    const HeatExchangerSolverValues hex = data ? data->HeatExchanger(run, jct) : HeatExchangerSolverValues{};
    const auto& junctions = ModelOf(net).JunctionList().Junctions;
    const CJctCommon* model = static_cast<size_t>(jct) < junctions.size() ? junctions[static_cast<size_t>(jct)].get() : nullptr;
    // With reverse flow the exchanger's inlet is the second pipe's inlet end.
    auto sideValue = [&](bool inlet, bool staticValue) {
        const bool firstPipeSide = (flow >= 0) == inlet;
        const int32_t pipe = firstPipeSide ? first : second;
        const bool present = firstPipeSide ? haveFirst : haveSecond;
        if (!present) return notApplicable();
        const size_t end = firstPipeSide ? 2 : 1;
        const SolverPipe& p = run.flow.pipe(pipe);
        return temperature(staticValue ? p.OutputTemperatureStatic[end] : p.OutputTemperatureStag[end], f);
    };
    auto accumulated = [&](double base) {
        if (OutputAnalysisType(f.rows) == 1) return notApplicable();
        if (f.step == 0) return 0.0;
        return heatExchangerOutputValuesIsSet(base) ? f.factor * base : base;
    };
    switch (id) {
        case 2: return closed ? 0.0 : f.factor * flow;
        case 1: {
            // The run totals the volume through the exchanger (its accumulated volume) from this flow: the
            // mass flow at the density where the first pipe meets the exchanger.
            if (closed || flow == 0) return 0;
            const size_t end = j.Pipes[0] >= 1 ? 2 : 1;
            const SolverPipe& p = run.flow.pipe(first);
            double rho = p.OutputRhoStatic[end];
            if (!(rho > 0)) {
                double R = p.OutputRg[end], Z = p.OutputZ[end];
                rho = ComputeDensity(run, first, p.OutputPressureStatic[end], p.OutputTemperatureStatic[end], R, Z);
            }
            return rho > 0 ? f.factor * flow / rho : notApplicable();
        }
        case 3: {
            if (closed) return 0;
            if (!haveFirst || !haveSecond) return notApplicable();
            const double out1 = run.flow.pipe(first).OutputPressureStatic[2], in2 = run.flow.pipe(second).OutputPressureStatic[1];
            return heatExchangerOutputValuesPressureDifference(flow > 0 ? out1 - in2 : in2 - out1, f);
        }
        case 19: return closed ? 0.0 : heatExchangerOutputValuesPressureDifference(GetJunctionStagnationPressureLoss(run, jct), f);
        case 5: return heatExchangerOutputValuesJunctionValue(run, jct, 16, f);
        case 20: {
            const double in = heatExchangerOutputValuesJunctionValue(run, jct, 12, f), out = heatExchangerOutputValuesJunctionValue(run, jct, 13, f);
            return heatExchangerOutputValuesIsSet(in) && heatExchangerOutputValuesIsSet(out) ? in - out : notApplicable();
        }
        case 14: return sideValue(true, true);
        case 6: return sideValue(false, true);
        case 22: return sideValue(true, false);
        case 21: return sideValue(false, false);
        case 7:
            if (flow == 0 || !haveSecond) return notApplicable();
            return f.factor * flow * (run.flow.pipe(second).OutputEnthalpyStag[1] - run.flow.pipe(first).OutputEnthalpyStag[2]);
        case 9:
            if (hex.LossType != 4 || !haveFirst) return notApplicable();
            return f.factor * GetPipeEndVelocity(run, first, GetPipeEndAtJunction(run, first, jct));
        case 10:
            if (!hasSecondaryFluid(hex.HexType)) return notApplicable();
            return temperature(flow != 0 && hex.HexCSecond != 0
                                   ? hex.SecondInletTempSolver - hex.HeatRateSolver / hex.HexCSecond
                                   : hex.SecondInletTempSolver,
                               f);
        case 15: return hasSecondaryFluid(hex.HexType) ? temperature(hex.SecondInletTempSolver, f) : notApplicable();
        case 17: return hasSecondaryFluid(hex.HexType) ? f.factor * GetHeatExchangerLMTD(run, jct) : notApplicable();
        case 11: return accumulated(model ? model->OutputVolFlowAcc : notApplicable());
        case 12: return accumulated(model ? model->OutputMassFlowAcc : notApplicable());
        // The accumulator holds Btu; the energy family's base is the kilowatt-hour.
        case 13: return accumulated(hex.OutputEnergyAcc / kBtuPerKilowattHour);
        default: return notApplicable();
    }
}

double storedValue(double base, int16_t id, const CallFrame& f) {
    if (!heatExchangerOutputValuesIsSet(base)) return base;
    switch (id) {
        case 14: case 6: case 22: case 21: return temperature(base, f);
        case 10: case 15: return Units::ConvertTemperature(static_cast<float>(base), "", f.units);
        case 17: return f.convert ? base * f.factor : base;
        case 3: case 19: return heatExchangerOutputValuesPressureDifference(base, f);
        default: return base * f.factor;
    }
}

}  // namespace

void GetHeatExchangerOutputValues(const NetworkRun& run,
                                  const OutputRowContext* list, int16_t count, const std::vector<int16_t>& rows,
                                  std::vector<double>& values, int16_t paramId, const std::string& units,
                                  int16_t objIndex, int16_t convert, int32_t step, int16_t& fromResults) {
    bool fromFile = fromResults != 0;
    SettleOutputStep(list, objIndex, step, fromFile, 3);
    fromResults = fromFile ? -1 : 0;
    int32_t first = 1, last = count;
    if (objIndex >= 1) first = last = objIndex;
    if (objIndex == -1) last = list ? list->NumItems(OutputRowTable::HeatExchanger) : 0;
    if (last >= static_cast<int32_t>(values.size())) values.resize(static_cast<size_t>(last) + 1, 0.0);
    // A row that finds no value must not show the previous call's number.
    for (int32_t row = first; row <= last; ++row) values[static_cast<size_t>(row)] = notApplicable();
    // Accumulated quantities do not exist in a steady run.
    if (!heatExchangerOutputValuesAnswered(paramId) || (paramId >= 11 && paramId <= 13 && OutputAnalysisType(list) == 1)) return;

    CallFrame frame;
    frame.rows = list;
    frame.units = units;
    frame.convert = convert != 0;
    frame.step = step;
    if (frame.convert && heatExchangerOutputValuesFactorOf(paramId)) frame.factor = heatExchangerOutputValuesFactorOf(paramId)(units);

    const int32_t jcts = run.net.NumJcts();
    for (int32_t row = first; row <= last; ++row) {
        double& out = values[static_cast<size_t>(row)];
        if (paramId >= 11 && paramId <= 13 && step == 0) {
            out = 0;
            continue;
        }
        int16_t jct = 0;
        double stored = notApplicable();
        ResolveComponentRow(run, list, OutputRowTable::HeatExchanger, objIndex, static_cast<int16_t>(row), rows, paramId,
                            step, fromFile, jct, stored);
        if (jct < 1) {
            out = storedValue(stored, paramId, frame);
            continue;
        }
        if (jct > jcts) continue;
        out = liveValue(run, jct, paramId, frame);
    }
}

}  // namespace SOLVMOD
