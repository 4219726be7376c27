// The database selection window.
#include "ui/databases/DatabaseSelectionForm.h"

#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/controls/DialogShell.h"
#include "platform/Events.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/Layout.h"
#include "ui/databases/DatabaseSectionLists.h"
#include "foundation/FoundationState.h"

using namespace platform::ui;

namespace {

// The same topic that the file dialog behind Browse uses.
constexpr int32_t kHelpTopic = 511;

}  // namespace

// Sets up the controls and wires their events. Choosing or cancelling only hides the window, so
// Cancelled and SelectedDBFilename can still be read afterwards.
DatabaseSelectionForm::DatabaseSelectionForm() : Form("DatabaseSelectionForm", "Select Database") {
    LBL_Heading.setCaption("&Available Databases:");
    LBL_Filename.setCaption("Filename:");
    // The chosen entry's path, up to 80 characters after "Filename: ", wraps onto the lines it needs.
    LBL_Filename.setWordWrap(true);
    platform::ui::askSize(LBL_Filename, 4100, 720);
    BTN_Select.setCaption("&Select");
    BTN_Select.setEnabled(false);
    BTN_Select.setDefault(true);
    BTN_Browse.setCaption("&Browse...");
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    setHeight(5175);
    DialogShell::AttachDialogBehaviour(*this);
    on(Event::KeyDown, [this](EventArgs& e) {
        if (e.keyCode != vbKeyF1) return;
        // Clearing the key code marks F1 as used.
        e.keyCode = 0;
        BTN_Help_Click();
    });
    LST_Databases.on(Event::Click, [this](EventArgs&) { LST_Databases_Click(); });
    LST_Databases.on(Event::DblClick, [this](EventArgs&) {
        // A double click counts as Select only once a click on an entry has enabled the button.
        if (BTN_Select.enabled()) BTN_Select_Click();
    });
    BTN_Select.on(Event::Click, [this](EventArgs&) { BTN_Select_Click(); });
    BTN_Browse.on(Event::Click, [this](EventArgs&) { BTN_Browse_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        // SelectedDBFilename keeps its earlier value here, so Cancelled has to be checked first.
        Cancelled = true;
        Hide();
    });
    BTN_Help.on(Event::Click, [this](EventArgs&) { BTN_Help_Click(); });
}

void DatabaseSelectionForm::SetInformation(const std::string& text) {
    LBL_Information.setCaption(text);
    setHeight(text.empty() ? 5175 : 6405);
}

// DBLoadType and ShowStaticDBLevel must be set before this call. Any type other than 1 and 5 lists
// the cost databases.
void DatabaseSelectionForm::LoadDBList() {
    if (DBLoadType == 1) {
        entries_ = CUSTOM::ListAvailableDatabases(ShowStaticDBLevel);
        LBL_Heading.setCaption("Available Engineering Databases");
    } else if (DBLoadType == 5) {
        entries_ = CUSTOM::ListAvailableEnergyCostDatabases(ShowStaticDBLevel);
        LBL_Heading.setCaption("Available Energy Cost Databases");
    } else {
        entries_ = CUSTOM::ReadUserDatabaseList();
        LBL_Heading.setCaption("Available Cost Databases");
        if (ShowStaticDBLevel == 6 && !KnowledgeBaseCostFile.empty() && CommonFiles::FileExists(KnowledgeBaseCostFile)) {
            AvailableDatabaseEntry kbase;
            kbase.Path = KnowledgeBaseCostFile;
            kbase.Description = CUSTOM::ReadDatabaseDescription(kbase.Path);
            // A kind of -1 lies below the default level of 1, so LoadBDListFromExisting would
            // leave this entry out at that level; here it is added without that test.
            kbase.Kind = -1;
            kbase.Category = DatabaseCategory::KnowledgeBaseCost;
            kbase.ParentFile = "None";
            kbase.ParentDescription = "None";
            entries_.push_back(kbase);
        }
    }
    FillList();
}

void DatabaseSelectionForm::LoadBDListFromExisting(const std::vector<AvailableDatabaseEntry>& entries) {
    // The entries passed in must not be this form's own Entries(), which this line empties. At
    // level 2, kinds 2 and 3 stay and kind 1 is dropped.
    entries_.clear();
    for (const AvailableDatabaseEntry& entry : entries)
        if (entry.Kind >= ShowStaticDBLevel) entries_.push_back(entry);
    FillList();
}

void DatabaseSelectionForm::FillList() {
    LST_Databases.Clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        LST_Databases.AddItem(entries_[i].Description);
        // The item data holds the index into entries_, so the handlers find the entry without
        // relying on its row in the list.
        LST_Databases.setItemData(LST_Databases.newIndex(), static_cast<int32_t>(i));
    }
    // A refilled list has no choice yet; the next click on an entry enables the button again.
    BTN_Select.setEnabled(false);
}

void DatabaseSelectionForm::LST_Databases_Click() {
    const int i = LST_Databases.listIndex();
    if (i < 0) return;
    const size_t entry = static_cast<size_t>(LST_Databases.itemData(i));
    if (entry < entries_.size())
        LBL_Filename.setCaption("Filename: " + CommonFiles::ShortenPathForDisplay(entries_[entry].Path, 80));
    BTN_Select.setEnabled(true);
}

void DatabaseSelectionForm::BTN_Select_Click() {
    const int i = LST_Databases.listIndex();
    if (i < 0) return;
    const size_t entry = static_cast<size_t>(LST_Databases.itemData(i));
    if (entry >= entries_.size()) return;
    Hide();
    platform::DoEvents();
    // Resets what an earlier Cancel on the same form may have left.
    Cancelled = false;
    // Takes the full path from entries_, not the label's text, which may be shortened to 80
    // characters.
    SelectedDBFilename = entries_[entry].Path;
}

void DatabaseSelectionForm::BTN_Browse_Click() {
    // DBLoadType goes on as the dialog's kind, so a value other than 1, 2 or 5 opens no dialog,
    // although LoadDBList would list cost databases for it.
    const std::string chosen = CUSTOM::SelectEngineeringDatabaseFile(*this, DBLoadType);
    // A cancelled file dialog leaves this window open with its list and selection as they were.
    if (chosen == "None") return;
    SelectedDBFilename = chosen;
    Cancelled = false;
    Hide();
}

void DatabaseSelectionForm::BTN_Help_Click() {
    platform::system::HtmlHelp(FoundationState().HelpFilePath, platform::system::HH_HELP_CONTEXT, kHelpTopic);
}
