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

namespace platform::optim {

// What DOT003 keeps between calls: the objective at the base point, the component perturbed, its base value
// and the step taken.
struct GradientState {
    double baseObjective = 0.0;
    int32_t component = 0;
    double savedValue = 0.0;
    double step = 0.0;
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
    // As OPTIM; with method 4 a returned IGOTO 2 asks for the gradient at X (through DOT003, which leaves the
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
    void start(int32_t& igoto, int32_t method, int32_t iprint, int32_t ndv, int32_t ncon, std::span<double> x,
               std::span<const double> lower, std::span<const double> upper, std::span<double> rprm,
               std::span<int32_t> iprm, int64_t nrwk, int64_t nriwk, bool gradientsByCaller);
    void resume(int32_t& igoto, std::span<double> x, double objective, std::span<const double> constraints,
                std::span<const double> wk, std::span<int32_t> iprm);
    void writeLine(const std::string& line);

    std::unique_ptr<Run> run_;
    std::unique_ptr<struct OutputFile> output_;
};

}  // namespace platform::optim
