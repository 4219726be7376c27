/*
 * Drives the curve fit dialog as a user would and checks what it leaves behind: tabs, headings,
 * table, constants, stored raw data, graph and configuration status. A form is loaded, arranged
 * for a mode and, where needed, shown, either modeless through openLossCurve or modally with a
 * handler that acts while Show waits. Answers to popups, messages and file windows are queued on
 * the TestScript before the click that raises them. ConfigurationStatus links many of the tests:
 * typing, pasting and importing set it to 1, editing a constant sets it to 2, and a fit of the
 * loss curve puts it back to 0. The clipboard and the linked shell live outside the form, so the
 * tests that need them fill or link them themselves.
 */
#include "ui/curvefit/CurveFitConfigurationForm.h"

#include "foundation/AppGlobals.h"
#include "foundation/NumberText.h"
#include "units/Units.h"

#include "platform/system/Clipboard.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "ui/common/DialogLinks.h"
#include "testsupport/UnitFamiliesOfItsOwn.h"
#include "foundation/FoundationState.h"

#include <fstream>

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using namespace platform::ui;

namespace {

// The unit lists of the dialog read the unit families that start-up builds.
const std::vector<int16_t> kLossTypes = {CurveFitType::Polynomial, CurveFitType::InterpolatedXY};

// A dialog arranged as a junction dialog opens it for a loss curve: volumetric flow against pressure.
void openLossCurve(CurveFitConfigurationForm& form, CurveFitMode mode = CurveFitMode::JunctionLoss) {
    form.Load();
    form.IsLoading = true;
    form.ArrangeForMode(mode, kLossTypes);
    form.OPT_Flow[0].setValue(true);
    form.OPT_Pressure[1].setValue(true);
    form.SelectCurveFitType(CurveFitType::Polynomial);
    // Zeroed after the options and the fit type have been set, so a status other than 0 seen later
    // comes from what the test itself does.
    form.ConfigurationStatus = 0;
    form.IsLoading = false;
    form.Show();
}

// Enters one point, X in column 1 and Y in column 2; row 0 is the heading, so points start at row
// 1. A failed ASSERT returns from this helper alone: the calling test is marked as failed but runs
// on.
void type(CurveFitConfigurationForm& form, int row, const std::string& x, const std::string& y) {
    ASSERT_TRUE(form.GRD_Data.user().edit(row, 1, x));
    ASSERT_TRUE(form.GRD_Data.user().edit(row, 2, y));
}

// Includes row 0, so a comparison of two columns also compares their headings unless the caller
// evens them out first.
std::vector<std::string> column(const Grid& grid, int col) {
    std::vector<std::string> texts;
    for (int r = 0; r < grid.rows(); ++r) texts.push_back(grid.textMatrix(r, col));
    return texts;
}

}  // namespace

// Each mode shows its own tabs under their captions (a graph with nothing to draw has none), and the window stays
// laid out whatever it hides.
TEST(CurveFitConfigurationForm, EachModeShowsItsTabsAndIsLaidOut) {
    struct Case {
        CurveFitMode mode;
        // Zero-based indexes of the tabs expected to be visible. The last one also decides which
        // caption is compared with graph: 3 means tab 3, anything else means tab 2. For the
        // compressor, {0, 1}, the caption is therefore read from tab 2 although that tab is
        // hidden.
        std::vector<int> tabs;
        const char* data;
        const char* graph;
    };
    const Case cases[] = {
        {CurveFitMode::Compressor, {0, 1}, "  Compressor/Fan &Data  ", "  Combined &Graph  "},
        {CurveFitMode::JunctionLoss, {0, 3}, "  Junction &Data  ", "  Junction &Graph  "},
        {CurveFitMode::PressureRatioValve, {0, 3}, "  Junction &Data  ", "  Junction &Graph  "},
        {CurveFitMode::HeatRate, {0, 3}, "  Heat Rate &Data  ", "  Heat Rate &Graph  "},
        {CurveFitMode::ReliefValveCv, {0, 3}, "  Cv &Data  ", "  Cv &Graph  "},
        {CurveFitMode::PipeMaterial, {0, 1}, "  Material Property &Data  ", "  Thermal Conductivity  "},
        {CurveFitMode::Insulation, {0, 1}, "  Insulation Property &Data  ", "  Thermal Conductivity  "},
    };
    for (const Case& c : cases) {
        // Adds the mode's number to failure messages, since all modes run through the same
        // expectations.
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A fresh form for each mode, so nothing that one arrangement hid or captioned carries
        // over to the next.
        CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
        openLossCurve(form, c.mode);
        std::vector<int> shown;
        for (int t = 0; t < form.TAB_Data.tabs(); ++t)
            if (form.TAB_Data.tab(t).visible) shown.push_back(t);
        EXPECT_EQ(shown, c.tabs);
        EXPECT_EQ(form.TAB_Data.tab(0).caption, c.data);
        // A graph's tab is captioned for its curve whether or not the curve has data yet.
        EXPECT_EQ(form.TAB_Data.tab(c.tabs.back() == 3 ? 3 : 2).caption, c.graph);
        EXPECT_EQ(form.TAB_Data.currentTab(), 0);
        // The two property modes offer the independent variable's frame in place of the flow
        // frame, so exactly one of the two frames is expected in each case.
        const bool properties = c.mode == CurveFitMode::PipeMaterial || c.mode == CurveFitMode::Insulation;
        EXPECT_EQ(form.FRM_Independent.visible(), properties);
        EXPECT_EQ(form.FRM_Flow.visible(), !properties);
        EXPECT_EQ(form.FRM_Optional.visible(), c.mode == CurveFitMode::Compressor);
        EXPECT_EQ(form.OPT_Flow[3].visible(), c.mode == CurveFitMode::JunctionLoss);
        EXPECT_FALSE(form.TVW_PumpConfigs.visible());
        // Compared with an empty list rather than tested for emptiness, so a failure prints the
        // problems found.
        EXPECT_EQ(layoutProblems(form), std::vector<std::string>{});
    }
}

TEST(CurveFitConfigurationForm, FitOfAParabolaFillsTheConstantsAndKeepsThePointsInAscendingX) {
    TestScript script;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    openLossCurve(form);
    // y = 5 + 2x - 0.5x^2, entered out of order with a blank row between points.
    type(form, 1, "4", "5");
    type(form, 3, "0", "5");
    type(form, 4, "2", "7");
    EXPECT_EQ(form.ConfigurationStatus, 1);
    // Order 2 has three constants and there are three points, so the parabola passes through them
    // exactly: at x = 4, 5 + 8 - 8 = 5, and at x = 2, 5 + 4 - 2 = 7. The fit must give back a, b
    // and c up to rounding.
    form.CMB_CurveOrder.user().choose("2");
    form.BTN_PerformCurveFit.user().click();

    // The index 1 names the curve. In Constant the curve comes second, and the first index is the
    // power of x, counted from 0.
    ASSERT_EQ(form.NumConstants[1], 3);
    EXPECT_EQ(form.CurveFitTypes[1], CurveFitType::Polynomial);
    EXPECT_NEAR(form.Constant(0, 1), 5.0f, 1e-4);
    EXPECT_NEAR(form.Constant(1, 1), 2.0f, 1e-4);
    EXPECT_NEAR(form.Constant(2, 1), -0.5f, 1e-4);
    // The table is kept at once outside the multiple-configuration method.
    EXPECT_EQ(form.ConfigurationStatus, 0);
    // Rows 1, 3 and 4 were filled, so three points show that the blank row 2 was skipped. The
    // points themselves are counted from 1, and each Y must move with its X when they are sorted:
    // 7 stays with 2.
    ASSERT_EQ(form.RawDataObj.NumDataPoints(), 3);
    EXPECT_EQ(form.RawDataObj.XValue(1), 0.0f);
    EXPECT_EQ(form.RawDataObj.XValue(2), 2.0f);
    EXPECT_EQ(form.RawDataObj.XValue(3), 4.0f);
    EXPECT_EQ(form.RawDataObj.YValue(2, 1), 7.0f);

    // One heading row and one row for each constant. Row r shows Constant(r - 1, 1), so c, the
    // factor of x squared, stands in row 3.
    ASSERT_EQ(form.GRD_Constants.rows(), 4);
    EXPECT_EQ(form.GRD_Constants.textMatrix(0, 1), "CONSTANTS");
    EXPECT_EQ(form.GRD_Constants.rowData(0), -1);
    EXPECT_EQ(form.GRD_Constants.textMatrix(1, 0), "a");
    EXPECT_EQ(form.GRD_Constants.textMatrix(3, 0), "c");
    EXPECT_EQ(form.GRD_Constants.rowData(3), 102);
    EXPECT_NEAR(CommonNumbers::ParseSingle(form.GRD_Constants.textMatrix(3, 1)), -0.5f, 1e-4);
    // Largest X 4: 1.05 x 4 = 4.2, rounded up to 5.
    EXPECT_EQ(form.GraphMaxX, 5.0f);
    EXPECT_EQ(form.GraphMinX, 0.0f);
    EXPECT_EQ(form.TXT_MaxAxisValue[0].text(), "5");
}

TEST(CurveFitConfigurationForm, EditingAConstantStoresItAndRefusesText) {
    TestScript script;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    openLossCurve(form);
    // The line through (1, 3) and (3, 7) has slope (7 - 3) / (3 - 1) = 2 and intercept 1. Two
    // points give two constants, and Constant(1, 1) starts out as 2.
    type(form, 1, "1", "3");
    type(form, 2, "3", "7");
    form.BTN_PerformCurveFit.user().click();
    ASSERT_EQ(form.NumConstants[1], 2);
    form.TAB_Data.user().choose(0);  // the fit brought its graph forward

    EXPECT_FALSE(form.GRD_Constants.user().edit(0, 1, "9"));  // the heading row
    script.expectMessage("Only real numbers are allowed for loss factors. Please select a loss factor.");
    EXPECT_FALSE(form.GRD_Constants.user().edit(2, 1, "abc"));
    // Ends the edit that the refusal left open and drops its text, so the constant is still the
    // fitted 2.
    form.GRD_Constants.finishEditing(true);
    EXPECT_NEAR(form.Constant(1, 1), 2.0f, 1e-4);
    ASSERT_TRUE(form.GRD_Constants.user().edit(2, 1, "2.5"));
    // An exact comparison is possible because 2.5 has an exact float representation; the fitted
    // value above needs a tolerance.
    EXPECT_EQ(form.Constant(1, 1), 2.5f);
    // A constant changed by hand leaves the status at 2, whereas typing a point into the data
    // table leaves it at 1.
    EXPECT_EQ(form.ConfigurationStatus, 2);
    // Empty text is not refused here: it stores 0, and the cell shows that 0 instead of staying
    // blank.
    ASSERT_TRUE(form.GRD_Constants.user().edit(1, 1, ""));
    EXPECT_EQ(form.Constant(0, 1), 0.0f);
    EXPECT_EQ(form.GRD_Constants.textMatrix(1, 1), "0");
}

TEST(CurveFitConfigurationForm, NonNumericTableEntryIsRefused) {
    TestScript script;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    openLossCurve(form);
    script.expectMessage("Only real numbers are allowed for loss factors. Please enter a new loss factor.");
    EXPECT_FALSE(form.GRD_Data.user().edit(1, 1, "ten"));
    form.GRD_Data.finishEditing(true);
    // The refused word must not reach the cell once the editor is closed.
    EXPECT_EQ(form.GRD_Data.textMatrix(1, 1), "");
    // Emptying a cell is a valid entry in the data table, since blank rows between points are
    // allowed.
    EXPECT_TRUE(form.GRD_Data.user().edit(1, 1, ""));
}

// The points are typed as into a sheet: a digit on a cell opens it, Enter with no cell open stays in the table.
TEST(CurveFitConfigurationForm, TheTableTakesTypingAndEnterStaysInIt) {
    TestScript script;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    openLossCurve(form);
    Grid& g = form.GRD_Data;
    g.user().click(1, 1);
    // No cell is being edited, so this Enter could fall through to the dialog's OK button and
    // close the form.
    g.user().key(vbKeyReturn);
    ASSERT_TRUE(form.visible()) << "Enter on the table presses no OK";
    g.userCharacter('7');
    ASSERT_TRUE(g.isEditing());
    // The digit that opens the cell must also become its first character, or the first keystroke
    // of each number would be lost.
    EXPECT_EQ(g.editText(), "7");
    // Sent to the open editor, not to the table as above: here Enter commits the text and closes
    // the cell.
    g.user().editorKey(vbKeyReturn);
    EXPECT_EQ(g.textMatrix(1, 1), "7");
    EXPECT_FALSE(g.isEditing());
}

TEST(CurveFitConfigurationForm, NoPointDeselectsTheParameterAndAFitWithNothingSelectedSaysSo) {
    TestScript script;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    openLossCurve(form);
    form.BTN_PerformCurveFit.user().click();
    // With no points the fit leaves a single constant of 0 and takes the selection off the
    // parameter. That lost selection is what makes the second press below report that nothing is
    // selected.
    EXPECT_EQ(form.NumConstants[1], 1);
    EXPECT_EQ(form.Constant(0, 1), 0.0f);
    EXPECT_FALSE(form.LST_CurveFitComponents.selected(0));
    script.expectMessage("No parameters selected for curve fitting!");
    form.TAB_Data.user().choose(0);
    form.BTN_PerformCurveFit.user().click();
}

TEST(CurveFitConfigurationForm, OkAsksToFitUnfittedDataAndNoKeepsTheDialogOpen) {
    TestScript script;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    // Registered before Show(vbModal), because that call does not return until the dialog closes;
    // the handler plays the user in the meantime.
    script.onModal<CurveFitConfigurationForm>([&](CurveFitConfigurationForm& f) {
        type(f, 1, "1", "3");
        type(f, 2, "3", "7");
        script.expectMessage(
                  "The current data has not been curve fit yet. Do you want to curve fit the data and continue?")
            .answer(vbNo);
        f.BTN_OK.user().click();
        // Answering No must neither close the dialog nor fit anything, so the number of constants
        // is still 0.
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(f.NumConstants[1], 0);
        // The second OK raises the question again, as the data are still not fitted; a part of the
        // message text is enough to match it. Yes fits the line through (1, 3) and (3, 7) and then
        // closes the dialog.
        script.expectMessage("Do you want to curve fit").answer(vbYes);
        f.BTN_OK.user().click();
    });
    form.Load();
    form.ArrangeForMode(CurveFitMode::JunctionLoss, kLossTypes);
    form.OPT_Flow[0].setValue(true);
    form.SelectCurveFitType(CurveFitType::Polynomial);
    form.ConfigurationStatus = 0;
    // Starts as true so that the false expected after Show proves that OK cleared it.
    form.Cancelled = true;
    form.Show(vbModal);
    EXPECT_FALSE(form.Cancelled);
    EXPECT_EQ(form.NumConstants[1], 2);
    EXPECT_NEAR(form.Constant(1, 1), 2.0f, 1e-4);
    EXPECT_EQ(form.RawDataObj.NumDataPoints(), 2);
    EXPECT_EQ(form.ConfigurationStatus, 0);
    // One question for each press of OK; the fit that follows Yes adds no message of its own.
    EXPECT_EQ(script.messages().size(), 2u);
}

TEST(CurveFitConfigurationForm, InterpolatedDataHidesTheConstantsAndOkKeepsTheTableWithoutAQuestion) {
    TestScript script;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    script.onModal<CurveFitConfigurationForm>([&](CurveFitConfigurationForm& f) {
        f.LST_CurveFitType.user().choose("Interpolated X-Y Data");
        EXPECT_FALSE(f.GRD_Constants.visible());
        EXPECT_FALSE(f.CMB_CurveOrder.visible());
        // The same button serves both fit types: with interpolated data there are no constants to
        // work out, so it offers to draw the points.
        EXPECT_EQ(f.BTN_PerformCurveFit.caption(), "Graph Data Now");
        type(f, 1, "10", "2");
        f.GRD_Data.user().edit(2, 1, "20");  // Y left empty: the unset marker
        f.BTN_OK.user().click();
    });
    form.Load();
    form.ArrangeForMode(CurveFitMode::JunctionLoss, kLossTypes);
    form.OPT_Flow[0].setValue(true);
    form.Show(vbModal);
    EXPECT_FALSE(form.Cancelled);
    EXPECT_EQ(form.CurveFitTypes[1], CurveFitType::InterpolatedXY);
    ASSERT_EQ(form.RawDataObj.NumDataPoints(), 2);
    EXPECT_EQ(form.RawDataObj.YValue(1, 1), 2.0f);
    // The row with an X but no Y still counts as a point, and its Y reads as the sentinel. The
    // sentinel is cast to float because the expected value must go through the same rounding as
    // the stored one.
    EXPECT_EQ(form.RawDataObj.YValue(2, 1), static_cast<float>(COMMON::GetSentinelValue(3, false)));
    EXPECT_TRUE(script.messages().empty());
}

TEST(CurveFitConfigurationForm, CloseBoxAndCancelBothCancel) {
    TestScript script;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    // The close box is refused as an unload: the form ends its modal showing but stays loaded.
    // That lets the caller read its fields afterwards and show it again, as is done below.
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) { EXPECT_FALSE(f.user().close()); });
    form.Load();
    form.ArrangeForMode(CurveFitMode::HeatRate, kLossTypes);
    form.Show(vbModal);
    EXPECT_TRUE(form.Cancelled);
    EXPECT_TRUE(form.isLoaded());

    // Reset so that the second round shows that the Cancel button sets the flag itself.
    form.Cancelled = false;
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) { f.BTN_Cancel.user().click(); });
    form.Show(vbModal);
    EXPECT_TRUE(form.Cancelled);
}

TEST(CurveFitConfigurationForm, EquationStringPerMode) {
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    form.Load();
    form.ArrangeForMode(CurveFitMode::JunctionLoss, kLossTypes);
    form.OPT_Flow[1].setValue(true);
    EXPECT_EQ(form.EquationString(), "dP = a + bm' + cm'^2 + dm'^3 + em'^4");
    form.VariableKLoss = true;
    form.OPT_Flow[3].setValue(true);
    // In this form e is the exponent of the last term, while in the polynomial above it is the
    // factor of the fourth power.
    EXPECT_EQ(form.EquationString(), "K = a + bRe + cRe^2 + dRe^e");
    // VariableKLoss and the Reynolds option are not undone by the test, so from here on the
    // equation has to follow the newly arranged mode in spite of them.
    form.ArrangeForMode(CurveFitMode::PressureRatioValve, kLossTypes);
    EXPECT_EQ(form.EquationString(), "Press Ratio = f(Flow Parameter)");
    form.ArrangeForMode(CurveFitMode::ReliefValveCv, kLossTypes);
    EXPECT_EQ(form.EquationString(), "Cv = a + bdP + cdP^2 + ddP^3 + edP^4");
}

TEST(CurveFitConfigurationForm, HeadingsFollowTheModeAndTheUnits) {
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    form.Load();
    form.ArrangeForMode(CurveFitMode::JunctionLoss, kLossTypes);
    EXPECT_EQ(form.GRD_Data.cols(), 3);
    form.OPT_Flow[0].setValue(true);
    form.OPT_Pressure[1].setValue(true);
    // Read from the lists instead of written out, because the headings must quote whatever unit is
    // current. The two assertions below keep an empty unit from passing as a heading with nothing
    // between the parentheses.
    const std::string flowUnit = form.CMB_FlowUnits.text();
    const std::string pressureUnit = form.CMB_PressureUnits.text();
    ASSERT_FALSE(flowUnit.empty());
    ASSERT_FALSE(pressureUnit.empty());
    EXPECT_EQ(form.GRD_Data.textMatrix(0, 0), "Data\nPoint");
    EXPECT_EQ(form.GRD_Data.textMatrix(0, 1), "Q\n(" + flowUnit + ")");
    EXPECT_EQ(form.GRD_Data.textMatrix(0, 2), "dP\n(" + pressureUnit + ")");
    EXPECT_EQ(form.GRD_Data.textMatrix(5, 0), "5");

    // The Reynolds number has no unit: its list is emptied and disabled, and the heading ends at
    // the line break without parentheses.
    form.OPT_Flow[3].setValue(true);
    EXPECT_FALSE(form.CMB_FlowUnits.enabled());
    EXPECT_EQ(form.CMB_FlowUnits.listCount(), 0);
    EXPECT_EQ(form.GRD_Data.textMatrix(0, 1), "Re\n");

    form.OPT_Pressure[0].setValue(true);
    EXPECT_EQ(form.LST_CurveFitComponents.list(0), "Head Loss");
    EXPECT_EQ(form.GRD_Data.textMatrix(0, 2), "dH\n(" + form.CMB_PressureUnits.text() + ")");

    form.ArrangeForMode(CurveFitMode::ReliefValveCv, kLossTypes);
    EXPECT_EQ(form.GRD_Data.cols(), 3);
    // The unit of Cv is fixed text in the heading and does not come from a unit list; the pressure
    // ratio below has no unit at all.
    EXPECT_EQ(form.GRD_Data.textMatrix(0, 2), "Cv\n(gpm/psid^0.5)");
    form.ArrangeForMode(CurveFitMode::PressureRatioValve, kLossTypes);
    EXPECT_EQ(form.GRD_Data.textMatrix(0, 2), "Pressure\nRatio");
}

TEST(CurveFitConfigurationForm, AUnitChangeNeverChangesANumber) {
    TestScript script;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    openLossCurve(form);
    type(form, 1, "1", "3");
    type(form, 2, "3", "7");
    form.BTN_PerformCurveFit.user().click();
    const auto data = column(form.GRD_Data, 2);
    const auto constants = column(form.GRD_Constants, 1);
    const float b = form.Constant(1, 1);
    ASSERT_GE(form.CMB_PressureUnits.listCount(), 2);
    // Picks an entry that differs from the current one: the second if the first is selected,
    // otherwise the first. This needs at least two entries, hence the assertion above.
    const std::string other = form.CMB_PressureUnits.list(form.CMB_PressureUnits.listIndex() == 0 ? 1 : 0);
    form.CMB_PressureUnits.user().choose(other);
    EXPECT_EQ(form.GRD_Data.textMatrix(0, 2), "dP\n(" + other + ")");
    auto after = column(form.GRD_Data, 2);
    // The heading is the one cell that may change with the unit, so it is evened out before the
    // rest is compared.
    after[0] = data[0];
    EXPECT_EQ(after, data);
    EXPECT_EQ(column(form.GRD_Constants, 1), constants);
    EXPECT_EQ(form.Constant(1, 1), b);
    // The fit has already stored the table and set the status to 0. Marking it as edited and
    // accepting stores the table again, now under the new unit, and the first Y must still be 3:
    // the number is relabelled, not converted.
    form.ConfigurationStatus = 1;
    form.BTN_Accept_Click();
    EXPECT_EQ(form.RawDataObj.YUnits(1), other);
    EXPECT_EQ(form.RawDataObj.YValue(1, 1), 3.0f);
}

// One paste: clip holds tabs between columns and line breaks between rows, and row and col name
// the cell clicked before pasting. The check covers just the rows listed in expected, starting at
// table row 1.
struct PasteCase {
    const char* name;
    std::string clip;
    int row, col;
    std::vector<std::vector<std::string>> expected;  // rows 1.. of columns 1 and 2
};

TEST(CurveFitConfigurationForm, PasteSpreadsTheClipboardOverTheTable) {
    // A single column goes where the click was, but two or more columns start at column 1, and
    // what lies beyond column 2 is dropped. Pasting 1, 2, 3, 4 at row 2, column 2 therefore leaves
    // 1 and 2 in row 2 and nothing in row 1.
    const PasteCase cases[] = {
        {"one column at column 2", "7\r\n8", 2, 2, {{"", ""}, {"", "7"}, {"", "8"}}},
        {"four columns fill columns 1 and 2", "1\t2\t3\t4\r\n5\t6\t7\t8", 2, 2, {{"", ""}, {"1", "2"}, {"5", "6"}}},
        {"two columns from column 2 start at column 1", "1\t2", 1, 2, {{"1", "2"}}},
        {"words are emptied", "1\tabc\r\nx\t4", 1, 1, {{"1", ""}, {"", "4"}}},
    };
    for (const PasteCase& c : cases) {
        TestScript script;
        CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
        openLossCurve(form);
        // A status that pasting does not produce, so the 1 expected at the end must come from the
        // paste.
        form.SetConfigurationStatus(4);
        system::clipboard().SetText(c.clip);
        form.GRD_Data.user().click(c.row, c.col);
        // Menu entries are picked by number: 1 pastes, 2 clears the table, 3 clears everything, 4
        // imports and 5 copies. Renumbering the menu would break each of these tests.
        script.expectPopup("Curve Fit").pick(1);
        form.BTN_EditGrid.user().click();
        for (size_t r = 0; r < c.expected.size(); ++r)
            for (int col = 1; col <= 2; ++col)
                EXPECT_EQ(form.GRD_Data.textMatrix(static_cast<int>(r) + 1, col), c.expected[r][col - 1])
                    << c.name << " row " << r + 1 << " col " << col;
        EXPECT_EQ(form.ConfigurationStatus, 1) << c.name;
    }
}

TEST(CurveFitConfigurationForm, CopyLeavesOutHeadingsAndRowNumbers) {
    TestScript script;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    openLossCurve(form);
    type(form, 1, "1", "3");
    form.GRD_Data.user().edit(2, 1, "2");
    script.expectPopup("Curve Fit").pick(5);
    form.BTN_EditGrid.user().click();
    const std::string text = system::clipboard().GetText();
    // rfind with position 0 is a test for how the text begins. An empty cell still gets its tab,
    // so row 2 ends in a tab and the blank row 3 is a tab alone; this keeps the columns aligned
    // when the text is pasted elsewhere.
    EXPECT_EQ(text.rfind("1\t3\r\n2\t\r\n\t\r\n", 0), 0u) << text;
    EXPECT_EQ(text.find('Q'), std::string::npos);
}

TEST(CurveFitConfigurationForm, ClearTableKeepsConstantsAndClearAllEmptiesThem) {
    TestScript script;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    openLossCurve(form);
    type(form, 1, "1", "3");
    type(form, 2, "3", "7");
    form.BTN_PerformCurveFit.user().click();
    ASSERT_EQ(form.NumConstants[1], 2);
    form.TAB_Data.user().choose(0);

    script.expectPopup("Curve Fit").pick(2);
    script.expectMessage("Clear all data in table?").cancel();
    form.BTN_EditGrid.user().click();
    // Cancelling the question leaves the table as it was.
    EXPECT_EQ(form.GRD_Data.textMatrix(1, 1), "1");

    script.expectPopup("Curve Fit").pick(2);
    script.expectMessage("Clear all data in table?").answer(vbOK);
    form.BTN_EditGrid.user().click();
    EXPECT_EQ(form.GRD_Data.textMatrix(1, 1), "");
    // Clearing covers the points but not row 0: the heading must survive.
    EXPECT_EQ(form.GRD_Data.textMatrix(0, 1).substr(0, 2), "Q\n");
    EXPECT_EQ(form.NumConstants[1], 2);
    EXPECT_EQ(form.GRD_Constants.rows(), 3);

    // Typed again so that clearing everything has a point to remove.
    type(form, 1, "1", "3");
    script.expectPopup("Curve Fit").pick(3);
    script.expectMessage("Clear all raw data and curve fit data?").answer(vbOK);
    form.BTN_EditGrid.user().click();
    EXPECT_EQ(form.GRD_Data.textMatrix(1, 1), "");
    EXPECT_EQ(form.NumConstants[1], 0);
    // With no constants the grid keeps its heading and one row that reads None, rather than
    // shrinking to the heading alone.
    ASSERT_EQ(form.GRD_Constants.rows(), 2);
    EXPECT_EQ(form.GRD_Constants.textMatrix(1, 1), "None");
    EXPECT_EQ(form.GRA_Curve[1].DrawMode(), platform::graph::kDrawClear);
}

TEST(CurveFitConfigurationForm, StatusLabelShowsOnlyWhereTheModeShowsIt) {
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    form.Load();
    form.ArrangeForMode(CurveFitMode::HeatRate, kLossTypes);
    form.SetConfigurationStatus(1);
    EXPECT_EQ(form.LBL_ConfigurationStatus.caption(), "Editing configuration. Curve fit not completed yet.");
    EXPECT_FALSE(form.BTN_Accept.enabled());
    form.SetConfigurationStatus(2);
    EXPECT_TRUE(form.BTN_Accept.enabled());
    // Compares just the first 42 characters, so the rest of the caption may change without failing
    // here.
    EXPECT_EQ(form.LBL_ConfigurationStatus.caption().substr(0, 42), "Configuration completed but not yet update");

    CurveFitConfigurationForm loss(testsupport::UnitFamiliesOfItsOwn());
    loss.Load();
    loss.ArrangeForMode(CurveFitMode::JunctionLoss, kLossTypes);
    loss.SetConfigurationStatus(1);
    // The status is the same 1 that gives a caption in heat rate mode, but for a junction loss the
    // label stays empty.
    EXPECT_EQ(loss.LBL_ConfigurationStatus.caption(), "");
}

TEST(CurveFitConfigurationForm, AFitRedrawsTheCurveGraphWithItsTitlesAndPoints) {
    TestScript script;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    openLossCurve(form);
    type(form, 1, "0", "5");
    type(form, 2, "2", "7");
    type(form, 3, "4", "5");
    form.BTN_PerformCurveFit.user().click();
    // The loss curve's graph comes forward.
    EXPECT_EQ(form.TAB_Data.currentTab(), 3);
    platform::graph::Graph& g = form.GRA_Curve[1];
    // The curve is sampled at a fixed number of positions that does not depend on the three points
    // typed, running from the lowest X to GraphMaxX with both ends included.
    ASSERT_EQ(g.NumPoints(), FoundationState().MaxDataPointsInTables + 1);
    // Switched off so that reading a value leaves the graph on the point chosen with ThisPoint.
    g.AutoInc = false;
    g.ThisPoint(1);
    EXPECT_DOUBLE_EQ(g.XPosData(), 0.0);
    // The order was left alone, yet the curve must reach 5 at x = 0. A least-squares straight line
    // would be flat at 17 / 3, about 5.67, so this also shows that a higher order was used.
    EXPECT_NEAR(g.GraphData(), 5.0, 1e-4);
    g.ThisPoint(g.NumPoints());
    EXPECT_DOUBLE_EQ(g.XPosData(), form.GraphMaxX);
    EXPECT_EQ(g.LabelXFormat, "#0.0");
    EXPECT_EQ(g.BottomTitle, "Volumetric Flow Rate (" + form.CMB_FlowUnits.text() + ")");
    EXPECT_EQ(g.LeftTitle, "Pressure Loss (" + form.CMB_PressureUnits.text() + ")");
    // A fitted curve is a line; only the table's three points lie over it as symbols.
    EXPECT_EQ(g.GraphStyle, platform::graph::kStyleLines);
    g.ThisSet(1);
    EXPECT_EQ(g.SymbolData(), platform::graph::kSymbolNone);
    // The overlay holds the table's points: the third lies at x = 4, and the fourth has no data
    // behind it and must be hidden.
    g.ThisPoint(3);
    EXPECT_DOUBLE_EQ(g.OverlayXPosData(), 4.0);
    EXPECT_FALSE(g.OverlayHidden());
    g.ThisPoint(4);
    EXPECT_TRUE(g.OverlayHidden());
    EXPECT_EQ(g.DrawMode(), platform::graph::kDrawDraw);

    // A new axis limit waits for "Update G&raph".
    form.TXT_MaxAxisValue[1].user().type("10");
    // The limit typed into one box is copied to the other two, so all the graphs keep a common X
    // axis.
    EXPECT_EQ(form.TXT_MaxAxisValue[0].text(), "10");
    EXPECT_EQ(form.TXT_MaxAxisValue[2].text(), "10");
    ASSERT_TRUE(form.BTN_Graph[1].enabled());
    form.BTN_Graph[1].user().click();
    // Set again because the redraw has just rebuilt the graph. The last sample then moves from the
    // rounded 5 to the limit of 10.
    g.AutoInc = false;
    g.ThisPoint(g.NumPoints());
    EXPECT_DOUBLE_EQ(g.XPosData(), 10.0);
    // The limit is shared, so pressing one update button settles the change for the other one as
    // well.
    EXPECT_FALSE(form.BTN_Graph[0].enabled());
}

// Interpolated data are the measured points themselves: the graph marks each of them.
TEST(CurveFitConfigurationForm, InterpolatedDataAreDrawnWithTheirPointsMarked) {
    TestScript script;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    openLossCurve(form);
    form.LST_CurveFitType.user().choose("Interpolated X-Y Data");
    type(form, 1, "0", "5");
    type(form, 2, "2", "7");
    form.BTN_PerformCurveFit.user().click();
    EXPECT_EQ(form.GRA_Curve[1].GraphStyle, platform::graph::kStyleLinesAndSymbols);
    EXPECT_EQ(form.GRA_Curve[1].DrawMode(), platform::graph::kDrawDraw);
}

namespace {
// The main window's data-format window: answers with a comma separator and no heading line, or cancels.
struct FormatWindow : DialogLinks::Shell {
    bool accept = true;
    // Keeps the format text the dialog passed in, so the test can check it afterwards.
    std::string format;
    bool ShowCompressorFormat(const std::string&, const std::string& formatText, int32_t& separator,
                              bool& ignoreFirstLine) override {
        format = formatText;
        // The out parameters are filled even when the answer is a cancel; the returned value alone
        // tells the two apart.
        separator = 0;
        ignoreFirstLine = false;
        return accept;
    }
};
}  // namespace

TEST(CurveFitConfigurationForm, ImportFillsTheTableThroughTheFileAndFormatWindows) {
    testsupport::TempFolder folder;
    const std::string path = (folder.path() / "loss.csv").string();
    std::ofstream(path) << "1,3\n2,abc\n3,7\n";
    FormatWindow shell;
    Link<DialogLinks::Shell>::Scoped linked(&shell);
    TestScript script;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    openLossCurve(form);
    // Lies below the three rows of the file, so it shows whether an import empties the old table
    // first or merely writes over its top.
    type(form, 5, "9", "9");
    form.SetConfigurationStatus(2);

    script.expectPopup("Curve Fit").pick(4);
    script.expectFileDialog("Import File").cancel();
    form.BTN_EditGrid.user().click();
    EXPECT_EQ(form.GRD_Data.textMatrix(5, 1), "9");

    script.expectPopup("Curve Fit").pick(4);
    script.expectFileDialog("Import File").choose(path);
    form.BTN_EditGrid.user().click();
    // The format text names the columns by the symbols used in the table's headings, without their
    // units.
    EXPECT_EQ(shell.format, "Q, dP");
    EXPECT_EQ(form.GRD_Data.textMatrix(1, 2), "3");
    EXPECT_EQ(form.GRD_Data.textMatrix(2, 2), "");
    EXPECT_EQ(form.GRD_Data.textMatrix(3, 2), "7");
    EXPECT_EQ(form.GRD_Data.textMatrix(5, 1), "");
    EXPECT_EQ(form.ConfigurationStatus, 1);

    // Row 1 still holds 1 and 3 from the import above, so the cell checked at the end has
    // something to lose.
    shell.accept = false;
    script.expectPopup("Curve Fit").pick(4);
    script.expectFileDialog("Import File").choose(path);
    form.BTN_EditGrid.user().click();
    EXPECT_EQ(form.GRD_Data.textMatrix(1, 1), "");  // a cancelled format window leaves an empty table
}

TEST(CurveFitConfigurationForm, CtrlKBringsTheCalculator) {
    struct Calculator : DialogLinks::Shell {
        int shown = 0;
        void ShowWindowsCalculator() override { ++shown; }
    } shell;
    Link<DialogLinks::Shell>::Scoped linked(&shell);
    TestScript script;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    openLossCurve(form);
    form.user().key(vbKeyK, vbCtrlMask);
    form.user().key(vbKeyK, vbCtrlMask | vbShiftMask);
    form.user().key(vbKeyK, 0);
    // Ctrl+K counts with and without Shift, and K alone does not: two of the three key presses.
    EXPECT_EQ(shell.shown, 2);
}

// A single curve's graph tab stands from the opening; clearing all of the curve's data takes it away and a new
// fit brings it back.
TEST(CurveFitConfigurationForm, ClearingAllDataHidesTheGraphTabUntilTheNextFit) {
    TestScript script;
    CurveFitConfigurationForm form(testsupport::UnitFamiliesOfItsOwn());
    openLossCurve(form);
    ASSERT_TRUE(form.TAB_Data.tab(3).visible);
    type(form, 1, "1", "3");
    type(form, 2, "3", "7");
    form.BTN_PerformCurveFit.user().click();
    EXPECT_TRUE(form.TAB_Data.tab(3).visible);
    form.TAB_Data.user().choose(0);
    script.expectMessage("Clear all raw data and curve fit data?").answer(vbOK);
    // Calls the menu handler directly with the number of the clear-all entry, so no popup has to
    // be queued, just the answer to its question.
    form.ABR_Local_Click(3);
    EXPECT_FALSE(form.TAB_Data.tab(3).visible);
    EXPECT_EQ(form.TAB_Data.currentTab(), 0);
    // The points have to be entered again because clearing everything emptied the table too.
    type(form, 1, "1", "3");
    type(form, 2, "3", "7");
    form.BTN_PerformCurveFit.user().click();
    EXPECT_TRUE(form.TAB_Data.tab(3).visible);
    EXPECT_EQ(form.TAB_Data.currentTab(), 3);
    EXPECT_TRUE(script.done());
}
