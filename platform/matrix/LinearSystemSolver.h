// Solves a linear system held in a 1-based dense array with Eigen: dense LU for small or well-filled
// matrices, sparse LU for large sparse ones, and a refusal when the matrix is singular to working precision.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

enum class LinearSolveMethod { Automatic, DenseLU, SparseLU };

// What one solve did, for diagnostics.
struct LinearSolveReport {
    int32_t order = 0;
    int64_t nonZeros = 0;
    LinearSolveMethod method = LinearSolveMethod::Automatic;  // the factorization used; Automatic before any solve
    double reciprocalCondition = 0.0;  // 1-norm estimate after row and column equilibration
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

    LinearSystemSolver();
    ~LinearSystemSolver();
    LinearSystemSolver(const LinearSystemSolver&) = delete;
    LinearSystemSolver& operator=(const LinearSystemSolver&) = delete;

    // Solves A x = b for rows and columns 1..n of A and entries 1..n of b (index 0 is not read); b(1..n)
    // receives x. Throws MatrixLibError for bad arguments, a singular matrix or an overflowing solution;
    // b is then left as it was. A is never changed.
    LinearSolveReport solve(const std::vector<std::vector<double>>& A, std::vector<double>& b, int32_t n,
                            LinearSolveMethod method = LinearSolveMethod::Automatic);

    // Solves A x = b for the matrix whose entries are values (one per entry of pattern, explicit zeros allowed)
    // by sparse LU; b(1..n) receives x. The ordering of the previous sparse solve is kept while the pattern is
    // the same (the report's sparsePatternReused). Refuses as solve does; b is then left as it was.
    LinearSolveReport solveSparse(const SparsePattern& pattern, const std::vector<double>& values,
                                  std::vector<double>& b);

    // Solves with the sparse LU of an earlier solve, numbered by its report's factorization, for a matrix that
    // has moved a little since (a quasi-Newton step); b(1..n) receives x. Throws MatrixLibError when that LU is
    // no longer kept (another sparse solve has factorised since, or it failed), for a vector too short or not
    // finite, and for an overflowing solution; b is then left as it was.
    LinearSolveReport solveWithFactorization(int64_t factorization, std::vector<double>& b);

    // Dense LU below kSparseMinimumOrder or above kSparseMaximumFill of n² non-zero entries, else sparse LU.
    static LinearSolveMethod chooseMethod(int32_t n, int64_t nonZeros);

private:
    // Equilibrates and solves the entries (row starts, columns, values) that the two entries above checked.
    LinearSolveReport solveEntries(SparsePattern pattern, std::vector<double> values, std::vector<double>& b,
                                   int32_t n, LinearSolveMethod method);
    struct SparseFactorization;
    std::unique_ptr<SparseFactorization> sparse_;
};

}  // namespace platform
