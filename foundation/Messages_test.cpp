#include "foundation/Messages.h"

#include "foundation/ModelDocument.h"
#include "foundation/controls/ControlServices.h"

#include "foundation/AppGlobals.h"
#include "foundation/Version.h"
#include "platform/Clock.h"
#include "platform/FileRewrite.h"
#include "platform/Link.h"
#include "platform/Prompt.h"
#include "platform/system/Folders.h"
#include "platform/system/MachineStatus.h"
#include "platform/ui/Screen.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A document of a model file, the rest as a new document has it.
ModelDocument documentAt(const std::string& path) {
    ModelDocument document;
    document.ModelFilePath = path;
    return document;
}

std::vector<std::string> linesOf(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A fresh folder that is both the current folder and the program's folder while the test runs.
class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Version::SetVersionInfo();
        folder_ = temp_.path();
        previousCurrent_ = fs::current_path();
        fs::current_path(folder_);
        platform::system::setProgramFolder(folder_.string());
    }
    void TearDown() override {
        fs::current_path(previousCurrent_);
        platform::system::resetProgramFolder();
        FoundationState().BatchMode = false;
        FoundationState().DebugLevel = 0;
        FoundationState().HelpFilePath.clear();
    }
    testsupport::TempFolder temp_{"stravo-messages"};
    fs::path folder_;
    fs::path previousCurrent_;
};

TEST_F(MessagesTest, BatchRunAppendsEachMessageToTheLogAndShowsNothing) {
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer guard(answers);
    FoundationState().BatchMode = true;
    ModelDocument plant = documentAt("/models/Plant A.svx");
    COMMON::BatchLogModel logModel(plant);

    COMMON::ShowMessage("Pipe 3 has no length.", platform::vbExclamation);
    COMMON::ShowMessage("Run finished", 0, 1201);

    EXPECT_THAT(linesOf(folder_ / "BATCH.LOG"),
                ::testing::ElementsAre("/models/Plant A.svx: Pipe 3 has no length.",
                                       "/models/Plant A.svx: Run finished"));
    EXPECT_TRUE(answers->messages.empty());
}

// A harness loading models by the million keeps its messages in memory: none reaches a file.
TEST_F(MessagesTest, WithoutTheLogFileABatchMessageGoesOnlyToTheAnswerer) {
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer guard(answers);
    FoundationState().BatchMode = true;
    FoundationState().BatchLogToFile = false;
    COMMON::ShowMessage("Pipe 3 has no length.", platform::vbExclamation);
    FoundationState().BatchLogToFile = true;
    EXPECT_FALSE(fs::exists(folder_ / "BATCH.LOG"));
    EXPECT_THAT(answers->loggedTexts, ::testing::ElementsAre("Pipe 3 has no length."));
    EXPECT_TRUE(answers->messages.empty());
}

// The line names the model of the innermost step, its path as it is when the line is written, and no model's path
// outside a step.
TEST_F(MessagesTest, BatchLogLinesNameTheModelOfTheStepInProgress) {
    FoundationState().BatchMode = true;
    ModelDocument first = documentAt("/held/first.svx"), second = documentAt("/held/second.svx");
    COMMON::ShowMessage("before any step");
    {
        COMMON::BatchLogModel firstStep(first);
        COMMON::ShowMessage("first opens");
        {
            COMMON::BatchLogModel secondStep(second);
            second.ModelFilePath = "/held/second renamed.svx";
            COMMON::ShowMessage("second opens");
        }
        COMMON::ShowMessage("first runs");
    }
    COMMON::ShowMessage("after the steps");
    EXPECT_THAT(linesOf(folder_ / "BATCH.LOG"),
                ::testing::ElementsAre("before any step", "/held/first.svx: first opens",
                                       "/held/second renamed.svx: second opens", "/held/first.svx: first runs",
                                       "after the steps"));
}

TEST_F(MessagesTest, BatchMessageReachesTheAnswererWithTheReasonWhenTheLogCannotBeWritten) {
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer guard(answers);
    FoundationState().BatchMode = true;
    ModelDocument plant = documentAt("plant.svx");
    COMMON::BatchLogModel logModel(plant);
    COMMON::ShowMessage("written");
    EXPECT_THAT(answers->loggedTexts, ::testing::ElementsAre("plant.svx: written"));

    // A name planted where the log goes is neither followed nor waited on; a full disk is said in its words.
    const fs::path elsewhere = folder_ / "elsewhere.txt";
    std::ofstream(elsewhere) << "kept\n";
    struct FullDisk final : platform::DiskWrites {
        int failure(const fs::path&) override { return ENOSPC; }
    } fullDisk;
    const struct {
        const char* what;
        std::function<void(const fs::path& log)> makeUnwritable;
        const char* reason;
        bool diskFull;
    } cases[] = {
        {"a folder in its place", [](const fs::path& log) { fs::create_directory(log); }, "is not a regular file", false},
        {"a link to another file", [&](const fs::path& log) { fs::create_symlink(elsewhere, log); }, "is a symbolic link", false},
        {"a link to nothing", [&](const fs::path& log) { fs::create_symlink(folder_ / "made.txt", log); }, "is a symbolic link", false},
        {"a FIFO nobody reads", [](const fs::path& log) { ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0); }, "is not a regular file", false},
        {"a full disk", [](const fs::path&) {}, "Disk full", true},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder_ / "BATCH.LOG");
        c.makeUnwritable(folder_ / "BATCH.LOG");
        answers->loggedTexts.clear();
        {
            Link<platform::DiskWrites>::Scoped disk(c.diskFull ? &fullDisk : nullptr);
            COMMON::ShowMessage("Pipe 3 has no length.");
        }
        ASSERT_EQ(answers->loggedTexts.size(), 2u) << c.what;
        EXPECT_EQ(answers->loggedTexts[0], "plant.svx: Pipe 3 has no length.") << c.what;
        EXPECT_THAT(answers->loggedTexts[1], ::testing::StartsWith("BATCH.LOG could not be written: ")) << c.what;
        EXPECT_THAT(answers->loggedTexts[1], ::testing::HasSubstr(c.reason)) << c.what;
    }
    EXPECT_EQ(linesOf(elsewhere), std::vector<std::string>{"kept"});
    EXPECT_FALSE(fs::exists(folder_ / "made.txt"));
    fs::remove_all(folder_ / "BATCH.LOG");
}

TEST_F(MessagesTest, BatchSequenceWithoutAnAnswererNeverWaits) {
    FoundationState().BatchMode = true;
    ModelDocument untitled = documentAt("Untitled");
    COMMON::BatchLogModel logModel(untitled);
    for (int i = 1; i <= 50; ++i) COMMON::ShowMessage("message " + std::to_string(i), platform::vbYesNo);

    const auto lines = linesOf(folder_ / "BATCH.LOG");
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines.back(), "Untitled: message 50");
}

TEST_F(MessagesTest, BoxCarriesTheTitleAndAHelpButtonOnlyWithAContext) {
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer guard(answers);
    FoundationState().HelpFilePath = "/opt/stravo/Stravo.chm";
    COMMON::ScreenMousePointer screenPointer;
    Link<COMMON::MousePointer>::Scoped pointer(&screenPointer);
    platform::ui::screen().setMousePointer(platform::ui::vbHourglass);

    COMMON::ShowMessage("Plain", platform::vbInformation);
    COMMON::ShowMessage("With help", platform::vbExclamation, 508);

    ASSERT_EQ(answers->messages.size(), 2u);
    EXPECT_EQ(answers->messages[0].title, Version::Texts().AppTitle);
    EXPECT_EQ(answers->messages[0].style, platform::vbInformation);
    EXPECT_EQ(answers->messages[1].style, platform::vbExclamation + platform::vbMsgBoxHelpButton);
    EXPECT_EQ(answers->messages[1].helpFile, "/opt/stravo/Stravo.chm");
    EXPECT_EQ(answers->messages[1].helpContext, 508);
    EXPECT_FALSE(fs::exists(folder_ / "BATCH.LOG"));
    EXPECT_EQ(platform::ui::screen().mousePointer(), platform::ui::vbDefault);
}

TEST_F(MessagesTest, DebugTraceWritesDatedLinesOnlyAtLevelFour) {
    platform::ScopedClock clock(std::make_shared<platform::ManualClock>(platform::LocalTime{2026, 12, 13, 14, 5, 9.4}));
    FoundationState().DebugLevel = 0;
    COMMON::DebugTrace("ignored");
    EXPECT_FALSE(fs::exists(folder_ / "GeneralDebugFile.txt"));

    FoundationState().DebugLevel = 4;
    COMMON::DebugTrace("Calling SetupGlobalPaths");
    COMMON::DebugTrace("Setting up units");
    EXPECT_THAT(linesOf(folder_ / "GeneralDebugFile.txt"),
                ::testing::ElementsAre("12/13/2026 2:05:09 PM <-> Calling SetupGlobalPaths",
                                       "12/13/2026 2:05:09 PM <-> Setting up units"));
}

TEST_F(MessagesTest, MemoryReportWritesSevenLabelledLines) {
    COMMON::ShowMemoryStatus(1);
    EXPECT_FALSE(fs::exists(folder_ / "GeneralDebugFile.txt"));

    COMMON::ShowMemoryStatus(0);
    const auto lines = linesOf(folder_ / "GeneralDebugFile.txt");
    ASSERT_EQ(lines.size(), 7u);
    const char* labels[] = {"Total physical memory:       ", "Available physical memory:   ",
                            "% Used:                      ", "Paging file size:            ",
                            "Available paging file fpace: ", "Total virtual fpace:         ",
                            "Available virtual fpace:     "};
    for (int i = 0; i < 7; ++i) {
        const auto at = lines[i].find(" <-> ");
        ASSERT_NE(at, std::string::npos);
        const std::string body = lines[i].substr(at + 5);
        EXPECT_EQ(body.substr(0, 29), labels[i]);
        EXPECT_THAT(body.substr(29), ::testing::MatchesRegex("[0-9]+"));
    }
    EXPECT_NE(lines[0].substr(lines[0].find(" <-> ") + 5 + 29), "0");  // the machine has memory
}

TEST_F(MessagesTest, SecondCopyIsSeenAndTheCheckIsTracedAtLevelSix) {
    const std::string savedTitle = Version::Texts().AppTitle;
    Version::Texts().AppTitle = "Stravo test " + std::to_string(getpid());  // a name no running copy uses
    platform::ScopedClock clock(std::make_shared<platform::ManualClock>(platform::LocalTime{2026, 5, 4, 9, 30, 0}));
    FoundationState().DebugLevel = 6;
    EXPECT_FALSE(COMMON::IsAnotherInstanceRunning());
    EXPECT_THAT(linesOf(folder_ / "GeneralDebugFile.txt"),
                ::testing::ElementsAre("5/4/2026 9:30:00 AM <->   Checking for app running. String=Global\\" +
                                           Version::Texts().AppTitle,
                                       "5/4/2026 9:30:00 AM <->   CreateMutex return=1",
                                       "5/4/2026 9:30:00 AM <->   LastDllError return=0"));

    // Another process of the same program now asks: it finds the first one running.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(COMMON::IsAnotherInstanceRunning() ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    platform::system::releaseInstanceLock("Global\\" + Version::Texts().AppTitle);
    std::remove(platform::system::instanceLockFile("Global\\" + Version::Texts().AppTitle).c_str());
    Version::Texts().AppTitle = savedTitle;
}

TEST(MessagesTextStack, GrowsByTenAndPopsSafely) {
    COMMON::InitTextStack();
    EXPECT_EQ(COMMON::GetTopText(), "");
    COMMON::PopText();  // empty: nothing happens
    EXPECT_EQ(COMMON::TextStackDepth(), 0);

    for (int i = 1; i <= 11; ++i) COMMON::PushText("text " + std::to_string(i));
    EXPECT_EQ(COMMON::TextStackCapacity(), 20);
    EXPECT_EQ(COMMON::TextStackDepth(), 11);
    EXPECT_EQ(COMMON::GetTopText(), "text 11");

    COMMON::PopText();
    EXPECT_EQ(COMMON::GetTopText(), "text 10");
    for (int i = 0; i < 20; ++i) COMMON::PopText();
    EXPECT_EQ(COMMON::TextStackDepth(), 0);
    EXPECT_EQ(COMMON::GetTopText(), "");

    COMMON::InitTextStack();
    EXPECT_EQ(COMMON::TextStackCapacity(), 10);
}

}  // namespace
