// The Find window and, in the same layout, the Jump window: a pipe or junction chosen by number or from the
// filtered lists is made the only selection and shown (Find), or handed back to the dialog that asked (Jump);
// the model's bookmarks are kept here too.
#pragma once

#include <cstdint>
#include <string>

#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/TextBox.h"

class FindForm : public platform::ui::Form {
public:
    explicit FindForm(Model model);

    platform::ui::Label Label1{this, "Label1"};
    platform::ui::TextBox TXT_Number{this, "TXT_Number"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Type{this, "OPT_Type", {0, 1}};
    platform::ui::Frame FRM_Search{this, "FRM_Search"};
    platform::ui::Label LBL_Pipe{this, "LBL_Pipe"};
    platform::ui::ListBox LST_Pipes{this, "LST_Pipes"};
    platform::ui::Label LBL_Junction{this, "LBL_Junction"};
    platform::ui::ListBox LST_Junctions{this, "LST_Junctions"};
    platform::ui::ComboBox CMB_JunctionTypes{this, "CMB_JunctionTypes"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Filter{this, "OPT_Filter", {0, 1, 2}};
    platform::ui::Frame FRM_Bookmarks{this, "FRM_Bookmarks"};
    platform::ui::ListBox LST_Bookmarks{this, "LST_Bookmarks"};
    platform::ui::CommandButton BTN_AddBookmark{this, "BTN_AddBookmark"};
    platform::ui::CommandButton BTN_DelBookmark{this, "BTN_DelBookmark"};
    platform::ui::CommandButton BTN_ClearBookmarks{this, "BTN_ClearBookmarks"};
    platform::ui::CommandButton BTN_Find{this, "BTN_Find"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};

    // The array indexes chosen in Jump mode (0 none); the callers clear them before use.
    int16_t JumpToPipeIndex = 0;
    int16_t JumpToJctIndex = 0;

    // Mode 1: "Find", shown modally over the parent; it unloads itself.
    void ShowFind(platform::ui::Form* ParentForm);
    // Mode 2: "Jump", shown modally over the parent; it only hides, and the caller reads the results.
    void ShowJump(platform::ui::Form* ParentForm);
    int16_t Mode() const { return mode_; }
    int16_t FilterIndex() const { return filter_; }

private:
    void fillLists();
    void fillBookmarks();
    void chooseFilter(int index);
    void junctionTypeChosen();
    void pickEntry(bool pipe);
    void pickBookmark();
    void numberTyped();
    void numberLeft();
    void setNumber(const std::string& text);
    // The array index of the object of the chosen kind with the typed number; 0 (after the warning) when there
    // is none.
    int16_t lookUp(bool& isPipe);
    void find();
    void addBookmark();
    void deleteBookmark();
    void clearBookmarks();
    void cancel();
    int16_t mode_ = 1;
    int16_t filter_ = 0;
    bool settingNumber_ = false;
    Model model_;
};

namespace WORKMOD {

// The main window's Find command: the Find window over the main window.
void ShowFindWindow(const Model& model);
// A dialog's Jump: the Jump window over the dialog, started at the junction or pipe given (array indexes, 0 none).
// False when cancelled; otherwise the chosen junction or pipe, the other one 0.
bool ShowJumpWindow(const Model& model, platform::ui::Form& dialog, int16_t& jctIndex, int16_t& pipeIndex);

}  // namespace WORKMOD
