#include "solver/setup/IterationProgress.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace SOLVMOD;

namespace {

// Records what the solve asked the window to show; its run time is set by the test.
class RecordingWindow : public IterationProgressWindow {
public:
    float RunSeconds() override { return seconds; }
    void ShowIterationValues(const IterationValues& values) override { shown.push_back(values); }
    void ShowRunTime(float s) override { times.push_back(s); }
    void ShowLoweredFlowTolerance(double relativeTolerance) override { lowered.push_back(relativeTolerance); }
    void ShowRelaxationCaption(const std::string& caption) override { relaxation.push_back(caption); }

    float seconds = 0.0f;
    std::vector<IterationValues> shown;
    std::vector<float> times;
    std::vector<double> lowered;
    std::vector<std::string> relaxation;
};

class IterationProgress : public ::testing::Test {
protected:
    // The display of the test's run.
    IterationDisplayState display_;
    // The pressure refresh measures time on the program clock.
    std::shared_ptr<platform::ManualClock> clock_ = std::make_shared<platform::ManualClock>(platform::LocalTime{2026, 1, 1, 10});
    platform::ScopedClock scopedClock_{clock_};
    RecordingWindow window_;
    Link<IterationProgressWindow>::Scoped link_{&window_};
};

}  // namespace

TEST_F(IterationProgress, ThrottledRunTimeWaitsMoreThanFiveSecondsAfterTheLastShown) {
    struct Step {
        float seconds;
        bool shown;
    };
    // The first call always shows; afterwards only a run time more than 5 s past the last shown one.
    const Step steps[] = {{0.4f, true}, {3.0f, false}, {5.4f, false}, {5.6f, true}, {10.6f, false}, {10.7f, true}};
    for (const Step& step : steps) {
        const size_t before = window_.times.size();
        window_.seconds = step.seconds;
        ShowRunTimeThrottled(display_);
        EXPECT_EQ(window_.times.size() - before, step.shown ? 1u : 0u) << step.seconds;
        if (step.shown) {
            EXPECT_FLOAT_EQ(window_.times.back(), step.seconds);
        }
    }
}

TEST_F(IterationProgress, AnyOtherShowingOfTheRunTimeRestartsTheThrottle) {
    window_.seconds = 1.0f;
    ShowRunTimeThrottled(display_);
    window_.seconds = 4.0f;
    ShowIterationValues(display_, ChangeKind::Pressure, IterationCounts(3, 0, 1, 0, true, false, false), 0.1, 2.0);
    EXPECT_FLOAT_EQ(display_.lastShownRunTime, 4.0f);
    window_.seconds = 7.0f;  // 6 s after the throttled one, 3 s after the refresh
    ShowRunTimeThrottled(display_);
    EXPECT_EQ(window_.times.size(), 1u);
    ShowRunTime(display_);  // the unthrottled one always writes
    EXPECT_EQ(window_.times.size(), 2u);
    EXPECT_FLOAT_EQ(display_.lastShownRunTime, 7.0f);
}

TEST_F(IterationProgress, EachPassBringsItsOwnFiguresAndKeepsTheOthersShownLast) {
    window_.seconds = 2.5f;
    ShowIterationValues(display_, ChangeKind::Pressure, IterationCounts(4, 0, 1, 0, true, true, false), 1e-3, 0.25);
    ShowIterationValues(display_, ChangeKind::Flow, IterationCounts(4, 0, 1, 0, true, true, false), 2e-2, 0.5);
    ShowIterationValues(display_, ChangeKind::Enthalpy, IterationCounts(4, 1, 1, 0, true, true, false), 3e-4, 7.0);
    ASSERT_EQ(window_.shown.size(), 3u);
    const IterationValues& last = window_.shown.back();
    EXPECT_EQ(last.PressureIterations, 4);
    EXPECT_EQ(last.EnergyIterations, 1);
    EXPECT_EQ(last.TotalIterations, 1);
    EXPECT_FLOAT_EQ(last.Pressure.Rel, 1e-3f);
    EXPECT_FLOAT_EQ(last.Pressure.Abs, 0.25f);
    EXPECT_FLOAT_EQ(last.Flow.Rel, 2e-2f);
    EXPECT_FLOAT_EQ(last.Flow.Abs, 0.5f);
    EXPECT_FLOAT_EQ(last.Enthalpy.Rel, 3e-4f);
    EXPECT_FLOAT_EQ(last.Enthalpy.Abs, 7.0f);
    EXPECT_TRUE(last.EnergyBalance);
    EXPECT_FALSE(last.ConcentrationBalance);
    EXPECT_FLOAT_EQ(last.RunSeconds, 2.5f);

    // A new run starts from nothing shown.
    IterationDisplayState nextRun;
    ShowIterationValues(nextRun, ChangeKind::Flow, IterationCounts(1, 0, 1, 0, true, false, false), 0.1, 0.2);
    EXPECT_FLOAT_EQ(window_.shown.back().Pressure.Abs, 0.0f);
    EXPECT_FLOAT_EQ(window_.shown.back().Enthalpy.Rel, 0.0f);
}

TEST_F(IterationProgress, PressureLoopRefreshesOnItsFirstAndConvergedPassesEveryFiftyPassesOrEverySecond) {
    struct Pass {
        int32_t k;
        bool converged;
        double advanceSeconds;
        bool due;
    };
    const Pass passes[] = {
        {1, false, 0.0, true},    // first pass of a loop
        {2, false, 0.0, false},   //
        {51, false, 0.5, false},  // 50 passes since the refresh: not more than 50
        {52, false, 0.0, true},   // 51 passes
        {53, false, 1.0, false},  // exactly 1 s: not more
        {54, false, 0.01, true},  // past 1 s
        {55, true, 0.0, true},    // converged
        {1, false, 0.0, true},    // the next loop starts again
    };
    for (const Pass& p : passes) {
        clock_->advance(p.advanceSeconds);
        EXPECT_EQ(PressureRefreshDue(display_, p.k, p.converged), p.due) << "k = " << p.k;
    }
}

TEST(IterationProgressHeadless, WithoutAWindowNothingIsShownAndNothingFails) {
    IterationDisplayState display;
    ShowRunTime(display);
    ShowRunTimeThrottled(display);
    ShowIterationValues(display, ChangeKind::Pressure, IterationCounts(2, 0, 1, 0, true, false, false), 0.1, 0.2);
    EXPECT_EQ(display.shown.PressureIterations, 0);
    EXPECT_FLOAT_EQ(display.lastShownRunTime, 0.0f);
}
