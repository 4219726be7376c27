// The searches behind the optimization library, run on its worker thread: NLopt's methods and our penalty
// loop, each design handed to the caller through the exchange and waited for.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform::optim {

enum class Request { Finished = 0, Evaluate = 1, Gradient = 2 };

// The one place the two threads meet. callerTurn says who may run: the worker sets it when it has a request,
// the caller clears it when it has replied (or abandons the run).
struct Exchange {
    std::mutex mutex;
    std::condition_variable changed;
    bool callerTurn = false;
    bool awaitingReply = false;
    bool abandoned = false;

    Request request = Request::Finished;
    std::vector<double> design;  // the design asked for
    int32_t iteration = -1;      // its iteration number, -1 when it is not an iteration design
    int32_t evaluations = 0;

    std::vector<double> evaluatedDesign;  // the design the caller evaluated (it may have changed it)
    double objectiveReply = 0.0;
    std::vector<double> constraintsReply;
    std::vector<double> objectiveGradient;
    std::vector<double> constraintGradients;  // constraint j's gradient at j * n

    // Set by the discrete searches: above 0 once the designs handed over are on listed values, and the error
    // code (the library's IPRM(18)) a search ended with.
    int32_t discreteStage = 0;
    int32_t error = 0;
    // Branch and bound's progress, copied to the caller's state after every return: the best listed objective,
    // nodes solved, nodes waiting, listed designs evaluated, and the waiting nodes (n + 1 values each).
    double bestListed = 0.0;
    int32_t nodesSolved = 0;
    int32_t nodesWaiting = 0;
    int32_t listedEvaluations = 0;
    std::vector<double> nodeStore;
};

struct SearchSettings {
    int32_t method = 1;
    int32_t numDesignVariables = 0;
    int32_t numConstraints = 0;
    std::vector<double> lower, upper, start;
    bool centralDifferences = false;
    int32_t maxIterations = 100;
    double violatedTolerance = 0.0;
    double absoluteConvergence = 0.0;
    double relativeConvergence = 0.0;
    double relativeStep = 0.0;
    double absoluteStep = 0.0;
    double penaltyStart = 0.0;
    double penaltyGrowth = 0.0;
    bool gradientsByCaller = false;

    // A search over some of the variables only: the others keep their values in fullDesign, and lower, upper
    // and start hold the free variables' entries (in freeIndex order).
    bool reduced = false;
    std::vector<size_t> freeIndex;
    std::vector<double> fullDesign;
    // When false the search ends without handing over its final design (a part of a larger search).
    bool handOverEnd = true;

    // The listed values of each variable (ascending, empty for a continuous one) and, for the penalty method,
    // how many listed values on each side of its continuous optimum the discrete stage tries (0: no stage).
    std::vector<std::vector<double>> listed;
    int32_t discreteAround = 0;
};

// Hands the final design over and tells the caller the search has finished (nothing when abandoned).
void HandOverEnd(Exchange& exchange, const std::vector<double>& design, int32_t iteration);

// A forward step for a finite difference at x within [lower, upper]: the larger of the relative and the
// absolute step (defaults 0.001 and 0.0001 when not positive), taken backwards when forward leaves the bounds.
double ForwardStep(double x, double lower, double upper, double relativeStep, double absoluteStep);

class Search {
public:
    Search(Exchange& exchange, SearchSettings settings);
    // The whole search, ending with the final design handed over (or nothing when abandoned).
    void run();

    // One evaluated design, as the caller evaluated it.
    struct Point {
        std::vector<double> x;
        double objective = 0.0;
        std::vector<double> constraints;
        bool hasGradient = false;
        std::vector<double> objectiveGradient;
        std::vector<double> constraintGradients;
    };

    // One design evaluated as given (in the search's own variables); false once the run is abandoned.
    bool evaluateDesign(const std::vector<double>& x, bool iterationDesign, Point& result) {
        return evaluate(x, iterationDesign, result);
    }
    bool hasBest() const { return hasBest_; }
    const Point& best() const { return best_; }
    // The design evaluated last, all variables.
    std::vector<double> lastEvaluatedFull() const { return expand(lastEvaluated_); }
    std::vector<double> expand(const std::vector<double>& x) const;
    // Feasible by the run's tolerance.
    bool feasible(const Point& p) const;
    // Feasible designs by objective; otherwise the smaller violation.
    bool better(const Point& a, const Point& b) const;

    // Value (and, when asked, gradient) at x; false once the run is abandoned.
    const Point* valueAt(const double* x, bool withGradient);
    bool stopped() const { return stopped_; }
    void countIteration();
    int32_t iterations() const { return iterations_; }

    const SearchSettings& settings() const { return settings_; }

private:
    const Point* measure(const double* x, bool withGradient);
    bool handOver(Request request, const std::vector<double>& x, bool iterationDesign, Point& result);
    bool evaluate(const std::vector<double>& x, bool iterationDesign, Point& result);
    void remember(const Point& p);
    double worstViolation(const Point& p) const;
    void runNlopt(int algorithm);
    void runPenalty();
    // The penalty method's discrete stage from its continuous optimum; false when the run was abandoned.
    bool runPenaltyDiscreteStage(double factor, double scale);

    Exchange& ex_;
    SearchSettings settings_;
    size_t n_ = 0, m_ = 0;
    Point cache_;
    bool cacheValid_ = false;
    Point best_;
    bool hasBest_ = false;
    std::vector<double> lastEvaluated_;
    bool stopped_ = false;
    int32_t iterations_ = 0;
    void* opt_ = nullptr;  // the NLopt object under way, for a forced stop
};

}  // namespace platform::optim
