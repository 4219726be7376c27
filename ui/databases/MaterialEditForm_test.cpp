// The material database editor driven as a user over an internal and a local user database.
#include "ui/databases/MaterialEditForm.h"

#include <gtest/gtest.h>

#include "fluids/dialogs/NameForm.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/TestScript.h"
#include "ui/databases/MatNameForm.h"
#include "ui/databases/MaterialEditorTestSupport.h"
#include "model/pipes/PipesState.h"
#include "testsupport/UnitFamiliesOfItsOwn.h"

using namespace platform::ui;

namespace {

// Drives the loaded form through its tree, buttons and scripted dialogs, then compares the tree,
// the summary list, PipesState and the user's file. Steel is internal and read-only except for its
// local type XS 80; Copper is local throughout. Node keys name the item first and its parents
// after it, so "t2 s1 m1" is type 2 of size 1 of material 1. Dialog handlers and expected messages
// are registered before the click that needs them.
class MaterialEditor : public materialtest::MaterialLibraryTest {
protected:
    MaterialEditor() {
        form.Load();
        form.Show();
    }
    ~MaterialEditor() override {
        // The tests that end with OK or Cancel have already closed the form by now.
        if (form.isLoaded()) form.Unload(vbFormCode);
    }
    void click(const std::string& key) {
        const int node = form.TVW_Materials.find(key);
        // A failed ASSERT leaves only this helper, not the test, but it keeps a missing key from
        // being clicked and names it.
        ASSERT_GT(node, 0) << key;
        form.TVW_Materials.user().click(node);
    }
    // Gives an empty string when nothing is selected.
    std::string selectedText() const {
        const int node = form.TVW_Materials.selectedItem();
        return node > 0 ? form.TVW_Materials.node(node).text : std::string();
    }
    std::string summary() const {
        std::string out;
        for (int i = 0; i < form.LST_Summary.listCount(); ++i) out += form.LST_Summary.list(i) + "|";
        return out;
    }
    std::string tree() const {
        std::string out;
        // Nodes are numbered from 1 up to and including the count.
        for (int n = 1; n <= form.TVW_Materials.nodeCount(); ++n) {
            const TreeNode& node = form.TVW_Materials.node(n);
            out += node.key + "=" + node.text + "@" + node.image + ";";
        }
        return out;
    }

    MaterialEditForm form{testsupport::UnitFamiliesOfItsOwn()};
};

// One string holds key, text and image of every node in order. It also shows the images: type 40
// of Steel, which is internal, has 7, while the local types XS 80 and K have 9.
TEST_F(MaterialEditor, TreeKeysTextsImagesAndTheIndicesTheyGive) {
    EXPECT_EQ(tree(),
              "PipeMaster=Pipe Materials@10;m1=Steel@1;s1 m1=2 inch@4;t1 s1 m1=40@7;t2 s1 m1=XS 80@9;s2 m1=3 inch@4;"
              "t1 s2 m1=40@7;m2=Copper@3;s1 m2=1 inch@6;t1 s1 m2=K@9;");
    // The form opens with the root selected and expanded.
    EXPECT_EQ(form.TVW_Materials.selectedItem(), 1);
    EXPECT_TRUE(form.TVW_Materials.expanded(1));
    const struct {
        // Levels below the selected node give 0: "s2 m1" is material 1 and size 2 with type 0, and
        // the root gives 0 for all three.
        const char* key;
        int16_t material, size, type;
    } cases[] = {{"PipeMaster", 0, 0, 0}, {"m2", 2, 0, 0}, {"s2 m1", 1, 2, 0}, {"t2 s1 m1", 1, 1, 2}};
    for (const auto& c : cases) {
        click(c.key);
        EXPECT_EQ(form.SelectedMaterialIndex(), c.material) << c.key;
        EXPECT_EQ(form.SelectedSizeIndex(), c.size) << c.key;
        EXPECT_EQ(form.SelectedTypeIndex(), c.type) << c.key;
    }
}

// New creates an item one level below the selection, while Edit and Delete act on the selection
// itself. A type has no level below it, so New keeps its caption there but is disabled.
TEST_F(MaterialEditor, SummaryAndItemButtonsFollowTheLevelAndTheDatabase) {
    const struct {
        const char* key;
        const char* summary;
        const char *newCaption, *editCaption, *deleteCaption;
        // Adding below an internal item is allowed, renaming or deleting it is not. Steel
        // therefore has New without Edit, and its local type XS 80 has Edit without New. Delete
        // always matches Edit in these cases, so one flag serves both.
        bool canNew, canEdit;
    } cases[] = {
        {"PipeMaster", "All Materials|All Sizes|All Types|", "&New Material...", "R&ename Material...",
         "&Delete Material...", true, false},
        {"m1", "Material= Steel|All Sizes|All Types|Number of Friction Data Sets= 1|Number of Insulation Data Sets= 0|",
         "&New Size...", "R&ename Material...", "&Delete Material...", true, false},
        {"m2", "Material= Copper|All Sizes|All Types|Number of Friction Data Sets= 0|Number of Insulation Data Sets= 0|",
         "&New Size...", "R&ename Material...", "&Delete Material...", true, true},
        {"s1 m1",
         "Material= Steel|Size=     2 inch|All Types|Number of Friction Data Sets= 1|Number of Insulation Data Sets= 0|",
         "&New Type...", "R&ename Size...", "&Delete Size...", true, false},
        {"t2 s1 m1",
         "Diameter= 1.939 inches|Wall Thickness= 0.218 inches|Material= Steel|Size=     2 inch|Type=     XS 80|"
         "Number of Friction Data Sets= 1|Number of Insulation Data Sets= 0|",
         "&New Type...", "&Edit Type...", "&Delete Type...", false, true},
        {"t1 s1 m1", nullptr, "&New Type...", "&Edit Type...", "&Delete Type...", false, false},
    };
    for (const auto& c : cases) {
        click(c.key);
        // A null summary means that the case checks the buttons only.
        if (c.summary) {
            EXPECT_EQ(summary(), c.summary) << c.key;
        }
        EXPECT_EQ(form.BTN_New.caption(), c.newCaption) << c.key;
        EXPECT_EQ(form.BTN_Edit.caption(), c.editCaption) << c.key;
        EXPECT_EQ(form.BTN_Delete.caption(), c.deleteCaption) << c.key;
        EXPECT_EQ(form.BTN_New.enabled(), c.canNew) << c.key;
        EXPECT_EQ(form.BTN_Edit.enabled(), c.canEdit) << c.key;
        EXPECT_EQ(form.BTN_Delete.enabled(), c.canEdit) << c.key;
    }
}

// The two handlers are for the same dialog class and are used in the order registered; the
// EditMode checks confirm which call each one answers.
TEST_F(MaterialEditor, NewMaterialThenNewSizeAreCreatedLocallyAndSelected) {
    TestScript script;
    script.onModal<MatNameForm>([](MatNameForm& f) {
        EXPECT_EQ(f.EditMode, MatNameForm::NewMaterial);
        f.TXT_Material.user().type("Brass");
        // A new material needs a first size and type as well, so this one dialog fills all three
        // levels.
        f.TXT_Size.user().type("1 inch");
        f.TXT_Type.user().type("Std");
        f.TXT_InnerDiameter.user().type("1.05");
        f.TXT_Roughness.user().type("0.0005");
        f.TXT_FrictionDescription.user().type("Standard");
        f.BTN_OK.user().click();
    });
    script.onModal<MatNameForm>([](MatNameForm& f) {
        EXPECT_EQ(f.EditMode, MatNameForm::NewSize);
        EXPECT_EQ(f.TXT_Material.text(), "Brass");
        f.TXT_Size.user().type("4 inch");
        f.TXT_Type.user().type("Sch 10");
        f.TXT_InnerDiameter.user().type("4.26");
        f.BTN_OK.user().click();
    });
    form.BTN_New.user().click();
    // The first size and type the dialog asked for arrive with the material.
    EXPECT_EQ(form.TVW_Materials.node(form.TVW_Materials.selectedItem()).key, "t1 s1 m3");
    // Image 9 marks a local type, as for XS 80 and K in the tree.
    EXPECT_EQ(form.TVW_Materials.node(form.TVW_Materials.selectedItem()).image, "9");
    // The first 22 characters are exactly the diameter entry with its separator.
    EXPECT_EQ(summary().substr(0, 22), "Diameter= 1.05 inches|");
    EXPECT_TRUE(form.DatabaseChanged);
    ASSERT_EQ(PipesState().NumPipeMaterials, 3);
    // Slot 3 holds the third material, since numbering starts at 1.
    EXPECT_EQ(PipesState().PipeMaterials[3].Name(), "Brass");
    EXPECT_EQ(PipesState().PipeMaterials[3].FrictionDescription(1), "Standard");
    // The friction data entered in the dialog belongs to the material, not to the size or type
    // created with it.
    EXPECT_EQ(PipesState().PipeMaterials[3].FrictionDataStructureOrigin(1), MSTLevel::Material);

    // The new type is still selected, and New is disabled at that level, so the material has to be
    // selected first.
    click("m3");
    EXPECT_EQ(form.BTN_New.caption(), "&New Size...");
    form.BTN_New.user().click();
    EXPECT_EQ(selectedText(), "Sch 10");
    // The size from the first dialog is s1, so this one becomes s2, with its type counted from 1
    // again.
    EXPECT_EQ(form.TVW_Materials.node(form.TVW_Materials.selectedItem()).key, "t1 s2 m3");
    EXPECT_EQ(summary().substr(0, 22), "Diameter= 4.26 inches|");
    EXPECT_TRUE(script.done());
}

// Copper's 1 inch size has the single type K; the count must stay at 1 and the form must not count
// as changed.
TEST_F(MaterialEditor, CancelledNewChangesNothing) {
    TestScript script;
    script.onModal<MatNameForm>([](MatNameForm& f) { f.BTN_Cancel.user().click(); });
    click("s1 m2");
    form.BTN_New.user().click();
    EXPECT_EQ(PipesState().PipeMaterials[2].PipeSize(1).NumTypes(), 1);
    EXPECT_FALSE(form.DatabaseChanged);
    EXPECT_TRUE(script.done());
}

// The same deletion is tried twice: Cancel must leave both types and the unchanged flag, and OK
// must then remove one.
TEST_F(MaterialEditor, DeletingALocalTypeAsksThenSelectsItsSize) {
    TestScript script;
    script.expectMessage("Delete the following database item?\n\nMaterial= Steel\nSize=     2 inch\nType=     XS 80")
        .answer(platform::vbCancel);
    // Only the beginning of the message is given; it is enough for a match, as the full text goes
    // on to name the item.
    script.expectMessage("Delete the following database item?").answer(platform::vbOK);
    click("t2 s1 m1");
    form.BTN_Delete.user().click();
    EXPECT_EQ(PipesState().PipeMaterials[1].PipeSize(1).NumTypes(), 2);
    EXPECT_FALSE(form.DatabaseChanged);
    form.BTN_Delete.user().click();
    EXPECT_EQ(PipesState().PipeMaterials[1].PipeSize(1).NumTypes(), 1);
    // The deleted node cannot stay selected, so the selection moves up to its size, and the
    // buttons follow.
    EXPECT_EQ(form.TVW_Materials.node(form.TVW_Materials.selectedItem()).key, "s1 m1");
    EXPECT_EQ(form.BTN_New.caption(), "&New Type...");
    EXPECT_TRUE(form.DatabaseChanged);
    EXPECT_TRUE(script.done());
}

TEST_F(MaterialEditor, AReadOnlyTypeIsRefusedWithItsMessage) {
    TestScript script;
    // A type has nothing below it that could still be deleted, so the refusal ends the command.
    // For an internal material a question follows the notice.
    script.expectMessage("This Type item is contained in a read-only internal Corvane database and cannot be deleted.");
    click("t1 s1 m1");
    EXPECT_FALSE(form.BTN_Delete.enabled());
    // The button stays disabled for read-only items; the command itself refuses them as well.
    form.BTN_Delete.setEnabled(true);
    form.BTN_Delete.user().click();
    EXPECT_EQ(PipesState().PipeMaterials[1].PipeSize(1).NumTypes(), 2);
    EXPECT_FALSE(form.DatabaseChanged);
    EXPECT_TRUE(script.done());
}

// The question speaks of types that are not read-only; here that is K, the size's only type.
// Copper itself stays, with no sizes left.
TEST_F(MaterialEditor, DeletingTheLocalSizeRemovesItsTypesAndSelectsTheMaterial) {
    TestScript script;
    script.expectMessage("Delete the following database items?\n\nMaterial= Copper\nSize=     1 inch\n"
                         "Type=      All Types that are not read-only")
        .answer(platform::vbOK);
    click("s1 m2");
    form.BTN_Delete.user().click();
    EXPECT_EQ(PipesState().PipeMaterials[2].NumSizes(), 0);
    EXPECT_EQ(selectedText(), "Copper");
    EXPECT_TRUE(script.done());
}

// Two messages come in turn, first the notice that the material is read-only and then the question
// about the local items below it.
TEST_F(MaterialEditor, DeletingAnInternalMaterialKeepsItsInternalItemsOnly) {
    TestScript script;
    script.expectMessage("This Material item is contained in a read-only internal Corvane database and cannot be "
                         "deleted. If you proceed with deletion, all Size and Type items that are not read-only will "
                         "be deleted.");
    script.expectMessage("Delete the following database items?\n\nMaterial= Steel\nSize=     All Sizes that are not "
                         "read-only\nType=     All Types that are not read-only")
        .answer(platform::vbOK);
    click("m1");
    // The button is disabled for Steel, so it is enabled by hand to reach the command.
    form.BTN_Delete.setEnabled(true);
    form.BTN_Delete.user().click();
    ASSERT_EQ(PipesState().NumPipeMaterials, 2);
    EXPECT_EQ(PipesState().PipeMaterials[1].Name(), "Steel");
    // Both internal sizes remain; in the first, the count falls from two types to one because the
    // local XS 80 goes.
    EXPECT_EQ(PipesState().PipeMaterials[1].NumSizes(), 2);
    EXPECT_EQ(PipesState().PipeMaterials[1].PipeSize(1).NumTypes(), 1);
    // Although Steel is still there, the selection goes to the root node.
    EXPECT_EQ(form.TVW_Materials.selectedItem(), 1);
    EXPECT_TRUE(script.done());
}

// Covers a local size under an internal material, which must disappear as a whole, whereas in an
// internal size only the local types do.
TEST_F(MaterialEditor, DeletingAnInternalMaterialRemovesItsLocalSizeWithItsTypes) {
    TestScript script;
    script.onModal<MatNameForm>([](MatNameForm& f) {
        f.TXT_Size.user().type("6 inch");
        f.TXT_Type.user().type("10");
        f.TXT_InnerDiameter.user().type("6.357");
        f.BTN_OK.user().click();
    });
    script.expectMessage("This Material item is contained in a read-only internal Corvane database");
    script.expectMessage("Delete the following database items?").answer(platform::vbOK);
    click("m1");
    form.BTN_New.user().click();
    ASSERT_EQ(PipesState().PipeMaterials[1].NumSizes(), 3);
    EXPECT_EQ(PipesState().PipeMaterials[1].PipeSize(3).MSTSourceDBIndex, 2);
    // Creating the size has moved the selection to its new type, so Steel must be selected again
    // for Delete to act on the material.
    click("m1");
    form.BTN_Delete.setEnabled(true);
    form.BTN_Delete.user().click();
    ASSERT_EQ(PipesState().PipeMaterials[1].Name(), "Steel");
    EXPECT_EQ(PipesState().PipeMaterials[1].NumSizes(), 2);
    // An index of 0 means that no size has this name, as sizes are numbered from 1.
    EXPECT_EQ(PipesState().PipeMaterials[1].GetSizeIndex("6 inch"), 0);
    EXPECT_TRUE(script.done());
}

TEST_F(MaterialEditor, DeletingALocalMaterialTakesItOutOfTheLibrary) {
    TestScript script;
    script.expectMessage("Delete the following database items?\n\nMaterial= Copper\n").answer(platform::vbOK);
    click("m2");
    form.BTN_Delete.user().click();
    ASSERT_EQ(PipesState().NumPipeMaterials, 1);
    // One material leaves a vector of two, because slot 0 holds no numbered material.
    EXPECT_EQ(static_cast<int>(PipesState().PipeMaterials.size()), 2);
    EXPECT_EQ(tree().find("Copper"), std::string::npos);
    // With its parent being the root, a deleted material leaves the root selected, and the summary
    // returns to all materials.
    EXPECT_EQ(form.TVW_Materials.selectedItem(), 1);
    EXPECT_EQ(summary(), "All Materials|All Sizes|All Types|");
    EXPECT_TRUE(script.done());
}

// Edit opens a different dialog for each level: a plain name dialog for a material and the full
// one, filled with the present values, for a type.
TEST_F(MaterialEditor, RenameAndTypeEditChangeTheItemAndItsNode) {
    TestScript script;
    script.onModal<NameForm>([](NameForm& names) {
        EXPECT_EQ(names.caption(), "New Material Name");
        EXPECT_EQ(names.TXT_Name.text(), "Copper");
        names.TXT_Name.setText("Brass");
        names.BTN_OK.user().click();
    });
    script.onModal<MatNameForm>([](MatNameForm& f) {
        EXPECT_EQ(f.EditMode, MatNameForm::ChangeType);
        EXPECT_EQ(f.TXT_Type.text(), "K");
        EXPECT_EQ(f.TXT_InnerDiameter.text(), "0.995");
        EXPECT_EQ(f.TXT_WallThickness.text(), "0.065");
        f.TXT_Type.setText("L");
        f.TXT_InnerDiameter.setText("1.025");
        f.BTN_OK.user().click();
    });
    click("m2");
    form.BTN_Edit.user().click();
    EXPECT_EQ(selectedText(), "Brass");
    // Each type carries its material's name, so a rename has to reach down to the types.
    EXPECT_EQ(PipesState().PipeMaterials[2].PipeSize(1).PipeType(1).MaterialName, "Brass");
    // The key still works after the rename, because keys are made from numbers and not from names.
    click("t1 s1 m2");
    form.BTN_Edit.user().click();
    EXPECT_EQ(selectedText(), "L");
    EXPECT_FLOAT_EQ(PipesState().PipeMaterials[2].PipeSize(1).PipeType(1).ID, 1.025f);
    EXPECT_EQ(summary().substr(0, 23), "Diameter= 1.025 inches|");
    EXPECT_TRUE(script.done());
}

TEST_F(MaterialEditor, OkWritesTheLocalSectionOnlyAndKeepsTheRestOfTheFile) {
    TestScript script;
    script.expectMessage("Delete the following database item?").answer(platform::vbOK);
    // Read before the deletion, as the parts around the material section are compared with it
    // afterwards.
    const std::string before = userFile();
    click("t2 s1 m1");
    form.BTN_Delete.user().click();
    form.BTN_OK.user().click();
    EXPECT_FALSE(form.isLoaded());
    // Copper's K is the one line left: XS 80 was Steel's only local type, and internal items are
    // not written to the user's file.
    EXPECT_EQ(userMaterialSection(),
              "[Pipe Material List]\nNumber= 1\n0,Copper,1 inch,K,0.995,inches,0.065,inches,10,,0,1,,0");
    const std::string after = userFile();
    // The text before the material section must be the same as it was.
    EXPECT_EQ(after.substr(0, after.find("[Pipe Material List]")), before.substr(0, before.find("[Pipe Material List]")));
    // The rest of the file is kept, each line written back trimmed (a closing line of one blank becomes empty).
    std::string rest = before.substr(before.find("[INSULATION DATA]"));
    // Expects the fixture's file to contain a line of one blank; if there were none, find would
    // return npos and replace would throw.
    rest.replace(rest.find("\n \n"), 3, "\n\n");
    EXPECT_EQ(after.substr(after.find("[INSULATION DATA]")), rest);
    EXPECT_TRUE(script.done());
}

// A rewrite would trim the line of one blank, so equal text also shows that OK did not write the
// file at all.
TEST_F(MaterialEditor, OkWithoutChangesLeavesTheFile) {
    const std::string before = userFile();
    form.BTN_OK.user().click();
    EXPECT_EQ(userFile(), before);
}

// A deletion takes effect in PipesState at once, while the file waits for OK. Cancel therefore has
// to undo it in memory, and asks first because changes exist.
TEST_F(MaterialEditor, CancelAsksNoKeepsTheWindowYesRestoresTheLibrary) {
    TestScript script;
    script.expectMessage("Delete the following database items?").answer(platform::vbOK);
    const char* const question = "You have made changes to the database that will discarded if you cancel. Do you "
                                 "want to cancel and discard these changes?";
    // No answers the Cancel button and leaves both the window and the deletion as they are; Yes
    // answers the close box.
    script.expectMessage(question).answer(platform::vbNo);
    script.expectMessage(question).answer(platform::vbYes);
    const std::string before = userFile();
    click("m2");
    form.BTN_Delete.user().click();
    ASSERT_EQ(PipesState().NumPipeMaterials, 1);
    form.BTN_Cancel.user().click();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(PipesState().NumPipeMaterials, 1);
    // The close box is Cancel.
    form.user().close();
    EXPECT_FALSE(form.isLoaded());
    // Copper is back under its old number 2, so the library was restored in its original order.
    ASSERT_EQ(PipesState().NumPipeMaterials, 2);
    EXPECT_EQ(PipesState().PipeMaterials[2].Name(), "Copper");
    EXPECT_EQ(userFile(), before);
    EXPECT_TRUE(script.done());
}

TEST_F(MaterialEditor, F1OpensItsHelpTopic) {
    // Requests are collected outside the form, so earlier ones are cleared to make the count of
    // one below meaningful.
    platform::system::clearHelpRequests();
    form.user().key(vbKeyF1);
    ASSERT_EQ(platform::system::helpRequests().size(), 1u);
    EXPECT_EQ(platform::system::helpRequests()[0].data, 529);
}

}  // namespace
