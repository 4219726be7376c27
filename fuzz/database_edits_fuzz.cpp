// A database file of any content listed section by section and edited as the fluid, fitting and component windows
// edit it: lists end at their headings, and no edit reads past the file or loses the lines around its section.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "files/databases/DatabaseEdits.h"
#include "files/databases/DatabaseLibraries.h"
#include "files/databases/DatabaseLookups.h"
#include "model/junctions/CCustomJct.h"
#include "model/pipes/EngineeringDatabases.h"
#include "platform/Prompt.h"
#include "files/databases/DatabasesState.h"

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
    const auto folder = std::filesystem::temp_directory_path();
    const std::string pid = std::to_string(getpid());
    OneFile databases;
    databases.path = (folder / ("stravo-dbedit-fuzz-" + pid)).string();
    const std::string listing = (folder / ("stravo-dblisting-fuzz-" + pid)).string();
    {
        std::ofstream file(databases.path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    EngineeringDatabasesLink::Scoped link(&databases);
    for (int16_t section : {1, 2, 3, 7, 16, 20}) {
        const auto items = CUSTOM::ListDatabaseSectionItems(databases.path, nullptr, section, 8);
        CUSTOM::WriteDatabaseSectionListing(databases.path, section, listing);
        if (section == 1)
            for (int16_t i = 1; i <= items.Count; ++i) {
                auto fluid = std::make_shared<CFluid>();
                fluid->Fluidname = items.ItemNames[static_cast<size_t>(i)];
                fluid->DBSourceNum = 2;
                DatabasesState().UserFluids.push_back(fluid);
            }
    }
    CFluid added;
    added.Fluidname = "Fuzz Gas";
    CUSTOM::AddFluidToDatabase(added);
    int16_t err = 0;
    if (NumUserFluids() > 0) {
        const std::string first = DatabasesState().UserFluids[1]->Fluidname;
        CUSTOM::RenameCustomFluid(2, first, "Renamed", err);
        CUSTOM::ChangeCustomFluidInDatabase(2, added, "Renamed");
    }
    CUSTOM::DeleteCustomFluid(2, "Fuzz Gas");
    CUSTOM::DeleteFittingLossFromDatabase(2, 100001);
    CUSTOM::RenameDatabaseItem(2, "Gate", "Globe", 8, err);
    CUSTOM::DeleteCustomJunctionComponent(2, "Globe", 8, err, true);
    DatabasesState().UserFluids.assign(1, nullptr);
    std::remove(databases.path.c_str());
    std::remove(listing.c_str());
    return 0;
}
