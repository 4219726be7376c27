/*
 * Checks that the windows of the Database and Help menus open and close when no user is there to
 * answer, and that an open calculator is reused. The window tests call an opener of Version, then
 * look at what it leaves behind: the mouse pointer, the forms still loaded or a window of that
 * caption. The calculator test records program starts instead of making them.
 */
#include "ui/shell/VersionWindows.h"

#include <gtest/gtest.h>

#include "platform/system/Shell.h"
#include "platform/ui/WindowServices.h"
#include "ui/shell/ShellTestFixture.h"

namespace shell_test {
namespace {

class ShellWindows : public ShellFixture {};

TEST_F(ShellWindows, TheCostDatabaseWindowOpensAndClosesWithoutAnyoneToAnswerIt) {
    EXPECT_TRUE(Version::ShowCostDatabaseWindow(OpenModel()));
    // A default pointer shows that the hourglass raised around the form's Load ended with its
    // block.
    EXPECT_EQ(platform::ui::screen().mousePointer(), platform::ui::vbDefault);
    EXPECT_TRUE(answers->messages.empty());
    for (platform::ui::Form* form : platform::ui::loadedForms()) EXPECT_NE(form->name(), "CostDatabaseForm");
}

TEST_F(ShellWindows, TheDatabaseContentBrowserOpensAndClosesWithoutAnyoneToAnswerIt) {
    EXPECT_TRUE(Version::ShowDatabaseReview());
    EXPECT_EQ(platform::ui::screen().mousePointer(), platform::ui::vbDefault);
    for (platform::ui::Form* form : platform::ui::loadedForms()) EXPECT_NE(form->name(), "ShowDBForm");
}

TEST_F(ShellWindows, TheDatabaseManagerOpensAndClosesWithoutAnyoneToAnswerIt) {
    EXPECT_TRUE(Version::ShowDatabaseManager(OpenModel()));
    EXPECT_EQ(platform::ui::screen().mousePointer(), platform::ui::vbDefault);
    for (platform::ui::Form* form : platform::ui::loadedForms()) EXPECT_NE(form->name(), "DatabaseManagerForm");
}

TEST_F(ShellWindows, TheContactWindowOpensAndClosesWithoutAnyoneToAnswerIt) {
    EXPECT_TRUE(Version::ShowSupportWindow());
    EXPECT_EQ(platform::ui::FindWindow("Contact Information"), nullptr);
}

TEST_F(ShellWindows, AnOpenCalculatorComesToTheFrontAndNoSecondOneStarts) {
    std::vector<std::vector<std::string>> started;
    platform::system::ScopedLauncher launcher([&started](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    // ShowWindowsCalculator looks a window up by the caption "Calculator", so this plain form
    // stands in for a running one and StartCalculator is not reached.
    platform::ui::Form calculator("Calculator", "Calculator");
    calculator.Show();
    WORKMOD::ShowWindowsCalculator();
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(answers->messages.empty());
    calculator.Unload();
}

}  // namespace
}  // namespace shell_test
