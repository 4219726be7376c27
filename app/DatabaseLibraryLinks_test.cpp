/*
 * Checks the fluid library that a scenario load uses, from both of its sides. One test writes a
 * small database file, links it in as database 1 and fills the program-wide UserFluids list, then
 * looks up fluids that are present, unknown, or listed without data. The other drives the real
 * options window through a script and compares the returned number with the button pressed. The
 * first test must empty UserFluids again, because that list outlives it.
 */
#include "app/DatabaseLibraryLinks.h"

#include "files/CScenario.h"
#include "files/databases/DatabaseLibraries.h"
#include "fluids/CFluid.h"
#include "ui/common/GeneralOptionsForm.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "files/databases/DatabasesState.h"

#include <gtest/gtest.h>

namespace database_library_links {
namespace {

// Stands in for the connected databases: only number 1 has a file, and any other number gets an
// empty name.
class FluidFileOfDatabaseOne : public FluidDatabases {
public:
    std::string path;
    std::string DatabaseFileName(int16_t database) const override { return database == 1 ? path : std::string{}; }
};

TEST(ScenarioFluidCheckLibrary, FindsALibraryFluidWithItsDataAndOnlyThen) {
    testsupport::TempFolder folder{"stravo-fluid-check"};
    CFluid stored;
    stored.Fluidname = "Plant Air";
    stored.MolecularWeight = 28.96f;
    FluidFileOfDatabaseOne databases;
    // The record comes from BuildData, so the look-up has to read back the same text format that
    // the fluid class writes.
    databases.path = folder.write("db.dat", "Db\n[Fluid List]\nNumber= 1\n" + stored.BuildData() + "\n").string();
    // The link holds a pointer to `databases`, which is declared first and therefore outlives it.
    Link<FluidDatabases>::Scoped link(&databases);
    // The entry carries just a name and a source number, so the molecular weight of 28.96 checked
    // below can come only from the file.
    auto entry = std::make_shared<CFluid>();
    entry->Fluidname = "Plant Air";
    entry->DBSourceNum = 1;
    // A library entry whose database file holds no such fluid cannot be compared: it is not offered.
    auto lost = std::make_shared<CFluid>();
    lost->Fluidname = "Lost Gas";
    lost->DBSourceNum = 1;
    // Slot 0 stays null because library positions start at 1.
    DatabasesState().UserFluids = {nullptr, entry, lost};

    StartUp::ScenarioFluidCheckLibrary library;
    // The different letter case shows that names are matched without regard to it.
    const std::shared_ptr<CFluid> found = library.FindLibraryFluid("plant AIR");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Fluidname, "Plant Air");
    EXPECT_FLOAT_EQ(found->MolecularWeight, 28.96f);
    EXPECT_EQ(library.FindLibraryFluid("Nitrogen"), nullptr);
    EXPECT_EQ(library.FindLibraryFluid("Lost Gas"), nullptr);
    DatabasesState().UserFluids.assign(1, nullptr);
}

TEST(ScenarioFluidCheckLibrary, AsksInTheOptionsWindowAndReturnsTheChoice) {
    StartUp::ScenarioFluidCheckLibrary library;
    const struct {
        int option;  // -1: Cancel
        int16_t answer;
    } cases[] = {{0, 1}, {1, 2}, {2, 3}, {-1, 0}};
    for (const auto& c : cases) {
        // A new script for each case means done() below proves that this very call opened the
        // window.
        platform::ui::TestScript script;
        script.onModal<GeneralOptionsForm>([&c](GeneralOptionsForm& form) {
            EXPECT_EQ(form.caption(), "Update Fluids");
            EXPECT_EQ(form.LBL_GeneralOptions.caption(), CScenario::FluidUpdateExplanation({"Methane", "Ethane"}));
            EXPECT_EQ(form.NumOptions, 3);
            EXPECT_TRUE(form.OPT_GeneralOptions[0].value());
            EXPECT_EQ(form.OPT_GeneralOptions[0].caption(), "Update fluid(s) from database");
            EXPECT_EQ(form.OPT_GeneralOptions[1].caption(), "Keep using the fluids defined in the model");
            EXPECT_EQ(form.OPT_GeneralOptions[2].caption(), "Cancel loading the scenario");
            EXPECT_FALSE(form.ShowHelp());
            EXPECT_FALSE(form.ShowRemember());
            if (c.option < 0) {
                // Cancel ends the dialog, so the option and OK clicks below must be skipped.
                form.BTN_Cancel.user().click();
                return;
            }
            form.OPT_GeneralOptions[c.option].user().click();
            form.BTN_OK.user().click();
        });
        EXPECT_EQ(library.AskUpdateFluids({"Methane", "Ethane"}), c.answer) << c.option;
        EXPECT_TRUE(script.done());
    }
}

}  // namespace
}  // namespace database_library_links
