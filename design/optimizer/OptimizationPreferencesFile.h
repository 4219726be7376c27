// The control-format file in which the user saves and recalls the optimization strategy, method and both
// parameter lists ("*.dat"): a title line, "[Optimization Preferences]" and one data line.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "files/SettingsRecords.h"

namespace Optimization {

inline constexpr const char* kOptimizationPreferencesHeading = "[Optimization Preferences]";

// The data line: strategy, method, both counts, then every gradient and every genetic value, "," between
// fields and "." as decimal point in any locale. No line end.
std::string OptimizationControlSettingsLine(const OptimizationControlRecord& record);
// The whole file: the program's title with " Optimization Preferences", the heading and the data line.
void WriteOptimizationPreferences(std::ostream& file, const OptimizationControlRecord& record);
// Reads on from the file's position to the heading, then takes the data line's fields into the record one by
// one. A missing heading changes nothing; the first field that is not a number, a missing field or a count
// beyond its list ends the reading, keeping what was stored before. Counts, kinds, slots and names stay.
void ReadOptimizationPreferences(OptimizationControlRecord& record, std::istream& file);

}  // namespace Optimization
