// Viewing the optimizer's output file beside the model.
#include "ui/dialogs/optimizer/OptimizerOutputFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "platform/Prompt.h"
#include "platform/system/Shell.h"
#include "testsupport/ModelOfItsOwn.h"
#include "testsupport/TempFolder.h"

#include <fstream>

namespace optimizer_output_file_test {

// Points a model of the fixture's own at a path in a temporary folder, so a test can state the
// full path expected for the output file. Messages go to a scripted answerer, and program launches
// go to a lambda that records the argument list and reports success, so no viewer is started. The
// tests then compare the last message and the recorded launches with what they expect.
class OptimizerOutputFile : public ::testing::Test {
protected:
    OptimizerOutputFile() : answers(std::make_shared<platform::ScriptedAnswerer>()), guard(answers) {
        own.model.Document().ModelFilePath = (folder / "Two Pipes.fth").string();
    }

    testsupport::TempFolder folder;
    std::shared_ptr<platform::ScriptedAnswerer> answers;
    platform::ScopedAnswerer guard;
    std::vector<std::vector<std::string>> started;
    // Declared after started, so the vector the lambda appends to is built before the launcher and
    // outlives it.
    platform::system::ScopedLauncher launcher{[this](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    }};
    // The model whose output file is asked for, not the open one.
    testsupport::ModelOfItsOwn own;
};

TEST_F(OptimizerOutputFile, LiesBesideTheModelFile) {
    EXPECT_EQ(Optimization::OptimizerOutputPath(own.model), (folder / "opt_qzk.txt").string());
    // A model saved elsewhere moves the file with it.
    own.model.Document().ModelFilePath = (folder / "sub" / "Other.fth").string();
    EXPECT_EQ(Optimization::OptimizerOutputPath(own.model), (folder / "sub" / "opt_qzk.txt").string());
}

TEST_F(OptimizerOutputFile, MissingFileIsReportedAndNothingIsOpened) {
    Optimization::ViewOptimizerOutputFile(own.model);
    EXPECT_EQ(answers->lastMessage(), (folder / "opt_qzk.txt").string() + " does not exist.");
    EXPECT_TRUE(started.empty());
}

TEST_F(OptimizerOutputFile, AnExistingFileOpensInTheTextViewer) {
    const std::string path = (folder / "opt_qzk.txt").string();
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the viewer is asked for.
    std::ofstream(path) << "ITERATION 1\n";
    Optimization::ViewOptimizerOutputFile(own.model);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_THAT(started[0], ::testing::ElementsAre("xdg-open", path));
    EXPECT_EQ(answers->lastMessage(), "");
}

}  // namespace optimizer_output_file_test
