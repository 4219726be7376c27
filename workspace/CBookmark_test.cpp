/*
 * Checks bookmarks and flow paths against small models built inside each test. Most bookmark tests
 * work on the list kept in the open model's workspace content, cycling or listing it against a
 * model and then looking at the position, the selection or the entries. The file format is checked
 * by writing the section to a string, loading that text into READMOD and reading it into a
 * separate list. A second fixture hands over a model other than the open one, to show that
 * look-ups use the model passed in.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/SectionReader.h"
#include "workspace/WorkspaceState.h"
#include "workspace/WorkspaceTestSupport.h"

namespace {

using workspacetest::kBase;
using workspacetest::WorkspaceTest;
using BookmarksAndPaths = WorkspaceTest;

// ReadAllBookmarks takes no stream but asks READMOD for keys, so the text has to be loaded there
// first.
void loadBookmarkSection(const std::string& text) {
    std::istringstream file(text);
    int32_t count = 0;
    READMOD::LoadFileSection(file, "[BOOKMARKS]", count);
}

// Number 4 is added twice as a junction and once as a pipe, which must leave two bookmarks: the
// pair counts, not the number alone.
TEST_F(BookmarksAndPaths, ABookmarkIsKeptOncePerNumberAndKind) {
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(4, 1);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(4, 1);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(4, 2);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.NumBookmarks(), 2);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.GetBookmarkIndex(4, 2), 2);
    // Changing pipe 4 to 40 must leave junction 4 at position 1 alone, although both had the same
    // number.
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.ChangeBookmarkTag(4, 40, 2);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.BookmarkTag(2), 40);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.BookmarkTag(1), 4);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.RemoveBookmark(1, 0);  // by position
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.NumBookmarks(), 1);
    // The pipe has moved up from position 2 to position 1.
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.BookmarkObjType(1), 2);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.RemoveBookmark(40, 2);
    // The list is already empty here, so position 5 is out of range and the call must do nothing.
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.RemoveBookmark(5, 0);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.NumBookmarks(), 0);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.BookmarkTag(1), 0);
}

// Position 1 refers to a missing junction, position 2 to junction 1 and position 3 to pipe 2. The
// first step therefore passes over 1 and stops at 2.
TEST_F(BookmarksAndPaths, CyclingSkipsObjectsNotInTheModelAndSelectsTheNextOne) {
    addJct(1, 0, 0);
    const int16_t p = addPipe(2, {{0, 0}, {100, 0}});
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(9, 1);  // no such junction in this scenario
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(1, 1);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(2, 2);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.CycleBookmark(model, 1);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.CurrentBookmark, 2);
    EXPECT_TRUE(jct(1).Selected);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.CycleBookmark(model, 1);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.CurrentBookmark, 3);
    EXPECT_TRUE(pipe(p).Selected);
    // Going on to the pipe must also drop the previous selection.
    EXPECT_FALSE(jct(1).Selected);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.CycleBookmark(model, 1);  // past the missing one, round to the first
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.CurrentBookmark, 2);
    // Backwards from 2 comes the missing junction at 1, then the wrap to the last position, 3.
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.CycleBookmark(model, -1);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.CurrentBookmark, 3);
}

// With both objects absent, the search visits positions 1 and 2 and must end when it comes back to
// 1, rather than loop for ever.
TEST_F(BookmarksAndPaths, CyclingOverAbsentObjectsOnlyDoesNothing) {
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(9, 1);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(8, 2);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.CycleBookmark(model, 1);
    EXPECT_EQ(WORKMOD::GetNumSelectedObjects(), 0);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.ClearAllBookmarks();
    // Cycling the empty list is what sets the position back to 0; clearing alone does not. The
    // step after the two additions below can then land on 1.
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.CycleBookmark(model, 1);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.CurrentBookmark, 0);
    // After clearing and adding two, the next command goes to the first.
    addJct(1, 0, 0);
    addJct(2, 0, 0);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(1, 1);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(2, 1);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.CycleBookmark(model, 1);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.CurrentBookmark, 1);
}

TEST_F(BookmarksAndPaths, TheListShowsBookmarksOfTheCurrentScenario) {
    const int16_t j = addJct(3, 0, 0);
    jct(j).SetLoadFlagForObj(true);
    jct(j).Name("Feed tank");
    WORKMOD::WorkspaceState().JctTagRegister.AddTag(3, kBase, 0);
    // Number 3 is registered as a pipe under a different scenario, so the pipe bookmark must be
    // left out although a junction with that number is listed.
    WORKMOD::WorkspaceState().PipeTagRegister.AddTag(3, kBase + "/Other", 0);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(3, 2);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(3, 1);
    const auto list = WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.FillBookmarkList(model);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].first, "J3\tFeed tank");
    // The junction was added second, and it keeps position 2 even as the sole entry, so a caller
    // can use the value directly as a bookmark position.
    EXPECT_EQ(list[0].second, 2);
}

TEST_F(BookmarksAndPaths, TheSectionIsWrittenOnlyWithBookmarksAndReadBack) {
    std::ostringstream none;
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.SaveAllBookmarks(none);
    EXPECT_EQ(none.str(), "");
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(12, 2);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(5, 1);
    std::ostringstream file;
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.SaveAllBookmarks(file);
    // The exact text matters: a line with one blank comes before the header, lines end in carriage
    // return and line feed, and records hold the number before the kind.
    EXPECT_EQ(file.str(), " \r\n[BOOKMARKS]\r\nNumberOfBookmarks =2\r\nBookmark 1 =12,2\r\nBookmark 2 =5,1\r\n");
    // Another header follows, as in a file where more sections come after the bookmarks.
    loadBookmarkSection(file.str() + "[NEXT]\r\n");
    // A separate object shows that the values come from the text and not from the list that was
    // saved.
    CBookmark read;
    std::string error;
    read.ReadAllBookmarks(error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(read.NumBookmarks(), 2);
    EXPECT_EQ(read.BookmarkTag(1), 12);
    EXPECT_EQ(read.BookmarkObjType(2), 1);
    // A missing key is skipped and named; a short record reads what it has.
    loadBookmarkSection("[BOOKMARKS]\r\nNumberOfBookmarks =3\r\nBookmark 1 =7\r\nBookmark 3 =8,1,junk\r\n[NEXT]\r\n");
    // The same object is read a second time, so this also shows that the earlier bookmarks are
    // dropped and do not add up to four.
    read.ReadAllBookmarks(error);
    EXPECT_NE(error.find("Bookmark 2"), std::string::npos);
    ASSERT_EQ(read.NumBookmarks(), 2);
    EXPECT_EQ(read.BookmarkTag(2), 8);
}

TEST_F(BookmarksAndPaths, APathReversedTwiceIsUnchangedWithItsLength) {
    for (int16_t n = 1; n <= 3; ++n) {
        const int16_t p = addPipe(n, {{0, 0}, {100, 0}});
        // Existing segments are cleared so that the length comes from the segment added below: 10,
        // 20 and 30 feet for the three pipes.
        pipe(p).ClearAllLengthSegments();
        pipe(p).LengthUnits("feet");
        pipe(p).AddLengthSegment(10.0f * n, 0.0f);
    }
    // Junction numbers 11 to 14 differ from their indexes 1 to 4, so a mix-up of number and index
    // would show.
    for (int16_t n = 1; n <= 4; ++n) addJct(static_cast<int16_t>(10 + n), 0, 0);
    cFlowPath path;
    for (int16_t n = 1; n <= 3; ++n) path.AddPipe(model, n);
    for (int16_t n = 11; n <= 14; ++n) path.AddJct(model, n);
    const float length = path.PathLengthFeet();
    EXPECT_GT(length, 0.0f);
    path.ReverseObjects(model);
    EXPECT_EQ(path.PipeTagFirst(), 3);
    EXPECT_EQ(path.JctTag(1), 14);
    // Number 14 is now first and must bring its index 4 with it.
    EXPECT_EQ(path.JctIndex(1), 4);
    path.ReverseObjects(model);
    for (int16_t i = 1; i <= 3; ++i) EXPECT_EQ(path.PipeTag(i), i);
    EXPECT_EQ(path.JctTag(4), 14);
    // Three pipes allow four junctions, so position 5 gives 0.
    EXPECT_EQ(path.JctTag(5), 0);
    EXPECT_FLOAT_EQ(path.PathLengthFeet(), length);
    path.PipeTagCommon(model, 2);
    EXPECT_EQ(path.PipeIndexCommon(), 2);
    path.Clear();
    EXPECT_EQ(path.NumPipes(), 0);
    // With no pipes the last position is 0, which is out of range and gives 0.
    EXPECT_EQ(path.PipeTagLast(), 0);
    EXPECT_FLOAT_EQ(path.PathLengthFeet(), 0);
}

// Bookmarks and flow paths handed a model other than the one in use find their objects, names and lengths in it.
class BookmarksOfASecondModel : public WorkspaceTest, protected workspacetest::SecondModel {};

// A look-up in the open model would find no pipe 2 and the unnamed junction 3, so a result taken
// from the wrong model fails the checks below.
TEST_F(BookmarksOfASecondModel, CyclingListingAndPathsFindTheObjectsOfTheModelHanded) {
    // Junction 3 in both models, named only in the second; pipe 2 only in the second model, at its second position.
    addJct(3, 0, 0);
    workspacetest::appendJct(junctions, 3, 0, 0);
    junctions.Junctions[1]->SetLoadFlagForObj(true);
    junctions.Junctions[1]->Name("Held tank");
    workspacetest::appendPipe(pipes, 8, {{0, 0}, {100, 0}});
    const int16_t p = workspacetest::appendPipe(pipes, 2, {{0, 0}, {100, 0}});
    pipes.Pipes[static_cast<size_t>(p)].ClearAllLengthSegments();
    pipes.Pipes[static_cast<size_t>(p)].LengthUnits("feet");
    pipes.Pipes[static_cast<size_t>(p)].AddLengthSegment(25.0f, 0.0f);
    WORKMOD::WorkspaceState().JctTagRegister.AddTag(3, kBase, 0);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(2, 2);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(3, 1);

    // The bookmark list belongs to the open model's workspace content, while the objects are
    // looked up in the model passed in.
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.CycleBookmark(held, 1);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.CurrentBookmark, 1);
    EXPECT_TRUE(pipes.Pipes[static_cast<size_t>(p)].Selected);
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.CycleBookmark(held, 1);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.CurrentBookmark, 2);
    EXPECT_TRUE(junctions.Junctions[1]->Selected);
    EXPECT_FALSE(pipes.Pipes[static_cast<size_t>(p)].Selected);
    // Junction 3 of the open model has the same number and must stay unselected.
    EXPECT_FALSE(jct(1).Selected);

    const auto list = WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.FillBookmarkList(held);
    // Pipe 2 was never entered in the pipe register, so the junction alone is listed.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].first, "J3\tHeld tank");

    cFlowPath path;
    path.AddPipe(held, 2);
    path.AddJct(held, 3);
    EXPECT_EQ(path.PipeIndex(1), p);
    EXPECT_EQ(path.JctIndex(1), 1);
    // The sum must come from the 25 feet given to the second model's pipe.
    EXPECT_FLOAT_EQ(path.PathLengthFeet(), 25.0f);
}

}  // namespace
