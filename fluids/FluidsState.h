// The fluid module's program-wide state in one place (assigning a fresh FluidsProgramModuleState resets it), and apart
// from it the model's system properties, a piece of the model.
#pragma once

#include "fluids/SystemProperties.h"

struct FluidsProgramModuleState {
    // program-wide: scratch of one equation evaluation.
    // The value of the variable T during one equation evaluation; written just before the evaluator is given
    // an equation and read by the variable handler.
    float EquationTemperature = 0.0f;
};
inline FluidsProgramModuleState& FluidsState() {
    static FluidsProgramModuleState state;
    return state;
}

struct FluidsModelModuleState {
    // The system properties of the loaded scenario.
    SystemPropertiesRecord SystemProperties;
};
