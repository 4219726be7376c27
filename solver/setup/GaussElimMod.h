// The linear solvers of the pressure matrix: method 0 the matrix library's elimination (dense, or sparse with
// a pattern kept while the legs stay the same), 1 Gauss elimination with scaled partial pivoting, 2 Crout LU
// with scaled partial pivoting. Arrays are 1-based (index 0 unused); b receives the solution.
#pragma once

#include "platform/matrix/MatrixLibFunctions.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace GaussElimMod {

using Matrix = std::vector<std::vector<double>>;

// Run status of a failed matrix solution.
inline constexpr int32_t kMatrixSolutionError = -20;

// A zero pivot or row scale, or a solution that is not a finite number. Division by zero raises nothing in
// C++, so every routine tests for it and throws this instead.
class MatrixSolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string GetSolutionMethodName(int32_t method);

void ScaleRows(Matrix& A, int32_t n, std::vector<double>& s, std::vector<int32_t>& l);
void ChoosePivot(const Matrix& A, int32_t n, int32_t k, const std::vector<double>& s, std::vector<int32_t>& l);
void EliminateForward(Matrix& A, std::vector<double>& b, int32_t n, const std::vector<double>& s,
                      std::vector<int32_t>& l);
void BackSubstitute(const Matrix& A, std::vector<double>& b, int32_t n, const std::vector<int32_t>& l);
void DecomposeLU(Matrix& A, int32_t n, const std::vector<double>& s, std::vector<int32_t>& l);
void SubstituteLU(const Matrix& A, std::vector<double>& b, int32_t n, const std::vector<int32_t>& l);

void SolveByScaledPivoting(Matrix& A, std::vector<double>& b, int32_t n);
void SolveByLU(Matrix& A, std::vector<double>& b, int32_t n);
// The curve fits' Gauss-Jordan routine; throws MatrixSolveError where it had to skip a pivot.
void SolveByGaussJordan(Matrix& A, std::vector<double>& b, int32_t n);

// The library object of method 0, created on first use from the program identifier. A program resource that
// outlives every run: what it keeps between calls is the analysis of the last sparse pattern, used again only
// for the same pattern (it cannot change an answer), and the report of its last solve.
platform::MatrixLibFunctions& MatrixLibrary();

// Solves by the method of the solution control; returns 0, or kMatrixSolutionError with the reason in message
// (b is then not to be used).
int32_t SolveLinearSystem(int32_t method, Matrix& A, std::vector<double>& b, int32_t n, std::string& message);
// Method 0 for large networks: the sparse entry of the library with a pattern kept between calls (sparseMethod
// SparseLU keeps a symmetric matrix on the LU too).
int32_t SolveLinearSystemSparse(const platform::SparsePattern& pattern, const std::vector<double>& values,
                                std::vector<double>& b, std::string& message,
                                platform::LinearSolveReport* report = nullptr,
                                platform::LinearSolveMethod sparseMethod = platform::LinearSolveMethod::Automatic);
// The same system's next solve with the LU an earlier sparse solve made (its report's factorization): a
// quasi-Newton step. Returns kMatrixSolutionError with the reason when that LU is no longer kept.
int32_t SolveWithSparseFactorization(int64_t factorization, std::vector<double>& b, std::string& message,
                                     platform::LinearSolveReport* report = nullptr);

}  // namespace GaussElimMod
