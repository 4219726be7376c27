// The database content window.
#include "ui/databases/ShowDBForm.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>

#include "files/DatabaseObject.h"
#include "files/databases/DatabaseLookups.h"
#include "files/settings/SettingsFile.h"
#include "foundation/CommonFiles.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "platform/LineReading.h"
#include "platform/print/SystemPrinter.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "ui/databases/DatabaseSelectionForm.h"
#include "ui/databases/DatabaseWindowSupport.h"

using namespace platform::ui;

namespace {

constexpr int32_t kContentHelpTopic = 546;
constexpr int kPathObjUserDirectory = 3;

}  // namespace

ShowDBForm::ShowDBForm() : Form("ShowDBForm", "Browse Database Content") {
    BTN_Select.setCaption("&Select Database...");
    LBL_DBSections.setCaption("Sections in the Database:");
    LBL_DBItems.setCaption("Contents of the Selected Sections:");
    BTN_SelectDB[0].setCaption("Select &All");
    BTN_SelectDB[1].setCaption("Select &None");
    BTN_Show.setCaption("v Sho&w Selections in List v");
    BTN_Print.setCaption("&Print");
    BTN_Close.setCaption("&Close");
    BTN_Close.setCancel(true);
    BTN_Help.setCaption("&Help");
    LST_DBSections.setMultiSelect(vbMultiSelectSimple);
    LST_DBItems.setHorizontalExtent(2100);
    // The database's name and its file (shortened to 50 characters) are empty until one is chosen, so the layout
    // would leave them no room: they, and the lists of its sections and their lines, take the width such a path
    // needs.
    for (const platform::ui::Control* wide : std::initializer_list<const platform::ui::Control*>{
             &LBL_DBName, &LBL_DBFileName, &LST_DBSections, &LST_DBItems})
        platform::ui::askSize(*wide, 7200, -1);
    DatabaseWindows::AttachWindowBehaviour(*this, BTN_Help, kContentHelpTopic);
    // No file is chosen at load, so Show and Print stay off until showFile turns them on. Loading
    // therefore has to come before showFile, or this handler would switch them off again.
    on(Event::Load, [this](EventArgs&) {
        CommonControls::CenterFormUpperThird(*this);
        BTN_Show.setEnabled(false);
        BTN_Print.setEnabled(false);
        screen().setMousePointer(vbDefault);
    });
    BTN_Select.on(Event::Click, [this](EventArgs&) { BTN_Select_Click(); });
    // A click on the sections empties the listing, so that old lines are not taken for those of
    // the new selection.
    LST_DBSections.on(Event::Click, [this](EventArgs&) { LST_DBItems.Clear(); });
    for (int k = 0; k < 2; ++k)
        BTN_SelectDB[k].on(Event::Click, [this, k](EventArgs&) {
            // Button 0 selects every section and button 1 clears them all.
            for (int i = 0; i < LST_DBSections.listCount(); ++i) LST_DBSections.setSelected(i, k == 0);
        });
    BTN_Show.on(Event::Click, [this](EventArgs&) { BTN_Show_Click(); });
    BTN_Print.on(Event::Click, [this](EventArgs&) { BTN_Print_Click(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { Unload(); });
}

// Both ways of choosing a file end here. The full path is kept in SelectedFile because the label
// holds only a shortened form, and the listing is later produced from the full one.
void ShowDBForm::showFile(const std::string& path, const std::string& description) {
    SelectedFile = path;
    LBL_DBFileName.setCaption(CommonFiles::ShortenPathForDisplay(path, 50));
    LBL_DBName.setCaption(description);
    LST_DBSections.Clear();
    CDatabaseObject probe;
    for (const auto& [name, section] : probe.FillDBSections(-1, path, false)) {
        LST_DBSections.AddItem(name);
        // The section number travels with its row, so Show can ask for the section without looking
        // up its displayed name.
        LST_DBSections.setItemData(LST_DBSections.newIndex(), section);
    }
    LST_DBItems.Clear();
    BTN_Show.setEnabled(true);
    BTN_Print.setEnabled(true);
}

// For callers that already know the file. The window is loaded first if needed, filled, and only
// then shown, so it opens with its sections listed.
void ShowDBForm::ShowPredefinedFile(Form* owner, const std::string& path, const std::string& description) {
    if (!isLoaded()) Load();
    showFile(path, description);
    BTN_Select.setVisible(false);
    Show(vbModal, owner);
}

void ShowDBForm::BTN_Select_Click() {
    DatabaseSelectionForm selection;
    selection.Load();
    selection.DBLoadType = 1;
    selection.ShowStaticDBLevel = 1;
    selection.LoadDBList();
    selection.Show(vbModal, this);
    // The answers are copied out before the selection window is unloaded.
    const bool cancelled = selection.Cancelled;
    const std::string chosen = selection.SelectedDBFilename;
    selection.Unload();
    // A file name of "None" counts as a cancel: the file shown before, with its sections and
    // lines, stays as it was.
    if (cancelled || chosen == "None") return;
    showFile(chosen, CUSTOM::ReadDatabaseDescription(chosen));
}

// Each selected section is written to one temporary file, read back into the list and deleted
// before the next. The deletion matters: a section that writes no file would otherwise show the
// previous section's lines again.
void ShowDBForm::BTN_Show_Click() {
    HourglassPointer hourglass;
    LST_DBItems.Clear();
    const std::string listing = IOFILES::GetTempFilePath(kPathObjUserDirectory);
    for (int i = 0; i < LST_DBSections.listCount(); ++i) {
        if (!LST_DBSections.selected(i)) continue;
        const auto section = static_cast<int16_t>(LST_DBSections.itemData(i));
        CUSTOM::WriteDatabaseSectionListing(SelectedFile, section, listing);
        if (!std::filesystem::exists(listing)) continue;
        {
            // The stream lives in its own block so that it is closed before the file is removed;
            // Windows does not normally delete a file that is still open.
            std::ifstream in = platform::openRegularFile(listing);
            std::string line;
            bool tooLong = false;
            while (platform::readBoundedLine(in, line, tooLong)) LST_DBItems.AddItem(TextBasics::trimmed(line));
        }
        // With an error code passed in, a failed deletion does not throw and the remaining
        // sections are still listed.
        std::error_code ignored;
        std::filesystem::remove(listing, ignored);
    }
    // Covers both no selected section and selected sections without lines. The placeholder is an
    // ordinary row, so Print would print it too.
    if (LST_DBItems.listCount() == 0) LST_DBItems.AddItem("Empty");
}

// Prints the rows as they stand in the list, without reading the database again.
void ShowDBForm::BTN_Print_Click() {
    platform::print::SystemPrinter& printer = platform::print::Printer();
    for (int i = 0; i < LST_DBItems.listCount(); ++i) {
        printer.Print(LST_DBItems.list(i));
        // The page is changed once the position passes 85 percent of its height: on a height of
        // 10000, after a line that ends beyond 8500.
        if (printer.CurrentY() > printer.ScaleHeight() * 0.85) printer.NewPage();
    }
    printer.EndDoc();
}
