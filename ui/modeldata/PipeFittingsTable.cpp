/*
 * Fills the fittings grid from a column catalogue in ModelDataState, two parallel lists giving
 * each column's category and type text. A full fill prepares the complete catalogue and an empty
 * grid, appends the rows, which mark the columns they use, and then finishes by removing unmarked
 * columns and cutting the catalogue down to match. That order is needed because grid column i and
 * catalogue entry i must agree whenever a row is written. A single-row refresh relies on the same
 * agreement and falls back to the full fill when a pipe's fitting has no column.
 */
#include "ui/modeldata/PipeFittingsTable.h"

#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/CPipe.h"
#include "platform/Format.h"
#include "platform/ui/Grid.h"
#include "ui/modeldata/ModelDataState.h"
#include "model/pipes/PipesState.h"

namespace INPUTMOD {

namespace {

constexpr int32_t kTotalCategory = -1;
constexpr int32_t kSpecialCategory = 0;
constexpr int32_t kExtraLossId = 800;
// A twip is a twentieth of a point. The header row is higher because library columns have a
// two-line caption, category above type.
constexpr int kRowTwips = 225;
constexpr int kHeaderTwips = 425;
constexpr int kAlignCentreBottom = 5;

// Null for an index outside the list. The pointer refers into the model's own list, so it must not
// be kept across changes to the pipes.
const CPipe* pipeAt(const Model& model, int16_t pipeIndex) {
    if (pipeIndex < 0 || static_cast<size_t>(pipeIndex) >= model.PipeList().Pipes.size()) return nullptr;
    return &model.PipeList().Pipes[static_cast<size_t>(pipeIndex)];
}

// Null for a special loss, for a fitting without a library index and when there is no library, so
// callers must test the result.
const CAddLoss* libraryItem(const CPipeAddLoss& losses, int32_t f) {
    if (!PipesState().AddLossMgr || losses.LossCategory(f) == 0 || losses.LossIndex(f) == 0) return nullptr;
    return PipesState().AddLossMgr->AddLossItem(losses.LossIndex(f));
}

// The type text of fitting f: the library item's type, else the special loss's text.
std::string fittingType(const CPipeAddLoss& losses, int32_t f) {
    if (losses.LossCategory(f) != 0 && losses.LossIndex(f) != 0) {
        const CAddLoss* item = libraryItem(losses, f);
        return item ? item->AddLossType : std::string();
    }
    return CAddLossMgr::GetAddLossCatText(0, losses.LossID(f));
}

std::string kText(float K) { return platform::formatWithMask(K, "###0.0#"); }

// Both lists and the count grow together, which keeps the count equal to the last valid index.
void addColumn(int32_t category, const std::string& type) {
    ModelDataState().FittingColumnCategory.push_back(category);
    ModelDataState().FittingColumnType.push_back(type);
    ++ModelDataState().NumFittingColumns;
}

}  // namespace

// Column 1 is the total, 2 and 3 are the special losses and the library types follow from 4.
// Without a library the catalogue ends after those three.
void BuildFittingColumns() {
    ModelDataState().NumFittingColumns = 0;
    ModelDataState().FittingColumnCategory.assign(1, 0);
    ModelDataState().FittingColumnType.assign(1, "");
    addColumn(kTotalCategory, "Total K");
    addColumn(kSpecialCategory, CAddLossMgr::GetSpecialTypeTextFrom(kExtraLossId));
    addColumn(kSpecialCategory, CAddLossMgr::GetAddLossCatText(0, 1));
    if (!PipesState().AddLossMgr) return;
    for (int32_t category = 1; category <= CAddLossMgr::kNumCategories; ++category) {
        CAddLossCategory* types = PipesState().AddLossMgr->AddLossCategory(category);
        if (!types) continue;
        // A category's types may not have been filled in yet; without this call the loop below
        // would add no columns for it.
        if (types->NumTypes() == 0) types->SetTypeInfo();
        for (int32_t t = 1; t <= types->NumTypes(); ++t) addColumn(category, types->TypeName(t));
    }
}

void LoadFittingsHeader(platform::ui::Grid& grid) {
    if (grid.rows() < 1 || grid.cols() < 2) return;
    grid.setTextMatrix(0, 0, "Pipe");
    grid.setTextMatrix(0, 1, "Total K");
    for (int32_t i = 2; i < grid.cols() && i <= ModelDataState().NumFittingColumns; ++i) {
        const int32_t category = ModelDataState().FittingColumnCategory[static_cast<size_t>(i)];
        const std::string& type = ModelDataState().FittingColumnType[static_cast<size_t>(i)];
        grid.setTextMatrix(0, i, category >= 1 ? CAddLossMgr::GetAddLossCatText(category, 0) + "\r\n" + type : type);
        // The index travels with its column when others are removed, which is how
        // FinishFittingsTable finds the catalogue entry again.
        grid.setCellData(0, i, i);
    }
}

// K tells the caller what kind of cell this is: 0 for an empty one, -1 for one that depends on the
// flow, otherwise the sum. Two fittings of K 0.5 give "2 (1.0)" and K 1.
std::string GetFittingCellText(const Model& model, int16_t pipeIndex, int32_t column, float& K) {
    K = 0.0f;
    const CPipe* pipe = pipeAt(model, pipeIndex);
    if (!pipe || column < 1 || column > ModelDataState().NumFittingColumns) return {};
    const int32_t category = ModelDataState().FittingColumnCategory[static_cast<size_t>(column)];
    const std::string& type = ModelDataState().FittingColumnType[static_cast<size_t>(column)];
    const CPipeAddLoss& losses = pipe->AddLossObj();
    int32_t count = 0;
    bool variable = false;
    for (int32_t f = 1; f <= losses.NumAddLosses(); ++f) {
        if (losses.LossCategory(f) != category) continue;
        // Library fittings are matched by the type of their item. Special losses, and fittings
        // without a library index, are matched by their text in the other branch.
        if (category != 0 && losses.LossIndex(f) != 0) {
            const CAddLoss* item = libraryItem(losses, f);
            if (!item || !TextBasics::equalsIgnoringCase(item->AddLossType, type)) continue;
            count += losses.Quantity(f);
            // A flow-dependent item is counted but adds nothing to K, since it has no single value
            // to add.
            if (item->IsDynamicK) variable = true;
            else K += static_cast<float>(losses.Quantity(f)) * item->CalcLossForItem(pipeIndex, 0.0f, 0.0, &model.PipeList());
        } else if (TextBasics::equalsIgnoringCase(fittingType(losses, f), type)) {
            count += losses.Quantity(f);
            K += static_cast<float>(losses.Quantity(f)) * losses.CalcSpecialAddLoss(f);
        }
    }
    // One flow-dependent item decides the whole cell: two fixed fittings and one variable give "3
    // (variable)", and the sum of the fixed ones is not shown.
    if (variable) {
        K = -1.0f;
        return std::to_string(count) + " (variable)";
    }
    // Fittings whose K comes to zero give an empty cell, so they neither mark their column as used
    // nor earn the pipe a row.
    if (K == 0.0f || count == 0) {
        K = 0.0f;
        return {};
    }
    if (category == kSpecialCategory && TextBasics::equalsIgnoringCase(type, "Additional K"))
        return "(" + kText(K) + ")";
    return std::to_string(count) + " (" + kText(K) + ")";
}

// Builds the row as tab-separated text, one cell for each grid column, so the grid's columns must
// match the catalogue when this is called. Cells of "2 (1.0)" and "1 (0.5)" give a total of 1.5.
void FillFittingsRow(const Model& model, platform::ui::Grid& grid, int32_t targetRow, int16_t pipeIndex, const std::string& scenarioName,
                     int32_t colour, bool& hasFittings) {
    hasFittings = false;
    const CPipe* pipe = pipeAt(model, pipeIndex);
    if (!pipe) return;
    const int last = grid.cols() - 1;
    std::string cells;
    bool variable = false;
    float total = 0.0f;
    for (int32_t i = 2; i <= last; ++i) {
        float K = 0.0f;
        const std::string text = GetFittingCellText(model, pipeIndex, i, K);
        if (K < 0.0f) variable = true;
        if (K != 0.0f) {
            // Marks the column as used; FinishFittingsTable removes those still at 0.
            grid.setColData(i, 1);
            hasFittings = true;
            // The -1 of a flow-dependent cell is only a marker and must stay out of the total,
            // which then reads "Variable" anyway.
            if (K > 0.0f) total += K;
        }
        cells += "\t" + text;
    }
    std::string first = platform::formatWithMask(pipe->Number(), "###0");
    if (!scenarioName.empty()) first += " - " + scenarioName;
    const std::string row = first + "\t" + (variable ? std::string("Variable") : kText(total)) + cells;
    // Row 0 is the header, so 0 can stand for appending; a row beyond the end is appended as well.
    if (targetRow > 0 && targetRow < grid.rows()) {
        grid.setClip(targetRow, 0, row);
    } else {
        grid.AddItem(row);
        if (colour > 0 && last >= 1) grid.setCellBackColor(grid.rows() - 1, 1, grid.rows() - 1, last, colour);
    }
}

// Column 1 is the total and never a fitting's own column, so the search starts at 2. Index 0 is
// unused in the catalogue, which leaves 0 free to mean not found.
int32_t FindFittingColumn(int32_t category, const std::string& typeText) {
    for (int32_t i = 2; i <= ModelDataState().NumFittingColumns; ++i)
        if (ModelDataState().FittingColumnCategory[static_cast<size_t>(i)] == category &&
            TextBasics::equalsIgnoringCase(ModelDataState().FittingColumnType[static_cast<size_t>(i)], typeText))
            return i;
    return 0;
}

bool PipeNeedsNewFittingColumn(const Model& model, int16_t pipeIndex) {
    const CPipe* pipe = pipeAt(model, pipeIndex);
    if (!pipe) return false;
    const CPipeAddLoss& losses = pipe->AddLossObj();
    for (int32_t f = 1; f <= losses.NumAddLosses(); ++f)
        if (FindFittingColumn(losses.LossCategory(f), fittingType(losses, f)) == 0) return true;
    return false;
}

// One column more than the catalogue count, because column 0 holds the pipe number: the three
// columns of a catalogue without a library make a grid of four.
void PrepareFittingsTable(platform::ui::Grid& grid) {
    BuildFittingColumns();
    grid.setRows(0);
    grid.setCols(0);
    grid.setRows(1);
    grid.setCols(ModelDataState().NumFittingColumns + 1);
}

void FinishFittingsTable(platform::ui::Grid& grid, bool ancestorDisplay) {
    LoadFittingsHeader(grid);
    // The rows mark columns from 2 on only, so the pipe number and the total are marked here or
    // they would be removed with the unused ones.
    grid.setColData(0, 1);
    grid.setColData(1, 1);
    CommonControls::RemoveGridColumnsByData(grid, 0);

    // The unused slot and the total stay in front. Reading entry 1 requires that the catalogue has
    // been built.
    std::vector<int32_t> categories{0, ModelDataState().FittingColumnCategory[1]};
    std::vector<std::string> types{"", ModelDataState().FittingColumnType[1]};
    for (int j = 2; j < grid.cols(); ++j) {
        // The header cell still holds the index from before the removal. If only columns 3 and 5
        // were used, they now stand at 2 and 3; their entries are copied to 2 and 3 and the cells
        // renumbered to match.
        const int32_t entry = grid.cellData(0, j);
        categories.push_back(ModelDataState().FittingColumnCategory[static_cast<size_t>(entry)]);
        types.push_back(ModelDataState().FittingColumnType[static_cast<size_t>(entry)]);
        grid.setCellData(0, j, j);
    }
    ModelDataState().FittingColumnCategory = std::move(categories);
    ModelDataState().FittingColumnType = std::move(types);
    ModelDataState().NumFittingColumns = grid.cols() - 1;

    for (int r = 0; r < grid.rows(); ++r) grid.setRowHeight(r, r == 0 ? kHeaderTwips : kRowTwips);
    grid.autoSize(0, grid.cols() - 1);
    // A table with no pipe rows has only the header, and then there is no row 1 to align.
    if (grid.rows() >= 2)
        grid.setCellAlignment(1, 0, grid.rows() - 1, 0, ancestorDisplay ? platform::ui::flexAlignLeftBottom : kAlignCentreBottom);
    grid.select(0, 0, 0, 0);
}

void FillFittingsTable(const Model& model, platform::ui::Grid& grid, const std::vector<int16_t>& pipeIndexes) {
    PrepareFittingsTable(grid);
    for (const int16_t index : pipeIndexes) {
        // For a bad index FillFittingsRow appends nothing and reports no fittings, so the removal
        // below would take the previous pipe's row or the header.
        if (!pipeAt(model, index)) continue;
        bool hasFittings = false;
        FillFittingsRow(model, grid, 0, index, "", 0, hasFittings);
        // Whether a pipe has fittings is known only after its row has been built, so the row is
        // added first and taken out again if empty. The stored pipe index is what
        // RefreshFittingsRow searches for.
        if (hasFittings) grid.setRowData(grid.rows() - 1, index);
        else grid.RemoveItem(grid.rows() - 1);
    }
    FinishFittingsTable(grid, false);
}

void RefreshFittingsRow(const Model& model, platform::ui::Grid& grid, int16_t pipeIndex, const std::vector<int16_t>& pipeIndexes) {
    // This has to come first, because rewriting a row fills only the columns that exist and a
    // newly used type would not appear.
    if (PipeNeedsNewFittingColumn(model, pipeIndex)) {
        FillFittingsTable(model, grid, pipeIndexes);
        return;
    }
    // A pipe without a row keeps having none until the next full fill.
    int row = 0;
    for (int r = 1; r < grid.rows(); ++r)
        if (grid.rowData(r) == pipeIndex) row = r;
    // Row 0 means not found here; passed on to FillFittingsRow it would append a row instead.
    if (row == 0) return;
    bool hasFittings = false;
    FillFittingsRow(model, grid, row, pipeIndex, "", 0, hasFittings);
    // Only the row goes; a column that no other pipe uses stays until the next full fill.
    if (!hasFittings) grid.RemoveItem(row);
}

}  // namespace INPUTMOD
