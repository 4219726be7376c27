// The discrete phase of a discrete optimization (branch and bound from the continuous optimum, or the penalty
// method's own move to listed values), the genetic search phase, and the final design records on the pipes.
#pragma once

#include "files/Model.h"
#include "platform/optim/OptimizerLibrary.h"

#include <cstdint>
#include <vector>

namespace Optimization {

// What the discrete and genetic phases keep from their set-up to the next clearing. Arrays are 1-based with a
// scratch element 0, as the engine's.
struct DiscretePhaseState {
    std::vector<double> ContinuousDesignVariableValue{0.0};
    std::vector<double> ContinuousConstraintValue{0.0, 0.0};
    std::vector<int32_t> IDISCR{0};
    std::vector<double> DISCRT{0.0};
    std::vector<double> XBND{0.0};
    int32_t XBNDSize = 10000;
    int32_t NRXBND = 0, NCXBND = 0;
    std::vector<double> BX{0.0}, BXL{0.0}, BXU{0.0}, XBST{0.0};
    std::vector<int32_t> IBX{0};
    platform::optim::DiscreteState Doc;
    // The penalty method's continuous optimum is handed back at its switch to listed values and evaluated by
    // the next trial: its objective and constraints are taken at the step after.
    bool ContinuousResultsPending = false;

    // Genetic search.
    std::vector<int32_t> CandidateCounts{0};
    std::vector<int32_t> PopulationDesigns{0};
    std::vector<double> PopulationObjectives{0.0};
    std::vector<double> PopulationConstraints{0.0};
    std::vector<double> MemberDesign{0.0};
    std::vector<double> BestDiscreteDesign{0.0};
    bool HasBestDiscreteDesign = false;
    int32_t UnimprovedGenerations = -1;
    int32_t UnimprovedGenerationLimit = 0;
    int32_t SizesAroundContinuous = 0;
};

DiscretePhaseState& DiscretePhase();

// Discrete phase of methods 1 to 4.
void SaveContinuousOptimum(const Model& model);
void BuildDiscreteValueLists(const Model& model);
// One step; returns the run status it sets (0, or -201..-204).
int16_t StepDiscreteOptimizer(const Model& model, int32_t& IGOTO, bool& GradientMode);

// Genetic phase of methods 5 to 9.
void SetupGeneticSearch(const Model& model);
// The window of listed sizes around the continuous optimum of the pipe's design variable (negative index: a
// duct's height).
void SetGeneticSizeWindow(const Model& model, int16_t pipeIndex);
// One step; the member counter is 0 on the first call of the phase. Returns the run status it sets.
int16_t StepGeneticOptimizer(const Model& model, int32_t& IGOTO, int32_t& memberCounter);
void LoadPopulationMember(const Model& model, int32_t m);
void StorePopulationMemberResults(int32_t m);
// The population size in use.
int32_t GetActualPopulationSize();
// Called by the objective evaluation when a listed design improves the best discrete objective.
void RecordBestDiscreteDesign(const Model& model);

// The continuous optimum and the distance of the final size from it, in listed sizes, on every optimized pipe.
void RecordFinalDesign(const Model& model);

void ClearDiscreteArrays();

}  // namespace Optimization
