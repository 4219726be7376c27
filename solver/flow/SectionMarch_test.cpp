#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "solver/flow/FlowTestSupport.h"

using namespace SOLVMOD;
using flowtest::kAirR;

class SectionMarchTest : public flowtest::AirPipe {
protected:
    double k() const { return 0.24f / (0.24f - kAirR); }
    // Inlet state from stagnation values and a Mach number for the ideal gas of the fixture.
    PointState inlet(double M, double P0, double T0, double& flow) {
        PointState s;
        s.M = M;
        s.k = k();
        s.Z = 1;
        s.P0 = P0;
        s.T0 = T0;
        s.T = T0 / (1 + (s.k - 1) / 2 * M * M);
        s.P = P0 * std::pow(1 + (s.k - 1) / 2 * M * M, -s.k / (s.k - 1));
        s.h0 = static_cast<double>(0.24f) * T0;
        const double rho = s.P / (kAirR * s.T * 5.40395279239963);
        flow = rho * pipe().Area * M * std::sqrt(s.k * kAirR * s.T * 25036.849038259825);
        return s;
    }
    PointState march(int16_t method, PointState in, double flow) {
        flowData().Settings.Method = method;
        PointState out = in;
        float cp = 0.24f;
        double hydro = 0;
        MarchLegWithHeatTransfer(testRun(), 1, flow, in, out, cp, hydro, 0.99, PipeMarchUse::Recorded);
        EXPECT_EQ(flowData().SolverStatus, 0) << method;
        return out;
    }
    PointState lumped(const PointState& in, double flow, bool isothermal) {
        PointState out;
        if (isothermal)
            MarchLumpedIsothermalPipe(testRun(), 1, flow, in, out, 0.24f, false);
        else
            MarchLumpedAdiabaticPipe(testRun(), 1, flow, in, out, 0.24f, false);
        return out;
    }
};

// Methods 2 to 5 on an adiabatic ideal gas of constant k agree with the lumped Fanno pipe within 0.5 %, and the
// stagnation temperature stays constant along the pipe.
TEST_F(SectionMarchTest, AdiabaticMarchesAgreeWithTheFannoPipe) {
    fixedFriction(0.02f, 300);  // fL/D = 12
    pipe().NumCompSectionsMin = 10;
    double flow = 0;
    const PointState in = inlet(0.15, 100, 600, flow);
    const PointState reference = lumped(in, flow, false);
    ASSERT_LT(reference.M, 0.9);
    ASSERT_LT(reference.P, 0.8 * in.P);
    for (int16_t method : {2, 3, 4, 5}) {
        const PointState out = march(method, in, flow);
        EXPECT_NEAR(out.P, reference.P, reference.P * 0.005) << method;
        EXPECT_NEAR(out.T0, in.T0, in.T0 * 1e-5) << method;
        EXPECT_NEAR(flowData().PipeSectionResults[1][static_cast<size_t>(flowData().PipeSectionCount[1])].Length, 300, 1e-3) << method;
    }
}

TEST_F(SectionMarchTest, IsothermalMarchesAgreeWithTheLumpedIsothermalPipe) {
    fixedFriction(0.015f, 0.5 * 2000);
    pipe().HeatTransferModel = 1;
    pipe().AmbientTemperatureDegR = 530;
    pipe().NumCompSectionsMin = 20;
    double flow = 0;
    PointState in = inlet(0.1, 100, 530 * (1 + 0.2 * 0.01), flow);
    in.T = 530;
    in.T0 = 530 * (1 + (in.k - 1) / 2 * in.M * in.M);
    in.P = in.P0 * std::pow(1 + (in.k - 1) / 2 * in.M * in.M, -in.k / (in.k - 1));
    const double rho = in.P / (kAirR * in.T * 5.40395279239963);
    flow = rho * pipe().Area * in.M * std::sqrt(in.k * kAirR * in.T * 25036.849038259825);
    const PointState reference = lumped(in, flow, true);
    for (int16_t method : {2, 3, 4, 5}) {
        const PointState out = march(method, in, flow);
        EXPECT_NEAR(out.P, reference.P, reference.P * 0.005) << method;
        EXPECT_NEAR(out.T, 530, 1e-9) << method;
    }
    // Against p1² − p2² = G² R T (λL/D + 2 ln(p1/p2)) for the isothermal ideal gas, 1 %.
    const PointState out = march(3, in, flow);
    const double G = flow / pipe().Area, RT = kAirR * 530 * 25036.849038259825 / 32.17404;
    const double p1 = in.P * 144, p2 = out.P * 144;
    const double analytic = G * G * RT / 32.17404 * (0.015 * 2000 + 2 * std::log(p1 / p2));
    EXPECT_NEAR(p1 * p1 - p2 * p2, analytic, analytic * 0.01);
}

// A trial of a flow (the starting estimate's) asks only whether the pipe chokes and, if not, its loss. Where the
// pipe is 1.3 times the friction length its closed-form relation takes from Mach 0.3 to the limit (isothermal
// 4.86483, Fanno 5.29913 for k = 1.4: FlowRelationsTest above) the whole march chokes as well, and the trial gives
// up two sections in, with the limit at its outlet; at twice that length it gives up at the inlet, before any
// section; at 0.7 of it the trial is the whole march, number for number, under every march method.
TEST_F(SectionMarchTest, ATrialGivesUpOnlyWhereTheFrictionRelationChokesTheRestOfThePipe) {
    struct Case { int16_t heatTransferModel; double shareOfLengthToLimit; };
    for (const Case c : {Case{0, 2.0}, Case{0, 1.3}, Case{0, 0.7}, Case{1, 2.0}, Case{1, 1.3}, Case{1, 0.7}}) {
        const bool isothermal = c.heatTransferModel == 1;
        pipe().HeatTransferModel = c.heatTransferModel;
        pipe().NumCompSectionsMin = 10;
        const double limit = isothermal ? 0.99 / std::sqrt(k()) : 0.99;
        const double toLimit = isothermal ? ComputeIsothermalParameter(0.3, k()) - ComputeIsothermalParameter(limit, k())
                                          : ComputeFannoParameter(0.3, k()) - ComputeFannoParameter(limit, k());
        fixedFriction(0.02f, c.shareOfLengthToLimit * toLimit / 0.02 * pipe().IDFeet);
        double flow = 0;
        const PointState in = inlet(0.3, 100, 600, flow);
        pipe().AmbientTemperatureDegR = in.T;
        for (int16_t method : {2, 3, 4, 5}) {
            flowData().Settings.Method = method;
            const auto marched = [&](PipeMarchUse use, PointState& inlet) {
                PointState out = inlet;
                float cp = 0.24f;
                double hydro = 0;
                MarchLegWithHeatTransfer(testRun(), 1, flow, inlet, out, cp, hydro, limit, use);
                EXPECT_EQ(flowData().SolverStatus, 0);
                return out;
            };
            PointState wholeIn = in, trialIn = in;
            const PointState whole = marched(PipeMarchUse::Recorded, wholeIn);
            const int16_t wholeSections = pipe().NumCompSections;
            const PointState trial = marched(PipeMarchUse::Trial, trialIn);
            const int16_t trialSections = pipe().NumCompSections;
            const std::string where = "model " + std::to_string(c.heatTransferModel) + ", share " +
                                      std::to_string(c.shareOfLengthToLimit) + ", method " + std::to_string(method);
            if (c.shareOfLengthToLimit > 1.0) {
                EXPECT_GE(whole.M, limit) << where;
                EXPECT_EQ(trial.M, limit) << where;
                EXPECT_LT(wholeIn.P0, in.P0) << where;
                if (c.shareOfLengthToLimit >= 1.5) {
                    EXPECT_EQ(trialIn.P0, in.P0) << where;  // no section marched
                } else {
                    EXPECT_EQ(trialSections, 2) << where;
                    EXPECT_GT(wholeSections, trialSections) << where;
                }
            } else {
                EXPECT_LT(whole.M, limit) << where;
                EXPECT_EQ(trialSections, wholeSections) << where;
                EXPECT_EQ(trial.M, whole.M) << where;
                EXPECT_EQ(trial.P0, whole.P0) << where;
                EXPECT_EQ(trial.P, whole.P) << where;
                EXPECT_EQ(trial.T, whole.T) << where;
            }
        }
    }
}

TEST_F(SectionMarchTest, SegmentLengthGivesSectionsOf10And10And5Feet) {
    fixedFriction(0.02f, 25);
    pipe().NumCompSectionsMin = 5;
    flowData().Settings.Segments = 10;
    flowData().Settings.SegmentUnits = "feet";
    double flow = 0;
    const PointState in = inlet(0.2, 100, 600, flow);
    march(3, in, flow);
    ASSERT_EQ(flowData().PipeSectionCount[1], 3);
    const auto& r = flowData().PipeSectionResults[1];
    EXPECT_NEAR(r[1].Length, 10, 1e-4);
    EXPECT_NEAR(r[2].Length, 20, 1e-4);
    EXPECT_NEAR(r[3].Length, 25, 1e-4);
    EXPECT_EQ(pipe().NumCompSections, 3);
}

// A pipe's records hold the points of its sections and no more, kept in place when it is marched again: sized once
// for the sections the pipe is set to take (ten of 30 feet), or grown where a march takes more than that (segments
// of 10 feet on a pipe set to take two) and the slack of that growth given back.
TEST_F(SectionMarchTest, RecordsAreSizedOnceForThePipesSections) {
    struct Case {
        double length;
        int16_t sectionsSet;
        float segmentFeet;
    };
    for (const Case& c : {Case{300, 10, 0}, Case{100, 2, 10}}) {
        flowData().PipeSectionResults.clear();
        fixedFriction(0.02f, c.length);
        pipe().NumCompSectionsMin = c.sectionsSet;
        flowData().Settings.Segments = c.segmentFeet;
        flowData().Settings.SegmentUnits = c.segmentFeet > 0 ? "feet" : "None";
        double flow = 0;
        const PointState in = inlet(0.05, 100, 600, flow);
        march(3, in, flow);
        ASSERT_EQ(flowData().PipeSectionCount[1], 10) << c.length;
        const auto& r = flowData().PipeSectionResults[1];
        ASSERT_EQ(r.size(), 11u) << c.length;
        EXPECT_EQ(r.capacity(), 11u) << c.length;
        for (size_t i = 0; i < r.size(); ++i)
            EXPECT_NEAR(r[i].Length, c.length / 10.0 * static_cast<double>(i), 1e-3) << c.length << " " << i;
        EXPECT_LT(r[10].PressureStatic, r[0].PressureStatic) << c.length;
        const PipeSectionRecord* first = r.data();
        march(3, in, flow);
        EXPECT_EQ(r.data(), first) << c.length;
        EXPECT_EQ(r.capacity(), 11u) << c.length;
    }
}

TEST_F(SectionMarchTest, OneSectionWithoutSectionCountOrSegmentUnits) {
    fixedFriction(0.02f, 40);
    pipe().NumCompSectionsMin = 0;
    double flow = 0;
    const PointState in = inlet(0.2, 100, 600, flow);
    march(3, in, flow);
    EXPECT_EQ(flowData().PipeSectionCount[1], 1);
}

TEST_F(SectionMarchTest, FrictionlessPipeUnderAMachMarchIsMarchedByLength) {
    pipe().RoughnessTypeSelect = 7;
    pipe().LengthTotalFeet = 50;
    pipe().NumCompSectionsMin = 5;
    double flow = 0;
    const PointState in = inlet(0.3, 100, 600, flow);
    for (int16_t method : {2, 4}) {
        const PointState out = march(method, in, flow);
        EXPECT_EQ(flowData().PipeSectionCount[1], 5) << method;
        EXPECT_NEAR(out.P0, in.P0, in.P0 * 1e-6) << method;
        EXPECT_NEAR(out.M, in.M, 1e-5) << method;
    }
}

TEST_F(SectionMarchTest, ShortPipeUnderAMachMarchIsOneLengthSection) {
    fixedFriction(0.02f, 1);
    double flow = 0;
    const PointState in = inlet(0.2, 100, 600, flow);
    march(2, in, flow);
    EXPECT_EQ(flowData().PipeSectionCount[1], 1);
    EXPECT_NEAR(flowData().PipeSectionResults[1][1].Length, 1, 1e-6);
}

// A slow pipe of fixed overall coefficient U reaches Tamb + (T1 − Tamb) exp(−U π D L / (m cp)).
TEST_F(SectionMarchTest, GeneralHeatTransferFollowsTheExponentialApproach) {
    fixedFriction(0.0f, 500);
    pipe().RoughnessTypeSelect = 7;
    pipe().HeatTransferModel = 2;
    pipe().AmbientTemperatureDegR = 500;
    pipe().WallLayers->Resistance[1].Applied = true;
    pipe().InternalConvectionCoefUser = 2.0f;  // U = 2 Btu/hr-ft²-R through the film alone
    pipe().NumCompSectionsMin = 20;
    double flow = 0;
    const PointState in = inlet(0.02, 100, 700, flow);
    const PointState out = march(3, in, flow);
    const double expected = 500 + (in.T0 - 500) * std::exp(-2.0 * 3.1415927 * 0.5 * 500 / (3600 * flow * 0.24f));
    ASSERT_LT(expected, in.T0 - 20);  // the pipe cools noticeably
    EXPECT_NEAR(out.T0, expected, 0.1);  // deg. R, tighter than 0.1 K
    EXPECT_EQ(pipe().PipeWallHT.NumSections(), 20);
    EXPECT_NEAR(pipe().PipeWallHT.TempProfile(6, 20), 500, 1e-9);
}

// Only the march through the wall fills wall temperatures, so only it holds room for them; the adiabatic and
// the isothermal march keep the count of sections the results archive records.
TEST_F(SectionMarchTest, OnlyAPipeWithHeatTransferThroughItsWallHoldsWallTemperatures) {
    fixedFriction(0.0f, 500);
    pipe().RoughnessTypeSelect = 7;
    pipe().WallLayers->Resistance[1].Applied = true;
    pipe().InternalConvectionCoefUser = 2.0f;
    pipe().NumCompSectionsMin = 20;
    const struct {
        int16_t heatTransferModel;
        bool holdsTemperatures;
    } cases[] = {{0, false}, {1, false}, {2, true}};
    for (const auto& c : cases) {
        pipe().HeatTransferModel = c.heatTransferModel;
        pipe().PipeWallHT.CreateSections(3, false);  // a profile left by an earlier march
        double flow = 0;
        const PointState in = inlet(0.02, 100, 700, flow);
        pipe().AmbientTemperatureDegR = c.heatTransferModel == 1 ? in.T : 500;
        march(3, in, flow);
        EXPECT_EQ(pipe().PipeWallHT.NumSections(), 20) << c.heatTransferModel;
        EXPECT_EQ(pipe().PipeWallHT.HasTemperatures(), c.holdsTemperatures) << c.heatTransferModel;
        // The outer face of the wall meets the ambient; an unheld place reads unset.
        EXPECT_NEAR(pipe().PipeWallHT.TempProfile(6, 20), c.holdsTemperatures ? 500.0 : -1.0, 1e-9)
            << c.heatTransferModel;
    }
}

TEST_F(SectionMarchTest, PointStateStartsAtFifteenPsiaWhenNoPressureIsGuessed) {
    double flow = 0;
    const PointState in = inlet(0.2, 100, 600, flow);
    PointState a = in, b = in;
    a.P = 0;
    b.P = 15;
    ComputeStateFromMachAndEnthalpy(testRun(), 1, flow, a.P0, a.T0, in.h0, a.P, a.T, in.M, a.Z, a.k);
    ComputeStateFromMachAndEnthalpy(testRun(), 1, flow, b.P0, b.T0, in.h0, b.P, b.T, in.M, b.Z, b.k);
    EXPECT_EQ(a.P, b.P);
    EXPECT_NEAR(a.P, in.P, in.P * 1e-5);  // the state that carries this flow at this Mach number
    PointState c = in;
    c.P = 0;
    ComputeIsothermalStateFromMach(testRun(), 1, flow, c.P0, c.T0, c.h0, c.P, in.T, in.M, c.Z, c.k);
    EXPECT_NEAR(c.P, in.P, in.P * 1e-5);
}

// Every kind of bad state request ends with a documented status and never crashes or hangs.
TEST_F(SectionMarchTest, BadStateRequestsEndWithAStatus) {
    struct Case { double P, T, flow; int16_t source; bool rangeCheck; int32_t status; };
    for (const Case c : {Case{100, 600, 0, 1, true, 0}, Case{0, 600, 5, 1, true, 0}, Case{-5, 600, 5, 1, true, 0},
                         Case{100, 1e6, 5, 1, true, 0}, Case{100, 600, 5, 3, true, 0},
                         Case{1e7, 1e6, 5, 4, false, Status::kPropertyFailure}}) {
        flowData().SolverStatus = 0;
        flowData().rangeCheckOn = c.rangeCheck;
        flowData().SystemProperties.FluidDatabaseSource = c.source;
        double h0 = 0, P = 0, T = 0, M = 0, Z = 0, k = 0;
        SolvePipeInletFromStagnation(testRun(), 1, c.flow, c.P, c.T, h0, P, T, M, Z, k);
        EXPECT_EQ(flowData().SolverStatus, c.status) << c.P << " " << c.T << " " << c.source;
        EXPECT_FALSE(std::isnan(M)) << c.P << " " << c.T;
    }
}

// A vertical frictionless riser at low Mach number: the static pressure falls as the barometric column,
// P2/P1 = exp(−g Δz / (R T)), and the stagnation enthalpy by g Δz (1 %, 1e-9 Btu/lbm).
TEST_F(SectionMarchTest, RiserFollowsTheBarometricColumn) {
    pipe().RoughnessTypeSelect = 7;
    pipe().LengthTotalFeet = 2000;
    pipe().SinePipe = 1.0f;
    pipe().NumCompSectionsMin = 20;
    flowData().SystemProperties.AccelerationSource = 0;
    flowData().SystemProperties.Gravity = 1.0f;
    double flow = 0;
    const PointState in = inlet(0.01, 100, 530, flow);
    flowData().Settings.Method = 3;
    PointState inletCopy = in, out = in;
    float cp = 0;
    double hydro = 0;
    MarchLegWithHeatTransfer(testRun(), 1, flow, inletCopy, out, cp, hydro, 0.99, PipeMarchUse::Recorded);
    ASSERT_EQ(flowData().SolverStatus, 0);
    const double RT = kAirR * in.T * 778.169;  // ft-lbf/lbm, J = 25036.85/32.174
    const double expected = in.P * std::exp(-2000 / RT);
    EXPECT_NEAR(out.P, expected, (in.P - expected) * 0.01);
    EXPECT_NEAR(out.h0, in.h0 - 2000 * 0.00128506746, 1e-9);
    EXPECT_NEAR(hydro, in.P - expected, (in.P - expected) * 0.01);
}

// Near choking the limited marches keep their limits: method 5 steps the Mach number by at most Mach Size,
// method 4 keeps every section within the pipe length over the section count; both still meet the Fanno outlet.
TEST_F(SectionMarchTest, LimitedMarchesKeepTheirLimitsNearChoking) {
    const double fLD = ComputeFannoParameter(0.3, k()) - ComputeFannoParameter(0.7, k());
    fixedFriction(0.02f, fLD / 0.02 * 0.5);
    pipe().NumCompSectionsMin = 10;
    const double L = pipe().LengthTotalFeet;
    double flow = 0;
    const PointState in = inlet(0.3, 100, 600, flow);
    const PointState reference = lumped(in, flow, false);
    ASSERT_NEAR(reference.M, 0.7, 1e-3);
    for (int16_t method : {4, 5}) {
        const PointState out = march(method, in, flow);
        EXPECT_NEAR(out.P, reference.P, reference.P * 0.005) << method;
        const auto& r = flowData().PipeSectionResults[1];
        const int32_t n = flowData().PipeSectionCount[1];
        EXPECT_GE(n, 40) << method;  // 0.3 to 0.7 in steps of at most 0.01, or smaller lengths
        EXPECT_NEAR(r[static_cast<size_t>(n)].Length, L, 1e-3 * L) << method;
        for (int32_t i = 1; i <= n; ++i) {
            const auto& a = r[static_cast<size_t>(i - 1)];
            const auto& b = r[static_cast<size_t>(i)];
            if (method == 5) {
                EXPECT_LE(b.MachNumber - a.MachNumber, 0.01 + 1e-4) << i;
            } else {
                EXPECT_LE(b.Length - a.Length, L / 10 * (1 + 1e-5)) << i;
            }
        }
    }
}
