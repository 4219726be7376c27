// The global-edit grid's editing rules and the pipe grid's action lists, dependents and highlighted texts.
#include "ui/common/GlobalEditGrid.h"

#include <array>

#include "foundation/ChangeCodes.h"
#include "foundation/NumberText.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctGlobalEdit.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/TextBox.h"
#include "model/pipes/PipeGlobalEdit.h"
#include "model/pipes/views/PipeEditGrid.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

using namespace platform::ui;

namespace {

// Column 3, the parameter name, needs no constant here. A row's nature lies in its data: row data
// 0 marks a group heading, and the cell data of the action column holds the kind of its action
// list, 0 for none.
constexpr int kTickColumn = 1, kActionColumn = 2, kValueColumn = 4;
// Compared as exact text, so it has to equal the dividing entry in the action lists character for
// character.
const char* const kSeparator = "--------------------";

// Layer names by slot 1..6, as the highlighted texts name them.
constexpr std::array<const char*, 7> kLayerNames{"", "Fluid Internal", "Pipe Wall", "Insulation #1",
                                                 "Insulation #2", "Insulation #3", "External"};

}  // namespace

// --- pipe rules ---

const CPipe& PipeEditGridRules::templatePipe() const { return template_ ? *template_ : model_.PipeList().Pipes[0]; }

// True means that the template has nothing to add for this kind. Kinds not named here are never
// restricted.
bool PipeEditGridRules::Restricted(int16_t kind) const {
    switch (kind) {
    case PipeEditKind::ShowOnWorkspace: return templatePipe().ShowNameNum == 0;
    case PipeEditKind::Notes: return templatePipe().Notes.empty();
    case PipeEditKind::DesignAlerts: return templatePipe().NumDesignLimits() == 0;
    case PipeEditKind::Constraints: return templatePipe().NumConstraints() == 0;
    // Two cases count as nothing to add: every database is selected, or none is used.
    case PipeEditKind::CostDatabase: return templatePipe().IsAllCostDBsSelected() || templatePipe().NumCostDBsUsed() == 0;
    default: return false;
    }
}

// Grid and row are ignored, since for pipes the answer depends on the kind and the template alone.
// The junction rules do read the row.
std::string PipeEditGridRules::ChoiceList(const Grid&, int, int16_t kind) const {
    return CommonStrings::BuildPipeParamChoiceList(kind, Restricted(kind) ? 1 : 0);
}

void PipeEditGridRules::StoreActionChoice(int16_t kind, const std::string& action) {
    // The kind is used directly as an index, so the bounds keep the write inside the list. Kind 0
    // (a row without a list) and kind 6 are dropped silently, which lets comboCloseUp pass on
    // whatever KindOf returns.
    if (kind >= 1 && kind < static_cast<int16_t>(PipesState().PipeGlobalEditActions.size()) && kind != 6)
        PipesState().PipeGlobalEditActions[static_cast<size_t>(kind)] = action;
}

int16_t PipeEditGridRules::NextDependentRow(const Grid& grid, int16_t row, int16_t previous) const {
    // Answering 0 at once ends the walk in afterEdit, so only the row the user ticked changes.
    if (!TickDependents) return 0;
    int16_t start = previous;
    return GetGlobalEditGridDependents(templatePipe(), grid, row, start);
}

bool PipeEditGridRules::HighlightText(int16_t kind, const std::string& action, std::string& text) const {
    const int16_t slot = PipeEditKind::LayerSlot(kind);
    // Slot 0 means the kind is not a wall layer; false tells changeEdit to leave the value cell as
    // it is.
    if (slot == 0) return false;
    const std::string layerName = kLayerNames[static_cast<size_t>(slot)];
    const CPipe& source = HighlightSource ? *HighlightSource : templatePipe();
    const CHTResistance& layer = source.HTResistance(slot);
    if (action == "Replace All" || action == kSeparator) {
        text = "Replace Existing " + layerName + " Data";
    } else if (action == "Add") {
        // Insulation starts at slot 3, so slot 4 gives "Add Insul. #2 Where Does Not Exist".
        text = "Add Insul. #" + std::to_string(slot - 2) + " Where Does Not Exist";
    } else if (action == "Data Application") {
        text = std::string(layer.Applied ? "Apply " : "Do Not Apply ") + layerName + " Data";
    } else if (action == "Convection Data") {
        // For the fluid side, slot 1, a coefficient of -1 is a marker for the correlation and not
        // a number to show. In the other slots the coefficient is printed as it is.
        if (slot == 1 && layer.ConvectionCoeff == -1) text = "Dittus-Boelter";
        else text = CommonNumbers::textOfSingle(layer.ConvectionCoeff) + " " + source.U_Units;
    } else if (action == "Conductivity Data") {
        // A nonzero source type means the conductivity comes from a named source, so the name is
        // shown in place of the number.
        if (layer.ConductivitySourceType != 0) text = layer.ConductivitySourceName();
        else text = CommonNumbers::textOfSingle(layer.Conductivity) + " " + source.ConductivityUnits;
    } else if (action == "Thickness") {
        text = CommonNumbers::textOfSingle(layer.Thickness()) + " " + layer.ThicknessUnits();
    } else if (action == "HT Area Ratio") {
        text = CommonNumbers::textOfSingle(layer.HTAreaRatio);
    } else {
        // An unknown action leaves text untouched, and the caller must not use it.
        return false;
    }
    return true;
}

// --- junction rules ---

const CJctCommon* JctEditGridRules::templateJct() const {
    // An explicit template wins over the scratch junction. The result is null when the model's
    // junction list is empty, so each caller tests for that; Restricted then treats the row as
    // having nothing to add.
    if (template_) return template_;
    const JunctionsModelModuleState& junctions = model_.JunctionList();
    return junctions.Junctions.empty() ? nullptr : junctions.Junctions[0].get();
}

bool JctEditGridRules::Restricted(const Grid& grid, int row, int16_t kind) const {
    const CJctCommon* jct = templateJct();
    // Blanks are trimmed first, so a box holding only spaces counts as empty.
    const auto emptyBox = [](const TextBox* box) { return TextBasics::trimmed(box->text()).empty(); };
    switch (kind) {
    case 1: return !jct || jct->ShowNameNum == 0;
    case 2: return !jct || jct->Notes.empty();
    // The one kind decided by the row itself: a value cell of "0" restricts the list and "2" does
    // not, whatever the template holds.
    case 3: return CommonNumbers::ParseDouble(grid.textMatrix(row, kValueColumn)) == 0;
    case 4:
        // An attached box decides alone, even when the template has a pressure. Without one, a
        // pressure of zero or less counts as not set.
        if (CommonPressureBox) return emptyBox(CommonPressureBox);
        return !jct || jct->InitialPressure <= 0;
    // Kinds 5 and 6 differ in the flag: false asks about the ordinary cost databases, true about
    // the energy cost ones. With CostKindsRestricted off, neither looks at the template.
    case 5: return CostKindsRestricted && (!jct || jct->IsAllCostDBsSelected(false) || jct->NumCostDBsUsed() == 0);
    case 6: return CostKindsRestricted && (!jct || jct->IsAllCostDBsSelected(true) || jct->NumEnergyCostDBsUsed() == 0);
    case 7:
        if (CommonTemperatureBox) return emptyBox(CommonTemperatureBox);
        return !jct || jct->InitialTemperature <= 0;
    default: return false;
    }
}

std::string JctEditGridRules::ChoiceList(const Grid& grid, int row, int16_t kind) const {
    return CommonStrings::BuildJctParamChoiceList(kind, Restricted(grid, row, kind) ? 1 : 0);
}

void JctEditGridRules::StoreActionChoice(int16_t kind, const std::string& action) {
    if (kind >= 1 && kind <= 7) JunctionsProgramState().JctGlobalEditActions[static_cast<size_t>(kind)] = action;
}

// --- the grid ---

GlobalEditGrid::GlobalEditGrid(Grid& grid, GlobalEditGridRules& rules) : grid_(grid), rules_(&rules) {
    // During an edit, BeforeEdit builds the action list, ChangeEdit previews the highlighted
    // entry, ComboCloseUp stores the choice, and AfterEdit ticks dependents. The handlers capture
    // this object, so it must live as long as the grid can raise events. They reach the rules
    // through a pointer, so Rules() can swap them without attaching the handlers again.
    grid_.setEditable(true);
    grid_.on(Event::BeforeEdit, [this](EventArgs& e) { beforeEdit(e); });
    grid_.on(Event::ChangeEdit, [this](EventArgs&) { changeEdit(); });
    grid_.on(Event::ComboCloseUp, [this](EventArgs& e) { comboCloseUp(e); });
    grid_.on(Event::AfterEdit, [this](EventArgs& e) { afterEdit(e); });
    grid_.on(Event::DblClick, [this](EventArgs&) { doubleClick(); });
}

int16_t GlobalEditGrid::KindOf(const Grid& grid, int row) {
    // Safe for any row number, including a current row of -1: an invalid row or a grid without an
    // action column reads as having no list.
    if (row < 0 || row >= grid.rows() || grid.cols() <= kActionColumn) return 0;
    return static_cast<int16_t>(grid.cellData(row, kActionColumn));
}

void GlobalEditGrid::SizeColumns() {
    if (grid_.cols() < 5) return;
    // Auto-sizing first resets the width, so the 50 extra twips do not pile up over repeated
    // calls. The action column is skipped and keeps its width.
    grid_.autoSize(1, 1);
    grid_.setColWidth(1, grid_.colWidth(1) + 50);
    grid_.autoSize(3, grid_.cols() - 1);
}

void GlobalEditGrid::beforeEdit(EventArgs& e) {
    const int row = e.row, col = e.col;
    if (row < 0 || row >= grid_.rows() || col < 0 || col >= grid_.cols()) {
        e.cancel = true;
        return;
    }
    if (col != kTickColumn) grid_.setCellPicture(row, col, "");
    // The list belongs to the grid and not to a cell, so the one from the last edit is cleared
    // before this cell gets its own or none.
    grid_.setComboList("");
    if (col == kTickColumn) {
        rememberedRow_ = rememberedCol_ = 0;
    } else if (col != kActionColumn || grid_.rowData(row) == 0) {
        e.cancel = true;
    } else if (const int16_t kind = KindOf(grid_, row); kind != 0) {
        grid_.setComboList(rules_->ChoiceList(grid_, row, kind));
        // Only the first action cell is remembered, until the edit ends or a tick cell is edited.
        if (rememberedRow_ == 0 && rememberedCol_ == 0) rememberedRow_ = row, rememberedCol_ = col;
    } else {
        e.cancel = true;
    }
    if (col != kTickColumn) CommonControls::RefreshPipeChangeGridIcons(grid_);
    SizeColumns();
}

void GlobalEditGrid::changeEdit() {
    const int row = grid_.currentRow();
    const int16_t kind = KindOf(grid_, row);
    if (kind == 0 || grid_.currentCol() != kActionColumn) return;
    std::string action = grid_.editText();
    if (action == kSeparator) {
        // The separator cannot be chosen: the list goes back to its first entry.
        const std::string list = grid_.comboList();
        // The entries are divided by "|", so "A|B|" gives "A". Without any "|" the whole text is
        // taken.
        action = list.substr(0, list.find('|'));
        grid_.setEditText(action);
        return;
    }
    std::string text;
    // This is only a preview in the value column; the action is stored when the list closes.
    if (rules_->HighlightText(kind, action, text)) grid_.setTextMatrix(row, kValueColumn, text);
}

void GlobalEditGrid::comboCloseUp(EventArgs& e) {
    const int row = e.row >= 0 ? e.row : grid_.currentRow();
    const std::string chosen = grid_.editText();
    // Closing the list on the action already in the cell stores nothing.
    if (chosen == grid_.textMatrix(row, kActionColumn)) return;
    grid_.setTextMatrix(row, kActionColumn, chosen);
    rules_->StoreActionChoice(KindOf(grid_, row), chosen);
    CommonControls::RefreshPipeChangeGridIcons(grid_);
    SizeColumns();
}

void GlobalEditGrid::afterEdit(EventArgs& e) {
    // Cleared before the early returns, so that an edit in any column ends the remembered one.
    rememberedRow_ = rememberedCol_ = 0;
    const int row = e.row;
    if (e.col != kTickColumn || row < 0 || row >= grid_.rows()) return;
    // Only ticking spreads: unticking a row leaves its dependents ticked.
    if (grid_.cellCheck(row, kTickColumn) != flexChecked) return;
    // A dependent walk never visits more rows than the grid holds.
    int16_t previous = 0;
    // Each answer is handed back as the starting point for the next. If the rules answer 5, 8 and
    // then 0, rows 5 and 8 are ticked and the walk stops.
    for (int guard = 0; guard < grid_.rows(); ++guard) {
        const int16_t next = rules_->NextDependentRow(grid_, static_cast<int16_t>(row), previous);
        if (next <= 0 || next >= grid_.rows()) break;
        // A dependent without a tick box is passed over, but the walk goes on from it.
        if (grid_.cellCheck(next, kTickColumn) != flexNoCheckbox) grid_.setCellCheck(next, kTickColumn, flexChecked);
        previous = next;
    }
}

void GlobalEditGrid::doubleClick() {
    const int row = grid_.currentRow();
    // Only group headings fold; a double click on a parameter row does nothing.
    if (row < 0 || row >= grid_.rows() || !grid_.isSubtotal(row)) return;
    grid_.setIsCollapsed(row, grid_.isCollapsed(row) == flexOutlineCollapsed ? flexOutlineExpanded : flexOutlineCollapsed);
}

void GlobalEditGrid::ShowView(int view) {
    if (view == ShowAll || view == CollapseAll) {
        const int state = view == ShowAll ? flexOutlineExpanded : flexOutlineCollapsed;
        // Expanding alone does not bring back rows that ShowUserSelected hid one by one, so
        // ShowAll also clears the hidden flag of each row below.
        for (int r = 1; r < grid_.rows(); ++r) grid_.setIsCollapsed(r, state);
        if (view == ShowAll)
            for (int r = 0; r < grid_.rows(); ++r) grid_.setRowHidden(r, false);
        return;
    }
    if (view != ShowUserSelected) return;
    int start = 0;
    // Each pass handles one group: a heading at start and the rows up to the next one with row
    // data 0. With headings at 0 and 4 in a grid of 7 rows, the groups cover rows 1 to 3 and 5 to
    // 6.
    while (start < grid_.rows()) {
        int end = start + 1;
        while (end < grid_.rows() && grid_.rowData(end) != 0) ++end;
        bool anyChecked = false;
        for (int r = start + 1; r < end; ++r) anyChecked = anyChecked || grid_.cellCheck(r, kTickColumn) == flexChecked;
        if (anyChecked) {
            // Sets the flag both ways, so a row hidden earlier reappears once it is ticked.
            for (int r = start + 1; r < end; ++r) grid_.setRowHidden(r, grid_.cellCheck(r, kTickColumn) != flexChecked);
        } else if (start < grid_.rows() && grid_.isSubtotal(start)) {
            // A group without a ticked row folds to its heading.
            grid_.setIsCollapsed(start, flexOutlineCollapsed);
        }
        start = end;
    }
}

void GlobalEditGrid::SetChecks(int mode) {
    // Busy stays true while the grid is hidden, changed and shown again, so the owning window can
    // tell these changes from a user's.
    Busy = true;
    grid_.setVisible(false);
    CommonControls::SetAllGridChecks(mode, grid_);
    grid_.setVisible(true);
    Busy = false;
}

bool GlobalEditGrid::AnyRowChecked() const {
    if (grid_.cols() <= kTickColumn) return false;
    // Rows that a view has hidden or folded count too.
    for (int r = 0; r < grid_.rows(); ++r)
        if (grid_.cellCheck(r, kTickColumn) == flexChecked) return true;
    return false;
}
