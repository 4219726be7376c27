// Time steps and time display of extended-time output.
#include "files/OutputTimeSteps.h"

#include <algorithm>
#include <cmath>

#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "platform/Link.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "units/UnitsConversion.h"
#include "files/FilesState.h"
#include "files/Model.h"

namespace OUTPUT {

// Turns a time into a step number between 0 and TotalSteps. With exact nonzero the nearest step is
// taken, otherwise the nearest saved one, a multiple of the frequency. With start 0, step 0.5 s,
// frequency 4 and 10 steps, 4.6 s is step 9 when exact and step 8 when not.
int32_t TimeToStepIndex(const Model& model, float timeSeconds, int16_t exact) {
    const TransientControlRecord& t = model.Files().TransientControl;
    const float quotient = (timeSeconds - t.StartTimeSeconds) / t.TimeStepSeconds;
    // Kept in 64 bits because rounding up to a multiple of the frequency can pass the 32-bit range
    // before the limits below apply.
    int64_t step = CommonNumbers::RoundToLong(quotient, true);
    // Every step loop over saved steps needs a frequency of at least 1.
    const int64_t frequency = std::max<int32_t>(t.Frequency, 1);
    const int64_t last = std::max<int32_t>(t.TotalSteps, 0);
    if (exact != 0 || frequency == 1) {
        step = std::min(step, last);
    } else {
        step = int64_t{CommonNumbers::RoundToLong(static_cast<double>(step) / static_cast<double>(frequency), true)} *
               frequency;
        // Rounding can go one multiple past the end: step 11 with frequency 4 rounds to 12, and
        // with 10 steps in the run this falls back to 8.
        if (step > last) step -= frequency;
        // A time far past the end still answers a saved step of the run: the last multiple of the frequency.
        if (step > last) step = last / frequency * frequency;
    }
    // A time before the start gives a negative step and is answered with step 0.
    return static_cast<int32_t>(std::max<int64_t>(step, 0));
}

// A TimeFormat of "1", "2" or "3" selects a duration format; any other text leaves index 0 and is
// then taken as a time unit. Run this after TimeFormat changes, since GetOutputTimeUnitsText and
// BuildTimeFormatString go by the index.
void SetOutputTimeUnitsIndex(const Model& model) {
    OutputControlRecord& output = model.Files().OutputControl;
    output.TimeFormatIndex = 0;
    for (int16_t i = 1; i <= 3; ++i)
        if (TextBasics::equalsIgnoringCase(output.TimeFormat, std::to_string(i))) {
            output.TimeFormatIndex = i;
            return;
        }
}

std::string GetOutputTimeUnitsText(const Model& model, int16_t /*window*/) {
    const OutputControlRecord& output = model.Files().OutputControl;
    if (output.TimeFormatIndex >= 1 && output.TimeFormatIndex <= 3) return COMMON::GetDurationFormat(output.TimeFormatIndex);
    return output.TimeFormat;
}

// Does nothing for windows other than 3 and 5, or when no label window is available.
void SizeTimeStepLabel(const Model& model, int16_t window) {
    if (window != 3 && window != 5) return;
    TimeStepLabelWindows* windows = Link<TimeStepLabelWindows>::get();
    TimeStepLabelWindow* shown = windows ? windows->TimeLabelWindow(window) : nullptr;
    if (!shown) return;
    const std::string prefix = OutputLanguage::text(2, "Time") + ": ";
    const TransientControlRecord& transient = model.Files().TransientControl;
    const int32_t frequency = transient.SavedStepFrequency();
    int32_t widest = 0;
    // The saved steps are measured one by one, as the last one need not have the widest text. The
    // loop needs a frequency of at least 1 to end.
    for (int32_t step = 0; step <= transient.LastStep(); step += frequency)
        widest = std::max(widest, shown->MeasureLabelText(prefix + shown->StepTimeText(step)));
    shown->SetLabelWidth(widest + 10);
}

// Sets TimeDisplayMask for times shown as plain numbers; with a duration format the mask is left
// as it was.
void BuildTimeFormatString(const Model& model) {
    const OutputControlRecord& output = model.Files().OutputControl;
    if (output.TimeFormatIndex != 0) return;
    TransientControlRecord& t = model.Files().TransientControl;
    const char separator = CommonNumbers::GetDecimalSeparator();
    std::string text = CommonNumbers::textOfSingle(t.TimeStep);
    int32_t decimals = 0;
    // Cuts characters off the end until the separator is gone. The separator counts too, so 0.25
    // gives 3, while a whole number gives 0.
    while (text.find(separator) != std::string::npos) {
        text.pop_back();
        ++decimals;
    }
    // A larger display unit needs more decimals. Steps of 0.25 seconds shown in minutes have the
    // ratio 60, whose logarithm is about 1.78, so 3 becomes 4.78 and rounds to 5. A ratio that is
    // not positive and finite has no usable logarithm and leaves the count alone.
    if (!TextBasics::equalsIgnoringCase(output.TimeFormat, t.TimeStepUnits)) {
        const float ratio =
            Units::GetTimeFactorToSeconds(output.TimeFormat) / Units::GetTimeFactorToSeconds(t.TimeStepUnits);
        if (ratio > 0.0f && std::isfinite(ratio))
            decimals = CommonNumbers::RoundToLong(decimals + std::log10(static_cast<double>(ratio)), true);
    }
    t.TimeDisplayMask = "###########0";
    // The count can be negative after a change to a smaller unit, and then the mask stays without
    // decimals.
    if (decimals > 0) t.TimeDisplayMask += "." + std::string(static_cast<size_t>(std::min(decimals, 30)), '#');
}

namespace {

int32_t wholeNumber(std::string_view text) {
    return CommonNumbers::RoundToLong(CommonNumbers::ParseSingle(text), true);
}

// Reads the number before the first occurrence of the letter and cuts the text to what follows it.
bool takeLeadingField(std::string& text, char letter, int32_t& value) {
    const size_t at = TextBasics::findIgnoringCase(text, std::string(1, letter));
    // Without the letter the text and the value stay untouched, so the caller's 0 stands for a
    // missing field.
    if (at == std::string::npos) return false;
    // Must come before the cut below, which removes these characters.
    value = wholeNumber(std::string_view(text).substr(0, at));
    text = text.substr(at + 1);
    return true;
}

}  // namespace

// Adds up the fields in seconds and converts the sum to units. In format 2, "1d02:03:04" is 86400
// + 7200 + 180 + 4 = 93784 seconds. A year counts as 365 days.
float ParseClockTimeText(int16_t formatIndex, const std::string& text, const std::string& units) {
    std::string rest = text;
    int32_t years = 0, days = 0, hours = 0, minutes = 0;
    float seconds = 0.0f;
    if (formatIndex == 2) takeLeadingField(rest, 'd', days);
    if (formatIndex == 3) {
        // Years go first: cutting at the day letter would drop the years in front of it unread.
        takeLeadingField(rest, 'y', years);
        takeLeadingField(rest, 'd', days);
    }
    // The clock part is read from the right, so "30" is seconds and "5:30" is 5 minutes and 30
    // seconds.
    size_t colon = rest.rfind(':');
    if (colon == std::string::npos) {
        seconds = CommonNumbers::ParseSingle(rest);
    } else {
        seconds = CommonNumbers::ParseSingle(std::string_view(rest).substr(colon + 1));
        rest.erase(colon);
        colon = rest.rfind(':');
        if (colon == std::string::npos) {
            minutes = wholeNumber(rest);
        } else {
            minutes = wholeNumber(std::string_view(rest).substr(colon + 1));
            rest.erase(colon);
            colon = rest.rfind(':');
            // Text to the left of a third colon is ignored.
            hours = wholeNumber(colon == std::string::npos ? std::string_view(rest)
                                                           : std::string_view(rest).substr(colon + 1));
        }
    }
    const float total = seconds + 60.0f * static_cast<float>(minutes) + 3600.0f * static_cast<float>(hours) +
                        86400.0f * static_cast<float>(days) + 31536000.0f * static_cast<float>(years);
    return total * Units::GetTimeFactorFromSeconds(units);
}

}  // namespace OUTPUT
