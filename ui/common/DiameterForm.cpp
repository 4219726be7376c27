#include "ui/common/DiameterForm.h"

#include "ui/common/DialogLinks.h"
#include "ui/common/Junction.h"
#include "ui/common/NonCircularGeometry.h"

#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/PIPEMod.h"
#include "units/controls/UnitLists.h"

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "units/UnitsConversion.h"

#include "platform/Format.h"
#include "foundation/controls/CommonControls.h"

#include "platform/Prompt.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "model/pipes/PipesState.h"

#include <cmath>

using namespace platform::ui;

namespace {

// Selects the unit in a list, adding it first when the list lacks it.
void selectAddingUnit(ComboBox& combo, const std::string& unit) {
    if (Junction::SelectListedUnit(combo, unit) || unit.empty()) return;
    combo.AddItem(unit);
    combo.setListIndex(combo.newIndex());
}

const CPipeMaterial* materialAt(int32_t index) {
    if (index < 1 || index > PipesState().NumPipeMaterials || static_cast<size_t>(index) >= PipesState().PipeMaterials.size()) return nullptr;
    return &PipesState().PipeMaterials[static_cast<size_t>(index)];
}

}  // namespace

DiameterForm::DiameterForm(const Units::UnitsModelModuleState& units)
    : Form("DiameterForm", "Nominal Diameter"), units_(units) {
    setKeyPreview(true);
    LBL_Material.setCaption("Pipe Mate&rial:");
    LBL_Size.setCaption("Si&ze:");
    LBL_Type.setCaption("T&ype:");
    LBL_Geometry.setCaption("Pipe G&eometry:");
    LBL_InnerDiameter.setCaption("Inner &Diameter:");
    LBL_NonCylinder1.setCaption("Duct &Width:");
    LBL_NonCylinder2.setCaption("Duct &Height:");
    LBL_Flange.setCaption("&Flange Name:");
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    Move(0, 0, 5400, 3585);
    on(Event::Load, [this](EventArgs&) {
        CommonControls::CenterFormUpperThird(*this);
        FillMaterialList();
    });
    on(Event::KeyDown, [this](EventArgs& e) { Form_KeyDown(e); });
    CMB_Material.on(Event::Click, [this](EventArgs&) { CMB_Material_Click(); });
    CMB_Size.on(Event::Click, [this](EventArgs&) { CMB_Size_Click(); });
    CMB_Type.on(Event::Click, [this](EventArgs&) { CMB_Type_Click(); });
    CMB_Geometry.on(Event::Click, [this](EventArgs&) { CMB_Geometry_Click(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { Hide(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Hide();
    });
    BTN_Help.on(Event::Click, [this](EventArgs&) {
        if (BTN_OK.isEffectivelyVisible() && BTN_OK.isEffectivelyEnabled()) BTN_OK.SetFocus();
    });
    // The catalog choice from material to type, the section's dimensions, the flange when asked, the buttons below.
    using namespace platform::ui;
    declareLayout(*this, column({field(LBL_Material, CMB_Material), field(LBL_Size, CMB_Size), field(LBL_Type, CMB_Type),
                                 field(LBL_Geometry, CMB_Geometry), innerDiameter.laidOut(), dimension1.laidOut(),
                                 dimension2.laidOut(), field(LBL_Flange, TXT_FlangeName),
                                 buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));
}

void DiameterForm::ShowDiameter(Form* owner) {
    LBL_Flange.setVisible(false);
    TXT_FlangeName.setVisible(false);
    setHeight(3585);
    setCaption("Nominal Diameter");
    Show(vbModal, owner);
}

void DiameterForm::FillMaterialList() {
    CMB_Material.Clear();
    CMB_Material.AddItem("(Unspecified)");
    CMB_Material.setItemData(0, 0);
    for (int16_t m = 1; m <= PipesState().NumPipeMaterials && static_cast<size_t>(m) < PipesState().PipeMaterials.size(); ++m) {
        CMB_Material.AddItem(PipesState().PipeMaterials[static_cast<size_t>(m)].Name());
        CMB_Material.setItemData(CMB_Material.newIndex(), m);
    }
}

void DiameterForm::FillSizeList() {
    CMB_Size.Clear();
    const CPipeMaterial* material = materialAt(CommonControls::GetComboItemData(CMB_Material));
    if (!material) return;
    for (int16_t s = 1; s <= material->NumSizes(); ++s) {
        CMB_Size.AddItem(material->PipeSize(s).Name());
        CMB_Size.setItemData(CMB_Size.newIndex(), s);
    }
}

void DiameterForm::FillTypeList() {
    CMB_Type.Clear();
    const CPipeMaterial* material = materialAt(CommonControls::GetComboItemData(CMB_Material));
    const int32_t size = CommonControls::GetComboItemData(CMB_Size);
    if (material && size >= 1 && size <= material->NumSizes()) {
        const CPipeSize& s = material->PipeSize(static_cast<int16_t>(size));
        for (int16_t t = 1; t <= s.NumTypes(); ++t) {
            CMB_Type.AddItem(s.PipeType(t).Name);
            CMB_Type.setItemData(CMB_Type.newIndex(), t);
        }
    }
    if (CMB_Type.listCount() == 0) {
        platform::Beep();
        platform::MsgBox("Could not find specified custom pipe material size and type in user data file.",
                         platform::vbInformation);
    }
}

void DiameterForm::CMB_Material_Click() {
    const CPipeMaterial* material = materialAt(CommonControls::GetComboItemData(CMB_Material));
    const int16_t geometry = material ? material->Geometry : int16_t{0};
    CMB_Geometry.Clear();
    CMB_Geometry.AddItem(PIPEMod::GetPipeGeometryName(geometry));
    CMB_Geometry.setItemData(0, geometry);
    CMB_Geometry.setListIndex(0);
    CMB_Size.setEnabled(true);
    LBL_Size.setEnabled(true);
    CMB_Type.setEnabled(false);
    LBL_Type.setEnabled(false);
    CMB_Size.Clear();
    CMB_Type.Clear();
    TXT_InnerDiameter.setText("");
    CMB_InnerDiameterUnits.Clear();
    FillSizeList();
    if (CMB_Size.listCount() > 0) {
        CMB_Size.setListIndex(0);
        if (CMB_Type.listCount() > 0) CMB_Type_Click();
    }
    if (CMB_Size.listCount() == 0 || CMB_Type.listCount() == 0) {
        screen().setMousePointer(vbDefault);
        platform::MsgBox("Could not find pipe material in user database:\n", platform::vbInformation);
    }
}

void DiameterForm::CMB_Size_Click() {
    CMB_Type.setEnabled(true);
    LBL_Type.setEnabled(true);
    const std::string before = CMB_Type.text();
    FillTypeList();
    int at = CommonControls::FindComboIndexByText(CMB_Type, before, false, false);
    if (at < 0 && CMB_Material.text() == "Steel") at = CommonControls::FindComboIndexByText(CMB_Type, "STD", false, false);
    if (at < 0 && CMB_Type.listCount() > 0) at = 0;
    if (at >= 0) CMB_Type.setListIndex(at);
}

void DiameterForm::CMB_Type_Click() {
    const CPipeMaterial* material = materialAt(CommonControls::GetComboItemData(CMB_Material));
    const int32_t size = CommonControls::GetComboItemData(CMB_Size);
    const int32_t type = CommonControls::GetComboItemData(CMB_Type);
    if (!material || size < 1 || size > material->NumSizes() || type < 1) return;
    const CPipeSize& s = material->PipeSize(static_cast<int16_t>(size));
    if (type > s.NumTypes()) return;
    const CPipeType& t = s.PipeType(static_cast<int16_t>(type));
    TXT_InnerDiameter.setText(CommonNumbers::textOfSingle(t.ID));
    Units::FillDiameterUnitsList(units_, CMB_InnerDiameterUnits);
    selectAddingUnit(CMB_InnerDiameterUnits, t.IDUnits);
    const int16_t geometry = material->Geometry;
    dimension1.setFamily(geometry == 2 ? Units::AreaUnits : Units::DiameterUnits);
    if (geometry == 1 || geometry == 2 || geometry == 4) {
        if (geometry == 2) Units::FillAreaUnitsList(units_, CMB_NonCylinder1Units);
        else Units::FillDiameterUnitsList(units_, CMB_NonCylinder1Units);
        TXT_NonCylinder1.setText(CommonNumbers::textOfSingle(t.NonCylinder1));
        selectAddingUnit(CMB_NonCylinder1Units, t.NonCylinder1Units);
        Units::FillDiameterUnitsList(units_, CMB_NonCylinder2Units);
        TXT_NonCylinder2.setText(CommonNumbers::textOfSingle(t.NonCylinder2));
        selectAddingUnit(CMB_NonCylinder2Units, t.NonCylinder2Units);
        CalculateHydraulicDiameter();
    } else if (geometry == 3) {
        Units::FillDiameterUnitsList(units_, CMB_NonCylinder1Units);
        TXT_NonCylinder1.setText(CommonNumbers::textOfSingle(t.NonCylinder1));
        selectAddingUnit(CMB_NonCylinder1Units, t.NonCylinder1Units);
    }
    for (TextBox* box : {&TXT_InnerDiameter, &TXT_NonCylinder1, &TXT_NonCylinder2}) CommonControls::SetTextBoxReadOnly(*box, true);
}

int16_t DiameterForm::SelectedGeometry() const {
    const int at = CMB_Geometry.listIndex();
    return at < 0 ? int16_t{0} : static_cast<int16_t>(CMB_Geometry.itemData(at));
}

void DiameterForm::CMB_Geometry_Click() {
    const int16_t code = SelectedGeometry();
    NonCircularGeometry::ShowGeometry(units_, GeometryControls(), code);
    CMB_NonCylinder2Units.Clear();
    Units::FillDiameterUnitsList(units_, CMB_NonCylinder2Units);
    CommonControls::SetTextBoxReadOnly(TXT_InnerDiameter, !(code == 0 || code == 3));
}

NonCircularGeometry::Controls DiameterForm::GeometryControls() {
    return {innerDiameter, dimension1, dimension2};
}

void DiameterForm::CalculateHydraulicDiameter() {
    NonCircularGeometry::ShowHydraulicDiameter(GeometryControls(), SelectedGeometry());
}

std::string DiameterForm::DiameterTextIn(const std::string& unit) const {
    const std::string text = TXT_InnerDiameter.text();
    if (text.empty() || unit.empty() || TextBasics::equalsIgnoringCase(CMB_InnerDiameterUnits.text(), unit)) return text;
    return CommonNumbers::textOfSingle(static_cast<float>(innerDiameter.inUnit(unit).value_or(0)));
}

void DiameterForm::Form_KeyDown(EventArgs& e) {
    if ((e.keyCode == 'K' || e.keyCode == 'k') && (e.shift & vbCtrlMask)) {
        e.keyCode = 0;
        DialogLinks::shell().ShowWindowsCalculator();
    } else if (e.keyCode == vbKeyF1) {
        e.keyCode = 0;
        BTN_Help.raise(Event::Click);
    }
}
