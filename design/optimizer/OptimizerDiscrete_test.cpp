/*
 * Exercises the discrete and genetic phases on small air models, first step by step and then
 * through whole runs. The DiscreteTest fixture sets up a level 5 optimization of flow volume and
 * builds rows of tanks joined by optimized pipes; TwoPipeDiscrete adds a flowing line whose best
 * listed sizes can be found by trying every pair. Tests that drive a phase by hand call
 * InitOptimizer, then SaveContinuousOptimum or SetupGeneticSearch, and finish with
 * CloseOptimizerOutput. The engine and the phase state are shared by the whole process, so the
 * fixture calls ClearOptimizerArrays before and after each test.
 */
#include "design/optimizer/OptimizerDiscrete.h"

#include "files/Model.h"
#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/CConstraintSet.h"
#include "design/optimizer/OptimizationLinks.h"
#include "design/optimizer/OptimizerEngine.h"
#include "design/optimizer/OptimizerRun.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "files/SettingsRecords.h"
#include "foundation/ModelDocument.h"
#include "solver/connect/AirModelTestSupport.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/run/IterationWindow.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunStatus.h"
#include "testsupport/TempFolder.h"
#include "design/optimizer/OptimizationState.h"
#include "files/FilesState.h"
#include "model/pipes/CPipe.h"
#include "document/DocumentRun.h"
#include "solver/run/RunState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace optimizerdiscretetest {

using namespace Optimization;

constexpr double kPiValue = 3.14159265358979;
// Air's gas constant, ft lbf / (lbm R) (molar mass 28.964, universal constant 1545.35).
constexpr double kAirR = 1545.35 / 28.964;

// The member initialisers save the control and cost records before the constructor body changes
// them, and the destructor puts them back. The range sets and constraint sets belong to the open
// model, so they are emptied there as well.
class DiscreteTest : public SOLVMOD::AirModelTest {
protected:
    DiscreteTest() {
        OpenModel().Document().ModelFilePath = (folder / "tiny.svx").string();
        InitializeConstraintManagers(OpenModel());
        ScenarioRecordDefaults::SetOptimizationDefaults(model.Files().OptimizationControl, false);
        model.Files().OptimizationControl.Level = 5;
        model.Files().OptimizationControl.Method = 1;
        model.Files().OptimizationControl.ObjectiveCategory = 11;  // the pipes' flow volume
        model.Files().OptimizationControl.NumObjectiveCostTypes = 1;
        model.Files().OptimizationControl.ObjectiveCostTypes[1] = 11;
        model.Files().CostSettings.MaxInitialCost = -1.0f;
        ClearOptimizerArrays();
    }
    ~DiscreteTest() override {
        ClearOptimizerArrays();
        model.Files().OptimizationControl = savedControl_;
        model.Files().CostSettings = savedCost_;
        OptimizationOf(OpenModel()).PipeSizeRanges.clear();
        ClearOptimizationSets(OpenModel());
    }

    void roundSet(const std::string& name, const std::vector<float>& diameters, bool continuous) {
        PipeSizeRangeSet set;
        set.RangeName = name;
        set.IsContinuous = continuous ? 1 : 0;
        for (float d : diameters) set.Sizes.push_back({"s", "", d, 0, 0, 0});
        OptimizationOf(OpenModel()).PipeSizeRanges.push_back(set);
    }
    // Tanks in a row joined by optimized pipes 1..n of D feet, pipe p on sets[p - 1].
    void optimizedPipes(const std::vector<std::string>& sets, double D) {
        const auto n = static_cast<int16_t>(sets.size());
        // n pipes need n + 1 tanks, since pipe p runs from tank p to tank p + 1.
        for (int16_t j = 1; j <= n + 1; ++j) airTank(j, 100.0f);
        for (int16_t p = 1; p <= n; ++p) {
            CPipe& pipe = frictionPipe(p, p, static_cast<int16_t>(p + 1), D, 100.0, 0.02f);
            pipe.OptimizeFlag = 5;
            pipe.PipeSizeRangeName = sets[static_cast<size_t>(p - 1)];
        }
    }
    // Covers just the pipes that exist when it is called, so it belongs after the model is built.
    // Each call creates a set named Vmax and replaces the pipes' constraint names.
    void velocityLimitOnEveryPipe(float limit) {
        const int16_t set = OptimizationOf(OpenModel()).PipeConstraintMgr.CreateConstraintSet("Vmax");
        OptimizationOf(OpenModel()).PipeConstraintMgr.ConstraintSet(set)->AddConstraintParam(1, "", limit, "feet/sec");
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) model.PipeList().Pipes[static_cast<size_t>(p)].ConstraintNames = {"Vmax"};
    }
    // Has to come before SetupGeneticSearch, which reads these entries.
    void setGenetic(int16_t k, double value) { model.Files().OptimizationControl.GeneticInfo[static_cast<size_t>(k)].Value = value; }

    static std::vector<float> tenSizes() { return {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}; }

    testsupport::TempFolder folder;
    ControlRecordObjective objective{model};
    // The links are declared after the objects they point to, so on destruction they are undone
    // first.
    Link<OptimizationObjective>::Scoped objectiveLink{&objective};
    ModelOptimizer optimizer{model};
    Link<SOLVMOD::RunOptimizer>::Scoped optimizerLink{&optimizer};

private:
    OptimizationControlRecord savedControl_ = model.Files().OptimizationControl;
    CostSettingsRecord savedCost_ = model.Files().CostSettings;
};

TEST_F(DiscreteTest, ListedValuesAreLaidOutOneBlockPerDiscreteVariable) {
    roundSet("Five", {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, false);
    roundSet("Free", {0.1f, 1.0f}, true);
    roundSet("Four", {0.15f, 0.25f, 0.35f, 0.45f}, false);
    optimizedPipes({"Five", "Free", "Four"}, 0.3);
    InitOptimizer(model);
    SaveContinuousOptimum(model);
    const DiscretePhaseState& d = DiscretePhase();
    // The first three numbers are block starts and the last three block ends: Five fills 1 to 5,
    // Four 6 to 9, and the continuous set keeps 0 in both places.
    EXPECT_EQ(std::vector<int32_t>(d.IDISCR.begin() + 1, d.IDISCR.end()), (std::vector<int32_t>{1, 0, 6, 5, 0, 9}));
    ASSERT_EQ(d.DISCRT.size(), 10u);
    EXPECT_FLOAT_EQ(static_cast<float>(d.DISCRT[6]), 0.15f);
    EXPECT_EQ(d.NRXBND, 4);
    EXPECT_EQ(d.NCXBND, 2500);
    EXPECT_EQ(d.Doc.IFIL, 6);
    EXPECT_EQ(d.Doc.IPRDOC, -1);
    CloseOptimizerOutput(model);

    clearModel();
    optimizedPipes({"Five", "Five", "Five", "Four", "Four", "Four"}, 0.3);
    InitOptimizer(model);
    SaveContinuousOptimum(model);
    // 10000 / 7 is 1428.57, which shows that the quotient is rounded to the nearest integer rather
    // than cut.
    EXPECT_EQ(DiscretePhase().NCXBND, 1429);
    CloseOptimizerOutput(model);
}

// A duct on a listed set gives two variables, width then height, each with its own block of distinct values in
// ascending order, whatever the order of the set's sizes.
TEST_F(DiscreteTest, ADuctListsItsWidthsThenItsHeights) {
    PipeSizeRangeSet ducts;
    ducts.RangeName = "Ducts";
    ducts.IsContinuous = 0;
    ducts.Geometry = kRectangularDuctGeometry;
    // Width 0.3 appears twice and height 0.4 three times, so four sizes shrink to three widths and
    // two heights.
    for (auto [w, h] : {std::pair{0.6f, 0.4f}, {0.3f, 0.2f}, {0.5f, 0.4f}, {0.3f, 0.4f}})
        ducts.Sizes.push_back({"s", "", 0.0f, 0, w, h});
    OptimizationOf(OpenModel()).PipeSizeRanges.push_back(ducts);
    // sizesOf reads a duct's values from UniqueWidths and UniqueHeights rather than from Sizes, so
    // the lists have to be built before the optimizer starts.
    BuildDuctDimensionLists(OpenModel(), ducts);
    roundSet("Round", {0.15f, 0.25f}, false);
    optimizedPipes({"Ducts", "Round"}, 0.3);
    CPipe& duct = model.PipeList().Pipes[1];
    duct.Geometry(kRectangularDuctGeometry);
    duct.DuctWidthFeetSet(0.4, 1);
    duct.DuctHeightFeetSet(0.3, 1);
    InitOptimizer(model);
    ASSERT_EQ(Engine().NumDesignVariables, 3);
    // The negative entry marks the height of pipe 1; without the sign both variables would resolve
    // to the width.
    EXPECT_EQ(std::vector<int16_t>(Engine().DesignVariablePipe.begin() + 1, Engine().DesignVariablePipe.end()),
              (std::vector<int16_t>{1, -1, 2}));
    SaveContinuousOptimum(model);
    const DiscretePhaseState& d = DiscretePhase();
    EXPECT_EQ(std::vector<int32_t>(d.IDISCR.begin() + 1, d.IDISCR.end()), (std::vector<int32_t>{1, 4, 6, 3, 5, 7}));
    const std::vector<float> expected{0.3f, 0.5f, 0.6f, 0.2f, 0.4f, 0.15f, 0.25f};
    ASSERT_EQ(d.DISCRT.size(), expected.size() + 1);
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_FLOAT_EQ(static_cast<float>(d.DISCRT[k + 1]), expected[k]) << k;
    CloseOptimizerOutput(model);
}

// InitOptimizer puts method 4 into the model's own record, where the later steps read it, and
// CloseOptimizerOutput brings the earlier choice back. The window must be linked before
// InitOptimizer, because the label is sent during that call.
TEST_F(DiscreteTest, TooManyVariablesForBranchAndBoundTakeThePenaltyMethodAndItsLabel) {
    roundSet("R", {0.1f, 0.2f, 0.3f}, false);
    optimizedPipes(std::vector<std::string>(11, "R"), 0.2);  // one more than the default limit of 10
    SOLVMOD::HeadlessIterationWindow window;
    Link<SOLVMOD::IterationWindow>::Scoped windowLink{&window};
    InitOptimizer(model);
    EXPECT_EQ(model.Files().OptimizationControl.Method, 4);
    EXPECT_EQ(window.MethodLabel, "Modern Penalty Method");
    CloseOptimizerOutput(model);
    EXPECT_EQ(model.Files().OptimizationControl.Method, 1);  // the model keeps its own choice
}

TEST_F(DiscreteTest, FinalRecordsCountListedSizesFromTheContinuousOptimum) {
    struct Case {
        const char* name;
        int16_t level;
        double optimum, finalSize;
        float continuous;
        int16_t count;
    };
    // With an optimum of 0.2 the first larger size is 0.26, at position 3. Final positions 3, 2
    // and 4 therefore give 3 - 3 + 1 = 1, 2 - 3 = -1 and 4 - 3 + 1 = 2. In the last case the level
    // is not 5, so the final 0.33 is recorded as the continuous size and the 0.9 set earlier must
    // not show.
    const Case cases[] = {
        {"first listed size above", 5, 0.2, 0.26, 0.2f, 1},
        {"the one just below", 5, 0.2, 0.17, 0.2f, -1},
        {"two above", 5, 0.2, 0.4, 0.2f, 2},
        {"optimum itself listed", 5, 0.26, 0.4, 0.26f, 0},
        {"continuous optimization", 4, 0.9, 0.33, 0.33f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearModel();
        OptimizationOf(OpenModel()).PipeSizeRanges.clear();
        roundSet("R", {0.1f, 0.17f, 0.26f, 0.4f}, false);
        optimizedPipes({"R"}, 0.3);
        model.Files().OptimizationControl.Level = c.level;
        InitOptimizer(model);
        OptimizerEngineState& e = Engine();
        ASSERT_EQ(e.NumDesignVariables, 1);
        e.DesignVariableValue[1] = c.optimum;
        SaveContinuousOptimum(model);
        e.DesignVariableValue[1] = c.finalSize;
        RecordFinalDesign(model);
        EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].ContinuousDiaFt, c.continuous);
        EXPECT_EQ(model.PipeList().Pipes[1].DiaNumDiscreteFromCont, c.count);
        CloseOptimizerOutput(model);
    }
}

TEST_F(DiscreteTest, ADiscreteRunWithOnlyContinuousSetsIgnoresAnEarlierRunsOptimum) {
    // An earlier discrete run left its continuous optimum behind.
    roundSet("Listed", {0.1f, 0.5f, 0.9f}, false);
    roundSet("Free", {0.1f, 1.0f}, true);
    optimizedPipes({"Listed"}, 0.3);
    InitOptimizer(model);
    // This 0.77 may still sit in the shared phase state when the second run starts.
    // RecordFinalDesign has to tell from NumDiscreteDesignVariables being 0 that it is not this
    // run's optimum, and record 0.42 instead.
    Engine().DesignVariableValue[1] = 0.77;
    SaveContinuousOptimum(model);
    CloseOptimizerOutput(model);

    clearModel();
    optimizedPipes({"Free"}, 0.3);
    InitOptimizer(model);
    Engine().DesignVariableValue[1] = 0.42;
    SaveContinuousOptimum(model);  // nothing to set aside: no listed sizes
    RecordFinalDesign(model);
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[1].ContinuousDiaFt, 0.42f);
    EXPECT_EQ(model.PipeList().Pipes[1].DiaNumDiscreteFromCont, 0);
    CloseOptimizerOutput(model);
}

TEST_F(DiscreteTest, PopulationFollowsTheMultiplierOrTwiceTheCandidates) {
    roundSet("Eight", {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f}, false);
    roundSet("Twelve", {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f}, false);
    optimizedPipes({"Eight", "Twelve"}, 0.3);
    model.Files().OptimizationControl.Method = 5;
    SOLVMOD::HeadlessIterationWindow window;
    Link<SOLVMOD::IterationWindow>::Scoped windowLink{&window};
    InitOptimizer(model);
    SetupGeneticSearch(model);
    EXPECT_EQ(GetActualPopulationSize(), 60);  // 3 x (8 + 12)
    EXPECT_EQ(window.MethodLabel, "Genetic Algorithm - Population = 60");
    EXPECT_EQ(DiscretePhase().PopulationDesigns.size(), 60u * 2u + 1u);
    CloseOptimizerOutput(model);

    // With neither a multiplier nor an initial size, the population falls back to twice the 20
    // candidates.
    setGenetic(1, 0);
    setGenetic(2, 0);
    setGenetic(5, 0);  // no unimproved-generation limit: the label gives the generations
    InitOptimizer(model);
    SetupGeneticSearch(model);
    EXPECT_EQ(GetActualPopulationSize(), 40);
    EXPECT_EQ(window.MethodLabel, "Genetic Algorithm - Population = 40, Generations = 100");
    CloseOptimizerOutput(model);

    setGenetic(2, 25);  // an initial population size stands when there is no multiplier
    InitOptimizer(model);
    SetupGeneticSearch(model);
    EXPECT_EQ(GetActualPopulationSize(), 25);
    CloseOptimizerOutput(model);
}

TEST_F(DiscreteTest, TheGeneticWindowAroundTheContinuousOptimum) {
    struct Case {
        const char* name;
        double optimum;
        int32_t count;
        int16_t offset;
    };
    // The wished count is 4, two sizes on either side. At 0.45 the first larger size is position 5
    // and the window covers 3 to 6. At 0.7 the optimum is listed, so it covers 5 to 9. At 0.05
    // nothing lies below, leaving positions 1 and 2; at 0.95 position 10 is the end, leaving 8 to
    // 10.
    const Case cases[] = {
        {"between positions 4 and 5", 0.45, 4, 2},
        {"below position 1", 0.05, 2, 0},
        {"on position 7", 0.7, 5, 4},
        {"between positions 9 and 10", 0.95, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearModel();
        OptimizationOf(OpenModel()).PipeSizeRanges.clear();
        roundSet("Ten", tenSizes(), false);
        optimizedPipes({"Ten"}, 0.3);
        model.Files().OptimizationControl.Method = 6;
        InitOptimizer(model);
        // Takes the place of a continuous phase's result: SetupGeneticSearch centres the window on
        // the value the engine holds at that moment.
        Engine().DesignVariableValue[1] = c.optimum;
        SetupGeneticSearch(model);
        EXPECT_EQ(DiscretePhase().CandidateCounts[1], c.count);
        EXPECT_EQ(model.PipeList().Pipes[1].RangeSetOffsetGA, c.offset);
        // A member's candidate position 0 is the window's first listed size.
        DiscretePhase().PopulationDesigns[1] = 0;
        LoadPopulationMember(model, 1);
        EXPECT_FLOAT_EQ(static_cast<float>(Engine().DesignVariableValue[1]), tenSizes()[static_cast<size_t>(c.offset)]);
        CloseOptimizerOutput(model);
    }
}

// Steps the genetic phase of the model, every member evaluated as infeasible; `during(generation)` runs before each member
// is evaluated. Returns the generations evaluated.
template <class During>
int runGeneticPhase(const Model& model, During during) {
    OptimizerEngineState& e = Engine();
    int32_t igoto = 0, counter = 0;
    int generations = 0;
    // The bound ends the loop if the search does not, so a failing stop test shows as a wrong
    // count instead of a hang.
    for (int guard = 0; guard < 100000; ++guard) {
        // A counter back at 0 while IGOTO is above 0 means that the last member has been evaluated
        // and the next step closes the generation. On the very first pass IGOTO is still 0, so
        // nothing is counted.
        const bool generationDone = counter == 0 && igoto > 0;
        if (generationDone) ++generations;
        const int16_t status = StepGeneticOptimizer(model, igoto, counter);
        EXPECT_EQ(status, 0);
        if (igoto <= 0) break;
        during(generations + 1);
        // Written after the step, where a real evaluation would come, and stored by the following
        // step. The positive constraint value counts as violated. Element 1 needs at least one
        // constraint, hence the velocity limit in the tests that use this.
        e.Objective = 1.0;
        e.ConstraintValue[1] = 1.0;
    }
    return generations;
}

TEST_F(DiscreteTest, UnimprovedGenerationsEndTheSearchCountedFromTheFirstGeneration) {
    roundSet("Ten", tenSizes(), false);
    optimizedPipes({"Ten"}, 0.3);
    velocityLimitOnEveryPipe(60.0f);
    model.Files().OptimizationControl.Method = 5;
    // The count is 0 at the start and rises by one per finished generation; the search ends once
    // it exceeds 10, which is after generation 11.
    setGenetic(5, 10);
    InitOptimizer(model);
    SetupGeneticSearch(model);
    // No feasible listed design ever: the search still ends, after the limit plus one generations.
    EXPECT_EQ(runGeneticPhase(model, [](int) {}), 11);
    float largest = 0.0f;
    EXPECT_TRUE(IsDesignInfeasible(model, largest, false));
    CloseOptimizerOutput(model);

    // An improvement in generation 3 starts the count again.
    InitOptimizer(model);
    SetupGeneticSearch(model);
    bool improved = false;
    EXPECT_EQ(runGeneticPhase(model, [&](int generation) {
                  // The flag limits the reset to one member of generation 3. The count is then 1
                  // when that generation closes and passes 10 at the end of generation 13.
                  if (generation == 3 && !improved) {
                      improved = true;
                      RecordBestDiscreteDesign(model);
                  }
              }),
              13);
    CloseOptimizerOutput(model);
}

TEST_F(DiscreteTest, AcceptOptimumEndsAfterTheGenerationWithMemberOne) {
    roundSet("Ten", tenSizes(), false);
    optimizedPipes({"Ten"}, 0.3);
    velocityLimitOnEveryPipe(60.0f);
    model.Files().OptimizationControl.Method = 5;
    InitOptimizer(model);
    SetupGeneticSearch(model);
    SOLVMOD::HeadlessIterationWindow window;
    Link<SOLVMOD::IterationWindow>::Scoped windowLink{&window};
    const int generations = runGeneticPhase(model, [&window](int generation) {
        // The request is raised while generation 2 is being evaluated but is looked at between
        // generations, so the second one is completed before the search ends.
        if (generation == 2) window.AcceptOptimum = true;
    });
    EXPECT_EQ(generations, 2);
    const DiscretePhaseState& d = DiscretePhase();
    // No improvement was recorded, so there is no other design to fall back on and member 1
    // stands. Method 5 applies no window offset, so the stored number indexes the full list
    // directly from 0.
    EXPECT_FLOAT_EQ(static_cast<float>(Engine().DesignVariableValue[1]), tenSizes()[static_cast<size_t>(d.PopulationDesigns[1])]);
    CloseOptimizerOutput(model);
}

// Tank J1 at 100 psia -> pipe 1 -> branch J2 -> pipe 2 -> outflow J3 of 0.8 lbm/s, both pipes 100 ft with f = 0.02,
// on one listed set, each under 60 ft/s; the objective is the pipes' flow volume.
class TwoPipeDiscrete : public DiscreteTest {
protected:
    static constexpr float kFlow = 0.8f;
    static constexpr float kVmax = 60.0f;

    static std::vector<float> sizes() { return {0.12f, 0.16f, 0.2f, 0.23f, 0.28f, 0.35f}; }

    // Rebuilds the model, its range set and its constraints, so that no call depends on the one
    // before. The velocity limit comes last because it is attached to the pipes that exist at that
    // point.
    void build(double D) {
        clearModel();
        OptimizationOf(OpenModel()).PipeSizeRanges.clear();
        ClearOptimizationSets(OpenModel());
        InitializeConstraintManagers(OpenModel());
        airTank(1, 100.0f);
        add(1, 2);
        CJctFlowKnown& out = as<CJctFlowKnown>(add(3, 3));
        out.FlowType = 1;
        out.FlowValue = kFlow;
        out.FlowUnits = "lbm/sec";
        out.PositionCode = FlowKnownPosition::Outflow;
        frictionPipe(1, 1, 2, D, 100.0, 0.02f);
        frictionPipe(2, 2, 3, D, 100.0, 0.02f);
        roundSet("Listed", sizes(), false);
        for (int16_t p = 1; p <= 2; ++p) {
            model.PipeList().Pipes[static_cast<size_t>(p)].OptimizeFlag = 5;
            model.PipeList().Pipes[static_cast<size_t>(p)].PipeSizeRangeName = "Listed";
        }
        velocityLimitOnEveryPipe(kVmax);
    }

    // The outlet velocity of pipe p from the solved state: W / (rho A), rho = P / (R T).
    static double outletVelocity(int p, double D) {
        // The factor 144 turns psi into lbf per square foot. At 100 psia and 530 R the density is
        // about 0.509 lbm per cubic foot, so 0.8 lbm/s in a 0.2 ft pipe moves at about 50 ft/s.
        const auto& out = DocumentRun().flow().Pipes[static_cast<size_t>(p)];
        const double rho = out.OutputPressureStatic[2] * 144.0 / (kAirR * out.OutputTemperatureStatic[2]);
        return kFlow / (rho * kPiValue / 4.0 * D * D);
    }

    // Every pair of listed sizes solved without optimization: the feasible pair of least flow volume. Each
    // design's velocities lie clear of the limit, so the optimizer's tolerance cannot change the answer.
    std::pair<float, float> enumeratedOptimum() {
        // Stays at zero if no pair is feasible, which the calling test checks for first.
        std::pair<float, float> best{0.0f, 0.0f};
        double bestVolume = std::numeric_limits<double>::infinity();
        for (float d1 : sizes()) {
            for (float d2 : sizes()) {
                build(d1);
                model.PipeList().Pipes[2].ID(d2);
                // Level 0 makes this a plain solve. It is set back to 5 before returning, since
                // the optimizing runs that follow rely on it and build does not set it.
                model.Files().OptimizationControl.Level = 0;
                const SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(StartDocumentRun(), model);
                EXPECT_EQ(outcome.Status, 0);
                const double v1 = outletVelocity(1, d1), v2 = outletVelocity(2, d2);
                EXPECT_GT(std::fabs(v1 / kVmax - 1.0), 0.02) << d1 << " " << d2;
                EXPECT_GT(std::fabs(v2 / kVmax - 1.0), 0.02) << d1 << " " << d2;
                const double volume = kPiValue / 4.0 * (d1 * d1 + d2 * d2) * 100.0;
                if (v1 <= kVmax && v2 <= kVmax && volume < bestVolume) {
                    bestVolume = volume;
                    best = {d1, d2};
                }
            }
        }
        model.Files().OptimizationControl.Level = 5;
        return best;
    }
};

TEST_F(TwoPipeDiscrete, EveryMethodEndsOnTheEnumeratedListedOptimum) {
    const std::pair<float, float> best = enumeratedOptimum();
    ASSERT_GT(best.first, 0.0f);
    // Not a corner of the list: the search has something to find.
    EXPECT_LT(best.second, sizes().back());
    // Covers each path: 1 goes through DOC, 4 through ALLDOTC, 5 searches the whole list and 6 a
    // window around the continuous optimum.
    for (int16_t method : {1, 4, 5, 6}) {
        SCOPED_TRACE(method);
        build(0.35);
        model.Files().OptimizationControl.Method = method;
        const SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(StartDocumentRun(), model);
        ASSERT_EQ(outcome.Status, 0) << SOLVMOD::GetSolverErrorText(outcome.Status);
        EXPECT_FLOAT_EQ(DocumentRun().flow().Designs[1].Section.IDFeet, best.first);
        EXPECT_FLOAT_EQ(DocumentRun().flow().Designs[2].Section.IDFeet, best.second);
        // The listed optimum is the run's: the model's pipes keep their own sizes, and their solver's copy with them.
        for (int p = 1; p <= 2; ++p) {
            const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
            EXPECT_FLOAT_EQ(static_cast<float>(pipe.IDFeet(DiameterBasis::Own)), 0.35f) << p;
            EXPECT_FLOAT_EQ(static_cast<float>(pipe.IDFeet(DiameterBasis::Solver)), 0.35f) << p;
            EXPECT_EQ(pipe.SolverSize, pipe.Size) << p;
        }
        if (method == 5) {
            EXPECT_EQ(model.PipeList().Pipes[1].ContinuousDiaFt, 0.0f);  // no continuous optimum to record
            continue;
        }
        // The continuous optimum recorded is the pipe's own velocity limit, not the starting size, and the final
        // size is counted from it in listed sizes.
        for (int p = 1; p <= 2; ++p) {
            const float continuous = model.PipeList().Pipes[static_cast<size_t>(p)].ContinuousDiaFt;
            EXPECT_LT(continuous, p == 1 ? best.first : best.second) << p;
            EXPECT_GT(continuous, 0.12f) << p;
            const std::vector<float> listed = sizes();
            // Both positions count from 0, which leaves their difference the same as with
            // positions from 1. A continuous 0.21 ending at 0.23 gives 3 - 3 + 1 = 1. The formula
            // for sizes above the optimum is enough, as the check above has the continuous size
            // below the final one.
            const auto above = std::upper_bound(listed.begin(), listed.end(), continuous) - listed.begin();
            const auto at = std::find(listed.begin(), listed.end(), p == 1 ? best.first : best.second) - listed.begin();
            EXPECT_EQ(model.PipeList().Pipes[static_cast<size_t>(p)].DiaNumDiscreteFromCont, at - above + 1) << p;
        }
    }
}

TEST_F(TwoPipeDiscrete, ThePenaltyMethodWithoutListedSizesStillOptimizes) {
    build(0.35);
    // build leaves a single set, shared by both pipes, so this one change removes every listed
    // variable from the run; the penalty method then has to work as a continuous search.
    OptimizationOf(OpenModel()).PipeSizeRanges[0].IsContinuous = 1;
    model.Files().OptimizationControl.Method = 4;
    const SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(StartDocumentRun(), model);
    ASSERT_EQ(outcome.Status, 0) << SOLVMOD::GetSolverErrorText(outcome.Status);
    // Each pipe ends near its velocity limit, well below the starting 0.35 ft.
    for (int p = 1; p <= 2; ++p) {
        const double D = DocumentRun().flow().Designs[static_cast<size_t>(p)].Section.IDFeet;
        EXPECT_LT(D, 0.3) << p;
        // Flow volume falls with the diameter while velocity rises, so the least volume lies where
        // the limit is reached; 2 percent is left for the optimizer's tolerance.
        EXPECT_NEAR(outletVelocity(p, D), kVmax, 0.02 * kVmax) << p;
        EXPECT_FLOAT_EQ(model.PipeList().Pipes[static_cast<size_t>(p)].ContinuousDiaFt, static_cast<float>(D)) << p;
    }
}

}  // namespace optimizerdiscretetest
