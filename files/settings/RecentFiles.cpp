/*
 * Keeps the names of the last four models in RecentFiles[1] to [4] of the settings state, the
 * newest at 1, and turns them into menu captions. Reading takes the names from the settings file
 * and then rebuilds the captions. Adding and writing leave the captions alone, so a caller that
 * wants the menu to follow calls BuildRecentFileCaptions itself. The entry number is the key in
 * the file, so a gap in the list survives a write and a read.
 */
#include "files/settings/RecentFiles.h"

#include <cctype>
#include <fstream>
#include <vector>

#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/CommonFiles.h"
#include "platform/Link.h"
#include "platform/system/Folders.h"

namespace IOFILES {

namespace {

constexpr const char* kHeading = "[Last Files]";
constexpr int32_t kCaptionLength = 50;

bool hasDrive(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

// Only the front is trimmed, because blanks at the end can belong to a file name.
std::string leadingBlanksRemoved(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : line.substr(first);
}

}  // namespace

void ReadRecentFiles() {
    std::ifstream file = OpenSettingsInput(IOFILES::SettingsState().SettingsFilePath);
    if (file && SkipToHeadingLine(file, kHeading)) {
        std::string line;
        if (ReadSettingsLine(file, line)) {
            line = leadingBlanksRemoved(line);
            // Lines are matched in rising order: a line waits until k reaches its number. With
            // "2=" as the first line, entry 1 keeps the value it had and k = 2 takes the line.
            for (int k = 1; k <= 4; ++k) {
                if (line.empty() || line[0] != static_cast<char>('0' + k)) continue;
                // Everything behind "1=" is the name: a name may end in blanks.
                IOFILES::SettingsState().RecentFiles[k] = line.size() > 2 ? line.substr(2) : std::string();
                if (!ReadSettingsLine(file, line)) break;
                line = leadingBlanksRemoved(line);
            }
        }
    }
    BuildRecentFileCaptions();
}

bool WriteRecentFiles() {
    std::vector<std::string> lines;
    for (int k = 1; k <= 4; ++k)
        if (!IOFILES::SettingsState().RecentFiles[k].empty()) lines.push_back(std::to_string(k) + "=" + IOFILES::SettingsState().RecentFiles[k]);
    lines.push_back("LastWorkingDir=" + TrimmedBlanks(platform::system::currentFolder()));
    return ReplaceSettingsSection(kHeading, lines, true, SettingsWriteFailure::MessageWithTrace);
}

void AddToRecentFiles(const std::string& path) {
    if (UpperCased(path) == "UNTITLED") return;
    int found = 0;
    for (int k = 1; k <= 4 && found == 0; ++k)
        if (UpperCased(IOFILES::SettingsState().RecentFiles[k]) == UpperCased(path)) found = k;
    if (found != 0) {
        // Only the entries above the found one move down, the lowest first so that none is
        // overwritten before it has moved. With a, b, c, d and c added again, b goes to 3, a to 2,
        // and d stays at 4.
        for (int k = found - 1; k >= 1; --k)
            if (!IOFILES::SettingsState().RecentFiles[k].empty()) IOFILES::SettingsState().RecentFiles[k + 1] = IOFILES::SettingsState().RecentFiles[k];
    } else {
        // A new path pushes the whole list down, and a filled entry 3 replaces entry 4.
        for (int k = 3; k >= 1; --k)
            if (!IOFILES::SettingsState().RecentFiles[k].empty()) IOFILES::SettingsState().RecentFiles[k + 1] = IOFILES::SettingsState().RecentFiles[k];
    }
    IOFILES::SettingsState().RecentFiles[1] = path;
}

std::string RecentFileCaption(int16_t i) {
    if (i < 1 || i > 4 || IOFILES::SettingsState().RecentFiles[i].empty()) return {};
    const std::string& entry = IOFILES::SettingsState().RecentFiles[i];
    const size_t slash = entry.find_last_of("\\/");
    if (slash == std::string::npos || slash == 0) return {};
    const std::string folder = entry.substr(0, slash);
    const std::string file = entry.substr(slash + 1);
    // Drive types cannot be asked here; a local folder counts as a fixed disk.
    const bool fixedDisk = true;
    const auto shortened = [](const std::string& text) { return CommonFiles::ShortenPathForDisplay(text, kCaptionLength); };
    std::string display;
    if (UpperCased(folder) == UpperCased(IOFILES::SettingsState().StartupFolder)) {
        display = fixedDisk ? file : shortened(entry);
    } else if (!IOFILES::SettingsState().StartupFolder.empty() && std::toupper(static_cast<unsigned char>(folder[0])) ==
                                             std::toupper(static_cast<unsigned char>(IOFILES::SettingsState().StartupFolder[0]))) {
        // On the start folder's drive the "C:" is dropped before shortening, so C:\Other\Pump.svx
        // is shown from \Other on.
        display = fixedDisk && hasDrive(entry) ? shortened(entry.substr(2)) : shortened(entry);
    } else {
        display = shortened(entry);
    }
    return "&" + std::to_string(i) + " " + display;
}

void BuildRecentFileCaptions() {
    RecentFileTools* tools = Link<RecentFileTools>::get();
    for (int16_t i = 1; i <= 4; ++i) {
        const std::string caption = RecentFileCaption(i);
        // An entry without a caption leaves its tool as it was.
        if (caption.empty() || tools == nullptr) continue;
        tools->SetToolCaption(kFirstRecentFileTool - 1 + i, caption);
        tools->SetToolVisible(kFirstRecentFileTool - 1 + i, true);
    }
}

}  // namespace IOFILES
