// What the model and the scenarios ask of goal seek: whether it is in use, which junction inputs it varies, and
// the transfer of a run's final values (goal seek inputs, optimum pipe sizes) into the model's inputs and back.
#pragma once

#include "files/Model.h"
#include "files/ScenarioLinks.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/JctRunData.h"
#include "model/pipes/PipeLabelLinks.h"
#include "model/valves/ValveGoalSeekLinks.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace GoalSeek {

// In use when the model's goal seek settings say so.
bool GoalSeekInUse(const Model& model);
// Every pipe of the model takes its optimum size from the designs (per pipe index); undo takes the previous back.
void ApplyOptimumPipeSizes(const Model& model, const std::vector<PipeOptimizedSize>& designs, bool undo);
// Each applied variable's input takes the final value of the last run (or restore) in the input's units; undo
// puts back the values it replaced. The model remembers what it replaced.
void ApplyGoalSeekValues(const Model& model, bool undo);

// The scenarios' side: each call works on the model it is handed, so one serves every model.
class ModelScenarioDesignResults final : public ScenarioDesignResults {
public:
    void ApplyOptimumPipeSizes(const Model& model, const std::vector<PipeOptimizedSize>& designs, bool undo) override {
        GoalSeek::ApplyOptimumPipeSizes(model, designs, undo);
    }
    bool GoalSeekInUse(const Model& model) const override { return GoalSeek::GoalSeekInUse(model); }
    void ApplyGoalSeekValues(const Model& model, bool undo) override { GoalSeek::ApplyGoalSeekValues(model, undo); }
};

class ModelGoalSeekServices : public JctGoalSeek,
                              public ValveGoalSeekVariables,
                              public CompressorGoalSeek,
                              public GoalSeekAccess {
public:
    // The services on the model's goal seek settings, pipes and junctions.
    explicit ModelGoalSeekServices(Model model) : model_(model) {}
    // The services of the model whose links are served (each model has its own, made with its links); null when
    // no model's links are: the caller names the model it asks for.
    static ModelGoalSeekServices* Served();

    // In use when the goal seek settings say so.
    bool GoalSeekInUse() const override;
    bool IsGoalSeekInUse() const override { return GoalSeekInUse(); }
    std::vector<std::pair<int16_t, int16_t>> AppliedJunctionVariables() const override;
    void ApplyOptimumPipeSizes(const std::vector<PipeOptimizedSize>& designs, bool undo) {
        GoalSeek::ApplyOptimumPipeSizes(model_, designs, undo);
    }
    void ApplyGoalSeekValues(bool undo) { GoalSeek::ApplyGoalSeekValues(model_, undo); }

    // Variables by junction number; positions are the manager's (1-based), 0 when none applies.
    bool IsVQKVariableTypeUsed(int16_t jctNumber, int16_t parameterType) const override;
    int32_t GetVarIndexForJunction(int16_t jctNumber, int16_t parameterType) const override;
    // A position without a variable reads the unset marker and ignores a write.
    double LowerBoundUser(int32_t varIndex) const override;
    double UpperBoundUser(int32_t varIndex) const override;
    double LowerBoundSolver(int32_t varIndex) const override;
    double UpperBoundSolver(int32_t varIndex) const override;
    void SetLowerBoundSolver(int32_t varIndex, double value) override;
    void SetUpperBoundSolver(int32_t varIndex, double value) override;

    // A compressor's variables count only while goal seek is in use: an ignored goal seek leaves its inputs alone.
    bool IsVQKVariableTypeUsed(const CJctCompressor& compressor, int16_t parameterCode) const override;
    // From the last solve; 1 when the compressor is not in the solved network or no sound speed comes out.
    float ComputeCompressorControlSpeed(RunHandle run, const CJctCompressor& compressor) const override;
    // The bounds of the variable, as the variable holds them when asked. The run derives its solver bounds afresh
    // when it sets goal seek up, after the junctions' own set-up, so what a junction writes here does not reach
    // the run.
    GoalSeekVariableBounds* AppliedVariable(const CJctCompressor& compressor, int16_t parameterCode) const override;

    // The goal seek record's relative finite-difference step (the Output window's adjustment reaches it through
    // the program's start-up); a record without its parameter list takes the defaults before the step is set.
    double RelativeFiniteDifferenceStep() const;
    void SetRelativeFiniteDifferenceStep(double step);

private:
    Model model_;
    mutable std::map<int32_t, GoalSeekVariableBounds> handedBounds_;
};

}  // namespace GoalSeek
