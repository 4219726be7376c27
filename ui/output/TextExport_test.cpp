#include "ui/output/TextExport.h"

#include "foundation/AppGlobals.h"
#include "platform/Locale.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/Screen.h"
#include "testsupport/TempFolder.h"
#include "ui/output/OutputForm.h"
#include "units/UnitsTestFixture.h"
#include "foundation/FoundationState.h"

#include <gtest/gtest.h>

namespace {

// A window whose print sections are all off until a test switches some on.
struct SectionedWindow {
    SectionedWindow() {
        form.Show();
        for (int j = 0; j < format.NumPrintFormatGeneral; ++j) format.PrintFormatGeneralUse(j, 0);
        for (int j = 0; j < format.NumPrintFormatPipe; ++j) format.PrintFormatPipeUse(j, 0);
        for (int j = 0; j < format.NumPrintFormatJunction; ++j) format.PrintFormatJunctionUse(j, 0);
    }
    // Switches the general section on and gives the window its tab.
    void general(int index) {
        format.PrintFormatGeneralUse(index, -1);
        if (index > 0) form.TBS_OutputGeneral.Add(-1, format.PrintFormatGeneralName(index), "");
    }
    OutputForm form{OpenModel()};
    OutputPrintFormat format;
    OutputWindowSections sections{form, format, "Ref A\r\nRef B"};
};

void fillGrid(platform::ui::Grid& grid, const std::vector<std::vector<std::string>>& rows) {
    grid.setRows(static_cast<int>(rows.size()));
    grid.setCols(static_cast<int>(rows[0].size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            grid.setTextMatrix(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
}

class BatchModeOn {
public:
    BatchModeOn() { FoundationState().BatchMode = true; }
    ~BatchModeOn() { FoundationState().BatchMode = false; }
};

class TextExportTest : public UnitsTest {
protected:
    std::string exportText(const ExportWindows& windows, const std::string& delimiter = ",",
                           const std::string& quote = "\"", bool skipJunctionLoss = false) {
        const auto path = folder / "out.dat";
        EXPECT_TRUE(OUTPUT::ExportOutputToFile(path.string(), delimiter, quote, skipJunctionLoss, windows));
        return testsupport::readWholeFile(path);
    }
    ExportWindows outputOnly() {
        ExportWindows w;
        w.output = &out.sections;
        w.modelData = &data.sections;
        return w;
    }
    testsupport::TempFolder folder;
    SectionedWindow out;
    SectionedWindow data;
};

TEST_F(TextExportTest, OutputAloneHasNoBannerAndStartsWithFirstSection) {
    out.general(0);
    out.general(1);
    out.form.LST_GeneralOutput.AddItem("Line A");
    out.form.LST_GeneralOutput.AddItem("");
    out.form.LST_GeneralOutput.AddItem("Line B");
    // A pipe section in use without its tab keeps only its two closing lines.
    out.format.PrintFormatPipeUse(0, -1);
    EXPECT_EQ(exportText(outputOnly()),
              "Model Reference Information\r\nRef A\r\nRef B\r\n\r\n\r\n"
              "General\r\n\"Line A\"\r\n\"Line B\"\r\n\r\n\r\n"
              "\r\n\r\n");
}

TEST_F(TextExportTest, CombinedExportHasBannersOf29And30AndLeavesOutputSpecialsOut) {
    data.general(1);
    data.form.LST_GeneralOutput.AddItem("input");
    out.general(1);
    out.form.LST_GeneralOutput.AddItem("output");
    out.format.PrintFormatSpecialUse(0, -1);
    ExportWindows w = outputOnly();
    w.modelDataFirst = true;
    const std::string in(29, '='), op(30, '=');
    EXPECT_EQ(exportText(w, ",", ""),
              in + "\r\n== BEGINNING OF INPUT DATA ==\r\n" + in + "\r\n\r\n\r\n" +
                  "General\r\ninput\r\n\r\n\r\n\r\n\r\n" +
                  op + "\r\n== BEGINNING OF OUTPUT DATA ==\r\n" + op + "\r\n\r\n\r\n" +
                  "General\r\noutput\r\n\r\n\r\n");
    // Alone, the Output window's special sections are written.
    w.modelDataFirst = false;
    EXPECT_NE(exportText(w).find("Constraint Set Summary\r\n"), std::string::npos);
}

TEST_F(TextExportTest, NoWarningsLeavesNoTrace) {
    out.general(1);
    out.form.LST_GeneralOutput.AddItem("x");
    const std::string without = exportText(outputOnly());
    out.general(2);
    out.form.LST_GeneralWarnings.AddItem("No Warnings");
    EXPECT_EQ(exportText(outputOnly()), without);
    out.form.LST_GeneralWarnings.setList(0, "*** WARNING *** low");
    EXPECT_NE(exportText(outputOnly()).find("Warnings\r\n\"*** WARNING *** low\"\r\n\r\n\r\n"), std::string::npos);
}

TEST(ExportCellText, QuotesTextAndWritesNumbersBare) {
    platform::ScopedLocale dotDecimal({'.', ','});
    struct Case { std::string cell, delimiter, quote, expected; };
    const Case cases[] = {
        {"12.5", ",", "\"", "12.5"},
        {"-1.2E+03", ",", "\"", "-1.2E+03"},
        {"", ",", "\"", ""},
        {" 7 ", ",", "\"", "\" 7 \""},
        {"N/A", ",", "\"", "\"N/A\""},
        {"Pipe 1", ",", "\"", "\"Pipe 1\""},
        {"N/A", ",", "", "N/A"},
        {"Flow\r\nRate", ",", "\"", "\"Flow Rate\""},
        {"Flow\nRate", ";", "'", "'Flow Rate'"},
        // Grouping separators only split a number into columns; a decimal point that is the delimiter
        // carries the value and must survive.
        {"1,234.5", ",", "\"", "1234.5"},
        {"12.5", ".", "\"", "\"12.5\""},
    };
    for (const Case& c : cases) EXPECT_EQ(OUTPUT::ExportCellText(c.cell, c.delimiter, c.quote), c.expected) << c.cell;
}

TEST(ExportCellText, CommaDecimalLocaleKeepsTheDecimalSeparator) {
    platform::ScopedLocale commaDecimal({',', '.'});
    EXPECT_FALSE(OUTPUT::IsNonNumericText("1,5"));
    EXPECT_EQ(OUTPUT::ExportCellText("1,5", ",", "\""), "\"1,5\"");
    EXPECT_EQ(OUTPUT::ExportCellText("1.234,5", ";", "\""), "1.234,5");
    EXPECT_EQ(OUTPUT::ExportCellText("1.234,5", ".", "\""), "1234,5");
    EXPECT_EQ(OUTPUT::ExportCellText("-2,5E+01", ",", ""), "-2,5E+01");
}

TEST(IsNonNumericText, DigitsSignsPointsAndExponentsOnly) {
    platform::ScopedLocale dotDecimal({'.', ','});
    EXPECT_FALSE(OUTPUT::IsNonNumericText(""));
    EXPECT_FALSE(OUTPUT::IsNonNumericText("-1.5e+3"));
    EXPECT_TRUE(OUTPUT::IsNonNumericText("N/A"));
    EXPECT_TRUE(OUTPUT::IsNonNumericText("1 2"));
    EXPECT_TRUE(OUTPUT::IsNonNumericText("1;2"));
}

TEST_F(TextExportTest, GridRowsWithTwoLineHeaderOnOneLine) {
    platform::ScopedLocale dotDecimal({'.', ','});
    out.form.TBS_OutputPipes.Add(-1, "Pipe Output Table", "");
    out.format.PrintFormatPipeUse(0, -1);
    fillGrid(out.form.GRD_PipeOutput, {{"Pipe", "Mass Flow\r\n(kg/s)", "Name"}, {"1", "12.5", "N/A"}, {"2", "", "Main"}});
    EXPECT_EQ(exportText(outputOnly()),
              "Pipe Output Table\r\n\"Pipe\",\"Mass Flow (kg/s)\",\"Name\"\r\n1,12.5,\"N/A\"\r\n2,,\"Main\"\r\n\r\n\r\n");
}

TEST_F(TextExportTest, BatchWritesTableContentsAloneAndSkipsJunctionLoss) {
    platform::ScopedLocale dotDecimal({'.', ','});
    out.form.TBS_OutputPipes.Add(-1, "Pipe Output Table", "");
    out.format.PrintFormatPipeUse(0, -1);
    fillGrid(out.form.GRD_PipeOutput, {{"P"}, {"1"}});
    out.form.TBS_OutputJunctions.Add(-1, "Junction Loss Table", "");
    out.form.TBS_OutputJunctions.Add(-1, "all junction table", "");
    out.format.PrintFormatJunctionUse(0, -1);
    out.format.PrintFormatJunctionUse(1, -1);
    fillGrid(*out.form.GRD_JunctionOutput(0), {{"J"}, {"2"}});
    fillGrid(out.form.GRD_JunctionLoss, {{"L"}, {"3"}});
    BatchModeOn batch;
    EXPECT_EQ(exportText(outputOnly(), ",", "\"", true), "\"P\"\r\n1\r\n\"J\"\r\n2\r\n");
    // Junction sections follow the order of the tabs.
    EXPECT_EQ(exportText(outputOnly(), ",", "\"", false), "\"P\"\r\n1\r\n\"L\"\r\n3\r\n\"J\"\r\n2\r\n");
}

TEST_F(TextExportTest, InternalPipeResultsOfEveryListedPipe) {
    const std::vector<OutputPipeEntry> pipes = {{4, 20, "Header", true}, {2, 10, "Line", true}};
    OutputForm& form = out.form;
    // Selecting a pipe refills the internal grid with that pipe's results.
    form.CMB_PipeInternal.on(platform::ui::Event::Click, [&form](platform::ui::EventArgs&) {
        const int i = form.CMB_PipeInternal.listIndex();
        fillGrid(form.GRD_PipeInternal, {{"Pipe"}, {form.CMB_PipeInternal.list(i)}});
    });
    form.FillPipeNumbers(form.CMB_PipeInternal, pipes);
    form.CMB_PipeInternal.setListIndex(1);
    const auto path = folder / "internal.dat";
    {
        platform::TextFile file;
        ASSERT_EQ(file.open(path, platform::TextFile::Mode::Output), 0);
        OUTPUT::ExportInternalPipeResults(file, form, pipes, ",", "\"");
    }
    EXPECT_EQ(testsupport::readWholeFile(path),
              "\r\nInternal Pipe Results -- Pipe 10 -- Name: Line\r\n\r\n\"Pipe\"\r\n10\r\n"
              "\r\nInternal Pipe Results -- Pipe 20 -- Name: Header\r\n\r\n\"Pipe\"\r\n20\r\n");
    EXPECT_EQ(form.CMB_PipeInternal.listIndex(), 1);
}

TEST(FindTabIndex, KeyBeforeTagAndNoMatchForLowTag) {
    platform::ui::Form form{"FRM_Test"};
    platform::ui::TabStrip tabs{&form, "TBS"};
    tabs.Add(-1, "General", "");
    tabs.Add(-1, "Warnings", "");
    tabs.setTag(2, "7");
    EXPECT_EQ(OUTPUT::FindTabIndex(tabs, 0, "warnings"), 2);
    EXPECT_EQ(OUTPUT::FindTabIndex(tabs, 7, ""), 2);
    EXPECT_EQ(OUTPUT::FindTabIndex(tabs, 7, "Missing"), 0);
    EXPECT_EQ(OUTPUT::FindTabIndex(tabs, -9999, ""), 0);
}

TEST(CopySelection, GridSelections) {
    platform::ui::Form form{"FRM_Test"};
    platform::ui::Grid grid{&form, "GRD"};
    fillGrid(grid, {{"", "Flow\r\nkg/s", "P"}, {"1", "a", "b"}, {"2", "c", "d"}});
    struct Case { int row, col, rowSel, colSel; std::string expected; };
    const Case cases[] = {
        {1, 1, 2, 2, "\tFlow kg/s\tP\r1\ta\tb\r2\tc\td\r"},  // all data cells take the headers too
        {2, 1, 2, 1, "c\r"},
        {2, 1, 2, 2, "2\tc\td\r"},
        {2, 1, 1, 1, "Flow kg/s\ra\rc\r"},  // dragged upwards: the same cells as downwards
        {1, 2, 1, 1, "1\ta\tb\r"},          // dragged leftwards
    };
    for (const Case& c : cases) {
        grid.select(c.row, c.col, c.rowSel, c.colSel);
        EXPECT_EQ(OUTPUT::SelectionText(&grid), c.expected) << c.row << c.col << c.rowSel << c.colSel;
    }
}

TEST_F(TextExportTest, CopyCommandPutsSelectedListLinesOnClipboard) {
    platform::ui::ListBox& list = out.form.LST_GeneralOutput;
    list.setMultiSelect(1);
    for (const char* line : {"one", "two", "three", "four"}) list.AddItem(line);
    list.setSelected(1, true);
    list.setSelected(3, true);
    list.setVisible(true);
    ASSERT_TRUE(list.SetFocus());
    platform::system::clipboard().SetText("old");
    OUTPUT::CopySelectionToClipboard(out.form);
    EXPECT_EQ(platform::system::clipboard().GetText(), "two\rfour\r");
    // From a grid the pointer comes back to the default afterwards.
    platform::ui::Grid& grid = out.form.GRD_PipeOutput;
    fillGrid(grid, {{"", "H"}, {"1", "x"}});
    grid.setVisible(true);
    ASSERT_TRUE(grid.SetFocus());
    grid.select(1, 1, 1, 1);
    OUTPUT::CopySelectionToClipboard(out.form);
    // A one-row, one-column table selected whole takes its headers too.
    EXPECT_EQ(platform::system::clipboard().GetText(), "\tH\r1\tx\r");
    EXPECT_EQ(platform::ui::screen().mousePointer(), platform::ui::vbDefault);
    // Any other control clears the clipboard text.
    EXPECT_EQ(OUTPUT::SelectionText(&out.form.LBL_Directions), "");
}

}  // namespace
