#include "model/pipes/PipeDatabaseWriters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "fluids/RawDataUnits.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/PipeTestSupport.h"
#include "model/pipes/ThermalProperties.h"
#include "testsupport/TempFolder.h"
#include "model/pipes/PipesState.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readWholeFile;

const std::string kTestData = std::string(STRAVO_TESTDATA_DIR) + "/databases/";

class Databases : public pipetest::FakeDatabases {
public:
    bool IsDBFieldConnected(int16_t, int16_t section) const override {
        return section == DBSection::PipeMaterials || section == DBSection::InsulationData;
    }
    void CopyToBackupLocations(int16_t database) const override { backedUp.push_back(database); }
    // Connection descriptions given by the test; otherwise the files' first lines.
    std::string Description(int16_t database) const override {
        return database >= 1 && database <= static_cast<int16_t>(descriptions.size())
                   ? descriptions[static_cast<size_t>(database - 1)]
                   : EngineeringDatabases::Description(database);
    }
    mutable std::vector<int16_t> backedUp;
    std::vector<std::string> descriptions;
};

// The internal database (1) and a copy of the local user database (2) in a folder of the test's own.
class DatabaseWriters : public pipetest::PipeModelTest {
protected:
    DatabaseWriters() : converter_(&RawDataUnits::Converter()) {
        fs::copy_file(kTestData + "user.dat", folder / "user.dat");
        databases.types = {DBSourceType::InternalDefault, DBSourceType::LocalUser};
        databases.files = {kTestData + "internal.dat", (folder / "user.dat").string()};
        ReadMaterialList();
        LoadInsulationLibrary();
    }
    ~DatabaseWriters() override {
        PipesState().Insulations.assign(1, CInsulation{});
        PipesState().NumInsulations = 0;
    }
    std::string userFile() const { return readWholeFile(folder / "user.dat"); }
    // The lines of one section of the user file, heading included, up to the next heading.
    std::string section(const std::string& heading) const {
        std::istringstream in(userFile());
        std::string line, out;
        bool inside = false;
        while (std::getline(in, line)) {
            if (!line.empty() && line[0] == '[') inside = line == heading;
            if (inside) out += line + "\n";
        }
        return out;
    }
    std::string libraryNames() const {
        std::string out;
        for (int16_t i = 1; i <= PipesState().NumInsulations; ++i)
            out += PipesState().Insulations[i].Name + "@" + std::to_string(PipesState().Insulations[i].DBSourceNum) + ";";
        return out;
    }
    std::string materialTree() const {
        std::ostringstream out;
        for (int16_t m = 1; m <= PipesState().NumPipeMaterials; ++m) {
            const CPipeMaterial& material = PipesState().PipeMaterials[m];
            out << material.Name() << ":";
            for (int16_t s = 1; s <= material.NumSizes(); ++s)
                for (int16_t t = 1; t <= material.PipeSize(s).NumTypes(); ++t) {
                    const CPipeType& type = material.PipeSize(s).PipeType(t);
                    out << material.PipeSize(s).Name() << "/" << type.Name << "=" << type.ID << "@"
                        << type.MSTSourceDBIndex << ",";
                }
            out << "\n";
        }
        return out.str();
    }

    testsupport::TempFolder folder{"stravo-dbwriters"};
    Databases databases;
    EngineeringDatabasesLink::Scoped scope{&databases};

private:
    Link<RawDataUnitConverter>::Scoped converter_;
};

TEST_F(DatabaseWriters, MaterialSectionRewrittenFromLibraryOtherSectionsKept) {
    const std::string before = userFile();
    const std::string tree = materialTree();
    // The user database's two type records; the internal database's own are not counted for it.
    EXPECT_EQ(CUSTOM::CountPipeMaterialRecords(CUSTOM::kLocalUserDatabase), 2);
    ASSERT_TRUE(CUSTOM::AddPipeMaterialToDatabase());
    // Nothing changed in the library: the file reads back to the same library and every other section stays.
    ReadMaterialList();
    EXPECT_EQ(materialTree(), tree);
    EXPECT_EQ(section("[Fluid List]"), "[Fluid List]\nNumber= 0\n\n");
    // Every old line is written back trimmed: the closing line of one blank becomes an empty line.
    std::string insulations =
        before.substr(before.find("[INSULATION DATA]"), before.find("[Cost Data]") - before.find("[INSULATION DATA]"));
    ASSERT_TRUE(insulations.ends_with("\n \n"));
    insulations.replace(insulations.size() - 2, 1, "");
    EXPECT_EQ(section("[INSULATION DATA]"), insulations);
    EXPECT_NE(userFile().find("[Cost Data]\nNumber= 1\nLabour,12.5\n"), std::string::npos);
    EXPECT_EQ(databases.backedUp, std::vector<int16_t>{2});

    // A new type of the user's own is written into the user section only, and counted.
    CPipeSize& size = PipesState().PipeMaterials[CUSTOM::FindPipeMaterialByName("Steel")].PipeSize(1);
    CPipeType& type = size.PipeType(size.AddNewType("160"));
    type.ID = 1.689f;
    type.IDUnits = "inches";
    type.MSTSourceDBIndex = CUSTOM::kLocalUserDatabase;
    EXPECT_EQ(CUSTOM::CountPipeMaterialRecords(CUSTOM::kLocalUserDatabase), 3);
    ASSERT_TRUE(CUSTOM::AddPipeMaterialToDatabase());
    const std::string written = section("[Pipe Material List]");
    EXPECT_EQ(written.substr(0, written.find('\n', 21) + 1), "[Pipe Material List]\nNumber= 3\n") << written;
    EXPECT_NE(written.find(",Steel,2 inch,160,1.689,inches,"), std::string::npos) << written;
    EXPECT_EQ(written.find(",Steel,2 inch,40,"), std::string::npos) << "internal record copied: " << written;
    EXPECT_TRUE(written.ends_with("\n \n"));
    ReadMaterialList();
    EXPECT_NE(materialTree().find("2 inch/160=1.689@2"), std::string::npos) << materialTree();
}

TEST_F(DatabaseWriters, MaterialSectionAppendedWhenTheFileHasNone) {
    folder.write("user.dat", "Only a title\n\n[Cost Data]\nNumber= 0\n");
    ReadMaterialList();
    CPipeMaterial material;
    material.Name("Glass");
    material.MSTSourceDBIndex = CUSTOM::kLocalUserDatabase;
    CPipeSize& size = material.PipeSize(material.AddNewSize("1 inch"));
    CPipeType& type = size.PipeType(size.AddNewType("Std"));
    type.ID = 1;
    type.IDUnits = "inches";
    type.MSTSourceDBIndex = CUSTOM::kLocalUserDatabase;
    size.MSTSourceDBIndex = CUSTOM::kLocalUserDatabase;
    PipesState().PipeMaterials.push_back(material);
    ++PipesState().NumPipeMaterials;
    ASSERT_TRUE(CUSTOM::AddPipeMaterialToDatabase());
    const std::string text = userFile();
    EXPECT_TRUE(text.starts_with("Only a title\n\n[Cost Data]\nNumber= 0\n \n[Pipe Material List]\nNumber= 1\n")) << text;
    ReadMaterialList();
    EXPECT_NE(materialTree().find("Glass:1 inch/Std=1@2"), std::string::npos) << materialTree();
}

TEST_F(DatabaseWriters, FailedMaterialWriteLeavesNoFileAndReadsTheLibraryAgain) {
    databases.files[1] = (folder / "missing folder" / "user.dat").string();
    PipesState().PipeMaterials[1].Name("Changed");
    EXPECT_FALSE(CUSTOM::AddPipeMaterialToDatabase());
    EXPECT_FALSE(fs::exists(folder / "missing folder"));
    EXPECT_TRUE(answers->lastMessage().starts_with("Error adding custom pipe material to database:\n"))
        << answers->lastMessage();
    EXPECT_EQ(answers->messages.back().style & 0x30, platform::vbExclamation);
    // The library is read again from the files: the unsaved rename is gone.
    EXPECT_EQ(CUSTOM::FindPipeMaterialByName("Changed"), 0);
    EXPECT_NE(CUSTOM::FindPipeMaterialByName("Steel"), 0);
    EXPECT_TRUE(databases.backedUp.empty());
}

TEST_F(DatabaseWriters, InsulationAddChangeRenameDelete) {
    ASSERT_EQ(libraryNames(), "Mineral Wool@1;Test Foam@2;Test Board@2;");

    CInsulation glass;
    glass.Name = "Glass Fibre";
    glass.TemperatureUnits = "deg. F";
    glass.MaxTemp = 500;
    ASSERT_TRUE(CUSTOM::AddInsulationToDatabase(glass));
    EXPECT_EQ(section("[INSULATION DATA]"), "[INSULATION DATA]\nNumber= 3\n" +
                                                std::string("Test Foam,1,deg. C,100,-40,3,0,kg/m3,1,1,32,1,W/m-K,1,2,"
                                                            "0.02,0.0001,2,None,1,0,0\n") +
                                                "Test Board,1,deg. F,400,0,3,0,lbm/ft3,1,1,6,1,Btu/hr-ft-F,1,1,0.03,2,"
                                                "None,1,0,0\n" +
                                                glass.BuildData() + "\n \n\n");
    EXPECT_EQ(libraryNames(), "Mineral Wool@1;Test Foam@2;Test Board@2;Glass Fibre@2;");
    EXPECT_FALSE(PipesState().Insulations[4].ReadOnly);

    glass.MaxTemp = 650;
    ASSERT_TRUE(CUSTOM::ChangeInsulationInDatabase(2, glass, "glass fibre"));
    EXPECT_NE(userFile().find(glass.BuildData()), std::string::npos);
    CInsulation loaded;
    int16_t err = -1;
    CUSTOM::LoadInsulation("Glass Fibre", loaded, 0, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(loaded.MaxTemp, 650);

    CUSTOM::RenameCustomInsulation(2, "Test Foam", "Foam Glass", err);
    EXPECT_EQ(err, 0);
    EXPECT_NE(userFile().find("\nFoam Glass,1,deg. C,100,-40,"), std::string::npos);
    EXPECT_EQ(userFile().find("Test Foam"), std::string::npos);
    EXPECT_EQ(CUSTOM::FindInsulationByName("foam glass"), 2);

    ASSERT_TRUE(CUSTOM::DeleteCustomInsulation(2, "Foam Glass"));
    const std::string after = section("[INSULATION DATA]");
    EXPECT_TRUE(after.starts_with("[INSULATION DATA]\nNumber= 2\nTest Board,")) << after;
    // The last entry takes the deleted one's place.
    EXPECT_EQ(libraryNames(), "Mineral Wool@1;Glass Fibre@2;Test Board@2;");
    LoadInsulationLibrary();
    EXPECT_EQ(libraryNames(), "Mineral Wool@1;Test Board@2;Glass Fibre@2;");
    EXPECT_NE(userFile().find("[Cost Data]\nNumber= 1\nLabour,12.5\n"), std::string::npos);
    EXPECT_EQ(databases.backedUp.size(), 4u);
}

TEST_F(DatabaseWriters, InsulationSectionCreatedWhenMissing) {
    folder.write("user.dat", "Title\n[Cost Data]\nNumber= 0\n");
    LoadInsulationLibrary();
    CInsulation board;
    board.Name = "Board";
    ASSERT_TRUE(CUSTOM::AddInsulationToDatabase(board));
    EXPECT_EQ(userFile(),
              "Title\n[Cost Data]\nNumber= 0\n \n[INSULATION DATA]\nNumber= 1\n" + board.BuildData() + "\n \n");
    LoadInsulationLibrary();
    EXPECT_EQ(libraryNames(), "Mineral Wool@1;Board@2;");
}

TEST_F(DatabaseWriters, InsulationFailuresLeaveFileAndLibrary) {
    const std::string before = userFile();
    CInsulation other;
    other.Name = "Other";
    int16_t err = 0;

    EXPECT_FALSE(CUSTOM::ChangeInsulationInDatabase(2, other, "No Such"));
    EXPECT_TRUE(answers->lastMessage().starts_with("Error changing custom Insulation in database:\n"));
    CUSTOM::RenameCustomInsulation(2, "No Such", "Other", err);
    EXPECT_EQ(err, -1);
    EXPECT_FALSE(CUSTOM::DeleteCustomInsulation(2, "No Such"));
    // A name the library lacks (2) and a position outside it (1) leave the working insulation as it was.
    CUSTOM::LoadInsulation("No Such", other, 0, err);
    EXPECT_EQ(err, 2);
    CUSTOM::LoadInsulation("", other, 9, err);
    EXPECT_EQ(err, 1);
    CUSTOM::LoadInsulation("", other, -1, err);
    EXPECT_EQ(err, 1);
    EXPECT_EQ(other.Name, "Other");
    EXPECT_EQ(userFile(), before);

    databases.files[1] = (folder / "missing folder" / "user.dat").string();
    EXPECT_FALSE(CUSTOM::AddInsulationToDatabase(other));
    EXPECT_TRUE(answers->lastMessage().starts_with("Error adding custom Insulation to database:\n"));
    EXPECT_FALSE(fs::exists(folder / "missing folder"));
    // The libraries are read again from the connected files: the user database now names a missing file.
    EXPECT_EQ(libraryNames(), "Mineral Wool@1;");
    EXPECT_TRUE(databases.backedUp.empty());
}

}  // namespace

namespace {

// A count that promises more lines than the section holds: the lines that are there are counted, and the next
// section is never taken for insulations.
TEST_F(DatabaseWriters, OverstatedInsulationCountIsCorrectedNotOverrun) {
    folder.write("user.dat", "[INSULATION DATA]\nNumber= 9\nA,1\nB,1\n[Cost Data]\nNumber= 1\nC,1\n");
    LoadInsulationLibrary();
    ASSERT_TRUE(CUSTOM::DeleteCustomInsulation(2, "A"));
    EXPECT_EQ(userFile(), "[INSULATION DATA]\nNumber= 1\nB,1\n[Cost Data]\nNumber= 1\nC,1\n");
    EXPECT_FALSE(CUSTOM::DeleteCustomInsulation(2, "C"));
    CInsulation d;
    d.Name = "D";
    ASSERT_TRUE(CUSTOM::AddInsulationToDatabase(d));
    EXPECT_EQ(userFile(), "[INSULATION DATA]\nNumber= 2\nB,1\n" + d.BuildData() + "\n \n[Cost Data]\nNumber= 1\nC,1\n");
}

}  // namespace

namespace {

// A local user database whose description no connection carries keeps every line it had; the insulation is added
// to it and the library entry names no database.
TEST_F(DatabaseWriters, InsulationAddedToALocalFileNoConnectionDescribes) {
    databases.descriptions = {"Stravo Internal Database", "Some Other Database"};
    const std::string before = userFile();
    CInsulation cork;
    cork.Name = "Cork";
    ASSERT_TRUE(CUSTOM::AddInsulationToDatabase(cork));
    std::string expected = before;
    for (size_t at = 0; (at = expected.find("\n \n", at)) != std::string::npos;) expected.replace(at, 3, "\n\n");
    const std::string countLine = "[INSULATION DATA]\nNumber= 2\n";
    expected.replace(expected.find(countLine), countLine.size(), "[INSULATION DATA]\nNumber= 3\n");
    expected.insert(expected.find("\n\n[Cost Data]") + 1, cork.BuildData() + "\n \n");
    EXPECT_EQ(userFile(), expected);
    EXPECT_EQ(libraryNames(), "Mineral Wool@1;Test Foam@2;Test Board@2;Cork@0;");
    EXPECT_EQ(databases.backedUp, std::vector<int16_t>{2});
}

}  // namespace

namespace {

// Catalogue dimensions of the user database's "Steel, 2 inch, XS 80" (1.939 and 0.218 inches), by hand: 1.939 / 12
// feet and 0.218 inches; a size or type the material lacks gives 0.
TEST_F(DatabaseWriters, CatalogueDimensionsInFeetAndInches) {
    EXPECT_NEAR(CUSTOM::GetPipeInnerDiameter(" Steel ", "2 inch", "XS 80"), 1.939 / 12.0, 1e-6);
    EXPECT_NEAR(CUSTOM::GetPipeWallThicknessInches("steel", "2 inch", "XS 80"), 0.218, 1e-5);
    EXPECT_EQ(CUSTOM::GetPipeInnerDiameter("Steel", "3 inch", "XS 80"), 0.0f);
    EXPECT_EQ(CUSTOM::GetPipeInnerDiameter("Steel", "2 inch", "XXS"), 0.0f);
    EXPECT_EQ(CUSTOM::GetPipeWallThicknessInches("Glass", "2 inch", "XS 80"), 0.0f);
}

}  // namespace
