#include "model/pipes/views/PipeLists.h"

#include <algorithm>
#include <vector>

#include "model/pipes/CAddLossMgr.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod_lists.h"
#include "model/pipes/PipeSelectionLinks.h"
#include "platform/ui/Form.h"
#include "model/pipes/PipesState.h"

namespace PIPEMod {

namespace {

struct PipeEntry {
    std::string text;
    int32_t itemData;
    bool selected;
};

std::vector<PipeEntry> pipeEntries(const PipeListModuleState& pipes, bool forListBox, bool selectFromSelection,
                                   bool itemDataIsNumber) {
    std::vector<int16_t> numbers;
    const int last = std::min<int>(pipes.NumPipes, static_cast<int>(pipes.Pipes.size()) - 1);
    for (int i = 1; i <= last; ++i) numbers.push_back(pipes.Pipes[i].Number());
    std::sort(numbers.begin(), numbers.end());
    std::vector<int16_t> selection;
    if (selectFromSelection)
        if (const auto* workspace = PipeSelectionWorkspaceLink::get()) selection = workspace->SelectedPipeIndexes();
    std::vector<PipeEntry> entries;
    for (const int16_t number : numbers) {
        const int16_t j = WORKMOD::PipeIndexByNumberIn(pipes, number);
        if (j < 1) continue;
        const CPipe& pipe = pipes.Pipes[j];
        std::string text =
            forListBox ? std::to_string(number) + "\t" + pipe.Name() : pipe.NumberAndName(false, 3, false);
        entries.push_back({std::move(text), itemDataIsNumber ? number : j,
                           std::find(selection.begin(), selection.end(), j) != selection.end()});
    }
    return entries;
}

}  // namespace

void FillPipeListBox(const PipeListModuleState& pipes, platform::ui::ListBox& list, bool selectFromSelection,
                     bool itemDataIsNumber) {
    list.Clear();
    for (const auto& entry : pipeEntries(pipes, true, selectFromSelection, itemDataIsNumber)) {
        list.AddItem(entry.text);
        const int at = list.newIndex();
        list.setItemData(at, entry.itemData);
        if (entry.selected) list.setSelected(at, true);
    }
    // A check-box list keeps no current entry: choosing one would tick it.
    if (list.style() != platform::ui::vbListBoxCheckbox) list.setListIndex(list.listCount() > 0 ? 0 : -1);
}

void FillPipeListBox(const PipeListModuleState& pipes, platform::ui::ComboBox& combo, bool selectFromSelection,
                     bool itemDataIsNumber) {
    combo.Clear();
    for (const auto& entry : pipeEntries(pipes, false, selectFromSelection, itemDataIsNumber)) {
        combo.AddItem(entry.text);
        combo.setItemData(combo.newIndex(), entry.itemData);
    }
    combo.setListIndex(combo.listCount() > 0 ? 0 : -1);
}

void FillPipeMaterialCombo(platform::ui::ComboBox& combo, bool addUnspecified, int16_t cylindricalOnly) {
    combo.Clear();
    if (addUnspecified) combo.AddItem("(Unspecified)");
    const int last = std::min<int>(PipesState().NumPipeMaterials, static_cast<int>(PipesState().PipeMaterials.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        if (cylindricalOnly == -1 && PipesState().PipeMaterials[i].Geometry != 0) continue;
        combo.AddItem(PipesState().PipeMaterials[i].Name());
        combo.setItemData(combo.newIndex(), i);
    }
}

void ShowLossSummaryCategory(const platform::ui::ListBox& summary, platform::ui::TabDialog& tabs) {
    const int current = summary.listIndex();
    const bool hasCurrent = current >= 0 && current < summary.listCount();
    const int32_t data = hasCurrent ? summary.itemData(current) : 0;
    const int16_t category = data > 0 ? static_cast<int16_t>(CAddLossMgr::GetAddLossCatFromRef(data)) : -1;
    const int16_t tab = LossSummaryTabForItemData(hasCurrent, data, category);
    if (tab < tabs.tabs()) tabs.setTab(tab);
}

int16_t ParseLossListItem(const platform::ui::ListBox& list, int index) {
    if (index < 0 || index >= list.listCount()) return 0;
    return ParseLossListEntry(list.list(index));
}

void CloseAddLossPipeForm() {
    for (platform::ui::Form* form : platform::ui::loadedForms())
        if (form != nullptr && form->caption() == "Additional Pipe Losses") form->Unload();
}

}  // namespace PIPEMod
