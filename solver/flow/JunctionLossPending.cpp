// Placeholders of the routines still being written; each returns the no-loss answer.
#include "solver/flow/JunctionLoss.h"

namespace SOLVMOD {
double ComputeValveLoss(int32_t, double, double, double) { return 0; }
float ComputeValveReynoldsNumber(int32_t, double) { return 0; }
double ComputeValveFlowFromCv(int32_t, double, double) { return 0; }
float GetValveCvFromOpenPercentTable(int32_t) { return 0; }
double GetValveCv(int32_t, double, int16_t& f) { f = -1; return 0; }
bool IsRestrictionFlowChoked(int32_t, int32_t, double, double, double, double, double, double, double, double) { return false; }
double ComputeValveChokedFlow(int32_t, int32_t, double, double, double, double, double, double) { return -1; }
int64_t LastValveLossNewtonSteps() { return 0; }
void UpdateDischargeJunctionResistance() {}
double ComputeDischargeJunctionDensity(int32_t) { return 0.1; }
double GetJunctionCompressibility(int32_t) { return 1; }
double GetJunctionSpecificHeatRatio(int32_t) { return 1.4; }
void ApplyPipeLossDesignFactors() {}
double GetControlValveLossFactor(int32_t) { return 0; }
bool CheckControlValveLossOfControl(int32_t, int16_t&, int16_t&, double& s) { s = 0; return false; }
double ComputeTeeLossFactor(int32_t, int32_t, int32_t) { return 0; }
}  // namespace SOLVMOD
