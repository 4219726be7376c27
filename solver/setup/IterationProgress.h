// The progress figures the network solve writes into the iteration window while it runs: iteration counts,
// the largest changes of each balance and the run time. The window registers itself through
// Link<SOLVMOD::IterationProgressWindow>; without one (batch runs, tests) nothing is shown and the solve runs on.
#pragma once

#include "platform/Link.h"

#include <cstdint>
#include <string>

namespace SOLVMOD {

// The largest relative and absolute change of one balance in the last pass.
struct LargestChanges {
    float Rel = 0.0f;
    float Abs = 0.0f;
};

// Everything one refresh of the progress boxes shows.
struct IterationValues {
    int32_t PressureIterations = 0, EnergyIterations = 0, TotalIterations = 0, ConcIterations = 0;
    LargestChanges Pressure, Enthalpy, Flow, Concentration;
    // Which balances are solved: the boxes of the others stay as they are.
    bool FlowBalance = true, EnergyBalance = false, ConcentrationBalance = false;
    float RunSeconds = 0.0f;
};

// What the progress display showed last and when: a part of the run's state, so each run starts with nothing
// shown. The window reads `shown` back.
struct IterationDisplayState {
    IterationValues shown;
    float lastShownRunTime = 0.0f;
    bool pressureRefreshed = false;
    double lastPressureRefreshTime = 0.0;
    int32_t lastPressureRefreshK = 0;
};

class IterationProgressWindow {
public:
    virtual ~IterationProgressWindow() = default;
    // Seconds since the run started, paused time left out.
    virtual float RunSeconds() = 0;
    virtual void ShowIterationValues(const IterationValues& values) = 0;
    // Writes only the run time and lets the window repaint.
    virtual void ShowRunTime(float seconds) = 0;
    // The flow criterion's caption rebuilt with the relative tolerance the solve lowered to.
    virtual void ShowLoweredFlowTolerance(double relativeTolerance) = 0;
    // The relaxation caption after the solve changed the relaxation by itself.
    virtual void ShowRelaxationCaption(const std::string& caption) = 0;
};

// The balance whose figures a pass brings; the other balances keep the figures shown last.
enum class ChangeKind { Pressure, Flow, Enthalpy, Concentration };

// Each of these takes what the run's progress display showed last (a part of its run: NetworkRun::display) and
// records in it what it shows now.
// Shows the counts and the new figures of one balance beside the others' last figures.
void ShowIterationValues(IterationDisplayState& display, ChangeKind kind, const IterationValues& counts, double maxRel,
                         double maxAbs);
void ShowRunTime(IterationDisplayState& display);
// Shows the run time only when it passed the one shown last by more than 5 s, or none was shown yet.
void ShowRunTimeThrottled(IterationDisplayState& display);
// Whether the pressure loop's pass k refreshes the window: its first pass, a converged one, more than 50
// passes or more than 1 s since the last refresh. A due refresh is remembered as the last one.
bool PressureRefreshDue(IterationDisplayState& display, int32_t k, bool converged);
void ShowLoweredFlowTolerance(double relativeTolerance);
void ShowRelaxationCaption(const std::string& caption);

}  // namespace SOLVMOD

namespace SOLVMOD {

inline IterationValues IterationCounts(int32_t pressure, int32_t energy, int32_t total, int32_t conc, bool flowBalance,
                                       bool energyBalance, bool concentrationBalance) {
    IterationValues v;
    v.PressureIterations = pressure;
    v.EnergyIterations = energy;
    v.TotalIterations = total;
    v.ConcIterations = conc;
    v.FlowBalance = flowBalance;
    v.EnergyBalance = energyBalance;
    v.ConcentrationBalance = concentrationBalance;
    return v;
}

}  // namespace SOLVMOD
