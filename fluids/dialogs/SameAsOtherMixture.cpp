// The mixture choice dialog.
#include "fluids/dialogs/SameAsOtherMixture.h"

#include "fluids/FluidCatalogue.h"
#include "foundation/CommonStrings.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "foundation/controls/DialogShell.h"

using namespace platform::ui;

SameAsOtherMixture::SameAsOtherMixture() : Form("SameAsOtherMixture", "Mixtures") {
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    DialogShell::AttachDialogBehaviour(*this);
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { BTN_Cancel_Click(); });
    on(Event::QueryUnload, [this](EventArgs& e) {
        if (e.mode == vbFormControlMenu) Cancelled = true;
    });
}

void SameAsOtherMixture::ShowSameAs(Form& owner, const TreeView& fluids, const std::string& originalMixtureName) {
    Load();
    LST_Mixtures.Clear();
    for (int node = 1; node <= fluids.nodeCount(); ++node) {
        const TreeNode& n = fluids.node(node);
        if (n.key.rfind("MP", 0) != 0) continue;
        const std::string name = CommonStrings::StripParenthesized(n.text);
        if (name == originalMixtureName) continue;
        LST_Mixtures.AddItem(name);
        LST_Mixtures.setItemData(LST_Mixtures.newIndex(), FLUID::GetKeyMixtureNumber(n.key));
    }
    LBL_Heading.setCaption("Other Mixtures in Current Model:");
    LST_Mixtures.setListIndex(-1);
    Show(vbModal, &owner);
}

void SameAsOtherMixture::BTN_OK_Click() {
    if (LST_Mixtures.listIndex() < 0) {
        platform::MsgBox("You have not chosen a mixture yet.", platform::vbInformation, Version::Texts().ProductName);
        return;
    }
    Hide();
}

void SameAsOtherMixture::BTN_Cancel_Click() {
    Cancelled = true;
    Hide();
}
