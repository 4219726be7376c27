// The scenario selection dialog.
#include "ui/filedialogs/SelectScenarioForm.h"

#include "files/CScenarioManager.h"
#include "foundation/controls/CommonControls.h"
#include "files/FilesState.h"
#include "files/CScenario.h"

using namespace platform::ui;

namespace {
// Row 0 of the grid holds the headings, so loops over scenarios start at row 1.
constexpr int kCheckColumn = 0;
constexpr int kNameColumn = 1;
// Check boxes take their content width plus this margin (twips).
constexpr int kCheckColumnMargin = 100;
}  // namespace

// Sets up the captions, an outline grid with a heading row, and the event handlers. Loading fills
// the grid from the scenario manager, the buttons change ticks and folding in the grid alone, and
// OK writes the ticks back to the manager. OK and cancelling both hide the form and leave it
// loaded, so Cancelled can still be read afterwards.
SelectScenarioForm::SelectScenarioForm(Model model) : Form("SelectScenarioForm", "Select Scenarios"), model_(model) {
    BTN_SelectData[0].setCaption("&All");
    BTN_SelectData[1].setCaption("&None");
    BTN_SelectData[2].setCaption("&Invert");
    OPT_GridShowAll[0].setCaption("Show All Scenarios");
    OPT_GridShowAll[0].setToolTipText("Show All Scenarios");
    OPT_GridShowSelected[0].setCaption("Show Scenarios Selected by User");
    OPT_GridShowSelected[0].setToolTipText("Show Scenarios Selected by User");
    BTN_ExpandTree.setCaption("Expand All");
    BTN_CollapseTree.setCaption("Collapse All");
    BTN_ExpandNode.setCaption("Expand Branch");
    BTN_ExpandTree.setToolTipText("Expand Entire Tree");
    BTN_CollapseTree.setToolTipText("Collapse Tree and All Branches");
    BTN_ExpandNode.setToolTipText("Expand Entire Branch");
    BTN_Ok.setCaption("&OK");
    BTN_Ok.setDefault(true);
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);

    GRD_SelectScenarios.setCols(2);
    GRD_SelectScenarios.setRows(1);
    GRD_SelectScenarios.setFixedRows(1);
    GRD_SelectScenarios.setFixedCols(0);
    GRD_SelectScenarios.setTextMatrix(0, kCheckColumn, "Selections");
    GRD_SelectScenarios.setTextMatrix(0, kNameColumn, "Scenarios");
    GRD_SelectScenarios.setOutlineBar(true);
    // Editing is on so that the boxes can be ticked; BeforeEdit refuses it for the name column.
    GRD_SelectScenarios.setEditable(true);

    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    on(Event::Deactivate, [this](EventArgs&) { Form_Deactivate(); });
    on(Event::Unload, [this](EventArgs&) { Form_Unload(); });
    GRD_SelectScenarios.on(Event::BeforeEdit, [this](EventArgs& e) { GRD_SelectScenarios_BeforeEdit(e); });
    GRD_SelectScenarios.on(Event::Click, [this](EventArgs&) { GRD_SelectScenarios_Click(); });
    GRD_SelectScenarios.on(Event::DblClick, [this](EventArgs&) { GRD_SelectScenarios_DblClick(); });
    GRD_SelectScenarios.on(Event::AfterCollapse, [this](EventArgs& e) { GRD_SelectScenarios_AfterCollapse(e); });
    // One handler serves the three buttons, and e.index tells which was pressed.
    BTN_SelectData.on(Event::Click, [this](EventArgs& e) { BTN_SelectData_Click(e.index); });
    OPT_GridShowAll.on(Event::Click, [this](EventArgs&) { OPT_GridShowAll_Click(); });
    OPT_GridShowSelected.on(Event::Click, [this](EventArgs&) { OPT_GridShowSelected_Click(); });
    BTN_ExpandTree.on(Event::Click, [this](EventArgs&) { BTN_ExpandTree_Click(); });
    BTN_CollapseTree.on(Event::Click, [this](EventArgs&) { BTN_CollapseTree_Click(); });
    BTN_ExpandNode.on(Event::Click, [this](EventArgs&) { BTN_ExpandNode_Click(); });
    BTN_Ok.on(Event::Click, [this](EventArgs&) { BTN_Ok_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
}

void SelectScenarioForm::Form_Load() {
    Cancelled = false;
    CommonControls::CenterFormOnMain(*this);
    // Drops rows from an earlier load. With no manager or no scenarios the grid keeps just its
    // headings.
    GRD_SelectScenarios.setRows(1);
    if (!model_.Files().ScenarioManager || model_.Files().ScenarioManager->NumScenarios() < 1) return;
    // AddScenarioRow sets DoneFlag as it goes, so flags left from an earlier fill would make
    // scenarios go missing from the grid.
    for (int16_t i = 1; i <= model_.Files().ScenarioManager->NumScenarios(); ++i) model_.Files().ScenarioManager->Scenario(i)->DoneFlag = false;
    GRD_SelectScenarios.setRedraw(false);
    AddScenarioRows(1, 1);
    // Ticks are set by searching the rows, so the rows must exist first.
    CheckSelectedScenarios();
    sizeColumns();
    GRD_SelectScenarios.setRedraw(true);
    GRD_SelectScenarios.select(1, kCheckColumn);
}

// Adds a scenario and then its descendants, depth first, so each branch stands directly below its
// parent. With scenarios 1 Base, 2 A, 3 B and 4 A1 under A, the rows are Base, A, A1, B at levels
// 1, 2, 3, 2. Children are matched by the parent's full path, so equal names in different branches
// do not mix.
void SelectScenarioForm::AddScenarioRows(int16_t scenarioIndex, int level) {
    AddScenarioRow(scenarioIndex, level);
    const std::string path = model_.Files().ScenarioManager->Scenario(scenarioIndex)->FullPath;
    // Scenario 1 is the root that the load starts from, so children are sought from 2 on.
    for (int16_t i = 2; i <= model_.Files().ScenarioManager->NumScenarios(); ++i) {
        const CScenario* child = model_.Files().ScenarioManager->Scenario(i);
        if (!child->DoneFlag && child->Parent == path) AddScenarioRows(i, level + 1);
    }
}

void SelectScenarioForm::AddScenarioRow(int16_t scenarioIndex, int level) {
    CScenario* scenario = model_.Files().ScenarioManager->Scenario(scenarioIndex);
    // The leading tab leaves the check column empty and puts the name in the second one.
    GRD_SelectScenarios.AddItem("\t" + scenario->Name);
    const int row = GRD_SelectScenarios.rows() - 1;
    GRD_SelectScenarios.setCellCheck(row, kCheckColumn, flexUnchecked);
    CommonControls::MakeGridOutlineRow(GRD_SelectScenarios, row, level);
    // Row order follows the tree and can differ from scenario order, so the row carries its
    // scenario's index. CheckSelectedScenarios and OK both rely on it.
    GRD_SelectScenarios.setRowData(row, scenarioIndex);
    scenario->DoneFlag = true;
}

// Restores the ticks from the manager's current selection, which counts from 1. A selected
// scenario without a row is passed over.
void SelectScenarioForm::CheckSelectedScenarios() {
    for (int16_t i = 1; i <= model_.Files().ScenarioManager->NumberOfSelectedScenarios(); ++i) {
        const int row = CommonControls::FindLastGridRowByData(GRD_SelectScenarios,
                                                              model_.Files().ScenarioManager->SelectedScenarios(i), 1);
        if (row >= 1) GRD_SelectScenarios.setCellCheck(row, kCheckColumn, flexChecked);
    }
}

void SelectScenarioForm::sizeColumns() {
    // The width is measured afresh before the margin is added, so repeated calls do not widen the
    // column further.
    GRD_SelectScenarios.autoSize(kCheckColumn, kCheckColumn);
    GRD_SelectScenarios.setColWidth(kCheckColumn, GRD_SelectScenarios.colWidth(kCheckColumn) + kCheckColumnMargin);
    GRD_SelectScenarios.autoSize(kNameColumn, kNameColumn);
}

// Clears the selection on the scenario rows and then selects the given one. A row outside the
// grid, or the heading, leaves nothing selected.
void SelectScenarioForm::selectOnlyRow(int row) {
    for (int r = 1; r < GRD_SelectScenarios.rows(); ++r) GRD_SelectScenarios.setIsSelected(r, false);
    if (row >= 1 && row < GRD_SelectScenarios.rows()) GRD_SelectScenarios.setIsSelected(row, true);
}

// Runs for both columns: the row is selected either way, but an edit goes ahead only in the check
// column.
void SelectScenarioForm::GRD_SelectScenarios_BeforeEdit(EventArgs& e) {
    selectOnlyRow(e.row);
    BTN_ExpandNode.setEnabled(true);
    sizeColumns();
    if (e.col != kCheckColumn) e.cancel = true;
}

// A click on a name selects its row as the start of an edit would; the edit itself is refused.
void SelectScenarioForm::GRD_SelectScenarios_Click() {
    const int row = GRD_SelectScenarios.currentRow();
    if (row < 1) return;
    selectOnlyRow(row);
    BTN_ExpandNode.setEnabled(true);
}

void SelectScenarioForm::GRD_SelectScenarios_DblClick() {
    const int row = GRD_SelectScenarios.currentRow();
    // Nothing happens on the heading or on a row that is not part of the outline.
    if (row < 1 || !GRD_SelectScenarios.isSubtotal(row)) return;
    const bool collapsed = GRD_SelectScenarios.isCollapsed(row) == flexOutlineCollapsed;
    GRD_SelectScenarios.setIsCollapsed(row, collapsed ? flexOutlineExpanded : flexOutlineCollapsed);
    // After folding, the cursor goes to the folded row, so it does not stay on a row that has just
    // disappeared.
    if (!collapsed) GRD_SelectScenarios.select(row, kCheckColumn);
}

// Gives folding through the outline bar the same cursor handling as a double click.
void SelectScenarioForm::GRD_SelectScenarios_AfterCollapse(EventArgs& e) {
    if (e.mode == flexOutlineCollapsed && e.row >= 1) GRD_SelectScenarios.select(e.row, kCheckColumn);
}

void SelectScenarioForm::BTN_SelectData_Click(int index) {
    // All ticks and expands, None clears, Invert flips.
    static constexpr int kModes[] = {-1, 0, 1};
    // Keeps the index within kModes, where 0, 1 and 2 give -1, 0 and 1.
    if (index < 0 || index > 2) return;
    const bool wasVisible = GRD_SelectScenarios.visible();
    // The grid is hidden while its boxes change and then gets back the visibility it had, which
    // may have been off.
    GRD_SelectScenarios.setVisible(false);
    CommonControls::SetAllGridChecks(kModes[index], GRD_SelectScenarios);
    GRD_SelectScenarios.setVisible(wasVisible);
}

void SelectScenarioForm::OPT_GridShowAll_Click() {
    // Undoes the hiding done by the filter before the branches are expanded.
    for (int r = 1; r < GRD_SelectScenarios.rows(); ++r) GRD_SelectScenarios.setRowHidden(r, false);
    CommonControls::ExpandAllGridRows(GRD_SelectScenarios);
    BTN_ExpandTree.setEnabled(true);
    BTN_CollapseTree.setEnabled(true);
    // Expanding a branch needs a chosen row, so the button waits for the next click in the grid.
    BTN_ExpandNode.setEnabled(false);
}

void SelectScenarioForm::OPT_GridShowSelected_Click() {
    // matchType 1: a row passes when its box in the check column is ticked.
    CommonControls::FilterOutlineGrid(GRD_SelectScenarios, 1, kCheckColumn, "", 0);
    // The two tree buttons stay off until Show All turns them on again.
    BTN_ExpandTree.setEnabled(false);
    BTN_CollapseTree.setEnabled(false);
    BTN_ExpandNode.setEnabled(false);
}

void SelectScenarioForm::BTN_ExpandTree_Click() {
    CommonControls::ExpandAllGridRows(GRD_SelectScenarios);
    BTN_ExpandNode.setEnabled(false);
}

void SelectScenarioForm::BTN_CollapseTree_Click() {
    CommonControls::CollapseAllGridRows(GRD_SelectScenarios);
    BTN_ExpandNode.setEnabled(false);
}

// Expands the first selected row and the rows below it for as long as their level is deeper. With
// levels 1, 2, 3, 2 and row 2 selected, rows 2 and 3 are expanded and row 4, at the same level,
// ends the branch.
void SelectScenarioForm::BTN_ExpandNode_Click() {
    for (int r = 1; r < GRD_SelectScenarios.rows(); ++r) {
        if (!GRD_SelectScenarios.isSelected(r)) continue;
        const int level = GRD_SelectScenarios.rowOutlineLevel(r);
        GRD_SelectScenarios.setIsCollapsed(r, flexOutlineExpanded);
        for (int below = r + 1;
             below < GRD_SelectScenarios.rows() && GRD_SelectScenarios.rowOutlineLevel(below) > level; ++below)
            GRD_SelectScenarios.setIsCollapsed(below, flexOutlineExpanded);
        selectOnlyRow(r);
        return;
    }
}

void SelectScenarioForm::BTN_Ok_Click() {
    if (model_.Files().ScenarioManager) {
        // The old selection is emptied first, so the ticks replace it and are not added to it.
        // Ticked rows that are folded away or filtered out count as well.
        model_.Files().ScenarioManager->ClearSelectedScenarios();
        for (int r = 1; r < GRD_SelectScenarios.rows(); ++r)
            if (GRD_SelectScenarios.cellCheck(r, kCheckColumn) == flexChecked)
                model_.Files().ScenarioManager->AddToSelectedScenarios(static_cast<int16_t>(GRD_SelectScenarios.rowData(r)));
    }
    Hide();
}

// The manager's selection is left as it was, since only OK writes to it.
void SelectScenarioForm::cancelAndHide() {
    Cancelled = true;
    Hide();
}

void SelectScenarioForm::BTN_Cancel_Click() { cancelAndHide(); }

void SelectScenarioForm::Form_QueryUnload(EventArgs& e) {
    // An unload from code goes ahead. Other ways of closing, such as the close box, become a
    // cancel that keeps the form loaded.
    if (e.mode == vbFormCode) return;
    e.cancel = true;
    cancelAndHide();
}

void SelectScenarioForm::Form_Deactivate() {
    // A deactivation that arrives once OK has hidden the form must not turn the choice into a
    // cancel.
    if (visible()) cancelAndHide();
}

void SelectScenarioForm::Form_Unload() {
    // Brings the main window to the front, unless there is none, it is this form, or it is not
    // showing.
    if (Form* main = mainForm(); main != nullptr && main != this && main->visible()) main->SetForeground();
}
