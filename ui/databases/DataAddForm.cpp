// The add-component window.
#include "ui/databases/DataAddForm.h"

#include <algorithm>

#include "files/databases/DatabaseDirectory.h"
#include "files/databases/DatabaseEdits.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionCustomLossItem.h"
#include "model/junctions/JunctionList.h"
#include "model/valves/CJctValve.h"
#include "platform/Prompt.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Screen.h"
#include "ui/databases/CustomComponentLists.h"
#include "ui/databases/DatabaseWindowSupport.h"
#include "model/junctions/JunctionsState.h"

using namespace platform::ui;

namespace {

constexpr int32_t kHelpTopic = 510;
constexpr int16_t kValveType = 8;

CJctCommon* junctionAt(const Model& model, int16_t index) {
    if (index < 1 || static_cast<size_t>(index) >= model.JunctionList().Junctions.size()) return nullptr;
    return model.JunctionList().Junctions[static_cast<size_t>(index)].get();
}

}  // namespace

DataAddForm::DataAddForm(Model model) : Form("DataAddForm", "Add Component to Database"), model_(model) {
    LBL_DataBase.setCaption("Database to Use:");
    LBL_Name.setCaption("&Name for Custom Junction:");
    FRM_Reference.setCaption("Reference &Junction");
    LBL_ExistingComponents.setCaption("&Existing Database Entries (For Reference)");
    BTN_OK.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    BTN_Help.setCaption("&Help");
    for (Label* label : {&LBL_JctType, &LBL_JctNumber, &LBL_JctName}) label->setContainer(&FRM_Reference);
    CMB_DataBase.setStyle(vbComboDropdownList);
    BTN_Cancel.setCancel(true);
    DatabaseWindows::AttachWindowBehaviour(*this, BTN_Help, kHelpTopic);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) {
        if (TXT_Name.isEffectivelyVisible() && TXT_Name.isEffectivelyEnabled()) TXT_Name.SetFocus();
    });
    CMB_DataBase.on(Event::Click, [this](EventArgs&) { CMB_DataBase_Click(); });
    LST_ExistingComponents.on(Event::Click, [this](EventArgs&) {
        if (LST_ExistingComponents.listIndex() >= 0)
            TXT_Name.setText(LST_ExistingComponents.list(LST_ExistingComponents.listIndex()));
    });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { Unload(); });
}

void DataAddForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    filling_ = true;
    CMB_DataBase.Clear();
    for (const auto& [description, position] : CUSTOM::FillEditableDatabaseCombo(2, true)) {
        CMB_DataBase.AddItem(description);
        CMB_DataBase.setItemData(CMB_DataBase.newIndex(), position);
    }
    filling_ = false;
    if (CMB_DataBase.listCount() > 0) CMB_DataBase.setListIndex(0);
    if (const CJctCommon* jct = junctionAt(model_, ReferenceJct)) {
        LBL_JctType.setCaption(COMPDATA::GetJunctionTypeName(jct->JctType));
        LBL_JctNumber.setCaption(std::to_string(jct->Number()));
        LBL_JctName.setCaption(jct->Name());
        TXT_Name.setText(jct->Name());
        TXT_Name.setSelStart(0);
        TXT_Name.setSelLength(static_cast<int>(jct->Name().size()));
    }
    screen().setMousePointer(vbDefault);
}

void DataAddForm::CMB_DataBase_Click() {
    if (filling_ || CMB_DataBase.listIndex() < 0) return;
    const CJctCommon* jct = junctionAt(model_, ReferenceJct);
    if (jct == nullptr) return;
    CUSTOM::FillCustomJunctionList(LST_ExistingComponents,
                                   static_cast<int16_t>(CMB_DataBase.itemData(CMB_DataBase.listIndex())), jct->JctType,
                                   true);
}

void DataAddForm::BTN_OK_Click() {
    CJctCommon* jct = junctionAt(model_, ReferenceJct);
    if (jct == nullptr || CMB_DataBase.listIndex() < 0) return;
    std::string name = TXT_Name.text();
    if (TextBasics::trimmed(name).empty()) {
        platform::Beep();
        platform::MsgBox("Name not entered.", platform::vbInformation, Version::Texts().AppTitle);
        TXT_Name.SetFocus();
        return;
    }
    std::replace(name.begin(), name.end(), '\n', ' ');
    std::replace(name.begin(), name.end(), '\r', ' ');
    if (CUSTOM::FindCustomJunctionByName(name) > 0) {
        platform::MsgBox("That custom name is already in use. Please choose another name.", platform::vbExclamation,
                         Version::Texts().AppTitle);
        return;
    }
    HourglassPointer hourglass;
    if (jct->JctType == kValveType)
        if (auto* valve = dynamic_cast<CJctValve*>(jct->JValve())) {
            valve->ValveSource = ValveLossSource::UserSpecified;
            valve->AddLossIndex = 0;
        }
    int16_t err = 0;
    CUSTOM::SaveJunctionAsCustomComponent(model_, static_cast<int16_t>(CMB_DataBase.itemData(CMB_DataBase.listIndex())),
                                          ReferenceJct, name, false, err);
    if (err != 0) return;
    jct->CustomName = name;
    Unload();
}
