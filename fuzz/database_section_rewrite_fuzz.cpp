// A local user database of any content rewritten by the material and insulation writers: the sections are
// found, counted and replaced without reading past the file or losing the lines around them.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/PipeDatabaseWriters.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/ThermalProperties.h"
#include "platform/Prompt.h"
#include "model/pipes/PipesState.h"

namespace {

class OneFile : public EngineeringDatabases {
public:
    std::string path;
    int16_t NumDatabases() const override { return 2; }
    std::string FileName(int16_t) const override { return path; }
    DBSourceType SourceType(int16_t d) const override {
        return d == 1 ? DBSourceType::InternalDefault : DBSourceType::LocalUser;
    }
    bool IsDBFieldConnected(int16_t, int16_t) const override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto quiet = std::make_shared<platform::ScriptedAnswerer>();
    static platform::ScopedAnswerer scope(quiet);
    quiet->messages.clear();
    OneFile databases;
    databases.path = (std::filesystem::temp_directory_path() / ("stravo-dbfuzz-" + std::to_string(getpid()))).string();
    {
        std::ofstream file(databases.path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    EngineeringDatabasesLink::Scoped link(&databases);
    ReadMaterialList();
    LoadInsulationLibrary();
    CUSTOM::AddPipeMaterialToDatabase();
    CInsulation added;
    added.Name = "Fuzz Board";
    CUSTOM::AddInsulationToDatabase(added);
    int16_t err = 0;
    if (PipesState().NumInsulations > 0) {
        const std::string first = PipesState().Insulations[1].Name;
        CUSTOM::RenameCustomInsulation(2, first, "Renamed", err);
        CUSTOM::ChangeInsulationInDatabase(2, added, "Renamed");
    }
    CUSTOM::DeleteCustomInsulation(2, "Fuzz Board");
    std::remove(databases.path.c_str());
    return 0;
}
