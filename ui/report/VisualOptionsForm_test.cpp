// The Visual Report Control dialog driven through its controls.
#include "ui/report/VisualOptionsForm.h"

#include <gtest/gtest.h>

#include <sstream>

#include <deque>

#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "files/OutputParameters.h"
#include "files/VisualReportOptionFile.h"
#include "foundation/AppGlobals.h"
#include "foundation/Version.h"
#include "workspace/WorkspaceTestSupport.h"
#include "platform/Prompt.h"
#include "testsupport/TempFolder.h"
#include "files/VisualReportOptionFile.h"
#include "files/databases/Databases.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "ui/report/PrintTestSupport.h"
#include "ui/report/VisualForm.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "files/databases/DatabasesState.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/CScenario.h"

namespace visual_options_test {
namespace {

// Colours and file names the user picks, in order.
class PickedDialogs : public platform::ui::CancellingDialogs {
public:
    // A colour request takes the front entry and removes it, so a test queues one colour per
    // expected request, in the order of its clicks. With the queue empty the request gets no
    // colour.
    std::deque<int32_t> colours;
    std::deque<std::string> files;
    // Handed back for every popup request and not used up, unlike the two queues above. A test
    // that opens a menu sets it before the click.
    int menuTool = 0;
    // Stays set once given. While it is unset a font request gets no answer.
    std::optional<platform::ui::FontAnswer> fontAnswer;
    std::optional<platform::ui::FontAnswer> font(const platform::ui::FontRequest&) override { return fontAnswer; }
    int popup(const platform::ui::PopupRequest&) override { return menuTool; }
    std::optional<int32_t> color(const platform::ui::ColorRequest&) override {
        if (colours.empty()) return std::nullopt;
        const int32_t c = colours.front();
        colours.pop_front();
        return c;
    }
    std::optional<platform::ui::FileAnswer> file(const platform::ui::FileRequest&) override {
        if (files.empty()) return std::nullopt;
        // Saving and loading options both draw from this one queue, so a test that does both
        // pushes the path again before the second click.
        platform::ui::FileAnswer answer{files.front(), 0};
        files.pop_front();
        return answer;
    }
};

// Gives a test a model with output, three pipes, one junction and a report window, and plays the
// user: file, colour, font and menu requests go to `dialogs`, message boxes to `answers`. The
// settings records belong to the model that the base fixture provides, so SetUp copies them and
// TearDown writes them back. The dialog itself is built in each test, because a test may have to
// change the settings before the dialog reads them.
class VisualOptions : public workspacetest::WorkspaceTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
        // Both records are copied before the lines below overwrite them. A copy taken any later
        // would make TearDown restore test values.
        saved_ = model.Files().VisualReportControl;
        savedOutput_ = model.Files().OutputControl;
        ScenarioRecordDefaults::SetVisualReportDefaults(model.Files().VisualReportControl, model.WorkspacePrefs());
        // Non-zero stands for output being there, which lets the dialog offer Output mode. The
        // test of a model that has not been run sets it to 0.
        model.Files().OutputControl.OutputExists = -1;
        // The order matters: in Output mode the dialog lists the parameters in this order, so row
        // 0 is id 8, row 1 is id 9 and row 2 is id 4. Some tests choose rows by position.
        model.Files().OutputControl.PipeTableParams.assign({8, 9, 4});
        model.Files().OutputControl.JctTableParams.assign({1});
        // Pipe n is one level segment from x = 1000n to 1000n + 800 at y = 1000, so pipe 2 runs
        // from 2000 to 2800 and no two pipes overlap.
        for (int16_t n = 1; n <= 3; ++n) {
            const int16_t p = addPipe(n, {{1000.0f * n, 1000}, {1000.0f * n + 800, 1000}});
            // Bit 16 shows the object and bit 1 its number. Tests below add bit 2 for the name and
            // bit 8 for the data.
            model.PipeAt(p)->ShowOnVR = 16 | 1;
        }
        addJct(1, 500, 500);
        // The call returns the answerer that was installed until now. It is kept so that TearDown
        // can put it back; otherwise later tests in the same process would be answered from this
        // fixture's queues.
        previousDialogs_ = platform::ui::setDialogs(dialogs);
    }
    void TearDown() override {
        platform::ui::setDialogs(previousDialogs_);
        model.Files().VisualReportControl = saved_;
        model.Files().OutputControl = savedOutput_;
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
    }
    // Returns the item data in row order, so a comparison with a list of ids checks the order of
    // the rows as well as their content.
    static std::vector<int32_t> ids(const platform::ui::ListBox& list, bool selectedOnly) {
        std::vector<int32_t> result;
        for (int i = 0; i < list.listCount(); ++i)
            if (!selectedOnly || list.selected(i)) result.push_back(list.itemData(i));
        return result;
    }
    // The row number that carries the id, or -1 when the list does not offer it. Tests use the -1
    // to show that a parameter is absent.
    static int rowOf(const platform::ui::ListBox& list, int32_t id) {
        for (int i = 0; i < list.listCount(); ++i)
            if (list.itemData(i) == id) return i;
        return -1;
    }
    // Enters one colour map entry as a user would. The colour has to be queued first, because the
    // click on BTN_SetColor asks for it at once. Operator index 4 appears in the grid as ">" and
    // index 3 as ">=".
    void addEntry(VisualOptionsForm& form, int16_t op, const std::string& value, int32_t colour) {
        dialogs->colours.push_back(colour);
        form.TAB_Folders.user().choose(3);
        form.BTN_SetColor.user().click();
        form.OPT_Operator[op].user().click();
        form.TXT_Value.user().type(value);
        form.BTN_AddToMap.user().click();
    }

    std::shared_ptr<PickedDialogs> dialogs = std::make_shared<PickedDialogs>();
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    // In force for as long as the fixture lives. It is built from `answers` and must stay declared
    // after it, since members are initialised in the order of declaration.
    platform::ScopedAnswerer answerer{answers};
    // The dialogs of one test share this report window, so what one of them builds is still there
    // when the next one opens.
    VisualForm report{OpenModel()};

private:
    VisualReportControlRecord saved_;
    OutputControlRecord savedOutput_;
    std::shared_ptr<platform::ui::DialogAnswerer> previousDialogs_;
};

TEST_F(VisualOptions, BeforeAnyRunOnlyInputIsOfferedWithInputParameters) {
    model.Files().OutputControl.OutputExists = 0;
    VisualOptionsForm form(OpenModel(), report);
    form.Show();
    // Index 0 is Input mode and index 1 is Output mode.
    EXPECT_FALSE(form.OPT_DisplayMode[1].enabled());
    EXPECT_TRUE(form.OPT_DisplayMode[0].value());
    EXPECT_EQ(form.caption(), "Visual Report Control - Input Mode");
    // Checks the whole list rather than a sample: an offered parameter whose InputType is 0 fails,
    // and the message names its id.
    for (int32_t id : ids(form.LST_PipeParams, false)) EXPECT_NE(model.Files().PipeOutputParams.param(static_cast<int16_t>(id))->InputType, 0) << id;
    EXPECT_NE(rowOf(form.LST_PipeParams, 102), -1);  // length
}

TEST_F(VisualOptions, SwitchingModesKeepsTheChoicesOfTheModeLeft) {
    model.Files().VisualReportControl.DisplayMode = 1;
    VisualOptionsForm form(OpenModel(), report);
    form.Show();
    EXPECT_EQ(ids(form.LST_PipeParams, false), (std::vector<int32_t>{8, 9, 4}));
    // Choosing a row toggles it. Parameter 9 is selected in Output mode here and parameter 102 in
    // Input mode below; returning to either mode must bring back that mode's own selection and
    // nothing of the other's.
    form.LST_PipeParams.user().choose(rowOf(form.LST_PipeParams, 9));
    form.OPT_DisplayMode[0].user().click();
    EXPECT_EQ(form.Mode(), 0);
    form.LST_PipeParams.user().choose(rowOf(form.LST_PipeParams, 102));
    form.OPT_DisplayMode[1].user().click();
    EXPECT_EQ(ids(form.LST_PipeParams, true), (std::vector<int32_t>{9}));
    form.OPT_DisplayMode[0].user().click();
    EXPECT_EQ(ids(form.LST_PipeParams, true), (std::vector<int32_t>{102}));
}

TEST_F(VisualOptions, AParameterTheOutputControlHidesIsDroppedAtTheNextCollection) {
    model.Files().VisualReportControl.DisplayMode = 1;
    model.Files().VisualReportControl.OutputFilter = 0;
    // The ids begin at slot 1 and slot 0 is filler, so a count of 2 covers 9 and 20. The Output
    // Control lists only 8, 9 and 4, which leaves 20 without a row.
    model.Files().VisualReportControl.PipeOutput = {2, {0, 9, 20}};  // 20 was chosen from all parameters
    VisualOptionsForm form(OpenModel(), report);
    form.Show();
    EXPECT_EQ(rowOf(form.LST_PipeParams, 20), -1);
    // Show collects the selected rows, so an id without a row cannot be collected: the count falls
    // from 2 to 1 and only 9 is left.
    form.BTN_Show.user().click();
    EXPECT_EQ(model.Files().VisualReportControl.PipeOutput, (ParameterIdList{1, {0, 9}}));
}

// A model that never chose its Output Control columns shows the default ones in the Output window; the
// Output Control filter offers those, not nothing.
TEST_F(VisualOptions, AnOutputControlWithoutChosenColumnsOffersItsDefaultColumns) {
    model.Files().VisualReportControl.DisplayMode = 1;
    model.Files().VisualReportControl.OutputFilter = 0;
    // Empties the column lists that SetUp filled, which is how a model without chosen columns
    // looks.
    model.Files().OutputControl.PipeTableParams.assign({});
    model.Files().OutputControl.JctTableParams.assign({});
    VisualOptionsForm form(OpenModel(), report);
    form.Show();
    ASSERT_TRUE(form.OPT_ParamFilter[0].value());
    // Builds the expected rows from the ids the Output window would show, less those in `left`,
    // keeping their order. With shown ids 8, 56 and 9 and 56 in `left`, the result is 8, 9.
    const auto expected = [](const OutputOrderList& list, const OutputParamCatalogue& catalogue, const int16_t* left,
                             size_t leftCount) {
        std::vector<int32_t> ids;
        for (int16_t id : OUTPUT::ShownTableIds(list, catalogue))
            if (std::find(left, left + leftCount, id) == left + leftCount) ids.push_back(id);
        return ids;
    };
    // The ids expected to be missing from the dialog's pipe and junction lists although the Output
    // window may show them.
    const int16_t pipeLeft[] = {56, 57, 114}, jctLeft[] = {31, 32, 40};
    const std::vector<int32_t> pipes = expected(model.Files().OutputControl.PipeTableParams, model.Files().PipeOutputParams, pipeLeft, 3);
    const std::vector<int32_t> jcts = expected(model.Files().OutputControl.JctTableParams, model.Files().JctOutputParams, jctLeft, 3);
    // Two empty lists would compare equal and prove nothing, so the test stops here if either
    // expectation is empty.
    ASSERT_FALSE(pipes.empty());
    ASSERT_FALSE(jcts.empty());
    EXPECT_EQ(ids(form.LST_PipeParams, false), pipes);
    EXPECT_EQ(ids(form.LST_JctParams, false), jcts);
}

TEST_F(VisualOptions, ColourEntriesAreSortedAndDuplicatesRefused) {
    model.Files().VisualReportControl.DisplayMode = 1;
    VisualOptionsForm form(OpenModel(), report);
    form.Show();
    form.TAB_Folders.user().choose(3);
    form.CMB_ColorParam.user().choose("Pressure Static Inlet");
    // Entered as 10, 50, 30 and expected as 50, 30, 10: the grid sorts entries with the same
    // operator by falling value, whatever the order of entry.
    addEntry(form, 4, "10", 1);
    addEntry(form, 4, "50", 2);
    addEntry(form, 4, "30", 3);
    EXPECT_EQ(form.GRD_ColorMap.textMatrix(1, 0), "> 50");
    EXPECT_EQ(form.GRD_ColorMap.textMatrix(2, 0), "> 30");
    EXPECT_EQ(form.GRD_ColorMap.textMatrix(3, 0), "> 10");

    // The first call is accepted. The second repeats both colour and value, and the message is
    // about the colour, so the colour is checked before the value.
    addEntry(form, 4, "100", 255);
    addEntry(form, 4, "100", 255);
    EXPECT_EQ(answers->lastMessage(), "The color selected has already been added.  Please select a different color.");
    // A new colour gets past the first check, and the repeated "> 100" is then refused for its
    // value.
    addEntry(form, 4, "100", 254);
    EXPECT_EQ(answers->lastMessage(), "The value entered has already been added.  Please enter a different value.");
    // The same number with another operator is no duplicate. The grid now has its heading row and
    // five entries, and ">= 100" stands directly below "> 100".
    addEntry(form, 3, "100", 253);
    EXPECT_EQ(form.GRD_ColorMap.rows(), 6);
    EXPECT_EQ(form.GRD_ColorMap.textMatrix(1, 0), "> 100");
    EXPECT_EQ(form.GRD_ColorMap.textMatrix(2, 0), ">= 100");
    EXPECT_EQ(form.GRD_ColorMap.cellBackColor(2, 1), 253);

    // With no row clicked, removing must give exactly one message and leave the grid as it was.
    // Counting the messages shows that a new one came, which the last text alone would not.
    const size_t shown = answers->messages.size();
    form.BTN_RemoveSetting.user().click();
    EXPECT_EQ(answers->messages.size(), shown + 1);
    EXPECT_EQ(answers->lastMessage(), "No map color/value selected yet. Please click on a color or value to select it.");
    EXPECT_EQ(form.GRD_ColorMap.rows(), 6);
    // Row 2 is ">= 100". Once it is removed "> 50" moves up into its place and five rows remain,
    // heading included.
    form.GRD_ColorMap_Click(2);
    form.BTN_RemoveSetting.user().click();
    EXPECT_EQ(form.GRD_ColorMap.rows(), 5);
    EXPECT_EQ(form.GRD_ColorMap.textMatrix(2, 0), "> 50");

    form.BTN_Show.user().click();
    // The map of mode 1, the Output mode this dialog was opened in. Its values start at slot 1
    // behind a filler 0, in the order of the grid.
    const VisualReportColorMap& map = model.Files().VisualReportControl.ColorMap(1);
    EXPECT_EQ(map.NumColorMaps, 4);
    EXPECT_EQ(map.Param, 8);
    EXPECT_EQ(map.Values, (std::vector<float>{0, 100, 50, 30, 10}));
}

TEST_F(VisualOptions, MixedNameMarksShowTheNameBoxGrey) {
    // Pipe 2 gets the name mark and pipe 1 does not, so the two rows chosen below agree on number
    // and data but differ on the name.
    model.PipeAt(2)->ShowOnVR = 16 | 1 | 2;
    VisualOptionsForm form(OpenModel(), report);
    form.Show();
    form.TAB_Folders.user().choose(2);
    form.LST_Pipes.user().choose(0);
    form.LST_Pipes.user().choose(1);
    EXPECT_EQ(form.CHK_PipeMark[2].value(), platform::ui::vbGrayed);
    EXPECT_EQ(form.CHK_PipeMark[1].value(), platform::ui::vbChecked);
    EXPECT_EQ(form.CHK_PipeMark[3].value(), platform::ui::vbUnchecked);
    // Checking it gives both rows the name; Show stores it in their words.
    form.CHK_PipeMark[2].user().click();
    form.BTN_Show.user().click();
    EXPECT_EQ(model.PipeAt(1)->ShowOnVR, 16 | 1 | 2);
    EXPECT_EQ(model.PipeAt(2)->ShowOnVR, 16 | 1 | 2);
    // Pipe 3 was not selected, so the click on the name box must leave its marks alone.
    EXPECT_EQ(model.PipeAt(3)->ShowOnVR, 16 | 1);
}

TEST_F(VisualOptions, TheBaseScenarioHasNoSameAsParent) {
    VisualOptionsForm form(OpenModel(), report);
    form.Show();
    // No scenario is added here, so the base scenario is the active one and there is no parent to
    // copy from.
    EXPECT_FALSE(form.BTN_SameAsParent.enabled());
    EXPECT_FALSE(form.BTN_SameAsParent.visible());
}

TEST_F(VisualOptions, ShowBuildsTheReportAndCancelChangesNothing) {
    model.Files().VisualReportControl.DisplayMode = 1;
    const VisualReportControlRecord before = model.Files().VisualReportControl;
    {
        // The inner scope destroys the cancelled dialog before the checks, so they also cover
        // anything its destruction might write.
        VisualOptionsForm form(OpenModel(), report);
        form.Show();
        form.LST_PipeParams.user().choose(0);
        form.TAB_Folders.user().choose(2);
        form.LST_Pipes.user().choose(0);
        form.CHK_PipeMark[3].user().click();
        form.BTN_Cancel.user().click();
        EXPECT_FALSE(form.isLoaded());
    }
    EXPECT_EQ(model.Files().VisualReportControl, before);
    for (int16_t p = 1; p <= 3; ++p) EXPECT_EQ(model.PipeAt(p)->ShowOnVR, 16 | 1);
    EXPECT_FALSE(report.ContentExists());

    VisualOptionsForm form(OpenModel(), report);
    form.Show();
    // Leaves the stored Output mode for Input mode, so the mode found after Show can only come
    // from the dialog.
    form.OPT_DisplayMode[0].user().click();
    form.BTN_Show.user().click();
    EXPECT_TRUE(report.ContentExists());
    EXPECT_EQ(model.Files().VisualReportControl.DisplayMode, 0);
    // Slot 0 is the template label, which makes five labels for four objects.
    EXPECT_EQ(report.TextLabels.size(), 5u);  // three pipes and the junction show their numbers
}

TEST_F(VisualOptions, SavedOptionsCarryTheDialogsChoicesAndLeaveTheSettings) {
    testsupport::TempFolder folder("stravo-vr-dialog");
    const std::string path = (folder / "mine.rqn").string();
    model.Files().VisualReportControl.DisplayMode = 1;
    VisualOptionsForm form(OpenModel(), report);
    form.Show();
    form.LST_PipeParams.user().choose(rowOf(form.LST_PipeParams, 4));
    form.TAB_Folders.user().choose(1);
    form.CMB_Digits.user().choose("5");
    // Taken after the choices in the dialog, so the comparison below covers the saving step alone.
    const VisualReportControlRecord before = model.Files().VisualReportControl;
    dialogs->files.push_back(path);
    form.BTN_SaveOptions.user().click();
    EXPECT_EQ(model.Files().VisualReportControl, before);
    // The file is read over a copy of the unchanged settings, and the result is then checked for
    // the dialog's digits and parameter.
    VisualReportControlRecord read = before;
    std::string error;
    ASSERT_EQ(IOFILES::ReadVisualReportOptionFile(model.Files(), path, read, error), IOFILES::OptionFileReading::Read);
    EXPECT_EQ(read.NumDigits, 5);
    EXPECT_EQ(read.PipeOutput, (ParameterIdList{1, {0, 4}}));

    // Loading it into a fresh dialog fills the dialog and leaves the settings until Show.
    VisualOptionsForm again(OpenModel(), report);
    again.Show();
    // Saving used up the first entry, so the path is queued again for the load.
    dialogs->files.push_back(path);
    again.BTN_LoadOptions.user().click();
    EXPECT_EQ(model.Files().VisualReportControl, before);
    EXPECT_EQ(again.CMB_Digits.text(), "5");
    EXPECT_EQ(ids(again.LST_PipeParams, true), (std::vector<int32_t>{4}));
}

TEST_F(VisualOptions, SelectionButtonsFontsAndTheDescriptionAct) {
    model.Files().VisualReportControl.DisplayMode = 1;
    VisualOptionsForm form(OpenModel(), report);
    form.Show();
    // Button 0 selects all rows.
    form.BTN_PipeParamSelect[0].user().click();
    EXPECT_EQ(ids(form.LST_PipeParams, true), (std::vector<int32_t>{8, 9, 4}));
    form.LST_PipeParams.user().choose(0);  // pressure inlet off, and described
    EXPECT_NE(form.LBL_Description.caption().find("Visual Report Abbreviation: P In\r\n"), std::string::npos);
    // Button 2 inverts the selection. After row 0 was switched off, 9 and 4 were selected, so
    // inverting leaves 8 alone.
    form.BTN_PipeParamSelect[2].user().click();
    EXPECT_EQ(ids(form.LST_PipeParams, true), (std::vector<int32_t>{8}));
    form.TAB_Folders.user().choose(2);
    form.BTN_PipeSelect[0].user().click();
    // All pipes are selected and agree, so the boxes show plain checked or unchecked values and no
    // grey.
    EXPECT_EQ(form.CHK_PipeMark[0].value(), platform::ui::vbChecked);
    EXPECT_EQ(form.CHK_PipeMark[2].value(), platform::ui::vbUnchecked);

    platform::ui::FontAnswer answer;
    answer.font.name = "Verdana", answer.font.size = 10.5f, answer.font.bold = true;
    dialogs->fontAnswer = answer;
    form.TAB_Folders.user().choose(1);
    form.BTN_FontChange[1].user().click();
    EXPECT_EQ(form.LBL_Font[1].caption(), "Verdana 10.5 pt. Bold");
    form.BTN_Show.user().click();
    // The record stores bold as -1 and not italic as 0, while the font answer uses true and false.
    EXPECT_EQ(model.Files().VisualReportControl.TitleFont, (VisualReportFont{"Verdana", 10.5f, -1, 0}));
    EXPECT_EQ(model.Files().VisualReportControl.PipeOutput, (ParameterIdList{1, {0, 8}}));
}

TEST_F(VisualOptions, ResetLocationsAsksThenForgetsEveryPlace) {
    model.PipeAt(1)->VRLabelX = 100, model.PipeAt(1)->VRLabelY = 200;
    model.JunctionAt(1)->VRLabelX = 5;
    model.Files().VisualReportControl.TitleLeft = 300, model.Files().VisualReportControl.LegendTop = 400;
    VisualOptionsForm form(OpenModel(), report);
    form.Show();
    // The first click is refused, and the label has to stay at 100. The second click below is
    // confirmed and clears the places.
    answers->answerMessage(platform::vbCancel);
    form.BTN_ResetLocations.user().click();
    EXPECT_EQ(model.PipeAt(1)->VRLabelX, 100.0f);
    answers->answerMessage(platform::vbOK);
    form.BTN_ResetLocations.user().click();
    EXPECT_EQ(answers->lastMessage(), "All current text locations will be reset to " + Version::Texts().AppTitle +
                                          " default values.\r\nDo you want to continue?");
    EXPECT_EQ(model.PipeAt(1)->VRLabelX, -999999.0f);
    EXPECT_EQ(model.PipeAt(1)->VRLabelY, -999999.0f);
    EXPECT_EQ(model.JunctionAt(1)->VRLabelX, -999999.0f);
    // The title and legend use -1 for having no place; the drawing code takes any negative
    // coordinate that way.
    EXPECT_EQ(model.Files().VisualReportControl.TitleLeft, -1.0f);
    EXPECT_EQ(model.Files().VisualReportControl.LegendTop, -1.0f);
}

TEST_F(VisualOptions, SameAsParentFillsTheDialogFromTheParentUntilShow) {
    model.Files().ScenarioManager->AddScenario("A", "Base Scenario/A", "Base Scenario", "", false, false);
    // The added scenario has to become the active one before ActiveScenario is asked for it.
    model.Files().ScenarioManager->CurrentPathName("Base Scenario/A");
    CScenario& child = *model.Files().ScenarioManager->ActiveScenario();
    child.ParentVRControl = model.Files().VisualReportControl;
    // The parent gets parameter 4 and the child's own settings get 8 below, so the selected row
    // tells which of the two filled the dialog.
    child.ParentVRControl.PipeOutput = {1, {0, 4}};
    model.Files().VisualReportControl.DisplayMode = 1;
    model.Files().VisualReportControl.PipeOutput = {1, {0, 8}};
    const VisualReportControlRecord before = model.Files().VisualReportControl;
    VisualOptionsForm form(OpenModel(), report);
    form.Show();
    EXPECT_TRUE(form.BTN_SameAsParent.enabled());
    dialogs->menuTool = 1;
    form.BTN_SameAsParent.user().click();
    EXPECT_EQ(ids(form.LST_PipeParams, true), (std::vector<int32_t>{4}));
    // The dialog changes at once, the settings only on Show.
    EXPECT_EQ(model.Files().VisualReportControl, before);
    form.BTN_Show.user().click();
    EXPECT_EQ(model.Files().VisualReportControl.PipeOutput, (ParameterIdList{1, {0, 4}}));
}

}  // namespace
TEST_F(VisualOptions, WorkspaceButtonsTakeTheWorkspacesSelectionAndItsLabelMarks) {
    model.Files().VisualReportControl.DisplayMode = 1;
    // The workspace selection is set before the dialog opens; the fourth button turns it into
    // selected rows.
    model.PipeAt(2)->Selected = true;
    model.PipeAt(3)->ShowOnVR = 16 | 1 | 8;  // object, number and data
    model.PipeAt(3)->ShowOnWorkspace = 0;
    model.PipeAt(3)->ShowNameNum = 2;
    VisualOptionsForm form(OpenModel(), report);
    form.Show();
    EXPECT_EQ(form.BTN_PipeSelect[3].caption(), "&Workspace");
    EXPECT_EQ(form.BTN_JctSelect[5].caption(), "Work&space Settings");
    form.TAB_Folders.user().choose(2);
    // All three rows are selected first, so ending with pipe 2 alone shows that the workspace
    // selection replaces the old one instead of adding to it.
    form.BTN_PipeSelect[0].user().click();
    form.BTN_PipeSelect[3].user().click();
    EXPECT_EQ(ids(form.LST_Pipes, true), (std::vector<int32_t>{2}));
    // The workspace's marks for every row: pipe 3 hidden there and labelled by name; its data mark stays.
    form.BTN_PipeSelect[5].user().click();
    form.BTN_Show.user().click();
    // The object bit 16 goes, the number bit 1 gives way to the name bit 2, and the data bit 8
    // stays. Pipe 1 is shown and numbered in the workspace, so its marks come out unchanged.
    EXPECT_EQ(model.PipeAt(3)->ShowOnVR, 2 | 8);
    EXPECT_EQ(model.PipeAt(1)->ShowOnVR, 16 | 1);
}

TEST_F(VisualOptions, HelpOpensItsTopicAndTheBackgroundPictureIsOfferedOnlyWhenThereIsOne) {
    platform::system::clearHelpRequests();
    struct Around : printtest::FakeSurroundings {
        bool WorkspaceHasBackgroundPicture() override { return picture; }
        bool picture = false;
    } around;
    // Puts the fake in place of the print surroundings until the test ends, so the dialog asks it
    // whether there is a picture.
    Link<PrinterMod::PrintSurroundings>::Scoped link{&around};
    for (const bool picture : {false, true}) {
        around.picture = picture;
        VisualOptionsForm form(OpenModel(), report);
        form.Show();
        // Stays -1 when no row carries the text, which is the expected result of the first pass.
        int offered = -1;
        for (int i = 0; i < form.LST_TextOptions.listCount(); ++i)
            if (form.LST_TextOptions.list(i) == "Show Background Picture") offered = i;
        EXPECT_EQ(offered >= 0, picture);
        // The rest needs the row to exist, so it runs only in the pass with a picture.
        if (!picture) continue;
        form.LST_TextOptions.setSelected(offered, true);
        form.BTN_Help.user().click();
        ASSERT_FALSE(platform::system::helpRequests().empty());
        EXPECT_EQ(platform::system::helpRequests().back().data, 557);
        // After the help request the input focus is on the Show button.
        EXPECT_EQ(form.activeControl(), &form.BTN_Show);
        form.BTN_Show.user().click();
        EXPECT_TRUE(model.Files().VisualReportControl.showsBackgroundPicture());
    }
}

TEST_F(VisualOptions, TheDatabaseBoxShowsTheSupplyingDatabaseAndACheckedBoxTakesItsPreferences) {
    testsupport::TempFolder folder("stravo-visual-database");
    VisualReportControlRecord supplied = model.Files().VisualReportControl;
    // Differs from the 3 digits set later, so the number found after Show tells where the
    // preferences came from.
    supplied.NumDigits = 6;
    std::ostringstream written;
    IOFILES::WriteVisualReportOptions(written, supplied);
    const std::string text = written.str();
    // Drops the first line of the written options and puts the database's name in its place; the
    // option lines that follow are kept as written.
    const std::string path = folder.write("site.dat", "Site Standards\r\n" + text.substr(text.find('\n') + 1)).string();
    DatabasesState().Databases.Clear();
    CDatabaseObject database;
    database.ParseDBInfo("1,2,0,Site Standards,1,4,None", path);
    const int16_t position = DatabasesState().Databases.Add(database);
    // Nothing supplies the preferences: the box is off.
    {
        VisualOptionsForm form(OpenModel(), report);
        form.Show();
        EXPECT_FALSE(form.CHK_Database.enabled());
        form.BTN_Cancel.user().click();
    }
    // With 2 the database can supply the preferences but is not in use for them: the box is
    // enabled and unchecked. Show with the box checked turns the value into 1.
    DatabasesState().Databases(position).DBField(DatabaseSection::VisualPreferences, 2);
    model.Files().VisualReportControl.NumDigits = 3;
    VisualOptionsForm form(OpenModel(), report);
    form.Show();
    EXPECT_TRUE(form.CHK_Database.enabled());
    EXPECT_EQ(form.CHK_Database.caption(), "&Database: Site Standards");
    EXPECT_EQ(form.CHK_Database.value(), platform::ui::vbUnchecked);
    form.CHK_Database.user().click();
    form.BTN_Show.user().click();
    EXPECT_EQ(model.Files().VisualReportControl.NumDigits, 6);
    EXPECT_EQ(DatabasesState().Databases(position).DBField(DatabaseSection::VisualPreferences), 1);
    // Cleared again: the preferences stay the dialog's and the database is no longer in use for them.
    model.Files().VisualReportControl.NumDigits = 3;
    VisualOptionsForm again(OpenModel(), report);
    again.Show();
    EXPECT_EQ(again.CHK_Database.value(), platform::ui::vbChecked);
    // The box opened checked because the value is 1. Unchecking it and pressing Show brings the
    // value back to 2 and keeps the 3 digits.
    again.CHK_Database.user().click();
    again.BTN_Show.user().click();
    EXPECT_EQ(model.Files().VisualReportControl.NumDigits, 3);
    EXPECT_EQ(DatabasesState().Databases(position).DBField(DatabaseSection::VisualPreferences), 2);
    // The database list is not part of what TearDown restores, so the test empties it itself.
    DatabasesState().Databases.Clear();
}

TEST_F(VisualOptions, SelectSpecialChoosesTheRowsOfTheObjectsItSelects) {
    model.Files().VisualReportControl.DisplayMode = 1;
    VisualOptionsForm form(OpenModel(), report);
    form.Show();
    EXPECT_EQ(form.BTN_PipeSelect[4].caption(), "S&pecial...");
    form.LST_Pipes.setSelected(0, true);
    platform::ui::TestScript script;
    // The handler is registered before the click, because the modal dialog opens and closes inside
    // that click.
    script.onModal<SelectSpecialForm>([](SelectSpecialForm& f) {
        // Opened on the list's selection, pipes only; the user adds the third pipe.
        EXPECT_EQ(f.AllowOnlyObjType(), 2);
        EXPECT_TRUE(f.LST_ShowPipes.selected(0));
        f.LST_ShowPipes.user().choose(2);
        f.BTN_OK.user().click();
    });
    form.TAB_Folders.user().choose(2);
    form.BTN_PipeSelect[4].user().click();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(ids(form.LST_Pipes, true), (std::vector<int32_t>{1, 3}));
    // The user adds pipe 2 and then cancels, so the rows 1 and 3 chosen before must remain.
    script.onModal<SelectSpecialForm>([](SelectSpecialForm& f) {
        f.LST_ShowPipes.user().choose(1);
        f.BTN_Cancel.user().click();
    });
    form.BTN_PipeSelect[4].user().click();
    EXPECT_EQ(ids(form.LST_Pipes, true), (std::vector<int32_t>{1, 3}));
}

}  // namespace visual_options_test

namespace visual_options_test {

TEST_F(VisualOptions, EachFolderShowsItsOwnControlsAndTheDialogOpensOnTheParameters) {
    VisualOptionsForm form(OpenModel(), report);
    form.Show();
    // Pairs a control with the one folder it belongs to. The loop below checks all pairs on all
    // folders, so a control left visible on a foreign folder fails too.
    const struct {
        int folder;
        const platform::ui::Control* control;
    } cases[] = {{0, &form.LST_PipeParams}, {0, &form.FRM_ParamFilter}, {1, &form.LST_TextOptions},
                 {1, &form.CMB_Digits},     {2, &form.LST_Pipes},       {2, &form.CHK_JctMark[3]},
                 {3, &form.GRD_ColorMap},   {3, &form.CHK_ColorOptions[0]}};
    EXPECT_EQ(form.TAB_Folders.currentTab(), 0);
    // Runs downwards because the dialog opens on folder 0: going from 3 to 0 makes every step a
    // real change of folder.
    for (int folder = 3; folder >= 0; --folder) {
        form.TAB_Folders.user().choose(folder);
        for (const auto& c : cases)
            EXPECT_EQ(c.control->isEffectivelyVisible(), c.folder == folder) << c.control->name() << " on " << folder;
    }
    form.BTN_Cancel.user().click();
}

}  // namespace visual_options_test
