/*
 * Drives the control valve dialog the way a user would, by typing, clicking and choosing tabs,
 * then checks both the dialog's controls and the valve object behind it. A test starts from the
 * fixture's reducing valve, changes a few stored fields, opens the form, edits it and ends with OK
 * or Cancel. A form that is no longer visible after OK means the input was accepted; one still
 * visible means a check refused it. Expected messages and menu choices are queued on a shared
 * script before the click that raises them. Whole-record comparisons catch stored fields that no
 * control shows.
 */
#include "ui/dialogs/valve/ControlValveForm.h"

#include "ui/dialogs/junction/JunctionFormTestSupport.h"

#include "model/valves/CJctControlValve.h"
#include "model/valves/CJctValve.h"

#include "foundation/CRawDataSet.h"
#include "ui/common/OptimizerLinks.h"

using namespace platform;
using namespace platform::ui;

namespace controlvalvetests {

// Holds one valve that the tests edit in place. The constructor calls fresh() from its body, when
// maker_ is already built, so the control valve maker is registered before the first junction is
// placed.
class ControlValveFormTest : public JunctionFormTest {
public:
    ControlValveFormTest() : maker_(code(JctTypeCode::ControlValve), &MakeJctControlValve) { fresh(); }
    // Replaces the valve with a new one, so loops can start each case without what the previous OK
    // stored. Anything set through t() before this call is lost, which is why prv() is called
    // again after it.
    void fresh() {
        jct = place(9, 4, 1);
        attach(*jct, {6, -7});
        jct->InitialPressureType = 1;
    }
    // Casts the current junction on each call, so it follows jct when fresh() replaces it. A
    // reference kept across fresh() would still point at the old valve.
    CJctControlValve& t() { return as<CJctControlValve>(*jct); }
    // Baseline that the dialog accepts unchanged: a 50 psig reducing valve with Cv 120, Xt 0.7 and
    // a 3 inch diameter. The failure actions are the ones the form itself selects for this type,
    // so OK has no reason to alter them.
    void prv() {
        t().ValveType = ControlValveKind::PRV;
        t().ControlValue = 50;
        t().ControlUnits = "psig";
        t().Stagnation = 1;
        t().LossType = ControlValveLoss::Cv;
        t().FullOpenLoss = 120;
        t().FullOpenXt = 0.7f;
        t().ID(3);
        t().IDUnits("inches");
        t().FailureActionInlet = ControlValveAction::OpenFully;
        t().FailureActionOutlet = ControlValveAction::Close;
    }
    std::shared_ptr<CJctCommon> jct;

private:
    JctTypeFactory::Scoped maker_;
};

// Round trip: opening a stored valve and pressing OK must write back the same record. This holds
// when the stored fields already agree with what the dialog writes for that valve type and loss
// type, so the branches below adjust the baseline for each case.
TEST_F(ControlValveFormTest, OkWithoutAnEditKeepsEveryLossTypeByteForByte) {
    const struct {
        int16_t valveType;
        int16_t lossType;
    } cases[] = {{0, 0}, {1, 1}, {2, -1}, {0, -2}, {3, -1}};
    for (const auto& c : cases) {
        fresh();
        prv();
        t().ValveType = c.valveType;
        t().LossType = c.lossType;
        // The set point's quantity follows the valve type, so type 2 needs a mass flow unit in
        // place of psig.
        if (c.valveType == 2) {
            t().ControlUnits = "lbm/sec";
            t().FailureActionOutlet = ControlValveAction::OpenFully;
        }
        // The failure actions are the mirror image of the reducing valve's. Xt and diameter are
        // zeroed, with the unit "None", because this loss type does not use them.
        if (c.valveType == 1) {
            t().FailureActionInlet = ControlValveAction::Close;
            t().FailureActionOutlet = ControlValveAction::OpenFully;
            t().FullOpenXt = 0;
            t().ID(0);
            t().IDUnits("None");
        }
        // Without a loss the dialog stores zeros and "None"; leaving 120 here would make the
        // records differ after OK.
        if (c.lossType == -1) {
            t().FullOpenLoss = 0;
            t().FullOpenXt = 0;
            t().ID(0);
            t().IDUnits("None");
        }
        // Clicking type 3 ticks the always-control box, yet a stored false has to survive. This
        // shows that opening a valve does not impose the defaults that choosing its type by hand
        // does.
        if (c.valveType == 3) {
            t().ControlUnits = "psid";
            t().UseDefaultFailureAction = false;
            t().AlwaysControl = false;
        }
        t().ClearAllOpenPctData(false);
        t().OpenPctInfo->SetYUnits(2, "inches2");
        t().AddOpenPct(0, 0, 0, 0.5f);
        // The 100 % row repeats the valve's own 120 and 0.7. When the loss is read from the table,
        // OK copies this row into the fully open loss, so other numbers would change the record.
        t().AddOpenPct(100, 120, CRawDataSet::kNoResult, 0.7f);
        t().AddConstraint("Max dP");
        // As the dialog stores them: the tables carry the set point's units.
        for (int16_t i = 0; i < 2; ++i) t().TransientData(i)->SetYUnits(1, t().ControlUnits);
        // A cost flag that none of the cost options stands for, plus a list name and a link that
        // the dialog does not show. OK must carry all three through untouched.
        t().OptimizeFlag = 5;
        t().CVListName = "List A";
        t().LinkData = 12;
        // Taken after the last stored change and before the form opens, so a difference can come
        // from the dialog alone.
        const std::string before = record(*jct);
        auto form = open<ControlValveForm>(1);
        form->BTN_OK.user().click();
        EXPECT_FALSE(form->visible()) << c.valveType << " " << c.lossType;
        EXPECT_EQ(record(*jct), before) << c.valveType << " " << c.lossType;
    }
}

// Walks one open form through types 0, 3, 2 and 0 again, because what a type change leaves behind
// depends on the type before it.
TEST_F(ControlValveFormTest, TheValveTypeSetsUnitsFramesAndDefaultActions) {
    prv();
    auto form = open<ControlValveForm>(1);
    EXPECT_EQ(form->LBL_Control.caption(), "Pressure &Setpoint:");
    EXPECT_TRUE(form->OPT_FailureInlet[0].value());
    EXPECT_FALSE(form->OPT_FailureInlet[1].enabled());
    EXPECT_TRUE(form->OPT_FailureOutlet[1].value());
    EXPECT_FALSE(form->OPT_FailureOutlet[0].enabled());
    // A pressure drop valve has no loss of its own: the choice moves to none, the loss and Xt
    // texts are emptied, and the open-percentage table is disabled.
    form->OPT_ValveType[3].user().click();
    EXPECT_EQ(form->LBL_Control.caption(), "Pre&ssure Drop:");
    EXPECT_TRUE(form->OPT_Loss[2].value());
    EXPECT_EQ(form->TXT_Loss.text(), "");
    EXPECT_EQ(form->TXT_Xt.text(), "");
    EXPECT_FALSE(form->TXT_Loss.enabled());
    EXPECT_FALSE(form->CHK_DefaultFailure.enabled());
    EXPECT_EQ(form->CHK_DefaultFailure.value(), vbUnchecked);
    EXPECT_EQ(form->CHK_AlwaysControl.value(), vbChecked);
    EXPECT_FALSE(form->GRD_PctOpen.enabled());
    form->OPT_ValveType[2].user().click();
    EXPECT_EQ(form->LBL_Control.caption(), "Flo&w Setpoint:");
    EXPECT_EQ(form->FRM_FailureInlet.caption(), "Action If Insufficient Pressure");
    EXPECT_FALSE(form->OPT_FailureOutlet[0].enabled());
    EXPECT_FALSE(form->OPT_Stagnation[0].enabled());
    form->OPT_ValveType[0].user().click();
    // Returning to type 0 restores the default-action tick and its two actions, but not the 120
    // that type 3 emptied. The user has to enter the loss again.
    EXPECT_EQ(form->TXT_Loss.text(), "");
    EXPECT_EQ(form->CHK_DefaultFailure.value(), vbChecked);
    EXPECT_TRUE(form->OPT_FailureInlet[0].value());
    EXPECT_TRUE(form->OPT_FailureOutlet[1].value());
    EXPECT_FALSE(form->OPT_FailureOutlet[0].enabled());
    EXPECT_EQ(form->FRM_FailureInlet.caption(), "Action If Upstream Pressure Insufficient");
}

// 1 lb = 0.45359237 kg and 1 ft = 304.8 mm (NIST SP 811).
TEST_F(ControlValveFormTest, AFlowSetPointAndADiameterInMetricUnitsAreKeptAsTypedAndRunInBaseUnits) {
    prv();
    // The baseline's psig set point does not suit a flow valve, so value, unit and outlet action
    // are changed together.
    t().ValveType = ControlValveKind::FCV;
    t().ControlValue = 2;
    t().ControlUnits = "lbm/sec";
    t().FailureActionOutlet = ControlValveAction::OpenFully;
    auto form = open<ControlValveForm>(1);
    form->TXT_Control.user().type("3");
    // Choosing a unit after typing relabels the number and does not convert it: 3 stays 3, now in
    // kg/sec.
    form->CMB_ControlUnits.user().choose("kg/sec");
    form->TXT_ID.user().type("50.8");
    form->CMB_IDUnits.user().choose("mm");
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_FLOAT_EQ(t().ControlValue, 3.0f);
    EXPECT_EQ(t().ControlUnits, "kg/sec");
    EXPECT_FLOAT_EQ(t().ID(), 50.8f);
    EXPECT_EQ(t().IDUnits(), "mm");
    // The stored diameter stays 50.8 mm while the solver's copy is in feet, 50.8 / 304.8 =
    // 0.16667. It is already there before the solver setup runs.
    EXPECT_NEAR(t().IDSolver, 50.8 / 304.8, 1e-7);  // ft
    t().SetupInitialSolverData(0, RunHandle{});
    // 3 kg/s is about 6.614 lbm/s. The flow set point is checked after SetupInitialSolverData,
    // with a tolerance relative to its size.
    const double flow = 3 / 0.45359237;  // lbm/s
    EXPECT_NEAR(t().FlowControlSolver, flow, 1e-6 * flow);

    // Zero is refused by each field's name and the dialog stays open.
    const struct {
        // A pointer to member lets one loop address either text box on whichever form is open in
        // that round.
        TextBox ControlValveForm::*box;
        const char* message;
    } zeros[] = {
        {&ControlValveForm::TXT_Control,
         "A Control Flow less than or equal to 0 is not allowed. Please enter a new Control Flow."},
        {&ControlValveForm::TXT_ID,
         "A Valve Inner Diameter less than or equal to 0 is not allowed. Please enter a new Valve Inner Diameter."},
    };
    for (const auto& zero : zeros) {
        SCOPED_TRACE(zero.message);
        form = open<ControlValveForm>(1);
        ((*form).*zero.box).setText("0");
        // Queued before the click, because the message appears and needs its answer while the
        // click is still being handled.
        script.expectMessage(zero.message).answer(vbOK);
        form->BTN_OK.user().click();
        EXPECT_TRUE(script.done());
        EXPECT_TRUE(form->visible());
        form->BTN_Cancel.user().click();
    }
    // Both refusals ended in Cancel, so the 3 accepted earlier is still stored.
    EXPECT_FLOAT_EQ(t().ControlValue, 3.0f);
}

// The limit is on absolute pressure, not on the sign of the typed number. With an ambient pressure
// near 14.7 psi, -20 psig is about -5.3 psia and is refused, while -10 psig is about 4.7 psia and
// is stored as typed.
TEST_F(ControlValveFormTest, ANegativeAbsoluteSetPointIsRefusedAndEmptied) {
    prv();
    for (const char* text : {"-20", "-10"}) {
        auto form = open<ControlValveForm>(1);
        form->TXT_Control.user().type(text);
        const bool refused = std::string(text) == "-20";
        if (refused)
            script.expectMessage("Negative absolute pressures are not physically possible.").answer(vbOK);
        form->BTN_OK.user().click();
        EXPECT_TRUE(script.done()) << text;
        EXPECT_EQ(form->visible(), refused) << text;
        if (refused) {
            EXPECT_EQ(form->TXT_Control.text(), "");
            form->BTN_Cancel.user().click();
        } else {
            EXPECT_EQ(t().ControlValue, -10.0f);
        }
    }
}

// An empty set point is accepted for this type and stored as 0 with the unit "None", replacing the
// earlier 50 psid. The baseline's Cv of 120 also becomes 0, since a pressure drop valve keeps no
// loss.
TEST_F(ControlValveFormTest, APressureDropValveWithoutSetPointStoresNone) {
    prv();
    t().ValveType = ControlValveKind::PDCV;
    t().ControlUnits = "psid";
    auto form = open<ControlValveForm>(1);
    form->TXT_Control.user().clear();
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(t().ControlValue, 0.0f);
    EXPECT_EQ(t().ControlUnits, "None");
    EXPECT_EQ(t().FullOpenLoss, 0.0f);
}

// The row is found by its text, not its numeric value: "100.0" and "100.00" match, but "1E2" does
// not and gives -1. A matching row whose Cv is 0 is passed over, so the pair 0 and 180 yields 180.
// A missing Xt does not hide the Cv of 250, yet OK is still refused.
TEST_F(ControlValveFormTest, TheHundredPercentRowGivesTheFullyOpenLoss) {
    const struct {
        std::vector<std::array<const char*, 3>> rows;
        float cv;
        const char* message;
    } cases[] = {
        {{{"100.0", "250", "0.6"}}, 250, nullptr},
        {{{"100.00", "250", "0.6"}}, 250, nullptr},
        {{{"1E2", "250", "0.6"}}, -1, "but no 100% open data point exists."},
        {{{"100", "0", "0.6"}, {"100", "180", "0.6"}}, 180, nullptr},
        {{{"100", "250", ""}}, 250, "but there is no Xt data specified."},
    };
    for (const auto& c : cases) {
        fresh();
        prv();
        auto form = open<ControlValveForm>(1);
        form->OPT_Loss[3].user().click();
        form->TAB_Specs.user().choose(2);
        int row = 1;
        for (const auto& r : c.rows) {
            // The three texts are percentage, Cv and Xt, which go to grid columns 1, 2 and 4.
            // Column 3 is the flow area and stays empty, as does a cell whose text is empty.
            for (int col = 0; col < 3; ++col)
                if (*r[col]) form->GRD_PctOpen.user().edit(row, col == 0 ? 1 : col == 1 ? 2 : 4, r[col]);
            ++row;
        }
        EXPECT_EQ(form->GetPctOpenValueAt100(2), c.cv) << c.rows[0][0];
        if (c.message) script.expectMessage(c.message).answer(vbOK);
        form->BTN_OK.user().click();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(form->visible(), c.message != nullptr) << c.rows[0][0];
        if (!c.message) {
            EXPECT_EQ(t().LossType, ControlValveLoss::FromOpenPctTable);
            EXPECT_EQ(t().FullOpenLoss, c.cv);
        } else {
            form->BTN_Cancel.user().click();
        }
    }
}

TEST_F(ControlValveFormTest, TheOpenPercentageTableTakesTypingAndEnterStaysInIt) {
    prv();
    t().LossType = ControlValveLoss::FromOpenPctTable;
    auto form = open<ControlValveForm>(1);
    form->TAB_Specs.user().choose(2);
    // Row 0 holds the headings, so this is the loss cell of the first data row.
    expectTypedIntoCell(*form, form->GRD_PctOpen, 1, 2, "open-percentage table");
}

// A complete row at 50 % is no substitute for the 100 % row; no value is extrapolated from it. The
// table is read even though its tab has been left before OK.
TEST_F(ControlValveFormTest, WithoutAHundredPercentRowTheFullyOpenLossIsMinusOne) {
    prv();
    t().LossType = ControlValveLoss::FromOpenPctTable;
    auto form = open<ControlValveForm>(1);
    form->TAB_Specs.user().choose(2);
    form->GRD_PctOpen.user().edit(1, 1, "50");
    form->GRD_PctOpen.user().edit(1, 2, "80");
    form->GRD_PctOpen.user().edit(1, 4, "0.5");
    form->TAB_Specs.user().choose(0);
    script.expectMessage("but no 100% open data point exists.").answer(vbOK);
    form->BTN_OK.user().click();
    EXPECT_TRUE(form->visible());
    EXPECT_EQ(form->GetPctOpenValueAt100(2), -1.0f);
}

// Zero is a valid flow area, unlike the set point flow and the diameter, which must be above zero.
// The check runs when the cell is edited, without waiting for OK.
TEST_F(ControlValveFormTest, TheOpenPercentageTablesFlowAreaIsRefusedOnlyBelowZero) {
    prv();
    t().LossType = ControlValveLoss::FromOpenPctTable;
    auto form = open<ControlValveForm>(1);
    form->TAB_Specs.user().choose(2);
    script.expectMessage("A Flow Area less than 0 is not allowed. Please enter a new Flow Area.").answer(vbOK);
    EXPECT_FALSE(form->GRD_PctOpen.user().edit(1, 3, "-1"));
    EXPECT_TRUE(script.done());
    // Abandons the refused entry so that the next edit of the same cell starts clean.
    form->GRD_PctOpen.user().editorKey(vbKeyEscape);
    EXPECT_TRUE(form->GRD_PctOpen.user().edit(1, 3, "0"));
    form->BTN_Cancel.user().click();
}

TEST_F(ControlValveFormTest, ChoosingACostOptionStoresItAndKeepsTheValveListAndLink) {
    prv();
    t().OptimizeFlag = 5;
    t().CVListName = "List A";
    t().LinkData = -1;
    auto form = open<ControlValveForm>(1);
    // Flag 5 matches none of the three cost options, so the form opens with all of them
    // unselected. Clicking the option at index 1 then replaces it with 2.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(form->OPT_IncludeCost[i].value());
    form->TAB_Specs.user().choose(3);
    form->OPT_IncludeCost[1].user().click();
    form->BTN_OK.user().click();
    EXPECT_EQ(t().OptimizeFlag, 2);
    EXPECT_EQ(t().CVListName, "List A");
    EXPECT_EQ(t().LinkData, -1);
}

// The menu clears the grid, not the stored table, which keeps its two points until OK. The
// cancelled round runs first because the accepted one empties the table that both rounds start
// from.
TEST_F(ControlValveFormTest, ClearingTheOpenPercentageTableKeepsTheStoredOneUntilOk) {
    prv();
    t().AddOpenPct(0, 0, 0, 0.5f);
    t().AddOpenPct(100, 120, CRawDataSet::kNoResult, 0.7f);
    const std::string before = record(*jct);
    for (const bool accept : {false, true}) {
        auto form = open<ControlValveForm>(1);
        form->TAB_Specs.user().choose(2);
        // The second stored point is in row 2, below the headings and the 0 % point.
        EXPECT_EQ(form->GRD_PctOpen.textMatrix(2, 2), "120");
        script.expectPopup("Junction").pick(2);
        form->BTN_EditLossGrid.user().click();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(form->GRD_PctOpen.textMatrix(2, 2), "");
        EXPECT_EQ(form->GRD_PctOpen.textMatrix(0, 2), "Cv");
        EXPECT_EQ(t().OpenPctInfo->NumDataPoints(), 2);
        if (accept) {
            form->BTN_OK.user().click();
            EXPECT_EQ(t().OpenPctInfo->NumDataPoints(), 0);
        } else {
            form->BTN_Cancel.user().click();
            EXPECT_EQ(record(*jct), before);
        }
    }
}

// Edits the table and switches the type, which by itself resets several other controls, to show
// that none of this reaches the valve before OK.
TEST_F(ControlValveFormTest, CancelAfterEditsChangesNothing) {
    prv();
    const std::string before = record(*jct);
    auto form = open<ControlValveForm>(1);
    form->TAB_Specs.user().choose(2);
    form->GRD_PctOpen.user().edit(1, 1, "70");
    form->TAB_Specs.user().choose(0);
    form->OPT_ValveType[3].user().click();
    form->BTN_Cancel.user().click();
    EXPECT_EQ(record(*jct), before);
}

// The set point and cost belong to the individual valve, so changing them keeps the database name.
// A new valve type or loss no longer matches the named entry, and the name becomes "None".
TEST_F(ControlValveFormTest, TheDatabaseNameFollowsWhatADatabaseEntryHolds) {
    const struct {
        const char* edit;
        bool keeps;
    } cases[] = {{"set point", true}, {"cost", true}, {"valve type", false}, {"loss", false}};
    for (const auto& c : cases) {
        fresh();
        prv();
        jct->CustomName = "PRV 3in";
        auto form = open<ControlValveForm>(1);
        const std::string edit = c.edit;
        if (edit == "set point") {
            form->TXT_Control.user().type("60");
        } else if (edit == "cost") {
            form->TAB_Specs.user().choose(3);
            form->OPT_IncludeCost[2].user().click();
        } else if (edit == "valve type") {
            form->OPT_ValveType[1].user().click();
        } else {
            form->TXT_Loss.user().type("130");
        }
        form->BTN_OK.user().click();
        EXPECT_FALSE(form->visible()) << c.edit;
        EXPECT_EQ(jct->CustomName, c.keeps ? "PRV 3in" : "None") << c.edit;
    }
}

// What "Opt. Parameters..." asks of the optimizer.
struct RecordingOptimizerSets : OptimizerSets {
    std::vector<std::string> PipeSizeRangeNames(const Model&) const override { return {}; }
    std::vector<std::string> PipeConstraintSetNames(const Model&) const override { return {}; }
    bool DependentDesignCasesEnabled(const Model&) const override { return false; }
    // Starts at a value that is no expected type, so the later check for 9 fails if the parameters
    // window was not asked for.
    int16_t jctType = -1;
    std::string set;
    std::vector<std::string> sets{"Max Open", "Min Drop", "Other"};
    std::vector<std::string> JunctionConstraintSetNames(const Model&, int16_t type) const override {
        // Answers for type 9 alone; a form asking with another type would get an empty list and
        // fail the count.
        return type == 9 ? sets : std::vector<std::string>{};
    }
    void ShowJunctionOptimizationParameters(const Model&, platform::ui::Form&, int16_t type, const std::string& shown) override {
        jctType = type;
        set = shown;
        // Imitates a user who deletes "Max Open" and "Other" and adds "New" while the window is
        // open.
        sets = {"New", "Min Drop"};
    }
};

// Selections must follow set names, not list positions. "Max Open" is selected at index 0 before
// the window opens; afterwards index 0 is "New" and must be unselected, while "Min Drop" stays
// selected.
TEST_F(ControlValveFormTest, OptParametersOpensTheControlValveSetsOnTheFirstChosenSet) {
    prv();
    t().AddConstraint("Max Open");
    t().AddConstraint("Min Drop");
    RecordingOptimizerSets sets;
    // Declared after the recorder and before the form, so the link is in place when the form opens
    // and is released before the recorder is destroyed.
    OptimizerSetsLink::Scoped scoped(&sets);
    auto form = open<ControlValveForm>(1);
    form->TAB_Specs.user().choose(3);
    EXPECT_EQ(form->LST_Constraints.listCount(), 3);
    EXPECT_FALSE(form->LST_Constraints.selected(2));
    form->BTN_Constraints.user().click();
    EXPECT_EQ(sets.jctType, 9);
    EXPECT_EQ(sets.set, "Max Open");
    // The sets are read again; a deleted one is no longer offered, the others stay chosen.
    ASSERT_EQ(form->LST_Constraints.listCount(), 2);
    EXPECT_FALSE(form->LST_Constraints.selected(0));
    EXPECT_TRUE(form->LST_Constraints.selected(1));
    form->BTN_OK.user().click();
    // OK stores the selection that remains, so the deleted set also disappears from the valve's
    // own list.
    EXPECT_EQ(t().ConstraintNames(), (std::vector<std::string>{"Min Drop"}));
}

}  // namespace controlvalvetests
