// The Model Data window's calls reach the workspace's one undo state.
#include <gtest/gtest.h>

#include "workspace/WorkspaceEdit.h"
#include "ui/shell/ShellLinks.h"
#include "workspace/WorkspaceState.h"

namespace shell_undo_state_test {

TEST(ShellUndoState, TheModelDataWindowSetsTheWorkspacesUndoStateAndRedoMinusOneLeavesIt) {
    SHELL::ModelDataWindowMain main;
    // Starts at 5, a value neither call passes, so the 0 and the 2 read below must come from the
    // calls.
    WORKMOD::WorkspaceState().UndoFlag = 5;
    WORKMOD::WorkspaceState().RedoFlag = -1;
    main.SetUndoState(0, -1);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, -1);
    main.SetUndoState(2, 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 2);
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, 0);
    // The undo state belongs to the whole process; without this, the 2 set above would reach later
    // tests.
    WORKMOD::ClearUndoState();
}

}  // namespace shell_undo_state_test
