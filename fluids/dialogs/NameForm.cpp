// The name entry dialog.
#include "fluids/dialogs/NameForm.h"

#include "foundation/controls/CommonControls.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "foundation/controls/DialogShell.h"
#include "platform/ui/LayoutLists.h"

using namespace platform::ui;

namespace {
constexpr int kNameBoxWidth = 4200;
void nameFormWarn(const std::string& text) { platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle); }
}  // namespace

NameForm::NameForm() : Form("NameForm", "New Fluid Name") {
    LBL_Header.setCaption("&Fluid Name:");
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    LBL_Header.setTabIndex(0);
    TXT_Name.setTabIndex(1);
    BTN_OK.setTabIndex(2);
    BTN_Cancel.setTabIndex(3);

    // The box holds a name of some words whole (a scenario's, a fluid's), its caption before it.
    declareLayout(*this, column({wide(field(LBL_Header, TXT_Name), kNameBoxWidth), buttons({&BTN_OK, &BTN_Cancel})}));

    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) { Form_Activate(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
}

void NameForm::Form_Load() {
    DontAllowOnlyNumeric = false;
    CommonControls::CenterFormUpperThird(*this);
}

void NameForm::Form_Activate() {
    TXT_Name.SetFocus();
    TXT_Name.selectAll();
}

void NameForm::BTN_OK_Click() {
    const std::string& name = TXT_Name.text();
    if (!CharsNotAllowed.empty() && name.find_first_of(CharsNotAllowed) != std::string::npos) {
        nameFormWarn("The name cannot contain any of the following characters: " + CharsNotAllowed);
        return;
    }
    const std::string trimmed = TextBasics::trimmed(name);
    if (trimmed.empty()) {
        nameFormWarn("No name was entered.");
        return;
    }
    if (DontAllowOnlyNumeric && CommonNumbers::isNumericText(trimmed)) {
        nameFormWarn("The name cannot be only numeric.");
        return;
    }
    Cancelled = false;
    Hide();
}

void NameForm::BTN_Cancel_Click() {
    Cancelled = true;
    Hide();
}

void NameForm::Form_QueryUnload(EventArgs& e) {
    if (e.mode != vbFormControlMenu) return;
    Cancelled = true;
    e.cancel = true;
    Hide();
}
