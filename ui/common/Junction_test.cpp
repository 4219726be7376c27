/*
 * Checks the helpers of Junction in four tests: the lookups from codes to texts, the filling of a
 * list box, the import of a data file into a grid, and the curve equation with its picture. The
 * lookups are plain calls compared with literals, while the other tests put a control on a form,
 * hand it to the helper and read the outcome back from the control. In the import test each
 * expected message is registered with the TestScript before the call that brings it up.
 */
#include "ui/common/Junction.h"

#include "platform/ui/Form.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;
using namespace platform::ui;

TEST(Junction, CurveTexts) {
    EXPECT_EQ(Junction::GetCurveFitTypeText(1), "Polynomial");
    EXPECT_EQ(Junction::GetCurveFitTypeText(-2), "Variable K");
    EXPECT_EQ(Junction::GetCurveFitTypeText(2), "Interpolated X-Y Data");
    EXPECT_EQ(Junction::GetCurveFitTypeText(-4), "Pressure Ratio");
    // A code outside the known fit types gives an empty text instead of an error.
    EXPECT_EQ(Junction::GetCurveFitTypeText(3), "");
    EXPECT_EQ(Junction::GetNPSHText(0, 1, false, 0), "Head Rise");
    EXPECT_EQ(Junction::GetNPSHText(1, 0, false, 0), "Pressure Loss");
    EXPECT_EQ(Junction::GetNPSHText(1, 7, false, 0), "Pressure");
    EXPECT_EQ(Junction::GetNPSHText(1, 1, true, 0), "dP");
    // With -1 as the last argument the NPSH wording replaces the head or pressure wording: the
    // short form here, the long form on the next line.
    EXPECT_EQ(Junction::GetNPSHText(0, 1, true, -1), "NPSHR");
    EXPECT_EQ(Junction::GetNPSHText(1, 1, false, -1), "Net Positive Suction Pressure Required");
    EXPECT_EQ(Junction::GetCompressorCurveText(0, true), "Eff.");
    EXPECT_EQ(Junction::GetCompressorCurveText(1, false), "Power");
    EXPECT_EQ(Junction::GetFlowParameterText(1, true), "m' ");
    EXPECT_EQ(Junction::GetFlowParameterText(0, false), "Volumetric Flow Rate");
    // The count bounds the scan. The only non-zero value stands at index 2, so a count of 3
    // reaches it and a count of 2 stops before it.
    const std::vector<float> values = {0, 0, 2};
    EXPECT_TRUE(Junction::AnyNonZero(3, values));
    EXPECT_FALSE(Junction::AnyNonZero(2, values));
    const int percents[] = {25, 50, 75, 100, 60};
    // The last pair is the fallback: 60 is none of the four sizes before it and shares index 0
    // with 100.
    const int indexes[] = {3, 2, 1, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Junction::IconSizePercentToIndex(percents[i]), indexes[i]);
}

TEST(Junction, CurveFitTypeListHoldsTheCodesAsItemData) {
    Form form("F");
    ListBox list(&form, "LST");
    Junction::FillCurveFitTypeList(list, 0, true);
    ASSERT_EQ(list.listCount(), 2);
    EXPECT_EQ(list.itemData(1), 2);
    EXPECT_EQ(list.listIndex(), 0);
    // The same list is filled again on purpose: a count of 1 afterwards shows that the two earlier
    // entries were removed, not added to.
    Junction::FillCurveFitTypeList(list, -2, false);
    ASSERT_EQ(list.listCount(), 1);
    EXPECT_EQ(list.list(0), "Variable K");
    EXPECT_EQ(list.listIndex(), -1);
}

TEST(Junction, ImportReadsValuesPerLineAndReportsItsFailures) {
    TestScript script;
    testsupport::TempFolder folder;
    const std::string path = (folder.path() / "curve.txt").string();
    std::ofstream(path) << "Q,dH,Eff\r\n0,100,x\r\n10,90,60,99\r\n";
    Form form("F");
    Grid grid(&form, "GRD");
    grid.setCols(4);
    grid.setRows(5);
    // The status works both ways: -1 on entry asks for failures to be reported, and on return 0
    // means success and -1 failure.
    int16_t status = -1;
    Junction::ImportDataFileIntoGrid(grid, path, 0, true, status, 3, -1);
    EXPECT_EQ(status, 0);
    // The heading line was skipped here, so the first data line fills row 1, and value n of a line
    // goes to column n: 100 is the second value.
    EXPECT_EQ(grid.textMatrix(1, 2), "100");
    EXPECT_EQ(grid.textMatrix(1, 3), "");  // an unreadable value
    EXPECT_EQ(grid.textMatrix(2, 3), "60");

    script.expectMessage("Could not find specified import file: " + path + "x. Import was not completed.");
    status = -1;
    Junction::ImportDataFileIntoGrid(grid, path + "x", 0, false, status, 2, -1);
    EXPECT_EQ(status, -1);
    // Without the report flag a failure is silent.
    status = 0;
    Junction::ImportDataFileIntoGrid(grid, path + "x", 0, false, status, 2, -1);
    EXPECT_EQ(status, -1);

    // Lines past the row limit are dropped, and the user is told so.
    script.expectMessage("Maximum number of values in import file is 1. The first 1 were entered into the table, "
                         "and the rest were ignored.");
    status = -1;
    // The limit of 2 leaves room for one line of values, hence the 1 in the message. As the
    // heading is not skipped this time, it takes that one line.
    Junction::ImportDataFileIntoGrid(grid, path, 0, false, status, 2, 2);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(grid.textMatrix(1, 1), "");  // the heading line is no number
}

TEST(Junction, CurveEquationFormsAndTheirPicture) {
    // The order is the highest power, held at 4: order 9 gives the same text as order 4, and order
    // 0 leaves only the constant a. Type 2 names a function and no powers, and type 0 has no
    // equation.
    const struct {
        int16_t flow, pressure, type, order;
        const char* text;
    } cases[] = {
        {0, 0, 1, 4, "dH = a + bQ + cQ^2 + dQ^3 + eQ^4"},
        {1, 1, 1, 1, "dP = a + bm'"},
        {0, 1, 1, 0, "dP = a"},
        {0, 0, 1, 9, "dH = a + bQ + cQ^2 + dQ^3 + eQ^4"},
        {2, 6, 1, 2, "Heat Rate = a + bV + cV^2"},
        {1, 4, 2, 4, "Cv = f(dP), interpolated from X-Y data"},
        {0, 0, 2, 4, "dH = f(Q), interpolated from X-Y data"},
        {3, 1, -2, 2, "K = a + bRe + cRe^2 + dRe^e"},
        {0, 0, 0, 4, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Junction::CurveEquationText(c.flow, c.pressure, c.type, c.order), c.text) << c.text;
    platform::ui::Form form("EquationForm");
    platform::ui::Image picture(&form, "IMG_Equation");
    Junction::ShowCurveEquation(0, 0, 1, 2, picture);
    EXPECT_EQ(picture.picture(), "equation:dH = a + bQ + cQ^2");
    // Type 0 has no equation text, and the picture of the call before stays in place; type -4
    // below hides the picture instead.
    Junction::ShowCurveEquation(0, 0, 0, 2, picture);
    EXPECT_EQ(picture.picture(), "equation:dH = a + bQ + cQ^2");
    Junction::ShowCurveEquation(0, 0, -4, 2, picture);
    EXPECT_FALSE(picture.visible());
}
