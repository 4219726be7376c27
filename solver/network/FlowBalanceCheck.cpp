// The mass balance a converged answer has to satisfy: at every junction between legs the leg flows and the
// junction's own flow add up to nothing. The solve's own tests look at changes between iterations, which a
// network can stop making while still out of balance (a loop of frictionless pipes beside compressors).
#include "solver/network/NetworkSolve.h"


#include <algorithm>
#include <cmath>
#include <limits>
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

// The flow a leg's loss rounding moves at a junction, summed over its legs whose flows follow from their end
// pressures. A settled solve fixes a leg's loss only to a few units in the last place of its pressures: each end
// pressure rounds when the pressure update adds its step (up to two units each, counted as four for the pair),
// and the march that gives the leg its resistance rounds its pressure at every section it crosses (a unit a
// section). A leg whose loss is only a few such units (a line of next to no flow in a meshed network) carries a
// flow the pressures cannot fix more closely than this, and no further iteration can: what such legs leave over
// at a junction is no imbalance. A leg of fixed flow, a choked leg and a leg without resistance add nothing, so a
// frictionless loop's leftover is still found.
double FlowResolution(const NetworkRun& run, const SetupJct& j) {
    double resolution = 0.0;
    for (int32_t signedLeg : j.LegsAtJctSigned) resolution += LegFlowResolution(run, std::abs(signedLeg));
    return resolution;
}

}  // namespace

double LegFlowResolution(const NetworkRun& run, int32_t leg) {
    const CLegObject& L = run.net.Leg(leg);
    if (L.LegType != 0 || !(L.ChokeStatus < 2 || L.CriticalPressureStatus == 1)) return 0.0;
    const int32_t first = L.FirstJctIndex(), last = L.LastJctIndex();
    if (first <= 0 || last <= 0) return 0.0;
    double units = 4.0;
    for (int32_t i = 1; i <= L.NumPipes(); ++i) {
        const int32_t pipe = L.PipeIndex(i);
        if (pipe > 0) units += SectionCountForLength(run, run.net.Pipe(pipe).LengthTotalFeet);
    }
    const double pFirst = run.net.Jct(first).OutputPressureStag, pLast = run.net.Jct(last).OutputPressureStag;
    const double unit = std::numeric_limits<double>::epsilon() * std::max(std::fabs(pFirst), std::fabs(pLast));
    return UnchokedLegFlowSlope(L.RLeg, L.LinearResistanceWithCurve(), L.CLeg, L.CubicLawLinearBelow, pFirst - pLast + L.LawPressureAdd()) * units * unit;
}

double FlowBalanceBand(const NetworkRun& run, double largest) {
    // The same band the output's flow balance warning allows: ten times the flow tolerance in use.
    const NetworkSolveData& d = run.solve;
    const bool relative = d.FlowRelTolSolver < 1e29, absolute = d.FlowAbsTolSolver < 1e29;
    double band = 0.0;
    if (relative) band = std::max(band, 10.0 * d.FlowRelTolSolver * largest);
    if (absolute) band = std::max(band, 10.0 * d.FlowAbsTolSolver);
    if (!relative && !absolute) band = 1e-3 * largest;
    return band;
}

double MatrixImbalanceRatio(const NetworkRun& run) {
    std::vector<double> residual;
    BuildMassImbalance(run, residual);
    double worst = 0.0;
    for (int32_t e = 1; e <= run.net.NumJctEqns; ++e) {
        const SetupJct& j = run.net.Jct(run.net.EqnJctIndex[static_cast<size_t>(e)]);
        double largest = std::fabs(j.FlowJct);
        for (int32_t signedLeg : j.LegsAtJctSigned)
            largest = std::max(largest, std::fabs(run.net.Leg(std::abs(signedLeg)).FlowLeg));
        const double band = 0.1 * FlowBalanceBand(run, largest);
        const double off = std::fabs(residual[static_cast<size_t>(e)]);
        worst = std::max(worst, band > 0.0 ? off / band : (off > 0.0 ? 1e30 : 0.0));
    }
    return worst;
}

FlowImbalance FindFlowImbalance(const NetworkRun& run) {
    FlowImbalance worst;
    double networkLargest = -1.0;  // found on the first junction that needs it
    for (int32_t J = 1; J <= run.net.NumJcts(); ++J) {
        const SetupJct& j = run.net.Jct(J);
        if (j.LegsAtJctSigned.empty() || exchangesWithOutside(run.net, J)) continue;
        double sum = (j.Is(T::Branch) || j.Is(T::Separator)) ? j.FlowJct : 0.0;
        double largest = std::fabs(sum);
        for (int32_t signedLeg : j.LegsAtJctSigned) {
            const double flow = run.net.Leg(std::abs(signedLeg)).FlowLeg;
            sum += (signedLeg > 0 ? 1.0 : -1.0) * flow;
            largest = std::max(largest, std::fabs(flow));
        }
        const double band = FlowBalanceBand(run, largest);
        if (std::fabs(sum) <= band) continue;
        // What the pressures cannot resolve is excused only while it is lost in the network's own flows: a
        // leftover beyond the band of its largest flow (a loop of pipes with next to no friction, whose flows
        // no pressure sets) is no answer, however little its pressures can say.
        if (networkLargest < 0.0) {
            networkLargest = 0.0;
            for (int32_t L = 1; L <= run.net.NumLegs(); ++L)
                networkLargest = std::max(networkLargest, std::fabs(run.net.Leg(L).FlowLeg));
        }
        if (std::fabs(sum) <= band + std::min(FlowResolution(run, j), FlowBalanceBand(run, networkLargest))) continue;
        if (worst.Junction == 0 || std::fabs(sum) > std::fabs(worst.NetInflow)) {
            worst.Junction = J;
            worst.NetInflow = sum;
        }
    }
    return worst;
}

}  // namespace SOLVMOD
