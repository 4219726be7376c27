#include "design/optimizer/OptimizationLinks.h"

#include <gtest/gtest.h>

#include "design/goalseek/CvqkManager.h"
#include "design/goalseek/GoalSeekSolver.h"
#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/GoalSeekScenarioRecords.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "files/SettingsRecords.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/PipeSizingLinks.h"
#include "solver/run/RunFakes.h"
#include "solver/run/RunState.h"
#include "solver/network/NetworkSolveData.h"
#include "design/optimizer/OptimizationState.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/junctions/JunctionsState.h"
#include "fluids/FluidsState.h"
#include "testsupport/ModelOfItsOwn.h"

namespace {

using namespace Optimization;

TEST(OptimizationLinks, JunctionSetsRenumberingAndObjective) {
    const Model model = OpenModel();
    InitializeConstraintManagers(model);
    OptimizationOf(model).JctConstraintMgr.ClearAllSets();
    OptimizationOf(model).JctConstraintMgr.ConstraintSet(OptimizationOf(model).JctConstraintMgr.CreateConstraintSet("Spray"))->AddConstraintParam(306, "", 1, "");
    JunctionConstraintSets sets(model);
    EXPECT_EQ(sets.GetConstraintSetIndex("Spray"), 1);
    EXPECT_TRUE(sets.IsRelevantConstraintSet(1, 16));
    EXPECT_FALSE(sets.IsRelevantConstraintSet(1, 8));
    EXPECT_FALSE(sets.IsRelevantConstraintSet(2, 16));
    OptimizationOf(model).JctConstraintMgr.ClearAllSets();

    GoalSeekTags& references = GoalSeek::GoalSeekOf(model);
    references.ChangeObjTag(ModelObjectType::Junction, 12, 40);  // no manager: nothing to do
    GoalSeek::GoalSeekOf(model).VqkManager = std::make_unique<GoalSeek::CvqkManager>();
    GoalSeek::CvqkVariable& v = *GoalSeek::GoalSeekOf(model).VqkManager->VariableObj(GoalSeek::GoalSeekOf(model).VqkManager->AddVariable());
    v.ObjectTag = 12, v.LinkTag = 12;
    references.ChangeObjTag(ModelObjectType::Pipe, 12, 40);
    EXPECT_EQ(v.ObjectTag, 12);
    references.ChangeObjTag(ModelObjectType::Junction, 12, 40);
    EXPECT_EQ(v.ObjectTag, 40);
    EXPECT_EQ(v.LinkTag, 40);
    GoalSeek::GoalSeekOf(model).VqkManager.reset();

    const int32_t saved = model.Files().OptimizationControl.ObjectiveCategory;
    model.Files().OptimizationControl.ObjectiveCategory = 11;
    EXPECT_EQ(ControlRecordObjective(model).ObjectiveCategory(), 11);
    model.Files().OptimizationControl.ObjectiveCategory = saved;
}

}  // namespace

namespace optimization_links_scenarios {

TEST(OptimizationLinks, ScenarioRecordsSwitchTheGoalSeekRecordsByID) {
    const Model model = OpenModel();
    GoalSeek::ModelScenarioGoalSeekRecords records;
    EXPECT_TRUE(records.AppliedVariableIDs(model).empty()) << "no manager: nothing applied";
    records.ApplyRecords(model, {1}, {1});
    GoalSeek::GoalSeekOf(model).VqkManager = std::make_unique<GoalSeek::CvqkManager>();
    GoalSeek::CvqkManager& manager = *GoalSeek::GoalSeekOf(model).VqkManager;
    for (int k = 0; k < 3; ++k) manager.VariableObj(manager.AddVariable())->VariableID = manager.GetNextVaraibleIDToUse();
    for (int k = 0; k < 2; ++k) manager.GoalObj(manager.AddGoal())->GoalID = manager.GetNextGoalIDToUse();
    manager.VariableObj(2)->Apply = true;  // switched off by the scenario that does not list it
    records.ApplyRecords(model, {3, 9, 1}, {2});  // 9 belongs to no variable
    EXPECT_EQ(records.AppliedVariableIDs(model), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(records.AppliedGoalIDs(model), (std::vector<int32_t>{2}));
    EXPECT_FALSE(manager.VariableObj(2)->Apply);
    GoalSeek::GoalSeekOf(model).VqkManager.reset();
}

// The records mark the objects of the model they were made for: a pipe goal's mark lands on that model's pipe,
// the open model's is left as it was.
TEST(OptimizationLinks, ScenarioRecordsMarkTheObjectsOfTheModelTheyWereMadeFor) {
    const Model model = OpenModel();
    model.PipeList().Pipes.assign(2, CPipe{});
    const bool was = model.PipeList().Pipes[1].SuspendUpdates(true);
    model.PipeList().Pipes[1].Number(7);
    model.PipeList().Pipes[1].SuspendUpdates(was);
    model.PipeList().Pipes[1].PipeIndex = 1;
    model.PipeList().NumPipes = 1;
    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    pipes.Pipes = model.PipeList().Pipes;
    pipes.NumPipes = 1;
    JunctionsModelModuleState& junctions = beside.pieces.Junctions;
    junctions.Junctions.assign(1, nullptr);
    GoalSeek::GoalSeekOf(beside.model).VqkManager = std::make_unique<GoalSeek::CvqkManager>();
    GoalSeek::CvqkManager& manager = *GoalSeek::GoalSeekOf(beside.model).VqkManager;
    GoalSeek::CvqkGoal& goal = *manager.GoalObj(manager.AddGoal());
    goal.ObjectType = 0, goal.Object1Tag = "7", goal.Apply = true;

    GoalSeek::ModelScenarioGoalSeekRecords records;
    records.SetObjectIndices(beside.model);
    EXPECT_EQ(goal.ObjectIndex1, 1);
    EXPECT_TRUE(pipes.Pipes[1].IsVQKGoal);
    EXPECT_FALSE(model.PipeList().Pipes[1].IsVQKGoal);
    GoalSeek::GoalSeekOf(beside.model).VqkManager.reset();
    model.PipeList().Pipes.assign(1, CPipe{});
    model.PipeList().NumPipes = 0;
}

// A model's pipes are sized from their own model's range sets: in a model beside the open one, a pipe linked to a
// basis on that model's set keeps the size the set lists, and the open model's pipes find no such set.
TEST(OptimizationLinks, APipeListReachesTheRangeSetsOfItsOwnModel) {
    testsupport::ModelOfItsOwn beside;
    PipeSizeRangeSet set;
    set.RangeName = "Beside's sizes", set.MaterialName = "Steel";
    set.Sizes.push_back(PipeSizeRangeEntry{.SizeName = "4 inch", .TypeName = "STD"});
    OptimizationOf(beside.model).PipeSizeRanges.push_back(set);
    PipeListModuleState& pipes = beside.pieces.PipeList;
    pipes.Pipes.assign(3, CPipe{});
    pipes.NumPipes = 2;
    const auto pipe = [&pipes](int16_t index, int16_t number, const char* size) -> CPipe& {
        CPipe& p = pipes.Pipes[static_cast<size_t>(index)];
        const bool was = p.SuspendUpdates(true);
        p.Number(number);
        p.SuspendUpdates(was);
        p.PipeIndex = index, p.Material = "Steel", p.Size = size, p.MaterialType = "STD";
        return p;
    };
    pipe(1, 3, "6 inch").PipeSizeRangeName = "Beside's sizes";
    CPipe& follower = pipe(2, 5, "4 inch");

    follower.SetLinkData(pipes, 3);
    EXPECT_EQ(follower.PipeSizeRangeName, "Beside's sizes");
    EXPECT_EQ(follower.Size, "4 inch") << "the pipe was sized from another model's range sets";
    const PipeSizeRangeSets* openSets = OpenModel().PipeList().RangeSets;
    EXPECT_TRUE(openSets == nullptr || openSets->FindPipeSizeRangeIndex("Beside's sizes") == 0);
}

// A model's junctions reach its own constraint sets: a set made for a model beside the open one is found through
// that model's list and not through the open model's.
TEST(OptimizationLinks, AJunctionListReachesTheConstraintSetsOfItsOwnModel) {
    testsupport::ModelOfItsOwn beside;
    CConstraintManager& manager = OptimizationOf(beside.model).JctConstraintMgr;
    manager.ConstraintSet(manager.CreateConstraintSet("Beside's spray"))->AddConstraintParam(306, "", 1, "");
    const JctConstraintManager* sets = beside.pieces.Junctions.ConstraintSets;
    ASSERT_NE(sets, nullptr);
    EXPECT_EQ(sets->GetConstraintSetIndex("Beside's spray"), 1);
    EXPECT_TRUE(sets->IsRelevantConstraintSet(1, 16));
    const JctConstraintManager* openSets = OpenModel().JunctionList().ConstraintSets;
    EXPECT_TRUE(openSets == nullptr || openSets->GetConstraintSetIndex("Beside's spray") == 0);
}

}  // namespace optimization_links_scenarios

namespace optimization_links_results {

// A compressor held at a fixed mass flow, the goal seek variable's input (parameter 1, lbm/sec).
TEST(OptimizationLinks, GoalSeekResultsAreStoredAndGivenBackToAppliedRecords) {
    const Model model = OpenModel();
    JctTypeFactory::Scoped compressors{17, &MakeJctCompressor};
    auto jct = std::make_shared<CJctCommon>();
    jct->SetLoadFlagForObj(true);
    jct->InitializeJctType(17);
    jct->Number(12);
    jct->JctIndex(1);
    jct->SetLoadFlagForObj(false);
    model.JunctionList().Junctions.assign(1, nullptr);
    model.JunctionList().Junctions.push_back(jct);
    model.JunctionList().NumJcts = 1;
    WORKMOD::JunctionDestroyed();
    auto& compressor = *dynamic_cast<CJctCompressor*>(jct->SpecificJunctionType());
    compressor.CompressorType(CompressorModel::FixedMassFlow);
    compressor.DesignFlowHeadUnits("lbm/sec");
    compressor.DesignFlowHead(2.0f);

    GoalSeek::GoalSeekOf(model).VqkManager = std::make_unique<GoalSeek::CvqkManager>();
    GoalSeek::CvqkManager& manager = *GoalSeek::GoalSeekOf(model).VqkManager;
    GoalSeek::CvqkVariable& applied = *manager.VariableObj(manager.AddVariable());
    applied.VariableID = 4, applied.ObjectType = 17, applied.ObjectTag = 12, applied.ParameterType = 1;
    applied.Apply = true;
    GoalSeek::CvqkVariable& idle = *manager.VariableObj(manager.AddVariable());
    idle.VariableID = 9, idle.ObjectType = 17, idle.ObjectTag = 12, idle.ParameterType = 1;
    GoalSeek::CvqkGoal& goal = *manager.GoalObj(manager.AddGoal());
    goal.GoalID = 2, goal.GoalValue = 50.0f, goal.MaxMinObjIndex = 3, goal.Apply = true;
    goal.GoalValueSolver = 64.7f;  // the target as the set-up left it in solver units

    GoalSeek::ModelScenarioGoalSeekResults results;
    jct->TransferYVRAndVQKValuesToSolver(2, 1, 3.5f);  // where goal seek left the flow
    SOLVMOD::RunState run;
    run.network().Source = model;
    GoalSeek::UpdateFinalValues(manager, run.solveParts());
    EXPECT_EQ(results.VariableEntries(model), (std::vector<std::string>{"4,3.5", "9,0"}));
    EXPECT_EQ(results.GoalEntries(model), (std::vector<std::string>{"2,64.7,3"}));

    // A model opened afresh: nothing of the run is left on the records or the junction.
    jct->TransferYVRAndVQKValuesToSolver(2, 1, 2.0f);
    applied = GoalSeek::CvqkVariable{};
    applied.VariableID = 4, applied.ObjectType = 17, applied.ObjectTag = 12, applied.ParameterType = 1;
    applied.Apply = true;
    goal.MaxMinObjIndex = 0;
    goal.GoalActualSolver = 99.0f;
    SOLVMOD::testing::ScriptedNetwork network;
    Link<SOLVMOD::NetworkSolver>::Scoped networkLink{&network};
    SOLVMOD::RunState restoredRun;
    restoredRun.network().Source = model;
    const SOLVMOD::ConnectionRun restoring = SOLVMOD::ConnectionRunOf(restoredRun);
    results.UnarchiveVariable(restoring, "9,7.5");  // not applied: passed over
    results.UnarchiveVariable(restoring, "4,3.5");
    results.UnarchiveVariable(restoring, "77,1");   // no such variable
    results.UnarchiveGoal(restoring, "2,50,3");
    std::string units;
    float solver = 0.0f;
    jct->GetSolverValueInUserUnits(2, 1, units, solver);
    EXPECT_FLOAT_EQ(solver, 3.5f);
    EXPECT_FLOAT_EQ(applied.VariableValueSolver(), 3.5f);
    EXPECT_FLOAT_EQ(applied.VariableValueUser(), 3.5f);
    EXPECT_EQ(applied.VariableUserUnits(), "lbm/sec");
    EXPECT_FALSE(idle.HasSolverValue());
    // Only the restored junction's solve data are re-applied, once.
    EXPECT_EQ(network.calls, (std::vector<std::string>{"reapply"}));
    EXPECT_EQ(goal.MaxMinObjIndex, 3);
    // A pipe goal whose pipe this model lacks reads 0 from the restored results.
    EXPECT_FLOAT_EQ(goal.GoalActualSolver, 0.0f);

    GoalSeek::GoalSeekOf(model).VqkManager.reset();
    model.JunctionList().Junctions.assign(2, nullptr);
    model.JunctionList().NumJcts = 0;
    WORKMOD::JunctionDestroyed();
}

// A scenario of a model beside the open one stores that model's goal seek entries, and a restore into that
// model's run gives its entries back to that model's goal, the open model's records left as they were.
TEST(OptimizationLinks, GoalSeekResultsAreTheHandedModelsNotTheOpenModels) {
    const Model open = OpenModel();
    testsupport::ModelOfItsOwn beside;
    const auto goalOf = [](const Model& model, float target) -> GoalSeek::CvqkGoal& {
        std::unique_ptr<GoalSeek::CvqkManager>& manager = GoalSeek::GoalSeekOf(model).VqkManager;
        manager = std::make_unique<GoalSeek::CvqkManager>();
        GoalSeek::CvqkGoal& goal = *manager->GoalObj(manager->AddGoal());
        goal.GoalID = 2, goal.GoalValueSolver = target, goal.Apply = true;
        return goal;
    };
    GoalSeek::CvqkGoal& openGoal = goalOf(open, 10.0f);
    GoalSeek::CvqkGoal& besideGoal = goalOf(beside.model, 20.0f);

    GoalSeek::ModelScenarioGoalSeekResults results;
    EXPECT_EQ(results.GoalEntries(beside.model), (std::vector<std::string>{"2,20,0"}));
    EXPECT_EQ(results.GoalEntries(open), (std::vector<std::string>{"2,10,0"}));
    SOLVMOD::RunState run;
    run.network().Source = beside.model;
    results.UnarchiveGoal(SOLVMOD::ConnectionRunOf(run), "2,20,3");
    EXPECT_EQ(besideGoal.MaxMinObjIndex, 3);
    EXPECT_EQ(openGoal.MaxMinObjIndex, 0) << "the restore wrote into the open model's goal";
    GoalSeek::GoalSeekOf(open).VqkManager.reset();
}

// Renumbering a junction of a model beside the open one renumbers that model's goal-seek records, not the open
// model's.
TEST(OptimizationLinks, RenumberingReachesTheGoalSeekRecordsOfItsOwnModel) {
    JctTypeFactory::Scoped compressors{17, &MakeJctCompressor};
    const Model open = OpenModel();
    testsupport::ModelOfItsOwn beside;
    const auto variableOn = [](const Model& model) -> GoalSeek::CvqkVariable& {
        std::unique_ptr<GoalSeek::CvqkManager>& manager = GoalSeek::GoalSeekOf(model).VqkManager;
        manager = std::make_unique<GoalSeek::CvqkManager>();
        GoalSeek::CvqkVariable& variable = *manager->VariableObj(manager->AddVariable());
        variable.ObjectType = 17, variable.ObjectTag = 12, variable.LinkTag = 12;
        return variable;
    };
    GoalSeek::CvqkVariable& openVariable = variableOn(open);
    GoalSeek::CvqkVariable& besideVariable = variableOn(beside.model);
    auto jct = std::make_shared<CJctCommon>();
    jct->SetLoadFlagForObj(true);
    jct->InitializeJctType(17);
    jct->Number(12);
    jct->JctIndex(1);
    jct->SetLoadFlagForObj(false);
    JunctionsModelModuleState& junctions = beside.pieces.Junctions;
    junctions.Junctions.assign(1, nullptr);
    junctions.Junctions.push_back(jct);
    junctions.NumJcts = 1;

    jct->Number(junctions, nullptr, 40);
    EXPECT_EQ(besideVariable.ObjectTag, 40);
    EXPECT_EQ(openVariable.ObjectTag, 12) << "renumbering another model's junction renumbered the open model's records";
    GoalSeek::GoalSeekOf(open).VqkManager.reset();
}

}  // namespace optimization_links_results
