#include "solver/setup/GaussElimMod.h"

#include "foundation/PolynomialFits.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

namespace GaussElimMod {

namespace {

constexpr double kSkipBelow = 1e-14;

double& at(Matrix& A, int32_t i, int32_t j) { return A[static_cast<size_t>(i)][static_cast<size_t>(j)]; }
double at(const Matrix& A, int32_t i, int32_t j) { return A[static_cast<size_t>(i)][static_cast<size_t>(j)]; }
int32_t row(const std::vector<int32_t>& l, int32_t k) { return l[static_cast<size_t>(k)]; }

double divide(double numerator, double denominator, const char* what, int32_t where) {
    if (denominator == 0.0)
        throw MatrixSolveError(std::string("zero ") + what + " at row " + std::to_string(where));
    return numerator / denominator;
}

void checkArguments(const Matrix& A, const std::vector<double>& b, int32_t n) {
    const auto needed = static_cast<size_t>(n) + 1;
    if (n < 0 || A.size() < needed || b.size() < needed)
        throw MatrixSolveError("the arrays do not hold " + std::to_string(n) + " equations");
    for (int32_t i = 1; i <= n; ++i)
        if (A[static_cast<size_t>(i)].size() < needed)
            throw MatrixSolveError("matrix row " + std::to_string(i) + " is too short");
}

void checkFinite(const std::vector<double>& b, int32_t n) {
    for (int32_t i = 1; i <= n; ++i)
        if (!std::isfinite(b[static_cast<size_t>(i)]))
            throw MatrixSolveError("solution entry " + std::to_string(i) + " is not a finite number");
}

}  // namespace

std::string GetSolutionMethodName(int32_t method) {
    switch (method) {
    case 0: return "Gaussian Elimination";
    case 1: return "Gaussian Elimination With Pivoting";
    case 2: return "LU Decomposition";
    default: return "";
    }
}

void ScaleRows(Matrix& A, int32_t n, std::vector<double>& s, std::vector<int32_t>& l) {
    s.assign(static_cast<size_t>(n) + 1, 0.0);
    l.assign(static_cast<size_t>(n) + 1, 0);
    for (int32_t i = 1; i <= n; ++i) {
        l[static_cast<size_t>(i)] = i;
        double largest = 0.0;
        for (int32_t j = 1; j <= n; ++j) largest = std::max(largest, std::fabs(at(A, i, j)));
        s[static_cast<size_t>(i)] = largest;
    }
}

void ChoosePivot(const Matrix& A, int32_t n, int32_t k, const std::vector<double>& s, std::vector<int32_t>& l) {
    int32_t best = k;
    double bestRatio = -1.0;
    for (int32_t p = k; p <= n; ++p) {
        const int32_t r = row(l, p);
        const double ratio = divide(std::fabs(at(A, r, k)), s[static_cast<size_t>(r)], "row scale", r);
        if (ratio > bestRatio) {
            bestRatio = ratio;
            best = p;
        }
    }
    std::swap(l[static_cast<size_t>(k)], l[static_cast<size_t>(best)]);
}

void EliminateForward(Matrix& A, std::vector<double>& b, int32_t n, const std::vector<double>& s,
                      std::vector<int32_t>& l) {
    for (int32_t k = 1; k <= n - 1; ++k) {
        ChoosePivot(A, n, k, s, l);
        const int32_t pk = row(l, k);
        for (int32_t i = k + 1; i <= n; ++i) {
            const int32_t pi = row(l, i);
            if (std::fabs(at(A, pi, k)) <= kSkipBelow) continue;
            const double m = divide(at(A, pi, k), at(A, pk, k), "pivot", pk);
            for (int32_t j = k + 1; j <= n; ++j) at(A, pi, j) -= m * at(A, pk, j);
            b[static_cast<size_t>(pi)] -= m * b[static_cast<size_t>(pk)];
        }
    }
}

void BackSubstitute(const Matrix& A, std::vector<double>& b, int32_t n, const std::vector<int32_t>& l) {
    std::vector<double> x(static_cast<size_t>(n) + 1, 0.0);
    for (int32_t i = n; i >= 1; --i) {
        const int32_t r = row(l, i);
        double sum = b[static_cast<size_t>(r)];
        for (int32_t j = i + 1; j <= n; ++j) sum -= at(A, r, j) * x[static_cast<size_t>(j)];
        x[static_cast<size_t>(i)] = divide(sum, at(A, r, i), "pivot", r);
    }
    for (int32_t i = 1; i <= n; ++i) b[static_cast<size_t>(i)] = x[static_cast<size_t>(i)];
}

void DecomposeLU(Matrix& A, int32_t n, const std::vector<double>& s, std::vector<int32_t>& l) {
    if (n < 1) return;
    ChoosePivot(A, n, 1, s, l);
    const int32_t p1 = row(l, 1);
    for (int32_t j = 2; j <= n; ++j) at(A, p1, j) = divide(at(A, p1, j), at(A, p1, 1), "pivot", p1);
    for (int32_t k = 2; k <= n - 1; ++k) {
        for (int32_t p = k; p <= n; ++p) {
            const int32_t r = row(l, p);
            double sum = 0.0;
            for (int32_t m = 1; m <= k - 1; ++m) sum += at(A, r, m) * at(A, row(l, m), k);
            at(A, r, k) -= sum;
        }
        ChoosePivot(A, n, k, s, l);
        const int32_t rk = row(l, k);
        for (int32_t j = k + 1; j <= n; ++j) {
            double sum = 0.0;
            for (int32_t m = 1; m <= k - 1; ++m) sum += at(A, rk, m) * at(A, row(l, m), j);
            at(A, rk, j) = divide(at(A, rk, j) - sum, at(A, rk, k), "pivot", rk);
        }
    }
    if (n >= 2) {
        const int32_t rn = row(l, n);
        double sum = 0.0;
        for (int32_t m = 1; m <= n - 1; ++m) sum += at(A, rn, m) * at(A, row(l, m), n);
        at(A, rn, n) -= sum;
    }
}

void SubstituteLU(const Matrix& A, std::vector<double>& b, int32_t n, const std::vector<int32_t>& l) {
    std::vector<double> y(static_cast<size_t>(n) + 1, 0.0);
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t r = row(l, i);
        double sum = b[static_cast<size_t>(r)];
        for (int32_t j = 1; j < i; ++j) sum -= at(A, r, j) * y[static_cast<size_t>(j)];
        y[static_cast<size_t>(i)] = divide(sum, at(A, r, i), "pivot", r);
    }
    for (int32_t i = n - 1; i >= 1; --i) {
        const int32_t r = row(l, i);
        for (int32_t j = i + 1; j <= n; ++j) y[static_cast<size_t>(i)] -= at(A, r, j) * y[static_cast<size_t>(j)];
    }
    for (int32_t i = 1; i <= n; ++i) b[static_cast<size_t>(i)] = y[static_cast<size_t>(i)];
}

void SolveByScaledPivoting(Matrix& A, std::vector<double>& b, int32_t n) {
    checkArguments(A, b, n);
    std::vector<double> s;
    std::vector<int32_t> l;
    ScaleRows(A, n, s, l);
    EliminateForward(A, b, n, s, l);
    BackSubstitute(A, b, n, l);
    checkFinite(b, n);
}

void SolveByLU(Matrix& A, std::vector<double>& b, int32_t n) {
    checkArguments(A, b, n);
    std::vector<double> s;
    std::vector<int32_t> l;
    ScaleRows(A, n, s, l);
    DecomposeLU(A, n, s, l);
    SubstituteLU(A, b, n, l);
    checkFinite(b, n);
}

void SolveByGaussJordan(Matrix& A, std::vector<double>& b, int32_t n) {
    checkArguments(A, b, n);
    CommonNumbers::SolveByGaussJordan(A, b, n);
    // The shared routine leaves a column whose pivot was (near) zero untouched, its diagonal not 1.
    for (int32_t i = 1; i <= n; ++i)
        if (at(A, i, i) != 1.0) throw MatrixSolveError("zero pivot at row " + std::to_string(i));
    checkFinite(b, n);
}

platform::MatrixLibFunctions& MatrixLibrary() {
    static std::unique_ptr<platform::MatrixLibFunctions> library = platform::createMatrixLibrary();
    return *library;
}

int32_t SolveLinearSystem(int32_t method, Matrix& A, std::vector<double>& b, int32_t n, std::string& message) {
    try {
        switch (method) {
        case 1: SolveByScaledPivoting(A, b, n); break;
        case 2: SolveByLU(A, b, n); break;
        default: {
            if (n > INT16_MAX) throw MatrixSolveError("too many equations for the dense solve");
            MatrixLibrary().GaussElimDLL(A, b, static_cast<int16_t>(n));
            checkFinite(b, n);
            break;
        }
        }
    } catch (const MatrixSolveError& e) {
        message = GetSolutionMethodName(method) + ": " + e.what();
        return kMatrixSolutionError;
    } catch (const platform::MatrixLibError& e) {
        message = GetSolutionMethodName(0) + ": " + e.what();
        return kMatrixSolutionError;
    }
    message.clear();
    return 0;
}

namespace {

// Runs one sparse solve of the library; returns 0 and its report, or kMatrixSolutionError with the reason.
template <class Solve>
int32_t solveSparseThroughLibrary(std::string& message, platform::LinearSolveReport* report, Solve solve) {
    try {
        platform::MatrixLibFunctions& library = MatrixLibrary();
        solve(library);
        if (report) *report = library.lastSolve();
    } catch (const platform::MatrixLibError& e) {
        message = GetSolutionMethodName(0) + ": " + e.what();
        return kMatrixSolutionError;
    }
    message.clear();
    return 0;
}

}  // namespace

int32_t SolveLinearSystemSparse(const platform::SparsePattern& pattern, const std::vector<double>& values,
                                std::vector<double>& b, std::string& message, platform::LinearSolveReport* report,
                                platform::LinearSolveMethod sparseMethod) {
    return solveSparseThroughLibrary(message, report, [&](platform::MatrixLibFunctions& library) {
        library.GaussElimSparse(pattern, values, b, sparseMethod);
    });
}

int32_t SolveWithSparseFactorization(int64_t factorization, std::vector<double>& b, std::string& message,
                                     platform::LinearSolveReport* report) {
    return solveSparseThroughLibrary(message, report, [&](platform::MatrixLibFunctions& library) {
        library.GaussElimSparseAgain(factorization, b);
    });
}

}  // namespace GaussElimMod
