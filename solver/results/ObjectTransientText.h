// The extended-time pipe and junction tables as plain text, built without any window: per listed object one row
// per saved step, the object's rows under its first time. The Output window lays them out in its grids; the
// output text file writes the junctions' (the pipes' has no tab, so the file leaves it out as the window does).
#pragma once

#include "solver/results/ComponentTransientText.h"
#include "solver/results/OutputTextTable.h"

#include <cstdint>
#include <string>
#include <vector>

class COutputParam;

namespace SOLVMOD {

enum class ObjectTransientKind { Pipes, Junctions };

struct TransientObject {
    int16_t Index = 0;
    int16_t Number = 0;
    bool ShowInOutput = true;
    int16_t SpecialConditionSolver = 0;
    int16_t SolutionStatus = 0;
};

// Values and texts for every object of the list given to the builder, in that order.
class ObjectTransientSource {
public:
    virtual ~ObjectTransientSource() = default;
    virtual std::vector<std::string> Texts(int16_t paramId) const = 0;  // the final state's words
    virtual std::vector<double> Values(int16_t paramId, const std::string& unit, int32_t step) const = 0;
    virtual std::string TimeText(int32_t step) const = 0;
};

struct ObjectTransientSettings {
    bool ExtendedTime = true;
    int16_t Digits = 4;
    bool WrapHeaders = true;
    std::string PipeClosedMark = "X";
    std::string JunctionClosedMark = "X";
};

// The table: row 0 the headings, column 0 "number (time)" labels. Per data row the object's index, whether it
// heads its object's block (the first time, when there is more than one saved step) and whether it starts the
// block of an object after the first. Columns holds the chosen parameters, each told its column; no rows at all
// for a pipe table of a steady run or without columns, only the heading row when no object is listed.
struct ObjectTransientText {
    OutputTextTable Text;
    std::vector<int16_t> RowObjects;
    std::vector<bool> HeadsBlock;
    std::vector<bool> StartsObject;
    std::vector<int> ColumnWidths;  // columns 0..n, the label column without room for the outline
};

// objects: every pipe (junction) in ascending number order; those not shown in output are left out.
ObjectTransientText BuildObjectTransientText(ObjectTransientKind kind, const std::vector<COutputParam*>& columns,
                                             const std::vector<TransientObject>& objects, const SavedStepLayout& layout,
                                             const ObjectTransientSource& source,
                                             const ObjectTransientSettings& settings, const OutputTextMeasure& measure);

}  // namespace SOLVMOD
