#include "files/SettingsRecords.h"

#include <gtest/gtest.h>

#include "platform/Link.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"

namespace {

class PreferredTypes : public ParameterTypePreferences {
public:
    int16_t PreferredPressureType() const override { return 3; }
    int16_t PreferredFlowRateType() const override { return 2; }
};

TEST(SolutionControlDefaults, ANewRecordHoldsTheBuiltInDefaults) {
    SolutionControlRecord r;
    r.GSRelax = 0.7f;
    r.AutoRelax = true;
    COMPDATA::SetSolutionControlDefaults(r);
    EXPECT_EQ(r.Method, 5);
    EXPECT_EQ(r.Segments, 2.0f);
    EXPECT_EQ(r.SegmentUnits, "None");
    EXPECT_EQ(r.MachSize, 0.01f);
    for (float tolerance : {r.PresRelTol, r.FlowRelTol, r.EnthRelTol, r.ConsRelTol}) EXPECT_EQ(tolerance, 0.0001f);
    for (int16_t type : {r.PresTolType, r.FlowTolType, r.EnthTolType, r.ConsTolType}) EXPECT_EQ(type, 1);
    for (float tolerance : {r.PresAbsTol, r.FlowAbsTol, r.EnthAbsTol, r.ConsAbsTol}) EXPECT_EQ(tolerance, 0.0f);
    for (const std::string& u : {r.PresAbsTolUnits, r.FlowAbsTolUnits, r.EnthAbsTolUnits, r.ConsAbsTolUnits})
        EXPECT_EQ(u, "None");
    EXPECT_EQ(r.RelaxationType, 0);
    EXPECT_EQ(r.FlowRelaxation, 1.0f);
    EXPECT_EQ(r.PresRelaxation, 1.0f);
    EXPECT_EQ(r.ResistRelaxation, 1.0f);
    EXPECT_EQ(r.MaximumIterations, 1000000);
    EXPECT_EQ(r.MaximumLocalIterations, 500);
    EXPECT_EQ(r.SolverNonProgress, 200);
    EXPECT_EQ(r.MaxLocalIterationRetries, 3);
    EXPECT_EQ(r.NumInternalSectionsSimplied, 10);
    EXPECT_EQ(r.LocalIterationTolerance, 50.0f);
    EXPECT_EQ(r.AutoDetect, 100);
    for (float limit : {r.TempLimitUpper, r.TempLimitLower, r.PresLimitUpper, r.PresLimitLower}) EXPECT_EQ(limit, kNoLimit);
    EXPECT_TRUE(r.EnergyBalance && r.FlowBalance && r.ConcentrationBalance && r.Exhaustive);
    EXPECT_EQ(r.KeepIterationHistory, 0);
    EXPECT_EQ(r.PresAbsTolType, 1);
    // Fields the defaults leave alone keep their values.
    EXPECT_EQ(r.GSRelax, 0.7f);
    EXPECT_TRUE(r.AutoRelax);
}

TEST(SolutionControlDefaults, AbsoluteToleranceTypesFollowThePreferences) {
    PreferredTypes types;
    Link<ParameterTypePreferences>::Scoped link(&types);
    SolutionControlRecord r;
    COMPDATA::SetSolutionControlDefaults(r);
    EXPECT_EQ(r.PresAbsTolType, 3);
    EXPECT_EQ(r.FlowAbsTolType, 2);
}

TEST(TimeControlDefaults, TheTimeUnitIsThePreferredOne) {
    auto& preferences = Units::ActiveParameterPreferences();
    const std::string saved = preferences.PreferredUnits[Units::TimeUnits];
    preferences.PreferredUnits[Units::TimeUnits] = "minutes";
    TransientControlRecord r;
    r.TimeStepSeconds = 9.0f;
    COMPDATA::SetTimeControlDefaults(r);
    preferences.PreferredUnits[Units::TimeUnits] = saved;
    EXPECT_EQ(r.StartTime, 0.0f);
    EXPECT_EQ(r.StopTime, -1.0f);
    EXPECT_EQ(r.TimeStep, 1.0f);
    EXPECT_EQ(r.TimeUnits, "minutes");
    EXPECT_EQ(r.TimeStepUnits, "minutes");
    EXPECT_EQ(r.Frequency, 1);
    EXPECT_EQ(r.TotalSteps, -1);
    EXPECT_EQ(r.RelativeTolerance, 0.00001f);
    EXPECT_EQ(r.AbsoluteTolerance, 0.0001f);
    EXPECT_EQ(r.AbsoluteToleranceUnits, "feet");
    EXPECT_EQ(r.MaxIterations, 10000);
    EXPECT_EQ(r.Relaxation, 1.0f);
    EXPECT_EQ(r.TimeStepSeconds, 9.0f);
}

std::vector<std::string> checkOne(std::string SolutionControlEntries::*box, const std::string& text, int16_t method = 5) {
    SolutionControlEntries entries;
    entries.Method = method;
    entries.*box = text;
    return CheckSolutionControlEntries(entries);
}

TEST(SolutionControlEntryChecks, RangesAndTheirMessages) {
    using E = SolutionControlEntries;
    const struct {
        std::string E::*box;
        std::string text;
        std::string message;  // empty: accepted
    } cases[] = {
        {&E::FlowRelaxation, "1", ""},
        {&E::FlowRelaxation, "1.0001",
         "A Flow Relaxation greater than 1 is not allowed. Please enter a new Flow Relaxation."},
        {&E::PresRelaxation, "0",
         "A Pressure Relaxation less than or equal to 0 is not allowed. Please enter a new Pressure Relaxation."},
        {&E::AutoDetect, "10",
         "A Iteration AutoDetect less than or equal to 10 is not allowed. Please enter a new Iteration AutoDetect."},
        {&E::AutoDetect, "11", ""},
        {&E::AutoDetect, "", ""},
        {&E::LocalIterationTolerance, "0.5",
         "A Allowable Tolerance Violation less than 1 is not allowed. Please enter a new Allowable Tolerance Violation."},
        {&E::MachSize, "1",
         "A Mach Number Increment  greater or equal to 1 is not allowed. Please enter a new Mach Number Increment ."},
        {&E::FlowAbsTol, "abc", "Improper entry for Flow Rate Tolerance."},
        {&E::SolverNonProgress, "-2",
         "A Solver Non-Progress Iterations less than or equal to 0 is not allowed. Please enter a new Solver "
         "Non-Progress Iterations."},
    };
    for (const auto& c : cases) {
        const auto messages = checkOne(c.box, c.text);
        if (c.message.empty()) {
            EXPECT_TRUE(messages.empty()) << c.text;
        } else {
            ASSERT_FALSE(messages.empty()) << c.text;
            EXPECT_EQ(messages.front(), c.message);
        }
    }
    EXPECT_TRUE(checkOne(&E::MachSize, "5", 6).empty());  // not checked for the lumped methods
}

TEST(SolutionControlEntryChecks, TemperatureLimitsAndSeveralMessagesAtOnce) {
    SolutionControlEntries e;
    e.TempLimitUpper = "100";
    e.TempLimitLower = "100";
    e.TempLimitUnits = "deg. F";
    e.Iterations = "0";
    const auto messages = CheckSolutionControlEntries(e);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], "A Iterations less than or equal to 0 is not allowed. Please enter a new Iterations.");
    EXPECT_EQ(messages[1], "Minimum temperature limit cannot be greater than the maximum limit.");
    EXPECT_EQ(messages[2],
              "A Number of Iterations less than or equal to 0 is not allowed. Please enter a new Number of Iterations.");
    e = SolutionControlEntries{};
    e.Method = 7;
    e.IsothermalTemp = "-500";
    e.IsothermalTempUnits = "deg. F";
    EXPECT_EQ(CheckSolutionControlEntries(e), std::vector<std::string>{"Isothermal temperature is less than absolute zero."});
}

TEST(SolutionControlEntryChecks, ARelativeToleranceStoresNoUnit) {
    EXPECT_EQ(ToleranceUnitsForType(1, "psia"), "None");
    EXPECT_EQ(ToleranceUnitsForType(2, "psia"), "psia");
    EXPECT_EQ(ToleranceUnitsForType(0, "Percent"), "Percent");
}

}  // namespace
