// Tests of the choice between dense and sparse LU (and L D Lᵀ) and of the condition estimate behind the singular
// test.
#include "platform/matrix/LinearSystemSolver.h"

#include "platform/matrix/MatrixLibError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using Matrix = std::vector<std::vector<double>>;

TEST(LinearSystemSolver, ChoosesSparseOnlyForLargeMostlyEmptyMatrices) {
    struct Case {
        int32_t n;
        int64_t nonZeros;
        LinearSolveMethod expected;
    };
    const Case cases[] = {
        {1, 1, LinearSolveMethod::DenseLU},
        {99, 3 * 99, LinearSolveMethod::DenseLU},       // small: dense however empty
        {100, 3 * 100, LinearSolveMethod::SparseLU},    // first order that goes sparse, exactly at the fill limit
        {100, 3 * 100 + 1, LinearSolveMethod::DenseLU}, // just over it
        {2000, 3 * 2000, LinearSolveMethod::SparseLU},  // a large tridiagonal
        {1000, 30000, LinearSolveMethod::SparseLU},     // 30 a row at order 1000
        {500, 500 * 500, LinearSolveMethod::DenseLU},   // large but full
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinearSystemSolver::chooseMethod(c.n, c.nonZeros), c.expected) << c.n << ", " << c.nonZeros;
}

// A 1-based banded matrix with a few far couplings, as a network with loops gives.
Matrix networkLikeMatrix(int n) {
    Matrix A(n + 1, std::vector<double>(n + 1, 0.0));
    for (int i = 1; i <= n; ++i) {
        A[i][i] = 4.0 + 0.01 * i;
        if (i > 1) A[i][i - 1] = -1.0;
        if (i < n) A[i][i + 1] = -1.5;
        if (i + 37 <= n) A[i][i + 37] = A[i + 37][i] = -0.5;
    }
    return A;
}

TEST(LinearSystemSolver, DenseAndSparseFactorizationsAgree) {
    constexpr int n = 150;
    const Matrix A = networkLikeMatrix(n);
    std::vector<double> rhs(n + 1);
    for (int i = 1; i <= n; ++i) rhs[i] = std::cos(0.3 * i);

    LinearSystemSolver solver;
    std::vector<double> dense = rhs, sparse = rhs;
    const LinearSolveReport d = solver.solve(A, dense, n, LinearSolveMethod::DenseLU);
    const LinearSolveReport s = solver.solve(A, sparse, n, LinearSolveMethod::SparseLU);
    EXPECT_EQ(d.method, LinearSolveMethod::DenseLU);
    EXPECT_EQ(s.method, LinearSolveMethod::SparseLU);
    EXPECT_EQ(d.nonZeros, s.nonZeros);
    for (int i = 1; i <= n; ++i) ASSERT_NEAR(dense[i], sparse[i], 1e-13) << "x(" << i << ")";
    // The estimate is a lower bound of the same quantity and sees the same solves up to round-off.
    EXPECT_NEAR(d.reciprocalCondition / s.reciprocalCondition, 1.0, 1e-6);
}

TEST(LinearSystemSolver, ConditionEstimateMatchesAKnownInverse) {
    // [2 -1 0; -1 2 -1; 0 -1 2] has 1-norm 4 and inverse [3 2 1; 2 4 2; 1 2 3] / 4 of 1-norm 2: condition 8.
    // Equilibration halves every row, which leaves the condition as it is.
    const Matrix A = {{0, 0, 0, 0}, {0, 2, -1, 0}, {0, -1, 2, -1}, {0, 0, -1, 2}};
    std::vector<double> b = {0, 1, 0, 1};
    const LinearSolveReport report = LinearSystemSolver().solve(A, b, 3);
    EXPECT_NEAR(report.reciprocalCondition, 1.0 / 8.0, 1e-12);
    EXPECT_NEAR(b[1], 1.0, 1e-14);
    EXPECT_NEAR(b[2], 1.0, 1e-14);
    EXPECT_NEAR(b[3], 1.0, 1e-14);
}

TEST(LinearSystemSolver, ForcedSparseOnASmallSingularMatrixThrows) {
    const Matrix A = {{0, 0, 0, 0}, {0, 1, 2, 3}, {0, 4, 5, 6}, {0, 7, 8, 9}};
    std::vector<double> b = {0, 1, 1, 1};
    EXPECT_THROW(LinearSystemSolver().solve(A, b, 3, LinearSolveMethod::SparseLU), MatrixLibError);
    EXPECT_EQ(b, (std::vector<double>{0, 1, 1, 1}));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A tridiagonal system of order n in pattern form with the diagonal d, and its dense twin.
SparsePattern tridiagonalPattern(int32_t n) {
    SparsePattern p;
    for (int32_t i = 0; i < n; ++i) {
        for (int32_t j = std::max(0, i - 1); j <= std::min(n - 1, i + 1); ++j) p.column.push_back(j);
        p.rowStart.push_back(static_cast<int64_t>(p.column.size()));
    }
    return p;
}

std::vector<double> tridiagonalValues(const SparsePattern& p, double diagonal) {
    std::vector<double> v;
    for (size_t i = 0; i + 1 < p.rowStart.size(); ++i)
        for (auto k = p.rowStart[i]; k < p.rowStart[i + 1]; ++k)
            v.push_back(static_cast<size_t>(p.column[static_cast<size_t>(k)]) == i ? diagonal : -1.0);
    return v;
}

TEST(LinearSystemSolverSparseEntry, AnalysesAPatternOnceAndMatchesTheDenseSolve) {
    const int32_t n = 300;
    const SparsePattern pattern = tridiagonalPattern(n);
    LinearSystemSolver sparse, dense;
    for (int call = 0; call < 3; ++call) {
        const double diagonal = 3.0 + call;
        const auto values = tridiagonalValues(pattern, diagonal);
        std::vector<double> b(static_cast<size_t>(n) + 1, 1.0), bDense = b;
        std::vector<std::vector<double>> A(static_cast<size_t>(n) + 1, std::vector<double>(static_cast<size_t>(n) + 1));
        for (int32_t i = 0; i < n; ++i)
            for (auto k = pattern.rowStart[static_cast<size_t>(i)]; k < pattern.rowStart[static_cast<size_t>(i) + 1]; ++k)
                A[static_cast<size_t>(i) + 1][static_cast<size_t>(pattern.column[static_cast<size_t>(k)]) + 1] =
                    values[static_cast<size_t>(k)];
        const auto report = sparse.solveSparse(pattern, values, b);
        EXPECT_EQ(report.sparsePatternReused, call > 0) << call;
        EXPECT_EQ(report.method, LinearSolveMethod::SparseLDLT);  // symmetric and diagonally dominant
        dense.solve(A, bDense, n, LinearSolveMethod::DenseLU);
        for (int32_t i = 1; i <= n; ++i) EXPECT_NEAR(b[static_cast<size_t>(i)], bDense[static_cast<size_t>(i)], 1e-12);
    }
    // A changed structure is analysed afresh.
    const SparsePattern other = tridiagonalPattern(n - 1);
    std::vector<double> b(static_cast<size_t>(n), 1.0);
    EXPECT_FALSE(sparse.solveSparse(other, tridiagonalValues(other, 4.0), b).sparsePatternReused);
}

// A later right-hand side solved with the kept LU gives what a fresh solve of the same matrix gives, with the
// row and column scaling that LU was made under; a newer LU, or a failed one, retires it.
TEST(LinearSystemSolverSparseEntry, SolvesAgainWithAKeptFactorizationUntilANewerOneReplacesIt) {
    const int32_t n = 200;
    const SparsePattern pattern = tridiagonalPattern(n);
    std::vector<double> values = tridiagonalValues(pattern, 3.0);
    values[0] = 3e6;  // a row far out of scale, so the kept scaling matters
    LinearSystemSolver solver, fresh;
    std::vector<double> first(static_cast<size_t>(n) + 1, 1.0);
    const LinearSolveReport made = solver.solveSparse(pattern, values, first);
    EXPECT_GT(made.factorization, 0);
    EXPECT_FALSE(made.factorizationReused);

    std::vector<double> b(static_cast<size_t>(n) + 1), expected;
    for (int32_t i = 1; i <= n; ++i) b[static_cast<size_t>(i)] = std::sin(i);
    expected = b;
    fresh.solveSparse(pattern, values, expected);
    const LinearSolveReport again = solver.solveWithFactorization(made.factorization, b);
    EXPECT_TRUE(again.factorizationReused);
    EXPECT_EQ(again.factorization, made.factorization);
    for (size_t i = 1; i <= static_cast<size_t>(n); ++i) EXPECT_NEAR(b[i], expected[i], 1e-12) << i;

    std::vector<double> c(static_cast<size_t>(n) + 1, 1.0);
    const LinearSolveReport newer = solver.solveSparse(pattern, tridiagonalValues(pattern, 4.0), c);
    EXPECT_GT(newer.factorization, made.factorization);
    std::vector<double> kept = c;
    EXPECT_THROW(solver.solveWithFactorization(made.factorization, c), MatrixLibError);
    EXPECT_EQ(c, kept);
    std::vector<double> singular = tridiagonalValues(pattern, 0.0);
    for (auto k = pattern.rowStart[0]; k < pattern.rowStart[1]; ++k) singular[static_cast<size_t>(k)] = 0.0;
    EXPECT_THROW(solver.solveSparse(pattern, singular, c), MatrixLibError);
    EXPECT_THROW(solver.solveWithFactorization(newer.factorization, c), MatrixLibError);
}

TEST(LinearSystemSolverSparseEntry, RefusesBadPatternsValuesAndSingularMatrices) {
    const SparsePattern pattern = tridiagonalPattern(3);
    LinearSystemSolver solver;
    std::vector<double> b{0.0, 1.0, 2.0, 3.0};
    const auto keep = b;
    auto number = [&](SparsePattern p, std::vector<double> v) {
        try {
            solver.solveSparse(p, v, b);
        } catch (const MatrixLibError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(number(pattern, {1.0, 2.0}), kMatrixLibSubscriptOutOfRange);
    SparsePattern outside = pattern;
    outside.column[1] = 7;
    EXPECT_EQ(number(outside, tridiagonalValues(pattern, 3.0)), kMatrixLibInvalidArgument);
    auto nonFinite = tridiagonalValues(pattern, 3.0);
    nonFinite[0] = std::nan("");
    EXPECT_EQ(number(pattern, nonFinite), kMatrixLibInvalidArgument);
    // Explicit zeros filling a whole row make the matrix singular.
    auto zeroRow = tridiagonalValues(pattern, 3.0);
    zeroRow[2] = zeroRow[3] = zeroRow[4] = 0.0;
    EXPECT_EQ(number(pattern, zeroRow), kMatrixLibDivisionByZero);
    EXPECT_EQ(b, keep);
}

// A side x side grid of conductances between neighbours (a meshed network's pressure matrix, negative
// diagonal), with a conductance to a fixed pressure at a few nodes; ground 0 leaves the grid floating.
struct Grid {
    SparsePattern pattern;
    std::vector<double> values;
    int32_t n = 0;

    size_t slot(int32_t i, int32_t j) const {
        const auto first = pattern.column.begin() + pattern.rowStart[static_cast<size_t>(i)];
        const auto last = pattern.column.begin() + pattern.rowStart[static_cast<size_t>(i) + 1];
        const auto at = std::lower_bound(first, last, j);
        EXPECT_TRUE(at != last && *at == j);
        return static_cast<size_t>(at - pattern.column.begin());
    }
    double& at(int32_t i, int32_t j) { return values[slot(i, j)]; }
};

Grid grid(int32_t side, double ground) {
    Grid g;
    g.n = side * side;
    std::vector<std::vector<std::pair<int32_t, double>>> rows(static_cast<size_t>(g.n));
    auto couple = [&](int32_t i, int32_t j, double c) {
        rows[static_cast<size_t>(i)].emplace_back(j, c);
        rows[static_cast<size_t>(j)].emplace_back(i, c);
    };
    for (int32_t i = 0; i < g.n; ++i) {
        const double c = 1.0 + 0.37 * ((i * 7) % 11);  // conductances a decade apart
        if ((i + 1) % side != 0) couple(i, i + 1, c);
        if (i + side < g.n) couple(i, i + side, 2.0 * c);
    }
    for (int32_t i = 0; i < g.n; ++i) {
        auto& row = rows[static_cast<size_t>(i)];
        double diagonal = (i == 0 || i == g.n / 2 + side / 2) ? -ground : 0.0;
        for (auto& [j, c] : row) diagonal -= c;
        row.emplace_back(i, diagonal);
        std::sort(row.begin(), row.end());
        for (auto [j, v] : row) g.pattern.column.push_back(j), g.values.push_back(v);
        g.pattern.rowStart.push_back(static_cast<int64_t>(g.pattern.column.size()));
    }
    return g;
}

std::vector<double> gridVector(int32_t n) {
    std::vector<double> b(static_cast<size_t>(n) + 1, 0.0);
    for (int32_t i = 1; i <= n; ++i) b[static_cast<size_t>(i)] = std::sin(0.7 * i) * (i % 5 == 0 ? 1e3 : 1.0);
    return b;
}

// L D Lᵀ is taken only where it needs no pivoting, and there gives the LU's answer; elsewhere the LU stays.
TEST(LinearSystemSolverSparseEntry, TakesLDLTForSymmetricDominantMatricesOnlyAndAgreesWithTheLU) {
    struct Case {
        const char* what;
        void (*change)(Grid&);
        LinearSolveMethod expected;
    };
    const Case cases[] = {
        {"a network's conductances", [](Grid&) {}, LinearSolveMethod::SparseLDLT},
        {"a coupling one way only (a choked leg)", [](Grid& g) { g.at(5, 6) = 0.0; }, LinearSolveMethod::SparseLU},
        {"symmetric, a row not dominant", [](Grid& g) { g.at(7, 7) *= 0.5; }, LinearSolveMethod::SparseLU},
        {"coupled rows of opposite diagonal sign", [](Grid& g) { g.at(9, 9) = -g.at(9, 9); },
         LinearSolveMethod::SparseLU},
        {"a row's diagonal of the other sign, uncoupled",
         [](Grid& g) {
             for (int32_t j : {8, 17, 19, 28}) g.at(18, j) = g.at(j, 18) = 0.0;
             g.at(18, 18) = 1.0;
         },
         LinearSolveMethod::SparseLDLT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Grid g = grid(10, 3.0);
        c.change(g);
        std::vector<double> automatic = gridVector(g.n), lu = automatic;
        const LinearSolveReport chosen = LinearSystemSolver().solveSparse(g.pattern, g.values, automatic);
        const LinearSolveReport forced =
            LinearSystemSolver().solveSparse(g.pattern, g.values, lu, LinearSolveMethod::SparseLU);
        EXPECT_EQ(chosen.method, c.expected);
        EXPECT_EQ(forced.method, LinearSolveMethod::SparseLU);
        double largest = 0.0;
        for (double x : lu) largest = std::max(largest, std::fabs(x));
        for (int32_t i = 1; i <= g.n; ++i)
            ASSERT_NEAR(automatic[static_cast<size_t>(i)], lu[static_cast<size_t>(i)], 1e-11 * largest) << i;
        // The residual of the chosen factorization, independently of the LU.
        const std::vector<double> b = gridVector(g.n);
        for (int32_t i = 0; i < g.n; ++i) {
            double row = 0.0;
            for (auto k = static_cast<size_t>(g.pattern.rowStart[static_cast<size_t>(i)]);
                 k < static_cast<size_t>(g.pattern.rowStart[static_cast<size_t>(i) + 1]); ++k)
                row += g.values[k] * automatic[static_cast<size_t>(g.pattern.column[k]) + 1];
            ASSERT_NEAR(row, b[static_cast<size_t>(i) + 1], 1e-12 * largest) << i;
        }
    }
}

// The condition estimate runs on the first L D Lᵀ of a pattern and where a pivot nearly vanishes; a grid that
// loses its last fixed pressure is singular and is told so, on a fresh solver and on a kept pattern alike, and
// the vector is left as it was. The kept factorization serves later right-hand sides.
TEST(LinearSystemSolverSparseEntry, ASingularSymmetricMatrixIsToldOnAFreshAndOnAKeptPattern) {
    const Grid grounded = grid(12, 3.0), floating = grid(12, 0.0);
    LinearSystemSolver solver;
    std::vector<double> b = gridVector(grounded.n);
    const LinearSolveReport first = solver.solveSparse(grounded.pattern, grounded.values, b);
    EXPECT_EQ(first.method, LinearSolveMethod::SparseLDLT);
    EXPECT_TRUE(first.conditionEstimated);
    EXPECT_GT(first.reciprocalCondition, 1e-6);

    Grid stiffer = grounded;
    for (double& v : stiffer.values) v *= 1.5;
    std::vector<double> again = gridVector(grounded.n);
    const LinearSolveReport second = solver.solveSparse(stiffer.pattern, stiffer.values, again);
    EXPECT_TRUE(second.sparsePatternReused);
    EXPECT_FALSE(second.conditionEstimated);
    for (size_t i = 1; i <= static_cast<size_t>(grounded.n); ++i)
        ASSERT_NEAR(again[i] * 1.5, b[i], 1e-9 * std::fabs(b[i]) + 1e-12);
    std::vector<double> reused = gridVector(grounded.n);
    EXPECT_EQ(solver.solveWithFactorization(second.factorization, reused).method, LinearSolveMethod::SparseLDLT);
    EXPECT_EQ(reused, again);

    for (LinearSystemSolver* s : {&solver, static_cast<LinearSystemSolver*>(nullptr)}) {
        LinearSystemSolver fresh;
        LinearSystemSolver& use = s ? *s : fresh;
        std::vector<double> c = gridVector(floating.n);
        const std::vector<double> kept = c;
        try {
            use.solveSparse(floating.pattern, floating.values, c);
            ADD_FAILURE() << "a floating grid was solved";
        } catch (const MatrixLibError& e) {
            EXPECT_EQ(e.number(), kMatrixLibDivisionByZero);
            EXPECT_NE(std::string(e.what()).find("singular"), std::string::npos) << e.what();
        }
        EXPECT_EQ(c, kept);
    }
}

}  // namespace
}  // namespace platform
