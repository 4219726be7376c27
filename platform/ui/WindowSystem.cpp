// The window system the forms report to: the headless one, or a front end's.
#include "platform/ui/WindowSystem.h"

namespace platform::ui {

namespace {

// Never destroyed: forms kept in static storage are told of their end while the program exits.
std::shared_ptr<WindowSystem>& installed() {
    static auto* system = new std::shared_ptr<WindowSystem>(std::make_shared<WindowSystem>());
    return *system;
}

}  // namespace

WindowSystem& windowSystem() { return *installed(); }

std::shared_ptr<WindowSystem> setWindowSystem(std::shared_ptr<WindowSystem> next) {
    if (!next) next = std::make_shared<WindowSystem>();
    auto previous = installed();
    installed() = std::move(next);
    return previous;
}

}  // namespace platform::ui
