// The junction deltas table as plain text, built without any window: the difference of one quantity between two
// junction sides per entry of the model's list. The Output window shows it behind its "Junction Deltas" tab and
// the output text file writes it; a batch builds it the same way.
#pragma once

#include "solver/network/NetworkSolveData.h"
#include "solver/results/OutputTextTable.h"

#include <cstdint>
#include <string>
#include <vector>

struct JctDeltaEntry;
struct JctDeltaList;
class Model;

namespace SOLVMOD {

class OutputRowContext;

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

// Row 0 the headings, one row per entry; columns 1..4 with the width their text needs in the measure (column 0's
// width is the window's). No rows at all when the list is empty.
struct JunctionDeltasText {
    OutputTextTable Text;
    std::vector<int> ColumnWidths;
};

// The differences are written with at most five significant digits, whatever the other tables use: the model's
// output digits are limited while the table is built.
JunctionDeltasText BuildJunctionDeltasText(const Model& model, const JctDeltaList& deltas, const JunctionDeltaValues& values,
                                           const OutputTextMeasure& measure);

// Junction difference ends from the final or steady solution of the solved network, whatever step is shown.
class SolvedJunctionDeltaValues : public JunctionDeltaValues {
public:
    SolvedJunctionDeltaValues(const NetworkRun& run, const OutputRowContext* context) : run_(run), context_(context) {}
    double GetJunctionDeltaEndValue(const JctDeltaEntry& entry, int16_t signedNumber) const override;
    std::string JunctionText(int16_t number) const override;

private:
    NetworkRun run_;
    const OutputRowContext* context_;
};

}  // namespace SOLVMOD
