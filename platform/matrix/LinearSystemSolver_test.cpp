// Tests of the choice between dense and sparse LU and of the condition estimate behind the singular test.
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
        EXPECT_EQ(report.method, LinearSolveMethod::SparseLU);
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

}  // namespace
}  // namespace platform
