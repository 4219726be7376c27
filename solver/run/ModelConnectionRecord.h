// What the connections between the model and the run keep of one run: the network solve's set-up input and
// outcome, its tolerances and the last good solution of goal-seek trials; the extended-time junction updates'
// junctions, finite tanks and times. Parts of the run's state (RunState), so a run never starts with an earlier
// run's tolerances, kept solution, tank contents or junction states.
#pragma once

#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/StateUpdates.h"
#include "solver/setup/ModelRunSetup.h"
#include "solver/setup/ModelSetup.h"
#include "solver/setup/SolverTolerances.h"

#include <cstdint>
#include <vector>

namespace SOLVMOD {

struct ModelConnectionRecord {
    RunSetupInput Input;
    RunSetupState State;
    SolverTolerances Tolerances;

    // The solution of the last good trial: what a failed trial gives back, and so the one thing that passes
    // from one trial to the next besides the trial's design.
    struct KeptJunction {
        double PressureStag = 0.0;
        SolverJct State;
    };
    struct KeptPipe {
        double Flow = 0.0;
        SolverPipe State;
    };
    std::vector<KeptJunction> KeptJunctions;
    std::vector<KeptPipe> KeptPipes;
    // The values the time step's first solve started from, which every trial of the step starts from again.
    std::vector<KeptJunction> StartJunctions;
    std::vector<KeptPipe> StartPipes;
};

// A finite tank's gas over a run: its volume, its polytropic constant, and the mass, pressure and temperature
// at the last time reached and the flow into it then; the pass values of the step being solved.
struct FiniteTank {
    int32_t Index = 0;
    double Volume = 0.0;  // ft³
    double Polytropic = 1.0;
    double Mass = 0.0;         // lbm at the last time reached
    double Pressure = 0.0;     // psia
    double Temperature = 0.0;  // °R
    double Inflow = 0.0;       // lbm/s into the tank at that time
    double PassPressure = 0.0, LastPassPressure = 0.0, PassTemperature = 0.0;
};

// The junctions the extended-time updates work on, as the last update left them, with the times of the run.
struct StepJunctionsRecord {
    std::vector<StateJct> Jcts;
    std::vector<FiniteTank> Tanks;
    std::vector<int16_t> Numbers;  // the junctions' numbers when read, to notice a rebuilt network
    float StartTime = 0.0f, TimeStep = 0.0f, StopTime = 0.0f;
    // The time step the next solve is for (0 the first): the special junction state checks date their review by it.
    int32_t StepBeingSolved = 0;
};

class RunState;
struct RunDriverRecord;

// The parts of one run the model connection works on: the network solve's parts, the set-up's parts, the
// connection's own record of the run (set-up outcome, tolerances, kept solutions), the run's extended-time
// junctions (whose step being solved dates the special state checks) and the driver's record (which keeps the
// lines of the special state changes). The run driver hands them to the network-solver service with every call.
struct ConnectionRun : NetworkRun {
    RunSetupParts setup;
    ModelConnectionRecord& record;
    StepJunctionsRecord& steps;
    RunDriverRecord& driver;
};

// The parts of one run the extended-time junction updates work on: the network solve's parts, the run's
// record of its extended-time junctions and the driver's record (which keeps the lines of the special state
// changes the updates make).
struct StepJunctionsRun : NetworkRun {
    StepJunctionsRecord& steps;
    RunDriverRecord& driver;
};

// The connection's and the updates' parts of a run value.
ConnectionRun ConnectionRunOf(RunState& run);
StepJunctionsRun StepJunctionsRunOf(RunState& run);

}  // namespace SOLVMOD
