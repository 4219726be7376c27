// Pipe output parameter values: the calling frame (rows, results-file rows, markers) and the value of each id
// for a solved pipe.
#include "solver/results/PipeOutputValues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "fluids/SystemProperties.h"
#include "fluids/chemlib/ChemLib.h"
#include "foundation/NumberText.h"
#include "model/pipes/CPipe.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/flow/SolverChemLibConcentrations.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/OptimizedCostValues.h"
#include "solver/results/OutputRows.h"
#include "solver/results/RememberedValues.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/SetupNetwork.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

namespace SOLVMOD {

namespace {

double notApplicable() { return COMMON::GetSentinelValue(3, false); }
double noSolution() { return COMMON::GetSentinelValue(4, false); }
bool pipeOutputValuesIsSet(double value) { return value > COMMON::GetSentinelValue(0, true); }

// The pipe's own cost list, beside its fittings' list.
constexpr int16_t kPipeCostList = 2;

// How a value of an id turns into the call's unit: a factor, a pressure or temperature scale, a pressure
// difference in psid, or not at all.
enum class Conversion { None, Factor, Pressure, Temperature, PressureDifference };

struct PipeParameter {
    int16_t id;
    Conversion conversion;
    float (*factor)(const std::string&);
};

float psidFactor(const std::string& units) { return Units::ConvertPressure(1.0f, "psid", units); }

// A standard- or normal-volume flow unit weighs the mass flow with the run's gas at the reference conditions.
float massFlowFactor(const std::string& units, const NetworkRun& run) {
    return Units::GetMassFlowFactorFromLbmPerSec(units, ReferenceDensitiesOf(run.losses));
}

// Every id with a value; any other id is "N/A" in every row.
constexpr PipeParameter kPipeParameters[] = {
    {1, Conversion::Factor, Units::GetVolumetricFlowFactorFromCubicFeetPerSec},
    {2, Conversion::Factor, Units::GetVolumetricFlowFactorFromCubicFeetPerSec},
    {3, Conversion::Factor, Units::GetVolumetricFlowFactorFromCubicFeetPerSec},
    {4, Conversion::Factor, Units::GetMassFlowFactorFromLbmPerSec},
    {5, Conversion::Factor, Units::GetVelocityFactorFromFeetPerSec},
    {6, Conversion::Factor, Units::GetVelocityFactorFromFeetPerSec},
    {7, Conversion::Factor, Units::GetVelocityFactorFromFeetPerSec},
    {8, Conversion::Pressure, nullptr},
    {9, Conversion::Pressure, nullptr},
    {10, Conversion::Pressure, nullptr},
    {11, Conversion::Pressure, nullptr},
    {12, Conversion::Pressure, nullptr},
    {13, Conversion::Pressure, nullptr},
    {14, Conversion::Pressure, nullptr},
    {15, Conversion::Pressure, nullptr},
    {17, Conversion::Factor, psidFactor},
    {18, Conversion::Factor, psidFactor},
    {19, Conversion::Factor, psidFactor},
    {20, Conversion::Factor, psidFactor},
    {21, Conversion::Factor, psidFactor},
    {22, Conversion::PressureDifference, nullptr},
    {23, Conversion::Factor, Units::GetPressureGradientFactorFromPsiPerFoot},
    {24, Conversion::Factor, Units::GetPressureGradientFactorFromPsiPerFoot},
    {25, Conversion::Factor, Units::GetPressureGradientFactorFromPsiPerFoot},
    {32, Conversion::Temperature, nullptr},
    {33, Conversion::Temperature, nullptr},
    {34, Conversion::Temperature, nullptr},
    {35, Conversion::Temperature, nullptr},
    {36, Conversion::Temperature, nullptr},
    {37, Conversion::Temperature, nullptr},
    {38, Conversion::Factor, Units::GetTemperatureDifferenceFactorFromDegF},
    {39, Conversion::Factor, Units::GetEnthalpyFactorFromBtuPerLbm},
    {40, Conversion::Factor, Units::GetEnthalpyFactorFromBtuPerLbm},
    {41, Conversion::Factor, Units::GetEnthalpyFactorFromBtuPerLbm},
    {42, Conversion::Factor, Units::GetEnthalpyFactorFromBtuPerLbm},
    {43, Conversion::Factor, Units::GetEnthalpyFactorFromBtuPerLbm},
    {44, Conversion::Factor, Units::GetEnthalpyFactorFromBtuPerLbm},
    {45, Conversion::Factor, Units::GetEnthalpyFactorFromBtuPerLbm},
    {50, Conversion::Factor, Units::GetDensityFactorFromLbmPerCubicFoot},
    {51, Conversion::Factor, Units::GetDensityFactorFromLbmPerCubicFoot},
    {52, Conversion::Factor, Units::GetDensityFactorFromLbmPerCubicFoot},
    {53, Conversion::Factor, Units::GetDensityFactorFromLbmPerCubicFoot},
    {54, Conversion::Factor, Units::GetDensityFactorFromLbmPerCubicFoot},
    {55, Conversion::Factor, Units::GetDensityFactorFromLbmPerCubicFoot},
    {59, Conversion::Factor, Units::GetViscosityFactorFromLbmPerSecFt},
    {60, Conversion::Factor, Units::GetViscosityFactorFromLbmPerSecFt},
    {61, Conversion::Factor, Units::GetViscosityFactorFromLbmPerSecFt},
    {62, Conversion::Factor, Units::GetConductivityFactorFromBtuPerHrFtR},
    {63, Conversion::Factor, Units::GetConductivityFactorFromBtuPerHrFtR},
    {64, Conversion::Factor, Units::GetConductivityFactorFromBtuPerHrFtR},
    {65, Conversion::Factor, Units::GetSpecificHeatFactorFromBtuPerLbmR},
    {66, Conversion::Factor, Units::GetSpecificHeatFactorFromBtuPerLbmR},
    {67, Conversion::Factor, Units::GetSpecificHeatFactorFromBtuPerLbmR},
    {69, Conversion::Factor, Units::GetPowerFactorFromBtuPerSec},
    {70, Conversion::Factor, Units::GetHeatFluxFactorFromBtuPerSecSqFt},
    {71, Conversion::Temperature, nullptr},
    {72, Conversion::Temperature, nullptr},
    {73, Conversion::Temperature, nullptr},
    {75, Conversion::Factor, Units::GetVelocityFactorFromFeetPerSec},
    {76, Conversion::Factor, Units::GetVelocityFactorFromFeetPerSec},
    {77, Conversion::Factor, Units::GetVelocityFactorFromFeetPerSec},
    {78, Conversion::Factor, Units::GetPowerFactorFromBtuPerSec},
    {79, Conversion::Factor, Units::GetPowerFactorFromBtuPerSec},
    {80, Conversion::Factor, Units::GetConvectionCoefficientFactorFromBase},
    {81, Conversion::Factor, Units::GetConvectionCoefficientFactorFromBase},
    {83, Conversion::None, nullptr},
    {84, Conversion::None, nullptr},
    {85, Conversion::None, nullptr},
    {86, Conversion::None, nullptr},
    {87, Conversion::None, nullptr},
    {88, Conversion::None, nullptr},
    {89, Conversion::None, nullptr},
    {93, Conversion::None, nullptr},
    {94, Conversion::None, nullptr},
    {95, Conversion::None, nullptr},
    {96, Conversion::None, nullptr},
    {97, Conversion::None, nullptr},
    {98, Conversion::None, nullptr},
    {99, Conversion::None, nullptr},
    {100, Conversion::None, nullptr},
    {101, Conversion::None, nullptr},
    {102, Conversion::Factor, Units::GetLengthFactorFromFeet},
    {103, Conversion::Factor, Units::GetLengthFactorFromFeet},
    {104, Conversion::Factor, Units::GetAreaFactorFromSquareFeet},
    {107, Conversion::Temperature, nullptr},
    {121, Conversion::Factor, nullptr},
    {123, Conversion::Temperature, nullptr},
    {124, Conversion::Temperature, nullptr},
    {125, Conversion::Factor, Units::GetTemperatureDifferenceFactorFromDegF},
    {126, Conversion::Factor, Units::GetTemperatureDifferenceFactorFromDegF},
    {128, Conversion::Factor, Units::GetTimeFactorFromSeconds},
    {129, Conversion::Factor, Units::GetLengthFactorFromFeet},
    {130, Conversion::Factor, Units::GetLengthFactorFromFeet},
    {131, Conversion::Factor, Units::GetLengthFactorFromFeet},
    {132, Conversion::None, nullptr},
    {133, Conversion::None, nullptr},
    {134, Conversion::None, nullptr},
    {135, Conversion::Factor, Units::GetSpecificVolumeFactorFromCubicFeetPerLbm},
    {136, Conversion::Factor, Units::GetSpecificVolumeFactorFromCubicFeetPerLbm},
    {137, Conversion::Factor, Units::GetSpecificVolumeFactorFromCubicFeetPerLbm},
    {139, Conversion::Factor, Units::GetMassFactorFromLbm},
    {142, Conversion::Factor, psidFactor},
    {143, Conversion::None, nullptr},
    {144, Conversion::None, nullptr},
    {145, Conversion::None, nullptr},
    {152, Conversion::Factor, Units::GetTemperatureDifferenceFactorFromDegF},
};

const PipeParameter* pipeOutputValuesFindParameter(int16_t id) {
    for (const PipeParameter& p : kPipeParameters)
        if (p.id == id) return &p;
    return nullptr;
}

// Which ends a status withholds: 8 both, 9 the outlet, 10 the inlet.
bool withheld(int16_t status, int16_t location) {
    if (location == 1) return status == 8 || status == 10;
    if (location == 2) return status == 8 || status == 9;
    return status == 8 || status == 9 || status == 10;
}

// Where an id's value stands on the pipe, for the ends a solution status withholds: at the inlet, at the outlet,
// over both ends (averages and changes along the pipe), or the pipe's flow as a whole, which only a pipe without
// any solution lacks. Inputs (geometry, design factors, ambient temperature, cost) and the status codes stand on
// no end and are always shown.
enum class SolvedAt { Nowhere, Inlet, Outlet, BothEnds, Pipe };

SolvedAt solvedAt(int16_t id) {
    switch (id) {
        case 1: case 5: case 8: case 11: case 32: case 35: case 39: case 42: case 50: case 53: case 59: case 62:
        case 65: case 75: case 78: case 83: case 87: case 93: case 96: case 123: case 125: case 135:
            return SolvedAt::Inlet;
        case 2: case 6: case 9: case 12: case 33: case 36: case 40: case 43: case 51: case 54: case 60: case 63:
        case 66: case 76: case 79: case 84: case 88: case 94: case 97: case 124: case 126: case 136:
            return SolvedAt::Outlet;
        case 3: case 7: case 10: case 13: case 22: case 23: case 34: case 37: case 38: case 41: case 44: case 45:
        case 52: case 55: case 61: case 64: case 67: case 77: case 85: case 89: case 95: case 98: case 137:
        case 152:
            return SolvedAt::BothEnds;
        // The highest and lowest pressures stand at the end that has a solution; the section sums are the
        // pipe's own.
        case 4: case 14: case 15: case 17: case 18: case 19: case 20: case 21: case 24: case 25: case 69: case 70:
        case 80: case 81: case 86: case 99: case 100: case 101: case 128: case 129: case 142:
            return SolvedAt::Pipe;
        default: return SolvedAt::Nowhere;
    }
}

// A pipe cut off from every pressure (status 8) has no solved value at all: a density or a velocity computed
// from the ends it never reached would read as a result. One end without solution withholds what stands on it.
bool withheldById(int16_t status, int16_t id) {
    switch (solvedAt(id)) {
        case SolvedAt::Inlet: return withheld(status, 1);
        case SolvedAt::Outlet: return withheld(status, 2);
        case SolvedAt::BothEnds: return withheld(status, 0);
        case SolvedAt::Pipe: return status == 8;
        case SolvedAt::Nowhere: return false;
    }
    return false;
}

// Everything one call needs to compute live values.
struct CallFrame {
    std::string units;
    bool convert = false;
    bool ownGeometry = false;
    int32_t step = -1;
    float factor = 1.0f;
    const OutputRowContext* rows = nullptr;
};

// The end quantities one pipe's parameters share (its pressures, static states, speeds, densities and
// enthalpies), each computed once when several parameters of the pipe are asked together. They depend on the
// pipe's solved state alone, so a remembered number is the one a fresh call would give.
struct PipeQuantities : RememberedValues<28> {
    enum Slot : int { Pressure = 0, StaticPressure = 9, StaticTemperature = 12, Velocity = 15, EndDensity = 18,
                      StagnationDensity = 21, StaticEnthalpy = 24, Friction = 27 };
};

class LivePipe {
public:
    LivePipe(const NetworkRun& parts, int32_t index, const CallFrame& frame, PipeQuantities* shared = nullptr)
        : run(parts), i(index), p(run.flow.pipe(index)), f(frame), memo(shared) {}

    double value(int16_t id) const;

private:
    // Locations 0 (the pipe's average), 1 and 2; pressure kinds 1 to 8.
    double remembered(int slot, double (*compute)(const FlowRun&, int32_t, int16_t), int16_t at) const {
        if (!memo) return compute(run, i, at);
        return memo->at(slot + at, [&] { return compute(run, i, at); });
    }
    double T(int16_t loc) const { return remembered(PipeQuantities::StaticTemperature, GetPipeStaticTemperature, loc); }
    double P(int16_t loc) const { return remembered(PipeQuantities::StaticPressure, GetPipeStaticPressure, loc); }
    double pipePressure(int16_t kind) const {
        if (!memo || kind < 1 || kind > 8) return GetPipePressure(run, i, kind);
        if (!memo->has(PipeQuantities::Pressure + kind)) {
            const std::array<double, 9> kinds = GetPipePressures(run, i);
            for (int k = 1; k <= 8; ++k) memo->set(PipeQuantities::Pressure + k, kinds[static_cast<size_t>(k)]);
        }
        return memo->value(PipeQuantities::Pressure + kind);
    }
    double endVelocity(int16_t loc) const { return remembered(PipeQuantities::Velocity, GetPipeEndVelocity, loc); }
    double endDensity(int16_t loc) const {
        return remembered(PipeQuantities::EndDensity,
                          [](const FlowRun& r, int32_t pipe, int16_t at) { return GetPipeEndDensity(r, pipe, at, kNoFlowGiven); },
                          loc);
    }
    // The pipe's average stagnation density and static enthalpy are the mean of its ends' (as the flow routines
    // make them), so the ends found once give the average too.
    double stagnationDensity(int16_t loc) const {
        if (memo && loc == 0) return 0.5 * (stagnationDensity(1) + stagnationDensity(2));
        return remembered(PipeQuantities::StagnationDensity, GetPipeStagnationDensity, loc);
    }
    double staticEnthalpy(int16_t loc) const {
        if (memo && loc == 0) return 0.5 * (staticEnthalpy(1) + staticEnthalpy(2));
        return remembered(PipeQuantities::StaticEnthalpy, GetPipeStaticEnthalpy, loc);
    }
    double temperature(double degR) const {
        return f.convert ? Units::ConvertTemperature(static_cast<float>(degR), "", f.units) : degR;
    }
    double pressure(double psia) const {
        return f.convert ? Units::ConvertPressure(static_cast<float>(psia), "", f.units) : psia;
    }
    double scaled(double base) const { return pipeOutputValuesIsSet(base) ? base * f.factor : base; }
    double statusChecked(int16_t loc, double degR) const {
        return withheld(p.SolutionStatus, loc) ? noSolution() : temperature(degR);
    }
    double reynolds(double flow, int16_t loc) const {
        double density = 0, k = 0, a = 0;
        float viscosity = 0;
        return ComputeReynoldsNumber(run, i, flow, T(loc), P(loc), 0, 0, density, k, a, viscosity);
    }
    double frictionFactor() const {
        auto compute = [&] { return ComputeFrictionFactor(run, i, static_cast<float>(reynolds(p.OutputFlowPipe, 0))); };
        return memo ? memo->at(PipeQuantities::Friction, compute) : compute();
    }
    double wallTemperature(int16_t loc) const;
    const SetupPipe* setupPipe() const {
        const SetupNetwork& net = run.net;
        return i >= 1 && i <= net.NumPipes() ? &net.Pipe(i) : nullptr;
    }
    // The network's last word on the pipe's solution. The solver pipe's copy is brought up to it only when a run
    // hands its results back: a goal seek's or an optimizer's trial reads its results before that, and a pipe cut
    // off when the run was set up (behind a relief valve that has since opened) may flow now.
    int16_t solutionStatus() const {
        const SetupPipe* own = setupPipe();
        return own && own->Number == p.Number ? own->SolutionStatus : p.SolutionStatus;
    }

    // The run whose solution the pipe is read from.
    NetworkRun run;
    int32_t i;
    const SolverPipe& p;
    const CallFrame& f;
    PipeQuantities* memo;
};

double LivePipe::wallTemperature(int16_t loc) const {
    switch (p.HeatTransferModel) {
        case 0:
        case 1: {
            const double t = loc == 0 ? 0.5 * (p.OutputTemperatureStag[1] + p.OutputTemperatureStag[2])
                                      : p.OutputTemperatureStag[static_cast<size_t>(loc)];
            return statusChecked(loc, t);
        }
        case 2: {
            const int32_t n = p.PipeWallHT.NumSections();
            if (n < 0 || withheld(p.SolutionStatus, loc)) return notApplicable();
            const double inlet = p.PipeWallHT.TempProfile(1, 0);
            const double outlet = p.PipeWallHT.TempProfile(1, n);
            const double t = loc == 1 ? inlet : loc == 2 ? outlet : 0.5 * (inlet + outlet);
            return t < 0 ? notApplicable() : temperature(t);
        }
        default: return notApplicable();
    }
}

double LivePipe::value(int16_t id) const {
    // The wall temperatures keep their own rule (a withheld wall of a pipe with wall heat transfer is "N/A").
    const bool wall = id >= 71 && id <= 73;
    if (!wall && withheldById(solutionStatus(), id)) return noSolution();
    const double flow = p.OutputFlowPipe;
    const double F = f.factor;
    auto at = [](int16_t first, int16_t id2) { return static_cast<int16_t>(id2 - first + 1); };
    switch (id) {
        case 1: case 2: case 3: return F * p.Area * endVelocity(id == 3 ? 0 : id);
        case 4: {
            // Standard-volume flow units depend on the fluid, so the pipe's own mixture is made current first.
            if (!MixtureFollowsConcentrations(run)) return F * flow;
            SolverChemLibConcentrations objects(run);
            ChemLib::UpdateMixtureFromConcentrations(MixtureOf(run.net), objects, static_cast<int16_t>(NumberOfComponents(run)), static_cast<int16_t>(i), 2, -1);
            return (f.convert ? massFlowFactor(f.units, run) : 1.0) * flow;
        }
        case 5: case 6: case 7: return F * endVelocity(id == 7 ? 0 : at(5, id));
        case 75: case 76: {
            const size_t e = static_cast<size_t>(at(75, id));
            return F * ComputeSonicVelocity(run, i, T(at(75, id)), P(at(75, id)), p.OutputZ[e], p.OutputGamma[e], p.OutputRg[e]);
        }
        case 77: return 0.5 * (value(75) + value(76));
        case 78: case 79: return F * flow * p.OutputEnthalpyStag[static_cast<size_t>(at(78, id))];
        case 128: {
            if (flow == 0) return 0;
            const double speed = 0.5 * (endVelocity(0) + endVelocity(1));
            return speed == 0 ? notApplicable() : F * p.LengthTotalFeet / speed;
        }
        case 121: {
            const auto& pipes = ModelOf(run.net).PipeList().Pipes;
            const size_t k = static_cast<size_t>(i);
            const CPipe* own = k < pipes.size() ? &pipes[k] : nullptr;
            if (!own || own->OptimizeFlag < 1) return notApplicable();
            // The pipe keeps no running total beside its cost entries, so the unset entries are left out here.
            double total = 0;
            for (int16_t e = 1; e <= own->NumCostTypeAmounts(kPipeCostList); ++e)
                if (pipeOutputValuesIsSet(own->CostTypeAmount(e))) total += own->CostTypeAmount(e);
            return F * total;
        }
        case 139: {
            if (OutputAnalysisType(f.rows) == 1) return notApplicable();
            if (f.step == 0) return 0.0;
            // The run's running total lives on the model's pipe, not in the solver's view of it.
            const auto& pipes = ModelOf(run.net).PipeList().Pipes;
            const size_t k = static_cast<size_t>(i);
            return k < pipes.size() ? F * pipes[k].OutputFlowAccPipe : notApplicable();
        }
        case 8: return pressure(pipePressure(1));
        case 9: return pressure(pipePressure(2));
        case 10: return pressure(pipePressure(7));
        case 11: return pressure(pipePressure(3));
        case 12: return pressure(pipePressure(4));
        case 13: return pressure(pipePressure(8));
        case 14: return pressure(pipePressure(5));
        case 15: return pressure(pipePressure(6));
        case 17: return F * GetPipeSectionPressureLoss(run, i, 10);
        case 18: case 19: case 20: case 21: case 142: return F * -GetPipeSectionPressureLoss(run, i, id);
        case 22: case 23: {
            const double in = pipePressure(3), out = pipePressure(4);
            if (!pipeOutputValuesIsSet(in) || !pipeOutputValuesIsSet(out)) return noSolution();
            if (id == 23) return F * (in - out) / p.LengthTotalFeet;
            return f.convert ? Units::ConvertPressure(static_cast<float>(in - out), "psid", f.units) : in - out;
        }
        case 24: return F * -GetPipeSectionPressureLoss(run, i, 24) / p.LengthTotalFeet;
        case 25: return F * -GetPipeSectionPressureLoss(run, i, 21) / p.LengthTotalFeet;
        case 32: case 33: case 34: {
            const int16_t loc = id == 34 ? 0 : at(32, id);
            return withheld(p.SolutionStatus, loc) ? noSolution() : temperature(T(loc));
        }
        case 35: case 36: return statusChecked(at(35, id), p.OutputTemperatureStag[static_cast<size_t>(at(35, id))]);
        case 37: return statusChecked(0, 0.5 * (p.OutputTemperatureStag[1] + p.OutputTemperatureStag[2]));
        case 71: case 72: case 73: return wallTemperature(id == 73 ? 0 : at(71, id));
        case 107: return p.HeatTransferModel == 2 ? temperature(p.AmbientTemperatureDegR) : notApplicable();
        case 123: case 124: {
            double partial = 0;
            const double t = ComputeSaturationTemperature(run, i, 0, at(123, id), partial);
            return pipeOutputValuesIsSet(t) ? temperature(t) : t;
        }
        case 38: case 152: {
            const auto& t = id == 38 ? p.OutputTemperatureStag : p.OutputTemperatureStatic;
            return f.convert ? temperature(t[1]) - temperature(t[2]) : t[1] - t[2];
        }
        case 125: case 126: {
            double partial = 0;
            const double saturation = ComputeSaturationTemperature(run, i, 0, at(125, id), partial);
            return pipeOutputValuesIsSet(saturation) ? F * (T(at(125, id)) - saturation) : saturation;
        }
        case 39: case 40: case 41: return F * staticEnthalpy(id == 41 ? 0 : at(39, id));
        case 42: case 43: return F * p.OutputEnthalpyStag[static_cast<size_t>(at(42, id))];
        case 44: return F * 0.5 * (p.OutputEnthalpyStag[1] + p.OutputEnthalpyStag[2]);
        case 45: return F * (p.OutputEnthalpyStag[1] - p.OutputEnthalpyStag[2]);
        case 50: case 51: case 52: return F * endDensity(id == 52 ? 0 : at(50, id));
        case 53: case 54: case 55: return F * stagnationDensity(id == 55 ? 0 : at(53, id));
        case 135: case 136: case 137: {
            const double density = endDensity(id == 137 ? 0 : at(135, id));
            return density > 0 ? F / density : notApplicable();
        }
        case 59: case 60: return F * ComputeViscosity(run, i, T(at(59, id)), P(at(59, id)));
        case 61: return 0.5 * (value(59) + value(60));
        case 62: case 63: case 64: {
            const int16_t loc = id == 64 ? 0 : at(62, id);
            return F * ComputeThermalConductivity(run, i, T(loc), P(loc));
        }
        case 65: case 66: case 67: {
            const int16_t loc = id == 67 ? 0 : at(65, id);
            return F * ComputeSpecificHeat(run, i, T(loc), P(loc));
        }
        case 69: return F * GetPipeHeatRate(run, i);
        case 70: {
            const double surface = p.LengthTotalFeet * p.Perimeter * p.HTAreaRatio;
            return surface > 0 ? F * GetPipeHeatRate(run, i) / surface : notApplicable();
        }
        case 80: {
            double h = 0;
            if (p.HeatTransferModel == 2) {
                const double t = run.flow.Settings.NusseltCorrelation == 1
                                     ? 0.5 * (p.OutputTemperatureStag[1] + p.OutputTemperatureStag[2])
                                     : T(0);
                h = ComputeInternalConvectionCoefficient(run, i, flow, t, P(0));
            }
            return h >= 0 ? F * h : notApplicable();
        }
        case 81: return p.HeatTransferModel == 2 ? scaled(GetPipeAverageOverallCoefficient(run, i)) : notApplicable();
        case 83: case 84: return p.OutputMachNumber[static_cast<size_t>(at(83, id))];
        case 85: return 0.5 * (p.OutputMachNumber[1] + p.OutputMachNumber[2]);
        case 86: return flow == 0 ? 0.0 : frictionFactor();
        case 87: case 88: case 89: return reynolds(std::fabs(flow), id == 89 ? 0 : at(87, id));
        case 93: case 94: return p.OutputZ[static_cast<size_t>(at(93, id))];
        case 95: return 0.5 * (p.OutputZ[1] + p.OutputZ[2]);
        case 96: case 97: return p.OutputGamma[static_cast<size_t>(at(96, id))];
        case 98: return 0.5 * (p.OutputGamma[1] + p.OutputGamma[2]);
        case 99: return flow == 0 ? 0.0 : frictionFactor() * p.LengthTotalFeet / p.IDFeet;
        case 100: return flow == 0 ? 0.0 : GetPipeComponentLossFactor(run, i);
        case 101: return flow == 0 ? 0.0 : value(99) + value(100);
        case 102: return F * p.LengthTotalFeet;
        case 103: return F * p.IDFeet;
        case 104: return F * p.Area;
        case 129: {
            if (flow == 0) return 0;
            const double friction = frictionFactor();
            if (friction == 0) return 0;
            return F * (p.LengthTotalFeet + GetPipeComponentLossFactor(run, i) * p.IDFeet / friction);
        }
        case 130: return F * p.ElevationFeetAt[1];
        case 131: return F * p.ElevationFeetAt[2];
        case 132: return p.DesignFactor;
        case 133: return p.DesignFactorLosses;
        case 134: return p.DesignFactorHeatTransfer;
        case 143: return setupPipe() ? setupPipe()->ModelStatus : 0;
        case 144: return p.SolutionStatus;
        case 145: return setupPipe() ? setupPipe()->SpecialConditionSolver : 0;
        default: return notApplicable();
    }
}

// The factor of a parameter into the call's unit; a mass flow's with the run's reference densities.
float parameterFactor(const PipeParameter& parameter, const std::string& units, const NetworkRun& run) {
    using Factor = float (*)(const std::string&);
    if (parameter.factor == static_cast<Factor>(Units::GetMassFlowFactorFromLbmPerSec)) return massFlowFactor(units, run);
    return parameter.factor(units);
}

// A value read from a results file, in base units, turned into the call's unit.
double pipeOutputValuesStoredValue(double base, const PipeParameter& parameter, const CallFrame& f) {
    if (!pipeOutputValuesIsSet(base) || !f.convert) return base;
    switch (parameter.conversion) {
        case Conversion::Factor: return base * f.factor;
        case Conversion::Pressure: return Units::ConvertPressure(static_cast<float>(base), "", f.units);
        case Conversion::Temperature: return Units::ConvertTemperature(static_cast<float>(base), "", f.units);
        case Conversion::PressureDifference: return Units::ConvertPressure(static_cast<float>(base), "psid", f.units);
        case Conversion::None: return base;
    }
    return base;
}

}  // namespace

void GetPipeOutputValues(const NetworkRun& run,
                         const OutputRowContext* rows, std::vector<double>& values, int16_t paramId,
                         const std::string& units, int16_t objIndex, int16_t ownGeometry, int16_t convert, int32_t step,
                         int16_t fromResults, int16_t requester) {
    bool fromFile = fromResults != 0;
    SettleOutputStep(rows, objIndex, step, fromFile, requester);

    const int32_t pipes = static_cast<int32_t>(run.flow.Pipes.size()) - 1;
    int32_t first = 1, last = pipes;
    if (objIndex >= 1) first = last = objIndex;
    if (objIndex == -1) last = rows ? rows->NumItems(OutputRowTable::Pipe) : 0;
    if (last >= static_cast<int32_t>(values.size())) values.resize(static_cast<size_t>(last) + 1, 0.0);
    // A row that finds no value must not show the previous call's number.
    for (int32_t row = first; row <= last; ++row) values[static_cast<size_t>(row)] = notApplicable();

    const PipeParameter* parameter = pipeOutputValuesFindParameter(paramId);
    if (!parameter) return;
    CallFrame frame;
    frame.units = units;
    frame.convert = convert != 0;
    frame.ownGeometry = ownGeometry != 0;
    frame.step = step;
    frame.rows = rows;
    // The flow area shown without a unit stays in feet2: the preferred area unit is not known down here.
    const bool areaWithoutUnit = paramId == 104 && !CommonStrings::IsStringDefined(units);
    if (frame.convert && parameter->factor && !areaWithoutUnit) frame.factor = parameterFactor(*parameter, units, run);
    const Model model = ModelOf(run.net);
    if (paramId == 121) frame.factor = static_cast<float>(OptimizedCostFactor(model, units, frame.convert));

    // A row of the solution (one pipe or all of them) is that pipe: no results file or row list to look in.
    const bool solutionRows = objIndex >= 0 && !fromFile;
    const double unset = notApplicable();
    const auto resolve = [&](int16_t r, int16_t id, int16_t& pipe, double& stored) {
        if (!solutionRows) return ResolvePipeRow(run, rows, objIndex, r, id, step, fromFile, pipe, stored);
        pipe = r;
        stored = 0;
    };
    for (int32_t row = first; row <= last; ++row) {
        const int16_t r = static_cast<int16_t>(row);
        double& out = values[static_cast<size_t>(row)];
        if (paramId == 139 && step == 0 && OutputAnalysisType(rows) == 0) {
            out = 0;
            continue;
        }
        int16_t pipe = 0;
        double stored = unset;
        if (paramId == 101) {
            double friction = 0, components = 0;
            resolve(r, 99, pipe, friction);
            if (pipe < 1) {
                resolve(r, 100, pipe, components);
                out = !pipeOutputValuesIsSet(friction) ? friction : !pipeOutputValuesIsSet(components) ? components : friction + components;
                continue;
            }
        } else if (paramId >= 135 && paramId <= 137) {
            double density = 0;
            resolve(r, static_cast<int16_t>(paramId - 85), pipe, density);
            if (pipe < 1) {
                out = pipeOutputValuesIsSet(density) && density > 0 ? frame.factor / density : notApplicable();
                continue;
            }
        } else {
            resolve(r, paramId, pipe, stored);
            if (pipe < 1) {
                out = pipeOutputValuesStoredValue(stored, *parameter, frame);
                continue;
            }
        }
        if (pipe > pipes) continue;
        out = LivePipe(run, pipe, frame).value(paramId);
    }
}

std::vector<double> PipeBaseValues(const NetworkRun& run, const std::vector<int16_t>& paramIds, int32_t first,
                                   int32_t last) {
    const int32_t pipes = static_cast<int32_t>(run.flow.Pipes.size()) - 1;
    const size_t count = last >= first ? static_cast<size_t>(last - first + 1) : 0;
    std::vector<double> values(paramIds.size() * count, notApplicable());
    // One frame per parameter, as GetPipeOutputValues makes it for base units at the final state.
    std::vector<CallFrame> frames(paramIds.size());
    std::vector<const PipeParameter*> parameters(paramIds.size());
    for (size_t k = 0; k < paramIds.size(); ++k) {
        parameters[k] = pipeOutputValuesFindParameter(paramIds[k]);
        if (paramIds[k] == 121) frames[k].factor = static_cast<float>(OptimizedCostFactor(ModelOf(run.net), "", false));
    }
    for (int32_t pipe = std::max(first, 1); pipe <= std::min(last, pipes); ++pipe) {
        PipeQuantities shared;
        const size_t column = static_cast<size_t>(pipe - first);
        for (size_t k = 0; k < paramIds.size(); ++k)
            if (parameters[k]) values[k * count + column] = LivePipe(run, pipe, frames[k], &shared).value(paramIds[k]);
    }
    return values;
}

std::vector<std::vector<double>> PipeSolutionColumns(const NetworkRun& run, const OutputRowContext* rows,
                                                     const std::vector<PipeColumnRequest>& columns, int32_t step,
                                                     int16_t requester) {
    bool fromFile = false;
    SettleOutputStep(rows, 0, step, fromFile, requester);
    if (fromFile || MixtureFollowsConcentrations(run)) return {};
    const int32_t pipes = static_cast<int32_t>(run.flow.Pipes.size()) - 1;
    const Model model = ModelOf(run.net);
    // Each column's frame as GetPipeOutputValues makes it for its units.
    std::vector<CallFrame> frames(columns.size());
    std::vector<const PipeParameter*> parameters(columns.size());
    std::vector<std::vector<double>> values(columns.size());
    for (size_t k = 0; k < columns.size(); ++k) {
        const PipeColumnRequest& c = columns[k];
        values[k].assign(static_cast<size_t>(std::max(pipes, 0)) + 1, notApplicable());
        values[k][0] = 0.0;
        parameters[k] = pipeOutputValuesFindParameter(c.id);
        if (!parameters[k]) continue;
        CallFrame& frame = frames[k];
        frame.units = c.units;
        frame.convert = c.convert != 0;
        frame.step = step;
        frame.rows = rows;
        const bool areaWithoutUnit = c.id == 104 && !CommonStrings::IsStringDefined(c.units);
        if (frame.convert && parameters[k]->factor && !areaWithoutUnit) frame.factor = parameterFactor(*parameters[k], c.units, run);
        if (c.id == 121) frame.factor = static_cast<float>(OptimizedCostFactor(model, c.units, frame.convert));
    }
    for (int32_t pipe = 1; pipe <= pipes; ++pipe) {
        PipeQuantities shared;
        for (size_t k = 0; k < columns.size(); ++k)
            if (parameters[k])
                values[k][static_cast<size_t>(pipe)] = LivePipe(run, pipe, frames[k], &shared).value(columns[k].id);
    }
    return values;
}

}  // namespace SOLVMOD
