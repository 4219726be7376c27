// The settings fixture's folders with the database path objects, the fixtures of testdata/databases copied in
// as the test asks, and the connected list and libraries emptied before and after each test.
#pragma once

#include <filesystem>
#include <string>

#include "files/databases/DatabaseDirectory.h"
#include "files/databases/DatabaseLinks.h"
#include "files/databases/DatabaseLoad.h"
#include "files/databases/Databases.h"
#include "files/settings/SettingsTestFixture.h"
#include "fluids/CFluid.h"
#include "model/junctions/CCustomJct.h"
#include "model/pipes/CPipeMaterial.h"
#include "testsupport/TempFolder.h"
#include "model/junctions/JunctionsState.h"
#include "files/databases/DatabasesState.h"

namespace database_test {

class DatabaseFixture : public settings_test::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        clearAll();
    }
    void TearDown() override {
        clearAll();
        SettingsFixture::TearDown();
    }

    static void clearAll() {
        DatabasesState().Databases.Clear();
        DatabasesState().NumDefaultDatabases = 0;
        DatabasesState().UserFluids.assign(1, nullptr);
        JunctionsProgramState().CustomJcts.assign(1, nullptr);
        CUSTOM::ClearPipeMaterials();
    }

    // Copies a fixture to the path and returns the path.
    static std::string install(const std::string& fixture, const std::string& path) {
        std::filesystem::copy_file(std::filesystem::path(STRAVO_TESTDATA_DIR) / "databases" / fixture, path,
                                   std::filesystem::copy_options::overwrite_existing);
        return path;
    }
    // Copies a fixture into the program folder under its own name.
    std::string installInProgramFolder(const std::string& fixture) const {
        return install(fixture, programFolder() + "/" + fixture);
    }
    static std::string fixtureText(const std::string& fixture) {
        return testsupport::readWholeFile(std::filesystem::path(STRAVO_TESTDATA_DIR) / "databases" / fixture);
    }

    ConnectedEngineeringDatabases engineeringDatabases;
    ConnectedFluidDatabases fluidDatabases;
    CUSTOM::DirectoryFileLookup directoryLookup;
    Link<EngineeringDatabases>::Scoped engineeringLink{&engineeringDatabases};
    Link<FluidDatabases>::Scoped fluidLink{&fluidDatabases};
    Link<DatabaseFileLookup>::Scoped lookupLink{&directoryLookup};
};

}  // namespace database_test
