// The starting state of a network the model gives no starting pressures for: every leg's resistance from one
// march at a nominal flow, and the junction pressures and leg flows of the square law solved once over the whole
// network, before the first outer iteration.
#include "solver/network/NetworkSolve.h"

#include "solver/flow/SOLVMOD_flow.h"
#include "solver/setup/JunctionRoles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace SOLVMOD {
namespace {

// Halvings of a leg's nominal flow before its march is taken as failed.
constexpr int32_t kNominalFlowHalvings = 20;
// Newton steps of the square-law network on the junction pressures (the estimate the solve made before it
// stepped on the flows, kept for comparison).
constexpr int32_t kEstimateSteps = 60;
// Relative pressure change at which those steps are settled.
constexpr double kEstimateTolerance = 1e-9;
// Steps on the leg flows: each solves the network once under a linear law per leg through its present flow.
// From the linear law's answer they settle in a handful; the rest is left to the outer iterations.
constexpr int32_t kFlowSteps = 30;
// The flows are settled once no leg's moves by more than this share of the largest.
constexpr double kFlowStepTolerance = 1e-4;
// A leg's linear law is taken at no less than this share of its nominal flow: at no flow its square law has no
// slope to linearise, and a leg that carries next to nothing still joins its two ends.
constexpr double kLeastLinearisedFlow = 1e-3;
// A step lowers no pressure by more than this share of it.
constexpr double kLargestFall = 0.9;

bool finite(double x) { return std::isfinite(x); }

// Marches the variable leg at its nominal flow and gives it the resistance of that march; false when no flow
// gives a usable loss.
bool resistanceAtNominalFlow(const NetworkRun& run, int32_t legIndex, double& lossAtNominal, double& nominal,
                             double& squareLoss) {
    const CLegObject& L = run.net.Leg(legIndex);
    double Pend = 0.0;
    const double flow = MarchAtNominalFlow(run, legIndex, L.FlowLeg >= 0.0, std::fabs(L.FlowLeg), Pend, lossAtNominal);
    if (flow == 0.0) return false;
    const double P0 = run.net.Jct(flow > 0.0 ? L.FirstJctIndex() : L.LastJctIndex()).OutputPressureStag;
    nominal = std::fabs(flow);
    squareLoss = (P0 * P0 - Pend * Pend) / (flow * flow);
    return true;
}

struct SavedState {
    std::vector<double> pressure, flow, rLeg, sLeg, boundaryHead, cLeg;
};

SavedState save(const SetupNetwork& net) {
    SavedState s;
    for (int32_t J = 0; J <= net.NumJcts(); ++J) s.pressure.push_back(J > 0 ? net.Jct(J).OutputPressureStag : 0.0);
    for (int32_t L = 0; L <= net.NumLegs(); ++L) {
        s.flow.push_back(L > 0 ? net.Leg(L).FlowLeg : 0.0);
        s.rLeg.push_back(L > 0 ? net.Leg(L).RLeg : 0.0);
        s.sLeg.push_back(L > 0 ? net.Leg(L).SLeg : 0.0);
        s.boundaryHead.push_back(L > 0 ? net.Leg(L).StaticBoundaryHead : 0.0);
        s.cLeg.push_back(L > 0 ? net.Leg(L).CLeg : 0.0);
    }
    return s;
}

void restore(SetupNetwork& net, const SavedState& s) {
    for (int32_t J = 1; J <= net.NumJcts(); ++J) net.Jct(J).OutputPressureStag = s.pressure[static_cast<size_t>(J)];
    for (int32_t L = 1; L <= net.NumLegs(); ++L) {
        net.Leg(L).FlowLeg = s.flow[static_cast<size_t>(L)];
        net.Leg(L).RLeg = s.rLeg[static_cast<size_t>(L)];
        net.Leg(L).SLeg = s.sLeg[static_cast<size_t>(L)];
        net.Leg(L).StaticBoundaryHead = s.boundaryHead[static_cast<size_t>(L)];
        net.Leg(L).CLeg = s.cLeg[static_cast<size_t>(L)];
    }
}

// Newton steps on the junction pressures under the legs' present laws; false when a step fails.
bool startingEstimateSolvePressures(const NetworkRun& run, int32_t steps) {
    const FactorizationReuse reuse(run.solve);
    std::vector<std::vector<double>> A;
    std::vector<double> b;
    std::string message;
    for (int32_t k = 0; k < steps; ++k) {
        if (SolvePressureStep(run, run.solve.Settings.MatrixMethod, A, b, message) != 0) return false;
        double scale = 1.0, largest = 0.0;
        for (int32_t e = 1; e <= run.net.NumJctEqns; ++e) {
            const double P = run.net.Jct(run.net.EqnJctIndex[static_cast<size_t>(e)]).OutputPressureStag;
            const double x = b[static_cast<size_t>(e)];
            if (!finite(x)) return false;
            if (x > kLargestFall * P) scale = std::min(scale, kLargestFall * P / x);
        }
        for (int32_t e = 1; e <= run.net.NumJctEqns; ++e) {
            double& P = run.net.Jct(run.net.EqnJctIndex[static_cast<size_t>(e)]).OutputPressureStag;
            const double x = scale * b[static_cast<size_t>(e)];
            P -= x;
            largest = std::max(largest, std::fabs(x) / P);
        }
        if (largest < kEstimateTolerance) return true;
    }
    return true;
}

// The leg's flow under its present law at the present junction pressures, as the pressure matrix takes it.
double flowUnderLaw(const SetupNetwork& net, const CLegObject& L) {
    const double driving = net.Jct(L.FirstJctIndex()).OutputPressureStag -
                           net.Jct(L.LastJctIndex()).OutputPressureStag + L.LawPressureAdd();
    return UnchokedLegFlow(L.RLeg, L.LinearResistanceWithCurve(), L.CLeg, L.CubicLawLinearBelow, driving);
}

// Newton's method on the square law with the leg flows as the unknowns: each step gives every variable leg the
// linear law through its present flow w (loss K|w| per unit of flow, twice the square law's slope in flow), which
// the network answers in one solve, and takes each leg half way to that answer's flow. From flows that balance
// the junctions this is exactly Newton's step on the flows, and it keeps its pace near legs of no flow, where the
// steps on the pressures creep (their slope of the square root grows without bound there) and need a
// factorisation each for a few per cent of the way. Leaves each leg's law linear; false when a solve fails.
bool stepOnFlows(const NetworkRun& run, const std::vector<double>& squareLaw, const std::vector<double>& nominal) {
    const int32_t legs = run.net.NumLegs();
    std::vector<double> w(static_cast<size_t>(legs) + 1, 0.0);
    for (int32_t Li = 1; Li <= legs; ++Li)
        if (squareLaw[static_cast<size_t>(Li)] > 0.0) w[static_cast<size_t>(Li)] = flowUnderLaw(run.net, run.net.Leg(Li));
    for (int32_t k = 0; k < kFlowSteps; ++k) {
        for (int32_t Li = 1; Li <= legs; ++Li) {
            const size_t i = static_cast<size_t>(Li);
            if (squareLaw[i] <= 0.0) continue;
            CLegObject& L = run.net.Leg(Li);
            L.RLeg = 0.0;
            L.SLeg = squareLaw[i] * std::max(std::fabs(w[i]), kLeastLinearisedFlow * nominal[i]);
        }
        if (!startingEstimateSolvePressures(run, 1)) return false;
        double largestChange = 0.0, largestFlow = 0.0;
        for (int32_t Li = 1; Li <= legs; ++Li) {
            const size_t i = static_cast<size_t>(Li);
            if (squareLaw[i] <= 0.0) continue;
            const double next = 0.5 * (w[i] + flowUnderLaw(run.net, run.net.Leg(Li)));
            if (!finite(next)) return false;
            largestChange = std::max(largestChange, std::fabs(next - w[i]));
            largestFlow = std::max(largestFlow, std::fabs(next));
            w[i] = next;
        }
        if (largestChange <= kFlowStepTolerance * largestFlow) break;
    }
    return true;
}

}  // namespace

double MarchAtNominalFlow(const NetworkRun& run, int32_t legIndex, bool forward, double flow, double& Pend,
                          double& loss) {
    const CLegObject& L = run.net.Leg(legIndex);
    const int32_t up = forward ? L.FirstJctIndex() : L.LastJctIndex();
    if (up <= 0) return 0.0;
    double size = flow > 0.0 ? flow : 1.0;
    for (int32_t halving = 0; halving <= kNominalFlowHalvings; ++halving, size *= 0.5) {
        bool choked = false;
        int32_t pipe = 0;
        Pend = 0.0;
        // Its records would show a flow the leg need never carry: the marches at the flow it carries make them.
        // All it asks of a flow that chokes is that it does, to try half.
        MarchLeg(run, legIndex, forward ? size : -size, Pend, choked, pipe, 0.99f, PipeMarchUse::Trial);
        if (run.flow.SolverStatus != 0) return 0.0;
        if (choked || !(Pend > 0.0)) continue;
        const double P0 = run.net.Jct(up).OutputPressureStag;
        loss = forward ? P0 + L.dPAddLeg() - Pend : P0 - L.dPAddLeg() - Pend;
        if (!(loss > 0.0) || !finite(loss)) continue;
        return forward ? size : -size;
    }
    return 0.0;
}

namespace {

// Every junction of an equation has a starting pressure of the user's, and all of them the same one.
bool givenPressuresAreOne(const NetworkRun& run) {
    double first = 0.0;
    for (int32_t e = 1; e <= run.net.NumJctEqns; ++e) {
        const SolverJct& s = run.solve.Jcts[static_cast<size_t>(run.net.EqnJctIndex[static_cast<size_t>(e)])];
        if (!s.InitialPressureDefined) return false;
        if (e == 1) first = s.InitialPressure;
        else if (s.InitialPressure != first) return false;
    }
    return run.net.NumJctEqns > 0;
}

}  // namespace

bool EstimateStartingState(const NetworkRun& run, double meanKnownPressure, std::vector<double>* squareLoss) {
    if (run.net.NumJctEqns <= 0 || !(meanKnownPressure > 0.0)) return false;
    // A start at one pressure everywhere (the supply's, as a person gives it to every junction at once) leaves
    // the legs between the junctions no pressure difference to carry their flows by: it says nothing of the
    // answer, and the estimate replaces it as it replaces the spread guesses. Starting from it, each Newton step
    // of the square law took the pressures little more than halfway to the answer in their logarithms.
    const bool onePressure = run.solve.EstimateOverAStartAtOnePressure && givenPressuresAreOne(run);
    const auto given = [&run, onePressure](int32_t J) {
        return !onePressure && run.solve.Jcts[static_cast<size_t>(J)].InitialPressureDefined;
    };
    bool anyUnknown = false;
    for (int32_t e = 1; e <= run.net.NumJctEqns; ++e)
        if (!given(run.net.EqnJctIndex[static_cast<size_t>(e)])) anyUnknown = true;
    if (!anyUnknown) return false;
    const SavedState before = save(run.net);
    auto giveUp = [&]() {
        restore(run.net, before);
        if (run.flow.SolverStatus > -5) run.flow.SolverStatus = 0;
        run.flow.LocalIterationFailures.clear();
        return false;
    };
    for (int32_t e = 1; e <= run.net.NumJctEqns; ++e) {
        const int32_t J = run.net.EqnJctIndex[static_cast<size_t>(e)];
        if (!given(J)) run.net.Jct(J).OutputPressureStag = meanKnownPressure;
    }
    // Each variable leg first follows the linear law through its nominal point, which has an answer from any
    // start in one step, then the square law through the same point.
    std::vector<double> squareLaw(static_cast<size_t>(run.net.NumLegs()) + 1, 0.0);
    std::vector<double> squared(squareLaw.size(), 0.0), nominalFlow(squareLaw.size(), 0.0);
    for (int32_t Li = 1; Li <= run.net.NumLegs(); ++Li) {
        CLegObject& L = run.net.Leg(Li);
        if (L.LegType != 0 || L.NumPipes() < 1) continue;
        double loss = 0.0, nominal = 0.0;
        if (!resistanceAtNominalFlow(run, Li, loss, nominal, squared[static_cast<size_t>(Li)])) return giveUp();
        squareLaw[static_cast<size_t>(Li)] = loss / (nominal * nominal);
        nominalFlow[static_cast<size_t>(Li)] = nominal;
        L.RLeg = 1e-6 * squareLaw[static_cast<size_t>(Li)];
        L.SLeg = loss / nominal;
        L.StaticBoundaryHead = 0.0;
        L.CLeg = 0.0;
    }
    if (!startingEstimateSolvePressures(run, 2)) return giveUp();
    if (run.solve.EstimateStepsOnFlows && !stepOnFlows(run, squareLaw, nominalFlow)) return giveUp();
    for (int32_t Li = 1; Li <= run.net.NumLegs(); ++Li) {
        if (squareLaw[static_cast<size_t>(Li)] <= 0.0) continue;
        run.net.Leg(Li).RLeg = squareLaw[static_cast<size_t>(Li)];
        run.net.Leg(Li).SLeg = 0.0;
    }
    if (!run.solve.EstimateStepsOnFlows && !startingEstimateSolvePressures(run, kEstimateSteps)) return giveUp();
    for (int32_t J = 1; J <= run.net.NumJcts(); ++J)
        if (!finite(run.net.Jct(J).OutputPressureStag) || run.net.Jct(J).OutputPressureStag <= 0.0) return giveUp();
    // The user's starting pressures stand; the flows follow the estimate's pressures, but for a leg the user gave
    // a starting flow.
    for (int32_t e = 1; e <= run.net.NumJctEqns; ++e) {
        const int32_t J = run.net.EqnJctIndex[static_cast<size_t>(e)];
        if (given(J)) run.net.Jct(J).OutputPressureStag = before.pressure[static_cast<size_t>(J)];
    }
    for (int32_t Li = 1; Li <= run.net.NumLegs(); ++Li) {
        CLegObject& L = run.net.Leg(Li);
        if (squareLaw[static_cast<size_t>(Li)] <= 0.0) continue;
        bool userFlow = false;
        for (int32_t i = 1; i <= L.NumPipes(); ++i)
            if (run.flow.pipe(L.PipeIndex(i)).InitialFlowDefined) userFlow = true;
        const double driving = run.net.Jct(L.FirstJctIndex()).OutputPressureStag -
                               run.net.Jct(L.LastJctIndex()).OutputPressureStag + L.dPAddLeg();
        const double flow = UnchokedLegFlow(L.RLeg, 0.0, driving);
        if (!userFlow && finite(flow) && flow != 0.0 && (flow > 0.0 || L.BackFlowAllowedInLeg)) L.FlowLeg = flow;
        // The next march starts the leg's loss exponent afresh.
        L.MarchedFlow = L.MarchedSquareLoss = 0.0;
        L.LossExponent = 2.0;
        L.LossExponentSpan = 0.0;
    }
    run.flow.LocalIterationFailures.clear();
    if (squareLoss) *squareLoss = std::move(squared);
    return true;
}

}  // namespace SOLVMOD
