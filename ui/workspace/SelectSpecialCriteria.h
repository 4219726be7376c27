// The criteria of the Select Special window: the controls each selection type and property needs, and the
// marking of the pipe or junction list by the chosen criterion. The workspace at work carries them out for the
// window, which lies below the results and the optimizer's sets that the criteria read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "solver/network/NetworkSolveData.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"

namespace SelectSpecial {

// The output values of one run, for the window opened on that run's model: what the command hands the window for
// the run it acts on (the document's, or a run of its own). Valid while the run lives.
class RunResults : public SelectSpecialResults {
public:
    explicit RunResults(const SOLVMOD::NetworkRun& run) : run_(run) {}
    void PipeValues(std::vector<double>& values, int16_t paramId, const std::string& units) override;
    void JunctionValues(std::vector<double>& values, int16_t paramId, const std::string& units) override;

private:
    SOLVMOD::NetworkRun run_;
};

// Sub-type codes, kept as the item data of the property list.
enum PropertyCode : int32_t {
    PipeInnerDiameter = 701,
    PipeLength = 702,
    PipeLinking = 703,
    PipeMaterial = 704,
    OptimizeLevel = 1201,
    PipeLinkGroups = 1202,
    PipeLinkGroupsNoDependent = 1203,
    PipeConstraintSets = 1204,
    CompressorConstraintSets = 1205,
    ControlValveConstraintSets = 1206,
    JunctionConstraintSets = 1207,
    PipeRangeSets = 1208,
};

// Choices of the optimize-level list.
enum LevelChoice : int32_t { NoOptimization = 120101, CostReportOnly = 120102, CostInObjective = 120103 };

// The window arranged for the chosen selection type (the property list filled and its first entry chosen).
void TypeChosen(SelectSpecialForm& form);
// The range or choice controls arranged for the chosen property; the pipe count refreshed.
void PropertyChosen(SelectSpecialForm& form);
// listIndex 2 the pipe list, 1 the junction list: every entry whose object meets the chosen criterion is
// marked (mark true) or unmarked; the other entries are left as they are.
void ApplySelection(SelectSpecialForm& form, int16_t listIndex, bool mark);

}  // namespace SelectSpecial
