// The window system the forms report to: the headless one, or a front end's.
#include "platform/ui/WindowSystem.h"

#include <set>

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

namespace {

// Never destroyed, like the window system: forms in static storage leave it while the program exits.
std::set<const Form*>& borderlessForms() {
    static auto* forms = new std::set<const Form*>;
    return *forms;
}

}  // namespace

void setBorderless(const Form& form, bool on) {
    if (on) borderlessForms().insert(&form);
    else borderlessForms().erase(&form);
}

bool isBorderless(const Form& form) { return borderlessForms().count(&form) != 0; }

}  // namespace platform::ui
