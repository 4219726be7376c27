// Every table of the results file filled from the extractors: all pipes, all junctions, or the listed components.
#include "solver/results/ExtractorResultsSource.h"

#include <algorithm>
#include <span>

#include "solver/network/NetworkSolveData.h"
#include "solver/results/GoalSeekOutputSource.h"
#include "platform/Link.h"

#include "foundation/NumberText.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/results/CompressorOutputValues.h"
#include "solver/results/HeatExchangerOutputValues.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/OutputRows.h"
#include "solver/results/PipeOutputValues.h"
#include "solver/results/TankOutputValues.h"
#include "solver/results/ValveOutputValues.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

// Gives one number per object, with element 0 holding the first object. Pipes and junctions cover
// the whole run and ignore objectIndexes, so an empty list still gives {2.5, 2.5} for two pipes
// carrying 2.5. The other answered tables take only the listed objects.
std::vector<double> ExtractorResultsSource::Values(const NetworkRun& run, TransientObjectType table, int16_t id,
                                                   const std::vector<int32_t>& objectIndexes) {
    std::vector<double> values;
    // The component extractors take a 16-bit count and 16-bit row numbers, so the list's length
    // and each index in it must fit in that range.
    const auto count = static_cast<int16_t>(objectIndexes.size());
    std::vector<int16_t> rows(objectIndexes.begin(), objectIndexes.end());
    int16_t fromResults = 0;
    switch (table) {
        case TransientObjectType::Pipe: {
            // Pipes are numbered from 1 and element 0 belongs to no pipe, so three elements mean
            // two pipes.
            const int32_t pipes = static_cast<int32_t>(run.flow.Pipes.size()) - 1;
            values.assign(static_cast<size_t>(pipes) + 1, 0.0);
            GetPipeOutputValues(run, nullptr, values, id, "", 0, 0, 0, -1, 0, 3);
            break;
        }
        case TransientObjectType::Junction: {
            values.assign(static_cast<size_t>(run.net.NumJcts()) + 1, 0.0);
            GetJunctionOutputValues(run, nullptr, values, id, "", 0, 0, -1, 0, 3);
            break;
        }
        case TransientObjectType::Compressor:
            values.assign(rows.size() + 1, 0.0);
            GetCompressorOutputValues(run, nullptr, count, rows, values, id, "", 0, 0, -1, fromResults);
            break;
        case TransientObjectType::Valve:
            // One element more than the list, because the extractors count rows from 1. The list
            // {2} makes two elements: valve 2's value lands in element 1 and moves to element 0
            // when the leading element is erased below.
            values.assign(rows.size() + 1, 0.0);
            GetValveOutputValues(run, nullptr, count, rows, values, id, "", 0, 0, -1, fromResults);
            break;
        case TransientObjectType::HeatExchanger:
            values.assign(rows.size() + 1, 0.0);
            GetHeatExchangerOutputValues(run, nullptr, count, rows, values, id, "", 0, 0, -1, fromResults);
            break;
        case TransientObjectType::Tank:
            values.assign(rows.size() + 1, 0.0);
            GetTankOutputValues(run, nullptr, count, rows, values, id, "", 0, false, -1, false);
            break;
        case TransientObjectType::GoalSeekVariable:
        case TransientObjectType::Goal: {
            // The listed IDs' values as the goal seek records hold them after the step's solve.
            const GoalSeekOutputSource* goalSeek = Link<GoalSeekOutputSource>::get();
            // The goal seek cases and the default return directly. Their vectors already start at
            // element 0, and passing through the erase below would lose the first object's value.
            if (goalSeek == nullptr) return std::vector<double>(objectIndexes.size(), COMMON::GetSentinelValue(3, false));
            return table == TransientObjectType::Goal ? goalSeek->GoalValues(objectIndexes) : goalSeek->VariableValues(objectIndexes);
        }
        default:
            // Optimized pipes come from an extractor that is not in this module yet.
            return std::vector<double>(objectIndexes.size(), COMMON::GetSentinelValue(3, false));
    }
    // The extractors fill rows 1..n; the file takes them from element 0.
    values.erase(values.begin());
    return values;
}

// Calls take once per id and block, with k the id's position in ids and first the 1-based number
// of the block's first object. As soon as take refuses, no further piece is handed over and the
// answer is false.
bool ExtractorResultsSource::AllObjectValues(const NetworkRun& run, TransientObjectType table,
                                             const std::vector<int16_t>& ids, int32_t objects,
                                             const ValuePieces& take) {
    const bool pipes = table == TransientObjectType::Pipe;
    const int32_t count = pipes ? static_cast<int32_t>(run.flow.Pipes.size()) - 1 : run.net.NumJcts();
    // The block path needs a pipe or junction table whose object count is the run's own. Asking
    // for 4 pipes of a two-pipe run goes to the base class instead, as does a run for which
    // MixtureFollowsConcentrations holds.
    if ((!pipes && table != TransientObjectType::Junction) || objects != count || MixtureFollowsConcentrations(run))
        return TransientOutputSource::AllObjectValues(run, table, ids, objects, take);
    // A block's values for every id are held at once: a block of objects keeps that under a megabyte.
    constexpr int32_t kBlock = 1024;
    // With 2500 objects the blocks are 1 to 1024, 1025 to 2048 and 2049 to 2500.
    for (int32_t first = 1; first <= count; first += kBlock) {
        const int32_t last = std::min(count, first + kBlock - 1);
        const std::vector<double> values =
            pipes ? PipeBaseValues(run, ids, first, last) : JunctionBaseValues(run, ids, first, last);
        // The values lie id after id, each id taking size elements: with two pipes, the id at k =
        // 1 has elements 2 and 3.
        const auto size = static_cast<size_t>(last - first + 1);
        // Each span views this block's vector, which is gone on the next pass, so take must use or
        // copy the numbers during the call.
        for (size_t k = 0; k < ids.size(); ++k)
            if (!take(k, first, std::span<const double>(values).subspan(k * size, size))) return false;
    }
    return true;
}

std::vector<double> ExtractorResultsSource::PerFluidValues(const NetworkRun& run, TransientObjectType table, int16_t,
                                                           int16_t) {
    // The size of Pipes includes element 0 while NumJcts does not, hence the subtraction on one
    // side only. A run without junctions gives an empty vector.
    const size_t n = table == TransientObjectType::PipePerFluid ? run.flow.Pipes.size() - 1
                                                                  : static_cast<size_t>(run.net.NumJcts());
    return std::vector<double>(n, COMMON::GetSentinelValue(3, false));
}

}  // namespace SOLVMOD
