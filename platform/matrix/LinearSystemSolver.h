// Solves a linear system held in a 1-based dense array with Eigen: dense LU for small or well-filled
// matrices, sparse LU for large sparse ones (sparse LDLT with a minimum-degree order where the matrix is a
// symmetric, diagonally dominant one such as a network's conductances), and a refusal when the matrix is
// singular to working precision.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// SparseLDLT is never asked for: a sparse solve takes it by itself where the matrix allows (see solveSparse).
enum class LinearSolveMethod { Automatic, DenseLU, SparseLU, SparseLDLT };

// What one solve did, for diagnostics.
struct LinearSolveReport {
    int32_t order = 0;
    int64_t nonZeros = 0;
    LinearSolveMethod method = LinearSolveMethod::Automatic;  // the factorization used; Automatic before any solve
    double reciprocalCondition = 0.0;  // 1-norm estimate after row and column equilibration
    bool conditionEstimated = false;   // false: a sparse LDLT whose pivots needed no estimate (see solveSparse)
    bool sparsePatternReused = false;  // the sparse ordering of the previous solve was kept
    int64_t factorization = 0;         // the serial number of the sparse LU the solve used, 0 for a dense one
    bool factorizationReused = false;  // solved with the LU of an earlier solve (solveWithFactorization)
};

// The structure of a sparse matrix of order n = rowStart.size() - 1: the entries of row i (0-based) are at
// rowStart[i] .. rowStart[i + 1] - 1 of column (0-based column numbers). Kept by the caller while the structure
// of its system stays the same, so that the ordering is analysed once.
struct SparsePattern {
    std::vector<int64_t> rowStart{0};
    std::vector<int32_t> column;
};

class LinearSystemSolver {
public:
    // The sparse factorization pays off once the system is large enough and mostly empty. Below order 100 a
    // dense LU takes well under a millisecond either way. Above 3 % fill, a matrix whose couplings are
    // scattered at random fills in so much that the dense LU is faster (measured at orders 200 and 500),
    // while a network's matrix (a few entries a row, mostly near the diagonal) stays far below that fill.
    static constexpr int32_t kSparseMinimumOrder = 100;
    static constexpr double kSparseMaximumFill = 0.03;
    // A pivot of an L D Lᵀ this small against the (equilibrated, near 1) diagonal sends the factorization to the
    // condition estimate. Far above the rounding a singular block leaves in its last pivot (a few epsilon).
    static constexpr double kPivotWatch = 1e-8;

    LinearSystemSolver();
    ~LinearSystemSolver();
    LinearSystemSolver(const LinearSystemSolver&) = delete;
    LinearSystemSolver& operator=(const LinearSystemSolver&) = delete;

    // Solves A x = b for rows and columns 1..n of A and entries 1..n of b (index 0 is not read); b(1..n)
    // receives x. Throws MatrixLibError for bad arguments, a singular matrix or an overflowing solution;
    // b is then left as it was. A is never changed.
    LinearSolveReport solve(const std::vector<std::vector<double>>& A, std::vector<double>& b, int32_t n,
                            LinearSolveMethod method = LinearSolveMethod::Automatic);

    // Solves A x = b for the matrix whose entries are values (one per entry of pattern, explicit zeros allowed);
    // b(1..n) receives x. A symmetric matrix whose rows are diagonally dominant, with one sign of the diagonal
    // within each coupled block, is factorised as L D Lᵀ in an approximate-minimum-degree order (far less fill
    // than the LU's column order on a mesh, and half the work); any other by sparse LU. The ordering of the
    // previous sparse solve is kept while the pattern and the kind of factorization are the same (the report's
    // sparsePatternReused). The LU is always checked by the condition estimate; the L D Lᵀ of a diagonally
    // dominant matrix by the estimate on the first factorization of a pattern and whenever a pivot falls below
    // kPivotWatch of the largest diagonal, since a singular one shows as a vanishing pivot. Refuses as solve
    // does; b is then left as it was.
    // method SparseLU keeps such a matrix on the LU as well.
    LinearSolveReport solveSparse(const SparsePattern& pattern, const std::vector<double>& values,
                                  std::vector<double>& b, LinearSolveMethod method = LinearSolveMethod::Automatic);

    // Solves with the sparse LU of an earlier solve, numbered by its report's factorization, for a matrix that
    // has moved a little since (a quasi-Newton step); b(1..n) receives x. Throws MatrixLibError when that LU is
    // no longer kept (another sparse solve has factorised since, or it failed), for a vector too short or not
    // finite, and for an overflowing solution; b is then left as it was.
    LinearSolveReport solveWithFactorization(int64_t factorization, std::vector<double>& b);

    // Dense LU below kSparseMinimumOrder or above kSparseMaximumFill of n² non-zero entries, else sparse LU.
    static LinearSolveMethod chooseMethod(int32_t n, int64_t nonZeros);

private:
    // Equilibrates and solves the entries (row starts, columns, values) that the two entries above checked;
    // sparse: Automatic chooses between the sparse factorizations only.
    LinearSolveReport solveEntries(SparsePattern pattern, std::vector<double> values, std::vector<double>& b,
                                   int32_t n, LinearSolveMethod method, bool sparse = false);
    struct SparseFactorization;
    std::unique_ptr<SparseFactorization> sparse_;
};

}  // namespace platform
