// The model data group in the settings file.
#include "ui/modeldata/ModelDataPreferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsFile.h"
#include "foundation/SectionReader.h"
#include "foundation/Version.h"
#include "model/junctions/JctTestSupport.h"
#include "model/pipes/CPipe.h"
#include "platform/Locale.h"
#include "platform/Prompt.h"
#include "testsupport/TempFolder.h"

namespace model_data_group_test {

class ModelDataGroup : public JunctionTest {
protected:
    ModelDataGroup() {
        Version::SetVersionInfo();
        CreateTemplateJct();
        COMPDATA::LoadMDDefaults();
        IOFILES::SettingsFilePath = (temp.path() / "Stravo4.ini").string();
    }
    ~ModelDataGroup() override {
        IOFILES::SettingsFilePath.clear();
        READMOD::ClearSectionArrays();
        COMPDATA::LoadMDDefaults();
    }
    void writeSettings(const std::string& text) const {
        std::ofstream(IOFILES::SettingsFilePath, std::ios::binary) << text;
    }

    testsupport::TempFolder temp{"stravo-model-data-group"};
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answerGuard{answers};
};

TEST_F(ModelDataGroup, MissingAndEmptySectionsGiveTheDefaults) {
    struct Case {
        const char* name;
        std::string file;
        bool message;
    };
    const Case cases[] = {
        {"no section", "TITLE\r\n[Last Files]\r\n1=/a.svx\r\n", false},
        {"heading before another heading", "TITLE\r\n[MODEL DATA PREFERENCES]\r\n[Last Files]\r\n1=/a.svx\r\n", true},
        {"heading as the last line", "TITLE\r\n[MODEL DATA PREFERENCES]\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers->messages.clear();
        ModelDataPrefs.MDChangeColor = 5;
        writeSettings(c.file);
        IOFILES::ReadModelDataPreferences(IOFILES::kDatabaseFirst);
        EXPECT_EQ(ModelDataPrefs.MDChangeColor, 8453888);
        if (c.message) {
            EXPECT_EQ(answers->lastMessage(), "Error reading " + IOFILES::SettingsFilePath +
                                                  " custom model data preferences. " + Version::ProductName +
                                                  " default model data preferences were used.");
        } else {
            EXPECT_TRUE(answers->messages.empty());
        }
    }
}

TEST_F(ModelDataGroup, EdgeValuesAndASettingsFileRoundTrip) {
    writeSettings("TITLE\r\n[MODEL DATA PREFERENCES]\r\nMDScenario Colors= 4,10,20,30\r\n"
                  "Junction Parameters(18)= 2,1,2\r\nMDChangeType= 2\r\n \r\n");
    IOFILES::ReadModelDataPreferences(IOFILES::kSettingsFileOnly);
    EXPECT_EQ(ModelDataPrefs.MDNumScenarioColors, 3);
    EXPECT_EQ(ModelDataPrefs.MDScenarioColors, (std::vector<int32_t>{0, 10, 20, 30}));
    EXPECT_EQ(ModelDataPrefs.MDChangeType, 2);

    platform::ScopedLocale comma({',', '.'});
    ModelDataPrefs.MDChangeColor = 1234, ModelDataPrefs.MDDisplayType = 1;
    const ModelDataPreferences changed = ModelDataPrefs;
    ASSERT_TRUE(IOFILES::WriteModelDataPreferences());
    COMPDATA::LoadMDDefaults();
    IOFILES::ReadModelDataPreferences(IOFILES::kSettingsFileOnly);
    EXPECT_EQ(ModelDataPrefs.MDChangeColor, changed.MDChangeColor);
    EXPECT_EQ(ModelDataPrefs.MDDisplayType, changed.MDDisplayType);
    EXPECT_EQ(ModelDataPrefs.MDScenarioColors, changed.MDScenarioColors);
    EXPECT_TRUE(answers->messages.empty());
}

}  // namespace model_data_group_test
