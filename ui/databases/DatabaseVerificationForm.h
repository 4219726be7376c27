// The window shown while a scenario loads when junctions copied from database components differ from those
// components or name one that no connected database holds: the user updates, disconnects, keeps or adds back
// each junction's component. The caller reads Cancelled: true when the user stopped the load.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/Model.h"
#include "files/ScenarioLinks.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

class DatabaseVerificationForm : public platform::ui::Form {
public:
    explicit DatabaseVerificationForm(Model model);

    enum Action : int16_t { Disconnect = 0, KeepName = 1, UpdateJunction = 2, AddToDatabase = 3 };
    static std::string GetActionName(int16_t code);
    // The code of an action text; 0 when no text matches.
    static int16_t GetActionCode(const std::string& text);


    platform::ui::Label LBL_Header{this, "LBL_Header"};
    platform::ui::Grid GRD_Objects{this, "GRD_Objects"};
    platform::ui::Frame FRM_SetAllNoFound{this, "FRM_SetAllNoFound"};
    platform::ui::Label LBL_SetAllNotFound{this, "LBL_SetAllNotFound"};
    platform::ui::ComboBox CMB_SetAllNotFound{this, "CMB_SetAllNotFound"};
    platform::ui::CommandButton BTN_SetAllNotFound{this, "BTN_SetAllNotFound"};
    platform::ui::Frame FRM_SetAllChanged{this, "FRM_SetAllChanged"};
    platform::ui::Label LBL_SetAllChanged{this, "LBL_SetAllChanged"};
    platform::ui::ComboBox CMB_SetAllChanged{this, "CMB_SetAllChanged"};
    platform::ui::CommandButton BTN_SetAllChanged{this, "BTN_SetAllChanged"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

private:
    Model model_;
    void Form_Load();
    void fillGrid();
    void applyToAll(const platform::ui::ComboBox& combo, int16_t status);
    void BTN_OK_Click();
    int16_t rowJunction(int row) const;

    bool editStarted_ = false;
};

// The scenario loader's check windows: the verification window over the marked junctions and the information
// window for its Yes/No/Cancel questions. In a batch run nothing is shown: the marked junctions are written
// to "BATCH.LOG", none is changed and the load goes on.
class DatabaseLoadCheckWindows final : public ScenarioLoadCheckWindows {
public:
    int16_t ShowYesNoCancelWithArray(const std::string& caption, const std::string& upperLabel,
                                     const std::string& lowerLabel, const std::vector<std::string>& lines) override;
    bool VerifyCustomJunctions(const Model& model, const std::vector<int16_t>& jctIndexes) override;
};
