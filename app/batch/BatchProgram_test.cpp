// `stravo --batch` as the program runs it, with every link of the program installed: the bundled examples solve
// without any form made or loaded, and write the same output text as the batch solved in the iteration window.
#include "app/batch/BatchCommandLine.h"

#include "app/BatchTestText.h"
#include "app/ProgramTestFolders.h"
#include "platform/Link.h"
#include "platform/ui/FormCounts.h"
#include "solver/run/IterationWindow.h"
#include "solver/run/RunServices.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/RunReport.h"
#include "testsupport/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace StartUp {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class BatchProgram : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(models());
        for (const char* name : {"gas_network.svx", "steam_line.svx"})
            fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / name, models() / name);
        list_ = writeList("examples.lst", {"gas_network.svx", "steam_line.svx"});
    }
    fs::path models() const { return folder_.path() / "models"; }
    // A list of models in the models folder, by their full paths.
    std::string writeList(const std::string& name, const std::vector<std::string>& modelNames) const {
        std::string text;
        for (const std::string& model : modelNames) text += (models() / model).string() + "\n";
        const fs::path list = models() / name;
        std::ofstream(list, std::ios::binary) << text;
        return list.string();
    }

    // Every output text the batch wrote, by file name, with the lines that change from run to run masked; the
    // files are removed, so that the next batch writes its own.
    std::map<std::string, std::string> takeOutputTexts() const {
        std::map<std::string, std::string> texts;
        for (const fs::directory_entry& entry : fs::directory_iterator(models())) {
            if (entry.path().extension() != ".dat") continue;
            texts[entry.path().filename().string()] = batchtest::maskedLines(
                testsupport::readWholeFile(entry.path()),
                {"Analysis run on:", "Application version:", "Input File:", "Output File:", "Execution Time="});
            fs::remove(entry.path());
        }
        return texts;
    }

    ProgramTestFolders folder_{"stravo-batch-program"};
    std::string list_;
};

TEST_F(BatchProgram, TheExamplesSolveWithoutAFormAndWriteWhatTheIterationWindowsBatchWrites) {
    SOLVMOD::IterationWindow* const programWindow = Link<SOLVMOD::IterationWindow>::get();
    ASSERT_NE(programWindow, nullptr) << "the program links its iteration window";

    std::ostringstream out, err;
    const platform::ui::FormCounts before = platform::ui::formCounts();
    ASSERT_EQ(RunBatchProgram(OpenModel(), {list_}, out, err), kBatchSucceeded) << out.str() << err.str();
    const platform::ui::FormCounts after = platform::ui::formCounts();
    EXPECT_EQ(after.constructed - before.constructed, 0) << "forms made during the batch";
    EXPECT_EQ(after.loaded - before.loaded, 0) << "forms loaded during the batch";
    EXPECT_THAT(out.str(), HasSubstr("All batch runs completed without errors!"));
    const std::map<std::string, std::string> windowless = takeOutputTexts();
    ASSERT_EQ(windowless.size(), 2u) << "one output text per model";
    for (const auto& [name, text] : windowless) EXPECT_THAT(text, HasSubstr("Pipe Output Table")) << name;

    // The program's own links come back: its interactive runs keep their window.
    EXPECT_EQ(Link<SOLVMOD::IterationWindow>::get(), programWindow);
    EXPECT_NE(Link<SOLVMOD::RunReportWindow>::get(), nullptr);
    EXPECT_NE(Link<SOLVMOD::IterationProgressWindow>::get(), nullptr);

    // The same batch solved inside the program's iteration window (which the counter sees loaded) writes the same.
    std::ostringstream windowOut, windowErr;
    Link<SOLVMOD::RunShell>::Scoped coreOutput{nullptr};
    ASSERT_EQ(RunBatchCommandLine(OpenModel(), {list_}, windowOut, windowErr), kBatchSucceeded) << windowOut.str() << windowErr.str();
    EXPECT_GT(platform::ui::formCounts().loaded, after.loaded) << "the iteration window is a form";
    EXPECT_EQ(takeOutputTexts(), windowless);
}

// Items that fail on the way (a model that is not there, one that is not a model file) are logged, not asked about:
// still no form.
TEST_F(BatchProgram, FailingItemsGoToTheLogWithoutAForm) {
    std::ofstream(models() / "broken.svx", std::ios::binary) << "not a model file\n";
    const std::string list = writeList("failing.lst", {"absent.svx", "broken.svx", "steam_line.svx"});
    std::ostringstream out, err;
    const platform::ui::FormCounts before = platform::ui::formCounts();
    EXPECT_EQ(RunBatchProgram(OpenModel(), {list}, out, err), kBatchItemFailed) << out.str() << err.str();
    EXPECT_EQ(platform::ui::formCounts().constructed, before.constructed);
    EXPECT_EQ(platform::ui::formCounts().loaded, before.loaded);
    EXPECT_THAT(out.str(), HasSubstr("Errors encountered during batch runs..."));
    EXPECT_THAT(testsupport::readWholeFile(folder_.path() / "BATCH.LOG"), HasSubstr("absent.svx"));
    EXPECT_EQ(takeOutputTexts().size(), 1u) << "the model that could run wrote its output";
}

}  // namespace
}  // namespace StartUp
