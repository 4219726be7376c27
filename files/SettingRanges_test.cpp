// The ranges of the solution control's fields, as a model file's settings block is read against them.
#include "files/SettingRanges.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/PreferenceValues.h"
#include "files/ScenarioKeyLines.h"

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
