// The display, zoom, size and scale dialogs driven as a user drives them.
#include <gtest/gtest.h>

#include "platform/canvas/BoxPicture.h"

#include "files/ModelFile.h"
#include "foundation/ModelDocument.h"
#include "workspace/WorkspaceEditTestSupport.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "ui/workspace/dialogs/DialogsTestSupport.h"
#include "ui/workspace/dialogs/WorkspaceViewForms.h"
#include "workspace/WorkspaceState.h"
#include "files/Model.h"

namespace view_forms_test {

using namespace platform::ui;

// Opens each dialog against a small model, works its controls as a user would, and checks the
// captions, the model, the shared workspace state or the calls recorded in dialogActions. The
// fixture supplies two junctions and two pipes whose show codes cover a shown, a hidden and an
// unlisted case. Objects are addressed from 1 and list rows from 0, so jct(2) is row 1. Values a
// dialog reads on opening are set before Show, and scripted answers are queued before the click
// that needs them. Edits are expected to take effect at OK, while Cancel and the close box leave
// everything as it was.
class ViewDialogs : public dialogstest::DialogTest {
protected:
    ViewDialogs() {
        addJct(1, 1000, 1000, 2);  // shown as an icon (5)
        addJct(2, 3000, 1000, 2);
        jct(2).ShowOnWorkspace = 0;
        // The pipe numbers 10 and 11 differ from the indexes 1 and 2 by which pipe() reaches them,
        // so a mix-up of the two shows in the tests.
        addPipe(10, {{1000, 1000}, {3000, 1000}});
        addPipe(11, {{1000, 1000}, {1000, 3000}});
        pipe(2).ShowOnWorkspace = 3;  // a show code the dialog does not offer
        // Set after the objects are in place, so that a test which later finds 0 knows that the
        // dialog marked the model as changed.
        OpenModel().Document().ModelSavedFlag(-1);
    }
    // This body runs before the base class's destructor, so the base teardown starts from -1 even
    // after a test that left the flag at 0.
    ~ViewDialogs() override { OpenModel().Document().ModelSavedFlag(-1); }
    static int rowOf(const ListBox& list, int32_t index) {
        for (int i = 0; i < list.listCount(); ++i)
            if (list.itemData(i) == index) return i;
        return -1;
    }
};

TEST_F(ViewDialogs, TheDisplayRowsCarryTheirShowCodesAsMarks) {
    WorkspaceDisplayForm form(OpenModel());
    form.Show();
    // Seven characters: the mark in column 0, four tabs, the number and a tab. A mark in column 1
    // has one of the four tabs before it instead, so the number stays at position 5 whatever the
    // column.
    EXPECT_EQ(form.LST_ShowJcts.list(0).substr(0, 7), "x\t\t\t\t1\t");
    // Show code 0 belongs to the last of the four junction columns, 3, while code 5 belongs to the
    // first.
    EXPECT_EQ(WorkspaceDisplayForm::MarkColumn(form.LST_ShowJcts.list(1)), 3);
    EXPECT_EQ(WorkspaceDisplayForm::MarkColumn(form.LST_ShowPipes.list(0)), 0);
    EXPECT_EQ(WorkspaceDisplayForm::MarkColumn(form.LST_ShowPipes.list(1)), -1);
    EXPECT_EQ(form.LBL_TotalNum[0].caption(), "2");
    EXPECT_EQ(form.LBL_ShownNum[0].caption(), "1");
    // One of two pipes is counted: pipe 2, with its unlisted code 3, has no mark and does not
    // count as shown.
    EXPECT_EQ(form.LBL_ShownNum[1].caption(), "1");
    EXPECT_EQ(form.LBL_Shown[0].caption(), "Shown as icons:");
}

// A person reads a row's mark by the heading above it and each count by its caption: the headings stand in a row
// over their list, each mark column (tab stops in quarters of the average character) starting within a character of
// its heading, and each count on its caption's line, right of it.
TEST_F(ViewDialogs, TheMarksStandUnderTheirHeadingsAndTheCountsBesideTheirCaptions) {
    WorkspaceDisplayForm form(OpenModel());
    form.Show();
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    struct Case {
        const ListBox& list;
        ControlArray<Label>& headings;
        int count;
    };
    for (const Case& c : {Case{form.LST_ShowPipes, form.LBL_PipeHeading, 2}, Case{form.LST_ShowJcts, form.LBL_JctHeading, 4}}) {
        // The average character is the width of all 52 letters divided by 52, measured in the
        // list's own font, since tab stops scale with that font.
        const int character = screen().textWidth(letters, c.list.font()) / static_cast<int>(letters.size());
        // An assertion that ends the test, because the checks below index the stops up to 4.
        ASSERT_GE(c.list.tabStops().size(), 5u);
        for (int i = 0; i < c.count; ++i) {
            // The added 1 lets a heading's bottom edge touch the top of the list without
            // overlapping it.
            EXPECT_LT(c.headings[i].top() + c.headings[i].height(), c.list.top() + 1) << c.list.name() << i;
            // A mark in column 0 has no tab before it and starts at the list's left edge. There is
            // also no stop to look up, as i - 1 would be negative.
            if (i == 0) {
                EXPECT_NEAR(c.headings[i].left(), c.list.left(), character);
                continue;
            }
            // Column i is reached after i tabs, so its position is stop i - 1. With a character
            // 100 twips wide, a stop of 40 gives 40 * 100 / 4 = 1000 twips from the list's left
            // edge.
            const int column = c.list.tabStops()[static_cast<size_t>(i - 1)] * character / 4;
            EXPECT_NEAR(c.headings[i].left() - c.list.left(), column, character) << c.list.name() << i;
        }
        EXPECT_GT(c.list.tabStops()[4], c.list.tabStops()[3]) << "room for the number before the name";
    }
    for (int i : {0, 1}) {
        for (const auto& [caption, number] : {std::pair{&form.LBL_Total[i], &form.LBL_TotalNum[i]},
                                              std::pair{&form.LBL_Shown[i], &form.LBL_ShownNum[i]}}) {
            EXPECT_NEAR(number->top(), caption->top(), 60) << caption->caption();
            // Measures the caption's text and not the label's width, since a label can be wider
            // than the words in it.
            EXPECT_GE(number->left(), caption->left() + captionWidth(*caption, caption->caption())) << caption->caption();
        }
    }
}

// Follows junction 2 through columns 3, 2, 1, 0, 0 and back to 1. The shown count rises from 1 to
// 2 on reaching column 0 and falls again on leaving it, so boxes do not count as shown.
TEST_F(ViewDialogs, AJunctionMovedLeftTwiceFromNotShownBecomesASolidBoxAndCountsOnlyAtTheIconColumn) {
    WorkspaceDisplayForm form(OpenModel());
    form.Show();
    form.LST_ShowJcts.user().choose(1);
    form.BTN_JShiftLeft.user().click();
    form.BTN_JShiftLeft.user().click();
    EXPECT_EQ(WorkspaceDisplayForm::MarkColumn(form.LST_ShowJcts.list(1)), 1);
    // The mark now stands at position 1, yet the number is still at position 5, which proves that
    // the shift moved the mark without adding or losing a tab.
    EXPECT_EQ(form.LST_ShowJcts.list(1).substr(5, 2), "2\t");
    EXPECT_EQ(form.ShownJcts(), 1);
    form.BTN_JShiftLeft.user().click();
    EXPECT_EQ(form.ShownJcts(), 2);
    EXPECT_EQ(form.LBL_ShownNum[0].caption(), "2");
    form.BTN_JShiftLeft.user().click();  // already in the first column
    EXPECT_EQ(WorkspaceDisplayForm::MarkColumn(form.LST_ShowJcts.list(1)), 0);
    form.BTN_JShiftRight.user().click();
    EXPECT_EQ(form.ShownJcts(), 1);
    // A pipe moves between its two columns only.
    form.LST_ShowPipes.user().choose(0);
    form.BTN_PShiftRight.user().click();
    // The second click finds the mark already in the last pipe column, 1, and must leave it there.
    form.BTN_PShiftRight.user().click();
    EXPECT_EQ(WorkspaceDisplayForm::MarkColumn(form.LST_ShowPipes.list(0)), 1);
    EXPECT_EQ(form.ShownPipes(), 0);
    form.BTN_OK.user().click();
    // Column 1 is stored as code 9. The junction passed through column 0 on the way, but the
    // column it stands in at OK decides.
    EXPECT_EQ(jct(2).ShowOnWorkspace, 9);
    EXPECT_EQ(pipe(1).ShowOnWorkspace, 0);
    EXPECT_EQ(pipe(2).ShowOnWorkspace, 3);  // no mark: left alone
    EXPECT_TRUE(dialogActions.has("release label 1"));
    EXPECT_TRUE(dialogActions.has("give label 2"));
    EXPECT_TRUE(dialogActions.has("redraw 0 0 0 status"));
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(ViewDialogs, ANewIconAtTheIconLimitShowsTheMessageAndStaysAnOutline) {
    // Code 9 puts the row in column 1 when the form opens, so a single step left asks for an icon.
    jct(2).ShowOnWorkspace = 9;
    // With no icons left, the request is still made at OK and recorded, but it is refused. The
    // junction then gets code 8 and does not return to its earlier 9.
    dialogActions.iconsLeft = 0;
    TestScript script;
    script.expectMessage("maximum number of icons").answer(platform::vbOK);
    WorkspaceDisplayForm form(OpenModel());
    form.Show();
    form.LST_ShowJcts.user().choose(1);
    form.BTN_JShiftLeft.user().click();
    form.BTN_OK.user().click();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(dialogActions.has("give icon 2"));
    EXPECT_EQ(jct(2).ShowOnWorkspace, 8);
}

TEST_F(ViewDialogs, CancelLeavesTheShowCodes) {
    WorkspaceDisplayForm form(OpenModel());
    form.Show();
    form.BTN_SelectJcts[0].user().click();
    form.BTN_JShiftRight.user().click();
    form.BTN_Cancel.user().click();
    EXPECT_EQ(jct(1).ShowOnWorkspace, 5);
    EXPECT_EQ(jct(2).ShowOnWorkspace, 0);
}

// Button 3 copies the workspace's selection, here pipe 2 alone, and button 2 inverts it to row 0
// alone. Button 4 opens Select Special, which starts from the rows selected here and hands its own
// selection back on OK.
TEST_F(ViewDialogs, TheSelectionButtonsFollowTheWorkspaceAndSelectSpecial) {
    WORKMOD::AddPipeToSelection(model, 2);
    WorkspaceDisplayForm form(OpenModel());
    form.Show();
    form.BTN_SelectPipes[3].user().click();
    EXPECT_FALSE(form.LST_ShowPipes.selected(0));
    EXPECT_TRUE(form.LST_ShowPipes.selected(1));
    form.BTN_SelectPipes[2].user().click();
    EXPECT_TRUE(form.LST_ShowPipes.selected(0));
    EXPECT_FALSE(form.LST_ShowPipes.selected(1));
    TestScript script;
    // Registered before the click on button 4, because the modal form runs inside that click and
    // the handler has to close it for the click to return.
    script.onModal<SelectSpecialForm>([](SelectSpecialForm& special) {
        EXPECT_EQ(special.AllowOnlyObjType(), 2);
        EXPECT_TRUE(special.LST_ShowPipes.selected(0));
        special.BTN_SelectPipes[0].user().click();
        special.BTN_OK.user().click();
    });
    form.BTN_SelectPipes[4].user().click();
    EXPECT_TRUE(form.LST_ShowPipes.selected(0));
    EXPECT_TRUE(form.LST_ShowPipes.selected(1));
    // Both rows are selected, but none is left as the current row.
    EXPECT_EQ(form.LST_ShowPipes.listIndex(), -1);
}

TEST_F(ViewDialogs, CustomZoomClampsTheTypedPercentage) {
    const std::vector<std::pair<std::string, float>> cases = {{"300", 2.0f}, {"2", 0.05f}, {"abc", 0.05f},
                                                              {"75", 0.75f}};
    for (const auto& [typed, zoom] : cases) {
        // Reset on each pass, since the previous OK wrote its result here and the box is expected
        // to open at 50.
        WORKMOD::WorkspaceState().WorkspaceView.Zoom = 0.5f;
        ZoomForm form;
        form.Show();
        EXPECT_EQ(form.CMB_Zoom.listCount(), 25);
        EXPECT_EQ(form.CMB_Zoom.list(0), "200");
        // The three positions checked fit steps of 20 from 200 to 100 and of 5 below that: (200 -
        // 100) / 20 = 5, and 5 + (100 - 5) / 5 = 24.
        EXPECT_EQ(form.CMB_Zoom.list(5), "100");
        EXPECT_EQ(form.CMB_Zoom.list(24), "5");
        EXPECT_EQ(form.CMB_Zoom.text(), "50");
        form.CMB_Zoom.user().type(typed);
        form.BTN_OK.user().click();
        EXPECT_FLOAT_EQ(WORKMOD::WorkspaceState().WorkspaceView.Zoom, zoom) << typed;
        EXPECT_FALSE(form.Cancelled);
    }
    // The visual report's zoom, and Cancel.
    WORKMOD::WorkspaceState().VisualReportView.Zoom = 1.2f;
    ZoomForm report;
    // Has to be set before Show, which fills in the current zoom. With the default of 1 the box
    // would open at 75, the workspace zoom left by the last case above, and not at 120.
    report.SourceFormFlag = 5;
    report.Show();
    EXPECT_EQ(report.CMB_Zoom.text(), "120");
    report.CMB_Zoom.user().type("40");
    report.BTN_Cancel.user().click();
    EXPECT_TRUE(report.Cancelled);
    EXPECT_FLOAT_EQ(WORKMOD::WorkspaceState().VisualReportView.Zoom, 1.2f);
}

TEST_F(ViewDialogs, WorkspaceSizeTakesThePagesOfTheClickedCell) {
    // Fixes the screen's measures for this test, as the box's proportions and the pixel size below
    // are taken from them.
    ScopedScreen display(ScreenMetrics{});
    dialogActions.pagesAcross = 2;
    dialogActions.pagesDown = 2;
    SizeForm form;
    form.Show();
    EXPECT_EQ(form.PagesAcross(), 2);
    const float cellWidth = form.CellWidth(), cellHeight = form.CellHeight();
    // The grid stands whole inside the box: its last lines on the box's last pixels.
    const float pixelX = static_cast<float>(screen().twipsPerPixelX()), pixelY = static_cast<float>(screen().twipsPerPixelY());
    // The grid is four pages wide and three high, and one pixel is kept back for the closing line.
    // At 15 twips to the pixel, a box 3015 wide gives cells of (3015 - 15) / 4 = 750.
    EXPECT_FLOAT_EQ(cellWidth, (form.PIC_Size.width() - pixelX) / 4.0f);
    EXPECT_NEAR(form.PIC_Size.height() * 1.0 / form.PIC_Size.width(), screen().height() * 1.0 / screen().width(), 1e-3);
    EXPECT_FLOAT_EQ(cellHeight, (form.PIC_Size.height() - pixelY) / 3.0f);
    for (const auto& item : form.PageGrid.items())
        for (const auto& point : item.points) {
            // The 0.01 absorbs floating-point rounding in the sum of the cell widths.
            EXPECT_LE(point.x, form.PIC_Size.width() - pixelX + 0.01) << "a grid line past the box's right edge";
            EXPECT_LE(point.y, form.PIC_Size.height() - pixelY + 0.01) << "a grid line past the box's bottom edge";
        }
    EXPECT_EQ(form.BTN_Cancel.top(), form.BTN_OK.top());
    EXPECT_EQ(form.LBL_Pages.caption(), "Workspace: 2 pages across, 2 pages down");
    form.PIC_Size.user().mouseUp(vbLeftButton, 10, 10);
    EXPECT_EQ(form.PagesAcross(), 1);
    EXPECT_EQ(form.PagesDown(), 1);
    EXPECT_EQ(form.LBL_Pages.caption(), "Workspace: 1 page across, 1 page down");
    // The cell that holds the point sets the count: 2.5 cells across lies in the third column and
    // 1.5 cells down in the second row, giving 3 by 2.
    form.PIC_Size.user().mouseUp(vbLeftButton, 2.5f * cellWidth, 1.5f * cellHeight);
    EXPECT_EQ(form.PagesAcross(), 3);
    EXPECT_EQ(form.PagesDown(), 2);
    EXPECT_EQ(form.LBL_Pages.caption(), "Workspace: 3 pages across, 2 pages down");
    // The chosen pages are drawn as one filled box, then 4 + 5 page lines (each page closed on all sides), and
    // that is what the box shows.
    EXPECT_EQ(form.PageGrid.items().size(), 10u);
    EXPECT_EQ(platform::canvas::surfaceOf(form.PIC_Size), &form.PageGrid);
    EXPECT_GE(platform::canvas::BoxPicture(form.PIC_Size).items.size(), 10u);
    form.BTN_OK.user().click();
    EXPECT_TRUE(dialogActions.has("pages 3 x 2"));
    EXPECT_FALSE(form.isLoaded());
}

// Each case has one reason for refusal, and the fixture selects nothing, so selectedOnly alone
// causes the last two. A zero factor is refused for a flip as well, although flipping disables the
// factor box.
TEST_F(ViewDialogs, ScaleAndFlipRefuseWhatCannotBeDone) {
    struct Case {
        int action;
        std::string factor;
        bool horizontal, selectedOnly;
        std::string message;
    };
    const std::vector<Case> cases = {
        {0, "0", true, false, "Scale factor must be larger than zero."},
        {1, "0", true, false, "Scale factor must be larger than zero."},
        {0, "100", false, false, "Neither horizontal or vertical are selected for scaling. No scaling performed."},
        {1, "100", false, false, "Neither horizontal or vertical are selected for flipping. No flipping performed."},
        {0, "50", true, true, "No pipes, junctions or annotations are selected for scaling. No scaling performed."},
        {1, "50", true, true, "No pipes, junctions or annotations are selected for scaling. No flipping performed."},
    };
    for (const Case& c : cases) {
        TestScript script;
        script.expectMessage(c.message).answer(platform::vbOK);
        ScaleWSForm form(OpenModel());
        form.Show();
        EXPECT_EQ(form.CMB_Scale.listCount(), 40);
        EXPECT_EQ(form.CMB_Scale.list(39), "5");
        form.OPT_Action[c.action].user().click();
        // A user can type only while scaling. Flipping disables the box, so there the text is set
        // from code.
        if (c.action == 0) form.CMB_Scale.user().type(c.factor);
        else form.CMB_Scale.setText(c.factor);
        if (c.horizontal) form.CHK_Horiz.user().click();
        if (c.selectedOnly) form.CHK_Select.user().click();
        form.BTN_OK.user().click();
        EXPECT_TRUE(script.done()) << c.message;
        EXPECT_EQ(script.beeps(), 1);
        // A refusal leaves the dialog open so that the entry can be corrected, unlike a successful
        // OK, which unloads it.
        EXPECT_TRUE(form.isLoaded());
        EXPECT_EQ(script.messages().at(0).text, c.message);
        EXPECT_EQ(script.messages().at(0).style, platform::vbExclamation);
    }
}

TEST_F(ViewDialogs, FlipCaptionsDisableTheFactor) {
    ScaleWSForm form(OpenModel());
    form.Show();
    EXPECT_EQ(form.CMB_Scale.text(), "100");
    EXPECT_EQ(form.CHK_Horiz.caption(), "Scale &Horizontal");
    form.OPT_Action[1].user().click();
    EXPECT_EQ(form.CHK_Vert.caption(), "Flip &Vertical");
    EXPECT_FALSE(form.CMB_Scale.enabled());
    EXPECT_TRUE(form.IMG_FlipHorizontal.visible());
    EXPECT_FALSE(form.IMG_ScaleHorizontal.visible());
}

TEST_F(ViewDialogs, EachDirectionShowsThePictureOfTheChosenActionBesideItsCheckBox) {
    ScaleWSForm form(OpenModel());
    form.Show();
    for (const int action : {0, 1}) {
        form.OPT_Action[action].user().click();
        const bool scale = action == 0;
        const std::pair<const Image*, const CheckBox*> rows[] = {
            {scale ? &form.IMG_ScaleHorizontal : &form.IMG_FlipHorizontal, &form.CHK_Horiz},
            {scale ? &form.IMG_ScaleVertical : &form.IMG_FlipVertical, &form.CHK_Vert}};
        for (const auto& [picture, box] : rows) {
            SCOPED_TRACE(picture->name());
            EXPECT_TRUE(picture->visible());
            EXPECT_FALSE(picture->picture().empty());
            EXPECT_LT(picture->left() + picture->width(), box->left());
            // Compares the vertical centres, as the picture and the check box may differ in
            // height; 240 is in twips.
            EXPECT_LT(std::abs((picture->top() + picture->height() / 2) - (box->top() + box->height() / 2)), 240);
        }
        EXPECT_TRUE((scale ? form.IMG_ScaleAll : form.IMG_Flip).visible());
        EXPECT_FALSE((scale ? form.IMG_Flip : form.IMG_ScaleAll).visible());
    }
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(layoutProblems(form).empty()) << layoutProblems(form).front();
}

// Only junction 2 is selected, so junction 1 serves as the control: its left edge must stay
// exactly where it was.
TEST_F(ViewDialogs, ScalingTheSelectionMovesOnlyItAndMarksTheModelChanged) {
    WORKMOD::AddJctToSelection(model, 2);
    const float left1 = jct(1).ImageLeft(), left2 = jct(2).ImageLeft();
    ScaleWSForm form(OpenModel());
    form.Show();
    form.CMB_Scale.user().type("200");
    form.CHK_Horiz.user().click();
    form.CHK_Select.user().click();
    form.BTN_OK.user().click();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(jct(1).ImageLeft(), left1);
    EXPECT_NE(jct(2).ImageLeft(), left2);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    EXPECT_TRUE(dialogActions.has("redraw 0 0 0 status"));
    // Checks the last recorded call, so this one has to come after the redraw.
    EXPECT_EQ(dialogActions.calls.back(), "save last view off");
}

TEST_F(ViewDialogs, DeclinedResultClearingActsAsCancel) {
    workspacetest::RecordingShell shell;
    shell.confirm = false;
    // Declared after the shell it points to, so it is undone first when the test ends and the link
    // does not outlast its target.
    Link<WorkspaceEditShell>::Scoped shellLink(&shell);
    const float left1 = jct(1).ImageLeft();
    ScaleWSForm form(OpenModel());
    form.Show();
    form.CMB_Scale.user().type("200");
    form.CHK_Horiz.user().click();
    form.BTN_OK.user().click();
    EXPECT_TRUE(form.Cancelled);
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(jct(1).ImageLeft(), left1);
}

TEST_F(ViewDialogs, TheCloseBoxActsAsCancel) {
    WORKMOD::WorkspaceState().WorkspaceView.Zoom = 0.5f;
    const float left = jct(1).ImageLeft();
    {
        ZoomForm form;
        form.Show();
        form.CMB_Zoom.user().type("150");
        form.user().close();
        EXPECT_TRUE(form.Cancelled);
    }
    {
        SizeForm form;
        form.Show();
        // Chooses one page by one. Had closing applied it, the call "pages 1 x 1" checked below
        // would have been recorded.
        form.PIC_Size.user().mouseUp(vbLeftButton, 10, 10);
        form.user().close();
        EXPECT_TRUE(form.Cancelled);
    }
    {
        ScaleWSForm form(OpenModel());
        form.Show();
        form.CHK_Horiz.user().click();
        form.user().close();
        EXPECT_TRUE(form.Cancelled);
    }
    {
        WorkspaceDisplayForm form(OpenModel());
        form.Show();
        form.BTN_SelectJcts[0].user().click();
        form.BTN_JShiftRight.user().click();
        form.user().close();
        EXPECT_TRUE(form.Cancelled);
    }
    EXPECT_FLOAT_EQ(WORKMOD::WorkspaceState().WorkspaceView.Zoom, 0.5f);
    EXPECT_FALSE(dialogActions.has("pages 1 x 1"));
    EXPECT_EQ(jct(1).ImageLeft(), left);
    EXPECT_EQ(jct(1).ShowOnWorkspace, 5);
}

TEST(WorkspaceDialogSizes, PipeAndJunctionDialogsHaveTheirSizes) {
    EXPECT_EQ(WORKMOD::GetPipeDialogSize(), (std::pair<int, int>{11145, 8085}));
    // Index 0 comes before the first junction, which is 1, and yields the same 9600 by 7200 that
    // type 18 gets in the next test.
    EXPECT_EQ(WORKMOD::GetJctDialogSize(OpenModel(), 0), (std::pair<int, int>{9600, 7200}));
}

TEST_F(ViewDialogs, JunctionDialogSizesGoByType) {
    const std::vector<std::pair<int16_t, std::pair<int, int>>> cases = {
        {2, {9810, 8055}}, {27, {12000, 8595}}, {11, {9570, 7185}}, {18, {9600, 7200}}};
    for (const auto& [type, size] : cases) {
        // Adding 100 keeps the new junction numbers, 102 to 127, clear of the fixture's 1 and 2.
        // The returned index, not the number, is what jct() and the size lookup take.
        const int16_t j = addJct(static_cast<int16_t>(100 + type), 0, 0);
        jct(j).JctType = type;
        EXPECT_EQ(WORKMOD::GetJctDialogSize(OpenModel(), j), size) << type;
    }
}

}  // namespace view_forms_test
