/*
 * Drives the dialog headless through simulated clicks and key presses, then checks its controls
 * and what reaches the shared state. A test first queues on the script the colour dialog, file
 * dialog or message it expects, then presses the button that raises it. Colours pass from the
 * preferences into grid rows through LoadScenarioFormat and go back through ApplyScenarioFormat or
 * OK. ModelDataState and PipeTemplateState outlive a single test, so the first fixture and the OK
 * test put back what they overwrite.
 */
#include "ui/modeldata/InputPreferenceForm.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include "model/pipes/CPipe.h"
#include "model/pipes/PipeTestSupport.h"
#include "platform/ui/Script.h"
#include "testsupport/TempFolder.h"
#include "ui/modeldata/ModelDataPreferences.h"
#include "ui/modeldata/ModelDataState.h"
#include "model/pipes/PipesState.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace {

// Opens the dialog on known preferences: no scenario colours, highlight 8453888, change type 1,
// display type 0. Only ModelDataPrefs is saved and restored here; a test that alters the template
// pipe's columns has to restore them itself.
class InputPreferenceFormTest : public ::testing::Test {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The form member is already built when this body runs, so the values set here reach its
    // controls through the LoadScenarioFormat call, which must come after them. The colour list
    // counts from 1 with element 0 as filler, hence {0} beside a count of 0.
    InputPreferenceFormTest() : saved_(ModelDataState().ModelDataPrefs) {
        ModelDataState().ModelDataPrefs.MDNumScenarioColors = 0;
        ModelDataState().ModelDataPrefs.MDScenarioColors = {0};
        ModelDataState().ModelDataPrefs.MDChangeColor = 8453888;
        ModelDataState().ModelDataPrefs.MDChangeType = 1;
        ModelDataState().ModelDataPrefs.MDDisplayType = 0;
        form.Load();
        form.setVisible(true);
        form.LoadScenarioFormat();
        form.TAB_Input.user().choose(2);  // the colour buttons stand on the Scenario Format page
    }
    ~InputPreferenceFormTest() override { ModelDataState().ModelDataPrefs = saved_; }
    // The answer is queued before the click because the colour dialog is asked for while the click
    // is being handled.
    void add(int32_t colour) {
        script.expectColorDialog().choose(colour);
        form.BTN_AddColor.user().click();
    }
    // Row 0 is the header, so a grid without colours has one row and gives an empty list.
    std::vector<std::string> labels() const {
        std::vector<std::string> texts;
        for (int r = 1; r < form.GRD_ScenarioColors.rows(); ++r) texts.push_back(form.GRD_ScenarioColors.textMatrix(r, 0));
        return texts;
    }

    // Declared before the form, so it is constructed first and destroyed after it.
    platform::ui::Script script;
    InputPreferenceForm form{OpenModel()};

private:
    // Filled in the initialiser list, before the constructor body overwrites the preferences.
    ModelDataPreferences saved_;
};

// Each new colour enters at row 1 and pushes the earlier ones down, so 255, 65280 and black end in
// rows 3, 2 and 1.
TEST_F(InputPreferenceFormTest, AddedColoursReadFromTheFarthestAncestorToCurrent) {
    add(255);
    add(65280);
    add(0);
    EXPECT_EQ(labels(), (std::vector<std::string>{"Ancestor #2", "Ancestor #1", "Current"}));
    EXPECT_EQ(form.GRD_ScenarioColors.rowData(3), 255);  // the first colour added stays the current one
    EXPECT_EQ(form.GRD_ScenarioColors.rowData(1), 1);    // black is kept as 1
    EXPECT_EQ(form.GRD_ScenarioColors.cellBackColor(1, 1), 1);
    form.ApplyScenarioFormat();
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDNumScenarioColors, 3);
    // After the filler element come rows 1 to 3 from top to bottom, so the current colour is last.
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDScenarioColors, (std::vector<int32_t>{0, 1, 65280, 255}));
}

// After the three adds, rows 1 to 3 hold 16711680, 65280 and 255. Removing row 3 makes 65280 the
// current colour, and the labels are counted afresh from the bottom.
TEST_F(InputPreferenceFormTest, RemovingCurrentRelabelsAndClearAllEmpties) {
    add(255);
    add(65280);
    add(16711680);
    form.GRD_ScenarioColors.select(3, 0);
    form.BTN_RemoveColor[0].user().click();
    EXPECT_EQ(labels(), (std::vector<std::string>{"Ancestor #1", "Current"}));
    EXPECT_EQ(form.GRD_ScenarioColors.rowData(2), 65280);
    // No row is current after a removal, so a second click warns instead of removing another
    // colour.
    EXPECT_EQ(form.GRD_ScenarioColors.currentRow(), -1);
    script.expectMessage("No scenario color selected yet");
    form.BTN_RemoveColor[0].user().click();
    // Two colours plus the header row.
    EXPECT_EQ(form.GRD_ScenarioColors.rows(), 3);
    script.expectMessage("Are you sure that you want to clear all the colors?").answer(platform::vbNo);
    form.BTN_RemoveColor[1].user().click();
    EXPECT_EQ(form.GRD_ScenarioColors.rows(), 3);
    script.expectMessage("Are you sure that you want to clear all the colors?").answer(platform::vbYes);
    form.BTN_RemoveColor[1].user().click();
    EXPECT_EQ(form.GRD_ScenarioColors.rows(), 1);
}

TEST_F(InputPreferenceFormTest, ChangeAndHighlightColours) {
    add(255);
    form.GRD_ScenarioColors.select(1, 0);
    script.expectColorDialog().choose(0);
    form.BTN_ChangeColor.user().click();
    EXPECT_EQ(form.GRD_ScenarioColors.rowData(1), 1);
    // The changed row stays current, so this click opens the dialog again without a new selection.
    script.expectColorDialog().cancel();
    form.BTN_ChangeColor.user().click();
    EXPECT_EQ(form.GRD_ScenarioColors.rowData(1), 1);

    script.expectColorDialog().choose(0);
    form.BTN_SelectHighlightColor.user().click();
    EXPECT_EQ(form.HighlightColor(), 8453888);  // black is no highlight
    script.expectColorDialog().choose(255);
    form.BTN_SelectHighlightColor.user().click();
    form.ApplyScenarioFormat();
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDChangeColor, 255);
}

// The fixture has already loaded an empty list; loading again refills the grid, with element 1 in
// the top row and element 2 as Current.
TEST_F(InputPreferenceFormTest, LoadsThePreferenceColours) {
    ModelDataState().ModelDataPrefs.MDNumScenarioColors = 2;
    ModelDataState().ModelDataPrefs.MDScenarioColors = {0, 12123134, 16777215};
    form.LoadScenarioFormat();
    EXPECT_EQ(labels(), (std::vector<std::string>{"Ancestor #1", "Current"}));
    EXPECT_EQ(form.GRD_ScenarioColors.cellBackColor(2, 1), 16777215);
    EXPECT_EQ(form.caption(), "Model Data Control");
}

// Load does the centring from the positions and sizes it finds, so both forms are moved first. The
// expected left is 1500 + 3000 = 4500 and the top 600 + 2000 = 2600.
TEST(InputPreferenceFormPlacement, OpensCentredOverTheMainWindow) {
    platform::ui::Form main("MDI_Form");
    platform::ui::setMainForm(&main);
    main.Move(1500, 600, 12000, 9000);
    InputPreferenceForm dialog(OpenModel());
    dialog.Move(0, 0, 6000, 5000);
    dialog.Load();
    EXPECT_EQ(dialog.left(), 1500 + (12000 - 6000) / 2);
    EXPECT_EQ(dialog.top(), 600 + (9000 - 5000) / 2);
    // The registered main form is a local of this test, so the pointer is cleared before it
    // dangles.
    platform::ui::setMainForm(nullptr);
}

TEST_F(InputPreferenceFormTest, LoadedControlFormatThenCancelLeavesThePreferences) {
    testsupport::TempFolder folder("stravo-mdcontrol");
    // The first number of the colour line is the count, so "2,255,65280" gives two colours.
    const auto good = folder.write("good.dat", "Stravo Model Data Preferences\r\n[MODEL DATA PREFERENCES]\r\n"
                                               "Pipe Parameters= 1,7\r\nMDScenario Colors= 2,255,65280\r\n");
    // Has a colour line too, but under another section, so the unchanged row count below shows
    // that nothing was taken from it.
    const auto other = folder.write("other.dat", "Stravo\r\n[OUTPUT PREFERENCES]\r\nMDScenario Colors= 1,9\r\n");
    const std::string columns = PipeTemplateState().TemplatePipe.BuildMDParams();

    script.expectFileDialog("Recall Model Data Preferences").choose(other.string());
    script.expectMessage("The specified file does not contain Model Data Preferences");
    form.BTN_UserDefault[1].user().click();
    EXPECT_EQ(form.GRD_ScenarioColors.rows(), 1);

    script.expectFileDialog("Recall Model Data Preferences").choose(good.string());
    form.BTN_UserDefault[1].user().click();
    EXPECT_EQ(labels(), (std::vector<std::string>{"Ancestor #1", "Current"}));
    form.BTN_Cancel.user().click();
    EXPECT_TRUE(form.Cancelled);
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDNumScenarioColors, 0);
    EXPECT_EQ(PipeTemplateState().TemplatePipe.BuildMDParams(), columns);
}

TEST_F(InputPreferenceFormTest, OkTakesTheColoursAndPipeColumnsIntoThePreferences) {
    const std::string saved = PipeTemplateState().TemplatePipe.BuildMDParams();
    PipeTemplateState().TemplatePipe.SetMDDefaults();
    form.LoadScenarioFormat();
    platform::ui::ListBox& list = form.LST_PipeInputs;
    ASSERT_GT(list.listCount(), 2);
    // The pipe's current columns arrive selected.
    int selected = 0;
    // Each selected entry adds 1, so the sum is the number of selected columns.
    for (int i = 0; i < list.listCount(); ++i) selected += list.selected(i);
    EXPECT_EQ(selected, 15);
    for (int i = 0; i < list.listCount(); ++i) list.setSelected(i, i == 0 || i == 2);
    add(255);
    form.BTN_OK.user().click();
    EXPECT_FALSE(form.Cancelled);
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDScenarioColors, (std::vector<int32_t>{0, 255}));
    ASSERT_EQ(PipeTemplateState().TemplatePipe.NumMDParams(), 2);
    // Template columns count from 1 and follow list order: entry 0 becomes column 1 and entry 2
    // becomes column 2.
    EXPECT_EQ(PipeTemplateState().TemplatePipe.MDParam(1), list.itemData(0));
    EXPECT_EQ(PipeTemplateState().TemplatePipe.MDParam(2), list.itemData(2));
    PipeTemplateState().TemplatePipe.ParseMDParams(saved);
}

TEST_F(InputPreferenceFormTest, CtrlAltUpAndDownMoveTheCurrentPipeEntry) {
    form.TAB_Input.user().choose(0);
    platform::ui::ListBox& list = form.LST_PipeInputs;
    const int n = list.listCount();
    // With at least five entries, n - 3 is 2 or more, so the move down starts clear of the two
    // entries swapped at the top.
    ASSERT_GT(n, 4);
    const int32_t first = list.itemData(0), second = list.itemData(1);
    list.setSelected(1, true);
    list.setListIndex(1);
    constexpr int kCtrlAlt = platform::ui::vbCtrlMask | platform::ui::vbAltMask;
    list.user().key(platform::ui::vbKeyUp, kCtrlAlt);
    EXPECT_EQ(list.itemData(0), second);
    EXPECT_EQ(list.itemData(1), first);
    EXPECT_TRUE(list.selected(0));
    EXPECT_EQ(list.listIndex(), 0);
    list.user().key(platform::ui::vbKeyUp, kCtrlAlt);  // already first
    EXPECT_EQ(list.itemData(0), second);
    // Down stops above the last two entries.
    list.setListIndex(n - 3);
    const int32_t third = list.itemData(n - 3);
    list.user().key(platform::ui::vbKeyDown, kCtrlAlt);
    EXPECT_EQ(list.itemData(n - 2), third);
    // The entry already stands at n - 2 and stays there, so the last place is not reached.
    list.user().key(platform::ui::vbKeyDown, kCtrlAlt);
    EXPECT_EQ(list.itemData(n - 2), third);
    EXPECT_EQ(list.listCount(), n);
}

// Preview row 3 stands for Current, row 2 for Ancestor #1 and row 1 for Ancestor #2. Change type 1
// fills the two changed cells, (2, 1) and (3, 2), with the highlight colour.
TEST_F(InputPreferenceFormTest, PreviewFollowsTheColoursAndHighlight) {
    const platform::ui::Grid& preview = form.GRD_DataChangeFormat;
    EXPECT_EQ(preview.textMatrix(2, 1), "599.05");
    EXPECT_EQ(preview.textMatrix(3, 2), "9.29");
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(preview.cell(r, 0).backColor, -1) << r;  // the grid's own
    EXPECT_EQ(preview.cellBackColor(2, 1), 8453888);
    EXPECT_EQ(preview.cellBackColor(3, 2), 8453888);
    add(255);
    EXPECT_EQ(preview.cellBackColor(3, 0), 255);
    EXPECT_EQ(preview.cell(2, 0).backColor, -1);
    EXPECT_EQ(preview.cell(1, 0).backColor, -1);
    add(65280);
    EXPECT_EQ(preview.cellBackColor(2, 0), 65280);
    // With only two colours, row 1 has none of its own and repeats the farthest ancestor's, until
    // a third is added.
    EXPECT_EQ(preview.cellBackColor(1, 0), 65280);
    add(16711680);
    EXPECT_EQ(preview.cellBackColor(1, 0), 16711680);

    form.CMB_DataChangeType.setListIndex(2);
    form.CMB_DataChangeType.user().click();
    // Under change type 2 the changed cell takes its row's colour, 65280, and is marked by a
    // border on all four sides instead.
    EXPECT_EQ(preview.cellBackColor(2, 1), 65280);
    EXPECT_EQ(preview.cell(2, 1).border, (platform::ui::CellBorder{1, 1, 1, 1}));
    EXPECT_EQ(preview.cell(3, 2).border.left, 1);
    EXPECT_EQ(preview.cell(3, 1).border.left, 0);
    form.OPT_DisplayType[1].user().click();
    form.BTN_OK.user().click();
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDChangeType, 2);
    EXPECT_EQ(ModelDataState().ModelDataPrefs.MDDisplayType, 1);
}

// Runs on a model with two pipes to test which of them the Model Data window lists.
class ShownPipesTest : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    ShownPipesTest() {
        addPipe(8).Name("Main");
        addPipe(2).Name("Feed");
        model.PipeList().Pipes[2].ShowInModelData = false;
        form.Load();
        form.setVisible(true);
        form.LoadScenarioFormat();
    }
    platform::ui::Script script;
    InputPreferenceForm form{OpenModel()};
};

// Pipe 8 was added first and sits at Pipes[1], pipe 2 at Pipes[2], while the list sorts by number.
// Entry 0 therefore sets Pipes[2] and entry 1 sets Pipes[1]; swapping both selections would expose
// a mix-up of list position and array index.
TEST_F(ShownPipesTest, PipeListShowsTheListedPipesAndOkSetsThem) {
    platform::ui::ListBox& list = form.LST_ShowPipes;
    ASSERT_EQ(list.listCount(), 2);
    EXPECT_EQ(list.itemData(0), 2);  // number order: pipe 2 first
    EXPECT_FALSE(list.selected(0));
    EXPECT_TRUE(list.selected(1));
    list.setSelected(0, true);
    list.setSelected(1, false);
    form.BTN_OK.user().click();
    EXPECT_TRUE(model.PipeList().Pipes[2].ShowInModelData);
    EXPECT_FALSE(model.PipeList().Pipes[1].ShowInModelData);
}

}  // namespace
