// Branch and bound over listed values and the integer-coded genetic search.
#include "platform/optim/DiscreteSearch.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace platform::optim {

namespace {

// Positions (from 0) into each listed variable's values that a node allows; a continuous variable keeps its
// bounds. bound is the relaxation objective of the node's parent: no listed design below it can be better.
struct Node {
    std::vector<int32_t> lo, hi;
    std::vector<double> start;
    double bound = -HUGE_VAL;
};

bool onListed(double x, double v) { return std::fabs(x - v) <= 1e-4 * std::max(std::fabs(v), 1e-12); }

class BranchAndBound {
public:
    BranchAndBound(Exchange& ex, BranchAndBoundSettings s) : ex_(ex), s_(std::move(s)) {
        n_ = static_cast<size_t>(s_.search.numDesignVariables);
    }

    void run() {
        Node root;
        for (size_t i = 0; i < n_; ++i) {
            const auto size = static_cast<int32_t>(list(i).size());
            root.lo.push_back(0);
            root.hi.push_back(size > 0 ? size - 1 : 0);
        }
        root.start = s_.continuousDesign;
        // The continuous optimum is the root's relaxation: it is not solved again.
        Search::Point relaxed;
        relaxed.x = s_.continuousDesign;
        relaxed.objective = s_.continuousObjective;
        relaxed.constraints = s_.continuousConstraints;
        relaxed.constraints.resize(static_cast<size_t>(s_.search.numConstraints), 0.0);
        std::vector<Node> waiting;
        if (!expandNode(root, relaxed, waiting)) return;
        while (!waiting.empty()) {
            if (static_cast<int32_t>(waiting.size()) > s_.nodeCapacity) {
                setError(1);
                break;
            }
            Node node = std::move(waiting.back());
            waiting.pop_back();
            publish(waiting);
            if (hasIncumbent_ && node.bound >= incumbent_.objective) continue;
            Search::Point p;
            if (!relax(node, p)) return;
            if (!expandNode(node, p, waiting)) return;
        }
        finish();
    }

private:
    const std::vector<double>& list(size_t i) const {
        static const std::vector<double> none;
        return i < s_.search.listed.size() ? s_.search.listed[i] : none;
    }

    void setError(int32_t code) {
        std::lock_guard<std::mutex> lock(ex_.mutex);
        ex_.error = code;
    }

    void publish(const std::vector<Node>& waiting) {
        std::lock_guard<std::mutex> lock(ex_.mutex);
        ex_.bestListed = hasIncumbent_ ? incumbent_.objective : 0.0;
        ex_.nodesSolved = nodesSolved_;
        ex_.nodesWaiting = static_cast<int32_t>(waiting.size());
        ex_.listedEvaluations = listedEvaluations_;
        ex_.nodeStore.clear();
        for (const Node& node : waiting) {
            for (size_t i = 0; i < n_; ++i) ex_.nodeStore.push_back(node.lo[i] * 10000.0 + node.hi[i]);
            ex_.nodeStore.push_back(node.bound);
        }
    }

    // A search over the given free variables with the others held at full's values.
    SearchSettings subSettings(const std::vector<size_t>& free, const std::vector<double>& full,
                               const std::vector<double>& lower, const std::vector<double>& upper) const {
        SearchSettings sub = s_.search;
        sub.reduced = true;
        sub.freeIndex = free;
        sub.fullDesign = full;
        sub.lower.clear();
        sub.upper.clear();
        sub.start.clear();
        for (size_t i : free) {
            sub.lower.push_back(lower[i]);
            sub.upper.push_back(upper[i]);
            sub.start.push_back(std::clamp(full[i], lower[i], upper[i]));
        }
        sub.handOverEnd = false;
        sub.listed.clear();
        sub.discreteAround = 0;
        sub.gradientsByCaller = false;
        return sub;
    }

    // One design evaluated as given; false when the run was abandoned.
    bool evaluate(const std::vector<double>& full, Search::Point& out) {
        Search once(ex_, subSettings({}, full, full, full));
        if (!once.evaluateDesign({}, true, out)) return false;
        out.x = full;
        last_ = full;
        return true;
    }

    // A listed design, evaluated once however often it is met.
    bool evaluateListed(const std::vector<double>& full, Search::Point& out) {
        const auto found = listedSeen_.find(full);
        if (found != listedSeen_.end()) {
            out = found->second;
            return true;
        }
        if (!evaluate(full, out)) return false;
        ++listedEvaluations_;
        listedSeen_.emplace(full, out);
        consider(out);
        return true;
    }

    bool feasible(const Search::Point& p) const {
        double worst = 0.0;
        for (double g : p.constraints) worst = std::max(worst, g);
        return worst <= std::max(s_.search.violatedTolerance, 1e-6);
    }

    double violation(const Search::Point& p) const {
        double worst = 0.0;
        for (double g : p.constraints) worst = std::max(worst, g);
        return worst;
    }

    void consider(const Search::Point& p) {
        if (feasible(p) && (!hasIncumbent_ || p.objective < incumbent_.objective)) {
            incumbent_ = p;
            hasIncumbent_ = true;
        }
        if (!hasLeast_ || violation(p) < violation(leastViolated_)) {
            leastViolated_ = p;
            hasLeast_ = true;
        }
    }

    // The node's continuous relaxation by the continuous search within its narrowed bounds.
    bool relax(const Node& node, Search::Point& out) {
        ++nodesSolved_;
        std::vector<double> lower = s_.search.lower, upper = s_.search.upper, full = node.start;
        std::vector<size_t> free;
        for (size_t i = 0; i < n_; ++i) {
            const std::vector<double>& values = list(i);
            if (!values.empty()) {
                lower[i] = values[static_cast<size_t>(node.lo[i])];
                upper[i] = values[static_cast<size_t>(node.hi[i])];
                if (node.lo[i] == node.hi[i]) {
                    full[i] = lower[i];
                    continue;
                }
            }
            full[i] = std::clamp(full[i], lower[i], upper[i]);
            if (lower[i] < upper[i]) free.push_back(i);
        }
        if (free.empty()) return evaluateListed(full, out);
        Search search(ex_, subSettings(free, full, lower, upper));
        search.run();
        if (search.stopped()) {
            std::lock_guard<std::mutex> lock(ex_.mutex);
            if (ex_.abandoned) return false;
        }
        last_ = search.lastEvaluatedFull();
        if (!search.hasBest()) {
            // Nothing evaluated: the node counts as infeasible.
            out.x = full;
            out.objective = HUGE_VAL;
            out.constraints.assign(1, HUGE_VAL);
            return true;
        }
        out = search.best();
        out.x = search.expand(out.x);
        return true;
    }

    // Prunes the node or branches it (nearer child on top); false when the run was abandoned.
    bool expandNode(const Node& node, const Search::Point& relaxed, std::vector<Node>& waiting) {
        if (!feasible(relaxed)) return true;
        if (hasIncumbent_ && relaxed.objective >= incumbent_.objective) return true;
        // The variable farthest from a listed value, as a fraction of the gap it lies in.
        std::vector<double> rounded = relaxed.x;
        size_t branch = n_;
        double farthest = 0.0;
        int32_t below = 0;
        for (size_t i = 0; i < n_; ++i) {
            const std::vector<double>& values = list(i);
            if (values.empty()) continue;
            const double x = relaxed.x[i];
            auto at = static_cast<int32_t>(std::upper_bound(values.begin(), values.end(), x) - values.begin()) - 1;
            at = std::clamp(at, node.lo[i], node.hi[i]);
            const double v0 = values[static_cast<size_t>(at)];
            if (onListed(x, v0)) {
                rounded[i] = v0;
                continue;
            }
            if (at + 1 <= node.hi[i] && onListed(x, values[static_cast<size_t>(at + 1)])) {
                rounded[i] = values[static_cast<size_t>(at + 1)];
                continue;
            }
            if (at + 1 > node.hi[i] || x < v0) {
                rounded[i] = v0;
                continue;
            }
            const double v1 = values[static_cast<size_t>(at + 1)];
            rounded[i] = x - v0 <= v1 - x ? v0 : v1;
            const double fraction = std::min(x - v0, v1 - x) / (v1 - v0);
            if (branch == n_ || fraction > farthest) {
                branch = i;
                farthest = fraction;
                below = at;
            }
        }
        // The relaxation rounded to listed values: an early listed design to prune by.
        Search::Point listed;
        if (!evaluateListed(rounded, listed)) return false;
        if (branch == n_) return true;
        Node down = node, up = node;
        down.hi[branch] = below;
        up.lo[branch] = below + 1;
        down.start = up.start = relaxed.x;
        down.bound = up.bound = relaxed.objective;
        const bool downNearer = relaxed.x[branch] - list(branch)[static_cast<size_t>(below)] <=
                                list(branch)[static_cast<size_t>(below + 1)] - relaxed.x[branch];
        waiting.push_back(downNearer ? up : down);
        waiting.push_back(downNearer ? down : up);
        return true;
    }

    void finish() {
        std::vector<double> final;
        if (hasIncumbent_) final = incumbent_.x;
        else if (hasLeast_) final = leastViolated_.x;
        if (final.empty()) {
            // Nothing listed was evaluated: the continuous optimum on its nearest listed values.
            final = s_.continuousDesign;
            for (size_t i = 0; i < n_; ++i) {
                const std::vector<double>& values = list(i);
                if (values.empty()) continue;
                double nearest = values.front();
                for (double v : values)
                    if (std::fabs(v - final[i]) < std::fabs(nearest - final[i])) nearest = v;
                final[i] = nearest;
            }
            Search::Point p;
            if (!evaluateListed(final, p)) return;
        }
        if (last_ != final) {
            Search::Point again;
            if (!evaluate(final, again)) return;
        }
        publishFinal(final);
        HandOverEnd(ex_, final, nodesSolved_);
    }

    void publishFinal(const std::vector<double>&) {
        std::vector<Node> none;
        publish(none);
    }

    Exchange& ex_;
    BranchAndBoundSettings s_;
    size_t n_ = 0;
    std::map<std::vector<double>, Search::Point> listedSeen_;
    Search::Point incumbent_, leastViolated_;
    bool hasIncumbent_ = false, hasLeast_ = false;
    std::vector<double> last_;
    int32_t nodesSolved_ = 0;
    int32_t listedEvaluations_ = 0;
};

}  // namespace

void RunBranchAndBound(Exchange& exchange, BranchAndBoundSettings settings) {
    BranchAndBound search(exchange, std::move(settings));
    search.run();
}

double GeneticSearch::uniform() { return static_cast<double>(generator_()) / 4294967296.0; }

int32_t GeneticSearch::below(int32_t n) {
    return static_cast<int32_t>((static_cast<uint64_t>(generator_()) * static_cast<uint64_t>(std::max(n, 1))) >> 32);
}

void GeneticSearch::start(int32_t ndv, int32_t ncon, int32_t population, int32_t generations, uint32_t seed,
                          std::span<const int32_t> counts) {
    n_ = ndv;
    m_ = ncon;
    population_ = population;
    generations_ = generations;
    generation_ = 1;
    generator_.seed(seed);
    counts_.assign(counts.begin(), counts.begin() + ndv);
    for (int32_t& c : counts_) c = std::max(c, 1);
    designs_.assign(static_cast<size_t>(population) * static_cast<size_t>(ndv), 0);
    for (int32_t member = 0; member < population; ++member)
        for (int32_t i = 0; i < ndv; ++i) designs_[static_cast<size_t>(member * ndv + i)] = below(counts_[static_cast<size_t>(i)]);
    objectives_.assign(static_cast<size_t>(population), 0.0);
    constraints_.assign(static_cast<size_t>(population) * static_cast<size_t>(ncon), 0.0);
    hasElite_ = false;
    active_ = true;
}

void GeneticSearch::write(std::span<double> objectives, std::span<double> constraints, std::span<int32_t> designs) const {
    std::copy(designs_.begin(), designs_.end(), designs.begin());
    std::copy(objectives_.begin(), objectives_.end(), objectives.begin());
    std::copy(constraints_.begin(), constraints_.end(), constraints.begin());
}

bool GeneticSearch::next(double crossoverRate, double mutationRate, double tolerance, double penaltyFactor,
                         double bonusFactor, std::span<double> objectives, std::span<double> constraints,
                         std::span<int32_t> designs) {
    const auto n = static_cast<size_t>(n_), m = static_cast<size_t>(m_), pop = static_cast<size_t>(population_);
    std::copy(objectives.begin(), objectives.begin() + static_cast<std::ptrdiff_t>(pop), objectives_.begin());
    std::copy(constraints.begin(), constraints.begin() + static_cast<std::ptrdiff_t>(pop * m), constraints_.begin());
    std::vector<double> fitness(pop), violation(pop);
    for (size_t k = 0; k < pop; ++k) {
        double v = 0.0;
        for (size_t j = 0; j < m; ++j) v += std::max(0.0, constraints_[k * m + j] - tolerance);
        violation[k] = v;
        fitness[k] = objectives_[k] + penaltyFactor * v - (v == 0.0 ? bonusFactor * std::fabs(objectives_[k]) : 0.0);
    }
    // The best design so far: feasible ones by objective, else the smaller violation.
    auto better = [&](double objA, double violA, double objB, double violB) {
        if ((violA == 0.0) != (violB == 0.0)) return violA == 0.0;
        if (violA == 0.0) return objA < objB;
        return violA < violB;
    };
    double eliteViolation = 0.0;
    if (hasElite_) {
        for (size_t j = 0; j < m; ++j) eliteViolation += std::max(0.0, eliteConstraints_[j] - tolerance);
    }
    for (size_t k = 0; k < pop; ++k) {
        if (!hasElite_ || better(objectives_[k], violation[k], eliteObjective_, eliteViolation)) {
            hasElite_ = true;
            eliteDesign_.assign(designs_.begin() + static_cast<std::ptrdiff_t>(k * n),
                                designs_.begin() + static_cast<std::ptrdiff_t>((k + 1) * n));
            eliteObjective_ = objectives_[k];
            eliteConstraints_.assign(constraints_.begin() + static_cast<std::ptrdiff_t>(k * m),
                                     constraints_.begin() + static_cast<std::ptrdiff_t>((k + 1) * m));
            eliteViolation = violation[k];
        }
    }
    const bool more = generation_ < generations_;
    if (more) {
        const std::vector<int32_t> parents = designs_;
        auto pick = [&]() {
            const size_t a = static_cast<size_t>(below(population_)), b = static_cast<size_t>(below(population_));
            return fitness[a] <= fitness[b] ? a : b;
        };
        const double cross = std::clamp(crossoverRate, 0.0, 1.0), mutate = std::clamp(mutationRate, 0.0, 1.0);
        for (size_t k = 1; k < pop; ++k) {
            const size_t first = pick(), second = pick();
            const size_t cut = n > 1 && uniform() < cross ? static_cast<size_t>(1 + below(n_ - 1)) : n;
            for (size_t i = 0; i < n; ++i) {
                int32_t gene = parents[(i < cut ? first : second) * n + i];
                if (uniform() < mutate) gene = below(counts_[i]);
                designs_[k * n + i] = gene;
            }
        }
        ++generation_;
    } else {
        active_ = false;
    }
    std::copy(eliteDesign_.begin(), eliteDesign_.end(), designs_.begin());
    objectives_[0] = eliteObjective_;
    std::copy(eliteConstraints_.begin(), eliteConstraints_.end(), constraints_.begin());
    write(objectives, constraints, designs);
    return more;
}

}  // namespace platform::optim
