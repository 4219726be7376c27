// The event pump that long computations call to stay responsive: a no-op without a front end.
#pragma once

#include <functional>

namespace platform {

// Handles pending window events. Headless it runs the installed pump, if any.
void DoEvents();

// Runs the pump and, when one is installed, then waits up to `milliseconds` for the person to do something: what a
// computation that waits on the person (a paused run) calls, so that it does not spin. Headless it returns at once.
void WaitForEvents(int milliseconds);

// Installs a pump (a front end's event loop, or a test's hook) and returns the one replaced.
std::function<void()> setEventPump(std::function<void()> pump);

class ScopedEventPump {
public:
    explicit ScopedEventPump(std::function<void()> pump) : previous_(setEventPump(std::move(pump))) {}
    ~ScopedEventPump() { setEventPump(std::move(previous_)); }
    ScopedEventPump(const ScopedEventPump&) = delete;
    ScopedEventPump& operator=(const ScopedEventPump&) = delete;

private:
    std::function<void()> previous_;
};

}  // namespace platform
