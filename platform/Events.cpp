// The event pump.
#include "platform/Events.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {

std::function<void()>& eventsSlot() {
    static std::function<void()> pump;
    return pump;
}

}  // namespace

void DoEvents() {
    // A copy, so that a pump which replaces itself does not pull the ground from under its own call.
    const auto pump = eventsSlot();
    if (pump) pump();
}

void WaitForEvents(int milliseconds) {
    const auto pump = eventsSlot();
    if (!pump) return;
    pump();
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::function<void()> setEventPump(std::function<void()> pump) {
    auto previous = std::move(eventsSlot());
    eventsSlot() = std::move(pump);
    return previous;
}

}  // namespace platform
