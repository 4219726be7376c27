/*
 * Checks the folder search for start-up data files on two levels. The first fixture builds single
 * path objects over real folders and files under `temp` and looks at the index and path that a
 * search leaves behind. The second works on the shared objects in the settings state: it writes
 * control files, runs SetupGlobalPaths and looks at the resulting folders and debug level. The
 * control text has to be on disk before that call, because the call is what reads it.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "files/settings/SettingsTestFixture.h"
#include "files/settings/SettingsState.h"
#include "foundation/FoundationState.h"

namespace settings_test {
namespace {

class SearchPathObject : public SettingsFixture {
protected:
    // Creates the folder as well as naming it, so a path from here exists; the case that needs a
    // missing folder builds its path from `temp` directly.
    std::string folder(const std::string& name) const {
        std::filesystem::create_directories(temp / name);
        return (temp / name).string();
    }
    // FullPathString stays empty here, so a search goes straight to the default folder unless the
    // test fills the list.
    CPathObj object(const std::string& defaultPath) const {
        CPathObj path;
        path.SetUpPathObj("LocalUserDataPath", "Svx_User4.DAT", defaultPath);
        return path;
    }
};

TEST_F(SearchPathObject, FindsTheFileInTheListedFoldersThenTheDefault) {
    const std::string one = folder("one");
    const std::string two = folder("two");
    const std::string fallback = folder("default");
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // search looks for it.
    std::ofstream(two + "/Svx_User4.DAT") << "x";

    CPathObj path = object(fallback);
    // The extra blanks are deliberate: the path compared below must come back trimmed.
    path.FullPathString = one + ",  " + two + "  ";
    // Folder one exists but lacks the file, which is not enough with 0 as the second argument, so
    // entry 2 is chosen.
    EXPECT_EQ(path.FindPathToFile(1, 0), 2);
    EXPECT_EQ(path.PathIndex(), 2);
    EXPECT_EQ(path.CurrentPath(), two);

    // With the missing-file switch the first existing folder wins even though only the second holds the file.
    CPathObj creating = object(fallback);
    creating.FullPathString = one + "," + two;
    EXPECT_EQ(creating.FindPathToFile(1, -1), 1);
    EXPECT_EQ(creating.CurrentPath(), one);

    CPathObj unlisted = object(two);
    EXPECT_EQ(unlisted.FindPathToFile(1, 0), 0);
    EXPECT_EQ(unlisted.CurrentPath(), two);

    CPathObj nowhere = object(fallback);
    nowhere.FullPathString = (temp / "absent").string();
    // The default folder exists but holds no file, and the missing-file switch does not extend to
    // it. The result is -1, yet the default folder stays the current path.
    EXPECT_EQ(nowhere.FindPathToFile(1, -1), -1);
    EXPECT_EQ(nowhere.PathIndex(), -1);
    EXPECT_EQ(nowhere.FileNameAndPath(), fallback + "/Svx_User4.DAT");
}

TEST_F(SearchPathObject, CountsEntriesAndJoinsThePathOnce) {
    CPathObj path = object("/data/");
    EXPECT_EQ(path.NumPaths(), 0);
    path.FullPathString = "a, b";
    EXPECT_EQ(path.NumPaths(), 2);
    // Nothing follows the comma, so it adds no entry.
    path.FullPathString = "a,";
    EXPECT_EQ(path.NumPaths(), 1);
    EXPECT_EQ(path.FileNameAndPath(), "/data/Svx_User4.DAT");
    CPathObj fresh;
    fresh.FileName = "Svx_User4.DAT";
    EXPECT_EQ(fresh.PathIndex(), -1);
    EXPECT_EQ(fresh.FileNameAndPath(), "Svx_User4.DAT");
}

TEST_F(SearchPathObject, ADotEntryLiesBelowTheProgramFolder) {
    std::filesystem::create_directories(programFolder() + "/DATA");
    std::ofstream(programFolder() + "/DATA/Svx_User4.DAT") << "x";
    CPathObj path = object(folder("default"));
    path.FullPathString = ".\\DATA";
    EXPECT_EQ(path.FindPathToFile(1, 0), 1);
    // The backslash has become a slash, but the dot element stays in the path; the comparison is
    // one of plain text.
    EXPECT_EQ(path.CurrentPath(), programFolder() + "/./DATA");
}

class ProgramFolders : public SettingsFixture {
protected:
    // Binary mode keeps the line ends exactly as given, and a second call replaces the earlier
    // file.
    void writeControl(const std::string& folder, const std::string& text) const {
        std::ofstream(folder + "/Control.corvane", std::ios::binary) << text;
    }
};

TEST_F(ProgramFolders, WithoutAControlFileEveryKindKeepsItsDefaultFolder) {
    // The test makes no SetupGlobalPaths call of its own, so the objects must already be set up
    // when its body starts.
    const auto& objects = IOFILES::SettingsState().PathObjs;
    ASSERT_EQ(objects.size(), 16u);
    EXPECT_EQ(objects[5].FileNameAndPath(), settingsFolder() + "/Stravo4.ini");
    EXPECT_EQ(objects[4].FileNameAndPath(), programFolder() + "/Stravo4.dat");
    EXPECT_EQ(objects[1].FileKeyWord, "LocalUserDataPath");
    EXPECT_EQ(objects[12].FileName, "Stravo4.tb");
    EXPECT_EQ(objects[5].PathIndex(), 0);
    EXPECT_EQ(objects[0].PathIndex(), -1);
    EXPECT_EQ(appDataFolder(), (temp / "appdata" / "Corvane" / "Corvane Stravo" / "4.0").string());
    EXPECT_EQ(settingsFolder(), (temp / "config" / "Corvane" / "Corvane Stravo" / "4.0").string());
    EXPECT_EQ(objects[1].FileNameAndPath(), appDataFolder() + "/Svx_User4.DAT");
    EXPECT_EQ(CommonFiles::ResolveStandardPath("x", CommonFiles::kSearchPathFolder, 4), programFolder() + "/x");
    EXPECT_EQ(FoundationState().DebugLevel, 0);
}

TEST_F(ProgramFolders, TheApplicationDataControlFileWinsAndDotEntriesAreAcceptedByKind) {
    std::filesystem::create_directories(programFolder() + "/settings");
    writeControl(programFolder(), "[SEARCH PATHS]\r\nINIFilePath=/nowhere\r\n");
    // Lower-case names and blanks around the equals sign and comma must be accepted as well.
    writeControl(appDataFolder(),
                 "[control flags]\r\ngeneraldebugflag= 3\r\n[search paths]\r\n"
                 "inifilepath = ./settings , /nowhere\r\nInternalDBPath=./settings\r\n");
    IOFILES::SetupGlobalPaths();
    const auto& objects = IOFILES::SettingsState().PathObjs;
    EXPECT_EQ(FoundationState().DebugLevel, 3);
    // Kind 5 may create its file in a listed folder; kind 4 needs the file itself.
    EXPECT_EQ(objects[5].PathIndex(), 1);
    EXPECT_EQ(objects[5].CurrentPath(), programFolder() + "/./settings");
    EXPECT_EQ(objects[4].PathIndex(), -1);
    EXPECT_EQ(objects[4].CurrentPath(), programFolder());
    EXPECT_EQ(objects[1].PathIndex(), 0);
    EXPECT_TRUE(objects[1].FullPathString.empty());
}

// The settings file an earlier version kept in the data folder is the one to read while the configuration folder
// holds none, and only then; a folder the control file names for it is the user's choice and stays so.
TEST_F(ProgramFolders, TheSettingsFileOfTheDataFolderIsReadUntilTheConfigurationFolderHasOne) {
    const std::string earlier = appDataFolder() + "/Stravo4.ini";
    EXPECT_EQ(IOFILES::EarlierSettingsFile(), "") << "neither place has one";
    std::ofstream(earlier, std::ios::binary) << "CORVANE STRAVO 4.0 INI FILE\r\n";
    EXPECT_EQ(IOFILES::EarlierSettingsFile(), earlier);
    std::ofstream(settingsFolder() + "/Stravo4.ini", std::ios::binary) << "CORVANE STRAVO 4.0 INI FILE\r\n";
    EXPECT_EQ(IOFILES::EarlierSettingsFile(), "") << "the configuration folder's own";
    // With its own file gone, the earlier one would be returned again, so the empty answer below
    // comes from the folder the control file names.
    std::filesystem::remove(settingsFolder() + "/Stravo4.ini");
    std::filesystem::create_directories(programFolder() + "/settings");
    writeControl(appDataFolder(), "[SEARCH PATHS]\r\nINIFilePath=./settings\r\n");
    IOFILES::SetupGlobalPaths();
    EXPECT_EQ(IOFILES::SettingsState().PathObjs[5].CurrentPath(), programFolder() + "/./settings");
    EXPECT_EQ(IOFILES::EarlierSettingsFile(), "") << "the control file's folder";
}

TEST_F(ProgramFolders, TheProgramFolderControlFileServesWhenTheOtherIsMissing) {
    writeControl(programFolder(), "[CONTROL FLAGS]\r\nGeneralDebugFlag=2\r\n");
    IOFILES::SetupGlobalPaths();
    EXPECT_EQ(FoundationState().DebugLevel, 2);
    // A control file without the key resets the level: 0 is expected although the run before left
    // 2.
    writeControl(programFolder(), "[CONTROL FLAGS]\r\nOther=2\r\n");
    IOFILES::SetupGlobalPaths();
    EXPECT_EQ(FoundationState().DebugLevel, 0);
}

}  // namespace
}  // namespace settings_test
