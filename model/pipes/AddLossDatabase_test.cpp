// Tests of reading the fittings sections of the engineering databases.
#include "model/pipes/AddLossDatabase.h"

#include "model/pipes/FittingsTestCatalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include "model/pipes/PipesState.h"

namespace {

TEST(AddLossDatabase, LaterDatabasesSkipKnownIdsAndEachItemRemembersItsDatabase) {
    ScopedFittingsCatalog scope;
    std::istringstream internal("Stravo Internal Database\n\n[Fluid List]\nNumber= 0\n\n[ADDITIONAL LOSSES]\n"
                                "Number= 1\n1,200003,1,2,Gate,None,0,0,Gate A,Crane,-3,8\n");
    std::istringstream user("[ADDITIONAL LOSSES]\nNumber= 2\n2,200003,0,2,Gate,None,0,0,Gate B,Mine,1,3\n"
                            "2,200010,0,2,Globe,None,0,0,Globe,Mine,1,9\n");
    EXPECT_EQ(ReadAddLossSection(scope.catalog(), internal, 1, true), 1);
    EXPECT_EQ(ReadAddLossSection(scope.catalog(), user, 2, false), 1);
    ASSERT_EQ(scope.catalog().count(), 2);
    const CAddLoss& gate = *scope.catalog().AddLossItem(1);
    EXPECT_EQ(gate.Name, "Gate A");
    EXPECT_EQ(gate.DBSourceNum, 1);
    EXPECT_TRUE(gate.ReadOnly);
    const CAddLoss& globe = *scope.catalog().AddLossItem(2);
    EXPECT_EQ(globe.DBSourceNum, 2);
    EXPECT_FALSE(globe.ReadOnly);
    // The database number is written first but never read back from the record.
    EXPECT_EQ(globe.BuildData().substr(0, 9), "2,200010,");
}

TEST(AddLossDatabase, DamagedSectionsReadWhatTheyHoldAndNeverMore) {
    struct Case {
        const char* name;
        const char* text;
        int32_t added;
    };
    const Case cases[] = {
        {"no section", "[Fluid List]\nNumber= 0\n", 0},
        {"no count line", "[ADDITIONAL LOSSES]\n1,200003,1,2,Gate,None,0,0,Gate,Crane,1,1\n", 0},
        {"count beyond the records stops at the next heading",
         "[ADDITIONAL LOSSES]\nNumber= 30000\n1,200003,1,2,Gate,None,0,0,Gate,Crane,1,1\n[Other]\n"
         "1,200004,1,2,Gate,None,0,0,Gate,Crane,1,1\n",
         1},
        {"count beyond the end of the file", "[ADDITIONAL LOSSES]\nNumber= 5\n1,200003,1,2,Gate\n", 1},
        {"negative count", "[ADDITIONAL LOSSES]\nNumber= -4\n1,200003,1,2,Gate\n", 0},
        {"garbage and category-0 records are skipped",
         "[ADDITIONAL LOSSES]\nNumber= 4\n\x01\x02garbage\n1,800,1,0,Extra\n,,,,\n1,700001,1,7,Flange,None,0,0,F,X,-4,"
         "32000,32000,inches\n",
         1},
        {"a huge table claims no more than its record holds",
         "[ADDITIONAL LOSSES]\nNumber= 1\r\n1,600001,1,6,T,None,0,0,T,X,-5,1,30000,inches,None,1,2\r\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedFittingsCatalog scope;
        std::istringstream file(c.text);
        EXPECT_EQ(ReadAddLossSection(scope.catalog(), file, 1, true), c.added);
        EXPECT_EQ(scope.catalog().count(), c.added);
        for (int32_t index = 1; index <= scope.catalog().count(); ++index)
            EXPECT_TRUE(std::isfinite(scope.catalog().AddLossItem(index)->CalcLossForItem(-1, 0.5f, 0)));
    }
}

TEST(AddLossDatabase, TheInternalDatabaseLoads) {
    ScopedFittingsCatalog scope;
    std::ifstream file(std::string(STRAVO_SOURCE_DIR) + "/data/Stravo4.dat");
    const int32_t added = ReadAddLossSection(scope.catalog(), file, 1, true);
    EXPECT_GT(added, 300);
    EXPECT_EQ(added, scope.catalog().count());
    int32_t listed = 0;
    for (int32_t category = 1; category <= CAddLossMgr::kNumCategories; ++category)
        listed += scope.catalog().AddLossCategory(category)->count();
    EXPECT_EQ(listed, added);
}

}  // namespace

#include "model/pipes/EngineeringDatabases.h"
#include "testsupport/TempFolder.h"

#include <filesystem>

namespace {

class FakeDatabases : public EngineeringDatabases {
public:
    std::vector<std::pair<std::string, DBSourceType>> files;
    int16_t NumDatabases() const override { return static_cast<int16_t>(files.size()); }
    std::string FileName(int16_t database) const override { return files.at(database - 1).first; }
    DBSourceType SourceType(int16_t database) const override { return files.at(database - 1).second; }
    bool IsDBFieldConnected(int16_t, int16_t) const override { return true; }
};

TEST(AddLossDatabase, TheGlobalCatalogLoadsEveryConnectedDatabaseInOrder) {
    ScopedFittingsCatalog scope;
    // A folder of this run's own: another test command on the machine may run this test at the same moment.
    const testsupport::TempFolder scratch("stravo-addloss-test");
    const std::filesystem::path& folder = scratch.path();
    const std::string user = (folder / "user.dat").string();
    std::ofstream(user) << "User\n[ADDITIONAL LOSSES]\nNumber= 2\n2,200003,0,2,Mine,None,0,0,Mine,Me,1,1\n"
                           "2,299999,0,2,Mine,None,0,0,Mine,Me,1,1\n";
    FakeDatabases databases;
    databases.files = {{std::string(STRAVO_SOURCE_DIR) + "/data/Stravo4.dat", DBSourceType::InternalDefault},
                       {user, DBSourceType::LocalUser},
                       {(folder / "missing.dat").string(), DBSourceType::Network}};
    EngineeringDatabasesLink::Scoped link(&databases);
    PipesState().AddLossMgr->ParseDatabaseLineAndAdd("1,650000,0,6,Old,None,0,0,Old,Old,1,1", 1);
    LoadAddLossCatalog();
    const CAddLossMgr& catalog = *PipesState().AddLossMgr;
    EXPECT_EQ(catalog.GetAddLossIndex(650000), 0);
    const CAddLoss& gate = *catalog.AddLossItem(catalog.GetAddLossIndex(200003));
    EXPECT_EQ(gate.DBSourceNum, 1);
    EXPECT_TRUE(gate.ReadOnly);
    const CAddLoss& mine = *catalog.AddLossItem(catalog.GetAddLossIndex(299999));
    EXPECT_EQ(mine.DBSourceNum, 2);
    EXPECT_FALSE(mine.ReadOnly);
    EXPECT_EQ(catalog.AddLossCategory(2)->ParentMgr(), &catalog);
}

}  // namespace
