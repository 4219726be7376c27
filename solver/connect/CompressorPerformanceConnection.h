// The solver's compressor power, efficiency and best-efficiency point, read from the model compressor's curves
// of its configuration in use. The solver works in lbm/s or ft³/s and Btu/s; the curves in the compressor's own
// flow and power units.
#pragma once

#include "files/Model.h"
#include "solver/flow/CompressorPerformance.h"
#include "units/ReferenceDensities.h"

class CJctCompressor;

namespace SOLVMOD {

class CompressorPerformanceConnection final : public CompressorPerformance {
public:
    double CalcPower(const NetworkRun& run, int32_t jct, double flow, double density) override;
    double CalcEfficiency(const NetworkRun& run, int32_t jct, double flow, double density) override;
    void UpdateBEP(const NetworkRun& run, int32_t jct, double density, int32_t steps) override;

    // The model compressor of the run's junction index; null when that junction is not a compressor.
    static CJctCompressor* CompressorAt(const Model& model, int32_t jct);
    // A flow in the solver's variable (lbm/s for a mass-flow curve, else ft³/s) in the compressor's FlowUnits;
    // 0 when the units are unknown. A curve in standard volumes is read at the densities of the run's gas.
    static double CurveFlow(const CJctCompressor& c, double flow, const Units::ReferenceDensities& densities);
};

}  // namespace SOLVMOD
