// The junction updates between the time steps of an extended-time run over the run's network: every boundary
// junction and compressor takes its time-dependent table at the new time (from the run's start, or from the
// event that started it), finite tanks fill and empty by the flows they pass, check valves change state where
// the last solution says so, control valves record a failure, and the legs are rebuilt as far as the changes
// require.
#pragma once

#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/RunServices.h"
#include "solver/run/StateUpdates.h"
#include "solver/setup/SetupNetwork.h"

#include <utility>
#include <vector>

namespace SOLVMOD {

// The time-dependent data of the network junction `index` read from the model junction at the same index:
// the tables in seconds and solver units, the events that start them, the junction's type and steady value.
// Junction types without such data, and junctions the network was not made from, give a junction without a
// table.
StateJct StateJctFrom(const NetworkRun& run, int32_t index);

// The mean of a machine's suction and discharge densities in the run's last solution, lbm/ft³: the static
// density at the outlet end of each of its two pipes, 0.07 for a pipe missing or not solved.
double MachineMeanDensity(const FlowRun& run, int32_t index);

// The tank's gas after `mass` has come to hold its volume, following the polytropic path from the last time:
// pressure and temperature (ideal gas of unchanged compressibility).
std::pair<double, double> FiniteTankState(const FiniteTank& tank, double mass);

// Net mass flow into the network junction over its pipes, lbm/s.
double JunctionInflow(const SetupNetwork& net, int32_t index);

// The junction's updated state, pressure, flow or machine values into the run's network, solve data and loss
// tables (a finite tank's pressure is its own: see FiniteTank).
void WriteStateToNetwork(const NetworkRun& run, const StateJct& j);

// The rebuilds a state or data change asks of the run's network.
class NetworkStateRefresh final : public StateRefresh {
public:
    explicit NetworkStateRefresh(const NetworkRun& run) : run_(run), net_(run.net) {}
    bool HasVariableLeg(const StateJct& j) override;
    void SetSolverLossValue(StateJct& j, double position) override;
    void TransientUpdate(StateJct& j) override;
    void RebuildAfterStateChange() override;
    void RefreshAfterDataChange(bool fixedFlow, bool setPressure) override;

private:
    NetworkRun run_;
    SetupNetwork& net_;
};

// The junction updates of one run: handed the run's parts, they reach the run through them alone.
class RunStepJunctions {
public:
    explicit RunStepJunctions(const StepJunctionsRun& run) : run_(run) {}

    int16_t ReviewControlValveConditions(float time);
    void SetupJunctionTransientData();
    bool HasVariableTanks();
    void ClampTankPressures(int32_t junction);
    bool CheckTankConvergence();
    void AccumulateTimeIntegrals();
    bool EventTestsNeeded();
    void CheckTransientEvents(float time);
    int16_t UpdateSpecialJunctionStates(float time, int32_t step);

private:
    // Re-reads the data when the network was rebuilt since (a new run).
    void follow();
    // The junctions' new extended-time messages and extrapolation marks into their model junctions.
    void handOver();
    // The finite tanks' pressures and temperatures into the network for the next solve.
    void applyTank(FiniteTank& tank, double pressure, double temperature);

    StepJunctionsRun run_;
};

// The installed link: each call hands the run it is given to the updates.
class NetworkStepJunctions final : public StepJunctions {
public:
    int16_t ReviewControlValveConditions(const StepJunctionsRun& run, float time) override {
        return RunStepJunctions(run).ReviewControlValveConditions(time);
    }
    void SetupJunctionTransientData(const StepJunctionsRun& run) override { RunStepJunctions(run).SetupJunctionTransientData(); }
    bool HasVariableTanks(const StepJunctionsRun& run) override { return RunStepJunctions(run).HasVariableTanks(); }
    void ClampTankPressures(const StepJunctionsRun& run, int32_t junction) override { RunStepJunctions(run).ClampTankPressures(junction); }
    bool CheckTankConvergence(const StepJunctionsRun& run) override { return RunStepJunctions(run).CheckTankConvergence(); }
    void AccumulateTimeIntegrals(const StepJunctionsRun& run) override { RunStepJunctions(run).AccumulateTimeIntegrals(); }
    bool EventTestsNeeded(const StepJunctionsRun& run) override { return RunStepJunctions(run).EventTestsNeeded(); }
    void CheckTransientEvents(const StepJunctionsRun& run, float time) override { RunStepJunctions(run).CheckTransientEvents(time); }
    int16_t UpdateSpecialJunctionStates(const StepJunctionsRun& run, float time, int32_t step) override {
        return RunStepJunctions(run).UpdateSpecialJunctionStates(time, step);
    }
};

}  // namespace SOLVMOD
