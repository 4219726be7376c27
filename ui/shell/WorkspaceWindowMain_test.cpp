#include "ui/shell/WorkspaceWindowMain.h"

#include <gtest/gtest.h>

#include "model/workspace/WorkspaceActions.h"
#include "ui/shell/ShellTestFixture.h"
#include "ui/shell/WORKMOD.h"
#include "ui/workspace/WorkspaceForm.h"

namespace shell_test {
namespace {

class WorkspaceWindowOpening : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        IOFILES::SetupGlobalPaths();
        StartForm start;
        start.SetInitialFileNames();
    }
};

TEST_F(WorkspaceWindowOpening, TheFirstModelMakesTheWindowPrimaryWindowOneAndItsLinksGoWithIt) {
    WorkspaceActions* before = Link<WorkspaceActions>::get();
    SHELL::CreateMainWindow();
    WORKMOD::InitializeProjectObjects();
    WORKMOD::SetupNewProject();
    WorkspaceForm* window = SHELL::WorkspaceWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(PRIMARY::GetPrimaryWindowForm(1), window);
    EXPECT_NE(Link<WorkspaceActions>::get(), before);
    EXPECT_EQ(window->caption(), "Workspace");
    // A second model keeps the one window.
    WORKMOD::SetupNewProject();
    EXPECT_EQ(SHELL::WorkspaceWindow(), window);
    SHELL::ReleaseWorkspaceWindow();
    EXPECT_EQ(SHELL::WorkspaceWindow(), nullptr);
    EXPECT_EQ(Link<WorkspaceActions>::get(), before);
    EXPECT_EQ(PRIMARY::GetPrimaryWindowForm(1), nullptr);
}

TEST_F(WorkspaceWindowOpening, WithoutAMainWindowNoWindowIsMade) {
    WORKMOD::InitializeProjectObjects();
    WORKMOD::SetupNewProject();
    EXPECT_EQ(SHELL::WorkspaceWindow(), nullptr);
}

}  // namespace
}  // namespace shell_test
