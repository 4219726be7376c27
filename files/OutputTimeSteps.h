// Simulation times of extended-time output: the saved step of a time, the form in which times are
// shown, and the reading of a clock-form time text.
#pragma once

#include <cstdint>
#include <string>

class Model;

namespace OUTPUT {

// The calculation step of a time in seconds, from TransientControl. Unless exact is set, the step is
// made a saved one (a multiple of the output frequency). The answer lies within 0..TotalSteps; a
// frequency below 1 counts as 1.
int32_t TimeToStepIndex(const Model& model, float timeSeconds, int16_t exact);

// OutputControl.TimeFormatIndex from OutputControl.TimeFormat: 1..3 for a clock form, else 0.
void SetOutputTimeUnitsIndex(const Model& model);
// The model's clock form's text ("hh:mm:ss", ...) or time unit text. The window code is not used.
std::string GetOutputTimeUnitsText(const Model& model, int16_t window);
// TransientControl.TimeDisplayMask for times shown in a time unit: its decimals follow the time step.
void BuildTimeFormatString(const Model& model);
// A window that shows the time of its displayed step in a label sized to the widest time of the run (the
// Output window, code 3, and the Visual Report window, code 5). The window measures text in the label's own
// font, name, size, bold and italic, so that the width is the label's.
class TimeStepLabelWindow {
public:
    virtual ~TimeStepLabelWindow() = default;
    // Width in pixels of a text as the label shows it.
    virtual int32_t MeasureLabelText(const std::string& text) = 0;
    // The time of a saved step with its units, as the window writes it.
    virtual std::string StepTimeText(int32_t step) = 0;
    virtual void SetLabelWidth(int32_t pixels) = 0;
};

// The windows that have a time label, by window code; null where a window has none or is not open.
class TimeStepLabelWindows {
public:
    virtual ~TimeStepLabelWindows() = default;
    virtual TimeStepLabelWindow* TimeLabelWindow(int16_t window) = 0;
};

// Sizes the time label of window 3 or 5 to the widest "Time: " text of the saved steps 0, Frequency, ...
// up to TotalSteps, plus 10 pixels; other window codes, or no such window, change nothing.
void SizeTimeStepLabel(const Model& model, int16_t window);

// A time written in clock form 1..3 ("[y] [d] h:m:s"), converted from seconds into the given unit.
float ParseClockTimeText(int16_t formatIndex, const std::string& text, const std::string& units);

}  // namespace OUTPUT
