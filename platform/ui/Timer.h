// Timers and the virtual clock that drives them: tests advance time instead of sleeping.
#pragma once

#include "platform/Clock.h"
#include "platform/ui/Control.h"

#include <cstdint>
#include <optional>

namespace platform::ui {

class Timer;

// Milliseconds since the start of the program; moves only when advanced (by a test, the modal
// runner, or a front end passing on real time).
class VirtualClock {
public:
    int64_t now() const { return now_; }
    // Moves time forward, firing every due timer in the order of its due time.
    void advance(int64_t milliseconds);
    // Moves to the next due timer and fires it; false when no timer is running.
    bool advanceToNextTimer();
    bool hasRunningTimers() const;
    // When the next running timer is due, in the clock's milliseconds; empty when none runs. A front end sets one
    // real timer for it and advances the clock when it fires.
    std::optional<int64_t> nextDueTime() const;
    // A manual wall clock that moves along, so that Now and Timer agree with the timers; null for none.
    void setWallClock(std::shared_ptr<ManualClock> clock) { wallClock_ = std::move(clock); }

private:
    void moveTo(int64_t time);
    friend class Timer;
    void add(Timer* timer);
    void remove(Timer* timer);
    Timer* nextDue() const;

    int64_t now_ = 0;
    std::vector<Timer*> timers_;
    std::shared_ptr<ManualClock> wallClock_;
};

VirtualClock& virtualClock();

// Raises Timer every Interval milliseconds while Enabled and its form is loaded.
class Timer : public Control {
public:
    Timer(Form* form, std::string name, int index = -1);
    ~Timer() override;
    const char* kind() const override { return "Timer"; }
    bool canHoldFocus() const override { return false; }

    int interval() const { return interval_; }
    // Restarts the count; 0 stops the timer.
    void setInterval(int milliseconds);
    // Enabling restarts the count.
    void setEnabled(bool on) override;
    bool isRunning() const;
    int64_t dueAt() const { return due_; }

private:
    friend class VirtualClock;
    void restart();
    int interval_ = 0;
    int64_t due_ = 0;
};

}  // namespace platform::ui
