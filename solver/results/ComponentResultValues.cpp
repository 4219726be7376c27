// Compressor, valve and heat exchanger values computed from the solved pipe ends at the junction.
#include "solver/results/ComponentResultValues.h"

#include <cmath>
#include <cstdlib>

#include "fluids/SystemProperties.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

namespace {

// The pipe at a place (1-based) of the junction's connection list; 0 when there is none.
int32_t pipeAtPlace(const NetworkRun& run, int32_t jct, size_t place) {
    const SetupNetwork& net = run.net;
    if (jct < 1 || jct > net.NumJcts()) return 0;
    const std::vector<int16_t>& list = net.Jct(jct).Pipes;
    if (place < 1 || place > list.size()) return 0;
    const int32_t pipe = std::abs(list[place - 1]);
    return pipe <= static_cast<int32_t>(run.flow.Pipes.size()) - 1 ? pipe : 0;
}

void staticStateAtEnd(const NetworkRun& run, int32_t pipe, size_t end, double& P, double& T) {
    const SolverPipe& p = run.flow.pipe(pipe);
    ComputeStaticState(run, pipe, p.OutputPressureStag[end], p.OutputTemperatureStag[end], p.OutputMachNumber[end],
                       p.OutputGamma[end], P, T, -1.0);
}

bool isType(const NetworkRun& run, int32_t jct, SetupJctType type) {
    const SetupNetwork& net = run.net;
    return jct >= 1 && jct <= net.NumJcts() && net.Jct(jct).Is(type);
}

}  // namespace

double GetCompressorPolytropicExponent(const NetworkRun& run, int32_t jct) {
    const int32_t in = pipeAtPlace(run, jct, 1), out = pipeAtPlace(run, jct, 2);
    if (!isType(run, jct, SetupJctType::CompressorFan) || in < 1 || out < 1) return 1;
    double P1 = 0, T1 = 0, P2 = 0, T2 = 0;
    staticStateAtEnd(run, in, 2, P1, T1);
    staticStateAtEnd(run, out, 1, P2, T2);
    const float logT = static_cast<float>(std::log10(T2 / T1));
    if (T1 == T2 || logT == 0.0f) return 1;
    const float l = static_cast<float>(std::log10(P2 / P1)) / logT;
    return l / (l - 1.0f);
}

double GetCompressorPolytropicHead(const NetworkRun& run, int32_t jct) {
    const int32_t in = pipeAtPlace(run, jct, 1), out = pipeAtPlace(run, jct, 2);
    double Z1 = 1, k1 = 1.4, k2 = 1.4, R = 0, P1 = 0, T1 = 0, P2 = 0, unused = 0;
    if (in > 0) {
        const SolverPipe& p = run.flow.pipe(in);
        Z1 = p.OutputZ[2];
        k1 = p.OutputGamma[2];
        R = p.OutputRg[2];
        staticStateAtEnd(run, in, 2, P1, T1);
    }
    if (out > 0) {
        const SolverPipe& p = run.flow.pipe(out);
        k2 = p.OutputGamma[1];
        R = p.OutputRg[1];
        staticStateAtEnd(run, out, 1, P2, unused);
    }
    const double k = (k1 + k2) / 2;
    const ComponentResultData* data = Link<ComponentResultData>::get();
    const float efficiency = data ? data->CompressorEfficiencyDecimal(run, jct) : 0.0f;
    // An efficiency never entered counts as an ideal machine.
    const double eta = efficiency > 0 ? efficiency : 1.0;
    const double e = eta * k / (k - 1);
    const double g = kGc * run.flow.SystemProperties.Gravity;
    return Z1 * R * T1 * e * (std::pow(P2 / P1, 1 / e) - 1) * kGcJ / g;
}

double GetValveEquivalentOrificeArea(const NetworkRun& run, int32_t jct, double K, int32_t& pipe, double Cd) {
    if (pipe == 0) pipe = pipeAtPlace(run, jct, 1);
    const double notApplicable = COMMON::GetSentinelValue(3, false);
    if (pipe < 1 || pipe > static_cast<int32_t>(run.flow.Pipes.size()) - 1) return notApplicable;
    const SolverPipe& p = run.flow.pipe(pipe);
    const double P0 = p.OutputPressureStag[2], T0 = p.OutputTemperatureStag[2];
    const double k = p.OutputGamma[2], Z = p.OutputZ[2], R = p.OutputRg[2];
    const double m = std::fabs(p.OutputFlowPipe);
    const double A = p.Area;
    const double density = GetPipeEndDensity(run, pipe, 2, kNoFlowGiven);
    const double sonicArea = ComputeSonicFlowArea(run, pipe, m, T0, P0, Z, k, R);
    const SetupNetwork& net = run.net;
    const int32_t choke = pipe <= net.NumPipes() ? net.Pipe(pipe).ChokeStatus : 0;
    if (choke >= 2) return sonicArea / Cd;

    // The vena contracta fraction x of the pipe area: the positive root of Cd² K x² + x − 1 = 0.
    const double a = Cd * Cd * K;
    const double x = a > 0 ? (-1 + std::sqrt(1 + 4 * a)) / (2 * a) : 1.0;
    // lbm/(ft s²) to psi, with the value the published tables were made with.
    constexpr double kMomentumToPsi = 0.0002158399718807119;
    const double target = P0 - K * kMomentumToPsi * m * m / (2 * density * A * A);
    constexpr double kTolerance = 9.999999974752427e-7;
    double area = x * A * Cd;
    double change = 1;
    for (int32_t pass = 0; change >= kTolerance && pass <= 10000; ++pass) {
        const float phi = ComputeFlowParameter(P0, T0, m, area);
        const float M = ComputeMachFromFlowParameter(run, phi, Z, k, R);
        float cp = -1.0f;
        const double exitPressure = ComputeStaticPressure(run, pipe, P0, M, k, T0, -1.0, cp);
        double next = area * target / exitPressure;
        if (next < sonicArea) next = sonicArea;
        change = std::fabs((area - next) / next);
        area = next;
    }
    return change < kTolerance ? static_cast<double>(static_cast<float>(area / Cd)) : notApplicable;
}

double GetHeatExchangerLMTD(const NetworkRun& run, int32_t jct) {
    const SetupNetwork& net = run.net;
    if (!isType(run, jct, SetupJctType::HeatExchanger)) return 0;
    const SetupJct& junction = net.Jct(jct);
    if (junction.SpecialCondition == 1 || !junction.JctClosedBy.empty()) return 0;
    const ComponentResultData* data = Link<ComponentResultData>::get();
    if (!data) return 0;
    const HeatExchangerSolverValues hex = data->HeatExchanger(run, jct);
    // Configurations without a secondary fluid.
    for (int16_t none : {0, 7, 8, 10, 11, 12})
        if (hex.HexType == none) return 0;
    const int32_t pipeA = pipeAtPlace(run, jct, 1), pipeB = pipeAtPlace(run, jct, 2);
    auto staticTemperatureAtJunction = [&](int32_t pipe) {
        if (pipe < 1) return 0.0;
        const size_t end = net.Pipe(pipe).UpstreamJctIndex == jct ? 1 : 2;
        return run.flow.pipe(pipe).OutputTemperatureStatic[end];
    };
    const double Ta = staticTemperatureAtJunction(pipeA), Tb = staticTemperatureAtJunction(pipeB);
    const double Si = hex.SecondInletTempSolver;
    const double So = hex.HexCSecond > 0 ? Si - hex.HeatRateSolver / hex.HexCSecond : Si;
    // Pairs by the ends of the exchanger: parallel flow meets the secondary inlet at position 1.
    const bool parallel = hex.HexType == 1;
    const double system1 = parallel ? Ta : Tb, system2 = parallel ? Tb : Ta;
    const bool heating = hex.HeatRateSolver >= 0;
    const float dT1 = static_cast<float>(heating ? Si - system1 : system1 - Si);
    const float dT2 = static_cast<float>(heating ? So - system2 : system2 - So);
    if (dT1 == 0 || dT2 == 0 || dT1 == dT2 || (dT1 > 0) != (dT2 > 0)) return 0;
    return std::fabs((dT2 - dT1) / std::log(dT2 / dT1));
}

}  // namespace SOLVMOD
