// The junction optimization dialogs driven as a user drives them: the grid, the set list, the menu and the files.
#include "ui/dialogs/optimizer/JunctionOptimizationForms.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "files/ModelFile.h"
#include "foundation/ModelDocument.h"
#include "foundation/SectionReader.h"
#include "fluids/dialogs/NameForm.h"
#include "model/compressors/CompressorTestSupport.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/InfoForm.h"
#include "design/optimizer/OptimizationState.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace junction_optimization_forms_test {

using namespace platform::ui;
using Optimization::OptimizationOf;

// Runs the dialogs through simulated clicks and typing and compares the grid, the managers and the
// junctions with what should result. The fixture empties the compressor and control valve managers
// around each test and routes the question about clearing results to a recording shell. Message
// boxes, menus, name prompts and file dialogs are answered by a script, whose entries must be
// queued before the click that brings them up. Small helpers turn the grid or a manager into text,
// so that whole states can be compared at once.
class ClearingShell : public DialogLinks::Shell {
public:
    // What the user replies to the question: 0 lets the change go ahead, -1 cancels it.
    int16_t answer = 0;
    // Counted separately, so a test can tell that no question came up from a question that was
    // declined.
    int asked = 0, cleared = 0;
    int16_t ConfirmClearResults(const Model&) override {
        ++asked;
        return answer;
    }
    void ClearResultsAfterChange(const Model&) override { ++cleared; }
};

// The rows of the grid that the dialog shows checked, with value and units.
std::vector<std::string> checkedRows(const Grid& g) {
    std::vector<std::string> rows;
    // Row 0 holds the headings, so the constraint types start at row 1.
    for (int r = 1; r < g.rows(); ++r)
        if (g.cellCheck(r, 0) == flexChecked)
            rows.push_back(g.textMatrix(r, 1) + "|" + g.textMatrix(r, 2) + "|" + g.textMatrix(r, 3));
    return rows;
}

// The manager's sets as set name and parameter lines, to compare before and after.
std::string managerText(const Optimization::CConstraintManager& m) {
    std::ostringstream out;
    // Sets are numbered from 1; a manager without sets gives an empty text.
    for (int16_t s = 1; s <= m.NumConstraintSets(); ++s) m.WriteConstraintSet(s, out, s);
    return out.str();
}

// Finds a row by the name in column 1, so the tests need not fix the order of the types. Gives -1
// when no row bears the name.
int rowOf(const Grid& g, const std::string& name) {
    for (int r = 1; r < g.rows(); ++r)
        if (g.textMatrix(r, 1) == name) return r;
    return -1;
}

// Gives each test a model with no compressor or control valve sets, marked as saved, and with the
// recording shell linked in.
class JunctionDialogs : public testsupport::OnTheDocumentsModel<CompressorTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    JunctionDialogs() {
        for (auto* m : {&OptimizationOf(OpenModel()).CompressorConstraintMgr, &OptimizationOf(OpenModel()).ControlValveConstraintMgr}) m->ClearAllSets();
        // The types must be in place before a test adds parameters, because addSet looks them up
        // by position.
        OptimizationOf(OpenModel()).CompressorConstraintMgr.InitializeConstraintTypes(Optimization::kCompressorConstraintSetType);
        OptimizationOf(OpenModel()).ControlValveConstraintMgr.InitializeConstraintTypes(Optimization::kControlValveConstraintSetType);
        // -1 stands for saved; the OK test relies on this start to see the flag drop to 0.
        OpenModel().Document().ModelSavedFlag(-1);
    }
    ~JunctionDialogs() override {
        for (auto* m : {&OptimizationOf(OpenModel()).CompressorConstraintMgr, &OptimizationOf(OpenModel()).ControlValveConstraintMgr}) m->ClearAllSets();
        // Takes away the junctions that addCompressors placed, so the next test does not inherit
        // them.
        COMPDATA::ClearJunctionTypeArrays(model.JunctionList());
        OpenModel().Document().ModelSavedFlag(-1);
    }
    // A set with one parameter of the type at that position.
    static void addSet(Optimization::CConstraintManager& m, const std::string& name, int16_t typePosition,
                       float value, const std::string& units) {
        // The returned index is the set's 1-based position, which ConstraintSet takes straight
        // away.
        const int16_t s = m.CreateConstraintSet(name);
        m.ConstraintSet(s)->AddConstraintParam(m.ConstraintType(typePosition), "", value, units);
    }
    // Compressors numbered as given, each using the named sets.
    void addCompressors(std::vector<std::pair<int16_t, std::vector<std::string>>> users, const std::string& name = "") {
        // Replaces the whole compressor list. The list's slot 0 stays null because the entries
        // count from 1. For {{5, ...}, {6, ...}} the junction numbered 5 becomes Junctions[1] and
        // the one numbered 6 becomes Junctions[2].
        auto& list = model.JunctionList().JctsOfType[17];
        list.assign(1, nullptr);
        int16_t index = 0;
        for (auto& [number, sets] : users) {
            auto jct = placed(number, ++index);
            if (!name.empty()) jct->Name(name);
            for (const std::string& s : sets) compressorOf(*jct).AddConstraint(s);
            list.push_back(jct);
        }
        // Both counts are overwritten rather than raised, so the compressors are the model's sole
        // junctions.
        model.JunctionList().NumJctsOfType[17] = index;
        model.JunctionList().NumJcts = index;
    }
    // Selects the set as a user would, so that the dialog's own handling of the selection runs.
    static void choose(ConstraintSetsDialog& form, const std::string& set) {
        form.LST_ConstraintDataSets.user().choose(set);
    }
    // Show has to load the form and return at once, since the test goes on to drive it; the caller
    // owns the form.
    template <class FormT> std::unique_ptr<FormT> open() {
        auto form = std::make_unique<FormT>(OpenModel());
        form->Show();
        return form;
    }

    TestScript script;
    ClearingShell shell;
    // Declared after the shell, so it is destroyed first and the link never points to a dead
    // shell.
    Link<DialogLinks::Shell>::Scoped shellLink{&shell};
};

TEST_F(JunctionDialogs, GridEditsReachTheSetOnlyWithValueAndUnits) {
    // Position 1 is the open percentage maximum, whose row is unchecked and checked again further
    // down.
    addSet(OptimizationOf(OpenModel()).ControlValveConstraintMgr, "A", 1, 50, "Percent");
    OptimizationOf(OpenModel()).ControlValveConstraintMgr.CreateConstraintSet("B");
    auto form = open<ControlValveOptimizationForm>();
    Grid& g = form->GRD_ConstraintParams;
    choose(*form, "A");
    // A set that holds a parameter opens with the option that shows active rows only.
    EXPECT_TRUE(form->OPT_ShowConstraintParams[1].value());
    const int cvMax = rowOf(g, "Cv Valve Maximum");
    const int dropMax = rowOf(g, "Pressure Drop Stagnation Maximum");
    // A type without units shows "N/A" once checked; one with units its family's preferred unit.
    form->OPT_ShowConstraintParams[0].user().click();
    ASSERT_TRUE(g.user().toggleCheck(cvMax, 0));
    EXPECT_EQ(g.textMatrix(cvMax, 3), "N/A");
    // Typed in exponent form to show that the number is parsed: it comes back as 1000 below.
    EXPECT_TRUE(g.user().edit(cvMax, 2, "1e3"));
    ASSERT_TRUE(g.user().toggleCheck(dropMax, 0));
    // The row's data holds the type's ID, not its position. The ID is turned into an index, the
    // index into a unit family, and the family picks the preferred unit.
    const int16_t family = OptimizationOf(OpenModel()).ControlValveConstraintMgr.ConstraintUnitType(
        OptimizationOf(OpenModel()).ControlValveConstraintMgr.GetConstrintIndexFromID(static_cast<int16_t>(g.rowData(dropMax))));
    EXPECT_EQ(g.textMatrix(dropMax, 3), preferences.PreferredUnits[static_cast<size_t>(family)]);
    EXPECT_EQ(g.textMatrix(dropMax, 2), "");  // checked without a value: not part of the set
    // Unchecking empties value and units; checking again brings the unit back but no value.
    const int open = rowOf(g, "Open Percentage Maximum");
    // The row starts out checked with 50 percent, so this first toggle clears it.
    g.user().toggleCheck(open, 0);
    EXPECT_EQ(g.textMatrix(open, 2), "");
    EXPECT_EQ(g.textMatrix(open, 3), "");
    g.user().toggleCheck(open, 0);
    EXPECT_EQ(g.textMatrix(open, 3), preferences.PreferredUnits[static_cast<size_t>(
                                         OptimizationOf(OpenModel()).ControlValveConstraintMgr.ConstraintUnitType(1))]);
    EXPECT_EQ(g.textMatrix(open, 2), "");
    // Selecting another set stores the grid; coming back shows what was stored.
    choose(*form, "B");
    EXPECT_TRUE(checkedRows(g).empty());
    // A set without parameters falls back to showing all rows, as the active view would be empty.
    EXPECT_TRUE(form->OPT_ShowConstraintParams[0].value());
    choose(*form, "A");
    // Three rows were checked when the grid was stored, but two had no value. The earlier 50
    // percent is gone as well, since rechecking did not bring it back. "N/A" counts as units, so a
    // type without units can be stored.
    EXPECT_EQ(checkedRows(g), (std::vector<std::string>{"Cv Valve Maximum|1000|N/A"}));
    const auto* set = OptimizationOf(OpenModel()).ControlValveConstraintMgr.ConstraintSet(1);
    ASSERT_EQ(set->NumConstraintParams(), 1);
    EXPECT_FLOAT_EQ(set->ConstraintValue(1), 1000.0f);
    EXPECT_EQ(set->ConstraintUnits(1), "N/A");
}

TEST_F(JunctionDialogs, ValueCellsTakeOnlyNumbersAndOnlyWhenChecked) {
    OptimizationOf(OpenModel()).ControlValveConstraintMgr.CreateConstraintSet("A");
    auto form = open<ControlValveOptimizationForm>();
    Grid& g = form->GRD_ConstraintParams;
    choose(*form, "A");
    // No message is queued for this refusal or the next, so it has to happen without one.
    EXPECT_FALSE(g.user().edit(1, 2, "5"));  // unchecked row: refused silently
    EXPECT_EQ(g.textMatrix(1, 2), "");
    EXPECT_FALSE(g.user().edit(1, 1, "x"));  // the name column
    g.user().toggleCheck(1, 0);
    script.expectMessage("Only real numbers allowed in this field.");
    EXPECT_FALSE(g.user().edit(1, 2, "abc"));
    // A refused value leaves the editor open, so the test must press Escape before it can edit the
    // cell again.
    EXPECT_TRUE(g.isEditing());
    g.user().editorKey(vbKeyEscape);
    EXPECT_TRUE(g.user().edit(1, 2, "12.5"));
    // A type without units refuses its units cell.
    const int cv = rowOf(g, "Cv Valve Minimum");
    g.user().toggleCheck(cv, 0);
    // The cell shows "N/A" once the row is checked, and no unit can replace it.
    EXPECT_FALSE(g.user().edit(cv, 3, "feet"));
    EXPECT_TRUE(script.done());
    // Of the four refused edits, just one sounds a beep.
    EXPECT_EQ(script.beeps(), 1);
}

TEST_F(JunctionDialogs, ShowActiveHidesRowsWithoutValueAndUnits) {
    addSet(OptimizationOf(OpenModel()).ControlValveConstraintMgr, "A", 2, 10, "Percent");
    auto form = open<ControlValveOptimizationForm>();
    Grid& g = form->GRD_ConstraintParams;
    choose(*form, "A");
    // Row r shows the type at position r, so the parameter at position 2 leaves row 2 as the one
    // visible row.
    for (int r = 1; r < g.rows(); ++r) EXPECT_EQ(g.rowHidden(r), r != 2) << r;
    // Option 0 brings the hidden rows back without touching the set.
    form->OPT_ShowConstraintParams[0].user().click();
    for (int r = 1; r < g.rows(); ++r) EXPECT_FALSE(g.rowHidden(r)) << r;
}

TEST_F(JunctionDialogs, TheDisabledGridOffersANewSetOrShowsTheFirst) {
    auto form = open<CompressorOptimizationForm>();
    Grid& g = form->GRD_ConstraintParams;
    // With no set selected there is nothing to edit, so the grid and the show options are both
    // disabled.
    EXPECT_FALSE(g.enabled());
    EXPECT_FALSE(form->OPT_ShowConstraintParams[0].enabled());
    // Puts the grid at a known place, x 100 to 3100 and y 100 to 2100. The point 200, 200 then
    // lies inside it and 50, 50 outside. The clicks go to the frame because the disabled grid does
    // not take them.
    g.Move(100, 100, 3000, 2000);
    script.expectMessage("You must first create a constraint set. Do you want to create one now?").answer(platform::vbNo);
    form->FRM_TabFolder[1].user().mouseDown(vbLeftButton, 200, 200);
    // Answering No must leave the manager as it was.
    EXPECT_EQ(OptimizationOf(OpenModel()).CompressorConstraintMgr.NumConstraintSets(), 0);
    form->FRM_TabFolder[1].user().mouseDown(vbLeftButton, 50, 50);  // outside the grid: nothing
    // The start of the message is enough for the script to match it; the full text is the one
    // expected above.
    script.expectMessage("You must first create a constraint set.").answer(platform::vbYes);
    script.onModal<NameForm>([](NameForm& f) {
        EXPECT_EQ(f.caption(), "New Constraint Set Name");
        // The blanks around the name are there to be trimmed: the set ends up as "Limits".
        f.TXT_Name.user().type("  Limits ");
        f.BTN_OK.user().click();
    });
    form->FRM_TabFolder[1].user().mouseDown(vbLeftButton, 200, 200);
    ASSERT_EQ(OptimizationOf(OpenModel()).CompressorConstraintMgr.NumConstraintSets(), 1);
    EXPECT_EQ(OptimizationOf(OpenModel()).CompressorConstraintMgr.ConstraintSet(1)->SetName, "Limits");
    // The new set is selected at once, which is also what enables the grid.
    EXPECT_EQ(form->CurrentSetIndex, 1);
    EXPECT_TRUE(g.enabled());
    EXPECT_TRUE(form->OPT_ShowConstraintParams[0].value());
    EXPECT_TRUE(script.done());
}

TEST_F(JunctionDialogs, ANameInUseIsRefusedByCreateAndRename) {
    OptimizationOf(OpenModel()).CompressorConstraintMgr.CreateConstraintSet("A");
    OptimizationOf(OpenModel()).CompressorConstraintMgr.CreateConstraintSet("B");
    auto form = open<CompressorOptimizationForm>();
    // The prompt is modal and runs inside the click, so its handler has to be queued beforehand.
    script.onModal<NameForm>([](NameForm& f) {
        f.TXT_Name.user().type("A");
        f.BTN_OK.user().click();
    });
    script.expectMessage("Constraint Set: A already exists.");
    form->BTN_CreateConstraintSet.user().click();
    // The name was refused, so no third set was made.
    EXPECT_EQ(OptimizationOf(OpenModel()).CompressorConstraintMgr.NumConstraintSets(), 2);
    choose(*form, "B");
    // The menu's tools are numbered 1 delete, 2 rename, 3 save, 4 save all and 5 load.
    script.expectPopup("").pick(2);
    script.onModal<NameForm>([](NameForm& f) {
        // The prompt starts with the present name, so a rename can be a small correction.
        EXPECT_EQ(f.TXT_Name.text(), "B");
        f.TXT_Name.user().type("A");
        f.BTN_OK.user().click();
    });
    script.expectMessage("Constraint Set: A already exists.");
    form->BTN_EditConstraintSet.user().click();
    // The refused rename leaves the set's old name in place.
    EXPECT_EQ(OptimizationOf(OpenModel()).CompressorConstraintMgr.ConstraintSet(2)->SetName, "B");
    EXPECT_TRUE(script.done());
}

TEST_F(JunctionDialogs, DeleteListsTheUsersAndCancelBringsSetAndReferencesBack) {
    addSet(OptimizationOf(OpenModel()).CompressorConstraintMgr, "Low", 1, 5, "psia");
    addSet(OptimizationOf(OpenModel()).CompressorConstraintMgr, "High", 2, 9, "psia");
    // Both compressors use "High" but only number 5 uses "Low", so deleting "Low" has exactly one
    // user to list.
    addCompressors({{5, {"High", "Low"}}, {6, {"High"}}}, "Fan");
    // Taken before the dialog opens, as the state that Cancel has to reach again.
    const std::string before = managerText(OptimizationOf(OpenModel()).CompressorConstraintMgr);
    auto form = open<CompressorOptimizationForm>();
    choose(*form, "Low");
    script.expectPopup("").pick(1);
    script.onModal<InfoForm>([](InfoForm& info) {
        EXPECT_EQ(info.caption(), "Delete Compressor Constraint Set");
        EXPECT_EQ(info.LBL_Question.caption(), "Are you sure you want to delete the compressor constraint set: Low?");
        std::vector<std::string> lines;
        for (const auto& e : info.LST_Info.entries()) lines.push_back(e.text);
        // The count covers the junctions that use the set, and the line below names each with its
        // prefix, three blanks and its name. Number 6 does not appear because it never used "Low".
        EXPECT_EQ(lines, (std::vector<std::string>{
                             "This compressor constraint set is being used by 1 compressor.",
                             "If you delete this compressor constraint set, the compressors listed below will lose "
                             "their constraint data.",
                             "", "J5   (Fan)"}));
        info.BTN_OK.user().click();
    });
    form->BTN_EditConstraintSet.user().click();
    ASSERT_EQ(OptimizationOf(OpenModel()).CompressorConstraintMgr.NumConstraintSets(), 1);
    // The deletion reaches into the junction's own list: "Low" goes and "High" stays.
    EXPECT_EQ(compressorOf(*model.JunctionList().Junctions[1]).ConstraintNames(), (std::vector<std::string>{"High"}));
    // After a deletion no set is selected, which is why the grid is disabled and "High" must be
    // chosen anew.
    EXPECT_EQ(form->CurrentSetIndex, 0);
    EXPECT_FALSE(form->GRD_ConstraintParams.enabled());
    // Renaming the other set follows into both compressors, until Cancel puts everything back.
    choose(*form, "High");
    script.expectPopup("").pick(2);
    script.onModal<NameForm>([](NameForm& f) {
        f.TXT_Name.user().type("Top");
        f.BTN_OK.user().click();
    });
    form->BTN_EditConstraintSet.user().click();
    // Junctions[2] is the compressor numbered 6, which shows that the rename follows the
    // references and not just the manager.
    EXPECT_EQ(compressorOf(*model.JunctionList().Junctions[2]).ConstraintNames(), (std::vector<std::string>{"Top"}));
    form->BTN_Cancel.user().click();
    EXPECT_FALSE(form->isLoaded());
    // The backup dates from the opening, so one Cancel undoes the deletion and the rename
    // together.
    EXPECT_EQ(managerText(OptimizationOf(OpenModel()).CompressorConstraintMgr), before);
    // The order of the names counts too: "Low" is back behind "High", not merely present.
    EXPECT_EQ(compressorOf(*model.JunctionList().Junctions[1]).ConstraintNames(), (std::vector<std::string>{"High", "Low"}));
    EXPECT_EQ(compressorOf(*model.JunctionList().Junctions[2]).ConstraintNames(), (std::vector<std::string>{"High"}));
    // Putting things back changes nothing in the end, so the question about clearing results must
    // not come up.
    EXPECT_EQ(shell.asked, 0);
    EXPECT_TRUE(script.done());
}

TEST_F(JunctionDialogs, DeletingAnUnusedSetAsksNothing) {
    OptimizationOf(OpenModel()).CompressorConstraintMgr.CreateConstraintSet("A");
    OptimizationOf(OpenModel()).CompressorConstraintMgr.CreateConstraintSet("B");
    auto form = open<CompressorOptimizationForm>();
    choose(*form, "A");
    // Nothing but the menu is queued: no compressor refers to the set, so no window listing users
    // is expected.
    script.expectPopup("").pick(1);
    form->BTN_EditConstraintSet.user().click();
    ASSERT_EQ(form->LST_ConstraintDataSets.listCount(), 1);
    // "B" was the manager's set 2 and has moved up to 1. The list's item data has to follow, or a
    // click on "B" would address the wrong set.
    EXPECT_EQ(form->LST_ConstraintDataSets.itemData(0), 1);
    EXPECT_EQ(form->LST_ConstraintDataSets.listIndex(), -1);
    EXPECT_TRUE(script.done());
}

TEST_F(JunctionDialogs, MenuStatesFollowTheSelection) {
    OptimizationOf(OpenModel()).CompressorConstraintMgr.CreateConstraintSet("A");
    auto form = open<CompressorOptimizationForm>();
    const struct {
        bool select;
        // The first flag covers tools 1 to 3, which act on the selected set; the second covers
        // saving all, which needs a set to exist but none selected.
        bool one, four;
    } cases[] = {{false, false, true}, {true, true, true}};
    for (const auto& c : cases) {
        if (c.select) choose(*form, "A");
        // Called directly so that the tool states can be read without popping up the menu.
        form->UpdateConstraintSetTools();
        for (int id = 1; id <= 3; ++id) EXPECT_EQ(form->ABR_Local.tool(id).enabled, c.one) << id;
        EXPECT_EQ(form->ABR_Local.tool(4).enabled, c.four);
        // Loading needs no set and is therefore open in both cases.
        EXPECT_TRUE(form->ABR_Local.tool(5).enabled);
    }
}

TEST_F(JunctionDialogs, SavedFilesCountTheirSetsAndLoadOnlyOnce) {
    testsupport::TempFolder folder("stravo-optdlg");
    addSet(OptimizationOf(OpenModel()).CompressorConstraintMgr, "A", 1, 5, "psia");
    addSet(OptimizationOf(OpenModel()).CompressorConstraintMgr, "B", 2, 6, "psia");
    // A third set makes the count of a full file differ from that of a file with one set.
    addSet(OptimizationOf(OpenModel()).CompressorConstraintMgr, "C", 3, 7, "psid");
    auto form = open<CompressorOptimizationForm>();
    const std::string all = (folder / "all.dat").string(), one = (folder / "one.dat").string();
    // Save all is chosen before any set is selected, which the menu allows.
    script.expectPopup("").pick(4);
    script.expectFileDialog("Save Constraint Sets").choose(all);
    form->BTN_EditConstraintSet.user().click();
    choose(*form, "B");
    script.expectPopup("").pick(3);
    script.expectFileDialog("Save Constraint Sets").choose(one);
    form->BTN_EditConstraintSet.user().click();
    auto lines = [](const std::string& path) {
        // Binary mode keeps the carriage return of each line end, so the comparisons below also
        // check that lines end in CR LF.
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    };
    const auto allLines = lines(all), oneLines = lines(one);
    // Stops the test here if the file is too short, since the lines are then read by index.
    ASSERT_GE(allLines.size(), 4u);
    EXPECT_EQ(allLines[1], "[COMPRESSOR CONSTRAINT SETS]\r");
    EXPECT_EQ(allLines[2], "Number Constraint Sets =3\r");
    ASSERT_GE(oneLines.size(), 4u);
    // Only the selected set is counted, although the manager holds three.
    EXPECT_EQ(oneLines[2], "Number Constraint Sets =1\r");
    // The one set is written as set 1: reading it into an empty manager gives set B alone.
    Optimization::CConstraintManager reread;
    // A fresh manager knows no types; they must be set up before the reader can match parameters
    // to them.
    reread.InitializeConstraintTypes(Optimization::kCompressorConstraintSetType);
    std::ifstream in(one, std::ios::binary);
    int16_t status = 0, err = 0;
    // The section has to be found first, because the reader continues from where the search left
    // the stream.
    ASSERT_EQ(READMOD::FindFileSection(in, "[COMPRESSOR CONSTRAINT SETS]", status), READMOD::kSectionFound);
    reread.ReadConstraintSetsFromFile(in, err);
    ASSERT_EQ(reread.NumConstraintSets(), 1);
    EXPECT_EQ(reread.ConstraintSet(1)->SetName, "B");
    // The dialog is closed before the manager is emptied, so it does not show sets that are gone.
    form->BTN_OK.user().click();
    // Loading the file into a model without sets adds its three sets; loading it again adds nothing.
    OptimizationOf(OpenModel()).CompressorConstraintMgr.ClearAllSets();
    // The new form is built and shown before the assignment destroys the old one, which OK has
    // already unloaded.
    form = open<CompressorOptimizationForm>();
    script.expectPopup("").pick(5);
    script.expectFileDialog("Load Constraint Set").choose(all);
    form->BTN_EditConstraintSet.user().click();
    EXPECT_EQ(form->LST_ConstraintDataSets.listCount(), 3);
    script.expectPopup("").pick(5);
    script.expectFileDialog("Load Constraint Set").choose(all);
    // One message is expected for each name already taken, in file order, instead of a single
    // summary.
    for (const char* name : {"A", "B", "C"}) script.expectMessage(std::string("Constraint Set: ") + name);
    form->BTN_EditConstraintSet.user().click();
    // The manager and the list are both checked, as the list could gain entries without new sets
    // behind it.
    EXPECT_EQ(OptimizationOf(OpenModel()).CompressorConstraintMgr.NumConstraintSets(), 3);
    EXPECT_EQ(form->LST_ConstraintDataSets.listCount(), 3);
    // A compressor file is no control valve file.
    auto valves = open<ControlValveOptimizationForm>();
    script.expectPopup("").pick(5);
    script.expectFileDialog("Load Constraint Set").choose(all);
    // The file has no heading of the control valve category, so it is turned down as a whole and
    // the message uses the category's own word.
    script.expectMessage("This is not a valid Control Valve Constraint Set file");
    valves->BTN_EditConstraintSet.user().click();
    EXPECT_EQ(OptimizationOf(OpenModel()).ControlValveConstraintMgr.NumConstraintSets(), 0);
    // A file that cannot be read adds nothing.
    script.expectPopup("").pick(5);
    script.expectFileDialog("Load Constraint Set").choose((folder / "missing.dat").string());
    // Only the start of the message is given, as the rest depends on the system's error.
    script.expectMessage("The following error occurred while opening data file:");
    valves->BTN_EditConstraintSet.user().click();
    EXPECT_EQ(OptimizationOf(OpenModel()).ControlValveConstraintMgr.NumConstraintSets(), 0);
    EXPECT_TRUE(script.done());
}

TEST_F(JunctionDialogs, OkClearsResultsAndMarksTheModelChangedEvenWithoutEdits) {
    auto form = open<ControlValveOptimizationForm>();
    // The first OK is declined: the dialog must stay open and the model must still count as saved.
    shell.answer = -1;
    form->BTN_OK.user().click();
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    shell.answer = 0;
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->isLoaded());
    // Two clicks but one clearing, so the declined question cleared nothing.
    EXPECT_EQ(shell.cleared, 1);
    // The flag drops from -1 to 0, although no set was made or edited.
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
}

TEST_F(JunctionDialogs, TheCloseBoxActsAsCancel) {
    addSet(OptimizationOf(OpenModel()).ControlValveConstraintMgr, "A", 1, 50, "Percent");
    const std::string before = managerText(OptimizationOf(OpenModel()).ControlValveConstraintMgr);
    auto form = open<ControlValveOptimizationForm>();
    choose(*form, "A");
    // Changes the value in the grid, and the set created below adds a second kind of change, so
    // the restore has to undo both.
    form->GRD_ConstraintParams.user().edit(1, 2, "75");
    script.onModal<NameForm>([](NameForm& f) {
        f.TXT_Name.user().type("New");
        f.BTN_OK.user().click();
    });
    form->BTN_CreateConstraintSet.user().click();
    EXPECT_EQ(OptimizationOf(OpenModel()).ControlValveConstraintMgr.NumConstraintSets(), 2);
    // The simulated close box does not arrive as vbFormCode, so Form_QueryUnload does the
    // restoring that the Cancel button does itself.
    form->user().close();
    EXPECT_FALSE(form->isLoaded());
    // The text covers names and parameters, so both the added set and the edited value must be
    // gone.
    EXPECT_EQ(managerText(OptimizationOf(OpenModel()).ControlValveConstraintMgr), before);
    EXPECT_EQ(shell.asked, 0);
}

// The constraint grid edits as a sheet does: a character typed on the chosen value cell starts its editing, Enter
// commits it and leaves the dialog open, and one click on the units cell opens its list.
TEST_F(JunctionDialogs, TheConstraintGridTakesTypingAndOpensItsUnitsOnOneClick) {
    addSet(OptimizationOf(OpenModel()).ControlValveConstraintMgr, "A", 1, 50, "Percent");
    auto form = open<ControlValveOptimizationForm>();
    choose(*form, "A");
    Grid& g = form->GRD_ConstraintParams;
    g.user().click(1, 2);
    g.userCharacter('9');
    ASSERT_TRUE(g.isEditing()) << "no F2 is needed";
    // The typed character replaces the old 50 instead of being added to it.
    EXPECT_EQ(g.editText(), "9");
    g.user().editorKey(vbKeyReturn);
    EXPECT_EQ(g.textMatrix(1, 2), "9");
    // The editor is already closed here, so this Enter goes to the grid itself and not to a cell's
    // editor.
    g.user().key(vbKeyReturn);
    EXPECT_TRUE(form->isLoaded()) << "Enter in the grid does not close the dialog";
    g.user().click(1, 3);
    EXPECT_TRUE(g.isEditing());
    EXPECT_TRUE(g.droppedDown());
    // Escape closes the open list first, so that the Cancel click meets no cell still being
    // edited.
    g.user().editorKey(vbKeyEscape);
    form->BTN_Cancel.user().click();
}

TEST_F(JunctionDialogs, EachDialogWordsItsOwnCategory) {
    const struct {
        // The three forms are different types, so each case carries a function that builds its
        // form and returns it as the common base.
        std::function<std::unique_ptr<ConstraintSetsDialog>()> make;
        const char* caption;
        const char* page;
        int columns;
    } cases[] = {
        {[] { return std::make_unique<CompressorOptimizationForm>(OpenModel()); }, "Compressor Optimization Parameters",
         "  &Constraint Sets  ", 4},
        {[] { return std::make_unique<ControlValveOptimizationForm>(OpenModel()); }, "Control Valve Optimization Parameters",
         "  Con&straint Sets  ", 4},
        {[] { return std::make_unique<GeneralJunctionOptimizationForm>(OpenModel()); },
         "General Junction Optimization Parameters", "  Constraint Sets  ", 5},
    };
    for (const auto& c : cases) {
        auto form = c.make();
        // Loading without showing is enough, because the load handler hides page 0, selects page 1
        // and fills the grid.
        form->Load();
        EXPECT_EQ(form->caption(), c.caption);
        EXPECT_EQ(form->SSTab.tab(1).caption, c.page);
        EXPECT_EQ(form->SSTab.currentTab(), 1);
        EXPECT_FALSE(form->SSTab.tab(0).visible);
        EXPECT_EQ(form->GRD_ConstraintParams.cols(), c.columns);
        // One row for each constraint type of the dialog's own manager, plus the heading row.
        EXPECT_EQ(form->GRD_ConstraintParams.rows(), form->category().manager->NumConstraintTypes() + 1);
    }
}

}  // namespace junction_optimization_forms_test
