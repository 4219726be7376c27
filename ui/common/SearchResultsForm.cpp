// The search results window.
#include "ui/common/SearchResultsForm.h"

#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "platform/ui/Layout.h"

using namespace platform::ui;

SearchResultsForm::SearchResultsForm() : Form("SearchResultsForm", "Search Results") {
    LST_Results.Move(120, 120, 4935, 2790);
    BTN_Select.setCaption("&Select");
    BTN_Select.setDefault(true);
    BTN_Select.Move(1320, 3030, 1095, 375);
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Cancel.Move(2760, 3030, 1095, 375);
    setWidth(5295);
    // The height is taken from the Select button, so the button's Move has to come first.
    fitHeightBelow(*this, BTN_Select);
    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    // Hiding rather than unloading keeps the list and its selection readable for the caller after
    // the modal show ends. Select leaves Cancelled at the false set by Form_Load.
    BTN_Select.on(Event::Click, [this](EventArgs&) { Hide(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Hide();
    });
}

void SearchResultsForm::Form_Load() {
    Cancelled = false;
    CommonControls::CenterFormUpperThird(*this);
}

// The close box answers as Cancel does.
void SearchResultsForm::Form_QueryUnload(EventArgs& e) {
    // An unload for another reason, such as one asked for by code, goes through unchanged and
    // leaves Cancelled as it was.
    if (e.mode != vbFormControlMenu) return;
    e.cancel = true;
    Cancelled = true;
    Hide();
}
