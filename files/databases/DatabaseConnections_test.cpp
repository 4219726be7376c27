/*
 * These tests write a settings file, and where needed directory files and database files, run
 * Read_INI_Database or WriteDatabaseConnections on them, and compare what is left behind. Results
 * are read from shared state: the Databases list, the messages recorded in `answers`, the calls
 * made to the information window and the settings text. Since that state outlives a single call,
 * the fixture resets what it touches and a test can read twice to see what the first read changed.
 * The two default connections come first, so the first connection from the settings file is
 * Databases(3).
 */
#include "files/databases/DatabaseConnections.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/ScenarioTestFixture.h"
#include "files/databases/DatabaseTestFixture.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "files/databases/DatabasesState.h"
#include "files/CScenario.h"
#include "files/Model.h"

namespace {

namespace fs = std::filesystem;

// Keeps the arguments of the last call only, and counts the calls. The count is what separates a
// list reported once from the same list reported again, as the kept text would be equal in both
// cases.
class RecordingInformationWindow : public DatabaseInformationWindow {
public:
    void ShowInformation(const std::string& caption, const std::string& label, int32_t helpTopic,
                         const std::vector<std::string>& lines) override {
        this->caption = caption;
        this->label = label;
        this->helpTopic = helpTopic;
        this->lines = lines;
        ++shown;
    }
    std::string caption, label;
    int32_t helpTopic = 0;
    std::vector<std::string> lines;
    int shown = 0;
};

// Gives the open model the path "Untitled" for each test, so a database can be found in a model
// folder only through the model a test hands over itself.
class ConnectionsTest : public database_test::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        savedModelPath_ = OpenModel().Document().ModelFilePath;
        OpenModel().Document().ModelFilePath = "Untitled";
    }
    // Undoes SetUp in reverse: the model path goes back while the base fixture is still standing.
    void TearDown() override {
        OpenModel().Document().ModelFilePath = savedModelPath_;
        DatabaseFixture::TearDown();
    }
    // Positions in Databases count from 1, and the default connections are part of the result, so
    // back() is the connection added last.
    std::vector<std::string> connectedDescriptions() const {
        std::vector<std::string> texts;
        for (int16_t i = 1; i <= DatabasesState().Databases.Count(); ++i) texts.push_back(DatabasesState().Databases(i).Description);
        return texts;
    }

    RecordingInformationWindow window;
    // Declared after `window` so that it is destroyed before it: the link never points at a window
    // that is gone.
    Link<DatabaseInformationWindow>::Scoped windowLink{&window};

private:
    std::string savedModelPath_;
};

// A count of section pairs comes first, here 2, for the pairs 1,1 and 3,1. Then follow the
// description, the category (1, engineering), the source type (4), the parent's description, the
// file and the parent's file. Section 3 is therefore connected, while section 2, which the record
// does not name, reads as -1.
const std::string kPlantRecord = "2,1,1,3,1,Load Plant Database,1,4,None,load_plant.dat,None";

TEST_F(ConnectionsTest, WithoutTheSectionOnlyTheDefaultsAreConnectedSilently) {
    writeSettings("[General Preferences]\r\nAuto Save= 0\r\n");
    IOFILES::Read_INI_Database(nullptr);
    EXPECT_EQ(NumConnectedDatabases(), 2);
    EXPECT_EQ(DatabasesState().NumDefaultDatabases, 2);
    EXPECT_TRUE(answers->messages.empty());
    EXPECT_EQ(window.shown, 0);
    // A settings file that does not exist must give the same quiet result as one without the
    // section.
    fs::remove(IOFILES::SettingsState().SettingsFilePath);
    IOFILES::Read_INI_Database(nullptr);
    EXPECT_EQ(NumConnectedDatabases(), 2);
    EXPECT_TRUE(answers->messages.empty());
}

// The folder searched is that of the model handed (here one beside the open, untitled model).
TEST_F(ConnectionsTest, ADatabaseFoundInTheModelFolderIsConnectedAndAddedToTheDirectory) {
    fs::create_directories(temp / "models");
    const std::string path = install("load_plant.dat", (temp / "models" / "load_plant.dat").string());
    OtherModel held;
    held.document.ModelFilePath = (temp / "models" / "network.svx").string();
    writeSettings("[Database Connections]\r\nNumber of Databases=  1\r\nDatabase1= " + kPlantRecord + "\r\n");
    IOFILES::Read_INI_Database(&held.manager());
    ASSERT_EQ(NumConnectedDatabases(), 3);
    EXPECT_EQ(DatabasesState().Databases(3).Description, "Load Plant Database");
    EXPECT_EQ(DatabasesState().Databases(3).FileName, path);
    EXPECT_TRUE(DatabasesState().Databases(3).IsDBFieldConnected(3));
    EXPECT_EQ(DatabasesState().Databases(3).DBField(2), -1);
    EXPECT_TRUE(answers->messages.empty());
    ASSERT_EQ(window.shown, 1);
    EXPECT_EQ(window.caption, "Databases Added");
    EXPECT_EQ(window.label, "The following databases have been added:");
    EXPECT_EQ(window.helpTopic, 511);
    EXPECT_EQ(window.lines, (std::vector<std::string>{
                                "These databases were not found in your available database list and were added.",
                                "Choose Database Manager from the Database menu to add, remove or modify ",
                                "available or connected databases.", " ", "Load Plant Database (" + path + ")"}));
    // Level 4 lists just the user's own directory file, so an entry here shows that the read wrote
    // the found database into it, not only into Databases.
    const auto directory = CUSTOM::ListAvailableDatabases(4);
    ASSERT_EQ(directory.size(), 1u);
    EXPECT_EQ(directory[0].Path, path);

    // Read again, the directory now names it: no second report.
    IOFILES::Read_INI_Database(&held.manager());
    EXPECT_EQ(NumConnectedDatabases(), 3);
    EXPECT_EQ(window.shown, 1);
}

// The knowledge-base cost connection is the results file of the current scenario of the model handed.
TEST_F(ConnectionsTest, TheKnowledgeBaseCostConnectionIsTheHandedModelsCurrentScenarios) {
    OtherModel held;
    // The record below names the same file, so the first read alone could not tell whether the
    // name came from the record or from the scenario. The second read, with the same settings and
    // no model, gives "None" and so settles it.
    held.manager().Scenario(1)->KBaseOutputFileName("held_kb.out");
    writeSettings("[Database Connections]\r\nNumber of Databases= 1\r\nDatabase1= 0,Kbase Cost Information,4,4,None,"
                  "held_kb.out,None\r\n");
    IOFILES::Read_INI_Database(&held.manager());
    ASSERT_EQ(NumConnectedDatabases(), 3);
    EXPECT_EQ(DatabasesState().Databases(3).FileName, "held_kb.out");
    // A model without that results file leaves the connection unconnected.
    IOFILES::Read_INI_Database(nullptr);
    ASSERT_EQ(NumConnectedDatabases(), 3);
    EXPECT_EQ(DatabasesState().Databases(3).FileName, "None");
}

// A model named without its folder, as a batch list names it, lies in the current folder.
TEST_F(ConnectionsTest, ADatabaseBesideAModelNamedWithoutItsFolderIsFound) {
    fs::create_directories(temp / "models");
    install("load_plant.dat", (temp / "models" / "load_plant.dat").string());
    const fs::path previous = fs::current_path();
    fs::current_path(temp / "models");
    OtherModel held;
    held.document.ModelFilePath = "network.svx";
    writeSettings("[Database Connections]\r\nNumber of Databases=  1\r\nDatabase1= " + kPlantRecord + "\r\n");
    IOFILES::Read_INI_Database(&held.manager());
    // Put back before the first ASSERT, since a failing ASSERT leaves the test at once and later
    // tests would then run in the wrong current folder.
    fs::current_path(previous);
    ASSERT_EQ(NumConnectedDatabases(), 3);
    EXPECT_EQ(DatabasesState().Databases(3).Description, "Load Plant Database");
    EXPECT_TRUE(DatabasesState().Databases(3).IsDBFieldConnected(3));
    // The record built from the connection names the file without a folder, just as it was read,
    // so a settings file does not become tied to the folder where the database was found.
    EXPECT_EQ(DatabasesState().Databases(3).BuildDBString(), kPlantRecord);
}

// One record can be found and the other cannot: the missing one must be reported without holding
// up the connection of the first.
TEST_F(ConnectionsTest, SearchFoldersOfThePreferencesAndMissingDatabases) {
    fs::create_directories(temp / "shared");
    const std::string path = install("load_plant.dat", (temp / "shared" / "load_plant.dat").string());
    IOFILES::SettingsState().GeneralPreferences.NumDatabaseLocations = 2;
    // Locations count from 1, hence three entries for a count of 2. The folder `empty` is never
    // created, so the search has to pass over it and go on to `shared`.
    IOFILES::SettingsState().GeneralPreferences.DatabaseLocations = {"", (temp / "empty").string(), (temp / "shared").string()};
    writeSettings("[Database Connections]\r\nNumber of Databases= 2\r\nDatabase1= " + kPlantRecord +
                  "\r\nDatabase2= 1,1,1,Lost Database,1,4,None,lost.dat,None\r\n");
    IOFILES::Read_INI_Database(nullptr);
    EXPECT_EQ(DatabasesState().Databases(NumConnectedDatabases()).FileName, path);
    EXPECT_EQ(NumConnectedDatabases(), 3);
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_EQ(answers->lastMessage(),
              "Lost Database - is not an available database. Could not connect to database.\r\n\r\n"
              "To eliminate this warning message set a new User Default on the Available Databases Tab in Database "
              "Manager window.");
    EXPECT_EQ(answers->beeps, 1);
}

// The cost file itself exists and is listed in the directory. The refusal rests only on its
// parent, "Missing Parent", which is neither connected nor listed.
TEST_F(ConnectionsTest, ACostDatabaseWithoutItsEngineeringDatabaseIsRefused) {
    const std::string costs = install("load_user.dat", programFolder() + "/costs.kzq");
    // The stream is a temporary, closed at the end of this statement, so the whole directory file
    // is on disk before the read below.
    std::ofstream(CUSTOM::UserDatabaseDirectoryPath(), std::ios::binary)
        << "Directory\r\n\r\n[ENGINEERING DATABASES]\r\nNumber= 0\r\n\r\n[COST DATABASES]\r\nNumber= 1\r\n"
        << costs << ", missing.dat, Missing Parent\r\n";
    writeSettings("[Database Connections]\r\nNumber of Databases= 1\r\nDatabase1= 1,12,1,Load User Database,2,4,"
                  "Missing Parent,costs.kzq,None,10,1,1,1,1,1,1,1,1,1,1,2,0,0\r\n");
    IOFILES::Read_INI_Database(nullptr);
    EXPECT_EQ(NumConnectedDatabases(), 2);
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_EQ(answers->lastMessage(),
              "Could not connect to database.\r\n\r\nLoad User Database cost database does not have an available "
              "engineering database.\r\nIt was looking for the following database description.\r\n          "
              "Missing Parent\r\n\r\nTo eliminate this warning message set a new User Default on the Available "
              "Databases Tab in Database Manager window.");
}

// A model written when the internal database had its former name names the cost database's parent by it: the
// cost database hangs below the internal database as it is called now, and is written back under that name.
TEST_F(ConnectionsTest, ACostDatabaseNamingTheInternalDatabaseByItsFormerNameFindsIt) {
    const std::string costs = install("load_user.dat", programFolder() + "/costs.kzq");
    std::ofstream(CUSTOM::UserDatabaseDirectoryPath(), std::ios::binary)
        << "Directory\r\n\r\n[ENGINEERING DATABASES]\r\nNumber= 0\r\n\r\n[COST DATABASES]\r\nNumber= 1\r\n"
        << costs << ", Stravo4.dat, Stravo Internal Database\r\n";
    const std::string record = "1,12,1,Load User Database,2,4,%s,costs.kzq,Stravo4.dat,10,1,1,1,1,1,1,1,1,1,1,2,0,0";
    // Copies the record and swaps the two characters "%s" for the parent, so one text serves both
    // as the input with the former name and as the expected output with the present one.
    auto named = [&](std::string parent) { return std::string(record).replace(record.find("%s"), 2, parent); };
    writeSettings("[Database Connections]\r\nNumber of Databases= 1\r\nDatabase1= " + named("Stravo Internal Database") +
                  "\r\n");
    IOFILES::Read_INI_Database(nullptr);
    EXPECT_TRUE(answers->messages.empty()) << answers->lastMessage();
    ASSERT_EQ(NumConnectedDatabases(), 3);
    EXPECT_EQ(DatabasesState().Databases(1).Description, CUSTOM::kInternalDatabaseTitle);
    EXPECT_EQ(DatabasesState().Databases(3).DBParentDesc, CUSTOM::kInternalDatabaseTitle);
    // The parent's file is replaced along with its name: the record says Stravo4.dat, the
    // connection holds the full path of the internal database.
    EXPECT_EQ(DatabasesState().Databases(3).DBParentFileName, CUSTOM::InternalDatabasePath());
    const std::vector<AvailableDatabaseEntry> listed = CUSTOM::ReadUserDatabaseList();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].ParentDescription, CUSTOM::kInternalDatabaseTitle);
    ASSERT_TRUE(IOFILES::WriteDatabaseConnections());
    EXPECT_NE(settingsText().find("Database1= " + named(CUSTOM::kInternalDatabaseTitle) + "\r\n"), std::string::npos)
        << settingsText();
}

// The count promises three records but only Database2 is there. Database1 and Database3 are both
// missing, the message names the later one, and the record between them is still connected.
TEST_F(ConnectionsTest, FewerRecordsThanTheCountWarnWithTheLastMissingKey) {
    install("DATABASE.LIB", CUSTOM::SharedDatabaseListPath());
    installInProgramFolder("load_plant.dat");
    writeSettings("[Database Connections]\r\nNumber of Databases= 3\r\nDatabase2= " + kPlantRecord + "\r\n");
    IOFILES::Read_INI_Database(nullptr);
    EXPECT_EQ(connectedDescriptions().back(), "Load Plant Database");
    EXPECT_EQ(DatabasesState().Databases(3).DBSourceType, 4);
    // The "/./" comes from an entry of the shared list that begins with ".": the program folder, a
    // slash and the entry are joined as they stand, without tidying the path.
    EXPECT_EQ(DatabasesState().Databases(3).FileName, programFolder() + "/./load_plant.dat");
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_NE(answers->lastMessage().find("Can't find variable name Database3.\nUsing"), std::string::npos)
        << answers->lastMessage();
}

TEST_F(ConnectionsTest, WrittenInTheOrderEngineeringCostEnergy) {
    // Sets NumDefaultDatabases to 2, so that the writing below starts with the third connection.
    CUSTOM::ResetToDefaultDatabases();
    writeSettings("[Last Files]\r\nFile1= a.svx\r\n\r\n[Database Connections]\r\nNumber of Databases= 1\r\n"
                  "Database1= old\r\n \r\n[Highlight]\r\nColor= 1\r\n");
    CDatabaseObject energy, cost, engineering, kbase;
    energy.ParseDBInfo("1,15,1,Energy Prices,5,4,None,prices.ecd,None");
    cost.ParseDBInfo("1,12,1,Plant Costs,2,4,None,costs.kzq,None,10,1,1,1,1,1,1,1,1,1,2,2,0,1");
    engineering.ParseDBInfo(kPlantRecord);
    kbase.ParseDBInfo("0,Kbase Cost Information,4,4,None,kb.out,None");
    // Added in an order that differs from the expected one, so the sorting by category is really
    // put to the test. The knowledge-base connection is added too but does not appear in the file,
    // which is why four additions give a count of 3.
    for (const CDatabaseObject* db : {&energy, &kbase, &cost, &engineering}) DatabasesState().Databases.Add(*db);
    ASSERT_TRUE(IOFILES::WriteDatabaseConnections());
    // Only the section's own lines change. The old record "Database1= old" goes, while the
    // sections before and after it and the line holding a single blank stay as they were.
    EXPECT_EQ(settingsText(),
              "[Last Files]\r\nFile1= a.svx\r\n\r\n[Database Connections]\r\nNumber of Databases=  3\r\n"
              "Database1= " + kPlantRecord + "\r\n"
              "Database2= 1,12,1,Plant Costs,2,4,None,costs.kzq,None,10,1,1,1,1,1,1,1,1,1,2,2,0,1\r\n"
              "Database3= 1,15,1,Energy Prices,5,4,None,prices.ecd,None\r\n \r\n[Highlight]\r\nColor= 1\r\n");
}

}  // namespace
