// Where this machine keeps the folders that the program asks the system for: its own install folder,
// the current folder, and the XDG data folder that stands for the Windows application-data folders.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::system {

// Standard shell folder ids the program asks for.
enum ShellFolderId : int {
    kDesktopFolder = 0,
    kPersonalFolder = 5,
    kAppDataFolder = 26,        // roaming application data
    kLocalAppDataFolder = 28,   // local application data
    kCommonAppDataFolder = 35,  // application data shared by all users
};

// The folder of the program's own files (its databases, tool bar layout, tips, help and examples), without a
// trailing separator; a test may set another. That is the executable's folder, as in the build tree, unless the
// program is installed: then its files stand in the data folder beside its bin/ (see programFilesFolder).
std::string programFolder();
// Where an executable in `executableFolder` finds its files: `executableFolder`/`installedFilesFromProgram` when
// that folder exists (an installed program: bin/../share/stravo), else `executableFolder` itself.
std::string programFilesFolder(const std::string& executableFolder, const std::string& installedFilesFromProgram);
// Every folder, in the order looked in, where such an executable may find its files: the installed files' folder
// (whether or not it exists) and the executable's own; what a program that found none of its files names.
std::vector<std::string> programFilesPlaces(const std::string& executableFolder, const std::string& installedFilesFromProgram);
// The places for this program: the folder a test set alone, else those of its executable.
std::vector<std::string> programFolderPlaces();
void setProgramFolder(const std::string& folder);
// Forgets a folder set by hand.
void resetProgramFolder();

std::string currentFolder();
// True when the folder exists and became the current folder.
bool setCurrentFolder(const std::string& folder);

// The Windows folder and the Windows system folder do not exist here: both answer the program's folder.
std::string windowsFolder();
std::string systemFolder();

// The user's XDG data folder: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::optional<std::string> xdgDataHome();
// The user's XDG configuration folder: $XDG_CONFIG_HOME when absolute, else ~/.config.
std::optional<std::string> xdgConfigHome();

// The path of a shell special folder, or nothing when this machine has no counterpart.
// 26 and 28 are the XDG data folder; 35 is the program's folder; 0 the desktop, 5 the home folder.
std::optional<std::string> shellFolderPath(int folderId);

bool isDirectory(const std::string& path);
bool isRegularFile(const std::string& path);
// Creates one folder (its parent must exist); true when it exists afterwards.
bool makeFolder(const std::string& path);

}  // namespace platform::system
