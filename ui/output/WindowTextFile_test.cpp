/*
 * Checks the text layout of grids and whole windows by comparing exact lines or file contents, and
 * the PDF export by its first bytes. The fixture holds one loose grid for the layout tests and two
 * sectioned windows, one serving as Output and one as Model Data. Their sections all start
 * switched off, so a test turns on what it needs with general() and fills the lists before it asks
 * for the text.
 */
#include "ui/output/WindowTextFile.h"

#include "testsupport/TempFolder.h"
#include "ui/output/OutputForm.h"
#include "units/UnitsTestFixture.h"

#include <gtest/gtest.h>

namespace {

// Needs at least one row, since the first row sets the column count; no later row may be longer
// than it.
void fillTextGrid(platform::ui::Grid& grid, const std::vector<std::vector<std::string>>& rows) {
    grid.setRows(static_cast<int>(rows.size()));
    grid.setCols(static_cast<int>(rows[0].size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            grid.setTextMatrix(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
}

// sections is built from form and format, so it must stay declared after both.
struct TextSectionedWindow {
    TextSectionedWindow() {
        form.Show();
        for (int j = 0; j < format.NumPrintFormatGeneral; ++j) format.PrintFormatGeneralUse(j, 0);
        for (int j = 0; j < format.NumPrintFormatPipe; ++j) format.PrintFormatPipeUse(j, 0);
        for (int j = 0; j < format.NumPrintFormatJunction; ++j) format.PrintFormatJunctionUse(j, 0);
    }
    // SectionShown looks for a tab with the section's name, so the use flag alone is not enough;
    // index 0, used for the reference text, gets no tab.
    void general(int index) {
        format.PrintFormatGeneralUse(index, -1);
        if (index > 0) form.TBS_OutputGeneral.Add(-1, format.PrintFormatGeneralName(index), "");
    }
    OutputForm form{OpenModel()};
    OutputPrintFormat format;
    OutputWindowSections sections{form, format, "Reference"};
};

class WindowTextFileTest : public UnitsTest {
protected:
    // Model Data is passed in both cases, so only modelDataFirst decides whether it is printed.
    // activeWindow keeps its default, which must be 3 for these tests to read Output.
    ExportWindows windows(bool combined) {
        ExportWindows w;
        w.output = &out.sections;
        w.modelData = &data.sections;
        w.modelDataFirst = combined;
        return w;
    }
    platform::ui::Form form{"FRM_Test"};
    platform::ui::Grid grid{&form, "GRD"};
    TextSectionedWindow out;
    TextSectionedWindow data;
};

// The Flow column takes its width from "(kg/s)", 6 characters, so "Flow", "(kg/s)", "2.5" and
// "13.25" all end at position 13.
TEST_F(WindowTextFileTest, GridColumnsRightAlignedUnderTwoLineHeaders) {
    fillTextGrid(grid, {{"Pipe", "Flow\r\n(kg/s)", "P"}, {"1", " 2.5 ", "10"}, {"12", "13.25", ""}});
    std::vector<std::string> lines;
    DIALOG::WriteGridAsText(lines, grid, false);
    const std::vector<std::string> expected = {
        "Pipe     Flow   P ",
        "       (kg/s)     ",
        " ",
        "    1     2.5  10 ",
        "   12   13.25     ",
        "",
    };
    EXPECT_EQ(lines, expected);
    // Measuring trimmed the cell for good.
    EXPECT_EQ(grid.textMatrix(1, 1), "2.5");
}

// X has a header but no values. With the flag off its header is blanked while its room stays; with
// the flag on it is printed like the others.
TEST_F(WindowTextFileTest, EmptyColumnIsBlankUnlessIgnoreEmptyIsOn) {
    fillTextGrid(grid, {{"N", "X", "Y"}, {"1", "", "5"}});
    std::vector<std::string> lines;
    DIALOG::WriteGridAsText(lines, grid, false);
    EXPECT_EQ(lines[0], "N     Y ");
    EXPECT_EQ(lines[2], " 1    5 ");
    lines.clear();
    DIALOG::WriteGridAsText(lines, grid, true);
    EXPECT_EQ(lines[0], "N   X  Y ");
    EXPECT_EQ(lines[2], " 1     5 ");
}

// 11 columns split as 5 + 5 + 1, each block led by the Row column; c % 10 keeps the values to one
// digit, so C10 holds 0 and C11 holds 1.
TEST_F(WindowTextFileTest, ElevenColumnsInBlocksOfFiveFiveAndOne) {
    std::vector<std::vector<std::string>> rows(2);
    rows[0].push_back("Row");
    rows[1].push_back("R1");
    for (int c = 1; c <= 11; ++c) {
        rows[0].push_back("C" + std::to_string(c));
        rows[1].push_back(std::to_string(c % 10));
    }
    fillTextGrid(grid, rows);
    std::vector<std::string> lines;
    DIALOG::WriteGridAsText(lines, grid, false);
    // Per block: one header line, the blank line, one data row, the empty line.
    const std::vector<std::string> expected = {
        "Row   C1  C2  C3  C4  C5 ", " ", "  R1   1   2   3   4   5 ", "",
        "Row   C6  C7  C8  C9  C10 ", " ", "  R1   6   7   8   9    0 ", "",
        "Row   C11 ",                " ", "  R1    1 ",                "",
    };
    EXPECT_EQ(lines, expected);
}

// "Longer head" has 11 characters and beats "A" and the trimmed "abc". Column 5 does not exist in
// this one-column grid, hence 0.
TEST_F(WindowTextFileTest, ColumnWidthCountsHeaderLinesAndTrimmedCells) {
    fillTextGrid(grid, {{"A\nLonger head"}, {"  abc  "}});
    EXPECT_EQ(DIALOG::GetGridColumnTextWidth(grid, 0), 11);
    EXPECT_EQ(grid.textMatrix(1, 0), "abc");
    EXPECT_EQ(DIALOG::GetGridColumnTextWidth(grid, 5), 0);
}

// The General list is empty but keeps its heading, while the section at index 2 leaves no trace in
// the file.
TEST_F(WindowTextFileTest, SectionHeadingsAndAnEmptyList) {
    out.general(0);
    out.general(1);
    out.general(2);
    out.form.LST_GeneralWarnings.AddItem("No Warnings");
    testsupport::TempFolder folder;
    const auto path = folder / "model.dat";
    ASSERT_TRUE(DIALOG::SaveWindowTextToFile(path.string(), windows(false)));
    EXPECT_EQ(testsupport::readWholeFile(path),
              "*** Model Reference Information *********************\r\n\r\nReference\r\n\r\n\r\n"
              "*** General *********************\r\n\r\n\r\n\r\n\r\n");
}

// Without the flag the text starts at the Output section, with no banner and no input data.
TEST_F(WindowTextFileTest, ModelDataFirstGivesTwoBanners) {
    data.general(1);
    data.form.LST_GeneralOutput.AddItem("in");
    out.general(1);
    out.form.LST_GeneralOutput.AddItem("out");
    std::vector<std::string> alone = DIALOG::WindowTextLines(windows(false));
    ASSERT_FALSE(alone.empty());
    EXPECT_EQ(alone[0], "*** General *********************");
    EXPECT_EQ(alone[2], "out");

    const std::vector<std::string> lines = DIALOG::WindowTextLines(windows(true));
    const std::vector<std::string> expected = {
        std::string(29, '='), "== BEGINNING OF INPUT DATA ==", std::string(29, '='), "", "",
        "*** General *********************", "", "in", "", "", "",
        "", "",
        std::string(30, '='), "== BEGINNING OF OUTPUT DATA ==", std::string(30, '='), "", "",
        "*** General *********************", "", "out", "", "", "",
    };
    EXPECT_EQ(lines, expected);
}

// The folder "missing" is not created first, so the file cannot be opened.
TEST_F(WindowTextFileTest, UnwritableFileIsReported) {
    testsupport::TempFolder folder;
    EXPECT_FALSE(DIALOG::SaveWindowTextToFile((folder / "missing" / "x.dat").string(), windows(false)));
}

// Checks only the PDF signature, not the printed text.
TEST_F(WindowTextFileTest, PrintToPdfFile) {
    out.general(1);
    out.form.LST_GeneralOutput.AddItem("Total Inflow= 1.0");
    testsupport::TempFolder folder;
    const auto path = folder / "model.pdf";
    ASSERT_TRUE(DIALOG::ExportPrintToFile(path.string(), windows(false)));
    EXPECT_EQ(testsupport::readWholeFile(path).substr(0, 5), "%PDF-");
}

}  // namespace
