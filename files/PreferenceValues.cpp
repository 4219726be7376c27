// The key readers and writers of the solution, extended-time, goal seek, output and visual report groups.
#include "files/PreferenceValues.h"

#include "platform/Link.h"
#include "files/OutputPreferenceKeys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

#include "files/OutputControl.h"
#include "files/OutputParameters.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "files/FilesState.h"

namespace {

using SC = SolutionControlRecord;
using TC = TransientControlRecord;
using OR = OutputControlRecord;
using VR = VisualReportControlRecord;

// Also decides in ReadSolutionPreferenceValues whether a lumped start makes sense: for these two
// methods that switch is cleared.
bool isMethodLumped(int16_t method) { return method == 6 || method == 7; }

// The comma-separated fields of a value, an empty text for an empty field.
std::vector<std::string> fieldsOf(const std::string& text) {
    // Empty fields are kept so that positions hold: "4,,7" gives three texts. Callers rely on this
    // when they pair one list with another by index or read fixed positions.
    std::vector<std::string> fields;
    // The cursor counts characters from 1 and is moved on by the parser; a status above 0 ends the
    // loop.
    int32_t position = 1;
    for (;;) {
        std::string field;
        int16_t status = 0;
        READMOD::ParseNextStringField(text, position, 0, field, status, true);
        if (status > 0) break;
        fields.push_back(status == READMOD::kFieldRead ? field : std::string());
    }
    return fields;
}

// An empty field is not a number here. Callers that allow gaps must test for an empty field first,
// as the show options do.
bool isFileNumber(const std::string& field) {
    return !field.empty() && CommonNumbers::isNumericText(CommonNumbers::FileTextToNumberText(field));
}

// One table serves both directions: its order is also the order in which the lines are written,
// apart from one swap in the writer. "Segment Units" has to stay ahead of "Segments", whose reader
// looks at the unit already in the record. The upper and lower limits of temperature share one
// unit field, as do those of pressure.
std::vector<KeyRule<SC>> buildSolutionKeys() {
    using namespace KeyRules;
    std::vector<KeyRule<SC>> k{
        integer("PresTolType", &SC::PresTolType),
        integer("PresAbsTolType", &SC::PresAbsTolType),
        valueWithUnits("PresAbsTol", "Absolute Pressure Tolerance", &SC::PresAbsTol, &SC::PresAbsTolUnits),
        real("PresRelTol", &SC::PresRelTol),
        boolean("Exhaustive", &SC::Exhaustive),
        integer("EnthTolType", &SC::EnthTolType),
        valueWithUnits("EnthAbsTol", "Absolute Enthalpy Tolerance", &SC::EnthAbsTol, &SC::EnthAbsTolUnits),
        real("EnthRelTol", &SC::EnthRelTol),
        integer("FlowTolType", &SC::FlowTolType),
        integer("FlowAbsTolType", &SC::FlowAbsTolType),
        valueWithUnits("FlowAbsTol", "Absolute Flow Tolerance", &SC::FlowAbsTol, &SC::FlowAbsTolUnits),
        real("FlowRelTol", &SC::FlowRelTol),
        integer("ConsTolType", &SC::ConsTolType),
        valueWithUnits("ConsAbsTol", "Absolute Consentration Tolerance", &SC::ConsAbsTol, &SC::ConsAbsTolUnits),
        real("ConsRelTol", &SC::ConsRelTol),
        integer("Method", &SC::Method),
        text("Segment Units", &SC::SegmentUnits),
        real("Segments", &SC::Segments),
        real("Mach Size", &SC::MachSize),
        real("IsothermalTemp", &SC::IsothermalTemp),
        text("IsothermalTempUnits", &SC::IsothermalTempUnits),
        boolean("UsePipeIsothermal", &SC::UsePipeIsothermal),
        boolean("UseLumpedMethodToInitialize", &SC::UseLumpedMethodToInitialize),
        integer("RelaxationType", &SC::RelaxationType),
        real("FlowRelaxation", &SC::FlowRelaxation),
        real("PresRelaxation", &SC::PresRelaxation),
        real("ResistRelaxation", &SC::ResistRelaxation),
        valueWithUnits("TempLimitUpper", "Upper Temperature Limit", &SC::TempLimitUpper, &SC::TempLimitUnits),
        valueWithUnits("TempLimitLower", "Lower Temperature Limit", &SC::TempLimitLower, &SC::TempLimitUnits),
        valueWithUnits("PresLimitUpper", "Upper Pressure Limit", &SC::PresLimitUpper, &SC::PresLimitUnits),
        valueWithUnits("PresLimitLower", "Lower Pressure Limit", &SC::PresLimitLower, &SC::PresLimitUnits),
        flag("FlowBalance", &SC::FlowBalance),
        flag("EnergyBalance", &SC::EnergyBalance),
        flag("ConcentrationBalance", &SC::ConcentrationBalance),
        longInteger("Maximum Iterations", &SC::MaximumIterations),
        longInteger("Maximum Local Iterations", &SC::MaximumLocalIterations),
        integer("MaxLocalIterationRetries", &SC::MaxLocalIterationRetries),
        integer("NumInternalSectionsSimplied", &SC::NumInternalSectionsSimplied),
        real("Local Iteration Tolerance", &SC::LocalIterationTolerance),
        integer("Keep Iteration History", &SC::KeepIterationHistory),
        integer("Matrix Method", &SC::MatrixMethod),
        real("GS Relax", &SC::GSRelax),
        longInteger("AutoDetect", &SC::AutoDetect),
        boolean("AutoRelax", &SC::AutoRelax),
        longInteger("SolverNonProgress", &SC::SolverNonProgress),
    };
    // Replaces the general readers of some keys by special ones. The match is on the exact key
    // text, so a key renamed in the table alone would quietly fall back to its general reader.
    for (auto& rule : k) {
        if (rule.key == "Method") {
            // A method outside 2..7 is replaced by 5 and not reported: both 1 and 9 read as 5.
            rule.read = [](SC& r, const std::string& v, std::string&) {
                r.Method = CommonNumbers::ParseInteger(v);
                if (r.Method < 2 || r.Method > 7) r.Method = 5;
                return true;
            };
        } else if (rule.key == "Segments") {
            // A count below one means nothing; a length below one foot is a real choice.
            rule.read = [](SC& r, const std::string& v, std::string&) {
                r.Segments = CommonNumbers::ParseSingle(v, true);
                // With units "None", 0.5 becomes 2; with a length unit 0.5 stands. The test sees
                // the unit held at this moment, which is why the unit key has to be read first.
                if (r.Segments < 1.0f && TextBasics::equalsIgnoringCase(r.SegmentUnits, "None")) r.Segments = 2.0f;
                return true;
            };
        } else if (rule.key == "Segment Units" || rule.key == "IsothermalTempUnits") {
            // The member pointer is picked once, so both keys share one reader. Trimming matters
            // for the later comparison of the segment unit with "None".
            auto field = rule.key == "Segment Units" ? &SC::SegmentUnits : &SC::IsothermalTempUnits;
            rule.read = [field](SC& r, const std::string& v, std::string&) {
                r.*field = TextBasics::trimmed(v);
                return true;
            };
        } else if (rule.key == "ConsAbsTol") {
            // Older files hold a bare percentage here.
            auto split = rule.read;
            // Works on a copy of the general reader, because rule.read is being replaced by this
            // very function. When the split into value and unit fails, the unit becomes "Percent"
            // and the error is withdrawn; the number is left to the split reader.
            rule.read = [split](SC& r, const std::string& v, std::string& error) {
                if (!split(r, v, error)) {
                    r.ConsAbsTolUnits = "Percent";
                    error.clear();
                }
                return true;
            };
        } else if (rule.key == "AutoRelax") {
            // Kept as an Integer in the file: -1 or 0.
            rule.text = [](const SC& r) { return ScenarioValueText::integer(r.AutoRelax ? -1 : 0); };
            // Any number but 0 means true, so a 1 in the file is read as true and written back as
            // -1.
            rule.read = [](SC& r, const std::string& v, std::string&) {
                r.AutoRelax = CommonNumbers::ParseInteger(v) != 0;
                return true;
            };
        }
    }
    return k;
}

// The two spellings of one key, with a blank between the words in settings files and without one
// in scenarios.
struct TransientKey {
    const char* settingsKey;
    const char* scenarioKey;
};

// The first five rules must remain the three times and the two units:
// ReadTransientControlPreferenceValues cuts the table after the fifth to work out the seconds in
// between. A rule added among them would move that cut.
std::vector<KeyRule<TC>> buildTransientKeys(bool settingsSpelling) {
    using namespace KeyRules;
    auto name = [settingsSpelling](TransientKey key) { return std::string(settingsSpelling ? key.settingsKey : key.scenarioKey); };
    return {
        real(name({"Start Time", "StartTime"}), &TC::StartTime),
        real(name({"Stop Time", "StopTime"}), &TC::StopTime),
        real(name({"Time Step", "TimeStep"}), &TC::TimeStep),
        text("TimeUnits", &TC::TimeUnits),
        text("TimeStepUnits", &TC::TimeStepUnits),
        longInteger("Frequency", &TC::Frequency),
        longInteger("TotalSteps", &TC::TotalSteps),
        integer("DifferenceMethod", &TC::DifferenceMethod),
        real("RelativeTolerance", &TC::RelativeTolerance),
        real("AbsoluteTolerance", &TC::AbsoluteTolerance),
        text("AbsoluteToleranceUnits", &TC::AbsoluteToleranceUnits),
        longInteger("MaxIterations", &TC::MaxIterations),
        real("Relaxation", &TC::Relaxation),
    };
}

// --- output tables ---

using namespace OutputPreferenceKeys;

// The parameters shown, ordered by their place.
std::vector<int16_t> displayOrderList(const OutputParamCatalogue& catalogue) {
    // Pairs of place and id, so the sort goes by place and equal places by the lower id. With
    // places 3, 0 and 1 for ids 1, 2 and 3 the result is 3, 1; a place of 0 or less is left out.
    std::vector<std::pair<int16_t, int16_t>> placed;
    for (int16_t id = 1; id <= catalogue.size(); ++id)
        if (const int16_t place = catalogue.param(id)->DisplayOrder; place >= 1) placed.emplace_back(place, id);
    std::stable_sort(placed.begin(), placed.end());
    std::vector<int16_t> ids;
    for (const auto& entry : placed) ids.push_back(entry.second);
    return ids;
}

// Reads the order and units of one output table into its catalogue, then rebuilds the record's
// list from the catalogue. DisplayOrder carries three meanings here: 1 and up is a place, 0 is
// hidden, and a negative value marks a parameter that is not offered. Negative values are left
// alone throughout.
void readTable(KeyLineReader& reader, FilesModelModuleState& files, const OutputTable& t, OR& record,
               IOFILES::OutputDefaultsFlag flag) {
    OutputParamCatalogue& catalogue = files.*(t.catalogue);
    std::string value;
    // Without an order key the table stays as it is, unless the caller asked for the built-in
    // order and this table allows it. Then the places come from AppDefault, and offered parameters
    // without one are hidden.
    if (!reader.find(t.orderKey, value)) {
        if (flag != IOFILES::OutputDefaultsFlag::BuiltInOrder || !t.builtInWhenMissing) return;
        for (int16_t id = 1; id <= catalogue.size(); ++id) {
            COutputParam& p = *catalogue.param(id);
            p.GridColumn = 0;
            if (p.DisplayOrder >= 0) p.DisplayOrder = p.AppDefault >= 1 ? p.AppDefault : int16_t{0};
        }
        (record.*(t.list)).assign(displayOrderList(catalogue));
        return;
    }
    // All places are cleared first, so that a parameter missing from the file's list ends up
    // hidden instead of keeping an earlier place.
    for (int16_t id = 1; id <= catalogue.size(); ++id) {
        COutputParam& p = *catalogue.param(id);
        if (p.DisplayOrder >= 0) p.DisplayOrder = 0;
        p.GridColumn = 0;
    }
    std::vector<int16_t> ids;
    for (const std::string& field : fieldsOf(value)) {
        // The first empty field ends the list: "3,5,,8" places 3 and 5 only.
        if (field.empty()) break;
        ids.push_back(CommonNumbers::ParseInteger(field));
    }
    std::string unitsValue;
    const bool haveUnits = reader.find(t.unitsKey, unitsValue);
    std::vector<std::string> units;
    if (haveUnits) units = fieldsOf(unitsValue);
    // A list longer than 32767 entries cannot be placed; the rest of it is not read.
    for (size_t i = 0; i < ids.size() && i < 32767; ++i) {
        // Skipped ids still use up their position, which keeps the units list in step. For
        // "4,99,7" with 99 unknown, id 4 gets place 1 and id 7 place 3; the list built from the
        // places closes the gap. An id given twice ends at its later place.
        COutputParam* p = catalogue.param(ids[i]);
        if (p == nullptr || p->DisplayOrder < 0) continue;
        p->DisplayOrder = static_cast<int16_t>(i + 1);
        if (!haveUnits) continue;
        // A units list shorter than the order gives an empty unit to the parameters beyond its
        // end, whereas a missing units key leaves the units they had.
        p->Units = i < units.size() ? units[i] : std::string();
        // When an ancestor scenario is being read, its units are also remembered as the parent's.
        if (flag == IOFILES::OutputDefaultsFlag::ScenarioAncestor) p->ParentUnits = p->Units;
    }
    (record.*(t.list)).assign(displayOrderList(catalogue));
    // Looks at the ids as the file gave them, including those skipped above. The marker goes into
    // Count after the list has been assigned, so that it is the value that stays.
    if (OUTPUT::OrderMeansColumnsRemoved(ids)) (record.*(t.list)).Count = OUTPUT::kColumnsRemovedCount;
}

// Turns each list delimiter into a carriage return and line feed, which lets a text of several
// lines be stored on one line of the file.
std::string decodeLineBreaks(const std::string& text) {
    std::string result;
    for (char c : text) result += c == CommonStrings::kListDelimiter ? std::string("\r\n") : std::string(1, c);
    return result;
}

// --- visual report ---

// Reads exactly `count` numbers of the list into positions 1..count; false when the list is shorter or
// holds a field that is not a number.
template <class T, class Parse>
bool readLevels(const std::string& value, int16_t count, std::vector<T>& target, Parse parse) {
    // The caller must have sized the target to count + 1, since nothing grows here. Fields past
    // the count are ignored. On a bad field the levels before it have already been written:
    // "2,5,x" with a count of 3 fails with positions 1 and 2 changed.
    const std::vector<std::string> fields = fieldsOf(value);
    if (static_cast<int32_t>(fields.size()) < count) return false;
    for (int32_t r = 1; r <= count; ++r) {
        const std::string& field = fields[static_cast<size_t>(r) - 1];
        if (!isFileNumber(field)) return false;
        target[static_cast<size_t>(r)] = parse(field);
    }
    return true;
}

// "count,id,id,...": ids the catalogue does not offer are dropped and the count falls with them.
bool preferenceValuesReadParameterList(const std::string& value, ParameterIdList& list, const OutputParamCatalogue& catalogue) {
    // An empty value, and a value with a field that is not a number, leave the list untouched; the
    // second returns false. The list is replaced only at the end, so a failure never leaves it
    // half filled.
    const std::vector<std::string> fields = fieldsOf(value);
    if (fields.empty()) return true;
    for (const std::string& field : fields)
        if (!isFileNumber(field)) return false;
    const int32_t announced = CommonNumbers::ParseLong(fields[0]);
    // Position 0 is a filler, so that ids sit at 1..Count, as IdList expects when it writes them.
    std::vector<int16_t> kept{0};
    int32_t dropped = 0;
    // For "3,12,999,14" with 999 not in the catalogue, 12 and 14 are kept, one is dropped and the
    // count is 3 - 1 = 2. Ids beyond the announced number are not looked at.
    for (int32_t i = 1; i <= announced && i < static_cast<int32_t>(fields.size()); ++i) {
        const int16_t id = CommonNumbers::ParseInteger(fields[static_cast<size_t>(i)]);
        const COutputParam* p = catalogue.param(id);
        // The last test limits the list to as many ids as the catalogue has, which matters when an
        // id is repeated.
        if (p == nullptr || p->DisplayOrder < 0 || static_cast<int16_t>(kept.size()) > catalogue.size()) {
            ++dropped;
            continue;
        }
        kept.push_back(id);
    }
    // A count that announces more ids than the list holds never reaches past the ids kept.
    const int32_t count = std::clamp<int32_t>(announced - dropped, 0, static_cast<int32_t>(kept.size()) - 1);
    // "5,12,14" announces five but holds two, so the count becomes 2; a negative announcement
    // gives 0 and leaves just the filler.
    kept.resize(static_cast<size_t>(count) + 1);
    list.Count = static_cast<int16_t>(count);
    list.Ids = std::move(kept);
    return true;
}

}  // namespace

namespace IOFILES {

// Built on the first call and then shared, so references and pointers to its rules stay valid for
// the rest of the run.
const std::vector<KeyRule<SolutionControlRecord>>& SolutionPreferenceKeys() {
    static const std::vector<KeyRule<SC>> keys = buildSolutionKeys();
    return keys;
}

void ReadSolutionPreferenceValues(SolutionControlRecord& record, std::string& errorText) {
    KeyLineReader reader;
    ApplyKeyRules(reader, SolutionPreferenceKeys(), record, errorText);
    // Has to wait until all keys are read, because the method and this switch are stored under
    // separate keys. A stored method of 6 turns a stored true into false.
    if (isMethodLumped(record.Method)) record.UseLumpedMethodToInitialize = false;
}

std::vector<std::string> WriteSolutionPreferenceValues(const SolutionControlRecord& record) {
    const auto& keys = SolutionPreferenceKeys();
    // Sorts pointers to the rules, not the rules, because the table is shared with the reader and
    // must keep its own order.
    std::vector<const KeyRule<SC>*> order;
    for (const auto& rule : keys) order.push_back(&rule);
    // The writer puts the tolerance of the local iterations before the number of internal sections.
    auto at = [&](const char* key) {
        return std::find_if(order.begin(), order.end(), [key](const KeyRule<SC>* r) { return r->key == key; });
    };
    // Both keys have to exist in the table: a search that finds nothing returns the end position,
    // which must not be swapped.
    std::iter_swap(at("NumInternalSectionsSimplied"), at("Local Iteration Tolerance"));
    std::vector<std::string> lines;
    for (const KeyRule<SC>* rule : order) {
        std::string value = rule->text(record);
        // The three balance switches are written as boolean text in place of the text their own
        // rule would give.
        if (rule->key == "FlowBalance") value = ScenarioValueText::boolean(record.FlowBalance);
        else if (rule->key == "EnergyBalance") value = ScenarioValueText::boolean(record.EnergyBalance);
        else if (rule->key == "ConcentrationBalance") value = ScenarioValueText::boolean(record.ConcentrationBalance);
        lines.push_back(rule->key + "= " + TextBasics::trimmed(value));
    }
    return lines;
}

// Both tables are built once, on first use. They differ in the spelling of the start, stop and
// step keys alone; the order of the rules is the same.
const std::vector<KeyRule<TransientControlRecord>>& TransientControlKeys(TransientKeySpelling spelling) {
    static const std::vector<KeyRule<TC>> settingsKeys = buildTransientKeys(true);
    static const std::vector<KeyRule<TC>> scenarioKeys = buildTransientKeys(false);
    return spelling == TransientKeySpelling::SettingsFile ? settingsKeys : scenarioKeys;
}

// Start and stop share one unit while the step has its own: a stop of 2 minutes with a step of 30
// seconds gives 120 and 30. The seconds are copies, so this has to run again after a change of a
// time or a unit.
void SetTransientTimesInSeconds(TransientControlRecord& record) {
    const float timeFactor = Units::GetTimeFactorToSeconds(record.TimeUnits);
    record.StartTimeSeconds = record.StartTime * timeFactor;
    record.StopTimeSeconds = record.StopTime * timeFactor;
    record.TimeStepSeconds = record.TimeStep * Units::GetTimeFactorToSeconds(record.TimeStepUnits);
}

// Works in a fixed order: times and units, then blank units, then seconds, then the remaining
// keys, and last the number of steps if none was given. Each stage uses what the one before it
// left in the record.
void ReadTransientControlPreferenceValues(TransientControlRecord& record, std::string& errorText,
                                          TransientKeySpelling spelling) {
    const auto& keys = TransientControlKeys(spelling);
    // The times come first; the seconds follow from them whether or not the keys were there.
    const std::vector<KeyRule<TC>> times(keys.begin(), keys.begin() + 5);
    // The cut after the fifth rule depends on the order in buildTransientKeys.
    const std::vector<KeyRule<TC>> rest(keys.begin() + 5, keys.end());
    KeyLineReader reader;
    // Copied before the rules run, because a blank unit key overwrites the record's unit.
    const std::string keptTimeUnits = record.TimeUnits, keptStepUnits = record.TimeStepUnits;
    ApplyKeyRules(reader, times, record, errorText);
    // A unit key stored with no text stores no unit: the unit the record held stands (its parent's or the
    // built-in default), and without one the preferred time unit. Converting the blank would warn of an
    // unknown unit the user never typed, once per scenario load.
    auto keepWhenBlank = [](std::string& unit, const std::string& kept) {
        // A unit read from the file wins, then the one the record held before, then the default
        // time unit. The same default serves for the unit of the time step.
        if (!TextBasics::trimmed(unit).empty()) return;
        unit = kept;
        if (!TextBasics::trimmed(unit).empty()) return;
        TransientControlRecord defaults;
        COMPDATA::SetTimeControlDefaults(defaults);
        unit = defaults.TimeUnits;
    };
    keepWhenBlank(record.TimeUnits, keptTimeUnits);
    keepWhenBlank(record.TimeStepUnits, keptStepUnits);
    SetTransientTimesInSeconds(record);
    // Brings in TotalSteps, so the check below sees a count given by the file and does not replace
    // it.
    ApplyKeyRules(reader, rest, record, errorText);
    // A control that gives its stop time and time step but no number of steps (one written by hand) runs to its stop
    // time: without the count the run would solve its start time alone and call that complete.
    if (record.TotalSteps < 1 && record.TimeStepSeconds > 0.0f && record.StopTimeSeconds > record.StartTimeSeconds) {
        // For a run from 0 to 10 s in steps of 3 s the ratio is 3.33, which gives 3 steps and an
        // end at 9 s.
        const double steps = (static_cast<double>(record.StopTimeSeconds) - record.StartTimeSeconds) / record.TimeStepSeconds;
        // The last step is the last one not past the stop time; a ratio a rounding error short of a whole
        // number (0.3 s in steps of 0.1 s) still reaches it.
        const double last = std::floor(steps + 1.0e-4);
        // A run shorter than one step keeps its count as it was. The upper bound keeps the cast in
        // range, since converting a larger double to int32_t is undefined.
        if (last >= 1.0 && last <= static_cast<double>(std::numeric_limits<int32_t>::max()))
            record.TotalSteps = static_cast<int32_t>(last);
    }
}

// The number of entries comes from the record, not the file, so GradientInfo must be sized
// beforehand; its entries start at 1. A missing key keeps the value held. The first value that is
// not a number ends the read with an error, after earlier entries have been stored; on success
// errorText is left as it came.
void ReadGoalSeekPreferenceValues(OptimizationControlRecord& record, std::string& errorText) {
    KeyLineReader reader;
    for (int16_t i = 1; i <= record.NumGradientInfo(); ++i) {
        std::string value;
        if (!reader.find("VQK Data" + std::to_string(i), value)) continue;
        const std::string number = TextBasics::trimmed(value);
        if (!isFileNumber(number)) {
            errorText = "Reading VQK Data" + std::to_string(i);
            return;
        }
        record.GradientInfo[static_cast<size_t>(i)].Value = CommonNumbers::ParseDouble(number, true);
    }
}

// Numbers the keys from 1 just as the reader does; the two key texts have to stay the same.
std::vector<std::string> WriteGoalSeekPreferenceValues(const OptimizationControlRecord& record) {
    std::vector<std::string> lines;
    for (int16_t i = 1; i <= record.NumGradientInfo(); ++i)
        lines.push_back("VQK Data" + std::to_string(i) + "=" +
                        ScenarioValueText::realDouble(record.GradientInfo[static_cast<size_t>(i)].Value));
    return lines;
}

// Like displayOrderList, but sorted by AppDefault: of DisplayOrder it uses only the sign, to leave
// out what is not offered. The answer is therefore the same whatever order the user has chosen.
std::vector<int16_t> BuiltInOutputOrder(const OutputParamCatalogue& catalogue) {
    std::vector<std::pair<int16_t, int16_t>> placed;
    for (int16_t id = 1; id <= catalogue.size(); ++id) {
        const COutputParam& p = *catalogue.param(id);
        if (p.AppDefault >= 1 && p.DisplayOrder >= 0) placed.emplace_back(p.AppDefault, id);
    }
    std::stable_sort(placed.begin(), placed.end());
    std::vector<int16_t> ids;
    for (const auto& entry : placed) ids.push_back(entry.second);
    return ids;
}

// Fills the record and the catalogues in files together, so both must belong to the same model. A
// missing key keeps what the record held, and no value here ends the read: errorText is always
// cleared at the end.
void ReadOutputControlSection(FilesModelModuleState& files, OutputDefaultsFlag defaultsFlag, OutputControlRecord& record,
                              std::string& errorText) {
    KeyLineReader reader;
    std::string value;
    for (const OutputTable& t : kTablesBeforeCost) readTable(reader, files, t, record, defaultsFlag);
    // The texts are kept so that a value out of its range is named as the file wrote it.
    auto readSwitch = [&](const SwitchKey& s) {
        if (!reader.find(s.key, value)) return;
        record.ReadTexts.Texts[s.key] = value;
        record.*(s.field) = CommonNumbers::ParseInteger(value);
    };
    for (const SwitchKey& s : kCostSwitches) readSwitch(s);
    readTable(reader, files, kHeatTransferTable, record, defaultsFlag);
    if (reader.find("General Section Options", value)) {
        // Older versions wrote shorter lists: switches beyond the list keep their values.
        std::array<int16_t, 16> merged = record.GeneralSection;
        // Field i goes to position i + 1, as position 0 is not part of the list. Empty fields and
        // fields past the fifteenth change nothing.
        const std::vector<std::string> fields = fieldsOf(value);
        const size_t read = std::min<size_t>(fields.size(), 15);
        for (size_t i = 0; i < read; ++i)
            if (!fields[i].empty()) merged[i + 1] = CommonNumbers::ParseInteger(fields[i]);
        // Because merged began as a copy of the record, a position whose field was absent is
        // written back with its own value. Nine fields thus set positions 1..9 and leave 10..15 as
        // they were.
        auto keep = [&](int16_t position, bool stored) {
            if (stored) record.GeneralSection[static_cast<size_t>(position)] = merged[static_cast<size_t>(position)];
        };
        for (int16_t p = 1; p <= 7; ++p) keep(p, true);
        keep(8, read > 7);
        for (int16_t p : {9, 10, 11, 12, 15}) keep(p, read > 8);
        keep(13, read > 12);
        keep(14, read > 13);
    }
    for (const SwitchKey& s : kFormatSwitches) readSwitch(s);
    if (reader.find("Analysis Title", value)) record.AnalysisTitle = value;
    if (reader.find("Analysis Reference", value)) record.AnalysisReference = decodeLineBreaks(value);
    // Only the text is taken here. TimeFormatIndex is derived from it by
    // OUTPUT::SetOutputTimeUnitsIndex, which has to run before code that uses the index.
    if (reader.find("TimeFormat", value)) record.TimeFormat = value;
    // A text that is not a number leaves this switch as it was.
    if (reader.find("MultiScenOutput", value) && CommonNumbers::isNumericText(value))
        record.MultiScenOutput = CommonNumbers::ParseInteger(value);
    errorText.clear();
}

// errorText holds a general message while the read is under way, gets a specific one at each early
// return and is cleared only when the end is reached. A return midway leaves the values read so
// far in the record, so a caller has to look at errorText before using it.
void ReadVisualReportPreferenceValues(const FilesModelModuleState& files, int16_t, VisualReportControlRecord& record,
                                      const std::string& parentShowOptions, std::string& errorText) {
    errorText = "Building Visual Report Control Data";
    KeyLineReader reader;
    std::string value;
    if (reader.find("VRShowOptions", value)) {
        std::vector<std::string> fields = fieldsOf(value);
        const std::vector<std::string> parent = fieldsOf(parentShowOptions);
        // Blank or missing fields among the first 14 are taken from the parent. A list of 6 fields
        // under a parent of 14 grows to 14, its last 8 being the parent's.
        for (size_t i = 0; i < 14 && i < parent.size(); ++i) {
            if (i >= fields.size()) fields.resize(i + 1);
            if (fields[i].empty()) fields[i] = parent[i];
        }
        // Checks the merged list, so a bad field inherited from the parent fails too. All fields
        // are checked before the first option is stored.
        for (const std::string& field : fields) {
            if (!field.empty() && !isFileNumber(field)) {
                errorText = "Reading Visual Report Show Options";
                return;
            }
        }
        // The first four fields are not stored; position 5 goes to ShowOptions[0] and position 14
        // to ShowOptions[9]. A list of up to 11 fields ends at ShowOptions[6], and the later
        // options keep their values.
        const size_t last = fields.size() > 11 ? 14 : 11;
        for (size_t position = 5; position <= last && position <= fields.size(); ++position)
            if (!fields[position - 1].empty())
                record.ShowOptions[position - 5] = CommonNumbers::ParseInteger(fields[position - 1]);
    }
    if (reader.find("AutoRefresh", value)) record.AutoRefresh = CommonNumbers::ParseInteger(value);
    if (reader.find("VRNumDigits", value)) record.NumDigits = CommonNumbers::ParseInteger(value);
    const std::tuple<const char*, const char*, VisualReportFont*> fonts[] = {
        {"VRFont", "VRFontStyle", &record.DataFont},
        {"VRTitleFont", "VRTitleFontStyle", &record.TitleFont},
        {"VRLegendFont", "VRLegendFontStyle", &record.LegendFont},
    };
    for (const auto& [nameKey, styleKey, font] : fonts) {
        if (reader.find(nameKey, value)) font->Name = value;
        if (!reader.find(styleKey, value)) continue;
        const std::vector<std::string> f = fieldsOf(value);
        // Size, bold and italic are stored together or not at all, although the font name may
        // already have been replaced.
        if (f.size() < 3 || !isFileNumber(f[0]) || !isFileNumber(f[1]) || !isFileNumber(f[2])) {
            errorText = std::string("Can't determine size, bold and italic for ") + styleKey;
            return;
        }
        font->Size = CommonNumbers::ParseSingle(f[0], true);
        font->Bold = CommonNumbers::ParseInteger(f[1]);
        font->Italic = CommonNumbers::ParseInteger(f[2]);
    }
    if (reader.find("VRColorMapOptions", value)) record.ColorMapOptions = CommonNumbers::ParseInteger(value);
    for (int m = 0; m < 2; ++m) {
        const std::string suffix = std::to_string(m);
        VisualReportColorMap& map = record.ColorMaps[static_cast<size_t>(m)];
        if (reader.find("VRNumColorMaps" + suffix, value))
            map.NumColorMaps = std::clamp<int16_t>(CommonNumbers::ParseInteger(value), 0, 1000);
        // Each map keeps the levels it held; its arrays hold exactly its levels 1..n.
        const size_t rows = static_cast<size_t>(map.NumColorMaps) + 1;
        map.Values.resize(rows, 0.0f);
        map.Operations.resize(rows, 0);
        map.Colors.resize(rows, 0);
        // A map without levels needs none of the keys below; its parameter, units and absolute
        // switch stay as they were.
        if (map.NumColorMaps < 1) continue;
        if (reader.find("VRColorMapParam" + suffix, value)) {
            const std::vector<std::string> f = fieldsOf(value);
            if (f.size() < 2 || !isFileNumber(f[0]) || f[1].empty()) {
                errorText = "Can't determine value and units for VRColorMapParam" + suffix;
                return;
            }
            // The number is rounded before the conversion, so "12.6" gives 13, and a value too
            // large for an Integer is clamped.
            map.Param = CommonNumbers::VariantToIntegerClamped(std::round(CommonNumbers::ParseDouble(f[0], true)));
            map.Units = f[1];
        }
        // Unlike the keys around it, a missing key here means 0 and not the value held before.
        map.Absolute = 0;
        if (reader.find("VRColorMapAbsolute" + suffix, value)) map.Absolute = CommonNumbers::ParseInteger(value);
        // A missing key passes and keeps the levels, but a list that is present must cover all
        // levels of the map or the whole read stops.
        if (reader.find("VRColorMapValue" + suffix, value) &&
            !readLevels(value, map.NumColorMaps, map.Values,
                        [](const std::string& f) { return CommonNumbers::ParseSingle(f, true); })) {
            errorText = "Reading Visual Report Color Map Values " + suffix;
            return;
        }
        if (reader.find("VRColorMapOperation" + suffix, value) &&
            !readLevels(value, map.NumColorMaps, map.Operations,
                        [](const std::string& f) { return CommonNumbers::ParseInteger(f); })) {
            errorText = "Reading Visual Report Color Map Operators" + suffix;
            return;
        }
        if (reader.find("VRColorMapColor" + suffix, value) &&
            !readLevels(value, map.NumColorMaps, map.Colors,
                        [](const std::string& f) { return CommonNumbers::ParseLong(f); })) {
            errorText = "Reading Visual Report Color Map Colors " + suffix;
            return;
        }
    }
    // Each row has either a filter or a list with its catalogue; the other pointers are null, and
    // the loop tests the filter first for that reason. The input lists are checked against the
    // same pipe and junction catalogues as the output lists.
    const std::tuple<const char*, int16_t*, ParameterIdList*, const OutputParamCatalogue*> lists[] = {
        {"VROutputFilter", &record.OutputFilter, nullptr, nullptr},
        {"VRPipeOutput", nullptr, &record.PipeOutput, &files.PipeOutputParams},
        {"VRJctOutput", nullptr, &record.JctOutput, &files.JctOutputParams},
        {"VRInputFilter", &record.InputFilter, nullptr, nullptr},
        {"VRPipeInput", nullptr, &record.PipeInput, &files.PipeOutputParams},
        {"VRJctInput", nullptr, &record.JctInput, &files.JctOutputParams},
    };
    for (const auto& [key, filter, list, catalogue] : lists) {
        if (!reader.find(key, value)) continue;
        if (filter) {
            *filter = CommonNumbers::ParseInteger(value);
        } else if (!preferenceValuesReadParameterList(value, *list, *catalogue)) {
            errorText = std::string("Reading ") + key;
            return;
        }
    }
    const std::tuple<const char*, const char*, float*, float*> places[] = {
        {"VRTitleLocation", "Visual Report Title Location", &record.TitleLeft, &record.TitleTop},
        {"VRLegendLocation", "Visual Report Legend Location", &record.LegendLeft, &record.LegendTop},
    };
    for (const auto& [key, label, x, y] : places) {
        if (!reader.find(key, value)) continue;
        const std::vector<std::string> f = fieldsOf(value);
        // Both coordinates are checked before either is stored, so a location is never half
        // replaced.
        if (f.size() < 2 || !isFileNumber(f[0]) || !isFileNumber(f[1])) {
            errorText = std::string("Can't determine x and y values for ") + label;
            return;
        }
        *x = CommonNumbers::ParseSingle(f[0], true);
        *y = CommonNumbers::ParseSingle(f[1], true);
    }
    errorText.clear();
}

// Gives key and value apart, under the key names that ReadVisualReportPreferenceValues looks for.
// The title and legend locations are not among the lines; Location builds their text.
std::vector<VisualReportKeyLine> VisualReportKeyLines(const VisualReportControlRecord& record) {
    using namespace VisualReportKeyText;
    const auto integer = [](int32_t value) { return std::to_string(value); };
    std::vector<VisualReportKeyLine> lines{
        {"VRShowOptions", ShowOptions(record)},
        {"AutoRefresh", integer(record.AutoRefresh)},
        {"VRNumDigits", integer(record.NumDigits)},
        {"VRFont", record.DataFont.Name},
        {"VRFontStyle", FontStyle(record.DataFont)},
        {"VRTitleFont", record.TitleFont.Name},
        {"VRTitleFontStyle", FontStyle(record.TitleFont)},
        {"VRLegendFont", record.LegendFont.Name},
        {"VRLegendFontStyle", FontStyle(record.LegendFont)},
        {"VRColorMapOptions", integer(record.ColorMapOptions)},
    };
    for (int16_t mode = 0; mode < 2; ++mode) {
        const VisualReportColorMap& map = record.ColorMap(mode);
        // Written for an empty map too: the 0 makes the reader shrink a map that held levels,
        // where a missing line would keep them.
        lines.push_back({"VRNumColorMaps" + integer(mode), integer(map.NumColorMaps)});
        if (map.NumColorMaps < 1) continue;
        // The lines belong to a temporary that lives until the loop ends, so their texts can be
        // moved out.
        for (VisualReportKeyLine& line : ColorMapLines(map, mode)) lines.push_back(std::move(line));
    }
    // The lists end with a blank, as every writer of these files left them.
    lines.push_back({"VROutputFilter", integer(record.OutputFilter)});
    lines.push_back({"VRPipeOutput", IdList(record.PipeOutput) + " "});
    lines.push_back({"VRJctOutput", IdList(record.JctOutput) + " "});
    lines.push_back({"VRInputFilter", integer(record.InputFilter)});
    lines.push_back({"VRPipeInput", IdList(record.PipeInput) + " "});
    lines.push_back({"VRJctInput", IdList(record.JctInput) + " "});
    return lines;
}

std::vector<std::string> WriteVisualReportPreferenceValues(const VisualReportControlRecord& record) {
    std::vector<std::string> lines;
    for (const VisualReportKeyLine& line : VisualReportKeyLines(record)) lines.push_back(line.key + "= " + line.value);
    return lines;
}

}  // namespace IOFILES

namespace VisualReportKeyText {

// The four leading zeros fill the positions that the reader passes over, so the first real option
// lands at position 5.
std::string ShowOptions(const VisualReportControlRecord& record) {
    std::string text = "0,0,0,0";
    for (int16_t value : record.ShowOptions) text += "," + std::to_string(value);
    return text;
}

// Size, bold, italic: the reader takes them by position and needs all three.
std::string FontStyle(const VisualReportFont& font) {
    return CommonNumbers::fileTextOfSingle(font.Size) + "," + std::to_string(font.Bold) + "," +
           std::to_string(font.Italic);
}

// Ids 12 and 14 give "2,12,14", and an empty list gives "0". The second bound stops at the ids
// really held if Count is larger; the reader then lowers the count to match.
std::string IdList(const ParameterIdList& list) {
    std::string text = std::to_string(list.Count);
    for (int16_t i = 1; i <= list.Count && i < static_cast<int16_t>(list.Ids.size()); ++i)
        text += "," + std::to_string(list.Ids[static_cast<size_t>(i)]);
    return text;
}

// Each of the three lists gets exactly NumColorMaps entries, with 0 where an array is too short,
// because readLevels rejects a shorter list. For a map without levels the lists would be empty;
// VisualReportKeyLines skips that case.
std::vector<IOFILES::VisualReportKeyLine> ColorMapLines(const VisualReportColorMap& map, int16_t mode) {
    std::string values, operations, colors;
    for (int32_t r = 1; r <= map.NumColorMaps; ++r) {
        const auto at = static_cast<size_t>(r);
        const std::string separator = r > 1 ? "," : "";
        values += separator + CommonNumbers::fileTextOfSingle(at < map.Values.size() ? map.Values[at] : 0.0f);
        operations += separator + std::to_string(at < map.Operations.size() ? map.Operations[at] : 0);
        colors += separator + std::to_string(at < map.Colors.size() ? map.Colors[at] : 0);
    }
    // The digit is the map's index, 0 or 1, the same suffix the reader adds to its keys.
    const std::string digit = std::to_string(mode);
    return {
        {"VRColorMapParam" + digit, std::to_string(map.Param) + ", " + map.Units},
        {"VRColorMapAbsolute" + digit, std::to_string(map.Absolute)},
        {"VRColorMapValue" + digit, values},
        {"VRColorMapOperation" + digit, operations},
        {"VRColorMapColor" + digit, colors},
    };
}

// Takes the horizontal value first, matching the order in which the reader stores left and top.
std::string Location(float x, float y) { return CommonNumbers::fileTextOfSingle(x) + "," + CommonNumbers::fileTextOfSingle(y); }

}  // namespace VisualReportKeyText

namespace COMPDATA {

// Puts the eight output tables and the output record back to their built-in state. It changes the
// catalogues in files as well as the record, as the lists are built from the catalogues.
void LoadOutputPrefDefaults(FilesModelModuleState& files, OutputControlRecord& record) {
    // Two tables differ from the rest in clearing grid columns, and five set the unit of a hidden
    // parameter to "None"; the flags carry these differences so that one loop serves them all.
    struct Table {
        OutputOrderList OR::*list;
        OutputParamCatalogue* catalogue;
        bool unitsNoneWhenHidden;
        bool clearColumns;
    };
    const Table tables[] = {
        {&OR::PipeTableParams, &files.PipeOutputParams, false, true},
        {&OR::JctTableParams, &files.JctOutputParams, false, false},
        {&OR::CompressorSummaryParams, &files.CompressorOutputParams, true, false},
        {&OR::ValveSummaryParams, &files.ValveOutputParams, true, false},
        {&OR::HeatExchSummaryParams, &files.HeatExchOutputParams, true, false},
        {&OR::PipeOptimizationParams, &files.OptPipeOutputParams, true, false},
        {&OR::CostReportParams, &files.CostReportOutputParams, false, false},
        {&OR::PipeHeatTransferParams, &files.PipeHeatTransferOutputParams, true, true},
    };
    const int16_t unitSystem = Units::ActiveParameterPreferences().UnitSystem;
    // The cost parameters are built ahead of the walk because the walk places only parameters
    // whose DisplayOrder is not negative at that time.
    for (const Table& t : tables) {
        OutputParamCatalogue& catalogue = *t.catalogue;
        // The objective category decides which cost report parameters are offered at all.
        if (t.list == &OR::CostReportParams)
            if (CostReportParameters* cost = Link<CostReportParameters>::get()) cost->BuildCostOutputParams(record);
        for (int16_t id = 1; id <= catalogue.size(); ++id) {
            COutputParam& p = *catalogue.param(id);
            if (t.clearColumns) p.GridColumn = 0;
            // An offered parameter with an AppDefault of 4 gets place 4 and, if it uses units, the
            // default unit of the active system. An offered one without an AppDefault is hidden
            // with place 0. A negative DisplayOrder matches neither branch and stays.
            if (p.AppDefault >= 1 && p.DisplayOrder >= 0) {
                p.DisplayOrder = p.AppDefault;
                if (p.UsesUnits != 0 && p.UnitType >= 0) p.Units = Units::GetDefaultUnit(p.UnitType, unitSystem);
            } else if (p.DisplayOrder >= 0) {
                p.DisplayOrder = 0;
                if (t.unitsNoneWhenHidden) p.Units = "None";
            }
        }
        (record.*(t.list)).assign(IOFILES::BuiltInOutputOrder(catalogue));
    }
    record.Digits = 4, record.ColumnAlignment = 0, record.MagnitudeLimit = 6, record.UseExponential = 0;
    record.OutputToPrinter = 0, record.OutputToFile = 0, record.AutoTransferResults = 0;
    record.TransferValveState = 0, record.SaveModelAfterTransfer = 0, record.WrapHeaders = 1;
    // Follows the unit of the time step if there is one, else the preferred time unit. The time
    // settings therefore have to be in files before this runs.
    record.TimeFormat = CommonStrings::IsStringDefined(files.TransientControl.TimeStepUnits)
                            ? files.TransientControl.TimeStepUnits
                            : Units::ActiveParameterPreferences().PreferredUnits[Units::TimeUnits];
    record.AnalysisTitle = Version::Texts().AppTitle + " Model";
    record.AnalysisReference.clear();
    // Position 0 is a filler; of the switches 1..15, numbers 8 and 13 start at 0 and the others at
    // -1.
    record.GeneralSection = {0, -1, -1, -1, -1, -1, -1, -1, 0, -1, -1, -1, -1, 0, -1, -1};
    record.MultiScenOutput = 0;
}

}  // namespace COMPDATA
