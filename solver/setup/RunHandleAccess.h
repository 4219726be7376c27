// The solver's side of the run handle the model's objects carry: a network run made into a handle for a call
// into the model, and opened again by the link the model calls back through. It sits with the run's set-up, the
// lowest floor of the solver, because the set-up already hands the model's junctions their run.
#pragma once

#include "foundation/RunHandle.h"

namespace SOLVMOD {
struct NetworkRun;
}

struct RunHandleAccess {
    static RunHandle Make(const SOLVMOD::NetworkRun& run) { return RunHandle(&run); }
    static const SOLVMOD::NetworkRun* Open(RunHandle handle) {
        return static_cast<const SOLVMOD::NetworkRun*>(handle.run_);
    }
};

namespace SOLVMOD {

// The handle lives no longer than the call it is made for: it points at the caller's run.
inline RunHandle HandleOf(const NetworkRun& run) { return RunHandleAccess::Make(run); }
// Null for a handle made with no run.
inline const NetworkRun* RunOf(RunHandle handle) { return RunHandleAccess::Open(handle); }

}  // namespace SOLVMOD
