// Global annotation edit: the template's ticked properties, chosen in the copy-data window, reach every edited
// annotation and nothing else does.
#include "ui/workspace/WorkspaceAtWorkTestSupport.h"

#include <gtest/gtest.h>

#include "workspace/CAnnotateMgr.h"
#include "platform/ui/TestScript.h"
#include "ui/common/PipeSameAsForm.h"
#include "ui/workspace/dialogs/AnnotationForm.h"
#include "workspace/WorkspaceState.h"

namespace annotation_copy_test {

using namespace platform::ui;
using AnnotationGlobalEdit = workspaceworktest::AtWorkTest;

// Annotations are later fetched by number from 1, in the order of these calls. The differing text
// colours let a test notice if a property that was not ticked is copied too.
CAnnotation& note(const std::string& text, int32_t textColor) {
    CAnnotation& a = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(OpenModel());
    a.OwnerForm = 1;
    a.X1 = 100, a.Y1 = 200, a.X2 = 1600, a.Y2 = 900;
    a.ShowText = true;
    a.Text = text;
    a.TextColor = textColor;
    return a;
}

// Returns 0 when the code is missing, so the caller carries on with the first row, but the test is
// already marked as failed. ADD_FAILURE is used because the fatal gtest macros cannot stand in a
// function that returns a value.
int rowWithCode(const Grid& grid, int32_t code) {
    for (int r = 0; r < grid.rows(); ++r)
        if (grid.rowData(r) == code) return r;
    ADD_FAILURE() << "no row with code " << code;
    return 0;
}

// The global edit of annotations 1 and 2: the template gets the text "Shared" and shows text and a line; the chooser then
// gets its turn.
void editBoth(TestScript& script, const std::function<void(PipeSameAsForm&)>& choose) {
    // Both handlers are registered before the form is shown, since the dialogs are answered while
    // ShowManagerAnnotation is still running. The chooser's turn comes after OK is clicked here.
    script.onModal<AnnotationForm>([](AnnotationForm& f) {
        EXPECT_EQ(f.caption(), "Global Annotation Edit");
        f.CHK_ShowText.user().click();
        f.TXT_Text.user().type("Shared");
        f.TAB_Specs.user().choose(2);
        f.CHK_ShowLine.user().click();
        f.BTN_OK.user().click();
    });
    script.onModal<PipeSameAsForm>(choose);
    AnnotationForm form(OpenModel());
    form.Load();
    form.ParentFormType = 1;
    form.ObjIndex = 0;
    form.ShowManagerAnnotation({1, 2});
    // The form may already have been unloaded by its own closing, hence the check.
    if (form.isLoaded()) form.Unload();
}

TEST_F(AnnotationGlobalEdit, OnlyTheTickedPropertiesReachEveryEditedAnnotation) {
    note("Inlet", 255);
    note("Outlet", 65280);
    note("Untouched", 0);
    // Taken before the edit. The third annotation is not among those passed to the form, so its
    // data must come back identical.
    const std::string third = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(3)->BuildData();
    TestScript script;
    editBoth(script, [](PipeSameAsForm& f) {
        EXPECT_EQ(f.caption(), "Select Annotation Properties to Apply");
        EXPECT_TRUE(f.GRD_SpecificPipeChanges.colHidden(2));
        Grid& grid = f.GRD_SpecificPipeChanges;
        // Column 4 shows the template's value: code 1 is the text and code 8 the line switch. Both
        // were changed in the template, but just the first is ticked, so the line must not reach
        // the annotations.
        EXPECT_EQ(grid.textMatrix(rowWithCode(grid, 1), 4), "Shared");
        EXPECT_EQ(grid.textMatrix(rowWithCode(grid, 8), 4), "Yes");
        grid.user().toggleCheck(rowWithCode(grid, 1), 1);
        f.BTN_OK.user().click();
    });
    EXPECT_TRUE(script.done());
    for (int16_t n : {1, 2}) {
        const CAnnotation& a = *WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(n);
        EXPECT_EQ(a.Text, "Shared") << n;
        EXPECT_FALSE(a.ShowLine) << n;  // its row was not ticked
    }
    // The colours were neither changed in the template nor ticked, so each annotation keeps its
    // own.
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1)->TextColor, 255);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(2)->TextColor, 65280);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(3)->BuildData(), third);
}

TEST_F(AnnotationGlobalEdit, CancellingTheChoiceLeavesEveryAnnotationAsItWas) {
    note("Inlet", 255);
    note("Outlet", 65280);
    const std::string first = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1)->BuildData();
    const std::string second = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(2)->BuildData();
    TestScript script;
    editBoth(script, [](PipeSameAsForm& f) {
        f.BTN_Select[0].user().click();  // every row ticked, then cancelled
        f.BTN_Cancel.user().click();
    });
    // Without this check the comparisons below would also pass if no dialog had ever opened.
    EXPECT_TRUE(script.done());
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1)->BuildData(), first);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(2)->BuildData(), second);
}

TEST_F(AnnotationGlobalEdit, WithoutATickNothingIsCopied) {
    note("Inlet", 255);
    const std::string before = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1)->BuildData();
    // Starts with a stale code so that the empty result shows the list was cleared, not merely
    // left alone.
    std::vector<int16_t> codes{99};
    TestScript script;
    script.onModal<PipeSameAsForm>([](PipeSameAsForm& f) { f.BTN_OK.user().click(); });
    Form owner{"OwnerDialog", "Owner"};
    owner.Show();
    // OK without a tick still returns true; false is kept for cancelling. The caller therefore has
    // to accept an empty list as a valid choice.
    EXPECT_TRUE(work.ChooseAnnotationProperties(owner, *WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1), codes));
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1)->BuildData(), before);
}

}  // namespace annotation_copy_test
