/*
 * Checks the failure list through the run the fixture supplies: the wording of a message, which of
 * two failures for one object and code survives, and when the progress watch gives up. Each test
 * reads the list back from the flow data, so the order of calls inside a test decides what it
 * finds there.
 */
#include <gtest/gtest.h>

#include "solver/flow/FlowTestSupport.h"

using namespace SOLVMOD;

class FailureRecordTest : public flowtest::AirPipe {};

// Object -1 is the pipe with index 1, while the message shows its Number, 12. The closing code
// text is 12 characters long, which is the length cut from the end.
TEST_F(FailureRecordTest, MessageNamesThePipeTheQuantityAndTheCode) {
    RecordLocalIterationFailure(testRun(), -1, "Mach Number", 218, 0.0123456, 1e-6);
    ASSERT_EQ(flowData().LocalIterationFailures.size(), 1u);
    const auto& r = flowData().LocalIterationFailures[0];
    EXPECT_EQ(r.message.rfind("Pipe 12 Mach Number calculation exceeded maximum local iteration limit.", 0), 0u) << r.message;
    EXPECT_NE(r.message.find(" Error value = "), std::string::npos);
    EXPECT_NE(r.message.find(", Tolerance = "), std::string::npos);
    EXPECT_EQ(r.message.substr(r.message.size() - 12), " (Code #218)");
    EXPECT_EQ(r.object, -1);
    EXPECT_EQ(r.code, 218);
}

TEST_F(FailureRecordTest, KeepsTheLargestErrorPerObjectAndCode) {
    struct Case { double first, second, kept; };
    for (const Case c : {Case{0.1, 0.05, 0.1}, Case{0.05, 0.1, 0.1}, Case{0.1, 0.1, 0.1}}) {
        flowData().LocalIterationFailures.clear();
        RecordLocalIterationFailure(testRun(), -1, "Mach Number", 202, c.first, 1e-6);
        RecordLocalIterationFailure(testRun(), -1, "Mach Number", 202, c.second, 1e-6);
        ASSERT_EQ(flowData().LocalIterationFailures.size(), 1u);
        EXPECT_FLOAT_EQ(flowData().LocalIterationFailures[0].errorValue, static_cast<float>(c.kept));
    }
    // The same pipe under another code gets a second record beside the one left by the last case;
    // 302 also switches the wording, which changes at 300.
    RecordLocalIterationFailure(testRun(), -1, "Mach Number", 302, 0.1, 1e-6);
    EXPECT_EQ(flowData().LocalIterationFailures.size(), 2u);
    EXPECT_NE(flowData().LocalIterationFailures[1].message.find("failed to continue towards convergence."), std::string::npos);
}

TEST_F(FailureRecordTest, NoObjectStartsWithABlankAndAnUnsetToleranceHasNoValues) {
    RecordLocalIterationFailure(testRun(), 0, "Leg March", 321, -0.9e30, -0.9e30);
    const std::string& m = flowData().LocalIterationFailures[0].message;
    EXPECT_EQ(m, " Leg March calculation failed to continue towards convergence. (Code #321)");
}

TEST_F(FailureRecordTest, ProgressWatchGivesUpAfter20PassesWithoutImprovement) {
    int32_t counter = -1;
    double best = 0;
    for (double e = 1e-5; e > 1e-9; e /= 2)
        CheckLocalConvergenceProgress(testRun(), -1, "Mach Number", 302, e, 1e-6, counter, best);
    // Halving gives a new best on each call, so the counter stays at 0 and best ends near 1.2e-9,
    // far below the 1e-5 fed in next.
    EXPECT_TRUE(flowData().LocalIterationFailures.empty());
    EXPECT_EQ(counter, 0);
    int passes = 0;
    while (counter != -2 && passes < 100) {
        CheckLocalConvergenceProgress(testRun(), -1, "Mach Number", 302, 1e-5, 1e-6, counter, best);
        ++passes;
    }
    // Twenty calls raise the counter from 0 to 20; the 21st records the failure and sets -2.
    EXPECT_EQ(passes, 21);
    ASSERT_EQ(flowData().LocalIterationFailures.size(), 1u);
    EXPECT_EQ(flowData().LocalIterationFailures[0].code, 302);
}
