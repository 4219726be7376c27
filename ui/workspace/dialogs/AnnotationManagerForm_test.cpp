// The Annotation Manager window driven as a user drives it.
#include <gtest/gtest.h>

#include "files/ModelFile.h"
#include "foundation/ModelDocument.h"
#include "platform/ui/TestScript.h"
#include "ui/workspace/dialogs/AnnotationForm.h"
#include "ui/workspace/dialogs/AnnotationManagerForm.h"
#include "ui/workspace/dialogs/DialogsTestSupport.h"
#include "workspace/WorkspaceState.h"
#include "files/Model.h"

namespace annotation_manager_test {

using namespace platform::ui;
using workspacetest::kBase;

class AnnotationManager : public dialogstest::DialogTest {
protected:
    AnnotationManager() {
        addScenario(kBase, "Alt");
        OpenModel().Document().ModelSavedFlag(-1);
    }
    ~AnnotationManager() override { OpenModel().Document().ModelSavedFlag(-1); }
    static CAnnotation& add(const std::string& text) {
        CAnnotation& a = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(OpenModel());
        a.X1 = 100, a.Y1 = 100, a.X2 = 900, a.Y2 = 500;
        a.ShowText = true;
        a.Text = text;
        return a;
    }
    static std::vector<std::string> column(const Grid& grid, int col) {
        std::vector<std::string> texts;
        for (int row = 1; row < grid.rows(); ++row) texts.push_back(grid.textMatrix(row, col));
        return texts;
    }
};

TEST_F(AnnotationManager, TheGridDescribesEachAnnotation) {
    CAnnotation& both = add("Line one\x14line two, end");
    both.ShowOnVR = true;
    both.ShowLine = true;
    CAnnotation& anchored = add("  Pump  ");
    anchored.ShowOnVR = false;
    anchored.AnchorType = 1;
    anchored.AnchorObjTag = 7;
    anchored.Selected = true;
    CAnnotation& report = add("Report");
    report.OwnerForm = 2;
    report.AnchorType = 2;
    report.AnchorObjTag = 4;
    report.ShowInAllScenarios = false;
    report.AddScenario(kBase);
    AnnotationManagerForm form(OpenModel());
    form.Show();
    const Grid& grid = form.GRD_Annotations;
    ASSERT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.textMatrix(0, 6), "Shown In\r\nScenario");
    int used = 0;
    for (int col = 0; col <= 6; ++col) used += grid.colWidth(col);
    EXPECT_EQ(grid.colWidth(7), grid.width() - used - 240);
    EXPECT_EQ(grid.cellCheck(1, 0), flexUnchecked);
    EXPECT_EQ(grid.cellCheck(2, 0), flexChecked);
    EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"X", "X", "X"}));
    EXPECT_EQ(column(grid, 3), (std::vector<std::string>{"X", "", ""}));
    EXPECT_EQ(column(grid, 4), (std::vector<std::string>{"Both", "Workspace", "Visual"}));
    EXPECT_EQ(column(grid, 5), (std::vector<std::string>{"Workspace", "J7", "P4"}));
    EXPECT_EQ(column(grid, 6), (std::vector<std::string>{"All", "All", "Current"}));
    EXPECT_EQ(column(grid, 7), (std::vector<std::string>{"Line one line two  end", "Pump", "Report"}));
}

TEST_F(AnnotationManager, TheGridIsHighEnoughForItsHeadingAndSeveralRows) {
    for (const char* text : {"one", "two", "three", "four"}) add(text);
    AnnotationManagerForm form(OpenModel());
    form.Show();
    const Grid& grid = form.GRD_Annotations;
    // The heading takes two lines; the four rows one each.
    EXPECT_GE(grid.height(), 2 * grid.rowHeight(1) + 4 * grid.rowHeight(1));
    EXPECT_EQ(grid.width(), 9000);
}

TEST_F(AnnotationManager, DeletingRowsTwoAndFiveKeepsTheOthersInTheirNewOrder) {
    for (const char* text : {"one", "two", "three", "four", "five"}) add(text);
    TestScript script;
    script.expectMessage("Are you sure you want to delete the 2 selected annotations?").answer(platform::vbYes);
    AnnotationManagerForm form(OpenModel());
    form.Show();
    form.GRD_Annotations.user().toggleCheck(2, 0);
    form.GRD_Annotations.user().toggleCheck(5, 0);
    form.BTN_Delete.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(script.messages().at(0).style, platform::vbYesNo + platform::vbDefaultButton2);
    ASSERT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.NumAnnotations(), 3);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1)->Text, "one");
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(2)->Text, "four");
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(3)->Text, "three");
    EXPECT_EQ(column(form.GRD_Annotations, 7), (std::vector<std::string>{"one", "four", "three"}));
}

TEST_F(AnnotationManager, DeleteAsksAboutOneAndWarnsAboutNone) {
    add("one");
    TestScript script;
    script.expectMessage("There are no annotations selected to delete.").answer(platform::vbOK);
    script.expectMessage("Are you sure you want to delete the selected annotation?").answer(platform::vbNo);
    script.expectMessage("Are you sure you want to delete the selected annotation?").answer(platform::vbYes);
    AnnotationManagerForm form(OpenModel());
    form.Show();
    form.BTN_Delete.user().click();
    form.BTN_Select[0].user().click();
    form.BTN_Delete.user().click();
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.NumAnnotations(), 1);
    form.BTN_Delete.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.NumAnnotations(), 0);
    EXPECT_EQ(form.GRD_Annotations.rows(), 1);
    // With no annotation left the tick buttons do nothing.
    for (int i : {0, 1, 2}) form.BTN_Select[i].user().click();
    EXPECT_EQ(form.GRD_Annotations.rows(), 1);
}

TEST_F(AnnotationManager, RemovingFromTheCurrentScenarioLeavesSomeOrNone) {
    add("everywhere");
    CAnnotation& here = add("here only");
    here.ShowInAllScenarios = false;
    here.AddScenario(kBase);
    TestScript script;
    script.expectMessage("Are you sure you want to remove the selected annotations from the current scenario?")
        .answer(platform::vbYes);
    AnnotationManagerForm form(OpenModel());
    form.Show();
    form.BTN_Select[0].user().click();
    form.BTN_RemoveScenario.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(column(form.GRD_Annotations, 6), (std::vector<std::string>{"Some", "None"}));
    const CAnnotation& everywhere = *WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1);
    EXPECT_FALSE(everywhere.ShowInAllScenarios);
    EXPECT_TRUE(everywhere.IsAnnotationInScenario(1, kBase + "/Alt"));
    EXPECT_FALSE(everywhere.IsAnnotationInScenario(1, kBase));
}

TEST_F(AnnotationManager, HideAndUnhide) {
    add("one").Hidden = true;
    add("two");
    AnnotationManagerForm form(OpenModel());
    form.Show();
    EXPECT_EQ(column(form.GRD_Annotations, 6), (std::vector<std::string>{"Hidden", "All"}));
    form.BTN_Select[0].user().click();
    form.BTN_Hide.user().click();
    EXPECT_FALSE(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1)->Hidden);
    EXPECT_TRUE(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(2)->Hidden);
    EXPECT_EQ(column(form.GRD_Annotations, 6), (std::vector<std::string>{"All", "Hidden"}));
    EXPECT_EQ(form.GRD_Annotations.cellCheck(1, 0), flexUnchecked);
    form.BTN_Select[2].user().click();
    EXPECT_EQ(form.GRD_Annotations.cellCheck(2, 0), flexChecked);
}

TEST_F(AnnotationManager, EditOpensOneAnnotationOrAGlobalEdit) {
    add("one");
    add("two");
    TestScript script;
    script.expectMessage("There are no annotations selected to edit.").answer(platform::vbOK);
    script.onModal<AnnotationForm>([](AnnotationForm& f) {
        EXPECT_EQ(f.caption(), "Edit Annotation");
        EXPECT_EQ(f.ObjIndex, 2);
        EXPECT_FLOAT_EQ(f.StretchX, 900);
        f.TXT_Text.user().type("second");
        f.BTN_OK.user().click();
    });
    script.onModal<AnnotationForm>([](AnnotationForm& f) {
        EXPECT_EQ(f.caption(), "Global Annotation Edit");
        f.BTN_Cancel.user().click();
    });
    AnnotationManagerForm form(OpenModel());
    form.Show();
    form.BTN_Edit.user().click();
    EXPECT_EQ(script.beeps(), 1);
    form.GRD_Annotations.user().toggleCheck(2, 0);
    form.BTN_Edit.user().click();
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(2)->Text, "second");
    EXPECT_EQ(column(form.GRD_Annotations, 7)[1], "second");
    form.BTN_Select[0].user().click();
    form.BTN_Edit.user().click();
    EXPECT_TRUE(script.done());
}

TEST_F(AnnotationManager, ClosingKeepsTheChangesAndRedraws) {
    add("one");
    {
        AnnotationManagerForm form(OpenModel());
        form.Show();
        form.user().close();
        EXPECT_FALSE(form.isLoaded());
    }
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    EXPECT_TRUE(dialogActions.has("redraw 0 0 0 status"));
}

TEST_F(AnnotationManager, TheCommandRefusesAModelWithoutAnnotations) {
    TestScript script;
    script.expectMessage("There are no annotations defined.").answer(platform::vbOK);
    WORKMOD::ShowAnnotationManager(OpenModel());
    EXPECT_TRUE(script.done());
    EXPECT_EQ(script.beeps(), 1);
    add("one");
    script.onModal<AnnotationManagerForm>([](AnnotationManagerForm& f) { f.BTN_OK.user().click(); });
    WORKMOD::ShowAnnotationManager(OpenModel());
    EXPECT_TRUE(script.done());
}

}  // namespace annotation_manager_test
