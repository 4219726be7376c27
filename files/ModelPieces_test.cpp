#include "files/ModelPieces.h"

#include "files/Model.h"
#include "foundation/CRawDataManager.h"
#include "solver/results/ResultsState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Two models on two sets of pieces: each accessor of each handle answers that handle's own piece, never the other's.
TEST(ModelHandle, EachOfTwoModelsReadsItsOwnPieces) {
    ModelPieces first, second;
    first.Results = SOLVMOD::MakeScenarioOutputs();
    second.Results = SOLVMOD::MakeScenarioOutputs();
    first.Foundation.MakeRawDataManager();
    second.Foundation.MakeRawDataManager();
    const Model a(first), b(second);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == Model(first));

    // Each row: what the handle answers, and the piece of the pieces it should be.
    const struct {
        std::string name;
        std::function<const void*(const Model&)> answer;
        std::function<const void*(ModelPieces&)> piece;
    } rows[] = {
        {"Pieces", [](const Model& m) { return &m.Pieces(); }, [](ModelPieces& p) { return &p; }},
        {"PipeList", [](const Model& m) { return &m.PipeList(); }, [](ModelPieces& p) { return &p.PipeList; }},
        {"JunctionList", [](const Model& m) { return &m.JunctionList(); }, [](ModelPieces& p) { return &p.Junctions; }},
        {"Files", [](const Model& m) { return &m.Files(); }, [](ModelPieces& p) { return &p.Files; }},
        {"SystemProperties", [](const Model& m) { return &m.SystemProperties(); },
         [](ModelPieces& p) { return &p.Fluids.SystemProperties; }},
        {"Fluids", [](const Model& m) { return &m.Fluids(); }, [](ModelPieces& p) { return &p.Fluids; }},
        {"Mixture", [](const Model& m) { return &m.Mixture(); }, [](ModelPieces& p) { return &p.Mixture; }},
        {"ScenarioOutputs", [](const Model& m) { return &m.ScenarioOutputs(); },
         [](ModelPieces& p) { return p.Results.get(); }},
        {"Document", [](const Model& m) { return &m.Document(); }, [](ModelPieces& p) { return &p.Document; }},
        {"PipeGroups", [](const Model& m) { return &m.PipeGroups(); }, [](ModelPieces& p) { return &p.Pipes; }},
        {"UniquePipes", [](const Model& m) { return &m.UniquePipes(); },
         [](ModelPieces& p) { return &p.Pipes.UniquePipeManager; }},
        {"ParameterPrefs", [](const Model& m) { return &m.ParameterPrefs(); },
         [](ModelPieces& p) { return &p.Pipes.ParameterPrefs; }},
        {"WorkspacePrefs", [](const Model& m) { return &m.WorkspacePrefs(); },
         [](ModelPieces& p) { return &p.Pipes.WorkspacePrefs; }},
        {"NewObjectPrefs", [](const Model& m) { return &m.NewObjectPrefs(); },
         [](ModelPieces& p) { return &p.Pipes.NewObjectPrefs; }},
        {"StaticPressureOption", [](const Model& m) { return &m.StaticPressureOption(); },
         [](ModelPieces& p) { return &p.Pipes.StaticPressureOption; }},
        {"RawData", [](const Model& m) { return m.RawData(); },
         [](ModelPieces& p) { return p.Foundation.RawDataManager.get(); }},
        {"FoundationPiece", [](const Model& m) { return &m.FoundationPiece(); },
         [](ModelPieces& p) { return &p.Foundation; }},
        {"ModelUnits", [](const Model& m) { return &m.ModelUnits(); }, [](ModelPieces& p) { return &p.Units; }},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.answer(a), row.piece(first)) << row.name;
        EXPECT_EQ(row.answer(b), row.piece(second)) << row.name;
        EXPECT_NE(row.answer(a), row.answer(b)) << row.name;
    }
}

// The objects at list positions are the handle's own pieces' objects, and a position outside the list is none.
TEST(ModelHandle, ObjectsAtPositionsAreTheModelsOwn) {
    ModelPieces first, second;
    first.PipeList.Pipes.resize(2);
    first.PipeList.NumPipes = 1;
    second.PipeList.Pipes.resize(3);
    second.PipeList.NumPipes = 2;
    const Model a(first), b(second);
    EXPECT_EQ(a.PipeAt(1), &first.PipeList.Pipes[1]);
    EXPECT_EQ(b.PipeAt(1), &second.PipeList.Pipes[1]);
    EXPECT_EQ(a.PipeAt(2), nullptr);
    EXPECT_EQ(b.PipeAt(2), &second.PipeList.Pipes[2]);
    EXPECT_EQ(a.JunctionAt(1), nullptr);
}

// Pieces whose owner made no scenario output lists have none to give: asking is the caller's fault, told as such.
TEST(ModelHandle, AModelWithoutScenarioOutputsThrowsModelMissing) {
    ModelPieces pieces;
    const Model model(pieces);
    EXPECT_THROW(model.ScenarioOutputs(), ModelMissingError);
    pieces.Results = SOLVMOD::MakeScenarioOutputs();
    EXPECT_EQ(&model.ScenarioOutputs(), pieces.Results.get());
    EXPECT_EQ(model.ScenarioOutputs().ScenarioOutputNumbers, std::vector<int16_t>(1, 0));
}

// The open model is a handle on the pieces in use; the pieces in use before come back when they are restored, and
// none at all stands for the one stand-in, the same pieces each time.
TEST(ModelHandle, TheOpenModelIsTheHandleOnThePiecesInUse) {
    ModelPieces pieces;
    ModelPieces* const before = SetPiecesInUse(&pieces);
    EXPECT_EQ(OpenModel(), Model(pieces));
    EXPECT_EQ(&PiecesInUse(), &pieces);
    EXPECT_EQ(SetPiecesInUse(before), &pieces);
    EXPECT_FALSE(OpenModel() == Model(pieces));

    ModelPieces* const restored = SetPiecesInUse(nullptr);
    const Model standIn = OpenModel();
    EXPECT_EQ(&standIn.Pieces(), &PiecesInUse());
    SetPiecesInUse(&pieces);
    SetPiecesInUse(nullptr);
    EXPECT_EQ(OpenModel(), standIn);
    SetPiecesInUse(restored);
}

}  // namespace
