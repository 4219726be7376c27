// What the solver asks of a compressor's configuration beyond its rise: power and efficiency at a flow and a new
// best-efficiency point. The model's compressor holds the curves; its side registers an implementation at
// start-up through Link<SOLVMOD::CompressorPerformance>. Without one the machine runs at its nominal efficiency
// and keeps its best-efficiency point.
#pragma once

#include <cstdint>

namespace SOLVMOD {

struct NetworkRun;

// Each call is for the run handed, whose solution a curve read from the solved states (the ideal power) reads.
class CompressorPerformance {
public:
    virtual ~CompressorPerformance() = default;
    // The power (Btu/s) of one machine of the junction's configuration in use at the curve's own speed, for a
    // flow in the curve's flow variable (lbm/s, or ft³/s) and the suction density (lbm/ft³).
    virtual double CalcPower(const NetworkRun& run, int32_t jct, double flow, double density) = 0;
    // The efficiency in percent at that flow and density.
    virtual double CalcEfficiency(const NetworkRun& run, int32_t jct, double flow, double density) = 0;
    // Moves the configuration's best-efficiency point to the suction density (lbm/ft³), in steps along the curve.
    virtual void UpdateBEP(const NetworkRun& run, int32_t jct, double density, int32_t steps) = 0;
};

}  // namespace SOLVMOD
