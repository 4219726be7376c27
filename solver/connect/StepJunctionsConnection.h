// The junction updates between the time steps of an extended-time run over the run's network: every boundary
// junction takes its time-dependent table at the new time, check valves change state where the last solution
// says so, and the legs are rebuilt as far as the changes require.
#pragma once

#include "solver/run/RunServices.h"
#include "solver/run/StateUpdates.h"
#include "solver/setup/SetupNetwork.h"

#include <vector>

namespace SOLVMOD {

// The time-dependent data of the network junction `index` read from the model junction at the same index:
// the table in seconds and solver units, the junction's type and steady value. Junction types without such
// data, and junctions the network was not made from, give a junction without a table.
StateJct StateJctFrom(const SetupNetwork& net, int32_t index);

// The rebuilds a state or data change asks of the run's network.
class NetworkStateRefresh final : public StateRefresh {
public:
    explicit NetworkStateRefresh(SetupNetwork& net) : net_(net) {}
    bool HasVariableLeg(const StateJct& j) override;
    void SetSolverLossValue(StateJct& j, double position) override;
    void TransientUpdate(StateJct& j) override;
    void RebuildAfterStateChange() override;
    void RefreshAfterDataChange(bool fixedFlow, bool setPressure) override;

private:
    SetupNetwork& net_;
};

class NetworkStepJunctions final : public StepJunctions {
public:
    static NetworkStepJunctions& Instance();

    int16_t ReviewControlValveConditions(float time) override;
    void SetupJunctionTransientData() override;
    bool HasVariableTanks() override;
    void ClampTankPressures(int32_t junction) override;
    bool CheckTankConvergence() override;
    void AccumulateTimeIntegrals() override;
    bool EventTestsNeeded() override;
    void CheckTransientEvents(float time) override;
    int16_t UpdateSpecialJunctionStates(float time, int32_t step) override;

    // The junctions as the last update left them.
    const std::vector<StateJct>& Junctions() const { return jcts_; }

private:
    std::vector<StateJct> jcts_;
    std::vector<int16_t> numbers_;  // the junctions' numbers when read, to notice a rebuilt network
    float startTime_ = 0.0f, timeStep_ = 0.0f, stopTime_ = 0.0f;
};

}  // namespace SOLVMOD
