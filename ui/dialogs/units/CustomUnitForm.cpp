// The "Custom Unit Edit" dialog.
#include "ui/dialogs/units/CustomUnitForm.h"

#include "foundation/controls/CommonControls.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/ui/LayoutLists.h"
#include "files/Model.h"
#include "units/UnitPreferences.h"
#include "units/Units.h"
#include "foundation/controls/DialogShell.h"

#include <cmath>

using namespace platform::ui;

namespace {
const char* const kNoName = "Please enter a valid name for the custom units.";
const char* const kBadMultiplier = "Please enter a valid 'multiply by' value.";

void warn(const std::string& text) { platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle); }
}  // namespace

CustomUnitForm::CustomUnitForm(const Model& model) : CustomUnitForm(model.ModelUnits()) {}

CustomUnitForm::CustomUnitForm(Units::UnitsModelModuleState& units)
    : Form("CustomUnitForm", "Custom Unit Edit"), units_(units) {
    LBL_UnitTypeHeader.setCaption("Unit Type:");
    LBL_BaseUnitHeader.setCaption("Base Unit:");
    LBL_CustomUnit.setCaption("Custom Unit Name:");
    LBL_Description.setCaption("Description:");
    LBL_UnitSystem.setCaption("Unit System:");
    OPT_UnitSystem[0].setCaption("Both");
    OPT_UnitSystem[1].setCaption("English");
    OPT_UnitSystem[2].setCaption("SI");
    LBL_ConvertHeader.setCaption("To Convert Custom Units To Base Units:");
    LBL_ConvertMultiply.setCaption("Multiply By:");
    LBL_ConvertAdd.setCaption("Add:");
    LBL_Example.setCaption("Example: ");
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    // A name pasted over two lines reaches OK, which turns the break into a blank.
    TXT_UnitName.setMultiLine(true);
    // The unit's family and base unit are shown once it is chosen: their labels are as wide as the boxes below.
    using namespace platform::ui;
    declareLayout(*this, column({wide(field(LBL_UnitTypeHeader, LBL_UnitType), 3600),
                                 wide(field(LBL_BaseUnitHeader, LBL_BaseUnit), 3600),
                                 wide(field(LBL_CustomUnit, TXT_UnitName), 3600),
                                 wide(field(LBL_Description, TXT_Description), 3600),
                                 row({item(LBL_UnitSystem), item(OPT_UnitSystem[0]), item(OPT_UnitSystem[1]),
                                      item(OPT_UnitSystem[2])}),
                                 item(LBL_ConvertHeader), wide(field(LBL_ConvertMultiply, TXT_ConvertMultiply), 1800),
                                 wide(field(LBL_ConvertAdd, TXT_ConvertAdd), 1800), item(LBL_Example, 5400, -1),
                                 buttons({&BTN_OK, &BTN_Cancel, &BTN_Help})}));

    int tab = 0;
    for (Control* c : std::initializer_list<Control*>{&TXT_UnitName, &TXT_Description, &OPT_UnitSystem[0], &OPT_UnitSystem[1],
                                                      &OPT_UnitSystem[2], &TXT_ConvertMultiply, &TXT_ConvertAdd, &BTN_OK,
                                                      &BTN_Cancel, &BTN_Help})
        c->setTabIndex(tab++);

    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Activate, [this](EventArgs&) { Form_Activate(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    TXT_UnitName.on(Event::Change, [this](EventArgs&) { TXT_UnitName_Change(); });
    TXT_ConvertMultiply.on(Event::Change, [this](EventArgs&) { TXT_ConvertMultiply_Change(); });
    TXT_ConvertAdd.on(Event::Change, [this](EventArgs&) { TXT_ConvertAdd_Change(); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });
}

CUnitFamily* CustomUnitForm::editedFamily() const { return Units::familyOf(units_, FamilyType); }

bool CustomUnitForm::IsNewUnit() const {
    const CUnitFamily* family = editedFamily();
    return UnitIndex <= 0 || family == nullptr || family->UnitType(UnitIndex) == nullptr;
}

std::string CustomUnitForm::BaseUnit() const {
    const CUnitFamily* family = editedFamily();
    return family ? family->BaseUnit : std::string();
}

void CustomUnitForm::Form_Activate() {
    LBL_UnitType.setCaption(Units::GetUnitFamilyName(FamilyType));
    LBL_BaseUnit.setCaption(BaseUnit());

    if (IsNewUnit()) {
        TXT_UnitName.setText("");
        TXT_Description.setText("");
        TXT_ConvertMultiply.setText("");
        CommonControls::SetTextBoxReadOnly(TXT_UnitName, false);
        TXT_UnitName.setBackColor(vbWindowBackground);
        OPT_UnitSystem[UnitSystemBoth].setValue(true);
        if (TXT_UnitName.isEffectivelyEnabled() && TXT_UnitName.isEffectivelyVisible()) TXT_UnitName.SetFocus();
    } else {
        const CUnitType& unit = *editedFamily()->UnitType(UnitIndex);
        TXT_UnitName.setText(unit.Name);
        CommonControls::SetTextBoxReadOnly(TXT_UnitName, true);
        TXT_UnitName.setBackColor(vbButtonFace);
        TXT_UnitName.setMousePointer(vbDefault);
        TXT_Description.setText(unit.Description);
        if (OPT_UnitSystem.exists(unit.System)) OPT_UnitSystem[unit.System].setValue(true);
        TXT_ConvertMultiply.setText(CommonNumbers::textOfSingle(unit.ConvertMultiply));
        if (BTN_Cancel.isEffectivelyEnabled() && BTN_Cancel.isEffectivelyVisible()) BTN_Cancel.SetFocus();
    }

    TXT_ConvertAdd.setText("");
    TXT_ConvertAdd.setEnabled(false);
    LBL_ConvertAdd.setEnabled(false);
    UpdateExample();
}

void CustomUnitForm::UpdateExample() {
    const std::string name = TextBasics::trimmed(TXT_UnitName.text());
    const std::string multiplier = TextBasics::trimmed(TXT_ConvertMultiply.text());
    if (name.empty() || multiplier.empty()) {
        LBL_Example.setCaption("Example: ");
        return;
    }
    LBL_Example.setCaption("Example: " + name + " x " + multiplier + " --> " + BaseUnit());
}

void CustomUnitForm::TXT_UnitName_Change() { UpdateExample(); }
void CustomUnitForm::TXT_ConvertMultiply_Change() { UpdateExample(); }
void CustomUnitForm::TXT_ConvertAdd_Change() { UpdateExample(); }

void CustomUnitForm::BTN_OK_Click() {
    const std::string name = TextBasics::trimmed(CommonStrings::ReplaceLineBreaksWithSpaces(TXT_UnitName.text()));
    if (name.empty()) {
        warn(kNoName);
        return;
    }
    const std::string description = TextBasics::trimmed(TXT_Description.text());
    int16_t system = -1;
    for (int i : OPT_UnitSystem.indexes())
        if (OPT_UnitSystem[i].value()) system = static_cast<int16_t>(i);

    const auto number = CommonNumbers::doubleFromLocaleText(TXT_ConvertMultiply.text());
    const float multiplier = number ? static_cast<float>(*number) : 0.0f;
    if (!(multiplier > 0.0f) || !std::isfinite(multiplier)) {
        warn(kBadMultiplier);
        return;
    }

    CUnitFamily* family = editedFamily();
    if (family == nullptr) return;

    if (!IsNewUnit()) {
        CUnitType& unit = *family->UnitType(UnitIndex);
        unit.Name = name;
        unit.Description = description;
        unit.System = system;
        unit.ConvertAdd = 0.0f;
        unit.ConvertMultiply = multiplier;
        unit.UsesOffset = false;
    } else {
        // Unit texts are compared without regard to case everywhere else, so a name that differs from an
        // existing unit only in its letter case would never be reached by the conversions.
        if (Units::IsUnitInFamily(units_, FamilyType, name)) {
            warn("The unit name '" + name + "' is already used in the " + family->FamilyName +
                 " units. Please enter another name.");
            TXT_UnitName.SetFocus();
            TXT_UnitName.selectAll();
            return;
        }
        family->AddUnitType(name, system, UnitShown, description, UnitCustom);
        if (CUnitType* added = family->UnitType(family->NewUnitTypeIndex()); added && added->Name == name) {
            added->ConvertAdd = 0.0f;
            added->ConvertMultiply = multiplier;
            added->UsesOffset = false;
        }
    }
    Cancelled = false;
    Hide();
}

void CustomUnitForm::BTN_Cancel_Click() {
    Cancelled = true;
    Hide();
}

void CustomUnitForm::BTN_Help_Click() {}

void CustomUnitForm::Form_QueryUnload(EventArgs& e) {
    if (e.mode != vbFormControlMenu) return;
    Cancelled = true;
    e.cancel = true;
    Hide();
}
