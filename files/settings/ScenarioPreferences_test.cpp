/*
 * Checks that a scenario's inherited records take their values from the settings file when the
 * settings link is installed. Each test writes a settings file, or none, lets
 * BuildScenarioUDTs(true) fill the Parent records and compares them with the values written or
 * with the built-in defaults. One test uses a second model beside the open one to show which
 * catalogues are changed.
 */
#include "files/settings/ScenarioPreferences.h"

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "files/ScenarioTestFixture.h"
#include "files/settings/SettingsTestFixture.h"
#include "foundation/ModelDocument.h"

namespace settings_test {
namespace {

// The link points at the preferences member. Members are destroyed in reverse order, so
// preferences must stay declared first for the link to be gone before its target.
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
    // The file gives a step of 2 with minutes as its unit, and the record holds seconds: 2 * 60 =
    // 120.
    EXPECT_EQ(base.ParentTransientControl.TimeStepSeconds, 120.0f);
    // The scenario's own records start from them.
    EXPECT_EQ(base.ScenarioOutputControl.Digits, 6);
    EXPECT_EQ(base.ScenarioSolutionControl.MaximumIterations, 1234);
    EXPECT_TRUE(answers->messages.empty());
}

// The settings file's output lists are placed in the catalogues of the model whose tree holds the scenario.
TEST_F(ScenarioPreferences, AHeldModelsScenarioPlacesTheSavedOutputListsInItsOwnCatalogues) {
    writeSettings("TITLE\r\n[OUTPUT PREFERENCES]\r\nPipe Data Order= 3\r\nPipe Data Units= psia\r\n \r\n");
    FilesModelModuleState& inUse = OpenModel().Files();
    // The open model is shared with other tests, so the parameter is copied here and put back at
    // the end.
    const COutputParam inUseBefore = *inUse.PipeOutputParams.param(3);
    // Units and order are set to values the settings file does not contain, before the catalogue
    // is copied to the held model. A write to the wrong catalogue would therefore show in the
    // checks below.
    inUse.PipeOutputParams.param(3)->Units = "None";
    inUse.PipeOutputParams.param(3)->DisplayOrder = 0;
    ModelInUsesFile heldModel;
    FilesModelModuleState& held = heldModel.files;
    held.PipeOutputParams = inUse.PipeOutputParams;
    held.ScenarioManager = std::make_unique<CScenarioManager>(heldModel.model);
    held.ScenarioManager->Scenario(1)->BuildScenarioUDTs(true);
    EXPECT_EQ(held.ScenarioManager->Scenario(1)->ParentOutputControl.PipeTableParams.ids(), (std::vector<int16_t>{3}));
    EXPECT_EQ(held.PipeOutputParams.param(3)->Units, "psia");
    EXPECT_EQ(held.PipeOutputParams.param(3)->DisplayOrder, 1);
    EXPECT_EQ(inUse.PipeOutputParams.param(3)->Units, "None");
    EXPECT_EQ(inUse.PipeOutputParams.param(3)->DisplayOrder, 0);
    EXPECT_TRUE(answers->messages.empty());
    *inUse.PipeOutputParams.param(3) = inUseBefore;
}

// No settings file is written here, so the expected values come from the program's own default
// functions and records.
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
    const std::string saved = OpenModel().Document().ModelFilePath;
    // The model is plant.svx, so plant_2.out counts as its own results file and mill_2.out as
    // another model's. The path is restored afterwards because the document is shared.
    OpenModel().Document().ModelFilePath = (temp.path() / "plant.svx").string();
    EXPECT_FALSE(preferences.IsOutputFileOfOtherModel(OpenModel().Document(), "plant_2.out"));
    EXPECT_TRUE(preferences.IsOutputFileOfOtherModel(OpenModel().Document(), "mill_2.out"));
    OpenModel().Document().ModelFilePath = saved;
}

}  // namespace
}  // namespace settings_test
