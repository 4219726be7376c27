// The ranges the numeric fields of a model's solution control and extended-time control can take. The Solution Control window checks its
// boxes by them when they are typed; a run refuses a model whose record holds a value outside them (a file edited
// by hand or damaged), naming the field, the value as the file wrote it and the range, before anything is solved.
#pragma once

#include <string>
#include <vector>

#include "files/SettingsRecords.h"
#include "foundation/UnreadableFields.h"

enum class RangeEnd { None, Open, Closed };  // no bound, the bound excluded, the bound included

struct SettingRange {
    READMOD::NumberKind Kind = READMOD::NumberKind::Single;
    double Low = 0.0;
    RangeEnd LowEnd = RangeEnd::None;
    double High = 0.0;  // without a bound of its own, the largest number the kind holds
    RangeEnd HighEnd = RangeEnd::None;
    bool ZeroTaken = false;  // 0 too, whatever the bounds: "none" (a box left empty)

    bool Contains(double value) const;
    // "a number greater than 0 and at most 1", "a whole number from 0 to 3", "0, or a whole number greater than 10
    // and at most 2147483647"
    std::string Text() const;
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
