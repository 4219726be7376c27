// What a pipe's section records and end states show after a solve: the states of the flow it ends with. A loop
// whose cross line carries nothing is marched at a flow of pipe size by the start (the starting estimate, or the
// first resistance march of a leg without flow), so any record left from then shows a loss it never has.
#include "solver/network/NetworkTestSupport.h"

using namespace SOLVMOD;

namespace finalflowrecords {

struct Case {
    const char* name;
    int16_t method;         // 5 marched, 6 lumped adiabatic, 7 lumped isothermal
    double startPressure;   // the user's guess at every branch (0: none, the starting estimate runs)
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FinalFlowRecords : public nettest::Network, public ::testing::WithParamInterface<Case> {
protected:
    static constexpr double kP0 = 100.0, kD = 0.5, kL = 2000.0, kLambda = 0.015;
    int16_t A = 0, B = 0, cross = 0;

    // A tank feeds junctions A and B through equal pipes; each delivers its own flow through a further equal pipe,
    // and a fifth equal pipe joins A to B.
    void loop(double W1, double W2) {
        tank(1, kP0);
        A = branch(2), B = branch(3);
        const int16_t out1 = outflow(4, W1), out2 = outflow(5, W2);
        pipe(1, 1, A, kD, kL, kLambda);
        pipe(2, 1, B, kD, kL, kLambda);
        pipe(3, A, out1, kD, kL, kLambda);
        pipe(4, B, out2, kD, kL, kLambda);
        cross = pipe(5, A, B, kD, kL, kLambda);
    }
    const std::vector<PipeSectionRecord>& records(int16_t p) { return flow().PipeSectionResults.at(static_cast<size_t>(p)); }
    int32_t lastPoint(int16_t p) { return flow().PipeSectionCount.at(static_cast<size_t>(p)); }
    // The flow a record was marched at: its density times its volumetric flow, signed along the pipe.
    static double recordedFlow(const PipeSectionRecord& r) {
        return static_cast<double>(r.DensityStatic) * r.VolumetricFlowRate;
    }
};

// The loop is symmetric, so the cross line carries nothing, and the isothermal pipe relation gives A and B the
// pressure sqrt(P0² − k W²) of one supply pipe at the delivery W. The cross pipe at rest: every point it records
// and both its ends stand at that pressure, without Mach number, velocity or any part of a pressure loss, over
// its length; the pipe table's section losses are nil.
TEST_P(FinalFlowRecords, APipeAtRestRecordsItsUpstreamStateAlongItsLength) {
    const Case c = GetParam();
    initialPressure = c.startPressure;
    loop(1.0, 1.0);
    ASSERT_EQ(solve(c.method, 1), 0) << solveData().FailureMessage;
    ASSERT_EQ(pipeFlow(cross), 0.0);

    const double k = nettest::squareLossPerFlowSquared(kD, kL, kLambda, isothermalT);
    const double pA = std::sqrt(kP0 * kP0 - k * 1.0 * 1.0);
    // The relation leaves out the acceleration term (2 ln p1/p2 against λL/D of 60).
    EXPECT_NEAR(net().Jct(A).OutputPressureStag, pA, 0.01 * (kP0 - pA));
    const double atRest = net().Jct(A).OutputPressureStag;
    EXPECT_EQ(net().Jct(B).OutputPressureStag, atRest);
    for (int e = 1; e <= 2; ++e) {
        EXPECT_NEAR(sp(cross).OutputPressureStag[e], atRest, 1e-9 * atRest) << "end " << e;
        EXPECT_EQ(sp(cross).OutputMachNumber[e], 0.0) << "end " << e;
    }

    const int32_t last = lastPoint(cross);
    ASSERT_GE(last, 1);
    ASSERT_LT(static_cast<size_t>(last), records(cross).size());
    EXPECT_EQ(records(cross)[0].Length, 0.0f);
    EXPECT_NEAR(records(cross)[static_cast<size_t>(last)].Length, kL, 1e-3);
    for (int32_t i = 0; i <= last; ++i) {
        const PipeSectionRecord& r = records(cross)[static_cast<size_t>(i)];
        EXPECT_NEAR(r.PressureStagnation, atRest, 1e-6 * atRest) << "point " << i;
        EXPECT_NEAR(r.PressureStatic, atRest, 1e-6 * atRest) << "point " << i;
        EXPECT_EQ(r.MachNumber, 0.0f) << "point " << i;
        EXPECT_EQ(r.Velocity, 0.0f) << "point " << i;
        EXPECT_EQ(r.PressureLossStaticFriction, 0.0f) << "point " << i;
        EXPECT_EQ(r.PressureLossStaticAcceleration, 0.0f) << "point " << i;
    }
    // The pipe table's section columns: the static pressure change end to end and its friction part.
    EXPECT_EQ(GetPipeSectionPressureLoss(run(), cross, 10), 0.0);
    EXPECT_EQ(GetPipeSectionPressureLoss(run(), cross, 18), 0.0);
}

// A delivery a ten-millionth larger at B leaves the cross line a few hundredths of a millionth of a lbm/s, which
// the flow test takes as settled long before it stops moving: every pipe's records are still those of the flow it
// ends with, to the flow tolerance (1e-6) and the single precision they are kept in.
TEST_P(FinalFlowRecords, EveryPipeRecordsTheFlowItEndsWith) {
    const Case c = GetParam();
    initialPressure = c.startPressure;
    for (const double W2 : {1.0, 1.0000001, 1.00002}) {
        SetUp();
        loop(1.0, W2);
        ASSERT_EQ(solve(c.method, 1), 0) << solveData().FailureMessage;
        for (int16_t p = 1; p <= net().NumPipes(); ++p) {
            const double w = pipeFlow(p);
            EXPECT_NEAR(recordedFlow(records(p)[0]), w, 2e-6 * std::fabs(w) + 1e-12) << "W2 " << W2 << ", pipe " << p;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, FinalFlowRecords,
                         ::testing::Values(Case{"MarchedFromTheEstimate", 5, 0.0}, Case{"MarchedFromAGuess", 5, 99.0},
                                           Case{"LumpedAdiabaticFromTheEstimate", 6, 0.0},
                                           Case{"LumpedAdiabaticFromAGuess", 6, 99.0},
                                           Case{"LumpedIsothermalFromTheEstimate", 7, 0.0},
                                           Case{"LumpedIsothermalFromAGuess", 7, 99.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace finalflowrecords

namespace finalflowrecords {

class NominalMarch : public FinalFlowRecords {};

// A march at a flow of pipe size for a leg's resistance (the starting estimate's, or the first of a leg without
// flow) moves the leg's end states but leaves the section records as the marches at its own flow made them: they
// would show a loss the pipe never has, and hold the room of the longest march.
TEST_F(NominalMarch, LeavesTheSectionRecordsAsTheyWere) {
    loop(0.2, 0.1);
    ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
    const int16_t p = 1;
    const CLegObject& leg = net().Leg(net().Pipe(p).PipeInWhichLeg);
    const std::vector<PipeSectionRecord> before = records(p);
    const int32_t last = lastPoint(p);
    ASSERT_GE(last, 1);
    double Pend = 0.0, loss = 0.0;
    const double marched = MarchAtNominalFlow(run(), net().Pipe(p).PipeInWhichLeg, leg.FlowLeg >= 0.0, 0.0, Pend, loss);
    ASSERT_EQ(std::fabs(marched), 1.0);
    EXPECT_GT(loss, 0.0);
    EXPECT_NE(sp(p).OutputPressureStag[2], before[static_cast<size_t>(last)].PressureStagnation);
    ASSERT_EQ(records(p).size(), before.size());
    EXPECT_EQ(lastPoint(p), last);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(records(p)[i].PressureStagnation, before[i].PressureStagnation) << "point " << i;
        EXPECT_EQ(records(p)[i].MachNumber, before[i].MachNumber) << "point " << i;
    }
}

// Flows from 1 lbm/s up by a quarter to 4,096, most of them more than a supply pipe can carry: the march halves a flow that chokes
// until one does not, and a trial that gives up at a pipe's friction relation leaves that verdict as the whole
// march finds it: twice the flow it settles on chokes a recorded march of the leg, and the recorded march at that
// flow ends where the trial did.
TEST_F(NominalMarch, HalvesAFlowThatChokesToTheFlowTheWholeMarchCarries) {
    loop(0.2, 0.1);
    ASSERT_EQ(solve(5, 1), 0) << solveData().FailureMessage;
    const int32_t legIndex = net().Pipe(1).PipeInWhichLeg;
    const auto recordedMarchChokes = [&](double legFlow, double& Pend) {
        bool choked = false;
        int32_t pipe = 0;
        MarchLeg(run(), legIndex, legFlow, Pend, choked, pipe, 0.99f);
        EXPECT_EQ(flow().SolverStatus, 0);
        return choked || !(Pend > 0.0);
    };
    int32_t halved = 0;
    for (double nominal = 1.0; nominal <= 4096.0; nominal *= 1.25) {
        double Pend = 0.0, loss = 0.0, wholePend = 0.0;
        const double marched = MarchAtNominalFlow(run(), legIndex, true, nominal, Pend, loss);
        ASSERT_GT(marched, 0.0) << nominal;
        if (marched < nominal) {
            ++halved;
            EXPECT_TRUE(recordedMarchChokes(2.0 * marched, wholePend)) << nominal;
        }
        EXPECT_FALSE(recordedMarchChokes(marched, wholePend)) << nominal;
        EXPECT_NEAR(Pend, wholePend, 1e-9 * wholePend) << nominal;
    }
    EXPECT_GE(halved, 4);
}

}  // namespace finalflowrecords
