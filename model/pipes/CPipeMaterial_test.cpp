/*
 * Checks the pipe material library from record text to lookup. The fixture registers a fake list
 * of databases, ReadMaterialList or ParsePipeMaterialRecord merges their lines into
 * PipesState().PipeMaterials, and the tests then query, change or print the tree of materials,
 * sizes and types. Database order matters throughout, because a set, a diameter or a default that
 * is already present decides what a later line may still change. Positions in the tree count from
 * 1, and 0 is the answer for a name that is not found.
 */
#include "model/pipes/CPipeMaterial.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/PipeTestSupport.h"
#include "platform/Locale.h"
#include "model/pipes/PipesState.h"

namespace {

using pipetest::PipeModelTest;

const std::string kTestData = std::string(STRAVO_TESTDATA_DIR) + "/pipes/";

// The internal database (1) and the local user database (2) of testdata/pipes.
class MaterialLibrary : public PipeModelTest {
protected:
    // The two lists run in parallel and the database index is the position plus one: the first
    // entry of each belongs to database 1, the second to database 2. Tests that replace one list
    // must keep the order in step with the other if they read files.
    MaterialLibrary() {
        databases.types = {DBSourceType::InternalDefault, DBSourceType::LocalUser};
        databases.files = {kTestData + "materials_internal.dat", kTestData + "materials_user.dat"};
    }
    // Looks the material up afresh on each call, so it stays valid after the library has been read
    // again. A reference kept from an earlier call does not.
    CPipeMaterial& steel() { return PipesState().PipeMaterials[CUSTOM::FindPipeMaterialByName("Steel")]; }
    // An unknown name gives index 0, and PipeSize(0) throws out_of_range from the vector's at(),
    // so a misspelt size ends the test instead of returning a wrong one.
    CPipeSize& size(const std::string& name) { return steel().PipeSize(steel().GetSizeIndex(name)); }

    // Declared before scope, which is given its address: members are destroyed in reverse order,
    // so the scope ends while this object still exists.
    pipetest::FakeDatabases databases;
    EngineeringDatabasesLink::Scoped scope{&databases};
};

// Every set of a level as one text: description, model, value, units, database, origin.
std::string setsOf(const MSTDataSets& level) {
    // The default stream precision of six digits applies, so two values that differ only beyond
    // that give the same text. Insulation sets are listed without thickness units or origin.
    std::ostringstream out;
    for (const auto& s : level.frictionSets())
        out << s.Description << "|" << s.Model << "|" << s.Value << "|" << s.ValueUnits << "|" << s.SourceDBIndex << "|"
            << s.Origin << ";";
    out << " default " << level.FrictionDataSetDefault();
    for (const auto& s : level.insulationSets())
        out << s.Description << "|" << s.Database << "|" << s.Thickness << "|" << s.SourceDBIndex << ";";
    return out.str();
}

// Flattens the library into one line per material, size and type, in stored order, so that two
// states can be compared as strings. A change of order therefore counts as a difference, just like
// a changed value.
std::string treeOf() {
    std::ostringstream out;
    for (int16_t m = 1; m <= PipesState().NumPipeMaterials; ++m) {
        const CPipeMaterial& material = PipesState().PipeMaterials[m];
        out << "M " << material.Name() << " " << material.Geometry << " " << setsOf(material) << "\n";
        for (int16_t s = 1; s <= material.NumSizes(); ++s) {
            const CPipeSize& size = material.PipeSize(s);
            out << " S " << size.Name() << " " << setsOf(size) << "\n";
            for (int16_t t = 1; t <= size.NumTypes(); ++t) {
                const CPipeType& type = size.PipeType(t);
                out << "  T " << type.Name << " " << type.ID << " " << type.IDUnits << " " << type.WallThickness() << " "
                    << type.NonCylinder1 << " " << type.NonCylinder2 << " " << type.MSTSourceDBIndex << " "
                    << setsOf(type) << "\n";
            }
        }
    }
    return out.str();
}

// Both databases are read in order 1, 2, and "Commercial" keeps the value 0.0018 and source 1 on
// the material, on each size and on the types below. A name that is new in database 2, "User
// Rough", is still added and reaches the types.
TEST_F(MaterialLibrary, TheFirstDatabaseToDefineASetWinsOnEveryLevel) {
    ReadMaterialList();
    ASSERT_EQ(PipesState().NumPipeMaterials, 2);
    const int16_t commercial = steel().FrictionDataSetIndex("Commercial");
    ASSERT_GT(commercial, 0);
    EXPECT_FLOAT_EQ(steel().FrictionValue(commercial), 0.0018f);
    EXPECT_EQ(steel().FrictionSourceDBIndex(commercial), 1);
    EXPECT_EQ(steel().NumFrictionDataSets(), 3);
    for (const char* name : {"2 inch", "3 inch"}) {
        const int16_t i = size(name).FrictionDataSetIndex("Commercial");
        ASSERT_GT(i, 0) << name;
        EXPECT_FLOAT_EQ(size(name).FrictionValue(i), 0.0018f);
        const CPipeType& type = size(name).PipeType(1);
        EXPECT_FLOAT_EQ(type.FrictionValue(type.FrictionDataSetIndex("Commercial")), 0.0018f);
        EXPECT_EQ(type.FrictionDataSetIndex("User Rough", 2) > 0, true) << name;
    }
    // The three sets of the material split by source: one from database 2 with any origin, two
    // from database 1 defined on the material itself. The last check counts a set that database 1
    // defined on the size, origin 1.
    EXPECT_EQ(steel().NumFrictionDataSets(2, -1), 1);
    EXPECT_EQ(steel().NumFrictionDataSets(1, 0), 2);
    EXPECT_EQ(size("2 inch").NumFrictionDataSets(1, 1), 1);
}

// The size takes over the material's three sets with their order and origin intact: "Galvanized"
// is second, and the first set still has origin 0, the material level, although it is read from a
// size.
TEST_F(MaterialLibrary, ATypeLineWithoutASizeLineCreatesTheSizeWithTheInheritedSets) {
    ReadMaterialList();
    const CPipeSize& three = size("3 inch");
    EXPECT_EQ(three.NumFrictionDataSets(), 3);
    EXPECT_EQ(three.FrictionDataSetIndex("Galvanized", 1), 2);
    EXPECT_EQ(three.FrictionDataStructureOrigin(1), 0);
    EXPECT_EQ(three.MSTSourceDBIndex, 1);
}

// An ID of 0 counts as not given, so a later database may fill it, while a positive one is final.
// The source index does not follow the fill: the 3 inch type gets 2.9 from database 2 but still
// belongs to database 1. Its wall of 0.3 inches is also kept in feet, 0.3 / 12 = 0.025.
TEST_F(MaterialLibrary, TheFirstPositiveDiameterStays) {
    ReadMaterialList();
    const CPipeType& eighty = size("3 inch").PipeType(1);
    EXPECT_FLOAT_EQ(eighty.ID, 2.9f);  // database 1 gave 0, database 2 filled it
    EXPECT_EQ(eighty.IDUnits, "inches");
    EXPECT_EQ(eighty.MSTSourceDBIndex, 1);
    EXPECT_NEAR(eighty.WallThicknessFeet(), 0.3 / 12, 1e-7);
    const CPipeType& forty = size("2 inch").PipeType(1);
    EXPECT_FLOAT_EQ(forty.ID, 2.067f);  // database 2's 1.5 never overwrites it
}

// With database 1 alone nothing fills the gap, so the type keeps its starting values of -1 and
// "None". Code that wants a usable diameter has to test for a positive ID, not for a nonzero one.
TEST_F(MaterialLibrary, AZeroDiameterLeavesTheTypeUnset) {
    databases.types = {DBSourceType::InternalDefault};
    databases.files = {kTestData + "materials_internal.dat"};
    ReadMaterialList();
    const CPipeType& eighty = size("3 inch").PipeType(1);
    EXPECT_EQ(eighty.ID, -1);
    EXPECT_EQ(eighty.IDUnits, "None");
}

// "xs" finds the type named "XS 80", so a weight class matches without the rest of the name. It
// must not match loosely, though: "xxs" and "160" have no type here and give 0.
TEST_F(MaterialLibrary, WeightClassesAndSizesAreFoundRegardlessOfCase) {
    ReadMaterialList();
    const CPipeSize& two = size("2 INCH");
    EXPECT_EQ(two.GetTypeIndex("xs"), 2);
    EXPECT_EQ(two.PipeType(2).Name, "XS 80");
    EXPECT_EQ(two.GetTypeIndex("xxs"), 0);
    EXPECT_EQ(two.GetTypeIndex("160"), 0);
    EXPECT_EQ(steel().GetSizeIndex("4 inch"), 0);
}

// The catalog gives the duct in inches and the lookup answers in feet: 12 inches is 1.0 and 8
// inches is 8 / 12 = 0.667. A type that does not exist gives 0 rather than an error.
TEST_F(MaterialLibrary, DuctDimensionsInFeet) {
    ReadMaterialList();
    EXPECT_FLOAT_EQ(CUSTOM::GetPipeNonCylinderDim1("duct", "12 x 8 inch", "Standard"), 1.0f);
    EXPECT_NEAR(CUSTOM::GetPipeNonCylinderDim2("Duct", "12 x 8 inch", "Standard"), 8.0 / 12, 1e-6);
    EXPECT_EQ(CUSTOM::GetPipeNonCylinderDim1("Duct", "12 x 8 inch", "Heavy"), 0);
    EXPECT_EQ(PipesState().PipeMaterials[CUSTOM::FindPipeMaterialByName("Duct")].Geometry, 4);
}

// A removal must name the database that the entry came from, otherwise it returns false and the
// entry stays. The reference two is used before a size is removed, because sizes sit in a vector
// and erasing one can invalidate references into it.
TEST_F(MaterialLibrary, RemovalOnlyFromTheDatabaseAnEntryCameFrom) {
    ReadMaterialList();
    CPipeSize& two = size("2 inch");
    EXPECT_FALSE(two.RemoveType("XS 80", 1));
    EXPECT_TRUE(two.RemoveType("XS 80", 2));
    EXPECT_EQ(two.NumTypes(), 1);
    EXPECT_FALSE(steel().RemoveSize("3 inch", 2));
    EXPECT_EQ(size("3 inch").NumTypes(), 1);
    EXPECT_TRUE(steel().RemoveSize("3 inch", 1));
    EXPECT_EQ(steel().GetSizeIndex("3 inch"), 0);
    EXPECT_FALSE(steel().RemoveSize("9 inch", -1));
}

// Removing a set on a size also removes it from the types below, and on a material from its sizes.
// The default is only a description, so it may go on naming a set that is gone; readers must
// expect index 0 when they look it up.
TEST_F(MaterialLibrary, RemovingASetKeepsTheDefaultDescription) {
    ReadMaterialList();
    CPipeSize& two = size("2 inch");
    EXPECT_FALSE(two.RemoveFrictionDataSet("Lined", 2));
    EXPECT_TRUE(two.RemoveFrictionDataSet("Lined", 1));
    EXPECT_EQ(two.FrictionDataSetIndex("Lined"), 0);
    EXPECT_EQ(two.PipeType(1).FrictionDataSetIndex("Lined"), 0);
    EXPECT_FALSE(two.RemoveFrictionDataSet("Lined", 1));
    ASSERT_EQ(steel().FrictionDataSetDefault(), "User Rough");
    EXPECT_TRUE(steel().RemoveFrictionDataSet("User Rough", -1));
    EXPECT_EQ(size("3 inch").FrictionDataSetIndex("User Rough"), 0);
    EXPECT_EQ(size("3 inch").PipeType(1).FrictionDataSetDefault(), "User Rough");
    EXPECT_EQ(steel().FrictionDataSetDefault(), "User Rough");
}

// Renaming to a name that another set already has is refused, here "Commercial" to "Galvanized".
// An accepted change takes the default along when it named the old set, and carries the new name
// and value down to the types.
TEST_F(MaterialLibrary, ModifyingASetRenamesTheDefaultDownTheTree) {
    ReadMaterialList();
    EXPECT_FALSE(steel().ModifyFrictionDataSet("Commercial", "Galvanized", 1, "inches", 0));
    EXPECT_TRUE(steel().ModifyFrictionDataSet("User Rough", "Rough", 0.02f, "inches", 0));
    EXPECT_EQ(steel().FrictionDataSetDefault(), "Rough");
    const CPipeType& type = size("3 inch").PipeType(1);
    EXPECT_FLOAT_EQ(type.FrictionValue(type.FrictionDataSetIndex("Rough")), 0.02f);
}

// Writes each database's share of the tree to its own file, reads the files in the same order and
// expects an identical tree. Splitting by database matters, since source indexes and the rule that
// the first definition wins both depend on it.
TEST_F(MaterialLibrary, PrintedElementsReadBackToTheSameTree) {
    ReadMaterialList();
    const std::string before = treeOf();
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    std::vector<std::string> files;
    for (int16_t d = 1; d <= 2; ++d) {
        // The records are collected before the file is written because the heading needs their
        // number, and each printed element is one line. Counting line ends therefore gives the
        // value for "Number=".
        std::ostringstream records;
        int count = 0;
        for (int16_t m = 1; m <= PipesState().NumPipeMaterials; ++m) {
            std::ostringstream one;
            PipesState().PipeMaterials[m].PrintAllElements(one, d);
            const std::string text = one.str();
            records << text;
            count += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        }
        // The process id keeps test runs that go on at the same time from overwriting each other's
        // files, and d separates the two databases.
        const std::string file = (folder / ("stravo_pipes_" + std::to_string(::getpid()) + "_" + std::to_string(d))).string();
        std::ofstream(file) << "[Pipe Material List]\nNumber= " << count << "\n" << records.str() << " \n";
        files.push_back(file);
    }
    databases.files = files;
    ReadMaterialList();
    EXPECT_EQ(treeOf(), before);
    for (const auto& file : files) std::filesystem::remove(file);
}

// Commas separate the fields of a record, so neither a number nor a description may contain one.
// The value must come out as 0.0018 even when the locale writes 0,0018, and the default "Smooth,
// new" is written as "Smooth. new".
TEST_F(MaterialLibrary, ACommaDecimalLocaleStillWritesPoints) {
    CUSTOM::ParsePipeMaterialRecord("0,Steel,,,,,,,10,Smooth,1,Smooth,0,0.0018,inches,1,,0", 1);
    steel().FrictionDataSetDefault("Smooth, new");
    platform::ScopedLocale comma({',', '.'});
    const std::string line = steel().BuildData(1, 0);
    EXPECT_NE(line.find(",0.0018,"), std::string::npos) << line;
    EXPECT_NE(line.find(",Smooth. new,"), std::string::npos) << line;
}

// One row of the default rules: the types of the two databases, the default each line names (empty
// for none), and the default expected after both lines were merged.
struct DefaultCase {
    const char* what;
    DBSourceType first, second;
    const char* firstDefault;
    const char* secondDefault;
    const char* expected;
};

// Two databases define sets A (first database) and B (second) on a material; the second line names its default.
TEST_F(MaterialLibrary, DefaultSetRules) {
    const DefaultCase cases[] = {
        {"no default named anywhere takes set 1", DBSourceType::InternalDefault, DBSourceType::LocalUser, "", "", "A"},
        {"a first default stays when the line names none", DBSourceType::InternalDefault, DBSourceType::LocalUser, "A", "", "A"},
        {"an unknown line default keeps the current", DBSourceType::InternalDefault, DBSourceType::LocalUser, "A", "Z", "A"},
        {"same source type keeps the current", DBSourceType::Network, DBSourceType::Network, "A", "B", "A"},
        {"the local user database wins", DBSourceType::InternalDefault, DBSourceType::LocalUser, "A", "B", "B"},
        {"the local user database keeps its own", DBSourceType::LocalUser, DBSourceType::Network, "A", "B", "A"},
        {"the internal database never displaces", DBSourceType::Network, DBSourceType::InternalDefault, "A", "B", "A"},
        {"otherwise the later database wins", DBSourceType::Network, DBSourceType::OtherUserFile, "A", "B", "B"},
    };
    for (const auto& c : cases) {
        // Slot 0 is a placeholder, since materials count from 1. The vector and NumPipeMaterials
        // are reset together so that each case starts from an empty library and its material lands
        // at position 1.
        PipesState().PipeMaterials.assign(1, CPipeMaterial{});
        PipesState().NumPipeMaterials = 0;
        databases.types = {c.first, c.second};
        CUSTOM::ParsePipeMaterialRecord(std::string("0,M,,,,,,,10,") + c.firstDefault + ",1,A,0,1,inches,1,,0", 1);
        CUSTOM::ParsePipeMaterialRecord(std::string("0,M,,,,,,,10,") + c.secondDefault + ",1,B,0,2,inches,1,,0", 2);
        EXPECT_EQ(PipesState().PipeMaterials[1].FrictionDataSetDefault(), c.expected) << c.what;
    }
}

// Both lines come from database 1, yet the type takes "B" because its line defines the default on
// a deeper level. The origin is stored as text, "2" for the type level. The size was created along
// the way and keeps the material's "A".
TEST_F(MaterialLibrary, ATypeLineOfAHigherLevelTakesTheFrictionDefaultOfTheSameSource) {
    CUSTOM::ParsePipeMaterialRecord("0,M,,,,,,,10,A,1,A,0,1,inches,1,,0", 1);
    CUSTOM::ParsePipeMaterialRecord("0,M,1 inch,T,1,inches,0,None,10,B,1,B,0,2,inches,1,,0", 1);
    const CPipeType& type = PipesState().PipeMaterials[1].PipeSize(1).PipeType(1);
    EXPECT_EQ(type.FrictionDataSetDefault(), "B");
    EXPECT_EQ(type.FrictionDataSetDefaultDataStructureOrigin(), "2");
    EXPECT_EQ(PipesState().PipeMaterials[1].PipeSize(1).FrictionDataSetDefault(), "A");
}

// "Own" and "own" are one material, so the line from database 3 changes its source from 2 to 3
// instead of adding an entry; that is why "Steel" is at position 2. A material that came from the
// internal database keeps its source.
TEST_F(MaterialLibrary, ANetworkDatabaseTakesOverAMaterialOfTheLocalUserDatabase) {
    databases.types = {DBSourceType::InternalDefault, DBSourceType::LocalUser, DBSourceType::Network};
    CUSTOM::ParsePipeMaterialRecord("0,Own,,,,,,,10,,0,1,,0", 2);
    EXPECT_EQ(PipesState().PipeMaterials[1].MSTSourceDBIndex, 2);
    CUSTOM::ParsePipeMaterialRecord("0,own,,,,,,,10,,0,1,,0", 3);
    EXPECT_EQ(PipesState().PipeMaterials[1].MSTSourceDBIndex, 3);
    CUSTOM::ParsePipeMaterialRecord("0,Steel,,,,,,,10,,0,1,,0", 1);
    CUSTOM::ParsePipeMaterialRecord("0,Steel,,,,,,,10,,0,1,,0", 3);
    EXPECT_EQ(PipesState().PipeMaterials[2].MSTSourceDBIndex, 1);
}

// The lines build on each other, so their order counts. The first two name no material and add
// nothing. A set count of 999 with one set present yields that one set, and since "Def" names no
// set, "A" becomes the default. The diameter "abc" leaves the ID open, which a later line fills
// with 1.
TEST_F(MaterialLibrary, MalformedLinesReadWithTheirDefaults) {
    const char* lines[] = {
        "",
        "0",
        "0,Bad",
        "0,Bad,,,,,,,10,Def,abc,X,0,1,in",
        "0,Bad,,,,,,,10,Def,999,A,0,1,inches",
        "x,Bad,S,T,abc,inches,zz,inches",
        "0,Bad,,,,,,,-5,Def,1,Q,0,1,inches",
        "0,Bad,,,,,,,30000",
        "0,Bad,S,T,1,inches,1,inches,10,,1,,,,,1,,32767",
        "4,Odd,S,T,1,inches,1,inches,14,abc",
    };
    for (const char* line : lines) CUSTOM::ParsePipeMaterialRecord(line, 1);
    ASSERT_EQ(PipesState().NumPipeMaterials, 2);
    const CPipeMaterial& bad = PipesState().PipeMaterials[1];
    EXPECT_EQ(bad.Name(), "Bad");
    EXPECT_EQ(bad.NumFrictionDataSets(), 1);
    EXPECT_EQ(bad.FrictionDescription(1), "A");
    EXPECT_EQ(bad.FrictionDataSetDefault(), "A");
    const CPipeType& type = bad.PipeSize(1).PipeType(1);
    EXPECT_FLOAT_EQ(type.ID, 1);
    EXPECT_EQ(type.IDUnits, "inches");
    EXPECT_EQ(PipesState().PipeMaterials[2].PipeSize(1).PipeType(1).NonCylinder1, 0);
}

// The second path is a directory, not a file, and must be passed over like a missing one. In the
// cut-off section the count promises 40 records but one follows; reading has to stop at the end of
// the text and keep that one.
TEST_F(MaterialLibrary, AMissingFileOrSectionLeavesAnEmptyLibrary) {
    databases.files = {kTestData + "no_such_file.dat", kTestData + "../pipes"};
    ReadMaterialList();
    EXPECT_EQ(PipesState().NumPipeMaterials, 0);
    std::istringstream truncated("[Pipe Material List]\nNumber= 40\n0,Steel,,,,,,,10,,0,1,,0\n");
    CUSTOM::ReadPipeMaterialSection(truncated, 1);
    EXPECT_EQ(PipesState().NumPipeMaterials, 1);
}

}  // namespace

namespace {

// Uses no fixture, so no database list is registered and the types come from the index alone: 1 is
// internal, 2 local user, 3 another user file. A section without a heading gives empty text.
TEST(EngineeringDatabaseSections, HeadingsAndSourceTypesWithoutARegisteredList) {
    EXPECT_EQ(GetDBSectionHeader(DBSection::PipeMaterials), "[Pipe Material List]");
    EXPECT_EQ(GetDBSectionHeader(DBSection::InsulationData), "[INSULATION DATA]");
    EXPECT_EQ(GetDBSectionHeader(DBSection::CostData), "");
    EXPECT_EQ(DatabaseSourceType(1), DBSourceType::InternalDefault);
    EXPECT_EQ(DatabaseSourceType(2), DBSourceType::LocalUser);
    EXPECT_EQ(DatabaseSourceType(3), DBSourceType::OtherUserFile);
}

}  // namespace
