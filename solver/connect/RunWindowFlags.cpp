/*
 * Looks the iteration window up on each call and keeps no pointer, so a window registered or
 * removed during a run counts from the next poll.
 */
#include "solver/connect/RunWindowFlags.h"

#include "platform/Link.h"
#include "solver/run/IterationWindow.h"

namespace SOLVMOD {

bool IterationWindowFlags::Cancelled() {
    IterationWindow* window = Link<IterationWindow>::get();
    return window != nullptr && window->Cancelled();
}

bool IterationWindowFlags::Paused() {
    IterationWindow* window = Link<IterationWindow>::get();
    return window != nullptr && window->Paused();
}

}  // namespace SOLVMOD
