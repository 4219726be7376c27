#include "design/goalseek/GoalSeekOutput.h"

#include "design/goalseek/CvqkManager.h"
#include "design/goalseek/GoalSeekSolver.h"
#include "files/SettingsRecords.h"
#include "solver/setup/RealModelTestSupport.h"
#include "files/FilesState.h"

#include <gtest/gtest.h>

namespace goalseekoutputtest {

class GoalSeekOutput : public SOLVMOD::RealModelTest {
protected:
    GoalSeekOutput() {
        GoalSeek::GoalSeekOf(OpenModel()).VqkManager = std::make_unique<GoalSeek::CvqkManager>();
        model.Files().VqkAccess = 1;
    }
    ~GoalSeekOutput() override {
        GoalSeek::GoalSeekOf(OpenModel()).VqkManager = std::move(savedManager_);
        model.Files().VqkAccess = savedAccess_;
    }

    GoalSeek::CvqkGoal& goal(int16_t kind, const std::string& tag, int16_t parameter, float value, float reached) {
        GoalSeek::CvqkGoal& g = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager->GoalObj(GoalSeek::GoalSeekOf(OpenModel()).VqkManager->AddGoal());
        g.ObjectType = kind, g.Object1Tag = tag, g.ParameterType = parameter, g.Apply = true;
        g.GoalValue = value, g.GoalValueUnits = "psia", g.GoalActualUser = reached;
        return g;
    }

private:
    std::unique_ptr<GoalSeek::CvqkManager> savedManager_ = std::move(GoalSeek::GoalSeekOf(OpenModel()).VqkManager);
    int16_t savedAccess_ = model.Files().VqkAccess;
};

// A difference goal between the inlet of J4 and the outlet of J9, a goal not applied, and a goal missed: the rows
// carry the objects' numbers and names, and the check of each applied goal.
TEST_F(GoalSeekOutput, GoalsAreListedWithTheirObjectsAndChecks) {
    add(2, 4).Name("Supply");
    add(2, 9);
    GoalSeek::CvqkGoal& difference = goal(2, "4", 2, 10.0f, 10.01f);
    difference.Differential = true;
    difference.Object1Location = 1;
    difference.Object2Tag = "9";
    difference.Object2Location = 2;
    goal(2, "9", 2, 50.0f, 0.0f).Apply = false;
    goal(2, "9", 2, 100.0f, 99.4f);
    const GoalSeek::ModelGoalSeekOutput output{model};
    ASSERT_TRUE(output.GoalSeekInUse());

    const std::vector<SOLVMOD::GoalTableEntry> entries = output.GoalEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].ObjectTypeName, COMPDATA::GetJunctionTypeName(2));
    EXPECT_EQ(entries[0].Object1Text, "J4  (Supply)");
    EXPECT_EQ(entries[0].Object1Location, 1);
    EXPECT_EQ(entries[0].Object2Text, "J9  (Tank)");  // a default name is kept
    EXPECT_EQ(entries[0].Object2Location, 2);
    EXPECT_DOUBLE_EQ(entries[0].ActualValue, 10.01f);
    EXPECT_FALSE(entries[1].Apply);

    const std::vector<SOLVMOD::GoalResult> results = output.GoalResults();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[0].Met);
    EXPECT_FALSE(results[1].Apply);
    EXPECT_FALSE(results[2].Met);
    EXPECT_EQ(results[2].Message, "VQK Goal may not be valid. User goal = 100 psia. Final goal result = 99.4 psia.");

    model.Files().VqkAccess = 2;
    EXPECT_FALSE(output.GoalSeekInUse());
}

// A variable shows its junction, its parameter's name and the final value in the input's own units.
TEST_F(GoalSeekOutput, VariablesShowTheirFinalValueInTheInputsUnits) {
    CJctTank& tank = as<CJctTank>(add(2, 3));
    tank.SurfacePressure = 50.0f;
    tank.SurfacePressureUnits = "psig";
    GoalSeek::CvqkVariable& v = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager->VariableObj(GoalSeek::GoalSeekOf(OpenModel()).VqkManager->AddVariable());
    v.ObjectType = 2, v.ObjectTag = 3, v.ParameterType = 0, v.Apply = true;
    v.SetVariableValueSolver(model, 84.696f, true);  // psia
    const std::vector<SOLVMOD::GoalVariableEntry> entries = GoalSeek::ModelGoalSeekOutput(model).VariableEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].JunctionText, "J3  (Tank)");
    EXPECT_EQ(entries[0].ParameterName, "Pressure");
    EXPECT_EQ(entries[0].VariableUserUnits, "psig");
    EXPECT_NEAR(entries[0].Value, 84.696 - 14.696, 1e-3);  // gauge over the standard atmosphere

    // The results file's lists: IDs all or applied, values by ID in solver units.
    v.VariableID = 7;
    GoalSeek::CvqkVariable& idle = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager->VariableObj(GoalSeek::GoalSeekOf(OpenModel()).VqkManager->AddVariable());
    idle.VariableID = 8;
    const GoalSeek::ModelGoalSeekOutput output{model};
    EXPECT_EQ(output.VariableIds(true), (std::vector<int32_t>{7}));
    EXPECT_EQ(output.VariableIds(false), (std::vector<int32_t>{7, 8}));
    const std::vector<double> values = output.VariableValues({7, 99});
    ASSERT_EQ(values.size(), 2u);
    EXPECT_FLOAT_EQ(static_cast<float>(values[0]), 84.696f);
    EXPECT_FLOAT_EQ(static_cast<float>(values[1]), GoalSeek::kUnsetBound);
}

// An unmet goal names each variable the seek left at a bound, in the bound's own units; a variable inside its
// bounds, or at a bound of a met goal, is not named.
TEST_F(GoalSeekOutput, AnUnmetGoalNamesTheVariablesStoppedAtABound) {
    for (int16_t tag : {3, 4}) {
        CJctTank& tank = as<CJctTank>(add(2, tag));
        tank.SurfacePressure = 50.0f;
        tank.SurfacePressureUnits = "psig";
    }
    GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager;
    auto variable = [&](int16_t tag, float lower, float upper, float reachedPsia) {
        GoalSeek::CvqkVariable& v = *m.VariableObj(m.AddVariable());
        v.ObjectType = 2, v.ObjectTag = tag, v.ParameterType = 0, v.Apply = true;
        v.BoundLower = lower, v.BoundUpper = upper;
        GoalSeek::SetupBoundsSolver(model, m);
        v.SetVariableValueSolver(model, reachedPsia, true);
    };
    variable(3, 10.0f, 120.0f, 120.0f + 14.696f);  // at its upper bound of 120 psig
    variable(4, 10.0f, 120.0f, 60.0f);             // inside
    GoalSeek::CvqkGoal& missed = goal(2, "9", 2, 300.0f, 250.0f);
    const GoalSeek::ModelGoalSeekOutput output{model};
    std::vector<SOLVMOD::GoalResult> results = output.GoalResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].Met);
    EXPECT_TRUE(results[0].VariableAtBound);
    EXPECT_EQ(results[0].Message, "VQK Goal may not be valid. User goal = 300 psia. Final goal result = 250 psia. The "
                                  "variable Pressure of " + COMPDATA::GetJunctionTypeName(2) +
                                      " junction 3 stopped at its upper bound of 120 psig.");

    // The lower bound likewise; a met goal says nothing of bounds.
    m.VariableObj(1)->SetVariableValueSolver(model, 10.0f + 14.696f, true);
    results = output.GoalResults();
    EXPECT_NE(results[0].Message.find("junction 3 stopped at its lower bound of 10 psig."), std::string::npos)
        << results[0].Message;
    missed.GoalActualUser = 300.0f;
    results = output.GoalResults();
    EXPECT_TRUE(results[0].Met);
    EXPECT_EQ(results[0].Message, "");
    EXPECT_FALSE(results[0].VariableAtBound);
}

}  // namespace goalseekoutputtest
