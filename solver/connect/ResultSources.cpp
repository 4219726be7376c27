#include "solver/connect/ResultSources.h"

#include "solver/connect/SpecialStateConnection.h"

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

}  // namespace

FlowBalanceSettings NetworkFlowBalance::Settings() const {
    const NetworkSolveData& d = NetSolve();
    FlowBalanceSettings s;
    s.FlowTolType = d.Settings.FlowTolType;
    s.AbsoluteTolerance = d.FlowAbsTolSolver;
    s.RelativeTolerance = d.Settings.FlowRelTol;
    s.LoweredRelativeTolerance = loweredOrNone(d.FlowRelTolSolver, d.Settings.FlowRelTol);
    s.Relaxation = d.Settings.FlowRelaxation;
    s.LoweredRelaxation = loweredOrNone(d.FlowRelaxSolver, d.Settings.FlowRelaxation);
    return s;
}

double NetworkJunctionLosses::ComputeJunctionLoss(int32_t jct, int32_t pipe, double flow, double& unscaledK) {
    return SOLVMOD::ComputeJunctionLoss(CurrentNetworkRun(), jct, pipe, flow, -1, unscaledK);
}

double NetworkJunctionLosses::JctExitPressure(int32_t jct) { return CurrentFlowRun().losses.jct(jct).JctExitPressure; }

double NetworkJunctionLosses::GetControlValveLossFactor(int32_t jct) {
    return SOLVMOD::GetControlValveLossFactor(CurrentNetworkRun(), jct);
}

double NetworkJunctionLosses::ComputeValveLossForCv(int32_t jct, double cv, double flow) {
    return ComputeValveLoss(CurrentNetworkRun(), jct, flow, cv);
}

namespace {

bool solvedJunction(int32_t jct) { return jct > 0 && static_cast<size_t>(jct) < NetSolve().Jcts.size(); }
bool lossJunction(int32_t jct) { return jct > 0 && static_cast<size_t>(jct) < CurrentFlowRun().losses.Jcts.size(); }

}  // namespace

float NetworkComponentResults::CompressorEfficiencyDecimal(int32_t jct) const {
    return solvedJunction(jct) ? static_cast<float>(NetSolve().Jcts[static_cast<size_t>(jct)].Compressor.EfficiencyDecimal)
                               : 1.0f;
}

HeatExchangerSolverValues NetworkComponentResults::HeatExchanger(int32_t jct) const {
    HeatExchangerSolverValues v;
    if (!solvedJunction(jct)) return v;
    const HeatExchangerData& hx = NetSolve().Jcts[static_cast<size_t>(jct)].HeatExchanger;
    v.HexType = hx.HexType;
    v.HeatRateSolver = hx.HeatRateSolver;
    v.SecondInletTempSolver = hx.HexInletTemp;
    v.HexCSecond = hx.HexCSecond;
    if (lossJunction(jct)) v.LossType = CurrentFlowRun().losses.jct(jct).LossType;
    // The energy accumulated over the saved steps is kept by the model's exchanger.
    if (static_cast<size_t>(jct) < JunctionsState().Junctions.size() && JunctionsState().Junctions[static_cast<size_t>(jct)])
        if (const auto* model = dynamic_cast<const CJctHeatExch*>(JunctionsState().Junctions[static_cast<size_t>(jct)]->SpecificJunctionType()))
            v.OutputEnergyAcc = model->OutputEnergyAcc;
    return v;
}

bool NetworkComponentResults::SprayIsChoked(int32_t jct) const { return lossJunction(jct) && CurrentFlowRun().losses.jct(jct).IsChoked; }

double NetworkComponentResults::RSpray(int32_t jct) const { return lossJunction(jct) ? CurrentFlowRun().losses.jct(jct).RSpray : 0.0; }

int16_t NetworkComponentResults::TeeLossType(int32_t jct) const { return lossJunction(jct) ? CurrentFlowRun().losses.jct(jct).LossType : 0; }

double NetworkComponentResults::CompressorCurveValue(int32_t jct, double massFlow, bool staticBasis) const {
    SetupNetwork& net = Network();
    if (jct <= 0 || jct > net.NumJcts() || !solvedJunction(jct)) return 0.0;
    // The machine's own curve at the run's speed and its suction density, never the rise a set point demands.
    return GetCompressorCurveValue(CurrentRunOn(net), jct, std::max(massFlow, 0.0), true, -1.0,
                                   staticBasis, false, -1.0);
}

}  // namespace SOLVMOD
