// The thermophysical property tab of the material database editor: grid, entry and graph.
#include "ui/databases/MaterialEditForm.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fluids/dialogs/FluidGraphForm.h"
#include "foundation/controls/DialogShell.h"
#include "platform/canvas/Renderer.h"
#include "platform/ui/TestScript.h"
#include "ui/curvefit/CurveFitConfigurationForm.h"
#include "ui/databases/MaterialEditorTestSupport.h"
#include "model/pipes/PipesState.h"
#include "testsupport/UnitFamiliesOfItsOwn.h"

using namespace platform::ui;

namespace {

// Density 490 lbm/ft3 and a conductivity of 10 + 0.1 T Btu/hr-ft-F from 0 to 100 deg. F.
CThermalProperties copperProperties() {
    // Index 0 is the density and 1 the conductivity. No curve-fit type is set, and the tests rely
    // on both starting as polynomials.
    CThermalProperties p(5);
    p.TemperatureUnits = "deg. F";
    p.MaxTemp = 100;
    p.MinTemp = 0;
    p.PropertyUnits(0, "lbm/ft3");
    p.NumCurveFitConsts(0, 1);
    p.CurveFitConstant(0, 0, 490);
    p.PropertyUnits(1, "Btu/hr-ft-F");
    p.NumCurveFitConsts(1, 2);
    // The line runs from 10 at 0 degrees to 20 at 100 degrees, the two end values the graph test
    // checks.
    p.CurveFitConstant(1, 0, 10);
    p.CurveFitConstant(1, 1, 0.1f);
    return p;
}

// Opens the editor on its property tab for each test. Tests write PhysicalPropertiesText straight
// into PipesState and then click a tree node, which makes the form read it. Material 1 is Steel
// and material 2 is Copper.
class PropertyTab : public materialtest::MaterialLibraryTest {
protected:
    PropertyTab() {
        form.Load();
        form.Show();
        form.TAB_Specs.user().choose(3);
    }
    ~PropertyTab() override {
        // A form that is already closed must not be unloaded a second time.
        if (form.isLoaded()) form.Unload(vbFormCode);
    }
    void click(const std::string& key) { form.TVW_Materials.user().click(form.TVW_Materials.find(key)); }
    // Puts the grid into one string, cells ended by "|" and ";", so that a single comparison
    // covers the row count, the order and the texts.
    std::string grid() const {
        std::string out;
        const Grid& g = form.GRD_PhysicalProperties;
        for (int r = 0; r < g.rows(); ++r) out += g.textMatrix(r, 0) + "|" + g.textMatrix(r, 1) + ";";
        return out;
    }

    // A member of the derived fixture, so it is built after the base fixture and destroyed before
    // it.
    MaterialEditForm form{testsupport::UnitFamiliesOfItsOwn()};
};

TEST_F(PropertyTab, GridRowsPerKindOfData) {
    // Only the conductivity's type changes; its units and two constants stay, and without them the
    // grid would report no data.
    CThermalProperties xy = copperProperties();
    xy.CurveFitType(1, CurveFit::XYData);
    const struct {
        const char* name;
        std::string text;
        const char* rows;
    } cases[] = {
        {"none", "", "Parameter|RHO;Data|None;Parameter|K;Data|None;"},
        {"polynomial", "1," + copperProperties().BuildThermalFields(),
         "Parameter|RHO;Units|lbm/ft3;a|490;Parameter|K;Units|Btu/hr-ft-F;a|10;b|0.1;"},
        {"x-y", "1," + xy.BuildThermalFields(), "Parameter|RHO;Units|lbm/ft3;a|490;Parameter|K;Interpolated Data|N/A;"},
    };
    for (const auto& c : cases) {
        PipesState().PipeMaterials[2].PhysicalPropertiesText = c.text;
        // From the second case on the Copper type is still selected, so going to Steel first makes
        // the next click a real change of selection.
        click("m1");
        // A type node is clicked on purpose: the grid must show the properties of the material
        // that the type belongs to.
        click("t1 s1 m2");
        EXPECT_EQ(grid(), c.rows) << c.name;
        // The symbol cell of each later property's heading row.
        const Grid& g = form.GRD_PhysicalProperties;
        // Starts below the first heading in row 0 to find the conductivity's. It stands in row 2
        // when there is no data and in row 3 after density rows for units and a.
        int heading = 1;
        while (heading < g.rows() && g.textMatrix(heading, 0) != "Parameter") ++heading;
        ASSERT_LT(heading, g.rows()) << c.name;
        EXPECT_EQ(g.cellBackColor(heading, 1), vbButtonFace) << c.name;
        // The row above is the density's last data row; it shows that the shading covers the
        // heading alone.
        EXPECT_NE(g.cellBackColor(heading - 1, 1), vbButtonFace) << c.name;
    }
    // Copper comes from the local database and may be edited; Steel is internal, so selecting it
    // must disable the button.
    EXPECT_TRUE(form.BTN_SpecifyPhysicalProperties.enabled());
    EXPECT_GT(form.FRM_Graph.left(), form.GRD_PhysicalProperties.left() + form.GRD_PhysicalProperties.width());
    click("m1");
    EXPECT_FALSE(form.BTN_SpecifyPhysicalProperties.enabled());
}

TEST_F(PropertyTab, SpecifiedPropertiesAreStoredOnTheMaterial) {
    TestScript script;
    // The handler is registered before the click because the dialog is modal: it runs while the
    // click is still being handled and has to close the dialog itself.
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        EXPECT_EQ(f.caption(), "Pipe Physical Properties");
        f.CMB_TemperatureUnits.user().choose("deg. F");
        f.TXT_MaxTemp.user().type("300");
        f.TXT_MinTemp.user().type("0");
        // Row 1, column 1 is the units cell that the transfer reads for the conductivity.
        ASSERT_TRUE(f.GRD_ParameterUnits.user().chooseListItem(1, 1, "W/m-K"));
        // The result of a fit is put directly into column 1, the column the transfer takes type,
        // count and constants from.
        f.CurveFitTypes[1] = CurveFit::Polynomial;
        f.NumConstants[1] = 2;
        f.Constant(0, 1) = 400.0f;
        f.Constant(1, 1) = -0.05f;
        f.TAB_Data.setTab(1);  // the density stands on its own tab
        f.TXT_MaterialDensity.user().type("8900");
        f.CMB_MaterialDensityUnits.user().choose("kg/m3");
        f.BTN_OK.user().click();
    });
    click("m2");
    form.BTN_SpecifyPhysicalProperties.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(form.DatabaseChanged);
    // Parsed again from the stored text, so the check covers writing and reading together.
    const CThermalProperties p = MaterialThermalProperties(PipesState().PipeMaterials[2]);
    EXPECT_EQ(p.TemperatureUnits, "deg. F");
    EXPECT_EQ(p.MaxTemp, 300);
    EXPECT_EQ(p.PropertyUnits(1), "W/m-K");
    EXPECT_EQ(p.NumCurveFitConsts(1), 2);
    EXPECT_FLOAT_EQ(p.CurveFitConstant(1, 1), -0.05f);
    EXPECT_EQ(p.PropertyUnits(0), "kg/m3");
    EXPECT_FLOAT_EQ(p.CurveFitConstant(0, 0), 8900);
    // No node is clicked again: accepting the dialog must refill the grid by itself.
    EXPECT_EQ(grid(), "Parameter|RHO;Units|kg/m3;a|8900;Parameter|K;Units|W/m-K;a|400;b|-0.05;");
}

// Compares the complete stored text, so that a change to any field would show, not only one to the
// temperature typed here.
TEST_F(PropertyTab, CancelledEntryChangesNothing) {
    PipesState().PipeMaterials[2].PhysicalPropertiesText = "1," + copperProperties().BuildThermalFields();
    const std::string before = PipesState().PipeMaterials[2].PhysicalPropertiesText;
    TestScript script;
    script.onModal<CurveFitConfigurationForm>([](CurveFitConfigurationForm& f) {
        f.TXT_MaxTemp.setText("999");
        f.BTN_Cancel.user().click();
    });
    click("m2");
    form.BTN_SpecifyPhysicalProperties.user().click();
    EXPECT_EQ(PipesState().PipeMaterials[2].PhysicalPropertiesText, before);
    EXPECT_FALSE(form.DatabaseChanged);
    EXPECT_TRUE(script.done());
}

TEST_F(PropertyTab, GraphOfAMissingPropertyIsRefused) {
    TestScript script;
    script.expectMessage("Thermal Conductivity not specified. Cannot show graph.");
    // Nobody has chosen an entry yet; filling the list selects the first one. Copper starts
    // without properties, so graphing it leads to the message.
    ASSERT_EQ(form.CMB_GraphPropertyTypes.text(), "Thermal Conductivity");
    click("m2");
    form.BTN_Graph.user().click();
    EXPECT_TRUE(script.done());
}

// The handler checks the curve while the graph window is open and closes it at the end, which lets
// the button click return.
TEST_F(PropertyTab, GraphHas101PointsFromMinToJustBelowMaxAndRendersToPng) {
    PipesState().PipeMaterials[2].PhysicalPropertiesText = "1," + copperProperties().BuildThermalFields();
    const std::filesystem::path png = folder / "conductivity.png";
    TestScript script;
    script.onModal<FluidGraphForm>([&](FluidGraphForm& graph) {
        EXPECT_EQ(graph.LBL_Text[0].caption(), "Copper");
        EXPECT_EQ(graph.LBL_Text[1].caption(), "Polynomial, k (Btu/hr-ft-F) vs. Temperature (deg. F)");
        EXPECT_EQ(graph.LBL_Text[2].caption(), "k(T) = a + bT + cT^2 + dT^3 + eT^4");
        EXPECT_EQ(graph.LBL_Text[4].caption(), "b: 0.1");
        auto& g = graph.GRA_Curve;
        ASSERT_EQ(g.NumPoints(), 101);
        g.ThisSet(1);
        g.ThisPoint(1);
        EXPECT_EQ(g.XPosData(), 0);
        EXPECT_NEAR(g.GraphData(), 10, 1e-5);
        g.ThisPoint(101);
        // The last point lies less than 0.001 degrees below the maximum. At a slope of 0.1 that
        // moves the value by under 0.0001, well within the tolerance around 20.
        EXPECT_LT(g.XPosData(), 100);
        EXPECT_NEAR(g.XPosData(), 100, 1e-3);
        EXPECT_NEAR(g.GraphData(), 20, 1e-3);
        ASSERT_TRUE(g.Picture());
        EXPECT_TRUE(platform::canvas::writePng(*g.Picture(), png.string()).ok);
        graph.BTN_Close.user().click();
    });
    click("m2");
    form.BTN_Graph.user().click();
    EXPECT_TRUE(script.done());
    // Checked after the dialog has closed, so that a picture that was written but is empty also
    // fails.
    EXPECT_GT(std::filesystem::file_size(png), 0u);
}

// The table passes through the material's text before the graph reads it, so it must survive being
// stored and parsed.
TEST_F(PropertyTab, GraphOfXYDataInterpolatesTheMaterialsTable) {
    CThermalProperties p = copperProperties();
    p.CurveFitType(1, CurveFit::XYData);
    CRawDataSet table;
    table.AddXYData(0.0f, 10.0f, 1, 0);
    table.AddXYData(100.0f, 30.0f, 1, 0);
    p.CreateRawDataSet(table);
    PipesState().PipeMaterials[2].PhysicalPropertiesText = "1," + p.BuildThermalFields();
    TestScript script;
    script.onModal<FluidGraphForm>([](FluidGraphForm& graph) {
        EXPECT_EQ(graph.LBL_Text[1].caption(), "X-Y Interpolated Data, k (Btu/hr-ft-F) vs. Temperature (deg. F)");
        // Interpolated data has no equation to print, so this label stays empty.
        EXPECT_EQ(graph.LBL_Text[2].caption(), "");
        auto& g = graph.GRA_Curve;
        g.ThisSet(1);
        g.ThisPoint(51);
        // Point 51 of 101 lies at about 50 degrees: 10 + 0.5 * 20 = 20. The polynomial constants
        // still present would give 10 + 0.1 * 50 = 15, so the value shows which data was drawn.
        EXPECT_NEAR(g.GraphData(), 20, 1e-3);
        graph.BTN_Close.user().click();
    });
    click("m2");
    form.BTN_Graph.user().click();
    EXPECT_TRUE(script.done());
}

// The key "m1" is the same before and after the deletion, so a grid refreshed only on a changed
// key would still show Steel's values.
TEST_F(PropertyTab, AfterADeletionTheGridShowsTheMaterialNowAtThatNumber) {
    PipesState().PipeMaterials[1].PhysicalPropertiesText = "1," + copperProperties().BuildThermalFields();
    click("m1");
    ASSERT_EQ(grid(), "Parameter|RHO;Units|lbm/ft3;a|490;Parameter|K;Units|Btu/hr-ft-F;a|10;b|0.1;");
    // Copper takes number 1 once Steel is gone.
    PipesState().PipeMaterials.erase(PipesState().PipeMaterials.begin() + 1);
    // The count is separate from the vector and has to be lowered along with it.
    --PipesState().NumPipeMaterials;
    // Node keys are made from material numbers, so the tree must be rebuilt before "m1" can mean
    // Copper.
    form.FillMaterialTree();
    click("m1");
    EXPECT_EQ(form.TVW_Materials.node(form.TVW_Materials.selectedItem()).text, "Copper");
    EXPECT_EQ(grid(), "Parameter|RHO;Data|None;Parameter|K;Data|None;");
}

TEST_F(PropertyTab, CtrlKStartsTheCalculator) {
    struct Calculator : DialogShell::Calculator {
        int started = 0;
        void Start() override { ++started; }
    } calculator;
    // Declared after the calculator, so the link is destroyed before the object it points to.
    Link<DialogShell::Calculator>::Scoped linked(&calculator);
    form.user().key(vbKeyK, vbCtrlMask);
    EXPECT_EQ(calculator.started, 1);
}

}  // namespace
