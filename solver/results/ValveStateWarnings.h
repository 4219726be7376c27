// Cautions and warnings about valves after a solution: the junction-state messages the run stored, closed
// check valves, control valves that lost control and control valves that had to add pressure.
#pragma once

#include "solver/results/GeneralOutputLists.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

// One junction as the valve warnings read it, already solved.
struct ValveWarningJunction {
    int16_t Number = 0;
    int16_t JctType = 0;
    std::string Label;      // no prefix, the type's default name left out
    std::string FullLabel;  // no prefix, the name always shown
    std::string JLabel;     // "J" prefix, the name always shown
    int16_t ValveState = 0;        // 1 closed
    int16_t SpecialCondition = 0;  // the user's: 1 closed
    // Control valves only.
    bool ValveFailed = false;
    bool ValveAddedPressure = false;
    int16_t ValveType = 0;          // ControlValveKind
    int16_t SolverFailureState = 0;
    std::string FailureTimeText;    // the Output window's time text of the first failure's step
    float FailureTimeSeconds = 0.0f;  // simulation time of the first failure
    int16_t UseDefaultFailureAction = 0;
    int16_t FailureActionInlet = 0, FailureActionOutlet = 0;
    int16_t FailureActionInletSolver = 0, FailureActionOutletSolver = 0;
    double FirstPipeFlow = 0.0;        // lbm/sec
    double ActualPressureDrop = 0.0;   // psid, the valve's stagnation pressure drop
    double FullOpenPressureDrop = 0.0; // psid, the fully open valve at the first pipe's flow
};

struct ValveWarningInputs {
    bool Steady = true;
    std::vector<std::string> RunStateMessages;
    std::vector<ValveWarningJunction> JunctionsByNumber;  // ascending junction number
    std::string PressureDifferenceUnit = "psid";         // the preferred unit of the family
    int16_t Digits = 4;
};

// True when the model holds a control, check or relief valve: only then is the list written at all.
bool HasValvesToReport(const std::vector<ValveWarningJunction>& junctions);

void ListValveStateWarnings(const ValveWarningInputs& inputs, GeneralOutputLists& lists);

}  // namespace SOLVMOD
