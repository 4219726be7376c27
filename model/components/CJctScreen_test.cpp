/*
 * Exercises the screen junction through its public setters and the base class's calls, with a
 * fixture that places it between two pipes or leaves it loose. A 72 inches2 opening in 1 ft2 pipes
 * is the recurring case, since its ratio is 0.5 and its K can be worked by hand. The tests go from
 * the computed loss through checks, copies and global changes to goal seek, records and display.
 * Several depend on the order of their steps, because one screen carries its state from one
 * expectation to the next.
 */
#include "model/components/CJctScreen.h"

#include <gtest/gtest.h>

#include "model/components/LossComponentTestSupport.h"

class ScreenTest : public LossComponentTest {
protected:
    // A screen of open area `openSqIn` between two pipes of 1 ft2.
    std::shared_ptr<CJctCommon> screenOf(int16_t type, float openSqIn) {
        // Resizing to one pipe gives each call in a loop the same starting point before the
        // junction is placed.
        pipes.pipes.resize(1);
        auto jct = placedWith(CJctScreen::kTypeCode, {{1, 1.0}, {-2, 1.0}});
        CJctScreen& s = typed<CJctScreen>(*jct);
        s.ScreenType = type;
        s.FlowAreaUnits("inches2");
        s.FlowArea(openSqIn);
        // Called last, once type, units and area are in place, so the tests start from an
        // up-to-date base area.
        s.UpdateBaseAreaSqFt();
        return jct;
    }
};

TEST_F(ScreenTest, StandardScreensFromTheOpenAreaRatio) {
    struct Case {
        int16_t type;
        float openSqIn;
        float k;
    };
    // 72 inches2 is 0.5 ft2, a ratio of 0.5: the wire gives 1.3 * (1 - 0.5) + (1 / 0.5 - 1)^2 =
    // 1.65. 288 inches2 is 2 ft2, twice the pipe, so the ratio is held at 1 and both terms vanish.
    const Case cases[] = {
        {ScreenKind::CircularWire, 72.0f, 1.3f * 0.5f + 1.0f},  // 1.65
        {ScreenKind::SilkThread, 72.0f, 2.1f * 0.5f + 1.0f},    // 2.05
        // More open than its pipes: the ratio is 1, a screen without loss.
        {ScreenKind::CircularWire, 288.0f, 0.0f},
    };
    for (const Case& c : cases) {
        auto jct = screenOf(c.type, c.openSqIn);
        EXPECT_NEAR(typed<CJctScreen>(*jct).LossValueUser(), c.k, 1e-5) << c.type << " " << c.openSqIn;
    }
}

TEST_F(ScreenTest, WithoutAnOpenAreaTheJunctionIsUndefined) {
    auto jct = screenOf(ScreenKind::CircularWire, 72.0f);
    CJctScreen& s = typed<CJctScreen>(*jct);
    // Set by hand so that a change to false can only come from the setter that follows.
    jct->Defined = true;
    s.FlowArea(-72.0f);
    // A stored area below 0 is no area at all: the junction is undefined.
    EXPECT_FALSE(jct->Defined);
    // So is a screen whose open-area units are not set.
    jct->Defined = true;
    // A usable area goes back in first, which leaves the missing units as the only reason for the
    // second result.
    s.FlowArea(72.0f);
    s.FlowAreaUnits("None");
    EXPECT_FALSE(jct->Defined);
}

TEST_F(ScreenTest, AScreenOutsideTheJunctionListComputesNothing) {
    // Type, base area and open area are all given, enough for a K at ratio 0.5; the entered 7 must
    // survive because the screen has no place in the junction list.
    auto s = loose<CJctScreen>();
    s->ScreenType = ScreenKind::CircularWire;
    s->BaseAreaType(ComponentBaseArea::UserArea);
    s->BaseAreaUnits("feet2");
    s->BaseAreaValue(1.0f);
    s->LossValueUser(7.0f);
    s->FlowAreaUnits("inches2");
    s->FlowArea(72.0f);
    EXPECT_FLOAT_EQ(s->LossValueUser(), 7.0f);
}

TEST_F(ScreenTest, ChecksAndCopiesWithoutACdModel) {
    auto jct = placedWith(CJctScreen::kTypeCode, {{1, 1.0}, {-2, 1.0}});
    CJctScreen& s = typed<CJctScreen>(*jct);
    bool ok = true;
    // No flow area units have been set yet, hence the undefined second line, the one read again
    // below.
    EXPECT_EQ(checks(s, *jct, false, &ok),
              (std::vector<std::string>{"Pipe Connections = Defined", "Flow Area = Undefined", "Loss Value = Defined"}));
    // A curve model needs no open area.
    s.SetLossType(ComponentLossModel::KVariable);
    // Choosing a curve model also moves the screen to the user-specified type, as a standard type
    // computes its own K.
    EXPECT_EQ(s.ScreenType, ScreenKind::UserSpecified);
    // One coefficient gives the curve some data, so the whole check can pass.
    s.CurveFitConstant(0, 1.0f);
    EXPECT_EQ(checks(s, *jct, false, &ok)[1], "Flow Area = Defined");
    EXPECT_TRUE(ok);

    // A Cd model does not survive a copy, from a screen or from another type.
    auto source = placedWith(CJctScreen::kTypeCode, {}, 2, 2);
    // Assigned directly to the field rather than through SetLossType, to put the source in a state
    // a screen does not offer.
    typed<CJctScreen>(*source).LossType = ComponentLossModel::CdConstant;
    typed<CJctScreen>(*source).LossValueUser(0.6f);
    s.CopyJctTypeFrom(nullptr, *source, 0);
    EXPECT_EQ(s.LossType, ComponentLossModel::KConstant);
    // The 0.6 belonged to the Cd model, so it is not carried over as a K; -1 marks the value as
    // unset.
    EXPECT_FLOAT_EQ(s.LossValueUser(), -1.0f);
    // This time the target holds the Cd model, showing that a copy from another type resets it
    // too.
    s.LossType = ComponentLossModel::CdConstant;
    auto venturi = placedWith(CJctVenturi::kTypeCode, {}, 3, 3);
    s.CopyJctTypeFrom(nullptr, *venturi, 0);
    EXPECT_EQ(s.LossType, ComponentLossModel::KConstant);
    const auto lines = checks(s, *jct, false);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Loss Value = Undefined"), lines.end());
}

TEST_F(ScreenTest, GlobalChanges) {
    struct Case {
        int32_t param;
        int16_t lossType;
        int16_t intValue;
        float value;
        int32_t status;
    };
    // Parameter 4 takes 0 and 1 but refuses 2. Parameter 1400, the screen's loss value, is applied
    // under loss type 1 and conflicts under 3, while 1200 is no parameter of a screen.
    const Case cases[] = {
        {4, 1, 0, 0.0f, ComponentCommon::kApplied},
        {4, 1, 1, 0.0f, ComponentCommon::kApplied},
        {4, 1, 2, 0.0f, ComponentCommon::kInvalidValue},
        {1400, 1, 0, 0.0f, ComponentCommon::kApplied},
        {1400, 3, 0, 2.0f, ComponentCommon::kConflict},
        {5, 1, 5, 0.0f, ComponentCommon::kInvalidValue},
        {1200, 1, 0, 1.0f, ComponentCommon::kInvalidParameter},
    };
    for (const Case& c : cases) {
        // A fresh screen for each case keeps an applied change from affecting the next status.
        auto s = loose<CJctScreen>();
        s->LossType = c.lossType;
        EXPECT_EQ(s->ChangeJctSpecificParams(c.param, c.param == 5 ? 11 : 1, c.value, c.intValue, ""), c.status)
            << c.param << " " << c.intValue;
    }
}

TEST_F(ScreenTest, GoalSeekOnTheOpenAreaChangesTheSolversK) {
    auto jct = screenOf(ScreenKind::CircularWire, 72.0f);
    CJctScreen& s = typed<CJctScreen>(*jct);
    // Set-up copies the K of the user's area to the solver side, 1.65 for the half-open wire
    // screen.
    s.SetupInitialSolverData(1, RunHandle{});
    EXPECT_NEAR(s.LossValueSolver, 1.65f, 1e-5);
    // A goal-seek step on the open area: the solver reads the K of that area.
    s.TransferYVRAndVQKValuesToSolver(2, ScreenGoalSeekParameter::OpenArea, 0.25f);
    // At 0.25 ft2 the ratio is 0.25, so K = 1.3 * (1 - 0.25) + (1 / 0.25 - 1)^2 = 0.975 + 9 =
    // 9.975.
    const float quarterOpen = 1.3f * 0.75f + 9.0f;
    EXPECT_NEAR(s.LossValueSolver, quarterOpen, 1e-4);
    // The next run's set-up restores the K of the user's area.
    s.SetupInitialSolverData(1, RunHandle{});
    EXPECT_NEAR(s.LossValueSolver, 1.65f, 1e-5);

    // The solved area reaches the user's field through its setter, so the working area follows.
    s.TransferYVRAndVQKValuesToSolver(2, ScreenGoalSeekParameter::OpenArea, 0.25f);
    // The set-up above discarded the trial area, so it is sent again before this transfer; 0.25
    // ft2 becomes 36 inches2.
    s.TransferSolverValuesToUser(2, ScreenGoalSeekParameter::OpenArea, false);
    EXPECT_NEAR(s.FlowArea(), 36.0f, 1e-3);
    EXPECT_NEAR(s.FlowAreaSqFt(), 0.25f, 1e-6);
    EXPECT_NEAR(s.LossValueUser(), quarterOpen, 1e-4);
    // With the reset flag the user's 72 inches2 returns, and the working area goes back to 0.5 ft2
    // with it.
    s.TransferSolverValuesToUser(2, ScreenGoalSeekParameter::OpenArea, true);
    EXPECT_FLOAT_EQ(s.FlowArea(), 72.0f);
    EXPECT_NEAR(s.FlowAreaSqFt(), 0.5f, 1e-6);

    // Starts non-empty so that the clearing of the units can be seen for codes without a
    // parameter.
    std::string units = "x";
    float solver = 0.0f;
    for (int16_t code : {int16_t{3}, int16_t{4}}) {
        EXPECT_FLOAT_EQ(s.GetSolverValueInUserUnits(2, code, units, solver), 0.0f);
        EXPECT_EQ(units, "");
    }
    // The CdA of code 2.
    s.RestrictedAreaUnits("inches2");
    s.RestrictedArea(10.0f);
    // The trial CdA is in square feet: 0.5 becomes 72 inches2 in the user's field, and the reset
    // brings back the 10.
    s.TransferYVRAndVQKValuesToSolver(2, ScreenGoalSeekParameter::CdA, 0.5f);
    EXPECT_NEAR(jct->CdASolverStored(), 0.5, 1e-7);
    s.TransferSolverValuesToUser(2, ScreenGoalSeekParameter::CdA, false);
    EXPECT_NEAR(s.RestrictedArea(), 72.0f, 1e-3);
    s.TransferSolverValuesToUser(2, ScreenGoalSeekParameter::CdA, true);
    EXPECT_FLOAT_EQ(s.RestrictedArea(), 10.0f);
}

TEST_F(ScreenTest, RecordRoundTripsAndTheLibraryComparison) {
    auto s = loose<CJctScreen>();
    s->ScreenType = ScreenKind::PerforatedPlateRoundEdged;
    s->R_D = 0.1f;
    s->FlowAreaUnits("inches2");
    s->FlowArea(20.0f);
    s->RestrictedAreaUnits("inches2");
    s->RestrictedArea(5.0f);
    s->NumCurveFitConsts = 2;
    s->BaseAreaType(ComponentBaseArea::UserArea);
    s->BaseAreaUnits("inches2");
    s->BaseAreaValue(30.0f);
    s->AddLossMultiplier(2.0f, 1.5f, 0.0f, 1.0f, 0.0f);
    s->OptimizeFlag = 2;
    s->AddConstraint("A");
    s->AddConstraint("B");
    // Both record forms must survive the trip; comparing the rebuilt text covers each field that
    // is written.
    for (bool custom : {false, true}) {
        const std::string record = s->BuildJctTypeData(custom);
        auto copy = loose<CJctScreen>();
        int32_t end = 0;
        parse(*copy, record, custom, 2, 0.0f, &end);
        EXPECT_EQ(copy->BuildJctTypeData(custom), record);
        // An end position of length plus one shows that the parse used up the whole record.
        EXPECT_EQ(end, static_cast<int32_t>(record.size()) + 1);
    }
    // The loss value is field 16 + N of a standard screen's difference text.
    const std::string difference = std::string(17, ',') + "2.5" + std::string(3, ',');
    // With two curve-fit constants the loss value is field 18, after 17 commas. A standard screen
    // computes its K, so the 2.5 is dropped, but all 20 commas stay and later fields keep their
    // positions.
    EXPECT_EQ(s->RemoveNonCustomData(difference), std::string(20, ','));
    s->ScreenType = ScreenKind::UserSpecified;
    // A user-specified screen has no other source for its K, so the text comes back unchanged.
    EXPECT_EQ(s->RemoveNonCustomData(difference), difference);
}

TEST_F(ScreenTest, PopUpAndModelDataOfAStandardScreen) {
    auto jct = screenOf(ScreenKind::PerforatedPlateRoundEdged, 72.0f);
    CJctScreen& s = typed<CJctScreen>(*jct);
    s.R_D = 0.2f;
    s.OptimizeFlag = 3;
    s.JctCostDBDesc = "Plant";
    const std::vector<std::string> lines = s.FillJctTypePopUp(0, *jct);
    // Stops the test before the indexing below could run past a short list.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Screen Type: Perforated Plate (Round-Edged)");
    EXPECT_EQ(lines[1], "r/D= 0.2");
    // Only the label is compared, since the K of a round-edged plate is not worked out here.
    EXPECT_EQ(lines[2].substr(0, 3), "K= ");
    EXPECT_EQ(lines[3], "Flow Area: 72 inches2");
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"Optimization Level= Cost in Objective", "Cost Database= Plant", "# Constraints= 0"}));
    // The complete listing adds what is unset and the pipe base area.
    const auto full = s.FillJctTypePopUp(2, *jct);
    EXPECT_NE(std::find(full.begin(), full.end(), "CdA= Unspecified"), full.end());
    EXPECT_NE(std::find(full.begin(), full.end(), "Base Area= Upstream Pipe Area"), full.end());
    // The count follows the latest fill, here the complete listing and not the shorter one before
    // it.
    EXPECT_EQ(s.NumJctTypePopUpLines, static_cast<int16_t>(full.size()));

    // The table uses shorter names than the pop-up: type 1 is "Round-Edged" here but "Perforated
    // Plate (Round-Edged)" there.
    const std::pair<int16_t, const char*> kinds[] = {{0, "Sharp-Edged"}, {1, "Round-Edged"}, {2, "Wire Mesh"},
                                                      {3, "Silk Thread"}, {4, "Custom"}};
    for (const auto& [kind, text] : kinds) {
        s.ScreenType = kind;
        EXPECT_EQ(s.MDCells(106), std::vector<std::string>{text});
    }
    // The area takes two cells, number and units, where r/D takes one.
    EXPECT_EQ(s.MDCells(108), (std::vector<std::string>{"72", "inches2"}));
    EXPECT_EQ(s.MDCells(107), std::vector<std::string>{"0.2"});
    EXPECT_EQ(s.MDCells(111), std::vector<std::string>{"Cost in Objective"});
    // 115 lies just past the last id of the screen's layout, so it yields no cells at all.
    EXPECT_TRUE(s.MDCells(115).empty());
}
