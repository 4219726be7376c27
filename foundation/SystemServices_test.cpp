#include "foundation/SystemServices.h"

#include "foundation/AppGlobals.h"
#include "foundation/Version.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Locale.h"
#include "platform/Prompt.h"
#include "platform/system/Shell.h"
#include "testsupport/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(SystemServices, ProductCodesAndVersionNumbers) {
    Version::SetVersionInfo();
    EXPECT_EQ(COMMON::GetProductCode("06020001"), 6);
    EXPECT_EQ(COMMON::GetProductNameByCode(6), "Brisel");
    EXPECT_EQ(COMMON::GetProductCode(""), 16);  // the program's own version text
    EXPECT_EQ(COMMON::GetProductCode("xx020001"), 0);
    EXPECT_EQ(COMMON::GetProductNameByCode(16), "Stravo");
    EXPECT_EQ(COMMON::GetProductNameByCode(2), "Unknown");

    platform::ScopedLocale comma({',', '.'});
    EXPECT_DOUBLE_EQ(COMMON::VersionTextToNumber("16040007"), 4.0);
    EXPECT_DOUBLE_EQ(COMMON::VersionTextToNumber("16041234"), 4.1);
    EXPECT_DOUBLE_EQ(COMMON::VersionTextToNumber(""), 4.0);
    EXPECT_DOUBLE_EQ(COMMON::VersionTextToNumber("160"), 0.0);
}

TEST(SystemServices, CheckMarkIndentAndGridRows) {
    EXPECT_EQ(COMMON::GetCheckMarkIndent("x\tPipe"), 0);
    EXPECT_EQ(COMMON::GetCheckMarkIndent("\tx\tPipe"), 1);
    EXPECT_EQ(COMMON::GetCheckMarkIndent("ab"), -1);
    EXPECT_EQ(COMMON::GetCheckMarkIndent("\t\t\t\tx"), -1);  // not among the first four
    EXPECT_EQ(COMMON::GridRowCountFor(0), 51);
    EXPECT_EQ(COMMON::GridRowCountFor(100), 101);
    EXPECT_FALSE(COMMON::IsWindows9x());
}

TEST(SystemServices, SecondsSinceCrossesMidnight) {
    auto clock = std::make_shared<platform::ManualClock>(platform::LocalTime{2026, 1, 1, 0, 0, 5});
    platform::ScopedClock guard(clock);
    EXPECT_FLOAT_EQ(COMMON::SecondsSince(86390), 15.0f);
    EXPECT_FLOAT_EQ(COMMON::SecondsSince(2), 3.0f);
}

TEST(SystemServices, WaitAcrossMidnightHandlesEventsAndEndsAfterTheTime) {
    auto clock = std::make_shared<platform::ManualClock>(platform::LocalTime{2026, 1, 1, 23, 59, 59});
    platform::ScopedClock guard(clock);
    int passes = 0;
    platform::ScopedEventPump pump([&] {
        ++passes;
        clock->advance(0.25);
    });
    COMMON::WaitSeconds(2.0f);
    EXPECT_EQ(clock->now().day, 2);
    EXPECT_NEAR(clock->now().secondsOfDay(), 1.25, 1e-9);  // just past two seconds from 23:59:59
    EXPECT_EQ(passes, 9);
}

TEST(SystemServices, RegistryIsEmptyAndSystemInformationIsUnavailable) {
    Version::SetVersionInfo();
    bool found = true;
    std::string value = "stale";
    COMMON::ReadRegistrySetting("ClientSetup", found, value);
    EXPECT_FALSE(found);
    EXPECT_EQ(value, "");
    EXPECT_EQ(COMMON::ProgramRegistryKey(), "SOFTWARE\\Corvane\\" + Version::Texts().AppTitleWithVersion);

    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answer(answers);
    int started = 0;
    platform::system::ScopedLauncher launcher([&](const std::vector<std::string>&) { return ++started > 0; });
    COMMON::ShowSystemInformation();
    EXPECT_EQ(answers->lastMessage(), "System Information Is Unavailable At This Time");
    EXPECT_EQ(answers->messages.back().title, Version::Texts().AppTitle);
    EXPECT_EQ(started, 0);
}

TEST(SystemServices, OpenDocumentChecksTheTargetFirst) {
    Version::SetVersionInfo();
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answer(answers);
    std::vector<std::vector<std::string>> started;
    platform::system::ScopedLauncher launcher([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });

    const testsupport::TempFolder folder("stravo-open");
    const fs::path file = folder / "Manual.pdf";
    std::ofstream(file) << "%PDF";

    EXPECT_TRUE(COMMON::OpenDocument(file.string(), false, true));
    EXPECT_TRUE(COMMON::OpenDocument("https://example.com/support", true, true));
    const std::string missing = (folder / "gone.pdf").string();
    EXPECT_FALSE(COMMON::OpenDocument(missing, false, true));
    EXPECT_EQ(answers->lastMessage(), "Could not find file: " + missing);
    EXPECT_EQ(answers->messages.back().style, platform::vbInformation);
    // Without the existence check a missing file still never reaches the handler.
    EXPECT_FALSE(COMMON::OpenDocument(missing, false, false));
    EXPECT_FALSE(COMMON::OpenDocument("x.txt; rm -rf ~", true, false));
    ASSERT_EQ(started.size(), 2u);
    EXPECT_THAT(started[0], ::testing::ElementsAre("xdg-open", file.string()));
}

TEST(SystemServices, ProfileTextsRoundTripThroughTheUsersProfileFile) {
    const testsupport::TempFolder config("stravo-config");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);

    std::string value;
    EXPECT_EQ(COMMON::ReadProfileText("Stravo", "Colour", " blue ", value), 4);
    EXPECT_EQ(value, "blue");
    EXPECT_TRUE(COMMON::WriteProfileText("Stravo", "Colour", "red"));
    EXPECT_EQ(COMMON::ReadProfileText("Stravo", "Colour", "blue", value), 3);
    EXPECT_EQ(value, "red");

    if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
