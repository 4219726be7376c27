// The ranges of the solution control's numeric fields and the check of a record against them.
#include "files/SettingRanges.h"

#include <cmath>
#include <cstdio>
#include <tuple>
#include <stdexcept>

#include "units/UnitsPressureTemperature.h"

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"

namespace {

using SC = SolutionControlRecord;
using Kind = READMOD::NumberKind;

// Gives the shortest exact form for whole numbers: "%.0f" keeps 1000000 as "1000000", where "%g"
// would write "1e+06". From 1e15 up, and for fractions, "%g" takes over with six significant
// digits, so a bound such as 0.5 reads "0.5" and the largest single stays short. Infinity also
// goes to "%g", because it fails the 1e15 test.
std::string numberText(double value) {
    char text[64];
    if (value == std::floor(value) && std::fabs(value) < 1e15) std::snprintf(text, sizeof text, "%.0f", value);
    else std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Chooses the wording of Text(): "a whole number" for these two kinds, "a number" for the others.
bool isWhole(Kind kind) { return kind == Kind::Integer || kind == Kind::Long; }

// Both ends belong to the range, so whole(0, 3) takes 0 and 3 and refuses -1 and 4.
SettingRange whole(double low, double high) { return {Kind::Integer, low, RangeEnd::Closed, high, RangeEnd::Closed}; }
// The two zeros are placeholders: with RangeEnd::None on a side, Contains and Text put the kind's
// largest number in place of the bound. Such a field is still refused when it is infinite or
// beyond its kind.
SettingRange anyOf(Kind kind) { return {kind, 0.0, RangeEnd::None, 0.0, RangeEnd::None}; }
// The low bound itself is refused: above(Kind::Single, 0) turns away 0 and takes 0.001. Upward the
// kind's largest number is the limit.
SettingRange above(Kind kind, double low) { return {kind, low, RangeEnd::Open, 0.0, RangeEnd::None}; }
// 0 is refused and 1 is taken, as for the relaxation factors.
SettingRange positiveFraction() { return {Kind::Single, 0.0, RangeEnd::Open, 1.0, RangeEnd::Closed}; }

// A tolerance of a test that uses it; a test of no known type is refused on its own.
bool uses(int16_t type, int16_t unused) { return type >= 0 && type <= 3 && type != unused; }
// Mach Size is checked for methods 2 to 5, while Segments is checked for 3 to 5; method 2 is the
// one that separates this test from lengthMarching.
bool marching(const SC& r) { return r.Method >= 2 && r.Method <= 5; }
bool lengthMarching(const SC& r) { return r.Method >= 3 && r.Method <= 5; }
// Tells the two meanings of Segments apart: units of "None", in any case and with blanks around
// it, make it a count, and any other units make it a length. The two Segments rows of the table
// rest on this test and its negation, so they are never in force together.
bool countOfSegments(const SC& r) { return TextBasics::equalsIgnoringCase(TextBasics::trimmed(r.SegmentUnits), "None"); }
// One row of a check table, read by problemsOf. The rows are filled by position, so a new member
// belongs at the end with a default; one put in the middle would shift the values of the existing
// rows. The function pointers take lambdas without captures, which is why every condition gets the
// record as an argument.
template <class Record>
struct Field {
    // Used both to find the text that was read and to name the field in messages. It need not be
    // unique: Segments has two rows, and a lookup by key alone stops at the first.
    const char* key;
    SettingRange range;
    // Everything is widened to double so that one range type serves integers, singles and
    // switches. A single widens exactly, which the equality test against the read text in
    // problemsOf needs.
    double (*value)(const Record&);
    bool (*inForce)(const Record&) = nullptr;  // none: the field is always in force
    bool withUnits = false;     // "number,unit": the number is the text's first field
    bool textChecked = true;    // false where the reader gives every text a meaning (the method's fallback)
    // What the reader stores for the number it read, where it puts a fallback in place of some.
    double (*asStored)(double read, const Record&) = nullptr;
    // Tried when the text is not found under key; messages name the field by key in either case.
    const char* otherKey = nullptr;  // the key's other spelling (the settings file's)
};

// In the order of the model file's keys. A segment count is a number of sections per pipe; a count beyond a
// 16-bit one would only make a pipe of sections no machine holds.
const std::vector<Field<SC>>& fields() {
    // Built once at the first call and kept for the life of the program, so references handed out
    // by SolutionControlRange stay valid. With the tolerance types, 0 leaves the relative
    // tolerance unchecked, 1 leaves the absolute one unchecked, and 2 and 3 check both. A type
    // outside 0 to 3 switches both tolerance rows off, so the wrong type is reported without
    // further messages about its tolerances.
    static const std::vector<Field<SC>> table = {
        {"PresTolType", whole(0, 3), [](const SC& r) -> double { return r.PresTolType; }},
        {"PresAbsTolType", anyOf(Kind::Integer), [](const SC& r) -> double { return r.PresAbsTolType; }},
        {"PresAbsTol", above(Kind::Single, 0), [](const SC& r) -> double { return r.PresAbsTol; },
         [](const SC& r) { return uses(r.PresTolType, 1); }, true},
        {"PresRelTol", above(Kind::Single, 0), [](const SC& r) -> double { return r.PresRelTol; },
         [](const SC& r) { return uses(r.PresTolType, 0); }},
        {"EnthTolType", whole(0, 3), [](const SC& r) -> double { return r.EnthTolType; }},
        {"EnthAbsTol", above(Kind::Single, 0), [](const SC& r) -> double { return r.EnthAbsTol; },
         [](const SC& r) { return uses(r.EnthTolType, 1); }, true},
        {"EnthRelTol", above(Kind::Single, 0), [](const SC& r) -> double { return r.EnthRelTol; },
         [](const SC& r) { return uses(r.EnthTolType, 0); }},
        {"FlowTolType", whole(0, 3), [](const SC& r) -> double { return r.FlowTolType; }},
        {"FlowAbsTolType", anyOf(Kind::Integer), [](const SC& r) -> double { return r.FlowAbsTolType; }},
        {"FlowAbsTol", above(Kind::Single, 0), [](const SC& r) -> double { return r.FlowAbsTol; },
         [](const SC& r) { return uses(r.FlowTolType, 1); }, true},
        {"FlowRelTol", above(Kind::Single, 0), [](const SC& r) -> double { return r.FlowRelTol; },
         [](const SC& r) { return uses(r.FlowTolType, 0); }},
        {"ConsTolType", whole(0, 3), [](const SC& r) -> double { return r.ConsTolType; }},
        {"ConsAbsTol", above(Kind::Single, 0), [](const SC& r) -> double { return r.ConsAbsTol; },
         [](const SC& r) { return uses(r.ConsTolType, 1); }, true},
        {"ConsRelTol", above(Kind::Single, 0), [](const SC& r) -> double { return r.ConsRelTol; },
         [](const SC& r) { return uses(r.ConsTolType, 0); }},
        {"Method", whole(2, 7), [](const SC& r) -> double { return r.Method; }, nullptr, false, false},
        {"Segments", {Kind::Single, 1, RangeEnd::Closed, 32767, RangeEnd::Closed},
         [](const SC& r) -> double { return r.Segments; },
         [](const SC& r) { return lengthMarching(r) && countOfSegments(r); }, false, true,
         [](double read, const SC& r) { return read < 1.0 && countOfSegments(r) ? 2.0 : read; }},
        {"Segments", above(Kind::Single, 0), [](const SC& r) -> double { return r.Segments; },
         [](const SC& r) { return lengthMarching(r) && !countOfSegments(r); }},
        {"Mach Size", {Kind::Single, 0, RangeEnd::Open, 1, RangeEnd::Open}, [](const SC& r) -> double { return r.MachSize; },
         marching},
        {"IsothermalTemp", anyOf(Kind::Single), [](const SC& r) -> double { return r.IsothermalTemp; }},
        {"RelaxationType", whole(0, 1), [](const SC& r) -> double { return r.RelaxationType; }},
        // The resistance relaxation is applied under automatic relaxation too.
        {"FlowRelaxation", positiveFraction(), [](const SC& r) -> double { return r.FlowRelaxation; }},
        {"PresRelaxation", positiveFraction(), [](const SC& r) -> double { return r.PresRelaxation; }},
        {"ResistRelaxation", positiveFraction(), [](const SC& r) -> double { return r.ResistRelaxation; }},
        {"TempLimitUpper", anyOf(Kind::Single), [](const SC& r) -> double { return r.TempLimitUpper; }, nullptr, true},
        {"TempLimitLower", anyOf(Kind::Single), [](const SC& r) -> double { return r.TempLimitLower; }, nullptr, true},
        {"PresLimitUpper", anyOf(Kind::Single), [](const SC& r) -> double { return r.PresLimitUpper; }, nullptr, true},
        {"PresLimitLower", anyOf(Kind::Single), [](const SC& r) -> double { return r.PresLimitLower; }, nullptr, true},
        {"Maximum Iterations", above(Kind::Long, 0), [](const SC& r) -> double { return r.MaximumIterations; }},
        {"Maximum Local Iterations", above(Kind::Long, 0), [](const SC& r) -> double { return r.MaximumLocalIterations; }},
        {"MaxLocalIterationRetries", whole(0, 10), [](const SC& r) -> double { return r.MaxLocalIterationRetries; }},
        {"NumInternalSectionsSimplied", whole(1, 32767), [](const SC& r) -> double { return r.NumInternalSectionsSimplied; }},
        {"Local Iteration Tolerance", {Kind::Single, 1, RangeEnd::Closed, 0, RangeEnd::None},
         [](const SC& r) -> double { return r.LocalIterationTolerance; }},
        {"Keep Iteration History", whole(0, 1), [](const SC& r) -> double { return r.KeepIterationHistory; }},
        {"Matrix Method", whole(0, 2), [](const SC& r) -> double { return r.MatrixMethod; }},
        {"GS Relax", anyOf(Kind::Single), [](const SC& r) -> double { return r.GSRelax; }},
        {"AutoDetect", {Kind::Long, 10, RangeEnd::Open, 0, RangeEnd::None, 0.0},
         [](const SC& r) -> double { return r.AutoDetect; }},
        {"AutoRelax", anyOf(Kind::Integer), [](const SC& r) -> double { return r.AutoRelax ? -1 : 0; }},
        {"SolverNonProgress", above(Kind::Long, 0), [](const SC& r) -> double { return r.SolverNonProgress; }},
    };
    return table;
}

using TC = TransientControlRecord;

// MaxIterations of the extended-time control is judged when this holds; with a DifferenceMethod of
// 0 any count passes.
bool tankPasses(const TC& r) { return r.DifferenceMethod != 0; }

// The extended-time control, which a run reads only when it is one; its keys come from the settings file.
const std::vector<Field<TC>>& transientFields() {
    // The trailing name in the first three rows is the spelling with a blank, tried when the text
    // is not stored under the joined one. Apart from MaxIterations, the rows apply to every
    // record.
    static const std::vector<Field<TC>> table = {
        {"StartTime", anyOf(Kind::Single), [](const TC& r) -> double { return r.StartTime; }, nullptr, false, true,
         nullptr, "Start Time"},
        {"StopTime", anyOf(Kind::Single), [](const TC& r) -> double { return r.StopTime; }, nullptr, false, true,
         nullptr, "Stop Time"},
        // A time step of 0 or less is a control not yet specified, which holds the model back before any run.
        {"TimeStep", anyOf(Kind::Single), [](const TC& r) -> double { return r.TimeStep; }, nullptr, false, true,
         nullptr, "Time Step"},
        // 0 is taken as every step, as the run and the results file read it.
        {"Frequency", {Kind::Long, 1, RangeEnd::Closed, 0, RangeEnd::None, 0.0},
         [](const TC& r) -> double { return r.Frequency; }},
        {"TotalSteps", {Kind::Long, -1, RangeEnd::Closed, 0, RangeEnd::None}, [](const TC& r) -> double { return r.TotalSteps; }},
        {"DifferenceMethod", anyOf(Kind::Integer), [](const TC& r) -> double { return r.DifferenceMethod; }},
        {"RelativeTolerance", anyOf(Kind::Single), [](const TC& r) -> double { return r.RelativeTolerance; }},
        {"AbsoluteTolerance", anyOf(Kind::Single), [](const TC& r) -> double { return r.AbsoluteTolerance; }},
        {"MaxIterations", above(Kind::Long, 0), [](const TC& r) -> double { return r.MaxIterations; }, tankPasses},
        {"Relaxation", anyOf(Kind::Single), [](const TC& r) -> double { return r.Relaxation; }},
    };
    return table;
}

// The number as the reader of its kind takes it from the text.
double readAs(Kind kind, const std::string& text) {
    // Parsing by kind matters because the result is compared for equality with the stored field: a
    // text read as a double, such as 0.1, would differ from the same text held in a single.
    switch (kind) {
    case Kind::Integer: return CommonNumbers::ParseInteger(text);
    case Kind::Long: return CommonNumbers::ParseLong(text);
    case Kind::Single: return CommonNumbers::ParseSingle(text, true);
    case Kind::Double: break;
    }
    return CommonNumbers::ParseDouble(text, true);
}

}  // namespace

// The one test behind every range message. With AutoDetect, which is open at 10 and also takes 0,
// the value 0 passes, 5 and 10 fail, and 11 passes.
bool SettingRange::Contains(double value) const {
    // Comes before the bounds because the extra value usually lies outside them, such as -1 beside
    // a range that starts above 0.
    if (AlsoTaken && value == *AlsoTaken) return true;
    // NaN and both infinities are refused whatever the ends are, including on a side without a
    // bound.
    if (!std::isfinite(value)) return false;
    const double largest = READMOD::LargestNumberOf(Kind);
    // A side without a bound is limited by the negative of the kind's largest number, so an
    // open-ended range is symmetrical about zero.
    const bool lowOk = LowEnd == RangeEnd::None ? value >= -largest : LowEnd == RangeEnd::Open ? value > Low : value >= Low;
    const bool highOk =
        HighEnd == RangeEnd::None ? value <= largest : HighEnd == RangeEnd::Open ? value < High : value <= High;
    return lowOk && highOk;
}

// Words the range so that it can follow "it must be". whole(0, 3) gives "a whole number from 0 to
// 3", and the Mach Size range gives "a number greater than 0 and below 1".
std::string SettingRange::Text() const {
    // A missing bound is the largest number the kind holds.
    const double largest = READMOD::LargestNumberOf(Kind);
    const double low = LowEnd == RangeEnd::None ? -largest : Low, high = HighEnd == RangeEnd::None ? largest : High;
    // A missing bound counts as included, because the kind's largest number put in its place is
    // itself allowed. This agrees with the <= and >= comparisons in Contains.
    const bool lowIn = LowEnd != RangeEnd::Open, highIn = HighEnd != RangeEnd::Open;
    std::string text = isWhole(Kind) ? "a whole number " : "a number ";
    if (lowIn && highIn) text += "from " + numberText(low) + " to " + numberText(high);
    else text += (lowIn ? "at least " : "greater than ") + numberText(low) + (highIn ? " and at most " : " and below ") +
                 numberText(high);
    // The extra value goes in front, giving "0, or a whole number greater than 10 and at most ..."
    // for AutoDetect.
    return AlsoTaken ? numberText(*AlsoTaken) + ", or " + text : text;
}

// Turns the range into two numbers and two end codes: 0 for an included bound, 1 for an excluded
// one, 2 for none. AlsoTaken is not carried over, so a caller that must accept it has to look at
// it separately.
SettingRange::BoxBounds SettingRange::Bounds() const {
    auto mode = [](RangeEnd end) { return end == RangeEnd::Open ? 1 : end == RangeEnd::Closed ? 0 : 2; };
    // A side without a bound of its own still holds no more than the kind does.
    const double largest = READMOD::LargestNumberOf(Kind);
    // The two sides differ. A missing low bound keeps code 2, and its Low is then a placeholder
    // not to be used; a missing high bound becomes the kind's largest number with code 0, so the
    // high side never yields 2.
    return {Low, mode(LowEnd), HighEnd == RangeEnd::None ? largest : High, HighEnd == RangeEnd::None ? 0 : mode(HighEnd)};
}

// The key must match exactly, including case and blanks, as in "Mach Size". For "Segments" the
// first row wins, so the result is the count range of 1 to 32767 and not the one for a length.
const SettingRange& SolutionControlRange(const std::string& key) {
    for (const Field<SC>& field : fields())
        if (key == field.key) return field.range;
    // An unknown key is a mistake in the calling code, not in a user's record, so it throws
    // instead of adding a problem.
    throw std::out_of_range("no range for the solution control key " + key);
}

namespace {

// Walks the table and gives at most one message per field in force, in table order. It judges the
// stored value, and also the text it was read from when that text still accounts for the value. A
// record changed after reading is therefore judged by its present value and not by an outdated
// text.
template <class Record>
std::vector<std::string> problemsOf(const Record& record, const std::vector<Field<Record>>& table, const std::string& block) {
    std::vector<std::string> problems;
    for (const Field<Record>& field : table) {
        // A field the present settings do not use cannot hold the record back, whatever it
        // contains.
        if (field.inForce != nullptr && !field.inForce(record)) continue;
        const double value = field.value(record);
        // The text the value came from, while the record still holds what it gave.
        std::string text;
        auto read = record.ReadTexts.Texts.find(field.key);
        // The second spelling is a fallback: if both are present, the text under key counts.
        if (read == record.ReadTexts.Texts.end() && field.otherKey != nullptr) read = record.ReadTexts.Texts.find(field.otherKey);
        if (read != record.ReadTexts.Texts.end()) {
            std::string number = read->second;
            // For "0.001,psia" this leaves "0.001". Without a comma, find returns npos and substr
            // keeps the whole text.
            if (field.withUnits) number = number.substr(0, number.find(','));
            number = TextBasics::trimmed(number);
            // Repeats what the reader did with the text, so that the result can be compared with
            // the field's present value.
            double stored = readAs(field.range.Kind, number);
            // A Segments text of "0.5" with units "None" is stored as 2. Without this step 0.5
            // would not equal the 2 in the record, and the text would be taken for outdated.
            if (field.asStored != nullptr) stored = field.asStored(stored, record);
            // The text is kept when it still explains the value; otherwise it stays empty and the
            // value alone is judged. AutoRelax is compared as on or off because its row gives -1
            // for on, while a text of "1" is also on. The std::string makes this a comparison of
            // characters, not of pointers.
            if (field.key == std::string("AutoRelax") ? (stored != 0) == (value != 0) : stored == value) text = number;
        }
        // Head and range enclose the finding. A PresTolType read as "5" gives "Solution control:
        // PresTolType 5 is out of range: it must be a whole number from 0 to 3."
        const std::string head = block + ": " + field.key + " ";
        const std::string range = ": it must be " + field.range.Text() + ".";
        // Readability is tested before the range, since parsing can turn a bad text into a number
        // that happens to lie in range. The else keeps such a field from being reported twice.
        if (field.textChecked && !text.empty() && !READMOD::IsReadableNumber(text, field.range.Kind))
            problems.push_back(head + "\"" + text + "\" is not a number this field can hold" + range);
        else if (!field.range.Contains(value))
            problems.push_back(head + (text.empty() ? CommonNumbers::fileTextOfNumber(value) : text) +
                               " is out of range" + range);
    }
    return problems;
}

}  // namespace

// Adds to the table's checks those that need more than one field: values against absolute zero in
// their own units, and each lower limit against its upper one. These messages follow the table's,
// so one field can appear in both groups.
std::vector<std::string> SolutionControlProblems(const SolutionControlRecord& record) {
    std::vector<std::string> problems = problemsOf(record, fields(), "Solution control");
    // A temperature or pressure is judged in its own unit: at or below absolute zero no state of the fluid is there.
    auto absolute = [&](const char* key, float v, const std::string& units, bool temperature) {
        // Both target scales, deg. R and psia, have their zero at absolute zero, so one comparison
        // with 0 serves both. For example, -460 degrees Fahrenheit is about -0.33 deg. R and is
        // reported.
        const double kelvinOrPsia = temperature ? Units::ConvertTemperature(v, units, "deg. R")
                                                : Units::ConvertPressure(v, units, "psia");
        if (kelvinOrPsia > 0.0) return;
        problems.push_back(std::string("Solution control: ") + key + " " + CommonNumbers::textOfSingle(v) + " " +
                           TextBasics::trimmed(units) + " is at or below absolute zero.");
    };
    // The temperature matters here for method 7 when the pipes do not supply their own. Undefined
    // units leave nothing to convert from, and a value that is not finite has already been
    // reported by its table row.
    if (record.Method == 7 && !record.UsePipeIsothermal && CommonStrings::IsStringDefined(record.IsothermalTempUnits) &&
        std::isfinite(record.IsothermalTemp))
        absolute("IsothermalTemp", record.IsothermalTemp, record.IsothermalTempUnits, true);
    // A limit at the marker value is not given; one beyond a single's range is refused above.
    auto given = [](float limit) { return limit > -1e4f && std::isfinite(limit); };
    // The order is fixed: the pairing loop below picks the limits by index, 0 and 1 for
    // temperature, 2 and 3 for pressure. The units are references into the record, so the array
    // must not outlive it.
    const struct {
        const char* key;
        float value;
        const std::string& units;
        bool temperature;
    } limits[] = {{"TempLimitUpper", record.TempLimitUpper, record.TempLimitUnits, true},
                  {"TempLimitLower", record.TempLimitLower, record.TempLimitUnits, true},
                  {"PresLimitUpper", record.PresLimitUpper, record.PresLimitUnits, false},
                  {"PresLimitLower", record.PresLimitLower, record.PresLimitUnits, false}};
    // Each limit is judged by itself, so an upper limit is checked even when the lower one is not
    // given. A limit of -10000 or less counts as not given and is skipped.
    for (const auto& limit : limits)
        if (given(limit.value) && CommonStrings::IsStringDefined(limit.units))
            absolute(limit.key, limit.value, limit.units, limit.temperature);
    // Each tuple holds the index of the upper limit, the index of the lower one and the word used
    // in the message.
    for (const auto& [upper, lower, name] : {std::tuple{0, 1, "temperature"}, std::tuple{2, 3, "pressure"}}) {
        const auto &high = limits[upper], &low = limits[lower];
        // The two limits of a pair share one units field, so their numbers compare directly
        // without conversion, and testing the units of one covers both. Equal limits are refused
        // too: 50 and 50 leave no span between them.
        if (given(high.value) && given(low.value) && CommonStrings::IsStringDefined(high.units) && low.value >= high.value)
            problems.push_back(std::string("Solution control: ") + low.key + " " + CommonNumbers::textOfSingle(low.value) +
                               " is not below " + high.key + " " + CommonNumbers::textOfSingle(high.value) +
                               ": the minimum " + name + " limit must be below the maximum.");
    }
    return problems;
}

std::vector<std::string> TransientControlProblems(const TransientControlRecord& record) {
    return problemsOf(record, transientFields(), "Extended-time control");
}

namespace {

// Iterations and generations of an optimization: each solves the network once for every design variable, so a
// count beyond these would keep a run going for days on any model worth optimizing.
constexpr double kMostOptimizerIterations = 10000;
constexpr double kMostGenerations = 100000;  // the stop on unimproved generations stores this count itself
constexpr double kMostPopulation = 10000;

// Both ends are included, so a count that starts at 0 accepts 0.
SettingRange count(double low, double high) { return {Kind::Long, low, RangeEnd::Closed, high, RangeEnd::Closed}; }
SettingRange notBelowZero() { return {Kind::Double, 0.0, RangeEnd::Closed, 0.0, RangeEnd::None}; }

// Ties a range to a position in an optimizer parameter list. The number is an index into that
// list, not a row number of the table.
struct EntryRange {
    int16_t entry;
    SettingRange range;
};

// Entries without a row, such as 5, 6 and 17, are not checked, and a lookup of them gives null.
// goalSeekRanges copies part of this table, so a changed or added row can alter the goal seek
// checks as well.
const std::vector<EntryRange>& gradientRanges() {
    static const std::vector<EntryRange> table = {
        {1, count(0, kMostOptimizerIterations)},
        {2, count(0, kMostOptimizerIterations)},
        {3, count(0, kMostOptimizerIterations)},
        {4, count(0, kMostOptimizerIterations)},
        {7, notBelowZero()},
        {8, notBelowZero()},
        {9, notBelowZero()},
        {10, notBelowZero()},
        {11, notBelowZero()},
        {12, notBelowZero()},
        {13, above(Kind::Long, 0)},
        {14, whole(1, 6)},
        {15, {Kind::Double, 0, RangeEnd::Open, 1, RangeEnd::Closed}},
        {16, {Kind::Double, 0, RangeEnd::Open, 1, RangeEnd::Closed}},
        {18, whole(0, 7)},
        {19, whole(0, 3)},
        {20, whole(-1, 0)},
    };
    return table;
}

// The same entry number means a different range here than in gradientRanges: entry 3 must be above
// 0 and may reach 100000, while there it may be 0 and ends at 10000. A list must therefore be
// checked with its own table.
const std::vector<EntryRange>& geneticRanges() {
    static const std::vector<EntryRange> table = {
        {1, count(0, kMostPopulation)},
        {2, count(0, kMostPopulation)},
        {3, {Kind::Long, 0, RangeEnd::Open, kMostGenerations, RangeEnd::Closed}},
        {4, above(Kind::Long, 0)},
        {5, count(0, kMostGenerations)},
        {6, whole(1, 6)},
        {7, notBelowZero()},
        {9, notBelowZero()},
        {10, notBelowZero()},
        {11, notBelowZero()},
    };
    return table;
}

// The goal seek tab takes the iteration and convergence entries as the optimization dialog does; its scaled values
// are above 0 or -1, no scaling.
const std::vector<EntryRange>& goalSeekRanges() {
    // The lambda runs once, at the first call, to assemble the table. It takes entries 1 to 4, 7
    // to 10 and 18 to 20 from the gradient table and then adds 17, 21 and 24, which have no row
    // there. A gradient row added with a number of 18 or more would be copied too, and must not
    // repeat 21 or 24, since find stops at the first match.
    static const std::vector<EntryRange> table = [] {
        std::vector<EntryRange> t;
        for (const EntryRange& e : gradientRanges())
            if ((e.entry >= 1 && e.entry <= 4) || (e.entry >= 7 && e.entry <= 10) || e.entry >= 18) t.push_back(e);
        // -1 is taken besides the numbers above 0; 0 and -0.5 are both refused.
        const SettingRange scaled{Kind::Double, 0, RangeEnd::Open, 0, RangeEnd::None, -1.0};
        t.push_back({17, scaled});
        t.push_back({21, scaled});
        t.push_back({24, whole(0, 2)});
        return t;
    }();
    return table;
}

// The pointer leads into a table that lives as long as the program, so the caller neither frees
// nor copies it. Null means the entry has no range, which is not an error.
const SettingRange* find(const std::vector<EntryRange>& table, int16_t entry) {
    for (const EntryRange& e : table)
        if (e.entry == entry) return &e.range;
    return nullptr;
}

// Appends to the caller's problems, so that messages from several lists keep the order of the
// calls.
void checkList(const std::vector<OptimizerParameter>& list, const std::vector<EntryRange>& table, const std::string& block,
               std::vector<std::string>& problems) {
    for (const EntryRange& e : table) {
        // A list may be shorter than the table; entries it does not reach are passed over without
        // a message. The test must come before the indexing below.
        if (static_cast<size_t>(e.entry) >= list.size()) continue;
        const OptimizerParameter& p = list[static_cast<size_t>(e.entry)];
        if (e.range.Contains(p.Value)) continue;
        // An unnamed parameter is reported by its index, as in "Optimization control: entry 14
        // ...", so the message still leads to a particular value.
        const std::string name = p.Name.empty() ? "entry " + std::to_string(e.entry) : p.Name;
        problems.push_back(block + ": " + name + " " + CommonNumbers::fileTextOfNumber(p.Value) +
                           " is out of range: it must be " + e.range.Text() + ".");
    }
}

using OC = OptimizationControlRecord;

// Levels 4 and 5 alone bring the strategy, method and parameter lists under check.
bool optimizing(const OC& r) { return r.Level >= 4 && r.Level <= 5; }

// OptimizationLevel is checked for every record because the other rows depend on it.
// ObjectiveCategory already counts from level 2, while GeneralStrategy, Method and MinMaxFlag wait
// for level 4 or 5.
const std::vector<Field<OC>>& optimizationFields() {
    static const std::vector<Field<OC>> table = {
        {"OptimizationLevel", whole(0, 5), [](const OC& r) -> double { return r.Level; }},
        {"GeneralStrategy", whole(0, 1), [](const OC& r) -> double { return r.GeneralStrategy; }, optimizing},
        {"Method", whole(1, 9), [](const OC& r) -> double { return r.Method; }, optimizing},
        {"MinMaxFlag", whole(0, 1), [](const OC& r) -> double { return r.MinMaxFlag; }, optimizing},
        {"ObjectiveCategory", whole(10, 12), [](const OC& r) -> double { return r.ObjectiveCategory; },
         [](const OC& r) { return r.Level >= 2; }},
    };
    return table;
}

using OR = OutputControlRecord;

// The output tables' number formats and the cost report's; the switches are on for any value but 0.
const std::vector<Field<OR>>& outputFields() {
    // No row has a condition, so each of these is checked for every record. OutputControlRange
    // looks up the same rows, which keeps its answers in step with the check.
    static const std::vector<Field<OR>> table = {
        {"Unit Style", whole(0, 12), [](const OR& r) -> double { return r.UnitStyle; }},
        {"SubtotalNumDecimal", whole(0, 9), [](const OR& r) -> double { return r.SubtotalNumDecimal; }},
        {"ItemsNumDecimal", whole(0, 9), [](const OR& r) -> double { return r.ItemsNumDecimal; }},
        {"Digits", whole(1, 8), [](const OR& r) -> double { return r.Digits; }},
        {"Column Alignment", whole(0, 3), [](const OR& r) -> double { return r.ColumnAlignment; }},
        {"Magnitude Limit", whole(4, 11), [](const OR& r) -> double { return r.MagnitudeLimit; }},
    };
    return table;
}

}  // namespace

// The flag must match the list the entry belongs to, since both tables use the same low numbers.
// The result is null for an entry without a range, so callers must test it before use.
const SettingRange* OptimizerEntryRange(bool genetic, int16_t entry) {
    return find(genetic ? geneticRanges() : gradientRanges(), entry);
}

const SettingRange* GoalSeekEntryRange(int16_t entry) { return find(goalSeekRanges(), entry); }

// Checks the single fields first and the parameter lists after them, since the level and the
// method decide which lists count.
std::vector<std::string> OptimizationControlProblems(const OptimizationControlRecord& record) {
    const std::string block = "Optimization control";
    std::vector<std::string> problems = problemsOf(record, optimizationFields(), block);
    // Below level 4, or above 5, the lists are not in use, so their contents raise no problems.
    if (!optimizing(record)) return problems;
    checkList(record.GradientInfo, gradientRanges(), block, problems);
    // The gradient list is checked for every method, the genetic list for methods 5 to 9 in
    // addition. A method outside 1 to 9 has already been reported by its table row.
    if (record.Method >= 5 && record.Method <= 9) checkList(record.GeneticInfo, geneticRanges(), block, problems);
    return problems;
}

// Goal seek keeps its parameters in the same GradientInfo list as the optimizer but is judged by
// its own table. The optimization level is not consulted, so the list is checked even when no
// optimization is set.
std::vector<std::string> GoalSeekControlProblems(const OptimizationControlRecord& record) {
    std::vector<std::string> problems;
    checkList(record.GradientInfo, goalSeekRanges(), "Goal seek control", problems);
    return problems;
}

// Follows the same rule as SolutionControlRange: an exact key gives a lasting reference, and an
// unknown one throws.
const SettingRange& OutputControlRange(const std::string& key) {
    for (const Field<OR>& field : outputFields())
        if (key == field.key) return field.range;
    throw std::out_of_range("no range for the output control key " + key);
}

std::vector<std::string> OutputControlProblems(const OutputControlRecord& record) {
    return problemsOf(record, outputFields(), "Output control");
}
