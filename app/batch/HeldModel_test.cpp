// Two bundled example models taken step by step in turn in one process, each with its own model pieces, run and
// output: open A, open B, run A, run B, write A, write B. Each writes the same results file and output text as the
// batch writes for it alone.
#include "app/batch/HeldModel.h"

#include "app/BatchTestText.h"
#include "app/ProgramTestFolders.h"
#include "app/batch/BatchCommandLine.h"
#include "foundation/ModelDocument.h"
#include "model/pipes/CPipe.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/run/RunBatch.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace StartUp {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 2> kExamples{"gas_network", "steam_line"};

class HeldModels : public ::testing::Test {
protected:
    // A folder of its own holding a copy of each example, so the two ways write side by side.
    fs::path copies(const std::string& name) const {
        const fs::path folder = folder_.path() / name;
        fs::create_directories(folder);
        for (const char* example : kExamples) {
            const std::string file = std::string(example) + ".svx";
            fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / file, folder / file, fs::copy_options::overwrite_existing);
        }
        return folder;
    }
    // The output text (the lines naming the run's time, version and files masked) and the results file a model
    // left in its folder.
    struct Written {
        std::string outputText;
        std::string resultsFile;
    };
    static Written writtenBy(const fs::path& folder, const std::string& example) {
        Written written;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(example, 0) != 0) continue;
            if (entry.path().extension() == ".dat")
                written.outputText = batchtest::maskedLines(
                    testsupport::readWholeFile(entry.path()),
                    {"Analysis run on:", "Application version:", "Input File:", "Output File:", "Execution Time="});
            if (entry.path().extension() == ".out") written.resultsFile = testsupport::readWholeFile(entry.path());
        }
        return written;
    }

    ProgramTestFolders folder_{"stravo-held-models"};
    // The windowless batch's own shell, for both ways: the model files are read by the core's reader.
    Link<SOLVMOD::BatchShell>::Scoped shell_{&CommandLineBatch()};
};

TEST_F(HeldModels, TwoModelsTakenStepByStepInTurnWriteWhatEachWritesAlone) {
    const fs::path alone = copies("alone");
    for (const char* example : kExamples) {
        std::ostringstream out, err;
        ASSERT_EQ(RunBatchProgram({(alone / (std::string(example) + ".svx")).string()}, out, err), kBatchSucceeded)
            << out.str() << err.str();
    }

    const fs::path inTurn = copies("in-turn");
    const SOLVMOD::BatchOutputs toFile{.ToFile = true};
    WindowlessBatchLinks windowless;
    const int16_t openPipesBefore = PipeListState().NumPipes;
    const std::string openPathBefore = Document().ModelFilePath;
    HeldModel a((inTurn / "gas_network.svx").string());
    HeldModel b((inTurn / "steam_line.svx").string());
    ASSERT_TRUE(a.open());
    ASSERT_TRUE(b.open());
    const SOLVMOD::RunOutcome ranA = a.run();
    const SOLVMOD::RunOutcome ranB = b.run();
    for (const SOLVMOD::RunOutcome& outcome : {ranA, ranB}) {
        EXPECT_TRUE(outcome.Ran);
        EXPECT_EQ(outcome.Status, 0);
        EXPECT_TRUE(outcome.OutputExists);
    }
    EXPECT_TRUE(a.write(toFile));
    EXPECT_TRUE(b.write(toFile));
    // The model open around the steps is untouched by them.
    EXPECT_EQ(PipeListState().NumPipes, openPipesBefore);
    EXPECT_EQ(Document().ModelFilePath, openPathBefore);

    for (const char* example : kExamples) {
        const Written byItself = writtenBy(alone, example);
        const Written taken = writtenBy(inTurn, example);
        ASSERT_NE(byItself.outputText.find("Pipe Output Table"), std::string::npos) << example;
        ASSERT_FALSE(byItself.resultsFile.empty()) << example;
        EXPECT_EQ(taken.outputText, byItself.outputText) << example;
        EXPECT_TRUE(taken.resultsFile == byItself.resultsFile) << example << ": the results files differ";
    }
    // The two models' texts are not one text twice.
    EXPECT_NE(writtenBy(inTurn, kExamples[0]).outputText, writtenBy(inTurn, kExamples[1]).outputText);
}

}  // namespace
}  // namespace StartUp
