#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "solver/flow/JunctionTestSupport.h"

using namespace SOLVMOD;
using T = SetupJctType;

namespace {
constexpr double kRad = 3.1415927 / 180;
}

// ---- tables ----

TEST(TeeTables, FractionTablesInterpolateAndClamp) {
    struct Case {
        int16_t kind;
        float f, want;
    };
    for (const Case& c : std::vector<Case>{{1, 0.25f, 0.75f}, {1, 1.3f, 1.2f}, {1, -0.2f, 0.6f}, {1, 1.0f, 1.2f},
                                           {2, 0.1f, 1.0f}, {2, 0.9f, 1.3f}, {2, 0.95f, 1.1f}, {3, 0.35f, 0.615f},
                                           {4, 0.0f, 0.525f}, {5, 0.5f, 0.0f}, {0, 0.5f, 0.0f}})
        EXPECT_NEAR(TEEMod::GetTableFactorByFraction(c.kind, c.f), c.want, 1e-6) << c.kind << " " << c.f;
}

TEST(TeeTables, RoundedTeeSets) {
    // Grid points of each set, the angle interpolation and its continuation below 45 degrees.
    EXPECT_FLOAT_EQ(TEEMod::GetTeeLossFactorA(0.6f, 0.34f, 45), 0.9f);
    EXPECT_FLOAT_EQ(TEEMod::GetTeeLossFactorC(1.0f, 0.122f, 90), 29.0f);
    EXPECT_FLOAT_EQ(TEEMod::GetTeeLossFactorB(0.3f, 1.0f, 60), 0.23f);
    EXPECT_NEAR(TEEMod::GetTeeLossFactorA(1.0f, 0.122f, 75), 44.85f, 1e-4);
    EXPECT_NEAR(TEEMod::GetTeeLossFactorA(0.0f, 1.0f, 30), 0.9f - (1.0f - 0.9f), 1e-6);
    // Between grid points: r = 0.2 halfway in [0.1, 0.3], F = 0.67 halfway in [0.34, 1], at 60 degrees.
    EXPECT_NEAR(TEEMod::GetTeeLossFactorC(0.2f, 0.67f, 60), (-0.43f + 0.42f - 0.6f - 0.14f) / 4, 1e-6);
    // At 90 degrees the combining straight path does not depend on the area ratio.
    for (float F : {0.05f, 0.122f, 0.5f, 1.0f, 2.0f}) EXPECT_FLOAT_EQ(TEEMod::GetTeeLossFactorB(0.45f, F, 90), 0.325f);
}

TEST(TeeTables, AngleFactorAndAreaCorrections) {
    EXPECT_FLOAT_EQ(TEEMod::GetAngleLossFactor(45), 0.36f);
    EXPECT_FLOAT_EQ(TEEMod::GetAngleLossFactor(90), 1.0f);
    EXPECT_NEAR(TEEMod::GetAngleLossFactor(75), 0.82f, 1e-6);
    EXPECT_NEAR(TEEMod::GetAngleLossFactor(10), 0.0f, 1e-6);  // the first segment continued
    for (float theta : {15.0f, 45.0f, 60.0f, 90.0f}) EXPECT_EQ(TEEMod::GetAreaRatioCorrection(0.15f, theta), 0.0f);
    EXPECT_EQ(TEEMod::GetAreaRatioCorrection(0.25f, 50), 0.0f);
    EXPECT_FLOAT_EQ(TEEMod::GetAreaRatioCorrection(0.33f, 90), 0.2f);
    EXPECT_FLOAT_EQ(TEEMod::GetAreaRatioCorrection(0.5f, 90), 0.25f);
    EXPECT_NEAR(TEEMod::GetAreaRatioCorrection(0.4f, 50), 0.1f * (0.07f / 0.17f) / 3, 1e-6);
    EXPECT_NEAR(TEEMod::GetAreaRatioCorrection(0.7f, 90), 0.25f + 0.2f * 0.05f / 0.17f, 1e-5);  // continued in F
    EXPECT_FLOAT_EQ(TEEMod::GetTeeLossTableD(0.33f, 60), 0.1f);
    EXPECT_EQ(TEEMod::GetTeeLossTableD(0.1f, 20), 0.0f);
    EXPECT_NEAR(TEEMod::GetTeeLossTableD(0.15f, 50), 0.095f * 2 / 3, 1e-6);
    EXPECT_NEAR(TEEMod::GetTeeLossTableD(0.4f, 20), 0.14f + (0.4f - 0.14f) * 0.07f / 0.17f, 1e-6);
}

TEST(TeeTables, AreaChangeStraightTable) {
    // Up to 60 degrees only the 0.4 column counts.
    EXPECT_FLOAT_EQ(TEEMod::GetTeeLossTableE(0.2f, 0.5f, 45), 0.36f);  // x = 0.4
    EXPECT_NEAR(TEEMod::GetTeeLossTableE(0.56f, 0.7f, 45), 0.04f, 1e-5);
    // At 90 degrees the F_st column: x = 1 at F_st 0.6 and 0.8, and halfway between columns.
    EXPECT_FLOAT_EQ(TEEMod::GetTeeLossTableE(0.6f, 0.6f, 90), 0.1f);
    EXPECT_FLOAT_EQ(TEEMod::GetTeeLossTableE(0.9f, 0.9f, 90), 0.0f);
    EXPECT_NEAR(TEEMod::GetTeeLossTableE(0.55f, 0.55f, 90), (0.2f + 0.1f) / 2, 1e-6);
    // At 75 degrees the mean of the two.
    const float L = TEEMod::GetTeeLossTableE(0.7f, 0.5f, 60), Tv = TEEMod::GetTeeLossTableE(0.7f, 0.5f, 90);
    EXPECT_NEAR(TEEMod::GetTeeLossTableE(0.7f, 0.5f, 75), (L + Tv) / 2, 1e-6);
    EXPECT_NE(L, Tv);
    // Beyond x = 2 the last segment continues.
    EXPECT_NEAR(TEEMod::GetTeeLossTableE(0.88f, 0.4f, 45), 3.2f + 0.2f * (3.2f - 1.78f) / 0.2f, 1e-4);
}

TEST(TeeTables, SharpTeeCoefficients) {
    EXPECT_EQ(TeeLossFactorA(0.3, 0.35), 1.0);
    EXPECT_NEAR(TeeLossFactorA(0.4, 0.5), 0.9 * 0.6, 1e-12);
    EXPECT_EQ(TeeLossFactorA(0.5, 0.5), 0.55);
    EXPECT_EQ(TeeLossFactorB(0.9, 0.4), 0.4);
    EXPECT_NEAR(TeeLossFactorB(0.25, 0.5), -1.0, 1e-12);
    EXPECT_NEAR(TeeLossFactorB(0.75, 0.5), 0.15, 1e-12);
    EXPECT_NEAR(TeeLossFactorC(0.4, 0.2), 1.1 - 0.28, 1e-12);
    EXPECT_EQ(TeeLossFactorC(0.5, 0.2), 0.85);
    EXPECT_NEAR(TeeLossFactorC(0.6, 0.5), 0.64, 1e-12);
    EXPECT_EQ(TeeLossFactorC(0.7, 0.5), 0.6);
}

// Every direction triple with both an inflow and an outflow has a pattern, one without an inflow none; an
// inflow along the run into still arms counts as dividing.
TEST(TeePattern, EverySignTriple) {
    struct Case {
        int16_t a, b, c, want;
    };
    for (const Case& c : std::vector<Case>{{1, -1, -1, 1}, {1, -1, 0, 1}, {1, 0, -1, 1}, {0, -1, 1, 2}, {1, -1, 1, 2},
                                           {-1, 1, -1, 3}, {0, 1, -1, 3}, {-1, 1, 0, 3}, {-1, 0, 1, 4}, {-1, 1, 1, 4},
                                           {-1, -1, 1, 5}, {1, 1, -1, 6}, {0, 0, 0, 0}, {1, 0, 0, 1},
                                           {0, 1, 0, 3}, {0, 0, 1, 0}, {1, 1, 1, 0}, {0, -1, -1, 0}})
        EXPECT_EQ(GetTeeFlowPattern({c.a, c.b, c.c}), c.want) << c.a << c.b << c.c;
    for (int16_t a = -1; a <= 1; ++a)
        for (int16_t b = -1; b <= 1; ++b)
            for (int16_t c = -1; c <= 1; ++c) {
                const bool in = a > 0 || b > 0 || c > 0, out = a < 0 || b < 0 || c < 0;
                const int16_t pattern = GetTeeFlowPattern({a, b, c});
                if (in && out) {
                    EXPECT_NE(pattern, 0) << a << b << c;
                }
                if (!in) {
                    EXPECT_EQ(pattern, 0) << a << b << c;
                }
            }
}

// ---- losses on a tee of three pipes, each ending at the junction; a positive flow enters it ----

class TeeLossTest : public flowtest::JunctionNetwork {
protected:
    void tee(double wa, double wb, double wc, double da = 0.5, double db = 0.5, double dc = 0.5) {
        J = addJct(T::TeeWye);
        a = addPipe(addJct(T::Branch), J, wa, da);
        b = addPipe(addJct(T::Branch), J, wb, db);
        c = addPipe(addJct(T::Branch), J, wc, dc);
        jct(J).LossType = 1;
        jct(J).Angle = 90;
    }
    double K(int32_t p) { return ComputeTeeLossFactor(testRun(), J, p, -1); }
    double rho(int32_t p) { return GetPipeEndDensity(testRun(), p, 2, std::fabs(flowOf(p))); }
    double V(int32_t p) { return std::fabs(flowOf(p)) / (pipeAt(p).Area * rho(p)); }
    double D(int32_t p) { return ComputePipeEndDynamicPressure(testRun(), J, p, 0, 1, -1); }
    // Flow ratio of the branch c to the common arm k.
    double ratio(int32_t k, int32_t branch) {
        return std::fabs(flowOf(branch) / flowOf(k)) * rho(k) / rho(branch);
    }
    int16_t J = 0, a = 0, b = 0, c = 0;
};

TEST_F(TeeLossTest, SimpleModelAndStillFlowGiveNoLoss) {
    tee(10, -6, -4);
    jct(J).LossType = 2;
    for (int16_t type = 0; type <= 3; ++type) {
        jct(J).TYType = type;
        for (int32_t p : {a, b, c}) EXPECT_EQ(K(p), 0.0);
    }
    restart();
    tee(0, 0, 0);
    for (int32_t p : {a, b, c}) EXPECT_EQ(K(p), 0.0);
    jct(J).TYType = 7;  // no such model
    EXPECT_EQ(K(a), 0.0);
}

TEST_F(TeeLossTest, ZeroBranchFlowOnASharpTee) {
    tee(10, -10, 0, 0.5, 0.5, 0.25);  // F_s = 0.25: the straight path takes 0.4 r² with r floored to 0.001
    EXPECT_NEAR(K(b), 0.4 * 1e-6 * std::pow(V(a) / V(b), 2), 1e-12);
    EXPECT_EQ(K(c), 0.0);
    EXPECT_EQ(K(a), 0.0);
    restart();
    tee(10, -10, 0);  // F_s = 1: 2 (2r − 1) r² is negative, and with a still arm it becomes 0
    EXPECT_EQ(K(b), 0.0);
}

TEST_F(TeeLossTest, SharpTeeCombiningIntoTheRun) {
    tee(6, -10, 4);
    const double r = ratio(b, c), F = 1.0;
    for (int16_t angle : {90, 120, 60}) {
        jct(J).Angle = angle;
        const double theta = std::min(90.0, static_cast<double>(angle));
        const double cs = std::cos(theta * kRad);
        const double straight = theta < 75 ? 1 - (1 - r) * (1 - r) - 2 * cs * r * r / F : 1.55 * r - r * r;
        const double branch = TeeLossFactorA(r, F) * (1 + r * r / (F * F) - 2 * (1 - r) * (1 - r) - 2 * cs * r * r / F);
        SCOPED_TRACE(angle);
        EXPECT_NEAR(K(a), straight * D(b) / D(a), 1e-9);
        EXPECT_NEAR(K(c), branch * D(b) / D(c), 1e-9);
        EXPECT_EQ(K(b), 0.0);
        // The common-pipe variant: only the outlet gets the flow-weighted factor.
        jct(J).LossType = 0;
        EXPECT_NEAR(K(b), branch * D(b) / D(c) * r + straight * D(b) / D(a) * (1 - r), 1e-9);
        EXPECT_EQ(K(a), 0.0);
        jct(J).LossType = 1;
    }
}

TEST_F(TeeLossTest, SharpTeeDividingUsesTheSupplementaryAngle) {
    tee(10, -7, -3, 0.5, 0.5, 0.3);
    const double r = ratio(a, c), F = pipeAt(c).Area / pipeAt(a).Area;
    jct(J).Angle = 120;  // supply a: θ = 60
    const double cs = std::cos(60 * kRad);
    const double branch = TeeLossFactorC(r, F) * (1 + (r / F) * (r / F) - 2 * (r / F) * cs);
    EXPECT_NEAR(K(c), branch * std::pow(V(a) / V(c), 2), 1e-9);
    EXPECT_NEAR(K(b), TeeLossFactorB(r, F) * r * r * std::pow(V(a) / V(b), 2), 1e-9);
    EXPECT_EQ(K(a), 0.0);
}

TEST_F(TeeLossTest, FlowFromAndIntoTheBranchUseTheFractionTables) {
    tee(-4, -6, 10);  // pattern 5: from c into a and b
    const double fa = std::fabs(flowOf(a) / flowOf(c));
    EXPECT_NEAR(K(a), TEEMod::GetTableFactorByFraction(1, static_cast<float>(fa)) * std::pow(V(c) / V(a), 2), 1e-9);
    EXPECT_EQ(K(c), 0.0);
    jct(J).TYType = 1;  // rounded: its own table
    EXPECT_NEAR(K(a), TEEMod::GetTableFactorByFraction(2, static_cast<float>(fa)) * std::pow(V(c) / V(a), 2), 1e-9);
    restart();
    tee(4, 6, -10);  // pattern 6: from a and b into c
    const double fb = std::fabs(flowOf(b) / flowOf(c));
    EXPECT_NEAR(K(b), TEEMod::GetTableFactorByFraction(3, static_cast<float>(fb)) * std::pow(V(c) / V(b), 2), 1e-9);
    // Under the common-pipe variant c takes the flow-weighted value.
    jct(J).LossType = 0;
    const double fa6 = std::fabs(flowOf(a) / flowOf(c));
    EXPECT_NEAR(K(c),
                fa6 * TEEMod::GetTableFactorByFraction(3, static_cast<float>(fa6)) +
                    fb * TEEMod::GetTableFactorByFraction(3, static_cast<float>(fb)),
                1e-6);
    EXPECT_EQ(K(a), 0.0);
}

TEST_F(TeeLossTest, RoundedAndAreaChangeTeesReadTheirTables) {
    tee(6, -10, 4, 0.5, 0.5, 0.35);
    jct(J).TYType = 1;
    const double r = ratio(b, c), F = pipeAt(c).Area / pipeAt(b).Area;
    const auto rf = static_cast<float>(r), Ff = static_cast<float>(F);
    EXPECT_NEAR(K(c), TEEMod::GetTeeLossFactorC(rf, Ff, 90) * D(b) / D(c), 1e-6);
    EXPECT_NEAR(K(a), TEEMod::GetTeeLossFactorB(rf, Ff, 90) * D(b) / D(a), 1e-6);
    restart();
    tee(10, -7, -3, 0.5, 0.45, 0.25);  // area-change tee, dividing from a
    jct(J).TYType = 2;
    jct(J).Angle = 120;
    const double r2 = ratio(a, c), Fst = pipeAt(b).Area / pipeAt(a).Area, Fs = pipeAt(c).Area / pipeAt(a).Area;
    EXPECT_NEAR(K(b),
                TEEMod::GetTeeLossTableE(static_cast<float>(r2), static_cast<float>(Fst), 60) * std::pow(V(a) / V(b), 2),
                1e-6);
    const double branch = 1 + (1 - TEEMod::GetAngleLossFactor(60)) * (r2 / Fs) * (r2 / Fs) - 2 * (r2 / Fs) * std::cos(60 * kRad);
    EXPECT_NEAR(K(c), branch * std::pow(V(a) / V(c), 2), 1e-6);
}

TEST_F(TeeLossTest, WyeCombiningSetsByHalfAngle) {
    struct Case {
        int16_t angle;
        double t, o, n, l;
    };
    for (const Case& w : {Case{30, 7.3, 0.07, 3.7, 2.64}, Case{60, 6.6, 0.25, 3.0, 2.3}, Case{80, 5.6, 0.5, 2.0, 1.8}}) {
        restart();
        tee(4, 6, -10, 0.4, 0.4, 0.5);
        jct(J).TYType = 3;
        jct(J).Angle = w.angle;
        const double ra = ratio(c, a), rb = ratio(c, b);
        const double Ka = w.t * ra + w.o * (std::pow(ra, 4) + std::pow(rb, 4)) - w.n * ra * ra - w.l;
        const double Kb = w.t * rb + w.o * (std::pow(ra, 4) + std::pow(rb, 4)) - w.n * rb * rb - w.l;
        SCOPED_TRACE(w.angle);
        EXPECT_NEAR(K(a), Ka * D(c) / D(a), 1e-9);
        EXPECT_EQ(K(c), 0.0);
        jct(J).LossType = 0;
        EXPECT_NEAR(K(c), Ka * ra + Kb * rb, 1e-9);
    }
}

TEST_F(TeeLossTest, WyeDividingAndItsRunPatterns) {
    tee(-4, -6, 10, 0.4, 0.4, 0.5);
    jct(J).TYType = 3;
    jct(J).Angle = 60;
    const double ra = ratio(c, a), Fa = pipeAt(a).Area / pipeAt(c).Area, x = ra / Fa;
    const double Kwant = 1 + (1 - TEEMod::GetAngleLossFactor(30)) * x * x - 2 * x * std::cos(30 * kRad);
    EXPECT_NEAR(K(a), Kwant * std::pow(V(c) / V(a), 2), 1e-6);
    restart();
    tee(10, -6, -4);  // pattern 1: a wye has no loss for flow along a and b
    jct(J).TYType = 3;
    for (int32_t p : {a, b, c}) EXPECT_EQ(K(p), 0.0);
}

// A gain (negative factor) stands while all three arms flow, also through the dispatch.
TEST_F(TeeLossTest, NegativeFactorWithAllArmsFlowing) {
    tee(1.5, 8.5, -10, 0.4, 0.4, 0.5);
    jct(J).TYType = 3;
    jct(J).Angle = 60;
    const double k = K(a);
    EXPECT_LT(k, 0.0);
    double unscaled = 0;
    EXPECT_NEAR(ComputeJunctionLoss(testRun(), J, a, flowOf(a), -1, unscaled), k, 1e-12);
    EXPECT_EQ(unscaled, k);
}

TEST_F(TeeLossTest, LegFlowsAndStoredStepsGiveTheDirections) {
    tee(6, -10, 4);
    const double current = K(a);
    // The same flows carried by legs, one pipe drawn against its leg's direction.
    for (int32_t p : {a, b, c}) {
        CLegObject leg;
        leg.AddPipe(static_cast<int16_t>(p), static_cast<int16_t>(p == b ? -p : p));
        leg.FlowLeg = p == b ? 10 : flowOf(p);
        net().Legs.push_back(leg);
        net().Pipe(p).PipeInWhichLeg = net().NumLegs();
    }
    EXPECT_NEAR(K(a), current, 1e-12);
    // A stored step with other flows: pattern 3 (dividing from b) instead of 2.
    losses().StoredPipeFlows = {{0, -6, 10, -4}};
    const double stored = ComputeTeeLossFactor(testRun(), J, c, 0);
    for (int32_t p : {a, b, c}) net().Pipe(p).PipeInWhichLeg = 0;
    pipeAt(a).OutputFlowPipe = -6;
    pipeAt(b).OutputFlowPipe = 10;
    pipeAt(c).OutputFlowPipe = -4;
    EXPECT_NEAR(stored, K(c), 1e-12);
    EXPECT_NE(stored, 0.0);
    // A step that was never stored has no flows and no loss.
    EXPECT_EQ(ComputeTeeLossFactor(testRun(), J, c, 5), 0.0);
}
