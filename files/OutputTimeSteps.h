// Simulation times of extended-time output: the saved step of a time, the form in which times are
// shown, and the reading of a clock-form time text.
#pragma once

#include <cstdint>
#include <string>

namespace OUTPUT {

// The calculation step of a time in seconds, from TransientControl. Unless exact is set, the step is
// made a saved one (a multiple of the output frequency). The answer lies within 0..TotalSteps; a
// frequency below 1 counts as 1.
int32_t TimeToStepIndex(float timeSeconds, int16_t exact);

// OutputControl.TimeFormatIndex from OutputControl.TimeFormat: 1..3 for a clock form, else 0.
void SetOutputTimeUnitsIndex();
// The clock form's text ("hh:mm:ss", ...) or the time unit text. The window code is not used.
std::string GetOutputTimeUnitsText(int16_t window);
// TransientControl.TimeDisplayMask for times shown in a time unit: its decimals follow the time step.
void BuildTimeFormatString();
// A time written in clock form 1..3 ("[y] [d] h:m:s"), converted from seconds into the given unit.
float ParseClockTimeText(int16_t formatIndex, const std::string& text, const std::string& units);

}  // namespace OUTPUT
