#include "files/databases/Databases.h"
#include "files/databases/DatabasesState.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ConnectionListTest : public ::testing::Test {
protected:
    void SetUp() override { DatabasesState().Databases.Clear(); }
    void TearDown() override { DatabasesState().Databases.Clear(); }
};

TEST(DatabaseConnectionObject, SectionFlagsOnlyInsideTheSectionRange) {
    CDatabaseObject db;
    db.DBField(1, 1);
    db.DBField(21, 2);
    db.DBField(0, 1);
    db.DBField(22, 1);
    db.DBField(-3, 1);
    EXPECT_EQ(db.DBField(1), 1);
    EXPECT_EQ(db.DBField(21), 2);
    EXPECT_EQ(db.DBField(0), 0);
    EXPECT_EQ(db.DBField(22), 0);
    EXPECT_TRUE(db.IsDBFieldConnected(1));
    EXPECT_FALSE(db.IsDBFieldConnected(21));  // inactive is not connected
    EXPECT_FALSE(db.IsDBFieldConnected(0));
    EXPECT_FALSE(db.IsDBFieldConnected(22));
    EXPECT_EQ(db.NumberOfFieldsConnectedOrInactive(), 2);
}

TEST(DatabaseConnectionObject, DefaultsOfANewConnection) {
    CDatabaseObject db;
    EXPECT_FALSE(db.DBDeletedFlag);
    EXPECT_EQ(db.DBCategory, 1);
    EXPECT_EQ(db.DBSourceType, 4);
    EXPECT_EQ(db.DBParentDesc, "None");
    EXPECT_EQ(db.DBParentFileName, "None");
    EXPECT_EQ(db.Description, "");
    EXPECT_EQ(db.FileName, "None");
    for (int16_t s = 1; s <= 21; ++s) EXPECT_EQ(db.DBField(s), 0) << s;
    for (int16_t i = 1; i <= 10; ++i) EXPECT_FLOAT_EQ(db.UserCostMultiplier(i), 1.0f) << i;
    EXPECT_EQ(db.ScaleTableFlag(3), 0);
    EXPECT_EQ(db.ScaleTableFlag(4), 0);
    EXPECT_EQ(db.ScaleTableFlag(1), 1);
}

TEST(DatabaseConnectionObject, SectionHeadingsAndListNames) {
    struct Case { int16_t section; const char* heading; const char* listName; };
    const Case cases[] = {
        {1, "[Fluid List]", "Fluids"},
        {2, "Components", "Components"},
        {3, "[Pipe Material List]", "Pipe Materials"},
        {4, "[OUTPUT PREFERENCES]", "Output Control"},
        {10, "[VISUAL PREFERENCES]", "Visual Report Preferences"},
        {11, "[COMPONENT COST DATA]", "Junction/Component Costs"},
        {13, "[ADDITIONAL LOSS COST DATA]", "Fitting & Losses Costs"},
        {15, "[ENERGY COST DATA]", "Energy Costs"},
        {16, "[INSULATION DATA]", "Insulation Materials"},
        {17, "UNDEFINED", ""},
        {19, "UNDEFINED", ""},
        {20, "[ADDITIONAL LOSSES]", "Fitting & Losses"},
        {21, "[GRAPH PREFERENCES]", "Graph Preferences"},
        {0, "UNDEFINED", ""},
        {22, "UNDEFINED", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CDatabaseObject::GetDBSectionHeader(c.section), c.heading) << c.section;
        EXPECT_EQ(CDatabaseObject::GetDBListNames(c.section), c.listName) << c.section;
    }
    EXPECT_EQ(CDatabaseObject::GetDBSectionHeader(1, true), "[Fluid List");
    EXPECT_EQ(CDatabaseObject::GetEngFieldFromCost(11), 2);
    EXPECT_EQ(CDatabaseObject::GetEngFieldFromCost(12), 3);
    EXPECT_EQ(CDatabaseObject::GetEngFieldFromCost(13), 20);
    EXPECT_EQ(CDatabaseObject::GetEngFieldFromCost(14), 0);
}

TEST_F(ConnectionListTest, PositionsCountFromOne) {
    CDatabaseObject internal, local;
    internal.Description = "Internal";
    local.Description = "Local";
    EXPECT_EQ(DatabasesState().Databases.Add(internal), 1);
    EXPECT_EQ(DatabasesState().Databases.Add(local), 2);
    EXPECT_EQ(NumConnectedDatabases(), 2);
    EXPECT_EQ(DatabasesState().Databases(1).Description, "Internal");
    EXPECT_EQ(DatabasesState().Databases(2).Description, "Local");
    EXPECT_THROW(DatabasesState().Databases(0), std::out_of_range);
    EXPECT_THROW(DatabasesState().Databases(3), std::out_of_range);
    DatabasesState().Databases.RemoveLast();
    EXPECT_EQ(NumConnectedDatabases(), 1);
}

TEST_F(ConnectionListTest, PreferenceDatabaseIsTheFirstSupplier) {
    for (int i = 0; i < 3; ++i) DatabasesState().Databases.Add(CDatabaseObject{});
    DatabasesState().Databases(1).DBField(8, 1);
    DatabasesState().Databases(3).DBField(8, 2);
    DatabasesState().Databases(3).DBField(9, 2);
    DatabasesState().Databases(2).DBField(21, 1);
    DatabasesState().Databases(2).DBField(5, -1);  // absent from the file: not a supplier
    struct Case { int16_t section; int16_t source; int16_t dbIndex; };
    const Case cases[] = {
        {8, 1, 1},  // databases 1 and 3 both supply it: the first wins
        {9, 2, 3},
        {21, 1, 2},
        {5, 0, 77},
        {4, 0, 77},  // nobody supplies it: the index is left alone
        {0, 0, 77},
        {22, 0, 77},
    };
    for (const Case& c : cases) {
        int16_t source = 5, dbIndex = 77;
        OUTPUT::FindPreferenceDatabase(c.section, source, dbIndex);
        EXPECT_EQ(source, c.source) << c.section;
        EXPECT_EQ(dbIndex, c.dbIndex) << c.section;
    }
    DatabasesState().Databases.Clear();
    int16_t source = 1, dbIndex = 4;
    OUTPUT::FindPreferenceDatabase(8, source, dbIndex);
    EXPECT_EQ(source, 0);
    EXPECT_EQ(dbIndex, 4);
}

}  // namespace
