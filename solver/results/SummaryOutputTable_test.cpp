// A component summary built as plain text: its cells from the source, and a later build of the same output (the
// next step shown) over the rows already shown.
#include "solver/results/SummaryOutputTable.h"

#include "files/OutputControl.h"
#include "foundation/NumberText.h"

#include <gtest/gtest.h>

namespace SOLVMOD {
namespace summarytable {

class OneLetterWide : public OutputTextMeasure {
public:
    int TextWidth(const std::string& text) const override { return 10 * static_cast<int>(text.size()); }
};

class Machines : public SummarySource {
public:
    std::vector<std::string> Texts(int16_t) const override { return {"Curve", "Fan"}; }
    // The second machine has no value (its results were not found).
    std::vector<double> Values(int16_t, const std::string&) const override { return {head}; }
    double head = 123.456;
};

class ComponentSummaryOutput : public ::testing::Test {
protected:
    ComponentSummaryOutput() {
        kind.ID = 1;
        kind.TextOnlyOutput = 1;
        kind.HeaderText("Type");
        kind.Units = "None";
        rise.ID = 2;
        rise.HeaderText("Pressure Rise");
        rise.Units = "psid";
        settings.WrapHeaders = false;
    }
    COutputParam kind, rise;
    std::vector<SummaryRow> rows{{"3", 3, -1}, {"7", 7, -1}};
    SummarySettings settings;
    Machines source;
};

TEST_F(ComponentSummaryOutput, RowsOfWordsAndNumbersUnderTheirHeadings) {
    const ComponentSummaryTable table = BuildComponentSummaryTable(SummaryMember::CompressorFan, {&kind, &rise}, rows,
                                                                   source, settings, OneLetterWide());
    ASSERT_EQ(table.Text.Rows(), 3);
    EXPECT_EQ(table.Text.Cells[0], (std::vector<std::string>{"Jct", kind.HeaderText(), rise.HeaderText()}));
    EXPECT_EQ(table.Text.Cells[1], (std::vector<std::string>{"3", "Curve", "123.5"}));
    EXPECT_EQ(table.Text.Cells[2], (std::vector<std::string>{"7", "Fan", COMMON::GetOutputCellText(-0.9e30)}));
    // "Pressure Rise" is the widest line of its column; two letters of room.
    EXPECT_EQ(table.ColumnWidths[2], 10 * (13 + 2));
}

TEST_F(ComponentSummaryOutput, ALaterBuildWritesOverTheShownRowsAndKeepsTheCompressorHeadings) {
    OutputTextTable shown;
    shown.Cells = {{"Jct", "Kind", "Rise"}, {"3", "old", "1"}, {"7", "old", "2"}, {"9", "Pump", "5"}};
    settings.First = false;
    source.head = 2.5;
    const ComponentSummaryTable table = BuildComponentSummaryTable(SummaryMember::CompressorFan, {&kind, &rise}, rows,
                                                                   source, settings, OneLetterWide(), shown);
    ASSERT_EQ(table.Text.Rows(), 4);
    EXPECT_EQ(table.Text.Cells[0], (std::vector<std::string>{"Jct", "Kind", "Rise"}));
    EXPECT_EQ(table.Text.Cells[1], (std::vector<std::string>{"3", "Curve", "2.500"}));
    EXPECT_EQ(table.Text.Cells[3], (std::vector<std::string>{"9", "Pump", "5"}));
    // A tank summary takes its parameters' headings again.
    const ComponentSummaryTable tanks =
        BuildComponentSummaryTable(SummaryMember::Tank, {&kind, &rise}, rows, source, settings, OneLetterWide(), shown);
    EXPECT_EQ(tanks.Text.Cell(0, 2), rise.HeaderText());
}

}  // namespace summarytable
}  // namespace SOLVMOD
