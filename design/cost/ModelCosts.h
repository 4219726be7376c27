// The model's cost: every included pipe (through its unique pipes), pipe's fittings and junction priced for a list
// of cost types, with the objects' multipliers and maximum-cost groups; the amounts go back into the objects.
#pragma once

#include "model/pipes/PipeSection.h"

#include <cstdint>
#include <string>
#include <vector>

#include "files/Model.h"
#include "platform/Link.h"

namespace Optimization {

// What the evaluation reads of the run it prices that the junction objects do not hold (SolvedCostValues reads
// them off a run). A caller that prices no run hands none: compressor power then comes from the compressor's last
// solution and nothing else is defined.
class CostSolvedValues {
public:
    virtual ~CostSolvedValues() = default;
    // Btu/s: the steady solution, or in an extended-time run the largest value over the saved steps; a value at or
    // below -0.15e30 is undefined.
    virtual double CompressorPower(int16_t jctIndex) const = 0;
    virtual double CompressorPowerAtStep(int16_t jctIndex, int32_t step) const = 0;
    // gpm/psid^0.5, as the compressor power.
    virtual double ValveCv(int16_t jctIndex) const = 0;
};

// The sizing optimizer's state as the cost evaluation and report read it; the optimizer registers it. Without one
// no optimization runs.
class OptimizerState {
public:
    virtual ~OptimizerState() = default;
    virtual bool InitialDesignFeasible() const = 0;
    // In display units; which: 0 the current, 1 the initial design's, 2 the best.
    virtual double GetObjectiveValue(int16_t which) const = 0;
    // In base units, before the objective's scale factor.
    virtual double BestContinuousObjective() const = 0;
};

using OptimizerStateLink = Link<OptimizerState>;

struct UniquePipeBracket {
    float Scale1 = 0, Scale2 = 0, Scale3 = 0, Scale4 = 0;
    int16_t Index1 = 0, Index2 = 0, Index3 = 0, Index4 = 0;
};

// The unique pipes a pipe of the model takes its costs from, with their weights: 1 and 2 along the diameter or a
// duct's width, 3 and 4 along a duct's height. A pipe that no unique pipe lists gets none.
UniquePipeBracket GetUniquePipeBracket(const Model& model, int16_t pipeIndex);

// The design a cost evaluation prices, and the run that solved it. Left empty: the pipes at their own sections and
// no run. The output's cost report hands the design its run left the pipes (after an optimization its final
// design); the sizing optimizer hands the sections of the run it evaluates, and whether that run is in its
// continuous phase, whose junction costs are read off their size tables as they stand rather than at the next
// listed size. Each hands the solved values of the run it prices: the compressor power and valve Cv are that
// run's, never those of another run the program holds.
struct CostedDesign {
    const std::vector<PipeSection>* Sections = nullptr;  // per pipe index
    bool ContinuousPhase = false;
    const CostSolvedValues* Solved = nullptr;
};

// The sections of a run's designs (per pipe index) for a CostedDesign; a pipe without a recorded design at its own.
std::vector<PipeSection> DesignSections(const Model& model, const std::vector<PipeOptimizedSize>& designs);

// The model's cost, priced with its cost settings; the amounts go into its pipes and junctions. costTypes holds the
// cost types in order (its size is the count). Returns the total over the included objects: those whose level is
// above 2, and those at level 2 when includeReportOnly.
double CalcModelCosts(const Model& model, const std::vector<int32_t>& costTypes, bool includeReportOnly,
                      bool storeResults, const CostedDesign& design = {});

// The objective category in force (10 monetary unless the optimization settings say otherwise).
int32_t ObjectiveCategory();

// The cost types of a report or an objective, from a 1-based settings array.
std::vector<int32_t> CostTypeList(int16_t count, const int32_t* oneBased);

// The maximum-cost groups of the last evaluation: per group name, the junction index that set each cost type's
// amount (0 where none did).
struct MaxCostGroupSetting {
    std::string GroupName;
    std::vector<int32_t> CostTypes;
    std::vector<int16_t> SetterJctIndex;
};
const std::vector<MaxCostGroupSetting>& MaxCostGroupSettings();

// The cost types of the model's cost settings for which the unique pipe (0: none) has no applicable item, as a
// count and their names joined by ", ". refersToType 2 asks for pipe items, 5 for items of the fitting lossId; a
// diameter other than 0 also asks that a fitting item's size table covers it.
int16_t HasUniquePipeCostData(const Model& model, int16_t uniquePipe, std::string& names, int32_t refersToType,
                              const std::string& lossId, float diameterFeet);

// The catalog wall thickness in inches of a cylindrical pipe of the model, from its bracket of unique pipes when it
// is sized.
float GetPipeWallThicknessForCost(const Model& model, int16_t pipeIndex);

// Takes, once, an energy cost written as one value in an older cost database's "[ENERGY COST DATA]" section
// into the model's cost settings; every such section is then no longer offered as connected.
void ReadEnergyCostFromDatabases(const Model& model);

// A value in base units (cubic feet for 11, square feet for 12, lbm for 13 and 14) in the named unit.
double ConvertEngineeringObjectiveToDisplay(int32_t costType, double value, const std::string& unit);

}  // namespace Optimization
