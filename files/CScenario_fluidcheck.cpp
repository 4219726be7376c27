// The load-time check of a scenario's database fluids against the connected databases.
#include "files/CScenario.h"

#include "files/ScenarioLinks.h"
#include "fluids/CFluid.h"
#include "fluids/SystemProperties.h"
#include "foundation/AppGlobals.h"
#include "platform/Link.h"
#include "foundation/TextBasics.h"
#include "platform/Prompt.h"
#include "foundation/FoundationState.h"
#include "files/Model.h"
#include "fluids/FluidsState.h"

#include <set>

namespace {

constexpr int16_t kDatabaseFluid = 1;
constexpr int16_t kUpdateFromDatabase = 1;
constexpr int16_t kKeepModelFluids = 2;

struct OutOfDate {
    std::shared_ptr<CFluid> model, library;
};

}  // namespace

// Returns 0 when the model keeps its fluids as they are, 1 when fluids were updated from the
// database, and -1 for every answer other than those two choices.
int16_t CScenario::CheckDatabaseFluids(const Model& model) {
    if (FoundationState().BatchMode) return 0;
    ScenarioFluidLibrary* library = Link<ScenarioFluidLibrary>::get();
    if (library == nullptr) return 0;

    std::vector<OutOfDate> outOfDate;
    std::vector<std::string> names;
    // Insertion fails for a name already met, so each name is compared and listed once, through
    // the first database fluid that carries it.
    std::set<std::string> seen;
    const SystemPropertiesRecord& properties = model.SystemProperties();
    for (int32_t i = 1; i <= properties.FluidCount(); ++i) {
        const std::shared_ptr<CFluid> fluid = properties.Fluid(i);
        if (!fluid || fluid->FluidType != kDatabaseFluid || !seen.insert(fluid->Fluidname).second) continue;
        std::shared_ptr<CFluid> libraryFluid = library->FindLibraryFluid(fluid->Fluidname);
        // A fluid the connected databases do not know has nothing to be compared with and is
        // passed over without a question.
        if (!libraryFluid) continue;
        // The alias is the model's own name for the fluid: it never makes a fluid out of date.
        const std::string ownAlias = fluid->FluidNameAlias;
        // The comparison works on the whole written text, alias included, so the library's alias
        // is lent to the model fluid and taken back straight after. Upper case on both sides keeps
        // a mere change of letter case from counting.
        fluid->FluidNameAlias = libraryFluid->FluidNameAlias;
        const bool differs = TextBasics::upperCased(libraryFluid->BuildData()) != TextBasics::upperCased(fluid->BuildData());
        fluid->FluidNameAlias = ownAlias;
        if (!differs) continue;
        outOfDate.push_back({fluid, libraryFluid});
        names.push_back(fluid->Fluidname);
    }
    if (outOfDate.empty()) return 0;

    platform::Beep();
    const int16_t choice = library->AskUpdateFluids(names);
    if (choice == kKeepModelFluids) return 0;
    if (choice != kUpdateFromDatabase) return -1;
    for (const OutOfDate& entry : outOfDate) {
        const std::string alias = entry.model->FluidNameAlias;
        // The copy takes the library's data over the model fluid in place, so whoever shares the
        // pointer sees it. The alias is put back afterwards, because it was left out of the
        // comparison too.
        entry.model->CopyMeFromFluidData(*entry.library);
        entry.model->FluidNameAlias = alias;
    }
    // Reached only when at least one fluid was overwritten; the paths that keep the model's data
    // leave the archives alone.
    ClearAllArchives(false);
    return 1;
}

std::string CScenario::FluidUpdateExplanation(const std::vector<std::string>& names) {
    std::string text =
        "The following fluid(s) used in the scenario have different property data than what is currently in the "
        "database:\n\n";
    for (const std::string& name : names) text += name + "\n";
    return text + "\nNOTE: Fluid updates should be done in the Base Scenario (or the scenario where the fluid is "
                  "first used).";
}
