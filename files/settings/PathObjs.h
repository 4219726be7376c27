// The search path objects: for each data file the program finds at start-up, its name, the keyword by
// which the control file lists search folders for it, its default folder and the folder chosen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/CommonFiles.h"

class CPathObj {
public:
    std::string FileKeyWord;
    std::string FileName;
    std::string DefaultPath;
    // The search folders, comma-separated, as the control file gives them.
    std::string FullPathString;

    std::string CurrentPath() const;
    // The current path and the file name, or the file name alone while no path is set.
    std::string FileNameAndPath() const;
    // Tries the listed folders from `startIndex` on (with `acceptMissing` -1, an existing folder without the file
    // also qualifies), then the default folder for an existing file. 1.. a listed folder, 0 the default, -1 none.
    int16_t FindPathToFile(int16_t startIndex, int16_t acceptMissing);
    int16_t NumPaths() const;
    int16_t PathIndex() const { return pathIndex_; }
    void SetUpPathObj(const std::string& keyWord, const std::string& fileName, const std::string& defaultPath);

private:
    // Entry n of FullPathString, trimmed; an entry beginning with "." lies below the program folder.
    std::string SearchFolder(int16_t n) const;

    std::string currentPath_;
    int16_t pathIndex_ = -1;
};

namespace IOFILES {

inline constexpr int16_t kNumPathObjs = 16;
inline constexpr const char* kControlFileName = "Control.corvane";


// Builds the path objects and lets the control file's "[SEARCH PATHS]" override their folders; its
// "[CONTROL FLAGS]" key "GeneralDebugFlag" sets the debug level.
void SetupGlobalPaths();

// The settings file an earlier version kept in the user's data folder, where the settings file now stands in the
// configuration folder: its path while the configuration folder has none of its own and the control file names no
// other folder for it, else the empty text.
std::string EarlierSettingsFile();

// The current folders of the path objects, for folder kind 99.
class PathObjSearchPaths final : public CommonFiles::SearchPaths {
public:
    std::string CurrentFolder(int32_t index) const override;
};

}  // namespace IOFILES
