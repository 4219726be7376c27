// The fittings catalog editor driven as a user drives it, on a small catalog and a local user database file.
#include "ui/dialogs/pipe/AddLossEditForm.h"

#include <gtest/gtest.h>

#include "files/databases/DatabaseLinks.h"
#include "files/databases/Databases.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/FittingsTestCatalog.h"
#include "platform/Prompt.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "model/pipes/PipesState.h"
#include "files/databases/DatabasesState.h"

namespace add_loss_edit_test {

using namespace platform::ui;

// Drives the fittings editor through scripted user actions on a two-item catalog: a read-only
// library elbow at position 1 and an editable elbow at position 2 that is also stored in a
// temporary user database file. The fixture sets up the catalog, the file and the database
// connections before it loads the form. The tests then click and type, and check the controls, the
// catalog in PipesState and the file's text against each other. Message boxes are answered by the
// script, so an expected message is named before the click that raises it.
const std::string kElbow = "2,100002,1,1,Street Elbow,Threaded,1,90,Street Elbow 90 deg,Crane TP-410,-3,50";
const std::string kLibraryElbow = "1,100001,1,1,Standard Elbow,Threaded,1,90,Standard Elbow 90 deg,Crane TP-410,-3,30";

class FittingsEditor : public ::testing::Test {
protected:
    FittingsEditor() : catalog({kLibraryElbow, kElbow}) {
        // The file holds the same line as catalog position 2 and a count of 1, so a save or delete
        // in the form has an entry to change.
        folder.write("user.dat", "Fittings Test Database\n\n[ADDITIONAL LOSSES]\nNumber= 1\n" + kElbow + "\n");
        DatabasesState().Databases.Clear();
        DatabasesState().Databases.Add(connection((folder.path() / "internal.dat").string(), "Internal", 1));
        DatabasesState().Databases.Add(connection((folder.path() / "user.dat").string(), "Local User", 2));
        PipesState().AddLossMgr->AddLossItem(1)->ReadOnly = true;
        // DBSourceNum has to equal the source number of a connection above: 1 leads to
        // internal.dat, 2 to user.dat.
        PipesState().AddLossMgr->AddLossItem(1)->DBSourceNum = 1;
        PipesState().AddLossMgr->AddLossItem(2)->DBSourceNum = 2;
        form.Load();
        form.Show();
    }
    ~FittingsEditor() override {
        if (form.isLoaded()) form.Unload();
        DatabasesState().Databases.Clear();
    }
    static CDatabaseObject connection(const std::string& path, const std::string& description, int source) {
        CDatabaseObject db;
        db.ParseDBInfo("1,20,1," + description + ",1," + std::to_string(source) + ",None", path);
        return db;
    }
    std::string userFile() const { return testsupport::readWholeFile(folder.path() / "user.dat"); }
    // Takes a catalog position, not a tree node; the lookup gives 0 when the position has no node.
    void clickItem(int32_t position) { form.TVW_AddLosses.user().click(form.FindTreeNodeByItem(position)); }
    static std::vector<std::string> entries(const ComboBox& combo) {
        std::vector<std::string> texts;
        for (const ListEntry& e : combo.entries()) texts.push_back(e.text);
        return texts;
    }

    // Members are built in this order and destroyed in reverse, so the folder and the catalog
    // exist before the form and outlive it.
    testsupport::TempFolder folder{"stravo-fittings-editor"};
    ScopedFittingsCatalog catalog;
    ConnectedEngineeringDatabases connected;
    EngineeringDatabasesLink::Scoped connectedLink{&connected};
    TestScript script;
    AddLossEditForm form;
};

TEST_F(FittingsEditor, ReadOnlyItemsAreViewedOnly) {
    EXPECT_FALSE(form.BTN_Edit.enabled());
    clickItem(1);
    EXPECT_EQ(form.CurrentItem(), 1);
    EXPECT_TRUE(form.LBL_ReadOnly.visible());
    EXPECT_FALSE(form.BTN_Edit.enabled());
    EXPECT_FALSE(form.BTN_Delete.enabled());
    EXPECT_FALSE(form.TXT_LossValue.enabled());
    EXPECT_EQ(form.TXT_LossValue.text(), "30");
    clickItem(2);
    EXPECT_FALSE(form.LBL_ReadOnly.visible());
    EXPECT_TRUE(form.BTN_Edit.enabled());
    EXPECT_EQ(form.LBL_DBDesc.caption(), "Local User");
}

TEST_F(FittingsEditor, ANewFlangeIsStoredWithConstantZeroLoss) {
    form.BTN_New.user().click();
    EXPECT_EQ(entries(form.CMB_LossModel),
              (std::vector<std::string>{CAddLossMgr::GetLossModelTextFromNumber(1), CAddLossMgr::GetLossModelTextFromNumber(-3)}));
    EXPECT_EQ(form.CMB_Source.text(), "User Defined");
    // This choice and the 7 typed next are there to be overruled: category 7 hides the loss box,
    // and the item is saved with model 1 and loss 0.
    form.CMB_LossModel.user().choose(1);
    form.TXT_LossValue.user().type("7");
    form.CMB_Category.user().choose(CAddLossMgr::GetAddLossCatText(7, 0));
    EXPECT_FALSE(form.TXT_LossValue.visible());
    form.TXT_Reference.user().type(" raised face ");
    form.BTN_Accept.user().click();
    ASSERT_EQ(PipesState().AddLossMgr->count(), 3);
    const CAddLoss& flange = *PipesState().AddLossMgr->AddLossItem(3);
    EXPECT_EQ(flange.Category, 7);
    EXPECT_EQ(flange.LossModelType, 1);
    EXPECT_EQ(flange.LossValue, 0.0f);
    EXPECT_EQ(flange.AddLossGeometry, 0);
    EXPECT_EQ(flange.Reference, "raised face");
    // The count rises from 1 to 2 and the elbow's line still follows it directly, so the old entry
    // is undisturbed.
    EXPECT_NE(userFile().find("Number= 2\n" + kElbow + "\n"), std::string::npos) << userFile();
    EXPECT_NE(userFile().find("," + std::to_string(flange.ID) + ",0,7,"), std::string::npos) << userFile();
    EXPECT_EQ(flange.DBSourceNum, 2);
    EXPECT_EQ(form.CurrentItem(), 3);  // the saved item is shown
    EXPECT_FALSE(form.BTN_Accept.enabled());
}

TEST_F(FittingsEditor, EditingKeepsIdSourceAndCategoryAndReplacesTheLine) {
    clickItem(2);
    form.BTN_Edit.user().click();
    EXPECT_FALSE(form.CMB_Category.enabled());
    // Geometry 0 takes no value: the box is emptied and disabled, and the 90 of the fixture line
    // is saved as 0.
    form.CMB_Geometry.user().choose(CAddLossMgr::GetGeometryTextFromNumber(0));
    EXPECT_FALSE(form.TXT_GeometryValue.enabled());
    EXPECT_EQ(form.TXT_GeometryValue.text(), "");
    form.TXT_LossValue.user().type("-1");
    script.expectMessage("The loss cannot be less than zero. Please enter a new loss value.");
    form.BTN_Accept.user().click();
    // The refused -1 leaves the catalog unchanged and the form in editing, so another value can be
    // typed and accepted at once.
    EXPECT_EQ(PipesState().AddLossMgr->AddLossItem(2)->LossValue, 50.0f);
    form.TXT_LossValue.user().type("55");
    form.BTN_Accept.user().click();
    ASSERT_NE(PipesState().AddLossMgr->AddLossItem(2), nullptr);
    const CAddLoss& item = *PipesState().AddLossMgr->AddLossItem(2);
    EXPECT_EQ(item.ID, 100002);
    EXPECT_EQ(item.Source, 1);
    EXPECT_EQ(item.Category, 1);
    EXPECT_EQ(item.AddLossGeometry, 0);
    EXPECT_EQ(item.AddLossGeometryValue, 0.0f);
    EXPECT_EQ(item.LossValue, 55.0f);
    // Comparing the whole file shows that the line was replaced in place, with the header intact
    // and the count still 1.
    EXPECT_EQ(userFile(), "Fittings Test Database\n\n[ADDITIONAL LOSSES]\nNumber= 1\n" + item.BuildData() + "\n");
}

TEST_F(FittingsEditor, AFailedRewriteLeavesTheFile) {
    // The section has no Number= line here, which makes the rewrite fail; the file must then stay
    // exactly as it was.
    const std::string broken = "Fittings Test Database\n\n[ADDITIONAL LOSSES]\n" + kElbow + "\n";
    folder.write("user.dat", broken);
    clickItem(2);
    form.BTN_Edit.user().click();
    form.TXT_LossValue.user().type("60");
    script.expectMessage("Error changing fitting loss in database:");
    form.BTN_Accept.user().click();
    EXPECT_EQ(userFile(), broken);
}

TEST_F(FittingsEditor, CancellingANewItemLeavesNothingShown) {
    form.BTN_New.user().click();
    EXPECT_FALSE(form.BTN_New.enabled());
    form.BTN_CancelEdit.user().click();
    // CurrentItem goes from -1, a new item, to 0, nothing shown.
    EXPECT_EQ(form.CurrentItem(), 0);
    EXPECT_FALSE(form.BTN_Edit.enabled());
    EXPECT_FALSE(form.BTN_Delete.enabled());
    EXPECT_TRUE(form.BTN_New.enabled());
    EXPECT_EQ(PipesState().AddLossMgr->count(), 2);
}

TEST_F(FittingsEditor, DeleteAsksWithNoAsTheDefault) {
    clickItem(2);
    const std::string before = userFile();
    script.expectMessage("Are you sure you want to delete this fitting/loss?\n\n").answer(platform::vbNo);
    form.BTN_Delete.user().click();
    ASSERT_FALSE(script.messages().empty());
    // With Yes and No shown, the second button is No, so pressing Enter does not delete.
    EXPECT_NE(script.messages().back().style & platform::vbDefaultButton2, 0);
    EXPECT_EQ(userFile(), before);
    EXPECT_EQ(PipesState().AddLossMgr->count(), 2);
    script.expectMessage("Are you sure you want to delete this fitting/loss?").answer(platform::vbYes);
    form.BTN_Delete.user().click();
    EXPECT_EQ(PipesState().AddLossMgr->count(), 1);
    EXPECT_EQ(userFile().find(",100002,"), std::string::npos);
    EXPECT_EQ(form.FindTreeNodeByItem(2), 0);
}

}  // namespace add_loss_edit_test
