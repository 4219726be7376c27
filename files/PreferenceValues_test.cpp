// The control preference key readers and writers on loaded sections.
#include "files/PreferenceValues.h"

#include <gtest/gtest.h>

#include "files/Model.h"

#include <memory>

#include "files/OutputControl.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "platform/Locale.h"
#include "platform/Prompt.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "files/FilesState.h"

namespace preference_values_test {

// Checks that text keys become control records, and that written records become the same keys
// again. A test puts key and value pairs into a section, loads it with a KeyLineReader, calls the
// reader under test on a record filled with defaults, and compares fields and error text. The
// loaded section is state that the readers share, so the KeyLineReader has to be built before the
// read. The output control and visual report tests also change the parameter catalogues of the
// open model, which a fixture saves and puts back. Preferred units and other model data outside
// that fixture are restored by the tests that change them.
ScenarioKeyLines sectionOf(std::initializer_list<std::pair<const char*, const char*>> lines) {
    ScenarioKeyLines section;
    for (const auto& [key, value] : lines) section.add(key, value);
    return section;
}

// Loads "key= value" lines as the settings file writer wrote them.
ScenarioKeyLines sectionOfLines(const std::vector<std::string>& lines) {
    // Splits at the first "=", so both "key= value" and the goal seek writer's "key=value" come
    // apart. The blank after "=" stays at the front of the value. A line needs its "=": without
    // one, find gives npos, npos + 1 wraps to 0, and the whole line becomes key and value alike.
    ScenarioKeyLines section;
    for (const std::string& line : lines) {
        const size_t equals = line.find('=');
        section.add(line.substr(0, equals), line.substr(equals + 1));
    }
    return section;
}

// A fresh record with the built-in values. Since an absent key leaves its field alone, comparing
// with another such record shows which keys a reader did not reach.
SolutionControlRecord solutionDefaults() {
    SolutionControlRecord record;
    COMPDATA::SetSolutionControlDefaults(record);
    return record;
}

// Values that do not end up in the record are passed over quietly: the error text stays empty in
// each case, unlike the missing unit in the next test.
TEST(SolutionPreferenceValues, MethodSegmentsAndToleranceRules) {
    struct Case {
        ScenarioKeyLines section;
        int16_t method;
        float segments;
        bool lumpedStart;
    };
    // The segment cases have no Method key and show the default, 5; methods 8 and 1 end there too.
    // The lumped start survives with method 4 but is dropped with 6 and 7, whether it is written
    // "True" or "-1". Half a segment counts only with a length unit: 0.5 with "feet" stays 0.5,
    // while 0.5 with "none" ends at 2, the value the cases without a Segments key show.
    const Case cases[] = {
        {sectionOf({{"Method", "8"}}), 5, 2.0f, false},
        {sectionOf({{"Method", "1"}}), 5, 2.0f, false},
        {sectionOf({{"Method", "4"}, {"UseLumpedMethodToInitialize", "True"}}), 4, 2.0f, true},
        {sectionOf({{"Method", "6"}, {"UseLumpedMethodToInitialize", "True"}}), 6, 2.0f, false},
        {sectionOf({{"Method", "7"}, {"UseLumpedMethodToInitialize", "-1"}}), 7, 2.0f, false},
        {sectionOf({{"Segment Units", "none"}, {"Segments", "0.5"}}), 5, 2.0f, false},
        {sectionOf({{"Segment Units", "feet"}, {"Segments", "0.5"}}), 5, 0.5f, false},
    };
    for (const Case& c : cases) {
        SolutionControlRecord record = solutionDefaults();
        std::string error;
        KeyLineReader loaded(c.section);
        IOFILES::ReadSolutionPreferenceValues(record, error);
        EXPECT_EQ(record.Method, c.method);
        EXPECT_EQ(record.Segments, c.segments);
        EXPECT_EQ(record.UseLumpedMethodToInitialize, c.lumpedStart);
        EXPECT_EQ(error, "");
    }
}

// Two tolerances without a unit are treated differently. "3" for ConsAbsTol is completed with
// "Percent" and reading goes on to ConsRelTol; "3" for PresAbsTol ends the reading with an error
// text.
TEST(SolutionPreferenceValues, BareConcentrationToleranceIsAPercentageButBarePressureToleranceStops) {
    SolutionControlRecord record = solutionDefaults();
    std::string error;
    KeyLineReader consFirst(sectionOf({{"ConsAbsTol", "3"}, {"ConsRelTol", "0.5"}}));
    IOFILES::ReadSolutionPreferenceValues(record, error);
    EXPECT_EQ(record.ConsAbsTolUnits, "Percent");
    EXPECT_EQ(record.ConsRelTol, 0.5f);
    EXPECT_EQ(error, "");

    record = solutionDefaults();
    // Built while the first KeyLineReader is still in scope; the results below come from this
    // later section.
    KeyLineReader presFirst(sectionOf({{"PresAbsTol", "3"}, {"PresRelTol", "0.5"}, {"Method", "3"}}));
    IOFILES::ReadSolutionPreferenceValues(record, error);
    EXPECT_EQ(error, "Can't determine value and units for Absolute Pressure Tolerance");
    // PresRelTol and Method both have valid keys in the section, so their unchanged defaults prove
    // that the reader returned at PresAbsTol instead of noting the error and carrying on.
    EXPECT_EQ(record.PresRelTol, solutionDefaults().PresRelTol);
    EXPECT_EQ(record.Method, solutionDefaults().Method);
}

TEST(SolutionPreferenceValues, WrittenUnderACommaLocaleReadsBackEqual) {
    // Stays in force to the end of the test, so both writing and reading run with a decimal comma.
    // The comma also separates value and unit: a writer that followed the locale would give
    // "0,25,psia", which no longer splits into 0.25 and psia.
    platform::ScopedLocale comma({',', '.'});
    SolutionControlRecord record = solutionDefaults();
    // The fractions used here (0.25, 0.125, 7.5, 500.5, -20.25, 1.5) are exact in binary, so the
    // whole record can be compared with == after the trip through text.
    record.PresAbsTol = 0.25f, record.PresAbsTolUnits = "psia";
    record.FlowRelTol = 0.125f, record.Method = 3, record.Exhaustive = false, record.FlowBalance = false;
    record.ConcentrationBalance = false, record.Segments = 7.5f, record.SegmentUnits = "feet";
    record.TempLimitUpper = 500.5f, record.TempLimitLower = -20.25f, record.TempLimitUnits = "deg. F";
    record.MaximumIterations = 12345, record.AutoRelax = true, record.GSRelax = 1.5f, record.LocalIterationTolerance = 7;
    record.NumInternalSectionsSimplied = 4, record.UsePipeIsothermal = true;
    const std::vector<std::string> lines = IOFILES::WriteSolutionPreferenceValues(record);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "PresAbsTol= 0.25,psia"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "FlowBalance= False"), lines.end());
    // The order of the lines matters here too: the internal sections key has to follow the local
    // iteration tolerance directly. The ASSERT ends the test before an end iterator could be
    // dereferenced.
    const auto tolerance = std::find(lines.begin(), lines.end(), "Local Iteration Tolerance= 7");
    ASSERT_NE(tolerance, lines.end());
    EXPECT_EQ(*(tolerance + 1), "NumInternalSectionsSimplied= 4");

    // Starts from defaults, not from a copy of the written record, so a changed field whose key is
    // not written or not read makes the final comparison fail.
    SolutionControlRecord read = solutionDefaults();
    std::string error;
    KeyLineReader loaded(sectionOfLines(lines));
    IOFILES::ReadSolutionPreferenceValues(read, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(read, record);
}

// TimeUnits covers start and stop, TimeStepUnits only the step: 1 h gives 3600 s, 3 h gives 10800
// s and 2 min gives 120 s. The section lists the times ahead of their units, so a time cannot be
// converted at the moment its own key is met.
TEST(TransientControlPreferenceValues, TimesInSecondsFollowTheirUnits) {
    TransientControlRecord record;
    COMPDATA::SetTimeControlDefaults(record);
    std::string error;
    KeyLineReader loaded(sectionOf({{"Start Time", "1"}, {"Stop Time", "3"}, {"Time Step", "2"},
                                    {"TimeUnits", "hours"}, {"TimeStepUnits", "minutes"}, {"Relaxation", "0.5"}}));
    IOFILES::ReadTransientControlPreferenceValues(record, error);
    EXPECT_EQ(record.TimeStepSeconds, 120.0f);
    EXPECT_EQ(record.StartTimeSeconds, 3600.0f);
    EXPECT_EQ(record.StopTimeSeconds, 10800.0f);
    EXPECT_EQ(record.Relaxation, 0.5f);
}

// A stop time and a time step without a number of steps run to the stop time; a count that is given stands, and a
// control without a stop time after its start, or without a step, keeps the start time alone.
TEST(TransientControlPreferenceValues, AStopTimeWithoutAStepCountGivesTheStepsToIt) {
    struct Case {
        const char* label;
        std::vector<std::pair<std::string, std::string>> keys;
        int32_t steps;
    };
    // The count is (stop - start) / step, rounded down: 10 / 3 = 3.33 gives 3. The division needs
    // a small allowance, since in double precision 0.3 / 0.1 is 2.9999999999999996 and plain
    // truncation would lose a step. The times are compared in seconds: from 1 h to 2 h is 3600 s,
    // and 3600 / 900 gives 4. A result of -1 means that no count was given and none could be
    // worked out.
    const Case cases[] = {
        {"10 s in steps of 2 s", {{"Stop Time", "10"}, {"Time Step", "2"}}, 5},
        {"the last step not past the stop time", {{"Stop Time", "10"}, {"Time Step", "3"}}, 3},
        {"a ratio a rounding error short", {{"Stop Time", "0.3"}, {"Time Step", "0.1"}}, 3},
        {"from a start time, in minutes", {{"Start Time", "1"}, {"Stop Time", "2"}, {"Time Step", "15"},
                                           {"TimeUnits", "hours"}, {"TimeStepUnits", "minutes"}}, 4},
        {"a count given stands", {{"Stop Time", "10"}, {"Time Step", "2"}, {"TotalSteps", "3"}}, 3},
        {"no stop time", {{"Time Step", "2"}}, -1},
        {"a stop time before the start", {{"Start Time", "5"}, {"Stop Time", "4"}, {"Time Step", "1"}}, -1},
        {"no time step", {{"Stop Time", "10"}, {"Time Step", "0"}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TransientControlRecord record;
        COMPDATA::SetTimeControlDefaults(record);
        // Makes the cases without unit keys count in seconds, whatever unit the defaults set; the
        // case with hours and minutes replaces both through its keys.
        record.TimeUnits = record.TimeStepUnits = "seconds";
        std::string error;
        ScenarioKeyLines section;
        // sectionOf takes an initializer list only, so the keys held in a vector are added one by
        // one.
        for (const auto& [key, value] : c.keys) section.add(key, value);
        KeyLineReader loaded(section);
        IOFILES::ReadTransientControlPreferenceValues(record, error);
        EXPECT_EQ(record.TotalSteps, c.steps);
    }
}

// A time unit stored with no text is no unit: the record's own unit stands (the parent's, or the preferred time
// unit when it has none), and nothing is said; a unit the program does not know is still warned about.
TEST(TransientControlPreferenceValues, ABlankTimeUnitKeepsTheUnitTheRecordHeld) {
    ParameterUnitPreferences& preferences = Units::ActiveParameterPreferences();
    // The preferences are shared by the whole program, so the old unit is kept for the end of the
    // test. "minutes" makes the fallback recognisable: a step of 2 becomes 120 s, against 7200 s
    // in hours and 2 s in seconds.
    const std::string savedTimeUnit = preferences.PreferredUnits[Units::TimeUnits];
    preferences.PreferredUnits[Units::TimeUnits] = "minutes";
    struct Case {
        const char* label;
        std::string heldUnit;  // the record's unit before the keys are read
        const char* storedUnit;
        float stepSeconds;     // Time Step 2 in the unit that stands
        size_t warnings;       // one per key that holds an unknown unit
    };
    // A blank over "hours" keeps hours, 2 x 3600 = 7200 s. An unknown unit does not fall back to
    // the held one: the 2 is taken as 2 s. It warns twice because TimeUnits and TimeStepUnits both
    // hold it.
    const Case cases[] = {
        {"blank over hours", "hours", "", 7200.0f, 0},
        {"blanks over hours", "hours", "   ", 7200.0f, 0},
        {"blank over nothing", "", "", 120.0f, 0},
        {"a stored unit", "hours", "seconds", 2.0f, 0},
        {"an unknown unit, once for each key", "hours", "fortnights", 2.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Collects the messages that the reader raises, so that the warnings can be counted. Each
        // case gets a new one, which keeps its count apart from the earlier cases.
        auto answers = std::make_shared<platform::ScriptedAnswerer>();
        platform::ScopedAnswerer answerGuard{answers};
        TransientControlRecord record;
        COMPDATA::SetTimeControlDefaults(record);
        record.TimeUnits = record.TimeStepUnits = c.heldUnit;
        std::string error;
        KeyLineReader loaded(sectionOf({{"Time Step", "2"}, {"TimeUnits", c.storedUnit}, {"TimeStepUnits", c.storedUnit}}));
        IOFILES::ReadTransientControlPreferenceValues(record, error);
        EXPECT_EQ(record.TimeStepSeconds, c.stepSeconds);
        EXPECT_EQ(answers->messages.size(), c.warnings);
        if (c.warnings == 0) {
            EXPECT_FALSE(TextBasics::trimmed(record.TimeStepUnits).empty());
        }
    }
    // Reached even after a failed check, because EXPECT macros let the test run on; an ASSERT
    // above would return before the unit is put back.
    preferences.PreferredUnits[Units::TimeUnits] = savedTimeUnit;
}

OptimizationControlRecord goalSeekDefaults() {
    OptimizationControlRecord record;
    ScenarioRecordDefaults::SetOptimizationDefaults(record, true);
    return record;
}

// The section holds 25 keys for a record of 24 parameters. The surplus "VQK Data25" must neither
// be stored nor lengthen the list. The parameters count from 1, so GradientInfo[24] is the last
// one.
TEST(GoalSeekPreferenceValues, ReadsOneKeyPerParameterAndNoMore) {
    OptimizationControlRecord record = goalSeekDefaults();
    ASSERT_EQ(record.NumGradientInfo(), 24);
    ScenarioKeyLines section;
    for (int i = 1; i <= 25; ++i) section.add("VQK Data" + std::to_string(i), std::to_string(i) + ".5");
    std::string error;
    KeyLineReader loaded(section);
    IOFILES::ReadGoalSeekPreferenceValues(record, error);
    EXPECT_EQ(record.GradientInfo[1].Value, 1.5);
    EXPECT_EQ(record.GradientInfo[24].Value, 24.5);
    EXPECT_EQ(record.NumGradientInfo(), 24);
}

TEST(GoalSeekPreferenceValues, ATextValueEndsTheListAndAWrittenRecordReadsBack) {
    OptimizationControlRecord record = goalSeekDefaults();
    // Taken before the read: "abc" under the second key ends the list, so the valid 9 under the
    // third must leave this value standing, while the 7 read before it is kept.
    const double third = record.GradientInfo[3].Value;
    std::string error;
    KeyLineReader damaged(sectionOf({{"VQK Data1", "7"}, {"VQK Data2", "abc"}, {"VQK Data3", "9"}}));
    IOFILES::ReadGoalSeekPreferenceValues(record, error);
    EXPECT_EQ(record.GradientInfo[1].Value, 7.0);
    EXPECT_EQ(record.GradientInfo[3].Value, third);

    platform::ScopedLocale comma({',', '.'});
    OptimizationControlRecord changed = goalSeekDefaults();
    for (int i = 1; i <= 24; ++i) changed.GradientInfo[static_cast<size_t>(i)].Value = i * 0.25;
    const std::vector<std::string> lines = IOFILES::WriteGoalSeekPreferenceValues(changed);
    // The lines count from 0 and the parameters from 1, so lines[1] belongs to parameter 2, with 2
    // x 0.25 = 0.5 and a decimal point despite the comma locale.
    EXPECT_EQ(lines[1], "VQK Data2=0.5");
    OptimizationControlRecord read = goalSeekDefaults();
    KeyLineReader loaded(sectionOfLines(lines));
    IOFILES::ReadGoalSeekPreferenceValues(read, error);
    EXPECT_EQ(read, changed);
}

// Keeps the parameter catalogues the readers change.
class OutputSection : public ::testing::Test {
protected:
    // The copies are made before the places are reset, so TearDown brings back what earlier tests
    // left. In DisplayOrder, 0 means offered but not in a table, -1 never offered, and a positive
    // number the place in the table.
    void SetUp() override {
        pipes_ = model.Files().PipeOutputParams.Params;
        valves_ = model.Files().ValveOutputParams.Params;
        jcts_ = model.Files().JctOutputParams.Params;
        // Other tests leave parameters hidden or never offered; these start with every one offered.
        for (OutputParamCatalogue* catalogue : {&model.Files().PipeOutputParams, &model.Files().ValveOutputParams, &model.Files().JctOutputParams})
            for (int16_t id = 1; id <= catalogue->size(); ++id) catalogue->param(id)->DisplayOrder = 0;
    }
    // Puts back whole parameters, so changed units and built-in places are undone together with
    // the display order. Only the pipe, valve and junction catalogues are covered; a test that
    // changes another one has to save it itself.
    void TearDown() override {
        model.Files().PipeOutputParams.Params = pipes_;
        model.Files().ValveOutputParams.Params = valves_;
        model.Files().JctOutputParams.Params = jcts_;
    }

    // The model in use, which the code under test reads.
    const Model model = OpenModel();

private:
    std::vector<COutputParam> pipes_, valves_, jcts_;
};

// An order list works on two sides: the record's table takes the ids in order, and the model's
// catalogue takes each parameter's place and unit. Units pair with ids by position, so in "3,1"
// parameter 3 gets psia and parameter 1 gets lbm/sec.
TEST_F(OutputSection, OrderListsPlaceTheirParametersAndStopAtAnEmptyField) {
    OutputControlRecord record;
    std::string error;
    KeyLineReader loaded(sectionOf({{"Pipe Data Order", "3,1"},
                                    {"Pipe Data Units", "psia,lbm/sec"},
                                    {"Junction Data Order", "5,,7"},
                                    {"Valve Summary Order", "2,999,-1,2"}}));
    IOFILES::ReadOutputControlSection(model.Files(), IOFILES::OutputDefaultsFlag::BuiltInOrder, record, error);
    EXPECT_EQ(record.PipeTableParams.ids(), (std::vector<int16_t>{3, 1}));
    EXPECT_EQ(model.Files().PipeOutputParams.param(3)->Units, "psia");
    EXPECT_EQ(model.Files().PipeOutputParams.param(1)->Units, "lbm/sec");
    EXPECT_EQ(model.Files().PipeOutputParams.param(2)->DisplayOrder, 0);
    // The blank second field of "5,,7" ends the list, so 7 is not reached.
    EXPECT_EQ(record.JctTableParams.ids(), (std::vector<int16_t>{5}));
    // A later place of the same id wins; ids outside the catalogue are dropped.
    EXPECT_EQ(record.ValveSummaryParams.ids(), (std::vector<int16_t>{2}));
    // Dropped ids still use up a place: in "2,999,-1,2" the last 2 is the fourth field, so its
    // place is 4 although the table has a single entry.
    EXPECT_EQ(model.Files().ValveOutputParams.param(2)->DisplayOrder, 4);
}

// The tables fill the catalogues of the files piece handed: a held model's section fills its own catalogues and
// leaves the model in use's as they were.
TEST_F(OutputSection, OrderListsFillTheCataloguesOfTheFilesPieceHanded) {
    // "None" is set before the catalogue is copied, so both models start with the same unit and a
    // write to the wrong one would show as "psia".
    model.Files().PipeOutputParams.param(3)->Units = "None";
    auto held = std::make_unique<FilesModelModuleState>();
    held->PipeOutputParams = model.Files().PipeOutputParams;
    OutputControlRecord record;
    std::string error;
    KeyLineReader loaded(sectionOf({{"Pipe Data Order", "3"}, {"Pipe Data Units", "psia"}}));
    IOFILES::ReadOutputControlSection(*held, IOFILES::OutputDefaultsFlag::BuiltInOrder, record, error);
    EXPECT_EQ(held->PipeOutputParams.param(3)->Units, "psia");
    EXPECT_EQ(held->PipeOutputParams.param(3)->DisplayOrder, 1);
    EXPECT_EQ(model.Files().PipeOutputParams.param(3)->Units, "None");
    EXPECT_EQ(model.Files().PipeOutputParams.param(3)->DisplayOrder, 0);

    // The built-in defaults place and unit the handed catalogues too.
    for (int16_t id = 1; id <= held->PipeOutputParams.size(); ++id) held->PipeOutputParams.param(id)->AppDefault = 0;
    // Parameter 3 is now the only one with a built-in place. It keeps the number 2 as its
    // DisplayOrder even though it is alone in the table; places are not closed up.
    held->PipeOutputParams.param(3)->AppDefault = 2;
    const int16_t inUsePlace = model.Files().PipeOutputParams.param(3)->DisplayOrder;
    COMPDATA::LoadOutputPrefDefaults(*held, record);
    EXPECT_EQ(held->PipeOutputParams.param(3)->DisplayOrder, 2);
    EXPECT_EQ(record.PipeTableParams.ids(), (std::vector<int16_t>{3}));
    EXPECT_EQ(model.Files().PipeOutputParams.param(3)->DisplayOrder, inUsePlace);
}

// The built-in table follows AppDefault, not the id: places 1, 2 and 3 belong to parameters 9, 4
// and 6. Parameter 6 is skipped because it is never offered, which leaves 9 and 4. The valve
// summary has no such fallback and keeps what the record held.
TEST_F(OutputSection, MissingOrderKeysGiveTheBuiltInPipeTableAndKeepTheValveSummary) {
    for (int16_t id = 1; id <= model.Files().PipeOutputParams.size(); ++id) model.Files().PipeOutputParams.param(id)->AppDefault = 0;
    model.Files().PipeOutputParams.param(9)->AppDefault = 1;
    model.Files().PipeOutputParams.param(4)->AppDefault = 2;
    model.Files().PipeOutputParams.param(6)->AppDefault = 3;
    model.Files().PipeOutputParams.param(6)->DisplayOrder = -1;  // never offered
    OutputControlRecord record;
    record.PipeTableParams.assign({1, 2});
    record.ValveSummaryParams.assign({3, 4});
    std::string error;
    KeyLineReader loaded(sectionOf({{"Digits", "6"}}));
    IOFILES::ReadOutputControlSection(model.Files(), IOFILES::OutputDefaultsFlag::BuiltInOrder, record, error);
    EXPECT_EQ(record.PipeTableParams.ids(), (std::vector<int16_t>{9, 4}));
    EXPECT_EQ(record.ValveSummaryParams.ids(), (std::vector<int16_t>{3, 4}));
    EXPECT_EQ(record.Digits, 6);

    // The first read replaced the pipe table, so the list is set again to show that ScenarioOwn
    // leaves it alone when the order key is missing.
    record.PipeTableParams.assign({1, 2});
    KeyLineReader again(sectionOf({{"Digits", "6"}}));
    IOFILES::ReadOutputControlSection(model.Files(), IOFILES::OutputDefaultsFlag::ScenarioOwn, record, error);
    EXPECT_EQ(record.PipeTableParams.ids(), (std::vector<int16_t>{1, 2}));
}

// The switches count from 1 to 15 and all start at -1, so the seven zeros given are told apart
// from the eight that the list does not reach. MultiScenOutput holds 2 beforehand, and the text
// "x" must not replace it.
TEST_F(OutputSection, GeneralSectionOptionsOfAnOlderShortListKeepTheLaterSwitches) {
    OutputControlRecord record;
    for (int16_t p = 1; p <= 15; ++p) record.GeneralSection[static_cast<size_t>(p)] = -1;
    std::string error;
    KeyLineReader loaded(sectionOf({{"General Section Options", "0,0,0,0,0,0,0"}, {"MultiScenOutput", "x"}}));
    record.MultiScenOutput = 2;
    IOFILES::ReadOutputControlSection(model.Files(), IOFILES::OutputDefaultsFlag::BuiltInOrder, record, error);
    for (int16_t p = 1; p <= 7; ++p) EXPECT_EQ(record.GeneralSection[static_cast<size_t>(p)], 0) << p;
    for (int16_t p = 8; p <= 15; ++p) EXPECT_EQ(record.GeneralSection[static_cast<size_t>(p)], -1) << p;
    EXPECT_EQ(record.MultiScenOutput, 2);
}

TEST_F(OutputSection, ANewRecordTakesItsTimeFormatFromTheTimeStepUnitOrThePreferredTimeUnit) {
    ParameterUnitPreferences& preferences = Units::ActiveParameterPreferences();
    const std::string savedTimeUnit = preferences.PreferredUnits[Units::TimeUnits];
    // The fixture does not save the time control or the preferred units, so this test keeps both
    // and puts them back at the end.
    const TransientControlRecord savedControl = model.Files().TransientControl;
    preferences.PreferredUnits[Units::TimeUnits] = "hours";
    // An empty step unit falls back to the preferred "hours"; a step unit of "minutes" wins over
    // that preference.
    const std::pair<std::string, std::string> cases[] = {{"", "hours"}, {"minutes", "minutes"}};
    for (const auto& [stepUnit, format] : cases) {
        model.Files().TransientControl.TimeStepUnits = stepUnit;
        OutputControlRecord record;
        COMPDATA::LoadOutputPrefDefaults(model.Files(), record);
        EXPECT_EQ(record.TimeFormat, format);
        EXPECT_EQ(record.GeneralSection[8], 0);
        EXPECT_EQ(record.GeneralSection[9], -1);
        EXPECT_EQ(record.WrapHeaders, 1);
    }
    preferences.PreferredUnits[Units::TimeUnits] = savedTimeUnit;
    model.Files().TransientControl = savedControl;
}

namespace {

// A cost layer whose objective category offers cost report parameter 2 only.
class SecondCostParameterOnly : public CostReportParameters {
public:
    explicit SecondCostParameterOnly(Model model) : model_(model) {}
    // Changes only what is offered and does not touch the record's cost report list. The defaults
    // routine therefore has to build the list after this call for the test to find parameter 2
    // alone in it. The Model held here reaches the same catalogues as the test's own.
    void BuildCostOutputParams(OutputControlRecord& record) override {
        ++calls;
        OutputParamCatalogue& catalogue = model_.Files().CostReportOutputParams;
        for (int16_t id = 1; id <= catalogue.size(); ++id) catalogue.param(id)->DisplayOrder = id == 2 ? 0 : -1;
        record.ShowOptimizedOnly = 0;
    }
    int calls = 0;

private:
    Model model_;
};

}  // namespace

TEST_F(OutputSection, TheCostReportOffersWhatTheObjectiveCategoryAsksFor) {
    // The fixture leaves out the cost report catalogue, so it is saved here and put back on the
    // last line.
    const std::vector<COutputParam> saved = model.Files().CostReportOutputParams.Params;
    for (int16_t id = 1; id <= model.Files().CostReportOutputParams.size(); ++id) {
        // Gives parameters 1 to 3 the built-in places 1 to 3 and the rest none, so the first load,
        // without a cost layer, lists exactly 1, 2 and 3.
        model.Files().CostReportOutputParams.param(id)->AppDefault = id <= 3 ? id : 0;
        model.Files().CostReportOutputParams.param(id)->DisplayOrder = 0;
    }
    OutputControlRecord record;
    COMPDATA::LoadOutputPrefDefaults(model.Files(), record);
    EXPECT_EQ(record.CostReportParams.ids(), (std::vector<int16_t>{1, 2, 3}));

    SecondCostParameterOnly cost{model};
    // Installed only now, so the load above ran without it. Declared after the cost object, the
    // link is destroyed first and never points to an object that is gone.
    Link<CostReportParameters>::Scoped link(&cost);
    COMPDATA::LoadOutputPrefDefaults(model.Files(), record);
    EXPECT_EQ(cost.calls, 1);
    EXPECT_EQ(record.CostReportParams.ids(), (std::vector<int16_t>{2}));
    EXPECT_EQ(model.Files().CostReportOutputParams.param(1)->DisplayOrder, -1);
    model.Files().CostReportOutputParams.Params = saved;
}

// Takes over the fixture because the parameter lists are checked against the catalogues:
// parameters hidden by other tests would otherwise drop out of the lists.
class VisualReportSection : public OutputSection {};

// Reads a section over the default record. An empty parent means that there are no inherited show
// options. The error text may still hold the message of an earlier read, since the reader sets it
// anew. The model opened here is the one in use, so catalogue changes made by a test through its
// fixture count in this read.
VisualReportControlRecord readVisualReport(const ScenarioKeyLines& section, std::string& error,
                                           const std::string& parent = std::string()) {
    const Model model = OpenModel();
    VisualReportControlRecord record;
    ScenarioRecordDefaults::SetVisualReportDefaults(record, model.WorkspacePrefs());
    KeyLineReader loaded(section);
    IOFILES::ReadVisualReportPreferenceValues(model.Files(), 0, record, parent, error);
    return record;
}

TEST_F(VisualReportSection, ElevenShowOptionsLeaveTheLastThreeSwitches) {
    std::string error;
    VisualReportControlRecord defaults;
    ScenarioRecordDefaults::SetVisualReportDefaults(defaults, OpenModel().WorkspacePrefs());
    // The first four fields are fixed zeros, so ShowOptions[0] is field 5. Eleven fields reach
    // ShowOptions[6], and with no parent the last three keep their defaults.
    const auto record = readVisualReport(sectionOf({{"VRShowOptions", "0,0,0,0,1,1,1,1,1,1,1"}}), error);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(record.ShowOptions[i], 1) << i;
    for (size_t i = 7; i < 10; ++i) EXPECT_EQ(record.ShowOptions[i], defaults.ShowOptions[i]) << i;
    EXPECT_EQ(error, "");

    // Field 5 is blank and fields 7 to 14 are absent; both kinds take the parent's 3, while the 2
    // given in field 6 stands.
    const auto inherited = readVisualReport(sectionOf({{"VRShowOptions", "0,0,0,0,,2"}}), error, "0,0,0,0,3,3,3,3,3,3,3,3,3,3");
    EXPECT_EQ(inherited.ShowOptions[0], 3);
    EXPECT_EQ(inherited.ShowOptions[1], 2);
    EXPECT_EQ(inherited.ShowOptions[9], 3);
}

TEST_F(VisualReportSection, ColourMapsReadTheirLevelsAndAShortListStops) {
    std::string error;
    const auto both = readVisualReport(
        sectionOf({{"VRNumColorMaps0", "5"}, {"VRColorMapParam0", "12.4, psia"}, {"VRColorMapValue0", "1,2,3,4,5"},
                   {"VRColorMapOperation0", "1,1,1,1,2"}, {"VRColorMapColor0", "10,20,30,40,50"},
                   {"VRNumColorMaps1", "3"}, {"VRColorMapParam1", "2, feet/sec"}, {"VRColorMapValue1", "7,8,9"},
                   {"VRColorMapOperation1", "2,2,2"}, {"VRColorMapColor1", "1,2,3"}}),
        error);
    EXPECT_EQ(error, "");
    // The parameter number loses its fraction, 12.4 becoming 12. The level lists count from 1 with
    // an unused 0 in front, so five levels make six entries and Colors[5] is the last.
    EXPECT_EQ(both.ColorMaps[0].Param, 12);
    EXPECT_EQ(both.ColorMaps[0].Units, "psia");
    EXPECT_EQ(both.ColorMaps[0].Values, (std::vector<float>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(both.ColorMaps[0].Colors[5], 50);
    EXPECT_EQ(both.ColorMaps[1].Values, (std::vector<float>{0, 7, 8, 9}));
    EXPECT_EQ(both.ColorMaps[1].Operations[3], 2);

    // Three levels are announced but only two values follow, so reading stops there. The
    // operations already have their four entries but still hold zeros, and the later output filter
    // key is not reached.
    const auto shortList = readVisualReport(
        sectionOf({{"VRNumColorMaps0", "3"}, {"VRColorMapParam0", "4, psia"}, {"VRColorMapValue0", "1,2"},
                   {"VRColorMapOperation0", "1,1,1"}, {"VROutputFilter", "3"}}),
        error);
    EXPECT_EQ(error, "Reading Visual Report Color Map Values 0");
    EXPECT_EQ(shortList.ColorMaps[0].Operations, (std::vector<int16_t>{0, 0, 0, 0}));
    EXPECT_EQ(shortList.OutputFilter, VisualReportControlRecord{}.OutputFilter);

    readVisualReport(sectionOf({{"VRNumColorMaps0", "1"}, {"VRColorMapParam0", "4"}}), error);
    EXPECT_EQ(error, "Can't determine value and units for VRColorMapParam0");
}

// The number in front counts the ids, and it is corrected for dropped ones: "3,2,999,4" ends as
// count 2 with ids 2 and 4. Junction parameter 5 exists but is never offered, so it is dropped
// like the unknown 999.
TEST_F(VisualReportSection, ParameterListsDropIdsTheCatalogueDoesNotOffer) {
    model.Files().JctOutputParams.param(5)->DisplayOrder = -1;
    std::string error;
    const auto record = readVisualReport(
        sectionOf({{"VRPipeOutput", "3,2,999,4"}, {"VRJctInput", "3,5,6,7"}, {"VRPipeInput", "9,1"}}), error);
    EXPECT_EQ(record.PipeOutput.Count, 2);
    EXPECT_EQ(record.PipeOutput.Ids, (std::vector<int16_t>{0, 2, 4}));
    EXPECT_EQ(record.JctInput.Ids, (std::vector<int16_t>{0, 6, 7}));
    // A count past the ids given reaches only the ids there.
    EXPECT_EQ(record.PipeInput.Count, 1);
    EXPECT_EQ(error, "");

    readVisualReport(sectionOf({{"VRTitleLocation", "100"}}), error);
    EXPECT_EQ(error, "Can't determine x and y values for Visual Report Title Location");
    // A missing id only shortens a list, as "9,1" did above; an id that is not a number stops the
    // whole reading with an error.
    readVisualReport(sectionOf({{"VRPipeOutput", "2,1,x"}}), error);
    EXPECT_EQ(error, "Reading VRPipeOutput");
}

}  // namespace preference_values_test
