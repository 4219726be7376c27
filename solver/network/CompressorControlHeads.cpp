// The control pressures of compressors that hold a head on their discharge or suction side, weighed at the
// density the solve gives there.
#include "solver/network/NetworkSolve.h"

#include "solver/flow/SOLVMOD_flow.h"
#include "solver/setup/JunctionRoles.h"
#include "units/UnitsPressureTemperature.h"

#include <cmath>
#include <cstdlib>

namespace SOLVMOD {

namespace {

using T = SetupJctType;

constexpr int16_t kDischargeHeadControl = 3, kSuctionHeadControl = 5;

// The junction's pipe at a connection position (1 suction, 2 discharge), 0 when none.
int32_t pipeAt(const SetupNetwork& net, int32_t jct, size_t position) {
    const SetupJct& j = net.Jct(jct);
    return position >= 1 && position <= j.Pipes.size() ? std::abs(j.Pipes[position - 1]) : 0;
}

}  // namespace

bool UpdateCompressorControlHeads(const NetworkRun& run) {
    bool changed = false;
    SetupNetwork& net = run.net;
    const double atmosphere = Units::ConvertPressure(0.0f, "psig", "psia");
    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        SetupJct& j = net.Jct(i);
        if (!j.Is(T::CompressorFan) || j.CompressorControlHead <= 0.0) continue;
        if (j.ControlType != kDischargeHeadControl && j.ControlType != kSuctionHeadControl) continue;
        const bool discharge = j.ControlType == kDischargeHeadControl;
        const int32_t pipe = pipeAt(net, i, discharge ? 2 : 1);
        if (pipe <= 0 || pipe > net.NumPipes()) continue;
        SolverPipe& sp = run.flow.pipe(pipe);
        const int16_t end = GetPipeEndAtJunction(net, pipe, i);
        double R = sp.OutputRg[end] > 0.0 ? sp.OutputRg[end] : -1.0, Z = sp.OutputZ[end];
        const double P = sp.OutputPressureStatic[end], Temp = sp.OutputTemperatureStatic[end];
        if (!(P > 0.0) || !(Temp > 0.0)) continue;
        const double rho = ComputeDensity(run, pipe, P, Temp, R, Z);
        if (!(rho > 0.0) || !std::isfinite(rho)) continue;
        // p = p_atm + rho(p) g H / gc with rho in proportion to p at the side's temperature: the pressure the
        // column holds at its own density, p = p_atm / (1 - (rho / p) g H / 144), not a substitution that lags a
        // march behind. A column that would hold the gas at no pressure (g H at or above Z R T) holds none.
        const double share = rho / P * run.flow.SystemProperties.Gravity * j.CompressorControlHead / 144.0;
        if (!(share < 1.0)) continue;
        const double set = atmosphere / (1.0 - share);
        if (set == j.CompressorControlPressure) continue;
        j.CompressorControlPressure = set;
        if (discharge ? IsDischargeControlCompressorAt(net, i) : IsSuctionControlCompressorAt(net, i)) j.OutputPressureStag = set;
        changed = true;
    }
    return changed;
}

}  // namespace SOLVMOD
