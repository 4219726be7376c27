#include "document/ModelPieces.h"

#include "files/Model.h"
#include "foundation/CRawDataManager.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRawDataView.h"
#include "solver/results/ResultsState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// The open model is the pieces in use, and the model used before comes back when a use ends, nested uses
// inner first; a handle taken during a use is a handle on those pieces.
TEST(ModelPieces, InUseEveryAccessorAnswersThePiecesAndThePreviousComeBack) {
    ModelPieces outer;
    outer.Results = SOLVMOD::MakeScenarioOutputs();
    ModelPieces inner;
    const Model before = OpenModel();
    {
        ModelPiecesInUse useOuter(outer);
        EXPECT_EQ(&OpenModel().PipeList(), &outer.PipeList);
        EXPECT_EQ(&OpenModel().JunctionList(), &outer.Junctions);
        EXPECT_EQ(&OpenModel().Files(), &outer.Files);
        EXPECT_EQ(&OpenModel().PipeGroups(), &outer.Pipes);
        EXPECT_EQ(&OpenModel().FoundationPiece(), &outer.Foundation);
        EXPECT_EQ(&OpenModel().Fluids(), &outer.Fluids);
        EXPECT_EQ(&OpenModel().Mixture(), &outer.Mixture);
        EXPECT_EQ(&OpenModel().ScenarioOutputs(), outer.Results.get());
        EXPECT_EQ(&OpenModel().ModelUnits(), &outer.Units);
        EXPECT_EQ(&OpenModel().Document(), &outer.Document);
        EXPECT_EQ(OpenModel(), Model(outer));
        {
            ModelPiecesInUse useInner(inner);
            OpenModel().PipeList().NumPipes = 4;
            OpenModel().Document().ModelName = "inner";
            EXPECT_EQ(&OpenModel().Files(), &inner.Files);
        }
        EXPECT_EQ(&OpenModel().Files(), &outer.Files);
        EXPECT_EQ(OpenModel().PipeList().NumPipes, 0);
    }
    EXPECT_EQ(OpenModel(), before);
    EXPECT_EQ(inner.PipeList.NumPipes, 4);
    EXPECT_EQ(inner.Document.ModelName, "inner");
    EXPECT_EQ(outer.Document.ModelName, "Untitled");
}

// A new model starts with the values the settings put into the model in use, as copies, and with objects of its
// own: what it changes never reaches the model in use, and it starts with no pipes of the other.
TEST(ModelPieces, ANewModelStartsAsTheModelInUsesSettingsWithObjectsOfItsOwn) {
    ModelPieces open;
    open.Pipes.WorkspacePrefs.WorkspaceColor = 255;
    open.Pipes.StaticPressureOption = true;
    open.Files.SolutionControl.AutoDetect = 321;
    open.Files.ScenarioManager = std::make_unique<CScenarioManager>(Model(open));
    open.Foundation.FlowTolType = 1;
    open.Foundation.RawDataManager = std::make_unique<CRawDataManager>();
    open.Mixture.componentCount = 3;
    open.PipeList.Pipes.resize(3);
    open.PipeList.NumPipes = 2;
    open.Document.ModelFilePath = "open.svx";

    ModelPieces fresh;
    {
        ModelPiecesInUse use(open);
        StartAsModelInUse(fresh);
    }
    EXPECT_EQ(fresh.Pipes.WorkspacePrefs.WorkspaceColor, 255);
    EXPECT_TRUE(fresh.Pipes.StaticPressureOption);
    EXPECT_EQ(fresh.Files.SolutionControl.AutoDetect, 321);
    EXPECT_EQ(fresh.Foundation.FlowTolType, 1);
    EXPECT_EQ(fresh.Mixture.componentCount, 3);
    EXPECT_EQ(fresh.PipeList.NumPipes, 0);
    EXPECT_TRUE(fresh.Document.ModelFilePath.empty());
    ASSERT_NE(fresh.Files.ScenarioManager, nullptr);
    EXPECT_NE(fresh.Files.ScenarioManager.get(), open.Files.ScenarioManager.get());
    ASSERT_NE(fresh.Foundation.RawDataManager, nullptr);
    EXPECT_NE(fresh.Foundation.RawDataManager.get(), open.Foundation.RawDataManager.get());
    fresh.Pipes.WorkspacePrefs.WorkspaceColor = 0;
    EXPECT_EQ(open.Pipes.WorkspacePrefs.WorkspaceColor, 255);
}

// The document's pieces are the model in use from their first use on; a document replaced is made anew in place,
// so a handle taken before reads the new document.
TEST(ModelPieces, TheDocumentsPiecesAreInUseAndAReplacedDocumentKeepsItsHandles) {
    ModelPieces& document = DocumentPieces();
    EXPECT_EQ(&OpenModel().Files(), &document.Files);
    EXPECT_EQ(&OpenModel().Document(), &document.Document);
    const Model handle = OpenModel();
    OpenModel().Document().ModelName = "Plant";
    ReplaceDocument(document.Document);
    EXPECT_EQ(OpenModel(), handle);
    EXPECT_EQ(&OpenModel().Document(), &document.Document);
    EXPECT_EQ(OpenModel().Document().ModelName, "Untitled");
}

// Junctions 3 and 7 of a model, both on the shared set "Old", in a model whose current scenario is the named one
// of a base scenario and its child.
void addRawDataUsers(ModelPieces& pieces, const std::string& currentScenario) {
    CScenarioManager& scenarios = *pieces.Files.ScenarioManager;
    scenarios.AddScenario("Base Scenario", "Base Scenario", "", "", false, false);
    scenarios.AddScenario("Child", "Base Scenario/Child", "Base Scenario", "", false, false);
    scenarios.CurrentPathName(currentScenario);
    pieces.Junctions.Junctions.resize(1);
    for (int16_t number : {3, 7}) {
        auto jct = std::make_shared<CJctCommon>();
        jct->Number(pieces.Junctions, pieces.Foundation.RawDataManager.get(), number);
        jct->RawDataFileName = "Old";
        pieces.Junctions.Junctions.push_back(jct);
    }
    pieces.Junctions.NumJcts = 2;
    CRawDataManager& sets = *pieces.Foundation.RawDataManager;
    sets.CreateRawDataSet("Old");
    sets.CreateRawDataSet("New");
    sets.AddRawDataReference("Old", 7, scenarios.CurrentNumber(), 1);
}

// A set changed for all its users in a held model moves the references of the held model's current scenario and
// reaches the held model's junction that uses it; the model in use, at another scenario, keeps its references and
// its junction of that number keeps its set.
TEST(ModelPieces, AHeldModelsRawDataManagerReadsItsOwnScenariosAndJunctions) {
    ModelPieces inUse;
    ModelPieces held;
    ModelPiecesInUse use(inUse);
    inUse.Files.ScenarioManager = std::make_unique<CScenarioManager>(Model(inUse));
    inUse.Foundation.MakeRawDataManager();
    StartAsModelInUse(held);
    addRawDataUsers(inUse, "Base Scenario/Child");
    addRawDataUsers(held, "Base Scenario");

    JctRawDataView edited(*held.Junctions.Junctions[1]);
    held.Foundation.RawDataManager->UpdateDataForAllReferences(edited, 1, "Old", "New", 0);

    EXPECT_TRUE(held.Foundation.RawDataManager->IsObjectReferenced("New", 7));
    EXPECT_FALSE(held.Foundation.RawDataManager->IsObjectReferenced("Old", 7));
    EXPECT_EQ(held.Junctions.Junctions[2]->RawDataFileName, "New");
    EXPECT_TRUE(inUse.Foundation.RawDataManager->IsObjectReferenced("Old", 7));
    EXPECT_EQ(inUse.Junctions.Junctions[2]->RawDataFileName, "Old");
}

}  // namespace
