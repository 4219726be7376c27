// Junction output parameter values: the calling frame and the value of each id for a solved junction.
#include "solver/results/JunctionOutputValues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "fluids/chemlib/ChemLib.h"
#include "foundation/NumberText.h"
#include "model/junctions/JunctionList.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/flow/SolverChemLibConcentrations.h"
#include "solver/network/NetworkRunHandle.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/results/OptimizedCostValues.h"
#include "solver/results/OutputRows.h"
#include "solver/results/RememberedValues.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/SetupNetwork.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JunctionsState.h"

namespace SOLVMOD {

namespace {

double notApplicable() { return COMMON::GetSentinelValue(3, false); }
bool junctionOutputValuesIsSet(double value) { return value > COMMON::GetSentinelValue(0, true); }

enum class Conversion { None, Factor, Pressure, Temperature, TemperatureLoss };

struct JunctionParameter {
    int16_t id;
    Conversion conversion;
    float (*factor)(const std::string&);
};

// Every id with a value here; any other id is "N/A" in every row.
constexpr JunctionParameter kJunctionParameters[] = {
    {1, Conversion::Pressure, nullptr},
    {2, Conversion::Pressure, nullptr},
    {3, Conversion::Pressure, nullptr},
    {4, Conversion::Pressure, nullptr},
    {5, Conversion::Pressure, nullptr},
    {6, Conversion::Pressure, nullptr},
    {12, Conversion::Temperature, nullptr},
    {13, Conversion::Temperature, nullptr},
    {14, Conversion::Temperature, nullptr},
    {15, Conversion::Temperature, nullptr},
    {16, Conversion::TemperatureLoss, Units::GetTemperatureDifferenceFactorFromDegF},
    {17, Conversion::Factor, Units::GetEnthalpyFactorFromBtuPerLbm},
    {18, Conversion::Factor, Units::GetEnthalpyFactorFromBtuPerLbm},
    {19, Conversion::Factor, Units::GetEnthalpyFactorFromBtuPerLbm},
    {20, Conversion::Factor, Units::GetEnthalpyFactorFromBtuPerLbm},
    {21, Conversion::Factor, Units::GetEnthalpyFactorFromBtuPerLbm},
    {27, Conversion::Factor, Units::GetMassFlowFactorFromLbmPerSec},
    {29, Conversion::Factor, Units::GetMassFlowFactorFromLbmPerSec},
    {34, Conversion::Factor, Units::GetAreaFactorFromSquareFeet},
    {36, Conversion::Factor, Units::GetLengthFactorFromFeet},
    {38, Conversion::None, nullptr},
    {43, Conversion::Factor, nullptr},
    {45, Conversion::Pressure, nullptr},
    {46, Conversion::Temperature, nullptr},
    {47, Conversion::Factor, Units::GetEnthalpyFactorFromBtuPerLbm},
    {48, Conversion::Factor, Units::GetDensityFactorFromLbmPerCubicFoot},
    {49, Conversion::Factor, Units::GetVelocityFactorFromFeetPerSec},
    {50, Conversion::None, nullptr},
    {51, Conversion::Factor, Units::GetLengthFactorFromFeet},
    {52, Conversion::Pressure, nullptr},
    {54, Conversion::None, nullptr},
    {57, Conversion::Factor, Units::GetMassFactorFromLbm},
    {59, Conversion::None, nullptr},
    {60, Conversion::None, nullptr},
    {61, Conversion::None, nullptr},
    {62, Conversion::None, nullptr},
    {63, Conversion::None, nullptr},
};

const JunctionParameter* findParameter(int16_t id) {
    for (const JunctionParameter& p : kJunctionParameters)
        if (p.id == id) return &p;
    return nullptr;
}

struct CallFrame {
    std::string units;
    bool convert = false;
    int32_t step = -1;
    float factor = 1.0f;
    const OutputRowContext* rows = nullptr;
};

// What a junction's parameters share (its restriction's state, its end temperatures), each found once when
// several parameters of the junction are asked together; they depend on the solved state alone.
struct JunctionQuantities : RememberedValues<8> {
    // Temperature + 0 inlet, + 1 outlet; + 2 the static one.
    enum Slot : int { Mach = 0, MachZ = 1, RestrictionPressure = 2, RestrictionTemperature = 3, Temperature = 4 };
};

// GetJunctionTemperature of the inlet or outlet, stagnation or static, found once where a memo is handed.
double junctionTemperature(const NetworkRun& run, int32_t jct, bool inlet, bool staticValue, JunctionQuantities* memo) {
    auto compute = [&] { return GetJunctionTemperature(run, jct, inlet ? "Inlet" : "Outlet", staticValue); };
    if (!memo) return compute();
    return memo->at(JunctionQuantities::Temperature + (inlet ? 0 : 1) + (staticValue ? 2 : 0), compute);
}

double pressure(double psia, const CallFrame& f) {
    return f.convert && junctionOutputValuesIsSet(psia) ? Units::ConvertPressure(static_cast<float>(psia), "", f.units) : psia;
}
double junctionOutputValuesTemperature(double degR, const CallFrame& f) {
    return f.convert && junctionOutputValuesIsSet(degR) ? Units::ConvertTemperature(static_cast<float>(degR), "", f.units) : degR;
}
double scaled(double base, const CallFrame& f) { return junctionOutputValuesIsSet(base) ? base * f.factor : base; }

// The static loss shows "N/A" for the milder markers ("See Losses" and above); "No Solution" and lower stay.
double staticLossMarkerRule(double value) {
    return !junctionOutputValuesIsSet(value) && value > COMMON::GetSentinelValue(2, true) ? notApplicable() : value;
}

double throughFlow(const NetworkRun& run, const SetupJct& j, const CallFrame& f) {
    const size_t n = j.Pipes.size();
    if (!j.JctClosedBy.empty()) return 0;
    if (n > 2) return notApplicable();
    if ((j.Is(SetupJctType::Tank) || j.Is(SetupJctType::AssignedPressure)) && n == 2) return notApplicable();
    if ((j.Is(SetupJctType::SprayDischarge) || j.Is(SetupJctType::ReliefValve)) && j.JctEqnNumber >= 1)
        return notApplicable();
    if (j.Is(SetupJctType::Branch) && n == 2 && j.FlowJct != 0) return notApplicable();
    if (j.Is(SetupJctType::Separator) && j.FlowJct != 0) return notApplicable();
    const int32_t pipe = n >= 1 ? std::abs(j.Pipes[0]) : 0;
    if (pipe < 1 || pipe >= static_cast<int32_t>(run.flow.Pipes.size())) return notApplicable();
    return f.factor * run.flow.pipe(pipe).OutputFlowPipe;
}

// The mass flow factor with the junction's mixture current: its own concentrations where it fixes the
// pressure between several pipes, else those of its first pipe. Standard-volume flow units depend on the fluid.
double massFlowFactor(const NetworkRun& run, int32_t jct, const SetupJct& j, const CallFrame& f) {
    if (!MixtureFollowsConcentrations(run)) return f.factor;
    const auto n = static_cast<int16_t>(NumberOfComponents(run));
    SolverChemLibConcentrations objects(run);
    if (j.Pipes.size() > 1 && IsPressureBoundaryJct(run.net, jct))
        ChemLib::UpdateMixtureFromConcentrations(MixtureOf(run.net), objects, n, static_cast<int16_t>(jct), 1, -1);
    else if (!j.Pipes.empty())
        ChemLib::UpdateMixtureFromConcentrations(MixtureOf(run.net), objects, n, static_cast<int16_t>(std::abs(j.Pipes[0])), 2, -1);
    return f.convert ? Units::GetMassFlowFactorFromLbmPerSec(f.units, ReferenceDensitiesOf(run.losses)) : 1.0;
}

// The state at the junction's flow restriction, from its first pipe's outlet end and the restriction's Mach number.
double restrictionValue(const NetworkRun& run, int32_t jct, int16_t id, const CJctCommon* model, const CallFrame& f,
                        JunctionQuantities* memo) {
    double Z = 1;
    double mach = 0;
    if (memo) {
        mach = memo->at(JunctionQuantities::Mach, [&] {
            double z = 1;
            const double m = GetJunctionRestrictionMach(run, jct, z);
            memo->set(JunctionQuantities::MachZ, z);
            return m;
        });
        Z = memo->value(JunctionQuantities::MachZ);
    } else {
        mach = GetJunctionRestrictionMach(run, jct, Z);
    }
    if (!junctionOutputValuesIsSet(mach)) return notApplicable();
    if (id == 50) return mach;
    const SetupJct& j = run.net.Jct(jct);
    const int32_t pipe = std::abs(j.Pipes[0]);
    const SolverPipe& p = run.flow.pipe(pipe);
    const double P0 = p.OutputPressureStag[2], T0 = p.OutputTemperatureStag[2], k = p.OutputGamma[2];
    const double R = p.OutputRg[2];
    auto once = [&](int slot, auto compute) { return memo ? memo->at(slot, compute) : compute(); };
    const double pressureThere = once(JunctionQuantities::RestrictionPressure, [&] {
        float cp = -1.0f;
        return ComputeStaticPressure(run, pipe, P0, mach, k, T0, p.OutputTemperatureStatic[2], cp);
    });
    if (id == 45) return junctionOutputValuesIsSet(pressureThere) ? pressure(pressureThere, f) : notApplicable();
    const double temperatureThere = once(JunctionQuantities::RestrictionTemperature, [&] {
        return ComputeStaticTemperature(run, pipe, T0, p.OutputPressureStatic[2], mach, k, -1.0);
    });
    if (id == 46) return junctionOutputValuesIsSet(temperatureThere) ? junctionOutputValuesTemperature(temperatureThere, f) : notApplicable();
    const double velocity = mach * ComputeIdealGasSonicVelocity(temperatureThere, Z, k, R);
    if (id == 47) return f.factor * (p.OutputEnthalpyStag[2] - velocity * velocity / (2 * kGcJ));
    if (id == 49) return f.factor * velocity;
    const double area = model ? model->CdASolver(HandleOf(run)) : 0.0;
    if (area == 0) return notApplicable();
    if (mach == 0) return f.factor * GetPipeEndDensity(run, pipe, 2, kNoFlowGiven);
    return f.factor * p.OutputFlowPipe / (velocity * area);
}

double junctionOutputValuesLiveValue(const NetworkRun& run, int32_t jct, int16_t id, const CallFrame& f, JunctionQuantities* memo = nullptr) {
    const SetupNetwork& net = run.net;
    const SetupJct& j = net.Jct(jct);
    const auto& junctions = ModelOf(net).JunctionList().Junctions;
    const CJctCommon* model = static_cast<size_t>(jct) < junctions.size() ? junctions[static_cast<size_t>(jct)].get() : nullptr;
    switch (id) {
        case 1: case 2: case 3: case 4: return pressure(ExactOutputMarker(GetJunctionInletOutletPressure(run, jct, id)), f);
        case 5: return pressure(staticLossMarkerRule(GetJunctionStaticPressureLoss(run, jct)), f);
        case 6: case 52: return pressure(GetJunctionStagnationPressureLoss(run, jct), f);
        case 12: case 13: return junctionOutputValuesTemperature(junctionTemperature(run, jct, id == 12, true, memo), f);
        case 14: case 15: return junctionOutputValuesTemperature(junctionTemperature(run, jct, id == 14, false, memo), f);
        case 16: {
            const double in = junctionOutputValuesTemperature(junctionTemperature(run, jct, true, false, memo), f);
            const double out = junctionOutputValuesTemperature(junctionTemperature(run, jct, false, false, memo), f);
            if (!junctionOutputValuesIsSet(in)) return in;
            if (!junctionOutputValuesIsSet(out)) return out;
            return in - out;
        }
        case 17: return scaled(GetJunctionEnthalpy(run, jct, "Inlet", true), f);
        case 18: return scaled(GetJunctionEnthalpy(run, jct, "Outlet", true), f);
        case 19: return scaled(GetJunctionEnthalpy(run, jct, "Inlet", false), f);
        case 20: return scaled(GetJunctionEnthalpy(run, jct, "Outlet", false), f);
        case 21: return scaled(GetJunctionEnthalpyLoss(run, jct), f);
        case 27: return -massFlowFactor(run, jct, j, f) * GetJunctionNetMassFlow(run, jct, 1, false);
        case 29: {
            CallFrame refreshed = f;
            refreshed.factor = static_cast<float>(massFlowFactor(run, jct, j, f));
            return throughFlow(run, j, refreshed);
        }
        case 45: case 46: case 47: case 48: case 49: case 50: return restrictionValue(run, jct, id, model, f, memo);
        case 34: {
            double flow = -1e30;
            return scaled(GetJunctionSonicFlowArea(run, jct, flow), f);
        }
        case 36: return model ? f.factor * model->JctElevation(1) : notApplicable();
        case 38: {
            const double k = GetJunctionLossFactor(run, jct);
            return j.Is(SetupJctType::ControlValve) && junctionOutputValuesIsSet(k) && k < 0 ? notApplicable() : k;
        }
        case 43:
            if (!model || model->JctOptimizationLevel() < 1) return notApplicable();
            return f.factor * model->CostTypeAmount(0);
        case 51: return model ? f.factor * model->JctElevation(2) : notApplicable();
        case 54: return model ? model->DesignFactor : notApplicable();
        case 57:
            if (OutputAnalysisType(f.rows) == 1) return notApplicable();
            if (f.step == 0) return 0;
            return model && junctionOutputValuesIsSet(model->OutputMassFlowThruAcc) ? f.factor * model->OutputMassFlowThruAcc : notApplicable();
        case 59: return j.ModelStatus;
        case 60: return j.SolutionStatus;
        case 61: return j.SpecialConditionSolver;
        case 62: return j.State;
        case 63: return j.Is(SetupJctType::ControlValve) ? j.ValveType : 0;
        default: return notApplicable();
    }
}

double junctionOutputValuesStoredValue(double base, int16_t id, const JunctionParameter& parameter, const CallFrame& f) {
    if (id == 5) base = staticLossMarkerRule(base);
    if (!junctionOutputValuesIsSet(base) || !f.convert) return base;
    switch (parameter.conversion) {
        case Conversion::Pressure: return Units::ConvertPressure(static_cast<float>(base), "", f.units);
        case Conversion::Temperature: return Units::ConvertTemperature(static_cast<float>(base), "", f.units);
        case Conversion::Factor:
        case Conversion::TemperatureLoss: return base * f.factor;
        case Conversion::None: return base;
    }
    return base;
}

}  // namespace

void GetJunctionOutputValues(const NetworkRun& run,
                             const OutputRowContext* rows, std::vector<double>& values, int16_t paramId,
                             const std::string& units, int16_t objIndex, int16_t convert, int32_t step,
                             int16_t fromResults, int16_t requester) {
    bool fromFile = fromResults != 0;
    SettleOutputStep(rows, objIndex, step, fromFile, requester);
    const int32_t jcts = run.net.NumJcts();
    int32_t first = 1, last = jcts;
    if (objIndex >= 1) first = last = objIndex;
    if (objIndex == -1) last = rows ? rows->NumItems(OutputRowTable::Junction) : 0;
    if (last >= static_cast<int32_t>(values.size())) values.resize(static_cast<size_t>(last) + 1, 0.0);
    // A row that finds no value must not show the previous call's number.
    for (int32_t row = first; row <= last; ++row) values[static_cast<size_t>(row)] = notApplicable();

    const JunctionParameter* parameter = findParameter(paramId);
    // Nothing accumulates in a steady run.
    if (!parameter || (paramId == 57 && OutputAnalysisType(rows) == 1)) return;
    CallFrame frame;
    frame.units = units;
    frame.convert = convert != 0;
    frame.step = step;
    frame.rows = rows;
    using Factor = float (*)(const std::string&);
    // A standard- or normal-volume flow unit weighs the mass flow with the run's gas at the reference conditions.
    if (frame.convert && parameter->factor)
        frame.factor = parameter->factor == static_cast<Factor>(Units::GetMassFlowFactorFromLbmPerSec)
                           ? Units::GetMassFlowFactorFromLbmPerSec(units, ReferenceDensitiesOf(run.losses))
                           : parameter->factor(units);
    const Model model = ModelOf(run.net);
    if (frame.convert && paramId == 43) frame.factor = static_cast<float>(OptimizedCostFactor(model, units, true));

    // A row of the solution (one junction or all of them) is that junction: no results file or row list to look in.
    const bool solutionRows = objIndex >= 0 && !fromFile;
    const double unset = notApplicable();
    for (int32_t row = first; row <= last; ++row) {
        double& out = values[static_cast<size_t>(row)];
        if (paramId == 57 && OutputAnalysisType(rows) == 0 && step == 0) {
            out = 0;
            continue;
        }
        int16_t jct = 0;
        double stored = unset;
        if (solutionRows) jct = static_cast<int16_t>(row);
        else ResolveJunctionRow(run, rows, objIndex, static_cast<int16_t>(row), paramId, step, fromFile, jct, stored);
        if (jct < 1) {
            out = junctionOutputValuesStoredValue(stored, paramId, *parameter, frame);
            continue;
        }
        if (jct > jcts) continue;
        out = junctionOutputValuesLiveValue(run, jct, paramId, frame);
    }
}

std::vector<double> JunctionBaseValues(const NetworkRun& run, const std::vector<int16_t>& paramIds, int32_t first,
                                       int32_t last) {
    const int32_t jcts = run.net.NumJcts();
    const size_t count = last >= first ? static_cast<size_t>(last - first + 1) : 0;
    std::vector<double> values(paramIds.size() * count, notApplicable());
    // As GetJunctionOutputValues asks for base units at the final state: nothing accumulates in a steady run.
    std::vector<bool> live(paramIds.size());
    for (size_t k = 0; k < paramIds.size(); ++k) live[k] = findParameter(paramIds[k]) && paramIds[k] != 57;
    const CallFrame frame;
    for (int32_t jct = std::max(first, 1); jct <= std::min(last, jcts); ++jct) {
        JunctionQuantities shared;
        const size_t column = static_cast<size_t>(jct - first);
        for (size_t k = 0; k < paramIds.size(); ++k)
            if (live[k]) values[k * count + column] = junctionOutputValuesLiveValue(run, jct, paramIds[k], frame, &shared);
    }
    return values;
}

}  // namespace SOLVMOD
