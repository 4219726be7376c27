// The continuous optimization library the optimizer engine drives by reverse communication, built on NLopt.
//
// Each entry point returns whenever a design must be evaluated; the caller evaluates it and calls again with
// the request code unchanged. NLopt itself calls back instead, so the search runs on a worker thread that hands
// each design over and waits: only one side runs at a time, every evaluation happens on the caller's thread
// between two calls, and a run reproduces call for call.
//
// Methods (the library method code):
//   1 modified feasible directions  -> NLOPT_LD_MMA
//   2 sequential linear programming -> NLOPT_LN_COBYLA
//   3 sequential quadratic          -> NLOPT_LD_SLSQP
//   4 penalty method                -> our exterior penalty loop with multiplier estimates: the penalty factor
//                                      starts at RPRM(14) and is multiplied by RPRM(15) each cycle, each cycle a
//                                      bounded NLOPT_LD_LBFGS search.
// The library minimises the objective it is handed; MINMAX is information only. A constraint value above 0 is
// violated.
//
// Arrays are spans from the caller's element 1 (index 0 here is the caller's 1). Parameters read:
//   IPRM(1)  0 forward, -1 central finite differences       RPRM(2)  violated-constraint tolerance
//   IPRM(3)  maximum iterations (0: 100)                     RPRM(3)  absolute objective convergence
//   IPRM(15) constraint gradients kept (from DOT510)         RPRM(4)  relative objective convergence
//   IPRM(16) discretes around the penalty optimum (later)    RPRM(9)  relative finite-difference step
//                                                            RPRM(10) absolute finite-difference step
//                                                            RPRM(14), RPRM(15) penalty factor and its growth
// Parameters written after every call:
//   IPRM(18) 0 no error; 1 WK too short; 2 a lower bound above its upper bound; 3 the constraint gradient
//            matrix cannot be sized (no design variables, a negative constraint count or IPRM(15) below 0);
//            4 IWK too short. A run with an error ends at once with IGOTO 0.
//   IPRM(19) the iteration number when the design handed back is an iteration design (a base point of a
//            gradient, an evaluation of the derivative-free method, the final design), else -1.
// IGOTO 3 is never returned. A design the caller changed between two calls is taken as the design evaluated:
// the best design is chosen among the designs actually evaluated, and the final return (IGOTO 0) carries the
// design evaluated last, re-asking for the best one first when needed.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform::optim {

// What DOT003 keeps between calls: the objective at the base point, the component perturbed, its base value
// and the step taken.
struct GradientState {
    double baseObjective = 0.0;
    int32_t component = 0;
    double savedValue = 0.0;
    double step = 0.0;
};

// What the branch and bound keeps for its caller between calls (the caller's copy, written after every call):
// FBST the best listed objective (0 until one is feasible), NOPT 1 once a feasible listed design is known,
// NODES1 the relaxations solved, NODEST the nodes waiting, icount1 the listed designs evaluated, FBST1 the
// objective at the last return. The other entries stay as the caller set them.
struct DiscreteState {
    int32_t IFIL = 6, IPRDOC = -1, II = 0, JJ = 0, j1 = 0, k1 = 0;
    double FBST = 0.0, CTSAV = 0.0;
    int32_t ICYC = 0, NSEP = 0, NOPT = 0;
    double FBST1 = 0.0;
    int32_t IFATHM = 0, icount1 = 0, NODES1 = 0, NODEST = 0, NODE1 = 0, NODE2 = 0, N1 = 0;
};

class OptimizerLibrary {
public:
    OptimizerLibrary();
    ~OptimizerLibrary();
    OptimizerLibrary(const OptimizerLibrary&) = delete;
    OptimizerLibrary& operator=(const OptimizerLibrary&) = delete;

    // Work sizes for a problem. size1 the floating work the search itself keeps, size2 the gradient storage,
    // size3 the total asked of WK; NRIWK becomes the integer work needed; result4 the constraint gradients kept
    // (IPRM(15)), result5 the largest number of active constraints followed (IPRM(6)). error 0 success, 1 a
    // size beyond the limit, 2 bad counts, 3 a lower bound above its upper bound.
    void DOT510(int32_t numDesignVariables, int32_t numConstraints, int32_t method, int32_t nrwk, int32_t& size1,
                int32_t& size2, int32_t& size3, int32_t& nriwk, int32_t& result4, int32_t& result5,
                std::span<const double> lower, std::span<const double> upper, int64_t limit, int32_t& error);
    // The printed output goes to the file (created afresh) until CloseDOTOut.
    void RedirectDOTOut(const std::string& path);
    void CloseDOTOut();

    // control: NDV, NCON, method, MINMAX, NRWK, NRIWK, IPRINT. IGOTO 0 starts a new run (abandoning one that
    // is under way); returned 0 the run has finished, 1 evaluate the design in X.
    void OPTIM(int32_t& igoto, std::span<const int32_t> control, std::span<double> x, std::span<const double> lower,
               std::span<const double> upper, std::span<const double> constraints, std::span<double> rprm,
               std::span<int32_t> iprm, std::span<double> wk, std::span<int32_t> iwk, double objective);
    // As OPTIM; with method 4 and IPRM(16) above 0 and listed values given (DISCRT, IDISCR as for DOC), the
    // penalty method's continuous optimum is followed by a discrete stage: IPRM(17) becomes 1, the first return
    // with it hands back the continuous optimum itself, then each listed variable tries the IPRM(16) listed
    // values on each side of its optimum by the exact penalty function, and the run ends on listed values.
    // With method 4 a returned IGOTO 2 asks for the gradient at X (through DOT003, which leaves the
    // objective gradient in WK(1..NDV) and constraint j's in WK(NDV + (j-1)*NDV + 1 ...)), after which the
    // caller evaluates X again and calls with IGOTO 2.
    void ALLDOTC(int32_t& igoto, int32_t method, int32_t iprint, int32_t numDesignVariables, int32_t numConstraints,
                 std::span<double> x, std::span<const double> lower, std::span<const double> upper, double objective,
                 int32_t minMax, std::span<const double> constraints, std::span<double> rprm, std::span<int32_t> iprm,
                 std::span<double> wk, int32_t nrwk, std::span<int32_t> iwk, int32_t nriwk,
                 std::span<const double> discreteValues, std::span<const int32_t> discreteCounts);
    // Forward-difference gradient, one component per return: flag 0 on the first call (the current objective
    // and baseConstraints are the base point), returned 1 evaluate X, returned 0 the gradient is complete and X
    // is back at the base point.
    void DOT003(int32_t& flag, double objective, int32_t numDesignVariables, std::span<double> x,
                std::span<const double> lower, std::span<const double> upper, int32_t iprm20, std::span<int32_t> iwk,
                std::span<const double> constraints, std::span<const double> baseConstraints, double relativeStep,
                double absoluteStep, std::span<double> objectiveGradient, std::span<double> constraintGradients,
                GradientState& state, std::span<int32_t> iprm, std::span<double> rprm);

    // Branch and bound over listed values, by reverse communication as OPTIM. Variable i's listed values are
    // DISCRT(IDISCR(i)..IDISCR(i + NDV)) (both 0: a continuous variable). The root relaxation is the continuous
    // optimum handed in (design, objective, constraints); every other node's relaxation is solved by the
    // continuous search of `method` (1 to 3) within the node's narrowed bounds. Nodes are pruned by the best
    // feasible listed objective and by infeasibility and branch on the variable farthest, as a fraction of its
    // gap, from a listed value; the waiting nodes lie in XBND (NRXBND = NDV + 1 rows, one column each: per
    // variable lowest * 10000 + highest allowed position, then the parent's relaxation objective), at most
    // NCXBND of them (more: IPRM(18) 1). IDISCR entries out of DISCRT give IPRM(18) 2. The run ends on the best
    // feasible listed design (else the least violated one), evaluated last; XBST holds the best listed design.
    void DOC(int32_t& igoto, int32_t iprint, std::span<double> x, std::span<const double> continuousX,
             std::span<const double> lower, std::span<const double> upper, int32_t numDesignVariables,
             int32_t numConstraints, double continuousObjective, std::span<const double> continuousConstraints,
             std::span<const int32_t> idiscr, std::span<const double> discrt, std::span<double> xbnd, int32_t nrxbnd,
             int32_t ncxbnd, std::span<double> xbst, std::span<const double> constraints, std::span<double> rprm,
             std::span<int32_t> iprm, double objective, int32_t method, DiscreteState& state);

    // The genetic search, one call per generation: IGOTO 0 starts (population IPRM(1), generations IPRM(2),
    // 100 when not above 0, seed IPRM(3)) and every return with IGOTO 1 holds a generation to evaluate in
    // designs (member m's candidate position, from 0, of variable i at m * NDV + i); the caller puts each
    // member's objective and constraints in and calls again. After IPRM(2) generations it returns IGOTO 2.
    // Member 1 of every generation returned is the best design so far with its objective and constraints (a
    // feasible design by objective, else the least violated). The next generation: member 1 kept, the others
    // by two-member tournaments on fitness (objective + RPRM(5) x violation above RPRM(2), less RPRM(6) x
    // |objective| when feasible), one-point crossover at rate RPRM(3), mutation of each position at rate
    // RPRM(4). Input errors (no variables, a population below 1, arrays too short) give IPRM(18) 3 and IGOTO 0.
    void vdocga(int32_t& igoto, int32_t numDesignVariables, int32_t numConstraints, std::span<int32_t> iprm,
                std::span<double> rprm, std::span<const int32_t> candidateCounts, std::span<double> objectives,
                std::span<double> constraints, std::span<int32_t> designs);

    // Ends a run under way (its worker and memory released); the output file stays open.
    void Abandon();
    // Everything back to a new library: run abandoned, output closed.
    void Reset();
    bool RunUnderWay() const;

    // The work sizes a problem needs (the sizes DOT510 reports).
    static int64_t RequiredRealWork(int32_t numDesignVariables, int32_t numConstraints);
    static int64_t RequiredIntegerWork(int32_t numDesignVariables, int32_t numConstraints);

private:
    struct Run;
    bool prepare(int32_t& igoto, int32_t method, int32_t ndv, int32_t ncon, std::span<double> x,
                 std::span<const double> lower, std::span<const double> upper, std::span<double> rprm,
                 std::span<int32_t> iprm, int64_t nrwk, int64_t nriwk, bool gradientsByCaller,
                 struct SearchSettings& settings);
    // Waits for the worker's first request and hands it to the caller.
    void launch(int32_t& igoto, std::span<double> x, std::span<int32_t> iprm, const std::string& title);
    void start(int32_t& igoto, int32_t method, int32_t iprint, int32_t ndv, int32_t ncon, std::span<double> x,
               std::span<const double> lower, std::span<const double> upper, std::span<double> rprm,
               std::span<int32_t> iprm, int64_t nrwk, int64_t nriwk, bool gradientsByCaller,
               std::vector<std::vector<double>> listed = {});
    void resume(int32_t& igoto, std::span<double> x, double objective, std::span<const double> constraints,
                std::span<const double> wk, std::span<int32_t> iprm);
    void writeLine(const std::string& line);

    std::unique_ptr<Run> run_;
    std::unique_ptr<struct OutputFile> output_;
    std::unique_ptr<class GeneticSearch> genetic_;
    // The branch and bound's progress at the last return.
    struct Progress {
        double bestListed = 0.0;
        int32_t nodesSolved = 0, nodesWaiting = 0, listedEvaluations = 0;
        std::vector<double> nodeStore;
    } progress_;
};

}  // namespace platform::optim
