#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "model/valves/CJctValve.h"
#include "testsupport/ModelOfItsOwn.h"
#include "model/junctions/JunctionList.h"
#include "workspace/CBookmark.h"
#include "workspace/WorkspaceEditTestSupport.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "model/pipes/CPipe.h"

namespace {

using workspacetest::EditTest;
using workspacetest::kBase;

class ObjectStatus : public EditTest {};

TEST_F(ObjectStatus, SpecialConditionsSetAndClearByTypeLeavingThreeWayValvesAndTypesWithout) {
    buildChain({1, 2, 3, 4}, {10});
    model.JunctionList().Junctions[1]->InitializeJctType(27);
    model.JunctionList().Junctions[1]->JctType = 27;
    model.JunctionList().Junctions[2]->InitializeJctType(15);
    model.JunctionList().Junctions[2]->JctType = 15;
    model.JunctionList().Junctions[4]->InitializeJctType(11);
    model.JunctionList().Junctions[4]->JctType = 11;
    jct(1).SpecialCondition(3);  // a state of the three-way valve's own dialog
    for (int16_t j = 1; j <= 4; ++j) WORKMOD::AddJctToSelection(model, j);
    WORKMOD::AddPipeToSelection(model, 1);
    WORKMOD::SetSpecialConditions(model);
    EXPECT_EQ(jct(1).SpecialCondition(), 3);
    EXPECT_EQ(jct(2).SpecialCondition(), 2);  // heat exchanger: "No Heat Transfer"
    EXPECT_EQ(jct(3).SpecialCondition(), 1);
    EXPECT_EQ(jct(4).SpecialCondition(), -1);
    EXPECT_EQ(pipe(1).SpecialCondition(), 1);
    EXPECT_TRUE(fake.has("tool 1110 on"));
    EXPECT_TRUE(fake.has("labels 0 2"));
    EXPECT_TRUE(fake.has("model status"));
    EXPECT_TRUE(shell.has("model changed"));

    shell.checkedTools = {WORKMOD::kToolSpecialConditions};
    WORKMOD::SetSpecialConditions(model);
    EXPECT_EQ(jct(1).SpecialCondition(), 3);
    EXPECT_EQ(jct(2).SpecialCondition(), 0);
    EXPECT_EQ(jct(3).SpecialCondition(), 0);
    EXPECT_EQ(jct(4).SpecialCondition(), -1);
    EXPECT_EQ(pipe(1).SpecialCondition(), 0);
    EXPECT_TRUE(fake.has("tool 1110 off"));
}

TEST_F(ObjectStatus, TheSpecialConditionsCaptionNamesWhatTheToolWouldDo) {
    buildChain({1, 2}, {10});
    WORKMOD::AddPipeToSelection(model, 1);
    WORKMOD::RefreshSelectedObjects(model);
    EXPECT_EQ(fake.calls.back(), "status bar");
    EXPECT_TRUE(fake.has("caption 1110 Specia&l Conditions (close pipe)"));
    pipe(1).SpecialCondition(1);
    WORKMOD::RefreshSelectedObjects(model);
    EXPECT_TRUE(fake.has("caption 1110 Specia&l Conditions (open pipe)"));
    WORKMOD::DeselectAllObjects(model, -1);
    WORKMOD::AddJctToSelection(model, 1);
    fake.calls.clear();
    WORKMOD::RefreshSelectedObjects(model);
    EXPECT_TRUE(fake.has("caption 1110 Specia&l Conditions (turn off)"));
    jct(1).SpecialCondition(1);
    WORKMOD::RefreshSelectedObjects(model);
    EXPECT_TRUE(fake.has("caption 1110 Specia&l Conditions (turn on)"));
    WORKMOD::AddPipeToSelection(model, 1);
    fake.calls.clear();
    WORKMOD::RefreshSelectedObjects(model);
    EXPECT_TRUE(fake.has("caption 1110 Specia&l Conditions"));
    EXPECT_TRUE(fake.has("redraw -1 1 1"));
    EXPECT_TRUE(fake.has("redraw -1 2 1"));
}

TEST_F(ObjectStatus, LockingFollowsTheToolAndClearsTheUndoState) {
    buildChain({1, 2}, {10});
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.CreateNew(model);
    WORKMOD::AddJctToSelection(model, 2);
    WORKMOD::AddPipeToSelection(model, 1);
    WORKMOD::AddAnnotationToSelection(model, 1);
    EXPECT_EQ(WORKMOD::IsSelectionLocked(model), 0);
    WORKMOD::WorkspaceState().UndoFlag = 5;
    WORKMOD::SetLockToolState(-1);
    EXPECT_EQ(WORKMOD::WorkspaceState().LockToolState, 1);
    WORKMOD::ToggleSelectionLock(model);
    EXPECT_TRUE(jct(2).Locked);
    EXPECT_FALSE(jct(1).Locked);
    EXPECT_EQ(pipe(1).Locked, CPipe::kPipeLocked);
    EXPECT_TRUE(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(1)->Locked);
    EXPECT_EQ(WORKMOD::IsSelectionLocked(model), -1);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 0);
    WORKMOD::SetLockToolState(0);
    WORKMOD::ToggleSelectionLock(model);
    EXPECT_FALSE(jct(2).Locked);
    EXPECT_EQ(WORKMOD::IsSelectionLocked(model), 0);
    // With nothing selected the tool is never checked.
    WORKMOD::DeselectAllObjects(model, -1);
    WORKMOD::SetLockToolState(-1);
    EXPECT_EQ(WORKMOD::WorkspaceState().LockToolState, 0);
}

TEST_F(ObjectStatus, APipeHeldByALockOfAnotherKindKeepsItAndDoesNotCheckTheTool) {
    buildChain({1, 2, 3}, {10, 11});
    pipe(1).Locked = 1;
    WORKMOD::AddPipeToSelection(model, 1);
    WORKMOD::AddPipeToSelection(model, 2);
    EXPECT_EQ(WORKMOD::IsSelectionLocked(model), 0);
    WORKMOD::SetSelectionLocked(model, true);
    EXPECT_EQ(pipe(1).Locked, 1);
    EXPECT_EQ(pipe(2).Locked, CPipe::kPipeLocked);
    EXPECT_EQ(WORKMOD::IsSelectionLocked(model), -1);
    WORKMOD::SetSelectionLocked(model, false);
    EXPECT_EQ(pipe(1).Locked, 1);
    EXPECT_EQ(pipe(2).Locked, 0);
    EXPECT_EQ(WORKMOD::IsSelectionLocked(model), 0);
}

TEST_F(ObjectStatus, AJunctionsOwnClosedStateFollowsItsTypeConditionAndValveState) {
    buildChain({1, 2, 3, 4}, {});
    model.JunctionList().Junctions[1]->InitializeJctType(11);
    model.JunctionList().Junctions[1]->JctType = 11;
    jct(2).SpecialCondition(2);
    model.JunctionList().Junctions[3]->InitializeJctType(9);
    model.JunctionList().Junctions[3]->JctType = 9;
    jct(3).PutJctState(1);
    WORKMOD::UpdateJctModelStatus(model, 1);
    EXPECT_EQ(jct(1).ModelStatus, 0);
    EXPECT_EQ(jct(1).JctClosedBy, "J1");
    WORKMOD::UpdateJctModelStatus(model, 2);
    EXPECT_EQ(jct(2).ModelStatus, 2);
    EXPECT_EQ(jct(2).JctClosedBy, "");
    EXPECT_FALSE(fake.has("model status"));
    WORKMOD::UpdateJctModelStatus(model, 3);
    EXPECT_EQ(jct(3).JctClosedBy, "J3");
    jct(4).SpecialCondition(1);
    WORKMOD::AddJctToSelection(model, 4);
    WORKMOD::UpdateJctModelStatus(model, 0);
    EXPECT_EQ(jct(4).ModelStatus, 1);
    EXPECT_EQ(jct(4).JctClosedBy, "J4");
    EXPECT_TRUE(fake.has("model status"));
}

// A valve's loss curve is a data set of the raw data sets of its model; that set only the model beside the open one
// holds, so the valve of that model is judged by its own sets, not by the open model's.
TEST_F(ObjectStatus, AValveOfAModelBesideTheOpenOneFindsItsLossCurveInThatModelsDataSets) {
    testsupport::ModelOfItsOwn other;
    CRawDataManager& otherSets = *other.model.RawData();
    auto curve = otherSets.RawDataSet(otherSets.CreateRawDataSet("RDS7"));
    curve->AddXYData(1.0f, 2.0f, 1, -2);
    curve->AddXYData(2.0f, 5.0f, 1, -2);
    ASSERT_TRUE(!model.RawData() || model.RawData()->GetDataSetIndex("RDS7") == 0);

    const JctTypeFactory::Scoped valveType(8, &MakeJctValve);
    auto valve = std::make_shared<CJctCommon>();
    valve->SetLoadFlagForObj(true);
    valve->InitializeJctType(8);
    valve->JctType = 8;
    valve->Number(1);
    valve->JctIndex(1);
    valve->SetLoadFlagForObj(false);
    valve->RawDataFileName = "RDS7";
    auto& loss = dynamic_cast<CJctValve&>(*valve->SpecificJunctionType());
    loss.LossType = ValveLossModel::ResistanceCurve;
    loss.CurveFitType = 2;
    other.pieces.Junctions.Junctions.assign(1, nullptr);
    other.pieces.Junctions.Junctions.push_back(valve);
    other.pieces.Junctions.NumJcts = 1;

    WORKMOD::UpdateJctModelStatus(other.model, 1);
    std::vector<std::string> undefined;
    int16_t line = 0;
    for (int guard = 0; guard < 50; ++guard) {
        std::string text;
        valve->GetPropertyDefinedString(line, 0, true, text);
        if (line <= 0) break;
        undefined.push_back(text);
    }
    // The valve stands alone: its pipes are missing, its curve is not.
    EXPECT_NE(std::find(undefined.begin(), undefined.end(), "Pipe Connections"), undefined.end());
    EXPECT_EQ(std::find(undefined.begin(), undefined.end(), "Loss Value"), undefined.end());
}

TEST_F(ObjectStatus, ClearingInitialGuessesResetsValvesAndGuesses) {
    buildChain({1, 2, 3}, {10});
    pipe(1).InitialFlow = 12;
    pipe(1).InitialFlowUnits = "lbm/sec";
    jct(1).InitialPressure = 100;
    jct(1).InitialPressureUnits = "psia";
    model.JunctionList().Junctions[2]->InitializeJctType(21);
    model.JunctionList().Junctions[2]->JctType = 21;
    model.JunctionList().Junctions[3]->InitializeJctType(10);
    model.JunctionList().Junctions[3]->JctType = 10;
    jct(3).PutJctState(1);
    jct(3).ModelStatus = 1;
    jct(1).SpecialCondition(1);
    jct(1).SpecialConditionSolver = 0;
    WORKMOD::ClearInitialConditions(model);
    EXPECT_EQ(pipe(1).InitialFlow, 0);
    EXPECT_EQ(pipe(1).InitialFlowUnits, "None");
    EXPECT_EQ(jct(1).InitialPressure, 0);
    EXPECT_EQ(jct(1).InitialPressureUnits, "None");
    EXPECT_EQ(jct(3).ModelStatus, 0);
    EXPECT_EQ(jct(1).SpecialConditionSolver, 1);
    EXPECT_TRUE(fake.has("model status"));
}

TEST_F(ObjectStatus, MorphingIsAllowedAskedOrRefusedByTheScenariosHoldingTheJunction) {
    buildChain({5}, {});
    const std::string child = kBase + "/Case A";
    const int16_t childIndex = addScenario(kBase, "Case A");

    // No data anywhere, even with a child scenario: allowed without a question.
    EXPECT_EQ(WORKMOD::CheckJunctionMorph(model, 1), 1);
    EXPECT_TRUE(answers->messages.empty());

    // The child holds data of the junction: refused.
    model.Files().ScenarioManager->Scenario(childIndex)->AddStoredLine(1, jct(1).BuildData(false));
    EXPECT_EQ(WORKMOD::CheckJunctionMorph(model, 1), 0);
    EXPECT_EQ(answers->lastMessage(), "This junction cannot be morphed because dependent child scenarios exist.");

    // In the child, with data in the parent and no child of its own: asked; OK morphs, Cancel does not.
    model.Files().ScenarioManager->Scenario(1)->AddStoredLine(1, jct(1).BuildData(false));
    model.Files().ScenarioManager->CurrentPathName(child);
    answers->answerMessage(platform::vbOK);
    EXPECT_EQ(WORKMOD::CheckJunctionMorph(model, 1), 2);
    EXPECT_EQ(answers->lastMessage(),
              "This junction has data in an ancestor scenario. If you continue with the morphing this junction will "
              "be permanently disconnected from any ancestor.\n\nDo you want to continue with the morph?");
    EXPECT_EQ(answers->messages.back().style, platform::vbOKCancel + platform::vbQuestion + platform::vbDefaultButton2);
    answers->answerMessage(platform::vbCancel);
    EXPECT_EQ(WORKMOD::CheckJunctionMorph(model, 1), 0);

    // The same with a grandchild below: refused.
    addScenario(child, "Case B");
    EXPECT_EQ(WORKMOD::CheckJunctionMorph(model, 1), 0);
    EXPECT_EQ(answers->lastMessage(), "This junction cannot be morphed because dependent child scenarios exist.");
}

TEST_F(ObjectStatus, TheLastJunctionAndPipeAllowedCanBeAddedNoMore) {
    const int16_t saved = model.JunctionList().NumJcts;
    model.JunctionList().NumJcts = 9998;
    EXPECT_EQ(WORKMOD::CanAddJunction(model), -1);
    model.JunctionList().NumJcts = 9999;
    EXPECT_EQ(WORKMOD::CanAddJunction(model), 0);
    model.JunctionList().NumJcts = saved;
    EXPECT_EQ(answers->lastMessage(), "Cannot add new junction. Maximum number of junctions allowed is 9999.");
    EXPECT_EQ(answers->beeps, 1);
    model.PipeList().NumPipes = 9999;
    EXPECT_EQ(WORKMOD::CanAddPipe(model), 0);
    model.PipeList().NumPipes = 0;
    EXPECT_EQ(answers->lastMessage(), "Cannot add new pipe. Maximum number of pipes allowed is 9999.");
}

class Colours : public EditTest {};

TEST_F(Colours, TheNextColourRunsThroughTheFixedListOrStepsEvenly) {
    int32_t c = -1;
    std::vector<int32_t> fixed;
    for (int k = 0; k < 8; ++k) fixed.push_back(c = WORKMOD::GetNextColor(c, 0));
    EXPECT_EQ(fixed, (std::vector<int32_t>{255, 65280, 65535, 16711680, 16711935, 16776960, 16777215, 0}));
    EXPECT_EQ(WORKMOD::GetNextColor(-1, 8), 68);
    EXPECT_EQ(WORKMOD::GetNextColor(68, 8), 68 + 2097151);
    EXPECT_EQ(WORKMOD::GetNextColor(16777215 - 100, 8), 0);  // past white wraps to black
}

TEST_F(Colours, BasisPipesGetLinkColoursAndTheirLinkedPipesFollow) {
    for (int16_t n = 1; n <= 5; ++n) addPipe(n, {{0, 0}, {100, 100}});
    pipe(1).LinkData = -1;
    pipe(2).LinkData = -1;
    pipe(3).LinkData = -1;
    pipe(4).LinkData = 2;
    pipe(5).LinkData = 44;  // no such pipe
    WORKMOD::SetLinkDisplayMode(model, 1);
    EXPECT_EQ(WORKMOD::WorkspaceState().LinkDisplayMode, 1);
    EXPECT_EQ(pipe(1).WkspLinkPipeColor, 255);
    EXPECT_EQ(pipe(2).WkspLinkPipeColor, 65280);
    EXPECT_EQ(pipe(3).WkspLinkPipeColor, 65535);
    EXPECT_EQ(pipe(4).WkspLinkPipeColor, 65280);
    EXPECT_EQ(pipe(5).WkspLinkPipeColor, -1);
    EXPECT_TRUE(fake.has("redraw 0 0 0 status"));
    // The same mode again does nothing.
    fake.calls.clear();
    WORKMOD::SetLinkDisplayMode(model, 5);
    EXPECT_TRUE(fake.calls.empty());
}

TEST_F(Colours, ManyBasisPipesStepThroughTheColoursPassingOverThePipeColour) {
    for (int16_t n = 1; n <= 8; ++n) {
        addPipe(n, {{0, 0}, {100, 100}});
        pipe(n).LinkData = -1;
    }
    model.WorkspacePrefs().PipeColor = 68 + 2097151;  // the second colour is passed over
    WORKMOD::SetLinkDisplayMode(model, 1);
    EXPECT_EQ(pipe(1).WkspLinkPipeColor, 68);
    EXPECT_EQ(pipe(2).WkspLinkPipeColor, 68 + 2 * 2097151);
    EXPECT_EQ(pipe(3).WkspLinkPipeColor, 68 + 3 * 2097151);
}

TEST_F(Colours, TheBackgroundFollowsTheScenarioGeneration) {
    model.WorkspacePrefs().WorkspaceColor = 1;
    model.WorkspacePrefs().WorkspaceChildColor = 2;
    model.WorkspacePrefs().WorkspaceGrandChildColor = 3;
    model.WorkspacePrefs().WorkspaceOptimizedColor = 4;
    const struct {
        int16_t generation;
        int32_t colour;
    } rows[] = {{0, 1}, {1, 2}, {2, 3}, {3, 3}};
    for (const auto& row : rows) {
        model.Files().ScenarioManager->Generation(row.generation);
        EXPECT_EQ(WORKMOD::GetWorkspaceBackColor(model), row.colour) << row.generation;
    }
    model.Files().ScenarioManager->Scenario(model.Files().ScenarioManager->CurrentNumber())->DisconnectedFlag(true);
    EXPECT_EQ(WORKMOD::GetWorkspaceBackColor(model), 4);
    model.Files().ScenarioManager.reset();
    EXPECT_EQ(WORKMOD::GetWorkspaceBackColor(model), 1);
}

TEST_F(Colours, AZeroWidthAnnotationBoxGetsHalfTheIconSize) {
    CAnnotation& note = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.CreateNew(model);
    note.X1 = note.X2 = 1000;
    note.Y1 = 500;
    note.Y2 = 2000;
    note.LineX1 = note.LineX2 = 300;
    note.LineY1 = note.LineY2 = 300;
    WORKMOD::EnforceMinAnnotationSize(model, 1);
    const float half = WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false) / 2;
    EXPECT_FLOAT_EQ(note.X1, 1000 + half);  // X2 not above X1: X1 moves
    EXPECT_FLOAT_EQ(note.Y2, 2000);
    EXPECT_FLOAT_EQ(note.LineX2, 300 + half);
    EXPECT_FLOAT_EQ(note.LineY2, 300 + half);
}

TEST_F(Colours, ShiftMakesADraggedLineEndHorizontalOrVertical) {
    CAnnotation& note = WORKMOD::WorkspaceContentOf(model).AnnotateMgr.CreateNew(model);
    note.LineX1 = 100;
    note.LineY1 = 100;
    note.LineX2 = 900;
    note.LineY2 = 300;
    float dx = 0, dy = 0;
    WORKMOD::ConstrainLineHandleDrag(model, 1, dx, dy, 5, 900, 300, 1);  // wider than tall: horizontal
    EXPECT_FLOAT_EQ(dy, -200);
    EXPECT_FLOAT_EQ(dx, 0);
    dx = -750;
    dy = 0;
    WORKMOD::ConstrainLineHandleDrag(model, 1, dx, dy, 5, 900, 300, 1);  // now 50 across, 200 down: vertical
    EXPECT_FLOAT_EQ(dx, -800);
    dx = dy = 7;
    WORKMOD::ConstrainLineHandleDrag(model, 1, dx, dy, 2, 900, 300, 1);
    EXPECT_FLOAT_EQ(dx, 7);
    EXPECT_FLOAT_EQ(dy, 7);
}

// A model beside the one in use, as a held model's steps have it: the procedures handed it read and change its
// pieces and leave the model in use alone.
class HeldModel : public EditTest, protected workspacetest::SecondModel {
protected:
    // A selected pipe appended to the held model.
    int16_t addHeldPipe(int16_t number, float initialFlow) {
        const auto index = static_cast<int16_t>(pipes.NumPipes + 1);
        pipes.Pipes.emplace_back();
        pipes.NumPipes = index;
        CPipe& added = pipes.Pipes.back();
        added.PipeIndex = index;
        added.Number(number);
        added.InitialFlow = initialFlow;
        added.Selected = true;
        return index;
    }
};

TEST_F(HeldModel, ProceduresHandedAnotherModelReadAndChangeThatModelOnly) {
    // The model in use: pipes 3 and 8 with a guess, its base scenario current. The held model: pipes 9 and 4,
    // its current scenario a child.
    buildChain({1, 2, 3}, {3, 8});
    pipe(1).InitialFlow = 12;
    addHeldPipe(9, 20);
    addHeldPipe(4, 30);
    WORKMOD::AddPipeToSelection(model, 1);
    WORKMOD::AddPipeToSelection(model, 2);
    model.WorkspacePrefs().WorkspaceColor = 1;
    model.WorkspacePrefs().WorkspaceChildColor = 2;
    // The held model's own colours: a back colour taken from the model in use's preferences shows as 2.
    held.WorkspacePrefs().WorkspaceColor = 3;
    held.WorkspacePrefs().WorkspaceChildColor = 4;
    files.ScenarioManager->Generation(1);

    EXPECT_EQ(WORKMOD::GetLowestNumberedSelectedPipe(held), 2);
    EXPECT_EQ(WORKMOD::GetLowestNumberedSelectedPipe(model), 1);
    EXPECT_EQ(WORKMOD::GetWorkspaceBackColor(held), 4);
    EXPECT_EQ(WORKMOD::GetWorkspaceBackColor(model), 1);

    WORKMOD::ClearInitialConditions(held);
    EXPECT_EQ(pipes.Pipes[1].InitialFlow, 0);
    EXPECT_EQ(pipes.Pipes[2].InitialFlow, 0);
    EXPECT_EQ(pipe(1).InitialFlow, 12);
}

TEST_F(HeldModel, EditsOfAnotherModelChangeItsObjectsAndAreToldAsItsChange) {
    // Pipe position 1 in both models, selected: special conditions and a lock reach the held one's pipe.
    buildChain({1, 2}, {3});
    addHeldPipe(9, 20);
    WORKMOD::AddPipeToSelection(model, 1);
    WORKMOD::SetSpecialConditions(held);
    EXPECT_EQ(pipes.Pipes[1].SpecialCondition(), 1);
    EXPECT_EQ(pipe(1).SpecialCondition(), 0);
    ASSERT_EQ(shell.changedModels.size(), 1u);
    EXPECT_TRUE(shell.changedModels[0] == held);
    WORKMOD::SetSelectionLocked(held, true);
    EXPECT_EQ(pipes.Pipes[1].Locked, CPipe::kPipeLocked);
    EXPECT_EQ(pipe(1).Locked, 0);
    // An undo asks about the held model's results; declined, it undoes nothing.
    shell.confirm = false;
    WORKMOD::UndoLastOperation(held);
    ASSERT_EQ(shell.askedModels.size(), 1u);
    EXPECT_TRUE(shell.askedModels[0] == held);
    // Without a shell only the held model's file is marked unsaved.
    Link<WorkspaceEditShell>::Scoped none(nullptr);
    const int16_t openFlag = model.Document().ModelSavedFlag();
    document.ModelSavedFlag(-1);
    WORKMOD::SetSpecialConditions(held);
    EXPECT_EQ(document.ModelSavedFlag(), 0);
    EXPECT_EQ(model.Document().ModelSavedFlag(), openFlag);
}

// The pipe and icon procedures handed another model read its objects at the positions asked: position 1 of the
// held model is pipe 9 (three vertices, the second on the first) beside junction 5 at twice the base icon; position
// 1 of the model in use is pipe 3 beside a junction at the base icon.
TEST_F(HeldModel, PipeAndIconProceduresReadTheModelHandedAtThePositionAsked) {
    buildChain({1, 2}, {3});
    jct(1).ImageSize(0);
    workspacetest::appendPipe(pipes, 9, {{0, 0}, {0, 0}, {500, 0}});
    pipes.Pipes[1].Locked = CPipe::kPipeLocked;
    const int16_t heldJct = workspacetest::appendJct(junctions, 5, 0, 0);
    junctions.Junctions[static_cast<size_t>(heldJct)]->ImageSize(4);

    WORKMOD::AddPipeToSelection(held, 1);
    EXPECT_TRUE(pipes.Pipes[1].Selected);
    EXPECT_FALSE(pipe(1).Selected);
    EXPECT_EQ(WORKMOD::IsSelectionLocked(held), -1);
    EXPECT_EQ(WORKMOD::IsSelectionLocked(model), 0);
    EXPECT_EQ(WORKMOD::BuildPipePositionRecord(held, 1), " 1,9,3,0,0,0,0,500,0");
    EXPECT_EQ(WORKMOD::BuildPipePositionRecord(model, 1), " 1,3,2,2240,1240,4240,1240");
    EXPECT_TRUE(WORKMOD::RemoveDuplicateVertices(held, 1, true));
    EXPECT_EQ(pipes.Pipes[1].NumVerticies(), 2);
    EXPECT_EQ(pipe(1).NumVerticies(), 2);

    const float base = WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false);
    ASSERT_GT(base, 0);
    EXPECT_FLOAT_EQ(WORKMOD::GetJctIconSize(held, heldJct, WORKMOD::kWorkspaceWindow, false), 2 * base);
    EXPECT_FLOAT_EQ(WORKMOD::GetJctIconSize(model, 1, WORKMOD::kWorkspaceWindow, false), base);
    EXPECT_FLOAT_EQ(WORKMOD::GetJctIconSize(held, *junctions.Junctions[static_cast<size_t>(heldJct)], WORKMOD::kWorkspaceWindow, false), 2 * base);

    // A flow path's common pipe and its reversed pipes are found in the model handed.
    workspacetest::appendPipe(pipes, 4, {{500, 0}, {900, 0}});
    cFlowPath path;
    path.AddPipe(held, 9);
    path.AddPipe(held, 4);
    path.PipeTagCommon(held, 4);
    EXPECT_EQ(path.PipeIndexCommon(), 2);
    path.ReverseObjects(held);
    EXPECT_EQ(path.PipeIndex(1), 2);
    EXPECT_EQ(path.PipeIndex(2), 1);
    path.PipeTagCommon(model, 4);
    EXPECT_EQ(path.PipeIndexCommon(), 0);
}

// The lock check and the status refresh handed a model other than the one in use read that model's junctions at
// the selected positions and set that model's status; the model in use's junction at the same position is left.
class ObjectStatusOfASecondModel : public EditTest, protected workspacetest::SecondModel {};

TEST_F(ObjectStatusOfASecondModel, TheSelectionsLockAndStatusAreThoseOfTheModelHanded) {
    buildChain({1}, {});
    // Made as the model reader makes one, as the model in use's junctions are, so that it takes a condition.
    int16_t type = 1, status = 0;
    COMPDATA::AddJunctionFromDataLine(junctions, held.PipeGroups(), "", 1, type, false, status);
    junctions.NumJcts = 1;
    CJctCommon& heldJct = *junctions.Junctions[1];
    heldJct.JctType = 1;
    heldJct.Number(junctions, nullptr, 5);
    heldJct.Locked = true;
    heldJct.SpecialCondition(1);
    WORKMOD::AddJctToSelection(model, 1);
    EXPECT_EQ(WORKMOD::IsSelectionLocked(held), -1);
    EXPECT_EQ(WORKMOD::IsSelectionLocked(model), 0);

    jct(1).ModelStatus = 7;
    WORKMOD::UpdateJctModelStatus(held, 1);
    EXPECT_EQ(heldJct.ModelStatus, 1);
    EXPECT_EQ(heldJct.JctClosedBy, "J5");
    EXPECT_EQ(jct(1).ModelStatus, 7);
    EXPECT_EQ(jct(1).JctClosedBy, "");
}

}  // namespace
