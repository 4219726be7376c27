// The Model Data tables in the ancestor display, on a model three scenario generations deep.
#include <gtest/gtest.h>

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/SettingsRecords.h"
#include "files/WorkingModelObjects.h"
#include "foundation/CRawDataManager.h"
#include "model/junctions/BoundaryTestSupport.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeModelDataTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "ui/modeldata/GenerationRows.h"
#include "ui/modeldata/JunctionInputTables.h"
#include "ui/modeldata/ModelDataPreferences.h"
#include "ui/modeldata/ModelDataState.h"
#include "ui/modeldata/PipeInputTable.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "foundation/FoundationState.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace {

// Four different values, so a cell's colour alone shows which rule set it: one of the three
// generations or the change mark.
constexpr int32_t kGrandparent = 16710616, kParent = 12123134, kCurrent = 16777215, kChanged = 8453888;

// Fixes the digit count while digitsScope links it, so the tables do not depend on a setting from
// elsewhere.
class FixedDigits : public PipeModelDataDigits {
public:
    int16_t OutputDigits() const override { return 3; }
};

// Pipe 4 and branch 7 exist from the root; the child lengthens pipe 4 and renames the branch; the grandchild
// adds pipe 12 and is the current scenario.
class AncestorDisplayTest : public testsupport::OnTheDocumentsModel<BoundaryTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // Builds the scenarios from the root down. Each generation is entered, edited in the working
    // model and then stored by UpdateCurrentScenario; an edit made before entering the next
    // scenario but after the store would belong to no ancestor.
    AncestorDisplayTest() {
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        model.FoundationPiece().RawDataManager = std::make_unique<CRawDataManager>();
        COMPDATA::SetSolutionControlDefaults(model.Files().SolutionControl);
        // The preferences are shared program state, so they are copied before the changes below
        // and put back by the destructor.
        saved_ = ModelDataState().ModelDataPrefs;
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        CreateTemplateJct();
        JunctionsProgramState().TemplateJct->SetMDDefaults();
        PipeTemplateState().TemplatePipe.ClearAllMDParams();
        PipeTemplateState().TemplatePipe.SetMDParam(1, true);  // name
        PipeTemplateState().TemplatePipe.SetMDParam(7, true);  // length
        // Slot 0 is a placeholder: pipes count from 1, and addPipe takes the new pipe's index as
        // the size less one.
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;

        model.Files().ScenarioManager->CurrentPathName("Base Scenario");
        // The order of adding sets the array positions, not the row order: pipe 4 gets index 1,
        // pipe 30 index 2 and later pipe 12 index 3.
        addJunction(7, "Split");
        addPipe(4, 100.0f);
        addPipe(30, 50.0f);
        model.Files().ScenarioManager->UpdateCurrentScenario(OpenModel(), false);

        enter("Base Scenario", "Child", 1);
        // The old segment goes first, so that 150 stands alone as the child's length instead of
        // joining the root's 100.
        model.PipeList().Pipes[1].ClearAllLengthSegments();
        model.PipeList().Pipes[1].AddLengthSegment(150.0f, 0.0f);
        model.JunctionList().Junctions[1]->Name("Splitter");
        model.Files().ScenarioManager->UpdateCurrentScenario(OpenModel(), false);

        enter("Base Scenario/Child", "Grand", 2);
        addPipe(12, 20.0f);
        model.Files().ScenarioManager->UpdateCurrentScenario(OpenModel(), false);

        ModelDataState().ModelDataPrefs.MDDisplayType = 1;
        ModelDataState().ModelDataPrefs.MDNumScenarioColors = 3;
        // Entry 0 is a filler, since the colours are read from 1 to the count. The highest entry
        // is the current scenario's, and older generations take lower ones: with 3 colours the
        // parent has entry 2 and the grandparent entry 1.
        ModelDataState().ModelDataPrefs.MDScenarioColors = {0, kGrandparent, kParent, kCurrent};
        ModelDataState().ModelDataPrefs.MDChangeType = 1;
        ModelDataState().ModelDataPrefs.MDChangeColor = kChanged;
        // Runs after the last pipe is added, because the tables list the objects by number from
        // these sorted lists.
        INPUTMOD::BuildSortedObjectLists(OpenModel());
    }
    // Puts back the shared state the constructor changed. The body runs before the members are
    // destroyed, so the linked digits and working objects are still in place while the scenario
    // manager goes.
    ~AncestorDisplayTest() override {
        ModelDataState().ModelDataPrefs = saved_;
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        PipeTemplateState().TemplatePipe.SetMDDefaults();
        model.Files().ScenarioManager.reset();
        model.FoundationPiece().RawDataManager.reset();
        ModelDataState().SortedPipeNumber.assign(1, 0);
        ModelDataState().SortedPipeIndex.assign(1, 0);
        ModelDataState().SortedJctNumber.assign(1, 0);
        ModelDataState().SortedJctIndex.assign(1, 0);
    }

    // Adds a scenario under its parent and makes it the current one. The generation must equal the
    // number of separators in the new path (2 for "Base Scenario/Child/Grand"), because row
    // colours compare the two.
    void enter(const std::string& parent, const std::string& name, int16_t generation) {
        model.Files().ScenarioManager->AddScenario(name, parent + "/" + name, parent, "", false, false);
        model.Files().ScenarioManager->CurrentPathName(parent + "/" + name);
        model.Files().ScenarioManager->Generation(generation);
    }
    // Adds a branch at the next position, counted from 1. The count goes up only after the add
    // succeeds; a failed assertion leaves this helper, not its caller.
    void addJunction(int16_t number, const std::string& name) {
        int16_t jctType = code(JctTypeCode::Branch), status = 0;
        const int16_t position = static_cast<int16_t>(model.JunctionList().NumJcts + 1);
        ASSERT_EQ(COMPDATA::AddJunctionFromDataLine(model.JunctionList(), model.PipeGroups(), "", position, jctType, false, status), 0);
        model.JunctionList().NumJcts = position;
        model.JunctionList().Junctions[static_cast<size_t>(position)]->Number(model.JunctionList(), model.RawData(), number);
        model.JunctionList().Junctions[static_cast<size_t>(position)]->Name(name);
    }
    void addPipe(int16_t number, float length) {
        model.PipeList().Pipes.emplace_back();
        model.PipeList().NumPipes = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
        model.PipeList().Pipes.back().PipeIndex = model.PipeList().NumPipes;
        model.PipeList().Pipes.back().Number(number);
        model.PipeList().Pipes.back().LengthUnits("feet");
        model.PipeList().Pipes.back().AddLengthSegment(length, 0.0f);
    }
    // Finds the length column by the start of its heading, so text after the word does not matter.
    // Column 0 holds the row titles and is skipped; -1 means there is no such column.
    int lengthColumn(const platform::ui::Grid& grid) const {
        for (int c = 1; c < grid.cols(); ++c)
            if (grid.textMatrix(0, c).rfind("Length", 0) == 0) return c;
        return -1;
    }

    // Declared before the scope that holds its address, and so destroyed after it. The working
    // objects and their scope below follow the same order, as do the form and its controls.
    FixedDigits digits;
    Link<PipeModelDataDigits>::Scoped digitsScope{&digits};
    WorkingModelObjects objects;
    Link<ScenarioWorkingObjects>::Scoped objectsScope{&objects};
    ModelDataPreferences saved_;
    platform::ui::Form form{"frmModelData"};
    platform::ui::Grid pipeGrid{&form, "GRD_PipeInput"};
    platform::ui::Grid fittingsGrid{&form, "GRD_PipeLossInput"};
    platform::ui::ListBox detail{&form, "LST_PipeDetail"};
};

TEST_F(AncestorDisplayTest, EveryPipeHasARowPerGenerationFromItsFirstOldestFirst) {
    // Seven rows: three generations each for pipes 4 and 30, and one for pipe 12.
    ASSERT_EQ(INPUTMOD::FillPipeTables(OpenModel(), pipeGrid, fittingsGrid, detail), 7);
    // Pipe 12 is new in the current scenario: a group of one row.
    struct Row { const char* first; int32_t data; int32_t colour; };
    // Only a row of the current scenario carries its pipe's array index as row data; ancestor rows
    // carry 0. Pipe 12 sorts second but was added last, hence 3.
    const Row rows[] = {{"4 - Base Scenario", 0, kGrandparent}, {"4 - Child", 0, kParent}, {"4 - Grand", 1, kCurrent},
                        {"12 - Grand", 3, kCurrent},
                        {"30 - Base Scenario", 0, kGrandparent}, {"30 - Child", 0, kParent}, {"30 - Grand", 2, kCurrent}};
    const int length = lengthColumn(pipeGrid);
    ASSERT_GT(length, 0);
    for (int r = 1; r <= 7; ++r) {
        const Row& expected = rows[r - 1];
        EXPECT_EQ(pipeGrid.textMatrix(r, 0), expected.first) << r;
        EXPECT_EQ(pipeGrid.rowData(r), expected.data) << r;
        if (r == 2) continue;  // the changed length wears the change colour
        EXPECT_EQ(pipeGrid.cellBackColor(r, length), expected.colour) << r;
    }
    EXPECT_EQ(pipeGrid.cellAlignment(1, 0), platform::ui::flexAlignLeftBottom);
    // The child's longer pipe is marked against the root's row; the grandchild repeats it unmarked; the first row
    // of every group never is.
    EXPECT_EQ(pipeGrid.textMatrix(1, length), "100");
    EXPECT_EQ(pipeGrid.textMatrix(2, length), "150");
    EXPECT_EQ(pipeGrid.cellBackColor(2, length), kChanged);
    EXPECT_EQ(pipeGrid.cellBackColor(4, length), kCurrent);
    // Groups end with a 2-pixel border, except the last pipe's.
    EXPECT_EQ(pipeGrid.cell(3, 0).border.bottom, 2);
    EXPECT_EQ(pipeGrid.cell(2, 0).border.bottom, 0);
    EXPECT_EQ(pipeGrid.cell(7, 0).border.bottom, 0);
}

// Both pipes are renamed in the working model but only row 7 is refreshed, so pipe 4's new name
// must stay out of the grid.
TEST_F(AncestorDisplayTest, OnePipeRefreshKeepsTheOtherRowsAndTheirMarks) {
    INPUTMOD::FillPipeTables(OpenModel(), pipeGrid, fittingsGrid, detail);
    const int length = lengthColumn(pipeGrid);
    // Index 2 is pipe 30 and index 1 is pipe 4, by order of adding.
    model.PipeList().Pipes[2].Name("Renamed");
    model.PipeList().Pipes[1].Name("Also renamed");
    INPUTMOD::RefreshPipeRow(OpenModel(), pipeGrid, fittingsGrid, detail, 7);
    EXPECT_EQ(pipeGrid.textMatrix(7, 0), "30 - Grand");
    EXPECT_EQ(pipeGrid.textMatrix(7, 1), "Renamed");
    EXPECT_EQ(pipeGrid.textMatrix(3, 1), "Pipe");  // pipe 4's row is not rewritten
    EXPECT_EQ(pipeGrid.cellBackColor(2, length), kChanged);
    // Marks of the refreshed row are set again against the row above: its name differs now.
    EXPECT_EQ(pipeGrid.cellBackColor(7, 1), kChanged);
    // The length is 50 in both rows, so this cell keeps the generation's colour.
    EXPECT_EQ(pipeGrid.cellBackColor(7, length), kCurrent);
}

TEST_F(AncestorDisplayTest, JunctionGroupsEndWithABorderTheLastOneIncluded) {
    platform::ui::Grid grid{&form, "GRD_JctInputGrid", 2};
    // The branch exists from the root, so it has one row for each of the three generations.
    ASSERT_EQ(INPUTMOD::FillJctTypeGrid(OpenModel(), code(JctTypeCode::Branch), grid), 3);
    EXPECT_EQ(grid.textMatrix(1, 0), "7 - Base Scenario");
    EXPECT_EQ(grid.textMatrix(3, 0), "7 - Grand");
    EXPECT_EQ(grid.rowData(1), 0);
    // As with pipes, only the current scenario's row points at the object: the branch at position
    // 1.
    EXPECT_EQ(grid.rowData(3), 1);
    EXPECT_EQ(grid.cell(3, 0).border.bottom, 2);
    EXPECT_EQ(grid.cellBackColor(1, 1), kGrandparent);
}

// With one colour, an ancestor row falls back to the grid's background and only the current
// scenario's is coloured; with none, every row falls back.
TEST_F(AncestorDisplayTest, OneColourIsOnlyTheCurrentScenariosAndNoneColoursNothing) {
    // Change marks are off, as they would cover the row colours checked here.
    ModelDataState().ModelDataPrefs.MDChangeType = 0;
    ModelDataState().ModelDataPrefs.MDNumScenarioColors = 1;
    ModelDataState().ModelDataPrefs.MDScenarioColors = {0, kCurrent};
    INPUTMOD::FillPipeTables(OpenModel(), pipeGrid, fittingsGrid, detail);
    EXPECT_EQ(pipeGrid.cellBackColor(1, 1), pipeGrid.backColor());
    EXPECT_EQ(pipeGrid.cellBackColor(3, 1), kCurrent);
    ModelDataState().ModelDataPrefs.MDNumScenarioColors = 0;
    ModelDataState().ModelDataPrefs.MDScenarioColors = {0};
    // The same grid is filled again, so the colour row 3 had from the first fill must also be
    // cleared.
    INPUTMOD::FillPipeTables(OpenModel(), pipeGrid, fittingsGrid, detail);
    EXPECT_EQ(pipeGrid.cellBackColor(3, 1), pipeGrid.backColor());
    EXPECT_EQ(pipeGrid.cellBackColor(2, 1), pipeGrid.backColor());
}

}  // namespace
