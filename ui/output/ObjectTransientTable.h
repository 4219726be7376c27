// The extended-time pipe and junction tables: per listed object one row per saved step.
#pragma once

#include "ui/output/ComponentTransientTable.h"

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

// objects: every pipe (junction) in ascending number order; those not shown in output are left out.
void FillObjectTransientTable(OutputForm& form, ObjectTransientKind kind, const std::vector<COutputParam*>& columns,
                              const std::vector<TransientObject>& objects, const SavedStepLayout& layout,
                              const ObjectTransientSource& source, const ObjectTransientSettings& settings);

}  // namespace SOLVMOD
