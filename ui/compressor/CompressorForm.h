// "Compressor/Fan Specifications": the modal dialog in which one compressor or fan junction is specified. It
// edits a private working copy of the junction and writes it back into the model only when OK succeeds; the
// curve configurations are entered in the curve-fit dialog and their X-Y data are kept in temporary sets until
// then.
#pragma once

#include "foundation/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "ui/common/JunctionDialog.h"
#include "ui/curvefit/CurveFitCallers.h"

#include "platform/graph/Graph.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "foundation/ButtonFlashPreferences.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CJctCompressor;
class CCompressorConfiguration;

// The general preference the dialog reads: whether the required fields start highlighted.
struct CompressorDialogPreferences {
    bool HighlightRequired = false;
};
inline CompressorDialogPreferences CompressorDialogPrefs;

class CompressorForm : public platform::ui::Form, public Junction::JunctionDialog, public CurveFitCompressorDialog {
public:
    CompressorForm();
    ~CompressorForm() override;

    // --- what the opener sets and reads (the working copy, the junction and the jump come with the base) ---
    platform::ui::Form& DialogForm() override { return *this; }
    int32_t FormUsage() const override { return formUsage_; }
    void FormUsage(int32_t usage) override;
    // A negative coordinate centres the dialog over the main window.
    void PositionForm(float left, float top) override;
    // Database-component entry (FormUsage 2): that component of the loaded list, shown modally over its editor.
    void ShowCustomJctEdit(platform::ui::Form& parent, int16_t component) override;

    // The temporary X-Y sets of the configurations (slots 1..NumTempRawData; index 0 unused).
    struct TempRawDataSlot {
        std::shared_ptr<CRawDataSet> set;
        int16_t configIndex = 0;
        std::string openingKey = "None";
        int16_t action = 0;
    };
    int16_t NumTempRawData() const { return static_cast<int16_t>(tempRawData_.size()); }
    const TempRawDataSlot& TempRawData(int16_t slot) const { return tempRawData_.at(static_cast<size_t>(slot - 1)); }
    // The slot of a configuration: its set's text, temporary object index and slot; empty, 0, 0 when none.
    std::string GetRawDataString(int16_t configNumber, int16_t& tempObjIndex, int16_t& slot) const override;

    // --- controls ---
    platform::ui::TabDialog TAB_Specs{this, "TAB_Specs", 7};
    platform::ui::ControlArray<platform::ui::Frame> FRM_TabFolder{this, "FRM_TabFolder", {0, 1, 2, 3, 4, 5, 6}};
    platform::ui::TextBox TXT_JctNumber{this, "TXT_JctNumber"};
    platform::ui::ComboBox CMB_Name{this, "CMB_Name"};
    platform::ui::ControlArray<platform::ui::Label> LBL_ConnectedPipe{this, "LBL_ConnectedPipe", {0, 1}};
    platform::ui::CommandButton BTN_Jump{this, "BTN_Jump"};
    platform::ui::ComboBox CMB_CustomList{this, "CMB_CustomList"};
    platform::ui::ComboBox CMB_SameAs{this, "CMB_SameAs"};
    platform::ui::TextBox TXT_Elevation{this, "TXT_Elevation"};
    platform::ui::ComboBox CMB_ElevationUnits{this, "CMB_ElevationUnits"};

    // Model tab.
    platform::ui::Frame FRM_Type{this, "FRM_Type"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Type{this, "OPT_Type", {0, 1, 2, 3, 4}};
    platform::ui::Frame FRM_Stagnation{this, "FRM_Stagnation"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Stagnation{this, "OPT_Stagnation", {0, 1}};
    platform::ui::Frame FRM_AssignedFlowHead{this, "FRM_AssignedFlowHead"};
    platform::ui::TextBox TXT_AssignedFlowHead{this, "TXT_AssignedFlowHead"};
    platform::ui::ComboBox CMB_FlowHeadUnits{this, "CMB_FlowHeadUnits"};
    platform::ui::TextBox TXT_NominalEfficiency{this, "TXT_NominalEfficiency"};
    platform::ui::ComboBox CMB_NominalEfficiencyUnits{this, "CMB_NominalEfficiencyUnits"};
    platform::ui::CheckBox CHK_CheckValve{this, "CHK_CheckValve"};
    platform::ui::CheckBox CHK_ModifyDensity{this, "CHK_ModifyDensity"};
    platform::ui::Label LBL_Density{this, "LBL_Density"};
    platform::ui::TextBox TXT_Density{this, "TXT_Density"};
    platform::ui::ComboBox CMB_DensityUnits{this, "CMB_DensityUnits"};
    platform::ui::Frame FRM_Thermal{this, "FRM_Thermal"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Thermal{this, "OPT_Thermal", {0, 1, 2}};
    platform::ui::TextBox TXT_PolytropicConstant{this, "TXT_PolytropicConstant"};
    platform::ui::Label LBL_ThermalComment{this, "LBL_ThermalComment"};
    platform::ui::CommandButton BTN_PumpConfig{this, "BTN_PumpConfig"};
    platform::ui::Timer TIM_ButtonFlash{this, "TIM_ButtonFlash"};
    platform::ui::ControlArray<platform::ui::Label> LBL_PumpConfig{this, "LBL_PumpConfig", {0, 1}};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_PumpConfig{this, "CMB_PumpConfig", {0, 1}};
    platform::ui::Label LBL_Description{this, "LBL_Description"};
    platform::ui::Label LBL_ConfigName{this, "LBL_ConfigName"};
    platform::ui::Label LBL_EndofCurve{this, "LBL_EndofCurve"};
    platform::ui::TabDialog TAB_Curve{this, "TAB_Curve", 2};
    // Graph 0 the head or pressure curve, 1 the efficiency or power curve.
    platform::ui::ControlArray<platform::graph::Graph> GRA_Curve{this, "GRA_Curve", {0, 1}};
    platform::ui::ControlArray<platform::ui::TextBox> TXT_MaxAxisValue{this, "TXT_MaxAxisValue", {0, 1}};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_UpdateGraph{this, "BTN_UpdateGraph", {0, 1}};
    platform::ui::Grid GRD_Constants{this, "GRD_Constants"};

    // Variable speed tab.
    platform::ui::Frame FRM_Speed{this, "FRM_Speed"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Speed{this, "OPT_Speed", {0, 1}};
    platform::ui::TextBox TXT_Speed{this, "TXT_Speed"};
    platform::ui::Label LBL_Speed{this, "LBL_Speed"};
    platform::ui::Frame FRM_Control{this, "FRM_Control"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ControlType{this, "OPT_ControlType", {1, 2, 4, 6}};
    platform::ui::TextBox TXT_ControlSetpoint{this, "TXT_ControlSetpoint"};
    platform::ui::ComboBox CMB_ControlSetpointUnits{this, "CMB_ControlSetpointUnits"};
    platform::ui::Frame FRM_StagnationControl{this, "FRM_StagnationControl"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_StagnationControl{this, "OPT_StagnationControl", {0, 1}};
    platform::ui::Frame FRM_ControlExceed{this, "FRM_ControlExceed"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ControlExceed{this, "OPT_ControlExceed", {0, 1, 2}};

    // Optional tab.
    platform::ui::TextBox TXT_DesignFactorJct{this, "TXT_DesignFactorJct"};
    platform::ui::Frame FRM_MultiplePumps{this, "FRM_MultiplePumps"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_MultiplePumps{this, "OPT_MultiplePumps", {0, 1, 2}};
    platform::ui::ComboBox CMB_NumPumps{this, "CMB_NumPumps"};
    platform::ui::Frame FRM_SpecialCondition{this, "FRM_SpecialCondition"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_SpecialCondition{this, "OPT_SpecialCondition", {0, 1, 2}};
    platform::ui::Grid GRD_EfficiencyData{this, "GRD_EfficiencyData"};
    platform::ui::ComboBox CMB_EffPowerUnits{this, "CMB_EffPowerUnits"};
    platform::ui::CommandButton BTN_EditLossGrid{this, "BTN_EditLossGrid"};
    platform::ui::CommandBar ABR_Local{this, "ABR_Local"};
    platform::ui::Label LBL_OptionalData{this, "LBL_OptionalData"};

    // Transient tab.
    platform::ui::Frame FRM_AbsoluteTransient{this, "FRM_AbsoluteTransient"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_AbsoluteTransient{this, "OPT_AbsoluteTransient", {0, 1}};
    platform::ui::Frame FRM_StartTransient{this, "FRM_StartTransient"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_StartTransient{this, "OPT_StartTransient", {0, 1, 2, 3}};
    platform::ui::Frame FRM_ApplyTransient{this, "FRM_ApplyTransient"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_ApplyTransient{this, "OPT_ApplyTransient", {0, 1}};
    platform::ui::TabDialog TAB_TransientData{this, "TAB_TransientData", 2};
    platform::ui::ControlArray<platform::ui::Grid> GRD_TransientData{this, "GRD_TransientData", {0, 1}};
    platform::ui::ControlArray<platform::ui::CheckBox> CHK_RepeatTransient{this, "CHK_RepeatTransient", {0, 1}};
    platform::ui::TabDialog TAB_Event{this, "TAB_Event", 2};
    // The two event panels.
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventParameter{this, "CMB_EventParameter", {0, 1}};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventOperator{this, "CMB_EventOperator", {0, 1}};
    platform::ui::ControlArray<platform::ui::TextBox> TXT_EventValue{this, "TXT_EventValue", {0, 1}};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventValueUnits{this, "CMB_EventValueUnits", {0, 1}};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventFirstLocation{this, "CMB_EventFirstLocation", {0, 1}};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventFirstObject{this, "CMB_EventFirstObject", {0, 1}};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventSecondLocation{this, "CMB_EventSecondLocation", {0, 1}};
    platform::ui::ControlArray<platform::ui::ComboBox> CMB_EventSecondObject{this, "CMB_EventSecondObject", {0, 1}};
    platform::ui::CommandButton BTN_EditTransGrid{this, "BTN_EditTransGrid"};
    platform::ui::CommandBar ABR_LocalTransient{this, "ABR_LocalTransient"};
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_ShowGraph{this, "BTN_ShowGraph", {0, 1}};

    // Optimization tab.
    platform::ui::ListBox LST_Constraints{this, "LST_Constraints"};
    platform::ui::Frame FRM_Optimize{this, "FRM_Optimize"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_Optimize{this, "OPT_Optimize", {0, 1}};
    platform::ui::Frame FRM_IncludeCost{this, "FRM_IncludeCost"};
    platform::ui::ControlArray<platform::ui::OptionButton> OPT_IncludeCost{this, "OPT_IncludeCost", {0, 1, 2}};
    platform::ui::ListBox LST_PumpList{this, "LST_PumpList"};
    platform::ui::Label LBL_PumpList{this, "LBL_PumpList"};
    platform::ui::Frame FRM_Linking{this, "FRM_Linking"};
    // All, None, Invert.
    platform::ui::ControlArray<platform::ui::CommandButton> BTN_SelectConstraint{this, "BTN_SelectConstraint", {0, 1, 2}};

    // Notes and status tabs.
    platform::ui::TextBox TXT_Notes{this, "TXT_Notes"};
    platform::ui::CommandButton BTN_ClearNotes{this, "BTN_ClearNotes"};
    platform::ui::ListBox LST_Undefined{this, "LST_Undefined"};

    // Icon of the junction on the workspace.
    platform::ui::Image IMG_Icon{this, "IMG_Icon"};
    platform::ui::CommandButton BTN_ChangeIcon{this, "BTN_ChangeIcon"};
    platform::ui::CheckBox CHK_DefaultIconSize{this, "CHK_DefaultIconSize"};
    platform::ui::Label LBL_IconSize{this, "LBL_IconSize"};
    platform::ui::ComboBox CMB_IconSize{this, "CMB_IconSize"};
    // The equation form of the current configuration's curve, on the curve tab.
    platform::ui::Image IMG_Equation{this, "IMG_Equation"};

    platform::ui::CommandButton BTN_OK{this, "BTN_OK"};
    platform::ui::CommandButton BTN_Cancel{this, "BTN_Cancel"};
    platform::ui::CommandButton BTN_Help{this, "BTN_Help"};
    platform::ui::Label LBL_ReadOnly{this, "LBL_ReadOnly"};

    // --- operations the tests and the opener drive ---
    bool ApplyChanges();
    bool ValidateEntries();
    void CollectJctData();
    void ShowJctData();
    void SetupTransientGrids();
    void FlashCurveButton(bool start);
    bool HighlightOn() const { return highlight_; }
    int FlashesShown() const { return flashCount_; }

private:
    CJctCompressor& compressor() const;
    std::string CustomRecord() const;
    CJctCommon* modelJunction() const;
    void Form_Initialize();
    void Form_Load();
    void LoadFromModel();
    void FillUnitLists();
    void SetupEfficiencyGrid();
    void ShowConnectedPipes();
    void DisableJunctionIdentity();
    // An empty elevation box shows the default elevation when the preferences ask new junctions to take it.
    void ApplyDefaultElevationUnits();
    void SetReadOnlyMode();
    void LoadCommonData();
    void ApplyCommonData();

    void OPT_Type_Click(int index);
    void OPT_Speed_Click(int index);
    void OPT_ControlType_Click(int index);
    void SetupControlSetpoint();
    void OPT_Thermal_Click(int index);
    void CHK_ModifyDensity_Click();
    void OPT_MultiplePumps_Click(int index);
    void SetAddedPressureChoices();
    void ResetCustomComponentChoice();
    void TAB_Specs_Click(int previous);
    void MarkVariableSpeedTab();
    void MarkOptionalTab();
    void MarkTransientTab();
    void markTab(const std::string& caption, bool marked, const std::string& picture);
    void TIM_ButtonFlash_Timer();
    void Form_KeyDown(platform::ui::EventArgs& e);
    // Applies the entries and moves to the jump targets (none: the Find window chooses).
    void BTN_Jump_Click();
    void JumpToPipeLabel(int label);
    // The pipe a label names (array index), 0 when it names none.
    int16_t LabelPipeIndex(int label);
    void BTN_Help_Click();
    void CHK_DefaultIconSize_Click();
    // Paints the required fields of the current choices, or takes the paint off.
    void ApplyHighlight();
    void RefreshHighlight();
    void ValidateGridCell(platform::ui::Grid& grid, platform::ui::EventArgs& e, bool nonNegative);
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void Form_QueryUnload(platform::ui::EventArgs& e);

    // Curve configurations and their X-Y data.
    void FillConfigList(int list);
    void SelectCurrentConfigInLists();
    void ShowConfigSelectors(bool visible);
    void ShowCurrentConfig();
    void CMB_PumpConfig_Click(int index);
    // What to show again: 0 everything, 1 the constants grid, 2 the graphs, 3 the captions.
    void ShowCurveDisplay(int part);
    void FillConstantsGrid(const CCompressorConfiguration* config, bool xyData, const std::string& flowUnit,
                           const std::string& pressureUnit, const std::string& powerUnit);
    void TXT_MaxAxisValue_Change(int index);
    void BTN_UpdateGraph_Click(int index);
    bool copyingAxisText_ = false;
    void BTN_PumpConfig_Click();
    void BuildTempRawData();
    bool ValidateTempRawData();
    void CollectTempRawData();
    void ApplyRawDataBookkeeping(CJctCommon& model);
    void CMB_CustomList_Click();
    // Takes the database component at that position of the loaded components into the working copy.
    void ApplyCustomComponent(int16_t component);
    void CMB_SameAs_Click();
    void CopyDataFromJunction(int16_t otherIndex, int16_t otherNumber, bool fromParent);

    // Transient and optimization tabs.
    void ShowTransientData();
    void CollectTransientData();
    void OPT_StartTransient_Click(int index);
    std::string TransientValueHeader() const;
    void ShowOptimizationData();
    void BTN_EditLossGrid_Click();
    void BTN_EditTransGrid_Click();
    void ShowTransientGraph(int16_t set);
    bool EventShown(int i) const;
    void ShowEventData(int i);
    void CollectEventData(int i);
    void OPT_Optimize_Click(int index);
    void MarkNotesTab();
    void CollectOptimizationData();

    int selectedIndex(platform::ui::ControlArray<platform::ui::OptionButton>& options) const;

    int32_t formUsage_ = 0;
    bool loading_ = false;
    // The position of "Parent Junction Data" in the Copy Data From list; -1 when it is not listed.
    int parentEntry_ = -1;
    bool highlight_ = false;
    int flashCount_ = 0;
    int lastStartTransient_ = 0;
    std::vector<TempRawDataSlot> tempRawData_;
    // The database component's custom-only record as loaded; empty when the junction carries none.
    std::string customReference_;
};
