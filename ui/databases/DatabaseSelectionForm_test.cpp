/*
 * Drives the database selection window as a user would and reads the outcome from
 * SelectedDBFilename, Cancelled and visible(). The first three tests hand over ready entries
 * through LoadBDListFromExisting; the SelectionLists tests let LoadDBList gather them. In both
 * cases DBLoadType and ShowStaticDBLevel are set before the list call, because the call uses them
 * to decide what is listed; a later change shows only after another list call.
 */
#include "ui/databases/DatabaseSelectionForm.h"

#include "files/databases/DatabaseTestFixture.h"
#include "foundation/CommonFiles.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace database_selection {
namespace {

// Builds paths below the folder but creates no file, so the tests that use these entries depend on
// the entries alone. The kinds run from 1 to 4, which lets a level cut the list at a known place.
std::vector<AvailableDatabaseEntry> listedDatabases(const testsupport::TempFolder& folder) {
    std::vector<AvailableDatabaseEntry> listed;
    const struct {
        const char* file;
        const char* description;
        int16_t kind;
    } entries[] = {{"internal.dat", "Internal", 1}, {"local.dat", "Local", 2}, {"shared.dat", "Shared Valves", 3},
                   {"vendor.dat", "Vendor Fans", 4}};
    for (const auto& e : entries) {
        AvailableDatabaseEntry entry;
        entry.Path = (folder.path() / e.file).string();
        entry.Description = e.description;
        entry.Kind = e.kind;
        listed.push_back(entry);
    }
    return listed;
}

TEST(DatabaseSelectionForm, ListsTheEntriesFromTheLevelOnAndSelectsOne) {
    platform::ui::TestScript script;
    testsupport::TempFolder folder{"stravo-select-database"};
    DatabaseSelectionForm form;
    form.Load();
    form.DBLoadType = 1;
    // Level 3 drops kinds 1 and 2, so "Shared Valves" moves up to row 0 and "Vendor Fans" to row
    // 1.
    form.ShowStaticDBLevel = 3;
    form.LoadBDListFromExisting(listedDatabases(folder));
    form.Show();
    EXPECT_EQ(form.caption(), "Select Database");
    ASSERT_EQ(form.LST_Databases.listCount(), 2);
    EXPECT_EQ(form.LST_Databases.list(0), "Shared Valves");
    EXPECT_EQ(form.LST_Databases.list(1), "Vendor Fans");
    EXPECT_FALSE(form.BTN_Select.enabled());
    EXPECT_EQ(form.SelectedDBFilename, "None");

    // Row 1 of the shortened list is the fourth entry handed in. A form that used the row as an
    // index into the unfiltered entries would give local.dat here.
    form.LST_Databases.user().choose(1);
    const std::string vendor = (folder.path() / "vendor.dat").string();
    // Only the caption is shortened to 80 characters; SelectedDBFilename must hold the full path.
    EXPECT_EQ(form.LBL_Filename.caption(), "Filename: " + CommonFiles::ShortenPathForDisplay(vendor, 80));
    ASSERT_TRUE(form.BTN_Select.enabled());
    form.BTN_Select.user().click();
    EXPECT_FALSE(form.Cancelled);
    EXPECT_EQ(form.SelectedDBFilename, vendor);
    EXPECT_FALSE(form.visible());
    // A double click selects as well.
    form.Show();
    form.LST_Databases.user().doubleClick(0);
    EXPECT_EQ(form.SelectedDBFilename, (folder.path() / "shared.dat").string());
    EXPECT_FALSE(form.visible());
}

TEST(DatabaseSelectionForm, TheLongestShownPathFitsItsLabel) {
    platform::ui::TestScript script;
    testsupport::TempFolder folder{"stravo-select-database"};
    AvailableDatabaseEntry entry;
    entry.Path = (folder.path() / "a folder with a long name" / "another folder below it" / "vendor.dat").string();
    // Pads the path to at least 90 characters so that it exceeds the 80 shown: a path of 70 gets
    // 20 more. The max with 0 matters for a longer path, where a negative count would turn into a
    // huge unsigned length.
    entry.Path += std::string(std::max<int>(0, 90 - static_cast<int>(entry.Path.size())), 'x');
    entry.Description = "Vendor Fans";
    entry.Kind = 4;
    DatabaseSelectionForm form;
    form.Load();
    form.DBLoadType = 1;
    form.LoadBDListFromExisting({entry});
    form.Show();
    form.LST_Databases.user().choose(0);
    const platform::ui::Label& label = form.LBL_Filename;
    ASSERT_EQ(label.caption(), "Filename: " + CommonFiles::ShortenPathForDisplay(entry.Path, 80));
    // The height the caption needs when wrapped at the label's width must not exceed the label's
    // height, or the end of the path would be cut off.
    EXPECT_LE(platform::ui::wrappedCaptionHeight(label, label.caption(), label.width()), label.height())
        << label.width() << " x " << label.height();
}

TEST(DatabaseSelectionForm, CancelAndBrowse) {
    platform::ui::TestScript script;
    testsupport::TempFolder folder{"stravo-select-database"};
    DatabaseSelectionForm form;
    form.Load();
    form.DBLoadType = 5;
    form.LoadBDListFromExisting(listedDatabases(folder));
    // No level is set here, and all four kinds are listed.
    EXPECT_EQ(form.LST_Databases.listCount(), 4);
    form.Show();
    // A cancelled file dialog leaves the window open.
    script.expectFileDialog("Select Energy Cost Database").cancel();
    form.BTN_Browse.user().click();
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(form.SelectedDBFilename, "None");
    const std::string prices = folder.write("prices.ecd", "Energy Prices\r\n").string();
    // The dialog's answer has to be scripted before the click, because the click itself opens the
    // dialog.
    script.expectFileDialog("Select Energy Cost Database").choose(prices);
    form.BTN_Browse.user().click();
    EXPECT_FALSE(form.visible());
    EXPECT_FALSE(form.Cancelled);
    EXPECT_EQ(form.SelectedDBFilename, prices);

    form.Show();
    form.BTN_Cancel.user().click();
    EXPECT_TRUE(form.Cancelled);
    EXPECT_FALSE(form.visible());

    // A text makes the form 1230 units higher (6405 against 5175), and an empty text brings it
    // back to the lower height.
    form.SetInformation("The Cost database must be associated with an Engineering database.");
    EXPECT_EQ(form.height(), 6405);
    form.SetInformation("");
    EXPECT_EQ(form.height(), 5175);
}

class SelectionLists : public database_test::DatabaseFixture {};

TEST_F(SelectionLists, TheListFilesGiveTheDatabasesOfTheKind) {
    CUSTOM::ResetToDefaultDatabases();
    DatabaseSelectionForm form;
    form.Load();
    form.DBLoadType = 1;
    form.LoadDBList();
    EXPECT_EQ(form.LBL_Heading.caption(), "Available Engineering Databases");
    ASSERT_EQ(form.LST_Databases.listCount(), 2);
    EXPECT_EQ(form.Entries()[0].Path, CUSTOM::InternalDatabasePath());
    EXPECT_EQ(form.Entries()[1].Path, CUSTOM::LocalUserDatabasePath());
    // Level 2 removes the internal database, so the local user's database becomes the first entry.
    form.ShowStaticDBLevel = 2;
    form.LoadDBList();
    ASSERT_EQ(form.LST_Databases.listCount(), 1);
    EXPECT_EQ(form.Entries()[0].Path, CUSTOM::LocalUserDatabasePath());

    form.DBLoadType = 5;
    form.LoadDBList();
    EXPECT_EQ(form.LBL_Heading.caption(), "Available Energy Cost Databases");
    EXPECT_EQ(form.LST_Databases.listCount(), 0);
    form.DBLoadType = 2;
    form.LoadDBList();
    EXPECT_EQ(form.LBL_Heading.caption(), "Available Cost Databases");
    EXPECT_EQ(form.LST_Databases.listCount(), 0);
}

// The knowledge-base cost file handed to the form is listed among the cost databases at level 6 only, and only
// while it exists.
TEST_F(SelectionLists, TheHandedKnowledgeBaseFileIsListedAtLevelSixWhenItExists) {
    CUSTOM::ResetToDefaultDatabases();
    testsupport::TempFolder folder("stravo-knowledge-base");
    // Only the path is made here; the file does not exist until the stream below writes it.
    const std::string kbase = (folder / "plant.kbc").string();
    DatabaseSelectionForm form;
    form.Load();
    form.DBLoadType = 2;
    form.ShowStaticDBLevel = 6;
    form.KnowledgeBaseCostFile = kbase;
    form.LoadDBList();
    EXPECT_EQ(form.LST_Databases.listCount(), 0) << "no file yet";
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the list is loaded again.
    std::ofstream(kbase) << "Knowledge base\n";
    form.LoadDBList();
    ASSERT_EQ(form.Entries().size(), 1u);
    EXPECT_EQ(form.Entries()[0].Path, kbase);
    EXPECT_EQ(form.Entries()[0].Kind, -1);
    // The file still exists at this point, so the empty list is due to the level alone.
    form.ShowStaticDBLevel = 1;
    form.LoadDBList();
    EXPECT_TRUE(form.Entries().empty());
}

}  // namespace
}  // namespace database_selection
