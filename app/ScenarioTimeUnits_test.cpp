// A model with a compressor opened, and a child scenario of it loaded, while the user's settings file stores its
// extended-time units with no text: the scenarios take the unit they would have had, and no unknown-unit warning
// is shown.
#include "app/OpenedModelTest.h"

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/SettingsRecords.h"
#include "foundation/TextBasics.h"
#include "testsupport/TempFolder.h"
#include "files/FilesState.h"
#include "testsupport/ShownRunSolver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace scenario_time_units {
namespace {

namespace fs = std::filesystem;

using ScenarioTimeUnits = opened_model_test::OpenedModelTest;

TEST_F(ScenarioTimeUnits, BlankStoredTimeUnitsLoadAsTheUnitTheScenarioWouldHaveWithoutAWarning) {
    writeSettings(testsupport::readWholeFile(fs::path(STRAVO_TESTDATA_DIR) / "settings" / "blank_time_units.ini"));
    const fs::path path = models() / "gas_network.svx";
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", path);
    open(path);
    std::string base = model.Files().ScenarioManager->CurrentPathName();
    model.Files().ScenarioManager->UpdateCurrentScenario(model, true);
    model.Files().ScenarioManager->AddScenario("Child", base + "/Child", base, "", false, false);
    std::string child = base + "/Child";
    model.Files().ScenarioManager->LoadNewScenario(model, testsupport::ShownRunSolver().get(), child, false);

    for (const auto& message : answers->messages) ADD_FAILURE() << message.text;
    // The time step of 2 in the unit that stands, in seconds by the unit's length.
    const std::map<std::string, float> seconds = {{"seconds", 1.0f}, {"minutes", 60.0f}, {"hours", 3600.0f},
                                                  {"days", 86400.0f}, {"years", 31536000.0f}};
    const std::string unit = TextBasics::trimmed(model.Files().TransientControl.TimeStepUnits);
    ASSERT_EQ(seconds.count(unit), 1u) << "\"" << unit << "\"";
    EXPECT_EQ(model.Files().TransientControl.TimeUnits, model.Files().TransientControl.TimeStepUnits);
    EXPECT_FLOAT_EQ(model.Files().TransientControl.TimeStep, 2.0f);
    EXPECT_FLOAT_EQ(model.Files().TransientControl.TimeStepSeconds, 2.0f * seconds.at(unit));
    EXPECT_FLOAT_EQ(model.Files().TransientControl.StopTimeSeconds, 10.0f * seconds.at(unit));
}

}  // namespace
}  // namespace scenario_time_units
