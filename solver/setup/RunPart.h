// One part of what a run writes (its network, flow data, solve data, loss tables, report, progress display).
// The run's owner (SOLVMOD::RunState, solver/run/RunState.h) holds every part and points each part's accessor at
// its own copy for as long as it is the current run; the accessors (Network(), Flow(), NetSolve(), ...) are
// inline and read one pointer, so the per-call paths of the solve pay nothing for it. Outside any run (a test
// that sets a network up by hand, a window before the first run) an accessor answers from a standby copy of its
// own; code that wants a part without anything left in it from before holds a RunPart<T>::Fresh.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace SOLVMOD {

template <class T>
class RunPart {
public:
    // One load, no test: the pointer is never null, so the solve's loops keep what they read of the part.
    static T& current() { return *current_; }
    // Points the accessor at part (nullptr: back to the standby copy) and answers what it pointed at before.
    static T* point(T* part) {
        T* previous = current_;
        current_ = part != nullptr ? part : &standby_;
        return previous;
    }

    // A fresh part, current for the life of this object; the part current before comes back at its end.
    class Fresh {
    public:
        Fresh() : part_(std::make_unique<T>()), previous_(point(part_.get())) {}
        ~Fresh() { point(previous_); }
        Fresh(const Fresh&) = delete;
        Fresh& operator=(const Fresh&) = delete;
        T& get() { return *part_; }

    private:
        std::unique_ptr<T> part_;
        T* previous_;
    };

private:
    // The pointer is constant-initialised to the standby copy's address, so no code reads it null.
    // stands alone: the part read while no run is current, one per part type; it belongs to no run or document.
    static inline T standby_{};
    // stands alone: which run's part is current; the run owns the part, Fresh points here and back.
    static inline T* current_ = &standby_;
};

// One list of the current run's part under a name of its own, for code that reads and writes the list as one
// variable: every use reaches the list of the part that is current then (one pointer load, as the accessors).
template <class Part, class List>
class CurrentRunList {
public:
    constexpr explicit CurrentRunList(List Part::*list) : list_(list) {}
    List& get() const { return RunPart<Part>::current().*list_; }
    operator const List&() const { return get(); }
    const CurrentRunList& operator=(List value) const {
        get() = std::move(value);
        return *this;
    }
    decltype(auto) operator[](size_t i) const { return get()[i]; }
    size_t size() const { return get().size(); }
    bool empty() const { return get().empty(); }
    void clear() const { get().clear(); }
    decltype(auto) front() const { return get().front(); }
    auto begin() const { return get().begin(); }
    auto end() const { return get().end(); }
    template <class... Args>
    void assign(Args&&... args) const {
        get().assign(std::forward<Args>(args)...);
    }
    template <class... Args>
    void resize(Args&&... args) const {
        get().resize(std::forward<Args>(args)...);
    }

private:
    List Part::*list_;
};

// One value of the current run's part under a name of its own, for code that reads and writes it as one variable:
// every use reaches the value of the part that is current then (one pointer load, as the accessors).
template <class Part, class Value>
class CurrentRunValue {
public:
    constexpr explicit CurrentRunValue(Value Part::*value) : value_(value) {}
    Value& get() const { return RunPart<Part>::current().*value_; }
    operator Value&() const { return get(); }
    const CurrentRunValue& operator=(Value value) const {
        get() = std::move(value);
        return *this;
    }
    template <class Other>
    const CurrentRunValue& operator+=(const Other& other) const {
        get() += other;
        return *this;
    }

private:
    Value Part::*value_;
};

}  // namespace SOLVMOD
