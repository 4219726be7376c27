/*
 * Runs the curve generator against a small fake network whose rises can be worked out by hand, and
 * compares the plotted points with those sums. The fake model answers from a map of junctions,
 * records a snapshot of that map at each solve and logs the restoring calls; the fake progress
 * window can press Cancel before a chosen solve. CurveRun ties the two together: it copies the
 * junctions, generates the curve and later checks that the junctions, results and valve switch are
 * back. The tests cover the flow spacing, runout, density scaling, parallel and series sums, and
 * the failing ends.
 */
#include "ui/graphs/CompressorCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/TestScript.h"

namespace compressorcurvetest {

using platform::ui::TestScript;

constexpr int16_t kFixedMassFlow = 2, kFullyOpen = 2;

// The machines and valves of a small network. A machine switched to a fixed flow pushes its design flow times its
// parallel count; the network then asks a rise of 10 + 0.001 Q² psi across each fixed-flow machine, Q the total
// fixed flow. A machine's own curve gives a − b W² psi at W lbm/sec (0.9 of that at the density of the current
// solution). Results change on a solve and go back to the archived ones on a restore.
struct Jct {
    // The member order matters, because machines() fills these positionally: type, special
    // condition, parallel count, design flow, base density, A, B and runout.
    int16_t CompressorType = 0, Special = 0, Parallel = 1;
    double DesignFlow = 5, BaseDensity = 0, A = 0, B = 0, Runout = 0;
    std::string DesignUnits = "kg/sec";
    // Memberwise equality lets a whole junction map be compared before and after a run, so a field
    // added here is covered by the restoring check without further work.
    bool operator==(const Jct&) const = default;
};

class FakeMachines : public GRAPHICS::CompressorCurveModel {
public:
    std::map<int16_t, Jct> jcts;
    std::map<int16_t, Jct> kept;
    std::vector<int16_t> keptCurves;
    std::vector<std::string> log;
    bool allowValves = true;
    // Solves are counted from 1, and 0 in either of the other two means no failure or no cancel.
    // As just the solve whose number equals failAt fails, the restoring solve after it succeeds.
    int solves = 0, failAt = 0, cancelBefore = 0;
    double results = 1, archived = 1;
    // The design flow and the special conditions at each plot-point solve.
    std::vector<std::map<int16_t, Jct>> atSolve;

    // A machine with a special condition is passed through and adds no flow of its own. Two
    // parallel machines with a design flow of 25 count as 50.
    double fixedFlow() const {
        double q = 0;
        for (const auto& [n, j] : jcts)
            if (j.CompressorType == kFixedMassFlow && j.Special == 0) q += j.DesignFlow * j.Parallel;
        return q;
    }

    double FlowRelaxation() override { return 0.5; }
    // The calls that belong to the boundary junction curve add a test failure here, so a generator
    // that strayed into them would be noticed.
    void SetFlowRelaxation(double) override { ADD_FAILURE() << "relaxation is not the compressor curve's"; }
    bool AllowValveStateChanges() override { return allowValves; }
    void SetAllowValveStateChanges(bool allow) override { allowValves = allow; }
    void KeepJunction(int16_t n) override { kept[n] = jcts.at(n); }
    // A restore without an earlier copy fails the test, and the copy is erased afterwards, so an
    // empty map at the end proves that each one was used.
    void RestoreJunction(int16_t n) override {
        ASSERT_TRUE(kept.count(n));
        jcts[n] = kept[n];
        kept.erase(n);
        log.push_back("restore " + std::to_string(n));
    }
    int16_t JunctionType(int16_t) override { return 17; }
    int16_t FirstPipeNumber(int16_t) override { return 1; }
    double BoundaryPressure(int16_t) override { return 0; }
    void SetBoundaryPressure(int16_t, double) override { ADD_FAILURE(); }
    void SetAssignedMassFlow(int16_t, double, const std::string&) override { ADD_FAILURE(); }
    double JunctionFlow(int16_t, const std::string&) override { return 0; }
    double JunctionOutput(int16_t n, int16_t parameter, const std::string& unit) override {
        EXPECT_EQ(parameter, GRAPHICS::kPressureLossStagnationTotal);
        EXPECT_EQ(unit, "psid");
        const Jct& j = jcts.at(n);
        if (j.CompressorType != kFixedMassFlow || j.Special != 0) return 0;
        const double q = fixedFlow();
        // Negative because the model reports a loss; at a total flow of 100 the network needs 10 +
        // 0.001 * 10000 = 20 psi, reported as -20.
        return -(10 + 0.001 * q * q);
    }
    bool SolveSilently() override {
        ++solves;
        log.push_back("solve");
        // The snapshot is taken before the failure is decided, so a failed solve is recorded too,
        // and index k holds the settings of plot point k + 1.
        atSolve.push_back(jcts);
        if (solves == failAt) return false;
        // Each solve leaves a value other than the archived 1, which makes a forgotten restore of
        // the archived results visible.
        results = 100 + solves;
        return true;
    }
    void SortObjectIndicesByNumber() override { log.push_back("sort"); }
    void RestoreArchivedResults() override {
        results = archived;
        log.push_back("archive");
    }
    void TransferResultsToInitialGuesses() override { ADD_FAILURE() << "the initial guesses stay"; }

    int16_t CompressorType(int16_t n) override { return jcts.at(n).CompressorType; }
    int16_t NumberParallelPumps(int16_t n) override { return jcts.at(n).Parallel; }
    double CompressorBaseDensity(int16_t n) override { return jcts.at(n).BaseDensity; }
    double OutletDensity(int16_t) override { return 0.075; }
    double SpeedFactor(int16_t) override { return 1; }
    double RunoutPlotFlow(int16_t n, double massFactor, double density, double speed) override {
        EXPECT_EQ(massFactor, 2);
        EXPECT_EQ(density, 0.075);
        EXPECT_EQ(speed, 1);
        return jcts.at(n).Runout;
    }
    void KeepCurve(int16_t n) override { keptCurves.push_back(n); }
    double CurveRise(int16_t n, double W, double speed, double density) override {
        EXPECT_EQ(speed, 1);
        const Jct& j = jcts.at(n);
        const double rise = j.A - j.B * W * W;
        // The factor 0.9 tells the two passes apart: a curve value computed with the outlet
        // density is the full rise, one computed with a density of -1 is nine tenths of it.
        return density > 0 ? rise : 0.9 * rise;
    }
    void SetFixedMassFlow(int16_t n, const std::string& unit) override {
        jcts.at(n).CompressorType = kFixedMassFlow;
        jcts.at(n).DesignUnits = unit;
    }
    void SetDesignFlow(int16_t n, double flow) override { jcts.at(n).DesignFlow = flow; }
    void SetSpecialCondition(int16_t n, int16_t condition) override { jcts.at(n).Special = condition; }
    void UpdateModelStatus() override { log.push_back("status"); }
    void ResetControlValveStates() override { log.push_back("valve states"); }
};

class FakeProgress : public GRAPHICS::CurveProgress {
public:
    FakeMachines* machines = nullptr;
    bool open = false, cancelDisabled = false;
    std::vector<std::string> labels;
    void Open(const std::string& caption, const std::string& label) override {
        EXPECT_EQ(caption, "Generating Curve...");
        open = true;
        labels.push_back(label);
    }
    // Cancel is pressed just before the solve numbered cancelBefore.
    bool Cancelled() override { return machines->cancelBefore != 0 && machines->solves + 1 >= machines->cancelBefore; }
    void SetLabel(const std::string& label) override { labels.push_back(label); }
    void DisableCancel() override { cancelDisabled = true; }
    void ProcessEvents() override {}
    void Close() override { open = false; }
};

// Compressors 1 and 2 (curves 60 − 0.01 W² and 40 − 0.02 W²), control valves 5 and 6.
FakeMachines machines() {
    FakeMachines m;
    m.jcts[1] = Jct{0, 0, 1, 5, 0, 60, 0.01, 0};
    m.jcts[2] = Jct{0, 0, 1, 5, 0, 40, 0.02, 0};
    m.jcts[5] = Jct{};
    m.jcts[6] = Jct{};
    return m;
}

GRAPHICS::CompressorCurveRequest request(int16_t type, std::vector<int16_t> compressors, double start, double end,
                                         int32_t points) {
    GRAPHICS::CompressorCurveRequest r;
    r.CurveType = type;
    r.Compressors = std::move(compressors);
    r.ControlValves = {5, 6};
    r.NeglectedValves = {6};
    r.StartFlow = start;
    r.EndFlow = end;
    r.DataPoints = points;
    r.FlowUnit = "lbm/min";
    r.PressureUnit = "psid";
    r.MassFactor = 2;
    r.PsiFactor = 3;
    return r;
}

// The rise the fake network asks at a total fixed flow; it must stay the same formula as in
// JunctionOutput.
double needed(double q) { return 10 + 0.001 * q * q; }

struct CurveRun {
    FakeMachines m = machines();
    FakeProgress progress;
    TestScript script;
    std::map<int16_t, Jct> before;
    GRAPHICS::CompressorCurvePoints curve;
    void go(const GRAPHICS::CompressorCurveRequest& r) {
        // The progress reads the solve count through this pointer, which has to be set before the
        // generator starts.
        progress.machines = &m;
        before = m.jcts;
        curve = GRAPHICS::GenerateCompressorCurvePoints(r, m, progress);
    }
    // Machines and valves as they were, the archived results back after the last solve, valve switch restored.
    void expectRestored() {
        EXPECT_EQ(m.jcts, before);
        EXPECT_TRUE(m.kept.empty());
        EXPECT_EQ(m.results, m.archived);
        // The order at the end is part of the check: solving after the archived results had
        // returned would overwrite them.
        ASSERT_GE(m.log.size(), 3u);
        EXPECT_EQ(m.log[m.log.size() - 3], "solve");
        EXPECT_EQ(m.log[m.log.size() - 2], "archive");
        EXPECT_EQ(m.log.back(), "sort");
        EXPECT_TRUE(m.allowValves);
        EXPECT_TRUE(progress.cancelDisabled);
        EXPECT_FALSE(progress.open);
    }
};

TEST(CompressorCurve, PlotFlowsStartOneStepAboveZero) {
    const std::vector<double> flows = GRAPHICS::CurvePlotFlows(0, 100, 9);
    ASSERT_EQ(flows.size(), 10u);
    for (size_t k = 0; k < 10; ++k) EXPECT_DOUBLE_EQ(flows[k], 100.0 / 9 + (100 - 100.0 / 9) * static_cast<double>(k) / 9);
    // A start other than 0 is kept, and 2 intervals give 3 flows with both ends included.
    EXPECT_EQ(GRAPHICS::CurvePlotFlows(10, 20, 2), (std::vector<double>{10, 15, 20}));
}

TEST(CompressorCurve, CurveIsPlottedOnlyWhenEveryChosenMachineRunsOnItsCurve) {
    // Negative types count as running on the curve just as 0 does, and an empty choice plots
    // nothing. In a composite, one machine with a type above 0 is enough to drop the curve,
    // wherever it stands in the list.
    struct Case {
        int16_t type;
        std::vector<int16_t> types;
        bool plotted;
    };
    for (const Case& c : {Case{0, {0}, true}, Case{0, {2}, false}, Case{0, {-1}, true}, Case{0, {}, false},
                          Case{1, {0, 0}, true}, Case{1, {0, 3}, false}, Case{2, {4, 0}, false}, Case{2, {}, false}}) {
        EXPECT_EQ(GRAPHICS::CompressorCurvesPlotted(c.type, c.types), c.plotted);
    }
}

TEST(CompressorCurve, SingleMachineAgainstTheNetworkFromOneStepAboveZero) {
    CurveRun run;
    run.go(request(GRAPHICS::kSingleCompressor, {1}, 0, 100, 10));
    ASSERT_FALSE(run.curve.Error);
    ASSERT_TRUE(run.curve.CurvePlotted);
    ASSERT_EQ(run.curve.Curve.X.size(), 10u);
    ASSERT_EQ(run.curve.System.X.size(), 10u);
    for (size_t k = 0; k < 10; ++k) {
        const double x = 100.0 / 9 + (100 - 100.0 / 9) * static_cast<double>(k) / 9;
        EXPECT_DOUBLE_EQ(run.curve.Curve.X[k], x);
        // 3 psid per psi, 2 lbm/sec per plot unit; a negative rise is plotted as 0.
        EXPECT_DOUBLE_EQ(run.curve.Curve.Y[k], std::max(0.0, 3 * (60 - 0.01 * (2 * x) * (2 * x))));
        EXPECT_DOUBLE_EQ(run.curve.System.X[k], x);
        EXPECT_DOUBLE_EQ(run.curve.System.Y[k], needed(x));
    }
    // During the runs: a fixed mass flow in the plot unit, the chosen valve fully open, the other without one.
    ASSERT_EQ(run.m.atSolve.size(), 11u);
    const auto& during = run.m.atSolve[4];
    EXPECT_EQ(during.at(1).CompressorType, kFixedMassFlow);
    EXPECT_EQ(during.at(1).DesignUnits, "lbm/min");
    EXPECT_DOUBLE_EQ(during.at(1).DesignFlow, run.curve.System.X[4]);
    EXPECT_EQ(during.at(6).Special, kFullyOpen);
    EXPECT_EQ(during.at(5).Special, 0);
    EXPECT_EQ(run.m.keptCurves, std::vector<int16_t>{1});
    run.expectRestored();
    EXPECT_TRUE(run.script.messages().empty());
}

TEST(CompressorCurve, PointsPastTheRunoutRepeatTheRunoutPointAndAreMarked) {
    CurveRun run;
    run.m.jcts[1].Runout = 45;
    run.m.jcts[1].B = 0.005;
    run.m.jcts[1].Parallel = 2;
    run.go(request(GRAPHICS::kSingleCompressor, {1}, 10, 100, 10));
    ASSERT_FALSE(run.curve.Error);
    // The runout of 45 plot units is 90 lbm/sec, so the rise there is 3 * (60 - 40.5) = 58.5.
    const double runoutRise = 3 * (60 - 0.005 * 90 * 90);
    // Flows 10, 20, ... 100: 50 is the first past 45 and becomes it; later ones repeat it, marked.
    for (size_t k = 0; k < 10; ++k) {
        const double x = 10.0 * static_cast<double>(k + 1);
        SCOPED_TRACE(x);
        if (x < 45) {
            EXPECT_DOUBLE_EQ(run.curve.Curve.X[k], x);
            EXPECT_FALSE(run.curve.Curve.Marked[k]);
        } else {
            EXPECT_DOUBLE_EQ(run.curve.Curve.X[k], 45);
            EXPECT_DOUBLE_EQ(run.curve.Curve.Y[k], runoutRise);
            EXPECT_EQ(run.curve.Curve.Marked[k], x > 50);
        }
        // Each of the two parallel machines is set to half the plot flow.
        EXPECT_DOUBLE_EQ(run.m.atSolve[k].at(1).DesignFlow, x / 2);
        EXPECT_DOUBLE_EQ(run.curve.System.Y[k], needed(x));
    }
    run.expectRestored();
}

TEST(CompressorCurve, FixedFlowMachineGetsTheSystemCurveAlone) {
    CurveRun run;
    // A machine that already has a fixed flow has no curve to show, yet its system points are
    // produced as usual.
    run.m.jcts[1].CompressorType = kFixedMassFlow;
    run.go(request(GRAPHICS::kSingleCompressor, {1}, 10, 100, 10));
    ASSERT_FALSE(run.curve.Error);
    EXPECT_FALSE(run.curve.CurvePlotted);
    EXPECT_TRUE(run.curve.Curve.X.empty());
    EXPECT_EQ(run.curve.System.X.size(), 10u);
    EXPECT_TRUE(run.m.keptCurves.size() == 1);
    run.expectRestored();
}

TEST(CompressorCurve, CurveScaledByDensityFollowsEachRunsDensity) {
    CurveRun run;
    run.m.jcts[1].BaseDensity = 0.07;
    run.go(request(GRAPHICS::kSingleCompressor, {1}, 10, 40, 4));
    ASSERT_FALSE(run.curve.Error);
    for (size_t k = 0; k < 4; ++k) {
        const double W = 2 * 10.0 * static_cast<double>(k + 1);
        // The flows 10, 20, 30, 40 are 20, 40, 60, 80 lbm/sec. The first gives 2.7 * (60 - 4) =
        // 151.2; at the last the curve is at -4 psi and the point is floored to 0.
        EXPECT_DOUBLE_EQ(run.curve.Curve.Y[k], std::max(0.0, 3 * 0.9 * (60 - 0.01 * W * W)));
    }
}

TEST(CompressorCurve, CompositeCurvesAreTheHandSumOfTheMachines) {
    for (int16_t type : {GRAPHICS::kParallelCompressors, GRAPHICS::kSeriesCompressors}) {
        const bool parallel = type == GRAPHICS::kParallelCompressors;
        SCOPED_TRACE(parallel ? "parallel" : "series");
        CurveRun run;
        run.go(request(type, {1, 2}, 0, 60, 10));
        ASSERT_FALSE(run.curve.Error);
        ASSERT_TRUE(run.curve.CurvePlotted);
        // 10 data points are 10 intervals: 11 points on a composite curve.
        ASSERT_EQ(run.curve.Curve.X.size(), 11u);
        ASSERT_EQ(run.curve.System.X.size(), 11u);
        // Parallel: each machine takes half of the 0..60 range, starting one step above 0.
        const double s1 = parallel ? 30 : 60, s0 = s1 / 10;
        for (size_t k = 0; k < 11; ++k) {
            const double x = s0 + (s1 - s0) * static_cast<double>(k) / 10, W = 2 * x;
            // Each machine is floored at 0 by itself; above about 44.7 lbm/sec the second one's
            // curve is negative and must not reduce the first one's share.
            const double r1 = std::max(0.0, 3 * (60 - 0.01 * W * W)), r2 = std::max(0.0, 3 * (40 - 0.02 * W * W));
            if (parallel) {
                EXPECT_DOUBLE_EQ(run.curve.Curve.X[k], 2 * x);
                EXPECT_DOUBLE_EQ(run.curve.Curve.Y[k], (r1 + r2) / 2);
                // Both machines push x; each sees the rise of the total 2x, and the plot shows their mean.
                EXPECT_DOUBLE_EQ(run.curve.System.X[k], 2 * x);
                EXPECT_DOUBLE_EQ(run.curve.System.Y[k], needed(2 * x));
                EXPECT_DOUBLE_EQ(run.m.atSolve[k].at(2).DesignFlow, x);
            } else {
                EXPECT_DOUBLE_EQ(run.curve.Curve.X[k], x);
                EXPECT_DOUBLE_EQ(run.curve.Curve.Y[k], r1 + r2);
                // Only the first machine sets the flow; the second passes it through.
                EXPECT_DOUBLE_EQ(run.curve.System.Y[k], needed(x));
                EXPECT_EQ(run.m.atSolve[k].at(2).Special, kFullyOpen);
                EXPECT_EQ(run.m.atSolve[k].at(2).CompressorType, 0);
            }
            EXPECT_DOUBLE_EQ(run.m.atSolve[k].at(1).DesignFlow, x);
            EXPECT_EQ(run.m.atSolve[k].at(6).Special, kFullyOpen);
        }
        // A normal end recomputes the model status before the restoring run.
        EXPECT_NE(std::find(run.m.log.begin(), run.m.log.end(), "status"), run.m.log.end());
        run.expectRestored();
    }
}

TEST(CompressorCurve, EveryEndRestoresTheModelAndTheArchivedResults) {
    struct Case {
        const char* name;
        int16_t type;
        std::vector<int16_t> compressors;
        int failAt, cancelBefore;
    };
    // The last case names a parallel curve but chooses one machine, so it takes the single route
    // and the valve states are not reset.
    const std::vector<Case> cases = {
        {"single, failed run", GRAPHICS::kSingleCompressor, {1}, 3, 0},
        {"single, cancelled", GRAPHICS::kSingleCompressor, {1}, 0, 4},
        {"parallel, failed run", GRAPHICS::kParallelCompressors, {1, 2}, 1, 0},
        {"series, cancelled", GRAPHICS::kSeriesCompressors, {1, 2}, 0, 6},
        {"composite of one, cancelled", GRAPHICS::kParallelCompressors, {2}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurveRun run;
        run.m.failAt = c.failAt;
        run.m.cancelBefore = c.cancelBefore;
        run.go(request(c.type, c.compressors, 0, 60, 10));
        EXPECT_TRUE(run.curve.Error);
        EXPECT_TRUE(run.curve.Curve.X.empty());
        EXPECT_TRUE(run.curve.System.X.empty());
        // The restoring run follows the last plot run.
        EXPECT_EQ(run.m.solves, (c.failAt ? c.failAt : c.cancelBefore - 1) + 1);
        EXPECT_EQ(run.progress.labels.back(), "Please wait for data to be reset.\r\n\r\n");
        const bool composite = c.compressors.size() > 1;
        EXPECT_EQ(std::count(run.m.log.begin(), run.m.log.end(), "valve states"), composite ? 1 : 0);
        run.expectRestored();
        EXPECT_TRUE(run.script.messages().empty());
    }
}

}  // namespace compressorcurvetest
