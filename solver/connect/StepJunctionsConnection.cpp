/*
 * Carries a network's junctions through the steps of a time run. A set-up pass turns the junction
 * kinds that can change with time into step records, with their tables and events in solver units,
 * and notes the gas in each finite tank. At each step the last solve's states are read back into
 * those records, the shared state update moves them to the new time, and they are written out to
 * the network, the loss tables and the machine records for the next solve. The records live in the
 * run itself and are rebuilt when the network's junctions no longer match them. Event tests, tank
 * passes and time totals read the last solve, so they belong after it.
 */
#include "solver/connect/StepJunctionsConnection.h"

#include "files/FilesState.h"
#include "files/SettingsRecords.h"
#include "foundation/AppGlobals.h"
#include "foundation/CRawDataSet.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/components/CJctHeatExch.h"
#include "model/components/CJctSpray.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctExtendedTimeBlock.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctThreeWayValve.h"
#include "model/valves/CJctValve.h"
#include "model/valves/CvLossValveType.h"
#include "solver/connect/SpecialStateConnection.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/network/NetworkSolve.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/CompressorOutputValues.h"
#include "solver/results/HeatExchangerOutputValues.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/SolvedJunctionResults.h"
#include "solver/results/ValveOutputValues.h"
#include "solver/run/RunState.h"
#include "solver/run/TankIteration.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/LegTypes.h"
#include "solver/setup/ModelNetwork.h"
#include "solver/setup/ModelStatus.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace SOLVMOD {

namespace {

// Brings a gas constant in Btu to ft-lbf, so that pressure in lbf/ft² times volume in ft³ divides
// out to lbm in the tank's mass.
constexpr double kFtLbfPerBtu = 778.169262;

// Indexes count from 1, so slot 0 is refused like anything past the end: a list of 5 entries
// answers for 1 to 4. The pointer is borrowed from the model's list and is null for an empty slot.
CJctCommon* modelJunction(const Model& source, int32_t index) {
    const auto& junctions = source.JunctionList().Junctions;
    if (index < 1 || static_cast<size_t>(index) >= junctions.size()) return nullptr;
    return junctions[static_cast<size_t>(index)].get();
}

// The model junction the network junction was made from; null when the model changed since.
CJctCommon* sameModelJunction(const Model& source, const SetupNetwork& net, int32_t index) {
    CJctCommon* model = modelJunction(source, index);
    // The index alone proves nothing once junctions were added or removed: index 4 may now hold
    // junction 7 where the network was made from junction 5. The user's number has to agree as
    // well.
    if (model == nullptr || model->Number() != net.Jct(index).Number) return nullptr;
    return model;
}

// A table's time in seconds; a time without a unit is taken as seconds already.
double seconds(float x, const std::string& unit) {
    if (!CommonStrings::IsStringDefined(unit)) return x;
    const double factor = Units::GetTimeFactorToSeconds(unit);
    // With a factor of 60 a time of 2 becomes 120. A factor that is zero, negative or not finite
    // leaves the 2 as it stands instead of spoiling the table's time axis.
    return std::isfinite(factor) && factor > 0.0 ? x * factor : static_cast<double>(x);
}

// What a junction's table gives, to put its values into solver units.
enum class Quantity { Pressure, MassFlow, VolumetricFlow, Fraction, PressureDifference, Head, Area, Plain };

// A mass flow in standard volumes weighs them with the run's gas.
std::optional<double> solverValue(double y, Quantity q, const std::string& unit, const Units::ReferenceDensities& densities) {
    // The word Percent, in any case, is what scales a fraction: 85 becomes 0.85, while 0.85 under
    // another unit or none stays 0.85. The test stands ahead of the unit check below, so a
    // fraction may come without a unit.
    if (q == Quantity::Fraction) return TextBasics::equalsIgnoringCase(unit, "Percent") ? y / 100.0 : y;
    if (q == Quantity::Plain) return y;
    // A dimensional number without a unit cannot be placed, so the caller gets nothing and decides
    // for itself: a table drops the point, an event keeps the raw number, a control valve falls
    // back on the network's value.
    if (!CommonStrings::IsStringDefined(unit)) return std::nullopt;
    double v = 0.0;
    switch (q) {
    // Gauge and absolute pressures differ by an offset that no factor can express, so pressure
    // goes through a conversion call where the other quantities are multiplied. It passes through
    // single precision on the way.
    case Quantity::Pressure: v = Units::ConvertPressure(static_cast<float>(y), unit, "psia"); break;
    case Quantity::MassFlow: v = y * Units::GetMassFlowFactorToLbmPerSec(unit, densities); break;
    case Quantity::VolumetricFlow: v = y * Units::GetVolumetricFlowFactorToCubicFeetPerSec(unit); break;
    case Quantity::PressureDifference: v = y * Units::GetPressureDifferenceFactorToPsid(unit); break;
    case Quantity::Head: v = y * Units::GetLengthFactorToFeet(unit); break;
    case Quantity::Area: v = y * Units::GetAreaFactorToSquareFeet(unit); break;
    // These two have returned above; they are listed so that the switch names every Quantity.
    case Quantity::Fraction:
    case Quantity::Plain: break;
    }
    // A result that is not finite is reported as missing, so it cannot reach a table or a set
    // point.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// A table in seconds and solver units: the set's own unit when it names one, else the steady value's. Relative
// data are percentages of the steady value and become its fractions.
TransientTable readTable(const CRawDataSet& set, bool relative, Quantity q, const std::string& steadyUnit,
                         bool repeat, const Units::ReferenceDensities& densities) {
    TransientTable t;
    t.RepeatTransient = repeat;
    const std::string unit = CommonStrings::IsStringDefined(set.YUnits(1)) ? set.YUnits(1) : steadyUnit;
    // Data points count from 1. X and Y are pushed together at the end of the loop, so both
    // vectors keep the same length and a skipped point leaves no gap between them.
    for (int32_t i = 1; i <= set.NumDataPoints(); ++i) {
        const float y = set.YValue(i, 1);
        // A y at or below this threshold counts as an empty entry, not as a data point.
        if (y <= CRawDataSet::kPresentAbove) continue;
        // A relative point needs no unit and is never dropped here: 120 becomes 1.2. An absolute
        // point goes through solverValue and is skipped when its unit is of no use.
        const std::optional<double> value = relative ? std::optional<double>(y / 100.0) : solverValue(y, q, unit, densities);
        if (!value) continue;
        t.X.push_back(seconds(set.XValue(i), set.XUnits));
        t.Y.push_back(*value);
    }
    return t;
}

// The network index of the pipe or junction an event names by number; 0 when there is none.
int32_t pipeIndexOf(const SetupNetwork& net, int16_t number) {
    // The first match wins, and 0 can stand for none because network indexes start at 1.
    for (int32_t p = 1; p <= net.NumPipes(); ++p)
        if (net.Pipe(p).Number == number) return p;
    return 0;
}
int32_t jctIndexOf(const SetupNetwork& net, int16_t number) {
    for (int32_t j = 1; j <= net.NumJcts(); ++j)
        if (net.Jct(j).Number == number) return j;
    return 0;
}

// An event's value in the unit of what it measures in the solution.
double eventValueSolver(const TransientEvent& e, const Units::ReferenceDensities& densities) {
    const double v = e.EventValue;
    std::optional<double> converted;
    // The threshold must be in the unit its measurement comes back in, or unlike numbers would be
    // compared. The cases therefore group the parameters by quantity: times in seconds, pressures
    // in psia, flows in lbm/s, fractions, and pressure differences in psid.
    switch (e.EventParameter) {
    case 0:
    case 23: return seconds(e.EventValue, e.EventValueUnits);
    case 1:
    case 2:
    case 24: converted = solverValue(v, Quantity::Pressure, e.EventValueUnits, densities); break;
    case 3: converted = solverValue(v, Quantity::MassFlow, e.EventValueUnits, densities); break;
    case 7: converted = solverValue(v, Quantity::Fraction, e.EventValueUnits, densities); break;
    case 11:
    case 12:
    case 15:
    case 16: converted = solverValue(v, Quantity::PressureDifference, e.EventValueUnits, densities); break;
    default: return v;  // states, openings and counts are plain numbers
    }
    // When the unit is missing or does not convert, the number is used as it was entered.
    return converted.value_or(v);
}

JunctionEvent eventFrom(const SetupNetwork& net, const TransientEvent& e, const Units::ReferenceDensities& densities) {
    JunctionEvent j;
    j.Parameter = e.EventParameter;
    j.Operator = e.EventOperator;
    j.ValueSolver = eventValueSolver(e, densities);
    // The sign tells where the event is measured: below zero at pipes, above zero at a junction,
    // and at zero both indexes keep their defaults. A number the network does not have becomes
    // index 0, which the measurements answer with 0.0.
    const int16_t kind = ValveEvents::EventParameterLocationType(e.EventParameter);
    if (kind < 0) {
        j.FirstObjectIndex = pipeIndexOf(net, e.EventFirstObject);
        j.SecondObjectIndex = pipeIndexOf(net, e.EventSecondObject);
    } else if (kind > 0) {
        j.FirstObjectIndex = jctIndexOf(net, e.EventFirstObject);
    }
    j.FirstLocation = e.EventFirstLocation;
    j.SecondLocation = e.EventSecondLocation;
    return j;
}

// The junction's tables and the events that start them.
void readTimeData(StateJct& j, const NetworkRun& run, const CJctType& type, const JctExtendedTimeBlock& block,
                  Quantity q, const std::string& steadyUnit) {
    // Flows given in standard volumes can only be turned into mass with the densities of the gas
    // this run uses.
    const Units::ReferenceDensities densities = ReferenceDensitiesOf(run.losses);
    j.Data.PctDependentValues = block.PctDependentValues != 0;
    j.Data.AbsoluteTime = block.AbsoluteTime;
    // Takes the place of the network's special condition, which StateJctFrom puts here first; a
    // junction whose tables are not read keeps that earlier value.
    j.Data.TransientSpecialCondition = type.TransientSpecialCondition;
    j.Data.TypeName = COMPDATA::GetJunctionTypeName(j.JctType);
    // The event starts are tested as a range, so this relies on the order of the TransientStart
    // values: a new kind of event start has to lie between these two ends.
    const bool events = block.AbsoluteTime >= TransientStart::SingleEvent &&
                        block.AbsoluteTime <= TransientStart::SequentialDualEvents;
    j.Data.JctHasEvents = events;
    // Event starts from CyclicDualEvents upward have a second table with an event of its own; a
    // single event, or a start without events, reads one table.
    const int16_t sets = block.AbsoluteTime >= TransientStart::CyclicDualEvents && events ? 2 : 1;
    for (int16_t i = 0; i < sets; ++i) {
        // A missing data set leaves its table empty, but the event beside it is still read.
        if (const CRawDataSet* set = block.TransientData(i))
            j.Data.TransientData[i] = readTable(*set, j.Data.PctDependentValues, q, steadyUnit, block.RepeatTransient(i) != 0,
                                                 densities);
        if (events) j.Data.Events[i] = eventFrom(run.net, block.Event[static_cast<size_t>(i)], densities);
    }
    // Points can be dropped as empty or without a usable unit, so a table exists only when at
    // least one point came through.
    j.Data.TransientExists = !j.Data.TransientData[0].X.empty() || !j.Data.TransientData[1].X.empty();
}

// The kinds that get a step record; the set-up passes over the others. A check valve has no branch
// of its own in StateJctFrom or WriteStateToNetwork: the fields written for every kind, its state
// among them, are all it gets there. A kind added here that has a boundary value or a table needs
// a branch in both.
bool handled(const SetupJct& s) {
    return s.Is(SetupJctType::Tank) || s.Is(SetupJctType::AssignedPressure) || s.Is(SetupJctType::CheckValve) ||
           s.Is(SetupJctType::Branch) || s.Is(SetupJctType::AssignedFlow) || s.Is(SetupJctType::CompressorFan) ||
           s.Is(SetupJctType::SprayDischarge) || s.Is(SetupJctType::ThreeWayValve) ||
           s.Is(SetupJctType::ControlValve) || s.Is(SetupJctType::ReliefValve);
}

// Result arrays hold a sentinel where a row has no value. Added to a total or compared with an
// event it would swamp the real numbers, so a value counts only when it is finite and above the
// sentinel.
bool isSetValue(double v) { return std::isfinite(v) && v > COMMON::GetSentinelValue(0, true); }

// The values the events measure in the network's last solution.
class NetworkEventMeasurements final : public EventMeasurements {
public:
    NetworkEventMeasurements(const NetworkRun& run, const std::vector<StateJct>& jcts)
        : run_(run), net_(run.net), jcts_(jcts) {}

    double PipeStaticPressure(int32_t pipe, int16_t location) override {
        return validPipe(pipe) ? run_.flow.Pipes[static_cast<size_t>(pipe)].OutputPressureStatic[end(location)] : 0.0;
    }
    double PipeStagnationPressure(int32_t pipe, int16_t location) override {
        return validPipe(pipe) ? run_.flow.Pipes[static_cast<size_t>(pipe)].OutputPressureStag[end(location)] : 0.0;
    }
    double PipeFlow(int32_t pipe) override { return validPipe(pipe) ? net_.Pipe(pipe).OutputFlowPipe : 0.0; }
    // Only a compressor or fan has a speed to report; other kinds, and a machine the solve keeps
    // no record for, answer 0.0.
    double CompressorSpeed(int32_t junction) override {
        if (!validJct(junction) || !net_.Jct(junction).Is(SetupJctType::CompressorFan)) return 0.0;
        return static_cast<size_t>(junction) < run_.solve.Jcts.size()
                   ? run_.solve.Jcts[static_cast<size_t>(junction)].Compressor.Read().SpeedSolver
                   : 0.0;
    }
    double JunctionState(int32_t junction) override { return validJct(junction) ? net_.Jct(junction).State : 0.0; }
    double JunctionDifferential(int32_t junction, bool stagnation) override {
        if (!validJct(junction)) return 0.0;
        const std::vector<int16_t>& pipes = net_.Jct(junction).Pipes;
        // Pipe entries carry a sign for their direction, so the index is the absolute value. A
        // junction with fewer than two pipes gets index 0 for the missing one, whose pressure then
        // counts as 0.0.
        const int32_t first = pipes.size() >= 1 ? std::abs(pipes[0]) : 0;
        const int32_t second = pipes.size() >= 2 ? std::abs(pipes[1]) : 0;
        // The order of the pipes gives the sign: the first is read at its end, the second at its
        // start. With 120 psia and 115 psia the answer is 5, and a machine that lifts 100 to 130
        // answers -30.
        return stagnation ? PipeStagnationPressure(first, 2) - PipeStagnationPressure(second, 1)
                          : PipeStaticPressure(first, 2) - PipeStaticPressure(second, 1);
    }
    double TankSurfacePressure(int32_t junction) override {
        return validJct(junction) ? net_.Jct(junction).BoundaryPressure : 0.0;
    }
    // The opening as the valve results give it, as a fraction; the model holds this step's solution by now (it
    // is stored when a step is written or accumulated). A three-way valve answers for its first path.
    double ValveOpening(int32_t junction) override {
        if (!validJct(junction)) return 0.0;
        std::vector<double> values;
        int16_t fromResults = 0;
        GetValveOutputValues(run_, nullptr, 1, {static_cast<int16_t>(junction)}, values, 9, "Decimal", 0, 0, -1,
                             fromResults);
        // Rows count from 1, so the single junction asked for is at index 1. A missing or sentinel
        // entry reads as an opening of 0.
        return values.size() > 1 && isSetValue(values[1]) ? values[1] : 0.0;
    }
    // Gathers the junction's present and steady values into one record and leaves the choice among
    // them to the shared function of the same name. A junction without a step record gives 0.0,
    // not an empty result.
    std::optional<double> PresentEventValue(int32_t junction) override {
        for (const StateJct& j : jcts_) {
            if (j.Index != junction) continue;
            EventPresentState present;
            present.JctType = j.JctType;
            present.PctDependentValues = j.Data.PctDependentValues;
            present.SteadyFlow = j.SteadyFlow;
            // An assigned flow can be stored with either sign, so its size is used, just as
            // StateJctFrom does for FlowSolver. Other kinds keep the sign of their boundary flow.
            present.BoundaryFlow = j.JctType == kJctAssignedFlowType ? std::fabs(j.FlowJct) : j.BoundaryFlowSolver;
            // The names cross over here: LastPressure takes the pressure held now, and
            // PressureSolver takes the steady one.
            present.LastPressure = j.PressureSolver;
            present.PressureSolver = j.PressureSteady;
            present.CompressorType = j.CompressorType;
            present.ControlType = j.ControlType;
            // Tables give one unit's flow; parallel units share the machine's.
            present.CompressorFlow = j.CompressorFlowSolver / std::max<int16_t>(j.NumberParallelPumps, 1);
            present.ControlFlow = j.SteadyFlow;
            present.Speed = j.SpeedSolver;
            present.SteadySpeed = j.SteadySpeed;
            present.DischargePressure = j.DischargePressureSolver;
            present.SteadyDischargePressure = j.SteadyPressureDownstream;
            present.SuctionPressure = j.SuctionPressureSolver;
            present.SteadySuctionPressure = j.SteadyPressureUpstream;
            present.LastCdA = j.CdASolver;
            present.SteadyCdA = j.SteadyCdA;
            // A control valve continues from the set point it holds now.
            present.ValveType = j.ValveType;
            present.LastFlow = j.FlowJct;
            present.FlowSetpoint = j.FlowControlSteady;
            if (j.JctType == kJctControlValve) {
                // This replaces the LastPressure set above. A pressure drop valve holds its
                // present drop in LossCoefficient0, the other kinds hold their set pressure in
                // PressureControlSolver.
                present.LastPressure = j.ValveType == kControlValvePDCV ? j.LossCoefficient0 : j.PressureControlSolver;
                present.PressureSetpoint = j.PressureControlSteady;
            }
            // A machine whose table gives volumes continues from the volume it passes now.
            if (j.JctType == kJctCompressor && j.FlowDensity > 0.0 && j.CompressorType == 1) {
                present.CompressorFlow = j.VolumeSolver / std::max<int16_t>(j.NumberParallelPumps, 1);
                // With a density of 1 the volume comes through unchanged wherever it is multiplied
                // or divided by the density, so volumes can stand in the fields for mass flows.
                // The steady flow has to be a volume too, or the two would not be comparable.
                present.OutletStaticDensity = 1.0;
                present.SteadyFlow = j.SteadyVolume;
            }
            return SOLVMOD::PresentEventValue(present, nullptr);
        }
        return 0.0;
    }

private:
    // Location 1 is the start of a pipe and any other number reads as its end, so the index stays
    // on one of the two ends whatever an event holds.
    static size_t end(int16_t location) { return location == 1 ? 1 : 2; }
    // The solve's pipe results are a vector of their own, so the index is checked against its size
    // as well as against the network's pipe count.
    bool validPipe(int32_t pipe) const {
        return pipe >= 1 && pipe <= net_.NumPipes() && static_cast<size_t>(pipe) < run_.flow.Pipes.size();
    }
    bool validJct(int32_t junction) const { return junction >= 1 && junction <= net_.NumJcts(); }

    // The run is held by value, but the network and the step records are references: this object
    // must not outlive them, and the list of records must not be rebuilt while it is in use.
    NetworkRun run_;
    SetupNetwork& net_;
    const std::vector<StateJct>& jcts_;
};

}  // namespace

// Polytropic change in a fixed volume, starting from the tank's stored state: pressure follows the
// mass ratio to the power n, temperature to the power n - 1. From 100 psia and 500 degrees
// absolute with n = 1.4, twice the mass gives 263.9 psia and 659.8 degrees. The tank itself is not
// changed.
std::pair<double, double> FiniteTankState(const FiniteTank& tank, double mass) {
    // Written as negated comparisons so that a NaN is caught along with zero and negative values.
    // Such a tank gives back the pressure and temperature it has.
    if (!(tank.Mass > 0.0) || !(tank.Pressure > 0.0)) return {tank.Pressure, tank.Temperature};
    // A tank cannot give more than it holds: what is left is a trace of the gas.
    const double ratio = std::max(mass, 1e-6 * tank.Mass) / tank.Mass;
    // A constant that was not given counts as 1, which keeps the temperature where it is.
    const double n = tank.Polytropic > 0.0 ? tank.Polytropic : 1.0;
    return {tank.Pressure * std::pow(ratio, n), tank.Temperature * std::pow(ratio, n - 1.0)};
}

// Net flow into the junction. A positive entry is a pipe that ends here, a negative one a pipe
// that starts here and so counts against it: entries 3 and -5 with flows of 10 and 4 give 6. A
// pipe that flows backwards has a negative flow and needs no case of its own.
double JunctionInflow(const SetupNetwork& net, int32_t index) {
    double inflow = 0.0;
    for (int16_t signedPipe : net.Jct(index).Pipes) {
        const int32_t pipe = std::abs(signedPipe);
        if (pipe < 1 || pipe > net.NumPipes()) continue;
        inflow += signedPipe > 0 ? net.Pipe(pipe).OutputFlowPipe : -net.Pipe(pipe).OutputFlowPipe;
    }
    return inflow;
}

// Averages the densities of the machine's first two pipes. A missing pipe or an unusable density
// counts as 0.07, so the result is always above zero: 0.30 and a missing pipe give 0.185.
// StateJctFrom depends on that when it uses the density as a mark.
double MachineMeanDensity(const FlowRun& run, int32_t index) {
    const SetupNetwork& net = run.net;
    constexpr double kUnsolved = 0.07;  // lbm/ft³, what a machine without a solved pipe works with
    const std::vector<int16_t>& pipes = net.Jct(index).Pipes;
    const auto at = [&](size_t slot) {
        const int32_t pipe = slot < pipes.size() ? std::abs(pipes[slot]) : 0;
        if (pipe < 1 || static_cast<size_t>(pipe) >= run.flow.Pipes.size()) return kUnsolved;
        const double rho = run.flow.Pipes[static_cast<size_t>(pipe)].OutputRhoStatic[2];
        return rho > 0.0 && std::isfinite(rho) ? rho : kUnsolved;
    };
    return (at(0) + at(1)) / 2.0;
}

// Builds one junction's step record: the common part first, then the branch for its kind adds its
// steady and present values and reads its table. The steady values taken here are the ones
// relative tables scale.
StateJct StateJctFrom(const NetworkRun& run, int32_t index) {
    const SetupNetwork& net = run.net;
    StateJct j;
    // Assigning through the base reference fills the SpecialJct part alone; the fields StateJct
    // adds keep their defaults until a branch below sets them.
    static_cast<SpecialJct&>(j) = SpecialJctFrom(run, index);
    const SetupJct& s = net.Jct(index);
    j.JctEqnNumber = s.JctEqnNumber;
    j.Data.Index = index;
    j.Data.NumberAndName = j.NumberAndName;
    j.Data.TransientSpecialCondition = s.SpecialCondition;
    const CJctCommon* model = modelJunction(ModelOf(net), index);
    // If the model's junction no longer carries the same number, type stays null. Every
    // dynamic_cast below then gives null too, and the junction goes on with the network's values
    // and no table.
    const CJctType* type = model != nullptr && model->Number() == s.Number ? model->SpecificJunctionType() : nullptr;
    if (s.Is(SetupJctType::Tank)) {
        j.SurfacePressureSteady = j.SurfacePressureSolver = s.BoundaryPressure;
        if (const auto* tank = dynamic_cast<const CJctTank*>(type)) {
            j.TankType = tank->TankType;
            j.IsReferencePressure = true;
            if (tank->TankType == TankModel::Finite) {
                // A limit that is zero, negative or without a usable unit counts as not given. The
                // densities can stay empty because a pressure conversion does not use them.
                const auto limit = [](float value, const std::string& unit, double unset) {
                    const std::optional<double> v = solverValue(value, Quantity::Pressure, unit, Units::ReferenceDensities{});
                    return v && *v > 0.0 ? *v : unset;
                };
                // The two marks for an unset limit differ on purpose: settle applies a maximum
                // only above 0 and a minimum from 0 upward, so 0.0 switches off the first and -1.0
                // the second.
                j.PressureMaxSolver = limit(tank->PressureMax, tank->PressureMaxUnits, 0.0);
                j.PressureMinSolver = limit(tank->PressureMin, tank->PressureMinUnits, -1.0);
            } else {
                // A finite tank's table is its relief pressure over time, never its surface pressure.
                readTimeData(j, run, *tank, *tank, Quantity::Pressure, tank->SurfacePressureUnits);
            }
        }
    } else if (s.Is(SetupJctType::AssignedPressure)) {
        j.PressureSteady = j.PressureSolver = s.BoundaryPressure;
        if (const auto* pressure = dynamic_cast<const CJctPressureKnown*>(type))
            readTimeData(j, run, *pressure, *pressure, Quantity::Pressure, pressure->PressureUnits);
    } else if (s.Is(SetupJctType::Branch)) {
        j.SteadyFlow = s.BoundaryFlow;
        j.BoundaryFlowSolver = s.FlowJct;
        if (const auto* branch = dynamic_cast<const CJctBranch*>(type); branch && branch->BoundaryFlowType == 1)
            readTimeData(j, run, *branch, *branch, Quantity::MassFlow, branch->BoundaryFlowUnits);
    } else if (s.Is(SetupJctType::AssignedFlow)) {
        j.SteadyFlow = s.BoundaryFlow;
        j.FlowSolver = std::fabs(s.FlowJct);
        j.Position = s.FlowPosition;
        if (const auto* flow = dynamic_cast<const CJctFlowKnown*>(type); flow && flow->FlowType == 1)
            readTimeData(j, run, *flow, *flow, Quantity::MassFlow, flow->FlowUnits);
    } else if (s.Is(SetupJctType::CompressorFan)) {
        j.CompressorType = s.CompressorType;
        j.ControlType = s.ControlType;
        const auto* compressor = dynamic_cast<const CJctCompressor*>(type);
        if (compressor != nullptr) {
            j.NumberParallelPumps = compressor->NumberParallelPumps();
            j.NumberSeriesPumps = compressor->NumberSeriesPumps();
        }
        // A machine the solve has no record for starts from a default record instead of reading
        // past the end of the list.
        const CompressorMachine machine = static_cast<size_t>(index) < run.solve.Jcts.size()
                                              ? run.solve.Jcts[static_cast<size_t>(index)].Compressor.Read()
                                              : CompressorMachine{};
        j.SteadySpeed = j.SpeedSolver = machine.SpeedSolver;
        j.CompressorFlowSolver = s.FlowJct;
        j.SteadyFlow = s.FlowJct / j.NumberParallelPumps;
        j.HeadRiseSolver = machine.HeadRiseSolver;
        j.PressureRiseSolver = machine.PressureRiseSolver;
        // The steady rise is that of one unit in series: a total of 30 over 3 units gives 10. Type
        // 3 is the machine whose table is a head, so its steady value must be the head and not the
        // pressure rise.
        j.SteadyPressureRise = (s.CompressorType == 3 ? machine.HeadRiseSolver : machine.PressureRiseSolver) /
                               j.NumberSeriesPumps;
        // The network has one field for the held pressure, whichever side it is held on. The
        // control type decides here whether it is kept as a discharge or a suction pressure.
        if (s.CompressorType == 0 && s.ControlType == CompressorControl::DischargePressure)
            j.SteadyPressureDownstream = j.DischargePressureSolver = s.CompressorControlPressure;
        if (s.CompressorType == 0 && s.ControlType == CompressorControl::SuctionPressure)
            j.SteadyPressureUpstream = j.SuctionPressureSolver = s.CompressorControlPressure;
        // Speed on a curve, flow and pressure controls, fixed flows and fixed rises follow their tables; a
        // volumetric flow goes to the solve as a volume and counts as a mass flow at the density the last
        // solve found.
        std::optional<std::pair<Quantity, std::string>> table;
        // The cases pair each way of running a machine with the quantity of its table and the unit
        // that applies when the table names none. A machine that fits none of them gets no table
        // and keeps its set-up values.
        if (compressor != nullptr) {
            if (s.CompressorType == 0 && s.ControlType == 0) table.emplace(Quantity::Fraction, "");
            else if (s.CompressorType == 0 && s.ControlType == CompressorControl::VolumetricFlow)
                table.emplace(Quantity::VolumetricFlow, compressor->ControlUnits);
            else if (s.CompressorType == 1) table.emplace(Quantity::VolumetricFlow, compressor->DesignFlowHeadUnits());
            else if (s.CompressorType == 0 && s.ControlType == CompressorControl::MassFlow)
                table.emplace(Quantity::MassFlow, compressor->ControlUnits);
            else if (s.CompressorType == 0 && (s.ControlType == CompressorControl::DischargePressure ||
                                               s.ControlType == CompressorControl::SuctionPressure))
                table.emplace(Quantity::Pressure, compressor->ControlUnits);
            else if (s.CompressorType == 2) table.emplace(Quantity::MassFlow, compressor->DesignFlowHeadUnits());
            else if (s.CompressorType == 3) table.emplace(Quantity::Head, compressor->DesignFlowHeadUnits());
            else if (s.CompressorType == 4) table.emplace(Quantity::PressureDifference, compressor->DesignFlowHeadUnits());
        }
        // The table choice is filled only when the compressor was found, so the dereference needs
        // no test of its own.
        if (table) readTimeData(j, run, *compressor, *compressor, table->first, table->second);
        if (table && table->first == Quantity::VolumetricFlow) {
            // The steady volume of one unit: the set-up keeps a fixed machine's per unit, a control's for all.
            const int16_t units = std::max<int16_t>(j.NumberParallelPumps, 1);
            // SteadyVolume is one unit's volume and VolumeSolver that of all units. With two
            // parallel units, a fixed machine of 4 ft³/s each and a control of 8 ft³/s in total
            // both end up at 4 and 8.
            j.SteadyVolume = s.CompressorType == 1 ? s.CompressorDesignFlowVol : s.CompressorControlFlowVol / units;
            j.VolumeSolver = j.SteadyVolume * units;
            // A density above zero also marks the machine as volumetric: the event values, the
            // write-back and the step update all test it before they touch the volume fields.
            j.FlowDensity = MachineMeanDensity(run, index);
        }
    } else if (s.Is(SetupJctType::SprayDischarge)) {
        // Without a row in the loss tables the area, exit pressure and resistance stay at their
        // defaults.
        if (static_cast<size_t>(index) < run.losses.Jcts.size()) {
            const SolverJunction& loss = run.losses.Jcts[static_cast<size_t>(index)];
            j.CdASolver = loss.CdASolver;
            j.ExitPressureSolver = loss.JctExitPressure;
            j.RSpray = loss.RSpray;
        }
        if (const auto* spray = dynamic_cast<const CJctSpray*>(type)) {
            j.LossType = spray->LossType;
            j.SteadyCdA = spray->SteadyCdA;
            j.SpargerHolesSolver = spray->SpargerHolesSolver;
            readTimeData(j, run, *spray, *spray, Quantity::Area, spray->FlowAreaUnits);
        }
    } else if (s.Is(SetupJctType::ControlValve)) {
        if (const auto* valve = dynamic_cast<const CJctControlValve*>(type)) {
            // The set point the user gave is the steady value a relative table scales; the table is in the
            // set point's unit unless it names its own.
            const Quantity q = s.ValveType == kControlValveFCV    ? Quantity::MassFlow
                               : s.ValveType == kControlValvePDCV ? Quantity::PressureDifference
                                                                  : Quantity::Pressure;
            const std::optional<double> setPoint =
                solverValue(valve->ControlValue, q, valve->ControlUnits, ReferenceDensitiesOf(run.losses));
            // A pressure drop valve keeps its drop in the first loss coefficient. That makes it
            // the drop held now, and also the fallback when the entered set point has no usable
            // unit.
            const double c0 = static_cast<size_t>(index) < run.losses.Jcts.size()
                                  ? run.losses.Jcts[static_cast<size_t>(index)].JctLossCoefficients[0]
                                  : 0.0;
            // Each kind falls back on what the network already holds when the entered set point
            // does not convert: the flow, the drop or the set pressure.
            if (s.ValveType == kControlValveFCV) {
                j.FlowControlSteady = setPoint.value_or(s.FlowJct);
            } else if (s.ValveType == kControlValvePDCV) {
                j.PressureControlSteady = j.PressureControlSolver = setPoint.value_or(c0);
                j.LossCoefficient0 = c0;
            } else {
                j.PressureControlSteady = setPoint.value_or(s.PrSet);
                j.PressureControlSolver = s.PrSet;
            }
            readTimeData(j, run, *valve, *valve, q, valve->ControlUnits);
            j.TransientExists = j.Data.TransientExists;
        }
    } else if (s.Is(SetupJctType::ReliefValve)) {
        // A valve that closes again discharges to the back pressure it cracks against.
        j.DischargesToBackPressure = IsExitJct(net, index);
        j.BackPressurePsia = j.JctExitPressure;
    } else if (s.Is(SetupJctType::ThreeWayValve)) {
        if (const auto* valve = dynamic_cast<const CJctThreeWayValve*>(type)) {
            // Both path capacities start from what the model's valve holds now; SetSolverLossValue
            // replaces them when the opening moves.
            j.Cv1Solver = valve->Cv1Solver;
            j.Cv2Solver = valve->Cv2Solver;
            // The table is the valve's percent open.
            readTimeData(j, run, *valve, *valve, Quantity::Plain, "Percent");
        }
    }
    return j;
}

// The way back from StateJctFrom. Model status, state and special condition go out for every kind;
// the branches then write only what that kind holds, so pressures and flows the solve found by
// itself stay as it left them.
void WriteStateToNetwork(const NetworkRun& run, const StateJct& j) {
    SetupNetwork& net = run.net;
    SetupJct& s = net.Jct(j.Index);
    s.ModelStatus = j.ModelStatus;
    s.State = j.ValveState;
    s.SpecialConditionSolver = j.SpecialConditionSolver;
    if (s.Is(SetupJctType::Tank)) {
        // A finite tank is passed over because applyTank writes its pressure from the gas it
        // holds.
        if (j.TankType != TankModel::Finite) s.BoundaryPressure = s.OutputPressureStag = j.OutputPressureStag;
    } else if (s.Is(SetupJctType::AssignedPressure)) {
        s.BoundaryPressure = s.OutputPressureStag = j.PressureSolver;
    } else if (s.Is(SetupJctType::Branch) || s.Is(SetupJctType::AssignedFlow)) {
        s.FlowJct = j.FlowJct;
    } else if (s.Is(SetupJctType::CompressorFan)) {
        s.FlowJct = j.FlowJct;
        if (static_cast<size_t>(j.Index) < run.solve.Jcts.size()) {
            CompressorMachine& machine = run.solve.Jcts[static_cast<size_t>(j.Index)].Compressor;
            machine.SpeedSolver = j.SpeedSolver;
            machine.SpecialConditionSolver = j.SpecialConditionSolver;
            machine.HeadRiseSolver = j.HeadRiseSolver;
            machine.PressureRiseSolver = j.PressureRiseSolver;
        }
        // The solve holds a volumetric machine at its volume, at the suction density it finds.
        if (j.FlowDensity > 0.0 && s.CompressorType == 1)
            s.CompressorDesignFlowVol = j.VolumeSolver / std::max<int16_t>(j.NumberParallelPumps, 1);
        else if (j.FlowDensity > 0.0) s.CompressorControlFlowVol = j.VolumeSolver;
        if (s.CompressorType == 0 && s.ControlType == CompressorControl::DischargePressure) {
            s.CompressorControlPressure = j.DischargePressureSolver;
        } else if (s.CompressorType == 0 && s.ControlType == CompressorControl::SuctionPressure) {
            s.CompressorControlPressure = j.SuctionPressureSolver;
            s.OutputPressureStag = j.OutputPressureStag;
        }
    } else if (s.Is(SetupJctType::SprayDischarge)) {
        if (static_cast<size_t>(j.Index) < run.losses.Jcts.size()) {
            SolverJunction& loss = run.losses.Jcts[static_cast<size_t>(j.Index)];
            loss.CdASolver = j.CdASolver;
            if (j.LossType == 0) {
                // The discharge starts the next solve from the resistance of its new area; a shut one passes
                // nothing.
                loss.JctLossCoefficients[0] = static_cast<float>(j.CdASolver);
                const double rho = ComputeDischargeJunctionDensity(run, j.Index);
                // Resistance R in Δp = R·flow², from flow = CdA·√(2·ρ·Δp); 32.174 relates lbf to
                // lbm and 144 turns lbf/ft² into psi. A CdA of 0.01 ft² at 0.5 lbm/ft³ gives about
                // 2.16. A zero area or density would divide by zero, so the old value stays in
                // those cases.
                if (j.CdASolver > 0.0 && j.SpecialConditionSolver == 0 && rho > 0.0)
                    loss.RSpray = 1.0 / (2.0 * j.CdASolver * j.CdASolver * rho * 32.174 * 144.0);
            }
            // Has to come after the resistance above: the -1 of a shut discharge must win over a
            // value worked out from its area.
            if (j.RSpray < 0.0 || j.SpecialConditionSolver != 0) loss.RSpray = -1.0;
        }
        if (j.SprayMarked && j.JctEqnNumber == 0) s.OutputPressureStag = j.OutputPressureStag;
    } else if (s.Is(SetupJctType::ReliefValve)) {
        if (j.ValveState == 1 && j.DischargesToBackPressure && j.CrackPressureType == 1)
            s.OutputPressureStag = j.OutputPressureStag;
    } else if (s.Is(SetupJctType::ControlValve) && !j.Data.TransientExists) {
        // Without a table the set point does not move, so only the failure state goes back and the
        // network keeps its own set values.
        s.SolverFailureState = j.SolverFailureState;
    } else if (s.Is(SetupJctType::ControlValve)) {
        s.SolverFailureState = j.SolverFailureState;
        // The moved set point goes to the field this kind of valve is solved from: the junction
        // flow, the first loss coefficient or the set pressure.
        if (s.ValveType == kControlValveFCV) {
            s.FlowJct = j.FlowJct;
        } else if (s.ValveType == kControlValvePDCV) {
            if (static_cast<size_t>(j.Index) < run.losses.Jcts.size())
                run.losses.Jcts[static_cast<size_t>(j.Index)].JctLossCoefficients[0] =
                    static_cast<float>(j.LossCoefficient0);
        } else {
            s.PrSet = j.PrSet;
            s.OutputPressureStag = j.OutputPressureStag;
        }
    } else if (s.Is(SetupJctType::ThreeWayValve)) {
        if (static_cast<size_t>(j.Index) < run.losses.Jcts.size()) {
            // A path without flow capacity is shut; an open path's loss follows its Cv in the solve.
            SolverJunction& loss = run.losses.Jcts[static_cast<size_t>(j.Index)];
            // A loss grows with 1/Cv², which has no value at a Cv of 0, so a shut path is told by
            // the mark -1 instead of by a number.
            loss.K1Solver = j.Cv1Solver == 0.0 ? -1.0f : 0.0f;
            loss.K2Solver = j.Cv2Solver == 0.0 ? -1.0f : 0.0f;
        }
    }
}

// A leg of type 0 is neither held at a fixed flow, as types 4 and 5 are, nor given a type that
// follows from fixed flows, as 1 to 3 are. One such leg at the junction is enough. Legs are listed
// with a sign for direction, hence the absolute value.
bool NetworkStateRefresh::HasVariableLeg(const StateJct& j) {
    for (int32_t signedLeg : net_.Jct(j.Index).LegsAtJctSigned) {
        const int32_t leg = std::abs(signedLeg);
        if (leg > 0 && leg <= net_.NumLegs() && net_.Leg(leg).LegType == 0) return true;
    }
    return false;
}

// The valve at its new percent open takes the Cv of each path from its opening table.
void NetworkStateRefresh::SetSolverLossValue(StateJct& j, double position) {
    // The opening tables belong to the model's valve, so the position is set there and the results
    // are read back; the model changes along with the step record. When the model has no matching
    // valve, both Cv values stay as they were.
    CJctCommon* model = sameModelJunction(ModelOf(net_), net_, j.Index);
    auto* valve = model != nullptr ? dynamic_cast<CJctThreeWayValve*>(model->SpecificJunctionType()) : nullptr;
    if (valve == nullptr) return;
    valve->SetSolverLossValue(position);
    j.Cv1Solver = valve->Cv1Solver;
    j.Cv2Solver = valve->Cv2Solver;
}

// Each junction's new values go to the network at once, so the rebuilds that follow see them.
void NetworkStateRefresh::TransientUpdate(StateJct& j) { WriteStateToNetwork(run_, j); }

namespace {

// Legs held at a fixed flow take the flow their junctions now give, and no leg or pipe stays choked from the
// last solve. A flow control valve's leg is one of them: it would otherwise keep the valve's old set flow.
void takeFixedFlows(const NetworkRun& run) {
    SetupNetwork& net = run.net;
    for (int32_t L = 1; L <= net.NumLegs(); ++L) {
        CLegObject& leg = net.Leg(L);
        // Cleared for every leg, not just the fixed ones, because choking found at the old
        // conditions need not hold at the new ones.
        leg.ChokeStatus = 0;
        if (leg.LegType == 4 || leg.LegType == 5) {
            leg.FlowLeg = GetFixedLegFlow(net, L, PhysicsOf(run));
            // Must follow the new leg flow, since it hands that flow to the pipes, which is where
            // JunctionInflow and the event measurements read it.
            CopyLegFlowsToPipes(net, L);
        }
    }
    for (int32_t p = 1; p <= net.NumPipes(); ++p) net.Pipe(p).ChokeStatus = 0;
}

}  // namespace

void NetworkStateRefresh::RebuildAfterStateChange() {
    // The run's own network is rebuilt: reading it again from the model would lose the states and values the
    // run has given its junctions.
    UpdateModelStatus(net_, false, false, false);
    UpdateModelStatus(net_, true, false, true);
    SetJctSolutionStatus(run_);
    ApplySetPressuresToJcts(net_);
    takeFixedFlows(run_);
    SetLegTypes(net_);
    AssignLegFlowGroups(net_);
    SetFixedFlowLegGroups(net_);
}

// The lighter refresh, for a change of values and not of open or closed states: the model status
// is left alone, and fixed flows and set pressures are redone only when the caller says they
// moved.
void NetworkStateRefresh::RefreshAfterDataChange(bool fixedFlow, bool setPressure) {
    SetJctSolutionStatus(run_);
    if (fixedFlow) {
        takeFixedFlows(run_);
        // Legs whose type followed from the fixed flows are worked out again.
        for (int32_t L = 1; L <= net_.NumLegs(); ++L)
            if (net_.Leg(L).LegType >= 1 && net_.Leg(L).LegType <= 3) net_.Leg(L).LegType = 0;
    }
    if (setPressure) ApplySetPressuresToJcts(net_);
    SetLegTypes(net_);
    AssignLegFlowGroups(net_);
    SetFixedFlowLegGroups(net_);
}

// Each control valve records, once a run, that it failed or had to add pressure: it reads the state and model
// status the last solve gave its junction.
int16_t RunStepJunctions::ReviewControlValveConditions(float time) {
    const SetupNetwork& net = run_.net;
    const Model source = ModelOf(net);
    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        const SetupJct& s = net.Jct(i);
        if (!s.Is(SetupJctType::ControlValve)) continue;
        CJctCommon* model = sameModelJunction(source, net, i);
        if (model == nullptr) continue;
        auto* valve = dynamic_cast<CJctControlValve*>(model->SpecificJunctionType());
        if (valve == nullptr) continue;
        // The review is made on the model's junction, so the state and status must be copied over
        // first; otherwise it would judge what the model held from an earlier step. Nothing else
        // from the solve is copied here.
        model->PutJctState(s.State);
        model->ModelStatus = s.ModelStatus;
        valve->ReviewValveCondition(time);
    }
    return 0;
}

namespace {

// The tank's gas at the network's present state: volume from its area and height, mass from the surface
// pressure and temperature with the gas constant and compressibility at the end of its first pipe.
std::optional<FiniteTank> finiteTankFrom(const NetworkRun& run, int32_t index) {
    const SetupNetwork& net = run.net;
    const CJctCommon* model = modelJunction(ModelOf(net), index);
    if (model == nullptr || model->Number() != net.Jct(index).Number) return std::nullopt;
    const auto* tank = dynamic_cast<const CJctTank*>(model->SpecificJunctionType());
    if (tank == nullptr || tank->TankType != TankModel::Finite) return std::nullopt;
    // Without units there is no volume. The tank then stays out of the list of finite tanks, and
    // its pressure stays where the network has it.
    if (!CommonStrings::IsStringDefined(tank->TankAreaUnits) || !CommonStrings::IsStringDefined(tank->TankHeightUnits))
        return std::nullopt;
    FiniteTank t;
    t.Index = index;
    // A tank of 100 ft² and 20 ft gives 2000 ft³. The product is checked further down, so a factor
    // that is not finite ends in no tank instead of a wrong mass.
    t.Volume = static_cast<double>(tank->TankArea) * Units::GetAreaFactorToSquareFeet(tank->TankAreaUnits) *
               static_cast<double>(tank->TankHeight) * Units::GetLengthFactorToFeet(tank->TankHeightUnits);
    t.Polytropic = tank->PolytropicConstant > 0.0f ? tank->PolytropicConstant : 1.0;
    t.Pressure = net.Jct(index).BoundaryPressure;
    t.Temperature = static_cast<size_t>(index) < run.solve.Jcts.size()
                        ? run.solve.Jcts[static_cast<size_t>(index)].OutputTemperatureStag
                        : 0.0;
    // The starting values decide what happens without a usable pipe: an rg of 0 fails the check
    // below and gives no tank, while a z of 1, an ideal gas, stands in when the pipe reports no
    // positive compressibility.
    double rg = 0.0, z = 1.0;
    for (int16_t signedPipe : net.Jct(index).Pipes) {
        const int32_t pipe = std::abs(signedPipe);
        if (pipe < 1 || static_cast<size_t>(pipe) >= run.flow.Pipes.size()) continue;
        // The end of the pipe that touches the tank: end 2 for a pipe that arrives here, end 1 for
        // one that leaves.
        const size_t end = signedPipe > 0 ? 2 : 1;
        rg = run.flow.Pipes[static_cast<size_t>(pipe)].OutputRg[end];
        if (run.flow.Pipes[static_cast<size_t>(pipe)].OutputZ[end] > 0.0) z = run.flow.Pipes[static_cast<size_t>(pipe)].OutputZ[end];
        break;
    }
    if (!(t.Volume > 0.0) || !std::isfinite(t.Volume) || !(t.Pressure > 0.0) || !(t.Temperature > 0.0) || !(rg > 0.0))
        return std::nullopt;
    // The gas law m = pV/(zRT). At 100 psia, 2000 ft³, z = 1, rg = 0.0686 and an absolute
    // temperature of 530 this is 28,800,000 / 28,293, or about 1018 lbm.
    t.Mass = t.Pressure * 144.0 * t.Volume / (z * rg * kFtLbfPerBtu * t.Temperature);
    // Kept as the flow at the start of the step; ClampTankPressures averages it with the flow of
    // the latest pass.
    t.Inflow = JunctionInflow(net, index);
    t.PassPressure = t.LastPassPressure = t.Pressure;
    t.PassTemperature = t.Temperature;
    return t;
}

// Searches by network index because the list leaves out the kinds that are not handled, so a
// position in it is not an index. Null when the junction has no step record.
const StateJct* stateOf(const std::vector<StateJct>& jcts, int32_t index) {
    for (const StateJct& j : jcts)
        if (j.Index == index) return &j;
    return nullptr;
}

// The tank's gas once it holds `mass`, its pressure kept within the tank's limits (gas beyond them is vented
// or drawn in, so the mass follows the limited pressure).
void settle(FiniteTank& tank, const StateJct* limits, double mass) {
    // Mass, Pressure and Temperature are the state at the start of the step and are not touched
    // here. Only the pass values change, so each pass starts again from the same gas instead of
    // adding to the one before.
    auto [pressure, temperature] = FiniteTankState(tank, mass);
    double limited = pressure;
    if (limits != nullptr) {
        if (limits->PressureMaxSolver > 0.0 && limited > limits->PressureMaxSolver) limited = limits->PressureMaxSolver;
        if (limits->PressureMinSolver >= 0.0 && limited < limits->PressureMinSolver) limited = limits->PressureMinSolver;
    }
    if (limited != pressure && tank.Pressure > 0.0) {
        const double n = tank.Polytropic > 0.0 ? tank.Polytropic : 1.0;
        // The temperature must match the limited pressure, not the one the mass would give, so it
        // is worked out again along the same curve. From 100 psia and 500 degrees absolute with n
        // = 1.4, a limit of 150 psia gives 500·1.5^0.2857, or about 561.
        temperature = tank.Temperature * std::pow(limited / tank.Pressure, (n - 1.0) / n);
    }
    // Shifted before it is overwritten: the convergence check compares these last two passes.
    tank.LastPassPressure = tank.PassPressure;
    tank.PassPressure = limited;
    tank.PassTemperature = temperature;
}

// FiniteTankState turned round, from pressure back to mass. Because it starts from the limited
// pressure, gas vented or drawn in at a limit is already accounted for. A tank of 1000 lbm at 100
// psia that ends at 150 psia with n = 1.4 holds about 1336 lbm.
double passMass(const FiniteTank& tank) {
    if (!(tank.Pressure > 0.0) || !(tank.PassPressure > 0.0)) return tank.Mass;
    const double n = tank.Polytropic > 0.0 ? tank.Polytropic : 1.0;
    return tank.Mass * std::pow(tank.PassPressure / tank.Pressure, 1.0 / n);
}

}  // namespace

// Puts a tank's state into each place that keeps it: the network's junction, the solve's junction
// and the step record, so that the next solve and the next state check work from the same
// pressure. Stagnation and static temperature are set alike, as for gas at rest.
void RunStepJunctions::applyTank(FiniteTank& tank, double pressure, double temperature) {
    SetupNetwork& net = run_.net;
    SetupJct& s = net.Jct(tank.Index);
    s.BoundaryPressure = s.OutputPressureStag = pressure;
    if (static_cast<size_t>(tank.Index) < run_.solve.Jcts.size()) {
        SolverJct& sj = run_.solve.Jcts[static_cast<size_t>(tank.Index)];
        sj.OutputTemperatureStag = sj.OutputTemperatureStatic = temperature;
    }
    for (StateJct& j : run_.steps.Jcts)
        if (j.Index == tank.Index) j.SurfacePressureSolver = j.OutputPressureStag = pressure;
}

void RunStepJunctions::SetupJunctionTransientData() {
    StepJunctionsRecord& steps = run_.steps;
    const TransientControlRecord& control = ModelOf(run_.net).Files().TransientControl;
    steps.StartTime = control.StartTimeSeconds;
    steps.TimeStep = control.TimeStepSeconds;
    // The stop time comes from the number of steps: a start of 0, a step of 0.5 s and a last step
    // of 20 give 10 s.
    steps.StopTime = steps.StartTime + steps.TimeStep * static_cast<float>(control.LastStep());
    run_.steps.StepBeingSolved = 0;
    steps.Jcts.clear();
    steps.Numbers.clear();
    steps.Tanks.clear();
    const SetupNetwork& net = run_.net;
    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        if (!handled(net.Jct(i))) continue;
        StateJct j = StateJctFrom(run_, i);
        // Jcts and Numbers grow together, so that Numbers[i] is the user's number for Jcts[i];
        // follow compares them in pairs.
        steps.Jcts.push_back(std::move(j));
        steps.Numbers.push_back(net.Jct(i).Number);
        // The local record has been moved from, so the tank type is read from the stored one.
        // Tanks is a shorter list than Jcts, and its entries refer back by Index and not by
        // position.
        if (steps.Jcts.back().TankType == TankModel::Finite)
            if (std::optional<FiniteTank> tank = finiteTankFrom(run_, i)) steps.Tanks.push_back(*tank);
    }
}

// Rebuilds the step records when they no longer fit the network, which takes the steady values and
// the tanks' gas anew from its present state. An empty record counts as a match, so
// SetupJunctionTransientData has to run before the first step.
void RunStepJunctions::follow() {
    StepJunctionsRecord& steps = run_.steps;
    const SetupNetwork& net = run_.net;
    bool same = steps.Jcts.size() == steps.Numbers.size();
    // The index is checked against the network's size before the junction is read, because the
    // network may have become smaller.
    for (size_t i = 0; same && i < steps.Jcts.size(); ++i)
        same = steps.Jcts[i].Index <= net.NumJcts() && net.Jct(steps.Jcts[i].Index).Number == steps.Numbers[i];
    if (!same) SetupJunctionTransientData();
}

bool RunStepJunctions::HasVariableTanks() {
    StepJunctionsRecord& steps = run_.steps;
    // Reads the records as they are, without follow, so the set-up has to come first.
    return std::any_of(steps.Jcts.begin(), steps.Jcts.end(), [](const StateJct& j) { return j.TankType > 0; });
}

// One pass of a step with the tank iteration: the tank takes the mass the mean of the flows at both ends of
// the step brings, and the next pass solves with it.
void RunStepJunctions::ClampTankPressures(int32_t junction) {
    StepJunctionsRecord& steps = run_.steps;
    follow();
    const SetupNetwork& net = run_.net;
    for (FiniteTank& tank : steps.Tanks) {
        // A junction of 0 or less means all finite tanks; a positive one limits the pass to that
        // tank.
        if (junction > 0 && tank.Index != junction) continue;
        const double inflow = JunctionInflow(net, tank.Index);
        // With 4 lbm/s at the start of the step, 6 lbm/s now and a step of 2 s, the tank gains
        // 0.5·(4 + 6)·2 = 10 lbm on its mass at the start.
        settle(tank, stateOf(steps.Jcts, tank.Index), tank.Mass + 0.5 * (tank.Inflow + inflow) * steps.TimeStep);
        applyTank(tank, tank.PassPressure, tank.PassTemperature);
    }
}

// Hands the pressures of the last two passes to the shared check, so it has meaning only after
// ClampTankPressures has made a pass.
bool RunStepJunctions::CheckTankConvergence() {
    std::vector<TankState> states;
    for (const FiniteTank& tank : run_.steps.Tanks) {
        TankState t;
        t.Index = tank.Index;
        t.TankType = TankModel::Finite;
        t.SurfacePressureSolver = tank.PassPressure;
        t.PressureAtLastPass = tank.LastPassPressure;
        states.push_back(t);
    }
    TankIterationSettings settings;
    settings.ExtendedTime = settings.TankIteration = true;
    const TransientControlRecord& control = ModelOf(run_.net).Files().TransientControl;
    // A tolerance of zero or less counts as not given and leaves the default of the settings in
    // place.
    if (control.RelativeTolerance > 0.0f) settings.RelativeTolerance = control.RelativeTolerance;
    return SOLVMOD::CheckTankConvergence(states, settings);
}

namespace {

// The junction indexes of the model's junctions whose type object is a Type.
template <class Type>
std::vector<int16_t> junctionsOf(const Model& model) {
    const auto& junctions = model.JunctionList().Junctions;
    std::vector<int16_t> rows;
    // The cast also accepts classes derived from Type and gives null for a junction without a type
    // object, which is then passed over.
    for (size_t i = 1; i < junctions.size(); ++i)
        if (junctions[i] && dynamic_cast<const Type*>(junctions[i]->SpecificJunctionType()))
            rows.push_back(static_cast<int16_t>(i));
    return rows;
}

// The pointer is borrowed, and null when the slot is empty or holds another type. A negative index
// becomes a huge size_t and fails the range check, so signed rows must be made positive first.
// Rows that junctionsOf found for the same type and model cannot come back null.
template <class Type>
Type* typeAt(const Model& model, int16_t index) {
    const auto& junctions = model.JunctionList().Junctions;
    return static_cast<size_t>(index) < junctions.size() && junctions[static_cast<size_t>(index)]
               ? dynamic_cast<Type*>(junctions[static_cast<size_t>(index)]->SpecificJunctionType())
               : nullptr;
}

// values[row] of the parameter for rows 1 to count, in base units at the present state.
template <class Extract>
std::vector<double> rowValues(const NetworkRun& run,
                              const std::vector<int16_t>& rows, int16_t paramId, Extract extract) {
    std::vector<double> values;
    int16_t fromResults = 0;
    extract(run, nullptr, static_cast<int16_t>(rows.size()), rows, values, paramId, std::string(), int16_t{0},
            int16_t{0}, int32_t{-1}, fromResults);
    // The rows fill 1 to rows.size(), so the vector needs one entry more than there are rows.
    // Anything the extract call left out is filled with a sentinel, which lets callers index up to
    // the row count without a check.
    values.resize(rows.size() + 1, COMMON::GetSentinelValue(3, false));
    return values;
}

}  // namespace

// The quantities that build up over the run: flows times the step into every pipe and junction, and the
// machines' powers into energies.
void RunStepJunctions::AccumulateTimeIntegrals() {
    // The flow of this solve counts for the whole step: 10 lbm/s over 0.5 s adds 5 lbm. The totals
    // are only ever added to, so a second call for the same step would count it twice.
    const double dt = run_.steps.TimeStep;
    if (!(dt > 0.0)) return;
    SetupNetwork& net = run_.net;
    const Model model = ModelOf(net);
    // The model holds this step's solution, whether or not the step is written.
    StoreSetupNetworkToModel(net);
    // Both stores stand ahead of the value calls below, so that these find this step's solution in
    // the model and not the one before.
    StoreSolvedJunctionResults(run_);
    std::vector<CPipe>& pipes = model.PipeList().Pipes;
    for (int32_t p = 1; p <= net.NumPipes() && static_cast<size_t>(p) < pipes.size(); ++p)
        pipes[static_cast<size_t>(p)].OutputFlowAccPipe += net.Pipe(p).OutputFlowPipe * dt;

    const auto junctionValues = [this](int16_t paramId) {
        std::vector<double> values;
        GetJunctionOutputValues(run_, nullptr, values, paramId, "", 0, 0, -1, 0, 0);
        return values;
    };
    const std::vector<double> mass = junctionValues(27), volume = junctionValues(28);
    const std::vector<double> massThrough = junctionValues(29), volumeThrough = junctionValues(30);
    const auto& junctions = model.JunctionList().Junctions;
    for (size_t i = 1; i < junctions.size(); ++i) {
        CJctCommon* jct = junctions[i].get();
        if (jct == nullptr) continue;
        // Values are indexed by junction. One that is missing or holds the sentinel adds nothing,
        // and the total stays where it was.
        const auto add = [&](double& into, const std::vector<double>& values) {
            if (i < values.size() && isSetValue(values[i])) into += values[i] * dt;
        };
        add(jct->OutputMassFlowAcc, mass);
        add(jct->OutputVolFlowAcc, volume);
        add(jct->OutputMassFlowThruAcc, massThrough);
        add(jct->OutputVolFlowThruAcc, volumeThrough);
    }

    // Extracted values count from 1 and rows from 0, so values[k] belongs to rows[k - 1]. The
    // caller's function decides which total receives the amount.
    const auto addRows = [dt](const std::vector<int16_t>& rows, const std::vector<double>& values, auto into,
                              double factor) {
        for (size_t k = 1; k <= rows.size(); ++k)
            if (isSetValue(values[k])) into(rows[k - 1], values[k] * dt * factor);
    };
    const std::vector<int16_t> machines = junctionsOf<CJctCompressor>(model);
    if (!machines.empty()) {
        const auto values = [&](int16_t id) { return rowValues(run_, machines, id, GetCompressorOutputValues); };
        // Power times seconds gives Btu, and this factor turns it into kilowatt hours, about 3412
        // Btu to one. It goes only to the four power totals; the flows above them use 1.
        const double energy = Units::GetEnergyFactorToKilowattHour("Btu");
        addRows(machines, values(2), [&model](int16_t j, double v) { typeAt<CJctCompressor>(model, j)->OutputMassFlowAcc += v; }, 1.0);
        addRows(machines, values(1), [&model](int16_t j, double v) { typeAt<CJctCompressor>(model, j)->OutputVolFlowAcc += v; }, 1.0);
        addRows(machines, values(7), [&model](int16_t j, double v) { typeAt<CJctCompressor>(model, j)->OutputOverallPowerAcc += v; }, energy);
        addRows(machines, values(16), [&model](int16_t j, double v) { typeAt<CJctCompressor>(model, j)->OutputIdealPowerAcc += v; }, energy);
        addRows(machines, values(17), [&model](int16_t j, double v) { typeAt<CJctCompressor>(model, j)->OutputShaftPowerAcc += v; }, energy);
        addRows(machines, values(18), [&model](int16_t j, double v) { typeAt<CJctCompressor>(model, j)->OutputMotorPowerAcc += v; }, energy);
    }
    // Valves, control valves, check valves and relief valves keep their own totals of the flow through them.
    std::vector<int16_t> valves;
    for (size_t i = 1; i < junctions.size(); ++i) {
        // A dynamic_cast on a null pointer gives null, so empty slots fall through the test
        // without a case of their own.
        const CJctType* type = junctions[i] ? junctions[i]->SpecificJunctionType() : nullptr;
        if (dynamic_cast<const CJctValve*>(type) || dynamic_cast<const CJctControlValve*>(type) ||
            dynamic_cast<const CvLossValveType*>(type))
            valves.push_back(static_cast<int16_t>(i));
    }
    if (!valves.empty()) {
        const auto values = [&](int16_t id) { return rowValues(run_, valves, id, GetValveOutputValues); };
        // Makes an adder for mass or for volume: the flag picks the field, so that one chain of
        // casts serves both.
        const auto into = [&model](bool massFlow) {
            return [massFlow, &model](int16_t row, double v) {
                // The classes keep their totals in separate members, so the casts are tried in
                // turn, in the order in which the rows were gathered, and the first that fits
                // takes the amount.
                if (auto* valve = typeAt<CJctValve>(model, row))
                    (massFlow ? valve->OutputMassFlowAcc : valve->OutputVolFlowAcc) += static_cast<float>(v);
                else if (auto* control = typeAt<CJctControlValve>(model, row))
                    (massFlow ? control->OutputMassFlowAcc : control->OutputVolFlowAcc) += v;
                else if (auto* cvValve = typeAt<CvLossValveType>(model, row))
                    (massFlow ? cvValve->OutputMassFlowAcc : cvValve->OutputVolFlowAcc) += static_cast<float>(v);
            };
        };
        addRows(valves, values(3), into(true), 1.0);
        addRows(valves, values(2), into(false), 1.0);
    }
    // A three-way valve's two split pipes are rows of their own: the first positive, the second negative.
    std::vector<int16_t> splits;
    // Valves at junctions 4 and 9 give the rows 4, -4, 9, -9.
    for (int16_t j : junctionsOf<CJctThreeWayValve>(model)) {
        splits.push_back(j);
        splits.push_back(static_cast<int16_t>(-j));
    }
    if (!splits.empty()) {
        const auto values = [&](int16_t id) { return rowValues(run_, splits, id, GetValveOutputValues); };
        const auto into = [&model](bool massFlow) {
            return [massFlow, &model](int16_t row, double v) {
                CJctThreeWayValve* valve = typeAt<CJctThreeWayValve>(model, static_cast<int16_t>(std::abs(row)));
                if (valve == nullptr) return;
                // The sign of the row picks the path whose total grows, the flag picks mass or
                // volume.
                float& acc = massFlow ? (row > 0 ? valve->OutputMassFlowAcc1 : valve->OutputMassFlowAcc2)
                                      : (row > 0 ? valve->OutputVolFlowAcc1 : valve->OutputVolFlowAcc2);
                acc += static_cast<float>(v);
            };
        };
        addRows(splits, values(3), into(true), 1.0);
        addRows(splits, values(2), into(false), 1.0);
    }
    const std::vector<int16_t> exchangers = junctionsOf<CJctHeatExch>(model);
    if (!exchangers.empty()) {
        const auto values = [&](int16_t id) { return rowValues(run_, exchangers, id, GetHeatExchangerOutputValues); };
        addRows(exchangers, values(2), [&model](int16_t j, double v) { typeAt<CJctHeatExch>(model, j)->OutputMassFlowAcc += static_cast<float>(v); }, 1.0);
        addRows(exchangers, values(1), [&model](int16_t j, double v) { typeAt<CJctHeatExch>(model, j)->OutputVolFlowAcc += static_cast<float>(v); }, 1.0);
        // The factor is 1 here, so this energy stays in base units, where the machines' energies
        // above are in kilowatt hours.
        addRows(exchangers, values(7), [&model](int16_t j, double v) { typeAt<CJctHeatExch>(model, j)->OutputEnergyAcc += static_cast<float>(v); }, 1.0);
    }
}

// Lets a caller skip CheckTransientEvents when nothing waits on an event. A junction whose special
// condition is 1 does not call for tests even if it has events.
bool RunStepJunctions::EventTestsNeeded() {
    StepJunctionsRecord& steps = run_.steps;
    follow();
    return std::any_of(steps.Jcts.begin(), steps.Jcts.end(),
                       [](const StateJct& j) { return j.Data.JctHasEvents && j.Data.TransientSpecialCondition != 1; });
}

void RunStepJunctions::CheckTransientEvents(float time) {
    StepJunctionsRecord& steps = run_.steps;
    follow();
    // Holds a reference to the step records, so it is made after follow, which may rebuild them.
    // The loop below changes single records but not the list.
    NetworkEventMeasurements measurements(run_, steps.Jcts);
    for (StateJct& j : steps.Jcts) {
        // Picks the event due next from what has already happened and the way the table starts; 0
        // means there is none to test now.
        const int16_t e = EventToTest(j.Data.TransEventFlag, j.Data.AbsoluteTime);
        if (e != 0) TestJunctionEvent(j.Data, e, time, measurements);
    }
    handOver();
}

// Passes the messages gathered in the step records to the model's junctions. They are cleared
// afterwards, even when the model has no matching junction, so that the next call does not add
// them a second time.
void RunStepJunctions::handOver() {
    const SetupNetwork& net = run_.net;
    const Model source = ModelOf(net);
    for (StateJct& j : run_.steps.Jcts) {
        CJctCommon* model = sameModelJunction(source, net, j.Index);
        if (model != nullptr) {
            std::vector<ModelTransientMessage>& messages = source.JunctionList().ModelTransientMessages;
            for (const auto& [time, text] : j.Messages) model->AddTransientMessage(text, time, messages);
            for (const auto& [time, text] : j.Data.Messages) model->AddTransientMessage(text, time, messages);
            // The mark is only ever raised here: once a table was read beyond its data, a later
            // step does not take it back.
            if (j.Data.TransientDataExtrapolated) model->TransientDataExtrapolated = true;
        }
        j.Messages.clear();
        j.Data.Messages.clear();
    }
}

int16_t RunStepJunctions::UpdateSpecialJunctionStates(float time, int32_t step) {
    StepJunctionsRecord& steps = run_.steps;
    follow();
    SetupNetwork& net = run_.net;
    // The states the last solve left (a closed valve, the solved pressures and flows) are what the checks
    // start from.
    for (StateJct& j : steps.Jcts) {
        const SetupJct& s = net.Jct(j.Index);
        j.ModelStatus = s.ModelStatus;
        j.ValveState = s.State;
        j.SpecialConditionSolver = s.SpecialConditionSolver;
        j.JctClosedBy = s.JctClosedBy;
        j.OutputPressureStag = s.OutputPressureStag;
        j.FlowJct = s.FlowJct;
        // Only a machine already marked as volumetric gets a new density. Setting it for the
        // others would make the write-back treat them as volumetric too, since MachineMeanDensity
        // is never zero.
        if (j.FlowDensity > 0.0) j.FlowDensity = MachineMeanDensity(run_, j.Index);
    }
    // The finite tanks keep the state their last solve of this step used and fill or empty from it over the
    // next step by the flow they pass now.
    for (FiniteTank& tank : steps.Tanks) {
        // Has to come before the lines below, because passMass measures from the old Pressure and
        // Mass. At step 0 no step has gone by, so the set-up mass still stands.
        const double mass = step > 0 ? passMass(tank) : tank.Mass;
        tank.Pressure = tank.PassPressure;
        tank.Temperature = tank.PassTemperature;
        tank.Mass = mass;
        tank.Inflow = JunctionInflow(net, tank.Index);
        // A first estimate that lets the present inflow run through the whole next step;
        // ClampTankPressures later refines it with the mean of the flows at both ends.
        settle(tank, stateOf(steps.Jcts, tank.Index), tank.Mass + tank.Inflow * steps.TimeStep);
        // The estimate is not a pass, so both pass pressures start the new step equal.
        tank.LastPassPressure = tank.PassPressure;
        for (StateJct& j : steps.Jcts)
            if (j.Index == tank.Index) j.SurfacePressureSolver = tank.PassPressure;
    }
    NetworkStateSolution solution(run_, steps.Jcts, steps.StopTime);
    NetworkStateRefresh refresh(run_);
    SpecialStateRun run{run_.driver};
    run.ExtendedTime = true;
    run.OptimizationType = static_cast<int16_t>(run_.solve.OptimizationType);
    run.StartTime = steps.StartTime;
    run.TimeStep = steps.TimeStep;
    std::vector<double> areas;
    // The areas before the update, to tell which discharges it changed. The exact comparison
    // further down will do, since an area that was not touched keeps the very same value.
    for (const StateJct& j : steps.Jcts) areas.push_back(j.CdASolver);
    // The qualified name calls the free function; without it the name would find this method.
    const int16_t status = SOLVMOD::UpdateSpecialJunctionStates(steps.Jcts, time, step, 0, solution, refresh, run, steps.StopTime);
    // The states just set belong to the solve that follows, hence one step on.
    run_.steps.StepBeingSolved = step + 1;
    // A discharge of another area chokes at another flow: no leg keeps the choking of the last solve.
    for (size_t i = 0; i < steps.Jcts.size(); ++i)
        if (steps.Jcts[i].JctType == kJctSpray && steps.Jcts[i].CdASolver != areas[i]) {
            // One changed discharge clears the choking of the whole network, so the search stops
            // after the first.
            for (int32_t L = 1; L <= net.NumLegs(); ++L) net.Leg(L).ChokeStatus = 0;
            for (int32_t p = 1; p <= net.NumPipes(); ++p) net.Pipe(p).ChokeStatus = 0;
            break;
        }
    for (const StateJct& j : steps.Jcts) WriteStateToNetwork(run_, j);
    // Comes on top of the loop above, which leaves finite tanks out: this is what gives the next
    // solve their estimated pressure and temperature.
    for (FiniteTank& tank : steps.Tanks) applyTank(tank, tank.PassPressure, tank.PassTemperature);
    handOver();
    return status;
}

}  // namespace SOLVMOD
