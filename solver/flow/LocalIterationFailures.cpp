// The record of local iterations that failed, one per object and code, and the watch that ends an iteration
// which has stopped improving.
#include <cstdio>

#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "solver/flow/SOLVMOD_flow.h"

namespace SOLVMOD {

namespace {

// Nine significant digits are printed first and those then cut to five, so 0.0123456 reaches the
// formatter as text.
std::string FiveDigits(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.9G", value);
    return CommonNumbers::FormatSignificantDigits(text, 5, 0);
}

// The sign of object picks its kind: negative is a pipe index, positive a junction index, 0
// nothing. The user's number is shown, not the index; a junction beyond JunctionNumbers shows its
// index instead.
std::string ObjectText(const FlowRun& run, int32_t object) {
    if (object < 0) return "Pipe " + std::to_string(run.flow.pipe(-object).Number);
    if (object > 0) {
        const auto& numbers = run.flow.JunctionNumbers;
        const int32_t number = object < static_cast<int32_t>(numbers.size()) ? numbers[static_cast<size_t>(object)] : object;
        return "Junction " + std::to_string(number);
    }
    return "";
}

}  // namespace

void RecordLocalIterationFailure(const FlowRun& run, int32_t object, const std::string& text, int16_t code,
                                 double errorValue, double tolerance) {
    auto& list = run.flow.LocalIterationFailures;
    LocalIterationFailure* record = nullptr;
    for (auto& r : list) {
        if (r.object == object && r.code == code) {
            record = &r;
            break;
        }
    }
    // Only a strictly larger stored error blocks the update; an equal one rewrites the record. The
    // new value is cut to float first because the stored one is a float.
    if (record && record->errorValue > static_cast<float>(errorValue)) return;
    std::string message = ObjectText(run, object) + " " + text + " calculation";
    message += code >= 300 ? " failed to continue towards convergence." : " exceeded maximum local iteration limit.";
    if (tolerance > COMMON::GetSentinelValue(0, true))
        message += " Error value = " + FiveDigits(errorValue) + ", Tolerance = " + FiveDigits(tolerance);
    message += " (Code #" + std::to_string(code) + ")";
    if (!record) {
        list.emplace_back();
        record = &list.back();
    }
    record->message = message;
    record->object = static_cast<int16_t>(object);
    record->code = code;
    record->errorValue = static_cast<float>(errorValue);
    record->tolerance = static_cast<float>(tolerance);
}

// Counter is the watch's state: negative starts afresh, 0 to 20 counts calls without a new best,
// -2 means given up. An equal change is no improvement. Callers must stop at -2, as another call
// would start the watch again.
void CheckLocalConvergenceProgress(const FlowRun& run, int32_t object, const std::string& text, int16_t code,
                                   double change, double tolerance, int32_t& counter, double& best) {
    if (counter < 0 || change < best) {
        best = change;
        counter = 0;
    } else if (counter < 20) {
        ++counter;
    } else {
        RecordLocalIterationFailure(run, object, text, code, change, tolerance);
        counter = -2;
    }
}

}  // namespace SOLVMOD
