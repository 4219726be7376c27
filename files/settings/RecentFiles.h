// The four most recent model files: the "[Last Files]" section of the settings file and the captions of the
// File menu's tools 1021 to 1024.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace IOFILES {


inline constexpr int32_t kFirstRecentFileTool = 1021;

// The File menu's tools, provided by the shell and installed as Link<IOFILES::RecentFileTools>; without
// one the captions are only computed.
class RecentFileTools {
public:
    virtual ~RecentFileTools() = default;
    virtual void SetToolCaption(int32_t toolId, const std::string& caption) = 0;
    virtual void SetToolVisible(int32_t toolId, bool visible) = 0;
};

void ReadRecentFiles();
bool WriteRecentFiles();
// Puts the path at the top of the list; "Untitled" never enters it.
void AddToRecentFiles(const std::string& path);
void BuildRecentFileCaptions();
// The caption of entry i ("&2 Plant.svx"), or "" when the entry has no folder to split off.
std::string RecentFileCaption(int16_t i);

}  // namespace IOFILES
