// The catalog lists of the pipe model tab while an optimized pipe has a size range set: only the set's material,
// sizes and types are offered, and the engineer's choice and friction data set are kept wherever the new lists
// still hold them.
#include "ui/dialogs/pipe/PipeForm.h"

#include "foundation/CommonStrings.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/PipeSizingLinks.h"
#include "model/pipes/views/PipeLists.h"
#include "model/pipes/PipesState.h"

#include <algorithm>

using namespace platform::ui;

namespace {

// Entry of the full material list for a pipe without catalog material; RefreshCatalogForSizeRange
// then restores the typed dimensions.
constexpr const char* kUnspecifiedMaterial = "(Unspecified)";

// Gives 0 when nothing is selected, which FillSizeListForSizeRange treats as no material.
int32_t selectedItemData(const ComboBox& combo) {
    const int i = combo.listIndex();
    return i >= 0 ? combo.itemData(i) : 0;
}

// Selects an entry by its text; false (and no change) when the list has none.
bool selectByText(ComboBox& combo, const std::string& text, bool scheduleNames) {
    // A remembered blank counts as not found, so it cannot match a blank entry.
    if (text.empty()) return false;
    const int i = CommonControls::FindComboIndexByText(combo, text, false, scheduleNames);
    if (i < 0) return false;
    combo.setListIndex(i);
    return true;
}

}  // namespace

// Gives 0 when there are no sets, the pipe is not set to option 1 of OPT_Optimize, or no range is
// selected. Callers treat only a value above 0 as a restriction.
int16_t PipeForm::RestrictingSizeRange() {
    const PipeSizeRangeSets* sets = model_.PipeList().RangeSets;
    if (!sets || !OPT_Optimize[1].value() || LST_SizeRanges.listIndex() < 0) return 0;
    return sets->FindPipeSizeRangeIndex(LST_SizeRanges.list(LST_SizeRanges.listIndex()));
}

// Refills the sizes for the selected material, from the range's members or from the whole catalog.
// The type list is emptied as well, since its entries belonged to the size that is now gone.
void PipeForm::FillSizeListForSizeRange() {
    CMB_Size.Clear();
    CMB_Type.Clear();
    const int32_t m = selectedItemData(CMB_Material);
    if (m <= 0 || static_cast<size_t>(m) >= PipesState().PipeMaterials.size()) return;
    const CPipeMaterial& material = PipesState().PipeMaterials[static_cast<size_t>(m)];
    const PipeSizeRangeSets* sets = model_.PipeList().RangeSets;
    if (const int16_t range = RestrictingSizeRange(); range > 0 && sets) {
        for (int16_t k = 1; k <= sets->NumMembers(range); ++k) {
            const std::string size = sets->Member(range, k).Size;
            // Members of a range can share a size and differ in type, so a size is added once:
            // members of 4, 4 and 6 inches give two entries.
            bool held = false;
            for (int i = 0; i < CMB_Size.listCount() && !held; ++i)
                held = TextBasics::equalsIgnoringCase(CMB_Size.list(i), size);
            if (held) continue;
            CMB_Size.AddItem(size);
            // The item data is the size's index within the material, as in the unrestricted
            // branch, so readers of the list need not know which branch filled it.
            CMB_Size.setItemData(CMB_Size.newIndex(), material.GetSizeIndex(size));
        }
    } else {
        for (int16_t i = 1; i <= material.NumSizes(); ++i) {
            CMB_Size.AddItem(material.PipeSize(i).Name());
            CMB_Size.setItemData(CMB_Size.newIndex(), i);
        }
    }
    CMB_Size.setListIndex(-1);
}

void PipeForm::LST_SizeRanges_Click() {
    // Filling the dialog may select a range too; the lists are rebuilt only for a selection made
    // after loading.
    if (loading_) return;
    RefreshCatalogForSizeRange();
}

PipeForm::FrictionSelection PipeForm::RememberFrictionSelection() {
    FrictionSelection f;
    // -1 records that neither option was on, and RestoreFrictionSelection then changes nothing.
    f.option = OPT_FrictionDatabase[0].value() ? 0 : OPT_FrictionDatabase[1].value() ? 1 : -1;
    f.dataSet = CMB_FrictionDatabase.text();
    f.model = CMB_FrictionType.text();
    f.value = TXT_Friction.text();
    f.unit = CMB_FrictionUnits.text();
    return f;
}

void PipeForm::RestoreFrictionSelection(const FrictionSelection& remembered) {
    if (remembered.option < 0) return;
    // An option that is already on gets its handler called directly, so its lists are set up
    // before the texts below are looked up in them.
    if (OPT_FrictionDatabase[remembered.option].value()) OPT_FrictionDatabase_Click(remembered.option);
    else OPT_FrictionDatabase[remembered.option].setValue(true);
    if (OPT_FrictionDatabase[1].value()) {
        selectByText(CMB_FrictionDatabase, remembered.dataSet, false);
        selectByText(CMB_FrictionUnits, remembered.unit, false);
    } else if (OPT_FrictionDatabase[0].value()) {
        selectByText(CMB_FrictionType, remembered.model, false);
        selectByText(CMB_FrictionUnits, remembered.unit, false);
        // The value goes in last, so that nothing set off by selecting the model or unit can
        // replace it.
        TXT_Friction.setText(remembered.value);
    }
}

// Keeps texts rather than list positions, because the lists are about to be refilled and the same
// entry may land elsewhere.
PipeForm::CatalogChoice PipeForm::RememberCatalogChoice() {
    CatalogChoice c;
    c.friction = RememberFrictionSelection();
    c.geometry = selectedItemData(CMB_Geometry);
    c.diameter = TXT_InnerDiameter.text();
    c.diameterUnit = CMB_InnerDiameterUnits.text();
    c.dim1 = TXT_NonCylinder1.text();
    c.dim1Unit = CMB_NonCylinder1Units.text();
    c.dim2 = TXT_NonCylinder2.text();
    c.dim2Unit = CMB_NonCylinder2Units.text();
    c.material = CMB_Material.text();
    c.catalog = IsCatalogMaterialSelected();
    if (c.catalog) {
        c.size = CMB_Size.text();
        c.type = PIPEMod::GetScheduleName(CMB_Type.text());
    } else if (!TextBasics::trimmed(c.diameter).empty()) {
        // Without a catalog material the typed diameter stands in as a size name, such as "2
        // inches", so that a range or catalog holding that size can still match it.
        c.size = TextBasics::trimmed(c.diameter) + " " + c.diameterUnit;
    }
    return c;
}

// Rebuilds the lists after a range is chosen or left: it remembers the present choice, refills the
// materials, then selects the remembered entries again as far as they exist. The friction data
// comes back only after that, because it depends on the selected material.
void PipeForm::RefreshCatalogForSizeRange() {
    CatalogChoice r = RememberCatalogChoice();
    auto shown = [&] { return CMB_Material.text() + "\n" + CMB_Size.text() + "\n" + CMB_Type.text(); };
    // Selects the remembered material, size and type, each only when the one before was found.
    auto selectRemembered = [&] {
        if (!selectByText(CMB_Material, r.material, false)) return false;
        if (!selectByText(CMB_Size, r.size, false)) return false;
        return selectByText(CMB_Type, r.type, true);
    };
    // A successful search is not enough to restore the friction data: the texts finally shown must
    // equal the remembered ones exactly.
    auto sameChoice = [&] {
        return CMB_Material.text() == r.material && CMB_Size.text() == r.size &&
               PIPEMod::GetScheduleName(CMB_Type.text()) == r.type;
    };

    const PipeSizeRangeSets* sets = model_.PipeList().RangeSets;
    if (const int16_t range = RestrictingSizeRange(); range > 0 && sets) {
        // Stored on first entry only, so moving from one range to another keeps the choice made
        // before the first.
        if (!beforeSizeRange_) beforeSizeRange_ = r;
        const std::string rangeMaterial = sets->Material(range);
        CMB_Material.Clear();
        CMB_Material.AddItem(rangeMaterial);
        CMB_Material.setItemData(0, CUSTOM::FindPipeMaterialByName(rangeMaterial));
        const bool all = selectRemembered();
        // When the old choice is not in the range and its option flag is 0, a middle member is
        // chosen in its place. With another flag, or no members, whatever was found stays.
        if (!all && sets->OptionFlag(range) == 0 && sets->NumMembers(range) > 0) {
            CMB_Material.setListIndex(0);
            TXT_InnerDiameter.setText("");
            // Members count from 1: five members give number 2, and a single one gives max(1, 0) =
            // 1.
            const PipeSizeRangeMember middle =
                sets->Member(range, static_cast<int16_t>(std::max(1, sets->NumMembers(range) / 2)));
            selectByText(CMB_Size, middle.Size, false);
            // The cascade may already show that size and type, and then selecting them again shows no diameter.
            if (selectByText(CMB_Type, middle.Type, true)) CMB_Type_Click();
        }
        if (all && sameChoice()) RestoreFrictionSelection(r.friction);
        // Taken after the selections, so that on leaving the range a later edit shows up as a
        // difference.
        imposedBySizeRange_ = shown();
        FRM_Size.setCaption("Size  (From Optimization Size Range)");
        return;
    }

    // Leaving the range while the member it chose still stands: the engineer's own choice comes back.
    if (beforeSizeRange_ && shown() == imposedBySizeRange_) r = *beforeSizeRange_;
    // Both are cleared once r holds the choice to restore, so the next range entered records a
    // fresh one.
    beforeSizeRange_.reset();
    imposedBySizeRange_.clear();
    PIPEMod::FillPipeMaterialCombo(CMB_Material, true, 0);
    const bool all = selectRemembered();
    FRM_Size.setCaption("Size");
    // An unspecified material has no catalog entry to supply the section, so geometry, dimensions
    // and units are all put back from memory.
    if (TextBasics::equalsIgnoringCase(CMB_Material.text(), kUnspecifiedMaterial)) {
        for (int i = 0; i < CMB_Geometry.listCount(); ++i)
            if (CMB_Geometry.itemData(i) == r.geometry) CMB_Geometry.setListIndex(i);
        TXT_InnerDiameter.setText(r.diameter);
        selectByText(CMB_InnerDiameterUnits, r.diameterUnit, false);
        TXT_NonCylinder1.setText(r.dim1);
        selectByText(CMB_NonCylinder1Units, r.dim1Unit, false);
        TXT_NonCylinder2.setText(r.dim2);
        selectByText(CMB_NonCylinder2Units, r.dim2Unit, false);
        RestoreFrictionSelection(r.friction);
    } else if (r.catalog && all && sameChoice()) {
        // The catalog supplies the dimensions here, so only the friction data and the units they
        // are shown in are restored.
        RestoreFrictionSelection(r.friction);
        selectByText(CMB_InnerDiameterUnits, r.diameterUnit, false);
        selectByText(CMB_NonCylinder1Units, r.dim1Unit, false);
        selectByText(CMB_NonCylinder2Units, r.dim2Unit, false);
    }
}
