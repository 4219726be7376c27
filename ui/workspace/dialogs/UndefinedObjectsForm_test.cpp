// The Undefined Objects window driven as a user drives it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "ui/workspace/dialogs/DialogsTestSupport.h"
#include "ui/workspace/dialogs/UndefinedObjectsForm.h"
#include "workspace/WorkspaceState.h"
#include "files/Model.h"

namespace undefined_objects_test {

using namespace platform::ui;
using testsupport::TempFolder;
using testsupport::readWholeFile;

// Splits on line feeds and drops the carriage return before each, so CRLF and LF text compare
// alike. Blank lines inside the text are kept, which the check of the saved file's third line
// needs; a final line break adds no extra line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

class UndefinedObjects : public dialogstest::DialogTest {
protected:
    // Objects are added out of number order on purpose of contrast: junction 4 gets index 1 and
    // junction 2 index 2, pipe 9 index 1 and pipe 3 index 2. jct() and pipe() take the index,
    // while the rows and captions show the number.
    UndefinedObjects() {
        const int16_t a = addJct(4, 0, 0, 2);
        jct(a).SetLoadFlagForObj(true);
        jct(a).Name("Tank");
        jct(a).SetLoadFlagForObj(false);
        const int16_t b = addJct(2, 0, 0, 2);
        jct(b).SetLoadFlagForObj(true);
        jct(b).Name("Supply");
        jct(b).SetLoadFlagForObj(false);
        addPipe(9, {{0, 0}, {100, 0}});
        addPipe(3, {{0, 0}, {100, 0}});
        // Leaves pipe 3 as the only undefined pipe, so the pipe list has exactly one row unless a
        // test defines that one too.
        pipe(1).Defined = true;
        // The open document outlives the test, so its path is kept here and put back by the
        // destructor; otherwise the next test would start with this one's path.
        savedModel_ = OpenModel().Document().ModelFilePath;
        OpenModel().Document().ModelFilePath = "/models/plant.sty";
    }
    ~UndefinedObjects() override { OpenModel().Document().ModelFilePath = savedModel_; }

private:
    std::string savedModel_;
};

TEST_F(UndefinedObjects, JunctionsNamedLikeTheirTypeAreListedWithoutIt) {
    UndefinedObjectsForm form(OpenModel());
    form.Show();
    EXPECT_EQ(form.caption(), "Undefined Objects");
    ASSERT_EQ(form.LST_UndefinedJunctions.listCount(), 2);
    // Rows stand in number order, not in the order added. The type follows in parentheses only
    // when the name differs from it, so the junction named Tank shows no second Tank.
    EXPECT_EQ(form.LST_UndefinedJunctions.list(0), "2\tSupply\t(Tank)");
    EXPECT_EQ(form.LST_UndefinedJunctions.list(1), "4\tTank");
    // The item data is the object's index. Junction 2 was added second, so its index and its
    // number are both 2 here.
    EXPECT_EQ(form.LST_UndefinedJunctions.itemData(0), 2);
    ASSERT_EQ(form.LST_UndefinedPipes.listCount(), 1);
    EXPECT_EQ(form.LST_UndefinedPipes.list(0).substr(0, 2), "3\t");
}

TEST_F(UndefinedObjects, ChoosingAnObjectListsItsUndefinedItems) {
    UndefinedObjectsForm form(OpenModel());
    form.Show();
    form.LST_UndefinedJunctions.user().choose(0);
    EXPECT_EQ(form.LBL_UndefinedProperties.caption(), "&Undefined Properties for Junction 2:");
    EXPECT_EQ(form.BTN_Find.caption(), "&Find Junction");
    ASSERT_GT(form.LST_UndefinedProperties.listCount(), 0);
    std::vector<std::string> expected;
    std::string line;
    int16_t previous = 0;
    // The items are evaluated first, then walked the way the form is expected to list them:
    // previous goes in as the last item found and comes back as the next, and zero ends the walk.
    // The line that comes with the closing zero is not an item and is left out.
    jct(2).IsJctDefined(nullptr, false, false);
    do {
        jct(2).GetPropertyDefinedString(previous, 0, true, line);
        if (previous != 0) expected.push_back(line);
    } while (previous != 0);
    ASSERT_EQ(static_cast<size_t>(form.LST_UndefinedProperties.listCount()), expected.size());
    EXPECT_EQ(form.LST_UndefinedProperties.list(0), expected[0]);
    form.LST_UndefinedPipes.user().choose(0);
    // The two lists share one choice: choosing a pipe clears the junction chosen before. The
    // caption names the pipe by its number 3, not its index 2.
    EXPECT_EQ(form.LST_UndefinedJunctions.listIndex(), -1);
    EXPECT_EQ(form.LBL_UndefinedProperties.caption(), "&Undefined Properties for Pipe 3:");
    EXPECT_EQ(form.BTN_Find.caption(), "&Find Pipe");
}

TEST_F(UndefinedObjects, AllPipesDefinedCannotBeChosenAndCopyWritesOnlyJunctions) {
    pipe(2).Defined = true;
    UndefinedObjectsForm form(OpenModel());
    form.Show();
    ASSERT_EQ(form.LST_UndefinedPipes.listCount(), 1);
    EXPECT_EQ(form.LST_UndefinedPipes.list(0), "All Pipes Are Defined");
    // The row that says all is well stands for no object, so it carries -1 where a real row
    // carries an index, and choosing it is undone at once.
    EXPECT_EQ(form.LST_UndefinedPipes.itemData(0), -1);
    form.LST_UndefinedPipes.user().choose(0);
    EXPECT_EQ(form.LST_UndefinedPipes.listIndex(), -1);
    form.BTN_Copy.user().click();
    const std::vector<std::string> lines = linesOf(platform::system::clipboard().GetText());
    ASSERT_FALSE(lines.empty());
    // Junction 2 comes first although it has index 2, because the copied text keeps the number
    // order of the lists.
    EXPECT_EQ(lines.front(), jct(2).NumberAndName(true, 1, false));
    // Object lines start with the kind of object and item lines with a tab, so no line starting
    // with P means that neither a pipe nor the placeholder row was copied.
    for (const std::string& l : lines) EXPECT_NE(l.substr(0, 1), "P") << l;
    EXPECT_NE(std::find(lines.begin(), lines.end(), jct(1).NumberAndName(true, 1, false)), lines.end());
}

TEST_F(UndefinedObjects, TheSavedFileHoldsTheCopiedTextUnderItsHeading) {
    TempFolder folder;
    const std::string path = (folder / "undefined objects.txt").string();
    TestScript script;
    // The answer to the file dialog has to be scripted before Save is clicked, since the click
    // itself opens the dialog.
    script.expectFileDialog("Save Undefined Objects As").choose(path);
    UndefinedObjectsForm form(OpenModel());
    form.Show();
    form.BTN_Copy.user().click();
    const std::vector<std::string> copied = linesOf(platform::system::clipboard().GetText());
    form.BTN_Save.user().click();
    EXPECT_TRUE(script.done());
    const std::vector<std::string> saved = linesOf(readWholeFile(path));
    // The three extra lines are the model's path, the scenario and one blank line; everything
    // after them must match the clipboard line by line.
    ASSERT_EQ(saved.size(), copied.size() + 3);
    EXPECT_EQ(saved[0], "Undefined Objects for: /models/plant.sty");
    EXPECT_EQ(saved[1], "Scenario: " + CurrentScenarioPath(OpenModel()));
    EXPECT_EQ(saved[2], "");
    EXPECT_EQ(std::vector<std::string>(saved.begin() + 3, saved.end()), copied);
    // Pipes are written before junctions, so the first copied line is pipe 3, and its first
    // undefined item follows indented by a tab.
    EXPECT_EQ(copied[0], pipe(2).NumberAndName(true, 1, false));
    EXPECT_EQ(copied[1].substr(0, 1), "\t");
}

// Opened on a model beside the open one, the saved list is headed with that model's file.
class UndefinedObjectsOfASecondModel : public UndefinedObjects, protected workspacetest::SecondModel {};

TEST_F(UndefinedObjectsOfASecondModel, TheSavedFileIsHeadedWithTheFileOfTheModelHanded) {
    workspacetest::appendJct(junctions, 5, 0, 0, 2);
    // The fixture has given the open document the path /models/plant.sty, so a heading taken from
    // the open model instead of the one handed over would fail here.
    document.ModelFilePath = "/models/held.sty";
    TempFolder folder;
    const std::string path = (folder / "undefined objects.txt").string();
    TestScript script;
    script.expectFileDialog("Save Undefined Objects As").choose(path);
    UndefinedObjectsForm form(held);
    form.Show();
    form.BTN_Save.user().click();
    EXPECT_TRUE(script.done());
    const std::vector<std::string> saved = linesOf(readWholeFile(path));
    ASSERT_GE(saved.size(), 3u);
    EXPECT_EQ(saved[0], "Undefined Objects for: /models/held.sty");
}

TEST_F(UndefinedObjects, ACancelledSaveWritesNothingAndSaysNothing) {
    TempFolder folder;
    TestScript script;
    script.expectFileDialog("Save Undefined Objects As").cancel();
    UndefinedObjectsForm form(OpenModel());
    form.Show();
    form.BTN_Save.user().click();
    // done() shows that the dialog was really asked for, so the empty folder is the result of the
    // cancel and not of a click that did nothing.
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(script.messages().empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// A name taken by a folder cannot be written: nothing is left behind and the user is told.
TEST_F(UndefinedObjects, AFailedSaveWritesNothingAndSaysWhy) {
    TempFolder folder;
    const auto path = folder / "undefined objects.txt";
    // A folder under the chosen name makes opening the file for writing fail, whatever rights the
    // test runs with.
    std::filesystem::create_directory(path);
    TestScript script;
    script.expectFileDialog().choose(path.string());
    // The name is taken, so the overwrite question comes first; only after Yes is the write tried
    // and the error told.
    script.expectMessage("already exists").answer(platform::vbYes);
    script.expectMessage("The following error occurred while saving to file:\r\n\r\n      ").answer(platform::vbOK);
    UndefinedObjectsForm form(OpenModel());
    form.Show();
    form.BTN_Save.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_TRUE(std::filesystem::is_empty(path));
    // One entry, the folder itself, means that no partly written or temporary file was left beside
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()), 1);
}

TEST_F(UndefinedObjects, FindWithNothingChosenCentresTheSelectionAndCloses) {
    WORKMOD::AddJctToSelection(model, 1);
    UndefinedObjectsForm form(OpenModel());
    form.Show();
    form.BTN_Find.user().click();
    EXPECT_FALSE(form.isLoaded());
    // With no row chosen the workspace selection stays as it was: the junction selected beforehand
    // is still the one selected.
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedJcts, 1);
    EXPECT_TRUE(dialogActions.has("store last view"));
    // This has to be the last action of all, so any workspace call made after it would fail the
    // test.
    EXPECT_EQ(dialogActions.calls.back(), "save last view on");
}

TEST_F(UndefinedObjects, FindMakesTheChosenObjectTheOnlySelection) {
    WORKMOD::AddJctToSelection(model, 1);
    UndefinedObjectsForm form(OpenModel());
    form.Show();
    form.LST_UndefinedPipes.user().choose(0);
    form.BTN_Find.user().click();
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedJcts, 0);
    ASSERT_EQ(WORKMOD::WorkspaceState().NumSelectedPipes, 1);
    // SelectedPipes counts from 1 and holds indexes: pipe 3 was added second, hence 2. The
    // junction selected beforehand has been dropped.
    EXPECT_EQ(WORKMOD::WorkspaceState().SelectedPipes[1], 2);
}

}  // namespace undefined_objects_test
