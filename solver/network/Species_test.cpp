#include "solver/network/NetworkTestSupport.h"
#include "solver/setup/IterationProgress.h"

#include <string>
#include <vector>

using namespace SOLVMOD;

class Species : public nettest::Network {
protected:
    // Tanks of pure component 1 and 2 feed branch 3 at 1 and 3 lbm/s; the mixture leaves through pipe 3 and a
    // second pipe to the outflow.
    void mixingTee() {
        twoComponents();
        tank(1, 100);
        tank(2, 100);
        const int16_t a = branch(3);
        const int16_t b = branch(4);
        const int16_t out = outflow(5, 4.0);
        pipe(1, 1, a, 0.5, 100, 0.02);
        pipe(2, 2, a, 0.5, 100, 0.02);
        pipe(3, a, b, 0.5, 100, 0.02);
        pipe(4, b, out, 0.5, 100, 0.02);
        net().Jct(b).IsThereBoundaryFlow = true;
    }
    void setFlows(double w1, double w2) {
        setPipeFlow(1, w1);
        setPipeFlow(2, w2);
        setPipeFlow(3, w1 + w2);
        CopyLegFlowsToPipes(net(), 0);
        SyncPipeFlows(run());
        sj(1).OutputConc = {0, 1, 0};
        sj(2).OutputConc = {0, 0, 1};
        for (int16_t p = 1; p <= 2; ++p) sp(p).OutputConc = sj(p).OutputConc;
    }
};

TEST_F(Species, InflowsMixByMassAndTheMixtureTravelsDownstream) {
    mixingTee();
    ASSERT_EQ(solve(7), 0);
    setFlows(1.0, 3.0);
    bool converged = false;
    SolveConcentrationBalance(run(), converged, 0, false);
    EXPECT_NEAR(sj(3).OutputConc[1], 0.25, 1e-12);
    EXPECT_NEAR(sj(3).OutputConc[2], 0.75, 1e-12);
    for (int16_t p = 3; p <= 4; ++p) {
        EXPECT_NEAR(sp(p).OutputConc[1], 0.25, 1e-12) << p;
        EXPECT_NEAR(sp(p).OutputConc[2], 0.75, 1e-12) << p;
    }
    // Gas constant of the mixture: 1 / Σ(c/M) is its molar mass.
    const double M = 1.0 / (0.25 / 28.97 + 0.75 / 44.0);
    EXPECT_NEAR(sp(3).OutputRg[1], 1.9858532979618 / M, 1e-6);
    const NetworkRun parts = run();
    EXPECT_NEAR(NetworkJunctionPhysics().ComputeJctGasConstant(PhysicsOf(parts), 3), 1.9858532979618 / M / 0.00128506746,
                1e-3);
    // A second pass changes nothing.
    SolveConcentrationBalance(run(), converged, 0, false);
    EXPECT_TRUE(converged);
}

// A separator asked to take out more of component 2 than arrives takes all of it; what is left is renormalised.
TEST_F(Species, SeparatorRemovesAtMostWhatArrives) {
    twoComponents();
    tank(1, 100);
    const int16_t sep = net().AddJct(2, SetupJctType::Separator);
    const int16_t out = outflow(3, 4.0);
    pipe(1, 1, sep, 0.5, 100, 0.02);
    pipe(2, sep, out, 0.5, 100, 0.02);
    ASSERT_EQ(solve(7), 0);
    setPipeFlow(1, 4.0);
    setPipeFlow(2, 4.0);
    CopyLegFlowsToPipes(net(), 0);
    sj(1).OutputConc = {0, 0.5, 0.5};
    sp(1).OutputConc = {0, 0.5, 0.5};
    sj(sep).SeparatorRemoval = {0, 0, 10.0};
    bool converged = false;
    SolveConcentrationBalance(run(), converged, 0, false);
    EXPECT_NEAR(net().Jct(sep).FlowJct, -2.0, 1e-12);
    EXPECT_NEAR(sj(sep).OutputConc[1], 1.0, 1e-12);
    EXPECT_EQ(sj(sep).OutputConc[2], 0.0);
    EXPECT_NEAR(sp(2).OutputConc[1], 1.0, 1e-12);
    // Half of what arrives: 1 of the 2 lbm/s.
    sj(sep).SeparatorRemoval = {0, 0, 1.0};
    SolveConcentrationBalance(run(), converged, 0, false);
    EXPECT_NEAR(net().Jct(sep).FlowJct, -1.0, 1e-12);
    EXPECT_NEAR(sj(sep).OutputConc[1], 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(sj(sep).OutputConc[2], 1.0 / 3.0, 1e-12);
}

TEST_F(Species, DynamicMixtureOnlyWhereDifferentStreamsMeet) {
    mixingTee();
    ASSERT_EQ(solve(7), 0);
    setFlows(1.0, 3.0);
    solveData().Settings.ConcentrationBalance = true;
    UpdateDynamicMixtureFlags(run());
    EXPECT_TRUE(sj(3).IsDynamicMixture);
    EXPECT_FALSE(sj(4).IsDynamicMixture);
    solveData().Settings.ConcentrationBalance = false;
    UpdateDynamicMixtureFlags(run());
    EXPECT_FALSE(sj(3).IsDynamicMixture);
}

// With nothing flowing, a junction holds what its first leg brings to it rather than what an earlier pass left.
TEST_F(Species, JunctionWithoutFlowTakesItsFirstLegsEnd) {
    mixingTee();
    ASSERT_EQ(solve(7), 0);
    setFlows(1.0, 3.0);
    bool converged = false;
    SolveConcentrationBalance(run(), converged, 0, false);
    ASSERT_NEAR(sj(3).OutputConc[1], 0.25, 1e-12);
    for (int32_t L = 1; L <= net().NumLegs(); ++L) net().Leg(L).FlowLeg = 0.0;
    CopyLegFlowsToPipes(net(), 0);
    const int32_t firstLeg = net().Jct(3).LegsAtJctSigned.front();
    const CLegObject& L = net().Leg(std::abs(firstLeg));
    const int16_t endPipe = firstLeg <= 0 ? L.PipeIndex(1) : L.PipeIndex(L.NumPipes());
    sp(endPipe).OutputConc = {0, 0.6, 0.4};
    SolveConcentrationBalance(run(), converged, 0, false);
    // Whichever leg comes first, the junction holds exactly that leg's end, not the mixture of the last flows.
    EXPECT_EQ(sj(3).OutputConc, sp(endPipe).OutputConc);
    EXPECT_GT(std::fabs(sj(3).OutputConc[1] - 0.25), 0.1);
}

namespace {

class ConcentrationWindow : public IterationProgressWindow {
public:
    float RunSeconds() override { return 0.0f; }
    void ShowIterationValues(const IterationValues& values) override { shown.push_back(values); }
    void ShowRunTime(float) override {}
    void ShowLoweredFlowTolerance(double) override {}
    void ShowRelaxationCaption(const std::string&) override {}
    std::vector<IterationValues> shown;
};

}  // namespace

// A shown pass brings its largest concentration changes to the iteration window and, with the history kept, a
// "C" record naming the junction that changed most; the other balances' figures stay as they were.
TEST_F(Species, ShownPassReportsItsLargestChanges) {
    mixingTee();
    ASSERT_EQ(solve(7), 0);
    setFlows(1.0, 3.0);
    for (int16_t J = 3; J <= 5; ++J) sj(J).OutputConc = {0, 1, 0};
    run().display = IterationDisplayState{};
    ConcentrationWindow window;
    Link<IterationProgressWindow>::Scoped link{&window};
    NetworkSolveData& d = solveData();
    d.Settings.KeepIterationHistory = true;
    d.IterationHistoryIndex = 0;
    d.TotalConcIterations = 4;
    const IterationValues flowShown = run().display.shown;
    bool converged = true;
    SolveConcentrationBalance(run(), converged, 2, true);
    EXPECT_FALSE(converged);
    ASSERT_EQ(window.shown.size(), 1u);
    const IterationValues& v = window.shown.back();
    // Junction 3 goes from pure air to a quarter air: 0.75 either way, absolute and relative.
    EXPECT_NEAR(v.Concentration.Abs, 0.75f, 1e-6f);
    EXPECT_NEAR(v.Concentration.Rel, 0.75f, 1e-6f);
    EXPECT_EQ(v.ConcIterations, 4);
    EXPECT_EQ(v.TotalIterations, d.TotalIterations + 2);
    EXPECT_EQ(v.Flow.Abs, flowShown.Flow.Abs);
    ASSERT_EQ(d.IterationHistoryIndex, 1);
    const IterationHistoryRecord& r = d.IterationHistory[0];
    EXPECT_EQ(r.Kind, 'C');
    EXPECT_EQ(r.ConcIterations, 4);
    EXPECT_EQ(r.AbsObject, 3);
    EXPECT_EQ(r.RelObject, 3);
    EXPECT_EQ(r.Pipe1, -1);
    // Nothing moves in the next pass.
    SolveConcentrationBalance(run(), converged, 3, true);
    EXPECT_TRUE(converged);
    EXPECT_EQ(window.shown.back().Concentration.Abs, 0.0f);
    EXPECT_EQ(d.IterationHistory[1].AbsObject, 0);
    d.Settings.KeepIterationHistory = false;
    run().display = IterationDisplayState{};
}
