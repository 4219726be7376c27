// The searches of the optimization library: NLopt's gradient and derivative-free methods and our penalty loop.
#include "platform/optim/OptimizerSearch.h"

#include <nlopt.h>

#include <algorithm>
#include <cmath>

namespace platform::optim {

namespace {

// Large but finite, this stands in for an objective value when a stopped search has none to give.
constexpr double kFailedValue = 1e300;

// Owns an NLopt object for one search and tells the search which one to stop.
class NloptHandle {
public:
    // The handle publishes the new object in the search's own pointer, so valueAt can stop it from
    // inside a callback. nlopt_create may return null, so users test get() first. The referenced
    // pointer must outlive the handle.
    NloptHandle(nlopt_algorithm algorithm, unsigned n, void*& current) : opt_(nlopt_create(algorithm, n)), current_(current) {
        current_ = opt_;
    }
    ~NloptHandle() {
        // The shared pointer is cleared before the object is destroyed, so a later valueAt finds
        // null and does not stop an object that is gone.
        current_ = nullptr;
        if (opt_) nlopt_destroy(opt_);
    }
    NloptHandle(const NloptHandle&) = delete;
    NloptHandle& operator=(const NloptHandle&) = delete;
    nlopt_opt get() const { return opt_; }

private:
    nlopt_opt opt_;
    void*& current_;
};

// Data for penaltyCallback. The pointers refer to objects owned by runPenalty, which changes the
// multipliers and the factor between cycles; the callback sees the new values because it reads
// them at each call. Here opt points at the search's pointer, not at one NLopt object, since each
// cycle creates another.
struct PenaltyTerms {
    Search* search = nullptr;
    std::vector<double>* multipliers = nullptr;
    double factor = 0.0;
    double scale = 1.0;
    void** opt = nullptr;
};

}  // namespace

// Gives a signed difference step. With x = 5, bounds -5 and 5 and a relative step of 0.001, h is
// 0.005; 5.005 would pass the upper bound, so the result is -0.005. The absolute step is the floor
// that keeps h above zero at x = 0.
double ForwardStep(double x, double lower, double upper, double relativeStep, double absoluteStep) {
    if (relativeStep <= 0.0) relativeStep = 0.001;
    if (absoluteStep <= 0.0) absoluteStep = 0.0001;
    const double h = std::max(relativeStep * std::fabs(x), absoluteStep);
    if (x + h > upper && x - h >= lower) return -h;
    return h;
}

Search::Search(Exchange& exchange, SearchSettings settings) : ex_(exchange), settings_(std::move(settings)) {
    // The sizes are read from settings_, since the parameter has been moved from by now. In a
    // reduced search n_ counts only the free variables, and start, lower and upper are indexed by
    // those.
    n_ = settings_.reduced ? settings_.freeIndex.size() : static_cast<size_t>(settings_.numDesignVariables);
    m_ = static_cast<size_t>(settings_.numConstraints);
}

// Turns the search's variables into the caller's full design. With a full design of {7, 8, 9},
// free indices {0, 2} and x = {1, 2} the result is {1, 8, 2}.
std::vector<double> Search::expand(const std::vector<double>& x) const {
    if (!settings_.reduced) return x;
    std::vector<double> full = settings_.fullDesign;
    for (size_t k = 0; k < settings_.freeIndex.size() && k < x.size(); ++k) full[settings_.freeIndex[k]] = x[k];
    return full;
}

bool Search::feasible(const Point& p) const { return worstViolation(p) <= std::max(settings_.violatedTolerance, 1e-6); }

double Search::worstViolation(const Point& p) const {
    // Starting from zero means that met constraints, which are negative, count as no violation,
    // and so does a problem without constraints.
    double worst = 0.0;
    for (double g : p.constraints) worst = std::max(worst, g);
    return worst;
}

// Two designs within the tolerance are ranked by objective, a design within it beats one outside,
// and two outside are ranked by violation. So f = 5 without violation beats f = 1 with a violation
// of 0.01. The comparisons are strict, so remember keeps the earlier of two equal designs.
bool Search::better(const Point& a, const Point& b) const {
    const double tolerance = std::max(settings_.violatedTolerance, 1e-6);
    const double va = worstViolation(a), vb = worstViolation(b);
    const bool fa = va <= tolerance, fb = vb <= tolerance;
    if (fa && fb) return a.objective < b.objective;
    if (fa != fb) return fa;
    return va < vb;
}

void Search::remember(const Point& p) {
    if (!hasBest_ || better(p, best_)) {
        best_ = p;
        hasBest_ = true;
    }
}

// Passes one design to the caller and sleeps until the reply is in. Both sides share ex_ under its
// mutex, and callerTurn says whose move it is. False means the run was abandoned; the caller of
// this method must then unwind without asking for more.
bool Search::handOver(Request request, const std::vector<double>& x, bool iterationDesign, Point& result) {
    std::unique_lock<std::mutex> lock(ex_.mutex);
    if (ex_.abandoned) {
        stopped_ = true;
        return false;
    }
    ex_.request = request;
    ex_.design = expand(x);
    // Only iteration designs carry a number; -1 marks the others, such as difference steps.
    ex_.iteration = iterationDesign ? iterations_ : -1;
    // The reply arrays get their sizes here, before the caller is woken. evaluatedDesign has the
    // length of the full design even in a reduced search.
    ex_.evaluatedDesign.assign(ex_.design.size(), 0.0);
    ex_.constraintsReply.assign(m_, 0.0);
    ex_.callerTurn = true;
    ex_.changed.notify_all();
    // Waiting releases the mutex, which lets the caller read the request and write its reply. The
    // condition also covers spurious wake-ups, and abandonment must end the wait because no reply
    // will follow then.
    ex_.changed.wait(lock, [this] { return !ex_.callerTurn || ex_.abandoned; });
    if (ex_.abandoned) {
        stopped_ = true;
        return false;
    }
    ++ex_.evaluations;
    // result keeps the design as requested, so the cache still matches what NLopt asks for, while
    // the remembered point below takes the caller's design. If 2.5 was asked for and 2.4
    // evaluated, the cache holds 2.5 and best_ may hold 2.4.
    result.x = x;
    result.objective = ex_.objectiveReply;
    result.constraints = ex_.constraintsReply;
    if (request == Request::Gradient) {
        result.hasGradient = true;
        result.objectiveGradient = ex_.objectiveGradient;
        result.constraintGradients = ex_.constraintGradients;
    }
    // The design as the caller evaluated it is the one remembered: a design it changed is taken as given.
    Point evaluated = result;
    if (settings_.reduced) {
        evaluated.x.assign(n_, 0.0);
        for (size_t k = 0; k < n_; ++k) evaluated.x[k] = ex_.evaluatedDesign[settings_.freeIndex[k]];
    } else {
        evaluated.x = ex_.evaluatedDesign;
    }
    lastEvaluated_ = evaluated.x;
    lock.unlock();
    remember(evaluated);
    return true;
}

bool Search::evaluate(const std::vector<double>& x, bool iterationDesign, Point& result) {
    return handOver(Request::Evaluate, x, iterationDesign, result);
}

void Search::countIteration() { ++iterations_; }

const Search::Point* Search::valueAt(const double* xs, bool withGradient) {
    const Point* p = measure(xs, withGradient);
    // A stopped search (iteration limit, abandoned run) makes NLopt return at once.
    if (p == nullptr && opt_) nlopt_force_stop(static_cast<nlopt_opt>(opt_));
    return p;
}

// Returns the values at xs, and slopes if wanted, from the cache or by asking the caller. The
// pointer leads into cache_, so the next measurement at another design overwrites what it shows.
// Null means the search is stopped.
const Search::Point* Search::measure(const double* xs, bool withGradient) {
    if (stopped_) return nullptr;
    std::vector<double> x(xs, xs + n_);
    // NLopt asks for the objective and the constraints at the same design in separate callbacks;
    // the cache lets one evaluation serve both. An entry without slopes answers only requests for
    // values.
    if (cacheValid_ && cache_.x == x && (!withGradient || cache_.hasGradient)) return &cache_;
    const bool derivativeFree = settings_.method == 2;
    const bool iterationDesign = withGradient || derivativeFree;
    // An iteration is a request for slopes, or for COBYLA a new design. The penalty method is
    // exempt, as its own cycle count and its evaluation limit per cycle bound it.
    if (iterationDesign && settings_.method != 4 && iterations_ >= settings_.maxIterations) {
        stopped_ = true;
        return nullptr;
    }
    if (iterationDesign) countIteration();

    Point point;
    // Values known from an earlier request without slopes are reused, so only the slopes remain to
    // be obtained.
    if (cacheValid_ && cache_.x == x) {
        point = cache_;
    } else if (!evaluate(x, iterationDesign, point)) {
        return nullptr;
    }
    if (withGradient) {
        if (settings_.gradientsByCaller) {
            Point withSlopes;
            if (!handOver(Request::Gradient, x, false, withSlopes)) return nullptr;
            point = withSlopes;
        } else {
            point.objectiveGradient.assign(n_, 0.0);
            point.constraintGradients.assign(n_ * m_, 0.0);
            for (size_t i = 0; i < n_; ++i) {
                const double lo = settings_.lower[i], hi = settings_.upper[i];
                double h = ForwardStep(x[i], lo, hi, settings_.relativeStep, settings_.absoluteStep);
                // Central differences need room on both sides. Otherwise this variable alone falls
                // back to a one-sided step, whose sign ForwardStep has chosen.
                const bool central = settings_.centralDifferences && x[i] + std::fabs(h) <= hi && x[i] - std::fabs(h) >= lo;
                Point plus, minus;
                std::vector<double> xp = x;
                if (central) {
                    h = std::fabs(h);
                    xp[i] = x[i] + h;
                    if (!evaluate(xp, false, plus)) return nullptr;
                    xp[i] = x[i] - h;
                    if (!evaluate(xp, false, minus)) return nullptr;
                } else {
                    xp[i] = x[i] + h;
                    if (!evaluate(xp, false, plus)) return nullptr;
                    minus = point;
                }
                // The span keeps the sign of h, so a backward step also gives the right slope. For
                // f = x * x at 1 with h = -0.001: (0.998001 - 1) / -0.001 = 1.999.
                const double span = central ? 2.0 * h : h;
                point.objectiveGradient[i] = (plus.objective - minus.objective) / span;
                for (size_t j = 0; j < m_; ++j) {
                    // Slopes are stored constraint by constraint, n_ entries each, which is the
                    // layout NLopt expects; constraintCallback can therefore copy them straight
                    // through.
                    point.constraintGradients[j * n_ + i] = (plus.constraints[j] - minus.constraints[j]) / span;
                }
            }
            point.hasGradient = true;
        }
    }
    point.x = x;
    // The cache is replaced only once the point is complete. The early returns above leave the
    // previous entry as it was.
    cache_ = point;
    cacheValid_ = true;
    return &cache_;
}

namespace {

double objectiveCallback(unsigned n, const double* x, double* grad, void* data) {
    auto* search = static_cast<Search*>(data);
    const Search::Point* p = search->valueAt(x, grad != nullptr);
    if (p == nullptr) return kFailedValue;
    if (grad) std::copy(p->objectiveGradient.begin(), p->objectiveGradient.begin() + n, grad);
    return p->objective;
}

void constraintCallback(unsigned m, double* result, unsigned n, const double* x, double* grad, void* data) {
    auto* search = static_cast<Search*>(data);
    const Search::Point* p = search->valueAt(x, grad != nullptr);
    if (p == nullptr) {
        // The outputs are filled even for a stopped search, because NLopt may still read them
        // before it acts on the stop.
        std::fill(result, result + m, 0.0);
        if (grad) std::fill(grad, grad + static_cast<size_t>(m) * n, 0.0);
        return;
    }
    std::copy(p->constraints.begin(), p->constraints.end(), result);
    if (grad) std::copy(p->constraintGradients.begin(), p->constraintGradients.end(), grad);
}

// f + scale * sum((max(0, lambda + 2 r g))^2 - lambda^2) / (4 r): the augmented penalty of the method of
// multipliers, whose minimum moves onto the constraints as the multipliers settle.
double penaltyCallback(unsigned n, const double* x, double* grad, void* data) {
    auto* terms = static_cast<PenaltyTerms*>(data);
    const Search::Point* p = terms->search->valueAt(x, grad != nullptr);
    if (p == nullptr) {
        if (*terms->opt) nlopt_force_stop(static_cast<nlopt_opt>(*terms->opt));
        if (grad) std::fill(grad, grad + n, 0.0);
        return kFailedValue;
    }
    double value = p->objective;
    if (grad) std::copy(p->objectiveGradient.begin(), p->objectiveGradient.begin() + n, grad);
    const double r = terms->factor;
    for (size_t j = 0; j < p->constraints.size(); ++j) {
        const double lambda = (*terms->multipliers)[j];
        const double shifted = std::max(0.0, lambda + 2.0 * r * p->constraints[j]);
        value += terms->scale * (shifted * shifted - lambda * lambda) / (4.0 * r);
        if (grad && shifted > 0.0) {
            // Differentiating shifted^2 / (4 r) gives shifted times the constraint slope, since
            // the inner derivative 2 r cancels. Where shifted is zero the term is constant and
            // adds no slope.
            for (size_t i = 0; i < n; ++i) grad[i] += terms->scale * shifted * p->constraintGradients[j * n + i];
        }
    }
    return value;
}

}  // namespace

namespace {

// A bound of 1e29 or beyond in size is no bound: NLopt takes it as infinite rather than as a range to scale by.
void setBounds(nlopt_opt opt, const SearchSettings& s) {
    std::vector<double> lower = s.lower, upper = s.upper;
    // A lower bound of -1e30 becomes minus infinity, while -10 stays. Only this copy changes; the
    // difference steps in measure go on using the finite numbers.
    for (double& b : lower)
        if (b <= -1e29) b = -HUGE_VAL;
    for (double& b : upper)
        if (b >= 1e29) b = HUGE_VAL;
    nlopt_set_lower_bounds(opt, lower.data());
    nlopt_set_upper_bounds(opt, upper.data());
}

}  // namespace

void Search::runNlopt(int algorithm) {
    NloptHandle handle(static_cast<nlopt_algorithm>(algorithm), static_cast<unsigned>(n_), opt_);
    nlopt_opt opt = handle.get();
    if (!opt) return;
    setBounds(opt, settings_);
    nlopt_set_min_objective(opt, objectiveCallback, this);
    std::vector<double> tolerances(m_, 0.0);
    if (m_ > 0) nlopt_add_inequality_mconstraint(opt, static_cast<unsigned>(m_), constraintCallback, this, tolerances.data());
    if (settings_.absoluteConvergence > 0.0) nlopt_set_ftol_abs(opt, settings_.absoluteConvergence);
    if (settings_.relativeConvergence > 0.0) nlopt_set_ftol_rel(opt, settings_.relativeConvergence);
    nlopt_set_xtol_rel(opt, 1e-10);
    const int perIteration = settings_.method == 2 ? 1 : static_cast<int>(2 * n_ + 4);
    // This limits NLopt's own count of evaluations, which leaves out the difference designs made
    // inside measure. With 4 variables, 300 iterations and SLSQP it is 300 * 12 + 4 + 10 = 3614.
    nlopt_set_maxeval(opt, settings_.maxIterations * perIteration + static_cast<int>(n_) + 10);
    std::vector<double> x = settings_.start;
    double f = 0.0;
    // The return code, x and f are not used: remember has already collected the best design in
    // best_ as the replies came in.
    nlopt_optimize(opt, x.data(), &f);
}

// Minimizes the penalized objective without constraints in repeated L-BFGS runs, each starting
// from the x of the last one, and updates multipliers and penalty factor in between. Listed values
// are handled afterwards, from the continuous optimum.
void Search::runPenalty() {
    std::vector<double> x = settings_.start;
    const Point* first = valueAt(x.data(), false);
    if (first == nullptr) return;
    std::vector<double> multipliers(m_, 0.0);
    PenaltyTerms terms;
    terms.search = this;
    terms.multipliers = &multipliers;
    terms.factor = settings_.penaltyStart > 0.0 ? settings_.penaltyStart : 0.01;
    // The scale brings the penalty to the size of the objective; a first value of -19 gives 19,
    // and small values give 1. It is read before the loop because first points into the cache,
    // which later evaluations overwrite.
    terms.scale = std::max(1.0, std::fabs(first->objective));
    terms.opt = &opt_;
    const double growth = settings_.penaltyGrowth > 1.0 ? settings_.penaltyGrowth : 5.0;
    const double tolerance = std::max(settings_.violatedTolerance, 1e-6);
    double previous = first->objective;
    const int cycles = std::max(1, std::min(settings_.maxIterations, 60));
    for (int cycle = 0; cycle < cycles && !stopped_; ++cycle) {
        {
            // The inner block ends the handle's life before the design is measured again, and each
            // cycle gets a fresh object because the function it minimizes has changed.
            NloptHandle handle(NLOPT_LD_LBFGS, static_cast<unsigned>(n_), opt_);
            nlopt_opt opt = handle.get();
            if (!opt) return;
            setBounds(opt, settings_);
            nlopt_set_min_objective(opt, penaltyCallback, &terms);
            nlopt_set_ftol_rel(opt, 1e-12);
            nlopt_set_xtol_rel(opt, 1e-10);
            nlopt_set_maxeval(opt, 100);
            double f = 0.0;
            nlopt_optimize(opt, x.data(), &f);
        }
        if (stopped_) return;
        const Point* p = valueAt(x.data(), false);
        if (p == nullptr) return;
        double worst = 0.0;
        for (size_t j = 0; j < m_; ++j) {
            // A violated constraint raises its multiplier, and one with enough room drops it to
            // zero. With a multiplier of 0, a factor of 0.01 and g = 0.5 the new value is 0.01.
            // This must use the factor of the cycle just finished, so the factor grows only
            // afterwards.
            multipliers[j] = std::max(0.0, multipliers[j] + 2.0 * terms.factor * p->constraints[j]);
            worst = std::max(worst, p->constraints[j]);
        }
        const double change = std::fabs(p->objective - previous);
        previous = p->objective;
        const double settled = std::max({settings_.absoluteConvergence, settings_.relativeConvergence * std::fabs(p->objective), 1e-12});
        // Without constraints one cycle is enough, as there is nothing to penalize. Otherwise the
        // first cycle cannot end the loop, because its change is measured against the start
        // design.
        if (m_ == 0 || (cycle > 0 && worst <= tolerance && change <= settled)) break;
        terms.factor = std::min(terms.factor * growth, 1e12);
    }
    if (stopped_ || settings_.discreteAround < 1) return;
    if (std::none_of(settings_.listed.begin(), settings_.listed.end(), [](const auto& l) { return !l.empty(); })) return;
    runPenaltyDiscreteStage(terms.factor, terms.scale);
}

// From the continuous optimum: it is handed back first (marked as the move to listed values), then each listed
// variable in turn tries the listed values within discreteAround positions of its continuous value, keeping a
// change that lowers the exact penalty function, until a full pass changes nothing. Continuous variables keep
// their optimum. The search ends on the best listed design by that function, evaluated last.
bool Search::runPenaltyDiscreteStage(double factor, double scale) {
    if (!hasBest_) return false;
    // A copy is needed, since the evaluations that follow may replace best_.
    const Point optimum = best_;
    {
        std::lock_guard<std::mutex> lock(ex_.mutex);
        ex_.discreteStage = 1;
    }
    Point continuous;
    countIteration();
    if (!evaluate(optimum.x, true, continuous)) return false;
    const double tolerance = std::max(settings_.violatedTolerance, 1e-6);
    // The weight is at least 1e6 times the scale, so an excess over the tolerance outweighs
    // ordinary gains in the objective.
    const double weight = scale * std::max(factor, 1.0) * 1e6;
    auto penalty = [&](const Point& p) {
        double sum = 0.0;
        for (double g : p.constraints) sum += std::max(0.0, g - tolerance);
        return p.objective + weight * sum;
    };
    const size_t around = static_cast<size_t>(settings_.discreteAround);
    std::vector<std::vector<double>> window(n_);
    std::vector<double> x = optimum.x;
    for (size_t i = 0; i < n_ && i < settings_.listed.size(); ++i) {
        const std::vector<double>& list = settings_.listed[i];
        if (list.empty()) continue;
        // The list must be in ascending order for this search. With {1, 2, 3, 4, 5}, x = 2.6 and
        // one position around, above is 2 and the window is {2, 3}; the start value becomes 3.
        // Beyond the end, at x = 9, the window is {5}.
        const size_t above = static_cast<size_t>(std::lower_bound(list.begin(), list.end(), x[i]) - list.begin());
        const size_t from = above >= around ? above - around : 0;
        const size_t to = std::min(list.size(), above + around);
        for (size_t k = from; k < std::max(to, from + 1) && k < list.size(); ++k) window[i].push_back(list[k]);
        // Start from the nearest listed value.
        double nearest = window[i].front();
        for (double v : window[i])
            if (std::fabs(v - x[i]) < std::fabs(nearest - x[i])) nearest = v;
        x[i] = nearest;
    }
    // Designs already evaluated are answered from this list, so later passes do not ask the caller
    // for them again.
    std::vector<std::pair<std::vector<double>, Point>> seen;
    auto valueOf = [&](const std::vector<double>& design, Point& out) {
        for (const auto& [d, p] : seen) {
            if (d == design) {
                out = p;
                return true;
            }
        }
        countIteration();
        if (!evaluate(design, true, out)) return false;
        seen.emplace_back(design, out);
        return true;
    };
    Point current;
    if (!valueOf(x, current)) return false;
    // An accepted change takes effect at once, so the following trials build on it. The loop ends
    // because each acceptance strictly lowers the penalty and the windows allow a finite number of
    // designs.
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < n_; ++i) {
            for (double v : window[i]) {
                if (v == x[i]) continue;
                std::vector<double> trial = x;
                trial[i] = v;
                Point p;
                if (!valueOf(trial, p)) return false;
                if (penalty(p) < penalty(current)) {
                    x = trial;
                    current = p;
                    changed = true;
                }
            }
        }
    }
    // The end below hands back the best design remembered, which must be this listed one.
    best_ = current;
    best_.x = x;
    if (lastEvaluated_ != x) {
        Point again;
        countIteration();
        if (!evaluate(x, true, again)) return false;
    }
    return true;
}

// Announces the end and returns without waiting, as no reply follows. The design must already be
// in full length, which is why run expands it first.
void HandOverEnd(Exchange& ex, const std::vector<double>& design, int32_t iteration) {
    std::lock_guard<std::mutex> lock(ex.mutex);
    if (ex.abandoned) return;
    ex.request = Request::Finished;
    ex.design = design;
    ex.iteration = iteration;
    ex.callerTurn = true;
    ex.changed.notify_all();
}

void Search::run() {
    switch (settings_.method) {
        case 2: runNlopt(NLOPT_LN_COBYLA); break;
        case 3: runNlopt(NLOPT_LD_SLSQP); break;
        case 4: runPenalty(); break;
        // An unknown method number runs MMA, the same as method 1.
        default: runNlopt(NLOPT_LD_MMA); break;
    }
    // Without the closing hand-over the outcome stays in best_ and lastEvaluated_, and the caller
    // is not told Finished from here.
    if (!settings_.handOverEnd) return;
    {
        std::lock_guard<std::mutex> lock(ex_.mutex);
        if (ex_.abandoned) return;
    }
    stopped_ = false;
    // The final design is the best one evaluated, and it must be the design evaluated last.
    if (hasBest_ && lastEvaluated_ != best_.x) {
        Point again;
        // The count is raised without testing the iteration limit, so a run that used up its
        // iterations can still evaluate its best design once more.
        iterations_ += 1;
        if (!evaluate(best_.x, true, again)) return;
    }
    // If nothing was evaluated, for instance because NLopt gave no object, the start design is
    // handed back.
    HandOverEnd(ex_, expand(lastEvaluated_.empty() ? settings_.start : lastEvaluated_), iterations_);
}

}  // namespace platform::optim
