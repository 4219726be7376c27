// Change notification.
#include "platform/ui/Observable.h"

#include <vector>

namespace platform::ui {

int Observable::subscribe(Observer observer) {
    const int ticket = nextTicket_++;
    observers_.emplace(ticket, std::move(observer));
    return ticket;
}

void Observable::unsubscribe(int ticket) { observers_.erase(ticket); }

void Observable::tellObservers(std::string_view property, int index, int index2) const {
    // Observers may unsubscribe while being told, so they are called from a copy.
    std::vector<Observer> current;
    current.reserve(observers_.size());
    for (const auto& [ticket, observer] : observers_) current.push_back(observer);
    const Change change{this, std::string(property), index, index2};
    for (const auto& observer : current) observer(change);
}

}  // namespace platform::ui
