// Solves a linear system held in a 1-based dense array with Eigen: dense LU for small or well-filled
// matrices, sparse LU or L D Lᵀ for large sparse ones, and a refusal when the matrix is singular to working
// precision.
#include "platform/matrix/LinearSystemSolver.h"

#include "platform/matrix/MatrixLibError.h"

#include <Eigen/Dense>
#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>
#include <Eigen/SparseLU>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace platform {

namespace {

using Vector = Eigen::VectorXd;
using SparseMatrix = Eigen::SparseMatrix<double>;

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

std::string where(int32_t row, int32_t col) {
    return "(" + std::to_string(row) + ", " + std::to_string(col) + ")";
}

[[noreturn]] void raiseSingular(int32_t n, const std::string& why) {
    throw MatrixLibError(kMatrixLibDivisionByZero,
                         "GaussElimDLL: the " + std::to_string(n) + " x " + std::to_string(n) + " matrix is singular (" +
                             why + ")");
}

// The non-zero entries of A(1..n, 1..n), row by row with 0-based indexes: the one pass over the caller's
// arrays, which dominates the time of a large sparse solve.
struct Entries {
    std::vector<int64_t> rowStart;  // n + 1 offsets into column and value
    std::vector<int32_t> column;
    std::vector<double> value;
};

// An array of size elements holds size - 1 items from index 1.
[[noreturn]] void raiseTooShort(int32_t n, const std::string& array, size_t size, const char* items) {
    throw MatrixLibError(kMatrixLibSubscriptOutOfRange, "GaussElimDLL: order " + std::to_string(n) + " but " + array +
                                                            " has only " + std::to_string(size == 0 ? 0 : size - 1) +
                                                            " " + items);
}

// Refuses arrays too small for n and values that are not finite before anything is computed.
Entries readSystem(const std::vector<std::vector<double>>& A, const std::vector<double>& b, int32_t n) {
    if (n < 0)
        throw MatrixLibError(kMatrixLibInvalidArgument, "GaussElimDLL: order " + std::to_string(n) + " is negative");
    const auto needed = static_cast<size_t>(n) + 1;
    if (A.size() < needed) raiseTooShort(n, "the matrix", A.size(), "rows");
    if (b.size() < needed) raiseTooShort(n, "the vector", b.size(), "entries");
    Entries e;
    e.rowStart.reserve(needed);
    e.rowStart.push_back(0);
    for (int32_t i = 1; i <= n; ++i) {
        const auto& row = A[static_cast<size_t>(i)];
        if (row.size() < needed) raiseTooShort(n, "matrix row " + std::to_string(i), row.size(), "columns");
        if (!std::isfinite(b[static_cast<size_t>(i)]))
            throw MatrixLibError(kMatrixLibInvalidArgument,
                                 "GaussElimDLL: vector entry " + std::to_string(i) + " is not a finite number");
        for (int32_t j = 1; j <= n; ++j) {
            const double a = row[static_cast<size_t>(j)];
            if (a == 0.0) continue;
            if (!std::isfinite(a))
                throw MatrixLibError(kMatrixLibInvalidArgument,
                                     "GaussElimDLL: matrix entry " + where(i, j) + " is not a finite number");
            e.column.push_back(j - 1);
            e.value.push_back(a);
        }
        e.rowStart.push_back(static_cast<int64_t>(e.column.size()));
    }
    return e;
}

// The power of two that brings a largest magnitude m into [1, 2); a power of two scales without rounding.
double powerOfTwoScale(double m) {
    const int exponent = std::clamp(std::ilogb(m), -1021, 1021);
    return std::ldexp(1.0, -exponent);
}

// Row then column equilibration (D_r A D_c), so that every row and column has its largest entry near 1: the
// pivot choice is then scale-free, and the condition estimate measures the matrix, not the units of its rows.
// Scales the entries in place and returns the row and column scales.
struct Equilibration {
    std::vector<double> row, col;
};

Equilibration equilibrate(Entries& entries, int32_t n) {
    Equilibration e;
    e.row.assign(static_cast<size_t>(n), 1.0);
    e.col.assign(static_cast<size_t>(n), 0.0);
    for (int32_t i = 0; i < n; ++i) {
        const auto first = static_cast<size_t>(entries.rowStart[static_cast<size_t>(i)]);
        const auto last = static_cast<size_t>(entries.rowStart[static_cast<size_t>(i) + 1]);
        double largest = 0.0;
        for (size_t k = first; k < last; ++k) largest = std::max(largest, std::fabs(entries.value[k]));
        // A kept pattern may hold explicit zeros, so an empty row is one whose largest entry is 0.
        if (largest == 0.0) raiseSingular(n, "row " + std::to_string(i + 1) + " is all zero");
        const double scale = powerOfTwoScale(largest);
        e.row[static_cast<size_t>(i)] = scale;
        for (size_t k = first; k < last; ++k) {
            entries.value[k] *= scale;
            double& columnLargest = e.col[static_cast<size_t>(entries.column[k])];
            columnLargest = std::max(columnLargest, std::fabs(entries.value[k]));
        }
    }
    for (int32_t j = 0; j < n; ++j) {
        if (e.col[static_cast<size_t>(j)] == 0.0) raiseSingular(n, "column " + std::to_string(j + 1) + " is all zero");
        e.col[static_cast<size_t>(j)] = powerOfTwoScale(e.col[static_cast<size_t>(j)]);
    }
    for (size_t k = 0; k < entries.value.size(); ++k) entries.value[k] *= e.col[static_cast<size_t>(entries.column[k])];
    return e;
}

// The matrix is symmetric, every row is diagonally dominant (|a_ii| >= the sum of |a_ij|, j != i) and no entry
// couples rows whose diagonals differ in sign. Each coupled block is then ± a symmetric semi-definite matrix, so
// L D Lᵀ needs no pivoting to be stable and a singular block shows as a vanishing pivot. A network's pressure
// matrix is such a matrix while no leg is choked (a choked leg couples one way only). Explicit zeros count as
// entries, so the pattern itself must be symmetric.
bool symmetricAndDominant(const Entries& entries, int32_t n) {
    std::vector<double> diagonal(static_cast<size_t>(n), 0.0);
    for (int32_t i = 0; i < n; ++i) {
        const auto first = static_cast<size_t>(entries.rowStart[static_cast<size_t>(i)]);
        const auto last = static_cast<size_t>(entries.rowStart[static_cast<size_t>(i) + 1]);
        double off = 0.0;
        for (size_t k = first; k < last; ++k) {
            if (entries.column[k] == i) diagonal[static_cast<size_t>(i)] += entries.value[k];
            else off += std::fabs(entries.value[k]);
        }
        // A little room for the rounding of a diagonal summed from the same terms as its row.
        const double d = diagonal[static_cast<size_t>(i)];
        if (d == 0.0 || !(std::fabs(d) * (1.0 + 1e-12) >= off)) return false;
    }
    // (i, j) against (j, i): each row's entries are looked up in the rows they name, in column order.
    std::vector<std::vector<std::pair<int32_t, double>>> columns(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        for (auto k = entries.rowStart[static_cast<size_t>(i)]; k < entries.rowStart[static_cast<size_t>(i) + 1]; ++k) {
            const int32_t j = entries.column[static_cast<size_t>(k)];
            if (j == i) continue;
            if (entries.value[static_cast<size_t>(k)] != 0.0 &&
                (diagonal[static_cast<size_t>(i)] > 0.0) != (diagonal[static_cast<size_t>(j)] > 0.0))
                return false;
            columns[static_cast<size_t>(j)].emplace_back(i, entries.value[static_cast<size_t>(k)]);
        }
    for (int32_t i = 0; i < n; ++i) {
        std::vector<std::pair<int32_t, double>> row;
        for (auto k = entries.rowStart[static_cast<size_t>(i)]; k < entries.rowStart[static_cast<size_t>(i) + 1]; ++k)
            if (entries.column[static_cast<size_t>(k)] != i)
                row.emplace_back(entries.column[static_cast<size_t>(k)], entries.value[static_cast<size_t>(k)]);
        auto& column = columns[static_cast<size_t>(i)];
        std::sort(row.begin(), row.end());
        std::sort(column.begin(), column.end());
        if (row != column) return false;
    }
    return true;
}

// The symmetric equilibration D A D of a matrix symmetricAndDominant accepted: each row's largest entry (its
// diagonal) brought near 1 by a power of two, the same scale on its column, so the matrix stays symmetric.
Equilibration equilibrateSymmetric(Entries& entries, int32_t n) {
    Equilibration e;
    e.row.assign(static_cast<size_t>(n), 1.0);
    for (int32_t i = 0; i < n; ++i) {
        double largest = 0.0;
        for (auto k = entries.rowStart[static_cast<size_t>(i)]; k < entries.rowStart[static_cast<size_t>(i) + 1]; ++k)
            largest = std::max(largest, std::fabs(entries.value[static_cast<size_t>(k)]));
        e.row[static_cast<size_t>(i)] = powerOfTwoScale(std::sqrt(largest));
    }
    for (int32_t i = 0; i < n; ++i)
        for (auto k = entries.rowStart[static_cast<size_t>(i)]; k < entries.rowStart[static_cast<size_t>(i) + 1]; ++k)
            entries.value[static_cast<size_t>(k)] *=
                e.row[static_cast<size_t>(i)] * e.row[static_cast<size_t>(entries.column[static_cast<size_t>(k)])];
    e.col = e.row;
    return e;
}

// The entries as an Eigen matrix, explicit zeros kept (they hold a pattern's slots).
SparseMatrix sparseMatrix(const Entries& entries, int32_t n) {
    std::vector<Eigen::Triplet<double>> triplets;
    triplets.reserve(entries.value.size());
    for (int32_t i = 0; i < n; ++i)
        for (auto k = entries.rowStart[static_cast<size_t>(i)]; k < entries.rowStart[static_cast<size_t>(i) + 1]; ++k)
            triplets.emplace_back(i, entries.column[static_cast<size_t>(k)], entries.value[static_cast<size_t>(k)]);
    SparseMatrix S(n, n);
    S.setFromTriplets(triplets.begin(), triplets.end());
    S.makeCompressed();
    return S;
}

double norm1(const SparseMatrix& S) {
    double largest = 0.0;
    for (Eigen::Index j = 0; j < S.outerSize(); ++j) {
        double column = 0.0;
        for (SparseMatrix::InnerIterator it(S, j); it; ++it) column += std::fabs(it.value());
        largest = std::max(largest, column);
    }
    return largest;
}

double signOf(double v) { return v >= 0.0 ? 1.0 : -1.0; }

// Hager's estimate of the 1-norm of the inverse with Higham's refinements (Higham, "FORTRAN codes for
// estimating the one-norm of a real or complex matrix", ACM TOMS 14, 1988), the method of LAPACK's xLACON:
// a handful of solves with A and with its transpose instead of the O(n³) inverse.
template <class Solve, class SolveTransposed>
double estimateInverseNorm1(int32_t n, Solve solve, SolveTransposed solveTransposed) {
    Vector x = Vector::Constant(n, 1.0 / n);
    Vector y = solve(x);
    double estimate = y.lpNorm<1>();
    if (n == 1) return estimate;

    Vector signs = y.unaryExpr(&signOf);
    Vector z = solveTransposed(signs);
    Eigen::Index j = 0;
    z.cwiseAbs().maxCoeff(&j);
    for (int step = 0; step < 4; ++step) {
        y = solve(Vector::Unit(n, j));
        const double next = y.lpNorm<1>();
        const Vector nextSigns = y.unaryExpr(&signOf);
        if (next <= estimate || nextSigns == signs) {
            estimate = std::max(estimate, next);
            break;
        }
        estimate = next;
        signs = nextSigns;
        z = solveTransposed(signs);
        Eigen::Index nextJ = 0;
        const double zMax = z.cwiseAbs().maxCoeff(&nextJ);
        if (nextJ == j || zMax <= std::fabs(z(j))) break;
        j = nextJ;
    }
    // Higham's extra probe catches inverses whose large entries cancel against the probes above.
    for (int32_t i = 0; i < n; ++i) x(i) = (i % 2 == 0 ? 1.0 : -1.0) * (1.0 + static_cast<double>(i) / (n - 1));
    const Vector probe = solve(x);
    const double alternative = 2.0 * probe.lpNorm<1>() / (3.0 * n);
    return std::max(estimate, alternative);
}

// A matrix whose reciprocal condition is below the machine epsilon is singular to working precision: the
// test LAPACK's expert drivers apply before returning a solution.
void checkCondition(int32_t n, double matrixNorm1, double inverseNorm1, LinearSolveReport& report) {
    report.reciprocalCondition = (std::isfinite(inverseNorm1) && inverseNorm1 > 0.0)
                                     ? (1.0 / inverseNorm1) / matrixNorm1
                                     : 0.0;
    if (!(report.reciprocalCondition >= kEpsilon)) {
        char text[64];
        std::snprintf(text, sizeof text, "reciprocal condition %.3g", report.reciprocalCondition);
        raiseSingular(n, text);
    }
}

// x = y scaled back by the columns' equilibration into b(1..n); refuses a solution entry that overflows.
void storeSolution(const Eigen::VectorXd& y, const Equilibration& e, std::vector<double>& b) {
    const auto n = static_cast<int32_t>(y.size());
    std::vector<double> x(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        x[static_cast<size_t>(i)] = y(i) * e.col[static_cast<size_t>(i)];
        if (!std::isfinite(x[static_cast<size_t>(i)]))
            throw MatrixLibError(kMatrixLibOverflow,
                                 "GaussElimDLL: solution entry " + std::to_string(i + 1) + " overflows a double");
    }
    std::copy(x.begin(), x.end(), b.begin() + 1);
}

}  // namespace

struct LinearSystemSolver::SparseFactorization {
    Eigen::SparseLU<SparseMatrix> lu;
    Eigen::SimplicialLDLT<SparseMatrix, Eigen::Lower, Eigen::AMDOrdering<SparseMatrix::StorageIndex>> ldlt;
    // Which of the two the pattern below was analysed for and the kept factorization is.
    bool symmetric = false;
    // The pattern the ordering of lu was computed for; a network keeps its pattern from one iteration to the next.
    std::vector<SparseMatrix::StorageIndex> outer, inner;
    bool analysed = false;
    // The scaling lu was factorised under and the serial number of that LU, for the solves that use it again.
    Equilibration scaling;
    int64_t serial = 0;
    bool factorised = false;

    bool samePattern(const SparseMatrix& S, bool forSymmetric) const {
        return analysed && symmetric == forSymmetric && outer.size() == static_cast<size_t>(S.outerSize()) + 1 &&
               inner.size() == static_cast<size_t>(S.nonZeros()) &&
               std::equal(outer.begin(), outer.end(), S.outerIndexPtr()) &&
               std::equal(inner.begin(), inner.end(), S.innerIndexPtr());
    }
    // True when S has the pattern the factorization was analysed for; else analyses it.
    template <class Factorization>
    bool keepOrAnalyse(Factorization& factorization, const SparseMatrix& S, bool forSymmetric) {
        if (samePattern(S, forSymmetric)) return true;
        analysed = false;
        factorization.analyzePattern(S);
        rememberPattern(S, forSymmetric);
        return false;
    }
    // Keeps the factorization just made, under its scaling, for later solves; returns its number.
    int64_t keep(const Equilibration& e) {
        scaling = e;
        factorised = true;
        return ++serial;
    }
    void rememberPattern(const SparseMatrix& S, bool forSymmetric) {
        symmetric = forSymmetric;
        outer.assign(S.outerIndexPtr(), S.outerIndexPtr() + S.outerSize() + 1);
        inner.assign(S.innerIndexPtr(), S.innerIndexPtr() + S.nonZeros());
        analysed = true;
    }
};

LinearSystemSolver::LinearSystemSolver() : sparse_(std::make_unique<SparseFactorization>()) {}
LinearSystemSolver::~LinearSystemSolver() = default;

LinearSolveMethod LinearSystemSolver::chooseMethod(int32_t n, int64_t nonZeros) {
    if (n < kSparseMinimumOrder) return LinearSolveMethod::DenseLU;
    const double fill = static_cast<double>(nonZeros) / (static_cast<double>(n) * static_cast<double>(n));
    return fill > kSparseMaximumFill ? LinearSolveMethod::DenseLU : LinearSolveMethod::SparseLU;
}

LinearSolveReport LinearSystemSolver::solve(const std::vector<std::vector<double>>& A, std::vector<double>& b,
                                            int32_t n, LinearSolveMethod method) {
    Entries entries = readSystem(A, b, n);
    return solveEntries(SparsePattern{std::move(entries.rowStart), std::move(entries.column)},
                        std::move(entries.value), b, n, method);
}

LinearSolveReport LinearSystemSolver::solveSparse(const SparsePattern& pattern, const std::vector<double>& values,
                                                  std::vector<double>& b, LinearSolveMethod method) {
    // A new sparse system retires the kept LU whether or not it is solved.
    sparse_->factorised = false;
    if (pattern.rowStart.empty() || pattern.rowStart.front() != 0)
        throw MatrixLibError(kMatrixLibInvalidArgument, "GaussElimSparse: the pattern has no row starts");
    const auto n64 = static_cast<int64_t>(pattern.rowStart.size()) - 1;
    if (n64 > std::numeric_limits<int32_t>::max())
        throw MatrixLibError(kMatrixLibInvalidArgument, "GaussElimSparse: the order does not fit");
    const auto n = static_cast<int32_t>(n64);
    const int64_t nonZeros = pattern.rowStart.back();
    if (static_cast<int64_t>(pattern.column.size()) != nonZeros)
        throw MatrixLibError(kMatrixLibInvalidArgument, "GaussElimSparse: the pattern's columns do not match its rows");
    if (static_cast<int64_t>(values.size()) != nonZeros)
        throw MatrixLibError(kMatrixLibSubscriptOutOfRange, "GaussElimSparse: " + std::to_string(values.size()) +
                                                                " values for a pattern of " + std::to_string(nonZeros));
    if (b.size() < static_cast<size_t>(n) + 1) raiseTooShort(n, "the vector", b.size(), "entries");
    for (int32_t i = 0; i < n; ++i) {
        const int64_t first = pattern.rowStart[static_cast<size_t>(i)];
        const int64_t last = pattern.rowStart[static_cast<size_t>(i) + 1];
        if (last < first || last > nonZeros)
            throw MatrixLibError(kMatrixLibInvalidArgument,
                                 "GaussElimSparse: row starts decrease at row " + std::to_string(i + 1));
        if (!std::isfinite(b[static_cast<size_t>(i) + 1]))
            throw MatrixLibError(kMatrixLibInvalidArgument,
                                 "GaussElimSparse: vector entry " + std::to_string(i + 1) + " is not a finite number");
        for (int64_t k = first; k < last; ++k) {
            const int32_t j = pattern.column[static_cast<size_t>(k)];
            if (j < 0 || j >= n)
                throw MatrixLibError(kMatrixLibInvalidArgument, "GaussElimSparse: column " + std::to_string(j + 1) +
                                                                    " outside the matrix in row " +
                                                                    std::to_string(i + 1));
            if (!std::isfinite(values[static_cast<size_t>(k)]))
                throw MatrixLibError(kMatrixLibInvalidArgument,
                                     "GaussElimSparse: matrix entry " + where(i + 1, j + 1) + " is not a finite number");
        }
    }
    const LinearSolveMethod sparseMethod =
        method == LinearSolveMethod::SparseLU ? LinearSolveMethod::SparseLU : LinearSolveMethod::Automatic;
    return solveEntries(pattern, values, b, n, sparseMethod, true);
}

LinearSolveReport LinearSystemSolver::solveEntries(SparsePattern pattern, std::vector<double> values,
                                                   std::vector<double>& b, int32_t n, LinearSolveMethod method,
                                                   bool sparse) {
    Entries entries{std::move(pattern.rowStart), std::move(pattern.column), std::move(values)};
    if (method != LinearSolveMethod::DenseLU) sparse_->factorised = false;
    LinearSolveReport report;
    report.order = n;
    if (n == 0) return report;

    report.nonZeros = static_cast<int64_t>(entries.value.size());
    report.method = method;
    if (method == LinearSolveMethod::Automatic)
        report.method = sparse ? LinearSolveMethod::SparseLU : chooseMethod(n, report.nonZeros);
    if (method == LinearSolveMethod::Automatic && report.method == LinearSolveMethod::SparseLU &&
        symmetricAndDominant(entries, n))
        report.method = LinearSolveMethod::SparseLDLT;
    const Equilibration e =
        report.method == LinearSolveMethod::SparseLDLT ? equilibrateSymmetric(entries, n) : equilibrate(entries, n);
    auto forEachEntry = [&](auto&& use) {
        for (int32_t i = 0; i < n; ++i)
            for (auto k = entries.rowStart[static_cast<size_t>(i)]; k < entries.rowStart[static_cast<size_t>(i) + 1]; ++k)
                use(i, entries.column[static_cast<size_t>(k)], entries.value[static_cast<size_t>(k)]);
    };

    Vector rhs(n);
    for (int32_t i = 0; i < n; ++i) rhs(i) = b[static_cast<size_t>(i) + 1] * e.row[static_cast<size_t>(i)];

    Vector y;
    if (report.method == LinearSolveMethod::DenseLU) {
        Eigen::MatrixXd S = Eigen::MatrixXd::Zero(n, n);
        forEachEntry([&](int32_t i, int32_t j, double value) { S(i, j) = value; });
        const double norm1 = S.cwiseAbs().colwise().sum().maxCoeff();
        const Eigen::PartialPivLU<Eigen::MatrixXd> lu(S);
        for (int32_t k = 0; k < n; ++k)
            if (lu.matrixLU()(k, k) == 0.0) raiseSingular(n, "zero pivot in column " + std::to_string(k + 1));
        checkCondition(n, norm1,
                       estimateInverseNorm1(
                           n, [&](const Vector& v) { return Vector(lu.solve(v)); },
                           [&](const Vector& v) { return Vector(lu.transpose().solve(v)); }),
                       report);
        report.conditionEstimated = true;
        y = lu.solve(rhs);
    } else if (report.method == LinearSolveMethod::SparseLDLT) {
        const SparseMatrix S = sparseMatrix(entries, n);
        auto& f = *sparse_;
        report.sparsePatternReused = f.keepOrAnalyse(f.ldlt, S, true);
        f.ldlt.factorize(S);
        if (f.ldlt.info() != Eigen::Success) raiseSingular(n, "zero pivot in the sparse L D L' factorization");
        // The equilibrated diagonal is near 1; a pivot far below it is a block near singular, and the estimate
        // tells whether it is so to working precision.
        const double smallestPivot = f.ldlt.vectorD().cwiseAbs().minCoeff();
        if (!report.sparsePatternReused || !(smallestPivot >= kPivotWatch)) {
            const auto solveWith = [&](const Vector& v) { return Vector(f.ldlt.solve(v)); };
            checkCondition(n, norm1(S), estimateInverseNorm1(n, solveWith, solveWith), report);
            report.conditionEstimated = true;
        }
        report.factorization = f.keep(e);
        y = f.ldlt.solve(rhs);
    } else {
        const SparseMatrix S = sparseMatrix(entries, n);
        auto& f = *sparse_;
        report.sparsePatternReused = f.keepOrAnalyse(f.lu, S, false);
        f.lu.factorize(S);
        // The factorization fails on an exactly zero pivot; round-off instead of zero is the estimate's to catch.
        if (f.lu.info() != Eigen::Success) raiseSingular(n, "sparse factorization: " + f.lu.lastErrorMessage());
        checkCondition(n, norm1(S),
                       estimateInverseNorm1(
                           n, [&](const Vector& v) { return Vector(f.lu.solve(v)); },
                           [&](const Vector& v) { return Vector(f.lu.transpose().solve(v)); }),
                       report);
        report.conditionEstimated = true;
        report.factorization = f.keep(e);
        y = f.lu.solve(rhs);
    }
    storeSolution(y, e, b);
    return report;
}

LinearSolveReport LinearSystemSolver::solveWithFactorization(int64_t factorization, std::vector<double>& b) {
    const SparseFactorization& f = *sparse_;
    if (!f.factorised || factorization != f.serial)
        throw MatrixLibError(kMatrixLibInvalidArgument, "GaussElimSparse: factorization " +
                                                            std::to_string(factorization) + " is no longer kept");
    const auto n = static_cast<int32_t>(f.scaling.row.size());
    if (b.size() < static_cast<size_t>(n) + 1) raiseTooShort(n, "the vector", b.size(), "entries");
    Vector rhs(n);
    for (int32_t i = 0; i < n; ++i) {
        if (!std::isfinite(b[static_cast<size_t>(i) + 1]))
            throw MatrixLibError(kMatrixLibInvalidArgument,
                                 "GaussElimSparse: vector entry " + std::to_string(i + 1) + " is not a finite number");
        rhs(i) = b[static_cast<size_t>(i) + 1] * f.scaling.row[static_cast<size_t>(i)];
    }
    const Vector y = f.symmetric ? Vector(f.ldlt.solve(rhs)) : Vector(f.lu.solve(rhs));
    storeSolution(y, f.scaling, b);
    LinearSolveReport report;
    report.order = n;
    report.method = f.symmetric ? LinearSolveMethod::SparseLDLT : LinearSolveMethod::SparseLU;
    report.sparsePatternReused = true;
    report.factorization = factorization;
    report.factorizationReused = true;
    return report;
}

}  // namespace platform
