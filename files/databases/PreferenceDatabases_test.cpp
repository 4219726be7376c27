#include "files/databases/PreferenceDatabases.h"

#include <gtest/gtest.h>

#include <fstream>

#include "files/databases/Databases.h"
#include "testsupport/TempFolder.h"
#include "files/databases/DatabasesState.h"

namespace preference_databases_test {

class PreferenceDatabaseChoice : public ::testing::Test {
protected:
    void SetUp() override { DatabasesState().Databases.Clear(); }
    void TearDown() override { DatabasesState().Databases.Clear(); }

    // A connection whose file starts with its description; flag for the workspace section (5).
    void connect(const std::string& description, int16_t workspaceFlag, bool fileExists = true) {
        CDatabaseObject connection;
        connection.Description = description;
        connection.FileName = (temp.path() / (description + ".dat")).string();
        if (fileExists) std::ofstream(connection.FileName) << description << "\n[WORKSPACE PREFERENCES]\nPipeColor=1\n";
        connection.DBField(5, workspaceFlag);
        DatabasesState().Databases.Add(connection);
    }
    std::string fileOf(const std::string& description) const { return (temp.path() / (description + ".dat")).string(); }

    testsupport::TempFolder temp{"stravo-preference-databases"};
    StartUp::ConnectedPreferenceDatabases choice;
};

TEST_F(PreferenceDatabaseChoice, TheFirstConnectionCarryingTheSectionDecides) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int16_t>> connections;
        std::string expectedDescription;  // "" when the settings file supplies the group
    };
    const Case cases[] = {
        {"no connection carries the section", {{"Internal", 0}, {"User", 0}}, ""},
        {"the first carrying it is held but not in use", {{"Internal", 0}, {"Held", 2}, {"Used", 1}}, ""},
        {"the first carrying it is in use", {{"Internal", 0}, {"Used", 1}, {"Later", 1}}, "Used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DatabasesState().Databases.Clear();
        for (const auto& [description, flag] : c.connections) connect(description, flag);
        EXPECT_EQ(choice.PreferenceDatabaseFile(5), c.expectedDescription.empty() ? "" : fileOf(c.expectedDescription));
        EXPECT_EQ(choice.PreferenceDatabaseFile(21), "");
    }
}

TEST_F(PreferenceDatabaseChoice, AConnectionWhoseFileIsGoneLeavesTheGroupToTheSettingsFile) {
    connect("Missing", 1, false);
    EXPECT_EQ(choice.PreferenceDatabaseFile(5), "");
}

}  // namespace preference_databases_test
