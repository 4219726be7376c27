// The mass balance a converged answer has to satisfy: at every junction between legs the leg flows and the
// junction's own flow add up to nothing. The solve's own tests look at changes between iterations, which a
// network can stop making while still out of balance (a loop of frictionless pipes beside compressors).
#include "solver/network/NetworkSolve.h"


#include <algorithm>
#include <cmath>
#include <vector>

namespace SOLVMOD {
namespace {

using T = SetupJctType;

// Junctions that take in or let out flow beyond their legs by a rule of their own: their legs need not balance.
bool exchangesWithOutside(const SetupNetwork& net, int32_t J) {
    const SetupJct& j = net.Jct(J);
    if (j.Is(T::Tank) || j.Is(T::AssignedPressure) || j.Is(T::AssignedFlow) || j.Is(T::SprayDischarge)) return true;
    if (j.Is(T::ReliefValve) && j.ValveType == 3) return true;
    if ((j.Is(T::Valve) || j.Is(T::Orifice)) && (j.ExitType || j.NumberOfPipes() == 1)) return true;
    return j.NumberOfPipes() == 1 && !j.Is(T::Branch);
}

}  // namespace

double FlowBalanceBand(double largest) {
    // The same band the output's flow balance warning allows: ten times the flow tolerance in use.
    const NetworkSolveData& d = NetSolve();
    const bool relative = d.FlowRelTolSolver < 1e29, absolute = d.FlowAbsTolSolver < 1e29;
    double band = 0.0;
    if (relative) band = std::max(band, 10.0 * d.FlowRelTolSolver * largest);
    if (absolute) band = std::max(band, 10.0 * d.FlowAbsTolSolver);
    if (!relative && !absolute) band = 1e-3 * largest;
    return band;
}

double MatrixImbalanceRatio(const SetupNetwork& net) {
    std::vector<double> residual;
    BuildMassImbalance(net, residual);
    double worst = 0.0;
    for (int32_t e = 1; e <= net.NumJctEqns; ++e) {
        const SetupJct& j = net.Jct(net.EqnJctIndex[static_cast<size_t>(e)]);
        double largest = std::fabs(j.FlowJct);
        for (int32_t signedLeg : j.LegsAtJctSigned) largest = std::max(largest, std::fabs(net.Leg(std::abs(signedLeg)).FlowLeg));
        const double band = 0.1 * FlowBalanceBand(largest);
        const double off = std::fabs(residual[static_cast<size_t>(e)]);
        worst = std::max(worst, band > 0.0 ? off / band : (off > 0.0 ? 1e30 : 0.0));
    }
    return worst;
}

FlowImbalance FindFlowImbalance(const SetupNetwork& net) {
    FlowImbalance worst;
    for (int32_t J = 1; J <= net.NumJcts(); ++J) {
        const SetupJct& j = net.Jct(J);
        if (j.LegsAtJctSigned.empty() || exchangesWithOutside(net, J)) continue;
        double sum = (j.Is(T::Branch) || j.Is(T::Separator)) ? j.FlowJct : 0.0;
        double largest = std::fabs(sum);
        for (int32_t signedLeg : j.LegsAtJctSigned) {
            const double flow = net.Leg(std::abs(signedLeg)).FlowLeg;
            sum += (signedLeg > 0 ? 1.0 : -1.0) * flow;
            largest = std::max(largest, std::fabs(flow));
        }
        const double excess = std::fabs(sum) - FlowBalanceBand(largest);
        if (excess > 0.0 && (worst.Junction == 0 || std::fabs(sum) > std::fabs(worst.NetInflow))) {
            worst.Junction = J;
            worst.NetInflow = sum;
        }
    }
    return worst;
}

}  // namespace SOLVMOD
