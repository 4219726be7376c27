// File and folder routines of CommonFiles.
#include "foundation/CommonFiles.h"
#include "platform/FileRewrite.h"
#include "platform/LineReading.h"

#include "platform/Link.h"

#include "foundation/AppGlobals.h"
#include "foundation/Version.h"
#include "platform/Clock.h"
#include "platform/DateFormats.h"
#include "platform/Prompt.h"
#include "platform/system/Folders.h"
#include "platform/system/Shell.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace CommonFiles {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The separator a path text uses: "/" for a path written with slashes only, else "\".
char separatorOf(const std::string& path) {
    return path.find('/') != std::string::npos && path.find('\\') == std::string::npos ? '/' : '\\';
}

std::string trimmedBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string upperCased(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool isNetworkPath(const std::string& path) { return path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]); }

bool isDrivePath(const std::string& path) { return path.size() >= 2 && path[1] == ':'; }

std::vector<std::string> splitNames(const std::string& text) {
    std::vector<std::string> names;
    std::string name;
    for (const char c : text) {
        if (isSeparator(c)) {
            if (!name.empty()) names.push_back(name);
            name.clear();
        } else {
            name += c;
        }
    }
    if (!name.empty()) names.push_back(name);
    return names;
}

std::string joinNames(const std::vector<std::string>& names, std::size_t from, char separator) {
    std::string text;
    for (std::size_t i = from; i < names.size(); ++i) {
        if (i > from) text += separator;
        text += names[i];
    }
    return text;
}

}  // namespace

bool FileExists(const std::string& path) {
    const std::string name = trimmedBlanks(path);
    if (name.empty() || !platform::system::isRegularFile(name)) return false;
    std::ifstream in = platform::openRegularFile(name);
    return static_cast<bool>(in);
}

void DeleteFileIfExists(const std::string& path) {
    if (path.empty() || !FileExists(path)) return;
    std::remove(trimmedBlanks(path).c_str());
}

std::string GetFileNameFromPath(const std::string& path) {
    if (path.size() <= 1) return path;
    for (std::size_t i = path.size() - 1; i-- > 0;) {
        if (isSeparator(path[i]) || path[i] == ':') return path.substr(i + 1);
    }
    return path;
}

std::string GetFolderFromPath(const std::string& path) {
    const std::string name = GetFileNameFromPath(path);
    std::string folder = path.substr(0, path.size() - name.size());
    if (!folder.empty() && isSeparator(folder.back())) folder.pop_back();
    return folder;
}

std::string GetParentFolder(const std::string& path, bool stripRoot) {
    std::string text = path;
    if (stripRoot) {
        if (isDrivePath(text)) {
            text = text.substr(2);
        } else if (isNetworkPath(text)) {
            text = text.substr(GetPathRoot(text).size());
        }
    }
    if (!text.empty() && isSeparator(text.back())) text.pop_back();
    for (std::size_t i = text.size(); i-- > 1;) {
        if (isSeparator(text[i])) return text.substr(0, i);
    }
    return std::string(1, separatorOf(path));
}

std::string GetPathRoot(const std::string& path) {
    if (path.size() >= 2 && path.find(':', 1) != std::string::npos) return path.substr(0, 2);
    if (isNetworkPath(path)) {
        std::size_t afterServer = 2;
        while (afterServer < path.size() && !isSeparator(path[afterServer])) ++afterServer;
        if (afterServer >= path.size()) return {};
        std::size_t afterShare = afterServer + 1;
        while (afterShare < path.size() && !isSeparator(path[afterShare])) ++afterShare;
        return path.substr(0, afterShare);
    }
    if (!path.empty() && path[0] == '/') return "/";  // the root of this machine's file system
    const bool relativeToCurrent = path.rfind(".\\", 0) == 0 || path.rfind("./", 0) == 0 ||
                                   path.rfind("..", 0) == 0 || (!path.empty() && path[0] == '\\');
    if (relativeToCurrent) {
        const std::string current = platform::system::currentFolder();
        return current.empty() || current[0] == '.' || current[0] == '\\' ? std::string() : GetPathRoot(current);
    }
    return {};
}

std::string GetRelativePath(const std::string& path, const std::string& baseFolder) {
    // Windows paths compare without regard to case; this machine's own paths (with "/") keep their case.
    const bool windowsStyle = path.find('/') == std::string::npos && baseFolder.find('/') == std::string::npos;
    const std::string target = windowsStyle ? upperCased(path) : path;
    const std::string base = windowsStyle ? upperCased(baseFolder) : baseFolder;
    if (target == base) return ".";
    const std::string targetRoot = GetPathRoot(target);
    if (targetRoot != GetPathRoot(base)) return target;

    const auto targetNames = splitNames(target.substr(targetRoot.size()));
    const auto baseNames = splitNames(base.substr(targetRoot.size()));
    std::size_t shared = 0;
    while (shared < targetNames.size() && shared < baseNames.size() && targetNames[shared] == baseNames[shared])
        ++shared;
    const std::size_t ups = baseNames.size() - shared;
    const std::string rest = joinNames(targetNames, shared, separatorOf(path));
    if (ups == 0 && rest.empty()) return ".";
    const char separator = separatorOf(path);
    std::string prefix;
    for (std::size_t i = 0; i < ups; ++i) prefix += std::string("..") + separator;
    if (ups == 0) prefix = std::string(".") + separator;
    return prefix + rest;
}

std::string ShortenPathForDisplay(const std::string& path, int32_t maxLength) {
    if (static_cast<int64_t>(path.size()) <= maxLength) return path;
    const char separator = separatorOf(path);
    std::string root;
    std::string rest;
    if (isNetworkPath(path)) {
        std::size_t afterServer = 2;
        while (afterServer < path.size() && !isSeparator(path[afterServer])) ++afterServer;
        if (afterServer >= path.size()) return path;
        root = path.substr(0, afterServer);
        rest = path.substr(afterServer + 1);
    } else if (isDrivePath(path)) {
        root = path.substr(0, 2);
        rest = path.substr(2);
    } else {
        rest = path;
    }
    const auto names = splitNames(rest);
    if (names.empty()) return path;
    const std::string prefix = root + separator + "..." + separator;
    for (std::size_t first = 1; first < names.size(); ++first) {
        const std::string tail = joinNames(names, first, separator);
        if (static_cast<int64_t>(prefix.size() + tail.size()) <= maxLength) return prefix + tail;
    }
    return prefix + names.back();
}

std::string GetWindowsFolder() { return platform::system::windowsFolder(); }

std::string GetSystemFolder() { return platform::system::systemFolder(); }

std::string GetShellFolderPath(int32_t folderId) {
    const auto folder = platform::system::shellFolderPath(folderId);
    return folder && !folder->empty() ? *folder : std::string("(error)");
}

std::string GetAppDataFolder(int32_t folderId) {
    if (folderId != 26 && folderId != 28 && folderId != 35) return {};
    std::string base = GetShellFolderPath(folderId);
    // Without a home folder the program's own folder takes the place of the missing base.
    if (base == "(error)") base = platform::system::programFolder();
    const std::string version =
        base + "/" + kMakerFolderName + "/" + Version::Texts().AppTitle + "/" + Version::GetVersionText(7);
    // A fresh account has no data folder of its own yet, so the whole chain is made, not only our levels: else
    // the settings and the user's database could never be written.
    if (!platform::system::isDirectory(version)) {
        std::error_code error;
        std::filesystem::create_directories(version, error);
    }
    return version;
}

std::string GetConfigFolder() {
    const auto config = platform::system::xdgConfigHome();
    const std::string base = config && !config->empty() ? *config : platform::system::programFolder();
    const std::string version =
        base + "/" + kMakerFolderName + "/" + Version::Texts().AppTitle + "/" + Version::GetVersionText(7);
    if (!platform::system::isDirectory(version)) {
        std::error_code error;
        std::filesystem::create_directories(version, error);
    }
    return version;
}

std::string ResolveStandardPath(const std::string& fileName, int16_t kind, int32_t index) {
    std::string folder;
    switch (kind) {
    case kProgramFolder: folder = platform::system::programFolder(); break;
    case kCurrentFolder: folder = platform::system::currentFolder(); break;
    case kWindowsFolder: folder = GetWindowsFolder(); break;
    case kSystemFolder: folder = GetSystemFolder(); break;
    case kUserAppDataFolder: folder = GetAppDataFolder(26); break;
    case kLocalAppDataFolder: folder = GetAppDataFolder(28); break;
    case kCommonAppDataFolder: folder = GetAppDataFolder(35); break;
    case kSearchPathFolder:
        if (const SearchPaths* paths = Link<SearchPaths>::get()) folder = trimmedBlanks(paths->CurrentFolder(index));
        break;
    default: break;
    }
    if (folder.empty() || !isSeparator(folder.back())) folder += '/';
    return folder + trimmedBlanks(fileName);
}

std::string ResolveModelFolderPath(const std::string& fileName, const std::string& modelFilePath) {
    std::string folder = GetParentFolder(modelFilePath, false);
    if (folder.empty() || !isSeparator(folder.back())) folder += '/';
    return folder + trimmedBlanks(fileName);
}

std::string GeneralDateText() { return platform::GeneralDateText(platform::Now()); }

void WriteDebugLine(const std::string& text, std::ostream* openFile, const std::string& fileName, int16_t kind) {
    const std::string line = GeneralDateText() + " <-> " + text;
    if (openFile != nullptr) {
        *openFile << line << '\n';
        return;
    }
    const std::string path = ResolveStandardPath(fileName.empty() ? "GeneralDebugFile.txt" : fileName, kind);
    platform::appendToFile(path, line + '\n');
}

bool CopyFileLinesUntil(std::istream* input, const std::string& path, std::ostream& output,
                        const std::string& stopText) {
    std::ifstream opened;
    if (input == nullptr) {
        opened = platform::openRegularFile(trimmedBlanks(path));
        if (!opened) return false;
        input = &opened;
    }
    std::string line;
    bool tooLong = false;
    while (platform::readBoundedLine(*input, line, tooLong)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!stopText.empty() && line.compare(0, stopText.size(), stopText) == 0) break;
        output << line << '\n';
        if (!output) return false;
    }
    return !tooLong && !input->bad();
}

bool RewriteFile(const std::string& path, const std::function<bool(std::ostream&)>& write, std::string* failure,
                 platform::LinkAtPath links) {
    const platform::RewriteResult result = platform::rewriteFile(path, write, links);
    if (failure) *failure = result.reason;
    return result.ok;
}

void OpenInNotepad(const std::string& path) {
    if (!FileExists(path)) {
        platform::MsgBox(path + " does not exist.", platform::vbExclamation, Version::Texts().AppTitle);
        return;
    }
    if (platform::system::openWithDefaultHandler(trimmedBlanks(path), false)) return;
    platform::MsgBox("Could not find Notepad in the path.", platform::vbInformation, Version::Texts().AppTitle);
}

}  // namespace CommonFiles
