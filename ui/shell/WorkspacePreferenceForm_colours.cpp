// The Workspace Preferences window's colour grid, label font and condition symbols.
#include "ui/shell/WorkspacePreferenceForm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "ui/output/OutputColumns.h"
#include "ui/shell/MDIForm.h"
#include "model/pipes/PipesState.h"

using namespace platform::ui;

namespace {

// Ties a line of the colour grid to an index into ColourSlots. The two orders differ: the first
// line below the heading shows slot 6 and the last shows slot 7, so a grid row number must never
// be used as a slot.
struct ColourRow {
    const char* text;
    int slot;
};
constexpr ColourRow kColourRows[] = {
    {"Pipe and Junction Symbols", 6},
    {"Junction Numbers", 0},
    {"Pipe Numbers", 1},
    {"Pipes", 4},
    {"Selected Items", 3},
    {"Undefined Numbers", 2},
    {"Workspace Background Base Scenario", 5},
    {"Workspace Background Children", 8},
    {"Workspace Background Grandchildren +", 9},
    {"Workspace Background Optimized Case", 10},
    {"Grid", 7},
};
constexpr int kColourColumn = 1;
constexpr int kUseColumn = 0;
constexpr int kTypeColumn = 1;
constexpr int kSymbolColumn = 2;
constexpr int32_t kFontFlags = 205825;

// Drives both filling and collecting the symbols grid, so the entry at index i belongs to grid row
// i + 1 in both directions. The member pointer names the record field, and the letter is shown
// when that field is blank.
struct SymbolRow {
    const char* type;
    std::string WorkspacePreferences::*field;
    const char* letter;
};
const SymbolRow kSymbolRows[] = {
    {"Junction Special Condition", &WorkspacePreferences::ClosedSymbolJunctions, "X"},
    {"Pipe Special Condition", &WorkspacePreferences::ClosedSymbolPipes, "X"},
    {"Transient Data Exists", &WorkspacePreferences::TransientDataSymbol, "T"},
    {"Transient Special Condition - Ignore Data", &WorkspacePreferences::TransientSpecialConSymbol, "#"},
    {"VQK Variable", &WorkspacePreferences::GoalSeekVariableSymbol, "V"},
    {"VQK Goal", &WorkspacePreferences::GoalSeekGoalSymbol, "G"},
    {"Inflow Symbol", &WorkspacePreferences::FlowMarkDown, "v"},
    {"Outflow Symbol", &WorkspacePreferences::FlowMarkUp, "^"},
};

// Only the first character decides, so " X" counts as blank just like an empty string.
bool blankSymbol(const std::string& symbol) { return symbol.empty() || symbol[0] == ' '; }

// "##0.#": at most one decimal, none when it is zero.
std::string pointSize(float size) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(size));
    std::string result = text;
    // The length test keeps size() - 2 from wrapping below zero. 12 is printed as "12.0" and
    // becomes "12", while 10.5 stays "10.5".
    if (result.size() > 2 && result.compare(result.size() - 2, 2, ".0") == 0) result.resize(result.size() - 2);
    return result;
}

}  // namespace

// The handlers capture this, which holds because the controls are members of the form and end with
// it.
void WorkspacePreferenceForm::setupColourAndSymbolEvents() {
    for (Control* c : std::initializer_list<Control*>{&GRD_ColorsDefined, &BTN_SetColors, &BTN_SetBackgroundSame,
                                                      &BTN_Fonts, &LBL_FontHeader, &LBL_Font})
        c->setContainer(&FRM_TabFolder[2]);
    GRD_Symbols.setContainer(&FRM_TabFolder[1]);
    BTN_SetColors.setCaption("S&et Color...");
    BTN_SetBackgroundSame.setCaption("Set All &Background Colors to Base Color");
    BTN_Fonts.setCaption("Ch&ange Font...");
    LBL_FontHeader.setCaption("Font for Junction and Pipe Numbers:");
    GRD_ColorsDefined.setEditable(true);
    GRD_Symbols.setEditable(true);

    BTN_SetColors.on(Event::Click, [this](EventArgs&) { setColourClicked(); });
    BTN_SetBackgroundSame.on(Event::Click, [this](EventArgs&) { setBackgroundSameClicked(); });
    BTN_Fonts.on(Event::Click, [this](EventArgs&) { fontsClicked(); });
    // Remembers where the last press fell, because the current row alone does not tell a press on
    // the heading from one on a colour. With one fixed row, a press on row 0 sets the flag and a
    // press on row 3 clears it.
    GRD_ColorsDefined.on(Event::MouseDown, [this](EventArgs&) {
        pressedOnHeader_ = GRD_ColorsDefined.mouseRow() < GRD_ColorsDefined.fixedRows();
    });
    GRD_ColorsDefined.on(Event::DblClick, [this](EventArgs&) { setColourClicked(); });
    // Names cannot be typed over. In the colour column the "..." list gives the cell a button,
    // whose click arrives in CellButtonClick below.
    GRD_ColorsDefined.on(Event::BeforeEdit, [this](EventArgs& args) {
        if (GRD_ColorsDefined.currentCol() != kColourColumn) args.cancel = true;
        else GRD_ColorsDefined.setComboList("...");
    });
    GRD_ColorsDefined.on(Event::CellButtonClick, [this](EventArgs&) {
        // The cell edit is ended first, so that no editor is open while the colour dialog runs and
        // the cells are repainted.
        GRD_ColorsDefined.finishEditing(true);
        setColourClicked();
    });
    GRD_Symbols.on(Event::BeforeEdit, [this](EventArgs& args) {
        if (GRD_Symbols.currentCol() == kTypeColumn) args.cancel = true;
    });
    GRD_Symbols.on(Event::AfterEdit, [this](EventArgs& args) {
        // Row 0 is the heading. Typing "AB" leaves "A"; ticking or clearing "Use" skips this cut
        // but still reaches changed() below.
        if (args.col == kSymbolColumn && args.row >= 1) {
            const std::string typed = GRD_Symbols.textMatrix(args.row, kSymbolColumn);
            if (typed.size() > 1) GRD_Symbols.setTextMatrix(args.row, kSymbolColumn, typed.substr(0, 1));
        }
        changed();
    });
}

void WorkspacePreferenceForm::buildColourGrid() {
    Grid& grid = GRD_ColorsDefined;
    // Dropping all rows first clears old texts and row data, so the grid can be built again from
    // nothing.
    grid.setRows(0);
    grid.setCols(2);
    grid.setRows(1 + static_cast<int>(std::size(kColourRows)));
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setTextMatrix(0, 0, "Parameter");
    grid.setTextMatrix(0, kColourColumn, "Color");
    for (size_t i = 0; i < std::size(kColourRows); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid.setTextMatrix(row, 0, kColourRows[i].text);
        // The slot travels with the row; painting and choosing a colour both read it back from
        // here.
        grid.setRowData(row, kColourRows[i].slot);
    }
}

void WorkspacePreferenceForm::sizeColourColumns() {
    // Needs the texts of buildColourGrid in place, since the width is measured from them.
    Grid& grid = GRD_ColorsDefined;
    // The names are measured with the heading: a column sized to "Parameter" alone would cut them off.
    const int names = static_cast<int>(std::lround(OUTPUT::GetHeaderColumnWidth(grid, 0, false)));
    grid.setColWidth(0, names);
    // Widths are in twips. At 15 twips a pixel, a grid 6000 wide with names of 3500 leaves 6000 -
    // 3500 - 105 = 2395; names wider than the grid give 0 rather than a negative width.
    grid.setColWidth(kColourColumn, std::max(0, grid.width() - names - 7 * screen().twipsPerPixelX()));
}

void WorkspacePreferenceForm::PaintColourCells(bool hidden) {
    Grid& grid = GRD_ColorsDefined;
    if (hidden) grid.setVisible(false);
    for (int row = 1; row < grid.rows(); ++row) {
        const int32_t slot = grid.rowData(row);
        // Row data outside the array is passed over, leaving that cell's colour as it was.
        if (slot >= 0 && slot < static_cast<int32_t>(ColourSlots.size()))
            grid.setCellBackColor(row, kColourColumn, row, kColourColumn, ColourSlots[static_cast<size_t>(slot)]);
    }
    if (hidden) grid.setVisible(true);
}

void WorkspacePreferenceForm::FillSymbolsGrid() {
    Grid& grid = GRD_Symbols;
    grid.setRows(0);
    grid.setCols(3);
    grid.setRows(1 + static_cast<int>(std::size(kSymbolRows)));
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    for (int col = 0; col < 3; ++col) grid.setColAlignment(col, flexAlignCenterCenter);
    // Must follow the loop, which centres this column too.
    grid.setColAlignment(kTypeColumn, flexAlignLeftCenter);
    grid.setTextMatrix(0, kUseColumn, "Use");
    grid.setTextMatrix(0, kTypeColumn, "Type");
    grid.setTextMatrix(0, kSymbolColumn, "Symbol");
    const WorkspacePreferences& r = model_.WorkspacePrefs();
    for (size_t i = 0; i < std::size(kSymbolRows); ++i) {
        const int row = static_cast<int>(i) + 1;
        const std::string& symbol = r.*kSymbolRows[i].field;
        grid.setTextMatrix(row, kTypeColumn, kSymbolRows[i].type);
        // An unused symbol still shows its table letter, so ticking "Use" is enough to get a
        // working symbol. A custom letter is not kept once unticked: the record then holds a
        // blank, and the next fill shows the table letter.
        const bool used = !blankSymbol(symbol);
        grid.setCellCheck(row, kUseColumn, used ? flexChecked : flexUnchecked);
        grid.setTextMatrix(row, kSymbolColumn, used ? symbol.substr(0, 1) : std::string(kSymbolRows[i].letter));
    }
    // The type names are read whole.
    grid.autoSize(kTypeColumn, kTypeColumn);
}

void WorkspacePreferenceForm::collectSymbols() {
    WorkspacePreferences& r = model_.WorkspacePrefs();
    const Grid& grid = GRD_Symbols;
    // The row test stops at the end of a grid that has not been filled, leaving the remaining
    // fields as they are.
    for (size_t i = 0; i < std::size(kSymbolRows) && static_cast<int>(i) + 1 < grid.rows(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const std::string& typed = grid.textMatrix(row, kSymbolColumn);
        const bool used = grid.cellCheck(row, kUseColumn) == flexChecked;
        // A single space stands for "not used", which blankSymbol recognises. A ticked row with an
        // empty symbol is stored the same way.
        r.*kSymbolRows[i].field = used && !typed.empty() ? typed.substr(0, 1) : std::string(" ");
    }
}

// Shared by the button, the double click and the cell's "..." button. It changes only the slot,
// not the workspace record.
void WorkspacePreferenceForm::setColourClicked() {
    Grid& grid = GRD_ColorsDefined;
    // The flag starts true, so the button does nothing until a colour row has been pressed, even
    // if the grid already has a current row.
    if (grid.currentRow() < grid.fixedRows() || pressedOnHeader_) return;
    const int row = grid.currentRow();
    // The row was read beforehand, so moving to the names column does not affect which colour is
    // edited.
    if (grid.currentCol() == kColourColumn) grid.setCurrentCol(0);
    const int32_t slot = grid.rowData(row);
    if (slot < 0 || slot >= static_cast<int32_t>(ColourSlots.size())) return;
    MDI_Form* main = SHELL::MainWindow();
    if (main == nullptr) return;
    CommonDialog& dialog = main->CMDialog;
    dialog.Color = ColourSlots[static_cast<size_t>(slot)];
    // Cancelling the dialog leaves the slot, the cells and the Database box untouched.
    if (!dialog.ShowColor()) return;
    ColourSlots[static_cast<size_t>(slot)] = dialog.Color;
    PaintColourCells(true);
    changed();
}

void WorkspacePreferenceForm::setBackgroundSameClicked() {
    // Slot 5 is the source and stays as it is; the child, grandchild and optimized backgrounds
    // take its value.
    for (size_t slot : {size_t{8}, size_t{9}, size_t{10}}) ColourSlots[slot] = ColourSlots[5];
    PaintColourCells(true);
}

// Unlike the colours, an accepted font goes straight into the record, so undoing it on Cancel
// depends on the copy the caller keeps.
void WorkspacePreferenceForm::fontsClicked() {
    MDI_Form* main = SHELL::MainWindow();
    if (main == nullptr) return;
    CommonDialog& dialog = main->CMDialog;
    WorkspacePreferences& r = model_.WorkspacePrefs();
    dialog.Flags = kFontFlags;
    dialog.Min = 6;
    dialog.Max = 42;
    dialog.FontName = r.LabelFontName;
    dialog.FontSize = r.LabelFontSize;
    dialog.FontBold = r.LabelFontBold;
    dialog.FontItalic = r.LabelFontItalic;
    if (!dialog.ShowFont()) return;
    r.LabelFontName = dialog.FontName;
    r.LabelFontSize = dialog.FontSize;
    r.LabelFontBold = dialog.FontBold;
    r.LabelFontItalic = dialog.FontItalic;
    showFontLabel(true);
    changed();
}

// With dialogSize the size is rounded to one decimal by pointSize; otherwise it is written by
// textOfSingle. A bold italic font of size 12 from the dialog reads as its name followed by " 12
// pt. Bold Italic".
void WorkspacePreferenceForm::showFontLabel(bool dialogSize) {
    const WorkspacePreferences& r = model_.WorkspacePrefs();
    std::string text = r.LabelFontName + " " +
                       (dialogSize ? pointSize(r.LabelFontSize) : CommonNumbers::textOfSingle(r.LabelFontSize)) + " pt.";
    if (r.LabelFontBold) text += " Bold";
    if (r.LabelFontItalic) text += " Italic";
    LBL_Font.setCaption(text);
}
