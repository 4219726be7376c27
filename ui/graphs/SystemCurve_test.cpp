/*
 * Checks the system curve against a fake network whose flow and pressure follow simple formulas,
 * so expected points, trial pressures and solve counts can be worked out by hand. A test sets the
 * formula, calls archive() to fix the user's results, generates the curve and then compares the
 * points or the error. The fake keeps inputs apart from results, which change only on a solve or a
 * restore, so a wrong order of steps shows. Its overrides also check units, junction number and
 * valve switch during the run. After each curve, expectReset confirms that the model came back
 * whether the curve succeeded, failed or was cancelled. The last test covers the warning text
 * alone.
 */
#include "ui/graphs/SystemCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/TestScript.h"

namespace systemcurvetest {

using platform::ui::TestScript;

// The type numbers equal those of the solver model, since the curve picks its method by
// JunctionType.
constexpr int16_t kJct = 7, kTankType = 2, kAssignedFlowType = 3;

// A network seen from one boundary junction: the flow through it follows the boundary pressure (pressure
// boundaries), the junction's pressure follows the assigned flow (assigned flow). Results change only on a solve
// and go back to the archived ones on a restore.
class FakeNetwork : public GRAPHICS::SystemCurveModel {
public:
    int16_t type = kTankType;
    double boundary = 100, assignedFlow = 0;
    // At the starting pressure of 100 this gives a flow of 100. Turned round, a flow f needs the
    // pressure 50 + f / 2, which is where the expected pressures in the tests come from.
    std::function<double(double)> flowAt = [](double p) { return 2 * (p - 50); };
    std::function<double(double)> pressureAt = [](double f) { return 20 + 0.01 * f * f; };
    // Solve number (1-based) that fails, 0 none.
    int failAt = 0;
    // Runs inside SolveSilently with the number of the current solve, before failAt is looked at.
    std::function<void(int)> beforeSolve = [](int) {};

    // Both starting values differ from those used during the curve, 0.05 and false, so a forgotten
    // reset is visible.
    double relaxation = 0.5;
    bool allowValves = true;
    bool kept = false, restored = false;
    int solves = 0, archiveRestores = 0, transfers = 0, sorts = 0;
    // Holds only pressures given to SetBoundaryPressure, in order; the one put back by
    // RestoreJunction is not recorded.
    std::vector<double> pressuresSet, relaxationAtSolve;
    double resultFlow = 0, resultPressure = 0;
    double archivedFlow = 0, archivedPressure = 0;
    double keptBoundary = 0, keptFlow = 0;

    // Call this after the type and the formulas are set. It bypasses SolveSilently, so it is not
    // counted, cannot hit failAt and does not run the hook.
    void archive() {
        solveNow();
        archivedFlow = resultFlow;
        archivedPressure = resultPressure;
    }
    void solveNow() {
        // With an assigned flow the flow is the input and the pressure the result; with a pressure
        // boundary it is the other way round.
        if (type == kAssignedFlowType) {
            resultFlow = assignedFlow;
            resultPressure = pressureAt(assignedFlow);
        } else {
            resultFlow = flowAt(boundary);
            resultPressure = boundary;
        }
    }

    double FlowRelaxation() override { return relaxation; }
    void SetFlowRelaxation(double f) override { relaxation = f; }
    bool AllowValveStateChanges() override { return allowValves; }
    void SetAllowValveStateChanges(bool a) override { allowValves = a; }
    void KeepJunction(int16_t n) override {
        EXPECT_EQ(n, kJct);
        kept = true;
        keptBoundary = boundary;
        keptFlow = assignedFlow;
    }
    void RestoreJunction(int16_t n) override {
        EXPECT_EQ(n, kJct);
        // Catches a restore without a copy. Only the inputs return here; the results stay those of
        // the last solve until RestoreArchivedResults.
        EXPECT_TRUE(kept);
        restored = true;
        boundary = keptBoundary;
        assignedFlow = keptFlow;
    }
    int16_t JunctionType(int16_t) override { return type; }
    // Negative means the pipe ends at the junction, which is why JunctionOutput expects the inlet
    // stagnation pressure.
    int16_t FirstPipeNumber(int16_t) override { return -3; }
    double BoundaryPressure(int16_t) override { return boundary; }
    void SetBoundaryPressure(int16_t, double p) override {
        boundary = p;
        pressuresSet.push_back(p);
    }
    void SetAssignedMassFlow(int16_t, double value, const std::string& unit) override {
        EXPECT_EQ(unit, "lbm/sec");
        assignedFlow = value;
    }
    double JunctionFlow(int16_t, const std::string&) override { return resultFlow; }
    double JunctionOutput(int16_t, int16_t parameter, const std::string& unit) override {
        EXPECT_EQ(parameter, GRAPHICS::kPressureStagnationInlet);
        EXPECT_EQ(unit, "psig");
        return resultPressure;
    }
    bool SolveSilently() override {
        ++solves;
        // The network starts with the switch on and each request turns it off, so this fails if a
        // solve runs before the switch is set.
        EXPECT_FALSE(allowValves);
        relaxationAtSolve.push_back(relaxation);
        beforeSolve(solves);
        // A failed solve is already counted but leaves the earlier results in place.
        if (solves == failAt) return false;
        solveNow();
        return true;
    }
    void SortObjectIndicesByNumber() override { ++sorts; }
    void RestoreArchivedResults() override {
        ++archiveRestores;
        resultFlow = archivedFlow;
        resultPressure = archivedPressure;
    }
    void TransferResultsToInitialGuesses() override {
        ++transfers;
        // The initial guesses are what the results are when they are transferred: the restored ones.
        EXPECT_EQ(resultFlow, archivedFlow);
    }
};

class FakeProgress : public GRAPHICS::CurveProgress {
public:
    bool open = false, cancelled = false, cancelDisabled = false;
    std::vector<std::string> labels;
    void Open(const std::string& caption, const std::string& label) override {
        EXPECT_EQ(caption, "Generating Curve...");
        open = true;
        labels.push_back(label);
    }
    bool Cancelled() override { return cancelled; }
    void SetLabel(const std::string& label) override { labels.push_back(label); }
    void DisableCancel() override { cancelDisabled = true; }
    void ProcessEvents() override {}
    void Close() override { open = false; }
};

GRAPHICS::SystemCurveRequest request(double start, double end, int32_t points, bool incremental = false) {
    GRAPHICS::SystemCurveRequest r;
    r.Junction = kJct;
    r.StartFlow = start;
    r.EndFlow = end;
    r.DataPoints = points;
    r.Incremental = incremental;
    r.AllowValveStateChanges = false;
    r.FlowUnit = "lbm/sec";
    r.PressureUnit = "psig";
    return r;
}

// Junction, results, relaxation and valve switch as they were; the restored results became the guesses.
void expectReset(const FakeNetwork& net, const FakeProgress& progress, double boundary, double flow) {
    EXPECT_TRUE(net.restored);
    // Exact comparison is right here: the values are put back, not computed again.
    EXPECT_EQ(net.boundary, boundary);
    EXPECT_EQ(net.assignedFlow, flow);
    // At least one, because a pressure boundary also restores between its low and high pass, which
    // makes two.
    EXPECT_GE(net.archiveRestores, 1);
    EXPECT_EQ(net.resultFlow, net.archivedFlow);
    // Exactly one transfer is expected, after failures and cancels too.
    EXPECT_EQ(net.transfers, 1);
    EXPECT_EQ(net.relaxation, 0.5);
    EXPECT_TRUE(net.allowValves);
    EXPECT_TRUE(progress.cancelDisabled);
    EXPECT_FALSE(progress.open);
}

TEST(SystemCurve, AssignedFlowPlotsExactlyTheEvenFlows) {
    struct Case {
        double start, end;
        int32_t points;
        // For 0 to 100 with 10 points one step is 100 / 9 = 11.11, and that becomes the first
        // flow.
        double first;
    };
    // A start of 0 begins one step above 0.
    for (const Case& c : {Case{10, 100, 10, 10}, Case{0, 100, 10, 100.0 / 9}, Case{-5, 5, 3, -5}}) {
        FakeNetwork net;
        net.type = kAssignedFlowType;
        // None of the plotted flows is 3, so a flow left behind by the curve would be noticed.
        net.assignedFlow = 3;
        net.archive();
        FakeProgress progress;
        TestScript script;
        const auto curve = GRAPHICS::GenerateSystemCurvePoints(request(c.start, c.end, c.points), net, progress);
        ASSERT_FALSE(curve.Error);
        ASSERT_EQ(curve.X.size(), static_cast<size_t>(c.points));
        for (int32_t k = 0; k < c.points; ++k) {
            // The spacing runs from the first plotted flow. In the second case the step is (100 -
            // 11.11) / 9 = 9.88, so the second point lies at 20.99. In the third case the flows
            // are -5, 0 and 5: a zero inside the range is kept.
            const double expected = c.first + (c.end - c.first) * k / (c.points - 1);
            EXPECT_DOUBLE_EQ(curve.X[static_cast<size_t>(k)], expected);
            EXPECT_DOUBLE_EQ(curve.Y[static_cast<size_t>(k)], 20 + 0.01 * expected * expected);
        }
        // One solve for each point: an assigned flow needs no slope run and no bracketing.
        EXPECT_EQ(net.solves, c.points);
        for (double r : net.relaxationAtSolve) EXPECT_EQ(r, 0.05);
        expectReset(net, progress, 100, 3);
        EXPECT_EQ(script.messages().size(), 0u);
    }
}

TEST(SystemCurve, PressureBoundaryEndsAtTheRangeEndsWithEvenPressures) {
    struct Case {
        const char* name;
        std::function<double(double)> flowAt;
        bool incremental;
    };
    // Flows 20 and 80 lie at pressures 60 and 90 on the first network, and at 153.3 and 133.3 on
    // the falling one. The square root networks give no flow up to 40, a flat stretch where the
    // slope is zero.
    const std::vector<Case> cases = {
        {"linear, rising", [](double p) { return 2 * (p - 50); }, false},
        {"linear, falling", [](double p) { return 3 * (160 - p); }, false},
        {"square root, rising", [](double p) { return p > 40 ? 12 * std::sqrt(p * p - 1600) / 10 : 0.0; }, false},
        {"square root, incremental", [](double p) { return p > 40 ? 12 * std::sqrt(p * p - 1600) / 10 : 0.0; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeNetwork net;
        net.flowAt = c.flowAt;
        net.archive();
        FakeProgress progress;
        TestScript script;
        const auto curve = GRAPHICS::GenerateSystemCurvePoints(request(20, 80, 10, c.incremental), net, progress);
        ASSERT_FALSE(curve.Error);
        ASSERT_EQ(curve.X.size(), 10u);
        // The ends are found by iteration, so they are held to one part in a thousand: 0.02 at
        // flow 20 and 0.08 at flow 80.
        EXPECT_NEAR(curve.X.front(), 20, 20 * 0.001);
        EXPECT_NEAR(curve.X.back(), 80, 80 * 0.001);
        // Each point sits where the network puts it, at pressures evenly spaced between the two ends.
        for (size_t k = 0; k < 10; ++k) EXPECT_NEAR(curve.X[k], c.flowAt(curve.Y[k]), 1e-9);
        // Signed on purpose: on the falling network the pressures go down from the first point to
        // the last.
        const double step = (curve.Y[9] - curve.Y[0]) / 9;
        for (size_t k = 1; k < 10; ++k) EXPECT_NEAR(curve.Y[k] - curve.Y[k - 1], step, 1e-9);
        expectReset(net, progress, 100, 0);
        // The high pass starts again from the archived results.
        EXPECT_EQ(net.archiveRestores, 2);
    }
}

TEST(SystemCurve, IncrementalBracketingMovesFivePercentSteps) {
    FakeNetwork net;  // flow 2 (p - 50), 100 at the tank's 100 psig
    net.archive();
    FakeProgress progress;
    TestScript script;
    const auto curve = GRAPHICS::GenerateSystemCurvePoints(request(12, 90, 10, true), net, progress);
    ASSERT_FALSE(curve.Error);
    // The slope run at 105; down by 5 from 100 until the flow falls below 12 (10 at 55); then the regula falsi
    // between 55 and 60 lands on 56.
    ASSERT_GE(net.pressuresSet.size(), 11u);
    // The starting pressure of 100 raised by five percent.
    EXPECT_EQ(net.pressuresSet[0], 105);
    // Runs through 95, 90 and so on to 55 at i = 9. The steps stay at 5, a share of the starting
    // pressure and not of the current one.
    for (size_t i = 1; i <= 9; ++i) EXPECT_DOUBLE_EQ(net.pressuresSet[i], 100 - 5.0 * static_cast<double>(i));
    // The flow is 10 at 55 and 20 at 60, so the line reaches 12 at 55 + 5 * (12 - 10) / (20 - 10)
    // = 56.
    EXPECT_NEAR(net.pressuresSet[10], 56, 1e-9);
    EXPECT_NEAR(curve.Y.front(), 56, 56 * 0.001);
    EXPECT_NEAR(curve.Y.back(), 95, 95 * 0.001);
}

TEST(SystemCurve, FlowThatIgnoresThePressureIsRefusedWithThePerturbationWarning) {
    FakeNetwork net;
    // The constant 40 lies inside the requested 10 to 90, so the refusal comes from the missing
    // slope and not from the range.
    net.flowAt = [](double) { return 40.0; };
    net.archive();
    FakeProgress progress;
    TestScript script;
    script.expectMessage("Pressure perturbation at Junction 7 did not change the flow rate.");
    const auto curve = GRAPHICS::GenerateSystemCurvePoints(request(10, 90, 10), net, progress);
    EXPECT_TRUE(curve.Error);
    EXPECT_TRUE(curve.X.empty());
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_NE(script.messages()[0].text.find("Compressor/Fan vs. System Curve tools."), std::string::npos);
    expectReset(net, progress, 100, 0);
}

TEST(SystemCurve, FailureAndCancelResetTheModel) {
    struct Case {
        const char* name;
        int failAt, cancelBefore;
    };
    // Solve 1 is the slope run; 2.. bracketing; the plot points come last.
    for (const Case& c : {Case{"first solve fails", 1, 0}, Case{"bracketing solve fails", 3, 0},
                          Case{"cancel in bracketing", 0, 2}, Case{"cancel at a plot point", 0, 8}}) {
        SCOPED_TRACE(c.name);
        FakeNetwork net;
        FakeProgress progress;
        net.failAt = c.failAt;
        net.beforeSolve = [&](int solve) {
            // The flag is raised during the solve before the one named. With cancelBefore 2 it is
            // set in solve 1, the poll ahead of solve 2 sees it, and the count stays at 1.
            if (solve + 1 == c.cancelBefore) progress.cancelled = true;
        };
        net.archive();
        TestScript script;
        const auto curve = GRAPHICS::GenerateSystemCurvePoints(request(10, 90, 10), net, progress);
        EXPECT_TRUE(curve.Error);
        EXPECT_TRUE(curve.X.empty());
        // A cancelled solve never starts, while a failing one is counted.
        if (c.cancelBefore) EXPECT_EQ(net.solves, c.cancelBefore - 1);
        else EXPECT_EQ(net.solves, c.failAt);
        expectReset(net, progress, 100, 0);
        // No message comes from the curve itself in these cases; reporting a failed solve is left
        // to the run driver.
        EXPECT_TRUE(script.messages().empty());
    }
}

TEST(SystemCurve, UnreachableFlowEndsWithTheBoundingWarningAndAnError) {
    FakeNetwork net;
    // The flow hardly reacts: no pressure the bracketing reaches in its iterations gets it down to 10.
    net.flowAt = [](double p) { return 100 + 1e-3 * (p - 100); };
    net.archive();
    FakeProgress progress;
    TestScript script;
    script.expectMessage("Could not bound low flow case for system curve.");
    // A flow of 10 would need a pressure of -89900. In steps of 5, each lowering the flow by
    // 0.005, that is 18000 steps, more than the bracketing makes.
    const auto curve = GRAPHICS::GenerateSystemCurvePoints(request(10, 110, 10, true), net, progress);
    EXPECT_TRUE(curve.Error);
    EXPECT_TRUE(curve.X.empty());
    // The slope run comes first, then the 10001 bracketing solves, after which the flow is still
    // near 50.
    EXPECT_EQ(net.solves, 1 + 10001);
    expectReset(net, progress, 100, 0);
}

}  // namespace systemcurvetest

namespace systemcurvetest {

TEST(SystemCurve, InitialStateWarningNamesWhatTheCurvesComeFrom) {
    struct Case {
        bool extendedTime, goalSeek;
        const char* lead;
        // True only for a goal seek without extended time, the one case whose text offers a second
        // way.
        bool alternatives;
    };
    const Case cases[] = {
        {true, true, "System curve and Pump vs. system curve generation after an YVR and/or VQK run will show the curves based on the very first time step and initial user values, not the final YVR and/or VQK results.", false},
        {false, true, "System Curve and Pump vs. System Curve generation after a VQK run will show the curves based on the initial user values, not the final VQK values.", true},
        {true, false, "System curve and Pump vs. system curve generation after an YVR run will show the curves at the very first time step.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lead);
        const std::string text = GRAPHICS::InitialStateCurveWarning(c.extendedTime, c.goalSeek);
        // Searching backwards from position 0 can match only at the start, so this tests how the
        // text begins.
        EXPECT_EQ(text.rfind(std::string(c.lead) + "\r\n\r\nTo show the curves based on the final results, do the following:", 0), 0u);
        EXPECT_NE(text.find("\r\n4. Generate the curve again"), std::string::npos);
        EXPECT_EQ(text.find("Alternatively, you can:") != std::string::npos, c.alternatives);
    }
    // The remaining combination, a steady model without goal seek, needs no warning.
    EXPECT_EQ(GRAPHICS::InitialStateCurveWarning(false, false), "");
}

}  // namespace systemcurvetest
