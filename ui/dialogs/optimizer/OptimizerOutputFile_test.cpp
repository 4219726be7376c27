// Viewing the optimizer's output file beside the model.
#include "ui/dialogs/optimizer/OptimizerOutputFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "platform/Prompt.h"
#include "platform/system/Shell.h"
#include "testsupport/TempFolder.h"

#include <fstream>

namespace optimizer_output_file_test {

class OptimizerOutputFile : public ::testing::Test {
protected:
    OptimizerOutputFile() : answers(std::make_shared<platform::ScriptedAnswerer>()), guard(answers) {
        savedModel = Document().ModelFilePath;
        Document().ModelFilePath = (folder / "Two Pipes.fth").string();
    }
    ~OptimizerOutputFile() override { Document().ModelFilePath = savedModel; }

    testsupport::TempFolder folder;
    std::shared_ptr<platform::ScriptedAnswerer> answers;
    platform::ScopedAnswerer guard;
    std::vector<std::vector<std::string>> started;
    platform::system::ScopedLauncher launcher{[this](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    }};
    std::string savedModel;
};

TEST_F(OptimizerOutputFile, LiesBesideTheModelFile) {
    EXPECT_EQ(Optimization::OptimizerOutputPath(), (folder / "opt_qzk.txt").string());
    // A model saved elsewhere moves the file with it.
    Document().ModelFilePath = (folder / "sub" / "Other.fth").string();
    EXPECT_EQ(Optimization::OptimizerOutputPath(), (folder / "sub" / "opt_qzk.txt").string());
}

TEST_F(OptimizerOutputFile, MissingFileIsReportedAndNothingIsOpened) {
    Optimization::ViewOptimizerOutputFile();
    EXPECT_EQ(answers->lastMessage(), (folder / "opt_qzk.txt").string() + " does not exist.");
    EXPECT_TRUE(started.empty());
}

TEST_F(OptimizerOutputFile, AnExistingFileOpensInTheTextViewer) {
    const std::string path = (folder / "opt_qzk.txt").string();
    std::ofstream(path) << "ITERATION 1\n";
    Optimization::ViewOptimizerOutputFile();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_THAT(started[0], ::testing::ElementsAre("xdg-open", path));
    EXPECT_EQ(answers->lastMessage(), "");
}

}  // namespace optimizer_output_file_test
