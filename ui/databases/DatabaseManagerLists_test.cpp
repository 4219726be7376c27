// The Database Manager's available lists and Cost Database Info tab driven as a user.
#include "ui/databases/DatabaseManagerForm.h"

#include <gtest/gtest.h>

#include "files/DatabaseObject.h"
#include "files/databases/Databases.h"
#include "ui/databases/DatabaseManagerTestSupport.h"
#include "ui/databases/DatabaseSelectionForm.h"
#include "files/databases/DatabasesState.h"

using namespace platform::ui;

namespace manager_lists_test {

using manager_test::ManagerFixture;

// Checks how databases enter and leave the available lists and how the Cost Database Info tab
// keeps its multipliers and flags. Files are written to a test folder and picked through scripted
// dialogs, so that an addition takes the same path as a user's. AvailableLists works on what the
// form lists when it opens, while CostTab places its databases in the connected list beforehand.
// Edits on the tab reach their database when another one is chosen or the form closes.
class AvailableLists : public ManagerFixture {
protected:
    void chooseFile(const std::string& title, const std::string& path) { script.expectFileDialog(title).choose(path); }
    std::string directoryText() const { return testsupport::readWholeFile(CUSTOM::UserDatabaseDirectoryPath()); }
};

TEST_F(AvailableLists, EngineeringDatabaseIsAddedOnceWhateverTheCaseOfItsPath) {
    const std::string other = folder("other.dat");
    write(other, "Other Data\n\n[Fluid List]\nNumber= 0\n");
    // The description differs from that of other.dat, so the refusal below can rest only on the
    // path compared without regard to case.
    write(folder("OTHER.DAT"), "Other Upper\n\n[Fluid List]\nNumber= 0\n");
    open();
    chooseFile("Select Engineering Database", other);
    form.BTN_AddEngineeringDB.user().click();
    const int node = availableNode(other);
    ASSERT_GE(node, 1);
    EXPECT_EQ(available().node(node).image, "2");
    // The new entry is selected as if it had been clicked, which is also what enables the connect
    // button.
    EXPECT_EQ(available().selectedItem(), node);
    EXPECT_TRUE(form.BTN_AddConnection.enabled());
    EXPECT_TRUE(form.AvailListChanged);

    chooseFile("Select Engineering Database", folder("OTHER.DAT"));
    script.expectMessage("This engineering database is already listed as available.");
    form.BTN_AddEngineeringDB.user().click();
    chooseFile("Select Engineering Database", folder("missing.dat"));
    script.expectMessage("The file you requested does not exist.");
    form.BTN_AddEngineeringDB.user().click();
    // The file exists and has a section, but none that belongs to an engineering database, so it
    // gets as far as the last check.
    write(folder("empty.dat"), "Nothing Here\n\n[OTHER THINGS]\nKey= 1\n");
    chooseFile("Select Engineering Database", folder("empty.dat"));
    script.expectMessage("This is not a valid engineering database. It does not contain any database sections.");
    form.BTN_AddEngineeringDB.user().click();
    // The internal, local and plant databases plus other.dat; the three refused files added
    // nothing.
    EXPECT_EQ(form.AvailEngDBs.size(), 4u);
    form.Unload();
    // Closing writes the added entry into the user database directory.
    EXPECT_NE(directoryText().find(other), std::string::npos) << directoryText();
    EXPECT_NE(directoryText().find(cost + ", " + plant + ", Plant Data"), std::string::npos) << directoryText();
    // Only the missing file beeps; the other refusals show just their message.
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_TRUE(script.done());
}

TEST_F(AvailableLists, CostDatabaseParentFoundByDescriptionUnderAnotherPath) {
    const std::string more = folder("more.kzq");
    // The parent's path leads nowhere, but its description matches a listed database. The match is
    // enough, so no question is expected.
    write(more, "More Costs\n\n[GENERAL]\nDatabaseType= 2\nEngDataFileName= /elsewhere/plant.dat\n"
                "EngDataDescription= Plant Data\n\n[COMPONENT COST DATA]\nNumber= 0\n");
    open();
    chooseFile("Select Cost Database", more);
    form.BTN_AddCostDB.user().click();
    ASSERT_EQ(form.AvailCostDBs.size(), 2u);
    // The entry takes the listed path in place of the one written in the cost file.
    EXPECT_EQ(form.AvailCostDBs[1].ParentFile, plant);
    const int node = availableNode(more);
    ASSERT_GE(node, 1);
    EXPECT_EQ(available().node(available().parent(node)).text, "Plant Data");
    EXPECT_TRUE(script.done());
    form.Unload();
}

TEST_F(AvailableLists, CostDatabaseWithAMissingParentAsksAndCancelAddsNothing) {
    const std::string lost = folder("lost.kzq");
    write(lost, "Lost Costs\n\n[GENERAL]\nDatabaseType= 2\nEngDataFileName= /nowhere/gone.dat\n"
                "EngDataDescription= Gone Data\n\n[PIPE COST DATA]\nNumber= 0\n");
    // Without a GENERAL section the file declares no type, so it is refused before its parent is
    // looked for.
    write(folder("bad.kzq"), "Bad Costs\n\n[PIPE COST DATA]\nNumber= 0\n");
    open();
    chooseFile("Select Cost Database", folder("bad.kzq"));
    script.expectMessage("This is not a valid cost database.");
    form.BTN_AddCostDB.user().click();
    chooseFile("Select Cost Database", lost);
    script.expectMessage("The parent engineering database cannot be found.\nFilename: /nowhere/gone.dat\n"
                         "Description: Gone Data\nPlease select the engineering database associated with this cost "
                         "database.");
    script.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& f) {
        // The list offers the internal, local and plant databases.
        EXPECT_EQ(f.LST_Databases.listCount(), 3);
        f.BTN_Cancel.user().click();
    });
    form.BTN_AddCostDB.user().click();
    EXPECT_EQ(form.AvailCostDBs.size(), 1u);
    // Cancelling leaves the lists as they were, so closing has no change to record.
    EXPECT_FALSE(form.AvailListChanged);

    // Choosing a parent that is not listed lists it too, with the cost database under it.
    const std::string parent = folder("parent.dat");
    write(parent, "Parent Data\n\n[Fluid List]\nNumber= 0\n");
    chooseFile("Select Cost Database", lost);
    script.expectMessage("The parent engineering database cannot be found.");
    script.onModal<DatabaseSelectionForm>([&](DatabaseSelectionForm& f) {
        // The dialog is queued inside the handler because Browse opens it while the selection form
        // is still showing.
        script.expectFileDialog("Select Engineering Database").choose(parent);
        f.BTN_Browse.user().click();
    });
    form.BTN_AddCostDB.user().click();
    ASSERT_EQ(form.AvailCostDBs.size(), 2u);
    // The description is the one read from the chosen file, not the Gone Data that the cost file
    // names.
    EXPECT_EQ(form.AvailCostDBs[1].ParentDescription, "Parent Data");
    ASSERT_GE(availableNode(lost), 1);
    EXPECT_EQ(available().node(available().parent(availableNode(lost))).key, parent);
    EXPECT_TRUE(script.done());
    form.Unload();
}

TEST_F(AvailableLists, RemovingAnEngineeringDatabaseRemovesAndDisconnectsItsCostDatabases) {
    open();
    connect(plant);
    connect(cost);
    ASSERT_EQ(DatabasesState().Databases.Count(), 4);
    available().user().click(availableNode(plant));
    script.expectMessage("Are you sure you want to remove the following database?\n\nPlant Data").answer(platform::vbYes);
    form.BTN_RemoveAvailableDB.user().click();
    // Down from 4 to the two defaults: the plant takes its cost database along, both from the
    // connections and from the available lists.
    EXPECT_EQ(DatabasesState().Databases.Count(), 2);
    EXPECT_TRUE(form.AvailCostDBs.empty());
    EXPECT_EQ(form.AvailEngDBs.size(), 2u);
    EXPECT_EQ(availableNode(plant), -1);
    EXPECT_EQ(connectedNode(plant), -1);
    EXPECT_TRUE(script.done());
    form.Unload();
}

TEST_F(AvailableLists, InternalLocalAndSharedEntriesAreNeverRemoved) {
    open();
    const struct {
        std::string path, message;
    } cases[] = {{CUSTOM::InternalDatabasePath(), "You cannot remove an internal database."},
                 {CUSTOM::LocalUserDatabasePath(), "You cannot remove an internal database."},
                 {energy, "You cannot remove an external database listed in the network shared Database.lib file."}};
    // Each choice has its own refusal, and no question about removing is expected because the
    // refusal comes first.
    for (const auto& c : cases) {
        available().user().click(availableNode(c.path));
        script.expectMessage(c.message);
        form.BTN_RemoveAvailableDB.user().click();
    }
    EXPECT_EQ(form.AvailEngDBs.size(), 3u);
    EXPECT_EQ(form.AvailEnergyDBs.size(), 1u);
    // The same from the pop-up menu.
    script.expectPopup("AddDB").pick(4);
    script.expectMessage("You cannot remove an external database listed in the network shared Database.lib file.");
    form.BTN_AddRemove.user().click();
    EXPECT_TRUE(script.done());
    form.Unload();
}

// Starts with one engineering database and its two cost databases connected. After the two
// defaults Plant Data is at position 3, Plant Costs at 4 and More Costs at 5, and the tests below
// rely on these numbers.
class CostTab : public ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        more = folder("more.kzq");
        write(more, "More Costs\n\n[GENERAL]\nDatabaseType= 2\n\n[PIPE COST DATA]\nNumber= 0\n");
        add("2,1,1,3,1,Plant Data,1,4,None", plant);
        // One pair, section 12 with value 1, then description, category, kind and the parent's
        // description, which ties the record to Plant Data.
        add("1,12,1,Plant Costs,2,4,Plant Data", cost);
        add("1,12,1,More Costs,2,4,Plant Data", more);
    }
    static void add(const std::string& record, const std::string& path) {
        CDatabaseObject db;
        db.ParseDBInfo(record, path);
        // Adds to the connected list without going through the form, so the order of the calls
        // alone sets the positions.
        DatabasesState().Databases.Add(db);
    }
    void openCostTab() {
        open();
        form.TAB_Databases.user().choose(1);
    }
    Grid& grid() { return form.GRD_GlobalMultipliers; }
    std::string more;
};

TEST_F(CostTab, SwitchingDatabasesStoresTheEditsAndShowsThemAgain) {
    openCostTab();
    // The grid stays disabled until a cost database is chosen, as until then its cells belong to
    // none.
    EXPECT_FALSE(grid().enabled());
    ASSERT_EQ(form.LST_CostDatabases.listCount(), 2);
    form.LST_CostDatabases.user().choose(0);
    EXPECT_TRUE(grid().enabled());
    EXPECT_EQ(form.CostDBShown, 4);
    EXPECT_EQ(grid().textMatrix(0, 1), "Multiplier\nMaterial");
    EXPECT_EQ(grid().textMatrix(2, 0), "Junctions");
    EXPECT_EQ(grid().textMatrix(1, 1), "1");
    EXPECT_TRUE(grid().user().edit(1, 1, "2.5"));
    EXPECT_TRUE(grid().user().edit(3, 3, "4"));
    // Choosing the other database is what stores the two edits; the form is still open when they
    // are checked.
    form.LST_CostDatabases.user().choose(1);
    EXPECT_EQ(form.CostDBShown, 5);
    EXPECT_EQ(grid().textMatrix(1, 1), "1");
    EXPECT_FLOAT_EQ(DatabasesState().Databases(4).UserCostMultiplier(1), 2.5f);
    // Cell 3,3 holds multiplier 10, not the 9 that counting the cells row by row would give, so
    // the numbers cannot be worked out by a plain count.
    EXPECT_FLOAT_EQ(DatabasesState().Databases(4).UserCostMultiplier(10), 4.0f);
    EXPECT_FLOAT_EQ(DatabasesState().Databases(4).UserCostMultiplier(7), 1.0f);
    form.LST_CostDatabases.user().choose(0);
    EXPECT_EQ(grid().textMatrix(1, 1), "2.5");
    form.Unload();
}

TEST_F(CostTab, TheMultiplierTableShowsAllItsRowsAndColumnsWithoutScrolling) {
    openCostTab();
    form.LST_CostDatabases.user().choose(0);
    int height = 0, width = 0;
    // The heading row and column are part of the sums, so the whole table has to fit.
    for (int r = 0; r < grid().rows(); ++r) height += grid().rowHeight(r);
    for (int c = 0; c < grid().cols(); ++c) width += grid().colWidth(c);
    EXPECT_GE(grid().height(), height);
    EXPECT_GE(grid().width(), width);
    form.Unload();
}

TEST_F(CostTab, RefusedValuesKeepTheEditOpenAndAnEmptiedCellKeepsItsMultiplier) {
    openCostTab();
    form.LST_CostDatabases.user().choose(0);
    const struct {
        std::string text, message;
    } refusals[] = {{"abc", "Only real numbers allowed in this field."}, {"0", "Value must be greater than zero."},
                    {"-2", "Value must be greater than zero."}};
    for (const auto& r : refusals) {
        script.expectMessage(r.message);
        EXPECT_FALSE(grid().user().edit(2, 2, r.text)) << r.text;
        EXPECT_TRUE(grid().isEditing());
        // A refused value leaves the editor open, so Escape has to close it before the next value
        // can be tried.
        grid().user().editorKey(vbKeyEscape);
    }
    // An emptied cell is accepted by the editor, yet multiplier 5, which belongs to this cell, is
    // still 1 after closing.
    EXPECT_TRUE(grid().user().edit(2, 2, ""));
    form.Unload();
    EXPECT_FLOAT_EQ(DatabasesState().Databases(4).UserCostMultiplier(5), 1.0f);
    // One beep for each of the three refused values and none for the empty one.
    EXPECT_EQ(script.beeps(), 3);
    EXPECT_TRUE(script.done());
}

TEST_F(CostTab, ACheckBoxAloneMarksTheConnectionsChanged) {
    openCostTab();
    form.LST_CostDatabases.user().choose(1);
    form.CHK_ScaleTableFlags[2].user().click();
    form.Unload();
    // The check box with index 2 sets flag 4 and leaves flag 3 alone, so the index is not the
    // flag's number.
    EXPECT_EQ(DatabasesState().Databases(5).ScaleTableFlag(4), 1);
    EXPECT_EQ(DatabasesState().Databases(5).ScaleTableFlag(3), 0);
    EXPECT_EQ(shell.clears, 1);
}

TEST_F(CostTab, LookingWithoutChangingClearsNothingAndUnitySetsEveryCell) {
    openCostTab();
    form.LST_CostDatabases.user().choose(0);
    form.Unload();
    EXPECT_EQ(shell.clears, 0);

    DatabaseManagerForm again(OpenModel());
    again.Load();
    again.Show();
    again.TAB_Databases.user().choose(1);
    again.LST_CostDatabases.user().choose(0);
    // A value other than 1 has to be there first, or the button would have nothing to show for
    // itself.
    again.GRD_GlobalMultipliers.setTextMatrix(1, 1, "3");
    again.BTN_UserCostUnity.user().click();
    // The copied text has tabs between columns and a line end between rows.
    EXPECT_EQ(again.GRD_GlobalMultipliers.clip(1, 1, 3, 3), "1\t1\t1\r\n1\t1\t1\r\n1\t1\t1");
    again.Unload();
    // All cells end at the 1 they began with, yet the session counts as a change and clears the
    // results once.
    EXPECT_EQ(shell.clears, 1);
}

}  // namespace manager_lists_test
