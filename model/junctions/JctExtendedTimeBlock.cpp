// The extended-time block of a junction type: defaults, record fields, copy, event items, consistency helpers
// and listing lines.
#include "model/junctions/JctExtendedTimeBlock.h"

#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/junctions/JctRunSettings.h"
#include "model/pipes/PIPEMod_events.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"

#include <algorithm>
#include <string_view>

namespace {

std::string preferredTimeUnit() {
    const std::string unit = Units::ActiveParameterPreferences().PreferredUnits[Units::TimeUnits];
    return unit.empty() ? "seconds" : unit;
}

std::shared_ptr<CRawDataSet> newTransientSet() {
    auto set = std::make_shared<CRawDataSet>();
    set->ResetNumYGroups(1);
    set->XUnits = preferredTimeUnit();
    set->SetYUnits(1, "None");
    return set;
}

// The text a transient set holding nothing but its defaults is written with, for the time unit in use, and
// whether that text reads back as itself: made once a unit, where a model's read made it for every junction.
struct DefaultSetText {
    std::string unit;
    std::string text;
    bool readsBack = false;
};

const DefaultSetText& defaultSetText() {
    thread_local DefaultSetText cached;
    std::string unit = preferredTimeUnit();
    if (cached.text.empty() || cached.unit != unit) {
        cached.unit = std::move(unit);
        cached.text = newTransientSet()->BuildDataSetData(true);
        const auto probe = newTransientSet();
        int32_t at = 1;
        probe->ParseDataSetData(cached.text, at, true);
        cached.readsBack = probe->BuildDataSetData(true) == cached.text;
    }
    return cached;
}

// Whether the fields read from `from` to `to` (1-based, `to` past the separator that ends them) are this text.
bool readFieldsAre(const std::string& record, int32_t from, int32_t to, std::string_view text) {
    if (from < 1 || to < from || static_cast<size_t>(from) > record.size() + 1) return false;
    std::string_view read = std::string_view(record).substr(static_cast<size_t>(from) - 1, static_cast<size_t>(to - from));
    if (!read.empty() && read.back() == ',' && static_cast<size_t>(to) <= record.size() + 1 && read.size() == text.size() + 1)
        read.remove_suffix(1);
    return read == text;
}

std::string pipeEnd(int16_t location) { return location == 1 ? " inlet" : " outlet"; }

}  // namespace

JctExtendedTimeBlock::JctExtendedTimeBlock() { InitializeExtendedTimeBlock(); }

CRawDataSet* JctExtendedTimeBlock::made(int16_t i) const {
    auto& set = sets_[static_cast<size_t>(i)];
    if (!set && !released_[static_cast<size_t>(i)]) set = newTransientSet();
    return set.get();
}

CRawDataSet* JctExtendedTimeBlock::view(int16_t i, std::shared_ptr<CRawDataSet>& holder) const {
    if (!validIndex(i)) return nullptr;
    const auto& set = sets_[static_cast<size_t>(i)];
    if (set || released_[static_cast<size_t>(i)]) return set.get();
    holder = newTransientSet();
    return holder.get();
}

void JctExtendedTimeBlock::InitializeExtendedTimeBlock() {
    PctDependentValues = 0;
    AbsoluteTime = TransientStart::StartTime;
    Event = {};
    repeat_ = {};
    released_ = {};
    sets_ = {};
}

void JctExtendedTimeBlock::AddTransientData(int16_t i, float Time, float Trans) {
    if (!validIndex(i)) return;
    if (!sets_[static_cast<size_t>(i)]) sets_[static_cast<size_t>(i)] = newTransientSet();
    released_[static_cast<size_t>(i)] = false;
    sets_[static_cast<size_t>(i)]->AddXYData(Time, Trans, 1, -2);
}

void JctExtendedTimeBlock::ClearAllTransientData(int16_t i, bool TerminateObject) {
    if (!validIndex(i)) return;
    sets_[static_cast<size_t>(i)] = nullptr;
    released_[static_cast<size_t>(i)] = TerminateObject;
}

std::string JctExtendedTimeBlock::BuildExtendedTimeFields(int16_t TransientSpecialCondition) const {
    using namespace JctRecord;
    std::string r = field(int32_t{PctDependentValues}) + field(int32_t{TransientSpecialCondition}) +
                    field(int32_t{RepeatTransient(0)}) + field(int32_t{RepeatTransient(1)}) +
                    field(int32_t{AbsoluteTime});
    for (const TransientEvent& e : Event)
        r += field(int32_t{e.EventParameter}) + field(int32_t{e.EventOperator}) + field(e.EventValue) +
             textField(e.EventValueUnits) + field(int32_t{e.EventFirstLocation}) + field(int32_t{e.EventFirstObject}) +
             field(int32_t{e.EventSecondLocation}) + field(int32_t{e.EventSecondObject});
    for (int16_t i = 0; i < 2; ++i) {
        std::shared_ptr<CRawDataSet> holder;
        CRawDataSet* set = view(i, holder);
        r += dataSetField(set ? set : (holder = newTransientSet()).get());
    }
    return r;
}

void JctExtendedTimeBlock::ParseExtendedTimeFields(const std::string& record, int32_t& position, int16_t separator,
                                                   int16_t& TransientSpecialCondition, int16_t& ErrFlag) {
    JctRecord::Reader read(record, position, separator, ErrFlag);
    read.integer(PctDependentValues);
    read.integer(TransientSpecialCondition);
    for (int16_t i = 0; i < 2; ++i) {
        int16_t repeat = RepeatTransient(i);
        read.integer(repeat);
        RepeatTransient(i, repeat != 0);
    }
    read.integer(AbsoluteTime);
    for (TransientEvent& e : Event) {
        read.integer(e.EventParameter);
        read.integer(e.EventOperator);
        read.single(e.EventValue);
        read.text(e.EventValueUnits);
        read.integer(e.EventFirstLocation);
        read.integer(e.EventFirstObject);
        read.integer(e.EventSecondLocation);
        read.integer(e.EventSecondObject);
    }
    const DefaultSetText& defaults = defaultSetText();
    for (size_t i = 0; i < 2; ++i) {
        auto set = newTransientSet();
        const int32_t from = position;
        set->ParseDataSetData(record, position, true);
        // A set that reads back as the defaults is left to be made on first use; it writes the same text. Most
        // records hold the default text itself, which needs no writing out to be told.
        const bool asDefaults = (defaults.readsBack && readFieldsAre(record, from, position, defaults.text)) ||
                                set->BuildDataSetData(true) == defaults.text;
        sets_[i] = asDefaults ? nullptr : std::move(set);
        released_[i] = false;
    }
}

void JctExtendedTimeBlock::CopyExtendedTimeBlockFrom(const JctExtendedTimeBlock& other) {
    PctDependentValues = other.PctDependentValues;
    repeat_ = other.repeat_;
    AbsoluteTime = other.AbsoluteTime;
    for (size_t i = 0; i < 2; ++i) {
        const int16_t firstIndex = Event[i].EventFirstObjectIndex;
        const int16_t secondIndex = Event[i].EventSecondObjectIndex;
        Event[i] = other.Event[i];
        Event[i].EventFirstObjectIndex = firstIndex;
        Event[i].EventSecondObjectIndex = secondIndex;
        sets_[i] = nullptr;
        released_[i] = false;
        if (other.sets_[i]) made(static_cast<int16_t>(i))->CopyMeFrom(*other.sets_[i]);
    }
}

std::vector<JctDefinedItem> JctExtendedTimeBlock::EventDefinedItems() const {
    std::vector<JctDefinedItem> items;
    auto item = [](const char* name, const std::string& units) {
        return JctDefinedItem{name, static_cast<int16_t>(CommonStrings::IsStringDefined(units) ? 1 : 0)};
    };
    if (AbsoluteTime > 0 && ValveEvents::EventParameterLocationType(Event[0].EventParameter) < 3)
        items.push_back(item(AbsoluteTime == 1 ? "Event Value" : "First Event Value", Event[0].EventValueUnits));
    if (AbsoluteTime >= 2 && ValveEvents::EventParameterLocationType(Event[1].EventParameter) <= 2)
        items.push_back(item("Second Event Value", Event[1].EventValueUnits));
    return items;
}

float JctExtendedTimeBlock::TransientStartTime() const {
    if (AbsoluteTime != TransientStart::StartTime) return 0.0f;
    const float seconds = static_cast<float>(ModelTransientStartSeconds());
    return seconds * Units::GetUnitConversionFactor(Units::TimeUnits, "seconds", preferredTimeUnit());
}

float JctExtendedTimeBlock::FirstTransientValue(int16_t i) const {
    std::shared_ptr<CRawDataSet> holder;
    CRawDataSet* set = view(i, holder);
    return set ? set->GetInterpolatedValue(TransientStartTime(), 1, true) : CRawDataSet::kNoResult;
}

std::optional<bool> JctExtendedTimeBlock::SteadyStartConsistent(
    bool steadyDefined, int16_t TransientSpecialCondition, bool checkStart, float firstExpected,
    const std::function<std::string(float initial)>& mismatch, std::string& ErrorMessage) const {
    std::shared_ptr<CRawDataSet> holder;
    CRawDataSet* data = view(0, holder);
    if (!steadyDefined || !data || data->NumDataPoints() < 1 || ModelAnalysisType() == kSteadyStateAnalysis)
        return true;
    ErrorMessage.clear();
    if (TransientSpecialCondition != 0) return true;
    if (checkStart) {
        const float initial = FirstTransientValue(0);
        if (!CommonNumbers::IsWithinRatio(firstExpected, initial, 0.999)) {
            ErrorMessage = mismatch(initial);
            return false;
        }
    }
    if (RepeatTransient(0)) return RepeatValuesAgree(0, 0.99999, ErrorMessage, true);
    if (RepeatTransient(1) && AbsoluteTime >= 2) return RepeatValuesAgree(1, 0.99999, ErrorMessage, true);
    return std::nullopt;
}

bool JctExtendedTimeBlock::RepeatValuesAgree(int16_t i, double ratio, std::string& ErrorMessage, bool trimNumbers) const {
    std::shared_ptr<CRawDataSet> holder;
    CRawDataSet* set = view(i, holder);
    if (!set || set->NumDataPoints() < 1) return true;
    const float first = set->YValue(1, 1);
    const float last = set->YValue(set->NumDataPoints(), 1);
    if (CommonNumbers::IsWithinRatio(first, last, ratio)) return true;
    ErrorMessage = std::string(i == 0 ? "The first" : "The second") +
                   " transient is specified to repeat, but the first and last data points are different.\r\n\r\n" +
                   "The first data point is " + CommonStrings::GetNumberFormatForValue(first, trimNumbers) + ".\r\n" +
                   "The last data point is " + CommonStrings::GetNumberFormatForValue(last, trimNumbers) + ".";
    return false;
}

bool JctExtendedTimeBlock::TransientSetVaries(int16_t j) const {
    std::shared_ptr<CRawDataSet> holder;
    CRawDataSet* set = view(j, holder);
    return set && set->YDataVaries(1);
}

std::string JctExtendedTimeBlock::StartListingLine() const {
    switch (AbsoluteTime) {
    case TransientStart::StartTime: return "Time Data";
    case TransientStart::SingleEvent: return "Single Event Transient Data";
    case TransientStart::CyclicDualEvents: return "First Event of Cyclic Dual Event Transient Data";
    case TransientStart::SequentialDualEvents: return "First Event of Sequential Dual Event Transient Data";
    default: return {};
    }
}

std::vector<std::string> JctExtendedTimeBlock::EventListingLines(int16_t j) const {
    std::vector<std::string> lines;
    if (!validIndex(j)) return lines;
    if (j == 1) {
        lines.emplace_back();
        if (AbsoluteTime == TransientStart::CyclicDualEvents) lines.emplace_back("Second Event of Cyclic Dual Event Transient Data");
        if (AbsoluteTime == TransientStart::SequentialDualEvents)
            lines.emplace_back("Second Event of Sequential Dual Event Transient Data");
    }
    if (AbsoluteTime <= 0) return lines;
    const TransientEvent& e = Event[static_cast<size_t>(j)];
    lines.push_back("Event Parameter: " + ValveEvents::GetEventParameterText(e.EventParameter));
    const int16_t kind = ValveEvents::EventParameterLocationType(e.EventParameter);
    if (kind >= 1 && kind <= 3) {
        lines.push_back("Event Location: Junction " + std::to_string(e.EventFirstObject));
    } else if (kind == -2) {
        lines.push_back("Event First Location: Pipe " + std::to_string(e.EventFirstObject) + pipeEnd(e.EventFirstLocation));
        lines.push_back("Event Second Location: Pipe " + std::to_string(e.EventSecondObject) +
                        pipeEnd(e.EventSecondLocation));
    } else if (kind == -1) {
        lines.push_back("Event Location: Pipe " + std::to_string(e.EventFirstObject) + pipeEnd(e.EventFirstLocation));
    }
    std::string criteria = "Event Criteria: ";
    const int16_t p = e.EventParameter;
    if ((p >= 0 && p <= 7) || (p >= 11 && p <= 25))
        criteria += ValveEvents::GetEventOperatorText(e.EventOperator) + " " + CommonNumbers::textOfSingle(e.EventValue) +
                    " " + e.EventValueUnits;
    else if (p == 8 || p == 9)
        criteria += ValveEvents::GetValveStateText(e.EventOperator, false);
    else if (p == 10)
        criteria += ValveEvents::GetValveStateText(e.EventOperator, true);
    lines.push_back(criteria);
    return lines;
}

std::vector<std::string> JctExtendedTimeBlock::PointListingLines(int16_t j) const {
    std::vector<std::string> lines;
    std::shared_ptr<CRawDataSet> holder;
    CRawDataSet* set = view(j, holder);
    if (!set) return lines;
    for (int32_t point = 1; point <= set->NumDataPoints(); ++point)
        lines.push_back(CommonNumbers::textOfSingle(set->XValue(point)) + "\t" +
                        CommonNumbers::textOfSingle(set->YValue(point, 1)));
    if (RepeatTransient(j)) lines.emplace_back("Repeat data at end");
    return lines;
}

std::string JctExtendedTimeBlock::TransientListing(const std::string& numberAndName, int16_t TransientSpecialCondition,
                                                   const std::string& columnLine) const {
    if (!TransientSetVaries(0) && !TransientSetVaries(1)) return {};
    const std::string next = "\r\n\t";
    std::string text = numberAndName + " Transient Data:";
    if (TransientSpecialCondition == 1) text += next + "Transient Special Condition set - transient data will be ignored";
    if (PctDependentValues == 1) text += next + "Dependent values are a percent of steady-state values";
    if (const std::string start = StartListingLine(); !start.empty()) text += next + start;
    const bool dual = AbsoluteTime == TransientStart::CyclicDualEvents || AbsoluteTime == TransientStart::SequentialDualEvents;
    for (int16_t j = 0; j <= (dual ? 1 : 0); ++j) {
        if (!TransientSetVaries(j)) continue;
        for (const std::string& line : EventListingLines(j)) text += next + line;
        text += next + columnLine;
        for (const std::string& line : PointListingLines(j)) text += next + line;
    }
    return text;
}

std::vector<JctEditGridRow> JctExtendedTimeBlock::ExtendedTimeGridRows(int16_t firstRow,
                                                                       int16_t TransientSpecialCondition) const {
    auto row = [](int firstRowOffset, std::string name, std::string value) {
        JctEditGridRow r;
        r.Id = static_cast<int16_t>(firstRowOffset);
        r.Name = std::move(name);
        r.Value = std::move(value);
        return r;
    };
    std::vector<JctEditGridRow> rows;
    JctEditGridRow group;
    group.Group = true;
    group.Name = "Transient Data";
    rows.push_back(group);
    for (int16_t e = 0; e < 2; ++e) {
        const int16_t parameter = Event[static_cast<size_t>(e)].EventParameter;
        rows.push_back(row(firstRow + 6 + e, e == 0 ? "First Event" : "Second Event",
                           parameter < 0 ? std::string("Undefined") : ValveEvents::GetEventParameterText(parameter)));
    }
    static const char* const kStarts[] = {"Start Time", "Single Event", "Cyclic Dual Events", "Sequential Dual Events"};
    if (AbsoluteTime >= 0 && AbsoluteTime <= 3) rows.push_back(row(firstRow + 5, "Transient Initiation", kStarts[AbsoluteTime]));
    rows.push_back(row(firstRow, "First Transient Data", TransientSetVaries(0) ? "Apply New Transient Data" : "None"));
    rows.push_back(row(firstRow + 1, "Second Transient Data", TransientSetVaries(1) ? "Apply New Transient Data" : "None"));
    rows.push_back(row(firstRow + 4, "Repeat Transient", RepeatTransient(0) || RepeatTransient(1) ? "Yes" : "No"));
    if (TransientSpecialCondition == 0 || TransientSpecialCondition == 1)
        rows.push_back(row(firstRow + 3, "Transient Special Condition",
                           TransientSpecialCondition == 1 ? "Ignore Transient Data" : "None"));
    return rows;
}

namespace ValveEvents {

std::string GetEventParameterText(int16_t code) {
    static const char* const kNames[] = {"Time Absolute",
                                         "Pressure Static at Pipe",
                                         "Pressure Stagnation at Pipe",
                                         "Mass Flow Rate in Pipe",
                                         "Volumetric Flow Rate in Pipe",
                                         "HGL at Pipe",
                                         "EGL at Pipe",
                                         "Compressor/Fan Speed",
                                         "Check Valve State",
                                         "Relief Valve State",
                                         "Control Valve State",
                                         "Pressure Static Diff. at Junction",
                                         "Pressure Stag. Diff. at Junction",
                                         "HGL Diff. at Junction",
                                         "EGL Diff. at Junction",
                                         "Pressure Static Diff. Between Pipes",
                                         "Pressure Stag. Diff. Between Pipes",
                                         "HGL Diff. Between Pipes",
                                         "EGL Diff. Between Pipes",
                                         "Spray Discharge Outflow",
                                         "",
                                         "",
                                         "Velocity in Pipe",
                                         "Time Difference",
                                         "Tank Pressure",
                                         "Valve Open Percent"};
    if (code < 0 || code > 25) return {};
    return kNames[code];
}

std::string GetEventOperatorText(int16_t code) {
    static const char* const kNames[] = {"Greater Than", "Greater Than or Equal To", "Equal To",
                                         "Less Than or Equal To", "Less Than", "State Equal To"};
    if (code < 0 || code > 5) return {};
    return kNames[code];
}

std::string GetValveStateText(int16_t code, bool controlValve) {
    if (controlValve) {
        switch (code) {
        case 0: return "Controlling";
        case 1: return "Failed Open";
        case 2: return "Failed Closed";
        case 4: return "Start Failing Open";
        case 5: return "Start Failing Closed";
        case 6: return "Re-Opening to Control";
        default: return {};
        }
    }
    switch (code) {
    case 0: return "Valve Open";
    case 1: return "Valve Closed";
    case 3: return "Valve Start Opening";
    case 4: return "Valve Start Closing";
    default: return {};
    }
}

int16_t EventParameterLocationType(int16_t code) { return PIPEMod::GetEventParameterLocationType(code); }

}  // namespace ValveEvents

std::string JctExtendedTimeBlock::BuildOptimizationAndTimeFields(const CJctType& type) const {
    using namespace JctRecord;
    return field(int32_t{type.OptimizeFlag}) + listField(TextBasics::trimmed(type.JctCostDBDesc)) +
           BuildExtendedTimeFields(type.TransientSpecialCondition);
}

void JctExtendedTimeBlock::ParseOptimizationAndTimeFields(CJctType& type, const std::string& record,
                                                          int32_t& position, int16_t separator, int16_t& ErrFlag) {
    JctRecord::Reader read(record, position, separator, ErrFlag);
    read.integer(type.OptimizeFlag);
    read.listText(type.JctCostDBDesc);
    ParseExtendedTimeFields(record, position, separator, type.TransientSpecialCondition, ErrFlag);
}

bool JctExtendedTimeBlock::CopyExtendedTimeGridRow(CJctType& self, const CJctType& sourceType,
                                                   const JctExtendedTimeBlock& source, int16_t row, int16_t firstRow,
                                                   const std::string& referenceUnits, bool noneTakesAny,
                                                   const UnitsMismatchTexts& texts, bool& refused) {
    const int16_t offset = static_cast<int16_t>(row - firstRow);
    switch (offset) {
    case 0:
    case 1: {
        const size_t i = static_cast<size_t>(offset);
        const std::string units = source.sets_[i] ? source.sets_[i]->YUnits(1) : std::string{"None"};
        if (units == referenceUnits || units == "Percent" || (noneTakesAny && referenceUnits == "None")) {
            sets_[i] = nullptr;
            released_[i] = false;
            if (source.sets_[i]) made(static_cast<int16_t>(i))->CopyMeFrom(*source.sets_[i]);
            PctDependentValues = source.PctDependentValues;
            return true;
        }
        refused = true;
        if (CJctCommon* parent = self.ParentJunction()) {
            const std::string n = std::to_string(parent->Number());
            parent->AddStringToErrorArray("Junction J" + n + " - New transient data units (" + units +
                                          ") do not match original " + texts.Label + " units (" + referenceUnits + ").");
            parent->AddStringToErrorArray("  -- Set the transient data units for J" + n + " by selecting the correct " +
                                          texts.Label + " units");
            parent->AddStringToErrorArray("  -- " + texts.Where + ", or by applying changes to the J" + n + " " +
                                          texts.What);
        }
        return true;
    }
    case 3:
        self.TransientSpecialCondition = std::max<int16_t>(sourceType.TransientSpecialCondition, 0);
        return true;
    case 4:
        repeat_ = source.repeat_;
        return true;
    case 5:
        AbsoluteTime = source.AbsoluteTime;
        return true;
    case 6:
    case 7: {
        // The object indexes belong to a run; only the stored fields are taken.
        TransientEvent& event = Event[static_cast<size_t>(offset - 6)];
        const int16_t firstIndex = event.EventFirstObjectIndex;
        const int16_t secondIndex = event.EventSecondObjectIndex;
        event = source.Event[static_cast<size_t>(offset - 6)];
        event.EventFirstObjectIndex = firstIndex;
        event.EventSecondObjectIndex = secondIndex;
        return true;
    }
    default: return false;
    }
}
