#include "model/compressors/views/ComponentViewFill.h"

#include "foundation/controls/CommonControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"

#include <algorithm>
#include <string>

namespace ComponentViewFill {

void LoadMDHeader(platform::ui::Grid& LocalGrid, int& GridCol, const HeaderCells& headers) {
    for (const auto& [first, second] : headers) {
        ++GridCol;
        if (LocalGrid.cols() <= GridCol) LocalGrid.setCols(GridCol + 1);
        LocalGrid.setTextMatrix(0, GridCol, second ? std::string(first) + "\r\n" + second : std::string(first));
    }
}

void FillMDSelection(platform::ui::ListBox& LocalList, int& InsertLineNum, const SelectableGroups& groups,
                     const std::function<bool(int16_t groupId)>& shown) {
    for (const auto& [text, id] : groups) {
        ++InsertLineNum;
        const int at = std::min(InsertLineNum, LocalList.listCount());
        LocalList.AddItem(text, at);
        LocalList.setItemData(at, id);
    }
    for (int i = 0; i < LocalList.listCount(); ++i)
        if (shown(static_cast<int16_t>(LocalList.itemData(i)))) LocalList.setSelected(i, true);
}

void FillGrid(platform::ui::Grid& GEGrid, const std::vector<CompressorGridRow>& rows,
              const std::function<std::string(const CompressorGridRow& row)>& actionData) {
    for (int row = GEGrid.rows() - 1; row >= GEGrid.fixedRows(); --row) {
        for (int col = 0; col < GEGrid.cols(); ++col) {
            const std::string& text = GEGrid.textMatrix(row, col);
            if (text == "Outlet Elevation") {
                GEGrid.RemoveItem(row);
                break;
            }
            if (text == "Inlet Elevation") GEGrid.setTextMatrix(row, col, "Elevation");
        }
    }
    for (const CompressorGridRow& row : rows) {
        if (row.Group) CommonControls::AddGlobalEditGroupRow(GEGrid, row.Name, "", 0);
        else
            CommonControls::AddGlobalEditParamRow(
                GEGrid, row.Name, row.Value,
                actionData ? actionData(row) : row.ActionCode > 0 ? std::to_string(row.ActionCode) : std::string(),
                row.Id, row.Action);
    }
}

}  // namespace ComponentViewFill
