// The ranges the numeric fields of a model's settings blocks can take: solution control, extended-time control,
// optimization and goal seek control, output control. The dialogs of these blocks check their boxes by them; a run refuses a model whose record holds a value outside them (a file edited
// by hand or damaged), naming the field, the value as the file wrote it and the range, before anything is solved.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "foundation/UnreadableFields.h"

enum class RangeEnd { None, Open, Closed };  // no bound, the bound excluded, the bound included

struct SettingRange {
    READMOD::NumberKind Kind = READMOD::NumberKind::Single;
    double Low = 0.0;
    RangeEnd LowEnd = RangeEnd::None;
    double High = 0.0;  // without a bound of its own, the largest number the kind holds
    RangeEnd HighEnd = RangeEnd::None;
    // One value taken too, whatever the bounds: 0 for "none" (a box left empty), -1 for "switched off".
    std::optional<double> AlsoTaken = std::nullopt;

    bool Contains(double value) const;
    // "a number greater than 0 and at most 1", "a whole number from 0 to 3", "0, or a whole number greater than 10
    // and at most 2147483647"
    std::string Text() const;

    // The range as a dialog's numeric box check takes it: bound modes 0 the bound taken, 1 excluded, 2 no bound.
    struct BoxBounds {
        double Low = 0.0;
        int LowMode = 2;
        double High = 0.0;
        int HighMode = 2;
    };
    BoxBounds Bounds() const;
};

// The range of the solution control field stored under `key` ("Maximum Iterations"); throws std::out_of_range
// for a key that has none.
const SettingRange& SolutionControlRange(const std::string& key);

// One line per numeric field in force that is out of its range, or that was read from a text that is no number
// its field can hold: "Solution control: EnthRelTol -1 is out of range: it must be greater than 0 and at most
// 3.40282e+38." A field the record's choices leave unused (a relative tolerance under an absolute test, the Mach
// number step of a lumped method) is not checked.
std::vector<std::string> SolutionControlProblems(const SolutionControlRecord& record);
// The same for the extended-time control: "Extended-time control: TimeStep -1 is out of range: ...".
std::vector<std::string> TransientControlProblems(const TransientControlRecord& record);

// The range of an entry of the optimizer's gradient or genetic list as the optimization dialogs take it, and as the
// goal seek tab takes a gradient entry; null for an entry no range is checked for. The iteration and generation
// counts are bounded by what a run can afford: every iteration solves the network once for each design variable.
const SettingRange* OptimizerEntryRange(bool genetic, int16_t entry);
const SettingRange* GoalSeekEntryRange(int16_t entry);
// "Optimization control: Maximum Iterations 1e+06 is out of range: it must be a whole number from 0 to 10000." The
// lists are checked only for an optimization (level 4 or 5), the genetic one only for a genetic method.
std::vector<std::string> OptimizationControlProblems(const OptimizationControlRecord& record);
// "Goal seek control: ..."; the record of goal seek and control, for a model that uses it.
std::vector<std::string> GoalSeekControlProblems(const OptimizationControlRecord& record);
// The range of the output control field stored under `key` ("Digits"), which its dialog offers as its list; throws
// std::out_of_range for a key that has none.
const SettingRange& OutputControlRange(const std::string& key);
// "Output control: Digits 40 is out of range: it must be a whole number from 1 to 8."
std::vector<std::string> OutputControlProblems(const OutputControlRecord& record);
