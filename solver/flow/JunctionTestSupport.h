// A small network fixture for the junction loss tests: air, junctions and pipes added by type, every pipe end
// given a stagnation state and Mach number with its static state filled in.
#pragma once

#include <cmath>

#include "solver/flow/FlowTestSupport.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/setup/SetupNetwork.h"

namespace flowtest {

class JunctionNetwork : public AirPipe {
protected:
    void SetUp() override {
        AirPipe::SetUp();
        net() = SOLVMOD::SetupNetwork{};
        net().Source = OpenModel();
        losses().reset(0, 0);
        SOLVMOD::SetPipeCount(testRun(), 0);
    }
    void TearDown() override {
        net() = SOLVMOD::SetupNetwork{};
        losses().reset(0, 0);
        AirPipe::TearDown();
    }
    // A fresh network inside one test (a table of cases).
    void restart() {
        TearDown();
        SetUp();
    }
    SOLVMOD::SetupJct& topo(int32_t j) { return net().Jct(j); }
    SOLVMOD::SolverJunction& jct(int32_t j) { return losses().jct(j); }
    SOLVMOD::SolverPipe& pipeAt(int32_t p) { return flowData().Pipes[static_cast<size_t>(p)]; }

    int16_t addJct(SOLVMOD::SetupJctType type) {
        const int16_t j = net().AddJct(static_cast<int16_t>(net().NumJcts() + 1), type);
        resize();
        jct(j).OutputTemperatureStag = 530;
        jct(j).OutputRg = kAirR;
        topo(j).OutputPressureStag = 100;
        return j;
    }
    // A pipe of diameter d (ft) from junction `from` to `to` with flow W (lbm/s), both ends at P0 100 psia,
    // T0 530 R and Mach 0.1.
    int16_t addPipe(int16_t from, int16_t to, double W, double d = 0.5) {
        const int16_t p = net().AddPipe(static_cast<int16_t>(net().NumPipes() + 1), from, to);
        resize();
        SOLVMOD::SolverPipe& q = pipeAt(p);
        q.Number = p;
        q.IDFeet = d;
        q.Area = 3.1415927 * d * d / 4;
        q.Perimeter = q.Perimeter1 = 3.1415927 * d;
        q.OutputFlowPipe = W;
        net().Pipe(p).OutputFlowPipe = W;
        const double M = machFor(W, q.Area, 100, 530);
        setEnd(p, 1, 100, 530, M);
        setEnd(p, 2, 100, 530, M);
        return p;
    }
    // The Mach number at which flow W (lbm/s) passes area A (ft²) from P0 (psia), T0 (R): the isentropic
    // mass flux of a perfect gas, solved by bisection on the subsonic branch.
    static double machFor(double W, double A, double P0, double T0, double k = 1.4, double R = kAirR) {
        const double Rft = R * 778.169262;  // ft-lbf/lbm-R
        auto flux = [&](double M) {
            const double b = 1 + (k - 1) / 2 * M * M;
            return P0 * 144 * M * std::sqrt(k * 32.17404 / (Rft * T0)) * std::pow(b, -(k + 1) / (2 * (k - 1)));
        };
        const double target = std::fabs(W) / A;
        double lo = 0, hi = 1;
        for (int i = 0; i < 200; ++i) {
            const double mid = (lo + hi) / 2;
            (flux(mid) < target ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    }
    // Dynamic pressure (psi) of flow W through area A from P0, T0: rho V²/2 at the static state.
    static double dynamicPressure(double W, double A, double P0, double T0, double k = 1.4, double R = kAirR) {
        const double M = machFor(W, A, P0, T0, k, R);
        const double b = 1 + (k - 1) / 2 * M * M;
        const double T = T0 / b, P = P0 * std::pow(b, -k / (k - 1));
        const double rho = P * 144 / (R * 778.169262 * T);
        const double V = std::fabs(W) / (rho * A);
        return rho * V * V / 2 / 32.17404 / 144;
    }
    void setEnd(int32_t p, int16_t e, double P0, double T0, double M, double k = 1.4, double Z = 1.0,
                       double R = kAirR) {
        SOLVMOD::SolverPipe& q = pipeAt(p);
        q.OutputPressureStag[e] = P0;
        q.OutputTemperatureStag[e] = T0;
        q.OutputMachNumber[e] = M;
        q.OutputGamma[e] = k;
        q.OutputZ[e] = Z;
        q.OutputRg[1] = q.OutputRg[2] = R;  // one gas per pipe
        const double b = 1 + (k - 1) / 2 * M * M;
        q.OutputTemperatureStatic[e] = T0 / b;
        q.OutputPressureStatic[e] = P0 * std::pow(b, -k / (k - 1));
    }
    // Flow at a pipe's end of the current state, to hand the routines.
    double flowOf(int32_t p) { return pipeAt(p).OutputFlowPipe; }

private:
    void resize() {
        SOLVMOD::SetPipeCount(testRun(), net().NumPipes());
        auto& d = losses();
        d.Jcts.resize(static_cast<size_t>(net().NumJcts() + 1));
        d.Pipes.resize(static_cast<size_t>(net().NumPipes() + 1));
        flowData().JunctionNumbers.resize(static_cast<size_t>(net().NumJcts() + 1));
        for (int32_t j = 1; j <= net().NumJcts(); ++j)
            flowData().JunctionNumbers[static_cast<size_t>(j)] = net().Jct(j).Number;
    }
};

}  // namespace flowtest
