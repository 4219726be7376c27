// The junction model's own preferences (toolbox, icon mode, design factors); the settings layer fills this record
// when it reads its files. The label font, label contents, icon size percentage, flow marks and default elevation
// (with whether new junctions take it) are the shared workspace and parameter preferences of
// model/pipes/Preferences.h.
#pragma once

#include <array>
#include <cstdint>

#include "model/pipes/PipeModelLinks.h"
#include "model/pipes/Preferences.h"

// One junction type's place and icon in the workspace toolbox. Position above 0: place in the toolbox, from 1;
// below 0: minus the place in the list of unused tools; 0: not offered. The shortcut flags mean something in the
// record of type 1 only.
struct ToolboxPreference {
    int16_t Position = 0;
    int16_t IconIndex = 1;
    int16_t IconRotation = 0;
    int16_t DefaultPosition = 0;
    int16_t DefaultIconIndex = 1;
    int16_t DefaultRotation = 0;
    bool ShowShortcutButton = false;
    bool ShowShortcutLabel = false;
};

struct JunctionPreferences {
    // Width of the first workspace toolbox image, workspace units (twips).
    float ToolboxImageWidth = 480.0f;
    // 2: the icon manager keeps the icons by tag.
    int16_t IconMode = 1;
    float JctDesignFactor = 1.0f;
    float CompressorDesignFactor = 1.0f;
    int16_t InitialPressureType = 0;
    // Per junction type code 1 to 27 (element 0 unused): the toolbox's record of that type, whose icon index and
    // rotation a new junction takes. The toolbox window and the settings file fill the positions and defaults.
    std::array<ToolboxPreference, 28> ToolboxPreferences{};
};

