// The fluid module's program-wide state in one place. Assigning a fresh FluidsModuleState resets it.
#pragma once

#include "fluids/SystemProperties.h"

struct FluidsModuleState {
    // program-wide: scratch of one equation evaluation.
    // The value of the variable T during one equation evaluation; written just before the evaluator is given
    // an equation and read by the variable handler.
    float EquationTemperature = 0.0f;
    // The system properties of the loaded scenario.
    SystemPropertiesRecord SystemProperties;
};
// Inline: the fluid's properties are read in the run's loops.
inline FluidsModuleState& FluidsState() {
    static FluidsModuleState state;
    return state;
}
