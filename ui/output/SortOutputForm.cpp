// Sort Tables By dialog.
#include "ui/output/SortOutputForm.h"

#include "platform/Events.h"
#include "ui/common/CancelForm.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "files/OutputControl.h"
#include "files/OutputParameters.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "platform/Prompt.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "ui/common/DialogLinks.h"
#include "ui/output/OutputForm.h"
#include "ui/output/OutputGridLayout.h"
#include "ui/output/OutputWindowHelpers.h"
#include "files/FilesState.h"

using namespace platform::ui;

namespace {

// The values are also the indices of the option buttons in both arrays, so the captions, the loops
// and the example texts depend on this order.
constexpr int kDescending = 0;
constexpr int kAscending = 1;
constexpr int kDoNotSort = 2;
constexpr int32_t kHelpTopic = 549;

// One row's sort key. Just one of the two fields is filled, depending on whether the column holds
// text, and the other keeps its default.
struct SortKey {
    double number = 0.0;
    std::string text;
};

// Gives the first option that is set, and "do not sort" when none is, so an unset group never
// starts a sort.
int chosenOption(ControlArray<OptionButton>& options) {
    for (int i = kDescending; i <= kDoNotSort; ++i)
        if (options[i].value()) return i;
    return kDoNotSort;
}

std::string exampleText(int option) {
    switch (option) {
    case kDescending: return "(e.g., 8, 7, 6...)";
    case kAscending: return "(e.g., 1, 2, 3...)";
    default: return "";
    }
}

// "Pipe Number" (or "Junction Number"), then the sortable parameters of the table's chosen list, each with its
// grid column; the item of the parameter shown in the grid's current column is selected.
void fillSortList(ListBox& list, const std::string& numberItem, const OutputOrderList& chosen,
                  const OutputParamCatalogue& catalogue, int currentColumn) {
    // The item data carries the grid column, which BTN_Sort_Click later hands to SortGrid. The
    // first item is the number column, column 0.
    list.Clear();
    list.AddItem(numberItem);
    list.setItemData(0, 0);
    int selected = -1;
    // A table that never chose its columns shows the default ones: those are what its rows can be sorted by.
    const std::vector<int16_t> ids = OUTPUT::ShownTableIds(chosen, catalogue);
    for (size_t position = 0; position < ids.size(); ++position) {
        const COutputParam* param = catalogue.param(ids[position]);
        // Ids without a catalogue entry and parameters that cannot be sorted are left out, so an
        // item's index in the list can differ from its column. That is why the column is stored
        // with each item.
        if (!param || param->CanBeSorted == 0) continue;
        list.AddItem(param->OutputCtrlName);
        // SortGrid looks the parameter up again as ids[column - 1], so GridColumn has to be the
        // parameter's place in this same list plus one.
        list.setItemData(list.newIndex(), param->GridColumn);
        // Column 0 is the number, so position 0 in the list is grid column 1: with column 3
        // current, the parameter at position 2 is selected.
        if (static_cast<int>(position) + 1 == currentColumn) selected = list.newIndex();
    }
    // Falls back on the number item when the current column is the number itself, cannot be
    // sorted, or is -1 because there is no junction grid.
    list.setListIndex(selected >= 0 ? selected : 0);
}

}  // namespace

// Multiple-scenario output is turned away before the dialog is made. Otherwise this returns once
// the modal dialog is finished, with any sort already done.
void ShowSortTablesBy(const Model& model, OutputForm& output) {
    if (model.Files().OutputControl.MultiScenOutput == 1) {
        platform::Beep();
        platform::MsgBox("Multiple-Scenario output cannot be sorted.", platform::vbExclamation);
        return;
    }
    SortOutputForm dialog(model, output);
    dialog.Show(vbModal);
    // Sort and Cancel unload the dialog themselves, so this is for a dialog that was closed but is
    // still loaded.
    if (dialog.isLoaded()) dialog.Unload();
}

SortOutputForm::SortOutputForm(Model model, OutputForm& output)
    : Form("SortOutputForm", "Sort Tables By"), model_(model), output_(output) {
    // The ampersands mark the access keys. The two frames have the same choices but need different
    // letters, D, A, T and B for pipes against N, E, R and V for junctions, so that a key leads to
    // a single control.
    FRA_Pipe.setCaption("&Pipe Results");
    OPT_PipeSort[0].setCaption("&Descending");
    OPT_PipeSort[1].setCaption("&Ascending");
    OPT_PipeSort[2].setCaption("Do No&t Sort");
    CHK_PipeAbsolute.setCaption("Sort &by Absolute Value");
    FRA_Jct.setCaption("&Junction Results");
    OPT_JctSort[0].setCaption("Desce&nding");
    OPT_JctSort[1].setCaption("Asc&ending");
    OPT_JctSort[2].setCaption("Do Not So&rt");
    CHK_JctAbsolute.setCaption("Sort by Absolute &Value");
    BTN_Sort.setCaption("&Sort");
    BTN_Close.setCaption("&Cancel");
    BTN_Close.setCancel(true);
    BTN_Help.setCaption("&Help");
    for (Control* c : std::initializer_list<Control*>{&LST_PipeSort, &OPT_PipeSort[0], &OPT_PipeSort[1],
                                                      &OPT_PipeSort[2], &CHK_PipeAbsolute, &LBL_Pipe})
        c->setContainer(&FRA_Pipe);
    for (Control* c : std::initializer_list<Control*>{&LST_JctSort, &OPT_JctSort[0], &OPT_JctSort[1],
                                                      &OPT_JctSort[2], &CHK_JctAbsolute, &LBL_Jct})
        c->setContainer(&FRA_Jct);
    // The two tables' choices side by side, each list wide enough for a parameter's name and each example line for
    // its text: laid out from their order, the window was as narrow as "Pipe Number", its title and lists cut.
    constexpr int kListWidth = 3600, kListHeight = 1500;
    // Builds one table's box. Both tables go through it, so the two halves of the window keep the
    // same sizes and order.
    const auto table = [](Frame& box, ListBox& list, ControlArray<OptionButton>& order, CheckBox& absolute, Label& example) {
        return frame(box, {item(list, kListWidth, kListHeight), item(order[kDescending]), item(order[kAscending]),
                           item(order[kDoNotSort]), item(absolute), item(example, kListWidth, -1)});
    };
    declareLayout(*this, column({row({table(FRA_Pipe, LST_PipeSort, OPT_PipeSort, CHK_PipeAbsolute, LBL_Pipe),
                                      table(FRA_Jct, LST_JctSort, OPT_JctSort, CHK_JctAbsolute, LBL_Jct)}),
                                 buttons({&BTN_Sort, &BTN_Close, &BTN_Help})}));
    // Lets the form see the keys while a list or button has the focus, which Form_KeyDown needs
    // for F1 and Ctrl+K.
    setKeyPreview(true);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::KeyDown, [this](EventArgs& args) { Form_KeyDown(args); });
    on(Event::Unload, [](EventArgs&) {
        if (OutputWindowShell* shell = Link<OutputWindowShell>::get()) shell->BringMainWindowForward();
    });
    // Every button of both groups calls the same handler, because whether Sort is enabled depends
    // on the two groups together.
    for (int i = kDescending; i <= kDoNotSort; ++i) {
        OPT_PipeSort[i].on(Event::Click, [this](EventArgs&) { OptionClicked(); });
        OPT_JctSort[i].on(Event::Click, [this](EventArgs&) { OptionClicked(); });
    }
    BTN_Sort.on(Event::Click, [this](EventArgs&) { BTN_Sort_Click(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { Unload(); });
    BTN_Help.on(Event::Click, [](EventArgs&) {
        if (OutputWindowShell* shell = Link<OutputWindowShell>::get()) shell->ShowHelpTopic(kHelpTopic);
    });
}

// Starts with nothing to sort, so Sort is disabled until a direction is chosen. The lists are
// filled from the tables as they stand now, with the column the user was last in already selected.
void SortOutputForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    OPT_PipeSort[kDoNotSort].setValue(true);
    OPT_JctSort[kDoNotSort].setValue(true);
    CHK_PipeAbsolute.setValue(vbUnchecked);
    CHK_JctAbsolute.setValue(vbUnchecked);
    BTN_Sort.setEnabled(false);
    fillSortList(LST_PipeSort, "Pipe Number", model_.Files().OutputControl.PipeTableParams, model_.Files().PipeOutputParams,
                 output_.GRD_PipeOutput.currentCol());
    const Grid* junctions = output_.GRD_JunctionOutput(0);
    fillSortList(LST_JctSort, "Junction Number", model_.Files().OutputControl.JctTableParams, model_.Files().JctOutputParams,
                 junctions ? junctions->currentCol() : -1);
    screen().setMousePointer(vbDefault);
}

void SortOutputForm::Form_KeyDown(EventArgs& args) {
    if (args.keyCode == vbKeyF1) {
        if (OutputWindowShell* shell = Link<OutputWindowShell>::get()) shell->ShowHelpTopic(kHelpTopic);
    } else if (args.keyCode == vbKeyK && (args.shift & vbCtrlMask) != 0) {
        DialogLinks::shell().ShowWindowsCalculator();
    }
}

CancelFormSortProgress::CancelFormSortProgress() = default;
CancelFormSortProgress::~CancelFormSortProgress() { UnloadProgress(); }

// The window is made on first use and used again for the second table. The cancel flag is cleared
// each time, so a press from an earlier sort does not stop this one. It is shown modeless because
// the sort has to go on running behind it.
void CancelFormSortProgress::ShowProgress(const std::string& info) {
    if (!window_) {
        window_ = std::make_unique<CancelForm>();
        window_->Load();
    }
    window_->Cancelled = false;
    window_->PrimeLabel = info;
    window_->SetLabel(info);
    window_->Show(vbModeless);
}

bool CancelFormSortProgress::CancelPressed() {
    if (!window_) return false;
    // The user's Cancel arrives with the pending events.
    platform::DoEvents();
    // Handling the events can run other code that unloads this window, so the pointer is tested
    // again before the flag is read.
    return window_ && window_->Cancelled;
}

// Can be called more than once: after the first call there is no window and it returns at once.
// BTN_Sort_Click and the destructor both rely on this.
void CancelFormSortProgress::UnloadProgress() {
    if (!window_) return;
    if (window_->isLoaded()) window_->Unload();
    window_.reset();
}

void SortOutputForm::OptionClicked() {
    const int pipe = chosenOption(OPT_PipeSort);
    const int jct = chosenOption(OPT_JctSort);
    // Sort is enabled as soon as one of the two tables has a direction. The other one may stay at
    // "Do Not Sort" and is then skipped.
    BTN_Sort.setEnabled(!(pipe == kDoNotSort && jct == kDoNotSort));
    LBL_Pipe.setCaption(exampleText(pipe));
    LBL_Jct.setCaption(exampleText(jct));
}

void SortOutputForm::BTN_Sort_Click() {
    // The dialog is hidden but not unloaded, because its options, lists and check boxes are still
    // read below and in SortGrid.
    Hide();
    SortProgressWindow* progress = Link<SortProgressWindow>::get();
    const int pipeOption = chosenOption(OPT_PipeSort);
    if (pipeOption != kDoNotSort && LST_PipeSort.listIndex() >= 0) {
        const bool finished =
            SortGrid(output_.GRD_PipeOutput, LST_PipeSort.itemData(LST_PipeSort.listIndex()),
                     pipeOption == kAscending, CHK_PipeAbsolute.value() == vbChecked, false);
        // SortGrid returns false when the user cancels. That ends the whole request, so the
        // junction table is left alone as well.
        if (!finished) {
            if (progress) progress->UnloadProgress();
            Unload();
            return;
        }
    }
    const int jctOption = chosenOption(OPT_JctSort);
    TabStrip& tabs = output_.TBS_OutputJunctions;
    if (jctOption != kDoNotSort && LST_JctSort.listIndex() >= 0 && tabs.count() > 0) {
        // The selected tab's tag is the index of its junction grid. With no tab selected the index
        // is raised to 1, the first tab, which exists because the count was tested above.
        const int tag = CommonNumbers::ParseInteger(tabs.tab(std::max(tabs.selectedItem(), 1)).tag);
        // Loss, composition, constraint and database source tabs are not junction result tables.
        if (tag >= 0)
            if (Grid* grid = output_.GRD_JunctionOutput(tag))
                SortGrid(*grid, LST_JctSort.itemData(LST_JctSort.listIndex()), jctOption == kAscending,
                         CHK_JctAbsolute.value() == vbChecked, true);
    }
    if (progress) progress->UnloadProgress();
    Unload();
}

// Sorts the rows below the heading by one column, in four steps: copy the rows and their keys,
// sort a list of row indices, empty the grid, and add the rows again in the new order. Returns
// false only if the user cancelled, and in that case the grid is unchanged.
bool SortOutputForm::SortGrid(Grid& grid, int column, bool ascending, bool absolute, bool isJunction) {
    SortProgressWindow* progress = Link<SortProgressWindow>::get();
    const ListBox& list = isJunction ? LST_JctSort : LST_PipeSort;
    if (progress)
        progress->ShowProgress((isJunction ? "Sorting Junction Table by " : "Sorting Pipe Table by ") +
                               TextBasics::trimmed(list.listIndex() >= 0 ? list.list(list.listIndex()) : ""));
    // A column the grid does not have leaves the table as it is. This counts as finished, so after
    // the pipe table the junction table still gets its turn.
    if (column < 0 || column >= grid.cols()) return true;

    bool asText = false;
    // Column 0 is the number and has no parameter, so it is compared as a number. Column 1 belongs
    // to ids[0], which explains the minus one below.
    if (column >= 1) {
        const OutputOrderList& chosen = isJunction ? model_.Files().OutputControl.JctTableParams : model_.Files().OutputControl.PipeTableParams;
        const OutputParamCatalogue& catalogue = isJunction ? model_.Files().JctOutputParams : model_.Files().PipeOutputParams;
        // A table that never chose its columns shows the default ones: those are what its rows can be sorted by.
    const std::vector<int16_t> ids = OUTPUT::ShownTableIds(chosen, catalogue);
        if (static_cast<size_t>(column) <= ids.size())
            if (const COutputParam* param = catalogue.param(ids[static_cast<size_t>(column) - 1]))
                asText = param->TextOnlyOutput != 0;
    }

    // The grid is hidden while its rows are replaced. Each way out from here on has to restore the
    // earlier visibility, which may have been hidden already.
    const bool wasVisible = grid.visible();
    grid.setVisible(false);
    const int lastCol = grid.cols() - 1;
    const bool coloured = grid.colData(0) != 0;
    const int bodyRows = grid.rows() - 1;
    std::vector<std::string> rowTexts;
    std::vector<int32_t> rowData;
    std::vector<int> rowHeights;
    std::vector<SortKey> keys;
    for (int r = 1; r <= bodyRows; ++r) {
        // The row is taken as one piece of text, in the form AddItem takes it back. Row data and
        // height are not part of that text and are kept beside it, at the same index.
        rowTexts.push_back(grid.clip(r, 0, r, lastCol));
        rowData.push_back(grid.rowData(r));
        rowHeights.push_back(grid.rowHeight(r));
        SortKey key;
        const std::string& cell = grid.textMatrix(r, column);
        if (asText) {
            key.text = TextBasics::trimmed(cell);
        } else {
            key.number = CommonNumbers::ParseSingle(TextBasics::trimmed(cell));
            // Only the key loses its sign, the cell keeps its text. In descending order -5 then
            // comes before 3, where a plain sort would put 3 first.
            if (absolute) key.number = std::fabs(key.number);
        }
        keys.push_back(key);
    }
    if (progress && progress->CancelPressed()) {
        grid.setVisible(wasVisible);
        return false;
    }

    // Rows with equal keys keep their present order.
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Descending swaps the operands instead of reversing the result, which would also reverse
    // equal rows. Keys 3, 5, 3 give the order 1, 0, 2 descending and 0, 2, 1 ascending: the first
    // 3 stays ahead of the second both ways.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const SortKey& x = keys[a];
        const SortKey& y = keys[b];
        if (asText) return ascending ? x.text < y.text : y.text < x.text;
        return ascending ? x.number < y.number : y.number < x.number;
    });
    // The last point at which the user can cancel. From here the rows are removed, and stopping
    // halfway would lose those not yet added back.
    if (progress && progress->CancelPressed()) {
        grid.setVisible(wasVisible);
        return false;
    }

    std::vector<OUTPUT::RowColorList> colours;
    // The colours have to be saved before the rows go, since cutting the grid down to its heading
    // discards the cells that carry them.
    if (coloured) OUTPUT::SaveGridCellColors(grid, colours);
    grid.setRows(1);
    PipeOutputRows* pipeRows = Link<PipeOutputRows>::get();
    for (size_t r = 0; r < order.size(); ++r) {
        const size_t from = order[r];
        const int row = static_cast<int>(r) + 1;
        grid.AddItem(rowTexts[from]);
        grid.setRowData(row, rowData[from]);
        grid.setRowHeight(row, rowHeights[from]);
        // The pipe to row lookup has to follow the move, or it would still point to the pipe's old
        // row. Junction tables have no part in it, and neither do rows whose data is not a
        // positive number.
        if (!isJunction && rowData[from] > 0 && pipeRows)
            pipeRows->SetPipeOutputGridRow(static_cast<int16_t>(rowData[from]), row);
        // The saved colours are indexed by grid row with the heading at 0, while from counts body
        // rows from 0. The body row at index 4 therefore has its colours at index 5.
        if (coloured && from + 1 < colours.size()) OUTPUT::RestoreRowCellColors(grid, colours[from + 1], row);
    }
    grid.setColAlignment(0, SOLVMOD::OutputGridLayout::kCentreBottom);
    grid.setVisible(wasVisible);
    return true;
}
