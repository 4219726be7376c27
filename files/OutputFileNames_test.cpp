/*
 * Checks how results files and output files get their names, and what the scenario manager does
 * with those names when models are saved or share a file. The fixture names the open model
 * "Pipeline" in a temporary folder, so most expected names are "Pipeline_" and a number. Several
 * tests set a second model beside the open one to show that names depend only on the model handed
 * in. Batch mode is shared state outside the models: it picks the branch in
 * GetDefaultOutputFileName, so tests that switch it on switch it off again.
 */
#include "files/OutputFileNames.h"

#include <gtest/gtest.h>

#include "files/ModelFile.h"
#include "files/ScenarioTestFixture.h"
#include "foundation/ModelDocument.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"
#include "files/CScenario.h"
#include "files/Model.h"

namespace {

class OutputNamesTest : public ScenarioTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, since the lines below change the open model's
        // document.
        ScenarioTest::SetUp();
        OpenModel().Document().ModelFilePath = (folder / "Pipeline.svx").string();
        OpenModel().Document().ModelName = "Pipeline.svx";
        FoundationState().BatchMode = false;
    }
    // The document belongs to the open model and not to this fixture, so the path is cleared here,
    // or it would still name the temporary folder after the test.
    void TearDown() override {
        OpenModel().Document().ModelFilePath.clear();
        ScenarioTest::TearDown();
    }
    testsupport::TempFolder folder;
};

TEST_F(OutputNamesTest, StripFileSuffix) {
    EXPECT_EQ(OUTPUT::StripFileSuffix("My_Model_4.out", true), "My_Model");
    EXPECT_EQ(OUTPUT::StripFileSuffix("My_Model_4.out", false), "My_Model_4");
    // Without an underscore only the extension goes, even when the number is to be stripped too.
    EXPECT_EQ(OUTPUT::StripFileSuffix("Pipeline.out", true), "Pipeline");
}

TEST_F(OutputNamesTest, IsOutputFileOfOtherModel) {
    EXPECT_FALSE(OUTPUT::IsOutputFileOfOtherModel(OpenModel().Document(), "Pipeline_12.out"));
    // Names that differ only in case belong to the same model.
    EXPECT_FALSE(OUTPUT::IsOutputFileOfOtherModel(OpenModel().Document(), "PIPELINE_2.OUT"));
    EXPECT_TRUE(OUTPUT::IsOutputFileOfOtherModel(OpenModel().Document(), "Other_1.out"));
    // A name without a number equals the model's title after stripping, so it counts as the
    // model's own.
    EXPECT_FALSE(OUTPUT::IsOutputFileOfOtherModel(OpenModel().Document(), "Pipeline.out"));
}

TEST_F(OutputNamesTest, NextFreeResultsFileName) {
    manager().Scenario(1)->TransientOutputFileName("Pipeline_1.out");
    // Written in capitals to show that a name taken in another case is still taken, which leaves 3
    // as the first free number.
    manager().Scenario(addChild("Base Scenario", "A"))->TransientOutputFileName("PIPELINE_2.OUT");
    EXPECT_EQ(OUTPUT::MakeTransientOutputFileName(manager()), "Pipeline_3.out");
}

// The names taken are those of the scenarios handed, not of the model in use.
TEST_F(OutputNamesTest, NamesTakenAreTheHandedScenarioManagersOnly) {
    manager().Scenario(1)->TransientOutputFileName("Pipeline_1.out");
    manager().Scenario(1)->ScenarioOutputFileName("Pipeline_1");
    ModelInUsesFile besideOpen;
    FilesModelModuleState& otherFiles = besideOpen.files;
    const Model otherModel = besideOpen.model;
    otherFiles.ScenarioManager = std::make_unique<CScenarioManager>(otherModel);
    CScenarioManager& other = *otherFiles.ScenarioManager;
    other.Scenario(1)->TransientOutputFileName("Pipeline_2.out");
    other.Scenario(1)->ScenarioOutputFileName("Pipeline_3");
    // Number 1 is taken in the open model only, so it is free here.
    EXPECT_EQ(OUTPUT::MakeTransientOutputFileName(other), "Pipeline_1.out");
    // The active scenario's results name gives the base "Pipeline_2", and no scenario of this
    // manager uses that as its output name.
    EXPECT_EQ(OUTPUT::GetBatchOutputFileName(otherModel, "dat"), "Pipeline_2.dat");
    // Without a results name the numbered search starts at 1. Only "Pipeline_3" is taken as an
    // output name, so 1 is free.
    other.Scenario(1)->TransientOutputFileName("");
    EXPECT_EQ(OUTPUT::GetBatchOutputFileName(otherModel, "dat"), "Pipeline_1.dat");
    otherFiles.ScenarioManager.reset();
    // The model is still there but has no scenario manager, which gives the empty name.
    EXPECT_EQ(OUTPUT::GetBatchOutputFileName(otherModel, "dat"), "");
}

// A model beside the open one names its results files after its own file, lays them beside it, and judges whose a
// results file is by its own name.
TEST_F(OutputNamesTest, AModelBesideTheOpenOneNamesAndPlacesItsResultsFilesByItsOwnFile) {
    OtherModel other;
    other.document.ModelFilePath = (folder / "held" / "Compressor.svx").string();
    other.document.ModelName = "Compressor.svx";
    CScenario& base = *other.manager().Scenario(1);
    EXPECT_EQ(OUTPUT::MakeTransientOutputFileName(other.manager()), "Compressor_1.out");
    base.TransientOutputFileName("Compressor_1.out");
    EXPECT_EQ(base.TransientOutputFileNameFullPath(), (folder / "held" / "Compressor_1.out").string());
    EXPECT_EQ(other.manager().GetNextKBaseFileName(1), "Compressor_0.kbc");
    EXPECT_EQ(base.KBaseOutputFileNameFullPath(), (folder / "held" / "Compressor_0.kbc").string());
    FoundationState().BatchMode = true;
    // Batch mode follows the active scenario's results file, "Compressor_1.out", and only swaps
    // its extension.
    EXPECT_EQ(OUTPUT::GetDefaultOutputFileName(other.model, "dat", ""), "Compressor_1.dat");
    FoundationState().BatchMode = false;
    // The open model's names stay its own.
    EXPECT_EQ(OUTPUT::MakeTransientOutputFileName(manager()), "Pipeline_1.out");
}

TEST_F(OutputNamesTest, BatchAndDefaultOutputNames) {
    manager().Scenario(1)->TransientOutputFileName("Pipeline_2.out");
    EXPECT_EQ(OUTPUT::GetBatchOutputFileName(model, "dat"), "Pipeline_2.dat");
    // Once another scenario uses "Pipeline_2" as its output name, the results name can no longer
    // be borrowed. The numbered search then finds 1 free.
    manager().Scenario(addChild("Base Scenario", "A"))->ScenarioOutputFileName("Pipeline_2");
    EXPECT_EQ(OUTPUT::GetBatchOutputFileName(model, "dat"), "Pipeline_1.dat");
    OpenModel().Document().ModelFilePath = "/models/Plant.svx";
    // Outside batch mode the name is the model's full path with the extension replaced. This is
    // text work only, so the folder need not exist.
    EXPECT_EQ(OUTPUT::GetDefaultOutputFileName(model, "dat", ""), "/models/Plant.dat");
    // A name already chosen gives the empty text, not the chosen name.
    EXPECT_EQ(OUTPUT::GetDefaultOutputFileName(model, "dat", "chosen.txt"), "");
}

TEST_F(OutputNamesTest, TheDefaultNameIsTheHandedModelsNotTheModelInUses) {
    OtherModel other;
    other.document.ModelFilePath = "/held/Pipeline.svx";
    EXPECT_EQ(OUTPUT::GetDefaultOutputFileName(other.model, "dat", ""), "/held/Pipeline.dat");
    // A batch names it after the handed model's active scenario's results file.
    manager().Scenario(1)->TransientOutputFileName("Pipeline_2.out");
    other.manager().Scenario(1)->TransientOutputFileName("Pipeline_3.out");
    FoundationState().BatchMode = true;
    EXPECT_EQ(OUTPUT::GetDefaultOutputFileName(other.model, "dat", ""), "Pipeline_3.dat");
    EXPECT_EQ(OUTPUT::GetDefaultOutputFileName(model, "dat", ""), "Pipeline_2.dat");
    FoundationState().BatchMode = false;
}

TEST_F(OutputNamesTest, WhenEveryNameIsTakenTheNameIsEmpty) {
    // Three names allowed, three taken: nothing is free. The active scenario's own results name is taken
    // as an output name too, so the batch output falls back to the numbered names and finds none.
    const int16_t a = addChild("Base Scenario", "A"), b = addChild("Base Scenario", "B");
    manager().Scenario(1)->TransientOutputFileName("Pipeline_1.out");
    manager().Scenario(a)->TransientOutputFileName("pipeline_2.out");
    manager().Scenario(b)->TransientOutputFileName("Pipeline_3.OUT");
    // The limit counts the numbers tried: with 3 the search ends at the last taken name, with 4 it
    // reaches the free one.
    EXPECT_EQ(OUTPUT::MakeTransientOutputFileName(manager(), 3), "");
    EXPECT_EQ(OUTPUT::MakeTransientOutputFileName(manager(), 4), "Pipeline_4.out");
    manager().Scenario(1)->ScenarioOutputFileName("Pipeline_1");
    manager().Scenario(a)->ScenarioOutputFileName("PIPELINE_2");
    manager().Scenario(b)->ScenarioOutputFileName("Pipeline_3");
    EXPECT_EQ(OUTPUT::GetBatchOutputFileName(model, "dat", 3), "");
    EXPECT_EQ(OUTPUT::GetBatchOutputFileName(model, "dat", 4), "Pipeline_4.dat");
    FoundationState().BatchMode = true;
    // No limit can be passed here, so the default one applies and number 4 is reached.
    EXPECT_EQ(OUTPUT::GetDefaultOutputFileName(model, "dat", ""), "Pipeline_4.dat");
    FoundationState().BatchMode = false;
}

TEST_F(OutputNamesTest, OrdersTwoFiveNineBecomeOneTwoThree) {
    const int16_t a = addChild("Base Scenario", "A"), b = addChild("Base Scenario", "B");
    // The gaps between 2, 5 and 9 must close while the order of the scenarios stays.
    manager().Scenario(1)->OutputDisplayOrder = 2;
    manager().Scenario(a)->OutputDisplayOrder = 5;
    manager().Scenario(b)->OutputDisplayOrder = 9;
    manager().UpdateScenarioOutputOrder();
    ASSERT_EQ(manager().NumMSOutputScenarios(), 3);
    EXPECT_EQ(manager().Scenario(1)->OutputDisplayOrder, 1);
    EXPECT_EQ(manager().Scenario(a)->OutputDisplayOrder, 2);
    EXPECT_EQ(manager().Scenario(b)->OutputDisplayOrder, 3);
    // A shared number: the first is listed, the other keeps its number unlisted.
    manager().Scenario(b)->OutputDisplayOrder = 1;
    manager().UpdateScenarioOutputOrder();
    EXPECT_EQ(manager().MSOutputScenarioIndex(1), 1);
    EXPECT_EQ(manager().GetMSOutputScenarioOrderNumber(b), 0);
    EXPECT_EQ(manager().Scenario(b)->OutputDisplayOrder, 1);
    manager().AddOutputScenario(0, 5, true);
    EXPECT_EQ(manager().NumMSOutputScenarios(), 0);
    EXPECT_EQ(manager().MSOutputScenarioColor(1), 16777215);
}

TEST_F(OutputNamesTest, SharedResultsFileIsDroppedAndDeleted) {
    const auto shared = folder.write("Pipeline_1.out", "results");
    manager().Scenario(1)->TransientOutputFileName("Pipeline_1.out");
    // The same file in another case counts as shared, so both scenarios lose the name.
    manager().Scenario(addChild("Base Scenario", "A"))->TransientOutputFileName("pipeline_1.out");
    manager().ClearDuplicateOutFiles();
    EXPECT_EQ(manager().Scenario(1)->TransientOutputFileName(), "");
    EXPECT_EQ(manager().Scenario(2)->TransientOutputFileName(), "");
    EXPECT_FALSE(std::filesystem::exists(shared));
}

TEST_F(OutputNamesTest, SaveCopiesAnotherModelsResultsUnderANewName) {
    // The title "Other" does not match "Pipeline", so saving treats this file as another model's:
    // it is copied to the first free name and the original stays.
    const auto old = folder.write("Other_4.out", "results");
    manager().Scenario(1)->TransientOutputFileName("Other_4.out");
    manager().PrepareOutFilesForSave();
    EXPECT_EQ(manager().Scenario(1)->TransientOutputFileName(), "Pipeline_1.out");
    EXPECT_TRUE(std::filesystem::exists(folder / "Pipeline_1.out"));
    EXPECT_TRUE(std::filesystem::exists(old));
    // A name of a file that is gone is dropped.
    manager().Scenario(1)->TransientOutputFileName("Other_9.out");
    manager().PrepareOutFilesForSave();
    EXPECT_EQ(manager().Scenario(1)->TransientOutputFileName(), "");
}

}  // namespace
