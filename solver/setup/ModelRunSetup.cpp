#include "solver/setup/ModelRunSetup.h"

#include "files/SettingsRecords.h"
#include "foundation/CommonStrings.h"
#include "model/components/CJctOrifice.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctValve.h"
#include "solver/setup/ModelNetwork.h"
#include "solver/setup/SolverPhysics.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

#include <cmath>
#include <exception>
#include <memory>

namespace SOLVMOD {

namespace {

// Density a volumetric flow control falls back to without a solved inlet density, lbm/ft³.
constexpr double kDefaultControlDensity = 0.07;
constexpr int16_t kCheckValveType = 10;

bool defined(const std::string& units) { return CommonStrings::IsStringDefined(units); }

double clampTemperature(double degR) {
    FlowPhysics* physics = Link<FlowPhysics>::get();
    return physics ? physics->ClampTemperatureToPropertyRange(degR) : degR;
}

double temperatureDegR(float value, const std::string& units) {
    return Units::ConvertTemperature(value, units, "deg. R");
}

double pressurePsia(float value, const std::string& units) { return Units::ConvertPressure(value, units, "psia"); }

struct JunctionData {
    CJctCommon& jct;
    JunctionSolverTables& tables;
    size_t index;
    bool boundary;

    void pressure(double psia) const {
        if (boundary) jct.OutputPressureStag = jct.OutputPressureStatic = psia;
    }
    void temperature(double degR) const {
        if (boundary) jct.OutputTemperatureStag = jct.OutputTemperatureStatic = degR;
    }
    float& row(size_t r) const { return tables.JctLossCoefficients[index][r]; }
};

// A tank or an assigned pressure: its pressure and temperature fix the junction during the solve.
void fixedPressure(const JunctionData& d, float pressure, const std::string& pressureUnits, float temperature,
                   const std::string& temperatureUnits, bool balanceConc, bool boundaryTemperature) {
    if (defined(pressureUnits)) d.pressure(pressurePsia(pressure, pressureUnits));
    if (defined(temperatureUnits)) {
        const double t = clampTemperature(temperatureDegR(temperature, temperatureUnits));
        d.temperature(t);
        if (boundaryTemperature) d.tables.JctBoundaryTempOrEnth[d.index] = t;
    }
    d.tables.JctBalancesConc[d.index] = balanceConc;
}

// The back pressure and temperature a valve or orifice discharges to.
void exitBoundary(const JunctionData& d, float pressure, const std::string& pressureUnits, float temperature,
                  const std::string& temperatureUnits) {
    if (defined(pressureUnits)) d.pressure(pressurePsia(pressure, pressureUnits));
    if (defined(temperatureUnits)) d.temperature(temperatureDegR(temperature, temperatureUnits));
}

void controlValve(const JunctionData& d, CJctControlValve& v) {
    d.tables.SpecialStatesPossible = true;
    switch (v.ValveType) {
    case ControlValveKind::PRV:
    case ControlValveKind::PSV:
        v.PrSet = defined(v.ControlUnits) && v.ControlType != 0 ? pressurePsia(v.ControlValue, v.ControlUnits) : 0.0f;
        if (v.ValveState == 0 && d.jct.SpecialCondition() == 0) d.pressure(v.PrSet);
        break;
    case ControlValveKind::FCV:
        if (defined(v.ControlUnits) && v.ValveState != 2)
            d.jct.FlowJct = v.ControlValue * Units::GetMassFlowFactorToLbmPerSec(v.ControlUnits);
        break;
    case ControlValveKind::PDCV:
        d.row(0) = defined(v.ControlUnits) && v.ControlType != 0
                       ? v.ControlValue * Units::GetPressureFactorToPsi(v.ControlUnits)
                       : 0.0f;
        break;
    default:
        break;
    }
}

// Static density of the fluid reaching the compressor: the suction pipe's end at the compressor.
double suctionDensity(const CJctCommon& jct, int16_t jctIndex) {
    const int16_t p = jct.NumberOfPipes() >= 1 ? jct.PipeIndex(1) : int16_t{0};
    if (p < 1 || static_cast<size_t>(p) >= Pipes.size()) return 0.0;
    const CPipe& pipe = Pipes[static_cast<size_t>(p)];
    return pipe.OutputRhoStatic(pipe.DownstreamJctIndex == jctIndex ? 2 : 1);
}

void compressor(const JunctionData& d, CJctCompressor& c, int16_t jctIndex, bool resetControlIfExceeded) {
    c.PumpCQ = c.PumpCH = c.PumpCE = 1.0f;
    c.CompressorBaseDensity = c.AdjustCurveForDensity && defined(c.BaseFanDensityUnits)
                                  ? c.BaseFanDensity * Units::GetDensityFactorToLbmPerCubicFoot(c.BaseFanDensityUnits)
                                  : -1.0f;
    const int16_t type = c.CompressorType();
    if (type != CompressorModel::Curve) {
        const std::string& units = c.DesignFlowHeadUnits();
        if (!defined(units)) return;
        const double value = c.DesignFlowHead();
        switch (type) {
        case CompressorModel::FixedVolumetricFlow:
            d.jct.FlowJct = value * Units::GetVolumetricFlowFactorToCubicFeetPerSec(units) * c.NumberParallelPumps();
            break;
        case CompressorModel::FixedMassFlow:
            d.jct.FlowJct = value * Units::GetMassFlowFactorToLbmPerSec(units) * c.NumberParallelPumps();
            break;
        case CompressorModel::FixedPressureRise:
            d.row(0) = static_cast<float>(value * Units::GetPressureFactorToPsi(units) * c.NumberSeriesPumps());
            break;
        case CompressorModel::FixedHeadRise:
            d.row(0) = static_cast<float>(value * Units::GetLengthFactorToFeet(units) * c.NumberSeriesPumps());
            break;
        default:
            break;
        }
        return;
    }
    if (!defined(c.PressureUnits) || !defined(c.FlowUnits)) return;
    const CCompressorConfiguration* config = c.CompConfig(c.CurrentConfig);
    if (config == nullptr) config = c.CompConfig(1);
    // A curve given as a raw data set is put into solver units with the junction's own solver data.
    if (config != nullptr && config->CurveFitType != 2 && (c.FlowType == 0 || c.FlowType == 1)) {
        const double f = c.FlowType == 1 ? Units::GetMassFlowFactorToLbmPerSec(c.FlowUnits)
                                         : Units::GetVolumetricFlowFactorToCubicFeetPerSec(c.FlowUnits);
        const double scale = c.PressureType == 1 ? Units::GetPressureFactorToPsi(c.PressureUnits)
                                                 : Units::GetLengthFactorToFeet(c.PressureUnits);
        for (int16_t j = 0; j <= 4; ++j)
            d.row(static_cast<size_t>(j)) = static_cast<float>(config->CurveFitConstant(j) * scale / std::pow(f, j));
    }
    if (c.IsControlDischargePressureCompressor() || c.IsControlSuctionPressureCompressor()) {
        if (c.ControlIfExceeded() > 0) {
            d.tables.SpecialStatesPossible = true;
            if (resetControlIfExceeded) c.IsCompressorControlling(false);
        } else {
            d.pressure(c.CompressorControlPressure(0.0f));
        }
    } else if (c.IsControlFlowCompressor()) {
        if (c.ControlType() == CompressorControl::MassFlow) {
            d.jct.FlowJct = c.CompressorControlFlow();
        } else if (c.ControlType() == CompressorControl::VolumetricFlow) {
            const double rho = suctionDensity(d.jct, jctIndex);
            d.jct.FlowJct = c.CompressorControlFlowVol() * (rho > 0.0 ? rho : kDefaultControlDensity);
        }
    }
}

void reliefValve(const JunctionData& d, CJctReliefValve& v) {
    d.tables.SpecialStatesPossible = true;
    if (defined(v.CrackPressureUnits)) {
        v.PrCrack = 0.0f;
        v.PrCrackDiff = 0.0f;
        if (v.CrackPressureType == 1) v.PrCrackDiff = v.CrackPressure * Units::GetPressureFactorToPsi(v.CrackPressureUnits);
    }
    if (defined(v.BackPressureUnits) && v.CrackPressureType == 1)
        d.tables.JctExitPressure[d.index] = pressurePsia(v.BackPressure, v.BackPressureUnits);
    if (v.ValveType == ReliefValveForm::AtExit &&
        (d.jct.SpecialConditionSolver == 2 || (v.GetJctState() == 0 && d.boundary)))
        d.jct.OutputPressureStag = d.tables.JctExitPressure[d.index];
}

}  // namespace

JunctionSolverTables& SolverTables() {
    static JunctionSolverTables tables;
    return tables;
}

SolverHandOverState& HandOverState() {
    static SolverHandOverState state;
    return state;
}

bool AnyPendingJctEvent() {
    for (int16_t i = 1; i <= NumJcts && static_cast<size_t>(i) < Junctions.size(); ++i) {
        const auto& jct = Junctions[static_cast<size_t>(i)];
        if (jct && jct->TransEventFlag && jct->TransientSpecialCondition == 0) return true;
    }
    return false;
}

void SetupInitialSolverData(int32_t solverType, bool clearMessages) {
    if (FlowPhysics* physics = Link<FlowPhysics>::get()) physics->SetSolverPropertyLimits();
    SolverHandOverState& state = HandOverState();
    if (solverType == 0) state.NumTanksWithTankType = 0;
    for (int16_t i = 1; i <= NumJcts && static_cast<size_t>(i) < Junctions.size(); ++i) {
        const auto& jct = Junctions[static_cast<size_t>(i)];
        if (!jct) continue;
        jct->SetupInitialSolverData(solverType, clearMessages);
        if (solverType != 0) continue;
        if (auto tank = std::dynamic_pointer_cast<CJctTank>(jct->SpecificJunctionTypeShared()); tank && tank->TankType > 0)
            ++state.NumTanksWithTankType;
    }
    for (int16_t p = 1; p <= NumPipes && static_cast<size_t>(p) < Pipes.size(); ++p)
        Pipes[static_cast<size_t>(p)].SetupInitialSolverData(static_cast<int16_t>(solverType));
    state.PendingJctEvents = solverType == 0 && AnyPendingJctEvent();
}

void SetPipeEndLossFactors(int16_t jctIndex) {
    if (jctIndex < 1 || static_cast<size_t>(jctIndex) >= Junctions.size() || !Junctions[static_cast<size_t>(jctIndex)])
        return;
    const CJctCommon& jct = *Junctions[static_cast<size_t>(jctIndex)];
    const auto type = jct.SpecificJunctionTypeShared();
    if (!type) return;
    JunctionSolverTables& tables = SolverTables();
    if (tables.PipeEnds.size() < Pipes.size()) tables.PipeEnds.resize(Pipes.size());
    for (int16_t k = 1; k <= jct.NumberOfPipes(); ++k) {
        const int16_t p = jct.PipeIndex(k);
        if (p < 1 || static_cast<size_t>(p) >= Pipes.size()) continue;
        const CPipe& pipe = Pipes[static_cast<size_t>(p)];
        PipeEndLossFactors& ends = tables.PipeEnds[static_cast<size_t>(p)];
        if (pipe.DownstreamJctIndex == jctIndex) {
            ends.OutletKOut = type->K_Out(k);
            ends.OutletKIn = type->K_In(k);
        } else if (pipe.UpstreamJctIndex == jctIndex) {
            ends.InletKIn = type->K_In(k);
            ends.InletKOut = type->K_Out(k);
        }
    }
}

void SetupJunctionSolverData(bool resetControlIfExceeded, bool /*updateMixtures*/, bool setBoundaryOutputs) {
    // Mixtures are recomputed only with the chemical property library, which sets them up itself.
    JunctionSolverTables& tables = SolverTables();
    const size_t n = static_cast<size_t>(NumJcts < 0 ? 0 : NumJcts) + 1;
    tables.JctLossCoefficients.assign(n, {});
    tables.JctExitPressure.assign(n, 0.0f);
    tables.JctBoundaryTempOrEnth.assign(n, 0.0);
    tables.JctBalancesConc.assign(n, false);
    tables.PipeEnds.assign(Pipes.size(), {});
    tables.SpecialStatesPossible = false;

    for (int16_t i = 1; i <= NumJcts && static_cast<size_t>(i) < Junctions.size(); ++i) {
        const auto& jct = Junctions[static_cast<size_t>(i)];
        if (!jct) continue;
        jct->FlowJct = 0.0;
        const auto type = jct->SpecificJunctionTypeShared();
        const JunctionData d{*jct, tables, static_cast<size_t>(i), setBoundaryOutputs};
        if (auto branch = std::dynamic_pointer_cast<CJctBranch>(type)) {
            if (branch->BoundaryFlowType == 1 && defined(branch->BoundaryFlowUnits) && branch->BoundaryFlowValue != 0.0f &&
                defined(branch->Fluidname)) {
                jct->FlowJct = branch->BoundaryFlowValue * Units::GetMassFlowFactorToLbmPerSec(branch->BoundaryFlowUnits);
                tables.JctBoundaryTempOrEnth[d.index] =
                    branch->BoundaryTempEnthFlag == 1
                        ? branch->BoundaryTemperature * Units::GetEnthalpyFactorToBtuPerLbm(branch->BoundaryTemperatureUnits)
                        : clampTemperature(temperatureDegR(branch->BoundaryTemperature, branch->BoundaryTemperatureUnits));
            }
            SetPipeEndLossFactors(i);
        } else if (auto tank = std::dynamic_pointer_cast<CJctTank>(type)) {
            fixedPressure(d, tank->SurfacePressure, tank->SurfacePressureUnits, tank->Temperature, tank->TemperatureUnits,
                          tank->BalanceConcentration, false);
            SetPipeEndLossFactors(i);
        } else if (auto pressure = std::dynamic_pointer_cast<CJctPressureKnown>(type)) {
            fixedPressure(d, pressure->Pressure, pressure->PressureUnits, pressure->Temperature,
                          pressure->TemperatureUnits, pressure->BalanceConcentration, true);
            SetPipeEndLossFactors(i);
        } else if (auto flow = std::dynamic_pointer_cast<CJctFlowKnown>(type)) {
            if (defined(flow->FlowUnits)) {
                if (flow->FlowType == 1) jct->FlowJct = flow->FlowValue * Units::GetMassFlowFactorToLbmPerSec(flow->FlowUnits);
                if (flow->PositionCode == FlowKnownPosition::Inflow) {
                    const double t = clampTemperature(flow->TemperatureSolver);
                    tables.JctBoundaryTempOrEnth[d.index] = t;
                    jct->OutputTemperatureStag = jct->OutputTemperatureStatic = t;
                } else {
                    jct->FlowJct = -jct->FlowJct;
                }
            }
            const float bar = jct->BaseAreaRatio();
            if (bar > 0.0f) d.row(0) = flow->LossValue / (bar * bar);
        } else if (auto control = std::dynamic_pointer_cast<CJctControlValve>(type)) {
            controlValve(d, *control);
        } else if (auto valve = std::dynamic_pointer_cast<CJctValve>(type)) {
            if (valve->ExitType)
                exitBoundary(d, valve->BackPressure, valve->BackPressureUnits, valve->BackTemperature,
                             valve->BackTemperatureUnits);
        } else if (auto orifice = std::dynamic_pointer_cast<CJctOrifice>(type)) {
            if (orifice->ExitType() != 0)
                exitBoundary(d, orifice->BackPressure, orifice->BackPressureUnits, orifice->BackTemperature,
                             orifice->BackTemperatureUnits);
        } else if (auto comp = std::dynamic_pointer_cast<CJctCompressor>(type)) {
            compressor(d, *comp, i, resetControlIfExceeded);
        } else if (auto relief = std::dynamic_pointer_cast<CJctReliefValve>(type)) {
            reliefValve(d, *relief);
        } else if (jct->JctType == kCheckValveType && jct->SpecialCondition() == 0) {
            tables.SpecialStatesPossible = true;
        }
        // A closed junction imposes no flow, whatever its type set.
        if (jct->ModelStatus == 1 || jct->ModelStatus == 3 || jct->ModelStatus == 4) jct->FlowJct = 0.0;
        if (!std::isfinite(jct->FlowJct)) jct->FlowJct = 0.0;
    }
    SetupNetwork& net = Network();
    for (int32_t i = 1; i <= net.NumJcts() && static_cast<size_t>(i) < Junctions.size(); ++i)
        if (const auto& jct = Junctions[static_cast<size_t>(i)]) net.Jct(i).FlowJct = jct->FlowJct;
}

void InitializeCompressorSolverVariables(bool force) {
    for (int16_t i = 1; i <= NumJcts && static_cast<size_t>(i) < Junctions.size(); ++i) {
        const auto& jct = Junctions[static_cast<size_t>(i)];
        if (!jct) continue;
        if (auto c = std::dynamic_pointer_cast<CJctCompressor>(jct->SpecificJunctionTypeShared()))
            c->InitializeSolverVariables(force);
    }
}

int32_t SetupModel(bool respectClosed, bool showProgress, bool rebuildLegs, const RunSetupInput& input,
                   SolutionControlRecord& control, const TolerancePreferences& preferences, SolverTolerances& tolerances,
                   RunSetupState& state) {
    SetupNetwork& net = Network();
    try {
        SetConnectionData(0, 0);
        LoadSetupNetworkFromModel(net);
    } catch (const std::exception& e) {
        state.SolverStatus = kStatusGeneralFailure;
        state.Message = e.what();
        return state.SolverStatus;
    }
    // Input, the compressor reset, the model status with the legs and the junction statuses; the junction
    // statuses read nothing of the tolerances or junction values that follow, so they may come first.
    SetupModel(net, input, state, respectClosed, showProgress, rebuildLegs);
    try {
        StoreSetupNetworkToModel(net);
        SetupSolverTolerances(control, preferences, net, tolerances, state);
        SetupJunctionSolverData(true, false, true);
        InitializeCompressorSolverVariables(true);
    } catch (const std::exception& e) {
        if (state.SolverStatus == 0) {
            state.SolverStatus = kStatusGeneralFailure;
            state.Message = e.what();
        }
    }
    return state.SolverStatus;
}

}  // namespace SOLVMOD
