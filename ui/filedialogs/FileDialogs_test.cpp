// Graph files, fonts, print presets and help through the program's common dialog and print window.
#include "ui/filedialogs/FileDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "document/ModelPieces.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/ScenarioTestFixture.h"
#include "foundation/ModelDocument.h"
#include "ui/common/CommonDialogErrors.h"
#include "foundation/AppGlobals.h"
#include "foundation/Version.h"
#include "platform/graph/GraphControl.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"
#include "files/CScenario.h"

namespace fs = std::filesystem;
using namespace platform::ui;
using platform::graph::GraphControl;

namespace {

TEST(CommonDialogErrors, KnownNumbersHaveTheirTextsAndOthersAreUnknown) {
    // The lookup matches exact numbers: 28667 has a text of its own while its neighbour 28668
    // falls through to the unknown text. That text carries the number as given, including zero and
    // the minus sign of -7.
    const std::pair<int32_t, std::string> cases[] = {
        {20476, "Buffer too small for file name string."},
        {24574, "No fonts are available."},
        {28667, "Could load required device driver."},
        {32765, "Insufficient memory to perform operation."},
        {28668, "Unknown error (28668)."},
        {0, "Unknown error (0)."},
        {-7, "Unknown error (-7)."},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(WORKMOD::GetCommonDialogErrorText(number), text) << number;
}

// Hands out its own graph, so Graph() is never null here, and keeps curve names in the order they
// were added. The object has to outlive the Link that publishes it.
class FakeGraphWindow : public GraphResultsWindow {
public:
    GraphControl graph;
    std::vector<std::string> curveNames;
    GraphControl* Graph() override { return &graph; }
    void AddCurveName(const std::string& name) override { curveNames.push_back(name); }
};

// One set of three points: (1, 10), (2, 20), (3, 30).
void fillOneSet(GraphControl& graph) {
    // The counts come first, so that the points exist before the cursor is moved onto them.
    graph.NumSets(1);
    graph.NumPoints(3);
    // With automatic stepping off, the position and the value written in one pass both land in the
    // point ThisPoint chose.
    graph.AutoInc = false;
    for (int p = 1; p <= 3; ++p) {
        graph.ThisPoint(p);
        graph.XPosData(p);
        graph.GraphData(10.0 * p);
    }
}

// Reads one point by moving the graph's set and point cursor there, and leaves the cursor on it.
// Sets and points count from 1; x picks the position, otherwise the value is returned.
double valueAt(GraphControl& graph, int set, int point, bool x) {
    graph.ThisSet(set);
    graph.ThisPoint(point);
    return x ? graph.XPosData() : graph.GraphData();
}

// Each test starts from the one-set, three-point graph, so expected counts are 1 and 3 plus
// whatever the import adds.
class GraphFiles : public ::testing::Test {
protected:
    void SetUp() override {
        Version::SetVersionInfo();
        fillOneSet(window.graph);
    }
    testsupport::TempFolder folder;
    FakeGraphWindow window;
    // Declared after the window, so it is destroyed first and the link never points to a window
    // that is gone.
    Link<GraphResultsWindow>::Scoped windowGuard{&window};
};

TEST_F(GraphFiles, ThreeLinesOfFourNumbersAddTwoImportedCurves) {
    const fs::path path = folder.write("import.txt", "1.5, 100, 2.5, 200\r\n1.6, 110, 2.6, 210\r\n1.7,120,2.7,220\r\n");
    TestScript script;
    script.expectFileDialog("Import Graph Data").choose(path.string());
    DIALOG::ImportGraphData();
    EXPECT_EQ(DIALOG::CommonDialogControl().Flags, 4118);
    EXPECT_EQ(DIALOG::CommonDialogControl().HelpContext, 569);
    GraphControl& g = window.graph;
    ASSERT_EQ(g.NumSets(), 3);
    ASSERT_EQ(g.NumPoints(), 5);
    EXPECT_EQ(window.curveNames, (std::vector<std::string>{"Import Set 1", "Import Set 2"}));
    // The curve name is also the label of its new point, and LabelText reads it at the point
    // cursor.
    g.ThisPoint(4);
    EXPECT_EQ(g.LabelText(), "Import Set 1");
    g.ThisPoint(5);
    EXPECT_EQ(g.LabelText(), "Import Set 2");
    EXPECT_DOUBLE_EQ(valueAt(g, 1, 4, true), 1.5);
    EXPECT_DOUBLE_EQ(valueAt(g, 2, 4, false), 110);
    EXPECT_DOUBLE_EQ(valueAt(g, 3, 5, true), 2.7);
    EXPECT_DOUBLE_EQ(valueAt(g, 3, 5, false), 220);
    // New sets repeat the existing set's points.
    EXPECT_DOUBLE_EQ(valueAt(g, 3, 2, true), 2);
    // Set 2 did not exist before the import, yet its point 3 holds the 30 that set 1 had there.
    EXPECT_DOUBLE_EQ(valueAt(g, 2, 3, false), 30);
    EXPECT_TRUE(script.messages().empty());
}

// The first two files begin with a good line, so the failure comes after usable numbers were read
// and the import has to take back what it began. The window is shared by all the cases: a count
// left wrong by one would also show in the next.
TEST_F(GraphFiles, ABadFileRestoresTheCountsAndSaysSo) {
    const std::pair<const char*, std::string> cases[] = {
        {"a word among the numbers", "1, 2, 3, 4\r\n1, x, 3, 4\r\n"},
        {"a short line", "1, 2, 3, 4\r\n1, 2, 3\r\n"},
        {"an empty file", ""},
        {"a single number", "7\r\n"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        const std::string path = folder.write("bad.txt", text).string();
        TestScript script;
        script.expectFileDialog("Import Graph Data").choose(path);
        script.expectMessage("Could not open graph data file.").answer(platform::vbOK);
        DIALOG::ImportGraphData();
        EXPECT_EQ(window.graph.NumSets(), 1);
        EXPECT_EQ(window.graph.NumPoints(), 3);
        // A curve name must not reach the window for a file that fails, even when its first line
        // was good.
        EXPECT_TRUE(window.curveNames.empty());
    }
}

// The format follows the extension whatever its case. For a .WMF name the picture is SVG text, and
// .svg is added to the chosen name, so graph.WMF ends up as graph.WMF.svg.
TEST_F(GraphFiles, APictureIsWrittenAsABitmapOrAsSvgForAMetafileName) {
    const std::string bmp = (folder / "graph.BMP").string();
    const std::string wmf = (folder / "graph.WMF").string();
    TestScript script;
    script.expectFileDialog("Save Graph As").choose(bmp);
    DIALOG::ShowSaveGraphDialog();
    script.expectFileDialog("Save Graph As").choose(wmf);
    DIALOG::ShowSaveGraphDialog();
    // A bitmap file starts with the two letters BM.
    EXPECT_EQ(testsupport::readWholeFile(bmp).substr(0, 2), "BM");
    EXPECT_NE(testsupport::readWholeFile(wmf + ".svg").find("<svg"), std::string::npos);
    // Saving must leave the control in its ordinary drawing mode, or the window's later drawing
    // would be affected.
    EXPECT_EQ(window.graph.DrawMode(), platform::graph::kDrawDraw);
    EXPECT_EQ(DIALOG::CommonDialogControl().Filter, "MetaFile (*.wmf)|*.wmf|Bitmap (*.bmp)|*.bmp");
}

// A line holds one set as position and value in turn, the layout the import reads. Reading the
// file back gives one line of three pairs, hence three more points: 3 becomes 6, and point 6
// repeats the last value, 30.
TEST_F(GraphFiles, GraphDataIsWrittenOneLinePerSetAndReadsBackAsCurves) {
    const std::string path = (folder / "data.csv").string();
    TestScript script;
    script.expectFileDialog("Save Graph Data As").choose(path);
    DIALOG::ShowSaveGraphDataDialog();
    EXPECT_EQ(testsupport::readWholeFile(path), "1, 10, 2, 20, 3, 30\r\n");
    // Moving the cursor off the first point shows that the import does not depend on where it
    // stands.
    window.graph.ThisPoint(2);  // the window's cursor is left where it was
    EXPECT_TRUE(DIALOG::ImportGraphDataFile(window.graph, path));
    EXPECT_EQ(window.graph.NumPoints(), 6);
    EXPECT_DOUBLE_EQ(valueAt(window.graph, 1, 6, false), 30);
}

// Three commands meet a dialog that throws and the fourth meets a cancelling one, so exactly three
// messages are expected. The opening words differ by command, while the reason comes from the
// error number.
TEST(FileDialogFailures, ADialogErrorIsReportedWithItsTextAndCancelIsSilent) {
    class FailingDialogs : public CancellingDialogs {
    public:
        std::optional<FileAnswer> file(const FileRequest&) override { throw CommonDialogError(20477); }
        std::optional<FontAnswer> font(const FontRequest&) override { throw CommonDialogError(24574); }
    };
    Version::SetVersionInfo();
    FakeGraphWindow window;
    Link<GraphResultsWindow>::Scoped windowGuard{&window};
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answerGuard{answers};
    auto previous = setDialogs(std::make_shared<FailingDialogs>());
    DIALOG::ShowSaveGraphDialog();
    DIALOG::ImportGraphData();
    Font font{"Arial", 10, false, false};
    // Starts at a value the command never returns, so the 0 expected below must have been written
    // by it.
    int16_t cancelled = 5;
    DIALOG::ShowFontDialog(font, cancelled);
    setDialogs(std::make_shared<CancellingDialogs>());
    DIALOG::ShowSaveGraphDataDialog();
    setDialogs(previous);
    ASSERT_EQ(answers->messages.size(), 3u);
    EXPECT_EQ(answers->messages[0].text, "The following error occurred while saving to file:\r\n\r\n      Invalid file name.");
    EXPECT_EQ(answers->messages[1].text, "The following error occurred while opening file:\r\n\r\n      Invalid file name.");
    EXPECT_EQ(answers->messages[2].text,
              "The following error occurred while selecting fonts:\r\n\r\n      No fonts are available.");
    EXPECT_EQ(answers->messages[2].title, Version::Texts().AppTitle);
    // An error counts as not cancelled: only a real cancel gives -1. A 0 alone therefore does not
    // prove that a font was chosen; here the record keeps Arial.
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(font.name, "Arial");
}

// The two calls run in this order so that the flag has to change both ways: from 0 to -1 on
// cancel, then back to 0 when a font is chosen. The cancelled call must leave the record as it
// was.
TEST(FontDialog, PresetFromTheRecordAndCopiedBackOnlyOnOk) {
    TestScript script;
    Font font{"Arial", 10, true, false};
    int16_t cancelled = 0;
    script.expectFontDialog().cancel();
    DIALOG::ShowFontDialog(font, cancelled);
    EXPECT_EQ(cancelled, -1);
    EXPECT_EQ(font.name, "Arial");
    EXPECT_EQ(DIALOG::CommonDialogControl().Flags, 205825);
    EXPECT_EQ(DIALOG::CommonDialogControl().Min, 6);
    EXPECT_EQ(DIALOG::CommonDialogControl().Max, 42);
    script.expectFontDialog().choose(Font{"Courier New", 12, false, true});
    DIALOG::ShowFontDialog(font, cancelled);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(font, (Font{"Courier New", 12, false, true}));
}

// Logs the calls whose order matters as short strings, with windows written as their enum numbers,
// so a test can compare a whole sequence at once. Options() returns a reference, so presets are
// written straight into the options member.
class FakePrintWindow : public PrintWindowLink {
public:
    PrintWindowOptions options;
    PictureWindowPrintSettings settings;
    std::vector<std::string> calls;
    Font printerFont{"Courier New", 9, false, false};
    bool failPrint = false;
    void LoadPrintWindow() override { calls.push_back("Load"); }
    void UnloadPrintWindow() override { calls.push_back("Unload"); }
    PrintWindowOptions& Options() override { return options; }
    void SetMainActivePrimaryWindow(PrimaryWindow w) override { calls.push_back("Main " + std::to_string(static_cast<int>(w))); }
    void SetPrintPrimaryWindow(PrimaryWindow w) override { calls.push_back("Print " + std::to_string(static_cast<int>(w))); }
    PictureWindowPrintSettings PictureWindowSettings(PrimaryWindow) override { return settings; }
    void SetExport(const std::string& name, int16_t sendTo) override {
        calls.push_back("Export " + name + " " + std::to_string(sendTo));
    }
    void SetPdfProperties() override { calls.push_back("Pdf"); }
    void PrintPrimaryWindow(bool showDialog) override {
        // Thrown before the call is logged, so a failed print leaves no PrintPrimaryWindow entry.
        if (failPrint) throw std::runtime_error("Printer offline");
        calls.push_back(showDialog ? "PrintPrimaryWindow -1" : "PrintPrimaryWindow 0");
    }
    Font PrinterFont() override { return printerFont; }
    void ApplyPrinterFont(const Font& font) override { printerFont = font; }
};

class Printing : public ::testing::Test {
protected:
    // Every flag is on and FitPages is 3, so an option that a preset forgets to write shows up as
    // a leftover. The values follow the member order of PrintWindowOptions and must change with
    // it.
    static PrintWindowOptions allOn() {
        return {true, true, 3, true, true, true, true, true, true, true};
    }
    FakePrintWindow print;
    Link<PrintWindowLink>::Scoped printGuard{&print};
};

// The graph window is among them: it gets the same cleared options as Model Data and Output, not
// the picture window settings. The options are set to all on again for each kind, so one kind
// cannot pass on the work of the one before.
TEST_F(Printing, TextWindowsPrintWithEveryPictureOptionOff) {
    for (PrimaryWindow kind : {PrimaryWindow::ModelData, PrimaryWindow::Output, PrimaryWindow::Graph}) {
        print.options = allOn();
        DIALOG::SetPrintOptions(kind);
        const PrintWindowOptions& o = print.options;
        EXPECT_FALSE(o.Preview || o.FitToPage || o.HCenter || o.VCenter || o.Monochrome || o.SelectedObjectsOnly ||
                     o.HiddenObjects || o.BackgroundPicture || o.Grid)
            << static_cast<int>(kind);
    }
}

// A page count of 0 means no fitting, yet FitPages must still be written as 1, replacing the 3
// from allOn. A count of 2 turns fitting on with 2 pages.
TEST_F(Printing, PictureWindowsTakeTheirOwnSettings) {
    struct Case {
        int16_t fitToPage;
        bool fit;
        int16_t pages;
    };
    for (const Case& c : {Case{0, false, 1}, Case{2, true, 2}}) {
        print.options = allOn();
        // Neighbouring flags alternate, so a preset that copies HCenter into VCenter, or the
        // background picture into the grid, fails.
        print.settings = {c.fitToPage, true, false, true, false, true};
        DIALOG::SetPrintOptions(PrimaryWindow::VisualReport);
        const PrintWindowOptions& o = print.options;
        EXPECT_EQ(o.FitToPage, c.fit);
        EXPECT_EQ(o.FitPages, c.pages);
        EXPECT_TRUE(o.HCenter);
        EXPECT_FALSE(o.VCenter);
        EXPECT_TRUE(o.Monochrome);
        EXPECT_FALSE(o.BackgroundPicture);
        EXPECT_TRUE(o.Grid);
        EXPECT_FALSE(o.Preview || o.SelectedObjectsOnly || o.HiddenObjects);
    }
}

// The full order is checked: the print window is loaded first, the file and the Output window are
// set before printing, and the unload comes last. The 0 after PrintPrimaryWindow means that no
// dialog asks.
TEST_F(Printing, ExportToFilePrintsTheOutputWindowWithoutADialog) {
    print.options = allOn();
    DIALOG::ExportPrintToFile("/tmp/out.pdf");
    EXPECT_EQ(print.calls, (std::vector<std::string>{"Load", "Export /tmp/out.pdf 1", "Main 3", "Print 3", "Pdf",
                                                     "PrintPrimaryWindow 0", "Unload"}));
    // The export also presets the options, so settings left from an earlier print do not reach the
    // file.
    EXPECT_FALSE(print.options.Grid);
    EXPECT_FALSE(print.options.Preview);
}

// An ordinary print command neither loads nor unloads the print window and leaves the main
// window's active window alone; it names the window to print and lets the dialog ask.
TEST_F(Printing, PrintCommandsAskThroughThePrintWindowAndAWorkspaceFailureIsReported) {
    DIALOG::PrintOutput();
    EXPECT_EQ(print.calls, (std::vector<std::string>{"Print 3", "PrintPrimaryWindow -1"}));
    print.failPrint = true;
    TestScript script;
    script.expectMessage("Printer offline").answer(platform::vbOK);
    DIALOG::PrintWorkspace();
    // The script matches on a part of the message; this compares the whole text, letter for
    // letter.
    EXPECT_EQ(script.messages().at(0).text,
              "The following error occcurred during the print process: Printer offline. Print process aborted.");
}

// The second round cancels after Consolas was applied, so the font must stay at the last one
// chosen and not fall back to the starting Courier New.
TEST_F(Printing, ThePrinterFontDialogAppliesTheChosenFont) {
    TestScript script;
    script.expectFontDialog().choose(Font{"Consolas", 11, true, false});
    DIALOG::ShowPrinterFontDialog();
    EXPECT_EQ(print.printerFont, (Font{"Consolas", 11, true, false}));
    script.expectFontDialog().cancel();
    DIALOG::ShowPrinterFontDialog();
    EXPECT_EQ(print.printerFont.name, "Consolas");
}

// Reports success without writing a file; tests look at the recorded path and window instead.
class FakeWindowTexts : public WindowTextFiles {
public:
    PrimaryWindow active = PrimaryWindow::Output;
    std::vector<std::pair<std::string, PrimaryWindow>> saved;
    PrimaryWindow ActiveWindow() override { return active; }
    bool SaveWindowTextToFile(const std::string& path, PrimaryWindow window) override {
        saved.emplace_back(path, window);
        return true;
    }
};

// The last output path is program-wide, so it is cleared before and after each test; a path left
// behind would make a later save skip its dialog. The base fixture is set up first and torn down
// last, so the document is changed only while it stands.
class WindowTexts : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        Version::SetVersionInfo();
        DIALOG::FileDialogsState().OutputFilePath.clear();
        OpenModel().Document().ModelName = "Plant.svx";
    }
    void TearDown() override {
        DIALOG::FileDialogsState().OutputFilePath.clear();
        OpenModel().Document().ModelName = "Untitled";
        ScenarioTest::TearDown();
    }
    testsupport::TempFolder folder;
    FakeWindowTexts windows;
    Link<WindowTextFiles>::Scoped windowsGuard{&windows};
};

// The offered name is the model's name with the extension exchanged: Plant.svx gives Plant.inp.
// The path of a model data save must not become the last output path, or the next output save
// would write over that file.
TEST_F(WindowTexts, ModelDataIsOfferedUnderTheModelsNameAndNotRememberedAsOutput) {
    // Records what the dialog was asked to offer and chooses a file.
    class OfferedFile : public CancellingDialogs {
    public:
        FileRequest request;
        std::string answer;
        std::optional<FileAnswer> file(const FileRequest& r) override {
            request = r;
            return FileAnswer{answer, 0};
        }
    };
    auto offered = std::make_shared<OfferedFile>();
    offered->answer = (folder / "Plant.inp").string();
    windows.active = PrimaryWindow::ModelData;
    auto previous = setDialogs(offered);
    DIALOG::ShowOutputFileDialog(OpenModel());
    // Restored before any check, so a failing ASSERT cannot leave this object answering later
    // dialogs.
    setDialogs(previous);
    EXPECT_TRUE(offered->request.save);
    EXPECT_EQ(offered->request.title, "Save Model Data As");
    EXPECT_EQ(offered->request.fileName, "Plant.inp");
    EXPECT_EQ(offered->request.filter, "Corvane Stravo Input (*.inp)|*.inp");
    EXPECT_EQ(offered->request.defaultExt, "inp");
    EXPECT_EQ(offered->request.helpContext, 601);
    EXPECT_EQ(offered->request.flags, 2070);
    ASSERT_EQ(windows.saved.size(), 1u);
    EXPECT_EQ(windows.saved[0].second, PrimaryWindow::ModelData);
    EXPECT_TRUE(DIALOG::FileDialogsState().OutputFilePath.empty());
}

// The first save finds no last file and asks; the second reuses the stored path. Only one file
// dialog is scripted.
TEST_F(WindowTexts, OutputGoesToTheChosenFileAndLaterStraightToTheSameFile) {
    OpenModel().Document().ModelName = "Untitled";
    TestScript script;
    const std::string path = (folder / "Run 1.dat").string();
    script.expectFileDialog("Save Output As").choose(path);
    DIALOG::SaveOutputToLastFile(OpenModel());
    EXPECT_EQ(DIALOG::CommonDialogControl().Filter, "Corvane Stravo Output (*.dat)|*.dat");
    EXPECT_EQ(DIALOG::FileDialogsState().OutputFilePath, path);
    // The scenario keeps the bare file name, while the module state keeps the full path.
    EXPECT_EQ(manager().ActiveScenario()->ScenarioOutputFileName(), "Run 1.dat");
    DIALOG::SaveOutputToLastFile(OpenModel());
    ASSERT_EQ(windows.saved.size(), 2u);
    EXPECT_EQ(windows.saved[1], std::make_pair(path, PrimaryWindow::Output));
    EXPECT_TRUE(script.done());
}

// Output saved for a model other than the one in use names the file in that model's active scenario only.
TEST_F(WindowTexts, SavedOutputNamesTheFileInTheHandedModelsScenario) {
    ModelPieces other;
    StartAsModelInUse(other);
    // Checked here because the scenario is dereferenced below.
    ASSERT_TRUE(other.Files.ScenarioManager && other.Files.ScenarioManager->ActiveScenario());
    // A marker in the open model's scenario: it would be replaced if the save went to that model
    // instead of the one passed in.
    manager().ActiveScenario()->ScenarioOutputFileName("Kept.dat");
    TestScript script;
    const std::string path = (folder / "Other Run.dat").string();
    script.expectFileDialog("Save Output As").choose(path);
    DIALOG::ShowOutputFileDialog(Model(other));
    EXPECT_EQ(other.Files.ScenarioManager->ActiveScenario()->ScenarioOutputFileName(), "Other Run.dat");
    EXPECT_EQ(manager().ActiveScenario()->ScenarioOutputFileName(), "Kept.dat");
    ASSERT_EQ(windows.saved.size(), 1u);
    EXPECT_EQ(windows.saved[0], std::make_pair(path, PrimaryWindow::Output));
    EXPECT_TRUE(script.done());
}

// The context number travels as the request's data next to the help file path. Both the request
// list and the path are shared by the program, so the list is emptied before and the path after.
TEST(HelpTopics, ATopicOpensTheHelpFileAtItsContextNumber) {
    platform::system::clearHelpRequests();
    FoundationState().HelpFilePath = "stravo.chm";
    DIALOG::ShowHelpTopic(572);
    ASSERT_EQ(platform::system::helpRequests().size(), 1u);
    EXPECT_EQ(platform::system::helpRequests()[0].file, "stravo.chm");
    EXPECT_EQ(platform::system::helpRequests()[0].command, platform::system::HH_HELP_CONTEXT);
    EXPECT_EQ(platform::system::helpRequests()[0].data, 572);
    FoundationState().HelpFilePath.clear();
}

}  // namespace
