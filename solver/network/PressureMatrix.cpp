// Leg resistances from the marches, the Newton system of the junction pressures, the pressure update with its
// convergence tests, the tolerances and relaxation of a run, and the pause and cancel poll.
#include "solver/network/NetworkSolve.h"

#include "foundation/Messages.h"
#include "platform/Events.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/flow/SolverJunction.h"
#include "solver/network/JunctionComponents.h"
#include "solver/setup/GaussElimMod.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/JunctionRoles.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {
namespace {

using T = SetupJctType;

int sgn(double x) { return (x > 0) - (x < 0); }

double pressure(const SetupNetwork& net, int32_t jct) { return jct > 0 ? net.Jct(jct).OutputPressureStag : 0.0; }

// The junction discharges to its back pressure through RSpray.
bool dischargesThroughRSpray(const FlowRun& run, int32_t jct) {
    const SetupNetwork& net = run.net;
    const SetupJct& j = net.Jct(jct);
    if (static_cast<int32_t>(run.losses.Jcts.size()) <= jct) return false;
    const SolverJunction& s = run.losses.jct(jct);
    if (s.RSpray == 0.0) return false;
    if (j.Is(T::SprayDischarge)) return IsJunctionOpen(net, jct);
    if (j.Is(T::ReliefValve) && j.ValveType == 3)
        return j.SpecialConditionSolver != 1 && (j.SpecialConditionSolver == 2 || (j.State != 1 && j.JctClosedBy.empty()));
    return false;
}

// Net inflow through a discharge junction's resistance, and its derivative by the junction pressure.
void dischargeTerms(const FlowRun& run, int32_t jct, double& b, double& dbdP) {
    const SetupNetwork& net = run.net;
    const SolverJunction& s = run.losses.jct(jct);
    const double P = pressure(net, jct), dx = s.JctExitPressure - P;
    if (!s.IsChoked) {
        b += sgn(dx) * std::sqrt(std::fabs(dx / s.RSpray));
        if (std::fabs(dx) > 0) dbdP -= 0.5 / std::sqrt(std::fabs(dx * s.RSpray));
    } else if (dx < 0) {
        b -= P / s.RSpray;
        if (std::fabs(dx) > 0) dbdP -= 1.0 / s.RSpray;
    } else {
        b += s.JctExitPressure / s.RSpray;
        if (dx > 0) dbdP += 1.0 / s.RSpray;
    }
}

bool unchoked(const CLegObject& L) { return L.ChokeStatus < 2 || L.CriticalPressureStatus == 1; }

double unchokedLegSlope(const CLegObject& L, double dP) {
    return UnchokedLegFlowSlope(L.RLeg, L.LinearResistanceWithCurve(), L.CLeg, L.CubicLawLinearBelow, dP);
}

// The other end of the leg seen from a junction at sign s (+1: the leg ends here).
int32_t otherEnd(const CLegObject& L, int s) { return s > 0 ? L.FirstJctIndex() : L.LastJctIndex(); }

bool upstreamSetsItsOwnPressure(const SetupNetwork& net, int32_t jct) {
    if (jct <= 0) return false;
    const SetupJct& j = net.Jct(jct);
    return (j.Is(T::CompressorFan) && j.ControlState > 4) || IsControllingPRV(net, jct);
}

// The square law's least share of a leg's loss.
constexpr double kLeastSquarePart = 1e-3;

// How near a start must come to the last one for that march's loss to stand, by rounding alone. The march itself
// resolves its states to a relative 1e-6, but a law kept over flow changes of that size leaves the junction
// balances off by as much (2.5e-7 of a 1 lbm/s flow on a ladder of next-to-no-flow rungs), beyond the rounding a
// settled solve carries.
constexpr double kSameStart = 1e-10;

// The share of the relative flow tolerance by which a leg's flow and upstream state may move from the start of its
// last march and that march's law still stand. The law meets the march's loss and its growth with the flow, so at
// the new start it misses by about the share of the loss the upstream pressure moved (the loss of a gas at one
// flow goes with its density): a tenth of the tolerance in the loss, a twentieth in the flow. The last outer
// iterations of a mesh move most legs by less than that, and their marches only redrew the last digits.
constexpr double kStartShareOfFlowTolerance = 0.1;

// The relative move within which a start counts as the last march's.
double sameStartShare(const NetworkRun& run) {
    const double tolerance = run.solve.FlowRelTolSolver;
    if (!run.solve.KeepLawsWithinTheFlowTolerance || !(tolerance < 1e-2)) return kSameStart;
    return std::max(kSameStart, kStartShareOfFlowTolerance * tolerance);
}

bool sameStart(double now, double then, double scale, double share) { return std::fabs(now - then) <= share * scale; }

// The leg's loss depends on nothing but its flow and its upstream junction's state: every junction on it a
// branch, tank or boundary of set pressure or flow (no valve, machine, tee or discharge whose state or other
// flows enter the loss), the leg not choked, and no composition moving with the concentration balance.
bool lossFollowsItsStart(const NetworkRun& run, const CLegObject& leg) {
    if (leg.ChokeStatus != 0 || run.solve.Settings.ConcentrationBalance) return false;
    for (int32_t i = 1; i <= leg.NumPipes(); ++i) {
        const int32_t pipe = leg.PipeIndex(i);
        for (int16_t end = 1; end <= 2; ++end) {
            const int32_t J = run.flow.pipe(pipe).JctIndexAtPipeEnd[end];
            if (J <= 0) continue;
            const SetupJct& j = run.net.Jct(J);
            if (!(j.Is(T::Branch) || j.Is(T::Tank) || j.Is(T::AssignedPressure) || j.Is(T::AssignedFlow))) return false;
        }
    }
    return true;
}

// The start of a march for the leg's resistance at the flow from the upstream junction, as it stands now.
CLegObject::ResistanceMarch marchStart(const NetworkRun& run, const CLegObject& leg, double flow, int32_t up) {
    const SetupNetwork& net = run.net;
    CLegObject::ResistanceMarch start;
    start.Method = run.flow.Settings.Method;
    start.Flow = flow;
    if (up > 0) {
        const SolverJct& s = run.solve.Jcts[static_cast<size_t>(up)];
        start.P0 = net.Jct(up).OutputPressureStag;
        start.T0 = s.OutputTemperatureStag;
        start.h0 = s.OutputEnthalpyStag;
    }
    start.Marches = leg.Marches;
    return start;
}

// The last march for the leg's resistance started where this one would, but for rounding, and nothing has
// marched the leg since: its loss stands.
bool lastMarchStands(const CLegObject& leg, const CLegObject::ResistanceMarch& now, double share) {
    const CLegObject::ResistanceMarch& then = leg.LastResistanceMarch;
    return then.Valid && then.Marches == now.Marches && then.Method == now.Method && then.Flow * now.Flow > 0.0 &&
           sameStart(now.Flow, then.Flow, std::fabs(then.Flow), share) && sameStart(now.P0, then.P0, then.P0, share) &&
           sameStart(now.T0, then.T0, then.T0, share) &&
           sameStart(now.h0, then.h0, std::max(std::fabs(then.h0), 1.0), share);
}

// The dynamic head (psi) of the boundary of set static pressure at the junction, as its stagnation pressure now
// stands; 0 for any other junction, and for one with more than one pipe, whose stagnation pressure follows one
// pipe's flow of several.
double staticBoundaryHead(const NetworkRun& run, int32_t jct) {
    if (jct <= 0) return 0.0;
    const SetupJct& j = run.net.Jct(jct);
    if (!j.Is(T::AssignedPressure) || run.solve.Jcts[static_cast<size_t>(jct)].Stagnation != 1) return 0.0;
    int32_t pipes = 0;
    for (int16_t p : j.Pipes)
        if (p != 0) ++pipes;
    if (pipes != 1) return 0.0;
    return j.OutputPressureStag - run.solve.Jcts[static_cast<size_t>(jct)].OutputPressureStatic;
}

// A boundary of set static pressure holds the stagnation pressure its static pressure gives at the flow, which
// grows with the square of the flow. The pressure matrix holds the end pressures, so it met the leg's law with the
// stagnation pressure of the last march's flow, and the outer iterations closed in on the boundary's head by about
// 15 times a pass (on a lattice fed at such boundaries inside the mesh its largest flow stood 0.012, 7.8e-4,
// 5.2e-5, 3.3e-6 lbm/s from the answer in turn, whether or not each pressure loop converged). The law carries the
// head as a square of the flow instead (RLeg less an upstream boundary's head over the flow squared, plus a
// downstream one's), with the heads at the marched flow added to the end pressures, so that at the marched flow it
// meets the same loss. A leg whose law would keep less than the least square part of r (the march's loss over the
// flow squared) keeps its law as marched.
void carryStaticBoundaryHeads(const NetworkRun& run, CLegObject& leg, double flow, double r) {
    const double w2 = flow * flow;
    if (!(w2 > 0.0)) return;
    const double first = staticBoundaryHead(run, leg.FirstJctIndex()), last = staticBoundaryHead(run, leg.LastJctIndex());
    if (first == 0.0 && last == 0.0) return;
    const double upstream = flow > 0.0 ? first : last, downstream = flow > 0.0 ? last : first;
    const double R = leg.RLeg + (downstream - upstream) / w2;
    if (!(R >= kLeastSquarePart * r)) return;
    leg.RLeg = R;
    leg.StaticBoundaryHead = last - first;
}

// How fast a leg's loss may grow with its flow in its law, d ln(loss) / d ln(flow): between laminar and turbulent
// flow the friction factor rises linearly with the Reynolds number, so the loss is a square and a cube of the
// flow, and a march at 0.1 % from such a leg's flow grows its loss by 2.67 times as much (a rung of a lattice at
// 0.0052 lbm/s).
constexpr double kHighestLossExponent = 2.9;
// Above this exponent of the difference of the squared end pressures, which at a small Mach number is the friction
// factor's growth with the flow and the square's, the friction rises with the flow; the acceleration of a gas
// along a long drop adds a little of its own.
constexpr double kRisingFrictionExponent = 2.2;
// The longest step of ln(flow) over which a secant may say so: a longer one may reach across the laminar flow's
// bend, and there a law growing faster than the square sent Newton's steps past zero flow and back by more each
// time.
constexpr double kLongestSecantAboveSquare = 0.1;
// Near sonic a gas's loss grows without bound with its flow, for which a cube is no law.
constexpr double kHighestMachForACubicLaw = 0.3;
// The share of the marched flow below which a law with a cubic part goes on linearly.
constexpr double kCubicLawLinearShare = 0.5;

bool frictionRisesWithTheFlow(const CLegObject& leg, bool farFromSonic) {
    return farFromSonic && leg.LossExponent > kRisingFrictionExponent && leg.LossExponentSpan > 0.0 &&
           leg.LossExponentSpan < kLongestSecantAboveSquare;
}

// The largest Mach number at the ends of the leg's pipes as the last march left them is below the cubic law's.
bool farFromSonicForACubic(const NetworkRun& run, const CLegObject& leg) {
    for (int32_t i = 1; i <= leg.NumPipes(); ++i) {
        const SolverPipe& p = run.flow.pipe(leg.PipeIndex(i));
        if (!(p.OutputMachNumber[1] < kHighestMachForACubicLaw && p.OutputMachNumber[2] < kHighestMachForACubicLaw))
            return false;
    }
    return true;
}

// The least flow relaxation under which a leg's law follows the growth of its loss.
constexpr double kLeastRelaxationForGrowth = 0.5;

// How the leg's loss grows with the flow at the flow just marched, d ln(loss) / d ln(flow) with the upstream
// pressure held, from this march and the last one: a secant through the two in the difference of the squared end
// pressures (loss times the sum of the end pressures), which for a gas at one temperature depends on the flow
// alone, so that the pressures moving between the marches do not show as growth. Marches of nearly the same flow
// keep the exponent found before. Between 1 (laminar) and 2 (the square law, also the first march's), or up to
// `highest` where the friction rises with the flow (see frictionRisesWithTheFlow).
double lossExponentAlongEnd(CLegObject& leg, double flow, double loss, double P0, double Pend, double highest,
                            bool farFromSonic) {
    const double squareLoss = loss * (P0 + Pend);
    const double step = leg.MarchedFlow != 0.0 && flow * leg.MarchedFlow > 0.0
                            ? std::log(std::fabs(flow) / std::fabs(leg.MarchedFlow)) : 0.0;
    if (std::fabs(step) > 1e-3 && squareLoss > 0.0 && leg.MarchedSquareLoss > 0.0) {
        leg.LossExponent = std::clamp(std::log(squareLoss / leg.MarchedSquareLoss) / step, 1.0, highest);
        leg.LossExponentSpan = std::fabs(step);
    }
    if (std::fabs(step) > 1e-3 || leg.MarchedFlow == 0.0 || flow * leg.MarchedFlow <= 0.0) {
        leg.MarchedFlow = flow;
        leg.MarchedSquareLoss = squareLoss;
    }
    // With the upstream pressure held the outlet pressure falls as the squared loss grows: the loss itself grows
    // faster by (P0 + Pend) / (2 Pend).
    const double along = Pend > 0.0 ? leg.LossExponent * (P0 + Pend) / (2.0 * Pend) : 2.0;
    return std::clamp(along, 1.0, frictionRisesWithTheFlow(leg, farFromSonic) ? highest : 2.0);
}

// A pressure step solves with the last step's LU while the largest junction imbalance has fallen to this share of
// the last step's: the legs' laws stand through a pressure loop and only the slopes of their square roots move
// with the pressures, so the old matrix still takes the imbalance down fast. Slower than that, it is refactorised.
// At a half, the pressures a loop ended on differed enough from Newton's for lines of next to no flow in a mesh
// started flat to fail the flow test pass after pass (132 outer iterations instead of 13).
constexpr double kReuseWhileImbalanceFallsTo = 0.1;

// A 64-bit digest of the matrix structure: equation numbers and, per variable leg, its ends.
uint64_t structureKey(const SetupNetwork& net) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<uint64_t>(net.NumJctEqns));
    for (int32_t L = 1; L <= net.NumLegs(); ++L) {
        const CLegObject& leg = net.Leg(L);
        if (leg.LegType != 0) continue;
        mix(static_cast<uint64_t>(L));
        mix(static_cast<uint64_t>(leg.FirstJctIndex()));
        mix(static_cast<uint64_t>(leg.LastJctIndex()));
    }
    return h;
}

}  // namespace

double UnchokedLegFlow(double rLeg, double e) {
    if (!(rLeg > 0)) return 0.0;
    const double smallLoss = rLeg * kSmallLegFlow * kSmallLegFlow;
    if (std::fabs(e) >= smallLoss) return sgn(e) * std::sqrt(std::fabs(e) / rLeg);
    return e / (rLeg * kSmallLegFlow);
}

double UnchokedLegFlowSlope(double rLeg, double e) {
    if (!(rLeg > 0)) return 0.0;
    const double smallLoss = rLeg * kSmallLegFlow * kSmallLegFlow;
    if (std::fabs(e) >= smallLoss) return 0.5 / std::sqrt(std::fabs(e) * rLeg);
    return 1.0 / (rLeg * kSmallLegFlow);
}

double UnchokedLegFlow(double rLeg, double sLeg, double e) {
    if (!(sLeg > 0.0)) return UnchokedLegFlow(rLeg, e);
    const double r = rLeg > 0.0 ? rLeg : 0.0;
    return 2.0 * e / (sLeg + std::sqrt(sLeg * sLeg + 4.0 * r * std::fabs(e)));
}

double UnchokedLegFlowSlope(double rLeg, double sLeg, double e) {
    if (!(sLeg > 0.0)) return UnchokedLegFlowSlope(rLeg, e);
    const double r = rLeg > 0.0 ? rLeg : 0.0;
    return 1.0 / std::max(std::sqrt(sLeg * sLeg + 4.0 * r * std::fabs(e)), r * kSmallLegFlow);
}

namespace {

// The flow (unsigned) at which e = r w² + s w + c w³ meets the loss E ≥ 0 (r, s ≥ 0, c > 0): Newton's method
// from above, where each term alone gives a flow at least the answer's; the loss is convex and rising in the
// flow, so the steps fall monotonically onto the root.
double cubicLawFlow(double r, double s, double c, double E) {
    const double quadratic = r > 0.0 ? 2.0 * E / (s + std::sqrt(s * s + 4.0 * r * E)) : (s > 0.0 ? E / s : 1e300);
    double w = std::min(quadratic, std::cbrt(E / c));
    for (int i = 0; i < 60 && w > 0.0; ++i) {
        const double g = ((c * w + r) * w + s) * w - E;
        const double slope = (3.0 * c * w + 2.0 * r) * w + s;
        if (!(slope > 0.0)) break;
        const double next = w - g / slope;
        if (!(next < w)) break;
        w = std::max(next, 0.0);
    }
    return w;
}

}  // namespace

double UnchokedLegFlow(double rLeg, double sLeg, double cLeg, double linearBelow, double e) {
    if (!(cLeg > 0.0)) return UnchokedLegFlow(rLeg, sLeg, e);
    const double r = rLeg > 0.0 ? rLeg : 0.0, s = sLeg > 0.0 ? sLeg : 0.0;
    const double below = std::max(linearBelow, kSmallLegFlow);
    const double small = ((cLeg * below + r) * below + s) * below;
    if (std::fabs(e) < small) return e * below / small;
    return sgn(e) * cubicLawFlow(r, s, cLeg, std::fabs(e));
}

double UnchokedLegFlowSlope(double rLeg, double sLeg, double cLeg, double linearBelow, double e) {
    if (!(cLeg > 0.0)) return UnchokedLegFlowSlope(rLeg, sLeg, e);
    const double r = rLeg > 0.0 ? rLeg : 0.0, s = sLeg > 0.0 ? sLeg : 0.0;
    const double below = std::max(linearBelow, kSmallLegFlow);
    const double small = ((cLeg * below + r) * below + s) * below;
    if (std::fabs(e) < small) return below / small;
    const double w = cubicLawFlow(r, s, cLeg, std::fabs(e));
    return 1.0 / ((3.0 * cLeg * w + 2.0 * r) * w + s);
}

bool PassesByToleranceType(int16_t type, bool absoluteFailed, bool relativeFailed) {
    switch (type) {
    case 0: return !absoluteFailed;
    case 1: return !relativeFailed;
    case 2: return !absoluteFailed || !relativeFailed;
    default: return !absoluteFailed && !relativeFailed;
    }
}

void ComputeLegResistances(const NetworkRun& run, double& maxRelChange) {
    maxRelChange = 0.0;
    const double relax = run.solve.Settings.ResistRelaxation;
    const double share = sameStartShare(run);
    // A network solved by the dense method keeps the square law's bound: there the cubic part moved a printed
    // pressure drop of the bundled gas network by one in its fourth digit (within its tolerance), and such a
    // network's outer iterations cost little.
    const bool cubicLaws = run.solve.LawsFasterThanTheSquareLaw && run.net.NumJctEqns >= run.solve.SparseFromEquations;
    const double highest = cubicLaws ? kHighestLossExponent : 2.0;
    for (int32_t L = 1; L <= run.net.NumLegs(); ++L) {
        CLegObject& leg = run.net.Leg(L);
        double r0 = 0.0, c = 1.0;
        if (leg.RLeg > 0.0 && relax > 0.0) r0 = leg.RLeg, c = relax;
        if (leg.LegType != 0) {
            leg.RLeg = 1.0;
            leg.StaticBoundaryHead = 0.0;
            leg.RLegChoke = 1.0;
            continue;
        }
        const bool forward = leg.FlowLeg >= 0.0;
        // Below the small flow the leg keeps the resistance it came down with, so the linear law continues the
        // square-root law there: a march's loss at such a flow is below the march's own tolerance, and a
        // resistance from it would be noise.
        const double previous = leg.RLeg;
        const bool small = std::fabs(leg.FlowLeg) < kSmallLegFlow;
        const bool keep = small && previous > 0.0;
        double marchFlow = leg.FlowLeg;
        double Pend = 0.0;
        bool marched = false;
        if (small && !keep) {
            // A leg that never had a resistance and carries nothing yet (every junction started at one pressure)
            // is marched at a flow of the size pipes carry. At the small flow the program's friction law is
            // laminar, and the square law through that point would make the leg tens of thousands of times too
            // resistant for any flow the network needs: the first pressures then fall to the floor to push the
            // deliveries through, and the pressure loop never settles.
            double loss = 0.0;
            const int32_t status = run.flow.SolverStatus;
            marchFlow = MarchAtNominalFlow(run, L, forward, 0.0, Pend, loss);
            if (run.flow.SolverStatus <= -5) return;
            marched = marchFlow != 0.0;
            if (!marched) {
                // No flow of that size gets through (the leg chokes at every one): the small flow's law it is.
                run.flow.SolverStatus = status;
                marchFlow = forward ? kSmallLegFlow : -kSmallLegFlow;
            }
        }
        const int32_t up = forward ? leg.FirstJctIndex() : leg.LastJctIndex();
        const int32_t upPipe = forward ? leg.PipeIndex(1) : leg.PipeIndex(leg.NumPipes());
        bool choked = false;
        const bool reusable = lossFollowsItsStart(run, leg);
        const bool stands = !marched && reusable && lastMarchStands(leg, marchStart(run, leg, marchFlow, up), share);
        if (marched) {
            leg.LastResistanceMarch.Valid = false;
        } else if (!stands) {
            int32_t pipe = 0;
            MarchLeg(run, L, marchFlow, Pend, choked, pipe, 0.99f);
            if (run.flow.SolverStatus <= -5) return;
            leg.LastResistanceMarch.Valid = false;
        }
        double P0 = pressure(run.net, up);
        if (forward && upstreamSetsItsOwnPressure(run.net, up)) {
            const int16_t end = GetPipeEndAtJunction(run.net, upPipe, up);
            P0 = run.flow.pipe(upPipe).OutputPressureStag[end > 0 ? end : 1];
        }
        if (stands) {
            // The law is that march's own, met at the flow it was made at: a law from its loss at another flow,
            // however near, would be off by twice the difference, as much as the flow test allows.
            marchFlow = leg.LastResistanceMarch.Flow;
            Pend = P0 - leg.LastResistanceMarch.Loss;
        } else if (reusable && !choked && Pend > 0.0) {
            // Taken after the march: a boundary of set static pressure or flow has its stagnation state from it.
            leg.LastResistanceMarch = marchStart(run, leg, marchFlow, up);
            leg.LastResistanceMarch.Valid = true;
            leg.LastResistanceMarch.Loss = P0 - Pend;
        }
        const double e = forward ? P0 + leg.dPAddLeg() - Pend : P0 - leg.dPAddLeg() - Pend;
        bool frictionless = std::fabs(e) / P0 < 1e-6 && std::fabs(leg.dPAddLeg()) < 1e-6;
        for (int32_t i = 1; frictionless && i <= leg.NumPipes(); ++i) {
            const int32_t p = leg.PipeIndex(i);
            if (run.flow.pipe(p).RoughnessTypeSelect != static_cast<int16_t>(RoughnessTypeCode::Frictionless))
                frictionless = false;
            for (int16_t end = 1; frictionless && end <= 2; ++end) {
                const int32_t j = run.flow.pipe(p).JctIndexAtPipeEnd[end];
                if (j > 0 && JunctionLossFactor(run, j, p, marchFlow) != 0.0) frictionless = false;
            }
        }
        if (frictionless) {
            leg.RLeg = -1.0;
            leg.SLeg = 0.0;
            leg.CLeg = 0.0;
            leg.StaticBoundaryHead = 0.0;
        } else if (keep) {
            leg.RLeg = previous;
        } else {
            const double w = std::fabs(marchFlow);
            const double r = std::fabs(e / (marchFlow * marchFlow));
            // Under a small flow relaxation (a machine running on its curve) the flows move a tenth of the way a
            // pass and where the flow test stops depends on the path they take: such a network keeps the square law.
            const double exponent = run.solve.FlowRelaxSolver >= kLeastRelaxationForGrowth
                                        ? lossExponentAlongEnd(leg, marchFlow, std::fabs(e), P0, Pend, highest,
                                                               highest > 2.0 && farFromSonicForACubic(run, leg))
                                        : 2.0;
            // Split so that the law meets the march's loss at this flow exactly (the answer stays the march's)
            // and its growth with the flow as well as a law of this form can: a little of the square law always
            // stays, which keeps the leg's resistance positive.
            // Faster than the square law the law is a square and a cube of the flow, split as well; below a share
            // of this flow it goes on linearly, which keeps its slope finite through zero flow.
            const bool cubic = exponent > 2.0;
            const double square = cubic ? (3.0 - exponent) * r : std::max(exponent - 1.0, kLeastSquarePart) * r;
            const double linear = cubic ? 0.0 : (r - square) * w;
            const double cubed = cubic ? (exponent - 2.0) * r / w : 0.0;
            leg.CubicLawLinearBelow = cubic ? kCubicLawLinearShare * w : 0.0;
            if (c < 1.0) {
                const double s0 = leg.SLeg, c0 = leg.CLeg;
                const double before = r0 + s0 / w + c0 * w;
                if (r0 > 0.0 && leg.ChokeStatus < 2) maxRelChange = std::max(maxRelChange, std::fabs(r - before) / before);
                leg.RLeg = std::fabs(r0 + c * (square - r0));
                leg.SLeg = std::fabs(s0 + c * (linear - s0));
                leg.CLeg = std::fabs(c0 + c * (cubed - c0));
            } else {
                leg.RLeg = square;
                leg.SLeg = linear;
                leg.CLeg = cubed;
            }
            if (leg.RLeg == 0.0 && leg.CLeg == 0.0) leg.RLeg = 1.0, leg.SLeg = 0.0;
            leg.StaticBoundaryHead = 0.0;
            if (c >= 1.0 && run.solve.BoundaryHeadsInLaws) carryStaticBoundaryHeads(run, leg, marchFlow, r);
        }
        leg.RLegChoke = 1.0;
        if (leg.ChokeStatus > 1 && std::fabs(leg.FlowLeg) > 1e-6) leg.RLegChoke = std::fabs(P0 / leg.FlowLeg);
        if (PollPauseCancel(run)) return;
        ShowRunTimeThrottled(run.display);
    }
}

void ForgetResistanceMarches(SetupNetwork& net) {
    for (int32_t L = 1; L <= net.NumLegs(); ++L) net.Leg(L).LastResistanceMarch.Valid = false;
}

bool CheckZeroFrictionLegs(const NetworkRun& run) {
    std::vector<std::string> entries;
    auto number = [&](int32_t pipe) {
        const int16_t n = run.net.Pipe(pipe).Number;
        return (n >= 0 ? " " : "") + std::to_string(n);
    };
    for (int32_t L = 1; L <= run.net.NumLegs(); ++L) {
        const CLegObject& leg = run.net.Leg(L);
        if (leg.LegType != 0 || leg.RLeg > 0.0 || leg.NumPipes() < 1) continue;
        const int32_t first = leg.PipeIndex(1), last = leg.PipeIndex(leg.NumPipes());
        if (run.net.Pipe(first).Number == run.net.Pipe(last).Number)
            entries.push_back("Pipe " + number(first) + " has zero friction." +
                              " The flowrate cannot be calculated. In this context a friction model for the pipe is required.");
        else
            entries.push_back("The sequence of pipes starting with pipe " + number(first) + " and ending with pipe " +
                              number(last) + " has zero friction." +
                              " The flowrate cannot be calculated. At least one element in this sequence of pipes and "
                              "junctions must have friction or some pressure loss data.");
    }
    if (entries.empty()) return false;
    std::string text;
    for (size_t i = 0; i < entries.size() && i < 10; ++i) text += (i ? "\r\n" : "") + entries[i];
    run.solve.FailureMessage = text;
    run.solve.FailureCause = text;
    if (!run.solve.TrialFailuresListed) COMMON::ShowMessage(text, 48);
    return true;
}

void SetLegCriticalPressureStatus(SetupNetwork& net) {
    for (int32_t L = 1; L <= net.NumLegs(); ++L)
        net.Leg(L).SetCriticalPressureStatus([&](int16_t j) { return pressure(net, j); },
                                             [&](int16_t j) { return j > 0 ? net.Jct(j).JctEqnNumber : 0; });
}

void SaveOldJunctionPressures(const NetworkRun& run, bool matrixOnly) {
    for (int32_t j = 1; j <= run.net.NumJcts(); ++j)
        if (!matrixOnly || run.net.Jct(j).JctEqnNumber > 0)
            run.solve.Jcts[static_cast<size_t>(j)].OldOutputPressureStag = run.net.Jct(j).OutputPressureStag;
}

void BuildMassImbalance(const FlowRun& run, std::vector<double>& b) {
    const SetupNetwork& net = run.net;
    b.assign(static_cast<size_t>(net.NumJctEqns) + 1, 0.0);
    for (int32_t e = 1; e <= net.NumJctEqns; ++e) {
        const int32_t J = net.EqnJctIndex[static_cast<size_t>(e)];
        const double P = pressure(net, J);
        double sum = 0.0;
        for (int32_t signedLeg : net.Jct(J).LegsAtJctSigned) {
            const CLegObject& L = net.Leg(std::abs(signedLeg));
            const int s = sgn(signedLeg), d = s * sgn(L.FlowLeg);
            if (L.LegType != 0 || (L.ChokeStatus > 1 && d != -1 && L.CriticalPressureStatus != 1)) {
                sum += s * L.FlowLeg;
            } else if (unchoked(L)) {
                const double dP = pressure(net, otherEnd(L, s)) - P + s * L.LawPressureAdd();
                sum += UnchokedLegFlow(L.RLeg, L.LinearResistanceWithCurve(), L.CLeg, L.CubicLawLinearBelow, dP);
            } else if (L.RLegChoke != 0.0) {
                sum -= P / L.RLegChoke;
            }
        }
        const SetupJct& j = net.Jct(J);
        if (j.Is(T::SprayDischarge) || (j.Is(T::ReliefValve) && j.ValveType == 3)) {
            double unused = 0.0;
            if (dischargesThroughRSpray(run, J)) dischargeTerms(run, J, sum, unused);
        } else {
            sum += j.FlowJct;
        }
        b[static_cast<size_t>(e)] = sum;
    }
}

namespace {

// Calls add(e, e, value) for every term of the diagonal of row e (before the zero-diagonal rule).
template <class Add> void visitDiagonalTerms(const FlowRun& run, int32_t e, Add add) {
    const SetupNetwork& net = run.net;
    const int32_t J = net.EqnJctIndex[static_cast<size_t>(e)];
    const double P = pressure(net, J);
    for (int32_t signedLeg : net.Jct(J).LegsAtJctSigned) {
        const CLegObject& L = net.Leg(std::abs(signedLeg));
        if (L.LegType != 0) continue;
        const int s = sgn(signedLeg), d = s * sgn(L.FlowLeg);
        if (unchoked(L)) {
            const double slope = unchokedLegSlope(L, pressure(net, otherEnd(L, s)) - P + s * L.LawPressureAdd());
            if (slope != 0.0) add(-slope);
        } else if (d == -1 && std::fabs(L.RLegChoke) > 0) {
            add(-1.0 / L.RLegChoke);
        }
    }
    const SetupJct& j = net.Jct(J);
    if ((j.Is(T::SprayDischarge) || (j.Is(T::ReliefValve) && j.ValveType == 3)) && dischargesThroughRSpray(run, J)) {
        double unused = 0.0, diag = 0.0;
        dischargeTerms(run, J, unused, diag);
        add(diag);
    }
}

// Calls add(h, value) for every off-diagonal term of row e in column h.
template <class Add> void visitOffDiagonalTerms(const SetupNetwork& net, int32_t e, Add add) {
    const int32_t J = net.EqnJctIndex[static_cast<size_t>(e)];
    const double P = pressure(net, J);
    for (int32_t signedLeg : net.Jct(J).LegsAtJctSigned) {
        const CLegObject& L = net.Leg(std::abs(signedLeg));
        if (L.LegType != 0) continue;
        const int s = sgn(signedLeg), d = s * sgn(L.FlowLeg);
        const int32_t K = otherEnd(L, s);
        const int32_t h = K > 0 ? net.Jct(K).JctEqnNumber : 0;
        if (h <= 0) continue;
        if (unchoked(L)) {
            const double slope = unchokedLegSlope(L, pressure(net, K) - P + s * L.LawPressureAdd());
            if (slope != 0.0) add(h, slope);
        } else if (d == 1 && std::fabs(L.RLegChoke) > 0) {
            add(h, 1.0 / L.RLegChoke);
        }
    }
}

}  // namespace

void BuildMatrixDiagonal(const FlowRun& run, std::vector<std::vector<double>>& A) {
    const SetupNetwork& net = run.net;
    const size_t n = static_cast<size_t>(net.NumJctEqns) + 1;
    if (A.size() != n) A.assign(n, std::vector<double>(n, 0.0));
    else
        for (auto& row : A) std::fill(row.begin(), row.end(), 0.0);
    for (int32_t e = 1; e <= net.NumJctEqns; ++e) {
        double diag = 0.0;
        visitDiagonalTerms(run, e, [&](double v) { diag += v; });
        A[static_cast<size_t>(e)][static_cast<size_t>(e)] = diag == 0.0 ? 1.0 : diag;
    }
}

void BuildMatrixOffDiagonal(const SetupNetwork& net, std::vector<std::vector<double>>& A) {
    for (int32_t e = 1; e <= net.NumJctEqns; ++e)
        visitOffDiagonalTerms(net, e, [&](int32_t h, double v) { A[static_cast<size_t>(e)][static_cast<size_t>(h)] += v; });
}

int32_t SolvePressureSystem(const NetworkRun& run, int32_t method, std::vector<std::vector<double>>& A,
                            std::vector<double>& b, std::string& message) {
    const int32_t n = run.net.NumJctEqns;
    NetworkSolveData& d = run.solve;
    if (method != 0 || n < d.SparseFromEquations) return GaussElimMod::SolveLinearSystem(method, A, b, n, message);
    AddsProcessorTime timed(d.SparseSolveSeconds);
    // The pattern holds every entry a variable leg can fill, so a choked leg that drops an entry keeps its slot
    // as an explicit zero and the ordering is analysed once per leg structure.
    const uint64_t key = structureKey(run.net);
    if (!d.PatternValid || d.PatternKey != key) {
        std::vector<std::vector<int32_t>> columns(static_cast<size_t>(n));
        for (int32_t e = 1; e <= n; ++e) {
            auto& row = columns[static_cast<size_t>(e - 1)];
            row.push_back(e - 1);
            const int32_t J = run.net.EqnJctIndex[static_cast<size_t>(e)];
            for (int32_t signedLeg : run.net.Jct(J).LegsAtJctSigned) {
                const CLegObject& L = run.net.Leg(std::abs(signedLeg));
                if (L.LegType != 0) continue;
                const int32_t K = otherEnd(L, sgn(signedLeg));
                if (K > 0 && run.net.Jct(K).JctEqnNumber > 0) row.push_back(run.net.Jct(K).JctEqnNumber - 1);
            }
            std::sort(row.begin(), row.end());
            row.erase(std::unique(row.begin(), row.end()), row.end());
        }
        d.Pattern = platform::SparsePattern{};
        d.Pattern.rowStart.assign(1, 0);
        d.DiagonalSlot.clear();
        for (const auto& row : columns) {
            for (int32_t c : row) d.Pattern.column.push_back(c);
            d.Pattern.rowStart.push_back(static_cast<int64_t>(d.Pattern.column.size()));
        }
        d.PatternKey = key;
        d.PatternValid = true;
        d.KeptFactorization = 0;
        ++d.PatternAnalyses;
    }
    double imbalance = 0.0;
    for (int32_t e = 1; e <= n; ++e) imbalance = std::max(imbalance, std::fabs(b[static_cast<size_t>(e)]));
    const double lastImbalance = d.LastStepImbalance;
    d.LastStepImbalance = imbalance;
    d.LastStepReusedFactorization = false;
    platform::LinearSolveReport report;
    if (d.FactorizationReuseArmed && d.KeptFactorization != 0 &&
        imbalance <= kReuseWhileImbalanceFallsTo * lastImbalance &&
        GaussElimMod::SolveWithSparseFactorization(d.KeptFactorization, b, message, &report) == 0) {
        d.LastStepReusedFactorization = true;
        ++d.FactorizationReuses;
        return 0;
    }
    std::vector<double> values(d.Pattern.column.size(), 0.0);
    if (A.size() == static_cast<size_t>(n) + 1) {
        for (int32_t e = 1; e <= n; ++e)
            for (int64_t slot = d.Pattern.rowStart[static_cast<size_t>(e - 1)]; slot < d.Pattern.rowStart[static_cast<size_t>(e)]; ++slot)
                values[static_cast<size_t>(slot)] = A[static_cast<size_t>(e)][static_cast<size_t>(d.Pattern.column[static_cast<size_t>(slot)] + 1)];
    } else {
        // Assembled straight into the pattern's slots: a large system never exists as a dense array.
        for (int32_t e = 1; e <= n; ++e) {
            const auto rowBegin = d.Pattern.column.begin() + d.Pattern.rowStart[static_cast<size_t>(e - 1)];
            const auto rowEnd = d.Pattern.column.begin() + d.Pattern.rowStart[static_cast<size_t>(e)];
            auto slotOf = [&](int32_t column) {
                return static_cast<size_t>(std::lower_bound(rowBegin, rowEnd, column) - d.Pattern.column.begin());
            };
            double diag = 0.0;
            visitDiagonalTerms(run, e, [&](double v) { diag += v; });
            values[slotOf(e - 1)] = diag == 0.0 ? 1.0 : diag;
            visitOffDiagonalTerms(run.net, e, [&](int32_t h, double v) { values[slotOf(h - 1)] += v; });
        }
    }
    const int32_t status = GaussElimMod::SolveLinearSystemSparse(
        d.Pattern, values, b, message, &report,
        d.SymmetricFactorization ? platform::LinearSolveMethod::Automatic : platform::LinearSolveMethod::SparseLU);
    if (status == 0 && report.sparsePatternReused) ++d.SparsePatternReuses;
    if (status == 0) ++d.Factorizations;
    if (status == 0 && report.method == platform::LinearSolveMethod::SparseLDLT) ++d.SymmetricFactorizations;
    d.KeptFactorization = status == 0 && d.FactorizationReuseArmed ? report.factorization : 0;
    return status;
}

int32_t SolvePressureStep(const NetworkRun& run, int32_t method, std::vector<std::vector<double>>& A,
                          std::vector<double>& b, std::string& message) {
    BuildMassImbalance(run, b);
    if (method == 0 && run.net.NumJctEqns >= run.solve.SparseFromEquations) {
        A.clear();
    } else {
        BuildMatrixDiagonal(run, A);
        BuildMatrixOffDiagonal(run.net, A);
    }
    return SolvePressureSystem(run, method, A, b, message);
}

void UpdateJunctionPressures(const NetworkRun& run, const std::vector<double>& x, bool& converged, int32_t k,
                             int32_t iter, bool show) {
    NetworkSolveData& d = run.solve;
    const double t = d.Settings.Exhaustive ? d.PresRelTolSolver * 0.01 : d.PresRelTolSolver;
    bool absFailed = false, relFailed = false;
    double maxAbs = 0.0, maxRel = 0.0;
    int32_t absJct = 0, relJct = 0;
    for (int32_t e = 1; e <= run.net.NumJctEqns; ++e) {
        const int32_t J = run.net.EqnJctIndex[static_cast<size_t>(e)];
        double& P = run.net.Jct(J).OutputPressureStag;
        const double delta = d.PresRelaxSolver * x[static_cast<size_t>(e)];
        P -= delta;
        if (P < d.MinPressureSolver) P = d.MinPressureSolver;
        if (std::fabs(delta) > d.PresAbsTolSolver) absFailed = true;
        if (std::fabs(delta / P) > t) relFailed = true;
        if (std::fabs(delta) > maxAbs) maxAbs = std::fabs(delta), absJct = run.net.Jct(J).Number;
        if (std::fabs(delta / P) > maxRel) maxRel = std::fabs(delta / P), relJct = run.net.Jct(J).Number;
    }
    converged = PassesByToleranceType(d.Settings.PresTolType, absFailed, relFailed);
    d.LastPressureStepRelChange = maxRel;
    if (!show) return;
    const IterationValues counts =
        IterationCounts(d.TotalPressureIterations + k, d.TotalEnergyIterations, d.TotalIterations + iter,
                        d.TotalConcIterations, d.Settings.FlowBalance, d.Settings.EnergyBalance,
                        d.Settings.ConcentrationBalance);
    if (PressureRefreshDue(run.display, k, converged))
        ShowIterationValues(run.display, ChangeKind::Pressure, counts, maxRel, maxAbs * d.PresAbsDisplayFactor);
    if (PollPauseCancel(run)) return;
    if (d.Settings.KeepIterationHistory) {
        // The pressure loop counts its own passes; nothing remains of another loop's count.
        IterationHistoryRecord& r =
            NextIterationHistoryRecord(d, 'P', counts, maxRel, maxAbs * d.PresAbsDisplayFactor, absJct, relJct);
        r.LocalCount = k;
        r.RemainingCount = 0;
    }
}

void CheckExhaustivePressureChange(const NetworkRun& run, bool& converged, bool show) {
    NetworkSolveData& d = run.solve;
    bool absFailed = false, relFailed = false;
    for (int32_t j = 1; j <= run.net.NumJcts(); ++j) {
        double& P = run.net.Jct(j).OutputPressureStag;
        const double old = d.Jcts[static_cast<size_t>(j)].OldOutputPressureStag;
        if (d.Settings.RelaxationType == 1) P = P + (1.0 - d.PresRelaxSolver) * (old - P);
        const double D = std::fabs(old - P);
        if (D > d.PresAbsTolSolver) absFailed = true;
        if (P != 0.0 ? D / std::fabs(P) > d.PresRelTolSolver : D > d.PresRelTolSolver) relFailed = true;
    }
    converged = PassesByToleranceType(d.Settings.PresTolType, absFailed, relFailed);
    if (show) PollPauseCancel(run);
}

int32_t SectionCountForLength(const NetworkRun& run, double lengthFeet) {
    const NetworkSolveSettings& s = run.solve.Settings;
    const int16_t method = run.flow.Settings.Method;
    if (method == 6 || method == 7) return s.NumInternalSectionsSimplied;
    // nearbyint rounds ties to even under the default rounding mode.
    if (s.SegmentLengthFeet != 0.0) {
        if (s.SegmentLengthFeet >= lengthFeet) return 1;
        return static_cast<int32_t>(std::nearbyint(1e-6 + lengthFeet / s.SegmentLengthFeet));
    }
    return static_cast<int32_t>(std::nearbyint(s.Segments));
}

void ResetRelaxation(const NetworkRun& run, bool showLabel) {
    NetworkSolveData& d = run.solve;
    d.BestFlowAbsChange = d.BestFlowRelChange = 1e30;
    d.LastFlowAbsChange = 1e30;
    d.LastLegFlowPasses.clear();
    if (d.Settings.RelaxationType != 0) {
        d.RelaxFixed = true;
        d.FlowRelaxSolver = d.Settings.FlowRelaxation;
        d.PresRelaxSolver = d.Settings.PresRelaxation;
    } else {
        d.RelaxFixed = false;
        // A machine running on its curve starts at 0.5 as well: its leg's law carries the curve's tangent, so
        // its flow no longer swings against a rise a pass behind.
        d.PresRelaxSolver = 0.5;
        d.FlowRelaxSolver = 0.5;
        if (showLabel) {
            d.RelaxationCaption = "Automatic";
            ShowRelaxationCaption(d.RelaxationCaption);
        }
    }
    if (d.Settings.FlowTolType != 0) d.FlowRelTolSolver = d.Settings.FlowRelTol;
    d.NonProgressCount = 0;
}

void SetupSolverTolerances(const NetworkRun& run) {
    NetworkSolveData& d = run.solve;
    const NetworkSolveSettings& s = d.Settings;
    d.PresAbsTolSolver = d.PresRelTolSolver = d.FlowAbsTolSolver = d.FlowRelTolSolver = 1e30;
    d.EnthAbsTolSolver = d.EnthRelTolSolver = d.ConsAbsTolSolver = d.ConsRelTolSolver = 1e30;
    d.PresAbsDisplayFactor = d.FlowAbsDisplayFactor = d.EnthAbsDisplayFactor = 1.0;
    if (s.FlowTolType != 1 && s.FlowAbsTol < 1e30) {
        if (s.FlowAbsTol <= 0.0)
            run.flow.SolverStatus = -57;
        else d.FlowAbsTolSolver = s.FlowAbsTol;
    }
    if (s.FlowTolType != 0) d.FlowRelTolSolver = s.FlowRelTol;
    if (s.PresTolType != 1 && s.PresAbsTol < 1e30) {
        if (s.PresAbsTol <= 0.0)
            run.flow.SolverStatus = -57;
        else d.PresAbsTolSolver = s.PresAbsTol;
    }
    if (s.PresTolType != 0) d.PresRelTolSolver = s.PresRelTol;
    if (s.EnthTolType != 1 && s.EnthAbsTol < 1e30) d.EnthAbsTolSolver = s.EnthAbsTol;
    if (s.EnthTolType != 0) d.EnthRelTolSolver = s.EnthRelTol;
    if (s.ConsTolType != 1) d.ConsAbsTolSolver = s.ConsAbsTol;
    if (s.ConsTolType != 0) d.ConsRelTolSolver = s.ConsRelTol;
    ResetRelaxation(run, false);
    if (!s.Exhaustive && d.PresRelTolSolver > 0 && d.FlowRelTolSolver > 0 && d.PresRelTolSolver >= d.FlowRelTolSolver &&
        d.PresRelaxSolver < 1)
        d.PresRelTolSolver = 0.01 * d.FlowRelTolSolver * d.PresRelaxSolver;
    if (run.flow.Settings.Method == 7 && !s.IsothermalTempDefined) run.flow.SolverStatus = -5;
    for (int32_t p = 1; p <= run.net.NumPipes() && p < static_cast<int32_t>(run.flow.Pipes.size()); ++p) {
        const int32_t n = std::max(1, SectionCountForLength(run, run.net.Pipe(p).LengthTotalFeet));
        run.flow.Pipes[static_cast<size_t>(p)].NumCompSectionsMin = static_cast<int16_t>(std::min(n, 32767));
        run.flow.Pipes[static_cast<size_t>(p)].NumCompSections = static_cast<int16_t>(std::min(n, 32767));
        run.net.Pipe(p).NumCompSections = n;
    }
    SetSolverPropertyLimits(run);
    d.SolverMaxIterations = s.MaximumIterations;
}

int16_t PollPauseCancel(const NetworkRun& run) {
    platform::DoEvents();
    RunPauseCancel* flags = Link<RunPauseCancel>::get();
    if (!flags) return 0;
    if (flags->Cancelled()) {
        run.flow.SolverStatus = -3;
        return -1;
    }
    // A paused run waits here for the person; the bound only keeps a window that never answers (no event loop
    // behind it) from holding the run forever.
    for (int64_t spins = 0; flags->Paused() && spins < 100000000; ++spins) {
        platform::WaitForEvents(10);
        if (flags->Cancelled()) {
            run.flow.SolverStatus = -3;
            return -1;
        }
    }
    return 0;
}

}  // namespace SOLVMOD
