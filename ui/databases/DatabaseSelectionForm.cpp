// The database selection and content windows.
#include "ui/databases/DatabaseSelectionForm.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "files/DatabaseObject.h"
#include "files/databases/DatabaseLookups.h"
#include "files/settings/SettingsFile.h"
#include "foundation/CommonFiles.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "platform/print/SystemPrinter.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Screen.h"
#include "ui/databases/DatabaseWindowSupport.h"

using namespace platform::ui;

namespace {

constexpr int32_t kSelectionHelpTopic = 511;
constexpr int32_t kContentHelpTopic = 546;
constexpr int kPathObjUserDirectory = 3;

}  // namespace

namespace DatabaseWindows {

std::string BrowseDatabaseFile(CommonDialog& dialog, int16_t kind) {
    dialog.DialogTitle = kind == 5   ? "Select Energy Cost Database"
                         : kind == 1 ? "Select Engineering Database"
                                     : "Select Cost Database";
    dialog.Filter = kind == 5   ? "Energy Cost Database (*.ecd)|*.ecd|All (*.*)|*.*"
                    : kind == 1 ? "Database (*.dat)|*.dat|All (*.*)|*.*"
                                : "Cost Database (*.kzq)|*.kzq|All (*.*)|*.*";
    dialog.FilterIndex = 1;
    dialog.FileName = kind == 5 ? "*.ecd" : kind == 1 ? "*.dat" : "*.kzq";
    dialog.HelpContext = kSelectionHelpTopic;
    // The callers check the file themselves, with messages of their own.
    dialog.Flags = cdlOFNHideReadOnly | cdlOFNHelpButton;
    dialog.CancelError = true;
    try {
        dialog.ShowOpen();
    } catch (const CommonDialogError& e) {
        if (e.number() != cdlCancel) {
            platform::Beep();
            platform::MsgBox(std::string("The following error occurred while selecting database:\n\n      ") + e.what(),
                             platform::vbExclamation, Version::AppTitle);
        }
        return "None";
    }
    return dialog.FileName.empty() ? "None" : dialog.FileName;
}

}  // namespace DatabaseWindows

DatabaseSelectionForm::DatabaseSelectionForm() : Form("DatabaseSelectionForm", "Select Database") {
    LBL_Heading.setCaption("&Available Databases:");
    LBL_Filename.setCaption("Filename:");
    BTN_Select.setCaption("&Select");
    BTN_Browse.setCaption("&Browse...");
    BTN_Cancel.setCaption("&Cancel");
    BTN_Help.setCaption("&Help");
    BTN_Cancel.setCancel(true);
    DatabaseWindows::AttachWindowBehaviour(*this, BTN_Help, kSelectionHelpTopic);
    on(Event::Load, [this](EventArgs&) {
        CommonControls::CenterFormUpperThird(*this);
        BTN_Select.setEnabled(false);
        setHeight(5175);
    });
    on(Event::QueryUnload, [this](EventArgs& e) {
        if (e.mode != vbFormControlMenu) return;
        e.cancel = true;
        Cancelled = true;
        Hide();
    });
    LST_Databases.on(Event::Click, [this](EventArgs&) { LST_Databases_Click(); });
    LST_Databases.on(Event::DblClick, [this](EventArgs&) {
        if (LST_Databases.listIndex() >= 0) BTN_Select_Click();
    });
    BTN_Select.on(Event::Click, [this](EventArgs&) { BTN_Select_Click(); });
    BTN_Browse.on(Event::Click, [this](EventArgs&) { BTN_Browse_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Hide();
    });
}

void DatabaseSelectionForm::LoadDBList() {
    HourglassPointer hourglass;
    if (DBLoadType == 1) {
        entries_ = CUSTOM::ListAvailableDatabases(ShowStaticDBLevel);
        LBL_Heading.setCaption("Available Engineering Databases");
    } else if (DBLoadType == 5) {
        entries_ = CUSTOM::ListAvailableEnergyCostDatabases(1);
        LBL_Heading.setCaption("Available Energy Cost Databases");
    } else {
        // Knowledge-base cost files are not offered.
        entries_ = CUSTOM::ReadUserDatabaseList();
        LBL_Heading.setCaption("Available Cost Databases");
    }
    fillList();
}

void DatabaseSelectionForm::LoadBDListFromExisting(const std::vector<AvailableDatabaseEntry>& entries) {
    entries_.clear();
    for (const AvailableDatabaseEntry& entry : entries)
        if (entry.Kind >= ShowStaticDBLevel) entries_.push_back(entry);
    fillList();
}

void DatabaseSelectionForm::fillList() {
    LST_Databases.Clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        LST_Databases.AddItem(entries_[i].Description);
        LST_Databases.setItemData(LST_Databases.newIndex(), static_cast<int32_t>(i));
    }
}

void DatabaseSelectionForm::SetInformation(const std::string& text) {
    LBL_Information.setCaption(text);
    setHeight(text.empty() ? 5175 : 6405);
}

void DatabaseSelectionForm::LST_Databases_Click() {
    const int i = LST_Databases.listIndex();
    if (i < 0) return;
    const auto at = static_cast<size_t>(LST_Databases.itemData(i));
    if (at < entries_.size())
        LBL_Filename.setCaption("Filename: " + CommonFiles::ShortenPathForDisplay(entries_[at].Path, 80));
    BTN_Select.setEnabled(true);
}

void DatabaseSelectionForm::BTN_Select_Click() {
    const int i = LST_Databases.listIndex();
    if (i < 0) return;
    const auto at = static_cast<size_t>(LST_Databases.itemData(i));
    if (at >= entries_.size()) return;
    Hide();
    Cancelled = false;
    SelectedDBFilename = entries_[at].Path;
}

void DatabaseSelectionForm::BTN_Browse_Click() {
    const std::string chosen = DatabaseWindows::BrowseDatabaseFile(DLG_File, DBLoadType);
    if (chosen == "None") return;
    SelectedDBFilename = chosen;
    Cancelled = false;
    Hide();
}

ShowDBForm::ShowDBForm() : Form("ShowDBForm", "Browse Database Content") {
    BTN_Select.setCaption("&Select Database...");
    BTN_SelectDB[0].setCaption("Select &All");
    BTN_SelectDB[1].setCaption("Select &None");
    BTN_Show.setCaption("v Sho&w Selections in List v");
    BTN_Print.setCaption("&Print");
    BTN_Close.setCaption("&Close");
    BTN_Help.setCaption("&Help");
    LST_DBSections.setMultiSelect(vbMultiSelectSimple);
    LST_DBItems.setHorizontalExtent(2100);
    DatabaseWindows::AttachWindowBehaviour(*this, BTN_Help, kContentHelpTopic);
    on(Event::Load, [this](EventArgs&) {
        CommonControls::CenterFormUpperThird(*this);
        BTN_Show.setEnabled(false);
        BTN_Print.setEnabled(false);
        screen().setMousePointer(vbDefault);
    });
    BTN_Select.on(Event::Click, [this](EventArgs&) { BTN_Select_Click(); });
    LST_DBSections.on(Event::Click, [this](EventArgs&) { LST_DBItems.Clear(); });
    for (int k = 0; k < 2; ++k)
        BTN_SelectDB[k].on(Event::Click, [this, k](EventArgs&) {
            for (int i = 0; i < LST_DBSections.listCount(); ++i) LST_DBSections.setSelected(i, k == 0);
        });
    BTN_Show.on(Event::Click, [this](EventArgs&) { BTN_Show_Click(); });
    BTN_Print.on(Event::Click, [this](EventArgs&) { BTN_Print_Click(); });
    BTN_Close.on(Event::Click, [this](EventArgs&) { Unload(); });
}

void ShowDBForm::showFile(const std::string& path, const std::string& description) {
    SelectedFile = path;
    LBL_DBFileName.setCaption(CommonFiles::ShortenPathForDisplay(path, 50));
    LBL_DBName.setCaption(description);
    LST_DBSections.Clear();
    CDatabaseObject probe;
    for (const auto& [name, section] : probe.FillDBSections(-1, path, false)) {
        LST_DBSections.AddItem(name);
        LST_DBSections.setItemData(LST_DBSections.newIndex(), section);
    }
    LST_DBItems.Clear();
    BTN_Show.setEnabled(true);
    BTN_Print.setEnabled(true);
}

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
    const bool cancelled = selection.Cancelled;
    const std::string chosen = selection.SelectedDBFilename;
    selection.Unload();
    if (cancelled || chosen == "None") return;
    showFile(chosen, CUSTOM::ReadDatabaseDescription(chosen));
}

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
            std::ifstream in(listing, std::ios::binary);
            std::string line;
            bool tooLong = false;
            while (platform::readBoundedLine(in, line, tooLong)) LST_DBItems.AddItem(TextBasics::trimmed(line));
        }
        std::error_code ignored;
        std::filesystem::remove(listing, ignored);
    }
    if (LST_DBItems.listCount() == 0) LST_DBItems.AddItem("Empty");
}

void ShowDBForm::BTN_Print_Click() {
    platform::print::SystemPrinter& printer = platform::print::Printer();
    for (int i = 0; i < LST_DBItems.listCount(); ++i) {
        printer.Print(LST_DBItems.list(i));
        if (printer.CurrentY() > printer.ScaleHeight() * 0.85) printer.NewPage();
    }
    printer.EndDoc();
}
