// The sizing optimizer's steps for the run driver.
#include "design/optimizer/OptimizerRun.h"

#include "design/optimizer/CostDataChecks.h"
#include "design/optimizer/RangeSetCosts.h"

#include "design/cost/ModelCosts.h"
#include "design/optimizer/ObjectiveDisplay.h"
#include "design/optimizer/ObjectiveOutput.h"
#include "design/optimizer/OptimizerDiscrete.h"
#include "design/optimizer/OptimizerEngine.h"
#include "design/optimizer/OptimizerEngineSettings.h"
#include "design/optimizer/PipeLinkChecks.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "design/optimizer/StartingValueChecks.h"
#include "design/optimizer/UniquePipeCollection.h"
#include "files/FilesState.h"
#include "foundation/CommonFiles.h"
#include "foundation/ModelDocument.h"
#include "foundation/NumberFormat.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/SolverPipeFromModel.h"
#include "solver/run/InfoWindow.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/OptimizationTrace.h"
#include "solver/run/RunState.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/SetupNetwork.h"
#include "units/UnitsConversion.h"
#include "design/optimizer/OptimizationState.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace Optimization {

namespace {

// Carries the run driver's calls over to the optimizer's free functions, adding the progress state
// those functions do not keep. A run goes through the checks, then InitOptimizer, then trials:
// ApplyTrialDesign puts a design into the run, the driver solves it, EvaluateTrial judges it and a
// step method moves the search on. ApplyFinalDesign stores the result in the run. The state lies
// in Engine() and in the module's OptimizerRun record, not in the ModelOptimizer object, so a
// second object made for the model reads the same run's numbers.
template <class Item>
std::vector<int16_t> orderByNumber(int16_t count, Item item) {
    // A negative count is taken as 0, since its cast to size_t would ask for a huge vector.
    std::vector<int16_t> order(static_cast<size_t>(std::max<int16_t>(count, 0)));
    // Positions start at 1, as in the model's lists. Items numbered 30, 10, 20 at positions 1 to 3
    // give the order 2, 3, 1.
    std::iota(order.begin(), order.end(), int16_t{1});
    // The stable sort keeps items of equal number in list order.
    std::stable_sort(order.begin(), order.end(), [&](int16_t a, int16_t b) { return item(a) < item(b); });
    return order;
}

}  // namespace

// The sections must already hold the trial when this is called. The model's pipe is only read, so
// two runs of one model can hold different trial sizes.
void PrepareTrialPipeData(const SOLVMOD::FlowRun& run) {
    SOLVMOD::FlowSolverData& flow = run.flow;
    SOLVMOD::SetupNetwork& net = run.net;
    auto& losses = run.losses.Pipes;
    const PipeListModuleState& pipes = ModelOf(net).PipeList();
    for (int16_t p = 1; p <= pipes.NumPipes && static_cast<size_t>(p) < pipes.Pipes.size(); ++p) {
        const CPipe& pipe = pipes.Pipes[static_cast<size_t>(p)];
        const auto at = static_cast<size_t>(p);
        // The run's arrays are each checked for length on their own: a pipe without a section is
        // skipped whole, and one missing from a single array is still refreshed in the others.
        if (at >= flow.Sections.size()) continue;
        const PipeSection& section = flow.Sections[at];
        if (at < flow.Pipes.size()) SOLVMOD::LoadSolverPipeSection(pipe, section, flow.Pipes[at]);
        if (at < net.Pipes.size()) net.Pipe(p).Area = pipe.Area(section, true);
        if (at < losses.size()) losses[at].Area1 = pipe.Area(section, false);
    }
}

// Gives positions in the list, not pipe numbers. Each position up to NumPipes is indexed, so the
// list must reach that far.
std::vector<int16_t> ModelOptimizer::pipeOrder(const Model& model) {
    const PipeListModuleState& pipes = model.PipeList();
    return orderByNumber(pipes.NumPipes, [&pipes](int16_t p) { return pipes.Pipes[static_cast<size_t>(p)].Number(); });
}

std::vector<int16_t> ModelOptimizer::junctionOrder(const Model& model) {
    return orderByNumber(model.JunctionList().NumJcts, [&model](int16_t j) {
        const CJctCommon* jct = model.JunctionAt(j);
        // An empty junction slot counts as number 0 and so sorts ahead of the positive numbers.
        return jct ? jct->Number() : int16_t{0};
    });
}

// Before a run the checks ask about what they find (OK or Cancel), as the run driver expects.
int16_t ModelOptimizer::CheckPipeSizeRanges() { return Optimization::CheckPipeSizeRanges(model_); }
void ModelOptimizer::PrepareUniquePipeCosts() {
    SOLVMOD::CollectUniquePipes(model_);
    Optimization::PrepareUniquePipeCosts(model_);
}

// The listing lives only for this call; the caller gets the returned code alone.
int16_t ModelOptimizer::CheckPipeCostData() {
    SOLVMOD::InfoListing listing;
    return Optimization::CheckPipeCostData(model_, pipeOrder(model_), true, listing);
}

int16_t ModelOptimizer::CheckJunctionCostData() {
    SOLVMOD::InfoListing listing;
    return Optimization::CheckJunctionCostData(model_, junctionOrder(model_), true, listing);
}

int16_t ModelOptimizer::CheckPipeLinks() {
    SOLVMOD::InfoListing listing;
    return Optimization::CheckPipeLinks(model_, pipeOrder(model_), junctionOrder(model_), false, true, listing);
}

void ModelOptimizer::CheckLinkedPipeStart() {
    SOLVMOD::InfoListing listing;
    Optimization::CheckLinkedPipeStart(model_, pipeOrder(model_), junctionOrder(model_), true, listing);
}

void ModelOptimizer::SetupObjectiveOutput() { Optimization::SetupObjectiveOutput(model_); }

int32_t ModelOptimizer::InitOptimizer(const SOLVMOD::ConnectionRun& solving) {
    // While this flag is set, EvaluateObjective hands over to the goal seek's objective and
    // ResetBestObjective resets the continuous best alone, so it is cleared before the engine
    // starts.
    OptimizationState().GoalSeekRunMode = false;  // an optimization run, even with goal seek in use
    // Makes the next StepContinuousOptimizer begin with action 0.
    run().FirstStep = true;
    run().GradientMode = false;
    run().SolverCalls = 0;
    Optimization::InitOptimizer(model_);
    // The starting design the first evaluation prices has its fixed duct sides.
    ApplyFixedDuctSides(model_, solving);
    return GetNumDesignVariables();
}

int32_t ModelOptimizer::NumConstraints() { return GetNumConstraints(); }
bool ModelOptimizer::ShouldAbortOptimization() { return Optimization::ShouldAbortOptimization(); }
void ModelOptimizer::ScaleObjectiveConvergence() { Optimization::ScaleObjectiveConvergence(model_); }

// Expects the run as solved with the trial design; firstCall marks the starting design, whose
// figures are kept for later comparison.
void ModelOptimizer::EvaluateTrial(const SOLVMOD::ConnectionRun& solved, bool firstCall, int16_t failureCode) {
    OptimizerEngineState& e = Engine();
    // Set before the objective is evaluated: a nonzero code makes EvaluateObjective give the worst
    // objective and return without pricing, so LastObjectiveTotal stays that of an earlier trial.
    e.SolveFailureCode = failureCode;
    // The constraints come before the objective, because EvaluateObjective asks whether the design
    // is infeasible before it lets the total count as a best one.
    EvaluateConstraints(solved);
    EvaluateObjective(solved, firstCall);
    // Failed solves count too. The count is raised before the trace is filled, so the first trial
    // is traced as call 1.
    ++run().SolverCalls;
    const Model model = ModelOf(solved.net);
    if (firstCall) {
        float largest = 0.0f;
        run().InitialFeasible = !Optimization::IsDesignInfeasible(model, largest, true);
        // Kept as the unconverted total, which GetObjectiveValue(1) converts when asked;
        // InitialDesignCost below is already in display units.
        run().InitialObjective = e.LastObjectiveTotal;
        run().InitialDesignCost = Optimization::GetObjectiveValue(model, 2, true);
    }
    const std::string separator = SOLVMOD::TraceSeparator(static_cast<int16_t>(CommonNumbers::RoundToLong(GradientValue(model, 19), true)));
    // A setting without a separator means no trace, and the work on the columns is spared.
    if (separator.empty()) return;
    SOLVMOD::OptimizationTraceCall call;
    call.Setting = static_cast<int16_t>(CommonNumbers::RoundToLong(GradientValue(model, 19), true));
    call.OptimizationType = RunRecord(model).Level;
    call.Phase = static_cast<int16_t>(solved.driver.Phase);
    call.SolverCall = run().SolverCalls;
    call.DiscreteDesignCount = e.IterationDesignCount;
    call.LastStepAccepted = e.DiscreteDesignFlag;
    call.SizesDiscrete = AreSizesDiscrete(model, 0);
    // Objective3 is the signed total over this divisor. With a first total of 500 and a desired
    // value of 10 the divisor is 50, so Objective3 is 10, or -10 when maximising; method 5 keeps
    // the divisor at 1.
    call.ObjectiveScaleDivisor = e.ObjectiveScale;
    call.Objective2 = e.LastObjectiveTotal;
    call.Objective3 = e.Objective;
    float largest = 0.0f;
    call.Infeasible = Optimization::IsDesignInfeasible(model, largest, true);
    call.LargestConstraint = largest;
    for (int16_t p : pipeOrder(model)) {
        const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
        if (!pipe.IsPipeDiscreteOrDependent()) continue;
        SOLVMOD::TraceColumn column;
        column.Heading = std::to_string(pipe.Number());
        // Pipe 12 with design variable 3 is headed "12 (DV #3)"; a pipe without a variable of its
        // own shows its number only.
        if (pipe.DesignVariableNum > 0) column.Heading += " (DV #" + std::to_string(pipe.DesignVariableNum) + ")";
        const auto at = static_cast<size_t>(p);
        // The size comes from the run's section, as the model's pipe keeps its own size during
        // trials.
        column.PresentSizeFeet = at < solved.flow.Sections.size() ? solved.flow.Sections[at].IDFeet : 0.0;
        call.Columns.push_back(column);
    }
    SOLVMOD::WriteOptimizationTrace(CommonFiles::ResolveModelFolderPath(SOLVMOD::kOptimizationTraceFileName, model.Document().ModelFilePath),
                                    firstCall, call);
}

bool ModelOptimizer::IsDesignInfeasible(const SOLVMOD::ConnectionRun& solved) {
    // The initial design's message counts the tolerance pad; the end of a phase does not.
    const bool pad = solved.driver.Phase == SOLVMOD::RunPhaseCode::SolverLoop;
    float largest = 0.0f;
    return Optimization::IsDesignInfeasible(ModelOf(solved.net), largest, pad);
}

std::string ModelOptimizer::FormatObjectiveValue(int16_t form) { return Optimization::FormatObjectiveValue(model_, form); }

std::string ModelOptimizer::FormatBestCostText(int16_t phase) { return Optimization::FormatBestCostText(model_, phase); }

std::string ModelOptimizer::ObjectiveUnitText() { return model_.Files().CostSettings.ObjectiveUnits; }

void ModelOptimizer::CalcInitialCost(const SOLVMOD::ConnectionRun& solved) {
    run().InitialCost = Optimization::CalcInitialCost(solved);
}

// The action is carried by the caller from step to step; only the first step after InitOptimizer
// overwrites it.
int16_t ModelOptimizer::StepContinuousOptimizer(int32_t& action) {
    if (run().FirstStep) {
        action = 0;
        run().GradientMode = false;
        run().FirstStep = false;
    }
    return Optimization::StepContinuousOptimizer(model_, action, run().GradientMode);
}

int16_t ModelOptimizer::StepDiscreteOptimizer(int32_t& action, bool& continuousPartEnded) {
    continuousPartEnded = false;
    const int16_t status = Optimization::StepDiscreteOptimizer(model_, action, run().GradientMode);
    // The penalty method's move to listed values, announced once by the driver.
    OptimizerEngineState& e = Engine();
    // Moving the phase from 1 to 2 keeps the announcement from repeating at the next step. It also
    // matters to EvaluateObjective, which for level 5 with method 4 books totals as continuous
    // bests while the phase is below 2.
    if (e.PenaltyDiscretePhase == 1) {
        continuousPartEnded = true;
        e.PenaltyDiscretePhase = 2;
    }
    return status;
}

// MemberCounter outlives the call in the module's state and is zeroed by SetupDiscreteSizes, which
// therefore has to run before the first genetic step.
int16_t ModelOptimizer::StepGeneticOptimizer(int32_t& action) {
    return Optimization::StepGeneticOptimizer(model_, action, run().MemberCounter);
}

void ModelOptimizer::SetupDiscreteSizes() {
    run().MemberCounter = 0;
    run().GradientMode = false;
    SetupGeneticSearch(model_);
}

void ModelOptimizer::SaveContinuousOptimum() {
    run().GradientMode = false;
    Optimization::SaveContinuousOptimum(model_);
}

// The order matters: the design variables go into the run's sections first, and the solver's
// copies are then taken from those sections. Reversed, the next solve would use the previous
// trial's sizes.
void ModelOptimizer::ApplyTrialDesign(const SOLVMOD::ConnectionRun& run) {
    ApplyDesignVariables(run);
    PrepareTrialPipeData(run);
}

void ModelOptimizer::ApplyFinalDesign(const SOLVMOD::ConnectionRun& run) {
    const Model model = ModelOf(run.net);
    ApplyDesignVariables(run);
    RecordFinalDesign(model);
    // The final design is the run's result, which the output, the cost report and the scenario's archive read from
    // the run; the model's pipes keep their own sections.
    PipeListModuleState& pipes = model.PipeList();
    SOLVMOD::FlowSolverData& flow = run.flow;
    for (int16_t p = 1; p <= pipes.NumPipes && static_cast<size_t>(p) < pipes.Pipes.size(); ++p) {
        const auto at = static_cast<size_t>(p);
        // A pipe is recorded only if the run has both a section to read and a design slot to fill.
        if (at >= flow.Sections.size() || at >= flow.Designs.size()) continue;
        CPipe& pipe = pipes.Pipes[at];
        flow.Designs[at] = pipe.OptimizedSizeOf(flow.Sections[at], pipes.RangeSets);
        if (!flow.Designs[at].DuctSidesSwapped) continue;
        // When the recorded design has its duct sides swapped, the pipe's continuous results
        // follow, so that width is still compared with width: 2 ft by 1 ft becomes 1 ft by 2 ft.
        std::swap(pipe.WidthNumDiscreteFromCont, pipe.HeightNumDiscreteFromCont);
        std::swap(pipe.ContinuousWidthFt, pipe.ContinuousHeightFt);
    }
}

// Takes 1 for the initial total, 2 for the best continuous one and any other value for the last
// total priced, then converts it to the objective's display units.
double ModelOptimizer::GetObjectiveValue(int16_t which) const {
    const OptimizerEngineState& e = Engine();
    double value = e.LastObjectiveTotal;
    if (which == 1) value = run().InitialObjective;
    if (which == 2) value = e.BestContinuousObjective;
    const OptimizationControlRecord& r = RunRecord(model_);
    // Category 10 is money, held in dollars and multiplied by a factor. Other categories convert
    // by the first listed cost type, which sits at index 1; with none listed the value is returned
    // unconverted.
    if (r.ObjectiveCategory == 10) return value * Units::GetMonetaryFactorFromDollars(model_.ModelUnits(), model_.Files().CostSettings.ObjectiveUnits);
    if (r.NumObjectiveCostTypes < 1) return value;
    return ConvertEngineeringObjectiveToDisplay(r.ObjectiveCostTypes[1], value, model_.Files().CostSettings.ObjectiveUnits);
}

// Unconverted, unlike GetObjectiveValue(2). After ResetBestObjective in an optimization run it
// holds kUnsetObjective until a feasible continuous trial is priced.
double ModelOptimizer::BestContinuousObjective() const { return Engine().BestContinuousObjective; }

void ModelOptimizer::CloseOptimizerOutput() { Optimization::CloseOptimizerOutput(model_); }

void ModelOptimizer::ClearOptimizerArrays() { Optimization::ClearOptimizerArrays(); }

}  // namespace Optimization
