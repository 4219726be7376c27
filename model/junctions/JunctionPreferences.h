// The junction model's own preferences (toolbox, icon mode, design factors); the settings layer fills this record
// when it reads its files. The label font, label contents, icon size percentage, flow marks and default elevation
// (with whether new junctions take it) are the shared workspace and parameter preferences of
// model/pipes/Preferences.h.
#pragma once

#include <array>
#include <cstdint>

#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/Preferences.h"

struct JunctionPreferences {
    // Width of the first workspace toolbox image, workspace units (twips).
    float ToolboxImageWidth = 480.0f;
    // 2: the icon manager keeps the icons by tag.
    int16_t IconMode = 1;
    float JctDesignFactor = 1.0f;
    float CompressorDesignFactor = 1.0f;
    int16_t InitialPressureType = 0;
    // Toolbox icon index and rotation per type code.
    std::array<int16_t, 28> ToolboxIconIndex = [] {
        std::array<int16_t, 28> indexes{};
        indexes.fill(1);
        return indexes;
    }();
    std::array<int16_t, 28> ToolboxIconRotation{};
};

inline JunctionPreferences JctPreferences;
