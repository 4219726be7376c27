// The iteration window's progress display, throttled so that a long solve spends its time solving.
#include "solver/setup/IterationProgress.h"

#include "platform/Clock.h"
#include "platform/Events.h"

namespace SOLVMOD {

namespace {

using DisplayState = IterationDisplayState;

LargestChanges& figuresOf(IterationValues& v, ChangeKind kind) {
    switch (kind) {
    case ChangeKind::Pressure: return v.Pressure;
    case ChangeKind::Flow: return v.Flow;
    case ChangeKind::Enthalpy: return v.Enthalpy;
    case ChangeKind::Concentration: return v.Concentration;
    }
    return v.Pressure;
}

}  // namespace

void ShowIterationValues(DisplayState& s, ChangeKind kind, const IterationValues& counts, double maxRel,
                         double maxAbs) {
    IterationProgressWindow* window = Link<IterationProgressWindow>::get();
    if (!window) return;
    IterationValues values = s.shown;
    values.PressureIterations = counts.PressureIterations;
    values.EnergyIterations = counts.EnergyIterations;
    values.TotalIterations = counts.TotalIterations;
    values.ConcIterations = counts.ConcIterations;
    values.FlowBalance = counts.FlowBalance;
    values.EnergyBalance = counts.EnergyBalance;
    values.ConcentrationBalance = counts.ConcentrationBalance;
    figuresOf(values, kind) = LargestChanges{static_cast<float>(maxRel), static_cast<float>(maxAbs)};
    values.RunSeconds = window->RunSeconds();
    s.lastShownRunTime = values.RunSeconds;
    s.shown = values;
    window->ShowIterationValues(values);
}

void ShowRunTime(DisplayState& s) {
    IterationProgressWindow* window = Link<IterationProgressWindow>::get();
    if (!window) return;
    const float seconds = window->RunSeconds();
    s.lastShownRunTime = seconds;
    window->ShowRunTime(seconds);
    platform::DoEvents();
}

void ShowRunTimeThrottled(DisplayState& s) {
    IterationProgressWindow* window = Link<IterationProgressWindow>::get();
    if (!window) return;
    const float last = s.lastShownRunTime;
    if (last == 0.0f || window->RunSeconds() > last + 5.0f) ShowRunTime(s);
}

bool PressureRefreshDue(DisplayState& s, int32_t k, bool converged) {
    const double now = platform::Timer();
    const bool due = k == 1 || converged || !s.pressureRefreshed || k - s.lastPressureRefreshK > 50 ||
                     now - s.lastPressureRefreshTime > 1.0 || now < s.lastPressureRefreshTime;
    if (due) {
        s.pressureRefreshed = true;
        s.lastPressureRefreshTime = now;
        s.lastPressureRefreshK = k;
    }
    return due;
}

void ShowLoweredFlowTolerance(double relativeTolerance) {
    if (IterationProgressWindow* window = Link<IterationProgressWindow>::get())
        window->ShowLoweredFlowTolerance(relativeTolerance);
}

void ShowRelaxationCaption(const std::string& caption) {
    IterationProgressWindow* window = Link<IterationProgressWindow>::get();
    if (!window) return;
    window->ShowRelaxationCaption(caption);
    platform::DoEvents();
}

}  // namespace SOLVMOD
