// The event tests of an extended-time run and the time-dependent junction values: which event of a junction
// is tested, what it measures, when it starts, and a junction's value of its transient table at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace SOLVMOD {

// Event comparison operators as stored with the event.
enum class EventOperator : int16_t { Greater = 0, GreaterOrEqual = 1, Equal = 2, LessOrEqual = 3, Less = 4, WholeNumbersEqual = 5 };

// measured against value with the stored operator; any other operator is false.
bool CompareEventValue(double measured, double value, int16_t op);

// Which event (1 first, 2 second, 0 none) to test next, from TransEventFlag and AbsoluteTime.
int16_t EventToTest(int16_t transEventFlag, int16_t absoluteTime);

// A time-dependent data table of a junction: X in seconds, Y in solver units.
struct TransientTable {
    std::vector<double> X, Y;
    bool RepeatTransient = false;
};

struct JunctionEvent {
    int16_t Parameter = 0;
    int16_t Operator = 0;
    double ValueSolver = 0.0;
    int32_t FirstObjectIndex = 0;
    int16_t FirstLocation = 0;
    int32_t SecondObjectIndex = 0;
    int16_t SecondLocation = 0;
};

// What the event tests and the transient values read and write of a junction.
struct EventJunction {
    int32_t Index = 0;
    std::string TypeName;
    std::string NumberAndName;  // without "J"
    bool JctHasEvents = false;
    int16_t AbsoluteTime = 0;  // 0 time data, 1 one event, 2 two cyclic events, 3 two events in sequence
    int16_t TransientSpecialCondition = 0;
    int16_t TransEventFlag = 0;
    float EventStartTime = 0.0f;
    float TimeLastEvent = 0.0f;
    JunctionEvent Events[2];
    bool TransientExists = false;
    bool PctDependentValues = false;
    TransientTable TransientData[3];
    bool TransientDataExtrapolated = false;
    // The junction's extended-time messages with their times.
    std::vector<std::pair<float, std::string>> Messages;
};

// Values an event measures in the current solution (solver units).
class EventMeasurements {
public:
    virtual ~EventMeasurements() = default;
    // Location 1 the pipe's inlet, any other its outlet.
    virtual double PipeStaticPressure(int32_t pipe, int16_t location) = 0;
    virtual double PipeStagnationPressure(int32_t pipe, int16_t location) = 0;
    virtual double PipeFlow(int32_t pipe) = 0;
    // 0 when the junction is not a compressor.
    virtual double CompressorSpeed(int32_t junction) = 0;
    // Check valve state, relief valve state, control valve transient state.
    virtual double JunctionState(int32_t junction) = 0;
    // Outlet of the junction's pipe 1 minus inlet of its pipe 2, static or stagnation.
    virtual double JunctionDifferential(int32_t junction, bool stagnation) = 0;
    virtual double TankSurfacePressure(int32_t junction) = 0;
    // The valve output value of parameter 9 in "Decimal".
    virtual double ValveOpening(int32_t junction) = 0;
    // The junction's present value that its event tables continue from (already divided by the steady value
    // for relative data); nothing when the junction has none (the event then starts at the table's time 0).
    virtual std::optional<double> PresentEventValue(int32_t junction) = 0;
};

// The time at which the table first reaches the value, interpolating linearly between its points; the first
// point's time when the value is never reached.
double GetInterpolatedXValueFromY(const TransientTable& table, double y);
// The time into table 0, 1 or 2 of the junction at which it holds the present value, so that the event
// continues smoothly from where the junction stands.
float GetEventTimeOffset(const EventJunction& junction, int16_t eventIndex, std::optional<double> presentValue);

// What a junction stands at when one of its events starts, by junction type (solver units).
struct EventPresentState {
    int16_t JctType = 0;
    bool PctDependentValues = false;
    double BoundaryFlow = 0.0, SteadyFlow = 0.0;  // branches and assigned flows (FlowJct for the latter)
    double LastPressure = 0.0, PressureSolver = 0.0;  // assigned pressures
    double LastCv = 0.0, SteadyCv = 0.0;
    int16_t LossType = 0;
    int16_t ValveType = 0;  // control valves: 2 flow control, otherwise pressure control
    double LastFlow = 0.0, FlowSetpoint = 0.0, PressureSetpoint = 0.0;
    double LastCdA = 0.0, SteadyCdA = 0.0;
    // Compressors: a flow-type definition (1 volumetric, 2 mass) or a curve with its control type.
    int16_t CompressorType = 0;
    int16_t ControlType = 0;
    bool PressureControlNotControlling = false;
    double CompressorFlow = 0.0, OutletStaticDensity = 0.0;
    double Speed = 0.0, SteadySpeed = 0.0;
    double DischargePressure = 0.0, SteadyDischargePressure = 0.0;
    double SuctionPressure = 0.0, SteadySuctionPressure = 0.0;
    double ControlFlow = 0.0;
};

// The valve loss factor a Cv gives at the valve's present flow (-1 for a Cv of 0).
class ValveLossFromCv {
public:
    virtual ~ValveLossFromCv() = default;
    virtual double ComputeValveLoss(double cv) = 0;
};

// The value a junction's event tables continue from (0 for junction types without one); nothing for a
// pressure-controlling compressor that is not controlling, whose events start at their table's time 0.
std::optional<double> PresentEventValue(const EventPresentState& j, ValveLossFromCv* valveLoss);

// "xxxx Junction yyyy <event> at Time: zzzz seconds" with the type name, number and name, and the time.
std::string BuildJunctionTimeMessage(const EventJunction& junction, float time, const std::string& eventText);

// Tests event e (1 or 2) of the junction at the current time and starts it when it holds; true when started.
bool TestJunctionEvent(EventJunction& junction, int16_t e, float time, EventMeasurements& measurements);
// Tests the next event of every junction.
void CheckTransientEvents(std::vector<EventJunction>& junctions, float time, EventMeasurements& measurements);

// A repeating table's time folded back into its range.
double WrapRepeatingTime(double x, const TransientTable& table);
// The junction's time-dependent value at t: the steady value S without data or before its event, else the
// table's value (times S for relative data unless noScaling). `allowExtrapolation` is the general preference.
double GetJunctionTransientValue(EventJunction& junction, float t, double steadyValue, bool noScaling,
                                 float stopTime, bool allowExtrapolation = true);

}  // namespace SOLVMOD
