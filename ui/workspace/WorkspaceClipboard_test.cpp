/*
 * Checks the selection text and the two pastes against a small model of two tanks joined by one
 * pipe. Most cases copy the whole model to the clipboard, paste it back and compare counts,
 * numbers, positions and undo flags. Limits, view size, undo state and clipboard are shared by the
 * whole process, so the fixture sets or clears what it needs and restores it afterwards. Refused
 * and malformed texts are judged by the model's counts being unchanged.
 */
#include "files/Model.h"
#include "ui/workspace/WorkspaceAtWorkTestSupport.h"

#include "workspace/WorkspaceEdit.h"
#include "platform/system/Clipboard.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

#include <gtest/gtest.h>

namespace {

using workspaceworktest::AtWorkTest;

// Gives each test a fresh model with known positions in a view of 12000 by 9000, on which the
// centring results depend.
class Clipboard : public AtWorkTest {
protected:
    Clipboard() {
        platform::system::clipboard().Clear();
        WORKMOD::ClearUndoState();
        WORKMOD::WorkspaceState().WorkspaceView.ScaleWidth = 12000;
        WORKMOD::WorkspaceState().WorkspaceView.ScaleHeight = 9000;
        // Two tanks joined by a pipe, all three selected.
        a = icon(code(JctTypeCode::Tank), 1, 1000, 1000);
        b = icon(code(JctTypeCode::Tank), 2, 4000, 1000);
        // The pipe's ends are put at the icon centres, half a side in from the left and top
        // corners.
        const float half = side() / 2;
        p = line(1, {{1000 + half, 1000 + half}, {4000 + half, 1000 + half}});
        WORKMOD::UpdateAllPipeConnections(OpenModel());
    }
    // The limits live in global state; a test that lowers them would otherwise make later pastes
    // fail.
    ~Clipboard() override {
        WORKMOD::WorkspaceState().MaxJunctions = 9999;
        WORKMOD::WorkspaceState().MaxPipes = 9999;
        platform::system::clipboard().Clear();
        WORKMOD::ClearUndoState();
    }
    void selectAll() {
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) jct(j).Selected = true;
        for (int16_t q = 1; q <= model.PipeList().NumPipes; ++q) pipe(q).Selected = true;
        WORKMOD::BuildSelectionLists(OpenModel());
    }
    // The snapshot writes the selected objects to the clipboard. The model itself stays unchanged,
    // so a following paste meets numbers that are taken.
    std::string copied() {
        selectAll();
        WORKMOD::StoreUndoSnapshot(OpenModel());
        return platform::system::clipboard().GetText();
    }
    int16_t a = 0, b = 0, p = 0;
};

TEST_F(Clipboard, TheSelectionTextHasItsCountLinesAndRecordsInOrder) {
    const std::string text = copied();
    EXPECT_EQ(text.rfind("NumberOfJunctions= 2\r\n", 0), 0u);
    // The line break in front of each heading proves that it starts a line of its own.
    const size_t pipes = text.find("\r\nNumberOfPipes= 1\r\n");
    const size_t annotations = text.find("\r\nNumberOfAnnotations= 0\r\n");
    const size_t sets = text.find("\r\nNumberOfRawDataSets= 0\r\n");
    ASSERT_NE(pipes, std::string::npos);
    EXPECT_LT(pipes, annotations);
    EXPECT_LT(annotations, sets);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

// Numbers 1 and 2 are taken, so the copies become 3 and 4, and the pasted pipe must name those
// instead of the originals.
TEST_F(Clipboard, APasteInTheSameModelTakesNewNumbersConnectsTheCopiesAndCentresThem) {
    copied();
    work.PasteFromClipboard();
    ASSERT_EQ(model.JunctionList().NumJcts, 4);
    ASSERT_EQ(model.PipeList().NumPipes, 2);
    EXPECT_EQ(jct(3).Number(), 3);
    EXPECT_EQ(jct(4).Number(), 4);
    EXPECT_EQ(pipe(2).Number(), 2);
    EXPECT_EQ(pipe(2).UpstreamJctLabel, 3);
    EXPECT_EQ(pipe(2).DownstreamJctLabel, 4);
    EXPECT_TRUE(jct(3).Selected && jct(4).Selected && pipe(2).Selected);
    EXPECT_FALSE(jct(1).Selected || jct(2).Selected || pipe(1).Selected);
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedJcts, 2);
    // Centred in the 12000 by 9000 view; the originals stay.
    EXPECT_FLOAT_EQ((jct(3).ImageLeft() + jct(4).ImageLeft() + side()) / 2, 6000);
    EXPECT_FLOAT_EQ(jct(1).ImageLeft(), 1000);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 4);
}

// Once the originals are deleted their numbers are free again, so even the general paste keeps
// them.
TEST_F(Clipboard, APasteIntoAModelWithoutThoseNumbersKeepsThem) {
    copied();
    selectAll();
    WORKMOD::DeleteSelection(OpenModel());
    ASSERT_EQ(model.JunctionList().NumJcts, 0);
    work.PasteFromClipboard();
    ASSERT_EQ(model.JunctionList().NumJcts, 2);
    // The order of the two junctions is left open: the sum 1 + 2 = 3 holds either way.
    EXPECT_EQ(jct(1).Number() + jct(2).Number(), 3);
    EXPECT_EQ(pipe(1).Number(), 1);
}

TEST_F(Clipboard, CutThenPasteBringsTheObjectsBackWithTheirNumbersAndUndoRedoFollow) {
    selectAll();
    WORKMOD::DeleteWithUndo(OpenModel());
    ASSERT_EQ(model.JunctionList().NumJcts, 0);
    ASSERT_EQ(WORKMOD::WorkspaceState().UndoFlag, 1);
    work.CutSelection();
    ASSERT_EQ(model.JunctionList().NumJcts, 2);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 3);
    EXPECT_FLOAT_EQ(jct(1).ImageLeft() + jct(2).ImageLeft(), 5000);  // in view: not moved
    EXPECT_EQ(jct(1).Number() + jct(2).Number(), 3);
    // Undo removes the pasted objects; calling the same function again acts as redo.
    WORKMOD::UndoLastOperation(OpenModel());
    EXPECT_EQ(model.JunctionList().NumJcts, 0);
    EXPECT_EQ(model.PipeList().NumPipes, 0);
    WORKMOD::UndoLastOperation(OpenModel());  // redo
    EXPECT_EQ(model.JunctionList().NumJcts, 2);
    EXPECT_EQ(model.PipeList().NumPipes, 1);
    EXPECT_EQ(pipe(1).Number(), 1);
}

// With 2 junctions present and 2 more in the text, a limit of 3 refuses at once. With the pipe
// limit at 1 the refusal comes later, when both junctions have already been read, and so exercises
// the rollback.
TEST_F(Clipboard, ARefusedPasteAddsNothing) {
    copied();
    WORKMOD::WorkspaceState().MaxJunctions = 3;
    work.PasteFromClipboard();
    EXPECT_EQ(model.JunctionList().NumJcts, 2);
    EXPECT_NE(answers->lastMessage().find("maximum junctions on the Workspace (Max = 3)."), std::string::npos);
    WORKMOD::WorkspaceState().MaxJunctions = 9999;
    WORKMOD::WorkspaceState().MaxPipes = 1;
    work.PasteFromClipboard();
    EXPECT_EQ(model.JunctionList().NumJcts, 2);  // the junctions read before the pipe count go again
    EXPECT_EQ(model.PipeList().NumPipes, 1);
    EXPECT_NE(answers->lastMessage().find("maximum pipes on the Workspace (Max = 1)."), std::string::npos);
}

TEST_F(Clipboard, MalformedTextAddsNothing) {
    const std::string good = copied();
    // In turn: no heading at all, a record without a type code, a junction count that runs into
    // the pipe heading, and a pipe count with no records behind it.
    const std::string cases[] = {
        "Hello",
        "NumberOfJunctions= 1\r\nnot a junction record\r\n",
        "NumberOfJunctions= 3\r\n" + good.substr(good.find("\r\n") + 2),
        good.substr(0, good.find("NumberOfPipes")) + "NumberOfPipes= 5\r\n",
    };
    for (const std::string& text : cases) {
        // The method cuts what it reads from its argument, so each case works on a copy.
        std::string consumed = text;
        int16_t status = 0;
        work.AddObjectsFromText(consumed, status);
        EXPECT_EQ(model.JunctionList().NumJcts, 2) << text.substr(0, 30);
        EXPECT_EQ(model.PipeList().NumPipes, 1) << text.substr(0, 30);
    }
    std::string blankCount = good;
    blankCount.replace(blankCount.find("NumberOfPipes= 1"), 16, "NumberOfPipes=    1");
    // Starting from -1 shows that a successful read sets the status to 0 itself.
    int16_t status = -1;
    work.AddObjectsFromText(blankCount, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(model.PipeList().NumPipes, 2);
}

}  // namespace
