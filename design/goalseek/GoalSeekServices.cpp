// Goal seek's services to the model and the scenarios.
#include "design/goalseek/GoalSeekServices.h"

#include "design/goalseek/CvqkManager.h"
#include "files/SettingsRecords.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "solver/setup/SetupNetwork.h"
#include "units/UnitsPressureTemperature.h"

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
    if (!undo) replaced_.clear();
    for (int16_t i = 1; i <= VqkManager->NumVariables(); ++i) {
        CvqkVariable& v = *VqkManager->VariableObj(i);
        if (!v.Apply || v.ParameterType != 0) continue;
        v.SetObjectIndices();
        CJctCommon* jct = JunctionAt(v.ObjectIndex);
        if (jct == nullptr) continue;
        CJctType* type = jct->SpecificJunctionType();
        float* input = nullptr;
        std::string units;
        if (auto* tank = dynamic_cast<CJctTank*>(type)) {
            input = &tank->SurfacePressure;
            units = tank->SurfacePressureUnits;
        } else if (auto* pressure = dynamic_cast<CJctPressureKnown*>(type)) {
            input = &pressure->Pressure;
            units = pressure->PressureUnits;
        }
        // The final value is the boundary pressure the last solve used (psia); none without a solved run.
        const SOLVMOD::SetupNetwork& net = SOLVMOD::Network();
        if (input == nullptr || static_cast<size_t>(v.ObjectIndex) >= net.Jcts.size()) continue;
        const auto solver = static_cast<float>(net.Jct(v.ObjectIndex).BoundaryPressure);
        if (!undo && !(solver > 0.0f)) continue;
        if (undo) {
            const auto kept = replaced_.find(v.ObjectTag);
            if (kept != replaced_.end()) *input = kept->second;
            continue;
        }
        replaced_[v.ObjectTag] = *input;
        *input = Units::ConvertPressure(solver, "psia", units);
    }
    if (undo) replaced_.clear();
}

}  // namespace GoalSeek
