// The two small database windows: the selection window that picks one engineering, cost or energy cost
// database from the available ones or by browsing, and the content window that shows the sections of one
// database file as text lines and prints them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/databases/DatabaseDirectory.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

class DatabaseSelectionForm : public platform::ui::Form {
public:
    DatabaseSelectionForm();

    // 1 engineering, 2 cost, 5 energy cost.
    int16_t DBLoadType = 0;
    // The lowest list kind shown: 1 with the internal database, 2 from the local user database, 3 the list files.
    int16_t ShowStaticDBLevel = 1;
    std::string SelectedDBFilename = "None";

    // Fills the list from the database list files by DBLoadType.
    void LoadDBList();
    // Fills the list from the caller's entries whose kind is at least ShowStaticDBLevel, in their order.
    void LoadBDListFromExisting(const std::vector<AvailableDatabaseEntry>& entries);
    // The information text; the window grows to show it.
    void SetInformation(const std::string& text);
    const std::vector<AvailableDatabaseEntry>& Entries() const { return entries_; }

    platform::ui::Label LBL_Heading{this, "LBL_Heading"};
    platform::ui::ListBox LST_Databases{this, "LST_Databases"};
    platform::ui::Label LBL_Filename{this, "LBL_Filename"};
    platform::ui::Label LBL_Information{this, "LBL_Information"};
    platform::ui::CommandButton BTN_Select{this, "BTN_Select"};
    platform::ui::CommandButton BTN_Browse{this, "BTN_Browse"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommonDialog DLG_File{this, "DLG_File"};

private:
    void fillList();
    void LST_Databases_Click();
    void BTN_Select_Click();
    void BTN_Browse_Click();

    std::vector<AvailableDatabaseEntry> entries_;
};

// Browses a database file (the kind's file dialog); "None" when cancelled or the dialog failed.
namespace DatabaseWindows {
std::string BrowseDatabaseFile(platform::ui::CommonDialog& dialog, int16_t kind);
}

class ShowDBForm : public platform::ui::Form {
public:
    ShowDBForm();

    std::string SelectedFile;

    // Shows the window modally over the owner for one file, without Select Database....
    void ShowPredefinedFile(platform::ui::Form* owner, const std::string& path, const std::string& description);

    platform::ui::Label LBL_DBName{this, "LBL_DBName"};
    platform::ui::Label LBL_DBFileName{this, "LBL_DBFileName"};
    platform::ui::CommandButton BTN_Select{this, "BTN_Select"};
    platform::ui::ListBox LST_DBSections{this, "LST_DBSections"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectDB{this, "BTN_SelectDB", {0, 1}};
    platform::ui::CommandButton BTN_Show{this, "BTN_Show"};
    platform::ui::ListBox LST_DBItems{this, "LST_DBItems"};
    platform::ui::CommandButton BTN_Print{this, "BTN_Print"};
    platform::ui::CommandButton BTN_Close{this, "BTN_Close"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

private:
    void showFile(const std::string& path, const std::string& description);
    void BTN_Select_Click();
    void BTN_Show_Click();
    void BTN_Print_Click();
};
