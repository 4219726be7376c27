// Output tables read row by row: a table kept as its columns' numbers gives, row for row, the texts the whole-table
// build makes, and the text layout asks for one row at a time while it writes.
#include "solver/results/OutputTableRows.h"

#include "files/OutputControl.h"
#include "solver/results/HeatTransferTestSupport.h"
#include "solver/results/JunctionOutputTable.h"
#include "solver/results/PipeHeatTransferText.h"
#include "solver/results/PipeOutputTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace SOLVMOD {
namespace tablerows {

// Every letter 100 twips wide.
class FixedPitch : public OutputTextMeasure {
public:
    int TextWidth(const std::string& text) const override { return 100 * static_cast<int>(text.size()); }
};

COutputParam column(int16_t id, const std::string& header, const std::string& units, int16_t textOnly = 0) {
    COutputParam param;
    param.ID = id;
    param.HeaderText(header);
    param.Units = units;
    param.UnitType = -1;
    param.TextOnlyOutput = textOnly;
    return param;
}

constexpr double kNotApplicable = -0.9e30;

// Columns by parameter id: numbers over several magnitudes with a zero and a marker, a short column, and words.
std::map<int16_t, std::vector<double>> fixtureValues() {
    return {{1, {1234.5678, 0.0012345, 0.0, kNotApplicable}},
            {2, {-3.5, 12.25}},  // shorter than the rows: the rest reads "N/A"
            {89, {123456.0, 0.5, kNotApplicable, 98765432.1}}};
}

class Pipes : public PipeTableSource {
public:
    std::vector<std::string> Texts(int16_t) const override { return {"Open", "Closed", "Open"}; }
    std::vector<double> Values(int16_t id, const std::string&) const override { return fixtureValues()[id]; }
    std::vector<double> ComponentValues(int16_t, int) const override { return {}; }
};

class Junctions : public JunctionTableSource {
public:
    std::vector<std::string> Texts(int16_t) const override { return {"Tank", "Branch", "Branch", "Tank"}; }
    std::vector<double> Values(int16_t id, const std::string&) const override { return fixtureValues()[id]; }
    std::vector<double> ComponentValues(int16_t, int) const override { return {}; }
};


// Four pipes: P2 isothermal, P3 without a solution at its inlet, P4 hidden.
std::vector<PipeHeatTransferRow> heatTransferPipes() {
    std::vector<PipeHeatTransferRow> pipes;
    for (int16_t n = 1; n <= 4; ++n) {
        PipeHeatTransferRow pipe;
        pipe.Number = n;
        pipe.PipeIndex = n;
        pipe.Name = "P" + std::to_string(n);
        pipe.Wall = SOLVMOD::testsupport::InsulatedWall();
        pipes.push_back(pipe);
    }
    pipes[1].Wall.HeatTransferModel = 1;
    pipes[2].Wall.SolutionStatus = 10;
    pipes[3].ShowInOutput = false;
    return pipes;
}

struct Case {
    const char* name;
    OutputTextTable whole;
    SharedTableRows rows;
};

std::vector<std::string> rowOf(const OutputTableRows& rows, int r) {
    std::vector<std::string> cells;
    rows.Row(r, cells);
    return cells;
}

TEST(OutputTableRows, EachRowEqualsTheWholeTableBuildsRow) {
    const FixedPitch measure;
    COutputParam flow = column(1, "Mass Flow Rate", "lbm/s"), velocity = column(2, "Velocity", "feet/sec"),
                 reynolds = column(89, "Reynolds No. Avg.", ""), status = column(115, "Pipe Status", "", 1);
    const std::vector<COutputParam*> pipeColumns{&flow, &velocity, &reynolds, &status};
    const std::vector<PipeOutputRow> pipeRows{{"1", 1, -1}, {"2", 2, -1}, {"7", 3, -1}, {"12", 4, -1}};
    PipeTableSettings pipeSettings;
    pipeSettings.Digits = 4;

    COutputParam pressure = column(1, "P Static", "psia"), temperature = column(2, "T Static", "deg. F"),
                 name = column(3, "Name", "", 1);
    const std::vector<COutputParam*> jctColumns{&pressure, &temperature, &name};
    const std::vector<JunctionOutputRow> jctRows{{1, 1, "1"}, {2, 2, "2"}, {3, 2, "3"}, {4, 1, "4"}};
    JunctionTableSettings jctSettings;
    jctSettings.Digits = 3;

    const OutputTextTable allJunctions =
        BuildJunctionOutputTable(jctColumns, jctRows, Junctions(), jctSettings, measure).Text;
    const SharedTableRows allJunctionRows = BuildJunctionOutputRows(jctColumns, jctRows, Junctions(), jctSettings,
                                                                    measure);
    COutputParam pipeName = column(1, "Pipe Name", "", -1), fluidIn = column(2, "Temperature Fluid Inlet", ""),
                 insulation2In = column(6, "Temperature Inlet at Insulation #2 Outer Surface", "");
    const std::vector<COutputParam*> heatColumns{&pipeName, &fluidIn, &insulation2In};
    const std::vector<PipeHeatTransferRow> heatPipes = heatTransferPipes();

    OutputTextTable ragged;
    ragged.Cells = {{"Corner", "A", "B"}, {"1", "x"}, {"2", "y", "z"}};
    // Labels and cells with blanks around them (the model's pipe labels read " P1 "), and a column with no text.
    OutputTextTable padded;
    padded.Cells = {{"Pipe", " A ", "B", ""}, {" P1 ", " x ", "", ""}, {" P12 ", "yy  ", "  z", " "}};
    std::vector<Case> cases{
        {"pipe table", BuildPipeOutputTable(pipeColumns, pipeRows, Pipes(), pipeSettings, measure).Text,
         BuildPipeOutputRows(pipeColumns, pipeRows, Pipes(), pipeSettings, measure)},
        {"all junctions", allJunctions, allJunctionRows},
        {"junction type with rows", BuildJunctionTypeTable(allJunctions, jctRows, 2, jctSettings),
         BuildJunctionTypeRows(allJunctionRows, jctRows, 2, jctSettings)},
        {"junction type without rows", BuildJunctionTypeTable(allJunctions, jctRows, 5, jctSettings),
         BuildJunctionTypeRows(allJunctionRows, jctRows, 5, jctSettings)},
        {"heat transfer", BuildPipeHeatTransferText(heatColumns, heatPipes, " # ", 4, true, measure).Text,
         BuildPipeHeatTransferRows(heatColumns, heatPipes, " # ", 4, true, measure)},
        {"texts, a short row", ragged, std::make_shared<TextTableRows>(ragged)},
        {"texts with blanks around them", padded, std::make_shared<TextTableRows>(padded)},
    };
    // The fixture reaches the cases it is for: wrapped headings, numbers formatted within the column's range,
    // the Reynolds mask, "N/A" past a short column.
    ASSERT_EQ(cases[0].whole.Cell(1, 1), "1,234.567800");  // as many decimals as the smallest value needs
    ASSERT_EQ(cases[0].whole.Cell(3, 2), "N/A");
    ASSERT_EQ(cases[0].whole.Cell(2, 3), "5.000E-01");
    ASSERT_EQ(cases[2].whole.Rows(), 3);
    ASSERT_EQ(cases[4].whole.Rows(), 4);  // the hidden pipe left out
    ASSERT_EQ(cases[4].whole.Cell(3, 2), "No Solution");
    ASSERT_EQ(cases[4].whole.Cell(2, 2), "N/A");
    for (const Case& c : cases) {
        ASSERT_TRUE(c.rows) << c.name;
        ASSERT_EQ(c.rows->Rows(), c.whole.Rows()) << c.name;
        ASSERT_EQ(c.rows->Cols(), c.whole.Cols()) << c.name;
        for (int r = 0; r < c.whole.Rows(); ++r)
            for (int col = 0; col < c.whole.Cols(); ++col)
                EXPECT_EQ(rowOf(*c.rows, r)[static_cast<size_t>(col)], c.whole.Cell(r, col))
                    << c.name << " row " << r << " column " << col;
        EXPECT_EQ(TableTextOf(*c.rows).Cells.size(), c.whole.Cells.size()) << c.name;
        // A part of a row holds the label and the cells asked for as the whole row does.
        for (int r = 1; r < c.whole.Rows(); ++r) {
            std::vector<std::string> part;
            c.rows->RowPart(r, 2, 2, part);
            ASSERT_EQ(part.size(), static_cast<size_t>(c.whole.Cols())) << c.name;
            EXPECT_EQ(part[0], c.whole.Cell(r, 0)) << c.name;
            if (c.whole.Cols() > 2) {
                EXPECT_EQ(part[2], c.whole.Cell(r, 2)) << c.name;
            }
        }
        std::vector<std::string> fromRows, fromWhole;
        WriteTableRowsAsText([&](std::string&& line) { fromRows.push_back(std::move(line)); }, *c.rows, false);
        WriteTableAsText(fromWhole, c.whole, false);
        EXPECT_EQ(fromRows, fromWhole) << c.name;
    }
    // The blanks trimmed, each cell right-aligned in its column's width and two more (the labels' one more), the
    // column without text two blanks wide; counted by hand.
    std::vector<std::string> paddedLines;
    WriteTableRowsAsText([&](std::string&& line) { paddedLines.push_back(std::move(line)); }, TextTableRows(padded),
                         false);
    EXPECT_EQ(paddedLines,
              (std::vector<std::string>{"Pipe    A  B   ", " ", "   P1   x      ", "  P12  yy  z   ", ""}));
}

// A table of 12 rows by 7 columns (two blocks of columns) that logs each row it makes, and the lines written.
class LoggedRows : public OutputTableRows {
public:
    explicit LoggedRows(std::vector<std::string>& log) : log_(log) {}
    int Rows() const override { return 13; }
    int Cols() const override { return 7; }
    void Row(int row, std::vector<std::string>& cells) const override {
        log_.push_back("row " + std::to_string(row));
        cells.assign(7, std::string());
        for (int c = 0; c < 7; ++c)
            cells[static_cast<size_t>(c)] = row == 0 ? "H" + std::to_string(c) : std::to_string(row * 10 + c);
    }

private:
    std::vector<std::string>& log_;
};

TEST(OutputTableRows, TheLayoutAsksForEachRowJustBeforeWritingItsLine) {
    std::vector<std::string> log;
    const LoggedRows rows(log);
    std::vector<std::string> lines;
    WriteTableRowsAsText(
        [&](std::string&& line) {
            log.push_back("line");
            lines.push_back(std::move(line));
        },
        rows, false);
    // The widths first, one pass over the rows (headings last); then in each block of five columns every data
    // line follows the making of its own row and no other.
    size_t at = 0;
    for (int r = 1; r <= 12; ++r) ASSERT_EQ(log[at++], "row " + std::to_string(r));
    ASSERT_EQ(log[at++], "row 0");
    for (int block = 0; block < 2; ++block) {
        ASSERT_EQ(log[at++], "line");  // the one heading line
        ASSERT_EQ(log[at++], "line");  // the gap under it
        for (int r = 1; r <= 12; ++r) {
            ASSERT_EQ(log[at++], "row " + std::to_string(r)) << "block " << block;
            ASSERT_EQ(log[at++], "line") << "block " << block << " row " << r;
        }
        ASSERT_EQ(log[at++], "line");  // the block's closing empty line
    }
    EXPECT_EQ(at, log.size());
    // And the lines are those of the same table held whole.
    std::vector<std::string> whole;
    WriteTableAsText(whole, TableTextOf(rows), false);
    EXPECT_EQ(lines, whole);
    EXPECT_EQ(lines[2], "  10   11   12   13   14   15 ");
}

}  // namespace tablerows
}  // namespace SOLVMOD
