// What the optimization parameter dialogs of pipes, compressors, control valves and general junctions share: the
// Constraint Sets page with its set list, its grid of constraint types, the show options, Create Set and the
// Other Actions menu (delete, rename, save, save all, load), and the copy of the manager that Cancel puts back.
// Each dialog names its manager, the objects that refer to its sets and its wording in a ConstraintCategory.
#pragma once

#include "design/optimizer/CConstraintManager.h"
#include "files/Model.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One pipe's or junction's list of the constraint set names it uses.
class ConstraintSetUser {
public:
    virtual ~ConstraintSetUser() = default;
    virtual int16_t NumConstraints() const = 0;
    virtual std::string ConstraintName(int16_t i) const = 0;
    // 1-based position of the name (case counts), 0 when absent.
    virtual int16_t IndexOf(const std::string& name) const = 0;
    virtual void Rename(int16_t i, const std::string& name) = 0;
    virtual void Remove(const std::string& name, int16_t i) = 0;
    // The user's line in the delete question: number with prefix, three blanks and the name.
    virtual std::string UserText() const = 0;
    // The defined state evaluated again after its list changed.
    virtual void CheckDefined() = 0;
};

// What one member of the dialog family edits and how it words it.
struct ConstraintCategory {
    Optimization::CConstraintManager* manager = nullptr;
    int16_t setType = 0;
    std::string heading;          // "[COMPRESSOR CONSTRAINT SETS]"
    std::string objectWord;       // "compressor"
    std::string objectsWord;      // "compressors"
    std::string kindWord;         // "Compressor" in the invalid-file message
    std::string titleWord;        // "Compressor" in the delete window's caption and header
    int32_t deleteHelp = 2521;
    int32_t fileHelp = 0;
    std::string saveExtension = "dat";
    std::string loadExtension = "dat";
    int32_t backupKind = 1;       // the snapshot: 0 all pipes, 1 all junctions
};

class ConstraintSetsDialog : public platform::ui::Form {
public:
    ConstraintSetsDialog(Model model, std::string name, std::string caption, ConstraintCategory category, int gridColumns);
    ~ConstraintSetsDialog() override;

    // State of the shown set and of the copies for Cancel.
    int16_t CurrentSetIndex = 0;
    bool ObjectsBackedUp = false;
    int16_t PendingEditRow = 0, PendingEditCol = 0;

    platform::ui::TabDialog SSTab{this, "SSTab", 2};
    platform::ui::ControlArray<platform::ui::Frame> FRM_TabFolder{this, "FRM_TabFolder", {0, 1}};
    platform::ui::Label LBL_ConstraintSets{this, "LBL_ConstraintSets"};
    platform::ui::ListBox LST_ConstraintDataSets{this, "LST_ConstraintDataSets"};
    platform::ui::CommandButton BTN_CreateConstraintSet{this, "BTN_CreateConstraintSet"};
    platform::ui::CommandButton BTN_EditConstraintSet{this, "BTN_EditConstraintSet"};
    platform::ui::PictureBox PIC_ButtonImageConstraint{this, "PIC_ButtonImageConstraint"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ShowConstraintParams{this, "OPT_ShowConstraintParams", {0, 1}};
    platform::ui::Grid GRD_ConstraintParams{this, "GRD_ConstraintParams"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandBar ABR_Local{this, "ABR_Local"};
    // Used for the set files when the main window offers no common dialog.
    platform::ui::CommonDialog CMD_Files{this, "CMD_Files"};

    // The family procedures.
    void SetupConstraintGrid();
    void MarkUnitListCells();
    void StoreGridInConstraintSet();
    void FillGridFromConstraintSet();
    void UpdateConstraintSetTools();
    void DeleteSelectedConstraintSet();
    void RenameSelectedConstraintSet();
    void SaveConstraintSetsToFile(bool allSets);
    void LoadConstraintSetsFromFile();

    const ConstraintCategory& category() const { return category_; }

protected:
    // The set-list handling, also run by code.
    void LST_ConstraintDataSets_Click();
    void OPT_ShowConstraintParams_Click(int index);
    void BTN_CreateConstraintSet_Click();
    void BTN_EditConstraintSet_Click();
    virtual void ABR_Local_ToolClick(int toolId);
    // Pops up the set actions at a point of the dialog (twips) and runs the one chosen.
    void showSetMenu(float x, float y);
    void FRM_TabFolder_MouseDown(float x, float y);
    void BTN_Help_Click();
    // Family steps of the load, OK and Cancel that the pipe dialog combines with its own.
    void LoadConstraintPage();
    void SaveConstraintBackup();
    void RestoreConstraintBackup();
    void ReleaseConstraintBackup();
    // The objects that refer to the sets by name, in scan order.
    virtual std::vector<std::unique_ptr<ConstraintSetUser>> ConstraintSetUsers() const = 0;
    // The snapshot of every pipe or junction, taken once per opening before the first change of one.
    void takeSnapshot();
    // Asks before clearing the results; false when the user cancelled. The model then counts as changed.
    bool ClearResultsAndMarkChanged();
    // The page of the Constraint Sets; the menu acts only while it is current.
    virtual bool OnConstraintPage() const { return SSTab.currentTab() == 1; }
    // The file dialog of the main window, else the dialog's own.
    platform::ui::CommonDialog& FileDialog();
    // The dialog's layout: the tabs, the first page's content given (the constraint page's own beside it), the
    // closing buttons below.
    void LayOutDialog(platform::ui::LayoutNode firstPage);
    // The help topic of Help and F1; 0 for none.
    int32_t HelpTopic = 0;
    // Grid height fitted to the rows up to this height; 0 keeps the designed height.
    int GridMaxHeight = 0;

private:
    void GRD_BeforeEdit(platform::ui::EventArgs& e);
    void GRD_StartEdit(platform::ui::EventArgs& e);
    void GRD_ValidateEdit(platform::ui::EventArgs& e);
    void GRD_AfterEdit(platform::ui::EventArgs& e);
    bool askSetName(const std::string& caption, const std::string& start, std::string& name);
    std::string preferredUnitOf(int16_t typePosition) const;
    void showRows(bool activeOnly);

    // The model whose objects the snapshot for Cancel copies and puts back.
    Model backupModel_;
    ConstraintCategory category_;
    int gridColumns_;
    std::unique_ptr<Optimization::CConstraintManager> saved_;
};
