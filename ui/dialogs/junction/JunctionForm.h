// The frame every junction specification dialog stands on: the working copy loaded from the model (or scratch)
// junction, shown, checked and written back only on OK; the clear-results question; Jump with F5 and Ctrl+F5;
// the F2 highlight kept in step with the main window's option; the status list; copy-from, the database list,
// icon, notes, cost option and the tab marks. A dialog adds its own controls and its steps of show, check and
// collect.
#pragma once

#include "files/Model.h"
#include "model/junctions/CJctCommon.h"
#include "ui/common/JunctionDialog.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CRawDataSet;

class CCustomJct;

// What a junction dialog is: its form name and caption, the junction type, the tab captions as stored and the
// help topic.
struct JunctionFormLayout {
    const char* formName;
    const char* caption;
    int16_t jctType;
    std::vector<std::string> tabs;
    int helpTopic;
};

class JunctionForm : public platform::ui::Form, public Junction::JunctionDialog {
public:
    JunctionForm(Model model, const JunctionFormLayout& layout);
    ~JunctionForm() override;

    // --- what the opener sets and reads ---
    platform::ui::Form& DialogForm() override { return *this; }
    int32_t FormUsage() const override { return formUsage_; }
    void FormUsage(int32_t usage) override;
    void PositionForm(float left, float top) override;
    void ShowCustomJctEdit(platform::ui::Form& parent, int16_t component) override;
    Model DialogModel() const override { return model_; }

    int16_t JctType() const { return jctType_; }
    bool Loading() const { return loading_; }
    bool HighlightOn() const { return highlight_; }

    // --- controls every dialog has ---
    platform::ui::TabDialog TAB_Specs;
    platform::ui::ControlArray<platform::ui::Frame> FRM_TabFolder;
    platform::ui::Label LBL_JctNumber{this, "LBL_JctNumber"};
    platform::ui::TextBox TXT_JctNumber{this, "TXT_JctNumber"};
    platform::ui::Label LBL_Name{this, "LBL_Name"};
    platform::ui::ComboBox CMB_Name{this, "CMB_Name"};
    platform::ui::Frame FRM_Elevation{this, "FRM_Elevation"};
    platform::ui::TextBox TXT_Elevation{this, "TXT_Elevation"};
    platform::ui::ComboBox CMB_ElevationUnits{this, "CMB_ElevationUnits"};
    platform::ui::Frame FRM_Pipes{this, "FRM_Pipes"};
    platform::ui::Label LBL_UpstreamPipe{this, "LBL_UpstreamPipe"};
    platform::ui::Label LBL_DownstreamPipe{this, "LBL_DownstreamPipe"};
    platform::ui::ControlArray<platform::ui::Label> LBL_ConnectedPipe{this, "LBL_ConnectedPipe", {0, 1}};
    platform::ui::Label LBL_SameAs{this, "LBL_SameAs"};
    platform::ui::ComboBox CMB_SameAs{this, "CMB_SameAs"};
    platform::ui::Label LBL_CustomList{this, "LBL_CustomList"};
    platform::ui::ComboBox CMB_CustomList{this, "CMB_CustomList"};
    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::CommandButton BTN_Jump{this, "BTN_Jump"};
    platform::ui::Label LBL_ReadOnly{this, "LBL_ReadOnly"};

    // "Optional" tab.
    platform::ui::Frame FRM_InitialHead{this, "FRM_InitialHead"};
    platform::ui::Label LBL_InitialPressure{this, "LBL_InitialPressure"};
    platform::ui::TextBox TXT_InitialPressure{this, "TXT_InitialPressure"};
    platform::ui::ComboBox CMB_InitialPressureUnits{this, "CMB_InitialPressureUnits"};
    platform::ui::Label LBL_InitialTemperature{this, "LBL_InitialTemperature"};
    platform::ui::TextBox TXT_InitialTemperature{this, "TXT_InitialTemperature"};
    platform::ui::ComboBox CMB_InitialTemperatureUnits{this, "CMB_InitialTemperatureUnits"};
    platform::ui::Frame FRM_Display{this, "FRM_Display"};
    platform::ui::CheckBox CHK_DisplayNumber{this, "CHK_DisplayNumber"};
    platform::ui::CheckBox CHK_DisplayName{this, "CHK_DisplayName"};
    platform::ui::Frame FRM_Icon{this, "FRM_Icon"};
    platform::ui::Image IMG_Icon{this, "IMG_Icon"};
    platform::ui::CommandButton BTN_ChangeIcon{this, "BTN_ChangeIcon"};
    platform::ui::CheckBox CHK_DefaultIconSize{this, "CHK_DefaultIconSize"};
    platform::ui::Label LBL_IconSize{this, "LBL_IconSize"};
    platform::ui::ComboBox CMB_IconSize{this, "CMB_IconSize"};
    platform::ui::Frame FRM_Design{this, "FRM_Design"};
    platform::ui::Label LBL_DesignFactorJct{this, "LBL_DesignFactorJct"};
    platform::ui::TextBox TXT_DesignFactorJct{this, "TXT_DesignFactorJct"};

    // "Optimization" tab.
    platform::ui::Frame FRM_Optimize{this, "FRM_Optimize"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_IncludeCost{this, "OPT_IncludeCost", {0, 1, 2}};
    platform::ui::CommandButton BTN_SetJctCost{this, "BTN_SetJctCost"};
    platform::ui::Label LBL_CostDBDesc{this, "LBL_CostDBDesc"};
    platform::ui::ListBox LST_CostsInfo{this, "LST_CostsInfo"};

    // "Notes" and "Status" tabs.
    platform::ui::TextBox TXT_Notes{this, "TXT_Notes"};
    platform::ui::CommandButton BTN_ClearText{this, "BTN_ClearText"};
    platform::ui::Label LBL_Undefined{this, "LBL_Undefined"};
    platform::ui::ListBox LST_Undefined{this, "LST_Undefined"};

    // Runs the OK steps and, on success, moves to the jump targets (none: the Find window asks).
    void BTN_Jump_Click();
    // Repaints the highlight for the current entries without changing its state.
    void RefreshHighlight();

protected:
    // The frame's layout: the junction's identity over the tab pages, the closing buttons below. A dialog that lays
    // out its own pages passes their tab node; by default they are laid out from their order.
    void DeclareFrameLayout(platform::ui::LayoutNode specs);
    // Lays the page of one tab out by the dialog's own hand, as the content of the tab's folder frame, where the
    // order of its controls would not give the page its shape.
    void LayOutPage(int tab, platform::ui::LayoutNode content);

    // --- the frame's steps; a dialog extends them ---
    void InitFormJct();
    virtual void LoadForm();
    // After the working copy is taken from the model or scratch junction, before the lists are filled.
    virtual void AfterWorkingCopyLoaded() {}
    // Fills the dialog's own lists (units, fluids); the frame's temperature list comes first.
    virtual void FillUnitLists() {}
    virtual void ShowJctData();
    virtual bool ValidateForm();
    virtual void CollectJctData();
    void CollectOptimizeFlag();
    virtual bool AcceptForm();
    // Checks after collect and before the model junction is written (the model junction, null for the scratch one);
    // false stops OK with the dialog open.
    virtual bool CheckCollectedData(const CJctCommon* model) {
        (void)model;
        return true;
    }
    // The copy level at which OK writes the working copy back.
    virtual int16_t WriteBackCopyLevel() const { return 2; }
    // After the working copy was written into the model or scratch junction.
    virtual void AfterWriteBack(CJctCommon& target) { (void)target; }
    // Whether OK in this usage runs the after-edit update.
    virtual bool RunsAfterEditUpdate() const { return formUsage_ == Junction::kUsageEdit; }
    virtual void SetReadOnly();
    virtual void ClearConnectedPipes();
    virtual void ShowConnectedPipes();
    void RefreshUndefinedList();
    virtual void ApplyCustomJct(int16_t component);
    virtual void CopyDataFromJct(int16_t otherIndex, int16_t otherTag, bool fromParent);
    // The copy level at which the working copy goes into the scratch junction before copy-from.
    virtual int CopyFromScratchLevel() const { return 5; }
    // Paints (on) or unpaints the fields the dialog requires.
    virtual void PaintHighlight(bool on);
    virtual void RefreshOptionalTabMark() {}
    // After the frame's tab change work.
    virtual void AfterTabChange() { RefreshOptionalTabMark(); }
    // The tab stop (dialog units) of the cost list's second column; 0 for none.
    virtual int CostListTabStop() const { return 50; }
    // What the dialog writes into the working copy after a database entry was taken, so that it survives.
    virtual void KeepDialogDataAfterCustom() {}
    // The entry's curve data set, for a dialog that keeps a working raw data set; before the entry is released.
    virtual void TakeCustomRawData(const CCustomJct& entry) { (void)entry; }

    // --- shared helpers ---
    CJctCommon* ModelJunction() const;
    CJctType& TypeObject() const { return *FormJctObj->SpecificJunctionType(); }
    // Marks the tab found by its caption (without "&", case ignored) with a picture, or unmarks it.
    void MarkTab(const std::string& caption, bool marked, const std::string& picture);
    int SelectedIndex(platform::ui::ControlArray<platform::ui::OptionButton>& options) const;
    void SelectOption(platform::ui::ControlArray<platform::ui::OptionButton>& options, int index);
    // Selects the entry of that text (case ignored); false when the list lacks it.
    static bool SelectText(platform::ui::ComboBox& combo, const std::string& text);
    // Text and unit of a stored value: the unit selected and, only when it is listed, the number shown.
    static void ShowValue(platform::ui::TextBox& box, platform::ui::ComboBox& units, float value,
                          const std::string& unit);
    // The number in a box and its unit, 0 and "None" for an empty box.
    static void ReadValue(const platform::ui::TextBox& box, const platform::ui::ComboBox& units, float& value,
                          std::string& unit);
    void SetLoading(bool on) { loading_ = on; }
    // The database type record of the working copy (custom fields only), to tell a later edit.
    std::string CustomSnapshot() const;
    // Selects the junction's custom component in the list (adding a name the databases no longer hold) and takes
    // the snapshot that later tells whether its data were edited away from the component's.
    void ShowCustomName();
    // Drops the database name when the type data no longer match the snapshot taken at show.
    void DetachChangedCustomData();
    std::string customSnapshot_;

    // A junction's curve-set references follow its data through OK. Before the write-back: the model junction's
    // reference to a set the dialog replaced or dropped goes. After it: references move to the new set and the
    // scenario records the junction when the set was replaced (raw-data answer 1 or 4) or dropped, which
    // makes the answer 4.
    void ReleaseReplacedCurveSetReference(const CJctCommon* model);
    // The user's answer for a curve set edited in the curve-fit dialog (null: none edited, answer 0); false when
    // the user declined, which keeps the dialog open.
    bool AskCurveSetAnswer(const CRawDataSet* edited, int16_t& rawDataAnswer);
    // An edited set goes into the shared raw data sets under that answer; without one, a set named otherwise
    // than the model junction's counts as replaced (answer 4).
    void CollectCurveSet(CRawDataSet* edited, int16_t& rawDataAnswer);
    void FollowCurveSetChange(const CJctCommon& target, int16_t& rawDataAnswer);

    // The model whose junction the dialog edits.
    Model model_;

private:
    void declareFrameLayout();
    std::map<int, platform::ui::LayoutNode> pageLayouts_;
    std::string curveSetBeforeOk_ = "None";
    void Form_Initialize();
    void Form_Load();
    void Form_QueryUnload(platform::ui::EventArgs& e);
    void Form_KeyDown(platform::ui::EventArgs& e);
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void BTN_Help_Click();
    void TAB_Specs_Click(int previous);
    void CMB_SameAs_Click();
    void CMB_CustomList_Click();
    void CHK_DefaultIconSize_Click();
    void OPT_IncludeCost_Click(int index);
    void BTN_SetJctCost_Click();
    void RefreshNotesTab();
    void JumpToPipeLabel(int label);
    int16_t LabelPipeIndex(int label) const;
    void FillCopyFromList();
    void FillCustomList();
    void PressF2();

    int16_t jctType_;
    int helpTopic_;
    int32_t formUsage_ = 0;
    bool loading_ = false;
    bool highlight_ = false;
    int parentEntry_ = -1;
};
