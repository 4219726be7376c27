/*
 * Runs the library's discrete searches through its public calls and holds their end designs
 * against answers found separately, by trying every listed design or by hand. A small problem
 * supplies the objective, the constraints and the listed values; runDoc and runGenetic play the
 * caller, evaluating what a call hands back and calling again until igoto reports the end.
 * Enumeration limits the problem size, 15625 listed designs being the largest here. The arrays are
 * indexed from zero, so iprm[17] is the library's IPRM(18).
 */
#include "platform/optim/OptimizerLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace discretesearchtest {

using platform::optim::DiscreteState;
using platform::optim::OptimizerLibrary;

// A sizing-like problem: cost sum c_i x_i (plus a continuous variable's (y - t)^2 when there is one) with
// "pressure drop" constraints sum_i a_ji / x_i^2 <= 1 that push sizes up. Convex, so its relaxations are
// solved to their true optimum.
struct DiscreteProblem {
    int n = 0, m = 0;
    std::vector<std::vector<double>> listed;  // empty: continuous
    std::vector<double> cost;
    std::vector<std::vector<double>> drop;  // drop[j][i]
    double target = 0.0;                    // the continuous variable's target

    // A variable with an empty list adds its squared distance from target, and its cost entry is
    // not read. The listed ones add cost times size.
    double objective(const std::vector<double>& x) const {
        double f = 0.0;
        for (int i = 0; i < n; ++i) {
            if (listed[static_cast<size_t>(i)].empty()) f += (x[static_cast<size_t>(i)] - target) * (x[static_cast<size_t>(i)] - target);
            else f += cost[static_cast<size_t>(i)] * x[static_cast<size_t>(i)];
        }
        return f;
    }
    // A constraint is its sum less 1, so 0 or below means met. Drops 1.0 and 0.5 at sizes 1.5 and
    // 1.0 sum to 0.944, giving -0.056.
    std::vector<double> constraints(const std::vector<double>& x) const {
        std::vector<double> g;
        for (int j = 0; j < m; ++j) {
            double s = 0.0;
            for (int i = 0; i < n; ++i) s += drop[static_cast<size_t>(j)][static_cast<size_t>(i)] / (x[static_cast<size_t>(i)] * x[static_cast<size_t>(i)]);
            g.push_back(s - 1.0);
        }
        return g;
    }
    bool feasible(const std::vector<double>& x, double tolerance) const {
        for (double g : constraints(x))
            if (g > tolerance) return false;
        return true;
    }
    // The ends of a list serve as the bounds, so lists must be ascending. A continuous variable
    // gets 0.5 to 10, which stays clear of zero because constraints() divides by the square of x.
    double lower(size_t i) const { return listed[i].empty() ? 0.5 : listed[i].front(); }
    double upper(size_t i) const { return listed[i].empty() ? 10.0 : listed[i].back(); }

    // Every listed design tried: the least objective of the feasible ones (continuous variables are left out
    // of the enumeration; the generated problems give none to the enumeration tests).
    double enumeratedOptimum(double tolerance) const {
        // Stays infinite when no listed design is feasible, which a test can check with isfinite.
        double best = std::numeric_limits<double>::infinity();
        // One position per list, counted up like an odometer: a position that runs off its list
        // returns to 0 and carries into the next. Lists of 3 and 2 values give (0,0), (1,0),
        // (2,0), (0,1), (1,1), (2,1); then both wrap, k reaches 2 and the loop ends. An empty list
        // has no position 0, so every variable must be listed.
        std::vector<size_t> at(static_cast<size_t>(n), 0);
        for (;;) {
            std::vector<double> x(static_cast<size_t>(n));
            for (size_t i = 0; i < x.size(); ++i) x[i] = listed[i][at[i]];
            if (feasible(x, tolerance)) best = std::min(best, objective(x));
            size_t k = 0;
            while (k < at.size() && ++at[k] == listed[k].size()) at[k++] = 0;
            if (k == at.size()) break;
        }
        return best;
    }

    // Writes the one-based, inclusive positions the library reads: the first in entry i, the last
    // in entry i + n, both 0 for a continuous variable. Lists of 4, 0 and 3 values give idiscr {1,
    // 0, 5, 4, 0, 7} and seven values in discrt.
    void layOut(std::vector<int32_t>& idiscr, std::vector<double>& discrt) const {
        idiscr.assign(static_cast<size_t>(2 * n), 0);
        discrt.clear();
        for (int i = 0; i < n; ++i) {
            if (listed[static_cast<size_t>(i)].empty()) continue;
            idiscr[static_cast<size_t>(i)] = static_cast<int32_t>(discrt.size()) + 1;
            discrt.insert(discrt.end(), listed[static_cast<size_t>(i)].begin(), listed[static_cast<size_t>(i)].end());
            idiscr[static_cast<size_t>(i + n)] = static_cast<int32_t>(discrt.size());
        }
    }
};

DiscreteProblem randomProblem(uint32_t seed) {
    std::mt19937 gen(seed);
    // Scales the generator's 32 bits to [a, b). The sequence of mt19937 is fixed by the standard,
    // so a seed names the same problem with every standard library, which the standard
    // distributions would not promise.
    auto u = [&gen](double a, double b) { return a + (b - a) * static_cast<double>(gen()) / 4294967296.0; };
    DiscreteProblem p;
    p.n = 2 + static_cast<int>(gen() % 3);
    p.m = 1 + static_cast<int>(gen() % 2);
    for (int i = 0; i < p.n; ++i) {
        const int count = 3 + static_cast<int>(gen() % 3);
        std::vector<double> values;
        double v = u(0.8, 1.2);
        // The step added is at least 0.3, so the values ascend without duplicates, as lower() and
        // upper() need.
        for (int k = 0; k < count; ++k) {
            values.push_back(v);
            v += u(0.3, 0.8);
        }
        p.listed.push_back(values);
        p.cost.push_back(u(1.0, 3.0));
    }
    // Nothing here guarantees a feasible design: four drops near 1.2 over sizes that end at 1.4
    // would sum to about 2.4. A test that needs an optimum has to check that one exists for its
    // seeds.
    for (int j = 0; j < p.m; ++j) {
        std::vector<double> a;
        for (int i = 0; i < p.n; ++i) a.push_back(u(0.2, 1.2));
        p.drop.push_back(a);
    }
    return p;
}

// What a finished run leaves for the tests: error is IPRM(18), evaluations counts the designs the
// caller was asked for, and lastWasFinal tells whether the final design was also the last one
// evaluated.
struct DocRun {
    std::vector<double> finalDesign;
    int32_t error = 0;
    int evaluations = 0;
    int32_t listedEvaluations = 0;
    bool lastWasFinal = false;
};

// The continuous optimum by the library's own continuous search, then branch and bound from it.
DocRun runDoc(const DiscreteProblem& p, int32_t method, int32_t capacityColumns = 0, size_t storeSize = 0) {
    OptimizerLibrary lib;
    const auto n = static_cast<size_t>(p.n);
    std::vector<int32_t> iprm(20, 0);
    std::vector<double> rprm(20, 0.0);
    // IPRM(3) is the iteration limit; RPRM(2) is the violated tolerance and RPRM(3) and RPRM(4)
    // the absolute and relative convergence.
    iprm[2] = 200;
    rprm[1] = 1e-6;
    rprm[2] = 1e-10;
    rprm[3] = 1e-10;
    std::vector<double> lower(n), upper(n), x(n);
    for (size_t i = 0; i < n; ++i) {
        lower[i] = p.lower(i);
        upper[i] = p.upper(i);
        x[i] = upper[i];
    }
    std::vector<double> wk(10000), g = p.constraints(x);
    std::vector<int32_t> iwk(1000);
    const std::vector<int32_t> control{p.n, p.m, method, 0, 10000, 1000, 0};
    int32_t igoto = 0;
    double f = p.objective(x);
    // The evaluation follows the call, the last one included, so on leaving the loop f and g
    // belong to the optimum in x. DOC is given all three and needs them to match.
    do {
        lib.OPTIM(igoto, control, x, lower, upper, g, rprm, iprm, wk, iwk, f);
        f = p.objective(x);
        g = p.constraints(x);
    } while (igoto != 0);
    const std::vector<double> continuous = x, continuousG = g;
    const double continuousF = f;

    std::vector<int32_t> idiscr;
    std::vector<double> discrt;
    p.layOut(idiscr, discrt);
    // A node takes a column of n + 1 entries. Three variables give 4 rows and 2500 columns, unless
    // a test sets its own column count or store size.
    const int32_t rows = p.n + 1;
    const int32_t columns = capacityColumns > 0 ? capacityColumns : static_cast<int32_t>(std::lround(10000.0 / rows));
    std::vector<double> xbnd(storeSize > 0 ? storeSize : static_cast<size_t>(rows) * static_cast<size_t>(columns)), xbst(n);
    DiscreteState state;
    DocRun run;
    std::vector<double> last;
    igoto = 0;
    do {
        lib.DOC(igoto, 0, x, continuous, lower, upper, p.n, p.m, continuousF, continuousG, idiscr, discrt, xbnd, rows,
                columns, xbst, g, rprm, iprm, f, method, state);
        if (igoto != 0) {
            // Recorded before the evaluation and not on the final return, so that comparing it
            // with x afterwards shows which design was evaluated last.
            last = x;
            f = p.objective(x);
            g = p.constraints(x);
            ++run.evaluations;
        }
        EXPECT_LT(run.evaluations, 200000);
        // Ends a search that would otherwise loop for ever. The worker may still be waiting for an
        // answer then; the library's destructor stops and joins it.
        if (run.evaluations >= 200000) break;
    } while (igoto != 0);
    run.finalDesign = x;
    run.error = iprm[17];
    run.listedEvaluations = state.icount1;
    run.lastWasFinal = last == x;
    // DOC fills XBST at the end of a run but returns before that when it refuses its input, so
    // this also shows that the run was started.
    EXPECT_EQ(xbst, x);
    return run;
}

// Compares with plain equality: a design has to carry the listed value itself, not one rounded
// close to it.
bool onList(const DiscreteProblem& p, const std::vector<double>& x) {
    for (size_t i = 0; i < x.size(); ++i) {
        if (p.listed[i].empty()) continue;
        if (std::find(p.listed[i].begin(), p.listed[i].end(), x[i]) == p.listed[i].end()) return false;
    }
    return true;
}

TEST(BranchAndBound, ReachesTheEnumeratedOptimumOnRandomProblems) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        const DiscreteProblem p = randomProblem(seed);
        const double best = p.enumeratedOptimum(1e-6);
        ASSERT_TRUE(std::isfinite(best)) << "seed " << seed;  // the largest sizes must be feasible
        // The method picks the continuous search that solves the relaxations, so both must lead to
        // the same listed optimum.
        for (int32_t method : {1, 3}) {
            const DocRun run = runDoc(p, method);
            SCOPED_TRACE("seed " + std::to_string(seed) + " method " + std::to_string(method));
            EXPECT_EQ(run.error, 0);
            EXPECT_TRUE(onList(p, run.finalDesign));
            EXPECT_TRUE(p.feasible(run.finalDesign, 1e-6));
            // Both sides are the same objective taken at listed values, so a tight tolerance is
            // enough; a larger gap means that another design was chosen. The feasibility tolerance
            // is 1e-6 in the enumeration and in RPRM(2), so both accept the same designs.
            EXPECT_NEAR(p.objective(run.finalDesign), best, 1e-9 * std::fabs(best));
            EXPECT_TRUE(run.lastWasFinal);
        }
    }
}

TEST(BranchAndBound, AContinuousVariableStaysContinuous) {
    DiscreteProblem p;
    p.n = 3;
    p.m = 1;
    // The empty second list makes that variable continuous between 0.5 and 10, with the target 3.3
    // well inside.
    p.listed = {{1.0, 1.5, 2.0, 2.5}, {}, {1.0, 1.4, 1.8}};
    p.cost = {2.0, 0.0, 1.0};
    p.drop = {{1.0, 0.0, 0.5}};
    p.target = 3.3;
    // The continuous variable is free of the constraint: it ends on its target while the others are listed.
    // Enumerated: x1 in {1.5,...}, x3: 1/x1^2 + 0.5/x3^2 <= 1 -> (1.5, 1.0): 0.444 + 0.5 = 0.944, cost 4.0;
    // (1.0, *) infeasible; (2.0, 1.0): cost 5.0. So (1.5, 3.3, 1.0).
    const DocRun run = runDoc(p, 3);
    ASSERT_EQ(run.finalDesign.size(), 3u);
    EXPECT_DOUBLE_EQ(run.finalDesign[0], 1.5);
    // This value comes from an iterative search and is checked loosely, while its neighbours must
    // equal list entries.
    EXPECT_NEAR(run.finalDesign[1], 3.3, 0.01);
    EXPECT_DOUBLE_EQ(run.finalDesign[2], 1.0);
}

TEST(BranchAndBound, BadListsAndAFullNodeStoreAreErrors) {
    DiscreteProblem p = randomProblem(3);
    OptimizerLibrary lib;
    const auto n = static_cast<size_t>(p.n);
    std::vector<double> x(n, 1.0), lower(n, 0.5), upper(n, 5.0), g(static_cast<size_t>(p.m), 0.0), xbst(n),
        xbnd(1000), rprm(20, 0.0), discrt{1.0, 2.0};
    std::vector<int32_t> iprm(20, 0), idiscr(2 * n, 0);
    // Variable 1 claims positions 1 to 5 of a DISCRT that holds two values. The other variables
    // keep 0 in both entries and count as continuous.
    idiscr[0] = 1;
    idiscr[n] = 5;  // beyond DISCRT
    DiscreteState state;
    int32_t igoto = 0;
    lib.DOC(igoto, 0, x, x, lower, upper, p.n, p.m, 1.0, g, idiscr, discrt, xbnd, p.n + 1, 10, xbst, g, rprm, iprm,
            1.0, 3, state);
    EXPECT_EQ(igoto, 0);
    EXPECT_EQ(iprm[17], 2);
    // The refusal comes before a worker is started, so no run is left to be abandoned.
    EXPECT_FALSE(lib.RunUnderWay());

    // A store of no more than one node cannot hold the two children of the first branch.
    const DocRun full = runDoc(randomProblem(5), 3, 1);
    // One column passes DOC's own check, which asks for at least one, so this error is reported by
    // the search itself when it ends.
    EXPECT_EQ(full.error, 1);
}

TEST(BranchAndBound, EvaluatesFewListedDesignsOnASixVariableProblem) {
    DiscreteProblem p;
    p.n = 6;
    p.m = 2;
    for (int i = 0; i < 6; ++i) {
        p.listed.push_back({1.0, 1.3, 1.6, 1.9, 2.2});
        p.cost.push_back(1.0 + 0.2 * i);
    }
    p.drop = {{0.3, 0.2, 0.4, 0.1, 0.2, 0.3}, {0.1, 0.4, 0.2, 0.3, 0.3, 0.1}};
    const double best = p.enumeratedOptimum(1e-6);
    // The store as a discrete run sizes it: 10000 entries, 7 rows, 1429 columns rounded (7 x 1429 > 10000).
    const DocRun run = runDoc(p, 3, 1429, 10000);
    EXPECT_EQ(run.error, 0);
    // Six lists of five values make 15625 designs, and the search must find the optimum while
    // evaluating fewer than 1562 of them. The 10000 entries hold 1428 whole columns of 7, one
    // fewer than the 1429 passed, and the library takes the smaller number.
    EXPECT_NEAR(p.objective(run.finalDesign), best, 1e-9 * best);
    EXPECT_GT(run.listedEvaluations, 0);
    EXPECT_LT(run.listedEvaluations, 15625 / 10);
}

// The penalty method with a discrete stage: IPRM(17) switches on at a return carrying the continuous optimum,
// and the run ends on listed values.
TEST(PenaltyDiscreteStage, HandsBackTheContinuousOptimumThenEndsOnListedValues) {
    // x1 + x2 with 1/x1^2 + 1/x2^2 <= 1: continuous optimum (sqrt 2, sqrt 2); listed optimum (1.5, 1.5).
    DiscreteProblem p;
    // At (1.5, 1.5) the constraint sum is 2 / 2.25 = 0.889 and the cost 3.0. With a size of 1.0
    // the sum is above 1 whatever the other one is, so no cheaper listed design is feasible.
    p.n = 2;
    p.m = 1;
    p.listed = {{1.0, 1.5, 2.0, 2.5, 3.0}, {1.0, 1.5, 2.0, 2.5, 3.0}};
    p.cost = {1.0, 1.0};
    p.drop = {{1.0, 1.0}};
    const auto n = static_cast<size_t>(p.n);
    OptimizerLibrary lib;
    std::vector<int32_t> iprm(20, 0), idiscr, iwk(1000);
    std::vector<double> rprm(20, 0.0), discrt, wk(10000), lower(n), upper(n), x(n);
    p.layOut(idiscr, discrt);
    iprm[2] = 60;
    iprm[15] = 2;  // IPRM(16): two listed values each side
    // RPRM(14) and RPRM(15) are the penalty's starting value and its growth factor.
    rprm[1] = 1e-6;
    rprm[13] = 0.01;
    rprm[14] = 5.0;
    for (size_t i = 0; i < n; ++i) {
        lower[i] = p.lower(i);
        upper[i] = p.upper(i);
        x[i] = upper[i];
    }
    std::vector<double> g = p.constraints(x);
    double f = p.objective(x);
    int32_t igoto = 0, flag = 0, count = 0;
    bool switched = false;
    std::vector<double> atSwitch;
    std::vector<double> base(g.size());
    platform::optim::GradientState gs;
    do {
        lib.ALLDOTC(igoto, 4, 0, p.n, p.m, x, lower, upper, f, 0, g, rprm, iprm, wk, 10000, iwk, 1000, discrt, idiscr);
        if (igoto == 2) {
            // Gradients by forward differences through DOT003.
            base = g;
            // base keeps the constraints of the previous evaluation, so the differences hold when
            // the gradient is asked for at the design evaluated last.
            flag = 0;
            // Two variables take three DOT003 calls: the first steps x1, the second stores its
            // column and steps x2, the third stores that column and returns 0 with x restored.
            // Evaluating after that call too brings f and g back to the unstepped design.
            do {
                // The layout ALLDOTC reads on its next call: the objective's gradient in the first
                // n entries of wk, then n entries for each constraint. Here wk[0] and wk[1] belong
                // to the objective, wk[2] and wk[3] to the constraint.
                std::span<double> all(wk);
                lib.DOT003(flag, f, p.n, x, lower, upper, 0, iwk, g, base, 1e-6, 1e-7, all.subspan(0, n), all.subspan(n), gs,
                           iprm, rprm);
                f = p.objective(x);
                g = p.constraints(x);
            } while (flag != 0);
        }
        // Taken at the first return with IPRM(17) above 0 and after the gradient loop, which has
        // put x back; a stepped x would not be the design handed over.
        if (!switched && iprm[16] > 0) {
            switched = true;
            atSwitch = x;
        }
        f = p.objective(x);
        g = p.constraints(x);
        ASSERT_LT(++count, 100000);
    } while (igoto != 0);
    ASSERT_TRUE(switched);
    ASSERT_EQ(atSwitch.size(), 2u);
    EXPECT_NEAR(atSwitch[0], std::sqrt(2.0), 0.01);  // the continuous optimum itself
    EXPECT_NEAR(atSwitch[1], std::sqrt(2.0), 0.01);
    EXPECT_EQ(x, (std::vector<double>{1.5, 1.5}));
}

// One entry of igotos and memberOnes per vdocga call, so entry 0 is the randomly drawn first
// generation and the last entry is the final answer.
struct GeneticRun {
    std::vector<std::vector<int32_t>> memberOnes;
    std::vector<int32_t> igotos;
    std::vector<int32_t> finalMember;
    double finalObjective = 0.0;
};

// Runs the genetic search on a problem over candidate positions, evaluating every member.
GeneticRun runGenetic(const DiscreteProblem& p, int32_t population, int32_t generations, int32_t seed) {
    OptimizerLibrary lib;
    const auto n = static_cast<size_t>(p.n), m = static_cast<size_t>(p.m), pop = static_cast<size_t>(population);
    std::vector<int32_t> iprm(20, 0), counts;
    std::vector<double> rprm(20, 0.0);
    iprm[0] = population;
    iprm[1] = generations;
    iprm[2] = seed;
    // RPRM(2) is the violated tolerance, RPRM(3) and RPRM(4) the crossover and mutation rates,
    // RPRM(5) and RPRM(6) the penalty and bonus factors.
    rprm[1] = 0.0;
    rprm[2] = 0.95;
    rprm[3] = 0.1;
    rprm[4] = 1e6;
    rprm[5] = 0.001;
    for (const auto& l : p.listed) counts.push_back(static_cast<int32_t>(l.size()));
    std::vector<double> objectives(pop), constraints(pop * m);
    std::vector<int32_t> designs(pop * n);
    GeneticRun run;
    int32_t igoto = 0;
    for (int guard = 0; guard < 100000; ++guard) {
        lib.vdocga(igoto, p.n, p.m, iprm, rprm, counts, objectives, constraints, designs);
        run.igotos.push_back(igoto);
        run.memberOnes.emplace_back(designs.begin(), designs.begin() + static_cast<std::ptrdiff_t>(n));
        // A code of 1 asks for another round of evaluations. The end is recorded above before
        // leaving, so igotos includes the closing code.
        if (igoto != 1) break;
        for (size_t k = 0; k < pop; ++k) {
            std::vector<double> x(n);
            // Designs hold zero-based positions in the lists, unlike the one-based IDISCR. Member
            // k's genes start at k * n and its constraints at k * m.
            for (size_t i = 0; i < n; ++i) x[i] = p.listed[i][static_cast<size_t>(designs[k * n + i])];
            objectives[k] = p.objective(x);
            const std::vector<double> g = p.constraints(x);
            std::copy(g.begin(), g.end(), constraints.begin() + static_cast<std::ptrdiff_t>(k * m));
        }
    }
    run.finalMember = run.memberOnes.back();
    run.finalObjective = objectives[0];
    return run;
}

TEST(GeneticSearch, ReachesTheEnumeratedOptimumAndEndsAfterItsGenerations) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        const DiscreteProblem p = randomProblem(seed);
        // The tolerance is 0 to match RPRM(2) in runGenetic; a looser one could name an optimum
        // the search regards as violated.
        const double best = p.enumeratedOptimum(0.0);
        const GeneticRun run = runGenetic(p, 40, 60, 123);
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_EQ(run.igotos.size(), 61u);  // the start and one call after each of the 60 generations
        EXPECT_EQ(run.igotos.back(), 2);
        EXPECT_TRUE(std::none_of(run.igotos.begin(), run.igotos.end(), [](int32_t c) { return c == 3; }));
        std::vector<double> x;
        for (size_t i = 0; i < run.finalMember.size(); ++i) x.push_back(p.listed[i][static_cast<size_t>(run.finalMember[i])]);
        EXPECT_NEAR(p.objective(x), best, 1e-12);
        EXPECT_DOUBLE_EQ(run.finalObjective, p.objective(x));  // member 1's objective copied in
    }
}

TEST(GeneticSearch, RepeatsForASeedAndKeepsTheEliteAsMemberOne) {
    const DiscreteProblem p = randomProblem(4);
    // Equal seeds must repeat the whole history of first members, and a neighbouring seed must
    // change it.
    const GeneticRun a = runGenetic(p, 20, 15, 77), b = runGenetic(p, 20, 15, 77), c = runGenetic(p, 20, 15, 78);
    EXPECT_EQ(a.memberOnes, b.memberOnes);
    EXPECT_NE(a.memberOnes, c.memberOnes);
    // Member 1 never gets worse from one generation to the next (feasible designs by objective).
    double previous = std::numeric_limits<double>::infinity();
    // Entry 0 is skipped because the first member of a random generation is not yet an elite.
    for (size_t k = 1; k < a.memberOnes.size(); ++k) {
        std::vector<double> x;
        for (size_t i = 0; i < a.memberOnes[k].size(); ++i) x.push_back(p.listed[i][static_cast<size_t>(a.memberOnes[k][i])]);
        // An infeasible design can have a lower objective than a feasible one, so infeasible
        // members are left out of the comparison.
        if (!p.feasible(x, 0.0)) continue;
        EXPECT_LE(p.objective(x), previous);
        previous = p.objective(x);
    }
}

TEST(GeneticSearch, RefusesBadInputWithoutStarting) {
    OptimizerLibrary lib;
    std::vector<int32_t> iprm(20, 0), counts{3, 3}, designs(10);
    std::vector<double> rprm(20, 0.0), objectives(5), constraints(5);
    int32_t igoto = 0;
    iprm[0] = 0;  // no population
    lib.vdocga(igoto, 2, 1, iprm, rprm, counts, objectives, constraints, designs);
    EXPECT_EQ(igoto, 0);
    EXPECT_EQ(iprm[17], 3);
    // Five objectives cannot serve six members; the constraints (6 needed, 5 there) and the
    // designs (12 needed, 10 there) are too short as well.
    iprm[0] = 6;  // more members than the arrays hold
    lib.vdocga(igoto, 2, 1, iprm, rprm, counts, objectives, constraints, designs);
    EXPECT_EQ(igoto, 0);
    EXPECT_EQ(iprm[17], 3);
    // Neither refused start left an active search, so the call returns 0 and a caller's loop ends.
    igoto = 1;  // a call with no search under way ends it
    lib.vdocga(igoto, 2, 1, iprm, rprm, counts, objectives, constraints, designs);
    EXPECT_EQ(igoto, 0);
}

}  // namespace discretesearchtest
