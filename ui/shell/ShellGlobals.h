// What the start-up sets for the rest of the program's run: limits, solver defaults, the data file names, the
// command line's validation mode and the shell's own flags.
#pragma once

#include <cstdint>
#include <string>

namespace SHELL {

// The shell module's state: what the start-up sets for the rest of the program's run. The model's limits and
// the workspace's scale live with the workspace (WORKMOD).
// program-wide: what the start-up sets for the program's run, and the window's own globals.
struct ShellModuleState {
    // The visual report's image limit; the settings file cannot raise or lower it: the start-up sets it after
    // reading.
    int16_t MaxVRImages = 9999;
    int16_t Win9xIconLimit = 200;
    // Pressure (solver units) below which the leg march stops.
    double MinPressure = 0.0001;
    std::string StartDirectory;
    std::string OptHistoryFileName;
    // -1 when started with two or more command-line arguments.
    int16_t KbaseValidationMode = 0;
    int16_t RunInProgress = 0;
    int16_t WindowSwitchInProgress = 0;
    int16_t LayoutCustomized = 0;

    // The data files, full paths taken from the search path objects 1 to 6.
    std::string UserDataFile;
    std::string NetworkAvailDBFile;
    std::string UserAvailDBFile;
    std::string DefInternalDBFile;
    std::string INIFile;
    std::string CustomToolbarFile;

    // The project's own globals beside the model file's name, path and saved flag.
    std::string LastOutputFileName;
    int16_t LastPipeNumber = 0;
    int16_t LinkDisplayState = 0;
    std::string PrintFontName;
    float PrintFontSize = 0;
    int16_t PrintFontBold = 0;
    int16_t PrintFontItalic = 0;

    // The shutdown has passed its last step: later calls leave the program alone.
    bool ProgramEnded = false;
    // The start-up made the program's global objects (the template junction among them).
    bool GlobalObjectsMade = false;
    // The Lock tool's state for the current selection: 1 every selected object locked, else 0.
    int16_t LockState = 0;
};

inline ShellModuleState& ShellState() {
    static ShellModuleState state;
    return state;
}

}  // namespace SHELL
