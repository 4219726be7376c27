/*
 * Copies the working model's pipes and junctions into the network that the set-up works on, and
 * copies the set-up's findings back into the same model. A load empties the network, takes the
 * pipes first, then the junctions, whose pipe signs are read from the pipes just loaded, and
 * converts boundary values to psia, lbm/s and ft3/s. Both sides count from 1 and stay lined up
 * index by index, and the store relies on this to find its objects. The network remembers the
 * model it came from, so a store or a status evaluation needs only the network.
 */
#include "solver/setup/ModelNetwork.h"

#include "foundation/CommonStrings.h"
#include "model/components/CJctHeatExch.h"
#include "model/components/CJctOrifice.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctValve.h"
#include "platform/HugePages.h"
#include "solver/setup/CompressorControl.h"
#include "solver/setup/LegConstruction.h"
#include "solver/setup/ModelStatus.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <memory>

namespace SOLVMOD {

namespace {

using T = SetupJctType;

// Decides which junctions get their state written back by the store. The load reads the state of
// every junction present, but only these four types have it returned to the model.
bool hasValveState(int16_t type) {
    return type == static_cast<int16_t>(T::Valve) || type == static_cast<int16_t>(T::ControlValve) ||
           type == static_cast<int16_t>(T::CheckValve) || type == static_cast<int16_t>(T::ReliefValve);
}

// ft·lbf per Btu: the pipes keep their gas constant in Btu/(lbm·°R), the view in ft·lbf/(lbm·°R).
constexpr double kFtLbfPerBtu = 778.169;

bool defined(const std::string& units) { return CommonStrings::IsStringDefined(units); }

// A pressure in psia, 0 when its unit is not given or the conversion gives no usable number.
double pressurePsia(float value, const std::string& units) {
    // The unit is tested before the conversion, so a value entered without one never reaches
    // ConvertPressure and counts as 0.
    if (!defined(units)) return 0.0;
    const double psia = Units::ConvertPressure(value, units, "psia");
    return std::isfinite(psia) ? psia : 0.0;
}

// A mass flow in lbm/s; an actual volume's mass is known only as the solve goes, so 0 before it.
double massFlowLbmPerSec(int16_t flowType, float value, const std::string& units,
                         const Units::ReferenceDensities& densities) {
    // The two cases without a usable factor leave before the multiplication. Otherwise the value
    // is scaled to lbm/s: 2 kg/sec becomes about 4.409. The densities are passed on for units
    // given as standard volumes.
    if (JctTypeRules::IsActualVolumeFlow(flowType, units) || !defined(units)) return 0.0;
    const double flow = static_cast<double>(value) * Units::GetMassFlowFactorToLbmPerSec(units, densities);
    return std::isfinite(flow) ? flow : 0.0;
}

// An actual volume in ft3/s.
double actualVolume(float value, const std::string& units) {
    // No test for a missing unit is made here: the callers ask first whether the flow is an actual
    // volume. A result that is not finite becomes 0.
    const double q = static_cast<double>(value) * Units::GetVolumetricFlowFactorToCubicFeetPerSec(units);
    return std::isfinite(q) ? q : 0.0;
}

// Copies the compressor's settings and ends by working out its control state. The special
// condition comes from the junction, because the type object handed in is not asked for it.
void loadCompressor(const CJctCompressor& c, int16_t specialCondition, SetupJct& s) {
    s.CompressorType = c.CompressorType();
    s.ControlType = c.ControlType();
    s.ControlIfExceeded = c.ControlIfExceeded();
    s.IsFixedFlowCompressor = c.IsFixedFlowCompressor();
    s.IsControlFlowCompressor = c.IsControlFlowCompressor();
    s.IsControlDischargePressure = c.IsControlDischargePressureCompressor();
    s.IsControlSuctionPressure = c.IsControlSuctionPressureCompressor();
    s.IntegralCheckValve = c.IntegralCheckValve;
    s.CompressorDesignFlowVol = c.CompressorDesignFlowVol(1);
    s.CompressorControlFlowVol = c.CompressorControlFlowVol();
    s.UserControlValue = c.ControlValue;
    s.UserDesignFlowHead = c.DesignFlowHead();
    // One unit field serves two entries. The design flow's unit wins for compressor type 2, the
    // control value's unit is taken only otherwise and for control type 2, and in the remaining
    // cases the field keeps its starting value.
    if (c.CompressorType() == 2) s.UserFlowUnits = c.DesignFlowHeadUnits();
    else if (c.ControlType() == 2) s.UserFlowUnits = c.ControlUnits;
    s.CompressorControlPressure = c.CompressorControlPressure(0.0f);
    s.CompressorControlHead = c.ControlHeadFeet();
    // Stagnation has a meaning here only for a controlled pressure, so for other compressors the
    // field is not touched.
    if (c.IsControlDischargePressureCompressor() || c.IsControlSuctionPressureCompressor())
        s.Stagnation = c.ControlPressureStagnation != 0 ? 1 : 0;
    s.SubmergedPump = c.SubmergedPump != 0;
    // The state is derived from all five settings together, so they must be filled before the
    // call. For example, discharge pressure control with ControlIfExceeded 1 and the controlling
    // flag left on gives ConditionalControlling.
    PUMPMod::CompressorControlSettings settings;
    settings.ControlType = c.ControlType();
    settings.SpecialCondition = specialCondition;
    settings.IsControlFlowCompressor = c.IsControlFlowCompressor();
    settings.ControlIfExceeded = c.ControlIfExceeded();
    settings.IsCompressorControlling = c.IsCompressorControlling();
    s.ControlState = PUMPMod::GetCompressorControlState(settings);
}

// The type-specific data the set-up reads, from the junction's own type object.
void loadJunctionType(const CJctCommon& jct, SetupJct& s, const Units::ReferenceDensities& densities) {
    const auto type = jct.SpecificJunctionTypeShared();
    // A junction without a type object keeps the starting values of all type-specific fields.
    if (!type) return;
    // The first cast that succeeds decides and the rest are skipped. A class derived from another
    // one in this chain would therefore have to be tested before its base.
    if (auto tank = std::dynamic_pointer_cast<CJctTank>(type)) {
        s.BoundaryPressure = pressurePsia(tank->SurfacePressure, tank->SurfacePressureUnits);
        s.BalanceEnergy = tank->BalanceEnergy;
    } else if (auto pressure = std::dynamic_pointer_cast<CJctPressureKnown>(type)) {
        s.BoundaryPressure = pressurePsia(pressure->Pressure, pressure->PressureUnits);
        s.BalanceEnergy = pressure->BalanceEnergy;
        s.Stagnation = pressure->Stagnation != 0 ? 1 : 0;
    } else if (auto flow = std::dynamic_pointer_cast<CJctFlowKnown>(type)) {
        s.FlowPosition = flow->PositionCode;
        s.UserFlowValue = flow->FlowValue;
        s.UserFlowUnits = flow->FlowUnits;
        s.BoundaryFlowUnitsDefined = defined(flow->FlowUnits);
        // The mass flow stays unsigned by direction: an outflow of 2 kg/sec is stored as +4.409
        // lbm/s, and FlowPosition tells which way it goes.
        s.BoundaryFlow = massFlowLbmPerSec(flow->FlowType, flow->FlowValue, flow->FlowUnits, densities);
        // For an actual volume the mass flow above came out as 0, so the flow is carried as ft3/s
        // instead. Here the direction is in the sign: 5 ft3/s flowing out is stored as -5.
        if (JctTypeRules::IsActualVolumeFlow(flow->FlowType, flow->FlowUnits)) {
            s.VolumetricFlow = actualVolume(flow->FlowValue, flow->FlowUnits);
            if (flow->PositionCode == FlowKnownPosition::Outflow) s.VolumetricFlow = -s.VolumetricFlow;
        }
    } else if (auto branch = std::dynamic_pointer_cast<CJctBranch>(type)) {
        s.IsThereBoundaryFlow = branch->IsThereBoundaryFlow();
        s.BoundaryFlowUnitsDefined = defined(branch->BoundaryFlowUnits);
        s.BoundaryFlow =
            massFlowLbmPerSec(branch->BoundaryFlowType, branch->BoundaryFlowValue, branch->BoundaryFlowUnits, densities);
        if (JctTypeRules::IsActualVolumeFlow(branch->BoundaryFlowType, branch->BoundaryFlowUnits)) {
            // The flow's mass is known only as the solve goes: its direction marks it until then.
            s.VolumetricFlow = actualVolume(branch->BoundaryFlowValue, branch->BoundaryFlowUnits);
            // Until the mass is known this field holds ft3/s, not lbm/s, so only its sign can be
            // relied on: an entry of 3 ft3/s puts 3 in both fields.
            s.BoundaryFlow = s.VolumetricFlow;
        } else if (branch->BoundaryFlowType == 1) {
            s.UserFlowValue = branch->BoundaryFlowValue;
            s.UserFlowUnits = branch->BoundaryFlowUnits;
        }
    } else if (auto relief = std::dynamic_pointer_cast<CJctReliefValve>(type)) {
        s.ValveType = relief->ValveType;
        s.PrCrackDiff = relief->PrCrackDiff;
        s.CrackPressureType = relief->CrackPressureType;
        s.CrackPressureUnits = relief->CrackPressureUnits;
    } else if (auto control = std::dynamic_pointer_cast<CJctControlValve>(type)) {
        s.ValveType = control->ValveType;
        s.AlwaysControl = control->AlwaysControl;
        s.FailureActionInletSolver = control->FailureActionInletSolver;
        s.FailureActionOutletSolver = control->FailureActionOutletSolver;
        s.SolverFailureState = control->SolverFailureState;
        // The transient may be recorded on the valve or on the junction; either one is enough.
        s.TransientExists = control->TransientExists || jct.TransientExists;
        s.PressureControlSteady = control->PressureControlSteady;
        s.PressureControlSolver = control->PressureControlSolver;
        s.FlowControlSteady = control->FlowControlSteady;
        s.PrSet = control->PrSet;
        // Only the two pressure-holding kinds take the stagnation setting; for other kinds the
        // field keeps its starting value.
        if (control->ValveType == ControlValveKind::PRV || control->ValveType == ControlValveKind::PSV)
            s.Stagnation = control->Stagnation != 0 ? 1 : 0;
        s.UserControlValue = control->ControlValue;
        s.UserFlowUnits = control->ControlUnits;
        // UserControlValue keeps the number as entered, while this adds the same value in ft3/s
        // for a valve that holds an actual volume.
        if (control->HoldsActualVolume()) s.VolumetricFlow = actualVolume(control->ControlValue, control->ControlUnits);
    } else if (auto valve = std::dynamic_pointer_cast<CJctValve>(type)) {
        s.ExitType = valve->ExitType;
    } else if (auto orifice = std::dynamic_pointer_cast<CJctOrifice>(type)) {
        // The orifice keeps a number where the valve keeps a flag: 0 becomes false, anything else
        // true.
        s.ExitType = orifice->ExitType() != 0;
    } else if (auto compressor = std::dynamic_pointer_cast<CJctCompressor>(type)) {
        loadCompressor(*compressor, jct.SpecialCondition(), s);
    } else if (auto hex = std::dynamic_pointer_cast<CJctHeatExch>(type)) {
        s.HeatExchangerType = hex->HexType;
    }
}

// The pipe's heat-transfer settings and the inlet state of its last solution, where it has one.
void loadPipeThermal(const CPipe& pipe, SetupPipe& s) {
    s.HeatTransferModel = pipe.HeatTransferModel;
    s.InternalConvectionApplied = pipe.HTResistance(1).Applied;
    // An ambient temperature of 0 or below on the absolute scale counts as not given, and the
    // network's starting value stays.
    if (pipe.AmbientTemperatureDegR() > 0.0f) s.AmbientTemperatureDegR = pipe.AmbientTemperatureDegR();
    // Each output is taken on its own merits: NaN, infinity, zero and negative values are refused
    // and the starting value remains. A pipe never solved thus keeps an inlet gamma of 1.4.
    auto positive = [](double v) { return std::isfinite(v) && v > 0.0; };
    if (positive(pipe.OutputPressureStag(1))) s.InletPressureStag = pipe.OutputPressureStag(1);
    if (positive(pipe.OutputTemperatureStag(1))) s.InletTemperatureStag = pipe.OutputTemperatureStag(1);
    if (positive(pipe.OutputGamma(1))) s.InletGamma = pipe.OutputGamma(1);
    if (positive(pipe.OutputZ(1))) s.InletZ = pipe.OutputZ(1);
    // With kFtLbfPerBtu, 0.0686 Btu/(lbm·°R) becomes about 53.38 ft·lbf/(lbm·°R).
    if (positive(pipe.OutputRg(1))) s.InletRg = kFtLbfPerBtu * pipe.OutputRg(1);
    s.Selected = pipe.Selected;
}

}  // namespace

void LoadSetupNetworkFromModel(SetupNetwork& net, const Model& model, const Units::ReferenceDensities& densities) {
    // A setting of the run, the run's report, and the lists and mixture a network built by hand was pointed at: who
    // set the run up chose them.
    const int16_t analysisType = net.AnalysisType;
    RunReportRecord* const report = net.Report;
    ResultsModelModuleState* const outputs = net.ScenarioOutputs;
    ChemLib::MixtureModuleState* const mixture = net.Mixture;
    // Drops everything the network held, including legs and statuses not yet stored. Only the four
    // values saved above survive, so a further setting that must outlast a load has to be saved
    // and put back in the same way.
    net = SetupNetwork{};
    net.AnalysisType = analysisType;
    net.Report = report;
    net.ScenarioOutputs = outputs;
    net.Mixture = mixture;
    // Recorded here so that ModelOf can later find the model to store into.
    net.Source = model;
    const PipeListModuleState& pipes = model.PipeList();
    const JunctionsModelModuleState& junctions = model.JunctionList();
    // Grown once to the model's size, not by doubling: at tens of thousands of objects each doubling's fresh
    // memory is the cost, faulted in huge pages where the system gives them.
    net.Pipes.reserve(static_cast<size_t>(std::max<int16_t>(pipes.NumPipes, 0)) + 1);
    // Negative counts are raised to 0 before the cast, since -1 as a size_t would ask for an
    // enormous block.
    net.Jcts.reserve(static_cast<size_t>(std::max<int16_t>(junctions.NumJcts, 0)) + 1);
    // Has to stand between the reserve, which fixes the address and size of the block, and the
    // first push_back, which starts to use the memory.
    platform::AdviseHugePages(net.Pipes.data(), net.Pipes.capacity() * sizeof(SetupPipe));
    platform::AdviseHugePages(net.Jcts.data(), net.Jcts.capacity() * sizeof(SetupJct));
    // Entry 0 of the model's array is not a pipe and is passed over. The loop stops at the smaller
    // of the count and the array: a count of 5 with an array of 3 entries loads pipes 1 and 2.
    for (int16_t p = 1; p <= pipes.NumPipes && static_cast<size_t>(p) < pipes.Pipes.size(); ++p) {
        const CPipe& pipe = pipes.Pipes[static_cast<size_t>(p)];
        SetupPipe s;
        s.Number = pipe.Number();
        s.UpstreamJctIndex = pipe.UpstreamJctIndex;
        s.DownstreamJctIndex = pipe.DownstreamJctIndex;
        s.SpecialConditionSolver = pipe.SpecialConditionSolver;
        s.ModelStatus = pipe.ModelStatus;
        s.SolutionStatus = pipe.SolutionStatus;
        s.PipeClosedBy = pipe.PipeClosedBy;
        s.LengthTotalFeet = pipe.LengthTotalFeet();
        s.Area = pipe.Area(3);
        loadPipeThermal(pipe, s);
        net.Pipes.push_back(std::move(s));
    }
    // Must follow the pipe loop, because the signs below are read from the loaded pipes.
    for (int16_t i = 1; i <= junctions.NumJcts && static_cast<size_t>(i) < junctions.Junctions.size(); ++i) {
        const auto& jct = junctions.Junctions[static_cast<size_t>(i)];
        SetupJct s;
        // An empty place still adds a default junction at the end of the loop. Skipping it would
        // shift every later index and break the match with the model.
        if (jct) {
            s.Number = jct->Number();
            s.Name = jct->Name();
            s.JctType = jct->JctType;
            // In the line J1 -P1-> J2 -P2-> J3, junction 2 gets {1, -2}: pipe 1 ends there and
            // pipe 2 starts there.
            for (int16_t k = 1; k <= jct->NumberOfPipes(); ++k) {
                const int16_t p = jct->PipeIndex(k);
                // A connection whose pipe was not loaded is left out, which also keeps the lookup
                // below within range.
                if (p <= 0 || p > net.NumPipes()) continue;
                // The sign follows the pipe's own ends: + when the pipe ends here.
                s.Pipes.push_back(net.Pipe(p).DownstreamJctIndex == i ? p : static_cast<int16_t>(-p));
            }
            s.SpecialCondition = jct->SpecialCondition();
            s.SpecialConditionSolver = jct->SpecialConditionSolver;
            s.ModelStatus = jct->ModelStatus;
            s.SolutionStatus = jct->SolutionStatus;
            s.JctClosedBy = jct->JctClosedBy;
            s.State = jct->GetJctState();
            s.FlowJct = jct->FlowJct;
            s.Selected = jct->Selected;
            loadJunctionType(*jct, s, densities);
        }
        net.Jcts.push_back(std::move(s));
    }
}

// Writes back only what the set-up decides: statuses, what closed an object, legs, positions,
// equation numbers, sections, valve states and the compressor's controlling flag. Boundary values
// and units in the network are not returned. A network without a source is refused by ModelOf
// before anything is written.
void StoreSetupNetworkToModel(const SetupNetwork& net) {
    const Model model = ModelOf(net);
    PipeListModuleState& pipes = model.PipeList();
    const JunctionsModelModuleState& junctions = model.JunctionList();
    for (int32_t p = 1; p <= net.NumPipes() && static_cast<size_t>(p) < pipes.Pipes.size(); ++p) {
        CPipe& pipe = pipes.Pipes[static_cast<size_t>(p)];
        const SetupPipe& s = net.Pipe(p);
        pipe.ModelStatus = s.ModelStatus;
        pipe.SolutionStatus = s.SolutionStatus;
        pipe.PipeClosedBy = s.PipeClosedBy;
        pipe.PipeInWhichLeg = static_cast<int16_t>(s.PipeInWhichLeg);
        pipe.LegPositionIndex = static_cast<int16_t>(s.LegPositionIndex);
        pipe.NumCompSections = s.NumCompSections;
    }
    for (int32_t i = 1; i <= net.NumJcts() && static_cast<size_t>(i) < junctions.Junctions.size(); ++i) {
        const auto& jct = junctions.Junctions[static_cast<size_t>(i)];
        if (!jct) continue;
        const SetupJct& s = net.Jct(i);
        jct->ModelStatus = s.ModelStatus;
        jct->SolutionStatus = s.SolutionStatus;
        jct->JctClosedBy = s.JctClosedBy;
        jct->JctEqnNumber = static_cast<int16_t>(s.JctEqnNumber);
        // This call goes before the loop, and the legs then follow one by one with their signs
        // kept, for example 1 and -2 at a valve between two legs.
        jct->AddLegToJct(0, true);
        for (int32_t leg : s.LegsAtJctSigned) jct->AddLegToJct(static_cast<int16_t>(leg), false);
        jct->NumClosedLegsAtJct = static_cast<int16_t>(s.NumClosedLegsAtJct);
        jct->JctInWhichLeg = static_cast<int16_t>(s.JctInWhichLeg);
        jct->LegPositionIndex = static_cast<int16_t>(s.LegPositionIndex);
        if (hasValveState(s.JctType)) jct->PutJctState(s.State);
        // The flag is written only for a pressure control that acts when exceeded.
        // ConditionalControlling sets it and ConditionalWaiting clears it; an always controlling
        // compressor keeps the flag it had.
        if (auto compressor = std::dynamic_pointer_cast<CJctCompressor>(jct->SpecificJunctionTypeShared());
            compressor && s.ControlIfExceeded > 0 && (s.IsControlDischargePressure || s.IsControlSuctionPressure))
            compressor->IsCompressorControlling(
                s.ControlState == static_cast<int16_t>(PUMPMod::CompressorControlState::ConditionalControlling));
    }
}

// Finds the pipes' end junctions again from their labels, needed when stored indexes no longer
// match the junction list. Modes 0 and 2 do the same work here.
void SetConnectionData(const Model& model, int16_t mode, int16_t index) {
    if (mode == 1) return;  // the junctions keep their own connection lists
    PipeListModuleState& pipes = model.PipeList();
    // Index 0 spans 1 to NumPipes, while index 3 gives the range 3 to 3. A negative index or one
    // past the array changes nothing, because the loop condition fails at once.
    const int16_t first = index == 0 ? 1 : index, last = index == 0 ? pipes.NumPipes : index;
    for (int16_t p = first; p <= last && p >= 1 && static_cast<size_t>(p) < pipes.Pipes.size(); ++p) {
        CPipe& pipe = pipes.Pipes[static_cast<size_t>(p)];
        pipe.UpstreamJctIndex = WORKMOD::JctIndexByNumberIn(model.JunctionList(), pipe.UpstreamJctLabel);
        pipe.DownstreamJctIndex = WORKMOD::JctIndexByNumberIn(model.JunctionList(), pipe.DownstreamJctLabel);
    }
}

// Touches only BoundaryFlow, and only where the unit is a standard volume, so everything else the
// set-up has worked out in the network stays. The network must still match the model index by
// index.
void WeighStandardVolumeBoundaryFlows(SetupNetwork& net, const Model& model, const Units::ReferenceDensities& densities) {
    const JunctionsModelModuleState& junctions = model.JunctionList();
    for (int32_t i = 1; i <= net.NumJcts() && static_cast<size_t>(i) < junctions.Junctions.size(); ++i) {
        const auto& jct = junctions.Junctions[static_cast<size_t>(i)];
        // A missing junction or type object gives a null pointer; both casts then fail and the
        // junction is passed over.
        const auto type = jct ? jct->SpecificJunctionTypeShared() : nullptr;
        if (auto flow = std::dynamic_pointer_cast<CJctFlowKnown>(type); flow && Units::IsStandardFlowUnit(flow->FlowUnits))
            net.Jct(i).BoundaryFlow = massFlowLbmPerSec(flow->FlowType, flow->FlowValue, flow->FlowUnits, densities);
        else if (auto branch = std::dynamic_pointer_cast<CJctBranch>(type);
                 branch && Units::IsStandardFlowUnit(branch->BoundaryFlowUnits))
            net.Jct(i).BoundaryFlow =
                massFlowLbmPerSec(branch->BoundaryFlowType, branch->BoundaryFlowValue, branch->BoundaryFlowUnits, densities);
    }
}

// Loads, evaluates and stores in that order. The load reads the model afresh, so changes made only
// in the network are lost unless they were stored before. Without a source, ModelOf throws before
// the network is emptied.
void UpdateModelStatusOfModel(SetupNetwork& net, bool respectClosed, bool showProgress, bool rebuildLegs,
                              const Units::ReferenceDensities& densities) {
    LoadSetupNetworkFromModel(net, ModelOf(net), densities);
    UpdateModelStatus(net, respectClosed, showProgress, rebuildLegs);
    StoreSetupNetworkToModel(net);
}

}  // namespace SOLVMOD
