// Tests of the matrix library object: known systems, singular and near-singular matrices, refused input,
// version parts and creation from the program identifier.
#include "platform/matrix/MatrixLibFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>

namespace platform {
namespace {

using Matrix = std::vector<std::vector<double>>;

// A 1-based n x n matrix (row 0 and column 0 unused) and vector from 0-based rows.
Matrix oneBasedMatrix(std::initializer_list<std::initializer_list<double>> rows) {
    const size_t n = rows.size();
    Matrix A(n + 1, std::vector<double>(n + 1, 0.0));
    size_t i = 1;
    for (const auto& row : rows) {
        size_t j = 1;
        for (double v : row) A[i][j++] = v;
        ++i;
    }
    return A;
}

std::vector<double> oneBasedVector(std::initializer_list<double> values) {
    std::vector<double> b{0.0};
    b.insert(b.end(), values);
    return b;
}

Matrix zeroMatrix(int n) { return Matrix(n + 1, std::vector<double>(n + 1, 0.0)); }

std::vector<double> multiply(const Matrix& A, const std::vector<double>& x, int n) {
    std::vector<double> b(n + 1, 0.0);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) b[i] += A[i][j] * x[j];
    return b;
}

// The matrix of -x(i-1) + 2 x(i) - x(i+1): second differences with zero ends.
Matrix secondDifferences(int n) {
    Matrix A = zeroMatrix(n);
    for (int i = 1; i <= n; ++i) {
        A[i][i] = 2.0;
        if (i > 1) A[i][i - 1] = -1.0;
        if (i < n) A[i][i + 1] = -1.0;
    }
    return A;
}

TEST(MatrixLibFunctions, SolvesHandWorkedThreeByThree) {
    // 2x + y - z = 8, -3x - y + 2z = -11, -2x + y + 2z = -3: eliminating x then y gives z = -1, y = 3, x = 2.
    const Matrix A = oneBasedMatrix({{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}});
    std::vector<double> b = oneBasedVector({8, -11, -3});
    b[0] = 42.0;  // the unused slot is not the library's
    MatrixLibFunctions lib;
    lib.GaussElimDLL(A, b, 3);
    EXPECT_NEAR(b[1], 2.0, 1e-14);
    EXPECT_NEAR(b[2], 3.0, 1e-14);
    EXPECT_NEAR(b[3], -1.0, 1e-14);
    EXPECT_EQ(b[0], 42.0);
    EXPECT_EQ(A, oneBasedMatrix({{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}}));
}

TEST(MatrixLibFunctions, SolvesOneEquation) {
    const Matrix A = oneBasedMatrix({{4}});
    std::vector<double> b = oneBasedVector({10});
    MatrixLibFunctions().GaussElimDLL(A, b, 1);
    EXPECT_DOUBLE_EQ(b[1], 2.5);
}

TEST(MatrixLibFunctions, ResidualOfRandomFiftyByFiftyIsAtRoundOff) {
    constexpr int n = 50;
    std::mt19937 random(20261213);
    std::uniform_real_distribution<double> entry(-1.0, 1.0);
    Matrix A = zeroMatrix(n);
    std::vector<double> xTrue(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) A[i][j] = entry(random);
        A[i][i] += 10.0;  // well conditioned, yet pivoting still has work to do off the diagonal
        xTrue[i] = entry(random) * 100.0;
    }
    const std::vector<double> rhs = multiply(A, xTrue, n);
    std::vector<double> b = rhs;
    MatrixLibFunctions lib;
    lib.GaussElimDLL(A, b, n);
    EXPECT_EQ(lib.lastSolve().method, LinearSolveMethod::DenseLU);

    const std::vector<double> Ax = multiply(A, b, n);
    double residual = 0.0, scale = 0.0;
    for (int i = 1; i <= n; ++i) {
        residual = std::max(residual, std::fabs(Ax[i] - rhs[i]));
        scale = std::max(scale, std::fabs(rhs[i]));
        EXPECT_NEAR(b[i], xTrue[i], 1e-10) << "x(" << i << ")";
    }
    EXPECT_LE(residual, 1e-13 * scale);
}

TEST(MatrixLibFunctions, SolvesLargeTridiagonalSparselyWithKnownSolution) {
    // -x(i-1) + 2 x(i) - x(i+1) = 1 with x(0) = x(n+1) = 0 has the solution x(i) = i (n + 1 - i) / 2.
    constexpr int n = 2000;
    const Matrix A = secondDifferences(n);
    std::vector<double> b(n + 1, 1.0);
    MatrixLibFunctions lib;
    lib.GaussElimDLL(A, b, n);
    EXPECT_EQ(lib.lastSolve().method, LinearSolveMethod::SparseLDLT);  // symmetric, diagonally dominant
    EXPECT_EQ(lib.lastSolve().nonZeros, 3 * n - 2);
    for (int i = 1; i <= n; ++i) ASSERT_NEAR(b[i], i * (n + 1.0 - i) / 2.0, 1e-9 * n * n) << "x(" << i << ")";
}

TEST(MatrixLibFunctions, SmallPivotOnTheDiagonalIsPivotedAway) {
    const Matrix A = oneBasedMatrix({{1e-20, 1}, {1, 1}});
    std::vector<double> b = oneBasedVector({1, 2});
    MatrixLibFunctions().GaussElimDLL(A, b, 2);
    EXPECT_NEAR(b[1], 1.0, 1e-12);
    EXPECT_NEAR(b[2], 1.0, 1e-12);
}

TEST(MatrixLibFunctions, BadlyScaledRowsAndColumnsAreNotMistakenForSingular) {
    struct Case {
        const char* what;
        Matrix A;
        std::vector<double> x;
    };
    const Case cases[] = {
        {"rows 300 decades apart", oneBasedMatrix({{1e-150, 2e-150}, {3e150, 4e150}}), {0, 1, 2}},
        {"columns 200 decades apart", oneBasedMatrix({{1, 1e-200}, {1, 2e-200}}), {0, 1, 1e200}},
        {"near-singular but solvable", oneBasedMatrix({{1, 1}, {1, 1 + 1e-9}}), {0, 1, 1}},
    };
    for (const auto& c : cases) {
        std::vector<double> b = multiply(c.A, c.x, 2);
        MatrixLibFunctions().GaussElimDLL(c.A, b, 2);
        EXPECT_NEAR(b[1] / c.x[1], 1.0, 1e-6) << c.what;
        EXPECT_NEAR(b[2] / c.x[2], 1.0, 1e-6) << c.what;
    }
}

Matrix rankDeficientRandom(int n) {
    // The sum of n - 1 random outer products has rank n - 1.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> entry(-1.0, 1.0);
    Matrix A = zeroMatrix(n);
    for (int k = 1; k < n; ++k) {
        std::vector<double> u(n + 1), v(n + 1);
        for (int i = 1; i <= n; ++i) u[i] = entry(random), v[i] = entry(random);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) A[i][j] += u[i] * v[j];
    }
    return A;
}

Matrix floatingChain(int n, bool equalConductances) {
    // A chain of conductances with no reference at either end, as a network without a set pressure gives:
    // every row sums to zero, so constants are in the null space. Unequal conductances leave round-off
    // instead of an exact zero in the last pivot.
    Matrix A = zeroMatrix(n);
    for (int i = 1; i < n; ++i) {
        const double g = equalConductances ? 1.0 : 1.0 / (i + 2.0);
        A[i][i + 1] -= g;
        A[i + 1][i] -= g;
        A[i][i] += g;
        A[i + 1][i + 1] += g;
    }
    return A;
}

TEST(MatrixLibFunctions, SingularMatrixThrowsAndLeavesTheVector) {
    struct Case {
        const char* what;
        Matrix A;
        int n;
    };
    const Case cases[] = {
        {"all zero", zeroMatrix(3), 3},
        {"a zero row", oneBasedMatrix({{1, 2, 3}, {0, 0, 0}, {7, 8, 10}}), 3},
        {"a zero column", oneBasedMatrix({{1, 0, 3}, {4, 0, 6}, {7, 0, 10}}), 3},
        {"two equal rows", oneBasedMatrix({{1, 2, 3}, {1, 2, 3}, {7, 8, 10}}), 3},
        {"rows in arithmetic progression", oneBasedMatrix({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), 3},
        {"singular to working precision", oneBasedMatrix({{1, 1}, {1, 1 + 4.5e-16}}), 2},
        {"random 50 x 50 of rank 49", rankDeficientRandom(50), 50},
        {"sparse 2000 x 2000 chain with free ends", floatingChain(2000, true), 2000},
        {"sparse 2000 x 2000 chain of unequal conductances", floatingChain(2000, false), 2000},
        {"dense 60 x 60 chain of unequal conductances", floatingChain(60, false), 60},
    };
    for (const auto& c : cases) {
        std::vector<double> b(c.n + 1, 1.0);
        const std::vector<double> before = b;
        MatrixLibFunctions lib;
        try {
            lib.GaussElimDLL(c.A, b, static_cast<int16_t>(c.n));
            ADD_FAILURE() << c.what << ": no error raised";
        } catch (const MatrixLibError& error) {
            EXPECT_EQ(error.number(), kMatrixLibDivisionByZero) << c.what << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find("singular"), std::string::npos) << c.what;
        }
        EXPECT_EQ(b, before) << c.what;
    }
}

TEST(MatrixLibFunctions, NonFiniteInputIsRefusedWithoutSolving) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        int row, col;  // col 0: the vector entry
        double value;
    };
    const Case cases[] = {
        {"NaN in the matrix", 2, 3, nan},
        {"infinity in the matrix", 1, 1, -inf},
        {"NaN in the vector", 3, 0, nan},
        {"infinity in the vector", 1, 0, inf},
    };
    for (const auto& c : cases) {
        Matrix A = oneBasedMatrix({{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}});
        std::vector<double> b = oneBasedVector({8, -11, -3});
        (c.col == 0 ? b[c.row] : A[c.row][c.col]) = c.value;
        const std::vector<double> before = b;
        try {
            MatrixLibFunctions().GaussElimDLL(A, b, 3);
            ADD_FAILURE() << c.what << ": no error raised";
        } catch (const MatrixLibError& error) {
            EXPECT_EQ(error.number(), kMatrixLibInvalidArgument) << c.what;
        }
        for (int i = 1; i <= 3; ++i) {
            if (!std::isnan(before[i])) {
                EXPECT_EQ(b[i], before[i]) << c.what;
            }
        }
    }
}

TEST(MatrixLibFunctions, ValuesOutsideTheSystemAreNotRead) {
    Matrix A = oneBasedMatrix({{2, 0}, {0, 4}});
    for (auto& row : A) row.push_back(std::numeric_limits<double>::quiet_NaN());  // a column beyond n
    A[0].assign(A[0].size(), std::numeric_limits<double>::quiet_NaN());          // the unused row 0
    std::vector<double> b = oneBasedVector({2, 8, std::numeric_limits<double>::infinity()});
    MatrixLibFunctions().GaussElimDLL(A, b, 2);
    EXPECT_DOUBLE_EQ(b[1], 1.0);
    EXPECT_DOUBLE_EQ(b[2], 2.0);
}

TEST(MatrixLibFunctions, OverflowingSolutionThrows) {
    const Matrix A = oneBasedMatrix({{1e-300, 0}, {0, 1}});
    std::vector<double> b = oneBasedVector({1e10, 1});
    try {
        MatrixLibFunctions().GaussElimDLL(A, b, 2);
        ADD_FAILURE() << "no error raised";
    } catch (const MatrixLibError& error) {
        EXPECT_EQ(error.number(), kMatrixLibOverflow) << error.what();
    }
    EXPECT_EQ(b, oneBasedVector({1e10, 1}));
}

TEST(MatrixLibFunctions, OrderBeyondTheArraysIsRefused) {
    struct Case {
        const char* what;
        Matrix A;
        std::vector<double> b;
        int16_t n;
        int number;
    };
    Matrix shortRow = zeroMatrix(3);
    shortRow[2].resize(3);
    const Case cases[] = {
        {"too few rows", zeroMatrix(2), std::vector<double>(4, 1.0), 3, kMatrixLibSubscriptOutOfRange},
        {"a row too short", shortRow, std::vector<double>(4, 1.0), 3, kMatrixLibSubscriptOutOfRange},
        {"vector too short", oneBasedMatrix({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), std::vector<double>(3, 1.0), 3,
         kMatrixLibSubscriptOutOfRange},
        {"empty arrays", Matrix{}, std::vector<double>{}, 1, kMatrixLibSubscriptOutOfRange},
        {"negative order", zeroMatrix(2), std::vector<double>(3, 1.0), -1, kMatrixLibInvalidArgument},
    };
    for (const auto& c : cases) {
        std::vector<double> b = c.b;
        try {
            MatrixLibFunctions().GaussElimDLL(c.A, b, c.n);
            ADD_FAILURE() << c.what << ": no error raised";
        } catch (const MatrixLibError& error) {
            EXPECT_EQ(error.number(), c.number) << c.what << ": " << error.what();
        }
        EXPECT_EQ(b, c.b) << c.what;
    }
}

TEST(MatrixLibFunctions, RefusalNamesTheProcedureAndTheSizes) {
    std::vector<double> b(3, 1.0);
    try {
        MatrixLibFunctions().GaussElimDLL(zeroMatrix(2), b, 3);
        ADD_FAILURE() << "no error raised";
    } catch (const MatrixLibError& error) {
        EXPECT_STREQ(error.what(), "GaussElimDLL: order 3 but the matrix has only 2 rows");
    }
}

TEST(MatrixLibFunctions, OrderZeroLeavesEverythingAlone) {
    std::vector<double> b{5.0};
    MatrixLibFunctions().GaussElimDLL(Matrix(1), b, 0);
    EXPECT_EQ(b, std::vector<double>{5.0});
}

TEST(MatrixLibFunctions, RepeatedSolvesOnOnePatternAndThenAnother) {
    // A network keeps its matrix pattern between pressure iterations while the values change.
    constexpr int n = 300;
    MatrixLibFunctions lib;
    for (double diagonal : {2.5, 3.0, 4.0}) {
        Matrix A = secondDifferences(n);
        for (int i = 1; i <= n; ++i) A[i][i] = diagonal;
        std::vector<double> x(n + 1);
        for (int i = 1; i <= n; ++i) x[i] = std::sin(i * diagonal);
        std::vector<double> b = multiply(A, x, n);
        lib.GaussElimDLL(A, b, n);
        EXPECT_EQ(lib.lastSolve().sparsePatternReused, diagonal != 2.5);
        for (int i = 1; i <= n; ++i) ASSERT_NEAR(b[i], x[i], 1e-12) << "diagonal " << diagonal << ", x(" << i << ")";
    }
    Matrix A = secondDifferences(n);
    A[1][n] = A[n][1] = -1.0;  // close the chain into a ring
    A[1][1] = 3.0;
    std::vector<double> x(n + 1, 1.0);
    std::vector<double> b = multiply(A, x, n);
    lib.GaussElimDLL(A, b, n);
    EXPECT_FALSE(lib.lastSolve().sparsePatternReused);
    for (int i = 1; i <= n; ++i) ASSERT_NEAR(b[i], 1.0, 1e-9) << "ring, x(" << i << ")";
}

TEST(MatrixLibFunctions, VersionPartsAreTheProgramsOwn) {
    const MatrixLibFunctions lib;
    EXPECT_EQ(lib.VerInfo(1), 4);
    EXPECT_EQ(lib.VerInfo(2), 0);
    EXPECT_EQ(lib.VerInfo(3), 1007);
    for (int16_t part : {0, 4, -1}) {
        try {
            (void)lib.VerInfo(part);
            ADD_FAILURE() << "part " << part << ": no error raised";
        } catch (const MatrixLibError& error) {
            EXPECT_EQ(error.number(), kMatrixLibInvalidArgument);
        }
    }
}

TEST(MatrixLibFunctions, MatrixInfoNamesTheLibraryAndTheLastSolve) {
    MatrixLibFunctions lib;
    EXPECT_EQ(lib.MatrixInfo(), "MatLibStravo40.MatrixLibFunctions 4.0.1007; no system solved yet");
    const Matrix A = oneBasedMatrix({{2, 0}, {0, 4}});
    std::vector<double> b = oneBasedVector({2, 4});
    lib.GaussElimDLL(A, b, 2);
    EXPECT_EQ(lib.MatrixInfo(),
              "MatLibStravo40.MatrixLibFunctions 4.0.1007; last solve: order 2, 2 non-zeros, dense LU, "
              "reciprocal condition 1");
    std::vector<double> wrong = oneBasedVector({1});
    EXPECT_THROW(lib.GaussElimDLL(A, wrong, 2), MatrixLibError);
    EXPECT_NE(lib.MatrixInfo().find("order 2, 2 non-zeros"), std::string::npos);  // the failure left it
}

TEST(MatrixLibFunctions, CreatedFromEachProgramIdentifier) {
    for (const char* id : {"MatLibStravo40.MatrixLibFunctions", "MatLibStravo40V.MatrixLibFunctions",
                           "MatLibStravo40D.MatrixLibFunctions"}) {
        const auto lib = createMatrixLibrary(id);
        ASSERT_NE(lib, nullptr) << id;
        EXPECT_EQ(lib->progId(), id);
        EXPECT_EQ(lib->VerInfo(3), 1007) << id;
    }
    EXPECT_EQ(createMatrixLibrary("matlibstravo40.matrixlibfunctions")->progId(), kMatrixLibProgId);
    EXPECT_EQ(createMatrixLibrary()->progId(), kMatrixLibProgId);
}

TEST(MatrixLibFunctions, UnknownProgramIdentifierCannotBeCreated) {
    for (const char* id : {"MatLibStravo39.MatrixLibFunctions", "MatLibStravo40", "", "MatLibStravo40.MatrixLibFunctionsX"}) {
        try {
            (void)createMatrixLibrary(id);
            ADD_FAILURE() << "'" << id << "' was created";
        } catch (const MatrixLibError& error) {
            EXPECT_EQ(error.number(), kMatrixLibCannotCreate) << id;
        }
    }
}

TEST(MatrixLibFunctions, ReplacedCreatorStandsInAnOlderLibraryUntilRestored) {
    struct OlderLibrary : MatrixLibFunctions {
        int32_t VerInfo(int16_t part) const override { return part == 3 ? 1006 : MatrixLibFunctions::VerInfo(part); }
    };
    std::vector<std::string> asked;
    {
        ScopedMatrixLibraryCreator older([&](const std::string& progId) -> std::unique_ptr<MatrixLibFunctions> {
            asked.push_back(progId);
            return std::make_unique<OlderLibrary>();
        });
        const auto lib = createMatrixLibrary(kMatrixLibProgId);
        EXPECT_EQ(lib->VerInfo(1), 4);
        EXPECT_EQ(lib->VerInfo(3), 1006);
    }
    EXPECT_EQ(asked, std::vector<std::string>{kMatrixLibProgId});
    EXPECT_EQ(createMatrixLibrary()->VerInfo(3), 1007);
}

}  // namespace
}  // namespace platform
