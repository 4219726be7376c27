// A model with a compressor opened, and a child scenario of it loaded, while the user's settings file stores its
// extended-time units with no text: the scenarios take the unit they would have had, and no unknown-unit warning
// is shown.
#include "app/Startup.h"

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/SettingsRecords.h"
#include "files/databases/DatabaseTestFixture.h"
#include "foundation/AppGlobals.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace scenario_time_units {
namespace {

namespace fs = std::filesystem;

class ScenarioTimeUnits : public database_test::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        StartUp::ConnectLayers();
        DIALOG::SaveLastScenario = false;
        DIALOG::PromptForScenario = false;
    }
    void TearDown() override {
        COMPDATA::ClearJunctionTypeArrays();
        Pipes.assign(1, CPipe{});
        NumPipes = 0;
        ScenarioManager = std::make_unique<CScenarioManager>();
        DIALOG::ModelFilePath.clear();
        ModelPathName.clear();
        TransientControl = savedTransient_;
        DatabaseFixture::TearDown();
    }

    TransientControlRecord savedTransient_ = TransientControl;
};

TEST_F(ScenarioTimeUnits, BlankStoredTimeUnitsLoadAsTheUnitTheScenarioWouldHaveWithoutAWarning) {
    writeSettings(testsupport::readWholeFile(fs::path(STRAVO_TESTDATA_DIR) / "settings" / "blank_time_units.ini"));
    const fs::path path = temp.path() / "gas_network.svx";
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", path);
    COMPDATA::ClearJunctionTypeArrays();
    Pipes.assign(1, CPipe{});
    NumPipes = 0;
    ScenarioManager = std::make_unique<CScenarioManager>();
    DIALOG::ModelFilePath = path.string();
    ModelPathName = path.string();
    ASSERT_EQ(DIALOG::ReadModelFile(), 0);
    std::string base = ScenarioManager->CurrentPathName();
    ScenarioManager->LoadNewScenario(base, false);
    ScenarioManager->UpdateCurrentScenario(true);
    ScenarioManager->AddScenario("Child", base + "/Child", base, "", false, false);
    std::string child = base + "/Child";
    ScenarioManager->LoadNewScenario(child, false);

    for (const auto& message : answers->messages) ADD_FAILURE() << message.text;
    // The time step of 2 in the unit that stands, in seconds by the unit's length.
    const std::map<std::string, float> seconds = {{"seconds", 1.0f}, {"minutes", 60.0f}, {"hours", 3600.0f},
                                                  {"days", 86400.0f}, {"years", 31536000.0f}};
    const std::string unit = TextBasics::trimmed(TransientControl.TimeStepUnits);
    ASSERT_EQ(seconds.count(unit), 1u) << "\"" << unit << "\"";
    EXPECT_EQ(TransientControl.TimeUnits, TransientControl.TimeStepUnits);
    EXPECT_FLOAT_EQ(TransientControl.TimeStep, 2.0f);
    EXPECT_FLOAT_EQ(TransientControl.TimeStepSeconds, 2.0f * seconds.at(unit));
    EXPECT_FLOAT_EQ(TransientControl.StopTimeSeconds, 10.0f * seconds.at(unit));
}

}  // namespace
}  // namespace scenario_time_units
