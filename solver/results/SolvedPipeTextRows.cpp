// Text rows of the solved network's pipes.
#include "solver/results/SolvedPipeTextRows.h"

#include "model/pipes/CPipe.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/PipeOutputValues.h"
#include "solver/setup/SetupNetwork.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace SOLVMOD {

namespace {

// Gathers the text values of solved pipes, either as full rows for a list of pipe indexes or as
// one column of cells. Both ways build their rows in solvedPipeTextRow, which joins the setup
// network, the solver's tables and the model's own pipes. The average Reynolds numbers come from
// one call for the whole network and are handed to each row. The column is worked in blocks, which
// limits how many rows are held at a time.
constexpr int16_t kReynoldsAverage = 89;

// Every pipe's average Reynolds number, by solver index.
std::vector<double> averageReynoldsNumbers(const NetworkRun& run) {
    std::vector<double> reynolds;
    GetPipeOutputValues(run, nullptr, reynolds, kReynoldsAverage, "", 0, 0, 0, -1, 0, 0);
    return reynolds;
}

// An index outside the network or the solver's pipes gives a row with Live false and the other
// fields at their defaults, so callers still get one row per requested index.
PipeTextRow solvedPipeTextRow(const NetworkRun& run, int32_t p, const std::vector<double>& reynolds) {
    const SetupNetwork& net = run.net;
    const int32_t solverPipes = static_cast<int32_t>(run.flow.Pipes.size()) - 1;
    const auto& pipes = ModelOf(net).PipeList().Pipes;
    PipeTextRow t;
    t.Live = p >= 1 && p <= net.NumPipes() && p <= solverPipes;
    if (!t.Live) return t;
    const SetupPipe& pipe = net.Pipe(p);
    const SolverPipe& solved = run.flow.pipe(p);
    // The column fill passes an empty vector when it doesn't need this value; the field then keeps
    // its default.
    if (static_cast<size_t>(p) < reynolds.size()) t.ReynoldsAverage = reynolds[static_cast<size_t>(p)];
    t.RoughnessType = solved.RoughnessTypeSelect;
    t.Roughness = solved.RoughnessSelect;
    t.HeatTransferModel = solved.HeatTransferModel;
    // The label is the junction's number, not its index. An end with an index below 1 keeps the
    // default label.
    if (pipe.UpstreamJctIndex >= 1) t.UpstreamJctLabel = net.Jct(pipe.UpstreamJctIndex).Number;
    if (pipe.DownstreamJctIndex >= 1) t.DownstreamJctLabel = net.Jct(pipe.DownstreamJctIndex).Number;
    t.ModelStatus = pipe.ModelStatus;
    t.PipeClosedBy = pipe.PipeClosedBy;
    // The words a person gave the pipe live in the model, not in the solver's copy.
    if (static_cast<size_t>(p) < pipes.size()) {
        const CPipe& own = pipes[static_cast<size_t>(p)];
        t.Name = own.Name();
        t.Material = own.Material;
        t.Geometry = own.Geometry();
        t.Size = own.Size;
        // The size the run solved the pipe at: an optimization's final design, else its own.
        const bool designed = static_cast<size_t>(p) < run.flow.Designs.size() && run.flow.Designs[static_cast<size_t>(p)].Recorded;
        // Null without a recorded design. With a "9 inch" design on a "2 inch" pipe, Size stays "2
        // inch" and SolverSize becomes "9 inch".
        const PipeOptimizedSize* design = designed ? &run.flow.Designs[static_cast<size_t>(p)] : nullptr;
        t.SolverSize = design ? design->Size : own.Size;
        t.MaterialType = own.MaterialType;
        t.SolverMaterialType = design ? design->MaterialType : own.MaterialType;
        t.OptimizeFlag = own.OptimizeFlag;
    }
    return t;
}

}  // namespace

std::vector<PipeTextRow> SolvedPipeTextRows(const NetworkRun& run, const std::vector<int32_t>& pipeIndexes) {
    const std::vector<double> reynolds = averageReynoldsNumbers(run);
    std::vector<PipeTextRow> rows;
    rows.reserve(pipeIndexes.size());
    for (int32_t p : pipeIndexes) rows.push_back(solvedPipeTextRow(run, p, reynolds));
    return rows;
}

void FillSolvedPipeTextColumn(const NetworkRun& run, const std::vector<int32_t>& pipeIndexes,
                              std::vector<std::string>& cells, int16_t paramId, const PipeTextSettings& settings,
                              size_t blockRows) {
    const std::vector<double> reynolds =
        paramId == kReynoldsAverage ? averageReynoldsNumbers(run) : std::vector<double>{};
    const size_t count = pipeIndexes.size();
    // Only grows the vector; cells past the requested pipes are left untouched.
    if (cells.size() < count) cells.resize(count);
    // A block of 0 would never advance the loop below, so it counts as 1.
    const size_t block = std::max<size_t>(blockRows, 1);
    std::vector<PipeTextRow> rows;
    rows.reserve(std::min(block, count));
    std::vector<std::string> part;
    // Ten pipes in blocks of 4 run as 0 to 3, 4 to 7 and 8 to 9.
    for (size_t first = 0; first < count; first += block) {
        const size_t last = std::min(count, first + block);
        rows.clear();
        for (size_t i = first; i < last; ++i) rows.push_back(solvedPipeTextRow(run, pipeIndexes[i], reynolds));
        const auto from = cells.begin() + static_cast<std::ptrdiff_t>(first);
        const auto to = cells.begin() + static_cast<std::ptrdiff_t>(last);
        // The block's cells are moved out so that part[i] belongs to rows[i], and any text they
        // already hold goes along.
        part.assign(std::make_move_iterator(from), std::make_move_iterator(to));
        GetPipeTextColumns(rows, part, paramId, settings);
        // Relies on part still having last - first elements; more would run into the next block's
        // cells.
        std::move(part.begin(), part.end(), from);
    }
}

}  // namespace SOLVMOD
