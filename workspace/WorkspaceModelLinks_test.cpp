/*
 * Exercises WorkspaceModelLinks against real workspace state. The tests build a small model
 * through the fixture, call the links, then read the outcome back, either through the links or
 * straight from the tag registers, annotations, bookmarks, groups and pipes. The two tag registers
 * are reached through WorkspaceState, while bookmarks, groups and annotations belong to the
 * content of one model. Positions within registers, groups and vertex lists count from 1.
 */
#include <gtest/gtest.h>

#include "files/Model.h"

#include <sstream>

#include "files/CScenario.h"
#include "workspace/WorkspaceModelLinks.h"
#include "workspace/WorkspaceState.h"
#include "workspace/WorkspaceTestSupport.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"

namespace {

using workspacetest::kBase;
using workspacetest::WorkspaceTest;
using ModelLinks = WorkspaceTest;

// One call per scenario operation has to update the junction register, the pipe register and the
// annotations together; otherwise an object would stay listed under a path that no longer exists.
TEST_F(ModelLinks, ScenarioChangesReachBothRegistersAndTheAnnotations) {
    WorkspaceModelLinks links{model};
    const std::string child = kBase + "/Case A";
    WORKMOD::WorkspaceState().JctTagRegister.AddTag(1, kBase, 0);
    WORKMOD::WorkspaceState().PipeTagRegister.AddTag(2, kBase, 0);
    CAnnotation& note = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
    // The annotation must be limited to listed scenarios, so that copying, renaming and removing
    // paths shows in its own list.
    note.ShowInAllScenarios = false;
    note.AddScenario(kBase);
    links.DuplicateScenarioTags(kBase, child);
    EXPECT_EQ(WORKMOD::WorkspaceState().JctTagRegister.TagNode(1)->NumScenarios(), 2);
    // The argument of TagNode is a position, not a tag: pipe tag 2 is the register's only entry,
    // so it is node 1. Its scenario 1 is the base and scenario 2 the copy.
    EXPECT_EQ(WORKMOD::WorkspaceState().PipeTagRegister.TagNode(1)->TagScenario(2), child);
    EXPECT_EQ(note.ScenarioPathName(2), child);
    links.ChangeScenarioName(child, kBase + "/Renamed");
    EXPECT_EQ(WORKMOD::WorkspaceState().PipeTagRegister.TagNode(1)->TagScenario(2), kBase + "/Renamed");
    EXPECT_EQ(note.ScenarioPathName(2), kBase + "/Renamed");
    links.RemoveAllTagsForScenario(kBase);
    EXPECT_EQ(WORKMOD::WorkspaceState().JctTagRegister.TagNode(1)->NumScenarios(), 1);
    EXPECT_EQ(note.NumScenariosShown(), 1);
    // Losing a scenario from its list must not turn the annotation into one shown everywhere.
    EXPECT_FALSE(note.ShowInAllScenarios);
}

TEST_F(ModelLinks, ANewScenarioManagerStartsTheRegistersEmpty) {
    WorkspaceModelLinks links{model};
    // Old tag 0 stands for no previous number, so this registers 7 as a new tag.
    links.ChangeTag(0, 7, kBase, 0);
    EXPECT_FALSE(links.IsTagOKToUse(7));
    EXPECT_TRUE(links.IsTagOKToUse(8));
    // The registers live as long as the scenario manager, so replacing it must free tag 7 again.
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    EXPECT_TRUE(links.IsTagOKToUse(7));
    EXPECT_EQ(WORKMOD::WorkspaceState().PipeTagRegister.NumTagsUsed(), 0);
}

TEST_F(ModelLinks, ReadingTheScenariosRegistersTheirObjects) {
    WorkspaceModelLinks links{model};
    const int16_t child = addScenario(kBase, "Case A");
    model.Files().ScenarioManager->Scenario(1)->AddTagNameToList(2, 4, "Line", 0);
    model.Files().ScenarioManager->Scenario(child)->AddTagNameToList(2, 4, "Line", 0);
    // Junction 9 is listed in the child only, whereas pipe 4 is in both scenarios. That separates
    // what the registers hold from what the current scenario holds.
    model.Files().ScenarioManager->Scenario(child)->AddTagNameToList(1, 9, "Tank", 2);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(4, 2);
    links.ScenariosRead(model);
    EXPECT_EQ(WORKMOD::WorkspaceState().PipeTagRegister.TagNode(1)->NumScenarios(), 2);
    EXPECT_EQ(links.JctTags(), std::vector<int16_t>{9});
    EXPECT_TRUE(links.IsTagInCurrentScenario(2, 4));
    // JctTags reports 9 although the current scenario lacks it, so a tag can be in use without
    // being in the current scenario.
    EXPECT_FALSE(links.IsTagInCurrentScenario(1, 9));
    // A new model read: nothing is left of the previous one.
    links.ClearWorkspaceSections(model);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.NumBookmarks(), 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().PipeTagRegister.NumTagsUsed(), 0);
}

TEST_F(ModelLinks, RenumberingTellsBookmarksGroupsAndTheWorkingModel) {
    WorkspaceModelLinks links{model};
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(3, 1);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("G");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddJct(3);
    links.ChangeBookmarkTag(3, 30, ModelObjectType::Junction);
    links.ChangeObjTag(ModelObjectType::Junction, 3, 30);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.BookmarkTag(1), 30);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->JctTag(1), 30);
    // Spaces around the group name do not prevent the match.
    EXPECT_EQ(links.GetGroupNameIndex(" G "), 1);
    EXPECT_EQ(links.GetObjIndexInGroup(1, 30, false), 1);
    const int16_t p = addPipe(5, {{0, 0}, {10, 0}});
    pipe(p).ScenarioName = kBase;
    links.RenameScenarioInWorkingModel(kBase, "Renamed");
    EXPECT_EQ(pipe(p).ScenarioName, "Renamed");
    EXPECT_EQ(links.PipeNumVerticies(p), 2);
    EXPECT_FLOAT_EQ(links.PipeXwksp(p, 2), 10);
    // The pipe has two vertices; asking for a third yields 0 instead of reading past the end.
    EXPECT_FLOAT_EQ(links.PipeXwksp(p, 3), 0);
    EXPECT_EQ(links.GroupNumJcts(1), 1);
    EXPECT_EQ(links.GroupJctTag(1, 1), 30);
}

TEST_F(ModelLinks, SnappingAndTheSelectionThroughTheLinks) {
    WorkspaceModelLinks links{model};
    model.WorkspacePrefs().GridSize = 2;
    model.WorkspacePrefs().GridOn = true;
    // The spacing here is 480: 700 / 480 is about 1.46, which rounds to 1 and gives 480. Likewise
    // 1300 becomes 3 x 480 = 1440 below.
    EXPECT_FLOAT_EQ(links.SnapToGridX(700), 480);
    const int16_t p = addPipe(5, {{700, 100}, {1300, 900}});
    links.SnapPipeVerticesToGrid(p);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(2), 1440);
    EXPECT_FLOAT_EQ(pipe(p).Ywksp(1), 240);  // at the origin edge: half a spacing
    EXPECT_FLOAT_EQ(links.DefaultJctIconSize(), 480);
    const int16_t q = addPipe(6, {{0, 0}, {10, 0}});
    // Passed in reverse on purpose, since p was added before q and has the lower index.
    links.SelectOnlyPipes({q, p});
    EXPECT_EQ(links.SelectedPipeIndexes(), (std::vector<int16_t>{p, q}));  // rebuilt in index order
    EXPECT_EQ(links.SelectedIndexes(2), (std::vector<int16_t>{p, q}));
    EXPECT_TRUE(links.SelectedIndexes(1).empty());
}

TEST_F(ModelLinks, LinksMadeForAModelBesideTheOpenOneReadAndChangeThatModel) {
    workspacetest::SecondModel second;
    const int16_t p = workspacetest::appendPipe(second.pipes, 7, {{0, 0}, {40, 0}});
    second.pipes.Pipes[static_cast<size_t>(p)].ScenarioName = kBase;
    // Both models hold a pipe numbered 7 in the same scenario, so only the vertex count (2 against
    // 3) and the later rename show which model answered.
    const int16_t open = addPipe(7, {{0, 0}, {10, 0}, {20, 0}});
    pipe(open).ScenarioName = kBase;
    WorkspaceModelLinks links{second.held};
    EXPECT_EQ(links.GetPipeIndexByNumber(7), p);
    EXPECT_EQ(links.PipeNumVerticies(p), 2);
    EXPECT_FLOAT_EQ(links.PipeXwksp(p, 2), 40);
    links.RenameScenarioInWorkingModel(kBase, "Renamed");
    EXPECT_EQ(second.pipes.Pipes[static_cast<size_t>(p)].ScenarioName, "Renamed");
    // The rename stays within the model the links were made for, even though the open model's pipe
    // has the same path.
    EXPECT_EQ(pipe(open).ScenarioName, kBase);
    EXPECT_EQ(WorkspaceModelLinks{model}.PipeNumVerticies(open), 3);
}

}  // namespace
