#include "ui/output/OutputModuleUtilities.h"

#include "foundation/Version.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

class FakeDatabases : public OUTPUT::PreferenceDatabaseFields {
public:
    int16_t count = 0;
    std::map<std::pair<int16_t, int16_t>, int16_t> fields;  // (database, section) -> field
    int16_t NumDatabases() const override { return count; }
    int16_t DBField(int16_t database, int16_t section) const override {
        auto it = fields.find({database, section});
        return it == fields.end() ? 0 : it->second;
    }
};

TEST(OutputModuleUtilities, PreferenceDatabaseIsTheFirstSupplier) {
    FakeDatabases databases;
    databases.count = 3;
    databases.fields[{1, 8}] = 1;
    databases.fields[{3, 8}] = 2;
    databases.fields[{3, 9}] = 2;
    databases.fields[{2, 21}] = 1;
    Link<OUTPUT::PreferenceDatabaseFields>::Scoped scoped(&databases);
    struct Case { int16_t section; int16_t source; int16_t dbIndex; };
    const Case cases[] = {
        {8, 1, 1},    // databases 1 and 3 both supply it: the first wins
        {9, 2, 3},
        {21, 1, 2},   // the last section number still counts
        {4, 0, 77},   // nobody supplies it: the index is left alone
        {0, 0, 77},
        {22, 0, 77},
    };
    for (const Case& c : cases) {
        int16_t source = 5, dbIndex = 77;
        OUTPUT::FindPreferenceDatabase(c.section, source, dbIndex);
        EXPECT_EQ(source, c.source) << c.section;
        EXPECT_EQ(dbIndex, c.dbIndex) << c.section;
    }
}

TEST(OutputModuleUtilities, NoConnectedDatabaseLeavesTheIndex) {
    FakeDatabases none;
    Link<OUTPUT::PreferenceDatabaseFields>::Scoped scoped(&none);
    int16_t source = 1, dbIndex = 4;
    OUTPUT::FindPreferenceDatabase(8, source, dbIndex);
    EXPECT_EQ(source, 0);
    EXPECT_EQ(dbIndex, 4);
    Link<OUTPUT::PreferenceDatabaseFields>::Scoped unset(nullptr);
    source = 1;
    OUTPUT::FindPreferenceDatabase(8, source, dbIndex);
    EXPECT_EQ(source, 0);
    EXPECT_EQ(dbIndex, 4);
}

TEST(OutputModuleUtilities, ThermalResultsAndTitle) {
    EXPECT_TRUE(OUTPUT::IsThermalModelActive());
    Version::SetVersionInfo();
    EXPECT_EQ(OUTPUT::GetModelWindowTitle(), Version::AppTitle + " Model");
    EXPECT_NE(OUTPUT::GetModelWindowTitle().find("Stravo Model"), std::string::npos);
}

}  // namespace
