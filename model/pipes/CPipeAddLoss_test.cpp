// Tests of the fittings on one pipe: merging, the fittings text, special losses and the cached total.
#include "model/pipes/CPipeAddLoss.h"

#include "model/pipes/FittingsTestCatalog.h"
#include "model/pipes/Junction_correlations.h"
#include "model/pipes/PIPEMod_fittingloss.h"

#include <gtest/gtest.h>

#include <string>
#include "model/pipes/PipesState.h"

namespace {

constexpr double kNoFlow = -0.9e30;
const std::string kGate = "1,200003,1,2,Gate,None,0,0,Gate,Crane TP-410,1,0.5";
const std::string kPlainElbow = "1,100003,1,1,Elbow,None,0,0,Elbow,Crane TP-410,-3,30";
const std::string kPump = "1,600070,4,6,Pump,None,0,0,Polynomial,Test,3";

// Quantities 1 and 2 end up as 3 in one entry. The text names no category, so the 2 expected here
// comes from the parser, and the list index 1 is the gate's place in the scoped catalog.
TEST(CPipeAddLoss, TheSameCatalogIdMergesAndAddsItsQuantities) {
    ScopedFittingsCatalog scope({kGate});
    CPipeAddLoss losses;
    losses.ParseLossString("200003:1 200003:2", false);
    ASSERT_EQ(losses.NumAddLosses(), 1);
    EXPECT_EQ(losses.Quantity(1), 3);
    EXPECT_EQ(losses.LossIndex(1), 1);
    EXPECT_EQ(losses.LossCategory(1), 2);
}

TEST(CPipeAddLoss, AreaChangesNeverMerge) {
    ScopedFittingsCatalog scope;
    CPipeAddLoss losses;
    losses.ParseLossString("3:1:30:1.5 3:1:30:1.5", false);
    EXPECT_EQ(losses.NumAddLosses(), 2);
}

// The two K values are summed in the angle field, while the area ratio is overwritten by the later
// item, so -1 followed by 0 leaves 0.
TEST(CPipeAddLoss, ExtraLossEntriesAddTheirKIntoOneEntry) {
    ScopedFittingsCatalog scope;
    CPipeAddLoss losses;
    losses.ParseLossString("800:1:1.5:-1 800:1:0.5:0", false);
    ASSERT_EQ(losses.NumAddLosses(), 1);
    EXPECT_EQ(losses.Quantity(1), 1);
    EXPECT_FLOAT_EQ(losses.Angle(1), 2.0f);
    EXPECT_FLOAT_EQ(losses.AreaRatio(1), 0.0f);
    EXPECT_FLOAT_EQ(losses.CalcTotalK(0, -1, 1.0f, kNoFlow), 2.0f);
}

// The 5 in the text is replaced by 1, so the loss is 2.5 and not 12.5.
TEST(CPipeAddLoss, AnExtraLossCountsOnceWhateverItsQuantity) {
    ScopedFittingsCatalog scope;
    CPipeAddLoss losses;
    losses.ParseLossString("800:5:2.5:-1", false);
    EXPECT_EQ(losses.Quantity(1), 1);
    EXPECT_FLOAT_EQ(losses.CalcSpecialAddLoss(1), 2.5f);
}

// The category 0 entry is written with four fields and the catalog entry with two. Reading that
// text into a second object and writing it again must give the same string.
TEST(CPipeAddLoss, BuildLossStringWritesEntriesInOrder) {
    ScopedFittingsCatalog scope;
    CPipeAddLoss losses;
    losses.AddNewLoss(0, 1, 1, 180.0f, 0.25f, 0);
    losses.AddNewLoss(1, 100003, 2, 0.0f, 0.0f, 0);
    EXPECT_EQ(losses.BuildLossString(), "1:1:180:0.25 100003:2");
    CPipeAddLoss reread;
    reread.ParseLossString(losses.BuildLossString(), false);
    EXPECT_EQ(reread.BuildLossString(), "1:1:180:0.25 100003:2");
}

TEST(CPipeAddLoss, ReadingAddsToOrReplacesTheList) {
    ScopedFittingsCatalog scope;
    CPipeAddLoss losses;
    losses.ParseLossString("1:1:0:0.5", false);
    losses.ParseLossString("2:1:0:0.5", true);
    EXPECT_EQ(losses.NumAddLosses(), 2);
    losses.ParseLossString("None", false);
    EXPECT_EQ(losses.NumAddLosses(), 0);
    // The area change after the unreadable word is well formed but is dropped too, since reading
    // stops at the first item that fails.
    losses.ParseLossString("200003:2 junk 1:1:0:0.5", false);
    EXPECT_EQ(losses.BuildLossString(), "200003:2");
}

TEST(CPipeAddLoss, RemoveLossOutsideTheListChangesNothing) {
    ScopedFittingsCatalog scope;
    CPipeAddLoss losses;
    losses.ParseLossString("1:1:0:0.5 200003:1 2:1:0:0.5", false);
    losses.RemoveLoss(0);
    losses.RemoveLoss(4);
    EXPECT_EQ(losses.NumAddLosses(), 3);
    // The former third entry moves to index 2, which leaves index 3 outside the list and reading
    // as 0.
    losses.RemoveLoss(2);
    EXPECT_EQ(losses.BuildLossString(), "1:1:0:0.5 2:1:0:0.5");
    EXPECT_EQ(losses.LossID(3), 0);
    EXPECT_EQ(losses.Quantity(0), 0);
}

TEST(CPipeAddLoss, SpecialLossesReferToThePipeArea) {
    ScopedFittingsCatalog scope;
    CPipeAddLoss losses;
    losses.ParseLossString("1:2:180:0.25 4:1:0:4 3:1:0:0 2:1:30:0.5 3:1:0:2", false);
    EXPECT_NEAR(losses.CalcSpecialAddLoss(1), 2 * Junction::SuddenContractionK(0.25f), 1e-5);
    // The expected value is the K on the pipe's area divided by the square of the ratio: (1 - 4)^2
    // = 9, then 9 / 16 = 0.5625.
    EXPECT_NEAR(losses.CalcSpecialAddLoss(2), 0.5625, 1e-6);  // (1 - 1/4)^2 on the smaller pipe's area
    EXPECT_FLOAT_EQ(losses.CalcSpecialAddLoss(3), 0.0f);      // no other area
    EXPECT_NEAR(losses.CalcSpecialAddLoss(4), Junction::GradualExpansionK(2.0f, 30.0f), 1e-6);
    // For ID 3 the ratio 2 goes into the formula as its inverse, 0.5, and the result is divided by
    // 2 squared to refer it to the pipe's area.
    EXPECT_NEAR(losses.CalcSpecialAddLoss(5), Junction::SuddenContractionK(0.5f) / 4, 1e-6);
    EXPECT_FLOAT_EQ(losses.CalcSpecialAddLoss(6), 0.0f);
}

TEST(CPipeAddLoss, AnglesRoundHalfToEven) {
    ScopedFittingsCatalog scope;
    CPipeAddLoss losses;
    // 180.5 rounds to 180 (sudden), 179.5 to 180 as well; 178.5 to 178 (gradual, above 45: sudden value).
    losses.ParseLossString("1:1:180.5:0.5 1:1:179.5:0.5 1:1:44.5:0.5", false);
    EXPECT_FLOAT_EQ(losses.CalcSpecialAddLoss(1), Junction::SuddenContractionK(0.5f));
    EXPECT_FLOAT_EQ(losses.CalcSpecialAddLoss(2), Junction::SuddenContractionK(0.5f));
    // 44.5 lies midway between 44 and 45 and goes to the even 44, so the gradual formula is
    // expected at 44 degrees.
    EXPECT_FLOAT_EQ(losses.CalcSpecialAddLoss(3), Junction::GradualContractionK(0.5f, 44.0f));
}

TEST(CPipeAddLoss, FullEvaluationCachesTheStaticPart) {
    ScopedFittingsCatalog scope({kGate, kPlainElbow});
    CPipeAddLoss losses;
    EXPECT_FLOAT_EQ(losses.CalcTotalK(0, -1, 0.5f, kNoFlow), 0.0f);
    EXPECT_TRUE(losses.AllKsAreSet);
    // The earlier evaluation of the empty list left AllKsAreSet true and parsing does not reset
    // it, so the full evaluation below has to come before the call with -1. ID 999999 has no
    // catalog item: it adds nothing to the total of 1 + 0.45 + 1.5 = 2.95 but stays in the text.
    losses.ParseLossString("200003:2 100003:1 800:1:1.5:-1 999999:4", false);
    const float expected = 2 * 0.5f + 30 * 0.015f + 1.5f;
    EXPECT_NEAR(losses.CalcTotalK(0, -1, 0.5f, kNoFlow), expected, 1e-6);
    EXPECT_TRUE(losses.AllKsAreSet);
    EXPECT_NEAR(losses.StaticTotalK, expected, 1e-6);
    // The solver's call returns the cache at once, whatever the diameter.
    EXPECT_NEAR(losses.CalcTotalK(-1, -1, 3.0f, 0.0), expected, 1e-6);
    EXPECT_EQ(losses.BuildLossString(), "200003:2 100003:1 800:1:1.5:-1 999999:4");
}

TEST(CPipeAddLoss, DynamicEntriesAreEvaluatedAgainAndNegativeLossesCountAsNone) {
    ScopedFittingsCatalog scope({kGate, kPump});
    CPipeAddLoss only;
    only.ParseLossString("600070:1", false);
    EXPECT_TRUE(only.IsDynamic(1));
    EXPECT_FLOAT_EQ(only.CalcTotalK(0, -1, 0.5f, kNoFlow), 0.0f);
    EXPECT_FALSE(only.AllKsAreSet);
    EXPECT_FLOAT_EQ(only.StaticTotalK, 0.0f);
    EXPECT_FLOAT_EQ(only.CalcTotalK(-1, -1, 0.5f, 10.0), 0.0f);  // the item gives -1 with a flow

    CPipeAddLoss mixed;
    mixed.ParseLossString("200003:2 600070:1", false);
    EXPECT_FLOAT_EQ(mixed.CalcTotalK(0, -1, 0.5f, kNoFlow), 1.0f);
    EXPECT_FALSE(mixed.AllKsAreSet);
    EXPECT_FLOAT_EQ(mixed.StaticTotalK, 1.0f);
    // Only the pump is evaluated again. Its -1 is cut off at 0, and the gate's 2 * 0.5 comes from
    // the cached static part.
    EXPECT_FLOAT_EQ(mixed.CalcTotalK(-1, -1, 0.5f, 10.0), 1.0f);
}

// IDs 2 and 3 take the inverse of the ratio, so 0.4 reaches their formulas as 2.5. A ratio of 0
// has no inverse and must give 0, as must an ID outside 1 to 4.
TEST(PIPEMod, FittingLossByAngle) {
    const float r = 0.4f;
    EXPECT_FLOAT_EQ(PIPEMod::GetFittingLossByAngle(1, 180, r), PIPEMod::GetFittingLossByAngle(1, 0, r));
    EXPECT_FLOAT_EQ(PIPEMod::GetFittingLossByAngle(1, 0, r), Junction::SuddenContractionK(r));
    EXPECT_FLOAT_EQ(PIPEMod::GetFittingLossByAngle(2, 30, r), Junction::GradualExpansionK(1 / r, 30));
    EXPECT_FLOAT_EQ(PIPEMod::GetFittingLossByAngle(3, 60, r), Junction::GradualContractionK(1 / r, 60));
    EXPECT_FLOAT_EQ(PIPEMod::GetFittingLossByAngle(4, 180, r), Junction::SuddenExpansionK(r));
    EXPECT_FLOAT_EQ(PIPEMod::GetFittingLossByAngle(5, 0, r), 0.0f);
    EXPECT_FLOAT_EQ(PIPEMod::GetFittingLossByAngle(2, 0, 0.0f), 0.0f);
}

}  // namespace

#include "model/pipes/CPipe.h"
#include "model/pipes/PipeFittingsLosses.h"

namespace {

// A model's two pipes, handed to the fittings that read their pipe's diameter; the model in use has none.
class TwoPipes : public ::testing::Test {
protected:
    TwoPipes() {
        // Three elements serve two pipes because pipe i sits at position i and position 0 is only
        // a filler.
        pipes.Pipes.assign(3, CPipe());
        pipes.NumPipes = 2;
        for (int16_t i = 1; i <= 2; ++i) pipes.Pipes[static_cast<size_t>(i)].PipeIndex = i;
        pipes.Pipes[1].IDFeetSet(0.5, DiameterBasis::Own);
        pipes.Pipes[2].IDFeetSet(0.5, DiameterBasis::Own);
        // Pipe 2 now has different values for its two bases, so a test can tell which one was
        // read; pipe 1 has only its own.
        pipes.Pipes[2].IDFeetSet(1.0, DiameterBasis::Solver);
    }

    PipeListModuleState pipes;
    ScopedFittingsCatalog scope_{{kGate, kPlainElbow}};
};

// The 9 ft argument is there to be ignored: with a pipe index other than -1 the diameter comes
// from the list, and a failed lookup must not fall back on it. The last check takes the same path
// through CalcTotalK, where 2 * 30 * 0.013 = 0.78.
TEST_F(TwoPipes, ThePipeIndexTakesTheSolverDiameterOrElseTheUsersValue) {
    const CAddLoss& elbow = *PipesState().AddLossMgr->AddLossItem(2);
    EXPECT_NEAR(elbow.CalcLossForItem(1, 9.0f, kNoFlow, &pipes), 30 * 0.015, 1e-6);  // 6 in from the user's value
    EXPECT_NEAR(elbow.CalcLossForItem(2, 9.0f, kNoFlow, &pipes), 30 * 0.013, 1e-6);  // 12 in from the solver's copy
    EXPECT_FLOAT_EQ(elbow.CalcLossForItem(7, 9.0f, kNoFlow, &pipes), 30 * 0.027f);   // no such pipe: no diameter
    EXPECT_FLOAT_EQ(elbow.CalcLossForItem(2, 9.0f, kNoFlow), 30 * 0.027f);           // no list: no diameter
    CPipeAddLoss losses;
    losses.ParseLossString("100003:2", false);
    EXPECT_NEAR(losses.CalcTotalK(0, 2, 0.0f, kNoFlow, &pipes), 2 * 30 * 0.013, 1e-6);
}

// No loss method is called here: with the link in place, setting the diameter alone must refresh
// Losses. At 1 ft the total is 0.39 + 1 = 1.39, and back at 0.5 ft it is 0.45 + 1 = 1.45.
TEST_F(TwoPipes, ThePipesFittingsLossFollowsItsDiameter) {
    PipeFittingsLosses fittings;
    PipeFittingsRefreshLink::Scoped link(&fittings);
    pipes.Pipes[1].PipeLossString = "100003:1 200003:2";
    pipes.Pipes[1].IDFeetSet(1.0, DiameterBasis::Own);
    EXPECT_NEAR(pipes.Pipes[1].Losses, 30 * 0.013 + 2 * 0.5, 1e-6);
    pipes.Pipes[1].IDFeetSet(0.5, DiameterBasis::Own);
    EXPECT_NEAR(pipes.Pipes[1].Losses, 30 * 0.015 + 2 * 0.5, 1e-6);
}

}  // namespace

namespace {

TEST(CPipeAddLoss, MergedQuantitiesStopAtTheLargest16BitCount) {
    ScopedFittingsCatalog scope({kGate});
    CPipeAddLoss losses;
    losses.ParseLossString("200003:32000 200003:32000", false);
    EXPECT_EQ(losses.Quantity(1), 32767);
    // A wrapped sum would be 64000 - 65536 = -1536, whose negative K would be cut off at 0, so a
    // total above 0 also shows that the limit held.
    EXPECT_GT(losses.CalcTotalK(0, -1, 0.5f, kNoFlow), 0.0f);
}

}  // namespace

namespace {

TEST(CPipeAddLoss, WithoutACatalogTheTextIsKeptAndGivesOnlyItsOwnLosses) {
    // The catalog is global state shared with the other tests, so it is moved out here and put
    // back on the last line. The checks between are EXPECT ones, which continue after a failure
    // and so let that line run.
    std::unique_ptr<CAddLossMgr> saved = std::move(PipesState().AddLossMgr);
    CPipeAddLoss losses;
    losses.ParseLossString("200003:2 800:1:1.5:-1", false);
    EXPECT_EQ(losses.BuildLossString(), "200003:2 800:1:1.5:-1");
    EXPECT_EQ(losses.LossIndex(1), 0);
    // The gate entry has list index 0 and finds no item, so only the extra loss, whose K is in the
    // text itself, counts.
    EXPECT_FLOAT_EQ(losses.CalcTotalK(0, -1, 0.5f, kNoFlow), 1.5f);
    PipesState().AddLossMgr = std::move(saved);
}

}  // namespace
