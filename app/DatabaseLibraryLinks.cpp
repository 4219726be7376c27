// The fluid dialogs' library over UserFluids and the database edits.
#include "app/DatabaseLibraryLinks.h"

#include "files/databases/DatabaseEdits.h"
#include "files/databases/DatabaseLibraries.h"
#include "files/databases/DatabaseLookups.h"
#include "files/CScenario.h"
#include "ui/common/MessageWindows.h"
#include "model/pipes/EngineeringDatabases.h"
#include "files/databases/DatabasesState.h"

namespace StartUp {

int UserFluidLibrary::Count() const { return NumUserFluids(); }

std::shared_ptr<CFluid> UserFluidLibrary::Fluid(int position) const {
    // Positions count from 1, since slot 0 of UserFluids holds no fluid. With two fluids, 1 and 2
    // reach the vector, while 0, 3 or a negative number gives null before the cast to size_t could
    // turn it into a huge index.
    return position >= 1 && position <= NumUserFluids() ? DatabasesState().UserFluids[static_cast<size_t>(position)] : nullptr;
}

int16_t UserFluidLibrary::FindCustomFluidByName(const std::string& name) const {
    // The CUSTOM:: qualifier matters: without it the name would resolve to this member, which
    // would call itself without end.
    return CUSTOM::FindCustomFluidByName(name);
}

void UserFluidLibrary::LoadCustomFluid(const std::string& name, CFluid& fluid, int16_t position, int16_t& status) {
    CUSTOM::LoadCustomFluid(name, fluid, position, status);
}

void UserFluidLibrary::AddFluidToDatabase(const CFluid& fluid) { CUSTOM::AddFluidToDatabase(fluid); }

int UserFluidLibrary::DBSourceType(int16_t dbSourceNum) const {
    return static_cast<int>(DatabaseSourceType(dbSourceNum));
}

void UserFluidLibrary::DeleteCustomFluid(int16_t dbSourceNum, const std::string& name) {
    CUSTOM::DeleteCustomFluid(dbSourceNum, name);
}

void UserFluidLibrary::RenameCustomFluid(int16_t dbSourceNum, const std::string& oldName, const std::string& newName,
                                         int16_t& status) {
    CUSTOM::RenameCustomFluid(dbSourceNum, oldName, newName, status);
}

std::shared_ptr<CFluid> ScenarioFluidCheckLibrary::FindLibraryFluid(const std::string& name) {
    const int16_t position = CUSTOM::FindCustomFluidByName(name);
    // Position 0 is the look-up's "not found", so it must be ruled out before the load below is
    // given a position.
    if (position == 0) return nullptr;
    // The data goes into a new fluid, so the caller gets an object of its own and not the entry
    // held in UserFluids.
    auto fluid = std::make_shared<CFluid>();
    int16_t status = 0;
    CUSTOM::LoadCustomFluid(name, *fluid, position, status);
    return status == 0 ? fluid : nullptr;
}

int16_t ScenarioFluidCheckLibrary::AskUpdateFluids(const std::vector<std::string>& names) {
    const int chosen = MessageWindows::ShowGeneralOptions(
        "Update Fluids", CScenario::FluidUpdateExplanation(names), 0,
        {"Update fluid(s) from database", "Keep using the fluids defined in the model", "Cancel loading the scenario"},
        0);
    // The window's answer counts from 0 and is negative when cancelled; adding one frees 0 for
    // that case. So 0 becomes 1 (update), 2 becomes 3 (cancel loading), and -1 becomes 0.
    return chosen < 0 ? int16_t{0} : static_cast<int16_t>(chosen + 1);
}

}  // namespace StartUp
