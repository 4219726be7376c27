#include "solver/network/NetworkTestSupport.h"

using namespace SOLVMOD;
using nettest::kAirR;
using nettest::kAirRft;

namespace {

// Outlet pressure (psia) of an isothermal ideal-gas pipe from p1² − p2² = (λL/D)·G²·R·T.
double isothermalOutlet(double p1, double W, double D, double L, double lambda, double T) {
    const double A = 3.14159265358979 * D * D / 4.0, G = W / A;
    const double p1psf = p1 * 144.0;
    return std::sqrt(p1psf * p1psf - lambda * L / D * G * G * kAirRft * T / nettest::kGc) / 144.0;
}

}  // namespace

class IsothermalPipe : public nettest::Network, public ::testing::WithParamInterface<std::pair<int16_t, int16_t>> {};

// A long pipe (λL/D 600) from a tank to an assigned outflow against the analytic relation, then the same pipe
// between two tanks at those pressures gives the flow back.
TEST_P(IsothermalPipe, OutflowPressureAndFlowMatchTheAnalyticRelation) {
    const auto [method, model] = GetParam();
    const double p1 = 100.0, W = 3.0, D = 0.5, L = 20000.0, lambda = 0.015;
    const double expected = isothermalOutlet(p1, W, D, L, lambda, isothermalT);
    settings_.Segments = 20;  // the marched pipe in 20 sections
    tank(1, p1);
    const int16_t out = outflow(2, W);
    pipe(1, 1, out, D, L, lambda);
    ASSERT_EQ(solve(method, model), 0) << solveData().FailureMessage;
    const double p2 = net().Jct(out).OutputPressureStag;
    EXPECT_NEAR(p2, expected, 0.01 * expected);
    EXPECT_NEAR(pipeFlow(1), W, 1e-9);

    SetUp();
    tank(1, p1);
    tank(2, p2);
    pipe(1, 1, 2, D, L, lambda);
    ASSERT_EQ(solve(method, model), 0) << solveData().FailureMessage;
    EXPECT_NEAR(pipeFlow(1), W, 0.01 * W);
}

INSTANTIATE_TEST_SUITE_P(LumpedAndMarched, IsothermalPipe,
                         ::testing::Values(std::pair<int16_t, int16_t>{7, 0}, std::pair<int16_t, int16_t>{5, 1}));

class FannoPipe : public nettest::Network, public ::testing::WithParamInterface<std::tuple<int16_t, double, double>> {};

// Air from a tank through fL/D 1.06906 (inlet Mach 0.5 chokes at the outlet) into a tank well below the
// critical pressure: the flow is the isentropic flow at Mach 0.5 from the supply, whatever the back pressure.
TEST_P(FannoPipe, ChokedFlowIsTheMachHalfFlowOfTheSupply) {
    const auto [method, backRatio, tolerance] = GetParam();
    const double P0 = 100.0, T0 = 530.0, D = 0.25, f = 0.02;
    settings_.Segments = 40;
    tank(1, P0, T0);
    tank(2, backRatio * P0, T0);
    pipe(1, 1, 2, D, 1.06906 * D / f, f);
    ASSERT_EQ(solve(method), 0) << solveData().FailureMessage;
    const double A = 3.14159265358979 * D * D / 4.0;
    const double expected = A * P0 * 144.0 * std::sqrt(1.4 * nettest::kGc / (kAirRft * T0)) * 0.431919;
    EXPECT_NEAR(pipeFlow(1), expected, tolerance * expected);
    EXPECT_EQ(net().Leg(1).ChokeStatus, 3);
}

INSTANTIATE_TEST_SUITE_P(BackPressures, FannoPipe,
                         ::testing::Values(std::tuple<int16_t, double, double>{6, 0.3, 0.005},
                                           std::tuple<int16_t, double, double>{6, 0.2, 0.005},
                                           std::tuple<int16_t, double, double>{5, 0.3, 0.01},
                                           std::tuple<int16_t, double, double>{5, 0.2, 0.01}));

namespace {

// Incompressible flows of the same looped network: each pipe's resistance r = λL/D / (2 ρ A²) in
// psi/(lbm/s)² with ρ at the mean of its end pressures, node pressures by Newton on the junction balances.
// Pipes are (from, to, r at 1 psia); the fixed nodes keep their pressures.
struct IncompressibleNet {
    struct Pipe { int from, to; double rAtOnePsia; };
    std::vector<Pipe> pipes;
    std::vector<double> P;        // node pressures; the fixed ones given
    std::vector<double> external; // inflow at each node (negative: outflow)
    std::vector<bool> fixed;
    double flow(const Pipe& p) const {
        const double dp = P[p.from] - P[p.to];
        const double r = p.rAtOnePsia / (0.5 * (P[p.from] + P[p.to]));
        return (dp >= 0 ? 1 : -1) * std::sqrt(std::fabs(dp) / r);
    }
    void solve() {
        const size_t n = P.size();
        for (int it = 0; it < 200; ++it) {
            std::vector<size_t> free;
            for (size_t i = 0; i < n; ++i)
                if (!fixed[i]) free.push_back(i);
            const size_t m = free.size();
            auto residual = [&]() {
                std::vector<double> r(m);
                for (size_t a = 0; a < m; ++a) {
                    r[a] = external[free[a]];
                    for (const Pipe& p : pipes) {
                        if (static_cast<size_t>(p.to) == free[a]) r[a] += flow(p);
                        if (static_cast<size_t>(p.from) == free[a]) r[a] -= flow(p);
                    }
                }
                return r;
            };
            const std::vector<double> r0 = residual();
            std::vector<std::vector<double>> J(m, std::vector<double>(m + 1));
            for (size_t c = 0; c < m; ++c) {
                const double h = 1e-7 * P[free[c]];
                P[free[c]] += h;
                const std::vector<double> r1 = residual();
                P[free[c]] -= h;
                for (size_t a = 0; a < m; ++a) J[a][c] = (r1[a] - r0[a]) / h;
            }
            for (size_t a = 0; a < m; ++a) J[a][m] = -r0[a];
            for (size_t c = 0; c < m; ++c)
                for (size_t a = c + 1; a < m; ++a) {
                    const double f = J[a][c] / J[c][c];
                    for (size_t k = c; k <= m; ++k) J[a][k] -= f * J[c][k];
                }
            std::vector<double> x(m);
            for (size_t c = m; c-- > 0;) {
                double s = J[c][m];
                for (size_t k = c + 1; k < m; ++k) s -= J[c][k] * x[k];
                x[c] = s / J[c][c];
            }
            for (size_t c = 0; c < m; ++c) P[free[c]] += x[c];
        }
    }
};

}  // namespace

class LoopedNetwork : public nettest::Network {
protected:
    // Tank 1 (100 psia) and tank 2 (99.6 psia) feed a loop of branches 3, 4, 5 with an outflow of 2 lbm/s at 6.
    void build() {
        tank(1, 100.0);
        tank(2, 99.6);
        const int16_t a = branch(3), b = branch(4), c = branch(5), out = outflow(6, 2.0);
        pipe(1, 1, a, D, 300, f);
        pipe(2, a, b, D, 200, f);
        pipe(3, a, c, D, 500, f);
        pipe(4, b, c, D, 150, f);
        pipe(5, 2, b, D, 400, f);
        pipe(6, c, out, D, 100, f);
    }
    // Resistance at a density of 1 psia; it scales with 1/P.
    double resistance(double L) const {
        const double rho = 1.0 / (kAirR * 530.0 * 5.40395279239963);
        const double A = 3.14159265358979 * D * D / 4.0;
        return f * L / D / (2.0 * rho * A * A) / (144.0 * nettest::kGc);
    }
    const double D = 0.5, f = 0.02;
};

TEST_F(LoopedNetwork, MatchesTheIncompressibleSolutionOfTheSameResistances) {
    build();
    settings_.Segments = 10;
    ASSERT_EQ(solve(5), 0) << solveData().FailureMessage;
    IncompressibleNet ref;
    ref.P = {100.0, 99.6, 99.8, 99.7, 99.5, 0.0};
    ref.fixed = {true, true, false, false, false, true};
    ref.external = {0, 0, 0, 0, -2.0, 0};
    // Node 5 (the outflow) is reached through pipe 6 only; its flow is the outflow itself.
    ref.pipes = {{0, 2, resistance(300)}, {2, 3, resistance(200)}, {2, 4, resistance(500)}, {3, 4, resistance(150)},
                 {1, 3, resistance(400)}};
    ref.solve();
    for (size_t i = 0; i < ref.pipes.size(); ++i) {
        const double expected = ref.flow(ref.pipes[i]);
        EXPECT_NEAR(pipeFlow(static_cast<int16_t>(i + 1)), expected, 0.01 * std::fabs(expected)) << "pipe " << i + 1;
    }
    EXPECT_NEAR(pipeFlow(6), 2.0, 1e-9);
    // Every branch balances within the flow tolerance.
    for (int16_t j = 3; j <= 5; ++j) {
        double net_in = 0.0;
        for (int16_t p : net().Jct(j).Pipes) net_in += (p > 0 ? 1 : -1) * pipeFlow(static_cast<int16_t>(std::abs(p)));
        EXPECT_NEAR(net_in, 0.0, 1e-5) << "junction " << j;
    }
    // The drops stay below 1 % of the pressure, as the comparison assumes.
    EXPECT_GT(net().Jct(5).OutputPressureStag, 99.0);
}

TEST_F(LoopedNetwork, MatrixMethodsAgreeWithinThePressureTolerance) {
    struct Case { int16_t method; int32_t sparseFrom; };
    std::vector<double> reference;
    for (const Case c : {Case{0, 100}, Case{0, 1}, Case{1, 100}, Case{2, 100}}) {
        SetUp();
        build();
        settings_.MatrixMethod = c.method;
        settings_.Segments = 4;
        sparseFromEquations = c.sparseFrom;
        ASSERT_EQ(solve(6), 0) << c.method;
        if (c.sparseFrom == 1) {
            // One analysis of the pattern for the one leg structure, kept for every later pressure iteration.
            EXPECT_EQ(solveData().PatternAnalyses, 1);
            EXPECT_GT(solveData().SparsePatternReuses, 0);
        } else {
            EXPECT_EQ(solveData().PatternAnalyses, 0);
        }
        std::vector<double> P;
        for (int16_t j = 3; j <= 5; ++j) P.push_back(net().Jct(j).OutputPressureStag);
        if (reference.empty()) {
            reference = P;
            continue;
        }
        for (size_t i = 0; i < P.size(); ++i) EXPECT_NEAR(P[i], reference[i], 1e-5 * reference[i]) << c.method << " " << c.sparseFrom;
    }
}

class SetFlowBeyondChoke : public nettest::Network {};

// A set outflow far above what the pipe passes at sonic speed leaves the outlet at the pressure floor; the solve
// must end as failed, never as converged.
TEST_F(SetFlowBeyondChoke, EndsAsAFlowFailureNamingTheOutlet) {
    tank(1, 100.0);
    const int16_t out = outflow(7, 50.0);  // far above the choked flow of the pipe (fL/D 20: some 0.7 lbm/s)
    pipe(1, 1, out, 0.1, 100.0, 0.02);
    EXPECT_EQ(solve(5), -1);
    EXPECT_EQ(net().Leg(1).ChokeStatus, 4);
    EXPECT_NE(solveData().FailureMessage.find("junction 7 exceeds the sonic (choked) flow"), std::string::npos)
        << solveData().FailureMessage;
    EXPECT_EQ(answers_->messages.size(), 1u);
    EXPECT_EQ(answers_->lastMessage(), solveData().FailureMessage);

    // A goal seek trial's solve keeps the failure for the run's messages, its cause apart from the advice on the
    // model, and shows no box.
    SetUp();
    answers_->messages.clear();
    tank(1, 100.0);
    pipe(1, 1, outflow(7, 50.0), 0.1, 100.0, 0.02);
    ASSERT_EQ(setUpSolve(5), 0);
    solveData().TrialFailuresListed = true;
    EXPECT_EQ(solveSetUp(), -1);
    EXPECT_TRUE(answers_->messages.empty()) << answers_->lastMessage();
    EXPECT_EQ(solveData().FailureCause,
              "The flow set through junction 7 exceeds the sonic (choked) flow the pipes can carry, so no pressure there "
              "can pass it.");
    EXPECT_EQ(solveData().FailureMessage, solveData().FailureCause + " Lower the flow or enlarge the pipes.");

    // Within the choked flow the same pipe solves.
    SetUp();
    tank(1, 100.0);
    const int16_t within = outflow(7, 0.3);
    pipe(1, 1, within, 0.1, 100.0, 0.02);
    EXPECT_EQ(solve(5), 0) << solveData().FailureMessage;
    EXPECT_GT(net().Jct(within).OutputPressureStag, 50.0);
}
