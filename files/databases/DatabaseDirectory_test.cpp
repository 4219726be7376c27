#include "files/databases/DatabaseDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "files/ScenarioTestFixture.h"
#include "files/databases/DatabaseTestFixture.h"
#include "foundation/AppGlobals.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "files/databases/DatabasesState.h"
#include "foundation/FoundationState.h"
#include "files/CScenario.h"

namespace {

namespace fs = std::filesystem;

class DirectoryTest : public database_test::DatabaseFixture {
protected:
    void writeFile(const std::string& path, const std::string& text) const {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::vector<std::string> descriptions(const std::vector<AvailableDatabaseEntry>& list) const {
        std::vector<std::string> texts;
        for (const auto& e : list) texts.push_back(e.Description + "/" + std::to_string(e.Kind));
        return texts;
    }
};

TEST_F(DirectoryTest, DefaultConnectionsAreCreatedAndConnectTheirSections) {
    ASSERT_FALSE(fs::exists(CUSTOM::InternalDatabasePath()));
    CUSTOM::ResetToDefaultDatabases();
    ASSERT_EQ(NumConnectedDatabases(), 2);
    EXPECT_EQ(DatabasesState().NumDefaultDatabases, 2);
    EXPECT_EQ(testsupport::readWholeFile(CUSTOM::InternalDatabasePath()), "Corvane DEFAULT INTERNAL DATABASE\r\n");
    const std::string localTitle = TextBasics::upperCased(Version::Texts().AppTitle) + " LOCAL USER DATABASE";
    EXPECT_EQ(testsupport::readWholeFile(CUSTOM::LocalUserDatabasePath()), localTitle + "\r\n");
    struct Expected { int16_t position; const char* description; int16_t source; std::string file; };
    const Expected expected[] = {
        {1, "Corvane DEFAULT INTERNAL DATABASE", 1, CUSTOM::InternalDatabasePath()},
        {2, localTitle.c_str(), 2, CUSTOM::LocalUserDatabasePath()},
    };
    for (const Expected& e : expected) {
        const CDatabaseObject& db = DatabasesState().Databases(e.position);
        EXPECT_EQ(db.Description, e.description);
        EXPECT_EQ(db.DBCategory, 1);
        EXPECT_EQ(db.DBSourceType, e.source);
        EXPECT_EQ(db.FileName, e.file);
        for (int16_t s : {1, 2, 3, 16, 20}) EXPECT_TRUE(db.IsDBFieldConnected(s)) << e.position << " " << s;
        EXPECT_EQ(db.DBField(4), -1);
        EXPECT_EQ(db.BuildDBString(), "5,1,1,2,1,3,1,16,1,20,1," + std::string(e.description) + ",1," +
                                          std::to_string(e.source) + ",None," + fs::path(e.file).filename().string() +
                                          ",None");
    }
    // Existing files are kept as they are and their other sections marked present.
    install("plant.dat", CUSTOM::InternalDatabasePath());
    CUSTOM::ResetToDefaultDatabases();
    EXPECT_EQ(DatabasesState().Databases(1).Description, "Plant Data");
    EXPECT_EQ(DatabasesState().Databases(1).DBField(4), 0);
    EXPECT_EQ(NumConnectedDatabases(), 2);
}

TEST_F(DirectoryTest, WithoutDirectoryFilesOnlyTheDefaultDatabasesAreAvailable) {
    CUSTOM::ResetToDefaultDatabases();
    const auto list = CUSTOM::ListAvailableDatabases(1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Kind, 1);
    EXPECT_EQ(list[0].Path, CUSTOM::InternalDatabasePath());
    EXPECT_EQ(list[1].Kind, 2);
    EXPECT_TRUE(CUSTOM::ReadUserDatabaseList().empty());
    EXPECT_TRUE(CUSTOM::ListAvailableEnergyCostDatabases(1).empty());
    EXPECT_EQ(CUSTOM::GetDatabaseFileName("Load Plant Database", nullptr), "None");
}

TEST_F(DirectoryTest, HeadedDirectoryFilesListEachDatabaseOnce) {
    CUSTOM::ResetToDefaultDatabases();
    install("DATABASE.LIB", CUSTOM::SharedDatabaseListPath());
    install("SVX_DBUSER.LIB", CUSTOM::UserDatabaseDirectoryPath());
    for (const char* f : {"load_plant.dat", "load_components.dat", "energy.ecd"}) installInProgramFolder(f);

    const auto list = CUSTOM::ListAvailableDatabases(1);
    const std::string local = TextBasics::upperCased(Version::Texts().AppTitle) + " LOCAL USER DATABASE";
    // The plant database is named in both files: once, with the shared list's kind. The missing file is
    // skipped, and the user directory's count past its lines stops at the next heading.
    EXPECT_EQ(descriptions(list),
              (std::vector<std::string>{"Corvane DEFAULT INTERNAL DATABASE/1", local + "/2", "Load Plant Database/3",
                                        "Load Component Database/4"}));
    EXPECT_EQ(list[2].Path, programFolder() + "/./load_plant.dat");
    EXPECT_EQ(descriptions(CUSTOM::ListAvailableDatabases(3)),
              (std::vector<std::string>{"Load Plant Database/3", "Load Component Database/4"}));
    EXPECT_EQ(descriptions(CUSTOM::ListAvailableDatabases(4)),
              (std::vector<std::string>{"Load Plant Database/4", "Load Component Database/4"}));
    EXPECT_EQ(descriptions(CUSTOM::ListAvailableEnergyCostDatabases(1)),
              (std::vector<std::string>{"Plant Energy Costs/3"}));
    EXPECT_EQ(CUSTOM::GetDatabaseFileName("  load component database ", nullptr), programFolder() + "/./load_components.dat");
    EXPECT_EQ(CUSTOM::GetDatabaseFileName("Plant Energy Costs", nullptr), programFolder() + "/./energy.ecd");
    EXPECT_TRUE(CUSTOM::IsDatabaseConnected("Load Plant Database", nullptr));
    EXPECT_FALSE(CUSTOM::IsDatabaseConnected("Nowhere", nullptr));
}

TEST_F(DirectoryTest, OlderDirectoryFormListsEveryExistingFile) {
    const std::string a = installInProgramFolder("load_plant.dat");
    const std::string b = installInProgramFolder("load_user.dat");
    writeFile(CUSTOM::UserDatabaseDirectoryPath(), "Old directory\r\n" + a + "\r\n" + programFolder() +
                                                        "/missing.dat\r\n" + b + "\r\n");
    EXPECT_EQ(descriptions(CUSTOM::ListAvailableDatabases(3)),
              (std::vector<std::string>{"Load Plant Database/4", "Load User Database/4"}));
}

TEST_F(DirectoryTest, CostEntriesCarryTheirParentAndOutsideCostFilesAreLeftOut) {
    const std::string costs = installInProgramFolder("plant.dat");
    const std::string other = install("load_user.dat", programFolder() + "/other.kzq");
    const std::string means = install("load_user.dat", programFolder() + "/means.mcd");
    writeFile(CUSTOM::UserDatabaseDirectoryPath(), "Directory\r\n\r\n[ENGINEERING DATABASES]\r\nNumber= 0\r\n\r\n"
                                                   "[COST DATABASES]\r\nNumber= 3\r\n" + costs + "\r\n" + means +
                                                       ", p.dat, P\r\n" + other + " , plant.dat , Plant Data \r\n");
    const auto list = CUSTOM::ReadUserDatabaseList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (AvailableDatabaseEntry{costs, "Plant Data", 4, 2, "", ""}));
    EXPECT_EQ(list[1], (AvailableDatabaseEntry{other, "Load User Database", 4, 2, "plant.dat", "Plant Data"}));
}

// The shared list names the databases that come with the program below the program folder, whatever the current
// folder: a cost entry's leading "." is resolved as the other entries' are.
TEST_F(DirectoryTest, ACostEntryBelowTheProgramFolderIsFoundFromAnyCurrentFolder) {
    fs::create_directories(programFolder() + "/Cost Databases");
    install("plant.dat", programFolder() + "/Cost Databases/plant.kzq");
    writeFile(CUSTOM::SharedDatabaseListPath(), "Shared\r\n\r\n[ENGINEERING DATABASES]\r\nNumber= 0\r\n\r\n"
                                                "[COST DATABASES]\r\nNumber= 1\r\n"
                                                "./Cost Databases/plant.kzq, Stravo4.dat, Plant Data\r\n");
    const fs::path elsewhere = fs::temp_directory_path();
    const fs::path before = fs::current_path();
    fs::current_path(elsewhere);
    const auto list = CUSTOM::ReadUserDatabaseList();
    fs::current_path(before);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], (AvailableDatabaseEntry{programFolder() + "/./Cost Databases/plant.kzq", "Plant Data", 3, 2,
                                               "Stravo4.dat", "Plant Data"}));
}

TEST_F(DirectoryTest, WrittenDirectoryIsReadBackAndAddedEntriesAppend) {
    const std::string plant = installInProgramFolder("load_plant.dat");
    const std::string costs = install("load_user.dat", programFolder() + "/costs.kzq");
    const std::string energy = installInProgramFolder("energy.ecd");
    ASSERT_TRUE(CUSTOM::AddToUserDatabaseDirectory({{plant, "Load Plant Database", 4, 1, "", ""},
                                                    {costs, "Load User Database", 4, 2, "plant.dat", "Plant"},
                                                    {energy, "Plant Energy Costs", 4, 5, "", ""}}));
    EXPECT_EQ(testsupport::readWholeFile(CUSTOM::UserDatabaseDirectoryPath()),
              "Corvane User Database Directory\r\n\r\n[ENGINEERING DATABASES]\r\nNumber= 1\r\n" + plant +
                  "\r\n\r\n[COST DATABASES]\r\nNumber= 1\r\n" + costs + ", plant.dat, Plant\r\n\r\n"
                  "[ENERGY COST DATABASES]\r\nNumber= 1\r\n" + energy + "\r\n");
    EXPECT_EQ(descriptions(CUSTOM::ListAvailableDatabases(4)), (std::vector<std::string>{"Load Plant Database/4"}));
    ASSERT_EQ(CUSTOM::ReadUserDatabaseList().size(), 1u);
    EXPECT_EQ(CUSTOM::ReadUserDatabaseList()[0].ParentDescription, "Plant");
    // Only the entries of the user's own directory are written back; the heading of engineering databases always.
    ASSERT_TRUE(CUSTOM::WriteUserDatabaseList({{plant, "Load Plant Database", 3, 1, "", ""}}, {}, {}));
    EXPECT_EQ(testsupport::readWholeFile(CUSTOM::UserDatabaseDirectoryPath()),
              "Corvane User Database Directory\r\n\r\n[ENGINEERING DATABASES]\r\nNumber= 0\r\n");
}

// A database found from the current folder is stored with a path that reads the same from any other folder; a
// batch changes no file of the user's.
TEST_F(DirectoryTest, AddedDatabasesAreStoredWithAbsolutePathsAndABatchWritesNone) {
    const std::string plant = installInProgramFolder("load_plant.dat");
    const fs::path previous = fs::current_path();
    fs::current_path(programFolder());
    const bool added =
        CUSTOM::AddToUserDatabaseDirectory({{"load_plant.dat", "Load Plant Database", 4, 1, "", ""}});
    fs::current_path(previous);
    ASSERT_TRUE(added);
    const std::vector<AvailableDatabaseEntry> listed = CUSTOM::ListAvailableDatabases(4);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(fs::path(listed[0].Path).is_absolute()) << listed[0].Path;
    EXPECT_TRUE(fs::equivalent(listed[0].Path, plant));

    const std::string before = testsupport::readWholeFile(CUSTOM::UserDatabaseDirectoryPath());
    FoundationState().BatchMode = true;
    const bool batchAdded = CUSTOM::AddToUserDatabaseDirectory({{plant, "Other Database", 4, 1, "", ""}});
    FoundationState().BatchMode = false;
    EXPECT_TRUE(batchAdded);
    EXPECT_EQ(testsupport::readWholeFile(CUSTOM::UserDatabaseDirectoryPath()), before);
}

TEST_F(DirectoryTest, LookupsOverTheConnectedList) {
    CUSTOM::ResetToDefaultDatabases();
    install("SVX_DBUSER.LIB", CUSTOM::UserDatabaseDirectoryPath());
    installInProgramFolder("load_plant.dat");
    CDatabaseObject plant, costs;
    plant.ParseDBInfo("1,3,1,Load Plant Database,1,4,None,load_plant.dat,None");
    plant.FileName = "None";  // not yet resolved: the directory answers
    DatabasesState().Databases.Add(plant);
    costs.ParseDBInfo("2,11,1,12,1,Plant Costs,2,4,Load Plant Database,costs.kzq,load_plant.dat");
    EXPECT_EQ(costs.DBParentFileName, programFolder() + "/./load_plant.dat");
    DatabasesState().Databases.Add(costs);
    EXPECT_EQ(CUSTOM::GetDatabaseFileName("Load Plant Database", nullptr), programFolder() + "/./load_plant.dat");
    EXPECT_EQ(CUSTOM::FindDatabaseByDescription("PLANT COSTS"), 4);
    EXPECT_EQ(CUSTOM::FindDatabaseByDescription("none such"), 0);
    EXPECT_TRUE(CUSTOM::IsDatabaseSectionConnected("load plant database", 3));
    EXPECT_FALSE(CUSTOM::IsDatabaseSectionConnected("Load Plant Database", 1));
    EXPECT_EQ(CUSTOM::GetCostDatabaseDescription("COSTS.KZQ"), "Plant Costs");
    EXPECT_EQ(CUSTOM::FillCostDatabaseCombo(12),
              (std::vector<std::pair<std::string, int16_t>>{{"All Cost Databases", 0}, {"Plant Costs", 4}}));
    EXPECT_EQ(CUSTOM::FillCostDatabaseCombo(13),
              (std::vector<std::pair<std::string, int16_t>>{{"All Cost Databases", 0}}));
    EXPECT_EQ(CUSTOM::BuildCostDatabaseListText(0), "All Cost Databases|Plant Costs");
    const std::string local = DatabasesState().Databases(2).Description;
    using Entries = std::vector<std::pair<std::string, int16_t>>;
    EXPECT_EQ(CUSTOM::FillEditableDatabaseCombo(3, false), (Entries{{local, 2}, {"Load Plant Database", 3}}));
    EXPECT_EQ(CUSTOM::FillEditableDatabaseCombo(0, false), (Entries{{local, 2}, {"Load Plant Database", 3}}));
    EXPECT_EQ(CUSTOM::FillEditableDatabaseCombo(21, false), Entries{});
    EXPECT_EQ(CUSTOM::FillEditableDatabaseCombo(21, true), (Entries{{local, 2}}));
    DatabasesState().Databases.RemoveLast();
    EXPECT_EQ(CUSTOM::FillCostDatabaseCombo(0),
              (std::vector<std::pair<std::string, int16_t>>{{"All Cost Databases", 0}}));
}

// The knowledge-base cost output is the current scenario's of the model whose scenarios are handed: another
// model's current scenario, naming another file, gives that model's file and the model in use's is not asked.
TEST_F(DirectoryTest, TheKnowledgeBaseCostFileIsTheHandedModelsCurrentScenarios) {
    CUSTOM::ResetToDefaultDatabases();
    const Model model = OpenModel();
    std::unique_ptr<CScenarioManager> saved = std::move(model.Files().ScenarioManager);
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    model.Files().ScenarioManager->AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
    model.Files().ScenarioManager->CurrentPathName("Base Scenario");
    model.Files().ScenarioManager->Scenario(1)->KBaseOutputFileName("in_use_kb.out");
    OtherModel held;
    held.manager().AddScenario("Child", "Base Scenario/Child", "Base Scenario", "", false, false);
    held.manager().CurrentPathName("Base Scenario/Child");
    held.manager().Scenario(2)->KBaseOutputFileName("held_kb.out");
    const std::string heldFile = held.manager().Scenario(2)->KBaseOutputFileNameFullPath();

    const std::string found = CUSTOM::GetDatabaseFileName("kbase cost information", &held.manager());
    const bool connected = CUSTOM::IsDatabaseConnected("Kbase Cost Information", &held.manager());
    const std::string withoutScenarios = CUSTOM::GetDatabaseFileName("Kbase Cost Information", nullptr);
    CDatabaseObject kbase;
    kbase.ParseDBInfo("0,Kbase Cost Information,4,4,None,None,None");
    const std::string checked = kbase.CheckDBFileName(&held.manager());
    model.Files().ScenarioManager = std::move(saved);

    ASSERT_NE(heldFile.find("held_kb.out"), std::string::npos);
    EXPECT_EQ(found, heldFile);
    EXPECT_TRUE(connected);
    EXPECT_EQ(withoutScenarios, "None");
    EXPECT_EQ(checked, heldFile);
    EXPECT_EQ(kbase.FileName, heldFile);
}

}  // namespace
