// "Select Database": one engineering, cost or energy cost database picked from the available databases or
// browsed for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/databases/DatabaseDirectory.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

class DatabaseSelectionForm : public platform::ui::Form {
public:
    DatabaseSelectionForm();

    // The kind listed and browsed: 1 engineering, 2 cost, 5 energy cost.
    int16_t DBLoadType = 0;
    // The lowest list kind shown (1 with the internal database, 2 from the local user database on, 3 only the
    // list files' databases); 6 with cost databases adds KnowledgeBaseCostFile.
    int16_t ShowStaticDBLevel = 1;
    // The knowledge-base cost file of the model's current scenario, listed at level 6 when it exists.
    std::string KnowledgeBaseCostFile;
    // Cancelled (of the form) tells whether the user cancelled.
    std::string SelectedDBFilename = "None";

    // Fills the list from the database list files by DBLoadType.
    void LoadDBList();
    // Fills the list from entries the caller holds, keeping those whose kind is at least ShowStaticDBLevel.
    void LoadBDListFromExisting(const std::vector<AvailableDatabaseEntry>& entries);
    const std::vector<AvailableDatabaseEntry>& Entries() const { return entries_; }

    platform::ui::Label LBL_Heading{this, "LBL_Heading"};
    platform::ui::ListBox LST_Databases{this, "LST_Databases"};
    platform::ui::Label LBL_Filename{this, "LBL_Filename"};
    platform::ui::Label LBL_Information{this, "LBL_Information"};
    platform::ui::CommandButton BTN_Select{this, "BTN_Select"};
    platform::ui::CommandButton BTN_Browse{this, "BTN_Browse"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    // Sets the information text; the window is taller while it holds one.
    void SetInformation(const std::string& text);

private:
    void FillList();
    void LST_Databases_Click();
    void BTN_Select_Click();
    void BTN_Browse_Click();
    void BTN_Help_Click();

    std::vector<AvailableDatabaseEntry> entries_;
};
