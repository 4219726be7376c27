// The open document has one owner: opening another model and File New replace it whole, so nothing of the model
// before (its pipes, junctions, settings, results, workspace objects and records) is left to read anywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ProgramTestFolders.h"
#include "app/Startup.h"
#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "files/settings/ProgramStartupSteps.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/Prompt.h"
#include "ui/dialogs/pipe/PipeForm.h"
#include "ui/filedialogs/FileDialogs.h"
#include "ui/modeldata/ModelDataState.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/WORKMOD.h"
#include "workspace/WorkspaceState.h"
#include "foundation/FoundationState.h"
#include "model/junctions/JunctionsState.h"
#include "files/Model.h"
#include "testsupport/ShownRunSolver.h"

namespace StartUp {
namespace {

namespace fs = std::filesystem;

// Pipe numbers run from 1 to NumPipes, both included, and entry 0 is not looked at. With no pipes
// the loop does not run and the answer is false, as the test expects after File New.
bool anyPipeNamed(const Model& model, const std::string& name) {
    for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p)
        if (model.PipeList().Pipes[static_cast<size_t>(p)].Name() == name) return true;
    return false;
}

// Junctions are held by pointer and an entry can be null, so each one is tested before its name is
// read. Like the pipes, they count from 1.
bool anyJunctionNamed(const Model& model, const std::string& name) {
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j)
        if (model.JunctionList().Junctions[static_cast<size_t>(j)] && model.JunctionList().Junctions[static_cast<size_t>(j)]->Name() == name) return true;
    return false;
}

// One thing a model leaves behind: how the test leaves it in the open model, and whether it is still there.
struct Trace {
    // Names the trace in a failure message, since the loops over the table would otherwise not
    // tell which entry failed.
    const char* what;
    // Does nothing for a trace that needs no step of its own: A's pipe and junction come with the
    // file, and the unsaved change is set by the test itself.
    std::function<void(const Model&)> leave;
    // True while the trace can still be read. It must be false for a freshly opened or new
    // document, so each check looks for a value such a document does not have.
    std::function<bool(const Model&)> remains;
};

// The model in the example "gas_network.svx" (model A) has a pipe "Supply Line" and a junction "Gas Supply"; the
// example "steam_line.svx" (model B) has neither.
const std::vector<Trace>& traces() {
    // Built once and shared by the tests. The functions capture nothing: they take the model as an
    // argument or ask for the open one when called, so the same table serves before and after a
    // document is replaced. The setting 0.375 has an exact float value, which makes the comparison
    // with == reliable.
    static const std::vector<Trace> list = {
        {"A's pipe", [](const Model&) {}, [](const Model& model) { return anyPipeNamed(model, "Supply Line"); }},
        {"A's junction", [](const Model&) {}, [](const Model& model) { return anyJunctionNamed(model, "Gas Supply"); }},
        {"the analysis title", [](const Model& model) { model.Files().OutputControl.AnalysisTitle = "Left behind"; },
         [](const Model& model) { return model.Files().OutputControl.AnalysisTitle == "Left behind"; }},
        {"the output's existence", [](const Model& model) { model.Files().OutputControl.OutputExists = -1; }, [](const Model& model) { return model.Files().OutputControl.OutputExists != 0; }},
        {"a junction difference",
         [](const Model& model) {
             // The list is sized before entry 1 is written. The check reads the count first for
             // the same reason, so an emptied list is never indexed.
             model.Files().JctDeltas.resize(1);
             model.Files().JctDeltas.Entries[1].UpstreamJct = 2;
         },
         [](const Model& model) { return model.Files().JctDeltas.NumJctDeltas >= 1 && model.Files().JctDeltas.Entries[1].UpstreamJct == 2; }},
        {"a solution control setting", [](const Model& model) { model.Files().SolutionControl.MachSize = 0.375f; },
         [](const Model& model) { return model.Files().SolutionControl.MachSize == 0.375f; }},
        {"an annotation", [](const Model& model) { WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model).Text = "Left behind"; },
         [](const Model&) { return WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.NumAnnotations() != 0; }},
        {"a bookmark", [](const Model&) { WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(1, 1); },
         [](const Model&) { return WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.NumBookmarks() != 0; }},
        {"a group", [](const Model&) { WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Left behind"); },
         [](const Model&) { return WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.NumGroups() != 0; }},
        {"the selection",
         [](const Model&) {
             // The check compares the whole list with {0, 999}, so a selection the opening makes
             // for itself does not count as a leftover.
             WORKMOD::WorkspaceState().SelectedPipes = {0, 999};
             WORKMOD::WorkspaceState().NumSelectedPipes = 1;
         },
         [](const Model&) { return WORKMOD::WorkspaceState().SelectedPipes == std::vector<int16_t>{0, 999}; }},
        {"the undo record",
         [](const Model&) {
             // Only the text is checked afterwards: clearing the flag alone would still be
             // reported as a surviving undo record.
             WORKMOD::WorkspaceState().UndoFlag = 1;
             WORKMOD::WorkspaceState().UndoString = "NumberOfPipes=1";
         },
         [](const Model&) { return WORKMOD::WorkspaceState().UndoString == "NumberOfPipes=1"; }},
        {"the pasted numbers", [](const Model&) { WORKMOD::WorkspaceState().PastedPipeNumbers = {999}; },
         [](const Model&) { return WORKMOD::WorkspaceState().PastedPipeNumbers == std::vector<int16_t>{999}; }},
        {"the model data lists", [](const Model&) { ModelDataState().SortedPipeNumber = {0, 999}; },
         [](const Model&) { return ModelDataState().SortedPipeNumber == std::vector<int16_t>{0, 999}; }},
        {"the pipe dialog's previous pipe", [](const Model&) { PipeDialogState().PreviousPipeNumber = 1; },
         [](const Model&) { return PipeDialogState().PreviousPipeNumber != 0; }},
        {"the saved output's file", [](const Model&) { DIALOG::FileDialogsState().OutputFilePath = "/models/output.dat"; },
         [](const Model&) { return !DIALOG::FileDialogsState().OutputFilePath.empty(); }},
        {"an unsaved change", [](const Model&) {}, [](const Model&) { return OpenModel().Document().ModelSavedFlag() != -1; }},
    };
    return list;
}

// Gives each test its own copies of the two example models and puts the shared program state back
// afterwards. The open document is reached through a global function and outlives the fixture, so
// a test that left it changed would show up in the next one.
class ModelDocumentOwner : public ::testing::Test {
protected:
    // Taken once, before anything is opened, and used after every replacement. The tests depend on
    // it reaching the document open at that moment, not the one open when it was made.
    const Model model = OpenModel();
    void SetUp() override {
        for (const char* name : {"gas_network.svx", "steam_line.svx"})
            fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / name, folders_.path() / name);
    }
    void TearDown() override {
        // The window goes first, so none made by the test is still standing when its document is
        // replaced.
        SHELL::ReleaseMainWindow();
        ReplaceDocument(OpenModel().Document());
    }
    std::string path(const char* name) const { return (folders_.path() / name).string(); }
    // Runs the steps in table order on whichever document is open. It can be called again after a
    // replacement, as the test does for model B.
    void leaveTraces() const {
        for (const Trace& trace : traces()) trace.leave(model);
    }
    // Uses EXPECT, not ASSERT, so one run lists every trace that survived; the argument says which
    // step it survived.
    void expectNoTraces(const std::string& after) const {
        for (const Trace& trace : traces()) EXPECT_FALSE(trace.remains(model)) << trace.what << " survives " << after;
    }

    ProgramTestFolders folders_{"stravo-document"};
};

// Leaves the traces twice, in A before B is opened and in B before File New, because the two ways
// of replacing a document are separate paths and each must clear everything.
TEST_F(ModelDocumentOwner, OpenAThenBThenNewLeavesNothingOfTheModelsBefore) {
    IOFILES::RunBatchStartup(OpenModel());
    MDI_Form& main = SHELL::CreateMainWindow();

    ASSERT_TRUE(WORKMOD::OpenProjectFile(model, testsupport::ShownRunSolver().get(), path("gas_network.svx")));
    // Proves that the names the table looks for exist in A. With a misspelt name, their absence
    // after opening B would prove nothing.
    ASSERT_TRUE(anyPipeNamed(model, "Supply Line")) << "the traces table must see model A";
    ASSERT_TRUE(anyJunctionNamed(model, "Gas Supply"));
    // The serial number is kept rather than the address, because a new manager could be given the
    // memory of the freed one and look like the same object.
    const int64_t managerOfA = model.Files().ScenarioManager->Serial();
    leaveTraces();
    // The table's step for the unsaved change is empty, so the flag is set here: 0 differs from
    // the -1 that stands for a saved model.
    OpenModel().Document().ModelSavedFlag(0);
    // Each trace must be seen before B is opened, otherwise its later absence would pass without
    // testing anything.
    for (const Trace& trace : traces()) ASSERT_TRUE(trace.remains(model)) << trace.what << " was not left in model A";
    // The unsaved change of A was dealt with (dropped) by whoever asked; the opening itself owes it nothing.
    OpenModel().Document().ModelSavedFlag(-1);

    ASSERT_TRUE(WORKMOD::OpenProjectFile(model, testsupport::ShownRunSolver().get(), path("steam_line.svx")));
    expectNoTraces("opening model B");
    // A different serial number shows that the scenario manager was replaced, not merely emptied
    // and used again.
    EXPECT_NE(model.Files().ScenarioManager->Serial(), managerOfA);
    // The exact counts catch pipes or junctions of A left beside those of B, whatever their names.
    EXPECT_EQ(model.PipeList().NumPipes, 4);
    EXPECT_EQ(model.JunctionList().NumJcts, 5);
    EXPECT_TRUE(anyPipeNamed(model, "Header Run"));
    EXPECT_EQ(OpenModel().Document().ModelName, "steam_line.svx");
    EXPECT_EQ(OpenModel().Document().ModelFilePath, path("steam_line.svx"));

    // A's pipe and junction cannot be left a second time, so for File New the zero counts and the
    // missing "Header Run" below do their work.
    leaveTraces();
    main.MNU_FileNew();
    expectNoTraces("File New");
    EXPECT_EQ(model.PipeList().NumPipes, 0);
    EXPECT_EQ(model.JunctionList().NumJcts, 0);
    EXPECT_FALSE(anyPipeNamed(model, "Header Run"));
    EXPECT_EQ(OpenModel().Document().ModelName, FoundationState().UntitledName);
    // Only a difference is asked for: the new document must not keep the path of B, whatever path
    // it has instead.
    EXPECT_NE(OpenModel().Document().ModelFilePath, path("steam_line.svx"));
}

// A model the program saved with a heat exchanger left at its defaults and a valve set to a resistance curve not yet
// entered: what it wrote it opens again without a word, each junction in place.
TEST_F(ModelDocumentOwner, AModelSavedWithJunctionsAtTheirDefaultsOpensWithoutAMessage) {
    IOFILES::RunBatchStartup(OpenModel());
    SHELL::CreateMainWindow();
    fs::copy_file(fs::path(STRAVO_TESTDATA_DIR) / "app" / "defaults_left.svx", folders_.path() / "defaults_left.svx");
    // Put in place before the opening, so that a message shown while the file is read is recorded
    // and can be counted at the end.
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answering{answers};
    ASSERT_TRUE(WORKMOD::OpenProjectFile(model, testsupport::ShownRunSolver().get(), path("defaults_left.svx")));
    ASSERT_EQ(model.JunctionList().NumJcts, 2);
    EXPECT_TRUE(anyJunctionNamed(model, "Valve"));
    EXPECT_TRUE(anyJunctionNamed(model, "Heat Exchanger"));
    // The failure text gives the number of messages and the last one, which points to the junction
    // data that was objected to.
    EXPECT_TRUE(answers->messages.empty()) << answers->messages.size() << " messages, the last: " << answers->lastMessage();
}

// Replacing the document makes a new object: a reference kept to the one before does not name the open model.
TEST(ModelDocument, ReplacingGivesAnUntitledSavedDocument) {
    // All three values differ from those of a new document, so each expectation below can fail if
    // its field is carried over.
    OpenModel().Document().ModelFilePath = "/models/Plant.svx";
    OpenModel().Document().ModelName = "Plant.svx";
    OpenModel().Document().ModelSavedFlag(0);
    ReplaceDocument(OpenModel().Document());
    // The document is asked for anew in every line, because a reference taken before the
    // replacement would not name the open one.
    EXPECT_EQ(OpenModel().Document().ModelFilePath, "");
    EXPECT_EQ(OpenModel().Document().ModelName, "Untitled");
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
}

}  // namespace
}  // namespace StartUp
