// The extended-time block of a junction type: how transient data start (at a time, on one event, on two
// events), two transient data sets with their repeat flags and two event triggers, with their record fields,
// copy, definition items, consistency helpers and text listing. The boundary types (tank, assigned pressure,
// branch, assigned flow), the valves, the compressor and the spray share it.
#pragma once

#include "foundation/CRawDataSet.h"
#include "model/junctions/JctEditGridRows.h"
#include "model/junctions/JctType.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One event trigger. Locations: 1 inlet, any other value outlet; -1 none.
struct TransientEvent {
    int16_t EventParameter = -1;
    int16_t EventOperator = -1;
    float EventValue = 0.0f;
    std::string EventValueUnits = "None";
    int16_t EventFirstObject = -1;
    int16_t EventFirstLocation = -1;
    int16_t EventSecondObject = -1;
    int16_t EventSecondLocation = -1;
    // Array indexes of the objects for a run; never stored.
    int16_t EventFirstObjectIndex = 0;
    int16_t EventSecondObjectIndex = 0;
};

// How a transient starts (AbsoluteTime).
namespace TransientStart {
inline constexpr int16_t StartTime = 0;
inline constexpr int16_t SingleEvent = 1;
inline constexpr int16_t CyclicDualEvents = 2;
inline constexpr int16_t SequentialDualEvents = 3;
}  // namespace TransientStart

class JctExtendedTimeBlock {
public:
    JctExtendedTimeBlock();

    // 1: the transient values are percentages of the steady-state value; 0 absolute.
    int16_t PctDependentValues = 0;
    int16_t AbsoluteTime = TransientStart::StartTime;
    std::array<TransientEvent, 2> Event;

    // Reads -1 for any non-zero stored value; indexes other than 0 and 1 read 0 and store nothing.
    int16_t RepeatTransient(int16_t i) const { return validIndex(i) && repeat_[static_cast<size_t>(i)] ? -1 : 0; }
    void RepeatTransient(int16_t i, bool value) {
        if (validIndex(i)) repeat_[static_cast<size_t>(i)] = value;
    }
    // Data set i (time against the transient value, Y column 1); null for another index or a released set.
    CRawDataSet* TransientData(int16_t i) const { return validIndex(i) ? made(i) : nullptr; }
    std::shared_ptr<CRawDataSet> TransientDataShared(int16_t i) const {
        return validIndex(i) && made(i) ? sets_[static_cast<size_t>(i)] : nullptr;
    }
    void TransientData(int16_t i, std::shared_ptr<CRawDataSet> set) {
        if (!validIndex(i)) return;
        released_[static_cast<size_t>(i)] = !set;
        sets_[static_cast<size_t>(i)] = std::move(set);
    }

    // Inserts (Time, Trans) into set i in ascending time, after equal times.
    void AddTransientData(int16_t i, float Time, float Trans);
    // TerminateObject releases set i; otherwise it is emptied: one Y column, X units the preferred time unit.
    void ClearAllTransientData(int16_t i, bool TerminateObject);

    // Every field to its default and two fresh data sets.
    void InitializeExtendedTimeBlock();
    // The record fields from PctDependentValues to the second data set.
    std::string BuildExtendedTimeFields(int16_t TransientSpecialCondition) const;
    void ParseExtendedTimeFields(const std::string& record, int32_t& position, int16_t separator,
                                 int16_t& TransientSpecialCondition, int16_t& ErrFlag);
    // The optimization level, the cost description and the extended-time fields that end the record of a junction
    // type with an imposed boundary (type is that junction type).
    std::string BuildOptimizationAndTimeFields(const CJctType& type) const;
    void ParseOptimizationAndTimeFields(CJctType& type, const std::string& record, int32_t& position, int16_t separator,
                                        int16_t& ErrFlag);
    void CopyExtendedTimeBlockFrom(const JctExtendedTimeBlock& other);

    // The event items of a property check: "Event Value" or "First Event Value", and "Second Event Value".
    std::vector<JctDefinedItem> EventDefinedItems() const;
    // Where the first transient value is read for the consistency checks: the run's start time in the
    // preferred time unit for time-started data, 0 for event-started data.
    float TransientStartTime() const;
    // Set i interpolated at the start time (Y column 1, extrapolation allowed).
    float FirstTransientValue(int16_t i = 0) const;
    // Whether set i's first and last values agree within the ratio; the message when they do not (the boundary
    // types show the numbers without trailing zeros, the valves as formatted).
    bool RepeatValuesAgree(int16_t i, double ratio, std::string& ErrorMessage, bool trimNumbers = false) const;
    // The agreement of the extended-time data with the steady state, as the boundary types check it. Nothing is
    // checked (true) when the steady value has no units, the first data set has no points, the model is
    // steady-state or the transient special condition is set; otherwise the message is cleared. With checkStart the
    // first transient value must be firstExpected within 0.1 % (when it is not, mismatch(first value) is the message
    // and the answer false); a repeated set must close on itself. Empty when that leaves the answer open, for the
    // caller's own checks.
    std::optional<bool> SteadyStartConsistent(bool steadyDefined, int16_t TransientSpecialCondition, bool checkStart,
                                              float firstExpected,
                                              const std::function<std::string(float initial)>& mismatch,
                                              std::string& ErrorMessage) const;
    // The listing lines of data set j up to its column header: the second-event heading, the event parameter,
    // location and criteria.
    std::vector<std::string> EventListingLines(int16_t j) const;
    // The data-start line of AbsoluteTime; the empty text for an unknown code.
    std::string StartListingLine() const;
    // The lines of the points of set j and its repeat line.
    std::vector<std::string> PointListingLines(int16_t j) const;
    bool TransientSetVaries(int16_t j) const;
    // The whole listing of a type's extended-time data: empty unless a set varies; the junction's number and name,
    // the condition and start lines, then each set's event lines, the column line and its points, each line after
    // a line break and a tab.
    std::string TransientListing(const std::string& numberAndName, int16_t TransientSpecialCondition,
                                 const std::string& columnLine) const;
    // The "Transient Data" group and its rows, numbered as CopyExtendedTimeGridRow numbers them from firstRow.
    std::vector<JctEditGridRow> ExtendedTimeGridRows(int16_t firstRow, int16_t TransientSpecialCondition) const;

    // What the refusal of a global-edit data set names: the units' label ("Pressure"), where they are set ("on the
    // Pressure Model tab") and what to change ("Pressure.").
    struct UnitsMismatchTexts {
        std::string Label, Where, What;
    };
    // A global-edit row of the block, numbered from firstRow: firstRow and firstRow + 1 the two data sets, + 3 the
    // special condition, + 4 the repeat flags, + 5 the start kind, + 6 and + 7 the two events. A data set is taken
    // (with PctDependentValues) when its Y units are referenceUnits or "Percent" (or, with noneTakesAny, when the
    // reference is "None"); otherwise the junction gets three error lines and `refused` is set. False for a row
    // that is not the block's.
    bool CopyExtendedTimeGridRow(CJctType& self, const CJctType& sourceType, const JctExtendedTimeBlock& source,
                                 int16_t row, int16_t firstRow, const std::string& referenceUnits, bool noneTakesAny,
                                 const UnitsMismatchTexts& texts, bool& refused);

private:
    static bool validIndex(int16_t i) { return i == 0 || i == 1; }
    // Most junctions never have transient data, and on a large model two empty sets each are a good part of its
    // memory: a set that holds nothing but the defaults is made when someone first asks for it. Null with
    // released_ false is such a set; null with released_ true a released one.
    CRawDataSet* made(int16_t i) const;
    // Set i for reading without making it: an unmade set is read from a fresh default kept in holder.
    CRawDataSet* view(int16_t i, std::shared_ptr<CRawDataSet>& holder) const;
    std::array<bool, 2> repeat_{};
    std::array<bool, 2> released_{};
    mutable std::array<std::shared_ptr<CRawDataSet>, 2> sets_;
};

// The event texts the listings show. The shared dialog code keeps the program's own copies of these (as
// Junction.GetEventParameterText and its neighbours); these serve the model until it is below them.
namespace ValveEvents {

// Names of the event parameters 0 to 25 (20 and 21 have none), of the comparison operators 0 to 5 and of the
// valve states (control-valve states with the flag); the empty text for other codes.
std::string GetEventParameterText(int16_t code);
std::string GetEventOperatorText(int16_t code);
std::string GetValveStateText(int16_t code, bool controlValve);
// Where an event parameter is read: -1 one pipe end, -2 two pipe ends, 1 and 2 a junction, 3 a valve state, 0
// any other code.
int16_t EventParameterLocationType(int16_t code);
}  // namespace ValveEvents
