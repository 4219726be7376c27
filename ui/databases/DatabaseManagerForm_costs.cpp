// The Database Manager's Cost Database Info tab: the multipliers and scale-table flags of each connected cost
// database, stored into its connection when another one is picked and when the window closes.
#include "ui/databases/DatabaseManagerForm.h"

#include "files/DatabaseObject.h"
#include "files/databases/Databases.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "files/databases/DatabasesState.h"

using namespace platform::ui;

namespace {

// The multiplier of each cell: rows 1..3 (pipe materials, junctions, fittings), columns 1..3 (material,
// installation, maintenance); 7 is not shown.
int16_t multiplierIndex(int row, int col) {
    // Both arguments count from 1, because row 0 and column 0 of the grid hold the headings, so
    // each is lowered by one here. Row 3, column 1 reads kIndexes[2][0], which is 8. A 0 or a 4
    // would read outside the table.
    static constexpr int16_t kIndexes[3][3] = {{1, 2, 3}, {4, 5, 6}, {8, 9, 10}};
    return kIndexes[row - 1][col - 1];
}

constexpr int32_t kWindowColor = 0xFFFFFF;
constexpr int32_t kButtonFaceColor = 0xC0C0C0;

std::string multiplierText(float value) {
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void DatabaseManagerForm::SetupMultiplierGrid() {
    Grid& grid = GRD_GlobalMultipliers;
    grid.setRows(4);
    grid.setCols(4);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    const char* const headings[] = {"Cost Items", "Multiplier\nMaterial", "Multiplier\nInstallation",
                                    "Multiplier\nMaintenance"};
    for (int c = 0; c < 4; ++c) grid.setTextMatrix(0, c, headings[c]);
    const char* const rows[] = {"Pipe Materials", "Junctions", "Fittings/Losses"};
    for (int r = 1; r <= 3; ++r) grid.setTextMatrix(r, 0, rows[r - 1]);
    grid.setRowHeight(0, 425);
    grid.autoSize(0, 3);
    // The table is as large as its three rows and four columns: no scroll bar hides a multiplier.
    CommonControls::FitGridToContents(grid, true, 10000, 10000, false, false);
    // No database's values are in the grid yet, so the first pick in the list must store nothing.
    CostDBShown = 0;
}

// Fills the cells only. CostDBShown is left to the caller, and a position that is not in Databases
// leaves the old text standing.
void DatabaseManagerForm::ShowCostMultipliers(int16_t position) {
    if (!DatabasesState().Databases.IsPosition(position)) return;
    const CDatabaseObject& db = DatabasesState().Databases(position);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            GRD_GlobalMultipliers.setTextMatrix(r, c, multiplierText(db.UserCostMultiplier(multiplierIndex(r, c))));
}

// Reads the grid as it stands, so it must run while the grid still shows the database at this
// position.
void DatabaseManagerForm::StoreCostMultipliers(int16_t position) {
    if (position == 0 || !DatabasesState().Databases.IsPosition(position)) return;
    CDatabaseObject& db = DatabasesState().Databases(position);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            const std::string text = TextBasics::trimmed(GRD_GlobalMultipliers.textMatrix(r, c));
            try {
                std::size_t used = 0;
                const float value = std::stof(text, &used);
                // The whole text must be a number: "1.5x" converts only three of its four
                // characters and is passed over, as are zero and negative values. The comparison
                // with the stored value keeps ConnectionsChanged unset when a database was only
                // looked at.
                if (used == text.size() && value > 0 && value != db.UserCostMultiplier(multiplierIndex(r, c))) {
                    db.UserCostMultiplier(multiplierIndex(r, c), value);
                    ConnectionsChanged = true;
                }
            } catch (...) {
                // A cell that is not a number keeps the multiplier it had.
            }
        }
}

void DatabaseManagerForm::StoreScaleTableFlags(int16_t position) {
    if (position < 1 || !DatabasesState().Databases.IsPosition(position)) return;
    CDatabaseObject& db = DatabasesState().Databases(position);
    for (int k = 1; k <= 2; ++k) {
        // Check boxes 1 and 2 stand for table types 3 and 4.
        const int16_t tableType = static_cast<int16_t>(k + 2);
        const int16_t checked = CHK_ScaleTableFlags[k].value() == vbChecked ? 1 : 0;
        if (db.ScaleTableFlag(tableType) != checked) {
            db.ScaleTableFlag(tableType, checked);
            ConnectionsChanged = true;
        }
    }
}

// Switching off also forgets which database was on show without storing its cells, so edits have
// to be stored before the call.
void DatabaseManagerForm::EnableCostControls(bool on) {
    for (Control* c : std::initializer_list<Control*>{&LBL_Global, &GRD_GlobalMultipliers, &BTN_UserCostUnity,
                                                      &LBL_ScaleTableFlags, &CHK_ScaleTableFlags[1],
                                                      &CHK_ScaleTableFlags[2], &LBL_Comment})
        c->setEnabled(on);
    GRD_GlobalMultipliers.setBackColor(on ? kWindowColor : kButtonFaceColor);
    if (on) return;
    if (GRD_GlobalMultipliers.rows() > 1 && GRD_GlobalMultipliers.cols() > 1) GRD_GlobalMultipliers.select(1, 1);
    CostDBShown = 0;
    LST_CostDatabases.setListIndex(-1);
}

// Changes only the text in the grid. The connection receives the ones when StoreCostMultipliers
// next runs for the database on show.
void DatabaseManagerForm::SetAllMultipliersToOne() {
    for (int r = 1; r < GRD_GlobalMultipliers.rows(); ++r)
        for (int c = 1; c < GRD_GlobalMultipliers.cols(); ++c)
            if (GRD_GlobalMultipliers.textMatrix(r, c) != "NA") GRD_GlobalMultipliers.setTextMatrix(r, c, "1");
}

void DatabaseManagerForm::LST_CostDatabases_Click() {
    const int entry = LST_CostDatabases.listIndex();
    if (entry < 0) return;
    // The edits belong to the database picked before, so they are stored before CostDBShown and
    // the cells are replaced. Picking the same entry again stores and reloads it, which turns a
    // rejected text back into the multiplier that was kept.
    if (CostDBShown > 0) {
        StoreCostMultipliers(CostDBShown);
        StoreScaleTableFlags(CostDBShown);
    }
    EnableCostControls(true);
    // The item data carries the position in Databases, which need not equal the row in the list.
    CostDBShown = static_cast<int16_t>(LST_CostDatabases.itemData(entry));
    ShowCostMultipliers(CostDBShown);
    if (!DatabasesState().Databases.IsPosition(CostDBShown)) return;
    const CDatabaseObject& db = DatabasesState().Databases(CostDBShown);
    for (int k = 1; k <= 2; ++k)
        CHK_ScaleTableFlags[k].setValue(db.ScaleTableFlag(static_cast<int16_t>(k + 2)) != 0 ? vbChecked : vbUnchecked);
}
