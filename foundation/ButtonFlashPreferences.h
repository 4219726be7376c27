// The general preference of how often a button that wants the user's attention flashes (0: never), read by
// the curve-fit and compressor dialogs; the settings layer fills it from the general preferences.
#pragma once

#include <cstdint>

struct ButtonFlashPreferences {
    int16_t NumFlashes = 6;
};
