// File and folder routines: existence, standard folders, path splitting and display, the debug trace,
// line copies between files, safe rewriting of a file, and showing a text file to the user.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/FileRewrite.h"

namespace CommonFiles {

// Folder kinds of ResolveStandardPath.
enum StandardFolderKind : int16_t {
    kProgramFolder = 1,
    kCurrentFolder = 2,
    kWindowsFolder = 3,
    kSystemFolder = 4,
    kUserAppDataFolder = 8,
    kLocalAppDataFolder = 9,
    kCommonAppDataFolder = 10,
    kSearchPathFolder = 99,
};

// The maker's folder below the application-data folder.
inline constexpr const char* kMakerFolderName = "Corvane";

bool FileExists(const std::string& path);
void DeleteFileIfExists(const std::string& path);

// Path texts: "\" and "/" both separate folders; a drive path begins with a letter and ":", a network
// path with "\\" and a server and share name.
std::string GetFileNameFromPath(const std::string& path);
std::string GetFolderFromPath(const std::string& path);
std::string GetParentFolder(const std::string& path, bool stripRoot);
std::string GetPathRoot(const std::string& path);
std::string GetRelativePath(const std::string& path, const std::string& baseFolder);
std::string ShortenPathForDisplay(const std::string& path, int32_t maxLength);

std::string GetWindowsFolder();
std::string GetSystemFolder();
// The path of a shell special folder, or "(error)".
std::string GetShellFolderPath(int32_t folderId);
// The program's folder below the application-data folder of id 26, 28 or 35, created when missing;
// the empty text for other ids.
std::string GetAppDataFolder(int32_t folderId);
// The program's folder below the user's XDG configuration folder, created when missing: where the settings file
// is kept. Without a home folder, the program's own folder takes the place of the missing base.
std::string GetConfigFolder();
std::string ResolveStandardPath(const std::string& fileName, int16_t kind, int32_t index = 0);
// A file in the folder of a model's file: its results copies, the optimizer's output and traces lie beside it.
std::string ResolveModelFolderPath(const std::string& fileName, const std::string& modelFilePath);

// The search-path objects of the settings layer (folder kind 99), installed as Link<CommonFiles::SearchPaths>;
// without one a search-path folder is the root.
class SearchPaths {
public:
    virtual ~SearchPaths() = default;
    // The current folder of search-path object `index`.
    virtual std::string CurrentFolder(int32_t index) const = 0;
};

// The date and time as the trace writes them: "12/13/2026 8:16:53 AM".
std::string GeneralDateText();
// Appends "<date and time> <-> text" to `openFile`, or, when it is null, to the file of that name
// ("GeneralDebugFile.txt" when empty) in the standard folder of the kind, opened and closed here.
void WriteDebugLine(const std::string& text, std::ostream* openFile = nullptr, const std::string& fileName = {},
                    int16_t kind = kProgramFolder);

// Copies lines of `input` (or, when it is null, of the file at `path`) to `output` until the end or a
// line that begins with `stopText` (not copied). False on a read or write error.
bool CopyFileLinesUntil(std::istream* input, const std::string& path, std::ostream& output,
                        const std::string& stopText);

// Rewrites a file whole: `write` fills a temporary file in the same folder, which then replaces the file
// by a rename. When `write` returns false or any step fails, the old file is left as it was, and
// `failure` (when given) receives the reason ("Permission denied" for a read-only file; empty when
// `write` gave up). A link at `path` is written through to its target, or refused (platform::rewriteFile).
bool RewriteFile(const std::string& path, const std::function<bool(std::ostream&)>& write,
                 std::string* failure = nullptr, platform::LinkAtPath links = platform::LinkAtPath::FollowToTarget);

// Shows a text file with the desktop's text viewer.
void OpenInNotepad(const std::string& path);

}  // namespace CommonFiles
