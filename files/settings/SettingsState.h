// The settings module's state: what the settings file and the user's choices in this session hold.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/settings/GeneralPreferences.h"
#include "files/settings/OptionSections.h"
#include "files/settings/PathObjs.h"
#include "files/settings/PreferenceGroups.h"
#include "files/settings/ToolboxPreferences.h"
#include "files/settings/WindowLayout.h"

namespace IOFILES {

// Program-wide, not the model's: the settings file belongs to the user and outlives every model opened, so Open,
// New and Close leave it; the settings readers fill it and the tests put it back whole.
// program-wide: the user's settings file.
struct SettingsModuleState {
    INIControlsRecord INIControls;
    AdvancedFeaturesRecord AdvancedFeatures;
    HighlightRecord HighlightPrefs;
    LanguageRecord Language;
    // The solver's local iterations; no section holds them.
    int16_t LocalIterationMode = 2;
    bool AutoDetectLocal = true;
    // What the printer accepted; every reader sets the printer's font and then takes these back from it.
    std::string PrinterFontName;
    float PrinterFontSize = 10.0f;
    int16_t PrinterFontBold = 0;
    int16_t PrinterFontItalic = 0;
    // Entries 1..4, entry 1 the most recent; element 0 is not used; an empty entry holds no file.
    std::array<std::string, 5> RecentFiles;
    // The current folder when the program started; captions are made relative to it.
    std::string StartupFolder;
    std::array<WindowPlacement, kLayoutWindows> WindowLayout{};
    // -1 when the section placed at least one primary window, else 0.
    int16_t LayoutLoaded = 0;
    // Fixed once at start-up from path object 5.
    std::string SettingsFilePath;
    ToolboxToolsRecord ToolboxTools;
    GraphPreferencesRecord GraphPreferences;
    GeneralPreferencesRecord GeneralPreferences;
    // Indexes 0..15; built by SetupGlobalPaths.
    std::vector<CPathObj> PathObjs;
    // Set by the main window when the user begins to customise the toolbars; the writer saves the whole
    // toolbar layout and clears it.
    bool ToolbarCustomized = false;
};
SettingsModuleState& SettingsState();

}  // namespace IOFILES
