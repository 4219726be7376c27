#include <gtest/gtest.h>

#include <deque>
#include <algorithm>
#include <filesystem>

#include "files/ModelFile.h"
#include "files/FilesState.h"
#include "files/ScenarioTestFixture.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "foundation/Version.h"
#include "testsupport/ModelOfItsOwn.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"
#include "files/CScenario.h"
#include "files/Model.h"

namespace {

// Plays the user's part in the file dialog and records what the commands tell the shell, so a test
// can check calls that leave no trace in the document.
class FakeShell : public DIALOG::ModelFileShell {
public:
    // The model a reset makes anew: the one the commands are handed.
    explicit FakeShell(Model model) : model_(model) {}
    // Taken from the front, one for each dialog; an empty queue cancels too, so a test that queues
    // nothing tests Cancel.
    std::deque<std::string> chosen;  // paths the file dialog returns, "" for Cancel
    // Handed out with each dialog, but the commands look at it only when the path is empty.
    std::string dialogError;
    std::vector<std::string> dialogs, recent;
    std::string caption;
    int resets = 0, newProjects = 0;
    // True makes RefreshAfterLoad drop a model that was read without failure.
    bool tooLarge = false;
    void SetStatusText(const std::string&) override {}
    void ClearAllModelObjects(const Model&) override {}
    int16_t AskStartupScenario(const std::string&, bool&) override { return 1; }
    void WriteGeneralPreferences() override {}
    std::string ChooseFile(bool forSaving, const std::string& fileName, std::string& errorText) override {
        // The proposed name is kept with the kind of dialog, as in "save:*.svx" for an untitled
        // model.
        dialogs.push_back(std::string(forSaving ? "save:" : "open:") + fileName);
        errorText = dialogError;
        if (chosen.empty()) return {};
        std::string path = chosen.front();
        chosen.pop_front();
        return path;
    }
    // With a shell registered the commands leave the making of the managers to it. Without new
    // ones here, the scenarios of the model before would still be there when the next file is
    // read. It works on the model given at construction, not the one handed, so opens in these
    // tests must go to the fixture's model.
    void ResetModel(const Model&) override {
        ++resets;
        model_.Files().ScenarioManager = std::make_unique<CScenarioManager>(model_);
        model_.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
    }
    // Counting is enough: the commands themselves set the name "Untitled", clear the path and set
    // the caption around this call.
    void SetupNewProject(const Model&, ScenarioSolverServices*) override { ++newProjects; }
    void AddToRecentFiles(const std::string& path) override { recent.push_back(path); }
    void SetWindowCaption(const std::string& text) override { caption = text; }
    bool RefusedByWorkspace(const Model&) override { return tooLarge; }

private:
    Model model_;
};

class FileCommandsTest : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Version::SetVersionInfo();
        OpenModel().Document().ModelFilePath.clear();
        OpenModel().Document().ModelName = "Untitled";
        // Starts as changed: an open asks to save first unless the test sets -1 or has saved the
        // model.
        OpenModel().Document().ModelSavedFlag(0);
        // No backups unless a test asks for them, so the folder holds just what that test expects.
        FilesProgramState().NumberOfBackups = 0;
    }
    void TearDown() override {
        OpenModel().Document().ModelFilePath.clear();
        ScenarioTest::TearDown();
    }
    testsupport::TempFolder folder;
    FakeShell shell{model};
    // Declared after the shell it points to, so it is destroyed before it.
    Link<DIALOG::ModelFileShell>::Scoped guard{&shell};
};

TEST_F(FileCommandsTest, SavingAnUntitledModelAsksForAName) {
    // The name is trimmed and compared in capitals, so this still counts as untitled and the save
    // turns into a Save As.
    OpenModel().Document().ModelName = "  untitled ";
    const std::string target = (folder / "Plant.svx").string();
    shell.chosen = {target};
    int16_t flag = 0;
    DIALOG::SaveModel(model, flag);
    EXPECT_EQ(flag, 0);
    ASSERT_EQ(shell.dialogs.size(), 1u);
    EXPECT_EQ(shell.dialogs[0], "save:*.svx");
    EXPECT_EQ(OpenModel().Document().ModelName, "Plant.svx");
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    // No asterisk: the caption is set after the write has put the saved flag to -1.
    EXPECT_EQ(shell.caption, "Plant.svx - Corvane Stravo");
    EXPECT_EQ(shell.recent, std::vector<std::string>{target});
    EXPECT_FALSE(testsupport::readWholeFile(target).empty());
}

// The commands save the model they are handed, ask about its changes by its name and rename its document; the
// open model's document is left as it was.
TEST_F(FileCommandsTest, TheCommandsSaveAndNameTheModelHanded) {
    testsupport::ModelOfItsOwn beside;
    ModelDocument& held = beside.pieces.Document;
    held.ModelName = "Held.svx";
    held.ModelSavedFlag(0);
    answers->answerMessage(platform::vbCancel);
    int16_t cancel = 0;
    DIALOG::PromptSaveChanges(beside.model, cancel);
    EXPECT_EQ(cancel, -1);
    ASSERT_EQ(answers->messages.size(), 1u);
    EXPECT_NE(answers->lastMessage().find("'Held.svx'"), std::string::npos) << answers->lastMessage();

    const std::string target = (folder / "Held.svx").string();
    shell.chosen = {target};
    int16_t flag = 0;
    DIALOG::ShowSaveAsDialog(beside.model, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(held.ModelFilePath, target);
    EXPECT_EQ(held.ModelSavedFlag(), -1);
    EXPECT_EQ(shell.caption, "Held.svx - Corvane Stravo");
    EXPECT_FALSE(testsupport::readWholeFile(target).empty());
    EXPECT_EQ(OpenModel().Document().ModelName, "Untitled");
    EXPECT_EQ(OpenModel().Document().ModelFilePath, "");
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
}

TEST_F(FileCommandsTest, SaveAsMakesNoBackupButSaveDoes) {
    // The target exists beforehand, so a backup would have something to copy; otherwise its
    // absence would prove nothing.
    const auto target = folder.write("Plant.svx", "OLD\r\n");
    FilesProgramState().NumberOfBackups = 3;
    shell.chosen = {target.string()};
    int16_t flag = 0;
    DIALOG::ShowSaveAsDialog(model, flag);
    EXPECT_FALSE(std::filesystem::exists(folder / "Plant.001"));
    // Save As turns the number to -3 for its own write and back to 3 after it, so the plain save
    // that follows makes a backup again.
    EXPECT_EQ(FilesProgramState().NumberOfBackups, 3);
    DIALOG::SaveModel(model, flag);
    EXPECT_TRUE(std::filesystem::exists(folder / "Plant.001"));
}

// The file system takes names of 255 bytes: a model so named saves, again over itself and with its backups, and
// nothing of the saves is left beside it.
TEST_F(FileCommandsTest, AModelNamedAsLongAsTheFileSystemTakesSavesAndSavesAgain) {
    // 251 letters and the 4 of ".svx" make 255, so a temporary copy cannot be named by adding
    // anything to the full name.
    const std::string name = std::string(251, 'p') + ".svx";
    const std::string target = (folder / name).string();
    FilesProgramState().NumberOfBackups = 1;
    shell.chosen = {target};
    // Starts at -1 so that the 0 checked below must come from the command.
    int16_t flag = -1;
    DIALOG::ShowSaveAsDialog(model, flag);
    EXPECT_EQ(flag, 0) << answers->lastMessage();
    const std::string first = testsupport::readWholeFile(target);
    EXPECT_NE(first.find("[SCENARIO MANAGER]"), std::string::npos);
    flag = -1;
    DIALOG::SaveModel(model, flag);
    EXPECT_EQ(flag, 0) << answers->lastMessage();
    EXPECT_EQ(testsupport::readWholeFile(target), first);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) names.push_back(entry.path().filename());
    // A folder is listed in no fixed order; sorted, ".001" comes before ".svx". The backup's name
    // is also 251 + 4 = 255 bytes, and the exact list shows that no partial copy stayed.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{std::string(251, 'p') + ".001", name}));
}

TEST_F(FileCommandsTest, AFailedSaveAsChangesNothing) {
    OpenModel().Document().ModelFilePath = (folder / "Plant.svx").string();
    OpenModel().Document().ModelName = "Plant.svx";
    shell.caption = "Plant.svx - Corvane Stravo";
    // The write fails for want of the folder, after the document has already taken the new path
    // and name, so this checks that both are put back.
    shell.chosen = {(folder / "missing-folder" / "Other.svx").string()};
    int16_t flag = 0;
    DIALOG::ShowSaveAsDialog(model, flag);
    EXPECT_EQ(OpenModel().Document().ModelFilePath, (folder / "Plant.svx").string());
    EXPECT_EQ(OpenModel().Document().ModelName, "Plant.svx");
    EXPECT_EQ(shell.caption, "Plant.svx - Corvane Stravo");
    EXPECT_TRUE(shell.recent.empty());
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    // The one message is the writer's own; the command adds none.
    ASSERT_EQ(answers->messages.size(), 1u);
}

TEST_F(FileCommandsTest, CancelOrDialogErrorInSaveAs) {
    int16_t flag = 0;
    // An empty path without an error text is a plain Cancel and shows no message; the second call
    // has an error text and shows it.
    DIALOG::ShowSaveAsDialog(model, flag);
    EXPECT_EQ(flag, -1);
    EXPECT_TRUE(answers->messages.empty());
    shell.dialogError = "Invalid file name";
    flag = 0;
    DIALOG::ShowSaveAsDialog(model, flag);
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(answers->lastMessage(), "The following error occurred while saving to file:\n\n      Invalid file name");
}

TEST_F(FileCommandsTest, CancelInTheExitQuestionsSaveAsKeepsTheProgramOpen) {
    // Yes leads to SaveModel, which asks for a name because the model is untitled. The empty queue
    // cancels that dialog, and its flag of -1 comes back as the cancel of the exit question.
    answers->answerMessage(platform::vbYes);
    int16_t cancel = 0;
    DIALOG::PromptSaveChanges(model, cancel);
    EXPECT_EQ(cancel, -1);
    EXPECT_EQ(answers->messages.front().text, "Save changes to 'Untitled'?");
}

TEST_F(FileCommandsTest, OpenSaveOpenReproducesTheModel) {
    manager().Scenario(1)->AddStoredLine(2, "1,P1,10,11,100");
    manager().AddScenario("Hot", "Base Scenario/Hot", "Base Scenario", "notes", false, true);
    const std::string target = (folder / "Plant.svx").string();
    shell.chosen = {target};
    int16_t flag = 0;
    DIALOG::SaveModel(model, flag);
    const std::string first = testsupport::readWholeFile(target);

    shell.chosen = {target};
    // The save just made left the flag at -1, so no save question comes up. The null solver loads
    // the scenario without results.
    DIALOG::ShowOpenDialog(model, nullptr);
    ASSERT_EQ(manager().NumScenarios(), 2);
    EXPECT_TRUE(manager().Scenario(2)->IncludeInBatchFile);
    EXPECT_EQ(manager().Scenario(1)->ScenarioPipeData(1, false), "1,P1,10,11,100");
    DIALOG::SaveModel(model, flag);
    shell.chosen = {target};
    DIALOG::ShowOpenDialog(model, nullptr);
    DIALOG::SaveModel(model, flag);
    // Two saves with no read between them must give the same bytes.
    const std::string third = testsupport::readWholeFile(target);
    DIALOG::SaveModel(model, flag);
    EXPECT_EQ(testsupport::readWholeFile(target), third);
    EXPECT_NE(first.find("[PIPES -- SCENARIO #1 -- Base Scenario]"), std::string::npos);
}

// Opening a model to work on removes the partial copies a killed save of it left; a batch, which only reads its models,
// leaves them.
TEST_F(FileCommandsTest, OpeningAModelInTheWindowRemovesWhatAKilledSaveLeft) {
    const std::string target = (folder / "Plant.svx").string();
    shell.chosen = {target};
    int16_t flag = 0;
    DIALOG::SaveModel(model, flag);
    ASSERT_EQ(flag, 0);
    // The batch round goes first: the copies it leaves are written again and then removed in the
    // second round.
    for (const bool batch : {true, false}) {
        SCOPED_TRACE(batch);
        folder.write(".Plant.svx.stravo-partial.k1LL3d", "partial");
        folder.write(".Plant.001.stravo-partial.k1LL3d", "partial");
        FoundationState().BatchMode = batch;
        shell.chosen = {target};
        DIALOG::ShowOpenDialog(model, nullptr);
        FoundationState().BatchMode = false;
        EXPECT_EQ(OpenModel().Document().ModelName, "Plant.svx");
        EXPECT_EQ(std::filesystem::exists(folder / ".Plant.svx.stravo-partial.k1LL3d"), batch);
        EXPECT_EQ(std::filesystem::exists(folder / ".Plant.001.stravo-partial.k1LL3d"), batch);
    }
}

// A file of the sibling product opened by a user who takes the .svx name is the .svx file from then on: the title,
// the recent files and the next save name it, and the model counts as changed. Declined, it keeps its own name.
TEST_F(FileCommandsTest, ASiblingFileIsOpenedUnderTheNameTheUserChose) {
    const std::string fixture = std::string(STRAVO_TESTDATA_DIR) + "/modelfiles/brisel-3.1.bln";
    const std::string bln = (folder / "Pump.bln").string(), svx = (folder / "Pump.svx").string();
    std::filesystem::copy_file(fixture, bln);
    for (const bool rename : {true, false}) {
        SCOPED_TRACE(rename);
        // Needed in each round: taking the new name leaves the model changed, and the next open
        // would then ask to save and use up the answer meant for the rename question.
        OpenModel().Document().ModelSavedFlag(-1);
        shell.recent.clear();
        answers->answerMessage(rename ? platform::vbYes : platform::vbNo);
        shell.chosen = {bln};
        DIALOG::ShowOpenDialog(model, nullptr);
        EXPECT_TRUE(answers->lastMessage().find("rename the file with .SVX extension?") != std::string::npos);
        const std::string path = rename ? svx : bln;
        EXPECT_EQ(OpenModel().Document().ModelFilePath, path);
        EXPECT_EQ(OpenModel().Document().ModelName, rename ? "Pump.svx" : "Pump.bln");
        EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), rename ? 0 : -1);
        // Changed, the model is marked in the title.
        EXPECT_EQ(shell.caption, (rename ? "*" : "") + OpenModel().Document().ModelName + " - Corvane Stravo");
        EXPECT_EQ(shell.recent, std::vector<std::string>{path});
    }
    EXPECT_FALSE(std::filesystem::exists(svx));  // named, not written
}

TEST_F(FileCommandsTest, AFailedOpenLeavesAnEmptyUntitledModel) {
    // The scenario count is no number, so the read fails in the body of the file, when the
    // document before has already been replaced.
    const auto bad = folder.write("Bad.svx", "CORVANE STRAVO VERSION 4.0 INPUT FILE\r\n[SCENARIO MANAGER]\r\nNumber of Scenarios= x\r\n");
    shell.chosen = {bad.string()};
    OpenModel().Document().ModelSavedFlag(-1);
    DIALOG::ShowOpenDialog(model, nullptr);
    EXPECT_EQ(OpenModel().Document().ModelName, "Untitled");
    EXPECT_EQ(shell.caption, "Untitled - Corvane Stravo");
    EXPECT_TRUE(shell.recent.empty());
    EXPECT_EQ(shell.newProjects, 1);
    ASSERT_TRUE(model.Files().ScenarioManager);
    // The reset for the new project makes the manager a second time, so nothing half read remains.
    EXPECT_EQ(manager().NumScenarios(), 1);
}

TEST_F(FileCommandsTest, AModelTheWorkspaceRefusesLeavesAnEmptyUntitledModel) {
    manager().AddScenario("Hot", "Base Scenario/Hot", "Base Scenario", "notes", false, true);
    const std::string target = (folder / "Plant.svx").string();
    shell.chosen = {target};
    int16_t flag = 0;
    DIALOG::SaveModel(model, flag);
    ASSERT_EQ(flag, 0);

    // The file itself reads well; the refusal comes after the read and takes the same way out as a
    // failed one, so the two scenarios read give way to a new manager with one.
    shell.tooLarge = true;
    shell.chosen = {target};
    const int newProjectsBefore = shell.newProjects;
    DIALOG::ShowOpenDialog(model, nullptr);
    EXPECT_EQ(OpenModel().Document().ModelName, "Untitled");
    EXPECT_EQ(shell.caption, "Untitled - Corvane Stravo");
    EXPECT_EQ(shell.newProjects, newProjectsBefore + 1);
    EXPECT_EQ(shell.recent, std::vector<std::string>{target});  // from the save only
    ASSERT_TRUE(model.Files().ScenarioManager);
    EXPECT_EQ(manager().NumScenarios(), 1);
}

}  // namespace

namespace {

class FakeSuperfileOpener : public DIALOG::SuperfileOpener {
public:
    // 0 says that no model was loaded. Other values count as loaded, even the -1 that means
    // failure in the save and open flags.
    int16_t result = 0;
    std::vector<std::string> opened;
    int16_t OpenSuperfile(const Model&, ScenarioSolverServices*, const std::string& path) override {
        opened.push_back(path);
        return result;
    }
};

TEST_F(FileCommandsTest, ASuperfileGoesToItsOpenerAndOneThatGivesNoModelLeavesANewEmptyModel) {
    FakeSuperfileOpener opener;
    Link<DIALOG::SuperfileOpener>::Scoped openerGuard{&opener};
    // The name alone sends the file to the opener: ".ZPK" is looked for in the file name in
    // capitals, so the contents do not matter.
    const std::string path = folder.write("transfer.ZPK", "not read here\r\n").string();
    for (int16_t result : {int16_t{-1}, int16_t{0}}) {
        SCOPED_TRACE(result);
        opener.result = result;
        shell.chosen = {path};
        shell.newProjects = 0;
        OpenModel().Document().ModelSavedFlag(-1);
        DIALOG::ShowOpenDialog(model, nullptr);
        EXPECT_EQ(opener.opened.back(), path);
        EXPECT_EQ(shell.newProjects, result == 0 ? 1 : 0);
        if (result == 0) {
            EXPECT_EQ(OpenModel().Document().ModelName, "Untitled");
            // The open had already put the superfile's path in the document; left there, the next
            // save could be written over the superfile.
            EXPECT_TRUE(OpenModel().Document().ModelFilePath.empty());
        }
    }
}

}  // namespace
