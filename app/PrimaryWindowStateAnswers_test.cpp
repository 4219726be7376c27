#include "app/PrimaryWindowStateAnswers.h"

#include "app/Startup.h"
#include "model/workspace/CAnnotateMgr.h"
#include "model/workspace/CBookmark.h"
#include "model/workspace/CGroup.h"
#include "model/workspace/WorkspaceModule.h"
#include "ui/graphs/GraphForm.h"
#include "ui/shell/PRIMARY.h"

#include <gtest/gtest.h>

namespace {

class WindowStateAnswers : public ::testing::Test {
protected:
    void TearDown() override {
        WORKMOD::NumSelectedPipes = 0;
        WORKMOD::NumSelectedJcts = 0;
        WORKMOD::NumSelectedAnnotations = 0;
        AnnotateMgr.ClearAllAnnotations();
        GroupManager.ClearAllGroups();
        Bookmarks.ClearAllBookmarks();
        PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::Graph)] = savedGraph_;
    }

    Link<SHELL::PrimaryWindowStates>::Scoped savedStates_{Link<SHELL::PrimaryWindowStates>::get()};
    platform::ui::Form* savedGraph_ = PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::Graph)];
};

// The shell reads the installed answers: the selection and the counts the workspace model keeps, so that tools
// such as Align and Go to Bookmark follow the model even before the workspace window exists.
TEST_F(WindowStateAnswers, TheShellReadsTheWorkspaceModelsSelectionAndCounts) {
    StartUp::ConnectPrimaryWindowStates();
    ASSERT_NE(dynamic_cast<StartUp::PrimaryWindowStateAnswers*>(Link<SHELL::PrimaryWindowStates>::get()), nullptr);
    const SHELL::PrimaryWindowStates& states = SHELL::WindowStates();
    EXPECT_EQ(states.SelectedPipes() + states.SelectedJunctions() + states.SelectedAnnotations(), 0);

    WORKMOD::NumSelectedPipes = 2;
    WORKMOD::NumSelectedJcts = 1;
    WORKMOD::NumSelectedAnnotations = 3;
    const SHELL::WorkspaceSelectionCounts selected = SHELL::SelectedObjectCounts();
    EXPECT_EQ(selected.Pipes, 2);
    EXPECT_EQ(selected.Junctions, 1);
    EXPECT_EQ(selected.Annotations, 3);

    AnnotateMgr.CreateNew();
    AnnotateMgr.CreateNew();
    ASSERT_TRUE(GroupManager.AddGroup("Suction side"));
    Bookmarks.AddBookmark(4, 1);
    EXPECT_EQ(states.Annotations(), 2);
    EXPECT_EQ(states.Groups(), 1);
    EXPECT_EQ(states.Bookmarks(), 1);
}

// A graph counts as drawn from its first drawing until it is cleared; without a Graph Results window there is none.
TEST_F(WindowStateAnswers, TheGraphIsDrawnUntilItIsCleared) {
    const StartUp::PrimaryWindowStateAnswers states;
    PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::Graph)] = nullptr;
    EXPECT_FALSE(states.GraphDrawn());

    GraphForm graphWindow;
    PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::Graph)] = &graphWindow;
    EXPECT_FALSE(states.GraphDrawn()) << "never drawn";
    graphWindow.GRA_Data.DrawMode(platform::graph::kDrawDraw);
    EXPECT_TRUE(states.GraphDrawn());
    graphWindow.GRA_Data.DrawMode(platform::graph::kDrawClear);
    EXPECT_FALSE(states.GraphDrawn());
}

}  // namespace
