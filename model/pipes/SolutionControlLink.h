// The run's solution control settings as a pipe's heat-transfer settings read them; the run control registers
// its record at start-up. Without one, no run uses the lumped isothermal method.
#pragma once

#include <cstdint>

#include "platform/Link.h"

class SolutionControl {
public:
    static constexpr int16_t kLumpedIsothermalMethod = 7;

    virtual ~SolutionControl() = default;
    virtual int16_t SolutionMethod() const = 0;
    // The one temperature of the lumped isothermal method, deg. R.
    virtual float LumpedIsothermalTemperatureDegR() const = 0;
    // -1: under that method a pipe's own isothermal temperature takes precedence.
    virtual bool PipeIsothermalTakesPrecedence() const = 0;
};

using SolutionControlLink = Link<SolutionControl>;
