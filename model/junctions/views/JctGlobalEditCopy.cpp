#include "model/junctions/views/JctGlobalEditCopy.h"

std::vector<int16_t> TickedGlobalEditRows(const platform::ui::Grid& GEGrid) {
    std::vector<int16_t> codes;
    if (GEGrid.cols() < 2) return codes;
    for (int row = GEGrid.fixedRows(); row < GEGrid.rows(); ++row)
        if (GEGrid.cellCheck(row, 1) == platform::ui::flexChecked) codes.push_back(static_cast<int16_t>(GEGrid.rowData(row)));
    return codes;
}

bool CopyJctTypeDataFromGrid(CRawDataManager* rawData, CJctCommon& Jct, const CJctCommon& SourceJct,
                             const platform::ui::Grid& GEGrid) {
    return Jct.CopyJctTypeDataFromGrid(rawData, SourceJct, TickedGlobalEditRows(GEGrid));
}
