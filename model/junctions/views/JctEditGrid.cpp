#include "model/junctions/views/JctEditGrid.h"

#include "foundation/controls/CommonControls.h"
#include "model/junctions/views/JctGlobalEditCopy.h"

#include <string>

void AddJctEditGridRows(platform::ui::Grid& GEGrid, const std::vector<JctEditGridRow>& rows) {
    if (GEGrid.cols() < 5) GEGrid.setCols(5);
    for (const JctEditGridRow& row : rows) {
        if (row.Group) CommonControls::AddGlobalEditGroupRow(GEGrid, row.Name, "0", 0);
        else
            CommonControls::AddGlobalEditParamRow(GEGrid, row.Name, row.Value,
                                                  row.ActionCode > 0 ? std::to_string(row.ActionCode) : "", row.Id,
                                                  row.Action);
    }
}

void SetupJctEditGridColumns(platform::ui::Grid& GEGrid) {
    if (GEGrid.cols() < 5) GEGrid.setCols(5);
    const int widths[] = {100, 100, 1700, 2500, 2000};
    for (int col = 0; col < 5; ++col) GEGrid.setColWidth(col, widths[col]);
    GEGrid.autoSize(1, 1);
    GEGrid.setColWidth(1, GEGrid.colWidth(1) + 50);
    GEGrid.autoSize(3, GEGrid.cols() - 1);
    CommonControls::RefreshJctChangeGridIcons(GEGrid);
}

namespace {

// The grid has no heading row: its first row is the first group row.
void clearGrid(platform::ui::Grid& GEGrid) {
    GEGrid.setFixedRows(0);
    GEGrid.setFixedCols(0);
    GEGrid.setRows(0);
}

}  // namespace

int16_t FillEditGrid(const CJctCommon& Jct, platform::ui::Grid& GEGrid) {
    clearGrid(GEGrid);
    AddJctEditGridRows(GEGrid, Jct.EditGridRows());
    SetupJctEditGridColumns(GEGrid);
    return 0;
}

int16_t FillEditGridJctCommon(const CJctCommon& Jct, platform::ui::Grid& GEGrid, const CJctCommon& Parent,
                              int16_t CommonData) {
    const bool common = CommonData != 0;
    if (common) clearGrid(GEGrid);
    AddJctEditGridRows(GEGrid, Jct.EditGridJctCommonRows(Parent, common));
    if (common) SetupJctEditGridColumns(GEGrid);
    return 0;
}

int16_t CopyDataFromGrid(CRawDataManager* rawData, CJctCommon& Jct, const CJctCommon& Template,
                         const platform::ui::Grid& GEGrid) {
    const bool commonData = GEGrid.rows() > 0 && GEGrid.cols() > 0 && GEGrid.textMatrix(0, 0) == "Common Data";
    return Jct.CopyDataFromGridRows(rawData, Template, TickedGlobalEditRows(GEGrid), commonData);
}
