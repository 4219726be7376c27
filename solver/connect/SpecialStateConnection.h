// The special junction state checks after a converged network solve, over the run's network: its check, control
// and relief valves and its curve compressors with conditional pressure control handed to the run layer's
// checks and their new states written back, so the solve re-runs with the states that changed.
#pragma once

#include "solver/network/NetworkSolveData.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/SpecialStates.h"
#include "solver/run/StateUpdates.h"

#include <vector>

namespace SOLVMOD {

// The checks' plain view of a network junction of the run; the network's own fields are copied as they are, the
// spray and exit values from the run's loss tables.
SpecialJct SpecialJctFrom(const FlowRun& run, int32_t index);

// What the checks read of the solved network.
class NetworkStateSolution final : public SpecialStateSolution {
public:
    explicit NetworkStateSolution(const NetworkRun& run) : run_(run), net_(run.net) {}
    // Between the steps of an extended-time run: the junctions' time-dependent data give the set values.
    NetworkStateSolution(const NetworkRun& run, std::vector<StateJct>& steps, float stopTime)
        : run_(run), net_(run.net), steps_(&steps), stopTime_(stopTime) {}

    bool IsControllingPRV(const SpecialJct& j) override;
    bool IsControllingPSV(const SpecialJct& j) override;
    bool IsControllingFCV(const SpecialJct& j) override;
    bool OutletLegClosed(const SpecialJct& j) override;
    LossOfControl CheckControlValveLossOfControl(const SpecialJct& j) override;
    double PipeEndPressureStag(const SpecialJct& j, int pipeSlot, PipeEnd end) override;
    double PipeFlow(const SpecialJct& j, int pipeSlot) override;
    double CheckValveLegFlow(const SpecialJct& j) override;
    int16_t JunctionLegType(const SpecialJct& j) override;
    double DynamicPressure(const SpecialJct& j, int pipeSlot) override;
    double CompressorCurveRise(const SpecialJct& j) override;
    double CompressorControlPressure(const SpecialJct& j, double dynamicPressure) override;
    int16_t ClosedByStatus(const std::string& closedBy) override;
    double ConvertFromPsid(double psid, const std::string& units) override;
    double TransientValue(const SpecialJct& j, float t, double steadyValue) override;
    void SetJctSolutionStatus() override;

private:
    // The network's pipe index at the junction's slot (1 or 2), signed as the junction holds it; 0 none.
    int16_t pipeAt(const SpecialJct& j, int pipeSlot) const;
    NetworkRun run_;
    SetupNetwork& net_;
    std::vector<StateJct>* steps_ = nullptr;
    float stopTime_ = 0.0f;
};

// The checks of one run, whose lines of the changes go into that run's driver record.
class NetworkSpecialStates final : public SpecialJunctionStates {
public:
    explicit NetworkSpecialStates(RunDriverRecord& record) : record_(record) {}
    // -1 when no state changed, 0 when one did (its new state is in the run's network).
    int16_t CheckControlAndReliefValves(const NetworkRun& run, int32_t mode, int32_t step) override;

private:
    RunDriverRecord& record_;
};

// Installed at start-up as Link<SpecialJunctionStates>, it says that the program checks the special states: each
// run's solve then checks with a NetworkSpecialStates bound to its own record. It is itself asked of no run, so it
// changes nothing: no solve's lines can land in the record of a run other than its own.
class ProgramSpecialStates final : public SpecialJunctionStates {
public:
    int16_t CheckControlAndReliefValves(const NetworkRun&, int32_t, int32_t) override { return -1; }
};

// The checks over the run's network, as NetworkSpecialStates, dated by the step handed; the lines of the
// changes go into the record handed.
int16_t CheckControlAndReliefValves(const NetworkRun& run, int32_t mode, int32_t step, RunDriverRecord& record);
// The same, an index below 0 taking the step being solved from the run's extended-time record.
int16_t CheckControlAndReliefValves(const NetworkRun& run, const StepJunctionsRecord& steps, int32_t mode,
                                    int32_t index, RunDriverRecord& record);
// The step the special state checks of the run's next solve are dated by: the step being solved of an
// extended-time run, below 0 in a steady one.
int32_t SpecialStateStep(const SetupNetwork& net, const StepJunctionsRecord& steps);

}  // namespace SOLVMOD
