#include "solver/network/NetworkTestSupport.h"
#include "solver/setup/IterationProgress.h"

#include <string>
#include <vector>

using namespace SOLVMOD;

namespace {

class RecordingWindow : public IterationProgressWindow {
public:
    float RunSeconds() override { return 0.5f; }
    void ShowIterationValues(const IterationValues& values) override { shown.push_back(values); }
    void ShowRunTime(float seconds) override { times.push_back(seconds); }
    void ShowLoweredFlowTolerance(double relativeTolerance) override { lowered.push_back(relativeTolerance); }
    void ShowRelaxationCaption(const std::string& caption) override { relaxation.push_back(caption); }

    std::vector<IterationValues> shown;
    std::vector<float> times;
    std::vector<double> lowered;
    std::vector<std::string> relaxation;
};

}  // namespace

class SolveProgress : public nettest::Network {
protected:
    void SetUp() override {
        nettest::Network::SetUp();
        run().display = IterationDisplayState{};
    }
    void TearDown() override {
        run().display = IterationDisplayState{};
        nettest::Network::TearDown();
    }
    void twoTanksAndABranch() {
        tank(1, 100);
        tank(2, 90);
        const int16_t a = branch(3);
        net().Jct(a).IsThereBoundaryFlow = true;
        pipe(1, 1, a, 0.5, 500, 0.02);
        pipe(2, a, 2, 0.5, 500, 0.02);
    }
    RecordingWindow window_;
    Link<IterationProgressWindow>::Scoped link_{&window_};
};

// The window ends showing the solve's own totals, and the run time was shown while it went on.
TEST_F(SolveProgress, ASolveShowsItsIterationCountsAndRunTime) {
    twoTanksAndABranch();
    ASSERT_EQ(solve(7), 0);
    ASSERT_FALSE(window_.shown.empty());
    const IterationValues& last = window_.shown.back();
    EXPECT_EQ(last.PressureIterations, solveData().TotalPressureIterations);
    EXPECT_EQ(last.TotalIterations, solveData().TotalIterations);
    EXPECT_GT(last.TotalIterations, 0);
    EXPECT_TRUE(last.FlowBalance);
    EXPECT_FLOAT_EQ(last.RunSeconds, 0.5f);
    EXPECT_FALSE(window_.times.empty());
    // Counts never go back during one solve.
    for (size_t i = 1; i < window_.shown.size(); ++i) {
        EXPECT_GE(window_.shown[i].PressureIterations, window_.shown[i - 1].PressureIterations) << i;
        EXPECT_GE(window_.shown[i].TotalIterations, window_.shown[i - 1].TotalIterations) << i;
    }
}

// The throttled run time is shown once at the start; the time never moves here, so never again by the throttle.
TEST_F(SolveProgress, RunTimeIsThrottledWhileTheClockStandsStill) {
    twoTanksAndABranch();
    ASSERT_EQ(solve(7), 0);
    EXPECT_EQ(window_.times.size(), 1u);
}

// A silent solve (the optimizer's and the step runs' inner solves) leaves the window as it was.
TEST_F(SolveProgress, SilentSolveShowsNothing) {
    twoTanksAndABranch();
    ASSERT_EQ(solve(7), 0);
    window_.shown.clear();
    window_.times.clear();
    run().display = IterationDisplayState{};
    net().Jct(1).OutputPressureStag = 110;
    int32_t mode = 3;
    int16_t failed = 0;
    SolveNetwork(run(), mode, failed, "");
    EXPECT_EQ(flow().SolverStatus, 0);
    EXPECT_TRUE(window_.shown.empty());
}

// When the solve lowers the flow relaxation by itself the window's relaxation caption says so (only where labels
// are shown), and a relative flow tolerance lowered with it reaches the flow criterion's caption either way.
TEST_F(SolveProgress, LoweredRelaxationAndToleranceReachTheWindowsCaptions) {
    for (const bool showLabels : {true, false}) {
        window_.lowered.clear();
        window_.relaxation.clear();
        NetworkSolveData& d = solveData();
        d.Settings.FlowTolType = 1;
        d.Settings.AutoDetect = 2;
        d.NonProgressCount = 0;
        d.BestFlowAbsChange = d.BestFlowRelChange = 1e30;
        d.FlowRelaxSolver = 0.1;
        d.FlowRelTolSolver = 1e-2;
        for (int pass = 0; pass < 4; ++pass) CheckFlowProgress(run(), 1.0, 0.5, showLabels);
        ASSERT_EQ(d.FlowRelaxSolver, 0.05) << showLabels;
        ASSERT_EQ(window_.lowered.size(), 1u) << showLabels;
        EXPECT_DOUBLE_EQ(window_.lowered.front(), 5e-4);
        if (showLabels) {
            ASSERT_EQ(window_.relaxation.size(), 1u);
            EXPECT_EQ(window_.relaxation.front(), "Automatic: Flow rate relaxation lowered to 0.05");
        } else {
            EXPECT_TRUE(window_.relaxation.empty());
        }
    }
}

// With the history kept, every shown pass leaves a record: pressure and flow passes of a solve in the order they
// ran, counts that never go back, and the junction or pipe that changed most named by its number.
TEST_F(SolveProgress, KeptHistoryRecordsEveryPassInOrder) {
    twoTanksAndABranch();
    settings_.KeepIterationHistory = true;
    ASSERT_EQ(solve(7), 0);
    const NetworkSolveData& d = solveData();
    const int32_t n = d.IterationHistoryIndex;
    ASSERT_GT(n, 1);
    std::string kinds;
    for (int32_t i = 0; i < n; ++i) {
        const IterationHistoryRecord& r = d.IterationHistory[static_cast<size_t>(i)];
        kinds += r.Kind;
        if (i > 0) {
            const IterationHistoryRecord& before = d.IterationHistory[static_cast<size_t>(i - 1)];
            EXPECT_GE(r.TotalIterations, before.TotalIterations) << i;
            EXPECT_GE(r.PressureIterations, before.PressureIterations) << i;
        }
        if (r.Kind == 'P') {
            EXPECT_GE(r.LocalCount, 1) << i;
            EXPECT_TRUE(r.AbsObject == 0 || r.AbsObject == 3) << i;  // the branch is the only unknown pressure
        }
        if (r.Kind == 'F') {
            EXPECT_TRUE(r.AbsObject == 0 || r.AbsObject == 1 || r.AbsObject == 2) << i;
        }
        EXPECT_EQ(r.Pipe1, -1) << i;
    }
    EXPECT_EQ(kinds.front(), 'P');
    EXPECT_NE(kinds.find('F'), std::string::npos);
    const IterationHistoryRecord& last = d.IterationHistory[static_cast<size_t>(n - 1)];
    EXPECT_LE(last.TotalIterations, d.TotalIterations);
    EXPECT_LE(last.PressureIterations, d.TotalPressureIterations);
}
