#include "files/settings/ProgramStartupSteps.h"

#include "files/settings/OptionSections.h"
#include "files/settings/SettingsState.h"
#include "files/settings/SettingsTestFixture.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

#include <gtest/gtest.h>

#include "files/Model.h"
#include "testsupport/ModelOfItsOwn.h"
#include "units/Units.h"
#include "units/UnitsState.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace settings_test {
namespace {

namespace fs = std::filesystem;

class BatchStartup : public SettingsFixture {
protected:
    // Every file below the test's folders, so that a file the start-up made shows.
    std::vector<std::string> filesThere() const {
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(temp.path()))
            if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), temp.path()).string());
        return files;
    }
};

// The user's settings are read (a section's value reaches the program) and the file stays byte for byte as it was,
// although its missing sections would be written by their readers at an ordinary start-up.
TEST_F(BatchStartup, ReadsTheUsersSettingsWithoutWritingThem) {
    const Model model = OpenModel();
    const std::string mine = "CORVANE STRAVO 4.0 INI FILE\r\n[Highlight]\r\nHighlight= False\r\nHotSpot= 0\r\n";
    writeSettings(mine);
    const std::vector<std::string> before = filesThere();
    IOFILES::SettingsState().HighlightPrefs.Highlight = true;
    IOFILES::RunBatchStartup(OpenModel());
    EXPECT_FALSE(IOFILES::SettingsState().HighlightPrefs.Highlight) << "the settings were read";
    EXPECT_EQ(settingsText(), mine);
    EXPECT_EQ(filesThere(), before);
    EXPECT_EQ(IOFILES::SettingsState().SettingsFilePath, IOFILES::SettingsState().PathObjs[5].FileNameAndPath());
    ASSERT_NE(JunctionsProgramState().TemplateJct, nullptr);
    EXPECT_EQ(model.PipeList().Pipes.size(), 1u);
    EXPECT_EQ(model.PipeList().NumPipes, 0);
    IOFILES::SettingsState().HighlightPrefs = HighlightRecord{};
}

// The common objects are built for the model the batch starts from: its pipe list starts empty and its unit
// families are built, and the pipes of the model open beside it stay.
TEST_F(BatchStartup, BuildsTheCommonObjectsForTheModelItIsHanded) {
    testsupport::ModelOfItsOwn own;
    own.model.PipeList().Pipes.assign(3, CPipe());
    own.model.PipeList().NumPipes = 2;
    const Model open = OpenModel();
    open.PipeList().Pipes.assign(2, CPipe());
    open.PipeList().NumPipes = 1;
    IOFILES::RunBatchStartup(own.model);
    EXPECT_EQ(own.model.PipeList().Pipes.size(), 1u);
    EXPECT_EQ(own.model.PipeList().NumPipes, 0);
    EXPECT_EQ(open.PipeList().Pipes.size(), 2u);
    EXPECT_EQ(open.PipeList().NumPipes, 1);
    EXPECT_EQ(own.model.ModelUnits().UnitFamilies.size(), static_cast<size_t>(Units::NumberOfUnitFamilies));
    open.PipeList().Pipes.assign(1, CPipe());
    open.PipeList().NumPipes = 0;
}

// Without a settings file, or with a folder or a FIFO under its name, nothing is read, nothing is made and nothing
// blocks: the batch runs on the program's defaults.
TEST_F(BatchStartup, MakesNoFileAndOpensNothingButARegularSettingsFile) {
    const std::string settings = IOFILES::SettingsState().SettingsFilePath;
    const struct {
        const char* what;
        bool (*make)(const std::string&);
    } cases[] = {
        {"no settings file", [](const std::string&) { return true; }},
        {"a folder", [](const std::string& path) { return fs::create_directory(path); }},
        {"a FIFO", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.make(settings)) << c.what;
        const std::vector<std::string> before = filesThere();
        IOFILES::RunBatchStartup(OpenModel());
        EXPECT_EQ(filesThere(), before) << c.what;
        EXPECT_EQ(IOFILES::SettingsState().SettingsFilePath, settings) << c.what;
        std::error_code ignored;
        fs::remove(settings, ignored);
    }
}

}  // namespace
}  // namespace settings_test
