/*
 * Exercises GetHeatExchangerOutputValues on a small hand-built network with one heat exchanger
 * between two air pipes. SetUp writes the pipe end states, the flow and the accumulated mass
 * straight into the run and the model, so expected values follow by arithmetic from those numbers.
 * The secondary side's values come from a data object registered through Link, which a test may
 * change before it reads. Most checks go through one(), which asks for a single parameter of
 * junction 2; the accumulator test calls the function directly because it needs an output row
 * context and other steps.
 */
#include "solver/results/HeatExchangerOutputValues.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "model/junctions/JunctionList.h"
#include "solver/flow/FlowTestSupport.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/ComponentResultValues.h"
#include "solver/results/JunctionOutputValues.h"
#include "solver/results/OutputRows.h"
#include "solver/results/PipeEndJunctionLosses.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"
#include "units/Units.h"
#include "solver/results/SentinelTestValues.h"
#include "model/junctions/JunctionsState.h"
#include "solver/results/ResultsRunTestSupport.h"

namespace {

using SOLVMOD::SetupJctType;

using resultstest::kNotApplicable;

// Supplies component data from a public field. Only the heat exchanger values can be set; the
// other queries answer 0 or false.
class HexData : public SOLVMOD::ComponentResultData {
public:
    float CompressorEfficiencyDecimal(const SOLVMOD::NetworkRun&, int32_t) const override { return 0; }
    SOLVMOD::HeatExchangerSolverValues HeatExchanger(const SOLVMOD::NetworkRun&, int32_t) const override { return hex; }
    bool SprayIsChoked(const SOLVMOD::NetworkRun&, int32_t) const override { return false; }
    double RSpray(const SOLVMOD::NetworkRun&, int32_t) const override { return 0; }
    int16_t TeeLossType(const SOLVMOD::NetworkRun&, int32_t) const override { return 0; }
    double CompressorCurveValue(const SOLVMOD::NetworkRun&, int32_t, double, bool) const override { return 0; }
    SOLVMOD::HeatExchangerSolverValues hex;
};

// Passed where one() passes null, this context makes the accumulated values available. Its tables
// report no items, so the row has to come from the count, rows and objIndex of the call.
class Extended : public SOLVMOD::OutputRowContext {
public:
    int16_t AnalysisType() const override { return 0; }
    int32_t OutputCurrentStep() const override { return 3; }
    int32_t VisualReportCurrentStep() const override { return 0; }
    int16_t NumItems(SOLVMOD::OutputRowTable) const override { return 0; }
    int16_t ObjIndex(SOLVMOD::OutputRowTable, int16_t) const override { return 0; }
    int16_t MSOutScenIndex(SOLVMOD::OutputRowTable, int16_t) const override { return 0; }
    int16_t ScenIndex(SOLVMOD::OutputRowTable, int16_t) const override { return 0; }
    bool TextOnlyOutput(SOLVMOD::OutputRowTable, int16_t) const override { return false; }
};

// Tank -> pipe 1 -> heat exchanger J2 -> pipe 2 -> tank; the fluid heated from 540 to 560 deg. R.
class HeatExchangerTest : public flowtest::AirPipe {
protected:
    resultstest::OwnRun own_{testRun()};
    // The bundle is returned by value, but its net member is a reference, as SetUp binds a plain
    // reference to it; changes made through one call are seen by the next.
    SOLVMOD::NetworkRun run() { return own_.parts(); }

    void SetUp() override {
        flowtest::AirPipe::SetUp();
        run().net = SOLVMOD::NetworkOfOpenModel();
        SOLVMOD::SetupNetwork& net = run().net;
        net.AddJct(1, SetupJctType::Tank);
        net.AddJct(2, SetupJctType::HeatExchanger);
        net.AddJct(3, SetupJctType::Tank);
        net.AddPipe(1, 1, 2);
        net.AddPipe(2, 2, 3);
        // Lies between the 84 and 79 at the pipe ends, so a stagnation drop taken from this value
        // would not give the 5 that id 19 expects.
        net.Jct(2).OutputPressureStag = 80;
        const SOLVMOD::SolverPipe air = pipe();
        SOLVMOD::SetPipeCount(run(), 2);
        for (int p = 1; p <= 2; ++p) {
            SOLVMOD::SolverPipe& s = run().flow.Pipes[static_cast<size_t>(p)];
            // The whole pipe is overwritten here, so the copy has to come before the fields set
            // below.
            s = air;
            s.OutputFlowPipe = 2;
            s.OutputMachNumber = {0.1, 0.1};
            s.OutputGamma = {1.4, 1.4};
            s.OutputZ = {1, 1};
            s.OutputRg = {flowtest::kAirR, flowtest::kAirR};
        }
        // Element 0 is the pipe's inlet end and element 1 its outlet end. The exchanger lies
        // between p1's element 1 and p2's element 0, where static and stagnation values all differ
        // (539, 540, 559, 560), so a mix-up there shows in the result.
        auto& p1 = run().flow.Pipes[1];
        p1.OutputPressureStag = {99, 84};
        p1.OutputPressureStatic = {98, 83};
        p1.OutputTemperatureStag = {541, 540};
        p1.OutputTemperatureStatic = {540, 539};
        p1.OutputEnthalpyStag = {129.5, 129};
        auto& p2 = run().flow.Pipes[2];
        p2.OutputPressureStag = {79, 30};
        p2.OutputPressureStatic = {78, 29};
        p2.OutputTemperatureStag = {560, 559};
        p2.OutputTemperatureStatic = {559, 558};
        p2.OutputEnthalpyStag = {134, 133.5};
        run().ends.Inlet.assign(3, 0.0f);
        run().ends.Outlet.assign(3, 0.0f);
        auto onModel = std::make_shared<CJctCommon>();
        // Read back as id 12. The accumulated mass sits on the model's junction, not in the run,
        // and slot 2 must match the junction number.
        onModel->OutputMassFlowAcc = 50;
        model.JunctionList().Junctions.assign(4, nullptr);
        model.JunctionList().Junctions[2] = onModel;
        data.hex = {2, 10, 600, 0.4, 0, 1000};
    }
    void TearDown() override {
        run().net = SOLVMOD::NetworkOfOpenModel();
        // Releases the junction placed in SetUp before the base fixture tears down.
        model.JunctionList().Junctions.assign(2, nullptr);
        flowtest::AirPipe::TearDown();
    }
    // Row 1 stands for junction 2, and the result lands in values[1]. The 123.0 start makes an
    // element that was never written stand out from a real 0 or "N/A". The defaults ask for base
    // units and the live solution.
    double one(int16_t id, const std::string& units = "", int16_t convert = 0, int32_t step = -1) {
        std::vector<double> values(2, 123.0);
        int16_t fromResults = 0;
        SOLVMOD::GetHeatExchangerOutputValues(run(), nullptr, 1, {2}, values, id, units, 0, convert, step, fromResults);
        return values[1];
    }

    HexData data;
    // Declared after data so that it is destroyed first; the registration then never outlives the
    // object it points to.
    Link<SOLVMOD::ComponentResultData>::Scoped link{&data};
};

TEST_F(HeatExchangerTest, ValuesInBaseUnits) {
    struct Case {
        int16_t id;
        double expected;
    };
    // Ids 3 and 19 are the static and stagnation pressure drops. Id 7 is flow times the stagnation
    // enthalpy rise, 2 * 5 = 10; the secondary outlet of id 10 then fits 600 - 10 / 0.4 = 575.
    const Case cases[] = {
        {2, 2},   {3, 83 - 78}, {19, 84 - 79}, {14, 539}, {6, 559}, {22, 540}, {21, 560},
        {7, 2 * (134 - 129)}, {10, 575}, {15, 600},
    };
    for (const Case& c : cases) EXPECT_NEAR(one(c.id), c.expected, 1e-9) << "id " << c.id;
    EXPECT_NEAR(one(17), SOLVMOD::GetHeatExchangerLMTD(run(), 2), 1e-12);
    EXPECT_GT(one(17), 0.0);
    // The drops read inlet minus outlet, as the junction's temperatures give them.
    std::vector<double> junction(3, 0.0);
    SOLVMOD::GetJunctionOutputValues(run(), nullptr, junction, 16, "", 2, 0, -1, 0, 3);
    EXPECT_NEAR(one(5), junction[2], 1e-12);
    // A heated fluid gives a negative drop, here -20.
    EXPECT_NEAR(one(5), 540 - 560, 1e-9);
}

TEST_F(HeatExchangerTest, ReverseFlowReadsTheInletAtTheSecondPipe) {
    // Only the first pipe's flow changes sign, and that alone swaps the sides: the inlet state is
    // now pipe 2's element 0 and the drop becomes -5.
    run().flow.Pipes[1].OutputFlowPipe = -2;
    EXPECT_NEAR(one(14), 559, 1e-9);
    EXPECT_NEAR(one(6), 539, 1e-9);
    EXPECT_NEAR(one(3), 78 - 83, 1e-9);
}

TEST_F(HeatExchangerTest, AClosedExchangerHasNoFlowButStillShowsTemperatures) {
    // A non-empty name closes the exchanger. The pipes still carry a flow of 2, so the zeros below
    // come from the closure alone.
    run().net.Jct(2).JctClosedBy = "P7";
    EXPECT_EQ(one(2), 0.0);
    EXPECT_EQ(one(3), 0.0);
    EXPECT_EQ(one(19), 0.0);
    EXPECT_NEAR(one(14), 539, 1e-9);
}

TEST_F(HeatExchangerTest, SecondaryFluidValuesOnlyWithASecondaryFluid) {
    data.hex.HexType = 0;
    for (int16_t id : {10, 15, 17}) EXPECT_EQ(one(id), kNotApplicable) << id;
    data.hex.HexType = 2;
    data.hex.HexCSecond = 0;
    // With no secondary capacity there is nothing to divide by, and the outlet reads the inlet's
    // 600.
    EXPECT_NEAR(one(10), 600, 1e-9);
    run().flow.Pipes[1].OutputFlowPipe = 0;
    // Without flow the heat rate is "N/A", whereas the volumetric flow, id 1, reads 0.
    EXPECT_EQ(one(7), kNotApplicable);
}

TEST_F(HeatExchangerTest, ConvertedValuesAndUnknownIds) {
    EXPECT_NEAR(one(14, "deg. C", -1), 539 / 1.8 - 273.15, 1e-3);
    EXPECT_NEAR(one(3, "kPa", -1), 5 / 0.1450377, 1e-2);
    EXPECT_NEAR(one(2, "kg/sec", -1), 2 / 2.204623, 1e-5);
    for (int16_t id : {0, 4, 8, 16, 18, 23}) EXPECT_EQ(one(id), kNotApplicable) << id;
}

// The volume through the exchanger is the first pipe's mass flow at that pipe's density where it meets the
// exchanger: the solution's, else the ideal gas at the pipe's outlet static state (Z 1).
TEST_F(HeatExchangerTest, VolumetricFlowAtTheFirstPipesEnd) {
    // 144 turns psi into pounds per square foot and 778.169 turns Btu into foot-pounds, which
    // leaves the density in lbm per cubic foot.
    const double rho = 83 * 144 / (flowtest::kAirR * 778.169 * 539);
    EXPECT_NEAR(one(1), 2 / rho, 1e-6 * 2 / rho);
    run().flow.Pipes[1].OutputRhoStatic = {0.8, 0.4};
    // The outlet end's 0.4 is used: 2 / 0.4 = 5, where the inlet's 0.8 would give 2.5.
    EXPECT_NEAR(one(1), 5.0, 1e-12);
    EXPECT_NEAR(one(1, "ft3/min", -1), 300.0, 1e-3);
    run().net.Jct(2).JctClosedBy = "P7";
    EXPECT_EQ(one(1), 0.0);
    // Reopened so that the next zero can only come from the missing flow.
    run().net.Jct(2).JctClosedBy.clear();
    run().flow.Pipes[1].OutputFlowPipe = 0;
    EXPECT_EQ(one(1), 0.0);
}

TEST_F(HeatExchangerTest, AccumulatedValuesInExtendedTimeAndTheHeatInItsEnergyUnit) {
    EXPECT_EQ(one(12), kNotApplicable);
    EXPECT_EQ(one(13), kNotApplicable);
    Extended extended;
    std::vector<double> values(2, 0.0);
    int16_t fromResults = 0;
    // Step 0 of an extended-time run starts every accumulator at 0.
    SOLVMOD::GetHeatExchangerOutputValues(run(), &extended, 1, {2}, values, 13, "", 0, 0, 0, fromResults);
    EXPECT_EQ(values[1], 0.0);
    // A saved step is read from the results file: the caller's flag says so afterwards.
    EXPECT_EQ(fromResults, -1);
    // The accumulator's 1000 Btu are 1000 Btu in Btu, 1055.06 kJ, and 0.29307 kW-hr in base units. Read from the
    // solution: no results file is open, so the live value stands.
    fromResults = 0;
    SOLVMOD::GetHeatExchangerOutputValues(run(), &extended, 1, {2}, values, 13, "", 1, 0, -1, fromResults);
    EXPECT_NEAR(values[1], 1000 / SOLVMOD::kBtuPerKilowattHour, 1e-9);
    SOLVMOD::GetHeatExchangerOutputValues(run(), &extended, 1, {2}, values, 13, "Btu", 1, -1, -1, fromResults);
    EXPECT_NEAR(values[1], 1000, 0.01);
    SOLVMOD::GetHeatExchangerOutputValues(run(), &extended, 1, {2}, values, 13, "kJ", 1, -1, -1, fromResults);
    EXPECT_NEAR(values[1], 1055.06, 0.01);
    SOLVMOD::GetHeatExchangerOutputValues(run(), &extended, 1, {2}, values, 12, "", 1, 0, -1, fromResults);
    EXPECT_NEAR(values[1], 50, 1e-9);
}

}  // namespace
