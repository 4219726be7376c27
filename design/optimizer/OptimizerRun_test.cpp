#include "design/optimizer/OptimizerRun.h"

#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/CConstraintSet.h"
#include "design/optimizer/OptimizationLinks.h"
#include "design/optimizer/OptimizerEngine.h"
#include "design/optimizer/OptimizedPipeModelTest.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "files/SettingsRecords.h"
#include "foundation/ModelDocument.h"
#include "solver/connect/AirModelTestSupport.h"
#include "solver/connect/NetworkConnection.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/run/RunDriver.h"
#include "solver/output/SolvedTableSources.h"
#include "solver/results/OptimizedPipeValues.h"
#include "solver/results/PipeOptimizationText.h"
#include "solver/results/PipeOutputValues.h"
#include "solver/run/RunStatus.h"
#include "platform/Prompt.h"
#include "solver/network/NetworkSolveData.h"
#include "testsupport/TempFolder.h"
#include "design/optimizer/OptimizationState.h"
#include "files/FilesState.h"
#include "model/pipes/CPipe.h"
#include "document/DocumentRun.h"
#include "solver/run/RunState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>
#include "files/Model.h"

namespace optimizerruntest {

using namespace Optimization;

constexpr double kPi = 3.14159265358979;
// Air's gas constant, ft lbf / (lbm R) (molar mass 28.964, universal constant 1545.35).
constexpr double kAirGasConstant = 1545.35 / 28.964;

class OptimizerRun : public OptimizedPipeModelTest {
protected:
    OptimizerRun() {
        OpenModel().Document().ModelFilePath = (folder / "tiny.svx").string();
        InitializeConstraintManagers(OpenModel());
        ScenarioRecordDefaults::SetOptimizationDefaults(model.Files().OptimizationControl, false);
        model.Files().OptimizationControl.Level = 4;
        model.Files().OptimizationControl.Method = 3;
        model.Files().OptimizationControl.ObjectiveCategory = 11;  // an engineering parameter: the pipes' flow volume
        model.Files().OptimizationControl.NumObjectiveCostTypes = 1;
        model.Files().OptimizationControl.ObjectiveCostTypes[1] = 11;
        model.Files().CostSettings.MaxInitialCost = -1.0f;
    }
    ~OptimizerRun() override {
        model.Files().OptimizationControl = savedControl_;
        model.Files().CostSettings = savedCost_;
        OptimizationOf(OpenModel()).PipeSizeRanges.clear();
        ClearOptimizationSets(OpenModel());
        ClearOptimizerArrays();
    }

    CPipe& onePipeUnderMaximumVelocity(double D0, float W, float maximumVelocity) {
        return optimizedPipeUnderMaximumVelocity(D0, W, maximumVelocity);
    }

    testsupport::TempFolder folder;
    ControlRecordObjective objective{model};
    Link<OptimizationObjective>::Scoped objectiveLink{&objective};
    ModelOptimizer optimizer{model};
    Link<SOLVMOD::RunOptimizer>::Scoped optimizerLink{&optimizer};

private:
    OptimizationControlRecord savedControl_ = model.Files().OptimizationControl;
    CostSettingsRecord savedCost_ = model.Files().CostSettings;
};

TEST_F(OptimizerRun, OnePipeEndsAtTheDiameterOfItsMaximumVelocity) {
    for (int16_t method : {1, 2, 3, 4}) {
        SCOPED_TRACE(method);
        clearModel();
        OptimizationOf(OpenModel()).PipeSizeRanges.clear();
        ClearOptimizationSets(OpenModel());
        model.Files().OptimizationControl.Method = method;
        const float W = 1.0f, vmax = 50.0f;
        onePipeUnderMaximumVelocity(0.5, W, vmax);
        const SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(StartDocumentRun(), model);
        ASSERT_TRUE(outcome.Ran);
        ASSERT_EQ(outcome.Status, 0) << SOLVMOD::GetSolverErrorText(outcome.Status);
        // The closed form at the outlet, where the gas is lightest and fastest: D = sqrt(4 W / (pi rho vmax)).
        const auto& out = DocumentRun().flow().Pipes[1];
        const double rho = out.OutputPressureStatic[2] * 144.0 / (kAirGasConstant * out.OutputTemperatureStatic[2]);
        const double expected = std::sqrt(4.0 * W / (kPi * rho * vmax));
        EXPECT_NEAR(DocumentRun().flow().Designs[1].Section.IDFeet, expected, 0.005 * expected);
        EXPECT_NEAR(model.PipeList().Pipes[1].ContinuousDiaFt, expected, 0.005 * expected);
        EXPECT_GT(ModelOptimizer(model).SolverCalls(), 3);
        EXPECT_EQ(model.Files().OptimizationControl.Method, method);
        // Print level 0 leaves no library output behind.
        EXPECT_FALSE(std::filesystem::exists(folder / "opt_qzk.txt"));
    }
}

TEST_F(OptimizerRun, ASmallNetworkEndsFeasibleAndBelowItsStartingCost) {
    // Tank J1 -> pipe 1 -> branch J2 -> pipes 2 and 3 -> outflows of 0.6 and 0.4 lbm/s at J3 and J4, every pipe
    // optimized under 60 ft/s.
    airTank(1, 100.0f);
    add(1, 2);
    const float flows[] = {0.6f, 0.4f};
    for (int k = 0; k < 2; ++k) {
        CJctFlowKnown& out = as<CJctFlowKnown>(add(3, static_cast<int16_t>(3 + k)));
        out.FlowType = 1;
        out.FlowValue = flows[k];
        out.FlowUnits = "lbm/sec";
        out.PositionCode = FlowKnownPosition::Outflow;
    }
    frictionPipe(1, 1, 2, 0.5, 100.0, 0.02f);
    frictionPipe(2, 2, 3, 0.5, 100.0, 0.02f);
    frictionPipe(3, 2, 4, 0.5, 100.0, 0.02f);
    PipeSizeRangeSet range;
    range.RangeName = "Round";
    range.IsContinuous = 1;
    range.Sizes.push_back({"small", "", 0.05f, 0, 0, 0});
    range.Sizes.push_back({"large", "", 1.0f, 0, 0, 0});
    OptimizationOf(OpenModel()).PipeSizeRanges.push_back(range);
    const int16_t set = OptimizationOf(OpenModel()).PipeConstraintMgr.CreateConstraintSet("Vmax");
    OptimizationOf(OpenModel()).PipeConstraintMgr.ConstraintSet(set)->AddConstraintParam(1, "", 60.0f, "feet/sec");
    for (int p = 1; p <= 3; ++p) {
        model.PipeList().Pipes[static_cast<size_t>(p)].OptimizeFlag = 5;
        model.PipeList().Pipes[static_cast<size_t>(p)].PipeSizeRangeName = "Round";
        model.PipeList().Pipes[static_cast<size_t>(p)].ConstraintNames = {"Vmax"};
    }
    const SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(StartDocumentRun(), model);
    ASSERT_EQ(outcome.Status, 0) << SOLVMOD::GetSolverErrorText(outcome.Status);
    const OptimizerEngineState& e = Engine();
    ASSERT_EQ(e.NumDesignVariables, 3);
    ASSERT_EQ(e.NumConstraints, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_LE(e.ConstraintValue[static_cast<size_t>(i)], 1.01 * GetViolatedConstraintTolerance(model, true)) << i;
    // Flow volume: three pipes of 0.5 ft at the start.
    const double start = 3 * kPi / 4 * 0.25 * 100.0;
    EXPECT_NEAR(ModelOptimizer(model).GetObjectiveValue(1), start, 1e-3 * start);
    EXPECT_LT(e.LastObjectiveTotal, 0.5 * start);
    // Every pipe ends at its own velocity limit: D = sqrt(4 W / (pi rho vmax)) at its outlet.
    const double W[] = {1.0, 0.6, 0.4};
    for (int p = 1; p <= 3; ++p) {
        const auto& out = DocumentRun().flow().Pipes[static_cast<size_t>(p)];
        const double rho = out.OutputPressureStatic[2] * 144.0 / (kAirGasConstant * out.OutputTemperatureStatic[2]);
        const double expected = std::sqrt(4.0 * W[p - 1] / (kPi * rho * 60.0));
        EXPECT_NEAR(DocumentRun().flow().Designs[static_cast<size_t>(p)].Section.IDFeet, expected, 0.005 * expected) << p;
    }
}

// A design the search cannot make feasible: continuously, even the largest size of the range leaves the gas
// faster than 0.5 ft/s; discretely, the velocity must lie between 5.5 and 8 ft/s, which only diameters of about
// 0.56 to 0.67 ft give (10 ft/s at 0.5 ft, 2.5 at 1 ft, rho about 0.5 lbm/ft3), between the listed sizes. The run
// still hands the output the solution of the last design (the Output shows it under its warning, for finding what
// is violated), and its time is the run's own.
TEST_F(OptimizerRun, AnInfeasibleEndGivesItsStatusAndTheLastDesignsSolution) {
    const struct {
        int16_t level;
        float maximumVelocity, minimumVelocity;
        SOLVMOD::RunStatusCode status;
    } cases[] = {{4, 0.5f, 0.0f, SOLVMOD::RunStatusCode::ContinuousInfeasible},
                 {5, 8.0f, 5.5f, SOLVMOD::RunStatusCode::DiscreteInfeasible}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        clearModel();
        OptimizationOf(OpenModel()).PipeSizeRanges.clear();
        ClearOptimizationSets(OpenModel());
        const float W = 1.0f;
        onePipeUnderMaximumVelocity(0.5, W, c.maximumVelocity);
        model.Files().OptimizationControl.Level = c.level;
        if (c.minimumVelocity > 0.0f)
            OptimizationOf(OpenModel()).PipeConstraintMgr.ConstraintSet(1)->AddConstraintParam(2, "", c.minimumVelocity, "feet/sec");
        if (c.level == 5) {
            PipeSizeRangeSet& range = OptimizationOf(OpenModel()).PipeSizeRanges.back();
            range.IsContinuous = 0;
            range.Sizes = {{"small", "", 0.25f, 0, 0, 0}, {"medium", "", 0.5f, 0, 0, 0}, {"large", "", 1.0f, 0, 0, 0}};
        }
        const auto started = std::chrono::steady_clock::now();
        const SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(StartDocumentRun(), model);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_EQ(outcome.Status, static_cast<int32_t>(c.status)) << SOLVMOD::GetSolverErrorText(outcome.Status);
        // The run's time is taken from the time of day, which a float holds to 2 ms (8 ms late in the day): a run
        // quicker than that (a Release build's) reads 0.
        EXPECT_GE(DocumentRun().driver().ElapsedTime, 0.0f);
        EXPECT_LE(DocumentRun().driver().ElapsedTime, wall + 0.05);
        // The outlet velocity of the results, by hand from the last design's diameter and the solved outlet state:
        // v = W / (rho A), rho = P / (R T).
        const auto& out = DocumentRun().flow().Pipes[1];
        const double D = out.IDFeet;
        ASSERT_GT(D, 0.2);
        const double rho = out.OutputPressureStatic[2] * 144.0 / (kAirGasConstant * out.OutputTemperatureStatic[2]);
        const double v = W / (rho * kPi / 4 * D * D);
        std::vector<double> values;
        SOLVMOD::GetPipeOutputValues(DocumentRun().solveParts(), nullptr, values, 6, "", 1, 0, 0, -1, 0, 0);
        ASSERT_GE(values.size(), 2u);
        EXPECT_NEAR(values[1], v, 0.005 * v);
        EXPECT_TRUE(values[1] > c.maximumVelocity || values[1] < c.minimumVelocity) << values[1];
        // The results the scenario's archive and the junction tables read are the last design's solution too.
        EXPECT_NEAR(model.PipeList().Pipes[1].OutputFlowPipe, W, 1e-3 * W);
        EXPECT_NEAR(model.JunctionList().Junctions[2]->OutputPressureStag, out.OutputPressureStag[2], 1e-3);
    }
}

// A limit in a unit the conversions do not know is converted again at every trial: the person is told once a
// run, and the next run tells again.
TEST_F(OptimizerRun, AnUnknownUnitMetAtEveryTrialIsToldOnceARun) {
    onePipeUnderMaximumVelocity(0.5, 1.0f, 50.0f);
    OptimizationOf(OpenModel()).PipeConstraintMgr.ConstraintSet(1)->AddConstraintParam(2, "", 1.0f, "furlongs/fortnight");
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scoped(answers);
    const auto unknownUnitBoxes = [&] {
        return std::count_if(answers->messages.begin(), answers->messages.end(), [](const platform::MessageRequest& m) {
            return m.text.find("Unknown units are:") != std::string::npos && m.text.find("furlongs/fortnight") != std::string::npos;
        });
    };
    SOLVMOD::RunModel(StartDocumentRun(), model);
    ASSERT_GT(ModelOptimizer(model).SolverCalls(), 3);
    EXPECT_EQ(unknownUnitBoxes(), 1);
    SOLVMOD::RunModel(StartDocumentRun(), model);
    EXPECT_EQ(unknownUnitBoxes(), 2);
}

}  // namespace optimizerruntest

namespace optimizerruntest {

// What a run could write into the model's pipe: its own section, the solver's copy of it and what follows a
// section change (friction, fittings), field by field.
struct PipeSizes {
    float id = 0;
    std::string idUnits, size, type, solverSize, solverType, roughnessUnits;
    double ownID = 0, ownArea = 0, solverID = 0, solverArea = 0, reducedID = 0, reducedArea = 0, perimeter = 0;
    double width = 0, height = 0;
    float roughness = 0, eps = 0, losses = 0;
    int16_t roughnessType = 0;
    explicit PipeSizes(const CPipe& p)
        : id(p.ID()), idUnits(p.IDUnits()), size(p.Size), type(p.MaterialType), solverSize(p.SolverSize),
          solverType(p.SolverMaterialType), roughnessUnits(p.RoughnessUnitsSelect(DiameterBasis::Solver)),
          ownID(p.IDFeet(DiameterBasis::Own)), ownArea(p.Area(DiameterBasis::Own)),
          solverID(p.IDFeet(DiameterBasis::Solver)), solverArea(p.Area(DiameterBasis::Solver)),
          reducedID(p.IDFeet(DiameterBasis::SolverReduced)), reducedArea(p.Area(DiameterBasis::SolverReduced)),
          perimeter(p.Perimeter(DiameterBasis::Solver)), width(p.DuctWidthFeet(DiameterBasis::Solver)),
          height(p.DuctHeightFeet(DiameterBasis::Solver)), roughness(p.RoughnessSelect(DiameterBasis::Solver)),
          eps(p.eps()), losses(p.Losses), roughnessType(p.RoughnessTypeSelect(DiameterBasis::Solver)) {}
    bool operator==(const PipeSizes&) const = default;
};

// Two runs of one model, each handed its own trial diameter: each solves and prices its own, and the model's pipe
// keeps its sizes through both trials.
TEST_F(OptimizerRun, TwoRunsTryTheirOwnDiametersAndTheModelsPipeKeepsItsSizes) {
    const float W = 1.0f;
    onePipeUnderMaximumVelocity(0.5, W, 50.0f);
    model.Files().OptimizationControl.Level = 0;  // plain runs set the runs up
    SOLVMOD::RunState narrow, wide;
    ASSERT_EQ(SOLVMOD::RunModel(narrow, model).Status, 0);
    ASSERT_EQ(SOLVMOD::RunModel(wide, model).Status, 0);
    const PipeSizes before(model.PipeList().Pipes[1]);
    ASSERT_FLOAT_EQ(static_cast<float>(before.ownID), 0.5f);

    model.Files().OptimizationControl.Level = 4;
    InitOptimizer(model);
    ASSERT_EQ(GetNumDesignVariables(), 1);
    const auto trial = [&](SOLVMOD::RunState& run, double diameter) {
        Engine().DesignVariableValue[1] = diameter;
        const SOLVMOD::ConnectionRun connection = SOLVMOD::ConnectionRunOf(run);
        optimizer.ApplyTrialDesign(connection);
        int16_t quiet = 0, special = 0;
        std::string text;
        EXPECT_EQ(SOLVMOD::ModelNetworkSolver::Instance().SolveNetwork(connection, 1, quiet, text, -1, special), 0) << text;
        EvaluateObjective(connection, true);
        return Engine().LastObjectiveTotal;
    };
    const double narrowVolume = trial(narrow, 0.3);
    const double wideVolume = trial(wide, 0.6);
    CloseOptimizerOutput(model);

    EXPECT_FLOAT_EQ(static_cast<float>(narrow.flow().Pipes[1].IDFeet), 0.3f);
    EXPECT_FLOAT_EQ(static_cast<float>(wide.flow().Pipes[1].IDFeet), 0.6f);
    // The objective is the pipes' flow volume at the run's own diameter.
    EXPECT_NEAR(narrowVolume, kPi / 4 * 0.3 * 0.3 * 100.0, 1e-4);
    EXPECT_NEAR(wideVolume, kPi / 4 * 0.6 * 0.6 * 100.0, 1e-4);
    // The narrow pipe loses more pressure for the same flow.
    EXPECT_LT(narrow.flow().Pipes[1].OutputPressureStatic[2], wide.flow().Pipes[1].OutputPressureStatic[2] - 0.1);
    EXPECT_EQ(PipeSizes(model.PipeList().Pipes[1]), before);
}

// Neither a plain run nor a whole optimization writes the model's pipe: the optimum is the run's, and a plain run
// after the optimization solves the pipe at its own diameter again.
TEST_F(OptimizerRun, RunsLeaveThePipesSizesAsTheyWereAndTheOptimumIsTheRuns) {
    // The pipe's section complete, as reading a model file leaves it.
    onePipeUnderMaximumVelocity(0.5, 1.0f, 50.0f).UpdateAreaAndDependents(DiameterBasis::Own);
    const PipeSizes before(model.PipeList().Pipes[1]);
    ASSERT_GT(before.ownArea, 0.0);
    model.Files().OptimizationControl.Level = 0;
    SOLVMOD::RunState plainBefore;
    ASSERT_EQ(SOLVMOD::RunModel(plainBefore, model).Status, 0);
    EXPECT_EQ(PipeSizes(model.PipeList().Pipes[1]), before);
    EXPECT_EQ(plainBefore.flow().Designs[1].Section, model.PipeList().Pipes[1].OwnSection());

    model.Files().OptimizationControl.Level = 4;
    SOLVMOD::RunState run;
    ASSERT_EQ(SOLVMOD::RunModel(run, model).Status, 0);
    EXPECT_EQ(PipeSizes(model.PipeList().Pipes[1]), before);
    // The optimum is the run's last trial, recorded in the run.
    const PipeOptimizedSize& optimum = run.flow().Designs[1];
    ASSERT_TRUE(optimum.Recorded);
    EXPECT_FLOAT_EQ(optimum.Section.IDFeet, run.flow().Sections[1].IDFeet);
    EXPECT_GT(std::abs(optimum.Section.IDFeet - before.solverID), 0.01);

    model.Files().OptimizationControl.Level = 0;
    SOLVMOD::RunState plainAfter;
    ASSERT_EQ(SOLVMOD::RunModel(plainAfter, model).Status, 0);
    EXPECT_EQ(PipeSizes(model.PipeList().Pipes[1]), before);
    EXPECT_EQ(plainAfter.flow().Pipes[1].IDFeet, plainBefore.flow().Pipes[1].IDFeet);
    EXPECT_EQ(plainAfter.flow().Pipes[1].OutputPressureStatic[2], plainBefore.flow().Pipes[1].OutputPressureStatic[2]);
}

// The optimized pipe table of the run's output shows the design the run ended on, which it was solved at, and
// not the model pipe's own size.
TEST_F(OptimizerRun, TheOptimizedPipeTableShowsTheRunsFinalDesign) {
    onePipeUnderMaximumVelocity(0.5, 1.0f, 50.0f).UpdateAreaAndDependents(DiameterBasis::Own);
    ASSERT_EQ(SOLVMOD::RunModel(StartDocumentRun(), model).Status, 0);
    const PipeOptimizedSize& optimum = DocumentRun().flow().Designs[1];
    std::vector<SOLVMOD::OptimizedPipe> copies;
    const std::vector<SOLVMOD::PipeOptimizationTableRow> rows =
        SOLVMOD::SolvedOptimizedPipeRows(DocumentRun().solveParts(), copies);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_NE(rows[0].Values.Pipe, nullptr);
    const SOLVMOD::OptimizedPipe& shown = *rows[0].Values.Pipe;
    EXPECT_FLOAT_EQ(static_cast<float>(shown.IDFeet), optimum.Section.IDFeet);
    EXPECT_FLOAT_EQ(static_cast<float>(shown.IDFeet), static_cast<float>(DocumentRun().flow().Pipes[1].IDFeet));
    EXPECT_GT(std::abs(shown.IDFeet - 0.5), 0.01);
    EXPECT_NEAR(shown.Area, kPi / 4 * shown.IDFeet * shown.IDFeet, 1e-5);
    EXPECT_FLOAT_EQ(static_cast<float>(model.PipeList().Pipes[1].IDFeet(DiameterBasis::Solver)), 0.5f);
}

}  // namespace optimizerruntest
