// Finding a library item by name without a scan per look-up: the first position of every name in capitals,
// rebuilt when the library's storage changes (its size or its place in memory).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/TextBasics.h"

class NameIndex {
public:
    // The first position 1..count whose name equals `name` without regard to case, 0 when none. `nameAt(i)`
    // gives the name of item i. The libraries are plain arrays that other code may change in place, so a
    // position taken from the index is checked against the item before it is returned, and a name the index
    // does not hold is looked for item by item: an edit the index has not seen costs time, never an item of
    // another name. (Only a rename in place that gives an earlier item the name of a later one goes unseen until
    // the library's size or storage changes: the later item is then found.)
    template <class NameAt>
    int32_t Find(std::string_view name, int32_t count, const void* storage, NameAt nameAt) {
        if (count <= 0) return 0;
        if (count != count_ || storage != storage_) rebuild(count, storage, nameAt);
        const auto hit = positions_.find(TextBasics::upperCased(name));
        if (hit != positions_.end() && hit->second <= count &&
            TextBasics::equalsIgnoringCase(nameAt(hit->second), name))
            return hit->second;
        for (int32_t i = 1; i <= count; ++i)
            if (TextBasics::equalsIgnoringCase(nameAt(i), name)) {
                // The library changed in place since the index was built.
                rebuild(count, storage, nameAt);
                return i;
            }
        return 0;
    }

    // Forget every position (after a library was rebuilt in the same storage).
    void Clear() {
        positions_.clear();
        count_ = -1;
        storage_ = nullptr;
    }

private:
    template <class NameAt>
    void rebuild(int32_t count, const void* storage, NameAt nameAt) {
        positions_.clear();
        positions_.reserve(static_cast<size_t>(count));
        for (int32_t i = 1; i <= count; ++i) positions_.emplace(TextBasics::upperCased(nameAt(i)), i);
        count_ = count;
        storage_ = storage;
    }

    std::unordered_map<std::string, int32_t> positions_;
    int32_t count_ = -1;
    const void* storage_ = nullptr;
};
