// The model data group in the settings file.
#include "ui/modeldata/ModelDataPreferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/SectionReader.h"
#include "foundation/Version.h"
#include "model/junctions/JctTestSupport.h"
#include "model/pipes/CPipe.h"
#include "platform/Locale.h"
#include "platform/Prompt.h"
#include "testsupport/TempFolder.h"
#include "ui/modeldata/ModelDataState.h"

namespace model_data_group_test {

// Gives each test its own settings file in a temporary folder and collects prompts in a scripted
// answerer, so messages can be checked without a user.
class ModelDataGroup : public JunctionTest {
protected:
    // The template junction is created before the defaults are loaded, because LoadMDDefaults
    // skips the junction part when there is no template.
    ModelDataGroup() {
        Version::SetVersionInfo();
        CreateTemplateJct();
        COMPDATA::LoadMDDefaults();
        IOFILES::SettingsState().SettingsFilePath = (temp.path() / "Stravo4.ini").string();
    }
    // The path, the loaded section and the preferences are shared state that outlives the fixture,
    // so each is reset for the next test.
    ~ModelDataGroup() override {
        IOFILES::SettingsState().SettingsFilePath.clear();
        READMOD::ClearSectionArrays();
        COMPDATA::LoadMDDefaults();
    }
    // Binary mode keeps the "\r\n" pairs exactly as written on every platform. Opening the file
    // this way also replaces the text of the previous case.
    void writeSettings(const std::string& text) const {
        std::ofstream(IOFILES::SettingsState().SettingsFilePath, std::ios::binary) << text;
    }

    testsupport::TempFolder temp{"stravo-model-data-group"};
    // Declared before the guard, which is initialised from it.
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
        // A value that is not the default, so that finding 8453888 afterwards proves the defaults
        // were really loaded.
        ModelDataState().ModelDataPrefs.MDChangeColor = 5;
        writeSettings(c.file);
        IOFILES::ReadModelDataPreferences(IOFILES::kDatabaseFirst);
        EXPECT_EQ(ModelDataState().ModelDataPrefs.MDChangeColor, 8453888);
        if (c.message) {
            EXPECT_EQ(answers->lastMessage(), "Error reading " + IOFILES::SettingsState().SettingsFilePath +
                                                  " custom model data preferences. " + Version::Texts().ProductName +
                                                  " default model data preferences were used.");
        } else {
            EXPECT_TRUE(answers->messages.empty());
        }
    }
}

TEST_F(ModelDataGroup, EdgeValuesAndASettingsFileRoundTrip) {
    // The colour line claims four values but holds three, so the count read back must be 3.
    writeSettings("TITLE\r\n[MODEL DATA PREFERENCES]\r\nMDScenario Colors= 4,10,20,30\r\n"
                  "Junction Parameters(18)= 2,1,2\r\nMDChangeType= 2\r\n \r\n");
    IOFILES::ReadModelDataPreferences(IOFILES::kSettingsFileOnly);
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDNumScenarioColors, 3);
    // Slot 0 is a filler; the colours from the file start at slot 1.
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDScenarioColors, (std::vector<int32_t>{0, 10, 20, 30}));
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDChangeType, 2);

    // The round trip runs under other number separators. The file separates its fields with
    // commas, so 1234 must be written and read without grouping.
    platform::ScopedLocale comma({',', '.'});
    ModelDataState().ModelDataPrefs.MDChangeColor = 1234, ModelDataState().ModelDataPrefs.MDDisplayType = 1;
    // A copy and not a reference, because the defaults overwrite the state before the file is read
    // again.
    const ModelDataPreferences changed = ModelDataState().ModelDataPrefs;
    ASSERT_TRUE(IOFILES::WriteModelDataPreferences());
    // Wipes the changed values from memory, so the checks below can only pass with what came from
    // the file.
    COMPDATA::LoadMDDefaults();
    IOFILES::ReadModelDataPreferences(IOFILES::kSettingsFileOnly);
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDChangeColor, changed.MDChangeColor);
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDDisplayType, changed.MDDisplayType);
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDScenarioColors, changed.MDScenarioColors);
    EXPECT_TRUE(answers->messages.empty());
}

}  // namespace model_data_group_test
