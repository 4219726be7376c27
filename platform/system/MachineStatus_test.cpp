#include "platform/system/MachineStatus.h"

#include "platform/system/Folders.h"

#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::system {
namespace {

TEST(MachineStatus, MemoryComesFromTheRunningSystem) {
    MemoryStatus status;
    ASSERT_TRUE(queryMemoryStatus(status));
    EXPECT_GT(status.totalPhysical, 0u);
    EXPECT_LE(status.availablePhysical, status.totalPhysical);
    EXPECT_LE(status.memoryLoadPercent, 100u);
    EXPECT_LE(status.availablePagingFile, status.totalPagingFile);
    EXPECT_GT(status.availableVirtual, 0u);
    EXPECT_LT(status.availableVirtual, status.totalVirtual);
}

TEST(MachineStatus, OperatingSystemNamesItself) { EXPECT_EQ(operatingSystemVersion().rfind("Linux ", 0), 0u); }

TEST(MachineStatus, InstanceLockIsSeenByAnotherProcess) {
    const std::string name = "Global\\Test lock " + std::to_string(getpid());
    int ready[2];
    int done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool heldElsewhere = isInstanceLockHeldElsewhere(name);
        char c = heldElsewhere ? 'x' : 'k';
        if (write(ready[1], &c, 1) != 1) _exit(2);
        if (read(done[0], &c, 1) != 1) _exit(2);
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'k');                       // the first copy takes the lock
    EXPECT_TRUE(isInstanceLockHeldElsewhere(name));  // a second copy sees it
    char c = 'q';
    ASSERT_EQ(write(done[1], &c, 1), 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_FALSE(isInstanceLockHeldElsewhere(name));  // free again once the first copy ended
    EXPECT_EQ(instanceLockFile(name).find('\\'), std::string::npos);  // no separator of the name reaches the path
    releaseInstanceLock(name);
    EXPECT_FALSE(isInstanceLockHeldElsewhere(name));  // taken afresh after the release
    releaseInstanceLock(name);
    std::remove(instanceLockFile(name).c_str());
}

// A link planted at the lock's name is not followed (no file is made at its target, an existing target is not
// touched) and a FIFO there is not taken for a lock: no lock is held, so nothing is said to be running.
TEST(MachineStatus, TheInstanceLockIsNeverTakenThroughALinkOrOnAFifo) {
    testsupport::TempFolder folder("stravo-lock");
    const std::string name = "Global\\Planted lock " + std::to_string(getpid());
    const std::filesystem::path lock = instanceLockFile(name);
    const std::filesystem::path existing = folder.write("existing.txt", "the user's");
    const struct {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"a link to nothing", [&] { std::filesystem::create_symlink(folder / "made.txt", lock); }},
        {"a link to a file", [&] { std::filesystem::create_symlink(existing, lock); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(lock);
        c.plant();
        EXPECT_FALSE(isInstanceLockHeldElsewhere(name)) << c.what;
        releaseInstanceLock(name);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "made.txt"));
    EXPECT_EQ(testsupport::readWholeFile(existing), "the user's");
    std::filesystem::remove(lock);
}

TEST(Folders, XdgDataFolderFollowsTheEnvironment) {
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/srv/data/", 1);
    EXPECT_EQ(xdgDataHome(), "/srv/data");
    EXPECT_EQ(shellFolderPath(kAppDataFolder), "/srv/data");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        EXPECT_EQ(xdgDataHome(), std::string(home) + "/.local/share");
    }
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    EXPECT_FALSE(shellFolderPath(999));
}

TEST(Folders, ProgramFolderIsTheExecutablesUnlessSet) {
    resetProgramFolder();
    EXPECT_TRUE(isDirectory(programFolder()));
    setProgramFolder("/opt/stravo/");
    EXPECT_EQ(programFolder(), "/opt/stravo");
    EXPECT_EQ(windowsFolder(), "/opt/stravo");
    resetProgramFolder();
}

// The build tree's program keeps its files beside it; an installed one (bin/stravo) in share/stravo beside bin/,
// wherever the prefix was moved to; a bin/ without that folder is a program copied alone.
TEST(Folders, AnInstalledProgramsFilesStandInTheDataFolderBesideItsBinFolder) {
    testsupport::TempFolder folder("stravo-folders");
    const std::filesystem::path prefix = folder.path() / "prefix";
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(folder.path() / "build" / "app");
    const std::string bin = (prefix / "bin").string();
    EXPECT_EQ(programFilesFolder(bin, "../share/stravo"), bin);
    std::filesystem::create_directories(prefix / "share" / "stravo");
    EXPECT_EQ(programFilesFolder(bin, "../share/stravo"), (prefix / "share" / "stravo").string());
    EXPECT_EQ(programFilesFolder(bin + "/", "../share/stravo/"), (prefix / "share" / "stravo").string());
    const std::string build = (folder.path() / "build" / "app").string();
    EXPECT_EQ(programFilesFolder(build, "../share/stravo"), build);
    EXPECT_EQ(programFilesFolder(bin, ""), bin);
}

// A program that finds none of its files names every place it looked: the installed files' folder, which a program
// copied alone lacks, and its own folder.
TEST(Folders, TheProgramsFilesAreLookedForInTheInstalledFolderAndBesideTheProgram) {
    const std::string copied = "/home/person/copied";
    EXPECT_EQ(programFilesPlaces(copied, "../share/stravo"), (std::vector<std::string>{"/home/person/share/stravo", copied}));
    EXPECT_EQ(programFilesPlaces(copied + "/", "../share/stravo/"), (std::vector<std::string>{"/home/person/share/stravo", copied}));
    EXPECT_EQ(programFilesPlaces(copied, ""), std::vector<std::string>{copied});
}

}  // namespace
}  // namespace platform::system
