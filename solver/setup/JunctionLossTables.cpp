#include "solver/setup/JunctionLossTables.h"

namespace SOLVMOD {

void JunctionLossData::reset(int32_t jcts, int32_t pipes) {
    *this = JunctionLossData{};
    Jcts.assign(static_cast<size_t>(jcts < 0 ? 1 : jcts + 1), SolverJunction{});
    Pipes.assign(static_cast<size_t>(pipes < 0 ? 1 : pipes + 1), SolverPipeLossData{});
}

SolverJunction& JunctionLossData::jct(int32_t index) {
    if (index < 1 || index >= static_cast<int32_t>(Jcts.size())) {
        Jcts[0] = SolverJunction{};
        return Jcts[0];
    }
    return Jcts[static_cast<size_t>(index)];
}

SolverPipeLossData& JunctionLossData::pipe(int32_t index) {
    if (index < 1 || index >= static_cast<int32_t>(Pipes.size())) {
        Pipes[0] = SolverPipeLossData{};
        return Pipes[0];
    }
    return Pipes[static_cast<size_t>(index)];
}

}  // namespace SOLVMOD
