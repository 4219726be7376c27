// The New Scale Table window of the cost database.
#include "ui/common/ScaleTableForm.h"

#include "foundation/AppGlobals.h"
#include "foundation/controls/CommonControls.h"
#include "platform/system/HtmlHelp.h"
#include "ui/common/DialogLinks.h"
#include "foundation/FoundationState.h"

using namespace platform::ui;

namespace {

// Collects the name, type and format of a new table and keeps the two option groups consistent:
// choosing type 2 forces format 1. OK and Cancel only set Cancelled and hide the form, so the
// caller can still read the choices afterwards.
constexpr int kTimeType = 2;
constexpr int kCostFormat = 2;

}  // namespace

ScaleTableForm::ScaleTableForm() : Form("ScaleTableForm", "New Scale Table") {
    setKeyPreview(true);
    LBL_Name.setCaption("&Scale Table Name:");
    FRA_TableType.setCaption("Table T&ype");
    FRA_TableFormat.setCaption("T&able Format");
    const char* types[] = {"", "&Diameter", "T&ime", "&Power", "C&v"};
    // The option arrays start at 1, so the first caption is an empty filler.
    for (int i = 1; i <= 4; ++i) {
        OPT_TableType[i].setCaption(types[i]);
        OPT_TableType[i].setContainer(&FRA_TableType);
        OPT_TableType[i].on(Event::Click, [this, i](EventArgs&) { OPT_TableType_Click(i); });
    }
    OPT_TableFormat[1].setCaption("&Multiplier");
    OPT_TableFormat[2].setCaption("Cos&t");
    for (int i = 1; i <= 2; ++i) OPT_TableFormat[i].setContainer(&FRA_TableFormat);
    OPT_TableType[1].setValue(true);
    OPT_TableFormat[1].setValue(true);
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    on(Event::Load, [this](EventArgs&) { CommonControls::CenterFormUpperThird(*this); });
    on(Event::Activate, [this](EventArgs&) {
        // Focus is set only when the box can take it.
        if (TXT_Name.isEffectivelyVisible() && TXT_Name.isEffectivelyEnabled()) TXT_Name.SetFocus();
    });
    on(Event::QueryUnload, [this](EventArgs& e) { Form_QueryUnload(e); });
    on(Event::KeyDown, [this](EventArgs& e) { Form_KeyDown(e); });
    BTN_OK.on(Event::Click, [this](EventArgs&) {
        Cancelled = false;
        Hide();
    });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Hide();
    });
    BTN_Help.on(Event::Click, [](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
    });
}

int32_t ScaleTableForm::TableType() { return CommonControls::GetSelectedOptionIndex(OPT_TableType, -1); }

int32_t ScaleTableForm::TableFormat() { return CommonControls::GetSelectedOptionIndex(OPT_TableFormat, -1); }

void ScaleTableForm::OPT_TableType_Click(int index) {
    // Multiplier is selected before Cost is disabled, so a disabled option never stays chosen.
    // With Cost selected, clicking Time moves the choice to Multiplier; clicking Power afterwards
    // enables Cost again but leaves Multiplier selected.
    if (index == kTimeType) {
        // A time table is always a multiplier table.
        if (OPT_TableFormat[kCostFormat].value()) OPT_TableFormat[1].setValue(true);
        OPT_TableFormat[kCostFormat].setEnabled(false);
    } else {
        OPT_TableFormat[kCostFormat].setEnabled(true);
    }
}

// The form sees keys before its controls because key preview is on. Setting keyCode to 0 uses the
// key up, so the focused control does not handle it too.
void ScaleTableForm::Form_KeyDown(EventArgs& e) {
    if ((e.keyCode == 'K' || e.keyCode == 'k') && (e.shift & vbCtrlMask)) {
        e.keyCode = 0;
        DialogLinks::shell().ShowWindowsCalculator();
    } else if (e.keyCode == vbKeyF1) {
        e.keyCode = 0;
        // F1 goes through the button's own click handler, so both open the same topic.
        BTN_Help.raise(Event::Click);
    }
}

void ScaleTableForm::Form_QueryUnload(EventArgs& e) {
    // Only the window's close box is turned into Cancel; other unloads go ahead.
    if (e.mode != vbFormControlMenu) return;
    Cancelled = true;
    // Stopping the unload keeps the form and its values alive for the caller, just as the Cancel
    // button does.
    e.cancel = true;
    Hide();
}
