/*
 * Drives the heat exchanger dialog the way a user would and checks what reaches the model. A test
 * sets up a stored exchanger, opens the form on it, edits through the controls and closes with OK
 * or Cancel. It then reads either the controls or the stored exchanger, since edits reach the
 * latter through OK. Expected message boxes are scripted before the click that raises them. The
 * fixture supplies one exchanger, and helpers turn it into a counter-flow or a curve-driven one or
 * add partners for the thermal link.
 */
#include "ui/dialogs/component/HexForm.h"
#include "files/Model.h"

#include "ui/dialogs/component/ComponentFormTestSupport.h"

#include "model/pipes/PipeModelLinks.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"

#include "foundation/ButtonFlashPreferences.h"
#include "foundation/CRawDataSet.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

#include <functional>

using namespace platform;
using namespace platform::ui;

namespace {

// Holds the exchanger under test in jct, which the form opens by its index 1 in the junction list.
// Its junction number is 4, the value that partners' links are compared with, so index and number
// must not be mixed up.
class HexFormTest : public ComponentFormTest {
public:
    HexFormTest() {
        jct = between(15, 1.0f, 1.0f);
        // The count by type is set by hand here and has to agree with the exchangers placed. The
        // link to a partner is tested as available once the count reaches two.
        model.JunctionList().NumJctsOfType[CJctHeatExch::kTypeCode] = 1;
        h().LossValueUser(2);
        h().HeatRate = 100;
        h().HeatRateUnits = "Btu/hr";
    }
    // Clears the counts of every junction type, not just this one, so that none set here remains
    // in the model's list.
    ~HexFormTest() override { model.JunctionList().NumJctsOfType.fill(0); }
    CJctHeatExch& h() { return typeOf<CJctHeatExch>(*jct); }
    // Same cast as h() for another junction, such as a partner or the form's working copy
    // FormJctObj.
    static CJctHeatExch& hexOf(CJctCommon& j) { return typeOf<CJctHeatExch>(j); }
    // Further exchangers numbered 5, 6, ... at the next indexes, away from the pipes.
    std::shared_ptr<CJctCommon> another(int16_t number, int16_t index) {
        // The number is what a thermal link stores, while the index is the place in the list and
        // what the partner combo carries as item data.
        auto j = place(15, number, index);
        model.JunctionList().NumJctsOfType[CJctHeatExch::kTypeCode] = static_cast<int16_t>(model.JunctionList().NumJctsOfType[CJctHeatExch::kTypeCode] + 1);
        return j;
    }
    void counterFlow() {
        h().HexType = 2;
        // This configuration works from area, coefficient and secondary fluid, so the fixture's
        // heat rate of 100 is taken out together with its unit.
        h().HeatRate = 0;
        h().HeatRateUnits = "None";
        h().SecondArea = 10;
        h().SecondAreaUnits = "feet2";
        h().SecondConvCoefficient = 50;
        h().SecondConvCoefficientUnits = "Btu/hr-ft2-R";
        h().SecondFlowRate = 2;
        h().SecondFlowRateUnits = "lbm/sec";
        h().SecondSpecificHeat = 1;
        h().SecondSpecificHeatUnits = "Btu/lbm-R";
        h().SecondInletTemp = 60;
        h().SecondInletTempUnits = "deg. F";
    }
    void heatRateCurve() {
        h().HexType = 12;
        h().HeatRate = 0;
        h().HeatRateUnits = "None";
        h().HeatRateFlowType = 1;
        h().HeatRateFlowUnits = "lbm/sec";
        h().HeatRateCurveUnits = "Btu/hr";
        h().HeatRateCurveFitType = 1;
        h().NumHeatRateCurveFitConsts = 2;
        // The polynomial is 1000 + 50 x, with x in lbm/sec and the result in Btu/hr. The tests
        // below rely on these two constants and on their count of 2.
        h().HeatRateCurveFitConstant(0, 1000);
        h().HeatRateCurveFitConstant(1, 50);
    }
    std::shared_ptr<CJctCommon> jct;
};

TEST_F(HexFormTest, TwelveConfigurationsAndNeverNine) {
    auto form = open<HexForm>(1);
    ASSERT_EQ(form->CMB_HeatExchangerType.listCount(), 12);
    // Item data is the configuration code and differs from the list row: twelve rows without code
    // 9 cannot simply be numbered by position from 0 to 11.
    for (int i = 0; i < 12; ++i) EXPECT_NE(form->CMB_HeatExchangerType.itemData(i), 9);
    form->BTN_Cancel.user().click();
    // A stored configuration 9 is shown unchosen.
    h().HexType = 9;
    auto nine = open<HexForm>(1);
    EXPECT_EQ(nine->CMB_HeatExchangerType.listIndex(), -1);
    nine->BTN_Cancel.user().click();
}

TEST_F(HexFormTest, EntriesAndTheirChecks) {
    // A null message means that OK must accept the entry and close the form. Otherwise the text
    // must match the message box word for word, and it names the quantity as the message does,
    // which can differ from the caption.
    struct Case {
        const char* name;
        std::function<void(HexForm&)> edit;
        const char* message;
    };
    // A secondary-fluid entry of a counter-flow exchanger.
    auto counterFlowEntry = [](int box, const char* text) {
        // The lambda copies box and text, because it runs later, after counterFlowEntry has
        // returned. The configuration is chosen before the entry so that the box belongs to a
        // counter-flow exchanger when it is filled.
        return [box, text](HexForm& f) {
            f.TAB_Specs.user().choose(1);
            f.CMB_HeatExchangerType.user().choose("Counter-Flow");
            f.TXT_Thermal[box].setText(text);
        };
    };
    const Case cases[] = {
        {"negative K", [](HexForm& f) { f.TXT_Loss.setText("-0.5"); },
         "A Loss Factor less than 0 is not allowed. Please enter a new Loss Factor."},
        {"negative heat rate", [](HexForm& f) { f.TXT_Thermal[0].setText("-100"); }, nullptr},
        {"zero specific heat", counterFlowEntry(4, "0"),
         "A Specific Heat less than or equal to 0 is not allowed. Please enter a new Specific Heat."},
        {"negative transfer area", counterFlowEntry(1, "-2"),
         "A Surface Area less than or equal to 0 is not allowed. Please enter a new Surface Area."},
        {"zero coefficient", counterFlowEntry(2, "0"),
         "A Heat Transfer Coefficient less than or equal to 0 is not allowed. Please enter a new Heat Transfer "
         "Coefficient."},
        {"zero flow", counterFlowEntry(3, "0"),
         "A Flow Rate less than or equal to 0 is not allowed. Please enter a new Flow Rate."},
    };
    // All cases share one stored exchanger. A refused form is cancelled so its entry does not
    // reach the next case, whereas the accepted heat rate of -100 stays stored and is checked
    // after the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = open<HexForm>(1);
        c.edit(*form);
        if (c.message) script.expectMessage(c.message).answer(vbOK);
        form->BTN_OK.user().click();
        EXPECT_EQ(form->visible(), c.message != nullptr);
        if (form->visible()) form->BTN_Cancel.user().click();
        EXPECT_TRUE(script.done());
    }
    EXPECT_FLOAT_EQ(h().HeatRate, -100);
    auto empty = open<HexForm>(1);
    empty->TXT_Loss.setText("");
    empty->BTN_OK.user().click();
    // An empty loss box is stored as -1. It cannot be confused with a typed factor, as typed
    // values below 0 are refused.
    EXPECT_FLOAT_EQ(h().LossValueUser(), -1);
}

// 1 ft = 0.3048 m, 1 lb = 0.45359237 kg, 1 Btu/(lb F) = 4186.8 J/(kg K) and 1 h = 3600 s (NIST SP 811).
TEST_F(HexFormTest, SecondaryFluidEntriesInOtherUnitsAreKeptAsTypedAndRunInTheBaseUnits) {
    counterFlow();
    auto form = open<HexForm>(1);
    form->TAB_Specs.user().choose(1);
    const struct {
        int box;
        const char* number;
        const char* unit;
    } typed[] = {{1, "2", "meters2"}, {2, "0.01", "Btu/s-ft2-R"}, {3, "3", "kg/sec"}, {4, "4.1868", "kJ/kg-K"}};
    for (const auto& t : typed) {
        // The number is typed first and the unit chosen afterwards, so this also shows that
        // changing a unit leaves the number alone: 2 stays 2 when feet2 becomes meters2.
        form->TXT_Thermal[t.box].user().type(t.number);
        form->CMB_ThermalUnits[t.box].user().choose(t.unit);
    }
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->visible());
    EXPECT_FLOAT_EQ(h().SecondArea, 2.0f);
    EXPECT_EQ(h().SecondAreaUnits, "meters2");
    EXPECT_FLOAT_EQ(h().SecondConvCoefficient, 0.01f);
    EXPECT_EQ(h().SecondConvCoefficientUnits, "Btu/s-ft2-R");
    EXPECT_FLOAT_EQ(h().SecondFlowRate, 3.0f);
    EXPECT_EQ(h().SecondFlowRateUnits, "kg/sec");
    EXPECT_FLOAT_EQ(h().SecondSpecificHeat, 4.1868f);
    EXPECT_EQ(h().SecondSpecificHeatUnits, "kJ/kg-K");

    // The solver fields read below are filled by this call from the stored numbers and units, so
    // it has to come first.
    h().SetupInitialSolverData(0, RunHandle{});
    const double area = 2 / (0.3048 * 0.3048);  // ft2
    const double flow = 3 / 0.45359237;         // lbm/s
    EXPECT_NEAR(h().SecondAreaSolver, area, 1e-6 * area);
    // 0.01 per second times 3600 s/h gives 36 per hour. The tolerances are relative to the
    // expected value and leave room for entries stored as floats.
    EXPECT_NEAR(h().SecondConvCoefficientSolver, 36.0, 1e-6 * 36);  // Btu/hr-ft2-R
    EXPECT_NEAR(h().SecondFlowRateSolver, flow, 1e-6 * flow);
    EXPECT_NEAR(h().SecondSpecificHeatSolver, 1.0, 1e-6);  // Btu/lbm-R
}

TEST_F(HexFormTest, ConfigurationZeroKeepsOnlyTheHeatRateBox) {
    counterFlow();
    auto form = open<HexForm>(1);
    // Shows that the area was filled on opening, so the empty boxes below result from the change
    // of configuration.
    EXPECT_EQ(form->TXT_Thermal[1].text(), "10");
    form->TAB_Specs.user().choose(1);
    form->CMB_HeatExchangerType.user().choose("Specified Heat Rate In Constant");
    for (int b = 1; b <= 6; ++b) {
        EXPECT_EQ(form->TXT_Thermal[b].text(), "") << b;
        EXPECT_FALSE(form->TXT_Thermal[b].enabled()) << b;
    }
    EXPECT_TRUE(form->TXT_Thermal[0].enabled());
    form->BTN_Cancel.user().click();
}

TEST_F(HexFormTest, WithTwoExchangersTheLinkListsTheOtherAndGreysTheSecondaryFluid) {
    counterFlow();
    auto other = another(5, 2);
    other->Name("Partner");
    auto form = open<HexForm>(1);
    ASSERT_TRUE(form->CHK_HeatTransferSecondary.enabled());
    form->TAB_Specs.user().choose(1);
    form->CHK_HeatTransferSecondary.user().click();
    ASSERT_EQ(form->CMB_HeatTransferSecondary.listCount(), 1);
    // The one item is the partner at index 2. The exchanger being edited is not offered as its own
    // partner, and ticking the box selects the item straight away.
    EXPECT_EQ(form->CMB_HeatTransferSecondary.itemData(0), 2);
    EXPECT_EQ(form->CMB_HeatTransferSecondary.listIndex(), 0);
    for (int b : {3, 4, 5}) {
        EXPECT_FALSE(form->TXT_Thermal[b].enabled()) << b;
        EXPECT_EQ(form->TXT_Thermal[b].text(), "") << b;
    }
    // Ticking off and on again must neither add the partner a second time nor lose the selection.
    form->CHK_HeatTransferSecondary.user().click();
    EXPECT_EQ(form->CMB_HeatTransferSecondary.listCount(), 1);
    form->CHK_HeatTransferSecondary.user().click();
    EXPECT_EQ(form->CMB_HeatTransferSecondary.listIndex(), 0);
    // Cleared just before OK, so that a true value afterwards can come from the OK click and not
    // from opening or editing.
    PipesState().WorkspaceRedrawNeeded = false;
    form->BTN_OK.user().click();
    EXPECT_TRUE(PipesState().WorkspaceRedrawNeeded);
    EXPECT_EQ(h().LinkThermalToHexNumber, 5);
    // The link is mutual: storing 5 here makes the partner point back to 4. The partner also takes
    // over configuration 2, which the test never set on it.
    EXPECT_EQ(hexOf(*other).LinkThermalToHexNumber, 4);
    EXPECT_EQ(hexOf(*other).HexType, 2);
}

TEST_F(HexFormTest, RelinkingBreaksTheOldPartnersLink) {
    counterFlow();
    auto a = another(5, 2);
    auto b = another(6, 3);
    h().LinkThermalToHexNumber = 5;
    // Sets the back link on exchanger 5 from the number stored here, giving the form an existing
    // pair to open on.
    h().ConnectThermalLink(model.JunctionList());
    ASSERT_EQ(hexOf(*a).LinkThermalToHexNumber, 4);
    auto form = open<HexForm>(1);
    form->TAB_Specs.user().choose(1);
    ASSERT_TRUE(form->CHK_HeatTransferSecondary.value() == vbChecked);
    // Row 1 is the exchanger at index 3, whose number is 6. The old partner must end with -1, or
    // it would still point to an exchanger that has moved on.
    form->CMB_HeatTransferSecondary.user().choose(1);
    ASSERT_EQ(form->CMB_HeatTransferSecondary.itemData(1), 3);
    form->BTN_OK.user().click();
    EXPECT_EQ(h().LinkThermalToHexNumber, 6);
    EXPECT_EQ(hexOf(*a).LinkThermalToHexNumber, -1);
    EXPECT_EQ(hexOf(*b).LinkThermalToHexNumber, 4);
}

TEST_F(HexFormTest, TheHeatRateConstantsGrid) {
    heatRateCurve();
    // With a stored maximum of 0 the form shows 50 in its place, and OK then stores that 50.
    h().HeatRateMaxGraphX = 0;
    h().HeatRateFlowType = 0;
    h().HeatRateFlowUnits = "feet3/sec";
    auto form = open<HexForm>(1);
    form->TAB_Specs.user().choose(1);
    form->TAB_HeatRateCurve.user().choose(1);
    Grid& grid = form->GRD_HeatRateConstants;
    // Row data tells the grid rows apart: 1 marks the flow parameter here, and 100 marks the first
    // constant in row 4.
    ASSERT_EQ(grid.rowData(0), 1);
    EXPECT_TRUE(grid.user().chooseListItem(0, 1, "Mass Flow Rate"));
    EXPECT_EQ(grid.textMatrix(1, 1), Units::ActiveParameterPreferences().PreferredUnits[Units::MassFlowRateUnits]);
    // The same parameter again only redraws.
    form->GRA_HeatRateCurve.BottomTitle = "";
    EXPECT_TRUE(grid.user().chooseListItem(0, 1, "Mass Flow Rate"));
    EXPECT_EQ(form->GRA_HeatRateCurve.BottomTitle, "m'  (" + hexOf(*form->FormJctObj).HeatRateFlowUnits + ")");
    EXPECT_EQ(grid.rowData(4), 100);
    EXPECT_TRUE(grid.user().edit(4, 1, "7"));
    // std::stof throws on empty text, so an empty box is read as 0 and fails the comparison
    // instead.
    EXPECT_FLOAT_EQ(form->TXT_HeatRateMaxAxisValue.text().empty() ? 0 : std::stof(form->TXT_HeatRateMaxAxisValue.text()), 50);
    EXPECT_TRUE(grid.user().edit(5, 1, ""));
    EXPECT_EQ(grid.textMatrix(5, 1), "0");
    script.expectMessage("Only real numbers are allowed for constants. Please enter a new constant.").answer(vbOK);
    EXPECT_FALSE(grid.user().edit(5, 1, "abc"));
    // The refused text leaves the cell in edit, so Escape drops it before OK. The constant keeps
    // the 0 that the emptied cell was given.
    grid.user().editorKey(vbKeyEscape);
    form->BTN_OK.user().click();
    EXPECT_EQ(h().HeatRateFlowType, 1);
    EXPECT_FLOAT_EQ(h().HeatRateCurveFitConstant(0), 7);
    EXPECT_FLOAT_EQ(h().HeatRateCurveFitConstant(1), 0);
    EXPECT_FLOAT_EQ(h().HeatRateMaxGraphX, 50);
}

TEST_F(HexFormTest, AnEmptyPolynomialShowsNoneInTheConstantsGrid) {
    heatRateCurve();
    h().NumHeatRateCurveFitConsts = 0;
    auto form = open<HexForm>(1);
    Grid& grid = form->GRD_HeatRateConstants;
    // Four heading rows plus one row for the constants. With none stored, that row reads None and
    // carries row data 0 instead of the 100 of a first constant.
    ASSERT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.textMatrix(4, 1), "None");
    EXPECT_EQ(grid.rowData(4), 0);
    form->BTN_Cancel.user().click();
}

TEST_F(HexFormTest, TheFlashFollowsTheVisibleTabAndTheMaxXBoxRedrawsTheGraph) {
    heatRateCurve();
    h().HeatRateMaxGraphX = 20;
    auto form = open<HexForm>(1);
    EXPECT_EQ(&form->FlashingButton(), &form->BTN_Constants);
    form->TAB_Specs.user().choose(1);
    EXPECT_EQ(&form->FlashingButton(), &form->BTN_HeatRateConstants);
    // The update button stays disabled until the maximum is changed, and is disabled again once
    // the graph has been redrawn.
    EXPECT_FALSE(form->BTN_HeatRateUpdateGraph.enabled());
    form->TAB_HeatRateCurve.user().choose(0);
    form->TXT_HeatRateMaxAxisValue.user().type("80");
    EXPECT_TRUE(form->BTN_HeatRateUpdateGraph.enabled());
    form->BTN_HeatRateUpdateGraph.user().click();
    // The line of 1000 + 50 x is drawn out to the new maximum.
    platform::graph::Graph& graph = form->GRA_HeatRateCurve;
    // Makes the last point current, so that the two reads below return its x and y: 80 and 1000 +
    // 50 * 80 = 5000.
    graph.ThisPoint(graph.NumPoints());
    EXPECT_NEAR(graph.XPosData(), 80, 1e-3);
    EXPECT_NEAR(graph.GraphData(), 1000 + 50 * 80, 1e-2);
    EXPECT_FALSE(form->BTN_HeatRateUpdateGraph.enabled());
    form->BTN_OK.user().click();
    EXPECT_FLOAT_EQ(h().HeatRateMaxGraphX, 80);
}

TEST_F(HexFormTest, OkWithoutAnEditKeepsEveryVariantByteForByte) {
    const std::function<void(HexFormTest&)> variants[] = {
        [](HexFormTest&) {},
        [](HexFormTest& t) { t.counterFlow(); },
        [](HexFormTest& t) {
            // In this configuration the heat-rate field holds a temperature, as its unit shows.
            // The round trip must keep both number and unit, along with a loss curve of one
            // constant.
            t.h().HexType = 7;
            t.h().HeatRate = 150;
            t.h().HeatRateUnits = "deg. F";
            t.h().LossType = 2;
            t.h().LossValueUser(0);
            t.h().CurveFitType = -2;
            t.h().NumCurveFitConsts = 1;
            t.h().CurveFitConstant(0, 3);
            t.h().DesignFactorHeatTransfer = 1.2f;
        },
        [](HexFormTest& t) {
            t.heatRateCurve();
            t.h().HeatRateMaxGraphX = 30;
            t.h().AddLossMultiplier(2, 1, 3, 0, 0);
            t.h().LossMultipliers()->XUnits = "inches";
        },
    };
    for (const auto& variant : variants) {
        // Both lists are emptied and the exchanger is placed anew, so nothing set by one variant
        // carries over. This has to precede the variant, because h() follows jct.
        model.JunctionList().Junctions.assign(2, nullptr);
        model.PipeList().Pipes.assign(1, CPipe{});
        jct = between(15, 1.0f, 1.0f);
        h().LossValueUser(2);
        variant(*this);
        // Taken after the variant's settings and before the form opens, so a change made by
        // opening, showing or storing would show up in the comparison.
        const std::string before = record(*jct);
        auto form = open<HexForm>(1);
        form->BTN_OK.user().click();
        EXPECT_EQ(record(*jct), before);
        // The second pass makes real edits to the configuration and the loss, and Cancel must
        // leave the stored record unchanged.
        auto cancelled = open<HexForm>(1);
        cancelled->TAB_Specs.user().choose(1);
        cancelled->CMB_HeatExchangerType.user().choose("Parallel");
        cancelled->TXT_Loss.setText("9");
        cancelled->BTN_Cancel.user().click();
        EXPECT_EQ(record(*jct), before);
    }
}

}  // namespace
