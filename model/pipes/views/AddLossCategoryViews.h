// The fittings catalog's category shown in lists, a tree and an outline grid.
#pragma once

#include "model/pipes/CAddLossCategory.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TreeView.h"

#include <array>
#include <cstdint>
#include <string>

namespace AddLossCategoryViews {

// Colours of the outline grid's rows.
inline constexpr int32_t kTypeRowColor = 65535;          // yellow
inline constexpr int32_t kItemNameColor = 14737632;      // light grey

void FillLossTypeCombo(const CAddLossCategory& category, platform::ui::ComboBox& combo, bool AddAllText);
void FillLossSubTypeCombo(const CAddLossCategory& category, platform::ui::ComboBox& combo, int32_t LocalType,
                          bool AddNoneText);
void FillGeometryComboForCategory(const CAddLossCategory& category, platform::ui::ComboBox& combo, bool ShowAll);
// Node keys: "C" category, "T" type, "S" sub-type, "I" catalog position (C2T1S3I57); item tags the position.
void FillLossTree(CAddLossCategory& category, platform::ui::TreeView& LocalTree);
// One outline row per type (level 1), defined sub-type (level 2) and item (level 3).
void FillLossGrid(CAddLossCategory& category, platform::ui::Grid& grid);

// The key of an outline row: "t" type, "t" type "s" sub-type, or "i" catalog position; "" for the header.
// The grid's row data holds only numbers, so the key is kept as the text data of the row's column 1.
std::string FittingsGridRowKey(const platform::ui::Grid& grid, int row);

// The legend of the abbreviations in the fittings' names, one label each: a heading, then each row of symbols
// above the row of their meanings.
inline constexpr std::array<const char*, 7> kAbbreviationLegend = {
    "Abbreviations:", "D=  PO=", "Diameter  Percent Open", "AR=  deg.=", "Area Ratio  degrees", "(C)=  (I)=  (M)=",
    "Crane  Idelchik  Miller"};

}  // namespace AddLossCategoryViews
