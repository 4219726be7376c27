// Change notification.
#include "platform/ui/Observable.h"

#include <vector>

namespace platform::ui {

Observable::~Observable() = default;

int Observable::subscribe(Observer observer, bool toldOfTheEnd) {
    if (!watchers_) watchers_ = std::make_unique<Watchers>();
    const int ticket = watchers_->nextTicket++;
    if (toldOfTheEnd) watchers_->endObservers.emplace(ticket, observer);
    watchers_->observers.emplace(ticket, std::move(observer));
    return ticket;
}

void Observable::tellEnd() const {
    if (!watchers_ || watchers_->endObservers.empty()) return;
    std::vector<Observer> current;
    for (const auto& [ticket, observer] : watchers_->endObservers) current.push_back(observer);
    const Change change{this, "Destroyed", -1, -1};
    for (const auto& observer : current) observer(change);
}

// The record of tickets stays once built: an observer that unsubscribes while being told must not free the map the
// call is reading, and a later ticket never repeats an earlier one.
void Observable::unsubscribe(int ticket) {
    if (!watchers_) return;
    watchers_->observers.erase(ticket);
    watchers_->endObservers.erase(ticket);
}

void Observable::tellObservers(std::string_view property, int index, int index2) const {
    // Observers may unsubscribe while being told, so they are called from a copy.
    if (watchers_->observers.empty()) return;
    std::vector<Observer> current;
    current.reserve(watchers_->observers.size());
    for (const auto& [ticket, observer] : watchers_->observers) current.push_back(observer);
    const Change change{this, std::string(property), index, index2};
    for (const auto& observer : current) observer(change);
}

}  // namespace platform::ui
