// The tip of the day window.
#include "ui/common/TipForm.h"

#include "files/settings/GeneralPreferences.h"
#include "files/settings/SettingsState.h"
#include "files/settings/TipsFile.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/controls/DialogShell.h"
#include "platform/ui/Layout.h"
#include "platform/Prompt.h"
#include "platform/Random.h"

using namespace platform::ui;

namespace {
const char* const kNoTipsText = "No tips to show: the tips file TIPOFDAY_S4.TXT is not in the program folder.";
}  // namespace

TipForm::TipForm() : Form("TipForm", "Tip of the Day") {
    picTip.Move(120, 120, 5055, 2775);
    IMG_AppIcon.setContainer(&picTip);
    IMG_AppIcon.Move(120, 120, 960, 960);
    lblHeading.setContainer(&picTip);
    lblHeading.setCaption("Did you know...");
    lblHeading.Move(1200, 240, 3615, 375);
    lblTipText.setContainer(&picTip);
    lblTipText.setWordWrap(true);
    lblTipText.Move(1200, 735, 3615, 1875);
    chkLoadTipsAtStartup.setCaption("&Show Tips at Startup");
    chkLoadTipsAtStartup.Move(120, 3060, 2415, 315);
    cmdNextTip.setCaption("&Next Tip");
    cmdNextTip.Move(5295, 600, 1215, 375);
    cmdOK.setCaption("&OK");
    cmdOK.setDefault(true);
    // The window only tells: Escape closes it as OK does.
    cmdOK.setCancel(true);
    cmdOK.Move(5295, 120, 1215, 375);
    setWidth(6750);
    fitHeightBelow(*this, chkLoadTipsAtStartup);

    DialogShell::AttachDialogBehaviour(*this);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    cmdNextTip.on(Event::Click, [this](EventArgs&) { PickRandomTip(); });
    cmdOK.on(Event::Click, [this](EventArgs&) { cmdOK_Click(); });
}

void TipForm::Form_Load() {
    // The path is kept in tipsFile_ because LoadTips reads from it and ShowFromStartup judges by
    // it whether there is anything to show.
    tipsFile_ = IOFILES::FindTipsFile();
    if (tipsFile_.empty()) {
        // Opened from the preferences without a tips file, the window says why it has no tip to show.
        lblTipText.setCaption(kNoTipsText);
        return;
    }
    CommonControls::SetCheckBoxFromBool(chkLoadTipsAtStartup, IOFILES::SettingsState().GeneralPreferences.TipAtStartUp != 0);
    IMG_AppIcon.setPicture(std::to_string(Version::GetImageResourceId(1)));
    // The generator is seeded before LoadTips makes the first pick, so that runs of the program do
    // not all start with the same tip.
    platform::Randomize();
    LoadTips();
}

bool TipForm::LoadTips() {
    tips_ = IOFILES::ReadTipLines(tipsFile_);
    PickRandomTip();
    return true;
}

void TipForm::PickRandomTip() {
    // Rnd gives a value from 0 up to but not including 1, so ten tips give 1 up to just under 11,
    // cut by the cast to 1 to 10. The same tip can come up twice running. With no tips the result
    // is 1, which DisplayCurrentTip rejects.
    currentTip_ = static_cast<int32_t>(static_cast<double>(tips_.size()) * platform::Rnd() + 1);
    DisplayCurrentTip();
}

void TipForm::DisplayCurrentTip() {
    // An empty list or a number outside 1 to the tip count leaves the label as it is.
    if (tips_.empty() || currentTip_ < 1 || currentTip_ > static_cast<int32_t>(tips_.size())) return;
    lblTipText.setCaption(tips_[static_cast<size_t>(currentTip_ - 1)]);
}

void TipForm::ShowFromStartup() {
    // Load runs Form_Load without showing the window, so tipsFile_ is known before the decision
    // below.
    Load();
    if (tipsFile_.empty()) {
        Unload();
        return;
    }
    // This must be set before the modal Show, which does not return until the window is closed;
    // cmdOK_Click reads it to decide on the message.
    fromStartup_ = true;
    Show(vbModal);
}

void TipForm::cmdOK_Click() {
    const bool showAtStartup = CommonControls::GetCheckBoxBool(chkLoadTipsAtStartup);
    if (fromStartup_ && !showAtStartup) {
        Hide();
        platform::MsgBox("The Tip of the Day feature can be enabled again in the General Preferences window.",
                         platform::vbInformation, Version::Texts().AppTitle);
    }
    // The setting is stored as -1 for on and 0 for off, while Form_Load takes any value other than
    // 0 as on.
    IOFILES::SettingsState().GeneralPreferences.TipAtStartUp = showAtStartup ? -1 : 0;
    Unload();
}
