/*
 * Shows, checks and collects a table of opening percentage against Cv, flow area and Xt, held in a
 * CRawDataSet with the percentage as X and the others as Y groups 1 to 3. Row 0 and column 0 of
 * the grid are headings and row numbers, so Y group n sits in column n + 1. Show and Autofill size
 * the grid through Setup before filling it. Nothing is stored between calls: the functions work on
 * the controls and the set passed in. SetupEditMenu must prepare a command bar before PopEditMenu
 * opens its band, and RunEditTool acts on the same tool ids.
 */
#include "ui/dialogs/valve/OpenPctGrid.h"

#include "ui/common/Junction.h"
#include "ui/dialogs/junction/JunctionForm.h"

#include "model/valves/ValveTables.h"
#include "units/Units.h"
#include "units/controls/NumberWithUnits.h"

#include "foundation/AppGlobals.h"
#include "foundation/CRawDataSet.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"

#include "platform/Prompt.h"
#include "platform/ui/HourglassPointer.h"
#include "foundation/FoundationState.h"

#include <algorithm>
#include <vector>

using namespace platform;
using namespace platform::ui;

namespace OpenPctGrid {

namespace {

constexpr int32_t kOptionalGreen = 0xC0FFC0;

// Text that is not a number becomes kNoResult, so a gap is not stored as a Cv or area of 0. Going
// the other way, shown() blanks values that do not exceed kPresentAbove.
float number(const Grid& grid, int row, int col) {
    const std::string text = TextBasics::trimmed(grid.textMatrix(row, col));
    return CommonNumbers::isNumericText(text) ? CommonNumbers::ParseSingle(text) : CRawDataSet::kNoResult;
}

std::string shown(float value) {
    return value > CRawDataSet::kPresentAbove ? CommonNumbers::textOfSingle(value) : std::string();
}

// When nothing matches, the selection stays as it was; Show therefore clears it first, so an
// unlisted unit appears as no choice.
bool selectText(ComboBox& combo, const std::string& text) {
    for (int i = 0; i < combo.listCount(); ++i)
        if (TextBasics::equalsIgnoringCase(combo.list(i), text)) {
            combo.setListIndex(i);
            return true;
        }
    return false;
}

}  // namespace

// The grid grows but does not shrink. With a preferred count of 20, 35 points and 10 data rows
// now, it gets 36 rows, one of them the heading.
void Setup(Grid& grid, int points) {
    const int rows = std::max<int>({FoundationState().MaxDataPointsInTables, points, grid.rows() - 1}) + 1;
    if (grid.rows() != rows) grid.setRows(rows);
    grid.setTextMatrix(0, 0, "");
    static const char* const kHeads[] = {"Open Pct.", "Cv", "Flow Area", "Xt"};
    for (int c = 1; c <= 4; ++c) grid.setTextMatrix(0, c, kHeads[c - 1]);
    for (int r = 1; r < rows; ++r) grid.setTextMatrix(r, 0, std::to_string(r));
    grid.setCellBackColor(1, 3, rows - 1, 3, kOptionalGreen);
}

void Show(Grid& grid, ComboBox& areaUnits, const CRawDataSet* set) {
    Setup(grid, set ? set->NumDataPoints() : 0);
    // Because Setup keeps surplus rows, a longer table shown before would otherwise remain visible
    // below a shorter one. A null set ends here as an empty grid without a unit.
    for (int r = 1; r < grid.rows(); ++r)
        for (int c = 1; c <= 4; ++c) grid.setTextMatrix(r, c, "");
    areaUnits.setListIndex(-1);
    if (!set) return;
    if (set->NumYGroups() >= 2) selectText(areaUnits, set->YUnits(2));
    // Points count from 1, so point i lands in row i. A set with fewer than three Y groups leaves
    // the remaining columns blank.
    for (int i = 1; i <= set->NumDataPoints(); ++i) {
        grid.setTextMatrix(i, 1, CommonNumbers::textOfSingle(set->XValue(i)));
        for (int y = 1; y <= std::min<int>(3, set->NumYGroups()); ++y) grid.setTextMatrix(i, y + 1, shown(set->YValue(i, y)));
    }
}

void Collect(const Grid& grid, const ComboBox& areaUnits, CRawDataSet& set) {
    ValveTables::ResetTable(set, 3);
    set.SetYUnits(2, areaUnits.listIndex() < 0 ? std::string("None") : areaUnits.text());
    for (int r = 1; r < grid.rows(); ++r) {
        // A row without a numeric percentage is skipped even when its other cells are filled.
        const std::string pct = TextBasics::trimmed(grid.textMatrix(r, 1));
        if (pct.empty() || !CommonNumbers::isNumericText(pct)) continue;
        ValveTables::InsertRow(set, CommonNumbers::ParseSingle(pct),
                               {number(grid, r, 2), number(grid, r, 3), number(grid, r, 4)});
    }
}

// Returns true to accept, while the range checks and refused() return true to refuse, hence the
// negations.
bool CheckCell(Grid& grid, TextBox& check, ComboBox& areaUnits, int col) {
    const std::string text = TextBasics::trimmed(grid.editText());
    if (text.empty()) return true;
    if (!CommonNumbers::isNumericText(text)) {
        MsgBox(std::string("Only real numbers are allowed.") + " Please enter a new value.", vbExclamation);
        return false;
    }
    // The checks below read the box, not the grid, so the text is copied first.
    check.setText(text);
    switch (col) {
    case 1: return !CommonControls::ValidateNumericTextRange(check, "Open Percentage", 0, 0, 100, 0);
    case 2: return !CommonControls::ValidateNumericTextRange(check, "Cv", 0, 0, 0, 2);
    case 3: return !NumberWithUnits("Flow Area", check, areaUnits, Units::AreaUnits, kNotBelowZero).refused();
    case 4: return !CommonControls::ValidateNumericTextRange(check, "Xt", 0, 1, 1, 0);
    default: return true;
    }
}

bool Autofill(Grid& grid, ComboBox& increment) {
    const int step = CommonNumbers::ParseInteger(increment.text());
    // The lower limit also guards the fill loop, which would not end with a step of 0.
    if (step <= 0 || step > 100) {
        MsgBox(step <= 0 ? "Increment values must be greater than zero." : "Increment values cannot be greater than 100.",
               vbExclamation);
        if (increment.visible() && increment.enabled()) increment.SetFocus();
        return false;
    }
    bool existing = false;
    for (int r = 1; r < grid.rows() && !existing; ++r) existing = !grid.textMatrix(r, 1).empty();
    // The question comes before the first change, so cancelling leaves the grid untouched.
    if (existing && MsgBox("Overwrite existing percentage data?", vbOKCancel) == vbCancel) return false;
    std::vector<int> values;
    // A step of 30 gives 0, 30, 60, 90 and then the added 100; a step of 25 reaches 100 by itself.
    for (int v = 0; v <= 100; v += step) values.push_back(v);
    if (values.back() != 100) values.push_back(100);
    // The table grows to hold the whole fill rather than cutting it at the preferred row count.
    Setup(grid, static_cast<int>(values.size()));
    // Old percentages below a shorter fill are removed, while Cv, area and Xt stay except for the
    // two cells set below.
    for (int r = 1; r < grid.rows(); ++r) grid.setTextMatrix(r, 1, "");
    for (size_t i = 0; i < values.size(); ++i) grid.setTextMatrix(static_cast<int>(i) + 1, 1, std::to_string(values[i]));
    // The first row is 0 percent open, where the valve passes nothing.
    grid.setTextMatrix(1, 2, "0");
    grid.setTextMatrix(1, 3, "0");
    increment.setText("10");
    grid.setCurrentRow(2);
    grid.setCurrentCol(2);
    // The person goes on with the Cv of the second opening.
    if (grid.visible() && grid.enabled()) {
        grid.SetFocus();
        grid.EditCell();
    }
    return true;
}

void SetupEditMenu(platform::ui::CommandBar& bar) {
    bar.addTool(1, "&Paste").description = "Paste clipboard contents into table";
    bar.addTool(2, "Clear All Data").description = "Clear all data in table";
    bar.addTool(3, "Import From File...");
    bar.addTool(4, "C&opy to Clipboard").description = "Copy table to clipboard";
    bar.addBand("Junction", platform::ui::ddBTPopup);
    // These ids are the cases of RunEditTool, so the two must change together.
    for (int id = 1; id <= 4; ++id) bar.addToolToBand("Junction", id);
}

int PopEditMenu(JunctionForm& form, platform::ui::CommandBar& bar, const platform::ui::Control& frame,
                const platform::ui::Control& button) {
    const int tab = CommonControls::FindTabByCaption(form.TAB_Specs, "Optional", false, true);
    // RunEditTool ignores 0, so a form without that tab simply does nothing.
    if (tab < 0) return 0;
    const platform::ui::Control& folder = form.FRM_TabFolder[tab];
    // Each position is relative to its container, so the offsets are summed: 10, 5, 20 and 8 give
    // 43. The top also adds the button's height, which opens the menu just below it.
    const int left = form.TAB_Specs.left() + folder.left() + frame.left() + button.left();
    const int top = form.TAB_Specs.top() + folder.top() + frame.top() + button.top() + button.height();
    return bar.PopupMenu("Junction", left, top);
}

void RunEditTool(platform::ui::Grid& grid, int tool) {
    if (tool < 1 || tool > 4) return;
    platform::ui::HourglassPointer hourglass;
    switch (tool) {
    case 1: Junction::PasteClipboardIntoGrid(grid); break;
    case 2:
        // Starting at row 1 and column 1 keeps the headings and row numbers.
        for (int r = 1; r < grid.rows(); ++r)
            for (int c = 1; c < grid.cols(); ++c) grid.setTextMatrix(r, c, "");
        break;
    case 3: Junction::ImportGridDataFromFile(grid); break;
    case 4: Junction::CopyGridToClipboard(grid); break;
    default: break;
    }
}

}  // namespace OpenPctGrid
