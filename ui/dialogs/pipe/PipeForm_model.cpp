// The pipe model tab: catalog material, size and type, the cross-section and its dimensions, scaling and the
// friction model; loading them from the working pipe and collecting them back.
#include "ui/dialogs/pipe/PipeForm.h"

#include "model/pipes/PipeSizingLinks.h"
#include "ui/common/NonCircularGeometry.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/NewObjectPreferences.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/views/PipeLists.h"
#include "model/pipes/views/PipeNameLists.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "units/controls/UnitLists.h"

#include "platform/Prompt.h"
#include "model/pipes/PipesState.h"

#include <cmath>

using namespace platform;
using namespace platform::ui;

namespace {

// Compared by text in IsCatalogMaterialSelected, so it has to match the material list's own
// wording for the row without a material, apart from case.
constexpr const char* kUnspecified = "(Unspecified)";

std::string numberText(float value) { return CommonNumbers::textOfSingle(value); }

// Gives 0 when nothing is chosen. Catalog sizes and types are numbered from 1, so for them 0
// safely means no choice; for geometry and friction 0 is a real code, and an empty list there
// reads as geometry 0 or friction model 0.
int32_t selectedData(const ComboBox& combo) {
    return combo.listIndex() >= 0 ? combo.itemData(combo.listIndex()) : 0;
}

bool isUndefinedUnit(const std::string& unit) { return !CommonStrings::IsStringDefined(unit); }

}  // namespace

// Chooses the unit in the list, adding it when the list does not offer it, so that a number is not
// left beside a unit it was not given in. An undefined unit leaves the present choice alone.
void PipeForm::SelectStoredUnit(ComboBox& combo, const std::string& unit) {
    if (!CommonStrings::IsStringDefined(unit)) return;
    if (CommonControls::SelectComboItemByText(combo, unit, false, true, false)) return;
    combo.AddItem(unit);
    combo.setListIndex(combo.newIndex());
}

int16_t PipeForm::GetSelectedGeometry() const { return static_cast<int16_t>(selectedData(CMB_Geometry)); }

// Goes by the shown text and not by the row number. Empty text counts as no catalog material, the
// same as the unspecified row.
bool PipeForm::IsCatalogMaterialSelected() const {
    const std::string text = CMB_Material.text();
    return !text.empty() && !TextBasics::equalsIgnoringCase(text, kUnspecified);
}

// Filling a list can set off its click handler, so loading_ is raised meanwhile. The earlier value
// is put back instead of false, which lets this run inside another load.
void PipeForm::FillPipeFormLists() {
    const bool was = loading_;
    loading_ = true;
    PIPEMod::FillPipeMaterialCombo(CMB_Material, true, 0);
    PIPEMod::FillPipeGeometryCombo(CMB_Geometry);
    PIPEMod::FillFrictionModelCombo(CMB_FrictionType);
    Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_InnerDiameterUnits);
    Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_NonCylinder1Units);
    Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_NonCylinder2Units);
    Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_FrictionUnits);
    Units::FillLengthUnitsList(model_.ModelUnits(), CMB_Length);
    Units::FillMassFlowUnitsList(model_.ModelUnits(), CMB_InitialFlowUnits);
    loading_ = was;
}

void PipeForm::SetDiameterEditable(bool editable) {
    CommonControls::SetTextBoxEnabled(TXT_InnerDiameter, editable, true, false);
}

// Loads the tab from the working pipe: the stored catalog choice, geometry, dimensions with their own units,
// scaling and friction. Stored values are shown as stored, never replaced by catalog values.
void PipeForm::LoadPipeModelData() {
    // While loading_ is set the material, size and type handlers return at once, so selecting
    // stored rows does not overwrite the pipe's values with catalog ones. The geometry, scaling
    // and friction model handlers do run, and are called by hand below.
    const bool was = loading_;
    loading_ = true;
    const CPipe& w = *FormPipeObj;
    CMB_Size.Clear();
    CMB_Type.Clear();
    // Stays -1 when the pipe names no material. That case falls through to the unspecified row
    // with no message, because missing stays empty.
    int materialIndex = -1;
    std::string missing;
    const std::string tail = std::string(" The pipe keeps it as stored unless you choose another material.") +
                             "\n\n" + "The cause is that the original pipe material database is no longer connected." +
                             " To reestablish the pipe material connection to the database, cancel the Pipe "
                             "Specifications window" +
                             " and connect to the original database in Database Manager.";
    if (CommonStrings::IsStringDefined(w.Material)) {
        materialIndex = CommonControls::FindComboIndexByText(CMB_Material, w.Material, false, false);
        // Row 0 stands for no catalog material, so a match there counts as not found.
        if (materialIndex <= 0) missing = "Pipe material '" + w.Material + "' not found in pipe material database.";
    }
    if (materialIndex > 0) {
        CMB_Material.setListIndex(materialIndex);
        CMB_Size.setEnabled(true);
        LBL_Size.setEnabled(true);
        // The row's item data is the material's index in the shared PipeMaterials list; row
        // numbers and catalog indexes need not agree.
        const int16_t m = static_cast<int16_t>(CMB_Material.itemData(materialIndex));
        const CPipeMaterial& material = PipesState().PipeMaterials.at(static_cast<size_t>(m));
        // The whole catalog is listed here, without the size range that FillPipeTypeList applies,
        // so a stored size or type outside the range can still be shown.
        for (int16_t s = 1; s <= material.NumSizes(); ++s) {
            CMB_Size.AddItem(material.PipeSize(s).Name());
            CMB_Size.setItemData(CMB_Size.newIndex(), s);
        }
        // An index of 0 or less means that the material lacks the stored size; the type list is
        // then not filled and a message is prepared.
        const int16_t s = material.GetSizeIndex(w.Size);
        if (s > 0) {
            CommonControls::SelectComboItemByText(CMB_Size, w.Size, false, true, false);
            CMB_Type.setEnabled(true);
            LBL_Type.setEnabled(true);
            const CPipeSize& size = material.PipeSize(s);
            for (int16_t t = 1; t <= size.NumTypes(); ++t) {
                CMB_Type.AddItem(size.PipeType(t).Name);
                CMB_Type.setItemData(CMB_Type.newIndex(), t);
            }
            // An entry equal to the stored type; for a bare schedule the first entry it begins or that begins it.
            int type = -1;
            // The first pass takes an exact match, ignoring case, so a full name wins over a mere
            // prefix found earlier in the list.
            for (int i = 0; i < CMB_Type.listCount() && type < 0; ++i)
                if (TextBasics::equalsIgnoringCase(CMB_Type.list(i), w.MaterialType)) type = i;
            // Looser matching is allowed for these three bare schedules alone; another type name
            // that is not found exactly is reported as missing.
            const bool schedule = TextBasics::equalsIgnoringCase(w.MaterialType, "STD") ||
                                  TextBasics::equalsIgnoringCase(w.MaterialType, "XS") ||
                                  TextBasics::equalsIgnoringCase(w.MaterialType, "XXS");
            // A match has to start at position 0. Stored "STD" accepts an entry such as "STD 40",
            // while stored "XS" does not accept "XXS", where it is found at position 1.
            for (int i = 0; schedule && i < CMB_Type.listCount() && type < 0; ++i)
                if (TextBasics::findIgnoringCase(CMB_Type.list(i), w.MaterialType) == 0 ||
                    TextBasics::findIgnoringCase(w.MaterialType, CMB_Type.list(i)) == 0)
                    type = i;
            if (type >= 0)
                CMB_Type.setListIndex(type);
            else
                missing = "Pipe type/schedule '" + w.MaterialType + "' for material size '" + w.Material + " " +
                          w.Size + "' not found in pipe material database.";
        } else {
            missing = "Pipe size '" + w.Size + "' for material '" + w.Material + "' not found in pipe material database.";
        }
        // Once material, size and type are all found, the material dictates the shape, so the
        // geometry list shrinks to that one entry.
        if (missing.empty()) {
            CMB_Geometry.Clear();
            CMB_Geometry.AddItem(PIPEMod::GetPipeGeometryName(material.Geometry));
            CMB_Geometry.setItemData(0, material.Geometry);
            CMB_Geometry.setListIndex(0);
        }
    }
    // A stored choice the connected databases do not hold stays the pipe's until the person chooses another.
    storedChoiceKept_ = !missing.empty();
    // Reached when the pipe names no material and when part of its choice was not found. Size and
    // type rows filled above are dropped again. Row 0 is chosen while loading_ is set, so
    // CMB_Material_Click returns before it could reset storedChoiceKept_, and the stored names
    // survive until the person picks a material.
    if (materialIndex <= 0 || !missing.empty()) {
        CMB_Material.setListIndex(0);
        CMB_Size.Clear();
        CMB_Type.Clear();
        CMB_Size.setEnabled(false);
        CMB_Type.setEnabled(false);
        LBL_Size.setEnabled(false);
        LBL_Type.setEnabled(false);
        PIPEMod::FillPipeGeometryCombo(CMB_Geometry);
        // Without a catalog entry the shape comes from the pipe itself; a code the list does not
        // hold falls back to the first row.
        const int g = CommonControls::FindComboItemByData(CMB_Geometry, w.Geometry());
        CMB_Geometry.setListIndex(g >= 0 ? g : 0);
        if (!missing.empty()) MsgBox(missing + tail, vbInformation);
    }
    // Called directly to set up the fields for the shape before the stored numbers are written
    // into them.
    CMB_Geometry_Click();
    const bool catalogType = CMB_Type.listIndex() >= 0;
    TXT_InnerDiameter.setText("");
    // A diameter is shown when it is positive and has a unit; otherwise the box stays empty and
    // does not suggest a value.
    if (w.ID() > 0 && !isUndefinedUnit(w.IDUnits())) {
        SelectStoredUnit(CMB_InnerDiameterUnits, w.IDUnits());
        TXT_InnerDiameter.setText(numberText(w.ID()));
    }
    // Comes after both the number and the list have their stored values, so that the entry starts
    // from the unit the number is really in.
    innerDiameter.takeListUnit();
    // Geometry 0 is described by its diameter alone and has no further dimensions to load.
    if (w.Geometry() != 0) {
        if (w.NonCylinderDimension1() > 0) {
            SelectStoredUnit(CMB_NonCylinder1Units, w.NonCylinderDimension1Units());
            TXT_NonCylinder1.setText(numberText(w.NonCylinderDimension1()));
        }
        if (w.NonCylinderDimension2() > 0) {
            SelectStoredUnit(CMB_NonCylinder2Units, w.NonCylinderDimension2Units());
            TXT_NonCylinder2.setText(numberText(w.NonCylinderDimension2()));
        }
    }
    dimension1.takeListUnit();
    dimension2.takeListUnit();
    // Has to follow CMB_Geometry_Click, which opens the diameter box again for geometries 0 and 3.
    if (catalogType) {
        CommonControls::SetTextBoxEnabled(TXT_InnerDiameter, false, false, false);
        CommonControls::SetTextBoxEnabled(TXT_NonCylinder1, false, false, false);
        CommonControls::SetTextBoxEnabled(TXT_NonCylinder2, false, false, false);
    }
    CHK_Scaling.setValue(w.ScalingFactor > 0);
    // The handler writes "0" into the box when scaling is on, so the stored factor is written
    // after it.
    CHK_Scaling_Click();
    if (w.ScalingFactor > 0) TXT_ScalingFactor.setText(numberText(w.ScalingFactor));

    // Friction: the data-set option needs a catalog type; the model and its value as stored.
    OPT_FrictionDatabase[0].setValue(true);
    OPT_FrictionDatabase[1].setEnabled(catalogType);
    CMB_FrictionDatabase.setEnabled(false);
    CMB_FrictionDatabase.Clear();
    if (catalogType) FillFrictionDataSetList();
    // Filling the list also selects the type's default set. That choice is undone here, so a pipe
    // that names no set does not seem to use one.
    CMB_FrictionDatabase.setListIndex(-1);
    if (CommonStrings::IsStringDefined(w.RoughnessDB())) {
        // A set the connected databases no longer hold is kept as the pipe names it.
        int found = CMB_FrictionDatabase.indexOf(w.RoughnessDB());
        // The added row gets item data 0, which CMB_FrictionDatabase_Click ignores, so no catalog
        // values are looked up for it.
        if (found < 0) {
            CMB_FrictionDatabase.AddItem(w.RoughnessDB());
            found = CMB_FrictionDatabase.newIndex();
            CMB_FrictionDatabase.setItemData(found, 0);
        }
        CMB_FrictionDatabase.setListIndex(found);
        OPT_FrictionDatabase[1].setValue(true);
        CMB_FrictionDatabase.setEnabled(true);
    }
    const int f = CommonControls::FindComboItemByData(CMB_FrictionType, w.RoughnessType());
    if (f >= 0) {
        CMB_FrictionType.setListIndex(f);
    } else {
        // A model the typed list does not offer (a data set's own) stays as stored.
        CMB_FrictionType.AddItem(PIPEMod::GetFrictionModelName(w.RoughnessType()));
        CMB_FrictionType.setItemData(CMB_FrictionType.newIndex(), w.RoughnessType());
        CMB_FrictionType.setListIndex(CMB_FrictionType.newIndex());
    }
    // Shows or hides the value and unit boxes for the model and may refill the units, so it runs
    // before the stored friction is written.
    CMB_FrictionType_Click();
    const int16_t model = w.RoughnessType();
    // Models 0, 1, 3 and 4 carry a number; for other codes the friction box is hidden and stays
    // empty.
    const bool hasValue = model == 0 || model == 1 || model == 3 || model == 4;
    TXT_Friction.setText("");
    // Model 0 is a length, so its number is shown only together with a defined unit: 0.002 with no
    // unit leaves the box empty. The other three have no unit and show their number even when it
    // is 0.
    if (hasValue && (model != 0 || !isUndefinedUnit(w.RoughnessUnits()) || w.Roughness() != 0)) {
        if (model == 0) SelectStoredUnit(CMB_FrictionUnits, w.RoughnessUnits());
        if (model != 0 || !isUndefinedUnit(w.RoughnessUnits())) TXT_Friction.setText(numberText(w.Roughness()));
    }
    // A friction that comes from a data set can be read but not typed over.
    if (OPT_FrictionDatabase[1].value()) CommonControls::SetTextBoxEnabled(TXT_Friction, false, false, false);
    loading_ = was;
}

// Tries the last pipe's material, size and type first, if the preferences ask for that, and
// otherwise the default material. Unlike loading, it wants the click handlers to run, because they
// fill the dependent lists and dimensions.
void PipeForm::ApplyDefaultPipeMaterial() {
    const bool was = loading_;
    const NewObjectPreferences& prefs = model_.NewObjectPrefs();
    if (prefs.UseLastPipe != 0 && CommonStrings::IsStringDefined(prefs.LastMaterial)) {
        // The material is selected silently and its handler is then called once by hand, with
        // loading_ down so that it does its work.
        loading_ = true;
        if (CommonControls::SelectComboItemByText(CMB_Material, prefs.LastMaterial, false, true, false)) {
            loading_ = false;
            CMB_Material_Click();
            if (CommonControls::SelectComboItemByText(CMB_Size, prefs.LastSize, false, true, false)) {
                // The size handler has already chosen a type of its own; that is cleared before
                // the last type is looked for.
                CMB_Type.setListIndex(-1);
                if (CommonControls::SelectComboItemByText(CMB_Type, prefs.LastType, false, true, false)) {
                    loading_ = was;
                    return;
                }
            }
        }
    }
    // Also reached when part of the last choice was not found. Handlers must be live here so that
    // choosing the default material fills its sizes and types.
    loading_ = false;
    if (!CommonStrings::IsStringDefined(prefs.DefaultMaterial)) {
        CMB_Material.setListIndex(0);
    } else if (CommonControls::SelectComboItemByText(CMB_Material, prefs.DefaultMaterial, false, true, false) &&
               TextBasics::equalsIgnoringCase(prefs.DefaultMaterial, "Steel")) {
        // Steel starts at "1 inch"; other materials keep the first size, which CMB_Material_Click
        // selects.
        CommonControls::SelectComboItemByText(CMB_Size, "1 inch", false, true, false);
    }
    loading_ = was;
}

// The counterpart of LoadPipeModelData: writes the tab back to the working pipe. Fields that do
// not apply get 0 or "None", so no value from an earlier shape or friction model is left behind.
void PipeForm::CollectPipeModelData() {
    CPipe& w = *FormPipeObj;
    const bool catalog = IsCatalogMaterialSelected();
    // While a stored choice could not be found, the lists show the unspecified row; writing that
    // back would erase the material, size and type the pipe still names.
    if (!storedChoiceKept_) {
        w.Material = catalog ? TextBasics::trimmed(CMB_Material.text()) : "None";
        w.Size = catalog && CMB_Size.listIndex() >= 0 ? CMB_Size.text() : "None";
        w.MaterialType = catalog && CMB_Type.listIndex() >= 0 ? CMB_Type.text() : "None";
    }
    const int16_t geometry = GetSelectedGeometry();
    w.Geometry(geometry);
    float value = 0;
    std::string unit;
    if (geometry != 0) {
        // Values before units: a unit given to a zero value is dropped by the pipe.
        dimension1.read(value, unit);
        w.NonCylinderDimension1(value);
        w.NonCylinderDimension1Units(unit);
        // Geometry 3 has one extra dimension, a coil diameter, and geometries 1, 2 and 4 have two.
        const bool second = geometry == 1 || geometry == 2 || geometry == 4;
        // Both variables still hold the first dimension, so they are reset before the second is
        // read or skipped.
        value = 0, unit = "None";
        if (second) dimension2.read(value, unit);
        w.NonCylinderDimension2(value);
        w.NonCylinderDimension2Units(unit);
    } else {
        w.NonCylinderDimension1(0);
        w.NonCylinderDimension2(0);
        w.NonCylinderDimension1Units("None");
        w.NonCylinderDimension2Units("None");
    }
    innerDiameter.read(value, unit);
    w.ID(value);
    w.IDUnits(unit);
    // A factor of 0 stands for no scaling, and loading ticks the box only for a factor above 0. An
    // empty box therefore saves the same as an unticked one.
    w.ScalingFactor = CHK_Scaling.value() && !TXT_ScalingFactor.text().empty()
                          ? CommonNumbers::ParseSingle(TXT_ScalingFactor.text())
                          : 0.0f;
    const int16_t model = static_cast<int16_t>(selectedData(CMB_FrictionType));
    w.RoughnessType(model);
    w.Roughness(TXT_Friction.text().empty() ? 0.0f : CommonNumbers::ParseSingle(TXT_Friction.text()));
    // Only model 0 is a length with a unit; the other models are saved with "None" even if the
    // hidden unit list still has a choice.
    w.RoughnessUnits(model == 0 && !TXT_Friction.text().empty() ? TextBasics::trimmed(CMB_FrictionUnits.text())
                                                                 : std::string("None"));
    // A data set belongs to a catalog type, so its name is dropped when no catalog material is
    // selected.
    w.RoughnessDB(OPT_FrictionDatabase[1].value() && catalog ? CMB_FrictionDatabase.text() : std::string("None"));
}

// --- handlers ---

void PipeForm::CMB_Material_Click() {
    if (loading_) return;
    // From here the choice is the person's own, so CollectPipeModelData may replace the stored
    // names.
    storedChoiceKept_ = false;
    // Without a catalog material the size and type lists are emptied and locked, and the
    // dimensions and friction are opened for typing.
    if (!IsCatalogMaterialSelected()) {
        CMB_Size.Clear();
        CMB_Type.Clear();
        for (Control* c : std::initializer_list<Control*>{&CMB_Size, &CMB_Type, &LBL_Size, &LBL_Type})
            c->setEnabled(false);
        OPT_FrictionDatabase[0].setValue(true);
        OPT_FrictionDatabase[1].setEnabled(false);
        CMB_FrictionDatabase.setEnabled(false);
        for (TextBox* box : {&TXT_Friction, &TXT_InnerDiameter, &TXT_NonCylinder1, &TXT_NonCylinder2})
            CommonControls::SetTextBoxEnabled(*box, true, true, false);
        CMB_FrictionUnits.setEnabled(true);
        // A catalog material leaves a single shape in this list, so the full set is restored.
        PIPEMod::FillPipeGeometryCombo(CMB_Geometry);
        TXT_InnerDiameter.setText("");
        // Refilling the list can lose the choice, so the unit is noted first and selected again
        // afterwards. The friction unit below is treated the same way.
        const std::string unit = CMB_InnerDiameterUnits.text();
        Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_InnerDiameterUnits);
        SelectStoredUnit(CMB_InnerDiameterUnits, unit);
        TXT_Friction.setText("");
        const std::string frictionUnit = CMB_FrictionUnits.text();
        Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_FrictionUnits);
        SelectStoredUnit(CMB_FrictionUnits, frictionUnit);
        // A data set reduces the model list to its own model; typing a friction needs the full
        // list back.
        PIPEMod::FillFrictionModelCombo(CMB_FrictionType);
        if (highlight_) ApplyHighlight();
        return;
    }
    OPT_FrictionDatabase[1].setEnabled(true);
    CMB_FrictionDatabase.setEnabled(true);
    const int16_t m = static_cast<int16_t>(selectedData(CMB_Material));
    // Index 0 and indexes past the end give null, and the geometry list is then left as it was.
    const CPipeMaterial* material =
        m > 0 && static_cast<size_t>(m) < PipesState().PipeMaterials.size() ? &PipesState().PipeMaterials[static_cast<size_t>(m)] : nullptr;
    if (material) {
        CMB_Geometry.Clear();
        CMB_Geometry.AddItem(PIPEMod::GetPipeGeometryName(material->Geometry));
        CMB_Geometry.setItemData(0, material->Geometry);
        CMB_Geometry.setListIndex(0);
    }
    CMB_Size.setEnabled(true);
    LBL_Size.setEnabled(true);
    // The type list stays locked until CMB_Size_Click opens it.
    CMB_Type.setEnabled(false);
    LBL_Type.setEnabled(false);
    CMB_Size.Clear();
    CMB_Type.Clear();
    TXT_InnerDiameter.setText("");
    // CMB_Type_Click fills this list again and selects the preferred unit when it shows the new
    // type's diameter.
    CMB_InnerDiameterUnits.Clear();
    FillSizeListForSizeRange();
    // Selecting a size starts a chain: CMB_Size_Click fills the types and selects one, and
    // CMB_Type_Click then shows its dimensions and friction.
    if (CMB_Size.listCount() > 0) CMB_Size.setListIndex(0);
    const CPipe& w = *FormPipeObj;
    // Relies on that chain having finished: by now a usable material has both sizes and types. An
    // empty list, for a pipe that names a full catalog choice, is reported.
    if ((CMB_Size.listCount() == 0 || CMB_Type.listCount() == 0) && CommonStrings::IsStringDefined(w.Material) &&
        CommonStrings::IsStringDefined(w.Size) && CommonStrings::IsStringDefined(w.MaterialType)) {
        MsgBox("Could not find pipe material in user database:\n    " + w.Material + ", " + w.Size + ", " +
                   w.MaterialType,
               vbInformation);
        // Choosing row 0 with loading_ down runs this handler again for the unspecified row, which
        // resets the fields, so nothing more is done here.
        CMB_Material.setListIndex(0);
        return;
    }
    if (highlight_) ApplyHighlight();
}

// Refills the types for the new size while trying to keep the type chosen before. The order of
// preference is the same type or schedule, then STD for steel, then the first entry.
void PipeForm::CMB_Size_Click() {
    if (loading_ || CMB_Size.listIndex() < 0) return;
    CMB_Type.setEnabled(true);
    LBL_Type.setEnabled(true);
    // Has to be read before the list is cleared.
    const std::string oldType = CMB_Type.text();
    CMB_Type.Clear();
    const bool steel = TextBasics::equalsIgnoringCase(TextBasics::trimmed(CMB_Material.text()), "Steel");
    std::string schedule;
    if (steel)
        for (const char* prefix : {"STD", "XS", "XXS"})
            if (TextBasics::findIgnoringCase(oldType, prefix) == 0) {
                schedule = prefix;
                break;
            }
    FillPipeTypeList();
    auto find = [this](const std::string& text, bool contains) {
        for (int i = 0; i < CMB_Type.listCount(); ++i) {
            const std::string& entry = CMB_Type.list(i);
            if (TextBasics::equalsIgnoringCase(entry, text) ||
                (contains && TextBasics::findIgnoringCase(entry, text) != std::string::npos))
                return i;
        }
        return -1;
    };
    int choice = -1;
    if (!schedule.empty()) {
        // An entry that is exactly the schedule is preferred; failing that, the first entry that
        // contains it is used.
        choice = find(schedule, false);
        if (choice < 0) choice = find(schedule, true);
    } else if (!oldType.empty()) {
        choice = find(oldType, false);
    }
    // For steel with the old type "Schedule 10" and a size that lacks it, the exact search fails
    // and the standard schedule is tried next. After a change of material the old type is empty,
    // and steel starts here too.
    if (choice < 0 && steel) {
        choice = find("STD", false);
        if (choice < 0) choice = find("STD", true);
    }
    if (choice < 0 && CMB_Type.listCount() > 0) choice = 0;
    // Selecting the row lets CMB_Type_Click load the dimensions. With an empty list nothing is
    // selected.
    if (choice >= 0) CMB_Type.setListIndex(choice);
}

// Lists the types of the chosen size, cut down to the members of a size range when one applies. In
// both cases the item data is the type's index within the catalog size, which is what
// CMB_Type_Click and SelectedCatalogType look up.
void PipeForm::FillPipeTypeList() {
    CMB_Type.Clear();
    const int16_t m = static_cast<int16_t>(selectedData(CMB_Material));
    const int16_t sz = static_cast<int16_t>(selectedData(CMB_Size));
    if (m > 0 && sz > 0 && static_cast<size_t>(m) < PipesState().PipeMaterials.size()) {
        const CPipeMaterial& material = PipesState().PipeMaterials[static_cast<size_t>(m)];
        const PipeSizeRangeSets* sets = model_.PipeList().RangeSets;
        const int16_t range = RestrictingSizeRange();
        // A range number above 0 together with existing range sets means that the choice is
        // restricted.
        if (sz <= material.NumSizes() && range > 0 && sets) {
            const CPipeSize& size = material.PipeSize(sz);
            for (int16_t k = 1; k <= sets->NumMembers(range); ++k) {
                const PipeSizeRangeMember member = sets->Member(range, k);
                // Members of other sizes are passed over, and so is a type that an earlier member
                // has already listed.
                if (!TextBasics::equalsIgnoringCase(member.Size, CMB_Size.text()) || CMB_Type.indexOf(member.Type) >= 0)
                    continue;
                CMB_Type.AddItem(member.Type);
                CMB_Type.setItemData(CMB_Type.newIndex(), size.GetTypeIndex(member.Type));
            }
        } else if (sz <= material.NumSizes()) {
            const CPipeSize& size = material.PipeSize(sz);
            for (int16_t t = 1; t <= size.NumTypes(); ++t) {
                CMB_Type.AddItem(size.PipeType(t).Name);
                CMB_Type.setItemData(CMB_Type.newIndex(), t);
            }
        }
    }
    // Covers a missing material or size as well as a range that holds no type for this size.
    if (CMB_Type.listCount() == 0) {
        Beep();
        MsgBox("Could not find specified custom pipe material size and type in user data file.", vbInformation);
    }
}

void PipeForm::CMB_Type_Click() {
    if (loading_ || CMB_Type.listIndex() < 0) return;
    const int16_t m = static_cast<int16_t>(selectedData(CMB_Material));
    const int16_t sz = static_cast<int16_t>(selectedData(CMB_Size));
    const int16_t t = static_cast<int16_t>(selectedData(CMB_Type));
    // selectedData gives 0 for a list without a choice, so an incomplete choice ends here before
    // the catalog is indexed.
    if (m <= 0 || sz <= 0 || t <= 0 || static_cast<size_t>(m) >= PipesState().PipeMaterials.size()) return;
    const CPipeMaterial& material = PipesState().PipeMaterials[static_cast<size_t>(m)];
    if (sz > material.NumSizes() || t > material.PipeSize(sz).NumTypes()) return;
    const CPipeType& type = material.PipeSize(sz).PipeType(t);
    const auto& preferred = Units::ActiveParameterPreferences().PreferredUnits;
    const std::string diameterUnit = preferred[static_cast<size_t>(Units::DiameterUnits)];
    // The catalogue's dimensions are shown in the preferred units.
    TXT_InnerDiameter.setText("");
    // The unit is selected before the value is shown, because showConverted turns the catalog's
    // number and unit into the unit of the list.
    Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_InnerDiameterUnits);
    SelectStoredUnit(CMB_InnerDiameterUnits, diameterUnit);
    innerDiameter.showConverted(type.ID, type.IDUnits);
    const int16_t geometry = GetSelectedGeometry();
    // For these shapes the first dimension is a length, such as the outer pipe's inner diameter
    // for geometry 1 or the coil diameter for geometry 3.
    if (geometry == 1 || geometry == 3 || geometry == 4) {
        Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_NonCylinder1Units);
        SelectStoredUnit(CMB_NonCylinder1Units, diameterUnit);
        dimension1.showConverted(type.NonCylinder1, type.NonCylinder1Units);
    }
    // Geometry 2 starts from a flow area, so its first list is filled with area units; the wetted
    // perimeter that follows is a length again.
    if (geometry == 2) {
        Units::FillAreaUnitsList(model_.ModelUnits(), CMB_NonCylinder1Units);
        SelectStoredUnit(CMB_NonCylinder1Units, preferred[static_cast<size_t>(Units::AreaUnits)]);
        dimension1.showConverted(type.NonCylinder1, type.NonCylinder1Units);
    }
    // The hydraulic diameter depends on two dimensions, so it is worked out after both are in
    // place. Geometry 3 has no second one and keeps the catalog's diameter.
    if (geometry == 1 || geometry == 2 || geometry == 4) {
        Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_NonCylinder2Units);
        SelectStoredUnit(CMB_NonCylinder2Units, diameterUnit);
        dimension2.showConverted(type.NonCylinder2, type.NonCylinder2Units);
        CalculateHydraulicDiameter();
    }
    // Catalog dimensions are not typed.
    for (TextBox* box : {&TXT_InnerDiameter, &TXT_NonCylinder1, &TXT_NonCylinder2})
        CommonControls::SetTextBoxEnabled(*box, false, false, false);
    // The new type's default data set comes in place of a data set the type lacks (another material's) and of no
    // friction at all; a typed friction, or a set the new type holds too, stays as it is.
    bool keep = !TextBasics::trimmed(TXT_Friction.text()).empty();
    // With the data-set option on, the text in the friction box proves nothing, since it came from
    // the old set. What counts is whether the new type has a set with exactly the same
    // description.
    if (OPT_FrictionDatabase[1].value()) {
        keep = false;
        for (int16_t i = 1; i <= type.NumFrictionDataSets() && !keep; ++i)
            keep = type.FrictionDescription(i) == CMB_FrictionDatabase.text();
    }
    if (!keep) BTN_LoadDefaultFrictionDataSet_Click();
    if (highlight_) ApplyHighlight();
}

// Does not test loading_, because LoadPipeModelData calls it to prepare the fields for the stored
// shape.
void PipeForm::CMB_Geometry_Click() {
    const int16_t code = GetSelectedGeometry();
    NonCircularGeometry::ShowGeometry(model_.ModelUnits(), GeometryControls(), code);
    // Geometries 0 and 3 have a diameter that is typed; for the others it follows from the two
    // dimensions.
    SetDiameterEditable(code == 0 || code == 3);
    FillResistanceGeometryList();
    if (highlight_) ApplyHighlight();
}

NonCircularGeometry::Controls PipeForm::GeometryControls() {
    return {innerDiameter, dimension1, dimension2};
}

void PipeForm::CalculateHydraulicDiameter() {
    NonCircularGeometry::ShowHydraulicDiameter(GeometryControls(), GetSelectedGeometry());
}

void PipeForm::TXT_InnerDiameter_KeyPress(EventArgs& e) {
    const int16_t code = GetSelectedGeometry();
    // Typing is let through for a catalog material, and for geometries where this message does not
    // apply.
    if (CMB_Material.listIndex() > 0 || (code != 1 && code != 2)) return;
    Beep();
    MsgBox(std::string("The Hydraulic Diameter cannot be specfied directly.") +
               " To determine the Hydraulic Diameter, enter the" +
               (code == 1 ? " Outer Pipe ID and Inner Pipe OD." : " Flow Area and Wetted Perimeter."),
           vbExclamation);
    // Setting the key code to 0 drops the keystroke. The diameter is then worked out afresh, so
    // the box shows the computed value again.
    e.keyAscii = 0;
    TXT_InnerDiameter.setText("");
    CalculateHydraulicDiameter();
}

void PipeForm::TXT_InnerDiameter_LostFocus() {
    // An empty box is accepted here without a complaint.
    if (TXT_InnerDiameter.text().empty()) return;
    if (innerDiameter.refused()) {
        entriesValid_ = false;
        return;
    }
    if (GetSelectedGeometry() == 3 && !dimension1.empty()) {
        // Both are compared in the solver's unit, so mixed units work: a 50 mm tube in a 2 inch
        // coil passes, because the coil is 50.8 mm. Equal diameters are refused as well.
        if (innerDiameter.inSolverUnit() >= dimension1.inSolverUnit()) {
            Beep();
            MsgBox(std::string("A tube diameter greater than a coil diameter is not physically meaningful. Please") +
                       " select a tube diameter that is smaller than the coil diameter.",
                   vbExclamation);
            TXT_InnerDiameter.setText("");
            // Focus can go only to a control that is shown and enabled, so both are tested first.
            if (TXT_InnerDiameter.isEffectivelyEnabled() && TXT_InnerDiameter.isEffectivelyVisible())
                TXT_InnerDiameter.SetFocus();
            entriesValid_ = false;
        }
    }
}

void PipeForm::CMB_InnerDiameterUnits_Click() {
    const std::string unit = CMB_InnerDiameterUnits.text();
    // A list that is being refilled has no unit for a moment; reacting to that would lose the unit
    // the number is in.
    if (isUndefinedUnit(unit)) return;
    // For codes 1, 2 and 4 the diameter is computed, so a new unit must restate the same length
    // even without a catalog. While loading, the stored number already belongs to the stored unit
    // and is not converted.
    const int16_t code = GetSelectedGeometry();
    // Catalog and computed values are converted; a typed diameter keeps its number.
    innerDiameter.unitChosen(!loading_ && (IsCatalogMaterialSelected() || code == 1 || code == 2 || code == 4));
}

// The value 1 means the first dimension; any other value is taken as the second.
void PipeForm::CMB_NonCylinderUnits_Click(int which) {
    // A catalog's dimension is converted; a typed one keeps its number.
    (which == 1 ? dimension1 : dimension2).unitChosen(!loading_ && IsCatalogMaterialSelected());
    // A typed number that keeps its digits under a new unit is a different length, so the
    // hydraulic diameter has to be computed again.
    if (!loading_) CalculateHydraulicDiameter();
}

void PipeForm::CHK_Scaling_Click() {
    if (CHK_Scaling.value()) {
        CommonControls::SetTextBoxEnabled(TXT_ScalingFactor, true, true, false);
        // Overwrites whatever the box held, so a caller with a factor to show has to write it
        // after this handler.
        TXT_ScalingFactor.setText("0");
        LBL_Scaling2.setEnabled(true);
        // Focus is not moved while loading, when the person has not ticked anything.
        if (!loading_ && TXT_ScalingFactor.isEffectivelyEnabled() && TXT_ScalingFactor.isEffectivelyVisible())
            TXT_ScalingFactor.SetFocus();
    } else {
        CommonControls::SetTextBoxEnabled(TXT_ScalingFactor, false, true, true);
        LBL_Scaling2.setEnabled(false);
    }
}

// Fits the friction boxes to the model: code 0 has a number and a length unit, codes 1, 3 and 4 a
// number alone, and other codes neither.
void PipeForm::CMB_FrictionType_Click() {
    const int16_t code = static_cast<int16_t>(selectedData(CMB_FrictionType));
    if (code == 0) {
        TXT_Friction.setVisible(true);
        CMB_FrictionUnits.setVisible(true);
        // A bare "0" is treated as a leftover and not as an entry, so it is cleared when the model
        // changes.
        if (TXT_Friction.text() == "0") TXT_Friction.setText("");
        const std::string unit = CMB_FrictionUnits.text();
        Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_FrictionUnits);
        SelectStoredUnit(CMB_FrictionUnits, unit);
    } else if (code == 1 || code == 3 || code == 4) {
        TXT_Friction.setVisible(true);
        if (TXT_Friction.text() == "0") TXT_Friction.setText("");
        CMB_FrictionUnits.setVisible(false);
    } else {
        // The text is cleared and not just hidden, since CollectPipeModelData would otherwise save
        // the unseen number.
        TXT_Friction.setText("");
        TXT_Friction.setVisible(false);
        CMB_FrictionUnits.setVisible(false);
    }
    if (highlight_) ApplyHighlight();
    if (!loading_ && code != 2 && TXT_Friction.isEffectivelyVisible() && TXT_Friction.isEffectivelyEnabled())
        TXT_Friction.SetFocus();
}

// Checks a typed friction when the box is left. What is allowed depends on the model, so the model
// is read again here.
void PipeForm::TXT_Friction_LostFocus() {
    const std::string text = TextBasics::trimmed(TXT_Friction.text());
    if (text.empty()) return;
    std::string message;
    float value = 0;
    const int16_t model = static_cast<int16_t>(selectedData(CMB_FrictionType));
    if (!CommonNumbers::isNumericText(text)) {
        message = std::string("Only real numbers are allowed for pipe roughness values.") + " Please enter a new roughness.";
    } else {
        value = CommonNumbers::ParseSingle(text);
        // Writes the number back in the form's own format before the range checks.
        TXT_Friction.setText(numberText(value));
        // A friction factor and a Hazen-Williams factor must be above 0, while a roughness may be
        // exactly 0, for a smooth pipe.
        if (model == 4 && value <= 0)
            message = std::string("Negative or zero friction factor values are not accepted. Please") +
                      " enter a new friction factor that has a positive value.";
        else if (model == 3 && value <= 0)
            message = std::string("Negative or zero Hazen-Williams factors factor values are not accepted. Please") +
                      " enter a new Hazen-Williams factor that has a positive value.";
        else if (value < 0)
            message = std::string("Negative roughness values are not physically meaningful. Please") +
                      " select a new roughness value.";
    }
    if (message.empty()) return;
    Beep();
    MsgBox(message, vbExclamation);
    // A negative number is offered again without its sign, so -0.5 becomes 0.5. Text that is no
    // number, or a refused 0, leaves the box empty.
    TXT_Friction.setText(value < 0 ? numberText(std::fabs(value)) : std::string());
    if (TXT_Friction.isEffectivelyEnabled() && TXT_Friction.isEffectivelyVisible()) TXT_Friction.SetFocus();
    TXT_Friction.selectAll();
    // Set even when a corrected number was put in the box, because the person has yet to confirm
    // it.
    entriesValid_ = false;
}

// --- friction data sets ---

const CPipeType* PipeForm::SelectedCatalogType() const {
    const int16_t m = static_cast<int16_t>(selectedData(CMB_Material));
    const int16_t sz = static_cast<int16_t>(selectedData(CMB_Size));
    const int16_t t = static_cast<int16_t>(selectedData(CMB_Type));
    // Null tells the callers that the choice is incomplete or no longer matches the catalog.
    // Otherwise the pointer leads into the shared catalog, so it is used at once and not kept.
    if (m <= 0 || sz <= 0 || t <= 0 || static_cast<size_t>(m) >= PipesState().PipeMaterials.size()) return nullptr;
    const CPipeMaterial& material = PipesState().PipeMaterials[static_cast<size_t>(m)];
    if (sz > material.NumSizes() || t > material.PipeSize(sz).NumTypes()) return nullptr;
    return &material.PipeSize(sz).PipeType(t);
}

void PipeForm::FillFrictionDataSetList() {
    const CPipeType* type = SelectedCatalogType();
    if (!type) return;
    // Selecting the default below must not load its friction; callers that want that run
    // CMB_FrictionDatabase_Click themselves.
    const bool was = loading_;
    loading_ = true;
    CMB_FrictionDatabase.Clear();
    for (int16_t i = 1; i <= type->NumFrictionDataSets(); ++i) {
        CMB_FrictionDatabase.AddItem(type->FrictionDescription(i));
        CMB_FrictionDatabase.setItemData(CMB_FrictionDatabase.newIndex(), i);
    }
    const int found = CMB_FrictionDatabase.indexOf(type->FrictionDataSetDefault());
    // Falls back to the first set when the default is not in the list, and to no choice when the
    // type has no sets.
    CMB_FrictionDatabase.setListIndex(found >= 0 ? found : CMB_FrictionDatabase.listCount() > 0 ? 0 : -1);
    loading_ = was;
}

void PipeForm::OPT_FrictionDatabase_Click(int index) {
    if (loading_) return;
    // Back to a typed friction: the box is opened, the full model list returns with its first
    // entry chosen, and the unit in use is carried over.
    if (index == 0) {
        CommonControls::SetTextBoxEnabled(TXT_Friction, true, true, false);
        const std::string unit = CMB_FrictionUnits.text();
        PIPEMod::FillFrictionModelCombo(CMB_FrictionType);
        CMB_FrictionType.setListIndex(0);
        CMB_FrictionType_Click();
        if (CommonStrings::IsStringDefined(unit)) {
            const int u = CMB_FrictionUnits.indexOf(unit);
            // When the refilled list lacks the old unit, u is -1 and the list is left without a
            // choice.
            CMB_FrictionUnits.setListIndex(u);
        }
        CMB_FrictionDatabase.setEnabled(false);
        return;
    }
    CMB_FrictionDatabase.setEnabled(true);
    FillFrictionDataSetList();
    // The list was filled silently with the default set chosen, so the handler is run by hand to
    // load that set's friction.
    CMB_FrictionDatabase_Click();
}

void PipeForm::CMB_FrictionDatabase_Click() {
    if (loading_ || CMB_FrictionDatabase.listIndex() < 0) return;
    const CPipeType* type = SelectedCatalogType();
    const int16_t i = static_cast<int16_t>(CMB_FrictionDatabase.itemData(CMB_FrictionDatabase.listIndex()));
    // Item data 0 marks a set kept from the pipe that the catalog does not hold; there is nothing
    // to load for it.
    if (!type || i <= 0) return;
    TXT_Friction.setText("");
    const int16_t model = type->FrictionModel(i);
    // The set fixes its own model, so that becomes the single entry, even if the typed list would
    // not offer it.
    CMB_FrictionType.Clear();
    CMB_FrictionType.AddItem(PIPEMod::GetFrictionModelName(model));
    CMB_FrictionType.setItemData(0, model);
    CMB_FrictionType.setListIndex(0);
    CMB_FrictionType_Click();
    // Comes after the model handler, which can move the focus to the box while it is still
    // enabled.
    CommonControls::SetTextBoxEnabled(TXT_Friction, false, false, false);
    const float value = type->FrictionValue(i);
    // Models other than 0 have no unit, so the number is shown as it is; a value of 0 or less
    // leaves the box empty.
    if (model != 0) {
        if (value > 0) TXT_Friction.setText(numberText(value));
        return;
    }
    // A roughness is a length: the preferred unit is selected first, and the set's value is then
    // converted into it.
    SelectStoredUnit(CMB_FrictionUnits,
                     Units::ActiveParameterPreferences().PreferredUnits[static_cast<size_t>(Units::DiameterUnits)]);
    roughness.showConverted(value, type->FrictionValueUnits(i));
}

// With a data set, 0.0018 inches becomes 0.04572 when millimetres are chosen; the same number
// typed by hand stays 0.0018.
void PipeForm::CMB_FrictionUnits_Click() {
    // A list refilled or left without a choice keeps the unit the number is in.
    if (isUndefinedUnit(CMB_FrictionUnits.text())) return;
    // A data set's roughness is one length whatever unit shows it; a number the engineer typed keeps its digits.
    roughness.unitChosen(OPT_FrictionDatabase[1].value() && IsCatalogMaterialSelected());
}

void PipeForm::BTN_LoadDefaultFrictionDataSet_Click() {
    const CPipeType* type = SelectedCatalogType();
    // The stored set name is dropped from the working pipe right away, without waiting for
    // CollectPipeModelData.
    FormPipeObj->RoughnessDB("None");
    // Without a type or without sets there is no default to load, so the form returns to a typed
    // friction and the data-set option is locked.
    if (!type || type->NumFrictionDataSets() == 0) {
        OPT_FrictionDatabase[0].setValue(true);
        OPT_FrictionDatabase[1].setEnabled(type != nullptr && type->NumFrictionDataSets() > 0);
        OPT_FrictionDatabase_Click(0);
        return;
    }
    OPT_FrictionDatabase[1].setEnabled(true);
    if (!OPT_FrictionDatabase[1].value()) OPT_FrictionDatabase[1].setValue(true);
    // Called directly so that the default set is loaded again even when the option was already on.
    OPT_FrictionDatabase_Click(1);
}
