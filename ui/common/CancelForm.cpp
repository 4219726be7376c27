// The progress window.
#include "ui/common/CancelForm.h"

#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "platform/ui/Layout.h"

using namespace platform::ui;

CancelForm::CancelForm() : Form("CancelForm", "Sorting...") {
    LBL_Info.setWordWrap(true);
    LBL_Info.Move(240, 240, 4215, 975);
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Cancel.Move(1800, 1380, 1095, 375);
    setWidth(4815);
    fitHeightBelow(*this, BTN_Cancel);
    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { CommonControls::CenterFormUpperThird(*this); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { Cancelled = true; });
}

void CancelForm::SetLabel(const std::string& text) { LBL_Info.setCaption(text); }

void CancelForm::ShowKbaseValidate() {
    showMode_ = kKbaseValidateMode;
    Show(vbModal);
}
