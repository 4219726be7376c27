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
StateJct StateJctFrom(const SetupNetwork& net, int32_t index);

// The mean of a machine's suction and discharge densities in the last solution, lbm/ft³: the static density at
// the outlet end of each of its two pipes, 0.07 for a pipe missing or not solved.
double MachineMeanDensity(const SetupNetwork& net, int32_t index);

// The tank's gas after `mass` has come to hold its volume, following the polytropic path from the last time:
// pressure and temperature (ideal gas of unchanged compressibility).
std::pair<double, double> FiniteTankState(const FiniteTank& tank, double mass);

// Net mass flow into the network junction over its pipes, lbm/s.
double JunctionInflow(const SetupNetwork& net, int32_t index);

// The junction's updated state, pressure, flow or machine values into the network (a finite tank's pressure is
// its own: see FiniteTank).
void WriteStateToNetwork(SetupNetwork& net, const StateJct& j);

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

class NetworkStepJunctions final : public StepJunctions {
public:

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
    const std::vector<StateJct>& Junctions() const { return StepJunctionsOfRun().Jcts; }
    const std::vector<FiniteTank>& FiniteTanks() const { return StepJunctionsOfRun().Tanks; }

private:
    // Re-reads the data when the network was rebuilt since (a new run).
    void follow();
    // The junctions' new extended-time messages and extrapolation marks into their model junctions.
    void handOver();
    // The finite tanks' pressures and temperatures into the network for the next solve.
    void applyTank(FiniteTank& tank, double pressure, double temperature);
};

}  // namespace SOLVMOD
