// The copy-data window in each of its modes, driven as a user drives it.
#include "ui/common/PipeSameAsForm.h"

#include <gtest/gtest.h>

#include "files/CScenarioManager.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/JctTestTypes.h"
#include "model/pipes/views/PipeEditGrid.h"
#include "workspace/WorkspaceTestSupport.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "units/Units.h"
#include "model/pipes/CPipe.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "testsupport/ModelOfItsOwn.h"
#include "files/CScenario.h"

namespace pipe_same_as_test {

using namespace platform::ui;

// These tests fill the copy window from a source object and check what OK, Cancel or closing it
// leaves in the receiving object. Showing the window is modal, so a test first queues a handler
// with script.onModal; the handler acts as the user while the Show call waits, and the checks
// after it read Cancelled and the receiver. The fixture supplies pipe 10 at index 1, pipe 20 at
// index 2 and a working copy of pipe 10 at position 0. Copying only Length from pipe 20 therefore
// turns 50 into 80 there, while the name stays "Feed".
class CopyDataFrom : public workspacetest::WorkspaceTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    CopyDataFrom() : branchMaker_(1, &MakeBranchType) {
        // Default metrics go in before any window is placed, because the position checks expect
        // exact coordinates.
        screen().setMetrics(ScreenMetrics{});
        for (int16_t n : {10, 20}) {
            const int16_t p = addPipe(n, {{0, 0}, {100, 0}});
            pipe(p).LengthUnits("feet");
            // The two pipes differ in length and name, so a value that was copied can be told from
            // one that stayed.
            pipe(p).AddLengthSegment(n == 10 ? 50.0f : 80.0f, 0);
            pipe(p).Name(n == 10 ? "Feed" : "Return");
        }
        // Left 1000, top 2000, width 6000, height 5000: the expected window positions are derived
        // from these.
        owner.Move(1000, 2000, 6000, 5000);
        owner.Show();
        // The receiving scratch pipe: a working copy of pipe 10.
        model.PipeList().Pipes[0].CopyMeFrom(pipe(1), 5);
    }
    static std::unique_ptr<CJctType> MakeBranchType() { return std::make_unique<CJctGenericTestType>(1); }
    // Finds a row by the property name in column 3, so that tests do not depend on row order; the
    // tick box they then toggle is in column 1. The first match wins. A missing name records a
    // failure and yields -1.
    int rowOf(const PipeSameAsForm& form, const std::string& name) const {
        const Grid& grid = form.GRD_SpecificPipeChanges;
        for (int r = 0; r < grid.rows(); ++r)
            if (grid.textMatrix(r, 3) == name) return r;
        // A fatal assertion cannot be used here, since those need a function returning void; the
        // test runs on after this one.
        ADD_FAILURE() << "no row " << name;
        return -1;
    }

    Form owner{"OwnerDialog", "Owner"};
    TestScript script;

private:
    // Held as a member so that the maker for type 1 lasts as long as the fixture; the junction
    // tests initialise their junctions with that type.
    JctTypeFactory::Scoped branchMaker_;
};

TEST_F(CopyDataFrom, PipeModeMergesTheTickedRowsBesideTheDialog) {
    PipeSameAsForm form(OpenModel());
    form.Load();
    form.OtherObjIndex = 2;
    const float d = WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, true);
    script.onModal<PipeSameAsForm>([&](PipeSameAsForm& f) {
        EXPECT_EQ(f.caption(), "Copy Data From Pipe " + pipe(2).NumberAndName(true, 1, false));
        // The window stands one icon size to the right of and below the owner's corner, with the
        // size cut to a whole number.
        EXPECT_EQ(f.left(), 1000 + static_cast<int>(d));
        EXPECT_EQ(f.top(), 2000 + static_cast<int>(d));
        f.GRD_SpecificPipeChanges.user().toggleCheck(rowOf(f, "Length"), 1);
        f.BTN_OK.user().click();
    });
    form.ShowPipeSameAs(owner);
    // The form is still there after OK, so the outcome can be read from it.
    EXPECT_FALSE(form.Cancelled);
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[0].LengthTotal(), 80.0f);
    EXPECT_EQ(model.PipeList().Pipes[0].Name(), "Feed");  // not ticked
    // The copy lands in the scratch pipe; pipe 10 itself keeps its 50 feet.
    EXPECT_FLOAT_EQ(pipe(1).LengthTotal(), 50.0f);
}

TEST_F(CopyDataFrom, ThePipesValuesStandWholeInTheWindowAsItOpens) {
    PipeSameAsForm form(OpenModel());
    form.Load();
    form.OtherObjIndex = 2;
    int shown = 0, needed = 0;
    script.onModal<PipeSameAsForm>([&](PipeSameAsForm& f) {
        const Grid& g = f.GRD_SpecificPipeChanges;
        shown = g.width();
        // Hidden columns take no room, so only the visible widths are added up.
        for (int c = 0; c < g.cols(); ++c)
            if (!g.colHidden(c)) needed += g.colWidth(c);
        f.BTN_Cancel.user().click();
    });
    form.ShowPipeSameAs(owner);
    // Without this, a grid with no visible width would let the next check pass for nothing.
    EXPECT_GT(needed, 0);
    EXPECT_GE(shown, needed);
}

// A chooser handed a model of its own lists that model's pipe and fills that model's scratch pipe; the model in
// use (pipes 10 and 20) is neither read nor written.
TEST_F(CopyDataFrom, PipeModeReadsAndFillsTheModelItIsHanded) {
    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    const Model other = beside.model;
    CPipe source;
    source.Number(7);
    source.Name("Bypass");
    source.LengthUnits("feet");
    source.AddLengthSegment(33.0f, 0);
    // The new pipe lands at index 1, behind the scratch pipe at 0, which is why OtherObjIndex is 1
    // below. NumPipes is a separate count and has to be set by hand.
    pipes.Pipes.push_back(std::move(source));
    pipes.NumPipes = 1;
    // BuildData gives the pipe as text, so one comparison at the end covers everything that text
    // holds.
    const std::string scratchInUse = model.PipeList().Pipes[0].BuildData();

    PipeSameAsForm form(other);
    form.Load();
    form.OtherObjIndex = 1;
    script.onModal<PipeSameAsForm>([&](PipeSameAsForm& f) {
        EXPECT_EQ(f.caption(), "Copy Data From Pipe " + pipes.Pipes[1].NumberAndName(true, 1, false));
        f.GRD_SpecificPipeChanges.user().toggleCheck(rowOf(f, "Length"), 1);
        f.BTN_OK.user().click();
    });
    form.ShowPipeSameAs(owner);
    EXPECT_FALSE(form.Cancelled);
    EXPECT_FLOAT_EQ(pipes.Pipes[0].LengthTotal(), 33.0f);
    EXPECT_EQ(model.PipeList().Pipes[0].BuildData(), scratchInUse);
}

TEST_F(CopyDataFrom, CancelLeavesTheReceivingPipeAsItWas) {
    const std::string before = model.PipeList().Pipes[0].BuildData();
    PipeSameAsForm form(OpenModel());
    form.Load();
    form.OtherObjIndex = 2;
    script.onModal<PipeSameAsForm>([&](PipeSameAsForm& f) {
        // With all rows ticked, a merge that ran in spite of Cancel would show up in the pipe's
        // text.
        f.BTN_Select[0].user().click();  // every row ticked
        f.BTN_Cancel.user().click();
    });
    form.ShowPipeSameAs(owner);
    EXPECT_TRUE(form.Cancelled);
    EXPECT_EQ(model.PipeList().Pipes[0].BuildData(), before);
}

TEST_F(CopyDataFrom, AMissingCatalogMaterialIsReportedAndLeavesTheMaterial) {
    pipe(2).Material = "Unobtainium";
    PipeSameAsForm form(OpenModel());
    form.Load();
    form.OtherObjIndex = 2;
    script.onModal<PipeSameAsForm>([&](PipeSameAsForm& f) {
        f.GRD_SpecificPipeChanges.user().toggleCheck(rowOf(f, "Material"), 1);
        f.GRD_SpecificPipeChanges.user().toggleCheck(rowOf(f, "Length"), 1);
        f.BTN_OK.user().click();
    });
    // Announced before the window opens, because the message appears while OK is being handled,
    // inside the Show call.
    script.expectMessage("Could not find pipe material data entry for ");
    form.ShowPipeSameAs(owner);
    // Stops the test here if no message came, since back() on an empty list is undefined.
    ASSERT_FALSE(script.messages().empty());
    EXPECT_NE(script.messages().back().text.find(" The material size and diameter data for this pipe was not changed."),
              std::string::npos);
    // "None" is the material the scratch pipe had before the copy.
    EXPECT_EQ(model.PipeList().Pipes[0].Material, "None");
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[0].LengthTotal(), 80.0f);  // the other ticked row still applies
}

// The function under test is static and works on plain numbers, so no window is opened. Across,
// 1000 + 480 + 3000 = 4480 fits in 10000, but 6800 + 480 + 3000 = 10280 does not. Down, 1000 + 480
// + 2000 = 3480 fits in 8000, but 5800 + 480 + 2000 = 8280 does not.
TEST_F(CopyDataFrom, PlacementBesideThePipeDialog) {
    struct Case {
        float left, top;
        bool placed;
        float newLeft, newTop;
    };
    // Screen 10000 x 8000, window 3000 x 2000, icon 480.
    const Case cases[] = {
        {1000, 1000, true, 1480, 1480},   // both offsets fit
        {1000, 5800, true, 1480, -1},     // only across
        {6800, 1000, true, -1, 1480},     // only down
        {6800, 5800, false, -1, -1},      // neither
    };
    for (const Case& c : cases) {
        // Both outputs start at -1, so an expected -1 in the table means the function left that
        // coordinate unwritten.
        float left = -1, top = -1;
        EXPECT_EQ(PipeSameAsForm::PlaceBesidePipeDialog(c.left, c.top, 480, 3000, 2000, 10000, 8000, left, top), c.placed);
        EXPECT_FLOAT_EQ(left, c.newLeft);
        EXPECT_FLOAT_EQ(top, c.newTop);
    }
}

// Runs the chooser twice on one scratch junction: OK returns true and copies the ticked name,
// closing the window returns false and copies nothing.
TEST_F(CopyDataFrom, JunctionModeOpensOverItsDialogAndCopiesIntoTheScratchJunction) {
    const int16_t source = addJct(5, 0, 0, 1);
    jct(source).Name("Header");
    auto scratch = std::make_shared<CJctCommon>();
    scratch->InitializeJctType(1);
    scratch->Name("Before");
    CopyDataFromChooser chooser;
    script.onModal<PipeSameAsForm>([&](PipeSameAsForm& f) {
        EXPECT_EQ(f.Mode(), PipeSameAsForm::FromJunction);
        EXPECT_EQ(f.left(), owner.left());
        EXPECT_EQ(f.top(), owner.top());
        EXPECT_EQ(f.width(), owner.width());
        EXPECT_EQ(f.caption(), "Copy Data From Junction " + jct(source).NumberAndName(true, 1, false));
        f.GRD_SpecificPipeChanges.user().toggleCheck(rowOf(f, "Name"), 1);
        f.BTN_OK.user().click();
    });
    EXPECT_TRUE(chooser.ShowJctSameAs(OpenModel(), owner, source, 5, false, *scratch));
    EXPECT_EQ(scratch->Name(), "Header");
    script.onModal<PipeSameAsForm>([&](PipeSameAsForm& f) {
        f.GRD_SpecificPipeChanges.user().toggleCheck(rowOf(f, "Name"), 1);
        f.user().close();
    });
    // The first run left "Header" here, the same as the source; a different name is needed for an
    // unwanted copy to be noticed.
    scratch->Name("Kept");
    EXPECT_FALSE(chooser.ShowJctSameAs(OpenModel(), owner, source, 5, false, *scratch));
    EXPECT_EQ(scratch->Name(), "Kept");
}

// The parent record is written into the base scenario first, then the child is added and
// BuildParentData run for it, as the window reads what that call collected. The length 123 occurs
// in neither fixture pipe, so it can only come from the parent.
TEST_F(CopyDataFrom, ParentVariantsReadTheParentScenarioRecords) {
    CPipe parentPipe;
    parentPipe.Number(10);
    parentPipe.LengthUnits("feet");
    parentPipe.AddLengthSegment(123, 0);
    CScenario& base = *model.Files().ScenarioManager->Scenario(model.Files().ScenarioManager->GetScenarioIndex(workspacetest::kBase));
    base.AddStoredLine(2, parentPipe.BuildData());
    const int16_t child = addScenario(workspacetest::kBase, "Child");
    model.Files().ScenarioManager->BuildParentData(child, false);
    // Exactly one parent pipe makes index 1 below the right one; it counts parent records, not the
    // pipes of the model.
    ASSERT_EQ(model.Files().ScenarioManager->NumParentPipes, 1);
    PipeSameAsForm form(OpenModel());
    form.Load();
    form.OtherObjIndex = 1;
    script.onModal<PipeSameAsForm>([&](PipeSameAsForm& f) {
        EXPECT_EQ(f.caption(), "Copy Data From Parent");
        EXPECT_EQ(f.Mode(), PipeSameAsForm::FromParentPipe);
        f.GRD_SpecificPipeChanges.user().toggleCheck(rowOf(f, "Length"), 1);
        f.BTN_OK.user().click();
    });
    form.ShowPipeSameAsParent(owner);
    EXPECT_FLOAT_EQ(model.PipeList().Pipes[0].LengthTotal(), 123.0f);
}

TEST_F(CopyDataFrom, ParentJunctionVariantCopiesTheParentRecordOverItsDialog) {
    const int16_t here = addJct(5, 0, 0, 1);
    jct(here).Name("Working");
    CJctCommon parent;
    parent.InitializeJctType(1);
    // The parent carries number 5, the same as the junction in the model.
    parent.Number(model.JunctionList(), model.RawData(), 5);
    parent.Name("Parent header");
    parent.ElevationUnits("feet");
    parent.Elevation(250);
    CScenario& base = *model.Files().ScenarioManager->Scenario(model.Files().ScenarioManager->GetScenarioIndex(workspacetest::kBase));
    base.AddStoredLine(1, parent.BuildData(false));
    const int16_t child = addScenario(workspacetest::kBase, "Child");
    model.Files().ScenarioManager->BuildParentData(child, false);
    ASSERT_EQ(model.Files().ScenarioManager->NumParentJcts, 1);

    auto scratch = std::make_shared<CJctCommon>();
    scratch->CopyMeFrom(jct(here), 5, model.RawData());
    // Taken before the first run, to prove that a cancelled copy changes nothing in the junction's
    // text.
    const std::string working = scratch->BuildData(false);
    CopyDataFromChooser chooser;
    // Closed without OK: the working copy stays as it was.
    script.onModal<PipeSameAsForm>([&](PipeSameAsForm& f) {
        f.BTN_Select[0].user().click();
        f.BTN_Cancel.user().click();
    });
    EXPECT_FALSE(chooser.ShowJctSameAs(OpenModel(), owner, 1, 5, true, *scratch));
    EXPECT_EQ(scratch->BuildData(false), working);

    script.onModal<PipeSameAsForm>([&](PipeSameAsForm& f) {
        EXPECT_EQ(f.Mode(), PipeSameAsForm::FromParentJunction);
        EXPECT_EQ(f.caption(), "Copy Data From Parent");
        EXPECT_EQ(f.left(), owner.left());
        EXPECT_EQ(f.top(), owner.top());
        EXPECT_EQ(f.height(), owner.height());
        f.GRD_SpecificPipeChanges.user().toggleCheck(rowOf(f, "Name"), 1);
        f.BTN_OK.user().click();
    });
    EXPECT_TRUE(chooser.ShowJctSameAs(OpenModel(), owner, 1, 5, true, *scratch));
    // Confirms that the script has nothing left over, so both queued handlers really ran.
    EXPECT_TRUE(script.done());
    EXPECT_EQ(scratch->Name(), "Parent header");
    EXPECT_NE(scratch->Elevation(), 250.0f);  // its row was not ticked
    EXPECT_EQ(jct(here).Name(), "Working");   // only the working copy receives
}

// A small source with fixed rows: the group "Text" at 0, "Font" at 1 and "Colour" at 2. The
// annotation test addresses rows by these numbers.
class NoteSource : public EditGridSource {
public:
    void FillEditGrid(Grid& grid) const override {
        // Emptying the grid first makes the added rows start at 0.
        grid.setRows(0);
        CommonControls::AddGlobalEditGroupRow(grid, "Text", "0", 0);
        CommonControls::AddGlobalEditParamRow(grid, "Font", "Arial", "", 1, "Replace With");
        CommonControls::AddGlobalEditParamRow(grid, "Colour", "Red", "", 2, "Replace With");
    }
};

// In this mode OK merges nothing into a pipe or junction. The caller reads the ticks from the grid
// afterwards, so the form must stay loaded with them intact: row 2 ticked, row 1 not.
TEST_F(CopyDataFrom, AnnotationModeHidesTheActionColumnAndLeavesTheGridToTheCaller) {
    PipeSameAsForm form(OpenModel());
    form.Load();
    NoteSource note;
    script.onModal<PipeSameAsForm>([&](PipeSameAsForm& f) {
        EXPECT_EQ(f.caption(), "Select Annotation Properties to Apply");
        EXPECT_TRUE(f.GRD_SpecificPipeChanges.colHidden(2));
        f.GRD_SpecificPipeChanges.user().toggleCheck(2, 1);
        f.BTN_OK.user().click();
    });
    form.ShowAnnotationSameAs(owner, note);
    EXPECT_FALSE(form.Cancelled);
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(form.GRD_SpecificPipeChanges.cellCheck(2, 1), flexChecked);
    EXPECT_EQ(form.GRD_SpecificPipeChanges.cellCheck(1, 1), flexUnchecked);
}

}  // namespace pipe_same_as_test
