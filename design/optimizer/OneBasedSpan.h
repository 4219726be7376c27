// The optimizer keeps its arrays numbered from 1, as the optimization library reads them; element 0 is unused.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace Optimization {

// The elements from number 1 on.
template <class T, size_t N>
std::span<T> fromOne(std::array<T, N>& a) {
    return std::span<T>(a.data() + 1, N - 1);
}
// The first `count` elements from number 1 on, never past the end.
template <class T>
std::span<T> fromOne(std::vector<T>& v, size_t count) {
    return std::span<T>(v.data() + 1, std::min(count, v.size() - 1));
}

}  // namespace Optimization
