#include "solver/connect/ResultSources.h"

#include "solver/flow/JunctionLoss.h"
#include "solver/flow/SolverJunction.h"
#include "solver/network/NetworkSolveData.h"

namespace SOLVMOD {

namespace {

// A solve that kept the user's value lowered nothing.
double loweredOrNone(double solved, double user) { return solved != user && solved > 0.0 ? solved : -1.0; }

}  // namespace

NetworkFlowBalance& NetworkFlowBalance::Instance() {
    static NetworkFlowBalance source;
    return source;
}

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

NetworkJunctionLosses& NetworkJunctionLosses::Instance() {
    static NetworkJunctionLosses losses;
    return losses;
}

double NetworkJunctionLosses::ComputeJunctionLoss(int32_t jct, int32_t pipe, double flow, double& unscaledK) {
    return SOLVMOD::ComputeJunctionLoss(jct, pipe, flow, -1, unscaledK);
}

double NetworkJunctionLosses::JctExitPressure(int32_t jct) { return JctAt(jct).JctExitPressure; }

double NetworkJunctionLosses::GetControlValveLossFactor(int32_t jct) { return SOLVMOD::GetControlValveLossFactor(jct); }

double NetworkJunctionLosses::ComputeValveLossForCv(int32_t jct, double cv, double flow) {
    return ComputeValveLoss(jct, flow, cv);
}

}  // namespace SOLVMOD
