#include "solver/connect/StepJunctionsConnection.h"

#include "files/SettingsRecords.h"
#include "foundation/AppGlobals.h"
#include "foundation/CRawDataSet.h"
#include "foundation/CommonStrings.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctExtendedTimeBlock.h"
#include "model/junctions/JunctionList.h"
#include "solver/connect/SpecialStateConnection.h"
#include "solver/network/NetworkSolve.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/LegTypes.h"
#include "solver/setup/ModelNetwork.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace SOLVMOD {

namespace {

const CJctCommon* modelJunction(int32_t index) {
    if (index < 1 || static_cast<size_t>(index) >= ::Junctions.size()) return nullptr;
    return ::Junctions[static_cast<size_t>(index)].get();
}

// A table's time in seconds; a time without a unit is taken as seconds already.
double seconds(float x, const std::string& unit) {
    if (!CommonStrings::IsStringDefined(unit)) return x;
    const double factor = Units::GetTimeFactorToSeconds(unit);
    return std::isfinite(factor) && factor > 0.0 ? x * factor : static_cast<double>(x);
}

// A pressure table in psia: the set's own unit when it names one, else the steady value's. Relative data are
// ratios of the steady value and stay as they are.
TransientTable pressureTable(const CRawDataSet& set, bool relative, const std::string& steadyUnit, bool repeat) {
    TransientTable t;
    t.RepeatTransient = repeat;
    const std::string unit = CommonStrings::IsStringDefined(set.YUnits(1)) ? set.YUnits(1) : steadyUnit;
    for (int32_t i = 1; i <= set.NumDataPoints(); ++i) {
        const float y = set.YValue(i, 1);
        if (y <= CRawDataSet::kPresentAbove) continue;
        double value = y;
        if (!relative) {
            if (!CommonStrings::IsStringDefined(unit)) continue;
            value = Units::ConvertPressure(y, unit, "psia");
            if (!std::isfinite(value)) continue;
        }
        t.X.push_back(seconds(set.XValue(i), set.XUnits));
        t.Y.push_back(value);
    }
    return t;
}

// The junction's first table, when it has points and its data start at a time rather than at an event.
void readTimeData(StateJct& j, const JctExtendedTimeBlock& block, const std::string& steadyUnit) {
    j.Data.PctDependentValues = block.PctDependentValues != 0;
    j.Data.AbsoluteTime = block.AbsoluteTime;
    const CRawDataSet* set = block.TransientData(0);
    if (set == nullptr || block.AbsoluteTime != TransientStart::StartTime) return;
    j.Data.TransientData[0] = pressureTable(*set, j.Data.PctDependentValues, steadyUnit, block.RepeatTransient(0) != 0);
    j.Data.TransientExists = !j.Data.TransientData[0].X.empty();
}

bool handled(const SetupJct& s) {
    return s.Is(SetupJctType::Tank) || s.Is(SetupJctType::AssignedPressure) || s.Is(SetupJctType::CheckValve);
}

}  // namespace

StateJct StateJctFrom(const SetupNetwork& net, int32_t index) {
    StateJct j;
    static_cast<SpecialJct&>(j) = SpecialJctFrom(net, index);
    const SetupJct& s = net.Jct(index);
    j.JctEqnNumber = s.JctEqnNumber;
    j.Data.Index = index;
    j.Data.NumberAndName = j.NumberAndName;
    j.Data.TransientSpecialCondition = s.SpecialCondition;
    const CJctCommon* model = modelJunction(index);
    const CJctType* type = model != nullptr && model->Number() == s.Number ? model->SpecificJunctionType() : nullptr;
    if (s.Is(SetupJctType::Tank)) {
        j.SurfacePressureSteady = j.SurfacePressureSolver = s.BoundaryPressure;
        if (const auto* tank = dynamic_cast<const CJctTank*>(type)) {
            j.TankType = tank->TankType;
            readTimeData(j, *tank, tank->SurfacePressureUnits);
        }
    } else if (s.Is(SetupJctType::AssignedPressure)) {
        j.PressureSteady = j.PressureSolver = s.BoundaryPressure;
        if (const auto* pressure = dynamic_cast<const CJctPressureKnown*>(type))
            readTimeData(j, *pressure, pressure->PressureUnits);
    }
    return j;
}

bool NetworkStateRefresh::HasVariableLeg(const StateJct& j) {
    for (int32_t signedLeg : net_.Jct(j.Index).LegsAtJctSigned) {
        const int32_t leg = std::abs(signedLeg);
        if (leg > 0 && leg <= net_.NumLegs() && net_.Leg(leg).LegType == 0) return true;
    }
    return false;
}

// Three-way valves are not handed to the update, so no position is ever set here.
void NetworkStateRefresh::SetSolverLossValue(StateJct&, double) {}

// The handed junctions' new values are written back to the network by the caller after the update.
void NetworkStateRefresh::TransientUpdate(StateJct&) {}

void NetworkStateRefresh::RebuildAfterStateChange() {
    UpdateModelStatus(true, false, true);
    SetJctSolutionStatus(net_);
    ApplySetPressuresToJcts(net_);
    SetLegTypes(net_);
    AssignLegFlowGroups(net_);
}

void NetworkStateRefresh::RefreshAfterDataChange(bool, bool setPressure) {
    SetJctSolutionStatus(net_);
    if (setPressure) ApplySetPressuresToJcts(net_);
    SetLegTypes(net_);
    AssignLegFlowGroups(net_);
}

NetworkStepJunctions& NetworkStepJunctions::Instance() {
    static NetworkStepJunctions steps;
    return steps;
}

// The network holds no control valve failure data (see SpecialStateConnection), so none fails its review.
int16_t NetworkStepJunctions::ReviewControlValveConditions(float) { return 0; }

void NetworkStepJunctions::SetupJunctionTransientData() {
    startTime_ = TransientControl.StartTimeSeconds;
    timeStep_ = TransientControl.TimeStepSeconds;
    stopTime_ = startTime_ + timeStep_ * static_cast<float>(std::max<int32_t>(TransientControl.TotalSteps, 0));
    jcts_.clear();
    numbers_.clear();
    const SetupNetwork& net = Network();
    for (int32_t i = 1; i <= net.NumJcts(); ++i)
        if (handled(net.Jct(i))) {
            jcts_.push_back(StateJctFrom(net, i));
            numbers_.push_back(net.Jct(i).Number);
        }
}

// Only tanks of fixed surface pressure are handed over: none varies with the flow it passes.
bool NetworkStepJunctions::HasVariableTanks() { return false; }
void NetworkStepJunctions::ClampTankPressures(int32_t) {}
bool NetworkStepJunctions::CheckTankConvergence() { return true; }
void NetworkStepJunctions::AccumulateTimeIntegrals() {}

// Data tied to events are not handed over (see readTimeData): there is never an event to test.
bool NetworkStepJunctions::EventTestsNeeded() { return false; }
void NetworkStepJunctions::CheckTransientEvents(float) {}

int16_t NetworkStepJunctions::UpdateSpecialJunctionStates(float time, int32_t step) {
    SetupNetwork& net = Network();
    // The network was rebuilt since the data were read (a new run): read them again.
    bool same = jcts_.size() == numbers_.size();
    for (size_t i = 0; same && i < jcts_.size(); ++i)
        same = jcts_[i].Index <= net.NumJcts() && net.Jct(jcts_[i].Index).Number == numbers_[i];
    if (!same) SetupJunctionTransientData();
    // The states the last solve left (a closed valve, the solved pressures) are what the checks start from.
    for (StateJct& j : jcts_) {
        const SetupJct& s = net.Jct(j.Index);
        j.ModelStatus = s.ModelStatus;
        j.ValveState = s.State;
        j.SpecialConditionSolver = s.SpecialConditionSolver;
        j.JctClosedBy = s.JctClosedBy;
        j.OutputPressureStag = s.OutputPressureStag;
        j.FlowJct = s.FlowJct;
    }
    NetworkStateSolution solution(net);
    NetworkStateRefresh refresh(net);
    SpecialStateRun run;
    run.ExtendedTime = true;
    run.OptimizationType = static_cast<int16_t>(NetSolve().OptimizationType);
    run.StartTime = startTime_;
    run.TimeStep = timeStep_;
    const int16_t status = SOLVMOD::UpdateSpecialJunctionStates(jcts_, time, step, 0, solution, refresh, run, stopTime_);
    for (const StateJct& j : jcts_) {
        SetupJct& s = net.Jct(j.Index);
        s.ModelStatus = j.ModelStatus;
        s.State = j.ValveState;
        s.SpecialConditionSolver = j.SpecialConditionSolver;
        if (s.Is(SetupJctType::Tank)) s.BoundaryPressure = s.OutputPressureStag = j.OutputPressureStag;
        else if (s.Is(SetupJctType::AssignedPressure)) s.BoundaryPressure = s.OutputPressureStag = j.PressureSolver;
    }
    return status;
}

}  // namespace SOLVMOD
