// Event tests between the steps of an extended-time run, and the values of junction transient tables.
#include "solver/run/ExtendedTimeEvents.h"

#include <cmath>
#include <optional>
#include <sstream>

namespace SOLVMOD {

namespace {

constexpr double kUnsetLimit = -0.15e30;

// Linear interpolation of Y at x; outside the table the end segments are extended, or the end values held.
std::optional<double> interpolate(const TransientTable& table, double x, bool allowExtrapolation, bool& extrapolated) {
    const size_t n = std::min(table.X.size(), table.Y.size());
    extrapolated = false;
    if (n == 0) return std::nullopt;
    if (n == 1) return table.Y[0];
    size_t upper = 1;
    while (upper < n - 1 && x > table.X[upper]) ++upper;
    const double x0 = table.X[upper - 1], x1 = table.X[upper];
    if (x < table.X.front() || x > table.X[n - 1]) {
        extrapolated = true;
        if (!allowExtrapolation) return x < table.X.front() ? table.Y.front() : table.Y[n - 1];
    }
    if (x1 == x0) return table.Y[upper - 1];
    return table.Y[upper - 1] + (table.Y[upper] - table.Y[upper - 1]) * (x - x0) / (x1 - x0);
}

std::string plainNumber(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

bool CompareEventValue(double measured, double value, int16_t op) {
    switch (static_cast<EventOperator>(op)) {
    case EventOperator::Greater: return measured > value;
    case EventOperator::GreaterOrEqual: return measured >= value;
    case EventOperator::Equal: return measured == value;
    case EventOperator::LessOrEqual: return measured <= value;
    case EventOperator::Less: return measured < value;
    case EventOperator::WholeNumbersEqual: return std::nearbyint(measured) == std::nearbyint(value);
    }
    return false;
}

int16_t EventToTest(int16_t transEventFlag, int16_t absoluteTime) {
    if (transEventFlag == 0) return 1;
    // Two events: the second follows the first, and cyclic events (2) alternate while sequential ones (3) stop.
    if (transEventFlag == 1) return absoluteTime == 2 || absoluteTime == 3 ? 2 : 0;
    if (transEventFlag == 2) return absoluteTime == 2 ? 1 : 0;
    return 0;
}

std::string BuildJunctionTimeMessage(const EventJunction& junction, float time, const std::string& eventText) {
    return junction.TypeName + " Junction " + junction.NumberAndName + " " + eventText + " at Time: " +
           plainNumber(time) + " seconds";
}

bool TestJunctionEvent(EventJunction& junction, int16_t e, float time, EventMeasurements& m) {
    if (!junction.JctHasEvents || junction.TransientSpecialCondition == 1 || (e != 1 && e != 2)) return false;
    const JunctionEvent& event = junction.Events[e - 1];
    int16_t op = event.Operator;
    std::optional<double> measured;
    switch (event.Parameter) {
    case 0: measured = time; break;
    case 23: measured = time - junction.TimeLastEvent; break;
    case 1: measured = m.PipeStaticPressure(event.FirstObjectIndex, event.FirstLocation); break;
    case 2: measured = m.PipeStagnationPressure(event.FirstObjectIndex, event.FirstLocation); break;
    case 3: measured = m.PipeFlow(event.FirstObjectIndex); break;
    case 7: measured = m.CompressorSpeed(event.FirstObjectIndex); break;
    case 8:
    case 9:
    case 10:
        // States are whole numbers whatever operator was stored.
        measured = m.JunctionState(event.FirstObjectIndex);
        op = static_cast<int16_t>(EventOperator::WholeNumbersEqual);
        break;
    case 11: measured = m.JunctionDifferential(event.FirstObjectIndex, false); break;
    case 12: measured = m.JunctionDifferential(event.FirstObjectIndex, true); break;
    case 15:
        measured = m.PipeStaticPressure(event.FirstObjectIndex, event.FirstLocation) -
                   m.PipeStaticPressure(event.SecondObjectIndex, event.SecondLocation);
        break;
    case 16:
        measured = m.PipeStagnationPressure(event.FirstObjectIndex, event.FirstLocation) -
                   m.PipeStagnationPressure(event.SecondObjectIndex, event.SecondLocation);
        break;
    case 24: measured = m.TankSurfacePressure(event.FirstObjectIndex); break;
    case 25: measured = m.ValveOpening(event.FirstObjectIndex); break;
    case 19: measured = 0.0; break;
    default: return false;  // no value: the event never starts
    }
    if (!CompareEventValue(*measured, event.ValueSolver, op)) return false;
    junction.TransEventFlag = e;
    const float offset = GetEventTimeOffset(junction, static_cast<int16_t>(e - 1), m.PresentEventValue(junction.Index));
    junction.EventStartTime = time - offset;
    junction.TimeLastEvent = time;
    junction.Messages.emplace_back(
        time, BuildJunctionTimeMessage(junction, time, e == 1 ? "first event started" : "second event started"));
    return true;
}

void CheckTransientEvents(std::vector<EventJunction>& junctions, float time, EventMeasurements& measurements) {
    for (auto& junction : junctions) {
        const int16_t e = EventToTest(junction.TransEventFlag, junction.AbsoluteTime);
        if (e != 0) TestJunctionEvent(junction, e, time, measurements);
    }
}

double GetInterpolatedXValueFromY(const TransientTable& table, double y) {
    const size_t n = std::min(table.X.size(), table.Y.size());
    if (n == 0) return 0.0;
    for (size_t i = 0; i < n; ++i) {
        if (table.Y[i] == y) return table.X[i];
        if (i + 1 < n && (table.Y[i] - y) * (table.Y[i + 1] - y) < 0.0)
            return table.X[i] + (table.X[i + 1] - table.X[i]) * (y - table.Y[i]) / (table.Y[i + 1] - table.Y[i]);
    }
    return table.X[0];
}

float GetEventTimeOffset(const EventJunction& junction, int16_t eventIndex, std::optional<double> presentValue) {
    if (!presentValue || eventIndex < 0 || eventIndex > 2) return 0.0f;
    return static_cast<float>(GetInterpolatedXValueFromY(junction.TransientData[eventIndex], *presentValue));
}

std::optional<double> PresentEventValue(const EventPresentState& j, ValveLossFromCv* valveLoss) {
    const auto relative = [&](double value, double steady) -> double {
        return j.PctDependentValues ? (steady != 0.0 ? value / steady : 0.0) : value;
    };
    switch (j.JctType) {
    case 1:  // branch
    case 3:  // assigned flow
        return relative(j.BoundaryFlow, j.SteadyFlow);
    case 4:  // assigned pressure
        return relative(j.LastPressure, j.PressureSolver);
    case 8: {  // valve
        const double cv = relative(j.LastCv, j.SteadyCv);
        if (j.LossType == 1) {
            if (cv == 0.0) return -1.0;
            return valveLoss ? valveLoss->ComputeValveLoss(cv) : cv;
        }
        return cv;
    }
    case 9:  // control valve
        return j.ValveType == 2 ? relative(j.LastFlow, j.FlowSetpoint) : relative(j.LastPressure, j.PressureSetpoint);
    case 16:  // spray
        return relative(j.LastCdA, j.SteadyCdA);
    case 17:  // compressor
        if (j.CompressorType == 1 || j.CompressorType == 2) {
            double flow = j.CompressorFlow;
            if (j.CompressorType == 1) flow = j.OutletStaticDensity > 0.0 ? flow / j.OutletStaticDensity : 0.0;
            return relative(flow, j.SteadyFlow);
        }
        if (j.CompressorType == 0) {
            if (j.PressureControlNotControlling) return std::nullopt;  // the event starts at its table's time 0
            switch (j.ControlType) {
            case 0: return relative(j.Speed, j.SteadySpeed);
            case 4: return relative(j.DischargePressure, j.SteadyDischargePressure);
            case 2: return relative(j.CompressorFlow, j.ControlFlow);
            case 6: return relative(j.SuctionPressure, j.SteadySuctionPressure);
            default: return 0.0;
            }
        }
        return 0.0;
    default: return 0.0;
    }
}

double WrapRepeatingTime(double x, const TransientTable& table) {
    if (table.X.empty()) return x;
    const double xMin = table.X.front(), xMax = table.X.back();
    const double range = xMax - xMin;
    if (range <= 0.0 || x <= range) return x;
    const double f = x / range - std::nearbyint(x / range - 0.5);  // rounds half to even
    return xMin + range * f;
}

double GetJunctionTransientValue(EventJunction& junction, float t, double steadyValue, bool noScaling, float stopTime,
                                 bool allowExtrapolation) {
    if (!junction.TransientExists) return steadyValue;
    double x = t;
    const TransientTable* table = &junction.TransientData[0];
    if (junction.AbsoluteTime >= 1 && junction.AbsoluteTime <= 3) {
        x = t - junction.EventStartTime;
        if (junction.TransEventFlag == 1) table = &junction.TransientData[0];
        else if (junction.TransEventFlag == 2) table = &junction.TransientData[1];
        else return steadyValue;
    }
    if (table->RepeatTransient) x = WrapRepeatingTime(x, *table);
    bool extrapolated = false;
    const std::optional<double> v = interpolate(*table, x, allowExtrapolation, extrapolated);
    if (t <= stopTime && extrapolated) junction.TransientDataExtrapolated = true;
    if (!v || *v <= kUnsetLimit) return steadyValue;
    return junction.PctDependentValues && !noScaling ? steadyValue * *v : *v;
}

}  // namespace SOLVMOD
