// Timers on the virtual clock.
#include "platform/ui/Timer.h"

#include "platform/ui/Form.h"

#include <algorithm>

namespace platform::ui {

VirtualClock& virtualClock() {
    static VirtualClock clock;
    return clock;
}

void VirtualClock::add(Timer* timer) {
    if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) timers_.push_back(timer);
}

void VirtualClock::remove(Timer* timer) { std::erase(timers_, timer); }

bool VirtualClock::hasRunningTimers() const { return nextDue() != nullptr; }

std::optional<int64_t> VirtualClock::nextDueTime() const {
    if (const Timer* timer = nextDue()) return timer->due_;
    return std::nullopt;
}

Timer* VirtualClock::nextDue() const {
    Timer* next = nullptr;
    for (Timer* timer : timers_)
        if (timer->isRunning() && (!next || timer->due_ < next->due_)) next = timer;
    return next;
}

void VirtualClock::moveTo(int64_t time) {
    if (time <= now_) return;
    if (wallClock_) wallClock_->advance(static_cast<double>(time - now_) / 1000.0);
    now_ = time;
}

void VirtualClock::advance(int64_t milliseconds) {
    const int64_t end = now_ + std::max<int64_t>(milliseconds, 0);
    while (Timer* timer = nextDue()) {
        if (timer->due_ > end) break;
        moveTo(timer->due_);
        timer->due_ = now_ + timer->interval_;
        timer->raise(Event::Timer);
    }
    // A handler that advanced the clock itself may have moved it past the end already.
    moveTo(end);
}

bool VirtualClock::advanceToNextTimer() {
    Timer* timer = nextDue();
    if (!timer) return false;
    advance(timer->due_ - now_);
    return true;
}

Timer::Timer(Form* form, std::string name, int index) : Control(form, std::move(name), index) {
    setVisible(false);
    virtualClock().add(this);
}

Timer::~Timer() { virtualClock().remove(this); }

bool Timer::isRunning() const {
    return enabled() && interval_ > 0 && (!form() || form()->isLoaded());
}

void Timer::restart() { due_ = virtualClock().now() + interval_; }

void Timer::setInterval(int milliseconds) {
    interval_ = std::max(milliseconds, 0);
    restart();
    notify("Interval");
}

void Timer::setEnabled(bool on) {
    Control::setEnabled(on);
    restart();
}

}  // namespace platform::ui
