// Numbers an object's output parameters share, each computed at most once while the parameters of one object are
// asked together.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace SOLVMOD {

template <int Count>
class RememberedValues {
    static_assert(Count <= 32, "one bit a slot in a 32-bit mask");

public:
    bool has(int slot) const { return (known_ & (uint32_t{1} << slot)) != 0; }
    void set(int slot, double value) {
        values_[static_cast<size_t>(slot)] = value;
        known_ |= uint32_t{1} << slot;
    }
    double value(int slot) const { return values_[static_cast<size_t>(slot)]; }
    // The slot's number, computed the first time it is asked.
    template <class Compute>
    double at(int slot, Compute compute) {
        if (!has(slot)) set(slot, compute());
        return value(slot);
    }

private:
    std::array<double, static_cast<size_t>(Count)> values_{};
    uint32_t known_ = 0;
};

}  // namespace SOLVMOD
