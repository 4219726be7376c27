// The routines every dialog uses on its controls: lists, combos, options, tabs and trees; form
// placement, the enabled look and number entry checks; and the data grid routines.
#pragma once

#include "platform/graph/Graph.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"

#include <cstdint>
#include "platform/Link.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CommonControls {

using platform::ui::CheckBox;
using platform::ui::ComboBox;
using platform::ui::CommandBar;
using platform::ui::Control;
using platform::ui::ControlArray;
using platform::ui::Form;
using platform::ui::Grid;
using platform::ui::Label;
using platform::ui::ListBox;
using platform::ui::ListControl;
using platform::ui::OptionButton;
using platform::ui::TabDialog;
using platform::ui::TabStrip;
using platform::ui::TextBox;
using platform::ui::TreeView;

// Whether a pipe (kind 2) or a junction (kind 3) is selected on the workspace, by array index or number;
// the workspace installs it as Link<CommonControls::WorkspaceSelection> (none: nothing is selected).
class WorkspaceSelection {
public:
    virtual ~WorkspaceSelection() = default;
    virtual bool IsWorkspaceObjectSelected(int kind, int32_t id, bool byIndex) const = 0;
};

// The library-loss source letters of the pipe model's table, installed as Link<CommonControls::LossSources>.
class LossSources {
public:
    virtual ~LossSources() = default;
    // The letter of a source number.
    virtual std::string LossSourceLetter(int source) const = 0;
};

// What these routines read from the settings; the upper layers fill it at start-up.
// program-wide: what the settings file gives these routines.
struct ModuleState {
    // Settings key "AlwaysCenterOwner".
    bool alwaysCenterOwner = false;
    // Model data preferences "MDChangeType" (1 back colour, 2 border, 3 both) and "MDChangeColor".
    int mdChangeType = 1;
    int32_t mdChangeColor = 0x00FFFF;
    // The workspace's drop-down picture for list cells, and its height in twips.
    std::string dropDownPicture = "DropDown";
    int dropDownPictureHeight = 240;
    // Graph preference "BackgroundColor": the background colour index of an enabled graph.
    int16_t graphBackgroundColor = 15;
};
ModuleState& State();

// --- Lists, combos, options, tabs and trees ---

int FindListIndexByText(const ListBox& list, const std::string& text, bool allowPartial, bool scheduleNames);
int FindComboIndexByText(const ComboBox& combo, const std::string& text, bool allowPartial, bool scheduleNames);
int32_t GetListItemData(const ListBox& list);
int32_t GetComboItemData(const ComboBox& combo);
int FindListIndexByData(const ListBox& list, int32_t value);
int FindComboItemByData(const ComboBox& combo, int32_t value);
bool ListContainsText(const ListBox& list, const std::string& text);
bool ListOrComboContainsText(const Control& control, const std::string& text);
void SelectListItem(ListBox& list, const std::string& text, int32_t itemData, bool selected);
bool SelectListItemByText(ListBox& list, const std::string& text, bool allowPartial, bool clearFirst, bool scheduleNames);
bool SelectComboItemByText(ComboBox& combo, const std::string& text, bool allowPartial, bool clearFirst, bool scheduleNames);
bool IsListItemSelected(const ListBox& list, int32_t itemData, const std::string& text);
int FirstSelectedListIndex(const ListBox& list);
bool IsAnyListItemSelected(const ListBox& list);
bool IsListSelectionEmpty(const ListBox& list);
int CountListSelection(const ListBox& list);
void SelectAllListItems(ListBox& list, bool flag);
// Mode −1 all, 0 none, 1 inverted, 2 the workspace's selected pipes, 3 its selected junctions.
void SetListBoxSelection(int mode, ListBox& list, bool byIndex);
void RemoveUnselectedItems(ListBox& list);
void SaveListSelection(const ListBox& list, int& count, std::vector<bool>& flags);
bool IsListSelectionChanged(const ListBox& list, int count, const std::vector<bool>& flags);
void GetListSelectionArray(const ListBox& list, std::vector<int32_t>& values, bool markUnselected);
void SetListSelectionFromArray(ListBox& list, const std::vector<int32_t>& values, int count, bool all);
void FillListFromLines(ListControl& list, const std::string& text, bool keepEmpty);
void FillNumberCombo(ComboBox& combo, int first, int last, int step, const std::string& unitText);
void SortListItems(ListControl& list);
std::string GetSelectionCountText(const ListBox& list, int total, const std::string& prefix);
std::string JoinArrayWithBars(const std::vector<std::string>& texts, int first, int last);

void ClearOptionButtons(ControlArray<OptionButton>& group);
void SetOptionButtonsEnabled(ControlArray<OptionButton>& group, bool flag);
int GetSelectedOptionIndex(ControlArray<OptionButton>& group, int defaultIndex);
void ClearAllOptionButtons(Form& form);
void SetCheckBoxFromBool(CheckBox& box, bool flag);
bool GetCheckBoxBool(const CheckBox& box);
void RemoveTabByKey(TabStrip& tabs, const std::string& key);
int FindTabByCaption(const TabDialog& tabs, const std::string& text, bool allowPartial, bool stripAmpersand);

void SetNodeExpanded(bool expanded, TreeView& tree, int node);
void SetSelectedNodeExpanded(bool expanded, TreeView& tree);
void SetTreeExpanded(bool expanded, TreeView& tree);
void SelectTreeNodeByKey(TreeView& tree, const std::string& key);
int FindTreeNodeByKey(const TreeView& tree, const std::string& key);
void FillSummaryFromTree(const TreeView& tree, ListControl& list);
void AddTreeChildrenToList(const TreeView& tree, int node, int level, ListControl& list);

// --- Form placement, enabling and entry checks ---

void CenterFormOnMain(Form& form);
void CenterForm(Form& form);
void CenterFormUpperThird(Form& form);
void CenterFormOnForm(const Form& oldForm, Form& newForm);
// Unloads the form and empties the variable; failures are passed over.
template <class F>
void UnloadFormSafe(std::unique_ptr<F>& form) {
    if (!form) return;
    try {
        form->Unload();
    } catch (...) {
    }
    form.reset();
}
template <class F>
bool UnloadIfCancelled(std::unique_ptr<F>& form) {
    if (!form || !form->Cancelled) return false;
    UnloadFormSafe(form);
    return true;
}
bool IsFormCaptionOpen(const std::string& caption);
void HideAllFormControls(Form& form);
void HideControlsInFrame(Form& form, const Control& frame);
void ShowPopupMenuAt(Form& form, CommandBar& bar, float x, float y, const std::string& band);
std::string GetFontDescription(const platform::ui::Font& font);
int CountWrappedLabelLines(const Form& form, const Label& label);

void SetTextBoxEnabled(TextBox& box, bool flag, bool setEnabled, bool clear);
void SetTextBoxReadOnly(TextBox& box, bool readOnly);
void SetComboBoxEnabled(ComboBox& combo, bool flag, bool setEnabled);
void SetGridEnabled(Grid& grid, bool flag, bool clear);
// A graph already drawn is drawn again, so that its new background shows at once.
void SetGraphEnabled(platform::graph::Graph& graph, bool flag);
void SetFrameControlsEnabled(Form& form, Control& container, bool flag, bool skipIfSame, bool clear);

// Bound modes: 0 the value must not pass the bound, 1 it must stay strictly inside, others switch the side off.
bool ValidateNumericTextRange(TextBox& box, const std::string& name, double a, int lowerMode, double c, int upperMode);
bool ValidateNumericTextRangeEx(double value, const std::string& name, double a, int lowerMode, double c, int upperMode,
                                bool show, std::string& message);

// --- Data grid routines ---

void MakeGridOutlineRow(Grid& grid, int row, int level);
void CollapseAllGridRows(Grid& grid);
void ExpandAllGridRows(Grid& grid);
void SelectGridOutlineRow(int state, Grid& grid, int row);
void FilterOutlineGrid(Grid& grid, int matchType, int column, const std::string& text, int length);
bool FilterOutlineGridLevel(Grid& grid, int& row, int matchType, int column, const std::string& text, int length);
// 0 no match, 1 match, 2 kept.
int TestOutlineGridRow(const Grid& grid, int row, int matchType, int column, const std::string& text, int length);
int FindLastGridRowByData(const Grid& grid, int32_t value, int startRow);
void RemoveCurrentGridColumn(Grid& grid);
void RemoveGridColumnsByData(Grid& grid, int32_t value);
void UncheckGridColumn(Grid& grid, int column);
int CountCheckedGridRows(const Grid& grid, int column);
void HideUncheckedGridRows(Grid& grid, int column, bool hide);
void SaveProfileSelection(const Grid& grid, int column, int& count, std::vector<bool>& flags, bool skipFirst);
bool IsProfileSelectionChanged(const Grid& grid, int column, int count, const std::vector<bool>& flags, bool skipFirst);
void SetGridColumnChecks(int mode, Grid& grid, int column, bool skipFirst);
void SetAllGridChecks(int mode, Grid& grid);
bool IsGridColumnFilled(const Grid& grid, int column, int firstRow, int lastRow, bool all);
bool GridColumnHasValue(const Grid& grid, int valueColumn, int guardColumn);
void ReplaceGridText(Grid& grid, const std::string& oldText, const std::string& newText);
void ClearNonNumericGridCells(Grid& grid);
int GetGridColumnAtX(const Grid& grid, float x);
int GetGridRowAtY(const Grid& grid, float y);
void FitGridToContents(Grid& grid, bool fitHeight, int maxWidth, int maxHeight, bool addWidth, bool addHeight);
void EnsureGridRowHeightForPicture(Grid& grid, int row);
void RefreshGridComboIcons(Grid& grid, int column, int row);
void RefreshJctChangeGridIcons(Grid& grid);
void RefreshPipeChangeGridIcons(Grid& grid);
int AddGlobalEditGroupRow(Grid& grid, const std::string& text, const std::string& marker, int32_t rowData);
void AddGlobalEditParamRow(Grid& grid, const std::string& name, const std::string& valueText, const std::string& marker,
                           int32_t rowData, const std::string& column2Text);
// Check boxes of one column, from row 1 with heading set, else from row 0: mode -1 checks them, 0 clears them,
// 1 inverts them (any other mode changes nothing); cells without a check box are left alone. The grid is hidden
// while it changes and keeps its current cell.
void FillShowSummaryGrid(int mode, Grid& grid, int column, bool heading);
void HighlightChangedGridCells(Grid& grid, int row, int32_t resetColor);
// Marks the cells that differ from the cell above within a row group (a row whose row data is above 0 ends a
// group; the first row of a group is never marked) by changeType (1 colour, 2 border, 3 both, else nothing) and
// changeColour. Row 0 walks every row; a row above 0 re-marks that row alone against the one above, clearing
// its marks to resetColour. The grid's selection is cleared.
void MarkChangedGridCells(Grid& grid, int row, int32_t resetColour, int16_t changeType, int32_t changeColour);

// The Copy command's text for one control: grid cells joined by tabs, each row ended by a carriage return, taken
// from the smaller to the larger row and column whichever way the selection was dragged (a selection from row 1
// to the last row takes the header row too, one from column 1 to the last column the number column); the
// selected entries of a list, each followed by a carriage return; the empty text for any other control.
std::string SelectionText(const Control* control);
// Copy for a window: its active control's selection replaces the clipboard's content, with the busy pointer
// while a grid is read.
void CopySelectionToClipboard(const platform::ui::Form& window);

}  // namespace CommonControls
