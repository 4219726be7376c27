#include "solver/setup/JunctionLossTables.h"

namespace SOLVMOD {

namespace {
JunctionLossData& Data() { return JunctionLosses(); }
}  // namespace

void ResetJunctionLossData(int32_t jcts, int32_t pipes) {
    JunctionLossData& d = Data();
    d = JunctionLossData{};
    d.Jcts.assign(static_cast<size_t>(jcts < 0 ? 1 : jcts + 1), SolverJunction{});
    d.Pipes.assign(static_cast<size_t>(pipes < 0 ? 1 : pipes + 1), SolverPipeLossData{});
}

// Indexes outside the table give a scratch entry (index 0), so a bad index never reads out of bounds.
SolverJunction& JctAt(int32_t jct) {
    auto& all = Data().Jcts;
    if (jct < 1 || jct >= static_cast<int32_t>(all.size())) {
        all[0] = SolverJunction{};
        return all[0];
    }
    return all[static_cast<size_t>(jct)];
}

SolverPipeLossData& PipeLossAt(int32_t pipe) {
    auto& all = Data().Pipes;
    if (pipe < 1 || pipe >= static_cast<int32_t>(all.size())) {
        all[0] = SolverPipeLossData{};
        return all[0];
    }
    return all[static_cast<size_t>(pipe)];
}

}  // namespace SOLVMOD
