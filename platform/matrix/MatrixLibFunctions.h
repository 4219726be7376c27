// The matrix library object the network solve and the start-up use: GaussElimDLL, MatrixInfo and VerInfo,
// created from its program identifier the way the start-up creates it.
#pragma once

#include "platform/matrix/LinearSystemSolver.h"
#include "platform/matrix/MatrixLibError.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The identifier the start-up creates the library from, and the two other builds of the same library.
inline constexpr const char* kMatrixLibProgId = "MatLibStravo40.MatrixLibFunctions";
inline constexpr const char* kMatrixLibProgIdV = "MatLibStravo40V.MatrixLibFunctions";
inline constexpr const char* kMatrixLibProgIdD = "MatLibStravo40D.MatrixLibFunctions";

// The library's own version; the start-up refuses a library whose parts differ from the program's.
inline constexpr int32_t kMatrixLibVersionMajor = 4;
inline constexpr int32_t kMatrixLibVersionMinor = 0;
inline constexpr int32_t kMatrixLibVersionRevision = 1007;

class MatrixLibFunctions {
public:
    explicit MatrixLibFunctions(std::string progId = kMatrixLibProgId);
    virtual ~MatrixLibFunctions();
    MatrixLibFunctions(const MatrixLibFunctions&) = delete;
    MatrixLibFunctions& operator=(const MatrixLibFunctions&) = delete;

    // Solves A x = b, A(1..n, 1..n) and b(1..n) with index 0 unused; on return b(1..n) holds x and A is
    // unchanged. A failure (singular matrix, arrays shorter than n, a value that is not finite, an
    // overflowing solution) throws MatrixLibError and leaves b as it was.
    virtual void GaussElimDLL(const std::vector<std::vector<double>>& A, std::vector<double>& b, int16_t n);

    // The same solve for a large sparse system: the pattern is analysed once and kept while it stays the same,
    // values (one per pattern entry) and b(1..n) are new each call; the factorization as
    // LinearSystemSolver::solveSparse chooses it (method SparseLU: always the LU). Refuses as GaussElimDLL does.
    virtual void GaussElimSparse(const SparsePattern& pattern, const std::vector<double>& values,
                                 std::vector<double>& b, LinearSolveMethod method = LinearSolveMethod::Automatic);

    // The solve of GaussElimSparse with the LU an earlier one made (its report's factorization) while the
    // matrix has moved a little since; refuses when that LU is no longer kept.
    virtual void GaussElimSparseAgain(int64_t factorization, std::vector<double>& b);

    // One line naming the library, its version and what the last successful solve did.
    virtual std::string MatrixInfo() const;

    // Version part 1 is the major number, 2 the minor, 3 the revision; any other throws MatrixLibError.
    virtual int32_t VerInfo(int16_t part) const;

    const std::string& progId() const { return progId_; }
    const LinearSolveReport& lastSolve() const { return lastSolve_; }  // the last successful one

private:
    std::string progId_;
    LinearSystemSolver solver_;
    LinearSolveReport lastSolve_;
};

// Creates the library registered under progId (compared without regard to case, as program identifiers
// are); an unknown identifier throws MatrixLibError kMatrixLibCannotCreate, as a library that is not
// installed does.
std::unique_ptr<MatrixLibFunctions> createMatrixLibrary(const std::string& progId = kMatrixLibProgId);

// Replaces what createMatrixLibrary does (a test standing in a missing or older library) and returns the
// creator replaced; an empty creator restores the built-in library.
using MatrixLibraryCreator = std::function<std::unique_ptr<MatrixLibFunctions>(const std::string& progId)>;
MatrixLibraryCreator setMatrixLibraryCreator(MatrixLibraryCreator creator);

class ScopedMatrixLibraryCreator {
public:
    explicit ScopedMatrixLibraryCreator(MatrixLibraryCreator creator)
        : previous_(setMatrixLibraryCreator(std::move(creator))) {}
    ~ScopedMatrixLibraryCreator() { setMatrixLibraryCreator(std::move(previous_)); }
    ScopedMatrixLibraryCreator(const ScopedMatrixLibraryCreator&) = delete;
    ScopedMatrixLibraryCreator& operator=(const ScopedMatrixLibraryCreator&) = delete;

private:
    MatrixLibraryCreator previous_;
};

}  // namespace platform
