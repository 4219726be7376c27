#include "solver/run/OptimizationTrace.h"

#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace SOLVMOD {
namespace {

TEST(OptimizationTrace, SeparatorBySetting) {
    EXPECT_EQ(TraceSeparator(0), "");
    EXPECT_EQ(TraceSeparator(1), ",");
    EXPECT_EQ(TraceSeparator(2), ",");
    EXPECT_EQ(TraceSeparator(3), "\t");
}

TEST(OptimizationTrace, GoalSeekHeadingsAndOneLinePerCall) {
    testsupport::TempFolder folder("stravo-trace");
    const std::string path = (folder / kOptimizationTraceFileName).string();
    GoalSeekTraceCall call;
    call.Setting = 1;
    call.SolverCall = 1;
    call.Objective3 = 0.25;
    call.Variables = {{3, 1, 12.5, 0.125}};
    call.Goals = {{2, 101.5}};
    EXPECT_TRUE(WriteGoalSeekTrace(path, true, call));
    call.SolverCall = 2;
    call.AcceptedDesignCount = 1;
    call.LastStepAccepted = true;
    call.Variables[0].Value = 13.0;
    EXPECT_TRUE(WriteGoalSeekTrace(path, false, call));
    EXPECT_EQ(testsupport::readWholeFile(path),
              "Solver Call,Objective,3 (DV #1),3 (DV #1),Goal #2\n"
              ",,Scaled,Unscaled\n"
              "Continuous 1 - 0,0.25,12.5,0.125,101.500000000\n"
              "Continuous 2 - 1 (*),0.25,13.0,0.125,101.500000000\n");
}

// The trace starts afresh on its first call and grows after it, but never through a link at its name (the link's
// target is neither cut nor added to) and never into a FIFO (the run would wait for a reader for good).
TEST(OptimizationTrace, ALinkOrAFifoAtTheTraceNameIsRefusedNotWrittenThrough) {
    namespace fs = std::filesystem;
    testsupport::TempFolder folder("stravo-trace");
    const fs::path path = folder / kOptimizationTraceFileName;
    const fs::path victim = folder.write("victim.csv", "the user's\n");
    GoalSeekTraceCall call;
    call.Setting = 1;
    call.Variables = {{3, 1, 12.5, 0.125}};
    const struct {
        const char* what;
        bool firstCall;
        bool (*plant)(const fs::path& at, const fs::path& victim);
    } cases[] = {
        {"a link, first call", true, [](const fs::path& at, const fs::path& v) { fs::create_symlink(v, at); return true; }},
        {"a link, later call", false, [](const fs::path& at, const fs::path& v) { fs::create_symlink(v, at); return true; }},
        {"a FIFO, first call", true, [](const fs::path& at, const fs::path&) { return ::mkfifo(at.c_str(), 0600) == 0; }},
        {"a FIFO, later call", false, [](const fs::path& at, const fs::path&) { return ::mkfifo(at.c_str(), 0600) == 0; }},
    };
    for (const auto& c : cases) {
        fs::remove(path);
        ASSERT_TRUE(c.plant(path, victim)) << c.what;
        EXPECT_FALSE(WriteGoalSeekTrace(path.string(), c.firstCall, call)) << c.what;
        EXPECT_EQ(testsupport::readWholeFile(victim), "the user's\n") << c.what;
    }
    // A regular file left by an earlier run is started afresh, whole.
    fs::remove(path);
    folder.write(kOptimizationTraceFileName, "an earlier run's trace that is longer than this one's\n");
    EXPECT_TRUE(WriteGoalSeekTrace(path.string(), true, call));
    EXPECT_EQ(testsupport::readWholeFile(path).rfind("Solver Call,", 0), 0u);
}

TEST(OptimizationTrace, NothingWithSettingZeroOrBelowContinuousOptimization) {
    testsupport::TempFolder folder("stravo-trace");
    const std::string path = (folder / kOptimizationTraceFileName).string();
    GoalSeekTraceCall goal;
    EXPECT_FALSE(WriteGoalSeekTrace(path, true, goal));
    OptimizationTraceCall opt;
    opt.Setting = 1;
    opt.OptimizationType = 2;
    EXPECT_FALSE(WriteOptimizationTrace(path, true, opt));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(OptimizationTrace, DiscreteRunStartsWithTheSizeTable) {
    testsupport::TempFolder folder("stravo-trace");
    const std::string path = (folder / kOptimizationTraceFileName).string();
    OptimizationTraceCall c;
    c.Setting = 3;
    c.OptimizationType = 5;
    c.Phase = 2;
    c.SolverCall = 7;
    c.DiscreteDesignCount = 2;
    c.LastStepAccepted = true;
    c.SizesDiscrete = true;
    c.ObjectiveScaleDivisor = 1000;
    c.Objective2 = 1.5;
    c.Objective3 = 1500;
    c.Infeasible = true;
    c.LargestConstraint = 0.02;
    c.Columns = {{"4 (DV #1)", 0.5, {0.25, 0.5}}, {"9", 1.0, {1.0}}};
    EXPECT_TRUE(WriteOptimizationTrace(path, true, c));
    EXPECT_EQ(testsupport::readWholeFile(path),
              "Valid Discrete Sizes - Diameter Units (inches)\t\t\t\t\t4 (DV #1)\t9\n"
              "\t\t\t\t\t3.0000\t12.0000\n"
              "\t\t\t\t\t6.0000\t\n"
              "\n"
              "Solver Call\tCost (1000)\tObjective\tConstraints\tDiscrete?\t4 (DV #1)\t9\n"
              "Discrete 7 - 2 (**)\t1.5\t1500\tViolated (0.02)\tYes\t6.0000\t12.0000\n");
}

}  // namespace
}  // namespace SOLVMOD
