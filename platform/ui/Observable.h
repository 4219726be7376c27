// Change notification: every visible change of a headless object reaches its observers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform::ui {

class Observable;

// One visible change: which object, which property, and for indexed properties which index.
struct Change {
    const Observable* object = nullptr;
    std::string property;
    int index = -1;
    int index2 = -1;
};

class Observable {
public:
    using Observer = std::function<void(const Change&)>;

    Observable() = default;
    // Observers watch one object; a copy starts without any.
    Observable(const Observable&) {}
    Observable& operator=(const Observable&) { return *this; }
    virtual ~Observable();

    // Returns a ticket for unsubscribe. An observer that mirrors the object elsewhere (a widget on screen) asks to be
    // told of its end too, as the change "Destroyed", so that it lets go of it; the others are not told.
    int subscribe(Observer observer, bool toldOfTheEnd = false);
    void unsubscribe(int ticket);

    // How many visible changes every object has made so far: a screen compares it with what it last drew and
    // repaints once after a handler returns, not once per change.
    static std::uint64_t changeCount() { return changes_; }

protected:
    // Tells the observers that asked for it that the object is going away.
    void tellEnd() const;
    // Nothing is built for a change no one watches: a large window changes thousands of unwatched labels.
    void notify(std::string_view property, int index = -1, int index2 = -1) const {
        ++changes_;
        if (watchers_) tellObservers(property, index, index2);
    }

private:
    void tellObservers(std::string_view property, int index, int index2) const;

    // Built on the first subscription only: a window holds thousands of labels no one watches, and the test for
    // watchers is one pointer beside the fields a redraw writes instead of a tree header of its own.
    struct Watchers {
        std::map<int, Observer> observers;
        std::map<int, Observer> endObservers;
        int nextTicket = 1;
    };
    std::unique_ptr<Watchers> watchers_;
    inline static std::uint64_t changes_ = 0;  // stands alone: one count over every control of the process
};

}  // namespace platform::ui
