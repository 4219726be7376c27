// Folder answers of the system services on a Linux desktop (XDG base directories).
#include "platform/system/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace platform::system {

namespace fs = std::filesystem;

namespace {

std::optional<std::string>& programFolderOverride() {
    static std::optional<std::string> folder;
    return folder;
}

std::string withoutTrailingSeparator(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

std::optional<std::string> homeFolder() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return std::nullopt;
    return withoutTrailingSeparator(home);
}

// The XDG rule: an environment folder counts only when it is an absolute path.
std::optional<std::string> xdgFolder(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') return withoutTrailingSeparator(value);
    const auto home = homeFolder();
    if (!home) return std::nullopt;
    return *home + "/" + underHome;
}

}  // namespace

std::string programFilesFolder(const std::string& executableFolder, const std::string& installedFilesFromProgram) {
    if (!installedFilesFromProgram.empty()) {
        const fs::path installed = fs::path(executableFolder) / installedFilesFromProgram;
        std::error_code error;
        if (fs::is_directory(installed, error)) return withoutTrailingSeparator(installed.lexically_normal().string());
    }
    return withoutTrailingSeparator(executableFolder);
}

std::vector<std::string> programFilesPlaces(const std::string& executableFolder, const std::string& installedFilesFromProgram) {
    std::vector<std::string> places;
    if (!installedFilesFromProgram.empty())
        places.push_back(withoutTrailingSeparator((fs::path(executableFolder) / installedFilesFromProgram).lexically_normal().string()));
    places.push_back(withoutTrailingSeparator(executableFolder));
    return places;
}

std::string programFolder() {
    if (programFolderOverride()) return *programFolderOverride();
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error || exe.empty()) return currentFolder();
    return programFilesFolder(exe.parent_path().string(), STRAVO_INSTALLED_FILES_FROM_PROGRAM);
}

std::vector<std::string> programFolderPlaces() {
    if (programFolderOverride()) return {*programFolderOverride()};
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error || exe.empty()) return {currentFolder()};
    return programFilesPlaces(exe.parent_path().string(), STRAVO_INSTALLED_FILES_FROM_PROGRAM);
}

void setProgramFolder(const std::string& folder) { programFolderOverride() = withoutTrailingSeparator(folder); }

void resetProgramFolder() { programFolderOverride().reset(); }

std::string currentFolder() {
    std::error_code error;
    const fs::path here = fs::current_path(error);
    return error ? std::string() : withoutTrailingSeparator(here.string());
}

bool setCurrentFolder(const std::string& folder) {
    std::error_code error;
    if (folder.empty() || !fs::is_directory(folder, error)) return false;
    fs::current_path(folder, error);
    return !error;
}

std::string windowsFolder() { return programFolder(); }

std::string systemFolder() { return programFolder(); }

std::optional<std::string> xdgDataHome() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }

std::optional<std::string> xdgConfigHome() { return xdgFolder("XDG_CONFIG_HOME", ".config"); }

std::optional<std::string> shellFolderPath(int folderId) {
    switch (folderId) {
    case kAppDataFolder:
    case kLocalAppDataFolder: return xdgDataHome();
    case kCommonAppDataFolder: return programFolder();
    case kDesktopFolder: {
        const auto home = homeFolder();
        if (!home) return std::nullopt;
        return *home + "/Desktop";
    }
    case kPersonalFolder: return homeFolder();
    default: return std::nullopt;
    }
}

bool isDirectory(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

bool isRegularFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

bool makeFolder(const std::string& path) {
    std::error_code error;
    if (path.empty()) return false;
    fs::create_directory(path, error);
    return fs::is_directory(path, error);
}

}  // namespace platform::system
