#include "solver/setup/ModelRunSetup.h"

#include "solver/setup/ModelPipesInUse.h"
#include "solver/setup/RunHandleAccess.h"

#include "files/SettingsRecords.h"
#include "fluids/CCPMixture.h"
#include "fluids/CFluid.h"
#include "fluids/SystemProperties.h"
#include "fluids/chemlib/ChemLib.h"
#include "fluids/chemlib/ChemLibDataFolder.h"
#include "foundation/CRawDataManager.h"
#include "foundation/CommonStrings.h"
#include "foundation/Messages.h"
#include "platform/Prompt.h"
#include "foundation/TextBasics.h"
#include "model/components/CJctGenComp.h"
#include "model/components/CJctHeatExch.h"
#include "model/components/CJctOrifice.h"
#include "model/components/CJctScreen.h"
#include "model/components/CJctSpray.h"
#include "model/components/CJctVenturi.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/CJctSimpleTypes.h"
#include "model/junctions/JctRunData.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/valves/CJctCheckValve.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctThreeWayValve.h"
#include "model/valves/CJctValve.h"
#include "solver/setup/LegTypes.h"
#include "solver/setup/ModelNetwork.h"
#include "solver/setup/ModelStatus.h"
#include "solver/setup/PreSolveChecks.h"
#include "solver/setup/SetupNetwork.h"
#include "solver/setup/SolverPhysics.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"

#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace SOLVMOD {

namespace {

// The run the set-up hands on to the model's junctions, whose solution reads go back through the links.
RunHandle handleOf(const RunSetupParts& run) {
    return run.physics.network ? HandleOf(*run.physics.network) : RunHandle{};
}

// Density a volumetric flow control falls back to without a solved inlet density, lbm/ft³.
constexpr double kDefaultControlDensity = 0.07;
constexpr int16_t kCheckValveType = 10;

bool modelRunSetupDefined(const std::string& units) { return CommonStrings::IsStringDefined(units); }

double clampTemperature(const PhysicsRun& run, double degR) {
    FlowPhysics* physics = Link<FlowPhysics>::get();
    return physics ? physics->ClampTemperatureToPropertyRange(run, degR) : degR;
}

double temperatureDegR(float value, const std::string& units) {
    return Units::ConvertTemperature(value, units, "deg. R");
}

double modelRunSetupPressurePsia(float value, const std::string& units) { return Units::ConvertPressure(value, units, "psia"); }

// The public steps of the same names on the model the caller took once, for the loops over the junctions.
void pipeEndLossFactors(const Model& model, const RunSetupParts& run, int16_t jctIndex);
void jctFluidConcentrations(const Model& model, const RunSetupParts& run, int16_t jctIndex, const std::string& fluidName);

struct JunctionData {
    CJctCommon& jct;
    JunctionSolverTables& tables;
    JunctionLossData& losses;
    size_t index;
    bool boundary;
    const PhysicsRun& physics;

    void pressure(double psia) const {
        if (boundary) jct.OutputPressureStag = jct.OutputPressureStatic = psia;
    }
    void temperature(double degR) const {
        if (boundary) jct.OutputTemperatureStag = jct.OutputTemperatureStatic = degR;
    }
    SolverJunction& loss() const { return losses.jct(static_cast<int32_t>(index)); }
    float& row(size_t r) const { return loss().JctLossCoefficients[r]; }
};

// A tank or an assigned pressure: its pressure and temperature fix the junction during the solve.
void fixedPressure(const JunctionData& d, float pressure, const std::string& pressureUnits, float temperature,
                   const std::string& temperatureUnits, bool balanceConc, bool boundaryTemperature) {
    if (modelRunSetupDefined(pressureUnits)) d.pressure(modelRunSetupPressurePsia(pressure, pressureUnits));
    if (modelRunSetupDefined(temperatureUnits)) {
        const double t = clampTemperature(d.physics, temperatureDegR(temperature, temperatureUnits));
        d.temperature(t);
        if (boundaryTemperature) d.tables.JctBoundaryTempOrEnth[d.index] = t;
    }
    d.tables.JctBalancesConc[d.index] = balanceConc;
}

// The back pressure and temperature a valve or orifice discharges to.
void exitBoundary(const JunctionData& d, float pressure, const std::string& pressureUnits, float temperature,
                  const std::string& temperatureUnits) {
    if (modelRunSetupDefined(pressureUnits)) {
        d.loss().JctExitPressure = modelRunSetupPressurePsia(pressure, pressureUnits);
        d.pressure(d.loss().JctExitPressure);
    }
    if (modelRunSetupDefined(temperatureUnits)) d.temperature(temperatureDegR(temperature, temperatureUnits));
}

// The mass flow (lbm/s) an actual volume starts the solve with: at the density the last solution left at the
// junction's first pipe end, else at the control density; the solve weighs the volume again at every iteration.
double actualVolumeStartingFlow(const Model& model, const JunctionData& d, float value, const std::string& units) {
    double rho = 0.0;
    const int16_t p = d.jct.NumberOfPipes() >= 1 ? d.jct.PipeIndex(1) : int16_t{0};
    if (p >= 1 && static_cast<size_t>(p) < model.PipeList().Pipes.size()) {
        const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
        rho = pipe.OutputRhoStatic(pipe.DownstreamJctIndex == static_cast<int16_t>(d.index) ? 2 : 1);
    }
    if (!(rho > 0.0) || !std::isfinite(rho)) rho = kDefaultControlDensity;
    return value * Units::GetVolumetricFlowFactorToCubicFeetPerSec(units) * rho;
}

void controlValve(const Model& model, const JunctionData& d, CJctControlValve& v) {
    d.tables.SpecialStatesPossible = true;
    switch (v.ValveType) {
    case ControlValveKind::PRV:
    case ControlValveKind::PSV:
        v.PrSet = modelRunSetupDefined(v.ControlUnits) && v.ControlType != 0 ? modelRunSetupPressurePsia(v.ControlValue, v.ControlUnits) : 0.0f;
        if (v.ValveState == 0 && d.jct.SpecialCondition() == 0) d.pressure(v.PrSet);
        break;
    case ControlValveKind::FCV:
        if (v.HoldsActualVolume() && v.ValveState != 2)
            d.jct.FlowJct = actualVolumeStartingFlow(model, d, v.ControlValue, v.ControlUnits);
        else if (modelRunSetupDefined(v.ControlUnits) && v.ValveState != 2)
            d.jct.FlowJct = v.ControlValue * Units::GetMassFlowFactorToLbmPerSec(v.ControlUnits, ReferenceDensitiesOf(d.losses));
        break;
    case ControlValveKind::PDCV:
        d.row(0) = modelRunSetupDefined(v.ControlUnits) && v.ControlType != 0
                       ? v.ControlValue * Units::GetPressureDifferenceFactorToPsid(v.ControlUnits)
                       : 0.0f;
        break;
    default:
        break;
    }
}

// Static density of the fluid reaching the compressor: the suction pipe's end at the compressor.
double suctionDensity(const Model& model, const CJctCommon& jct, int16_t jctIndex) {
    const int16_t p = jct.NumberOfPipes() >= 1 ? jct.PipeIndex(1) : int16_t{0};
    if (p < 1 || static_cast<size_t>(p) >= model.PipeList().Pipes.size()) return 0.0;
    const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
    return pipe.OutputRhoStatic(pipe.DownstreamJctIndex == jctIndex ? 2 : 1);
}

void compressor(const Model& model, const JunctionData& d, CJctCompressor& c, int16_t jctIndex, bool resetControlIfExceeded) {
    c.PumpCQ = c.PumpCH = c.PumpCE = 1.0f;
    c.CompressorBaseDensity = c.AdjustCurveForDensity && modelRunSetupDefined(c.BaseFanDensityUnits)
                                  ? c.BaseFanDensity * Units::GetDensityFactorToLbmPerCubicFoot(c.BaseFanDensityUnits)
                                  : -1.0f;
    const int16_t type = c.CompressorType();
    if (type != CompressorModel::Curve) {
        const std::string& units = c.DesignFlowHeadUnits();
        if (!modelRunSetupDefined(units)) return;
        const double value = c.DesignFlowHead();
        switch (type) {
        case CompressorModel::FixedVolumetricFlow:
            d.jct.FlowJct = value * Units::GetVolumetricFlowFactorToCubicFeetPerSec(units) * c.NumberParallelPumps();
            break;
        case CompressorModel::FixedMassFlow:
            d.jct.FlowJct = value * Units::GetMassFlowFactorToLbmPerSec(units, ReferenceDensitiesOf(d.losses)) * c.NumberParallelPumps();
            break;
        case CompressorModel::FixedPressureRise:
            d.row(0) = static_cast<float>(value * Units::GetPressureDifferenceFactorToPsid(units) * c.NumberSeriesPumps());
            break;
        case CompressorModel::FixedHeadRise:
            d.row(0) = static_cast<float>(value * Units::GetLengthFactorToFeet(units) * c.NumberSeriesPumps());
            break;
        default:
            break;
        }
        return;
    }
    if (!modelRunSetupDefined(c.PressureUnits) || !modelRunSetupDefined(c.FlowUnits)) return;
    const CCompressorConfiguration* config = c.CompConfig(c.CurrentConfig);
    if (config == nullptr) config = c.CompConfig(1);
    // A curve given as a raw data set is put into solver units with the junction's own solver data.
    if (config != nullptr && config->CurveFitType != 2 && (c.FlowType == 0 || c.FlowType == 1)) {
        const double f = c.FlowType == 1 ? Units::GetMassFlowFactorToLbmPerSec(c.FlowUnits, ReferenceDensitiesOf(d.losses))
                                         : Units::GetVolumetricFlowFactorToCubicFeetPerSec(c.FlowUnits);
        const double scale = c.PressureType == 1 ? Units::GetPressureDifferenceFactorToPsid(c.PressureUnits)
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
            const double rho = suctionDensity(model, d.jct, jctIndex);
            d.jct.FlowJct = c.CompressorControlFlowVol() * (rho > 0.0 ? rho : kDefaultControlDensity);
        }
    }
}

void reliefValve(const JunctionData& d, CJctReliefValve& v) {
    d.tables.SpecialStatesPossible = true;
    if (modelRunSetupDefined(v.CrackPressureUnits)) {
        v.PrCrack = 0.0f;
        v.PrCrackDiff = 0.0f;
        if (v.CrackPressureType == 1) v.PrCrackDiff = v.CrackPressure * Units::GetPressureDifferenceFactorToPsid(v.CrackPressureUnits);
    }
    if (modelRunSetupDefined(v.BackPressureUnits) && v.CrackPressureType == 1)
        d.loss().JctExitPressure = modelRunSetupPressurePsia(v.BackPressure, v.BackPressureUnits);
    if (v.ValveType == ReliefValveKind::AtExit &&
        (d.jct.SpecialConditionSolver == 2 || (v.GetJctState() == 0 && d.boundary)))
        d.jct.OutputPressureStag = d.loss().JctExitPressure;
}


// Curve flow factor to solver units by flow type; 1 for a flow that takes none.
double flowFactor(int16_t flowType, const std::string& units, const Units::ReferenceDensities& densities) {
    // A curve never entered has no unit yet: nothing to convert, and nothing to warn of while a model is opened.
    if (!modelRunSetupDefined(units)) return 1.0;
    switch (flowType) {
    case 0: return Units::GetVolumetricFlowFactorToCubicFeetPerSec(units);
    case 1: return Units::GetMassFlowFactorToLbmPerSec(units, densities);
    case 2: return Units::GetVelocityFactorToFeetPerSec(units);
    default: return 1.0;
    }
}

// What a loss-curve junction type gives for its row 0: loss type, entered (E) and working (W) loss values,
// multiplier and curve.
struct LossInputs {
    int16_t lossType = 0;
    float entered = 0.0f, working = 0.0f, multiplier = 1.0f;
    int16_t flowType = 0, pressureType = 1, curveFitType = 1;
    std::string flowUnits, pressureUnits;
    std::array<float, 5> constants{};
};

template <class Type>
LossInputs lossInputsOf(const Type& t) {
    LossInputs in;
    in.lossType = t.LossType;
    in.entered = t.LossValue(0);
    in.working = t.LossValue(1);
    in.multiplier = t.LossMultiplierValue();
    in.flowType = t.FlowType;
    in.pressureType = t.PressureType;
    in.curveFitType = t.CurveFitType;
    in.flowUnits = t.FlowUnits;
    in.pressureUnits = t.PressureUnits;
    for (int16_t i = 0; i < 5; ++i) in.constants[static_cast<size_t>(i)] = t.CurveFitConstant(i);
    return in;
}

// A loss curve (types 2 and 3, and 5 of a relief valve) in solver units; a curve given as a raw data set is
// put into solver units with the junction's own solver data.
void lossCurve(std::array<float, 5>& rows, const LossInputs& in, const Units::ReferenceDensities& densities) {
    if (in.curveFitType == 2) return;
    std::array<float, 5> c{};
    for (size_t i = 0; i < 5; ++i) c[i] = in.constants[i] * in.multiplier;
    if (in.lossType == 5) {
        if (in.pressureType == 1) {
            const float p = modelRunSetupDefined(in.pressureUnits) ? Units::GetPressureDifferenceFactorToPsid(in.pressureUnits) : 1.0f;
            for (size_t i = 0; i < 5; ++i) rows[i] = c[i] * p;
        }
        return;
    }
    ConvertLossCurveToSolverUnits(rows, in.lossType, in.flowType, in.flowUnits, in.pressureType, in.pressureUnits, c,
                                  densities);
}

// Loss type 1 from the entered or the working value over BAR², with the multiplier; loss types 2, 3 (and 5)
// a curve with the full set-up.
void lossRow(std::array<float, 5>& rows, const LossInputs& in, float bar2, bool full, bool working,
             const Units::ReferenceDensities& densities) {
    if (in.lossType == 1) rows[0] = (working ? in.working : in.entered) / bar2 * in.multiplier;
    else if (full && (in.lossType == 2 || in.lossType == 3 || in.lossType == 5)) lossCurve(rows, in, densities);
}

// The working flow area of the junction's first pipe, ft².
double firstPipeArea(const Model& model, const CJctCommon& jct) {
    const int16_t p = jct.NumberOfPipes() >= 1 ? jct.PipeIndex(1) : int16_t{0};
    return p >= 1 && static_cast<size_t>(p) < model.PipeList().Pipes.size() ? model.PipeList().Pipes[static_cast<size_t>(p)].Area(3) : 0.0;
}

// Entries of the pipes' loss data: one per pipe of the model and the unused position 0, as the network that
// the solve binds them to counts them (a table of another size would be reset there).
size_t pipeEntries(const Model& model) { return static_cast<size_t>(model.PipeList().NumPipes < 0 ? 0 : model.PipeList().NumPipes) + 1; }

// A valve's own inner diameter in feet; 0 (the inlet pipe's) when it gives none.
template <class Valve>
double valveDiameterFeet(const Valve& v) {
    return modelRunSetupDefined(v.IDUnits()) && v.ID() > 0.0f ? v.ID() * Units::GetLengthFactorToFeet(v.IDUnits()) : 0.0;
}

// The Cv data a valve keeps for the run: its own and the user's Cv, the pressure recovery and geometry factors.
template <class Valve>
void cvData(const Valve& v, SolverJunction& s) {
    s.LossValueRun = v.LossValue(1);
    s.LossValueUser = v.LossValue(0);
    s.XtSolver = v.XtSolver;
    s.Valve->XtpSolver = v.XtpSolver;
    s.XT = v.XtSolver;
    s.Valve->FP = v.FP;
    if (v.FD > 0.0f) s.Valve->FD = v.FD;
    if (v.FL > 0.0f) s.Valve->FL = v.FL;
    s.Valve->FLMultiplier = v.FLMultiplier();
    s.Valve->IDMultiplier = v.IDMultiplier();
    s.Valve->IDSolver = valveDiameterFeet(v);
}

// The loss model the junction loss routines apply to the junction, and the values that model reads besides
// the coefficient rows.
// Nearly all of a large network's junctions are branches, tanks and boundaries: their exact kind is one
// comparison, where each cast of the kinds' chains walks the graph of a class with several bases. None of these
// three derives from a kind the chains look for.
bool isPipeEndKind(const CJctType& type) {
    const std::type_info& kind = typeid(type);
    return kind == typeid(CJctBranch) || kind == typeid(CJctTank) || kind == typeid(CJctPressureKnown);
}

const CJctFlowKnown* exactlyFlowKnown(const CJctType& type) {
    return typeid(type) == typeid(CJctFlowKnown) ? static_cast<const CJctFlowKnown*>(&type) : nullptr;
}

void lossModel(const CJctCommon& jct, const CJctType& type, SolverJunction& s) {
    s.DesignFactor = jct.DesignFactor;
    const float bar = jct.BaseAreaRatio();
    s.BaseAreaRatio = bar > 0.0f ? bar : 1.0f;
    s.PipeAreaForLossSqFt = jct.PipeAreaForLossSqFt > 0.0f ? jct.PipeAreaForLossSqFt : -1.0;
    s.OutputTemperatureStag = jct.OutputTemperatureStag;
    s.OutputRg = jct.OutputRg;
    // The restricted (choking) flow area the type keeps for the solve.
    s.CdASolver = jct.CdASolverStored();
    auto curve = [&s](const LossInputs& in) {
        s.LossType = in.lossType;
        s.FlowType = in.flowType;
        s.CurveFitType = in.curveFitType;
        s.LossMultiplierValue = in.multiplier;
    };
    if (isPipeEndKind(type)) return;
    const CJctFlowKnown* knownFlow = exactlyFlowKnown(type);
    if (const auto* flow = knownFlow ? knownFlow : dynamic_cast<const CJctFlowKnown*>(&type)) {
        s.Position = flow->PositionCode == FlowKnownPosition::Outflow ? 1 : 0;
    } else if (const auto* tee = dynamic_cast<const CJctTeeWye*>(&type)) {
        s.LossType = tee->LossType;
        s.TYType = tee->TYType;
        s.Angle = tee->Angle;
    } else if (const auto* threeWay = dynamic_cast<const CJctThreeWayValve*>(&type)) {
        s.K1Solver = threeWay->K1Solver;
        s.K2Solver = threeWay->K2Solver;
    } else if (const auto* control = dynamic_cast<const CJctControlValve*>(&type)) {
        s.LossType = control->LossType;
        s.Valve->FullOpenLoss = control->FullOpenLoss;
        s.Valve->FullOpenXt = control->FullOpenXt;
        s.Valve->FullyOpenCV = control->FullyOpenCV;
        s.Valve->OpenPctInfo = control->OpenPctInfo;
        s.Valve->IDSolver = valveDiameterFeet(*control);
        // Given by its opening, the valve's full-open Cv and Xt are those of its table at 100 % open.
        if (control->LossType == ControlValveLoss::FromOpenPctTable && s.Valve->OpenPctInfo) {
            s.Valve->FullOpenLoss = s.Valve->OpenPctInfo->GetInterpolatedValue(100.0f, 1, true);
            const float xt = s.Valve->OpenPctInfo->GetInterpolatedValue(100.0f, 3, true);
            s.Valve->FullOpenXt = xt > 0.0f ? xt : 1.0f;
        }
        s.Valve->FP = control->FP;
        if (control->FD > 0.0f) s.Valve->FD = control->FD;
        if (control->FL > 0.0f) s.Valve->FL = control->FL;
    } else if (const auto* valve = dynamic_cast<const CJctValve*>(&type)) {
        curve(lossInputsOf(*valve));
        s.SpecialLossType = valve->SpecialLossType;
        if (s.SpecialLossType != 0)
            for (int16_t i = 0; i < 5; ++i) s.SpecialCurve[static_cast<size_t>(i)] = valve->CurveFitConstant(i);
        cvData(*valve, s);
        s.XT = valve->XT(1);
        s.Valve->OpenPctInfo = valve->OpenPctInfo;
    } else if (const auto* check = dynamic_cast<const CJctCheckValve*>(&type)) {
        curve(lossInputsOf(*check));
        cvData(*check, s);
    } else if (const auto* relief = dynamic_cast<const CJctReliefValve*>(&type)) {
        curve(lossInputsOf(*relief));
        cvData(*relief, s);
    } else if (const auto* orifice = dynamic_cast<const CJctOrifice*>(&type)) {
        curve(lossInputsOf(*orifice));
        // The standard orifices give a loss factor from their area ratios, whatever model the record names.
        if (orifice->OrificeType <= 1) s.LossType = ComponentLossModel::KConstant;
    } else if (const auto* screen = dynamic_cast<const CJctScreen*>(&type)) {
        curve(lossInputsOf(*screen));
    } else if (const auto* venturi = dynamic_cast<const CJctVenturi*>(&type)) {
        curve(lossInputsOf(*venturi));
    } else if (const auto* general = dynamic_cast<const CJctGenComp*>(&type)) {
        curve(lossInputsOf(*general));
    } else if (const auto* hex = dynamic_cast<const CJctHeatExch*>(&type)) {
        curve(lossInputsOf(*hex));
    }
}

// A loss curve given as a raw data set: the set the junction names, in solver units; none when no set has
// that name.
void attachRawData(const Model& model, const CJctCommon& jct, SolverJunction& s) {
    s.RawDataFileName = jct.RawDataFileName;
    s.RawData = nullptr;
    CRawDataManager* rawData = model.RawData();
    if (!rawData || !modelRunSetupDefined(jct.RawDataFileName)) return;
    const int32_t index = rawData->GetDataSetIndex(jct.RawDataFileName);
    std::shared_ptr<CRawDataSet> set = index > 0 ? rawData->RawDataSet(index) : nullptr;
    if (!set) return;
    set->SetupArraysInSolverUnits(-1.0f, -1.0f);
    s.RawData = std::move(set);
}

// Ideal-gas density (lbm/ft³) of the fluid at a junction from its stagnation state; 0 when that is not known.
// The solve replaces the resistance built on it from the pipe states at its first iteration.
double junctionDensity(const PhysicsRun& run, const CJctCommon& jct, int16_t index) {
    double R = jct.OutputRg;
    if (!(R > 0.0))
        if (JunctionPhysics* physics = Link<JunctionPhysics>::get()) R = physics->ComputeJctGasConstant(run, index);
    const double P = jct.OutputPressureStag, T = jct.OutputTemperatureStag;
    return P > 0.0 && T > 0.0 && R > 0.0 ? P * 144.0 / (R * T) : 0.0;
}

// A spray's pipe-end factors, its loss model and the discharge resistance it starts the solve with: from its
// CdA (closed or without an area: -1), or a placeholder of 1 that the solve replaces.
void sprayLoss(const Model& model, const RunSetupParts& run, const CJctCommon& jct, int16_t index, const CJctSpray& spray,
               SolverJunction& s) {
    constexpr double kGravity = 32.17404, kFeetPerInch = 0.08333333;
    pipeEndLossFactors(model, run, index);
    s.LossType = spray.LossType;
    s.FlowType = spray.FlowType;
    s.CurveFitType = spray.CurveFitType;
    // The choking test reads the restricted area the loss model above gave the junction; a spray without one
    // chokes at its discharge CdA, through all of a sparger's holes, as its time table hands it the CdA too.
    if (!(s.CdASolver > 0.0)) s.CdASolver = spray.SolverDischargeCdA();
    if (spray.LossType != SprayLoss::DischargeCoefficient || !modelRunSetupDefined(spray.FlowAreaUnits)) {
        if (spray.LossType == SprayLoss::ResistanceCurve && modelRunSetupDefined(spray.FlowUnits) && spray.CurveFitType != 2) {
            std::array<float, 5> c{};
            for (int16_t i = 0; i < 5; ++i) c[static_cast<size_t>(i)] = spray.CurveFitConstant(i);
            ConvertLossCurveToSolverUnits(s.JctLossCoefficients, spray.LossType, spray.FlowType, spray.FlowUnits,
                                          spray.PressureType, spray.PressureUnits, c, ReferenceDensitiesOf(run.losses));
            if (jct.JctEqnNumber > 0) s.RSpray *= jct.DesignFactor;
            if (s.RSpray == 0.0) s.RSpray = 1.0;
        } else {
            s.RSpray = 1.0;
        }
        return;
    }
    // A spray that goal seek varies discharges through its working area and holes, which the run started from
    // the entered ones.
    const double CdA = jct.IsVQKVariable ? spray.SolverDischargeCdA() : spray.SprayCdA();
    s.JctLossCoefficients[0] = static_cast<float>(CdA);
    const bool closed = !jct.JctClosedBy.empty() || jct.SpecialConditionSolver != 0;
    if (closed || !(CdA > 0.0)) {
        s.RSpray = -1.0;
        return;
    }
    const double rho = junctionDensity(run.physics, jct, index);
    s.RSpray = rho > 0.0 ? 1.0 / (2.0 * CdA * CdA * rho * kGravity / (kFeetPerInch * kFeetPerInch)) : 1.0;
    if (jct.JctEqnNumber > 0) s.RSpray *= jct.DesignFactor;
}

void lossData(const Model& model, const RunSetupParts& run, CJctCommon& jct, int16_t index, bool full) {
    const auto type = jct.SpecificJunctionTypeShared();
    if (!type) return;
    SolverJunction& solver = run.losses.jct(index);
    // A goal seek trial's restricted area stands against the one the refresh of the loss factors made from
    // the entered area.
    if (solver.TrialCdASolver > 0.0) jct.CdASolverSet(solver.TrialCdASolver);
    lossModel(jct, *type, solver);
    std::array<float, 5>& rows = solver.JctLossCoefficients;
    const float bar = jct.BaseAreaRatio();
    const float bar2 = bar > 0.0f ? bar * bar : 1.0f;
    const Units::ReferenceDensities gas = ReferenceDensitiesOf(run.losses);
    // A loss value the user gives is taken as entered, except on a junction that goal seek varies: its trial
    // value is the working one, which the set-up started from the entered value.
    const bool sought = jct.IsVQKVariable;
    const bool pipeEndKind = isPipeEndKind(*type);
    const CJctFlowKnown* knownFlow = exactlyFlowKnown(*type);
    if (pipeEndKind || (!knownFlow && (std::dynamic_pointer_cast<CJctBranch>(type) || std::dynamic_pointer_cast<CJctTank>(type) ||
                                       std::dynamic_pointer_cast<CJctPressureKnown>(type)))) {
        if (full) pipeEndLossFactors(model, run, index);
    } else if (const CJctFlowKnown* flow = knownFlow ? knownFlow : dynamic_cast<const CJctFlowKnown*>(type.get())) {
        if (full) rows[0] = flow->LossValue / bar2;
    } else if (auto area = std::dynamic_pointer_cast<CJctAreaChange>(type)) {
        rows[0] = area->LossValue(1) / bar2;
    } else if (auto bend = std::dynamic_pointer_cast<CJctElbow>(type)) {
        rows[0] = bend->ElbowType() > 2 ? bend->LossValue(0) / bar2 * bend->LossMultiplierValue() : bend->LossValue(1) / bar2;
    } else if (auto control = std::dynamic_pointer_cast<CJctControlValve>(type)) {
        if (control->ValveType == ControlValveKind::PDCV) return;  // its drop is a set point
        if (control->LossType == ControlValveLoss::K) {
            rows[0] = control->FullOpenLoss;
        } else if (control->LossType == ControlValveLoss::Cv || control->LossType == ControlValveLoss::FromOpenPctTable) {
            // The loss at the inlet pipe's current flow: the first pipe when it ends at the valve.
            JunctionPhysics* physics = Link<JunctionPhysics>::get();
            const int16_t p1 = jct.NumberOfPipes() >= 1 ? jct.PipeIndex(1) : int16_t{0};
            const int16_t p2 = jct.NumberOfPipes() >= 2 ? jct.PipeIndex(2) : int16_t{0};
            const bool firstIn = p1 >= 1 && static_cast<size_t>(p1) < model.PipeList().Pipes.size() &&
                                 model.PipeList().Pipes[static_cast<size_t>(p1)].DownstreamJctIndex == index;
            const int16_t inlet = firstIn ? p1 : p2;
            const double flow = inlet >= 1 && static_cast<size_t>(inlet) < model.PipeList().Pipes.size()
                                    ? model.PipeList().Pipes[static_cast<size_t>(inlet)].OutputFlowPipe
                                    : 0.0;
            if (physics) rows[0] = static_cast<float>(physics->ComputeValveLoss(run.physics, index, flow));
        } else {
            rows[0] = 0.0f;
        }
    } else if (auto valve = std::dynamic_pointer_cast<CJctValve>(type)) {
        const LossInputs in = lossInputsOf(*valve);
        if (in.lossType == ValveLossModel::Cv) {
            if (valve->SpecialLossType != 0) rows[0] = 0.0f;
        } else {
            // A handbook K follows the valve's size; an extended-time valve's table gives its K at each step.
            lossRow(rows, in, bar2, full, valve->ValveSource == ValveLossSource::Handbook || (sought && !valve->TransientExists),
                    gas);
        }
    } else if (auto check = std::dynamic_pointer_cast<CJctCheckValve>(type)) {
        const LossInputs in = lossInputsOf(*check);
        if (in.lossType != 5) lossRow(rows, in, bar2, full, sought, gas);
    } else if (auto relief = std::dynamic_pointer_cast<CJctReliefValve>(type)) {
        const LossInputs in = lossInputsOf(*relief);
        lossRow(rows, in, bar2, full, sought, gas);
        // An inline exit valve discharges through its resistance, which must not start at 0.
        if (full && relief->ValveType == ReliefValveKind::InlineExit &&
            (in.lossType == 2 || in.lossType == 3 || in.lossType == kReliefVariableCvLoss)) {
            if (jct.JctEqnNumber > 0) solver.RSpray *= jct.DesignFactor;
            if (solver.RSpray == 0.0) solver.RSpray = 1.0;
            solver.MDotSpray = 0.0;
        }
    } else if (auto spray = std::dynamic_pointer_cast<CJctSpray>(type)) {
        if (full) sprayLoss(model, run, jct, index, *spray, solver);
    } else if (auto orifice = std::dynamic_pointer_cast<CJctOrifice>(type)) {
        const LossInputs in = lossInputsOf(*orifice);
        if (orifice->OrificeType <= 1) {
            rows[0] = in.working / bar2 * in.multiplier;
        } else if (in.lossType == 0) {
            // A discharge coefficient over the orifice's own flow area, else over the first pipe's (the
            // area ratio to the pipe times the pipe's area, without dividing by a pipe area of 0).
            const double area = orifice->OrificeType == 2 && modelRunSetupDefined(orifice->FlowAreaUnits()) ? orifice->FlowAreaSqFt()
                                                                                              : firstPipeArea(model, jct);
            rows[0] = static_cast<float>(in.entered * area * in.multiplier);
        } else {
            lossRow(rows, in, bar2, full, sought, gas);
        }
    } else if (auto screen = std::dynamic_pointer_cast<CJctScreen>(type)) {
        lossRow(rows, lossInputsOf(*screen), bar2, full, screen->ScreenType < 4 || sought, gas);
    } else if (auto venturi = std::dynamic_pointer_cast<CJctVenturi>(type)) {
        const LossInputs in = lossInputsOf(*venturi);
        if (in.lossType == 0) {
            const double area = modelRunSetupDefined(venturi->FlowAreaUnits)
                                    ? venturi->FlowArea * Units::GetAreaFactorToSquareFeet(venturi->FlowAreaUnits)
                                    : firstPipeArea(model, jct);
            rows[0] = static_cast<float>((sought ? in.working : in.entered) * area * in.multiplier);
        } else {
            lossRow(rows, in, bar2, full, sought, gas);
        }
    } else if (auto general = std::dynamic_pointer_cast<CJctGenComp>(type)) {
        lossRow(rows, lossInputsOf(*general), bar2, full, sought, gas);
    } else if (auto hex = std::dynamic_pointer_cast<CJctHeatExch>(type)) {
        lossRow(rows, lossInputsOf(*hex), bar2, full, sought, gas);
    }
    if (full && solver.CurveFitType == 2 && (solver.LossType == 2 || solver.LossType == 3)) attachRawData(model, jct, solver);
}

}  // namespace

void ConvertLossCurveToSolverUnits(std::array<float, 5>& rows, int16_t lossType, int16_t flowType,
                                   const std::string& flowUnits, int16_t pressureType, const std::string& pressureUnits,
                                   const std::array<float, 5>& c, const Units::ReferenceDensities& densities) {
    const double f = flowFactor(flowType, flowUnits, densities);
    const bool scaled = flowType != 3;
    if (lossType == 2) {
        for (size_t i = 0; i <= 2; ++i) rows[i] = static_cast<float>(c[i] / std::pow(f, static_cast<double>(i)));
        rows[4] = c[4];
        rows[3] = scaled ? static_cast<float>(c[3] / std::pow(f, static_cast<double>(c[4]))) : c[3];
    } else if (lossType == 3 && pressureType == 1) {
        const double p = modelRunSetupDefined(pressureUnits) ? Units::GetPressureDifferenceFactorToPsid(pressureUnits) : 1.0;
        for (size_t i = 0; i < 5; ++i)
            rows[i] = static_cast<float>(c[i] * p / (scaled ? std::pow(f, static_cast<double>(i)) : 1.0));
    }
}

void SetupLossDataFromRawData(const RunSetupParts& run, int16_t jctIndex, bool full, bool /*updateMixtures*/) {
    const Model model = ModelOf(run.net);
    const ModelPipesInUse pipesInUse(model, run.sections);
    const size_t n = static_cast<size_t>(model.JunctionList().NumJcts < 0 ? 0 : model.JunctionList().NumJcts) + 1;
    JunctionLossData& losses = run.losses;
    if (losses.Jcts.size() < n) losses.Jcts.resize(n);
    if (losses.Pipes.size() < pipeEntries(model)) losses.Pipes.resize(pipeEntries(model));
    const int16_t first = jctIndex == 0 ? int16_t{1} : jctIndex, last = jctIndex == 0 ? model.JunctionList().NumJcts : jctIndex;
    for (int16_t i = first; i >= 1 && i <= last && static_cast<size_t>(i) < n && static_cast<size_t>(i) < model.JunctionList().Junctions.size(); ++i) {
        const auto& jct = model.JunctionList().Junctions[static_cast<size_t>(i)];
        if (!jct) continue;
        // A loss area taken from a pipe follows that pipe's working area even in a partial refresh.
        const auto type = jct->SpecificJunctionTypeShared();
        if (full || (jct->PipeAreaForLossSqFt > 0.0f && type && type->BaseAreaType() <= 1)) jct->UpdatePipeAreaForLoss(3);
        lossData(model, run, *jct, i, full);
    }
}

bool AnyPendingJctEvent(const Model& model) {
    for (int16_t i = 1; i <= model.JunctionList().NumJcts && static_cast<size_t>(i) < model.JunctionList().Junctions.size(); ++i) {
        const auto& jct = model.JunctionList().Junctions[static_cast<size_t>(i)];
        if (jct && jct->TransEventFlag && jct->TransientSpecialCondition == 0) return true;
    }
    return false;
}

std::vector<SystemFluidSpecies> SystemFluidsForSpecies(const SystemPropertiesRecord& system) {
    std::vector<SystemFluidSpecies> fluids;
    for (int32_t f = 1; f <= system.FluidCount(); ++f) {
        const std::shared_ptr<CFluid> fluid = system.Fluid(f);
        if (!fluid) continue;
        SystemFluidSpecies s;
        s.Name = fluid->Fluidname;
        s.LibraryId = fluid->CPFluid_IR;
        s.IsMixture = fluid->CPNumFluidsInMixture() > 0;
        for (int16_t k = 1; k <= fluid->CPNumFluidsInMixture(); ++k)
            if (const auto c = fluid->CPMixture(k)) s.Components.push_back({c->Fluidname, c->Fluid_IR, c->MixtureFraction});
        fluids.push_back(std::move(s));
    }
    return fluids;
}

void ClearTransientMessageList(const Model& model) { model.JunctionList().ModelTransientMessages.clear(); }

void SetupInitialSolverData(const RunSetupParts& run, int32_t solverType, bool clearMessages) {
    const Model model = ModelOf(run.net);
    const ModelPipesInUse pipesInUse(model);
    if (FlowPhysics* physics = Link<FlowPhysics>::get()) physics->SetSolverPropertyLimits(run.physics);
    SolverHandOverState& state = run.handOver;
    if (solverType == 0) {
        state.NumTanksWithTankType = 0;
        if (clearMessages) ClearTransientMessageList(model);
    }
    for (int16_t i = 1; i <= model.JunctionList().NumJcts && static_cast<size_t>(i) < model.JunctionList().Junctions.size(); ++i) {
        const auto& jct = model.JunctionList().Junctions[static_cast<size_t>(i)];
        if (!jct) continue;
        jct->SetupInitialSolverData(model.JunctionList(), model.RawData(), solverType, clearMessages, handleOf(run));
        if (solverType != 0) continue;
        if (auto tank = std::dynamic_pointer_cast<CJctTank>(jct->SpecificJunctionTypeShared()); tank && tank->TankType > 0)
            ++state.NumTanksWithTankType;
    }
    for (int16_t p = 1; p <= model.PipeList().NumPipes && static_cast<size_t>(p) < model.PipeList().Pipes.size(); ++p)
        model.PipeList().Pipes[static_cast<size_t>(p)].SetupInitialSolverData(static_cast<int16_t>(solverType));
    state.PendingJctEvents = solverType == 0 && AnyPendingJctEvent(model);
    // Fluids of the chemical property library (types 2 and 3) name the species it must load.
    state.SpeciesList.clear();
    const std::shared_ptr<CFluid> first = model.SystemProperties().Fluid(1);
    if (first && (first->FluidType == 2 || first->FluidType == 3)) {
        const std::vector<SystemFluidSpecies> fluids = SystemFluidsForSpecies(model.SystemProperties());
        if (!fluids.empty()) state.SpeciesList = BuildSpeciesList(fluids, 0, fluids.size() - 1);
    }
    state.ChemLibLoadError.clear();
    if (!state.SpeciesList.empty()) {
        std::vector<int16_t> ids;
        for (const Species& s : state.SpeciesList) ids.push_back(static_cast<int16_t>(s.LibraryId));
        const FLUID::ChemLibDataFolder* folder = Link<FLUID::ChemLibDataFolder>::get();
        ChemLib::InitChemMixture(MixtureOf(run.net), folder ? folder->Folder() : std::string{}, ids, static_cast<int16_t>(ids.size()));
        state.ChemLibLoadError = ChemLib::LastLoadError();
    }
}

void SetPipeEndLossFactors(const RunSetupParts& run, int16_t jctIndex) {
    const ModelPipesInUse pipesInUse(ModelOf(run.net));
    pipeEndLossFactors(ModelOf(run.net), run, jctIndex);
}

void SetJctFluidConcentrations(const RunSetupParts& run, int16_t jctIndex, const std::string& fluidName) {
    jctFluidConcentrations(ModelOf(run.net), run, jctIndex, fluidName);
}

namespace {

void pipeEndLossFactors(const Model& model, const RunSetupParts& run, int16_t jctIndex) {
    if (jctIndex < 1 || static_cast<size_t>(jctIndex) >= model.JunctionList().Junctions.size() || !model.JunctionList().Junctions[static_cast<size_t>(jctIndex)])
        return;
    const CJctCommon& jct = *model.JunctionList().Junctions[static_cast<size_t>(jctIndex)];
    const auto type = jct.SpecificJunctionTypeShared();
    if (!type) return;
    JunctionLossData& losses = run.losses;
    if (losses.Pipes.size() < pipeEntries(model)) losses.Pipes.resize(pipeEntries(model));
    for (int16_t k = 1; k <= jct.NumberOfPipes(); ++k) {
        const int16_t p = jct.PipeIndex(k);
        if (p < 1 || static_cast<size_t>(p) >= model.PipeList().Pipes.size() || static_cast<size_t>(p) >= losses.Pipes.size()) continue;
        const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
        PipeEndLossFactor& ends = losses.Pipes[static_cast<size_t>(p)].PipeEndLossFactors;
        if (pipe.DownstreamJctIndex == jctIndex) {
            ends.OutAtEnd = type->K_Out(k);
            ends.InAtEnd = type->K_In(k);
        } else if (pipe.UpstreamJctIndex == jctIndex) {
            ends.InAtStart = type->K_In(k);
            ends.OutAtStart = type->K_Out(k);
        }
    }
}

void jctFluidConcentrations(const Model& model, const RunSetupParts& run, int16_t jctIndex, const std::string& fluidName) {
    const SystemPropertiesRecord& system = model.SystemProperties();
    // A junction that names no fluid of its own keeps the concentrations it has.
    if (system.FluidDatabaseSource != FluidSource::ChemicalLibrary || !modelRunSetupDefined(fluidName)) return;
    if (jctIndex < 1 || static_cast<size_t>(jctIndex) >= model.JunctionList().Junctions.size() || !model.JunctionList().Junctions[static_cast<size_t>(jctIndex)])
        return;
    CJctCommon& jct = *model.JunctionList().Junctions[static_cast<size_t>(jctIndex)];
    const std::string name = CommonStrings::StripParenthesized(fluidName);
    std::shared_ptr<CFluid> fluid;
    for (int32_t f = 1; f <= system.FluidCount() && !fluid; ++f) {
        const auto candidate = system.Fluid(f);
        if (candidate && TextBasics::equalsIgnoringCase(candidate->Fluidname, name)) fluid = candidate;
    }
    if (!fluid) throw std::invalid_argument("the fluid " + name + " of junction " + std::to_string(jct.Number()) +
                                            " is not a fluid of the system properties");
    const std::vector<Species>& species = run.handOver.SpeciesList;
    auto position = [&](const std::string& component) {
        for (size_t k = 0; k < species.size(); ++k)
            if (TextBasics::equalsIgnoringCase(species[k].Name, component)) return static_cast<int16_t>(k + 1);
        throw std::invalid_argument("the fluid component " + component + " is not among the run's species");
    };
    const auto n = static_cast<int16_t>(species.size());
    if (jct.NumOutputConcs() < n) jct.InitializeConcentrations(n);
    if (fluid->CPNumFluidsInMixture() > 0) {
        for (int16_t k = 1; k <= fluid->CPNumFluidsInMixture(); ++k) {
            const auto c = fluid->CPMixture(k);
            if (c && c->MixtureFraction > 0.0f) jct.OutputConc(position(c->Fluidname), c->MixtureFraction);
        }
    } else {
        jct.OutputConc(position(fluid->Fluidname), 1.0);
    }
    // The solve tracks mass fractions; a mixture given by mole fractions becomes x M / Σ x M. The run's component
    // table is filled after this set-up, so the weights come from the library, which has loaded the species.
    if (system.FractionUnitsType == 2 && n > 1) {
        double total = 0.0;
        std::vector<double> mass(static_cast<size_t>(n) + 1, 0.0);
        for (int16_t k = 1; k <= n; ++k) {
            mass[static_cast<size_t>(k)] = jct.OutputConc(k) * ChemLib::GetChemComponentValue(MixtureOf(run.net), 9, k);
            total += mass[static_cast<size_t>(k)];
        }
        if (total > 0.0)
            for (int16_t k = 1; k <= n; ++k) jct.OutputConc(k, mass[static_cast<size_t>(k)] / total);
    }
    if (JunctionPhysics* physics = Link<JunctionPhysics>::get()) jct.OutputRg = physics->ComputeJctGasConstant(run.physics, jctIndex);
}

}  // namespace

void SetupJunctionSolverData(const RunSetupParts& run, bool resetControlIfExceeded, bool /*updateMixtures*/,
                             bool setBoundaryOutputs) {
    const Model model = ModelOf(run.net);
    // Mixtures are recomputed only with the chemical property library, which sets them up itself.
    JunctionSolverTables& tables = run.tables;
    const size_t n = static_cast<size_t>(model.JunctionList().NumJcts < 0 ? 0 : model.JunctionList().NumJcts) + 1;
    // Every junction's and pipe's loss entry starts afresh; the run-wide switches of the table stay.
    JunctionLossData& losses = run.losses;
    losses.Jcts.assign(n, SolverJunction{});
    losses.Pipes.assign(pipeEntries(model), SolverPipeLossData{});
    losses.StoredPipeFlows.clear();
    // What the pipes add to the losses at their ends: their fittings and the static-boundary settings.
    for (int16_t p = 1; p <= model.PipeList().NumPipes && static_cast<size_t>(p) < model.PipeList().Pipes.size(); ++p) {
        const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
        SolverPipeLossData& d = losses.Pipes[static_cast<size_t>(p)];
        d.Area1 = pipe.Area(1);
        d.Losses = pipe.Losses;
        d.StaticBoundaryAngle = pipe.StaticBoundaryAngle;
        d.StaticBoundaryAngleDownstream = pipe.StaticBoundaryAngleDownstream;
        d.MomentumMixingLossUpstream = pipe.MomentumMixingLossUpstream;
    }
    tables.JctBoundaryTempOrEnth.assign(n, 0.0);
    tables.JctBalancesConc.assign(n, false);
    tables.JctBoundaryConc.assign(n, {});
    tables.SpecialStatesPossible = false;
    SetupLossDataFromRawData(run, 0, true, false);

    for (int16_t i = 1; i <= model.JunctionList().NumJcts && static_cast<size_t>(i) < model.JunctionList().Junctions.size(); ++i) {
        const auto& jct = model.JunctionList().Junctions[static_cast<size_t>(i)];
        if (!jct) continue;
        jct->FlowJct = 0.0;
        const auto type = jct->SpecificJunctionTypeShared();
        const JunctionData d{*jct, tables, losses, static_cast<size_t>(i), setBoundaryOutputs, run.physics};
        if (auto branch = std::dynamic_pointer_cast<CJctBranch>(type)) {
            std::string fluid = branch->Fluidname;
            if (modelRunSetupDefined(branch->BoundaryFlowUnits) && branch->BoundaryFlowValue != 0.0f) {
                // A flow the branch takes out carries the network's own fluid. One it brings in without a fluid of
                // its own carries the system's fluid when there is only one; with several nobody can tell which,
                // and dropping the flow would solve another network than the one drawn.
                if (!modelRunSetupDefined(fluid) && branch->BoundaryFlowValue > 0.0f) {
                    if (model.SystemProperties().FluidCount() > 1)
                        throw std::invalid_argument(
                            "Branch junction " + std::to_string(jct->Number()) +
                            " brings a flow into the network but names no fluid for it, and the system has several"
                            " fluids. Choose the fluid of the branch's flow.");
                    if (const auto only = model.SystemProperties().Fluid(1)) fluid = only->Fluidname;
                }
                jct->FlowJct = JctTypeRules::IsActualVolumeFlow(branch->BoundaryFlowType, branch->BoundaryFlowUnits)
                                   ? actualVolumeStartingFlow(model, d, branch->BoundaryFlowValue, branch->BoundaryFlowUnits)
                                   : branch->BoundaryFlowValue * Units::GetMassFlowFactorToLbmPerSec(
                                                                     branch->BoundaryFlowUnits, ReferenceDensitiesOf(losses));
                tables.JctBoundaryTempOrEnth[d.index] =
                    branch->BoundaryTempEnthFlag == 1
                        ? branch->BoundaryTemperature * Units::GetEnthalpyFactorToBtuPerLbm(branch->BoundaryTemperatureUnits)
                        : clampTemperature(run.physics, temperatureDegR(branch->BoundaryTemperature, branch->BoundaryTemperatureUnits));
            }
            if (jct->FlowJct != 0.0) {
                jctFluidConcentrations(model, run, i, fluid);
                std::vector<double>& conc = tables.JctBoundaryConc[d.index];
                conc.assign(static_cast<size_t>(jct->NumOutputConcs()) + 1, 0.0);
                for (int16_t k = 1; k <= jct->NumOutputConcs(); ++k) conc[static_cast<size_t>(k)] = jct->OutputConc(k);
            }
        } else if (auto tank = std::dynamic_pointer_cast<CJctTank>(type)) {
            fixedPressure(d, tank->SurfacePressure, tank->SurfacePressureUnits, tank->Temperature, tank->TemperatureUnits,
                          tank->BalanceConcentration, false);
            jctFluidConcentrations(model, run, i, tank->Fluidname);
        } else if (auto pressure = std::dynamic_pointer_cast<CJctPressureKnown>(type)) {
            fixedPressure(d, pressure->Pressure, pressure->PressureUnits, pressure->Temperature,
                          pressure->TemperatureUnits, pressure->BalanceConcentration, true);
            jctFluidConcentrations(model, run, i, pressure->Fluidname);
        } else if (auto flow = std::dynamic_pointer_cast<CJctFlowKnown>(type)) {
            if (modelRunSetupDefined(flow->FlowUnits)) {
                if (JctTypeRules::IsActualVolumeFlow(flow->FlowType, flow->FlowUnits))
                    jct->FlowJct = actualVolumeStartingFlow(model, d, flow->FlowValue, flow->FlowUnits);
                else
                    jct->FlowJct = flow->FlowValue * Units::GetMassFlowFactorToLbmPerSec(flow->FlowUnits, ReferenceDensitiesOf(losses));
                if (flow->PositionCode == FlowKnownPosition::Inflow) {
                    const double t = clampTemperature(run.physics, flow->TemperatureSolver);
                    tables.JctBoundaryTempOrEnth[d.index] = t;
                    jct->OutputTemperatureStag = jct->OutputTemperatureStatic = t;
                } else {
                    jct->FlowJct = -jct->FlowJct;
                }
            }
            jctFluidConcentrations(model, run, i, flow->Fluidname);
        } else if (auto control = std::dynamic_pointer_cast<CJctControlValve>(type)) {
            controlValve(model, d, *control);
        } else if (auto valve = std::dynamic_pointer_cast<CJctValve>(type)) {
            if (valve->ExitType)
                exitBoundary(d, valve->BackPressure, valve->BackPressureUnits, valve->BackTemperature,
                             valve->BackTemperatureUnits);
        } else if (auto orifice = std::dynamic_pointer_cast<CJctOrifice>(type)) {
            if (orifice->ExitType() != 0)
                exitBoundary(d, orifice->BackPressure, orifice->BackPressureUnits, orifice->BackTemperature,
                             orifice->BackTemperatureUnits);
        } else if (auto comp = std::dynamic_pointer_cast<CJctCompressor>(type)) {
            compressor(model, d, *comp, i, resetControlIfExceeded);
        } else if (auto relief = std::dynamic_pointer_cast<CJctReliefValve>(type)) {
            reliefValve(d, *relief);
        } else if (auto spray = std::dynamic_pointer_cast<CJctSpray>(type)) {
            const bool given = modelRunSetupDefined(spray->ExitPressureUnits);
            if (given && spray->ExitPressureType == 1) d.loss().JctExitPressure = modelRunSetupPressurePsia(spray->ExitPressure, spray->ExitPressureUnits);
            if (setBoundaryOutputs) {
                if (modelRunSetupDefined(spray->ExitTemperatureUnits))
                    d.temperature(clampTemperature(run.physics, temperatureDegR(spray->ExitTemperature, spray->ExitTemperatureUnits)));
                d.pressure(d.loss().JctExitPressure);
            }
        } else if (jct->JctType == kCheckValveType && jct->SpecialCondition() == 0) {
            tables.SpecialStatesPossible = true;
        }
        // A closed junction imposes no flow, whatever its type set.
        if (jct->ModelStatus == 1 || jct->ModelStatus == 3 || jct->ModelStatus == 4) jct->FlowJct = 0.0;
        if (!std::isfinite(jct->FlowJct)) jct->FlowJct = 0.0;
    }
    SetupNetwork& net = run.net;
    for (int32_t i = 1; i <= net.NumJcts() && static_cast<size_t>(i) < model.JunctionList().Junctions.size(); ++i)
        if (const auto& jct = model.JunctionList().Junctions[static_cast<size_t>(i)]) net.Jct(i).FlowJct = jct->FlowJct;
}

void InitializeCompressorSolverVariables(const Model& model, RunHandle run, bool force,
                                         const Units::ReferenceDensities& densities) {
    for (int16_t i = 1; i <= model.JunctionList().NumJcts && static_cast<size_t>(i) < model.JunctionList().Junctions.size(); ++i) {
        const auto& jct = model.JunctionList().Junctions[static_cast<size_t>(i)];
        if (!jct) continue;
        if (auto c = std::dynamic_pointer_cast<CJctCompressor>(jct->SpecificJunctionTypeShared()))
            c->InitializeSolverVariables(run, force, densities);
    }
}

namespace {

// Compressors controlling a mass flow given in standard volumes weigh it anew with the run's gas.
void updateStandardFlowControls(const Model& model, RunHandle run, const Units::ReferenceDensities& densities) {
    for (int16_t i = 1; i <= model.JunctionList().NumJcts && static_cast<size_t>(i) < model.JunctionList().Junctions.size(); ++i) {
        const auto& jct = model.JunctionList().Junctions[static_cast<size_t>(i)];
        if (!jct) continue;
        auto c = std::dynamic_pointer_cast<CJctCompressor>(jct->SpecificJunctionTypeShared());
        if (c && c->ControlType() == CompressorControl::MassFlow && Units::IsStandardFlowUnit(c->ControlUnits))
            c->UpdateDensityDependentValues(run, densities);
    }
}

// The set-up of the working model; without solution control settings the tolerances are left as they are.
int32_t setupWorkingModel(const RunSetupParts& run, const Model& model, bool respectClosed, bool showProgress, bool rebuildLegs,
                          const RunSetupInput& input, SolutionControlRecord* control, const TolerancePreferences& preferences,
                          SolverTolerances& tolerances, RunSetupState& state) {
    SetupNetwork& net = run.net;
    try {
        SetConnectionData(model, 0, 0);
        LoadSetupNetworkFromModel(net, model, ReferenceDensitiesOf(run.losses));
    } catch (const std::exception& e) {
        state.SolverStatus = kStatusGeneralFailure;
        state.Message = e.what();
        return state.SolverStatus;
    }
    // Input, the compressor reset, the model status with the legs and the junction statuses; the junction
    // statuses read nothing of the tolerances or junction values that follow, so they may come first.
    SetupModel(net, input, state, respectClosed, showProgress, rebuildLegs, run.physics);
    // Species the library could not load leave no properties to solve with.
    if (state.SolverStatus == 0 && !run.handOver.ChemLibLoadError.empty()) {
        state.SolverStatus = kStatusGeneralFailure;
        state.Message = run.handOver.ChemLibLoadError;
    }
    // The valve losses measure flows at the run's standard and normal conditions, and the junctions' standard-volume
    // flows below are weighed with its gas: the run takes its densities before any of them converts.
    if (state.StdDensitySolver > 0.0) run.losses.StdDensitySolver = state.StdDensitySolver;
    if (state.NormalDensitySolver > 0.0) run.losses.NormalDensitySolver = state.NormalDensitySolver;
    try {
        WeighStandardVolumeBoundaryFlows(net, model, ReferenceDensitiesOf(run.losses));
        updateStandardFlowControls(model, handleOf(run), ReferenceDensitiesOf(run.losses));
        StoreSetupNetworkToModel(net);
        if (control != nullptr) {
            SetupSolverTolerances(*control, preferences, net, tolerances, state, run.physics, ReferenceDensitiesOf(run.losses));
            // The sections are worked out with the tolerances, after the model took the statuses and legs.
            for (int32_t p = 1; p <= net.NumPipes() && static_cast<size_t>(p) < model.PipeList().Pipes.size(); ++p)
                model.PipeList().Pipes[static_cast<size_t>(p)].NumCompSections = net.Pipe(p).NumCompSections;
        }
        SetupJunctionSolverData(run, true, false, true);
        // The network was loaded before the junction data gave the control valves their set pressures and the
        // relief valves their cracking differences.
        for (int16_t i = 1; i <= net.NumJcts() && static_cast<size_t>(i) < model.JunctionList().Junctions.size(); ++i) {
            const auto& jct = model.JunctionList().Junctions[static_cast<size_t>(i)];
            if (!jct) continue;
            const auto type = jct->SpecificJunctionTypeShared();
            if (auto control = std::dynamic_pointer_cast<CJctControlValve>(type)) net.Jct(i).PrSet = control->PrSet;
            else if (auto relief = std::dynamic_pointer_cast<CJctReliefValve>(type)) net.Jct(i).PrCrackDiff = relief->PrCrackDiff;
        }
        InitializeCompressorSolverVariables(model, handleOf(run), true, ReferenceDensitiesOf(run.losses));
    } catch (const std::exception& e) {
        if (state.SolverStatus == 0) {
            state.SolverStatus = kStatusGeneralFailure;
            state.Message = e.what();
            // A run refused here says why; the run's own error text names no junction.
            if (showProgress)
                COMMON::ShowMessage("The following error occurred during model setup:\r\n\r\n      " + state.Message,
                                    platform::vbInformation);
        }
    }
    return state.SolverStatus;
}

}  // namespace

int32_t SetupModel(const RunSetupParts& run, const Model& model, bool respectClosed, bool showProgress, bool rebuildLegs,
                   const RunSetupInput& input, SolutionControlRecord& control, const TolerancePreferences& preferences,
                   SolverTolerances& tolerances, RunSetupState& state) {
    return setupWorkingModel(run, model, respectClosed, showProgress, rebuildLegs, input, &control, preferences, tolerances, state);
}

void SetGravitationalConstant(const RunSetupParts& run) {
    const SystemPropertiesRecord& system = ModelOf(run.net).SystemProperties();
    run.constants.GravConstantSolver = 32.17404 * system.Gravity;
    run.constants.AtmPressureSolver = system.AtmosphericPressureSolver;
}

RunSetupInput RunSetupInputFromSystem(const RunSetupParts& run, const SolutionControlRecord& control) {
    const SystemPropertiesRecord& system = ModelOf(run.net).SystemProperties();
    RunSetupInput input;
    input.Method = control.Method;
    input.NumInternalSectionsSimplied = control.NumInternalSectionsSimplied;
    if (modelRunSetupDefined(system.STPPressureUnits))
        input.StdPressure = modelRunSetupPressurePsia(system.STPPressure, system.STPPressureUnits);
    if (modelRunSetupDefined(system.STPTemperatureUnits))
        input.StdTemperature = temperatureDegR(system.STPTemperature, system.STPTemperatureUnits);
    const std::shared_ptr<CFluid> first = system.Fluid(1);
    if (!first) return input;
    const std::vector<Species>& species = run.handOver.SpeciesList;
    if (system.FluidDatabaseSource != FluidSource::SteamTables &&
        system.FluidDatabaseSource != FluidSource::FluidDatabase && !species.empty()) {
        // The library's components are the run's species, each with the molecular weight the library loaded for
        // it (a mixture's record holds none).
        for (size_t k = 0; k < species.size(); ++k) {
            FluidComponentData c;
            c.Name = species[k].Name;
            c.MolWeight = ChemLib::GetChemComponentValue(MixtureOf(run.net), 9, static_cast<int16_t>(k + 1));
            c.TempUnitCode = 4;
            input.Components.push_back(std::move(c));
        }
        return input;
    }
    const bool single = first->FluidType == 0 || first->FluidType == 1 || first->FluidType == 4;
    const int32_t count = single ? 1 : system.FluidCount();
    for (int32_t f = 1; f <= count; ++f) {
        const std::shared_ptr<CFluid> fluid = system.Fluid(f);
        if (!fluid) continue;
        FluidComponentData c;
        if (system.FluidDatabaseSource == FluidSource::SteamTables) {
            c.Name = fluid->Fluidname;
            c.MolWeight = 18.016;
            c.TempUnitCode = 4;
        } else if (system.FluidDatabaseSource == FluidSource::FluidDatabase) {
            c = ConvertFluidComponent(*fluid);
        } else {
            // The chemical property library gives the molecular weight with the fluid.
            c.Name = fluid->Fluidname;
            c.MolWeight = fluid->MolecularWeight;
            c.TempUnitCode = 4;
        }
        input.Components.push_back(std::move(c));
    }
    return input;
}

void SetupModelForPrinting(const RunSetupParts& run, bool modelReady) {
    const Model model = ModelOf(run.net);
    if (!modelReady) {
        SetConnectionData(model, 0, 0);
        LoadSetupNetworkFromModel(run.net, model);
        UpdateModelStatus(run.net, false, false, true);
        StoreSetupNetworkToModel(run.net);
        return;
    }
    // A print is never refused: a failing step leaves its part of the picture as it was.
    RunSetupInput input;
    RunSetupState state;
    SolverTolerances tolerances;
    SetupNetwork& net = run.net;
    try {
        SetupInitialSolverData(run, 1, true);
    } catch (const std::exception&) {
    }
    try {
        setupWorkingModel(run, model, true, false, true, input, nullptr, TolerancePreferences{}, tolerances, state);
    } catch (const std::exception&) {
    }
    try {
        CheckReliefValvePaths(net, run.physics);
    } catch (const std::exception&) {
    }
    try {
        AssignLegFlowGroups(net);
        StoreSetupNetworkToModel(net);
    } catch (const std::exception&) {
    }
}

std::string SetupModelForScenario(const RunSetupParts& run) {
    const Model model = ModelOf(run.net);
    const char* step = "Setting connection data";
    try {
        SetConnectionData(model, 0, 0);
        step = "Setting up arrays and status";
        SetGravitationalConstant(run);
        SetupInitialSolverData(run, run.net.AnalysisType == 1 ? 1 : 0, true);
        step = "Setting up model to run";
        // Archived results are restored, not solved: the run's tolerances are not needed.
        RunSetupInput input;
        RunSetupState state;
        SolverTolerances tolerances;
        if (setupWorkingModel(run, model, true, false, true, input, nullptr, TolerancePreferences{}, tolerances, state) != 0)
            return step;
        step = "Checking configuration";
        SetupNetwork& net = run.net;
        CheckReliefValvePaths(net, run.physics);
        step = "Setting the equations";
        NumberJunctionEquations(net);
        StoreSetupNetworkToModel(net);
        if (ScenarioCostPreparation* costs = Link<ScenarioCostPreparation>::get();
            costs != nullptr && model.Files().OptimizationControl.Level > 1) {
            step = "Setting the pipe costs";
            costs->SetPipeCosts();
            step = "Setting the junction costs";
            costs->SetJunctionCosts();
        }
    } catch (const std::exception&) {
        return step;
    }
    return "";
}

}  // namespace SOLVMOD
