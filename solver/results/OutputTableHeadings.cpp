// Headings of output table columns.
#include "solver/results/OutputTableHeadings.h"

#include "files/OutputControl.h"

#include <algorithm>

namespace SOLVMOD {

// Heads the parameter columns of a table whose data cells are already in place, and returns their
// widths. When wrapping, it measures each column's data against the unit-free name to choose the
// heading layout.
std::vector<int> HeadOutputTableColumns(OutputTextTable& table, const std::vector<const COutputParam*>& columns,
                                        bool wrap, const OutputTextMeasure& measure) {
    std::vector<int> widths(columns.size() + 1, 0);
    if (table.Cells.empty()) return widths;
    std::vector<std::string>& headings = table.Cells[0];
    if (headings.size() < columns.size() + 1) headings.resize(columns.size() + 1);
    for (size_t k = 0; k < columns.size(); ++k) {
        const int column = static_cast<int>(k) + 1;
        const COutputParam* p = columns[k];
        // A null parameter leaves its heading cell untouched and its width 0.
        if (p == nullptr) continue;
        std::string& heading = headings[k + 1];
        if (!wrap) {
            heading = p->HeaderText();
            widths[k + 1] = static_cast<int>(MeasuredColumnWidth(table, column, false, measure));
            continue;
        }
        // The heading cell doubles as scratch space: emptied to measure the data, filled with the
        // bare name for comparison, then given its final text and measured again.
        heading.clear();
        const float dataWidth = MeasuredColumnWidth(table, column, false, measure);
        heading = p->HeaderNoUnits();
        const float nameWidth = MeasuredColumnWidth(table, column, true, measure);
        heading = dataWidth < nameWidth ? p->HeaderText3Lines() : p->HeaderText2LineFeeds();
        widths[k + 1] = static_cast<int>(std::max(dataWidth, MeasuredColumnWidth(table, column, true, measure)));
    }
    return widths;
}

}  // namespace SOLVMOD
