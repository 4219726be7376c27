// Placeholders of the routines still being written; each returns the no-loss answer.
#include "solver/flow/JunctionLoss.h"

namespace SOLVMOD {
void UpdateDischargeJunctionResistance() {}
double ComputeDischargeJunctionDensity(int32_t) { return 0.1; }
double GetJunctionCompressibility(int32_t) { return 1; }
double GetJunctionSpecificHeatRatio(int32_t) { return 1.4; }
void ApplyPipeLossDesignFactors() {}
double GetControlValveLossFactor(int32_t) { return 0; }
bool CheckControlValveLossOfControl(int32_t, int16_t&, int16_t&, double& s) { s = 0; return false; }
}  // namespace SOLVMOD
