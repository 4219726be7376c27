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

// How far a recorded point stands above the saturation line, as enthalpies (Btu/lbm): its static enthalpy less
// that of saturated vapour at its pressure, and, for a march that carried a temperature below the line, that
// temperature's distance from the line times the point's specific heat. None off the line's range.
struct Margins {
    double enthalpy = 0.0, temperature = 0.0;
};
std::optional<Margins> marginsAboveSaturation(const PipeSectionRecord& r) {
    const double P = r.PressureStatic;
    const std::optional<double> hg = saturatedVapour(3, P);
    const std::optional<double> Ts = saturatedVapour(2, P);
    if (!hg || !Ts) return std::nullopt;
    return Margins{r.EnthalpyStatic - *hg,
                   std::max(static_cast<double>(r.SpecificHeat), 0.0) * (r.TemperatureStatic - *Ts)};
}

// A record holds its numbers in single precision: a point closer to the line than this is on it, not past it.
constexpr double kOnTheLine = 1e-3;  // Btu/lbm

bool wet(const Margins& m) { return m.enthalpy < -kOnTheLine || m.temperature < -kOnTheLine; }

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
    const std::optional<Margins> last = marginsAboveSaturation(records[count - 1]);
    if (!last || !wet(*last)) return crossing;
    std::optional<Margins> before;
    for (size_t j = 0; j < count; ++j) {
        const std::optional<Margins> margins = marginsAboveSaturation(records[j]);
        if (!margins) {
            before.reset();
            continue;
        }
        if (wet(*margins)) {
            // Steam that enters wet crossed the line upstream of this pipe.
            if (!before) return crossing;
            // The enthalpy tells where the steam meets saturated vapour; the temperature only where the march
            // carried it below the line while its enthalpy stayed above.
            const bool byEnthalpy = margins->enthalpy < -kOnTheLine;
            const double dry = std::max(byEnthalpy ? before->enthalpy : before->temperature, 0.0);
            const double wetMargin = byEnthalpy ? margins->enthalpy : margins->temperature;
            const PipeSectionRecord& from = records[j - 1];
            const double x = from.Length + dry / (dry - wetMargin) * (records[j].Length - from.Length);
            const SolverPipe& p = f.Pipes[k];
            crossing.Found = true;
            crossing.Position = p.OutputFlowPipe < 0.0 ? p.LengthTotalFeet - x : x;
            return crossing;
        }
        before = margins;
    }
    return crossing;
}

}  // namespace SOLVMOD
