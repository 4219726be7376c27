// Goal seek's services to the model and the scenarios.
#include "design/goalseek/GoalSeekServices.h"

#include "design/goalseek/CvqkManager.h"
#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "platform/Link.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "files/OptimizationParameters.h"
#include "solver/network/JunctionComponents.h"
#include "solver/network/NetworkRunHandle.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"
#include "model/junctions/JunctionsState.h"

#include <cmath>

namespace GoalSeek {

// Says nothing about whether a VqkManager exists, so code that needs both has to test both, as
// compressorVariable does.
bool GoalSeekInUse(const Model& model) { return model.Files().VqkAccess == 1; }

ModelGoalSeekServices* ModelGoalSeekServices::Served() { return Link<ModelGoalSeekServices>::get(); }

bool ModelGoalSeekServices::GoalSeekInUse() const { return GoalSeek::GoalSeekInUse(model_); }

// Reads the manager alone and does not ask whether goal seek is in use. The pairs are junction
// number and parameter code, in the manager's order, which counts from 1.
std::vector<std::pair<int16_t, int16_t>> ModelGoalSeekServices::AppliedJunctionVariables() const {
    std::vector<std::pair<int16_t, int16_t>> applied;
    if (!GoalSeekOf(model_).VqkManager) return applied;
    for (int16_t i = 1; i <= GoalSeekOf(model_).VqkManager->NumVariables(); ++i) {
        const CvqkVariable& v = *GoalSeekOf(model_).VqkManager->VariableObj(i);
        if (v.Apply) applied.emplace_back(v.ObjectTag, v.ParameterType);
    }
    return applied;
}

void ApplyOptimumPipeSizes(const Model& model, const std::vector<PipeOptimizedSize>& designs, bool undo) {
    PipeListModuleState& pipes = model.PipeList();
    for (int16_t p = 1; p <= pipes.NumPipes && static_cast<size_t>(p) < pipes.Pipes.size(); ++p) {
        const auto at = static_cast<size_t>(p);
        // Index 0 of both lists is passed over. A pipe beyond the end of designs gets a default
        // design, which leaves its size as it is, so an empty list is a valid call.
        pipes.Pipes[at].SetPipeSizeToOptimum(undo, at < designs.size() ? designs[at] : PipeOptimizedSize{});
    }
}

// Works on variables with Apply set whose junction is in the model. Applying sends the final value
// through the junction's solver value into its user input and notes the pair in ReplacedInputs;
// undo restores just the noted pairs and drops them, so a second undo in a row changes nothing.
void ApplyGoalSeekValues(const Model& model, bool undo) {
    GoalSeekModelModuleState& goalSeek = GoalSeekOf(model);
    if (!goalSeek.VqkManager) return;
    // Only inputs a run (or a restore) has given a final value are taken; undo gives back those it replaced.
    for (int16_t i = 1; i <= goalSeek.VqkManager->NumVariables(); ++i) {
        CvqkVariable& v = *goalSeek.VqkManager->VariableObj(i);
        if (!v.Apply) continue;
        CJctCommon* jct = model.JunctionAt(WORKMOD::JctIndexByNumberIn(model.JunctionList(), v.ObjectTag));
        if (jct == nullptr) continue;
        if (undo) {
            if (goalSeek.ReplacedInputs.erase({v.ObjectTag, v.ParameterType}) > 0)
                jct->TransferSolverValuesToUser(2, v.ParameterType, true);
            continue;
        }
        // An input passed over here is not noted in ReplacedInputs, so this pass gives a later
        // undo nothing to put back for it.
        if (!v.HasSolverValue()) continue;
        // The order matters: this puts the value in the solver's place, from where the next call
        // takes it to the user's input.
        jct->TransferYVRAndVQKValuesToSolver(2, v.ParameterType, v.VariableValueSolver());
        jct->TransferSolverValuesToUser(2, v.ParameterType, false);
        goalSeek.ReplacedInputs.insert({v.ObjectTag, v.ParameterType});
    }
}

namespace {

// Turns a position into its variable, or null. The range is checked while the position is still 32
// bits wide; cast first, 65537 would become 1 and name the wrong variable.
CvqkVariable* variableAt(const Model& model, int32_t varIndex) {
    if (!GoalSeekOf(model).VqkManager || varIndex < 1 || varIndex > GoalSeekOf(model).VqkManager->NumVariables()) return nullptr;
    return GoalSeekOf(model).VqkManager->VariableObj(static_cast<int16_t>(varIndex));
}

// The position of the junction whose type object the compressor is; 0 when no junction of the model holds it.
int16_t junctionIndexOf(const Model& model, const CJctCompressor& compressor) {
    // Compares addresses, so a copy of a junction's compressor is not found. Positions start at 1,
    // which leaves 0 free to mean none, and empty slots are skipped.
    const JunctionsModelModuleState& junctions = model.JunctionList();
    for (int16_t i = 1; i <= junctions.NumJcts && static_cast<size_t>(i) < junctions.Junctions.size(); ++i)
        if (junctions.Junctions[static_cast<size_t>(i)] && junctions.Junctions[static_cast<size_t>(i)]->SpecificJunctionType() == &compressor)
            return i;
    return 0;
}

constexpr int16_t kCompressorType = 17;
constexpr size_t kRelativeStepEntry = 9;

// The applied variable of a parameter code acting on the compressor of the model while its goal seek is in use; 0
// when none.
int16_t compressorVariable(const Model& model, const CJctCompressor& compressor, int16_t code) {
    // Unlike GetVarIndexForJunction, which answers from the manager alone, this gives 0 while goal
    // seek is not in use.
    if (!GoalSeekInUse(model) || !GoalSeekOf(model).VqkManager) return 0;
    const CJctCommon* jct = model.JunctionAt(junctionIndexOf(model, compressor));
    return jct ? GoalSeekOf(model).VqkManager->ActiveVariableIndex(kCompressorType, jct->Number(), code) : int16_t{0};
}

}  // namespace

bool ModelGoalSeekServices::IsVQKVariableTypeUsed(int16_t jctNumber, int16_t parameterType) const {
    return GetVarIndexForJunction(jctNumber, parameterType) > 0;
}

int32_t ModelGoalSeekServices::GetVarIndexForJunction(int16_t jctNumber, int16_t parameterType) const {
    return GoalSeekOf(model_).VqkManager ? GoalSeekOf(model_).VqkManager->GetVarIndexForJunction(jctNumber, parameterType) : 0;
}

double ModelGoalSeekServices::LowerBoundUser(int32_t varIndex) const {
    const CvqkVariable* v = variableAt(model_, varIndex);
    return v ? v->BoundLower : kUnsetBound;
}

double ModelGoalSeekServices::UpperBoundUser(int32_t varIndex) const {
    const CvqkVariable* v = variableAt(model_, varIndex);
    return v ? v->BoundUpper : kUnsetBound;
}

double ModelGoalSeekServices::LowerBoundSolver(int32_t varIndex) const {
    const CvqkVariable* v = variableAt(model_, varIndex);
    return v ? v->BoundLowerSolver : kUnsetBound;
}

double ModelGoalSeekServices::UpperBoundSolver(int32_t varIndex) const {
    const CvqkVariable* v = variableAt(model_, varIndex);
    return v ? v->BoundUpperSolver : kUnsetBound;
}

void ModelGoalSeekServices::SetLowerBoundSolver(int32_t varIndex, double value) {
    if (CvqkVariable* v = variableAt(model_, varIndex)) v->BoundLowerSolver = static_cast<float>(value);
}

void ModelGoalSeekServices::SetUpperBoundSolver(int32_t varIndex, double value) {
    if (CvqkVariable* v = variableAt(model_, varIndex)) v->BoundUpperSolver = static_cast<float>(value);
}

bool ModelGoalSeekServices::IsVQKVariableTypeUsed(const CJctCompressor& compressor, int16_t parameterCode) const {
    return compressorVariable(model_, compressor, parameterCode) > 0;
}

float ModelGoalSeekServices::ComputeCompressorControlSpeed(RunHandle handle, const CJctCompressor& compressor) const {
    const SOLVMOD::NetworkRun* run = SOLVMOD::RunOf(handle);
    if (!run) return 1.0f;
    // The position is looked up in the model behind the run's network, not in model_, because it
    // is then used as a junction index of that same network.
    const int16_t jct = junctionIndexOf(ModelOf(run->net), compressor);
    if (jct < 1 || jct > run->net.NumJcts()) return 1.0f;
    const double speed = SOLVMOD::ComputeCompressorControlSpeed(*run, jct);
    // NaN, infinite and negative speeds become 1, while 0 is kept. A curve with a 40 psid rise at
    // full speed, asked for 10 psid, gives the square root of 10/40, which is 0.5.
    return std::isfinite(speed) && speed >= 0.0 ? static_cast<float>(speed) : 1.0f;
}

// Hands out a pointer to a copy kept per variable in handedBounds_. Map entries stay in place when
// others are added, so the pointer lasts as long as this object, but the next call for the same
// variable overwrites what it points to.
GoalSeekVariableBounds* ModelGoalSeekServices::AppliedVariable(const CJctCompressor& compressor, int16_t parameterCode) const {
    const int16_t index = compressorVariable(model_, compressor, parameterCode);
    const CvqkVariable* v = variableAt(model_, index);
    if (v == nullptr) return nullptr;
    GoalSeekVariableBounds& bounds = handedBounds_[index];
    bounds = {v->BoundLower, v->BoundUpper, v->BoundLowerSolver, v->BoundUpperSolver};
    return &bounds;
}

double ModelGoalSeekServices::RelativeFiniteDifferenceStep() const {
    const auto& list = model_.Files().VqkControl.GradientInfo;
    return kRelativeStepEntry < list.size() ? list[kRelativeStepEntry].Value : 0.0;
}

void ModelGoalSeekServices::SetRelativeFiniteDifferenceStep(double step) {
    OptimizationControlRecord& control = model_.Files().VqkControl;
    // The defaults are filled in only when entry 9 does not exist, so a list that is long enough
    // keeps its other settings; without this step the write below would go past the end of a short
    // list.
    if (control.GradientInfo.size() <= kRelativeStepEntry) Optimization::InitOptimizationParameters(control, true, true);
    control.GradientInfo[kRelativeStepEntry].Value = step;
}

}  // namespace GoalSeek
