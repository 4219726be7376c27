// Lists and combos of pipes and pipe materials, and the fittings dialog's list routines.
#pragma once

#include <cstdint>

#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"

struct PipeListModuleState;

namespace PIPEMod {

// The pipes of the list handed by ascending number: a list box shows "number<tab>name", a combo the number and
// name three blanks apart. Item data is the pipe number with itemDataIsNumber, else its array index. With
// selectFromSelection the workspace's selected pipes are marked.
void FillPipeListBox(const PipeListModuleState& pipes, platform::ui::ListBox& list, bool selectFromSelection,
                     bool itemDataIsNumber);
void FillPipeListBox(const PipeListModuleState& pipes, platform::ui::ComboBox& combo, bool selectFromSelection,
                     bool itemDataIsNumber);
// The material library, "(Unspecified)" first when asked; cylindricalOnly -1 leaves out the other geometries.
void FillPipeMaterialCombo(platform::ui::ComboBox& combo, bool addUnspecified, int16_t cylindricalOnly);
// Shows the category tab of the summary list's current entry.
void ShowLossSummaryCategory(const platform::ui::ListBox& summary, platform::ui::TabDialog& tabs);
int16_t ParseLossListItem(const platform::ui::ListBox& list, int index);
// Unloads the fittings dialog when it is open.
void CloseAddLossPipeForm();

}  // namespace PIPEMod
