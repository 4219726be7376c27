#include "solver/results/OutputFileCopy.h"

#include "files/Model.h"
#include "files/ModelFile.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "testsupport/ModelOfItsOwn.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class OutputFileCopy : public ::testing::Test {
protected:
    OutputFileCopy() { OpenModel().Document().ModelFilePath = (folder / "plant.sty").string(); }
    ~OutputFileCopy() override { OpenModel().Document().ModelFilePath = saved; }
    std::string saved = OpenModel().Document().ModelFilePath;
    testsupport::TempFolder newFolder{"stravo-copy-new"};
    testsupport::TempFolder oldFolder{"stravo-copy-old"};
    const std::filesystem::path& folder = newFolder.path();
};

TEST_F(OutputFileCopy, ResultsFileIsCopiedNextToTheModelUnderANewName) {
    const auto original = oldFolder.write("old_1.out", "saved steps");
    const std::string name = SOLVMOD::CopyOutputFile(OpenModel(), "old_1.out", original.string(), false);
    EXPECT_EQ(name, "plant_1.out");
    EXPECT_EQ(testsupport::readWholeFile(folder / name), "saved steps");
    EXPECT_TRUE(std::filesystem::exists(original));
}

TEST_F(OutputFileCopy, DeleteFlagRemovesTheOriginalAndMissingFilesGiveNoName) {
    const auto original = oldFolder.write("old_2.out", "x");
    EXPECT_EQ(SOLVMOD::CopyOutputFile(OpenModel(), "old_2.out", original.string(), true), "plant_1.out");
    EXPECT_FALSE(std::filesystem::exists(original));
    EXPECT_EQ(SOLVMOD::CopyOutputFile(OpenModel(), "gone.out", (oldFolder / "gone.out").string(), false), "");
}

// A second model's results copy lies beside its own file and is named after it, whatever model is open.
TEST_F(OutputFileCopy, AnotherModelsCopyLiesBesideItsOwnFile) {
    testsupport::TempFolder ownFolder{"stravo-copy-own"};
    testsupport::ModelOfItsOwn own;
    own.model.Document().ModelFilePath = (ownFolder.path() / "other.sty").string();
    const auto original = oldFolder.write("old_3.out", "its steps");
    const std::string name = SOLVMOD::CopyOutputFile(own.model, "old_3.out", original.string(), false);
    EXPECT_EQ(name, "other_1.out");
    EXPECT_EQ(testsupport::readWholeFile(ownFolder.path() / name), "its steps");
    EXPECT_FALSE(std::filesystem::exists(folder / name));
}

}  // namespace
