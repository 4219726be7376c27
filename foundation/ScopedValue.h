// A value stood in for the life of a scope: the slot takes it on construction and its previous value back at the
// end, as a test stands a fake in for what a piece of the model points at.
#pragma once

#include <utility>

template <class T>
class ScopedValue {
public:
    ScopedValue(T& slot, T value) : slot_(slot), previous_(std::exchange(slot, std::move(value))) {}
    ~ScopedValue() { slot_ = std::move(previous_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& slot_;
    T previous_;
};
