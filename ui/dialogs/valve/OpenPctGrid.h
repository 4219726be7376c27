// The open-percentage table both valve dialogs carry: percent open against Cv, flow area (optional data) and
// Xt. The grid grows to hold every stored point and every autofilled opening.
#pragma once

#include "platform/ui/CommandBar.h"
#include "platform/ui/Control.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

class CRawDataSet;
class JunctionForm;

namespace OpenPctGrid {

// Headers, row numbers and the optional-data colour; at least the preferred row count and `points` rows.
void Setup(platform::ui::Grid& grid, int points);
// Empties the cells and shows the set's points (unset cells blank) and its flow area unit.
void Show(platform::ui::Grid& grid, platform::ui::ComboBox& areaUnits, const CRawDataSet* set);
// The grid as a set: every row whose percentage is a number, blank or wordy cells unset.
void Collect(const platform::ui::Grid& grid, const platform::ui::ComboBox& areaUnits, CRawDataSet& set);
// The cell check of an edit, the text put in `check` first (a flow area in the unit of `areaUnits`); false (told)
// refuses the entry.
bool CheckCell(platform::ui::Grid& grid, platform::ui::TextBox& check, platform::ui::ComboBox& areaUnits, int col);
// Fills the percentage column by the increment in the combo; false when refused or cancelled.
bool Autofill(platform::ui::Grid& grid, platform::ui::ComboBox& increment);

// The table's "Edit Table" menu: 1 paste, 2 clear all data, 3 import from a file, 4 copy to the clipboard.
void SetupEditMenu(platform::ui::CommandBar& bar);
// Opens the menu just below `button` of `frame` on the "Optional" tab: the tool chosen, 0 when none was or when
// the dialog has no such tab.
int PopEditMenu(JunctionForm& form, platform::ui::CommandBar& bar, const platform::ui::Control& frame,
                const platform::ui::Control& button);
// Runs a tool on the table; "Clear All Data" empties the cells, and the dialog lays the table out again.
void RunEditTool(platform::ui::Grid& grid, int tool);

}  // namespace OpenPctGrid
