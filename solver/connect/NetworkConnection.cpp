#include "solver/connect/NetworkConnection.h"

#include "solver/connect/SpecialStateConnection.h"

#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "foundation/CommonStrings.h"
#include "foundation/Messages.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/UnreadableFields.h"
#include "files/SettingRanges.h"
#include "model/compressors/CCompressorConfiguration.h"
#include "model/components/CJctHeatExch.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctExtendedTimeBlock.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/ThermalProperties.h"
#include "solver/flow/CompressorSolver.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/flow/PipeSectionResults.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/flow/SolverPipeFromModel.h"
#include "solver/network/JunctionComponents.h"
#include "solver/network/NetworkSolve.h"
#include "solver/run/InfoWindow.h"
#include "solver/run/RunPreparation.h"
#include "solver/run/RunServices.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/setup/CompressorControl.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/LegTypes.h"
#include "solver/setup/ModelNetwork.h"
#include "solver/setup/PreSolveChecks.h"
#include "solver/setup/RunReport.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "solver/run/InfoWindow.h"
#include "solver/run/RunStatus.h"
#include "solver/results/SolvedJunctionResults.h"
#include "solver/results/SolvedPipeResults.h"
#include "solver/results/SolvedResults.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

namespace {

PropertyPolynomial polynomial(const double (&constants)[5], int16_t highest) {
    PropertyPolynomial p;
    for (size_t i = 0; i < 5; ++i) p.c[i] = static_cast<float>(constants[i]);
    p.n = highest;
    return p;
}

std::vector<PressureLevel> levels(const FluidComponentData::PressureTable& table) {
    std::vector<PressureLevel> out;
    for (int16_t i = 0; i < table.NumPoints && i < 10; ++i)
        out.push_back({static_cast<float>(table.Pressure[i]), polynomial(table.Constants[i], table.Highest[i])});
    return out;
}

// A tolerance the user left unused stays unused; the solve compares against 1e30.
double solverTolerance(float value) { return value >= kToleranceNotUsed ? 1e30 : static_cast<double>(value); }

// The Mach number at which a march stops a pipe as choked, as the solve marches.
constexpr float kMarchMachLimit = 0.99f;

// Every leg's flow from its first pipe's flow, negated when that pipe lies against the leg.
void legFlowsFromPipeFlows(SetupNetwork& n) {
    for (int32_t L = 1; L <= n.NumLegs(); ++L) {
        CLegObject& leg = n.Leg(L);
        leg.FlowLeg = 1.0;
        if (leg.NumPipes() < 1) continue;
        const int16_t signedPipe = leg.PipeIndexSigned(1);
        const int16_t pipe = leg.PipeIndex(1);
        if (pipe < 1 || pipe > n.NumPipes()) continue;
        leg.FlowLeg = signedPipe > 0 ? n.Pipe(pipe).OutputFlowPipe : -n.Pipe(pipe).OutputFlowPipe;
    }
}

CJctCommon* modelJunction(const Model& model, int32_t index) {
    const auto& junctions = model.JunctionList().Junctions;
    if (index < 1 || static_cast<size_t>(index) >= junctions.size()) return nullptr;
    return junctions[static_cast<size_t>(index)].get();
}

// The machine a compressor junction is to the solve: its curve rows in solver units come from the set-up's
// junction tables, the rest from the junction itself.
CompressorMachine compressorMachineOf(const CJctCommon& jct, const CJctCompressor& c,
                                      const std::array<float, 5>* rows) {
    CompressorMachine m;
    m.CompressorType = c.CompressorType();
    if (rows != nullptr) {
        for (size_t k = 0; k < 5; ++k) m.Curve[k] = (*rows)[k];
        if (m.CompressorType == CompressorModel::FixedPressureRise) m.PressureRiseSolver = (*rows)[0];
        if (m.CompressorType == CompressorModel::FixedHeadRise) m.HeadRiseSolver = (*rows)[0];
    }
    m.NumberParallelPumps = c.NumberParallelPumps();
    m.NumberSeriesPumps = c.NumberSeriesPumps();
    m.FlowType = c.FlowType;
    m.PressureType = c.PressureType;
    m.Stagnation = c.Stagnation;
    m.CompressorBaseDensity = c.CompressorBaseDensity;
    m.SpeedSolver = c.SpeedSolver > 0.0f ? c.SpeedSolver : (c.Speed > 0.0f ? c.Speed : 1.0f);
    m.DesignFactor = jct.DesignFactor > 0.0f ? jct.DesignFactor : 1.0f;
    m.SpecialConditionSolver = jct.SpecialConditionSolver;
    m.IsFixedFlowCompressor = c.IsFixedFlowCompressor();
    m.ThermalEffType = c.ThermalEffType;
    m.PolytropicConstant = c.PolytropicConstant();
    m.EfficiencyDecimal = c.NominalEfficiencyDecimal > 0.0f ? c.NominalEfficiencyDecimal : 1.0;
    m.PowerType = c.PowerType;
    m.NominalEfficiencyDecimal = c.NominalEfficiencyDecimal > 0.0f ? c.NominalEfficiencyDecimal : 1.0;
    if (const CCompressorConfiguration* cfg = c.CompConfig(c.CurrentConfig)) {
        m.RunoutFlow = cfg->RunoutFlow;
        m.RunoutFlowType = cfg->RunoutFlowType;
        m.RunoutFlowUnits = cfg->RunoutFlowUnits;
    }
    return m;
}

// What a heat exchanger junction does to its stream, in solver units, from the values its own set-up worked out.
HeatExchangerData heatExchangerOf(const Model& model, const CJctHeatExch& hex, const Units::ReferenceDensities& densities) {
    HeatExchangerData h;
    h.HexType = hex.HexType;
    h.HexHeatRate = hex.HexHeatRate;
    h.DesignFactorHeatTransfer = hex.DesignFactorHeatTransfer;
    h.HexU = hex.HexU;
    h.HexArea = hex.HexArea;
    h.HexCSecond = hex.HexCSecond;
    h.HexInletTemp = hex.HexInletTemp;
    h.DischargeTemperatureR = hex.DischargeTemperatureR;
    h.TemperatureRiseR = hex.TemperatureRiseR;
    h.EnthalpyRise = hex.EnthalpyRise;
    h.HeatRateFlowType = hex.HeatRateFlowType;
    h.LinkThermalToHexNumber = hex.LinkThermalToHexNumber;
    CRawDataManager* rawData = model.RawData();
    if (hex.HexType == HexModel::HeatRateCurve && hex.HeatRateCurveFitType == 2 && rawData &&
        CommonStrings::IsStringDefined(hex.HeatRateRawDataFileName)) {
        const int32_t index = rawData->GetDataSetIndex(hex.HeatRateRawDataFileName);
        if (std::shared_ptr<CRawDataSet> set = index > 0 ? rawData->RawDataSet(index) : nullptr) {
            set->SetupArraysInSolverUnits(-1.0f, -1.0f);
            h.HeatRateData = std::move(set);
        }
    }
    if (hex.HexType == HexModel::HeatRateCurve && hex.HeatRateCurveFitType == 1 &&
        CommonStrings::IsStringDefined(hex.HeatRateCurveUnits) &&
        CommonStrings::IsStringDefined(hex.HeatRateFlowUnits)) {
        // Heat rate (Btu/s) against mass (lbm/s) or volume flow (ft3/s): constant j carries the flow unit j times.
        const double power = Units::GetPowerFactorToBtuPerSec(hex.HeatRateCurveUnits);
        const double flow = hex.HeatRateFlowType == 0 ? Units::GetVolumetricFlowFactorToCubicFeetPerSec(hex.HeatRateFlowUnits)
                                                      : Units::GetMassFlowFactorToLbmPerSec(hex.HeatRateFlowUnits, densities);
        double perFlow = 1.0;
        for (int16_t j = 0; j < hex.NumHeatRateCurveFitConsts; ++j) {
            h.HeatRateCurveFitConstantSolver.push_back(flow > 0.0 ? hex.HeatRateCurveFitConstant(j) * power / perFlow : 0.0);
            perFlow *= flow;
        }
    }
    return h;
}

// The boundary states the set-up gave the model's junctions, as the solve's junction states.
void copyJunctionStatesToSolver(const NetworkRun& run) {
    NetworkSolveData& d = run.solve;
    const JunctionSolverTables& tables = run.tables;
    const Model model = ModelOf(run.net);
    for (int32_t j = 1; j <= run.net.NumJcts() && static_cast<size_t>(j) < d.Jcts.size(); ++j) {
        const CJctCommon* jct = modelJunction(model, j);
        if (!jct) continue;
        SolverJct& s = d.Jcts[static_cast<size_t>(j)];
        SetupJct& setup = run.net.Jct(j);
        s.OutputTemperatureStag = jct->OutputTemperatureStag;
        s.OutputTemperatureStatic = jct->OutputTemperatureStatic;
        s.OutputPressureStatic = jct->OutputPressureStatic;
        // A supplying junction's mixture, as the set-up gave it (mass fractions): without it the solve starts
        // every junction with no composition and takes the first species' gas constant for the mixture's.
        if (jct->NumOutputConcs() > 0) {
            s.OutputConc.assign(std::max(s.OutputConc.size(), static_cast<size_t>(jct->NumOutputConcs()) + 1), 0.0);
            for (int16_t k = 1; k <= jct->NumOutputConcs(); ++k) s.OutputConc[static_cast<size_t>(k)] = jct->OutputConc(k);
            const double R = MixtureGasConstant(run, s.OutputConc);
            if (R > 0.0) s.OutputRg = R;
        }
        // Without this the solve holds every set pressure as a stagnation pressure, whatever the junction says.
        s.Stagnation = setup.Stagnation;
        if (jct->OutputPressureStag > 0.0) setup.OutputPressureStag = jct->OutputPressureStag;
        else if (setup.BoundaryPressure > 0.0) setup.OutputPressureStag = setup.BoundaryPressure;
        // The user's starting guesses. Without them every junction took the default guesses, which spread by
        // 0.1 % of the mean known pressure per junction index: tens of times the supply pressure in a model of
        // thousands of junctions, where the enthalpies computed at those pressures made the first marches of
        // a 30 000-junction tree far colder than any of its boundaries. A head has no pressure without a
        // density and stays unset here.
        s.InitialPressureDefined = Units::isPressureText(jct->InitialPressureUnits);
        s.InitialPressure = s.InitialPressureDefined
                                ? Units::ConvertPressure(static_cast<float>(jct->InitialPressure), jct->InitialPressureUnits, "psia")
                                : 0.0;
        s.InitialTemperatureDefined = Units::isTemperatureText(jct->InitialTemperatureUnits);
        s.InitialTemperature = s.InitialTemperatureDefined ? Units::ConvertTemperature(static_cast<float>(jct->InitialTemperature),
                                                                                        jct->InitialTemperatureUnits, "deg. R")
                                                           : 0.0;
        if (const auto* c = dynamic_cast<const CJctCompressor*>(jct->SpecificJunctionType()))
            s.Compressor = compressorMachineOf(*jct, *c,
                                               static_cast<size_t>(j) < run.losses.Jcts.size()
                                                   ? &run.losses.Jcts[static_cast<size_t>(j)].JctLossCoefficients
                                                   : nullptr);
        if (const auto* hex = dynamic_cast<const CJctHeatExch*>(jct->SpecificJunctionType()))
            s.HeatExchanger = heatExchangerOf(model, *hex, ReferenceDensitiesOf(run.losses));
        if (static_cast<size_t>(j) < tables.JctBoundaryTempOrEnth.size() && setup.Is(SetupJctType::Branch))
            s.BoundaryTemperature = tables.JctBoundaryTempOrEnth[static_cast<size_t>(j)];
        // Junctions without a temperature of their own start at the mean of the known ones (set below).
    }
    double sum = 0.0;
    int32_t count = 0;
    for (size_t j = 1; j < d.Jcts.size(); ++j)
        if (d.Jcts[j].OutputTemperatureStag > 0.0) sum += d.Jcts[j].OutputTemperatureStag, ++count;
    const double mean = count > 0 ? sum / count : 530.0;
    for (size_t j = 1; j < d.Jcts.size(); ++j) {
        SolverJct& s = d.Jcts[j];
        if (s.OutputTemperatureStag <= 0.0) s.OutputTemperatureStag = mean;
        if (s.OutputTemperatureStatic <= 0.0) s.OutputTemperatureStatic = s.OutputTemperatureStag;
    }
}

// The fluid a supplying junction names; empty for the other types.
std::string fluidOf(const CJctCommon& jct) {
    const CJctType* type = jct.SpecificJunctionType();
    if (const auto* tank = dynamic_cast<const CJctTank*>(type)) return tank->Fluidname;
    if (const auto* pressure = dynamic_cast<const CJctPressureKnown*>(type)) return pressure->Fluidname;
    if (const auto* flow = dynamic_cast<const CJctFlowKnown*>(type)) return flow->Fluidname;
    if (const auto* branch = dynamic_cast<const CJctBranch*>(type)) return branch->Fluidname;
    return {};
}

// A boundary pressure or temperature with its value on the absolute scale, which must be above zero; a value
// that is unset or has no units of its kind (a temperature an outflow does not use) is left to the check list.
bool isSet(float value) { return value > COMMON::GetSentinelValue(0, true); }

CheckValue boundaryPressure(float value, const std::string& units) {
    CheckValue v{"pressure", value, units, std::nullopt};
    if (isSet(value) && Units::isPressureText(units)) v.Absolute = Units::ConvertPressure(value, units, "psia");
    return v;
}

CheckValue boundaryTemperature(float value, const std::string& units) {
    CheckValue v{"temperature", value, units, std::nullopt};
    if (isSet(value) && Units::isTemperatureText(units))
        v.Absolute = Units::ConvertTemperature(value, units, "deg. R");
    return v;
}

}  // namespace

FluidComponent SolverFluidComponent(const FluidComponentData& data) {
    FluidComponent c;
    c.MW = static_cast<float>(data.MolWeight);
    c.R = static_cast<float>(data.GasConstant);
    c.Tc = static_cast<float>(data.TcSolver);
    c.Pc = static_cast<float>(data.PcSolver);
    c.Tref = static_cast<float>(data.RefTemp);
    c.href = static_cast<float>(data.RefEnthalpy);
    if (data.TempUnitCode >= 1 && data.TempUnitCode <= 4) c.TemperatureUnitCode = data.TempUnitCode;
    c.SpecificHeat = polynomial(data.Cp, data.CpHighest);
    c.Viscosity = polynomial(data.Visc, data.ViscHighest);
    c.Conductivity = polynomial(data.Cond, data.CondHighest);
    c.EnthalpyTable = levels(data.EnthalpyTable);
    c.DensityTable = levels(data.DensityTable);
    return c;
}

FlowRunSettings FlowSettingsFrom(const SolutionControlRecord& control, const ProgramSolverSettings& program) {
    FlowRunSettings s;
    s.Method = control.Method;
    s.MachSize = control.MachSize;
    s.Segments = control.Segments;
    s.SegmentUnits = control.SegmentUnits;
    s.UseLumpedMethodToInitialize = control.UseLumpedMethodToInitialize;
    s.MaximumLocalIterations = control.MaximumLocalIterations;
    s.TempLimitUpper = control.TempLimitUpper;
    s.TempLimitLower = control.TempLimitLower;
    s.TempLimitUnits = control.TempLimitUnits;
    s.PresLimitUpper = control.PresLimitUpper;
    s.PresLimitLower = control.PresLimitLower;
    s.PresLimitUnits = control.PresLimitUnits;
    s.ConcentrationBalance = control.ConcentrationBalance;
    s.UseImprovedStagStaticMethod = program.UseImprovedStagStaticMethod;
    s.UseFilmReynolds = program.UseFilmReynolds;
    s.UseAlternateSmoothFriction = program.UseAlternateSmoothFriction;
    s.AutoDetectLocal = program.AutoDetectLocal;
    s.NusseltCorrelation = program.NusseltCorrelation;
    return s;
}

NetworkSolveSettings NetworkSettingsFrom(const SolutionControlRecord& control, const SolverTolerances& t) {
    NetworkSolveSettings s;
    s.MatrixMethod = control.MatrixMethod;
    s.PresTolType = control.PresTolType;
    s.FlowTolType = control.FlowTolType;
    s.EnthTolType = control.EnthTolType;
    s.ConsTolType = control.ConsTolType;
    s.PresAbsTol = solverTolerance(t.PresAbsTolSolver);
    s.PresRelTol = solverTolerance(t.PresRelTolSolver);
    s.FlowAbsTol = solverTolerance(t.FlowAbsTolSolver);
    s.FlowRelTol = solverTolerance(t.FlowRelTolSolver);
    s.EnthAbsTol = solverTolerance(t.EnthAbsTolSolver);
    s.EnthRelTol = solverTolerance(t.EnthRelTolSolver);
    s.ConsAbsTol = solverTolerance(t.ConsAbsTolSolver);
    s.ConsRelTol = solverTolerance(t.ConsRelTolSolver);
    s.Exhaustive = control.Exhaustive;
    s.RelaxationType = control.RelaxationType;
    s.FlowRelaxation = control.FlowRelaxation;
    s.PresRelaxation = control.PresRelaxation;
    s.ResistRelaxation = control.ResistRelaxation;
    s.KeepIterationHistory = control.KeepIterationHistory == 1;
    s.MaximumIterations = control.MaximumIterations;
    s.FlowBalance = control.FlowBalance;
    s.EnergyBalance = control.EnergyBalance;
    s.ConcentrationBalance = control.ConcentrationBalance;
    s.MaxLocalIterationRetries = control.MaxLocalIterationRetries;
    if (control.LocalIterationTolerance > 0.0f) s.LocalIterationTolerance = control.LocalIterationTolerance;
    s.AutoDetect = control.AutoDetect;
    s.AutoRelax = control.AutoRelax;
    s.SolverNonProgress = control.SolverNonProgress;
    s.SegmentLengthFeet = t.SegmentLengthFeet;
    s.Segments = control.Segments;
    s.NumInternalSectionsSimplied = control.NumInternalSectionsSimplied;
    s.IsothermalTempDefined = control.Method != 7 || t.IsothermalTempSolver > 0.0f;
    if (t.IsothermalTempSolver > 0.0f) s.IsothermalTempSolver = t.IsothermalTempSolver;
    return s;
}

ModelNetworkSolver& ModelNetworkSolver::Instance() {
    static ModelNetworkSolver solver;
    return solver;
}

RunSettings ModelNetworkSolver::ReadRunSettings(const Model& model) {
    RunSettings s;
    const FilesModelModuleState& files = model.Files();
    s.StartTime = files.TransientControl.StartTimeSeconds;
    s.TimeStep = files.TransientControl.TimeStepSeconds;
    s.NumberOfTimeSteps = files.TransientControl.LastStep();
    s.OutputFrequency = files.TransientControl.SavedStepFrequency();
    // The extended-time block's difference method switches the tank passes on; its iteration limit bounds them.
    s.TankIteration = files.TransientControl.DifferenceMethod != 0;
    s.MaxPassesPerStep = files.TransientControl.MaxIterations;
    s.OptimizationType = files.OptimizationControl.Level;
    s.NumObjectiveCostTypes = files.OptimizationControl.NumObjectiveCostTypes;
    s.OptimizationMethod = files.OptimizationControl.Method;
    s.GoalSeekUsed = files.VqkAccess == 1;
    s.OutputToPrinter = files.OutputControl.OutputToPrinter != 0;
    s.OutputToFile = files.OutputControl.OutputToFile != 0;
    s.KeepIterationHistory = files.SolutionControl.KeepIterationHistory;
    return s;
}

CheckJunction CheckJunctionFrom(const Model& source, const CJctCommon& jct, int16_t index) {
    CheckJunction j;
    j.Number = jct.Number();
    j.NumberAndName = std::to_string(jct.Number());
    j.JctType = jct.JctType;
    j.NumPipes = jct.NumberOfPipes();
    const CJctType* type = jct.SpecificJunctionType();
    if (type == nullptr) return j;
    j.JctHasEvents = type->JctHasEvents;
    j.TransientSpecialCondition = type->TransientSpecialCondition;
    if (const auto* block = dynamic_cast<const JctExtendedTimeBlock*>(type)) {
        // The checks count the events a transient waits for: none, one, or two (cyclic or one after the other).
        j.AbsoluteTime = block->AbsoluteTime <= TransientStart::StartTime      ? int16_t{0}
                         : block->AbsoluteTime == TransientStart::SingleEvent ? int16_t{1}
                                                                               : int16_t{2};
        for (size_t e = 0; e < 2; ++e) {
            j.Events[e].Parameter = block->Event[e].EventParameter;
            j.Events[e].FirstObject = block->Event[e].EventFirstObject;
            j.Events[e].SecondObject = block->Event[e].EventSecondObject;
        }
    }
    std::string message;
    if (const auto* tank = dynamic_cast<const CJctTank*>(type)) {
        j.BoundaryState = {boundaryPressure(tank->SurfacePressure, tank->SurfacePressureUnits),
                           boundaryTemperature(tank->Temperature, tank->TemperatureUnits)};
        j.Fluidname = tank->Fluidname;
        j.SteadyTransientConsistent = tank->SteadyTransientConsistent(jct, message);
        j.ConsistencyMessage = message;
    } else if (const auto* flow = dynamic_cast<const CJctFlowKnown*>(type)) {
        j.BoundaryState = {boundaryTemperature(flow->Temperature, flow->TemperatureUnits)};
        j.Fluidname = flow->Fluidname;
    } else if (const auto* pressure = dynamic_cast<const CJctPressureKnown*>(type)) {
        j.BoundaryState = {boundaryPressure(pressure->Pressure, pressure->PressureUnits),
                           boundaryTemperature(pressure->Temperature, pressure->TemperatureUnits)};
        j.Fluidname = pressure->Fluidname;
    } else if (const auto* compressor = dynamic_cast<const CJctCompressor*>(type)) {
        j.CurveFitValid = PUMPMod::CheckCompressorCurveFit(source, index, false);
        j.NumConfigurations = compressor->NumConfigs();
        if (const CCompressorConfiguration* config = compressor->CompConfig(compressor->CurrentConfig)) {
            j.ConfigurationSpeed = config->RPM;
            j.ImpellerDiameter = config->ImpellerDia;
            j.DiameterUnit = config->ImpellerDiaUnits;
        }
    }
    return j;
}

CheckPipe CheckPipeFrom(const CPipe& pipe) {
    CheckPipe c;
    c.Number = pipe.Number();
    c.NumberAndName = std::to_string(c.Number);
    c.Material = pipe.Material;
    c.Size = pipe.Size;
    c.Type = pipe.MaterialType;
    for (int16_t i = 1; i <= pipe.NumLengthSegments(); ++i)
        c.Dimensions.push_back({"length", pipe.LengthSegmentLength(i), pipe.LengthUnits()});
    if (pipe.Geometry() == static_cast<int16_t>(PipeGeometry::CylindricalPipe))
        c.Dimensions.push_back({"inner diameter", pipe.ID(), pipe.IDUnits()});
    // Only a pipe that names a library material is looked up; its size and type then must be there too.
    c.MaterialDefined = CommonStrings::IsStringDefined(pipe.Material);
    if (!c.MaterialDefined) return c;
    const int16_t material = CUSTOM::FindPipeMaterialByName(pipe.Material);
    c.MaterialFound = material > 0 && static_cast<size_t>(material) < PipesState().PipeMaterials.size();
    if (!c.MaterialFound) return c;
    const CPipeMaterial& library = PipesState().PipeMaterials[static_cast<size_t>(material)];
    const int16_t size = library.GetSizeIndex(pipe.Size);
    c.SizeFound = size > 0;
    c.TypeFound = c.SizeFound && library.PipeSize(size).GetTypeIndex(pipe.MaterialType) > 0;
    return c;
}

RunCheckModel ModelNetworkSolver::CheckData(const Model& source) {
    RunCheckModel model;
    const SystemPropertiesRecord& system = source.SystemProperties();
    model.FluidPropertyMode = system.FluidDatabaseSource;
    for (int32_t i = 1; i <= system.FluidCount(); ++i)
        if (const auto fluid = system.Fluid(i)) {
            CheckFluid f;
            f.Name = fluid->Fluidname;
            f.ReferenceTemperature = fluid->RefTemp;
            f.ReferenceEnthalpyUnitDefined = CommonStrings::IsStringDefined(fluid->RefEnthalpyUnits);
            model.Fluids.push_back(f);
        }
    const JunctionsModelModuleState& junctions = source.JunctionList();
    for (int16_t i = 1; i <= junctions.NumJcts && static_cast<size_t>(i) < junctions.Junctions.size(); ++i) {
        const CJctCommon* jct = modelJunction(source, i);
        if (!jct) continue;
        model.Junctions.push_back(CheckJunctionFrom(source, *jct, i));
    }
    const PipeListModuleState& pipes = source.PipeList();
    for (int16_t p = 1; p <= pipes.NumPipes && static_cast<size_t>(p) < pipes.Pipes.size(); ++p)
        model.Pipes.push_back(CheckPipeFrom(pipes.Pipes[static_cast<size_t>(p)]));
    // The window shows these when the model is read and the user may have typed the values since; a batch has
    // no one to do so, and the value put in their place is not the one the model asks for.
    if (FoundationState().BatchMode)
        for (const READMOD::UnreadableField& field : READMOD::UnreadableFields())
            model.UnreadableInput.push_back(field.Object + ", field " + std::to_string(field.Field) + ": \"" +
                                            field.Text + "\"");
    return model;
}

std::vector<std::string> ModelNetworkSolver::SettingsProblems(const Model& model) {
    std::vector<std::string> problems = SolutionControlProblems(model.Files().SolutionControl);
    // The extended-time control steers an extended-time run only.
    if (model.Files().AnalysisType == 0)
        for (std::string& line : TransientControlProblems(model.Files().TransientControl)) problems.push_back(std::move(line));
    auto add = [&problems](std::vector<std::string> lines) {
        for (std::string& line : lines) problems.push_back(std::move(line));
    };
    add(OptimizationControlProblems(model.Files().OptimizationControl));
    // Goal seek and control steers a run only in a model that uses it.
    if (model.Files().VqkAccess == 1) add(GoalSeekControlProblems(model.Files().VqkControl));
    add(OutputControlProblems(model.Files().OutputControl));
    return problems;
}

RunSetupParts SetupPartsOf(const ConnectionRun& run) {
    RunSetupParts parts = run.setup;
    parts.physics = PhysicsOf(run);
    return parts;
}

namespace {

// Once the run has its pipes' sections, the junctions' loss areas taken from pipes are those of its sections.
RunSetupParts sectionedParts(RunSetupParts parts, const ConnectionRun& run) {
    parts.sections = &run.flow.Sections;
    return parts;
}

}  // namespace

void TakeModelSettings(const ConnectionRun& run) {
    const Model model = ModelOf(run.net);
    run.flow.SystemProperties = model.SystemProperties();
    run.net.AnalysisType = model.Files().AnalysisType;
}

void RunModelConnection::SetGravitationalConstant() {
    SOLVMOD::SetGravitationalConstant(run_.setup);
    TakeModelSettings(run_);
}

void RunModelConnection::SetupInitialSolverData(int16_t kind, bool clearMessages) {
    // The first step of every run: the junction set-ups read the pipes' flows (a valve's inlet side), and a run
    // must not read an earlier run's or a restored archive's as its own.
    ClearModelPipeResults(ModelOf(run_.net));
    SOLVMOD::SetupInitialSolverData(run_.setup, kind, clearMessages);
}

int16_t RunModelConnection::SetupModel(bool showSummary) {
    // Nothing derived from an earlier run's solution may be read as this run's.
    ClearSolvedResults(run_);
    SolutionControlRecord& control = ModelOf(run_.net).Files().SolutionControl;
    // The set-up already works with this run's settings, even when it fails; it may change the record (the
    // concentration balance), so they are copied again once it is done.
    run_.flow.Settings = FlowSettingsFrom(control, program_);
    ModelConnectionRecord& record = run_.record;
    record.Input = RunSetupInputFromSystem(run_.setup, control);
    record.State = RunSetupState{};
    // A fresh conductivity table of the layers whose data come from a material or an insulation; a pipe with
    // general heat transfer but no conductivity units becomes adiabatic here, before the set-up reads it.
    PipesState().MatInsThermalProps.SetupObj(ModelOf(run_.net).PipeList());
    const int32_t status = SOLVMOD::SetupModel(run_.setup, ModelOf(run_.setup.net), true, showSummary, true, record.Input, control, TolerancePreferences{},
                                               record.Tolerances, record.State);
    run_.flow.SolverStatus = status;
    if (status != 0) return static_cast<int16_t>(status);
    LoadSolverPipesFromModel(run_);
    run_.flow.FluidComponentData.assign(1, FluidComponent{});
    for (const FluidComponentData& c : record.State.Components) run_.flow.FluidComponentData.push_back(SolverFluidComponent(c));
    run_.flow.Settings = FlowSettingsFrom(control, program_);
    SetSolverPropertyLimits(run_);
    run_.solve.Settings = NetworkSettingsFrom(control, record.Tolerances);
    run_.solve.CheckRelaxResistance = program_.CheckRelaxResistance;
    run_.solve.ResistanceTol = program_.ResistanceTol;
    return 0;
}

int16_t RunModelConnection::ShowSolutionControlValues() {
    SetupNetwork& n = run_.net;
    NetworkSolveData& d = run_.solve;
    FlowSolverData& f = run_.flow;
    const SolverTolerances keptTolerances = run_.record.Tolerances;
    const NetworkSolveSettings keptSettings = d.Settings;
    const FlowRunSettings keptFlow = f.Settings;
    const int32_t keptSavedMethod = d.SavedSolutionMethod;
    const int32_t runStatus = f.SolverStatus;
    const Model model = ModelOf(n);
    SolutionControlRecord& control = model.Files().SolutionControl;

    RunSetupState check;
    SOLVMOD::SetupSolverTolerances(control, TolerancePreferences{}, n, run_.record.Tolerances, check,
                                   run_.setup.physics);
    int16_t status = static_cast<int16_t>(check.SolverStatus);
    if (status == 0) {
        // The model's pipes take the set-up's sections, as at the start of the run.
        std::vector<CPipe>& pipes = model.PipeList().Pipes;
        for (int32_t p = 1; p <= n.NumPipes() && static_cast<size_t>(p) < pipes.size(); ++p)
            pipes[static_cast<size_t>(p)].NumCompSections = n.Pipe(p).NumCompSections;
        f.Settings = FlowSettingsFrom(control, program_);
        f.Settings.ConcentrationBalance = keptFlow.ConcentrationBalance;
        d.Settings = NetworkSettingsFrom(control, run_.record.Tolerances);
        d.Settings.ConcentrationBalance = keptSettings.ConcentrationBalance;
        // The sections are those of the method chosen, as at the start of the run.
        f.SolverStatus = 0;
        SOLVMOD::SetupSolverTolerances(run_);
        status = static_cast<int16_t>(f.SolverStatus);
        // A solve that paused in its lumped start goes on as method 6 and then marches with the method now chosen.
        if (status == 0 && keptSavedMethod >= 0) {
            if (f.Settings.UseLumpedMethodToInitialize && f.Settings.Method < 6) {
                d.SavedSolutionMethod = f.Settings.Method;
                f.Settings.Method = 6;
            } else {
                d.SavedSolutionMethod = -1;
            }
        }
    }
    if (status != 0) {
        run_.record.Tolerances = keptTolerances;
        d.Settings = keptSettings;
        f.Settings = keptFlow;
        d.SavedSolutionMethod = keptSavedMethod;
        if (keptSavedMethod >= 0) f.Settings.Method = static_cast<int16_t>(keptSavedMethod);
        f.SolverStatus = 0;
        SOLVMOD::SetupSolverTolerances(run_);
        f.Settings.Method = keptFlow.Method;
    }
    f.SolverStatus = runStatus;
    return status;
}

bool RunModelConnection::CheckReliefValvePaths() { return SOLVMOD::CheckReliefValvePaths(run_.net, run_.setup.physics); }

bool RunModelConnection::CheckUndefinedPressures(bool interactive) {
    bool shown = false;
    static const std::vector<std::string> noRows;
    const std::vector<std::string>& rows = run_.report != nullptr ? run_.report->ReferencePressureRows : noRows;
    const size_t rowsBefore = rows.size();
    if (SOLVMOD::CheckUndefinedPressures(run_.net, interactive, shown, false, false)) return true;
    if (FoundationState().BatchMode) {
        // The Reference Pressure Needed window waits for nobody in a batch: the reason, with the junctions and the
        // sides that lack a pressure, goes to the batch log, or the item would fail without a word.
        std::string text = GetSolverErrorText(code(RunStatusCode::NoReferencePressure));
        for (size_t i = rowsBefore; i < rows.size(); ++i) text += std::string(kLineBreak) + "  " + rows[i];
        COMMON::ShowMessage(text);
    }
    return false;
}

int16_t RunModelConnection::SetupTablesForRestoredResults() {
    const int16_t status = SetupModel(false);
    if (status != 0) return status;
    ResetNetworkSolveData(run_);
    copyJunctionStatesToSolver(run_);
    // The General section's checks compare the run's relaxation with its tolerances in solver units.
    SOLVMOD::SetupSolverTolerances(run_);
    return static_cast<int16_t>(run_.flow.SolverStatus);
}

int16_t RunModelConnection::InitializeModel(bool showMessages) {
    run_.flow.SolverStatus = 0;
    ResetNetworkSolveData(run_);
    // The set-up found the junctions that may change state after a solve; without this the solve never asks.
    run_.solve.SpecialStatesPossible = run_.tables.SpecialStatesPossible;
    copyJunctionStatesToSolver(run_);
    SOLVMOD::SetupSolverTolerances(run_);
    if (run_.flow.SolverStatus == 0) SOLVMOD::InitializeModel(run_, showMessages);
    // Before the first solve: discharge resistances at the initial state, the junctions' loss data from their
    // raw data sets, and every pipe's fittings loss times its loss design factor.
    if (run_.flow.SolverStatus == 0) ApplyPipeLossDesignFactors(run_, sectionedParts(SetupPartsOf(run_), run_));
    return static_cast<int16_t>(run_.flow.SolverStatus);
}

void RunModelConnection::SetupLegs() {
    SetupNetwork& n = run_.net;
    SetLegTypes(n);
    // Setting the leg types clears the flow groups.
    AssignLegFlowGroups(n);
    DropFixedFlowMatrixJunctions(n);
    std::vector<bool> supplies(static_cast<size_t>(n.NumJcts()) + 1, false);
    std::vector<std::string> fluidNames(static_cast<size_t>(n.NumJcts()) + 1);
    const Model model = ModelOf(n);
    for (int32_t j = 1; j <= n.NumJcts(); ++j) {
        const SetupJct& jct = n.Jct(j);
        supplies[static_cast<size_t>(j)] = jct.Is(SetupJctType::Tank) || jct.Is(SetupJctType::AssignedPressure) ||
                                           (jct.Is(SetupJctType::AssignedFlow) && jct.FlowJct > 0.0) ||
                                           (jct.Is(SetupJctType::Branch) && jct.FlowJct > 0.0);
        if (const CJctCommon* modelJct = modelJunction(model, j)) fluidNames[static_cast<size_t>(j)] = fluidOf(*modelJct);
    }
    const bool balance = CheckConcentrationBalance(n, model.Files().SolutionControl.ConcentrationBalance, supplies, fluidNames);
    run_.solve.Settings.ConcentrationBalance = balance;
    run_.flow.Settings.ConcentrationBalance = balance;
}

void RunModelConnection::RebuildLegs() {
    SetupNetwork& n = run_.net;
    legFlowsFromPipeFlows(n);
    // The pipes are marched with the losses of the model as it stands now.
    ApplyPipeLossDesignFactors(run_, sectionedParts(SetupPartsOf(run_), run_));
    // Every pipe of a flowing leg is marched alone at its leg's flow, so its results along its length are those
    // of the flows restored rather than of whatever the last attempt left in it.
    for (int32_t L = 1; L <= n.NumLegs(); ++L) {
        const CLegObject& leg = n.Leg(L);
        if (leg.FlowLeg == 0.0) continue;
        for (int32_t i = 1; i <= leg.NumPipes(); ++i) {
            const int16_t pipe = leg.PipeIndex(i);
            if (pipe < 1 || pipe > n.NumPipes() || static_cast<size_t>(pipe) >= run_.flow.Pipes.size()) continue;
            double endP0 = 0.0;
            bool choked = false;
            int32_t alone = -pipe;
            MarchLeg(run_, L, leg.FlowLeg, endP0, choked, alone, kMarchMachLimit);
        }
    }
    SOLVMOD::SetJctSolutionStatus(run_);
}

void RunModelConnection::SortObjectIndicesByNumber() { SOLVMOD::SortObjectIndicesByNumber(run_.net); }

void RunModelConnection::ClearRunData() {
    run_.solve.IterationHistoryIndex = 0;
    run_.solve.TotalIterations = run_.solve.TotalPressureIterations = 0;
    run_.solve.TotalEnergyIterations = run_.solve.TotalConcIterations = 0;
    run_.flow.SolverStatus = 0;
    // The records along the pipes are the cleared results' too: kept, the internal results and the profiles
    // along a path would show them for a network the change no longer matches.
    SOLVMOD::ClearPipeSectionRecords(run_.flow);
    if (SOLVMOD::RunOptimizer* optimizer = Link<SOLVMOD::RunOptimizer>::get()) optimizer->ClearOptimizerArrays();
}

void RunModelConnection::ResetValveStates(bool clearClosedBy) { SOLVMOD::ResetValveStates(run_.net, clearClosedBy); }

void RunModelConnection::ResetRelaxation() { SOLVMOD::ResetRelaxation(run_, false); }

void RunModelConnection::ResetChokeStatus() { SOLVMOD::ResetChokeStatus(run_); }

void RunModelConnection::ApplySetPressuresToJcts() { SOLVMOD::ApplySetPressuresToJcts(run_.net); }

int16_t RunModelConnection::SolveNetwork(int32_t mode, int16_t& quietFailure, std::string& text, int32_t /*timeStep*/,
                                         int16_t& specialState) {
    int32_t m = mode;
    // The special state checks are dated by the step the run's step updates say is being solved (a silent solve
    // after an extended-time run as well) and keep their lines in this run's record; a program without checks
    // installed makes none.
    NetworkSpecialStates checks(run_.driver);
    SOLVMOD::SolveNetwork(run_, m, quietFailure, text, SpecialStateStep(run_.net, run_.steps), &specialState,
                          Link<SpecialJunctionStates>::get() != nullptr ? &checks : nullptr);
    // The output of a solve that failed shows where it stopped, for finding the fault: its derived values are
    // those of that state. A converged run makes them when its results are handed back.
    if (run_.flow.SolverStatus != 0) ComputeSolvedResults(run_);
    return static_cast<int16_t>(run_.flow.SolverStatus);
}

bool RunModelConnection::HasChokedLeg() {
    for (int32_t l = 1; l <= run_.net.NumLegs(); ++l)
        if (run_.net.Leg(l).ChokeStatus == static_cast<int32_t>(LegChokeStatus::ChokeExceed)) return true;
    return false;
}

// The solve leaves every pipe's end states in the solver pipes; the model's copy is made when the results are
// handed back. The values derived from the solution are made here too, before the results file is written, so
// that the file, the output text and the Output window read the same numbers.
void RunModelConnection::ComputePipeEndStateArrays() {
    StoreSetupNetworkToModel(run_.net);
    // A pipe's solution status is the network's last word on it: the copy the solver pipe took when the run was
    // set up is stale once a special state (a relief valve that opened, a valve that closed) changed it.
    for (int32_t p = 1; p <= run_.net.NumPipes() && static_cast<size_t>(p) < run_.flow.Pipes.size(); ++p)
        run_.flow.Pipes[static_cast<size_t>(p)].SolutionStatus = run_.net.Pipe(p).SolutionStatus;
    ComputeSolvedResults(run_);
}

namespace {

// The solver reads a pipe's flow guess as a mass flow and a junction's as a pressure, so the guesses are
// written as those in the user's preferred units; without a preferred unit, in the solver's own.
// The flow and pressure kinds of the parameter preferences (mass flow and pressure without them), each with
// its preferred unit.
class PreferredUnitTransfer final : public TransferPreferences {
public:
    bool VolumetricFlowPreferred() override { return flowType() == kVolumetricFlow; }
    std::string PreferredFlowUnit() override {
        return VolumetricFlowPreferred() ? preferredOr(COMPDATA::GetPreferredFlowUnit(kVolumetricFlow), "ft3/sec")
                                         : preferredOr(COMPDATA::GetPreferredFlowUnit(kMassFlow), "lbm/sec");
    }
    bool HeadPreferred() override { return pressureType() == kHeadGuess; }
    int16_t PreferredPressureType() override { return pressureType(); }
    std::string PreferredPressureUnit() override {
        return preferredOr(COMPDATA::GetPreferredPressureUnit(pressureType(), false), "psia");
    }
    std::string PreferredTemperatureUnit() override {
        return preferredOr(TextBasics::trimmed(Units::ActiveParameterPreferences().PreferredUnits[Units::TemperatureUnits]),
                           "deg. R");
    }
    // The transfer hands a volumetric flow over in ft3/s (the mass flow already divided by the density).
    double FlowInUnit(double solverFlow, const std::string& unit) override {
        return VolumetricFlowPreferred() ? solverFlow * Units::GetVolumetricFlowFactorFromCubicFeetPerSec(unit)
                                         : solverFlow * Units::GetMassFlowFactorFromLbmPerSec(unit);
    }
    double PressureInUnit(double psia, const std::string& unit) override {
        return Units::ConvertPressure(static_cast<float>(psia), "psia", unit);
    }
    double TemperatureInUnit(double rankine, const std::string& unit) override {
        return Units::ConvertTemperature(static_cast<float>(rankine), "deg. R", unit);
    }
    // The fluids' ranges are not carried into the run's data: the solved temperature is already within them.
    double ClampTemperatureToPropertyRange(double rankine) override { return rankine; }

private:
    // The preference kinds: flow 0 volumetric, 1 mass; initial pressure 0 head, 1 pressure.
    static constexpr int16_t kVolumetricFlow = 0, kMassFlow = 1, kHeadGuess = 0, kPressureGuess = 1;
    static int16_t flowType() {
        const ParameterTypePreferences* types = Link<ParameterTypePreferences>::get();
        return types ? types->PreferredFlowRateType() : kMassFlow;
    }
    static int16_t pressureType() {
        const ParameterTypePreferences* types = Link<ParameterTypePreferences>::get();
        return types ? types->PreferredPressureType() : kPressureGuess;
    }
    static std::string preferredOr(const std::string& unit, const char* fallback) {
        return CommonStrings::IsStringDefined(unit) ? unit : fallback;
    }
};

// The model numbers a mass flow guess 1 and a volumetric one 2; the transfer numbers them 0 and 1.
constexpr int16_t kModelFlowTypeOffset = 1;

}  // namespace

void RunModelConnection::TransferResultsToInitialGuesses(int16_t flag) {
    // The run's network is made from the model in order: its object i is the model's object i.
    const SetupNetwork& n = run_.net;
    const Model model = ModelOf(n);
    std::vector<CPipe>& modelPipeList = model.PipeList().Pipes;
    const auto& modelJunctionList = model.JunctionList().Junctions;
    PreferredUnitTransfer preferences;
    const bool volumetric = preferences.VolumetricFlowPreferred();
    std::vector<TransferPipe> pipes;
    std::vector<CPipe*> modelPipes;
    for (int32_t i = 1; i <= n.NumPipes() && static_cast<size_t>(i) < modelPipeList.size(); ++i) {
        TransferPipe t;
        t.SolvedFlow = n.Pipe(i).OutputFlowPipe;
        constexpr int16_t kInlet = 1;
        if (volumetric) t.PipeEndDensity = SOLVMOD::GetPipeEndDensity(run_, i, kInlet, SOLVMOD::kNoFlowGiven);
        pipes.push_back(t);
        modelPipes.push_back(&modelPipeList[static_cast<size_t>(i)]);
    }
    std::vector<TransferJunction> junctions;
    std::vector<CJctCommon*> modelJunctions;
    for (int32_t i = 1; i <= n.NumJcts() && static_cast<size_t>(i) < modelJunctionList.size(); ++i) {
        CJctCommon* jct = modelJunctionList[static_cast<size_t>(i)].get();
        if (!jct) continue;
        TransferJunction t;
        t.InitialPressureType = jct->InitialPressureType;
        t.InitialPressureUnit = jct->InitialPressureUnits;
        t.InitialPressure = jct->InitialPressure;
        t.SolvedPressureStag = n.Jct(i).OutputPressureStag;
        t.SolvedTemperatureStag = static_cast<size_t>(i) < run_.solve.Jcts.size()
                                      ? run_.solve.Jcts[static_cast<size_t>(i)].OutputTemperatureStag
                                      : jct->OutputTemperatureStag;
        junctions.push_back(t);
        modelJunctions.push_back(jct);
    }
    if (!SOLVMOD::TransferResultsToInitialGuesses(pipes, junctions, flag, static_cast<int16_t>(model.Files().OptimizationControl.Level),
                                                  preferences))
        return;
    for (size_t i = 0; i < pipes.size(); ++i) {
        modelPipes[i]->InitialFlowType = static_cast<int16_t>(pipes[i].InitialFlowType + kModelFlowTypeOffset);
        modelPipes[i]->InitialFlowUnits = pipes[i].InitialFlowUnit;
        modelPipes[i]->InitialFlow = pipes[i].InitialFlow;
    }
    for (size_t i = 0; i < junctions.size(); ++i) {
        CJctCommon& jct = *modelJunctions[i];
        jct.InitialPressureType = junctions[i].InitialPressureType;
        jct.InitialPressureUnits = junctions[i].InitialPressureUnit;
        jct.InitialPressure = junctions[i].InitialPressure;
        jct.InitialTemperatureUnits = junctions[i].InitialTemperatureUnit;
        jct.InitialTemperature = junctions[i].InitialTemperature;
    }
}

void RunModelConnection::ReapplyJunctionData(int32_t junction) {
    SetupLossDataFromRawData(sectionedParts(run_.setup, run_), static_cast<int16_t>(junction), true, false);
}
namespace {

void keepSolvedValues(const NetworkRun& run, std::vector<ModelConnectionRecord::KeptJunction>& keptJunctions,
                      std::vector<ModelConnectionRecord::KeptPipe>& keptPipes) {
    SetupNetwork& n = run.net;
    keptJunctions.assign(static_cast<size_t>(n.NumJcts()) + 1, ModelConnectionRecord::KeptJunction{});
    for (int32_t j = 1; j <= n.NumJcts(); ++j) {
        keptJunctions[static_cast<size_t>(j)].PressureStag = n.Jct(j).OutputPressureStag;
        if (static_cast<size_t>(j) < run.solve.Jcts.size())
            keptJunctions[static_cast<size_t>(j)].State = run.solve.Jcts[static_cast<size_t>(j)];
    }
    keptPipes.assign(static_cast<size_t>(n.NumPipes()) + 1, ModelConnectionRecord::KeptPipe{});
    for (int32_t p = 1; p <= n.NumPipes(); ++p) {
        keptPipes[static_cast<size_t>(p)].Flow = n.Pipe(p).OutputFlowPipe;
        if (static_cast<size_t>(p) < run.flow.Pipes.size())
            keptPipes[static_cast<size_t>(p)].State = run.flow.Pipes[static_cast<size_t>(p)];
    }
}

void takeBackSolvedValues(const NetworkRun& run, const std::vector<ModelConnectionRecord::KeptJunction>& keptJunctions,
                          const std::vector<ModelConnectionRecord::KeptPipe>& keptPipes) {
    SetupNetwork& n = run.net;
    // Only the solved values come back: the trial's own input (design variables, geometry) stays.
    for (int32_t j = 1; j <= n.NumJcts() && static_cast<size_t>(j) < keptJunctions.size(); ++j) {
        const ModelConnectionRecord::KeptJunction& kept = keptJunctions[static_cast<size_t>(j)];
        n.Jct(j).OutputPressureStag = kept.PressureStag;
        if (static_cast<size_t>(j) >= run.solve.Jcts.size()) continue;
        SolverJct& s = run.solve.Jcts[static_cast<size_t>(j)];
        s.OutputTemperatureStag = kept.State.OutputTemperatureStag;
        s.OutputEnthalpyStag = kept.State.OutputEnthalpyStag;
        s.OutputPressureStatic = kept.State.OutputPressureStatic;
        s.OutputTemperatureStatic = kept.State.OutputTemperatureStatic;
        s.OutputConc = kept.State.OutputConc;
        s.OutputRg = kept.State.OutputRg;
    }
    for (int32_t p = 1; p <= n.NumPipes() && static_cast<size_t>(p) < keptPipes.size(); ++p) {
        const ModelConnectionRecord::KeptPipe& kept = keptPipes[static_cast<size_t>(p)];
        n.Pipe(p).OutputFlowPipe = kept.Flow;
        if (static_cast<size_t>(p) >= run.flow.Pipes.size()) continue;
        SolverPipe& s = run.flow.Pipes[static_cast<size_t>(p)];
        const SolverPipe& k = kept.State;
        s.OutputFlowPipe = k.OutputFlowPipe;
        s.OutputPressureStag = k.OutputPressureStag;
        s.OutputTemperatureStag = k.OutputTemperatureStag;
        s.OutputTemperatureStatic = k.OutputTemperatureStatic;
        s.OutputPressureStatic = k.OutputPressureStatic;
        s.OutputMachNumber = k.OutputMachNumber;
        s.OutputGamma = k.OutputGamma;
        s.OutputZ = k.OutputZ;
        s.OutputRg = k.OutputRg;
        s.OutputASonic = k.OutputASonic;
        s.OutputRhoStatic = k.OutputRhoStatic;
        s.OutputEnthalpyStag = k.OutputEnthalpyStag;
    }
    legFlowsFromPipeFlows(n);
}

}  // namespace

void RunModelConnection::SaveAllRecentOutput() {
    keepSolvedValues(run_, run_.record.KeptJunctions, run_.record.KeptPipes);
}

void RunModelConnection::RestoreAllRecentOutput() {
    takeBackSolvedValues(run_, run_.record.KeptJunctions, run_.record.KeptPipes);
}

void RunModelConnection::SaveTrialStart() {
    keepSolvedValues(run_, run_.record.StartJunctions, run_.record.StartPipes);
}

void RunModelConnection::RestoreTrialStart() {
    takeBackSolvedValues(run_, run_.record.StartJunctions, run_.record.StartPipes);
}

void RunModelConnection::AllocateIterationHistory() {
    run_.solve.IterationHistory.assign(kIterationHistorySize, IterationHistoryRecord{});
    run_.solve.IterationHistoryIndex = 0;
}

void RunModelConnection::EraseIterationHistory() {
    run_.solve.IterationHistory.clear();
    run_.solve.IterationHistoryIndex = 0;
}

void RunModelConnection::RestoreSolutionMethod() {
    if (run_.solve.SavedSolutionMethod >= 0) {
        run_.flow.Settings.Method = static_cast<int16_t>(run_.solve.SavedSolutionMethod);
        run_.solve.SavedSolutionMethod = -1;
    }
}

// The installed link keeps no run: each call hands the run it is given to the connection's work.
void ModelNetworkSolver::SetGravitationalConstant(const ConnectionRun& run) { on(run).SetGravitationalConstant(); }
void ModelNetworkSolver::SetupInitialSolverData(const ConnectionRun& run, int16_t kind, bool clearMessages) {
    on(run).SetupInitialSolverData(kind, clearMessages);
}
int16_t ModelNetworkSolver::SetupModel(const ConnectionRun& run, bool showSummary) { return on(run).SetupModel(showSummary); }
bool ModelNetworkSolver::CheckReliefValvePaths(const ConnectionRun& run, bool) { return on(run).CheckReliefValvePaths(); }
bool ModelNetworkSolver::CheckUndefinedPressures(const ConnectionRun& run, bool interactive) {
    return on(run).CheckUndefinedPressures(interactive);
}
int16_t ModelNetworkSolver::InitializeModel(const ConnectionRun& run, bool showMessages) { return on(run).InitializeModel(showMessages); }
void ModelNetworkSolver::SetupLegs(const ConnectionRun& run) { on(run).SetupLegs(); }
void ModelNetworkSolver::RebuildLegs(const ConnectionRun& run) { on(run).RebuildLegs(); }
void ModelNetworkSolver::SortObjectIndicesByNumber(const ConnectionRun& run) { on(run).SortObjectIndicesByNumber(); }
void ModelNetworkSolver::ClearRunData(const ConnectionRun& run) { on(run).ClearRunData(); }
void ModelNetworkSolver::ResetValveStates(const ConnectionRun& run, bool clearClosedBy) { on(run).ResetValveStates(clearClosedBy); }
void ModelNetworkSolver::ResetRelaxation(const ConnectionRun& run, bool) { on(run).ResetRelaxation(); }
void ModelNetworkSolver::ResetChokeStatus(const ConnectionRun& run) { on(run).ResetChokeStatus(); }
void ModelNetworkSolver::ApplySetPressuresToJcts(const ConnectionRun& run) { on(run).ApplySetPressuresToJcts(); }
int16_t ModelNetworkSolver::SolveNetwork(const ConnectionRun& run, int32_t mode, int16_t& quietFailure, std::string& text, int32_t timeStep,
                                         int16_t& specialState) {
    return on(run).SolveNetwork(mode, quietFailure, text, timeStep, specialState);
}
bool ModelNetworkSolver::HasChokedLeg(const ConnectionRun& run) { return on(run).HasChokedLeg(); }
void ModelNetworkSolver::ComputePipeEndStateArrays(const ConnectionRun& run) { on(run).ComputePipeEndStateArrays(); }
void ModelNetworkSolver::TransferResultsToInitialGuesses(const ConnectionRun& run, int16_t flag) {
    on(run).TransferResultsToInitialGuesses(flag);
}
void ModelNetworkSolver::ReapplyJunctionData(const ConnectionRun& run, int32_t junction, bool, bool) { on(run).ReapplyJunctionData(junction); }
void ModelNetworkSolver::SaveAllRecentOutput(const ConnectionRun& run) { on(run).SaveAllRecentOutput(); }
void ModelNetworkSolver::RestoreAllRecentOutput(const ConnectionRun& run) { on(run).RestoreAllRecentOutput(); }
void ModelNetworkSolver::SaveTrialStart(const ConnectionRun& run) { on(run).SaveTrialStart(); }
void ModelNetworkSolver::RestoreTrialStart(const ConnectionRun& run) { on(run).RestoreTrialStart(); }
void ModelNetworkSolver::AllocateIterationHistory(const ConnectionRun& run) { on(run).AllocateIterationHistory(); }
void ModelNetworkSolver::EraseIterationHistory(const ConnectionRun& run) { on(run).EraseIterationHistory(); }
void ModelNetworkSolver::RestoreSolutionMethod(const ConnectionRun& run) { on(run).RestoreSolutionMethod(); }
int16_t ModelNetworkSolver::ShowSolutionControlValues(const ConnectionRun& run) { return on(run).ShowSolutionControlValues(); }
int16_t ModelNetworkSolver::SetupTablesForRestoredResults(const ConnectionRun& run) { return on(run).SetupTablesForRestoredResults(); }

void ModelNetworkSolver::ExtendedModelCheck(const ConnectionRun& run) {
    UpdateModelStatusOfModel(run.net, true, false, true, ReferenceDensitiesOf(run.losses));
}

}  // namespace SOLVMOD
