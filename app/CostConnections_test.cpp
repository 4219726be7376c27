#include "app/CostConnections.h"

#include "design/cost/CostReport.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

namespace costconnectionstest {

using Optimization::CostTable;
using Optimization::CostTableRow;
using platform::ui::Form;
using platform::ui::Grid;

CostTableRow row(std::vector<std::string> texts, bool bold = false) {
    CostTableRow r;
    for (std::string& text : texts) r.cells.push_back({std::move(text)});
    r.bold = bold;
    return r;
}

// The report's label column holds its widest label, a bold total among them, and every other column its widest
// text, so that no label runs into the next column and no type is cut.
TEST(CostTableGrid, EveryColumnHoldsItsWidestTextInTheFontItIsShownIn) {
    Form window{"OutputForm"};
    Grid grid{&window, "GRD_CostReport"};
    CostTable table;
    table.header = {"", "Table Units:\r\nU.S. Dollars", "Type", "TOTAL"};
    table.rightAligned = {false, false, false, true};
    table.rows = {row({"", "TOTAL OF ALL MODEL COSTS", "", "22,519"}, true), row({"o", "P1", "Pipe", "2,616"}),
                  row({"", "J4", "Assigned Flow", "0"})};
    StartUp::ShowCostTable(grid, table);

    platform::ui::Font plain = grid.font(), bold = grid.font();
    bold.bold = true;
    const auto& screen = platform::ui::screen();
    ASSERT_GT(screen.textWidth("TOTAL OF ALL MODEL COSTS", bold), screen.textWidth("TOTAL OF ALL MODEL COSTS", plain));
    EXPECT_GE(grid.colWidth(1), screen.textWidth("TOTAL OF ALL MODEL COSTS", bold));
    EXPECT_GE(grid.colWidth(2), screen.textWidth("Assigned Flow", plain));
    EXPECT_GE(grid.colWidth(3), screen.textWidth("22,519", bold));
    // The two-line head is as wide as its wider line, not as its lines end to end.
    EXPECT_LT(grid.colWidth(1), screen.textWidth("TOTAL OF ALL MODEL COSTS", bold) + screen.textWidth("Table Units:", plain));
}

}  // namespace costconnectionstest
