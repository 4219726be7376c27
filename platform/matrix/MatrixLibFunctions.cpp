// The matrix library object the network solve and the start-up use: GaussElimDLL, MatrixInfo and VerInfo,
// created from its program identifier the way the start-up creates it.
#include "platform/matrix/MatrixLibFunctions.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace platform {

namespace {

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::unique_ptr<MatrixLibFunctions> createBuiltInLibrary(const std::string& progId) {
    for (const char* known : {kMatrixLibProgId, kMatrixLibProgIdV, kMatrixLibProgIdD})
        if (equalIgnoringCase(progId, known)) return std::make_unique<MatrixLibFunctions>(known);
    throw MatrixLibError(kMatrixLibCannotCreate, "createMatrixLibrary: no library is registered as '" + progId + "'");
}

MatrixLibraryCreator& installedCreator() {
    static MatrixLibraryCreator creator;
    return creator;
}

const char* methodName(LinearSolveMethod method) {
    switch (method) {
    case LinearSolveMethod::DenseLU: return "dense LU";
    case LinearSolveMethod::SparseLU: return "sparse LU";
    case LinearSolveMethod::SparseLDLT: return "sparse LDLT";
    case LinearSolveMethod::Automatic: break;
    }
    return "none";
}

}  // namespace

MatrixLibFunctions::MatrixLibFunctions(std::string progId) : progId_(std::move(progId)) {}
MatrixLibFunctions::~MatrixLibFunctions() = default;

void MatrixLibFunctions::GaussElimDLL(const std::vector<std::vector<double>>& A, std::vector<double>& b, int16_t n) {
    lastSolve_ = solver_.solve(A, b, n);
}

void MatrixLibFunctions::GaussElimSparse(const SparsePattern& pattern, const std::vector<double>& values,
                                         std::vector<double>& b, LinearSolveMethod method) {
    lastSolve_ = solver_.solveSparse(pattern, values, b, method);
}

void MatrixLibFunctions::GaussElimSparseAgain(int64_t factorization, std::vector<double>& b) {
    lastSolve_ = solver_.solveWithFactorization(factorization, b);
}

std::string MatrixLibFunctions::MatrixInfo() const {
    std::string text = progId_ + " " + std::to_string(kMatrixLibVersionMajor) + "." +
                       std::to_string(kMatrixLibVersionMinor) + "." + std::to_string(kMatrixLibVersionRevision);
    if (lastSolve_.method == LinearSolveMethod::Automatic) return text + "; no system solved yet";
    char condition[32];
    std::snprintf(condition, sizeof condition, "%.3g", lastSolve_.reciprocalCondition);
    return text + "; last solve: order " + std::to_string(lastSolve_.order) + ", " +
           std::to_string(lastSolve_.nonZeros) + " non-zeros, " + methodName(lastSolve_.method) +
           (lastSolve_.conditionEstimated ? std::string(", reciprocal condition ") + condition
                                          : std::string(", condition not estimated"));
}

int32_t MatrixLibFunctions::VerInfo(int16_t part) const {
    switch (part) {
    case 1: return kMatrixLibVersionMajor;
    case 2: return kMatrixLibVersionMinor;
    case 3: return kMatrixLibVersionRevision;
    default: break;
    }
    throw MatrixLibError(kMatrixLibInvalidArgument,
                         "VerInfo: version part " + std::to_string(part) + " is not 1, 2 or 3");
}

std::unique_ptr<MatrixLibFunctions> createMatrixLibrary(const std::string& progId) {
    const MatrixLibraryCreator& creator = installedCreator();
    return creator ? creator(progId) : createBuiltInLibrary(progId);
}

MatrixLibraryCreator setMatrixLibraryCreator(MatrixLibraryCreator creator) {
    MatrixLibraryCreator previous = std::move(installedCreator());
    installedCreator() = std::move(creator);
    return previous;
}

}  // namespace platform
