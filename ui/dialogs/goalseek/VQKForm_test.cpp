// The Goal Seek and Control Manager driven through its grids, buttons and boxes.
#include "ui/dialogs/goalseek/VQKForm.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include "design/goalseek/CvqkManager.h"
#include "design/goalseek/GoalSeekParameters.h"
#include "design/optimizer/GoalSeekScenarioRecords.h"
#include "document/ModelPieces.h"
#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/OptimizationParameters.h"
#include "files/ScenarioLinks.h"
#include "foundation/ModelDocument.h"
#include "model/compressors/CJctCompressor.h"
#include "model/junctions/JctTestSupport.h"
#include "model/valves/CJctValve.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Layout.h"
#include "workspace/CGroup.h"
#include "workspace/WorkspaceModelLinks.h"
#include "workspace/WorkspaceModule.h"
#include "platform/ui/TestScript.h"
#include "ui/common/DialogLinks.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"
#include "workspace/WorkspaceState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace goal_seek_manager_test {

using namespace platform::ui;
using platform::vbCancel;
using platform::vbOK;
using platform::vbYes;
using GoalSeek::CvqkGoal;
using GoalSeek::CvqkVariable;
using GoalSeek::GoalSeekOf;
using V = VQKForm;

// Plays the main window for the dialog: it answers the use or ignore question from a plain field
// and records the calls made to it, so a test can check afterwards what the dialog asked for.
class RecordingSurroundings : public GoalSeekManagerSurroundings {
public:
    // Starts at use, so OK does not ask to turn goal seek on; a test that wants that question sets
    // 2 before opening the window. UseGoalSeek brings it back to 1, which is how the answer Yes
    // becomes visible.
    int16_t access = 1;
    // Counts the refreshes, so a test can tell one refresh per OK from none or several.
    int refreshed = 0;
    int16_t VqkAccess() override { return access; }
    void UseGoalSeek() override { access = 1; }
    void RefreshAfterChange() override { ++refreshed; }
    // Pipe flag and array index of each object opened, in the order of the calls. The index is the
    // place in the model's list, not the object's number.
    std::vector<std::pair<bool, int16_t>> opened;
    void OpenObject(bool isPipe, int16_t index) override { opened.emplace_back(isPipe, index); }
};

// Builds a small model in the open document: valves J5 and J6, control valve J7 and pipes P1 and
// P2. The tests add variables and goals as records, then work the window through open(). The model
// outlives the fixture, so the destructor has to clear what the constructor and the tests put in.
class GoalSeekManagerTest : public testsupport::OnTheDocumentsModel<JunctionTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The member initialisers, the two junction makers among them, run before this body although
    // they are declared below it. That is why addJunction(8, ...) already gets real valves here.
    GoalSeekManagerTest() {
        GoalSeekOf(OpenModel()).VqkManager = std::make_unique<GoalSeek::CvqkManager>();
        ScenarioRecordDefaults::SetOptimizationDefaults(model.Files().GoalSeekControl(), true);
        // Slot 0 is a filler: pipes and junctions are counted from 1, so P1 lands at index 1 and
        // P2 at index 2.
        model.PipeList().Pipes.assign(1, CPipe{});
        // The calls fix the array places: numbers 5, 6 and 7 become indices 1, 2 and 3. Tests that
        // check an index, such as 2 for J6, depend on this order.
        addJunction(8, 5, "Valve A");
        addJunction(8, 6, "");
        addJunction(9, 7, "Regulator");
        // Valves a run can vary by their open percentage and their restricted area.
        for (size_t j : {1, 2}) {
            // The reference cast throws if the type 8 maker did not produce a CJctValve, so a
            // wrong set-up fails here and not later in an offered parameter list.
            auto& valve = dynamic_cast<CJctValve&>(*model.JunctionList().Junctions[j]->SpecificJunctionType());
            // Together with the restricted area unit this makes the two valves offer variable
            // parameters 2 and 3. A new row on J5 therefore starts on parameter 2.
            valve.LossType = ValveLossModel::CvFromOpenPctTable;
            valve.RestrictedAreaUnits("inches2");
        }
        addPipe(1);
        addPipe(2);
    }
    // Real valves and compressors: what the Manager offers follows their models.
    JctTypeFactory::Scoped valveMaker_{8, &MakeJctValve};
    JctTypeFactory::Scoped compressorMaker_{CJctCompressor::kTypeCode, &MakeJctCompressor};
    // Empties the document's lists and the workspace's groups and tags, so that the next test
    // starts without this one's objects. The base class and the members, including the scoped
    // makers, are torn down after this body.
    ~GoalSeekManagerTest() override {
        GoalSeekOf(OpenModel()).VqkManager.reset();
        model.Files().ScenarioManager.reset();
        // Leaves two empty slots with a count of 0; addJunction sizes the list from the count, so
        // the next fixture starts at index 1 again.
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
        model.PipeList().Pipes.assign(1, CPipe{});
        model.PipeList().NumPipes = 0;
        WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.ClearAllGroups();
        // Some tests register a junction number of another scenario here; left behind, it would
        // still be known to the tests that follow.
        WORKMOD::WorkspaceState().JctTagRegister.Clear();
        model.Files().GoalSeekControl() = OptimizationControlRecord{};
        // -1 means saved and 0 means changed. OK sets the flag to 0, so it has to be put back for
        // tests that expect the open document to be saved.
        OpenModel().Document().ModelSavedFlag(-1);
    }
    // Appends a junction after the last one and passes that same place to the junction helper. An
    // empty name leaves the junction with the name it was made with, which is why J6 shows as "J6
    // (Valve)".
    void addJunction(int16_t type, int16_t number, const std::string& name) {
        std::shared_ptr<CJctCommon> jct = junction(type, number, static_cast<int16_t>(model.JunctionList().NumJcts + 1));
        if (!name.empty()) jct->Name(name);
        // Room for slot 0, the present junctions and the new one: with three junctions the list
        // grows to five slots and the new one goes to index 4.
        model.JunctionList().Junctions.resize(static_cast<size_t>(model.JunctionList().NumJcts) + 2);
        model.JunctionList().Junctions[static_cast<size_t>(++model.JunctionList().NumJcts)] = jct;
    }
    // The count is the list size less the filler slot, so after two calls the list has three
    // entries and NumPipes is 2.
    void addPipe(int16_t number) {
        model.PipeList().Pipes.emplace_back();
        model.PipeList().NumPipes = static_cast<int16_t>(model.PipeList().Pipes.size() - 1);
        model.PipeList().Pipes.back().Number(number);
    }
    // Adds a variable on a valve straight to the manager's records, in call order, without the
    // window. The tag is the junction's number, not its index. The reference is to the manager's
    // own record, so fetch it again after an OK, which rebuilds the records.
    CvqkVariable& variable(int32_t id, int16_t tag, int16_t parameter, bool apply = true) {
        CvqkVariable& v = *GoalSeekOf(OpenModel()).VqkManager->VariableObj(GoalSeekOf(OpenModel()).VqkManager->AddVariable());
        v.VariableID = id, v.ObjectType = 8, v.ObjectTag = tag, v.ParameterType = parameter, v.Apply = apply;
        // Keeps the next ID above the highest one used, whatever the call order: IDs 7 and then 3
        // leave it at 8, and a row added in the window then gets 8.
        GoalSeekOf(OpenModel()).VqkManager->NextVariableID = std::max(GoalSeekOf(OpenModel()).VqkManager->NextVariableID, id + 1);
        return v;
    }
    // Adds a goal on a pipe's mass flow rate: object type 0 is a pipe and parameter 1 the mass
    // flow. The tag is text because a goal can also name a group; a test that wants a group goal
    // passes the group's name and then changes the object type.
    CvqkGoal& goal(int32_t id, const std::string& pipe, float value, bool apply = true) {
        CvqkGoal& g = *GoalSeekOf(OpenModel()).VqkManager->GoalObj(GoalSeekOf(OpenModel()).VqkManager->AddGoal());
        g.GoalID = id, g.ObjectType = 0, g.Object1Tag = pipe, g.ParameterType = 1, g.GoalValue = value, g.Apply = apply;
        g.GoalValueUnits = "lbm/sec";
        // The same rule as for variables: the next goal ID stays above every ID handed in.
        GoalSeekOf(OpenModel()).VqkManager->NextGoalID = std::max(GoalSeekOf(OpenModel()).VqkManager->NextGoalID, id + 1);
        return g;
    }
    // Registers the steps first and shows the window second, because the call to show it is modal
    // and returns after the steps have closed it. The steps must therefore end in OK, Cancel or an
    // unload. The last check catches a scripted message or pop-up that did not come.
    void open(std::function<void(VQKForm&)> play) {
        script.onModal<VQKForm>(std::move(play));
        GoalSeekDialogs::ShowGoalSeekManager(OpenModel(), nullptr);
        EXPECT_TRUE(script.done());
    }
    // Row 0 holds the headers and column 0 the row numbers, so data starts at row 1 and column 1.
    static std::string cell(const Grid& g, int row, int col) { return g.textMatrix(row, col); }

    TestScript script;
    DialogLinks::Shell shell;
    // Declared after the shell it points to. Members are destroyed in reverse order, so the link
    // ends before its target does; the surroundings below follow the same order.
    Link<DialogLinks::Shell>::Scoped shellLink{&shell};
    RecordingSurroundings around;
    Link<GoalSeekManagerSurroundings>::Scoped aroundLink{&around};
};

// Follows records through load, edit and OK. The IDs come in the order 7, 3 and the goals name
// pipe 2 before pipe 1, so a grid sorted by ID or number would fail.
TEST_F(GoalSeekManagerTest, GridsShowTheRecordsAndOkRebuildsThemInRowOrder) {
    // Sets the upper bound and leaves the lower one alone, so that both a filled and an empty
    // bound cell can be checked.
    variable(7, 5, 3).BoundUpper = 90;
    variable(3, 6, 0, false);
    goal(4, "2", 12.5f);
    goal(9, "1", 3);
    // The expected text is taken from the parameter table by junction type 8 and code 3, so the
    // test does not depend on its wording.
    const std::string openPercent = Optimization::GetVariableParameterName(8, 3);
    open([&](VQKForm& f) {
        const Grid& v = f.GRD_Variables;
        // The header row counts as a row: two variables make three.
        ASSERT_EQ(v.rows(), 3);
        EXPECT_EQ(cell(v, 1, V::VJunction), "J5   (Valve A)");
        EXPECT_EQ(cell(v, 2, V::VJunction), "J6   (Valve)");
        EXPECT_EQ(cell(v, 1, V::VJctType), "Valve");
        EXPECT_EQ(cell(v, 1, V::VParameter), openPercent);
        EXPECT_EQ(cell(v, 1, V::VLink), "(None)");
        EXPECT_EQ(cell(v, 1, V::VUpper), "90");
        // A bound that was not set shows as an empty cell, not as a number.
        EXPECT_EQ(cell(v, 1, V::VLower), "");
        EXPECT_EQ(v.cellCheck(2, V::VApply), flexUnchecked);
        EXPECT_EQ(cell(f.GRD_Goals, 1, V::GObject1), "P2   (Pipe)");
        EXPECT_EQ(cell(f.GRD_Goals, 1, V::GValue), "12.5");
        EXPECT_EQ(cell(f.GRD_Goals, 1, V::GParameter), "Mass Flow Rate");
        EXPECT_TRUE(f.LBL_VariableInfo.visible());
        // Row 1 goes; a new row comes last.
        f.GRD_Variables.user().click(1, V::VObject);
        script.expectMessage("Delete Row 1?").answer(vbOK);
        f.BTN_DeleteVariable.user().click();
        // The row that was number 2 is now number 1: the row numbers are renewed after a deletion.
        EXPECT_EQ(cell(f.GRD_Variables, 1, 0), "1");
        f.BTN_NewVariable.user().click();
        EXPECT_EQ(cell(f.GRD_Variables, 2, V::VJctType), "Control Valve");  // the type list is sorted
        EXPECT_EQ(cell(f.GRD_Variables, 2, V::VJunction), "J7   (Regulator)");
        // This is the row of ID 3, which was loaded unchecked. With it applied there are two
        // applied variables for two applied goals, so OK goes through without the message about
        // unequal counts.
        f.GRD_Variables.user().toggleCheck(1, V::VApply);
        f.BTN_OK.user().click();
    });
    ASSERT_EQ(GoalSeekOf(OpenModel()).VqkManager->NumVariables(), 2);
    // ID 7 went with its row, and ID 3 keeps its own ID although it moved up to the first place.
    EXPECT_EQ(GoalSeekOf(OpenModel()).VqkManager->VariableObj(1)->VariableID, 3);
    EXPECT_TRUE(GoalSeekOf(OpenModel()).VqkManager->VariableObj(1)->Apply);
    // The new row gets the ID after the highest one in use, 7 + 1 = 8, even though the variable
    // with ID 7 is gone.
    EXPECT_EQ(GoalSeekOf(OpenModel()).VqkManager->VariableObj(2)->VariableID, 8);
    EXPECT_EQ(GoalSeekOf(OpenModel()).VqkManager->VariableObj(2)->ObjectType, 9);
    EXPECT_EQ(GoalSeekOf(OpenModel()).VqkManager->VariableObj(2)->ObjectTag, 7);
    // "(None)" in the link column is stored as 0.
    EXPECT_EQ(GoalSeekOf(OpenModel()).VqkManager->VariableObj(2)->LinkTag, 0);
    ASSERT_EQ(GoalSeekOf(OpenModel()).VqkManager->NumGoals(), 2);
    EXPECT_EQ(GoalSeekOf(OpenModel()).VqkManager->GoalObj(1)->GoalID, 4);
    EXPECT_EQ(GoalSeekOf(OpenModel()).VqkManager->GoalObj(1)->Object1Tag, "2");
    EXPECT_FLOAT_EQ(GoalSeekOf(OpenModel()).VqkManager->GoalObj(1)->GoalValue, 12.5f);
    EXPECT_EQ(GoalSeekOf(OpenModel()).VqkManager->GoalObj(2)->GoalOperator, 2);
    // One OK makes one refresh, however many rows were changed.
    EXPECT_EQ(around.refreshed, 1);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
}

// OK marks the model the manager was opened for as changed; the open document stays saved.
TEST_F(GoalSeekManagerTest, OkOnAnotherModelMarksThatModelsDocumentChanged) {
    // A second complete model beside the open one. Both flags are checked at the end, so a dialog
    // that marked the open document by habit would fail on either of them.
    ModelPieces other;
    StartAsModelInUse(other);
    other.Document.ModelSavedFlag(-1);
    const Model otherModel(other);
    // The open() helper shows the window for the open model, so this test registers its steps and
    // shows the window itself.
    script.onModal<VQKForm>([](VQKForm& f) { f.BTN_OK.user().click(); });
    GoalSeekDialogs::ShowGoalSeekManager(otherModel, nullptr);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(other.Document.ModelSavedFlag(), 0);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
}

// The current scenario has no junction 40, but the tag register knows the number and its type. The
// row must survive a load and an OK unchanged, or editing one scenario would damage the variables
// of another.
TEST_F(GoalSeekManagerTest, VariableOnAJunctionOfAnotherScenarioKeepsItsData) {
    WORKMOD::WorkspaceState().JctTagRegister.AddTag(40, "Base Scenario/Other", 8);
    CvqkVariable& v = variable(2, 40, 2);
    // Bounds and a parameter that differ from a fresh row's, so that a reset on load or on OK
    // would show.
    v.BoundLower = 1, v.BoundUpper = 4;
    // One applied goal for the one applied variable keeps the message about unequal counts away.
    goal(1, "1", 5);
    open([](VQKForm& f) {
        EXPECT_EQ(cell(f.GRD_Variables, 1, V::VJunction), "J40   (*)");
        f.BTN_OK.user().click();
    });
    ASSERT_EQ(GoalSeekOf(OpenModel()).VqkManager->NumVariables(), 1);
    const CvqkVariable& kept = *GoalSeekOf(OpenModel()).VqkManager->VariableObj(1);
    EXPECT_EQ(kept.ObjectTag, 40);
    EXPECT_EQ(kept.ParameterType, 2);
    EXPECT_FLOAT_EQ(kept.BoundLower, 1);
    EXPECT_FLOAT_EQ(kept.BoundUpper, 4);
}

// Goes down the chain of dependent cells: the type picks a junction, the junction a parameter, the
// parameter its bounds, and a link copies parameter and bounds from the row it follows.
TEST_F(GoalSeekManagerTest, ParameterChoicesSetBoundsAndLinkedRowsFollow) {
    const std::string openPercent = Optimization::GetVariableParameterName(8, 3);
    const std::string cda = Optimization::GetVariableParameterName(8, 2);
    open([&](VQKForm& f) {
        Grid& g = f.GRD_Variables;
        f.BTN_NewVariable.user().click();
        f.BTN_NewVariable.user().click();
        // New rows start on Control Valve, the first type in the list, so both have to be moved to
        // Valve before the valve parameters can be chosen.
        for (int r : {1, 2}) ASSERT_TRUE(g.user().chooseListItem(r, V::VJctType, "Valve"));
        EXPECT_EQ(cell(g, 1, V::VJunction), "J5   (Valve A)");
        EXPECT_EQ(cell(g, 1, V::VLower), "0");  // a loss value cannot be negative
        // A percentage brings bounds on both sides, 0 and 100, where the parameter before it had
        // set the lower one.
        g.user().chooseListItem(1, V::VParameter, openPercent);
        EXPECT_EQ(cell(g, 1, V::VLower), "0");
        EXPECT_EQ(cell(g, 1, V::VUpper), "100");
        // Row 2 leaves J5 before it is linked to J5, because a row cannot follow its own junction;
        // the end of this test shows the link being dropped in that case.
        g.user().chooseListItem(2, V::VJunction, "J6   (Valve)");
        g.user().chooseListItem(2, V::VLink, "J5   (Valve A)");
        EXPECT_EQ(cell(g, 2, V::VParameter), openPercent);
        EXPECT_EQ(cell(g, 2, V::VUpper), "100");
        // The followed junction's new parameter reaches the follower.
        g.user().chooseListItem(1, V::VParameter, cda);
        // The new parameter sets no upper bound, so the 100 has to disappear from the follower
        // too; otherwise the two linked rows would have different limits.
        EXPECT_EQ(cell(g, 2, V::VParameter), cda);
        EXPECT_EQ(cell(g, 2, V::VUpper), "");
        // Choosing the followed junction itself drops the link.
        g.user().chooseListItem(2, V::VJunction, "J5   (Valve A)");
        EXPECT_EQ(cell(g, 2, V::VLink), "(None)");
        f.BTN_Cancel.user().click();
    });
    // Rows added in the grid become records on OK, so after Cancel the manager still has none.
    EXPECT_EQ(GoalSeekOf(OpenModel()).VqkManager->NumVariables(), 0);
}

// Both rows vary parameter 0 of J5. The check compares applied rows, so taking the mark off one is
// enough to pass.
TEST_F(GoalSeekManagerTest, SameJunctionAndParameterTwiceRefusesOkUnlessOneIsUnchecked) {
    variable(1, 5, 0);
    variable(2, 5, 0);
    goal(1, "1", 5);
    goal(2, "2", 6);
    open([this](VQKForm& f) {
        script.expectMessage("Junction J5   (Valve A) is used more than once as a variable based on the same "
                             "parameter. Cannot use the same junction with same parameter as a variable more than once.");
        f.BTN_OK.user().click();
        // A refused OK leaves the window open with its rows, so the entry can be corrected and OK
        // pressed again.
        EXPECT_TRUE(f.isLoaded());
        // One applied variable now stands against two applied goals. Unequal counts bring a
        // caution and not a refusal: after its OK the window stores and closes.
        f.GRD_Variables.user().toggleCheck(2, V::VApply);
        script.expectMessage("Number of applied unlinked variables = 1\r\nNumber of applied goals = 2\r\n\r\nCaution.")
            .answer(vbOK);
        f.BTN_OK.user().click();
    });
    // The unchecked row is kept as a record with its mark off; it is not dropped.
    EXPECT_FALSE(GoalSeekOf(OpenModel()).VqkManager->VariableObj(2)->Apply);
}

// Walks through the goal checks in their order: duplicate goals first, then the count of variables
// and goals, then missing values.
TEST_F(GoalSeekManagerTest, GoalChecksOnOk) {
    variable(1, 5, 0);
    goal(1, "1", 5);
    goal(2, "1", 5, false).GoalWeighting = 2;
    open([this](VQKForm& f) {
        Grid& g = f.GRD_Goals;
        f.TAB_Specs.user().choose(1);
        // Only the weighting differs: not duplicates, yet an empty value refuses OK even on an unchecked row.
        g.user().toggleCheck(2, V::GApply);
        g.user().edit(2, V::GValue, "");
        script.expectMessage("Number of applied unlinked variables = 1").answer(vbOK);
        script.expectMessage("Goal #2 does not have a value.");
        f.BTN_OK.user().click();
        EXPECT_TRUE(f.isLoaded());
        g.user().edit(2, V::GValue, "7");
        // Takes the mark off before the row is copied. The copy inherits it, so one toggle on each
        // of rows 2 and 3 applies both.
        g.user().toggleCheck(2, V::GApply);
        f.BTN_DuplicateGoal.user().click();  // row 2 is current
        EXPECT_EQ(cell(g, 3, V::GValue), "7");
        g.user().toggleCheck(2, V::GApply);
        g.user().toggleCheck(3, V::GApply);
        // Three goals are applied for one variable here, yet the count message does not come: the
        // duplicate check runs earlier and stops OK.
        script.expectMessage("Goals #2 and #3 are the same. Cannot use duplicate goals.");
        f.BTN_OK.user().click();
        f.BTN_Cancel.user().click();
    });
    // The copied row was not stored, and the two records stand as they were set up.
    EXPECT_EQ(GoalSeekOf(OpenModel()).VqkManager->NumGoals(), 2);
}

// A goal's value is a number of its parameter in its unit: a new object type (and with it a new parameter) or a
// new parameter starts without one.
TEST_F(GoalSeekManagerTest, ANewObjectTypeOrParameterDropsTheOldValue) {
    open([](VQKForm& f) {
        Grid& g = f.GRD_Goals;
        f.TAB_Specs.user().choose(1);
        f.BTN_NewGoal.user().click();
        g.user().chooseListItem(1, V::GParameter, "Pressure Static");
        g.user().edit(1, V::GValue, "30");
        ASSERT_EQ(cell(g, 1, V::GValue), "30");
        // The step to a valve must clear the 30, which was a pressure of a pipe, and put the
        // parameter on the first one a valve offers, code 0.
        ASSERT_TRUE(g.user().chooseListItem(1, V::GObjectType, COMPDATA::GetJunctionTypeName(8)));
        EXPECT_EQ(cell(g, 1, V::GValue), "");
        EXPECT_EQ(cell(g, 1, V::GParameter), Optimization::GetGoalParameterName(8, 0));
        g.user().edit(1, V::GValue, "12");
        const std::string before = cell(g, 1, V::GParameter);
        // Looks for the first parameter that the row accepts and that differs from the present
        // one. Codes without a name are passed over, and so are names that are not in the cell's
        // list; one successful change is enough, so the loop then ends.
        for (int16_t code = 1; code <= Optimization::GetMaxGoalParameterIndex(8); ++code) {
            const std::string other = Optimization::GetGoalParameterName(8, code);
            if (other.empty() || other == before || !g.user().chooseListItem(1, V::GParameter, other)) continue;
            EXPECT_EQ(cell(g, 1, V::GValue), "") << other;
            break;
        }
        f.BTN_Cancel.user().click();
    });
}

// Changes one goal from Point to Differential to Group and checks which cells each step fills,
// resets or hides.
TEST_F(GoalSeekManagerTest, GoalTypeCascades) {
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Mains");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddPipe(1);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddJct(5);  // pipes and junctions: only a sum is possible
    open([](VQKForm& f) {
        Grid& g = f.GRD_Goals;
        f.TAB_Specs.user().choose(1);
        EXPECT_TRUE(f.MaxMinGroups().empty());
        f.BTN_NewGoal.user().click();
        EXPECT_EQ(cell(g, 1, V::GObject1), "P1   (Pipe)");
        // The second object's column shows while a row needs it. A point goal does not, so it is
        // hidden at first and again after the change to Group.
        EXPECT_TRUE(g.colHidden(V::GObject2));
        g.user().chooseListItem(1, V::GParameter, "Pressure Static");
        // A static pressure belongs to an end of the pipe, so a location appears with it; mass
        // flow has "NA" there.
        EXPECT_EQ(cell(g, 1, V::GLocation1), "Inlet");
        g.user().chooseListItem(1, V::GObject1, "P2   (Pipe)");
        g.user().chooseListItem(1, V::GType, "Differential");
        // The second object starts as a copy of the first, location included, so that a new
        // differential goal is filled in at once.
        EXPECT_EQ(cell(g, 1, V::GObject2), "P2   (Pipe)");
        EXPECT_EQ(cell(g, 1, V::GLocation2), "Inlet");
        EXPECT_FALSE(g.colHidden(V::GObject2));
        // With a second object in view, the header of the first has to say which one it is.
        EXPECT_EQ(cell(g, 0, V::GObject1), "Object\r\n#1 ID");
        g.user().chooseListItem(1, V::GType, "Group");
        // The one group mixes pipes and junctions, so no max/min group exists and the row falls to
        // the sum. Its parameter changes too, as the static pressure chosen before is replaced by
        // a volumetric flow rate.
        EXPECT_EQ(cell(g, 1, V::GObjectType), "Group Sum");
        EXPECT_EQ(cell(g, 1, V::GObject1), "Mains");
        EXPECT_EQ(cell(g, 1, V::GParameter), "Volumetric Flow Rate");
        EXPECT_EQ(cell(g, 1, V::GCriteria), "=");
        EXPECT_EQ(cell(g, 1, V::GObject2), "NA");
        EXPECT_TRUE(g.colHidden(V::GObject2));
        f.BTN_Cancel.user().click();
    });
}

// A Group choice would leave the object cell with nothing to name, so the type list leaves it out
// while the model has no groups.
TEST_F(GoalSeekManagerTest, ModelWithoutGroupsOffersPointAndDifferentialOnly) {
    open([](VQKForm& f) {
        Grid& g = f.GRD_Goals;
        f.TAB_Specs.user().choose(1);
        f.BTN_NewGoal.user().click();
        g.user().click(1, V::GType);
        ASSERT_TRUE(g.EditCell());
        EXPECT_EQ(g.comboList(), "Differential|Point");
        g.finishEditing(true);
        f.BTN_Cancel.user().click();
    });
}

// Goals that are applied but ignored would have no effect on a run, so OK asks. Yes reaches the
// surroundings through UseGoalSeek, which sets access back to 1.
TEST_F(GoalSeekManagerTest, OkAsksToTurnGoalSeekOnWhenItIsIgnored) {
    variable(1, 5, 0);
    goal(1, "1", 5);
    around.access = 2;
    open([this](VQKForm& f) {
        script.expectMessage("Goal seeking is currently being ignored. Select Analysis > Goal Seek & Control > Use")
            .answer(vbYes);
        f.BTN_OK.user().click();
    });
    EXPECT_EQ(around.access, 1);
    // Without an applied goal nothing is asked.
    around.access = 2;
    // Fetched from the manager again, because the OK above rebuilt the goal records.
    GoalSeekOf(OpenModel()).VqkManager->GoalObj(1)->Apply = false;
    open([this](VQKForm& f) {
        // One variable against no goals still brings the count message, but the question about
        // ignored goals stays away and access remains 2.
        script.expectMessage("Number of applied unlinked variables = 1").answer(vbOK);
        f.BTN_OK.user().click();
    });
    EXPECT_EQ(around.access, 2);
}

TEST_F(GoalSeekManagerTest, GridCommandsAndTheirTexts) {
    variable(1, 5, 0);
    variable(2, 6, 0, false);
    open([this](VQKForm& f) {
        Grid& g = f.GRD_Variables;
        // Option 1 shows applied rows and option 0 shows every row. Hidden rows stay in the grid,
        // so row numbers and rows() do not change.
        f.OPT_DisplayVariables[1].user().click();
        EXPECT_FALSE(g.rowHidden(1));
        EXPECT_TRUE(g.rowHidden(2));
        f.OPT_DisplayVariables[0].user().click();
        EXPECT_FALSE(g.rowHidden(2));
        // Button 2 reverses the marks: the applied row 1 becomes unchecked and row 2 checked.
        f.BTN_SelectGridVariable[2].user().click();
        EXPECT_EQ(g.cellCheck(1, V::VApply), flexUnchecked);
        EXPECT_EQ(g.cellCheck(2, V::VApply), flexChecked);
        f.BTN_SelectGridVariable[0].user().click();
        EXPECT_EQ(g.cellCheck(1, V::VApply), flexChecked);
        // Row 0 is the header, so no data row is current; duplicating and deleting must both say
        // so and leave the grid alone.
        g.setCurrentRow(0);
        script.expectMessage("Please first select a row to duplicate.");
        f.BTN_DuplicateVariable.user().click();
        script.expectMessage("No row is selected for deletion.");
        f.BTN_DeleteVariable.user().click();
        script.expectMessage("Delete all variables?").answer(vbCancel);
        f.BTN_DeleteAllVariables.user().click();
        EXPECT_EQ(g.rows(), 3);
        script.expectMessage("Delete all variables?").answer(vbOK);
        f.BTN_DeleteAllVariables.user().click();
        // The header row remains when the data rows are gone. An empty grid then gives a different
        // message from a grid without a chosen row.
        EXPECT_EQ(g.rows(), 1);
        EXPECT_FALSE(f.LBL_VariableInfo.visible());
        script.expectMessage("Nothing to duplicate!");
        f.BTN_DuplicateVariable.user().click();
        f.BTN_Cancel.user().click();
    });
    // Even Delete All works on the grid alone: after Cancel both records are still there.
    EXPECT_EQ(GoalSeekOf(OpenModel()).VqkManager->NumVariables(), 2);
}

// The first opening shows that Cancel loses changed boxes; the second checks the limits and then
// what OK stores.
TEST_F(GoalSeekManagerTest, SettingsTabStoresItsBoxesAndChecksTheScaling) {
    // These two entries are set before the window opens and read again after the last OK, so a
    // value lost between a box and its entry would show.
    model.Files().GoalSeekControl().GradientInfo[20].Value = -1;
    model.Files().GoalSeekControl().GradientInfo[19].Value = 1;
    // A copy of the complete record, so the comparison after Cancel covers every setting and not
    // just the ones typed.
    const OptimizationControlRecord before = model.Files().GoalSeekControl();
    open([](VQKForm& f) {
        f.TAB_Specs.user().choose(3);
        EXPECT_EQ(f.CMB_GradientMethod.text(), "Central Difference");
        EXPECT_EQ(f.CHK_TextDebug.value(), vbChecked);
        EXPECT_EQ(f.CMB_DebugSeparator.text(), "Comma Separated");
        f.TXT_MaxIterations.user().type("250");
        f.BTN_Defaults.user().click();
        EXPECT_NE(f.TXT_MaxIterations.text(), "250");
        f.BTN_Cancel.user().click();
    });
    EXPECT_EQ(model.Files().GoalSeekControl(), before);
    open([this](VQKForm& f) {
        f.TAB_Specs.user().choose(3);
        // 0 is refused, while -1, entered next, is accepted and ends up in entry 17 as it is.
        f.TXT_ObjScaledValue.user().type("0");
        script.expectMessage("A Desired Objective Scaled Value less than or equal to 0 is not allowed.");
        f.BTN_OK.user().click();
        EXPECT_TRUE(f.isLoaded());
        f.TXT_ObjScaledValue.user().type("-1");
        // Held to the count a model file's value is held to, which a run can afford.
        f.TXT_MaxIterations.user().type("20000");
        script.expectMessage("A Maximum Iterations greater than 10000 is not allowed.");
        f.BTN_OK.user().click();
        EXPECT_TRUE(f.isLoaded());
        // The limit itself is allowed: 20000 was refused, 10000 is stored.
        f.TXT_MaxIterations.user().type("10000");
        // The weighting column appears as soon as the option is chosen, before OK, so that weights
        // can be entered in the same session. The option's index, 2, is what entry 24 receives.
        f.OPT_GoalWeighting[2].user().click();
        EXPECT_FALSE(f.GRD_Goals.colHidden(V::GWeighting));
        f.BTN_OK.user().click();
    });
    EXPECT_DOUBLE_EQ(model.Files().GoalSeekControl().GradientInfo[17].Value, -1);
    EXPECT_DOUBLE_EQ(model.Files().GoalSeekControl().GradientInfo[1].Value, 10000);
    EXPECT_DOUBLE_EQ(model.Files().GoalSeekControl().GradientInfo[20].Value, -1);
    EXPECT_DOUBLE_EQ(model.Files().GoalSeekControl().GradientInfo[19].Value, 1);
    EXPECT_DOUBLE_EQ(model.Files().GoalSeekControl().GradientInfo[24].Value, 2);
}

// Same As Parent writes to the records at once, before OK. Cancel therefore cannot just close the
// window; it has to restore the marks copied when the window opened.
TEST_F(GoalSeekManagerTest, CancelAfterSameAsParentPutsTheAppliedMarksBack) {
    variable(1, 5, 0, true);
    variable(2, 6, 0, false);
    goal(1, "1", 5);
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    model.Files().ScenarioManager->AddScenario("Child", "Base Scenario/Child", "Base Scenario", "", false, false);
    model.Files().ScenarioManager->CurrentPathName("Base Scenario/Child");
    CScenario& child = *model.Files().ScenarioManager->ActiveScenario();
    // The parent's list names variable 2 as applied and leaves out variable 1, the reverse of the
    // present marks, so taking it over changes both rows.
    child.ParentVqkVariablesApplied.AddElement(2, -1);
    child.ParentVqkControl = model.Files().GoalSeekControl();
    GoalSeek::ModelScenarioGoalSeekRecords records;
    Link<ScenarioGoalSeekRecords>::Scoped recordsLink{&records};
    open([this](VQKForm& f) {
        ASSERT_TRUE(f.BTN_SameAsParent.enabled());
        script.expectPopup("Same As Parent").pick(1);
        f.BTN_SameAsParent.user().click();
        EXPECT_EQ(f.GRD_Variables.cellCheck(1, V::VApply), flexUnchecked);
        EXPECT_EQ(f.GRD_Variables.cellCheck(2, V::VApply), flexChecked);
        // Read from the record and not from the grid: the change is already in the model while the
        // window is open.
        EXPECT_TRUE(GoalSeekOf(OpenModel()).VqkManager->VariableObj(2)->Apply);
        f.BTN_Cancel.user().click();
    });
    EXPECT_TRUE(GoalSeekOf(OpenModel()).VqkManager->VariableObj(1)->Apply);
    EXPECT_FALSE(GoalSeekOf(OpenModel()).VqkManager->VariableObj(2)->Apply);
    // The close box acts as Cancel.
    open([this](VQKForm& f) {
        script.expectPopup("Same As Parent").pick(0);
        f.BTN_SameAsParent.user().click();
        // Unloads with the reason the window's close box gives, without a click on Cancel, so the
        // restoring must hang on the unload and not on the button alone.
        f.Unload(vbFormControlMenu);
    });
    EXPECT_TRUE(GoalSeekOf(OpenModel()).VqkManager->VariableObj(1)->Apply);
    EXPECT_FALSE(GoalSeekOf(OpenModel()).VqkManager->VariableObj(2)->Apply);
}

// The far-left column opens the row's object; a double click on any other cell edits it, and so does a character
// typed on a cell a single click chose.
TEST_F(GoalSeekManagerTest, DoubleClickOnTheRowNumberOpensTheRowsObjectAndOnACellEditsIt) {
    WORKMOD::WorkspaceState().JctTagRegister.AddTag(40, "Base Scenario/Other", 8);
    variable(1, 6, 0);
    variable(2, 40, 0);
    goal(1, "2", 5);
    open([this](VQKForm& f) {
        f.GRD_Variables.user().doubleClick(1, 0);
        f.GRD_Variables.user().doubleClick(2, 0);  // another scenario's junction: nothing opens
        f.TAB_Specs.user().choose(1);
        Grid& g = f.GRD_Goals;
        g.user().doubleClick(1, V::GValue);
        EXPECT_TRUE(g.isEditing()) << "a double click on the goal value edits it";
        // One entry so far, from the number of row 1. Junction 40 has no place in the current
        // scenario's list, and the double click on the value added nothing.
        EXPECT_TRUE(around.opened.size() == 1) << "and opens no dialog";
        // Escape ends the editor without a change; the next click then chooses the cell without
        // editing it, which is the state the typed digit needs.
        g.user().editorKey(vbKeyEscape);
        g.user().click(1, V::GValue);
        g.userCharacter('8');
        EXPECT_TRUE(g.isEditing()) << "a digit typed on the chosen cell starts its editing";
        EXPECT_EQ(g.editText(), "8");
        g.user().editorKey(vbKeyReturn);
        EXPECT_EQ(cell(g, 1, V::GValue), "8");
        g.user().doubleClick(1, 0);
        f.BTN_Cancel.user().click();
    });
    // Junction 6 is the second junction of the list, pipe 2 the second pipe.
    EXPECT_EQ(around.opened, (std::vector<std::pair<bool, int16_t>>{{false, 2}, {true, 2}}));
}

// Each grid is wide enough for every column it shows, and taller than a grid of the layout's usual size, which cut
// the bounds' columns and left most of its page empty.
TEST_F(GoalSeekManagerTest, EachGridShowsAllItsColumnsAndFillsItsPage) {
    variable(1, 6, 0);
    goal(1, "2", 5);
    open([](VQKForm& f) {
        for (const Grid* g : {&f.GRD_Variables, &f.GRD_Goals}) {
            SCOPED_TRACE(g->name());
            int columns = 0;
            // Hidden columns, such as those of the second object, take no width, so they are left
            // out of the sum.
            for (int c = 0; c < g->cols(); ++c)
                if (!g->colHidden(c)) columns += g->colWidth(c);
            EXPECT_GE(g->width(), columns);
            EXPECT_GE(g->height(), 4000);
            // The bottom edge must stay inside the page frame, or the height gained would be cut
            // off.
            EXPECT_LE(g->top() + g->height(), f.FRM_TabFolder[0].height());
        }
        f.BTN_Cancel.user().click();
    });
}

TEST_F(GoalSeekManagerTest, TheSettingsStandInTheirFramesUnderTheirCaptionsAndTheWindowFitsTheScreen) {
    open([](VQKForm& f) {
        f.TAB_Specs.user().choose(3);
        // One line per setting: the control that carries the caption, its exact text with the
        // access key mark, the box it belongs to and the frame that must hold both. A new setting
        // is covered by adding a line.
        const struct {
            const Control& caption;
            const char* text;
            const Control& box;
            const Frame& frame;
        } settings[] = {
            {f.LBL_MaxIterations, "&Maximum Iterations:", f.TXT_MaxIterations, f.FRM_OptimizerIterations},
            {f.LBL_ConsecutiveSubIterations, "Consecutive Sub-&Problem Iterations for Convergence:",
             f.TXT_ConsecutiveSubIterations, f.FRM_OptimizerIterations},
            {f.LBL_RelativeObjConvergence, "Relative Ob&jective Convergence:", f.TXT_RelativeObjConvergence,
             f.FRM_HardConvergence},
            {f.LBL_GradientMethod, "Met&hod:", f.CMB_GradientMethod, f.FRM_GradientCalculation},
            {f.LBL_DVScaledValue, "De&sired Design Variable Scaled Value:", f.TXT_DVScaledValue,
             f.FRM_ScalingParameters},
            {f.CHK_TextDebug, "Print Te&xt Debug File", f.CMB_DebugSeparator, f.FRM_DebugReports},
        };
        for (const auto& s : settings) {
            SCOPED_TRACE(s.text);
            const auto* label = dynamic_cast<const Label*>(&s.caption);
            const auto* check = dynamic_cast<const CheckBox*>(&s.caption);
            // The caption control is either a label or a check box, so one of the two casts gives
            // null and the other supplies the text. A third kind of control would need its own
            // cast here.
            EXPECT_EQ(label ? label->caption() : check->caption(), s.text);
            EXPECT_EQ(s.caption.container(), &s.frame);
            EXPECT_EQ(s.box.container(), &s.frame);
            EXPECT_TRUE(s.box.isEffectivelyVisible());
        }
        EXPECT_EQ(f.FRM_OptimizerIterations.caption(), "Optimizer Iterations");
        EXPECT_EQ(f.FRM_DebugReports.caption(), "Debug Reports");
        EXPECT_LE(f.width(), platform::ui::spacing::kLargestFormWidth);
        EXPECT_LE(f.height(), platform::ui::spacing::kLargestFormHeight);
        f.BTN_Cancel.user().click();
    });
}

// The base scenario has no parent to copy from, so the button is disabled and its picture hidden.
TEST_F(GoalSeekManagerTest, SameAsParentIsOffInTheBaseScenario) {
    open([](VQKForm& f) {
        EXPECT_FALSE(f.BTN_SameAsParent.enabled());
        EXPECT_FALSE(f.PIC_ButtonImage.visible());
        EXPECT_FALSE(f.TAB_Specs.tab(2).visible);
        f.BTN_Cancel.user().click();
    });
}

// The data pop-ups asked of the workspace: pipe or junction, array index and the point in the window's twips.
class RecordingPopups : public DialogLinks::Workspace {
public:
    struct Popup {
        bool isPipe;
        int16_t index;
        float x, y;
    };
    // Each pop-up in the order asked for. The tests compare its size too, so a press that should
    // show nothing is caught as an extra entry.
    std::vector<Popup> shown;
    void ShowDataPopup(bool isPipe, int16_t index, float x, float y) override { shown.push_back({isPipe, index, x, y}); }
};

TEST_F(GoalSeekManagerTest, RightButtonOnARowNumberShowsItsObjectsDataBelowThePointer) {
    WORKMOD::WorkspaceState().JctTagRegister.AddTag(40, "Base Scenario/Other", 8);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Mains");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddPipe(1);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddJct(5);
    variable(1, 6, 0);
    variable(2, 40, 0);  // a junction only another scenario holds
    goal(1, "2", 5);
    CvqkGoal& sum = goal(2, "Mains", 5);
    // The helper makes pipe goals; changing the type turns this one into a sum over the group
    // whose name was passed as the tag.
    sum.ObjectType = GoalSeek::kGroupSumGoal;
    RecordingPopups popups;
    Link<DialogLinks::Workspace>::Scoped popupLink(&popups);
    // Declared outside the steps because the checks on the points come after the window has
    // closed, when the grid can no longer be asked.
    float row1 = 0;  // a height within the first data row
    open([&row1](VQKForm& f) {
        // Every container gets its own offset, so a place left out or counted twice on the way
        // from the grid to the window gives a wrong sum.
        f.TAB_Specs.Move(100, 200);
        f.FRM_TabFolder[0].Move(30, 40);
        f.FRM_TabFolder[1].Move(50, 60);
        f.GRD_Variables.Move(10, 20);
        f.GRD_Goals.Move(70, 80);
        Grid& v = f.GRD_Variables;
        // Header 450 twips, then rows of the default height.
        row1 = 450 + v.rowHeight(1) / 2.0f;
        // One row height further down, which is junction 40 in the variables grid and the group
        // goal in the goals grid.
        const float row2 = row1 + v.rowHeight(1);
        v.user().mouseDown(vbRightButton, 100, row1);
        v.user().mouseDown(vbLeftButton, 100, row1);                     // the left button shows nothing
        v.user().mouseDown(vbRightButton, v.colWidth(0) + 10.0f, row1);  // nor a press right of the row numbers
        v.user().mouseDown(vbRightButton, 100, 200);                     // nor one on the header
        v.user().mouseDown(vbRightButton, 100, row2);                    // nor one on the other scenario's junction
        v.user().mouseDown(vbRightButton, 100, row2 + 3 * v.rowHeight(1));  // nor one below the last row
        f.TAB_Specs.user().choose(1);
        Grid& g = f.GRD_Goals;
        g.user().mouseDown(vbRightButton, 50, row1);
        g.user().mouseDown(vbRightButton, 50, row2);  // a group goal has no data pop-up
        f.BTN_Cancel.user().click();
    });
    // Of eight presses two count: the first on each grid.
    ASSERT_EQ(popups.shown.size(), 2u);
    // Junction 6 is the second junction: its point is the press plus the tab's, frame's and grid's places, 200 down.
    EXPECT_FALSE(popups.shown[0].isPipe);
    EXPECT_EQ(popups.shown[0].index, 2);
    // 240 in all: the press at 100, the tab at 100, the first page at 30 and the grid at 10.
    EXPECT_FLOAT_EQ(popups.shown[0].x, 100 + 100 + 30 + 10);
    EXPECT_FLOAT_EQ(popups.shown[0].y, row1 + 200 + 40 + 20 + 200);
    EXPECT_TRUE(popups.shown[1].isPipe);
    EXPECT_EQ(popups.shown[1].index, 2);
    // 270 in all: the press at 50, the tab at 100, the second page at 50 and the goals grid at 70.
    // The second page has other offsets than the first, so using the wrong frame would show.
    EXPECT_FLOAT_EQ(popups.shown[1].x, 50 + 100 + 50 + 70);
    EXPECT_FLOAT_EQ(popups.shown[1].y, row1 + 200 + 60 + 80 + 200);
}

TEST_F(GoalSeekManagerTest, ShowingAppliedRowsOnlyShiftsTheRowUnderThePointer) {
    variable(1, 5, 0, false);
    variable(2, 6, 0);
    RecordingPopups popups;
    Link<DialogLinks::Workspace>::Scoped popupLink(&popups);
    open([](VQKForm& f) {
        f.OPT_DisplayVariables[1].user().click();
        Grid& v = f.GRD_Variables;
        // The first height below the header. Row 1 is hidden and takes no space, so row 2 is drawn
        // there, and the row has to be found from what is shown and not by dividing the height.
        v.user().mouseDown(vbRightButton, 100, 450 + v.rowHeight(2) / 2.0f);
        f.BTN_Cancel.user().click();
    });
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].index, 2);  // junction 6: the unchecked row above it is hidden
}

// The choices a list cell of a row offers ("" when it opens none).
std::string offeredChoices(Grid& g, int row, int col) {
    // The cell has to be current before EditCell can open its list. The editor is closed again at
    // once, so the caller can go on with other cells.
    g.user().click(row, col);
    if (!g.EditCell()) return {};
    std::string list = g.comboList();
    g.finishEditing(true);
    return list;
}

// Only the inputs a run can vary for the row's junction as it is modelled are offered; a new row and a change of
// junction start on one of them.
TEST_F(GoalSeekManagerTest, AVariableRowOffersOnlyWhatTheRunCanVaryForItsJunction) {
    using namespace Optimization;
    // A way to model the compressor and the variable parameter codes the window should then offer,
    // in list order.
    struct Case {
        const char* name;
        int16_t model, control;
        std::vector<int16_t> offered;
    };
    const std::vector<Case> cases = {
        {"a curve without a control: its speed", CompressorModel::Curve, CompressorControl::None, {0}},
        {"a curve held to a discharge pressure: its setpoint", CompressorModel::Curve,
         CompressorControl::DischargePressure, {4}},
        {"a fixed head rise", CompressorModel::FixedHeadRise, CompressorControl::None, {2}},
        {"a fixed pressure rise", CompressorModel::FixedPressureRise, CompressorControl::None, {5}},
        {"a fixed mass flow", CompressorModel::FixedMassFlow, CompressorControl::None, {1}},
    };
    // The fixture's three junctions fill indices 1 to 3, so this one is at index 4.
    addJunction(17, 9, "Blower");
    auto& machine = dynamic_cast<CJctCompressor&>(*model.JunctionList().Junctions[4]->SpecificJunctionType());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same machine is changed for each case and the window opened anew, so each list is
        // made from the junction as it stands at that moment.
        machine.CompressorType(c.model);
        machine.ControlType(c.control);
        std::string expected;
        // Joins the names with a bar, the form in which the grid returns its list; codes 2 and 3
        // would give the two names with one bar between them.
        for (int16_t code : c.offered) expected += (expected.empty() ? "" : "|") + GetVariableParameterName(17, code);
        open([&](VQKForm& f) {
            Grid& g = f.GRD_Variables;
            f.BTN_NewVariable.user().click();
            ASSERT_TRUE(g.user().chooseListItem(1, V::VJctType, COMPDATA::GetJunctionTypeName(17)));
            EXPECT_EQ(cell(g, 1, V::VJunction), "J9   (Blower)");
            // A new row must already stand on an offered parameter, or OK could store one that the
            // run cannot vary.
            EXPECT_EQ(cell(g, 1, V::VParameter), GetVariableParameterName(17, c.offered.front()));
            EXPECT_EQ(offeredChoices(g, 1, V::VParameter), expected);
            f.BTN_Cancel.user().click();
        });
    }
    // A valve the run varies by its open percentage and restricted area is offered those, not its Cv.
    open([&](VQKForm& f) {
        Grid& g = f.GRD_Variables;
        f.BTN_NewVariable.user().click();
        ASSERT_TRUE(g.user().chooseListItem(1, V::VJctType, "Valve"));
        // The fixture's valve settings lead to exactly codes 2 and 3, in that order.
        EXPECT_EQ(offeredChoices(g, 1, V::VParameter),
                  GetVariableParameterName(8, 2) + "|" + GetVariableParameterName(8, 3));
        f.BTN_Cancel.user().click();
    });
}

// The units offered in the goal units cell of a row.
std::string offeredUnits(Grid& g, int row) { return offeredChoices(g, row, V::GUnits); }

TEST_F(GoalSeekManagerTest, UnitsOfferedFollowTheParameterAndDifferenceAndGroupsUseThePointFamily) {
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Valves");
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddJct(5);
    WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.Group(1)->AddJct(6);  // junctions of one type: a max/min group of valves
    WorkspaceModelLinks workspaceLinks{OpenModel()};
    Link<WorkspaceModel>::Scoped groupChecks(&workspaceLinks);
    const std::string pressure = Units::BuildUnitListString(OpenModel().ModelUnits(), Units::PressureUnits);
    const std::string difference = Units::BuildUnitListString(OpenModel().ModelUnits(), Units::PressureDifferentialUnits);
    // If both unit lists were the same, the checks below would pass whichever one the cell
    // offered. The check on the two preferred units further down guards the change of unit in the
    // same way.
    ASSERT_NE(pressure, difference);
    const std::string preferredPressure =
        Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(Units::PressureUnits)];
    const std::string preferredMassFlow =
        Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(Units::MassFlowRateUnits)];
    ASSERT_NE(preferredMassFlow, preferredPressure);
    open([&](VQKForm& f) {
        Grid& g = f.GRD_Goals;
        f.TAB_Specs.user().choose(1);
        f.BTN_NewGoal.user().click();
        g.user().chooseListItem(1, V::GParameter, "Pressure Static");
        EXPECT_EQ(offeredUnits(g, 1), pressure);
        g.user().chooseListItem(1, V::GType, "Differential");
        // The difference of two pressures is measured in other units than a pressure itself, so
        // the list changes though the parameter keeps its name.
        EXPECT_EQ(offeredUnits(g, 1), difference);
        g.user().chooseListItem(1, V::GType, "Group");
        // This group holds junctions of one type, so max/min is possible and comes first, unlike
        // the mixed group that allowed a sum alone.
        ASSERT_EQ(cell(g, 1, V::GObjectType), "Group Max/Min");
        EXPECT_EQ(cell(g, 1, V::GObject1), "Valves");
        g.user().chooseListItem(1, V::GParameter, "Pressure Static");
        EXPECT_EQ(cell(g, 1, V::GUnits), preferredPressure);
        // The maximum or minimum of a group is again a pressure at one place, so the list returns
        // to the point family.
        EXPECT_EQ(offeredUnits(g, 1), pressure);
        // Back to a point goal on a pipe's mass flow: the pressure unit goes with the group's parameter.
        g.user().chooseListItem(1, V::GType, "Point");
        EXPECT_EQ(cell(g, 1, V::GParameter), "Mass Flow Rate");
        EXPECT_EQ(cell(g, 1, V::GUnits), preferredMassFlow);
        // The location goes with the pressure as well, since a mass flow is not tied to an end of
        // the pipe.
        EXPECT_EQ(cell(g, 1, V::GLocation1), "NA");
        f.BTN_Cancel.user().click();
    });
}

}  // namespace goal_seek_manager_test
