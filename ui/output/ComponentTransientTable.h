// The extended-time companions of the component summaries: per component one row per saved step, the
// components' histories collapsing under their first time.
#pragma once

#include "ui/output/OutputForm.h"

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

// columns: the chosen parameters in order (the compressor/fan member leaves out ids 12 to 14 itself).
// The junctions' own solution status is restored afterwards: rows use the archived one only while built.
void FillComponentTransientTable(OutputForm& form, TransientMember member, std::vector<COutputParam*> columns,
                                 const std::vector<TransientListedRow>& rows, const SavedStepLayout& layout,
                                 ComponentTransientSource& source, const ComponentTransientSettings& settings);

}  // namespace SOLVMOD
