// Goal seek's services to the model and the scenarios.
#include "design/goalseek/GoalSeekServices.h"

#include "design/goalseek/CvqkManager.h"
#include "files/SettingsRecords.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"

namespace GoalSeek {

ModelGoalSeekServices& ModelGoalSeekServices::Instance() {
    static ModelGoalSeekServices instance;
    return instance;
}

bool ModelGoalSeekServices::GoalSeekInUse() const { return VqkControl.Level != 0; }

std::vector<std::pair<int16_t, int16_t>> ModelGoalSeekServices::AppliedJunctionVariables() const {
    std::vector<std::pair<int16_t, int16_t>> applied;
    if (!VqkManager) return applied;
    for (int16_t i = 1; i <= VqkManager->NumVariables(); ++i) {
        const CvqkVariable& v = *VqkManager->VariableObj(i);
        if (v.Apply) applied.emplace_back(v.ObjectTag, v.ParameterType);
    }
    return applied;
}

void ModelGoalSeekServices::ApplyOptimumPipeSizes(bool undo) {
    for (int16_t p = 1; p <= NumPipes && static_cast<size_t>(p) < Pipes.size(); ++p) Pipes[static_cast<size_t>(p)].SetPipeSizeToOptimum(undo);
}

void ModelGoalSeekServices::ApplyGoalSeekValues(bool undo) {
    if (!VqkManager) return;
    // Only inputs a run (or a restore) has given a final value are taken; undo gives back those it replaced.
    for (int16_t i = 1; i <= VqkManager->NumVariables(); ++i) {
        CvqkVariable& v = *VqkManager->VariableObj(i);
        if (!v.Apply) continue;
        CJctCommon* jct = JunctionAt(WORKMOD::GetJctIndexByNumber(v.ObjectTag));
        if (jct == nullptr) continue;
        if (undo) {
            if (replaced_.erase({v.ObjectTag, v.ParameterType}) > 0) jct->TransferSolverValuesToUser(2, v.ParameterType, true);
            continue;
        }
        if (!v.HasSolverValue()) continue;
        jct->TransferYVRAndVQKValuesToSolver(2, v.ParameterType, v.VariableValueSolver());
        jct->TransferSolverValuesToUser(2, v.ParameterType, false);
        replaced_.insert({v.ObjectTag, v.ParameterType});
    }
}

}  // namespace GoalSeek
