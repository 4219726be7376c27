// The scenario manager window as a user works it: the tree, the tools offered, the commands and leaving.
#include "ui/filedialogs/ScenarioMgrForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <utility>

#include "document/ModelPieces.h"
#include "files/ModelFile.h"
#include "files/Model.h"
#include "files/ScenarioTestFixture.h"
#include "fluids/dialogs/NameForm.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "foundation/Version.h"
#include "platform/system/Clipboard.h"
#include "platform/system/HtmlHelp.h"
#include "ui/common/DialogLinks.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "files/ScenarioTestNames.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"
#include "files/CScenario.h"

using namespace platform::ui;

namespace {

using scenariotest::kBase;

// Fixture for driving the manager window the way a user does. A test builds its scenario tree
// first, calls open, then clicks, types and picks through the controls' user() interface. Answers
// to popups, dialogs and messages are queued on a TestScript before the action that raises them,
// because they are consumed while that action is still running. Two notions must be kept apart
// throughout: SelectedPath is the node chosen in the tree, while CurrentPathName is the scenario
// loaded in the model.
class ScenarioWindow : public ScenarioTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        // The base fixture comes first, because the lines below already use the manager and its
        // scenario 1.
        ScenarioTest::SetUp();
        Version::SetVersionInfo();
        FoundationState().BatchMode = false;
        OpenModel().Document().ModelName = "Untitled";
        // A flag of -1 means saved. Tests that edit expect 0 afterwards, so starting from -1 makes
        // the change visible.
        OpenModel().Document().ModelSavedFlag(-1);
        // Loading a scenario converts its time settings; the program's defaults always name a unit.
        for (TransientControlRecord* r : {&model.Files().TransientControl, &manager().Scenario(1)->ScenarioTransientControl}) {
            // The same unit goes into the model's own record and into the base scenario's, and
            // both are complete before the update call below.
            r->TimeUnits = "seconds";
            r->TimeStepUnits = "seconds";
        }
        manager().Scenario(1)->UpdateCurrentScenarioTransientControl(true);
    }
    // The form is built on the open model, so it is released before the base fixture tears down
    // what it refers to.
    void TearDown() override {
        form.reset();
        ScenarioTest::TearDown();
    }

    // Builds a fresh window on the open model, replacing one left from an earlier call. FormUsage
    // is set between construction and Show so that it is in place when the form loads; 0 is the
    // ordinary use and 1 the start-up use. The returned reference lasts until the next open or
    // TearDown.
    ScenarioMgrForm& open(int16_t usage = 0) {
        form = std::make_unique<ScenarioMgrForm>(OpenModel(), nullptr);
        form->FormUsage = usage;
        form->Show();
        return *form;
    }
    // Menu tools are keyed by the enum's numeric value. This reads the form, so open must have
    // run.
    bool toolEnabled(ScenarioTool tool) const { return form->ABR_Local.tool(static_cast<int>(tool)).enabled; }
    // Looks the node up by its full path on each call, so no test has to hold an index across a
    // command that rebuilds or reorders the tree.
    int node(const std::string& path) const { return form->TVW_Scenarios.find(path); }
    void select(const std::string& path) { form->TVW_Scenarios.user().click(node(path)); }
    // Other Actions and a tool; `then` adds the steps the tool's command is expected to show.
    void pick(TestScript& script, ScenarioTool tool, const std::function<void()>& then = {}) {
        // The popup choice and whatever `then` queues must be in the script before the click, in
        // the order the form will meet them. For Delete that is the popup pick, then the
        // confirmation, then the click that sets both off.
        script.expectPopup("Scenario").pick(static_cast<int>(tool));
        if (then) then();
        form->BTN_Other.user().click();
    }
    // Queues the answer to the next name dialog. The name is captured by value because the handler
    // runs later, when the dialog appears, and the caller's string may be a temporary that is gone
    // by then.
    static void typeName(TestScript& script, const std::string& name) {
        script.onModal<NameForm>([name](NameForm& names) {
            names.TXT_Name.user().type(name);
            names.BTN_OK.user().click();
        });
    }
    // Labels of the direct children in tree order, without their paths, so a comparison checks
    // both membership and order. A leaf gives an empty list.
    std::vector<std::string> childTexts(const std::string& path) const {
        std::vector<std::string> texts;
        for (int child : form->TVW_Scenarios.children(node(path))) texts.push_back(form->TVW_Scenarios.node(child).text);
        return texts;
    }

    // Null until open is called, so the helpers that read it are usable only after that.
    std::unique_ptr<ScenarioMgrForm> form;
};

TEST_F(ScenarioWindow, OnlyTheBaseScenarioOffersNeitherDeleteNorMovesNorTreeButtons) {
    TestScript script;
    open();
    EXPECT_EQ(form->caption(), "Scenario Manager");
    EXPECT_EQ(form->LBL_CurrentScenario.caption(), kBase);
    ASSERT_EQ(form->TVW_Scenarios.nodeCount(), 1);
    // Nodes count from 1, and the base is selected without a click.
    EXPECT_EQ(form->TVW_Scenarios.selectedItem(), 1);
    for (ScenarioTool t : {ScenarioTool::Delete, ScenarioTool::CloneWithoutChildren, ScenarioTool::CloneWithChildren,
                           ScenarioTool::Promote, ScenarioTool::SaveScenariotoFileWithoutChildren,
                           ScenarioTool::SaveScenariotoFileWithChildren})
        EXPECT_FALSE(toolEnabled(t)) << static_cast<int>(t);
    EXPECT_TRUE(toolEnabled(ScenarioTool::Rename));
    EXPECT_TRUE(toolEnabled(ScenarioTool::CreateChild));
    // The buttons are gathered as Control pointers so that one loop can check them together, array
    // elements included.
    for (Control* c : std::initializer_list<Control*>{&form->BTN_MoveScenario[0], &form->BTN_MoveScenario[1],
                                                      &form->BTN_ExpandTree, &form->BTN_ExpandNode, &form->BTN_CollapseTree})
        EXPECT_FALSE(c->enabled()) << c->name();

    // The Delete tool is disabled here, so the command is called directly to reach its own
    // refusal. The answer is queued first because the message appears inside the call.
    script.expectMessage("Can't delete the Base Scenario").answer(platform::vbOK);
    form->DeleteSelectedScenario();
    // Answered messages stay recorded, which lets their text, title and style be checked
    // afterwards.
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, "Can't delete the Base Scenario");
    EXPECT_EQ(script.messages()[0].title, "Scenario Manager");
    EXPECT_EQ(script.messages()[0].style, platform::vbExclamation);
    EXPECT_EQ(manager().NumScenarios(), 1);
}

TEST_F(ScenarioWindow, ToolsFollowTheSelectedScenariosAncestors) {
    // The parent goes in before its child, since the second call names A by its path.
    addChild(kBase, "A");
    addChild(kBase + "/A", "A1");
    TestScript script;
    open();
    select(kBase + "/A");
    // A sits directly under the base, so there is no higher level to move it to. A1 below has A
    // between itself and the base and can be promoted.
    EXPECT_FALSE(toolEnabled(ScenarioTool::Promote));
    for (ScenarioTool t : {ScenarioTool::Delete, ScenarioTool::CloneWithoutChildren, ScenarioTool::CloneWithChildren,
                           ScenarioTool::SaveScenariotoFileWithoutChildren, ScenarioTool::SaveScenariotoFileWithChildren})
        EXPECT_TRUE(toolEnabled(t)) << static_cast<int>(t);
    EXPECT_TRUE(form->BTN_ExpandNode.enabled());
    select(kBase + "/A/A1");
    EXPECT_TRUE(toolEnabled(ScenarioTool::Promote));
    // A1 is a leaf, so there is no branch to expand, while the whole tree still has one.
    EXPECT_FALSE(form->BTN_ExpandNode.enabled());
    EXPECT_TRUE(form->BTN_ExpandTree.enabled());
}

TEST_F(ScenarioWindow, CreateChildAddsATrimmedNamedChildThatCopiesItsParentWithoutLoadingIt) {
    // Gives the parent something recognisable, so that the child's notes prove the copy.
    manager().Scenario(1)->Notes = "base notes";
    TestScript script;
    open();
    script.onModal<NameForm>([](NameForm& names) {
        EXPECT_EQ(names.caption(), "New Child Scenario");
        EXPECT_EQ(names.LBL_Header.caption(), "New Child Scenario Name");
        // The slash separates the parts of a scenario path, so a name containing one would read as
        // two levels.
        EXPECT_EQ(names.CharsNotAllowed, "/");
        names.TXT_Name.user().type("  Case A  ");
        names.BTN_OK.user().click();
    });
    form->BTN_NewScenario.user().click();
    const int16_t child = manager().GetScenarioIndex(kBase + "/Case A");
    // Index 0 means that no scenario has this path. The assertion stops the test before 0 is used
    // as an index.
    ASSERT_NE(child, 0);
    EXPECT_EQ(manager().Scenario(child)->Notes, "base notes");
    EXPECT_EQ(form->SelectedPath(), kBase + "/Case A");
    EXPECT_EQ(form->TVW_Scenarios.fullPath(form->TVW_Scenarios.selectedItem()), kBase + "/Case A");
    // The new child is selected in the tree, yet the loaded scenario is still the base.
    EXPECT_EQ(manager().CurrentPathName(), kBase);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);

    // A cancelled name dialog adds nothing.
    script.onModal<NameForm>([](NameForm& names) { names.BTN_Cancel.user().click(); });
    form->BTN_NewScenario.user().click();
    // Still two: the base and Case A from the first dialog.
    EXPECT_EQ(manager().NumScenarios(), 2);
}

TEST_F(ScenarioWindow, ClonesTakeTheFirstFreeNumberedNames) {
    addChild(kBase, "Case A");
    TestScript script;
    open();
    select(kBase + "/Case A");
    // The original counts as the first, so numbering starts at (2).
    pick(script, ScenarioTool::CloneWithoutChildren);
    EXPECT_EQ(form->SelectedPath(), kBase + "/Case A(2)");
    // The clone became the selection, so the original is chosen again. Its second clone finds (2)
    // taken and gets (3).
    select(kBase + "/Case A");
    pick(script, ScenarioTool::CloneWithoutChildren);
    EXPECT_EQ(childTexts(kBase), (std::vector<std::string>{"Case A", "Case A(2)", "Case A(3)"}));
    EXPECT_EQ(form->SelectedPath(), kBase + "/Case A(3)");
}

TEST_F(ScenarioWindow, OtherActionsHidesCreateChildAndTheTreeMenuShowsIt) {
    TestScript script;
    open();
    // Both routes open the same popup, and the form sets the tool's visibility before showing it.
    // Cancelling leaves that state readable.
    script.expectPopup("Scenario").cancel();
    form->BTN_Other.user().click();
    EXPECT_FALSE(form->ABR_Local.tool(static_cast<int>(ScenarioTool::CreateChild)).visible);
    script.expectPopup("Scenario").cancel();
    form->TVW_Scenarios.user().mouseUp(vbRightButton, 100, 100);
    EXPECT_TRUE(form->ABR_Local.tool(static_cast<int>(ScenarioTool::CreateChild)).visible);
}

TEST_F(ScenarioWindow, ASiblingsNameIsRefusedAndTheSameNameUnderAnotherParentAccepted) {
    addChild(kBase, "A");
    addChild(kBase, "B");
    addChild(kBase + "/A", "A1");
    TestScript script;
    open();
    select(kBase + "/B");
    // The name dialog is answered first and the refusal comes after it, so they are queued in that
    // order.
    pick(script, ScenarioTool::Rename, [&] {
        typeName(script, "A");
        script.expectMessage("The scenario name: A is already in use.").answer(platform::vbOK);
    });
    EXPECT_NE(manager().GetScenarioIndex(kBase + "/B"), 0);
    EXPECT_EQ(script.messages().back().text, "The scenario name: A is already in use.\r\nPlease choose another name");

    // In place: the same refusal keeps the old label; under another parent the name is free.
    script.expectMessage("already in use").answer(platform::vbOK);
    // editLabel returns false when the form rejects the new text, and the node keeps its old
    // label.
    EXPECT_FALSE(form->TVW_Scenarios.user().editLabel(node(kBase + "/B"), "A"));
    EXPECT_EQ(form->TVW_Scenarios.node(node(kBase + "/B")).text, "B");
    // Names must be unique among siblings, not across the tree: B exists under the base, but A has
    // no child of that name. The spaces around it are trimmed before it is stored.
    EXPECT_TRUE(form->TVW_Scenarios.user().editLabel(node(kBase + "/A/A1"), " B "));
    EXPECT_NE(manager().GetScenarioIndex(kBase + "/A/B"), 0);
    EXPECT_EQ(form->SelectedPath(), kBase);  // the current scenario, not the renamed one

    script.expectMessage("cannot contain").answer(platform::vbOK);
    EXPECT_FALSE(form->TVW_Scenarios.user().editLabel(node(kBase + "/B"), "B/C"));
    script.expectMessage("only numeric").answer(platform::vbOK);
    // Node 1 is the base scenario, whose name may not consist of digits alone.
    EXPECT_FALSE(form->TVW_Scenarios.user().editLabel(1, "42"));
    EXPECT_EQ(manager().Scenario(1)->Name, kBase);
}

TEST_F(ScenarioWindow, DeletingAnAncestorOfTheCurrentScenarioDeletesItsResultsFilesAndLoadsTheBase) {
    testsupport::TempFolder folder;
    // The scenarios hold bare file names, which are resolved against the folder of the model file.
    // Pointing the model into the temporary folder makes the deletion act there.
    OpenModel().Document().ModelFilePath = (folder / "model.svx").string();
    const int16_t a = addChild(kBase, "A");
    const int16_t a1 = addChild(kBase + "/A", "A1");
    addChild(kBase, "B");
    folder.write("a.out", "x");
    folder.write("a1.out", "x");
    manager().Scenario(a)->TransientOutputFileName("a.out");
    manager().Scenario(a1)->TransientOutputFileName("a1.out");
    std::string path = kBase + "/A/A1";
    // Makes the grandchild current, so that deleting A also removes the loaded scenario, though A
    // itself is not the loaded one.
    manager().LoadNewScenario(OpenModel(), nullptr, path, false);
    ASSERT_EQ(manager().CurrentPathName(), kBase + "/A/A1");

    TestScript script;
    open();
    EXPECT_EQ(form->LBL_CurrentScenario.caption(), kBase + "/A/A1");
    select(kBase + "/A");
    pick(script, ScenarioTool::Delete, [&] { script.expectMessage("Do you want to delete A?").answer(platform::vbNo); });
    // Answering No leaves the base, A, A1 and B.
    EXPECT_EQ(manager().NumScenarios(), 4);

    pick(script, ScenarioTool::Delete, [&] { script.expectMessage("Do you want to delete A?").answer(platform::vbYes); });
    EXPECT_EQ(script.messages().back().text,
              "This will delete the selected scenario and all its children. Do you want to delete A?");
    // The second button, No, is the default, so pressing Enter does not delete.
    EXPECT_EQ(script.messages().back().style, platform::vbYesNo + platform::vbDefaultButton2 + platform::vbQuestion);
    // A takes A1 with it: four scenarios less two leaves the base and B.
    EXPECT_EQ(manager().NumScenarios(), 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "a.out"));
    EXPECT_FALSE(std::filesystem::exists(folder / "a1.out"));
    EXPECT_EQ(manager().CurrentPathName(), kBase);
    EXPECT_EQ(form->LBL_CurrentScenario.caption(), kBase);
    EXPECT_EQ(form->SelectedPath(), kBase);
    // The temporary folder ends with this test, so the open model must not go on naming a file
    // inside it.
    OpenModel().Document().ModelFilePath.clear();
}

TEST_F(ScenarioWindow, CloseAfterADeletionLoadsTheSelectedScenarioAndOtherwiseLoadsNothing) {
    addChild(kBase, "A");
    addChild(kBase, "B");
    {
        // First round, without a deletion: B is selected but closing leaves the base loaded. The
        // inner scope ends this script before the second round starts its own.
        TestScript script;
        open();
        select(kBase + "/B");
        form->BTN_Close.user().click();
        EXPECT_FALSE(form->isLoaded());
        EXPECT_EQ(manager().CurrentPathName(), kBase);
    }
    TestScript script;
    // The first window was closed, so a new one is built for the round with a deletion.
    open();
    select(kBase + "/A");
    pick(script, ScenarioTool::Delete, [&] { script.expectMessage("Do you want to delete A?").answer(platform::vbYes); });
    select(kBase + "/B");
    form->BTN_Close.user().click();
    // The deletion makes the difference: the same selection and the same button now load B.
    EXPECT_EQ(manager().CurrentPathName(), kBase + "/B");
}

TEST_F(ScenarioWindow, MovingSwapsSiblingsAndKeepsEveryParent) {
    addChild(kBase, "A");
    addChild(kBase, "B");
    addChild(kBase, "C");
    addChild(kBase + "/A", "A1");
    TestScript script;
    open();
    select(kBase + "/A");
    // Button 0 moves up and button 1 moves down. A is first among its siblings, so it can only go
    // down.
    EXPECT_FALSE(form->BTN_MoveScenario[0].enabled());
    EXPECT_TRUE(form->BTN_MoveScenario[1].enabled());
    form->BTN_MoveScenario[1].user().click();
    EXPECT_EQ(childTexts(kBase), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(form->SelectedPath(), kBase + "/A");
    // The child travels with its parent when the parent changes place.
    EXPECT_EQ(childTexts(kBase + "/A"), std::vector<std::string>{"A1"});
    select(kBase + "/C");
    EXPECT_FALSE(form->BTN_MoveScenario[1].enabled());
    form->BTN_MoveScenario[0].user().click();
    // C was last in B, A, C and moves up past A.
    EXPECT_EQ(childTexts(kBase), (std::vector<std::string>{"B", "C", "A"}));
    // Starts at 2 because scenario 1 is the base and has no parent to check. Moving changes order
    // alone, so each Parent path must be what it was when the scenario was added.
    for (int16_t i = 2; i <= manager().NumScenarios(); ++i) {
        const CScenario* s = manager().Scenario(i);
        EXPECT_EQ(s->Parent, s->Name == "A1" ? kBase + "/A" : kBase) << s->Name;
    }
}

TEST_F(ScenarioWindow, SaveToFileRefusesANumericNameAfterTheDialogAndWritesAModelFileOtherwise) {
    testsupport::TempFolder folder;
    addChild(kBase, "123");
    addChild(kBase, "Case B");
    TestScript script;
    open();
    select(kBase + "/123");
    const std::string numericFile = (folder / "numeric.svx").string();
    pick(script, ScenarioTool::SaveScenariotoFileWithoutChildren, [&] {
        // The file is asked for before the name is checked, so the dialog answer is queued ahead
        // of the refusal.
        script.expectFileDialog("Save Scenarios As").choose(numericFile);
        script.expectMessage("The name of the new base scenario cannot be only numeric.").answer(platform::vbOK);
    });
    EXPECT_FALSE(std::filesystem::exists(numericFile));
    // The common dialog keeps its settings after the command, so they can be read here.
    EXPECT_EQ(form->CMDialog.Flags, 2070);
    EXPECT_EQ(form->CMDialog.Filter, "Corvane Stravo (*.svx)|*.svx");
    EXPECT_EQ(form->CMDialog.HelpContext, 543);

    select(kBase + "/Case B");
    const std::string written = (folder / "b.svx").string();
    pick(script, ScenarioTool::SaveScenariotoFileWithChildren,
         [&] { script.expectFileDialog("Save Scenarios As").choose(written); });
    ASSERT_TRUE(std::filesystem::exists(written));
    std::ifstream file(written);
    std::string first;
    std::getline(file, first);
    // getline drops the line feed but can leave the carriage return of a CR LF ending, which would
    // spoil the comparison.
    if (!first.empty() && first.back() == '\r') first.pop_back();
    EXPECT_EQ(first, DIALOG::ModelFileTitleLine());

    // Cancel ends the command silently.
    pick(script, ScenarioTool::SaveScenariotoFileWithChildren, [&] { script.expectFileDialog("Save Scenarios As").cancel(); });
    // Nothing queued is left over, so each expected popup, dialog and message did appear.
    EXPECT_TRUE(script.done());
}

TEST_F(ScenarioWindow, NotesKeepLineBreaksAsCharacter21AndShowThemAsCrLf) {
    addChild(kBase, "A");
    TestScript script;
    open();
    select(kBase + "/A");
    // Pasted text may carry bare line feeds as well as CR LF.
    form->TXT_Notes.user().focus();
    // setText stands in for a paste. Clicking another node on the next line is what takes the user
    // out of the box and gets the text stored.
    form->TXT_Notes.setText("first\r\nsecond\nthird");
    select(kBase);
    // Hex 15 is character 21, and both kinds of line break become that one character. A hex escape
    // takes in all hex digits that follow it, so a word beginning with a to f could not stand
    // directly after it in this literal.
    EXPECT_EQ(scenario(kBase + "/A").Notes, "first\x15second\x15third");
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    select(kBase + "/A");
    EXPECT_EQ(form->TXT_Notes.text(), "first\r\nsecond\r\nthird");
    form->BTN_ClearNotes.user().click();
    // The button stores the empty notes at once, with no change of selection.
    EXPECT_EQ(scenario(kBase + "/A").Notes, "");
}

TEST_F(ScenarioWindow, CtrlCCopiesThePathAndCtrlShiftCTheModelNameWithIt) {
    TestScript script;
    open();
    form->TVW_Scenarios.user().focus();
    // Ctrl+Shift+C goes first, so the plain Ctrl+C afterwards also shows that the longer text is
    // replaced.
    form->TVW_Scenarios.user().key(vbKeyC, vbCtrlMask | vbShiftMask);
    EXPECT_EQ(platform::system::clipboard().GetText(), "Untitled :: Base Scenario");
    form->TVW_Scenarios.user().key(vbKeyC, vbCtrlMask);
    EXPECT_EQ(platform::system::clipboard().GetText(), kBase);
}

TEST_F(ScenarioWindow, StartUpUseLoadsTheSelectedScenarioOnTheCloseBox) {
    const int16_t a = addChild(kBase, "A");
    addChild(kBase, "B");
    // Set before open, because the form takes its starting selection from it when shown.
    manager().InitialScenarioNum = a;
    TestScript script;
    open(1);
    EXPECT_FALSE(form->BTN_Close.enabled());
    EXPECT_EQ(form->SelectedPath(), kBase + "/A");
    EXPECT_EQ(form->LBL_CurrentScenario.caption(), kBase + "/A");
    select(kBase + "/B");
    // With start-up use the Close button is disabled and the close box is the way out. It loads
    // the selected scenario even though nothing was deleted, unlike the ordinary use.
    form->user().close();
    EXPECT_FALSE(form->isLoaded());
    EXPECT_EQ(manager().CurrentPathName(), kBase + "/B");
}

TEST_F(ScenarioWindow, PromoteMakesTheScenarioASiblingOfItsParentOnlyWhenConfirmed) {
    addChild(kBase, "A");
    addChild(kBase + "/A", "A1");
    addChild(kBase + "/A/A1", "A1x");
    TestScript script;
    open();
    select(kBase + "/A/A1");
    pick(script, ScenarioTool::Promote, [&] { script.expectMessage("Do you want to move the child up?").answer(platform::vbNo); });
    // After No the scenario can still be found under its old path.
    EXPECT_NE(manager().GetScenarioIndex(kBase + "/A/A1"), 0);
    pick(script, ScenarioTool::Promote, [&] { script.expectMessage("Do you want to move the child up?").answer(platform::vbYes); });
    // The path loses its middle part: Base/A/A1 becomes Base/A1. A1x moves along beneath it, and A
    // is left without children.
    EXPECT_EQ(form->SelectedPath(), kBase + "/A1");
    EXPECT_EQ(childTexts(kBase), (std::vector<std::string>{"A", "A1"}));
    EXPECT_EQ(childTexts(kBase + "/A1"), std::vector<std::string>{"A1x"});
    EXPECT_TRUE(childTexts(kBase + "/A").empty());
}

TEST_F(ScenarioWindow, ANewChildGetsItsOwnCopyOfItsParentsCostKnowledgeFile) {
    testsupport::TempFolder folder;
    OpenModel().Document().ModelFilePath = (folder / "Plant.svx").string();
    const int16_t a = addChild(kBase, "A");
    const int16_t b = addChild(kBase, "B");
    // Only A's file is written. B names a file that does not exist, which gives the second case.
    folder.write("a.kbc", "knowledge");
    manager().Scenario(a)->KBaseOutputFileName("a.kbc");
    manager().Scenario(b)->KBaseOutputFileName("gone.kbc");
    TestScript script;
    open();
    for (const char* parent : {"A", "B"}) {
        select(kBase + "/" + parent);
        // The name is queued for each parent before the button opens the dialog.
        typeName(script, "Child");
        form->BTN_NewScenario.user().click();
    }
    const CScenario& fromA = scenario(kBase + "/A/Child");
    ASSERT_FALSE(fromA.KBaseOutputFileName().empty());
    // The content is equal but the file name differs, so later changes to one scenario's file do
    // not reach the other's.
    EXPECT_NE(fromA.KBaseOutputFileName(), "a.kbc");
    EXPECT_EQ(testsupport::readWholeFile(fromA.KBaseOutputFileNameFullPath()), "knowledge");
    // With no file to copy, the child gets the text None instead of the parent's dangling name.
    EXPECT_EQ(scenario(kBase + "/B/Child").KBaseOutputFileName(), "None");
    OpenModel().Document().ModelFilePath.clear();
}

TEST_F(ScenarioWindow, RenamingTheCurrentScenarioKeepsItCurrentThroughALaterDeletion) {
    addChild(kBase, "A");
    addChild(kBase + "/A", "A1");
    addChild(kBase, "B");
    std::string path = kBase + "/A/A1";
    // The current scenario lies below the one to be renamed, so its path changes although its own
    // name does not.
    manager().LoadNewScenario(OpenModel(), nullptr, path, false);
    TestScript script;
    open();
    select(kBase + "/A");
    pick(script, ScenarioTool::Rename, [&] { typeName(script, "Renamed"); });
    EXPECT_EQ(form->LBL_CurrentScenario.caption(), kBase + "/Renamed/A1");
    select(kBase + "/B");
    pick(script, ScenarioTool::Delete, [&] { script.expectMessage("delete B?").answer(platform::vbYes); });
    // Deleting B has nothing to do with the current scenario, but it is still found afterwards
    // only if its stored path followed the rename.
    EXPECT_EQ(manager().CurrentPathName(), kBase + "/Renamed/A1");
    EXPECT_EQ(form->LBL_CurrentScenario.caption(), kBase + "/Renamed/A1");
}

// A manager opened on a model other than the open one: each edit of its scenarios marks that model's document
// changed, the open document stays saved, and the path copied with the model's name carries that model's name.
TEST_F(ScenarioWindow, EditsOfAnotherModelsScenariosMarkThatModelsDocument) {
    struct Case {
        const char* edit;
        std::function<void(ScenarioMgrForm&, TestScript&)> play;
    };
    // The same sequence as the fixture's pick, but on the window passed in, since this test does
    // not use the fixture's form.
    const auto pickTool = [](ScenarioMgrForm& f, TestScript& script, ScenarioTool tool, const std::function<void()>& then) {
        script.expectPopup("Scenario").pick(static_cast<int>(tool));
        if (then) then();
        f.BTN_Other.user().click();
    };
    const auto choose = [](ScenarioMgrForm& f, const std::string& path) {
        f.TVW_Scenarios.user().click(f.TVW_Scenarios.find(path));
    };
    // Each entry performs one edit and queues its own answers. The lambdas capture the helpers by
    // reference, which holds because the table is used within this test alone.
    const Case cases[] = {
        {"new child",
         [&](ScenarioMgrForm& f, TestScript& script) {
             typeName(script, "New");
             f.BTN_NewScenario.user().click();
         }},
        {"rename",
         [&](ScenarioMgrForm& f, TestScript& script) {
             choose(f, kBase + "/A");
             pickTool(f, script, ScenarioTool::Rename, [&] { typeName(script, "Renamed"); });
         }},
        {"rename in place",
         [&](ScenarioMgrForm& f, TestScript&) { f.TVW_Scenarios.user().editLabel(f.TVW_Scenarios.find(kBase + "/A"), "Edited"); }},
        {"delete",
         [&](ScenarioMgrForm& f, TestScript& script) {
             choose(f, kBase + "/B");
             pickTool(f, script, ScenarioTool::Delete, [&] { script.expectMessage("delete B?").answer(platform::vbYes); });
         }},
        {"clone",
         [&](ScenarioMgrForm& f, TestScript& script) {
             choose(f, kBase + "/A");
             pickTool(f, script, ScenarioTool::CloneWithoutChildren, {});
         }},
        {"promote",
         [&](ScenarioMgrForm& f, TestScript& script) {
             choose(f, kBase + "/A/A1");
             pickTool(f, script, ScenarioTool::Promote,
                      [&] { script.expectMessage("Do you want to move the child up?").answer(platform::vbYes); });
         }},
        {"move",
         [&](ScenarioMgrForm& f, TestScript&) {
             // A stands before B, so it has room to move down.
             choose(f, kBase + "/A");
             f.BTN_MoveScenario[1].user().click();
         }},
        {"notes",
         [&](ScenarioMgrForm& f, TestScript&) {
             choose(f, kBase + "/A");
             f.TXT_Notes.user().focus();
             f.TXT_Notes.setText("changed");
             // Selecting another node stores the notes, so the edit counts from here.
             choose(f, kBase);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        // A fresh model for each case keeps one edit from setting the flag for the next. It is
        // declared before the window and therefore outlives it.
        ModelPieces other;
        StartAsModelInUse(other);
        other.Document.ModelName = "Other";
        other.Document.ModelSavedFlag(-1);
        CScenarioManager& scenarios = *other.Files.ScenarioManager;
        // A precedes A1, whose parent path refers to it.
        for (const auto& [parent, name] : {std::pair{kBase, "A"}, std::pair{kBase, "B"}, std::pair{kBase + "/A", "A1"}})
            scenarios.AddScenario(name, parent + "/" + name, parent, "", false, false);
        // Reset on each round, so a wrongly marked open document shows up under the case that
        // caused it.
        OpenModel().Document().ModelSavedFlag(-1);
        TestScript script;
        ScenarioMgrForm window(Model{other}, nullptr);
        window.Show();
        c.play(window, script);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(other.Document.ModelSavedFlag(), 0);
        EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
        // The open model still has just its base, so the edit went to the other manager.
        EXPECT_EQ(manager().NumScenarios(), 1);

        window.TVW_Scenarios.user().focus();
        window.TVW_Scenarios.user().key(vbKeyC, vbCtrlMask | vbShiftMask);
        // rfind from position 0 can match only at the start, so a result of 0 means the text
        // begins with the other model's name.
        EXPECT_EQ(platform::system::clipboard().GetText().rfind("Other :: ", 0), 0u) << platform::system::clipboard().GetText();
        window.Unload();
    }
}

TEST_F(ScenarioWindow, F1OpensTheHelpTopicAndCtrlKTheCalculator) {
    // Stands in for the calculator and counts the requests to show it.
    class Calculator : public DialogLinks::Shell {
    public:
        int shown = 0;
        void ShowWindowsCalculator() override { ++shown; }
    } shell;
    Link<DialogLinks::Shell>::Scoped shellGuard{&shell};
    // Drops requests left by earlier tests, so the count of one below belongs to this F1.
    platform::system::clearHelpRequests();
    TestScript script;
    open();
    form->user().key(vbKeyF1);
    form->user().key(vbKeyK, vbCtrlMask);
    ASSERT_EQ(platform::system::helpRequests().size(), 1u);
    EXPECT_EQ(platform::system::helpRequests()[0].data, 543);
    EXPECT_EQ(shell.shown, 1);
}

}  // namespace
