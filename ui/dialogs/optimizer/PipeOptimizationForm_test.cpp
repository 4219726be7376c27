// The Pipe Optimization Parameters dialog and its size selection dialogs driven as a user drives them.
#include "ui/dialogs/optimizer/PipeOptimizationForm.h"

#include <gtest/gtest.h>

#include "document/ModelPieces.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/SettingsRecords.h"
#include "fluids/dialogs/NameForm.h"
#include "foundation/ModelDocument.h"
#include "model/pipes/PipeTestSupport.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/InfoForm.h"
#include "ui/dialogs/optimizer/DuctSizeForm.h"
#include "ui/dialogs/optimizer/OptimizerDialogLinks.h"
#include "ui/dialogs/optimizer/OptimizerSetsService.h"
#include "ui/dialogs/optimizer/PipeSizeSelectionForm.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "design/optimizer/OptimizationState.h"
#include "files/FilesState.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"
#include "testsupport/OnTheDocumentsModel.h"
#include "testsupport/UnitFamiliesBuilt.h"

namespace pipe_optimization_form_test {

using namespace platform::ui;
using Optimization::OptimizationOf;

// Stands in for the main window behind the dialog. The clearing question gets a fixed reply
// instead of a message box, and the two follow-up calls are merely counted, so a test can tell
// whether OK got as far as changing the model.
class AcceptingShell : public DialogLinks::Shell {
public:
    // What ConfirmClearResults returns. With 0 the dialog goes on with OK; with -1 the user has
    // declined, and OK leaves the dialog open and the model unmarked.
    int16_t answer = 0;
    int cleared = 0;
    int refreshes = 0;
    int16_t ConfirmClearResults(const Model&) override { return answer; }
    void ClearResultsAfterChange(const Model&) override { ++cleared; }
    void SetModelDataRefreshPending() override { ++refreshes; }
    // The main window shows the open document.
    bool ShowsModel(const Model& model) override { return model == OpenModel(); }
};

// Flattens a list control to its row texts, so that a test compares content and order in one
// assertion.
std::vector<std::string> texts(const ListControl& list) {
    std::vector<std::string> t;
    for (const auto& e : list.entries()) t.push_back(e.text);
    return t;
}

// The fixture fills the open model's optimization state and the shared pipe material list before
// each test. Materials are appended in a fixed order, and the tree keys further down (such as
// "T4-2-1") depend on it, as do the sizes and types within a material. Adding something new in the
// middle would shift those keys.
class PipeOptimizationDialog : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    PipeOptimizationDialog() {
        Optimization::ClearOptimizationSets(OpenModel());
        Optimization::OptimizationOf(OpenModel()).PipeConstraintMgr.InitializeConstraintTypes(Optimization::kPipeConstraintSetType);
        // The constructor and destructor both set 10, because the engineering objective test
        // changes it to 13 and the next test must not inherit that.
        model.Files().OptimizationControl.ObjectiveCategory = 10;
        preferences.PreferredUnits[Units::DiameterUnits] = "inches";
        // In these tests -1 stands for a saved document and 0 for a changed one. Starting at -1 is
        // what makes a later 0 evidence that OK marked the model.
        OpenModel().Document().ModelSavedFlag(-1);
        // Schedule 40 and 80 steel, inside diameters in inches (ASME B36.10M).
        CPipeMaterial& steel = material("Steel", 0);
        // Each size gets the STD type first and XS second, so XS of the 3 inch size is type 2 of
        // size 3. The diameters rise with the size, and XS is the narrower type within a size; the
        // ordering test relies on both.
        for (const auto& [size, std40, xs] : {std::tuple{"1 inch", 1.049f, 0.957f}, std::tuple{"2 inch", 2.067f, 1.939f},
                                              std::tuple{"3 inch", 3.068f, 2.900f}}) {
            CPipeSize& s = steel.PipeSize(steel.AddNewSize(size));
            for (const auto& [type, id] : {std::pair{"STD (Sch 40)", std40}, std::pair{"XS", xs}}) {
                CPipeType& t = s.PipeType(s.AddNewType(type));
                t.ID = id, t.IDUnits = "inches";
            }
        }
        // Geometry 1 is here as the counterexample: the material list of the dialog is expected to
        // leave this one out, while geometries 0, 3 and 4 are offered.
        material("Tube bundle", 1);
        // Has no sizes at all, which suits the tests that just need a different material to switch
        // to.
        material("Coil", 3);
        // Rectangular ducts, sides in inches; equal hydraulic diameters for a duct and its turned twin.
        CPipeMaterial& duct = material("Duct", 4);
        // The mix is deliberate in its effects: 12x6 and 10x5 have turned twins, 18x12 calls for a
        // 12x12 that does not exist, 20x5 has no 5x20, and 15x5 falls between the steps of a grid
        // going from 10 to 20 by 10.
        for (const auto& [w, h] : {std::pair{12, 6}, std::pair{6, 12}, std::pair{18, 6}, std::pair{18, 12},
                                   std::pair{10, 5}, std::pair{20, 5}, std::pair{5, 10}, std::pair{15, 5}}) {
            const std::string name = std::to_string(w) + "x" + std::to_string(h);
            CPipeSize& s = duct.PipeSize(duct.AddNewSize(name));
            CPipeType& t = s.PipeType(s.AddNewType("Galv"));
            // Hydraulic diameter of a rectangle, 2wh / (w + h). For 12x6 that is 144 / 18 = 8
            // inches, and swapping the sides gives 8 again, so the two ducts cannot be told apart
            // by diameter.
            t.ID = 2.0f * static_cast<float>(w * h) / static_cast<float>(w + h), t.IDUnits = "inches";
            t.NonCylinder1 = static_cast<float>(w), t.NonCylinder1Units = "inches";
            t.NonCylinder2 = static_cast<float>(h), t.NonCylinder2Units = "inches";
        }
    }
    // Undoes what a test may have left in the open model, since the sets, the saved flag and the
    // objective are reached through OpenModel() and not owned by the fixture. DependentDesign is
    // not reset here; the test that changes it puts it back itself.
    ~PipeOptimizationDialog() override {
        Optimization::ClearOptimizationSets(OpenModel());
        OpenModel().Document().ModelSavedFlag(-1);
        model.Files().OptimizationControl.ObjectiveCategory = 10;
    }
    // Appends a material and returns a reference to it. Finish filling one material before adding
    // the next, because growing the list may move its elements and leave the earlier reference
    // dangling.
    static CPipeMaterial& material(const std::string& name, int16_t geometry) {
        CPipeMaterial& m = PipesState().PipeMaterials.emplace_back();
        // The count is one less than the container's size, as materials are numbered from 1 and
        // element 0 is not counted.
        PipesState().NumPipeMaterials = static_cast<int16_t>(PipesState().PipeMaterials.size() - 1);
        m.Name(name);
        m.Geometry = geometry;
        return m;
    }
    // Puts a set straight into the model, bypassing the dialog. Only the names, the sizes and the
    // cost database choice are filled; diameters, duct sides and geometry are left unset, so tests
    // that read them after OK are checking values the dialog supplied. Call it before open(), as
    // the tests do, so that the dialog starts with the set.
    static void addRangeSet(const std::string& name, const std::string& materialName,
                            std::vector<std::pair<std::string, std::string>> sizes) {
        Optimization::PipeSizeRangeSet& set = OptimizationOf(OpenModel()).PipeSizeRanges.emplace_back();
        set.RangeName = name;
        set.MaterialName = materialName;
        for (const auto& [size, type] : sizes) set.Sizes.push_back({size, type});
        set.CostDatabases = {Optimization::kAllCostDatabases};
    }
    // Shows the dialog without a modal loop, so control returns to the test, which then plays the
    // user on the live controls.
    std::unique_ptr<PipeOptimizationForm> open() {
        auto form = std::make_unique<PipeOptimizationForm>(OpenModel());
        form->Show();
        return form;
    }
    // The name dialog is modal, so its handler has to be queued before the click; the click comes
    // back once the handler has closed the dialog. The name is captured by value, which keeps the
    // handler independent of the caller's string.
    void createSet(PipeOptimizationForm& form, const std::string& name) {
        script.onModal<NameForm>([name](NameForm& f) {
            EXPECT_EQ(f.caption(), "New Size Range Set Name");
            f.TXT_Name.user().type(name);
            f.BTN_OK.user().click();
        });
        form.BTN_CreatePipeSizeRangeDataSet.user().click();
    }

    // Declaration order matters for this group. Members are built before the constructor body uses
    // preferences, and they are destroyed in reverse, so each link goes before the object it
    // points to.
    ParameterUnitPreferences preferences;
    Link<ParameterUnitPreferences>::Scoped preferencesLink{&preferences};
    TestScript script;
    AcceptingShell shell;
    Link<DialogLinks::Shell>::Scoped shellLink{&shell};
};

TEST_F(PipeOptimizationDialog, OpensOnTheRangeSetsWithTheMaterialsItCanSize) {
    auto form = open();
    EXPECT_EQ(form->SSTab.currentTab(), 0);
    // Three of the four materials appear, in the order they were added; "Tube bundle" is missing
    // because of its geometry.
    EXPECT_EQ(texts(form->CMB_PipeMaterials), (std::vector<std::string>{"Steel", "Coil", "Duct"}));
    EXPECT_EQ(form->CMB_PipeMaterials.text(), "Steel");
    EXPECT_FALSE(form->FRM_DiscreteDiameter.enabled());
    EXPECT_FALSE(form->GRD_ConstraintParams.enabled());
    // Shown sets are numbered from 1, and 0 means that none is chosen yet. Both definition frames
    // stay disabled in that state.
    EXPECT_EQ(form->ShownRangeSetIndex, 0);
}

TEST_F(PipeOptimizationDialog, ANewSetUsesAllDatabasesAndNeedsTwoSizesForOk) {
    addRangeSet("Old", "Steel", {{"1 inch", "XS"}, {"2 inch", "XS"}});
    auto form = open();
    createSet(*form, "Fresh");
    ASSERT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges.size(), 2u);
    // "%ALL%" is the stored marker; the list shows it to the user as the sentence checked next.
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[1].CostDatabases, (std::vector<std::string>{"%ALL%"}));
    EXPECT_EQ(texts(form->LST_CostsInfo),
              (std::vector<std::string>{"=== COST DATABASES USED ===", "All connected cost databases"}));
    // Creating a set also selects it: number 2 here is element 1 of PipeSizeRanges.
    EXPECT_EQ(form->ShownRangeSetIndex, 2);
    // The material of a set still without sizes is an edit of its own.
    form->CMB_PipeMaterials.user().choose("Coil");
    form->LST_PipeSizeRangeDataSets.user().choose("Old");
    // Read after moving to another set, so the new material has to survive leaving "Fresh".
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[1].MaterialName, "Coil");
    // "Old" is the set on show and has its two sizes, so the refusal must come from "Fresh". OK
    // therefore checks sets other than the visible one.
    script.expectMessage("Pipe Size Ranges must have at least 2 pipes");
    form->BTN_OK.user().click();
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(form->SSTab.currentTab(), 0);
    // A name in use is refused.
    script.onModal<NameForm>([](NameForm& f) {
        f.TXT_Name.user().type("Old");
        f.BTN_OK.user().click();
    });
    script.expectMessage("Pipe Size Range: Old already exists.");
    form->BTN_CreatePipeSizeRangeDataSet.user().click();
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges.size(), 2u);
    form->BTN_Cancel.user().click();
    // Cancel takes back the set that was created, even after the refused OK in between.
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges.size(), 1u);
    EXPECT_TRUE(script.done());
}

TEST_F(PipeOptimizationDialog, AnEngineeringObjectiveShowsNoCostDatabases) {
    // Must be set before the dialog opens, and the fixture's destructor returns it to 10.
    model.Files().OptimizationControl.ObjectiveCategory = 13;
    addRangeSet("Old", "Steel", {{"1 inch", "XS"}, {"2 inch", "XS"}});
    auto form = open();
    form->LST_PipeSizeRangeDataSets.user().choose("Old");
    EXPECT_EQ(texts(form->LST_CostsInfo),
              (std::vector<std::string>{"***** Engineering Parameters Calculated Internally *****"}));
    EXPECT_FALSE(form->BTN_SetPipeCost.enabled());
    EXPECT_FALSE(form->LBL_CostDBDesc.enabled());
}

TEST_F(PipeOptimizationDialog, ChoosingAnotherMaterialEmptiesTheSizes) {
    addRangeSet("Old", "Steel", {{"1 inch", "XS"}, {"2 inch", "XS"}});
    auto form = open();
    form->LST_PipeSizeRangeDataSets.user().choose("Old");
    EXPECT_EQ(texts(form->LST_PipeSizes), (std::vector<std::string>{"1 inch, XS", "2 inch, XS"}));
    form->CMB_PipeMaterials.user().choose("Coil");
    EXPECT_EQ(form->LST_PipeSizes.listCount(), 0);
    script.expectMessage("Pipe Size Ranges must have at least 2 pipes");
    form->BTN_OK.user().click();
    // OK was refused, yet the model's set already holds the new material and no sizes. Edits reach
    // the model while the dialog is open, which is why the dialog needs Cancel to restore the
    // earlier state.
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[0].MaterialName, "Coil");
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[0].NumSizes(), 0);
    EXPECT_TRUE(script.done());
}

// Changes nothing but the continuous option, to show that this alone is stored and that the two
// sizes survive it.
TEST_F(PipeOptimizationDialog, DiscreteOrContinuousAloneIsStored) {
    addRangeSet("Old", "Steel", {{"1 inch", "XS"}, {"2 inch", "XS"}});
    auto form = open();
    form->LST_PipeSizeRangeDataSets.user().choose("Old");
    form->OPT_Continuous[1].user().click();
    form->BTN_OK.user().click();
    EXPECT_FALSE(form->isLoaded());
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[0].IsContinuous, 1);
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[0].NumSizes(), 2);
    // The set was added with names only, so this diameter was looked up from the material: 2 inch
    // XS is 1.939 inches, held in feet as 1.939 / 12.
    EXPECT_FLOAT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[0].Sizes[1].InnerDiameter, 1.939f / 12.0f);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    EXPECT_EQ(shell.cleared, 1);
}

// OK marks the model the dialog was made with as changed; only a change of the open model has the Model Data
// window, which shows the open model, rebuilt.
TEST_F(PipeOptimizationDialog, OkMarksTheDialogsOwnModelChanged) {
    addRangeSet("Old", "Steel", {{"1 inch", "XS"}, {"2 inch", "XS"}});
    ModelPieces other;
    StartAsModelInUse(other);
    // One pass of the loop: the dialog is made for "handed", after which "marked" must read 0,
    // "kept" must still read -1, and the shell must have counted "refreshes" calls.
    struct Case {
        const char* model;
        Model handed;
        const ModelDocument* marked;
        const ModelDocument* kept;
        int refreshes;
    };
    const Case cases[] = {
        {"the open model", model, &OpenModel().Document(), &other.Document, 1},
        {"another model", Model(other), &other.Document, &OpenModel().Document(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // Both flags and the counter start afresh in each pass, because the pass before has marked
        // one of the documents.
        OpenModel().Document().ModelSavedFlag(-1);
        other.Document.ModelSavedFlag(-1);
        shell.refreshes = 0;
        PipeOptimizationForm form(c.handed);
        form.Show();
        // Nothing was edited before this click, so OK marks the model changed even without a
        // visible edit.
        form.BTN_OK.user().click();
        EXPECT_FALSE(form.isLoaded());
        EXPECT_EQ(c.marked->ModelSavedFlag(), 0);
        EXPECT_EQ(c.kept->ModelSavedFlag(), -1);
        EXPECT_EQ(shell.refreshes, c.refreshes);
    }
    // A declined clearing question keeps the dialog open and the model saved.
    OpenModel().Document().ModelSavedFlag(-1);
    other.Document.ModelSavedFlag(-1);
    // With the question declined, OK has to stop before it touches the saved flag.
    shell.answer = -1;
    PipeOptimizationForm form(Model{other});
    form.Show();
    form.BTN_OK.user().click();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(other.Document.ModelSavedFlag(), -1);
}

TEST_F(PipeOptimizationDialog, TurnedDuctDuplicatesGoAndMissingCombinationsAreReported) {
    // Traced: 6x12 is 12x6 turned, so one of the pair goes and the first one listed stays. The
    // remaining widths 12 and 18 and heights 6 and 12 call for four combinations; 12x6, 18x6 and
    // 18x12 exist, leaving 12x12 to report.
    addRangeSet("Ducts", "Duct", {{"12x6", "Galv"}, {"6x12", "Galv"}, {"18x6", "Galv"}, {"18x12", "Galv"}});
    auto form = open();
    form->LST_PipeSizeRangeDataSets.user().choose("Ducts");
    form->OPT_Continuous[1].user().click();
    // The duplicate message comes before the list of missing sizes, since removal has to happen
    // first for the check to work on the reduced set.
    script.expectMessage("There was 1 duplicate duct size. All duplicates were removed from the range set.");
    script.onModal<InfoForm>([](InfoForm& info) {
        EXPECT_EQ(info.caption(), "Missing Required Duct Sizes");
        const auto& entries = info.LST_Info.entries();
        // Guards the back() call below. The assertion leaves the lambda alone, not the test, so on
        // failure the dialog would not get its Close click.
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.back().text, "Width= 12 x Height= 12 inches");
        EXPECT_EQ(entries[1].text, "pipe size range set 'Ducts'.");
        info.BTN_Close.user().click();
    });
    form->BTN_OK.user().click();
    std::vector<std::string> sizes;
    for (const auto& e : OptimizationOf(OpenModel()).PipeSizeRanges[0].Sizes) sizes.push_back(e.SizeName);
    EXPECT_EQ(sizes, (std::vector<std::string>{"12x6", "18x6", "18x12"}));
    // The 18 inch side of 18x12, held in feet: 18 / 12 = 1.5. The message above still speaks in
    // inches.
    EXPECT_FLOAT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[0].Sizes[2].Width, 1.5f);
    // Taken from the "Duct" material, as addRangeSet leaves the geometry unset.
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[0].Geometry, 4);
    EXPECT_TRUE(script.done());
}

TEST_F(PipeOptimizationDialog, DeletingTheOnlySetLeavesTheDefinitionDisabled) {
    addRangeSet("Only", "Steel", {{"1 inch", "XS"}, {"2 inch", "XS"}});
    // The pipe has number 7 but is the first one added, so the dialog lists it as P7 while the
    // tests reach it as Pipes[1].
    CPipe& user = addPipe(7);
    user.PipeSizeRangeName = "Only";
    auto form = open();
    form->LST_PipeSizeRangeDataSets.user().choose("Only");
    // Picks from the menu that the edit button pops up. In these tests 1 deletes, 2 renames, 3
    // saves to a file and 5 loads from one.
    script.expectPopup("").pick(1);
    script.onModal<InfoForm>([](InfoForm& info) {
        EXPECT_EQ(info.LBL_Question.caption(), "Are you sure you want to delete the pipe size range set: Only?");
        EXPECT_EQ(info.LST_Info.list(0), "This pipe size range is being used by 1 pipe.");
        EXPECT_EQ(info.LST_Info.list(3), "P7   (Pipe)");
        info.BTN_OK.user().click();
    });
    form->BTN_EditRangeSet.user().click();
    EXPECT_TRUE(OptimizationOf(OpenModel()).PipeSizeRanges.empty());
    EXPECT_EQ(form->LST_PipeSizeRangeDataSets.listCount(), 0);
    EXPECT_FALSE(form->FRM_DiscreteDiameter.enabled());
    // A pipe that used the deleted set is not left with a dangling name; it falls back to "None".
    EXPECT_EQ(model.PipeList().Pipes[1].PipeSizeRangeName, "None");
    // Cancel brings the set and the pipe's reference back.
    form->user().close();
    // The dialog was closed by its window here, not by the Cancel button, and the effect is the
    // same: sets and pipe references both return.
    ASSERT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges.size(), 1u);
    EXPECT_EQ(model.PipeList().Pipes[1].PipeSizeRangeName, "Only");
    EXPECT_TRUE(script.done());
}

TEST_F(PipeOptimizationDialog, RenameCarriesThePipesAndCancelRestoresThem) {
    addRangeSet("A", "Steel", {{"1 inch", "XS"}, {"2 inch", "XS"}});
    addRangeSet("B", "Steel", {{"1 inch", "XS"}, {"3 inch", "XS"}});
    addPipe(1).PipeSizeRangeName = "A";
    addPipe(2).PipeSizeRangeName = "B";
    auto form = open();
    form->LST_PipeSizeRangeDataSets.user().choose("A");
    // Queues the answers in the order the dialogs appear (menu, name, then the refusal if one is
    // expected) and clicks last. An empty refusal means the rename should go through without a
    // message.
    auto rename = [&](const std::string& name, const std::string& refusal) {
        script.expectPopup("").pick(2);
        script.onModal<NameForm>([name](NameForm& f) {
            EXPECT_EQ(f.caption(), "Rename Size Range Set");
            f.TXT_Name.user().type(name);
            f.BTN_OK.user().click();
        });
        if (!refusal.empty()) script.expectMessage(refusal);
        form->BTN_EditRangeSet.user().click();
    };
    rename("B", "Pipe Size Range: B already exists.");
    // A refused name leaves the set as it was, so the next rename still starts from "A".
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[0].RangeName, "A");
    rename("Main", "");
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[0].RangeName, "Main");
    // Pipes refer to a set by name, so a rename has to be carried into those using it, and must
    // leave pipe 2 with "B" alone.
    EXPECT_EQ(model.PipeList().Pipes[1].PipeSizeRangeName, "Main");
    EXPECT_EQ(model.PipeList().Pipes[2].PipeSizeRangeName, "B");
    form->BTN_Cancel.user().click();
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[0].RangeName, "A");
    EXPECT_EQ(model.PipeList().Pipes[1].PipeSizeRangeName, "A");
    EXPECT_TRUE(script.done());
}

TEST_F(PipeOptimizationDialog, DeletingAPipeConstraintSetRemovesEveryEntryOfItUntilCancel) {
    Optimization::OptimizationOf(OpenModel()).PipeConstraintMgr.CreateConstraintSet("Velocity");
    Optimization::OptimizationOf(OpenModel()).PipeConstraintMgr.CreateConstraintSet("Drop");
    CPipe& twice = addPipe(1);
    // Naming "Velocity" twice checks that deletion removes both entries and keeps "Drop" between
    // them; stopping at the first match would leave one behind.
    twice.ConstraintNames = {"Velocity", "Drop", "Velocity"};
    addPipe(2).ConstraintNames = {"Drop"};
    auto form = open();
    form->SSTab.user().choose(1);
    form->LST_ConstraintDataSets.user().choose("Velocity");
    script.expectPopup("").pick(1);
    script.onModal<InfoForm>([](InfoForm& info) {
        EXPECT_EQ(info.caption(), "Delete Pipe Constraint Set");
        // The 2 comes from pipe 1 naming the set twice. Pipe 2 names just "Drop" and does not
        // contribute.
        EXPECT_EQ(info.LST_Info.list(0), "This pipe constraint set is being used by 2 pipes.");
        EXPECT_EQ(info.LST_Info.list(3), "P1   (Pipe)");
        info.BTN_OK.user().click();
    });
    form->BTN_EditConstraintSet.user().click();
    EXPECT_EQ(model.PipeList().Pipes[1].ConstraintNames, (std::vector<std::string>{"Drop"}));
    EXPECT_EQ(Optimization::OptimizationOf(OpenModel()).PipeConstraintMgr.NumConstraintSets(), 1);
    form->BTN_Cancel.user().click();
    // Cancel returns the list with its original order and its repeated entry, not merely the set
    // of names.
    EXPECT_EQ(model.PipeList().Pipes[1].ConstraintNames, (std::vector<std::string>{"Velocity", "Drop", "Velocity"}));
    EXPECT_EQ(Optimization::OptimizationOf(OpenModel()).PipeConstraintMgr.NumConstraintSets(), 2);
    EXPECT_TRUE(script.done());
}

TEST_F(PipeOptimizationDialog, MenuOnTheRangePageFollowsItsList) {
    auto form = open();
    // Called directly, since the test reads the tool states without popping up the menu.
    form->UpdateSetTools();
    for (int id = 1; id <= 4; ++id) EXPECT_FALSE(form->ABR_Local.tool(id).enabled) << id;
    EXPECT_TRUE(form->ABR_Local.tool(5).enabled);
    addRangeSet("A", "Steel", {{"1 inch", "XS"}, {"2 inch", "XS"}});
    // The new dialog is built before the assignment destroys the old one. Reopening is needed
    // because set "A" was put into the model behind the first dialog's back.
    form = open();
    form->UpdateSetTools();
    // Now there is a set in the list but none is chosen: tool 1 needs a chosen set, while tool 4
    // is satisfied by a list that is not empty. Tool 5, loading, works even with an empty list.
    EXPECT_FALSE(form->ABR_Local.tool(1).enabled);
    EXPECT_TRUE(form->ABR_Local.tool(4).enabled);
    form->LST_PipeSizeRangeDataSets.user().choose("A");
    form->UpdateSetTools();
    for (int id = 1; id <= 5; ++id) EXPECT_TRUE(form->ABR_Local.tool(id).enabled) << id;
}

TEST_F(PipeOptimizationDialog, ASavedSetLoadsBackOnlyIntoAModelWithoutIt) {
    testsupport::TempFolder folder("stravo-pipeopt");
    const std::string path = (folder / "ranges.dat").string();
    addRangeSet("A", "Steel", {{"1 inch", "XS"}, {"2 inch", "XS"}});
    addRangeSet("B", "Steel", {{"1 inch", "XS"}, {"3 inch", "XS"}});
    auto form = open();
    form->LST_PipeSizeRangeDataSets.user().choose("B");
    script.expectPopup("").pick(3);
    script.expectFileDialog("Save Pipe Size Range Set").choose(path);
    form->BTN_EditRangeSet.user().click();
    script.expectPopup("").pick(5);
    script.expectFileDialog("Load Pipe Size Range Set").choose(path);
    // "B" is still in the model, so the load is refused by name and the count stays at 2.
    script.expectMessage("Pipe Size Range: B already exists.");
    form->BTN_EditRangeSet.user().click();
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges.size(), 2u);
    // Cancel comes before pop_back because it puts the earlier sets back; removing "B" while the
    // dialog was open would be undone.
    form->BTN_Cancel.user().click();
    OptimizationOf(OpenModel()).PipeSizeRanges.pop_back();
    form = open();
    script.expectPopup("").pick(5);
    script.expectFileDialog("Load Pipe Size Range Set").choose(path);
    form->BTN_EditRangeSet.user().click();
    ASSERT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges.size(), 2u);
    // The loaded set is appended after "A" and also shows up in the list.
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges[1].RangeName, "B");
    EXPECT_EQ(texts(form->LST_PipeSizeRangeDataSets), (std::vector<std::string>{"A", "B"}));
    // A file without the heading changes nothing.
    const std::string other = folder.write("other.dat", "nothing here\r\n").string();
    script.expectPopup("").pick(5);
    script.expectFileDialog("Load Pipe Size Range Set").choose(other);
    script.expectMessage("This is not a valid Size Range Set file");
    form->BTN_EditRangeSet.user().click();
    EXPECT_EQ(OptimizationOf(OpenModel()).PipeSizeRanges.size(), 2u);
    EXPECT_TRUE(script.done());
}

TEST_F(PipeOptimizationDialog, OpenedFromThePipeDialogItShowsThatDialogsRangeSet) {
    addRangeSet("A", "Steel", {{"1 inch", "XS"}, {"2 inch", "XS"}});
    addRangeSet("B", "Steel", {{"1 inch", "XS"}, {"3 inch", "XS"}});
    platform::ui::Form owner("Owner");
    owner.Show();
    script.onModal<PipeOptimizationForm>([](PipeOptimizationForm& f) {
        EXPECT_EQ(f.SSTab.currentTab(), 0);
        // "B" is the second set, counted from 1. The dialog opens with it already chosen, so its
        // sizes are listed without a click.
        EXPECT_EQ(f.ShownRangeSetIndex, 2);
        EXPECT_EQ(texts(f.LST_PipeSizes), (std::vector<std::string>{"1 inch, XS", "3 inch, XS"}));
        f.BTN_Cancel.user().click();
    });
    OptimizerDialogs::OptimizerSetsService service;
    // Runs the dialog modally, so the handler above must already be queued; the call returns after
    // its Cancel click.
    service.ShowPipeOptimizationParameters(OpenModel(), owner, "B");
    EXPECT_EQ(service.PipeSizeRangeNames(OpenModel()), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(script.done());
}

// The dependent design setting the pipe dialog asks about is that of the model it is asked for.
TEST_F(PipeOptimizationDialog, DependentDesignCasesAreTheAskedModelsSetting) {
    ModelPieces other;
    StartAsModelInUse(other);
    // The two models get opposite settings (-1 is on, 0 is off), so a service that read the wrong
    // model would fail one of the two checks.
    other.Files.OptimizationControl.DependentDesign = -1;
    const int16_t inUse = model.Files().OptimizationControl.DependentDesign;
    model.Files().OptimizationControl.DependentDesign = 0;
    const OptimizerDialogs::OptimizerSetsService service;
    EXPECT_TRUE(service.DependentDesignCasesEnabled(Model(other)));
    EXPECT_FALSE(service.DependentDesignCasesEnabled(OpenModel()));
    model.Files().OptimizationControl.DependentDesign = inUse;
}

TEST_F(PipeOptimizationDialog, TheMainWindowCommandsOpenTheirDialogs) {
    OptimizerDialogs::OptimizerSetsService service;
    const struct {
        int32_t tool;
        const char* caption;
    } cases[] = {{1401, "Pipe Optimization Parameters"},
                 {1402, "Compressor Optimization Parameters"},
                 {1403, "Control Valve Optimization Parameters"},
                 {1404, "General Junction Optimization Parameters"}};
    for (const auto& c : cases) {
        std::string shown;
        // Queued for ConstraintSetsDialog, the type through which the test handles all four
        // dialogs. The caption is copied out because the dialog has closed by the time it is
        // compared; if none opened, "shown" stays empty and the comparison fails.
        script.onModal<ConstraintSetsDialog>([&shown](ConstraintSetsDialog& f) {
            shown = f.caption();
            f.BTN_Cancel.user().click();
        });
        service.RunOptimizationCommand(OpenModel(), c.tool, nullptr);
        EXPECT_EQ(shown, c.caption);
    }
    EXPECT_TRUE(script.done());
}

TEST(OptimizerDialogLinks, StartUpInstallsTheOptimizersAnswerToTheDialogs) {
    // Starts from an empty link, so whatever is found afterwards was put there by
    // ConnectOptimizerSets. The cast gives null both for an empty link and for a service of
    // another type.
    OptimizerSetsLink::Scoped kept{nullptr};
    OptimizerDialogs::ConnectOptimizerSets();
    EXPECT_NE(dynamic_cast<OptimizerDialogs::OptimizerSetsService*>(OptimizerSetsLink::get()), nullptr);
}

// ---- the size selection dialogs ----

class SizeSelection : public PipeOptimizationDialog {
protected:
    // Opens the selection on a new set of the material and plays the user in it.
    void select(const std::string& materialName, std::function<void(PipeSizeSelectionForm&)> play,
                std::function<void(DuctSizeForm&)> ducts = {}) {
        addRangeSet("Set", materialName, {});
        form = open();
        form->LST_PipeSizeRangeDataSets.user().choose("Set");
        // Both handlers are queued before the click. The duct dialog opens from inside the size
        // dialog, so its handler runs while "play" is still in progress, and the click returns
        // when the size dialog has closed.
        script.onModal<PipeSizeSelectionForm>(std::move(play));
        if (ducts) script.onModal<DuctSizeForm>(std::move(ducts));
        form->BTN_SelectPipes.user().click();
    }
    // Selects a tree node and presses Add. Keys count from 1: "T1-3-2" is material 1, size 3, type
    // 2, and "S1-2" is the whole of size 2 of material 1.
    static void add(PipeSizeSelectionForm& f, const std::string& key) {
        f.TVW_MaterialSizes.user().click(f.TVW_MaterialSizes.find(key));
        f.BTN_Add.user().click();
    }
    // Kept as a member so that tests can read the dialog after select() returns. Being in the
    // derived class, it is destroyed before the script, shell and links of the base, which it may
    // still use.
    std::unique_ptr<PipeOptimizationForm> form;
};

TEST_F(SizeSelection, EntriesAreOrderedByDiameterAndAddedOnce) {
    select("Steel", [](PipeSizeSelectionForm& f) {
        add(f, "T1-3-2");  // 3 inch XS
        add(f, "T1-1-1");  // 1 inch STD
        add(f, "T1-3-2");
        add(f, "S1-2");    // both types of 2 inch
        // Sorted by inside diameter: 1.049, 1.939, 2.067, 2.900 inches. This puts XS ahead of STD
        // for 2 inch, and the second "T1-3-2" adds nothing.
        EXPECT_EQ(texts(f.LST_PipeDataSet), (std::vector<std::string>{"1 inch, STD (Sch 40)", "2 inch, XS",
                                                                      "2 inch, STD (Sch 40)", "3 inch, XS"}));
        f.BTN_Close.user().click();
    });
    EXPECT_EQ(texts(form->LST_PipeSizes).size(), 4u);
    EXPECT_TRUE(script.done());
}

TEST_F(SizeSelection, EqualDiameterKeysKeepTheOrderAdded) {
    select("Duct", [](PipeSizeSelectionForm& f) {
        add(f, "T4-2-1");  // 6x12
        add(f, "T4-1-1");  // 12x6: the same hydraulic diameter
        // Both have a diameter of 8 inches, so the tie keeps the order of adding; an order by name
        // would put 12x6 first.
        EXPECT_EQ(texts(f.LST_PipeDataSet), (std::vector<std::string>{"6x12, Galv", "12x6, Galv"}));
        f.BTN_Cancel.user().click();
    });
    EXPECT_EQ(form->LST_PipeSizes.listCount(), 0);
}

TEST_F(SizeSelection, TheStandardRootOfTheTypeSortAddsEverySizeAsStd) {
    select("Steel", [](PipeSizeSelectionForm& f) {
        f.OPT_Sort[1].user().click();
        const int root = f.TVW_MaterialSizes.find("O1-1");
        // Nodes count from 1, so a positive result means the key was found. Without the check the
        // next line would ask for a node that is not there.
        ASSERT_GT(root, 0);
        EXPECT_EQ(f.TVW_MaterialSizes.node(root).text, "STD");
        add(f, "O1-1");
        // The root adds the general type "STD", not the "STD (Sch 40)" that the material lists,
        // and does so for every steel size.
        EXPECT_EQ(texts(f.LST_PipeDataSet), (std::vector<std::string>{"1 inch, STD", "2 inch, STD", "3 inch, STD"}));
        f.BTN_Close.user().click();
    });
    EXPECT_EQ(texts(form->LST_PipeSizes), (std::vector<std::string>{"1 inch, STD", "2 inch, STD", "3 inch, STD"}));
}

// The grid in inches and the same grid in centimetres (1 in = 2.54 cm exactly) pick the same ducts.
TEST_F(SizeSelection, TheDuctGridAddsItsDuctsAndTheirTurnedTwins) {
    // Widths 10 and 20 with height 5 give 10x5 and 20x5, and 5x10 joins as the turned 10x5. There
    // is no 5x20 to add, and 15x5 lies between the steps. The metric row describes the same grid
    // (25.4 cm is 10 inches), so matching has to work after conversion.
    const struct {
        const char* unit;
        const char* minWidth;
        const char* maxWidth;
        const char* widthStep;
        const char* height;
    } grids[] = {{"inches", "10", "20", "10", "5"}, {"cm", "25.4", "50.8", "25.4", "12.7"}};
    for (const auto& g : grids) {
        SCOPED_TRACE(g.unit);
        select("Duct", [](PipeSizeSelectionForm& f) {
            EXPECT_TRUE(f.BTN_AddDuct.visible());
            f.BTN_AddDuct.user().click();
            std::vector<std::string> entries = texts(f.LST_PipeDataSet);
            // Sorted by name because 10x5 and 5x10 tie on diameter; this test is not about their
            // order.
            std::sort(entries.begin(), entries.end());
            EXPECT_EQ(entries, (std::vector<std::string>{"10x5, Galv", "20x5, Galv", "5x10, Galv"}));
            f.BTN_Close.user().click();
        }, [&g](DuctSizeForm& d) {
            EXPECT_EQ(d.TXT_MaxWidth.text(), "");
            d.CMB_Units.user().choose(g.unit);
            d.TXT_MinWidth.user().type(g.minWidth);
            d.TXT_MaxWidth.user().type(g.maxWidth);
            d.TXT_IncrWidth.user().type(g.widthStep);
            d.TXT_MinHeight.user().type(g.height);
            d.TXT_MaxHeight.user().type(g.height);
            d.BTN_Close.user().click();
        });
        EXPECT_TRUE(script.done());
    }
}

TEST_F(SizeSelection, DuctRangesAreCheckedBeforeTheyAreUsed) {
    DuctSizeForm d(OpenModel().ModelUnits());
    d.Show();
    // Empty boxes pass their own checks.
    EXPECT_TRUE(d.ValidateDuctRanges());
    d.TXT_MinWidth.setText("8");
    d.TXT_MaxWidth.setText("20");
    d.TXT_IncrWidth.setText("4");
    d.TXT_MinHeight.setText("10");
    d.TXT_MaxHeight.setText("10");
    // 8 to 20 in steps of 4 lands exactly on 20, so the step is not what is objected to. The
    // suggested 10 equals the height entered.
    script.expectMessage("Suggest using 10 for the minimum width.");
    EXPECT_FALSE(d.ValidateDuctRanges());
    d.TXT_MinWidth.setText("25");
    script.expectMessage("Maximum width must be greater than or equal to the minimum width.");
    EXPECT_FALSE(d.ValidateDuctRanges());
    // An increment is held to the maximum as it stands, and named in the message.
    d.TXT_MinWidth.setText("8");
    // The minimum is back at 8, which drew the suggestion earlier, yet the increment message is
    // the one expected: the increment is checked first.
    d.TXT_IncrWidth.setText("30");
    script.expectMessage("A Width Increment greater than 20 is not allowed. Please enter a new Width Increment.");
    EXPECT_FALSE(d.ValidateDuctRanges());
    EXPECT_TRUE(script.done());
}

TEST_F(SizeSelection, CancelInTheDuctDialogAddsNothing) {
    select("Duct", [](PipeSizeSelectionForm& f) {
        // Added before the duct dialog opens, to show that cancelling there leaves earlier entries
        // in place as well as adding none.
        add(f, "T4-3-1");
        f.BTN_AddDuct.user().click();
        EXPECT_EQ(texts(f.LST_PipeDataSet), (std::vector<std::string>{"18x6, Galv"}));
        f.BTN_Close.user().click();
    }, [](DuctSizeForm& d) { d.BTN_Cancel.user().click(); });
    EXPECT_EQ(texts(form->LST_PipeSizes), (std::vector<std::string>{"18x6, Galv"}));
    EXPECT_TRUE(script.done());
}

}  // namespace pipe_optimization_form_test
