#include "platform/system/Shell.h"

#include "platform/system/Registry.h"
#include "testsupport/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace platform::system {
namespace {

namespace fs = std::filesystem;

TEST(Shell, WebAddressesAreCheckedBeforeAnythingStarts) {
    std::vector<std::vector<std::string>> started;
    ScopedLauncher launcher([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    EXPECT_TRUE(openWithDefaultHandler("https://example.com/help?topic=1", true));
    EXPECT_TRUE(openWithDefaultHandler("mailto:support@example.com", true));
    const char* refused[] = {"file:///etc/passwd", "https://x.com/a b", "http://x.com/\n--help", "-h",
                             "javascript:alert(1)", "https://", "; rm -rf ~"};
    for (const char* address : refused) EXPECT_FALSE(openWithDefaultHandler(address, true)) << address;
    ASSERT_EQ(started.size(), 2u);
    EXPECT_THAT(started[0], ::testing::ElementsAre("xdg-open", "https://example.com/help?topic=1"));
}

TEST(Shell, FilesMustExistAndArePassedAsOneAbsoluteArgument) {
    const testsupport::TempFolder temp("stravo-shell");
    const fs::path folder = temp.path();
    const fs::path file = folder / "-name with $(blanks); and quotes'.txt";
    std::ofstream(file) << "x";

    std::vector<std::vector<std::string>> started;
    ScopedLauncher launcher([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    EXPECT_FALSE(openWithDefaultHandler((folder / "missing.txt").string(), false));
    EXPECT_FALSE(openWithDefaultHandler("", false));
    EXPECT_TRUE(openWithDefaultHandler(file.string(), false));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_THAT(started[0], ::testing::ElementsAre("xdg-open", file.string()));
}

TEST(Shell, RealLauncherStartsAProgramWithoutAShellAndReportsMissingOnes) {
    EXPECT_FALSE(launchProgram({"stravo-no-such-program-here"}));
    EXPECT_FALSE(launchProgram({}));
    ASSERT_TRUE(findProgramOnPath("true").has_value());
    EXPECT_TRUE(launchProgram({"true", "$(touch /tmp/never)"}));
    EXPECT_FALSE(findProgramOnPath("../true"));
}

// A program that fails as soon as it starts (xdg-open finding no browser) did not do what was asked; one that ends
// well or goes on running did.
TEST(Shell, AProgramThatFailsAtOnceCountsAsNotStarted) {
    const struct {
        std::vector<std::string> argv;
        bool started;
    } cases[] = {
        {{"false"}, false},
        {{"sh", "-c", "exit 3"}, false},
        {{"sh", "-c", "kill -9 $$"}, false},
        {{"sh", "-c", "exit 0"}, true},
        {{"sleep", "3"}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(launchProgram(c.argv), c.started) << c.argv.back();
}

TEST(Registry, EveryLookupAnswersNotFound) {
    std::string value = "stale";
    EXPECT_FALSE(readRegistryString(kLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", value));
    EXPECT_EQ(value, "");
}

}  // namespace
}  // namespace platform::system
