/*
 * Checks how a junction keeps its list of connected pipes through adding, removing, renumbering,
 * reversing and reordering, and through a rebuild from the drawing or after a paste. The list
 * holds signed pipe numbers: positive for a pipe that ends at the junction, negative for one that
 * starts there. Values held per position in the junction's type object, such as KIn, have to
 * follow their pipe whenever positions change, so many tests compare both lists. Junctions come
 * from the shared fixture and look pipes up in its fake pipe model, which also records the calls
 * made to pipes.
 */
#include "model/junctions/CJctCommon.h"

#include <gtest/gtest.h>

#include "model/junctions/JctTestSupport.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

// GoogleTest builds a new fixture for each test, so a pipe closed, moved or renumbered in one test
// is back to its initial state in the next.
class JctConnectionsTest : public JunctionTest {
protected:
    JctConnectionsTest() {
        // Keep the low numbers first and without gaps: several tests pass 1 to 4 straight to
        // place() or pipes.at(), which take an index, and count on number and index being equal
        // there.
        for (int16_t number : {1, 2, 3, 4, 5, 6, 7, 9, 12, 15}) pipes.add(number);
    }
    // Per-pipe loss factor at each position 1..n.
    static std::vector<float> kIn(const CJctCommon& jct) {
        std::vector<float> values;
        // Positions count from 1, so the loop includes NumberOfPipes() itself.
        for (int16_t i = 1; i <= jct.NumberOfPipes(); ++i) values.push_back(jct.SpecificJunctionType()->K_In(i));
        return values;
    }
    // Gives each connected pipe the loss factor of its own number, so that a value moved apart from its pipe shows.
    static void tagValues(CJctCommon& jct) {
        // Needs a list without gaps. A tee holding {1, 0, 3} counts two pipes, so the loop would
        // stop before position 3.
        for (int16_t i = 1; i <= jct.NumberOfPipes(); ++i)
            typeOf(jct).KIn[static_cast<size_t>(i)] = static_cast<float>(std::abs(jct.PipeNumber(i)));
    }
    // Takes a pipe index, not a pipe number. The first point is the pipe's start and the second
    // its end, which decides the sign of its tag when a junction reads the drawing.
    void place(int16_t index, float x1, float y1, float x2, float y2) {
        FakePipes::Pipe& pipe = pipes.at(index);
        pipe.x1 = x1;
        pipe.y1 = y1;
        pipe.x2 = x2;
        pipe.y2 = y2;
    }
    static std::vector<float> magnitudes(const CJctCommon& jct) {
        std::vector<float> values;
        for (int16_t i = 1; i <= jct.NumberOfPipes(); ++i) values.push_back(static_cast<float>(std::abs(jct.PipeNumber(i))));
        return values;
    }
};

// Each value is written right after its pipe is added, at the position where the pipe landed, so
// the next add has to shift it. Pipe 7 starts at position 1, -3 pushes it to 2, and 5 then lands
// between them and pushes it to 3. Sorting goes by magnitude, so -3 counts as 3.
TEST_F(JctConnectionsTest, BranchKeepsAscendingOrderWithValues) {
    auto branch = junction(1);
    EXPECT_EQ(branch->AddPipe(7, false, false), 0);
    typeOf(*branch).KIn[1] = 7;
    EXPECT_EQ(branch->AddPipe(-3, false, false), 0);
    typeOf(*branch).KIn[1] = 3;
    EXPECT_EQ(branch->AddPipe(5, false, false), 0);
    typeOf(*branch).KIn[2] = 5;
    EXPECT_EQ(tags(*branch), (std::vector<int16_t>{-3, 5, 7}));
    EXPECT_EQ(kIn(*branch), (std::vector<float>{3, 5, 7}));
    EXPECT_EQ(branch->PipeIndex(2), pipes.GetPipeIndexByNumber(5));
    EXPECT_EQ(branch->PipeIndexSigned(1), -pipes.GetPipeIndexByNumber(3));
    // The search ignores the sign: -7 finds the stored 7 at position 3.
    EXPECT_EQ(branch->PipeConnectedAt(-7), 3);
    // A position past the end reads as 0, which stands for no pipe.
    EXPECT_EQ(branch->PipeNumber(4), 0);
    EXPECT_EQ(typeOf(*branch).NumJctTypePipes, 3);
    EXPECT_EQ(branch->GetUpstreamPipeIndex(), 0);
}

// The answers tell the cases apart: 0 means added, 1 means the pipe is already listed or the
// junction is full, and 2 means a second leaving pipe was refused. After 1 or 2 the list stays as
// it was.
TEST_F(JctConnectionsTest, TwoPipeJunctionKeepsUpstreamFirst) {
    struct Case {
        std::vector<int16_t> added;
        std::vector<int16_t> results;
        std::vector<int16_t> order;
    };
    const Case cases[] = {
        {{-9, 4}, {0, 0}, {4, -9}},
        {{-9, -6}, {0, 2}, {-9}},
        {{4, -9, 5}, {0, 0, 1}, {4, -9}},
        {{4, 4}, {0, 1}, {4}},
    };
    for (const Case& c : cases) {
        auto valve = junction(8);
        std::vector<int16_t> results;
        for (int16_t tag : c.added) results.push_back(valve->AddPipe(tag, false, false));
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(tags(*valve), c.order);
    }
}

TEST_F(JctConnectionsTest, TwoPipeSwapOnAddMovesTheValuesToo) {
    // A two-pipe junction whose type keeps per-pipe values.
    auto jct = junction(4);
    typeOf(*jct).MaxPipesWanted = 2;
    ASSERT_TRUE(jct->SetInteralToJctType(4, true));
    ASSERT_EQ(jct->MaxNumPipes(), 2);
    jct->AddPipe(-4, false, false);
    typeOf(*jct).KIn[1] = 4;
    // Ascending order puts 9 second; the entering pipe then swaps to the front and pipe 4's value follows it.
    jct->AddPipe(9, false, false);
    EXPECT_EQ(tags(*jct), (std::vector<int16_t>{9, -4}));
    // Pipe 9 was never given a value, so its position must read 0 and not the 4 that stood there
    // before the swap.
    EXPECT_EQ(kIn(*jct), (std::vector<float>{0, 4}));
}

// With the second argument true, AddPipe also updates the pipe and hands back the pipe's own
// answer. Pipe 5 is marked closed and answers -1, yet it is still added: the following call
// without an update gets 1 for a duplicate. On the third call the pipe's -1 takes precedence over
// that 1.
TEST_F(JctConnectionsTest, AddPipeWithUpdateAnswersThePipesResult) {
    auto branch = junction(1, 20, 6);
    pipes.at(pipes.GetPipeIndexByNumber(5)).closedBy = "Valve J3";
    EXPECT_EQ(branch->AddPipe(-4, true, false), 0);
    // The tag is negative, so the junction is the pipe's upstream end, and its number 20 and index
    // 6 are stored on that side.
    EXPECT_EQ(pipes.at(pipes.GetPipeIndexByNumber(4)).upLabel, 20);
    EXPECT_EQ(pipes.at(pipes.GetPipeIndexByNumber(4)).upIndex, 6);
    EXPECT_EQ(branch->AddPipe(5, true, false), -1);
    EXPECT_EQ(branch->AddPipe(5, false, false), 1);
    EXPECT_EQ(branch->AddPipe(5, true, false), -1);
    EXPECT_EQ(branch->AddPipe(99, true, false), 0);  // no such pipe: added, no pipe to tell
    EXPECT_EQ(tags(*branch), (std::vector<int16_t>{-4, 5, 99}));
}

TEST_F(JctConnectionsTest, FullJunctionAnswersOne) {
    auto deadEnd = junction(11);
    EXPECT_EQ(deadEnd->AddPipe(3, false, false), 0);
    EXPECT_EQ(deadEnd->AddPipe(4, false, false), 1);
}

// Positions on a tee have meaning, so removing -2 leaves a 0 at position 2 instead of moving pipe
// 3 down. NumberOfPipes() then counts only the filled positions, which is why tags() is given the
// length 3. The next pipe added takes the gap.
TEST_F(JctConnectionsTest, TeeKeepsFixedPositions) {
    auto tee = junction(7);
    tee->AddPipe(1, false, false);
    tee->AddPipe(-2, false, false);
    tee->AddPipe(3, false, false);
    EXPECT_TRUE(tee->RemovePipe(-2) == false);
    EXPECT_EQ(tags(*tee, 3), (std::vector<int16_t>{1, 0, 3}));
    EXPECT_EQ(tee->PipeIndex(2), 0);
    EXPECT_EQ(tee->NumberOfPipes(), 2);
    EXPECT_EQ(tee->PipeConnectedAt(3), 3);
    tee->AddPipe(-5, false, false);
    EXPECT_EQ(tags(*tee, 3), (std::vector<int16_t>{1, -5, 3}));
}

TEST_F(JctConnectionsTest, RemovePipeMovesLaterPipesAndValues) {
    auto branch = junction(1, 8, 2);
    for (int16_t tag : {3, -5, 7}) branch->AddPipe(tag, true, false);
    tagValues(*branch);
    // Drops the calls made while adding, so that the comparison below sees only what RemovePipe
    // does.
    pipes.calls.clear();
    // The pipe is stored as -5 but found by its plain number. Pipe 7 then moves from position 3 to
    // 2 with its value, and the freed position 3 is reset to 0.
    EXPECT_FALSE(branch->RemovePipe(5));
    EXPECT_EQ(tags(*branch), (std::vector<int16_t>{3, 7}));
    EXPECT_EQ(kIn(*branch), (std::vector<float>{3, 7}));
    EXPECT_EQ(typeOf(*branch).KIn[3], 0.0f);
    // One call only: pipe 7 changes position in the list, but its own link to the junction stays
    // valid, so it is not told.
    EXPECT_EQ(pipes.calls, std::vector<std::string>{"UpdateJctTag 5 -1 0 0"});
    // Pipe 12 exists in the model but is not connected here, so the list stays unchanged.
    EXPECT_FALSE(branch->RemovePipe(12));
    EXPECT_EQ(branch->NumberOfPipes(), 2);
}

// The result of RemovePipe tells whether a closure is involved, not whether a pipe was removed. It
// is true when a remaining pipe is closed or when the junction itself is marked closed.
TEST_F(JctConnectionsTest, RemovingFromABranchWithAClosedPipeReportsTheClosure) {
    auto branch = junction(1);
    for (int16_t tag : {1, 2, 3}) branch->AddPipe(tag, false, false);
    pipes.at(pipes.GetPipeIndexByNumber(3)).closedBy = "user";
    EXPECT_TRUE(branch->RemovePipe(1));
    auto open = junction(1, 2);
    // Uses pipe 4 in place of 3, because pipe 3 is still closed in the shared pipe model.
    for (int16_t tag : {1, 2, 4}) open->AddPipe(tag, false, false);
    EXPECT_FALSE(open->RemovePipe(1));
    open->JctClosedBy = "Valve";
    EXPECT_TRUE(open->RemovePipe(2));
}

// A forced add skips the sorting, the two-pipe limit and the refusal of a second leaving pipe. A
// normal add on this junction type would answer 2 for -6 after -9. A forced 0 is not a pipe but an
// order to empty the list.
TEST_F(JctConnectionsTest, ForcedAddKeepsTheListAsReadAndZeroEmptiesIt) {
    auto temp = junction(8);
    temp->ThisIsATempObj = true;
    for (int16_t tag : {-9, -6, 4}) EXPECT_EQ(temp->AddPipe(tag, false, true), 0);
    EXPECT_EQ(tags(*temp), (std::vector<int16_t>{-9, -6, 4}));
    EXPECT_EQ(temp->PipeIndex(3), pipes.GetPipeIndexByNumber(4));
    EXPECT_EQ(temp->AddPipe(0, false, true), 0);
    EXPECT_EQ(temp->NumberOfPipes(), 0);
    EXPECT_EQ(temp->PipeNumber(1), 0);
}

TEST_F(JctConnectionsTest, ChangePipeTagResortsWithValues) {
    auto branch = junction(1);
    pipes.at(pipes.GetPipeIndexByNumber(7)).number = 15;  // the pipe was renumbered
    for (int16_t tag : {3, -7, 12}) branch->AddPipe(tag, false, false);
    tagValues(*branch);
    // The sign of the old tag is kept, so -7 becomes -15. It then sorts behind 12, and the value 7
    // goes with it from position 2 to 3.
    EXPECT_TRUE(branch->ChangePipeTag(7, 15));
    EXPECT_EQ(tags(*branch), (std::vector<int16_t>{3, 12, -15}));
    EXPECT_EQ(kIn(*branch), (std::vector<float>{3, 12, 7}));
    EXPECT_TRUE(branch->ChangePipeTag(15, 1));
    EXPECT_EQ(tags(*branch), (std::vector<int16_t>{-1, 3, 12}));
    EXPECT_EQ(kIn(*branch), (std::vector<float>{7, 3, 12}));
    // Pipe 5 is not listed, but the new number 3 already is, which counts as success. In the next
    // call neither number is listed, so the answer is false.
    EXPECT_TRUE(branch->ChangePipeTag(5, 3));
    EXPECT_FALSE(branch->ChangePipeTag(5, 9));
    EXPECT_EQ(tags(*branch), (std::vector<int16_t>{-1, 3, 12}));
}

TEST_F(JctConnectionsTest, ReversePipeTagOfATwoPipeValve) {
    auto valve = junction(8);
    valve->AddPipe(4, false, false);
    valve->AddPipe(-6, false, false);
    // Both pipes leave for the moment, a state AddPipe would refuse but a reversal has to allow.
    // Reversing 6 as well makes it the entering pipe, so it moves to the front.
    EXPECT_TRUE(valve->ReversePipeTag(4));
    EXPECT_EQ(tags(*valve), (std::vector<int16_t>{-4, -6}));
    EXPECT_TRUE(valve->ReversePipeTag(6));
    EXPECT_EQ(tags(*valve), (std::vector<int16_t>{6, -4}));
    EXPECT_EQ(valve->PipeIndex(1), pipes.GetPipeIndexByNumber(6));
    EXPECT_FALSE(valve->ReversePipeTag(9));
}

TEST_F(JctConnectionsTest, ReversalSwapMovesTheValues) {
    auto jct = junction(4);
    jct->AddPipe(4, false, false);
    jct->AddPipe(6, false, false);
    tagValues(*jct);
    // Two pipes, negative then positive after the reversal: the swap carries the values.
    EXPECT_TRUE(jct->ReversePipeTag(4));
    EXPECT_EQ(tags(*jct), (std::vector<int16_t>{6, -4}));
    EXPECT_EQ(kIn(*jct), (std::vector<float>{6, 4}));
}

// The requested order is a list whose entry 0 is unused, so that entries line up with positions.
// It must name exactly the connected pipes: an unknown pipe 9 or a count of 2 instead of 3 is
// refused and changes nothing. Asking for the present order succeeds without moving any value.
TEST_F(JctConnectionsTest, ReorderPipesMovesValuesWithTheirPipes) {
    auto branch = junction(1);
    for (int16_t tag : {3, -5, 7}) branch->AddPipe(tag, false, false);
    tagValues(*branch);
    const int shiftsBefore = typeOf(*branch).shifts;
    EXPECT_TRUE(branch->ReorderPipes(3, {0, 3, -5, 7}));
    EXPECT_EQ(typeOf(*branch).shifts, shiftsBefore);
    EXPECT_FALSE(branch->ReorderPipes(3, {0, 3, -5, 9}));
    EXPECT_FALSE(branch->ReorderPipes(2, {0, 3, -5}));
    EXPECT_EQ(tags(*branch), (std::vector<int16_t>{3, -5, 7}));
    EXPECT_TRUE(branch->ReorderPipes(3, {0, 7, 3, -5}));
    EXPECT_EQ(tags(*branch), (std::vector<int16_t>{7, 3, -5}));
    EXPECT_EQ(kIn(*branch), (std::vector<float>{7, 3, 5}));
    EXPECT_EQ(branch->PipeIndex(1), pipes.GetPipeIndexByNumber(7));
}

TEST_F(JctConnectionsTest, ReorderTeeWithAnEmptyPosition) {
    auto tee = junction(7);
    tee->AddPipe(1, false, false);
    tee->AddPipe(2, false, false);
    // The count covers positions, not pipes, so it is 3 although only two pipes are connected. The
    // 0 marks the empty position, which may move like a pipe.
    EXPECT_TRUE(tee->ReorderPipes(3, {0, 0, 2, 1}));
    EXPECT_EQ(tags(*tee, 3), (std::vector<int16_t>{0, 2, 1}));
    EXPECT_EQ(tee->NumberOfPipes(), 2);
}

TEST_F(JctConnectionsTest, PipeElevationFeetByType) {
    struct Case {
        int16_t jctType;
        const char* deltaUnits;
        float expected;
    };
    // The offset is 3 in each row. Type 1 adds it, 100 + 3 = 103, and in inches 100 + 3/12 =
    // 100.25. Type 2 subtracts it, giving 97. Units of "None" and type 6 leave the junction's
    // elevation as it is.
    const Case cases[] = {{1, "feet", 103}, {4, "inches", 100.25f}, {16, "None", 100}, {2, "feet", 97}, {6, "feet", 100}};
    for (const Case& c : cases) {
        auto jct = junction(c.jctType);
        jct->ElevationUnits("feet");
        jct->Elevation(100);
        jct->AddPipe(5, false, false);
        typeOf(*jct).DeltaUnits = c.deltaUnits;
        typeOf(*jct).Delta[1] = std::string(c.deltaUnits) == "inches" ? 3.0f : 3.0f;
        EXPECT_FLOAT_EQ(jct->PipeElevationFeet(5), c.expected) << c.jctType;
        // Pipe 12 is not connected, so the junction's own elevation is the answer.
        EXPECT_FLOAT_EQ(jct->PipeElevationFeet(12), 100.0f) << c.jctType;
    }
}

TEST_F(JctConnectionsTest, SetConnectedPipesFromTheDrawing) {
    auto branch = junction(1, 3, 1);
    branch->ImageLeft(1000);
    branch->ImageTop(1000);
    // Pipe 1 ends at the icon, pipe 2 starts there, pipe 3 is elsewhere, pipe 4 has both ends inside.
    place(1, 0, 0, 1100, 1100);
    place(2, 1200, 1200, 5000, 5000);
    place(3, 0, 0, 9000, 9000);
    place(4, 1010, 1010, 1020, 1020);
    // Neither end of pipe 3 is at the icon, so it must drop out: the list is rebuilt from the
    // drawing, not just extended.
    branch->AddPipe(3, false, false);
    EXPECT_FALSE(branch->SetConnectedPipes(false));
    // Pipe 4 has both ends inside the icon, yet it is listed once, as an entering pipe.
    EXPECT_EQ(tags(*branch), (std::vector<int16_t>{1, -2, 4}));
    EXPECT_EQ(pipes.at(2).upLabel, 3);
}

TEST_F(JctConnectionsTest, FastCheckKeepsAnUnchangedTwoPipeList) {
    auto valve = junction(8, 3, 1);
    valve->ImageLeft(1000);
    valve->ImageTop(1000);
    place(1, 0, 0, 1100, 1100);
    place(2, 1200, 1200, 5000, 5000);
    valve->AddPipe(1, false, false);
    valve->AddPipe(-2, false, false);
    // With the log cleared, the empty check below shows that a list already matching the drawing
    // is left alone and no pipe is updated.
    pipes.calls.clear();
    EXPECT_FALSE(valve->SetConnectedPipes(true));
    EXPECT_TRUE(pipes.calls.empty());
    EXPECT_EQ(tags(*valve), (std::vector<int16_t>{1, -2}));
}

TEST_F(JctConnectionsTest, AreaForLossAndBaseAreaRatio) {
    auto bend = junction(6);
    EXPECT_EQ(bend->BaseAreaRatio(), 1.0f);  // no pipe
    pipes.at(1).area = 2.0;
    pipes.at(1).reducedArea = 1.5;
    pipes.at(2).area = 4.0;
    bend->AddPipe(1, false, false);
    bend->AddPipe(-2, false, false);
    struct Case {
        int16_t baseAreaType;
        float ratio;
        float areaForLoss;
    };
    // Pipe 1 enters with area 2 and pipe 2 leaves with area 4. The ratio is the chosen area over
    // the entering area: code 1 gives 4 / 2 = 2, code 4 the reduced area 1.5 / 2 = 0.75, and code
    // 2 the type's own area 3 / 2 = 1.5. Code 7 also uses the area 3 but keeps the ratio at 1.
    const Case cases[] = {{0, 1.0f, 2.0f}, {1, 2.0f, 4.0f}, {4, 0.75f, 1.5f}, {2, 1.5f, 3.0f}, {7, 1.0f, 3.0f}};
    for (const Case& c : cases) {
        typeOf(*bend).BaseAreaCode = c.baseAreaType;
        typeOf(*bend).BaseArea = 3.0f;
        EXPECT_FLOAT_EQ(bend->BaseAreaRatio(), c.ratio) << c.baseAreaType;
        bend->UpdatePipeAreaForLoss(0);
        EXPECT_FLOAT_EQ(bend->PipeAreaForLossSqFt, c.areaForLoss) << c.baseAreaType;
    }
    auto branch = junction(1);
    branch->UpdatePipeAreaForLoss(0);
    // With no pipe connected, -1 marks that there is no area for the loss.
    EXPECT_EQ(branch->PipeAreaForLossSqFt, -1.0f);
    EXPECT_EQ(branch->BaseAreaRatio(), 1.0f);
}

TEST_F(JctConnectionsTest, LegsAtJunction) {
    auto jct = junction(1);
    // Leg 0 means no leg: nothing is added, and LegPositionIndex reads -1.
    jct->AddLegToJct(0, true);
    EXPECT_EQ(jct->NumOpenLegsAtJct(), 0);
    EXPECT_EQ(jct->LegPositionIndex, -1);
    jct->AddLegToJct(-4, false);
    jct->AddLegToJct(6, false);
    EXPECT_EQ(jct->LegsAtJct(1), 4);
    EXPECT_EQ(jct->LegsAtJctSigned(1), -4);
    EXPECT_EQ(jct->LegsAtJct(3), 0);
    jct->NumClosedLegsAtJct = 1;
    // Two legs less one closed leaves one open.
    EXPECT_EQ(jct->NumOpenLegsAtJct(), 1);
}

TEST_F(JctConnectionsTest, RemoveAllPipesClearsEveryEnd) {
    auto branch = junction(1, 5, 2);
    for (int16_t tag : {3, -5, 7}) branch->AddPipe(tag, true, false);
    branch->RemoveAllPipes();
    EXPECT_EQ(branch->NumberOfPipes(), 0);
    // The sign of the tag decides which end is cleared: the downstream end of 3, which enters, and
    // the upstream end of 5, which leaves.
    EXPECT_EQ(pipes.at(pipes.GetPipeIndexByNumber(3)).downLabel, 0);
    EXPECT_EQ(pipes.at(pipes.GetPipeIndexByNumber(5)).upLabel, 0);
}

TEST_F(JctConnectionsTest, PastedJunctionTakesTheValuesOfTheCopiedPipes) {
    // Pipe 3 was pasted as 25 and pipe 5 as 23, so the pasted junction lists them in the other order.
    const int16_t oldNumPipes = pipes.NumPipes();
    // These are added after oldNumPipes was read, so that count separates the original pipes from
    // the pasted ones.
    const int16_t pasted25 = pipes.add(25);
    const int16_t pasted23 = pipes.add(23);
    // Indexed by the pasted pipe's index and holding the number of the pipe it was copied from.
    // Entries for the original pipes stay 0.
    std::vector<int16_t> oldPipeNumber(static_cast<size_t>(pasted23) + 1, 0);
    oldPipeNumber[static_cast<size_t>(pasted25)] = 3;
    oldPipeNumber[static_cast<size_t>(pasted23)] = 5;
    place(pasted25, 0, 0, 1100, 1100);     // arrives, as 3 did
    place(pasted23, 1200, 1200, 3000, 0);  // leaves, as 5 did
    // The pasted model's list is handed; the model in use's stays empty.
    for (int16_t oldJctIndex : {1, 0}) {
        JunctionsModelModuleState pastedModel;
        pastedModel.Junctions.assign(3, nullptr);
        pastedModel.NumJcts = 2;
        pastedModel.Junctions[static_cast<size_t>(oldJctIndex)] = junction(1, 1, oldJctIndex);
        CJctCommon& copied = *pastedModel.Junctions[static_cast<size_t>(oldJctIndex)];
        copied.AddPipe(3, false, false);
        copied.AddPipe(-5, false, false);
        typeOf(copied).KIn[1] = 3;
        typeOf(copied).KIn[2] = 5;
        pastedModel.Junctions[2] = junction(1, 2, 2);
        CJctCommon& pastedJct = *pastedModel.Junctions[2];
        pastedJct.ImageLeft(1000);
        pastedJct.ImageTop(1000);
        // The pasted junction still lists the old pipe numbers at first, and the reset has to
        // replace them with the pasted pipes found at its icon.
        pastedJct.AddPipe(3, false, false);
        pastedJct.AddPipe(-5, false, false);
        pastedJct.ResetJctTypePipeValues(pastedModel, oldJctIndex, oldNumPipes, oldPipeNumber);
        EXPECT_EQ(tags(pastedJct), (std::vector<int16_t>{-23, 25})) << oldJctIndex;
        // Position 1 holds -23, copied from pipe 5, so it takes the value 5. Position 2 holds 25,
        // copied from pipe 3, and takes 3. Copying by position would give {3, 5}.
        EXPECT_EQ(kIn(pastedJct), (std::vector<float>{5, 3})) << oldJctIndex;
        const auto lines = pastedJct.DbgPrintPipeInfo(true);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].find("MISMATCH"), std::string::npos) << lines[0];
    }
}
