/*
 * Answers the solver's compressor questions by handing them to the model compressor at a junction
 * index. Each entry point takes the model from the run it is given, so a run of a second model
 * reads that model's own curves and data sets. CompressorAt then finds the machine, and the power
 * and efficiency calls pass their flow through CurveFlow. A junction that yields no compressor
 * gives 0, or leaves UpdateBEP with nothing to do.
 */
#include "solver/connect/CompressorPerformanceConnection.h"

#include "model/compressors/CCompressorConfiguration.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "solver/network/NetworkRunHandle.h"
#include "units/UnitsConversion.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/SetupNetwork.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

namespace SOLVMOD {

CJctCompressor* CompressorPerformanceConnection::CompressorAt(const Model& model, int32_t jct) {
    const auto& junctions = model.JunctionList().Junctions;
    // Slot 0 is refused along with negative indices. The sign test must come first, since a
    // negative index cast to size_t would become a huge number.
    if (jct < 1 || static_cast<size_t>(jct) >= junctions.size() || !junctions[static_cast<size_t>(jct)]) return nullptr;
    return dynamic_cast<CJctCompressor*>(junctions[static_cast<size_t>(jct)]->SpecificJunctionType());
}

double CompressorPerformanceConnection::CurveFlow(const CJctCompressor& c, double flow,
                                                 const Units::ReferenceDensities& densities) {
    // The factor is the size of one curve unit in solver units, hence the division below: at 1/60
    // for lbm/min, 2 lbm/s becomes 120.
    const double factor = c.FlowType == 1 ? Units::GetMassFlowFactorToLbmPerSec(c.FlowUnits, densities)
                                          : Units::GetVolumetricFlowFactorToCubicFeetPerSec(c.FlowUnits);
    return factor > 0.0 ? flow / factor : 0.0;
}

double CompressorPerformanceConnection::CalcPower(const NetworkRun& run, int32_t jct, double flow, double density) {
    const Model model = ModelOf(run.net);
    const CJctCompressor* c = CompressorAt(model, jct);
    if (!c) return 0.0;
    const double power =
        c->CalcPower(HandleOf(run), model.RawData(), c->CurrentConfig, CurveFlow(*c, flow, ReferenceDensitiesOf(run.losses)),
                    static_cast<float>(density));
    // A power curve is read in the compressor's power units; a power from an efficiency is in Btu/s already.
    const CCompressorConfiguration* cfg = c->CompConfig(c->CurrentConfig);
    // All three must hold. Without efficiency data the result does not come from a curve, even
    // when PowerType is 1, and scaling it would count the units twice.
    const bool fromPowerCurve = cfg != nullptr && cfg->EfficiencyDataExists(model.RawData()) && c->PowerType == 1;
    return fromPowerCurve ? power * Units::GetPowerFactorToBtuPerSec(c->PowerUnits) : power;
}

double CompressorPerformanceConnection::CalcEfficiency(const NetworkRun& run, int32_t jct, double flow, double density) {
    const Model model = ModelOf(run.net);
    const CJctCompressor* c = CompressorAt(model, jct);
    if (!c) return 0.0;
    return c->CalcEfficiency(HandleOf(run), model.RawData(), c->CurrentConfig,
                             CurveFlow(*c, flow, ReferenceDensitiesOf(run.losses)), static_cast<float>(density));
}

void CompressorPerformanceConnection::UpdateBEP(const NetworkRun& run, int32_t jct, double density, int32_t steps) {
    const Model model = ModelOf(run.net);
    CJctCompressor* c = CompressorAt(model, jct);
    if (!c) return;
    // No upper flow: the search ends where the rise curve reaches zero, or at the runout flow.
    c->UpdateBEP(HandleOf(run), model.RawData(), model.FoundationPiece().FlowTolType, c->CurrentConfig, 0.0f,
                 static_cast<float>(density), steps);
}

}  // namespace SOLVMOD
