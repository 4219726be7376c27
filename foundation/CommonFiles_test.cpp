#include "foundation/CommonFiles.h"

#include "foundation/AppGlobals.h"
#include "platform/Link.h"
#include "foundation/Version.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "platform/system/Folders.h"
#include "platform/system/Shell.h"
#include "testsupport/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) { return testsupport::readWholeFile(file); }

class CommonFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Version::SetVersionInfo();
        folder_ = temp_.path();
        platform::system::setProgramFolder(folder_.string());
    }
    void TearDown() override {
        platform::system::resetProgramFolder();
    }
    fs::path write(const std::string& name, const std::string& text) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    testsupport::TempFolder temp_{"stravo-files"};
    fs::path folder_;
};

TEST(CommonFilesPaths, FileNameAndFolder) {
    struct Case { const char* path; const char* name; const char* folder; };
    const Case cases[] = {
        {"C:\\A\\B\\C.TXT", "C.TXT", "C:\\A\\B"},
        {"C:\\A\\B\\", "B\\", "C:\\A"},      // a trailing separator keeps the last folder name
        {"C:model.svx", "model.svx", "C:"},
        {"model.svx", "model.svx", ""},
        {"x", "x", ""},
        {"", "", ""},
        {"/home/user/plant.svx", "plant.svx", "/home/user"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonFiles::GetFileNameFromPath(c.path), c.name) << c.path;
        EXPECT_EQ(CommonFiles::GetFolderFromPath(c.path), c.folder) << c.path;
    }
}

TEST(CommonFilesPaths, ParentFolderAndRoot) {
    EXPECT_EQ(CommonFiles::GetParentFolder("C:\\A\\B\\C.TXT", false), "C:\\A\\B");
    EXPECT_EQ(CommonFiles::GetParentFolder("C:\\A\\B\\", false), "C:\\A");
    EXPECT_EQ(CommonFiles::GetParentFolder("C:\\A\\B", true), "\\A");
    EXPECT_EQ(CommonFiles::GetParentFolder("\\\\server\\share\\dir\\f.txt", true), "\\dir");
    EXPECT_EQ(CommonFiles::GetParentFolder("name", false), "\\");
    EXPECT_EQ(CommonFiles::GetParentFolder("/home/user/plant.svx", false), "/home/user");

    EXPECT_EQ(CommonFiles::GetPathRoot("C:\\A\\f.txt"), "C:");
    EXPECT_EQ(CommonFiles::GetPathRoot("\\\\server\\share\\dir\\f.txt"), "\\\\server\\share");
    EXPECT_EQ(CommonFiles::GetPathRoot("\\\\server\\share"), "\\\\server\\share");
    EXPECT_EQ(CommonFiles::GetPathRoot("\\\\server"), "");
    EXPECT_EQ(CommonFiles::GetPathRoot("dir\\f.txt"), "");
    EXPECT_EQ(CommonFiles::GetPathRoot("/home/user"), "/");
    EXPECT_EQ(CommonFiles::GetPathRoot("..\\f.txt"), "/");  // the current folder's root on this machine
}

TEST(CommonFilesPaths, RelativePath) {
    struct Case { const char* path; const char* base; const char* expected; };
    const Case cases[] = {
        {"C:\\A\\B\\C.TXT", "C:\\A\\D", "..\\B\\C.TXT"},
        {"C:\\A\\B\\C.TXT", "C:\\A", ".\\B\\C.TXT"},
        {"C:\\A\\B\\C.TXT", "D:\\A", "C:\\A\\B\\C.TXT"},
        {"c:\\a\\b\\c.txt", "D:\\A", "C:\\A\\B\\C.TXT"},  // upper-cased
        {"C:\\A\\b", "c:\\a\\B", "."},
        {"C:\\A", "C:\\A\\B\\C", "..\\..\\"},
        {"/data/Models/Plant.svx", "/data/Runs", "../Models/Plant.svx"},  // this machine's paths keep case
    };
    for (const auto& c : cases) EXPECT_EQ(CommonFiles::GetRelativePath(c.path, c.base), c.expected) << c.path;
}

TEST(CommonFilesPaths, ShortenForDisplay) {
    const std::string path = "C:\\Program Files\\Corvane\\Models\\Plant A.svx";
    EXPECT_EQ(CommonFiles::ShortenPathForDisplay(path, static_cast<int32_t>(path.size())), path);
    EXPECT_EQ(CommonFiles::ShortenPathForDisplay(path, 30), "C:\\...\\Models\\Plant A.svx");
    EXPECT_EQ(CommonFiles::ShortenPathForDisplay(path, 10), "C:\\...\\Plant A.svx");  // the file name alone
    EXPECT_EQ(CommonFiles::ShortenPathForDisplay("\\\\server\\share\\deep\\folder\\f.txt", 25),
              "\\\\server\\...\\folder\\f.txt");
    EXPECT_EQ(CommonFiles::ShortenPathForDisplay("\\\\serverwithoutshare", 5), "\\\\serverwithoutshare");
}

TEST_F(CommonFilesTest, FileExistsOnlyForReadableFiles) {
    const auto file = write("a.txt", "x");
    EXPECT_TRUE(CommonFiles::FileExists(file.string()));
    EXPECT_TRUE(CommonFiles::FileExists("  " + file.string() + " "));
    EXPECT_FALSE(CommonFiles::FileExists(folder_.string()));
    EXPECT_FALSE(CommonFiles::FileExists((folder_ / "missing.txt").string()));
    EXPECT_FALSE(CommonFiles::FileExists(""));
    std::ifstream held(file);  // a file held open still exists
    EXPECT_TRUE(CommonFiles::FileExists(file.string()));

    CommonFiles::DeleteFileIfExists(file.string());
    EXPECT_FALSE(fs::exists(file));
    CommonFiles::DeleteFileIfExists(file.string());  // no error for a missing file
}

TEST_F(CommonFilesTest, ResolveStandardPathByKind) {
    EXPECT_EQ(CommonFiles::ResolveStandardPath("  Stravo.ini ", 1), folder_.string() + "/Stravo.ini");
    EXPECT_EQ(CommonFiles::ResolveStandardPath("x.dat", 2), fs::current_path().string() + "/x.dat");
    EXPECT_EQ(CommonFiles::ResolveStandardPath("f.txt", 5), "/f.txt");

    struct LibraryPaths : CommonFiles::SearchPaths {
        std::string CurrentFolder(int32_t index) const override { return "/lib/path" + std::to_string(index) + "/"; }
    } paths;
    Link<CommonFiles::SearchPaths>::Scoped link(&paths);
    EXPECT_EQ(CommonFiles::ResolveStandardPath("CP0.DTR", 99, 9), "/lib/path9/CP0.DTR");
}

// A model's files lie in its own file's folder, the name trimmed as every standard path's is.
TEST(CommonFiles, AModelFolderPathLiesBesideTheModelsFile) {
    EXPECT_EQ(CommonFiles::ResolveModelFolderPath("Plant_1.out", "/models/net/Plant.svx"), "/models/net/Plant_1.out");
    EXPECT_EQ(CommonFiles::ResolveModelFolderPath(" opt_qzk.txt  ", "/models/Two Pipes.fth"), "/models/opt_qzk.txt");
}

TEST_F(CommonFilesTest, AppDataFolderIsCreatedBelowTheXdgDataFolder) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", (folder_ / "share").c_str(), 1);
    fs::create_directory(folder_ / "share");

    const std::string expected = (folder_ / "share" / "Corvane" / Version::Texts().AppTitle / "4.0").string();
    EXPECT_EQ(CommonFiles::GetAppDataFolder(26), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(CommonFiles::ResolveStandardPath("user.dat", 8), expected + "/user.dat");
    EXPECT_EQ(CommonFiles::GetAppDataFolder(5), "");
    EXPECT_EQ(CommonFiles::GetShellFolderPath(12345), "(error)");

    // A fresh account: the data folder itself does not exist yet.
    setenv("XDG_DATA_HOME", (folder_ / "fresh" / ".local" / "share").c_str(), 1);
    const std::string fresh = (folder_ / "fresh" / ".local" / "share" / "Corvane" / Version::Texts().AppTitle / "4.0").string();
    EXPECT_EQ(CommonFiles::GetAppDataFolder(28), fresh);
    EXPECT_TRUE(fs::is_directory(fresh));

    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

TEST_F(CommonFilesTest, DebugLineToAnOpenFileOrByName) {
    platform::ScopedClock clock(std::make_shared<platform::ManualClock>(platform::LocalTime{2027, 1, 2, 0, 7, 5}));
    std::ostringstream open;
    CommonFiles::WriteDebugLine("open file", &open);
    EXPECT_EQ(open.str(), "1/2/2027 12:07:05 AM <-> open file\n");

    CommonFiles::WriteDebugLine("first", nullptr, "Trace.txt", 1);
    CommonFiles::WriteDebugLine("second", nullptr, "Trace.txt", 1);
    EXPECT_EQ(contentsOf(folder_ / "Trace.txt"), "1/2/2027 12:07:05 AM <-> first\n1/2/2027 12:07:05 AM <-> second\n");
}

TEST_F(CommonFilesTest, CopyLinesStopsAtTheStopText) {
    const auto file = write("super.zpk", "[Data]\nA= 1\n[End Of File Name::x.svx]\nafter\n");
    std::ostringstream out;
    EXPECT_TRUE(CommonFiles::CopyFileLinesUntil(nullptr, file.string(), out, "[End Of File Name::"));
    EXPECT_EQ(out.str(), "[Data]\nA= 1\n");

    std::istringstream open("one\r\ntwo\n");
    std::ostringstream all;
    EXPECT_TRUE(CommonFiles::CopyFileLinesUntil(&open, "", all, ""));
    EXPECT_EQ(all.str(), "one\ntwo\n");

    std::ostringstream none;
    EXPECT_FALSE(CommonFiles::CopyFileLinesUntil(nullptr, (folder_ / "missing").string(), none, ""));
}

TEST_F(CommonFilesTest, RewriteReplacesTheFileWholeOrNotAtAll) {
    const auto file = write("user.dat", "old contents\n");
    EXPECT_TRUE(CommonFiles::RewriteFile(file.string(), [](std::ostream& out) {
        out << "new contents\n";
        return true;
    }));
    EXPECT_EQ(contentsOf(file), "new contents\n");

    // A writer that fails part-way leaves the previous file as it was and no temporary file behind.
    EXPECT_FALSE(CommonFiles::RewriteFile(file.string(), [](std::ostream& out) {
        out << "half";
        return false;
    }));
    EXPECT_THROW(CommonFiles::RewriteFile(file.string(), [](std::ostream& out) -> bool {
                     out << "half";
                     throw std::runtime_error("disk full");
                 }),
                 std::runtime_error);
    EXPECT_EQ(contentsOf(file), "new contents\n");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++entries;
    EXPECT_EQ(entries, 1);

    EXPECT_FALSE(CommonFiles::RewriteFile((folder_ / "no such folder" / "f.txt").string(),
                                          [](std::ostream& out) { return static_cast<bool>(out << "x"); }));
}

TEST_F(CommonFilesTest, NotepadOpensAnExistingFileWithTheDesktopHandler) {
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer guard(answers);
    std::vector<std::vector<std::string>> started;
    platform::system::ScopedLauncher launcher([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });

    const std::string missing = (folder_ / "missing.txt").string();
    CommonFiles::OpenInNotepad(missing);
    EXPECT_EQ(answers->lastMessage(), missing + " does not exist.");
    EXPECT_TRUE(started.empty());

    const auto file = write("History.txt", "x");
    CommonFiles::OpenInNotepad(file.string());
    ASSERT_EQ(started.size(), 1u);
    EXPECT_THAT(started[0], ::testing::ElementsAre("xdg-open", file.string()));
}

TEST_F(CommonFilesTest, NotepadUnavailableIsReported) {
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer guard(answers);
    platform::system::ScopedLauncher launcher([](const std::vector<std::string>&) { return false; });
    const auto file = write("History.txt", "x");
    CommonFiles::OpenInNotepad(file.string());
    EXPECT_EQ(answers->lastMessage(), "Could not find Notepad in the path.");
}

}  // namespace
