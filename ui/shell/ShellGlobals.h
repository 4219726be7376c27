// What the start-up sets for the rest of the program's run: limits, solver defaults, the data file names, the
// command line's validation mode and the shell's own flags.
#pragma once

#include <cstdint>
#include <string>

namespace SHELL {

inline int16_t MaxPipes = 9999;
inline int16_t MaxJcts = 9999;
inline int16_t MaxJctIcons = 9999;
inline int16_t Win9xIconLimit = 200;
// The visual report's image limit; the settings file cannot raise or lower it: the start-up sets it after reading.
inline int16_t MaxVRImages = 9999;
// Pressure (solver units) below which the leg march stops.
inline double MinPressure = 0.0001;
inline std::string StartDirectory;
// The workspace's scroll scale: 0.125, divided by the workspace scale factor when that factor is above 1.
inline float ScrollScale = 0.125f;
// The largest workspace width and height, 32767 / ScrollScale.
inline double MaxWorkspaceWidth = 0;
inline double MaxWorkspaceHeight = 0;
inline std::string OptHistoryFileName;
// -1 when started with two or more command-line arguments.
inline int16_t KbaseValidationMode = 0;
inline int16_t RunInProgress = 0;
inline int16_t WindowSwitchInProgress = 0;
inline int16_t LayoutCustomized = 0;

// The data files, full paths taken from the search path objects 1 to 6.
inline std::string UserDataFile;
inline std::string NetworkAvailDBFile;
inline std::string UserAvailDBFile;
inline std::string DefInternalDBFile;
inline std::string INIFile;
inline std::string CustomToolbarFile;

// The project's own globals beside the model file's name, path and saved flag.
inline std::string LastOutputFileName;
inline int16_t LastPipeNumber = 0;
inline int16_t LinkDisplayState = 0;
inline std::string PrintFontName;
inline float PrintFontSize = 0;
inline int16_t PrintFontBold = 0;
inline int16_t PrintFontItalic = 0;

}  // namespace SHELL
