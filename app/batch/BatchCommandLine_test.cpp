/*
 * Runs RunBatchCommandLine on real list and model files in a temporary folder and checks its exit
 * status together with the text on both streams and in BATCH.LOG. The fixture makes that folder
 * the current directory, because the log is read back from there. The tests up to the last end
 * without a solve: either the argument is refused, or the items fail while being read. The last
 * one installs scripted links for the shell, the solver, the results file and the output, so a
 * whole batch can succeed without a real model.
 */
#include "app/batch/BatchCommandLine.h"

#include "app/batch/ProgramOptions.h"
#include "app/Startup.h"
#include "app/batch/WindowlessBatchShell.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "solver/run/RunBatch.h"
#include "solver/run/RunFakes.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include "files/Model.h"

namespace StartUp {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The current directory belongs to the whole process, so a test running at the same time in this
// process would see it move. Both streams keep collecting over several run() calls within one
// test.
class BatchCommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        ConnectLayers();
        // Must be read before the change of directory, since TearDown goes back to it. TearDown
        // runs before folder_ is destroyed, so the folder is no longer the current directory when
        // it is removed, which some platforms would refuse.
        previousFolder_ = fs::current_path();
        fs::current_path(folder_.path());
    }
    void TearDown() override { fs::current_path(previousFolder_); }
    int run(const std::vector<std::string>& arguments) { return RunBatchCommandLine(OpenModel(), arguments, out, err); }
    std::string log() const { return testsupport::readWholeFile(folder_ / "BATCH.LOG"); }

    std::ostringstream out, err;
    testsupport::TempFolder folder_{"stravo-batch-cli"};
    fs::path previousFolder_;
};

TEST_F(BatchCommandLine, MissingArgumentOrUnreadableListIsAUsageError) {
    EXPECT_EQ(run({}), kUsageExitStatus);
    EXPECT_THAT(err.str(), HasSubstr("--batch needs one model file"));
    EXPECT_THAT(err.str(), HasSubstr("Usage: stravo"));
    EXPECT_TRUE(out.str().empty());

    // The stream appends, so without this the second check would also search the first call's
    // message. `out` needs no reset, having just been found empty.
    err.str("");
    EXPECT_EQ(run({(folder_ / "absent.lst").string()}), kUsageExitStatus);
    EXPECT_THAT(err.str(), HasSubstr("cannot read the batch list file"));
    // Batch mode is shared state that outlives the call, so a refused argument must leave it off
    // too.
    EXPECT_FALSE(FoundationState().BatchMode);
}

// Nothing to run is not a batch that ran without errors.
TEST_F(BatchCommandLine, AFolderOrAListThatNamesNothingIsAUsageError) {
    // The files are written while this table is initialised, so all of them exist before the first
    // case runs. The blank list holds an empty line, one of two spaces and one of a tab, and none
    // of them counts as a model name.
    const struct {
        const char* what;
        std::string argument;
        const char* message;
    } cases[] = {
        {"a folder", folder_.path().string(), "is a folder, not a model file (.svx) or batch list file"},
        {"an empty list", folder_.write("empty.lst", "").string(), "lists no model file"},
        {"blank lines", folder_.write("blank.lst", "\r\n  \r\n\t\n").string(), "lists no model file"},
        {"a byte-order mark alone", folder_.write("mark.lst", "\xEF\xBB\xBF\r\n").string(), "lists no model file"},
        // A model given by itself that is not there leaves nothing to run.
        {"a missing model", (folder_ / "gone.svx").string(), "cannot read the model file"},
    };
    for (const auto& c : cases) {
        out.str("");
        err.str("");
        EXPECT_EQ(run({c.argument}), kUsageExitStatus) << c.what;
        EXPECT_THAT(err.str(), HasSubstr(c.message)) << c.what;
        EXPECT_THAT(err.str(), HasSubstr("Usage: stravo")) << c.what;
        EXPECT_TRUE(out.str().empty()) << c.what;
    }
    EXPECT_FALSE(FoundationState().BatchMode);
}

// The reasons are printed as they are logged, not read back from the log: a log that cannot be written (here a
// folder in its place) loses nothing, and a batch beside this one cannot slip its lines in.
TEST_F(BatchCommandLine, ReasonsReachStandardErrorWhenTheBatchLogCannotBeWritten) {
    fs::create_directory(folder_ / "BATCH.LOG");
    const std::string model = (folder_ / "gone.svx").string();
    // Named by a list, the absent model is an item that fails, giving status 1; the same path
    // given by itself is a usage error.
    EXPECT_EQ(run({folder_.write("runs.lst", model + "\n").string()}), kBatchItemFailed);
    EXPECT_THAT(err.str(), HasSubstr(model + ": An error occurred reading file into"));
    EXPECT_THAT(err.str(), HasSubstr("File not found"));
    EXPECT_THAT(err.str(), HasSubstr("BATCH.LOG could not be written: "));
    EXPECT_THAT(err.str(), HasSubstr("BATCH.LOG is not a regular file."));
    EXPECT_THAT(out.str(), HasSubstr("Errors encountered during batch runs..."));
}

TEST_F(BatchCommandLine, AMissingModelOfAListIsLoggedAndPrintedAndFailsItsItem) {
    const std::string model = (folder_ / "gone.svx").string();
    EXPECT_EQ(run({folder_.write("runs.lst", model + "\n").string()}), kBatchItemFailed);
    EXPECT_THAT(err.str(), HasSubstr("An error occurred reading file into"));
    EXPECT_THAT(err.str(), HasSubstr("File not found"));
    EXPECT_THAT(log(), HasSubstr(model + ": An error occurred reading file into"));
    // Standard output carries just the item's name and its status line, while the reason for the
    // failure goes to the log and standard error.
    EXPECT_THAT(out.str(), HasSubstr(model + "\n  - Model could not be run because it is not defined.\n"));
    EXPECT_THAT(out.str(), HasSubstr("Errors encountered during batch runs...\n"));
    EXPECT_FALSE(FoundationState().BatchMode);
}

TEST_F(BatchCommandLine, MalformedModelFailsAndTheNextListItemStillRuns) {
    const auto bad = folder_.write("bad.svx", "this is not a model file\n");
    // The malformed model comes first, so the log line about gone.svx shows that the batch went on
    // after a failure. The list's CRLF endings must not end up in the names, which are checked
    // with a plain newline after them.
    const auto list = folder_.write("runs.lst", bad.string() + "\r\n" + (folder_ / "gone.svx").string() + "\r\n");
    EXPECT_EQ(run({list.string()}), kBatchItemFailed);
    const std::string printed = out.str();
    EXPECT_THAT(printed, HasSubstr(bad.string() + "\n"));
    EXPECT_THAT(printed, HasSubstr((folder_ / "gone.svx").string() + "\n"));
    EXPECT_THAT(log(), HasSubstr("gone.svx: An error occurred reading file into"));
    EXPECT_EQ(log().find("Error occurred while running Solver."), std::string::npos);  // nothing was run
    // The refused file's own message is in the log and on standard error as well.
    const std::string logged = log();
    const std::string badLine = bad.string() + ": ";
    // Has to stop the test: with npos, the sum on the next line would wrap round to badLine.size()
    // - 1 and cut out unrelated text, or throw if the log is shorter than that.
    ASSERT_NE(logged.find(badLine), std::string::npos);
    // Takes the 20 characters after the path and looks for them on standard error, so the test
    // does not depend on the reader's wording.
    const std::string badMessage = logged.substr(logged.find(badLine) + badLine.size(), 20);
    EXPECT_THAT(err.str(), HasSubstr(badMessage));
}

TEST_F(BatchCommandLine, EveryItemRunExitsWithZeroAndPrintsTheStatusLines) {
    // Opens nothing: it stores the listed path in the document and returns it as the model's name,
    // so a.svx and b.svx need not exist and are printed as the list spells them.
    struct ReadyModels : WindowlessBatchShell {
        bool OpenStartupProject(const Model& model, ScenarioSolverServices*, const std::string& path) override {
            model.Document().ModelFilePath = path;
            return true;
        }
        bool ModelReady(const Model&) override { return true; }
        std::string ModelName(const Model& model) override { return model.Document().ModelFilePath; }
        void NewUntitledModel(const Model&) override {}
    } models;
    SOLVMOD::testing::ScriptedNetwork net;
    // Each scoped link is declared after the object it points to, so it is undone before that
    // object is destroyed.
    Link<SOLVMOD::BatchShell>::Scoped shellLink(&models);
    Link<SOLVMOD::NetworkSolver>::Scoped netLink(&net);
    // The scripted solve leaves nothing real to write: the results file and the output are recorded.
    SOLVMOD::testing::RecordingResultsFile results;
    SOLVMOD::testing::RecordingRunShell output;
    Link<SOLVMOD::RunResultsFile>::Scoped resultsLink(&results);
    Link<SOLVMOD::RunShell>::Scoped outputLink(&output);
    const auto list = folder_.write("runs.lst", "a.svx\nb.svx\n");
    EXPECT_EQ(run({list.string()}), kBatchSucceeded);
    // The date and time of each output line are the clock's.
    const std::string printed = std::regex_replace(out.str(), std::regex(", [0-9]+/[0-9]+/[0-9]+ [^\n]*"), "");
    EXPECT_EQ(printed, "a.svx\n  - Output sent to file plant.dat\n  - Run Completed Successfully\n \n"
                       "b.svx\n  - Output sent to file plant.dat\n  - Run Completed Successfully\n \n \n"
                       "All batch runs completed without errors!\n");
    EXPECT_EQ(output.savedText, (std::vector<std::string>{"plant.dat", "plant.dat"}));
    EXPECT_EQ(results.creates, 2);
    EXPECT_EQ(net.solveModes.size(), 2u);
    // The open model is shared with other tests and still holds b.svx, the last path stored by
    // ReadyModels.
    OpenModel().Document().ModelFilePath.clear();
}

}  // namespace
}  // namespace StartUp
