/*
 * Picks the junctions whose state can change during a solve, lets the state check work on copies
 * of them, and writes the outcome back to the run's network. SpecialJctFrom builds each copy from
 * the network's record, the run's loss tables and, for a check valve, the model. While the check
 * runs, NetworkStateSolution answers its questions about pipes, legs, flows and pressures from the
 * run, using the copy's index to find the junction. CheckControlAndReliefValves ties these
 * together: collect, check, write back, then pass messages to the model. Its result is -1 when
 * nothing changed and 0 when something did.
 */
#include "solver/connect/SpecialStateConnection.h"

#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "foundation/AppGlobals.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionsState.h"
#include "model/valves/CJctCheckValve.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/network/JunctionComponents.h"
#include "solver/setup/CompressorControl.h"
#include "solver/setup/JunctionLossTables.h"
#include "units/UnitsConversion.h"
#include "solver/network/NetworkSolve.h"
#include "solver/setup/JunctionRoles.h"

#include <cstdlib>

namespace SOLVMOD {

namespace {

// The model's check valve of that number; null when the run's network was not made from the model.
const CJctCheckValve* modelCheckValve(const Model& model, int16_t number) {
    const auto& junctions = model.JunctionList().Junctions;
    // Slot 0 is passed over and later slots may be empty, hence the null test. The search goes by
    // junction number, not by position, and a junction of that number that is no check valve also
    // gives null through the cast.
    for (size_t i = 1; i < junctions.size(); ++i)
        if (junctions[i] && junctions[i]->Number() == number)
            return dynamic_cast<const CJctCheckValve*>(junctions[i]->SpecificJunctionType());
    return nullptr;
}

// The junctions with a state of their own: check, control and relief valves, and the curve compressors that
// take up pressure control once their setting is passed.
bool checked(const SetupJct& j) {
    if (j.Is(SetupJctType::CheckValve) || j.Is(SetupJctType::ControlValve) || j.Is(SetupJctType::ReliefValve)) return true;
    // A compressor needs both CompressorType 0 and a discharge or suction control flag; with
    // either missing it stays out of the check.
    return j.Is(SetupJctType::CompressorFan) && j.CompressorType == 0 &&
           (j.IsControlDischargePressure || j.IsControlSuctionPressure);
}

// Folds the two controlling states into one flag for the copy. The difference between them is lost
// there, which matters when the flag is written back.
bool compressorControlling(const SetupJct& j) {
    using S = PUMPMod::CompressorControlState;
    return j.ControlState == static_cast<int16_t>(S::ConditionalControlling) ||
           j.ControlState == static_cast<int16_t>(S::AlwaysControlling);
}

// The model's junction behind the network's, when the network was made from the model.
CJctCommon* modelJunctionAt(const Model& source, const SetupNetwork& net, int32_t index) {
    const auto& junctions = source.JunctionList().Junctions;
    // Positions count from 1, so index 0 is refused along with negative ones and those past the
    // end.
    if (index < 1 || static_cast<size_t>(index) >= junctions.size() || !junctions[static_cast<size_t>(index)]) return nullptr;
    CJctCommon* model = junctions[static_cast<size_t>(index)].get();
    // The same position is not proof enough of the same junction: the numbers must agree too, or
    // the caller gets null.
    return model->Number() == net.Jct(index).Number ? model : nullptr;
}

// The run's loss tables hold the junction when the run was set up from them.
bool lossDataFor(const FlowRun& run, int32_t index) {
    return index >= 1 && static_cast<size_t>(index) < run.losses.Jcts.size();
}

}  // namespace

// Takes a snapshot: later changes to the copy do not touch the network until
// CheckControlAndReliefValves writes them back. The index must be valid for the network, as it is
// used before any test.
SpecialJct SpecialJctFrom(const FlowRun& run, int32_t index) {
    const SetupJct& s = run.net.Jct(index);
    SpecialJct j;
    j.Index = index;
    j.JctType = s.JctType;
    // A junction still called by its type's name is named by its number alone.
    const bool ownName = !s.Name.empty() && !TextBasics::equalsIgnoringCase(s.Name, COMPDATA::GetJunctionTypeName(s.JctType));
    // Junction 12 named "North" becomes "12 North"; with an empty name, or one equal to its type's
    // name in any case, it becomes "12".
    j.NumberAndName = std::to_string(s.Number) + (ownName ? " " + s.Name : std::string());
    j.ModelStatus = s.ModelStatus;
    j.SpecialCondition = s.SpecialCondition;
    j.SpecialConditionSolver = s.SpecialConditionSolver;
    j.JctClosedBy = s.JctClosedBy;
    j.OutputPressureStag = s.OutputPressureStag;
    j.FlowJct = s.FlowJct;
    j.ValveType = s.ValveType;
    j.ValveState = s.State;
    j.AlwaysControl = s.AlwaysControl;
    j.PrSet = s.PrSet;
    j.TypeName = COMPDATA::GetJunctionTypeName(s.JctType);
    j.FailureActionInletSolver = s.FailureActionInletSolver;
    j.FailureActionOutletSolver = s.FailureActionOutletSolver;
    j.SolverFailureState = s.SolverFailureState;
    j.TransientExists = s.TransientExists;
    j.FlowControlSteady = s.FlowControlSteady;
    j.PressureControlSteady = s.PressureControlSteady;
    j.PressureControlSolver = s.PressureControlSolver;
    j.Stagnation = s.Stagnation;  // a static set point regains control at the pressure plus its dynamic part
    j.PrCrackDiff = s.PrCrackDiff;
    j.CrackPressureType = s.CrackPressureType;
    // An empty unit text leaves the copy's own default in place.
    if (!s.CrackPressureUnits.empty()) j.CrackPressureUnits = s.CrackPressureUnits;
    // Without loss data the exit pressure and the spray values keep the defaults of SpecialJct.
    if (lossDataFor(run, index)) {
        const SolverJunction& loss = run.losses.jct(index);
        j.JctExitPressure = loss.JctExitPressure;
        j.RSpray = loss.RSpray;
        j.MDotSpray = loss.MDotSpray;
    }
    if (s.Is(SetupJctType::CompressorFan)) {
        j.CompressorType = s.CompressorType;
        j.IsControlDischargePressure = s.IsControlDischargePressure;
        j.IsControlSuctionPressure = s.IsControlSuctionPressure;
        // Derived from ControlState, not copied; the check may switch it on, and the write-back
        // turns it into a control state again.
        j.IsCompressorControlling = compressorControlling(s);
        j.ControlIfExceeded = s.ControlIfExceeded;
        j.SubmergedPump = s.SubmergedPump;
    }
    if (s.Is(SetupJctType::CheckValve))
        if (const CJctCheckValve* valve = modelCheckValve(ModelOf(run.net), s.Number)) j.DeltaPressureSolver = valve->DeltaPressureSolver;
    return j;
}

// Slots count from 1 while the vector counts from 0: slot 2 reads Pipes[1]. The result is a signed
// pipe number, positive for a pipe that ends at the junction and negative for one that starts
// there; 0 means no such pipe. Callers must test for 0 and take the absolute value before
// indexing.
int16_t NetworkStateSolution::pipeAt(const SpecialJct& j, int pipeSlot) const {
    const SetupJct& s = net_.Jct(j.Index);
    if (pipeSlot < 1 || static_cast<size_t>(pipeSlot) > s.Pipes.size()) return 0;
    return s.Pipes[static_cast<size_t>(pipeSlot) - 1];
}

// This and the next two hand over the index alone, so they judge the network's record and do not
// see changes made to the copy.
bool NetworkStateSolution::IsControllingPRV(const SpecialJct& j) { return SOLVMOD::IsControllingPRV(net_, j.Index); }
bool NetworkStateSolution::IsControllingPSV(const SpecialJct& j) { return SOLVMOD::IsControllingPSV(net_, j.Index); }
bool NetworkStateSolution::IsControllingFCV(const SpecialJct& j) { return SOLVMOD::IsControllingFCV(net_, j.Index); }

// Slot 2 is taken as the outlet. A junction without a second pipe, or a pipe that belongs to no
// leg, counts as not closed.
bool NetworkStateSolution::OutletLegClosed(const SpecialJct& j) {
    const int16_t pipe = pipeAt(j, 2);
    if (pipe == 0) return false;
    const int32_t leg = net_.Pipe(static_cast<int16_t>(std::abs(pipe))).PipeInWhichLeg;
    return leg > 0 && net_.Leg(leg).LegType == code(LegTypeCode::Cls);
}

LossOfControl NetworkStateSolution::CheckControlValveLossOfControl(const SpecialJct& j) {
    LossOfControl test;
    // Without loss data the default result is returned and the control test is not run.
    if (!lossDataFor(run_, j.Index)) return test;
    test.Fails = SOLVMOD::CheckControlValveLossOfControl(run_, j.Index, test.Side, test.Reason, test.Shortfall);
    return test;
}

double NetworkStateSolution::PipeEndPressureStag(const SpecialJct& j, int pipeSlot, PipeEnd end) {
    const int16_t pipe = pipeAt(j, pipeSlot);
    // With no pipe in the slot, the pressure of the junction's copy stands in, including any
    // change the check has made to it.
    if (pipe == 0) return j.OutputPressureStag;
    const SolverPipe& p = run_.flow.Pipes[static_cast<size_t>(std::abs(pipe))];
    switch (end) {
    case PipeEnd::Upstream: return p.OutputPressureStag[1];
    case PipeEnd::Downstream: return p.OutputPressureStag[2];
    case PipeEnd::AtJunction: break;
    }
    // A pipe that ends at the junction (positive) touches it with its downstream end.
    return p.OutputPressureStag[pipe > 0 ? 2 : 1];
}

double NetworkStateSolution::PipeFlow(const SpecialJct& j, int pipeSlot) {
    const int16_t pipe = pipeAt(j, pipeSlot);
    return pipe == 0 ? 0.0 : net_.Pipe(static_cast<int16_t>(std::abs(pipe))).OutputFlowPipe;
}

double NetworkStateSolution::CheckValveLegFlow(const SpecialJct& j) {
    // Forward is from the valve's first pipe into it: a first pipe drawn away from the valve (negative) runs
    // against that direction.
    const int16_t pipe = pipeAt(j, 1);
    // With pipe 7 carrying 2.5, a stored 7 gives 2.5 and a stored -7 gives -2.5, so a negative
    // result means flow against the valve's forward direction.
    if (pipe == 0) return 0.0;
    const double flow = net_.Pipe(static_cast<int16_t>(std::abs(pipe))).OutputFlowPipe;
    return pipe > 0 ? flow : -flow;
}

// Gives 0 for a junction that lies in no leg.
int16_t NetworkStateSolution::JunctionLegType(const SpecialJct& j) {
    const int32_t leg = net_.Jct(j.Index).JctInWhichLeg;
    return leg > 0 ? static_cast<int16_t>(net_.Leg(leg).LegType) : 0;
}

double NetworkStateSolution::DynamicPressure(const SpecialJct& j, int pipeSlot) {
    const int16_t pipe = pipeAt(j, pipeSlot);
    // The loss tables are tested as well because the computation is made for this junction in the
    // run; 0 then means no dynamic part is added.
    if (pipe == 0 || !lossDataFor(run_, j.Index)) return 0.0;
    const auto index = static_cast<int16_t>(std::abs(pipe));
    return ComputePipeEndDynamicPressure(run_, j.Index, index, net_.Pipe(index).OutputFlowPipe, 0, 0);
}

double NetworkStateSolution::CompressorCurveRise(const SpecialJct& j) {
    // The curve's rise at the flow through the machine: the flow of its suction pipe, along the machine.
    const int16_t suction = pipeAt(j, 1);
    if (suction == 0) return 0.0;
    const double flow = net_.Pipe(static_cast<int16_t>(std::abs(suction))).OutputFlowPipe;
    // The sign is turned as in CheckValveLegFlow: a suction pipe drawn away from the machine
    // counts its flow as negative.
    return CompressorRiseAt(run_, j.Index, suction > 0 ? flow : -flow);
}

// With a control pressure of 100 and a dynamic pressure of 2.5, Stagnation 1 gives 102.5 and any
// other value gives 100.
double NetworkStateSolution::CompressorControlPressure(const SpecialJct& j, double dynamicPressure) {
    const SetupJct& s = net_.Jct(j.Index);
    // A static control pressure holds that much more stagnation pressure.
    return s.Stagnation == 1 ? s.CompressorControlPressure + dynamicPressure : s.CompressorControlPressure;
}

// Decides by the comma alone: "4" gives ClosedByOne, "4, 9" gives ClosedBySeveral, and an empty
// text also gives ClosedByOne.
int16_t NetworkStateSolution::ClosedByStatus(const std::string& closedBy) {
    // The names of the junctions that closed it, one or several.
    return closedBy.find(',') == std::string::npos ? code(ModelStatusCode::ClosedByOne)
                                                   : code(ModelStatusCode::ClosedBySeveral);
}

double NetworkStateSolution::ConvertFromPsid(double psid, const std::string& units) {
    const double factor = Units::GetPressureDifferenceFactorToPsid(units);
    // The factor is psid per unit, so the way back divides: 10 psid at a factor of 2 is 5. A
    // factor of zero or less leaves the value in psid, which also avoids dividing by zero.
    return factor > 0.0 ? psid / factor : psid;
}

double NetworkStateSolution::TransientValue(const SpecialJct& j, float t, double steadyValue) {
    // Only the step updates of an extended-time run hand over the junctions' time-dependent data.
    if (steps_ == nullptr) return steadyValue;
    // The first entry with the junction's index decides; a junction not in the list keeps its
    // steady value.
    for (StateJct& state : *steps_)
        if (state.Index == j.Index) return GetJunctionTransientValue(state.Data, t, steadyValue, false, stopTime_);
    return steadyValue;
}

void NetworkStateSolution::SetJctSolutionStatus() {
    SOLVMOD::SetJctSolutionStatus(run_);
}

// The step goes on as given: a negative one is not replaced by the step being solved, as it is in
// the overload that takes the step record.
int16_t NetworkSpecialStates::CheckControlAndReliefValves(const NetworkRun& run, int32_t mode, int32_t step) {
    return SOLVMOD::CheckControlAndReliefValves(run, mode, step, record_);
}

// AnalysisType 0 is the extended-time analysis; any other has no time step and gets -1.
int32_t SpecialStateStep(const SetupNetwork& net, const StepJunctionsRecord& steps) {
    return net.AnalysisType == 0 ? steps.StepBeingSolved : -1;
}

int16_t CheckControlAndReliefValves(const NetworkRun& run, const StepJunctionsRecord& steps, int32_t mode,
                                    int32_t index, RunDriverRecord& record) {
    // A negative index asks for the step being solved; zero or more is used as it stands.
    return CheckControlAndReliefValves(run, mode, index < 0 ? SpecialStateStep(run.net, steps) : index, record);
}

int16_t CheckControlAndReliefValves(const NetworkRun& parts, int32_t mode, int32_t index, RunDriverRecord& record) {
    SetupNetwork& net = parts.net;
    const Model source = ModelOf(net);
    std::vector<SpecialJct> jcts;
    for (int32_t i = 1; i <= net.NumJcts(); ++i)
        if (checked(net.Jct(i))) jcts.push_back(SpecialJctFrom(parts, i));
    // Nothing to check counts as unchanged, so the caller gets the same -1 as after a check that
    // altered nothing.
    if (jcts.empty()) return -1;
    NetworkStateSolution solution(parts);
    SpecialStateRun run{record};
    run.ExtendedTime = net.AnalysisType == 0;
    run.OptimizationType = static_cast<int16_t>(parts.solve.OptimizationType);
    if (run.ExtendedTime) {
        // The solve of a time step reviews at that step's time: its events are dated by it.
        run.StartTime = source.Files().TransientControl.StartTimeSeconds;
        run.TimeStep = source.Files().TransientControl.TimeStepSeconds;
    }
    // The check edits the copies in jcts. A field it changes reaches the network only if the loop
    // below writes it back, so a new result field needs a line there too.
    const bool unchanged = SOLVMOD::CheckControlAndReliefValves(jcts, mode, index, solution, run);
    for (const SpecialJct& j : jcts) {
        SetupJct& s = net.Jct(j.Index);
        s.ModelStatus = j.ModelStatus;
        s.State = j.ValveState;
        s.SpecialConditionSolver = j.SpecialConditionSolver;
        s.OutputPressureStag = j.OutputPressureStag;
        s.SolverFailureState = j.SolverFailureState;
        s.PressureControlSolver = j.PressureControlSolver;
        s.PrSet = j.PrSet;
        s.FlowJct = j.FlowJct;
        // Written only when control is newly taken up. Without the last test a compressor in
        // AlwaysControlling would be turned into ConditionalControlling, since the flag is true
        // for both.
        if (s.Is(SetupJctType::CompressorFan) && j.IsCompressorControlling && !compressorControlling(s))
            s.ControlState = static_cast<int16_t>(PUMPMod::CompressorControlState::ConditionalControlling);
        // Messages are kept only where the network's junction matches one in the model by position
        // and number.
        if (CJctCommon* model = modelJunctionAt(source, net, j.Index))
            for (const auto& [time, text] : j.Messages)
                model->AddTransientMessage(text, time, source.JunctionList().ModelTransientMessages);
    }
    return unchanged ? -1 : 0;
}

}  // namespace SOLVMOD
