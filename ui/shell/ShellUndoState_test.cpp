// The Model Data window's calls reach the workspace's one undo state.
#include <gtest/gtest.h>

#include "workspace/WorkspaceEdit.h"
#include "ui/shell/ShellLinks.h"

namespace shell_undo_state_test {

TEST(ShellUndoState, TheModelDataWindowSetsTheWorkspacesUndoStateAndRedoMinusOneLeavesIt) {
    SHELL::ModelDataWindowMain main;
    WORKMOD::UndoFlag = 5;
    WORKMOD::RedoFlag = -1;
    main.SetUndoState(0, -1);
    EXPECT_EQ(WORKMOD::UndoFlag, 0);
    EXPECT_EQ(WORKMOD::RedoFlag, -1);
    main.SetUndoState(2, 0);
    EXPECT_EQ(WORKMOD::UndoFlag, 2);
    EXPECT_EQ(WORKMOD::RedoFlag, 0);
    WORKMOD::ClearUndoState();
}

}  // namespace shell_undo_state_test
