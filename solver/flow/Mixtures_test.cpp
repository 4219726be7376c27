/*
 * Checks how mixture composition is stored, converted and compared, and how the solver reacts when
 * a property source has nothing to offer. Concentration vectors are indexed by component with
 * entry 0 left unused, and a kind argument tells a pipe (2) from a junction (1). The fixtures
 * build on a one-run air pipe and write straight into its flow, loss and network data before
 * calling the free functions. Later fixtures add a junction with three legs and a methane mixture
 * state that the network points to while a test runs.
 */
#include <gtest/gtest.h>

#include "solver/flow/FlowTestSupport.h"
#include "solver/flow/SolverChemLibConcentrations.h"
#include "solver/flow/SolverJunction.h"
#include "solver/setup/SetupNetwork.h"


using namespace SOLVMOD;

// Gives the run two pipes and two components, so that a mixed and a pure stream can be compared.
class MixturesTest : public flowtest::AirPipe {
protected:
    void SetUp() override {
        AirPipe::SetUp();
        FluidComponent methane, ethane;
        methane.MW = 16.043f;
        ethane.MW = 30.069f;
        // The empty first component keeps the numbering from 1: methane is 1 and ethane is 2.
        flowData().FluidComponentData = {FluidComponent{}, methane, ethane};
        SetPipeCount(testRun(), 2);
        // Half of each by mass. The lighter methane has more moles per pound, so its mole fraction
        // comes out near 0.652.
        flowData().Pipes[1].OutputConc = {0, 0.5, 0.5};
        flowData().Pipes[2].OutputConc = {0, 1.0, 0.0};
    }
};

TEST_F(MixturesTest, MassAndMoleFractionsConvertBothWays) {
    std::vector<double> mole, mass;
    ConvertConcentrationBasis(testRun(), 1, flowData().Pipes[1].OutputConc, mole);
    EXPECT_NEAR(mole[1], (0.5 / 16.043) / (0.5 / 16.043 + 0.5 / 30.069), 1e-6);
    EXPECT_NEAR(mole[1] + mole[2], 1.0, 1e-6);
    // Basis 2 takes the result of basis 1 back to mass fractions, so an error in either direction
    // shows up against the starting 0.5.
    ConvertConcentrationBasis(testRun(), 2, mole, mass);
    EXPECT_NEAR(mass[1], 0.5, 1e-6);
}

// What is remembered is the composition last looked at. A repeated question about pipe 1 therefore
// answers false, and moving to pipe 2 with its pure methane answers true.
TEST_F(MixturesTest, ConcentrationChangeTestRemembersTheLastObject) {
    EXPECT_TRUE(HasConcentrationChanged(testRun(), 1, 2));
    EXPECT_FALSE(HasConcentrationChanged(testRun(), 1, 2));
    EXPECT_TRUE(HasConcentrationChanged(testRun(), 2, 2));
    SolverChemLibConcentrations answers(testRun());
    // The answerer shares the run's memory, which now holds pipe 2, so pipe 1 counts as changed
    // again.
    EXPECT_TRUE(answers.ConcentrationChanged(1, 2));
    EXPECT_DOUBLE_EQ(answers.OutputConcentration(1, 2, 2), 0.5);
    // A component number past the end of the vector reads as zero, and so does a junction for
    // which no losses have been set up.
    EXPECT_EQ(answers.OutputConcentration(1, 2, 7), 0.0);
    EXPECT_EQ(answers.OutputConcentration(1, 1, 1), 0.0);
}

// Two runs side by side: each answerer reads the pipes of the run it is bound to, and the change test of one
// leaves the other's memory of what it saw alone.
TEST_F(MixturesTest, EachAnswererReadsTheRunItIsBoundTo) {
    SetupNetwork otherNet;
    FlowSolverData otherFlow;
    JunctionLossData otherLosses;
    // The run refers to the three objects rather than copying them, so pipes added and edited
    // after this line are seen through it.
    const FlowRun other{otherNet, otherFlow, otherLosses};
    SetPipeCount(other, 1);
    otherFlow.FluidComponentData = flowData().FluidComponentData;
    otherFlow.Pipes[1].OutputConc = {0, 0.25, 0.75};
    SolverChemLibConcentrations mine(testRun()), theirs(other);
    EXPECT_DOUBLE_EQ(theirs.OutputConcentration(1, 2, 2), 0.75);
    EXPECT_DOUBLE_EQ(mine.OutputConcentration(1, 2, 2), 0.5);
    EXPECT_TRUE(theirs.ConcentrationChanged(1, 2));
    EXPECT_EQ(otherFlow.LastSeenConcentrations, (std::vector<double>{0, 0.25, 0.75}));
    // Reading a concentration through the first answerer leaves no trace. The memory is written by
    // the change test, which ran for the other run alone.
    EXPECT_TRUE(flowData().LastSeenConcentrations.empty());
}

TEST_F(MixturesTest, PureComponentAndSaturationOutsideTheLibrary) {
    SetPipePureFluidConc(testRun(), 1, 2);
    EXPECT_EQ(flowData().Pipes[1].OutputConc, (std::vector<double>{0, 0, 1}));
    double partial = 0;
    // Without a property source that knows saturation, the answer is a large negative marker. It
    // is compared exactly, hence the rounding to single precision.
    EXPECT_EQ(ComputeSaturationTemperature(testRun(), 1, 0, 1, partial), static_cast<float>(-0.9e30));
}

TEST_F(MixturesTest, JunctionConcentrationsTakePartInTheChangeTest) {
    // The loss tables must reach junction 2 before a pure fluid can be stored there.
    losses().reset(2, 2);
    SetJunctionPureFluidConc(testRun(), 2, 1);
    EXPECT_EQ(losses().jct(2).OutputConc, (std::vector<double>{0, 1, 0}));
    EXPECT_TRUE(HasConcentrationChanged(testRun(), 1, 2));  // pipe 1: half and half
    EXPECT_TRUE(HasConcentrationChanged(testRun(), 2, 1));  // junction 2: pure component 1
    EXPECT_FALSE(HasConcentrationChanged(testRun(), 2, 1));
    EXPECT_FALSE(HasConcentrationChanged(testRun(), 2, 2));  // pipe 2 holds the same pure component
    SolverChemLibConcentrations answers(testRun());
    EXPECT_EQ(answers.OutputConcentration(2, 1, 1), 1.0);
    EXPECT_EQ(answers.OutputConcentration(2, 1, 2), 0.0);
    SetJunctionPureFluidConc(testRun(), 2, 9);  // no such component: nothing pure
    EXPECT_EQ(losses().jct(2).OutputConc, (std::vector<double>{0, 0, 0}));
    // Empties the loss tables again, so that they do not stay sized for two junctions.
    losses().reset(0, 0);
}

// Junction 1 with three legs: leg 1 (pipes 1, 2) ends there, legs 2 (pipes 3, 4) and 3 (pipe 5) start there.
class SingleInflowTest : public flowtest::AirPipe {
protected:
    void SetUp() override {
        AirPipe::SetUp();
        net() = SetupNetwork{};
        net().AddJct(1, SetupJctType::Branch);
        // Appends a leg whose pipes are listed in leg direction. A negative flow runs against that
        // direction.
        auto leg = [&](std::vector<int16_t> pipes, double flow) {
            CLegObject l;
            for (int16_t p : pipes) l.AddPipe(p, p);
            l.FlowLeg = flow;
            net().Legs.push_back(l);
        };
        leg({1, 2}, 5);
        leg({3, 4}, -3);
        leg({5}, 2);
        // A positive number marks a leg that ends at the junction, a negative one a leg that
        // starts there. Leg 2 with flow -3 therefore runs into the junction, while leg 3 with flow
        // 2 leaves it.
        net().Jct(1).LegsAtJctSigned = {1, -2, -3};
    }
    void TearDown() override {
        net() = SetupNetwork{};
        AirPipe::TearDown();
    }
    CLegObject& leg(int32_t l) { return net().Leg(l); }
};

TEST_F(SingleInflowTest, OnlyOneLegFlowingInNamesItsPipe) {
    EXPECT_EQ(GetSingleInflowPipe(testRun(), 1), 0);  // legs 1 and 2 both flow in
    leg(2).FlowLeg = 3;                    // leg 2 now leaves
    EXPECT_EQ(GetSingleInflowPipe(testRun(), 1), 2);  // the last pipe of the leg ending here
    leg(1).FlowLeg = 0;                    // a still leg never counts
    leg(2).FlowLeg = -3;
    EXPECT_EQ(GetSingleInflowPipe(testRun(), 1), 3);  // the first pipe of the leg starting here
    leg(2).LegType = 6;                    // a closed leg does not feed
    EXPECT_EQ(GetSingleInflowPipe(testRun(), 1), 0);
    // A junction number that is not in the network gives 0 as well.
    EXPECT_EQ(GetSingleInflowPipe(testRun(), 7), 0);
}

TEST_F(SingleInflowTest, APipeInAClosedLegHasNoSaturationTemperature) {
    flowData().SystemProperties.FluidDatabaseSource = 4;  // steam would give a temperature
    // Entry 0 is unused, so two entries are needed to reach pipe 1.
    net().Pipes.resize(2);
    net().Pipe(1).PipeInWhichLeg = 1;
    pipe().OutputPressureStatic[1] = 100;
    double partial = 0;
    // Shows that the open leg does give a temperature, so the marker further down can be put down
    // to the closed leg.
    EXPECT_GT(ComputeSaturationTemperature(testRun(), 1, 0, 1, partial), 0.0f);
    leg(1).LegType = 6;
    EXPECT_EQ(ComputeSaturationTemperature(testRun(), 1, 0, 1, partial), static_cast<float>(-0.9e30));
}

#include "fluids/chemlib/ChemLib.h"
#include "fluids/chemlib/ChemLibState.h"

// The library as property source, with its methane data.
class LibraryStateTest : public flowtest::AirPipe {
protected:
    void SetUp() override {
        AirPipe::SetUp();
        ChemLib::ResetChemLib(mixture_);
        // The run's model's mixture, which its property requests read.
        testRun().net.Mixture = &mixture_;
        flowData().SystemProperties.FluidDatabaseSource = 2;
        FluidComponent methane;
        methane.MW = 16.043f;
        // Dividing by the molar weight gives about 0.1238 for methane.
        methane.R = static_cast<float>(1.9858532979618 / 16.043);
        flowData().FluidComponentData = {FluidComponent{}, methane};
        pipe().OutputRg[1] = methane.R;
    }
    void TearDown() override {
        // The network would otherwise keep a pointer to a fixture member that is about to be
        // destroyed.
        testRun().net.Mixture = nullptr;
        ChemLib::ResetChemLib(mixture_);
        AirPipe::TearDown();
    }
    ChemLib::MixtureModuleState mixture_;
};

TEST_F(LibraryStateTest, MethaneFromTheLibraryIsAlmostIdealAtLowPressure) {
    ChemLib::InitChemMixture(mixture_, std::string(STRAVO_SOURCE_DIR) + "/data/ChemLib Data", {1}, 1);
    // Stops here when the data did not load, since the figures below would then mean nothing.
    ASSERT_EQ(ChemLib::LastLoadError(), "");
    float cp = 0, mu = 0, cond = 0, re = 0;
    double k = 0, Z = 0, a = 0;
    EvaluateFluidState(testRun(), 1, 530, 14.7, cp, k, Z, a, true, 1.0, mu, cond, re, false, false);
    ASSERT_EQ(flowData().SolverStatus, 0);
    // Methane at 70 deg. F and 1 atm: Z 0.998, Cp 0.53 Btu/lbm-R, k 1.31 (NIST webbook values, rounded).
    EXPECT_NEAR(Z, 0.998, 0.005);
    EXPECT_NEAR(cp, 0.53, 0.02);
    EXPECT_NEAR(k, 1.31, 0.02);
    EXPECT_GT(mu, 0.0f);
    // Goes from temperature to enthalpy and back at one pressure, which tests that the two
    // functions are inverses without relying on an enthalpy datum.
    const double h = ComputeEnthalpy(testRun(), 530, 14.7, 1);
    EXPECT_NEAR(ComputeTemperatureFromEnthalpy(testRun(), h, 14.7, 1), 530, 0.1);
}

// No mixture is set up here although the library is the chosen source, so a property request has
// to fail through the solver status.
TEST_F(LibraryStateTest, NoUsableComponentIsAPropertyFailureNotAZeroProperty) {
    float cp = 1, mu = 0, cond = 0, re = 0;
    double k = 0, Z = 0, a = 0;
    EvaluateFluidState(testRun(), 1, 530, 14.7, cp, k, Z, a, false, 1.0, mu, cond, re, false, false);
    EXPECT_EQ(flowData().SolverStatus, Status::kPropertyFailure);
    // Cleared so that the second check proves ComputeDensity reports the failure by itself.
    flowData().SolverStatus = 0;
    double R = 0.1, z = 0;
    ComputeDensity(testRun(), 1, 14.7, 530, R, z);
    EXPECT_EQ(flowData().SolverStatus, Status::kPropertyFailure);
}
