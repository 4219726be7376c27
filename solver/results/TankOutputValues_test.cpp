/*
 * Checks the tank output values, and the junction net mass flow, on a two-junction network filled
 * in by hand with no solver run. The fixture writes the solved flows into the run and the pressure
 * and temperature into the tank object, and one() then asks for a single parameter and hands back
 * row 1. Flow balance settings reach the tested code through a link to an object the fixture owns,
 * so a test changes tolerances by editing that object before it calls. TearDown empties the
 * junction list and resets the run.
 */
#include "solver/results/TankOutputValues.h"

#include <gtest/gtest.h>

#include <memory>

#include "files/Model.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "model/junctions/CJctTank.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/results/OutputRows.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"
#include "units/Units.h"
#include "solver/results/SentinelTestValues.h"
#include "model/junctions/JunctionsState.h"
#include "solver/results/ResultsRunTestSupport.h"

namespace {

using SOLVMOD::SetupJctType;

using resultstest::kNotApplicable;

// Settings hands out the public member as it stands at the call, so a test's edit counts from the
// next evaluation on.
class Balance : public SOLVMOD::FlowBalanceSource {
public:
    SOLVMOD::FlowBalanceSettings Settings(const SOLVMOD::NetworkRun&) const override { return settings; }
    SOLVMOD::FlowBalanceSettings settings{0.01, 0.001, 1.0, -1, -1, 0};
};

// Analysis type 0 marks an extended-time run, in contrast to the null list that one() passes.
class Extended : public SOLVMOD::OutputRowContext {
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

// Tank J1 at 100 psia and 530 deg. R feeding leg 1 (pipe 1) at 2.5 lbm/s into branch J2.
class TankValuesTest : public ::testing::Test {
protected:
    const Model model = OpenModel();
    resultstest::OwnRun own_;
    SOLVMOD::NetworkRun run() { return own_.parts(); }

    void SetUp() override {
        run().net = SOLVMOD::NetworkOfOpenModel();
        run().flow = SOLVMOD::FlowSolverData{};
        SOLVMOD::SetupNetwork& net = run().net;
        net.AddJct(1, SetupJctType::Tank);
        net.AddJct(2, SetupJctType::Branch);
        net.AddPipe(1, 1, 2);
        SOLVMOD::SetPipeCount(run(), 1);
        run().flow.Pipes[1].OutputFlowPipe = 2.5;
        net.Legs.push_back(SOLVMOD::CLegObject{});
        net.Leg(1).FlowLeg = 2.5;
        // A negative leg leaves the junction and a positive one enters it: the signed leg sum is
        // -2.5 at junction 1 and +2.5 at junction 2.
        net.Jct(1).LegsAtJctSigned = {-1};
        net.Jct(2).LegsAtJctSigned = {1};
        auto jct = std::make_shared<CJctCommon>();
        jct->SetLoadFlagForObj(true);
        jct->InitializeJctType(2);
        jct->SetLoadFlagForObj(false);
        tank_ = dynamic_cast<CJctTank*>(jct->SpecificJunctionType());
        ASSERT_NE(tank_, nullptr);
        tank_->SurfacePressureSolver = 100;
        tank_->TemperatureSolver = 530;
        // Three elements, because junction numbers are the indexes: 0 is unused, 1 becomes the
        // tank and 2, the branch, stays null.
        model.JunctionList().Junctions.assign(3, nullptr);
        model.JunctionList().Junctions[1] = jct;
    }
    void TearDown() override {
        model.JunctionList().Junctions.assign(2, nullptr);
        run().net = SOLVMOD::NetworkOfOpenModel();
        run().flow = SOLVMOD::FlowSolverData{};
    }
    double one(int16_t id, const std::string& units = "", bool convert = false, int32_t step = -1) {
        // Starting from 123 makes a row that was not written stand out; values[0] belongs to no
        // row.
        std::vector<double> values(2, 123.0);
        SOLVMOD::GetTankOutputValues(run(), nullptr, 1, {1}, values, id, units, 0, convert, step, false);
        return values[1];
    }

    // Members are built before SetUp runs, so the maker for type 2 is in place when the junction
    // is initialised.
    JctTypeFactory::Scoped maker_{2, &MakeJctTank};
    Balance balance_;
    // Declared after balance_ so that it is destroyed first and the link cannot point at a dead
    // object.
    Link<SOLVMOD::FlowBalanceSource>::Scoped link_{&balance_};
    CJctTank* tank_ = nullptr;
};

// 100 psia is about 689.5 kPa, and 530 deg. R is 294.44 K or 21.29 deg. C.
TEST_F(TankValuesTest, PressureTemperatureAndNetFlowOfATank) {
    EXPECT_NEAR(one(3), 100, 1e-6);
    EXPECT_NEAR(one(3, "kPa", true), 100 / 0.1450377, 0.01);
    EXPECT_NEAR(one(4, "deg. C", true), 530 / 1.8 - 273.15, 0.01);
    // 2.5 lbm/s leave the tank: shown negated, as flow into the system.
    EXPECT_NEAR(one(6), -2.5, 1e-12);
    EXPECT_NEAR(one(6, "kg/sec", true), -2.5 / 2.204623, 1e-6);
}

TEST_F(TankValuesTest, NetFlowWithinToleranceIsTheJunctionsOwnFlow) {
    SOLVMOD::SetupNetwork& net = run().net;
    // The branch takes 2.5 lbm/s out of the system itself: balanced, its own flow is the answer.
    net.Jct(2).FlowJct = -2.5;
    EXPECT_DOUBLE_EQ(SOLVMOD::GetJunctionNetMassFlow(run(), 2, 1, false), -2.5);
    EXPECT_DOUBLE_EQ(SOLVMOD::GetJunctionNetMassFlow(run(), 2, 1, true), 0.0);
    // Out of balance by 0.5 lbm/s: the leg flow sum.
    net.Jct(2).FlowJct = -2.0;
    EXPECT_DOUBLE_EQ(SOLVMOD::GetJunctionNetMassFlow(run(), 2, 1, false), -2.5);
    // A relative tolerance of 30 % covers the 0.5 lbm/s.
    balance_.settings.FlowTolType = 1;
    balance_.settings.RelativeTolerance = 0.3;
    EXPECT_DOUBLE_EQ(SOLVMOD::GetJunctionNetMassFlow(run(), 2, 1, false), -2.0);
}

TEST_F(TankValuesTest, GasMassOfAnInfiniteTankAndAccumulatedMassInASteadyModel) {
    tank_->TankType = TankModel::Infinite;
    EXPECT_EQ(one(5), kNotApplicable);
    EXPECT_EQ(one(7), kNotApplicable);
    for (int16_t id : {0, 1, 2, 8}) EXPECT_EQ(one(id), kNotApplicable) << id;
    // With an extended-time list, step 0 gives an accumulated mass of 0 where the null list gave
    // "N/A".
    Extended extended;
    std::vector<double> values(2, 123.0);
    SOLVMOD::GetTankOutputValues(run(), &extended, 1, {1}, values, 7, "", 0, false, 0, false);
    EXPECT_EQ(values[1], 0.0);
}

}  // namespace
