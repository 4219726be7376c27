#include "files/DatabaseObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/databases/DatabaseTestFixture.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JunctionsState.h"
#include "files/databases/DatabasesState.h"

namespace {

using database_test::DatabaseFixture;
namespace fs = std::filesystem;

class ConnectionRecordTest : public DatabaseFixture {};

TEST(ConnectionRecord, PlantDataRecordIsBuiltAndParsedBack) {
    CDatabaseObject db;
    db.Description = "Plant Data";
    db.FileName = "C:\\plant\\PLANT.DAT";
    for (int16_t s = 1; s <= 21; ++s) db.DBField(s, -1);
    db.DBField(1, 1);
    db.DBField(3, 1);
    db.DBField(20, 2);
    db.DBField(16, 0);  // present but not connected: not in the record
    const std::string record = "3,1,1,3,1,20,2,Plant Data,1,4,None,PLANT.DAT,None";
    EXPECT_EQ(db.BuildDBString(), record);

    CDatabaseObject back;
    back.ParseDBInfo(record);
    EXPECT_EQ(back.Description, "Plant Data");
    EXPECT_EQ(back.DBCategory, 1);
    EXPECT_EQ(back.DBSourceType, 4);
    EXPECT_EQ(back.DBParentDesc, "None");
    EXPECT_EQ(back.DBParentFileName, "None");
    EXPECT_EQ(back.FileName, "PLANT.DAT");
    EXPECT_EQ(back.DBField(1), 1);
    EXPECT_EQ(back.DBField(3), 1);
    EXPECT_EQ(back.DBField(20), 2);
    EXPECT_EQ(back.DBField(2), -1);
    EXPECT_FALSE(back.DBDeletedFlag);
    EXPECT_EQ(back.BuildDBString(), record);
}

TEST(ConnectionRecord, RecordEdgeCases) {
    struct Case {
        const char* record;
        bool deleted;
        const char* description;
        int16_t section;  // a section whose flag is checked
        int16_t flag;
    };
    const Case cases[] = {
        {"2,25,1,3,1,Pairs,1,4,None,P.DAT,None", false, "Pairs", 3, 1},  // the pair of section 25 is skipped
        {"-1,Gone,1,4,None,G.DAT,None", true, "Gone", 1, -1},            // a removal connects nothing
        {"0,Short", false, "Short", 1, -1},                               // missing fields keep their values
        {"x,1,1,Text Count,1,4", false, "1", 1, -1},                      // text in the count reads as none
        {"9,1,1", false, "", 1, 1},                                        // a count past the end
        {"ABCDEFGHIJKLMNOOlder Database", false, "Older Database", 1, -1}, // the older form without commas
    };
    for (const Case& c : cases) {
        CDatabaseObject db;
        db.ParseDBInfo(c.record);
        EXPECT_EQ(db.DBDeletedFlag, c.deleted) << c.record;
        EXPECT_EQ(db.Description, c.description) << c.record;
        EXPECT_EQ(db.DBField(c.section), c.flag) << c.record;
    }
    CDatabaseObject older;
    older.ParseDBInfo("ABCDEFGHIJKLMNOOlder Database");
    EXPECT_EQ(older.DBSourceType, 3);
    EXPECT_EQ(older.FileName, "None");
}

TEST(ConnectionRecord, CostRecordKeepsTenMultipliersAndTwoFlags) {
    CDatabaseObject db;
    db.ParseDBInfo("1,12,1,Plant Costs,2,4,Plant Data,COSTS.KZQ,PLANT.DAT,12,1.5,2,3,4,5,6,7,8,9,10,11,12,2,1,0");
    EXPECT_EQ(db.DBCategory, 2);
    EXPECT_EQ(db.DBParentDesc, "Plant Data");
    EXPECT_EQ(db.DBParentFileName, "PLANT.DAT");  // no directory to look the parent up in
    EXPECT_FLOAT_EQ(db.UserCostMultiplier(1), 1.5f);
    EXPECT_FLOAT_EQ(db.UserCostMultiplier(10), 10.0f);
    EXPECT_FLOAT_EQ(db.UserCostMultiplier(11), 1.0f);
    EXPECT_EQ(db.ScaleTableFlag(3), 1);
    EXPECT_EQ(db.ScaleTableFlag(4), 0);
    const std::string built = db.BuildDBString();
    EXPECT_EQ(built, "1,12,1,Plant Costs,2,4,Plant Data,COSTS.KZQ,PLANT.DAT,10,1.5,2,3,4,5,6,7,8,9,10,2,1,0");
    // A description holding a comma is stored with character 21 and read back whole.
    CDatabaseObject comma;
    comma.Description = "Plant, east";
    CDatabaseObject back;
    back.ParseDBInfo(comma.BuildDBString());
    EXPECT_EQ(back.Description, "Plant, east");
}

TEST(ConnectionRecord, ScenarioDifferenceOfAChildAgainstItsParent) {
    const std::string parent = "2,1,1,3,1,Plant Data,1,4,None,PLANT.DAT,None";
    const std::string cost = "1,12,1,Costs,2,4,Plant Data,COSTS.KZQ,None,10,1,1,1,1,1,1,1,1,1,1,2,0,0";
    const struct {
        std::string child;
        std::string parent;
        std::string difference;
        bool same;
    } cases[] = {
        {parent, parent, ",,,,,,,,,,", true},  // an equal group of pairs leaves its count empty too
        {"2,1,1,3,2,Plant Data,1,4,None,PLANT.DAT,None", parent, "2,1,1,3,2,,,,,,", false},
        {"3,1,1,3,1,20,2,Plant Data,1,4,None,PLANT.DAT,None", parent, "3,1,1,3,1,20,2,,,,,,", false},
        {"0,Plant Data,1,4,None,PLANT.DAT,None", parent, "0,,,,,,", false},
        {"2,1,1,3,1,Plant Data,1,4,None,PLANT2.DAT,None", parent, ",,,,,,,,,PLANT2.DAT,", false},
        {cost, cost, ",,,,,,,,,,,,,,,,,,,,,,", true},
        {"1,12,1,Costs,2,4,Plant Data,COSTS.KZQ,None,10,1,1,1.5,1,1,1,1,1,1,1,2,0,0", cost,
         ",,,,,,,,,10,1,1,1.5,1,1,1,1,1,1,1,,,", false},
        {"1,12,1,Costs,2,4,Plant Data,COSTS.KZQ,None,10,1,1,1,1,1,1,1,1,1,1,2,0,1", cost,
         ",,,,,,,,,,,,,,,,,,,,2,0,1", false},
    };
    for (const auto& c : cases) {
        const std::string difference = CDatabaseObject::BuildScenarioData(2, 1, c.child, 1, c.parent, "Child");
        EXPECT_EQ(difference, c.difference) << c.child;
        EXPECT_EQ(CDatabaseObject::IsSameConnection(c.child, c.parent), c.same) << c.child;
        // The difference and the parent's record give the child's record back.
        EXPECT_EQ(CDatabaseObject::BuildScenarioData(1, 1, difference, 1, c.parent, "Child"), c.child) << c.child;
    }
    // A difference that marks the inherited group with "-" and its count rebuilds the parent's pairs too.
    EXPECT_EQ(CDatabaseObject::BuildScenarioData(1, 1, "-2,,,,,,,,,PLANT2.DAT,", 1, parent, "Child"),
              "2,1,1,3,1,Plant Data,1,4,None,PLANT2.DAT,None");
}

TEST(ConnectionRecord, TemporaryFlagsAndExclusiveSections) {
    CDatabaseObject db;
    db.DBField(4, -1);
    db.DBField(1, 1);
    db.InitTempFields();
    EXPECT_TRUE(db.SetTempField(4, 1));  // absent stays absent, exclusiveness still reported
    EXPECT_EQ(db.GetTempField(4), -1);
    EXPECT_FALSE(db.SetTempField(1, 1));
    EXPECT_FALSE(db.SetTempField(5, 2));
    EXPECT_TRUE(db.TransferTempFields());
    EXPECT_EQ(db.DBField(5), 2);
    db.InitTempFields();
    EXPECT_FALSE(db.TransferTempFields());
}

TEST_F(ConnectionRecordTest, ACountOfNoneWithAFileMarksTheHeadingsFound) {
    const std::string path = installInProgramFolder("plant.dat");
    CDatabaseObject db;
    db.ParseDBInfo("1,1,1,Plant Data,1,4,None,plant.dat,None", path);
    EXPECT_EQ(db.FileName, path);
    EXPECT_EQ(db.DBField(1), 1);   // named by the record
    EXPECT_EQ(db.DBField(2), 0);   // "[Valve List]"
    EXPECT_EQ(db.DBField(3), 0);
    EXPECT_EQ(db.DBField(4), 0);
    EXPECT_EQ(db.DBField(20), 0);
    EXPECT_EQ(db.DBField(16), -1);  // not in the file
    EXPECT_EQ(db.DBField(21), -1);
    const auto sections = db.FillDBSections(-1, {}, true);
    ASSERT_EQ(sections.size(), 5u);
    EXPECT_EQ(sections[1].first, "Components - [Valve List]");
    EXPECT_EQ(sections[1].second, 208);
}

TEST_F(ConnectionRecordTest, DescriptionOfADatabaseFile) {
    struct Case { const char* text; const char* description; };
    const Case cases[] = {
        {"  Plant Data  \r\n[Fluid List]\r\n", "Plant Data"},
        {"[Fluid List]\r\nNumber= 0\r\n", "UNTITLED DATABASE"},
        {"\r\nPlant Data\r\n", "UNTITLED DATABASE"},
        {"", "UNTITLED DATABASE"},
        // An internal database written before it was renamed reads by its current name.
        {"Stravo Internal Database\r\n\r\n[Fluid List]\r\n", "Corvane DEFAULT INTERNAL DATABASE"},
        {"STRAVO INTERNAL DATABASE\r\n", "Corvane DEFAULT INTERNAL DATABASE"},
        {"Stravo Internal Database 2\r\n", "Stravo Internal Database 2"},
    };
    for (const Case& c : cases) {
        const fs::path file = temp.write("description.dat", c.text);
        EXPECT_EQ(CUSTOM::ReadDatabaseDescription(file.string()), c.description) << c.text;
    }
    EXPECT_EQ(CUSTOM::ReadDatabaseDescription((temp / "absent.dat").string()), "UNTITLED DATABASE");
    EXPECT_EQ(CUSTOM::ReadDatabaseDescription(temp.path().string()), "UNTITLED DATABASE");  // a folder
}

TEST_F(ConnectionRecordTest, ValidDatabaseFiles) {
    struct Case { const char* description; const char* text; bool valid; };
    const Case cases[] = {
        {"Only a Description", "Only a Description\r\n", true},
        {"Description and Blank", "Description and Blank\r\n  \r\n", true},
        {"Text Without Heading", "Text Without Heading\r\nsome text\r\n", false},
    };
    for (const Case& c : cases) {
        CDatabaseObject db;
        const fs::path file = temp.write("valid.dat", c.text);
        db.ParseDBInfo(std::string("0,") + c.description + ",1,4,None,valid.dat,None", file.string());
        EXPECT_EQ(db.IsValidDBFile(), c.valid) << c.description;
    }
    CDatabaseObject local;
    local.Description = TextBasics::upperCased(Version::Texts().AppTitle) + " LOCAL USER DATABASE";
    for (int16_t s = 1; s <= 21; ++s) local.DBField(s, -1);
    EXPECT_TRUE(local.IsValidDBFile());
    CDatabaseObject nowhere;
    for (int16_t s = 1; s <= 21; ++s) nowhere.DBField(s, -1);
    EXPECT_FALSE(nowhere.IsValidDBFile());
}

TEST_F(ConnectionRecordTest, CheckDBFileNameComparesTheDescriptionExactly) {
    const std::string plant = installInProgramFolder("plant.dat");
    CDatabaseObject exact;
    exact.Description = "Plant Data";
    exact.FileName = plant;
    EXPECT_EQ(exact.CheckDBFileName(nullptr), plant);

    CDatabaseObject otherCase;
    otherCase.Description = "PLANT DATA";
    otherCase.FileName = plant;
    EXPECT_EQ(otherCase.CheckDBFileName(nullptr), "None");  // no directory names it
    EXPECT_EQ(otherCase.FileName, "None");

    std::ofstream(CUSTOM::SharedDatabaseListPath(), std::ios::binary)
        << "List\r\n\r\n[ENGINEERING DATABASES]\r\nNumber= 1\r\n.\\plant.dat\r\n";
    otherCase.FileName = plant;
    // Found again through the shared list (descriptions compared there without regard to case), its entry
    // resolved below the program folder as written.
    EXPECT_EQ(otherCase.CheckDBFileName(nullptr), programFolder() + "/./plant.dat");
}

TEST_F(ConnectionRecordTest, OldCompressorHeadingIsConvertedOnceInPlace) {
    const std::string path = installInProgramFolder("old_pumps.dat");
    CDatabaseObject db;
    db.ParseDBInfo("0,Old Compressors,1,4,None,old_pumps.dat,None", path);
    EXPECT_EQ(db.DBField(2), 0);
    EXPECT_EQ(db.DBField(1), 0);
    std::string expected = fixtureText("old_pumps.dat");
    expected.replace(expected.find("[Pump List]"), 11, "[Compressor/Fan List]");
    EXPECT_EQ(testsupport::readWholeFile(path), expected);
    EXPECT_FALSE(fs::exists(fs::path(path).parent_path() / "svxtemp.fil"));
}

TEST_F(ConnectionRecordTest, AnUnwritableOldFileKeepsItsBytesAndItsCompressors) {
    const std::string path = installInProgramFolder("old_pumps.dat");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    CDatabaseObject db;
    db.ParseDBInfo("0,Old Compressors,1,4,None,old_pumps.dat,None", path);
    EXPECT_EQ(db.DBField(2), 0);  // the old heading counts as the compressor heading
    EXPECT_EQ(testsupport::readWholeFile(path), fixtureText("old_pumps.dat"));

    db.DBField(2, 1);
    DatabasesState().Databases.Add(db);
    ReadCompNames();
    ASSERT_EQ(NumCustomJcts(), 1);
    EXPECT_EQ(JunctionsProgramState().CustomJcts[1]->CustomName, "Booster");
    EXPECT_EQ(JunctionsProgramState().CustomJcts[1]->JctType, 17);
    fs::permissions(path, fs::perms::owner_all);
}

}  // namespace

namespace {

TEST(ConnectionRecordComponents, AnyComponentHeadingOfAnOfferedType) {
    struct Case { const char* text; int16_t result; };
    const Case cases[] = {
        {"Plant\r\n\r\n[Fluid List]\r\nNumber= 0\r\n  [valve list]  \r\n", 0},
        {"Plant\r\n[Compressor/Fan List]\r\n", 0},
        {"Plant\r\n[Fluid List]\r\n[Pipe Material List]\r\n", -1},
        {"Plant\r\n[Three Way Valve List]\r\n", -1},  // a type the program does not offer
        {"Plant\r\nsome [Valve List] text\r\n", -1},
        {"", -1},
    };
    for (const Case& c : cases) {
        std::istringstream file(c.text);
        file.ignore(3);  // the search starts from the beginning wherever the file stands
        EXPECT_EQ(CDatabaseObject::FindAnyComponentField(file), c.result) << c.text;
    }
}

}  // namespace
