// The headless iteration window: the run happens at once, without waiting for anyone.
#include "solver/run/IterationWindow.h"

#include "solver/run/RunDriver.h"

namespace SOLVMOD {

void HeadlessIterationWindow::Load(RunState& /*run*/) { *this = HeadlessIterationWindow(); }

void HeadlessIterationWindow::ShowModal(RunState& run, int16_t& errorFlag, std::string& text) {
    RunSolver(run, static_cast<int32_t>(RunMode::Fresh), errorFlag, text);
}

}  // namespace SOLVMOD
