#include "ui/output/SortOutputForm.h"
#include "ui/common/CancelForm.h"

#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/TestScript.h"
#include "ui/common/DialogLinks.h"
#include "ui/output/OutputForm.h"
#include "units/UnitsTestFixture.h"
#include "files/FilesState.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::ui::Grid;
using platform::ui::TestScript;

class Workspace : public DialogLinks::Workspace {
public:
    void OpenObjectDialog(bool isPipe, int16_t index) override { opened.emplace_back(isPipe, index); }
    std::vector<std::pair<bool, int16_t>> opened;
};

class RowTracker : public PipeOutputRows {
public:
    void SetPipeOutputGridRow(int16_t pipe, int32_t row) override { rows[pipe] = row; }
    std::map<int16_t, int32_t> rows;
};

class Progress : public SortProgressWindow {
public:
    void ShowProgress(const std::string& info) override { infos.push_back(info); }
    bool CancelPressed() override { return cancel; }
    void UnloadProgress() override { ++unloads; }
    std::vector<std::string> infos;
    bool cancel = false;
    int unloads = 0;
};

// A pipe table with a flow column and a text column, and an all-junction table.
class SortTablesTest : public UnitsTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    SortTablesTest() {
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
        setParam(model.Files().PipeOutputParams, kFlow, "Mass Flow Rate", 1, false);
        setParam(model.Files().PipeOutputParams, kText, "Pipe Nominal Size", 2, true);
        model.Files().OutputControl.PipeTableParams.assign({kFlow, kText});
        setParam(model.Files().JctOutputParams, kJctParam, "Pressure Static In", 1, false);
        model.Files().OutputControl.JctTableParams.assign({kJctParam});
        model.Files().OutputControl.MultiScenOutput = 0;
        // With output present, activating the window again after the dialog keeps its tables.
        model.Files().OutputControl.OutputExists = -1;
        form.Show();
        Grid& pipes = form.GRD_PipeOutput;
        pipes.setCols(3);
        pipes.setRows(1);
        const char* rows[] = {"12\t5\tB", "3\t-9\ta", "7\t5\tZ", "*\t1\tA"};
        for (int r = 0; r < 4; ++r) {
            pipes.AddItem(rows[r]);
            pipes.setRowData(r + 1, r + 1);  // pipe indexes 1..4
        }
        pipes.setVisible(true);
        Grid& jcts = *form.GRD_JunctionOutput(0);
        jcts.setCols(2);
        jcts.setRows(1);
        for (const char* row : {"1\t10", "2\t30", "3\t20"}) jcts.AddItem(row);
        form.TBS_OutputJunctions.Add(-1, "All", "All Junctions");
        form.TBS_OutputJunctions.setTag(1, "0");
        form.TBS_OutputJunctions.Add(-1, "Loss", "Junction Loss");
        form.TBS_OutputJunctions.setTag(2, "-1");
    }
    ~SortTablesTest() override { model.Files().OutputControl = savedOutput; }

    static void setParam(OutputParamCatalogue& catalogue, int16_t id, const std::string& name, int16_t column,
                         bool text) {
        COutputParam* p = catalogue.param(id);
        p->OutputCtrlName = name;
        p->GridColumn = column;
        p->CanBeSorted = -1;
        p->TextOnlyOutput = text ? -1 : 0;
    }
    std::vector<std::string> column(const Grid& grid, int col) const {
        std::vector<std::string> texts;
        for (int r = 1; r < grid.rows(); ++r) texts.push_back(grid.textMatrix(r, col));
        return texts;
    }
    // Sorts the pipe table through the dialog: the list item, the option and the absolute-value box.
    void sortPipes(const std::string& item, int option, bool absolute) {
        script.onModal<SortOutputForm>([&](SortOutputForm& dialog) {
            dialog.LST_PipeSort.user().choose(item);
            dialog.OPT_PipeSort[option].user().click();
            if (absolute) dialog.CHK_PipeAbsolute.user().click();
            dialog.BTN_Sort.user().click();
        });
        ShowSortTablesBy(OpenModel(), form);
    }

    static constexpr int16_t kFlow = 4, kText = 130, kJctParam = 1;
    OutputControlRecord savedOutput = model.Files().OutputControl;
    TestScript script;
    Workspace workspace;
    RowTracker tracker;
    Progress progress;
    Link<DialogLinks::Workspace>::Scoped workspaceLink{&workspace};
    Link<PipeOutputRows>::Scoped rowLink{&tracker};
    Link<SortProgressWindow>::Scoped progressLink{&progress};
    OutputForm form{OpenModel()};
};

TEST_F(SortTablesTest, SortIsEnabledUnlessBothFramesDoNotSort) {
    script.onModal<SortOutputForm>([](SortOutputForm& dialog) {
        EXPECT_EQ(dialog.caption(), "Sort Tables By");
        EXPECT_FALSE(dialog.BTN_Sort.enabled());
        EXPECT_TRUE(dialog.OPT_PipeSort[2].value());
        EXPECT_TRUE(dialog.OPT_JctSort[2].value());
        ASSERT_EQ(dialog.LST_PipeSort.listCount(), 3);
        EXPECT_EQ(dialog.LST_PipeSort.list(0), "Pipe Number");
        EXPECT_EQ(dialog.LST_PipeSort.itemData(1), 1);
        EXPECT_EQ(dialog.LST_JctSort.list(0), "Junction Number");
        dialog.OPT_PipeSort[0].user().click();
        EXPECT_TRUE(dialog.BTN_Sort.enabled());
        EXPECT_EQ(dialog.LBL_Pipe.caption(), "(e.g., 8, 7, 6...)");
        dialog.OPT_JctSort[1].user().click();
        EXPECT_EQ(dialog.LBL_Jct.caption(), "(e.g., 1, 2, 3...)");
        // The two tables' choices side by side, the examples whole on their lines, the lists showing their lines.
        EXPECT_GE(dialog.FRA_Jct.left(), dialog.FRA_Pipe.left() + dialog.FRA_Pipe.width());
        EXPECT_EQ(platform::ui::readingProblems(dialog), std::vector<std::string>{});
        EXPECT_EQ(platform::ui::layoutProblems(dialog), std::vector<std::string>{});
        dialog.OPT_PipeSort[2].user().click();
        EXPECT_TRUE(dialog.BTN_Sort.enabled());
        EXPECT_EQ(dialog.LBL_Pipe.caption(), "");
        dialog.OPT_JctSort[2].user().click();
        EXPECT_FALSE(dialog.BTN_Sort.enabled());
        dialog.BTN_Close.user().click();
    });
    ShowSortTablesBy(OpenModel(), form);
    EXPECT_EQ(column(form.GRD_PipeOutput, 0), (std::vector<std::string>{"12", "3", "7", "*"}));
}

// A model that never chose its pipe columns shows the default ones in their default order: those are what the
// table can be sorted by (the list held "Pipe Number" alone).
TEST_F(SortTablesTest, AModelThatNeverChoseItsColumnsSortsByTheDefaultOnesShown) {
    OutputParamCatalogue& pipes = model.Files().PipeOutputParams;
    for (int16_t id = 1; id <= pipes.size(); ++id) pipes.param(id)->AppDefault = 0;
    pipes.param(kFlow)->AppDefault = 2;
    pipes.param(kText)->AppDefault = 1;
    model.Files().OutputControl.PipeTableParams.assign({});
    std::vector<std::pair<std::string, int>> items;
    script.onModal<SortOutputForm>([&](SortOutputForm& dialog) {
        for (int i = 0; i < dialog.LST_PipeSort.listCount(); ++i)
            items.emplace_back(dialog.LST_PipeSort.list(i), dialog.LST_PipeSort.itemData(i));
        dialog.BTN_Close.user().click();
    });
    ShowSortTablesBy(model, form);
    EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{
                         {"Pipe Number", 0}, {"Pipe Nominal Size", 2}, {"Mass Flow Rate", 1}}));
}

TEST_F(SortTablesTest, FlowsDescendingWithAndWithoutAbsoluteValueKeepTiesInOrder) {
    sortPipes("Mass Flow Rate", 0, false);
    EXPECT_EQ(column(form.GRD_PipeOutput, 0), (std::vector<std::string>{"12", "7", "*", "3"}));
    EXPECT_EQ(progress.infos, (std::vector<std::string>{"Sorting Pipe Table by Mass Flow Rate"}));
    sortPipes("Mass Flow Rate", 0, true);
    EXPECT_EQ(column(form.GRD_PipeOutput, 0), (std::vector<std::string>{"3", "12", "7", "*"}));
    // Whole rows moved, with their row data.
    EXPECT_EQ(column(form.GRD_PipeOutput, 2), (std::vector<std::string>{"a", "B", "Z", "A"}));
    EXPECT_EQ(form.GRD_PipeOutput.rowData(1), 2);
    EXPECT_EQ(form.GRD_PipeOutput.rowHeight(1), form.GRD_PipeOutput.rowHeight(4));
}

TEST_F(SortTablesTest, NumberAscendingPutsAMarkedLabelFirstAndTextSortsByCharacterCode) {
    sortPipes("Pipe Number", 1, false);
    EXPECT_EQ(column(form.GRD_PipeOutput, 0), (std::vector<std::string>{"*", "3", "7", "12"}));
    sortPipes("Pipe Nominal Size", 1, false);
    EXPECT_EQ(column(form.GRD_PipeOutput, 2), (std::vector<std::string>{"A", "B", "Z", "a"}));
}

TEST_F(SortTablesTest, PipesFindTheirRowsAfterASort) {
    sortPipes("Mass Flow Rate", 1, false);
    // -9 (pipe 2), 1 (pipe 4), 5 (pipe 1), 5 (pipe 3)
    EXPECT_EQ(tracker.rows, (std::map<int16_t, int32_t>{{2, 1}, {4, 2}, {1, 3}, {3, 4}}));
    Grid& grid = form.GRD_PipeOutput;
    grid.user().click(2, 1);
    grid.user().mouseUp(platform::ui::vbLeftButton, 100, 900);
    grid.raise(platform::ui::Event::DblClick);
    ASSERT_EQ(workspace.opened.size(), 1u);
    EXPECT_EQ(workspace.opened[0], std::make_pair(true, int16_t{4}));
}

TEST_F(SortTablesTest, CellColoursMoveWithTheirRows) {
    Grid& grid = form.GRD_PipeOutput;
    grid.setColData(0, 1);
    grid.setCellBackColor(2, 1, 2, 1, platform::ui::vbYellow);  // pipe 2's flow
    sortPipes("Mass Flow Rate", 1, false);
    EXPECT_EQ(grid.cellBackColor(1, 1), platform::ui::vbYellow);
    EXPECT_NE(grid.cellBackColor(2, 1), platform::ui::vbYellow);
}

TEST_F(SortTablesTest, JunctionTableSortsOnlyOnAResultTab) {
    auto sortJunctions = [&] {
        script.onModal<SortOutputForm>([](SortOutputForm& dialog) {
            dialog.LST_JctSort.user().choose("Pressure Static In");
            dialog.OPT_JctSort[0].user().click();
            dialog.BTN_Sort.user().click();
        });
        ShowSortTablesBy(OpenModel(), form);
    };
    form.TBS_OutputJunctions.setSelectedItem(2);
    sortJunctions();
    EXPECT_EQ(column(*form.GRD_JunctionOutput(0), 1), (std::vector<std::string>{"10", "30", "20"}));
    form.TBS_OutputJunctions.setSelectedItem(1);
    sortJunctions();
    EXPECT_EQ(column(*form.GRD_JunctionOutput(0), 1), (std::vector<std::string>{"30", "20", "10"}));
    // The pipe table was not asked for.
    EXPECT_EQ(column(form.GRD_PipeOutput, 0), (std::vector<std::string>{"12", "3", "7", "*"}));
}

TEST_F(SortTablesTest, CancelInTheProgressWindowLeavesTheTable) {
    progress.cancel = true;
    form.GRD_PipeOutput.setVisible(true);
    sortPipes("Mass Flow Rate", 1, false);
    EXPECT_EQ(column(form.GRD_PipeOutput, 0), (std::vector<std::string>{"12", "3", "7", "*"}));
    EXPECT_TRUE(form.GRD_PipeOutput.visible());
    EXPECT_GE(progress.unloads, 1);
}

// The program's progress window: shown with what is sorted while the sort runs, gone when it ends; Cancel in it is
// what the sort asks about.
TEST_F(SortTablesTest, TheProgressWindowNamesTheSortAndItsCancelIsHeard) {
    CancelFormSortProgress window;
    Link<SortProgressWindow>::Scoped programProgress{&window};
    sortPipes("Mass Flow Rate", 1, false);
    EXPECT_EQ(column(form.GRD_PipeOutput, 0), (std::vector<std::string>{"3", "*", "12", "7"}));
    EXPECT_EQ(window.Window(), nullptr);

    window.ShowProgress("Sorting Pipe Table by Mass Flow Rate");
    ASSERT_NE(window.Window(), nullptr);
    EXPECT_TRUE(window.Window()->visible());
    EXPECT_EQ(window.Window()->LBL_Info.caption(), "Sorting Pipe Table by Mass Flow Rate");
    EXPECT_FALSE(window.CancelPressed());
    window.Window()->BTN_Cancel.user().click();
    EXPECT_TRUE(window.CancelPressed());
    window.UnloadProgress();
    EXPECT_EQ(window.Window(), nullptr);
}

TEST_F(SortTablesTest, SeveralScenariosCannotBeSorted) {
    model.Files().OutputControl.MultiScenOutput = 1;
    script.expectMessage("Multiple-Scenario output cannot be sorted.");
    ShowSortTablesBy(OpenModel(), form);
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_EQ(column(form.GRD_PipeOutput, 0), (std::vector<std::string>{"12", "3", "7", "*"}));
}

}  // namespace
