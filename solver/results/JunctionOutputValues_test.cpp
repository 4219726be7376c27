#include "solver/results/JunctionOutputValues.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <memory>

#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "fluids/chemlib/ChemLib.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/valves/CJctValve.h"
#include "solver/flow/FlowTestSupport.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/results/OutputRows.h"
#include "solver/results/PipeEndJunctionLosses.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"
#include "fluids/chemlib/ChemLibState.h"
#include "units/Units.h"
#include "solver/results/SentinelTestValues.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "solver/results/ResultsRunTestSupport.h"

namespace {

using SOLVMOD::GetJunctionOutputValues;
using SOLVMOD::SetupJctType;

using resultstest::kNotApplicable;
using resultstest::kNoSolution;

class ExtendedTime : public SOLVMOD::OutputRowContext {
public:
    int16_t AnalysisType() const override { return 0; }
    int32_t OutputCurrentStep() const override { return 0; }
    int32_t VisualReportCurrentStep() const override { return 0; }
    int16_t NumItems(SOLVMOD::OutputRowTable) const override { return 0; }
    int16_t ObjIndex(SOLVMOD::OutputRowTable, int16_t) const override { return 0; }
    int16_t MSOutScenIndex(SOLVMOD::OutputRowTable, int16_t) const override { return 0; }
    int16_t ScenIndex(SOLVMOD::OutputRowTable, int16_t) const override { return 0; }
    bool TextOnlyOutput(SOLVMOD::OutputRowTable, int16_t) const override { return false; }
};

// Tank J1 (100 psia) -> pipe 1 -> area change J2 (80 psia) -> pipe 2 -> tank J3 (20 psia); air at rest-like
// Mach numbers, pipe ends and junction node states filled by hand.
class JunctionOutputTest : public flowtest::AirPipe {
protected:
    resultstest::OwnRun own_{testRun()};
    SOLVMOD::NetworkRun run() { return own_.parts(); }

    void SetUp() override {
        flowtest::AirPipe::SetUp();
        run().net = SOLVMOD::NetworkOfOpenModel();
        SOLVMOD::SetupNetwork& net = run().net;
        const SOLVMOD::SolverPipe air = pipe();
        for (auto [number, type, p0, t0, h0] : {std::tuple{1, SetupJctType::Tank, 100.0, 530.0, 127.0},
                                                std::tuple{2, SetupJctType::AreaChange, 80.0, 528.0, 126.5},
                                                std::tuple{3, SetupJctType::Tank, 20.0, 520.0, 125.0}}) {
            const int16_t j = net.AddJct(static_cast<int16_t>(number), type);
            net.Jct(j).OutputPressureStag = p0;
            auto onModel = std::make_shared<CJctCommon>();
            onModel->OutputPressureStag = p0;
            onModel->OutputTemperatureStag = t0;
            onModel->OutputTemperatureStatic = t0;
            onModel->OutputEnthalpyStag = h0;
            onModel->OutputRg = flowtest::kAirR;
            onModel->ElevationUnits("feet");
            onModel->Elevation(static_cast<float>(10 * number));
            onModel->DesignFactor = 1.5f;
            if (model.JunctionList().Junctions.size() <= static_cast<size_t>(j)) model.JunctionList().Junctions.resize(static_cast<size_t>(j) + 1);
            model.JunctionList().Junctions[static_cast<size_t>(j)] = onModel;
        }
        addPipe(1, 2, {99, 82}, {530, 528}, {127, 126.5});
        addPipe(2, 3, {78, 22}, {528, 520}, {126.5, 125});
        run().ends.Inlet.assign(3, 0.0f);
        run().ends.Outlet.assign(3, 0.0f);
        (void)air;
    }
    void TearDown() override {
        run().net = SOLVMOD::NetworkOfOpenModel();
        model.JunctionList().Junctions.assign(2, nullptr);
        run().ends.InletEnthalpy.assign(1, 0.0);
        run().ends.OutletEnthalpy.assign(1, 0.0);
        flowtest::AirPipe::TearDown();
    }
    void addPipe(int16_t from, int16_t to, SOLVMOD::PipeEndValues<double> p0, SOLVMOD::PipeEndValues<double> t0,
                 SOLVMOD::PipeEndValues<double> h0) {
        const SOLVMOD::SolverPipe air = run().flow.Pipes[1];
        const int16_t p = run().net.AddPipe(static_cast<int16_t>(run().net.NumPipes() + 1), from, to);
        SOLVMOD::SetPipeCount(run(), p);
        SOLVMOD::SolverPipe& s = run().flow.Pipes[static_cast<size_t>(p)];
        s = air;
        s.OutputFlowPipe = 2.5;
        s.OutputPressureStag = p0;
        s.OutputTemperatureStag = t0;
        s.OutputTemperatureStatic = t0;
        s.OutputEnthalpyStag = h0;
        s.OutputMachNumber = {0.1, 0.1};
        s.OutputGamma = {1.4, 1.4};
        s.OutputZ = {1, 1};
        s.OutputRg = {flowtest::kAirR, flowtest::kAirR};
    }
    double one(int16_t id, int16_t jct = 2, const std::string& units = "", int16_t convert = 0) {
        std::vector<double> values(4, 123.0);
        GetJunctionOutputValues(run(), nullptr, values, id, units, jct, convert, -1, 0, 3);
        return values[static_cast<size_t>(jct)];
    }
};

TEST_F(JunctionOutputTest, LiveValuesInBaseUnits) {
    struct Case {
        int16_t id;
        double expected, tolerance;
    };
    const Case cases[] = {
        {3, 82, 1e-4},  {4, 78, 1e-4},      {6, 4, 1e-9},   {52, 4, 1e-9},  {14, 528, 1e-9}, {15, 528, 1e-9},
        {16, 0, 1e-9},  {19, 126.5, 1e-9},  {20, 126.5, 1e-9}, {29, 2.5, 1e-12}, {36, 20, 1e-5}, {51, 20, 1e-5},
        {54, 1.5, 1e-6}, {59, 0, 0},        {60, 0, 0},     {61, 0, 0},     {62, 0, 0},      {63, 0, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(one(c.id), c.expected, c.tolerance) << "id " << c.id;
    // Static inlet pressure: the pipe's end P0 less its dynamic pressure at Mach 0.1.
    EXPECT_NEAR(one(1), 82 * std::pow(1 + 0.2 * 0.01, -3.5), 1e-3);
    // A tank's through-flow is its one pipe's flow; its temperatures are its own.
    EXPECT_NEAR(one(29, 1), 2.5, 1e-12);
    EXPECT_NEAR(one(14, 1), 530, 1e-9);
    EXPECT_NEAR(one(16, 1), 0, 1e-9);
}

TEST_F(JunctionOutputTest, ConvertedIntoOneSIUnitPerFamily) {
    struct Case {
        int16_t id;
        const char* units;
        double expected, tolerance;
    };
    const Case cases[] = {
        {3, "kPa", 82 / 0.1450377, 0.01},        {6, "kPa", 4 / 0.1450377, 0.01},
        {14, "deg. C", 528 / 1.8 - 273.15, 0.01}, {19, "kJ/kg", 126.5 / 0.42992255, 1e-3},
        {29, "kg/sec", 2.5 / 2.204623, 1e-5},     {36, "meters", 20 / 3.28084, 1e-4},
    };
    for (const Case& c : cases) EXPECT_NEAR(one(c.id, 2, c.units, -1), c.expected, c.tolerance) << "id " << c.id;
    // A stagnation temperature loss across two pipe ends of different temperature, in degrees C.
    run().flow.Pipes[2].OutputTemperatureStag[1] = 519;
    EXPECT_NEAR(one(16, 2, "deg. C", -1), 9 / 1.8, 1e-3);
}

// The through-flow in a standard-volume unit weighs it with the run's gas: 2.5 lbm/sec at 0.05 lbm/ft3 is 3000 scfm.
TEST_F(JunctionOutputTest, StandardVolumeFlowUnitsUseTheRunsReferenceDensities) {
    run().losses.StdDensitySolver = 0.05;
    run().losses.NormalDensitySolver = 0.0625;
    EXPECT_NEAR(one(29, 2, "scfm", -1), 2.5 / 0.05 * 60, 1e-3);
    EXPECT_NEAR(one(29, 2, "Nm3/h", -1), 2.5 / 2.204623 / (0.0625 / 0.06242796548856326) * 3600, 1e-2);
}

TEST_F(JunctionOutputTest, SolutionStatusWithholdsOneSide) {
    for (int16_t status : {8, 9, 10}) {
        run().net.Jct(2).SolutionStatus = status;
        const bool noInlet = status != 9, noOutlet = status != 10;
        for (int16_t id : {1, 3, 12, 14, 17, 19})
            EXPECT_EQ(one(id) == kNoSolution, noInlet) << "status " << status << " id " << id;
        for (int16_t id : {2, 4, 13, 15, 18, 20})
            EXPECT_EQ(one(id) == kNoSolution, noOutlet) << "status " << status << " id " << id;
        EXPECT_EQ(one(16, 2, "deg. C", -1), kNoSolution);
        EXPECT_EQ(one(60), status);
    }
}

TEST_F(JunctionOutputTest, ThroughFlowRules) {
    SOLVMOD::SetupNetwork& net = run().net;
    net.Jct(2).JctClosedBy = "J5";
    EXPECT_EQ(one(29), 0.0);
    net.Jct(2).JctClosedBy.clear();
    // A tank with two pipes has no through-flow.
    net.AddPipe(3, 1, 3);
    SOLVMOD::SetPipeCount(run(), 3);
    EXPECT_EQ(one(29, 1), kNotApplicable);
}

TEST_F(JunctionOutputTest, LossMarkersByParameter) {
    // A branch with three pipes and a pipe-end loss: its static loss is "N/A", its stagnation loss "See Losses".
    SOLVMOD::SetupNetwork& net = run().net;
    net.Jct(2).JctType = static_cast<int16_t>(SetupJctType::Branch);
    net.AddPipe(3, 2, 3);
    SOLVMOD::SetPipeCount(run(), 3);
    run().flow.Pipes[3] = run().flow.Pipes[2];
    run().ends.Inlet.assign(4, 0.0f);
    run().ends.Outlet.assign(4, 0.0f);
    run().ends.Outlet[1] = 2;
    EXPECT_EQ(one(5), kNotApplicable);
    EXPECT_EQ(one(6), COMMON::GetSentinelValue(2, false));
    EXPECT_EQ(one(6, 2, "kPa", -1), COMMON::GetSentinelValue(2, false));
}

TEST_F(JunctionOutputTest, UnknownIdsAreNotApplicableAndOneJunctionTouchesOneElement) {
    for (int16_t id : {0, 31, 32, 35, 37, 64}) {
        std::vector<double> values(4, 123.0);
        GetJunctionOutputValues(run(), nullptr, values, id, "", 0, 0, -1, 0, 3);
        EXPECT_EQ(values[0], 123.0);
        for (int row = 1; row <= 3; ++row) EXPECT_EQ(values[static_cast<size_t>(row)], kNotApplicable) << id;
    }
    std::vector<double> values(4, 123.0);
    GetJunctionOutputValues(run(), nullptr, values, 60, "", 2, 0, -1, 0, 3);
    EXPECT_EQ(values[1], 123.0);
    EXPECT_EQ(values[2], 0.0);
    EXPECT_EQ(values[3], 123.0);
}

TEST_F(JunctionOutputTest, EnthalpyLossTakesEachPipesLossAtThisJunction) {
    // Pipe 1 flows from tank J1 into J2, pipe 2 from J2 into tank J3: J2 meets pipe 1's outlet and pipe 2's inlet.
    run().ends.InletEnthalpy = {0, 0.1, 0.2};
    run().ends.OutletEnthalpy = {0, 0.3, 0.7};
    struct Case {
        SetupJctType type;
        int16_t jct;
        double expected;
    };
    const Case cases[] = {
        {SetupJctType::AreaChange, 2, 0.5}, {SetupJctType::Branch, 2, 0.5},      {SetupJctType::Tank, 1, 0.1},
        {SetupJctType::Tank, 3, 0.7},       {SetupJctType::TeeWye, 2, kNotApplicable},
        {SetupJctType::SprayDischarge, 2, kNotApplicable},
    };
    for (const Case& c : cases) {
        run().net.Jct(c.jct).JctType = static_cast<int16_t>(c.type);
        EXPECT_NEAR(one(21, c.jct), c.expected, 1e-12) << "junction " << c.jct;
    }
    run().net.Jct(2).JctType = static_cast<int16_t>(SetupJctType::AreaChange);
    EXPECT_NEAR(one(21, 2, "kJ/kg", -1), 0.5 / 0.42992255, 1e-4);
    // A tank with a second pipe mixes streams, and so does a branch with three.
    run().net.AddPipe(3, 1, 2);
    SOLVMOD::SetPipeCount(run(), 3);
    EXPECT_EQ(one(21, 1), kNotApplicable);
    run().net.Jct(2).JctType = static_cast<int16_t>(SetupJctType::Branch);
    EXPECT_EQ(one(21, 2), kNotApplicable);
    // Any other type with three pipes takes the first inflowing and first outflowing of its first two places;
    // pipe 3 lies beyond both arrays and adds nothing.
    run().net.Jct(2).JctType = static_cast<int16_t>(SetupJctType::AreaChange);
    EXPECT_NEAR(one(21, 2), 0.5, 1e-12);
    run().ends.InletEnthalpy.assign(1, 0.0);
    run().ends.OutletEnthalpy.assign(1, 0.0);
    EXPECT_EQ(one(21, 2), 0.0);
}

// Junction J2 hands pipe 2 its flow at 126.5 Btu/lbm while pipe 2 starts at 120: the junction took 6.5 Btu/lbm
// when it is one that adds or takes energy, and nothing is counted at a junction that only passes the flow.
TEST_F(JunctionOutputTest, EnthalpyEndLossesFromTheSolvedState) {
    run().flow.Pipes[2].OutputEnthalpyStag[1] = 120;
    struct Case {
        SetupJctType type;
        int16_t valveType, state;
        double expected;
    };
    const Case cases[] = {
        {SetupJctType::CompressorFan, 0, 0, 6.5},
        {SetupJctType::HeatExchanger, 0, 0, 6.5},
        {SetupJctType::ControlValve, SOLVMOD::kControlValvePRV, 0, 6.5},
        {SetupJctType::ControlValve, SOLVMOD::kControlValveFCV, 0, 6.5},
        {SetupJctType::ControlValve, SOLVMOD::kControlValvePSV, 0, 0},
        {SetupJctType::ControlValve, SOLVMOD::kControlValvePRV, 2, 0},  // wide open, not controlling
        {SetupJctType::AreaChange, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SOLVMOD::SetupJct& j = run().net.Jct(2);
        j.JctType = static_cast<int16_t>(c.type);
        j.ValveType = c.valveType;
        j.State = c.state;
        SOLVMOD::ComputePipeEndJunctionLosses(run());
        ASSERT_EQ(run().ends.InletEnthalpy.size(), 3u);
        EXPECT_NEAR(run().ends.InletEnthalpy[2], c.expected, 1e-12) << static_cast<int>(c.type);
        // Pipe 1 starts at a tank, and no junction's loss is counted at a pipe's outlet.
        EXPECT_EQ(run().ends.InletEnthalpy[1], 0.0);
        EXPECT_EQ(run().ends.OutletEnthalpy[1], 0.0);
        EXPECT_EQ(run().ends.OutletEnthalpy[2], 0.0);
        if (c.type != SetupJctType::AreaChange) {
            EXPECT_NEAR(one(21), c.expected, 1e-12) << static_cast<int>(c.type);
        }
    }
    // A pipe whose flow stopped keeps nothing of the earlier solution.
    run().net.Jct(2).JctType = static_cast<int16_t>(SetupJctType::HeatExchanger);
    SOLVMOD::ComputePipeEndEnthalpyLosses(run());
    ASSERT_EQ(run().ends.InletEnthalpy[2], 6.5);
    run().flow.Pipes[2].OutputFlowPipe = 0;
    SOLVMOD::ComputePipeEndEnthalpyLosses(run());
    EXPECT_EQ(run().ends.InletEnthalpy[2], 0.0);
}

// A branch's static enthalpy is its stagnation one less the kinetic energy of the flow at it. A run of one fluid
// leaves the junction no gas constant of its own (and result archives written from such runs hold none): the
// velocity comes from the pipe end's gas constant then, and is never taken as nil.
TEST_F(JunctionOutputTest, ABranchsStaticEnthalpyIsLessTheKineticEnergyWithOrWithoutItsOwnGasConstant) {
    run().net.Jct(2).JctType = static_cast<int16_t>(SetupJctType::Branch);
    // By hand, ideal air at Mach 0.1 from T0 = 528 R: T = T0 / (1 + 0.2 M^2), a = sqrt(k R gc J T), v = M a.
    const double T = 528 / (1 + 0.2 * 0.01);
    const double v = 0.1 * std::sqrt(1.4 * flowtest::kAirR * 32.174 * 778.169 * T);
    const double expected = 126.5 - v * v / 2 / (32.174 * 778.169);
    ASSERT_GT(126.5 - expected, 0.2) << "the kinetic energy is well above the tolerance";
    for (const double ownGasConstant : {flowtest::kAirR, 0.0}) {
        SCOPED_TRACE(ownGasConstant);
        model.JunctionList().Junctions[2]->OutputRg = ownGasConstant;
        EXPECT_NEAR(one(17), expected, 2e-3) << "static, inlet";
        EXPECT_NEAR(one(18), expected, 2e-3) << "static, outlet";
        EXPECT_NEAR(one(19), 126.5, 1e-9) << "stagnation";
    }
}

// A regulator keeps the stagnation enthalpy: its two sides differ only in their last bits, by a different amount
// in a run and in its results read back from an archive (15 significant digits); that is no change. A real change,
// however small beside the enthalpy, is kept.
TEST_F(JunctionOutputTest, AnEnthalpyChangeBelowTheDigitsKeptIsNone) {
    SOLVMOD::SetupJct& j = run().net.Jct(2);
    j.JctType = static_cast<int16_t>(SetupJctType::ControlValve);
    j.ValveType = SOLVMOD::kControlValvePRV;
    j.State = 0;
    struct Case {
        double pipeInlet, expected;
    };
    const Case cases[] = {{std::nextafter(126.5, 0.0), 0.0},
                          {126.5 * (1 - 4e-15), 0.0},
                          {126.5 * (1 - 1e-9), 126.5 * 1e-9},
                          {126.49, 0.01}};
    for (const Case& c : cases) {
        run().flow.Pipes[2].OutputEnthalpyStag[1] = c.pipeInlet;
        SOLVMOD::ComputePipeEndJunctionLosses(run());
        EXPECT_NEAR(one(21), c.expected, 1e-12 * 126.5) << c.pipeInlet;
        if (c.expected == 0.0) {
            EXPECT_EQ(one(21), 0.0) << c.pipeInlet;
        }
    }
}

TEST_F(JunctionOutputTest, OptimizedCostTotalOfAnOptimizedJunction) {
    const CostSettingsRecord savedCosts = model.Files().CostSettings;
    model.Files().CostSettings.CostDataType = 10;
    // A junction without a type takes no part in the optimization.
    EXPECT_EQ(one(43), kNotApplicable);
    JctTypeFactory::Scoped maker(8, &MakeJctValve);
    auto valve = std::make_shared<CJctCommon>();
    valve->SetLoadFlagForObj(true);
    valve->InitializeJctType(8);
    valve->SetLoadFlagForObj(false);
    ASSERT_NE(valve->SpecificJunctionType(), nullptr);
    valve->ResetCostTypeAmounts(2);
    valve->CostTypeAmount(1, 80.0);
    valve->CostTypeAmount(2, 20.0);
    model.JunctionList().Junctions[2] = valve;
    EXPECT_EQ(one(43), kNotApplicable);
    valve->SpecificJunctionType()->OptimizeFlag = 4;
    EXPECT_NEAR(one(43), 100.0, 1e-9);
    EXPECT_NEAR(one(43, 2, "U.S. Dollars", -1), 100.0, 1e-6);
    // Only converting asks for a currency: an engineering objective without the optimizer stays in base units.
    model.Files().CostSettings.CostDataType = 11;
    EXPECT_NEAR(one(43, 2, "kg", -1), 100.0, 1e-6);
    model.Files().CostSettings = savedCosts;
}

// The library is the model's fluid source.
class LibraryIsSource : public ChemLib::SystemSettings {
public:
    bool ChemicalLibraryIsSource() const override { return true; }
    int InterpolationType() const override { return 2; }
};

// The mixture is made from the concentrations of the run the values are of, with nothing installed to answer for
// the run: the object whose concentrations were read last is the one the run remembers having seen.
TEST_F(JunctionOutputTest, FlowsMakeTheJunctionsMixtureCurrentFromTheirRunsConcentrations) {
    // The run's model's mixture, the one made current.
    ChemLib::MixtureModuleState mixture;
    run().net.Mixture = &mixture;
    LibraryIsSource library;
    Link<ChemLib::SystemSettings>::Scoped settingsLink(&library);
    run().flow.SystemProperties.FluidDatabaseSource = 2;
    run().flow.Settings.ConcentrationBalance = true;
    run().flow.FluidComponentData.resize(3);
    const std::vector<double> pipeOne{0, 0.25, 0.75}, tank{0, 0.6, 0.4};
    run().flow.Pipes[1].OutputConc = pipeOne;
    auto seen = [&] {
        std::vector<double> s = run().flow.LastSeenConcentrations;
        run().flow.LastSeenConcentrations.clear();
        return s;
    };
    // A fitting between two pipes takes its first pipe's mixture.
    EXPECT_NEAR(one(29, 2, "kg/sec", -1), 2.5 / 2.204623, 1e-5);
    EXPECT_EQ(seen(), pipeOne);
    // A tank that fixes the pressure between two pipes mixes them: its own concentrations.
    run().net.AddPipe(3, 1, 3);
    SOLVMOD::SetPipeCount(run(), 3);
    run().flow.Pipes[3] = run().flow.Pipes[1];
    run().losses.reset(3, 3);
    run().losses.jct(1).OutputConc = tank;
    one(27, 1, "kg/sec", -1);
    EXPECT_EQ(seen(), tank);
    // Without the concentration balance the mixture stays as it is.
    run().flow.Settings.ConcentrationBalance = false;
    one(29, 2, "kg/sec", -1);
    one(27, 1, "kg/sec", -1);
    EXPECT_TRUE(seen().empty());
}

TEST_F(JunctionOutputTest, ControlValveSubTypeAndAccumulatedThroughFlow) {
    run().net.Jct(2).JctType = static_cast<int16_t>(SetupJctType::ControlValve);
    run().net.Jct(2).ValveType = SOLVMOD::kControlValvePSV;
    EXPECT_EQ(one(63), 1.0);
    EXPECT_EQ(one(63, 1), 0.0);
    EXPECT_EQ(one(57), kNotApplicable);
    ExtendedTime extended;
    std::vector<double> values(4, 123.0);
    GetJunctionOutputValues(run(), &extended, values, 57, "", 0, 0, 0, 0, 3);
    EXPECT_EQ(values[1], 0.0);
    EXPECT_EQ(values[3], 0.0);
}

}  // namespace

namespace {

// A restriction of 0.02 ft² at the area change: its Mach number passes the solved flow through that area.
TEST_F(JunctionOutputTest, RestrictionValuesFromTheJunctionsFlowArea) {
    model.JunctionList().Junctions[2]->CdASolverSet(0.02);
    const double mach = one(50);
    ASSERT_GT(mach, 0.0);
    ASSERT_LT(mach, 1.0);
    const double parameter = SOLVMOD::GetIsentropicFlowParameter(mach, 1.4, 1, flowtest::kAirR);
    EXPECT_NEAR(parameter * 0.02 * 82 / std::sqrt(528.0), 2.5, 2.5e-3);
    // Ideal gas at k 1.4: P = P0 (1 + 0.2 M^2)^-3.5 and T = T0 / (1 + 0.2 M^2), V = M a.
    EXPECT_NEAR(one(45), 82 * std::pow(1 + 0.2 * mach * mach, -3.5), 0.05);
    const double T = 528 / (1 + 0.2 * mach * mach);
    EXPECT_NEAR(one(46), T, 0.5);
    const double a = std::sqrt(1.4 * 32.174 * 1545.349 / 28.97 * T);
    EXPECT_NEAR(one(49), mach * a, mach * a * 0.005);
    EXPECT_NEAR(one(48), 2.5 / (one(49) * 0.02), 1e-6);
    // No restriction area, or a closed junction: no restriction values.
    model.JunctionList().Junctions[2]->CdASolverSet(0);
    for (int16_t id : {45, 46, 47, 48, 49, 50}) EXPECT_EQ(one(id), kNotApplicable) << id;
    model.JunctionList().Junctions[2]->CdASolverSet(0.02);
    run().net.Jct(2).SpecialConditionSolver = 1;
    EXPECT_EQ(one(50), kNotApplicable);
}

// Junction after junction with what a junction's parameters share found once: every id's number is the one asked
// alone, to the bit, whichever order the ids come in (a restriction's Mach number after or before the states it
// gives, a temperature difference before its ends) and whichever junction a block starts at. The area change has
// a restriction area here, so its restriction values are numbers.
TEST_F(JunctionOutputTest, ParametersAskedTogetherGiveTheNumbersAskedOneAtATime) {
    model.JunctionList().Junctions[2]->CdASolverSet(0.02);
    run().flow.Pipes[2].OutputTemperatureStag = {526, 520};
    run().flow.Pipes[2].OutputMachNumber = {0.2, 0.1};
    std::vector<int16_t> ids;
    for (int16_t id = 0; id <= 65; ++id) ids.push_back(id);
    const std::vector<int16_t> reversed(ids.rbegin(), ids.rend());
    auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    for (const std::vector<int16_t>* order : {&std::as_const(ids), &reversed}) {
        for (int32_t first : {1, 2}) {
            const std::vector<double> together = SOLVMOD::JunctionBaseValues(run(), *order, first, 4);
            const size_t count = static_cast<size_t>(4 - first + 1);
            ASSERT_EQ(together.size(), order->size() * count);
            for (size_t k = 0; k < order->size(); ++k) {
                const int16_t id = (*order)[k];
                std::vector<double> alone;
                GetJunctionOutputValues(run(), nullptr, alone, id, "", 0, 0, -1, 0, 3);
                for (int32_t jct = first; jct <= 3; ++jct)
                    EXPECT_EQ(bits(together[k * count + static_cast<size_t>(jct - first)]),
                              bits(alone[static_cast<size_t>(jct)]))
                        << "id " << id << " junction " << jct << " from " << first;
                EXPECT_EQ(together[k * count + count - 1], kNotApplicable) << "id " << id;
            }
        }
    }
    // The shared restriction state is the area change's own: its Mach number by hand from the flow parameter.
    const std::vector<double> mach = SOLVMOD::JunctionBaseValues(run(), {45, 50}, 2, 2);
    const double parameter = SOLVMOD::GetIsentropicFlowParameter(mach[1], 1.4, 1, flowtest::kAirR);
    EXPECT_NEAR(parameter * 0.02 * 82 / std::sqrt(528.0), 2.5, 2.5e-3);
    EXPECT_NEAR(mach[0], 82 * std::pow(1 + 0.2 * mach[1] * mach[1], -3.5), 0.05);
}

}  // namespace
