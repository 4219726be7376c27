// The fittings and losses dialog: category grids priced at the pipe's diameter, the area-change builder, the
// summary and the fittings text it reads and writes.
#include "ui/dialogs/pipe/AddLossPipeForm.h"
#include "ui/dialogs/pipe/AddLossEditForm.h"

#include "foundation/NumberText.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/PIPEMod_fittingloss.h"
#include "model/pipes/PIPEMod_lists.h"
#include "foundation/AppGlobals.h"
#include "ui/common/DialogLinks.h"

#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "foundation/FoundationState.h"
#include "model/pipes/PipesState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

using namespace platform;
using namespace platform::ui;

namespace {

// Lets the user pick fittings for one pipe and keeps their loss total. SetInitialInfo clears the
// dialog, fills grids 1 to 7 from the catalog and loads LossDataString into them;
// BuildLossDataString turns the controls back into the same kind of text. Index 0 of the shared
// arrays stands for area changes, which live as tab-separated rows in LST_PipeLosses[0] and not in
// a grid. rowKeys_ ties each grid row to a catalog position, and categoryTotals_ and usedRows_ are
// kept in step by the edit handlers. The summary list is only a view, rebuilt from the grids and
// the area-change rows.
constexpr int kColType = 0, kColQuantity = 1, kColTotal = 2;
// Read as Windows colours, with red in the lowest byte, 0x00FFFF is red plus green, which gives
// yellow.
constexpr int32_t kYellow = 0x00FFFF;
constexpr int32_t kButtonFace = 0xF0F0F0;
constexpr int32_t kLightGrey = 0xE0E0E0;

// Indexed by area-change type less one. Each name ends in a comma and a blank because the shape
// text is appended straight after it.
const char* const kAreaChangeNames[] = {"Contraction to Smaller Area, ", "Expansion to Pipe Area, ",
                                        "Contraction to Pipe Area, ", "Expansion to Larger Area, "};

// Falls back to an empty catalog while no manager is set, so callers get a valid reference and
// need no null test of their own.
const CAddLossMgr& catalog() {
    static const CAddLossMgr empty;
    return PipesState().AddLossMgr ? *PipesState().AddLossMgr : empty;
}

// K of one area change; for the changes to the pipe area the loss is referred to the pipe's own velocity.
double areaChangeK(int type, int angle, float ratio) {
    double k = PIPEMod::GetFittingLossByAngle(type, angle, ratio);
    // At ratio 2 a loss of 1 becomes 0.25 for types 3 and 4. The zero test keeps a ratio that
    // could not be read from dividing by zero.
    if (type >= 3 && ratio != 0) k /= static_cast<double>(ratio) * ratio;
    return k;
}

// Also writes the entries of the ratio combo, so a ratio can be found again by comparing texts,
// "0.50" with "0.50".
std::string ratioText(double r) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", r);
    return buffer;
}

// "0.0#": one or two decimals.
std::string oneOrTwoDecimals(double v) {
    std::string text = ratioText(v);
    // At most one zero goes: 3.00 becomes "3.0", 2.50 becomes "2.5" and 1.25 stays.
    if (text.size() > 1 && text.back() == '0') text.pop_back();
    return text;
}

// Blank, unreadable, zero and negative text all come back empty, so callers use one test for "a
// quantity is entered here".
std::optional<int> positiveInteger(const std::string& text) {
    const auto value = CommonNumbers::integerFromLocaleText(TextBasics::trimmed(text));
    if (!value || *value <= 0) return std::nullopt;
    return *value;
}

}  // namespace

std::string AddLossPipeForm::KText(double k) { return ratioText(k); }

AddLossPipeForm::AddLossPipeForm() : Form("AddLossPipeForm", "Pipe Fittings & Losses") {
    const char* const tabCaptions[] = {"  &Summary  ",     "  &Bends  ",   "  &Valves  ",
                                       "  Ch&eck Valves  ", "  Ori&fices  ", "  Area Cha&nges  ",
                                       "  Entrance/E&xits  ", "  O&thers  ", "  &Flanges    "};
    // Tab numbers are not category numbers: area changes, index 0 in the arrays, are on tab 5, and
    // entrances and exits, category 5, are on tab 6.
    for (int t = 0; t < 9; ++t) TAB_Losses.setTabCaption(t, tabCaptions[t]);
    for (int c = 0; c <= 7; ++c) LBL_TotalK[c].setCaption("0.0");
    // Starts at 1 because area changes have a total label but no grid.
    for (int c = 1; c <= 7; ++c) {
        Grid& grid = GRD_AddLoss[c];
        grid.setEditable(true);
        grid.on(Event::BeforeEdit, [this, c](EventArgs& e) { GRD_AddLoss_BeforeEdit(c, e); });
        grid.on(Event::SelChange, [this, c](EventArgs&) { GRD_AddLoss_CurrentCellChanged(c); });
        grid.on(Event::ValidateEdit, [this, c](EventArgs& e) { GRD_AddLoss_ValidateEdit(c, e); });
        grid.on(Event::AfterEdit, [this, c](EventArgs& e) { AfterQuantityEdit(c, e.row); });
    }
    for (ComboBox* types : {&CMB_ValveTypes, &CMB_OtherTypes}) {
        const int c = types == &CMB_ValveTypes ? 2 : 6;
        types->on(Event::Click, [this, types, c](EventArgs&) {
            // The item data is the type number within the category, with 0 for all types; the
            // index test skips a click with nothing selected.
            if (types->listIndex() >= 0) ShowLossType(c, types->itemData(types->listIndex()));
        });
    }
    for (int c = 1; c <= 7; ++c) {
        for (OptionButton* option : {&OPT_GridCollapseToUsed[c], &OPT_GridShowAll[c], &OPT_GridCollapseAll[c]})
            option->setContainer(&FRA_GridView[c]);
        OPT_GridCollapseToUsed[c].setCaption("Show Parameters Selected by User");
        OPT_GridShowAll[c].setCaption("Show All Parameters");
        OPT_GridCollapseAll[c].setCaption("Collapse All Types");
        OPT_GridCollapseToUsed[c].on(Event::Click, [this, c](EventArgs&) { ShowUsedRowsOnly(c); });
        OPT_GridShowAll[c].on(Event::Click, [this, c](EventArgs&) { ShowAllRows(c); });
        OPT_GridCollapseAll[c].on(Event::Click,
                                  [this, c](EventArgs&) { CommonControls::CollapseAllGridRows(GRD_AddLoss[c]); });
    }
    for (int c : IMG_Component.indexes()) {
        IMG_Component[c].setVisible(false);
        IMG_Component[c].on(Event::DblClick, [this, c](EventArgs&) { IMG_Component_DblClick(c); });
    }
    // Each box is named by the source number it filters.
    const char* const sourceCaptions[] = {"&User", "C&rane", "&Idelchik", "&Miller", "Othe&r"};
    for (int c = 1; c <= 7; ++c) {
        // SourceBoxes has an array for each category from 1 to 7, so the pointer can be used
        // unchecked here.
        ControlArray<CheckBox>& boxes = *SourceBoxes(c);
        for (int s : boxes.indexes()) {
            // The box index picks the caption, so an index above 4 would read past the five
            // captions.
            boxes[s].setCaption(sourceCaptions[s]);
            // The box is ticked before its handler is attached, so setting it up does not run the
            // filter on a grid that has no rows yet.
            boxes[s].setValue(true);
            boxes[s].on(Event::Click, [this, c](EventArgs&) { ApplySourceFilter(c); });
        }
    }
    OPT_AreaChangeType[1].setCaption("Contraction to S&maller Area");
    OPT_AreaChangeType[2].setCaption("Expansion to &Pipe Area");
    OPT_AreaChangeType[3].setCaption("&Contraction to Pipe Area");
    OPT_AreaChangeType[4].setCaption("Expansion to Lar&ger Area");
    for (int t = 1; t <= 4; ++t) OPT_AreaChangeType[t].on(Event::Click, [this, t](EventArgs&) { OPT_AreaChangeType_Click(t); });
    FRA_Shape.setCaption("Shape");
    // Type and shape options go into separate frames because they are independent choices: picking
    // a shape must not clear the chosen type.
    for (int t = 1; t <= 4; ++t) OPT_AreaChangeType[t].setContainer(&FRA_AreaChangeType);
    for (int s = 0; s <= 1; ++s) OPT_Shape[s].setContainer(&FRA_Shape);
    OPT_Shape[0].setCaption("Abr&upt");
    OPT_Shape[1].setCaption("Con&ical");
    for (int s = 0; s <= 1; ++s) OPT_Shape[s].on(Event::Click, [this, s](EventArgs&) { OPT_Shape_Click(s); });
    CMB_AreaChangeAngle.on(Event::Click, [this](EventArgs&) { ShowAreaChangeK(); });
    CMB_AreaChangeAreaRatio.on(Event::Click, [this](EventArgs&) { ShowAreaChangeK(); });
    BTN_AddLoss[0].setCaption("v  &Add to Pipe  v");
    BTN_AddLoss[0].on(Event::Click, [this](EventArgs&) { AddAreaChangeToPipe(); });
    // The stops line up the K and the quantity, which follow the description after one tab each.
    LST_PipeLosses[0].setTabStops({260, 305});
    LST_PipeLosses[0].on(Event::Click, [this](EventArgs&) { LST_PipeLosses_Click(); });
    LST_PipeLosses[0].on(Event::DblClick, [this](EventArgs&) {
        if (LST_PipeLosses[0].listIndex() < 0) return;
        // Only the text is changed here; its Change handler caps the quantity at 99, rewrites the
        // selected row and updates the totals.
        TXT_EditQuant[0].setText(std::to_string(CommonNumbers::ParseLong(TXT_EditQuant[0].text()) + 1));
    });
    BTN_DeleteLoss[0].setCaption("&Delete");
    BTN_DeleteLoss[0].on(Event::Click, [this](EventArgs&) { BTN_DeleteLoss_Click(); });
    LBL_EditQuant[0].setCaption("Edit Quantit&y:");
    TXT_EditQuant[0].on(Event::Change, [this](EventArgs&) { TXT_EditQuant_Change(); });

    LST_Summary.setTabStops({320, 365});
    LST_Summary.on(Event::Click, [this](EventArgs&) {
        const int i = LST_Summary.listIndex();
        // FillLossSummaryList indents its item rows by four blanks, so a leading blank tells an
        // item from a heading or a separator line.
        BTN_DeleteSummary.setEnabled(i >= 0 && !LST_Summary.list(i).empty() && LST_Summary.list(i)[0] == ' ');
    });
    LBL_TotalLossFactor.setCaption("0.00");
    TXT_AdditionalLoss.on(Event::Change,
                          [this](EventArgs&) { LBL_TotalLossFactor.setCaption(KText(GetTotalLossFactor())); });
    BTN_DeleteSummary.setCaption("&Delete");
    BTN_DeleteSummary.on(Event::Click, [this](EventArgs&) { BTN_DeleteSummary_Click(); });
    BTN_Clear.setCaption("Clear &All Losses");
    BTN_Clear.on(Event::Click, [this](EventArgs&) { BTN_Clear_Click(); });
    BTN_Editor.setCaption("&Loss Editor...");
    BTN_Editor.on(Event::Click, [this](EventArgs&) {
        // The editor changes the catalog; this dialog's lists are not refilled afterwards.
        AddLossEditForm editor;
        editor.Load();
        editor.Show(platform::ui::vbModal, this);
        // The editor may have unloaded itself by the time the modal Show returns, so this is done
        // only if it is still loaded.
        if (editor.isLoaded()) editor.Unload();
    });
    FRA_PipeInfo.setCaption("Pipe Information");
    LBL_PipeDiameter.setCaption("Pipe diameter not specified");
    LBL_BaseArea.setCaption("Pipe area not specified");
    TAB_Losses.on(Event::Click, [this](EventArgs&) {
        // Edits on the other tabs update the totals but not this list, so it is rebuilt when the
        // Summary tab is opened.
        if (TAB_Losses.currentTab() == 0) RefreshLossSummary();
    });

    BTN_OK.setCaption("&OK");
    BTN_OK.on(Event::Click, [this](EventArgs&) {
        // OK can be pressed on another tab, where the summary has not yet taken in the latest
        // edits.
        if (TAB_Losses.currentTab() != 0) RefreshLossSummary();
        // The form is hidden, not unloaded, because BuildLossDataString reads the quantities from
        // its controls.
        Hide();
        TAB_Losses.setTab(0);
    });
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        // Cancel does not undo the edits in the controls; the flag alone tells them apart from
        // accepted ones until SetInitialInfo fills the dialog again.
        Cancelled = true;
        Hide();
        TAB_Losses.setTab(0);
    });
    // Removes the flag left by an earlier Cancel, so that it does not carry over to the next
    // showing.
    on(Event::Activate, [this](EventArgs&) { Cancelled = false; });
    BTN_Help.setCaption("&Help");
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });
    // Lets the form see F1 and Ctrl+K before the focused control does; the handler zeroes the key
    // code so that the control does not act on the key as well.
    setKeyPreview(true);
    on(Event::KeyDown, [this](EventArgs& e) {
        if (e.keyCode == vbKeyF1) {
            e.keyCode = 0;
            BTN_Help_Click();
        } else if (e.keyCode == vbKeyK && (e.shift & vbCtrlMask)) {
            e.keyCode = 0;
            DialogLinks::shell().ShowWindowsCalculator();
        }
    });
    on(Event::QueryUnload, [this](EventArgs& e) {
        if (e.mode != 0) return;  // only the close box hides instead of unloading
        // Cancelling the unload keeps the form and its controls alive, so the close box has the
        // same effect as the Cancel button.
        e.cancel = true;
        Cancelled = true;
        Hide();
        TAB_Losses.setTab(0);
    });
    LayOutTabs();
}

// LossDataString and PipeDiameter must be set before this call. Clearing comes first because
// loading adds to the running totals and appends to the lists, and the catalog rows must exist
// before loading because saved items are matched to them. An empty string leaves the dialog
// without losses.
void AddLossPipeForm::SetInitialInfo() {
    ClearAllLosses();
    FillLossCatalogControls();
    if (!LossDataString.empty()) LoadLossDataString();
    LST_Summary.setListIndex(-1);
    BTN_DeleteSummary.setEnabled(false);
    RefreshLossSummary();
}

void AddLossPipeForm::ClearAllLosses() {
    for (int c = 0; c <= 7; ++c) {
        LBL_TotalK[c].setCaption("0.0");
        categoryTotals_[c] = 0;
        usedRows_[c] = 0;
        // Saved entries that the catalog does not have are dropped as well, so they are not
        // written back after a clear.
        unknownItems_[c].clear();
    }
    for (int c = 1; c <= 7; ++c) {
        Grid& grid = GRD_AddLoss[c];
        // Before the first fill the grid may lack the quantity and total columns that are written
        // below.
        if (grid.cols() <= kColQuantity || rowKeys_[c].empty()) continue;  // not filled yet
        for (int r = 1; r < grid.rows(); ++r) {
            grid.setTextMatrix(r, kColQuantity, "");
            // The flange grid has only two columns, with no Total K.
            if (c <= 6) {
                grid.setTextMatrix(r, kColTotal, "");
                // The cell data carries the unrounded contribution behind the displayed text. It
                // must be "0" here, because AfterQuantityEdit subtracts it from the category
                // total.
                grid.setCellData(r, kColTotal, std::string("0"));
            }
        }
    }
    LST_PipeLosses[0].Clear();
    LST_Summary.Clear();
    TXT_AdditionalLoss.setText("");
    LBL_TotalLossFactor.setCaption("0.0");
}

// Rebuilds the grids and combos from the catalog. Each grid row gets a key at the same index in
// rowKeys_: "t3" for type 3, "t3s2" for its subtype 2, "i57" for the item at catalog position 57.
// Quantities in the old rows are lost, so saved losses have to be loaded afterwards.
void AddLossPipeForm::FillLossCatalogControls() {
    const CAddLossMgr& mgr = catalog();
    for (int c = 1; c <= 7; ++c) {
        Grid& grid = GRD_AddLoss[c];
        std::vector<std::string>& keys = rowKeys_[c];
        const bool flange = c == 7;
        grid.setCols(flange ? 2 : 3);
        grid.setFixedCols(0);
        // Drops the old rows and keeps the header, so a second fill does not append to the first.
        grid.setRows(1);
        grid.setTextMatrix(0, kColType, "Type");
        grid.setTextMatrix(0, kColQuantity, "Quantity");
        if (!flange) grid.setTextMatrix(0, kColTotal, "Total K");
        // The empty key stands for the header row, which makes key index and grid row the same
        // number.
        keys.assign(1, "");
        const CAddLossCategory* category = mgr.AddLossCategory(c);
        if (!category) continue;
        // SetTypeInfo runs before the type and subtype lists are read below. The cast is there
        // because the category is reached through a const manager.
        const_cast<CAddLossCategory*>(category)->SetTypeInfo();
        auto addRow = [&](const std::string& text, const std::string& key, int level, int32_t back, bool bold,
                          const std::string& letter) {
            grid.AddItem(text);
            const int r = grid.rows() - 1;
            // One key is added for each grid row; a row added without one would shift the meaning
            // of all rows after it.
            keys.push_back(key);
            grid.setRowOutlineLevel(r, level);
            grid.setCellBackColor(r, 0, r, grid.cols() - 1, back);
            grid.setCellBold(r, 0, r, grid.cols() - 1, bold);
            // The source letter sits unseen behind the name, where ApplySourceFilter looks it up.
            grid.setCellData(r, kColType, letter);
            if (!flange) grid.setCellData(r, kColTotal, std::string("0"));
        };
        auto addItems = [&](const std::vector<int32_t>& items) {
            for (int32_t position : items) {
                const CAddLoss* item = mgr.AddLossItem(position);
                if (!item) continue;
                // Items are at level 3 even when they stand directly under a type, so they fold
                // with whichever heading is above them.
                addRow(item->GetDisplayName(3, true), "i" + std::to_string(position), 3, kLightGrey, false,
                       CAddLossMgr::GetSourceLetterFromNumber(item->Source));
            }
        };
        for (int t = 1; t <= category->NumTypes(); ++t) {
            addRow(category->TypeName(t), "t" + std::to_string(t), 1, kYellow, true, "N");
            // Marks the row as an outline heading, which is what lets ShowLossType and the view
            // options fold it.
            grid.setIsSubtotal(grid.rows() - 1, true);
            // Items listed under subtype 0 come right after the type heading, ahead of the named
            // subtypes.
            addItems(category->SubTypeItems(t, 0));
            for (int s = 1; s <= category->NumSubTypes(t); ++s) {
                addRow(category->SubTypeName(t, s), "t" + std::to_string(t) + "s" + std::to_string(s), 2,
                       kButtonFace, false, "N");
                grid.setIsSubtotal(grid.rows() - 1, true);
                addItems(category->SubTypeItems(t, s));
            }
        }
        // The names are what the engineer picks by; none may run under the Quantity column.
        grid.autoSize(kColType, kColType);
    }
    for (ComboBox* types : {&CMB_ValveTypes, &CMB_OtherTypes}) {
        const CAddLossCategory* category = mgr.AddLossCategory(types == &CMB_ValveTypes ? 2 : 6);
        types->Clear();
        types->AddItem("All Types");
        types->setItemData(0, 0);
        if (category && category->NumTypes() > 0) {
            for (int t = 1; t <= category->NumTypes(); ++t) {
                types->AddItem(category->TypeName(t));
                types->setItemData(types->newIndex(), t);
            }
        } else {
            types->AddItem("User Type");
            // Also carries 0, so choosing it opens all types just as "All Types" does.
            types->setItemData(types->newIndex(), 0);
        }
        types->setListIndex(0);
        ShowLossType(types == &CMB_ValveTypes ? 2 : 6, 0);
    }
    for (int t = 1; t <= 4; ++t) OPT_AreaChangeType[t].setValue(false);
    OPT_AreaChangeType[1].setValue(true);
    // Called directly so that the ratio list, the K and the picture match type 1 at the end of the
    // fill.
    OPT_AreaChangeType_Click(1);
}

// Returns 0 for the header, type and subtype rows, rows out of range and items that have left the
// catalog, so callers can take a nonzero result as a usable position. Key "i57" gives 57 and "t3"
// gives 0.
int32_t AddLossPipeForm::ItemPositionOfRow(int category, int row) const {
    const std::vector<std::string>& keys = rowKeys_[category];
    if (row < 1 || row >= static_cast<int>(keys.size())) return 0;
    const std::string& key = keys[static_cast<std::size_t>(row)];
    if (key.empty() || key[0] != 'i') return 0;
    const int32_t position = CommonNumbers::ParseLong(key.substr(1));
    // The loss editor can delete items while this grid still shows their rows, so the position is
    // looked up again.
    return catalog().AddLossItem(position) ? position : 0;
}

// Reads the saved text entry by entry into the grids, the area-change list and the additional-loss
// box, pricing each item anew at PipeDiameter. The totals are added to, not reset, so
// ClearAllLosses has to come first.
void AddLossPipeForm::LoadLossDataString() {
    const CAddLossMgr& mgr = catalog();
    int32_t position = 1;
    for (;;) {
        int32_t category = 0, id = 0, index = 0;
        int16_t quantity = 0;
        float angle = 0, ratio = 0;
        mgr.ParseLossString(position, LossDataString, category, id, quantity, angle, ratio, index);
        // A negative id marks the end of the text and is the only way out of the loop.
        if (id < 0) break;
        if (category == 0 && id >= 1 && id <= 4) {
            const int wholeAngle = static_cast<int>(std::lround(angle));
            // An angle of 180 gives "Abrupt" and one of 30 gives "Angle=30 deg.".
            const std::string shape =
                angle > 179 || angle < 1 ? std::string("Abrupt") : "Angle=" + std::to_string(wholeAngle) + " deg.";
            // The row must have the same layout as in AddAreaChangeToPipe, because the angle,
            // ratio, K and quantity are later parsed back out of its text. K is calculated again,
            // as the saved entry does not hold it.
            LST_PipeLosses[0].AddItem(std::string(kAreaChangeNames[id - 1]) + shape + ", AR=" +
                                      CommonNumbers::textOfSingle(ratio) + "\t" +
                                      KText(areaChangeK(id, wholeAngle, ratio)) + "\t" + std::to_string(quantity));
            // The type is kept as item data because BuildLossDataString writes it as the entry's
            // id.
            LST_PipeLosses[0].setItemData(LST_PipeLosses[0].newIndex(), id);
        } else if (id == 800) {
            // The additional loss travels in the angle field: "800:1:2.5:-1" puts 2.50 in the box.
            TXT_AdditionalLoss.setText(KText(angle));
        } else if (category >= 1 && category <= 7) {
            const CAddLoss* item = index > 0 ? mgr.AddLossItem(index) : nullptr;
            if (!item) {
                // Kept in saved form so that BuildLossDataString can write it back unchanged;
                // otherwise opening and accepting the dialog would lose the entry.
                unknownItems_[category].push_back(std::to_string(id) + ":" + std::to_string(quantity));
                continue;
            }
            Grid& grid = GRD_AddLoss[category];
            for (int r = 1; r < grid.rows(); ++r) {
                if (ItemPositionOfRow(category, r) != index) continue;
                grid.setTextMatrix(r, kColQuantity, std::to_string(quantity));
                if (category == 7) continue;
                // A loss that varies with the flow has no single K, so it shows "N/A" and adds 0
                // to the total.
                if (item->IsDynamicK) {
                    grid.setTextMatrix(r, kColTotal, "N/A");
                    grid.setCellData(r, kColTotal, std::string("0"));
                } else {
                    const double contribution =
                        static_cast<double>(item->CalcLossForItem(-1, PipeDiameter, 0)) * quantity;
                    grid.setTextMatrix(r, kColTotal, KText(contribution));
                    // The text is rounded to two decimals but the data keeps the full figure, so a
                    // later edit takes off the amount that was added here.
                    grid.setCellData(r, kColTotal, CommonNumbers::textOfNumber(contribution));
                    categoryTotals_[category] += contribution;
                }
            }
        }
    }
    for (int c = 1; c <= 7; ++c) {
        LBL_TotalK[c].setCaption(KText(categoryTotals_[c]));
        CountUsedRows(c);
    }
    SumAreaChangeLosses();
    LBL_TotalLossFactor.setCaption(KText(GetTotalLossFactor()));
}

// Counts any non-empty quantity cell, so a quantity of zero has to be stored as blank text, as
// AfterQuantityEdit does. FillLossSummaryList uses the count to decide whether a category gets a
// heading.
void AddLossPipeForm::CountUsedRows(int category) {
    int32_t used = 0;
    const Grid& grid = GRD_AddLoss[category];
    for (int r = 1; r < grid.rows(); ++r)
        if (!grid.textMatrix(r, kColQuantity).empty()) ++used;
    usedRows_[category] = used;
}

// Does two jobs: it shows the K and picture of the row, and it refuses editing outside an item's
// quantity cell. GRD_AddLoss_CurrentCellChanged also calls it, so moving to a row is enough to
// show its details.
void AddLossPipeForm::GRD_AddLoss_BeforeEdit(int category, EventArgs& e) {
    const int32_t position = ItemPositionOfRow(category, e.row);
    const CAddLoss* item = position > 0 ? catalog().AddLossItem(position) : nullptr;
    if (category <= 6) {
        const bool show = item != nullptr;
        LBL_ItemLoss[category].setVisible(show);
        LBL_LossK[category].setVisible(show);
        if (item) {
            // This is the K of one piece at the pipe's diameter; the quantity is not applied.
            const std::string k = KText(item->CalcLossForItem(-1, PipeDiameter, 0));
            // The caption names what K depends on. Models without a case of their own depend on
            // the flow rate, so no number is given for them.
            switch (item->LossModelType) {
            case 1: LBL_ItemLoss[category].setCaption("K:"); LBL_LossK[category].setCaption(k); break;
            case -3:
            case -6: LBL_ItemLoss[category].setCaption("K(fT):"); LBL_LossK[category].setCaption(k); break;
            case -5: LBL_ItemLoss[category].setCaption("K(D,fT):"); LBL_LossK[category].setCaption(k); break;
            case -4: LBL_ItemLoss[category].setCaption("K(D):"); LBL_LossK[category].setCaption(k); break;
            default: LBL_ItemLoss[category].setCaption("K(flowrate)"); LBL_LossK[category].setCaption("N/A"); break;
            }
        }
        // Only the handbook items have a picture.
        if (item && item->Source >= 1 && item->Source <= 3) ShowComponentPicture(item->ID, category);
        else IMG_Component[category].setVisible(false);
    } else {
        IMG_Component[category].setVisible(false);
    }
    // The details above are already updated at this point, so a refused cell still shows its item.
    if (!item || e.col != kColQuantity) e.cancel = true;
}

void AddLossPipeForm::GRD_AddLoss_CurrentCellChanged(int category) {
    Grid& grid = GRD_AddLoss[category];
    // Only the person's moves: the program moves the current cell while it fills and filters the grid.
    if (startingQuantityEdit_ || grid.isEditing() || !grid.hasFocus() || grid.currentRow() < grid.fixedRows()) return;
    // Made-up event data lets the same check serve both a real edit and a mere move to the cell.
    EventArgs e;
    e.row = grid.currentRow();
    e.col = grid.currentCol();
    GRD_AddLoss_BeforeEdit(category, e);
    if (e.cancel) return;
    // Starting the edit can raise another selection change; the flag stops that one from starting
    // an edit inside this one.
    startingQuantityEdit_ = true;
    grid.EditCell();
    startingQuantityEdit_ = false;
}

void AddLossPipeForm::GRD_AddLoss_ValidateEdit(int category, EventArgs& e) {
    Grid& grid = GRD_AddLoss[category];
    const std::string text = TextBasics::trimmed(grid.editText());
    if (text.empty()) {
        // A blank entry counts as zero, which AfterQuantityEdit then turns back into an empty
        // cell.
        grid.setEditText("0");
        return;
    }
    std::string message;
    // Decimals such as 2.5 pass this check; AfterQuantityEdit converts them to a whole number
    // afterwards.
    if (!CommonNumbers::isNumericText(text))
        message = "Only real numbers are allowed for the quantity. Please enter a new quantity.";
    else if (CommonNumbers::ParseDouble(text) < 0)
        message = "The quantity cannot be negative. Please enter a new quantity.";
    if (message.empty()) return;
    MsgBox(message, vbExclamation);
    e.cancel = true;
}

// Replaces the row's share of the category total without adding up the whole grid. With K 0.5 and
// the quantity going from 2 to 3, a total of 4.0 loses 1.0 and gains 1.5, giving 4.5.
// BTN_DeleteSummary_Click uses the same path after blanking the quantity.
void AddLossPipeForm::AfterQuantityEdit(int category, int row) {
    Grid& grid = GRD_AddLoss[category];
    if (category <= 6 && row >= 1 && row < grid.rows()) {
        // Must come before the cell is rewritten, since the cell data is the only record of what
        // the row added earlier.
        categoryTotals_[category] -= CommonNumbers::ParseDouble(grid.cellDataText(row, kColTotal), true);
        const int32_t q = CommonNumbers::ParseLong(grid.textMatrix(row, kColQuantity));
        const CAddLoss* item = catalog().AddLossItem(ItemPositionOfRow(category, row));
        if (q <= 0 || !item) {
            grid.setTextMatrix(row, kColQuantity, "");
            grid.setTextMatrix(row, kColTotal, "");
            grid.setCellData(row, kColTotal, std::string("0"));
        } else {
            grid.setTextMatrix(row, kColQuantity, std::to_string(q));
            if (item->IsDynamicK) {
                grid.setTextMatrix(row, kColTotal, "N/A");
                grid.setCellData(row, kColTotal, std::string("0"));
            } else {
                const double contribution = static_cast<double>(item->CalcLossForItem(-1, PipeDiameter, 0)) * q;
                grid.setTextMatrix(row, kColTotal, KText(contribution));
                grid.setCellData(row, kColTotal, CommonNumbers::textOfNumber(contribution));
                categoryTotals_[category] += contribution;
            }
        }
        LBL_TotalK[category].setCaption(KText(categoryTotals_[category]));
    } else if (category == 7 && row >= 1 && row < grid.rows()) {
        // Flanges carry no K, so only the quantity is tidied: zero, negative or unreadable text
        // becomes blank.
        const int32_t q = CommonNumbers::ParseLong(grid.textMatrix(row, kColQuantity));
        grid.setTextMatrix(row, kColQuantity, q > 0 ? std::to_string(q) : std::string());
    }
    CountUsedRows(category);
    LBL_TotalLossFactor.setCaption(KText(GetTotalLossFactor()));
}

void AddLossPipeForm::ShowLossType(int category, int type) {
    Grid& grid = GRD_AddLoss[category];
    const std::vector<std::string>& keys = rowKeys_[category];
    // Whole keys are compared, so type 1 does not also match "t12".
    const std::string own = "t" + std::to_string(type);
    for (int r = 1; r < grid.rows() && r < static_cast<int>(keys.size()); ++r) {
        const std::string& key = keys[static_cast<std::size_t>(r)];
        if (key.empty() || key[0] != 't' || key.find('s') != std::string::npos) continue;  // type rows only
        const bool open = type == 0 || key == own;
        grid.setIsCollapsed(r, open ? flexOutlineExpanded : flexOutlineCollapsed);
        // Brings the one opened type into view; with all types open the scroll position is left
        // alone.
        if (open && type != 0) grid.setTopRow(r);
    }
}

// Collects the letters of the ticked sources and hides items whose letter is not among them, so
// with no box ticked all catalog items are hidden. It sets the flag of each item row afresh and so
// replaces what ShowUsedRowsOnly hid or showed.
void AddLossPipeForm::ApplySourceFilter(int category) {
    ControlArray<CheckBox>* boxes = SourceBoxes(category);
    if (!boxes) return;
    std::string letters;
    for (int s : boxes->indexes())
        if ((*boxes)[s].value()) letters += CAddLossMgr::GetSourceLetterFromNumber(s);
    Grid& grid = GRD_AddLoss[category];
    for (int r = 1; r < grid.rows(); ++r) {
        // Type and subtype headings stay visible even when all items under them are hidden.
        if (ItemPositionOfRow(category, r) == 0) continue;
        grid.setRowHidden(r, letters.find(grid.cellDataText(r, kColType)) == std::string::npos);
    }
}

int AddLossPipeForm::SelectedAreaChangeType() {
    for (int t = 1; t <= 4; ++t)
        if (OPT_AreaChangeType[t].value()) return t;
    // With no option set, type 1 is assumed, which keeps the index into kAreaChangeNames valid.
    return 1;
}

void AddLossPipeForm::OPT_AreaChangeType_Click(int type) {
    // Read before the refill, which clears the list and with it the chosen ratio.
    const std::string remembered = CMB_AreaChangeAreaRatio.text();
    FillAreaRatios(type);
    if (!remembered.empty()) {
        const int found = CMB_AreaChangeAreaRatio.indexOf(remembered);
        // Going from type 1 to 2 keeps "0.50"; going to type 3 does not find it, and the default
        // chosen by FillAreaRatios stands.
        if (found >= 0) CMB_AreaChangeAreaRatio.setListIndex(found);
        if (CMB_AreaChangeAreaRatio.listIndex() < 0)
            CMB_AreaChangeAreaRatio.setListIndex(type <= 2 ? CMB_AreaChangeAreaRatio.listCount() - 1 : 0);
    }
    // The first visit has no shape yet, so abrupt is chosen before the K is worked out.
    if (!OPT_Shape[0].value() && !OPT_Shape[1].value()) OPT_Shape[0].setValue(true);
    ShowAreaChangeK();
    ShowComponentPicture(type, 0);
}

// Types 1 and 2 offer ratios below 1 and types 3 and 4 ratios above 1; 1 itself, no change of
// area, is not offered. The default is the ratio nearest to 1 in either list, 0.95 or 1.05.
void AddLossPipeForm::FillAreaRatios(int type) {
    CMB_AreaChangeAreaRatio.Clear();
    if (type <= 2) {
        for (int i = 1; i <= 19; ++i) CMB_AreaChangeAreaRatio.AddItem(ratioText(0.05 * i));
        CMB_AreaChangeAreaRatio.setListIndex(CMB_AreaChangeAreaRatio.listCount() - 1);
    } else {
        // The three runs join without overlap: 1.05 to 2.00 by 0.05, 2.10 to 4.00 by 0.10 and 4.25
        // to 10.00 by 0.25.
        for (int i = 21; i <= 40; ++i) CMB_AreaChangeAreaRatio.AddItem(ratioText(0.05 * i));
        for (int i = 21; i <= 40; ++i) CMB_AreaChangeAreaRatio.AddItem(ratioText(0.1 * i));
        for (int i = 17; i <= 40; ++i) CMB_AreaChangeAreaRatio.AddItem(ratioText(0.25 * i));
        CMB_AreaChangeAreaRatio.setListIndex(0);
    }
}

void AddLossPipeForm::OPT_Shape_Click(int shape) {
    // An abrupt change has no angle, so its list stays empty as well as disabled.
    CMB_AreaChangeAngle.Clear();
    if (shape == 1) {
        LBL_AreaChangeSource.setCaption("Source: Crane");
        LBL_AreaChangeAngle.setEnabled(true);
        CMB_AreaChangeAngle.setEnabled(true);
        for (int a = 5; a <= 175; a += 5) CMB_AreaChangeAngle.AddItem(std::to_string(a));
        CMB_AreaChangeAngle.setListIndex(0);
    } else {
        LBL_AreaChangeSource.setCaption("Source: Idelchik");
        LBL_AreaChangeAngle.setEnabled(false);
        CMB_AreaChangeAngle.setEnabled(false);
    }
    ShowAreaChangeK();
}

void AddLossPipeForm::ShowAreaChangeK() {
    // An abrupt change is calculated as an angle of 180 degrees.
    const int angle = OPT_Shape[1].value() ? CommonNumbers::ParseInteger(CMB_AreaChangeAngle.text()) : 180;
    const float ratio = CommonNumbers::ParseSingle(CMB_AreaChangeAreaRatio.text());
    LBL_LossK[0].setCaption(KText(areaChangeK(SelectedAreaChangeType(), angle, ratio)));
}

// The K is copied from the label, so ShowAreaChangeK must have run since the last change of type,
// shape, angle or ratio. Adding the same change twice makes two rows, each with quantity 1.
void AddLossPipeForm::AddAreaChangeToPipe() {
    const int type = SelectedAreaChangeType();
    const std::string shape =
        OPT_Shape[1].value() ? "Angle=" + CMB_AreaChangeAngle.text() + " deg." : std::string("Abrupt");
    LST_PipeLosses[0].AddItem(std::string(kAreaChangeNames[type - 1]) + shape + ", AR=" +
                              CMB_AreaChangeAreaRatio.text() + "\t" + LBL_LossK[0].caption() + "\t1");
    LST_PipeLosses[0].setItemData(LST_PipeLosses[0].newIndex(), type);
    SumAreaChangeLosses();
    LST_PipeLosses[0].setListIndex(-1);
    // Called directly so that the quantity box and Delete button are switched off now that no row
    // is selected.
    LST_PipeLosses_Click();
}

void AddLossPipeForm::LST_PipeLosses_Click() {
    const int i = LST_PipeLosses[0].listIndex();
    const bool selected = i >= 0;
    // Set before the text below, because TXT_EditQuant_Change reads the Delete button's state to
    // decide whether a row is being edited.
    BTN_DeleteLoss[0].setEnabled(selected);
    TXT_EditQuant[0].setEnabled(selected);
    LBL_EditQuant[0].setEnabled(selected);
    TXT_EditQuant[0].setText(selected ? std::to_string(PIPEMod::ParseLossListEntry(LST_PipeLosses[0].list(i)))
                                      : std::string());
}

// Forces the box to a quantity from 1 to 99 while a row is selected: "250" becomes "99", "007"
// becomes "7" and "abc" or blank becomes "1". The result then replaces the quantity in the row's
// text.
void AddLossPipeForm::TXT_EditQuant_Change() {
    if (normalisingQuantity_) return;
    const std::string text = TXT_EditQuant[0].text();
    std::string normal;
    if (const auto q = positiveInteger(text))
        normal = *q >= 100 ? std::string("99") : std::to_string(*q);
    else
        normal = BTN_DeleteLoss[0].enabled() ? "1" : "";
    if (normal != text) {
        // Writing the corrected text raises this event again; the flag makes the inner call return
        // at once.
        normalisingQuantity_ = true;
        TXT_EditQuant[0].setText(normal);
        normalisingQuantity_ = false;
    }
    const int i = LST_PipeLosses[0].listIndex();
    if (i < 0 || !BTN_DeleteLoss[0].enabled()) return;
    const std::string row = LST_PipeLosses[0].list(i);
    const std::size_t tab = row.rfind('\t');
    if (tab == std::string::npos) return;
    // All up to the last tab is kept, so the description and K are untouched: a row ending in
    // 0.50, tab, 1 ends in 0.50, tab, 3 after a 3 is typed.
    LST_PipeLosses[0].setList(i, row.substr(0, tab + 1) + TextBasics::trimmed(normal));
    SumAreaChangeLosses();
}

void AddLossPipeForm::BTN_DeleteLoss_Click() {
    ListBox& list = LST_PipeLosses[0];
    const int i = list.listIndex();
    if (i < 0) return;
    list.RemoveItem(i);
    if (list.listCount() == 0) {
        list.setListIndex(-1);
        BTN_DeleteLoss[0].setEnabled(false);
        TXT_EditQuant[0].setEnabled(false);
        LBL_EditQuant[0].setEnabled(false);
        TXT_EditQuant[0].setText("");
    } else {
        // Selects the row that moved up into the gap, or the new last row when the last one was
        // deleted.
        list.setListIndex(i < list.listCount() ? i : list.listCount() - 1);
        LST_PipeLosses_Click();
    }
    SumAreaChangeLosses();
}

// Adds K times quantity from the row texts, so the total follows the two-decimal K on display:
// 0.45 with quantity 2 adds 0.90. It has to run after each change to the list, since nothing else
// sets total and count 0.
void AddLossPipeForm::SumAreaChangeLosses() {
    double total = 0;
    const ListBox& list = LST_PipeLosses[0];
    for (int i = 0; i < list.listCount(); ++i) {
        const std::string& row = list.list(i);
        const std::size_t last = row.rfind('\t');
        // A tab at position 0 has nothing before it, and the search from last - 1 would wrap
        // around.
        if (last == std::string::npos || last == 0) continue;
        const std::size_t before = row.rfind('\t', last - 1);
        if (before == std::string::npos) continue;
        total += CommonNumbers::ParseDouble(row.substr(before + 1, last - before - 1)) *
                 CommonNumbers::ParseDouble(row.substr(last + 1));
    }
    categoryTotals_[0] = total;
    usedRows_[0] = list.listCount();
    LBL_TotalK[0].setCaption(oneOrTwoDecimals(total));
    LBL_TotalLossFactor.setCaption(KText(GetTotalLossFactor()));
}

// Flanges add nothing, because their entry in categoryTotals_ stays at 0. A blank, zero or
// negative additional loss is ignored.
double AddLossPipeForm::GetTotalLossFactor() const {
    double total = 0;
    for (double t : categoryTotals_) total += t;
    const double extra = CommonNumbers::ParseDouble(TXT_AdditionalLoss.text());
    if (extra > 0) total += extra;
    return total;
}

void AddLossPipeForm::RefreshLossSummary() {
    FillLossSummaryList();
    BTN_DeleteSummary.setEnabled(false);
    LBL_TotalLossFactor.setCaption(KText(GetTotalLossFactor()));
}

// Rebuilds the summary from the grids and the area-change list. The item data tells
// BTN_DeleteSummary_Click what a row is: minus the category for a heading, a positive catalog
// position for an item, 0 for an unknown entry, -9999 for the area-change heading and -9998
// upwards for its rows.
void AddLossPipeForm::FillLossSummaryList() {
    LST_Summary.Clear();
    const CAddLossMgr& mgr = catalog();
    for (int c = 1; c <= 7; ++c) {
        if (usedRows_[c] <= 0 && unknownItems_[c].empty()) continue;
        if (LST_Summary.listCount() > 0) LST_Summary.AddItem("");
        LST_Summary.AddItem(TextBasics::upperCased(CAddLossMgr::GetAddLossCatText(c, 100000 * c)));
        LST_Summary.setItemData(LST_Summary.newIndex(), -c);
        const Grid& grid = GRD_AddLoss[c];
        for (int r = 1; r < grid.rows(); ++r) {
            if (!positiveInteger(grid.textMatrix(r, kColQuantity))) continue;
            const int32_t position = ItemPositionOfRow(c, r);
            const CAddLoss* item = mgr.AddLossItem(position);
            if (!item) continue;
            // The flange test also keeps the Total K column from being read in a grid that does
            // not have it.
            const std::string k = item->IsDynamicK || c == 7
                                      ? std::string("N/A")
                                      : KText(CommonNumbers::ParseDouble(grid.cellDataText(r, kColTotal), true));
            LST_Summary.AddItem("    " + item->GetDisplayName(2, true) + "\t" + k + "\t" +
                                grid.textMatrix(r, kColQuantity));
            LST_Summary.setItemData(LST_Summary.newIndex(), position);
        }
        for (const std::string& unknown : unknownItems_[c]) {
            const std::size_t colon = unknown.find(':');
            LST_Summary.AddItem("    ID " + unknown.substr(0, colon) + " (not in the fittings catalog)\tN/A\t" +
                                unknown.substr(colon + 1));
            // With 0, neither branch of BTN_DeleteSummary_Click applies, so the entry stays in the
            // list.
            LST_Summary.setItemData(LST_Summary.newIndex(), 0);
        }
    }
    if (categoryTotals_[0] > 0) {
        if (LST_Summary.listCount() > 0) LST_Summary.AddItem("");
        LST_Summary.AddItem("AREA CHANGE");
        LST_Summary.setItemData(LST_Summary.newIndex(), -9999);
        for (int i = 0; i < LST_PipeLosses[0].listCount(); ++i) {
            LST_Summary.AddItem("    " + LST_PipeLosses[0].list(i));
            // Row 0 gets -9998 and row 2 gets -9996; adding 9998 gives the list index back.
            LST_Summary.setItemData(LST_Summary.newIndex(), i - 9998);
        }
    }
}

void AddLossPipeForm::BTN_DeleteSummary_Click() {
    const int i = LST_Summary.listIndex();
    if (i < 0) return;
    const int32_t data = LST_Summary.itemData(i);
    if (data < -9000) {
        const int row = data + 9998;
        // The heading's -9999 decodes to row -1 and is turned away here.
        if (row >= 0 && row < LST_PipeLosses[0].listCount()) LST_PipeLosses[0].RemoveItem(row);
        SumAreaChangeLosses();
    } else if (data > 0) {
        const CAddLoss* item = catalog().AddLossItem(data);
        const int c = item ? static_cast<int>(item->Category) : 0;
        if (c >= 1 && c <= 7) {
            Grid& grid = GRD_AddLoss[c];
            for (int r = 1; r < grid.rows(); ++r) {
                if (ItemPositionOfRow(c, r) != data) continue;
                // Only the text is blanked here. The cell data still holds the old contribution,
                // which AfterQuantityEdit needs to take off the total.
                grid.setTextMatrix(r, kColQuantity, "");
                AfterQuantityEdit(c, r);
            }
        }
    }
    // Deleting an area change shifts the indexes stored in the rows after it, so the list is
    // rebuilt and not patched.
    RefreshLossSummary();
}

void AddLossPipeForm::BTN_Clear_Click() {
    // Does not ask when the summary is empty and no additional loss is entered.
    if (LST_Summary.listCount() == 0 && TXT_AdditionalLoss.text().empty()) return;
    if (MsgBox("Are you sure you want to clear all loss information?", vbYesNo + vbQuestion) == vbNo) return;
    ClearAllLosses();
}

// Writes entries separated by blanks, in the form LoadLossDataString reads: id:quantity for a
// catalog item, type:quantity:angle:ratio for an area change and 800:1:value:-1 for the additional
// loss. It works from the grids and lists themselves, so the summary need not be up to date.
std::string AddLossPipeForm::BuildLossDataString() {
    const CAddLossMgr& mgr = catalog();
    std::vector<std::string> items;
    for (int c = 1; c <= 7; ++c) {
        const Grid& grid = GRD_AddLoss[c];
        for (int r = 1; r < grid.rows(); ++r) {
            const auto q = positiveInteger(grid.textMatrix(r, kColQuantity));
            if (!q) continue;
            const CAddLoss* item = mgr.AddLossItem(ItemPositionOfRow(c, r));
            if (item) items.push_back(std::to_string(item->ID) + ":" + std::to_string(*q));
        }
        // Entries the catalog does not know go back exactly as they were kept on loading.
        for (const std::string& unknown : unknownItems_[c]) items.push_back(unknown);
    }
    const ListBox& list = LST_PipeLosses[0];
    for (int i = 0; i < list.listCount(); ++i) {
        const std::string& row = list.list(i);
        items.push_back(std::to_string(list.itemData(i)) + ":" + std::to_string(PIPEMod::ParseLossListEntry(row)) +
                        ":" + std::to_string(PIPEMod::ParseAngle(row)) + ":" +
                        CommonNumbers::fileTextOfSingle(PIPEMod::ParseAreaRatio(row)));
    }
    const std::string extra = TextBasics::trimmed(TXT_AdditionalLoss.text());
    // A zero or negative additional loss is left out, which matches GetTotalLossFactor.
    if (CommonNumbers::ParseDouble(extra) > 0)
        items.push_back("800:1:" + CommonNumbers::fileTextOfSingle(CommonNumbers::ParseSingle(extra)) + ":-1");
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : " ") + item;
    return text;
}

void AddLossPipeForm::BTN_Help_Click() {
    platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kFittingsHelpTopic);
    // Focus is moved only if the button can take it, as F1 can also be pressed while it is hidden
    // or disabled.
    if (BTN_OK.isEffectivelyVisible() && BTN_OK.isEffectivelyEnabled()) BTN_OK.SetFocus();
}

// Gives null outside 1 to 7, such as 0 for area changes, which have no source boxes;
// ApplySourceFilter relies on that.
ControlArray<CheckBox>* AddLossPipeForm::SourceBoxes(int category) {
    switch (category) {
        case 1: return &CHK_Bend;
        case 2: return &CHK_Valve;
        case 3: return &CHK_CheckValve;
        case 4: return &CHK_Orifice;
        case 5: return &CHK_Entrance;
        case 6: return &CHK_Other;
        case 7: return &CHK_Flange;
        default: return nullptr;
    }
}

// Hides the items the pipe does not use and folds the types left without a shown item.
void AddLossPipeForm::ShowUsedRowsOnly(int category) {
    Grid& grid = GRD_AddLoss[category];
    const std::vector<std::string>& keys = rowKeys_[category];
    const int rows = std::min(grid.rows(), static_cast<int>(keys.size()));
    auto used = [&](int r) {
        // An item that has left the catalog counts as unused, whatever quantity its row still
        // shows.
        return ItemPositionOfRow(category, r) != 0 && CommonNumbers::ParseLong(grid.textMatrix(r, kColQuantity)) > 0;
    };
    for (int r = 1; r < rows; ++r) {
        const std::string& key = keys[static_cast<std::size_t>(r)];
        if (!key.empty() && key[0] == 'i') {
            grid.setRowHidden(r, !used(r));
            continue;
        }
        const int level = grid.rowOutlineLevel(r);
        bool any = false;
        // Looks down until a row of the same or a higher level ends the group. A type at level 1
        // thus covers its subtypes and their items, while a subtype at level 2 stops at the next
        // subtype.
        for (int below = r + 1; below < rows && grid.rowOutlineLevel(below) > level && !any; ++below)
            any = used(below);
        grid.setIsCollapsed(r, any ? flexOutlineExpanded : flexOutlineCollapsed);
    }
}

// All rows are shown first and the source filter is applied last; without that last step, items of
// unticked sources would appear.
void AddLossPipeForm::ShowAllRows(int category) {
    Grid& grid = GRD_AddLoss[category];
    for (int r = 1; r < grid.rows(); ++r) grid.setRowHidden(r, false);
    CommonControls::ExpandAllGridRows(grid);
    ApplySourceFilter(category);
}

// Categories 1 to 5 choose the picture by the third digit of the id: 100002 has 0 there and gives
// picture 1, while 101003 has 1 and gives picture 2. Bends stop at picture 3. For category 0 the
// id is the area-change type and serves as the number itself.
int AddLossPipeForm::ComponentPictureNumber(int32_t id, int category) {
    const std::string digits = std::to_string(id);
    // An id with fewer than three digits has no such digit and counts as 0.
    const int d = digits.size() >= 3 ? digits[2] - '0' : 0;
    switch (category) {
        case 0: return id;
        case 1: return std::min(d, 2) + 1;
        case 2:
        case 3:
        case 4:
        case 5: return d + 1;
        default: break;
    }
    // The remaining ids are sorted by range: 600007 gives 2, 602015 gives 6, and an id outside the
    // ranges gets picture 4.
    if (id >= 600001 && id <= 600006) return 1;
    if (id > 600006 && id <= 600011) return 2;
    if (id > 600011 && id <= 600021) return 3;
    if (id > 600021 && id <= 600024) return 4;
    if (id >= 601000 && id <= 601099) return 5;
    if (id >= 602000 && id <= 602099) return 6;
    if (id == 603001) return 7;
    if (id == 603002) return 8;
    return 4;
}

void AddLossPipeForm::ShowComponentPicture(int32_t id, int category) {
    // Joins list name and number, so id 603001 in category 6 asks for "IML_Component6:7".
    IMG_Component[category].setPicture("IML_Component" + std::to_string(category) + ":" +
                                       std::to_string(ComponentPictureNumber(id, category)));
    // On the Summary tab the picture is set but kept hidden.
    IMG_Component[category].setVisible(TAB_Losses.currentTab() != 0);
}

std::string AddLossPipeForm::GetLossReferenceText(int32_t source, const std::string& page) {
    switch (source) {
        case 1:
            return "Crane Co., Flow of Fluids Through Valves, Fittings, and Pipe, Technical Paper No. 410, 1991, Page " +
                   page + ", Crane Co., Joliet, IL, 1991.";
        case 2:
            return "Idelchik, I.E., Handbook of Hydraulic Resistance, 3rd Edition, Page " + page +
                   ", CRC Press, Boca Raton, FL, 1994.";
        case 3:
            return "Miller, D.S., Internal Flow Systems, 2nd Edition, Page " + page +
                   ", BHRA Information Services, Cranfield, UK, 1990.";
        // An empty text means there is no handbook to cite, and IMG_Component_DblClick then shows
        // no message.
        default: return {};
    }
}

void AddLossPipeForm::IMG_Component_DblClick(int category) {
    std::string reference;
    if (category == 0) {
        const int type = SelectedAreaChangeType();
        // The cited source agrees with the label set in OPT_Shape_Click: source 1 for conical
        // changes, source 2 for abrupt ones, with one page for contractions (types 1 and 3) and
        // another for expansions.
        if (OPT_Shape[1].value()) reference = GetLossReferenceText(1, "A-26");
        else reference = GetLossReferenceText(2, type == 1 || type == 3 ? "198" : "208");
    } else {
        // The picture belongs to the grid's current row; a heading row gives position 0 and so no
        // reference.
        const int32_t position = ItemPositionOfRow(category, GRD_AddLoss[category].currentRow());
        if (const CAddLoss* item = position > 0 ? catalog().AddLossItem(position) : nullptr)
            reference = GetLossReferenceText(item->Source, item->Reference);
    }
    if (!reference.empty()) MsgBox(reference, vbInformation);
}
