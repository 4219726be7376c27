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
    // Sized from the solution by the gas sizing relation at the solved static pressures on each side of the valve
    // (a control valve in control takes what the network leaves it), with xT from the choked pressure ratio when
    // the valve has none. Inverting the loss routine instead answers no closer than that routine's own iteration,
    // which at a drop of a few parts in ten thousand of the pressure (a line valve of a long steam main) is the
    // drop itself.
    estimated = true;
    int16_t computed = 0;
    return SOLVMOD::GetValveCv(run, jctIndex, -1.0, computed);
}

}  // namespace

void ModelLossDataPreparation::SetupLossDataFromRawData(const RunSetupParts& run, int32_t jct) {
    if (jct < 0 || jct > ModelOf(run.net).JunctionList().NumJcts) return;
    SOLVMOD::SetupLossDataFromRawData(run, static_cast<int16_t>(jct), true, false);
}

int16_t ModelRunSettings::AnalysisType() const { return model_.Files().AnalysisType; }

double ModelRunSettings::TransientStartSeconds() const { return model_.Files().TransientControl.StartTimeSeconds; }

}  // namespace SOLVMOD
