// The fluid library of the connected databases as the fluid dialogs reach it, over the databases layer's
// look-ups and edits.
#pragma once

#include "files/ScenarioLinks.h"
#include "fluids/dialogs/FluidLibraryFiles.h"
#include "fluids/dialogs/SystemPropertiesFormLinks.h"

namespace StartUp {

class UserFluidLibrary : public SystemPropertiesFormLinks::UserFluidDatabase, public FluidLibraryFiles {
public:
    int Count() const override;
    std::shared_ptr<CFluid> Fluid(int position) const override;
    int16_t FindCustomFluidByName(const std::string& name) const override;
    void LoadCustomFluid(const std::string& name, CFluid& fluid, int16_t position, int16_t& status) override;
    void AddFluidToDatabase(const CFluid& fluid) override;

    int DBSourceType(int16_t dbSourceNum) const override;
    void DeleteCustomFluid(int16_t dbSourceNum, const std::string& name) override;
    void RenameCustomFluid(int16_t dbSourceNum, const std::string& oldName, const std::string& newName,
                           int16_t& status) override;
};

// The fluid library that a scenario load compares the model's database fluids with, and the question whether to
// update them, asked in the options window.
class ScenarioFluidCheckLibrary : public ScenarioFluidLibrary {
public:
    // The library fluid with its data read from its database; null when the library has none of that name or
    // its data cannot be read.
    std::shared_ptr<CFluid> FindLibraryFluid(const std::string& name) override;
    int16_t AskUpdateFluids(const std::vector<std::string>& names) override;
};

}  // namespace StartUp
