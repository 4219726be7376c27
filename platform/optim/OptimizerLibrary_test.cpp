/*
 * Exercises OptimizerLibrary from the caller's side, on two small constrained problems whose
 * optima are known. No function is passed to the library: it hands back a design with a code in
 * igoto, the caller evaluates that design, and the next call brings the values in. The helper
 * drive plays this caller and records the exchange in a Trace, which the tests check for accuracy,
 * order of designs, repeatability and the state left by an unfinished run. Other tests call OPTIM,
 * DOT003 and DOT510 directly to pin down error codes, difference slopes and work sizes. A run
 * lives in the library object between calls, so igoto, the work arrays and the object must stay
 * together until the run ends.
 */
#include "platform/optim/OptimizerLibrary.h"

#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <vector>

namespace optimizerlibrarytest {

using platform::optim::GradientState;
using platform::optim::OptimizerLibrary;

// A constraint is met when its value is zero or less. The constraints function must return m
// values, because drive replaces the whole of g with its result.
struct Problem {
    std::vector<double> start, lower, upper;
    int m = 0;
    std::function<double(const std::vector<double>&)> objective;
    std::function<std::vector<double>(const std::vector<double>&)> constraints;
    std::vector<double> optimum;
};

// Rosen and Suzuki's test problem: minimum f = -44 at (0, 1, 2, -1).
Problem rosenSuzuki() {
    Problem p;
    p.start = {1, 1, 1, 1};
    p.lower.assign(4, -10.0);
    p.upper.assign(4, 10.0);
    p.m = 3;
    p.objective = [](const std::vector<double>& x) {
        return x[0] * x[0] + x[1] * x[1] + 2 * x[2] * x[2] + x[3] * x[3] - 5 * x[0] - 5 * x[1] - 21 * x[2] + 7 * x[3];
    };
    // At the optimum (0, 1, 2, -1) the values are 0, -1 and 0, so the first and third constraints
    // are active and the second has room. The start (1, 1, 1, 1) gives -4, -6 and -1, so runs
    // begin inside the allowed region.
    p.constraints = [](const std::vector<double>& x) {
        return std::vector<double>{
            x[0] * x[0] + x[1] * x[1] + x[2] * x[2] + x[3] * x[3] + x[0] - x[1] + x[2] - x[3] - 8,
            x[0] * x[0] + 2 * x[1] * x[1] + x[2] * x[2] + 2 * x[3] * x[3] - x[0] - x[3] - 10,
            2 * x[0] * x[0] + x[1] * x[1] + x[2] * x[2] + 2 * x[0] - x[1] - x[3] - 5};
    };
    p.optimum = {0, 1, 2, -1};
    return p;
}

// (x1 - 3)^2 + (x2 - 2)^2 with x1 + x2 <= 4: the projection of (3, 2) onto the line, (2.5, 1.5).
Problem quadraticWithLine() {
    Problem p;
    p.start = {0, 0};
    p.lower.assign(2, -10.0);
    p.upper.assign(2, 10.0);
    p.m = 1;
    // The free minimum (3, 2) breaks the constraint by 1. At (2.5, 1.5) the constraint is exactly
    // 0 and the objective is 0.25 + 0.25 = 0.5.
    p.objective = [](const std::vector<double>& x) { return (x[0] - 3) * (x[0] - 3) + (x[1] - 2) * (x[1] - 2); };
    p.constraints = [](const std::vector<double>& x) { return std::vector<double>{x[0] + x[1] - 4}; };
    p.optimum = {2.5, 1.5};
    return p;
}

// One entry goes into designs and codes per call, so the same index in both describes the same
// return. lastEvaluated is taken after the caller's change, so it can differ from the matching
// entry in designs.
struct Trace {
    std::vector<std::vector<double>> designs;  // every design handed back, with its request code
    std::vector<int> codes;
    std::vector<double> finalDesign;
    std::vector<double> lastEvaluated;
    int32_t error = 0;
    bool finished = false;
};

// These vectors carry results as well as settings: the error code comes back in iprm[17]. drive
// takes them by value, so one run's results do not leak into the next.
struct Parameters {
    std::vector<int32_t> iprm = std::vector<int32_t>(20, 0);
    std::vector<double> rprm = std::vector<double>(20, 0.0);
    Parameters() {
        iprm[0] = -1;    // central differences
        iprm[2] = 300;   // iterations
        rprm[1] = 1e-6;  // violated tolerance
        rprm[2] = 1e-12;
        rprm[3] = 1e-12;
        rprm[8] = 1e-6;
        rprm[9] = 1e-7;
        rprm[13] = 0.01;
        rprm[14] = 5.0;
    }
};

// Drives OPTIM (or, for the penalty method through the caller's gradient, ALLDOTC with DOT003) the way the
// engine does, evaluating each design asked for. `change` may alter the design before it is evaluated.
Trace drive(OptimizerLibrary& lib, const Problem& p, int method, bool callerGradients = false,
            Parameters params = Parameters(), std::function<void(std::vector<double>&)> change = nullptr,
            int iprint = 0, int maxCalls = 200000) {
    const int n = static_cast<int>(p.start.size());
    std::vector<double> x = p.start;
    // A problem without constraints still gets one slot, so g is never an empty array.
    std::vector<double> g(static_cast<size_t>(std::max(p.m, 1)), 0.0), base = g;
    // Both work arrays have exactly the size the library asks for, so these runs also show that
    // the reported sizes are accepted.
    std::vector<double> wk(static_cast<size_t>(OptimizerLibrary::RequiredRealWork(n, p.m)), 0.0);
    std::vector<int32_t> iwk(static_cast<size_t>(OptimizerLibrary::RequiredIntegerWork(n, p.m)), 0);
    std::vector<int32_t> control{n, p.m, method, 0, static_cast<int32_t>(wk.size()), static_cast<int32_t>(iwk.size()), iprint};
    double objective = 0.0;
    int32_t igoto = 0, flag = 0;
    bool gradientMode = false;
    GradientState state;
    Trace t;
    // Both spans are views into wk: n objective slopes first, constraint slopes after them. What
    // DOT003 writes there is already in place when the next ALLDOTC call receives wk, so wk must
    // not be resized during the run.
    std::span<double> gradObj(wk.data(), static_cast<size_t>(n));
    std::span<double> gradCon(wk.data() + n, wk.size() - static_cast<size_t>(n));
    for (int call = 0; call < maxCalls; ++call) {
        if (!callerGradients) {
            lib.OPTIM(igoto, control, x, p.lower, p.upper, g, params.rprm, params.iprm, wk, iwk, objective);
        } else {
            if (!gradientMode) {
                lib.ALLDOTC(igoto, method, iprint, n, p.m, x, p.lower, p.upper, objective, 0, g, params.rprm,
                            params.iprm, wk, static_cast<int32_t>(wk.size()), iwk, static_cast<int32_t>(iwk.size()), {}, {});
                // Code 2 asks for slopes at the current design. The constraint values are saved in
                // base first, because g is overwritten by each perturbed evaluation while DOT003
                // still needs the unperturbed values.
                if (igoto == 2) {
                    gradientMode = true;
                    flag = 0;
                    base = g;
                }
            } else {
                flag = 1;
            }
            // DOT003 starts with flag 0 and is then called with flag 1 after each evaluation. When
            // it returns 0 the slopes are complete; the design is evaluated once more below, and
            // the next pass goes back to ALLDOTC with igoto still at 2.
            if (gradientMode) {
                lib.DOT003(flag, objective, n, x, p.lower, p.upper, params.iprm[19], iwk, g, base, params.rprm[8],
                           params.rprm[9], gradObj, gradCon, state, params.iprm, params.rprm);
                if (flag == 0) gradientMode = false;
            }
        }
        t.error = params.iprm[17];
        t.codes.push_back(igoto);
        t.designs.push_back(x);
        // On the final return x is not evaluated again, so lastEvaluated still holds the design of
        // the previous call. That lets a test compare the two.
        if (igoto <= 0) {
            t.finished = true;
            t.finalDesign = x;
            return t;
        }
        // The change comes before the evaluation, so the values sent back belong to the changed
        // design, and x itself goes back changed too.
        if (change) change(x);
        objective = p.objective(x);
        if (p.m > 0) g = p.constraints(x);
        t.lastEvaluated = x;
    }
    // Reached only when maxCalls runs out; finished stays false and the library still holds the
    // run. The test of abandoned runs depends on this.
    return t;
}

struct MethodCase {
    const char* name;
    int method;
    bool callerGradients;
};

constexpr MethodCase kMethods[] = {
    {"MMA", 1, false}, {"COBYLA", 2, false}, {"SLSQP", 3, false}, {"penalty", 4, false}, {"penalty by DOT003", 4, true}};

TEST(OptimizerLibrary, EveryMethodFindsBothTestOptima) {
    for (const auto& problem : {rosenSuzuki(), quadraticWithLine()}) {
        for (const auto& c : kMethods) {
            SCOPED_TRACE(c.name);
            OptimizerLibrary lib;
            Trace t = drive(lib, problem, c.method, c.callerGradients);
            ASSERT_TRUE(t.finished);
            EXPECT_EQ(t.error, 0);
            ASSERT_EQ(t.finalDesign.size(), problem.optimum.size());
            for (size_t i = 0; i < problem.optimum.size(); ++i) EXPECT_NEAR(t.finalDesign[i], problem.optimum[i], 1e-3) << i;
            // The final return carries the design evaluated last.
            EXPECT_EQ(t.finalDesign, t.lastEvaluated);
            // Code 2 may appear only when the caller supplies the slopes; the difference designs
            // of the other runs come back under code 1.
            for (int code : t.codes) EXPECT_TRUE(code == 0 || code == 1 || (c.callerGradients && code == 2)) << code;
            EXPECT_FALSE(lib.RunUnderWay());
        }
    }
    OptimizerLibrary lib;
    Trace t = drive(lib, rosenSuzuki(), 3);
    EXPECT_NEAR(rosenSuzuki().objective(t.finalDesign), -44.0, 1e-4);
}

TEST(OptimizerLibrary, CentralGradientTakesTwoEvaluationsPerVariable) {
    OptimizerLibrary lib;
    const Problem p = rosenSuzuki();
    Trace t = drive(lib, p, 3);
    ASSERT_GE(t.designs.size(), 10u);
    EXPECT_EQ(t.designs[0], p.start);
    // The next 2 x 4 designs each move one variable of the start, every variable once up and once down.
    std::vector<int> up(4, 0), down(4, 0);
    // Design 0 is the start, so the perturbations occupy 1 to 8. The start lies at 1 within bounds
    // of -10 and 10, which leaves room for a step on both sides of each variable.
    for (size_t k = 1; k <= 8; ++k) {
        int moved = 0;
        for (size_t i = 0; i < 4; ++i) {
            if (t.designs[k][i] != p.start[i]) {
                ++moved;
                (t.designs[k][i] > p.start[i] ? up : down)[i] += 1;
            }
        }
        EXPECT_EQ(moved, 1) << k;
    }
    EXPECT_EQ(up, std::vector<int>(4, 1));
    EXPECT_EQ(down, std::vector<int>(4, 1));
    // A forward difference takes one per variable: the ninth design is no longer a perturbation of the start.
    Parameters forward;
    forward.iprm[0] = 0;
    OptimizerLibrary lib2;
    Trace f = drive(lib2, p, 3, false, forward);
    // The upper bound is far off, so the forward steps are positive and come in variable order:
    // design 1 moves x[0], design 4 moves x[3].
    for (size_t k = 1; k <= 4; ++k) EXPECT_GT(f.designs[k][k - 1], p.start[k - 1]);
}

TEST(OptimizerLibrary, InputErrorsEndTheRunAtOnceWithTheirCode) {
    const Problem p = quadraticWithLine();
    struct Case {
        const char* name;
        int shortReal, shortInteger;
        bool crossedBounds;
        int32_t expected;
    };
    // Each case breaks one rule only, so the expected code cannot come from another check. Crossed
    // bounds means lower[1] = 11 against an upper bound of 10.
    const Case cases[] = {{"short WK", 10, 0, false, 1}, {"lower above upper", 0, 0, true, 2}, {"short IWK", 0, 5, false, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OptimizerLibrary lib;
        std::vector<double> x = p.start, lower = p.lower, upper = p.upper, g(1, 0.0);
        if (c.crossedBounds) lower[1] = 11.0;
        std::vector<double> wk(static_cast<size_t>(OptimizerLibrary::RequiredRealWork(2, 1) - c.shortReal));
        std::vector<int32_t> iwk(static_cast<size_t>(OptimizerLibrary::RequiredIntegerWork(2, 1) - c.shortInteger));
        std::vector<int32_t> control{2, 1, 1, 0, static_cast<int32_t>(wk.size()), static_cast<int32_t>(iwk.size()), 0};
        Parameters params;
        int32_t igoto = 0;
        lib.OPTIM(igoto, control, x, lower, upper, g, params.rprm, params.iprm, wk, iwk, 0.0);
        EXPECT_EQ(igoto, 0);
        EXPECT_EQ(params.iprm[17], c.expected);
        // A refused run must leave the caller's design untouched and return igoto 0 on the very
        // first call, without asking for an evaluation.
        EXPECT_EQ(x, p.start);
        EXPECT_FALSE(lib.RunUnderWay());
    }
}

TEST(OptimizerLibrary, ADesignChangedByTheCallerIsTakenAsGiven) {
    for (int method : {1, 3}) {
        SCOPED_TRACE(method);
        OptimizerLibrary lib;
        Trace t = drive(lib, quadraticWithLine(), method, false, Parameters(),
                        [](std::vector<double>& x) { x[0] = std::min(x[0], 2.4); });
        ASSERT_TRUE(t.finished);
        // The best the changed designs allow is (2.4, 1.6): 0.36 + 0.16.
        EXPECT_LE(t.finalDesign[0], 2.4);
        EXPECT_EQ(t.finalDesign, t.lastEvaluated);
        // The unchanged optimum has the value 0.5, which is 0.02 away from 0.52. The tolerance of
        // 0.01 therefore also rejects a run that ignores the change.
        EXPECT_NEAR(quadraticWithLine().objective(t.finalDesign), 0.52, 0.01);
    }
}

TEST(OptimizerLibrary, RunsReproduceCallForCall) {
    for (const auto& c : kMethods) {
        SCOPED_TRACE(c.name);
        OptimizerLibrary a, b;
        Trace first = drive(a, rosenSuzuki(), c.method, c.callerGradients);
        Trace second = drive(b, rosenSuzuki(), c.method, c.callerGradients);
        // The comparison is exact, not within a tolerance: two separate objects must ask for
        // identical designs in the same order.
        EXPECT_EQ(first.designs, second.designs);
        EXPECT_EQ(first.codes, second.codes);
    }
}

TEST(OptimizerLibrary, AnAbandonedRunLeavesNothingRunning) {
    const Problem p = rosenSuzuki();
    for (int way = 0; way < 4; ++way) {
        SCOPED_TRACE(way);
        auto lib = std::make_unique<OptimizerLibrary>();
        // Five calls cover the start and four of the eight central difference designs, so the run
        // is left in the middle of a gradient.
        Trace partial = drive(*lib, p, 1, false, Parameters(), nullptr, 0, 5);
        EXPECT_FALSE(partial.finished);
        EXPECT_TRUE(lib->RunUnderWay());
        if (way == 0) lib->CloseDOTOut();
        if (way == 1) lib->Reset();
        if (way == 2) {
            // A new first call starts afresh and finishes normally.
            Trace again = drive(*lib, quadraticWithLine(), 3);
            EXPECT_TRUE(again.finished);
            EXPECT_NEAR(again.finalDesign[0], 2.5, 1e-3);
        }
        if (way < 3) {
            EXPECT_FALSE(lib->RunUnderWay());
        }
        lib.reset();  // way 3: the destructor alone, the sanitizers watching
    }
}

TEST(OptimizerLibrary, PrintedOutputHasALinePerIterationOnlyAbovePrintLevelZero) {
    testsupport::TempFolder folder;
    for (int level : {0, 1, 3}) {
        SCOPED_TRACE(level);
        const auto path = folder / ("opt" + std::to_string(level) + ".txt");
        OptimizerLibrary lib;
        lib.RedirectDOTOut(path.string());
        Trace t = drive(lib, quadraticWithLine(), 3, false, Parameters(), nullptr, level);
        lib.CloseDOTOut();
        const std::string text = testsupport::readWholeFile(path);
        size_t lines = 0;
        for (size_t at = text.find("ITER"); at != std::string::npos; at = text.find("ITER", at + 1)) ++lines;
        if (level == 0) {
            EXPECT_EQ(lines, 0u);
        } else {
            EXPECT_GE(lines, 2u);
            // Design values are printed from level 3 on; level 1 must have iteration lines but no
            // X(1).
            EXPECT_EQ(text.find("X(1)") != std::string::npos, level >= 3);
        }
    }
}

// The printed output starts afresh as a file of its own: a link at its name (planted where the old file was removed)
// is refused, its target neither cut nor written, and a FIFO there does not stop the run.
TEST(OptimizerLibrary, PrintedOutputIsNeverWrittenThroughALinkOrIntoAFifo) {
    testsupport::TempFolder folder;
    const auto victim = folder.write("victim.txt", "the user's");
    const auto path = folder / "opt_qzk.txt";
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo);
        // Removing a symbolic link deletes the link and not its target, so victim survives the
        // change to the second pass.
        std::filesystem::remove(path);
        // Opening a FIFO for writing normally blocks until a reader appears. There is no reader
        // here, so a plain open would hang the test.
        if (fifo) ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else std::filesystem::create_symlink(victim, path);
        OptimizerLibrary lib;
        lib.RedirectDOTOut(path.string());
        drive(lib, quadraticWithLine(), 3, false, Parameters(), nullptr, 3);
        lib.CloseDOTOut();
        EXPECT_EQ(testsupport::readWholeFile(victim), "the user's");
        EXPECT_EQ(std::filesystem::is_fifo(path), fifo);
    }
}

TEST(OptimizerLibrary, Dot003GivesForwardDifferencesOneComponentPerReturn) {
    OptimizerLibrary lib;
    // f = 3 x1 - 2 x2 and g = x1 + 4 x2 at (1, 2): exact slopes from forward differences of linear functions.
    std::vector<double> x{1.0, 2.0}, lower{-5, -5}, upper{5, 5};
    auto f = [](const std::vector<double>& v) { return 3 * v[0] - 2 * v[1]; };
    auto c = [](const std::vector<double>& v) { return v[0] + 4 * v[1]; };
    std::vector<double> g{c(x)}, base = g, grad(2), cgrad(2);
    std::vector<int32_t> iprm(20), iwk(30);
    std::vector<double> rprm(20);
    GradientState state;
    int32_t flag = 0;
    std::vector<int32_t> flags;
    double objective = f(x);
    // Two variables need two perturbed evaluations and one closing return. The limit of 5 keeps a
    // wrong flag sequence from looping on.
    for (int k = 0; k < 5; ++k) {
        lib.DOT003(flag, objective, 2, x, lower, upper, 0, iwk, g, base, 0.001, 0.0001, grad, cgrad, state, iprm, rprm);
        flags.push_back(flag);
        if (flag == 0) break;
        objective = f(x);
        g = {c(x)};
    }
    // The steps are max(0.001 * |x|, 0.0001), that is 0.001 and 0.002. For the first, f goes from
    // -1 to -0.997, which gives the slope 3. The design must be back at its start when the flag
    // reaches 0.
    EXPECT_EQ(flags, (std::vector<int32_t>{1, 1, 0}));
    EXPECT_EQ(x, (std::vector<double>{1.0, 2.0}));
    EXPECT_NEAR(grad[0], 3.0, 1e-9);
    EXPECT_NEAR(grad[1], -2.0, 1e-9);
    EXPECT_NEAR(cgrad[0], 1.0, 1e-9);
    EXPECT_NEAR(cgrad[1], 4.0, 1e-9);
}

TEST(OptimizerLibrary, Dot510ReportsWorkSizesAndRefusesBadInput) {
    OptimizerLibrary lib;
    std::vector<double> lower{0, 0, 0}, upper{1, 1, 1};
    int32_t s1 = 0, s2 = 0, s3 = 0, nriwk = 0, r4 = 0, r5 = 0, error = -1;
    lib.DOT510(3, 2, 1, 0, s1, s2, s3, nriwk, r4, r5, lower, upper, 2000000000, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(s2, 9);  // three gradients of three components
    EXPECT_EQ(s3, OptimizerLibrary::RequiredRealWork(3, 2));
    EXPECT_EQ(s1 + s2, s3);
    EXPECT_EQ(nriwk, OptimizerLibrary::RequiredIntegerWork(3, 2));
    EXPECT_EQ(r4, 2);
    lower[2] = 2.0;
    lib.DOT510(3, 2, 1, 0, s1, s2, s3, nriwk, r4, r5, lower, upper, 2000000000, error);
    EXPECT_EQ(error, 3);
    // Passing upper for both bounds makes them equal, which is accepted, so the error here comes
    // from the limit of 10 on the work size.
    lib.DOT510(3, 2, 1, 0, s1, s2, s3, nriwk, r4, r5, upper, upper, 10, error);
    EXPECT_EQ(error, 1);
}

}  // namespace optimizerlibrarytest
