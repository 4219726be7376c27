/*
 * Drives the Cost Application Manager through scripted windows and compares what it shows and what
 * it writes into pipes, junctions and range sets. The key functions are tested alone first; the
 * other tests share a fixture that puts two databases, two pipes and two junctions into the global
 * model. SetupForm returns only when its window closes, so a test first queues the user's actions
 * with script.onModal, then opens the form, and afterwards checks the model. Expected messages
 * must be queued before the action that raises them. The closing check of script.done() catches a
 * window or message that never came.
 */
#include "ui/dialogs/cost/CostApplyMgrForm.h"
#include "foundation/ScopedValue.h"
#include "files/Model.h"
#include "ui/dialogs/cost/CostApplicationWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/DatabaseObject.h"
#include "files/databases/Databases.h"
#include "foundation/AppGlobals.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeSizingLinks.h"
#include "workspace/CGroup.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "ui/common/DialogLinks.h"
#include "testsupport/UnitFamiliesBuilt.h"
#include "workspace/WorkspaceState.h"
#include "files/databases/DatabasesState.h"
#include "model/junctions/JunctionsState.h"

using namespace platform::ui;
using namespace CostApply;

namespace costapplymgr {

// Each case is built into a key and then taken apart again. For example kind 17, index 3,
// kMultipliers and item 9 give "JT17-3-M-9", from which the readers must get 17, 3, kMultipliers
// and "9" back.
TEST(CostApplyKeys, BuildAndReadBack) {
    struct Case {
        // An index of -1 leaves the index out of the key, and it is also what the reader returns
        // for such a key: "P" reads back as index -1.
        int16_t kind, index;
        int32_t category;
        // With kNoItemNumber the text field supplies the item. With both absent the key ends at
        // its category, or at its object when the category is 0, and the item reads back as
        // "None".
        int16_t number;
        std::string text, key;
        // The read values are kept apart from the inputs because an item number comes back as
        // text, and a missing item comes back as "None" rather than as an empty string.
        int16_t readKind, readIndex;
        int32_t readCategory;
        std::string readItem;
    } cases[] = {
        {0, -1, 0, kNoItemNumber, "", "P", 0, -1, 0, "None"},
        {0, 4, 0, kNoItemNumber, "", "P-4", 0, 4, 0, "None"},
        {0, 4, kCostDatabases, kNoItemNumber, "A", "P-4-CD-A", 0, 4, kCostDatabases, "A"},
        {0, 4, kCostDatabases, 2, "", "P-4-CD-2", 0, 4, kCostDatabases, "2"},
        {17, 3, kMultipliers, 9, "", "JT17-3-M-9", 17, 3, kMultipliers, "9"},
        {9, 7, kMaxCostGroups, 1, "", "JT9-7-MCG-1", 9, 7, kMaxCostGroups, "1"},
        {-1, 2, kCostDatabases, kNoItemNumber, "S", "RS-2-CD-S", -1, 2, kCostDatabases, "S"},
        {9999, -1, 0, kNoItemNumber, "", "JT9999", 9999, -1, 0, "None"},
        {17, 0, kEnergyDatabases, kNoItemNumber, "", "JT17-0-ECD", 17, 0, kEnergyDatabases, "None"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuildRowKey(c.kind, c.index, c.category, c.number, c.text), c.key);
        EXPECT_EQ(GetKeyObjectKind(c.key), c.readKind) << c.key;
        EXPECT_EQ(GetKeyObjectIndex(c.key), c.readIndex) << c.key;
        EXPECT_EQ(GetKeyCategory(c.key), c.readCategory) << c.key;
        EXPECT_EQ(GetKeyItem(c.key), c.readItem) << c.key;
    }
    // Multiplier and group items have names of their own, while a database item is labelled by its
    // number. An item or category outside the known ones gives an empty label, as the "X" of the
    // service category and category 6 show.
    EXPECT_EQ(GetItemLabel(kMultipliers, "1"), "Material Multiplier");
    EXPECT_EQ(GetItemLabel(kMaxCostGroups, "3"), "Maintenance Group");
    EXPECT_EQ(GetItemLabel(kCostDatabases, "4"), "Database #4");
    EXPECT_EQ(GetItemLabel(kService, "X"), "");
    EXPECT_EQ(GetCategoryName(kService, true), "Service");
    EXPECT_EQ(GetCategoryName(6, false), "");
}

// Pipes 1 (P7, in the objective) and 2 (P3, not in the cost report); junctions 1 (J5, compressor) and 2 (J2,
// branch); two connected databases: "Costs" with component and pipe costs, "Power" with energy costs.
class CostApplyMgrTest : public ::testing::Test {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The two junction makers are registered in the constructor because SetUp, which runs after
    // it, already initializes junctions of these types. The registrations end with the fixture
    // object.
    CostApplyMgrTest()
        : compressorMaker_(code(JctTypeCode::CompressorFan), &MakeJctCompressor),
          branchMaker_(code(JctTypeCode::Branch), &MakeJctBranch) {}
    // Slots and displayed numbers differ on purpose: pipe slot 1 is P7 and slot 2 is P3, junction
    // slot 1 is J5 and slot 2 is J2. A key holds the slot, so "P-1" is the row of P7. Mixing up
    // slot and number therefore makes a test fail.
    void SetUp() override {
        // The database list is shared by the whole test program, so the present one is kept here
        // and put back in TearDown.
        savedDatabases_ = DatabasesState().Databases;
        DatabasesState().Databases = DatabaseList();
        CDatabaseObject costs;
        costs.Description = "Costs";
        costs.DBCategory = DatabaseCategory::Cost;
        // The fields switched on decide which of the form's lists a database joins: "Costs" must
        // show up among the pipe databases and "Power" among the energy databases.
        costs.DBField(11, 1);
        costs.DBField(12, 1);
        DatabasesState().Databases.Add(costs);
        CDatabaseObject power;
        power.Description = "Power";
        power.DBCategory = DatabaseCategory::EnergyCost;
        power.DBField(15, 1);
        DatabasesState().Databases.Add(power);
        // Slot 0 is only a filler, for pipes here and for junctions below. Real objects start at
        // slot 1, and NumPipes and NumJcts do not count the filler.
        model.PipeList().Pipes.assign(1, CPipe());
        for (int16_t number : {7, 3}) {
            model.PipeList().Pipes.emplace_back();
            model.PipeList().Pipes.back().Number(number);
            // P7 gets 2 and P3 gets 0; the 0 is what puts "(not in Cost Report)" behind P3's
            // label.
            model.PipeList().Pipes.back().OptimizeFlag = number == 7 ? 2 : 0;
            // "%ALL%" stands for all databases in an object's list. The pipes therefore start with
            // the "all" option chosen, while the junctions below name "Costs" and start with its
            // box checked.
            model.PipeList().Pipes.back().AddCostDB("%ALL%");
        }
        model.PipeList().NumPipes = 2;
        model.JunctionList().Junctions.assign(1, nullptr);
        for (auto [type, number] : {std::pair{code(JctTypeCode::CompressorFan), 5}, std::pair{code(JctTypeCode::Branch), 2}}) {
            auto jct = std::make_shared<CJctCommon>();
            jct->SetLoadFlagForObj(true);
            jct->InitializeJctType(type);
            jct->Number(static_cast<int16_t>(number));
            // The index is taken before the junction is appended, when the list's size equals the
            // slot it is about to get: 1 for J5, 2 for J2.
            jct->JctIndex(static_cast<int16_t>(model.JunctionList().Junctions.size()));
            jct->SetLoadFlagForObj(false);
            jct->SpecificJunctionType()->OptimizeFlag = 2;
            jct->AddCostDB("Costs", false);
            model.JunctionList().Junctions.push_back(jct);
        }
        model.JunctionList().NumJcts = 2;
    }
    // Databases, pipes and junctions are put back here, but workspace groups are not. A test that
    // adds a group has to delete it itself.
    void TearDown() override {
        DatabasesState().Databases = savedDatabases_;
        model.PipeList().Pipes.assign(1, CPipe());
        model.PipeList().NumPipes = 0;
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
    }
    // Rows hidden by the expand/collapse level are left out, so the result is the outline as the
    // user sees it, from top to bottom.
    static std::vector<std::string> shownColumn0(const CostApplyMgrForm& form) {
        std::vector<std::string> texts;
        for (int r = 0; r < form.GRD_CostApply.rows(); ++r)
            if (form.GRD_CostApply.isRowShown(r)) texts.push_back(form.GRD_CostApply.textMatrix(r, 0));
        return texts;
    }
    // A missing key is reported but does not stop the test: the caller goes on with row -1. Tests
    // that expect a row to be absent call FindRow directly instead.
    static int row(const CostApplyMgrForm& form, const std::string& key) {
        const int r = form.FindRow(key);
        EXPECT_GE(r, 0) << key;
        return r;
    }

    TestScript script;
    JctTypeFactory::Scoped compressorMaker_;
    JctTypeFactory::Scoped branchMaker_;
    DatabaseList savedDatabases_;
};

// Type 0 with index -1 opens the manager for all pipes and junctions. The test compares the two
// junction orders, by type and by number, and checks which database and group rows each object
// gets.
TEST_F(CostApplyMgrTest, AllObjectsOpenAtObjectsOnlyWithTypeGroupsByName) {
    script.onModal<CostApplyMgrForm>([](CostApplyMgrForm& form) {
        EXPECT_EQ(form.caption(), "Cost Application Manager");
        // In all-objects mode the list starts at entry 1, which shows the objects but not their
        // data rows. Windows for a single object start at entry 4.
        EXPECT_EQ(form.CMB_ExpandCollapse.listIndex(), 1);
        EXPECT_TRUE(form.FRM_SortJcts.visible());
        // Pipes by number, junction groups by type name (Branch before Compressor/Fan).
        EXPECT_EQ(shownColumn0(form), (std::vector<std::string>{"Pipes", "P3 (not in Cost Report)", "P7", "Branch",
                                                                "J2", "Compressor/Fan", "J5"}));
        // "Costs" is missing from the energy list and "Power" from the pipe list, so each pipe row
        // "CD-1" means "Costs", the first and only entry.
        EXPECT_EQ(form.PipeDatabases(), (std::vector<std::string>{"Costs"}));
        EXPECT_EQ(form.EnergyDatabases(), (std::vector<std::string>{"Power"}));
        // P7 (level 2) has its database rows: all databases chosen, the box unchecked.
        const int all = row(form, "P-1-CD-A");
        // Choosing all databases is shown by the option row's code alone. The single box below
        // stays unchecked, since the pipe's list holds "%ALL%" and not the name "Costs".
        EXPECT_EQ(form.GRD_CostApply.cellData(all, 1), kAllSelected);
        EXPECT_EQ(form.GRD_CostApply.cellCheck(row(form, "P-1-CD-1"), 1), flexUnchecked);
        EXPECT_EQ(form.GRD_CostApply.cellCheck(row(form, "JT17-1-CD-1"), 1), flexChecked);
        // Energy databases and maximum cost groups are offered for the compressor but not for the
        // branch, so the same keys built with the branch's type must not be found.
        EXPECT_GE(form.FindRow("JT17-1-ECD-A"), 0);
        EXPECT_LT(form.FindRow(BuildRowKey(code(JctTypeCode::Branch), 2, kEnergyDatabases, kNoItemNumber, "A")), 0);
        EXPECT_GE(form.FindRow("JT17-1-MCG-1"), 0);
        EXPECT_LT(form.FindRow(BuildRowKey(code(JctTypeCode::Branch), 2, kMaxCostGroups, 1, "")), 0);
        // Sorting by number: one group, every label with its type, keys with the junction's own type.
        form.OPT_SortJcts1.user().click();
        // Setting the list index is followed by a raised Click so that the form's handler surely
        // runs and the rows collapse to objects again.
        form.CMB_ExpandCollapse.setListIndex(1);
        form.CMB_ExpandCollapse.raise(Event::Click);
        const std::vector<std::string> shown = shownColumn0(form);
        // The first three shown rows are "Pipes", P3 and P7, which the junction order does not
        // touch. The comparison starts behind them.
        EXPECT_EQ(std::vector<std::string>(shown.begin() + 3, shown.end()),
                  (std::vector<std::string>{"Junctions", "J2 - Branch", "J5 - Compressor/Fan"}));
        // Although all junctions now stand under one heading, J5's rows still carry type 17 in
        // their keys and not the 9999 of the heading.
        EXPECT_GE(form.FindRow("JT17-1-M-9"), 0);
        form.BTN_OK.user().click();
    });
    CostApplyMgrForm form(OpenModel());
    form.SetupForm(0, -1);
    EXPECT_TRUE(script.done());
}

// One junction is opened alone, type 1 at slot 1. Refused values must leave a message, accepted
// ones must be in the junction after OK.
TEST_F(CostApplyMgrTest, TypedValuesAreCheckedAndWrittenIntoTheObject) {
    script.onModal<CostApplyMgrForm>([this](CostApplyMgrForm& form) {
        EXPECT_EQ(form.CMB_ExpandCollapse.listIndex(), 4);
        EXPECT_FALSE(form.FRM_SortJcts.visible());
        Grid& g = form.GRD_CostApply;
        const int material = row(form, "JT17-1-M-1");
        script.expectMessage("Only positive values are allowed for a cost multiplier.");
        // A refused value makes edit return false and leaves the cell in editing.
        // finishEditing(true) then drops that edit so the next one can start cleanly.
        EXPECT_FALSE(g.user().edit(material, 2, "-1"));
        g.finishEditing(true);
        script.expectMessage("Only real values are allowed for a cost multiplier.");
        // Text that is no number gets a message of its own, different from the one for a negative
        // number.
        EXPECT_FALSE(g.user().edit(material, 2, "abc"));
        g.finishEditing(true);
        // Zero is accepted although the message speaks of positive values: only numbers below 0
        // are refused.
        EXPECT_TRUE(g.user().edit(material, 2, "0"));
        const int start = row(form, "JT17-1-S-S"), end = row(form, "JT17-1-S-E");
        EXPECT_TRUE(g.user().edit(start, 2, "5"));
        script.expectMessage("The ending time must be after the starting time.");
        // The end must be strictly later than the start, so 5 against a start of 5 is refused.
        EXPECT_FALSE(g.user().edit(end, 2, "5"));
        g.finishEditing(true);
        // The start is emptied before the end is set to 0, because 0 would not come after the 5
        // still standing there. An empty time is stored as -9999, which the check after the window
        // confirms.
        EXPECT_TRUE(g.user().edit(start, 2, ""));
        EXPECT_TRUE(g.user().edit(end, 2, "0"));
        form.BTN_OK.user().click();
    });
    CostApplyMgrForm form(OpenModel());
    form.SetupForm(1, 1);
    const CJctCommon& compressor = *model.JunctionList().Junctions[1];
    EXPECT_FLOAT_EQ(compressor.GetCostMult(1), 0.0f);
    EXPECT_FLOAT_EQ(compressor.ServiceStart, -9999.0f);
    // An end of 0 stays 0: no service at all, not "to the end of the system life".
    EXPECT_FLOAT_EQ(compressor.ServiceEnd, 0.0f);
    EXPECT_TRUE(script.done());
}

// The option rows and the boxes work on the same list of the pipe. The test goes from all
// databases to selected ones and back, and looks at the pipe after each step while the window is
// still open.
TEST_F(CostApplyMgrTest, DatabaseOptionsAndBoxesWriteTheObjectsList) {
    script.onModal<CostApplyMgrForm>([this](CostApplyMgrForm& form) {
        Grid& g = form.GRD_CostApply;
        // From "%ALL%" to the selected databases: the box, checked first, is the list.
        const int box = row(form, "P-1-CD-1");
        EXPECT_TRUE(g.user().toggleCheck(box, 1));
        EXPECT_TRUE(model.PipeList().Pipes[1].IsAllCostDBsSelected());  // a box alone changes nothing while all are chosen
        // Choosing the "selected" option replaces "%ALL%" by the names of the checked boxes. As
        // the box was checked one step earlier, "Costs" is in the list at once.
        g.user().click(row(form, "P-1-CD-S"), 1);
        EXPECT_FALSE(model.PipeList().Pipes[1].IsAllCostDBsSelected());
        EXPECT_TRUE(model.PipeList().Pipes[1].IsCostDBUsed("Costs"));
        // The two option rows exclude each other, so choosing one must also change the code of the
        // other.
        EXPECT_EQ(g.cellData(row(form, "P-1-CD-A"), 1), kAllUnselected);
        // Now that "selected" is chosen, a box writes through directly: unchecking it takes
        // "Costs" out of the list.
        EXPECT_TRUE(g.user().toggleCheck(box, 1));
        EXPECT_FALSE(model.PipeList().Pipes[1].IsCostDBUsed("Costs"));
        g.user().click(row(form, "P-1-CD-A"), 1);
        EXPECT_TRUE(model.PipeList().Pipes[1].IsAllCostDBsSelected());
        form.BTN_OK.user().click();
    });
    CostApplyMgrForm form(OpenModel());
    form.SetupForm(2, 1);
    EXPECT_TRUE(script.done());
}

// Cancel in the all-objects mode gives every object back; closing by the close box keeps the changes as OK does.
TEST_F(CostApplyMgrTest, CancelRestoresAndTheCloseBoxKeeps) {
    // Cancel runs first and must bring these values back, so the second round starts from the same
    // state. The close box round leaves its edits in the model until TearDown.
    const float pipeBefore = model.PipeList().Pipes[2].GetCostMult(1), jctBefore = model.JunctionList().Junctions[2]->GetCostMult(2);
    for (bool cancel : {true, false}) {
        script.onModal<CostApplyMgrForm>([cancel](CostApplyMgrForm& form) {
            Grid& g = form.GRD_CostApply;
            // Entry 4 opens the outline down to the multiplier rows that are edited below.
            form.CMB_ExpandCollapse.setListIndex(4);
            form.CMB_ExpandCollapse.raise(Event::Click);
            // One pipe and one junction are edited, since both kinds of object have to be restored
            // on Cancel. "P-2-M-1" is the first multiplier of the pipe in slot 2, which is P3.
            EXPECT_TRUE(g.user().edit(row(form, "P-2-M-1"), 2, "1.5"));
            EXPECT_TRUE(g.user().edit(row(form, BuildRowKey(code(JctTypeCode::Branch), 2, kMultipliers, 2, "")), 2, "2"));
            if (cancel) form.BTN_Cancel.user().click();
            else form.user().close();
        });
        CostApplyMgrForm form(OpenModel());
        form.SetupForm(0, -1);
        EXPECT_FLOAT_EQ(model.PipeList().Pipes[2].GetCostMult(1), cancel ? pipeBefore : 1.5f) << cancel;
        EXPECT_FLOAT_EQ(model.JunctionList().Junctions[2]->GetCostMult(2), cancel ? jctBefore : 2.0f) << cancel;
    }
    EXPECT_TRUE(script.done());
}

// The results of the last run go only when an edit is kept: a window looked over and closed (by OK, the close
// box, Cancel or Escape) leaves them and the model's saved state alone; Escape puts an edit back as Cancel does.
TEST_F(CostApplyMgrTest, ResultsAreClearedOnlyWhenAnEditIsKept) {
    // Takes the place of the main window and counts the two calls by which kept edits reach it.
    // Both are expected once or not at all.
    struct Shell : DialogLinks::Shell {
        int cleared = 0, marked = 0;
        void ClearResultsAfterChange(const Model&) override { ++cleared; }
        void MarkModelChanged(const Model&, bool) override { ++marked; }
    };
    // The values also index the array of closing names in the loop, so both must stay in the same
    // order.
    enum Close { Ok, CloseBox, Cancel, Escape };
    // Eight cases, each way of closing with and without an edit. Only an edit closed by OK or by
    // the close box may clear the results.
    const struct Case {
        bool edit;
        Close close;
        bool cleared;
    } cases[] = {{false, Ok, false},   {false, CloseBox, false}, {false, Cancel, false}, {false, Escape, false},
                 {true, Ok, true},     {true, CloseBox, true},   {true, Cancel, false},  {true, Escape, false}};
    const float before = model.PipeList().Pipes[2].GetCostMult(1);
    for (const Case& c : cases) {
        const char* const closes[] = {"OK", "the close box", "Cancel", "Escape"};
        const std::string name = std::string(c.edit ? "edited, then " : "looked over, then ") + closes[c.close];
        Shell shell;
        // The counting shell is linked for this case only and unlinked at the end of the pass,
        // before the shell it points to goes away.
        Link<DialogLinks::Shell>::Scoped linked(&shell);
        script.onModal<CostApplyMgrForm>([c](CostApplyMgrForm& form) {
            form.CMB_ExpandCollapse.setListIndex(4);
            form.CMB_ExpandCollapse.raise(Event::Click);
            if (c.edit) {
                EXPECT_TRUE(form.GRD_CostApply.user().edit(row(form, "P-2-M-1"), 2, "1.5"));
            }
            switch (c.close) {
            case Ok: form.BTN_OK.user().click(); break;
            case CloseBox: form.user().close(); break;
            case Cancel: form.BTN_Cancel.user().click(); break;
            case Escape: form.user().key(vbKeyEscape); break;
            }
        });
        CostApplyMgrForm form(OpenModel());
        form.SetupForm(0, -1);
        // Each way of closing must also unload the window, not just hide it.
        EXPECT_FALSE(form.isLoaded()) << name;
        EXPECT_EQ(shell.cleared, c.cleared ? 1 : 0) << name;
        EXPECT_EQ(shell.marked, c.cleared ? 1 : 0) << name;
        // The value 1.5 stays only where there was an edit and it was kept. In the other six cases
        // the multiplier must equal the one read before the loop.
        EXPECT_FLOAT_EQ(model.PipeList().Pipes[2].GetCostMult(1), c.edit && c.cleared ? 1.5f : before) << name;
        // A kept edit would carry over into the next case, where the unchanged value is expected,
        // so the multiplier is put back after each pass.
        model.PipeList().Pipes[2].SetCostMult(1, before);
    }
    EXPECT_TRUE(script.done());
}

// Only the counts are set to 0, the lists still hold their objects: the counts decide whether
// there is anything to price. No window is scripted, just the message, and SetupForm must come
// back after it.
TEST_F(CostApplyMgrTest, NothingToPriceIsSaid) {
    model.PipeList().NumPipes = 0;
    model.JunctionList().NumJcts = 0;
    script.expectMessage("There are no pipes or junctions to set costs.");
    CostApplyMgrForm form(OpenModel());
    form.SetupForm(0, -1);
    EXPECT_TRUE(script.done());
}

// A new maximum cost group spreads to the group's other members only when the user says so.
TEST_F(CostApplyMgrTest, AMaximumCostGroupSpreadsOnlyWhenAsked) {
    // A third junction, J8 in slot 3, of the same type as J5, since the question is about the
    // other compressors in the group. It starts with optimization 0 where J5 has 2, which makes a
    // copied level visible.
    auto second = std::make_shared<CJctCommon>();
    second->SetLoadFlagForObj(true);
    second->InitializeJctType(code(JctTypeCode::CompressorFan));
    second->Number(8);
    second->JctIndex(3);
    second->SetLoadFlagForObj(false);
    second->SpecificJunctionType()->OptimizeFlag = 0;
    model.JunctionList().Junctions.push_back(second);
    model.JunctionList().NumJcts = 3;
    // Without the group the following lines would work on a wrong index, so the test stops here if
    // it cannot be added.
    ASSERT_TRUE(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Pumps"));
    const int16_t group = WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.GetGroupNameIndex("Pumps");
    // Group members are entered by junction number, 5 and 8, and not by their slots 1 and 3.
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(group)->AddJct(5);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(group)->AddJct(8);
    const std::string question =
        "Do you want all other compressor/fan in the group to be included in the new Maximum Cost Group settings?";
    script.onModal<CostApplyMgrForm>([&](CostApplyMgrForm& form) {
        form.CMB_ExpandCollapse.setListIndex(4);
        form.CMB_ExpandCollapse.raise(Event::Click);
        Grid& g = form.GRD_CostApply;
        const int first = row(form, "JT17-1-MCG-1"), other = row(form, "JT17-3-MCG-1");
        // With No, the junction edited gets the new group and the other member keeps its own
        // setting.
        script.expectMessage(question).answer(platform::vbNo);
        ASSERT_TRUE(g.user().chooseListItem(first, 2, "Pumps"));
        EXPECT_EQ(model.JunctionList().Junctions[1]->GetMaxCostGroup(1), "Pumps");
        EXPECT_NE(model.JunctionList().Junctions[3]->GetMaxCostGroup(1), "Pumps");
        // Leaving the group asks nothing while no other member is in it.
        ASSERT_TRUE(g.user().chooseListItem(first, 2, "None"));
        // The junction went back to "None" just before, so choosing "Pumps" is a real change again
        // and the question returns, this time answered with Yes.
        script.expectMessage(question).answer(platform::vbYes);
        ASSERT_TRUE(g.user().chooseListItem(first, 2, "Pumps"));
        EXPECT_EQ(model.JunctionList().Junctions[3]->GetMaxCostGroup(1), "Pumps");
        // The spread must reach the other junction's cell in the open grid as well as the junction
        // itself, or the table would show an old group.
        EXPECT_EQ(g.textMatrix(other, 2), "Pumps");
        // The member takes the junction's optimization level.
        EXPECT_EQ(model.JunctionList().Junctions[3]->SpecificJunctionType()->OptimizeFlag, 2);
        form.BTN_OK.user().click();
    });
    CostApplyMgrForm form(OpenModel());
    form.SetupForm(0, -1);
    // The group lives in the workspace, which TearDown leaves alone; it would otherwise still be
    // there for later tests.
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.DeleteGroup("Pumps");
    EXPECT_TRUE(script.done());
}

// Reset Category gives the category's defaults to the current object only.
TEST_F(CostApplyMgrTest, ResetCategoryGivesTheDefaultsOfTheCategory) {
    // J5 starts away from the defaults in three categories. J2 gets the same multiplier of 50 to
    // show that a reset does not spread.
    model.JunctionList().Junctions[1]->SetCostMult(1, 50.0f);
    model.JunctionList().Junctions[1]->ServiceStart = 2.0f;
    model.JunctionList().Junctions[1]->ServiceUnits = "hours";
    model.JunctionList().Junctions[2]->SetCostMult(1, 50.0f);
    script.onModal<CostApplyMgrForm>([&](CostApplyMgrForm& form) {
        form.CMB_ExpandCollapse.setListIndex(4);
        form.CMB_ExpandCollapse.raise(Event::Click);
        Grid& g = form.GRD_CostApply;
        // The selected row tells the reset which object and category to take. Any row of the
        // category will do: the reset from item 1 also gives item 9 its default.
        g.select(row(form, "JT17-1-M-1"), 2);
        form.BTN_ResetCategory.user().click();
        g.select(row(form, "JT17-1-S-S"), 2);
        form.BTN_ResetCategory.user().click();
        // A reset from a single database box resets the whole choice, so J5 goes from its list
        // with "Costs" to all databases.
        g.select(row(form, "JT17-1-CD-1"), 1);
        form.BTN_ResetCategory.user().click();
        form.BTN_OK.user().click();
    });
    CostApplyMgrForm form(OpenModel());
    form.SetupForm(0, -1);
    const CJctCommon& reset = *model.JunctionList().Junctions[1];
    // Units and values go back together. The default of 100 belongs to "Percent"; with "Decimal"
    // left standing it would mean a hundredfold cost.
    EXPECT_EQ(reset.CostMultUnits(), "Percent");
    EXPECT_FLOAT_EQ(reset.GetCostMult(1), 100.0f);
    EXPECT_FLOAT_EQ(reset.GetCostMult(9), 100.0f);
    EXPECT_EQ(reset.ServiceUnits, "years");
    EXPECT_FLOAT_EQ(reset.ServiceStart, -9999.0f);
    EXPECT_TRUE(reset.IsAllCostDBsSelected(false));
    EXPECT_FLOAT_EQ(model.JunctionList().Junctions[2]->GetCostMult(1), 50.0f);  // another object is left alone
    EXPECT_TRUE(script.done());
}

// Use Current Data copies the current object's category to every junction after the question naming it; Reset to
// Default on one database row resets the object's whole database category.
TEST_F(CostApplyMgrTest, DataEditingCopiesAndResetsTheMatchingRows) {
    // Decimal units with 1.25 differ from the defaults, so finding both in the branch proves that
    // the category was copied with its units, not only its numbers.
    model.JunctionList().Junctions[1]->CostMultUnits("Decimal");
    model.JunctionList().Junctions[1]->SetCostMult(2, 1.25f);
    script.onModal<CostApplyMgrForm>([&](CostApplyMgrForm& form) {
        form.CMB_ExpandCollapse.setListIndex(4);
        form.CMB_ExpandCollapse.raise(Event::Click);
        Grid& g = form.GRD_CostApply;
        // The frame follows the row about to be edited.
        ASSERT_TRUE(g.user().edit(row(form, "JT17-1-M-3"), 2, "100"));
        // The captions name what the edited row stands for: its item, its category, its object and
        // its type group. The buttons act on what these captions say.
        EXPECT_EQ(form.OPT_DataToChange0.caption(), "Current Item -- Maintenance Multiplier");
        EXPECT_EQ(form.OPT_DataToChange1.caption(), "Current Category -- Multipliers");
        EXPECT_EQ(form.OPT_ApplyTo0.caption(), "This Object -- Junction J5");
        EXPECT_EQ(form.OPT_ApplyTo1.caption(), "All Objects in Group -- Compressor/Fans");
        form.OPT_DataToChange1.user().click();
        form.OPT_ApplyTo2.user().click();
        // The question repeats the choice made: the category and, as the edited row belongs to a
        // junction, all junctions. Pipes are not among the targets, which the last check on pipe 1
        // confirms.
        script.expectMessage("You are about to CHANGE the following data:\r\n\r\n   DATA: All Multipliers information\r\n"
                             "   APPLY TO: All Junctions\r\n\r\nDo you want to continue?")
            .answer(platform::vbYes);
        form.BTN_ChangeData0.user().click();
        // Reset to Default from a database row of the branch, for this object only.
        const int box = row(form, BuildRowKey(code(JctTypeCode::Branch), 2, kCostDatabases, 1, ""));
        g.select(box, 1);
        // The frame takes its row from the BeforeEdit event, so the event is raised by hand with
        // the row and column of the box.
        EventArgs before;
        before.row = box;
        before.col = 1;
        g.raise(Event::BeforeEdit, before);
        // "Current item" is chosen, yet the question speaks of all cost databases: one database
        // row cannot be reset apart from its category, because all of them share one list.
        form.OPT_DataToChange0.user().click();
        form.OPT_ApplyTo0.user().click();
        script.expectMessage("You are about to RESET the following data:\r\n\r\n   DATA: All Cost DBs information\r\n"
                             "   APPLY TO: Junction J2\r\n\r\nDo you want to continue?")
            .answer(platform::vbYes);
        form.BTN_ChangeData1.user().click();
        form.BTN_OK.user().click();
    });
    CostApplyMgrForm form(OpenModel());
    form.SetupForm(0, -1);
    // The branch has been through both actions: its multipliers come from J5 and its databases
    // from the reset. J5 still names "Costs", since the reset was for this object only.
    const CJctCommon& branch = *model.JunctionList().Junctions[2];
    EXPECT_EQ(branch.CostMultUnits(), "Decimal");
    EXPECT_FLOAT_EQ(branch.GetCostMult(2), 1.25f);
    EXPECT_TRUE(branch.IsAllCostDBsSelected(false));
    EXPECT_FALSE(model.JunctionList().Junctions[1]->IsAllCostDBsSelected(false));
    EXPECT_FALSE(model.PipeList().Pipes[1].CostMultUnits == "Decimal");
    EXPECT_TRUE(script.done());
}

// One range set "Mains" whose database list the manager edits through the range-set interface.
class OneRangeSet : public PipeSizeRangeSets {
public:
    // The order is deliberately not alphabetical, so that a restore which sorts or rebuilds the
    // list is noticed. "Power" is no pipe database and has no box in the window.
    std::vector<std::string> list{"Power", "Costs"};
    // Sets count from 1, and 0 means that no set has the name.
    int16_t FindPipeSizeRangeIndex(const std::string& name) const override { return name == "Mains" ? 1 : 0; }
    bool IsSizeInPipeSizeRange(const std::string&, const std::string&, const std::string&,
                               const std::string&) const override {
        return false;
    }
    bool IsContinuous(int16_t) const override { return false; }
    int16_t Geometry(int16_t) const override { return 0; }
    int16_t NumMembers(int16_t) const override { return 0; }
    std::string Material(int16_t) const override { return "Steel"; }
    std::vector<std::string> CostDatabases(int16_t) const override { return list; }
    void UniquePipeIndex(int16_t, int16_t, int16_t) override {}
    PipeSizeRangeMember Member(int16_t, int16_t) const override { return {}; }
    std::string SetName(int16_t set) const override { return set == 1 ? "Mains" : ""; }
    void ClearCostDatabases(int16_t) override { list.clear(); }
    // A name already in the list is not added twice, and the order of the others stays as it was.
    void AddCostDatabase(int16_t, const std::string& d) override {
        if (std::find(list.begin(), list.end(), d) == list.end()) list.push_back(d);
    }
    void RemoveCostDatabase(int16_t, const std::string& d) override {
        list.erase(std::remove(list.begin(), list.end(), d), list.end());
    }
};

// A range set shows its database rows only; Cancel gives its list back in the saved order.
TEST_F(CostApplyMgrTest, ARangeSetsDatabasesAreEditedAndCancelGivesThemBack) {
    OneRangeSet sets;
    const ScopedValue<PipeSizeRangeSets*> link(model.PipeList().RangeSets, &sets);
    for (bool cancel : {false, true}) {
        // The first round ends with OK and leaves "%ALL%" in the list, so both rounds set their
        // own start.
        sets.list = {"Power", "Costs"};
        script.onModal<CostApplyMgrForm>([&sets, cancel](CostApplyMgrForm& form) {
            Grid& g = form.GRD_CostApply;
            EXPECT_EQ(g.textMatrix(0, 0), "Pipe Range Set");
            EXPECT_EQ(g.textMatrix(1, 0), "Mains");
            EXPECT_LT(form.FindRow("RS-1-M"), 0);
            const int box = row(form, "RS-1-CD-1");  // "Costs", the only pipe database
            EXPECT_EQ(g.cellCheck(box, 1), flexChecked);
            EXPECT_TRUE(g.user().toggleCheck(box, 1));
            // Unchecking takes out "Costs" alone. "Power" stays in the list although the window
            // shows no box for it.
            EXPECT_EQ(sets.list, (std::vector<std::string>{"Power"}));
            g.user().click(row(form, "RS-1-CD-A"), 1);
            // Choosing all replaces the remaining names by the single mark "%ALL%". Cancel can
            // therefore bring "Power" and "Costs" back only from the copy saved at opening.
            EXPECT_EQ(sets.list, (std::vector<std::string>{"%ALL%"}));
            if (cancel) form.BTN_Cancel.user().click();
            else form.BTN_OK.user().click();
        });
        CostApplyMgrForm form(OpenModel());
        form.SetupForm(37, 1);
        const std::vector<std::string> expected =
            cancel ? std::vector<std::string>{"Power", "Costs"} : std::vector<std::string>{"%ALL%"};
        EXPECT_EQ(sets.list, expected);
    }
    EXPECT_TRUE(script.done());
}

// The option rows show which of the two is chosen, the list cells their drop-down picture; Help and the keys answer.
TEST_F(CostApplyMgrTest, PicturesFollowTheChoicesAndHelpAndTheKeysAnswer) {
    // Catches the calculator call that Ctrl+K has to make and counts it, so no real calculator is
    // started.
    struct Calculator : DialogLinks::Shell {
        int shown = 0;
        void ShowWindowsCalculator() override { ++shown; }
    } calculator;
    Link<DialogLinks::Shell>::Scoped shell(&calculator);
    // Help requests are recorded for the whole program. Without clearing them, the count of two
    // below would include those of earlier tests.
    platform::system::clearHelpRequests();
    script.onModal<CostApplyMgrForm>([](CostApplyMgrForm& form) {
        Grid& g = form.GRD_CostApply;
        const int all = row(form, "P-1-CD-A"), some = row(form, "P-1-CD-S");
        const std::string chosen = form.IMG_OptSelected.picture(), free = form.IMG_OptUnSelected.picture();
        // The two pictures must exist and differ, otherwise the comparisons that follow would hold
        // even when the rows show no choice at all.
        ASSERT_FALSE(chosen.empty());
        ASSERT_NE(chosen, free);
        // Pipe 1 uses every database.
        EXPECT_EQ(g.cell(all, 1).picture, chosen);
        EXPECT_EQ(g.cell(some, 1).picture, free);
        // One click has to swap both pictures, as the grid draws the option rows itself and they
        // are not real option buttons.
        g.user().click(some, 1);
        EXPECT_EQ(g.cell(all, 1).picture, free);
        EXPECT_EQ(g.cell(some, 1).picture, chosen);
        // Lists show their picture; typed values and labels show none.
        const int units = row(form, "P-1-M-U"), material = row(form, "P-1-M-1");
        // Units are picked from a list and so carry the drop-down picture in the value column; the
        // label column beside it stays plain.
        EXPECT_FALSE(g.cell(units, 2).picture.empty());
        EXPECT_TRUE(g.cell(material, 2).picture.empty());
        EXPECT_TRUE(g.cell(units, 1).picture.empty());
        // Typed values read from the left, in multiplier and service rows alike.
        EXPECT_EQ(g.cellAlignment(material, 2), flexAlignLeftCenter);
        EXPECT_EQ(g.cellAlignment(row(form, "P-1-S-E"), 2), flexAlignLeftCenter);
        // The Help button and F1 each make one help request, which gives the two expected below,
        // both for the same topic.
        form.BTN_Help.user().click();
        form.user().key(vbKeyF1);
        form.user().key(vbKeyK, vbCtrlMask);
        form.BTN_OK.user().click();
    });
    CostApplyMgrForm form(OpenModel());
    form.SetupForm(2, 1);
    ASSERT_EQ(platform::system::helpRequests().size(), 2u);
    for (const auto& request : platform::system::helpRequests()) EXPECT_EQ(request.data, 3011);
    EXPECT_EQ(calculator.shown, 1);
    EXPECT_TRUE(script.done());
}

// The dialogs' Cost Application buttons reach the manager through the link: a fresh window for each opening, for
// the object they name.
TEST_F(CostApplyMgrTest, TheLinkOpensTheManagerForTheObjectNamed) {
    // The caller sees only the link, not the form. The link is set for this test and taken away at
    // its end.
    CostApplicationWindow window;
    Link<CostApplication>::Scoped link(&window);
    std::vector<std::string> firstRows;
    // Both windows are scripted before the first opening, as each SetupForm call blocks until its
    // window is closed.
    for (int opening = 0; opening < 2; ++opening)
        script.onModal<CostApplyMgrForm>([&firstRows](CostApplyMgrForm& form) {
            // Row 0 is the heading, so row 1 holds the label of the object opened. The labels are
            // collected in order and must name pipe slot 1 first, then junction slot 2.
            firstRows.push_back(form.GRD_CostApply.textMatrix(1, 0));
            EXPECT_EQ(form.CMB_ExpandCollapse.listIndex(), 4);
            form.BTN_Cancel.user().click();
        });
    Link<CostApplication>::get()->SetupForm(model, 2, 1);
    Link<CostApplication>::get()->SetupForm(model, 1, 2);
    EXPECT_EQ(firstRows, (std::vector<std::string>{model.PipeList().Pipes[1].NumberAndName(true, 1, true),
                                                   model.JunctionList().Junctions[2]->NumberAndName(true, 1, true)}));
    EXPECT_TRUE(script.done());
}

// The outline's labels stand whole in their columns: a column widens to its widest label and keeps its first width
// as the least, and the table is as wide as its columns, on screen within the largest form.
TEST_F(CostApplyMgrTest, LabelColumnsTakeTheirWidestLabel) {
    // The name makes P7's label far wider than the least width of the first column, so the column
    // really has to grow.
    model.PipeList().Pipes[1].Name("Regulator Station Outlet Header");
    // Measures the labels as the grid draws them and compares them with the column widths. It is
    // run once for each sort order, and the second argument names the order in a failure.
    const auto checkFit = [](const CostApplyMgrForm& form, const char* when) {
        SCOPED_TRACE(when);
        const Grid& g = form.GRD_CostApply;
        // Widths are in twips, so allowances given in pixels are multiplied by this: at 15 twips
        // to the pixel, the 16 pixels for a mark are 240 twips.
        const int pixel = screen().twipsPerPixelX();
        const struct {
            int col, least;
        } columns[] = {{0, 800}, {1, 1400}};
        for (const auto& column : columns) {
            int widest = 0;
            for (int r = 0; r < g.rows(); ++r) {
                const GridCell& cell = g.cell(r, column.col);
                Font font = g.font();
                // Bold text is wider, so a label has to be measured in the font of its own cell
                // and not only in the grid's.
                font.bold = font.bold || cell.bold;
                // A box or an option picture takes its own room before the text.
                const int mark = cell.check != flexNoCheckbox || !cell.picture.empty() ? 16 * pixel : 0;
                const int need = screen().textWidth(cell.text, font) + mark;
                EXPECT_LE(need, g.colWidth(column.col)) << "\"" << cell.text << "\" in column " << column.col;
                widest = std::max(widest, need);
            }
            EXPECT_GE(g.colWidth(column.col), column.least);
            // Fitted to the labels, not made wide for its own sake.
            EXPECT_LE(g.colWidth(column.col), std::max(column.least, widest + 30 * pixel));
        }
        // The value column is not fitted to its content. With both label columns at their least,
        // the table would be at least 800 + 1400 + 4000 = 6200 wide.
        EXPECT_EQ(g.colWidth(2), 4000);
        EXPECT_GE(g.width(), g.colWidth(0) + g.colWidth(1) + g.colWidth(2));
        // The wider table pushes the editing controls to the right, so the whole form is checked
        // for layout problems as well.
        EXPECT_EQ(layoutProblems(form), std::vector<std::string>{});
    };
    script.onModal<CostApplyMgrForm>([&checkFit](CostApplyMgrForm& form) {
        const int p7 = form.FindRow("P-1");
        ASSERT_GE(p7, 0);
        EXPECT_EQ(form.GRD_CostApply.textMatrix(p7, 0), "P7 (Regulator Station Outlet Header)");
        checkFit(form, "by type");
        // Sorting by number gives every junction label its type: the column follows.
        form.OPT_SortJcts1.user().click();
        // No collapse or reopening comes in between: the sort click alone must fill the grid again
        // and fit its columns.
        checkFit(form, "by number");
        form.BTN_OK.user().click();
    });
    CostApplyMgrForm form(OpenModel());
    form.SetupForm(0, -1);
    EXPECT_TRUE(script.done());
}

}  // namespace costapplymgr
