// Placeholders of the routines still being written; each returns the no-loss answer.
#include "solver/flow/JunctionLoss.h"

namespace SOLVMOD {
double GetControlValveLossFactor(int32_t) { return 0; }
bool CheckControlValveLossOfControl(int32_t, int16_t&, int16_t&, double& s) { s = 0; return false; }
}  // namespace SOLVMOD
