// How many forms the program made and loaded: what a caller that must run without windows checks it did not do.
#pragma once

#include <cstdint>

namespace platform::ui {

// Since the program started; a form unloaded and loaded again counts two loads, a form that went away stays counted.
struct FormCounts {
    int64_t constructed = 0;
    int64_t loaded = 0;
};
FormCounts formCounts();

}  // namespace platform::ui
