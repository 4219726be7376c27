#include "solver/connect/JunctionSolverConnections.h"

#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "foundation/AppGlobals.h"
#include "model/junctions/JunctionList.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/flow/SolverJunction.h"
#include "solver/connect/NetworkConnection.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/setup/ModelRunSetup.h"
#include "solver/setup/SetupNetwork.h"
#include "model/junctions/JunctionsState.h"

#include <cmath>
#include <cstdlib>

namespace SOLVMOD {

namespace {

constexpr double kPsfPerPsi = 144.0;
constexpr double kFootPoundsPerBtu = 778.169;

bool validPipe(const FlowRun& run, int16_t p) { return p > 0 && static_cast<size_t>(p) < run.flow.Pipes.size(); }
bool validJct(const FlowRun& run, int16_t j) {
    return j > 0 && static_cast<size_t>(j) < run.losses.Jcts.size() && j <= run.net.NumJcts();
}

// The first pipe that carries flow away from the junction, with its flow (lbm/s): the valve's loss is taken
// where the flow enters that pipe. 0 when none does.
int32_t outflowPipe(const FlowRun& run, int16_t jct, double& flow) {
    for (int16_t signedPipe : run.net.Jct(jct).Pipes) {
        const int32_t p = std::abs(signedPipe);
        if (p == 0 || static_cast<size_t>(p) >= run.flow.Pipes.size()) continue;
        const double w = run.net.Pipe(p).OutputFlowPipe;
        const bool starts = run.net.Pipe(p).UpstreamJctIndex == jct;
        if ((starts && w > 0.0) || (!starts && w < 0.0)) {
            flow = std::fabs(w);
            return p;
        }
    }
    flow = 0.0;
    return 0;
}

// The valve's Cv sized from the solution (NetworkValveLosses::GetValveLossFactor), for the run handed.
double valveLossFactor(const NetworkRun& run, int16_t jctIndex, bool& estimated);

}  // namespace

// The links below are installed once for the program and called by the model's junctions and valves. The pipe
// ends, flows and valve losses are of the run the junction's caller handed it; an empty handle is a network with
// no solution.

Units::ReferenceDensities NetworkReferenceDensities::Of(RunHandle handle) const {
    const NetworkRun* run = RunOf(handle);
    return run ? ReferenceDensitiesOf(run->losses) : Units::ReferenceDensities{};
}

PipeEndState NetworkJctSolverFlow::PipeEnd(RunHandle handle, int16_t pipeIndex, int16_t end) const {
    PipeEndState s;
    const NetworkRun* run = RunOf(handle);
    if (!run || !validPipe(*run, pipeIndex) || (end != 1 && end != 2)) return s;
    const SolverPipe& p = run->flow.Pipes[static_cast<size_t>(pipeIndex)];
    const size_t e = static_cast<size_t>(end);
    s.P0 = p.OutputPressureStag[e];
    s.T0 = p.OutputTemperatureStag[e];
    s.p = p.OutputPressureStatic[e];
    s.k = p.OutputGamma[e];
    s.rho = p.OutputRhoStatic[e];
    s.Z = p.OutputZ[e];
    return s;
}

double NetworkJctSolverFlow::OutputFlowPipe(RunHandle handle, int16_t pipeIndex) const {
    const NetworkRun* run = RunOf(handle);
    return run && validPipe(*run, pipeIndex) ? run->flow.Pipes[static_cast<size_t>(pipeIndex)].OutputFlowPipe : 0.0;
}

double NetworkJctSolverFlow::ComputeDensity(double p, double T, double Rg, double Z) const {
    const double d = Z * Rg * kFootPoundsPerBtu * T;
    return d > 0.0 ? p * kPsfPerPsi / d : 0.0;
}

double NetworkJctSolverFlow::GetIsentropicFlowParameter(double k, double Z, double Rg) const {
    return SOLVMOD::GetIsentropicFlowParameter(1.0, k, Z, Rg);
}

double NetworkValveLosses::ComputeValveLoss(RunHandle handle, int16_t jctIndex, double massFlow) {
    const NetworkRun* run = RunOf(handle);
    if (!run || !validJct(*run, jctIndex) || massFlow == 0.0) return 0.0;
    return SOLVMOD::ComputeValveLoss(*run, jctIndex, massFlow);
}

double NetworkValveLosses::GetValveLossFactor(RunHandle handle, int16_t jctIndex, int32_t /*xT*/, bool& estimated) {
    estimated = false;
    const NetworkRun* run = RunOf(handle);
    return run ? valveLossFactor(*run, jctIndex, estimated) : 0.0;
}

namespace {

double valveLossFactor(const NetworkRun& run, int16_t jctIndex, bool& estimated) {
    estimated = false;
    if (!validJct(run, jctIndex)) return 0.0;
    const SolverJunction& j = run.losses.jct(jctIndex);
    const SetupJct& jct = run.net.Jct(jctIndex);
    const bool control = jct.Is(SetupJctType::ControlValve);
    if (control && (jct.ModelStatus == 2 || jct.ModelStatus == 6) && (j.LossType == 0 || j.LossType == -2))
        return j.Valve->FullOpenLoss;
    // A Cv given, or read from the open-percentage table (loss type 6), is the run's.
    if (!control && (j.LossType == 0 || j.LossType == 6)) return j.LossValueRun * j.LossMultiplierValue;
    // Sized from the solution: the loss the valve takes between the solved stagnation pressures of its pipes,
    // whatever its loss model (a control valve in control takes what the network leaves it). The valve relation
    // falls as Cv grows, so the Cv that loses as much at the solved flow is found by halving on its logarithm.
    estimated = true;
    double flow = 0.0;
    const int32_t out = outflowPipe(run, jctIndex, flow);
    int32_t in = 0;
    for (int16_t signedPipe : jct.Pipes)
        if (const int32_t p = std::abs(signedPipe); p > 0 && p != out && static_cast<size_t>(p) < run.flow.Pipes.size()) in = p;
    if (out == 0 || in == 0) return 0.0;
    const SolverPipe& inlet = run.flow.Pipes[static_cast<size_t>(in)];
    const SolverPipe& outlet = run.flow.Pipes[static_cast<size_t>(out)];
    const size_t inEnd = run.net.Pipe(in).DownstreamJctIndex == jctIndex ? 2 : 1;
    const size_t outEnd = run.net.Pipe(out).UpstreamJctIndex == jctIndex ? 1 : 2;
    const double dP0 = inlet.OutputPressureStag[inEnd] - outlet.OutputPressureStag[outEnd];
    const double lossFactor =
        2.0 * inlet.OutputRhoStatic[inEnd] * inlet.Area * inlet.Area * dP0 / (flow * flow) / kMomentumToPsi;
    if (!(lossFactor > 0.0)) return 0.0;
    // A valve without its own xT chokes at the critical pressure ratio of the gas entering it:
    // xT = (1 - (2/(k+1))^(k/(k-1))) / (k/1.4).
    double xT = -1.0;
    const double own = jct.Is(SetupJctType::Valve) ? j.XT : j.XtSolver;
    if (!(own > 0.0)) {
        const double k = inlet.OutputGamma[inEnd] > 1.0 ? inlet.OutputGamma[inEnd] : 1.4;
        xT = (1.0 - std::pow(2.0 / (k + 1.0), k / (k - 1.0))) / (k / 1.4);
    }
    double lo = std::log(1e-6), hi = std::log(1e7);
    // A loss beyond what the relation reaches even through the smallest valve is taken past choking: the valve
    // passes the flow at the choked pressure ratio Fγ·xT with the expansion factor 2/3 (lbm/h, psia, lbm/ft³).
    if (SOLVMOD::ComputeValveLoss(run, jctIndex, flow, std::exp(lo), xT) < lossFactor) {
        const double k = inlet.OutputGamma[inEnd] > 1.0 ? inlet.OutputGamma[inEnd] : 1.4;
        const double x = k / 1.4 * (xT > 0.0 ? xT : own);
        const double root = std::sqrt(x * inlet.OutputPressureStatic[inEnd] * inlet.OutputRhoStatic[inEnd]);
        const double FP = j.Valve->FP > 0.0f ? j.Valve->FP : 1.0;
        return root > 0.0 ? flow * 3600.0 / (63.3 * FP * 2.0 / 3.0 * root) : 0.0;
    }
    for (int i = 0; i < 100 && hi - lo > 1e-10; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (SOLVMOD::ComputeValveLoss(run, jctIndex, flow, std::exp(mid), xT) > lossFactor) lo = mid;
        else hi = mid;
    }
    return std::exp(0.5 * (lo + hi));
}

}  // namespace

void ModelLossDataPreparation::SetupLossDataFromRawData(const RunSetupParts& run, int32_t jct) {
    if (jct < 0 || jct > ModelOf(run.net).JunctionList().NumJcts) return;
    SOLVMOD::SetupLossDataFromRawData(run, static_cast<int16_t>(jct), true, false);
}

int16_t ModelRunSettings::AnalysisType() const { return model_.Files().AnalysisType; }

double ModelRunSettings::TransientStartSeconds() const { return model_.Files().TransientControl.StartTimeSeconds; }

}  // namespace SOLVMOD
