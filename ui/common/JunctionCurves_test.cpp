// The curve tab of the junction dialogs.
#include "ui/common/Junction.h"

#include "files/Model.h"
#include "files/settings/SettingsState.h"
#include "model/junctions/JctTestSupport.h"
#include "model/junctions/JunctionCurveTitles.h"

#include "foundation/AppGlobals.h"
#include "foundation/CRawDataSet.h"
#include "model/pipes/Preferences.h"
#include "files/settings/OptionSections.h"
#include "files/settings/PreferenceGroups.h"
#include "platform/graph/Graph.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"
#include "model/pipes/PipesState.h"
#include "foundation/FoundationState.h"
#include "testsupport/OnTheDocumentsModel.h"

#include <gtest/gtest.h>

namespace jcv {

using namespace platform::ui;

// The member names matter here. The shared curve code is handed a plain Form and reaches the
// picture, graph, axis box, button and grid by these strings, and a control it cannot find is left
// alone.
class CurveDialog : public Form {
public:
    CurveDialog() : Form("CurveDialog") {}
    Image IMG_Equation{this, "IMG_Equation"};
    platform::graph::Graph GRA_Curve{this, "GRA_Curve"};
    TextBox TXT_MaxAxisValue{this, "TXT_MaxAxisValue"};
    CommandButton BTN_UpdateGraph{this, "BTN_UpdateGraph"};
    Grid GRD_Constants{this, "GRD_Constants"};
};

// One dialog serves a whole test, so several ShowComponentCurve calls in a test draw on the same
// controls, and a later call has to replace what an earlier one left.
class CurveDisplay : public testsupport::OnTheDocumentsModel<JunctionTest> {
protected:
    // The model in use, whose preferred flow type a curve without units takes.
    const Model model = OpenModel();
    // Reads the column from row 0 down to the last row, so comparing the result also checks the
    // number and order of the rows.
    std::vector<std::string> column(int c) {
        std::vector<std::string> out;
        for (int r = 0; r < dialog.GRD_Constants.rows(); ++r) out.push_back(dialog.GRD_Constants.textMatrix(r, c));
        return out;
    }
    CurveDialog dialog;
};

TEST_F(CurveDisplay, AnAllZeroPolynomialDrawsNothingButListsItsConstants) {
    Junction::ComponentCurve curve;
    curve.CurveFitType = 1;
    curve.Constants = {0, 0, 0};
    curve.FlowType = 0;
    curve.FlowUnits = "ft3/sec";
    curve.PressureType = 1;
    curve.PressureUnits = "psid";
    // Enabled beforehand so that the check below proves the call switched the button off.
    dialog.BTN_UpdateGraph.setEnabled(true);
    Junction::ShowComponentCurve(OpenModel(), dialog, curve, 0);
    EXPECT_EQ(dialog.GRA_Curve.NumPoints(), 1);
    EXPECT_FALSE(dialog.BTN_UpdateGraph.enabled());
    EXPECT_EQ(dialog.TXT_MaxAxisValue.text(), "");
    EXPECT_EQ(column(0), (std::vector<std::string>{"Flow Parameter", "Flow Units", "Pressure Parameter",
                                                   "Pressure Units", "a", "b", "c"}));
    EXPECT_EQ(column(1), (std::vector<std::string>{"Volumetric Flow Rate", "ft3/sec", "Pressure Loss", "psid", "0", "0", "0"}));
    // Rows count from 0: row 3 is "Pressure Units", a drop-down cell marked with cell data 1,
    // while row 4 is the constant "a", which is typed in and stays unmarked.
    EXPECT_EQ(dialog.GRD_Constants.cellData(3, 1), 1);
    EXPECT_EQ(dialog.GRD_Constants.cellData(4, 1), 0);
    EXPECT_EQ(dialog.GRA_Curve.BottomTitle, "Q (ft3/sec)");
    EXPECT_EQ(dialog.GRA_Curve.LeftTitle, "dP (psid)");
    EXPECT_EQ(dialog.IMG_Equation.picture(), "equation:dP = a + bQ + cQ^2 + dQ^3 + eQ^4");
    // With a curve the graph holds the table's points from 0 to the axis maximum.
    curve.Constants = {10, 0, -1};
    // The curve is 10 - x^2, which at the axis maximum of 3 is still 1.
    curve.MaxGraphX = 3;
    Junction::ShowComponentCurve(OpenModel(), dialog, curve, 2);
    EXPECT_EQ(dialog.GRA_Curve.NumPoints(), FoundationState().MaxDataPointsInTables + 1);
    EXPECT_EQ(dialog.TXT_MaxAxisValue.text(), "3");
}

TEST_F(CurveDisplay, PressureRatioAndReynoldsTitles) {
    Junction::ComponentCurve ratio;
    ratio.CurveFitType = -4;
    ratio.Constants = {1, 0.5f};
    Junction::ShowComponentCurve(OpenModel(), dialog, ratio, 0);
    EXPECT_FALSE(dialog.IMG_Equation.visible());
    EXPECT_EQ(dialog.GRA_Curve.LeftTitle, "Pressure Ratio");
    // This flow unit appears although the curve's own FlowUnits was left at "None".
    EXPECT_EQ(dialog.GRA_Curve.BottomTitle, "Flow (lbm-R^0.5/s-psia)");
    EXPECT_EQ(column(1)[2], "Pressure Ratio");

    Junction::ComponentCurve reynolds;
    reynolds.CurveFitType = -2;
    reynolds.FlowType = 3;
    reynolds.FlowUnits = "None";
    reynolds.PressureUnits = "psid";
    Junction::ShowComponentCurve(OpenModel(), dialog, reynolds, 0);  // no units: the preferred flow type and unit are taken
    EXPECT_EQ(reynolds.FlowType, model.PipeGroups().ParameterPrefs.DefaultFlowType);
    // The call above took the preferred flow type along with the unit and wrote both into the
    // curve, replacing the 3. The unit is no longer "None" now, so this second 3 is kept.
    reynolds.FlowType = 3;
    Junction::ShowComponentCurve(OpenModel(), dialog, reynolds, 0);
    EXPECT_EQ(dialog.GRA_Curve.BottomTitle, "Re");
    EXPECT_EQ(dialog.GRA_Curve.LeftTitle, "K");
    // Row 1 is the flow unit. A Reynolds number has no dimension, so "None" is its real entry
    // here.
    EXPECT_EQ(column(1)[1], "None");
    EXPECT_EQ(column(1).back(), "None");  // no constants yet

    // X-Y data without a set: no points, the flow and pressure rows only.
    Junction::ComponentCurve table;
    table.CurveFitType = 2;
    table.FlowUnits = "lbm/sec";
    table.FlowType = 1;
    table.PressureUnits = "feet";
    // Flow type 1 goes with a mass flow unit and pressure type 0 with a head in feet, which is why
    // the left title reads "dH".
    table.PressureType = 0;
    Junction::ShowComponentCurve(OpenModel(), dialog, table, 0);
    EXPECT_EQ(dialog.GRA_Curve.NumPoints(), 1);
    EXPECT_EQ(dialog.GRD_Constants.rows(), 4);
    EXPECT_EQ(dialog.GRA_Curve.LeftTitle, "dH (feet)");
    EXPECT_EQ(Junction::GetCurveTitle(5, 1, 0, "psid", "gpm"), "Cv vs. Delta Pressure (psid)");
    // With 2 as the second argument no quantity follows "vs. ", and neither unit is used.
    EXPECT_EQ(Junction::GetCurveTitle(5, 2, 0, "psid", "gpm"), "Cv vs. ");
}

TEST(JunctionGraphDefaults, ALiveGraphTakesThePreferredPaletteAndBackground) {
    // The settings are shared by the whole program, so they are put back at the end. The checks
    // are EXPECTs, which carry on after a failure and so let the restore run.
    const GraphPreferencesRecord saved = IOFILES::SettingsState().GraphPreferences;
    IOFILES::SettingsState().GraphPreferences.Palette = 3;
    IOFILES::SettingsState().GraphPreferences.BackgroundColor = 7;
    CurveDialog dialog;
    dialog.Load();
    Junction::ApplyCurveGraphDefaults(dialog.GRA_Curve);
    EXPECT_EQ(dialog.GRA_Curve.Palette, 3);
    EXPECT_EQ(dialog.GRA_Curve.Background, 7);
    // Drawn once with the new look, then left cleared for the dialog's own data.
    EXPECT_EQ(dialog.GRA_Curve.DrawMode(), 1);
    dialog.Unload();
    IOFILES::SettingsState().GraphPreferences = saved;
}

TEST(JunctionHighlightOption, IsTheMainWindowsHighlightSwitch) {
    const HighlightRecord saved = IOFILES::SettingsState().HighlightPrefs;
    IOFILES::SettingsState().HighlightPrefs.Highlight = true;
    // The answer is the inverse of the switch: highlighting on gives false, off gives true.
    EXPECT_FALSE(Junction::IsPreferenceFlagOff());
    IOFILES::SettingsState().HighlightPrefs.Highlight = false;
    EXPECT_TRUE(Junction::IsPreferenceFlagOff());
    IOFILES::SettingsState().HighlightPrefs = saved;
}

}  // namespace jcv
