/*
 * Drives the cost database form by simulated user input and checks both what its grids show and
 * what its cost manager stores. The fixtures write a small engineering file to a temporary folder,
 * script the dialogs, create a new cost database from that file and open one page. A test then
 * selects a tree node, fills in grid columns and moves to another node or page, which makes the
 * form turn the columns into cost items grouped under the object's reference. Dialog answers have
 * to be scripted before the click that opens the dialog. The database list, component library and
 * pipe catalog are program-wide, so values changed here are put back.
 */
#include "ui/dialogs/cost/CostDatabaseForm.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "design/cost/CostVocabulary.h"
#include "files/DatabaseObject.h"
#include "files/Model.h"
#include "files/databases/Databases.h"
#include "foundation/CommonStrings.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/views/AddLossCategoryViews.h"
#include "workspace/WorkspaceTestSupport.h"
#include "ui/common/JunctionDialog.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "testsupport/UnitFamiliesBuilt.h"
#include "ui/databases/DatabaseSelectionForm.h"
#include "model/junctions/JctType.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "units/Units.h"
#include "model/junctions/JunctionsState.h"
#include "files/databases/DatabasesState.h"
#include "model/pipes/PipesState.h"

using namespace platform::ui;

namespace costmaterialpage {

using Row = CostDatabaseForm::CostRow;
// Shown when a materials object is left while one of its columns cannot be turned into a cost
// item. The junctions page has its own wording, which its test spells out in full.
constexpr const char* kIncomplete =
    "A cost item for the previous material was not added because the data for the cost item was either invalid or "
    "incomplete.\r\n\r\nPlease reselect the previous material and reenter the data as needed.";

// Starts each test with a new cost database over three Steel pipes, two valves and one fitting,
// opened on the materials page. The junction fixture derives from it, and the fittings tests use
// it directly and only switch the tab.
class MaterialCostsPageTest : public ::testing::Test {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The order matters: the database list is saved before the form can change it, the file exists
    // before it is chosen, and both dialog answers are in place before New is clicked.
    void SetUp() override {
        savedDatabases_ = DatabasesState().Databases;
        engineering_ = (folder_ / "plant.dat").string();
        // The stream is a temporary, so it is closed and flushed at the end of this statement,
        // before the form reads the file. The three pipe lines give the tree keys used below: "s1
        // m1" is the 1 inch size with types t1 (STD) and t2 (XS), and "s2 m1" is the 2 inch size.
        std::ofstream(engineering_, std::ios::binary)
            << "Plant Engineering\n\n[Pipe Material List]\nNumber= 3\n"
               "0,Steel,1 inch,STD,1.049,inches\n0,Steel,1 inch,XS,0.957,inches\n0,Steel,2 inch,STD,2.067,inches\n"
               "\n[Valve List]\nNumber= 2\nGate A,16040007, 3 ,0,Plant\nGate B,16040007, 3 ,0,Plant\n"
               "\n[ADDITIONAL LOSSES]\nNumber= 1\n2,200010,0,2,Globe,None,0,0,Globe,Mine,1,9\n";
        form.Show();
        // New opens the selection form modally, so this handler has to be registered first. Its
        // click on Browse in turn opens the file dialog answered on the next line.
        script.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& s) { s.BTN_Browse.user().click(); });
        script.expectFileDialog("Select Engineering Database").choose(engineering_);
        form.BTN_New.user().click();
        form.TXT_Description.user().type("Plant costs");
        // Tab 1 is the materials page, 2 the junctions page and 3 the fittings page. The same
        // numbers index the tree button arrays.
        form.TAB_Specs.user().choose(1);
    }
    // GoogleTest runs this even after a fatal assertion in the test body, so the list does not
    // carry over into the next test. The form still exists at this point, since members are
    // destroyed only after TearDown.
    void TearDown() override { DatabasesState().Databases = savedDatabases_; }

    // Clicking a node also leaves the previous one, so this call is what triggers storing the open
    // columns. A missing key gives a negative index; the fatal assertion then returns from this
    // helper only, not from the calling test.
    void selectNode(const std::string& key) {
        const int node = form.TVW_Materials.find(key);
        ASSERT_GE(node, 0) << key;
        form.TVW_Materials.user().click(node);
    }
    // A maintenance cost per time per length on the selected object, typed as a user does.
    void enterMaintenance(int col, const std::string& description, const std::string& cost) {
        Grid& g = form.GRD_MaterialCosts;
        form.BTN_NewMaterialCost.user().click();
        ASSERT_TRUE(g.user().edit(Row::kRowDescription, col, description));
        // The cost type is chosen while Cost Per still has its default, because choosing
        // Maintenance sets Cost Per to "Time per Length". The caller gets that pairing without
        // picking it.
        ASSERT_TRUE(g.user().chooseListItem(Row::kRowCostType, col, "Maintenance (R)"));
        ASSERT_TRUE(g.user().edit(Row::kRowCost, col, cost));
    }

    TestScript script;
    testsupport::TempFolder folder_{"stravo-cost-material-page"};
    DatabaseList savedDatabases_;
    std::string engineering_;
    // Declared last so that it is constructed after the script and the folder and destroyed before
    // them.
    CostDatabaseForm form{OpenModel()};
};

// Keys read from the node up to its material: "t2 s1 m1" is type 2 of size 1 of material 1. Levels
// below the selected node appear in the reference as "all sizes" or "all types", and only a type
// node has a diameter to show.
TEST_F(MaterialCostsPageTest, TreeNodesGiveTheReferenceAndTheTypesDiameter) {
    const TreeView& t = form.TVW_Materials;
    EXPECT_EQ(t.node(t.find("m1")).text, "Steel");
    EXPECT_EQ(t.node(t.find("t2 s1 m1")).text, "XS");
    EXPECT_EQ(t.node(t.find("s2 m1")).text, "2 inch");
    // The engineering file is not a connected database: external-source pictures (material 2, size 5, type 8).
    EXPECT_EQ(t.node(t.find("m1")).image, "2");
    EXPECT_EQ(t.node(t.find("s2 m1")).image, "5");
    EXPECT_EQ(t.node(t.find("t2 s1 m1")).image, "8");
    const struct {
        const char* key;
        const char* reference;
        const char* diameter;
    } cases[] = {{"m1", "Steel, all sizes, all types", ""},
                 {"s1 m1", "Steel, 1 inch, all types", ""},
                 {"t2 s1 m1", "Steel, 1 inch, XS", "Diameter = 0.957 inches"}};
    for (const auto& c : cases) {
        selectNode(c.key);
        EXPECT_EQ(form.CurrentMaterialReference(), c.reference);
        EXPECT_EQ(form.LBL_CurrentMaterial.caption(), std::string("Current: ") + c.reference);
        EXPECT_EQ(form.LBL_Diameter.caption(), c.diameter);
        EXPECT_TRUE(form.BTN_NewMaterialCost.enabled());
    }
    // By schedule: STD holds both sizes, XS only the first; a schedule node prices nothing.
    form.OPT_Sort1.user().click();
    const int standard = t.find("o1 m1");
    ASSERT_GE(standard, 0);
    EXPECT_EQ(t.node(standard).text, "STD");
    EXPECT_EQ(t.children(standard).size(), 2u);
    EXPECT_EQ(t.children(t.find("o2 m1")).size(), 1u);
    selectNode("o1 m1");
    // "NA" is the reference of a node that cannot carry costs, and the New button is disabled
    // along with it.
    EXPECT_EQ(form.CurrentMaterialReference(), "NA");
    EXPECT_FALSE(form.BTN_NewMaterialCost.enabled());
    EXPECT_TRUE(script.done());
}

// Follows one column through three choices. Each change of cost type resets Cost Per and, with it,
// the unit cells and the time table cell.
TEST_F(MaterialCostsPageTest, CostTypeAndCostPerChoicesBringTheirUnitsAndTables) {
    selectNode("m1");
    Grid& g = form.GRD_MaterialCosts;
    form.BTN_NewMaterialCost.user().click();
    // Column 0 holds the row headings, so one cost item makes two columns and cost number c sits
    // in column c.
    ASSERT_EQ(g.cols(), 2);
    EXPECT_EQ(g.textMatrix(0, 1), "Cost #1");
    EXPECT_EQ(g.textMatrix(Row::kRowCostType, 1), "Material (NR)");
    EXPECT_EQ(g.textMatrix(Row::kRowCostPer, 1), "Length");
    // Only the unit family is checked, because the actual default unit comes from the model's unit
    // settings.
    EXPECT_TRUE(Units::IsUnitInFamily(model.ModelUnits(), Units::LengthUnits, g.textMatrix(Row::kRowPerUnits, 1)));
    EXPECT_EQ(g.textMatrix(Row::kRowPerUnits2, 1), "NA");
    EXPECT_EQ(g.textMatrix(Row::kRowTimeTable, 1), "NA");
    // A black background marks a cell that does not apply; its text is "NA" and an edit is
    // refused.
    EXPECT_EQ(g.cellBackColor(Row::kRowTimeTable, 1), vbBlack);
    // A cell that does not apply cannot be edited.
    EXPECT_FALSE(g.user().edit(Row::kRowPerUnits2, 1, "feet"));
    EXPECT_FALSE(form.IsSaved());

    ASSERT_TRUE(g.user().chooseListItem(Row::kRowCostType, 1, "Maintenance (R)"));
    EXPECT_EQ(g.textMatrix(Row::kRowCostType, 1), "Maintenance (R)");
    EXPECT_EQ(g.textMatrix(Row::kRowCostPer, 1), "Time per Length");
    EXPECT_TRUE(Units::IsUnitInFamily(model.ModelUnits(), Units::TimeLongUnits, g.textMatrix(Row::kRowPerUnits, 1)));
    EXPECT_TRUE(Units::IsUnitInFamily(model.ModelUnits(), Units::LengthUnits, g.textMatrix(Row::kRowPerUnits2, 1)));
    EXPECT_EQ(g.textMatrix(Row::kRowTimeTable, 1), "(None)");
    EXPECT_NE(g.cellBackColor(Row::kRowTimeTable, 1), vbBlack);

    ASSERT_TRUE(g.user().chooseListItem(Row::kRowCostPer, 1, "Time per Mass"));
    // "Time per Mass" fills two unit cells: the first holds the time unit and the second the mass
    // unit. Only the second changes family compared with "Time per Length".
    EXPECT_TRUE(Units::IsUnitInFamily(model.ModelUnits(), Units::MassUnits, g.textMatrix(Row::kRowPerUnits2, 1)));
    EXPECT_TRUE(Units::IsUnitInFamily(model.ModelUnits(), Units::TimeLongUnits, g.textMatrix(Row::kRowPerUnits, 1)));

    // Back to a one-time cost: per length again, no second unit, no time table.
    ASSERT_TRUE(g.user().chooseListItem(Row::kRowCostType, 1, "Installation (NR)"));
    EXPECT_EQ(g.textMatrix(Row::kRowCostPer, 1), "Length");
    EXPECT_TRUE(Units::IsUnitInFamily(model.ModelUnits(), Units::LengthUnits, g.textMatrix(Row::kRowPerUnits, 1)));
    EXPECT_EQ(g.textMatrix(Row::kRowPerUnits2, 1), "NA");
    EXPECT_EQ(g.textMatrix(Row::kRowTimeTable, 1), "NA");
    EXPECT_TRUE(script.done());
}

// Covers the round trip: columns typed on one object are stored when another is selected, and are
// rebuilt from the stored items on return.
TEST_F(MaterialCostsPageTest, LeavingTheObjectStoresItsColumnsWithTheirCostIds) {
    selectNode("t1 s1 m1");
    Grid& g = form.GRD_MaterialCosts;
    enterMaintenance(1, "Coating upkeep", "12.5");
    form.BTN_NewMaterialCost.user().click();
    // The second column keeps the default cost type, Material, and only its cost and Cost Per are
    // changed. This gives the group two items with different ids.
    ASSERT_TRUE(g.user().edit(Row::kRowCost, 2, "40"));
    ASSERT_TRUE(g.user().chooseListItem(Row::kRowCostPer, 2, "Mass"));
    selectNode("m1");
    // The material node has no costs of its own, so only the heading column is left. The costs of
    // a type below it are not shown here.
    EXPECT_EQ(g.cols(), 1);

    const Optimization::CCostManager& mgr = form.Manager();
    const int16_t groupIndex = mgr.FindCostGroupIndex("Steel, 1 inch, STD");
    // Group indices start at 1, so a positive result means the reference was found. Cost items
    // within a group are counted from 1 as well.
    ASSERT_GT(groupIndex, 0);
    const Optimization::CCostGroup* group = mgr.CostGroup(groupIndex);
    ASSERT_EQ(group->NumberOfCostItems(), 2);
    // "10", cost type, Cost Per, "01": maintenance (3) per time per length (11); material (1) per mass (5).
    EXPECT_EQ(group->CostItem(1)->CostIDValue, 10031101);
    EXPECT_EQ(group->CostItem(1)->Name, "Coating upkeep");
    EXPECT_FLOAT_EQ(group->CostItem(1)->CostValue, 12.5f);
    EXPECT_EQ(group->CostItem(2)->CostIDValue, 10010501);

    // Back on the object its items are shown again; leaving it unchanged stores nothing more.
    selectNode("t1 s1 m1");
    ASSERT_EQ(g.cols(), 3);
    EXPECT_EQ(g.textMatrix(Row::kRowDescription, 1), "Coating upkeep");
    EXPECT_EQ(g.textMatrix(Row::kRowCostPer, 1), "Time per Length");
    EXPECT_EQ(g.textMatrix(Row::kRowCost, 2), "40");
    // Filling the grid from stored items must not count as a change, or merely looking at an
    // object would store its items again.
    EXPECT_FALSE(form.IsMaterialGridChanged());
    const int16_t groupsBefore = mgr.NumberOfCostGroups();
    // Clicking the node that is already selected must neither add a group nor duplicate the two
    // items in the existing one.
    selectNode("t1 s1 m1");
    EXPECT_EQ(mgr.NumberOfCostGroups(), groupsBefore);
    EXPECT_EQ(mgr.CostGroup(groupIndex)->NumberOfCostItems(), 2);
    EXPECT_TRUE(script.done());
}

// Each column is judged on its own: the text cost "cheap" drops only its own item, while "Good"
// still reaches the manager under the size's reference.
TEST_F(MaterialCostsPageTest, AColumnWithATextCostIsReportedAndTheOthersAreStored) {
    selectNode("s2 m1");
    enterMaintenance(1, "Good", "3");
    enterMaintenance(2, "Bad", "cheap");
    // Scripted before the next selection because the message appears during that click, while the
    // form is storing the columns of the node being left.
    script.expectMessage(kIncomplete);
    selectNode("m1");
    EXPECT_TRUE(script.done());
    const Optimization::CCostManager& mgr = form.Manager();
    const int16_t groupIndex = mgr.FindCostGroupIndex("Steel, 2 inch, all types");
    ASSERT_GT(groupIndex, 0);
    ASSERT_EQ(mgr.CostGroup(groupIndex)->NumberOfCostItems(), 1);
    EXPECT_EQ(mgr.CostGroup(groupIndex)->CostItem(1)->Name, "Good");
}

TEST_F(MaterialCostsPageTest, DeletingTwoOfThreeColumnsRenumbersTheRest) {
    selectNode("m1");
    Grid& g = form.GRD_MaterialCosts;
    for (int c = 1; c <= 3; ++c) {
        form.BTN_NewMaterialCost.user().click();
        ASSERT_TRUE(g.user().edit(Row::kRowDescription, c, "Item " + std::to_string(c)));
    }
    // Only whole columns may go; the button follows the selection when the mouse is released.
    g.user().drag(2, 1, Row::kRowTimeTable, 2);
    g.user().mouseUp(vbLeftButton, 0, 0);
    EXPECT_FALSE(form.BTN_DeleteMaterialCost.enabled());
    g.user().drag(0, 1, Row::kRowTimeTable, 2);
    g.user().mouseUp(vbLeftButton, 0, 0);
    ASSERT_TRUE(form.BTN_DeleteMaterialCost.enabled());
    // The prompt lists each selected column by its heading and description. Answering Cancel
    // leaves all four columns, the headings plus three costs, in place.
    script
        .expectMessage("Are you sure you want to delete the following costs?\r\n\r\nCost #1, Item 1\r\nCost #2, Item 2")
        .answer(platform::vbCancel);
    form.BTN_DeleteMaterialCost.user().click();
    EXPECT_EQ(g.cols(), 4);
    script.expectMessage("Are you sure you want to delete the following costs?").answer(platform::vbOK);
    // The columns are selected again for the second attempt, and the mouse release lets the
    // button's state follow the new selection.
    g.user().drag(0, 1, Row::kRowTimeTable, 2);
    g.user().mouseUp(vbLeftButton, 0, 0);
    form.BTN_DeleteMaterialCost.user().click();
    // Four columns less the two deleted leaves the headings and one cost. The former third item
    // moves to column 1 and is renamed from "Cost #3" to "Cost #1", so headings follow position
    // rather than identity.
    ASSERT_EQ(g.cols(), 2);
    EXPECT_EQ(g.textMatrix(0, 1), "Cost #1");
    EXPECT_EQ(g.textMatrix(Row::kRowDescription, 1), "Item 3");
    EXPECT_TRUE(form.IsMaterialGridChanged());
    EXPECT_TRUE(script.done());
}

// No other node is selected between typing and saving, so Save itself has to take over the column
// still open in the grid.
TEST_F(MaterialCostsPageTest, SavingStoresTheOpenGridAndTheFileReopensWithIt) {
    selectNode("t2 s1 m1");
    enterMaintenance(1, "Wrap", "7");
    const std::string path = (folder_ / "plant.kzq").string();
    script.expectFileDialog("Save Cost Database As").choose(path);
    form.BTN_Save1.user().click();
    EXPECT_TRUE(form.IsSaved());

    // A second form reads the file back, so the checks below rest on what was written to disk and
    // not on the grid or manager of the first form.
    CostDatabaseForm reopened(OpenModel());
    reopened.Show();
    script.expectFileDialog("Select Cost Database").choose(path);
    reopened.BTN_Open1.user().click();
    reopened.TAB_Specs.user().choose(1);
    const int node = reopened.TVW_Materials.find("t2 s1 m1");
    ASSERT_GE(node, 0);
    reopened.TVW_Materials.user().click(node);
    const Grid& g = reopened.GRD_MaterialCosts;
    ASSERT_EQ(g.cols(), 2);
    EXPECT_EQ(g.textMatrix(Row::kRowDescription, 1), "Wrap");
    EXPECT_EQ(g.textMatrix(Row::kRowCostType, 1), "Maintenance (R)");
    EXPECT_EQ(g.textMatrix(Row::kRowCost, 1), "7");
    EXPECT_EQ(g.textMatrix(Row::kRowCostPer, 1), "Time per Length");
    EXPECT_EQ(g.textMatrix(Row::kRowTimeTable, 1), "(None)");
    EXPECT_TRUE(script.done());
}

// Opens the junctions page over the same engineering file. Type nodes have keys of "T" plus the
// type code, and components have "C" plus a running number: C1 is Gate A and C2 is Gate B.
class JunctionCostsPageTest : public MaterialCostsPageTest {
protected:
    void SetUp() override {
        // The base has to run first: it creates the cost database whose components fill the
        // junctions tree.
        MaterialCostsPageTest::SetUp();
        form.TAB_Specs.user().choose(2);
        valve_ = COMPDATA::GetJunctionTypeName(8);
    }
    void selectJct(const std::string& key) {
        const int node = form.TVW_Junctions.find(key);
        ASSERT_GE(node, 0) << key;
        form.TVW_Junctions.user().click(node);
    }
    // Returns null when the reference has no group, so a test can assert on the pointer before
    // using it. The manager keeps ownership of the group.
    const Optimization::CCostGroup* group(const std::string& reference) const {
        const int16_t i = form.Manager().FindCostGroupIndex(reference);
        return i > 0 ? form.Manager().CostGroup(i) : nullptr;
    }
    std::string valve_;
};

TEST_F(JunctionCostsPageTest, ComponentsAreListedUnderTheirTypeAndATypeNodePricesNothing) {
    const TreeView& t = form.TVW_Junctions;
    ASSERT_GE(t.find("T8"), 0);
    EXPECT_EQ(t.node(t.find("T8")).text, valve_);
    EXPECT_EQ(t.children(t.find("T8")).size(), 2u);
    EXPECT_EQ(t.node(t.find("C2")).text, "Gate B");
    // The engineering file lists no component of type 2, so that type gets no node; a failed
    // lookup gives a negative index.
    EXPECT_LT(t.find("T2"), 0);
    selectJct("C2");
    EXPECT_EQ(form.CurrentJctReference(), valve_ + ", Gate B");
    EXPECT_EQ(form.LBL_CurrentJct.caption(), "Current: " + valve_ + ", Gate B");
    EXPECT_TRUE(form.BTN_NewJctCost.enabled());
    selectJct("T8");
    EXPECT_EQ(form.CurrentJctReference(), "NA");
    EXPECT_EQ(form.LBL_CurrentJct.caption(), "Current: ");
    EXPECT_FALSE(form.BTN_NewJctCost.enabled());
    EXPECT_TRUE(script.done());
}

// With "Table of Costs" the multiplier is the item's value, and the cost and Cost Per cells do not
// apply. The multiplier starts at 1, which leaves the table's figures unscaled.
TEST_F(JunctionCostsPageTest, ATableOfCostsTakesItsValueFromTheMultiplierRow) {
    // Without a pipe material catalog a component's material cells do not apply.
    ASSERT_EQ(PipesState().NumPipeMaterials, 0);
    selectJct("C1");
    Grid& g = form.GRD_JctCosts;
    form.BTN_NewJctCost.user().click();
    for (int r : {Row::kRowMaterial, Row::kRowSize, Row::kRowType}) EXPECT_EQ(g.textMatrix(r, 1), "NA") << r;
    EXPECT_FALSE(g.user().edit(Row::kRowMaterial, 1, "Steel"));
    EXPECT_EQ(g.textMatrix(Row::kRowCostPer, 1), "Item");
    EXPECT_EQ(g.textMatrix(Row::kRowPerUnits, 1), "NA");

    ASSERT_TRUE(g.user().chooseListItem(Row::kRowTableUsage, 1, "Table of Costs"));
    EXPECT_EQ(g.textMatrix(Row::kRowMultiplier, 1), "1");
    EXPECT_EQ(g.textMatrix(Row::kRowCost, 1), "NA");
    EXPECT_EQ(g.textMatrix(Row::kRowCostPer, 1), "NA");
    EXPECT_EQ(g.textMatrix(Row::kRowSizeTable, 1), "(None)");
    ASSERT_TRUE(g.user().edit(Row::kRowMultiplier, 1, "2.5"));
    // A type node carries no costs, but selecting it still leaves C1 and so stores its column.
    selectJct("T8");
    const Optimization::CCostGroup* stored = group(valve_ + ", Gate A");
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->NumberOfCostItems(), 1);
    const auto item = stored->CostItem(1);
    EXPECT_FLOAT_EQ(item->CostValue, 2.5f);
    EXPECT_EQ(item->TableUsage, 2);
    // Material (1) per Item (1) for junctions.
    EXPECT_EQ(item->CostIDValue, 10010110);

    // Back on the component the table of costs shows as it was typed.
    selectJct("C1");
    ASSERT_EQ(g.cols(), 2);
    EXPECT_EQ(g.textMatrix(Row::kRowTableUsage, 1), "Table of Costs");
    EXPECT_EQ(g.textMatrix(Row::kRowCost, 1), "NA");
    // The one stored value, 2.5, goes back to the multiplier row and not the cost row. The stored
    // table usage, 2, is what tells the two cases apart.
    EXPECT_EQ(g.textMatrix(Row::kRowMultiplier, 1), "2.5");
    EXPECT_TRUE(script.done());
}

TEST_F(JunctionCostsPageTest, MaintenanceIsPricedPerTimeWithATimeTable) {
    std::vector<CPipeMaterial> savedCatalog = PipesState().PipeMaterials;
    const int16_t savedCount = PipesState().NumPipeMaterials;
    // The catalog counts from 1: slot 0 is an unused filler, Copper sits in slot 1 and the count
    // is 1. It has to be in place before the new column is added, since the material cell takes
    // its default from it.
    PipesState().PipeMaterials.assign(2, CPipeMaterial{});
    PipesState().PipeMaterials[1].Name("Copper");
    PipesState().PipeMaterials[1].AddNewSize("3/4 inch");
    PipesState().NumPipeMaterials = 1;
    selectJct("C1");
    Grid& g = form.GRD_JctCosts;
    form.BTN_NewJctCost.user().click();
    EXPECT_EQ(g.textMatrix(Row::kRowMaterial, 1), "Copper");
    EXPECT_EQ(g.textMatrix(Row::kRowSize, 1), "All Sizes");
    EXPECT_EQ(g.textMatrix(Row::kRowType, 1), "All Types");
    ASSERT_TRUE(g.user().chooseListItem(Row::kRowSize, 1, "3/4 inch"));
    ASSERT_TRUE(g.user().chooseListItem(Row::kRowCostType, 1, "Maintenance (R)"));
    EXPECT_EQ(g.textMatrix(Row::kRowCostPer, 1), "Time");
    EXPECT_TRUE(Units::IsUnitInFamily(model.ModelUnits(), Units::TimeLongUnits, g.textMatrix(Row::kRowPerUnits, 1)));
    // A recurring cost takes a time table instead of a size table, so the size table cell stops
    // applying when Maintenance is chosen.
    EXPECT_EQ(g.textMatrix(Row::kRowSizeTable, 1), "NA");
    EXPECT_EQ(g.textMatrix(Row::kRowTimeTable, 1), "(None)");
    ASSERT_TRUE(g.user().edit(Row::kRowCost, 1, "80"));
    // A text cost in a second column is reported; the first is stored.
    form.BTN_NewJctCost.user().click();
    ASSERT_TRUE(g.user().edit(Row::kRowCost, 2, "lots"));
    script.expectMessage(
        "A cost item for the previous junction was not added because the data for the cost item was either invalid "
        "or incomplete.\r\n\r\nPlease reselect the previous junction and reenter the data as needed.");
    // Leaving C1 stores the first column and reports the second. The catalog is put back only
    // after this step, so it is still filled while the columns are stored.
    selectJct("C2");
    PipesState().PipeMaterials = savedCatalog;
    PipesState().NumPipeMaterials = savedCount;
    EXPECT_TRUE(script.done());
    const Optimization::CCostGroup* stored = group(valve_ + ", Gate A");
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->NumberOfCostItems(), 1);
    const auto item = stored->CostItem(1);
    // Read in pairs: 10, 03 for maintenance, 02 for per time, 10 for a junction.
    EXPECT_EQ(item->CostIDValue, 10030210);
    EXPECT_EQ(item->MaterialName, "Copper");
    EXPECT_EQ(item->MaterialSize, "3/4 inch");
    // The grid shows "(None)" for no time table, while the stored item holds the word without
    // parentheses.
    EXPECT_EQ(item->TimeScaleTable, "None");
}

// A fitting's group is stored under its id from the engineering file, "200010", while the page's
// caption shows the readable names of its parent node and itself.
TEST_F(MaterialCostsPageTest, AFittingsTableOfCostsIsStoredUnderTheFittingsId) {
    form.TAB_Specs.user().choose(3);
    const TreeView& t = form.TVW_AddLoss;
    int fitting = -1;
    // Nodes count from 1. Fitting nodes are recognised by an "I" in their key, and the file
    // defines a single additional loss.
    for (int n = 1; n <= t.nodeCount(); ++n)
        if (t.node(n).key.find('I') != std::string::npos) fitting = n;
    ASSERT_GE(fitting, 0);
    ASSERT_FALSE(t.roots().empty());
    form.TVW_AddLoss.user().click(t.roots()[0]);
    EXPECT_EQ(form.CurrentAddLossReference(), "NA");
    EXPECT_FALSE(form.BTN_NewAddLossCost.enabled());
    form.TVW_AddLoss.user().click(fitting);
    EXPECT_EQ(form.CurrentAddLossReference(), "200010");
    EXPECT_EQ(form.LBL_CurrentAddLoss.caption(),
              "Current: " + t.node(t.parent(fitting)).text + " - " + t.node(fitting).text);

    Grid& g = form.GRD_AddLossCosts;
    form.BTN_NewAddLossCost.user().click();
    // Without a pipe material catalog the material cells do not apply.
    for (int r : {Row::kRowMaterial, Row::kRowSize, Row::kRowType}) EXPECT_EQ(g.textMatrix(r, 1), "NA") << r;
    ASSERT_TRUE(g.user().chooseListItem(Row::kRowTableUsage, 1, "Table of Costs"));
    for (int r : {Row::kRowCost, Row::kRowCostPer, Row::kRowPerUnits}) EXPECT_EQ(g.textMatrix(r, 1), "NA") << r;
    EXPECT_EQ(g.textMatrix(Row::kRowMultiplier, 1), "1");
    ASSERT_TRUE(g.user().edit(Row::kRowMultiplier, 1, "4"));
    // Returning to the root, which cannot be priced, is the step that stores the fitting's column.
    form.TVW_AddLoss.user().click(t.roots()[0]);
    const int16_t groupIndex = form.Manager().FindCostGroupIndex("200010");
    ASSERT_GT(groupIndex, 0);
    const Optimization::CCostGroup* stored = form.Manager().CostGroup(groupIndex);
    ASSERT_EQ(stored->NumberOfCostItems(), 1);
    const auto item = stored->CostItem(1);
    EXPECT_FLOAT_EQ(item->CostValue, 4.0f);
    EXPECT_EQ(item->CostPer, Optimization::CostPer::Item);
    // Material (1) per Item (1), priced with the pipe ("01").
    EXPECT_EQ(item->CostIDValue, 10010101);
    EXPECT_TRUE(script.done());
}

}  // namespace costmaterialpage

namespace costcompressorpage {

using Row = CostDatabaseForm::CostRow;

// A compressor component's library line, its curve configurations at the given speeds (unnamed, 10 inch impellers).
std::string compressorLine(const std::string& name, std::initializer_list<float> speeds) {
    // Building the line from a real compressor object keeps the test data in the format the
    // program itself writes. Each speed becomes one configuration.
    CJctCompressor compressor;
    std::string jctName;
    int16_t pipes = 0, condition = 0;
    compressor.InitializeJctType(jctName, pipes, condition);
    for (float rpm : speeds) {
        compressor.AddPumpConfig();
        // Configurations count from 1, so the index equal to the new count is the one just added.
        CCompressorConfiguration& config = *compressor.CompConfig(compressor.NumConfigs());
        config.ConfigName = "";
        config.RPM = rpm;
        config.ImpellerDia = 10.0f;
        config.ImpellerDiaUnits = "inches";
    }
    return name + ",16040007,2,0" + compressor.BuildJctTypeData(true);
}

// The Junctions page over an engineering database of three compressors: "Blower" with two curve configurations,
// "Single" with one, and "Stranger" with two that the program's own component library does not hold.
class CompressorCostsTest : public ::testing::Test {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        savedDatabases_ = DatabasesState().Databases;
        savedCustom_ = JunctionsProgramState().CustomJcts;
        const std::string blower = compressorLine("Blower", {3000.0f, 3600.0f});
        const std::string single = compressorLine("Single", {1800.0f});
        const std::string stranger = compressorLine("Stranger", {1000.0f, 2000.0f});
        // Slot 0 is an empty placeholder and entries start at 1, so Blower becomes entry 1 and
        // Single entry 2. Stranger is left out on purpose and exists only in the engineering file.
        JunctionsProgramState().CustomJcts.assign(1, nullptr);
        for (const std::string* line : {&blower, &single}) {
            auto entry = std::make_shared<CCustomJct>();
            entry->JctType = CJctCompressor::kTypeCode;
            // The name is the text before the first comma of the line, for example "Blower", so it
            // matches the name in the engineering file.
            entry->CustomName = line->substr(0, line->find(','));
            entry->DataLine = *line;
            JunctionsProgramState().CustomJcts.push_back(entry);
        }
        engineering_ = (folder_ / "fans.dat").string();
        std::ofstream(engineering_, std::ios::binary)
            << "Fan Engineering\n\n" << CUSTOM::AvailableComponentHeading(CJctCompressor::kTypeCode) << "\nNumber= 3\n"
            << blower << "\n" << single << "\n" << stranger << "\n";
        form.Show();
        script.onModal<DatabaseSelectionForm>([](DatabaseSelectionForm& s) { s.BTN_Browse.user().click(); });
        script.expectFileDialog("Select Engineering Database").choose(engineering_);
        form.BTN_New.user().click();
        form.TXT_Description.user().type("Fan costs");
        form.TAB_Specs.user().choose(2);
        fan_ = COMPDATA::GetJunctionTypeName(CJctCompressor::kTypeCode);
    }
    void TearDown() override {
        DatabasesState().Databases = savedDatabases_;
        JunctionsProgramState().CustomJcts = savedCustom_;
    }
    void select(const std::string& key) {
        const int node = form.TVW_Junctions.find(key);
        ASSERT_GE(node, 0) << key;
        form.TVW_Junctions.user().click(node);
    }

    // Registers the maker for the compressor type for the lifetime of the fixture. It is declared
    // before the form, so it is in place when the form is constructed and outlives it.
    JctTypeFactory::Scoped compressorMaker_{CJctCompressor::kTypeCode, &MakeJctCompressor};
    TestScript script;
    testsupport::TempFolder folder_{"stravo-cost-compressor-page"};
    DatabaseList savedDatabases_;
    std::vector<std::shared_ptr<CCustomJct>> savedCustom_;
    std::string engineering_, fan_;
    CostDatabaseForm form{OpenModel()};
};

// Configuration nodes need two things: the component must be in the program's library, and it must
// have more than one configuration. Single fails the second condition and Stranger the first.
TEST_F(CompressorCostsTest, OnlyAKnownCompressorWithSeveralCurveConfigurationsGetsConfigurationNodes) {
    const TreeView& t = form.TVW_Junctions;
    ASSERT_EQ(t.node(t.find("C1")).text, "Blower");
    const std::vector<int>& configurations = t.children(t.find("C1"));
    ASSERT_EQ(configurations.size(), 2u);
    // The last digit is the configuration's number: "P00011" is the 3000 rpm curve of Blower and
    // "P00012" the 3600 rpm one.
    EXPECT_EQ(t.node(configurations[0]).key, "P00011");
    EXPECT_EQ(t.node(configurations[0]).text, "RPM= 3000 - Impeller= 10 inches");
    EXPECT_EQ(t.node(configurations[1]).key, "P00012");
    EXPECT_EQ(t.node(configurations[1]).text, "RPM= 3600 - Impeller= 10 inches");
    // One configuration only, or a component the program does not know: nothing below the component.
    EXPECT_TRUE(t.children(t.find("C2")).empty());
    EXPECT_TRUE(t.children(t.find("C3")).empty());
    // The look left the program's component unloaded, as it was.
    EXPECT_EQ(JunctionsProgramState().CustomJcts[1]->InternalJctObj(), nullptr);
    EXPECT_TRUE(script.done());
}

TEST_F(CompressorCostsTest, AConfigurationIsPricedUnderItsOwnReferenceAndShownBelowItsComponent) {
    select("P00012");
    // A configuration's reference is the component's reference, a space and the node's text, so
    // its costs form a group separate from those of the component.
    const std::string reference = fan_ + ", Blower RPM= 3600 - Impeller= 10 inches";
    EXPECT_EQ(form.CurrentJctReference(), reference);
    EXPECT_EQ(form.LBL_CurrentJct.caption(), "Current: " + reference);
    EXPECT_TRUE(form.BTN_NewJctCost.enabled());
    EXPECT_FALSE(form.BTN_JctEngData.enabled());
    Grid& g = form.GRD_JctCosts;
    form.BTN_NewJctCost.user().click();
    // A compressor is priced per item or by its power.
    ASSERT_TRUE(g.user().chooseListItem(Row::kRowCostPer, 1, "Power"));
    // The unit comes from the model's settings, so it is kept here for the expected summary text
    // below.
    const std::string power = g.textMatrix(Row::kRowPerUnits, 1);
    EXPECT_TRUE(Units::IsUnitInFamily(model.ModelUnits(), Units::PowerUnits, power)) << power;
    ASSERT_TRUE(g.user().edit(Row::kRowCost, 1, "40"));
    select("C1");
    EXPECT_EQ(form.CurrentJctReference(), fan_ + ", Blower");
    EXPECT_TRUE(form.BTN_JctEngData.enabled());
    form.BTN_NewJctCost.user().click();
    ASSERT_TRUE(g.user().edit(Row::kRowCost, 1, "900"));
    // Changing the page also stores the open grid: the 900 typed for C1 reaches the summary
    // without another node being selected.
    form.TAB_Specs.user().choose(8);
    const int16_t stored = form.Manager().FindCostGroupIndex(reference);
    ASSERT_GT(stored, 0);
    // Material (1) per Power (6) for junctions.
    EXPECT_EQ(form.Manager().CostGroup(stored)->CostItem(1)->CostIDValue, 10010610);
    // Each level indents by four spaces. The configuration stands at twelve with its cost at
    // sixteen, and the component's own cost follows at twelve, after its configurations.
    EXPECT_EQ(form.SummaryLines(),
              (std::vector<std::string>{"Junction Costs", "    " + fan_, "        Blower",
                                        "            RPM= 3600 - Impeller= 10 inches",
                                        "                Material= 40 per " + power, "            Material= 900 per item"}));
    EXPECT_TRUE(script.done());
}

// Stands in for the Workspace window's opener and notes the scratch junction as the dialog would see it.
class OpenerRecorder : public workspacetest::RecordingActions {
public:
    void ShowJunctionForm(bool calledFromOutside, int16_t formUsage) override {
        // Counted before the null check below, so a call without a scratch junction still
        // registers as an opening, with type and name left at their defaults.
        ++opened;
        outside = calledFromOutside;
        usage = formUsage;
        const Model model = OpenModel();
        // The scratch junction is entry 0 of the model's list. Its data is copied here, during the
        // call, so the test does not depend on what the entry holds afterwards.
        const CJctCommon* scratch = model.JunctionList().Junctions.empty() ? nullptr : model.JunctionList().Junctions[0].get();
        if (!scratch) return;
        type = scratch->JctType;
        name = scratch->CustomName;
        // For any other junction type the cast gives null and the count stays 0.
        if (const auto* compressor = dynamic_cast<const CJctCompressor*>(scratch->SpecificJunctionType()))
            configurations = compressor->NumConfigs();
    }
    int opened = 0;
    bool outside = false;
    int16_t usage = -1, type = 0, configurations = 0;
    std::string name;
};

// Checks that the button is enabled only for a component, and that the click loads the component's
// data into the scratch junction before the opener is called.
TEST_F(CompressorCostsTest, ShowEngineeringDataOpensTheComponentOnTheScratchJunction) {
    OpenerRecorder opener;
    // Declared after the opener, so the link is undone before the opener it points to is
    // destroyed.
    Link<WorkspaceActions>::Scoped link(&opener);
    // Keeps the junction list as it was, since showing the data changes entry 0. It is put back at
    // the end of the test.
    const auto savedJunctions = model.JunctionList().Junctions;
    const int16_t compressorsBefore = model.JunctionList().NumJctsOfType[CJctCompressor::kTypeCode];
    EXPECT_FALSE(form.BTN_JctEngData.enabled());
    select("T17");
    EXPECT_FALSE(form.BTN_JctEngData.enabled());
    // The engineering database's own line is shown, though the program's library does not hold the component.
    select("C3");
    ASSERT_TRUE(form.BTN_JctEngData.enabled());
    form.BTN_JctEngData.user().click();
    EXPECT_EQ(opener.opened, 1);
    EXPECT_TRUE(opener.outside);
    EXPECT_EQ(opener.usage, Junction::kUsageCostItem);
    EXPECT_EQ(opener.type, CJctCompressor::kTypeCode);
    EXPECT_EQ(opener.name, "Stranger");
    EXPECT_EQ(opener.configurations, 2);
    // Nothing of the model changed: the scratch junction is not counted among the compressors.
    EXPECT_EQ(model.JunctionList().NumJctsOfType[CJctCompressor::kTypeCode], compressorsBefore);
    model.JunctionList().Junctions = savedJunctions;
    EXPECT_TRUE(script.done());
}

}  // namespace costcompressorpage

namespace costmaterialpage {

// The three button arrays are indexed by tab number. Expand and collapse of the tree need only a
// selected node, while expanding a node also needs that node to have children.
TEST_F(MaterialCostsPageTest, TreeButtonsFollowTheSelectedNodeAndActOnTheirPagesTree) {
    TreeView& t = form.TVW_Materials;
    const int material = t.find("m1"), size = t.find("s1 m1"), type = t.find("t1 s1 m1");
    // Nothing selected yet: nothing to act on.
    for (auto* buttons : {&form.BTN_ExpandTree, &form.BTN_CollapseTree, &form.BTN_ExpandNode})
        EXPECT_FALSE((*buttons)[1].enabled());
    selectNode("t1 s1 m1");
    EXPECT_TRUE(form.BTN_ExpandTree[1].enabled());
    EXPECT_TRUE(form.BTN_CollapseTree[1].enabled());
    // A type node is a leaf, so there is nothing below it to expand.
    EXPECT_FALSE(form.BTN_ExpandNode[1].enabled());
    form.BTN_CollapseTree[1].user().click();
    for (int n : {material, size, type}) EXPECT_FALSE(t.expanded(n)) << n;
    selectNode("m1");
    ASSERT_TRUE(form.BTN_ExpandNode[1].enabled());
    form.BTN_ExpandNode[1].user().click();
    // Expanding a node opens the whole branch: both sizes open along with the material, not just
    // the material itself.
    for (int n : {material, size, t.find("s2 m1")}) EXPECT_TRUE(t.expanded(n)) << n;
    form.BTN_CollapseTree[1].user().click();
    form.BTN_ExpandTree[1].user().click();
    for (int n = 1; n <= t.nodeCount(); ++n)
        EXPECT_TRUE(t.children(n).empty() || t.expanded(n)) << t.node(n).key;
    // Each page's buttons serve its own tree: the junctions tree is left as it was.
    const TreeView& junctions = form.TVW_Junctions;
    ASSERT_GE(junctions.find("T8"), 0);
    EXPECT_FALSE(junctions.expanded(junctions.find("T8")));
    form.TAB_Specs.user().choose(2);
    // The selection made on the materials page does not count here; the buttons of tab 2 wait for
    // a selection in the junctions tree.
    EXPECT_FALSE(form.BTN_ExpandTree[2].enabled());
    form.TVW_Junctions.user().click(junctions.find("T8"));
    ASSERT_TRUE(form.BTN_ExpandNode[2].enabled());
    form.BTN_ExpandNode[2].user().click();
    EXPECT_TRUE(junctions.expanded(junctions.find("T8")));
    EXPECT_TRUE(script.done());
}

TEST_F(MaterialCostsPageTest, TheFittingsPageExplainsTheAbbreviationsOfTheFittingNames) {
    form.TAB_Specs.user().choose(3);
    EXPECT_EQ(form.LBL_AddLossLegend.caption(), "Handbook Database List Definitions");
    const std::vector<std::string> expected = {"Abbreviations:", "D=  PO=", "Diameter  Percent Open", "AR=  deg.=",
                                               "Area Ratio  degrees", "(C)=  (I)=  (M)=", "Crane  Idelchik  Miller"};
    // The count is checked first because the loop reads exactly seven labels, from index 0,
    // against the seven expected captions.
    ASSERT_EQ(form.LBL_Abbreviations.count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(form.LBL_Abbreviations[i].caption(), expected[static_cast<size_t>(i)]);
        // Tests visibility through the containers as well, so a label with the right caption on a
        // hidden page would fail.
        EXPECT_TRUE(form.LBL_Abbreviations[i].isEffectivelyVisible()) << i;
    }
    EXPECT_TRUE(script.done());
}

}  // namespace costmaterialpage
