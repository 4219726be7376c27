// Printing as the program connects it: the Output window printed into a PDF without a dialog (the one route of
// every output PDF), the file dialogs' PDF export through the print window, the graph windows' printer, and the
// settings file's print set-ups held by the windows' own set-up.
#include "app/PrintConnections.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/ModelRunShell.h"
#include "app/Startup.h"
#include "files/OutputControl.h"
#include "files/settings/PrimarySettings.h"
#include "files/settings/PrinterFont.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "platform/Link.h"
#include "platform/graph/GraphControl.h"
#include "platform/print/PrintSystem.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"
#include "ui/filedialogs/FileDialogs.h"
#include "ui/modeldata/InputForm.h"
#include "ui/modeldata/ModelDataState.h"
#include "ui/output/OutputForm.h"
#include "ui/shell/PRIMARY.h"
#include "foundation/AppGlobals.h"
#include "solver/results/OutputPrintFormat.h"
#include "ui/report/PrintOptionForms.h"
#include "ui/report/PrinterForm.h"
#include "ui/report/PrinterMod.h"
#include "document/ModelPieces.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "foundation/FoundationState.h"

namespace StartUp {
namespace printconnections_test {

// Runs a shell command and returns what it wrote to its standard output. The exit status is not
// reported, so a command that cannot start or finds no file shows up as an empty or short string,
// and the caller's search in the text then fails.
std::string commandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        // Output is appended by the count read, not as a C string, so zero bytes inside it do not
        // cut it short. The loop ends at the first read that yields nothing.
        std::array<char, 4096> buffer{};
        size_t n;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
        ::pclose(pipe);
    }
    return out;
}

// The output window, the model's title and name, and the print set-ups outlive a single test, so
// SetUp puts known values in and TearDown takes them out again. Without that, a test's result
// would depend on which tests ran before it.
class PrintConnectionsTest : public ::testing::Test {
protected:
    // The const covers the handle alone: SetUp and TearDown still assign the title and the name
    // through it, and the code under test sees those values.
    const Model model = OpenModel();
    void SetUp() override {
        ConnectLayers();
        OutputForm& output = ModelRunShell::Instance().Window();
        output.ClearOutputFormCtrls(model, 0);
        // A negative result from findKey means the tab is missing. The window is shared between
        // tests, so the tab is added just once and not again for a later test.
        if (output.TBS_OutputGeneral.findKey("General") < 0) output.TBS_OutputGeneral.Add(-1, "General", "General");
        output.LST_GeneralOutput.Clear();
        // The one known line of output. Tests look for this exact text in the PDFs and in the text
        // export, so a change here must be made there too.
        output.LST_GeneralOutput.AddItem("Total inflow 12.5 lbm/sec");
        // The old title has to be saved before the next line overwrites it, as TearDown writes it
        // back.
        title_ = model.Files().OutputControl.AnalysisTitle;
        model.Files().OutputControl.AnalysisTitle = "Compressor Station";
        // The printed document is named after the model: the name an earlier test gave it (a path) is not this one's.
        name_ = model.Document().ModelName;
        model.Document().ModelName = "station.svx";
    }
    // Runs while the members still exist, so the form is unloaded before the temporary print
    // system and its folder go away. Resetting the set-ups is what lets a later test find margins
    // of -1, the mark of a window never set up.
    void TearDown() override {
        model.Document().ModelName = name_;
        model.Files().OutputControl.AnalysisTitle = title_;
        ModelRunShell::Instance().Window().ClearOutputFormCtrls(model, 0);
        PrinterMod::UnloadPrinterForm();
        PrinterMod::ResetWindowSetups();
    }
    // The lone dash sends the text to standard output, where commandOutput picks it up, and the
    // single quotes keep a path with spaces in one piece. An unreadable or missing PDF gives empty
    // text, because the error message is dropped.
    std::string text(const std::filesystem::path& pdf) { return commandOutput("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null"); }

    // Must stay declared before the print system: members are built in order and destroyed in
    // reverse, so the folder's path exists when the next line uses it and the folder outlasts its
    // user.
    testsupport::TempFolder folder{"stravo-print-app"};
    platform::print::ScopedPrintSystem printers{{}, folder.path().string()};
    std::string title_;
    std::string name_;
};

TEST_F(PrintConnectionsTest, TheOutputPdfIsThePrintedOutputWindow) {
    const auto pdf = folder / "station.pdf";
    ASSERT_TRUE(ModelRunShell::Instance().SaveOutputPdf(pdf.string()));
    const std::string printed = text(pdf);
    EXPECT_NE(printed.find("Total inflow 12.5 lbm/sec"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Compressor Station"), std::string::npos);  // the page header's title
    EXPECT_NE(printed.find("(1 of 1)"), std::string::npos);
    // The file is called station.pdf, so a match for the title has to come from the PDF's own
    // document properties and not from its name.
    EXPECT_NE(commandOutput("pdfinfo '" + pdf.string() + "'").find("Compressor Station"), std::string::npos);
    // Printing without a dialog must not leave a printer form loaded behind it.
    EXPECT_EQ(PrinterMod::LoadedPrinterForm(), nullptr);
    // Printing goes to the printer's spool folder under the document's name.
    ASSERT_TRUE(ModelRunShell::Instance().PrintOutput());
    // The name is built from the model's name set in SetUp: "station.svx" gives "station.svx
    // Output.pdf".
    EXPECT_TRUE(std::filesystem::exists(folder / "station.svx Output.pdf"));
}

TEST_F(PrintConnectionsTest, TheFileDialogsExportPrintsTheOutputWindowIntoTheFile) {
    const auto pdf = folder / "export.pdf";
    DIALOG::ExportPrintToFile(pdf.string());
    // The export's outcome is judged by the file alone: had nothing been written, the text would
    // be empty and the search would fail.
    EXPECT_NE(text(pdf).find("Total inflow 12.5 lbm/sec"), std::string::npos);
}

// The print format dialog serves the Output window in a batch (and when it is active): its section choices are the
// program's print choices and its export writes the Output window's text. Otherwise it serves the Model Data
// window, whose own choices it keeps.
TEST_F(PrintConnectionsTest, ThePrintFormatWindowServesTheOutputWindowInABatchAndOtherwiseTheModelDataWindow) {
    PrintFormatWindow* window = Link<PrintFormatWindow>::get();
    ASSERT_NE(window, nullptr);
    OutputPrintFormat& format = ProgramPrintFormat();
    // A copy, while format above is a reference to the live choices. The copy serves both for
    // putting the choices back and for the comparison at the end of the test.
    const OutputPrintFormat saved = format;
    // Puts the batch flag and the print choices back in its destructor, so this also happens when
    // an ASSERT leaves the test early. It refers to saved without copying it, and so must be
    // declared after it.
    struct Restore {
        bool batch = FoundationState().BatchMode;
        const OutputPrintFormat& saved;
        ~Restore() {
            FoundationState().BatchMode = batch;
            ProgramPrintFormat() = saved;
        }
    } restore{FoundationState().BatchMode, saved};
    // The flag alone makes the print format window switch to the output; it is set after restore
    // has captured the earlier value.
    FoundationState().BatchMode = true;
    ASSERT_TRUE(window->IsOutput());
    ASSERT_GT(window->Sections().sectionCount(0), 0);
    EXPECT_EQ(window->Sections().sectionName(0, 0), format.PrintFormatGeneralName(0));
    window->SetSectionUse(0, 0, false);
    // The choices are kept as whole numbers, 0 for off and -1 for on, so a comparison with 1 or
    // true would fail here.
    EXPECT_EQ(format.PrintFormatGeneralUse(0), 0);
    window->SetSectionUse(0, 0, true);
    EXPECT_EQ(format.PrintFormatGeneralUse(0), -1);
    window->SetChoices(true, false, false);
    EXPECT_TRUE(window->PrintSectionNewPage());
    EXPECT_FALSE(window->PrintIgnoreEmpty());
    const auto file = folder / "output.txt";
    // Fields are parted by a tab and wrapped in the given quote mark, which is why the search
    // below expects the line with a quote at both ends.
    ASSERT_TRUE(window->ExportToFile(file.string(), "\t", "\""));
    std::ifstream in(file);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("\"Total inflow 12.5 lbm/sec\""), std::string::npos) << written;

    // Outside a batch with the Output window not active, the Model Data window is served.
    FoundationState().BatchMode = false;
    EXPECT_FALSE(window->IsOutput());
    // The cast gives null both when there is no such window and when it is of another type, so the
    // check below has to come before any use of it.
    auto* modelData = dynamic_cast<InputForm*>(PRIMARY::GetPrimaryWindowForm(PrimaryWindow::ModelData));
    ASSERT_NE(modelData, nullptr);
    EXPECT_EQ(window->Sections().sectionCount(0), InputForm::NumPrintFormatGeneral);
    EXPECT_EQ(window->Sections().sectionName(2, 0), modelData->PrintFormatJunctionName(0));
    const bool newPage = modelData->PrintSectionNewPage;
    // The opposite of the present value is passed, so the change is visible whichever way the
    // choice stood at the start.
    window->SetChoices(!newPage, true, true);
    EXPECT_EQ(modelData->PrintSectionNewPage, !newPage);
    EXPECT_FALSE(window->PrintModelDataExtra());
    // Put back by hand, because restore covers the batch flag and the program's print choices but
    // not this window's own.
    modelData->PrintSectionNewPage = newPage;
    window->SetSectionUse(1, 0, false);
    EXPECT_FALSE(modelData->PrintFormatPipeUse(0));
    window->SetSectionUse(1, 0, true);
    // Index 99 is past the last pipe section, and the call has to leave the choices alone.
    window->SetSectionUse(1, 99, false);  // no such section: nothing happens
    EXPECT_EQ(format.PrintFormatPipeUse(0), saved.PrintFormatPipeUse(0)) << "the output's choices stay";
}

TEST_F(PrintConnectionsTest, AGraphWindowsPrintButtonPrintsOnePage) {
    platform::graph::GraphPrinter* printer = Link<platform::graph::GraphPrinter>::get();
    ASSERT_NE(printer, nullptr);
    platform::canvas::DisplayList picture;
    // Nothing but a size is set: a picture with no drawing in it still has to come out as one
    // page.
    picture.width = 7200;
    picture.height = 4320;
    ASSERT_TRUE(printer->Print(picture));
    const std::string info = commandOutput("pdfinfo '" + (folder / "Graph.pdf").string() + "'");
    // The run of spaces is pdfinfo's own column alignment and is part of the text searched for.
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
}

TEST_F(PrintConnectionsTest, TheSettingsFilesPrintSetUpsAreTheWindowsOwn) {
    IOFILES::PrimaryWindowsTarget* windows = Link<IOFILES::PrimaryWindowsTarget>::get();
    ASSERT_NE(windows, nullptr);
    // A window never set up reads back with the margins that mark it so.
    EXPECT_EQ(windows->PrintSettings(2).MarginTop, -1);
    IOFILES::PrimaryPrintSettings stored;
    stored.FitToPage = 3;
    stored.MarginTop = 720;
    stored.Orientation = 1;
    // Index 1 is the workspace: what is stored through the settings file's interface is read back
    // below from the printer module's set-up of that window.
    windows->SetPrintSettings(1, stored);
    const PrinterMod::WindowPrintSetup& setup = PrinterMod::WindowSetup(PrinterMod::kWorkspace);
    EXPECT_EQ(setup.FitToPage, 3);
    EXPECT_EQ(setup.MarginTop, 720);
    EXPECT_EQ(setup.Orientation, 1);
    // Compares the whole record, so the fields left at their defaults must survive the trip as
    // well as the three set above.
    EXPECT_EQ(windows->PrintSettings(1), stored);
}

TEST_F(PrintConnectionsTest, PrimaryPrintLinesRoundTripAndMissingOrBadFieldsKeepTheDefaults) {
    const std::string before = IOFILES::SettingsState().SettingsFilePath;
    // The workspace line stops after seven fields. The model data line has a word where a number
    // belongs, then an empty field, then a valid 300.
    IOFILES::SettingsState().SettingsFilePath = folder.write("Stravo4.ini", "[Primary]\r\n0.NumToolbars= 0\r\n"
                                                            "WS PRINT=True,False,2,True,False,100,200\r\n"
                                                            "MD PRINT=abc,,300\r\n")
                                    .string();
    IOFILES::ReadToolbarAndPrintSettings();
    const PrinterMod::WindowPrintSetup& ws = PrinterMod::WindowSetup(PrinterMod::kWorkspace);
    EXPECT_TRUE(ws.AllBW);
    EXPECT_FALSE(ws.PrintBWIcons);
    EXPECT_EQ(ws.FitToPage, 2);
    EXPECT_TRUE(ws.HCenter);
    EXPECT_EQ(ws.MarginLeft, 100);
    EXPECT_EQ(ws.MarginRight, 200);
    EXPECT_EQ(ws.MarginTop, -1);  // missing: never set up, so the first print takes the printer's
    const PrinterMod::WindowPrintSetup& md = PrinterMod::WindowSetup(PrinterMod::kModelData);
    EXPECT_EQ(md.MarginLeft, -1);
    EXPECT_EQ(md.MarginRight, -1);
    // The third field lands in the third place: the bad and the empty field before it keep -1
    // without shifting what follows.
    EXPECT_EQ(md.MarginTop, 300);
    ASSERT_TRUE(IOFILES::WriteToolbarAndPrintSettings());
    const std::string written = testsupport::readWholeFile(IOFILES::SettingsState().SettingsFilePath);
    // Writing fills in the full line: the seven fields read come back unchanged and the six
    // missing ones appear with their defaults, the margins among them as -1.
    EXPECT_NE(written.find("WS PRINT=True,False,2,True,False,100,200,-1,-1,0,0,False,False"), std::string::npos) << written;
    EXPECT_NE(written.find("MD PRINT=-1,-1,300,-1,0,0"), std::string::npos) << written;
    // Clears the values held in memory, so that those found after the second read can only have
    // come from the file just written.
    PrinterMod::ResetWindowSetups();
    IOFILES::ReadToolbarAndPrintSettings();
    EXPECT_EQ(PrinterMod::WindowSetup(PrinterMod::kWorkspace).FitToPage, 2);
    EXPECT_EQ(PrinterMod::WindowSetup(PrinterMod::kModelData).MarginTop, 300);
    IOFILES::SettingsState().SettingsFilePath = before;
}

TEST_F(PrintConnectionsTest, ModelDataSectionsAreRebuiltBeforePrintingOnlyAfterAModelChange) {
    InputForm window{OpenModel()};
    window.Load();
    ModelDataSections sections(model, window);
    ModelDataState().ModelDataRefreshNeeded = true;
    // Loading the window leaves this list empty, so any entries counted later come from
    // refreshIfNeeded.
    ASSERT_EQ(window.LST_GeneralNotes.listCount(), 0);
    sections.refreshIfNeeded();
    // The refresh clears the flag itself, and that is what makes the next call leave the tables
    // alone.
    EXPECT_FALSE(ModelDataState().ModelDataRefreshNeeded);
    const int notes = window.LST_GeneralNotes.listCount();
    EXPECT_GT(notes, 0);
    // Nothing changed since: the tables are printed as they stand.
    window.LST_GeneralNotes.Clear();
    // The list emptied by hand serves as a marker: a rebuild would fill it again, so a count of 0
    // shows that none took place.
    sections.refreshIfNeeded();
    EXPECT_EQ(window.LST_GeneralNotes.listCount(), 0);
    ModelDataState().ModelDataRefreshNeeded = true;
    sections.refreshIfNeeded();
    // The same count as after the first rebuild, so the tables are replaced and not added to a
    // second time.
    EXPECT_EQ(window.LST_GeneralNotes.listCount(), notes);
}

// The sections print the model they were made with: its reference line and, rebuilt, its tables.
TEST_F(PrintConnectionsTest, ModelDataSectionsOfAnotherModelPrintThatModel) {
    ModelPieces other;
    StartAsModelInUse(other);
    const Model otherModel(other);
    otherModel.Files().OutputControl.AnalysisTitle = "Pumping Station";
    otherModel.Files().OutputControl.AnalysisReference = "Job 42";
    const std::string reference = model.Files().OutputControl.AnalysisReference;
    // The window is made over the open model while the sections get the other one, so the checks
    // can tell which of the two supplies the printed text.
    InputForm window{OpenModel()};
    window.Load();
    ModelDataSections sections(otherModel, window);
    EXPECT_EQ(sections.referenceText(), "Job 42");
    ModelDataState().ModelDataRefreshNeeded = true;
    sections.refreshIfNeeded();
    ASSERT_GT(window.LST_GeneralInput.listCount(), 0);
    EXPECT_EQ(window.LST_GeneralInput.list(0), "Title: Pumping Station");
    // Rebuilding for the other model must not write into the open one, whose title and reference
    // are still as they were.
    EXPECT_EQ(model.Files().OutputControl.AnalysisTitle, "Compressor Station");
    EXPECT_EQ(model.Files().OutputControl.AnalysisReference, reference);
}

TEST_F(PrintConnectionsTest, ThePrinterFontIsWhatThePrinterAcceptedAndIsStored) {
    const std::string before = IOFILES::SettingsState().SettingsFilePath;
    IOFILES::SettingsState().SettingsFilePath = folder.write("Stravo4.ini", "[Printer Font]\r\n").string();
    const std::string name = IOFILES::SettingsState().PrinterFontName;
    const float size = IOFILES::SettingsState().PrinterFontSize;
    platform::ui::TestScript script;
    // The answer has to be queued before the dialog is opened: the script then plays the user who
    // picks Consolas, 12 points, bold.
    script.expectFontDialog().choose(platform::ui::Font{"Consolas", 12, true, false});
    DIALOG::ShowPrinterFontDialog();
    EXPECT_EQ(IOFILES::SettingsState().PrinterFontName, "Consolas");
    EXPECT_FLOAT_EQ(IOFILES::SettingsState().PrinterFontSize, 12.0f);
    // Bold is stored as a number, with -1 for true.
    EXPECT_EQ(IOFILES::SettingsState().PrinterFontBold, -1);
    // A name the printer refuses leaves the one it has.
    script.expectFontDialog().choose(platform::ui::Font{std::string(40, 'N'), 9, false, false});
    DIALOG::ShowPrinterFontDialog();
    EXPECT_EQ(IOFILES::SettingsState().PrinterFontName, "Consolas");
    // Name and size are taken separately: the 40-letter name is refused, yet the 9 chosen along
    // with it replaces the 12.
    EXPECT_FLOAT_EQ(IOFILES::SettingsState().PrinterFontSize, 9.0f);
    const std::string written = testsupport::readWholeFile(IOFILES::SettingsState().SettingsFilePath);
    EXPECT_NE(written.find("Consolas"), std::string::npos) << written;
    // The refused name must not reach the settings file either, since it would come back at the
    // next read.
    EXPECT_EQ(written.find(std::string(40, 'N')), std::string::npos) << written;
    IOFILES::SettingsState().SettingsFilePath = before;
    IOFILES::SettingsState().PrinterFontName = name;
    IOFILES::SettingsState().PrinterFontSize = size;
    IOFILES::SettingsState().PrinterFontBold = 0;
}

}  // namespace printconnections_test
}  // namespace StartUp
