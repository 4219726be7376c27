// Unique pipes before a run: the one rebuild of the pipe layer, and the sets' fitting lists.
#include "design/optimizer/UniquePipeCollection.h"

#include <algorithm>

#include "design/optimizer/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CUniquePipe.h"
#include "design/optimizer/OptimizationState.h"

namespace SOLVMOD {

void CollectUniquePipes(const Model& model) {
    PIPEMod::RebuildUniquePipes(model.PipeList(), model.UniquePipes());
    // Gathered afresh: a fitting that no pipe of the set holds any more must not be priced for its sizes.
    for (Optimization::PipeSizeRangeSet& set : Optimization::OptimizationOf(model).PipeSizeRanges) set.FittingLossIDs.clear();
    const PipeListModuleState& pipes = model.PipeList();
    for (int16_t j = 1; j <= pipes.NumPipes && j < static_cast<int>(pipes.Pipes.size()); ++j) {
        const CPipe& pipe = pipes.Pipes[static_cast<size_t>(j)];
        if (!pipe.IsPipeDiscreteOrDependent()) continue;
        const int16_t set = Optimization::FindPipeSizeRangeIndex(model, pipe.PipeSizeRangeName);
        if (set == 0) continue;
        std::vector<int32_t>& ids = Optimization::OptimizationOf(model).PipeSizeRanges[static_cast<size_t>(set - 1)].FittingLossIDs;
        const CPipeAddLoss& fittings = pipe.AddLossObj();
        for (int32_t entry = 1; entry <= fittings.NumAddLosses(); ++entry) {
            const int32_t id = fittings.LossID(entry);
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        }
    }
}

}  // namespace SOLVMOD
