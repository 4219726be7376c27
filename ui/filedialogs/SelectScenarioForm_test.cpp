// The scenario selection dialog driven by its callers' protocol and a user's clicks.
#include "ui/filedialogs/SelectScenarioForm.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include "files/ScenarioTestFixture.h"
#include "platform/ui/TestScript.h"
#include "files/ScenarioTestNames.h"
#include "files/FilesState.h"

using namespace platform::ui;

namespace {

using scenariotest::kBase;

class SelectScenarios : public ScenarioTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        ScenarioTest::SetUp();
        // Array order differs from outline order: B comes before A's descendants.
        a = addChild(kBase, "A");
        b = addChild(kBase, "B");
        a1 = addChild(kBase + "/A", "A1");
        a1x = addChild(kBase + "/A/A1", "A1x");
    }

    // The callers' protocol: fill the list, show modally, read Cancelled, unload.
    bool run(const std::vector<int16_t>& listed, const std::function<void(SelectScenarioForm&)>& user) {
        manager().ClearSelectedScenarios();
        for (int16_t i : listed) manager().AddToSelectedScenarios(i);
        TestScript script;
        script.onModal<SelectScenarioForm>(user);
        SelectScenarioForm form(OpenModel());
        form.Show(vbModal);
        const bool cancelled = form.Cancelled;
        form.Unload();
        return cancelled;
    }
    std::vector<int16_t> selected() const {
        std::vector<int16_t> list;
        for (int16_t i = 1; i <= model.Files().ScenarioManager->NumberOfSelectedScenarios(); ++i)
            list.push_back(model.Files().ScenarioManager->SelectedScenarios(i));
        return list;
    }

    int16_t a = 0, b = 0, a1 = 0, a1x = 0;
};

TEST_F(SelectScenarios, RowsFollowTheTreeAsAnOutlineWithTheCallersTicks) {
    run({b, 99}, [&](SelectScenarioForm& form) {
        EXPECT_EQ(form.caption(), "Select Scenarios");
        const Grid& grid = form.GRD_SelectScenarios;
        EXPECT_EQ(grid.textMatrix(0, 0), "Selections");
        EXPECT_EQ(grid.textMatrix(0, 1), "Scenarios");
        ASSERT_EQ(grid.rows(), 6);
        struct Row {
            std::string name;
            int level;
            int16_t index;
            int check;
        };
        const Row expected[] = {{kBase, 1, 1, flexUnchecked}, {"A", 2, a, flexUnchecked}, {"A1", 3, a1, flexUnchecked},
                                {"A1x", 4, a1x, flexUnchecked}, {"B", 2, b, flexChecked}};
        for (int r = 1; r <= 5; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(grid.textMatrix(r, 1), expected[r - 1].name);
            EXPECT_TRUE(grid.isSubtotal(r));
            EXPECT_EQ(grid.rowOutlineLevel(r), expected[r - 1].level);
            EXPECT_EQ(grid.rowData(r), expected[r - 1].index);
            EXPECT_EQ(grid.cellCheck(r, 0), expected[r - 1].check);
        }
        EXPECT_EQ(grid.currentRow(), 1);
        EXPECT_EQ(grid.currentCol(), 0);
        form.BTN_Ok.user().click();
    });
    // The index without a row was not ticked, so OK drops it.
    EXPECT_EQ(selected(), std::vector<int16_t>{b});
}

TEST_F(SelectScenarios, OkListsTheTickedRowsInOutlineOrder) {
    const bool cancelled = run({b, a1x}, [&](SelectScenarioForm& form) {
        form.GRD_SelectScenarios.user().toggleCheck(1, 0);
        form.GRD_SelectScenarios.user().toggleCheck(2, 0);
        form.BTN_Ok.user().click();
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(selected(), (std::vector<int16_t>{1, a, a1x, b}));
}

TEST_F(SelectScenarios, NoneThenOkEmptiesTheListAndEveryWayOfCancellingKeepsIt) {
    struct Case {
        const char* how;
        std::function<void(SelectScenarioForm&)> leave;
        bool cancelled;
        std::vector<int16_t> after;
    };
    const std::vector<Case> cases = {
        {"OK", [](SelectScenarioForm& f) { f.BTN_Ok.user().click(); }, false, {}},
        {"Cancel", [](SelectScenarioForm& f) { f.BTN_Cancel.user().click(); }, true, {a1, b}},
        {"close box", [](SelectScenarioForm& f) { f.user().close(); }, true, {a1, b}},
        {"Esc", [](SelectScenarioForm& f) { f.user().pressEscape(); }, true, {a1, b}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const bool cancelled = run({a1, b}, [&](SelectScenarioForm& form) {
            form.BTN_SelectData[1].user().click();
            for (int r = 1; r < form.GRD_SelectScenarios.rows(); ++r)
                EXPECT_EQ(form.GRD_SelectScenarios.cellCheck(r, 0), flexUnchecked);
            c.leave(form);
        });
        EXPECT_EQ(cancelled, c.cancelled);
        EXPECT_EQ(selected(), c.after);
    }
}

TEST_F(SelectScenarios, AllExpandsACollapsedOutlineAndTicksEveryRowAndInvertFlips) {
    run({a}, [&](SelectScenarioForm& form) {
        Grid& grid = form.GRD_SelectScenarios;
        form.BTN_CollapseTree.user().click();
        EXPECT_FALSE(grid.isRowShown(2));
        form.BTN_SelectData[0].user().click();
        for (int r = 1; r <= 5; ++r) {
            SCOPED_TRACE(r);
            EXPECT_TRUE(grid.isRowShown(r));
            EXPECT_EQ(grid.cellCheck(r, 0), flexChecked);
        }
        EXPECT_TRUE(grid.visible());
        grid.user().toggleCheck(3, 0);
        form.BTN_SelectData[2].user().click();
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(grid.cellCheck(r, 0), r == 3 ? flexChecked : flexUnchecked) << r;
        form.BTN_Ok.user().click();
    });
    EXPECT_EQ(selected(), std::vector<int16_t>{a1});
}

TEST_F(SelectScenarios, NamesCannotBeEditedButClickingOneSelectsItsRow) {
    run({}, [&](SelectScenarioForm& form) {
        Grid& grid = form.GRD_SelectScenarios;
        form.BTN_ExpandNode.setEnabled(false);
        EXPECT_FALSE(grid.user().edit(2, 1, "Renamed"));
        EXPECT_EQ(grid.textMatrix(2, 1), "A");
        grid.user().click(5, 1);
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(grid.isSelected(r), r == 5) << r;
        EXPECT_TRUE(form.BTN_ExpandNode.enabled());
        form.BTN_Ok.user().click();
    });
    EXPECT_TRUE(selected().empty());
}

TEST_F(SelectScenarios, ShowSelectedHidesUntickedBranchesAndShowAllBringsThemBack) {
    run({a1}, [&](SelectScenarioForm& form) {
        Grid& grid = form.GRD_SelectScenarios;
        form.OPT_GridShowSelected[0].setValue(true);
        EXPECT_FALSE(form.BTN_ExpandTree.enabled());
        EXPECT_FALSE(form.BTN_CollapseTree.enabled());
        EXPECT_FALSE(form.BTN_ExpandNode.enabled());
        EXPECT_TRUE(grid.isRowShown(3));   // A1, ticked
        EXPECT_FALSE(grid.isRowShown(4));  // A1x, unticked below a ticked row
        EXPECT_FALSE(grid.isRowShown(5));  // B, a branch without ticks
        form.OPT_GridShowAll[0].setValue(true);
        for (int r = 1; r <= 5; ++r) EXPECT_TRUE(grid.isRowShown(r)) << r;
        EXPECT_TRUE(form.BTN_ExpandTree.enabled());
        EXPECT_FALSE(form.BTN_ExpandNode.enabled());
        form.BTN_Ok.user().click();
    });
}

TEST_F(SelectScenarios, ExpandBranchOpensOnlyTheSelectedRowsBranch) {
    run({}, [&](SelectScenarioForm& form) {
        Grid& grid = form.GRD_SelectScenarios;
        form.BTN_CollapseTree.user().click();
        grid.user().click(1, 1);
        form.BTN_ExpandNode.user().click();
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(grid.isCollapsed(r), flexOutlineExpanded) << r;
        EXPECT_TRUE(grid.isSelected(1));
        form.BTN_CollapseTree.user().click();
        grid.user().click(1, 1);
        grid.user().expand(1);
        grid.user().click(2, 1);
        form.BTN_ExpandNode.user().click();
        EXPECT_EQ(grid.isCollapsed(3), flexOutlineExpanded);
        EXPECT_EQ(grid.isCollapsed(5), flexOutlineCollapsed);
        form.BTN_Ok.user().click();
    });
}

}  // namespace
