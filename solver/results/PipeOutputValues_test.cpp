#include "solver/results/PipeOutputValues.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "fluids/chemlib/ChemLib.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "model/pipes/CPipe.h"
#include "solver/flow/FlowTestSupport.h"
#include "solver/results/OptimizedCostValues.h"
#include "solver/results/OutputRows.h"
#include "solver/results/TransientOutputTestSupport.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"
#include "testsupport/TempFolder.h"
#include "units/CUnitFamily.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "solver/results/SentinelTestValues.h"
#include "files/FilesState.h"
#include "solver/results/ResultsState.h"
#include "solver/results/ResultsRunTestSupport.h"
#include "fluids/chemlib/ChemLibState.h"
#include "testsupport/OpenModelMixture.h"
#include "testsupport/ModelOfItsOwn.h"
#include "files/Model.h"

namespace {

using SOLVMOD::GetPipeOutputValues;

using resultstest::kNotApplicable;
using resultstest::kNoSolution;
// ft-lbf/lbm-R of air and gc: the sonic velocity a = sqrt(k gc R T).
constexpr double kAirRft = 1545.349 / 28.97;
constexpr double kGc = 32.174;

// Steady, or extended time with the Output window at a step; multi-scenario rows as given.
class FakeOutputRows : public SOLVMOD::OutputRowContext {
public:
    int16_t AnalysisType() const override { return analysisType; }
    int32_t OutputCurrentStep() const override { return outputStep; }
    int32_t VisualReportCurrentStep() const override { return visualStep; }
    int16_t NumItems(SOLVMOD::OutputRowTable) const override { return static_cast<int16_t>(objects.size()); }
    int16_t ObjIndex(SOLVMOD::OutputRowTable, int16_t row) const override { return objects.at(row - 1); }
    int16_t MSOutScenIndex(SOLVMOD::OutputRowTable, int16_t) const override { return 1; }
    int16_t ScenIndex(SOLVMOD::OutputRowTable, int16_t) const override { return 1; }
    bool TextOnlyOutput(SOLVMOD::OutputRowTable, int16_t) const override { return false; }

    int16_t analysisType = 1;
    int32_t outputStep = 0, visualStep = 0;
    std::vector<int16_t> objects;
};

// Two solved air pipes of known end states; pipe 2 is a copy of pipe 1 with its own status.
class PipeOutputValuesTest : public flowtest::AirPipe {
protected:
    resultstest::OwnRun own_{testRun()};
    SOLVMOD::NetworkRun run() { return own_.parts(); }
    // The test's own scenario output lists, handed to the code under test through the run's network.
    ResultsModelModuleState outputs_;

    void SetUp() override {
        flowtest::AirPipe::SetUp();
        SOLVMOD::SolverPipe& p = pipe();
        p.OutputFlowPipe = 2.0;
        p.OutputPressureStag = {100, 90};
        p.OutputTemperatureStag = {530, 520};
        p.OutputTemperatureStatic = {528, 517};
        p.OutputMachNumber = {0.1, 0.12};
        p.OutputGamma = {1.4, 1.4};
        p.OutputZ = {1, 1};
        p.OutputRg = {flowtest::kAirR, flowtest::kAirR};
        p.OutputEnthalpyStag = {130, 128};
        p.ElevationFeetAt = {0, 10, 30};
        p.DesignFactor = 1.1f;
        p.DesignFactorLosses = 1.2f;
        p.DesignFactorHeatTransfer = 1.3f;
        SOLVMOD::SetPipeCount(run(), 2);
        run().flow.Pipes[2] = pipe();
        run().net = SOLVMOD::NetworkOfOpenModel();
        run().net.ScenarioOutputs = &outputs_;
    }
    void TearDown() override {
        run().net = SOLVMOD::NetworkOfOpenModel();
        flowtest::AirPipe::TearDown();
    }
    double one(int16_t id, const std::string& units = "", int16_t convert = 0, int16_t pipeIndex = 1) {
        std::vector<double> values(3, 123.0);
        GetPipeOutputValues(run(), nullptr, values, id, units, pipeIndex, 0, convert, -1, 0, 3);
        return values[static_cast<size_t>(pipeIndex)];
    }
};

TEST_F(PipeOutputValuesTest, LiveValuesInBaseUnits) {
    const double area = pipe().Area;
    // Ideal gas, k 1.4: T = T0 / (1 + 0.2 M^2), P = P0 (T / T0)^3.5.
    const double t1 = 530 / (1 + 0.2 * 0.01), t2 = 520 / (1 + 0.2 * 0.0144);
    const double p1 = 100 * std::pow(t1 / 530, 3.5), p2 = 90 * std::pow(t2 / 520, 3.5);
    const double v1 = 0.1 * std::sqrt(1.4 * kGc * kAirRft * t1), v2 = 0.12 * std::sqrt(1.4 * kGc * kAirRft * t2);
    struct Case {
        int16_t id;
        double expected, tolerance;
    };
    const Case cases[] = {
        {4, 2, 1e-12},          {11, 100, 1e-4},         {12, 90, 1e-4},           {13, 95, 1e-4},
        {22, 10, 1e-4},         {23, 0.01, 1e-7},        {35, 530, 1e-9},          {36, 520, 1e-9},
        {37, 525, 1e-9},        {38, 10, 1e-9},          {152, 11, 1e-9},          {42, 130, 1e-9},
        {43, 128, 1e-9},        {44, 129, 1e-9},         {45, 2, 1e-9},            {78, 260, 1e-9},
        {79, 256, 1e-9},        {83, 0.1, 1e-12},        {84, 0.12, 1e-12},        {85, 0.11, 1e-12},
        {93, 1, 1e-12},         {97, 1.4, 1e-12},        {98, 1.4, 1e-12},         {102, 1000, 1e-9},
        {103, 0.5, 1e-9},       {104, area, 1e-9},       {130, 10, 1e-6},          {131, 30, 1e-6},
        {132, 1.1, 1e-6},       {133, 1.2, 1e-6},        {134, 1.3, 1e-6},         {144, 0, 0},
        {8, p1, 0.01},          {9, p2, 0.01},           {10, (p1 + p2) / 2, 0.01}, {14, p1, 0.01},
        {15, p2, 0.01},         {32, t1, 0.05},          {33, t2, 0.05},           {5, v1, v1 * 0.003},
        {6, v2, v2 * 0.003},    {7, (v1 + v2) / 2, v1 * 0.003},                    {1, area * v1, area * v1 * 0.003},
    };
    for (const Case& c : cases) EXPECT_NEAR(one(c.id), c.expected, c.tolerance) << "id " << c.id;
}

TEST_F(PipeOutputValuesTest, ConvertedIntoOneSIUnitPerFamily) {
    struct Case {
        int16_t id;
        const char* units;
        double expected, tolerance;
    };
    const Case cases[] = {
        {4, "kg/sec", 2 / 2.204623, 1e-5},   {11, "kPa", 100 / 0.1450377, 0.01},
        {22, "kPa", 10 / 0.1450377, 0.01},   {35, "deg. C", 530 / 1.8 - 273.15, 0.01},
        {102, "meters", 1000 / 3.28084, 1e-3}, {42, "kJ/kg", 130 / 0.42992255, 1e-3},
        {23, "kPa/m", 0.01 / 0.04420749, 1e-4}, {130, "meters", 10 / 3.28084, 1e-5},
    };
    for (const Case& c : cases) EXPECT_NEAR(one(c.id, c.units, -1), c.expected, c.tolerance) << "id " << c.id;
}

// A standard-volume flow weighs the solved mass flow with the run's gas at the standard conditions:
// 2 lbm/sec of a gas of 0.05 lbm/ft3 at standard conditions is 40 scfs, 2400 scfm.
TEST_F(PipeOutputValuesTest, StandardVolumeFlowUnitsUseTheRunsReferenceDensities) {
    run().losses.StdDensitySolver = 0.05;
    run().losses.NormalDensitySolver = 0.0625;
    const struct {
        const char* units;
        double expected;
    } cases[] = {{"scfm", 2 / 0.05 * 60}, {"Ncfh", 2 / 0.0625 * 3600}, {"MMscfd", 2 / 0.05 * 86400 / 1e6}};
    for (const auto& c : cases) EXPECT_NEAR(one(4, c.units, -1), c.expected, c.expected * 1e-6) << c.units;
}

TEST_F(PipeOutputValuesTest, SolutionStatusWithholdsTheEndsWithoutSolution) {
    // Pressures, temperatures and every property computed from an end's state: velocity, density, specific
    // volume, enthalpy, Mach number, sonic velocity, flow energy, viscosity, specific heat, Reynolds number, Z, k.
    const int16_t inlet[] = {8, 11, 32, 35, 71, 1, 5, 39, 42, 50, 53, 135, 59, 65, 75, 78, 83, 87, 93, 96};
    const int16_t outlet[] = {9, 12, 33, 36, 72, 2, 6, 40, 43, 51, 54, 136, 60, 66, 76, 79, 84, 88, 94, 97};
    const int16_t average[] = {10, 13, 34, 37, 73, 22, 23, 3, 7, 38, 41, 44, 45, 52, 55, 61, 77, 85, 95, 152};
    // The pipe as a whole: withheld only where the pipe has no solution at all.
    const int16_t wholePipe[] = {4, 14, 15, 69, 86, 99, 100, 128};
    // Inputs and status codes stand on no end.
    const int16_t inputs[] = {102, 103, 104, 130, 131, 132, 144};
    for (int16_t status : {8, 9, 10}) {
        pipe().SolutionStatus = status;
        const bool noInlet = status != 9, noOutlet = status != 10;
        for (int16_t id : inlet) EXPECT_EQ(one(id) == kNoSolution, noInlet) << "status " << status << " id " << id;
        for (int16_t id : outlet) EXPECT_EQ(one(id) == kNoSolution, noOutlet) << "status " << status << " id " << id;
        for (int16_t id : average) EXPECT_EQ(one(id), kNoSolution) << "status " << status << " id " << id;
        for (int16_t id : wholePipe)
            EXPECT_EQ(one(id) == kNoSolution, status == 8) << "status " << status << " id " << id;
        for (int16_t id : inputs) EXPECT_NE(one(id), kNoSolution) << "status " << status << " id " << id;
        // Markers are never converted.
        EXPECT_EQ(one(22, "kPa", -1), kNoSolution);
        EXPECT_EQ(one(35, "deg. C", -1) == kNoSolution, noInlet);
        EXPECT_EQ(one(50, "kg/m3", -1) == kNoSolution, noInlet);
    }
    // The flow of a pipe with one end solved is shown as usual.
    pipe().SolutionStatus = 9;
    EXPECT_EQ(one(4), 2.0);
}

TEST_F(PipeOutputValuesTest, NoFlowGivesZeroLossFactorsAndHeatTransferRulesByModel) {
    pipe().OutputFlowPipe = 0;
    for (int16_t id : {86, 99, 100, 101, 128, 129}) EXPECT_EQ(one(id), 0.0) << id;
    pipe().OutputFlowPipe = 2;
    pipe().HeatTransferModel = 0;
    EXPECT_EQ(one(71), 530.0);
    EXPECT_EQ(one(80), 0.0);
    EXPECT_EQ(one(81), kNotApplicable);
    EXPECT_EQ(one(107), kNotApplicable);
    pipe().HeatTransferModel = 3;
    EXPECT_EQ(one(71), kNotApplicable);
    EXPECT_EQ(one(73), kNotApplicable);
}

TEST_F(PipeOutputValuesTest, UnknownIdsAreNotApplicableInEveryRowAndOnePipeTouchesOneElement) {
    for (int16_t id : {0, 16, 26, 56, 105, 138, 140, 153}) {
        std::vector<double> values(3, 123.0);
        GetPipeOutputValues(run(), nullptr, values, id, "", 0, 0, 0, -1, 0, 3);
        EXPECT_EQ(values[0], 123.0);
        EXPECT_EQ(values[1], kNotApplicable) << id;
        EXPECT_EQ(values[2], kNotApplicable) << id;
    }
    std::vector<double> values(3, 123.0);
    GetPipeOutputValues(run(), nullptr, values, 4, "", 2, 0, 0, -1, 0, 3);
    EXPECT_EQ(values[1], 123.0);
    EXPECT_EQ(values[2], 2.0);
    // A steady model asked for a saved step of all pipes reads the solution.
    GetPipeOutputValues(run(), nullptr, values, 4, "", 0, 0, 0, 5, -1, 3);
    EXPECT_EQ(values[1], 2.0);
    EXPECT_EQ(values[2], 2.0);
}

// Pipe after pipe with what a pipe's parameters share computed once: every id's number is the one asked alone,
// to the bit, whatever the order of the ids (a compound before its parts, a shared end state asked first by
// another id) and whichever pipe a block starts at.
TEST_F(PipeOutputValuesTest, ParametersAskedTogetherGiveTheNumbersAskedOneAtATime) {
    SOLVMOD::SolverPipe& second = run().flow.Pipes[2];
    second.OutputFlowPipe = -1.5;
    second.SolutionStatus = 9;
    second.OutputPressureStag = {80, 85};
    second.OutputMachNumber = {0.3, 0.25};
    std::vector<int16_t> ids;
    for (int16_t id = 0; id <= 155; ++id) ids.push_back(id);
    std::vector<int16_t> reversed(ids.rbegin(), ids.rend());
    auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    for (const std::vector<int16_t>* order : {&ids, &reversed}) {
        for (int32_t first : {1, 2}) {
            const std::vector<double> together = SOLVMOD::PipeBaseValues(run(), *order, first, 3);
            const size_t count = static_cast<size_t>(3 - first + 1);
            ASSERT_EQ(together.size(), order->size() * count);
            for (size_t k = 0; k < order->size(); ++k) {
                const int16_t id = (*order)[k];
                std::vector<double> alone;
                GetPipeOutputValues(run(), nullptr, alone, id, "", 0, 0, 0, -1, 0, 3);
                for (int32_t pipe = first; pipe <= 2; ++pipe)
                    EXPECT_EQ(bits(together[k * count + static_cast<size_t>(pipe - first)]),
                              bits(alone[static_cast<size_t>(pipe)]))
                        << "id " << id << " pipe " << pipe << " from " << first;
                // The run has two pipes: a third is "N/A".
                EXPECT_EQ(together[k * count + count - 1], kNotApplicable) << "id " << id;
            }
        }
    }
}

// Asked together, the values are those of the pipe's end states by hand: the ideal-gas static states, the speeds
// and the mass flow in base units, and the second pipe's withheld outlet.
TEST_F(PipeOutputValuesTest, ParametersAskedTogetherAreTheEndStatesByHand) {
    run().flow.Pipes[2].SolutionStatus = 9;
    const double t1 = 530 / (1 + 0.2 * 0.01), t2 = 520 / (1 + 0.2 * 0.0144);
    const double p1 = 100 * std::pow(t1 / 530, 3.5), p2 = 90 * std::pow(t2 / 520, 3.5);
    const double v1 = 0.1 * std::sqrt(1.4 * kGc * kAirRft * t1);
    const std::vector<int16_t> ids = {8, 9, 32, 5, 4, 11, 12};
    const std::vector<double> v = SOLVMOD::PipeBaseValues(run(), ids, 1, 2);
    ASSERT_EQ(v.size(), 14u);
    EXPECT_NEAR(v[0], p1, 0.01);
    EXPECT_NEAR(v[2], p2, 0.01);
    EXPECT_NEAR(v[1], p1, 0.01);
    EXPECT_EQ(v[3], kNoSolution);
    EXPECT_NEAR(v[4], t1, 0.05);
    EXPECT_NEAR(v[6], v1, v1 * 0.003);
    EXPECT_EQ(v[8], 2.0);
    EXPECT_EQ(v[9], 2.0);
    EXPECT_NEAR(v[10], 100, 1e-4);
    EXPECT_NEAR(v[12], 90, 1e-4);
    EXPECT_EQ(v[13], kNoSolution);
}

// The table's columns asked together, each in its own units, are the columns asked alone, to the bit: the shared
// end states are in base units and each column converts its own. A saved step is read from the results file,
// so there the columns are left to be asked alone.
TEST_F(PipeOutputValuesTest, TableColumnsAskedTogetherInTheirOwnUnitsAreTheColumnsAskedAlone) {
    run().flow.Pipes[2].OutputFlowPipe = -1.5;
    run().flow.Pipes[2].SolutionStatus = 10;
    const std::vector<SOLVMOD::PipeColumnRequest> requests = {
        {11, "kPa", -1},   {8, "kPa", -1},    {35, "deg. C", -1}, {32, "deg. F", -1}, {4, "kg/sec", -1},
        {5, "m/sec", -1},  {22, "kPa", -1},   {23, "kPa/m", -1},  {104, "", 0},       {102, "meters", -1},
        {8, "", 0},        {89, "", 0},       {77, "m/sec", -1},  {10, "psia", -1},   {42, "kJ/kg", -1},
        {999, "kPa", -1},
    };
    FakeOutputRows steady;
    const auto together = SOLVMOD::PipeSolutionColumns(run(), &steady, requests, -1, 0);
    ASSERT_EQ(together.size(), requests.size());
    for (size_t k = 0; k < requests.size(); ++k) {
        const SOLVMOD::PipeColumnRequest& c = requests[k];
        std::vector<double> alone;
        GetPipeOutputValues(run(), &steady, alone, c.id, c.units, 0, 0, c.convert, -1, 0, 0);
        ASSERT_EQ(together[k].size(), alone.size()) << "id " << c.id;
        for (size_t pipe = 1; pipe < alone.size(); ++pipe)
            EXPECT_EQ(std::bit_cast<uint64_t>(together[k][pipe]), std::bit_cast<uint64_t>(alone[pipe]))
                << "id " << c.id << " " << c.units << " pipe " << pipe;
    }
    // By hand: the inlet stagnation pressure 100 psia in kPa, the mass flow in kg/s; the pressure difference of
    // a pipe with its inlet withheld is a marker, never converted.
    EXPECT_NEAR(together[0][1], 100 / 0.1450377, 0.01);
    EXPECT_NEAR(together[4][2], -1.5 / 2.204623, 1e-5);
    EXPECT_EQ(together[6][2], kNoSolution);
    EXPECT_EQ(together[15][1], kNotApplicable);

    FakeOutputRows savedSteps;
    savedSteps.analysisType = 0;
    EXPECT_TRUE(SOLVMOD::PipeSolutionColumns(run(), &savedSteps, requests, 3, 0).empty());
}

// Rows of a multi-scenario table read step 0 of their scenario's results file; a pipe missing from its
// scenario is "N/A" whatever the unit.
TEST_F(PipeOutputValuesTest, MultiScenarioRowsReadTheirScenarioFile) {
    testsupport::TempFolder folder("stravo-pipe-rows");
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    const std::string savedModel = OpenModel().Document().ModelFilePath;
    OpenModel().Document().ModelFilePath = (folder / "rows.sfm").string();
    resultstest::FakeRun file(false);
    {
        Link<SOLVMOD::TransientOutputSource>::Scoped link(&file);
        CTransientOutput writer;
        ASSERT_EQ(writer.CreateAndOpenFile(file.solved()), 0);
        ASSERT_EQ(writer.WriteCurrentOutput(file.solved()), 0);
        writer.CloseFile(true);
    }
    outputs_.ScenarioTransientOutputs.resize(2);
    outputs_.ScenarioTransientOutputs[1] = std::make_unique<CTransientOutput>();
    outputs_.ScenarioTransientOutputs[1]->OpenFile(model, true, 1, true);
    outputs_.ScenarioOutputFileIndexes = {0, 1};

    FakeOutputRows rows;
    rows.objects = {1, 0, 2};
    std::vector<double> values(4, 123.0);
    GetPipeOutputValues(run(), &rows, values, 1, "gal/min", -1, 0, -1, -1, -1, 3);
    EXPECT_NEAR(values[1], resultstest::madeUpValue(0, 1, 1, 0) / 0.00222801, 1.0);
    EXPECT_EQ(values[2], kNotApplicable);
    EXPECT_NEAR(values[3], resultstest::madeUpValue(0, 1, 2, 0) / 0.00222801, 1.0);
    // Ids the file does not hold, and the sum of two missing values, are "N/A".
    for (int16_t id : {35, 101}) {
        GetPipeOutputValues(run(), &rows, values, id, "deg. C", -1, 0, -1, -1, -1, 3);
        for (int row = 1; row <= 3; ++row) EXPECT_EQ(values[static_cast<size_t>(row)], kNotApplicable) << id;
    }
    // Without the results-file flag the rows are computed from the solution.
    GetPipeOutputValues(run(), &rows, values, 4, "", -1, 0, 0, -1, 0, 3);
    EXPECT_EQ(values[1], 2.0);
    EXPECT_EQ(values[2], kNotApplicable);

    outputs_.ScenarioTransientOutputs.resize(1);
    outputs_.ScenarioOutputFileIndexes = {0};
    model.Files().ScenarioManager.reset();
    OpenModel().Document().ModelFilePath = savedModel;
}

TEST_F(PipeOutputValuesTest, AccumulatedFlowIsNotApplicableInASteadyModelAndZeroAtStepZero) {
    EXPECT_EQ(one(139), kNotApplicable);
    FakeOutputRows rows;
    rows.analysisType = 0;
    std::vector<double> values(3, 123.0);
    GetPipeOutputValues(run(), &rows, values, 139, "", 1, 0, 0, 0, 0, 3);
    EXPECT_EQ(values[1], 0.0);
}

TEST_F(PipeOutputValuesTest, AccumulatedFlowOfTheRunningStepIsTheModelPipesRunningTotal) {
    FakeOutputRows rows;
    rows.analysisType = 0;
    const std::vector<CPipe> saved = model.PipeList().Pipes;
    model.PipeList().Pipes.assign(3, CPipe{});
    model.PipeList().Pipes[1].OutputFlowAccPipe = 500.0;
    model.PipeList().Pipes[2].OutputFlowAccPipe = 40.0;
    struct Case {
        int32_t step;
        const char* units;
        int16_t convert;
        double first, second;
    };
    const Case cases[] = {
        {0, "", 0, 0.0, 0.0},
        {-1, "", 0, 500.0, 40.0},
        {-1, "kg", -1, 500.0 / 2.204623, 40.0 / 2.204623},
    };
    for (const Case& c : cases) {
        std::vector<double> values(3, 123.0);
        GetPipeOutputValues(run(), &rows, values, 139, c.units, 0, 0, c.convert, c.step, 0, 3);
        EXPECT_NEAR(values[1], c.first, 1e-3) << "step " << c.step << " " << c.units;
        EXPECT_NEAR(values[2], c.second, 1e-3) << "step " << c.step << " " << c.units;
    }
    // A solver pipe the model does not hold has no total to show.
    model.PipeList().Pipes.assign(2, CPipe{});
    model.PipeList().Pipes[1].OutputFlowAccPipe = 500.0;
    std::vector<double> values(3, 123.0);
    GetPipeOutputValues(run(), &rows, values, 139, "", 0, 0, 0, -1, 0, 3);
    EXPECT_EQ(values[1], 500.0);
    EXPECT_EQ(values[2], kNotApplicable);
    model.PipeList().Pipes = saved;
}

// The optimizer's answer for an engineering objective: a fixed factor, with what it was asked.
class FixedObjectiveUnits : public SOLVMOD::ObjectiveUnitsConverter {
public:
    double ConvertObjectiveUnits(int32_t kind, const std::string& units) override {
        askedKind = kind;
        askedUnits = units;
        return 3;
    }
    int32_t askedKind = 0;
    std::string askedUnits;
};

// Pipe 1 is optimized with two set cost entries and one unset; pipe 2 is not optimized.
class OptimizedPipeCostTest : public PipeOutputValuesTest {
protected:
    void SetUp() override {
        PipeOutputValuesTest::SetUp();
        savedPipes_ = model.PipeList().Pipes;
        savedCosts_ = model.Files().CostSettings;
        savedPreferred_ = Units::ActiveParameterPreferences().PreferredUnits[Units::MonetaryUnits];
        savedColumnUnits_ = model.Files().PipeOutputParams.param(121)->Units;
        model.PipeList().Pipes.assign(3, CPipe{});
        model.PipeList().Pipes[1].OptimizeFlag = 4;
        model.PipeList().Pipes[1].ResetCostTypeAmounts(3, 2);
        model.PipeList().Pipes[1].CostTypeAmount(1, 100.0);
        model.PipeList().Pipes[1].CostTypeAmount(2, 50.0);
        Units::BuildUnitFamilies(model.ModelUnits());
        CUnitFamily* money = Units::familyOf(model.ModelUnits(), Units::MonetaryUnits);
        ASSERT_NE(money, nullptr);
        money->AddUnitType("Half Dollars", 0, 1, "", 1);
        money->UnitType(money->GetCustomIndex("Half Dollars"))->ConvertMultiply = 0.5;
        Units::ActiveParameterPreferences().PreferredUnits[Units::MonetaryUnits] = "Half Dollars";
        model.Files().PipeOutputParams.param(121)->Units = "None";
    }
    void TearDown() override {
        model.PipeList().Pipes = savedPipes_;
        model.Files().CostSettings = savedCosts_;
        Units::ActiveParameterPreferences().PreferredUnits[Units::MonetaryUnits] = savedPreferred_;
        model.Files().PipeOutputParams.param(121)->Units = savedColumnUnits_;
        PipeOutputValuesTest::TearDown();
    }

    std::vector<CPipe> savedPipes_;
    CostSettingsRecord savedCosts_;
    std::string savedPreferred_, savedColumnUnits_;
};

TEST_F(OptimizedPipeCostTest, MonetaryTotalsInTheCallsCurrencyOrThePreferredOne) {
    model.Files().CostSettings.CostDataType = 10;
    struct Case {
        const char* units;
        int16_t convert;
        double expected;
        const char* columnUnits;
    };
    const Case cases[] = {
        {"U.S. Dollars", 0, 150, "None"},
        {"U.S. Dollars", -1, 150, "None"},
        {"Half Dollars", -1, 300, "None"},
        // Not a currency: the preferred currency serves and becomes the column's unit, converting or not.
        {"kPa", -1, 300, "Half Dollars"},
        {"kPa", 0, 150, "Half Dollars"},
    };
    for (const Case& c : cases) {
        model.Files().PipeOutputParams.param(121)->Units = "None";
        EXPECT_NEAR(one(121, c.units, c.convert), c.expected, 1e-4) << c.units << " convert " << c.convert;
        EXPECT_EQ(one(121, c.units, c.convert, 2), kNotApplicable) << c.units;
        EXPECT_EQ(model.Files().PipeOutputParams.param(121)->Units, c.columnUnits) << c.units << " convert " << c.convert;
    }
}

TEST_F(OptimizedPipeCostTest, EngineeringObjectiveTakesTheOptimizersFactor) {
    model.Files().CostSettings.CostDataType = 11;
    model.Files().CostSettings.CostTypes[1] = 13;
    model.Files().PipeOutputParams.param(121)->Units = "lbm";
    // Without the optimizer the total stays in its base unit.
    EXPECT_NEAR(one(121, "kg", -1), 150, 1e-9);
    FixedObjectiveUnits converter;
    Link<SOLVMOD::ObjectiveUnitsConverter>::Scoped link(&converter);
    EXPECT_NEAR(one(121, "kg", -1), 450, 1e-9);
    EXPECT_EQ(converter.askedKind, 13);
    // The column's own unit is asked, not the call's.
    EXPECT_EQ(converter.askedUnits, "lbm");
    EXPECT_NEAR(one(121, "kg", 0), 150, 1e-9);
    // Any other objective is shown as it stands.
    model.Files().CostSettings.CostDataType = 12;
    EXPECT_NEAR(one(121, "Half Dollars", -1), 150, 1e-9);
}

// The library is the model's fluid source.
class LibraryIsSource : public ChemLib::SystemSettings {
public:
    bool ChemicalLibraryIsSource() const override { return true; }
    int InterpolationType() const override { return 2; }
};

// Each pipe's mixture is made from the concentrations of the run the values are of, with nothing installed to
// answer for the run: the pipe read last is the one whose concentrations the run remembers having seen.
TEST_F(PipeOutputValuesTest, MassFlowMakesEachPipesMixtureCurrentFromItsRunsConcentrations) {
    // The run's model's mixture, the one made current.
    ChemLib::MixtureModuleState mixture;
    run().net.Mixture = &mixture;
    LibraryIsSource library;
    Link<ChemLib::SystemSettings>::Scoped settingsLink(&library);
    run().flow.FluidComponentData.resize(3);
    run().flow.Pipes[1].OutputConc = {0, 0.25, 0.75};
    const std::vector<double> pipeTwo{0, 0.6, 0.4};
    run().flow.Pipes[2].OutputConc = pipeTwo;
    struct Case {
        int16_t source;
        bool balance;
        std::vector<double> seen;
    };
    const Case cases[] = {
        {2, true, pipeTwo},
        {2, false, {}},
        {1, true, {}},
    };
    for (const Case& c : cases) {
        run().flow.SystemProperties.FluidDatabaseSource = c.source;
        run().flow.Settings.ConcentrationBalance = c.balance;
        run().flow.LastSeenConcentrations.clear();
        std::vector<double> values(3, 123.0);
        GetPipeOutputValues(run(), nullptr, values, 4, "kg/sec", 0, 0, -1, -1, 0, 3);
        EXPECT_EQ(run().flow.LastSeenConcentrations, c.seen) << "source " << c.source << " balance " << c.balance;
        EXPECT_NEAR(values[1], 2.0 / 2.204623, 1e-5);
        EXPECT_NEAR(values[2], 2.0 / 2.204623, 1e-5);
    }
}

// The chemical library answers saturation, with its own methane and propane data; pipe 1 ends at 100 psia with
// no velocity, at 100 deg. F.
class LibraryMixture : public ChemLib::SystemSettings {
public:
    bool ChemicalLibraryIsSource() const override { return true; }
    int InterpolationType() const override { return 2; }
};

class SaturationFromTheLibraryTest : public PipeOutputValuesTest {
protected:
    void SetUp() override {
        PipeOutputValuesTest::SetUp();
        ChemLib::ResetChemLib(mixture_);
        // The run's model's mixture, which the run's property requests read.
        run().net.Mixture = &mixture_;
        run().flow.SystemProperties.FluidDatabaseSource = 2;
        SOLVMOD::FluidComponent methane, propane;
        methane.MW = 16.043f;
        propane.MW = 44.097f;
        run().flow.FluidComponentData = {SOLVMOD::FluidComponent{}, methane, propane};
        ChemLib::InitChemMixture(mixture_, std::string(STRAVO_SOURCE_DIR) + "/data/ChemLib Data", {1, 3}, 2);
        ASSERT_EQ(ChemLib::LastLoadError(), "");
        SOLVMOD::SolverPipe& p = pipe();
        p.OutputPressureStag = {100, 100};
        p.OutputMachNumber = {0, 0};
        p.OutputTemperatureStag = p.OutputTemperatureStatic = {559.67, 559.67};
    }
    void TearDown() override {
        run().net.Mixture = nullptr;
        ChemLib::ResetChemLib(mixture_);
        PipeOutputValuesTest::TearDown();
    }
    ChemLib::MixtureModuleState mixture_;
    LibraryMixture settings;
    Link<ChemLib::SystemSettings>::Scoped settingsLink{&settings};
};

// Propane boils at about 286.0 K at 689.5 kPa (100 psia) and at about 263.1 K at 344.7 kPa (50 psia), between
// the NIST Chemistry WebBook saturation points 0.6366 MPa at 283.15 K, 0.7318 MPa at 288.15 K and 0.3454 MPa at
// 263.15 K. Methane cannot condense at 100 deg. F, so a mixture's saturation is propane's at its partial pressure.
TEST_F(SaturationFromTheLibraryTest, SaturationAndSuperheatOfPureAndMixedPropane) {
    struct Case {
        const char* name;
        double methaneMass, propaneMass, saturationR;
    };
    // 50 % methane by moles is 16.043 / (16.043 + 44.097) by mass.
    const double methane = 16.043 / (16.043 + 44.097);
    const Case cases[] = {
        {"pure propane", 0, 1, 286.0 * 1.8},
        {"half propane by moles", methane, 1 - methane, 263.1 * 1.8},
    };
    for (const Case& c : cases) {
        pipe().OutputConc = {0, c.methaneMass, c.propaneMass};
        const double inlet = one(123), outlet = one(124);
        EXPECT_NEAR(inlet, c.saturationR, 2.0) << c.name;
        EXPECT_NEAR(outlet, inlet, 1e-3) << c.name;
        EXPECT_NEAR(one(124, "deg. C", -1), outlet / 1.8 - 273.15, 1e-3) << c.name;
        // Superheat: the static temperature above saturation, a difference in any unit.
        const double superheat = one(33) - outlet;
        EXPECT_GT(superheat, 0) << c.name;
        EXPECT_NEAR(one(125), superheat, 1e-3) << c.name;
        EXPECT_NEAR(one(126), superheat, 1e-3) << c.name;
        EXPECT_NEAR(one(126, "deg. C", -1), superheat / 1.8, 1e-3) << c.name;
        // The pipe's own composition is left as it was.
        EXPECT_EQ(pipe().OutputConc, (std::vector<double>{0, c.methaneMass, c.propaneMass})) << c.name;
    }
}

// The saturation of a run's pipe is that of the mixture its own model loaded: the open model beside it that loaded
// none (its fluid not of the library) leaves the run's propane boiling at about 286.0 K at 100 psia.
TEST_F(SaturationFromTheLibraryTest, SaturationIsOfTheRunsOwnMixtureWhateverModelIsOpen) {
    testsupport::ModelOfItsOwn builtInGas;
    const testsupport::OpenModelMixtureTaken open(builtInGas.pieces.Mixture);
    pipe().OutputConc = {0, 0, 1};
    EXPECT_NEAR(one(123), 286.0 * 1.8, 2.0);
    EXPECT_EQ(run().flow.SolverStatus, 0);
}

}  // namespace
