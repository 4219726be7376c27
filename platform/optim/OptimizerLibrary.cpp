// The library's entry points and the hand-over between the caller's thread and the search's worker thread.
#include "platform/optim/OptimizerLibrary.h"

#include "platform/optim/DiscreteSearch.h"
#include "platform/optim/OptimizerSearch.h"
#include "platform/FileRewrite.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace platform::optim {

// Held through output_, which is non-null only once the file has been opened, so testing the
// pointer is enough before writing.
struct OutputFile {
    platform::AppendFile file;
};

// Everything one run shares with its worker thread. The worker works on the exchange and on the
// search or the branch-and-bound settings in here, so a Run may be destroyed only after the worker
// has been joined; destroying a joinable std::thread would end the program. It lives on the heap,
// so its address stays put while the worker refers to it.
struct OptimizerLibrary::Run {
    Exchange exchange;
    std::unique_ptr<Search> search;
    BranchAndBoundSettings branchAndBound;
    std::thread worker;
    int32_t iprint = 0;
};

namespace {

// Maps the one-based IPRM(k) or RPRM(k) to its element. It checks no length, so the callers below
// test the size first.
int32_t& slot(std::span<int32_t> iprm, int k) { return iprm[static_cast<size_t>(k - 1)]; }
double& slot(std::span<double> rprm, int k) { return rprm[static_cast<size_t>(k - 1)]; }

// A write beyond a short array is dropped, so a caller who passes fewer entries loses that report
// but nothing else.
void setIprm(std::span<int32_t> iprm, int k, int32_t value) {
    if (iprm.size() >= static_cast<size_t>(k)) slot(iprm, k) = value;
}
// An entry the array is too short for reads as 0, the same as one left unset.
int32_t readIprm(std::span<int32_t> iprm, int k) {
    return iprm.size() >= static_cast<size_t>(k) ? slot(iprm, k) : 0;
}
double readRprm(std::span<double> rprm, int k) { return rprm.size() >= static_cast<size_t>(k) ? slot(rprm, k) : 0.0; }

// Variable i's listed values, DISCRT(IDISCR(i)..IDISCR(i + NDV)), ascending; none for both entries 0 or when
// IDISCR is too short to describe every variable. False for positions outside DISCRT.
bool listedValues(int32_t ndv, std::span<const int32_t> idiscr, std::span<const double> discrt,
                  std::vector<std::vector<double>>& listed) {
    const auto n = static_cast<size_t>(std::max(ndv, 0));
    listed.assign(n, {});
    // A short IDISCR makes all variables continuous and counts as success; DOC, which cannot
    // accept that, tests the length itself.
    if (idiscr.size() < 2 * n) return true;
    for (size_t i = 0; i < n; ++i) {
        const int32_t first = idiscr[i], last = idiscr[i + n];
        if (first == 0 && last == 0) continue;
        // A single zero is refused as well: the pair (0, 4) fails on first < 1. The pair must be
        // ascending and end within DISCRT.
        if (first < 1 || last < first || static_cast<size_t>(last) > discrt.size()) return false;
        // One-based inclusive positions become a half-open range: 5 to 7 copies elements 4, 5 and
        // 6.
        listed[i].assign(discrt.begin() + first - 1, discrt.begin() + last);
        // Sorting has to come first, since unique removes only neighbouring duplicates: 2.0, 1.0,
        // 2.0 becomes 1.0, 2.0.
        std::sort(listed[i].begin(), listed[i].end());
        listed[i].erase(std::unique(listed[i].begin(), listed[i].end()), listed[i].end());
    }
    return true;
}

}  // namespace

OptimizerLibrary::OptimizerLibrary() = default;
// A run the caller gave up halfway still has a waiting worker, which must be joined before run_ is
// destroyed.
OptimizerLibrary::~OptimizerLibrary() { Reset(); }

// Counts in 64 bits, so large problems do not overflow, and takes negative counts as 0. For 3
// variables and 2 constraints it is 9 for the gradients, then 12 + 4 + 50, together 75.
int64_t OptimizerLibrary::RequiredRealWork(int32_t ndv, int32_t ncon) {
    const int64_t n = std::max(ndv, 0), m = std::max(ncon, 0);
    // The gradient storage that DOT003 fills, then a few vectors of the search's own.
    return n * (m + 1) + 4 * n + 2 * m + 50;
}

int64_t OptimizerLibrary::RequiredIntegerWork(int32_t ndv, int32_t ncon) {
    return static_cast<int64_t>(std::max(ndv, 0)) + std::max(ncon, 0) + 20;
}

// Sizes the work arrays without starting a run. Its error codes are its own: 2 for bad counts, 3
// for crossed bounds, 1 for a size over the limit, while prepare uses the same numbers
// differently. On an error the sizes are 0 but nriwk keeps the caller's value.
void OptimizerLibrary::DOT510(int32_t ndv, int32_t ncon, int32_t /*method*/, int32_t /*nrwk*/, int32_t& size1,
                              int32_t& size2, int32_t& size3, int32_t& nriwk, int32_t& result4, int32_t& result5,
                              std::span<const double> lower, std::span<const double> upper, int64_t limit,
                              int32_t& error) {
    error = 0;
    size1 = size2 = size3 = 0;
    result4 = result5 = 0;
    if (ndv < 1 || ncon < 0) {
        error = 2;
        return;
    }
    const size_t n = static_cast<size_t>(ndv);
    for (size_t i = 0; i < n && i < lower.size() && i < upper.size(); ++i) {
        if (lower[i] > upper[i]) {
            error = 3;
            return;
        }
    }
    const int64_t real = RequiredRealWork(ndv, ncon), integer = RequiredIntegerWork(ndv, ncon);
    // The results are 32-bit, so larger sizes are refused before the casts below. Testing the real
    // size covers the integer one too, which is smaller for the same counts.
    if (real > limit || integer > limit || real > INT32_MAX) {
        error = 1;
        return;
    }
    // With 3 variables and 2 constraints the gradients take 9, so size1 is 66, size2 9 and size3
    // 75, and nriwk is 25.
    const int64_t gradients = static_cast<int64_t>(ndv) * (ncon + 1);
    size1 = static_cast<int32_t>(real - gradients);
    size2 = static_cast<int32_t>(gradients);
    size3 = static_cast<int32_t>(real);
    nriwk = static_cast<int32_t>(integer);
    result4 = ncon;
    result5 = std::min(ncon, ndv + 1);
}

// The former output is closed first, so after a failure to create or open the new file no output
// is written at all.
void OptimizerLibrary::RedirectDOTOut(const std::string& path) {
    // Started afresh as a whole new file (a link at the name is refused, not followed), then written line by line.
    output_.reset();
    if (!platform::rewriteFile(path, [](std::ostream&) { return true; }, platform::LinkAtPath::Refuse)) return;
    output_ = std::make_unique<OutputFile>();
    if (!output_->file.open(path)) output_.reset();
}

// Also ends a run under way. A later call with a nonzero igoto then finds no run and sets it to 0.
void OptimizerLibrary::CloseDOTOut() {
    Abandon();
    output_.reset();
}

// Without an open output the line is dropped. launch and resume call this on the caller's thread,
// so the worker has no part in the file.
void OptimizerLibrary::writeLine(const std::string& line) {
    if (output_) output_->file.write(line + '\n');
}

bool OptimizerLibrary::RunUnderWay() const { return run_ != nullptr; }

// Ends a run from the caller's side and does nothing when there is none. It wakes the worker with
// abandoned set and then waits for its function to return, so a search has to leave its wait and
// finish when it sees that flag.
void OptimizerLibrary::Abandon() {
    if (!run_) return;
    {
        // The flags change under the mutex, so a worker about to wait cannot miss them. The block
        // releases the lock before the join, since the worker needs the mutex to wake from its
        // wait.
        std::lock_guard<std::mutex> lock(run_->exchange.mutex);
        run_->exchange.abandoned = true;
        run_->exchange.callerTurn = false;
    }
    run_->exchange.changed.notify_all();
    if (run_->worker.joinable()) run_->worker.join();
    run_.reset();
}

// The genetic search goes as well, which neither Abandon nor CloseDOTOut touches.
void OptimizerLibrary::Reset() {
    Abandon();
    output_.reset();
    genetic_.reset();
}

// The checks and settings shared by every start that uses a worker. It first abandons a run still
// under way, then either fills settings and returns true or leaves the reason in IPRM(18) and
// igoto at 0. The listed values and discreteAround are left for the caller to set.
bool OptimizerLibrary::prepare(int32_t& igoto, int32_t method, int32_t ndv, int32_t ncon, std::span<double> x,
                               std::span<const double> lower, std::span<const double> upper, std::span<double> rprm,
                               std::span<int32_t> iprm, int64_t nrwk, int64_t nriwk, bool gradientsByCaller,
                               SearchSettings& settings) {
    Abandon();
    igoto = 0;
    // A fresh report even when the start is refused: no discrete stage, no error, and -1 for an
    // iteration that has not begun.
    setIprm(iprm, 17, 0);
    setIprm(iprm, 18, 0);
    setIprm(iprm, 19, -1);
    const auto n = static_cast<size_t>(std::max(ndv, 0));
    int32_t error = 0;
    // The spans are tested before the loops below index them. The first failing test decides the
    // code: 3 for counts or short spans, 1 for real work, 2 for crossed bounds, 4 for integer
    // work.
    if (ndv < 1 || ncon < 0 || readIprm(iprm, 15) < 0 || x.size() < n || lower.size() < n || upper.size() < n) {
        error = 3;
    } else if (nrwk < RequiredRealWork(ndv, ncon)) {
        error = 1;
    } else {
        for (size_t i = 0; i < n; ++i) {
            if (lower[i] > upper[i]) error = 2;
        }
        if (error == 0 && nriwk < RequiredIntegerWork(ndv, ncon)) error = 4;
    }
    if (error != 0) {
        setIprm(iprm, 18, error);
        return false;
    }

    settings.method = method;
    settings.numDesignVariables = ndv;
    settings.numConstraints = ncon;
    settings.lower.assign(lower.begin(), lower.begin() + static_cast<std::ptrdiff_t>(n));
    settings.upper.assign(upper.begin(), upper.begin() + static_cast<std::ptrdiff_t>(n));
    settings.start.assign(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
    // std::clamp is undefined for crossed bounds, which the loop above has ruled out. A start of
    // 12 between 0.5 and 10 becomes 10.
    for (size_t i = 0; i < n; ++i) settings.start[i] = std::clamp(settings.start[i], settings.lower[i], settings.upper[i]);
    settings.centralDifferences = readIprm(iprm, 1) == -1;
    // A limit of 0 or less means 100 iterations. The tolerances, steps and penalty values go on as
    // given, and as 0 when RPRM is too short.
    settings.maxIterations = readIprm(iprm, 3) > 0 ? readIprm(iprm, 3) : 100;
    settings.violatedTolerance = readRprm(rprm, 2);
    settings.absoluteConvergence = readRprm(rprm, 3);
    settings.relativeConvergence = readRprm(rprm, 4);
    settings.relativeStep = readRprm(rprm, 9);
    settings.absoluteStep = readRprm(rprm, 10);
    settings.penaltyStart = readRprm(rprm, 14);
    settings.penaltyGrowth = readRprm(rprm, 15);
    settings.gradientsByCaller = gradientsByCaller;
    return true;
}

// Starts a continuous run and returns with its first request already in x and igoto. run_ is
// created only after prepare has accepted the input, so a refused start leaves no run behind.
void OptimizerLibrary::start(int32_t& igoto, int32_t method, int32_t iprint, int32_t ndv, int32_t ncon,
                             std::span<double> x, std::span<const double> lower, std::span<const double> upper,
                             std::span<double> rprm, std::span<int32_t> iprm, int64_t nrwk, int64_t nriwk,
                             bool gradientsByCaller, std::vector<std::vector<double>> listed) {
    SearchSettings settings;
    if (!prepare(igoto, method, ndv, ncon, x, lower, upper, rprm, iprm, nrwk, nriwk, gradientsByCaller, settings)) return;
    settings.listed = std::move(listed);
    // Only method 4 has a discrete stage after the continuous one, so the others get 0 whatever
    // IPRM(16) holds.
    settings.discreteAround = method == 4 ? readIprm(iprm, 16) : 0;
    run_ = std::make_unique<Run>();
    run_->iprint = iprint;
    run_->search = std::make_unique<Search>(run_->exchange, std::move(settings));
    // The thread gets a plain pointer because the Run keeps ownership; it stays valid since a Run
    // is released only after its worker is joined.
    Search* search = run_->search.get();
    run_->worker = std::thread([search] { search->run(); });
    launch(igoto, x, iprm,
           "CONTINUOUS OPTIMIZATION, METHOD " + std::to_string(method) + ", " + std::to_string(ndv) +
               " DESIGN VARIABLES, " + std::to_string(ncon) + " CONSTRAINTS");
}

// Waits until the worker has posted its first request and passes it on through resume. No reply is
// awaited yet, so the zero objective and the empty spans are not used.
void OptimizerLibrary::launch(int32_t& igoto, std::span<double> x, std::span<int32_t> iprm, const std::string& title) {
    {
        std::unique_lock<std::mutex> lock(run_->exchange.mutex);
        run_->exchange.changed.wait(lock, [this] { return run_->exchange.callerTurn; });
    }
    // Written before resume, which may find the search already finished, write the closing line
    // and release run_.
    if (run_->iprint > 0) writeLine(title);
    std::span<const double> none;
    resume(igoto, x, 0.0, none, none, iprm);
}

// Hands the caller's evaluation to the worker (unless the run has just started) and takes its next request.
void OptimizerLibrary::resume(int32_t& igoto, std::span<double> x, double objective,
                              std::span<const double> constraints, std::span<const double> wk,
                              std::span<int32_t> iprm) {
    // Only one side works at a time: callerTurn says which, and the mutex guards the exchange
    // between them.
    Exchange& ex = run_->exchange;
    std::unique_lock<std::mutex> lock(ex.mutex);
    if (ex.awaitingReply) {
        const size_t n = ex.design.size(), m = ex.constraintsReply.size();
        // The design is taken back from x, so the search learns where the caller really evaluated.
        // Entries missing from a short x are filled from the design requested, and missing
        // constraints count as 0.
        for (size_t i = 0; i < n; ++i) ex.evaluatedDesign[i] = i < x.size() ? x[i] : ex.design[i];
        ex.objectiveReply = objective;
        for (size_t j = 0; j < m; ++j) ex.constraintsReply[j] = j < constraints.size() ? constraints[j] : 0.0;
        // The order DOT003 writes: n entries for the objective, then n per constraint. With 3
        // variables the second constraint's derivative by x1 is wk[6]. What a short wk does not
        // reach stays 0.
        if (ex.request == Request::Gradient) {
            ex.objectiveGradient.assign(n, 0.0);
            ex.constraintGradients.assign(n * m, 0.0);
            for (size_t i = 0; i < n && i < wk.size(); ++i) ex.objectiveGradient[i] = wk[i];
            for (size_t k = 0; k < n * m && n + k < wk.size(); ++k) ex.constraintGradients[k] = wk[n + k];
        }
        // The design just evaluated, for the printed iteration line.
        if (ex.iteration >= 0 && run_->iprint > 0) {
            // Starts from the first constraint rather than 0, so a design that meets them all
            // shows its negative maximum.
            double worst = m > 0 ? ex.constraintsReply[0] : 0.0;
            for (double g : ex.constraintsReply) worst = std::max(worst, g);
            char line[160];
            std::snprintf(line, sizeof line, "ITER %6d   OBJ = %.8E   MAX G = %.6E", ex.iteration, objective, worst);
            std::string text = line;
            if (run_->iprint >= 3) {
                for (size_t i = 0; i < n; ++i) {
                    std::snprintf(line, sizeof line, " X(%zu) = %.8E", i + 1, ex.evaluatedDesign[i]);
                    text += line;
                }
            }
            // The file is written without holding the mutex. callerTurn is still true at this
            // point, so the turn stays here meanwhile.
            lock.unlock();
            writeLine(text);
            lock.lock();
        }
        // The reply is complete before the turn changes. The wait releases the mutex for the
        // worker, and its condition lets the caller go on only when the turn has come back, not at
        // a stray wake-up.
        ex.awaitingReply = false;
        ex.callerTurn = false;
        ex.changed.notify_all();
        ex.changed.wait(lock, [&ex] { return ex.callerTurn; });
    }
    for (size_t i = 0; i < ex.design.size() && i < x.size(); ++i) x[i] = ex.design[i];
    setIprm(iprm, 17, ex.discreteStage);
    setIprm(iprm, 18, 0);
    setIprm(iprm, 19, ex.iteration);
    // Copied into the library because DOC reads these figures after this call, when a finished run
    // no longer exists.
    progress_.bestListed = ex.bestListed;
    progress_.nodesSolved = ex.nodesSolved;
    progress_.nodesWaiting = ex.nodesWaiting;
    progress_.listedEvaluations = ex.listedEvaluations;
    progress_.nodeStore = ex.nodeStore;
    if (ex.request == Request::Finished) {
        igoto = 0;
        setIprm(iprm, 18, ex.error);
        // The worker may need the mutex on its way out, so it is released before the join. It also
        // must not be held when run_ goes, because the mutex is part of the Run.
        lock.unlock();
        if (run_->iprint > 0) {
            char line[120];
            std::snprintf(line, sizeof line, "OPTIMIZATION COMPLETE: %d ITERATIONS, %d EVALUATIONS",
                          std::max(ex.iteration, 0), ex.evaluations);
            writeLine(line);
        }
        run_->worker.join();
        // ex refers into the Run and is invalid from here on, hence the return straight after.
        run_.reset();
        return;
    }
    // A code of 2 asks for gradients, 1 for the objective and constraints. awaitingReply makes the
    // next call's values count as the answer.
    igoto = ex.request == Request::Gradient ? 2 : 1;
    ex.awaitingReply = true;
}

void OptimizerLibrary::OPTIM(int32_t& igoto, std::span<const int32_t> control, std::span<double> x,
                             std::span<const double> lower, std::span<const double> upper,
                             std::span<const double> constraints, std::span<double> rprm, std::span<int32_t> iprm,
                             std::span<double> wk, std::span<int32_t> iwk, double objective) {
    // Entries of control used here are the variables, constraints and method in 0 to 2, the real
    // and integer work sizes in 4 and 5 and the print level in 6. Missing ones read as 0.
    auto at = [&control](size_t k) { return control.size() > k ? control[k] : 0; };
    if (igoto == 0 || !run_) {
        // Continuing without a run, for example after CloseDOTOut, returns 0 so that a caller's
        // loop ends instead of asking for ever.
        if (igoto != 0) {
            igoto = 0;
            return;
        }
        // The stated work size is cut to what the span really holds, so an overstated one is
        // refused by prepare.
        const int64_t nrwk = std::min<int64_t>(at(4), static_cast<int64_t>(wk.size()));
        const int64_t nriwk = std::min<int64_t>(at(5), static_cast<int64_t>(iwk.size()));
        start(igoto, at(2), at(6), at(0), at(1), x, lower, upper, rprm, iprm, nrwk, nriwk, false);
        return;
    }
    resume(igoto, x, objective, constraints, {}, iprm);
}

// The same start and continue steps as OPTIM, with the arguments passed singly. Method 4 also
// takes listed values and has the caller supply gradients, so wk is handed to resume.
// discreteCounts is read as IDISCR, that is as positions and not as counts.
void OptimizerLibrary::ALLDOTC(int32_t& igoto, int32_t method, int32_t iprint, int32_t ndv, int32_t ncon,
                               std::span<double> x, std::span<const double> lower, std::span<const double> upper,
                               double objective, int32_t /*minMax*/, std::span<const double> constraints,
                               std::span<double> rprm, std::span<int32_t> iprm, std::span<double> wk, int32_t nrwk,
                               std::span<int32_t> iwk, int32_t nriwk, std::span<const double> discreteValues,
                               std::span<const int32_t> discreteCounts) {
    if (igoto == 0 || !run_) {
        if (igoto != 0) {
            igoto = 0;
            return;
        }
        const int64_t realWork = std::min<int64_t>(nrwk, static_cast<int64_t>(wk.size()));
        const int64_t integerWork = std::min<int64_t>(nriwk, static_cast<int64_t>(iwk.size()));
        std::vector<std::vector<double>> listed;
        // The lists are checked before prepare runs, so the report entries are set here by hand.
        // Code 2 is shared with crossed bounds.
        if (method == 4 && !listedValues(ndv, discreteCounts, discreteValues, listed)) {
            setIprm(iprm, 17, 0);
            setIprm(iprm, 18, 2);
            setIprm(iprm, 19, -1);
            return;
        }
        start(igoto, method, iprint, ndv, ncon, x, lower, upper, rprm, iprm, realWork, integerWork, method == 4,
              std::move(listed));
        return;
    }
    resume(igoto, x, objective, constraints, wk, iprm);
}

// Builds forward-difference gradients one variable per call. The caller starts with flag 0 and the
// values at the base design, then evaluates the stepped x after each return with flag 1 and calls
// again. n variables take n evaluations and n + 1 calls, and state must be kept unchanged between
// them.
void OptimizerLibrary::DOT003(int32_t& flag, double objective, int32_t ndv, std::span<double> x,
                              std::span<const double> lower, std::span<const double> upper, int32_t /*iprm20*/,
                              std::span<int32_t> /*iwk*/, std::span<const double> constraints,
                              std::span<const double> baseConstraints, double relativeStep, double absoluteStep,
                              std::span<double> objectiveGradient, std::span<double> constraintGradients,
                              GradientState& state, std::span<int32_t> /*iprm*/, std::span<double> /*rprm*/) {
    const auto n = static_cast<size_t>(std::max(ndv, 0));
    if (n == 0 || x.size() < n) {
        flag = 0;
        return;
    }
    const size_t m = std::min(constraints.size(), baseConstraints.size());
    if (flag == 0) {
        state.baseObjective = objective;
        state.component = 0;
    } else {
        // component is the one-based number of the variable stepped by the previous call, so its
        // column is one less. The caller's values now belong to that stepped design.
        const auto k = static_cast<size_t>(state.component - 1);
        const double step = state.step;
        if (k < objectiveGradient.size()) objectiveGradient[k] = (objective - state.baseObjective) / step;
        for (size_t j = 0; j < m; ++j) {
            // One row of n per constraint. With 3 variables, constraint 2 and variable 1 go to
            // entry 3.
            const size_t at = j * n + k;
            if (at < constraintGradients.size()) constraintGradients[at] = (constraints[j] - baseConstraints[j]) / step;
        }
        // Restored from the saved value; subtracting the step again could leave a rounding error
        // in x.
        x[k] = state.savedValue;
    }
    if (static_cast<size_t>(state.component) >= n) {
        flag = 0;
        state.component = 0;
        return;
    }
    const auto k = static_cast<size_t>(state.component);
    state.component += 1;
    state.savedValue = x[k];
    // A variable without a bound entry is treated as practically unbounded.
    const double lo = k < lower.size() ? lower[k] : -1e300, hi = k < upper.size() ? upper[k] : 1e300;
    state.step = ForwardStep(x[k], lo, hi, relativeStep, absoluteStep);
    x[k] += state.step;
    flag = 1;
}

// Starts or continues branch and bound with igoto as in OPTIM, then copies the search's figures
// and waiting nodes to the caller. Both a start and a continuation reach that copying, but refused
// input returns before it and leaves state, XBND and XBST untouched.
void OptimizerLibrary::DOC(int32_t& igoto, int32_t iprint, std::span<double> x, std::span<const double> continuousX,
                           std::span<const double> lower, std::span<const double> upper, int32_t ndv, int32_t ncon,
                           double continuousObjective, std::span<const double> continuousConstraints,
                           std::span<const int32_t> idiscr, std::span<const double> discrt, std::span<double> xbnd,
                           int32_t nrxbnd, int32_t ncxbnd, std::span<double> xbst, std::span<const double> constraints,
                           std::span<double> rprm, std::span<int32_t> iprm, double objective, int32_t method,
                           DiscreteState& state) {
    if (igoto != 0 && run_) {
        resume(igoto, x, objective, constraints, {}, iprm);
    } else if (igoto != 0) {
        igoto = 0;
        return;
    } else {
        // Clears the figures of a former run, which would otherwise show up in state.
        progress_ = {};
        SearchSettings settings;
        const int64_t work = RequiredRealWork(ndv, ncon), integer = RequiredIntegerWork(ndv, ncon);
        // Other methods fall back to 3; method 4 would need gradients from the caller, which DOC
        // does not ask for. The work sizes passed are just those required, so prepare's size
        // errors cannot occur and error 1 from here concerns the node store.
        if (!prepare(igoto, method >= 1 && method <= 3 ? method : 3, ndv, ncon, x, lower, upper, rprm, iprm, work,
                     integer, false, settings))
            return;
        const auto n = static_cast<size_t>(ndv), m = static_cast<size_t>(ncon);
        std::vector<std::vector<double>> listed;
        int32_t error = 0;
        // A missing IDISCR is an error here, though listedValues alone would take it as all
        // continuous. The row test in the last branch also keeps nrxbnd above zero for the
        // division that sets the capacity.
        if (!listedValues(ndv, idiscr, discrt, listed) || idiscr.size() < 2 * n) error = 2;
        else if (continuousX.size() < n || continuousConstraints.size() < m) error = 3;
        else if (nrxbnd < ndv + 1 || ncxbnd < 1 || xbnd.size() < static_cast<size_t>(nrxbnd))
            error = 1;
        if (error != 0) {
            setIprm(iprm, 18, error);
            return;
        }
        settings.listed = std::move(listed);
        run_ = std::make_unique<Run>();
        run_->iprint = iprint;
        BranchAndBoundSettings& bb = run_->branchAndBound;
        bb.search = std::move(settings);
        bb.continuousDesign.assign(continuousX.begin(), continuousX.begin() + static_cast<std::ptrdiff_t>(n));
        bb.continuousObjective = continuousObjective;
        bb.continuousConstraints.assign(continuousConstraints.begin(), continuousConstraints.begin() + static_cast<std::ptrdiff_t>(m));
        // NCXBND is rounded from the store's size: the columns that fit are the capacity.
        bb.nodeCapacity = static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(ncxbnd), xbnd.size() / static_cast<size_t>(nrxbnd)));
        // The thread refers to members of run_, not to locals, because this call returns while the
        // worker is still running. The settings are moved out on that thread, so bb must not be
        // read after this point.
        Exchange* exchange = &run_->exchange;
        run_->worker = std::thread([exchange, &bb] { RunBranchAndBound(*exchange, std::move(bb)); });
        launch(igoto, x, iprm, "DISCRETE OPTIMIZATION, " + std::to_string(ndv) + " DESIGN VARIABLES, " + std::to_string(ncon) + " CONSTRAINTS");
    }
    // The caller's copy of the search's state and of its waiting nodes.
    state.FBST = progress_.bestListed;
    state.NOPT = progress_.bestListed != 0.0 ? 1 : 0;
    state.NODES1 = progress_.nodesSolved;
    state.NODEST = progress_.nodesWaiting;
    state.icount1 = progress_.listedEvaluations;
    // The objective passed in belongs to the design evaluated before this call, not to the new one
    // now in x.
    state.FBST1 = objective;
    const auto rows = static_cast<size_t>(std::max(nrxbnd, 0));
    // Copies as much as both sides hold; entries of XBND beyond the stored nodes keep their old
    // contents.
    for (size_t k = 0; k < progress_.nodeStore.size() && k < xbnd.size() && rows > 0; ++k) xbnd[k] = progress_.nodeStore[k];
    // Only a finished run has its best design in x, and an XBST too short for the whole design is
    // left alone.
    if (xbst.size() >= x.size() && igoto == 0) std::copy(x.begin(), x.end(), xbst.begin());
}

// One generation per call on the caller's own thread, with no Run and no worker, so it can go on
// beside a continuous search. igoto 1 asks for all members to be evaluated, 2 says the search has
// ended, and 0 that none is under way.
void OptimizerLibrary::vdocga(int32_t& igoto, int32_t ndv, int32_t ncon, std::span<int32_t> iprm, std::span<double> rprm,
                              std::span<const int32_t> counts, std::span<double> objectives,
                              std::span<double> constraints, std::span<int32_t> designs) {
    setIprm(iprm, 18, 0);
    if (igoto == 0) {
        const int32_t population = readIprm(iprm, 1);
        // A generation count of 0 or less means 100, while the population has no default and must
        // be at least 1.
        const int32_t generations = readIprm(iprm, 2) > 0 ? readIprm(iprm, 2) : 100;
        const auto n = static_cast<size_t>(std::max(ndv, 0)), m = static_cast<size_t>(std::max(ncon, 0));
        const auto p = static_cast<size_t>(std::max(population, 0));
        if (ndv < 1 || ncon < 0 || population < 1 || counts.size() < n || objectives.size() < p ||
            constraints.size() < p * m || designs.size() < p * n) {
            setIprm(iprm, 18, 3);
            // A refused start also ends an earlier search, so a later call with igoto 1 cannot
            // continue it by mistake.
            if (genetic_) genetic_->stop();
            return;
        }
        if (!genetic_) genetic_ = std::make_unique<GeneticSearch>();
        genetic_->start(ndv, ncon, population, generations, static_cast<uint32_t>(readIprm(iprm, 3)), counts);
        // Puts the first generation into the caller's arrays; its results are taken in by the next
        // call.
        genetic_->write(objectives, constraints, designs);
        igoto = 1;
        return;
    }
    if (!genetic_ || !genetic_->active()) {
        igoto = 0;
        return;
    }
    // The rates and factors are read anew at each call, so they can change between generations.
    // Their order differs from RPRM's: entries 3, 4, 2, 5, 6.
    const bool more = genetic_->next(readRprm(rprm, 3), readRprm(rprm, 4), readRprm(rprm, 2), readRprm(rprm, 5),
                                     readRprm(rprm, 6), objectives, constraints, designs);
    igoto = more ? 1 : 2;
}

}  // namespace platform::optim
