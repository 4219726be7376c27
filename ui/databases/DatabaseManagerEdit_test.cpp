// The Database Manager's Edit Database tab driven as a user, the files compared whole as text.
#include "ui/databases/DatabaseManagerForm.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include "fluids/dialogs/NameForm.h"
#include "foundation/CRawDataManager.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctTestTypes.h"
#include "model/junctions/JunctionList.h"
#include "ui/common/InfoForm.h"
#include "ui/databases/DatabaseManagerTestSupport.h"
#include "ui/databases/DatabaseSelectionForm.h"
#include "platform/ui/Layout.h"
#include "foundation/FoundationState.h"
#include "model/junctions/JunctionsState.h"

using namespace platform::ui;

namespace manager_edit_test {

// Adds an external source file to the manager fixture, along with the clicks the tests share. The
// tests read the files back as whole strings, so spacing, counts and line order are all part of
// what is checked.
class EditTab : public manager_test::ManagerFixture {
protected:
    // Steam is in both files with different values, 2 in the source and 9 in the target, so a
    // comparison shows whose line survived a transfer. The files are written before the window
    // opens, and a test may still overwrite them.
    void SetUp() override {
        ManagerFixture::SetUp();
        source = folder("source.dat");
        write(source, "Source Data\n\n[Fluid List]\nNumber= 3\nAir,1\nSteam,2\nWater,3\n \n[OUTPUT PREFERENCES]\n"
                      "Digits= 6\nWidth= 80\n \n");
        write(plant, "Plant Data\n\n[Fluid List]\nNumber= 1\nSteam,9\n \n[PIPE MATERIAL LIST]\nNumber= 0\n");
    }
    std::string text(const std::string& path) const { return testsupport::readWholeFile(path); }
    // Tabs count from 0, so 3 is the fourth page, Edit Database.
    void openEditTab() {
        open();
        form.TAB_Databases.user().choose(3);
    }
    // The answer is queued before the click, because the file dialog opens and must be answered
    // while the click is still running.
    void chooseOtherSource(const std::string& path) {
        form.OPT_SourceDBType[3].user().click();
        script.expectFileDialog("Select External Database").choose(path);
        form.BTN_SelectSourceDB.user().click();
    }
    // Picks the target by its description in the selection window. The handler is registered
    // first, since that window is modal and runs inside the click on BTN_SelectTargetDB.
    void chooseTarget(const std::string& description) {
        script.onModal<DatabaseSelectionForm>([description](DatabaseSelectionForm& f) {
            f.LST_Databases.user().choose(description);
            f.BTN_Select.user().click();
        });
        form.BTN_SelectTargetDB.user().click();
    }
    // Keeps the list's order, so comparing the result checks the order of the rows as well as
    // their text.
    std::vector<std::string> items(const ListBox& list) const {
        std::vector<std::string> out;
        for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
        return out;
    }
    std::string source;
};

TEST_F(EditTab, EachSideShowsItsHeadingsAndTheWholeDescriptionOfItsDatabase) {
    openEditTab();
    form.OPT_SourceDBType[2].user().click();
    chooseTarget("Plant Data");
    for (auto* side : {&form.LBL_SourceHeading, &form.LBL_TargetHeading}) {
        EXPECT_EQ((*side)[0].caption(), "Database Name/Title:");
        EXPECT_EQ((*side)[1].caption(), "Filename:");
        EXPECT_EQ((*side)[2].caption(), "Section of Database:");
    }
    EXPECT_EQ(form.LBL_SourceHeading[3].caption(), "Items in Data&base Section:");
    EXPECT_EQ(form.LBL_TargetHeading[3].caption(), "Item&s in Database Section:");
    // An empty caption would pass the width comparison without proving anything, hence the fatal
    // check first.
    for (const Label* title : {&form.LBL_SourceDBTitle, &form.LBL_TargetDBTitle}) {
        ASSERT_FALSE(title->caption().empty());
        EXPECT_GE(title->width(), captionWidth(*title, title->caption())) << title->caption();
    }
    // The least height is 2 * 255 - 30 = 480, a little under the 510 the form's layout gives a
    // path of two lines.
    for (const Label* path : {&form.LBL_SourceDBFileName, &form.LBL_TargetDBFileName})
        EXPECT_GE(path->height(), 2 * 255 - 30) << path->caption();
    form.Unload();
}

TEST_F(EditTab, MoveTakesFromTheSourceOnlyWhatTheTargetReceived) {
    openEditTab();
    chooseOtherSource(source);
    EXPECT_EQ(form.CMB_SourceSection.text(), "Fluids");
    EXPECT_EQ(items(form.LST_SourceDBItems), (std::vector<std::string>{"Air", "Steam", "Water"}));
    chooseTarget("Plant Data");
    // Without a selected item there is nothing to move. Index 0 of these buttons copies and index
    // 1 moves.
    EXPECT_FALSE(form.BTN_TransferItems[1].enabled());
    form.BTN_SelSource[0].user().click();
    form.BTN_TransferItems[1].user().click();
    // The target keeps its own Steam,9 and gets Air and Water behind it, so its count goes from 1
    // to 1 + 2 = 3. The source's count falls from 3 to 1 in the same step.
    EXPECT_EQ(text(plant), "Plant Data\n\n[Fluid List]\nNumber= 3\nSteam,9\nAir,1\nWater,3\n \n[PIPE MATERIAL LIST]\n"
                           "Number= 0\n");
    // Steam was not added, so the source keeps it.
    EXPECT_EQ(text(source), "Source Data\n\n[Fluid List]\nNumber= 1\nSteam,2\n \n[OUTPUT PREFERENCES]\nDigits= 6\n"
                            "Width= 80\n \n");
    EXPECT_EQ(items(form.LST_SourceDBItems), (std::vector<std::string>{"Steam"}));
    EXPECT_EQ(items(form.LST_TargetDBItems), (std::vector<std::string>{"Steam", "Air", "Water"}));
    EXPECT_TRUE(form.ConnectionsChanged);

    // Copying names the target already holds adds nothing.
    form.BTN_SelSource[0].user().click();
    form.BTN_TransferItems[0].user().click();
    EXPECT_EQ(items(form.LST_TargetDBItems), (std::vector<std::string>{"Steam", "Air", "Water"}));
    form.Unload();
    // Checks that the dialogs the test queued were all used.
    EXPECT_TRUE(script.done());
}

TEST_F(EditTab, MovingTheLastItemRemovesTheSectionFromTheSource) {
    write(source, "Source Data\n\n[Fluid List]\nNumber= 1\nAir,1\n \n[OUTPUT PREFERENCES]\nDigits= 6\n");
    openEditTab();
    chooseOtherSource(source);
    chooseTarget("Plant Data");
    form.LST_SourceDBItems.user().choose("Air");
    form.BTN_TransferItems[1].user().click();
    // The heading, the count and the item go, while the line holding a single space that closed
    // the section stays.
    EXPECT_EQ(text(source), "Source Data\n\n \n[OUTPUT PREFERENCES]\nDigits= 6\n");
    // With Fluids gone, the selection passes to the section that is left. A preference section is
    // offered as one entry, "All Data", instead of by item.
    EXPECT_EQ(form.CMB_SourceSection.text(), "Output Control");
    EXPECT_EQ(items(form.LST_SourceDBItems), (std::vector<std::string>{"All Data"}));
    form.Unload();
}

TEST_F(EditTab, PreferenceSectionIsAppendedWhereMissingAndReplacedWhereHeld) {
    openEditTab();
    chooseOtherSource(source);
    chooseTarget("Plant Data");
    form.CMB_SourceSection.user().choose("Output Control");
    form.BTN_TransferItems[0].user().click();
    const std::string appended = "Plant Data\n\n[Fluid List]\nNumber= 1\nSteam,9\n \n[PIPE MATERIAL LIST]\nNumber= 0\n"
                                 "[OUTPUT PREFERENCES]\nDigits= 6\nWidth= 80\n\n";
    EXPECT_EQ(text(plant), appended);
    // The file is rewritten while the window is open, so the second copy has to work from the file
    // as it now is. The block is replaced where it stands: Digits changes from 2 to 6, Width is
    // added, and the fluid list after it is untouched.
    write(plant, "Plant Data\n\n[OUTPUT PREFERENCES]\nDigits= 2\n\n[Fluid List]\nNumber= 0\n");
    form.BTN_TransferItems[0].user().click();
    EXPECT_EQ(text(plant), "Plant Data\n\n[OUTPUT PREFERENCES]\nDigits= 6\nWidth= 80\n\n[Fluid List]\nNumber= 0\n");
    form.Unload();
}

TEST_F(EditTab, DeletingEveryItemRemovesTheSection) {
    openEditTab();
    chooseTarget("Plant Data");
    EXPECT_EQ(form.CMB_TargetSection.text(), "Fluids");
    form.BTN_SelTarget[0].user().click();
    // Deleting asks for confirmation in a window that lists the items, here just Steam.
    script.onModal<InfoForm>([](InfoForm& f) {
        EXPECT_EQ(f.caption(), "Delete Items");
        EXPECT_EQ(f.LST_Info.listCount(), 1);
        f.BTN_OK.user().click();
    });
    form.BTN_DeleteTargetItem.user().click();
    EXPECT_EQ(text(plant), "Plant Data\n\n \n[PIPE MATERIAL LIST]\nNumber= 0\n");
    // An emptied section is no longer offered, but one written with a count of 0 still is.
    EXPECT_EQ(form.CMB_TargetSection.text(), "Pipe Materials");
    form.Unload();
    EXPECT_TRUE(script.done());
}

TEST_F(EditTab, RefusalsOfTheSameFileAndOfSharedDatabases) {
    const std::string shared = folder("shared.dat");
    write(shared, "Shared Data\n\n[Fluid List]\nNumber= 0\n");
    // Listing the file here is what makes it a shared database, so it is written before the window
    // opens.
    write(CUSTOM::SharedDatabaseListPath(), "Shared Database List\n\n[ENGINEERING DATABASES]\nNumber= 1\n" + shared + "\n");
    openEditTab();
    script.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& f) {
        f.LST_Databases.user().choose("Shared Data");
        f.BTN_Select.user().click();
    });
    script.expectMessage("You cannot edit an external database listed in the network shared Database.lib file.");
    form.BTN_SelectTargetDB.user().click();
    // The refused choice leaves the target side blank.
    EXPECT_EQ(form.LBL_TargetDBFileName.caption(), "");
    // Plant Data is picked as an external source and as the target; the clash is reported at the
    // transfer, not when the files are chosen.
    chooseOtherSource(plant);
    chooseTarget("Plant Data");
    form.BTN_SelSource[0].user().click();
    script.expectMessage("The source and target databases are the same.");
    form.BTN_TransferItems[0].user().click();
    EXPECT_EQ(text(plant), "Plant Data\n\n[Fluid List]\nNumber= 1\nSteam,9\n \n[PIPE MATERIAL LIST]\nNumber= 0\n");
    // One beep for each of the two refusals.
    EXPECT_EQ(script.beeps(), 2);
    form.Unload();
    EXPECT_TRUE(script.done());
}

TEST_F(EditTab, MoveIsNeverOfferedFromTheCurrentModel) {
    const std::string modelFile = folder("model.sty");
    write(modelFile, "Model\n\n[OUTPUT PREFERENCES]\nDigits= 3\n");
    shell.modelPath = modelFile;
    openEditTab();
    chooseTarget("Plant Data");
    form.OPT_SourceDBType[1].user().click();
    // The kind -2 marks the current model as the source.
    EXPECT_EQ(form.SourceDBKind, -2);
    EXPECT_EQ(form.LBL_SourceDBTitle.caption(), "Current " + Version::Texts().AppTitle + " Model");
    EXPECT_TRUE(form.BTN_TransferItems[0].enabled());
    EXPECT_FALSE(form.BTN_TransferItems[1].enabled());
    // An unsaved model that the user does not save is not offered.
    shell.unsaved = true;
    // Another option is chosen first, so that clicking the model option again is a real change and
    // runs the check for unsaved changes.
    form.OPT_SourceDBType[0].user().click();
    script.expectMessage("The current model has changes that have not been saved.").answer(platform::vbNo);
    form.OPT_SourceDBType[1].user().click();
    // Answering No puts the choice back on the option that was set before.
    EXPECT_TRUE(form.OPT_SourceDBType[0].value());
    EXPECT_EQ(form.LBL_SourceDBFileName.caption(), "");
    form.Unload();
    EXPECT_TRUE(script.done());
}

TEST_F(EditTab, CreatingAtAnExistingPathKeepsTheContent) {
    openEditTab();
    script.expectFileDialog("Create New Database").choose(plant);
    // Yes accepts the existing file as the target without emptying it. The title typed next shows
    // in the window, while the file's first line stays "Plant Data".
    script.expectMessage("already exists").answer(platform::vbYes);
    script.onModal<NameForm>([](NameForm& f) {
        EXPECT_EQ(f.caption(), "Database Description");
        f.TXT_Name.user().type("New Title");
        f.BTN_OK.user().click();
    });
    form.BTN_AddNewDB.user().click();
    EXPECT_EQ(form.LBL_TargetDBTitle.caption(), "New Title");
    EXPECT_EQ(text(plant), "Plant Data\n\n[Fluid List]\nNumber= 1\nSteam,9\n \n[PIPE MATERIAL LIST]\nNumber= 0\n");
    const std::string fresh = folder("fresh.dat");
    script.expectFileDialog("Create New Database").choose(fresh);
    script.onModal<NameForm>([](NameForm& f) {
        f.TXT_Name.user().type("Fresh Data");
        f.BTN_OK.user().click();
    });
    form.BTN_AddNewDB.user().click();
    // A new file holds its description line and nothing else.
    EXPECT_EQ(text(fresh), "Fresh Data\n");
    EXPECT_TRUE(form.BTN_DeleteDB.enabled());
    script.expectMessage("Are you sure you want to delete the selected database?\n\nFresh Data\n" + fresh)
        .answer(platform::vbYes);
    form.BTN_DeleteDB.user().click();
    EXPECT_FALSE(std::filesystem::exists(fresh));
    form.Unload();
    EXPECT_TRUE(script.done());
}

TEST_F(EditTab, AMoveTheSourceCannotGiveUpLeavesBothFilesAsTheyWere) {
    openEditTab();
    chooseOtherSource(source);
    chooseTarget("Plant Data");
    const std::string before = text(plant);
    form.BTN_SelSource[0].user().click();
    // The source file is gone (a folder in its place) by the time the items are taken from it.
    std::filesystem::remove(source);
    // A folder at the same path still exists but cannot be read as a database, so the failure
    // comes during the move and not when the source is chosen.
    std::filesystem::create_directory(source);
    script.expectMessage("Error reading database file:");
    form.BTN_TransferItems[1].user().click();
    // The target must not keep Air and Water when the source could not be rewritten; otherwise
    // both files would hold them.
    EXPECT_EQ(text(plant), before);
    EXPECT_TRUE(std::filesystem::is_directory(source));
    form.Unload();
    EXPECT_TRUE(script.done());
}

TEST_F(EditTab, AMalformedDatabaseListsWhatIsReadable) {
    // The count of 9999 is far above the two items present, one item name is not plain text, a
    // heading is in mixed case, a count is not a number and the last line has no line end.
    write(plant, std::string("Plant Data\n\n[Fluid List]\nNumber= 9999\nAir,1\n\x01\xff,2\n[Pipe Material List]\n"
                             "Number= x\n[OUTPUT PREFERENCES]"));
    openEditTab();
    chooseTarget("Plant Data");
    EXPECT_EQ(items(form.LST_TargetDBItems), (std::vector<std::string>{"Air", "\x01\xff"}));
    form.LST_TargetDBItems.user().choose("Air");
    script.onModal<InfoForm>([](InfoForm& f) { f.BTN_OK.user().click(); });
    form.BTN_DeleteTargetItem.user().click();
    // The rewritten count is the number of items really left, 1. The other odd lines are kept as
    // they were, and the last line gains its line end.
    EXPECT_EQ(text(plant), std::string("Plant Data\n\n[Fluid List]\nNumber= 1\n\x01\xff,2\n[Pipe Material List]\n"
                                       "Number= x\n[OUTPUT PREFERENCES]\n"));
    form.CMB_TargetSection.user().choose("Pipe Materials");
    // The mixed-case heading is recognised, and a count that is not a number gives an empty list.
    EXPECT_EQ(form.LST_TargetDBItems.listCount(), 0);
    form.Unload();
    EXPECT_TRUE(script.done());
}

std::unique_ptr<CJctType> makeTestValve() { return std::make_unique<CJctGenericTestType>(8); }

// Adds three junctions and a saved model file to the fixture, so that the current model can serve
// as a source of components.
class ModelSource : public EditTab {
protected:
    void SetUp() override {
        EditTab::SetUp();
        model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
        model.JunctionList().Junctions.assign(1, nullptr);
        // Two names differ only in case and one is "None", so one component should be offered out
        // of three junctions.
        for (auto [number, component] : {std::pair<int16_t, const char*>{4, "Model Valve"}, {5, "None"}, {6, "MODEL VALVE"}}) {
            auto jct = std::make_shared<CJctCommon>();
            jct->SetLoadFlagForObj(true);
            jct->InitializeJctType(8);
            jct->Number(number);
            // The index is the list's size before the push, which is the slot the junction is
            // about to take. Slot 0 holds null, so the first junction gets 1.
            jct->JctIndex(static_cast<int16_t>(model.JunctionList().Junctions.size()));
            jct->SetLoadFlagForObj(false);
            jct->CustomName = component;
            model.JunctionList().Junctions.push_back(jct);
        }
        model.JunctionList().NumJcts = 3;
        modelFile = folder("model.sty");
        write(modelFile, "Model\n\n[OUTPUT PREFERENCES]\nDigits= 3\n");
        shell.modelPath = modelFile;
    }
    // Clears the model's junctions and raw data before the base class tears down what it set up.
    void TearDown() override {
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
        model.FoundationPiece().RawDataManager.reset();
        EditTab::TearDown();
    }
    // As a member it is constructed before SetUp runs, so type 8 has its maker by the time the
    // junctions are initialised, and it lasts as long as the fixture.
    JctTypeFactory::Scoped valves{8, &makeTestValve};
    std::string modelFile;
};

TEST_F(ModelSource, TheModelOffersTheComponentsOfItsJunctionsOnceEach) {
    openEditTab();
    chooseTarget("Plant Data");
    form.OPT_SourceDBType[1].user().click();
    form.CMB_SourceSection.user().choose("Components");
    // Names are compared without regard to case, the first spelling is kept, and "None" is left
    // out.
    EXPECT_EQ(items(form.LST_SourceDBItems), (std::vector<std::string>{"Model Valve"}));
    form.BTN_SelSource[0].user().click();
    EXPECT_FALSE(form.BTN_TransferItems[1].enabled());
    form.BTN_TransferItems[0].user().click();
    const std::string written = text(plant);
    const std::string heading = CUSTOM::AvailableComponentHeading(8);
    // An empty heading would weaken the search below to a match on the count and name alone.
    ASSERT_FALSE(heading.empty());
    EXPECT_NE(written.find(heading + "\nNumber= 1\nModel Valve,"), std::string::npos) << written;
    EXPECT_EQ(text(modelFile), "Model\n\n[OUTPUT PREFERENCES]\nDigits= 3\n");
    form.Unload();
    EXPECT_TRUE(script.done());
}

}  // namespace manager_edit_test
