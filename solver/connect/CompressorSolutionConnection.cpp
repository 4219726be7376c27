#include "solver/connect/CompressorSolutionConnection.h"

#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/JunctionComponents.h"
#include "solver/network/NetworkRunHandle.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"
#include "model/junctions/JunctionsState.h"

namespace SOLVMOD {

// The link is installed once for the program and called by the model's compressors, which hold no run: each call
// reads the solution of the run its caller hands and no other: a compressor read, copied or edited outside any run
// (a model opened after another model ran) must not take the values of the run the program still shows.

int32_t CompressorSolutionConnection::JunctionIndexOf(const Model& model, const CJctCompressor& compressor) {
    const auto& junctions = model.JunctionList().Junctions;
    for (size_t i = 1; i < junctions.size(); ++i)
        if (junctions[i] && junctions[i]->SpecificJunctionType() == &compressor) return static_cast<int32_t>(i);
    return 0;
}

int32_t CompressorSolutionConnection::PipeIndexAt(const NetworkRun& run, const CJctCompressor& compressor,
                                                  int16_t pipePosition) {
    const Model model = ModelOf(run.net);
    const int32_t jct = JunctionIndexOf(model, compressor);
    if (jct <= 0 || pipePosition < 1) return 0;
    const int32_t pipe = model.JunctionList().Junctions[static_cast<size_t>(jct)]->PipeIndex(pipePosition);
    // A pipe beyond the solved ones has no result (the solver's table would answer with its first pipe).
    if (pipe < 1 || pipe >= static_cast<int32_t>(run.flow.Pipes.size())) return 0;
    return pipe;
}

double CompressorSolutionConnection::GetCompressorIdealPower(RunHandle handle, const CJctCompressor& compressor,
                                                             double massFlowLbmPerSec) const {
    const NetworkRun* run = RunOf(handle);
    if (!run) return 0.0;
    const int32_t jct = JunctionIndexOf(ModelOf(run->net), compressor);
    if (jct <= 0 || jct > run->net.NumJcts()) return 0.0;
    double flow = massFlowLbmPerSec;
    return ComputeCompressorIdealPower(*run, jct, false, flow);
}

float CompressorSolutionConnection::PipeOutletDensity(RunHandle handle, const CJctCompressor& compressor,
                                                      int16_t pipePosition) const {
    const NetworkRun* run = RunOf(handle);
    if (!run) return 0.0f;
    const FlowSolverData& flow = run->flow;
    const int32_t pipe = PipeIndexAt(*run, compressor, pipePosition);
    // The outlet end of either pipe: the machine's side of the suction pipe, the far side of the discharge pipe.
    return pipe > 0 ? static_cast<float>(flow.Pipes[static_cast<size_t>(pipe)].OutputRhoStatic[2]) : 0.0f;
}

double CompressorSolutionConnection::PipeFlow(RunHandle handle, const CJctCompressor& compressor,
                                              int16_t pipePosition) const {
    const NetworkRun* run = RunOf(handle);
    if (!run) return 0.0;
    const FlowSolverData& flow = run->flow;
    const int32_t pipe = PipeIndexAt(*run, compressor, pipePosition);
    return pipe > 0 ? flow.Pipes[static_cast<size_t>(pipe)].OutputFlowPipe : 0.0;
}

double CompressorSolutionConnection::PipeEndStagnationPressure(RunHandle handle, const CJctCompressor& compressor,
                                                               int16_t pipePosition, int16_t end) const {
    const NetworkRun* run = RunOf(handle);
    if (!run) return 0.0;
    const FlowSolverData& flow = run->flow;
    const int32_t pipe = PipeIndexAt(*run, compressor, pipePosition);
    if (pipe <= 0 || (end != 1 && end != 2)) return 0.0;
    return flow.Pipes[static_cast<size_t>(pipe)].OutputPressureStag[end];
}

}  // namespace SOLVMOD
