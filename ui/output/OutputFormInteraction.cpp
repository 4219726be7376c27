// What the user does with the Output window's tables besides reading them: double-clicks that open an object or
// change a column's units, right-click pop-ups and quick graphs, column moves, keys and the goal seek adjustment.
#include "ui/output/OutputForm.h"

#include <algorithm>
#include <filesystem>

#include "files/OutputControl.h"
#include "files/OutputParameters.h"
#include "files/SettingsRecords.h"
#include "fluids/SystemProperties.h"
#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "ui/common/DialogLinks.h"
#include "ui/dialogs/units/UnitChangeForm.h"
#include "ui/output/OutputArrangement.h"
#include "ui/output/OutputColumns.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "document/DocumentRun.h"
#include "solver/run/RunState.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/SetupNetwork.h"

using namespace platform::ui;

namespace {

// Highest index that GRD_Summary answers. The searches below run from 1 to this value, so a
// summary grid added beyond it would not be recognised by a click or a tag.
constexpr int kOutputFormInteractionSummaryCount = 11;
// Summary grids 1 to 8 have a table kind. Grids 9 to 11 are recognised as summaries but get no
// pop-up menu and no units dialog.
constexpr int kGraphedSummaries = 8;
constexpr int32_t kAdjustmentHelpContext = 4002;
// Tolerances and step sizes are compared by ratio rather than with ==, since the tolerances are
// written back in single precision and 0.01 or 1e-6 need not return bit for bit.
constexpr double kSameRatio = 0.99999;
constexpr float kMenuOffset = 120.0f;

// The chosen list and catalogue of a table kind.
struct KindTable {
    // Both pointers lead into the model's own file state, so a change made through the catalogue
    // changes the model's output settings.
    const OutputOrderList* list;
    OutputParamCatalogue* catalogue;
};

// Maps a table kind to the chosen list and the catalogue that its ids index. The two are set
// together or are both null, which is why callers test just one of them. A new kind must pair a
// list with its own catalogue, or ids would be looked up among the wrong parameters.
KindTable tableOfKind(FilesModelModuleState& files, int16_t kind) {
    OutputControlRecord& o = files.OutputControl;
    switch (kind) {
    case 1: return {&o.JctTableParams, &files.JctOutputParams};
    case 2: return {&o.PipeTableParams, &files.PipeOutputParams};
    case 12: return {&o.PipeOptimizationParams, &files.OptPipeOutputParams};
    case 21: return {&o.CompressorSummaryParams, &files.CompressorOutputParams};
    case 22: return {&o.HeatExchSummaryParams, &files.HeatExchOutputParams};
    case 23: return {&o.ValveSummaryParams, &files.ValveOutputParams};
    case 25: return {&o.PipeHeatTransferParams, &files.PipeHeatTransferOutputParams};
    case 26: return {&o.TankSummaryParams, &files.TankOutputParams};
    case 31: return {&o.PipeTransientParams, &files.PipeTransientOutputParams};
    case 32: return {&o.JctTransientParams, &files.JctTransientOutputParams};
    case 33: return {&o.CompressorTransientParams, &files.CompressorTransientOutputParams};
    case 34: return {&o.HeatExchTransientParams, &files.HeatExchTransientOutputParams};
    case 35: return {&o.ValveTransientParams, &files.ValveTransientOutputParams};
    case 36: return {&o.TankTransientParams, &files.TankTransientOutputParams};
    default: return {nullptr, nullptr};
    }
}

// Summary grid index to table kind; 0 for the grids without one.
int16_t summaryKind(int index) {
    // Indexed directly by the grid index, hence the filler at 0. Odd grids hold steady tables and
    // even ones their transient partners: index 3 gives 23, the valve summary, and index 4 gives
    // 35, the valve transients. Grid_MouseDown relies on this alternation.
    static const int16_t kinds[] = {0, 21, 33, 23, 35, 22, 34, 26, 36};
    return index >= 1 && index <= kGraphedSummaries ? kinds[index] : int16_t{0};
}

const COutputParam* parameterOf(const Model& model, int16_t kind, int16_t id) {
    const KindTable table = tableOfKind(model.Files(), kind);
    return table.catalogue ? table.catalogue->param(id) : nullptr;
}

bool hasUnits(const Model& model, int16_t kind, int16_t id) {
    // An unknown kind or an id that the catalogue lacks counts as having no units, so callers need
    // no separate null check.
    const COutputParam* p = parameterOf(model, kind, id);
    return p && p->UsesUnits != 0;
}

// The row data of the body row shown at a height of the grid (twips from its top); 0 below the last row.
int32_t rowDataAtHeight(const Grid& grid, float y) {
    // Adds up row heights from the header down, starting at the first scrolled row. With a header
    // of 300, rows of 240 and top row 5, a height of 500 falls in row 5 (300 to 540), while 540
    // belongs to row 6.
    float bottom = static_cast<float>(grid.rows() > 0 ? grid.rowHeight(0) : 0);
    for (int r = std::max(grid.topRow(), 1); r < grid.rows(); ++r) {
        // A hidden row takes no height on the screen; counting it would shift the answer for the
        // rows below it.
        if (grid.rowHidden(r)) continue;
        bottom += static_cast<float>(grid.rowHeight(r));
        if (y < bottom) return grid.rowData(r);
    }
    return 0;
}

CJctCommon* junctionAt(const Model& model, int16_t index) {
    const auto& junctions = model.JunctionList().Junctions;
    // Object indexes start at 1 and slot 0 is not handed out. The lower bound is tested before the
    // cast, because a negative index would turn into a huge unsigned one.
    return index >= 1 && static_cast<size_t>(index) < junctions.size() ? junctions[static_cast<size_t>(index)].get() : nullptr;
}

const CPipe* pipeAt(const Model& model, int16_t index) {
    const auto& pipes = model.PipeList().Pipes;
    // The result points into the pipe list itself, so it should be used at once and not kept
    // across a change of the list.
    return index >= 1 && static_cast<size_t>(index) < pipes.size() ? &pipes[static_cast<size_t>(index)] : nullptr;
}

// The column whose heading was pressed: a press on a heading leaves the current cell where it was, so the current
// column is the one chosen only when the press (a right-click's, before the change-units tool) was on a body cell.
int HeadingColumn(const Grid& grid) {
    // A press in the fixed label columns of the heading falls through to the current column, as a
    // press on the body does.
    if (grid.mouseRow() >= 0 && grid.mouseRow() < grid.fixedRows() && grid.mouseCol() >= grid.fixedCols())
        return grid.mouseCol();
    return grid.currentCol();
}

// COutputParam as the Change Units dialog sees it.
class ParamUnits : public OutputParamUnits {
public:
    explicit ParamUnits(COutputParam& param) : param_(param) {}
    std::string Units() const override { return param_.Units; }
    // Changes just the unit's text in the parameter; no value in a grid is converted here.
    void SetUnits(const std::string& unit) override { param_.Units = unit; }
    int16_t UnitType() const override { return param_.UnitType; }
    std::string Description() const override { return param_.Description; }
    std::string HeaderText() const override { return param_.HeaderText(); }
    std::string HeaderNoUnits() const override { return param_.HeaderNoUnits(); }
    std::string HeaderText3Lines() const override { return param_.HeaderText3Lines(); }
    std::string HeaderText2LineFeeds() const override { return param_.HeaderText2LineFeeds(); }

private:
    COutputParam& param_;
};


}  // namespace

OutputForm::~OutputForm() = default;

// Turns a grid column back into a parameter id by comparing the GridColumn stored in the
// catalogue, so column moves are followed as long as they update that field. The first match wins.
int16_t OutputForm::GetOutputParameterAtColumn(const Model& model, int16_t kind, int column) const {
    const KindTable table = tableOfKind(model.Files(), kind);
    if (!table.list) return -1;
    // A table whose list was never chosen shows the catalogue's own columns, as the run built it.
    for (int16_t id : OUTPUT::ShownTableIds(*table.list, *table.catalogue)) {
        // An id in the list may have no parameter in the catalogue, and is then passed over.
        const COutputParam* p = table.catalogue->param(id);
        if (p && p->GridColumn == column) return id;
    }
    return -1;
}

// Works from the grid's last mouse position and fills graph_ for the quick graph. The kind affects
// just the title. The call also moves the current column, which the menu handling depends on, so
// it must come before any lookup by currentCol.
bool OutputForm::SetGraphSelection(const Model& model, Grid& grid, int16_t kind, int16_t objIndex) {
    const int mouseRow = grid.mouseRow();
    const int mouseCol = grid.mouseCol();
    if (mouseRow <= 0 || mouseCol <= 0 || mouseRow >= grid.rows() || mouseCol >= grid.cols()) return false;
    graph_.XColumn = 0;
    graph_.YColumn = mouseCol;
    switch (kind) {
    case 1:
        if (const CJctCommon* jct = junctionAt(model, objIndex)) graph_.Title = "Junction " + jct->NumberAndName(false, 1, false);
        break;
    case 2:
    case 11:
        if (const CPipe* pipe = pipeAt(model, objIndex)) graph_.Title = "Pipe " + pipe->NumberAndName(false, 1, true);
        break;
    case 21: case 22: case 23: case 26: case 33: case 34: case 35: case 36:
        if (const CJctCommon* jct = junctionAt(model, objIndex))
            graph_.Title = COMPDATA::GetJunctionTypeName(jct->JctType) + " Junction " + jct->NumberAndName(false, 1, true);
        break;
    default: break;
    }
    // Rows of one object carry the same row data and stand together. If rows 4 to 6 hold 7 and the
    // mouse is on row 5, the block found is 4 to 6.
    const int32_t data = grid.rowData(mouseRow);
    int first = mouseRow;
    while (grid.rowData(first - 1) == data) {
        --first;
        // Reaching row 0 means that the heading carries the same data as the body row, so no block
        // of one object can be told apart. The row range is stored further down, once both ends
        // are known.
        if (first <= 0) return false;
    }
    int last = mouseRow;
    while (last + 1 < grid.rows() && grid.rowData(last + 1) == data) ++last;
    graph_.FirstRow = first;
    graph_.LastRow = last;
    // A right-click need not move the current cell. Without this step the parameter lookup in
    // Grid_MouseDown, and later the change-units tool, would take the column that was current
    // before.
    grid.setCurrentCol(mouseCol);
    return true;
}

// The same four handlers serve whichever grid is passed, and tell tables apart by address. The
// lambdas hold the grid by reference, so the grid must live as long as its handlers.
void OutputForm::ConnectGridEvents(Grid& grid) {
    grid.on(Event::MouseUp, [this, &grid](EventArgs& args) { Grid_MouseUp(grid, args); });
    grid.on(Event::MouseDown, [this, &grid](EventArgs& args) { Grid_MouseDown(grid, args); });
    grid.on(Event::DblClick, [this, &grid](EventArgs&) { Grid_DblClick(grid); });
    grid.on(Event::KeyDown, [this, &grid](EventArgs& args) { Grid_KeyDown(grid, args); });
}

// Compares addresses. GRD_Summary may answer null, which cannot equal the address of a real grid.
// The result 0 means that the grid is no summary.
int OutputForm::SummaryIndexOf(const Grid& grid) const {
    for (int i = 1; i <= kOutputFormInteractionSummaryCount; ++i)
        if (GRD_Summary(i) == &grid) return i;
    return 0;
}

// Type 0 is a real answer, the all-junction table, so a miss is -1 and callers must test for >= 0
// rather than for non-zero.
int OutputForm::JunctionTypeOf(const Grid& grid) const {
    for (int t = 0; t <= kMaxJctTypeCode; ++t)
        if (GRD_JunctionOutput(t) == &grid) return t;
    return -1;
}

// Keeps the height of the release because the double-click handler is given no position. Pipe,
// junction and summary tables have separate slots, so a click in one group does not disturb the
// others.
void OutputForm::Grid_MouseUp(Grid& grid, EventArgs& args) {
    if (JunctionTypeOf(grid) >= 0)
        mouseUpJunction_ = args.y;
    else if (&grid == &GRD_PipeOutput || &grid == &GRD_PipeInternal || &grid == &GRD_PipeOptOutput)
        mouseUpPipe_ = args.y;
    else if (SummaryIndexOf(grid) > 0)
        mouseUpSummary_ = args.y;
}

void OutputForm::OpenUnitsDialog(const Model& model, int16_t applyTo, int16_t objType, int16_t identifier,
                                 int16_t tabIndex, int column, int16_t summaryIndex) {
    // Declared before the dialog, which refers to it: locals are destroyed in reverse order, so
    // the dialog goes first.
    OutputUnitsWindow window(*this, model);
    UnitChangeForm dialog(window);
    dialog.Load();
    dialog.ApplyTo(applyTo);
    dialog.ObjType(objType);
    dialog.OutputParameter = identifier;
    dialog.SummaryGridIndex = summaryIndex;
    dialog.TabIndex = tabIndex;
    dialog.ChangeColumn = static_cast<int16_t>(column);
    // The modal call returns when the dialog closes, so the two locals stay alive throughout. The
    // dialog may have unloaded itself by then, which is checked before unloading it here.
    dialog.Show(vbModal);
    if (dialog.isLoaded()) dialog.Unload();
}

// For tables whose body rows open nothing on a double-click. The slot is the height stored at the
// last mouse release, or 0 when the change-units tool sends the call.
void OutputForm::DoubleClickHeaderOnly(const Model& model, Grid& grid, float slot, int16_t kind, int16_t objType, const TabStrip& tabs,
                                       int16_t summaryIndex) {
    const int column = HeadingColumn(grid);
    // The row count is tested first because the header height is that of row 0. A slot greater
    // than this height lies in the body, and column 0 holds labels, so both end here.
    if (grid.rows() < 1 || slot > static_cast<float>(grid.rowHeight(0)) || column <= 0) return;
    const int16_t id = GetOutputParameterAtColumn(model, kind, column);
    if (id == -1 || !hasUnits(model, kind, id)) return;
    OpenUnitsDialog(model, 0, objType, id, static_cast<int16_t>(tabs.selectedItem()), column, summaryIndex);
}

// Serves real double-clicks and the change-units tool, which clears the stored heights first. In
// the pipe and junction tables a body row opens its object and the heading opens the units dialog;
// the remaining tables react to the heading alone.
void OutputForm::Grid_DblClick(Grid& grid) {
    if (grid.rows() < 1) return;
    const Model& model = model_;
    const float header = static_cast<float>(grid.rowHeight(0));
    const int jctType = JunctionTypeOf(grid);
    if (&grid == &GRD_PipeOutput || jctType >= 0) {
        // Within this branch a negative junction type can just mean GRD_PipeOutput.
        const bool isPipe = jctType < 0;
        const float slot = isPipe ? mouseUpPipe_ : mouseUpJunction_;
        // With a header 300 high, a stored height of 900 opens the object of the current row,
        // while 0, as the pop-up menu sets it, goes on to the units dialog.
        if (slot > header) {
            // Row data of 0 marks a row without an object, and the heading row is excluded, so
            // neither opens a dialog.
            const int32_t index = grid.currentRow() >= 1 ? grid.rowData(grid.currentRow()) : 0;
            if (index > 0) DialogLinks::workspace().OpenObjectDialog(isPipe, static_cast<int16_t>(index));
            return;
        }
        const int column = HeadingColumn(grid);
        // The codes 2 and 1 do double duty: as table kind for the lookup here and as object type
        // for the dialog.
        const int16_t kind = isPipe ? int16_t{2} : int16_t{1};
        const int16_t id = GetOutputParameterAtColumn(model, kind, column);
        if (id == -1 || !hasUnits(model, kind, id)) return;
        const TabStrip& tabs = isPipe ? TBS_OutputPipes : TBS_OutputJunctions;
        // The all-junction table, type 0, passes 1; the pipe table and the tables of a single
        // junction type pass 0.
        const int16_t applyTo = isPipe ? int16_t{0} : (jctType == 0 ? int16_t{1} : int16_t{0});
        grid.select(0, column);
        OpenUnitsDialog(model, applyTo, kind, id, static_cast<int16_t>(tabs.selectedItem()), column, 0);
        return;
    }
    if (&grid == &GRD_PipeOptOutput) {
        DoubleClickHeaderOnly(model, grid, mouseUpPipe_, 12, OutputTableKind::OptimisedPipe, TBS_OutputPipes, 0);
    } else if (&grid == &GRD_PipeHeatTransfer) {
        DoubleClickHeaderOnly(model, grid, mouseUpPipe_, 25, OutputTableKind::PipeHeatTransfer, TBS_OutputPipes, 0);
    } else if (const int i = SummaryIndexOf(grid); i >= 1 && i <= kGraphedSummaries) {
        DoubleClickHeaderOnly(model, grid, mouseUpSummary_, summaryKind(i), OutputTableKind::Summary, TBS_OutputGeneral,
                              static_cast<int16_t>(i));
    }
}

// One band serves the different grids, so both tools are set at each call; otherwise the last
// table's choice would remain. The position is converted from the grid's coordinates to the
// form's: a press at 500 in a grid whose left is 300 gives 500 + 300 + 120 = 920.
void OutputForm::ShowGridMenu(Grid& grid, float x, float y, bool quickGraphShown, bool changeUnitsShown) {
    ABR_QuickGraph.setToolVisible(kQuickGraphTool, quickGraphShown);
    ABR_QuickGraph.setToolVisible(kChangeUnitsTool, changeUnitsShown);
    CommonControls::ShowPopupMenuAt(*this, ABR_QuickGraph, x + static_cast<float>(grid.left()) + kMenuOffset,
                                    y + static_cast<float>(grid.top()) + kMenuOffset, kQuickGraphBand);
}

// Decides by table which menu a right-click opens. Selecting the block comes before the parameter
// lookup in the tables that use both, since the selection sets the current column that the lookup
// reads.
void OutputForm::Grid_MouseDown(Grid& grid, EventArgs& args) {
    if (args.button != vbRightButton) return;
    const Model& model = model_;
    const int jctType = JunctionTypeOf(grid);
    const float header = grid.rows() > 0 ? static_cast<float>(grid.rowHeight(0)) : 0.0f;
    const int mouseRow = grid.mouseRow();
    // Stays 0 over the heading or outside the rows, and the tables that depend on it then show no
    // menu.
    const int32_t rowObject = mouseRow >= 1 && mouseRow < grid.rows() ? grid.rowData(mouseRow) : 0;

    if (&grid == &GRD_PipeOutput || jctType >= 0) {
        // Set while the object pop-up is open. A press that arrives before ShowDataPopup returns
        // is ignored instead of opening a second menu over the first.
        if (popupShown_) return;
        const bool isPipe = jctType < 0;
        if (args.x < static_cast<float>(grid.colWidth(0)) && args.y > header) {
            // The row is found from the press height rather than from the grid's mouse row, and 0
            // means that the press was below the last row.
            const int32_t object = rowDataAtHeight(grid, args.y);
            if (object == 0) return;
            const TabStrip& tabs = isPipe ? TBS_OutputPipes : TBS_OutputJunctions;
            const float x = args.x + static_cast<float>(tabs.left() + grid.left()) - 100.0f;
            const float y = args.y + static_cast<float>(grid.top()) + (isPipe ? 200.0f : 1000.0f);
            popupShown_ = true;
            DialogLinks::workspace().ShowDataPopup(isPipe, static_cast<int16_t>(object), x, y);
            // Must be cleared once the pop-up returns, or the pipe and junction tables would
            // ignore later right-clicks.
            popupShown_ = false;
            return;
        }
        // The menu's click handler receives just a tool id, so the grid has to be remembered here.
        menuGrid_ = &grid;
        const int16_t kind = isPipe ? int16_t{2} : int16_t{1};
        if (rowObject == 0 || !SetGraphSelection(model, grid, kind, static_cast<int16_t>(rowObject))) return;
        const int16_t id = GetOutputParameterAtColumn(model, kind, grid.currentCol());
        if (id == -1 || !hasUnits(model, kind, id)) return;
        ShowGridMenu(grid, args.x, args.y, false, true);
        return;
    }
    if (&grid == &GRD_PipeHeatTransfer) {
        if (popupShown_) return;
        menuGrid_ = &grid;
        // Kind 2 gives the title, since the rows are pipes, whereas the column lookup below needs
        // 25, the list and catalogue of the heat transfer table.
        if (rowObject == 0 || !SetGraphSelection(model, grid, 2, static_cast<int16_t>(rowObject))) return;
        const int16_t id = GetOutputParameterAtColumn(model, 25, grid.currentCol());
        if (id == -1 || !hasUnits(model, 25, id)) return;
        ShowGridMenu(grid, args.x, args.y, false, true);
        return;
    }
    if (&grid == &GRD_PipeInternal) {
        if (popupShown_) return;
        // This table has two label columns. A press on them below the heading opens nothing, while
        // their headings still do.
        const float labelColumns = static_cast<float>(grid.colWidth(0) + (grid.cols() > 1 ? grid.colWidth(1) : 0));
        if (args.x < labelColumns && args.y > header) return;
        menuGrid_ = &grid;
        // The whole table belongs to the pipe chosen in the combo, so the pipe comes from there
        // and not from row data. The combo shows a pipe's number, which has to be turned into its
        // index.
        const int16_t number = CommonNumbers::ParseInteger(CMB_PipeInternal.text());
        // The pipe among the window's own model's: the workspace numbers the open model's.
        const int16_t pipe = WORKMOD::PipeIndexByNumberIn(model.PipeList(), number);
        if (pipe == 0) return;
        // The full body is plotted against column 1: with 101 rows the block is 1 to 100.
        // SetGraphSelection is not used, as there is no need to search for a block of one object.
        graph_.FirstRow = 1;
        graph_.LastRow = grid.rows() - 1;
        graph_.XColumn = 1;
        graph_.YColumn = grid.mouseCol();
        if (const CPipe* p = pipeAt(model, pipe)) graph_.Title = "Pipe " + p->NumberAndName(false, 1, true);
        ShowGridMenu(grid, args.x, args.y, true, false);
        return;
    }
    const int i = SummaryIndexOf(grid);
    if (i < 1 || i > kGraphedSummaries) return;
    menuGrid_ = &grid;
    const int16_t kind = summaryKind(i);
    if (rowObject == 0 || !SetGraphSelection(model, grid, kind, static_cast<int16_t>(rowObject))) return;
    const int16_t id = GetOutputParameterAtColumn(model, kind, grid.currentCol());
    if (id == -1) return;
    const bool steady = i % 2 == 1;
    const COutputParam* param = parameterOf(model, kind, id);
    // Steady tables offer a units change, so the parameter must have units. Transient tables offer
    // a graph, so a column without units still qualifies and text columns are refused.
    if (steady ? !hasUnits(model, kind, id) : (param && param->TextOnlyOutput != 0)) return;
    ShowGridMenu(grid, args.x, args.y, !steady, ABR_QuickGraph.tool(kChangeUnitsTool).visible);
}

// Acts on the grid remembered by the last right-click and on the selection made then. It forgets
// the grid at the end, so a further click without a new right-click does nothing.
void OutputForm::ABR_QuickGraph_Click(int toolId) {
    Grid* grid = menuGrid_;
    if (!grid) return;
    if (toolId == kQuickGraphTool) {
        if (OutputQuickGraph* graph = Link<OutputQuickGraph>::get()) {
            // The tag tells the two plots apart: internal results describe one pipe along its
            // length, other grids a block of rows.
            if (grid->tag() == GridTagPipeInternal())
                graph->ShowInternalResults(model_, *grid, graph_.FirstRow, graph_.LastRow, graph_.XColumn, graph_.YColumn,
                                           graph_.Title);
            else
                graph->ShowGridData(model_, *grid, graph_.FirstRow, graph_.LastRow, graph_.XColumn, graph_.YColumn,
                                    graph_.Title);
        }
    } else if (toolId == kChangeUnitsTool) {
        // The double-click takes its header branch for the column that was right-clicked.
        mouseUpJunction_ = mouseUpPipe_ = mouseUpSummary_ = 0;
        const std::string& tag = grid->tag();
        Grid* target = nullptr;
        if (tag == GridTagPipe()) target = &GRD_PipeOutput;
        else if (tag == GridTagPipeHeatTransfer()) target = &GRD_PipeHeatTransfer;
        else if (tag == GridTagPipeOptimization()) target = &GRD_PipeOptOutput;
        else if (tag == GridTagJct()) target = GRD_JunctionOutput(0);
        // Searched while no target is found yet. Types without a tag text are passed over, since
        // an empty text would match a grid that has no tag.
        for (int t = 1; !target && t <= kMaxJctTypeCode; ++t)
            if (!GridTagJctAll(t).empty() && tag == GridTagJctAll(t)) target = GRD_JunctionOutput(t);
        for (int i = 1; !target && i <= kOutputFormInteractionSummaryCount; ++i)
            if (!GridTagSummary(i).empty() && tag == GridTagSummary(i)) target = GRD_Summary(i);
        // Reuses the double-click path. The heights are 0, so it takes the heading branch, and the
        // column is normally the one that SetGraphSelection made current.
        if (target) Grid_DblClick(*target);
    }
    menuGrid_ = nullptr;
}

// Keeps the stored columns in step with the grid after the user drags a heading from col to
// position. Moving 2 to 5 gives the moved parameter column 5 and shifts those at 3, 4 and 5 to 2,
// 3 and 4.
void OutputForm::PipeOutput_AfterMoveColumn(int col, int position) {
    if (col == position) return;
    FilesModelModuleState& files = model_.Files();
    // The shift below subtracts the step: a move to the right closes the gap leftwards, and a move
    // to the left, with -1, pushes the others right.
    const int step = position < col ? -1 : 1;
    std::vector<int16_t> ids = files.OutputControl.PipeTableParams.ids();
    int b = -1, c = -1;
    // Finds the places in the list of the moved parameter (b) and of the one whose column it takes
    // (c). If either is missing, nothing is changed.
    for (size_t k = 0; k < ids.size() && (b < 0 || c < 0); ++k) {
        const COutputParam* p = files.PipeOutputParams.param(ids[k]);
        if (!p) continue;
        if (b < 0 && p->GridColumn == col) b = static_cast<int>(k);
        if (c < 0 && p->GridColumn == position) c = static_cast<int>(k);
    }
    if (b < 0 || c < 0) return;
    COutputParam* moved = files.PipeOutputParams.param(ids[static_cast<size_t>(b)]);
    // Read before the loop, because the parameter at the target column lies inside the shifted
    // range and its display order is about to change.
    const int16_t order = files.PipeOutputParams.param(ids[static_cast<size_t>(c)])->DisplayOrder;
    // The parameters shown between the two columns make room. They are found by their columns rather than by
    // their places in the chosen list, which a move does not reorder: after one move the list no longer runs in
    // column order, and walking it would give two parameters one column.
    const int low = std::min(col, position), high = std::max(col, position);
    for (size_t k = 0; k < ids.size(); ++k) {
        // The moved parameter jumps the whole distance and receives its column and order after the
        // loop, so it must not be shifted as well.
        if (static_cast<int>(k) == b) continue;
        COutputParam* p = files.PipeOutputParams.param(ids[k]);
        if (!p || p->GridColumn < low || p->GridColumn > high) continue;
        if (p->GridColumn > 0) p->GridColumn = static_cast<int16_t>(p->GridColumn - step);
        if (p->DisplayOrder > 0) p->DisplayOrder = static_cast<int16_t>(p->DisplayOrder - step);
    }
    moved->GridColumn = static_cast<int16_t>(position);
    moved->DisplayOrder = order;
}

// Makes Return act as the down arrow by rewriting the key code in the event. Grids not named here,
// such as the internal results, keep the plain Return.
void OutputForm::Grid_KeyDown(Grid& grid, EventArgs& args) {
    if (args.keyCode != vbKeyReturn) return;
    if (&grid == &GRD_PipeOutput || &grid == &GRD_PipeOptOutput || JunctionTypeOf(grid) >= 0 ||
        SummaryIndexOf(grid) > 0)
        args.keyCode = vbKeyDown;
}

// The main window's command bar sees every key first, so that its shortcuts work here; it acts on the key press
// (offering the release as well would press a tool twice).
void OutputForm::Form_KeyDown(EventArgs& args) {
    OutputWindowShell* shell = Link<OutputWindowShell>::get();
    if (shell)
        if (CommandBar* bar = shell->MainCommandBar(); bar && bar->preHandleKey(args.keyCode, args.shift)) {
            // Zeroing the key marks it as used, so that the focused control does not act on a
            // shortcut the command bar has already carried out.
            args.keyCode = 0;
            args.shift = 0;
            return;
        }
    constexpr int kF10 = 121;
    if (args.keyCode == vbKeyF2) {
        // Needs goal seek to be in use and a warning from it; otherwise the key does nothing here.
        if (shell && shell->VqkAccess() == 1 && VQKWarning != 0) AdjustVQKParameters(model_);
    } else if (args.keyCode == kF10 && shell) {
        const std::string path = shell->ProgramFolder() + "DEVELOPER.TB";
        std::error_code error;
        // The error_code form answers false when the file cannot be queried, instead of throwing.
        // The test for an empty folder keeps the bare file name from being looked up in the
        // current directory.
        if (!shell->ProgramFolder().empty() && std::filesystem::is_regular_file(path, error)) {
            if (CommandBar* bar = shell->MainCommandBar()) bar->loadLayout(path);
            // The new layout has fresh toolbar combos, so they are filled after the load, not
            // before it.
            shell->SetupAllToolbarCombos();
            shell->ReadRecentFiles();
        }
        screen().setMousePointer(vbDefault);
    }
}

// Works out a finer tolerance and another step size, lets the user pick one or both, stores the
// choice and clears the results. Cancelling leaves settings and results as they were.
void OutputForm::AdjustVQKParameters(const Model& model) {
    OutputWindowShell* shell = Link<OutputWindowShell>::get();
    if (!shell || shell->VqkAccess() != 1) return;
    const SolutionControlRecord& s = model.Files().SolutionControl;
    // The tolerance offer: one step finer than the common relative tolerance, or the smallest when they differ.
    double offer = -1.0;
    struct Kind { int16_t type; double relative; };
    const Kind kinds[] = {{s.FlowTolType, s.FlowRelTol}, {s.PresTolType, s.PresRelTol}, {s.EnthTolType, s.EnthRelTol}};
    double smallest = 1e30;
    bool any = false, allEqual = true;
    double previous = 0.0;
    for (const Kind& k : kinds) {
        // Skips tolerances with type 0 and values at or below the large negative bound. Written as
        // a negated comparison, it skips a NaN as well.
        if (k.type == 0 || !(k.relative > -0.15e30)) continue;
        // Compares with the last counted tolerance, so the first one has nothing to differ from.
        if (any && !CommonNumbers::IsWithinRatio(k.relative, previous, kSameRatio)) allEqual = false;
        smallest = std::min(smallest, k.relative);
        previous = k.relative;
        any = true;
    }
    if (any) {
        // Tolerances of 1e-3, 1e-4 and 1e-4 differ, so 1e-4 is offered for the three. If they
        // agree on 1e-4 the offer is 1e-5, and from 1e-3 it is 1e-4. At 1e-6 or finer it stays -1
        // and no tolerance option appears.
        if (!allEqual) offer = smallest;
        else if (smallest < 1e-6 || CommonNumbers::IsWithinRatio(smallest, 1e-6, kSameRatio)) offer = -1.0;
        else if (smallest <= 1e-5) offer = 1e-6;
        else if (smallest <= 1e-4) offer = 1e-5;
        else offer = 1e-4;
    }
    GoalSeekFiniteDifference* goalSeek = Link<GoalSeekFiniteDifference>::get();
    const double step = goalSeek ? goalSeek->RelativeFiniteDifferenceStep() : 0.0;
    double stepOffer = 0.01;
    // A step of 0.01 leads to 0.005, and 0.005 to 0.001. Other values, including the 0 used when
    // no goal seek is registered, lead back to 0.01.
    if (CommonNumbers::IsWithinRatio(step, 0.01, kSameRatio)) stepOffer = 0.005;
    else if (CommonNumbers::IsWithinRatio(step, 0.005, kSameRatio)) stepOffer = 0.001;

    auto text = [](double v) { return CommonNumbers::textOfSingle(static_cast<float>(v)); };
    std::vector<std::string> options = {"Change Gradient Finite Difference Step Size to: " + text(stepOffer)};
    int preselected = 0;
    // The positions in this list are the codes tested after the dialog: 0 step, 1 tolerances, 2
    // both. A new option must go at the end or those tests must change too.
    if (offer > 0) {
        options.push_back("Change All Solution Control Relative Tolerances to: " + text(offer));
        options.push_back("Change Both");
        preselected = 2;
    }
    platform::Beep();
    screen().setMousePointer(vbDefault);
    const int chosen = shell->ShowGeneralOptions(
        "Goal Seek & Control Parameter Adjustment",
        // A label's "&" marks an access key: the doubled one shows.
        "Adjustments can be made here to Solution Control Tolerances and Goal Seek && Control numerical parameters. "
        "To change these manually use the Solution Control window or Goal Seek && Control Manager.",
        kAdjustmentHelpContext, options, preselected);
    // Leaves before anything is stored, so a cancelled dialog does not cost the user the results.
    if (chosen < 0) return;
    if ((chosen == 0 || chosen == 2) && goalSeek) goalSeek->SetRelativeFiniteDifferenceStep(stepOffer);
    // Choices 1 and 2 exist just when a positive tolerance was offered, so the -1 marker does not
    // reach the settings.
    if (chosen == 1 || chosen == 2) {
        model.Files().SolutionControl.FlowRelTol = static_cast<float>(offer);
        model.Files().SolutionControl.PresRelTol = static_cast<float>(offer);
        model.Files().SolutionControl.EnthRelTol = static_cast<float>(offer);
    }
    shell->ClearResultsAfterChange();
}

// For summaries the kind depends on the grid index, so index 3 gives 23; for other object types
// the type itself is the kind. Null when the kind has no catalogue or the catalogue lacks the
// parameter.
OutputParamUnits* OutputForm::OutputParameter(const Model& model, int16_t objType, int16_t summaryGridIndex,
                                              int16_t index) {
    const int16_t kind = objType == OutputTableKind::Summary ? summaryKind(summaryGridIndex) : objType;
    const KindTable table = tableOfKind(model.Files(), kind);
    if (!table.catalogue) return nullptr;
    COutputParam* param = table.catalogue->param(index);
    if (!param) return nullptr;
    // One adapter is kept per parameter address, so repeated asks return the same pointer. The
    // form owns it, and callers must not delete it.
    std::unique_ptr<OutputParamUnits>& adapter = paramUnits_[param];
    if (!adapter) adapter = std::make_unique<ParamUnits>(*param);
    return adapter.get();
}

Grid* OutputForm::OutputGrid(int16_t objType, int16_t summaryGridIndex) {
    switch (objType) {
    case OutputTableKind::Pipe: return &GRD_PipeOutput;
    case OutputTableKind::OptimisedPipe: return &GRD_PipeOptOutput;
    case OutputTableKind::PipeHeatTransfer: return &GRD_PipeHeatTransfer;
    // The upper bound matches summaryKind: grids 9 to 11 have no parameters to change, so they are
    // not handed out.
    case OutputTableKind::Summary: return summaryGridIndex <= kGraphedSummaries ? GRD_Summary(summaryGridIndex) : nullptr;
    default: return nullptr;
    }
}

int OutputForm::JunctionTabCount() const { return TBS_OutputJunctions.count(); }

// Tabs count from 1. The tag is a number stored as text, and -1 stands for a tab that does not
// exist.
int OutputForm::JunctionTabTag(int tab) const {
    if (tab < 1 || tab > TBS_OutputJunctions.count()) return -1;
    return CommonNumbers::ParseInteger(TBS_OutputJunctions.tab(tab).tag);
}

Grid* OutputForm::JunctionGrid(int gridIndex) { return GRD_JunctionOutput(gridIndex); }

int OutputForm::GetHeaderColumnWidth(Grid& grid, int col, bool headingOnly) {
    return static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, col, headingOnly));
}

void OutputForm::ArrangeOutputWindow() { OUTPUT::ArrangeOutputWindow(*this); }

// Counts the fluids of the document's run, not of a model passed in, so it agrees with the rows
// that the tables show.
int16_t OutputForm::NumberOfTableFluids() const { return static_cast<int16_t>(SOLVMOD::NumberOfComponents(DocumentRun().solveParts())); }

// Keeps a reference to the form, which must outlive this object, and its own Model through which
// settings are read.
OutputUnitsWindow::OutputUnitsWindow(OutputForm& form, const Model& model) : form_(form), model_(model) {}

OutputParamUnits* OutputUnitsWindow::OutputParameter(int16_t objType, int16_t summaryGridIndex, int16_t index) {
    // Adds this window's model to the call, so the dialog can ask for parameters without knowing
    // which model it works on.
    return form_.OutputParameter(model_, objType, summaryGridIndex, index);
}

Grid* OutputUnitsWindow::OutputGrid(int16_t objType, int16_t summaryGridIndex) {
    return form_.OutputGrid(objType, summaryGridIndex);
}

int OutputUnitsWindow::JunctionTabCount() const { return form_.JunctionTabCount(); }

int OutputUnitsWindow::JunctionTabTag(int tab) const { return form_.JunctionTabTag(tab); }

Grid* OutputUnitsWindow::JunctionGrid(int gridIndex) { return form_.JunctionGrid(gridIndex); }

int OutputUnitsWindow::GetHeaderColumnWidth(Grid& grid, int col, bool headingOnly) {
    return form_.GetHeaderColumnWidth(grid, col, headingOnly);
}

void OutputUnitsWindow::ArrangeOutputWindow() { form_.ArrangeOutputWindow(); }

bool OutputUnitsWindow::WrapHeaders() const { return model_.Files().OutputControl.WrapHeaders == 1; }

int16_t OutputUnitsWindow::NumberFormatSetting() const { return model_.Files().OutputControl.Digits; }

bool OutputUnitsWindow::TracksConcentrations() const { return model_.Files().SolutionControl.ConcentrationBalance; }

int16_t OutputUnitsWindow::NumberOfTableFluids() const { return form_.NumberOfTableFluids(); }

int16_t OutputUnitsWindow::FluidDatabaseSource() const { return model_.SystemProperties().FluidDatabaseSource; }

// The rows are the shown run's, as their number of fluids is.
ChemLib::MixtureModuleState& OutputUnitsWindow::Mixture() { return SOLVMOD::MixtureOf(DocumentRun().network()); }

// Taken from the losses of the run, like the mixture above, rather than from the model's settings.
Units::ReferenceDensities OutputUnitsWindow::ReferenceDensities() const {
    return SOLVMOD::ReferenceDensitiesOf(DocumentRun().solveParts().losses);
}

ChemLib::ObjectConcentrations& OutputUnitsWindow::Concentrations() {
    // Emplacing destroys the previous object, so a reference returned by an earlier call is no
    // longer valid after this one.
    concentrations_.emplace(DocumentRun().solveParts());
    return *concentrations_;
}
