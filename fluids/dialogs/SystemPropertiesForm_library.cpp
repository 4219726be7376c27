// The chemical library's list of the System Properties dialog (also filled into the mixture dialog), the
// library search, and the fluid database dialog opened from the fluid list.
#include "fluids/dialogs/SystemPropertiesForm.h"

#include <algorithm>

#include "fluids/FluidCatalogue.h"
#include "fluids/dialogs/ChemLibFluidList.h"
#include "fluids/dialogs/FluidEditListForm.h"
#include "platform/ui/Screen.h"

using namespace platform::ui;

namespace {
// Library numbers that are never offered to the user.
constexpr int kFirstHiddenEntry = 601;
constexpr int kLastHiddenEntry = 755;
}  // namespace

void SystemPropertiesForm::FillChemicalLibraryList(ListView& list) {
    if (FLUID::FluidDialogsState().ChemFluidCount == 0) FLUID::LoadChemLibFluidList();
    list.Clear();
    list.clearColumns();
    list.addColumn("Name", 2500, lvwColumnLeft);
    list.addColumn("Synonym #1", 1500, lvwColumnLeft);
    list.addColumn("Synonym #2", 1500, lvwColumnLeft);
    list.addColumn("Formula", 1000, lvwColumnLeft);
    list.addColumn("Structure", 2000, lvwColumnLeft);
    const int last = std::min<int>(FLUID::FluidDialogsState().ChemFluidCount, static_cast<int>(FLUID::FluidDialogsState().ChemFluidList.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const FLUID::ChemFluidEntry& entry = FLUID::FluidDialogsState().ChemFluidList[static_cast<size_t>(i)];
        if (entry.Name.empty() || (i >= kFirstHiddenEntry && i <= kLastHiddenEntry)) continue;
        const int item = list.Add(FLUID::BuildFluidKey(0, 0) + std::to_string(i), entry.Name);
        list.setSubItem(item, 1, entry.Synonym1);
        list.setSubItem(item, 2, entry.Synonym2);
        list.setSubItem(item, 3, entry.Formula);
        list.setSubItem(item, 4, entry.Structure);
    }
}

void SystemPropertiesForm::BTN_Search_Click() {
    FLUID::SearchFluidList(LVW_AvailableFluids);
    LVW_AvailableFluids.SetFocus();
}

void SystemPropertiesForm::BTN_EditFluids_Click() {
    screen().setMousePointer(vbHourglass);
    FluidEditListForm fluids;
    fluids.Show(vbModal);
    if (fluids.isLoaded()) fluids.Unload();
    screen().setMousePointer(vbDefault);
    FillAvailableList(1);
}
