#include "ui/dialogs/junction/FittingLossForm.h"

#include "ui/common/Junction.h"

#include "model/junctions/JctFittingBase.h"
#include "units/controls/UnitLists.h"

#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"

#include "platform/Prompt.h"

using namespace platform;
using namespace platform::ui;

FittingLossForm::FittingLossForm(Model model, const JunctionFormLayout& layout) : JunctionForm(model, layout) {
    LBL_Loss.setCaption("&K:");
    FRM_RestrictedArea.setCaption("C&dA (for Sonic Choking - Optional)");
    for (Control* c : std::initializer_list<Control*>{&LBL_Loss, &TXT_Loss, &FRM_BaseAreaType, &LBL_BaseArea,
                                                       &FRM_RestrictedArea})
        c->setContainer(&FRM_TabFolder[0]);
    for (Control* c : std::initializer_list<Control*>{&CMB_BaseAreaType, &TXT_UserBaseArea, &CMB_UserBaseAreaUnits})
        c->setContainer(&FRM_BaseAreaType);
    TXT_RestrictedArea.setContainer(&FRM_RestrictedArea);
    CMB_RestrictedAreaUnits.setContainer(&FRM_RestrictedArea);
    Junction::FillBaseAreaTypeCombo(CMB_BaseAreaType);
    CMB_BaseAreaType.on(Event::Click, [this](EventArgs&) { CMB_BaseAreaType_Click(); });
    TXT_UserBaseArea.on(Event::LostFocus, [this](EventArgs&) { UpdateStandardLoss(); });
    CMB_UserBaseAreaUnits.on(Event::Click, [this](EventArgs&) {
        if (!Loading()) UpdateStandardLoss();
    });
    TXT_Loss.on(Event::KeyDown, [this](EventArgs& e) {
        if (!Loading()) Junction::ClearCustomComponentChoice(CMB_CustomList);
        if (UserLossChosen() || (e.keyCode != 46 && e.keyCode != 45)) return;
        e.keyCode = 0;
        Beep();
        MsgBox(LockMessage(true), vbExclamation);
    });
    TXT_Loss.on(Event::KeyPress, [this](EventArgs& e) {
        if (UserLossChosen()) return;
        e.keyAscii = 0;
        Beep();
        MsgBox(LockMessage(false), vbExclamation);
    });
}

JctFittingBase& FittingLossForm::fitting() const { return dynamic_cast<JctFittingBase&>(TypeObject()); }

std::string FittingLossForm::LossDisplayText(double k) {
    if (k >= 10) return formatWithMask(k, "Standard");
    if (k == 0) return formatWithMask(k, "#####0.0###");
    if (k < 0.001 || k > 1e6) return formatWithMask(k, "Scientific");
    return formatWithMask(k, "#####0.0#####");
}

void FittingLossForm::FillUnitLists() {
    CMB_RestrictedAreaUnits.Clear();
    Units::FillAreaUnitsList(model_.ModelUnits(), CMB_RestrictedAreaUnits);
}

void FittingLossForm::CMB_BaseAreaType_Click() {
    const int at = CMB_BaseAreaType.listIndex();
    const int32_t kind = at >= 0 ? CMB_BaseAreaType.itemData(at) : 0;
    const bool user = kind == 2 || kind == 3;
    CMB_UserBaseAreaUnits.Clear();
    baseArea.setFamily(kind == 3 ? Units::DiameterUnits : Units::AreaUnits);
    if (kind == 2) Units::FillAreaUnitsList(model_.ModelUnits(), CMB_UserBaseAreaUnits);
    if (kind == 3) Units::FillDiameterUnitsList(model_.ModelUnits(), CMB_UserBaseAreaUnits);
    TXT_UserBaseArea.setEnabled(user);
    CMB_UserBaseAreaUnits.setEnabled(user);
    if (!user) TXT_UserBaseArea.setText("");
    if (user && !Loading() && TXT_UserBaseArea.visible()) TXT_UserBaseArea.SetFocus();
    Junction::UpdateBaseAreaLabel(*this);
    // At show only a given base area recomputes the loss factor (ShowBaseArea).
    if (!Loading()) UpdateStandardLoss();
    RefreshHighlight();
}

void FittingLossForm::ShowBaseArea() {
    JctFittingBase& f = fitting();
    CMB_BaseAreaType.setListIndex(-1);
    for (int i = 0; i < CMB_BaseAreaType.listCount(); ++i)
        if (CMB_BaseAreaType.itemData(i) == f.BaseAreaType()) CMB_BaseAreaType.setListIndex(i);
    CMB_BaseAreaType_Click();
    TXT_UserBaseArea.setText("");
    const int16_t kind = f.BaseAreaType();
    if (kind != 2 && kind != 3) return;
    baseArea.show(f.BaseAreaValue(), f.BaseAreaUnits());
    if (!baseArea.empty()) UpdateStandardLoss();
}

void FittingLossForm::CollectBaseArea() {
    JctFittingBase& f = fitting();
    f.BaseAreaUnits("None");
    const int at = CMB_BaseAreaType.listIndex();
    const int16_t kind = static_cast<int16_t>(std::max<int32_t>(0, at >= 0 ? CMB_BaseAreaType.itemData(at) : 0));
    f.BaseAreaType(kind);
    if (kind < 2) {
        f.BaseAreaValue(0);
        f.BaseAreaUnits("None");
        return;
    }
    float value = 0;
    std::string unit;
    baseArea.read(value, unit);
    f.BaseAreaValue(value);
    f.BaseAreaUnits(unit);
}

void FittingLossForm::ShowRestrictedArea() {
    JctFittingBase& f = fitting();
    restrictedArea.show(f.RestrictedArea(), f.RestrictedAreaUnits());
}

void FittingLossForm::CollectRestrictedArea() {
    JctFittingBase& f = fitting();
    float area = 0;
    std::string units;
    restrictedArea.read(area, units);
    f.RestrictedArea(area);
    f.RestrictedAreaUnits(units);
}
