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

constexpr const char* kUnspecifiedMaterial = "(Unspecified)";

int32_t selectedItemData(const ComboBox& combo) {
    const int i = combo.listIndex();
    return i >= 0 ? combo.itemData(i) : 0;
}

// Selects an entry by its text; false (and no change) when the list has none.
bool selectByText(ComboBox& combo, const std::string& text, bool scheduleNames) {
    if (text.empty()) return false;
    const int i = CommonControls::FindComboIndexByText(combo, text, false, scheduleNames);
    if (i < 0) return false;
    combo.setListIndex(i);
    return true;
}

}  // namespace

int16_t PipeForm::RestrictingSizeRange() {
    const PipeSizeRangeSets* sets = PipeSizeRangeSetsLink::get();
    if (!sets || !OPT_Optimize[1].value() || LST_SizeRanges.listIndex() < 0) return 0;
    return sets->FindPipeSizeRangeIndex(LST_SizeRanges.list(LST_SizeRanges.listIndex()));
}

void PipeForm::FillSizeListForSizeRange() {
    CMB_Size.Clear();
    CMB_Type.Clear();
    const int32_t m = selectedItemData(CMB_Material);
    if (m <= 0 || static_cast<size_t>(m) >= PipesState().PipeMaterials.size()) return;
    const CPipeMaterial& material = PipesState().PipeMaterials[static_cast<size_t>(m)];
    const PipeSizeRangeSets* sets = PipeSizeRangeSetsLink::get();
    if (const int16_t range = RestrictingSizeRange(); range > 0 && sets) {
        for (int16_t k = 1; k <= sets->NumMembers(range); ++k) {
            const std::string size = sets->Member(range, k).Size;
            bool held = false;
            for (int i = 0; i < CMB_Size.listCount() && !held; ++i)
                held = TextBasics::equalsIgnoringCase(CMB_Size.list(i), size);
            if (held) continue;
            CMB_Size.AddItem(size);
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
    if (loading_) return;
    RefreshCatalogForSizeRange();
}

PipeForm::FrictionSelection PipeForm::RememberFrictionSelection() {
    FrictionSelection f;
    f.option = OPT_FrictionDatabase[0].value() ? 0 : OPT_FrictionDatabase[1].value() ? 1 : -1;
    f.dataSet = CMB_FrictionDatabase.text();
    f.model = CMB_FrictionType.text();
    f.value = TXT_Friction.text();
    f.unit = CMB_FrictionUnits.text();
    return f;
}

void PipeForm::RestoreFrictionSelection(const FrictionSelection& remembered) {
    if (remembered.option < 0) return;
    if (OPT_FrictionDatabase[remembered.option].value()) OPT_FrictionDatabase_Click(remembered.option);
    else OPT_FrictionDatabase[remembered.option].setValue(true);
    if (OPT_FrictionDatabase[1].value()) {
        selectByText(CMB_FrictionDatabase, remembered.dataSet, false);
        selectByText(CMB_FrictionUnits, remembered.unit, false);
    } else if (OPT_FrictionDatabase[0].value()) {
        selectByText(CMB_FrictionType, remembered.model, false);
        selectByText(CMB_FrictionUnits, remembered.unit, false);
        TXT_Friction.setText(remembered.value);
    }
}

void PipeForm::RefreshCatalogForSizeRange() {
    const FrictionSelection friction = RememberFrictionSelection();
    const int32_t geometry = selectedItemData(CMB_Geometry);
    const std::string diameter = TXT_InnerDiameter.text(), diameterUnit = CMB_InnerDiameterUnits.text();
    const std::string dim1 = TXT_NonCylinder1.text(), dim1Unit = CMB_NonCylinder1Units.text();
    const std::string dim2 = TXT_NonCylinder2.text(), dim2Unit = CMB_NonCylinder2Units.text();
    const std::string material = CMB_Material.text();
    const bool catalog = IsCatalogMaterialSelected();
    std::string size, type;
    if (catalog) {
        size = CMB_Size.text();
        type = PIPEMod::GetScheduleName(CMB_Type.text());
    } else if (!TextBasics::trimmed(diameter).empty()) {
        size = TextBasics::trimmed(diameter) + " " + diameterUnit;
    }
    // Selects the remembered material, size and type, each only when the one before was found.
    auto selectRemembered = [&] {
        if (!selectByText(CMB_Material, material, false)) return false;
        if (!selectByText(CMB_Size, size, false)) return false;
        return selectByText(CMB_Type, type, true);
    };
    auto sameChoice = [&] {
        return CMB_Material.text() == material && CMB_Size.text() == size &&
               PIPEMod::GetScheduleName(CMB_Type.text()) == type;
    };

    const PipeSizeRangeSets* sets = PipeSizeRangeSetsLink::get();
    if (const int16_t range = RestrictingSizeRange(); range > 0 && sets) {
        const std::string rangeMaterial = sets->Material(range);
        CMB_Material.Clear();
        CMB_Material.AddItem(rangeMaterial);
        CMB_Material.setItemData(0, CUSTOM::FindPipeMaterialByName(rangeMaterial));
        const bool all = selectRemembered();
        if (!all && sets->OptionFlag(range) == 0 && sets->NumMembers(range) > 0) {
            CMB_Material.setListIndex(0);
            TXT_InnerDiameter.setText("");
            const PipeSizeRangeMember middle =
                sets->Member(range, static_cast<int16_t>(std::max(1, sets->NumMembers(range) / 2)));
            selectByText(CMB_Size, middle.Size, false);
            // The cascade may already show that size and type, and then selecting them again shows no diameter.
            if (selectByText(CMB_Type, middle.Type, true)) CMB_Type_Click();
        }
        if (all && sameChoice()) RestoreFrictionSelection(friction);
        FRM_Size.setCaption("Size  (From Optimization Size Range)");
        return;
    }

    PIPEMod::FillPipeMaterialCombo(CMB_Material, true, 0);
    const bool all = selectRemembered();
    FRM_Size.setCaption("Size");
    if (TextBasics::equalsIgnoringCase(CMB_Material.text(), kUnspecifiedMaterial)) {
        for (int i = 0; i < CMB_Geometry.listCount(); ++i)
            if (CMB_Geometry.itemData(i) == geometry) CMB_Geometry.setListIndex(i);
        TXT_InnerDiameter.setText(diameter);
        selectByText(CMB_InnerDiameterUnits, diameterUnit, false);
        TXT_NonCylinder1.setText(dim1);
        selectByText(CMB_NonCylinder1Units, dim1Unit, false);
        TXT_NonCylinder2.setText(dim2);
        selectByText(CMB_NonCylinder2Units, dim2Unit, false);
        RestoreFrictionSelection(friction);
    } else if (catalog && all && sameChoice()) {
        RestoreFrictionSelection(friction);
        selectByText(CMB_InnerDiameterUnits, diameterUnit, false);
        selectByText(CMB_NonCylinder1Units, dim1Unit, false);
        selectByText(CMB_NonCylinder2Units, dim2Unit, false);
    }
}
