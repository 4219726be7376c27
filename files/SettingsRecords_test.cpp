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

TEST(SolutionControlEntryChecks, ARelativeToleranceStoresNoUnit) {
    EXPECT_EQ(ToleranceUnitsForType(1, "psia"), "None");
    EXPECT_EQ(ToleranceUnitsForType(2, "psia"), "psia");
    EXPECT_EQ(ToleranceUnitsForType(0, "Percent"), "Percent");
}

}  // namespace
