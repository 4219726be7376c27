// The friction and insulation data set tabs of the material database editor.
#include "ui/databases/MaterialEditForm.h"

#include <gtest/gtest.h>

#include "platform/ui/Layout.h"
#include "platform/ui/TestScript.h"
#include "ui/databases/MatNameForm.h"
#include "ui/databases/MaterialEditorTestSupport.h"
#include "model/pipes/PipesState.h"
#include "testsupport/UnitFamiliesOfItsOwn.h"

using namespace platform::ui;

namespace {

// Drives the data set tabs of a loaded form as a user would, by clicking tree nodes, rows and
// buttons, and checks both the lists shown and the data in PipesState(). The helpers add sets
// through the real dialog, whose answers are queued in a TestScript before the button that opens
// it is clicked. Material 1 stands for read-only data, so tests that change sets work on material
// 2. A tree node has to be clicked before the tab helpers are used, since they act on the selected
// item.
class DataSetTabs : public materialtest::MaterialLibraryTest {
protected:
    DataSetTabs() {
        form.Load();
        form.Show();
    }
    ~DataSetTabs() override {
        // A test may have closed the form already, so it is unloaded only if still loaded.
        if (form.isLoaded()) form.Unload(vbFormCode);
    }
    void click(const std::string& key) {
        const int node = form.TVW_Materials.find(key);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with the
        // node selected before.
        ASSERT_GT(node, 0) << key;
        form.TVW_Materials.user().click(node);
    }
    // Every item: text, columns 2 to 4 and icon.
    static std::string items(const ListView& view) {
        // One string per list lets a test compare rows, order and icons at once. The internal set
        // reads "Commercial,Absolute Roughness,0.0018 inches,Yes@1;", and a set that is not the
        // default has nothing between its last comma and the "@".
        std::string out;
        for (int i = 1; i <= view.count(); ++i)
            out += view.item(i).text + "," + view.subItem(i, 1) + "," + view.subItem(i, 2) + "," + view.subItem(i, 3) +
                   "@" + view.item(i).icon + ";";
        return out;
    }
    // Adds a friction data set through New at the selected node; `proposed` is the description offered.
    void newFrictionSet(const std::string& proposed, const std::string& value) {
        // Brings the friction page forward first, because the pages that are not chosen are
        // disabled and hidden.
        form.TAB_Specs.user().choose(1);
        TestScript script;
        // The handler must be in place before the click below, as the dialog is modal and the
        // click does not return until it closes.
        script.onModal<MatNameForm>([&](MatNameForm& f) {
            EXPECT_EQ(f.EditMode, MatNameForm::FrictionSet);
            EXPECT_EQ(f.TXT_FrictionDescription.text(), proposed);
            f.TXT_Roughness.user().type(value);
            f.BTN_OK.user().click();
        });
        form.BTN_NewFrictionDataSet.user().click();
        // Shows that the dialog really opened; without this, a click that did nothing would leave
        // the expectations in the handler unchecked.
        EXPECT_TRUE(script.done());
    }
    // An empty description keeps the name the dialog offers.
    void newInsulationSet(const std::string& thickness, const std::string& description = {}) {
        form.TAB_Specs.user().choose(2);
        TestScript script;
        script.onModal<MatNameForm>([&](MatNameForm& f) {
            EXPECT_EQ(f.EditMode, MatNameForm::InsulationSet);
            // The same name is offered even when the item already has a set called that, unlike
            // friction names, which are counted up. A test that adds a second set therefore passes
            // its own description.
            EXPECT_EQ(f.TXT_InsulationDescription.text(), "New Insulation Data Set");
            f.CMB_InsulationDatabase.user().choose("Test Foam");
            f.TXT_InsulationThickness.user().type(thickness);
            if (!description.empty()) f.TXT_InsulationDescription.setText(description);
            f.BTN_OK.user().click();
        });
        form.BTN_NewInsulationDataSet.user().click();
        EXPECT_TRUE(script.done());
    }

    // Constructed after the base fixture and before the constructor body, which loads it.
    MaterialEditForm form{testsupport::UnitFamiliesOfItsOwn()};
};

// Looks at one set from two levels: from the type it is inherited, from the material it is the
// item's own.
TEST_F(DataSetTabs, ColumnsAndAnInheritedInternalSet) {
    click("t1 s1 m1");
    ListView& friction = form.LVW_FrictionDataSets;
    ASSERT_EQ(friction.columnCount(), 4);
    EXPECT_EQ(friction.column(1).text, "Description");
    EXPECT_EQ(friction.column(1).width, 2500);
    EXPECT_EQ(friction.column(4).text, "Default");
    // At least its first width, and wide enough for its heading in the screen's font.
    EXPECT_GE(friction.column(4).width, 600);
    EXPECT_GE(friction.column(4).width, platform::ui::captionWidth(friction, "Default") + 240);
    EXPECT_EQ(form.LVW_InsulationDataSets.column(4).width, friction.column(4).width);
    EXPECT_EQ(form.LVW_InsulationDataSets.column(2).text, "Type");
    EXPECT_EQ(form.LVW_InsulationDataSets.column(3).text, "Thickness");
    // Defined on the internal material: the material picture in the internal colour.
    EXPECT_EQ(items(friction), "Commercial,Absolute Roughness,0.0018 inches,Yes@1;");
    friction.user().click(1);
    EXPECT_FALSE(form.BTN_EditFrictionDataSet.enabled());
    EXPECT_FALSE(form.BTN_DeleteFrictionDataSet.enabled());
    // The set's origin is the material while a type is selected, so even the default button is
    // off.
    EXPECT_FALSE(form.BTN_SetAsDefaultFrictionDataSet.enabled());

    click("m1");
    EXPECT_EQ(items(form.LVW_FrictionDataSets), "Commercial,Absolute Roughness,0.0018 inches,Yes@1;");
    // Its own set, but the internal database is read-only.
    form.LVW_FrictionDataSets.user().click(1);
    EXPECT_FALSE(form.BTN_EditFrictionDataSet.enabled());
    // Making a set the default needs only that it was defined at this level, so read-only data
    // does not prevent it.
    EXPECT_TRUE(form.BTN_SetAsDefaultFrictionDataSet.enabled());
}

// The second call expects the number 1 in the offered name because the first call has used the
// bare one.
TEST_F(DataSetTabs, NewSetsTakeTheNextFreeNameAndTheLocalColour) {
    click("m2");
    newFrictionSet("New Friction Data Set", "0.001");
    newFrictionSet("New Friction Data Set 1", "0.002");
    EXPECT_TRUE(form.DatabaseChanged);
    // Both earlier names are taken, so the search passes the bare name and 1 and stops at 2.
    EXPECT_EQ(form.NewFrictionDataSetName(PipesState().PipeMaterials[2]), "New Friction Data Set 2");
    ASSERT_EQ(form.LVW_FrictionDataSets.count(), 2);
    EXPECT_EQ(form.LVW_FrictionDataSets.item(2).text, "New Friction Data Set 1");
    EXPECT_EQ(form.LVW_FrictionDataSets.item(2).key, "a2");
    // Origin 0 for the material and the local colour 3 give 3 * 0 + 3.
    EXPECT_EQ(form.LVW_FrictionDataSets.item(2).icon, "3");
    // The types below see the material's sets.
    EXPECT_EQ(PipesState().PipeMaterials[2].PipeSize(1).PipeType(1).NumFrictionDataSets(), 2);

    form.LVW_FrictionDataSets.user().click(2);
    EXPECT_EQ(form.SelectedFrictionDataSetIndex(), 2);
    for (const CommandButton* b : {&form.BTN_EditFrictionDataSet, &form.BTN_DeleteFrictionDataSet,
                                   &form.BTN_SetAsDefaultFrictionDataSet, &form.BTN_SetAsDefaultFrictionAll})
        EXPECT_TRUE(b->enabled()) << b->name();
    EXPECT_EQ(form.BTN_SetAsDefaultFrictionAll.caption(), "Set as Default for All");
    EXPECT_EQ(form.BTN_SetAsDefaultFrictionAll.height(), 345);
}

// Column 3 is the value. The first click puts 0.001 above 0.003, although it was added second, and
// the next click turns the order round.
TEST_F(DataSetTabs, ColumnHeadingSortsByItsTextsAndAgainTheOtherWay) {
    click("m2");
    newFrictionSet("New Friction Data Set", "0.003");
    newFrictionSet("New Friction Data Set 1", "0.001");
    ListView& view = form.LVW_FrictionDataSets;
    view.user().clickColumn(3);
    EXPECT_EQ(view.item(1).text, "New Friction Data Set 1");
    view.user().clickColumn(3);
    EXPECT_EQ(view.item(1).text, "New Friction Data Set");
}

// Walks from material to size to type with the same sets, as the buttons depend on the selected
// level as much as on the row.
TEST_F(DataSetTabs, DefaultButtonsFollowTheLevelAndWhereTheSetWasDefined) {
    click("m2");
    newFrictionSet("New Friction Data Set", "0.001");
    newInsulationSet("2");
    newInsulationSet("4", "Thick");
    click("s1 m2");
    // The name offered at the size is already numbered, since the set inherited from the material
    // counts as a duplicate.
    newFrictionSet("New Friction Data Set 1", "0.003");
    // Found by key: a1 is the inherited set and a2 the one just defined at the size.
    form.LVW_FrictionDataSets.user().click(form.LVW_FrictionDataSets.find("a2"));
    EXPECT_TRUE(form.BTN_SetAsDefaultFrictionAll.enabled());
    EXPECT_EQ(form.BTN_SetAsDefaultFrictionAll.caption(), "Set as Default for This Size and All Types");
    EXPECT_EQ(form.BTN_SetAsDefaultFrictionAll.height(), 545);

    click("t1 s1 m2");
    form.TAB_Specs.user().choose(1);
    // Inherited friction set: neither editable nor a default here.
    form.LVW_FrictionDataSets.user().click(1);
    EXPECT_EQ(form.LVW_FrictionDataSets.item(1).icon, "3");
    EXPECT_FALSE(form.BTN_EditFrictionDataSet.enabled());
    EXPECT_FALSE(form.BTN_SetAsDefaultFrictionDataSet.enabled());
    // Inherited insulation set: still not editable, but it may become the type's default.
    form.TAB_Specs.user().choose(2);
    // The first set added has become the default for the type as well; the second one has not
    // replaced it.
    EXPECT_EQ(items(form.LVW_InsulationDataSets),
              "New Insulation Data Set,Test Foam,2 inches,Yes@3;Thick,Test Foam,4 inches,@3;");
    form.LVW_InsulationDataSets.user().click(2);
    EXPECT_FALSE(form.BTN_EditInsulationDataSet.enabled());
    EXPECT_TRUE(form.BTN_SetAsDefaultInsulationDataSet.enabled());
    // The click handler enables this button for any selected insulation set, and the type level
    // then switches it off.
    EXPECT_FALSE(form.BTN_SetAsDefaultInsulationAll.enabled());
    form.BTN_SetAsDefaultInsulationDataSet.user().click();
    // Only the type's default moves to "Thick"; the material above keeps its own, which shows that
    // a default is stored per item.
    EXPECT_EQ(PipesState().PipeMaterials[2].PipeSize(1).PipeType(1).InsulationDataSetDefault(), "Thick");
    EXPECT_EQ(PipesState().PipeMaterials[2].InsulationDataSetDefault(), "New Insulation Data Set");
    EXPECT_EQ(form.LVW_InsulationDataSets.subItem(1, 3), "");
    EXPECT_EQ(form.LVW_InsulationDataSets.subItem(2, 3), "Yes");
    EXPECT_TRUE(form.DatabaseChanged);
}

// Started from a size, the command goes down to its types but not up to the material.
TEST_F(DataSetTabs, SetAsDefaultForAllReachesTheSizeAndItsTypes) {
    click("m2");
    newFrictionSet("New Friction Data Set", "0.001");
    click("s1 m2");
    newFrictionSet("New Friction Data Set 1", "0.003");
    form.LVW_FrictionDataSets.user().click(form.LVW_FrictionDataSets.find("a2"));
    form.BTN_SetAsDefaultFrictionAll.user().click();
    EXPECT_EQ(PipesState().PipeMaterials[2].PipeSize(1).FrictionDataSetDefault(), "New Friction Data Set 1");
    EXPECT_EQ(PipesState().PipeMaterials[2].PipeSize(1).PipeType(1).FrictionDataSetDefault(), "New Friction Data Set 1");
    // The material does not have the size's set at all, so its default must be a different name.
    EXPECT_NE(PipesState().PipeMaterials[2].FrictionDataSetDefault(), "New Friction Data Set 1");
    EXPECT_EQ(form.LVW_FrictionDataSets.subItem(form.LVW_FrictionDataSets.find("a2"), 3), "Yes");
    EXPECT_EQ(form.LVW_FrictionDataSets.subItem(form.LVW_FrictionDataSets.find("a1"), 3), "");
}

// Covers one accepted edit and then the two refusals, in the order in which the script expects
// their messages.
TEST_F(DataSetTabs, EditChangesTheSetAndReadOnlySetsAreRefused) {
    click("m2");
    newFrictionSet("New Friction Data Set", "0.001");
    TestScript script;
    script.onModal<MatNameForm>([](MatNameForm& f) {
        EXPECT_EQ(f.TXT_FrictionDescription.text(), "New Friction Data Set");
        EXPECT_EQ(f.TXT_Roughness.text(), "0.001");
        // The whole of "0.001" is selected, 5 characters, ready to be typed over.
        EXPECT_EQ(f.TXT_Roughness.selLength(), 5);
        f.TXT_FrictionDescription.setText("Worn");
        f.TXT_Roughness.setText("0.01");
        f.BTN_OK.user().click();
    });
    script.expectMessage("This friction data set cannot be changed because it is from a read-only file.");
    script.expectMessage("First select a friction data set to change.");
    form.LVW_FrictionDataSets.user().click(1);
    form.BTN_EditFrictionDataSet.user().click();
    // The default is matched by description, so the "Yes" beside "Worn" shows that the default
    // followed the renaming.
    EXPECT_EQ(items(form.LVW_FrictionDataSets), "Worn,Absolute Roughness,0.01 inches,Yes@3;");
    // Edited at the material, yet read here from the type, which sees the same set with its new
    // value.
    EXPECT_FLOAT_EQ(PipesState().PipeMaterials[2].PipeSize(1).PipeType(1).FrictionValue(1), 0.01f);

    // The buttons stay disabled for these; the command refuses them as well.
    form.TAB_Specs.user().choose(2);
    EXPECT_FALSE(form.FRM_TabFolder[0].enabled());
    // The pages share one place: only the chosen one is shown.
    EXPECT_FALSE(form.FRM_TabFolder[0].visible());
    EXPECT_TRUE(form.FRM_TabFolder[1].visible());
    EXPECT_FALSE(form.FRM_TabFolder[2].visible());
    form.TAB_Specs.user().choose(1);
    EXPECT_TRUE(form.FRM_TabFolder[0].enabled());
    EXPECT_TRUE(form.FRM_TabFolder[0].visible());
    EXPECT_FALSE(form.FRM_TabFolder[1].visible());
    click("m1");
    form.LVW_FrictionDataSets.user().click(1);
    // Clicking the read-only row has just disabled the button, so it is forced on to reach the
    // check inside the command.
    form.BTN_EditFrictionDataSet.setEnabled(true);
    form.BTN_EditFrictionDataSet.user().click();
    // Selecting the node again rebuilds the list without a selected row, so the next edit meets
    // the "First select" message.
    click("m1");
    form.BTN_EditFrictionDataSet.setEnabled(true);
    form.BTN_EditFrictionDataSet.user().click();
    // One beep for each refusal; the accepted edit makes none.
    EXPECT_EQ(script.beeps(), 2);
    EXPECT_TRUE(script.done());
}

// Changes description, insulation and thickness together, so that a mix-up between the values
// handed over would show in the row.
TEST_F(DataSetTabs, EditedInsulationSetTakesTheNewMaterialAndThickness) {
    click("m2");
    newInsulationSet("1.5");
    TestScript script;
    script.onModal<MatNameForm>([](MatNameForm& f) {
        EXPECT_EQ(f.EditMode, MatNameForm::InsulationSet);
        EXPECT_EQ(f.CMB_InsulationDatabase.text(), "Test Foam");
        EXPECT_EQ(f.TXT_InsulationThickness.text(), "1.5");
        EXPECT_EQ(f.TXT_InsulationDescription.text(), "New Insulation Data Set");
        f.CMB_InsulationDatabase.user().choose("Test Board");
        f.TXT_InsulationThickness.setText("3");
        f.TXT_InsulationDescription.setText("Board");
        f.BTN_OK.user().click();
    });
    form.LVW_InsulationDataSets.user().click(1);
    form.BTN_EditInsulationDataSet.user().click();
    EXPECT_EQ(items(form.LVW_InsulationDataSets), "Board,Test Board,3 inches,Yes@3;");
    EXPECT_EQ(PipesState().PipeMaterials[2].PipeSize(1).PipeType(1).InsulationDatabase(1), "Test Board");
    EXPECT_TRUE(script.done());
}

// Deletes twice with different answers, to show that only OK removes the set.
TEST_F(DataSetTabs, DeleteAsksWordForWordThenRemovesTheSet) {
    click("m2");
    newInsulationSet("1.5");
    TestScript script;
    script.expectMessage("Delete the following Insulation data set item?\n\nData Set= New Insulation Data Set\n"
                         "Type=     Test Foam\nValue=     1.5 inches")
        .answer(platform::vbCancel);
    // The full wording is checked by the first message; this one gives just the opening line.
    script.expectMessage("Delete the following Insulation data set item?").answer(platform::vbOK);
    form.LVW_InsulationDataSets.user().click(1);
    form.BTN_DeleteInsulationDataSet.user().click();
    EXPECT_EQ(PipesState().PipeMaterials[2].NumInsulationDataSets(), 1);
    // No new row click is needed: cancelling returns before the list is rebuilt, so the row is
    // still selected.
    form.BTN_DeleteInsulationDataSet.user().click();
    EXPECT_EQ(PipesState().PipeMaterials[2].NumInsulationDataSets(), 0);
    // The type held the set only by inheritance, so it goes there too.
    EXPECT_EQ(PipesState().PipeMaterials[2].PipeSize(1).PipeType(1).NumInsulationDataSets(), 0);
    EXPECT_EQ(form.LVW_InsulationDataSets.count(), 0);
    EXPECT_TRUE(script.done());
}

}  // namespace
