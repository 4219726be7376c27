/*
 * Runs dialog values through ApplyAnnotationDialogData and checks the corners, anchors and
 * scenario lists it stores, then fills the copy-data grid and reads its cells back. Several tests
 * apply values twice or more to one annotation on purpose: the first apply places it, and later
 * ones show what is kept or moved. The junctions come from the fixture's model, while the
 * annotations are local and never enter a manager.
 */
#include "ui/workspace/AnnotationDialogData.h"

#include "workspace/WorkspaceTestSupport.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <gtest/gtest.h>

namespace {

class AnnotationApply : public workspacetest::WorkspaceTest {};

TEST_F(AnnotationApply, ANewAnnotationTakesTheDraggedRectangleAndItsDefaultLine) {
    struct Case {
        float ax, ay, sx, sy;
        bool text, line;
        float x1, y1, x2, y2, lineX1, lineY1, lineX2, lineY2;
    };
    // Columns are press point, release point, text and line shown, then the expected box and line.
    // In the first row the line starts at the bottom middle, (1000 + 3000) / 2 = 2000, and ends
    // 1500 further each way, which is 100 pixels of 15 units.
    const Case cases[] = {
        {3000, 2000, 1000, 1000, true, false, 1000, 1000, 3000, 2000, 2000, 2000, 3500, 3500},  // dragged up-left
        {1000, 1000, 1000, 1000, true, true, 1000, 1000, 1015, 1015, 1007.5f, 1015, 2507.5f, 2515},  // a click
        {1000, 1000, 4000, 3000, false, true, 1000, 1000, 4000, 3000, 1000, 1000, 4000, 3000},  // only a line
    };
    for (const Case& c : cases) {
        // Made anew for each case, since an annotation that already has a place would ignore the
        // drag points.
        CAnnotation note;
        AnnotationDialogValues v;
        v.AnchorX = c.ax, v.AnchorY = c.ay, v.StretchX = c.sx, v.StretchY = c.sy;
        v.ShowText = c.text;
        v.ShowLine = c.line;
        ApplyAnnotationDialogData(model, note, false, v);
        EXPECT_FLOAT_EQ(note.X1, c.x1);
        EXPECT_FLOAT_EQ(note.Y1, c.y1);
        EXPECT_FLOAT_EQ(note.X2, c.x2);
        EXPECT_FLOAT_EQ(note.Y2, c.y2);
        EXPECT_FLOAT_EQ(note.LineX1, c.lineX1);
        EXPECT_FLOAT_EQ(note.LineY1, c.lineY1);
        EXPECT_FLOAT_EQ(note.LineX2, c.lineX2);
        EXPECT_FLOAT_EQ(note.LineY2, c.lineY2);
    }
}

TEST_F(AnnotationApply, AnchorsMakeCornersRelativeAndChangingTheTypeKeepsThePlace) {
    // addJct gives the array index that the dialog values need; the numbers 5 and 6 are what the
    // annotation stores.
    const int16_t j = addJct(5, 2000, 3000);
    const int16_t k = addJct(6, 8000, 9000);
    CAnnotation note;
    AnnotationDialogValues v;
    v.AnchorX = 2500, v.AnchorY = 3500, v.StretchX = 4500, v.StretchY = 4500;
    v.ShowText = true;
    v.AnchorOption = 1;
    v.AnchorJctIndex = j;
    ApplyAnnotationDialogData(model, note, false, v);
    EXPECT_EQ(note.AnchorObjTag, 5);
    // The drag's left edge at 2500 less the junction's 2000.
    EXPECT_FLOAT_EQ(note.X1, 500);
    EXPECT_FLOAT_EQ(note.TrueX1(model), 2500);
    // Another junction, same type: the offsets stay and the annotation moves along.
    v.AnchorJctIndex = k;
    ApplyAnnotationDialogData(model, note, false, v);
    EXPECT_FLOAT_EQ(note.X1, 500);
    // The kept offset of 500 on the second junction's 8000.
    EXPECT_FLOAT_EQ(note.TrueX1(model), 8500);
    // To the workspace: it stays where it is.
    v.AnchorOption = 0;
    ApplyAnnotationDialogData(model, note, false, v);
    EXPECT_EQ(note.AnchorType, 0);
    // Without an anchor the offset is the workspace position itself, so the last true X1 of 8500
    // is stored.
    EXPECT_FLOAT_EQ(note.X1, 8500);
    // A junction type without a chosen junction falls back to no anchor; a template never keeps one.
    v.AnchorOption = 1;
    v.AnchorJctIndex = 0;
    ApplyAnnotationDialogData(model, note, false, v);
    EXPECT_EQ(note.AnchorType, 0);
    CAnnotation defaults;
    // A valid junction and an unticked scenario are both offered, so the checks below show that
    // the template flag overrides them.
    v.AnchorJctIndex = j;
    v.ShowOnlyInOption = 2;
    v.ScenarioEntries = {{"Base Scenario", false}};
    ApplyAnnotationDialogData(model, defaults, true, v);
    EXPECT_EQ(defaults.AnchorType, 0);
    EXPECT_TRUE(defaults.ShowInAllScenarios);
}

TEST_F(AnnotationApply, EveryScenarioTickedMeansAllScenarios) {
    CAnnotation note;
    AnnotationDialogValues v;
    v.ShowOnlyInOption = 2;
    v.ScenarioEntries = {{"Base Scenario", true}, {"Base Scenario/Low", true}};
    ApplyAnnotationDialogData(model, note, false, v);
    EXPECT_TRUE(note.ShowInAllScenarios);
    // The list is left empty when all are ticked; the flag alone carries the meaning.
    EXPECT_EQ(note.NumScenariosShown(), 0);
    v.ScenarioEntries[1].second = false;
    ApplyAnnotationDialogData(model, note, false, v);
    EXPECT_FALSE(note.ShowInAllScenarios);
    // Scenario positions count from 1, and the entry no longer ticked is not stored.
    EXPECT_EQ(note.ScenarioPathName(1), "Base Scenario");
}

TEST_F(AnnotationApply, TheGridShowsTwentyNineCharactersWholeAndCutsLongerTexts) {
    platform::ui::Form form{"CopyDataTest", "Copy Data From"};
    platform::ui::Grid grid{&form, "GRD_Edit"};
    grid.setCols(5);
    CAnnotation note;
    note.Text = std::string(29, 'a');
    WORKMOD::FillAnnotationEditGrid(note, grid, "Base Scenario");
    // Row 3 comes after the header row, the Text group row and Show Text. Column 3 holds the
    // property's name and column 4 its value.
    EXPECT_EQ(grid.textMatrix(3, 4), std::string(29, 'a'));
    EXPECT_EQ(grid.textMatrix(3, 3), "Text");
    note.Text = std::string(30, 'b') + "cd";
    note.AnchorType = 2;
    note.AnchorObjTag = 12;
    WORKMOD::FillAnnotationEditGrid(note, grid, "Base Scenario");
    EXPECT_EQ(grid.textMatrix(3, 4), std::string(30, 'b') + "...");
    // Anchor is the last row but one, with code 13; Show Scenarios closes the grid.
    EXPECT_EQ(grid.rowData(grid.rows() - 2), 13);
    EXPECT_EQ(grid.textMatrix(grid.rows() - 2, 4), "Pipe P12");
    EXPECT_EQ(grid.textMatrix(grid.rows() - 1, 4), "Show In All Scenarios");
}

}  // namespace
