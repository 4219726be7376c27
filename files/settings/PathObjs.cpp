/*
 * Finds the folders in which the program's files live. SetupGlobalPaths() fills a shared table in
 * SettingsState() with one object per file kind, starting from a default folder, and then lets the
 * search lists of a control file override it. An object walks its comma-separated list in
 * FindPathToFile() and remembers the chosen folder, which later queries return.
 * EarlierSettingsFile() and CurrentFolder() read the same table and give an empty text while it
 * has not been filled.
 */
#include "files/settings/PathObjs.h"

#include <algorithm>
#include <fstream>

#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "platform/system/Folders.h"
#include "foundation/FoundationState.h"

namespace {

bool endsWithSeparator(const std::string& folder) {
    return !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
}

std::string joinPath(const std::string& folder, const std::string& name) {
    return endsWithSeparator(folder) ? folder + name : folder + "/" + name;
}

// The folder part of a standard path: ResolveStandardPath joins a file name to the folder.
std::string standardFolder(int16_t kind) {
    // Resolving an empty file name yields the folder with a separator at its end, so "/opt/app/"
    // becomes "/opt/app". The last remaining character is never removed, which keeps a root "/"
    // intact.
    std::string path = CommonFiles::ResolveStandardPath("", kind);
    while (path.size() > 1 && endsWithSeparator(path)) path.pop_back();
    return path;
}

}  // namespace

std::string CPathObj::CurrentPath() const { return IOFILES::TrimmedBlanks(currentPath_); }

std::string CPathObj::FileNameAndPath() const {
    const std::string path = CurrentPath();
    const std::string name = IOFILES::TrimmedBlanks(FileName);
    // Without this case joinPath() would turn an empty folder into "/name", a file at the root.
    if (path.empty()) return FileName;
    return joinPath(path, name);
}

// Entries are counted from 1. With "a,b,c" and n = 2 the loop steps over the first comma to start
// = 2, and the next comma at 3 ends the entry "b". An n below 1, an n past the last entry and a
// blank entry all give an empty text.
std::string CPathObj::SearchFolder(int16_t n) const {
    if (n <= 0 || FullPathString.empty()) return {};
    size_t start = 0;
    for (int16_t k = 1; k < n; ++k) {
        const size_t comma = FullPathString.find(',', start);
        if (comma == std::string::npos) return {};
        start = comma + 1;
    }
    const size_t comma = FullPathString.find(',', start);
    std::string entry = IOFILES::TrimmedBlanks(
        FullPathString.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    // Control files written on other systems separate folders with "\".
    std::replace(entry.begin(), entry.end(), '\\', '/');
    // An entry such as "./Data" or "../Data" is relative to the program folder, so the result does
    // not depend on the directory the program was started from.
    if (!entry.empty() && entry[0] == '.') entry = joinPath(platform::system::programFolder(), entry);
    return entry;
}

// A comma as the last character opens no further entry: "a,b" and "a,b," both count 2, while
// "a,,b" counts 3.
int16_t CPathObj::NumPaths() const {
    if (FullPathString.empty()) return 0;
    int16_t count = 1;
    for (size_t i = 0; i < FullPathString.size(); ++i)
        if (FullPathString[i] == ',' && i + 1 < FullPathString.size()) ++count;
    return count;
}

// Returns the number of the list entry, 0 for the default folder or -1 when neither fits. With
// acceptMissing other than 0 an existing folder is enough, so a file that is still to be created
// can have its place chosen by the list. After -1 the current path stays as it was, though the
// index becomes -1.
int16_t CPathObj::FindPathToFile(int16_t startIndex, int16_t acceptMissing) {
    int16_t result = -1;
    std::string chosen;
    const std::string name = IOFILES::TrimmedBlanks(FileName);
    if (!FullPathString.empty()) {
        // The list cannot hold more entries than it has commas, so the loop ends even for a huge start index.
        for (int32_t n = std::max<int16_t>(startIndex, 1); n <= NumPaths(); ++n) {
            const std::string folder = SearchFolder(static_cast<int16_t>(n));
            if (folder.empty()) break;
            if (CommonFiles::FileExists(joinPath(folder, name)) ||
                (acceptMissing != 0 && platform::system::isDirectory(folder))) {
                result = static_cast<int16_t>(n);
                chosen = folder;
                break;
            }
        }
    }
    // Tried after the list has failed. Unlike there, the file itself must exist, whatever
    // acceptMissing says.
    if (result == -1 && CommonFiles::FileExists(joinPath(IOFILES::TrimmedBlanks(DefaultPath), name))) {
        result = 0;
        chosen = DefaultPath;
    }
    if (result >= 0) currentPath_ = chosen;
    pathIndex_ = result;
    return result;
}

void CPathObj::SetUpPathObj(const std::string& keyWord, const std::string& fileName, const std::string& defaultPath) {
    FileKeyWord = keyWord;
    FileName = fileName;
    DefaultPath = defaultPath;
    // The default folder counts as the current one from the start, so CurrentPath() is usable
    // before any search and also when the control file has no entry for this object.
    currentPath_ = defaultPath;
    pathIndex_ = 0;
}

namespace IOFILES {

namespace {

// The index is the slot in PathObjs, and a nonzero acceptMissing is handed on to FindPathToFile().
struct PathKind {
    int16_t index;
    const char* keyWord;
    const char* fileName;
    int16_t acceptMissing;
};

// The numbers have gaps; slots without a row keep an empty CPathObj. A new row needs an index
// below kNumPathObjs and, unless its file belongs in the program folder, a case in
// defaultFolderOf().
constexpr PathKind kPathKinds[] = {
    {1, "LocalUserDataPath", "Svx_User4.DAT", -1}, {2, "DatabaseLibPath", "DATABASE.LIB", -1},
    {3, "LocalDBConnectPath", "SVX_DBUSER.LIB", -1}, {4, "InternalDBPath", "Stravo4.dat", 0},
    {5, "INIFilePath", "Stravo4.ini", -1},        {6, "CustomTBPath", "SvxUser4.tb", -1},
    {9, "ChemLibDataPath", "CP0.DTR", 0},         {11, "INIFilePathOld", "Stravo3.ini", 0},
    {12, "InternalTBPath", "Stravo4.tb", 0},      {15, "UsageLogPath", "None", -1},
};

std::string defaultFolderOf(int16_t index) {
    const std::string program = standardFolder(CommonFiles::kProgramFolder);
    switch (index) {
    case 1:
    case 3:
    case 6: return standardFolder(CommonFiles::kUserAppDataFolder);
    case 5: return CommonFiles::GetConfigFolder();
    case 9: return joinPath(program, "../ChemLib Data");
    case 11: return standardFolder(CommonFiles::kWindowsFolder);
    case 15: return joinPath(program, "Logs");
    default: return program;
    }
}

}  // namespace

// The defaults are in place before the control file is looked for, so each early return below
// leaves a usable table.
void SetupGlobalPaths() {
    IOFILES::SettingsState().PathObjs.assign(kNumPathObjs, CPathObj());
    for (const PathKind& kind : kPathKinds)
        IOFILES::SettingsState().PathObjs[kind.index].SetUpPathObj(kind.keyWord, kind.fileName, defaultFolderOf(kind.index));

    // A control file in the user's folder takes precedence; the one in the program folder is tried
    // when that is missing.
    std::string control = CommonFiles::ResolveStandardPath(kControlFileName, CommonFiles::kUserAppDataFolder);
    if (!CommonFiles::FileExists(control)) {
        control = CommonFiles::ResolveStandardPath(kControlFileName, CommonFiles::kProgramFolder);
        if (!CommonFiles::FileExists(control)) return;
    }
    std::ifstream file = OpenSettingsInput(control);
    if (!file) return;
    SettingsTrace("Using" + control);

    std::string status;
    int32_t count = 0;
    READMOD::LoadFileSection(file, "[CONTROL FLAGS]", count);
    // Stays 0 when the section is absent, so the debug level is then reset and not left at an
    // older value. The flag is fetched before the next section is loaded, since the lookups work
    // on the loaded one.
    int16_t debug = 0;
    if (count > 0) SettingsInteger("GeneralDebugFlag", debug, status);
    FoundationState().DebugLevel = debug;

    // Loading a section can run to the end of the file, and seekg() has no effect on a stream in a
    // failed state, so the state is cleared first. Starting again from the top makes the order of
    // the two sections in the file irrelevant.
    file.clear();
    file.seekg(0);
    READMOD::LoadFileSection(file, "[SEARCH PATHS]", count);
    if (count <= 0) return;
    for (const PathKind& kind : kPathKinds) {
        CPathObj& object = IOFILES::SettingsState().PathObjs[kind.index];
        std::string value;
        // A kind without a key in the control file keeps the default folder it was set up with.
        if (!SettingsText(kind.keyWord, value, status)) {
            SettingsTrace(std::string("Key Not Found: ") + kind.keyWord);
            continue;
        }
        SettingsTrace(std::string("Found Key: ") + kind.keyWord);
        object.FullPathString = TrimmedBlanks(value);
        const int16_t found = object.FindPathToFile(1, kind.acceptMissing);
        SettingsTrace("Full Path: " + object.FullPathString);
        SettingsTrace("Obj Path Index: " + std::to_string(object.PathIndex()));
        SettingsTrace("Local Path Index: " + std::to_string(found));
    }
}

std::string EarlierSettingsFile() {
    // Slot 5 is the settings file. The size check covers a call made before SetupGlobalPaths() has
    // filled the table.
    if (IOFILES::SettingsState().PathObjs.size() <= 5) return {};
    const CPathObj& settings = IOFILES::SettingsState().PathObjs[5];
    // A folder the control file names is the user's own choice: it is used as it is.
    if (settings.CurrentPath() != TrimmedBlanks(settings.DefaultPath)) return {};
    // Once a settings file exists in its current folder it is the one that counts, and no earlier
    // one is offered. Otherwise the same file name is looked for in the user's application data
    // folder.
    if (CommonFiles::FileExists(settings.FileNameAndPath())) return {};
    const std::string earlier = joinPath(standardFolder(CommonFiles::kUserAppDataFolder), settings.FileName);
    return platform::system::isRegularFile(earlier) ? earlier : std::string();
}

std::string PathObjSearchPaths::CurrentFolder(int32_t index) const {
    // Covers negative and too large numbers as well as a table that has not been filled yet, for
    // which any index is out of range.
    if (index < 0 || index >= static_cast<int32_t>(IOFILES::SettingsState().PathObjs.size())) return {};
    return IOFILES::SettingsState().PathObjs[index].CurrentPath();
}

}  // namespace IOFILES
