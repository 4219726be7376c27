// Solved junction states into the model's junctions.
#include "solver/results/SolvedJunctionResults.h"

#include "model/junctions/JunctionList.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>

namespace SOLVMOD {

// Copies by array position, not by junction number, so the model's list must be in the same order
// as the network's junctions.
void StoreSolvedJunctionResults(const NetworkRun& run) {
    const SetupNetwork& net = run.net;
    const NetworkSolveData& solved = run.solve;
    // Slot 0 of the solver's array is unused; an empty array gives -1 and nothing is copied.
    const int32_t count = std::min<int32_t>(net.NumJcts(), static_cast<int32_t>(solved.Jcts.size()) - 1);
    const auto& junctions = ModelOf(net).JunctionList().Junctions;
    for (int32_t j = 1; j <= count && static_cast<size_t>(j) < junctions.size(); ++j) {
        const auto& model = junctions[static_cast<size_t>(j)];
        if (!model) continue;
        const SolverJct& s = solved.Jcts[static_cast<size_t>(j)];
        // Stagnation pressure is taken from the network's junction, the other five values from the
        // solver's, so both must hold the finished solution before this call.
        model->OutputPressureStag = net.Jct(j).OutputPressureStag;
        model->OutputPressureStatic = s.OutputPressureStatic;
        model->OutputTemperatureStag = s.OutputTemperatureStag;
        model->OutputTemperatureStatic = s.OutputTemperatureStatic;
        model->OutputEnthalpyStag = s.OutputEnthalpyStag;
        model->OutputRg = s.OutputRg;
    }
}

}  // namespace SOLVMOD
