/*
 * Drives the batch window through its controls and checks which paths are listed, which buttons
 * are enabled and what a started batch opens. Fakes take the place of the network solver, the
 * batch shell and the iteration window and are installed through scoped links; a scenario layer
 * exists only in the tests that link a ThreeScenarios themselves. A file dialog or message is
 * queued on the script before the click that opens it. The open model and the recorded messages
 * outlive a single test, so the fixture clears both.
 */
#include "ui/dialogs/BatchManagerForm.h"

#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "platform/ui/TestScript.h"
#include "solver/run/InfoWindow.h"
#include "solver/run/RunBatch.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunFakes.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include "files/Model.h"

using namespace platform::ui;

namespace {

namespace fs = std::filesystem;

// A scenario layer with fixed answers: three scenarios, two of them marked for the batch. The
// fields are read at the moment of each call, so a test can change them between two clicks.
class ThreeScenarios : public BatchScenarios {
public:
    std::string modelName = "C:\\m\\plant.svx";
    // The path expected once in `reloaded` after a scenario batch.
    std::string current = "Base\\Winter";
    std::vector<std::string> reloaded;
    // Left empty, it answers like a cancelled Select Scenarios dialog, so a test that wants a new
    // list sets it before clicking BTN_Add.
    std::optional<std::vector<std::string>> selection;
    // False answers like a cancelled Save As dialog.
    bool saveAs = false;
    void UpdateCurrentScenario(const Model&) override {}
    int NumScenarios(const Model&) override { return 3; }
    std::vector<std::string> ScenariosInBatch(const Model&) override { return {"Base", "Base\\Summer"}; }
    std::optional<std::vector<std::string>> SelectScenarios(const Model&, const std::vector<std::string>&) override {
        return selection;
    }
    std::string CurrentPathName(const Model&) override { return current; }
    void ReloadScenario(const Model&, ScenarioSolverServices*, const std::string& pathName) override { reloaded.push_back(pathName); }
    std::string ModelName(const Model&) override { return modelName; }
    bool SaveModelAs(const Model&) override { return saveAs; }
};

// Every model opens, is ready and is named by its path; scenarios load.
class OpenEverything : public SOLVMOD::BatchShell {
public:
    std::vector<std::string> opened, scenarios;
    // The path is written into the document behind the const Model. That state is not part of the
    // fixture, hence the clearing of ModelFilePath in TearDown.
    bool OpenStartupProject(const Model& model, ScenarioSolverServices*, const std::string& path) override {
        opened.push_back(path);
        model.Document().ModelFilePath = path;
        return true;
    }
    bool ModelReady(const Model&) override { return true; }
    // Gives "model.svx" until a path has been stored, then the full path.
    std::string ModelName(const Model& model) override {
        return model.Document().ModelFilePath.empty() ? "model.svx" : model.Document().ModelFilePath;
    }
    void NewUntitledModel(const Model&) override {}
    void ClearBatchFlags(const Model&) override {}
    bool LoadScenario(const Model&, const std::string& pathName) override {
        scenarios.push_back(pathName);
        return true;
    }
    void UpdateCurrentScenarioSettings(const Model&) override {}
    void SwitchOffAutomaticOutput(const Model&) override {}
    std::optional<SOLVMOD::PrinterFont> ReadPrinterFont() override { return std::nullopt; }
    void RestorePrinterFont(const SOLVMOD::PrinterFont&) override {}
};

class BatchManagerFormTest : public ::testing::Test {
protected:
    // The current folder belongs to the whole process, so it is remembered here and put back in
    // TearDown. A relative file name used during a test then lands in the temporary folder.
    void SetUp() override {
        previousFolder_ = fs::current_path();
        fs::current_path(folder_.path());
        SOLVMOD::Info::Recorded().clear();
    }
    void TearDown() override {
        // The folder is left before folder_ is destroyed with the fixture; Windows does not remove
        // a directory that is still the current one.
        fs::current_path(previousFolder_);
        OpenModel().Document().ModelFilePath.clear();
        SOLVMOD::Info::Recorded().clear();
    }
    std::vector<std::string> listed(const BatchManagerForm& form) const {
        std::vector<std::string> items;
        for (const auto& e : form.LST_Files.entries()) items.push_back(e.text);
        return items;
    }

    TestScript script;
    SOLVMOD::testing::ScriptedNetwork net;
    OpenEverything shell;
    SOLVMOD::HeadlessIterationWindow window;
    // Declared after the fakes they point to: members are destroyed in reverse order, so each link
    // ends before its target does.
    Link<SOLVMOD::NetworkSolver>::Scoped netLink{&net};
    Link<SOLVMOD::BatchShell>::Scoped shellLink{&shell};
    Link<SOLVMOD::IterationWindow>::Scoped windowLink{&window};
    testsupport::TempFolder folder_{"stravo-batch-form"};
    fs::path previousFolder_;
};

// No BatchScenarios is linked here, so the scenario option is off and model files are preselected.
// With an empty list only loading is possible: Start and the output options wait for a first
// entry.
TEST_F(BatchManagerFormTest, ModelWithOneScenarioOffersModelFilesOnly) {
    BatchManagerForm form(OpenModel());
    form.Show();
    EXPECT_EQ(form.caption(), "Batch Run");
    EXPECT_FALSE(form.OPT_BatchRunType0.enabled());
    EXPECT_TRUE(form.OPT_BatchRunType1.value());
    EXPECT_EQ(form.BTN_Add.caption(), "&Add Model Files...");
    EXPECT_EQ(form.LBL_ItemsToRun.caption(), "Model Files to &Run:");
    EXPECT_TRUE(form.BTN_LoadListFile.enabled());
    EXPECT_FALSE(form.BTN_Start.enabled());
    EXPECT_FALSE(form.CHK_File.enabled());
}

TEST_F(BatchManagerFormTest, AddingFilesEnablesTheRunAndTheSameFileMayComeTwice) {
    const std::string model = folder_.write("a.svx", "").string();
    BatchManagerForm form(OpenModel());
    form.Show();
    script.expectFileDialog("Select Batch Model File").choose(model);
    form.BTN_Add.user().click();
    script.expectFileDialog("Select Batch Model File").choose(model);
    form.BTN_Add.user().click();
    // The cancelled third dialog must add nothing: the list stays at the two equal paths.
    script.expectFileDialog("Select Batch Model File").cancel();
    form.BTN_Add.user().click();
    EXPECT_EQ(listed(form), (std::vector<std::string>{model, model}));
    EXPECT_TRUE(form.BTN_Start.enabled());
    EXPECT_TRUE(form.BTN_SaveListFile.enabled());
    EXPECT_TRUE(form.CHK_File.enabled());
    // Entries enable the output boxes but do not tick them.
    EXPECT_EQ(form.CHK_File.value(), 0);
    // Remove depends on a selected entry, not on a filled list.
    EXPECT_FALSE(form.BTN_Remove.enabled());

    form.LST_Files.user().choose(0);
    EXPECT_TRUE(form.BTN_Remove.enabled());
    // Only the chosen one of the two equal entries goes, 2 - 1 = 1, and the selection goes with
    // it, which disables Remove again.
    form.BTN_Remove.user().click();
    EXPECT_EQ(listed(form).size(), 1u);
    EXPECT_FALSE(form.BTN_Remove.enabled());
    form.BTN_ClearList.user().click();
    EXPECT_TRUE(listed(form).empty());
    EXPECT_FALSE(form.BTN_Start.enabled());
    EXPECT_FALSE(form.CHK_Printer.enabled());
}

// The file gives three entries, because its blank line counts as one. The first load meets an
// empty list and asks nothing. After that No appends (3 + 3 = 6), Cancel leaves the 6, and Yes
// clears first and ends at 3.
TEST_F(BatchManagerFormTest, ListFileLoadsAppendedOrReplacingAndSavesBack) {
    const std::string listFile = folder_.write("runs.lst", "C:\\m\\a.svx\n\nC:\\m\\b.svx\n").string();
    BatchManagerForm form(OpenModel());
    form.Show();
    script.expectFileDialog("Select Batch List File").choose(listFile);
    form.BTN_LoadListFile.user().click();
    EXPECT_EQ(listed(form), (std::vector<std::string>{"C:\\m\\a.svx", "", "C:\\m\\b.svx"}));
    EXPECT_EQ(form.LBL_ListFile.caption(), "Batch List File: " + listFile);
    EXPECT_TRUE(form.BTN_SaveListFile.enabled());

    script.expectFileDialog("Select Batch List File").choose(listFile);
    script.expectMessage("Clear existing list before loading?").answer(platform::vbNo);
    form.BTN_LoadListFile.user().click();
    EXPECT_EQ(listed(form).size(), 6u);

    script.expectFileDialog("Select Batch List File").choose(listFile);
    script.expectMessage("Clear existing list before loading?").answer(platform::vbCancel);
    form.BTN_LoadListFile.user().click();
    EXPECT_EQ(listed(form).size(), 6u);

    script.expectFileDialog("Select Batch List File").choose(listFile);
    script.expectMessage("Clear existing list before loading?").answer(platform::vbYes);
    form.BTN_LoadListFile.user().click();
    EXPECT_EQ(listed(form).size(), 3u);

    const std::string saved = (folder_ / "saved.lst").string();
    script.expectFileDialog("Save Batch List File As").choose(saved);
    form.BTN_SaveListFile.user().click();
    // The input had bare line feeds; saving writes CR LF after each entry, the blank and the last
    // one included.
    EXPECT_EQ(testsupport::readWholeFile(saved), "C:\\m\\a.svx\r\n\r\nC:\\m\\b.svx\r\n");
}

TEST_F(BatchManagerFormTest, StartRunsTheListWithTheChosenOutput) {
    BatchManagerForm form(OpenModel());
    form.Show();
    EXPECT_FALSE(form.BTN_Start.enabled());

    const std::string listFile = folder_.write("runs.lst", "C:\\m\\a.svx\r\nC:\\m\\b.svx\r\n").string();
    script.expectFileDialog("Select Batch List File").choose(listFile);
    form.BTN_LoadListFile.user().click();
    form.CHK_Printer.setValue(1);
    form.CHK_CloseWindow.setValue(1);
    SOLVMOD::testing::RecordingRunShell output;
    // Linked before the click, since the batch prints to whichever run shell is linked while it
    // runs.
    Link<SOLVMOD::RunShell>::Scoped outputLink(&output);
    form.BTN_Start.user().click();
    EXPECT_EQ(shell.opened, (std::vector<std::string>{"C:\\m\\a.svx", "C:\\m\\b.svx"}));
    // One print for each of the two model files; nothing is saved as text, as CHK_File was left
    // unticked.
    EXPECT_EQ(output.printed, 2);
    EXPECT_TRUE(output.savedText.empty());
    EXPECT_EQ(form.BTN_Cancel.caption(), "&Close");
    // CHK_CloseWindow was ticked, so the form unloads after the run. The scenario test leaves it
    // alone and finds the form still loaded.
    EXPECT_FALSE(form.isLoaded());
    // ASSERT rather than EXPECT: with no recorded message the index [0] below would read past the
    // end.
    ASSERT_EQ(SOLVMOD::Info::Recorded().size(), 1u);
    EXPECT_EQ(SOLVMOD::Info::Recorded()[0].Lines.back(), "All batch runs completed without errors!");
}

TEST_F(BatchManagerFormTest, ScenarioBatchStartsFromTheMarkedScenariosAndRestoresTheCurrentOne) {
    ThreeScenarios scenarios;
    Link<BatchScenarios>::Scoped link(&scenarios);
    BatchManagerForm form(OpenModel());
    form.Show();
    EXPECT_TRUE(form.OPT_BatchRunType0.value());
    EXPECT_EQ(form.LBL_ItemsToRun.caption(), "Scenarios to &Run:");
    EXPECT_EQ(listed(form), (std::vector<std::string>{"Base", "Base\\Summer"}));
    EXPECT_FALSE(form.BTN_LoadListFile.enabled());

    scenarios.selection = std::vector<std::string>{"Base\\Summer", "Base\\Winter"};
    form.BTN_Add.user().click();
    // The selection replaces the list instead of extending it: "Base" is gone and two entries
    // remain, not four.
    EXPECT_EQ(listed(form), (std::vector<std::string>{"Base\\Summer", "Base\\Winter"}));
    // Despite its entries a scenario list cannot be saved as a list file.
    EXPECT_FALSE(form.BTN_SaveListFile.enabled());

    form.BTN_Start.user().click();
    EXPECT_EQ(shell.scenarios, (std::vector<std::string>{"Base\\Summer", "Base\\Winter"}));
    // Both scenarios ran through the shell, but the scenario layer reloads just once, with the
    // path that was current.
    EXPECT_EQ(scenarios.reloaded, std::vector<std::string>{"Base\\Winter"});
    EXPECT_TRUE(form.isLoaded());
}

// Both ways of declining are tried: No to the question, then Yes followed by a cancelled Save As.
// Neither may run or reload a scenario.
TEST_F(BatchManagerFormTest, UntitledModelMustBeSavedBeforeAScenarioBatch) {
    ThreeScenarios scenarios;
    scenarios.modelName = "Untitled";
    Link<BatchScenarios>::Scoped link(&scenarios);
    BatchManagerForm form(OpenModel());
    form.Show();
    script.expectMessage("The model must be saved before running in Batch Mode.").answer(platform::vbNo);
    form.BTN_Start.user().click();
    script.expectMessage("The model must be saved before running in Batch Mode.").answer(platform::vbYes);
    form.BTN_Start.user().click();  // Save As cancelled
    EXPECT_TRUE(shell.scenarios.empty());
    EXPECT_TRUE(scenarios.reloaded.empty());
}

}  // namespace
