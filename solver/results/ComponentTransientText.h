// The extended-time companions of the component summaries as plain text, built without any window: per component
// one row per saved step. The Output window shows them behind their tabs, their histories collapsing under their
// first time, and the output text file writes them; a batch builds them the same way.
#pragma once

#include "solver/results/OutputTextTable.h"

#include <cstdint>
#include <string>
#include <vector>

class COutputParam;

namespace SOLVMOD {

enum class TransientMember { Valve, CompressorFan, HeatExchanger, Tank };

// The saved steps 0, f, 2f, ... up to N; a frequency below 1 counts as 1.
struct SavedStepLayout {
    int32_t TotalSteps = 0;
    int32_t Frequency = 1;
    int32_t stepCount() const;                               // N \ f + 1
    std::vector<int32_t> steps() const;
    int32_t dataRow(int32_t listedRow, int32_t step) const;  // 1-based grid row of row r at saved step s
};

struct TransientListedRow {
    int32_t ObjectIndex = 0;   // valves: signed, negative for a three-way valve's second path
    int16_t JunctionIndex = 0;
    int16_t Number = 0;
    int32_t LookupRow = 0;     // the member's row-index row of this junction in the current scenario
};

// What the builder reads of the results file and writes back to the junctions.
class ComponentTransientSource {
public:
    virtual ~ComponentTransientSource() = default;
    // Archived junction code at a saved step: 60 solution status, 61 special condition.
    virtual int16_t ArchivedRowState(int32_t row, int16_t param, int32_t step) const = 0;
    // One text or value per listed row.
    virtual std::vector<std::string> Texts(int16_t paramId, int32_t step) const = 0;
    virtual std::vector<double> Values(int16_t paramId, const std::string& unit, int32_t step) const = 0;
    virtual int16_t SolutionStatus(int16_t jctIndex) const = 0;
    virtual void SetSolutionStatus(int16_t jctIndex, int16_t status) = 0;
    virtual std::string TimeText(int32_t step) const = 0;
};

struct ComponentTransientSettings {
    bool Show = true;           // the member's detail option is on and its junctions exist
    int16_t Digits = 4;
    bool WrapHeaders = true;
    std::string ClosedMark = "*";
};

// The tab key, caption and its word group of a member's companion, and the summary grid (1..11) that shows it.
struct TransientMemberTab {
    int Grid;
    const char* Key;
    const char* Caption;
    int16_t CaptionGroup;
};
TransientMemberTab TransientMemberTabOf(TransientMember member);

// Row 0 the headings, then per listed row one row per saved step; RowObjects[r - 1] is row r's object index and
// OpensObject[r - 1] marks its first step. Columns are the parameters of columns 1..n (ids 12 to 14 left out of
// the compressor/fan member, their GridColumn 0; every other's its column), ColumnWidths what each column needs in
// the measure. No rows at all when nothing is listed.
struct ComponentTransientText {
    OutputTextTable Text;
    std::vector<COutputParam*> Columns;
    std::vector<int32_t> RowObjects;
    std::vector<bool> OpensObject;
    std::vector<int> ColumnWidths;
};

// The junctions' own solution status is restored afterwards: rows use the archived one only while built.
ComponentTransientText BuildComponentTransientText(TransientMember member, std::vector<COutputParam*> columns,
                                                   const std::vector<TransientListedRow>& rows,
                                                   const SavedStepLayout& layout, ComponentTransientSource& source,
                                                   const ComponentTransientSettings& settings,
                                                   const OutputTextMeasure& measure);

}  // namespace SOLVMOD
