#include "files/databases/DatabaseLoad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "files/databases/DatabaseConnections.h"
#include "files/databases/DatabaseSections.h"
#include "files/databases/DatabaseTestFixture.h"
#include "foundation/AppGlobals.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/ThermalProperties.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"
#include "model/pipes/PipesState.h"
#include "files/databases/DatabasesState.h"

namespace {

namespace fs = std::filesystem;

class CapturedReport : public DatabaseInformationWindow {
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

class LoadTest : public database_test::DatabaseFixture {
protected:
    // The internal and local user databases from fixtures, and further databases connected after them.
    void connect(const std::string& internal, const std::string& local, const std::vector<std::string>& more) {
        install(internal, CUSTOM::InternalDatabasePath());
        install(local, CUSTOM::LocalUserDatabasePath());
        CUSTOM::ResetToDefaultDatabases();
        for (const std::string& fixture : more) {
            const std::string path = installInProgramFolder(fixture);
            CDatabaseObject db;
            db.ParseDBInfo("3,1,1,2,1,3,1," + CUSTOM::ReadDatabaseDescription(path) + ",1,4,None," + fixture + ",None",
                           path);
            DatabasesState().Databases.Add(db);
        }
    }
    std::vector<std::string> fluidNames() const {
        std::vector<std::string> names;
        for (int16_t i = 1; i <= NumUserFluids(); ++i)
            names.push_back(DatabasesState().UserFluids[i]->Fluidname + "@" + std::to_string(DatabasesState().UserFluids[i]->DBSourceNum));
        return names;
    }

    CapturedReport report;
    Link<DatabaseInformationWindow>::Scoped reportLink{&report};
};

TEST_F(LoadTest, EarlierDatabasesWinAndMaterialsMergeAcrossDatabases) {
    connect("load_internal.dat", "load_user.dat", {"load_plant.dat"});
    ReadUserDataFile();

    // "Air" of the internal database stays; the plant database's count past its one fluid stops at the heading.
    EXPECT_EQ(fluidNames(), (std::vector<std::string>{"Air@1", "Methane@1", "Nitrogen@3"}));
    EXPECT_TRUE(DatabasesState().UserFluids[1]->ReadOnly);
    EXPECT_FALSE(DatabasesState().UserFluids[3]->ReadOnly);
    ASSERT_EQ(report.shown, 1);
    EXPECT_EQ(report.caption, "Duplicate Database Items Found");
    EXPECT_EQ(report.label, "The following duplicates were not included in the data for this model:");
    EXPECT_EQ(report.helpTopic, 511);
    EXPECT_EQ(report.lines, (std::vector<std::string>{"Duplicate custom data names were found for 1 item.", "",
                                                      "Air, File: " + CUSTOM::LocalUserDatabasePath()}));

    ASSERT_EQ(PipesState().NumPipeMaterials, 1);
    const CPipeMaterial& steel = PipesState().PipeMaterials[1];
    EXPECT_EQ(steel.Name(), "Steel");
    EXPECT_EQ(steel.MSTSourceDBIndex, 1);
    ASSERT_EQ(steel.NumSizes(), 2);
    EXPECT_EQ(steel.PipeSize(1).Name(), "2 inch");
    EXPECT_EQ(steel.PipeSize(2).Name(), "4 inch");  // the size the local user database adds
    EXPECT_EQ(steel.PipeSize(2).MSTSourceDBIndex, 2);
    ASSERT_EQ(steel.PipeSize(1).NumTypes(), 1);
    // The internal database left the inner diameter at 0: the plant database's value fills it.
    EXPECT_FLOAT_EQ(steel.PipeSize(1).PipeType(1).ID, 2.067f);
    EXPECT_EQ(steel.PipeSize(1).PipeType(1).IDUnits, "inches");
}

TEST_F(LoadTest, ComponentsOfOneNameKeepTheOneReadLast) {
    connect("load_internal.dat", "load_user.dat", {"load_components.dat"});
    ReadUserDataFile();
    ASSERT_EQ(NumCustomJcts(), 3);
    struct Expected { const char* name; int16_t type; };
    const Expected expected[] = {{"Gate, main", 8}, {"Gate", 8}, {"Booster", 17}};
    for (int16_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(JunctionsProgramState().CustomJcts[i]->CustomName, expected[i - 1].name);
        EXPECT_EQ(JunctionsProgramState().CustomJcts[i]->JctType, expected[i - 1].type);
        EXPECT_EQ(JunctionsProgramState().CustomJcts[i]->DBSourceNum, 3);
        EXPECT_TRUE(JunctionsProgramState().CustomJcts[i]->DataLine.empty());
    }
    ASSERT_EQ(report.shown, 1);  // the local "Air" beside the internal one, and the tank
    EXPECT_EQ(report.lines[0], "Duplicate custom data names were found for 2 items.");
    EXPECT_EQ(report.lines[3], "Gate (Tank), File: " + programFolder() + "/load_components.dat");
}

TEST_F(LoadTest, ANotConnectedFileKeepsEachComponentsWholeLine) {
    std::vector<std::string> lines;
    ASSERT_TRUE(CUSTOM::ReadDatabaseLines(installInProgramFolder("load_components.dat"), lines));
    std::vector<std::shared_ptr<CCustomJct>> list;
    EXPECT_EQ(CUSTOM::ReadCustomNameList(lines, static_cast<size_t>(CUSTOM::FindHeadingLine(lines, "[valve list]")),
                                         0, 8, list),
              2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->CustomName, "Gate, main");
    EXPECT_EQ(list[0]->DataLine, "\"Gate, main\",40007,1,valve data");
}

TEST_F(LoadTest, SectionsNotConnectedAndMissingFilesAddNothing) {
    connect("load_internal.dat", "load_user.dat", {"load_plant.dat"});
    DatabasesState().Databases(1).DBField(1, 2);  // inactive: not read
    DatabasesState().Databases(3).FileName = programFolder() + "/gone.dat";
    ReadUserDataFile();
    EXPECT_EQ(fluidNames(), (std::vector<std::string>{"Air@2"}));
    EXPECT_EQ(report.shown, 0);
    ASSERT_EQ(PipesState().NumPipeMaterials, 1);
    EXPECT_LE(PipesState().PipeMaterials[1].PipeSize(1).PipeType(1).ID, 0.0f);  // no database gave a positive diameter
}

TEST_F(LoadTest, TheTraceNamesEveryStepInOrder) {
    connect("load_internal.dat", "load_user.dat", {});
    FoundationState().DebugLevel = 4;
    ReadUserDataFile();
    FoundationState().DebugLevel = 0;
    std::istringstream trace(testsupport::readWholeFile(fs::path(programFolder()) / "GeneralDebugFile.txt"));
    std::vector<std::string> steps;
    for (std::string line; std::getline(trace, line);) {
        const auto at = line.find("Calling ");
        if (at != std::string::npos) steps.push_back(line.substr(at + 8));
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"ReadFluidNames", "ReadCompNames", "ReadMaterialList",
                                               "ReadInsulationNames", "ReadAddLosses", "ReadEnergyCosts",
                                               "ReadPipeMaterialCosts", "ReadComponentCosts", "ReadAddLossCosts",
                                               "ReadCostScaleTablesAndMultipliers", "RemoveAllDBDups"}));
}

TEST_F(LoadTest, InsulationAndFittingsComeFromTheirConnectedSections) {
    connect("internal.dat", "user.dat", {});
    ReadUserDataFile();
    ASSERT_EQ(PipesState().NumInsulations, 3);
    EXPECT_EQ(PipesState().Insulations[1].Name, "Mineral Wool");
    EXPECT_TRUE(PipesState().Insulations[1].ReadOnly);
    EXPECT_EQ(PipesState().Insulations[3].Name, "Test Board");
    EXPECT_EQ(PipesState().Insulations[3].DBSourceNum, 2);
    EXPECT_FALSE(PipesState().Insulations[3].ReadOnly);
    ASSERT_TRUE(PipesState().AddLossMgr != nullptr);
}

}  // namespace
