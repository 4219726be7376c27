// The "Junction Deltas" tab: differences of one quantity between two junction sides.
#pragma once

#include "ui/output/OutputForm.h"

#include <cstdint>
#include <string>

struct JctDeltaEntry;
struct JctDeltaList;

namespace SOLVMOD {

// What the table reads of the solved model: the value at one end of an entry in the entry's unit,
// always from the final or steady state (a marker when there is none), and a junction's number and name.
class JunctionDeltaValues {
public:
    virtual ~JunctionDeltaValues() = default;
    virtual double GetJunctionDeltaEndValue(const JctDeltaEntry& entry, int16_t signedNumber) const = 0;
    virtual std::string JunctionText(int16_t number) const = 0;
};

// The junction output parameter of an entry's end: the kind itself at an inlet, its outlet twin at an
// outlet; 0 when the kind has no outlet value.
int16_t DeltaEndParameter(int16_t kind, bool outlet);

void BuildJunctionDeltasTable(OutputForm& form, const JctDeltaList& deltas, const JunctionDeltaValues& values);

}  // namespace SOLVMOD
