// Concentrations of a library mixture: mass and mole fractions, the change test that drives the library's
// mixture refresh, pure-component concentrations and the saturation temperature at a pipe end.
#include <cmath>

#include "fluids/chemlib/ChemLib.h"
#include "foundation/NumberText.h"
#include "solver/flow/SolverChemLibConcentrations.h"
#include "solver/flow/FlowPropertySources.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/flow/SolverJunction.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

using namespace detail;

// Direction 1 divides by molecular weight (mass to mole fractions), 2 multiplies (mole to mass),
// and the results are scaled to sum to 1. Equal masses at MW 2 and 32 give 0.25 and 0.015625, so
// 0.941 and 0.059. Entries count from 1. The two vectors must be different objects, because out is
// cleared before in is read.
void ConvertConcentrationBasis(const FlowRun& run, int16_t direction, const std::vector<double>& in,
                               std::vector<double>& out) {
    const int32_t n = NumberOfComponents(run);
    out.assign(static_cast<size_t>(n) + 1, 0.0);
    float sum = 0.0f;
    for (int32_t i = 1; i <= n && i < static_cast<int32_t>(in.size()); ++i) {
        const float mw = Component(run, i).MW;
        float v = 0.0f;
        if (direction == 1) v = mw != 0.0f ? static_cast<float>(in[static_cast<size_t>(i)]) / mw : 0.0f;
        if (direction == 2) v = static_cast<float>(in[static_cast<size_t>(i)]) * mw;
        out[static_cast<size_t>(i)] = v;
        sum += v;
    }
    // A sum of zero leaves all fractions at zero instead of dividing by it.
    if (sum > 0.0f)
        for (int32_t i = 1; i <= n; ++i) out[static_cast<size_t>(i)] = static_cast<float>(out[static_cast<size_t>(i)]) / sum;
}

// Compares with one record shared by all pipes and junctions, and overwrites it on the way. The
// answer thus means "different from the object asked about last", and asking twice in a row gives
// false the second time.
bool HasConcentrationChanged(const FlowRun& run, int32_t object, int16_t kind) {
    const int32_t n = NumberOfComponents(run);
    auto& seen = run.flow.LastSeenConcentrations;
    if (static_cast<int32_t>(seen.size()) < n + 1) seen.resize(static_cast<size_t>(n) + 1, 0.0);
    const std::vector<double>* conc =
        kind == 2 ? &run.flow.pipe(object).OutputConc : &run.losses.jct(std::abs(object)).OutputConc;
    bool changed = false;
    for (int32_t i = 1; i <= n; ++i) {
        const double a = conc && i < static_cast<int32_t>(conc->size()) ? (*conc)[static_cast<size_t>(i)] : 0.0;
        const double s = seen[static_cast<size_t>(i)];
        double d;
        // The change is relative to the new value, or the old value itself when the new one is
        // practically zero. From 0.5 to 0.500001 is 2e-6, below the limit of 1e-5.
        if (a < 1e-10 && s < 1e-10) d = 0.0;
        else if (a < 1e-10) d = std::fabs(s);
        else d = std::fabs((a - s) / a);
        seen[static_cast<size_t>(i)] = a;
        if (d > 9.999999747378752e-6) changed = true;
    }
    return changed;
}

// A component outside 1 to n leaves every concentration at zero.
void SetPipePureFluidConc(const FlowRun& run, int32_t pipe, int32_t component) {
    const int32_t n = NumberOfComponents(run);
    auto& conc = run.flow.pipe(pipe).OutputConc;
    conc.assign(static_cast<size_t>(n) + 1, 0.0);
    if (component >= 1 && component <= n) conc[static_cast<size_t>(component)] = 1.0;
}

void SetJunctionPureFluidConc(const FlowRun& run, int32_t jct, int32_t component) {
    const int32_t n = NumberOfComponents(run);
    auto& conc = run.losses.jct(jct).OutputConc;
    conc.assign(static_cast<size_t>(n) + 1, 0.0);
    if (component >= 1 && component <= n) conc[static_cast<size_t>(component)] = 1.0;
}

// Gives the pipe next to the junction on its only inflowing leg, or 0 when there is none or more
// than one. A positive sign means the leg ends here, so positive flow enters through its last
// pipe; with a negative sign negative flow enters through its first.
int32_t GetSingleInflowPipe(const FlowRun& run, int32_t jct) {
    SetupNetwork& net = run.net;
    if (jct < 1 || jct > net.NumJcts()) return 0;
    int32_t found = 0, inflows = 0;
    for (int32_t signedLeg : net.Jct(jct).LegsAtJctSigned) {
        const int32_t index = std::abs(signedLeg);
        if (index < 1 || index > net.NumLegs()) continue;
        const CLegObject& leg = net.Leg(index);
        const bool in = (signedLeg > 0 && leg.FlowLeg > 0.0) || (signedLeg < 0 && leg.FlowLeg < 0.0);
        if (!in || leg.LegType >= code(LegTypeCode::Cls)) continue;
        ++inflows;
        found = signedLeg > 0 ? leg.LastPipeIndex(false) : leg.PipeIndex(1);
    }
    return inflows == 1 ? found : 0;
}

// For a library fluid, takes each component present as a pure fluid at its partial pressure and
// returns the highest saturation temperature found, or 0 if none is present. Component 0 means all
// of them. Steam is looked up directly at the static pressure. Only the library path writes
// partialPressure.
float ComputeSaturationTemperature(const FlowRun& run, int32_t pipe, int32_t component, int16_t location,
                                   double& partialPressure) {
    const SolverPipe& p = run.flow.pipe(pipe);
    // A pipe in a leg that carries no flow has no saturation temperature.
    {
        SetupNetwork& net = run.net;
        const int32_t leg = pipe >= 1 && pipe <= net.NumPipes() ? net.Pipe(pipe).PipeInWhichLeg : 0;
        if (leg >= 1 && leg <= net.NumLegs() && net.Leg(leg).LegType == code(LegTypeCode::Cls))
            return static_cast<float>(COMMON::GetSentinelValue(3, false));
    }
    const int e = location == 2 ? 2 : 1;
    if (IsSteam(run)) {
        const double P = ClampPressureToPropertyRange(run, p.OutputPressureStatic[static_cast<size_t>(e)]);
        const double T = GetSteamPropertyValue(run, 1, 10, 2, P, 0.0);
        return T > 0.0 ? static_cast<float>(T) : static_cast<float>(COMMON::GetSentinelValue(4, false));
    }
    if (!IsLibrary(run)) return static_cast<float>(COMMON::GetSentinelValue(3, false));
    const int32_t n = NumberOfComponents(run);
    // The loop overwrites the pipe's concentrations with pure fluids, so they are kept here and
    // put back at the end.
    const std::vector<double> saved = run.flow.pipe(pipe).OutputConc;
    SolverChemLibConcentrations objects(run);
    std::vector<double> mole;
    ConvertConcentrationBasis(run, 1, saved, mole);
    double result = 0.0;
    for (int32_t i = 1; i <= n; ++i) {
        if (component != 0 && i != component) continue;
        if (!(mole[static_cast<size_t>(i)] > 0.0)) continue;
        SetPipePureFluidConc(run, pipe, i);
        float cp = -1.0f;
        const double P =
            ComputeStaticPressure(run, pipe, p.OutputPressureStag[e], p.OutputMachNumber[e], p.OutputGamma[e],
                                  p.OutputTemperatureStag[e], p.OutputTemperatureStatic[e], cp);
        // Mole fractions are needed here: 100 psia at a fraction of 0.2 gives 20 psia.
        partialPressure = P * mole[static_cast<size_t>(i)];
        if (n > 1) ChemLib::UpdateMixtureFromConcentrations(MixtureOf(run.net), objects, static_cast<int16_t>(n), static_cast<int16_t>(pipe), 2, -1);
        int16_t err = 0;
        const double Ti = LibraryProperty(run, 1, partialPressure, 0.0, err, -1);
        // Leaves the loop rather than the function, so that the concentrations are still restored.
        if (PropertyFailed(run)) break;
        if (Ti > result) result = Ti;
    }
    run.flow.pipe(pipe).OutputConc = saved;
    // The library's mixture still holds the last pure component, so it is refreshed after the
    // pipe's own concentrations are back.
    if (n > 1) ChemLib::UpdateMixtureFromConcentrations(MixtureOf(run.net), objects, static_cast<int16_t>(n), static_cast<int16_t>(pipe), 2, -1);
    return static_cast<float>(result);
}

}  // namespace SOLVMOD
