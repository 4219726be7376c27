#include "files/settings/ScenarioPreferences.h"

#include "files/CScenario.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "files/settings/SettingsTestFixture.h"
#include "foundation/ModelDocument.h"

namespace settings_test {
namespace {

class ScenarioPreferences : public SettingsFixture {
protected:
    SettingsFileScenarioPreferences preferences;
    Link<ScenarioSettingsPreferences>::Scoped link{&preferences};
};

TEST_F(ScenarioPreferences, AScenarioStartsFromTheUsersSettingsFileGroups) {
    writeSettings("TITLE\r\n[OUTPUT PREFERENCES]\r\nDigits= 6\r\n \r\n[VISUAL PREFERENCES]\r\nVRNumDigits= 7\r\n \r\n"
                  "[Solution Preferences]\r\nMaximum Iterations= 1234\r\n \r\n"
                  "[TRANSIENT CONTROL]\r\nTime Step=2\r\nTimeStepUnits=minutes\r\n \r\n");
    CScenario base;
    base.BuildScenarioUDTs(true);
    EXPECT_EQ(base.ParentOutputControl.Digits, 6);
    EXPECT_EQ(base.ParentVRControl.NumDigits, 7);
    EXPECT_EQ(base.ParentSolutionControl.MaximumIterations, 1234);
    EXPECT_EQ(base.ParentTransientControl.TimeStepSeconds, 120.0f);
    // The scenario's own records start from them.
    EXPECT_EQ(base.ScenarioOutputControl.Digits, 6);
    EXPECT_EQ(base.ScenarioSolutionControl.MaximumIterations, 1234);
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(ScenarioPreferences, WithoutASettingsFileTheBuiltInDefaultsStand) {
    CScenario base;
    base.BuildScenarioUDTs(true);
    SolutionControlRecord solution;
    COMPDATA::SetSolutionControlDefaults(solution);
    EXPECT_EQ(base.ParentSolutionControl.MaximumIterations, solution.MaximumIterations);
    EXPECT_EQ(base.ParentOutputControl.Digits, OutputControlRecord{}.Digits);
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(ScenarioPreferences, OnlyTheCurrentModelsResultsFilesAreItsOwn) {
    const std::string saved = Document().ModelFilePath;
    Document().ModelFilePath = (temp.path() / "plant.svx").string();
    EXPECT_FALSE(preferences.IsOutputFileOfOtherModel("plant_2.out"));
    EXPECT_TRUE(preferences.IsOutputFileOfOtherModel("mill_2.out"));
    Document().ModelFilePath = saved;
}

}  // namespace
}  // namespace settings_test
