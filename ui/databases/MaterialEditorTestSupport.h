// An internal and a local user database copied to a temporary folder, read into the pipe material and insulation
// libraries, for the material database windows' tests.
#pragma once

#include <filesystem>
#include <string>

#include "fluids/RawDataUnits.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/ThermalProperties.h"
#include "testsupport/TempFolder.h"
#include "units/UnitsTestFixture.h"
#include "model/pipes/PipesState.h"

namespace materialtest {

// Databases are numbered from 1: number 1 is the internal file and any other number is answered as
// the user file, which with a count of 2 means number 2.
class TwoDatabases : public EngineeringDatabases {
public:
    std::string internal, user;
    int16_t NumDatabases() const override { return 2; }
    std::string FileName(int16_t d) const override { return d == 1 ? internal : user; }
    DBSourceType SourceType(int16_t d) const override {
        return d == 1 ? DBSourceType::InternalDefault : DBSourceType::LocalUser;
    }
    // The database number is ignored: both files supply insulation and pipe materials, and every
    // other section counts as not connected.
    bool IsDBFieldConnected(int16_t, int16_t section) const override {
        return section == DBSection::InsulationData || section == DBSection::PipeMaterials;
    }
};

class MaterialLibraryTest : public UnitsTest {
protected:
    // The members, links included, are built before this body runs, whatever the initializer says.
    // Both file names must be set before the two reads, which find their files through the linked
    // databases. The user file is a copy, so a test can write to it without changing the test
    // data.
    MaterialLibraryTest() : converter_(&RawDataUnits::Converter()) {
        const std::string data = std::string(STRAVO_TESTDATA_DIR) + "/databases/";
        std::filesystem::copy_file(data + "user.dat", folder / "user.dat");
        databases.internal = data + "internal.dat";
        databases.user = (folder / "user.dat").string();
        ReadMaterialList();
        LoadInsulationLibrary();
    }
    // The libraries live in shared state that outlasts the fixture, so each is cut back to one
    // default entry with a count of 0. Otherwise the next test would start with these materials.
    ~MaterialLibraryTest() override {
        PipesState().PipeMaterials.assign(1, CPipeMaterial{});
        PipesState().NumPipeMaterials = 0;
        PipesState().Insulations.assign(1, CInsulation{});
        PipesState().NumInsulations = 0;
    }
    std::string userFile() const { return testsupport::readWholeFile(folder / "user.dat"); }
    // The "[Pipe Material List]" section of the user database, heading to its closing blank line.
    std::string userMaterialSection() const {
        // Gives an empty string when the heading is missing, and the rest of the file when no line
        // holding a single space closes the section. The closing line itself is left out.
        const std::string text = userFile();
        const size_t at = text.find("[Pipe Material List]");
        if (at == std::string::npos) return {};
        const size_t end = text.find("\n \n", at);
        return text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }

    // Declaration order matters: members are destroyed in reverse, so the links go before the
    // databases object that one of them points to, and the folder goes last.
    testsupport::TempFolder folder{"stravo-materials"};
    TwoDatabases databases;
    EngineeringDatabasesLink::Scoped link{&databases};
    Link<RawDataUnitConverter>::Scoped converter_;
};

}  // namespace materialtest
