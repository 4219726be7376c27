// The Duct Sizes dialog and its checks of the width and height ranges.
#include "ui/dialogs/optimizer/DuctSizeForm.h"

#include "foundation/AppGlobals.h"
#include "foundation/NumberText.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "units/controls/UnitLists.h"
#include "foundation/FoundationState.h"

using namespace platform::ui;

// Sets up a dialog that collects six lengths and lets OK through when they fit together. Load
// clears Cancelled and fills the unit list; OK runs the range check and hides the form on success,
// while Cancel and the window's close box set Cancelled. Both buttons hide rather than unload, so
// the texts stay readable and Cancelled tells the caller whether to use them. The check tests the
// boxes singly first, then against one another.
DuctSizeForm::DuctSizeForm(const Units::UnitsModelModuleState& units)
    : Form("DuctSizeForm", "Duct Sizes"), units_(units) {
    LBL_Schedule.setCaption("&Type, Schedule, Class:");
    CMB_Schedule.setStyle(vbComboDropdownList);
    FRM_Width.setCaption("Wi&dth");
    FRM_Height.setCaption("H&eight");
    for (TextBox* box : {&TXT_MaxWidth, &TXT_MinWidth, &TXT_IncrWidth}) box->setContainer(&FRM_Width);
    for (TextBox* box : {&TXT_MaxHeight, &TXT_MinHeight, &TXT_IncrHeight}) box->setContainer(&FRM_Height);
    LBL_Units.setCaption("&Width and Height Units:");
    CMB_Units.setStyle(vbComboDropdownList);
    BTN_Close.setCaption("&OK");
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    on(Event::Activate, [this](EventArgs&) { Form_Activate(); });
    on(Event::QueryUnload, [this](EventArgs& e) {
        // Closing from the window's own menu or box counts as Cancel; an unload by code leaves
        // Cancelled as it was.
        if (e.mode == vbFormControlMenu) Cancelled = true;
    });
    BTN_Close.on(Event::Click, [this](EventArgs&) { BTN_Close_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    BTN_Help.on(Event::Click, [](EventArgs&) {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, 2525);
    });
    LayOutDialog();
}

void DuctSizeForm::Form_Load() {
    Cancelled = false;
    CommonControls::CenterFormUpperThird(*this);
    Units::FillDiameterUnitsList(units_, CMB_Units);
}

void DuctSizeForm::Form_Activate() {
    // A hidden or disabled box cannot take the focus, hence the test.
    if (TXT_MaxWidth.visible() && TXT_MaxWidth.enabled()) TXT_MaxWidth.SetFocus();
}

void DuctSizeForm::BTN_Cancel_Click() {
    Cancelled = true;
    Hide();
}

void DuctSizeForm::BTN_Close_Click() {
    if (ValidateDuctRanges()) Hide();
}

bool DuctSizeForm::ValidateDuctRanges() {
    auto number = [](const TextBox& box) { return CommonNumbers::ParseSingle(box.text()); };
    bool failed = false;
    for (NumberWithUnits* side : {Width, Height}) {
        // The |= runs the test on all six boxes even after one has failed; a short-circuiting ||
        // would leave the later ones untested.
        failed |= side[kMax].refused();
        failed |= side[kMin].refused();
        // An increment may reach neither below 0 nor past the maximum as it now stands.
        NumberWithUnits& increment = side[kIncrement];
        // The bound is set anew at each check because the maximum may change after the increment
        // was typed: with a maximum of 24, an increment of 30 is refused.
        increment.setRange({0, 0, number(side[kMax].box()), 0}, increment.name());
        failed |= increment.refused();
    }
    if (failed) return false;
    const float minW = number(TXT_MinWidth), maxW = number(TXT_MaxWidth);
    const float minH = number(TXT_MinHeight), maxH = number(TXT_MaxHeight);
    std::string message;
    TextBox* focus = nullptr;
    // The relations are tested in a fixed order and the first broken one is reported, so the later
    // branches can rely on no minimum exceeding its maximum.
    if (minW > maxW) {
        message = "Maximum width must be greater than or equal to the minimum width.", focus = &TXT_MaxWidth;
    } else if (minH > maxH) {
        message = "Maximum height must be greater than or equal to the minimum height.", focus = &TXT_MaxHeight;
    } else if (TXT_MinWidth.text() != TXT_MaxWidth.text() && TXT_IncrWidth.text() == "0") {
        message = "Width increment must be greater than zero if maximum and minimum duct width are different.";
        focus = &TXT_IncrWidth;
    } else if (TXT_MinHeight.text() != TXT_MaxHeight.text() && TXT_IncrHeight.text() == "0") {
        message = "Height increment must be greater than zero if maximum and minimum duct height are different.";
        focus = &TXT_IncrHeight;
    } else if (TXT_MinHeight.text() == TXT_MaxHeight.text() && minH > 1.00001f * minW) {
        // The factor 1.00001 lets float rounding pass as equality. With a single height of 12, a
        // minimum width of 12 passes (12 > 12.00012 is false), while 10 fails (12 > 10.0001) and
        // 12 is suggested.
        message = "If the maximum and minimum height are the same, the minimum width must be greater than or equal "
                  "to the minimum height.\r\n\r\nSuggest using " + TXT_MinHeight.text() + " for the minimum width.";
        focus = &TXT_MinWidth;
    } else if (TXT_MinWidth.text() == TXT_MaxWidth.text() && minW > 1.00001f * minH) {
        message = "If maximum and minimum width are the same, the minimum height must be greater than or equal to "
                  "the minimum width.\r\n\r\nSuggest using " + TXT_MinWidth.text() + " for the minimum height.";
        focus = &TXT_MinHeight;
    }
    // A null focus means that no relation was broken, since the branches that set a message set
    // the focus too.
    if (!focus) return true;
    if (focus->isEffectivelyEnabled() && focus->isEffectivelyVisible()) focus->SetFocus();
    platform::MsgBox(message, platform::vbExclamation, Version::Texts().AppTitle);
    return false;
}
