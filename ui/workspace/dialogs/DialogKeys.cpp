// The keys, help and messages the workspace dialogs share.
#include "ui/workspace/dialogs/DialogKeys.h"

#include "foundation/AppGlobals.h"
#include "foundation/Version.h"
#include "foundation/controls/DialogShell.h"
#include "platform/Prompt.h"
#include "platform/system/HtmlHelp.h"
#include "foundation/FoundationState.h"

namespace WorkspaceDialogs {

using namespace platform::ui;

void ShowHelpTopic(int32_t helpTopic) {
    platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, helpTopic);
}

// The help button may be null, in which case F1 alone opens the topic. Both handlers hold their
// own copy of the topic number, so they stay valid after this call returns.
void AttachKeys(Form& form, CommandButton* help, int32_t helpTopic) {
    DialogShell::AttachDialogBehaviour(form);
    form.on(Event::KeyDown, [helpTopic](EventArgs& e) {
        if (e.keyCode != vbKeyF1) return;
        ShowHelpTopic(helpTopic);
        // With the code zeroed, whatever reads this event's key afterwards no longer finds F1.
        e.keyCode = 0;
    });
    if (help) help->on(Event::Click, [helpTopic](EventArgs&) { ShowHelpTopic(helpTopic); });
}

void Warn(const std::string& text) {
    platform::Beep();
    platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle);
}

bool AskYesNo(const std::string& text, bool noIsDefault, bool questionIcon) {
    int style = platform::vbYesNo + (questionIcon ? platform::vbQuestion : 0);
    // The style is a sum of separate flags, so No becomes the default by adding one more.
    if (noIsDefault) style += platform::vbDefaultButton2;
    // An answer other than Yes counts as no.
    return platform::MsgBox(text, style, Version::Texts().AppTitle) == platform::vbYes;
}

}  // namespace WorkspaceDialogs
