// The visual report's text blocks, colour map, default places, title, legend, drawing and sizing, and the
// window's dragging, closing, slider and activation.
#include "ui/report/VisualForm.h"

#include <gtest/gtest.h>

#include "workspace/WorkspaceModule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/OutputParamCatalogue.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "workspace/WorkspaceState.h"
#include "workspace/WorkspaceTestSupport.h"
#include "platform/Prompt.h"
#include "platform/canvas/DrawControl.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Renderer.h"
#include "platform/canvas/TextMeasure.h"
#include "platform/print/PrintSystem.h"
#include "platform/ui/Screen.h"
#include "solver/results/CTransientOutput.h"
#include "testsupport/ModelOfItsOwn.h"
#include "testsupport/TempFolder.h"
#include "ui/report/PrintPictures.h"
#include "ui/report/PrintTestSupport.h"
#include "ui/report/PrinterForm.h"
#include "ui/report/VisualReportLinks.h"
#include "workspace/WorkspaceTestSupport.h"
#include "ui/workspace/WorkspaceAtWork.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "document/ModelPieces.h"
#include "files/Model.h"
#include "fluids/SystemProperties.h"
#include "model/pipes/CPipe.h"
#include "solver/results/ResultsState.h"
#include "files/CScenario.h"

namespace visual_report_test {
namespace {

using platform::canvas::PrimitiveKind;

// Values by object and parameter; anything not given is not set.
class FakeValues : public GRAPHICS::VisualReportValues {
public:
    // The answer given for whichever model is asked about, so the output flag kept in the model's
    // own records plays no part while the report reads through this source.
    bool outputExists = true;
    std::map<std::pair<int16_t, int16_t>, double> pipes, junctions;
    bool OutputExists(const Model&) const override { return outputExists; }
    // Units, input-data flag and step are ignored: one stored number answers for every step. A
    // pipe without an entry gives -1e30, which is below the interface's limit of -0.15e30 and
    // therefore counts as not set rather than as a real value.
    double PipeValue(const Model&, int16_t pipe, int16_t id, const std::string&, bool, int32_t) const override {
        auto it = pipes.find({pipe, id});
        return it == pipes.end() ? -1e30 : it->second;
    }
    // The answer for text-only pipe parameters. A test changes it between two fillings to make the
    // same block shorter or longer.
    std::string pipeText = "text";
    std::string PipeText(const Model&, int16_t, int16_t, int16_t) const override { return pipeText; }
    // Looks up by junction index and parameter id, with the same -1e30 for a missing entry as the
    // pipes.
    double JunctionValue(const Model&, int16_t jct, int16_t id, const std::string&, int32_t) const override {
        auto it = junctions.find({jct, id});
        return it == junctions.end() ? -1e30 : it->second;
    }
    std::string JunctionText(const Model&, int16_t, int16_t) const override { return "word"; }
};

// Takes the place of the report window's surroundings: it notes tool states, the active window,
// menu updates, model changes and warnings without acting on them, so a test can read afterwards
// what the window asked for.
class FakeShell : public VisualReportSurroundings {
public:
    // Keyed by tool number. A tool that was never set is missing from the map, and reading it with
    // [] adds it as false, so "never enabled" and "disabled" look the same to a test.
    std::map<int32_t, bool> enabled, checked;
    int16_t active = 0;
    // Both count calls, not distinct states, so a repeated build or a superfluous menu update
    // shows up as a number that is too high.
    int changes = 0, menus = 0;
    std::vector<std::string> warnings;
    void SetToolEnabled(int32_t tool, bool on) override { enabled[tool] = on; }
    void SetToolCheck(int32_t tool, bool on) override { checked[tool] = on; }
    int16_t PrimaryWindowActive() const override { return active; }
    void SetPrimaryWindowActive(int16_t window) override { active = window; }
    void UpdateMenusForWindow(int16_t) override { ++menus; }
    void MarkModelChanged() override { ++changes; }
    void Warn(const std::string& text) override { warnings.push_back(text); }
};

// Gives each test a report window over the open model, with values from a fake source and
// surroundings that record. SetUp saves the visual report, transient and analysis type records and
// TearDown puts them back; a test that changes other parts of the model has to restore those
// itself or leave them to the base fixture.
class VisualReport : public workspacetest::WorkspaceTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        // The edits to parameter 8 below are not saved one by one. TearDown calls this again
        // instead, so the catalogue is built anew after the test.
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
        savedSettings_ = model.Files().VisualReportControl;
        savedTransient_ = model.Files().TransientControl;
        savedAnalysis_ = model.Files().AnalysisType;
        ScenarioRecordDefaults::SetVisualReportDefaults(model.Files().VisualReportControl, model.WorkspacePrefs());
        // Set after the defaults call, so that nothing the defaults write into the record can
        // replace the output mode the tests rely on.
        model.Files().VisualReportControl.DisplayMode = kVisualReportOutputMode;
        model.Files().PipeOutputParams.param(8)->Units = "psia";
        model.Files().PipeOutputParams.param(8)->DisplayOrder = 1;
        // Tests that need time steps set the type to 0 themselves and fill in TotalSteps and
        // Frequency.
        model.Files().AnalysisType = 1;
        // The window keeps a plain pointer to the fixture's source. That holds because the values
        // member is declared before the form and so is destroyed after it.
        form.Values = &values;
        // In twips. At zoom 2 this window can show at most 6000 by 4500 report units, which is why
        // a pipe reaching (20000, 14000) is enough to make a model scroll.
        form.setWidth(12000);
        form.setHeight(9000);
    }
    // Runs while the fixture's members still exist, so the window is still there when the records
    // beneath it are put back.
    void TearDown() override {
        model.Files().VisualReportControl = savedSettings_;
        model.Files().TransientControl = savedTransient_;
        model.Files().AnalysisType = savedAnalysis_;
        OUTPUT::BuildOutputParameterCatalogue(OpenModel());
    }
    // Only the model is passed in: the settings initialiser then reads that model's current
    // scenario, which works because the model member is declared first. The value source is
    // redirected to the fake and the zoom stays at 1.
    GRAPHICS::VisualReportTextContext context() const {
        GRAPHICS::VisualReportTextContext c{OpenModel()};
        c.values = &values;
        return c;
    }
    // A horizontal pipe of two vertices, its workspace label above its centre.
    int16_t horizontalPipe(int16_t number, float y) {
        // The vertices put the centre at (2000, y). Label places are offsets from that centre, so
        // -100 and -300 set the workspace label at (1900, y - 300). The return value is the pipe's
        // index, not the number passed in.
        const int16_t p = addPipe(number, {{1000, y}, {3000, y}});
        CPipe& pipe = *model.PipeAt(p);
        pipe.LabelText = "P" + std::to_string(number);
        pipe.LabelX = -100, pipe.LabelY = -300;
        return p;
    }
    // Replaces the list of pipe parameters shown in output mode, so a following build writes just
    // these lines.
    void chooseOutputPipeParams(std::vector<int16_t> ids) {
        ParameterIdList& list = model.Files().VisualReportControl.PipeOutput;
        list.Count = static_cast<int16_t>(ids.size());
        // The ids are counted from 1 and slot 0 is a filler that Count leaves out: {8} gives Count
        // 1 and Ids {0, 8}.
        list.Ids = {0};
        list.Ids.insert(list.Ids.end(), ids.begin(), ids.end());
    }
    // Output mode: greater than 100 red, greater than 50 yellow, at most 50 green.
    void threeColourMap(bool absolute) {
        // The order of the entries matters because the first that holds wins: 120 passes both
        // "greater than 100" and "greater than 50" and becomes red since the 100 entry is tested
        // first. With the two swapped, red could never be reached.
        VisualReportColorMap& map = model.Files().VisualReportControl.ColorMap(1);
        map.NumColorMaps = 3, map.Param = 8, map.Units = "psia", map.Absolute = absolute ? -1 : 0;
        // Slot 0 of each list is a filler, as entries count from 1. Colours keep red in the lowest
        // byte: 255 is red, 65535 is red plus green, hence yellow, and 65280 is green.
        map.Values = {0, 100, 50, 50}, map.Operations = {0, 4, 4, 1}, map.Colors = {0, 255, 65535, 65280};
    }

    // The order of these members is part of the setup. The form comes after the values, the shell
    // with its link and the answerer, so they are in place when it is constructed and still there
    // when it is destroyed.
    FakeValues values;
    FakeShell shell;
    Link<VisualReportSurroundings>::Scoped shellLink{&shell};
    // Held here as well as by the answerer below, so that tests can read the last message shown
    // and the number of beeps.
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answerer{answers};
    VisualForm form{OpenModel()};

private:
    VisualReportControlRecord savedSettings_;
    TransientControlRecord savedTransient_;
    int16_t savedAnalysis_ = 1;
};

TEST_F(VisualReport, TheColourMapGivesTheFirstEntryThatHolds) {
    threeColourMap(false);
    // 75 fails "greater than 100" and passes "greater than 50", so it is yellow. 50 fails both
    // strict tests and lands on "at most 50". The unset value -1e30 takes part like any other
    // number and ends green too. 100.0001 remains above 100 when narrowed to float, whose steps
    // there are about 0.000008.
    const struct {
        double value;
        int32_t colour;
    } cases[] = {{75, 65535}, {120, 255}, {-1e30, 65280}, {50, 65280}, {100.0001, 255}};
    for (const auto& c : cases) {
        // Each case adds a pipe numbered one past the present count, so the value stored for an
        // earlier case is not overwritten.
        const int16_t p = horizontalPipe(static_cast<int16_t>(model.PipeList().NumPipes + 1), 2000);
        values.pipes[{p, 8}] = c.value;
        EXPECT_EQ(GRAPHICS::GetVRPipeMapColor(p, -1, context()), c.colour) << c.value;
    }
    threeColourMap(true);
    // Pipe 1 is the one added for the first case; its 75 is replaced. With Absolute on, -120 is
    // tested as 120 and is red, whereas signed it would pass "at most 50" and be green.
    values.pipes[{1, 8}] = -120;
    EXPECT_EQ(GRAPHICS::GetVRPipeMapColor(1, -1, context()), 255);
    model.Files().VisualReportControl.ColorMap(1).NumColorMaps = 0;
    EXPECT_EQ(GRAPHICS::GetVRPipeMapColor(1, -1, context()), model.PipeGroups().WorkspacePrefs.PipeColor);
}

// A threshold that went through a unit conversion keeps many digits; the legend shows four significant ones.
TEST_F(VisualReport, TheLegendShowsEachThresholdToFourSignificantDigits) {
    threeColourMap(false);
    VisualReportColorMap& map = model.Files().VisualReportControl.ColorMap(1);
    // 145.037738 rounds to 145.0 at four significant digits and loses the trailing zero. The
    // leading zeros of -0.0123456 do not count as digits, so it keeps 1235 and reads -0.01235.
    map.Values = {0, 145.037738f, -0.0123456f, 50};
    // Added to the options with |=, so that other option bits set by the defaults survive.
    model.Files().VisualReportControl.ColorMapOptions |= kColorMapInLegend;
    std::vector<std::string> entries;
    // An entry's text is the comparison sign, a space and the threshold, as in "> 145". Cutting
    // after the first space leaves the number; a text without a space would be kept whole, because
    // npos + 1 wraps to 0.
    for (const auto& line : GRAPHICS::VisualReportLegendLines(OpenModel()))
        if (line.kind == GRAPHICS::VisualReportLegendLine::Entry) entries.push_back(line.text.substr(line.text.find(' ') + 1));
    EXPECT_EQ(entries, (std::vector<std::string>{"145", "-0.01235", "50"}));
}

TEST_F(VisualReport, ValuesAreWrittenByTheirKind) {
    // Parameter 89 is written in exponent form with numDigits significant digits: three digits
    // mean two decimals, so 123456 becomes 1.23E+05, and zero keeps the form instead of shrinking
    // to a bare 0.
    EXPECT_EQ(GRAPHICS::FormatVRValue(0, 89, false, "None", true, 3, false), "0.00E+00");
    EXPECT_EQ(GRAPHICS::FormatVRValue(123456, 89, false, "None", true, 3, false), "1.23E+05");
    // -0.2e30 lies below the -0.15e30 limit, so the line says there is no value, and the unit is
    // dropped along with the number.
    EXPECT_EQ(GRAPHICS::FormatVRValue(-0.2e30, 8, true, "psia", true, 3, false), "n/a");
    EXPECT_EQ(GRAPHICS::FormatVRValue(12.5, 8, true, "psia", true, 3, false), "12.5 psia");
    // The last argument says that units stand in the legend, and the same value is then written
    // without one.
    EXPECT_EQ(GRAPHICS::FormatVRValue(12.5, 8, true, "psia", true, 3, true), "12.5");

    const int16_t j = addJct(3, 4000, 4000);
    CJctCommon& jct = *model.JunctionAt(j);
    jct.ShowOnVR = GRAPHICS::kShowVRData;
    // The fake holds no value for this junction, and an unset value by itself reads "n/a", as the
    // pipe with status 0 below shows. It is the status that turns the line into "no solution".
    jct.SolutionStatus = 2;
    // One parameter, id 1, behind the filler in slot 0.
    model.Files().VisualReportControl.JctOutput = {1, {0, 1}};
    const auto lines = GRAPHICS::BuildVRJunctionText(j, -1, context());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], model.Files().JctOutputParams.param(1)->VRText + "no solution");

    // A pipe cut off by a closed valve likewise: its density is no number; a pipe with a solution keeps "n/a"
    // for a value it has none of.
    const int16_t p = horizontalPipe(static_cast<int16_t>(model.PipeList().NumPipes + 1), 2000);
    model.PipeAt(p)->ShowOnVR = GRAPHICS::kShowVRData;
    chooseOutputPipeParams({50});
    // Below the not-set limit, so both passes of the loop read the same missing value and only the
    // pipe's solution status differs between them.
    values.pipes[{p, 50}] = -0.8e30;
    for (const int16_t status : {int16_t{8}, int16_t{0}}) {
        model.PipeAt(p)->SolutionStatus = status;
        const auto pipeLines = GRAPHICS::BuildVRPipeText(p, -1, context());
        ASSERT_EQ(pipeLines.size(), 1u);
        // The abbreviation stays in front in both cases; the status replaces the value part of the
        // line.
        EXPECT_EQ(pipeLines[0], model.Files().PipeOutputParams.param(50)->VRText + (status ? "no solution" : "n/a"));
    }
}

TEST_F(VisualReport, UnitsInTheLegendLeaveTheLinesWithNumbersAlone) {
    const int16_t p = horizontalPipe(1, 2000);
    // The data bit without the number or name bit gives a block made of the one parameter line, so
    // the caption can be compared as a whole.
    model.PipeAt(p)->ShowOnVR = GRAPHICS::kShowVRData | GRAPHICS::kShowVRObject;
    chooseOutputPipeParams({8});
    values.pipes[{p, 8}] = 12.5;
    model.Files().VisualReportControl.NumDigits = 3;
    model.Files().VisualReportControl.ShowUnitsInLegend() = -1;
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    // Labels count from 1 and slot 0 belongs to no object, so a single text block makes a vector
    // of two and its caption is at index 1.
    ASSERT_EQ(form.TextLabels.size(), 2u);
    EXPECT_EQ(form.TextLabels[1].Caption, "P In=12.5");
    ASSERT_TRUE(form.Legend.Visible && form.Legend.Picture);
    std::vector<std::string> texts;
    // Only the text items are compared, in drawing order: the heading first, then one line for the
    // parameter. The unit follows the same abbreviation that the block uses, which is how a reader
    // matches the two.
    for (const auto& item : form.Legend.Picture->items)
        if (item.kind == PrimitiveKind::Text) texts.push_back(item.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"PIPE UNITS", "P In= psia"}));

    model.Files().VisualReportControl.ShowUnitsInLegend() = 0;
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    // With the setting off the unit returns to the line. Nothing is left for the legend to show,
    // so the legend is hidden rather than drawn empty.
    EXPECT_EQ(form.TextLabels[1].Caption, "P In=12.5 psia");
    EXPECT_FALSE(form.Legend.Visible);
}

TEST_F(VisualReport, AHorizontalPipesBlockStandsCentredAboveItsLabel) {
    const int16_t p = horizontalPipe(1, 2000);
    CPipe& pipe = *model.PipeAt(p);
    pipe.ShowOnVR = GRAPHICS::kShowVRNumber;
    // Building the lines also stores the default place, since none is set yet. "P1" is 2 x 80 =
    // 160 wide and one line of 192 high, so the offsets from the pipe's centre become -160 / 2 =
    // -80 and -192.
    const auto lines = GRAPHICS::BuildVRPipeText(p, -1, context());
    ASSERT_EQ(lines, (std::vector<std::string>{"P1"}));
    // Fixed metrics at 8 points: 80 twips a character, 192 twips a line.
    EXPECT_FLOAT_EQ(pipe.VRLabelX, -80.0f);   // -W/2
    EXPECT_FLOAT_EQ(pipe.VRLabelY, -192.0f);  // -H
    // A location already set is kept.
    pipe.VRLabelX = 5, pipe.VRLabelY = 6;
    // The second call finds offsets above the "not set" limit and leaves them alone. Otherwise
    // each refill would throw away the place to which the user dragged the block.
    GRAPHICS::BuildVRPipeText(p, -1, context());
    EXPECT_FLOAT_EQ(pipe.VRLabelX, 5.0f);
}

TEST_F(VisualReport, AJunctionsBlockStandsBesideItsIconAtTheLabelLocationSetting) {
    const int16_t j = addJct(7, 5000, 5000);
    CJctCommon& jct = *model.JunctionAt(j);
    jct.ShowOnVR = GRAPHICS::kShowVRNumber | GRAPHICS::kShowVRName;
    jct.FirstNameLine = "Tank One";
    jct.LabelText = "J7";
    jct.ShowNameNum = 1;
    jct.LabelX = 10, jct.LabelY = -200;
    // W 640 (the name), H 384 (two lines), beside the 480 icon and 45 clear of it: a place kept in the model for a
    // label at its default place is not the label's (the workspace works that out as it draws).
    ASSERT_FLOAT_EQ(WORKMOD::GetJctIconSize(model, j, WORKMOD::kVisualReportWindow, false), 480);
    // The settings run clockwise from straight above, with y growing downwards. Centred across is
    // (480 - 640) / 2 = -80, right of the icon is 480 + 45 = 525 and left is -(640 + 45) = -685.
    // Above is -(384 + 45) = -429, level is (480 - 384) / 2 = 48 and below is 525.
    const float expected[8][2] = {{-80, -429}, {525, -429}, {525, 48}, {525, 525},
                                  {-80, 525},  {-685, 525}, {-685, 48}, {-685, -429}};
    for (int16_t setting = 0; setting < 8; ++setting) {
        model.PipeGroups().WorkspacePrefs.JunctionLabelLocation = setting;
        // Without this reset the place stored in the previous pass would be kept, and the new
        // setting would have no effect.
        jct.VRLabelX = jct.VRLabelY = GRAPHICS::kVRLabelNotSet;
        ASSERT_EQ(GRAPHICS::BuildVRJunctionText(j, -1, context()).size(), 2u);
        EXPECT_FLOAT_EQ(jct.VRLabelX, expected[setting][0]) << setting;
        EXPECT_FLOAT_EQ(jct.VRLabelY, expected[setting][1]) << setting;
    }
    // Moved by the user, the report's block starts where the label was put.
    jct.WSLabelDefaultLocation = false;
    // Just the x offset is marked as not set, while y still holds -429 from the last pass. Both
    // are taken from the label below, so one unset coordinate is enough to replace the pair.
    jct.VRLabelX = GRAPHICS::kVRLabelNotSet;
    GRAPHICS::BuildVRJunctionText(j, -1, context());
    EXPECT_FLOAT_EQ(jct.VRLabelX, 10.0f);
    EXPECT_FLOAT_EQ(jct.VRLabelY, -200.0f);
}

TEST_F(VisualReport, AnObjectShownWithoutTextGetsNoLabelAndTheLimitFixesTheRest) {
    const int16_t drawnOnly = horizontalPipe(1, 2000);
    // A pipe without a text bit takes no label and does not use up the limit set below.
    model.PipeAt(drawnOnly)->ShowOnVR = GRAPHICS::kShowVRObject;
    for (int16_t n = 2; n <= 4; ++n) model.PipeAt(horizontalPipe(n, 1000.0f * n))->ShowOnVR = GRAPHICS::kShowVRNumber;
    // Three pipes ask for text and the limit is two, so the last of them, pipe 4, is the one left
    // without a draggable label.
    model.Files().VisualReportControl.MaxDraggableLabels = 2;
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    // VRIndex tells three cases apart: -1 is an object without a text block, a positive number is
    // its draggable label, and 0 is a block past the limit, which is drawn in a fixed place.
    EXPECT_EQ(model.PipeAt(drawnOnly)->VRIndex, -1);
    EXPECT_EQ(model.PipeAt(2)->VRIndex, 1);
    EXPECT_EQ(model.PipeAt(3)->VRIndex, 2);
    EXPECT_EQ(model.PipeAt(4)->VRIndex, 0);
    // Counts the draggable labels, not the blocks: three pipes show text, yet the number is 2.
    EXPECT_EQ(model.Files().VisualReportControl.NumTextLabels, 2);
    EXPECT_EQ(answers->lastMessage(),
              "Your model has more than 2 pipes and junctions. Memory limitations do not allow creating draggable "
              "text for this many objects. Therefore the first 2 pipes then junctions will be draggable and the rest "
              "will be fixed.");
    // Only the pipe whose word has the object bit is drawn, text or not.
    int lines = 0;
    // A pipe of two vertices is drawn as one line item, so the count of lines is the count of
    // drawn pipes.
    for (const auto& item : form.Surface.items())
        if (item.kind == PrimitiveKind::Line) ++lines;
    EXPECT_EQ(lines, 1);
}

TEST_F(VisualReport, TheTitleStandsAtTheCornerUntilPlaced) {
    model.Files().OutputControl.AnalysisTitle = "Steam Header";
    // The title can also carry the file name and the scenario name. Both are switched off so that
    // the caption is the analysis title alone.
    model.Files().VisualReportControl.ShowFileName() = 0;
    model.Files().VisualReportControl.ShowScenarioName() = 0;
    model.PipeAt(horizontalPipe(1, 2000))->ShowOnVR = GRAPHICS::kShowVRObject;
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    EXPECT_TRUE(form.Title.Visible);
    EXPECT_EQ(form.Title.Caption, "Steam Header");
    // Clear of the window's edge, where the first glyph would lose its left side.
    for (const float zoom : {0.1f, 1.0f}) {
        form.Zoom = zoom;
        GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
        // Left and Top are in report units and become twips on the screen when multiplied by the
        // zoom. At 15 twips a pixel, 3 pixels are 45 twips, which takes an offset of 450 units at
        // zoom 0.1 but 45 at zoom 1; a constant offset could not satisfy both passes.
        const float pixel = static_cast<float>(platform::ui::screen().twipsPerPixelX());
        EXPECT_GE(form.Title.Left * zoom, 3.0f * pixel) << zoom;  // a few pixels from the edge
        EXPECT_GE(form.Title.Top * zoom, 3.0f * pixel) << zoom;
        EXPECT_LE(form.Title.Left * zoom, 20.0f * pixel) << zoom;
    }
    model.Files().VisualReportControl.TitleLeft = 400, model.Files().VisualReportControl.TitleTop = 700;
    // A drawing alone takes up the new place; the labels need not be built again for it.
    GRAPHICS::DrawVisualReport(OpenModel(), form, -1);
    EXPECT_EQ(form.Title.Left, 400.0f);
    EXPECT_EQ(form.Title.Top, 700.0f);
    model.Files().VisualReportControl.ShowTitle() = 0;
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    EXPECT_FALSE(form.Title.Visible);
    // TearDown does not put OutputControl back, so the title is cleared here, or it would reach
    // later tests.
    model.Files().OutputControl.AnalysisTitle.clear();
}

TEST_F(VisualReport, ScrollBarsAppearOnlyWhenTheZoomOutgrowsThePage) {
    model.PipeAt(horizontalPipe(1, 2000))->ShowOnVR = GRAPHICS::kShowVRObject;
    form.Zoom = 1.0f;
    WORKMOD::SizeVisualReport(OpenModel(), form);
    EXPECT_FALSE(form.HSC_VisualReport.visible());
    EXPECT_FALSE(form.VSC_VisualReport.visible());
    // The one pipe ends at x 3000, which is 6000 twips at this zoom and well within the window.
    // The bars appear all the same, so the extent they cover is not just that of the drawn
    // objects.
    form.Zoom = 2.0f;
    WORKMOD::SizeVisualReport(OpenModel(), form);
    EXPECT_TRUE(form.HSC_VisualReport.visible());
    EXPECT_TRUE(form.VSC_VisualReport.visible());
    EXPECT_TRUE(form.PIC_Corner.visible());
    // ScaleWidth is what the surface shows in report units and Width is its size in twips, so
    // their ratio has to be the zoom.
    EXPECT_NEAR(form.Surface.ScaleWidth() * 2.0, form.Surface.Width(), 1e-6);
}

TEST_F(VisualReport, AZoomChangeScalesTheTextAndTheDrawingAreaWithoutRebuilding) {
    const int16_t p = horizontalPipe(1, 2000);
    model.PipeAt(p)->ShowOnVR = GRAPHICS::kShowVRNumber | GRAPHICS::kShowVRObject;
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    // Read before the zoom changes, because the label's font is scaled in place and the old size
    // is needed for comparison.
    const float size = form.TextLabels[1].Font.size;
    const float offset = model.PipeAt(p)->VRLabelX;
    // The two numbers are percentages, the old zoom and the new one, whereas form.Zoom holds the
    // factor: 200 becomes 2.0.
    WORKMOD::RefreshVisualReport(OpenModel(), form, 100, 200);
    EXPECT_FLOAT_EQ(form.Zoom, 2.0f);
    EXPECT_FLOAT_EQ(form.TextLabels[1].Font.size, 2 * size);
    EXPECT_FLOAT_EQ(model.PipeAt(p)->VRLabelX, offset);  // the block keeps its place in report units
    EXPECT_NEAR(form.Surface.ScaleWidth() * 2.0, form.Surface.Width(), 1e-6);
    EXPECT_EQ(form.TextLabels[1].Caption, "P1");
}

// Pipes, then icons, then text blocks, then the title, then the legend.
TEST_F(VisualReport, TheDrawingPutsEachKindOverThePreviousOne) {
    const int16_t p = horizontalPipe(1, 2000);
    model.PipeAt(p)->ShowOnVR = GRAPHICS::kShowVRNumber | GRAPHICS::kShowVRObject;
    const int16_t j = addJct(1, 900, 1800, 4);
    model.JunctionAt(j)->ShowOnVR = GRAPHICS::kShowVRNumber | GRAPHICS::kShowVRObject;
    model.Files().OutputControl.AnalysisTitle = "Order";
    model.Files().VisualReportControl.ShowFileName() = 0, model.Files().VisualReportControl.ShowScenarioName() = 0;
    threeColourMap(false);
    // 75 falls under the second entry of the map, which is yellow, 65535; the line's pen is
    // checked against that colour at the end.
    values.pipes[{p, 8}] = 75;
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    std::vector<std::string> order;
    // Pictures serve both the icons and the legend, so the two are told apart by whether the item
    // points to the legend's own picture. Kinds that are not listed are passed over.
    for (const auto& item : form.Surface.items()) {
        std::string kind;
        if (item.kind == PrimitiveKind::Line) kind = "line";
        else if (item.kind == PrimitiveKind::Polygon) kind = "symbol";
        else if (item.kind == PrimitiveKind::Picture) kind = item.picture == form.Legend.Picture ? "legend" : "icon";
        else if (item.kind == PrimitiveKind::Text) kind = item.text == "Order" || item.text.find("Order\r\n") == 0 ? "title" : "text";
        else continue;
        // Neighbouring items of one kind are folded into one entry, which turns the items into a
        // list of layers. A kind that came back later, such as a line drawn after an icon, would
        // be listed twice and fail the comparison.
        if (order.empty() || order.back() != kind) order.push_back(kind);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"line", "symbol", "icon", "text", "title", "legend"}));
    // The pipe is drawn in its colour map colour.
    for (const auto& item : form.Surface.items()) {
        if (item.kind == PrimitiveKind::Line) {
            EXPECT_EQ(item.pen.color, 65535u);
        }
    }
    // Not covered by TearDown, which leaves the output control as it is.
    model.Files().OutputControl.AnalysisTitle.clear();
}

// The box a primitive covers on its surface (twips): its pen, and for text the letters as the renderer sets them.
platform::canvas::Rect coverOf(const platform::canvas::Primitive& item) {
    platform::canvas::Rect r = item.bounds();
    // For text, the right and bottom edges are measured from the letters instead of being taken
    // from the item's bounds.
    if (item.kind == PrimitiveKind::Text) {
        const platform::canvas::TextMetrics m = platform::canvas::measureTextLine(item.font, item.text);
        r.right = r.left + m.width, r.bottom = r.top + m.height;
    }
    // A pen is centred on its line, so half its width reaches out on each side: a pen 30 wide
    // covers 15 twips beyond the points.
    const double pen = item.pen.width / 2;
    return {r.left - pen, r.top - pen, r.right + pen, r.bottom + pen};
}

// A scroll step draws only what the window shows, and that exactly as a drawing of everything would.
TEST_F(VisualReport, WhatTheWindowShowsIsDrawnAsIfNothingWereLeftOut) {
    // 20 by 12 junctions 1200 apart, each row joined by pipes: far larger than the window at these zooms.
    for (int16_t row = 0; row < 12; ++row)
        for (int16_t col = 0; col < 20; ++col) {
            // Numbers run from 1 in the first row's first column to 240 in the last.
            const auto number = static_cast<int16_t>(row * 20 + col + 1);
            const int16_t j = addJct(number, 600.0f + 1200.0f * col, 600.0f + 1200.0f * row, 4);
            model.JunctionAt(j)->ShowOnVR = GRAPHICS::kShowVRNumber | GRAPHICS::kShowVRObject;
            model.JunctionAt(j)->LabelX = 0, model.JunctionAt(j)->LabelY = 500;
            // The first column has no neighbour on its left, so each row gets 19 pipes, 228
            // altogether.
            if (col == 0) continue;
            const float y = 840.0f + 1200.0f * row, x = 1200.0f * col;
            const int16_t p = addPipe(static_cast<int16_t>(model.PipeList().NumPipes + 1), {{x - 960, y}, {x + 240, y}});
            model.PipeAt(p)->LabelText = "P" + std::to_string(p);
            model.PipeAt(p)->LabelX = -100, model.PipeAt(p)->LabelY = -300;
            model.PipeAt(p)->ShowOnVR = GRAPHICS::kShowVRNumber | GRAPHICS::kShowVRData | GRAPHICS::kShowVRObject;
            // Gives 40 to 129 over the pipes, a range that takes in all three entries of the
            // colour map.
            values.pipes[{p, 8}] = 40.0 + p % 90;
        }
    chooseOutputPipeParams({8});
    threeColourMap(false);
    model.PipeGroups().WorkspacePrefs.FlowDirectionSymbol = 6;
    model.Files().VisualReportControl.ShowGrid() = 0;
    const struct {
        float zoom;
        int hScroll, vScroll;  // scroll bar values
    } cases[] = {{2.0f, 40, 30}, {2.0f, 700, 500}, {1.5f, 1100, 220}, {3.0f, 1333, 777}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        form.Zoom = c.zoom;
        // The previous pass left long numbers here. The short ones are put back so that the build
        // below again records narrow blocks.
        for (auto& [key, value] : values.pipes) value = 40.0 + key.first % 90;
        GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
        // A hidden bar would mean that the model fits in that direction, and scrolling there would
        // leave nothing to check.
        ASSERT_TRUE(form.HSC_VisualReport.visible() && form.VSC_VisualReport.visible());
        // New values make every text block wider than the drawing found it (as a time step does).
        for (auto& [key, value] : values.pipes) value = 123456789.0 + key.first;
        // Fills the blocks without rebuilding the report, so the scroll steps below meet blocks
        // wider than the places kept from the last drawing.
        GRAPHICS::FillVRTextBlocks(OpenModel(), form, -1);
        // The build measured the model's extent in its own walk: the bars are those a fresh measure gives.
        const int hMax = form.HSC_VisualReport.max(), vMax = form.VSC_VisualReport.max();
        WORKMOD::SizeVisualReport(OpenModel(), form);
        EXPECT_EQ(form.HSC_VisualReport.max(), hMax);
        EXPECT_EQ(form.VSC_VisualReport.max(), vMax);
        // Moving a bar redraws the surface for the new view as a scroll step does. What is copied
        // as "shown" below is therefore the drawing limited to the window.
        form.HSC_VisualReport.setValue(c.hScroll);
        form.VSC_VisualReport.setValue(c.vScroll);
        platform::canvas::Canvas& surface = form.Surface;
        // The window's size and corner are kept because the surface is enlarged for the second
        // drawing and has to be put back afterwards.
        const double width = surface.Width(), height = surface.Height();
        const double left = surface.ScaleLeft(), top = surface.ScaleTop();
        // A copy, since the next drawing replaces the surface's items.
        const std::vector<platform::canvas::Primitive> shown = surface.items();
        // The same drawing on an area large enough for the whole model, from the same corner at the same scale.
        surface.setSize(40000 * c.zoom, 30000 * c.zoom);
        // 40000 x zoom twips over 40000 units is the same scale as the window's, and the corner is
        // the same too. An item therefore gets equal coordinates in both drawings and the two can
        // be compared with ==.
        surface.Scale(left, top, left + 40000, top + 30000);
        GRAPHICS::DrawVisualReport(OpenModel(), form, -1);
        const std::vector<platform::canvas::Primitive> everything = surface.items();
        surface.setSize(width, height);
        surface.Scale(left, top, left + width / c.zoom, top + height / c.zoom);
        // The window's drawing is the whole drawing less items wholly outside it, in the same order.
        size_t next = 0, dropped = 0;
        // Walks both lists together. An item equal to the next shown one moves that list on; any
        // other must lie wholly outside the window. Because "shown" moves forward only on a match,
        // an item in the wrong order leaves next short of the end.
        for (const auto& item : everything) {
            if (next < shown.size() && shown[next] == item) {
                ++next;
                continue;
            }
            const platform::canvas::Rect r = coverOf(item);
            // The covering box is in twips from the surface's corner, so the window is 0 to width
            // by 0 to height. Merely touching the edge counts as inside and would have to be
            // drawn.
            EXPECT_TRUE(r.right < 0 || r.left > width || r.bottom < 0 || r.top > height)
                << "left out though in the window: kind " << static_cast<int>(item.kind) << " '" << item.text << "' at "
                << r.left << ", " << r.top;
            ++dropped;
        }
        EXPECT_EQ(next, shown.size()) << "drawn in the window but not in the whole drawing";
        // Without this the test would also pass for a scroll step that simply draws everything.
        EXPECT_GT(dropped, everything.size() / 2);
        const auto count = [&](PrimitiveKind kind) {
            return std::count_if(shown.begin(), shown.end(), [kind](const auto& item) { return item.kind == kind; });
        };
        // Each kind has to be present in the view, or its part of the comparison would have proved
        // nothing.
        EXPECT_GT(count(PrimitiveKind::Line), 0);
        EXPECT_GT(count(PrimitiveKind::Polygon), 0);
        EXPECT_GT(count(PrimitiveKind::Text), 0);
        EXPECT_GT(count(PrimitiveKind::Picture), 0);
    }
}

// A scroll step draws from the places the last drawing kept, unless the model has other objects since then.
TEST_F(VisualReport, AScrollAfterAnObjectWasAddedDrawsItToo) {
    horizontalPipe(1, 2000);
    model.PipeAt(1)->ShowOnVR = GRAPHICS::kShowVRObject;
    // Reaches far beyond the 6000 by 4500 units that the window can show at zoom 2, so there is
    // something to scroll over.
    addPipe(2, {{600, 600}, {20000, 14000}});
    model.PipeAt(2)->ShowOnVR = GRAPHICS::kShowVRObject;
    form.Zoom = 2.0f;
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    // Counts on the surface as it is at the time of the call, so the same lambda serves after each
    // step.
    const auto lines = [&] {
        return std::count_if(form.Surface.items().begin(), form.Surface.items().end(),
                             [](const auto& item) { return item.kind == PrimitiveKind::Line; });
    };
    form.VSC_VisualReport.setValue(10);
    EXPECT_EQ(lines(), 2);
    // Added with no build or drawing afterwards: the scroll step itself has to notice that the
    // model now has three pipes. At y 2600 the new one lies within the view.
    model.PipeAt(addPipe(3, {{1000, 2600}, {3000, 2600}}))->ShowOnVR = GRAPHICS::kShowVRObject;
    form.VSC_VisualReport.setValue(20);
    EXPECT_EQ(lines(), 3);
    // Drawn whole, the places are kept again: the next step draws the same three.
    form.VSC_VisualReport.setValue(30);
    EXPECT_EQ(lines(), 3);
}

// Text blocks filled anew (a time step) can reach where the last drawing did not find them: the next scroll step
// must draw such a block all the same, as a whole drawing of that view does.
TEST_F(VisualReport, AScrollAfterTheTextBlocksWereFilledAnewDrawsABlockThatNowReachesIn) {
    const int16_t p = horizontalPipe(1, 2000);
    model.PipeAt(p)->ShowOnVR = GRAPHICS::kShowVRData | GRAPHICS::kShowVRObject;
    addPipe(2, {{600, 600}, {20000, 14000}});  // makes the model larger than the window
    model.PipeAt(2)->ShowOnVR = GRAPHICS::kShowVRObject;
    // The fake answers a text parameter with pipeText whatever the pipe, so the width of the block
    // can be set directly.
    chooseOutputPipeParams({110});  // a text value
    values.pipeText = "1";
    form.Zoom = 2.0f;
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    ASSERT_EQ(form.TextLabels.size(), 2u);
    const ReportTextLabel& label = form.TextLabels[1];
    // How far the drawing found the short block to reach.
    const auto kept = std::find_if(form.DrawnLabels.begin(), form.DrawnLabels.end(),
                                   [](const auto& place) { return place.Item == 1; });
    ASSERT_NE(kept, form.DrawnLabels.end());
    // Copied out now, because the later steps may renew the kept places and make the iterator
    // invalid.
    const double keptRight = kept->Right;

    values.pipeText = "12 (in), 345 (out), 6789 (branch)";
    GRAPHICS::FillVRTextBlocks(OpenModel(), form, -1);
    // The view's left edge lies beyond where the short block could reach, yet inside the long one's letters.
    form.HSC_VisualReport.setValue(static_cast<int>(std::ceil(keptRight * form.ScrollFactor())) + 1);
    const double viewLeft = form.Surface.ScaleLeft();
    // These two conditions frame the case: by its kept place the block is out of view, but its new
    // text still reaches at least 100 units into it. If either failed, the rest would pass without
    // testing anything.
    ASSERT_GT(viewLeft, keptRight);
    ASSERT_LT(viewLeft, label.Left + label.Width - 100) << label.Caption;
    const std::vector<platform::canvas::Primitive> stepped = form.Surface.items();
    EXPECT_TRUE(std::any_of(stepped.begin(), stepped.end(), [&](const auto& item) {
        return item.kind == PrimitiveKind::Text && item.text == label.Caption;
    })) << "the block filled anew is missing from the scroll step";
    // Draws the same view in full. The scroll step must match it item for item and in the same
    // order, not merely contain the block.
    GRAPHICS::DrawVisualReport(OpenModel(), form, -1);
    EXPECT_TRUE(stepped == form.Surface.items()) << "the scroll step differs from a whole drawing of its view";
}

// A pipe moved while the report was cleared (the counts unchanged) is found at its new place by the scroll steps
// after the report is built again, though its old place lies outside the new view.
TEST_F(VisualReport, AfterTheReportWasClearedAndBuiltAgainAScrollDrawsAMovedPipeWhereItIsNow) {
    horizontalPipe(1, 2000);
    model.PipeAt(1)->ShowOnVR = GRAPHICS::kShowVRObject;
    addPipe(2, {{600, 600}, {20000, 14000}});  // makes the model larger than the window
    model.PipeAt(2)->ShowOnVR = GRAPHICS::kShowVRObject;
    form.Zoom = 2.0f;
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    // Clearing must also drop the places kept for scrolling. The number of pipes stays at two
    // throughout, so a check of the counts alone could not tell that one of them has moved.
    GRAPHICS::ClearVisualReport(OpenModel(), form);
    CPipe& moved = *model.PipeAt(1);
    // Vertices count from 1. The pipe goes from (1000..3000, 2000) to (14000..16000, 9000), which
    // the view scrolled to (13000, 8000) shows while the old place is outside it.
    moved.Xwksp(1, 14000), moved.Ywksp(1, 9000);
    moved.Xwksp(2, 16000), moved.Ywksp(2, 9000);
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    form.HSC_VisualReport.setValue(static_cast<int>(13000 * form.ScrollFactor()));
    form.VSC_VisualReport.setValue(static_cast<int>(8000 * form.ScrollFactor()));
    const platform::canvas::Canvas& surface = form.Surface;
    ASSERT_NEAR(surface.ScaleLeft(), 13000, 1);
    ASSERT_NEAR(surface.ScaleTop(), 8000, 1);
    const std::vector<platform::canvas::Primitive> stepped = surface.items();
    // The items hold twips from the surface's corner, so the points are turned back into report
    // units before comparing. The tolerance of 2 leaves room for the rounding of the scroll
    // position to a whole bar value.
    EXPECT_TRUE(std::any_of(stepped.begin(), stepped.end(), [&](const auto& item) {
        return item.kind == PrimitiveKind::Line && item.points.size() == 2 &&
               std::abs(surface.fromTwipsX(item.points[0].x) - 14000) < 2 &&
               std::abs(surface.fromTwipsY(item.points[0].y) - 9000) < 2 &&
               std::abs(surface.fromTwipsX(item.points[1].x) - 16000) < 2;
    })) << "the moved pipe is missing from the scroll step";
    GRAPHICS::DrawVisualReport(OpenModel(), form, -1);
    EXPECT_TRUE(stepped == form.Surface.items()) << "the scroll step differs from a whole drawing of its view";
}

// The flow symbol stays at the middle of its pipe however far the report is scrolled.
TEST_F(VisualReport, TheFlowSymbolStaysOnItsPipeWhenScrolled) {
    horizontalPipe(1, 2000);
    model.PipeAt(1)->ShowOnVR = GRAPHICS::kShowVRObject;
    addPipe(2, {{600, 600}, {20000, 14000}});  // makes the model larger than the window
    model.PipeAt(2)->ShowOnVR = GRAPHICS::kShowVRObject;
    model.PipeGroups().WorkspacePrefs.FlowDirectionSymbol = 2;
    model.PipeGroups().WorkspacePrefs.PipeThickness = 2;  // four pixels at this zoom: the symbol at its base size
    // The zoom is put into the workspace's view state as well as the window, so that both hold the
    // same factor when the symbol is sized.
    form.Zoom = WORKMOD::WorkspaceState().VisualReportView.Zoom = 2.0f;
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    // The unscrolled view is checked first. A symbol placed without regard to the scroll position
    // would pass there and fail at 60 and 120.
    for (const int scroll : {0, 60, 120}) {
        SCOPED_TRACE(scroll);
        form.HSC_VisualReport.setValue(scroll);
        form.VSC_VisualReport.setValue(scroll);
        const platform::canvas::Canvas& surface = form.Surface;
        ASSERT_NEAR(surface.ScaleLeft(), scroll / form.ScrollFactor(), 1e-3);
        // The first pipe's symbol comes first.
        const auto symbol = std::find_if(surface.items().begin(), surface.items().end(),
                                         [](const auto& item) { return item.kind == PrimitiveKind::Polygon; });
        ASSERT_NE(symbol, surface.items().end());
        // The triangle's centre, a sixth of its 120 long side behind the middle of the pipe, (2000, 2000).
        double x = 0, y = 0;
        // The mean of the three corners is the centroid. In a triangle 120 long it lies a third of
        // the length, 40, from the base, which is 20 behind the middle, hence 2000 - 20 = 1980.
        for (const auto& point : symbol->points) {
            x += surface.fromTwipsX(point.x) / 3;
            y += surface.fromTwipsY(point.y) / 3;
        }
        EXPECT_NEAR(x, 2000 - 20, 8);
        EXPECT_NEAR(y, 2000, 8);
    }
}

TEST_F(VisualReport, ASmallReportRendersLikeItsReferencePicture) {
    // Each junction's position is the corner of its icon. With an icon 480 wide the centres are
    // (840, 1440) and (4440, 1440), which are the ends given to the pipe below.
    const int16_t a = addJct(1, 600, 1200, 4);
    const int16_t b = addJct(2, 4200, 1200, 4);
    const int16_t p = addPipe(1, {{840, 1440}, {4440, 1440}});
    model.PipeAt(p)->LabelText = "P1";
    model.PipeAt(p)->LabelX = -100, model.PipeAt(p)->LabelY = -400;
    model.PipeAt(p)->ShowOnVR = GRAPHICS::kShowVRNumber | GRAPHICS::kShowVRData | GRAPHICS::kShowVRObject;
    for (int16_t j : {a, b}) {
        model.JunctionAt(j)->ShowOnVR = GRAPHICS::kShowVRNumber | GRAPHICS::kShowVRObject;
        model.JunctionAt(j)->LabelX = 0, model.JunctionAt(j)->LabelY = 500;
    }
    chooseOutputPipeParams({8});
    values.pipes[{p, 8}] = 75;
    threeColourMap(false);
    model.Files().VisualReportControl.ShowTitle() = 0, model.Files().VisualReportControl.ShowFileName() = 0, model.Files().VisualReportControl.ShowScenarioName() = 0;
    model.Files().VisualReportControl.LegendLeft = 3000, model.Files().VisualReportControl.LegendTop = 2000;
    // The picture is compared pixel by pixel, so the fonts are named here rather than left to the
    // defaults.
    for (VisualReportFont* f : {&model.Files().VisualReportControl.DataFont, &model.Files().VisualReportControl.LegendFont}) f->Name = "DejaVu Sans";
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    // The part of the drawing area that holds the model.
    platform::canvas::DisplayList picture = form.Surface.snapshot();
    picture.width = 6000, picture.height = 4800;
    testsupport::TempFolder folder("stravo-visual-report");
    const std::string path = (folder / "visual_report.png").string();
    ASSERT_TRUE(platform::canvas::writePng(picture, path).ok);
    const auto rendered = platform::canvas::LoadPicture(path).image;
    // When the variable names a folder, the rendered picture is copied there and replaces an older
    // copy. The temporary folder is gone after the test, so this is the way to look at a result
    // that differs.
    if (const char* keep = std::getenv("STRAVO_KEEP_PICTURES"))
        std::filesystem::copy_file(path, std::string(keep) + "/visual_report.png", std::filesystem::copy_options::overwrite_existing);
    const auto reference = platform::canvas::LoadPicture(std::string(STRAVO_TESTDATA_DIR) + "/report/visual_report.png").image;
    ASSERT_TRUE(rendered && reference);
    // The sizes are asserted first because the loop below reads both pictures at the same
    // coordinates.
    ASSERT_EQ(rendered->width(), reference->width());
    ASSERT_EQ(rendered->height(), reference->height());
    // Font rasterisers differ a little between machines: allow 1 % of the pixels to differ strongly.
    int differing = 0;
    for (int y = 0; y < rendered->height(); ++y)
        for (int x = 0; x < rendered->width(); ++x) {
            const uint32_t u = rendered->pixel(x, y), v = reference->pixel(x, y);
            int d = 0;
            // Adds up the differences of the three colour bytes, giving 0 to 765; the top byte is
            // left out. A pixel counts as different above 96, about 32 a channel, so a slightly
            // shifted shade at the edge of a letter is let through.
            for (int shift : {0, 8, 16}) d += std::abs(static_cast<int>((u >> shift) & 0xFF) - static_cast<int>((v >> shift) & 0xFF));
            if (d > 96) ++differing;
        }
    // A share of the picture rather than a fixed number: at 400 by 320 pixels 1280 may differ.
    EXPECT_LE(differing, rendered->width() * rendered->height() / 100);
}

TEST_F(VisualReport, ADraggedBlockStoresItsOffsetWhereverItIsDropped) {
    const int16_t p = horizontalPipe(1, 2000);
    model.PipeAt(p)->ShowOnVR = GRAPHICS::kShowVRNumber | GRAPHICS::kShowVRObject;
    const int16_t j = addJct(4, 5000, 5000);
    model.JunctionAt(j)->ShowOnVR = GRAPHICS::kShowVRNumber;
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    // The arguments are the label's number and the point inside it that was pressed. That point is
    // taken off again at the drop, so the block does not jump until its corner is under the
    // pointer.
    form.LBL_Text_MouseDown(1, 30, 40);
    // Signed like the other object indices: negative for a pipe, positive for a junction, and 0
    // once nothing is being dragged.
    EXPECT_EQ(form.ActiveObject, -p);
    form.PIC_VisualReport_DragDrop(2530, 1040);
    // Left 2500, top 1000 less the pipe's centre (2000, 2000).
    EXPECT_FLOAT_EQ(model.PipeAt(p)->VRLabelX, 500.0f);
    EXPECT_FLOAT_EQ(model.PipeAt(p)->VRLabelY, -1000.0f);
    EXPECT_EQ(form.ActiveObject, 0);

    // Dropped on the junction's label: the point inside that label is counted from the drawing area.
    const ReportTextLabel& other = form.TextLabels[2];
    form.LBL_Text_MouseDown(1, 10, 10);
    // The pointer is 20 and 15 into the other label, and the block was held at (10, 10), so its
    // corner lands at other.Left + 10 and other.Top + 5. The pipe's centre of 2000 is then taken
    // off to get the stored offset.
    form.ControlDragDrop(other.Left, other.Top, 20, 15);
    EXPECT_FLOAT_EQ(model.PipeAt(p)->VRLabelX, other.Left + 10 - 2000.0f);
    EXPECT_FLOAT_EQ(model.PipeAt(p)->VRLabelY, other.Top + 5 - 2000.0f);
    // The label on the screen moves at the drop as well, not just the offset in the model.
    EXPECT_FLOAT_EQ(form.TextLabels[1].Left, other.Left + 10);

    form.PIC_Legend_MouseDown(5, 5);
    // The legend belongs to no object, so its place is stored as it is: 105 - 5 = 100 and 205 - 5
    // = 200, with no centre taken off.
    form.PIC_VisualReport_DragDrop(105, 205);
    EXPECT_EQ(model.Files().VisualReportControl.LegendLeft, 100.0f);
    EXPECT_EQ(model.Files().VisualReportControl.LegendTop, 200.0f);
}

TEST_F(VisualReport, TheCloseBoxMinimisesAndKeepsTheReport) {
    form.Show();
    model.PipeAt(horizontalPipe(1, 2000))->ShowOnVR = GRAPHICS::kShowVRNumber;
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    // Closing by the user is refused: the window reports false, stays loaded and is minimised, so
    // the text blocks survive.
    EXPECT_FALSE(form.user().close());
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(form.windowState(), platform::ui::vbMinimized);
    EXPECT_TRUE(form.ContentExists());
    // An unload asked for by the program itself goes through, which is how the window can still be
    // removed.
    EXPECT_TRUE(form.Unload(platform::ui::vbFormCode));
}

TEST_F(VisualReport, TheSliderRunsOverTheSavedStepsWithAtMostFiftyTicks) {
    model.Files().AnalysisType = 0;
    model.Files().TransientControl.TotalSteps = 500;
    model.Files().TransientControl.Frequency = 2;
    // 500 steps saved at every second one make 250 positions, and 250 / 50 gives a tick at each
    // fifth. The slider counts saved steps while CurrentStep counts solver steps, so step 40 is
    // position 20 and position 30 is step 60.
    form.SetupSlider(OpenModel(), 40);
    EXPECT_EQ(form.SLD_TimeStep.min(), 0);
    EXPECT_EQ(form.SLD_TimeStep.max(), 250);
    EXPECT_EQ(form.SLD_TimeStep.tickFrequency(), 5);
    EXPECT_EQ(form.SLD_TimeStep.value(), 20);
    form.SLD_TimeStep.setValue(30);
    EXPECT_EQ(form.CurrentStep, 60);
}

TEST_F(VisualReport, TheTimePanelRowsTheLabelFourButtonsAndTheSlider) {
    // Puts default screen metrics in place until the test ends, so that the widths do not depend
    // on what an earlier test left behind.
    platform::ui::ScopedScreen metrics{platform::ui::ScreenMetrics{}};
    model.Files().AnalysisType = 0;
    model.Files().TransientControl.TotalSteps = 100;
    model.Files().TransientControl.Frequency = 1;
    model.Files().VisualReportControl.DisplayMode = kVisualReportOutputMode;
    form.Show();
    WORKMOD::SizeVisualReport(OpenModel(), form);
    ASSERT_TRUE(form.PIC_TimeStep.visible());
    const int pixel = platform::ui::screen().twipsPerPixelX();
    // The time in the caption changes the label's width, and the row has to be laid out again from
    // it. A single step could not show that the buttons and the slider follow.
    for (const int32_t step : {0, 60}) {
        form.SetupSlider(OpenModel(), step);
        const int labelRight = form.LBL_Time.left() + form.LBL_Time.width();
        EXPECT_EQ(form.LBL_Time.width(), platform::ui::screen().textWidth(form.LBL_Time.caption(), form.LBL_Time.font()));
        EXPECT_EQ(form.BTN_TimeStep[0].left(), labelRight + 4 * pixel);
        for (int i = 1; i < 4; ++i) {
            EXPECT_TRUE(form.BTN_TimeStep[i].visible());
            // The buttons stand edge to edge; the gap of four pixels is kept just before the first
            // and after the last.
            EXPECT_EQ(form.BTN_TimeStep[i].left(), form.BTN_TimeStep[i - 1].left() + form.BTN_TimeStep[i - 1].width());
        }
        EXPECT_EQ(form.SLD_TimeStep.left(), form.BTN_TimeStep[3].left() + form.BTN_TimeStep[3].width() + 4 * pixel);
        // The slider takes whatever is left, so its right end meets the edge of the panel however
        // wide the label is.
        EXPECT_EQ(form.SLD_TimeStep.left() + form.SLD_TimeStep.width(), form.PIC_TimeStep.width());
    }
}

TEST_F(VisualReport, ActivationBuildsAnAutomaticReportOnceAndContentSwitchesTheTools) {
    EXPECT_FALSE(shell.enabled[471]);
    EXPECT_TRUE(form.LBL_Directions.visible());
    model.PipeAt(horizontalPipe(1, 2000))->ShowOnVR = GRAPHICS::kShowVRNumber;
    model.Files().VisualReportControl.DisplayMode = kVisualReportOutputMode;
    model.Files().VisualReportControl.AutoRefresh = -1;
    // The first activation finds no content and the automatic setting on, so it builds the report.
    // That build is the one change to the model counted below.
    form.Form_Activate();
    EXPECT_EQ(shell.active, 5);
    EXPECT_TRUE(form.ContentExists());
    EXPECT_EQ(shell.changes, 1);
    EXPECT_FALSE(form.LBL_Directions.visible());
    for (int32_t tool : {471, 472, 473, 474, 413, 411}) EXPECT_TRUE(shell.enabled[tool]) << tool;
    // The report drawn in front updates the menus (their zoom entries), then each activation does.
    form.Form_Activate();
    EXPECT_EQ(shell.changes, 1);
    // One update comes from the build and one from each of the two activations.
    EXPECT_EQ(shell.menus, 3);

    // Clearing also resets the display mode and switches the tools off again, so the window is
    // back where it was before the first build.
    GRAPHICS::ClearVisualReport(OpenModel(), form);
    EXPECT_FALSE(form.ContentExists());
    EXPECT_EQ(model.Files().VisualReportControl.DisplayMode, kVisualReportNoMode);
    EXPECT_FALSE(shell.enabled[471]);
}

// An annotation of the given window with its box at (x, y), 600 by 300.
int16_t addAnnotation(int16_t owner, float x, float y) {
    // The new annotation is the last in the list and numbers start at 1, so the count after
    // creation is its number. An owner of 2 means the visual report and 1 the workspace.
    CAnnotation& a = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(OpenModel());
    a.OwnerForm = owner;
    a.X1 = x, a.Y1 = y, a.X2 = x + 600, a.Y2 = y + 300;
    a.ShowTextBox = true;
    return WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.NumAnnotations();
}

TEST_F(VisualReport, AnAnnotationMovesByTheDragUnlessEscapeWasPressedOrItWasNotMoved) {
    model.PipeAt(horizontalPipe(1, 2000))->ShowOnVR = GRAPHICS::kShowVRObject;
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    const int16_t n = addAnnotation(2, 1000, 1000);
    CAnnotation& a = *WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(n);

    // The point is relative to the annotation's own control. The press selects it and starts a
    // move, which is mode 1.
    form.VSDraw_MouseDown(n, 10, 10);
    EXPECT_EQ(form.VisualReportMode, 1);
    EXPECT_TRUE(a.Selected);
    form.VSDraw_MouseMove(n, 200, 100);
    // Escape comes before the release, so the release 290 twips away must leave the annotation in
    // place and end the mode.
    form.Form_KeyDown(platform::ui::vbKeyEscape);
    form.VSDraw_MouseUp(n, 300, 300);
    EXPECT_FLOAT_EQ(a.TrueX1(model), 1000.0f);
    EXPECT_FLOAT_EQ(a.TrueY1(model), 1000.0f);
    EXPECT_EQ(form.VisualReportMode, 0);

    form.VSDraw_MouseDown(n, 10, 10);
    // Released at the point of the press, this is a plain click: the annotation stays selected
    // without being moved.
    form.VSDraw_MouseUp(n, 10, 10);
    EXPECT_FLOAT_EQ(a.TrueX1(model), 1000.0f);

    form.VSDraw_MouseDown(n, 10, 10);
    form.VSDraw_MouseMove(n, 60, 30);
    form.VSDraw_MouseMove(n, 80, 40);
    // Only the latest outline stands: the previous one was erased by drawing it again.
    int outlines = 0;
    // Draw mode 7 is the inverting mode of the outline; a second drawing of it at the same place
    // restores what was beneath.
    for (const auto& item : form.Surface.items())
        if (item.drawMode == 7) ++outlines;
    EXPECT_EQ(outlines, 1);
    // The move is measured from the press to the release, 110 - 10 = 100 and 60 - 10 = 50. The two
    // moves in between do not add to it.
    form.VSDraw_MouseUp(n, 110, 60);
    EXPECT_FLOAT_EQ(a.TrueX1(model), 1100.0f);
    EXPECT_FLOAT_EQ(a.TrueY1(model), 1050.0f);
    // The rubber band was drawn inverted and is not left in the picture.
    for (const auto& item : form.Surface.items()) EXPECT_NE(item.drawMode, 7);
}

TEST_F(VisualReport, AnnotationsStandInTheirOwnDrawingControlsWhichMoveThem) {
    model.PipeAt(horizontalPipe(1, 2000))->ShowOnVR = GRAPHICS::kShowVRObject;
    const int16_t mine = addAnnotation(2, 1000, 1000);
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(mine)->ShowText = true;
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(mine)->Text = "Relief header";
    const int16_t hidden = addAnnotation(1, 3000, 500);
    // The annotation still exists in the list but gets no control here, so the surface has one
    // child instead of two.
    WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(hidden)->ShowOnVR = false;
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    ASSERT_EQ(form.Surface.children().size(), 1u);
    platform::canvas::DrawControl& box = *form.Surface.children()[0];
    // The control's place is in twips on the surface, whereas the annotation's is in report units,
    // so the expected value is converted first.
    EXPECT_DOUBLE_EQ(box.Left(), form.Surface.toTwipsX(1000));
    bool texted = false;
    for (const auto& item : box.items()) texted = texted || item.text == "Relief header";
    EXPECT_TRUE(texted);
    // A drag on the control moves the annotation, and the control follows it.
    box.mouseDown(platform::canvas::kLeftButton, 0, 20, 20);
    box.mouseMove(platform::canvas::kLeftButton, 0, 120, 70);
    // From (20, 20) to (220, 120) is 200 across, which takes x from 1000 to 1200.
    box.mouseUp(platform::canvas::kLeftButton, 0, 220, 120);
    EXPECT_FLOAT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(mine)->TrueX1(model), 1200.0f);
    // The child is fetched from the surface again instead of through "box", because the redraw may
    // have put another control in its place.
    ASSERT_EQ(form.Surface.children().size(), 1u);
    EXPECT_DOUBLE_EQ(form.Surface.children()[0]->Left(), form.Surface.toTwipsX(1200));
    // A deleted annotation loses its control at the next drawing.
    GRAPHICS::DeleteVisualReportAnnotation(OpenModel(), form);
    EXPECT_TRUE(form.Surface.children().empty());
}

TEST_F(VisualReport, AWorkspaceAnnotationIsNeitherEditedNorDeletedHere) {
    const int16_t mine = addAnnotation(2, 500, 500);
    const int16_t theirs = addAnnotation(1, 3000, 500);
    // Refused with a warning before anything is selected, so the annotation index is still 0
    // afterwards.
    form.VSDraw_DblClick(theirs);
    EXPECT_EQ(shell.warnings.back(), "This annotation cannot be edited on the Visual Report because it is a Workspace "
                                     "annotation. You can only edit this annotation on the Workspace.");
    EXPECT_EQ(form.getAnnotationIndex(), 0);
    // The press does select the workspace annotation, though the drag of 300 leaves it where it
    // is. That selection is what the deletion below meets and refuses.
    form.VSDraw_MouseDown(theirs, 5, 5);
    form.VSDraw_MouseUp(theirs, 305, 5);
    EXPECT_FLOAT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(theirs)->TrueX1(model), 3000.0f);  // it moves only on the workspace
    GRAPHICS::DeleteVisualReportAnnotation(OpenModel(), form);
    EXPECT_EQ(shell.warnings.back(), "This annotation cannot be deleted on the Visual Report because it is a Workspace "
                                     "annotation. You can only delete this annotation on the Workspace.");
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations(), 2);

    // A press and release at one point selects the report's own annotation in place of the other,
    // and the deletion then goes through.
    form.VSDraw_MouseDown(mine, 5, 5);
    form.VSDraw_MouseUp(mine, 5, 5);
    GRAPHICS::DeleteVisualReportAnnotation(OpenModel(), form);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations(), 1);
    EXPECT_EQ(form.getAnnotationIndex(), 0);
    // The deletion before this one cleared the selection, so nothing must be removed here.
    GRAPHICS::DeleteVisualReportAnnotation(OpenModel(), form);  // nothing selected: a beep
    EXPECT_EQ(answers->beeps, 1);
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations(), 1);
}

TEST_F(VisualReport, ThePrintedLegendIsMeasuredThenCentredAndFramed) {
    testsupport::TempFolder folder("stravo-legend-print");
    // Sends the printer's output to the temporary folder and stays in force until the test ends.
    // The folder is declared first, so it outlives the print system.
    platform::print::ScopedPrintSystem printers{{}, folder.path().string()};
    const int16_t p = horizontalPipe(1, 1000);
    model.PipeAt(p)->ShowOnVR = GRAPHICS::kShowVRObject;
    threeColourMap(false);
    model.Files().VisualReportControl.ShowTitle() = 0, model.Files().VisualReportControl.ShowFileName() = 0, model.Files().VisualReportControl.ShowScenarioName() = 0;
    model.Files().VisualReportControl.LegendLeft = 3000, model.Files().VisualReportControl.LegendTop = 2000;
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    ASSERT_TRUE(form.Legend.Visible);
    // Done before the form is loaded, so that window setups left by an earlier test do not shape
    // this page.
    PrinterMod::ResetWindowSetups();
    PrinterForm& printForm = PrinterMod::LoadPrinterForm(OpenModel());
    printForm.Options.PrimaryWindow = PrinterMod::kVisualReport;
    PrinterMod::NetworkPicturePrinter printer;
    printer.Report = &form;
    for (const bool mono : {false, true}) {
        printForm.Options.Monochrome = mono;
        ASSERT_EQ(printer.PrintPictureWindow(OpenModel(), printForm, PrinterMod::kVisualReport, 0), PrinterMod::kBuildDone);
        platform::print::PrintControl& c = printForm.vsPrinter;
        const auto page = c.PagePicture(1);
        // The legend's place is counted from the printable area, so the page margins are added
        // before comparing with items on the page.
        const double left = 3000 + c.MarginLeft(), top = 2000 + c.MarginTop();
        std::vector<platform::canvas::Primitive> boxes, frames;
        std::map<std::string, platform::canvas::Primitive> texts;
        // The colour boxes are the solid rectangles one indent of 100 inside the legend, and the
        // frame is the transparent one. Texts are kept by their wording, so with equal texts the
        // last one drawn would be found.
        for (const auto& item : page->items) {
            if (item.kind == PrimitiveKind::Rectangle && item.brush.style == platform::canvas::kFillSolid &&
                item.points[0].x == left + 100)
                boxes.push_back(item);
            if (item.kind == PrimitiveKind::Rectangle && item.brush.style == platform::canvas::kFillTransparent)
                frames.push_back(item);
            if (item.kind == PrimitiveKind::Text) texts[item.text] = item;
        }
        ASSERT_EQ(boxes.size(), 3u);
        // In monochrome each box is black whatever its entry's colour; otherwise the colours come
        // in the order of the map's entries.
        const std::vector<platform::canvas::Color> colours =
            mono ? std::vector<platform::canvas::Color>(3, platform::canvas::vbBlack) : std::vector<platform::canvas::Color>{255, 65535, 65280};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(boxes[i].brush.color, colours[i]);
            EXPECT_DOUBLE_EQ(boxes[i].points[1].x - boxes[i].points[0].x, 250.0);
        }
        ASSERT_EQ(frames.size(), 1u);
        const auto& frame = frames[0];
        EXPECT_DOUBLE_EQ(frame.points[0].x, left);
        EXPECT_DOUBLE_EQ(frame.points[0].y, top);
        // The widest line decides the width; each heading stands in its middle.
        ASSERT_TRUE(texts.count("COLORS"));
        ASSERT_TRUE(texts.count("> 100"));
        const double width = frame.points[1].x - frame.points[0].x;
        // Across an entry stand an indent, the box of 250, an indent, the text and a closing
        // indent, hence three times 100 plus 250. The frame may be wider if another line is
        // longer.
        const double entryWidth = c.TextWidth("> 100") + 3 * 100 + 250;
        EXPECT_GE(width + 1e-9, entryWidth);
        // The heading was measured bold at 1.2 times the size; it is centred in the frame.
        const auto& heading = texts["COLORS"];
        EXPECT_GT(heading.font.size, texts["> 100"].font.size);
        EXPECT_TRUE(heading.font.bold);
        // The control measures text in its current font, so the heading's name, size and weight
        // are set before its width is asked for. Measured in the entries' font, the expected
        // centre would be wrong.
        c.FontName(heading.font.name);
        c.FontSize(heading.font.size);
        c.FontBold(true);
        EXPECT_NEAR(heading.points[0].x - left, (width - c.TextWidth("COLORS")) / 2, 1e-6);
        // One indent, the 250 box and another indent come before the text: 100 + 250 + 100 = 450.
        EXPECT_EQ(texts["> 100"].points[0].x, left + 2 * 100 + 250);
        EXPECT_EQ(heading.textColor, mono ? platform::canvas::vbBlack : static_cast<platform::canvas::Color>(model.PipeGroups().WorkspacePrefs.LabelColor));
        // The frame ends one indent below the last entry's box.
        EXPECT_DOUBLE_EQ(frame.points[1].y, boxes.back().points[1].y + 100);
    }
    // Other tests load the same form through PrinterMod, so it is unloaded here instead of being
    // left open for them.
    PrinterMod::UnloadPrinterForm();
}

TEST_F(VisualReport, TheWorkspacesBackgroundPictureLiesUnderTheReportWhenChosen) {
    testsupport::TempFolder folder("stravo-report-background");
    platform::canvas::DisplayList drawing;
    // The file's own size does not matter: the drawing uses the 6000 by 3000 that the surroundings
    // report.
    drawing.width = drawing.height = 200;
    const std::string png = (folder / "site.png").string();
    ASSERT_TRUE(platform::canvas::writePng(drawing, png).ok);
    // Answers the report's request for a background with the file just written and a workspace
    // size. The rest of the print surroundings comes from the shared fake.
    struct WithBackground : printtest::FakeSurroundings {
        bool BackgroundPicture(std::string& path, double& width, double& height) override {
            path = file;
            width = 6000;
            height = 3000;
            return true;
        }
        std::string file;
    } around;
    around.file = png;
    Link<PrinterMod::PrintSurroundings>::Scoped link{&around};
    horizontalPipe(1, 1000);
    for (const bool chosen : {false, true}) {
        // Tried switched off first: the surroundings offer a picture in both passes, so the
        // setting alone decides whether it is drawn.
        model.Files().VisualReportControl.ShowBackgroundPicture() = chosen ? -1 : 0;
        GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
        const platform::canvas::DisplayList picture = form.Surface.snapshot();
        std::vector<size_t> images;
        for (size_t i = 0; i < picture.items.size(); ++i)
            if (picture.items[i].kind == PrimitiveKind::Image) images.push_back(i);
        ASSERT_EQ(images.size(), chosen ? 1u : 0u);
        if (!chosen) continue;
        // First, under everything, from the origin at the picture's workspace size.
        EXPECT_EQ(images[0], 0u);
        const auto& image = picture.items[images[0]];
        EXPECT_DOUBLE_EQ(image.points[0].x, 0.0);
        EXPECT_DOUBLE_EQ(image.points[0].y, 0.0);
        EXPECT_DOUBLE_EQ(image.points[1].x, 6000.0);
        EXPECT_DOUBLE_EQ(image.points[1].y, 3000.0);
    }
}

TEST_F(VisualReport, LostWorkspaceLabelsGoBackToTheirDefaultPlaces) {
    // Two pipes and two junctions, one of each with its label off the area and one with its label
    // inside. All four are marked as moved by the user, so that mark alone cannot decide which are
    // reset.
    const int16_t lost = horizontalPipe(1, 1000);
    const int16_t kept = horizontalPipe(2, 3000);
    model.PipeAt(lost)->WSLabelDefaultLocation = false;
    model.PipeAt(lost)->LabelX = -5000;  // absolute x -3000
    // Its label stays at the helper's offsets, at (1900, 2700), which is inside the area and must
    // be left alone.
    model.PipeAt(kept)->WSLabelDefaultLocation = false;
    const int16_t above = addJct(1, 600, 1200);
    const int16_t placed = addJct(2, 4200, 1200);
    for (int16_t j : {above, placed}) model.JunctionAt(j)->WSLabelDefaultLocation = false, model.JunctionAt(j)->LabelX = 0;
    model.JunctionAt(above)->LabelY = -1500;  // absolute y -300
    model.JunctionAt(placed)->LabelY = 500;
    // Drops the calls recorded while the objects were added, so the comparison at the end sees
    // just those of the reset.
    actions.calls.clear();
    GRAPHICS::ResetLabelLocations(OpenModel());
    EXPECT_TRUE(model.PipeAt(lost)->WSLabelDefaultLocation);
    EXPECT_GE(model.PipeAt(lost)->AbsoluteLabelX(), 0.0f);
    // The user's own place survives, both the mark and the offset.
    EXPECT_FALSE(model.PipeAt(kept)->WSLabelDefaultLocation);
    EXPECT_FLOAT_EQ(model.PipeAt(kept)->LabelX, -100.0f);
    EXPECT_TRUE(model.JunctionAt(above)->WSLabelDefaultLocation);
    EXPECT_FALSE(model.JunctionAt(placed)->WSLabelDefaultLocation);
    // The labels are redrawn once for the whole reset, not once for each label put back.
    EXPECT_EQ(actions.calls, std::vector<std::string>{"labels 0 0"});
}

TEST_F(VisualReport, APrintedExtendedTimeReportTellsTheTimeUnderItsTitle) {
    testsupport::TempFolder folder("stravo-title-print");
    platform::print::ScopedPrintSystem printers{{}, folder.path().string()};
    horizontalPipe(1, 1000);
    model.Files().VisualReportControl.ShowTitle() = -1, model.Files().VisualReportControl.ShowFileName() = 0, model.Files().VisualReportControl.ShowScenarioName() = 0;
    model.Files().VisualReportControl.TitleLeft = 500, model.Files().VisualReportControl.TitleTop = 300;
    // Kept because TearDown does not restore the output control.
    const std::string analysisTitle = model.Files().OutputControl.AnalysisTitle;
    model.Files().OutputControl.AnalysisTitle = "Winter peak";
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    // Put back right after the build, yet the page below still reads "Winter peak": the print
    // takes the caption the window was built with, not the model's present title.
    model.Files().OutputControl.AnalysisTitle = analysisTitle;
    ASSERT_TRUE(form.Title.Visible);
    PrinterForm& printForm = PrinterMod::LoadPrinterForm(OpenModel());
    printForm.Options.PrimaryWindow = PrinterMod::kVisualReport;
    PrinterMod::NetworkPicturePrinter printer;
    printer.Report = &form;
    for (const bool stepping : {false, true}) {
        // The time line depends on the time panel being visible. The caption is set in both
        // passes, so the text alone must not make it print.
        form.PIC_TimeStep.setVisible(stepping);
        form.LBL_Time.setCaption("Time: 30 sec");
        ASSERT_EQ(printer.PrintPictureWindow(OpenModel(), printForm, PrinterMod::kVisualReport, 0), PrinterMod::kBuildDone);
        platform::print::PrintControl& c = printForm.vsPrinter;
        const auto page = c.PagePicture(1);
        // Both point into the page's items, which stay alive because "page" is held until the end
        // of the pass.
        const platform::canvas::Primitive* title = nullptr;
        const platform::canvas::Primitive* time = nullptr;
        for (const auto& item : page->items) {
            if (item.kind != PrimitiveKind::Text) continue;
            if (item.text == "Winter peak") title = &item;
            if (item.text == "Time: 30 sec") time = &item;
        }
        ASSERT_NE(title, nullptr);
        EXPECT_DOUBLE_EQ(title->points[0].x, 500 + c.MarginLeft());
        // Present exactly when the panel is shown, which also covers the pass in which it must be
        // missing.
        ASSERT_EQ(time != nullptr, stepping);
        if (!stepping) continue;
        EXPECT_DOUBLE_EQ(time->points[0].x, title->points[0].x);
        EXPECT_GT(time->points[0].y, title->points[0].y);
    }
    PrinterMod::UnloadPrinterForm();
}

// Answers the annotation dialog without showing it. It notes the numbers it was asked about and
// returns "accept", where false means the user cancelled.
struct AnsweringAnnotationDialog : WorkspaceAnnotationDialog {
    bool accept = true;
    std::vector<int16_t> asked;
    bool EditAnnotation(int16_t number) override {
        asked.push_back(number);
        return accept;
    }
};

TEST_F(VisualReport, ARubberBandDrawnWhileCreatingBecomesANewReportAnnotationUnlessTheDialogIsCancelled) {
    AnsweringAnnotationDialog dialog;
    Link<WorkspaceAnnotationDialog>::Scoped link{&dialog};
    model.PipeAt(horizontalPipe(1, 2000))->ShowOnVR = GRAPHICS::kShowVRObject;
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    for (const bool accept : {false, true}) {
        dialog.accept = accept;
        // Switching creation on puts the window in mode 2, in which a press on the drawing area
        // starts a rubber band instead of a selection.
        form.AnnotationCreationEnabled(true);
        ASSERT_EQ(form.VisualReportMode, 2);
        // The band on the picture: drawn inverted, so that each move's redraw of the last one takes it away.
        const auto bands = [this] {
            // Reads a snapshot on each call, so it counts the bands standing in the picture at
            // that moment.
            std::vector<platform::canvas::Primitive> found;
            for (const auto& item : form.Surface.snapshot().items)
                if (item.kind == PrimitiveKind::Rectangle && platform::canvas::isXorMode(item.drawMode)) found.push_back(item);
            return found;
        };
        form.PIC_VisualReport_MouseDown(3000, 1000);
        // The drag goes left and down from (3000, 1000). The pointer is therefore the band's
        // smallest x and largest y, whichever way round its corners are stored.
        for (const auto& [x, y] : {std::pair{2000.0f, 1500.0f}, std::pair{1000.0f, 2500.0f}}) {
            form.PIC_VisualReport_MouseMove(x, y);
            const auto shown = bands();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].pen.style, platform::canvas::kPenDot);
            EXPECT_DOUBLE_EQ(std::min(shown[0].points[0].x, shown[0].points[1].x), x);
            EXPECT_DOUBLE_EQ(std::max(shown[0].points[0].y, shown[0].points[1].y), y);
        }
        form.PIC_VisualReport_MouseUp(1000, 2500);
        EXPECT_TRUE(bands().empty());
        EXPECT_EQ(form.VisualReportMode, 0);
        // Creation ends with the one annotation, accepted or not; another needs the tool to be
        // switched on again.
        EXPECT_FALSE(form.AnnotationCreationEnabled());
        // The list is not cleared between the passes, so it holds 1 after the cancelled one and 2
        // after the accepted one.
        ASSERT_EQ(dialog.asked.size(), accept ? 2u : 1u);
        // The dialog is given an annotation that already has a number, so a cancelled one has to
        // be taken out again for the count to be 0.
        EXPECT_EQ(WORKMOD::WorkspaceContentOf(model).AnnotateMgr.NumAnnotations(), accept ? 1 : 0);
        if (!accept) continue;
        const CAnnotation& made = *WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(1);
        EXPECT_EQ(made.OwnerForm, 2);
        // The band began at its right end, x 3000, and ended at 1000. The stored corners are put
        // in order, so X1 is the smaller one.
        EXPECT_FLOAT_EQ(made.X1, 1000);
        EXPECT_FLOAT_EQ(made.X2, 3000);
        EXPECT_FLOAT_EQ(made.Y1, 1000);
        EXPECT_FLOAT_EQ(made.Y2, 2500);
    }
    // Without creation switched on the drawing area's button does nothing.
    form.PIC_VisualReport_MouseDown(100, 100);
    form.PIC_VisualReport_MouseUp(900, 900);
    EXPECT_EQ(dialog.asked.size(), 2u);
}

TEST_F(VisualReport, PressingNearAReportAnnotationsLineSelectsItAndDraggingMovesTheLineOnly) {
    const int16_t n = addAnnotation(2, 1000, 1000);
    CAnnotation& note = *WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(n);
    note.ShowLine = true;
    note.LineX1 = 2000, note.LineY1 = 3000, note.LineX2 = 6000, note.LineY2 = 3000;
    // Read before the drag, since the box must stay here while the line moves by 500.
    const float boxX = note.TrueX1(model), lineX = note.TrueLineX1(model);
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    // Far from the line: nothing is taken.
    form.PIC_VisualReport_MouseDown(4000, 5000);
    EXPECT_EQ(form.VisualReportMode, 0);
    EXPECT_FALSE(note.Selected);
    // 45 twips are three pixels of 15: off the line itself but near enough to take it. The press
    // 2000 below it, tried before, is not.
    form.PIC_VisualReport_MouseDown(4000, note.TrueLineY1(model) + 45);  // 3 pixels off the line
    EXPECT_EQ(form.VisualReportMode, 1);
    EXPECT_TRUE(note.Selected);
    EXPECT_EQ(form.getAnnotationIndex(), n);
    form.PIC_VisualReport_MouseMove(4500, note.TrueLineY1(model) + 45);
    form.PIC_VisualReport_MouseUp(4500, note.TrueLineY1(model) + 45);
    EXPECT_EQ(form.VisualReportMode, 0);
    EXPECT_FLOAT_EQ(note.TrueLineX1(model), lineX + 500);
    // Pressing the line moves the line on its own; the text box of the same annotation stays.
    EXPECT_FLOAT_EQ(note.TrueX1(model), boxX);
    // The mark that the line was pressed must not outlive the drag, or the next move could be
    // taken for one of the line.
    EXPECT_FALSE(note.LineClicked);
    // Escape during the drag leaves the line where it was.
    form.PIC_VisualReport_MouseDown(4000, note.TrueLineY1(model));
    // Escape comes before any movement here, and neither the move nor the release that follows may
    // shift the line.
    form.Form_KeyDown(platform::ui::vbKeyEscape);
    form.PIC_VisualReport_MouseMove(5000, note.TrueLineY1(model));
    form.PIC_VisualReport_MouseUp(5000, note.TrueLineY1(model));
    EXPECT_FLOAT_EQ(note.TrueLineX1(model), lineX + 500);
}


TEST_F(VisualReport, DraggingASelectionHandleStretchesTheAnnotationByTheOffsetOverTheZoom) {
    struct Case {
        const char* what;
        int16_t handle;
        float zoom;
        float dx, dy;  // twips the pointer moves on the handle
        bool escape;
        float x1, y1, x2, y2;  // the box afterwards (it starts at 1000, 1000 to 1600, 1300)
    };
    // Handles 0 to 3 run clockwise from the top left corner. The pointer's way is divided by the
    // zoom: 200 twips at zoom 2 move the left side by 100. A side dragged past the opposite one
    // changes places with it: 1600 - 900 = 700 lies left of 1000, so the box becomes 700 to 1000.
    const Case cases[] = {
        {"bottom right corner", 2, 1.0f, 300, 150, false, 1000, 1000, 1900, 1450},
        {"top left corner at 200 %", 0, 2.0f, 200, 100, false, 1100, 1050, 1600, 1300},
        {"top right corner past the left side", 1, 1.0f, -900, 0, false, 700, 1000, 1000, 1300},
        {"bottom left corner up past the top", 3, 1.0f, 0, -500, false, 1000, 800, 1600, 1000},
        {"escape during the drag", 2, 1.0f, 300, 150, true, 1000, 1000, 1600, 1300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the annotation of the previous case, so the new one is number 1 and the only one
        // with handles.
        WORKMOD::WorkspaceContentOf(model).AnnotateMgr.ClearAllAnnotations();
        const int16_t n = addAnnotation(2, 1000, 1000);
        CAnnotation& a = *WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(n);
        form.Zoom = c.zoom;
        GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
        // A press and release at the same point selects without moving, which is what brings up
        // the handles.
        form.VSDraw_MouseDown(n, 10, 10);
        form.VSDraw_MouseUp(n, 10, 10);
        // A selected box shows its four corner handles, centred on the corners just outside its one-pixel border.
        for (size_t i = 0; i < 6; ++i) EXPECT_EQ(form.IMG_Handle[i].Visible, i < 4) << i;
        const ReportHandle& topLeft = form.IMG_Handle[0];
        // A handle keeps its size on the screen, 90 twips, so in report units it shrinks as the
        // zoom grows: 45 at zoom 2. Its centre lies half a pixel, 7.5 twips, outside the corner
        // and is scaled the same way.
        EXPECT_FLOAT_EQ(topLeft.Size, 90 / c.zoom);
        EXPECT_FLOAT_EQ(topLeft.Left + topLeft.Size / 2, 1000 - 7.5f / c.zoom);
        EXPECT_FLOAT_EQ(topLeft.Top + topLeft.Size / 2, 1000 - 7.5f / c.zoom);

        // (45, 45) is the middle of the 90 twip handle, so the case's distances can be read
        // directly as the pointer's way. The handles disappear while it is held.
        form.IMG_Handle_MouseDown(c.handle, 45, 45);
        for (const ReportHandle& h : form.IMG_Handle) EXPECT_FALSE(h.Visible);
        // Stops half way, so that there is an outline for the next move to take away.
        form.IMG_Handle_MouseMove(c.handle, 45 + c.dx / 2, 45 + c.dy / 2);
        if (c.escape) form.Form_KeyDown(platform::ui::vbKeyEscape);
        // In the escape case this move comes after the key. One outline is still standing here,
        // and the release below must take it away without changing the box.
        form.IMG_Handle_MouseMove(c.handle, 45 + c.dx, 45 + c.dy);
        int outlines = 0;
        for (const auto& item : form.Surface.items())
            if (item.drawMode == 7) ++outlines;
        EXPECT_EQ(outlines, 1);  // the previous outline was erased by drawing it again
        form.IMG_Handle_MouseUp(c.handle, 45 + c.dx, 45 + c.dy);

        EXPECT_FLOAT_EQ(a.X1, c.x1);
        EXPECT_FLOAT_EQ(a.Y1, c.y1);
        EXPECT_FLOAT_EQ(a.X2, c.x2);
        EXPECT_FLOAT_EQ(a.Y2, c.y2);
        for (const auto& item : form.Surface.items()) EXPECT_NE(item.drawMode, 7);
        // The annotation stays selected, its handles around the new box.
        EXPECT_TRUE(a.Selected);
        EXPECT_TRUE(form.IMG_Handle[2].Visible);
        EXPECT_FLOAT_EQ(form.IMG_Handle[2].Left + form.IMG_Handle[2].Size / 2, c.x2 + 7.5f / c.zoom);
    }
}

TEST_F(VisualReport, ShiftHoldsADraggedLineEndToAHorizontalOrVerticalLine) {
    struct Case {
        const char* what;
        int16_t handle;
        int16_t shift;
        float dx, dy;  // twips the pointer moves on the handle
        float x1, y1, x2, y2;  // the line afterwards (it starts at 2000, 3000 to 6000, 3000)
    };
    using platform::ui::vbCtrlMask;
    using platform::ui::vbShiftMask;
    // The direction is decided by the line that would result, not by the pointer's way. The first
    // case goes 300 across and 1500 up, yet the end at (6300, 1500) is 4300 across and 1500 up
    // from the fixed end at (2000, 3000), so the line is held horizontal. In the fourth, (5800,
    // 500) is 200 across and 2500 up from (6000, 3000), so x is held at 6000.
    const Case cases[] = {
        {"mostly across: horizontal", 5, vbShiftMask, 300, -1500, 2000, 3000, 6300, 3000},
        {"mostly down: vertical", 5, vbShiftMask, -3900, 2000, 2000, 3000, 2000, 5000},
        {"with Ctrl too", 5, vbShiftMask | vbCtrlMask, -3900, 2000, 2000, 3000, 2000, 5000},
        {"first end, vertical", 4, vbShiftMask, 3800, -2500, 6000, 500, 6000, 3000},
        {"Ctrl alone leaves the drag free", 5, vbCtrlMask, 300, -1500, 2000, 3000, 6300, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WORKMOD::WorkspaceContentOf(model).AnnotateMgr.ClearAllAnnotations();
        const int16_t n = addAnnotation(2, 1000, 1000);
        CAnnotation& note = *WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(n);
        // Without a text box the annotation has just the two line handles, 4 for the first end and
        // 5 for the second.
        note.ShowTextBox = false;
        note.ShowLine = true;
        note.LineX1 = 2000, note.LineY1 = 3000, note.LineX2 = 6000, note.LineY2 = 3000;
        GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
        // The middle of the line is pressed and released to select the annotation; with no box
        // shown, the line is what can be taken.
        form.PIC_VisualReport_MouseDown(4000, 3000);
        form.PIC_VisualReport_MouseUp(4000, 3000);
        // A hidden handle takes no press, so the steps below would do nothing at all if this did
        // not hold.
        ASSERT_TRUE(form.IMG_Handle[static_cast<size_t>(c.handle)].Visible);

        form.IMG_Handle_MouseDown(c.handle, 45, 45);
        form.IMG_Handle_MouseMove(c.handle, 45 + c.dx / 2, 45 + c.dy / 2, c.shift);
        // Shift is passed with the moves and with the release, since the outline and the final
        // line are both worked out from the latest state of the keys.
        form.IMG_Handle_MouseMove(c.handle, 45 + c.dx, 45 + c.dy, c.shift);
        form.IMG_Handle_MouseUp(c.handle, 45 + c.dx, 45 + c.dy, c.shift);

        EXPECT_FLOAT_EQ(note.TrueLineX1(model), c.x1);
        EXPECT_FLOAT_EQ(note.TrueLineY1(model), c.y1);
        EXPECT_FLOAT_EQ(note.TrueLineX2(model), c.x2);
        EXPECT_FLOAT_EQ(note.TrueLineY2(model), c.y2);
        for (const auto& item : form.Surface.items()) EXPECT_NE(item.drawMode, 7);
        // The handles stand on the line's new ends.
        EXPECT_FLOAT_EQ(form.IMG_Handle[5].Left + form.IMG_Handle[5].Size / 2, c.x2);
        EXPECT_FLOAT_EQ(form.IMG_Handle[5].Top + form.IMG_Handle[5].Size / 2, c.y2);
    }
}

TEST_F(VisualReport, AHandleStretchHoldsTheWorkspacesMouseModeAtSixThenLeavesItAtThree) {
    // Notes the mouse modes the report asks the workspace for, in order, and otherwise records
    // like the shared helper.
    class ModeRecorder : public workspacetest::RecordingActions {
    public:
        std::vector<int16_t> modes;
        void SetWorkspaceMode(int16_t mode) override { modes.push_back(mode); }
    } workspace;
    // Replaces the actions in use for the length of this test, so the mode requests reach the
    // recorder.
    Link<WorkspaceActions>::Scoped link{&workspace};
    const int16_t n = addAnnotation(2, 1000, 1000);
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    form.VSDraw_MouseDown(n, 10, 10);
    form.VSDraw_MouseUp(n, 10, 10);
    // Selecting an annotation by its box must not touch the workspace's mode; only a stretch by a
    // handle does.
    EXPECT_TRUE(workspace.modes.empty());

    form.IMG_Handle_MouseDown(2, 45, 45);
    EXPECT_EQ(workspace.modes, std::vector<int16_t>{6});
    form.IMG_Handle_MouseMove(2, 145, 145);
    form.IMG_Handle_MouseUp(2, 145, 145);
    EXPECT_EQ(workspace.modes, (std::vector<int16_t>{6, 3}));
    // A press on a hidden handle starts no stretch and leaves the mode alone.
    form.IMG_Handle_MouseDown(4, 45, 45);
    form.IMG_Handle_MouseUp(4, 45, 45);
    EXPECT_EQ(workspace.modes.size(), 2u);
}

TEST_F(VisualReport, LineEndHandlesStretchTheLineAndOnlyTheReportsOwnSelectedAnnotationHasHandles) {
    const int16_t n = addAnnotation(2, 1000, 1000);
    CAnnotation& note = *WORKMOD::WorkspaceContentOf(model).AnnotateMgr.Annotation(n);
    note.ShowTextBox = false;
    note.ShowLine = true;
    note.LineX1 = 2000, note.LineY1 = 3000, note.LineX2 = 6000, note.LineY2 = 3000;
    const int16_t theirs = addAnnotation(1, 3000, 500);
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);

    form.PIC_VisualReport_MouseDown(4000, 3000);
    form.PIC_VisualReport_MouseUp(4000, 3000);
    // With the box hidden, the four corner handles stay hidden and just the two line ends show.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(form.IMG_Handle[i].Visible, i >= 4) << i;
    EXPECT_FLOAT_EQ(form.IMG_Handle[5].Left + form.IMG_Handle[5].Size / 2, 6000);
    form.IMG_Handle_MouseDown(5, 45, 45);
    // From (45, 45) this is 500 to the right and 1000 up, which takes the second end from (6000,
    // 3000) to (6500, 2000); the first end stays.
    form.IMG_Handle_MouseMove(5, 545, -955);
    form.IMG_Handle_MouseUp(5, 545, -955);
    EXPECT_FLOAT_EQ(note.LineX2, 6500);
    EXPECT_FLOAT_EQ(note.LineY2, 2000);
    EXPECT_FLOAT_EQ(note.LineX1, 2000);
    // The box keeps its coordinates even while it is not shown, and a stretch of the line must not
    // alter them.
    EXPECT_FLOAT_EQ(note.X1, 1000);

    // A hidden handle takes no press: nothing is stretched.
    form.IMG_Handle_MouseDown(0, 45, 45);
    form.IMG_Handle_MouseUp(0, 545, 545);
    EXPECT_FLOAT_EQ(note.X1, 1000);
    EXPECT_FLOAT_EQ(note.Y1, 1000);

    // A press on the drawing area away from every annotation hides the handles.
    form.PIC_VisualReport_MouseDown(100, 100);
    for (const ReportHandle& h : form.IMG_Handle) EXPECT_FALSE(h.Visible);

    // A workspace annotation shown here gets no handles.
    form.VSDraw_MouseDown(theirs, 5, 5);
    form.VSDraw_MouseUp(theirs, 5, 5);
    // Asked for outright as well as after the click: the window itself has to refuse handles to an
    // annotation that belongs to the workspace.
    form.ShowAnnotationHandles(model, theirs);
    for (const ReportHandle& h : form.IMG_Handle) EXPECT_FALSE(h.Visible);
}


// Values that note whether the scenario's results file was open when each was read.
class FileWatchingValues : public FakeValues {
public:
    // Mutable because reading a value is const for the report, while this source has to note each
    // read.
    mutable std::vector<bool> openAtRead;
    double PipeValue(const Model& model, int16_t pipe, int16_t id, const std::string& units, bool input,
                     int32_t step) const override {
        openAtRead.push_back(ResultsState().TransientOutput.FileIsOpen != 0);
        return FakeValues::PipeValue(model, pipe, id, units, input, step);
    }
};

TEST_F(VisualReport, TheResultsFileIsOpenWhileTheReportOrItsPrintReadsAStepAndClosedAfter) {
    testsupport::TempFolder folder("stravo-report-results");
    // Puts the model's path back even when a failed assertion leaves the test early. It is
    // declared after the folder, so its destructor runs first and the results file is closed
    // before the folder is removed.
    struct ModelPath {
        std::string was = OpenModel().Document().ModelFilePath;
        ~ModelPath() {
            ResultsState().TransientOutput.CloseFile(true);
            OpenModel().Document().ModelFilePath = was;
        }
    } modelPath;
    OpenModel().Document().ModelFilePath = (folder.path() / "model.sfm").string();
    CScenario& scenario = *model.Files().ScenarioManager->ActiveScenario();
    scenario.TransientOutputFileName("model_run.out");
    // The file merely has to exist so that it can be opened. Its content is not a real results
    // file, which does no harm as the values come from the fake.
    std::ofstream(scenario.TransientOutputFileNameFullPath()) << "saved steps";
    // Starts from a closed file, so that an open one seen during a read was opened by the report.
    ResultsState().TransientOutput.CloseFile(true);
    model.Files().AnalysisType = 0;
    model.Files().TransientControl.TotalSteps = 10;
    model.Files().TransientControl.Frequency = 1;
    const int16_t p = horizontalPipe(1, 1000);
    model.PipeAt(p)->ShowOnVR = GRAPHICS::kShowVRObject | GRAPHICS::kShowVRData;
    chooseOutputPipeParams({8});
    threeColourMap(false);
    FileWatchingValues watching;
    watching.pipes[{p, 8}] = 75;
    form.Values = &watching;

    // True when there was at least one read and the file was open at each of them. all_of on an
    // empty list is true, so the separate check for reads keeps an idle step from passing. The
    // list is cleared for the next step.
    auto allOpen = [&] {
        const bool read = !watching.openAtRead.empty();
        const bool open = std::all_of(watching.openAtRead.begin(), watching.openAtRead.end(), [](bool b) { return b; });
        watching.openAtRead.clear();
        return read && open;
    };
    GRAPHICS::BuildVisualReportLabels(OpenModel(), form, false, -1);
    EXPECT_TRUE(allOpen());
    // Closed again as soon as the build returns, so the report leaves no file open between its own
    // reads.
    EXPECT_EQ(ResultsState().TransientOutput.FileIsOpen, 0);
    GRAPHICS::FillVRTextBlocks(OpenModel(), form, 3);
    EXPECT_TRUE(allOpen());
    EXPECT_EQ(ResultsState().TransientOutput.FileIsOpen, 0);

    testsupport::TempFolder spool("stravo-report-results-print");
    platform::print::ScopedPrintSystem printers{{}, spool.path().string()};
    PrinterMod::ResetWindowSetups();
    PrinterForm& printForm = PrinterMod::LoadPrinterForm(OpenModel());
    printForm.Options.PrimaryWindow = PrinterMod::kVisualReport;
    PrinterMod::NetworkPicturePrinter printer;
    printer.Report = &form;
    // Printing runs long after the build closed the file, so it has to open the file for itself.
    ASSERT_EQ(printer.PrintPictureWindow(OpenModel(), printForm, PrinterMod::kVisualReport, 0), PrinterMod::kBuildDone);
    EXPECT_TRUE(allOpen());
    EXPECT_EQ(ResultsState().TransientOutput.FileIsOpen, 0);
    PrinterMod::UnloadPrinterForm();

    // A file someone else holds open (an animated graph) stays open after the report has read from it.
    ResultsState().TransientOutput.OpenFile(OpenModel(), false, 0, false);
    ASSERT_EQ(ResultsState().TransientOutput.FileIsOpen, -1);
    GRAPHICS::DrawVisualReport(OpenModel(), form, -1);
    EXPECT_TRUE(allOpen());
    EXPECT_EQ(ResultsState().TransientOutput.FileIsOpen, -1);
}

// Values that note, each time the report reads them, which source the window itself names then.
class SourceWatchingValues : public FakeValues {
public:
    explicit SourceWatchingValues(const VisualForm& window) : window_(window) {}
    mutable std::vector<const GRAPHICS::VisualReportValues*> windowSourceAtRead;
    double PipeValue(const Model& model, int16_t pipe, int16_t id, const std::string& units, bool input,
                     int32_t step) const override {
        windowSourceAtRead.push_back(window_.Values);
        return FakeValues::PipeValue(model, pipe, id, units, input, step);
    }

private:
    const VisualForm& window_;
};

TEST_F(VisualReport, ValuesGivenForOneBuildAreReadWhileTheWindowKeepsItsOwnSource) {
    const int16_t p = horizontalPipe(1, 1000);
    model.PipeAt(p)->ShowOnVR = GRAPHICS::kShowVRObject | GRAPHICS::kShowVRData;
    chooseOutputPipeParams({8});
    threeColourMap(false);  // the drawing reads the values too
    SourceWatchingValues given(form);
    given.pipes[{p, 8}] = 75;
    // Different from the 75 of the given source, so the caption tells which of the two was read.
    values.pipes[{p, 8}] = 31;

    // The given source serves this one call. The window goes on naming its own, so nothing has to
    // be put back if the build ends early.
    GRAPHICS::ShowVisualReportContent(OpenModel(), form, given);
    ASSERT_FALSE(given.windowSourceAtRead.empty());
    for (const GRAPHICS::VisualReportValues* source : given.windowSourceAtRead) EXPECT_EQ(source, &values);
    EXPECT_EQ(form.Values, &values);
    ASSERT_EQ(form.TextLabels.size(), 2u);
    EXPECT_NE(form.TextLabels[1].Caption.find("75"), std::string::npos) << form.TextLabels[1].Caption;

    // A later filling reads the window's own source again.
    GRAPHICS::FillVRTextBlocks(OpenModel(), form, -1);
    EXPECT_NE(form.TextLabels[1].Caption.find("31"), std::string::npos) << form.TextLabels[1].Caption;
}

using SecondModel = testsupport::ModelOfItsOwn;

TEST_F(VisualReport, AReportBuiltForAModelBesideTheOpenOneShowsThatModelsObjectsAndSettings) {
    const int16_t p = horizontalPipe(1, 1000);
    model.PipeAt(p)->ShowOnVR = 0;
    chooseOutputPipeParams({8});
    SecondModel second;
    // The pipes are copied, so index p names the same pipe in both models, and the data bit is
    // then set in the copy alone.
    second.pieces.PipeList.Pipes = model.PipeList().Pipes;
    second.pieces.PipeList.NumPipes = model.PipeList().NumPipes;
    second.pieces.PipeList.Pipes[static_cast<size_t>(p)].ShowOnVR = GRAPHICS::kShowVRData;
    // Indices count from 1, so a list holding only slot 0 is a model without junctions.
    second.pieces.Junctions.Junctions.resize(1);
    second.pieces.Files.VisualReportControl = model.Files().VisualReportControl;
    second.pieces.Files.OutputControl = model.Files().OutputControl;
    second.pieces.Files.PipeOutputParams = model.Files().PipeOutputParams;
    second.pieces.Files.JctOutputParams = model.Files().JctOutputParams;
    second.pieces.Files.AnalysisType = model.Files().AnalysisType;
    values.pipes[{p, 8}] = 64;
    // Arbitrary numbers that a build of this model would overwrite. Finding 7 and 5 again at the
    // end shows that the build wrote only into the second model.
    model.Files().VisualReportControl.NumTextLabels = 7;
    model.PipeAt(p)->VRIndex = 5;

    GRAPHICS::BuildVisualReportLabels(second.model, form, false, -1);
    ASSERT_EQ(form.TextLabels.size(), 2u) << "the second model's pipe has a text block, the open model's none";
    // The label's tag is the signed index of its object, negative for a pipe.
    EXPECT_EQ(form.TextLabels[1].Tag, -p);
    EXPECT_NE(form.TextLabels[1].Caption.find("64"), std::string::npos) << form.TextLabels[1].Caption;
    EXPECT_EQ(second.pieces.PipeList.Pipes[static_cast<size_t>(p)].VRIndex, 1);
    EXPECT_EQ(second.pieces.Files.VisualReportControl.NumTextLabels, 1);
    EXPECT_EQ(model.Files().VisualReportControl.NumTextLabels, 7) << "the open model's records are left alone";
    EXPECT_EQ(model.PipeAt(p)->VRIndex, 5);
}

// A report of a model beside the open one is drawn in that model's workspace colours, on its grid and with its
// flow direction arrows.
TEST_F(VisualReport, AReportOfAModelBesideTheOpenOneIsDrawnInThatModelsColoursAndGrid) {
    const int16_t p = horizontalPipe(1, 1000);
    model.PipeAt(p)->ShowOnVR = GRAPHICS::kShowVRObject;
    // No colour of its own, so the pipe is drawn in the pipe colour of the workspace preferences,
    // the thing this test tells apart.
    model.PipeAt(p)->PipeColor = -1;
    SecondModel second;
    second.pieces.PipeList.Pipes = model.PipeList().Pipes;
    second.pieces.PipeList.NumPipes = model.PipeList().NumPipes;
    second.pieces.Junctions.Junctions.resize(1);
    second.pieces.Files.VisualReportControl = model.Files().VisualReportControl;
    second.pieces.Files.VisualReportControl.ShowGrid() = -1;
    second.pieces.Files.AnalysisType = model.Files().AnalysisType;
    second.pieces.Files.OutputControl = model.Files().OutputControl;
    second.pieces.Files.PipeOutputParams = model.Files().PipeOutputParams;
    second.pieces.Files.JctOutputParams = model.Files().JctOutputParams;
    // Four different colours, so that a line on the surface can be traced to one model and to
    // either its pipe or its grid.
    constexpr uint32_t secondPipe = 0x00C000, secondGrid = 0x808000, openPipe = 0x0000FF, openGrid = 0x008080;
    WorkspacePreferences& prefs = second.model.WorkspacePrefs();
    prefs.PipeColor = secondPipe, prefs.WorkspaceGridColor = secondGrid, prefs.GridSize = 2;
    prefs.FlowDirectionSymbol = 2;
    // The preferences are not among the records TearDown restores, so they are copied here and
    // written back after the drawing is counted.
    const WorkspacePreferences openPrefs = model.WorkspacePrefs();
    model.WorkspacePrefs().PipeColor = openPipe, model.WorkspacePrefs().WorkspaceGridColor = openGrid;
    model.WorkspacePrefs().GridSize = 0;
    model.WorkspacePrefs().FlowDirectionSymbol = 0;

    GRAPHICS::BuildVisualReportLabels(second.model, form, false, -1);
    int pipeLines = 0, gridLines = 0, openColoured = 0, arrows = 0;
    for (const auto& item : form.Surface.items()) {
        // Each comparison adds 0 or 1. An arrow is a filled polygon, so it is told by its brush,
        // while lines are told by their pen.
        arrows += item.kind == PrimitiveKind::Polygon && item.brush.color == secondPipe;
        if (item.kind != PrimitiveKind::Line) continue;
        pipeLines += item.pen.color == secondPipe;
        gridLines += item.pen.color == secondGrid;
        openColoured += item.pen.color == openPipe || item.pen.color == openGrid;
    }
    // No assertion that could leave the test stands between the copy and this line, and the checks
    // follow it, so the open model gets its preferences back whatever they find.
    model.WorkspacePrefs() = openPrefs;
    EXPECT_EQ(pipeLines, 1);
    // The open model has no grid; the second's spacing of 480 twips crosses the window both ways.
    EXPECT_GE(gridLines, 2);
    EXPECT_EQ(openColoured, 0);
    // The open model draws no arrows; the second's mark the pipe's one segment.
    EXPECT_EQ(arrows, 1);
}

// The solved values answer for the model they are asked about: its output control and report digits.
TEST_F(VisualReport, SolvedValuesReadTheOutputFlagOfTheModelTheyAreAskedAbout) {
    // Pieces of a second model beside the open one. The two output flags are then set to opposite
    // values, so an answer taken from the wrong model shows at once.
    ModelPieces other;
    StartAsModelInUse(other);
    other.Files.OutputControl.OutputExists = -1;
    const int16_t inUse = model.Files().OutputControl.OutputExists;
    model.Files().OutputControl.OutputExists = 0;
    // Hides the fixture's fake of the same name: here the report's default source is asked, not
    // the test's.
    const GRAPHICS::VisualReportValues& values = GRAPHICS::SolvedValues();
    EXPECT_TRUE(values.OutputExists(Model(other)));
    EXPECT_FALSE(values.OutputExists(OpenModel()));
    // The output control is not restored by TearDown, so the flag is put back here.
    model.Files().OutputControl.OutputExists = inUse;
}

}  // namespace
}  // namespace visual_report_test
