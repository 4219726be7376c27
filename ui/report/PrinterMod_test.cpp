// Print set-up of the windows, the set-up dialogs, the framed page header with page numbers, the near-page-end
// test and the table documents, checked on the control's pages and on written PDF files.
#include <gtest/gtest.h>

#include "files/ModelFile.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "files/settings/PrinterFont.h"
#include "files/settings/SettingsState.h"
#include "foundation/ModelDocument.h"
#include "foundation/Version.h"
#include "platform/Clock.h"
#include "platform/DateFormats.h"
#include "platform/Prompt.h"
#include "platform/print/PrintSystem.h"
#include "testsupport/TempFolder.h"
#include "ui/report/PrintTestSupport.h"
#include "ui/report/PrinterForm.h"
#include "ui/report/PrinterMod.h"
#include "files/FilesState.h"

namespace printermodtest {

using namespace printtest;
using platform::print::PageSetup;
using platform::print::PrintControl;
using platform::print::SetupDialog;

// Answers the set-up dialogs: cancel, keep, or change what the test asks.
class ScriptedSetup : public platform::print::SetupDialogs {
public:
    // The dialog is recorded before the cancel check, so a cancelled dialog still appears in
    // asked. On cancel the set-up is left untouched; otherwise just the values the test set to 0
    // or more are written over what the control passed in, and the rest goes back as it came,
    // which is how an OK without a change is played.
    bool Answer(SetupDialog dialog, PageSetup& setup) override {
        asked.push_back(dialog);
        if (cancel) return false;
        if (orientation >= 0) setup.orientation = orientation;
        if (marginLeft >= 0) setup.marginLeft = marginLeft;
        return true;
    }
    bool cancel = false;
    // A value below 0 means no change. That keeps 0 free as a real answer for the orientation and
    // for marginLeft.
    int orientation = -1;
    double marginLeft = -1;
    std::vector<SetupDialog> asked;
};

// A table window's print choices.
PrinterMod::TableWindowPrint tw(PrintSectionWindow* sections, bool newPage = false, bool ignoreEmpty = true,
                                bool modelDataExtra = false) {
    // InternalPipes stays null and the shown pipe stays at its defaults, so a test that prints
    // internal pipe results has to set them on the returned struct. The sections pointer is
    // borrowed: the window behind it must live until the document is built.
    PrinterMod::TableWindowPrint t;
    t.Sections = sections;
    t.PrintSectionNewPage = newPage;
    t.PrintIgnoreEmpty = ignoreEmpty;
    t.PrintModelDataExtra = modelDataExtra;
    return t;
}

// Member order matters here. The print system is given the temporary folder's path, the link
// points at around, and the answerer is handed to its scope, so each must be declared after what
// it uses. Destruction then runs in reverse and takes the links down before the objects they point
// at.
class PrinterModTest : public ::testing::Test {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        // The window set-ups outlive a single test. Resetting them puts MarginTop back below 0, so
        // the first document built for a window stores the control's own set-up instead of
        // applying one left by an earlier test.
        PrinterMod::ResetWindowSetups();
        model.Files().OutputControl.AnalysisTitle = "Test Title";
        IOFILES::SettingsState().PrinterFontName = "Arial";
        IOFILES::SettingsState().PrinterFontSize = 10.0f;
        // The title has to be read before the next line replaces it, because TearDown writes this
        // saved text back. The fixed title gives the header checks a known text that does not
        // change with the program's version.
        title_ = Version::Texts().AppTitleWithVersion;
        Version::Texts().AppTitleWithVersion = "Stravo 9.1";
    }
    void TearDown() override {
        // TearDown runs before the fixture's members are destroyed, so the preview form is
        // unloaded while the print system and the surroundings it was built with are still
        // installed.
        PrinterMod::UnloadPrinterForm();
        PrinterMod::ResetWindowSetups();
        Version::Texts().AppTitleWithVersion = title_;
    }
    std::string title_;
    testsupport::TempFolder temp{"stravo-print"};
    platform::print::ScopedPrintSystem printers{{}, temp.path().string()};
    FakeSurroundings around;
    Link<PrinterMod::PrintSurroundings>::Scoped link{&around};
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answering{answers};

    // Builds the window's document into the preview window without showing or printing it.
    PrinterForm& build(int16_t window) {
        // A form already loaded for this model is reused, so a second build in the same test goes
        // into the same control unless UnloadPrinterForm was called in between. The table window
        // or graph must be placed in around before this call, since RebuildDocument fetches its
        // content from there.
        PrinterForm& form = PrinterMod::LoadPrinterForm(OpenModel());
        form.Options.PrimaryWindow = window;
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns something. After a failed build the caller still gets the form
        // and goes on to its own checks.
        EXPECT_EQ(PrinterMod::RebuildDocument(form), PrinterMod::kBuildDone);
        return form;
    }
    std::string writePdf(PrinterForm& form, const std::string& name) {
        const std::string path = (temp / name).string();
        // The pages already in the form's control are converted as they stand; nothing is built
        // again. Call build first, and give each document of a test its own name if both files are
        // needed.
        EXPECT_TRUE(form.VSPDF.ConvertDocument(form.vsPrinter, path));
        return path;
    }
};

TEST_F(PrinterModTest, FirstPrintStoresTheControlsSetUpAndLaterPrintsApplyIt) {
    PrintControl control;
    control.Orientation(platform::print::kLandscape);
    control.MarginLeft(700);
    // The Output window's MarginTop is still -1 here, so this call stores landscape and 700 into
    // the window. The same call further down finds a stored set-up and works the other way, from
    // the window into the control.
    PrinterMod::ApplyOrStorePrintSettings(control, PrinterMod::kOutput);
    const PrinterMod::WindowPrintSetup& stored = PrinterMod::WindowSetup(PrinterMod::kOutput);
    EXPECT_EQ(stored.Orientation, platform::print::kLandscape);
    EXPECT_EQ(stored.MarginLeft, 700);
    EXPECT_EQ(stored.DeviceName, control.Device());

    // Another window sets the control up its own way; the Output window's next print brings its own back.
    control.Orientation(platform::print::kPortrait);
    control.MarginLeft(2000);
    // Model Data was never set up either, so its first call stores portrait and 2000 and leaves
    // the control alone. The next call then has something to undo: it must bring 2000 back to 700
    // and portrait back to landscape for the Output window.
    PrinterMod::ApplyOrStorePrintSettings(control, PrinterMod::kModelData);
    PrinterMod::ApplyOrStorePrintSettings(control, PrinterMod::kOutput);
    EXPECT_EQ(control.Orientation(), platform::print::kLandscape);
    EXPECT_DOUBLE_EQ(control.MarginLeft(), 700);
    EXPECT_EQ(PrinterMod::WindowSetup(PrinterMod::kModelData).MarginLeft, 2000);
}

TEST_F(PrinterModTest, ARefusedPrinterNameKeepsThePrinterThatWasSet) {
    PrintControl control;
    const std::string before = control.Device();
    PrinterMod::StorePrintSettings(control, PrinterMod::kGraphResults, true);
    PrinterMod::WindowSetup(PrinterMod::kGraphResults).DeviceName = "No Such Printer";
    // Paper size 9 is changed along with the bad printer name to show that a refused name does not
    // end the copying. Storing the control's set-up first makes these two fields the only
    // differences.
    PrinterMod::WindowSetup(PrinterMod::kGraphResults).PaperSize = 9;
    PrinterMod::ApplyPrintSettings(control, PrinterMod::kGraphResults, false);
    EXPECT_EQ(control.Device(), before);
    EXPECT_EQ(control.PaperSize(), 9);  // the rest is still copied
}

TEST_F(PrinterModTest, SetUpDialogsRebuildOnlyOnAChange) {
    ScriptedSetup dialogs;
    Link<platform::print::SetupDialogs>::Scoped answering{&dialogs};
    PrintControl control;
    // Storing first makes window and control equal. Without it the window would hold the -1
    // margins of a new set-up, and an OK without a change would already count as a change.
    PrinterMod::StorePrintSettings(control, PrinterMod::kOutput, true);

    dialogs.cancel = true;
    EXPECT_FALSE(PrinterMod::RunSetupDialog(control, PrinterMod::kOutput, true));
    dialogs.cancel = false;
    EXPECT_FALSE(PrinterMod::RunSetupDialog(control, PrinterMod::kOutput, true));  // OK without a change

    dialogs.marginLeft = 1000;  // a margin alone counts for the page set-up
    // The dialog writes 1000 into the control, the comparison with margins finds it different from
    // the stored value, and the new value is stored. That leaves control and window both at 1000
    // for the steps below.
    EXPECT_TRUE(PrinterMod::RunSetupDialog(control, PrinterMod::kOutput, true));
    EXPECT_EQ(PrinterMod::WindowSetup(PrinterMod::kOutput).MarginLeft, 1000);

    // The printer set-up compares no margins: a window whose margins differ is unchanged for it.
    PrinterMod::WindowSetup(PrinterMod::kOutput).MarginLeft = 1234;
    // The scripted margin is switched off so that the next dialog changes the orientation alone.
    // The control keeps 1000 while the window now says 1234, which is a difference only when
    // margins are compared.
    dialogs.marginLeft = -1;
    EXPECT_FALSE(PrinterMod::PrintSettingsChanged(control, PrinterMod::kOutput, false));
    EXPECT_TRUE(PrinterMod::PrintSettingsChanged(control, PrinterMod::kOutput, true));
    dialogs.orientation = platform::print::kLandscape;
    EXPECT_TRUE(PrinterMod::RunSetupDialog(control, PrinterMod::kOutput, false));
    EXPECT_EQ(PrinterMod::WindowSetup(PrinterMod::kOutput).Orientation, platform::print::kLandscape);
    EXPECT_EQ(PrinterMod::WindowSetup(PrinterMod::kOutput).MarginLeft, 1234);  // not stored by the printer set-up
}

TEST_F(PrinterModTest, DocumentNamesAndErrorTexts) {
    OpenModel().Document().ModelName = "Plant";
    EXPECT_EQ(PrinterMod::GetPrintDocumentName(OpenModel(), 1), "Plant Workspace");
    EXPECT_EQ(PrinterMod::GetPrintDocumentName(OpenModel(), 5), "Plant Visual Results");
    // Number 6 names no primary window, and the result is then wholly empty rather than the
    // model's name with nothing after it.
    EXPECT_EQ(PrinterMod::GetPrintDocumentName(OpenModel(), 6), "");
    EXPECT_EQ(PrinterMod::GetPrintErrorText(3), "Can't Access Printer");
    EXPECT_EQ(PrinterMod::GetPrintErrorText(7), "Device Incapable");
    EXPECT_EQ(PrinterMod::GetPrintErrorText(9), "");
    // Code 9 has no text of its own, so the message stops after its heading, the blank line and
    // the six spaces that would indent the error text.
    EXPECT_EQ(PrinterMod::SetupErrorMessage(true, 9), "The following error occurred while accessing page setup:\r\n\r\n      ");
    // The name was written into the model in use and not into a copy belonging to this test, so it
    // is put back for whatever reads that model next.
    OpenModel().Document().ModelName = "Untitled";
}

TEST_F(PrinterModTest, NearPageEndMeasuresToTheBottomMargin) {
    PrintControl control;
    // The wide margin tells the two possible limits apart. Measured to the paper's edge, three
    // lines would fit at the first position below and the answer would be false; measured to the
    // margin they do not.
    control.MarginBottom(3000);  // wider than three lines
    ASSERT_TRUE(control.StartDoc());
    const double h = control.TextHeight("A");
    // This leaves two text heights plus 1 unit above the margin: three lines need 3h and do not
    // fit, two need 2h and do. The extra unit keeps the two-line case away from an exact tie,
    // where rounding could decide it.
    control.CurrentY(control.PaperHeight() - 3000 - 2 * h - 1);
    EXPECT_TRUE(PrinterMod::IsNearPageEnd(control, 3));  // two lines are left above the margin, not three
    EXPECT_FALSE(PrinterMod::IsNearPageEnd(control, 2));
    control.CurrentY(control.PaperHeight() - 3000 - 4 * h);
    EXPECT_FALSE(PrinterMod::IsNearPageEnd(control, 3));
}

// A Model Data window of one grid with `rows` rows below the header.
void modelDataGrid(FakeTableWindow& window, int rows) {
    // The headers of the last two columns take two lines each, so tables made here have a two-line
    // header. The diameter is the same in each row and matches neither a row number nor a length,
    // so counting "2.067" in the printed text counts the rows printed.
    std::vector<std::vector<std::string>> cells{{"Pipe", "Length\r\n(feet)", "Diameter\r\n(inches)"}};
    for (int r = 1; r <= rows; ++r) cells.push_back({std::to_string(r), std::to_string(r * 10), "2.067"});
    window.addGrid(1, "Pipes", cells);
}

TEST_F(PrinterModTest, TablePagesCarryTheHeaderWithOneDateAndTheirNumbers) {
    // The clock is set by hand because the header prints date and time: the text expected below is
    // made from the same clock and has to match what the pages carry.
    platform::ScopedClock clock{std::make_shared<platform::ManualClock>(platform::LocalTime{2026, 3, 4, 13, 5, 6})};
    // The fewest rows that take three pages.
    int rows = 20;
    PrinterForm* form = nullptr;
    // How many rows fill a page depends on the font and the paper, so the count is searched for in
    // steps of 5 instead of being fixed. On the break the form stays loaded; after any other count
    // it is unloaded, so the next try begins with a new one.
    for (; rows < 400; rows += 5) {
        FakeTableWindow window;
        modelDataGrid(window, rows);
        around.modelData = tw(&window);
        form = &build(PrinterMod::kModelData);
        if (form->vsPrinter.PageCount() == 3) break;
        PrinterMod::UnloadPrinterForm();
    }
    // Reaching 400 means that no row count tried gave exactly three pages, and the page checks
    // below would have nothing to work on.
    ASSERT_LT(rows, 400);
    // The window of the loop is gone once the loop is left, and around.modelData still points at
    // it. A new window with the same rows is put in its place before the document is built again
    // into the loaded form; the page count of 3 also shows that the rebuild replaced the pages
    // instead of adding to them.
    FakeTableWindow window;
    modelDataGrid(window, rows);
    around.modelData = tw(&window);
    form = &build(PrinterMod::kModelData);
    const std::string pdf = writePdf(*form, "model.pdf");
    ASSERT_EQ(pdfPageCount(pdf), 3);
    const std::string date = platform::ShortDateText(platform::Now()) + " " + platform::MediumTimeText(platform::Now());
    for (int page = 1; page <= 3; ++page) {
        const std::string text = pdfText(pdf, page, page);
        EXPECT_NE(text.find("(" + std::to_string(page) + " of 3)"), std::string::npos) << text;
        EXPECT_NE(text.find(Version::Texts().AppTitleWithVersion + " Input"), std::string::npos);
        EXPECT_EQ(countOf(text, date), 1) << "page " << page;
        EXPECT_NE(text.find("Test Title"), std::string::npos);
    }
    // Every row is printed once, across the pages.
    const std::string all = pdfText(pdf);
    // Equality checks both directions at a page break: a row lost there makes the count too small,
    // a row repeated on the next page makes it too large.
    EXPECT_EQ(countOf(all, "2.067"), rows);
}

TEST_F(PrinterModTest, ATitleWiderThanThePageTakesTwoCentredLines) {
    model.Files().OutputControl.AnalysisTitle = "A very long analysis title of a compressed gas network that runs on and on past "
                                  "the width of the printable part of a letter page";
    FakeTableWindow window;
    modelDataGrid(window, 3);
    around.output = tw(&window);
    PrinterForm& form = build(PrinterMod::kOutput);
    const PrintControl& c = form.vsPrinter;
    auto picture = c.PagePicture(1);
    std::vector<const platform::canvas::Primitive*> titleLines;
    // Texts are taken as title lines when they are part of the title and longer than 10
    // characters. The length limit keeps out short texts elsewhere on the page that happen to
    // occur inside the title.
    for (const auto& item : picture->items)
        if (item.kind == platform::canvas::PrimitiveKind::Text && model.Files().OutputControl.AnalysisTitle.find(item.text) != std::string::npos &&
            item.text.size() > 10)
            titleLines.push_back(&item);
    ASSERT_EQ(titleLines.size(), 2u);
    // Joining the lines with one space has to give the title back, so the break falls at a space,
    // that space is dropped, and no word is cut or lost.
    EXPECT_EQ(titleLines[0]->text + " " + titleLines[1]->text, model.Files().OutputControl.AnalysisTitle);
    // A second control with the document's font name and size does the measuring. A line counts as
    // centred when its left edge plus half its measured width lies within 1 unit of the middle of
    // the paper, not of the area between the margins.
    PrintControl measure;
    measure.FontName(c.FontName());
    measure.FontSize(c.FontSize());
    for (const auto* line : titleLines)
        EXPECT_NEAR(line->points[0].x + measure.TextWidth(line->text) / 2.0, c.PaperWidth() / 2.0, 1.0);
    // The separator line lies five text heights below the top margin instead of four.
    const double h = measure.TextHeight("A");
    bool found = false;
    // The rule is recognised by three things: both ends at the same height, that height being five
    // text heights below the top margin, and a start 144 units to the left of the left margin. The
    // second title line is what pushes it down by one text height.
    for (const auto& item : picture->items)
        if (item.kind == platform::canvas::PrimitiveKind::Line && item.points[0].y == item.points[1].y &&
            std::abs(item.points[0].y - (c.MarginTop() + 5 * h)) < 0.5 && item.points[0].x == c.MarginLeft() - 144)
            found = true;
    EXPECT_TRUE(found);
}

// The right edges (x of the vertical rules) of one page's table, and the header texts at their places.
TEST_F(PrinterModTest, WideTablesSplitIntoColumnGroupsEachWithRowLabelsAndHeader) {
    std::vector<std::vector<std::string>> cells{{"Pipe"}};
    for (int c = 1; c <= 16; ++c) cells[0].push_back("Parameter " + std::to_string(c));
    for (int r = 1; r <= 3; ++r) {
        cells.push_back({"P" + std::to_string(r)});
        // The value is row times 1000 plus column, so row 2, column 3 holds 2003 and no two cells
        // share a text. The counts below can therefore tell a repeated cell from a neighbour.
        for (int c = 1; c <= 16; ++c) cells.back().push_back(std::to_string(r * 1000 + c));
    }
    FakeTableWindow window;
    window.addGrid(1, "Pipes", cells);
    around.output = tw(&window);
    PrinterForm& form = build(PrinterMod::kOutput);
    const std::string pdf = writePdf(form, "groups.pdf");
    const std::string text = pdfText(pdf);
    // The space after the 1 matters: without it "Parameter 10" to "Parameter 16" would be counted
    // as well.
    const int groups = countOf(text, "Parameter 1 ");  // the group holding column 1
    EXPECT_EQ(groups, 1);
    // Each row label stands once per group, and every cell once.
    const int labels = countOf(text, "P1 ");
    // The label of row 1 is printed once per column group, so this count is the number of groups.
    // Two or more shows that the 17 columns really were split.
    EXPECT_GE(labels, 2);
    for (int c = 1; c <= 16; ++c) EXPECT_EQ(countOf(text, std::to_string(2000 + c)), 1) << c;
    // The trailing space keeps the section title "Pipes" out of the count, which leaves the header
    // cell above the row labels.
    EXPECT_EQ(countOf(text, "Pipe "), labels);  // the row-label header repeats with every group
}

TEST_F(PrinterModTest, EmptyColumnsAreLeftOutOrKeptAndFourHeaderLinesBecomeThree) {
    // Column 1 has a header but blank cells in both rows, and that makes it empty: the header text
    // does not count as content. The last header has four lines, one more than the three a table
    // header may take, so its third and fourth lines are expected as the single text "Three Four".
    const std::vector<std::vector<std::string>> cells{
        {"Pipe", "Empty Column", "One\r\nTwo\r\nThree\r\nFour"}, {"1", "", "5"}, {"2", "", "6"}};
    for (const bool ignore : {true, false}) {
        FakeTableWindow window;
        const platform::ui::Grid& grid = window.addGrid(1, "Pipes", cells);
        EXPECT_EQ(PrinterMod::CountHeaderLines(grid), 3);
        EXPECT_TRUE(PrinterMod::IsGridColumnEmpty(grid, 1));
        around.output = tw(&window, false, ignore);
        PrinterForm& form = build(PrinterMod::kOutput);
        std::vector<std::string> texts;
        for (const auto* t : pageTexts(form.vsPrinter, 1)) texts.push_back(t->text);
        auto has = [&](const std::string& s) { return std::find(texts.begin(), texts.end(), s) != texts.end(); };
        EXPECT_EQ(has("Empty Column"), !ignore);
        EXPECT_TRUE(has("One"));
        EXPECT_TRUE(has("Two"));
        EXPECT_TRUE(has("Three Four"));
        // Unloading gives the second pass a new form, so the texts gathered there cannot come from
        // the pages of the first.
        PrinterMod::UnloadPrinterForm();
    }
}

TEST_F(PrinterModTest, AColumnWiderThanThePageGetsAGroupOfItsOwn) {
    const std::string wide(400, 'W');
    FakeTableWindow window;
    window.addGrid(1, "Pipes", {{"Pipe", "Note", "Flow"}, {"1", wide, "12"}, {"2", "short", "13"}});
    around.output = tw(&window);
    PrinterForm& form = build(PrinterMod::kOutput);
    std::vector<std::string> texts;
    for (int p = 1; p <= form.vsPrinter.PageCount(); ++p)
        for (const auto* t : pageTexts(form.vsPrinter, p)) texts.push_back(t->text);
    // The text is found whole and once, so a column too wide for the page is drawn as one piece
    // and neither cut, wrapped nor repeated. The groups are Pipe with Note and then Pipe with
    // Flow.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), wide), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "13"), 1);  // the table moved on past the wide column
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Pipe"), 2);  // two groups
}

TEST_F(PrinterModTest, ATableWithoutRoomForHeaderAndTwoRowsStartsOnTheNextPage) {
    PrintControl c;
    ASSERT_TRUE(c.StartDoc());
    // A table row takes 1.25 text heights. The one-line header and two rows need 3 of these
    // pitches and only 2.6 are left, so the whole table has to move; with 3 or more it could have
    // started here.
    const double pitch = 1.25 * c.TextHeight("A");
    c.CurrentY(c.PaperHeight() - c.MarginBottom() - 2.6 * pitch);  // room for the header and one row only
    platform::ui::Grid grid(nullptr, "GRD");
    grid.setRows(3);
    grid.setCols(2);
    grid.setTextMatrix(0, 0, "Pipe");
    grid.setTextMatrix(0, 1, "Flow");
    grid.setTextMatrix(1, 1, "7");
    grid.setTextMatrix(2, 1, "8");
    PrinterMod::PrintGridTable(c, grid, 1, true);
    c.EndDoc();
    ASSERT_EQ(c.PageCount(), 2);
    // Page 1 must carry no text at all: the room is checked before anything is drawn, so no header
    // is left behind on the page the table moved away from.
    EXPECT_TRUE(pageTexts(c, 1).empty());
    std::vector<std::string> texts;
    for (const auto* t : pageTexts(c, 2)) texts.push_back(t->text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Flow"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "8"), texts.end());
}

TEST_F(PrinterModTest, SectionsSkipNoWarningsAndStartNewPagesWhenAsked) {
    for (const bool newPage : {false, true}) {
        FakeTableWindow window;
        window.addList(0, "General", {"Title: Test", "Pipes: 3"});
        window.addList(0, "Warnings", {"No Warnings"});
        modelDataGrid(window, 2);
        window.addGrid(2, "Valves", {{"Jct", "dP"}, {"4", "1.5"}});
        around.output = tw(&window, newPage);
        PrinterForm& form = build(PrinterMod::kOutput);
        const std::string pdf = writePdf(form, "sections.pdf");
        // Four sections are added and the warnings list is skipped, which leaves General, Pipes
        // and Valves. With new pages asked for, they take one page each, giving 3: the first
        // section starts no page of its own, and the skipped one leaves no blank page.
        EXPECT_EQ(pdfPageCount(pdf), newPage ? 3 : 1);
        const std::string text = pdfText(pdf);
        EXPECT_EQ(text.find("No Warnings"), std::string::npos);
        // Looking for the bare word covers the section title too, so the list is dropped together
        // with its heading.
        EXPECT_EQ(text.find("Warnings"), std::string::npos);
        EXPECT_NE(text.find("Pipes: 3"), std::string::npos);
        if (newPage) {
            EXPECT_NE(pdfText(pdf, 1, 1).find("Title: Test"), std::string::npos);  // directly under the header
            EXPECT_NE(pdfText(pdf, 3, 3).find("Valves"), std::string::npos);
        }
        PrinterMod::UnloadPrinterForm();
    }
}

// Wherever the text before it ends, a section's title shares its page with the table's first row or the list's
// first line: a title alone at a page foot reads as belonging to nothing.
TEST_F(PrinterModTest, ASectionTitleIsNeverLeftAloneAtAPageFoot) {
    for (const bool grid : {true, false}) {
        // Lengthening the list one line at a time moves the place where the next section starts
        // down the page and over its foot, so the tight positions near the bottom margin are met
        // without working out where they are.
        for (int lines = 40; lines <= 75; ++lines) {
            FakeTableWindow window;
            std::vector<std::string> filler;
            for (int n = 1; n <= lines; ++n) filler.push_back("Line " + std::to_string(n));
            window.addList(0, "General", filler);
            // FIRSTROW marks the first data row of the grid, and the first line of the list in the
            // other case. The grid needs more room under its title than the list does, because its
            // two-line header comes before that row.
            if (grid) window.addGrid(2, "Tank Summary", {{"Jct", "Level\r\n(feet)"}, {"4", "FIRSTROW"}, {"5", "2.5"}});
            else window.addList(3, "Tank Summary", {"FIRSTROW", "second line"});
            around.output = tw(&window);
            PrinterForm& form = build(PrinterMod::kOutput);
            const std::string pdf = writePdf(form, "orphan.pdf");
            // Pages count from 1, so 0 means not found. The title is required to be found first; a
            // missing first row would then leave rowPage at 0 and fail the comparison instead of
            // passing as 0 equal to 0.
            int titlePage = 0, rowPage = 0;
            for (int page = 1; page <= pdfPageCount(pdf); ++page) {
                const std::string text = pdfText(pdf, page, page);
                if (text.find("Tank Summary") != std::string::npos) titlePage = page;
                if (text.find("FIRSTROW") != std::string::npos) rowPage = page;
            }
            ASSERT_NE(titlePage, 0) << lines;
            EXPECT_EQ(titlePage, rowPage) << (grid ? "grid" : "list") << " after " << lines << " lines";
            PrinterMod::UnloadPrinterForm();
        }
    }
}

TEST_F(PrinterModTest, OutputWithModelDataPrintsBothBannersAndNumbersAllPages) {
    FakeTableWindow input, output;
    modelDataGrid(input, 2);
    output.addList(0, "General", {"Output line"});
    around.modelData = tw(&input);
    around.output = tw(&output, false, true, true);
    PrinterForm& form = build(PrinterMod::kOutput);
    const std::string pdf = writePdf(form, "both.pdf");
    const std::string text = pdfText(pdf);
    const size_t in = text.find("== BEGINNING OF INPUT DATA =="), out = text.find("== BEGINNING OF OUTPUT DATA ==");
    ASSERT_NE(in, std::string::npos);
    ASSERT_NE(out, std::string::npos);
    // The four positions must rise in this order: input banner, a header from the Model Data grid,
    // output banner, a line of the Output window. This shows that each banner stands before its
    // own tables.
    EXPECT_LT(in, text.find("Diameter"));
    EXPECT_LT(text.find("Diameter"), out);
    EXPECT_LT(out, text.find("Output line"));
    const int pages = pdfPageCount(pdf);
    // The total has to cover both parts. If the input and output pages were numbered separately,
    // the last page would not carry the page count of the whole file on both sides of "of".
    EXPECT_NE(text.find("(" + std::to_string(pages) + " of " + std::to_string(pages) + ")"), std::string::npos);
}

// Two pipes' internal results, the grid refilled for the pipe chosen.
class TwoPipesInternal : public PrinterMod::InternalPipeResultsSource {
public:
    // The grid is held by reference and rewritten by ChoosePipe, so it must outlive this object
    // and be the very grid that the printed section shows.
    explicit TwoPipesInternal(platform::ui::Grid& grid) : grid_(grid) {}
    int PipeCount() override { return 2; }
    int ChosenPipe() override { return chosen; }
    void ChoosePipe(int entry) override {
        chosen = entry;
        // Entries count from 0 and the texts from 1: entry 0 writes "section of pipe 1". The cell
        // changes only when a pipe is chosen, so each text on paper proves that its pipe was
        // chosen before the grid was printed.
        grid_.setTextMatrix(1, 1, "section of pipe " + std::to_string(entry + 1));
    }
    int32_t PipeNumber(int entry) override { return 10 + entry; }
    std::string PipeName(int entry) override { return entry == 0 ? "Header" : "Lateral"; }
    // Entry 1 is shown at the start, so the job has to choose entry 0 itself to print pipe 10
    // first.
    int chosen = 1;

private:
    platform::ui::Grid& grid_;
};

TEST_F(PrinterModTest, AllInternalResultsPrintEveryPipeAndGiveBackThePipeShown) {
    FakeTableWindow window;
    modelDataGrid(window, 1);
    window.addGrid(1, "Internal Pipe Results", {{"Section", "P"}, {"1", ""}});
    platform::ui::Grid& all = window.addGrid(1, "All Internal Pipe Results", {{"Section", "P"}, {"1", ""}});
    // Sections count from 0 within their type: (1, 0) is Pipes, (1, 1) the results of the single
    // pipe, turned off here, and (1, 2) the grid that TwoPipesInternal refills and that is printed
    // once for each pipe.
    window.section(1, 1).use = false;
    window.section(1, 2).special = -1;
    TwoPipesInternal pipes(all);
    around.output = tw(&window);
    around.output.InternalPipes = &pipes;
    PrinterForm& form = build(PrinterMod::kOutput);
    const std::string text = pdfText(writePdf(form, "internal.pdf"));
    // The title is put together from PipeNumber and PipeName of the entry: entry 0 gives 10 and
    // Header, entry 1 gives 11 and Lateral.
    const size_t first = text.find("Internal Pipe Results, Pipe 10, Name: Header");
    const size_t second = text.find("Internal Pipe Results, Pipe 11, Name: Lateral");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_LT(text.find("section of pipe 1"), text.find("section of pipe 2"));
    EXPECT_LT(first, second);
    EXPECT_EQ(pipes.chosen, 1);
}

TEST_F(PrinterModTest, AGraphWiderThanThePageIsStretchedBetweenTheLeftMarginsDistances) {
    auto graph = std::make_shared<platform::canvas::DisplayList>();
    graph->width = 20000;
    graph->height = 3000;
    around.graph = graph;
    PrinterForm& form = build(PrinterMod::kGraphResults);
    auto page = form.vsPrinter.PagePicture(1);
    const platform::canvas::Primitive* picture = nullptr;
    for (const auto& item : page->items)
        if (item.kind == platform::canvas::PrimitiveKind::Picture) picture = &item;
    ASSERT_NE(picture, nullptr);
    const PrintControl& c = form.vsPrinter;
    EXPECT_DOUBLE_EQ(picture->points[0].x, c.MarginLeft());
    // The left margin's distance is kept on both sides, so the right edge does not depend on
    // MarginRight. Only the width is fitted to the page: the height stays at 3000 and is not
    // reduced in proportion.
    EXPECT_DOUBLE_EQ(picture->points[1].x, c.PaperWidth() - c.MarginLeft());
    EXPECT_DOUBLE_EQ(picture->points[0].y, c.MarginTop());
    EXPECT_DOUBLE_EQ(picture->points[1].y, c.MarginTop() + 3000);
}

TEST(SystemPrinterFont, ANameOrSizeThePrinterRefusesLeavesTheFontItHad) {
    // This test runs without the fixture and writes straight into the shared settings, so it keeps
    // the four font values here and puts them back at its end.
    const std::string savedName = IOFILES::SettingsState().PrinterFontName;
    const float savedSize = IOFILES::SettingsState().PrinterFontSize;
    const int16_t savedBold = IOFILES::SettingsState().PrinterFontBold, savedItalic = IOFILES::SettingsState().PrinterFontItalic;
    PrinterMod::SystemPrinterFont printer;
    EXPECT_TRUE(printer.SetFontName("Consolas"));
    printer.SetFontSize(11);
    // The cases build on one another: each starts with the font the one before it left. The second
    // and third are refused in name and size and so still show Courier New at 9. Names of 32 and
    // 31 characters stand on either side of the length limit.
    const struct {
        std::string name;
        float size;
        bool accepted;
        std::string nameAfter;
        float sizeAfter;
    } cases[] = {
        {"Courier New", 9, true, "Courier New", 9},
        {"", 0, false, "Courier New", 9},
        {std::string(32, 'N'), -4, false, "Courier New", 9},
        {std::string(31, 'N'), 42, true, std::string(31, 'N'), 42},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printer.SetFontName(c.name), c.accepted) << c.name;
        // SetFontSize returns nothing, so a refused size such as 0 or -4 shows only in the size
        // read back afterwards.
        printer.SetFontSize(c.size);
        EXPECT_EQ(printer.FontName(), c.nameAfter);
        EXPECT_FLOAT_EQ(printer.FontSize(), c.sizeAfter);
    }
    printer.SetFontBold(true);
    printer.SetFontItalic(true);
    EXPECT_TRUE(printer.FontBold());
    EXPECT_TRUE(printer.FontItalic());
    // The settings hold what the printer took.
    EXPECT_EQ(IOFILES::SettingsState().PrinterFontName, std::string(31, 'N'));
    // On is stored as -1 and off as 0, and the getters take any value other than 0 as on.
    EXPECT_EQ(IOFILES::SettingsState().PrinterFontItalic, -1);
    IOFILES::SettingsState().PrinterFontName = savedName, IOFILES::SettingsState().PrinterFontSize = savedSize;
    IOFILES::SettingsState().PrinterFontBold = savedBold, IOFILES::SettingsState().PrinterFontItalic = savedItalic;
}

}  // namespace printermodtest
