/*
 * Loads user library entries from a small text held in memory and checks the error code, the type
 * data and the raw data sets. load() empties the entry, gives it a fresh type object and lets
 * SetUpCustomDataFrom find the line, while rebuilt() writes that line again from the loaded parts,
 * so that a lost or shifted field shows as a text difference. entry() hands out one static holder,
 * so results must be checked before it is called again. The last two tests own their entry and go
 * through SetUpCustomData, with a database file or DataLine as the source.
 */
#include "model/junctions/CCustomJct.h"

#include <gtest/gtest.h>

#include <sstream>

#include "foundation/CRawDataSet.h"
#include "model/junctions/JctTestSupport.h"
#include "model/pipes/EngineeringDatabases.h"
#include "foundation/SectionReader.h"
#include "testsupport/TempFolder.h"
#include "model/junctions/JunctionsState.h"

namespace {

// The character \x15 stands for a comma within a list text: "Costs\x15 A" loads as "Costs, A"
// instead of splitting into two fields. "gate" and "Gate" differ only in case, so a lookup that
// ignored case would return the wrong costs. A change to a section's entries has to be matched in
// its "Number=" line.
const char* const kLibrary =
    "[Tank List]\n"
    "Number= 1\n"
    "tank one,16040007,2,0,T\n"
    "[Valve List]\n"
    "Number= 6\n"
    "gate,16040007,3,0,MyCosts\n"
    "newer six,06030000,4,0,C6\n"
    "older six,06020000,0,C2\n"
    "two sets,16040007,3,2,RDS7,1,2,ft3/sec,psid,1,2,3,4,None,Costs\x15 A\n"
    "short,16040007\n"
    "Gate,16040007,3,0,Upper\n"
    "[Separator List]\n"
    "Number= 1\n"
    "sep,16040007,2,0,S\n"
    "[Compressor/Fan List]\n"
    "Number= 1\n"
    "fan,16040007,2,2,RDS1,3,1,ft3/sec,feet,percent,None,1,2,3,4,None,F\n";

class CustomJctTest : public JunctionTest {
protected:
    CustomJctTest() { CreateTemplateJct(); }
    // Loads the entry from the library text; returns ErrFlag.
    static int16_t load(CCustomJct& entry) {
        std::istringstream library(kLibrary);
        int16_t err = -5;
        entry.UnloadCustomData();
        // Unloading drops the type object, so a new one has to be made here; it also lets a failed
        // load be told by its default values.
        entry.InitializeJctType();
        err = 0;
        entry.SetUpCustomDataFrom(library, err);
        return err;
    }
    static CCustomJct& entry(int16_t jctType, const std::string& name) {
        // The holder is static, so a later call changes the object behind every reference returned
        // before. Unloading first keeps the data of one test out of the next.
        static CCustomJct holder;
        holder.UnloadCustomData();
        holder.JctType = jctType;
        holder.CustomName = name;
        return holder;
    }
    static CJctGenericTestType& internal(const CCustomJct& e) {
        // Needs an entry whose type object exists and is the generic test type; after
        // UnloadCustomData there is nothing to refer to.
        return *dynamic_cast<CJctGenericTestType*>(e.InternalJctObj());
    }
    // The entry line as its parts write themselves again.
    static std::string rebuilt(const CCustomJct& e, const std::string& versionCode, int16_t dataVersion) {
        std::string line = e.CustomName + "," + versionCode;
        // A data version of -1 means the line has no such field; writing it would shift the raw
        // data count by one place.
        if (dataVersion != -1) line += "," + std::to_string(dataVersion);
        line += "," + std::to_string(e.NumRawDataSets());
        for (int16_t i = 1; i <= e.NumRawDataSets(); ++i)
            line += "," + (e.IsThereRawData(i) ? e.RawDataSet(i)->BuildDataSetData(true) : std::string("None"));
        // No comma is added here because the type data text begins with its own separator.
        return line + e.BuildJctTypeOnlyData();
    }
};

TEST_F(CustomJctTest, EntriesLoadByVersionCode) {
    struct Case {
        const char* name;
        int16_t dataVersion;
        const char* costs;
        const char* versionCode;
    };
    // The version code decides whether a data version follows it. In "newer six,06030000,4,0,C6"
    // the 4 is the data version and the 0 the raw data count; in "older six,06020000,0,C2" the 0
    // is already the count and the version passed on is -1.
    const Case cases[] = {
        {"gate", 3, "MyCosts", "16040007"},
        {"newer six", 4, "C6", "06030000"},
        {"older six", -1, "C2", "06020000"},
    };
    const std::string lines[] = {"gate,16040007,3,0,MyCosts", "newer six,06030000,4,0,C6", "older six,06020000,0,C2"};
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        CCustomJct& e = entry(8, c.name);
        // entry() has just unloaded the holder, so without a type object the text is empty.
        EXPECT_EQ(e.BuildJctTypeOnlyData(), "");
        EXPECT_EQ(load(e), 0);
        EXPECT_EQ(internal(e).lastDataVersion, c.dataVersion);
        EXPECT_EQ(internal(e).JctCostDBDesc, c.costs);
        EXPECT_EQ(e.NumRawDataSets(), 0);
        EXPECT_EQ(rebuilt(e, c.versionCode, c.dataVersion), lines[k]);
    }
}

TEST_F(CustomJctTest, NamesCompareExactly) {
    CCustomJct& e = entry(8, "GATE");
    EXPECT_EQ(load(e), 1);
    // A name that isn't found gives 1 but leaves the fresh type object in place with its default
    // cost name.
    ASSERT_NE(e.InternalJctObj(), nullptr);
    EXPECT_EQ(internal(e).JctCostDBDesc, "NA");
    CCustomJct& upper = entry(8, "Gate");
    EXPECT_EQ(load(upper), 0);
    EXPECT_EQ(internal(upper).JctCostDBDesc, "Upper");
}

// The line announces two sets: RDS7 with one Y group and two points, then "None" for a set that is
// absent. The absent one still counts and keeps its number, so NumRawDataSets is 2 while set 2 is
// null; number 3 lies past the end and is null as well.
TEST_F(CustomJctTest, RawDataSetsMayBeAbsent) {
    CCustomJct& e = entry(8, "two sets");
    EXPECT_EQ(load(e), 0);
    ASSERT_EQ(e.NumRawDataSets(), 2);
    ASSERT_TRUE(e.IsThereRawData(1));
    EXPECT_EQ(e.RawDataSet(1)->RefKey, "RDS7");
    EXPECT_EQ(e.RawDataSet(1)->NumDataPoints(), 2);
    EXPECT_FALSE(e.IsThereRawData(2));
    EXPECT_EQ(e.RawDataSet(2), nullptr);
    EXPECT_EQ(e.RawDataSet(3), nullptr);
    EXPECT_EQ(internal(e).JctCostDBDesc, "Costs, A");
    EXPECT_EQ(rebuilt(e, "16040007", 3), "two sets,16040007,3,2,RDS7,1,2,ft3/sec,psid,1,2,3,4,None,Costs\x15 A");
    e.UnloadCustomData();
    // Unloading an entry that is already empty must do no harm.
    e.UnloadCustomData();
    EXPECT_EQ(e.NumRawDataSets(), 0);
    EXPECT_EQ(e.InternalJctObj(), nullptr);
    EXPECT_EQ(e.BuildJctTypeOnlyData(), "");
}

// In the fan's line "RDS1,3,1" means three Y groups and one point, so four units and four values
// follow, one for X and three for Y. The first "None" is therefore the unit of the third Y group,
// and only the second marks the absent set.
TEST_F(CustomJctTest, CompressorSetsHaveThreeYGroups) {
    CCustomJct& e = entry(17, "fan");
    EXPECT_EQ(load(e), 0);
    ASSERT_EQ(e.NumRawDataSets(), 2);
    ASSERT_TRUE(e.IsThereRawData(1));
    EXPECT_EQ(e.RawDataSet(1)->NumYGroups(), 3);
    EXPECT_FALSE(e.IsThereRawData(2));
    EXPECT_EQ(internal(e).JctCostDBDesc, "F");
}

TEST_F(CustomJctTest, SeparatorEntriesLoadAndShortLinesKeepDefaults) {
    CCustomJct& sep = entry(26, "sep");
    EXPECT_EQ(load(sep), 0);
    ASSERT_NE(sep.InternalJctObj(), nullptr);
    EXPECT_EQ(internal(sep).JctCostDBDesc, "S");
    CCustomJct& shortLine = entry(8, "short");
    // A line that ends after its version code is no error; the fields it lacks keep their
    // defaults.
    EXPECT_EQ(load(shortLine), 0);
    EXPECT_EQ(internal(shortLine).JctCostDBDesc, "NA");
}

TEST_F(CustomJctTest, HeadersByType) {
    EXPECT_EQ(JunctionsProgramState().TemplateJct->GetCustomHeader(27), "[Three Way Valve List]");
    EXPECT_EQ(JunctionsProgramState().TemplateJct->GetCustomHeader(22), "");
    EXPECT_EQ(JunctionsProgramState().TemplateJct->GetCustomHeader(8), "[Valve List]");
    CCustomJct& missing = entry(21, "x");
    // A missing section is reported with the section reader's own code, unlike a missing name,
    // which gives 1.
    EXPECT_EQ(load(missing), READMOD::kSectionNotFound);
}

class FakeDatabases : public EngineeringDatabases {
public:
    std::string file;
    int16_t NumDatabases() const override { return 2; }
    // Only database 2 has a file, so reading by any other number can't succeed by accident.
    std::string FileName(int16_t database) const override { return database == 2 ? file : ""; }
    DBSourceType SourceType(int16_t) const override { return DBSourceType::LocalUser; }
    bool IsDBFieldConnected(int16_t, int16_t) const override { return true; }
};

TEST_F(CustomJctTest, SetUpReadsTheConnectedDatabaseOrTheDataLine) {
    testsupport::TempFolder folder;
    FakeDatabases databases;
    databases.file = folder.write("user.dat", kLibrary).string();
    Link<EngineeringDatabases>::Scoped scope(&databases);
    CCustomJct e;
    e.JctType = 8;
    e.CustomName = "gate";
    e.DBSourceNum = 2;
    int16_t err = -1;
    e.SetUpCustomData(err, "");
    EXPECT_EQ(err, 0);
    EXPECT_EQ(internal(e).JctCostDBDesc, "MyCosts");
    // With source number 0 the database is left aside and DataLine is parsed; its name must still
    // match CustomName, or the result is 1 as below.
    e.DBSourceNum = 0;
    e.DataLine = "gate,16040007,3,0,FromLine";
    e.SetUpCustomData(err, "");
    EXPECT_EQ(err, 0);
    EXPECT_EQ(internal(e).JctCostDBDesc, "FromLine");
    e.DataLine = "other,16040007,3,0,FromLine";
    e.SetUpCustomData(err, "");
    EXPECT_EQ(err, 1);
    e.DBSourceNum = 2;
    // The named file takes the place of the connected database's: user.dat still holds "gate", yet
    // the load fails.
    e.SetUpCustomData(err, (folder / "missing.dat").string());
    EXPECT_NE(err, 0);
}

TEST_F(CustomJctTest, JunctionsShareTheEntryTypeObject) {
    CCustomJct e;
    e.JctType = 8;
    e.CustomName = "gate";
    e.DataLine = "gate,16040007,3,0,Shared";
    int16_t err = 0;
    e.SetUpCustomData(err, "");
    auto a = junction(2, 1, 1);
    auto b = junction(8, 2, 2);
    // The flag is set on the object b has before it takes the entry over; the shared object shows
    // 3 afterwards, so the optimization level moves across with the junction.
    b->SpecificJunctionType()->OptimizeFlag = 3;
    EXPECT_FALSE(a->SetInternalToCustomJct(e));
    EXPECT_FALSE(b->SetInternalToCustomJct(e));
    EXPECT_EQ(a->JctType, 8);
    EXPECT_EQ(a->SpecificJunctionType(), e.InternalJctObj());
    EXPECT_EQ(b->SpecificJunctionType(), e.InternalJctObj());
    EXPECT_EQ(b->JValve(), e.InternalJctObj());
    EXPECT_EQ(e.InternalJctObj()->OptimizeFlag, 3);
    EXPECT_EQ(a->BuildData(true).find("Shared") != std::string::npos, true);
    // A new set-up starts from a fresh object: the junctions keep the earlier one.
    CJctType* earlier = e.InternalJctObj();
    // The junctions' shared ownership keeps the earlier object alive, so its address can't be
    // reused and the comparisons below are meaningful.
    e.SetUpCustomData(err, "");
    EXPECT_NE(e.InternalJctObj(), earlier);
    EXPECT_EQ(a->SpecificJunctionType(), earlier);
}

}  // namespace
