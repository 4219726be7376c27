// The values a results file stores, taken from this module's extractors for the solution of the run handed, in
// base units.
#pragma once

#include "solver/results/TransientOutputSource.h"

namespace SOLVMOD {

// The run description, the catalogue's archive codes, the step look-up and the goal seek manager belong to the
// layers above; the run driver's source derives from this class and adds them.
class ExtractorResultsSource : public TransientOutputSource {
public:
    std::vector<double> Values(const NetworkRun& run, TransientObjectType table, int16_t id,
                               const std::vector<int32_t>& objectIndexes) override;
    // Pipes and junctions block by block, what each object's parameters share computed once for the object; the
    // rest as Values.
    bool AllObjectValues(const NetworkRun& run, TransientObjectType table, const std::vector<int16_t>& ids,
                         int32_t objects, const ValuePieces& take) override;
    // Per-fluid values are not extracted yet: every object is "N/A".
    std::vector<double> PerFluidValues(const NetworkRun& run, TransientObjectType table, int16_t id,
                                       int16_t fluidPosition) override;
};

}  // namespace SOLVMOD
