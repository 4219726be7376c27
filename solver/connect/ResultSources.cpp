#include "solver/connect/ResultSources.h"

#include "solver/flow/JunctionLoss.h"
#include "solver/flow/SolverJunction.h"
#include "model/components/CJctHeatExch.h"
#include "model/junctions/JunctionList.h"
#include "solver/network/JunctionComponents.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>

namespace SOLVMOD {

namespace {

// A solve that kept the user's value lowered nothing.
double loweredOrNone(double solved, double user) { return solved != user && solved > 0.0 ? solved : -1.0; }

bool solvedJunction(const NetworkSolveData& d, int32_t jct) { return jct > 0 && static_cast<size_t>(jct) < d.Jcts.size(); }
bool lossJunction(const JunctionLossData& losses, int32_t jct) {
    return jct > 0 && static_cast<size_t>(jct) < losses.Jcts.size();
}

}  // namespace

// The flow balance, the junction losses and the component results are installed once for the program; each call
// answers for the run its caller hands it.

FlowBalanceSettings NetworkFlowBalance::Settings(const NetworkRun& run) const { return SettingsOf(run.solve); }

FlowBalanceSettings NetworkFlowBalance::SettingsOf(const NetworkSolveData& d) {
    FlowBalanceSettings s;
    s.FlowTolType = d.Settings.FlowTolType;
    s.AbsoluteTolerance = d.FlowAbsTolSolver;
    s.RelativeTolerance = d.Settings.FlowRelTol;
    s.LoweredRelativeTolerance = loweredOrNone(d.FlowRelTolSolver, d.Settings.FlowRelTol);
    s.Relaxation = d.Settings.FlowRelaxation;
    s.LoweredRelaxation = loweredOrNone(d.FlowRelaxSolver, d.Settings.FlowRelaxation);
    return s;
}

double NetworkJunctionLosses::ComputeJunctionLoss(const NetworkRun& run, int32_t jct, int32_t pipe, double flow,
                                                  double& unscaledK) {
    return SOLVMOD::ComputeJunctionLoss(run, jct, pipe, flow, -1, unscaledK);
}

double NetworkJunctionLosses::JctExitPressure(const NetworkRun& run, int32_t jct) {
    return run.losses.jct(jct).JctExitPressure;
}

double NetworkJunctionLosses::GetControlValveLossFactor(const NetworkRun& run, int32_t jct) {
    return SOLVMOD::GetControlValveLossFactor(run, jct);
}

double NetworkJunctionLosses::ComputeValveLossForCv(const NetworkRun& run, int32_t jct, double cv, double flow) {
    return ComputeValveLoss(run, jct, flow, cv);
}

float NetworkComponentResults::CompressorEfficiencyDecimal(const NetworkRun& run, int32_t jct) const {
    const NetworkSolveData& d = run.solve;
    return solvedJunction(d, jct) ? static_cast<float>(d.Jcts[static_cast<size_t>(jct)].Compressor.Read().EfficiencyDecimal)
                                  : 1.0f;
}

HeatExchangerSolverValues NetworkComponentResults::HeatExchanger(const NetworkRun& run, int32_t jct) const {
    HeatExchangerSolverValues v;
    if (!solvedJunction(run.solve, jct)) return v;
    const HeatExchangerData& hx = run.solve.Jcts[static_cast<size_t>(jct)].HeatExchanger.Read();
    v.HexType = hx.HexType;
    v.HeatRateSolver = hx.HeatRateSolver;
    v.SecondInletTempSolver = hx.HexInletTemp;
    v.HexCSecond = hx.HexCSecond;
    if (lossJunction(run.losses, jct)) v.LossType = run.losses.jct(jct).LossType;
    // The energy accumulated over the saved steps is kept by the model's exchanger.
    const auto& junctions = ModelOf(run.net).JunctionList().Junctions;
    if (static_cast<size_t>(jct) < junctions.size() && junctions[static_cast<size_t>(jct)])
        if (const auto* model = dynamic_cast<const CJctHeatExch*>(junctions[static_cast<size_t>(jct)]->SpecificJunctionType()))
            v.OutputEnergyAcc = model->OutputEnergyAcc;
    return v;
}

bool NetworkComponentResults::SprayIsChoked(const NetworkRun& run, int32_t jct) const {
    JunctionLossData& losses = run.losses;
    return lossJunction(losses, jct) && losses.jct(jct).IsChoked;
}

double NetworkComponentResults::RSpray(const NetworkRun& run, int32_t jct) const {
    JunctionLossData& losses = run.losses;
    return lossJunction(losses, jct) ? losses.jct(jct).RSpray : 0.0;
}

int16_t NetworkComponentResults::TeeLossType(const NetworkRun& run, int32_t jct) const {
    JunctionLossData& losses = run.losses;
    return lossJunction(losses, jct) ? losses.jct(jct).LossType : 0;
}

double NetworkComponentResults::CompressorCurveValue(const NetworkRun& run, int32_t jct, double massFlow,
                                                     bool staticBasis) const {
    if (jct <= 0 || jct > run.net.NumJcts() || !solvedJunction(run.solve, jct)) return 0.0;
    // The machine's own curve at the run's speed and its suction density, never the rise a set point demands.
    return GetCompressorCurveValue(run, jct, std::max(massFlow, 0.0), true, -1.0,
                                   staticBasis, false, -1.0);
}

}  // namespace SOLVMOD
