/*
 * Gives the database windows their link to the main window and their shared help handling.
 * surroundings() hands out the object installed through the Link, or one shared object that does
 * nothing, so callers need no null check. AttachWindowBehaviour wires a form so that its Help
 * button and F1 both end in ShowHelpTopic, which swallows any failure of the viewer.
 */
#include "ui/databases/DatabaseWindowSupport.h"

#include "foundation/AppGlobals.h"
#include "foundation/controls/DialogShell.h"
#include "platform/system/HtmlHelp.h"
#include "ui/databases/DatabaseWindowLinks.h"
#include "foundation/FoundationState.h"

using namespace platform::ui;

namespace DatabaseWindows {

namespace {

class Inert final : public DatabaseWindowSurroundings {
public:
    bool HasOutputResults(const Model&) const override { return false; }
    bool ConfirmClearResults(const Model&) override { return true; }
    void ClearResultsAfterChange(const Model&) override {}
    void MarkModelChanged(const Model&) override {}
};

}  // namespace

DatabaseWindowSurroundings& surroundings() {
    // Built on first use and shared by every caller; it holds no state. The Link is asked on each
    // call, so surroundings installed later are picked up by the next call.
    static Inert inert;
    DatabaseWindowSurroundings* installed = Link<DatabaseWindowSurroundings>::get();
    return installed != nullptr ? *installed : inert;
}

void ShowHelpTopic(int32_t topic) {
    try {
        platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, topic);
    } catch (...) {
        // Help is a convenience: a failing viewer must not disturb the window.
    }
}

// The KeyDown handler keeps a reference to the button, so help has to live as long as the form can
// raise that event; topic is copied.
void AttachWindowBehaviour(Form& form, CommandButton& help, int32_t topic) {
    DialogShell::AttachDialogBehaviour(form);
    form.setKeyPreview(true);
    form.on(Event::KeyDown, [&help, topic](EventArgs& e) {
        if (e.keyCode != vbKeyF1) return;
        // Zeroing the key code marks F1 as handled, even when the button is hidden or disabled and
        // no help opens.
        e.keyCode = 0;
        if (help.isEffectivelyVisible() && help.isEffectivelyEnabled()) ShowHelpTopic(topic);
    });
    help.on(Event::Click, [topic](EventArgs&) { ShowHelpTopic(topic); });
}

}  // namespace DatabaseWindows
