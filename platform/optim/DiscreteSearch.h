// The discrete searches of the optimization library: branch and bound over listed values, whose continuous
// relaxations run on our continuous searches (on the library's worker thread), and an integer-coded genetic
// search, one generation per call, with a generator of its own.
#pragma once

#include "platform/optim/OptimizerSearch.h"

#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace platform::optim {

struct BranchAndBoundSettings {
    SearchSettings search;  // the whole problem; its method solves the relaxations
    std::vector<double> continuousDesign;
    double continuousObjective = 0.0;
    std::vector<double> continuousConstraints;
    int32_t nodeCapacity = 0;  // nodes the store can hold
};

// Runs the whole branch and bound and hands over its end (the best listed design, evaluated last).
void RunBranchAndBound(Exchange& exchange, BranchAndBoundSettings settings);

// The genetic search's state between generations.
class GeneticSearch {
public:
    // A new search: the first generation drawn at random. counts[i] candidates for variable i.
    void start(int32_t numDesignVariables, int32_t numConstraints, int32_t population, int32_t generations,
               uint32_t seed, std::span<const int32_t> counts);
    // The generation just evaluated taken in and the next one written; false when the last generation has been
    // evaluated (member 1 then holds the best design, with its results).
    bool next(double crossoverRate, double mutationRate, double violatedTolerance, double penaltyFactor,
              double bonusFactor, std::span<double> objectives, std::span<double> constraints,
              std::span<int32_t> designs);
    void write(std::span<double> objectives, std::span<double> constraints, std::span<int32_t> designs) const;
    int32_t population() const { return population_; }
    int32_t generation() const { return generation_; }
    bool active() const { return active_; }
    void stop() { active_ = false; }

private:
    double uniform();
    int32_t below(int32_t n);

    bool active_ = false;
    int32_t n_ = 0, m_ = 0, population_ = 0, generations_ = 0, generation_ = 0;
    std::vector<int32_t> counts_;
    std::vector<int32_t> designs_;  // member m's gene i at m * n + i
    std::vector<double> objectives_, constraints_;
    bool hasElite_ = false;
    std::vector<int32_t> eliteDesign_;
    double eliteObjective_ = 0.0;
    std::vector<double> eliteConstraints_;
    std::mt19937 generator_;
};

}  // namespace platform::optim
