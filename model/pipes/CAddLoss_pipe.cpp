// The pipe diameter that catalog items and pipe fittings are evaluated at.
#include "model/pipes/CAddLoss.h"

#include "model/pipes/CPipe.h"

float AddLossPipeDiameterFeet(const PipeListModuleState* pipes, int32_t pipeIndex, bool fallback) {
    if (!pipes || pipeIndex < 0 || static_cast<size_t>(pipeIndex) >= pipes->Pipes.size()) return 0.0f;
    const CPipe& pipe = pipes->Pipes[static_cast<size_t>(pipeIndex)];
    double feet = pipe.IDFeetSolver();
    if (fallback && feet == 0.0) feet = pipe.IDFeet(DiameterBasis::Own);
    return static_cast<float>(feet);
}
