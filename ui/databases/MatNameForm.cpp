// The material entry dialog.
#include "ui/databases/MatNameForm.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/ThermalProperties.h"
#include "model/pipes/views/PipeNameLists.h"
#include "platform/Prompt.h"
#include "units/controls/UnitLists.h"
#include "model/pipes/PipesState.h"

using namespace platform::ui;

namespace {

constexpr int16_t kCylindrical = 0;
constexpr int16_t kAnnulus = 1;
constexpr int16_t kNonCylindrical = 2;
constexpr int16_t kHelical = 3;
constexpr int16_t kDuct = 4;

float matNameFormNumber(const TextBox& box) { return CommonNumbers::ParseSingle(box.text()); }

void enable(Control& control, bool on) { control.setEnabled(on); }

std::string fileNumber(const TextBox& box) { return CommonNumbers::NumberToFileText(box.text()); }
std::string fileText(const std::string& text) { return CommonStrings::ReplaceLineBreaksWithSpaces(text); }

// Friction models whose value box takes a matNameFormNumber.
bool modelTakesValue(int32_t model) { return model == 0 || model == 1 || model == 3 || model == 4; }

}  // namespace

MatNameForm::MatNameForm(const Units::UnitsModelModuleState& units)
    : Form("MatNameForm", "Add Pipe Material Data"), units_(units) {
    LBL_Material.setCaption("Material &Name:");
    LBL_Size.setCaption("Nominal &Size:");
    LBL_Type.setCaption("Material &Type:");
    LBL_Geometry.setCaption("&Geometry:");
    LBL_InnerDiameter.setCaption("Pipe &Diameter:");
    LBL_NonCylinder1.setCaption("Duct &Width:");
    LBL_NonCylinder2.setCaption("Duct &Height:");
    LBL_WallThickness.setCaption("W&all Thickness (Optional):");
    LBL_RoughnessType.setCaption("Friction &Model:");
    LBL_Roughness.setCaption("Friction &Value:");
    LBL_FrictionDescription.setCaption("&Friction Data Set Description:");
    LBL_InsulationDatabase.setCaption("Insulation Data&base:");
    LBL_InsulationThickness.setCaption("Insulation Thic&kness:");
    LBL_InsulationDescription.setCaption("&Insulation Data Set Description:");
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    for (Control* c : std::initializer_list<Control*>{&LBL_InsulationDatabase, &CMB_InsulationDatabase,
                                                      &LBL_InsulationThickness, &TXT_InsulationThickness,
                                                      &CMB_InsulationThicknessUnits, &LBL_InsulationDescription,
                                                      &TXT_InsulationDescription})
        c->setVisible(false);

    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) {
        TextBox* box = EditMode == NewMaterial ? &TXT_Material
                       : EditMode == NewSize   ? &TXT_Size
                       : EditMode == ChangeType || EditMode == NewType ? &TXT_Type
                       : EditMode == FrictionSet ? &TXT_Roughness
                                                 : nullptr;
        if (box && box->isEffectivelyVisible() && box->isEffectivelyEnabled() && !box->locked()) box->SetFocus();
    });
    on(Event::QueryUnload, [this](EventArgs& e) {
        if (e.mode != vbFormControlMenu) return;
        e.cancel = true;
        BTN_Cancel_Click();
    });
    CMB_Geometry.on(Event::Click, [this](EventArgs&) { CMB_Geometry_Click(); });
    CMB_RoughnessType.on(Event::Click, [this](EventArgs&) { CMB_RoughnessType_Click(); });
    CMB_InnerDiameterUnits.on(Event::Click, [this](EventArgs&) { CMB_InnerDiameterUnits_Click(); });
    TXT_NonCylinder1.on(Event::LostFocus, [this](EventArgs&) { UpdateHydraulicDiameter(); });
    TXT_NonCylinder2.on(Event::LostFocus, [this](EventArgs&) { UpdateHydraulicDiameter(); });
    CMB_NonCylinder1Units.on(Event::Click, [this](EventArgs&) { UpdateHydraulicDiameter(); });
    CMB_NonCylinder2Units.on(Event::Click, [this](EventArgs&) { UpdateHydraulicDiameter(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
}

void MatNameForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    PIPEMod::FillPipeGeometryCombo(CMB_Geometry);
    CMB_InsulationDatabase.Clear();
    for (int16_t i = 1; i <= PipesState().NumInsulations && i < static_cast<int16_t>(PipesState().Insulations.size()); ++i) {
        CMB_InsulationDatabase.AddItem(PipesState().Insulations[i].Name);
        CMB_InsulationDatabase.setItemData(CMB_InsulationDatabase.newIndex(), i);
    }
    if (CMB_InsulationDatabase.listCount() > 0) CMB_InsulationDatabase.setListIndex(0);
    Units::FillDiameterUnitsList(units_, CMB_RoughnessUnits);
    Units::FillDiameterUnitsList(units_, CMB_WallThicknessUnits);
    Units::FillDiameterUnitsList(units_, CMB_InsulationThicknessUnits);
    Units::FillDiameterUnitsList(units_, CMB_InnerDiameterUnits);
    innerDiameter.takeListUnit();
    PIPEMod::FillFrictionModelCombo(CMB_RoughnessType);
}

int16_t MatNameForm::selectedGeometry() const {
    const int i = CMB_Geometry.listIndex();
    return i < 0 ? 0 : static_cast<int16_t>(CMB_Geometry.itemData(i));
}

void MatNameForm::ShowMSTEdit(int16_t mode) {
    EditMode = mode;
    SetupForEditMode();
    Show(vbModal);
}

void MatNameForm::SetupForEditMode() {
    if (EditMode == NewMaterial) return;
    if (Geometry < 0) Geometry = 0;
    for (int i = CMB_Geometry.listCount() - 1; i >= 0; --i)
        if (CMB_Geometry.itemData(i) != Geometry) CMB_Geometry.RemoveItem(i);
    if (CMB_Geometry.listCount() > 0) CMB_Geometry.setListIndex(0);

    for (TextBox* box : {&TXT_Material, &TXT_Size, &TXT_Type, &TXT_InnerDiameter, &TXT_NonCylinder1,
                         &TXT_NonCylinder2, &TXT_WallThickness, &TXT_Roughness, &TXT_FrictionDescription})
        CommonControls::SetTextBoxEnabled(*box, false, false, false);
    for (Control* c : std::initializer_list<Control*>{
             &LBL_Material, &LBL_Size, &LBL_Type, &LBL_InnerDiameter, &LBL_NonCylinder1, &LBL_NonCylinder2,
             &LBL_WallThickness, &LBL_Roughness, &LBL_FrictionDescription, &CMB_InnerDiameterUnits,
             &CMB_NonCylinder1Units, &CMB_NonCylinder2Units, &CMB_WallThicknessUnits, &CMB_RoughnessUnits,
             &CMB_RoughnessType, &LBL_RoughnessType, &CMB_Geometry, &LBL_Geometry})
        enable(*c, false);

    if (EditMode == NewSize) {
        CommonControls::SetTextBoxEnabled(TXT_Size, true, false, false);
        enable(LBL_Size, true);
    }
    if (EditMode == NewSize || EditMode == NewType || EditMode == ChangeType) {
        CommonControls::SetTextBoxEnabled(TXT_Type, true, false, false);
        enable(LBL_Type, true);
        const bool diameter = Geometry == kCylindrical || Geometry == kHelical;
        const bool first = Geometry != kCylindrical;
        const bool second = Geometry == kAnnulus || Geometry == kNonCylindrical || Geometry == kDuct;
        if (diameter) {
            CommonControls::SetTextBoxEnabled(TXT_InnerDiameter, true, false, false);
            enable(LBL_InnerDiameter, true);
            enable(CMB_InnerDiameterUnits, true);
        }
        if (first) {
            CommonControls::SetTextBoxEnabled(TXT_NonCylinder1, true, false, false);
            enable(LBL_NonCylinder1, true);
            enable(CMB_NonCylinder1Units, true);
        }
        if (second) {
            CommonControls::SetTextBoxEnabled(TXT_NonCylinder2, true, false, false);
            enable(LBL_NonCylinder2, true);
            enable(CMB_NonCylinder2Units, true);
            // The derived diameter is shown in the unit chosen here.
            enable(CMB_InnerDiameterUnits, true);
        }
        CommonControls::SetTextBoxEnabled(TXT_WallThickness, true, false, false);
        enable(LBL_WallThickness, true);
        enable(CMB_WallThicknessUnits, true);
    }
    if (EditMode == FrictionSet) {
        CommonControls::SetTextBoxEnabled(TXT_Roughness, true, false, false);
        CommonControls::SetTextBoxEnabled(TXT_FrictionDescription, true, false, false);
        for (Control* c : std::initializer_list<Control*>{&LBL_Roughness, &LBL_RoughnessType, &CMB_RoughnessType,
                                                          &CMB_RoughnessUnits, &LBL_FrictionDescription})
            enable(*c, true);
    }
    if (EditMode == InsulationSet) {
        for (Control* c : std::initializer_list<Control*>{&TXT_Roughness, &CMB_RoughnessUnits, &CMB_RoughnessType,
                                                          &TXT_FrictionDescription, &LBL_Roughness,
                                                          &LBL_RoughnessType, &LBL_FrictionDescription})
            c->setVisible(false);
        for (Control* c : std::initializer_list<Control*>{&LBL_InsulationDatabase, &CMB_InsulationDatabase,
                                                          &LBL_InsulationThickness, &TXT_InsulationThickness,
                                                          &CMB_InsulationThicknessUnits, &LBL_InsulationDescription,
                                                          &TXT_InsulationDescription})
            c->setVisible(true);
    }
}

void MatNameForm::CMB_Geometry_Click() {
    TXT_NonCylinder1.setText("");
    TXT_NonCylinder2.setText("");
    const int16_t g = selectedGeometry();
    auto dimension = [](Label& label, TextBox& box, ComboBox& units, bool on) {
        label.setEnabled(on);
        CommonControls::SetTextBoxEnabled(box, on, true, false);
        units.setEnabled(on);
    };
    if (g == kCylindrical) {
        dimension(LBL_NonCylinder1, TXT_NonCylinder1, CMB_NonCylinder1Units, false);
        dimension(LBL_NonCylinder2, TXT_NonCylinder2, CMB_NonCylinder2Units, false);
        LBL_InnerDiameter.setCaption("Inner &Diameter:");
        Units::FillDiameterUnitsList(units_, CMB_InnerDiameterUnits);
        CommonControls::SetTextBoxEnabled(TXT_InnerDiameter, true, true, false);
    } else if (g == kHelical) {
        dimension(LBL_NonCylinder1, TXT_NonCylinder1, CMB_NonCylinder1Units, true);
        dimension(LBL_NonCylinder2, TXT_NonCylinder2, CMB_NonCylinder2Units, false);
        LBL_NonCylinder1.setCaption("Coil Diameter:");
        LBL_InnerDiameter.setCaption("Hydraulic &Diameter:");
        Units::FillDiameterUnitsList(units_, CMB_NonCylinder1Units);
        Units::FillDiameterUnitsList(units_, CMB_NonCylinder2Units);
        CommonControls::SetTextBoxEnabled(TXT_InnerDiameter, true, true, false);
    } else {
        dimension(LBL_NonCylinder1, TXT_NonCylinder1, CMB_NonCylinder1Units, true);
        dimension(LBL_NonCylinder2, TXT_NonCylinder2, CMB_NonCylinder2Units, true);
        CommonControls::SetTextBoxReadOnly(TXT_InnerDiameter, true);
        LBL_NonCylinder1.setCaption(g == kAnnulus ? "&Outer Pipe ID:" : g == kNonCylindrical ? "Flo&w Area:" : "Duct &Width:");
        LBL_NonCylinder2.setCaption(g == kAnnulus         ? "Inn&er Pipe OD:"
                                    : g == kNonCylindrical ? "W&etted Perimeter:"
                                                           : "Duct &Height:");
        LBL_InnerDiameter.setCaption("Hydraulic &Diameter:");
        if (g == kNonCylindrical) Units::FillAreaUnitsList(units_, CMB_NonCylinder1Units);
        else Units::FillDiameterUnitsList(units_, CMB_NonCylinder1Units);
        Units::FillDiameterUnitsList(units_, CMB_NonCylinder2Units);
    }
    dimension1.setFamily(g == kNonCylindrical ? Units::AreaUnits : Units::DiameterUnits);
    dimension1.takeListUnit();
    innerDiameter.takeListUnit();
}

void MatNameForm::CMB_RoughnessType_Click() {
    const int i = CMB_RoughnessType.listIndex();
    if (i < 0) return;
    const int32_t model = CMB_RoughnessType.itemData(i);
    TXT_Roughness.setEnabled(true);
    CMB_RoughnessUnits.setEnabled(true);
    if (modelTakesValue(model)) {
        TXT_Roughness.setVisible(true);
        LBL_Roughness.setVisible(true);
        if (TXT_Roughness.text() == "0") TXT_Roughness.setText("");
        if (model == 0) {
            CMB_RoughnessUnits.setVisible(true);
            Units::FillDiameterUnitsList(units_, CMB_RoughnessUnits);
        } else {
            CMB_RoughnessUnits.setVisible(false);
            CMB_RoughnessUnits.Clear();
        }
        if (TXT_Roughness.isEffectivelyVisible() && TXT_Roughness.isEffectivelyEnabled()) TXT_Roughness.SetFocus();
    } else {
        TXT_Roughness.setText("");
        TXT_Roughness.setVisible(false);
        CMB_RoughnessUnits.setVisible(false);
        CMB_RoughnessUnits.Clear();
        LBL_Roughness.setVisible(false);
    }
}

void MatNameForm::UpdateHydraulicDiameter() {
    const int16_t g = selectedGeometry();
    // A refusal moves the focus, and the box that loses it would run this again and repeat the warning.
    if (g == kCylindrical || g == kHelical || updatingDiameter_) return;
    updatingDiameter_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{updatingDiameter_};
    // Both dimensions of a section given by its area are held positive, not only the area.
    if (g == kNonCylindrical && !dimension1.empty() && !dimension2.empty() &&
        (dimension1.refused() || dimension2.refused())) {
        TXT_InnerDiameter.setText("");
        return;
    }
    NonCircularGeometry::ShowHydraulicDiameter({innerDiameter, dimension1, dimension2}, g);
}

void MatNameForm::CMB_InnerDiameterUnits_Click() {
    const int16_t g = selectedGeometry();
    if (g == kHelical && !dimension1.empty() && !innerDiameter.empty()) {
        if (*innerDiameter.inSolverUnit() >= *dimension1.inSolverUnit()) {
            platform::Beep();
            platform::MsgBox("A tube diameter greater than a coil diameter is not physically meaningful. Please"
                             " select a tube diameter that is smaller than the coil diameter.",
                             platform::vbExclamation, Version::Texts().AppTitle);
            TXT_InnerDiameter.setText("");
            TXT_InnerDiameter.SetFocus();
        }
    }
    // A hydraulic diameter worked out from the section follows the unit; a typed one is taken in the unit chosen.
    innerDiameter.unitChosen(g == kAnnulus || g == kNonCylindrical || g == kDuct);
}

void MatNameForm::BTN_OK_Click() {
    auto refuse = [](const std::string& text, TextBox& focus) {
        platform::Beep();
        platform::MsgBox(text, platform::vbInformation, Version::Texts().AppTitle);
        if (focus.isEffectivelyVisible() && focus.isEffectivelyEnabled()) focus.SetFocus();
    };
    if (LBL_Material.enabled() && TextBasics::trimmed(TXT_Material.text()).empty())
        return refuse("No Material name was entered.", TXT_Material);
    if (LBL_Size.enabled() && TextBasics::trimmed(TXT_Size.text()).empty())
        return refuse("No Size name was entered.", TXT_Size);
    if (LBL_Type.enabled() && TextBasics::trimmed(TXT_Type.text()).empty())
        return refuse("No Type name was entered.", TXT_Type);
    if (LBL_InnerDiameter.enabled() && matNameFormNumber(TXT_InnerDiameter) <= 0) {
        TXT_InnerDiameter.setText("");
        return refuse("Valid Diameter was not entered.", TXT_InnerDiameter);
    }
    if (LBL_WallThickness.enabled() && !TXT_WallThickness.text().empty() && matNameFormNumber(TXT_WallThickness) <= 0) {
        TXT_WallThickness.setText("");
        return refuse("Valid Wall Thickness was not entered.", TXT_WallThickness);
    }
    if (LBL_Roughness.enabled() && LBL_Roughness.visible() && matNameFormNumber(TXT_Roughness) < 0) {
        TXT_Roughness.setText("");
        return refuse("Valid Roughness was not entered.", TXT_Roughness);
    }
    if (LBL_FrictionDescription.enabled() && LBL_FrictionDescription.visible() &&
        TextBasics::trimmed(TXT_FrictionDescription.text()).empty())
        return refuse("No Friction Data Set Description was entered.", TXT_FrictionDescription);
    const int model = CMB_RoughnessType.listIndex() < 0 ? 0 : CMB_RoughnessType.itemData(CMB_RoughnessType.listIndex());
    if (LBL_Roughness.enabled() && LBL_Roughness.visible() && TXT_Roughness.text().empty() &&
        modelTakesValue(model))
        return refuse("No Friction Value data was entered.", TXT_Roughness);
    // Every friction model gets the name check: skipping it would merge a "new" material into an existing one.
    const std::string name = TextBasics::trimmed(TXT_Material.text());
    if (LBL_Material.enabled() && CUSTOM::FindPipeMaterialByName(name) != 0) {
        refuse("'" + name + "' is already in use as a Pipe Material Name. Please specify a different Name.",
               TXT_Material);
        TXT_Material.selectAll();
        return;
    }
    Hide();
}

void MatNameForm::BTN_Cancel_Click() {
    for (TextBox* box : {&TXT_Material, &TXT_Size, &TXT_Type, &TXT_InnerDiameter, &TXT_Roughness}) box->setText("");
    Cancelled = true;
    Hide();
}

std::string MatNameForm::BuildMSTDataString(int16_t level, int16_t withDiameter, int16_t withFriction,
                                            int16_t withInsulation) const {
    const int16_t g = selectedGeometry();
    const bool diameter = withDiameter != 0;
    std::string r = std::to_string(g) + "," + fileText(TXT_Material.text()) + ",";
    r += (level == 1 || level == 2 || level == -1 ? fileText(TXT_Size.text()) : "") + ",";
    r += (level == 2 || level == -1 ? fileText(TXT_Type.text()) : "") + ",";
    r += diameter ? fileNumber(TXT_InnerDiameter) + "," + CMB_InnerDiameterUnits.text() + "," : ",,";
    r += diameter && !TXT_WallThickness.text().empty()
             ? fileNumber(TXT_WallThickness) + "," + CMB_WallThicknessUnits.text() + ","
             : ",,";
    r += g == kCylindrical ? "10" : "14";
    if (g != kCylindrical)
        r += diameter ? "," + fileNumber(TXT_NonCylinder1) + "," + CMB_NonCylinder1Units.text() + "," +
                            fileNumber(TXT_NonCylinder2) + "," + CMB_NonCylinder2Units.text()
                      : ",,,,";
    if (withFriction != 0) {
        const int i = CMB_RoughnessType.listIndex();
        r += ",,1," + fileText(TXT_FrictionDescription.text()) + "," +
             std::to_string(i < 0 ? 0 : CMB_RoughnessType.itemData(i)) + "," + fileNumber(TXT_Roughness) + "," +
             CMB_RoughnessUnits.text();
    } else {
        r += ",,0";
    }
    if (withInsulation != 0) {
        const int i = CMB_InsulationDatabase.listIndex();
        const int16_t version = i < 0 ? 1 : PipesState().Insulations[static_cast<size_t>(CMB_InsulationDatabase.itemData(i))].Version();
        r += "," + std::to_string(version) + ",,1," + fileText(TXT_InsulationDescription.text()) + "," +
             (i < 0 ? std::string() : fileText(CMB_InsulationDatabase.list(i))) + "," +
             fileNumber(TXT_InsulationThickness) + "," + CMB_InsulationThicknessUnits.text();
    } else {
        r += ",1,,0";
    }
    return r;
}
