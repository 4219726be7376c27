// The ranges of the solution control's fields, as a model file's settings block is read against them.
#include "files/SettingRanges.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/PreferenceValues.h"
#include "files/ScenarioKeyLines.h"
#include "foundation/NumberText.h"

namespace {

using ::testing::AnyOf;
using ::testing::HasSubstr;
using ::testing::Not;

SolutionControlRecord defaults() {
    SolutionControlRecord record;
    COMPDATA::SetSolutionControlDefaults(record);
    return record;
}

// The record a settings block with these lines gives over the defaults.
SolutionControlRecord readWith(const std::vector<std::pair<std::string, std::string>>& lines) {
    ScenarioKeyLines section;
    for (const auto& [key, value] : lines) section.add(key, value);
    SolutionControlRecord record = defaults();
    std::string error;
    KeyLineReader loaded(section);
    IOFILES::ReadSolutionPreferenceValues(record, error);
    EXPECT_EQ(error, "");
    return record;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(SettingRanges, TheDefaultsAreInRange) { EXPECT_TRUE(SolutionControlProblems(defaults()).empty()); }

// Every numeric key of the block with -1, 0, 1e308 and -1e308 over the defaults (method 5, relative tolerances,
// segments counted): each value its field cannot take is refused with the key and the value as written; the method
// and a segment count below one keep their reader's fallbacks (5, 2), and a flag is true or false whatever it holds.
// A tolerance test made absolute (0) brings the absolute tolerance of the defaults, 0, into force: that is refused.
TEST(SettingRanges, EachFieldRefusesTheValuesItCannotTake) {
    const std::vector<std::string> values = {"-1", "0", "1e308", "-1e308"};
    const struct {
        const char* key;
        const char* refused;  // one letter per value: R refused, A accepted, O another field refused
    } cases[] = {
        {"PresTolType", "RORR"},       {"PresAbsTolType", "AARR"},    {"PresRelTol", "RRRR"},
        {"EnthTolType", "RORR"},       {"EnthRelTol", "RRRR"},        {"FlowTolType", "RORR"},
        {"FlowAbsTolType", "AARR"},    {"FlowRelTol", "RRRR"},        {"ConsTolType", "RORR"},
        {"ConsRelTol", "RRRR"},        {"Method", "AAAA"},            {"Segments", "AARR"},
        {"Mach Size", "RRRR"},         {"IsothermalTemp", "AARR"},    {"RelaxationType", "RARR"},
        {"FlowRelaxation", "RRRR"},    {"PresRelaxation", "RRRR"},    {"ResistRelaxation", "RRRR"},
        {"FlowBalance", "AAAA"},       {"EnergyBalance", "AAAA"},     {"ConcentrationBalance", "AAAA"},
        {"Maximum Iterations", "RRRR"}, {"Maximum Local Iterations", "RRRR"},
        {"MaxLocalIterationRetries", "RARR"}, {"NumInternalSectionsSimplied", "RRRR"},
        {"Local Iteration Tolerance", "RRRR"}, {"Keep Iteration History", "RARR"}, {"Matrix Method", "RARR"},
        {"GS Relax", "AARR"},          {"AutoDetect", "RARR"},        {"AutoRelax", "AARR"},
        {"SolverNonProgress", "RRRR"},
    };
    for (const auto& c : cases) {
        for (size_t v = 0; v < values.size(); ++v) {
            SCOPED_TRACE(std::string(c.key) + "= " + values[v]);
            const std::vector<std::string> problems = SolutionControlProblems(readWith({{c.key, values[v]}}));
            const std::string named = std::string("Solution control: ") + c.key + " ";
            if (c.refused[v] == 'A') {
                EXPECT_TRUE(problems.empty()) << joined(problems);
            } else if (c.refused[v] == 'O') {
                EXPECT_FALSE(problems.empty());
                EXPECT_THAT(joined(problems), Not(HasSubstr(named)));
            } else {
                ASSERT_FALSE(problems.empty());
                EXPECT_THAT(problems[0], HasSubstr(named));
                EXPECT_THAT(problems[0], AnyOf(HasSubstr(" " + values[v] + " "), HasSubstr("\"" + values[v] + "\"")));
                EXPECT_THAT(problems[0], HasSubstr(": it must be "));
            }
        }
    }
}

// The message names the range; a text that is no number the field can hold is told from one out of range.
TEST(SettingRanges, TheMessageNamesTheFieldTheValueAsWrittenAndTheRange) {
    const struct {
        std::vector<std::pair<std::string, std::string>> lines;
        std::string said;
    } cases[] = {
        {{{"EnthRelTol", "-1"}},
         "Solution control: EnthRelTol -1 is out of range: it must be a number greater than 0 and at most 3.40282e+38."},
        {{{"Maximum Iterations", "1e308"}},
         "Solution control: Maximum Iterations \"1e308\" is not a number this field can hold: it must be a whole "
         "number greater than 0 and at most 2147483647."},
        {{{"Maximum Iterations", "twenty"}},
         "Solution control: Maximum Iterations \"twenty\" is not a number this field can hold: it must be a whole "
         "number greater than 0 and at most 2147483647."},
        {{{"FlowRelaxation", "1.5"}},
         "Solution control: FlowRelaxation 1.5 is out of range: it must be a number greater than 0 and at most 1."},
        {{{"PresTolType", "4"}}, "Solution control: PresTolType 4 is out of range: it must be a whole number from 0 to 3."},
        {{{"AutoDetect", "5"}},
         "Solution control: AutoDetect 5 is out of range: it must be 0, or a whole number greater than 10 and at most "
         "2147483647."},
        {{{"Segment Units", "feet"}, {"Segments", "-3"}},
         "Solution control: Segments -3 is out of range: it must be a number greater than 0 and at most 3.40282e+38."},
        {{{"Segments", "100000"}},
         "Solution control: Segments 100000 is out of range: it must be a number from 1 to 32767."},
        {{{"PresTolType", "0"}, {"PresAbsTol", "-2,psia"}},
         "Solution control: PresAbsTol -2 is out of range: it must be a number greater than 0 and at most 3.40282e+38."},
        {{{"TempLimitUpper", "1e308,deg. F"}},
         "Solution control: TempLimitUpper \"1e308\" is not a number this field can hold: it must be a number from "
         "-3.40282e+38 to 3.40282e+38."},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> problems = SolutionControlProblems(readWith(c.lines));
        EXPECT_EQ(joined(problems), c.said + "\n");
    }
}

// A field the record's choices leave unused is not checked: an absolute tolerance under a relative test (the files
// hold 0 there), a relative one under an absolute test, the increments of a method that does not march.
TEST(SettingRanges, AFieldNotInForceIsNotChecked) {
    EXPECT_TRUE(SolutionControlProblems(readWith({{"PresAbsTol", "-1,psia"}})).empty());
    EXPECT_TRUE(SolutionControlProblems(readWith({{"FlowTolType", "0"}, {"FlowAbsTol", "0.1,lbm/sec"}, {"FlowRelTol", "0"}}))
                    .empty());
    EXPECT_TRUE(SolutionControlProblems(readWith({{"Method", "6"}, {"Mach Size", "5"}, {"Segments", "-4"}})).empty());
    EXPECT_EQ(SolutionControlProblems(readWith({{"Method", "2"}, {"Mach Size", "5"}})).size(), 1u);
}

// A value the record holds since it was read (the dialog's, the defaults') is judged as it stands, not by the text
// it replaced; a record made without any text is named by its value.
TEST(SettingRanges, AValueChangedSinceItWasReadIsJudgedAsItStands) {
    SolutionControlRecord record = readWith({{"Maximum Iterations", "1e308"}});
    record.MaximumIterations = 500;
    EXPECT_TRUE(SolutionControlProblems(record).empty());
    SolutionControlRecord made = defaults();
    made.MaximumLocalIterations = -5;
    EXPECT_EQ(joined(SolutionControlProblems(made)),
              "Solution control: Maximum Local Iterations -5 is out of range: it must be a whole number greater than 0 "
              "and at most 2147483647.\n");
}

// Two records that hold the same settings are one setting whatever texts they were read from.
TEST(SettingRanges, TheTextsReadAreNoPartOfTheSettings) {
    EXPECT_EQ(readWith({{"PresRelTol", "1e-4"}}), readWith({{"PresRelTol", "0.0001"}}));
    EXPECT_EQ(readWith({{"PresRelTol", "1e-4"}}), defaults());
}

// The extended-time control is read from the settings file's spelling of its keys and checked by its own table.
TEST(SettingRanges, TheExtendedTimeControlIsCheckedByItsOwnRanges) {
    const struct {
        std::vector<std::pair<std::string, std::string>> lines;
        std::string said;  // empty: accepted
    } cases[] = {
        {{}, ""},
        {{{"Time Step", "-1e308"}},
         "Extended-time control: TimeStep \"-1e308\" is not a number this field can hold: it must be a number from "
         "-3.40282e+38 to 3.40282e+38."},
        {{{"Stop Time", "1e308"}},
         "Extended-time control: StopTime \"1e308\" is not a number this field can hold: it must be a number from "
         "-3.40282e+38 to 3.40282e+38."},
        {{{"Frequency", "0"}}, ""},
        {{{"Frequency", "-2"}},
         "Extended-time control: Frequency -2 is out of range: it must be 0, or a whole number from 1 to 2147483647."},
        {{{"DifferenceMethod", "0"}, {"MaxIterations", "0"}}, ""},  // no tank passes: their limit is unused
        {{{"DifferenceMethod", "1"}, {"MaxIterations", "0"}},
         "Extended-time control: MaxIterations 0 is out of range: it must be a whole number greater than 0 and at most "
         "2147483647."},
    };
    for (const auto& c : cases) {
        ScenarioKeyLines section;
        for (const auto& [key, value] : c.lines) section.add(key, value);
        TransientControlRecord record;
        COMPDATA::SetTimeControlDefaults(record);
        std::string error;
        KeyLineReader loaded(section);
        IOFILES::ReadTransientControlPreferenceValues(record, error);
        EXPECT_EQ(joined(TransientControlProblems(record)), c.said.empty() ? "" : c.said + "\n");
    }
}

}  // namespace

namespace {

OptimizationControlRecord optimizationDefaults(bool goalSeek) {
    OptimizationControlRecord record;
    ScenarioRecordDefaults::SetOptimizationDefaults(record, goalSeek);
    return record;
}

// The optimizer's lists are checked for an optimization by the ranges its dialogs give each entry, the counts bounded
// by what a run can afford; the genetic list only for a genetic method, nothing of the lists without an optimization.
TEST(SettingRanges, TheOptimizationControlIsCheckedByTheRangesOfItsEntries) {
    const struct {
        int16_t level, method;
        bool genetic;
        int16_t entry;
        double value;
        std::string said;  // empty: accepted
    } cases[] = {
        {4, 1, false, 1, 100, ""},
        {4, 1, false, 1, 1e6,
         "Optimization control: Maximum Iterations 1000000 is out of range: it must be a whole number from 0 to 10000."},
        {4, 1, false, 1, -1,
         "Optimization control: Maximum Iterations -1 is out of range: it must be a whole number from 0 to 10000."},
        {0, 1, false, 1, 1e6, ""},  // no optimization: the lists steer nothing
        {2, 1, false, 1, 1e6, ""},
        {5, 1, false, 3, 1e308,
         "Optimization control: Maximum Sub-Problem Iterations 1E+308 is out of range: it must be a whole number from 0 "
         "to 10000."},
        {4, 1, false, 15, 1.5,
         "Optimization control: Additional Constraint Scale Factor 1.5 is out of range: it must be a number greater than "
         "0 and at most 1."},
        {4, 1, false, 15, 1, ""},
        {4, 1, false, 7, -0.1,
         "Optimization control: Absolute Objective Convergence -0.1 is out of range: it must be a number from 0 to "
         "1.79769e+308."},
        {4, 1, false, 5, -1e30, ""},  // the active constraint tolerance is taken as it is
        {4, 1, false, 22, -1, ""},   // a move limit switched off
        {4, 1, false, 14, 7,
         "Optimization control: Discretes Around Penalty Method Continuous 7 is out of range: it must be a whole number "
         "from 1 to 6."},
        {5, 5, true, 3, 100000, ""},  // the count the stop on unimproved generations stores
        {5, 5, true, 3, 0,
         "Optimization control: Number of Generations 0 is out of range: it must be a whole number greater than 0 and at "
         "most 100000."},
        {5, 5, true, 2, 1e9,
         "Optimization control: Initial Population Size 1000000000 is out of range: it must be a whole number from 0 to "
         "10000."},
        {4, 1, true, 3, 0, ""},  // a gradient method leaves the genetic list alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " entry " + std::to_string(c.entry));
        OptimizationControlRecord record = optimizationDefaults(false);
        record.Level = c.level, record.Method = c.method;
        (c.genetic ? record.GeneticInfo : record.GradientInfo)[static_cast<size_t>(c.entry)].Value = c.value;
        EXPECT_EQ(joined(OptimizationControlProblems(record)), c.said.empty() ? "" : c.said + "\n");
    }
}

// The level, method and objective are named as the file wrote them; a level no run knows is refused on its own.
TEST(SettingRanges, TheOptimizationFieldsAreNamedAsWritten) {
    OptimizationControlRecord record = optimizationDefaults(false);
    EXPECT_TRUE(OptimizationControlProblems(record).empty());
    record.Level = 4;
    record.ReadTexts.Texts["Method"] = "1e308";
    record.Method = CommonNumbers::ParseInteger("1e308");
    EXPECT_EQ(joined(OptimizationControlProblems(record)),
              "Optimization control: Method \"1e308\" is not a number this field can hold: it must be a whole number from "
              "1 to 9.\n");
    record = optimizationDefaults(false);
    record.Level = 7;
    EXPECT_EQ(joined(OptimizationControlProblems(record)),
              "Optimization control: OptimizationLevel 7 is out of range: it must be a whole number from 0 to 5.\n");
    EXPECT_EQ(OptimizerEntryRange(false, 17), nullptr);  // the scaled objective is taken as it is
    ASSERT_NE(OptimizerEntryRange(false, 1), nullptr);
    EXPECT_FALSE(OptimizerEntryRange(false, 1)->Contains(10001));
}

// The goal seek tab's own ranges: its scaled values are above 0 or -1 (no scaling), its weighting one of three.
TEST(SettingRanges, TheGoalSeekControlTakesMinusOneForNoScaling) {
    EXPECT_TRUE(GoalSeekControlProblems(optimizationDefaults(true)).empty());
    const struct {
        int16_t entry;
        double value;
        std::string said;
    } cases[] = {
        {17, -1, ""},
        {17, 5, ""},
        {17, 0,
         "Goal seek control: Desired Objective Scaled Value 0 is out of range: it must be -1, or a number greater than 0 "
         "and at most 1.79769e+308."},
        {21, -2,
         "Goal seek control: Desired Design Variable Scaled Values -2 is out of range: it must be -1, or a number greater "
         "than 0 and at most 1.79769e+308."},
        {24, 3, "Goal seek control: Weighting Factors for Goals 3 is out of range: it must be a whole number from 0 to 2."},
        {1, 20000,
         "Goal seek control: Maximum Iterations 20000 is out of range: it must be a whole number from 0 to 10000."},
        {15, 5, ""},  // not on the goal seek tab: the goal seek run leaves it at its default
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        OptimizationControlRecord record = optimizationDefaults(true);
        record.GradientInfo[static_cast<size_t>(c.entry)].Value = c.value;
        EXPECT_EQ(joined(GoalSeekControlProblems(record)), c.said.empty() ? "" : c.said + "\n");
    }
}

// The output tables' digits and magnitude limit and the cost report's decimals are held to the lists their dialog
// offers; a text that is no number is told from a number out of range.
TEST(SettingRanges, TheOutputControlIsHeldToTheListsItsDialogOffers) {
    EXPECT_TRUE(OutputControlProblems(OutputControlRecord{}).empty());
    const struct {
        const char* key;
        const char* text;
        int16_t OutputControlRecord::*field;
        std::string said;
    } cases[] = {
        {"Digits", "8", &OutputControlRecord::Digits, ""},
        {"Digits", "0", &OutputControlRecord::Digits,
         "Output control: Digits 0 is out of range: it must be a whole number from 1 to 8."},
        {"Digits", "1e308", &OutputControlRecord::Digits,
         "Output control: Digits \"1e308\" is not a number this field can hold: it must be a whole number from 1 to 8."},
        {"Magnitude Limit", "3", &OutputControlRecord::MagnitudeLimit,
         "Output control: Magnitude Limit 3 is out of range: it must be a whole number from 4 to 11."},
        {"Column Alignment", "-1", &OutputControlRecord::ColumnAlignment,
         "Output control: Column Alignment -1 is out of range: it must be a whole number from 0 to 3."},
        {"ItemsNumDecimal", "10", &OutputControlRecord::ItemsNumDecimal,
         "Output control: ItemsNumDecimal 10 is out of range: it must be a whole number from 0 to 9."},
        {"Unit Style", "12", &OutputControlRecord::UnitStyle, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "= " + c.text);
        OutputControlRecord record;
        record.ReadTexts.Texts[c.key] = c.text;
        record.*(c.field) = CommonNumbers::ParseInteger(c.text);
        EXPECT_EQ(joined(OutputControlProblems(record)), c.said.empty() ? "" : c.said + "\n");
    }
}

// A temperature or pressure at or below absolute zero is refused in the unit it was written in; a limit at the marker
// is not given, and a minimum limit must be below its maximum.
TEST(SettingRanges, TemperaturesAndPressuresAtOrBelowAbsoluteZeroAreRefused) {
    const struct {
        std::vector<std::pair<std::string, std::string>> lines;
        std::string said;
    } cases[] = {
        {{{"Method", "7"}, {"IsothermalTemp", "-400"}, {"IsothermalTempUnits", "deg. F"}}, ""},  // 59.67 deg. R
        {{{"Method", "7"}, {"IsothermalTemp", "-459.67"}, {"IsothermalTempUnits", "deg. F"}},
         "Solution control: IsothermalTemp -459.67 deg. F is at or below absolute zero."},
        {{{"Method", "7"}, {"IsothermalTemp", "-300"}, {"IsothermalTempUnits", "deg. C"}},
         "Solution control: IsothermalTemp -300 deg. C is at or below absolute zero."},
        {{{"Method", "5"}, {"IsothermalTemp", "-300"}, {"IsothermalTempUnits", "deg. C"}}, ""},  // not isothermal
        {{{"TempLimitLower", "-500,deg. F"}}, "Solution control: TempLimitLower -500 deg. F is at or below absolute zero."},
        {{{"TempLimitLower", "-10000,deg. F"}}, ""},  // the marker: no limit
        {{{"PresLimitLower", "0,psia"}}, "Solution control: PresLimitLower 0 psia is at or below absolute zero."},
        {{{"PresLimitUpper", "500,psia"}, {"PresLimitLower", "10,psia"}}, ""},
        {{{"TempLimitUpper", "100,deg. F"}, {"TempLimitLower", "200,deg. F"}},
         "Solution control: TempLimitLower 200 is not below TempLimitUpper 100: the minimum temperature limit must be "
         "below the maximum."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.front().first + "= " + c.lines.front().second);
        EXPECT_EQ(joined(SolutionControlProblems(readWith(c.lines))), c.said.empty() ? "" : c.said + "\n");
    }
}

}  // namespace
