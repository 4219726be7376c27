#include "solver/results/ComponentResultValues.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "solver/flow/FlowTestSupport.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/ResultsRunTestSupport.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"

namespace {

using SOLVMOD::SetupJctType;

// ft-lbf per Btu: a head in ft-lbf/lbm is feet at standard gravity.
constexpr double kJoule = 25036.849038259825 / 32.17404;

class Components : public SOLVMOD::ComponentResultData {
public:
    float CompressorEfficiencyDecimal(const SOLVMOD::NetworkRun&, int32_t) const override { return efficiency; }
    SOLVMOD::HeatExchangerSolverValues HeatExchanger(const SOLVMOD::NetworkRun&, int32_t) const override { return hex; }
    bool SprayIsChoked(const SOLVMOD::NetworkRun&, int32_t) const override { return false; }
    double RSpray(const SOLVMOD::NetworkRun&, int32_t) const override { return 0; }
    int16_t TeeLossType(const SOLVMOD::NetworkRun&, int32_t) const override { return 0; }
    double CompressorCurveValue(const SOLVMOD::NetworkRun&, int32_t, double, bool) const override { return 0; }
    float efficiency = 0;
    SOLVMOD::HeatExchangerSolverValues hex;
};

// Tank -> pipe 1 -> junction 2 -> pipe 2 -> tank, air as an ideal gas at rest in both pipes unless set.
class ComponentValuesTest : public flowtest::AirPipe {
protected:
    resultstest::OwnRun own_{testRun()};
    SOLVMOD::NetworkRun run() { return own_.parts(); }

    void SetUp() override {
        flowtest::AirPipe::SetUp();
        run().net = SOLVMOD::NetworkOfOpenModel();
        SOLVMOD::SetPipeCount(run(), 2);
        run().flow.Pipes[2] = pipe();
    }
    void TearDown() override {
        run().net = SOLVMOD::NetworkOfOpenModel();
        flowtest::AirPipe::TearDown();
    }
    int32_t component(SetupJctType type) {
        SOLVMOD::SetupNetwork& net = run().net;
        const int16_t a = net.AddJct(1, SetupJctType::Tank);
        const int16_t j = net.AddJct(2, type);
        const int16_t b = net.AddJct(3, SetupJctType::Tank);
        net.AddPipe(1, a, j);
        net.AddPipe(2, j, b);
        return j;
    }
    void end(int pipeIndex, size_t e, double p0, double t0, double mach = 0) {
        SOLVMOD::SolverPipe& p = run().flow.Pipes[static_cast<size_t>(pipeIndex)];
        p.OutputPressureStag[e] = p0;
        p.OutputTemperatureStag[e] = t0;
        p.OutputTemperatureStatic[e] = t0;
        p.OutputMachNumber[e] = mach;
        p.OutputGamma[e] = 1.4;
        p.OutputZ[e] = 1;
        p.OutputRg[e] = flowtest::kAirR;
    }

    Components data;
    Link<SOLVMOD::ComponentResultData>::Scoped link{&data};
};

TEST_F(ComponentValuesTest, PolytropicExponentOfTheCompressionAcrossTheMachine) {
    const int32_t j = component(SetupJctType::CompressorFan);
    // T2/T1 = (P2/P1)^((n - 1)/n) with n = 1.3.
    end(1, 2, 14.7, 530);
    end(2, 1, 29.4, 530 * std::pow(2.0, 0.3 / 1.3));
    EXPECT_NEAR(SOLVMOD::GetCompressorPolytropicExponent(run(), j), 1.3, 1e-4);
    // Equal temperatures give 1.
    end(2, 1, 29.4, 530);
    EXPECT_EQ(SOLVMOD::GetCompressorPolytropicExponent(run(), j), 1.0);
}

TEST_F(ComponentValuesTest, PolytropicExponentIsOneForAnythingButACompressor) {
    const int32_t j = component(SetupJctType::Valve);
    end(1, 2, 14.7, 530);
    end(2, 1, 29.4, 600);
    EXPECT_EQ(SOLVMOD::GetCompressorPolytropicExponent(run(), j), 1.0);
}

TEST_F(ComponentValuesTest, PolytropicHeadWithTheMachineEfficiency) {
    const int32_t j = component(SetupJctType::CompressorFan);
    end(1, 2, 14.7, 530);
    end(2, 1, 29.4, 640);
    const double cp = flowtest::kAirR * 3.5;  // Btu/lbm-R of an ideal gas with k 1.4
    // Efficiency 0 counts as 100 %: the isentropic head cp T1 ((P2/P1)^((k-1)/k) - 1).
    EXPECT_NEAR(SOLVMOD::GetCompressorPolytropicHead(run(), j), cp * 530 * (std::pow(2.0, 1 / 3.5) - 1) * kJoule, 0.5);
    data.efficiency = 0.8f;
    const double e = 0.8 * 3.5;
    EXPECT_NEAR(SOLVMOD::GetCompressorPolytropicHead(run(), j),
                flowtest::kAirR * 530 * e * (std::pow(2.0, 1 / e) - 1) * kJoule, 0.5);
}

TEST_F(ComponentValuesTest, EquivalentOrificeOfAChokedInletIsTheSonicAreaOverCd) {
    const int32_t j = component(SetupJctType::Valve);
    end(1, 2, 100, 530, 1.0);
    pipe().OutputFlowPipe = 5;
    run().net.Pipe(1).ChokeStatus = 2;
    int32_t reference = 0;
    const double area = SOLVMOD::GetValveEquivalentOrificeArea(run(), j, 3.0, reference, 0.6);
    EXPECT_EQ(reference, 1);
    EXPECT_NEAR(area, SOLVMOD::ComputeSonicFlowArea(run(), 1, 5, 530, 100, 1, 1.4, flowtest::kAirR) / 0.6, 1e-9);
}

// The area found lets the flow reach, at its vena contracta, the pressure that the valve's K leaves.
TEST_F(ComponentValuesTest, EquivalentOrificeReachesThePressureTheLossFactorLeaves) {
    const int32_t j = component(SetupJctType::Valve);
    end(1, 2, 100, 530, 0.3);
    pipe().OutputFlowPipe = 30;
    double previous = 1e30;
    for (double K : {1.0, 2.0, 3.0}) {
        int32_t reference = 0;
        const double area = SOLVMOD::GetValveEquivalentOrificeArea(run(), j, K, reference, 0.6);
        ASSERT_GT(area, 0) << K;
        const double density = SOLVMOD::GetPipeEndDensity(run(), 1, 2, SOLVMOD::kNoFlowGiven);
        const double target = 100 - K * 0.0002158399718807119 * 900 / (2 * density * pipe().Area * pipe().Area);
        const float phi = SOLVMOD::ComputeFlowParameter(100, 530, 30, area * 0.6);
        const float M = SOLVMOD::ComputeMachFromFlowParameter(run(), phi, 1, 1.4, flowtest::kAirR);
        float cp = -1;
        EXPECT_NEAR(SOLVMOD::ComputeStaticPressure(run(), 1, 100, M, 1.4, 530, -1, cp), target, 0.01) << K;
        // A larger loss is a smaller opening.
        EXPECT_LT(area, previous) << K;
        previous = area;
    }
}

// At a low Mach number each pass moves the area very little: after 10000 passes there is no answer.
TEST_F(ComponentValuesTest, EquivalentOrificeThatDoesNotSettleIsNotApplicable) {
    const int32_t j = component(SetupJctType::Valve);
    end(1, 2, 100, 530, 0.01);
    pipe().OutputFlowPipe = 2;
    int32_t reference = 0;
    EXPECT_EQ(SOLVMOD::GetValveEquivalentOrificeArea(run(), j, 0.1, reference, 0.6), COMMON::GetSentinelValue(3, false));
}

TEST_F(ComponentValuesTest, LogMeanTemperatureDifferencePairsTheEndsOfTheExchanger) {
    const int32_t j = component(SetupJctType::HeatExchanger);
    auto temperatures = [this](double a, double b) {
        run().flow.Pipes[1].OutputTemperatureStatic[2] = a;
        run().flow.Pipes[2].OutputTemperatureStatic[1] = b;
    };
    struct Case {
        int16_t hexType;
        double Ta, Tb, heatRate, lmtd;
    };
    // Secondary fluid in at 600 deg. R with 0.5 Btu/s-R: out at 600 - heat rate / 0.5.
    const double counter = 20 / std::log(80.0 / 60.0);
    const Case cases[] = {
        {2, 500, 540, 10, counter},                   // counter-flow: 600 - 540 = 60 and 580 - 500 = 80
        {2, 500, 520, 10, 0},                         // equal differences at both ends
        {1, 500, 540, 10, 60 / std::log(100.0 / 40.0)},  // parallel: 600 - 500 = 100 and 580 - 540 = 40
        {1, 500, 590, 10, 0},                         // the hot stream ends colder than the cold one starts
        {0, 500, 540, 10, 0},                         // a specified heat rate has no secondary fluid
        {2, 700, 660, -10, counter},                  // cooling: 660 - 600 = 60 and 700 - 620 = 80
    };
    for (const Case& c : cases) {
        temperatures(c.Ta, c.Tb);
        data.hex = {c.hexType, c.heatRate, 600, 0.5};
        EXPECT_NEAR(SOLVMOD::GetHeatExchangerLMTD(run(), j), c.lmtd, 1e-3) << c.hexType << " " << c.Ta << " " << c.Tb;
    }
    // A heat exchanger set to a special condition has none.
    temperatures(500, 540);
    data.hex = {2, 10, 600, 0.5};
    run().net.Jct(j).SpecialCondition = 1;
    EXPECT_EQ(SOLVMOD::GetHeatExchangerLMTD(run(), j), 0.0);
}

}  // namespace
