// Where the march of a steam pipe met the saturation line.
#include "solver/flow/SaturationCrossing.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "fluids/steam/ASMEMod97.h"
#include "solver/flow/FlowPropertySources.h"

namespace SOLVMOD {

namespace {

// A steam-table value on the saturation line at a pressure (psia): saturated-vapour code 10 with the wanted
// code; none where the line does not reach (above the critical pressure) or the tables fail.
std::optional<double> saturatedVapour(int16_t wanted, double psia) {
    std::vector<double> results(2, 0.0);
    int16_t err = 0;
    ASMEMod97::GetSteamProperties(1, psia, "psia", 10, 0.0, "None", 1, {0, wanted}, results, 2, err);
    if (err != ASMEMod97::SteamError::None || !(results[1] > 0.0)) return std::nullopt;
    return results[1];
}

// How far a recorded point stands above the saturation line, as an enthalpy (Btu/lbm): its static enthalpy less
// that of saturated vapour at its pressure, or, where the march carried a temperature below the line, that
// temperature's shortfall times the point's specific heat, whichever is lower. None off the line's range.
std::optional<double> marginAboveSaturation(const PipeSectionRecord& r) {
    const double P = r.PressureStatic;
    const std::optional<double> hg = saturatedVapour(3, P);
    const std::optional<double> Ts = saturatedVapour(2, P);
    if (!hg || !Ts) return std::nullopt;
    const double byEnthalpy = r.EnthalpyStatic - *hg;
    const double byTemperature = std::max(static_cast<double>(r.SpecificHeat), 0.0) * (r.TemperatureStatic - *Ts);
    return std::min(byEnthalpy, byTemperature);
}

// A record holds its numbers in single precision: a point closer to the line than this is on it, not past it.
constexpr double kOnTheLine = 1e-3;  // Btu/lbm

}  // namespace

SaturationCrossing FindSaturationCrossing(const FlowRun& run, int32_t pipe) {
    SaturationCrossing crossing;
    if (!detail::IsSteam(run) || pipe < 1) return crossing;
    const FlowSolverData& f = run.flow;
    const size_t k = static_cast<size_t>(pipe);
    if (k >= f.PipeSectionResults.size() || k >= f.PipeSectionCount.size() || k >= f.Pipes.size()) return crossing;
    const std::vector<PipeSectionRecord>& records = f.PipeSectionResults[k];
    const size_t count = std::min(records.size(), static_cast<size_t>(std::max(f.PipeSectionCount[k], 0)) + 1);
    // Steam losing heat stays wet once it condenses: a pipe whose march ends superheated (most pipes of a steam
    // network) never crossed, and its sections need not be read.
    if (count == 0) return crossing;
    const std::optional<double> last = marginAboveSaturation(records[count - 1]);
    if (!last || *last >= -kOnTheLine) return crossing;
    std::optional<double> before;
    for (size_t j = 0; j < count; ++j) {
        const std::optional<double> margin = marginAboveSaturation(records[j]);
        if (!margin) {
            before.reset();
            continue;
        }
        if (*margin < -kOnTheLine) {
            // Steam that enters wet crossed the line upstream of this pipe.
            if (!before) return crossing;
            const PipeSectionRecord& dry = records[j - 1];
            const double share = *before / (*before - *margin);
            const double x = dry.Length + share * (records[j].Length - dry.Length);
            const SolverPipe& p = f.Pipes[k];
            crossing.Found = true;
            crossing.Position = p.OutputFlowPipe < 0.0 ? p.LengthTotalFeet - x : x;
            return crossing;
        }
        before = std::max(*margin, 0.0);
    }
    return crossing;
}

}  // namespace SOLVMOD
