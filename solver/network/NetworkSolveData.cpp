/*
 * Keeps the network solve's working state in step with the network: it sizes the junction and pipe
 * arrays, where element 0 is unused, copies pipe ends, numbers and flows into the solver's pipes,
 * and writes iteration records into a fixed-size ring. A reset also binds the pipes again, because
 * fresh solve data holds just one junction slot. Flows are not part of that binding; SyncPipeFlows
 * copies them separately. The leg and pipe-end queries only read the network.
 */
#include "solver/network/NetworkSolveData.h"

#include "solver/flow/FlowSolverData.h"
#include "solver/flow/SolverJunction.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/ModelRunSetup.h"

namespace SOLVMOD {

void ResetNetworkSolveData(const NetworkRun& run) {
    // Copied by value, since the next assignment overwrites the object that holds them.
    const NetworkSolveSettings settings = run.solve.Settings;
    run.solve = NetworkSolveData{};
    run.solve.Settings = settings;
    BindSolverPipes(run);
}

IterationHistoryRecord& NextIterationHistoryRecord(NetworkSolveData& d, char kind, const IterationValues& counts,
                                                   double maxRel, double maxAbs, int32_t absObject, int32_t relObject,
                                                   IterationHistoryRecord* before) {
    if (d.IterationHistory.size() < kIterationHistorySize) d.IterationHistory.resize(kIterationHistorySize);
    // The index is the 1-based slot written last, and 0 means no record yet.
    const int32_t previous = d.IterationHistoryIndex;
    const IterationHistoryRecord last =
        previous > 0 ? d.IterationHistory[static_cast<size_t>(previous - 1)] : IterationHistoryRecord{};
    if (before) *before = last;
    // From 9999 the index moves to 10000 and fills element 9999; the next call reaches 10001,
    // wraps to 1 and overwrites element 0, the oldest record.
    if (++d.IterationHistoryIndex > kIterationHistorySize) d.IterationHistoryIndex = 1;
    IterationHistoryRecord& r = d.IterationHistory[static_cast<size_t>(d.IterationHistoryIndex - 1)];
    // After a wrap the slot holds an old record, so clearing it puts Pipe1 and Pipe2 back to -1.
    r = IterationHistoryRecord{};
    r.Kind = kind;
    r.TotalIterations = counts.TotalIterations;
    r.PressureIterations = counts.PressureIterations;
    r.EnergyIterations = counts.EnergyIterations;
    r.ConcIterations = counts.ConcIterations;
    r.LocalCount = last.LocalCount;
    r.RemainingCount = last.RemainingCount;
    r.MaxRelChange = static_cast<float>(maxRel);
    r.MaxAbsChange = static_cast<float>(maxAbs);
    r.AbsObject = absObject;
    r.RelObject = relObject;
    return r;
}

void BindSolverPipes(const NetworkRun& run) {
    NetworkSolveData& d = run.solve;
    d.Jcts.resize(static_cast<size_t>(run.net.NumJcts()) + 1);
    // The pipe array is only resized when too short, so it may be longer than the network's pipe
    // count.
    if (static_cast<int32_t>(run.flow.Pipes.size()) - 1 < run.net.NumPipes()) SetPipeCount(run, run.net.NumPipes());
    for (int32_t p = 1; p <= run.net.NumPipes(); ++p) {
        SolverPipe& pipe = run.flow.Pipes[static_cast<size_t>(p)];
        pipe.Number = run.net.Pipe(p).Number;
        pipe.JctIndexAtPipeEnd[1] = run.net.Pipe(p).UpstreamJctIndex;
        pipe.JctIndexAtPipeEnd[2] = run.net.Pipe(p).DownstreamJctIndex;
    }
    if (static_cast<int32_t>(run.losses.Jcts.size()) != run.net.NumJcts() + 1 ||
        static_cast<int32_t>(run.losses.Pipes.size()) != run.net.NumPipes() + 1)
        run.losses.reset(run.net.NumJcts(), run.net.NumPipes());
    // Failure records name junctions by the user's numbers.
    std::vector<int16_t>& numbers = run.flow.JunctionNumbers;
    numbers.assign(static_cast<size_t>(run.net.NumJcts()) + 1, 0);
    for (int32_t j = 1; j <= run.net.NumJcts(); ++j) numbers[static_cast<size_t>(j)] = run.net.Jct(j).Number;
    const size_t nc = static_cast<size_t>(NumberOfComponents(run)) + 1;
    // Only short vectors are widened; concentrations already present keep their values.
    for (SolverJct& j : d.Jcts)
        if (j.OutputConc.size() < nc) j.OutputConc.resize(nc, 0.0);
}

std::vector<int32_t> InteriorJunctions(const SetupNetwork& net, int32_t leg) {
    const CLegObject& L = net.Leg(leg);
    std::vector<int32_t> inner;
    // Stops before the last pipe: a leg of 3 pipes yields the far ends of pipes 1 and 2.
    for (int32_t i = 1; i < L.NumPipes(); ++i) {
        const SetupPipe& p = net.Pipe(L.PipeIndex(i));
        // A positive index means the pipe runs along the leg, so its far end is the downstream
        // one.
        inner.push_back(L.PipeIndexSigned(i) > 0 ? p.DownstreamJctIndex : p.UpstreamJctIndex);
    }
    return inner;
}

std::vector<int32_t> LegJunctions(const SetupNetwork& net, int32_t leg) {
    const CLegObject& L = net.Leg(leg);
    // Duplicates stay: a leg that starts and ends at one junction lists it twice.
    std::vector<int32_t> all;
    if (L.FirstJctIndex() > 0) all.push_back(L.FirstJctIndex());
    for (int32_t j : InteriorJunctions(net, leg)) all.push_back(j);
    if (L.LastJctIndex() > 0) all.push_back(L.LastJctIndex());
    return all;
}

void SyncPipeFlows(const NetworkRun& run) {
    for (int32_t p = 1; p <= run.net.NumPipes() && p < static_cast<int32_t>(run.flow.Pipes.size()); ++p)
        run.flow.Pipes[static_cast<size_t>(p)].OutputFlowPipe = run.net.Pipe(p).OutputFlowPipe;
}

int16_t GetPipeEndAtJunction(const SetupNetwork& net, int32_t pipe, int32_t jct) {
    if (pipe <= 0 || pipe > net.NumPipes()) return 0;
    // Upstream is tested first, so a pipe with both ends at this junction gives 1.
    if (net.Pipe(pipe).UpstreamJctIndex == jct) return 1;
    if (net.Pipe(pipe).DownstreamJctIndex == jct) return 2;
    return 0;
}

}  // namespace SOLVMOD
